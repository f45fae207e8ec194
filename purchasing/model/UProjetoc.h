#pragma once
// A customer project of a branch (table PROJETOC); purchases and their payables may be charged
// to it.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TProjetoc
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Codproj MEMBER Codproj)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Descricaoproj MEMBER Descricaoproj)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QDateTime Datainicio MEMBER Datainicio)
    Q_PROPERTY(QDateTime Datafim MEMBER Datafim)
    Q_PROPERTY(double Vlrtotal MEMBER Vlrtotal)
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(double Comissaoperc MEMBER Comissaoperc)
    Q_PROPERTY(QDateTime Dataconclusao MEMBER Dataconclusao)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
public:
    QString Codempresa;
    int Codproj = 0;
    QString Nome;
    QString Descricaoproj;
    QString Codcliente;
    QDateTime Datainicio;
    QDateTime Datafim;
    double Vlrtotal = 0.0;
    QString Codvendedor;
    double Comissaoperc = 0.0;
    QDateTime Dataconclusao; ///< no date while the project is open
    QString Observacao;

    bool Concluido() const { return Dataconclusao.isValid(); }
    friend bool operator==(const TProjetoc &, const TProjetoc &) = default;
};
Q_DECLARE_METATYPE(TProjetoc)

class TColProjetoc : public QList<TProjetoc>
{
public:
    using QList<TProjetoc>::QList;
    const TProjetoc &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TProjetoc &pObjProjetoc) { append(pObjProjetoc); }
};
