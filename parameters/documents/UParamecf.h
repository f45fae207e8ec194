#pragma once
// The fiscal-printer point-of-sale parameters of one branch (table PARAMECF).
#include "parameters/documents/UEnumerations.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TParamecf
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Validarest MEMBER Validarest)
    Q_PROPERTY(QString Alterarcliente MEMBER Alterarcliente)
    Q_PROPERTY(QString Imporcfechado MEMBER Imporcfechado)
    Q_PROPERTY(QString Libcliebloqueado MEMBER Libcliebloqueado)
    Q_PROPERTY(QString Descontoitem MEMBER Descontoitem)
    Q_PROPERTY(QString Descontofinal MEMBER Descontofinal)
    Q_PROPERTY(QString Solicitavendedor MEMBER Solicitavendedor)
    Q_PROPERTY(QString Impdadoscliente MEMBER Impdadoscliente)
    Q_PROPERTY(QString Imprelgerz MEMBER Imprelgerz)
    Q_PROPERTY(QString Impmsgdocaux MEMBER Impmsgdocaux)
    Q_PROPERTY(QString Cdoperecf MEMBER Cdoperecf)
    Q_PROPERTY(QString Encerramentorapido MEMBER Encerramentorapido)
    Q_PROPERTY(QString Focoquant MEMBER Focoquant)
    Q_PROPERTY(QString Gerarcxapre MEMBER Gerarcxapre)
    Q_PROPERTY(QString Mensagemfixa MEMBER Mensagemfixa)
    Q_PROPERTY(QString Cdoperimp MEMBER Cdoperimp)
    Q_PROPERTY(QString Impdocauxvenda MEMBER Impdocauxvenda)
    Q_PROPERTY(QString Usaricmspedido MEMBER Usaricmspedido)
    Q_PROPERTY(QString Prioridadeestoqueecf MEMBER Prioridadeestoqueecf)
    Q_PROPERTY(QString Rateiafrete MEMBER Rateiafrete)
    Q_PROPERTY(QString Pathcupomemit MEMBER Pathcupomemit)
    Q_PROPERTY(int Tipogercupomemit MEMBER Tipogercupomemit)
    Q_PROPERTY(int Condimpcupomvinculado MEMBER Condimpcupomvinculado)
    Q_PROPERTY(QString Dadoscupomvinculado MEMBER Dadoscupomvinculado)
    Q_PROPERTY(int Viascupomvinculado MEMBER Viascupomvinculado)
    Q_PROPERTY(QString Atualizaest MEMBER Atualizaest)
    Q_PROPERTY(QString Histclibdserv MEMBER Histclibdserv)
    Q_PROPERTY(QString Mostrabotoesimportacao MEMBER Mostrabotoesimportacao)
    Q_PROPERTY(QString Agruparvendas MEMBER Agruparvendas)
    Q_PROPERTY(QString Tpdocrecpad MEMBER Tpdocrecpad)
    Q_PROPERTY(QString Usagerencdial MEMBER Usagerencdial)
    Q_PROPERTY(QString Usagerencdisc MEMBER Usagerencdisc)
    Q_PROPERTY(QString Alterarprazo MEMBER Alterarprazo)
    Q_PROPERTY(QString Codservicofrete MEMBER Codservicofrete)
    Q_PROPERTY(QString Dadosclienteconfigmanual MEMBER Dadosclienteconfigmanual)
    Q_PROPERTY(QString Grupocombustivel MEMBER Grupocombustivel)
    Q_PROPERTY(QString Usaposto MEMBER Usaposto)
    Q_PROPERTY(QString Cdoperliqecf MEMBER Cdoperliqecf)
    Q_PROPERTY(QString Vendasubsidio MEMBER Vendasubsidio)
    Q_PROPERTY(QString Usarnomeadmnaformapagto MEMBER Usarnomeadmnaformapagto)
    Q_PROPERTY(int Numeroviasrecibo MEMBER Numeroviasrecibo)
    Q_PROPERTY(QString Alterardescacre MEMBER Alterardescacre)
    Q_PROPERTY(QString Importapedido MEMBER Importapedido)
    Q_PROPERTY(QString Importaorcamento MEMBER Importaorcamento)
    Q_PROPERTY(int Portacdl MEMBER Portacdl)
    Q_PROPERTY(QString Ipcdl MEMBER Ipcdl)
    Q_PROPERTY(QString Opercdl MEMBER Opercdl)
    Q_PROPERTY(QString Senhacdl MEMBER Senhacdl)
    Q_PROPERTY(QString Acessocdl MEMBER Acessocdl)
    Q_PROPERTY(QString Usaconscdl MEMBER Usaconscdl)
    Q_PROPERTY(QString Reimportapedido MEMBER Reimportapedido)
    Q_PROPERTY(QString Imprimereferencia MEMBER Imprimereferencia)
    Q_PROPERTY(int Timeoutcdl MEMBER Timeoutcdl)
    Q_PROPERTY(QString Gravacliente MEMBER Gravacliente)
    Q_PROPERTY(QString Vendedoroperador MEMBER Vendedoroperador)
    Q_PROPERTY(QString Calculajurosmedio MEMBER Calculajurosmedio)
    Q_PROPERTY(QString Contacxaliq MEMBER Contacxaliq)
    Q_PROPERTY(QString Permitetrococheque MEMBER Permitetrococheque)
    Q_PROPERTY(QString Contacxatrococheque MEMBER Contacxatrococheque)
    Q_PROPERTY(QString Solicitavendedor2 MEMBER Solicitavendedor2)
    Q_PROPERTY(QString Sincronizarvenda MEMBER Sincronizarvenda)
    Q_PROPERTY(QString Importasomentepedidofaturado MEMBER Importasomentepedidofaturado)
    Q_PROPERTY(QString Contacxaprazo MEMBER Contacxaprazo)
    Q_PROPERTY(QString Usasistemaweb MEMBER Usasistemaweb)
    Q_PROPERTY(QString Telefonecontato MEMBER Telefonecontato)
    Q_PROPERTY(QString Exigeaberturadia MEMBER Exigeaberturadia)
    Q_PROPERTY(QString Solicitaconfirmacaopesagem MEMBER Solicitaconfirmacaopesagem)
    Q_PROPERTY(int Carencia MEMBER Carencia)
    Q_PROPERTY(double Percdescontomaximo MEMBER Percdescontomaximo)
    Q_PROPERTY(QString Clientechequedevolvido MEMBER Clientechequedevolvido)
    Q_PROPERTY(QString Gerartrococredito MEMBER Gerartrococredito)
    Q_PROPERTY(QString Mensagemfixa2 MEMBER Mensagemfixa2)
    Q_PROPERTY(QString Mensagemfixa3 MEMBER Mensagemfixa3)
    Q_PROPERTY(QString Orcvendaassistida MEMBER Orcvendaassistida)
    Q_PROPERTY(QString Utilizaprecoformapgto MEMBER Utilizaprecoformapgto)
    Q_PROPERTY(QString Prioridademensagemfixa MEMBER Prioridademensagemfixa)
    Q_PROPERTY(QString Vendersomentecodbarra MEMBER Vendersomentecodbarra)
    Q_PROPERTY(QString Impnummaqcupom MEMBER Impnummaqcupom)
    Q_PROPERTY(QString Contacxsan MEMBER Contacxsan)
    Q_PROPERTY(QString Contacxsup MEMBER Contacxsup)
    Q_PROPERTY(double Quantmaximp MEMBER Quantmaximp)
    Q_PROPERTY(QString Tpdocdinheiro MEMBER Tpdocdinheiro)
    Q_PROPERTY(QString Tpdoccartao MEMBER Tpdoccartao)
    Q_PROPERTY(QString Tpdocreceber MEMBER Tpdocreceber)
    Q_PROPERTY(QString Tpdocconvenio MEMBER Tpdocconvenio)
    Q_PROPERTY(QString Tpdoccheque MEMBER Tpdoccheque)
    Q_PROPERTY(QString Tpdocpredatado MEMBER Tpdocpredatado)
    Q_PROPERTY(QString Tpdocticket MEMBER Tpdocticket)
    Q_PROPERTY(QString Tpdoccartafrete MEMBER Tpdoccartafrete)
    Q_PROPERTY(QString Tpdocctf MEMBER Tpdocctf)
    Q_PROPERTY(double Numitenssalaespera MEMBER Numitenssalaespera)
    Q_PROPERTY(QString Saquetef MEMBER Saquetef)
    Q_PROPERTY(QString Exigeimportacaodav MEMBER Exigeimportacaodav)
    Q_PROPERTY(QString Usacartaonovartis MEMBER Usacartaonovartis)
    Q_PROPERTY(QString Convenionovartis MEMBER Convenionovartis)
    Q_PROPERTY(QString Relgerenporitens MEMBER Relgerenporitens)
    Q_PROPERTY(int Tiporelgerencial MEMBER Tiporelgerencial)
    Q_PROPERTY(QString Importapedvlrliquido MEMBER Importapedvlrliquido)
    Q_PROPERTY(QString Gerareceberfarmaciapop MEMBER Gerareceberfarmaciapop)
    Q_PROPERTY(QString Controladoacoesentidades MEMBER Controladoacoesentidades)
    Q_PROPERTY(QString Creditotrococheque MEMBER Creditotrococheque)
    Q_PROPERTY(QString Usacat52 MEMBER Usacat52)
    Q_PROPERTY(QString Impautdocauxvenda MEMBER Impautdocauxvenda)
    Q_PROPERTY(QString Impautrelgerencial MEMBER Impautrelgerencial)
    Q_PROPERTY(int Timerbuscaimpaut MEMBER Timerbuscaimpaut)
    Q_PROPERTY(QString Tipooperpedoriginal MEMBER Tipooperpedoriginal)
    Q_PROPERTY(QString Importacomanda MEMBER Importacomanda)
    Q_PROPERTY(QString Importaosportoseguro MEMBER Importaosportoseguro)
    Q_PROPERTY(QString Usuarioproxyws MEMBER Usuarioproxyws)
    Q_PROPERTY(QString Senhaproxyws MEMBER Senhaproxyws)
    Q_PROPERTY(QString Importaservicoparacupom MEMBER Importaservicoparacupom)
    Q_PROPERTY(QString Codoperimportanfentrada MEMBER Codoperimportanfentrada)
    Q_PROPERTY(QString Usaprevenda MEMBER Usaprevenda)
    Q_PROPERTY(QString Imprimegradecupom MEMBER Imprimegradecupom)
    Q_PROPERTY(QString Utilizadavos MEMBER Utilizadavos)
    Q_PROPERTY(QString Importapedido51 MEMBER Importapedido51)
    Q_PROPERTY(QString Imagematualizada MEMBER Imagematualizada)
    Q_PROPERTY(double Vlrmaxcx MEMBER Vlrmaxcx)
    Q_PROPERTY(QString Bloqvendavlrmax MEMBER Bloqvendavlrmax)
    Q_PROPERTY(QString Usacupommania MEMBER Usacupommania)
    Q_PROPERTY(QString Usuarioproxywsjava MEMBER Usuarioproxywsjava)
    Q_PROPERTY(QString Senhaproxywsjava MEMBER Senhaproxywsjava)
    Q_PROPERTY(QString Utilizasistemajava MEMBER Utilizasistemajava)
    Q_PROPERTY(QString Utilizadavjava MEMBER Utilizadavjava)
    Q_PROPERTY(QString Usanotalegal MEMBER Usanotalegal)
    Q_PROPERTY(QString Usaconcessaocreditos MEMBER Usaconcessaocreditos)
    Q_PROPERTY(QString Usaparaibalegal MEMBER Usaparaibalegal)
    Q_PROPERTY(QString Importapedidows MEMBER Importapedidows)
    Q_PROPERTY(QString Usuarioproxywspedido MEMBER Usuarioproxywspedido)
    Q_PROPERTY(QString Senhaproxywspedido MEMBER Senhaproxywspedido)
    Q_PROPERTY(int Intervalosincjava MEMBER Intervalosincjava)
    Q_PROPERTY(QDateTime Version_imposto_java MEMBER Version_imposto_java)
    Q_PROPERTY(QString Validaestgrade MEMBER Validaestgrade)
    Q_PROPERTY(QString Usaminaslegal MEMBER Usaminaslegal)
    Q_PROPERTY(int Pesqclientepor MEMBER Pesqclientepor)
    Q_PROPERTY(QString Acrescimoitem MEMBER Acrescimoitem)
    Q_PROPERTY(QString Controlarturno MEMBER Controlarturno)
    Q_PROPERTY(QString Usadevolucao MEMBER Usadevolucao)
    Q_PROPERTY(QString Importaestoquews MEMBER Importaestoquews)
    Q_PROPERTY(QString Calctributoaprox MEMBER Calctributoaprox)
    Q_PROPERTY(QString Fontetributoaprox MEMBER Fontetributoaprox)
    Q_PROPERTY(QString Usaconciliacaocartao MEMBER Usaconciliacaocartao)
    Q_PROPERTY(QString Validasaldoliquidacoes MEMBER Validasaldoliquidacoes)
    Q_PROPERTY(QString Usaplataformafiscal MEMBER Usaplataformafiscal)
    Q_PROPERTY(QString Utilizapafecf MEMBER Utilizapafecf)
    Q_PROPERTY(QString UsaCupomTroca MEMBER UsaCupomTroca)
    Q_PROPERTY(int DiasValidosCupomTroca MEMBER DiasValidosCupomTroca)
    Q_PROPERTY(int TempoValidoCupomTroca MEMBER TempoValidoCupomTroca)
    Q_PROPERTY(QString DescontoProdutoPromocao MEMBER DescontoProdutoPromocao)
    Q_PROPERTY(int Tipoambrz MEMBER Tipoambrz)
    Q_PROPERTY(QString Numcredenciamento MEMBER Numcredenciamento)
    Q_PROPERTY(QString ImprimeMsgDesconto MEMBER ImprimeMsgDesconto)
    Q_PROPERTY(int DescontoISSQN MEMBER DescontoISSQN)
    Q_PROPERTY(QString UsaNotaFiscalGoiana MEMBER UsaNotaFiscalGoiana)
    Q_PROPERTY(int UsaFechamentoCaixaporEcf MEMBER UsaFechamentoCaixaporEcf)
    Q_PROPERTY(int MemoriaFiscalEmArquivo MEMBER MemoriaFiscalEmArquivo)
    Q_PROPERTY(int IncluiItensImportacaoPedidos MEMBER IncluiItensImportacaoPedidos)
    Q_PROPERTY(bool RecuperaDadosCupons MEMBER RecuperaDadosCupons)
    Q_PROPERTY(QString FormaPagtoLiquidacao MEMBER FormaPagtoLiquidacao)
    Q_PROPERTY(bool UsaFundoCaixaOperador MEMBER UsaFundoCaixaOperador)
    Q_PROPERTY(int TipoCupomTroca MEMBER TipoCupomTroca)
    Q_PROPERTY(int InformaCreditoDisponivel MEMBER InformaCreditoDisponivel)
    Q_PROPERTY(bool UsaIdentificadorCheckout MEMBER UsaIdentificadorCheckout)
    Q_PROPERTY(int SolicitaEmailCliente MEMBER SolicitaEmailCliente)
    Q_PROPERTY(int LinhasEntreComprovantesTEF MEMBER LinhasEntreComprovantesTEF)
    Q_PROPERTY(int TipoImpressaoTroca MEMBER TipoImpressaoTroca)
    Q_PROPERTY(int ImpressaoEconomicaTEF MEMBER ImpressaoEconomicaTEF)
    Q_PROPERTY(int AcaoImpressaoTroca MEMBER AcaoImpressaoTroca)
    Q_PROPERTY(QString MsgAdicionalCupomTroca MEMBER MsgAdicionalCupomTroca)
    Q_PROPERTY(int ImprimeLogoCupomTroca MEMBER ImprimeLogoCupomTroca)
    Q_PROPERTY(int ImportaPedidoPreVenda MEMBER ImportaPedidoPreVenda)
    Q_PROPERTY(int ObrigaVendedor MEMBER ObrigaVendedor)
    Q_PROPERTY(int ObrigaVendedor2 MEMBER ObrigaVendedor2)
    Q_PROPERTY(int ObrigaCliente MEMBER ObrigaCliente)
    Q_PROPERTY(bool DesconsideraReceberLiquidado MEMBER DesconsideraReceberLiquidado)
    Q_PROPERTY(int PesquisaRapidaCliente MEMBER PesquisaRapidaCliente)
    Q_PROPERTY(int DiasPeriodoInicialLiq MEMBER DiasPeriodoInicialLiq)
    Q_PROPERTY(int DiasPeriodoFinalLiq MEMBER DiasPeriodoFinalLiq)
    Q_PROPERTY(UEnumerations::TTipoConciliadorCartaoECF TipoConciliador MEMBER TipoConciliador)
    Q_PROPERTY(int TrocaNSUCTFAuttar MEMBER TrocaNSUCTFAuttar)
    Q_PROPERTY(bool ObrigaValidarCaixaJava MEMBER ObrigaValidarCaixaJava)
    Q_PROPERTY(bool SincNFCeContingenciaJava MEMBER SincNFCeContingenciaJava)
    Q_PROPERTY(QString Mensagem MEMBER Mensagem)
    Q_PROPERTY(QString LinkMensagem MEMBER LinkMensagem)
