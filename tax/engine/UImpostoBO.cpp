#include "tax/engine/UImpostoBO.h"

#include "catalog/products/UProduto.h"
#include "catalog/products/UProdutodetalheDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.DocumentosEletronicos.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UCidadesDao.h"
#include "parameters/company/UFiliaisDao.h"
#include "parameters/company/UPaisesDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParanfseDao.h"
#include "partners/records/UCliente.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoc.h"
#include "tax/config/UAliquotaFCPDao.h"
#include "tax/config/UCSOSNPorProdutoDAO.h"
#include "tax/config/UCodigoBeneficioController.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UCsosn_cfopDAO.h"
#include "tax/config/UMotivoDesoneracaoController.h"
#include "tax/config/UPerfilImpostoController.h"
#include "tax/config/USTPorUFDao.h"
#include "tax/documents/UVendaNF.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TImpostoBO> g_instanciaImpostoBO;

/// Prefix + CR + "Motivo: " + the reason, keeping a database error's codes.
[[noreturn]] void relancaComMotivoImpostoBO(const QString &pPrefixo, const std::exception &pErro)
{
    lancaMantendoCodigos(pPrefixo + u"\rMotivo: "_s + mensagemDe(pErro), pErro);
}

/// Whether pParte occurs in pTexto; an empty part occurs nowhere.
bool ocorreImpostoBO(const QString &pParte, const QString &pTexto)
{
    return !pParte.isEmpty() && pTexto.contains(pParte);
}

bool umDeImpostoBO(const QString &pValor, std::initializer_list<const char16_t *> pLista)
{
    for (const char16_t *item : pLista)
        if (pValor == QString::fromUtf16(item))
            return true;
    return false;
}

bool semDetalheImpostoBO(const TProduto &pProduto)
{
    return pProduto.ProdutoDetalhe.Codprod.trimmed().isEmpty();
}

[[noreturn]] void produtoDesatualizadoImpostoBO(const TProduto &pProduto)
{
    throw EBase(u"O cadastro do produto "_s + pProduto.Codprod + u" - "_s + pProduto.Descricao
                + u" "_s + u"encontra-se desatualizado. Acesse o cadastro "_s
                + u"deste produto, atualize suas informações e salve."_s);
}

/// The first row of the profile for the state; null when none.
const TPerfilimposto_tributacao_uf *linhaUfImpostoBO(const std::optional<TPerfilimposto> &pPerfil,
                                                     const QString &pUf)
{
    if (!pPerfil)
        return nullptr;
    for (const auto &linha : pPerfil->TributacaoUF)
        if (linha.Uf == pUf)
            return &linha;
    return nullptr;
}

bool temLinhasImpostoBO(const std::optional<TPerfilimposto> &pPerfil)
{
    return pPerfil && !pPerfil->TributacaoUF.isEmpty();
}

/// A region set of the product: rate, base percentage, CST and message.
struct TConjuntoIcmsImpostoBO
{
    double aliquota;
    double base;
    QString cst;
    QString mensagem;
    int motivo;
};

TConjuntoIcmsImpostoBO conjuntoImpostoBO(const TProduto &p, int pRegiao)
{
    switch (pRegiao) {
    case 1:
        return {p.Aliqicmsreg01, p.Baseicmsreg01, p.Codtribut01, p.Mensagem01,
                p.MotivoDesoneracao01};
    case 2:
        return {p.Aliqicmsreg02, p.Baseicmsreg02, p.Codtribut02, p.Mensagem02,
                p.MotivoDesoneracao02};
    case 3:
        return {p.Aliqicmsreg03, p.Baseicmsreg03, p.Codtribut03, p.Mensagem03,
                p.MotivoDesoneracao03};
    case 4: // diversos
        return {p.Aliqicmsdiversos, p.Baseicmsdiversos, p.Codtributdiversos, p.Mensagemdiversos,
                p.MotivoDesoneracaoDiversos};
    case 5: // second diversos
        return {p.Aliqicmsdiversos2, p.Baseicmsdiversos2, p.Codtributdiversos2,
                p.Mensagemdiversos2, p.MotivoDesoneracaoDiversos2};
    default:
        return {p.Aliqicmsreg00, p.Baseicmsreg00, p.Codtribut00, p.Mensagem00,
                p.MotivoDesoneracao00};
    }
}
constexpr int g_diversosImpostoBO = 4;
constexpr int g_diversos2ImpostoBO = 5;

void aplicaConjuntoImpostoBO(TICMS &pIcms, const TConjuntoIcmsImpostoBO &pConjunto)
{
    pIcms.Aliquota = pConjunto.aliquota;
    pIcms.BasePerc = pConjunto.base;
    pIcms.CST = pConjunto.cst;
    pIcms.MensagemTrib = pConjunto.mensagem;
}

/// What the loaders need of an item: its sale's header, customer, branch and product.
struct TContextoItemImpostoBO
{
    IVendaTributada *venda = nullptr;
    std::shared_ptr<TPedidoc> cabecalho;
    std::shared_ptr<TProduto> produto;

    const TCliente &cliente() const { return *cabecalho->Cliente; }
    const TFiliais &filial() const { return *cabecalho->Filial; }
    bool servico() const { return produto->Tipoprod == u"S"_s; }
};

TContextoItemImpostoBO contextoImpostoBO(IItemTributado &pItem)
{
    TContextoItemImpostoBO contexto;
    contexto.venda = pItem.VendaItem();
    if (contexto.venda)
        contexto.cabecalho = contexto.venda->CabecalhoVenda();
    contexto.produto = pItem.ProdutoItem();
    if (!contexto.cabecalho || !contexto.produto)
        throw EBase(u"O item não tem venda, cabeçalho ou produto."_s);
    if (!contexto.cabecalho->Cliente)
        contexto.cabecalho->Cliente = std::make_shared<TCliente>();
    if (!contexto.cabecalho->Filial)
        contexto.cabecalho->Filial = std::make_shared<TFiliais>();
    return contexto;
}

