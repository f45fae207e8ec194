#pragma once
// An operation type of table CDOPERC: its flags decide what a document of that type does
// (CFOPs, stock, receivables and payables, taxes and their bases, special notes).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCdoperc
{
    Q_GADGET
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Nop MEMBER Nop)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Percentual MEMBER Percentual)
    Q_PROPERTY(QString Comissao MEMBER Comissao)
    Q_PROPERTY(QString Mapavenda MEMBER Mapavenda)
    Q_PROPERTY(QString Gerarec MEMBER Gerarec)
    Q_PROPERTY(QString Icms MEMBER Icms)
    Q_PROPERTY(QString Ipi MEMBER Ipi)
    Q_PROPERTY(QString Baseicm MEMBER Baseicm)
    Q_PROPERTY(QString Atualest MEMBER Atualest)
    Q_PROPERTY(QString Geractb MEMBER Geractb)
    Q_PROPERTY(QString Geralivros MEMBER Geralivros)
    Q_PROPERTY(QString Tpoperacao MEMBER Tpoperacao)
    Q_PROPERTY(QString Gerapagar MEMBER Gerapagar)
    Q_PROPERTY(QString Baixaorc MEMBER Baixaorc)
    Q_PROPERTY(QString Devvenda MEMBER Devvenda)
    Q_PROPERTY(QString Devcmp MEMBER Devcmp)
    Q_PROPERTY(QString Intban MEMBER Intban)
    Q_PROPERTY(QString Intcxa MEMBER Intcxa)
    Q_PROPERTY(QString Intpredata MEMBER Intpredata)
    Q_PROPERTY(QString Emitecheque MEMBER Emitecheque)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Infcontacxa MEMBER Infcontacxa)
    Q_PROPERTY(QString Entconsig MEMBER Entconsig)
    Q_PROPERTY(QString Devconsig MEMBER Devconsig)
    Q_PROPERTY(QString Saidconsig MEMBER Saidconsig)
    Q_PROPERTY(QString Devconsignaovend MEMBER Devconsignaovend)
    Q_PROPERTY(QString Geralivroipi MEMBER Geralivroipi)
    Q_PROPERTY(QString Infobslivrofiscal MEMBER Infobslivrofiscal)
    Q_PROPERTY(QString Faturamentoconsignacao MEMBER Faturamentoconsignacao)
    Q_PROPERTY(QString Fatmercconsig MEMBER Fatmercconsig)
    Q_PROPERTY(QString Gravacusto MEMBER Gravacusto)
    Q_PROPERTY(QString Ipisemprebaseicm MEMBER Ipisemprebaseicm)
    Q_PROPERTY(double Percpiscofins MEMBER Percpiscofins)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Ipiincidefrete MEMBER Ipiincidefrete)
    Q_PROPERTY(QString Imprimenf MEMBER Imprimenf)
    Q_PROPERTY(QString Outrasdespesastributadas MEMBER Outrasdespesastributadas)
    Q_PROPERTY(QString Freteincideicms MEMBER Freteincideicms)
    Q_PROPERTY(QString Tipovinculo MEMBER Tipovinculo)
    Q_PROPERTY(QString Opcaovinculo MEMBER Opcaovinculo)
    Q_PROPERTY(QString Codvinculo MEMBER Codvinculo)
    Q_PROPERTY(QString Somenteimportacao MEMBER Somenteimportacao)
    Q_PROPERTY(QString Mapacompras MEMBER Mapacompras)
    Q_PROPERTY(QString Ipibasest MEMBER Ipibasest)
    Q_PROPERTY(QString Nop2 MEMBER Nop2)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Isencaoiss MEMBER Isencaoiss)
    Q_PROPERTY(QString Substribmanual MEMBER Substribmanual)
    Q_PROPERTY(QString Solicitainssretido MEMBER Solicitainssretido)
    Q_PROPERTY(QString Nfeajuste MEMBER Nfeajuste)
    Q_PROPERTY(QString Icmsbasereduzida MEMBER Icmsbasereduzida)
    Q_PROPERTY(QString Ipinfnaodestaca MEMBER Ipinfnaodestaca)
    Q_PROPERTY(QString Stnfnaodestaca MEMBER Stnfnaodestaca)
    Q_PROPERTY(int Transfentrefiliais MEMBER Transfentrefiliais)
    Q_PROPERTY(QString Abatefinanceirodevolucaonf MEMBER Abatefinanceirodevolucaonf)
    Q_PROPERTY(int Naogerapiscofins MEMBER Naogerapiscofins)
    Q_PROPERTY(QString Descontoreduzbaseipi MEMBER Descontoreduzbaseipi)
    Q_PROPERTY(QString Stdadosadicnaodestacar MEMBER Stdadosadicnaodestacar)
    Q_PROPERTY(QString Usaformadepagamento MEMBER Usaformadepagamento)
    Q_PROPERTY(QString Piscofinsincidefrete MEMBER Piscofinsincidefrete)
    Q_PROPERTY(QString Piscofinsincideencargos MEMBER Piscofinsincideencargos)
    Q_PROPERTY(QString Piscofinsincidedescontos MEMBER Piscofinsincidedescontos)
    Q_PROPERTY(QString Piscofinsincideipi MEMBER Piscofinsincideipi)
    Q_PROPERTY(QString Piscofinsincideseguro MEMBER Piscofinsincideseguro)
    Q_PROPERTY(QString Piscofinsincideoutrasdespesas MEMBER Piscofinsincideoutrasdespesas)
    Q_PROPERTY(QString Piscofinsincideimpimportacao MEMBER Piscofinsincideimpimportacao)
    Q_PROPERTY(QString Piscofinsincideicmsst MEMBER Piscofinsincideicmsst)
    Q_PROPERTY(QString Antecipaicmsarroz MEMBER Antecipaicmsarroz)
    Q_PROPERTY(QString Simplesfat MEMBER Simplesfat)
    Q_PROPERTY(QString Devolucaovariospedidos MEMBER Devolucaovariospedidos)
    Q_PROPERTY(QString Devolucaosimbolica MEMBER Devolucaosimbolica)
    Q_PROPERTY(QString Operacaoexportacao MEMBER Operacaoexportacao)
    Q_PROPERTY(QString Gerarcreditodebitodeipi MEMBER Gerarcreditodebitodeipi)
    Q_PROPERTY(QString Outrasdespesasincideicmsst MEMBER Outrasdespesasincideicmsst)
    Q_PROPERTY(QString Freteincideicmsst MEMBER Freteincideicmsst)
    Q_PROPERTY(QString Usarnfajusteicmsst MEMBER Usarnfajusteicmsst)
    Q_PROPERTY(int Nfajusteicmsst MEMBER Nfajusteicmsst)
    Q_PROPERTY(QString Seguroincideicms MEMBER Seguroincideicms)
    Q_PROPERTY(QString Seguroincideicmsst MEMBER Seguroincideicmsst)
    Q_PROPERTY(QString Contranotaprodutor MEMBER Contranotaprodutor)
    Q_PROPERTY(int Informardeducaobaseiss MEMBER Informardeducaobaseiss)
    Q_PROPERTY(int Notacomplementovalor MEMBER Notacomplementovalor)
    Q_PROPERTY(QString ContaAnal MEMBER ContaAnal)
    Q_PROPERTY(QString Contacontabilservico MEMBER Contacontabilservico)
    Q_PROPERTY(int TruncaValoresDevCompra MEMBER TruncaValoresDevCompra)
    Q_PROPERTY(int NotaComplementoImportacao MEMBER NotaComplementoImportacao)
    Q_PROPERTY(int NotaFaturamentoECommerce MEMBER NotaFaturamentoECommerce)
    Q_PROPERTY(int Geraicmsdesonerado MEMBER Geraicmsdesonerado)
    Q_PROPERTY(QString RegistroE311DIFAL MEMBER RegistroE311DIFAL)
    Q_PROPERTY(QString RegistroE311FCP MEMBER RegistroE311FCP)
    Q_PROPERTY(QString RegistroE316 MEMBER RegistroE316)
    Q_PROPERTY(int FaturamentoEntregaFutura MEMBER FaturamentoEntregaFutura)
    Q_PROPERTY(int NFApuracaoICMSST MEMBER NFApuracaoICMSST)
    Q_PROPERTY(int PisCofinsIncideICMS MEMBER PisCofinsIncideICMS)
    Q_PROPERTY(int TransitoJulgado MEMBER TransitoJulgado)
    Q_PROPERTY(int OrigemProcessoC111 MEMBER OrigemProcessoC111)
    Q_PROPERTY(QString IdentificacaoProcessoC111 MEMBER IdentificacaoProcessoC111)
    Q_PROPERTY(bool Notacomplementodifal MEMBER Notacomplementodifal)
    Q_PROPERTY(bool NotaComplementoFCP MEMBER NotaComplementoFCP)
    Q_PROPERTY(int NotaAnulacaoFrete MEMBER NotaAnulacaoFrete)
    Q_PROPERTY(int NotaCreditoICMS MEMBER NotaCreditoICMS)
    Q_PROPERTY(int AbateOutrasDespesasDevCompra MEMBER AbateOutrasDespesasDevCompra)
    Q_PROPERTY(int ApropriacaoCreditoICMS MEMBER ApropriacaoCreditoICMS)
    Q_PROPERTY(int ClienteEmpresaNFe MEMBER ClienteEmpresaNFe)
    Q_PROPERTY(int MotivoDesoneracao MEMBER MotivoDesoneracao)
    Q_PROPERTY(int SimplesRemessa MEMBER SimplesRemessa)
    Q_PROPERTY(int UtilizacaoCreditoICMS MEMBER UtilizacaoCreditoICMS)
    Q_PROPERTY(QString ContaCxa_Padrao MEMBER ContaCxa_Padrao)
    Q_PROPERTY(int EntradaDescontoAbateICMS MEMBER EntradaDescontoAbateICMS)
    Q_PROPERTY(int EntradaDescCalcICMSItem MEMBER EntradaDescCalcICMSItem)
    Q_PROPERTY(int EntradaNaoAproveitaICMSST MEMBER EntradaNaoAproveitaICMSST)
    Q_PROPERTY(int EntradaCalculaImpostoPorValor MEMBER EntradaCalculaImpostoPorValor)
    Q_PROPERTY(int EntradaDeduzirICMS MEMBER EntradaDeduzirICMS)
    Q_PROPERTY(int EntradaDescBaseICMSST MEMBER EntradaDescBaseICMSST)
    Q_PROPERTY(int EntradaEncargosIncidemICMS MEMBER EntradaEncargosIncidemICMS)
    Q_PROPERTY(int EntradaAbateICMSDesonerado MEMBER EntradaAbateICMSDesonerado)
    Q_PROPERTY(int EntradaDesconsideraSTTotalNF MEMBER EntradaDesconsideraSTTotalNF)
    Q_PROPERTY(int EntradaTipoFiscal MEMBER EntradaTipoFiscal)
    Q_PROPERTY(int GeraIcmsStNaoContribuinte MEMBER GeraIcmsStNaoContribuinte)
    Q_PROPERTY(int ParceiroTribDestinacaoMerc MEMBER ParceiroTribDestinacaoMerc)