public:
    QString Codempresa;
    QString Validarest;
    QString Alterarcliente;
    QString Imporcfechado;
    QString Libcliebloqueado;
    QString Descontoitem;
    QString Descontofinal;
    QString Solicitavendedor;
    QString Impdadoscliente;
    QString Imprelgerz;
    QString Impmsgdocaux;
    QString Cdoperecf;
    QString Encerramentorapido;
    QString Focoquant;
    QString Gerarcxapre;
    QString Mensagemfixa;
    QString Cdoperimp;
    QString Impdocauxvenda;
    QString Usaricmspedido;
    QString Prioridadeestoqueecf;
    QString Rateiafrete;
    QString Pathcupomemit;
    int Tipogercupomemit = 0;
    int Condimpcupomvinculado = 0;
    QString Dadoscupomvinculado;
    int Viascupomvinculado = 0;
    QString Atualizaest;
    QString Histclibdserv;
    QString Mostrabotoesimportacao;
    QString Agruparvendas;
    QString Tpdocrecpad;
    QString Usagerencdial;
    QString Usagerencdisc;
    QString Alterarprazo;
    QString Codservicofrete;
    QString Dadosclienteconfigmanual;
    QString Grupocombustivel;
    QString Usaposto;
    QString Cdoperliqecf;
    QString Vendasubsidio;
    QString Usarnomeadmnaformapagto;
    int Numeroviasrecibo = 0;
    QString Alterardescacre;
    QString Importapedido;
    QString Importaorcamento;
    int Portacdl = 0;
    QString Ipcdl;
    QString Opercdl;
    QString Senhacdl;
    QString Acessocdl;
    QString Usaconscdl;
    QString Reimportapedido;
    QString Imprimereferencia;
    int Timeoutcdl = 0;
    QString Gravacliente;
    QString Vendedoroperador;
    QString Calculajurosmedio;
    QString Contacxaliq;
    QString Permitetrococheque;
    QString Contacxatrococheque;
    QString Solicitavendedor2;
    QString Sincronizarvenda;
    QString Importasomentepedidofaturado;
    QString Contacxaprazo;
    QString Usasistemaweb;
    QString Telefonecontato;
    QString Exigeaberturadia;
    QString Solicitaconfirmacaopesagem;
    int Carencia = 0;
    double Percdescontomaximo = 0;
    QString Clientechequedevolvido;
    QString Gerartrococredito;
    QString Mensagemfixa2;
    QString Mensagemfixa3;
    QString Orcvendaassistida;
    QString Utilizaprecoformapgto;
    QString Prioridademensagemfixa;
    QString Vendersomentecodbarra;
    QString Impnummaqcupom;
    QString Contacxsan;
    QString Contacxsup;
    double Quantmaximp = 0;
    QString Tpdocdinheiro;
    QString Tpdoccartao;
    QString Tpdocreceber;
    QString Tpdocconvenio;
    QString Tpdoccheque;
    QString Tpdocpredatado;
    QString Tpdocticket;
    QString Tpdoccartafrete;
    QString Tpdocctf;
    double Numitenssalaespera = 0;
    QString Saquetef;
    QString Exigeimportacaodav;
    QString Usacartaonovartis;
    QString Convenionovartis;
    QString Relgerenporitens;
    int Tiporelgerencial = 0;
    QString Importapedvlrliquido;
    QString Gerareceberfarmaciapop;
    QString Controladoacoesentidades;
    QString Creditotrococheque;
    QString Usacat52;
    QString Impautdocauxvenda;
    QString Impautrelgerencial;
    int Timerbuscaimpaut = 0;
    QString Tipooperpedoriginal;
    QString Importacomanda;
    QString Importaosportoseguro;
    QString Usuarioproxyws;
    QString Senhaproxyws;
    QString Importaservicoparacupom;
    QString Codoperimportanfentrada;
    QString Usaprevenda;
    QString Imprimegradecupom;
    QString Utilizadavos;
    QString Importapedido51;
    QString Imagematualizada;
    double Vlrmaxcx = 0;
    QString Bloqvendavlrmax;
    QString Usacupommania;
    QString Usuarioproxywsjava;
    QString Senhaproxywsjava;
    QString Utilizasistemajava;
    QString Utilizadavjava;
    QString Usanotalegal;
    QString Usaconcessaocreditos;
    QString Usaparaibalegal;
    QString Importapedidows;
    QString Usuarioproxywspedido;
    QString Senhaproxywspedido;
    int Intervalosincjava = 0;
    QDateTime Version_imposto_java;
    QString Validaestgrade;
    QString Usaminaslegal;
    int Pesqclientepor = 0;
    QString Acrescimoitem;
    QString Controlarturno;
    QString Usadevolucao;
    QString Importaestoquews;
    QString Calctributoaprox;
    QString Fontetributoaprox;
    QString Usaconciliacaocartao;
    QString Validasaldoliquidacoes;
    QString Usaplataformafiscal;
    QString Utilizapafecf;
    QString UsaCupomTroca;
    int DiasValidosCupomTroca = 0;
    int TempoValidoCupomTroca = 0;
    QString DescontoProdutoPromocao;
    int Tipoambrz = 0;
    QString Numcredenciamento;
    QString ImprimeMsgDesconto;
    int DescontoISSQN = 0;
    QString UsaNotaFiscalGoiana;
    int UsaFechamentoCaixaporEcf = 0;
    int MemoriaFiscalEmArquivo = 0;
    int IncluiItensImportacaoPedidos = 0;
    bool RecuperaDadosCupons = true;
    QString FormaPagtoLiquidacao;
    bool UsaFundoCaixaOperador = false;
    int TipoCupomTroca = 0;
    int InformaCreditoDisponivel = 1;
    bool UsaIdentificadorCheckout = false;
    int SolicitaEmailCliente = 0;
    int LinhasEntreComprovantesTEF = 0;
    int TipoImpressaoTroca = 0;
    int ImpressaoEconomicaTEF = 0;
    int AcaoImpressaoTroca = 0;
    QString MsgAdicionalCupomTroca;
    int ImprimeLogoCupomTroca = 0;
    int ImportaPedidoPreVenda = 0;
    int ObrigaVendedor = 0;
    int ObrigaVendedor2 = 0;
    int ObrigaCliente = 0;
    bool DesconsideraReceberLiquidado = false;
    int PesquisaRapidaCliente = 0;
    int DiasPeriodoInicialLiq = 0;
    int DiasPeriodoFinalLiq = 0;
    UEnumerations::TTipoConciliadorCartaoECF TipoConciliador = UEnumerations::tcNenhum;
    int TrocaNSUCTFAuttar = 0;
    bool ObrigaValidarCaixaJava = false;
    bool SincNFCeContingenciaJava = false;
    QString Mensagem;
    QString LinkMensagem;

    friend bool operator==(const TParamecf &, const TParamecf &) = default;
};
Q_DECLARE_METATYPE(TParamecf)

class TColParamecf : public QList<TParamecf>
{
};

/// The branch's UTILIZAPAFECF, "N" when the branch has no row: the sales documents read it without
/// testing for one.
inline QString Utilizapafecf(const std::optional<TParamecf> &pParamecf)
{
    return pParamecf ? pParamecf->Utilizapafecf : QStringLiteral("N");
}
