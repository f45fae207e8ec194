#pragma once
// The service-status request (consStatServ) and the reader of its reply (retConsStatServ).
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

class TConsStatServ
{
public:
    TConsStatServ(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg,
                  bool AGerarcUF);

    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
    int cUF = 0;
    QString Versao;
    QString NameSpace; // the namespace attribute text, written as it stands
    QString tagGrupoMsg;
    bool GerarcUF = true;

    /// One line, without indentation.
    QString GerarXML() const;
    /// The current time as yyyymmddhhnnss and "-ped-sta.xml".
    QString ObterNomeArquivo() const;
};

class TRetConsStatServ
{
public:
    explicit TRetConsStatServ(const QString &AtagGrupoMsg) : tagGrupoMsg(AtagGrupoMsg) {}

    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;
    QString XmlRetorno;
    QString tagGrupoMsg;

    /// False for an empty or unreadable reply.
    bool LerXml();
};
