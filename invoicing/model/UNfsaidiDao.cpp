#include "invoicing/model/UNfsaidiDao.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/util/UClassFuncoes.Fiscal.h"
#include "invoicing/model/UNfsaidc.h"
#include "parameters/company/UFiliaisDao.h"
#include "platform/db/EBancoDados.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Branch (CODEMPRESA), product (CODPROD) and the FCI code are bound by hand.
const TColunasDao g_colunasNfsaidi = {
    {u"NUMNF"_s, u"Numnf"_s},
    {u"SERIE"_s, u"Serie"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"CODTRIBUT"_s, u"Codtribut"_s},
    {u"PRECOUNIT"_s, u"Precounit"_s, TTipoColuna::Real},
    {u"DESCONTOVLR"_s, u"Descontovlr"_s, TTipoColuna::Real},
    {u"CSTIPI"_s, u"CSTIPI"_s},
    {u"CODENQIPI"_s, u"CodEnqIPI"_s},
    {u"ALIQIPI"_s, u"Aliqipi"_s, TTipoColuna::Real},
    {u"ALIQICM"_s, u"Aliqicm"_s, TTipoColuna::Real},
    {u"BASEICM"_s, u"Baseicm"_s, TTipoColuna::Real},
    {u"ALIQISS"_s, u"Aliqiss"_s, TTipoColuna::Real},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"UNIDADESAIDA"_s, u"Unidadesaida"_s},
    {u"QTDEUNIDPADRAO"_s, u"Qtdeunidpadrao"_s, TTipoColuna::Real},
    {u"PERCICMSSUBSTRIBSAIDA"_s, u"Percicmssubstribsaida"_s, TTipoColuna::Real},
    {u"PERCBASESUBSTRIBSAIDA"_s, u"Percbasesubstribsaida"_s, TTipoColuna::Real},
    {u"VALORIPI"_s, u"Valoripi"_s, TTipoColuna::Real},
    {u"CFOP"_s, u"Cfop"_s},
    {u"DESCRATEADO"_s, u"Descrateado"_s, TTipoColuna::Real},
    {u"PRECOMAXCONSUMIDOR"_s, u"Precomaxconsumidor"_s, TTipoColuna::Real},
    {u"PAGINA"_s, u"Pagina"_s, TTipoColuna::Inteiro},
    {u"NUMFORMULARIO"_s, u"Numformulario"_s, TTipoColuna::Inteiro},
    {u"VOLUME"_s, u"Volume"_s, TTipoColuna::Real},
    {u"PESO"_s, u"Peso"_s, TTipoColuna::Real},
    {u"DESCREMANUF"_s, u"Descremanuf"_s},
    {u"PERCRATEIOITEM"_s, u"Percrateioitem"_s, TTipoColuna::Real},
    {u"TOTDESCITEM"_s, u"Totdescitem"_s, TTipoColuna::Real},
    {u"PERCBASEICMS"_s, u"PercBaseICMS"_s, TTipoColuna::Real},
    {u"VLRBASEICMS"_s, u"Vlrbaseicms"_s, TTipoColuna::Real},
    {u"VLRBASEICMSST"_s, u"Vlrbaseicmsst"_s, TTipoColuna::Real},
    {u"VLRICMS"_s, u"Vlricms"_s, TTipoColuna::Real},
    {u"VLRICMSST"_s, u"Vlricmsst"_s, TTipoColuna::Real},
    {u"TOTALRATEADO"_s, u"Totalrateado"_s, TTipoColuna::Real},
    {u"CODCSOSN"_s, u"Codcsosn"_s},
    {u"VLRIPINDEST"_s, u"Vlripindest"_s, TTipoColuna::Real},
    {u"VLRICMSSTNDEST"_s, u"Vlricmsstndest"_s, TTipoColuna::Real},
    {u"ALIQPIS"_s, u"Aliqpis"_s, TTipoColuna::Real},
    {u"VLRPIS"_s, u"Vlrpis"_s, TTipoColuna::Real},
    {u"CSTPIS"_s, u"Cstpis"_s},
    {u"ALIQCOFINS"_s, u"Aliqcofins"_s, TTipoColuna::Real},
    {u"VLRCOFINS"_s, u"Vlrcofins"_s, TTipoColuna::Real},
    {u"CSTCOFINS"_s, u"Cstcofins"_s},
    {u"BASEPIS"_s, u"Basepis"_s, TTipoColuna::Real},
    {u"BASECOFINS"_s, u"Basecofins"_s, TTipoColuna::Real},
    {u"LINHAPEDIDOCOMPRA"_s, u"Linhapedidocompra"_s, TTipoColuna::Real},
    {u"VLRBASEIPI"_s, u"Vlrbaseipi"_s, TTipoColuna::Real},
    {u"PERCIVASUBSTRIBSAIDA"_s, u"Percivasubstribsaida"_s, TTipoColuna::Real},
    {u"VALORBASEISS"_s, u"ValorBaseISS"_s, TTipoColuna::Real},
    {u"VALORISS"_s, u"ValorISS"_s, TTipoColuna::Real},
    {u"ALIQUOTAAPROVCREDITOICMS"_s, u"AliquotaAprovCreditoICMS"_s, TTipoColuna::Real},
    {u"VLRBASEAPROVCREDITOICMS"_s, u"VlrBaseAprovCreditoICMS"_s, TTipoColuna::Real},
    {u"VLRAPROVCREDITOICMS"_s, u"VlrAprovCreditoICMS"_s, TTipoColuna::Real},
    {u"ALIQICMSREDUCAO"_s, u"AliqIcmsReducao"_s, TTipoColuna::Real},
    {u"VLRBASEICMSREDUCAO"_s, u"VlrBaseIcmsReducao"_s, TTipoColuna::Real},
    {u"VLRICMSREDUCAO"_s, u"VlrIcmsReducao"_s, TTipoColuna::Real},
    {u"VLRRATEIODESC"_s, u"VlrRateioDesc"_s, TTipoColuna::Real},
    {u"VLRRATEIOSEGURO"_s, u"VlrRateioSeguro"_s, TTipoColuna::Real},
    {u"VLRRATEIOFRETE"_s, u"VlrRateioFrete"_s, TTipoColuna::Real},
    {u"VLRRATEIOODESPESAS"_s, u"VlrRateioODespesas"_s, TTipoColuna::Real},
    {u"ALIQICMSUFDEST"_s, u"AliqIcmsUfDest"_s, TTipoColuna::Real},
    {u"ALIQICMSINTER"_s, u"AliqIcmsInter"_s, TTipoColuna::Real},
    {u"ALIQICMSOPINTERESTADUAL"_s, u"AliqIcmsOpInterestadual"_s, TTipoColuna::Real},
    {u"VLRICMSUFDEST"_s, u"VlrIcmsUfDest"_s, TTipoColuna::Real},
    {u"VLRICMSUFORIG"_s, u"VlrIcmsUfOrig"_s, TTipoColuna::Real},
    {u"PERCBASEREDST"_s, u"PercBaseRedST"_s, TTipoColuna::Real},
    {u"VLRFCPUFDEST"_s, u"VlrFCPUfDest"_s, TTipoColuna::Real},
    {u"ALIQFCPUFDEST"_s, u"AliqFCPUfDest"_s, TTipoColuna::Real},
    {u"VLRFCPUFORIG"_s, u"VlrFCPUfOrig"_s, TTipoColuna::Real},
    {u"ALIQFCPUFORIG"_s, u"AliqFCPUfOrig"_s, TTipoColuna::Real},
    {u"BASEDEST"_s, u"BaseDest"_s, TTipoColuna::Real},
    {u"ID_ITEM"_s, u"ID_Item"_s, TTipoColuna::Inteiro},
    {u"CODCIDADESERVPREST"_s, u"Codcidadeservprest"_s},
    {u"NUMSERIE"_s, u"NumSerie"_s},
    {u"ALIQFCP"_s, u"Aliqfcp"_s, TTipoColuna::Real},
    {u"VALORFCP"_s, u"Valorfcp"_s, TTipoColuna::Real},
    {u"BASEFCP"_s, u"Basefcp"_s, TTipoColuna::Real},
    {u"BASEFCPST"_s, u"Basefcpst"_s, TTipoColuna::Real},
    {u"ALIQFCPST"_s, u"Aliqfcpst"_s, TTipoColuna::Real},
    {u"VALORFCPST"_s, u"Valorfcpst"_s, TTipoColuna::Real},
    {u"ICMSDESONERADO"_s, u"Icmsdesonerado"_s, TTipoColuna::Inteiro},
    {u"VLRICMSDESONERADO"_s, u"Vlricmsdesonerado"_s, TTipoColuna::Real},
    {u"MOTIVODESONERACAO"_s, u"Motivodesoneracao"_s, TTipoColuna::Inteiro},
    {u"QTDEPERCDEVOLVIDA"_s, u"QtdePercDevolvida"_s, TTipoColuna::Real},
    {u"VALORPARTIDAANP"_s, u"ValorPartidaANP"_s, TTipoColuna::Real},
    {u"VALORBCSTRETIDO"_s, u"ValorBCSTRetido"_s, TTipoColuna::Real},
    {u"VALORICMSSTRETIDO"_s, u"ValorICMSSTRetido"_s, TTipoColuna::Real},
    {u"VALORBCSTDESTINO"_s, u"ValorBCSTDestino"_s, TTipoColuna::Real},
    {u"VALORICMSSTDESTINO"_s, u"ValorICMSSTDestino"_s, TTipoColuna::Real},
    {u"CODBICO"_s, u"CodBico"_s},
    {u"ENCERRANTEINICIAL"_s, u"EncerranteInicial"_s, TTipoColuna::Real},
    {u"ENCERRANTEFINAL"_s, u"EncerranteFinal"_s, TTipoColuna::Real},
    {u"LITRAGEMBOMBA"_s, u"LitragemBomba"_s, TTipoColuna::Real},
    {u"VALORIPIDEVOLUCAO"_s, u"ValorIPIDevolucao"_s, TTipoColuna::Real},
    {u"CODIGOBENEFICIO"_s, u"CodigoBeneficio"_s},
    {u"ABATEUICMSDESONERADO"_s, u"AbateuICMSDesonerado"_s, TTipoColuna::Logico},
    {u"PERCDIFERIM"_s, u"PercDiferim"_s, TTipoColuna::Real},
    {u"VALORICMSDIFERIM"_s, u"ValorICMSDiferim"_s, TTipoColuna::Real},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"QUANTIDADE_ADICIONAL"_s, u"Quantidade_Adicional"_s, TTipoColuna::Real},
    {u"FLAGEXCLUIUICMSPISCOFINS"_s, u"FlagExcluiuICMSPisCofins"_s, TTipoColuna::Inteiro},
    {u"BCMONORET"_s, u"BCMonoRet"_s, TTipoColuna::Real, true},
    {u"ADREMICMSRET"_s, u"adRemICMSRet"_s, TTipoColuna::Real, true},
    {u"ICMSMONORET"_s, u"ICMSMonoRet"_s, TTipoColuna::Real, true},
    {u"VLRPAUTAFISCAL"_s, u"VlrPautaFiscal"_s, TTipoColuna::Real, true},
    {u"TOTPRODUTO"_s, u"TotProduto"_s, TTipoColuna::Real, false, false},
    {u"TOTDESCONTO"_s, u"TotDesconto"_s, TTipoColuna::Real, false, false},
    {u"TOTACRESCIMO"_s, u"TotAcrescimo"_s, TTipoColuna::Real, false, false},
};

