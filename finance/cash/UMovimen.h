#pragma once
// A movement of a cash account (table MOVIMEN) and the kinds of closing balance of a
// fiscal-printer register kept among them.
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

/// Kind of closing balance of a movement, stored as its ordinal.
enum TMovFechamentoECF { tmNenhum, tmSaldoFinal, tmSaldoChVista, tmSaldoChPrazo, tmAjuste };

class TMovimen
{
    Q_GADGET
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(QDateTime Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(double Valormov MEMBER Valormov)
    Q_PROPERTY(QString Dc MEMBER Dc)
    Q_PROPERTY(QString Numdocorig MEMBER Numdocorig)
    Q_PROPERTY(QString Lancavulso MEMBER Lancavulso)
    Q_PROPERTY(QString Codempresadespesa MEMBER Codempresadespesa)
    Q_PROPERTY(QString Simulado MEMBER Simulado)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Codturno MEMBER Codturno)
    Q_PROPERTY(int MovfechamentoECF MEMBER MovfechamentoECF)
    Q_PROPERTY(int IdCaixa MEMBER IdCaixa)
    Q_PROPERTY(int Codoperador MEMBER Codoperador)
public:
    QString Numord; ///< from the generator, as decimal text
    QString Codempresa;
    QString Contacx;
    QDateTime Dt_movimento;
    QString Historico; ///< at most 70 characters
    double Valormov = 0.0;
    QString Dc; ///< "D" money leaves the cash, "C" it enters
    QString Numdocorig;
    QString Lancavulso;
    QString Codempresadespesa;
    QString Simulado;
    QString Centrocusto;
    QString Usuario;
    QString Codturno;
    int MovfechamentoECF = tmNenhum; ///< ordinal of TMovFechamentoECF
    int IdCaixa = 0;
    int Codoperador = 0;

    friend bool operator==(const TMovimen &, const TMovimen &) = default;
};

class TColMovimen : public TColecaoParceiro<TMovimen>
{
};
