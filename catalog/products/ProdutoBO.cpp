#include "catalog/products/ProdutoBO.h"

#include "catalog/products/UCadSubDivProdDAO.h"
#include "catalog/products/UCadsegmDao.h"
#include "catalog/products/UClasfiscDao.h"
#include "catalog/products/UCodenquadramentoipiDao.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UFamiliaDao.h"
#include "catalog/products/UGradeDaoImpl.h"
#include "catalog/products/UGruprodDao.h"
#include "catalog/products/UItemBaixarDAO.h"
#include "catalog/products/UKitDao.h"
#include "catalog/products/UMvgeralDao.h"
#include "catalog/products/UPrecofilialDaoImpl.h"
#include "catalog/products/UProdgradeDaoImpl.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "catalog/products/UProdutodetalheDao.h"
#include "catalog/products/URelacionarefantDao.h"
#include "catalog/products/UServico_codatividadeDao.h"
#include "catalog/products/USubgradeDaoImpl.h"
#include "catalog/products/USubgrupDao.h"
#include "catalog/products/UTipodeProdutoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "fiscal/nfe/UCodcestDao.h"
#include "fiscal/nfse/UListaservicosnfseDao.h"
#include "parameters/company/UEstadosDao.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/records/URelprfoDao.h"
#include "platform/CodePage1252.h"
#include "sales/EstoqueBO.h"
#include "tax/config/UCSOSNPorProdutoDAO.h"
#include "tax/config/UCsosnDao.h"
#include "tax/config/UCstDaoImpl.h"

#include <QCryptographicHash>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// The same, with the reason and the failure's class.
template <class TAcao> auto comClasseProdutoBO(TAcao pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

/// A write that joins the caller's transaction or runs in one of its own.
template <class TAcao> bool emTransacao(TFbConexao &pConexao, TAcao pAcao)
{
    TEscopoTransacao transacao(pConexao);
    const bool resultado = pAcao();
    transacao.Confirma();
    return resultado;
}

const QString g_gradePadraoProdutoBO = u"GRADE PADRÃO"_s;

} // namespace

TProdutoBO &TProdutoBO::getInstancia()
{
    static TProdutoBO bo;
    return bo;
}

TFbConexao &TProdutoBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::getInstance().getConn();
}

void TProdutoBO::anexaEstoque(TProduto &pProduto) const
{
    pProduto.Estoque =
        TEstoqueBO(conexao()).getEstoque(pProduto, TSessao::get().Filial().Codempresa);
}

std::optional<TProduto> TProdutoBO::RetornaProduto(const QString &pCodProd,
                                                   bool pBuscaPorCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return std::nullopt;
    return comPrefixoDeErro(u"Falha ao buscar produto.\r"_s, [&]() -> std::optional<TProduto> {
        TParametrosBO parametros(conexao());
        const TParapesq pesquisa = parametros.ParaPesq();
        const QString regra = parametros.ParaCad().Codempresaprod;
        const QString filial = TSessao::get().Filial().Codempresa;
        const TProdutoDaoImpl dao(conexao());
        QString campo;
        for (const QString &chave : {pesquisa.Chave1, pesquisa.Chave2, pesquisa.Chave3}) {
            if (chave == u"Código Produto"_s)
                campo = u"PRODUTO.CODPROD"_s;
            else if (chave == u"Referência"_s)
                campo = u"PRODUTO.REFERENCIA"_s;
            else if (chave == u"Referência Fabricante"_s)
                campo = u"PRODUTO.REFFABRICANTE"_s;
            if (campo.isEmpty() || pBuscaPorCodProd)
                campo = u"PRODUTO.CODPROD"_s;
            const QString valor =
                campo == u"PRODUTO.CODPROD"_s
                    ? UClassFuncoes::TFuncoes::StrZero(pCodProd.left(6).trimmed(), 6)
                    : pCodProd;
            TCondicao condicao(campo + u" = :VALOR"_s);
            condicao.Valor(u"VALOR"_s, valor);
            if (regra == u"S"_s || regra == u"E"_s) {
                condicao = TCondicao(campo + u" = :VALOR AND PRODUTO.CODPROD LIKE :PREFIXO"_s);
                condicao.Valor(u"VALOR"_s, valor)
                    .Valor(u"PREFIXO"_s, (regra == u"S"_s ? filial : filial.mid(1, 1)) + u'%');
            }
            std::optional<TColProduto> achados = dao.FRetornaColecao(condicao, filial);
            if (achados) {
                TProduto produto = achados->first();
                anexaEstoque(produto);
                return produto;
            }
        }
        return std::nullopt;
    });
}

