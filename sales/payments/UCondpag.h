#pragma once
// A payment condition (table CONDPAG): fixed terms in days with their percentages, a number of
// instalments at an interval, or a fixed day of the month.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TCondpag
{
    Q_GADGET
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Desativado MEMBER Desativado)
    Q_PROPERTY(double Prazo1 MEMBER Prazo1)
    Q_PROPERTY(double Prazo2 MEMBER Prazo2)
    Q_PROPERTY(double Prazo3 MEMBER Prazo3)
    Q_PROPERTY(double Prazo4 MEMBER Prazo4)
    Q_PROPERTY(double Prazo5 MEMBER Prazo5)
    Q_PROPERTY(double Prazo6 MEMBER Prazo6)
    Q_PROPERTY(double Prazo7 MEMBER Prazo7)
    Q_PROPERTY(double Percent1 MEMBER Percent1)
    Q_PROPERTY(double Percent2 MEMBER Percent2)
    Q_PROPERTY(double Percent3 MEMBER Percent3)
    Q_PROPERTY(double Percent4 MEMBER Percent4)
    Q_PROPERTY(double Percent5 MEMBER Percent5)
    Q_PROPERTY(double Percent6 MEMBER Percent6)
    Q_PROPERTY(double Percent7 MEMBER Percent7)
    Q_PROPERTY(QString Tipoprazo MEMBER Tipoprazo)
    Q_PROPERTY(double Aumentopreco1 MEMBER Aumentopreco1)
    Q_PROPERTY(QString Gerarcxatotal MEMBER Gerarcxatotal)
    Q_PROPERTY(QString Descprivenc MEMBER Descprivenc)
    Q_PROPERTY(double Prazo8 MEMBER Prazo8)
    Q_PROPERTY(double Prazo9 MEMBER Prazo9)
    Q_PROPERTY(double Prazo10 MEMBER Prazo10)
    Q_PROPERTY(double Prazo11 MEMBER Prazo11)
    Q_PROPERTY(double Prazo12 MEMBER Prazo12)
    Q_PROPERTY(double Prazo13 MEMBER Prazo13)
    Q_PROPERTY(double Percent8 MEMBER Percent8)
    Q_PROPERTY(double Percent9 MEMBER Percent9)
    Q_PROPERTY(double Percent10 MEMBER Percent10)
    Q_PROPERTY(double Percent11 MEMBER Percent11)
    Q_PROPERTY(double Percent12 MEMBER Percent12)
    Q_PROPERTY(double Percent13 MEMBER Percent13)
    Q_PROPERTY(QString Codforma MEMBER Codforma)
    Q_PROPERTY(int Carencia MEMBER Carencia)
    Q_PROPERTY(int Tipovenda MEMBER Tipovenda)
    Q_PROPERTY(QString Libcredito MEMBER Libcredito)
    Q_PROPERTY(QString Txadministracao MEMBER Txadministracao)
    Q_PROPERTY(QString Mudaprazomedio MEMBER Mudaprazomedio)
    Q_PROPERTY(int Tipointegracao MEMBER Tipointegracao)
    Q_PROPERTY(int Diascompensacao MEMBER Diascompensacao)
    Q_PROPERTY(QString Geralancch MEMBER Geralancch)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(QString Utilizaconvenio MEMBER Utilizaconvenio)
    Q_PROPERTY(double Percautorizado MEMBER Percautorizado)
    Q_PROPERTY(double Percperda MEMBER Percperda)
    Q_PROPERTY(QString Utilizadoem MEMBER Utilizadoem)
    Q_PROPERTY(double Taxarentabilidade MEMBER Taxarentabilidade)
    Q_PROPERTY(double Txemissaoboleto MEMBER Txemissaoboleto)
    Q_PROPERTY(int Vencernodia MEMBER Vencernodia)
    Q_PROPERTY(int Numparcelas MEMBER Numparcelas)
    Q_PROPERTY(QString Formapgtoapenasreceber MEMBER Formapgtoapenasreceber)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Cod_condpag_java MEMBER Cod_condpag_java)
    Q_PROPERTY(int IntervaloDiasParcelas MEMBER IntervaloDiasParcelas)
    Q_PROPERTY(int FormaPgtoOutros MEMBER FormaPgtoOutros)
public:
    QString Codprazo;
    QString Descricao;
    QString Desativado;
    double Prazo1 = 0.0;
    double Prazo2 = 0.0;
    double Prazo3 = 0.0;
    double Prazo4 = 0.0;
    double Prazo5 = 0.0;
    double Prazo6 = 0.0;
    double Prazo7 = 0.0;
    double Percent1 = 0.0;
    double Percent2 = 0.0;
    double Percent3 = 0.0;
    double Percent4 = 0.0;
    double Percent5 = 0.0;
    double Percent6 = 0.0;
    double Percent7 = 0.0;
    QString Tipoprazo;
    double Aumentopreco1 = 0.0;
    QString Gerarcxatotal;
    QString Descprivenc;
    double Prazo8 = 0.0;
    double Prazo9 = 0.0;
    double Prazo10 = 0.0;
    double Prazo11 = 0.0;
    double Prazo12 = 0.0;
    double Prazo13 = 0.0;
    double Percent8 = 0.0;
    double Percent9 = 0.0;
    double Percent10 = 0.0;
    double Percent11 = 0.0;
    double Percent12 = 0.0;
    double Percent13 = 0.0;
    QString Codforma;
    int Carencia = 0;
    int Tipovenda = 0;
    QString Libcredito;
    QString Txadministracao;
    QString Mudaprazomedio;
    int Tipointegracao = 0;
    int Diascompensacao = 0;
    QString Geralancch;
    QString Codbanco;
    QString Codagen;
    QString Conta;
    QString Contacx;
    QString Utilizaconvenio;
    double Percautorizado = 0.0;
    double Percperda = 0.0;
    QString Utilizadoem;
    double Taxarentabilidade = 0.0;
    double Txemissaoboleto = 0.0;
    int Vencernodia = 0;
    int Numparcelas = 0;
    QString Formapgtoapenasreceber;
    QDateTime Version;
    QString Cod_condpag_java;
    int IntervaloDiasParcelas = 0;
    int FormaPgtoOutros = 0;

    /// Days of term 1 to 13; 0 for any other number.
    double fRetornaPrazoX(int pNumeroDoPrazo) const;
    /// Percentage of term 1 to 13; 0 for any other number.
    double fRetornaPercentualPrazoX(int pNumeroDoPrazo) const;
    double TotalPercent() const;
    /// Terms 1 to 12 carry days or percentages.
    bool PrazoInformado() const;
    /// The terms with days or a percentage, term 1 at day 0 included when later terms have days.
    int QtdParcelasDoPrazo() const;

    friend bool operator==(const TCondpag &, const TCondpag &) = default;
};

class TColCondpag : public QList<TCondpag>
{
public:
    using QList<TCondpag>::QList;
    const TCondpag &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TCondpag &pObjCondpag) { append(pObjCondpag); }
};
