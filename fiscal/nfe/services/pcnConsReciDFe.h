#pragma once
// The receipt query of a batch (consReciNFe) and the reader of its reply (retConsReciNFe) with
// one protocol per document.
#include "core/xml/pcnGerador.h"
#include "core/xml/pcnLeitor.h"
#include "fiscal/nfe/component/pcnConversao.h"
#include "fiscal/nfe/model/TColecao.h"

#include <QDateTime>
#include <QString>

class TConsReciDFe
{
public:
    TConsReciDFe(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg);

    TGerador Gerador;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
    QString nRec;
    QString Versao;
    QString NameSpace; // the namespace attribute text, written as it stands
    QString tagGrupoMsg;

    /// True when the writer raised no alert; the text is Gerador.ArquivoFormatoXML.
    bool GerarXML();
    /// The digits of nRec and "-ped-rec.xml".
    QString ObterNomeArquivo() const;
};

class TProtDFeCollectionItem
{
public:
    QString Id;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe;
    int cMSg = 0;
    QString xMsg;
};

using TProtDFeCollection = TColecao<TProtDFeCollectionItem>;

class TRetConsReciDFe
{
public:
    explicit TRetConsReciDFe(const QString &AtagGrupoMsg) : tagGrupoMsg(AtagGrupoMsg) {}

    TLeitor Leitor; // the caller puts the reply into Leitor.Arquivo
    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TProtDFeCollection ProtDFe;
    QString tagGrupoMsg;

    /// False when the reply is no retConsReci of the group or cannot be read.
    bool LerXML();
};
