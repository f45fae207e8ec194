#pragma once
// A withdrawal from or a supply to a checkout's register during a shift (table SANGRIA).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class TSangria
{
    Q_GADGET
    Q_PROPERTY(QString Codsangria MEMBER Codsangria)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Datasangria MEMBER Datasangria)
    Q_PROPERTY(QString Horasangria MEMBER Horasangria)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Dc MEMBER Dc)
    Q_PROPERTY(QString Qliberou MEMBER Qliberou)
    Q_PROPERTY(QString Motivo MEMBER Motivo)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Aberturacaixa MEMBER Aberturacaixa)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(int Coo MEMBER Coo)
    Q_PROPERTY(int Gnf MEMBER Gnf)
    Q_PROPERTY(QString Maquina MEMBER Maquina)
    Q_PROPERTY(QString Espelhosangria MEMBER Espelhosangria)
    Q_PROPERTY(int Id_rotina_origem MEMBER Id_rotina_origem)
    Q_PROPERTY(int Tipo_valor MEMBER Tipo_valor)
    Q_PROPERTY(QString Codturno MEMBER Codturno)
    Q_PROPERTY(QString SerieNfce MEMBER SerieNfce)
    Q_PROPERTY(int IDCaixa MEMBER IDCaixa)
public:
    QString Codsangria; ///< zero-padded decimal text
    QString Usuario;
    QDateTime Datasangria;
    QString Horasangria;
    double Valor = 0.0;
    QString Dc; ///< "D" a withdrawal, "C" a supply
    QString Qliberou;
    QString Motivo;
    QString Codempresa;
    QString Aberturacaixa;
    QString Codoper;
    int Coo = 0;
    int Gnf = 0;
    QString Maquina;
    QString Espelhosangria;
    int Id_rotina_origem = 0;
    int Tipo_valor = 0;
    QString Codturno;
    QString SerieNfce;
    int IDCaixa = 0;

    friend bool operator==(const TSangria &, const TSangria &) = default;
};

class TColSangria : public TColecaoParceiro<TSangria>
{
};