const QString g_classeNfsaidiDao = u"TNfsaidiDao"_s;
constexpr int g_tentativasNfsaidi = 10;

QString serieGravadaNfsaidi(const QString &pSerie)
{
    return UClassFuncoes::TFuncoes::RetornaSerieConvertida(pSerie, true, false);
}

QString serieMostradaNfsaidi(const QString &pSerie)
{
    return UClassFuncoes::TFuncoes::RetornaSerieConvertida(pSerie, false, false);
}

TCondicao chaveNfsaidi(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie,
                       const QString &pCodprod, const QString &pCodgrade, int pID_Item)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE AND "
                     "CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMNF"_s, pNumnf)
        .Valor(u"SERIE"_s, serieGravadaNfsaidi(pSerie))
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade)
        .Valor(u"ID_ITEM"_s, pID_Item);
}

/// Binds a whole item: the columns of the list, then branch, coded series and product.
void ligaNfsaidi(TQueryBdeDbExpress &pQry, const TNfsaidi &pItem)
{
    ColunasDao::Liga(pQry, TObjetoConst(pItem), g_colunasNfsaidi);
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pItem.CodEmpresa());
    pQry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidi(pItem.Serie));
    pQry.ParamByName(u"CODPROD"_s).AsString(pItem.Codprod());
}

