#pragma once
// The receivables parameters of table PARAREC, one row for the whole company.
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UForpgto.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TPararec
{
    Q_GADGET
    Q_PROPERTY(QString Opentdocrec MEMBER Opentdocrec)
    Q_PROPERTY(QString Usardtmov MEMBER Usardtmov)
    Q_PROPERTY(QString Tipojuros MEMBER Tipojuros)
    Q_PROPERTY(double Taxajuros MEMBER Taxajuros)
    Q_PROPERTY(QString Sugerejuros MEMBER Sugerejuros)
    Q_PROPERTY(double Carenciajuros MEMBER Carenciajuros)
    Q_PROPERTY(QDate Utdataproc MEMBER Utdataproc)
    Q_PROPERTY(QString Usarliqauto MEMBER Usarliqauto)
    Q_PROPERTY(QString Formapgtocartorio MEMBER Formapgtocartorio)
    Q_PROPERTY(QString Opliqdocrec MEMBER Opliqdocrec)
    Q_PROPERTY(QString Imprimerecibo MEMBER Imprimerecibo)
    Q_PROPERTY(QString Repetenossonumero MEMBER Repetenossonumero)
    Q_PROPERTY(int Formatorecibo MEMBER Formatorecibo)
    Q_PROPERTY(double Percmaxdescliq MEMBER Percmaxdescliq)
    Q_PROPERTY(QString Zerarjuros MEMBER Zerarjuros)
    Q_PROPERTY(QString Formapgtocobban MEMBER Formapgtocobban)
    Q_PROPERTY(QString Tipodiasjuros MEMBER Tipodiasjuros)
    Q_PROPERTY(QString Nossonum MEMBER Nossonum)
    Q_PROPERTY(int Impboletaentdoc MEMBER Impboletaentdoc)
    Q_PROPERTY(QString Forpgtoboleta MEMBER Forpgtoboleta)
    Q_PROPERTY(QString Preliquidacao MEMBER Preliquidacao)
    Q_PROPERTY(QString Contacxcredusa MEMBER Contacxcredusa)
    Q_PROPERTY(QString Contacxestcred MEMBER Contacxestcred)
    Q_PROPERTY(QString Liqmanterultdata MEMBER Liqmanterultdata)
    Q_PROPERTY(QString Crednaogeracaixa MEMBER Crednaogeracaixa)
    Q_PROPERTY(QString Contacxjurosliq MEMBER Contacxjurosliq)
    Q_PROPERTY(int Tamanhonossonumero MEMBER Tamanhonossonumero)
    Q_PROPERTY(QString Predatgerarcaixadinheiro MEMBER Predatgerarcaixadinheiro)
    Q_PROPERTY(QString Permitealterardocint MEMBER Permitealterardocint)
    Q_PROPERTY(QString Usafiliaisliqcheque MEMBER Usafiliaisliqcheque)
    Q_PROPERTY(QString Bancoemitirbol MEMBER Bancoemitirbol)
    Q_PROPERTY(int Viasreciboliqch MEMBER Viasreciboliqch)
    Q_PROPERTY(QString Contacxjurosrel MEMBER Contacxjurosrel)
    Q_PROPERTY(QString Autenticardocliqind MEMBER Autenticardocliqind)
    Q_PROPERTY(QString Procretchavecomposta MEMBER Procretchavecomposta)
    Q_PROPERTY(QString Tipolanretencao MEMBER Tipolanretencao)
    Q_PROPERTY(int Diascompreclocal MEMBER Diascompreclocal)
    Q_PROPERTY(QString Contacxretdefault MEMBER Contacxretdefault)
    Q_PROPERTY(QString Centrocustoretdefault MEMBER Centrocustoretdefault)
    Q_PROPERTY(QString Tpdocdefault MEMBER Tpdocdefault)
    Q_PROPERTY(QString Informaropcxaentrec MEMBER Informaropcxaentrec)
    Q_PROPERTY(QString Somatarifa MEMBER Somatarifa)
    Q_PROPERTY(QString Mensagemfixaboleta MEMBER Mensagemfixaboleta)
    Q_PROPERTY(QString Obsfaturadoctos MEMBER Obsfaturadoctos)
    Q_PROPERTY(QString Informarnumfaturamanual MEMBER Informarnumfaturamanual)
    Q_PROPERTY(QString Emiteboletaagrupdocs MEMBER Emiteboletaagrupdocs)
    Q_PROPERTY(int Excluinossonumero MEMBER Excluinossonumero)
    Q_PROPERTY(double Acrescimoboletaagrupdocs MEMBER Acrescimoboletaagrupdocs)
    Q_PROPERTY(QString Financclientetodasfiliais MEMBER Financclientetodasfiliais)
    Q_PROPERTY(QString Agrupfaturatodasfiliais MEMBER Agrupfaturatodasfiliais)
    Q_PROPERTY(QString Geratransferenciaemissaoboleta MEMBER Geratransferenciaemissaoboleta)
    Q_PROPERTY(QString Geracaixadeliquidacoes MEMBER Geracaixadeliquidacoes)
    Q_PROPERTY(QString Gerabancoconciliado MEMBER Gerabancoconciliado)
    Q_PROPERTY(QString Contacxadifliquidacao MEMBER Contacxadifliquidacao)
    Q_PROPERTY(int Decimaisvaloresrelatorios MEMBER Decimaisvaloresrelatorios)
    Q_PROPERTY(QString Contacxtroco MEMBER Contacxtroco)
    Q_PROPERTY(QString Gerardocliqparc MEMBER Gerardocliqparc)
    Q_PROPERTY(QString Permiteliqdatainfemissao MEMBER Permiteliqdatainfemissao)
    Q_PROPERTY(int Gravactacxadaliquidacao MEMBER Gravactacxadaliquidacao)
    Q_PROPERTY(QString Alteradoccomboleto MEMBER Alteradoccomboleto)
    Q_PROPERTY(QString Estornoagrupdocgerente MEMBER Estornoagrupdocgerente)
    Q_PROPERTY(double Jurosvmdolar MEMBER Jurosvmdolar)
    Q_PROPERTY(QString Solicitactacxaliquida MEMBER Solicitactacxaliquida)
    Q_PROPERTY(QString Ent_doc_varias_filiais MEMBER Ent_doc_varias_filiais)
    Q_PROPERTY(QString Liqintbxarchqpre MEMBER Liqintbxarchqpre)
    Q_PROPERTY(QString Dados_adicionais_recibo_liq MEMBER Dados_adicionais_recibo_liq)
    Q_PROPERTY(QString Geramultiintegracao MEMBER Geramultiintegracao)
    Q_PROPERTY(QString Usamsgdescontocondicional MEMBER Usamsgdescontocondicional)
    Q_PROPERTY(QString Permiteagrupagrupado MEMBER Permiteagrupagrupado)
    Q_PROPERTY(QString Permiteagrupexistente MEMBER Permiteagrupexistente)
    Q_PROPERTY(QString Emailalterarcontratocm MEMBER Emailalterarcontratocm)
    Q_PROPERTY(QString Permitecanccadocorcobrancinf MEMBER Permitecanccadocorcobrancinf)
    Q_PROPERTY(QString Contacxliqopcartao MEMBER Contacxliqopcartao)
    Q_PROPERTY(QString Cartantopcartao MEMBER Cartantopcartao)
    Q_PROPERTY(QString Urlwscartao MEMBER Urlwscartao)
    Q_PROPERTY(QString Urldestinoarqproc MEMBER Urldestinoarqproc)
    Q_PROPERTY(QString Solicsenhaajustautodif MEMBER Solicsenhaajustautodif)
    Q_PROPERTY(int TipoAgrupEfetivaCredito MEMBER TipoAgrupEfetivaCredito)
    Q_PROPERTY(QString PermiteReimpRecibo MEMBER PermiteReimpRecibo)
    Q_PROPERTY(int Tipovalorimp MEMBER Tipovalorimp)
    Q_PROPERTY(QString Imprimecpfcnpjduplicatarecibo MEMBER Imprimecpfcnpjduplicatarecibo)
    Q_PROPERTY(int ExibeContratoInexistente MEMBER ExibeContratoInexistente)
    Q_PROPERTY(int ValidarCxaAbertoNaLiq MEMBER ValidarCxaAbertoNaLiq)
    Q_PROPERTY(int LiberaClienteLiquidacao MEMBER LiberaClienteLiquidacao)
    Q_PROPERTY(int LiberaClienteLiquidacaoFiliais MEMBER LiberaClienteLiquidacaoFiliais)
    Q_PROPERTY(int TipoReciboLiquidacao MEMBER TipoReciboLiquidacao)
    Q_PROPERTY(QString ContaCxaRetencaoVenda MEMBER ContaCxaRetencaoVenda)
    Q_PROPERTY(QString ContaCxaRetencaoAntecipacao MEMBER ContaCxaRetencaoAntecipacao)
    Q_PROPERTY(int CobrancaBancariaTerceirizada MEMBER CobrancaBancariaTerceirizada)
    Q_PROPERTY(int Imprimefichadecaixanoboleto MEMBER Imprimefichadecaixanoboleto)
    Q_PROPERTY(int LiqTitulosOutrasFiliaisEcfNfce MEMBER LiqTitulosOutrasFiliaisEcfNfce)
    Q_PROPERTY(int LiqBancoLancAvulso MEMBER LiqBancoLancAvulso)
    Q_PROPERTY(int UsarDtCredLiq MEMBER UsarDtCredLiq)
    Q_PROPERTY(int AbreviaNumerosObservacao MEMBER AbreviaNumerosObservacao)
    Q_PROPERTY(QString UrlWsBoletoCrediSIS MEMBER UrlWsBoletoCrediSIS)
    Q_PROPERTY(QString LiqLoteGeraFinancOrigem MEMBER LiqLoteGeraFinancOrigem)
    Q_PROPERTY(int ValidarDocanteriorLiquidacao MEMBER ValidarDocanteriorLiquidacao)
public:
    QString Opentdocrec;
    QString Usardtmov;
    QString Tipojuros;
    double Taxajuros = 0.0;
    QString Sugerejuros;
    double Carenciajuros = 0.0;
    QDate Utdataproc;
    QString Usarliqauto;
    QString Formapgtocartorio;
    QString Opliqdocrec;
    QString Imprimerecibo;
    QString Repetenossonumero;
    int Formatorecibo = 0;
    double Percmaxdescliq = 0.0;
    QString Zerarjuros;
    QString Formapgtocobban;
    QString Tipodiasjuros;
    QString Nossonum;
    int Impboletaentdoc = 0;
    QString Forpgtoboleta;
    QString Preliquidacao;
    QString Contacxcredusa;
    QString Contacxestcred;
    QString Liqmanterultdata;
    QString Crednaogeracaixa;
    QString Contacxjurosliq;
    int Tamanhonossonumero = 0;
    QString Predatgerarcaixadinheiro;
    QString Permitealterardocint;
    QString Usafiliaisliqcheque;
    QString Bancoemitirbol;
    int Viasreciboliqch = 0;
    QString Contacxjurosrel;
    QString Autenticardocliqind;
    QString Procretchavecomposta;
    QString Tipolanretencao;
    int Diascompreclocal = 0;
    QString Contacxretdefault;
    QString Centrocustoretdefault;
    QString Tpdocdefault;
    QString Informaropcxaentrec;
    QString Somatarifa;
    QString Mensagemfixaboleta;
    QString Obsfaturadoctos;
    QString Informarnumfaturamanual;
    QString Emiteboletaagrupdocs;
    int Excluinossonumero = 0;
    double Acrescimoboletaagrupdocs = 0.0;
    QString Financclientetodasfiliais;
    QString Agrupfaturatodasfiliais;
    QString Geratransferenciaemissaoboleta;
    QString Geracaixadeliquidacoes;
    QString Gerabancoconciliado;
    QString Contacxadifliquidacao;
    int Decimaisvaloresrelatorios = 0;
    QString Contacxtroco;
    QString Gerardocliqparc;
    QString Permiteliqdatainfemissao;
    int Gravactacxadaliquidacao = 0;
    QString Alteradoccomboleto;
    QString Estornoagrupdocgerente;
    double Jurosvmdolar = 0.0;
    QString Solicitactacxaliquida;
    QString Ent_doc_varias_filiais;
    QString Liqintbxarchqpre;
    QString Dados_adicionais_recibo_liq;
    QString Geramultiintegracao;
    QString Usamsgdescontocondicional;
    QString Permiteagrupagrupado;
    QString Permiteagrupexistente;
    QString Emailalterarcontratocm;
    QString Permitecanccadocorcobrancinf;
    QString Contacxliqopcartao;
    QString Cartantopcartao;
    QString Urlwscartao;
    QString Urldestinoarqproc;
    QString Solicsenhaajustautodif;
    int TipoAgrupEfetivaCredito = 0;
    QString PermiteReimpRecibo;
    int Tipovalorimp = 0;
    QString Imprimecpfcnpjduplicatarecibo;
    int ExibeContratoInexistente = 0;
    int ValidarCxaAbertoNaLiq = 0;
    int LiberaClienteLiquidacao = 0;
    int LiberaClienteLiquidacaoFiliais = 0;
    int TipoReciboLiquidacao = 0;
    QString ContaCxaRetencaoVenda;
    QString ContaCxaRetencaoAntecipacao;
    int CobrancaBancariaTerceirizada = 0;
    int Imprimefichadecaixanoboleto = 0;
    int LiqTitulosOutrasFiliaisEcfNfce = 0;
    int LiqBancoLancAvulso = 1;
    int UsarDtCredLiq = 0;
    int AbreviaNumerosObservacao = 0;
    QString UrlWsBoletoCrediSIS;
    QString LiqLoteGeraFinancOrigem;
    int ValidarDocanteriorLiquidacao = 0;
    std::optional<TCdoperc> Opliqopercartao; // the operation type OPLIQOPERCARTAO names
    std::optional<TForpgto> Forpgtoopercartao; // the payment form FORPGTOOPERCARTAO names
    std::optional<TCdoperc> Opantopercartao; // the operation type OPANTOPERCARTAO names

    friend bool operator==(const TPararec &, const TPararec &) = default;
};
Q_DECLARE_METATYPE(TPararec)

class TColPararec : public QList<TPararec>
{
};
