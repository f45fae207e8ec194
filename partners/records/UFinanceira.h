#pragma once
// The finance companies of table FINANCEIRA and their financing plans (table PLANOSFINANC), whose
// coefficients run from the offset -15 to +150 in steps of 5.
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFinanceira
{
    Q_GADGET
    Q_PROPERTY(QString Codfinanceira MEMBER Codfinanceira)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Vendesementrada MEMBER Vendesementrada)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Geracxa MEMBER Geracxa)
    Q_PROPERTY(QString Gerarec MEMBER Gerarec)
    Q_PROPERTY(QString Codempresacxa MEMBER Codempresacxa)
    Q_PROPERTY(QString Codempresarec MEMBER Codempresarec)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(int Diascompensacao MEMBER Diascompensacao)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Contacxfinanc MEMBER Contacxfinanc)
    Q_PROPERTY(double Limiteajusteparcela MEMBER Limiteajusteparcela)
    Q_PROPERTY(QString Cartaoproprio MEMBER Cartaoproprio)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Cod_conv_java MEMBER Cod_conv_java)
    Q_PROPERTY(QString Cod_filial_java MEMBER Cod_filial_java)
    Q_PROPERTY(int Id_filial_java MEMBER Id_filial_java)
public:
    QString Codfinanceira;
    QString Descricao;
    QString Endereco;
    QString Telefone;
    QString Vendesementrada;
    QString Contato;
    QString Geracxa;
    QString Gerarec;
    QString Codempresacxa;
    QString Codempresarec;
    QString Codcliente;
    QString Codprazo;
    int Diascompensacao = 0;
    QString Contacx;
    QString Centrocusto;
    QString Contacxfinanc;
    double Limiteajusteparcela = 0.0;
    QString Cartaoproprio;
    QDateTime Version;
    QString Cod_conv_java;
    QString Cod_filial_java;
    int Id_filial_java = 0;

    friend bool operator==(const TFinanceira &, const TFinanceira &) = default;
};
Q_DECLARE_METATYPE(TFinanceira)

class TColFinanceira : public TColecaoParceiro<TFinanceira>
{
};

class TPlanosfinanc
{
    Q_GADGET
    Q_PROPERTY(QString Codfinanceira MEMBER Codfinanceira)
    Q_PROPERTY(QString Codformapgto MEMBER Codformapgto)
    Q_PROPERTY(QString Codplano MEMBER Codplano)
    Q_PROPERTY(QString Descformapgto MEMBER Descformapgto)
    Q_PROPERTY(double Numparc MEMBER Numparc)
    Q_PROPERTY(double Coeficientemenos15 MEMBER Coeficientemenos15)
    Q_PROPERTY(double Coeficientemenos10 MEMBER Coeficientemenos10)
    Q_PROPERTY(double Coeficientemenos5 MEMBER Coeficientemenos5)
    Q_PROPERTY(double Coeficiente00 MEMBER Coeficiente00)
    Q_PROPERTY(double Coeficientemais5 MEMBER Coeficientemais5)
    Q_PROPERTY(double Coeficientemais10 MEMBER Coeficientemais10)
    Q_PROPERTY(double Coeficientemais15 MEMBER Coeficientemais15)
    Q_PROPERTY(double Coeficientemais20 MEMBER Coeficientemais20)
    Q_PROPERTY(double Coeficientemais25 MEMBER Coeficientemais25)
    Q_PROPERTY(double Coeficientemais30 MEMBER Coeficientemais30)
    Q_PROPERTY(double Taxaam MEMBER Taxaam)
    Q_PROPERTY(double Taxaa MEMBER Taxaa)
    Q_PROPERTY(double Tac MEMBER Tac)
    Q_PROPERTY(double Segurofinanciamento MEMBER Segurofinanciamento)
    Q_PROPERTY(double Coeficientemais35 MEMBER Coeficientemais35)
    Q_PROPERTY(double Coeficientemais40 MEMBER Coeficientemais40)
    Q_PROPERTY(double Coeficientemais45 MEMBER Coeficientemais45)
    Q_PROPERTY(double Coeficientemais50 MEMBER Coeficientemais50)
    Q_PROPERTY(double Coeficientemais55 MEMBER Coeficientemais55)
    Q_PROPERTY(double Coeficientemais60 MEMBER Coeficientemais60)
    Q_PROPERTY(double Taxacobrada MEMBER Taxacobrada)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Entrada MEMBER Entrada)
    Q_PROPERTY(double Coeficientemais65 MEMBER Coeficientemais65)
    Q_PROPERTY(double Coeficientemais70 MEMBER Coeficientemais70)
    Q_PROPERTY(double Coeficientemais75 MEMBER Coeficientemais75)
    Q_PROPERTY(double Coeficientemais80 MEMBER Coeficientemais80)
    Q_PROPERTY(double Coeficientemais85 MEMBER Coeficientemais85)
    Q_PROPERTY(double Coeficientemais90 MEMBER Coeficientemais90)
    Q_PROPERTY(double Coeficientemais95 MEMBER Coeficientemais95)
    Q_PROPERTY(double Coeficientemais100 MEMBER Coeficientemais100)
    Q_PROPERTY(double Coeficientemais105 MEMBER Coeficientemais105)
    Q_PROPERTY(double Coeficientemais110 MEMBER Coeficientemais110)
    Q_PROPERTY(double Coeficientemais115 MEMBER Coeficientemais115)
    Q_PROPERTY(double Coeficientemais120 MEMBER Coeficientemais120)
    Q_PROPERTY(double Taxaretencao MEMBER Taxaretencao)
    Q_PROPERTY(double Tacloja MEMBER Tacloja)
    Q_PROPERTY(double Retencaolimitealemmaximo MEMBER Retencaolimitealemmaximo)
    Q_PROPERTY(double Coeficientemais125 MEMBER Coeficientemais125)
    Q_PROPERTY(double Coeficientemais130 MEMBER Coeficientemais130)
    Q_PROPERTY(double Coeficientemais135 MEMBER Coeficientemais135)
    Q_PROPERTY(double Coeficientemais140 MEMBER Coeficientemais140)
    Q_PROPERTY(double Coeficientemais145 MEMBER Coeficientemais145)
    Q_PROPERTY(double Coeficientemais150 MEMBER Coeficientemais150)
    Q_PROPERTY(QString Cod_plano_java MEMBER Cod_plano_java)
    Q_PROPERTY(QString Cod_filial_java MEMBER Cod_filial_java)
    Q_PROPERTY(int Id_filial_java MEMBER Id_filial_java)