std::optional<TProduto> TProdutoBO::BuscaProduto(const QString &pCodigo, bool pBuscaPorCodProd,
                                                 bool pBuscaDetalhe) const
{
    if (pCodigo.trimmed().isEmpty())
        return std::nullopt;
    return comPrefixoDeErro(u"Falha ao buscar produto.\r"_s, [&]() -> std::optional<TProduto> {
        if (pBuscaPorCodProd) {
            std::optional<TProduto> produto = TProdutoDaoImpl(conexao()).FRetorna(
                pCodigo, TSessao::get().Filial().Codempresa, pBuscaDetalhe, true);
            if (produto)
                anexaEstoque(*produto);
            return produto;
        }
        QString texto = RetornaReferenciaAtual(pCodigo);
        if (texto.isEmpty())
            texto = pCodigo;
        texto = texto.toUpper();
        std::optional<TProduto> produto = RetornaProduto(texto, false);
        if (!produto)
            if (const std::optional<TProdgrade> grade = BuscaGradeReferencia(texto))
                produto = RetornaProduto(grade->Codprod, false);
        if (produto)
            produto->ReferenciaPequisa = texto;
        return produto;
    });
}

std::optional<TProduto> TProdutoBO::BuscaProdutoSelfColor(const QString &pCodSelfColor) const
{
    const QString codigo = TProdutoDaoImpl(conexao()).RetornaCodProdSelfColor(pCodSelfColor);
    return BuscaProduto(codigo, false, false);
}

std::optional<TProduto> TProdutoBO::BuscaProdutoShotColor(const QString &pCodShotColor) const
{
    const QString codigo = TProdutoDaoImpl(conexao()).RetornaCodProdShotColor(pCodShotColor);
    return BuscaProduto(codigo, false, false);
}

std::optional<TProdgrade> TProdutoBO::BuscaGradeReferencia(const QString &pRefPesquisa) const
{
    return comPrefixoDeErro(u"Falha ao buscar grade pela referência.\r"_s,
                            [&] { return TProdgradeDaoImpl(conexao()).FRetorna(pRefPesquisa); });
}

QString TProdutoBO::RetornaReferenciaAtual(const QString &pReferencia) const
{
    return comPrefixoDeErro(u"Falha ao buscar referência atual do produto.\r"_s, [&] {
        TRelacionarefantDao dao(conexao());
        const std::optional<TRelacionarefant> relacao = dao.FRetorna(pReferencia);
        return relacao ? relacao->Referenciaatual.trimmed() : QString();
    });
}

std::optional<TColProduto>
TProdutoBO::RetornaColecaoProdutoPelaReferencia(const QString &pReferencia) const
{
    return TProdutoDaoImpl(conexao()).FRetornaColecao(
        TCondicao(u"PRODUTO.REFERENCIA = :REFERENCIA"_s).Valor(u"REFERENCIA"_s, pReferencia));
}

std::optional<TColProduto>
TProdutoBO::RetornaColecaoProdutoPelaReffabricante(const QString &pReffabricante) const
{
    return TProdutoDaoImpl(conexao()).FRetornaColecao(
        TCondicao(u"PRODUTO.REFFABRICANTE = :REFERENCIA"_s).Valor(u"REFERENCIA"_s, pReffabricante));
}

