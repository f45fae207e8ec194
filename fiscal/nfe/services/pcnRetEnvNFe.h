#pragma once
// The reader of the asynchronous reply to a batch of NF-e (retEnviNFe) with its receipt.
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

class TInfRec
{
public:
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0;
};

class TretEnvDFe
{
public:
    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    int cUF = 0;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    TInfRec infRec;
    QString XmlRetorno;

    /// False for an empty or unreadable reply.
    bool LerXml();
};
