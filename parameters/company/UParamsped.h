#pragma once
// The SPED parameters of table PARAMSPED, one row per branch (CODEMPRESA).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamsped
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Modeloarq MEMBER Modeloarq)
    Q_PROPERTY(QString Gravabase MEMBER Gravabase)
    Q_PROPERTY(QString Prodsemmov MEMBER Prodsemmov)
    Q_PROPERTY(QString Incecf MEMBER Incecf)
    Q_PROPERTY(QString Itemport MEMBER Itemport)
    Q_PROPERTY(QString Descpiscofins MEMBER Descpiscofins)
    Q_PROPERTY(QString Envbaseicmret MEMBER Envbaseicmret)
    Q_PROPERTY(QString Verificatipocli MEMBER Verificatipocli)
    Q_PROPERTY(QString Envdadostransp MEMBER Envdadostransp)
    Q_PROPERTY(QString Envlivfisc MEMBER Envlivfisc)
    Q_PROPERTY(QString Gerac050 MEMBER Gerac050)
    Q_PROPERTY(QString Reginventario MEMBER Reginventario)
    Q_PROPERTY(QString Gerarege020 MEMBER Gerarege020)
    Q_PROPERTY(QString Gerapiscofinsentrada MEMBER Gerapiscofinsentrada)
    Q_PROPERTY(QString Reducaoz MEMBER Reducaoz)
    Q_PROPERTY(double Perccsll MEMBER Perccsll)
    Q_PROPERTY(double Percirrf MEMBER Percirrf)
    Q_PROPERTY(double Perccofins MEMBER Perccofins)
    Q_PROPERTY(double Percpis MEMBER Percpis)
    Q_PROPERTY(double Perccofinsent MEMBER Perccofinsent)
    Q_PROPERTY(double Percpisent MEMBER Percpisent)
    Q_PROPERTY(QString Datainventario MEMBER Datainventario)
    Q_PROPERTY(QString Basepiscofinsitenscomaliquota MEMBER Basepiscofinsitenscomaliquota)
    Q_PROPERTY(QString Caminho MEMBER Caminho)
    Q_PROPERTY(QString Arredondarecf MEMBER Arredondarecf)
    Q_PROPERTY(int Periodoapuracaoipi MEMBER Periodoapuracaoipi)
    Q_PROPERTY(QString Usuariocontribuinteipi MEMBER Usuariocontribuinteipi)
    Q_PROPERTY(QString Perfilarquivofiscal MEMBER Perfilarquivofiscal)
    Q_PROPERTY(QString Ctactbinventario MEMBER Ctactbinventario)
    Q_PROPERTY(QString Padraohistab MEMBER Padraohistab)
    Q_PROPERTY(QString Padraohistenc MEMBER Padraohistenc)
    Q_PROPERTY(QString Idntformaesccont MEMBER Idntformaesccont)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QDate Datainiconst MEMBER Datainiconst)
    Q_PROPERTY(QString Apuracaolucropres MEMBER Apuracaolucropres)
    Q_PROPERTY(QString Grupolubrificantes MEMBER Grupolubrificantes)
    Q_PROPERTY(int Criterioapuracaolpresumido MEMBER Criterioapuracaolpresumido)
    Q_PROPERTY(QString Regimecontabil MEMBER Regimecontabil)
    Q_PROPERTY(QString Zerastentrada MEMBER Zerastentrada)
    Q_PROPERTY(QString Speddetalhamentodegrade MEMBER Speddetalhamentodegrade)
    Q_PROPERTY(QString Codajustecred MEMBER Codajustecred)
    Q_PROPERTY(QString Codajustedebt MEMBER Codajustedebt)
    Q_PROPERTY(QString Registroajuste MEMBER Registroajuste)
    Q_PROPERTY(QString Codigoantecipacaoarroz MEMBER Codigoantecipacaoarroz)
    Q_PROPERTY(QString Codajustapropcredativoperm MEMBER Codajustapropcredativoperm)
    Q_PROPERTY(QString Codapurrest MEMBER Codapurrest)
    Q_PROPERTY(QString Codapurreccredor MEMBER Codapurreccredor)
    Q_PROPERTY(QString Codapurrec MEMBER Codapurrec)
    Q_PROPERTY(QString Codapurdebito MEMBER Codapurdebito)
    Q_PROPERTY(QString Codapurcredito MEMBER Codapurcredito)
    Q_PROPERTY(QString Codajustestforadanota MEMBER Codajustestforadanota)
    Q_PROPERTY(QString Codajusteinformativo MEMBER Codajusteinformativo)
    Q_PROPERTY(QString Codajustedifaliqapurar MEMBER Codajustedifaliqapurar)
    Q_PROPERTY(QString Codajustedifaliqespontaneo MEMBER Codajustedifaliqespontaneo)
    Q_PROPERTY(QString Codajt_estcred_nfvlrdif MEMBER Codajt_estcred_nfvlrdif)
    Q_PROPERTY(QString Codajt_estcred_nfvlrsaldo MEMBER Codajt_estcred_nfvlrsaldo)
    Q_PROPERTY(QString Contactbreceita MEMBER Contactbreceita)
    Q_PROPERTY(QString Contactbdespesa MEMBER Contactbdespesa)
    Q_PROPERTY(QString Codajusteecommerce_C197 MEMBER Codajusteecommerce_C197)
    Q_PROPERTY(QString Codajusteecommerce_E111 MEMBER Codajusteecommerce_E111)
    Q_PROPERTY(QString Codajusteecommerce_1921 MEMBER Codajusteecommerce_1921)
    Q_PROPERTY(double Aliqicmsprodutonacional MEMBER Aliqicmsprodutonacional)
    Q_PROPERTY(double Aliqicmsprodutoimportado MEMBER Aliqicmsprodutoimportado)
    Q_PROPERTY(double Aliqicmsvendainterestadual MEMBER Aliqicmsvendainterestadual)
    Q_PROPERTY(int DispensaEntregaECD MEMBER DispensaEntregaECD)
    Q_PROPERTY(int Gerarc420pelasreducoes MEMBER Gerarc420pelasreducoes)
    Q_PROPERTY(int Usaitentificadorcontacontabil MEMBER Usaitentificadorcontacontabil)
    Q_PROPERTY(int Tipocontribuintesubstituido MEMBER Tipocontribuintesubstituido)
    Q_PROPERTY(QString Periodoestoquecreditoicmsst MEMBER Periodoestoquecreditoicmsst)
    Q_PROPERTY(int GerarblocoK MEMBER GerarblocoK)
    Q_PROPERTY(int Gerarregistro0210 MEMBER Gerarregistro0210)
    Q_PROPERTY(QDateTime DataalertablocoK MEMBER DataalertablocoK)
    Q_PROPERTY(int GerarsogrupoK200_K280 MEMBER GerarsogrupoK200_K280)
    Q_PROPERTY(QString CodAjusteBeneficioSemST MEMBER CodAjusteBeneficioSemST)
    Q_PROPERTY(QString CodAjusteBeneficioComST MEMBER CodAjusteBeneficioComST)
    Q_PROPERTY(int GeraPISCofinsC100C170 MEMBER GeraPISCofinsC100C170)
    Q_PROPERTY(double AliquotaPadraoPis MEMBER AliquotaPadraoPis)
    Q_PROPERTY(double AliquotaPadraoCofins MEMBER AliquotaPadraoCofins)
    Q_PROPERTY(int UtilizarCodProdReg1400 MEMBER UtilizarCodProdReg1400)
    Q_PROPERTY(int GeraDecreto54308RS MEMBER GeraDecreto54308RS)
    Q_PROPERTY(int GerarModeloSimplificado MEMBER GerarModeloSimplificado)
    Q_PROPERTY(int Gerar_Reg_C100_C190_Nfsubst MEMBER Gerar_Reg_C100_C190_Nfsubst)
    Q_PROPERTY(int GerarInformacoesPedidos MEMBER GerarInformacoesPedidos)
    Q_PROPERTY(int Reg1601FormaPreenchimento MEMBER Reg1601FormaPreenchimento)
