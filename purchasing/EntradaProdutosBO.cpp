#include "purchasing/EntradaProdutosBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UGradeDaoImpl.h"
#include "catalog/products/UMvgeralDao.h"
#include "catalog/products/UProdgradeDaoImpl.h"
#include "catalog/products/UProduto.h"
#include "catalog/products/USubgradeDaoImpl.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"
#include "finance/cash/UPericxaDao.h"
#include "finance/currency/UMoedaBO.h"
#include "finance/payables/UPcontasDao.h"
#include "finance/payments/UParcelasavulsasDAO.h"
#include "finance/receivables/UDocurecDao.h"
#include "finance/receivables/UMovirecDao.h"
#include "finance/stations/UTanquesDao.h"
#include "invoicing/model/UNfentriDao.h"
#include "invoicing/model/UNfentriicmsstDao.h"
#include "invoicing/model/UNfsaidcDao.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UEstadosDao.h"
#include "parameters/company/UFilialBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/db/FbConexao.h"
#include "purchasing/ConhecimentoFreteBO.h"
#include "purchasing/ConsignacaoBO.h"
#include "purchasing/EstoqueEntradaBO.h"
#include "purchasing/FornecedorBO.h"
#include "purchasing/LotesBO.h"
#include "purchasing/OrdemComprasBO.h"
#include "purchasing/PrecoCustoBO.h"
#include "purchasing/SeriesBO.h"
#include "purchasing/SubDivBO.h"
#include "sales/payments/FormaPagamentoBO.h"
#include "tax/config/UCfopDao.h"
#include "tax/entry/ImpostoEntradaBO.h"
#include "purchasing/model/UDocupagDao.h"
#include "purchasing/model/UKitpadraoDao.h"
#include "purchasing/model/UModelosnfDao.h"
#include "purchasing/model/UNfentrcDao.h"
#include "purchasing/model/UNfentrilotesDao.h"
#include "purchasing/model/UProjetocDao.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "stock/lots/UMvlotesDao.h"

#include <QDate>

using namespace Qt::StringLiterals;

TEntradaProdutosBO &TEntradaProdutosBO::getInstancia()
{
    static TEntradaProdutosBO instancia(TConexao::get().getConn());
    return instancia;
}

