#pragma once
// The registration parameters of table PARACAD: one row for the whole company.

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParacad
{
    Q_GADGET
    Q_PROPERTY(QString Bloqclidebito MEMBER Bloqclidebito)
    Q_PROPERTY(QString Campolivreforn1 MEMBER Campolivreforn1)
    Q_PROPERTY(QString Campolivreforn2 MEMBER Campolivreforn2)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(int Anobase MEMBER Anobase)
    Q_PROPERTY(QString Icmsporregiao MEMBER Icmsporregiao)
    Q_PROPERTY(QString Campolivreclie1 MEMBER Campolivreclie1)
    Q_PROPERTY(QString Campolivreclie2 MEMBER Campolivreclie2)
    Q_PROPERTY(QString Campolivreclie3 MEMBER Campolivreclie3)
    Q_PROPERTY(QString Campolivreclie4 MEMBER Campolivreclie4)
    Q_PROPERTY(QString Campolivreprod1 MEMBER Campolivreprod1)
    Q_PROPERTY(QString Campolivreprod2 MEMBER Campolivreprod2)
    Q_PROPERTY(QString Campolivreprod3 MEMBER Campolivreprod3)
    Q_PROPERTY(QString Campolivreprod4 MEMBER Campolivreprod4)
    Q_PROPERTY(QString Usarcepcorreios MEMBER Usarcepcorreios)
    Q_PROPERTY(QString Usarlog MEMBER Usarlog)
    Q_PROPERTY(QString Usarrelacaofor MEMBER Usarrelacaofor)
    Q_PROPERTY(QString Numidenttef MEMBER Numidenttef)
    Q_PROPERTY(QString Logotipo MEMBER Logotipo)
    Q_PROPERTY(QString Usarinterg MEMBER Usarinterg)
    Q_PROPERTY(QString Usarinteg MEMBER Usarinteg)
    Q_PROPERTY(QString Codigofeed1 MEMBER Codigofeed1)
    Q_PROPERTY(QString Codigofeed2 MEMBER Codigofeed2)
    Q_PROPERTY(QString Codclienteemp MEMBER Codclienteemp)
    Q_PROPERTY(QString Ultcodorc MEMBER Ultcodorc)
    Q_PROPERTY(QString Altprecoorc MEMBER Altprecoorc)
    Q_PROPERTY(QString Bloqcliaocadastrar MEMBER Bloqcliaocadastrar)
    Q_PROPERTY(QString Senhalib MEMBER Senhalib)
    Q_PROPERTY(QString Codfornecemp MEMBER Codfornecemp)
    Q_PROPERTY(QString Formapgtochpre MEMBER Formapgtochpre)
    Q_PROPERTY(QString Formapgtoreceb MEMBER Formapgtoreceb)
    Q_PROPERTY(QString Formapgtoconv MEMBER Formapgtoconv)
    Q_PROPERTY(QString Substribsaida MEMBER Substribsaida)
    Q_PROPERTY(QString Campolivreclie5 MEMBER Campolivreclie5)
    Q_PROPERTY(QString Campolivreclie6 MEMBER Campolivreclie6)
    Q_PROPERTY(QString Campolivreclie7 MEMBER Campolivreclie7)
    Q_PROPERTY(QString Campolivreclie8 MEMBER Campolivreclie8)
    Q_PROPERTY(QString Campolivreclie9 MEMBER Campolivreclie9)
    Q_PROPERTY(QString Calvpvmediocusto MEMBER Calvpvmediocusto)
    Q_PROPERTY(QString Campolivreclie10 MEMBER Campolivreclie10)
    Q_PROPERTY(QString Calcpvmediocusto MEMBER Calcpvmediocusto)
    Q_PROPERTY(QString Liquidardocavistarec MEMBER Liquidardocavistarec)
    Q_PROPERTY(QString Liquidardocavistapagar MEMBER Liquidardocavistapagar)
    Q_PROPERTY(QString Abrircombofiliais MEMBER Abrircombofiliais)
    Q_PROPERTY(QString Configurar MEMBER Configurar)
    Q_PROPERTY(QString Senhacusto MEMBER Senhacusto)
    Q_PROPERTY(int Avisarprodsemestoque MEMBER Avisarprodsemestoque)
    Q_PROPERTY(double Prazomedioorc MEMBER Prazomedioorc)
    Q_PROPERTY(double Criteriopreco2 MEMBER Criteriopreco2)
    Q_PROPERTY(double Criteriopreco3 MEMBER Criteriopreco3)
    Q_PROPERTY(QString Pedircontacxaprod MEMBER Pedircontacxaprod)
    Q_PROPERTY(QString Nopdifaliq MEMBER Nopdifaliq)
    Q_PROPERTY(QString Campolivrenf1 MEMBER Campolivrenf1)
    Q_PROPERTY(QString Campolivrenf2 MEMBER Campolivrenf2)
    Q_PROPERTY(QString Campolivrenf3 MEMBER Campolivrenf3)
    Q_PROPERTY(QString Campolivrenf4 MEMBER Campolivrenf4)
    Q_PROPERTY(QString Avisaserie MEMBER Avisaserie)
    Q_PROPERTY(QString Dadosoftalmologicoscli MEMBER Dadosoftalmologicoscli)
    Q_PROPERTY(QString Desabilitadescorc MEMBER Desabilitadescorc)
    Q_PROPERTY(QString Tipovendapospg MEMBER Tipovendapospg)
    Q_PROPERTY(QString Mascaratelefone MEMBER Mascaratelefone)
    Q_PROPERTY(int Retcustoantnf MEMBER Retcustoantnf)
    Q_PROPERTY(QString Faltalote MEMBER Faltalote)
    Q_PROPERTY(int Decimaisprecocusto MEMBER Decimaisprecocusto)
    Q_PROPERTY(QString Bloqcgcinvcli MEMBER Bloqcgcinvcli)
    Q_PROPERTY(QString Bloqieinvcli MEMBER Bloqieinvcli)
    Q_PROPERTY(QString Bloqcgcinvfor MEMBER Bloqcgcinvfor)
    Q_PROPERTY(QString Bloqieinvfor MEMBER Bloqieinvfor)
    Q_PROPERTY(QString Bloqcgcinvtrn MEMBER Bloqcgcinvtrn)
    Q_PROPERTY(QString Bloqieinvtrn MEMBER Bloqieinvtrn)
    Q_PROPERTY(QString Codmoedadolar MEMBER Codmoedadolar)
    Q_PROPERTY(QString Senhaproposta MEMBER Senhaproposta)
    Q_PROPERTY(QString Usargenpdv MEMBER Usargenpdv)
    Q_PROPERTY(QString Histmedia3meses MEMBER Histmedia3meses)
    Q_PROPERTY(int Difnfentradaprod MEMBER Difnfentradaprod)
    Q_PROPERTY(double Toldifnfentrada MEMBER Toldifnfentrada)
    Q_PROPERTY(double Isspadrao MEMBER Isspadrao)
    Q_PROPERTY(double Icmspadrao MEMBER Icmspadrao)
    Q_PROPERTY(QString Travaabaixoprecocusto MEMBER Travaabaixoprecocusto)
    Q_PROPERTY(QString Checatotaisfinalpdv MEMBER Checatotaisfinalpdv)
    Q_PROPERTY(QString Prazocartao MEMBER Prazocartao)
    Q_PROPERTY(QString Pesqcadprodmantercontexto MEMBER Pesqcadprodmantercontexto)
    Q_PROPERTY(QString Dadosestatisticosipinfent MEMBER Dadosestatisticosipinfent)
    Q_PROPERTY(QString Habilitacamposintegcondpag MEMBER Habilitacamposintegcondpag)
    Q_PROPERTY(QString Senhaparatroca MEMBER Senhaparatroca)
    Q_PROPERTY(QString Integrawebretaguarda MEMBER Integrawebretaguarda)
    Q_PROPERTY(QString Mostravaloripi MEMBER Mostravaloripi)
    Q_PROPERTY(QString Solicitasenhaalcadaparametros MEMBER Solicitasenhaalcadaparametros)
    Q_PROPERTY(QString Acessacadusuariosomenteservidor MEMBER Acessacadusuariosomenteservidor)
    Q_PROPERTY(QString Controlafarmaciapopular MEMBER Controlafarmaciapopular)
    Q_PROPERTY(QString Alteraprecocustoinvent MEMBER Alteraprecocustoinvent)
    Q_PROPERTY(QString Nomerelcomis MEMBER Nomerelcomis)
    Q_PROPERTY(QString Configimpressoraporfilial MEMBER Configimpressoraporfilial)
    Q_PROPERTY(QString Usarvendedorcliente MEMBER Usarvendedorcliente)
    Q_PROPERTY(QString Conveniofarmacia MEMBER Conveniofarmacia)
    Q_PROPERTY(QString Campolivrenf5 MEMBER Campolivrenf5)
    Q_PROPERTY(QString Campolivrenf6 MEMBER Campolivrenf6)
    Q_PROPERTY(QString Campolivrenf7 MEMBER Campolivrenf7)
    Q_PROPERTY(QString Campolivrenf8 MEMBER Campolivrenf8)
    Q_PROPERTY(QString Campolivrenf9 MEMBER Campolivrenf9)
    Q_PROPERTY(QString Usardescmaxprod MEMBER Usardescmaxprod)
    Q_PROPERTY(QString Codempresaprod MEMBER Codempresaprod)
    Q_PROPERTY(QString Tributacaoicmsempresa MEMBER Tributacaoicmsempresa)
    Q_PROPERTY(QString Modeloleitordigital MEMBER Modeloleitordigital)
    Q_PROPERTY(QString Usafarmpopimp MEMBER Usafarmpopimp)
    Q_PROPERTY(QString Conveniofarmpopimp MEMBER Conveniofarmpopimp)
    Q_PROPERTY(QString Gerareceberemprestimo MEMBER Gerareceberemprestimo)
    Q_PROPERTY(QString Senhalibecf MEMBER Senhalibecf)
    Q_PROPERTY(QString Alteraprecoetiqueta MEMBER Alteraprecoetiqueta)
    Q_PROPERTY(QString Gravarreceitas MEMBER Gravarreceitas)
    Q_PROPERTY(double Codmedicoemp MEMBER Codmedicoemp)
    Q_PROPERTY(QString Obrigalimitecredito MEMBER Obrigalimitecredito)
    Q_PROPERTY(int Comissaofornecedor MEMBER Comissaofornecedor)
    Q_PROPERTY(QString Nomeremetentesmtp MEMBER Nomeremetentesmtp)
    Q_PROPERTY(QString Emailremetentesmtp MEMBER Emailremetentesmtp)
    Q_PROPERTY(QString Servidorsmtp MEMBER Servidorsmtp)
    Q_PROPERTY(int Portasmtp MEMBER Portasmtp)
    Q_PROPERTY(QString Requerautentsmtp MEMBER Requerautentsmtp)
    Q_PROPERTY(QString Usuarioautentsmtp MEMBER Usuarioautentsmtp)
    Q_PROPERTY(QString Senhaautentsmtp MEMBER Senhaautentsmtp)
    Q_PROPERTY(QString Assinaturasmtp MEMBER Assinaturasmtp)
    Q_PROPERTY(QString Filiallocal MEMBER Filiallocal)
    Q_PROPERTY(QString Imprimeetiquetavolume MEMBER Imprimeetiquetavolume)
    Q_PROPERTY(QString Raveetiquetavenda MEMBER Raveetiquetavenda)
    Q_PROPERTY(QString Raveetiquetadevtrans MEMBER Raveetiquetadevtrans)
    Q_PROPERTY(int Acessofiliallocal MEMBER Acessofiliallocal)
    Q_PROPERTY(QString Cor_pedidofaturado MEMBER Cor_pedidofaturado)
    Q_PROPERTY(QString Cor_pedidonaofaturado MEMBER Cor_pedidonaofaturado)
    Q_PROPERTY(QString Pesquisamostrafotoprod MEMBER Pesquisamostrafotoprod)
    Q_PROPERTY(int Portacomunicacao MEMBER Portacomunicacao)
    Q_PROPERTY(QString Habilitaecommerce MEMBER Habilitaecommerce)
    Q_PROPERTY(QString Devolucaomanterprecocustomedio MEMBER Devolucaomanterprecocustomedio)
    Q_PROPERTY(QString Obriga_dados_st_produto MEMBER Obriga_dados_st_produto)
    Q_PROPERTY(int Precoecommerce MEMBER Precoecommerce)
    Q_PROPERTY(int Localizaprodutoporempresa MEMBER Localizaprodutoporempresa)
    Q_PROPERTY(int UsaConversaoPrecoEtq MEMBER UsaConversaoPrecoEtq)
    Q_PROPERTY(int ICMSPFForaUFProdSTEnt MEMBER ICMSPFForaUFProdSTEnt)
    Q_PROPERTY(bool ExibePrecoCustoUltimasEntradas MEMBER ExibePrecoCustoUltimasEntradas)
    Q_PROPERTY(int ClienteUtilizaEnderecoUnico MEMBER ClienteUtilizaEnderecoUnico)
    Q_PROPERTY(bool AuditoriaCancelamento MEMBER AuditoriaCancelamento)
    Q_PROPERTY(bool BloqueiaAlteracaoCNPJCPFCliente MEMBER BloqueiaAlteracaoCNPJCPFCliente)
    Q_PROPERTY(int UsaIntegracaoComCatalogoDigital MEMBER UsaIntegracaoComCatalogoDigital)
    Q_PROPERTY(int BuscaCEPBrasilApi MEMBER BuscaCEPBrasilApi)
    Q_PROPERTY(QString BloqLoginDataSupServ MEMBER BloqLoginDataSupServ)
    Q_PROPERTY(int AtualizaMVGeralInventa MEMBER AtualizaMVGeralInventa)
public:
    QString Bloqclidebito;
    QString Campolivreforn1;
    QString Campolivreforn2;
    QString Numord;
    int Anobase = 0;
    QString Icmsporregiao;
    QString Campolivreclie1;
    QString Campolivreclie2;
    QString Campolivreclie3;
    QString Campolivreclie4;
    QString Campolivreprod1;
    QString Campolivreprod2;
    QString Campolivreprod3;
    QString Campolivreprod4;
    QString Usarcepcorreios;
    QString Usarlog; // "S": write audit rows
    QString Usarrelacaofor;
    QString Numidenttef;
    QString Logotipo;
    QString Usarinterg;
    QString Usarinteg;
    QString Codigofeed1;
    QString Codigofeed2;
    QString Codclienteemp;
    QString Ultcodorc;
    QString Altprecoorc;
    QString Bloqcliaocadastrar;
    QString Senhalib;
    QString Codfornecemp;
    QString Formapgtochpre;
    QString Formapgtoreceb;
    QString Formapgtoconv;
    QString Substribsaida;
    QString Campolivreclie5;
    QString Campolivreclie6;
    QString Campolivreclie7;
    QString Campolivreclie8;
    QString Campolivreclie9;
    QString Calvpvmediocusto;
    QString Campolivreclie10;
    QString Calcpvmediocusto;
    QString Liquidardocavistarec;
    QString Liquidardocavistapagar;
    QString Abrircombofiliais;
    QString Configurar;
    QString Senhacusto;
    int Avisarprodsemestoque = 0;
    double Prazomedioorc = 0.0;
    double Criteriopreco2 = 0.0;
    double Criteriopreco3 = 0.0;
    QString Pedircontacxaprod;
    QString Nopdifaliq;
    QString Campolivrenf1;
    QString Campolivrenf2;
    QString Campolivrenf3;
    QString Campolivrenf4;
    QString Avisaserie;
    QString Dadosoftalmologicoscli;
    QString Desabilitadescorc;
    QString Tipovendapospg;
    QString Mascaratelefone;
    int Retcustoantnf = 0;
    QString Faltalote;
    int Decimaisprecocusto = 0;
    QString Bloqcgcinvcli;
    QString Bloqieinvcli;
    QString Bloqcgcinvfor;
    QString Bloqieinvfor;
    QString Bloqcgcinvtrn;
    QString Bloqieinvtrn;
    QString Codmoedadolar;
    QString Senhaproposta;
    QString Usargenpdv;
    QString Histmedia3meses;
    int Difnfentradaprod = 0;
    double Toldifnfentrada = 0.0;
    double Isspadrao = 0.0;
    double Icmspadrao = 0.0;
    QString Travaabaixoprecocusto;
    QString Checatotaisfinalpdv;
    QString Prazocartao;
    QString Pesqcadprodmantercontexto;
    QString Dadosestatisticosipinfent;
    QString Habilitacamposintegcondpag;
    QString Senhaparatroca;
    QString Integrawebretaguarda;
    QString Mostravaloripi;
    QString Solicitasenhaalcadaparametros;
    QString Acessacadusuariosomenteservidor;
    QString Controlafarmaciapopular;
    QString Alteraprecocustoinvent;
    QString Nomerelcomis;
    QString Configimpressoraporfilial;
    QString Usarvendedorcliente;
    QString Conveniofarmacia;
    QString Campolivrenf5;
    QString Campolivrenf6;
    QString Campolivrenf7;
    QString Campolivrenf8;
    QString Campolivrenf9;
    QString Usardescmaxprod;
    QString Codempresaprod; // "S": product codes begin with the branch code; "E": with its
                            // second character
    QString Tributacaoicmsempresa;
    QString Modeloleitordigital;
    QString Usafarmpopimp;
    QString Conveniofarmpopimp;
    QString Gerareceberemprestimo;
    QString Senhalibecf;
    QString Alteraprecoetiqueta;
    QString Gravarreceitas;
    double Codmedicoemp = 0.0;
    QString Obrigalimitecredito;
    int Comissaofornecedor = 0;
    QString Nomeremetentesmtp;
    QString Emailremetentesmtp;
    QString Servidorsmtp;
    int Portasmtp = 0;
    QString Requerautentsmtp;
    QString Usuarioautentsmtp;
    QString Senhaautentsmtp;
    QString Assinaturasmtp;
    QString Filiallocal;
    QString Imprimeetiquetavolume;
    QString Raveetiquetavenda;
    QString Raveetiquetadevtrans;
    int Acessofiliallocal = 0;
    QString Cor_pedidofaturado;
    QString Cor_pedidonaofaturado;
    QString Pesquisamostrafotoprod;
    int Portacomunicacao = 0;
    QString Habilitaecommerce;
    QString Devolucaomanterprecocustomedio;
    QString Obriga_dados_st_produto;
    int Precoecommerce = 0;
    int Localizaprodutoporempresa = 0;
    int UsaConversaoPrecoEtq = 0;
    int ICMSPFForaUFProdSTEnt = 0;
    bool ExibePrecoCustoUltimasEntradas = false;
    int ClienteUtilizaEnderecoUnico = 0;
    bool AuditoriaCancelamento = false;
    bool BloqueiaAlteracaoCNPJCPFCliente = false;
    int UsaIntegracaoComCatalogoDigital = 0;
    int BuscaCEPBrasilApi = 1;
    QString BloqLoginDataSupServ;
    int AtualizaMVGeralInventa = 0;

    friend bool operator==(const TParacad &, const TParacad &) = default;
};
Q_DECLARE_METATYPE(TParacad)

class TColParacad : public QList<TParacad>
{
};
