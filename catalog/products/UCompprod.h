#pragma once
// The quantities and costs of a product in one branch and grade (table COMPPROD).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCompprod
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(double Estoque MEMBER Estoque)
    Q_PROPERTY(double Quantbloqueada MEMBER Quantbloqueada)
    Q_PROPERTY(double Precomedio MEMBER Precomedio)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(QDateTime Datacustocalc MEMBER Datacustocalc)
    Q_PROPERTY(double Preconf MEMBER Preconf)
    Q_PROPERTY(double Descontoperc MEMBER Descontoperc)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Freteperc MEMBER Freteperc)
    Q_PROPERTY(double Fretevlr MEMBER Fretevlr)
    Q_PROPERTY(double Icmsfreteperc MEMBER Icmsfreteperc)
    Q_PROPERTY(double Financeiro MEMBER Financeiro)
    Q_PROPERTY(QString Condicoes MEMBER Condicoes)
    Q_PROPERTY(double Estoqueconsig MEMBER Estoqueconsig)
    Q_PROPERTY(double Estoqueemconsig MEMBER Estoqueemconsig)
    Q_PROPERTY(double Estminimo MEMBER Estminimo)
    Q_PROPERTY(double Estmaximo MEMBER Estmaximo)
    Q_PROPERTY(double Dificms MEMBER Dificms)
    Q_PROPERTY(double Outrasdespesas MEMBER Outrasdespesas)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(double Estoquedisponivel MEMBER Estoquedisponivel)
    Q_PROPERTY(double Quantidadecomprada MEMBER Quantidadecomprada)
    Q_PROPERTY(double Outrasdespesasperc MEMBER Outrasdespesasperc)
    Q_PROPERTY(QString Espelhoestoque MEMBER Espelhoestoque)
    Q_PROPERTY(double Precoinvetariosintegra MEMBER Precoinvetariosintegra)
    Q_PROPERTY(QString DescricaoGrade MEMBER DescricaoGrade)
    Q_PROPERTY(QString CodLocal MEMBER CodLocal)
    Q_PROPERTY(double CoeficienteSeguranca MEMBER CoeficienteSeguranca)
    Q_PROPERTY(double DiasEstMaximo MEMBER DiasEstMaximo)
    Q_PROPERTY(double DiasEstMinimo MEMBER DiasEstMinimo)
    Q_PROPERTY(double QuantidadeEntrada MEMBER QuantidadeEntrada)
    Q_PROPERTY(double ValorBCSTEntrada MEMBER ValorBCSTEntrada)
    Q_PROPERTY(double ValorICMSSTEntrada MEMBER ValorICMSSTEntrada)
    Q_PROPERTY(int InternoIntegTribut MEMBER InternoIntegTribut)
public:
    QString Codprod;
    QString Codempresa;
    double Estoque = 0;
    double Quantbloqueada = 0;
    double Precomedio = 0;
    double Precocusto = 0;
    QDateTime Datacustocalc;
    double Preconf = 0;
    double Descontoperc = 0;
    double Descontovlr = 0;
    double Aliqipi = 0;
    double Freteperc = 0;
    double Fretevlr = 0;
    double Icmsfreteperc = 0;
    double Financeiro = 0;
    QString Condicoes;
    double Estoqueconsig = 0;
    double Estoqueemconsig = 0;
    double Estminimo = 0;
    double Estmaximo = 0;
    double Dificms = 0;
    double Outrasdespesas = 0;
    QString Codgrade;
    double Estoquedisponivel = 0;
    double Quantidadecomprada = 0;
    double Outrasdespesasperc = 0;
    QString Espelhoestoque;
    double Precoinvetariosintegra = 0;
    QString DescricaoGrade;
    QString CodLocal;
    double CoeficienteSeguranca = 0;
    double DiasEstMaximo = 0;
    double DiasEstMinimo = 0;
    double QuantidadeEntrada = 0;
    double ValorBCSTEntrada = 0;
    double ValorICMSSTEntrada = 0;
    int InternoIntegTribut = 0;

    friend bool operator==(const TCompprod &, const TCompprod &) = default;
};
Q_DECLARE_METATYPE(TCompprod)

class TColCompprod : public QList<TCompprod>
{
};