bool estadoFaltaImpostoBO(const std::optional<TEstados> &pEstado)
{
    return !pEstado || pEstado->Estado.trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The engine and its parameters

TImpostoBO &TImpostoBO::getInstancia(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    if (!g_instanciaImpostoBO) {
        auto novo = std::make_unique<TImpostoBO>(pConexao, pCodEmpresa);
        g_instanciaImpostoBO = std::move(novo);
    } else if (&g_instanciaImpostoBO->vConexao.get() != &pConexao) {
        // The old connection may be closed or gone, or reach another database: nothing read
        // through it stays. Without a company loaded, a failed load is tried again next time.
        g_instanciaImpostoBO->vConexao = pConexao;
        g_instanciaImpostoBO->m_codEmpresa.clear();
        g_instanciaImpostoBO->CarregaParametros(pCodEmpresa);
    } else if (g_instanciaImpostoBO->m_codEmpresa != pCodEmpresa) {
        g_instanciaImpostoBO->CarregaParametros(pCodEmpresa);
    }
    return *g_instanciaImpostoBO;
}

void TImpostoBO::destruirInstancia()
{
    std::unique_ptr<TImpostoBO> antigo = std::move(g_instanciaImpostoBO);
}

TImpostoBO::TImpostoBO(TFbConexao &pConexao, const QString &pCodEmpresa)
    : vConexao(pConexao)
    , vPerfilImpostoController(TPerfilImpostoController::getInstancia())
{
    CarregaParametros(pCodEmpresa);
}

void TImpostoBO::CarregaParametros(const QString &pCodEmpresa)
{
    // A failed load must not leave the records of two companies mixed: everything is read into
    // locals and kept only when all of it was read.
    try {
        TParametrosBO parametros(vConexao);
        TParacad paraCad = parametros.ParaCad();
        TParatlm paraTlm = parametros.ParaTlm();
        std::optional<TParanf> paraNf = parametros.ParaNF();
        TParafat paraFat = parametros.ParaFat();
        TParanfe paraNfe = parametros.getParanfe(pCodEmpresa);
        std::optional<TParanfse> paraNfse = TParanfseDao(vConexao).FRetorna(pCodEmpresa);
        std::optional<TFiliais> filiais = TFiliaisDao(vConexao).FRetorna(pCodEmpresa);
        const TParaDiv difal = parametros.getParaDiv(u"UF_GERARDIFALSIMPLESNACIONAL"_s);
        const std::optional<TParaDivEmp> ipiOutras = parametros.getParaDivEmp(
            pCodEmpresa, u"INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"_s);

        vParaCad = std::move(paraCad);
        vParaTlm = std::move(paraTlm);
        vParaNf = std::move(paraNf);
        vParaFat = std::move(paraFat);
        vParaNfe = std::move(paraNfe);
        vParaNfse = std::move(paraNfse);
        vFiliais = std::move(filiais);
        vUFGerarDifalSimplesNacional = difal.CampoString;
        vInformaIPIOutrasDespesas = ipiOutras && ipiOutras->CampoInteger == 1;
        m_codEmpresa = pCodEmpresa;
        m_chaveVenda.clear();
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao carregar os dados:"_s, e);
    }
}

// ---------------------------------------------------------------------------------------------
// Sale context

void TImpostoBO::CarregaDadosOperacao(IVendaTributada &pVenda, bool pPreVenda)
{
    const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
    if (!cabecalho)
        throw EBase(u"A venda não tem cabeçalho."_s);
    const TCliente cliente = cabecalho->Cliente ? *cabecalho->Cliente : TCliente();
    const TFiliais filial = cabecalho->Filial ? *cabecalho->Filial : TFiliais();

    // Items of one sale share its context: read it again only for another sale or header.
    const QString chave = QString::number(reinterpret_cast<quintptr>(cabecalho.get()))
                          + u'|' + cabecalho->Codpedido + u'|' + cabecalho->Codoper + u'|'
                          + cabecalho->CodoperImpostosPrevenda + u'|'
                          + (pPreVenda ? u"1"_s : u"0"_s) + u'|' + cliente.Codcliente + u'|'
                          + cliente.Estado + u'|' + cliente.Codcidade + u'|' + filial.Codempresa
                          + u'|' + filial.Estado;
    if (chave == m_chaveVenda)
        return;
    m_chaveVenda.clear();
    m_perfis.clear();
    m_paraDivEmp.clear();

    vCdoperc.reset();
    vPreVenda = false;
    if (!cabecalho->Codpedido.trimmed().isEmpty()) {
        if (cabecalho->Operacao && !cabecalho->Operacao->Codoper.trimmed().isEmpty())
            vCdoperc = *cabecalho->Operacao;
    } else {
        vCdoperc = TCdopercDaoImpl(vConexao).FRetorna(cabecalho->Codoper);
    }
    if (pPreVenda && !cabecalho->CodoperImpostosPrevenda.trimmed().isEmpty()) {
        vCdoperc = TCdopercDaoImpl(vConexao).FRetorna(cabecalho->CodoperImpostosPrevenda);
        vPreVenda = true;
    }
    vUFdestino = cliente.UF;
    vUForigem = filial.UF;
    vCidadeCliente = cliente.Cidade;
    vUFEntrega = cliente.UFEntrega;

    const QString cr = u"\r"_s;
    const QString quem = cliente.Codcliente + u" - "_s + cliente.Nome;
    if (!vCdoperc || vCdoperc->Codoper.trimmed().isEmpty())
        throw EBase(u"Não foi encontrado o cadastro do tipo de operação do pedido "_s
                    + cabecalho->Codpedido + cr
                    + u"Por favor verifique o cadastro de tipos de operação."_s);
    if (estadoFaltaImpostoBO(vUFdestino))
        throw EBase(u"Não foi encontrado o cadastro do estado do cliente "_s + quem + cr
                    + u"Por favor verifique o cadastro do cliente e o cadastro de estados."_s);
    if (estadoFaltaImpostoBO(vUForigem))
        throw EBase(u"Não foi encontrado o cadastro do estado desta filial: "_s + filial.Estado
                    + u"."_s + cr
                    + u"Por favor verifique o cadastro da filial e o cadastro de estados."_s);
    if (!vCidadeCliente || vCidadeCliente->Codcidade.trimmed().isEmpty())
        throw EBase(u"Não foi encontrado o cadastro da cidade do cliente "_s + quem + cr
                    + u"Por favor verifique o cadastro do cliente e o cadastro de cidades."_s);
    if (estadoFaltaImpostoBO(vUFEntrega))
        throw EBase(u"Não foi encontrado o cadastro do estado de entrega do cliente "_s + quem
                    + cr
                    + u"Por favor verifique o cadastro do cliente e o cadastro de estados."_s);
    m_chaveVenda = chave;
}

bool TImpostoBO::retornaPerfilImposto(const QString &pCodProd, const QString &pCodEmpresa,
                                      const QString &pCodOper, const QString &pCodClasFiscal,
                                      const QString &pCodSegmento)
{
    try {
        const QString chave = u"NF|"_s + pCodProd + u'|' + pCodEmpresa + u'|' + pCodOper + u'|'
                              + pCodClasFiscal + u'|' + pCodSegmento;
        auto achado = m_perfis.constFind(chave);
        if (achado == m_perfis.constEnd() || m_chaveVenda.isEmpty())
            achado = m_perfis.insert(chave, vPerfilImpostoController.buscaPerfilImpostoNF(
                                                pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal,
                                                pCodSegmento));
        vPerfilImpostoNF = achado.value();
        return vPerfilImpostoNF.has_value();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

std::optional<TPerfilimposto> TImpostoBO::perfilBahia(IItemTributado &pItem, bool pSubstituicao)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TFiliais logada = TSessao::get().Filial();
    const QString codOper = codOperItem(*item.cabecalho);
    const QString &codProd = item.produto->Codprod;
    const QString chave = (pSubstituicao ? u"BAS|"_s : u"BA|"_s) + codProd + u'|'
                          + logada.Codempresa + u'|' + codOper;
    auto achado = m_perfis.constFind(chave);
    if (achado != m_perfis.constEnd() && !m_chaveVenda.isEmpty())
        return achado.value();
    std::optional<TPerfilimposto> perfil;
    if (pSubstituicao)
        perfil = vPerfilImpostoController.buscaPerfilImpostoNFSubstBA(
            codProd, logada.Codempresa,
            RetornaCodOperPerfilImpostoSubst(codProd, logada.Estado, codOper, logada.Codempresa),
            QString(), QString());
    else
        perfil = vPerfilImpostoController.buscaPerfilImpostoNF(codProd, logada.Codempresa, codOper,
                                                              QString(), QString());
    m_perfis.insert(chave, perfil);
    return perfil;
}

QString TImpostoBO::codOperItem(const TPedidoc &pCabecalho) const
{
    return vPreVenda ? pCabecalho.CodoperImpostosPrevenda : pCabecalho.Codoper;
}

int TImpostoBO::paraDivEmpLogada(const QString &pParametro)
{
    auto achado = m_paraDivEmp.constFind(pParametro);
    if (achado != m_paraDivEmp.constEnd() && !m_chaveVenda.isEmpty())
        return achado.value();
    const std::optional<TParaDivEmp> entrada =
        TParametrosBO(vConexao).getParaDivEmp(TSessao::get().Filial().Codempresa, pParametro);
    const int valor = entrada ? entrada->CampoInteger : 0;
    m_paraDivEmp.insert(pParametro, valor);
    return valor;
}

const TCdoperc &TImpostoBO::operacao() const
{
    static const TCdoperc vazia;
    return vCdoperc ? *vCdoperc : vazia;
}

const TEstados &TImpostoBO::estadoEntrega() const
{
    static const TEstados vazio;
    if (!estadoFaltaImpostoBO(vUFEntrega))
        return *vUFEntrega;
    return vUFdestino ? *vUFdestino : vazio;
}

QString TImpostoBO::RetornaCSOSN(IItemTributado &pItem)
{
    try {
        IVendaTributada *venda = pItem.VendaItem();
        const std::shared_ptr<TPedidoc> cabecalho = venda ? venda->CabecalhoVenda() : nullptr;
        const std::shared_ptr<TProduto> produto = pItem.ProdutoItem();
        if (!vFiliais || !cabecalho || !cabecalho->Cliente || !produto)
            return QString();
        return RetornaCSOSN(cabecalho->Cliente->Codcliente, produto->Codprod);
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

QString TImpostoBO::RetornaCSOSN(const QString &pCodCli, const QString &pCodPrd)
{
    try {
        if (pCodCli.trimmed().isEmpty() || pCodPrd.trimmed().isEmpty() || !vFiliais)
            return QString();
        const std::optional<TCliente> cliente = TClienteDao(vConexao).FRetorna(pCodCli);
        if (!cliente)
            return QString();
        const int tipoPessoa = cliente->Pessoa_fj == u"F"_s ? 0 : 1;
        int operacao = vFiliais->Estado == cliente->Estado ? 0 : 1;
        if (!cliente->Codpais.trimmed().isEmpty()
            && cliente->Codpais != TPaisesDao(vConexao).RetornaPaisBrasil())
            operacao = 2;

        TCSOSNPorProdutoDAO dao(vConexao);
        std::optional<TCSOSNPorProduto> linha;
        const auto porOperacao = [&](int pOperacao) {
            return dao.FRetorna(TCondicao(u" Where Csosn_Prod.Tipopessoa = :TIPOPESSOA\r"
                                          u"   And Csosn_Prod.Codprod = :CODPROD\r"
                                          u"   And Csosn_Prod.Operacao = %1"_s.arg(pOperacao))
                                    .Valor(u"TIPOPESSOA"_s, tipoPessoa)
                                    .Valor(u"CODPROD"_s, pCodPrd));
        };
        if (operacao == 0)
            linha = porOperacao(0);
        if (!linha && operacao == 1)
            linha = porOperacao(1);
        if (!linha)
            linha = dao.FRetorna(TCondicao(u" Where Csosn_Prod.Padrao = 1\r"
                                           u"   And Csosn_Prod.Codprod = :CODPROD"_s)
                                     .Valor(u"CODPROD"_s, pCodPrd));
        if (linha)
            return linha->CSOSNProduto;
        const std::optional<TProdutodetalhe> detalhe = TProdutodetalheDao(vConexao).FRetorna(pCodPrd);
        return detalhe ? detalhe->Codcsosn : QString();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TImpostoBO::VerificaSeSegueRegraParaSimplesNacionalBahia(IItemTributado &pItem)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TFiliais logada = TSessao::get().Filial();
    const TCliente &cliente = item.cliente();
    return logada.Estado == u"BA"_s && cliente.Estado == logada.Estado
           && logada.Regimetributario == u"S"_s
           && paraDivEmpLogada(u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s) == 1
           && cliente.Tipocliente == u"0"_s && cliente.Pessoa_fj == u"F"_s;
}

QString TImpostoBO::RetornaCodOperPerfilImpostoSubst(const QString &pCodProd, const QString &pUf,
                                                     const QString &pCodOper,
                                                     const QString &pCodFilial)
{
    Q_UNUSED(pCodOper); // the substitution profile is found whatever the operation
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PERFILIMPOSTO_OPERACAO.CODOPER FROM PERFILIMPOSTO_OPERACAO"
            u" INNER JOIN PERFILIMPOSTO_ITENS"
            u" ON PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO"
            u" INNER JOIN PERFILIMPOSTO_FILIAL"
            u" ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO"
            u" INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO ="
            u" PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO"
            u" INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO"
            u" = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO"
            u" INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO"
            u" WHERE PERFILIMPOSTO_ITENS.CODPROD = :CODPROD AND PERFILIMPOSTO.ATIVO = 1"
            u" AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA"
            u" AND PERFILIMPOSTO_TRIBUTACAO_UF.UF = :UF"
            u" AND PERFILIMPOSTO_TRIBUTACAO_UF.CSOSN IN ('0201', '0202')"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodFilial);
    qry.ParamByName(u"UF"_s).AsString(pUf);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

bool TImpostoBO::EstadoNaRegiao(const TEstados &pEstado, const QString &pRegiao)
{
    return ocorreImpostoBO(pEstado.Estado, pRegiao);
}

bool TImpostoBO::VerificaRetornoConsertoDemonstracao(const TCdoperc &pOperacao)
{
    QString cfops = pOperacao.Nop + pOperacao.Nop2;
    cfops = cfops.remove(u'/').trimmed();
    return (cfops == u"6913"_s || cfops == u"5916"_s) && pOperacao.Devcmp == u"N"_s
           && pOperacao.Devvenda == u"N"_s && pOperacao.Tpoperacao == u"B"_s;
}

void TImpostoBO::CarregaEnquadramentoIPI(IItemTributado &pItem)
{
    const std::shared_ptr<TProduto> produto = pItem.ProdutoItem();
    if (!produto)
        return;
    TIPI &ipi = pItem.ImpostosItem().IPI;
    if (!produto->CodEnqIpi.trimmed().isEmpty() && ipi.CodEnq.trimmed().isEmpty())
        ipi.CodEnq = produto->CodEnqIpi;
}

bool TImpostoBO::VerificaOperacaoImportacao(IVendaTributada &pVenda)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        const QString estado = cabecalho && cabecalho->Cliente ? cabecalho->Cliente->Estado
                                                               : QString();
        return estado == u"EX"_s && vCidadeCliente && vCidadeCliente->Cidade == u"EXTERIOR"_s
               && vCidadeCliente->Estado == u"EX"_s && operacao().Tpoperacao == u"A"_s
               && operacao().Nop.startsWith(u'3');
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao calcular imposto de importação:"_s, e);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading an item

void TImpostoBO::CarregaImpostosItem(IItemTributado &pItem, bool pPrevenda)
{
    try {
        const std::shared_ptr<TProduto> produto = pItem.ProdutoItem();
        IVendaTributada *venda = pItem.VendaItem();
        if (!produto || !venda || !venda->CabecalhoVenda())
            return;
        const TPedidoc &cabecalho = *venda->CabecalhoVenda();
        CarregaDadosOperacao(*venda, pPrevenda);
        vPreVenda = pPrevenda;

        QString codOper = cabecalho.Codoper;
        if (pPrevenda && !cabecalho.CodoperImpostosPrevenda.trimmed().isEmpty())
            codOper = cabecalho.CodoperImpostosPrevenda;
        const QString codEmpresa = cabecalho.Filial ? cabecalho.Filial->Codempresa : QString();
        const QString segmento = cabecalho.Cliente ? cabecalho.Cliente->Codsegmento : QString();
        vTemPerfilImposto = retornaPerfilImposto(produto->Codprod, codEmpresa, codOper,
                                                 produto->Codclasfis, segmento);
        if (vTemPerfilImposto)
            pItem.DefinePerfilImpostoItem(vPerfilImpostoNF->Tributacao.BloquearAlteracaoEmissaoNF,
                                          vPerfilImpostoNF->Tributacao.Id);
        else
            pItem.DefinePerfilImpostoItem(false, 0);

        TImposto &impostos = pItem.ImpostosItem();
        if (produto->Tipoprod != u"S"_s) {
            impostos.IPI.Aliquota = AliquotaIPI(pItem);
            CarregaEnquadramentoIPI(pItem);
            CarregaICMSItem(pItem);
            icmsStNaoContribuinte(pItem);
            impostos.ICMS.CodigoBeneficio = TCodigoBeneficioController::RetornaCodigoBeneficio(
                produto->Codprod, impostos.ICMS.CST, TTipoCodTribBeneficio::tbCST);
            impostos.ICMS.AliquotaAprovCreditoICMS = AliquotaCreditoICMS(pItem);
            if (!pPrevenda) {
                CarregaPISItem(pItem);
                CarregaCOFINSItem(pItem);
            }
            CarregaICMSSTItem(pItem);
            pItem.DefineMotivoDesoneracaoItem(RetornaMotivoDesoneracao(pItem));
        } else {
            impostos.ISS.Aliquota = RetornaAliquotaISS(pItem);
            impostos.ISS.AliqCredito = RetornaAliquotaCreditoISS(pItem);
            impostos.IRRF.Aliquota = AliquotaIRRF(pItem);
            CarregaICMSItem(pItem);
            icmsStNaoContribuinte(pItem);
            CarregaPISItem(pItem);
            CarregaCOFINSItem(pItem);
            impostos.CSLL.Aliquota = AliquotaCSLL(pItem);
        }
        DefineCFOPItem(pItem);
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao calcular os impostos do produto."_s, e);
    }
}

void TImpostoBO::icmsStNaoContribuinte(IItemTributado &pItem)
{
    if (!VerificaSeGeraIcmsStNaoContribuinte(pItem))
        return;
    TICMS &icms = pItem.ImpostosItem().ICMS;
    icms.CST = icms.CST.left(1) + u"10"_s;
    DefineCFOPItem(pItem);
}

// ---------------------------------------------------------------------------------------------
// ICMS rate, CST and CSOSN

void TImpostoBO::aplicaFcpA(TICMS &pIcms, double pAliqFcp, double pAliqFcpSt) const
{
    pIcms.FCP.Aliquota = pIcms.Aliquota > 0 ? pAliqFcp : 0.0;
    if (pIcms.CST != u"010"_s) {
        if (operacao().Devcmp != u"S"_s)
            pIcms.FCPST.Aliquota = 0.0;
    } else {
        pIcms.FCPST.Aliquota = pAliqFcpSt;
    }
}

void TImpostoBO::aplicaFcpB(TICMS &pIcms) const
{
    pIcms.FCP.Aliquota = 0.0;
    if (operacao().Devcmp != u"S"_s)
        pIcms.FCPST.Aliquota = 0.0;
}

void TImpostoBO::aplicaDiferimento(TICMS &pIcms, const TProduto &pProduto) const
{
    if (pIcms.CST.mid(1, 2) == u"51"_s)
        pIcms.PercDiferimento = pProduto.PercPadraoDiferimento;
}

void TImpostoBO::CarregaICMSItem(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        if (!vCdoperc || vCdoperc->Codoper.trimmed().isEmpty())
            vCdoperc = TCdopercDaoImpl(vConexao).FRetorna(item.cabecalho->Codoper);
        TICMS &icms = pItem.ImpostosItem().ICMS;
        icms.Aliquota = 0.0;
        icms.BasePerc = 0.0;
        const double aliqFcp = TAliquotaFCPDao(vConexao).retornaAliquota(item.produto->Codprod,
                                                                        item.cliente().Estado);
        const double aliqFcpSt =
            TSTPorUFDao(vConexao).RetornaAliqFCP(item.produto->Codprod, item.cliente().Estado);

        if (vTemPerfilImposto) {
            if (icmsComPerfil(pItem))
                return;
            isencaoSimplesNacional(pItem);
            icmsStNaoContribuinte(pItem);
            return;
        }
        icmsSemPerfil(pItem, aliqFcp, aliqFcpSt);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao retornar alíquota de ICMS.\r\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

/// True when the profile decided everything; false when no row covers the sale.
bool TImpostoBO::icmsComPerfil(IItemTributado &pItem)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TProduto &produto = *item.produto;
    const TCliente &cliente = item.cliente();
    const TFiliais &filial = item.filial();
    const TCdoperc &op = operacao();
    TICMS &icms = pItem.ImpostosItem().ICMS;

    icms.MensagemTrib.clear();
    if (semDetalheImpostoBO(produto))
        produtoDesatualizadoImpostoBO(produto);
    if (op.Icms != u"S"_s && op.FaturamentoEntregaFutura == 2)
        return true;
    if (produto.Codprod.startsWith(u'P')) {
        icms.Aliquota = vParaCad.Icmspadrao;
        icms.BasePerc = 100;
        icms.CST = u"000"_s;
        icms.FCP.Aliquota = 0.0;
        icms.FCPST.Aliquota = 0.0;
        return true;
    }

    const auto csosnDaLinha = [&](const TPerfilimposto_tributacao_uf &pLinha) {
        if (vPerfilImpostoController.UsaCSOSNPerfilImposto() && !pLinha.CSOSN.trimmed().isEmpty()) {
            icms.CSOSN = pLinha.CSOSN;
            return;
        }
        const QString csosn = RetornaCSOSN(pItem);
        if (!csosn.trimmed().isEmpty())
            icms.CSOSN = csosn;
        else if (!pLinha.CSOSN.trimmed().isEmpty())
            icms.CSOSN = pLinha.CSOSN.trimmed();
        else
            icms.CSOSN = produto.ProdutoDetalhe.Codcsosn;
    };
    const auto cstEmBranco = [&] {
        if (icms.CST.trimmed().isEmpty()
            && (filial.Regimetributario == u"S"_s || produto.Tipoprod == u"S"_s))
            icms.CST = u"041"_s;
    };

    if (EstadoNaRegiao(estadoEntrega(), filial.Estado)) {
        const TPerfilimposto_tributacao_uf *linha = linhaUfImpostoBO(vPerfilImpostoNF, filial.Estado);
        if (!linha)
            return false;
        icms.CST = linha->CST;
        const bool bahia = VerificaSeSegueRegraParaSimplesNacionalBahia(pItem)
                           && item.cabecalho->Tipopedidoimportado != u"56"_s
                           && op.Imprimenf != u"N"_s && op.Devvenda == u"N"_s;
        if (bahia) {
            const std::optional<TPerfilimposto> perfilBA = perfilBahia(pItem, false);
            if (temLinhasImpostoBO(perfilBA)) {
                const TPerfilimposto_tributacao_uf &r0 = perfilBA->TributacaoUF.first();
                const bool daFilial = r0.Uf == filial.Estado;
                if (daFilial && umDeImpostoBO(r0.CSOSN, {u"0101", u"0102"})) {
                    const std::optional<TPerfilimposto> subst = perfilBahia(pItem, true);
                    if (temLinhasImpostoBO(subst)) {
                        const QString logada = TSessao::get().Filial().Estado;
                        for (const auto &r : subst->TributacaoUF) {
                            if (r.Uf != logada || !umDeImpostoBO(r.CSOSN, {u"0201", u"0202"}))
                                continue;
                            if (icms.CSOSN.trimmed().isEmpty())
                                icms.CSOSN = r.CSOSN;
                            if (icms.CST.trimmed().isEmpty())
                                icms.CST = u"060"_s;
                        }
                    } else if (icms.CSOSN.trimmed().isEmpty()) {
                        icms.CSOSN = u"0202"_s;
                    }
                } else if (daFilial && r0.CSOSN == u"0500"_s) {
                    if (icms.CSOSN.trimmed().isEmpty())
                        icms.CSOSN = u"0500"_s;
                    if (icms.CST.trimmed().isEmpty())
                        icms.CST = u"041"_s;
                } else if (daFilial && umDeImpostoBO(r0.CSOSN, {u"0201", u"0202"})) {
                    if (icms.CSOSN.trimmed().isEmpty())
                        icms.CSOSN = r0.CSOSN;
                    if (icms.CST.trimmed().isEmpty())
                        icms.CST = u"060"_s;
                    return true;
                }
            }
        } else {
            csosnDaLinha(*linha);
            cstEmBranco();
        }
        icms.Aliquota = linha->Aliqicms;
        icms.BasePerc = linha->Baseicms;
        if (cliente.Tipocliente == u"0"_s)
            aplicaFcpA(icms, linha->Aliqfcp, linha->Aliqfcpst);
        aplicaDiferimento(icms, produto);
        return true;
    }

    const TPerfilimposto_tributacao_uf *linha = linhaUfImpostoBO(vPerfilImpostoNF, cliente.Estado);
    if (!linha)
        return false;
    icms.CST = linha->CST;
    cstEmBranco();
    csosnDaLinha(*linha);
    icms.Aliquota = linha->Aliqicms;
    icms.BasePerc = linha->Baseicms;
    icms.FCP.Aliquota = linha->Aliqfcp;
    if (op.Devcmp != u"S"_s)
        icms.FCPST.Aliquota = linha->Aliqfcpst;
    aplicaDiferimento(icms, produto);
    return true;
}

void TImpostoBO::icmsSemPerfil(IItemTributado &pItem, double pAliqFcp, double pAliqFcpSt)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TProduto &produto = *item.produto;
    const TCliente &cliente = item.cliente();
    const TFiliais &filial = item.filial();
    const TCdoperc &op = operacao();
    TICMS &icms = pItem.ImpostosItem().ICMS;

    icms.CST = produto.Codtribut00;
    icms.MensagemTrib.clear();
    if (semDetalheImpostoBO(produto))
        produtoDesatualizadoImpostoBO(produto);
    const QString csosn = RetornaCSOSN(pItem);
    icms.CSOSN = !csosn.trimmed().isEmpty() ? csosn : produto.ProdutoDetalhe.Codcsosn;
    if (op.Icms != u"S"_s)
        return;
    if (produto.Codprod.startsWith(u'P')) {
        icms.Aliquota = vParaCad.Icmspadrao;
        icms.BasePerc = 100;
        icms.CST = u"000"_s;
        icms.FCP.Aliquota = 0.0;
        icms.FCPST.Aliquota = 0.0;
        return;
    }

    const bool mesmoEstado = filial.Estado == cliente.Estado;
    const bool tipoNosDiversos = ocorreImpostoBO(cliente.Tipocliente, produto.Tipodiversos);
    const bool pessoaFisica = cliente.Pessoa_fj == u"F"_s;
    const bool temConjunto03 = !produto.Codtribut03.trimmed().isEmpty();
    const auto aplica = [&](int pConjunto, bool pVarianteA) {
        aplicaConjuntoImpostoBO(icms, conjuntoImpostoBO(produto, pConjunto));
        if (pVarianteA) {
            if (cliente.Tipocliente == u"0"_s)
                aplicaFcpA(icms, pAliqFcp, pAliqFcpSt);
        } else {
            aplicaFcpB(icms);
        }
        aplicaDiferimento(icms, produto);
    };

    if (vParaCad.Icmsporregiao != u"S"_s) {
        aplica(0, true);
    } else if (mesmoEstado && vParaFat.Tribunicaregiao00 == u"S"_s) {
        aplicaConjuntoImpostoBO(icms, conjuntoImpostoBO(produto, 0));
        if (cliente.Tipocliente != u"0"_s) {
            if (icms.CST != u"010"_s) {
                if (op.Devcmp != u"S"_s)
                    icms.FCPST.Aliquota = 0.0;
            } else {
                icms.FCPST.Aliquota = pAliqFcpSt;
            }
        } else {
            icms.FCP.Aliquota = icms.Aliquota > 0 ? pAliqFcp : 0.0;
        }
        aplicaDiferimento(icms, produto);
    } else if (vParaCad.ICMSPFForaUFProdSTEnt == 1 && pessoaFisica
               && produto.Substrib == u"S"_s && temConjunto03 && !tipoNosDiversos
               && !mesmoEstado) {
        aplica(3, true);
    } else if (!produto.Segmentoicmdiversos.trimmed().isEmpty()
               && produto.Segmentoicmdiversos == cliente.Codsegmento) {
        aplica(g_diversos2ImpostoBO, false);
    } else if (pessoaFisica && !tipoNosDiversos && temConjunto03 && mesmoEstado) {
        aplica(3, true);
    } else if (mesmoEstado) {
        aplica(!cliente.Tipocliente.trimmed().isEmpty() && tipoNosDiversos ? g_diversosImpostoBO
                                                                          : 0,
               false);
    } else if (EstadoNaRegiao(estadoEntrega(), vParaFat.Regiao01)) {
        aplica(1, true);
    } else if (EstadoNaRegiao(estadoEntrega(), vParaFat.Regiao02)) {
        aplica(2, true);
    } else {
        icms.Aliquota = estadoEntrega().Aliqicm;
        icms.BasePerc = 100;
        isencaoSimplesNacional(pItem);
        icmsStNaoContribuinte(pItem);
    }
}

void TImpostoBO::isencaoSimplesNacional(IItemTributado &pItem)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TCdoperc &op = operacao();
    if (item.filial().Regimetributario != u"S"_s || vParaNfe.Codregtribut == u"2"_s
        || VerificaOperacaoImportacao(*item.venda) || op.Nfeajuste == u"1"_s
        || op.Devcmp == u"S"_s || VerificaRetornoConsertoDemonstracao(op))
        return;
    TICMS &icms = pItem.ImpostosItem().ICMS;
    if (icms.CST.isEmpty() || umDeImpostoBO(icms.CST.mid(1, 2), {u"30", u"60", u"61"}))
        return;
    icms.Aliquota = 0.0;
    icms.BasePerc = 0.0;
    icms.CST = u"041"_s;
    icms.FCP.Aliquota = 0.0;
    icms.FCPST.Aliquota = 0.0;
}

// ---------------------------------------------------------------------------------------------
// ICMS-ST parameters

bool TImpostoBO::VerificaSeGeraIcmsStNaoContribuinte(IItemTributado &pItem)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    return paraDivEmpLogada(u"GERARICMSSTNAOCONTRIBUINTE"_s) == 1
           && operacao().GeraIcmsStNaoContribuinte == 1 && item.cliente().ContribuinteICMS == 0
           && item.produto->PercMvaNaoContribuinte > 0.001;
}

void TImpostoBO::CarregaICMSSTItem(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        const TCdoperc &op = operacao();
        if (vParaCad.Substribsaida != u"S"_s || op.Substribmanual == u"S"_s)
            return;
        const TProduto &produto = *item.produto;
        const TProdutodetalhe &detalhe = produto.ProdutoDetalhe;
        const TCliente &cliente = item.cliente();
        const TFiliais &filial = item.filial();
        TICMS &icms = pItem.ImpostosItem().ICMS;

        const bool naoContribuinte = VerificaSeGeraIcmsStNaoContribuinte(pItem);
        if (!naoContribuinte && cliente.Tipocliente == u"0"_s)
            return;
        if (naoContribuinte) {
            icms.PercMVAICMSST = produto.PercMvaNaoContribuinte;
            return;
        }
        if (!vTemPerfilImposto && !produto.Codsegmentosubtribsaida.trimmed().isEmpty()
            && produto.Codsegmentosubtribsaida != cliente.Codsegmento)
            return;
        if (op.Devcmp == u"S"_s)
            return;

        const auto zeraSt = [&icms] {
            icms.AliquotaICMSST = 0.0;
            icms.BasePercICMSST = 0.0;
            icms.PercMVAICMSST = 0.0;
            icms.AliquotaICMSSTOrigem = 0.0;
            icms.PercReducaoBaseST = 0.0;
        };
        const bool bahia = VerificaSeSegueRegraParaSimplesNacionalBahia(pItem)
                           && item.cabecalho->Tipopedidoimportado != u"56"_s
                           && op.Imprimenf != u"N"_s;

        if (vTemPerfilImposto) {
            zeraSt();
            const auto defineSt = [&icms](const TPerfilimposto_tributacao_uf &pLinha) {
                icms.AliquotaICMSST = pLinha.Aliqicmsst;
                icms.BasePercICMSST = pLinha.Baseicmsst;
                icms.PercMVAICMSST = pLinha.Mvaicmsst;
                icms.PercReducaoBaseST = 100 - icms.BasePercICMSST;
                icms.AliquotaICMSSTOrigem = icms.Aliquota;
            };
            if (bahia) {
                const std::optional<TPerfilimposto> perfilBA = perfilBahia(pItem, false);
                if (!temLinhasImpostoBO(perfilBA))
                    return;
                for (const auto &linha : perfilBA->TributacaoUF) {
                    if (linha.Uf != filial.Estado)
                        continue;
                    if (umDeImpostoBO(linha.CSOSN, {u"0101", u"0102"})) {
                        const std::optional<TPerfilimposto> subst = perfilBahia(pItem, true);
                        const QString logada = TSessao::get().Filial().Estado;
                        if (subst)
                            for (const auto &r : subst->TributacaoUF)
                                if (r.Uf == logada && umDeImpostoBO(r.CSOSN, {u"0201", u"0202"})) {
                                    defineSt(r);
                                    return;
                                }
                    } else if (linha.CSOSN == u"0500"_s) {
                        zeraSt();
                    } else if (umDeImpostoBO(linha.CSOSN, {u"0201", u"0202"})) {
                        defineSt(linha);
                        return;
                    }
                }
                return;
            }
            const QString uf = EstadoNaRegiao(estadoEntrega(), filial.Estado) ? filial.Estado
                                                                              : cliente.Estado;
            if (const TPerfilimposto_tributacao_uf *linha = linhaUfImpostoBO(vPerfilImpostoNF, uf))
                defineSt(*linha);
            return;
        }

        if (bahia && op.Devvenda == u"N"_s)
            return;
        const TEstados destino = vUFdestino ? *vUFdestino : TEstados();
        const TEstados origem = vUForigem ? *vUForigem : TEstados();
        const bool regional1 = produto.Substribsaidar1 == u"S"_s
                               && EstadoNaRegiao(destino, vParaFat.Regiao01);
        const bool regional2 = produto.Substribsaidar2 == u"S"_s
                               && EstadoNaRegiao(destino, vParaFat.Regiao02);
        const bool pessoaFisicaForaPR = cliente.Pessoa_fj == u"F"_s
                                        && cliente.Inscest.left(2) != u"PR"_s;
        const bool mesmoEstado = destino.Estado == origem.Estado;
        const bool regional3 = produto.Substribsaidar3 == u"S"_s && mesmoEstado
                               && pessoaFisicaForaPR;
        const bool saidaNaRegiao00 = produto.Substribsaida == u"S"_s
                                     && EstadoNaRegiao(destino, vParaFat.Regiao00);

        if (vParaNf && vParaNf->UsaSTnaSaidaPorUF == u"S"_s) {
            zeraSt();
            if (produto.Substribsaida == u"S"_s) {
                if (const std::optional<TSTporUF> st =
                        TSTPorUFDao(vConexao).Buscar(produto.Codprod, cliente.Estado)) {
                    icms.BasePercICMSST = st->PercBase;
                    icms.PercMVAICMSST = st->MVA;
                    icms.AliquotaICMSST = st->Aliquota;
                    icms.PercReducaoBaseST = 100 - st->PercBase;
                }
            }
            icms.AliquotaICMSSTOrigem = icms.Aliquota;
        } else if (vParaFat.UsarSTPorUF == u"S"_s) {
            icms.AliquotaICMSST = destino.AliqICMSST;
            icms.BasePercICMSST = destino.BaseICMSST;
            icms.PercMVAICMSST = destino.MVA;
        } else if (vParaFat.Usarmvacadprodreducaobase != u"S"_s) {
            const auto taxaBase = [&icms](double pAliquota, double pBase) {
                icms.AliquotaICMSST = pAliquota;
                icms.BasePercICMSST = pBase;
            };
            if (vParaCad.Icmsporregiao != u"S"_s) {
                taxaBase(produto.Percicmssubstribsaida, produto.Percbasesubstribsaida);
            } else {
                if (saidaNaRegiao00
                    || (vParaFat.Tribunicaregiao00 == u"S"_s && mesmoEstado))
                    taxaBase(produto.Percicmssubstribsaida, produto.Percbasesubstribsaida);
                else if (regional1)
                    taxaBase(produto.Percicmssubstribsaidar1, produto.Percbasesubstribsaidar1);
                else if (regional2)
                    taxaBase(produto.Percicmssubstribsaidar2, produto.Percbasesubstribsaidar2);
                if (regional3)
                    taxaBase(produto.Percicmssubstribsaidar3, produto.Percbasesubstribsaidar3);
                else if (produto.Substribsaidar4 == u"S"_s && !mesmoEstado && pessoaFisicaForaPR)
                    taxaBase(produto.Percicmssubstribsaidar4, produto.Percbasesubstribsaidar4);
            }
        } else {
            const auto mva = [&icms, &detalhe](double pMva, double pReducaoSt) {
                icms.PercMVAICMSST = pMva;
                icms.PercReducaoBaseST = pReducaoSt;
                icms.PercReducaoBase = detalhe.Percbaseredst;
            };
            const bool regional4 = produto.Substribsaidar4 == u"S"_s && pessoaFisicaForaPR;
            if (!vFiliais || vFiliais->Regimetributario != u"S"_s) {
                const auto taxas = [&icms, &produto](double pAliquota) {
                    icms.AliquotaICMSST = pAliquota;
                    icms.AliquotaICMSSTOrigem = produto.Aliqicmsreg00;
                };
                const bool porRegiao = vParaCad.Icmsporregiao == u"S"_s;
                if ((!porRegiao && produto.Substribsaida == u"S"_s)
                    || (porRegiao && saidaNaRegiao00)) {
                    taxas(produto.Aliqicmsreg00);
                    mva(produto.Percivasubstribsaida, detalhe.Percbaseredst);
                } else if (porRegiao && regional1) {
                    taxas(produto.Aliqicmsreg01);
                    mva(produto.Percivasubstribsaida1, detalhe.Percbaseredst1);
                } else if (porRegiao && regional2) {
                    taxas(produto.Aliqicmsreg02);
                    mva(produto.Percivasubstribsaida2, detalhe.Percbaseredst2);
                }
                if (porRegiao && regional3) {
                    taxas(produto.Aliqicmsreg03);
                    mva(produto.Percivasubstribsaida3, detalhe.Percbaseredst3);
                } else if (porRegiao && regional4) {
                    taxas(produto.Aliqicmsreg03);
                    mva(produto.Percivasubstribsaida4, detalhe.Percbaseredst4);
                }
            } else {
                const auto taxas = [&icms, &destino, &origem] {
                    icms.AliquotaICMSST = destino.Aliqicm;
                    icms.AliquotaICMSSTOrigem = origem.Aliqicm;
                };
                if (produto.Substribsaida == u"S"_s) {
                    taxas();
                    mva(produto.Percivasubstribsaida, detalhe.Percbaseredst);
                }
                if (vParaCad.Icmsporregiao == u"S"_s) {
                    if (saidaNaRegiao00) {
                        mva(produto.Percivasubstribsaida, detalhe.Percbaseredst);
                    } else if (regional1) {
                        taxas();
                        mva(produto.Percivasubstribsaida1, detalhe.Percbaseredst1);
                    } else if (regional2) {
                        taxas();
                        mva(produto.Percivasubstribsaida2, detalhe.Percbaseredst2);
                    }
                }
                if (regional3) {
                    taxas();
                    mva(produto.Percivasubstribsaida3, detalhe.Percbaseredst3);
                } else if (regional4) {
                    mva(produto.Percivasubstribsaida4, detalhe.Percbaseredst4);
                }
            }
            if (icms.AliquotaICMSST > 0)
                icms.BasePercICMSST = (1 + icms.PercMVAICMSST / 100)
                                      * (1 - icms.PercReducaoBaseST / 100) * 100;
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao retornar a alíquota e base de ICMS ST:\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

// ---------------------------------------------------------------------------------------------
// CFOP

bool TImpostoBO::ExisteCSTCFOP(const QString &pCST, const QString &pCFOP)
{
    if (pCFOP.trimmed().isEmpty())
        return false;
    return TCst_cfopDao(vConexao).FRetorna(pCST, pCFOP).has_value();
}

bool TImpostoBO::ValidaCST_CFOP(const QString &pCST, const QString &pCFOP)
{
    return TCst_cfopDao(vConexao).FRetorna(pCST, pCFOP).has_value();
}

bool TImpostoBO::ValidaCSOSN_CFOP(const QString &pCSOSN, const QString &pCFOP)
{
    return TCsosn_cfopDAO(vConexao).Retorna(pCSOSN, pCFOP).has_value();
}

void TImpostoBO::DefineCFOPItem(IItemTributado &pItem)
{
    TImposto &impostos = pItem.ImpostosItem();
    if (!impostos.CFOP.trimmed().isEmpty())
        return;
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TCdoperc &op = operacao();
    const TFiliais &filial = item.filial();
    const QStringList candidatas{op.Nop.mid(0, 4).trimmed(), op.Nop.mid(5, 9).trimmed(),
                                 op.Nop2.mid(0, 4).trimmed(), op.Nop2.mid(5, 9).trimmed()};
    const bool temEntrega = !estadoFaltaImpostoBO(vUFEntrega) || !estadoFaltaImpostoBO(vUFdestino);
    const TEstados &entrega = estadoEntrega();

    if (vTemPerfilImposto) {
        const bool bahia = VerificaSeSegueRegraParaSimplesNacionalBahia(pItem)
                           && item.cabecalho->Tipopedidoimportado != u"56"_s
                           && op.Imprimenf != u"N"_s && op.Devvenda == u"N"_s;
        if (bahia) {
            const std::optional<TPerfilimposto> perfilBA = perfilBahia(pItem, false);
            if (temLinhasImpostoBO(perfilBA)) {
                const TPerfilimposto_tributacao_uf &r0 = perfilBA->TributacaoUF.first();
                const bool daFilial = r0.Uf == filial.Estado;
                if (daFilial && umDeImpostoBO(r0.CSOSN, {u"0101", u"0102"})) {
                    const std::optional<TPerfilimposto> subst = perfilBahia(pItem, true);
                    const QString logada = TSessao::get().Filial().Estado;
                    if (subst)
                        for (const auto &r : subst->TributacaoUF)
                            if (r.Uf == logada && umDeImpostoBO(r.CSOSN, {u"0201", u"0202"})) {
                                impostos.CFOP = u"5403"_s;
                                return;
                            }
                } else if (daFilial && r0.CSOSN == u"0500"_s) {
                    impostos.CFOP = u"5405"_s;
                } else if (daFilial && umDeImpostoBO(r0.CSOSN, {u"0201", u"0202"})) {
                    impostos.CFOP = r0.CFOP.trimmed().isEmpty() ? u"5403"_s : r0.CFOP;
                    return;
                }
            }
        } else {
            const QString uf = EstadoNaRegiao(entrega, filial.Estado) ? filial.Estado
                                                                      : item.cliente().Estado;
            if (const TPerfilimposto_tributacao_uf *linha = linhaUfImpostoBO(vPerfilImpostoNF, uf))
                impostos.CFOP = linha->CFOP;
        }
        if ((ocorreImpostoBO(impostos.CFOP, op.Nop) || ocorreImpostoBO(impostos.CFOP, op.Nop2))
            && !VerificaSeGeraIcmsStNaoContribuinte(pItem))
            return;
    }

    // The product's own CFOP counts only when the operation offers it too.
    QStringList ordem;
    if (temEntrega && vParaNf && vParaNf->Importacfoporcpdv.trimmed() == u"S"_s) {
        const TProduto &produto = *item.produto;
        const QString doProduto = (filial.Estado != entrega.Estado ? produto.Cfopforauf
                                                                   : produto.Cfopdentrouf)
                                      .trimmed();
        if (!doProduto.isEmpty() && candidatas.contains(doProduto))
            ordem << doProduto;
    }
    ordem << candidatas;

    if (filial.Regimetributario == u"S"_s) {
        const QString csosn = RetornaCSOSN(pItem);
        impostos.CFOP.clear();
        for (const QString &cfop : std::as_const(ordem))
            if (ValidaCSOSN_CFOP(csosn, cfop)) {
                impostos.CFOP = cfop;
                break;
            }
        if (!impostos.CFOP.trimmed().isEmpty())
            return;
    }
    impostos.CFOP = candidatas.first();
    for (const QString &cfop : std::as_const(ordem))
        if (ExisteCSTCFOP(impostos.ICMS.CST, cfop)) {
            impostos.CFOP = cfop;
            break;
        }
}

// ---------------------------------------------------------------------------------------------
// PIS and COFINS

struct TImpostoBO::TPisCofins
{
    double aliqSaida;
    QString cstSaida;
    int stSaida;
    double aliqEntrada;
    QString cstEntrada;
    int stEntrada;
    double retencao; // PARATLM rate of the retention on services
    double &aliquota;
    QString &cst;
    bool &st;
};

void TImpostoBO::carregaPisCofins(IItemTributado &pItem, const TPisCofins &c)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TCliente &cliente = item.cliente();
    const TCdoperc &op = operacao();
    c.aliquota = 0.0;
    c.st = false;

    const bool servicoRetido = item.servico() && cliente.Retempisconfis == u"S"_s
                               && item.venda->TipoNFVenda() == TTipoNF::nfeServico;
    if (op.Naogerapiscofins == 1
        || (item.filial().Regimetributario == u"S"_s && !VerificaOperacaoImportacao(*item.venda)
            && c.cstSaida.isEmpty()
            && (!item.servico() || cliente.Retempisconfis != u"S"_s))) {
        c.cst = op.Tpoperacao == u"A"_s ? u"99"_s : u"49"_s;
        return;
    }
    const auto retencao = [&c](const QString &pCstRetido) {
        if (c.retencao > 0) {
            c.aliquota = c.retencao;
            c.cst = pCstRetido;
            c.st = false;
        } else {
            c.cst = u"49"_s;
        }
    };
    const QString primeiro = op.Tpoperacao.left(1);
    if (umDeImpostoBO(primeiro, {u"1", u"2", u"3", u"4", u"B", u"C"})) {
        if (servicoRetido) {
            if (cliente.Optantesimples == u"S"_s)
                c.cst = u"49"_s;
            else
                retencao(u"01"_s);
        } else if (c.aliqSaida == 0 && c.cstSaida.isEmpty()) {
            retencao(u"01"_s);
        } else {
            c.aliquota = c.aliqSaida;
            c.cst = c.cstSaida;
            c.st = c.stSaida == 1;
        }
        return;
    }
    if (servicoRetido) {
        if (cliente.Optantesimples == u"S"_s)
            c.cst = u"49"_s;
        else
            retencao(u"50"_s);
    } else if (c.aliqEntrada == 0 && c.cstEntrada.isEmpty()) {
        retencao(u"50"_s);
    } else if (vTemPerfilImposto && op.Tpoperacao == u"A"_s) {
        c.aliquota = c.aliqSaida;
        c.cst = c.cstSaida;
        c.st = c.stSaida == 1;
    } else {
        c.aliquota = c.aliqEntrada;
        c.cst = c.cstEntrada;
        c.st = c.stEntrada == 1;
    }
}

void TImpostoBO::CarregaPISItem(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        TPIS &pis = pItem.ImpostosItem().PIS;
        if (vTemPerfilImposto && vPerfilImpostoNF) {
            const TPerfilimposto_tributacao &t = vPerfilImpostoNF->Tributacao;
            carregaPisCofins(pItem, {t.Aliqpis, t.Cstpis, t.Stpis, t.AliqpisEntrada,
                                     t.CstpisEntrada, t.StpisEntrada, vParaTlm.Percpis,
                                     pis.Aliquota, pis.CST, pis.ST});
        } else {
            const TProdutodetalhe &d = item.produto->ProdutoDetalhe;
            carregaPisCofins(pItem, {d.Aliqpis, d.Pis_cst, d.Pis_st, d.Aliqpisent, d.Pisent_cst,
                                     d.Pisent_st, vParaTlm.Percpis, pis.Aliquota, pis.CST,
                                     pis.ST});
        }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao retornar a alíquota e CST de PIS:"_s, e);
    }
}

void TImpostoBO::CarregaCOFINSItem(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        TCOFINS &cofins = pItem.ImpostosItem().COFINS;
        if (vTemPerfilImposto && vPerfilImpostoNF) {
            const TPerfilimposto_tributacao &t = vPerfilImpostoNF->Tributacao;
            carregaPisCofins(pItem, {t.Aliqcofins, t.Cstcofins, t.Stcofins, t.AliqcofinsEntrada,
                                     t.CstcofinsEntrada, t.StcofinsEntrada, vParaTlm.Perccofins,
                                     cofins.Aliquota, cofins.CST, cofins.ST});
        } else {
            const TProdutodetalhe &d = item.produto->ProdutoDetalhe;
            carregaPisCofins(pItem, {d.Aliqcofins, d.Cofins_cst, d.Cofins_st, d.Aliqcofinsent,
                                     d.Cofinsent_cst, d.Cofinsent_st, vParaTlm.Perccofins,
                                     cofins.Aliquota, cofins.CST, cofins.ST});
        }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao retornar a alíquota e CST de COFINS:"_s,
                                  e);
    }
}

