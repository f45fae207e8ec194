#pragma once
// The taxpayer registry query (ConsCad) by state registration, CNPJ or CPF in one state, and the
// reader of its reply (retConsCad) with every registered taxpayer and address.
#include "fiscal/nfe/model/TColecao.h"

#include <QDateTime>
#include <QString>

namespace pcnConsCad {

class TConsCad
{
public:
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;

    /// One identification: IE, else CNPJ, else CPF (empty when none is given); values escaped.
    QString GerarXML() const;
};

class TInfCadCollectionItem
{
public:
    QString IE;
    QString CNPJ;
    QString CPF;
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    int CNAE = 0;
    QDateTime dIniAtiv;
    QDateTime dUltSit;
    QDateTime dBaixa;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString CEP;
};

class TRetConsCad
{
public:
    QString XmlRetorno;
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QDateTime dhCons;
    int cUF = 0;
    TColecao<TInfCadCollectionItem> InfCad;

    /// False for an empty text or a reading that failed; what was read stays.
    bool LerXML();
};

} // namespace pcnConsCad
