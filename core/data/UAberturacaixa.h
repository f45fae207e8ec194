#pragma once
// An opening of an operator's cash register (table ABERTURACAIXA), open until its closing
// columns are set.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TAberturacaixa
{
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Dt_abertura MEMBER Dt_abertura)
    Q_PROPERTY(QString Hora_ab MEMBER Hora_ab)
    Q_PROPERTY(QDateTime Dt_fecha MEMBER Dt_fecha)
    Q_PROPERTY(QString Hora_fh MEMBER Hora_fh)
    Q_PROPERTY(double Valorlib MEMBER Valorlib)
    Q_PROPERTY(QString Qliberou MEMBER Qliberou)
    Q_PROPERTY(QString Chavereceber MEMBER Chavereceber)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codturno MEMBER Codturno)
    Q_PROPERTY(int Idcaixa MEMBER Idcaixa)
    Q_PROPERTY(int Aberturaecf MEMBER Aberturaecf)
    Q_PROPERTY(int IdFechamentoCaixa MEMBER IdFechamentoCaixa)
public:
    int ID = 0; ///< given by the database on insert
    QString Usuario;
    QDateTime Dt_abertura;
    QString Hora_ab;    ///< "hh:nn"
    QDateTime Dt_fecha; ///< no date while open
    QString Hora_fh;    ///< empty while open
    double Valorlib = 0.0;
    QString Qliberou;
    QString Chavereceber;
    QString Codempresa;
    QString Codturno;
    int Idcaixa = 0;
    int Aberturaecf = 0; ///< 1 for a fiscal-printer checkout
    int IdFechamentoCaixa = 0;

    friend bool operator==(const TAberturacaixa &, const TAberturacaixa &) = default;
};

class TColAberturacaixa : public QList<TAberturacaixa>
{
public:
    using QList<TAberturacaixa>::QList;
    const TAberturacaixa &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TAberturacaixa &pObjAberturacaixa) { append(pObjAberturacaixa); }
};
