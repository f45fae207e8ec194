#pragma once
// The cash parameters of table PARACXA, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParacxa
{
    Q_GADGET
    Q_PROPERTY(QString Contaestcp MEMBER Contaestcp)
    Q_PROPERTY(QString Contaestvd MEMBER Contaestvd)
    Q_PROPERTY(QString Contaestcr MEMBER Contaestcr)
    Q_PROPERTY(QString Perlancaut MEMBER Perlancaut)
    Q_PROPERTY(QString Pediremplanccaixa MEMBER Pediremplanccaixa)
    Q_PROPERTY(QString Mostrasaldolanc MEMBER Mostrasaldolanc)
    Q_PROPERTY(QString Infcentrocusto MEMBER Infcentrocusto)
    Q_PROPERTY(QString Contacomprausado MEMBER Contacomprausado)
    Q_PROPERTY(QString Contaestornousado MEMBER Contaestornousado)
    Q_PROPERTY(QString Gravaestoquecaixa MEMBER Gravaestoquecaixa)
    Q_PROPERTY(int Integracontabil MEMBER Integracontabil)
    Q_PROPERTY(QString Contacxdev MEMBER Contacxdev)
    Q_PROPERTY(QString Contacxini MEMBER Contacxini)
    Q_PROPERTY(QString Contasaldocx MEMBER Contasaldocx)
    Q_PROPERTY(QString Contacxexcesso MEMBER Contacxexcesso)
    Q_PROPERTY(QString Contacxfalta MEMBER Contacxfalta)
    Q_PROPERTY(double Valortolerancia MEMBER Valortolerancia)
    Q_PROPERTY(double Valortoleranciaecf MEMBER Valortoleranciaecf)
    Q_PROPERTY(QString Usacxarecebimento MEMBER Usacxarecebimento)
    Q_PROPERTY(QString Tpdoctoforarelfechacxa MEMBER Tpdoctoforarelfechacxa)
    Q_PROPERTY(QString Contadiferencacx MEMBER Contadiferencacx)
    Q_PROPERTY(QString Contacxcredito MEMBER Contacxcredito)
    Q_PROPERTY(QString Visualizaimpcxarec MEMBER Visualizaimpcxarec)
    Q_PROPERTY(QString Tpdoctodespdiversas MEMBER Tpdoctodespdiversas)
    Q_PROPERTY(QString Baixaestcm MEMBER Baixaestcm)
    Q_PROPERTY(QString Imptelevendas MEMBER Imptelevendas)
    Q_PROPERTY(QString Solicitasenhaaltexclanc MEMBER Solicitasenhaaltexclanc)
    Q_PROPERTY(int Diasanteriores MEMBER Diasanteriores)
    Q_PROPERTY(int Diasposteriores MEMBER Diasposteriores)
    Q_PROPERTY(QString Alteracontacxarecsimples MEMBER Alteracontacxarecsimples)
    Q_PROPERTY(QString Bloqueiaclientetrocaturno MEMBER Bloqueiaclientetrocaturno)
    Q_PROPERTY(QString Containcluiabertura MEMBER Containcluiabertura)
    Q_PROPERTY(QString Contaexcluiabertura MEMBER Contaexcluiabertura)
    Q_PROPERTY(QString Containcluisangria MEMBER Containcluisangria)
    Q_PROPERTY(QString Contaexcluisangria MEMBER Contaexcluisangria)
    Q_PROPERTY(QString Permitereabrircaixa MEMBER Permitereabrircaixa)
    Q_PROPERTY(QString Alteraexcluilancintegrado MEMBER Alteraexcluilancintegrado)
    Q_PROPERTY(QString Containcluibaixacredito MEMBER Containcluibaixacredito)
    Q_PROPERTY(QString Contaexcluibaixacredito MEMBER Contaexcluibaixacredito)
    Q_PROPERTY(int Abertcxa_turno MEMBER Abertcxa_turno)
    Q_PROPERTY(int Recebediasanteriores MEMBER Recebediasanteriores)
    Q_PROPERTY(QString Alteraprazocxa MEMBER Alteraprazocxa)
    Q_PROPERTY(QString Solsenhafechacxafin MEMBER Solsenhafechacxafin)
    Q_PROPERTY(QString Ctacxachvista MEMBER Ctacxachvista)
    Q_PROPERTY(QString Ctacxachprazo MEMBER Ctacxachprazo)
    Q_PROPERTY(QString Tipofechamento MEMBER Tipofechamento)
    Q_PROPERTY(QString Gerarlancctbtransferencia MEMBER Gerarlancctbtransferencia)
    Q_PROPERTY(int NaoGeraReceberParaOperador MEMBER NaoGeraReceberParaOperador)
    Q_PROPERTY(int GeraCreditoOperador MEMBER GeraCreditoOperador)
    Q_PROPERTY(int DataMovimentoFechCaixaOp MEMBER DataMovimentoFechCaixaOp)
    Q_PROPERTY(int ImpressaoFechaCxaFinanceiro MEMBER ImpressaoFechaCxaFinanceiro)
    Q_PROPERTY(int OcultarValoresCxaSangria MEMBER OcultarValoresCxaSangria)
    Q_PROPERTY(int UsarValorFundoDeCaixa MEMBER UsarValorFundoDeCaixa)
    Q_PROPERTY(int SenhaGerenteAberturaCxa MEMBER SenhaGerenteAberturaCxa)
    Q_PROPERTY(int PreencheAutomTEF MEMBER PreencheAutomTEF)
    Q_PROPERTY(int PreencheAutomCarteiraDigital MEMBER PreencheAutomCarteiraDigital)
public:
    QString Contaestcp;
    QString Contaestvd;
    QString Contaestcr;
    QString Perlancaut;
    QString Pediremplanccaixa;
    QString Mostrasaldolanc;
    QString Infcentrocusto;
    QString Contacomprausado;
    QString Contaestornousado;
    QString Gravaestoquecaixa;
    int Integracontabil = 0;
    QString Contacxdev;
    QString Contacxini;
    QString Contasaldocx;
    QString Contacxexcesso;
    QString Contacxfalta;
    double Valortolerancia = 0.0;
    double Valortoleranciaecf = 0.0;
    QString Usacxarecebimento;
    QString Tpdoctoforarelfechacxa;
    QString Contadiferencacx;
    QString Contacxcredito;
    QString Visualizaimpcxarec;
    QString Tpdoctodespdiversas;
    QString Baixaestcm;
    QString Imptelevendas;
    QString Solicitasenhaaltexclanc;
    int Diasanteriores = 0;
    int Diasposteriores = 0;
    QString Alteracontacxarecsimples;
    QString Bloqueiaclientetrocaturno;
    QString Containcluiabertura;
    QString Contaexcluiabertura;
    QString Containcluisangria;
    QString Contaexcluisangria;
    QString Permitereabrircaixa;
    QString Alteraexcluilancintegrado;
    QString Containcluibaixacredito;
    QString Contaexcluibaixacredito;
    int Abertcxa_turno = 0;
    int Recebediasanteriores = 0;
    QString Alteraprazocxa;
    QString Solsenhafechacxafin;
    QString Ctacxachvista;
    QString Ctacxachprazo;
    QString Tipofechamento;
    QString Gerarlancctbtransferencia;
    int NaoGeraReceberParaOperador = 0;
    int GeraCreditoOperador = 0;
    int DataMovimentoFechCaixaOp = 0;
    int ImpressaoFechaCxaFinanceiro = 0;
    int OcultarValoresCxaSangria = 0;
    int UsarValorFundoDeCaixa = 0;
    int SenhaGerenteAberturaCxa = 0;
    int PreencheAutomTEF = 0;
    int PreencheAutomCarteiraDigital = 0;

    friend bool operator==(const TParacxa &, const TParacxa &) = default;
};
Q_DECLARE_METATYPE(TParacxa)

class TColParacxa : public QList<TParacxa>
{
};