// ---------------------------------------------------------------------------------------------
// Other rates of an item

double TImpostoBO::AliquotaIPI(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        const TCdoperc &op = operacao();
        if (op.Ipi != u"S"_s)
            return 0.0;
        TIPI &ipi = pItem.ImpostosItem().IPI;
        if (vTemPerfilImposto && vPerfilImpostoNF) {
            const TPerfilimposto_tributacao &t = vPerfilImpostoNF->Tributacao;
            ipi.CST = t.Cstipi;
            return t.Aliqipi > 0 ? t.Aliqipi : 0.0;
        }
        if (item.produto->Aliqipi <= 0)
            return 0.0;
        if (ipi.CST.isEmpty() && vCdoperc) {
            if (umDeImpostoBO(op.Tpoperacao.left(1), {u"9", u"A", u"D"}))
                ipi.CST = u"00"_s;
            else
                ipi.CST = op.Devvenda == u"S"_s ? u"00"_s : u"50"_s;
        }
        return item.produto->Aliqipi;
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao obter a alíquota de IPI:"_s, e);
    }
}

double TImpostoBO::AliquotaCreditoICMS(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        const TICMS &icms = pItem.ImpostosItem().ICMS;
        if (item.servico() || umDeImpostoBO(icms.CSOSN, {u"0102", u"0202", u"0500"})
            || vParaNfe.Codregtribut != u"1"_s || !vFiliais
            || vFiliais->Regimetributario != u"S"_s || vParaNfe.Permcredito != u"S"_s)
            return 0.0;
        return vParaNfe.Aliqcredito;
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao obter a alíquota de crédito ICMS:"_s, e);
    }
}