/// The branches and products of one read, each looked up once.
class TRefsNfsaidi
{
public:
    TRefsNfsaidi(TFbConexao &pConexao, bool pProdDetalhe)
        : m_filiais(pConexao)
        , m_produtos(pConexao)
        , m_detalhe(pProdDetalhe)
    {}

    std::shared_ptr<TFiliais> filial(const QString &pCodigo)
    {
        auto it = m_filial.find(pCodigo);
        if (it == m_filial.end()) {
            const std::optional<TFiliais> f = m_filiais.FRetorna(pCodigo);
            it = m_filial.insert(pCodigo, f ? std::make_shared<TFiliais>(*f) : nullptr);
        }
        return *it;
    }
    std::shared_ptr<TProduto> produto(const QString &pCodigo)
    {
        auto it = m_produto.find(pCodigo);
        if (it == m_produto.end()) {
            const std::optional<TProduto> p =
                m_produtos.FRetorna(pCodigo, QString(), m_detalhe, true, false, false, false);
            it = m_produto.insert(pCodigo, p ? std::make_shared<TProduto>(*p) : nullptr);
        }
        return *it;
    }

private:
    TFiliaisDao m_filiais;
    TProdutoDaoImpl m_produtos;
    bool m_detalhe;
    QHash<QString, std::shared_ptr<TFiliais>> m_filial;
    QHash<QString, std::shared_ptr<TProduto>> m_produto;
};