bool TProdutoBO::ExisteReferencia(const QString &pCodEmpresa, const QString &pReferencia) const
{
    return TProdutoDaoImpl(conexao())
        .FRetornaColecao(
            TCondicao(u"PRODUTO.REFERENCIA = :REFERENCIA"_s).Valor(u"REFERENCIA"_s, pReferencia),
            pCodEmpresa)
        .has_value();
}

bool TProdutoBO::ExisteReferenciaFabricante(const QString &pCodEmpresa,
                                            const QString &pReferencia) const
{
    return TProdutoDaoImpl(conexao())
        .FRetornaColecao(TCondicao(u"PRODUTO.REFFABRICANTE = :REFERENCIA"_s)
                             .Valor(u"REFERENCIA"_s, pReferencia),
                         pCodEmpresa)
        .has_value();
}

QString TProdutoBO::RetornaDescricaoProduto(const QString &pCodProd) const
{
    return TProdutoDaoImpl(conexao()).RetornaDescricaoProduto(pCodProd);
}

int TProdutoBO::RetornaMaxCodProd() const
{
    return TProdutoDaoImpl(conexao()).RetornaMaxCodProd();
}

QString TProdutoBO::RetornaProxCodProdLivre() const
{
    return TProdutoDaoImpl(conexao()).RetornaProxCodProdLivre();
}

bool TProdutoBO::ProdutoFracionado(const QString &pCodProd, double pQtdInformada) const
{
    return comPrefixoDeErro(u"Falha ao verificar produto fracioando.\r"_s, [&] {
        const std::optional<TProduto> produto = BuscaProduto(pCodProd, true, false);
        if (!produto)
            throw EBase(u"Produto %1 não encontrado."_s.arg(pCodProd));
        double inteira = 0;
        const double fracao = std::modf(pQtdInformada, &inteira);
        if (fracao <= 0 ||
            TParametrosBO(conexao()).ParaFat().Controlaprodutofracionado != u"S"_s)
            return true;
        if (produto->Codprodbaixa.isEmpty())
            return produto->Fracionado == u"S"_s;
        const std::optional<TProduto> baixa = RetornaProduto(produto->Codprodbaixa, false);
        return !baixa || baixa->Fracionado == u"S"_s;
    });
}

bool TProdutoBO::ProdutoFracionado(const QString &pCodProd) const
{
    return comPrefixoDeErro(u"Falha ao verificar produto fracioando.\r"_s, [&] {
        const std::optional<TProduto> produto = BuscaProduto(pCodProd, true, false);
        if (!produto)
            throw EBase(u"Produto %1 não encontrado."_s.arg(pCodProd));
        return produto->Fracionado == u"S"_s;
    });
}

bool TProdutoBO::ValidaMultiplasUnidades(const TProduto &pProduto, double pQtdProduto)
{
    if (pProduto.Multiplo <= 0)
        return true;
    // Whole when the quotient written with 15 significant digits has no decimals.
    const QString quociente = QString::number(
        UClassFuncoes::TFuncoes::DivisaoSegura(pQtdProduto, pProduto.Multiplo), 'g', 15);
    return !quociente.contains(u'.') && !quociente.contains(u"e-"_s);
}

bool TProdutoBO::GradeAtiva(const QString &pCodProd, const QString &pCodGrade) const
{
    return comPrefixoDeErro(u"Falha ao verificar se grade está ativa.\r"_s, [&] {
        const std::optional<TProdgrade> grade =
            TProdgradeDaoImpl(conexao()).FRetorna(pCodProd, pCodGrade);
        return grade && grade->Ativa == u"S"_s;
    });
}

bool TProdutoBO::ProdutoControlaLote(const QString &pCodProd) const
{
    return TProdutoDaoImpl(conexao()).ProdutoControlaLote(pCodProd);
}

