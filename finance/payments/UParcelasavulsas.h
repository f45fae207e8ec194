#pragma once
// An instalment of a document kept apart from its header (table PARCELASAVULSAS): the goods
// receipts of 13 or more instalments keep all of them here.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TParcelasavulsas
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Numparcela MEMBER Numparcela)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(int Tipoagente MEMBER Tipoagente)
    Q_PROPERTY(QString Codagente MEMBER Codagente)
    Q_PROPERTY(QString Doctoorigem MEMBER Doctoorigem)
    Q_PROPERTY(QString Tipodoctoorigem MEMBER Tipodoctoorigem)
    Q_PROPERTY(QString Compdoctoorigem MEMBER Compdoctoorigem)
    Q_PROPERTY(QDateTime Dt_vencimento MEMBER Dt_vencimento)
    Q_PROPERTY(double Valor MEMBER Valor)
public:
    QString Codempresa;
    int Numparcela = 0;
    QString Tipodocto;
    QString Coddocto;
    int Tipoagente = 0; ///< 1 a supplier
    QString Codagente;
    QString Doctoorigem;
    QString Tipodoctoorigem;
    QString Compdoctoorigem;
    QDateTime Dt_vencimento;
    double Valor = 0.0;

    friend bool operator==(const TParcelasavulsas &, const TParcelasavulsas &) = default;
};

class TColParcelasavulsas : public QList<TParcelasavulsas>
{
public:
    using QList<TParcelasavulsas>::QList;
    const TParcelasavulsas &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TParcelasavulsas &pParcelasavulsas) { append(pParcelasavulsas); }
    bool LimpaColecao()
    {
        clear();
        return true;
    }
};