double TImpostoBO::AliquotaIRRF(IItemTributado &pItem)
{
    const TCliente &cliente = contextoImpostoBO(pItem).cliente();
    if (cliente.Optantesimples == u"S"_s || cliente.Pessoa_fj != u"J"_s)
        return 0.0;
    if (cliente.AliqIRRF > 0)
        return cliente.AliqIRRF;
    const double daCidade = RetornaAliqIRRFCidade(cliente.Codcidade, false);
    if (daCidade > 0)
        return daCidade;
    return vParaTlm.Aliqirrf;
}

double TImpostoBO::AliquotaCSLL(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        const TImposto &impostos = pItem.ImpostosItem();
        const TCliente &cliente = item.cliente();
        if ((impostos.PIS.Aliquota != 0 || impostos.COFINS.Aliquota != 0)
            && umDeImpostoBO(operacao().Tpoperacao.left(1), {u"1", u"3", u"4"})
            && cliente.Optantesimples != u"S"_s && cliente.Retempisconfis == u"S"_s
            && item.servico())
            return vParaTlm.Perccsll;
        return 0.0;
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao obter a alíquota de CSLL:"_s, e);
    }
}

int TImpostoBO::RetornaMotivoDesoneracao(IItemTributado &pItem)
{
    const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
    const TPedidoc &cabecalho = *item.cabecalho;
    const TCdoperc &op = cabecalho.Operacao && !cabecalho.Operacao->Codoper.trimmed().isEmpty()
                             ? *cabecalho.Operacao
                             : operacao();
    const TICMS &icms = pItem.ImpostosItem().ICMS;
    const TCliente &cliente = item.cliente();
    if (!TMotivoDesoneracaoController::get().temICMSDesonerado(
            icms.CST, op.Geraicmsdesonerado, &cliente, icms.Aliquota, icms.BasePerc,
            icms.BasePercICMSST, false))
        return 0;

    if (vTemPerfilImposto) {
        int motivo = 0;
        if (vPerfilImpostoNF)
            for (const auto &linha : vPerfilImpostoNF->TributacaoUF)
                if (linha.Uf == cliente.Estado)
                    motivo = linha.MotivoDesoneracao;
        if (!cabecalho.Codpedidoimportado.trimmed().isEmpty() && motivo == 0)
            return 9;
        return motivo;
    }
    if (icms.CST.trimmed().isEmpty())
        return 0;
    const TProduto &produto = *item.produto;
    const auto doConjunto = [&](int pConjunto) {
        const TConjuntoIcmsImpostoBO conjunto = conjuntoImpostoBO(produto, pConjunto);
        return icms.CST == conjunto.cst ? conjunto.motivo : 0;
    };
    const bool mesmoEstado = item.filial().Estado == cliente.Estado;
    const bool tipoNosDiversos = ocorreImpostoBO(cliente.Tipocliente, produto.Tipodiversos);
    const bool temConjunto03 = !produto.Codtribut03.trimmed().isEmpty();
    if (vParaCad.Icmsporregiao != u"S"_s)
        return doConjunto(0);
    if (mesmoEstado && vParaFat.Tribunicaregiao00 == u"S"_s)
        return doConjunto(0);
    if (vParaCad.ICMSPFForaUFProdSTEnt == 1 && cliente.Pessoa_fj == u"F"_s
        && produto.Substrib == u"S"_s && temConjunto03 && !tipoNosDiversos && !mesmoEstado)
        return doConjunto(3);
    if (cliente.Pessoa_fj == u"F"_s && !tipoNosDiversos && temConjunto03 && mesmoEstado)
        return doConjunto(3);
    if (!mesmoEstado) {
        if (EstadoNaRegiao(estadoEntrega(), vParaFat.Regiao01))
            return doConjunto(1);
        if (EstadoNaRegiao(estadoEntrega(), vParaFat.Regiao02))
            return doConjunto(2);
        return 0;
    }
    if (tipoNosDiversos)
        return doConjunto(g_diversosImpostoBO);
    if (!produto.Segmentoicmdiversos.trimmed().isEmpty()
        && produto.Segmentoicmdiversos == cliente.Codsegmento)
        return doConjunto(g_diversos2ImpostoBO);
    return doConjunto(0);
}