bool TProdutoBO::ProdutoControlaGrade(const QString &pCodProd) const
{
    return TProdutoDaoImpl(conexao()).ProdutoControlaGrade(pCodProd);
}

TipoEstoque TProdutoBO::RetornaTipoEstoque(const QString &pCodProd) const
{
    return TProdutoDaoImpl(conexao()).RetornaTipoEstoque(pCodProd);
}

bool TProdutoBO::ProdutoKit(const QString &pCodprod) const
{
    return comPrefixoDeErro(u"Falha ao verificar se produto é Kit.\r"_s,
                            [&] { return TKitcabDao(conexao()).FRetorna(pCodprod).has_value(); });
}

bool TProdutoBO::VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd,
                                                             const QString &pFilhoOuPai) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    return comClasseProdutoBO([&] {
        return TProdutoDaoImpl(conexao()).VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(pCodProd,
                                                                                      pFilhoOuPai);
    });
}

bool TProdutoBO::VerificaProdutoInativoOuBloqueado(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    return comClasseProdutoBO(
        [&] { return TProdutoDaoImpl(conexao()).RetornaProdutoInativoOuBloqueado(pCodProd); });
}

bool TProdutoBO::ExisteMovimentacaoTodasFiliais(const QString &pCodProd,
                                                const QString &pCodGrade) const
{
    return TMvgeralDao(conexao()).ExisteMovimentacaoProdutoTodasFiliais(pCodProd, pCodGrade);
}

bool TProdutoBO::ValidaAtividadeMunicipio(const QString &pCodprod,
                                          const QString &pCodmunicipio) const
{
    const std::optional<TServico_codatividade> atividade =
        TServico_codatividadeDao(conexao()).FRetorna(pCodprod, pCodmunicipio);
    if (!atividade)
        return false;
    return TListaservicosnfseDao(conexao())
        .FRetorna(atividade->Codigoatividade, atividade->Codigolistaservico, pCodmunicipio)
        .has_value();
}

QString TProdutoBO::RetornaDescricaoGrade(TipoEstoque pTipo, const QString &pCodGrade) const
{
    if (pCodGrade == u"0000"_s)
        return g_gradePadraoProdutoBO;
    if (pTipo == tpGradeComum || pTipo == tpGradeEspecial) {
        TGradeDaoImpl grades(conexao());
        const std::optional<TGrade> grade = grades.FRetorna(pCodGrade);
        return grade ? grade->Descricao : QString();
    }
    if (pTipo == tpGradeComposta) {
        const TSubgradeDaoImpl subgrades(conexao());
        const std::optional<TSubgrade> primeira = subgrades.FRetorna(pCodGrade.mid(0, 2), 1);
        const std::optional<TSubgrade> segunda = subgrades.FRetorna(pCodGrade.mid(2, 2), 2);
        if (primeira && segunda)
            return primeira->Descsubgrade + u' ' + segunda->Descsubgrade;
    }
    return QString();
}

TCompprod TProdutoBO::RetornaComplementoProduto(const QString &pCodProd,
                                                const QString &pCodEmpresa,
                                                const QString &pCodGrade,
                                                TipoEstoque pTipoEstoque) const
{
    const TCompprodDaoImpl dao(conexao());
    std::optional<TCompprod> linha;
    if (pTipoEstoque == tpGradeEspecial) {
        // A special grade shares the stock row of the standard one.
        linha = dao.FRetorna(pCodProd, pCodEmpresa, u"0000"_s);
        if (linha)
            linha->Codgrade = pCodGrade;
    } else {
        linha = dao.FRetorna(pCodProd, pCodEmpresa, pCodGrade);
    }
    if (!linha)
        return TCompprod();
    if (pCodGrade == u"0000"_s) {
        linha->Codprod = pCodProd;
        linha->Codgrade = u"0000"_s;
        linha->DescricaoGrade = g_gradePadraoProdutoBO;
    } else if (!pCodGrade.isEmpty()) {
        if (pTipoEstoque == tpGradeComposta) {
            const TSubgradeDaoImpl subgrades(conexao());
            const std::optional<TSubgrade> primeira = subgrades.FRetorna(pCodGrade.mid(0, 2));
            const std::optional<TSubgrade> segunda = subgrades.FRetorna(pCodGrade.mid(2, 2));
            if (primeira && segunda)
                linha->DescricaoGrade = primeira->Descsubgrade + u' ' + segunda->Descsubgrade;
        } else {
            TGradeDaoImpl grades(conexao());
            if (const std::optional<TGrade> grade = grades.FRetorna(pCodGrade))
                linha->DescricaoGrade = grade->Descricao;
        }
    }
    return *linha;
}

