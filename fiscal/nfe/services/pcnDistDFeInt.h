#pragma once
// The request distDFeInt of the DF-e distribution: everything after the last NSU the party
// holds, one NSU, or one access key.
#include "core/xml/pcnGerador.h"
#include "fiscal/nfe/component/pcnConversao.h"

#include <QString>

namespace pcnDistDFeInt {

class TDistDFeInt
{
public:
    /// ANameSpace is written as it stands inside the start tag ("xmlns=\"...\"").
    TDistDFeInt(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg,
                const QString &AtagconsChDFe, const QString &AtagchDFe, bool AGerarcUFAutor);

    TGerador Gerador;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString Chave;

    /// Writes the request into Gerador.ArquivoFormatoXML; true when no alert was raised.
    bool GerarXML();
    /// "yyyymmddhhnnss-con-dist-dfe.xml" of the workstation's clock.
    QString ObterNomeArquivo() const;

private:
    QString m_versao;
    QString m_nameSpace;
    QString m_tagGrupoMsg;
    QString m_tagconsChDFe;
    QString m_tagchDFe;
    bool m_gerarcUFAutor;
};

/// The NSU as the service takes it: fifteen digits, 0 for a text that is no 32-bit number.
QString NSUComQuinzeDigitos(const QString &pNSU);

} // namespace pcnDistDFeInt