public:
    QString Codoper;
    QString Nop;
    QString Descricao;
    double Percentual = 0.0;
    QString Comissao;
    QString Mapavenda;
    QString Gerarec;
    QString Icms;
    QString Ipi;
    QString Baseicm;
    QString Atualest;
    QString Geractb;
    QString Geralivros;
    QString Tpoperacao;
    QString Gerapagar;
    QString Baixaorc;
    QString Devvenda;
    QString Devcmp;
    QString Intban;
    QString Intcxa;
    QString Intpredata;
    QString Emitecheque;
    QString Codbanco;
    QString Codagen;
    QString Conta;
    QString Infcontacxa;
    QString Entconsig;
    QString Devconsig;
    QString Saidconsig;
    QString Devconsignaovend;
    QString Geralivroipi;
    QString Infobslivrofiscal;
    QString Faturamentoconsignacao;
    QString Fatmercconsig;
    QString Gravacusto;
    QString Ipisemprebaseicm;
    double Percpiscofins = 0.0;
    QString Observacao;
    QString Ipiincidefrete;
    QString Imprimenf;
    QString Outrasdespesastributadas;
    QString Freteincideicms;
    QString Tipovinculo;
    QString Opcaovinculo;
    QString Codvinculo;
    QString Somenteimportacao;
    QString Mapacompras;
    QString Ipibasest;
    QString Nop2;
    QString Ativo;
    QString Isencaoiss;
    QString Substribmanual;
    QString Solicitainssretido;
    QString Nfeajuste;
    QString Icmsbasereduzida;
    QString Ipinfnaodestaca;
    QString Stnfnaodestaca;
    int Transfentrefiliais = 0;
    QString Abatefinanceirodevolucaonf;
    int Naogerapiscofins = 0;
    QString Descontoreduzbaseipi;
    QString Stdadosadicnaodestacar;
    QString Usaformadepagamento;
    QString Piscofinsincidefrete;
    QString Piscofinsincideencargos;
    QString Piscofinsincidedescontos;
    QString Piscofinsincideipi;
    QString Piscofinsincideseguro;
    QString Piscofinsincideoutrasdespesas;
    QString Piscofinsincideimpimportacao;
    QString Piscofinsincideicmsst;
    QString Antecipaicmsarroz;
    QString Simplesfat;
    QString Devolucaovariospedidos;
    QString Devolucaosimbolica;
    QString Operacaoexportacao;
    QString Gerarcreditodebitodeipi;
    QString Outrasdespesasincideicmsst;
    QString Freteincideicmsst;
    QString Usarnfajusteicmsst;
    int Nfajusteicmsst = 0;
    QString Seguroincideicms;
    QString Seguroincideicmsst;
    QString Contranotaprodutor;
    int Informardeducaobaseiss = 0;
    int Notacomplementovalor = 0;
    QString ContaAnal;
    QString Contacontabilservico;
    int TruncaValoresDevCompra = 0;
    int NotaComplementoImportacao = 0;
    int NotaFaturamentoECommerce = 0;
    int Geraicmsdesonerado = 0;
    QString RegistroE311DIFAL;
    QString RegistroE311FCP;
    QString RegistroE316;
    int FaturamentoEntregaFutura = 0;
    int NFApuracaoICMSST = 0;
    int PisCofinsIncideICMS = 1;
    int TransitoJulgado = 0;
    int OrigemProcessoC111 = 2;
    QString IdentificacaoProcessoC111;
    bool Notacomplementodifal = false;
    bool NotaComplementoFCP = false;
    int NotaAnulacaoFrete = 0;
    int NotaCreditoICMS = 0;
    int AbateOutrasDespesasDevCompra = 0;
    int ApropriacaoCreditoICMS = 0;
    int ClienteEmpresaNFe = 0;
    int MotivoDesoneracao = 0;
    int SimplesRemessa = 0;
    int UtilizacaoCreditoICMS = 0;
    QString ContaCxa_Padrao;
    int EntradaDescontoAbateICMS = 0;
    int EntradaDescCalcICMSItem = 0;
    int EntradaNaoAproveitaICMSST = 0;
    int EntradaCalculaImpostoPorValor = 0;
    int EntradaDeduzirICMS = 0;
    int EntradaDescBaseICMSST = 0;
    int EntradaEncargosIncidemICMS = 0;
    int EntradaAbateICMSDesonerado = 0;
    int EntradaDesconsideraSTTotalNF = 0;
    int EntradaTipoFiscal = 0;
    int GeraIcmsStNaoContribuinte = 0;
    int ParceiroTribDestinacaoMerc = 0;

    friend bool operator==(const TCdoperc &, const TCdoperc &) = default;
};
Q_DECLARE_METATYPE(TCdoperc)

class TColCdoperc : public QList<TCdoperc>
{
};
