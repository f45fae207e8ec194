#pragma once
// The profitability settings of sales: one row for the whole company (table PARARENTABILIDADE).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPararentabilidade
{
    Q_GADGET
    Q_PROPERTY(double Custooperacional MEMBER Custooperacional)
    Q_PROPERTY(double Custosvenda MEMBER Custosvenda)
    Q_PROPERTY(double Custosfinanceiros MEMBER Custosfinanceiros)
    Q_PROPERTY(QString Ativarentabilidade MEMBER Ativarentabilidade)
    Q_PROPERTY(double Percrentdesejado MEMBER Percrentdesejado)
    Q_PROPERTY(int Tipocusto MEMBER Tipocusto)
    Q_PROPERTY(QString Excluirclientes MEMBER Excluirclientes)
    Q_PROPERTY(QString Excluirvendedores MEMBER Excluirvendedores)
    Q_PROPERTY(int Tipocomissao MEMBER Tipocomissao)
public:
    double Custooperacional = 0;
    double Custosvenda = 0;
    double Custosfinanceiros = 0;
    QString Ativarentabilidade;
    double Percrentdesejado = 0;
    int Tipocusto = 0;
    QString Excluirclientes;
    QString Excluirvendedores;
    int Tipocomissao = 0;

    friend bool operator==(const TPararentabilidade &, const TPararentabilidade &) = default;
};
Q_DECLARE_METATYPE(TPararentabilidade)

class TColPararentabilidade : public QList<TPararentabilidade>
{
};