std::optional<TProdgrade> TProdutoBO::RetornaProdutoGrade(const QString &pCodProd,
                                                          const QString &pCodGrade) const
{
    return TProdgradeDaoImpl(conexao()).FRetorna(pCodProd, pCodGrade);
}

std::optional<TColProdgrade> TProdutoBO::RetornaColProdgrade(const QString &pCodProd) const
{
    return TProdgradeDaoImpl(conexao()).FRetornaColecao(
        TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd));
}

bool TProdutoBO::GravaCompprod(const TCompprod &pCompprod) const
{
    return TCompprodDaoImpl(conexao()).UpdateInsere(pCompprod);
}

bool TProdutoBO::GravaProdgrade(const TProdgrade &pProdgrade) const
{
    return TProdgradeDaoImpl(conexao()).UpdateInsere(pProdgrade);
}

bool TProdutoBO::ApagaEstoque(const QString &pCodProd) const
{
    return comPrefixoDeErro(u"Falha ao apagar o estoque do produto.\r"_s, [&] {
        return emTransacao(conexao(), [&] {
            return TProdgradeDaoImpl(conexao()).DeletaGeral(pCodProd) &&
                   TCompprodDaoImpl(conexao()).DeletaGeral(pCodProd);
        });
    });
}

double TProdutoBO::RetornaConsumoMedio(const QString &pCodProd, const QString &pCodEmpresa,
                                       const QDateTime &pDataIni, const QDateTime &pDataFin,
                                       const QString &pTipoConsumo) const
{
    const std::optional<TColMvgeral> movimentos = TMvgeralDao(conexao()).FRetornaColecao(
        TCondicao(u"TIPOMOV IN ('51','55','56','58') AND DT_MOVIMENTO BETWEEN :INICIO AND :FIM "
                  "AND CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
            .Valor(u"INICIO"_s, pDataIni.date())
            .Valor(u"FIM"_s, pDataFin.date())
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa));
    if (!movimentos)
        return 0;
    double total = 0;
    for (const TMvgeral &m : *movimentos)
        total += m.Quantidade;
    // Whole days between the two moments; a period within one day counts as one.
    qint64 dias = qAbs(pDataIni.msecsTo(pDataFin)) / (24 * 60 * 60 * 1000);
    if (dias == 0)
        dias = 1;
    const double porDia = total / double(dias);
    return pTipoConsumo == u"M"_s ? porDia * 30 : porDia;
}

std::optional<TColItemBaixar> TProdutoBO::RetornaClonagemItemBaixar(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return std::nullopt;
    return comClasseProdutoBO(
        [&] { return TItemBaixarDAO(conexao()).RetornaListaParaClonagem(pCodProd); });
}

std::optional<TColCadSubDivProd> TProdutoBO::RetornaClonagemCadSubDiv(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return std::nullopt;
    return comClasseProdutoBO(
        [&] { return TCadSubDivProdDAO(conexao()).RetornaListaParaClonagem(pCodProd); });
}