std::optional<TColNfentrc> TEntradaProdutosBO::RetornaListaNotas(const QString &pCodEmpresa,
                                                                 const QString &pCodFornec,
                                                                 const QString &pDtIni,
                                                                 const QString &pDtFim,
                                                                 bool pPorEmissao,
                                                                 const QString &pNumeroNota) const
{
    try {
        QStringList partes;
        QList<std::pair<QString, QVariant>> valores;
        if (!pCodEmpresa.trimmed().isEmpty()) {
            partes.append(u"CODEMPRESA = :CODEMPRESA"_s);
            valores.append({u"CODEMPRESA"_s, pCodEmpresa});
        }
        if (!pCodFornec.trimmed().isEmpty()) {
            partes.append(u"CODFORNEC = :CODFORNEC"_s);
            valores.append({u"CODFORNEC"_s, pCodFornec});
        }
        const QDate ini = QDate::fromString(pDtIni, u"dd/MM/yyyy"_s);
        const QDate fim = QDate::fromString(pDtFim, u"dd/MM/yyyy"_s);
        if (ini.isValid() && fim.isValid()) {
            partes.append((pPorEmissao ? u"DT_EMISSAO"_s : u"DT_ENTRADA"_s)
                          + u" BETWEEN :DATAINI AND :DATAFIM"_s);
            valores.append({u"DATAINI"_s, ini});
            valores.append({u"DATAFIM"_s, fim});
        }
        const QString numero = pNumeroNota.trimmed();
        if (!numero.isEmpty()) {
            partes.append(u"(NUMERONF CONTAINING :NUMERO OR NUMERONFORIGINAL CONTAINING :NUMERO)"_s);
            valores.append({u"NUMERO"_s, numero});
        }
        TCondicao condicao(partes.join(u" AND "_s));
        for (const auto &[nome, valor] : valores)
            condicao.Valor(nome, valor);
        return TNfentrcDao(vConexao).FRetornaColecao(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

std::optional<TNfentrc> TEntradaProdutosBO::RetornaNfEntrc(const QString &pChaveAcesso) const
{
    try {
        TCondicao condicao(u" WHERE NFENTRC.CHAVENFE = :CHAVENFE"_s);
        condicao.Valor(u"CHAVENFE"_s, pChaveAcesso);
        return TNfentrcDao(vConexao).FRetorna(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar NF por chave de acesso.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TNfentrc> TEntradaProdutosBO::RetornaNfEntrc(const QString &pCodEmpresa,
                                                           const QString &pNumeroNf,
                                                           const QString &pCodFornec) const
{
    try {
        return TNfentrcDao(vConexao).FRetorna(pCodEmpresa, pCodFornec, pNumeroNf);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar NF de entrada.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ValidaProduto(const TProduto *pProduto, const TCallBack &pCallBack,
                                       bool pValidaBloqueado) const
{
    const auto recusa = [&pCallBack](const QString &pMensagem) {
        if (pCallBack)
            pCallBack(pMensagem);
        return false;
    };
    if (pProduto == nullptr)
        return recusa(u"Produto não cadastrado."_s);
    if (pProduto->Ativo != u"S")
        return recusa(u"Produto "_s + pProduto->Codprod + u" desativado."_s);
    if (pValidaBloqueado && pProduto->Prodbloqueado == u"S")
        return recusa(u"Produto "_s + pProduto->Codprod + u" bloqueado para movimentação."_s);
    if (TProdutoBO(vConexao).ProdutoKit(pProduto->Codprod))
        return recusa(u"Produto "_s + pProduto->Codprod
                      + u" é um kit, não é possível fazer a movimentação do mesmo. Informe os itens que compõem o Kit."_s);
    return true;
}

namespace {

/// The statements of one save, prepared once for all its items: those of a caller's save when in
/// force (the header's save around its items), else kept for this one.
class TPreparadasDaGravacao
{
public:
    explicit TPreparadasDaGravacao(TFbConexao &pConexao)
    {
        if (ColunasDao::preparadasEmVigor(pConexao))
            return;
        m_proprias.emplace(pConexao);
        m_usa.emplace(*m_proprias);
    }

private:
    std::optional<ColunasDao::TPreparadas> m_proprias;
    std::optional<ColunasDao::TUsaPreparadas> m_usa;
};

QString simNaoEntradaProdutos(bool pValor)
{
    return pValor ? u"S"_s : u"N"_s;
}

QString filialEntradaProdutos(const TNotaEntrada &pNota)
{
    return pNota.Filial ? pNota.Filial->Codempresa : QString();
}

/// The loose instalments of a header: supplier (agent type 1), branch and key number.
TCondicao condicaoParcelasAvulsasEntradaProdutos(const QString &pCodEmpresa,
                                                 const QString &pCodFornec,
                                                 const QString &pDocumento)
{
    TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND TIPOAGENTE = 1 AND CODAGENTE = :CODAGENTE "
                       "AND DOCTOORIGEM = :DOCTOORIGEM"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"CODAGENTE"_s, pCodFornec)
        .Valor(u"DOCTOORIGEM"_s, pDocumento);
    return condicao;
}

/// The header columns the load and the save both copy unchanged.
void copiaCabecalhoEntradaProdutos(const TNfentrc &pDe, TNotaEntrada &pPara)
{
    pPara.Documento = pDe.Numeronf;
    pPara.NumeroNfse = pDe.NumeroNfse;
    pPara.NumNFOriginal = pDe.Numeronforiginal;
    pPara.Serie = pDe.Serie;
    pPara.Modelo = pDe.Modelo;
    pPara.Especie = pDe.Especienf;
    pPara.ChaveAcesso = pDe.Chavenfe;
    pPara.Data_Emissao = pDe.Dt_emissao;
    pPara.Data_Entrada = pDe.Dt_entrada;
    pPara.Hora_Emissao = pDe.Horaentr;
    pPara.TotalNf = pDe.Totalnf;
    pPara.EncargoIPI = pDe.Ipiencargos;
    pPara.TotalIPI = pDe.Totalipi;
    pPara.TotalISS = pDe.Totaliss;
    pPara.TotalBaseICMS = pDe.Baseicm;
    pPara.TotalICMS = pDe.Totalicm;
    pPara.TotalICMSST = pDe.Icmsubstit;
    pPara.Frete = pDe.Fretenf;
    pPara.AliqICMSFrete = pDe.Aliqicmfretenf;
    pPara.TotalBaseICMSFrete = pDe.Baseicmfretenf;
    pPara.TotalPis = pDe.Vlrpis;
    pPara.TotalCofins = pDe.Vlrcofins;
    pPara.DescontoVlr = pDe.Descvlrnf;
    pPara.DescontoPer = pDe.Descperc;
    pPara.DescForaNF = pDe.Descboleta;
    pPara.Encargos = pDe.Encargos;
    pPara.EncargosForaNF = pDe.Encforanf;
    pPara.EncargosNaoTrib = pDe.Encnaotribut;
    pPara.AliqICMSEncargos = pDe.Aliqicmsencargos;
    pPara.DescIncideICMS = pDe.Descontoabateicms == u"S"_s;
    pPara.NaoPermiteAprovCredST = pDe.Naoaproveitaicmsst == u"S"_s;
    pPara.AbateCredICMSST = pDe.Deduziricms == u"S"_s;
    pPara.DescIncideICMSST = pDe.Descbaseicmsst == u"S"_s;
    pPara.DescIncideICMSSTFora = pDe.Descbaseicmsstforanf == u"S"_s;
    pPara.DescIncideICMSItens = pDe.Desccalcicmsitem == u"S"_s;
    pPara.FreteIncideICMS = pDe.FreteIncideICMS;
    pPara.EncargosIncidemICMS = pDe.EncargosIncidemICMS;
    pPara.ContaCaixa = pDe.Contacxa;
    pPara.CentroCusto = pDe.Centrocusto;
    pPara.NumeroOC = pDe.Numerooc;
    pPara.ObsFiscal = pDe.Obslivrofiscal;
    pPara.NumOrd = pDe.Numord;
    pPara.Pagamento.CodPrazo = pDe.Codprazo;
    pPara.DocOrigem = pDe.Numnfsaida;
    pPara.TotalICMSIsento = pDe.Isentoicm;
    pPara.TotalICMSOutras = pDe.Outrasicm;
    pPara.TotalIPIIsento = pDe.Isentoipi;
    pPara.TotalIPIOutras = pDe.Outrasipi;
    pPara.Finalizada = pDe.Finalizado == u"S"_s;
    pPara.ImpostosCalculado = pDe.ImpostosCalculado != 0;
    pPara.NotaImportada = pDe.Nfeimp != 0;
    pPara.NfSaidaTransferencia = pDe.Nfsaidatransf;
    pPara.TotalICMSDesonerado = pDe.ICMSDesonerado;
    pPara.TotalICMSSTFora = pDe.TotalICMSSTFora;
    pPara.NotaDeEnergia = pDe.NotaEnergia;
    pPara.AbateICMSDesonerado = pDe.AbateICMSDesonerado;
    pPara.Pre_Entrada = pDe.Pre_Entrada;
    pPara.Origem_Nota_Pre_Entrada = pDe.Origem_Nota_Pre_Entrada;
}

void gravaCabecalhoEntradaProdutos(const TNotaEntrada &pDe, TNfentrc &pPara)
{
    pPara.Numeronf = pDe.Documento;
    pPara.NumeroNfse = pDe.NumeroNfse;
    pPara.Numeronforiginal = pDe.NumNFOriginal;
    pPara.Codfornec = pDe.Fornecedor.Codfornec;
    pPara.Codempresa = filialEntradaProdutos(pDe);
    pPara.Codoper = pDe.TipoOperacao.Codoper;
    pPara.Serie = pDe.Serie;
    pPara.Modelo = pDe.Modelo;
    pPara.Especienf = pDe.Especie;
    pPara.Chavenfe = pDe.ChaveAcesso;
    pPara.Dt_emissao = pDe.Data_Emissao;
    pPara.Dt_entrada = pDe.Data_Entrada;
    pPara.Horaentr = pDe.Hora_Emissao;
    pPara.Totalnf = pDe.TotalNf;
    pPara.Ipiencargos = pDe.EncargoIPI;
    pPara.Totalipi = pDe.TotalIPI;
    pPara.Baseipi = pDe.TotalBaseIPICalculado();
    pPara.Totaliss = pDe.TotalISS;
    pPara.Baseicm = pDe.TotalBaseICMS;
    pPara.Totalicm = pDe.TotalICMS;
    pPara.Icmsubstit = pDe.TotalICMSST;
    pPara.Basestvalor = pDe.TotalBaseICMSStCalc();
    pPara.Fretenf = pDe.Frete;
    pPara.Aliqicmfretenf = pDe.AliqICMSFrete;
    pPara.Baseicmfretenf = pDe.TotalBaseICMSFrete;
    pPara.Vlrpis = pDe.TotalPis;
    pPara.VlrBasePis = pDe.TotalBasePISCalculado();
    pPara.Vlrcofins = pDe.TotalCofins;
    pPara.VlrBaseCofins = pDe.TotalBaseCofinsCalculado();
    pPara.Descvlrnf = pDe.DescontoVlr;
    pPara.Descperc = pDe.DescontoPer;
    pPara.Descboleta = pDe.DescForaNF;
    pPara.Encargos = pDe.Encargos;
    pPara.Encforanf = pDe.EncargosForaNF;
    pPara.Encnaotribut = pDe.EncargosNaoTrib;
    pPara.Aliqicmsencargos = pDe.AliqICMSEncargos;
    pPara.Descontoabateicms = simNaoEntradaProdutos(pDe.DescIncideICMS);
    pPara.Naoaproveitaicmsst = simNaoEntradaProdutos(pDe.NaoPermiteAprovCredST);
    pPara.Deduziricms = simNaoEntradaProdutos(pDe.AbateCredICMSST);
    pPara.Descbaseicmsst = simNaoEntradaProdutos(pDe.DescIncideICMSST);
    pPara.Descbaseicmsstforanf = simNaoEntradaProdutos(pDe.DescIncideICMSSTFora);
    pPara.Desccalcicmsitem = simNaoEntradaProdutos(pDe.DescIncideICMSItens);
    pPara.FreteIncideICMS = pDe.FreteIncideICMS;
    pPara.EncargosIncidemICMS = pDe.EncargosIncidemICMS;
    pPara.Contacxa = pDe.ContaCaixa;
    pPara.Centrocusto = pDe.CentroCusto;
    pPara.Numerooc = pDe.NumeroOC;
    pPara.Obslivrofiscal = pDe.ObsFiscal;
    pPara.Numord = pDe.NumOrd;
    pPara.Codprazo = pDe.Pagamento.CodPrazo;
    pPara.Numnfsaida = pDe.DocOrigem;
    pPara.Codproj = pDe.Projeto.Codproj;
    pPara.Isentoicm = pDe.TotalICMSIsento;
    pPara.Outrasicm = pDe.TotalICMSOutras;
    pPara.Isentoipi = pDe.TotalIPIIsento;
    pPara.Outrasipi = pDe.TotalIPIOutras;
    pPara.Finalizado = simNaoEntradaProdutos(pDe.Finalizada);
    pPara.ImpostosCalculado = pDe.ImpostosCalculado ? 1 : 0;
    pPara.Nfeimp = pDe.NotaImportada ? 1 : 0;
    pPara.Versaoimp = pDe.VersaoXMlImp;
    pPara.FlagExcluiICMSPisCofins = pDe.ExcluiuICMSBase() ? 1 : 0;
    pPara.Geralivro = pDe.TipoOperacao.Geralivros;
    pPara.Geralivroipi = pDe.TipoOperacao.Geralivroipi;
    pPara.ICMSDesonerado = pDe.TotalICMSDesonerado;
    pPara.TotalICMSSTFora = pDe.TotalICMSSTFora;
    pPara.NotaEnergia = pDe.NotaDeEnergia;
    pPara.AbateICMSDesonerado = pDe.AbateICMSDesonerado;
    pPara.Pre_Entrada = pDe.Pre_Entrada;
    pPara.Origem_Nota_Pre_Entrada = pDe.Origem_Nota_Pre_Entrada;
}

/// The header's columns of the first freight document; an empty one writes "C" and zeros.
void gravaConhecimentoEntradaProdutos(const TConhecimentoFrete &pDe, TNfentrc &pPara)
{
    pPara.Numeroconhec = pDe.Numero;
    pPara.Seriefreteconhec = pDe.Serie;
    pPara.Especieconhec = pDe.Especie;
    pPara.Ciffob = pDe.TipoFrete == tfFOB ? u"F"_s : u"C"_s;
    pPara.Codtranspt = pDe.Transportadora.Codtranspt;
    pPara.Freteconhec = pDe.Valor;
    pPara.Dt_conhecfrete = pDe.Data_Emissao;
    pPara.Vencfrete = pDe.Data_Vencimento;
    pPara.Placaveiculo = pDe.PlacaVeiculo;
    pPara.Totalnfconhec = pDe.TotalNotas;
    pPara.Icmconhec = pDe.ICMS.Valor;
    pPara.CSTConhecimento = pDe.ICMS.CST;
    pPara.Aliqicmconhec = pDe.ICMS.Aliquota;
    pPara.Baseicmconhec = pDe.ICMS.Base;
    pPara.Nopfreteconhec = pDe.CFOP;
    pPara.Sitfreteconhec = QString::number(static_cast<int>(pDe.Situacao));
    pPara.Cstpisfrete = pDe.PIS.CST;
    pPara.Aliqpisfrete = pDe.PIS.Aliquota;
    pPara.Basepisfrete = pDe.PIS.Base;
    pPara.Vlrpisfrete = pDe.PIS.Valor;
    pPara.Cstcofinsfrete = pDe.COFINS.CST;
    pPara.Aliqcofinsfrete = pDe.COFINS.Aliquota;
    pPara.Basecofinsfrete = pDe.COFINS.Base;
    pPara.Vlrcofinsfrete = pDe.COFINS.Valor;
    double *valores[] = {&pPara.Vlrparcfrete01, &pPara.Vlrparcfrete02, &pPara.Vlrparcfrete03,
                         &pPara.Vlrparcfrete04};
    QDateTime *vencimentos[] = {&pPara.Vencfrete01, &pPara.Vencfrete02, &pPara.Vencfrete03,
                                &pPara.Vencfrete04};
    const auto &parcelas = pDe.Pagamento.ColecaoParcelas;
    for (int k = 0; k < 4 && k < parcelas.size(); ++k) {
        if (parcelas.at(k).Valor > 0) {
            *valores[k] = parcelas.at(k).Valor;
            *vencimentos[k] = parcelas.at(k).DataVencimento;
        }
    }
}

void carregaItemEntradaProdutos(const TNfentri &pDe, TItemEntrada &pPara)
{
    TICMS &icms = pPara.Impostos.ICMS;
    TIPI &ipi = pPara.Impostos.IPI;
    TPIS &pis = pPara.Impostos.PIS;
    TCOFINS &cofins = pPara.Impostos.COFINS;
    if (pDe.Produto)
        pPara.Produto = pDe.Produto;
    else
        pPara.Produto->Codprod = pDe.Codprod;
    pPara.Grade.Codgrade = pDe.Codgrade;
    pPara.Unidade = pDe.Unidadeent;
    pPara.Quantidade = pDe.Quantidade;
    pPara.QtdConversao = pDe.Qtdunidsaida;
    pPara.PrecoUnit = pDe.Preconf;
    pPara.PrecoConversao = pDe.Precounidsaida;
    pPara.DescValor = pDe.Descvlr;
    pPara.DescConversao = pDe.Descvlrunidsaida;
    pPara.TipoFiscal = pDe.Tipofisc;
    pPara.Impostos.CFOP = pDe.Cfop;
    icms.CST = pDe.Codtribut;
    icms.CSOSN = pDe.CodCSOSN;
    icms.BasePerc = pDe.Baseicm;
    icms.Aliquota = pDe.Aliqicm;
    icms.Valor = pDe.VlrICMS;
    icms.Base = pDe.VlrBaseICMS;
    icms.NaoGeraCreditoICMS = pDe.Naogeracreditoicms == u"S"_s;
    icms.ValorICMSDesonerado = pDe.VlrICMSDesonerado;
    icms.AliquotaAprovCreditoICMS = pDe.Aliqicmssn;
    icms.BaseAprovCreditoICMS = pDe.Baseicmssn;
    icms.VlrAprovCreditoICMS = pDe.Valoricmssn;
    ipi.Aliquota = pDe.Aliqipi;
    ipi.CST = pDe.CSTIPI;
    ipi.Valor = pDe.VlrIPI;
    ipi.Base = pDe.VlrBaseIPI;
    ipi.IPIPorValor = pDe.IPIPorValor;
    pPara.DescRateado = pDe.VlrRateioDesc;
    pPara.EncargosRateado = pDe.VlrRateioEncargos;
    pPara.EncIPIRateado = pDe.VlrRateioEncargosIPI;
    pPara.FreteRateado = pDe.VlrRateioFrete;
    pis.CST = pDe.Cstpis;
    pis.Aliquota = pDe.Aliqpis;
    pis.Valor = pDe.Vlrpis;
    pis.Base = pDe.Vlrbasepis;
    cofins.CST = pDe.Cstcofins;
    cofins.Aliquota = pDe.Aliqcofins;
    cofins.Valor = pDe.Vlrcofins;
    cofins.Base = pDe.Vlrbasecofins;
    pis.ExcluiuICMSBase = pDe.FlagExcluiuICMSPisCofins != 0;
    cofins.ExcluiuICMSBase = pDe.FlagExcluiuICMSPisCofins != 0;
    pPara.SubsTributaria = pDe.Substrib == u"S"_s;
    icms.PercMVAICMSST = pDe.Lucrosubstrib;
    icms.ValorICMSST = pDe.Valorsubstrib;
    icms.BasePercICMSST = pDe.Basest;
    icms.BaseICMSST = pDe.Basestvalor;
    icms.AliquotaICMSST = pDe.Aliqinternast;
    icms.CodAntecipacaoST = pDe.Codantecicmsst;
    icms.FCPST.Base = pDe.BaseFcpSt;
    icms.FCPST.Aliquota = pDe.AliqFcpSt;
    icms.FCPST.Valor = pDe.ValorFcpSt;
    icms.FCP.Base = pDe.BaseFCP;
    icms.FCP.Aliquota = pDe.AliqFCP;
    icms.FCP.Valor = pDe.ValorFCP;
    icms.FaturamentoDiretoVeiculos = pDe.FaturamentoDiretoVeiculos;
    icms.BaseDest = pDe.BaseDest;
    icms.AliqFCPUFDest = pDe.AliqFCPUfDest;
    icms.VlrFCPUFDest = pDe.VlrFCPUfDest;
    icms.AliqIcmsUfDest = pDe.AliqIcmsUfDest;
    icms.AliqIcmsInter = pDe.AliqIcmsInter;
    icms.AliqIcmsOpInterestadual = pDe.AliqIcmsOpInterestadual;
    icms.VlrIcmsUfDest = pDe.VlrIcmsUfDest;
    icms.VlrIcmsUfOrig = pDe.VlrIcmsUfOrig;
    icms.VlrBaseICMSOPAnterior = pDe.VlrBaseICMSOPAnterior;
    icms.AliquotaICMSOPAnterior = pDe.AliquotaICMSOPAnterior;
    icms.VlrICMSOPAnterior = pDe.VlrICMSOPAnterior;
    icms.VlrBaseICMSSTAnterior = pDe.VlrBaseICMSSTAnterior;
    icms.AliquotaICMSSTAnterior = pDe.AliquotaICMSSTAnterior;
    icms.VlrICMSSTAnterior = pDe.VlrICMSSTAnterior;
    icms.VlrBaseFCPSTAnterior = pDe.VlrBaseFCPSTAnterior;
    icms.AliquotaFCPSTAnterior = pDe.AliquotaFCPSTAnterior;
    icms.VlrFCPSTAnterior = pDe.VlrFCPSTAnterior;
    icms.PercDiferimento = pDe.PercDiferim;
    icms.VlrICMSDiferido = pDe.ValorICMSDiferim;
    pPara.AcrescimoCusto = pDe.Acrescimocusto;
    pPara.FatorConversao = pDe.Fatorconversao;
    pPara.MultiplicaDivide = pDe.Fatconv_operacao;
    pPara.Id_Item = pDe.Id_Item;
    pPara.SequenciaDigitacao = pDe.Sequenciadigitacao;
    pPara.Quantidade_Adicional = pDe.Quantidade_Adicional;
}

void gravaItemEntradaProdutos(const TItemEntrada &pDe, TNfentri &pPara)
{
    const TICMS &icms = pDe.Impostos.ICMS;
    const TIPI &ipi = pDe.Impostos.IPI;
    const TPIS &pis = pDe.Impostos.PIS;
    const TCOFINS &cofins = pDe.Impostos.COFINS;
    pPara.Codprod = pDe.Produto->Codprod;
    pPara.Produto = pDe.Produto;
    pPara.Codgrade = pDe.Grade.Codgrade;
    pPara.Unidadeent = pDe.Unidade;
    pPara.Quantidade = pDe.Quantidade;
    pPara.Qtdunidsaida = pDe.QtdConversao;
    pPara.Preconf = pDe.PrecoUnit;
    pPara.Precounidsaida = pDe.PrecoConversao;
    pPara.Descvlr = pDe.DescValor;
    pPara.Descvlrunidsaida = pDe.DescConversao;
    pPara.Tipofisc = pDe.TipoFiscal;
    pPara.Precocustodigitado = 0;
    pPara.Cfop = pDe.Impostos.CFOP;
    pPara.Codtribut = icms.CST;
    pPara.CodCSOSN = icms.CSOSN;
    pPara.CodigoBeneficio = icms.CodigoBeneficio;
    pPara.Baseicm = icms.BasePerc;
    pPara.Aliqicm = icms.Aliquota;
    pPara.VlrICMS = icms.Valor;
    pPara.VlrBaseICMS = icms.Base;
    pPara.Naogeracreditoicms = simNaoEntradaProdutos(icms.NaoGeraCreditoICMS);
    pPara.VlrICMSDesonerado = icms.ValorICMSDesonerado;
    pPara.Aliqicmssn = icms.AliquotaAprovCreditoICMS;
    pPara.Baseicmssn = icms.BaseAprovCreditoICMS;
    pPara.Valoricmssn = icms.VlrAprovCreditoICMS;
    pPara.Aliqipi = ipi.Aliquota;
    pPara.CSTIPI = ipi.CST;
    pPara.VlrIPI = ipi.Valor;
    pPara.VlrBaseIPI = ipi.Base;
    pPara.IPIPorValor = ipi.IPIPorValor;
    pPara.BaseIPI = 100;
    pPara.VlrRateioDesc = pDe.DescRateado;
    pPara.VlrRateioEncargos = pDe.EncargosRateado;
    pPara.VlrRateioEncargosIPI = pDe.EncIPIRateado;
    pPara.VlrRateioFrete = pDe.FreteRateado;
    pPara.Frete = pDe.FreteRateado;
    pPara.Cstpis = pis.CST;
    pPara.Aliqpis = pis.Aliquota;
    pPara.Vlrpis = pis.Valor;
    pPara.Vlrbasepis = pis.Base;
    pPara.Cstcofins = cofins.CST;
    pPara.Aliqcofins = cofins.Aliquota;
    pPara.Vlrcofins = cofins.Valor;
    pPara.Vlrbasecofins = cofins.Base;
    pPara.FlagExcluiuICMSPisCofins = pis.ExcluiuICMSBase || cofins.ExcluiuICMSBase ? 1 : 0;
    pPara.Substrib = simNaoEntradaProdutos(pDe.SubsTributaria);
    pPara.Lucrosubstrib = icms.PercMVAICMSST;
    pPara.Valorsubstrib = icms.ValorICMSST;
    pPara.Basest = icms.BasePercICMSST;
    pPara.Basestvalor = icms.BaseICMSST;
    pPara.Aliqinternast = icms.AliquotaICMSST;
    pPara.Codantecicmsst = icms.CodAntecipacaoST;
    pPara.BaseFcpSt = icms.FCPST.Base;
    pPara.AliqFcpSt = icms.FCPST.Aliquota;
    pPara.ValorFcpSt = icms.FCPST.Valor;
    pPara.BaseFCP = icms.FCP.Base;
    pPara.AliqFCP = icms.FCP.Aliquota;
    pPara.ValorFCP = icms.FCP.Valor;
    pPara.FaturamentoDiretoVeiculos = icms.FaturamentoDiretoVeiculos;
    pPara.BaseDest = icms.BaseDest;
    pPara.AliqFCPUfDest = icms.AliqFCPUFDest;
    pPara.VlrFCPUfDest = icms.VlrFCPUFDest;
    pPara.AliqIcmsUfDest = icms.AliqIcmsUfDest;
    pPara.AliqIcmsInter = icms.AliqIcmsInter;
    pPara.AliqIcmsOpInterestadual = icms.AliqIcmsOpInterestadual;
    pPara.VlrIcmsUfDest = icms.VlrIcmsUfDest;
    pPara.VlrIcmsUfOrig = icms.VlrIcmsUfOrig;
    pPara.VlrBaseICMSOPAnterior = icms.VlrBaseICMSOPAnterior;
    pPara.AliquotaICMSOPAnterior = icms.AliquotaICMSOPAnterior;
    pPara.VlrICMSOPAnterior = icms.VlrICMSOPAnterior;
    pPara.VlrBaseICMSSTAnterior = icms.VlrBaseICMSSTAnterior;
    pPara.AliquotaICMSSTAnterior = icms.AliquotaICMSSTAnterior;
    pPara.VlrICMSSTAnterior = icms.VlrICMSSTAnterior;
    pPara.VlrBaseFCPSTAnterior = icms.VlrBaseFCPSTAnterior;
    pPara.AliquotaFCPSTAnterior = icms.AliquotaFCPSTAnterior;
    pPara.VlrFCPSTAnterior = icms.VlrFCPSTAnterior;
    pPara.ValorBCSTRetido = icms.ValorBCSTRetido;
    pPara.ValorICMSSTRetido = icms.ValorICMSSTRetido;
    pPara.PercDiferim = icms.PercDiferimento;
    pPara.ValorICMSDiferim = icms.VlrICMSDiferido;
    pPara.Acrescimocusto = pDe.AcrescimoCusto;
    pPara.Fatorconversao = pDe.FatorConversao;
    pPara.Fatconv_operacao = pDe.MultiplicaDivide;
    pPara.Id_Item = pDe.Id_Item;
    pPara.Quantidade_Adicional = pDe.Quantidade_Adicional;
}

} // namespace

TNotaEntrada TEntradaProdutosBO::RetornaNota(const QString &pCodEmpresa, const QString &pNumNF,
                                             const QString &pCodFornec) const
{
    try {
        std::optional<TNfentrc> nf = TNfentrcDao(vConexao).FRetorna(pCodEmpresa, pCodFornec,
                                                                    pNumNF);
        if (!nf)
            return TNotaEntrada();
        TCondicao condicao = condicaoParcelasAvulsasEntradaProdutos(nf->Codempresa,
                                                                    nf->Codfornec, nf->Numeronf);
        condicao = TCondicao(condicao.Fragmento() + u" ORDER BY PARCELASAVULSAS.NUMPARCELA"_s)
                       .Valor(u"CODEMPRESA"_s, nf->Codempresa)
                       .Valor(u"CODAGENTE"_s, nf->Codfornec)
                       .Valor(u"DOCTOORIGEM"_s, nf->Numeronf);
        nf->ColecaoParcelasAvulsas =
            TParcelasavulsasController::get().retornaListaParcelasAvulsas(condicao).value_or(
                TColParcelasavulsas());
        return MontaObjNota(&*nf, QString(), QString());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao carregar nota de entrada.\r"_s + mensagemDe(e), e);
    }
}

TNotaEntrada TEntradaProdutosBO::MontaObjNota(const TNfentrc *pNfEntrc, const QString &pCodProd,
                                              const QString &pCodGrade) const
{
    TNotaEntrada nota;
    if (!pNfEntrc)
        return nota;
    const TNfentrc &nf = *pNfEntrc;
    copiaCabecalhoEntradaProdutos(nf, nota);
    if (std::optional<TFornecedor> fornecedor = TFornecedorBO(vConexao).RetornaFornecedor(
            nf.Codfornec))
        nota.Fornecedor = *fornecedor;
    nota.Filial = TFilialBO(vConexao).RetornaFilial(nf.Codempresa);
    if (!nota.Filial)
        throw EBase(u"A Filial "_s + nf.Codempresa + u" relacionada na nota "_s
                    + nf.Numeronf.trimmed()
                    + (pCodProd.trimmed().isEmpty() ? QString() : u" para o produto "_s + pCodProd)
                    + u", não está cadastrada.\r"_s);
    std::optional<TCdoperc> operacao = RetornaCodOper(nf.Codoper);
    if (!operacao)
        throw EBase(u"O Tipo de Operação \""_s + nf.Codoper
                    + u"\" encontrado na nota não está cadastrado.\r"_s);
    nota.TipoOperacao = *operacao;
    TNotaEntrada::LeNop(nf.Nop, nota.CFOP1, nota.CFOP2);
    TNotaEntrada::LeNop(nf.Nop2, nota.CFOP3, nota.CFOP4);
    if (nf.Codproj > 0) {
        if (std::optional<TProjetoc> projeto = RetornaProjeto(nf.Codempresa, nf.Codproj))
            nota.Projeto = *projeto;
    }
    TConhecimentoFrete conhecimento;
    if (!nf.Codtranspt.isEmpty())
        TConhecimentoFreteBO(vConexao).CarregaDadosConhecimento(&nf, &conhecimento);
    nota.ColConhecimentosFrete.Adiciona(conhecimento);
    if (nf.ColecaoParcelasAvulsas.isEmpty()) {
        for (int i = 1; i <= 12; ++i) {
            const TParcelas parcela = nf.RetornaParcela(i);
            if (parcela.Valor > 0)
                nota.Pagamento.ColecaoParcelas.append(parcela);
        }
    } else {
        for (const TParcelasavulsas &avulsa : nf.ColecaoParcelasAvulsas) {
            TParcelas parcela;
            parcela.NumParcela = avulsa.Numparcela;
            parcela.TipoDocto = avulsa.Tipodocto;
            parcela.CodDocto = avulsa.Coddocto;
            parcela.DataVencimento = avulsa.Dt_vencimento;
            parcela.Valor = avulsa.Valor;
            if (parcela.Valor > 0)
                nota.Pagamento.ColecaoParcelas.append(parcela);
        }
    }
    CarregaDadosPagar(nota);
    CarregaItens(nota, pCodProd, pCodGrade);
    return nota;
}

void TEntradaProdutosBO::CarregaDadosPagar(TNotaEntrada &pNota) const
{
    if (std::optional<TDocupag> pagar = TDocupagDao(vConexao).FRetorna(pNota.NumOrd)) {
        pNota.Pagamento.CodEmpresa = pagar->Codempresa;
        pNota.Pagamento.Observacao = pagar->Historico;
        pNota.Pagamento.TipoDoc = pagar->Tipodocto;
    }
}

std::optional<TNotaEntrada>
TEntradaProdutosBO::RetornaNotaPorChaveDeAcesso(const QString &pCodEmp,
                                                const QString &pChvNfe) const
{
    if (pCodEmp.trimmed().isEmpty() || pChvNfe.trimmed().isEmpty())
        return std::nullopt;
    try {
        TCondicao condicao(u" WHERE NFENTRC.CODEMPRESA = :CODEMPRESA AND NFENTRC.CHAVENFE = :CHAVENFE"_s);
        condicao.Valor(u"CODEMPRESA"_s, pCodEmp).Valor(u"CHAVENFE"_s, pChvNfe);
        const std::optional<TNfentrc> nf = TNfentrcDao(vConexao).FRetorna(condicao);
        if (!nf)
            return std::nullopt;
        return MontaObjNota(&*nf, QString(), QString());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao carregar nota de entrada.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TNotaEntrada> TEntradaProdutosBO::notaDaPosicao(const QString &pCodProd,
                                                              const QString &pCodGrade,
                                                              const QString &pOrdem,
                                                              int pPosicao) const
{
    TCondicao condicao(
        u" INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA"
        " AND NFENTRI.NUMERONF = NFENTRC.NUMERONF AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC"
        " WHERE NFENTRI.CODPROD = :CODPROD AND NFENTRI.CODGRADE = :CODGRADE ORDER BY "_s
        + pOrdem);
    condicao.Valor(u"CODPROD"_s, pCodProd).Valor(u"CODGRADE"_s, pCodGrade);
    const TNfentrcDao dao(vConexao);
    const std::optional<TNfentrc> nf =
        pPosicao == 1 ? dao.FRetorna(condicao) : dao.retornaPorPosicao(condicao, pPosicao);
    if (!nf)
        return std::nullopt;
    return MontaObjNota(&*nf, pCodProd, pCodGrade);
}

std::optional<TNotaEntrada> TEntradaProdutosBO::UltimaEntrada(const QString &pCodProd,
                                                              const QString &pCodGrade) const
{
    try {
        return notaDaPosicao(pCodProd, pCodGrade,
                             u"NFENTRC.DT_ENTRADA DESC, NFENTRC.NUMORD DESC"_s, 1);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar dados da última entrada do produto.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

std::optional<TNotaEntrada> TEntradaProdutosBO::RetornaPenultimaEntrada(
    const QString &pCodProd, const QString &pCodGrade) const
{
    try {
        return notaDaPosicao(
            pCodProd, pCodGrade,
            u"NFENTRC.DT_ENTRADA DESC, NFENTRC.NUMORD DESC, NFENTRI.SEQUENCIADIGITACAO DESC"_s, 2);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar dados da penúltima entrada do produto.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TEntradaProdutosBO::GravaCabecalho(TNotaEntrada &pNota, const TCallBack &pCallBack) const
{
    const TPreparadasDaGravacao preparadas(vConexao);
    try {
        const TNfentrcDao dao(vConexao);
        std::optional<TNfentrc> lido = dao.FRetorna(filialEntradaProdutos(pNota),
                                                    pNota.Fornecedor.Codfornec, pNota.Documento);
        const bool alteracao = lido.has_value();
        TNfentrc nf = lido.value_or(TNfentrc());
        if (!alteracao && pNota.NumOrd.isEmpty())
            pNota.NumOrd = funcoes::StrZero(QString::number(TProceduresBD::get().GeraNumOrd()), 12);
        gravaCabecalhoEntradaProdutos(pNota, nf);
        if (!pNota.CFOP1.isEmpty())
            nf.Nop = TNotaEntrada::MontaNop(pNota.CFOP1, pNota.CFOP2);
        if (!pNota.CFOP3.isEmpty())
            nf.Nop2 = TNotaEntrada::MontaNop(pNota.CFOP3, pNota.CFOP4);
        const auto &parcelas = pNota.Pagamento.ColecaoParcelas;
        if (pNota.Pagamento.CodPrazo.isEmpty() && !parcelas.isEmpty()) {
            nf.ColecaoParcelasAvulsas.clear();
            if (parcelas.size() > 12) {
                for (const TParcelas &parcela : parcelas) {
                    TParcelasavulsas avulsa;
                    avulsa.Codempresa = funcoes::CodEmpresaAtual;
                    avulsa.Numparcela = parcela.NumParcela;
                    avulsa.Tipodocto = parcela.TipoDocto;
                    avulsa.Coddocto = parcela.CodDocto;
                    avulsa.Dt_vencimento = parcela.DataVencimento;
                    avulsa.Valor = parcela.Valor;
                    avulsa.Tipoagente = 1;
                    avulsa.Codagente = pNota.Fornecedor.Codfornec;
                    avulsa.Doctoorigem = pNota.Documento;
                    nf.ColecaoParcelasAvulsas.append(avulsa);
                }
            } else {
                for (int i = 1; i <= 12; ++i)
                    nf.LimpaParcela(i);
                for (int i = 0; i < parcelas.size(); ++i)
                    nf.AtribuiParcela(i + 1, parcelas.at(i));
            }
        }
        if (!pNota.ColConhecimentosFrete.isEmpty())
            gravaConhecimentoEntradaProdutos(pNota.ColConhecimentosFrete.first(), nf);
        if (alteracao)
            dao.FUpdate(nf);
        else
            dao.FInsere(nf);
        GravaParcelasAvulsas(nf);
        GravaItens(pNota, pCallBack);
        if (TParametrosBO::get().ParaCad().Usarlog == u"S"_s)
            TLogBO::get().RegistraLog(u"NFENTRC"_s,
                                      funcoes::CodEmpresaAtual + pNota.Fornecedor.Codfornec
                                          + pNota.Documento,
                                      alteracao ? TTipoAcaoLog::tpAlteracao
                                                : TTipoAcaoLog::tpInclusao,
                                      QString());
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gravar nota de entrada.\r"_s + mensagemDe(e), e);
    }
}

void TEntradaProdutosBO::GravaParcelasAvulsas(const TNfentrc &pNfEntrc) const
{
    comPrefixoDeErro(u"Falha ao gravar parcelas avulsas.\r"_s, [&] {
        TParcelasavulsasController &controle = TParcelasavulsasController::get();
        controle.deletaListaParcelasAvulsas(condicaoParcelasAvulsasEntradaProdutos(
            pNfEntrc.Codempresa, pNfEntrc.Codfornec, pNfEntrc.Numeronf));
        if (!pNfEntrc.ColecaoParcelasAvulsas.isEmpty())
            controle.insereListaParcelasAvulsas(pNfEntrc.ColecaoParcelasAvulsas);
        return true;
    });
}

bool TEntradaProdutosBO::AtualizaTipoDoc(TNotaEntrada &pNota, const QString &pTipoDoc) const
{
    pNota.Pagamento.TipoDoc = pTipoDoc;
    for (TParcelas &parcela : pNota.Pagamento.ColecaoParcelas)
        parcela.TipoDocto = pTipoDoc;
    return true;
}

bool TEntradaProdutosBO::AtualizaChaveAcesso(const TNotaEntrada &pNota) const
{
    try {
        const TNfentrcDao dao(vConexao);
        std::optional<TNfentrc> nf = dao.FRetorna(filialEntradaProdutos(pNota),
                                                  pNota.Fornecedor.Codfornec, pNota.Documento);
        if (!nf)
            return true;
        nf->Numeronf = pNota.Documento;
        nf->Codempresa = filialEntradaProdutos(pNota);
        nf->Codfornec = pNota.Fornecedor.Codfornec;
        nf->Chavenfe = pNota.ChaveAcesso;
        dao.UpdateChaveAcesso(*nf);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao atualizar chave de acesso da nota.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::CarregaItens(TNotaEntrada &pNota, const QString &pCodProd,
                                      const QString &pCodGrade) const
{
    try {
        pNota.Itens.clear();
        QString fragmento = u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC"
                            " AND NUMERONF = :NUMERONF"_s;
        const bool doProduto = !pCodProd.trimmed().isEmpty() && !pCodGrade.trimmed().isEmpty();
        if (doProduto)
            fragmento += u" AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s;
        TCondicao condicao(fragmento + u" ORDER BY CODPROD, ID_ITEM"_s);
        condicao.Valor(u"CODEMPRESA"_s, filialEntradaProdutos(pNota))
            .Valor(u"CODFORNEC"_s, pNota.Fornecedor.Codfornec)
            .Valor(u"NUMERONF"_s, pNota.Documento);
        if (doProduto)
            condicao.Valor(u"CODPROD"_s, pCodProd).Valor(u"CODGRADE"_s, pCodGrade);
        const std::optional<TColNfentri> linhas = TNfentriDao(vConexao).FRetornaColecao(condicao);
        if (!linhas)
            return true;
        const bool consignacao = pNota.TipoOperacao.Devconsig == u"S"_s
                                 || pNota.TipoOperacao.Fatmercconsig == u"S"_s;
        for (const TNfentri &linha : *linhas) {
            TItemEntrada item;
            carregaItemEntradaProdutos(linha, item);
            CarregaGradeItem(item, linha.Codgrade);
            const TipoEstoque tipo = item.Produto->TipoEstoque;
            if (tipo == tpSerie)
                CarregaSeriesItem(linha, item);
            if (tipo == tpLote) {
                CarregaLotesItem(linha, item);
                if (consignacao)
                    CarregaLotesConsignacao(pNota, linha, item);
            }
            item.PrecoCusto = TPrecoCustoBO::get().RetornaPrecoCustoAtual(
                item.Produto->Codprod, item.Grade.Codgrade, filialEntradaProdutos(pNota));
            CarregaItemSTFora(pNota, item);
            pNota.Itens.Adiciona(item);
        }
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao carregar dados dos itens.\r"_s + mensagemDe(e), e);
    }
}

void TEntradaProdutosBO::CarregaGradeItem(TItemEntrada &pItem, const QString &pCodGrade) const
{
    comPrefixoDeErro(u"Falha ao carregar as grades do item.\r"_s, [&] {
        const TipoEstoque tipo = pItem.Produto->TipoEstoque;
        if (tipo == tpGradeComum) {
            if (std::optional<TGrade> grade = TGradeDaoImpl(vConexao).FRetorna(pCodGrade)) {
                pItem.Grade.Codgrade = grade->Codgrade;
                pItem.Grade.Descricao = grade->Descricao;
            }
        } else if (tipo == tpGradeComposta) {
            const TSubgradeDaoImpl dao(vConexao);
            const std::optional<TSubgrade> primeira = dao.FRetorna(pCodGrade.mid(0, 2), 1);
            const std::optional<TSubgrade> segunda = dao.FRetorna(pCodGrade.mid(2, 2), 2);
            if (primeira && segunda) {
                pItem.Grade.Codgrade = pCodGrade;
                pItem.Grade.Descricao = primeira->Descsubgrade + u" "_s + segunda->Descsubgrade;
            }
        } else {
            DefineGradePadrao(pItem);
        }
        return true;
    });
}

void TEntradaProdutosBO::CarregaSeriesItem(const TNfentri &pLinha, TItemEntrada &pItem) const
{
    const TSeriesBO series(vConexao);
    const std::optional<TColContser> linhas = series.RetornaSeries(
        pLinha.CodEmpresa, pLinha.Codprod, pLinha.Numeronf, u"01"_s, pLinha.Codfornec);
    if (!linhas)
        return;
    for (const TContser &linha : *linhas) {
        if (linha.Id_Item != pItem.Id_Item)
            continue;
        pItem.Series.Adiciona(
            {linha.Numserie,
             series.SerieBloqueada(linha.Codempresa, linha.Codprod, linha.Numserie)});
    }
}

void TEntradaProdutosBO::CarregaLotesItem(const TNfentri &pLinha, TItemEntrada &pItem) const
{
    pItem.Lotes = TColLotes();
    TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMERONF AND CODFORNEC = "
                       ":CODFORNEC AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = "
                       ":ID_ITEM"_s);
    condicao.Valor(u"CODEMPRESA"_s, pLinha.CodEmpresa)
        .Valor(u"NUMERONF"_s, pLinha.Numeronf)
        .Valor(u"CODFORNEC"_s, pLinha.Codfornec)
        .Valor(u"CODPROD"_s, pLinha.Codprod)
        .Valor(u"CODGRADE"_s, pLinha.Codgrade)
        .Valor(u"ID_ITEM"_s, pLinha.Id_Item);
    const std::optional<TColNfentrilotes> linhas =
        TNfentrilotesDao(vConexao).FRetornaColecao(condicao);
    if (!linhas)
        return;
    const TLotesBO lotes(vConexao);
    for (const TNfentrilotes &linha : *linhas) {
        TLotes lote;
        lote.CodEmpresa = pLinha.CodEmpresa;
        lote.Tipomov = u"01"_s;
        lote.CodFornec = pLinha.Codfornec;
        lote.Documento = pLinha.Numeronf.trimmed();
        lote.Numdocorig = lote.Documento;
        lote.CodProd = pLinha.Codprod;
        lote.Codlote = linha.Codlote.trimmed();
        lote.Quantidade = linha.Quantidade;
        if (std::optional<TLotes> guardado = lotes.RetornaLote(
                linha.Codempresa, u"01"_s, linha.Codfornec, linha.Numeronf.trimmed(),
                linha.Codprod, linha.Codlote.trimmed(), linha.Numdocorig.trimmed())) {
            lote.Dt_fabricacao = guardado->Dt_fabricacao;
            lote.Dt_validade = guardado->Dt_validade;
            lote.Dt_entrada = guardado->Dt_entrada;
            lote.Preco = guardado->Preco;
            lote.Qtdebaixada = guardado->Qtdebaixada;
            lote.Percgerminacao = guardado->Percgerminacao;
            lote.Partida = guardado->Partida;
            lote.Codfabr = guardado->Codfabr;
            lote.Precovenda = guardado->Precovenda;
            lote.Precovenda2 = guardado->Precovenda2;
            lote.Precovenda3 = guardado->Precovenda3;
            lote.Precovenda4 = guardado->Precovenda4;
            lote.QtdeReservada = guardado->QtdeReservada;
            lote.ID = guardado->ID;
        }
        pItem.Lotes.append(lote);
    }
}

void TEntradaProdutosBO::CarregaLotesConsignacao(const TNotaEntrada &pNota,
                                                 const TNfentri &pLinha,
                                                 TItemEntrada &pItem) const
{
    Q_UNUSED(pNota);
    pItem.Lotes = TLotesBO(vConexao)
                      .RetornaLotesConsignacao(pLinha.CodEmpresa, pLinha.Codfornec,
                                               pLinha.Codprod, pLinha.Numeronf)
                      .value_or(TColLotes());
}

void TEntradaProdutosBO::CarregaItemSTFora(const TNotaEntrada &pNota, TItemEntrada &pItem) const
{
    if (!pNota.Filial || pNota.Fornecedor.Codfornec.isEmpty() || pItem.Produto->Codprod.isEmpty()
        || pItem.Grade.Codgrade.isEmpty())
        return;
    // A failure here is raised only: the transaction is the caller's to cancel.
    comPrefixoDeErro(u"Falha ao gravar dados de St Fora dos itens.\r"_s, [&] {
        TICMS &icms = pItem.Impostos.ICMS;
        pItem.SubsTribFora = false;
        icms.BaseICMSSTFora = 0;
        icms.AliquotaICMSSTFora = 0;
        icms.PercMVAICMSSTFora = 0;
        icms.ValorICMSSTFora = 0;
        const std::optional<TNfentriicmsst> st = TNfentriicmsstDao(vConexao).FRetorna(
            filialEntradaProdutos(pNota), pNota.Documento, pNota.Fornecedor.Codfornec,
            pItem.Produto->Codprod, pItem.Grade.Codgrade, pItem.Id_Item);
        if (st) {
            pItem.SubsTribFora = true;
            icms.BasePercICMSSTFora = st->Basestforanf;
            icms.BaseICMSSTFora = st->VlrBaseSTForaNF;
            icms.AliquotaICMSSTFora = st->Aliqstforanf;
            icms.PercMVAICMSSTFora = st->Lucrostforanf;
            icms.ValorICMSSTFora = st->Valorstforanf;
            icms.FCPSTFora.BasePerc = st->Basefcpfora;
            icms.FCPSTFora.Aliquota = st->Aliquotafcpfora;
            icms.FCPSTFora.Valor = st->Valorfcpfora;
            icms.CodAntecipacaoSTFora = st->Codantecicmsstforanf;
        }
        return true;
    });
}

void TEntradaProdutosBO::GravaItemSTFora(const TNotaEntrada &pNota,
                                         const TItemEntrada &pItem) const
{
    // A failure here is raised only: the transaction is the caller's to cancel.
    comPrefixoDeErro(u"Falha ao gravar dados de St Fora dos itens.\r"_s, [&] {
        TNfentriicmsstDao dao(vConexao);
        const QString filial = filialEntradaProdutos(pNota);
        std::optional<TNfentriicmsst> st =
            dao.FRetorna(filial, pNota.Documento, pNota.Fornecedor.Codfornec,
                         pItem.Produto->Codprod, pItem.Grade.Codgrade, pItem.Id_Item);
        if (pItem.SubsTribFora) {
            const bool existe = st.has_value();
            TNfentriicmsst linha = st.value_or(TNfentriicmsst());
            const TICMS &icms = pItem.Impostos.ICMS;
            linha.Codempresa = filial;
            linha.Numeronf = pNota.Documento;
            linha.Codfornec = pNota.Fornecedor.Codfornec;
            linha.Codprod = pItem.Produto->Codprod;
            linha.CodGrade = pItem.Grade.Codgrade;
            linha.ID_Item = pItem.Id_Item;
            linha.Basestforanf = icms.BasePercICMSSTFora;
            linha.VlrBaseSTForaNF = icms.BaseICMSSTFora;
            linha.Aliqstforanf = icms.AliquotaICMSSTFora;
            linha.Lucrostforanf = icms.PercMVAICMSSTFora;
            linha.Valorstforanf = icms.ValorICMSSTFora;
            linha.Basefcpfora = icms.FCPSTFora.BasePerc;
            linha.Aliquotafcpfora = icms.FCPSTFora.Aliquota;
            linha.Valorfcpfora = icms.FCPSTFora.Valor;
            linha.Codantecicmsstforanf = icms.CodAntecipacaoSTFora;
            if (existe)
                dao.FUpdate(linha);
            else
                dao.FInsere(linha);
        } else if (st) {
            dao.FDeleta(filial, pNota.Documento, pNota.Fornecedor.Codfornec,
                        pItem.Produto->Codprod, pItem.Grade.Codgrade, pItem.Id_Item);
        }
        return true;
    });
}

bool TEntradaProdutosBO::GravaItens(TNotaEntrada &pNota, const TCallBack &pCallBack) const
{
    const TPreparadasDaGravacao preparadas(vConexao);
    try {
        const TEstoqueEntradaBO estoque(vConexao);
        TNfentriDao dao(vConexao);
        const QString filial = filialEntradaProdutos(pNota);
        const QString fornecedor = pNota.Fornecedor.Codfornec;
        const bool controlaLote = TParametrosBO::get().ParaFat().Controlelote == u"S"_s;
        const bool usaLog = TParametrosBO::get().ParaCad().Usarlog == u"S"_s;
        bool gravouItem = false;
        int proximoId = 0;
        for (TItemEntrada &item : pNota.Itens) {
            if (!item.Produto || item.Produto->Codprod.trimmed().isEmpty())
                continue;
            estoque.ExecutaFatorConversao(&item);
            TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMERONF AND "
                               "CODFORNEC = :CODFORNEC AND CODPROD = :CODPROD AND ID_ITEM = "
                               ":ID_ITEM"_s);
            condicao.Valor(u"CODEMPRESA"_s, filial)
                .Valor(u"NUMERONF"_s, pNota.Documento)
                .Valor(u"CODFORNEC"_s, fornecedor)
                .Valor(u"CODPROD"_s, item.Produto->Codprod)
                .Valor(u"ID_ITEM"_s, item.Id_Item);
            std::optional<TNfentri> guardado =
                item.Id_Item == 0 ? std::nullopt : dao.FRetorna(condicao);
            const bool alteracao = guardado.has_value();
            TNfentri linha;
            if (alteracao) {
                linha = *guardado;
                if (guardado->Codgrade != item.Grade.Codgrade)
                    TMvgeralDao(vConexao).FDeleta(guardado->CodEmpresa, u"F"_s, fornecedor,
                                                  pNota.Documento, item.Produto->Codprod,
                                                  guardado->Codgrade,
                                                  pNota.Data_Entrada.date(), u"01"_s,
                                                  item.Id_Item);
            } else {
                // The invoice's highest number is read once; the items written after it in
                // this transaction follow it one by one.
                if (proximoId == 0)
                    proximoId = dao.ProximoID_Item(filial, pNota.Documento, fornecedor);
                item.Id_Item = proximoId++;
            }
            if (item.FatorConversao == 0)
                item.FatorConversao = 1;
            if (item.MultiplicaDivide.isEmpty())
                item.MultiplicaDivide = u"M"_s;
            linha.CodEmpresa = filial;
            linha.Numeronf = pNota.Documento;
            linha.Codfornec = fornecedor;
            gravaItemEntradaProdutos(item, linha);
            GravaItemSTFora(pNota, item);
            if (alteracao) {
                dao.FUpdateSemGrade(linha);
            } else {
                GravaMovimentoLotes(pNota, item);
                GravaFaturamentoConsignacao(pNota, item);
                GravaEntradaConsignacao(pNota, item);
                GravaDevolucaoConsignacao(pNota, item, pCallBack);
                AtualizaUltimasEntradas(pNota, item);
                dao.FInsere(linha);
            }
            estoque.gravaEstoque(&pNota, &item, alteracao ? u"A"_s : u"I"_s);
            gravouItem = true;
            if (usaLog)
                TLogBO::get().RegistraLog(u"NFENTRI"_s,
                                          funcoes::CodEmpresaAtual + pNota.Documento + fornecedor
                                              + item.Produto->Codprod + item.Grade.Codgrade,
                                          alteracao ? TTipoAcaoLog::tpAlteracao
                                                    : TTipoAcaoLog::tpInclusao,
                                          QString());
        }
        // The lots of the whole document once its items are numbered: written per item, a lot
        // of an item not yet numbered would be stored under item 0 and stay there.
        if (controlaLote && gravouItem)
            estoque.GravaLotes(pNota);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gravar dados dos itens.\r"_s + mensagemDe(e), e);
    }
}

void TEntradaProdutosBO::AtualizaUltimasEntradas(const TNotaEntrada &pNota,
                                                 TItemEntrada &pItem) const
{
    const QString codigo = pNota.TipoOperacao.Codoper;
    if (!codigo.isEmpty() && TParametrosBO::get().ParaFat().Gravacusto.contains(codigo))
        return;
    comPrefixoDeErro(u"Erro ao atualizar os dados estatísticos do produto.\rMotivo: "_s, [&] {
        TProduto &produto = *pItem.Produto;
        produto.Data_ult_ent3 = produto.Data_ult_ent2;
        produto.Quant_ult_ent3 = produto.Quant_ult_ent2;
        produto.Pr_ult_ent3 = produto.Pr_ult_ent2;
        produto.Fornec_ult_ent3 = produto.Fornec_ult_ent2;
        produto.Nota_ult_ent3 = produto.Nota_ult_ent2;
        produto.Data_ult_ent2 = produto.Data_ult_ent1;
        produto.Quant_ult_ent2 = produto.Quant_ult_ent1;
        produto.Pr_ult_ent2 = produto.Pr_ult_ent1;
        produto.Fornec_ult_ent2 = produto.Fornec_ult_ent1;
        produto.Nota_ult_ent2 = produto.Nota_ult_ent1;
        produto.Data_ult_ent1 = pNota.Data_Entrada.date();
        produto.Quant_ult_ent1 = pItem.Quantidade;
        produto.Pr_ult_ent1 = pItem.PrecoUnit;
        produto.Fornec_ult_ent1 = pNota.Fornecedor.Codfornec;
        produto.Nota_ult_ent1 = pNota.Documento;
        return TProdutoBO(vConexao).AtualizaEstatisticaProduto(produto);
    });
}

bool TEntradaProdutosBO::DefineGradePadrao(TItemEntrada &pItem)
{
    const TipoEstoque tipo = pItem.Produto ? pItem.Produto->TipoEstoque : tpGradePadrao;
    if (tipo == tpGradeComum || tipo == tpGradeComposta)
        return true;
    pItem.Grade.Codgrade = u"0000"_s;
    pItem.Grade.Descricao = u"GRADE PADRÃO"_s;
    pItem.Grade.Quantidade = pItem.Quantidade;
    return true;
}

void TEntradaProdutosBO::DefineGradeItem(TItemEntrada &pItem, const QString &pCodGrade) const
{
    CarregaGradeItem(pItem, pCodGrade);
}

void TEntradaProdutosBO::DefineGradePorReferencia(TItemEntrada &pItem) const
{
    const TProduto &produto = *pItem.Produto;
    if (produto.ReferenciaPequisa.isEmpty() || produto.ReferenciaPequisa == produto.Codprod)
        return;
    if (std::optional<TProdgrade> grade =
            TProdutoBO(vConexao).BuscaGradeReferencia(produto.ReferenciaPequisa))
        pItem.Grade.Codgrade = grade->Codgrade;
}

bool TEntradaProdutosBO::ValidaItemRepetido(const TItemEntrada &pItem, const TNotaEntrada &pNota)
{
    for (const TItemEntrada &outro : pNota.Itens) {
        if (outro.ItemIndex != pItem.ItemIndex && outro.Produto->Codprod == pItem.Produto->Codprod
            && outro.Grade.Codgrade == pItem.Grade.Codgrade
            && outro.Impostos.CFOP == pItem.Impostos.CFOP)
            return true;
    }
    return false;
}

bool TEntradaProdutosBO::ValidaCapacidadeTanque(const QString &pCodProd, double pQuantidade) const
{
    if (pQuantidade <= 0)
        return true;
    return pQuantidade <= TTanquesDao(vConexao).TotalCapacidadeTanque(pCodProd);
}

bool TEntradaProdutosBO::ValidaFatorConversao(const TNotaEntrada &pNota,
                                              const TCallBack &pCallBack) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT DISTINCT P.CODPROD, P.DESCRICAO FROM NFENTRI I"
                     " INNER JOIN PRODUTO P ON P.CODPROD = I.CODPROD"
                     " WHERE I.CODEMPRESA = :CODEMPRESA AND I.CODFORNEC = :CODFORNEC"
                     " AND I.NUMERONF = :NUMERONF"
                     " AND COALESCE(P.UNIDADEENT, '') <> COALESCE(P.UNIDADESAIDA, '')"
                     " AND (P.FATORCONVERSAO IS NULL OR P.FATORCONVERSAO <= 0"
                     " OR COALESCE(P.MULTDIVIDE, '') NOT IN ('M', 'D'))"
                     " ORDER BY P.CODPROD"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(filialEntradaProdutos(pNota));
    qry.ParamByName(u"CODFORNEC"_s).AsString(pNota.Fornecedor.Codfornec);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNota.Documento);
    qry.Open();
    QStringList produtos;
    for (; !qry.Eof(); qry.Next())
        produtos.append(qry.FieldByName(u"CODPROD"_s).AsString() + u" - "_s
                        + qry.FieldByName(u"DESCRICAO"_s).AsString());
    if (produtos.isEmpty())
        return true;
    if (pCallBack)
        pCallBack(u"O(s) seguinte(s) produto(s) desta nota fiscal estão com fator de conversão "
                  "zerado ou em branco, e possuem unidade de entrada diferente da unidade de "
                  "saída:\r"_s
                  + produtos.join(u"\r"_s)
                  + u"\rOs produtos listados acima devem ser desativados e cadastrados "
                    "novamente da forma correta para lançar a Nota Fiscal."_s);
    return false;
}

bool TEntradaProdutosBO::VerificaSeriesBloqueadas(const TNotaEntrada &pNota,
                                                  const TCallBack &pCallBack) const
{
    Q_UNUSED(pCallBack);
    if (TParametrosBO::get().ParaFat().Controleserie != u"S"_s)
        return false;
    const TSeriesBO series(vConexao);
    for (const TItemEntrada &item : pNota.Itens) {
        if (item.Produto->TipoEstoque != tpSerie)
            continue;
        for (const TSerieItem &serie : item.Series) {
            if (series.SerieBloqueada(filialEntradaProdutos(pNota), item.Produto->Codprod,
                                      serie.Numero))
                return true;
        }
    }
    return false;
}

std::optional<TProduto> TEntradaProdutosBO::BuscaProduto(const QString &pCodprod) const
{
    try {
        return TProdutoBO(vConexao).RetornaProduto(pCodprod, false);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar produto.\r"_s + mensagemDe(e), e);
    }
}

namespace {

/// Sends the refusal, when a callback is given, and answers false.
bool recusaEntradaProdutos(const TEntradaProdutosBO::TCallBack &pCallBack,
                           const QString &pMensagem)
{
    if (pCallBack)
        pCallBack(pMensagem);
    return false;
}

QString mensagemCfopInvalidoEntradaProdutos(const QString &pOrdinal)
{
    return pOrdinal
           + u" CFOP inválido. \rEm operações de entrada o CFOP deve iniciar com 1, 2 ou 3.\r"
             "Dica: Se a sua nota de entrada está com a operação impressa 5102 você\r"
             "deve informar 1102, se está 6102 você deve informar 2102."_s;
}

} // namespace

std::optional<TCdoperc> TEntradaProdutosBO::RetornaCodOper(const QString &pCodOper) const
{
    try {
        return TCdopercDaoImpl(vConexao).FRetorna(pCodOper);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar tipo de operação.\r"_s + mensagemDe(e), e);
    }
}

TColCdoperc TEntradaProdutosBO::RetornaListaCodOper(const QString &pUsuario) const
{
    try {
        TCdopercDaoImpl dao(vConexao);
        if (!pUsuario.trimmed().isEmpty()) {
            TCondicao doUsuario(u"TPOPERACAO = '9' AND CODOPER IN (SELECT U.CODOPER FROM "
                                "CDOPERC_CADUSUA U WHERE U.USUARIO = :USUARIO) ORDER BY "
                                "DESCRICAO"_s);
            doUsuario.Valor(u"USUARIO"_s, pUsuario);
            if (std::optional<TColCdoperc> lista = dao.FRetornaColecao(doUsuario))
                return *lista;
        }
        return dao.FRetornaColecao(TCondicao(u"TPOPERACAO = '9' ORDER BY DESCRICAO"_s))
            .value_or(TColCdoperc());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar tipos de operação.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TCfop> TEntradaProdutosBO::BuscaCFOP(const QString &pCFOP) const
{
    try {
        return TCfopDao(vConexao).FRetorna(pCFOP);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar CFOP.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ValidaCFOP(const TNotaEntrada &pNota, const TCallBack &pCallBack) const
{
    try {
        const QString cfop[4] = {pNota.CFOP1.trimmed(), pNota.CFOP2.trimmed(),
                                 pNota.CFOP3.trimmed(), pNota.CFOP4.trimmed()};
        const auto recusa = [&pCallBack](const QString &pMensagem) {
            return recusaEntradaProdutos(pCallBack, pMensagem);
        };
        const TCfopDao dao(vConexao);
        const auto cadastrado = [&](int i) {
            if (dao.FRetorna(cfop[i]))
                return true;
            return recusa(u"A natureza de operação \""_s + cfop[i]
                          + u"\" não está cadastrada, por isso não pode ser utilizada. Favor "
                            "utilizar uma natureza de operação que já esteja cadastrada."_s);
        };
        const auto deEntrada = [&](int i) {
            return !cfop[i].isEmpty() && u"12389"_s.contains(cfop[i].at(0));
        };
        if (cfop[0].isEmpty())
            return recusa(u"O primeiro campo para \"CFOP\" não pode ficar em branco."_s);
        if (!cadastrado(0))
            return false;
        if (!deEntrada(0))
            return recusa(mensagemCfopInvalidoEntradaProdutos(u"Primeiro"_s));
        if (!cfop[1].isEmpty()) {
            if (cfop[1] == cfop[0])
                return recusa(u"Você está utilizando a natureza de operação \""_s + cfop[0]
                              + u"\" duas vezes. Favor informar este campo corretamente."_s);
            if (!cadastrado(1))
                return false;
            if (!deEntrada(1))
                return recusa(u"Segundo CFOP inválido. \rOperações de entrada CFOP deve iniciar "
                              "com 1,2 ou 3.\rDica: se a sua nota de entrada esta com a operação "
                              "impressa 5102 você\rdeve informar 1102, se esta 6102 você deve "
                              "informar 2102."_s);
        }
        if (!cfop[2].isEmpty()) {
            const std::pair<int, int> pares[] = {{2, 3}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
            for (const auto &[a, b] : pares) {
                if (!cfop[a].isEmpty() && cfop[a] == cfop[b])
                    return recusa(u"Você está utilizando a mesma natureza de operação duas vezes. "
                                  "Favor verificar estes campos corretamente."_s);
            }
            if (!cadastrado(2))
                return false;
            if (!deEntrada(2))
                return recusa(mensagemCfopInvalidoEntradaProdutos(u"Terceiro"_s));
        }
        if (!cfop[3].isEmpty()) {
            if (!cadastrado(3))
                return false;
            if (!deEntrada(3))
                return recusa(mensagemCfopInvalidoEntradaProdutos(u"Quarto"_s));
        }
        const QString estadoFornecedor = pNota.Fornecedor.Estado.trimmed();
        if (!estadoFornecedor.isEmpty()) {
            const bool foraDoEstado =
                estadoFornecedor != (pNota.Filial ? pNota.Filial->Estado.trimmed() : QString());
            const QString permitidos = foraDoEstado ? u"2389"_s : u"189"_s;
            for (const QString &codigo : cfop) {
                if (!codigo.isEmpty() && !permitidos.contains(codigo.at(0)))
                    return recusa(foraDoEstado
                                      ? u"CFOP inválido. \rPara FORA do Estado deve começar com "
                                        "2 ou 3."_s
                                      : u"CFOP inválido. \rPara DENTRO do Estado deve começar "
                                        "com 1."_s);
            }
        }
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ValidaFornecedor(const TNotaEntrada &pNota,
                                          const TCallBack &pCallBack) const
{
    try {
        const TFornecedor &fornecedor = pNota.Fornecedor;
        const TFornecedorBO fornecedores(vConexao);
        if (fornecedor.Ativo == u"N"_s)
            return recusaEntradaProdutos(pCallBack, u"Fornecedor está desativado."_s);
        if (!fornecedores.ValidaCPFCNPJ(fornecedor))
            return recusaEntradaProdutos(pCallBack,
                                         u"CNPJ ou CPF inválido para este Fornecedor."_s);
        if (fornecedor.Pessoa_fj != u"F"_s && !fornecedores.ValidaInscESt(fornecedor))
            return recusaEntradaProdutos(pCallBack,
                                         u"Inscrição estadual inválida para este fornecedor."_s);
        if (pNota.TipoOperacao.Devconsig == u"S"_s && fornecedor.Codcliente.trimmed().isEmpty())
            return recusaEntradaProdutos(
                pCallBack, u"Este fornecedor não pode ser utilizado em operações \"Devolução de "
                           "Consignação\", pois o mesmo não foi associado a nenhum cliente."_s);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ValidaModeloNF(const QString &pModelo, const TCallBack &pCallBack) const
{
    try {
        if (pModelo == u"65"_s)
            return recusaEntradaProdutos(
                pCallBack, u"Modelo de NFC-e (65) não permitido na Entrada de Produtos."_s);
        if (!TModelosnfDao(vConexao).FRetorna(pModelo))
            return recusaEntradaProdutos(pCallBack, u"Modelo de NF não cadastrado."_s);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar modelo de Nota.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ProxNumNFDuplicado(TNotaEntrada &pNota) const
{
    const QString ultima = TNfentrcDao(vConexao).UltimaNfMesmoNum(
        filialEntradaProdutos(pNota), pNota.NumNFOriginal, pNota.Fornecedor.Codfornec);
    if (ultima.isEmpty())
        return true;
    if (funcoes::StrZero(ultima, 10) == funcoes::StrZero(pNota.NumNFOriginal, 10)) {
        pNota.Documento = pNota.NumNFOriginal + u"A"_s;
        return true;
    }
    const QChar letra = ultima.back();
    if (letra == u'Z')
        return false;
    pNota.Documento = pNota.NumNFOriginal + QChar(letra.unicode() + 1);
    return true;
}

QString TEntradaProdutosBO::TrataNumNfOriginal(const QString &pDocumento)
{
    if (pDocumento.isEmpty() || pDocumento.back().isDigit())
        return pDocumento;
    return pDocumento.chopped(1);
}

bool TEntradaProdutosBO::ChaveAcessoJaInformada(const QString &pChaveAcesso,
                                                const QString &pNotaAtual,
                                                const TCallBack &pCallBack) const
{
    try {
        QString fragmento = u" WHERE NFENTRC.CHAVENFE = :CHAVENFE AND NFENTRC.CODEMPRESA = "
                            ":CODEMPRESA"_s;
        if (!pNotaAtual.isEmpty())
            fragmento += u" AND NFENTRC.NUMERONF <> :NUMERONF"_s;
        TCondicao condicao(fragmento);
        condicao.Valor(u"CHAVENFE"_s, pChaveAcesso).Valor(u"CODEMPRESA"_s,
                                                          funcoes::CodEmpresaAtual);
        if (!pNotaAtual.isEmpty())
            condicao.Valor(u"NUMERONF"_s, pNotaAtual);
        if (!TNfentrcDao(vConexao).FRetorna(condicao))
            return false;
        recusaEntradaProdutos(pCallBack, u"Já existe uma nota lançada com esta chave de acesso."_s);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar chave de acesso já informada.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TEntradaProdutosBO::ValidaPeriodoLancLivros(const TNotaEntrada &pNota,
                                                 const TCallBack &pCallBack) const
{
    try {
        const QDate entrada = pNota.Data_Entrada.date();
        if (pNota.TipoOperacao.Codoper.isEmpty() || pNota.TipoOperacao.Geralivros == u"2"_s
            || !entrada.isValid() || entrada == QDate(1899, 12, 30))
            return true;
        const std::optional<TFiliais> filial =
            TFilialBO(vConexao).RetornaFilial(funcoes::CodEmpresaAtual);
        if (!filial)
            return true;
        if (entrada >= filial->Abertoinifisc && entrada <= filial->Abertofimfisc)
            return true;
        return recusaEntradaProdutos(
            pCallBack,
            u"Atenção. Não será possível alterar esta Nota Fiscal com esta data, pois a mesma está "
            "fora do período de lançamentos do Livro Fiscal.\rPeríodo de Lançamentos atual: "_s
                + filial->Abertoinifisc.toString(funcoes::FormatoDataCurta) + u" a "_s
                + filial->Abertofimfisc.toString(funcoes::FormatoDataCurta));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar periodo de lançamento de Livro Fiscal.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TEntradaProdutosBO::VerificaPeriodoLancamentoCaixa(const TNotaEntrada &pNota,
                                                        const TCallBack &pCallBack) const
{
    try {
        const QString integracao = pNota.TipoOperacao.Intcxa.left(1);
        if (pNota.ContaCaixa.isEmpty() || (integracao != u"2"_s && integracao != u"3"_s))
            return false;
        const std::optional<TPericxa> periodo =
            TPericxaDao(vConexao).FRetorna(funcoes::CodEmpresaAtual);
        if (!periodo)
            return false;
        const QDate entrada = pNota.Data_Entrada.date();
        if (entrada >= periodo->Dataini.date() && entrada <= periodo->Datafim.date())
            return false;
        recusaEntradaProdutos(
            pCallBack,
            u"O movimento atual não pode ser gerado porque sua data está fora do período de "
            "lançamento de caixa configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do "
            "caixa\" caso a configuração esteja no modo automático ou a rotina \r\"Movimento – "
            "Período de lançamentos do caixa\" caso a configuração esteja no modo manual."_s);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar período de lançamento do caixa.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

std::optional<TPcontas> TEntradaProdutosBO::RetornaContaCaixa(const QString &pCodContaCxa) const
{
    try {
        return TPcontasDao(vConexao).FRetorna(pCodContaCxa);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar conta caixa.\r"_s + mensagemDe(e), e);
    }
}

TColPcontas TEntradaProdutosBO::RetornaListaContasCaixa(bool pExibeTodas) const
{
    try {
        return TPcontasDao(vConexao)
            .FRetornaColecao(TCondicao(u"CHAR_LENGTH(CONTACX) = 7"_s
                                       + (pExibeTodas ? QString() : u" AND DC = 'D'"_s)
                                       + u" ORDER BY DESCRICAO"_s))
            .value_or(TColPcontas());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar contas caixa.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TProjetoc> TEntradaProdutosBO::RetornaProjeto(const QString &pCodEmpresa,
                                                            int pCodProjeto) const
{
    try {
        return TProjetocDao(vConexao).FRetorna(pCodEmpresa, pCodProjeto);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar projeto.\r"_s + mensagemDe(e), e);
    }
}

TColCentrocusto TEntradaProdutosBO::RetornaListaCentroCusto() const
{
    try {
        return TCentrocustoDao(vConexao).FRetornaColecao().value_or(TColCentrocusto());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar centrs de custo.\r"_s + mensagemDe(e), e);
    }
}

double TEntradaProdutosBO::RetornaAliqICMSUF(const QString &pUF) const
{
    try {
        const std::optional<TEstados> estado = TEstadosDao(vConexao).FRetorna(pUF);
        return estado ? estado->Aliqicm : 0.0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar alíquota de ICMS do Estado.\r"_s + mensagemDe(e),
                             e);
    }
}

int TEntradaProdutosBO::BuscaQtdNotasTransferencia(const QString &pCnpj,
                                                   const QString &pCodEmpresa) const
{
    return TNfsaidcDao(vConexao).RetornaQtdeNotasTransfEntrada(pCodEmpresa, pCnpj);
}

bool TEntradaProdutosBO::VerificaFornecedorPrincipal(const QString &pCodProd,
                                                     const QString &pCodFornec) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :CODPROD"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.Open();
    return qry.Eof() || qry.FieldByName(u"PRINCIPALFORNEC"_s).AsString() == pCodFornec;
}

namespace {

/// The receivables of an origin invoice carry its sales document (type and code) or, without
/// one, "VP" and the invoice number.
QString chaveOrigemEntradaProdutos(const TNfsaidc &pNota)
{
    if (!pNota.Tipopedido.isEmpty() && !pNota.Codpedido.isEmpty())
        return pNota.Tipopedido + pNota.Codpedido;
    return u"VP"_s + pNota.Numnf;
}

QDate dataDigitadaEntradaProdutos(const QString &pTexto)
{
    return QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
}

} // namespace

std::optional<TNfsaidc> TEntradaProdutosBO::RetornaNfOrigem(const TNotaEntrada &pNota,
                                                            const QString &pSerieDocOrigem) const
{
    try {
        const bool comSerie = !pSerieDocOrigem.trimmed().isEmpty();
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND CODCLIENTE = "
                           ":CODCLIENTE"_s
                           + (comSerie ? u" AND SERIE = :SERIE"_s : QString()));
        condicao.Valor(u"CODEMPRESA"_s, filialEntradaProdutos(pNota))
            .Valor(u"NUMNF"_s, pNota.DocOrigem)
            .Valor(u"CODCLIENTE"_s, pNota.Fornecedor.Codcliente);
        if (comSerie)
            condicao.Valor(u"SERIE"_s, pSerieDocOrigem);
        return TNfsaidcDao(vConexao).FRetorna(condicao, true);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar nota de origem.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TColNfsaidc> TEntradaProdutosBO::RetornaListaNfOrigem(const QString &pCodCliente,
                                                                    const QString &pDtIni,
                                                                    const QString &pDtFim) const
{
    try {
        QString fragmento = u" WHERE CODEMPRESA = :CODEMPRESA"_s;
        if (!pCodCliente.isEmpty())
            fragmento += u" AND CODCLIENTE = :CODCLIENTE"_s;
        const QDate ini = dataDigitadaEntradaProdutos(pDtIni);
        const QDate fim = dataDigitadaEntradaProdutos(pDtFim);
        const bool datas = ini.isValid() && fim.isValid();
        if (datas)
            fragmento += u" AND DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM"_s;
        TCondicao condicao(fragmento);
        condicao.Valor(u"CODEMPRESA"_s, funcoes::CodEmpresaAtual);
        if (!pCodCliente.isEmpty())
            condicao.Valor(u"CODCLIENTE"_s, pCodCliente);
        if (datas)
            condicao.Valor(u"DATAINI"_s, ini).Valor(u"DATAFIM"_s, fim);
        return TNfsaidcDao(vConexao).FRetornaColecao(condicao, true, false);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar notas de origem.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::NotaOriginalPossuiKit(const TNfsaidc &pNotaOrigem,
                                               const TCallBack &pCallBack) const
{
    const TKitpadraoDao kits(vConexao);
    QString linhas;
    for (const TNfsaidi &item : pNotaOrigem.Itens) {
        if (!item.Produto)
            continue;
        TCondicao condicao(u"CODPROD = :CODPROD"_s);
        condicao.Valor(u"CODPROD"_s, item.Produto->Codprod);
        if (kits.FRetornaColecao(condicao))
            linhas += item.Produto->Codprod + u" - "_s + item.Produto->Descricao + u"\r"_s;
    }
    if (linhas.isEmpty())
        return false;
    recusaEntradaProdutos(
        pCallBack, u"A nota fiscal escolhida: "_s + pNotaOrigem.Numnf
                       + u" contém o(s) item(ns) abaixo que é(são) KIT(s):\r"_s + linhas
                       + u"Desta forma não será possivel lançar esta nota como devolução pois o "
                         "KIT não movimenta estoque.\rSelecione um tipo de operação que não seja "
                         "\"devolução de venda\" e lance os itens que compõem o KIT."_s);
    return true;
}

bool TEntradaProdutosBO::NotaOriginalReceberLiquidado(const TNfsaidc &pNotaOrigem,
                                                      const QString &pAcao,
                                                      const TCallBack &pCallBack) const
{
    try {
        QString situacao = pAcao == u"I"_s ? u" AND SITUACAO = '3'"_s
                                           : u" AND SITUACAO IN ('2', '3')"_s;
        if (pAcao == u"E"_s)
            situacao += u" AND VALORDEVOL > 0"_s;
        const TDocurecDao dao(vConexao);
        const auto procura = [&](const QString &pChave) {
            TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s
                               + situacao);
            condicao.Valor(u"CODEMPRESA"_s, pNotaOrigem.CodEmpresa())
                .Valor(u"NUMDOCORIG"_s, pChave);
            return dao.fRetorna(condicao).has_value();
        };
        bool achou = procura(chaveOrigemEntradaProdutos(pNotaOrigem));
        if (!achou && pNotaOrigem.Codpedido.isEmpty() && pNotaOrigem.Tipopedido.isEmpty())
            achou = procura(u"VP"_s + pNotaOrigem.Numnf + pNotaOrigem.Serie);
        if (!achou)
            return false;
        const QString estorne = u"\rEstorne as liquidações referentes ao documento de origem "
                                "desta devolução e tente novamente."_s;
        recusaEntradaProdutos(pCallBack,
                              (pAcao == u"E"_s || pAcao == u"A"_s)
                                  ? u"Esta devolução não poderá ser excluída e/ou alterada, pois "
                                    "seu documento de origem foi total ou parcialmente "
                                    "liquidado."_s + estorne
                                  : u"Esta devoluçao não pode ser realizada, pois seu documento "
                                    "de origem foi parcialmente liquidado."_s + estorne);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar receber da nota de origem.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ExisteReceberComProrrogacao(const TNfsaidc *pNfOrigem) const
{
    if (!pNfOrigem)
        return false;
    try {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG AND "
                           "CODCLIENTE = :CODCLIENTE"_s);
        condicao.Valor(u"CODEMPRESA"_s, pNfOrigem->CodEmpresa())
            .Valor(u"NUMDOCORIG"_s, chaveOrigemEntradaProdutos(*pNfOrigem))
            .Valor(u"CODCLIENTE"_s, pNfOrigem->Cliente ? pNfOrigem->Cliente->Codcliente
                                                       : QString());
        const std::optional<TColDocurec> receber =
            TDocurecDao(vConexao).FRetornaColecao(condicao, false);
        if (!receber)
            return false;
        const TMovirecDao movimentos(vConexao);
        for (const TDocurec &documento : *receber) {
            if (movimentos.FRetorna(documento.Codempresa(), documento.Tipodocto(),
                                    documento.Coddocto(), documento.CodCliente(), u"06"_s,
                                    documento.Numord()))
                return true;
        }
        return false;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar receber prorrogado.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::VerificaProdutoDevolvido(const TItemEntrada &pItem,
                                                  const TNfsaidc &pNfOrigem,
                                                  const TCallBack &pCallBack) const
{
    for (const TNfsaidi &origem : pNfOrigem.Itens) {
        if (origem.Produto && origem.Produto->Codprod == pItem.Produto->Codprod)
            return true;
    }
    return recusaEntradaProdutos(pCallBack,
                                 u"Este produto não pode ser devolvido, pois não faz parte da "
                                 "N.F. \""_s
                                     + pNfOrigem.Numnf
                                     + u"\" ou já foi devolvido.\rFavor verificar."_s);
}

bool TEntradaProdutosBO::VerificaQtdDevolucao(const TItemEntrada &pItem,
                                              const TNfsaidc &pNfOrigem,
                                              const TCallBack &pCallBack) const
{
    try {
        double origem = 0;
        for (const TNfsaidi &item : pNfOrigem.Itens) {
            if (item.Produto && item.Produto->Codprod == pItem.Produto->Codprod)
                origem += item.Quantidade;
        }
        using UClassFuncoes::TFuncoes::FRoundCientifico;
        if (FRoundCientifico(4, pItem.Quantidade) <= FRoundCientifico(4, origem))
            return true;
        return recusaEntradaProdutos(
            pCallBack, u"Não é possível devolver uma quantidade maior do que a quantidade "
                       "original de "_s
                           + TFormatoNumero::FormatFloat(u"###,###,##0.00"_s, origem) + u"."_s);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar quantidade de devolução. "_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::VerificaQtdDevolvida(TItemEntrada &pItem, const TNotaEntrada &pNota,
                                              const TCallBack &pCallBack) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(I.QUANTIDADE) AS QUANTIDADE FROM PEDIDOI I INNER JOIN PEDIDOC C ON "
                "C.CODEMPRESA = I.CODEMPRESA AND C.CODPEDIDO = I.CODPEDIDO AND C.TIPOPEDIDO = "
                "I.TIPOPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND C.CODCLIENTE = :CODCLIENTE "
                "AND C.CODPEDIDODEVOLUCAO = :DOCUMENTO AND C.TIPOPEDIDODEVOLUCAO = '01' AND "
                "I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE AND COALESCE(C.FATURADO, '') <> "
                "'X' AND COALESCE(I.CANCELADO, 'N') = 'N'"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(filialEntradaProdutos(pNota));
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pNota.Fornecedor.Codcliente);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pNota.Documento);
        qry.ParamByName(u"CODPROD"_s).AsString(pItem.Produto->Codprod);
        qry.ParamByName(u"CODGRADE"_s).AsString(pItem.Grade.Codgrade);
        qry.Open();
        if (qry.Eof() || qry.FieldByName(u"QUANTIDADE"_s).IsNull())
            return true;
        const double tomada = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        using UClassFuncoes::TFuncoes::FRoundCientifico;
        if (FRoundCientifico(2, pItem.Quantidade) >= FRoundCientifico(2, tomada))
            return true;
        recusaEntradaProdutos(pCallBack,
                              u"A quantidade do Produto "_s + pItem.Produto->Codprod + u" - "_s
                                  + pItem.Produto->Descricao + u" não pode ser inferior a  "_s
                                  + TFormatoNumero::FormatFloat(u"###,##0.00"_s, tomada)
                                  + u"."_s);
        pItem.Quantidade = tomada;
        return false;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao validar quantidade devolvida. "_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::VerificaNfDevolvida(const TNotaEntrada &pNota) const
{
    try {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                           "CODPEDIDODEVOLUCAO = :DOCUMENTO AND TIPOPEDIDODEVOLUCAO = '01' AND "
                           "COALESCE(FATURADO, '') <> 'X'"_s);
        condicao.Valor(u"CODEMPRESA"_s, filialEntradaProdutos(pNota))
            .Valor(u"CODCLIENTE"_s, pNota.Fornecedor.Codcliente)
            .Valor(u"DOCUMENTO"_s, pNota.Documento);
        return TPedidocDaoImpl(vConexao).FRetorna(condicao, false, false) != nullptr;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar se nota está devolvida.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::FinalizaNota(const TNotaEntrada &pNota) const
{
    try {
        const TNfentrcDao dao(vConexao);
        std::optional<TNfentrc> nf = dao.FRetorna(filialEntradaProdutos(pNota),
                                                  pNota.Fornecedor.Codfornec, pNota.Documento);
        if (!nf)
            return true;
        nf->Finalizado = simNaoEntradaProdutos(pNota.Finalizada);
        nf->Isentoicm = pNota.TotalICMSIsento;
        nf->Outrasicm = pNota.TotalICMSOutras;
        nf->Isentoipi = pNota.TotalIPIIsento;
        nf->Outrasipi = pNota.TotalIPIOutras;
        dao.FUpdate(*nf);
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gravar nota de entrada.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::PagarLiquidado(const TNotaEntrada *pNota,
                                        const TCallBack &pCallBack) const
{
    if (!pNota || pNota->NumOrd.isEmpty())
        return false;
    try {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMORD = :NUMORD AND SITUACAO IN "
                           "('2', '3')"_s);
        condicao.Valor(u"CODEMPRESA"_s, filialEntradaProdutos(*pNota))
            .Valor(u"NUMORD"_s, pNota->NumOrd);
        if (!TDocupagDao(vConexao).FRetornaColecao(condicao))
            return false;
        recusaEntradaProdutos(pCallBack,
                              u"NF não pode ser alterada/excluída, pois seu documento foi total "
                              "ou parcialmente liquidado, ou foi realizada a devolução do mesmo. "
                              "Estorne as liquidações referentes ao documento desta NF e tente "
                              "novamente."_s);
        return true;
    } catch (const std::exception &) {
        // An unreadable payable is not taken as liquidated; the removal of the payables that
        // follows a deletion reads them again.
        return false;
    }
}

bool TEntradaProdutosBO::ValidaExclusaoItem(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                            const TCallBack &pCallBack) const
{
    const TCdoperc &operacao = pNota.TipoOperacao;
    if ((operacao.Devvenda == u"S"_s || operacao.Devconsig == u"S"_s)
        && !pNota.NumNFOriginal.isEmpty()) {
        const std::optional<TNfsaidc> origem = RetornaNfOrigem(pNota, QString());
        if (origem && NotaOriginalReceberLiquidado(*origem, u"E"_s, pCallBack))
            return false;
    }
    if (!pNota.NumOrd.isEmpty() && PagarLiquidado(&pNota, pCallBack))
        return false;
    const TParafat parafat = TParametrosBO::get().ParaFat();
    const TipoEstoque tipo = pItem.Produto->TipoEstoque;
    if (parafat.Controleserie == u"S"_s && tipo == tpSerie
        && TEstoqueEntradaBO::PossuiSeriesBloqueadas(pItem))
        return recusaEntradaProdutos(pCallBack,
                                     u"Produto não pode ser excluído, pois tem séries "
                                     "bloqueadas."_s);
    if (parafat.Controlelote == u"S"_s && tipo == tpLote
        && TLotesBO(vConexao).ExisteLoteBaixado(filialEntradaProdutos(pNota),
                                                pNota.Fornecedor.Codfornec, pNota.Documento,
                                                pItem.Produto->Codprod))
        return recusaEntradaProdutos(pCallBack, u"Existem movimentos para os lotes do produto "_s
                                                    + pItem.Produto->Codprod
                                                    + u". \rOs dados não podem ser excluídos."_s);
    return true;
}

bool TEntradaProdutosBO::ExcluiItem(TNotaEntrada &pNota, TItemEntrada &pItem,
                                    bool pRetornaPrecoCusto, QString &pProdNaoRetornouCusto,
                                    const TCallBack &pCallBack) const
{
    if (!ValidaExclusaoItem(pNota, pItem, pCallBack))
        return false;
    const QString filial = filialEntradaProdutos(pNota);
    const QString fornecedor = pNota.Fornecedor.Codfornec;
    if (pNota.TipoOperacao.Entconsig == u"S"_s
        && !ValidaExclusaoEntradaConsignacao(fornecedor, pNota.Documento, pCallBack,
                                             pItem.QtdConversao, pItem.Grade.Codgrade,
                                             pItem.Produto->Codprod))
        return false;
    if (!ExcluiFaturamentoConsignacao(pNota, pItem))
        return false;
    if (pNota.TipoOperacao.Atualest == u"S"_s
        && (!ExcluiEntradaConsignacao(pNota, pItem)
            || !ExcluiDevolucaoConsignacao(pNota, pItem, pCallBack)))
        return false;
    comPrefixoDeErro(u"Falha ao excluir dados do item.\r"_s, [&] {
        return TNfentriDao(vConexao).FDeleta(filial, pNota.Documento, fornecedor,
                                             pItem.Produto->Codprod, pItem.Grade.Codgrade,
                                             pItem.Id_Item);
    });
    comPrefixoDeErro(u"Falha ao excluir dados de ST Fora da nota do item.\r"_s, [&] {
        return TNfentriicmsstDao(vConexao).FDeleta(filial, pNota.Documento, fornecedor,
                                                   pItem.Produto->Codprod,
                                                   pItem.Grade.Codgrade, pItem.Id_Item);
    });
    TEstoqueEntradaBO(vConexao).ExcluiMovEstoque(&pNota, &pItem);
    if (pRetornaPrecoCusto)
        TPrecoCustoBO::get().RetornaPrecoCustoAnterior(filial, u"01"_s, u"F"_s,
                                                       pNota.Data_Entrada.date(), *pItem.Produto,
                                                       pItem.Grade.Codgrade,
                                                       pProdNaoRetornouCusto);
    pNota.Itens.Remove(pItem);
    return true;
}

bool TEntradaProdutosBO::ValidaExclusaoCabecalho(const TNotaEntrada &pNota,
                                                 const TCallBack &pCallBack) const
{
    const TCdoperc &operacao = pNota.TipoOperacao;
    if ((operacao.Devvenda == u"S"_s || operacao.Devconsig == u"S"_s)
        && !pNota.NumNFOriginal.isEmpty()) {
        const std::optional<TNfsaidc> origem = RetornaNfOrigem(pNota, QString());
        if (origem && NotaOriginalReceberLiquidado(*origem, u"E"_s, pCallBack))
            return false;
    }
    if (!pNota.NumOrd.isEmpty() && PagarLiquidado(&pNota, pCallBack))
        return false;
    if (VerificaNfDevolvida(pNota))
        return recusaEntradaProdutos(pCallBack, u"A nota fiscal "_s + pNota.Documento
                                                    + u" não poderá ser excluída pois possui "
                                                      "produtos devolvidos."_s);
    return true;
}

bool TEntradaProdutosBO::ExcluiNota(TNotaEntrada &pNota, bool pRetornaPrecoCusto,
                                    const TCallBack &pCallBack) const
{
    if (!ValidaExclusaoCabecalho(pNota, pCallBack))
        return false;
    const QString filial = filialEntradaProdutos(pNota);
    const QString fornecedor = pNota.Fornecedor.Codfornec;
    QString mensagem;
    try {
        if (!TSubDivBO(&vConexao).desfazMovimentacoes(pNota.Documento, fornecedor,
                                                      funcoes::CodEmpresaAtual,
                                                      pRetornaPrecoCusto, mensagem))
            return recusaEntradaProdutos(pCallBack,
                                         u"Não foi possível retornar os produtos "
                                         "subdivididos.\rMotivo: "_s
                                             + mensagem);
    } catch (const EBase &e) {
        return recusaEntradaProdutos(pCallBack,
                                     u"Não foi possível retornar os produtos subdivididos.\r"
                                     "Motivo: "_s
                                         + mensagemDe(e) + u"\rMensagem: "_s + mensagem);
    }
    TParcelasavulsasController::get().deletaListaParcelasAvulsas(
        condicaoParcelasAvulsasEntradaProdutos(filial, fornecedor, pNota.Documento));
    TFormaPagamentoBO::getInstancia(vConexao, funcoes::CodEmpresaAtual)
        .ExcluiFinanceiroEntrada(pNota);
    if (pNota.NotaImportada) {
        const bool excluiu = comPrefixoDeErro(u"Erro ao exclui o xml importado. Motivo: "_s, [&] {
            return TNfentrcDao(vConexao).ExcluiNfeXmlImportada(funcoes::CodEmpresaAtual,
                                                               pNota.Documento, fornecedor);
        });
        if (!excluiu)
            return false;
    }
    QString semCusto;
    while (!pNota.Itens.isEmpty()) {
        if (!ExcluiItem(pNota, pNota.Itens.first(), pRetornaPrecoCusto, semCusto, pCallBack))
            return false;
    }
    comPrefixoDeErro(u"Falha ao excluir dados da nota.\r"_s, [&] {
        return TNfentrcDao(vConexao).FDeleta(filial, fornecedor, pNota.Documento);
    });
    if (TParametrosBO::get().ParaCad().Usarlog == u"S"_s)
        TLogBO::get().RegistraLog(u"NFENTRC"_s,
                                  funcoes::CodEmpresaAtual + fornecedor + pNota.Documento,
                                  TTipoAcaoLog::tpExclusao, QString());
    if (!semCusto.isEmpty() && pCallBack)
        pCallBack(u"Não foi possível retornar o custo para o(s) produto(s): \r"_s + semCusto
                  + u"\rProvavelmente pela inexistência de outra nf de entrada anterior a "
                    "esta."_s);
    const TCdoperc &operacao = pNota.TipoOperacao;
    if (operacao.Transfentrefiliais == 1 && operacao.Gerarec == u"N"_s
        && operacao.Geractb == u"N"_s && operacao.Gerapagar == u"N"_s) {
        const QString transferencia = pNota.NfSaidaTransferencia;
        const TNfsaidcDao saidas(vConexao);
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"_s);
        condicao.Valor(u"CODEMPRESA"_s, transferencia.mid(0, 2))
            .Valor(u"NUMNF"_s, transferencia.mid(2, 8))
            .Valor(u"SERIE"_s, transferencia.mid(10, 2));
        if (std::optional<TNfsaidc> saida = saidas.FRetorna(condicao, false)) {
            saida->Nftransf = u"N"_s;
            saidas.FUpdate(*saida);
        }
    }
    return true;
}

bool TEntradaProdutosBO::ImportaParcelasDocuPag(const TColDocupag &pColDocuPag,
                                                TCondicaoPagamento &pPagamento)
{
    for (const TDocupag &pagar : pColDocuPag) {
        TParcelas parcela;
        parcela.Valor = pagar.Valordocto;
        parcela.DataVencimento = pagar.Dt_vencimento;
        parcela.CodDocto = pagar.Coddocto;
        pPagamento.ColecaoParcelas.append(parcela);
    }
    return true;
}

bool TEntradaProdutosBO::AtualizaNotaComPreEntrada(const QString &pCodEmp,
                                                   const QString &pChvNfe) const
{
    if (pCodEmp.trimmed().isEmpty() || pChvNfe.trimmed().isEmpty())
        return false;
    return comMotivoDeErro(u"Houve um erro ao atualizar a nota com pré-entrada."_s, [&] {
        std::optional<TNotaEntrada> nota = RetornaNotaPorChaveDeAcesso(pCodEmp, pChvNfe);
        if (!nota || nota->Pre_Entrada == 0 || nota->Itens.isEmpty())
            return false;
        nota->Pre_Entrada = 0;
        const TEstoqueEntradaBO estoque(vConexao);
        bool gravou = false;
        for (TItemEntrada &item : nota->Itens)
            gravou = estoque.gravaEstoque(&*nota, &item, u"I"_s);
        if (!gravou)
            return false;
        return TNfentrcDao(vConexao).AtualizaNotaPreEntrada(filialEntradaProdutos(*nota),
                                                            nota->Fornecedor.Codfornec,
                                                            nota->Documento, 1);
    });
}

bool TEntradaProdutosBO::ProcessaEntradaOrdemCompraItens(TNotaEntrada *pNota,
                                                         const TOccabec *pOrdemCompra) const
{
    if (!pNota || !pOrdemCompra)
        return true;
    TNotaEntrada &nota = *pNota;
    const TProdgradeDaoImpl grades(vConexao);
    const TProdutoBO produtos(vConexao);
    const TMoedaBO moedas(vConexao);
    TImpostoEntradaBO &impostos = TImpostoEntradaBO::getInstancia(&vConexao);
    for (const TOcitens &pedido : pOrdemCompra->vItens) {
        if (grades.GradeDesativada(pedido.Coditem, pedido.Codgrade))
            continue;
        TItemEntrada item;
        item.Produto = std::make_shared<TProduto>(
            produtos.RetornaProduto(pedido.Coditem, false).value_or(TProduto()));
        const TProduto &produto = *item.Produto;
        TICMS &icms = item.Impostos.ICMS;
        item.Unidade = produto.Unidadeent;
        icms.CST = produto.Codtribut00;
        icms.Aliquota = pedido.Aliqicms;
        icms.BasePerc = pedido.Aliqicms > 0 || nota.TotalICMSST > 0 ? 100 : 0;
        item.SubsTributaria = produto.Substrib == u"S"_s && nota.TotalICMSST > 0;
        const bool soPrimeiro = !nota.CFOP1.isEmpty() && nota.CFOP2.isEmpty()
                                && nota.CFOP3.isEmpty() && nota.CFOP4.isEmpty();
        item.Impostos.CFOP = soPrimeiro ? nota.CFOP1 : impostos.RetornaCFOPItem(nota, item, false);
        icms.PercMVAICMSST = produto.Lucrosubstrib;
        icms.CSOSN = produto.CSOSN;
        impostos.CarregaDadosPisCofins(nota, item);
        item.Impostos.IPI.Aliquota = pedido.Aliqipi;
        item.Quantidade = pedido.Quantidade;
        item.DescValor = moedas.ConverteValor(pedido.Codmoeda, u"01"_s, QString(), pedido.Desconto);
        item.PrecoUnit = moedas.ConverteValor(pedido.Codmoeda, u"01"_s, QString(),
                                              pedido.Precounit);
        // A price of 0 leaves no percentage to work out.
        item.DescPerc = item.PrecoUnit != 0 ? item.DescValor * 100 / item.PrecoUnit : 0;
        item.TipoFiscal = u"2"_s;
        DefineGradeItem(item, pedido.Codgrade);
        nota.Itens.Adiciona(item);
    }
    return true;
}

bool TEntradaProdutosBO::CarregaTotaisOC(TNotaEntrada &pNota, const TOccabec &pOC,
                                         bool pConsideraTotalOC) const
{
    using UClassFuncoes::TFuncoes::DivisaoSegura;
    using UClassFuncoes::TFuncoes::FRoundCientifico;
    const TContextoTotaisOC contexto = TOrdemComprasBO(vConexao).ContextoTotais();
    const double totalGuardado = pNota.TotalNf;
    pNota.TotalIPI = 0;
    pNota.TotalNf = 0;
    pNota.TotalICMS = 0;
    pNota.TotalBaseICMS = 0;
    const double totalOrdem = pOC.TotalLiquido(contexto);
    for (const TOcitens &item : pOC.vItens) {
        const double liquido = item.TotalLiquido(contexto);
        const double parte = DivisaoSegura(liquido, totalOrdem);
        const double desconto = FRoundCientifico(2, pNota.DescontoVlr * parte);
        const double encargos = FRoundCientifico(2, parte * pNota.Encargos);
        pNota.TotalIPI += item.TotalIPI(contexto);
        pNota.TotalNf += liquido;
        if (item.Aliqicms > 0) {
            pNota.TotalBaseICMS += liquido - desconto + encargos;
            pNota.TotalICMS += (encargos + liquido - desconto) * item.Aliqicms / 100;
        }
    }
    pNota.TotalNf = pConsideraTotalOC ? pNota.TotalIPI + pNota.TotalNf + pNota.Encargos
                                            + pNota.TotalICMSST - pNota.DescontoVlr
                                      : totalGuardado;
    return true;
}

namespace {

/// The customer's consignment is found by the sales document of the outgoing consignment
/// invoice the return names (DocOrigem); every value bound.
TCondicao documentoDoClienteEntradaProdutos(const TNotaEntrada &pNota)
{
    TCondicao documento(u"(SELECT FIRST 1 NFSAIDC.CODPEDIDO FROM NFSAIDC WHERE NFSAIDC.NUMNF = "
                        ":NFCONSIGNUMNF AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S' AND "
                        "NFSAIDC.CODEMPRESA = :NFCONSIGEMPRESA AND NFSAIDC.CODCLIENTE = "
                        ":NFCONSIGCLIENTE)"_s);
    documento.Valor(u"NFCONSIGNUMNF"_s, pNota.DocOrigem)
        .Valor(u"NFCONSIGEMPRESA"_s, funcoes::CodEmpresaAtual)
        .Valor(u"NFCONSIGCLIENTE"_s, pNota.Fornecedor.Codcliente);
    return documento;
}

bool controlaLoteEntradaProdutos(const TItemEntrada &pItem)
{
    return TParametrosBO::get().ParaFat().Controlelote == u"S"_s
           && pItem.Produto->Controlelote == u"S"_s;
}

QDateTime dataMovimentoEntradaProdutos()
{
    return QDateTime(TSessao::get().DataMov(), QTime());
}

} // namespace

TMvconsignacao TEntradaProdutosBO::CriaMovimentoConsignacao(const TNotaEntrada &pNota,
                                                            const QString &pTipoMov,
                                                            int pIdConsignacao,
                                                            double pQuantidade) const
{
    TMvconsignacao movimento;
    movimento.Idmvconsignacao = TConsignacaoBO(vConexao).RetornaProximoMvIdConsignacao();
    movimento.Idconsignacao = pIdConsignacao;
    movimento.Tipomov = pTipoMov;
    movimento.Datamovimento = dataMovimentoEntradaProdutos();
    movimento.Documento = pNota.Documento;
    movimento.Tipoagente = u"F"_s;
    movimento.Codigoagente = pNota.Fornecedor.Codfornec;
    movimento.Quantidade = pQuantidade;
    return movimento;
}

TMvconsignacaolote TEntradaProdutosBO::CriaMovimentoConsignacaoLote(const QString &pCodLote,
                                                                    int pIdMovimento,
                                                                    double pQuantidade) const
{
    TMvconsignacaolote lote;
    lote.Idmvconsignacaolote = TConsignacaoBO(vConexao).RetornaProximoMvIdConsignacaoLote();
    lote.Idmvconsignacao = pIdMovimento;
    lote.Codlote = pCodLote;
    lote.Quantidade = pQuantidade;
    return lote;
}

bool TEntradaProdutosBO::AtualizaSituacaoConsignacao(int pIdConsignacao, int pSituacao) const
{
    comPrefixoDeErro(u"Erro ao atualizar a situação da consignação. Motivo: \r"_s, [&] {
        return TConsignacaoBO(vConexao).AtualizaSituacao(pIdConsignacao, pSituacao);
    });
    return true;
}

void TEntradaProdutosBO::GravaMovimentoConsignacao(const TNotaEntrada &pNota,
                                                   const TItemEntrada &pItem,
                                                   const QString &pTipoMov,
                                                   int pIdConsignacao) const
{
    const TConsignacaoBO consignacoes(vConexao);
    const TMvconsignacao movimento =
        CriaMovimentoConsignacao(pNota, pTipoMov, pIdConsignacao, pItem.QtdConversao);
    consignacoes.GravaMvConsignacao(movimento);
    for (const TLotes &lote : pItem.Lotes)
        consignacoes.GravaMvConsignacaoLote(
            CriaMovimentoConsignacaoLote(lote.Codlote, movimento.Idmvconsignacao,
                                         lote.Quantidade));
}

bool TEntradaProdutosBO::GravaMovimentoLotes(const TNotaEntrada &pNota,
                                             const TItemEntrada &pItem) const
{
    const TCdoperc &operacao = pNota.TipoOperacao;
    if ((operacao.Devconsig != u"S"_s && operacao.Fatmercconsig != u"S"_s)
        || pItem.Lotes.isEmpty())
        return true;
    comPrefixoDeErro(u"Erro ao inserir o movimento de lotes. Motivo: \r"_s, [&] {
        const TMvlotesDao dao(vConexao);
        const QString filial = funcoes::CodEmpresaAtual;
        for (const TLotes &lote : pItem.Lotes) {
            if (const std::optional<TColMvlotes> antigos =
                    dao.Retorna(filial, u"01"_s, pNota.Documento, pItem.Produto->Codprod,
                                lote.Codlote, pItem.Id_Item)) {
                for (const TMvlotes &antigo : *antigos)
                    dao.FDeleta(filial, u"01"_s, pNota.Documento, pItem.Produto->Codprod,
                                lote.Codlote, antigo.Codfornec, antigo.Doctoorig,
                                pItem.Id_Item);
            }
            TMvlotes movimento;
            movimento.Codempresa = filial;
            movimento.Tipomov = lote.Tipomov;
            movimento.Documento = lote.Documento;
            movimento.Codprod = lote.CodProd;
            movimento.Codlote = lote.Codlote;
            movimento.Quantidade = lote.Quantidade;
            movimento.Dt_fabricacao = lote.Dt_fabricacao;
            movimento.Dt_validade = lote.Dt_validade;
            movimento.Codfornec = lote.CodFornec;
            movimento.Doctoorig = lote.Numdocorig;
            movimento.Id_Item = pItem.Id_Item;
            dao.FInsere(movimento);
        }
        return true;
    });
    return true;
}

bool TEntradaProdutosBO::GravaFaturamentoConsignacao(const TNotaEntrada &pNota,
                                                     const TItemEntrada &pItem) const
{
    if (pNota.TipoOperacao.Fatmercconsig != u"S"_s)
        return true;
    comPrefixoDeErro(
        u"Erro ao inserir o movimento de faturamento de consignação. Motivo: \r"_s, [&] {
            if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 0, true))
                return true;
            const TConsignacaoBO consignacoes(vConexao);
            const int id = consignacoes.RetornaIdConsignacao(
                funcoes::CodEmpresaAtual, pNota.Fornecedor.Codfornec, u"F"_s, QString(),
                pItem.Produto->Codprod, pItem.Grade.Codgrade);
            const double aberto = consignacoes.QuantidadeDispConsig(id);
            if (!controlaLoteEntradaProdutos(pItem)) {
                const bool parcial = aberto > pItem.QtdConversao;
                AtualizaSituacaoConsignacao(id, parcial ? 1 : 2);
                consignacoes.GravaMvConsignacao(CriaMovimentoConsignacao(
                    pNota, u"08"_s, id, parcial ? pItem.QtdConversao : aberto));
                return true;
            }
            const TMvconsignacao movimento =
                CriaMovimentoConsignacao(pNota, u"08"_s, id, pItem.QtdConversao);
            consignacoes.GravaMvConsignacao(movimento);
            AtualizaSituacaoConsignacao(id, consignacoes.QuantidadeDispConsig(id) <= 0 ? 2 : 1);
            const std::optional<TColConsignacaolote> lotes =
                consignacoes.RetornaConsignacaoLote(id);
            if (!lotes)
                return true;
            double resta = pItem.QtdConversao;
            for (const TConsignacaolote &lote : *lotes) {
                const double abertoLote = consignacoes.QuantidadeDispConsigLote(id, lote.Codlote);
                if (abertoLote < resta) {
                    consignacoes.GravaMvConsignacaoLote(CriaMovimentoConsignacaoLote(
                        lote.Codlote, movimento.Idmvconsignacao, abertoLote));
                    resta -= abertoLote;
                } else {
                    consignacoes.GravaMvConsignacaoLote(CriaMovimentoConsignacaoLote(
                        lote.Codlote, movimento.Idmvconsignacao, resta));
                    break;
                }
            }
            return true;
        });
    return true;
}

bool TEntradaProdutosBO::GravaEntradaConsignacao(const TNotaEntrada &pNota,
                                                 const TItemEntrada &pItem) const
{
    if (pNota.TipoOperacao.Entconsig != u"S"_s)
        return false;
    return comPrefixoDeErro(u"Erro ao inserir a consignação ou o movimento. Motivo: \r"_s, [&] {
        if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 1, true))
            return true;
        const TConsignacaoBO consignacoes(vConexao);
        TConsignacao consignacao;
        consignacao.Idconsignacao = consignacoes.RetornaProximoIdConsignacao();
        consignacao.Codempresa = funcoes::CodEmpresaAtual;
        consignacao.Tipoagente = u"F"_s;
        consignacao.Codigoagente = pNota.Fornecedor.Codfornec;
        consignacao.Documento = pNota.Documento;
        consignacao.Codprod = pItem.Produto->Codprod;
        consignacao.Codgrade = pItem.Grade.Codgrade;
        consignacao.Quantidade = pItem.QtdConversao;
        consignacao.Situacao = u"0"_s;
        consignacoes.GravaConsignacao(consignacao);
        for (const TLotes &lote : pItem.Lotes) {
            TConsignacaolote doLote;
            doLote.Idconsignacaolote = consignacoes.RetornaProximoIdConsignacaoLote();
            doLote.Idconsignacao = consignacao.Idconsignacao;
            doLote.Quantidade = lote.Quantidade;
            doLote.Codlote = lote.Codlote;
            consignacoes.GravaConsignacaoLote(doLote);
        }
        GravaMovimentoConsignacao(pNota, pItem, u"05"_s, consignacao.Idconsignacao);
        return true;
    });
}

bool TEntradaProdutosBO::GravaDevolucaoConsignacao(const TNotaEntrada &pNota,
                                                   const TItemEntrada &pItem,
                                                   const TCallBack &pCallBack) const
{
    if (pNota.TipoOperacao.Devconsig != u"S"_s)
        return true;
    const QString cliente = pNota.Fornecedor.Codcliente;
    if (cliente.trimmed().isEmpty()) {
        // Only a warning: the item is saved without the consignment movement.
        recusaEntradaProdutos(pCallBack,
                              u"Nenhum Cliente foi associado ao fornecedor \""_s
                                  + pNota.Fornecedor.Codfornec
                                  + u"\". Por isso, não será possível fazer a \"Devolução de "
                                    "Consignação\" do Produto \""_s
                                  + pItem.Produto->Codprod + u"\"."_s);
        return true;
    }
    comPrefixoDeErro(
        u"Erro ao inserir o movimento de consignação de devolução. Motivo: \r"_s, [&] {
            if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 0, false))
                return true;
            const TConsignacaoBO consignacoes(vConexao);
            const QString filial = funcoes::CodEmpresaAtual;
            const QString produto = pItem.Produto->Codprod;
            if (!controlaLoteEntradaProdutos(pItem)) {
                const int id =
                    consignacoes.RetornaIdConsignacao(filial, cliente, QString(),
                                                      documentoDoClienteEntradaProdutos(pNota),
                                                      produto, pItem.Grade.Codgrade);
                const double aberto = consignacoes.QuantidadeDispConsig(id);
                const bool parcial = aberto > pItem.QtdConversao;
                AtualizaSituacaoConsignacao(id, parcial ? 1 : 2);
                consignacoes.GravaMvConsignacao(CriaMovimentoConsignacao(
                    pNota, u"02"_s, id, parcial ? pItem.QtdConversao : aberto));
                return true;
            }
            const TLotesBO lotes(vConexao);
            const std::optional<TColMvlotes> movimentos =
                lotes.RetornaMovimentoLotes(filial, produto, pNota.Documento, pItem.Id_Item);
            if (!movimentos)
                return true;
            for (const TMvlotes &movimentoLote : *movimentos) {
                const int id = consignacoes.RetornaIdConsignacao(
                    filial, cliente, QString(), movimentoLote.Doctoorig, produto,
                    pItem.Grade.Codgrade);
                const TMvconsignacao movimento =
                    CriaMovimentoConsignacao(pNota, u"02"_s, id, movimentoLote.Quantidade);
                consignacoes.GravaMvConsignacao(movimento);
                AtualizaSituacaoConsignacao(id,
                                            consignacoes.QuantidadeDispConsig(id) <= 0 ? 2 : 1);
                if (const std::optional<TColMvlotes> doOrigem = lotes.RetornaMovimentoLotes(
                        filial, produto, pNota.Documento, movimentoLote.Doctoorig,
                        pItem.Id_Item)) {
                    for (const TMvlotes &lote : *doOrigem)
                        consignacoes.GravaMvConsignacaoLote(CriaMovimentoConsignacaoLote(
                            lote.Codlote, movimento.Idmvconsignacao, lote.Quantidade));
                }
            }
            return true;
        });
    return true;
}

bool TEntradaProdutosBO::ValidaExclusaoEntradaConsignacao(const QString &pCodFornec,
                                                          const QString &pDocumento,
                                                          const TCallBack &pCallBack,
                                                          double pQuantidade,
                                                          const QString &pCodGrade,
                                                          const QString &pCodProd) const
{
    const TConsignacaoBO consignacoes(vConexao);
    const int id = consignacoes.RetornaIdConsignacao(funcoes::CodEmpresaAtual, pCodFornec, u"F"_s,
                                                     pDocumento, pCodProd, pCodGrade);
    if (pQuantidade != consignacoes.QuantidadeDispConsig(id))
        return recusaEntradaProdutos(pCallBack,
                                     u"Impossível excluir esta entrada de Consignação pois "
                                     "existem Devoluções ou Faturamentos para a mesma."_s);
    return true;
}

bool TEntradaProdutosBO::ExcluiFaturamentoConsignacao(const TNotaEntrada &pNota,
                                                      const TItemEntrada &pItem) const
{
    if (pNota.TipoOperacao.Fatmercconsig != u"S"_s)
        return true;
    comPrefixoDeErro(
        u"Erro ao excluir o movimento de faturamento consignação. Motivo: \r"_s, [&] {
            const TConsignacaoBO consignacoes(vConexao);
            const QString fornecedor = pNota.Fornecedor.Codfornec;
            const int movimento =
                consignacoes.RetornaIdMvConsignacao(fornecedor, u"F"_s, pNota.Documento, QString());
            const int id = consignacoes.RetornaIdConsignacao(
                funcoes::CodEmpresaAtual, fornecedor, u"F"_s, QString(), pItem.Produto->Codprod,
                pItem.Grade.Codgrade);
            if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 1, true)
                || movimento == 0)
                return true;
            using UClassFuncoes::TFuncoes::FRound;
            const double total = consignacoes.RetornaQuantidadeConsignacao(
                funcoes::CodEmpresaAtual, fornecedor, u"F"_s, pNota.Documento);
            const double aberto = consignacoes.QuantidadeDispConsig(id);
            consignacoes.DeletaMVConsignacao(movimento);
            AtualizaSituacaoConsignacao(id, FRound(3, total) != FRound(3, aberto) ? 1 : 0);
            return true;
        });
    return true;
}

bool TEntradaProdutosBO::ExcluiEntradaConsignacao(const TNotaEntrada &pNota,
                                                  const TItemEntrada &pItem) const
{
    if (pNota.TipoOperacao.Atualest != u"S"_s || pNota.TipoOperacao.Entconsig != u"S"_s)
        return true;
    comPrefixoDeErro(u"Erro ao excluir a consignação. Motivo: \r"_s, [&] {
        const TConsignacaoBO consignacoes(vConexao);
        const QString fornecedor = pNota.Fornecedor.Codfornec;
        const int id = consignacoes.RetornaIdConsignacao(funcoes::CodEmpresaAtual, fornecedor,
                                                         u"F"_s, pNota.Documento,
                                                         pItem.Produto->Codprod, QString());
        if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 0, true))
            return true;
        consignacoes.DeletaConsignacao(id);
        if (consignacoes.PossuiMovimentoConsignacao(id)) {
            const int movimento = consignacoes.RetornaIdMvConsignacao(
                fornecedor, u"F"_s, pNota.Documento, QString::number(id));
            if (movimento != 0)
                consignacoes.DeletaMVConsignacao(movimento);
        }
        return true;
    });
    return true;
}

bool TEntradaProdutosBO::ExcluiDevolucaoConsignacao(const TNotaEntrada &pNota,
                                                    const TItemEntrada &pItem,
                                                    const TCallBack &pCallBack) const
{
    if (pNota.TipoOperacao.Atualest != u"S"_s || pNota.TipoOperacao.Devconsig != u"S"_s)
        return true;
    const QString cliente = pNota.Fornecedor.Codcliente;
    if (cliente.trimmed().isEmpty())
        return recusaEntradaProdutos(pCallBack,
                                     u"Nenhum Cliente foi associado ao fornecedor \""_s
                                         + pNota.Fornecedor.Codfornec
                                         + u"\". Por isso, não será possível cancelar a "
                                           "\"Devolução de Consignação\" do Produto \""_s
                                         + pItem.Produto->Codprod + u"\"."_s);
    return comPrefixoDeErro(u"Erro ao excluir a consignação. Motivo: \r"_s, [&] {
        const TConsignacaoBO consignacoes(vConexao);
        const int movimento = consignacoes.RetornaIdMvConsignacao(
            pNota.Fornecedor.Codfornec, u"F"_s, pNota.Documento, QString());
        if (!TEstoqueEntradaBO(vConexao).GravaEstoqueConsignado(pItem, 1, false)
            || movimento == 0)
            return true;
        consignacoes.DeletaMVConsignacao(movimento);
        const TCondicao documento = documentoDoClienteEntradaProdutos(pNota);
        const double total = consignacoes.RetornaQuantidadeConsignacao(
            funcoes::CodEmpresaAtual, cliente, u"C"_s, documento);
        const int id = consignacoes.RetornaIdConsignacao(funcoes::CodEmpresaAtual, cliente,
                                                         u"C"_s, documento, QString(), QString());
        const double aberto = consignacoes.QuantidadeDispConsig(id);
        using UClassFuncoes::TFuncoes::FRound;
        AtualizaSituacaoConsignacao(id, FRound(3, total) != FRound(3, aberto) ? 1 : 0);
        return ExcluiMovimentoLotes(pNota, pItem);
    });
}

bool TEntradaProdutosBO::ExcluiMovimentoLotes(const TNotaEntrada &pNota,
                                              const TItemEntrada &pItem) const
{
    return comPrefixoDeErro(u"Erro ao excluir movimentos de lotes na consignação. Motivo : "_s,
                            [&] {
                                const TMvlotesDao dao(vConexao);
                                const QString filial = funcoes::CodEmpresaAtual;
                                for (const TLotes &lote : pItem.Lotes) {
                                    const std::optional<TColMvlotes> linhas = dao.Retorna(
                                        filial, u"01"_s, pNota.Documento,
                                        pItem.Produto->Codprod, lote.Codlote, pItem.Id_Item);
                                    if (!linhas)
                                        return false;
                                    for (const TMvlotes &linha : *linhas)
                                        dao.FDeleta(filial, u"01"_s, pNota.Documento,
                                                    pItem.Produto->Codprod, lote.Codlote,
                                                    linha.Codfornec, linha.Doctoorig,
                                                    pItem.Id_Item);
                                }
                                return true;
                            });
}