public:
    QString Codfinanceira;
    QString Codformapgto;
    QString Codplano;
    QString Descformapgto;
    double Numparc = 0.0;
    double Coeficientemenos15 = 0.0;
    double Coeficientemenos10 = 0.0;
    double Coeficientemenos5 = 0.0;
    double Coeficiente00 = 0.0;
    double Coeficientemais5 = 0.0;
    double Coeficientemais10 = 0.0;
    double Coeficientemais15 = 0.0;
    double Coeficientemais20 = 0.0;
    double Coeficientemais25 = 0.0;
    double Coeficientemais30 = 0.0;
    double Taxaam = 0.0;
    double Taxaa = 0.0;
    double Tac = 0.0;
    double Segurofinanciamento = 0.0;
    double Coeficientemais35 = 0.0;
    double Coeficientemais40 = 0.0;
    double Coeficientemais45 = 0.0;
    double Coeficientemais50 = 0.0;
    double Coeficientemais55 = 0.0;
    double Coeficientemais60 = 0.0;
    double Taxacobrada = 0.0;
    QString Ativo;
    QString Entrada;
    double Coeficientemais65 = 0.0;
    double Coeficientemais70 = 0.0;
    double Coeficientemais75 = 0.0;
    double Coeficientemais80 = 0.0;
    double Coeficientemais85 = 0.0;
    double Coeficientemais90 = 0.0;
    double Coeficientemais95 = 0.0;
    double Coeficientemais100 = 0.0;
    double Coeficientemais105 = 0.0;
    double Coeficientemais110 = 0.0;
    double Coeficientemais115 = 0.0;
    double Coeficientemais120 = 0.0;
    double Taxaretencao = 0.0;
    double Tacloja = 0.0;
    double Retencaolimitealemmaximo = 0.0;
    double Coeficientemais125 = 0.0;
    double Coeficientemais130 = 0.0;
    double Coeficientemais135 = 0.0;
    double Coeficientemais140 = 0.0;
    double Coeficientemais145 = 0.0;
    double Coeficientemais150 = 0.0;
    QString Cod_plano_java;
    QString Cod_filial_java;
    int Id_filial_java = 0;

    friend bool operator==(const TPlanosfinanc &, const TPlanosfinanc &) = default;
};
Q_DECLARE_METATYPE(TPlanosfinanc)

class TColPlanosfinanc : public TColecaoParceiro<TPlanosfinanc>
{
};
