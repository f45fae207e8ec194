#pragma once
// The bank parameters of table PARABAN, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParabanco
{
    Q_GADGET
    Q_PROPERTY(QString Tipojuros MEMBER Tipojuros)
    Q_PROPERTY(double Carenciajuros MEMBER Carenciajuros)
    Q_PROPERTY(double Taxajuros MEMBER Taxajuros)
    Q_PROPERTY(QString Tplanchrec MEMBER Tplanchrec)
    Q_PROPERTY(QString Tplanchemi MEMBER Tplanchemi)
    Q_PROPERTY(QString Depositounicocheques MEMBER Depositounicocheques)
    Q_PROPERTY(QString Infdadosadic MEMBER Infdadosadic)
    Q_PROPERTY(QString Tipolantransfcred MEMBER Tipolantransfcred)
    Q_PROPERTY(QString Tipolantransfdeb MEMBER Tipolantransfdeb)
    Q_PROPERTY(QString Histtrans MEMBER Histtrans)
    Q_PROPERTY(QString Tipolandeposito MEMBER Tipolandeposito)
    Q_PROPERTY(QString Empsaidachdep MEMBER Empsaidachdep)
    Q_PROPERTY(QString Ccsaidachdep MEMBER Ccsaidachdep)
    Q_PROPERTY(QString Infcentrocusto MEMBER Infcentrocusto)
    Q_PROPERTY(QString Filtracontacxa MEMBER Filtracontacxa)
    Q_PROPERTY(QString Geracxtransf MEMBER Geracxtransf)
    Q_PROPERTY(QString Clienteobrigatoriochq MEMBER Clienteobrigatoriochq)
    Q_PROPERTY(QString Entsaidcxfilial MEMBER Entsaidcxfilial)
    Q_PROPERTY(QString Geracxabancopreterc MEMBER Geracxabancopreterc)
    Q_PROPERTY(QString Emitechequepreemitido MEMBER Emitechequepreemitido)
    Q_PROPERTY(QString Bloqcgcinvchq MEMBER Bloqcgcinvchq)
    Q_PROPERTY(QString Habilitacamposchpreemitido MEMBER Habilitacamposchpreemitido)
    Q_PROPERTY(QString Tipolantarifa MEMBER Tipolantarifa)
    Q_PROPERTY(QString Gerasaidacustodia MEMBER Gerasaidacustodia)
    Q_PROPERTY(QString Contasaidacustodia MEMBER Contasaidacustodia)
    Q_PROPERTY(QString Contasaidabaixa MEMBER Contasaidabaixa)
    Q_PROPERTY(QString Contaentradabaixa MEMBER Contaentradabaixa)
    Q_PROPERTY(QString Solicitasenhaalteraexcluichpre MEMBER Solicitasenhaalteraexcluichpre)
    Q_PROPERTY(QString Exigecontabancocaixa MEMBER Exigecontabancocaixa)
    Q_PROPERTY(QString Contaentradacustodia MEMBER Contaentradacustodia)
    Q_PROPERTY(QString Habilitacontacxmovban MEMBER Habilitacontacxmovban)
    Q_PROPERTY(QString Contacxtarifa MEMBER Contacxtarifa)
    Q_PROPERTY(QString Modelocopiach MEMBER Modelocopiach)
    Q_PROPERTY(QString Gerareceberchqdevolvido MEMBER Gerareceberchqdevolvido)
    Q_PROPERTY(QString Tipodoctochqdevolvido MEMBER Tipodoctochqdevolvido)
    Q_PROPERTY(QString Alteraexcluilancintegrado MEMBER Alteraexcluilancintegrado)
    Q_PROPERTY(QString Exigebancomovimentoestorno MEMBER Exigebancomovimentoestorno)
    Q_PROPERTY(QString Recriaregconciliacao MEMBER Recriaregconciliacao)
    Q_PROPERTY(QString Tiposenhaestorno MEMBER Tiposenhaestorno)
    Q_PROPERTY(QString Gravadespesasbancarias MEMBER Gravadespesasbancarias)
    Q_PROPERTY(int Geramovibandespbancaria MEMBER Geramovibandespbancaria)
    Q_PROPERTY(int Consultachequesfiliais MEMBER Consultachequesfiliais)
    Q_PROPERTY(QString Contacxchdevolvido MEMBER Contacxchdevolvido)
    Q_PROPERTY(QString Contactcreditorec MEMBER Contactcreditorec)
    Q_PROPERTY(QString Contactdebitorec MEMBER Contactdebitorec)
    Q_PROPERTY(QString Contactcreditada MEMBER Contactcreditada)
    Q_PROPERTY(int Contactcustodiacredito MEMBER Contactcustodiacredito)
    Q_PROPERTY(int Contactcustodiadebito MEMBER Contactcustodiadebito)
    Q_PROPERTY(int Contactchequedevolvido MEMBER Contactchequedevolvido)
    Q_PROPERTY(int Integracontabil MEMBER Integracontabil)
    Q_PROPERTY(QString Contacxasaldogeralcontas MEMBER Contacxasaldogeralcontas)
    Q_PROPERTY(int BaixaChequeFactoring MEMBER BaixaChequeFactoring)
    Q_PROPERTY(int ExcluirLancAddConcBancaria MEMBER ExcluirLancAddConcBancaria)
public:
    QString Tipojuros;
    double Carenciajuros = 0.0;
    double Taxajuros = 0.0;
    QString Tplanchrec;
    QString Tplanchemi;
    QString Depositounicocheques;
    QString Infdadosadic;
    QString Tipolantransfcred;
    QString Tipolantransfdeb;
    QString Histtrans;
    QString Tipolandeposito;
    QString Empsaidachdep;
    QString Ccsaidachdep;
    QString Infcentrocusto;
    QString Filtracontacxa;
    QString Geracxtransf;
    QString Clienteobrigatoriochq;
    QString Entsaidcxfilial;
    QString Geracxabancopreterc;
    QString Emitechequepreemitido;
    QString Bloqcgcinvchq;
    QString Habilitacamposchpreemitido;
    QString Tipolantarifa;
    QString Gerasaidacustodia;
    QString Contasaidacustodia;
    QString Contasaidabaixa;
    QString Contaentradabaixa;
    QString Solicitasenhaalteraexcluichpre;
    QString Exigecontabancocaixa;
    QString Contaentradacustodia;
    QString Habilitacontacxmovban;
    QString Contacxtarifa;
    QString Modelocopiach;
    QString Gerareceberchqdevolvido;
    QString Tipodoctochqdevolvido;
    QString Alteraexcluilancintegrado;
    QString Exigebancomovimentoestorno;
    QString Recriaregconciliacao;
    QString Tiposenhaestorno;
    QString Gravadespesasbancarias;
    int Geramovibandespbancaria = 0;
    int Consultachequesfiliais = 0;
    QString Contacxchdevolvido;
    QString Contactcreditorec;
    QString Contactdebitorec;
    QString Contactcreditada;
    int Contactcustodiacredito = 0;
    int Contactcustodiadebito = 0;
    int Contactchequedevolvido = 0;
    int Integracontabil = 0;
    QString Contacxasaldogeralcontas;
    int BaixaChequeFactoring = 0;
    int ExcluirLancAddConcBancaria = 0;

    friend bool operator==(const TParabanco &, const TParabanco &) = default;
};
Q_DECLARE_METATYPE(TParabanco)

class TColParaban : public QList<TParabanco>
{
};