bool TProdutoBO::GravaProduto(const TProduto &pProduto) const
{
    return comPrefixoDeErro(u"Falha ao gravar dados do produto.\r"_s,
                            [&] { return TProdutoDaoImpl(conexao()).FInsere(pProduto); });
}

bool TProdutoBO::AtualizaProduto(const TProduto &pProduto) const
{
    return comPrefixoDeErro(u"Falha ao atualizar dados do produto.\r"_s,
                            [&] { return TProdutoDaoImpl(conexao()).FUpdate(pProduto); });
}

bool TProdutoBO::AtualizaEstatisticaProduto(const TProduto &pProduto) const
{
    return comPrefixoDeErro(u"Falha ao atualizar estatistica do produto.\r"_s, [&] {
        return TProdutoDaoImpl(conexao()).UpdateEstatisticaProduto(pProduto);
    });
}

bool TProdutoBO::AtualizaFornecedorPrincipal(const TProduto &pProduto,
                                             const QString &pCodFornec) const
{
    // The product and its supplier references change together or not at all.
    return comPrefixoDeErro(u"Falha ao atualizar dados do produto.\r"_s, [&] {
        return emTransacao(conexao(), [&] {
            return TProdutoDaoImpl(conexao()).FUpdateFornecedorPrincipal(pProduto, pCodFornec);
        });
    });
}

bool TProdutoBO::AtualizaPrecosVendaLucro(const TProduto &pProduto) const
{
    return comPrefixoDeErro(u"Falha ao atualizar dados do produto.\r"_s, [&] {
        return TProdutoDaoImpl(conexao()).UpdatePrecoVendaLucro(pProduto);
    });
}

bool TProdutoBO::GravaProdutoDetalhe(const TProdutodetalhe &pProdutoDetalhe) const
{
    return comPrefixoDeErro(u"Falha ao gravar detalhes do produto.\r"_s,
                            [&] { return TProdutodetalheDao(conexao()).FInsere(pProdutoDetalhe); });
}

bool TProdutoBO::AtualizaProdutoDetalhe(const TProdutodetalhe &pProdutoDetalhe) const
{
    return comPrefixoDeErro(u"Falha ao atualizar detalhes do produto.\r"_s,
                            [&] { return TProdutodetalheDao(conexao()).FUpdate(pProdutoDetalhe); });
}

bool TProdutoBO::GravaPrecoFilial(const TPrecofilial &pPrecoFilial) const
{
    return comPrefixoDeErro(u"Falha ao gravar preço por filial.\r"_s,
                            [&] { return TPrecofilialDaoImpl(conexao()).FInsere(pPrecoFilial); });
}

bool TProdutoBO::AtualizaPrecoFilial(const TPrecofilial &pPrecoFilial) const
{
    return comPrefixoDeErro(u"Falha ao atualizar detalhes do produto.\r"_s,
                            [&] { return TPrecofilialDaoImpl(conexao()).FUpdate(pPrecoFilial); });
}

bool TProdutoBO::GravaCSOSN_PROD(const QString &pCodProd, const QString &pCodCsosn) const
{
    return comClasseProdutoBO([&] {
        TCSOSNPorProduto csosn;
        csosn.CSOSNProduto = pCodCsosn;
        csosn.CodProduto = pCodProd;
        csosn.Operacao = 0;
        csosn.TipoPessoa = 0;
        csosn.Padrao = true;
        return TCSOSNPorProdutoDAO(conexao()).AtualizaOuInsere(csosn);
    });
}

bool TProdutoBO::GravaClasfisc(TClasfisc &pClasfisc) const
{
    const TClasfiscDao dao(conexao());
    // Another workstation may take the same next code: then the one after it is tried.
    for (int tentativa = 1;; ++tentativa) {
        pClasfisc.Codclasfis = dao.ProximoCodigo();
        try {
            return dao.FInsere(pClasfisc);
        } catch (const std::exception &) {
            if (tentativa == 5 || !dao.buscaCodigoClasFisc(pClasfisc.Codclasfis))
                throw;
        }
    }
}