/// pPrefixo, a line break, the failure's message, a line break and its class name.
[[noreturn]] void relancaNfsaidi(const QString &pPrefixo, const std::exception &pErro)
{
    relancaComMotivo(pPrefixo, pErro);
}

} // namespace

std::optional<TColNfsaidi> TNfsaidiDao::le(const QString &pSql, const TCondicao &pCondicao,
                                           bool pProdDetalhe) const
{
    TColNfsaidi lista;
    TRefsNfsaidi refs(vConexao, pProdDetalhe);
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TNfsaidi item(nullptr);
            ColunasDao::Le(q, TObjeto(item), g_colunasNfsaidi);
            const QString empresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            item.Filial = empresa.isEmpty() ? std::make_shared<TFiliais>() : refs.filial(empresa);
            item.Serie = serieMostradaNfsaidi(item.Serie);
            const QString produto = q.FieldByName(u"CODPROD"_s).AsString();
            item.Produto = produto.isEmpty() ? std::make_shared<TProduto>() : refs.produto(produto);
            lista.append(std::move(item));
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TColNfsaidi> TNfsaidiDao::FRetornaColecao(const TCondicao &pCondicao,
                                                        bool pDistinct) const
{
    QString sql = pDistinct ? u"SELECT DISTINCT * FROM NFSAIDI"_s : u"SELECT * FROM NFSAIDI"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.Fragmento();
    return le(sql, pCondicao, true);
}

std::optional<TColNfsaidi> TNfsaidiDao::FRetornaColecao(const TNfsaidc &VfNfsaidc) const
{
    try {
        const bool comSerie = !VfNfsaidc.Serie.trimmed().isEmpty();
        TCondicao condicao(
            u"WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND NUMNF = :NUMNF"_s
            + (comSerie ? u" AND SERIE = :SERIE"_s : QString()));
        condicao.Valor(u"CODEMPRESA"_s, VfNfsaidc.CodEmpresa())
            .Valor(u"TIPOPEDIDO"_s, VfNfsaidc.Tipopedido)
            .Valor(u"NUMNF"_s, VfNfsaidc.Numnf);
        if (comSerie)
            condicao.Valor(u"SERIE"_s, serieGravadaNfsaidi(VfNfsaidc.Serie));
        return FRetornaColecao(condicao, false);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u'\r' + mensagemDe(e), e);
    }
}