// ---------------------------------------------------------------------------------------------
// Service taxes

double TImpostoBO::RetornaAliquotaISS(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        const TCliente &cliente = item.cliente();
        if (operacao().Isencaoiss == u"S"_s)
            return 0.0;
        if (vParaNf && cliente.Retemiss == u"N"_s && vParaNf->Destacaisssomenteretido == u"S"_s)
            return 0.0;
        if (cliente.Retemiss != u"S"_s
            && TSessao::get().Filial().Cidade.Codmunicipio == u"5300108"_s)
            return 0.0;
        if (vParaNfse
            && (vParaNfse->AliqISSPrefeitura == 1
                || (cliente.Retemiss.trimmed() == u"N"_s && vParaNfse->AliqISSPrefeitura == 2)))
            return 0.0;
        if (item.produto->Aliqiss > 0)
            return item.produto->Aliqiss;
        return vParaCad.Isspadrao;
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao retornar alíquota de ISS:"_s, e);
    }
}

double TImpostoBO::RetornaAliquotaCreditoISS(IItemTributado &pItem)
{
    try {
        const TContextoItemImpostoBO item = contextoImpostoBO(pItem);
        if (!funcoes::UtilizaNFSe(vConexao) || !vParaNfse || vParaNfse->Integg2ka == u"S"_s
            || vParaNfse->Prefeitura != 1)
            return 0.0;
        if (vParaNfse->Gerarcreditoiss != u"S"_s)
            return 0.0;
        const TCliente &cliente = item.cliente();
        if (item.filial().Regimetributario == u"S"_s
            && vParaNfse->Regimeespecialtributacao == u"6"_s)
            return vParaNfse->Aliqcreditoissmeepp;
        if (cliente.Tipocliente == u"8"_s)
            return vParaNfse->Aliqcreditoissce;
        if (cliente.Pessoa_fj == u"F"_s)
            return vParaNfse->Aliqcreditoisspf;
        if (cliente.Optantesimples == u"S"_s
            && (cliente.Tipocliente == u"1"_s || cliente.Tipocliente == u"2"_s))
            return vParaNfse->Aliqcreditoisssn;
        return vParaNfse->Aliqcreditoisspj;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorre um erro ao buscar alíquota de Crédito de ISS. "_s
                                 + mensagemDe(e),
                             e);
    }
}