bool TProdutoBO::RelacionaProdutoFornecedor(const TRelprfo &pRelprfo) const
{
    return TRelprfoDao(conexao()).UpdateInsere(pRelprfo);
}

std::optional<TClasfisc> TProdutoBO::RetornaClasFisc(const QString &pCodClasFisc) const
{
    return TClasfiscDao(conexao()).FRetorna(pCodClasFisc);
}

std::optional<TColClasfisc> TProdutoBO::RetornaColecaoClasFisc() const
{
    return TClasfiscDao(conexao()).FRetornaColecao();
}

QString TProdutoBO::RetornaCodClasFisc(const QString &pNCM) const
{
    return TClasfiscDao(conexao()).RetornaCodigoPeloNCM(pNCM);
}

QString TProdutoBO::RetornaNCMCodProd(const QString &pCodProd) const
{
    const std::optional<TProduto> produto = RetornaProduto(pCodProd, false);
    if (!produto || produto->Tipoprod == u"S"_s)
        return QString();
    const std::optional<TClasfisc> classe = RetornaClasFisc(produto->Codclasfis);
    return classe ? classe->Codigoncm : QString();
}

std::optional<TCst> TProdutoBO::RetornaCST(const QString &pCodTribut) const
{
    return TCstDaoImpl(conexao()).FRetorna(pCodTribut);
}

bool TProdutoBO::ExisteCSOSN(const QString &pCodCSOSN) const
{
    return TCsosnDao(conexao()).FRetorna(pCodCSOSN).has_value();
}

std::optional<TCodcest> TProdutoBO::RetornaCodCEST(const QString &pCodCest) const
{
    return TCodcestDao(conexao()).FRetorna(pCodCest);
}

std::optional<TCodenquadramentoipi>
TProdutoBO::RetornaCodEnquadramentoIPI(const QString &pCodEnquad) const
{
    return TCodenquadramentoipiDao(conexao()).FRetorna(pCodEnquad);
}

std::optional<TColSubgrup> TProdutoBO::RetornaColecaoSubGrupo(const QString &pCodGrupo) const
{
    if (pCodGrupo.isEmpty())
        return TSubgrupDao(conexao()).FRetornaColecao(TCondicao());
    return TSubgrupDao(conexao()).FRetornaColecao(
        TCondicao(u"CODGRUPO = :CODGRUPO"_s).Valor(u"CODGRUPO"_s, pCodGrupo));
}

std::optional<TSubgrup> TProdutoBO::RetornaSubGrupo(const QString &pCodGrupo,
                                                    const QString &pCodSubGrupo) const
{
    return TSubgrupDao(conexao()).FRetorna(pCodGrupo, pCodSubGrupo);
}

std::optional<TGruprod> TProdutoBO::RetornaGrupo(const QString &pCodGrupo) const
{
    return TGruprodDao(conexao()).FRetorna(pCodGrupo);
}

std::optional<TColTipodeProduto> TProdutoBO::RetornaColecaoTipoProduto() const
{
    return TTipodeProdutoDao(conexao()).FRetornaColecao(TCondicao());
}

std::optional<TColCadsegm> TProdutoBO::RetornaColecaoCadSegm() const
{
    return TCadsegmDao(conexao()).FRetornaColecao();
}

std::optional<TColFamilia> TProdutoBO::RetornaColecaoFamilia() const
{
    return TFamiliaDao(conexao()).FRetornaColecao(TCondicao());
}

double TProdutoBO::RetornaAliqPorUF(const QString &pUF) const
{
    const std::optional<TEstados> estado = TEstadosDao(conexao()).FRetorna(pUF);
    return estado ? estado->Aliqicm : 0;
}

QString TProdutoBO::RetornaReferenciaFornecedor(const QString &pCodProd,
                                                const QString &pCodFornec) const
{
    const std::optional<TRelprfo> relacao =
        TRelprfoDao(conexao()).FRetorna(pCodProd, pCodFornec, QString(), QString());
    return relacao ? relacao->Codprodfornec : QString();
}