std::optional<TNfsaidi> TNfsaidiDao::FRetorna(const QString &pCodempresa, const QString &pNumnf,
                                              const QString &pSerie, const QString &pCodprod,
                                              const QString &pCodgrade, int pID_Item) const
{
    const TCondicao chave =
        chaveNfsaidi(pCodempresa, pNumnf, pSerie, pCodprod, pCodgrade, pID_Item);
    const std::optional<TColNfsaidi> linhas =
        le(u"SELECT FIRST 1 * FROM NFSAIDI "_s + chave.LinhaWhere(), chave, false);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TNfsaidi> TNfsaidiDao::FRetorna(const TCondicao &pCondicao) const
{
    const std::optional<TColNfsaidi> linhas =
        le(u"SELECT FIRST 1 * FROM NFSAIDI "_s + pCondicao.LinhaWhere(), pCondicao, false);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TNfsaidiDao::FInsere(TNfsaidi &pNfsaidi) const
{
    static const QString sql = [] {
        TColunasDao todas = g_colunasNfsaidi;
        todas.push_back({u"CODEMPRESA"_s, QString()});
        todas.push_back({u"CODPROD"_s, QString()});
        todas.push_back({u"CODIGOFCI"_s, QString()});
        return ColunasDao::SqlInsert(u"NFSAIDI"_s, todas);
    }();
    const bool numera = pNfsaidi.ID_Item == 0;
    if (numera)
        pNfsaidi.ID_Item = ProximoID_Item(pNfsaidi.CodEmpresa(), pNfsaidi.Numnf, pNfsaidi.Serie);
    // The FCI code is kept only when it has its full 36 characters.
    const QString fci = pNfsaidi.CodFCI.trimmed().size() == 36 ? pNfsaidi.CodFCI : QString();
    for (int tentativa = 1;; ++tentativa) {
        try {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(sql);
            ligaNfsaidi(qry, pNfsaidi);
            qry.ParamByName(u"CODIGOFCI"_s).AsString(fci);
            qry.ExecSql();
            return true;
        } catch (const EBancoDados &e) {
            // Another workstation numbered an item of the same invoice the same: take the next.
            if (!numera || !e.ViolacaoDeChave() || tentativa == g_tentativasNfsaidi)
                throw erroDao(TOperacaoDao::Insercao, g_classeNfsaidiDao, e);
            pNfsaidi.ID_Item =
                ProximoID_Item(pNfsaidi.CodEmpresa(), pNfsaidi.Numnf, pNfsaidi.Serie);
        } catch (const std::exception &e) {
            throw erroDao(TOperacaoDao::Insercao, g_classeNfsaidiDao, e);
        }
    }
}

bool TNfsaidiDao::FInsereColecao(TColNfsaidi &pNfsaidi) const
{
    for (TNfsaidi &item : pNfsaidi)
        if (!FInsere(item))
            return false;
    return true;
}

bool TNfsaidiDao::FUpdate(const TNfsaidi &pNfsaidi) const
{
    static const QString sql =
        ColunasDao::SqlUpdate(u"NFSAIDI"_s, g_colunasNfsaidi,
                              {u"NUMNF"_s, u"SERIE"_s, u"CODGRADE"_s, u"ID_ITEM"_s})
        + u" WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE AND "
          "CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM"_s;
    return ColunasDao::Executa(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { ligaNfsaidi(q, pNfsaidi); },
        TOperacaoDao::Atualizacao, g_classeNfsaidiDao);
}

bool TNfsaidiDao::FUpdateColecao(const TColNfsaidi &pNfsaidi) const
{
    for (const TNfsaidi &item : pNfsaidi)
        if (!FUpdate(item))
            return false;
    return true;
}

bool TNfsaidiDao::FDeleta(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie,
                          const QString &pCodprod, const QString &pCodgrade, int pID_Item) const
{
    const TCondicao chave =
        chaveNfsaidi(pCodempresa, pNumnf, pSerie, pCodprod, pCodgrade, pID_Item);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM NFSAIDI "_s + chave.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { chave.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeNfsaidiDao);
}

bool TNfsaidiDao::DeletaColecao(const QString &pCodempresa, const QString &pNumeroNF,
                                const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
            "SERIE = :SERIE"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"NUMNF"_s).AsString(pNumeroNF);
    qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidi(pSerie));
    qry.ExecSql();
    return true;
}

