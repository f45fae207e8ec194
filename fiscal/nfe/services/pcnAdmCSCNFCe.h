#pragma once
// The NFC-e security-code (CSC) administration: the request admCscNFCe that lists, issues or
// revokes a code, and the reader of its reply. The codes are the issuer's credentials: nothing
// here writes them anywhere but into the request.
#include "fiscal/nfe/component/pcnConversao.h"
#include "fiscal/nfe/model/TColecao.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"

#include <QString>

namespace pcnAdmCSCNFCe {

class TAdmCSCNFCe
{
public:
    QString Versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    TpcnIndOperacao indOP = TpcnIndOperacao::ioConsultaCSC;
    QString raizCNPJ;
    int idCsc = 0;
    QString codigoCsc;

    /// The code's data go only into a revocation; values escaped.
    QString GerarXML() const;
    /// "yyyymmddhhnnss-ped-csc.xml" of the workstation's clock.
    QString ObterNomeArquivo() const;
};

class TRetdadosCscCollectionItem
{
public:
    int idCsc = 0;
    QString codigoCsc;
};

class TRetAdmCSCNFCe
{
public:
    QString XmlRetorno;
    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    TpcnIndOperacao indOP = TpcnIndOperacao::ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    TColecao<TRetdadosCscCollectionItem> dadosCsc;

    bool LerXml();
};

} // namespace pcnAdmCSCNFCe
