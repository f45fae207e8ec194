#pragma once
// The card operators, agreements and digital-wallet payees of table CARTCON, with the contract
// rate of each agreement per branch (table CARTCONCOMPL).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCartconcompl
{
    Q_GADGET
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(double Txcontrato MEMBER Txcontrato)
public:
    QString Codigo;
    QString Codempresa;
    double Txcontrato = 0.0; // the agreement's contract rate in this branch

    friend bool operator==(const TCartconcompl &, const TCartconcompl &) = default;
};
Q_DECLARE_METATYPE(TCartconcompl)

class TColCartconcompl : public TColecaoParceiro<TCartconcompl>
{
};

class TCartcon
{
    Q_GADGET
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(double Percdesc MEMBER Percdesc)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(int Diavencimento MEMBER Diavencimento)
    Q_PROPERTY(QString Credauto MEMBER Credauto)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(double Outrastxs MEMBER Outrastxs)
    Q_PROPERTY(double Vlrcomprovante MEMBER Vlrcomprovante)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(double Taxadefl MEMBER Taxadefl)
    Q_PROPERTY(int Bandeira MEMBER Bandeira)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(int Diascompensacao MEMBER Diascompensacao)
    Q_PROPERTY(QString Contacxaretencao MEMBER Contacxaretencao)
    Q_PROPERTY(int Numeroparcelas MEMBER Numeroparcelas)
    Q_PROPERTY(double Indice MEMBER Indice)
    Q_PROPERTY(QString Desativado MEMBER Desativado)
    Q_PROPERTY(QString Cartaodebito MEMBER Cartaodebito)
    Q_PROPERTY(double Taxamensalantecip MEMBER Taxamensalantecip)
    Q_PROPERTY(QString Tipocartao MEMBER Tipocartao)
    Q_PROPERTY(QString Importadoportoseguro MEMBER Importadoportoseguro)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Cod_conv_java MEMBER Cod_conv_java)
    Q_PROPERTY(QString Cod_conv_plano_java MEMBER Cod_conv_plano_java)
    Q_PROPERTY(QString Cod_filial_java MEMBER Cod_filial_java)
    Q_PROPERTY(int Id_filial_java MEMBER Id_filial_java)
    Q_PROPERTY(QString Tipobandeira MEMBER Tipobandeira)
    Q_PROPERTY(QString Tipo_java MEMBER Tipo_java)
    Q_PROPERTY(int Formapagamentoecom MEMBER Formapagamentoecom)
    Q_PROPERTY(int Numeroparcelaecom MEMBER Numeroparcelaecom)
    Q_PROPERTY(int ModeloCartao MEMBER ModeloCartao)
    Q_PROPERTY(int TipoConvenio MEMBER TipoConvenio)
    Q_PROPERTY(int IDOperadora MEMBER IDOperadora)
    Q_PROPERTY(QString ContaCxaAntecipacao MEMBER ContaCxaAntecipacao)
    Q_PROPERTY(int Revisar MEMBER Revisar)
    Q_PROPERTY(int IntegraSmartTef MEMBER IntegraSmartTef)
public:
    QString Codigo;
    QString Tipo; // "1", "2" or "3" (digital wallets)
    QString Nome;
    double Percdesc = 0.0;
    QString Telefone;
    QString Contato;
    QString Codcliente;
    QString Observacao;
    QString Codprazo;
    int Diavencimento = 0;
    QString Credauto;
    QString Codbanco;
    QString Codagen;
    QString Conta;
    double Outrastxs = 0.0;
    double Vlrcomprovante = 0.0;
    QString Contacxa;
    double Taxadefl = 0.0;
    int Bandeira = 0;
    QString Centrocusto;
    int Diascompensacao = 0;
    QString Contacxaretencao;
    int Numeroparcelas = 0;
    double Indice = 0.0;
    QString Desativado;
    QString Cartaodebito;
    double Taxamensalantecip = 0.0;
    QString Tipocartao;
    QString Importadoportoseguro;
    QDateTime Version;
    QString Cod_conv_java;
    QString Cod_conv_plano_java;
    QString Cod_filial_java;
    int Id_filial_java = 0;
    QString Tipobandeira;
    QString Tipo_java;
    int Formapagamentoecom = 0;
    int Numeroparcelaecom = 0;
    int ModeloCartao = -1; // not set; upgrades set 0 for debit and 1 for credit cards
    int TipoConvenio = 0;
    int IDOperadora = 0;
    QString ContaCxaAntecipacao;
    int Revisar = 0;
    int IntegraSmartTef = 0;
    /// The complement rows of this code, every branch; not a column.
    TColCartconcompl ColCartconcompl;

    friend bool operator==(const TCartcon &, const TCartcon &) = default;
};
Q_DECLARE_METATYPE(TCartcon)

class TColCartcon : public TColecaoParceiro<TCartcon>
{
};