int TNfsaidiDao::ProximoID_Item(const QString &pCodEmpresa, const QString &pNumeroNF,
                                const QString &pSerie) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(ID_ITEM) AS ID FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND "
                "NUMNF = :NUMNF AND SERIE = :SERIE"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"NUMNF"_s).AsString(pNumeroNF);
        qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidi(pSerie));
        qry.Open();
        return qry.FieldByName(u"ID"_s).AsInteger() + 1;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Ocorreu uma falha ao buscar próximo ID do Item.\rMotivo: "_s + mensagemDe(e), e);
    }
}

double TNfsaidiDao::RetornaTotalICMSDesonerado(const QString &pCodemp, const QString &pNumNf,
                                               const QString &pSerie, const QString &pCodcli,
                                               const QString &pCodPedido, bool pPedido) const
{
    try {
        QString sql = u"SELECT COALESCE(SUM(I.VLRICMSDESONERADO), 0) AS TOTAL FROM NFSAIDI I "_s;
        if (pPedido)
            sql += u"INNER JOIN NFSAIDC C ON C.CODEMPRESA = I.CODEMPRESA AND C.NUMNF = I.NUMNF "
                   "AND C.SERIE = I.SERIE WHERE C.CODCLIENTE = :CODCLIENTE AND "
                   "C.CANCELADO = 'N' AND I.CODPEDIDO = :CODPEDIDO AND "_s;
        else
            sql += u"WHERE I.NUMNF = :NUMNF AND I.SERIE = :SERIE AND "_s;
        sql += u"I.CODEMPRESA = :CODEMPRESA AND I.ICMSDESONERADO = 1 AND "
               "I.VLRICMSDESONERADO > 0"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodemp);
        if (pPedido) {
            qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodcli);
            qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        } else {
            qry.ParamByName(u"NUMNF"_s).AsString(pNumNf);
            qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidi(pSerie));
        }
        qry.Open();
        return qry.FieldByName(u"TOTAL"_s).AsFloat();
    } catch (const std::exception &e) {
        relancaNfsaidi(u"Houve um problema ao consultar o total de ICMS desonerado nessa NF."_s, e);
    }
}

