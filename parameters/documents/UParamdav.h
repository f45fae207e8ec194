#pragma once
// The sales-document parameters of one branch (table PARAMDAV), with the rows and lists of
// its side tables loaded with it.
#include "parameters/documents/UConfigBalanca.h"
#include "parameters/documents/UEnumerations.h"
#include "parameters/documents/UFormapagtodav.h"
#include "parameters/documents/UFormapgtoavistanodav.h"
#include "parameters/documents/UModelorelatoriodav.h"
#include "parameters/documents/UOrdempesquisaproduto.h"
#include "parameters/documents/UParambalancadav.h"
#include "parameters/documents/UPararentabilidade.h"
#include "parameters/documents/UPrazoscontraentrega.h"
#include "parameters/documents/UTipodoctocontasreceberdav.h"
#include "parameters/documents/UUsuarioalteraprecodav.h"

#include <optional>

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamdav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Efetuarreserva MEMBER Efetuarreserva)
    Q_PROPERTY(QString Tpodav MEMBER Tpodav)
    Q_PROPERTY(QString Tpoprevenda MEMBER Tpoprevenda)
    Q_PROPERTY(QString Usavendedor2 MEMBER Usavendedor2)
    Q_PROPERTY(QString Pedirsegnumdavprevenda MEMBER Pedirsegnumdavprevenda)
    Q_PROPERTY(QString Mascaraquant MEMBER Mascaraquant)
    Q_PROPERTY(QString Mascaravalor MEMBER Mascaravalor)
    Q_PROPERTY(QString Truncarvaloresitens MEMBER Truncarvaloresitens)
    Q_PROPERTY(QString Validamultiplo MEMBER Validamultiplo)
    Q_PROPERTY(int Exibecomissaovendedor MEMBER Exibecomissaovendedor)
    Q_PROPERTY(int Limitedecredito MEMBER Limitedecredito)
    Q_PROPERTY(QString Verificaatrasotodasfiliais MEMBER Verificaatrasotodasfiliais)
    Q_PROPERTY(int Validadedavprevenda MEMBER Validadedavprevenda)
    Q_PROPERTY(int Acaodoctoexpirado MEMBER Acaodoctoexpirado)
    Q_PROPERTY(int Diasparaliberarreserva MEMBER Diasparaliberarreserva)
    Q_PROPERTY(int Precopadraoavista MEMBER Precopadraoavista)
    Q_PROPERTY(QString Permitealterartpodocliente MEMBER Permitealterartpodocliente)
    Q_PROPERTY(int Alteraprecosdeprodutos MEMBER Alteraprecosdeprodutos)
    Q_PROPERTY(QString Bloqueardescontoporitem MEMBER Bloqueardescontoporitem)
    Q_PROPERTY(double Percmaxdescontonodocto MEMBER Percmaxdescontonodocto)
    Q_PROPERTY(QString Desconsiderarfretetotaldocto MEMBER Desconsiderarfretetotaldocto)
    Q_PROPERTY(int Vendaabaixoprecocusto MEMBER Vendaabaixoprecocusto)
    Q_PROPERTY(int Vendaabaixoprecopromocional MEMBER Vendaabaixoprecopromocional)
    Q_PROPERTY(int Vendaabaixoprecoavista MEMBER Vendaabaixoprecoavista)
    Q_PROPERTY(int Formaspagamentoativadas MEMBER Formaspagamentoativadas)
    Q_PROPERTY(int Tpodoctocontasreceber MEMBER Tpodoctocontasreceber)
    Q_PROPERTY(QString Imagemimpressanodav MEMBER Imagemimpressanodav)
    Q_PROPERTY(QString ImportaItensVariasFiliais MEMBER ImportaItensVariasFiliais)
    Q_PROPERTY(int Clienteemdebito MEMBER Clienteemdebito)
    Q_PROPERTY(int RelatorioPadrao MEMBER RelatorioPadrao)
    Q_PROPERTY(QString VendedorPorEmpresa MEMBER VendedorPorEmpresa)
    Q_PROPERTY(QDateTime DataUltimaLibReservaAutom MEMBER DataUltimaLibReservaAutom)
    Q_PROPERTY(QString LiberandoReservas MEMBER LiberandoReservas)
    Q_PROPERTY(QString Bloquearacrescimoporitem MEMBER Bloquearacrescimoporitem)
    Q_PROPERTY(QString ExibirAgregados MEMBER ExibirAgregados)
    Q_PROPERTY(QString SolicitaLiberacaoRemota MEMBER SolicitaLiberacaoRemota)
    Q_PROPERTY(QString PermitirVendaCliBloqueado MEMBER PermitirVendaCliBloqueado)
    Q_PROPERTY(int Vendaacimadescontopermitido MEMBER Vendaacimadescontopermitido)
    Q_PROPERTY(QString UtilizaConferenciaCega MEMBER UtilizaConferenciaCega)
    Q_PROPERTY(QString UtilizaControledeEntregasDAV MEMBER UtilizaControledeEntregasDAV)
    Q_PROPERTY(int UsaProfissional MEMBER UsaProfissional)
    Q_PROPERTY(int UsaTipoVenda MEMBER UsaTipoVenda)
    Q_PROPERTY(int UsaExpedicaoComplemento MEMBER UsaExpedicaoComplemento)
    Q_PROPERTY(int PermiteAjusteQuantLote MEMBER PermiteAjusteQuantLote)
    Q_PROPERTY(int ExibeTelaDeMedida MEMBER ExibeTelaDeMedida)
    Q_PROPERTY(QString Layout MEMBER Layout)
    Q_PROPERTY(int MostraProdutoBloqueado MEMBER MostraProdutoBloqueado)
    Q_PROPERTY(int ExibirMensagemNumDoc MEMBER ExibirMensagemNumDoc)
    Q_PROPERTY(int ConsultaOutrosPedidos MEMBER ConsultaOutrosPedidos)
    Q_PROPERTY(int ConsultaStatusPedidos MEMBER ConsultaStatusPedidos)
    Q_PROPERTY(int VendedorInicio MEMBER VendedorInicio)
    Q_PROPERTY(int ClienteComVendedorVinculado MEMBER ClienteComVendedorVinculado)
    Q_PROPERTY(int GadgetDeInformacoes MEMBER GadgetDeInformacoes)
    Q_PROPERTY(int UsuarioVendedor MEMBER UsuarioVendedor)
    Q_PROPERTY(QString ImgLogoClienteDav MEMBER ImgLogoClienteDav)
    Q_PROPERTY(int ValidarEstoque MEMBER ValidarEstoque)
    Q_PROPERTY(int ExibeObsCliente MEMBER ExibeObsCliente)
    Q_PROPERTY(int GeraTrocoCredito MEMBER GeraTrocoCredito)
    Q_PROPERTY(int IncluirItemAutomatico MEMBER IncluirItemAutomatico)
    Q_PROPERTY(int DinheiroGerarTrocoCredito MEMBER DinheiroGerarTrocoCredito)
    Q_PROPERTY(int ChequeGerarTrocoCredito MEMBER ChequeGerarTrocoCredito)
    Q_PROPERTY(int ConvenioGerarTrocoCredito MEMBER ConvenioGerarTrocoCredito)
    Q_PROPERTY(int CartaoGerarTrocoCredito MEMBER CartaoGerarTrocoCredito)
    Q_PROPERTY(QString ContaCaixaDinheiro MEMBER ContaCaixaDinheiro)
    Q_PROPERTY(QString ContaCaixaChequeAVista MEMBER ContaCaixaChequeAVista)
    Q_PROPERTY(QString ContaCaixaChequeAPrazo MEMBER ContaCaixaChequeAPrazo)
    Q_PROPERTY(QString ContaCaixaReceber MEMBER ContaCaixaReceber)
    Q_PROPERTY(QString ContaCaixaFinanceira MEMBER ContaCaixaFinanceira)
    Q_PROPERTY(QString ContaCaixaTroco MEMBER ContaCaixaTroco)
    Q_PROPERTY(int IntegraCaixaCheque MEMBER IntegraCaixaCheque)
    Q_PROPERTY(int UsuarioEscolheRelatorio MEMBER UsuarioEscolheRelatorio)
    Q_PROPERTY(int PedeSenhaReimpressao MEMBER PedeSenhaReimpressao)
    Q_PROPERTY(int SolicitarSenhaAlterarPedido MEMBER SolicitarSenhaAlterarPedido)
    Q_PROPERTY(int SolicitarSenhaIncluirPedido MEMBER SolicitarSenhaIncluirPedido)
    Q_PROPERTY(int NaoAlteraFormaPagOrcImportado MEMBER NaoAlteraFormaPagOrcImportado)
    Q_PROPERTY(int ImpPromissoria MEMBER ImpPromissoria)
    Q_PROPERTY(int ImpCarne MEMBER ImpCarne)
    Q_PROPERTY(int MostraUltimoPreco MEMBER MostraUltimoPreco)
    Q_PROPERTY(int BloqueiaItensSemCusto MEMBER BloqueiaItensSemCusto)
    Q_PROPERTY(int PedeSenhaSaidaDAV MEMBER PedeSenhaSaidaDAV)
    Q_PROPERTY(int TipoSenhaAoCancelar MEMBER TipoSenhaAoCancelar)
    Q_PROPERTY(int AvisaEstoqueMinimo MEMBER AvisaEstoqueMinimo)
    Q_PROPERTY(int PromissoriaVlrTotal MEMBER PromissoriaVlrTotal)
    Q_PROPERTY(int DiasSegurancaBloqCheque MEMBER DiasSegurancaBloqCheque)
    Q_PROPERTY(int CarenciaDebito MEMBER CarenciaDebito)
    Q_PROPERTY(double ValorMinimoParcela MEMBER ValorMinimoParcela)
    Q_PROPERTY(int VenderSomenteCodBarra MEMBER VenderSomenteCodBarra)
    Q_PROPERTY(
        UEnumerations::TPrecoDocumentoImportado ImportaOrcPrecoAtual MEMBER ImportaOrcPrecoAtual)
    Q_PROPERTY(int UsaPrioridadeEntrega MEMBER UsaPrioridadeEntrega)
    Q_PROPERTY(int DataEntregaPadrao MEMBER DataEntregaPadrao)
    Q_PROPERTY(int ValidaVdaAVistaFinalDAV MEMBER ValidaVdaAVistaFinalDAV)
    Q_PROPERTY(int EstoqueTodasFiliais MEMBER EstoqueTodasFiliais)
    Q_PROPERTY(int ValidaQtdePerdida MEMBER ValidaQtdePerdida)
    Q_PROPERTY(int ImportaEntregaOrc MEMBER ImportaEntregaOrc)
    Q_PROPERTY(int ObrigarVendedor2 MEMBER ObrigarVendedor2)
    Q_PROPERTY(int ObrigarCliente MEMBER ObrigarCliente)
    Q_PROPERTY(int ObrigarTipoVenda MEMBER ObrigarTipoVenda)
    Q_PROPERTY(int ObrigarProfissional MEMBER ObrigarProfissional)
    Q_PROPERTY(int ConfCegaNaoFaturados MEMBER ConfCegaNaoFaturados)
    Q_PROPERTY(int ValidaDescontoPorItem MEMBER ValidaDescontoPorItem)
    Q_PROPERTY(int InformarDestinoPedido MEMBER InformarDestinoPedido)
    Q_PROPERTY(QDateTime DataSincVersao MEMBER DataSincVersao)
    Q_PROPERTY(int AlterarPedidoOutroVendedorPDA MEMBER AlterarPedidoOutroVendedorPDA)
    Q_PROPERTY(int MostraProdutoDesativado MEMBER MostraProdutoDesativado)
    Q_PROPERTY(int UtilizaProposta MEMBER UtilizaProposta)
    Q_PROPERTY(int SempreMostrarPedidosNaEntrega MEMBER SempreMostrarPedidosNaEntrega)
    Q_PROPERTY(int UtilizaBotaoPesqBuscaCompleta MEMBER UtilizaBotaoPesqBuscaCompleta)
    Q_PROPERTY(int NaoUtilizaOrdenacaoPorLocal MEMBER NaoUtilizaOrdenacaoPorLocal)
    Q_PROPERTY(int UtilizaAmbientes MEMBER UtilizaAmbientes)
    Q_PROPERTY(int MostraTelaAmbienteAutomatica MEMBER MostraTelaAmbienteAutomatica)
    Q_PROPERTY(int AvisaProdutoRepetido MEMBER AvisaProdutoRepetido)
    Q_PROPERTY(UEnumerations::TIdentificaCliente IdentificacaoClientes MEMBER IdentificacaoClientes)
    Q_PROPERTY(int EnvioEmail MEMBER EnvioEmail)
    Q_PROPERTY(int VisualizaPDVOrcamentoPreVenda MEMBER VisualizaPDVOrcamentoPreVenda)
    Q_PROPERTY(int AlteraPedidoSemMudarVendedor MEMBER AlteraPedidoSemMudarVendedor)
    Q_PROPERTY(int TimeOutEmail MEMBER TimeOutEmail)
    Q_PROPERTY(QString LayoutOrcamento MEMBER LayoutOrcamento)
    Q_PROPERTY(int TipoDeDescontoPadrao MEMBER TipoDeDescontoPadrao)
    Q_PROPERTY(bool AlterarPedidoOutroVendedor MEMBER AlterarPedidoOutroVendedor)
    Q_PROPERTY(int MostraPrecoEspecialComoDesconto MEMBER MostraPrecoEspecialComoDesconto)
    Q_PROPERTY(bool Vendarapida MEMBER Vendarapida)
    Q_PROPERTY(bool Clientepadrao MEMBER Clientepadrao)
    Q_PROPERTY(int AcaoAoValidarEstoque MEMBER AcaoAoValidarEstoque)
    Q_PROPERTY(UEnumerations::TPrecoDocumentoImportado Precoitemnotafiscalimportada MEMBER
                   Precoitemnotafiscalimportada)
    Q_PROPERTY(UEnumerations::TPrecoDocumentoImportado Precoitemprevendaimportada MEMBER
                   Precoitemprevendaimportada)
    Q_PROPERTY(UEnumerations::TPrecoDocumentoImportado Precoitemcupomimportado MEMBER
                   Precoitemcupomimportado)
    Q_PROPERTY(UEnumerations::TValidarParametro ValidarExclusaoItem MEMBER ValidarExclusaoItem)
    Q_PROPERTY(int ValidaLimitesSomenteAoFaturar MEMBER ValidaLimitesSomenteAoFaturar)
    Q_PROPERTY(UEnumerations::TOrdemImpressaoPreVenda OrdemImpressao MEMBER OrdemImpressao)
    Q_PROPERTY(int UsaCalculoImpostosNaPrevenda MEMBER UsaCalculoImpostosNaPrevenda)
    Q_PROPERTY(QString TpoImpostosPrevenda_DentroUF MEMBER TpoImpostosPrevenda_DentroUF)
    Q_PROPERTY(QString TpoImpostosPrevenda_ForaUF MEMBER TpoImpostosPrevenda_ForaUF)
    Q_PROPERTY(int ConsiderarPrecoVistaTipoVenda MEMBER ConsiderarPrecoVistaTipoVenda)
    Q_PROPERTY(int BloqueiaTelaLimiteCredito MEMBER BloqueiaTelaLimiteCredito)
    Q_PROPERTY(int Destacaitensnareimpressao MEMBER Destacaitensnareimpressao)
    Q_PROPERTY(int TipoSenha MEMBER TipoSenha)
    Q_PROPERTY(int PesquisaIniciadoPor MEMBER PesquisaIniciadoPor)
    Q_PROPERTY(int PermiteReimportarOrcamento MEMBER PermiteReimportarOrcamento)
    Q_PROPERTY(int VenderSomenteLeitor MEMBER VenderSomenteLeitor)
    Q_PROPERTY(UEnumerations::TPrecoItemImportado ImportarValoresItens MEMBER ImportarValoresItens)
    Q_PROPERTY(int DescAcresIncidemNoFrete MEMBER DescAcresIncidemNoFrete)
    Q_PROPERTY(int MostrarTelaDeEntregasAoFaturar MEMBER MostrarTelaDeEntregasAoFaturar)
    Q_PROPERTY(int AcaoAoExcluirPreVenda MEMBER AcaoAoExcluirPreVenda)
    Q_PROPERTY(QString DestacaProdSemEstoque MEMBER DestacaProdSemEstoque)
    Q_PROPERTY(int AcaoEstornoPagDigital MEMBER AcaoEstornoPagDigital)
    Q_PROPERTY(int ImprimeComprovanteCartDigital MEMBER ImprimeComprovanteCartDigital)
    Q_PROPERTY(int NumeroViasCartDigital MEMBER NumeroViasCartDigital)
    Q_PROPERTY(int VisualizaPrecoPesqProd MEMBER VisualizaPrecoPesqProd)
    Q_PROPERTY(QDateTime DataUltimaLibDoctosExpirados MEMBER DataUltimaLibDoctosExpirados)
    Q_PROPERTY(int LiberandoDoctosExpirados MEMBER LiberandoDoctosExpirados)
    Q_PROPERTY(int TipoVerificacaoTransportadora MEMBER TipoVerificacaoTransportadora)
    Q_PROPERTY(int PermiteExcluirItensComLeitor MEMBER PermiteExcluirItensComLeitor)
    Q_PROPERTY(int ControlaAutorizacaoSaida MEMBER ControlaAutorizacaoSaida)
    Q_PROPERTY(QString Codoper_Lancamento MEMBER Codoper_Lancamento)
    Q_PROPERTY(QString Codoper_Autorizacao_Saida MEMBER Codoper_Autorizacao_Saida)
    Q_PROPERTY(int Permitir_Pedido_Saida MEMBER Permitir_Pedido_Saida)
    Q_PROPERTY(int Reimprime_Autorizacao_Saida MEMBER Reimprime_Autorizacao_Saida)
    Q_PROPERTY(int Controla_Alteracao_Saida MEMBER Controla_Alteracao_Saida)
    Q_PROPERTY(int Autoriza_Saida_Outras_Filiais MEMBER Autoriza_Saida_Outras_Filiais)
    Q_PROPERTY(int Utiliza_Impressora_Bandeja MEMBER Utiliza_Impressora_Bandeja)
    Q_PROPERTY(QString Bandeja_Saida_Pedido MEMBER Bandeja_Saida_Pedido)
    Q_PROPERTY(int Qtde_Itens_Saida_Pedido MEMBER Qtde_Itens_Saida_Pedido)
    Q_PROPERTY(int Form_Pre_Impresso_Saida MEMBER Form_Pre_Impresso_Saida)
    Q_PROPERTY(int ConfirmaAlteraTipoVenda MEMBER ConfirmaAlteraTipoVenda)
    Q_PROPERTY(int ConsideraFobRentabilidade MEMBER ConsideraFobRentabilidade)
    Q_PROPERTY(int ImprimeDuplicata MEMBER ImprimeDuplicata)
    Q_PROPERTY(QString ImpressaoDocAutorizado MEMBER ImpressaoDocAutorizado)
    Q_PROPERTY(int HabilitaPopUp MEMBER HabilitaPopUp)
    Q_PROPERTY(int ControlaVendedorVenda MEMBER ControlaVendedorVenda)
    Q_PROPERTY(int UsaCreditoCliente MEMBER UsaCreditoCliente)
    Q_PROPERTY(int ValidarEstoquePorGrupo MEMBER ValidarEstoquePorGrupo)
    Q_PROPERTY(int PermiteAlterarDataPedido MEMBER PermiteAlterarDataPedido)
    Q_PROPERTY(int PermiteAlterarTipoOper MEMBER PermiteAlterarTipoOper)