QString TImpostoBO::BuscaPrefeitura()
{
    vPrefeitura = 0;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" Select Prefeitura From ParaNFSe Where CodEmpresa = :CodEmpresa"_s);
    qry.ParamByName(u"CodEmpresa"_s).AsString(TSessao::get().Filial().Codempresa);
    qry.Open();
    if (!qry.Eof()) {
        bool numero = false;
        const int prefeitura = qry.Fields(0).AsString().trimmed().toInt(&numero);
        vPrefeitura = numero ? prefeitura : 0;
    }
    return QString();
}

double TImpostoBO::RetornaAliqIRRFCidade(const QString &pCodCidade, bool pTpProd)
{
    try {
        const std::optional<TCidades> cidade = TCidadesDao(vConexao).FRetorna(pCodCidade);
        if (!cidade)
            return 0.0;
        return pTpProd ? cidade->AliqIRRFProd : cidade->AliqIRRF;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao buscar Aliq IRRF da Cidade.\r"_s + mensagemDe(e), e);
    }
}

void TImpostoBO::VerificaMinimoRetencaoPisCofins(IVendaTributada &pVenda)
{
    const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
    if (!cabecalho || !cabecalho->Cliente || cabecalho->Cliente->Retempisconfis != u"S"_s)
        return;
    const QList<IItemTributado *> itens = pVenda.ItensTributados();
    const auto servico = [](IItemTributado *pItem) {
        const std::shared_ptr<TProduto> produto = pItem->ProdutoItem();
        return produto && produto->Tipoprod == u"S"_s;
    };
    const double retido = UVendaNF::TotalRetPisCofins(pVenda);
    // Cents decide: a sum of binary fractions must not fall a hair under the minimum.
    if (!(vParaTlm.Vlrminpiscofins > funcoes::ArredondaDecimais(2, retido)))
        return;
    for (IItemTributado *item : itens) {
        if (!servico(item))
            continue;
        TImposto &i = item->ImpostosItem();
        i.PIS.CST = u"49"_s;
        i.PIS.Aliquota = i.PIS.Base = i.PIS.Valor = 0.0;
        i.PIS.ST = false;
        i.COFINS.CST = u"49"_s;
        i.COFINS.Aliquota = i.COFINS.Base = i.COFINS.Valor = 0.0;
        i.COFINS.ST = false;
        i.CSLL.Aliquota = i.CSLL.Base = i.CSLL.Valor = 0.0;
    }
}