double TNfsaidiDao::RetornaTotalDescontoItem(const QString &pCodEmpresa, const QString &pNumNF,
                                             const QString &pSerie, const QString &pCodProd,
                                             const QString &pID_Item) const
{
    try {
        const bool porItem = !pID_Item.isEmpty();
        const QString atacado =
            u"SELECT COALESCE(SUM(V.VLRDESCONTO), 0) FROM VALORESDESCONTOATACADO V "
            "WHERE V.CODEMPRESA = I.CODEMPRESA AND V.TIPOPEDIDO = I.TIPOPEDIDO AND "
            "V.CODPROD = I.CODPROD AND V.CODGRADE = I.CODGRADE AND "
            "(V.CODPEDIDO = I.CODPEDIDO OR V.CODPEDIDO = SUBSTRING(I.CODPEDIDO FROM 3 FOR 6))"_s
            + (porItem ? u" AND V.ID_ITEM = I.ID_ITEM"_s : QString());
        QString sql =
            u"SELECT COALESCE(SUM(COALESCE(I.DESCONTOVLR, 0) + (%1)), 0) AS TOTAL "
            "FROM NFSAIDI I INNER JOIN NFSAIDC C ON C.CODEMPRESA = I.CODEMPRESA AND "
            "C.NUMNF = I.NUMNF AND C.SERIE = I.SERIE "
            "WHERE I.CODEMPRESA = :CODEMPRESA AND I.NUMNF = :NUMNF AND "
            "I.SERIE = :SERIE AND I.CODPROD = :CODPROD AND C.CANCELADO = 'N'"_s.arg(atacado);
        if (porItem)
            sql += u" AND I.ID_ITEM = :ID_ITEM"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"NUMNF"_s).AsString(pNumNF);
        qry.ParamByName(u"SERIE"_s).AsString(pSerie);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        if (porItem)
            qry.ParamByName(u"ID_ITEM"_s).AsString(pID_Item);
        qry.Open();
        return qry.FieldByName(u"TOTAL"_s).AsFloat();
    } catch (const std::exception &e) {
        relancaNfsaidi(u"Houve um problema ao consultar o total de desconto por item nessa NF."_s,
                       e);
    }
}

bool TNfsaidiDao::RealizaExclusaoDeValoresDePISCOFINS(const TNfsaidiExclusaoPISCOFINS *pNota) const
{
    if (!pNota)
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE NFSAIDI SET BASEPIS = :BASEPIS, VLRPIS = :VLRPIS, "
                "BASECOFINS = :BASECOFINS, VLRCOFINS = :VLRCOFINS, "
                "FLAGEXCLUIUICMSPISCOFINS = :FLAG WHERE CODEMPRESA = :CODEMPRESA AND "
                "NUMNF = :NUMNF AND SERIE = :SERIE AND CODPROD = :CODPROD AND "
                "CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM"_s);
        qry.ParamByName(u"BASEPIS"_s).AsFloat(pNota->BasePIS);
        qry.ParamByName(u"VLRPIS"_s).AsFloat(pNota->ValorPIS);
        qry.ParamByName(u"BASECOFINS"_s).AsFloat(pNota->BaseCOFINS);
        qry.ParamByName(u"VLRCOFINS"_s).AsFloat(pNota->ValorCOFINS);
        qry.ParamByName(u"FLAG"_s).AsInteger(pNota->FlagAlteracao);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pNota->Codempresa);
        qry.ParamByName(u"NUMNF"_s).AsString(pNota->NumNf);
        qry.ParamByName(u"SERIE"_s).AsString(pNota->Serie);
        qry.ParamByName(u"CODPROD"_s).AsString(pNota->CodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pNota->Codgrade);
        qry.ParamByName(u"ID_ITEM"_s).AsInteger(pNota->Id_Item);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaNfsaidi(u"Houve um erro ao atualizar os valores de PIS/COFINS na tabela NFSAIDI."_s,
                       e);
    }
}