public:
    QString Codempresa;
    QString Modeloarq;
    QString Gravabase;
    QString Prodsemmov;
    QString Incecf;
    QString Itemport;
    QString Descpiscofins;
    QString Envbaseicmret;
    QString Verificatipocli;
    QString Envdadostransp;
    QString Envlivfisc;
    QString Gerac050;
    QString Reginventario;
    QString Gerarege020;
    QString Gerapiscofinsentrada;
    QString Reducaoz;
    double Perccsll = 0.0;
    double Percirrf = 0.0;
    double Perccofins = 0.0;
    double Percpis = 0.0;
    double Perccofinsent = 0.0;
    double Percpisent = 0.0;
    QString Datainventario;
    QString Basepiscofinsitenscomaliquota;
    QString Caminho;
    QString Arredondarecf;
    int Periodoapuracaoipi = 0;
    QString Usuariocontribuinteipi;
    QString Perfilarquivofiscal;
    QString Ctactbinventario;
    QString Padraohistab;
    QString Padraohistenc;
    QString Idntformaesccont;
    QString Numord;
    QDate Datainiconst;
    QString Apuracaolucropres;
    QString Grupolubrificantes;
    int Criterioapuracaolpresumido = 0;
    QString Regimecontabil;
    QString Zerastentrada;
    QString Speddetalhamentodegrade;
    QString Codajustecred;
    QString Codajustedebt;
    QString Registroajuste;
    QString Codigoantecipacaoarroz;
    QString Codajustapropcredativoperm;
    QString Codapurrest;
    QString Codapurreccredor;
    QString Codapurrec;
    QString Codapurdebito;
    QString Codapurcredito;
    QString Codajustestforadanota;
    QString Codajusteinformativo;
    QString Codajustedifaliqapurar;
    QString Codajustedifaliqespontaneo;
    QString Codajt_estcred_nfvlrdif;
    QString Codajt_estcred_nfvlrsaldo;
    QString Contactbreceita;
    QString Contactbdespesa;
    QString Codajusteecommerce_C197;
    QString Codajusteecommerce_E111;
    QString Codajusteecommerce_1921;
    double Aliqicmsprodutonacional = 0.0;
    double Aliqicmsprodutoimportado = 0.0;
    double Aliqicmsvendainterestadual = 0.0;
    int DispensaEntregaECD = 0;
    int Gerarc420pelasreducoes = 0;
    int Usaitentificadorcontacontabil = 0;
    int Tipocontribuintesubstituido = -1;
    QString Periodoestoquecreditoicmsst;
    int GerarblocoK = 0;
    int Gerarregistro0210 = 0;
    QDateTime DataalertablocoK;
    int GerarsogrupoK200_K280 = 0;
    QString CodAjusteBeneficioSemST;
    QString CodAjusteBeneficioComST;
    int GeraPISCofinsC100C170 = 0;
    double AliquotaPadraoPis = 0.0;
    double AliquotaPadraoCofins = 0.0;
    int UtilizarCodProdReg1400 = 0;
    int GeraDecreto54308RS = 1;
    int GerarModeloSimplificado = 0;
    int Gerar_Reg_C100_C190_Nfsubst = 0;
    int GerarInformacoesPedidos = 0;
    int Reg1601FormaPreenchimento = 0;

    friend bool operator==(const TParamsped &, const TParamsped &) = default;
};
Q_DECLARE_METATYPE(TParamsped)

class TColParamsped : public QList<TParamsped>
{
};