std::optional<TRelprfo>
TProdutoBO::RetornaRelacaoProdutoFornecedor(const QString &pCodprod, const QString &pCodfornec,
                                            const QString &pCodProdForne) const
{
    return TRelprfoDao(conexao()).FRetorna(pCodprod, pCodfornec, QString(), pCodProdForne);
}

std::optional<TProdutodetalhe> TProdutoBO::RetornaProdutoDetalhe(const QString &pCodProd) const
{
    return TProdutodetalheDao(conexao()).FRetorna(pCodProd);
}

QString TProdutoBO::RetornaAliquotaEspelho(const TProduto &pProduto)
{
    // ISS for a service, none under tax substitution, else the PDV or the regular ICMS rate.
    double aliquota = 0;
    if (pProduto.Tipoprod == u"S"_s)
        aliquota = pProduto.Aliqiss;
    else if (pProduto.Substrib != u"S"_s)
        aliquota = pProduto.Aliqicmspdv > 0 ? pProduto.Aliqicmspdv : pProduto.Aliqicmsreg00;
    return UClassFuncoes::TFuncoes::StrZero(QString::number(aliquota * 100, 'g', 15), 4);
}

QString TProdutoBO::RetornaSituacaoEspelho(const TProduto &pProduto) const
{
    const std::optional<TCst> cst = TCstDaoImpl(conexao()).FRetorna(pProduto.Codtribut00);
    if (!cst)
        return QString();
    if (pProduto.Tipoprod == u"S"_s)
        return u"S"_s;
    if (pProduto.Substrib == u"S"_s)
        return u"F"_s;
    if (RetornaAliquotaEspelho(pProduto) != u"0000"_s)
        return u"T"_s;
    if (!cst->Isentooutras.isEmpty())
        return cst->Isentooutras == u"0"_s ? u"I"_s : u"N"_s;
    return pProduto.Baseicmsreg00 > 0 ? u"I"_s : u"N"_s;
}

QByteArray TProdutoBO::RetornaEspelho(const TProduto &pProduto) const
{
    const QString textoAliquota = RetornaAliquotaEspelho(pProduto);
    const QString situacao = RetornaSituacaoEspelho(pProduto);
    const QString ippt = pProduto.Tipoprod == u"S"_s ? u"P"_s : u"T"_s;

    // Numbers as a Brazilian desktop writes them, whatever the process locale.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const auto numero = [&](double pValor, int pCasas) {
        QString texto = brasil.toString(pValor, 'f', pCasas);
        texto.remove(brasil.groupSeparator());
        return texto;
    };
    const QString traco(44, u'-');
    const QStringList linhas = {
        traco,
        u"Codigo Mercadoria: "_s + pProduto.Codprod,
        traco,
        u"Descricao Mercadoria: "_s + pProduto.Descricao,
        traco,
        u"ST Mercadoria: "_s + situacao,
        traco,
        u"Aliquota: "_s + numero(textoAliquota.toDouble(), 2),
        traco,
        u"Valor Unitário: "_s + numero(pProduto.Preco, 3),
        traco,
        u"CNPJ: "_s + TSessao::get().Filial().Cgc.remove(u'.').trimmed(),
        traco,
        u"UN: "_s + pProduto.Unidadesaida.trimmed(),
        traco,
        u"IAT: "_s + pProduto.IAT.trimmed(),
        traco,
        u"IPPT: "_s + ippt,
        traco,
    };
    QByteArray bytes;
    for (const QString &linha : linhas)
        bytes += CodePage1252::Codifica(linha) + "\r\n";
    return bytes;
}

QString TProdutoBO::RetornaEspelhoMD5(const TProduto &pProduto) const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(RetornaEspelho(pProduto), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
}