// ---------------------------------------------------------------------------------------------
// Apportionment of the header

namespace {

/// -1, 0 or 1, two values within 0.001 being equal.
int comparaImpostoBO(double pA, double pB)
{
    constexpr double epsilon = 0.001;
    if (pA < pB - epsilon)
        return -1;
    if (pA > pB + epsilon)
        return 1;
    return 0;
}

double r2ImpostoBO(bool pTrunca, double pValor)
{
    return pTrunca ? funcoes::TruncaDecimais(2, pValor) : funcoes::ArredondaDecimais(2, pValor);
}

bool canceladoImpostoBO(const IItemTributado *pItem)
{
    return pItem->CanceladoItem();
}

bool servicoImpostoBO(const IItemTributado *pItem)
{
    const std::shared_ptr<TProduto> produto = pItem->ProdutoItem();
    return produto && produto->Tipoprod == u"S"_s;
}

} // namespace

double TImpostoBO::RetornaPercentualRateio(IItemTributado &pItem, bool pTodosItens,
                                           bool pPreVenda)
{
    try {
        IVendaTributada *venda = pItem.VendaItem();
        double base = 0.0;
        for (IItemTributado *item : venda ? venda->ItensTributados() : QList<IItemTributado *>()) {
            if (canceladoImpostoBO(item) || (!pTodosItens && servicoImpostoBO(item)))
                continue;
            const double valor =
                pPreVenda ? (item->PrecoVendaItem() + item->AcrescimoItem() - item->DescontoItem())
                                * item->QuantidadeItem()
                          : (item->PrecoVendaItem() - item->DescontoItem()) * item->QuantidadeItem()
                                + item->AcrescimoItem();
            base += pTodosItens ? valor : r2ImpostoBO(pItem.TruncaValorItem(), valor);
        }
        return base > 0 ? pItem.TotalLiquidoItem() / base * 100 : 0.0;
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao retornar o percentual de rateio:"_s, e);
    }
}

void TImpostoBO::RateiaValoresCabecalho(IVendaTributada &pVenda, bool pPreVenda,
                                        bool pNotaVariosPedidos)
{
    RateiaDesconto(pVenda, pPreVenda);
    RateiaFrete(pVenda, pPreVenda);
    RateiaOutrasDespesas(pVenda, pPreVenda, pNotaVariosPedidos);
    RateiaSeguro(pVenda, pPreVenda);
    if (!pPreVenda)
        RateiaAFRMM(pVenda, false);
    RateiaDeducaoBaseISS(pVenda, pPreVenda);
}

void TImpostoBO::RateiaDesconto(IVendaTributada &pVenda, bool pPreVenda)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        if (!cabecalho)
            return;
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        const double percentual = cabecalho->Descontoperc;
        const double valor = cabecalho->Descontovlr;
        double liquido = 0.0;
        for (IItemTributado *item : itens)
            if (!canceladoImpostoBO(item))
                liquido += item->TotalLiquidoItem();
        double somaPercentual = 0.0, dado = 0.0, alvo = 0.0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            IItemTributado &item = *itens[i];
            if (canceladoImpostoBO(&item))
                continue;
            const bool ultimo = i == itens.size() - 1;
            const double total = funcoes::TruncaDecimais(2, percentual * liquido / 100);
            const double porValor = valor * RetornaPercentualRateio(item, true, pPreVenda) / 100;
            double porPercentual =
                funcoes::TruncaDecimais(2, percentual * item.TotalLiquidoItem() / 100);
            somaPercentual += porPercentual;
            if (ultimo || comparaImpostoBO(total, somaPercentual) < 0) {
                if (comparaImpostoBO(total, somaPercentual) != 0) {
                    const double corrigido = funcoes::ArredondaMascara(2, porPercentual)
                                             + (total - somaPercentual);
                    if (comparaImpostoBO(item.TotalLiquidoItem(), corrigido) >= 0) {
                        porPercentual = corrigido;
                        somaPercentual += funcoes::ArredondaMascara(2, total - somaPercentual);
                    }
                }
                if (porPercentual < 0)
                    porPercentual = 0;
            }
            TRateioItem rateio = item.RateioItem();
            rateio.DescontoRateado = funcoes::ArredondaDecimais(2, porValor + porPercentual);
            alvo = valor + total;
            dado += rateio.DescontoRateado;
            if (ultimo || comparaImpostoBO(dado, alvo) > 0) {
                if (comparaImpostoBO(dado, alvo) != 0) {
                    const double x = funcoes::ArredondaDecimais(2, alvo - dado)
                                     + rateio.DescontoRateado;
                    if (comparaImpostoBO(item.TotalLiquidoItem(), x) > 0) {
                        rateio.DescontoRateado = x;
                        dado += funcoes::ArredondaDecimais(2, alvo - dado);
                    }
                }
                if (rateio.DescontoRateado < 0)
                    rateio.DescontoRateado = 0;
            }
            item.DefineRateioItem(rateio);
        }
        // What the last item could not take goes to the first that can.
        if (comparaImpostoBO(dado, alvo) < 0)
            for (IItemTributado *item : itens) {
                if (canceladoImpostoBO(item))
                    continue;
                TRateioItem rateio = item->RateioItem();
                if (comparaImpostoBO(item->TotalLiquidoItem(),
                                     (alvo - dado) + rateio.DescontoRateado)
                    >= 0) {
                    rateio.DescontoRateado += alvo - dado;
                    item->DefineRateioItem(rateio);
                    break;
                }
            }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao ratear o desconto do cabeçalho nos itens:"_s,
                                  e);
    }
}

void TImpostoBO::RateiaFrete(IVendaTributada &pVenda, bool pPreVenda)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        if (!cabecalho)
            return;
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        const double frete = cabecalho->Frete;
        double dado = 0.0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            IItemTributado &item = *itens[i];
            if (canceladoImpostoBO(&item) || servicoImpostoBO(&item))
                continue;
            TRateioItem rateio = item.RateioItem();
            rateio.FreteRateado = funcoes::ArredondaDecimais(
                2, frete * RetornaPercentualRateio(item, false, pPreVenda) / 100);
            dado += rateio.FreteRateado;
            if (i == itens.size() - 1 || frete < dado) {
                if (frete != dado) {
                    rateio.FreteRateado =
                        funcoes::ArredondaDecimais(2, frete - dado + rateio.FreteRateado);
                    dado += funcoes::ArredondaDecimais(2, frete - dado);
                }
                if (rateio.FreteRateado < 0)
                    rateio.FreteRateado = 0;
            }
            item.DefineRateioItem(rateio);
        }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao ratear frete entre os itens:"_s, e);
    }
}