public:
    QString Codempresa;
    int Efetuarreserva = 0;
    QString Tpodav;
    QString Tpoprevenda;
    QString Usavendedor2;
    QString Pedirsegnumdavprevenda;
    QString Mascaraquant;
    QString Mascaravalor;
    QString Truncarvaloresitens;
    QString Validamultiplo;
    int Exibecomissaovendedor = 0;
    int Limitedecredito = 0;
    QString Verificaatrasotodasfiliais;
    int Validadedavprevenda = 0;
    int Acaodoctoexpirado = 0;
    int Diasparaliberarreserva = 0;
    int Precopadraoavista = 0;
    QString Permitealterartpodocliente;
    int Alteraprecosdeprodutos = 0;
    QString Bloqueardescontoporitem;
    double Percmaxdescontonodocto = 0;
    QString Desconsiderarfretetotaldocto;
    int Vendaabaixoprecocusto = 0;
    int Vendaabaixoprecopromocional = 0;
    int Vendaabaixoprecoavista = 0;
    int Formaspagamentoativadas = 0;
    int Tpodoctocontasreceber = 0;
    QString Imagemimpressanodav;
    QString ImportaItensVariasFiliais;
    int Clienteemdebito = 0;
    int RelatorioPadrao = 0;
    QString VendedorPorEmpresa;
    QDateTime DataUltimaLibReservaAutom = QDateTime::currentDateTime();
    QString LiberandoReservas;
    QString Bloquearacrescimoporitem;
    QString ExibirAgregados;
    QString SolicitaLiberacaoRemota;
    QString PermitirVendaCliBloqueado;
    int Vendaacimadescontopermitido = 0;
    QString UtilizaConferenciaCega;
    QString UtilizaControledeEntregasDAV;
    int UsaProfissional = 0;
    int UsaTipoVenda = 0;
    int UsaExpedicaoComplemento = 0;
    int PermiteAjusteQuantLote = 0;
    int ExibeTelaDeMedida = 0;
    QString Layout;
    int MostraProdutoBloqueado = 0;
    int ExibirMensagemNumDoc = 0;
    int ConsultaOutrosPedidos = 1;
    int ConsultaStatusPedidos = 0;
    int VendedorInicio = 0;
    int ClienteComVendedorVinculado = 0;
    int GadgetDeInformacoes = 0;
    int UsuarioVendedor = 0;
    QString ImgLogoClienteDav;
    int ValidarEstoque = 0;
    int ExibeObsCliente = 1;
    int GeraTrocoCredito = 0;
    int IncluirItemAutomatico = 0;
    int DinheiroGerarTrocoCredito = 0;
    int ChequeGerarTrocoCredito = 0;
    int ConvenioGerarTrocoCredito = 0;
    int CartaoGerarTrocoCredito = 0;
    QString ContaCaixaDinheiro;
    QString ContaCaixaChequeAVista;
    QString ContaCaixaChequeAPrazo;
    QString ContaCaixaReceber;
    QString ContaCaixaFinanceira;
    QString ContaCaixaTroco;
    int IntegraCaixaCheque = 0;
    int UsuarioEscolheRelatorio = 0;
    int PedeSenhaReimpressao = 0;
    int SolicitarSenhaAlterarPedido = 0;
    int SolicitarSenhaIncluirPedido = 0;
    int NaoAlteraFormaPagOrcImportado = 0;
    int ImpPromissoria = 0;
    int ImpCarne = 0;
    int MostraUltimoPreco = 0;
    int BloqueiaItensSemCusto = 0;
    int PedeSenhaSaidaDAV = 0;
    int TipoSenhaAoCancelar = 0;
    int AvisaEstoqueMinimo = 0;
    int PromissoriaVlrTotal = 0;
    int DiasSegurancaBloqCheque = 0;
    int CarenciaDebito = 0;
    double ValorMinimoParcela = 0;
    int VenderSomenteCodBarra = 0;
    UEnumerations::TPrecoDocumentoImportado ImportaOrcPrecoAtual = UEnumerations::pdiAtualiza;
    int UsaPrioridadeEntrega = 0;
    int DataEntregaPadrao = 0;
    int ValidaVdaAVistaFinalDAV = 0;
    int EstoqueTodasFiliais = 0;
    int ValidaQtdePerdida = 0;
    int ImportaEntregaOrc = 0;
    int ObrigarVendedor2 = 0;
    int ObrigarCliente = 0;
    int ObrigarTipoVenda = 0;
    int ObrigarProfissional = 0;
    int ConfCegaNaoFaturados = 0;
    int ValidaDescontoPorItem = 0;
    int InformarDestinoPedido = 0;
    QDateTime DataSincVersao = QDateTime::currentDateTime();
    int AlterarPedidoOutroVendedorPDA = 0;
    int MostraProdutoDesativado = 0;
    int UtilizaProposta = 1;
    int SempreMostrarPedidosNaEntrega = 0;
    int UtilizaBotaoPesqBuscaCompleta = 0;
    int NaoUtilizaOrdenacaoPorLocal = 0;
    int UtilizaAmbientes = 0;
    int MostraTelaAmbienteAutomatica = 0;
    int AvisaProdutoRepetido = 0;
    UEnumerations::TIdentificaCliente IdentificacaoClientes = UEnumerations::icRazaoSocial;
    int EnvioEmail = 0;
    int VisualizaPDVOrcamentoPreVenda = 0;
    int AlteraPedidoSemMudarVendedor = 0;
    int TimeOutEmail = 0;
    QString LayoutOrcamento;
    int TipoDeDescontoPadrao = 0;
    bool AlterarPedidoOutroVendedor = false;
    int MostraPrecoEspecialComoDesconto = 0;
    bool Vendarapida = false;
    bool Clientepadrao = false;
    int AcaoAoValidarEstoque = 0;
    UEnumerations::TPrecoDocumentoImportado Precoitemnotafiscalimportada =
        UEnumerations::pdiAtualiza;
    UEnumerations::TPrecoDocumentoImportado Precoitemprevendaimportada = UEnumerations::pdiAtualiza;
    UEnumerations::TPrecoDocumentoImportado Precoitemcupomimportado = UEnumerations::pdiAtualiza;
    UEnumerations::TValidarParametro ValidarExclusaoItem = UEnumerations::vpAposGravar;
    int ValidaLimitesSomenteAoFaturar = 0;
    UEnumerations::TOrdemImpressaoPreVenda OrdemImpressao = UEnumerations::toiInclusao;
    int UsaCalculoImpostosNaPrevenda = 0;
    QString TpoImpostosPrevenda_DentroUF;
    QString TpoImpostosPrevenda_ForaUF;
    int ConsiderarPrecoVistaTipoVenda = 0;
    int BloqueiaTelaLimiteCredito = 0;
    int Destacaitensnareimpressao = 0;
    int TipoSenha = 0;
    int PesquisaIniciadoPor = 0;
    int PermiteReimportarOrcamento = 0;
    int VenderSomenteLeitor = 0;
    UEnumerations::TPrecoItemImportado ImportarValoresItens = UEnumerations::piiAtualiza;
    int DescAcresIncidemNoFrete = 1;
    int MostrarTelaDeEntregasAoFaturar = 0;
    int AcaoAoExcluirPreVenda = 0;
    QString DestacaProdSemEstoque;
    int AcaoEstornoPagDigital = 0;
    int ImprimeComprovanteCartDigital = 0;
    int NumeroViasCartDigital = 0;
    int VisualizaPrecoPesqProd = 0;
    QDateTime DataUltimaLibDoctosExpirados;
    int LiberandoDoctosExpirados = 0;
    int TipoVerificacaoTransportadora = 0;
    int PermiteExcluirItensComLeitor = 0;
    int ControlaAutorizacaoSaida = 0;
    QString Codoper_Lancamento;
    QString Codoper_Autorizacao_Saida;
    int Permitir_Pedido_Saida = 0;
    int Reimprime_Autorizacao_Saida = 0;
    int Controla_Alteracao_Saida = 0;
    int Autoriza_Saida_Outras_Filiais = 0;
    int Utiliza_Impressora_Bandeja = 0;
    QString Bandeja_Saida_Pedido;
    int Qtde_Itens_Saida_Pedido = 0;
    int Form_Pre_Impresso_Saida = 0;
    int ConfirmaAlteraTipoVenda = 0;
    int ConsideraFobRentabilidade = 0;
    int ImprimeDuplicata = 0;
    QString ImpressaoDocAutorizado;
    int HabilitaPopUp = 1;
    int ControlaVendedorVenda = 0;
    int UsaCreditoCliente = 0;
    int ValidarEstoquePorGrupo = 0;
    int PermiteAlterarDataPedido = 0;
    int PermiteAlterarTipoOper = 0;

    // The side tables, loaded with the row; each absent when the branch has no row (or no entry)
    // there, the last two also when their table does not exist.
    std::optional<TFormapgtoavistanodav> Formapgtoavistanodav;
    std::optional<TTipodoctocontasreceberdav> TipoDoctoContasReceberDav;
    std::optional<TParambalancadav> BalancaDAV;
    std::optional<TPararentabilidade> Rentabilidade;
    std::optional<TColModelorelatoriodav> Modelorelatoriodav;
    std::optional<TColUsuarioalteraprecodav> UsuarioAlteraPrecoDav;
    std::optional<TColOrdempesquisaproduto> Ordempesquisaproduto;
    std::optional<TColPrazoscontraentrega> PrazosContraEntrega;
    std::optional<TConfigBalanca> BalancaCheckout;

    /// Another name of Tpodav.
    const QString &CodTipoOperacaoDAV() const { return Tpodav; }
    void setCodTipoOperacaoDAV(const QString &pCodigo) { Tpodav = pCodigo; }

    const std::optional<TFormapagtodav> &FormaPagtoDav() const { return vFormaPagtoDav; }
    /// Also says whether any form is enabled; none keeps that answer as it was.
    void setFormaPagtoDav(const std::optional<TFormapagtodav> &pFormas);
    bool UsaAlgumaFormaDePagamento() const { return vUsaAlgumaFormaDePagamento; }

    /// MD5 fingerprint of the parameters that tell whether an edit changed them. Raises
    /// "Houve um problema ao verificar se houve alteração nos parâmteros do DAV." + CR + reason.
    QString HashCode() const;
    /// True when the cash-on-delivery terms hold pCodprazo (exact comparison).
    bool VerificaSeEPrazoContraEntrega(const QString &pCodprazo) const;

    friend bool operator==(const TParamdav &, const TParamdav &) = default;

private:
    std::optional<TFormapagtodav> vFormaPagtoDav;
    bool vUsaAlgumaFormaDePagamento = false;
};
Q_DECLARE_METATYPE(TParamdav)

class TColParamdav : public QList<TParamdav>
{
};