void TImpostoBO::RateiaOutrasDespesas(IVendaTributada &pVenda, bool pPreVenda,
                                      bool pNotaVariosPedidos)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        if (!cabecalho)
            return;
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        const double montante = pPreVenda ? cabecalho->Vlracrescimo : cabecalho->Outrasdespesas;
        const auto participa = [](IItemTributado *pItem) {
            return !canceladoImpostoBO(pItem) && !servicoImpostoBO(pItem);
        };
        const auto parte = [&](IItemTributado &pItem) {
            return montante * RetornaPercentualRateio(pItem, false, pPreVenda) / 100;
        };
        double exato = 0.0, dado = 0.0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            IItemTributado &item = *itens[i];
            if (!participa(&item))
                continue;
            const double r = parte(item);
            TRateioItem rateio = item.RateioItem();
            rateio.OutrasDespRateado = funcoes::ArredondaDecimais(2, r);
            exato += r;
            dado += rateio.OutrasDespRateado;
            if (i == itens.size() - 1) {
                if (comparaImpostoBO(dado, exato) != 0
                    && exato - dado + rateio.OutrasDespRateado > 0) {
                    rateio.OutrasDespRateado = exato - dado + rateio.OutrasDespRateado;
                    dado += funcoes::ArredondaDecimais(2, exato - dado);
                }
                if (rateio.OutrasDespRateado < 0)
                    rateio.OutrasDespRateado = 0;
            }
            item.DefineRateioItem(rateio);
        }
        if (comparaImpostoBO(dado, exato) > 0)
            for (IItemTributado *item : itens) {
                if (!participa(item))
                    continue;
                const double r = exato - dado + parte(*item);
                if (r >= 0) {
                    TRateioItem rateio = item->RateioItem();
                    rateio.OutrasDespRateado = r;
                    item->DefineRateioItem(rateio);
                    break;
                }
            }
        if (pNotaVariosPedidos && comparaImpostoBO(dado, exato) > 0) {
            double excesso = dado - exato;
            for (qsizetype i = itens.size() - 1; i >= 0 && comparaImpostoBO(excesso, 0) != 0; --i) {
                if (canceladoImpostoBO(itens[i]))
                    continue;
                TRateioItem rateio = itens[i]->RateioItem();
                if (rateio.OutrasDespRateado < excesso) {
                    excesso -= rateio.OutrasDespRateado;
                    rateio.OutrasDespRateado = 0;
                } else {
                    rateio.OutrasDespRateado -= excesso;
                    excesso = 0;
                }
                itens[i]->DefineRateioItem(rateio);
            }
        }
        for (IItemTributado *item : itens)
            if (participa(item) && comparaImpostoBO(item->OutrasDespesasItem(), 0) > 0) {
                TRateioItem rateio = item->RateioItem();
                rateio.OutrasDespRateado += item->OutrasDespesasItem();
                item->DefineRateioItem(rateio);
            }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao ratear as outras despesas entre os itens:"_s,
                                  e);
    }
}

void TImpostoBO::rateiaPorMercadoria(IVendaTributada &pVenda, bool pPreVenda, double pMontante,
                                     const std::function<double(IItemTributado &)> &pLe,
                                     const std::function<void(IItemTributado &, double)> &pGrava)
{
    double exato = 0.0, dado = 0.0;
    IItemTributado *ultimo = nullptr;
    for (IItemTributado *item : pVenda.ItensTributados()) {
        if (servicoImpostoBO(item))
            continue;
        const double r = pMontante * RetornaPercentualRateio(*item, false, pPreVenda) / 100;
        const double arredondado = funcoes::ArredondaDecimais(2, r);
        pGrava(*item, arredondado);
        exato += r;
        dado += arredondado;
        ultimo = item;
    }
    if (ultimo && exato != dado) {
        const double corrigido = pLe(*ultimo) + (exato - dado);
        pGrava(*ultimo, corrigido < 0 ? 0.0 : corrigido);
    }
}

void TImpostoBO::RateiaSeguro(IVendaTributada &pVenda, bool pPreVenda)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        if (!cabecalho)
            return;
        rateiaPorMercadoria(
            pVenda, pPreVenda, cabecalho->Seguro,
            [](IItemTributado &pItem) { return pItem.RateioItem().SeguroRateado; },
            [](IItemTributado &pItem, double pValor) {
                TRateioItem rateio = pItem.RateioItem();
                rateio.SeguroRateado = pValor;
                pItem.DefineRateioItem(rateio);
            });
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao ratear o seguro entre os itens:"_s, e);
    }
}

void TImpostoBO::RateiaAFRMM(IVendaTributada &pVenda, bool pPreVenda)
{
    try {
        const double afrmm = pVenda.ValorAFRMMVenda();
        if (!(afrmm > 0))
            return;
        rateiaPorMercadoria(
            pVenda, pPreVenda, afrmm,
            [](IItemTributado &pItem) { return pItem.ImpostosItem().II.AFRMM; },
            [](IItemTributado &pItem, double pValor) { pItem.ImpostosItem().II.AFRMM = pValor; });
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao ratear o afrmm entre os itens:"_s, e);
    }
}

void TImpostoBO::RateiaDeducaoBaseISS(IVendaTributada &pVenda, bool pPreVenda)
{
    Q_UNUSED(pPreVenda);
    try {
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        const double deducao = pVenda.VlrDeducaoBaseIssVenda();
        // Each service item weighs by its net total among the service items.
        double base = 0.0;
        for (IItemTributado *item : itens)
            if (servicoImpostoBO(item))
                base += item->TotalLiquidoItem();
        double dado = 0.0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            if (!servicoImpostoBO(itens[i]))
                continue;
            TISS &iss = itens[i]->ImpostosItem().ISS;
            if (!(deducao > 0)) {
                iss.VlrDeducaoBase = 0.0;
                continue;
            }
            const double peso = base > 0 ? itens[i]->TotalLiquidoItem() / base * 100 : 0.0;
            iss.VlrDeducaoBase = funcoes::ArredondaDecimais(2, deducao * peso / 100);
            dado += iss.VlrDeducaoBase;
            if (i == itens.size() - 1 || deducao < dado) {
                if (deducao != dado)
                    iss.VlrDeducaoBase =
                        funcoes::ArredondaDecimais(2, deducao - dado + iss.VlrDeducaoBase);
                if (iss.VlrDeducaoBase < 0)
                    iss.VlrDeducaoBase = 0.0;
            }
        }
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(
            u"Ocorreu um erro ao ratear a deducao da base do iss entre os itens:"_s, e);
    }
}

double TImpostoBO::CalculaValorLiquidoItem(bool pTrunca, double pQuantidade, double pPrecoVenda,
                                           double pDesconto, double pAcrescimo,
                                           double pDescontoRateado)
{
    const double bruto = (pPrecoVenda - pDesconto + pAcrescimo) * pQuantidade;
    return r2ImpostoBO(pTrunca, r2ImpostoBO(pTrunca, bruto) - pDescontoRateado);
}

// ---------------------------------------------------------------------------------------------
// Invoice totals

double TImpostoBO::CalculaTotalNFProduto(IVendaTributada &pVenda, bool pConsDescAtacado)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        if (!cabecalho)
            return 0.0;
        double liquido = 0.0, descontos = 0.0, ipi = 0.0, st = 0.0, fcpSt = 0.0, desonerado = 0.0;
        double ipiDevolucao = 0.0, ii = 0.0, afrmm = 0.0, icms = 0.0, pis = 0.0, cofins = 0.0;
        double baseIcms = 0.0;
        for (IItemTributado *item : pVenda.ItensTributados()) {
            const TImposto &i = item->ImpostosItem();
            liquido += item->TotalLiquidoItem();
            descontos += item->RateioItem().DescontoRateado;
            ipi += i.IPI.Valor;
            st += i.ICMS.ValorICMSST;
            fcpSt += i.ICMS.FCPST.Valor;
            desonerado += i.ICMS.ValorICMSDesonerado;
            ipiDevolucao += i.IPI.IPIDevolucao;
            ii += i.II.Valor;
            afrmm += i.II.AFRMM;
            icms += i.ICMS.Valor;
            pis += i.PIS.Valor;
            cofins += i.COFINS.Valor;
            baseIcms += i.ICMS.Base;
        }
        const double frete = cabecalho->Tipofrete == u"3"_s ? 0.0 : cabecalho->Frete;
        if (!pConsDescAtacado && cabecalho->DescontoAtacado > 0)
            descontos += cabecalho->DescontoAtacado;
        double total = cabecalho->Outrasdespesas + liquido + ipi + st + frete + cabecalho->Seguro
                       - descontos + fcpSt;
        const TCdoperc &op = cabecalho->Operacao
                                     && !cabecalho->Operacao->Codoper.trimmed().isEmpty()
                                 ? *cabecalho->Operacao
                                 : operacao();
        if (op.Geraicmsdesonerado == 1)
            total -= desonerado;
        if (vInformaIPIOutrasDespesas && TSessao::get().Filial().Usaripi == u"S"_s)
            total += ipiDevolucao;
        if (VerificaOperacaoImportacao(pVenda)) {
            const int regra = vParaNf ? vParaNf->Calcbaseicmsimportacao : 0;
            if (regra != 8) {
                total += ii;
                if (regra != 11)
                    total += afrmm;
            }
            if (regra == 1 || regra == 4 || regra == 8)
                total += icms;
            if (regra == 4)
                total += pis + cofins;
            if (regra == 6 || regra == 9)
                total = baseIcms;
            if (regra == 7)
                total = liquido + ipi;
        }
        return funcoes::ArredondaDecimais(2, total);
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao calcular o total da NF de Produto:"_s, e);
    }
}

double TImpostoBO::CalculaTotalNFServico(IVendaTributada &pVenda)
{
    try {
        const std::shared_ptr<TPedidoc> cabecalho = pVenda.CabecalhoVenda();
        const QList<IItemTributado *> itens = pVenda.ItensTributados();
        if (!cabecalho || itens.isEmpty())
            return 0.0;
        const TCliente cliente = cabecalho->Cliente ? *cabecalho->Cliente : TCliente();
        const bool retemIss =
            TSessao::get().Filial().GeraRetencaoISS == 1 && cliente.Retemiss == u"S"_s;
        const bool issNoTotal = vParaNf && vParaNf->CalcularVlrISSTotalServicos == 1;
        const bool abnt = vParaNfse && vParaNfse->UsaArredondamentoABNT
                          && pVenda.TipoNFVenda() == TTipoNF::nfeServico;
        const auto arredonda = [abnt](double pValor) {
            return abnt ? UClassFuncoes::TFuncoes::FRoundABNT(pValor, 2, 0.00001)
                        : funcoes::ArredondaDecimais(2, pValor);
        };
        double total = 0.0, issRetido = 0.0;
        for (IItemTributado *item : itens) {
            if (!servicoImpostoBO(item))
                continue;
            const TImposto &i = item->ImpostosItem();
            double valor = CalculaValorLiquidoItem(item->TruncaValorItem(), item->QuantidadeItem(),
                                                   item->PrecoVendaItem(), item->DescontoItem(),
                                                   item->AcrescimoItem(),
                                                   item->RateioItem().DescontoRateado)
                           - i.IRRF.Valor;
            if (retemIss) {
                if (issNoTotal)
                    issRetido += i.ISS.Valor;
                else
                    valor -= i.ISS.Valor;
            }
            if (cliente.Retempisconfis == u"S"_s)
                valor -= i.CSLL.Valor + i.PIS.Valor + i.COFINS.Valor;
            if (i.INSS.Valor > 0)
                valor -= i.INSS.Valor;
            total = issNoTotal ? total + valor : funcoes::ArredondaDecimais(2, total + valor);
        }
        if (issNoTotal && retemIss)
            total -= arredonda(issRetido);
        return arredonda(total);
    } catch (const std::exception &e) {
        relancaComMotivoImpostoBO(u"Ocorreu um erro ao calcular o total da NF de Serviço:"_s, e);
    }
}
