#include "catalog/products/UProdutoDaoImpl.h"

#include "catalog/products/UClasfiscDao.h"
#include "catalog/products/UGruprodDao.h"
#include "catalog/products/UPrecofilialDaoImpl.h"
#include "catalog/products/UPrecosDiferenciadosDao.h"
#include "catalog/products/UProdunidDao.h"
#include "catalog/products/UProdutodetalheDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UOrdempesquisaprodutoDaoImpl.h"

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeProduto = u"TProdutoDaoImpl"_s;

// Columns that older databases lack: read only when the row has them.
const QSet<QString> g_opcionais = {
    u"CONVERSAOETIQUETADEPRECOS"_s, u"UNIDADEAPOSCONVERTER"_s, u"IDIMPOSTOPRODUTOJAVA"_s,
    u"CODIGOEXTIPI"_s,              u"INTEGRACATALOGODIGITAL"_s, u"IMPORTARPARALANDIX"_s,
    u"ID_MARCA"_s,                  u"ENVIARGTIN"_s,           u"SOLICITA_QUANTIDADE_ADICIONAL"_s,
};
// Written by the update only: the insert leaves them to the table's defaults.
const QSet<QString> g_soAtualizacao = {u"PERCPADRAODIFERIMENTO"_s, u"PERCMVANAOCONTRIBUINTE"_s};
const QSet<QString> g_blobs = {u"OBSERVACAO"_s, u"MENSAGEMDIVERSOS"_s, u"MENSAGEMDIVERSOS2"_s};

const QStringList g_basicas = {
    u"CODPROD"_s,     u"ATIVO"_s,        u"REFERENCIA"_s,      u"REFFABRICANTE"_s,
    u"DESCRICAO"_s,   u"DESCRICAO2"_s,   u"DESCRICAO3"_s,      u"CODGRUPO"_s,
    u"CODSUBGRUPO"_s, u"TIPOPROD"_s,     u"CODCLASFIS"_s,      u"UNIDADEENT"_s,
    u"UNIDADESAIDA"_s, u"PRECO"_s,       u"CONTROLELOTE"_s,    u"GRADE"_s,
    u"CONTROLESERIE"_s, u"ESCALARELEVANTE"_s, u"CODTIPOPRODUTO"_s,
};

TTipoColuna tipoDe(const TPropriedade &pPropriedade, const QString &pColuna)
{
    if (g_blobs.contains(pColuna))
        return TTipoColuna::Memo;
    switch (pPropriedade.Tipo.id()) {
    case QMetaType::Double:
        return TTipoColuna::Real;
    case QMetaType::Int:
        return TTipoColuna::Inteiro;
    case QMetaType::QDate:
        return TTipoColuna::Data;
    case QMetaType::QDateTime:
        return TTipoColuna::DataHora; // VERSION, to the millisecond
    default:
        return TTipoColuna::Texto;
    }
}

struct TListas
{
    TColunasDao gravacao;   ///< every column; the insert skips the two of g_soAtualizacao
    TColunasDao leitura;    ///< the single read
    TColunasDao porCodigo;  ///< the read by exact code
    TColunasDao colecao;    ///< the list read, CSOSN included
    TColunasDao basica;     ///< the nineteen columns of the basic product
    TColunasDao basicaColecao;
};

const TListas &listas()
{
    static const TListas l = [] {
        TListas r;
        QHash<QString, TColunaDao> porNome;
        for (const TPropriedade &p : TRegistroPropriedades::tipo<TProduto>().propriedades()) {
            const QString coluna = p.Nome.toUpper();
            TColunaDao c{coluna, p.Nome, tipoDe(p, coluna)};
            porNome.insert(coluna, c);
            if (coluna == u"CSOSN"_s) { // from CSOSN_PROD, not a column of PRODUTO
                c.Coluna = u"CSOSN_PADRAO"_s;
                c.Grava = false;
                r.colecao.push_back(c);
                continue;
            }
            r.gravacao.push_back(c);
            c.Opcional = g_opcionais.contains(coluna);
            r.leitura.push_back(c);
            if (g_soAtualizacao.contains(coluna))
                continue;
            r.porCodigo.push_back(c);
            c.Opcional = c.Opcional || coluna == u"ESCALARELEVANTE"_s;
            r.colecao.push_back(c);
        }
        for (const QString &coluna : g_basicas) {
            r.basica.push_back(porNome.value(coluna));
            if (coluna != u"CODTIPOPRODUTO"_s)
                r.basicaColecao.push_back(porNome.value(coluna));
        }
        return r;
    }();
    return l;
}

QString listaBasica()
{
    QStringList nomes;
    for (const QString &c : g_basicas)
        nomes << u"PRODUTO."_s + c;
    return nomes.join(u", "_s);
}

/// A typed text compared with a narrower column: wide enough that a long text finds nothing
/// instead of failing.
QString texto100(const QString &pParametro)
{
    return u"CAST(:"_s + pParametro + u" AS VARCHAR(100))"_s;
}

const QString g_todas = u"PRODUTO.*, CAST(NULL AS VARCHAR(4)) AS CODGRADEPESQUISA"_s;

/// Runs a write and gives the rows it touched; a failure raises pFalha with its reason.
qint64 executaProduto(TFbConexao &pConexao, const QString &pSql,
                      const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                      const std::function<QString(const std::exception &)> &pFalha)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        if (pLiga)
            pLiga(qry);
        qry.ExecSql();
        return qry.RowsAffected();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pFalha(e), e);
    }
}

std::function<QString(const std::exception &)> comMotivo(const QString &pTexto)
{
    return [pTexto](const std::exception &e) { return pTexto + mensagemDe(e); };
}

const QString g_motivo = u"\rMotivo: "_s;

} // namespace

/// What a read fills: basic or full, the branch whose prices come along, the detail, and the
/// extras of a single product (units; special prices and fiscal class for FRetorna).
struct TProdutoDaoImpl::TLeitura
{
    bool basica = false;
    QString filial;
    bool detalhe = false;
    bool unidades = false;
    bool precosEClasse = false;
    bool padroes = false; ///< a zero conversion factor reads as 1, an empty MULTDIVIDE as "M"
    const TColunasDao *colunas = nullptr;
};

TProdutoDaoImpl::TProdutoDaoImpl(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

TProdutoDaoImpl::~TProdutoDaoImpl() = default;

TParametrosBO &TProdutoDaoImpl::parametros() const
{
    if (!m_parametros)
        m_parametros = std::make_unique<TParametrosBO>(vConexao);
    return *m_parametros;
}

TipoEstoque TProdutoDaoImpl::TipoEstoqueDe(const TProduto &pProduto)
{
    if (pProduto.Controleserie == u"S"_s)
        return tpSerie;
    if (pProduto.Controlelote == u"S"_s)
        return tpLote;
    switch (pProduto.Grade) {
    case 1:
        return tpGradeComum;
    case 2:
        return tpGradeEspecial;
    case 3:
        return tpGradeComposta;
    default:
        return tpGradePadrao;
    }
}

QString TProdutoDaoImpl::prefixoFilial(const QString &pColuna) const
{
    const QString regra = parametros().ParaCad().Codempresaprod;
    if (regra != u"S"_s && regra != u"E"_s)
        return QString();
    return u" AND "_s + pColuna + u" LIKE :PREFIXOFILIAL"_s;
}

bool TProdutoDaoImpl::colunaDoProduto(const QString &pColuna) const
{
    if (!m_colunasCatalogo) {
        QStringList colunas;
        ColunasDao::percorre(
            vConexao,
            u"SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
            "WHERE RDB$RELATION_NAME = 'PRODUTO'"_s,
            {}, [&](const TQueryBdeDbExpress &q) { colunas << q.FieldByName(u"NOME"_s).AsString(); });
        m_colunasCatalogo = colunas;
    }
    return m_colunasCatalogo->contains(pColuna.trimmed().toUpper());
}

std::optional<TProduto>
TProdutoDaoImpl::consulta(const QString &pSql, const QList<std::pair<QString, QString>> &pValores,
                          const TLeitura &pLeitura) const
{
    const ColunasDao::TConsulta consulta(vConexao, pSql);
    TQueryBdeDbExpress &qry = *consulta;
    for (const auto &[nome, valor] : pValores)
        qry.ParamByName(nome).AsString(valor);
    if (pSql.contains(u":PREFIXOFILIAL"_s)) {
        const QString filial = TSessao::get().Filial().Codempresa;
        const QString prefixo =
            parametros().ParaCad().Codempresaprod == u"S"_s ? filial : filial.mid(1, 1);
        qry.ParamByName(u"PREFIXOFILIAL"_s).AsString(prefixo + u'%');
    }
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TProduto produto;
    ColunasDao::Le(qry, TObjeto(produto),
                   pLeitura.basica ? listas().basica : *pLeitura.colunas);
    // Some databases carry a column of that name too: the query's own comes last.
    for (int i = qry.FieldCount() - 1; i >= 0; --i)
        if (qry.Fields(i).FieldName().compare(u"CODGRADEPESQUISA"_s, Qt::CaseInsensitive) == 0) {
            produto.CodGradePesquisa = qry.Fields(i).IsNull() ? QString() : qry.Fields(i).AsString();
            break;
        }
    return produto;
}

std::optional<TProduto> TProdutoDaoImpl::consultaCodigo(const QString &pValor,
                                                        const TLeitura &pLeitura) const
{
    return consulta(u"SELECT "_s + (pLeitura.basica ? listaBasica() : g_todas) +
                        u" FROM PRODUTO WHERE PRODUTO.CODPROD = "_s + texto100(u"CODPROD"_s) +
                        prefixoFilial(u"PRODUTO.CODPROD"_s),
                    {{u"CODPROD"_s, pValor}}, pLeitura);
}

std::optional<TProduto> TProdutoDaoImpl::consultaCampo(const QString &pCampo,
                                                       const QString &pValor,
                                                       const TLeitura &pLeitura,
                                                       bool pCampoDeDados) const
{
    // A field read from data (the search order) is used only when it is a column of the table.
    if (pCampoDeDados && !colunaDoProduto(pCampo))
        return std::nullopt;
    const QString campo = u"PRODUTO."_s + pCampo.trimmed().toUpper();
    QString sql;
    if (pLeitura.basica || parametros().ParaFat().Controlegrade == u"S"_s)
        sql = u"SELECT "_s + (pLeitura.basica ? listaBasica() : g_todas) +
              u" FROM PRODUTO LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD"
              " WHERE (PRODGRADE.CODBARRA = "_s +
              texto100(u"CODPROD"_s) + u" OR "_s + campo + u" = "_s + texto100(u"CODPROD"_s) +
              u")"_s;
    else
        sql = u"SELECT "_s + g_todas + u" FROM PRODUTO WHERE "_s + campo + u" = "_s +
              texto100(u"CODPROD"_s);
    return consulta(sql + prefixoFilial(u"PRODUTO.CODPROD"_s), {{u"CODPROD"_s, pValor}}, pLeitura);
}

void TProdutoDaoImpl::completa(TProduto &pProduto, const TLeitura &pLeitura) const
{
    pProduto.TipoEstoque = TipoEstoqueDe(pProduto);
    if (pLeitura.basica)
        return;
    if (pLeitura.padroes) {
        if (pProduto.Fatorconversao == 0)
            pProduto.Fatorconversao = 1;
        if (pProduto.Multdivide.isEmpty())
            pProduto.Multdivide = u"M"_s;
    }
    if (!pLeitura.filial.isEmpty())
        pProduto.PrecoFilial = TPrecofilialDaoImpl(vConexao)
                                   .FRetorna(pLeitura.filial, pProduto.Codprod)
                                   .value_or(TPrecofilial());
    if (pLeitura.detalhe)
        pProduto.ProdutoDetalhe =
            TProdutodetalheDao(vConexao).FRetorna(pProduto.Codprod).value_or(TProdutodetalhe());
    if (pLeitura.unidades) {
        const bool porFilial = parametros().ParaFat().Precoporfilial == u"S"_s;
        pProduto.ColProdutoUnidade = TProdunidDao(vConexao).FRetornaColecao(
            TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
                .Valor(u"CODPROD"_s, pProduto.Codprod)
                .Valor(u"CODEMPRESA"_s, porFilial ? pLeitura.filial : QString()));
    }
    if (pLeitura.precosEClasse || pLeitura.colunas == &listas().colecao)
        pProduto.ColPrecoEspecial = TPrecosespeciaisDao(vConexao).RetornaColecao(
            TCondicao(u" WHERE CODPROD = :CODPROD AND DATAINICIAL <= :DATAMOV"
                      " AND DATAFINAL >= :DATAMOV"_s)
                .Valor(u"CODPROD"_s, pProduto.Codprod)
                .Valor(u"DATAMOV"_s, TSessao::get().DataMov()));
    if (pLeitura.precosEClasse && !pProduto.Codclasfis.isEmpty())
        pProduto.Clasfisc =
            TClasfiscDao(vConexao).FRetorna(pProduto.Codclasfis).value_or(TClasfisc());
}

std::optional<TProduto> TProdutoDaoImpl::FRetorna(const QString &pCodprod,
                                                  const QString &pCodEmpresaPrecoFilial,
                                                  bool pProdDetalhe, bool pForcaBuscaCod,
                                                  bool pRetornaProdutoBasico,
                                                  bool pForcaBuscaCodBarra,
                                                  bool pRetornaProdAvulsoInexistente) const
{
    using UClassFuncoes::TFuncoes::StrZero;
    // A caller's kept statements (a save reading the product of each item) outlive this object.
    ColunasDao::TPreparadas *preparadas = ColunasDao::preparadasEmVigor(vConexao);
    if (!preparadas) {
        if (!m_preparadas)
            m_preparadas = std::make_unique<ColunasDao::TPreparadas>(vConexao);
        preparadas = m_preparadas.get();
    }
    const ColunasDao::TUsaPreparadas usaPreparadas(*preparadas);
    TLeitura leitura;
    leitura.basica = pRetornaProdutoBasico;
    leitura.filial = pCodEmpresaPrecoFilial;
    leitura.detalhe = pProdDetalhe;
    leitura.unidades = true;
    leitura.precosEClasse = true;
    leitura.padroes = true;
    leitura.colunas = &listas().leitura;

    const bool codigoCurto = pCodprod.trimmed().size() <= 6;
    // A product code is tried padded to six; a longer text (a barcode) is no product code.
    const std::optional<QString> codigoPreenchido =
        pForcaBuscaCodBarra || !codigoCurto ? std::nullopt
                                            : std::optional<QString>(StrZero(pCodprod, 6));
    const auto porCampo = [&](const QString &pCampo, bool pDeDados) -> std::optional<TProduto> {
        if (pCampo.trimmed().compare(u"CODPROD"_s, Qt::CaseInsensitive) == 0) {
            if (!codigoPreenchido)
                return std::nullopt;
            return consultaCampo(pCampo, *codigoPreenchido, leitura, pDeDados);
        }
        return consultaCampo(pCampo, pCodprod, leitura, pDeDados);
    };

    std::optional<TProduto> produto;
    std::optional<TColOrdempesquisaproduto> ordem;
    if (!pForcaBuscaCod) {
        try {
            ordem = TOrdempesquisaprodutoDaoImpl(vConexao).FRetornaColecao(
                TSessao::get().Filial().Codempresa);
        } catch (const std::exception &) {
            ordem.reset(); // no search order to follow
        }
    }
    if (ordem) {
        for (const TOrdempesquisaproduto &entrada : *ordem)
            if ((produto = porCampo(entrada.Campopesquisa, true)))
                break;
    } else {
        produto = consultaCodigo(pForcaBuscaCod && codigoCurto ? StrZero(pCodprod, 6) : pCodprod,
                                 leitura);
    }

    if (!produto) {
        const TParapesq pesquisa = parametros().ParaPesq();
        for (const QString &chave : {pesquisa.Chave1, pesquisa.Chave2, pesquisa.Chave3}) {
            QString campo;
            if (chave == u"Código Produto"_s)
                campo = u"CODPROD"_s;
            else if (chave == u"Referência"_s)
                campo = u"REFERENCIA"_s;
            else if (chave == u"Referência Fabricante"_s)
                campo = u"REFFABRICANTE"_s;
            else
                continue;
            if ((produto = porCampo(campo, false)))
                break;
        }
    }

    if (!produto)
        produto = consulta(u"SELECT PRODUTO.*, PRODGRADE.CODGRADE AS CODGRADEPESQUISA FROM PRODUTO"
                           " JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD"
                           " WHERE UPPER(PRODGRADE.CODBARRA) = CAST(:CODBARRA AS VARCHAR(100)) OR"
                           " CAST(PRODUTO.CODPROD || UPPER(PRODGRADE.CODGRADE) AS VARCHAR(50)) ="
                           " CAST(:CODBARRA AS VARCHAR(100))"_s,
                           {{u"CODBARRA"_s, pCodprod}}, leitura);

    if (!produto) {
        QList<std::pair<QString, QString>> valores{{u"CODBARRA"_s, pCodprod}};
        QString sql = u"SELECT "_s + g_todas +
                      u" FROM PRODUTO JOIN PRODUNID ON PRODUNID.CODPROD = PRODUTO.CODPROD"
                      " WHERE PRODUNID.CODBARRA = CAST(:CODBARRA AS VARCHAR(100))"_s;
        if (parametros().ParaFat().Precoporfilial == u"S"_s) {
            sql += u" AND PRODUNID.CODEMPRESA = :CODEMPRESAUNIDADE"_s;
            valores.append({u"CODEMPRESAUNIDADE"_s, TSessao::get().Filial().Codempresa});
        }
        produto = consulta(sql, valores, leitura);
    }

    if (!produto) {
        QString atual;
        ColunasDao::percorre(
            vConexao,
            u"SELECT FIRST 1 REFERENCIAATUAL FROM RELACIONAREFANT WHERE REFERENCIAANTIGA ="
            " CAST(:REF AS VARCHAR(100))"_s,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"REF"_s).AsString(pCodprod); },
            [&](const TQueryBdeDbExpress &q) {
                atual = q.FieldByName(u"REFERENCIAATUAL"_s).AsString();
            });
        if (!atual.trimmed().isEmpty()) {
            // Always the full query; the fill still follows the caller's choice.
            const QString sql =
                parametros().ParaFat().Controlegrade == u"S"_s
                    ? u"SELECT "_s + g_todas +
                          u" FROM PRODUTO LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD ="
                          " PRODUTO.CODPROD WHERE (PRODGRADE.CODBARRA = CAST(:CODPROD AS"
                          " VARCHAR(100)) OR PRODUTO.REFERENCIA = CAST(:CODPROD AS VARCHAR(100)))"_s
                    : u"SELECT "_s + g_todas +
                          u" FROM PRODUTO WHERE PRODUTO.REFERENCIA = CAST(:CODPROD AS"
                          " VARCHAR(100))"_s;
            produto = consulta(sql + prefixoFilial(u"PRODUTO.CODPROD"_s), {{u"CODPROD"_s, atual}},
                               leitura);
        }
    }

    if (!produto) {
        if (pRetornaProdAvulsoInexistente)
            return std::nullopt;
        const QString inicio = pCodprod.left(1);
        if (inicio != u"P"_s && inicio != u"S"_s)
            return std::nullopt;
        // A loose product: it exists only in memory.
        TProduto avulso;
        avulso.Codprod = pCodprod;
        avulso.Ativo = u"S"_s;
        avulso.Unidadeent = u"UN"_s;
        avulso.Unidadesaida = u"UN"_s;
        avulso.Tipoprod = inicio == u"P"_s ? u"R"_s : u"S"_s;
        avulso.Codtipoproduto = inicio == u"P"_s ? u"00"_s : u"09"_s;
        return avulso;
    }
    completa(*produto, leitura);
    return produto;
}

std::optional<TColProduto> TProdutoDaoImpl::FRetornaColecao(const TCondicao &pCondicao,
                                                            const QString &pCodEmpresaPrecoFilial,
                                                            bool pProdDetalhe,
                                                            bool pRetornaProdutoBasico) const
{
    TLeitura leitura;
    leitura.basica = pRetornaProdutoBasico;
    leitura.filial = pCodEmpresaPrecoFilial;
    leitura.detalhe = pProdDetalhe;
    leitura.colunas = &listas().colecao;
    QString sql = u"SELECT PRODUTO.*, CSOSN_PROD.CODCSOSN AS CSOSN_PADRAO, CAST(NULL AS VARCHAR(4)) AS"
                  " CODGRADEPESQUISA FROM PRODUTO LEFT JOIN CSOSN_PROD ON CSOSN_PROD.CODPROD ="
                  " PRODUTO.CODPROD AND CSOSN_PROD.PADRAO = 1"_s;
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.LinhaWhere();
    TColProduto lista;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TProduto produto;
            ColunasDao::Le(q, TObjeto(produto),
                           leitura.basica ? listas().basicaColecao : listas().colecao);
            lista.append(produto);
        });
    if (lista.isEmpty())
        return std::nullopt;
    for (TProduto &produto : lista)
        completa(produto, leitura);
    return lista;
}

std::optional<TProduto> TProdutoDaoImpl::retornaProdutoPorCodigo(
    const QString &pCodprod, const QString &pCodEmpresaPrecoFilial, bool pProdDetalhe,
    bool pRetornaProdutoBasico) const
{
    TLeitura leitura;
    leitura.basica = pRetornaProdutoBasico;
    leitura.filial = pCodEmpresaPrecoFilial;
    leitura.detalhe = pProdDetalhe;
    leitura.unidades = true;
    leitura.padroes = true;
    leitura.colunas = &listas().porCodigo;
    std::optional<TProduto> produto = consultaCodigo(pCodprod, leitura);
    if (produto)
        completa(*produto, leitura);
    return produto;
}

std::optional<TProduto> TProdutoDaoImpl::RetornaProdutoECF(const QString &pCodProd,
                                                           const QString &pTipoBusca) const
{
    const QString campo = pTipoBusca == u"R"_s   ? u"REFERENCIA"_s
                          : pTipoBusca == u"F"_s ? u"REFFABRICANTE"_s
                                                 : u"CODPROD"_s;
    std::optional<TProduto> produto;
    ColunasDao::percorre(
        vConexao, u"SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE "_s + campo +
                      u" = CAST(:VALOR AS VARCHAR(100))"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"VALOR"_s).AsString(pCodProd); },
        [&](const TQueryBdeDbExpress &q) {
            if (produto)
                return;
            produto.emplace();
            produto->Codprod = q.FieldByName(u"CODPROD"_s).AsString();
            produto->Tipoprod = q.FieldByName(u"TIPOPROD"_s).AsString();
        });
    return produto;
}

std::optional<TColProduto> TProdutoDaoImpl::RetornaProdutoImpostoJava(const QString &pImpostos) const
{
    const QString falha = u"Ocorreu um erro ao tentar os produtos vinculados ao impostos. Motivo: "_s;
    QList<int> ids;
    for (const QString &parte : pImpostos.split(u',')) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (!ok)
            throw EBase(falha + u"identificador de imposto inválido: \"%1\"."_s.arg(parte.trimmed()));
        ids << id;
    }
    QStringList marcas;
    for (int i = 0; i < ids.size(); ++i)
        marcas << u":ID%1"_s.arg(i);
    static const TColunasDao colunas = {
        {u"CODPROD"_s, u"Codprod"_s},
        {u"DESCRICAO"_s, u"Descricao"_s},
        {u"UNIDADESAIDA"_s, u"Unidadesaida"_s},
        {u"SUBSTRIB"_s, u"Substrib"_s},
        {u"ALIQICMSPDV"_s, u"Aliqicmspdv"_s, TTipoColuna::Real},
        {u"ALIQICMSREG00"_s, u"Aliqicmsreg00"_s, TTipoColuna::Real},
        {u"BASEICMSREG00"_s, u"Baseicmsreg00"_s, TTipoColuna::Real},
        {u"PRECO"_s, u"Preco"_s, TTipoColuna::Real},
    };
    try {
        return ColunasDao::LeColecao<TColProduto>(
            vConexao,
            u"SELECT CODPROD, DESCRICAO, UNIDADESAIDA, SUBSTRIB, ALIQICMSPDV, ALIQICMSREG00,"
            " BASEICMSREG00, PRECO FROM PRODUTO WHERE IDIMPOSTOPRODUTOJAVA IN (%1)"
            " ORDER BY CODPROD"_s.arg(marcas.join(u", "_s)),
            colunas, [&](TQueryBdeDbExpress &q) {
                for (int i = 0; i < ids.size(); ++i)
                    q.ParamByName(u"ID%1"_s.arg(i)).AsInteger(ids[i]);
            });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(falha + mensagemDe(e), e);
    }
}

QString TProdutoDaoImpl::texto(const QString &pSql, const QString &pCodProd) const
{
    QString valor;
    bool achou = false;
    ColunasDao::percorre(
        vConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            if (pSql.contains(u":COD"_s))
                q.ParamByName(u"COD"_s).AsString(pCodProd);
        },
        [&](const TQueryBdeDbExpress &q) {
            if (!achou)
                valor = q.Fields(0).AsString();
            achou = true;
        });
    return valor;
}

TipoEstoque TProdutoDaoImpl::RetornaTipoEstoque(const QString &pCodProd) const
{
    try {
        TProduto produto;
        ColunasDao::percorre(
            vConexao,
            u"SELECT CONTROLESERIE, CONTROLELOTE, GRADE FROM PRODUTO WHERE CODPROD = :COD"_s,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"COD"_s).AsString(pCodProd); },
            [&](const TQueryBdeDbExpress &q) {
                produto.Controleserie = q.FieldByName(u"CONTROLESERIE"_s).AsString();
                produto.Controlelote = q.FieldByName(u"CONTROLELOTE"_s).AsString();
                produto.Grade = q.FieldByName(u"GRADE"_s).AsInteger();
            });
        return TipoEstoqueDe(produto);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao buscar tipo do estoque: Motivo: "_s + mensagemDe(e),
                             e);
    }
}

QString TProdutoDaoImpl::RetornaDescricaoProduto(const QString &pCodProd) const
{
    try {
        return texto(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :COD"_s, pCodProd);
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TProdutoDaoImpl::ProdutoControlaLote(const QString &pCodProd) const
{
    return texto(u"SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :COD"_s, pCodProd) == u"S"_s;
}

bool TProdutoDaoImpl::ProdutoControlaGrade(const QString &pCodProd) const
{
    const QString grade = texto(u"SELECT GRADE FROM PRODUTO WHERE CODPROD = :COD"_s, pCodProd);
    return grade.trimmed() == u"1"_s || grade.trimmed() == u"3"_s;
}

int TProdutoDaoImpl::ProdutoTemMultiplasUnidades(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return 0;
    try {
        return texto(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = :COD"_s, pCodProd).toInt();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao verificar se o produto tem múltiplas unidades."_s,
                         e);
    }
}

QString TProdutoDaoImpl::retornaUnidadeSaidaPadrao(const QString &pCodProd) const
{
    return texto(u"SELECT UNIDADESAIDA FROM PRODUTO WHERE CODPROD = :COD"_s, pCodProd);
}

QString TProdutoDaoImpl::RetornaCodProdSelfColor(const QString &pCodSelfColor) const
{
    return texto(u"SELECT CODPROD FROM PRODUTO WHERE CODSELFCOLOR = :COD"_s, pCodSelfColor);
}

QString TProdutoDaoImpl::RetornaCodProdShotColor(const QString &pCodShotColor) const
{
    return texto(u"SELECT CODPROD FROM PRODUTO WHERE CODSHOTCOLOR = :COD"_s, pCodShotColor);
}

int TProdutoDaoImpl::RetornaMaxCodProd() const
{
    const QString maior =
        texto(u"SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD NOT STARTING"
              " WITH 'P' AND CODPROD NOT STARTING WITH 'S'"_s,
              QString());
    return maior.trimmed().toInt(); // 0 for none, or for a code that is no number
}

QString TProdutoDaoImpl::RetornaProxCodProdLivre() const
{
    try {
        QStringList codigos;
        ColunasDao::percorre(
            vConexao,
            u"SELECT CODPROD FROM PRODUTO WHERE CODPROD SIMILAR TO '[0-9]+' ORDER BY CODPROD"_s, {},
            [&](const TQueryBdeDbExpress &q) { codigos << q.FieldByName(u"CODPROD"_s).AsString(); });
        QSet<qint64> usados;
        for (const QString &c : std::as_const(codigos))
            usados.insert(c.trimmed().toLongLong());
        for (const QString &c : std::as_const(codigos)) {
            const qint64 proximo = c.trimmed().toLongLong() + 1;
            if (!usados.contains(proximo))
                return UClassFuncoes::TFuncoes::StrZero(QString::number(proximo), 6);
        }
        return u"000001"_s;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao tentar buscar o próximo código de produto "
                             "disponível. Motivo: "_s +
                                 mensagemDe(e),
                             e);
    }
}

bool TProdutoDaoImpl::RetornaProdutoInativoOuBloqueado(const QString &pCodProd) const
{
    try {
        bool resultado = false;
        ColunasDao::percorre(
            vConexao, u"SELECT ATIVO, PRODBLOQUEADO FROM PRODUTO WHERE CODPROD = :COD"_s,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"COD"_s).AsString(pCodProd); },
            [&](const TQueryBdeDbExpress &q) {
                resultado = q.FieldByName(u"ATIVO"_s).AsString() == u"N"_s ||
                            q.FieldByName(u"PRODBLOQUEADO"_s).AsString() == u"S"_s;
            });
        return resultado;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TProdutoDaoImpl::VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd,
                                                                  const QString &pFilhoOuPai) const
{
    try {
        const QString tipo = pFilhoOuPai.trimmed();
        QString sql;
        if (tipo == u"Filho"_s)
            sql = u"SELECT COUNT(*) FROM PRODUTO WHERE CODPRODBAIXA = :COD"_s;
        else if (tipo == u"Pai"_s)
            sql = u"SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = :COD AND"
                  " COALESCE(CODPRODBAIXA, '') <> ''"_s;
        else
            throw EBase(u"Tipo de verificação do produto a baixar inválido: \"%1\"."_s.arg(tipo));
        return texto(sql, pCodProd).toInt() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TProdutoDaoImpl::MarcaEstaSendoUsada(int pIdMarca) const
{
    if (pIdMarca == 0)
        return false;
    try {
        return texto(u"SELECT COUNT(*) FROM PRODUTO WHERE ID_MARCA = CAST(:COD AS INTEGER)"_s,
                     QString::number(pIdMarca))
                   .toInt() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um erro ao verificar se a marca está sendo usada em algum produto."_s, e);
    }
}

bool TProdutoDaoImpl::ExisteProdutoSemImpostoWeb() const
{
    return texto(u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE"
                 " (IDIMPOSTOPRODUTOJAVA IS NULL OR IDIMPOSTOPRODUTOJAVA <= 0)"_s,
                 QString())
        .isEmpty();
}

double TProdutoDaoImpl::RetornaPrecoProduto(const QString &pCodProd, const QString &pPreco) const
{
    if (pCodProd.trimmed().isEmpty() || pPreco.trimmed().isEmpty())
        return 0;
    const QString falha = u"Falha consultar preço da multipla unidade do produto."_s;
    try {
        const QString coluna = pPreco.trimmed().toUpper();
        // The column's name comes from a label template: only a column of the table is read.
        if (!colunaDoProduto(coluna))
            throw EBase(u"A coluna \"%1\" não existe na tabela de produtos."_s.arg(coluna));
        double preco = 0;
        ColunasDao::percorre(
            vConexao, u"SELECT "_s + coluna + u" FROM PRODUTO WHERE CODPROD = :COD"_s,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"COD"_s).AsString(pCodProd); },
            [&](const TQueryBdeDbExpress &q) { preco = q.Fields(0).AsFloat(); });
        return preco;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(falha + mensagemDe(e), e);
    }
}

// Writing

bool TProdutoDaoImpl::FInsere(const TProduto &pProduto) const
{
    TColunasDao colunas = listas().gravacao;
    for (TColunaDao &c : colunas)
        c.Grava = !g_soAtualizacao.contains(c.Coluna);
    return executaProduto(
               vConexao, ColunasDao::SqlInsert(u"PRODUTO"_s, colunas),
               [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(pProduto), colunas); },
               comMotivo(u"Ocorreu um erro ao tentar inserir os dados do produto "_s
                         + pProduto.Codprod + u". Motivo: "_s))
           > 0;
}

bool TProdutoDaoImpl::FUpdate(const TProduto &pProduto) const
{
    const TColunasDao &colunas = listas().gravacao;
    return executaProduto(
               vConexao,
               ColunasDao::SqlUpdate(u"PRODUTO"_s, colunas, {u"CODPROD"_s})
                   + u" WHERE CODPROD = :CODPROD"_s,
               [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(pProduto), colunas); },
               comMotivo(u"Ocorreu um erro ao tentar atualizar os dados do produto "_s
                         + pProduto.Codprod + u". Motivo: "_s))
           > 0;
}

bool TProdutoDaoImpl::FInsereColecao(const TColProduto &pProduto) const
{
    return ParaCadaElemento(pProduto, [this](const TProduto &p) { return FInsere(p); });
}

bool TProdutoDaoImpl::FUpdateColecao(const TColProduto &pProduto) const
{
    return ParaCadaElemento(pProduto, [this](const TProduto &p) { return FUpdate(p); });
}

bool TProdutoDaoImpl::FDeleta(const QString &pCodprod) const
{
    return executaProduto(
               vConexao, u"DELETE FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
               [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODPROD"_s).AsString(pCodprod); },
               comMotivo(u"Ocorreu um erro ao tentar apagar os dados da "_s + g_classeProduto + u'.'
                         + g_motivo))
           > 0;
}

bool TProdutoDaoImpl::LimpaTabela() const
{
    return executaProduto(vConexao, u"DELETE FROM PRODUTO"_s, {},
                          comMotivo(u"Ocorreu um erro ao tentar apagar os dados da "_s
                                    + g_classeProduto + u'.' + g_motivo))
           > 0;
}

bool TProdutoDaoImpl::atualizaPromocao(const QString &pCodProd, double pPrecopromo,
                                       const QDate &pDatainipromo,
                                       const QDate &pDatafimpromo) const
{
    static const TColunasDao colunas = {
        {u"PRECOPROMO"_s, u"Precopromo"_s, TTipoColuna::Real},
        {u"DATAINIPROMO"_s, u"Datainipromo"_s, TTipoColuna::Data},
        {u"DATAFIMPROMO"_s, u"Datafimpromo"_s, TTipoColuna::Data},
        {u"CODPROD"_s, u"Codprod"_s},
    };
    TProduto promocao;
    promocao.Codprod = pCodProd;
    promocao.Precopromo = pPrecopromo;
    promocao.Datainipromo = pDatainipromo;
    promocao.Datafimpromo = pDatafimpromo;
    return executaProduto(
               vConexao,
               u"UPDATE PRODUTO SET PRECOPROMO = :PRECOPROMO, DATAINIPROMO = :DATAINIPROMO,"
               " DATAFIMPROMO = :DATAFIMPROMO WHERE CODPROD = :CODPROD"_s,
               [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(promocao), colunas); },
               comMotivo(u"Ocorreu um erro ao tentar atualizar a promoção do produto "_s + pCodProd
                         + u'.' + g_motivo))
           > 0;
}

bool TProdutoDaoImpl::AtualizaHoraPromocao(const QString &pCodProd, const QString &pHora) const
{
    executaProduto(
        vConexao, u"UPDATE PRODUTO SET HORAINICPROMOCAO = :HORA WHERE CODPROD = :CODPROD"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"HORA"_s).AsString(pHora);
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        },
        [](const std::exception &e) {
            return u"Houve um erro ao atulizar a hora em que o produto está sendo colocado em "
                   "promocão.\r"_s +
                   mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e);
        });
    return true;
}

bool TProdutoDaoImpl::FUpdateFornecedorPrincipal(const TProduto &pProduto,
                                                 const QString &pCodfornec) const
{
    const auto liga = [&](TQueryBdeDbExpress &q) {
        q.ParamByName(u"CODPROD"_s).AsString(pProduto.Codprod);
        if (q.Texto().contains(u":CODFORNEC"_s))
            q.ParamByName(u"CODFORNEC"_s).AsString(pCodfornec);
    };
    executaProduto(
        vConexao, u"UPDATE PRODUTO SET PRINCIPALFORNEC = :CODFORNEC WHERE CODPROD = :CODPROD"_s,
        liga,
        comMotivo(u"Ocorreu um erro ao tentar atualizar o fornecedor principal do produto."_s
                  + g_motivo));
    const auto falha = comMotivo(u"Ocorreu um erro ao tentar atualizar o fornecedor principal do "
                                 "produto com o código de referência."_s +
                                 g_motivo);
    // Repeated non-main references go; of a group of non-main rows only, the first stays.
    executaProduto(
        vConexao,
        u"DELETE FROM RELPRFO R WHERE R.CODPROD = :CODPROD AND R.PRINCIPAL = '.' AND EXISTS"
        " (SELECT 1 FROM RELPRFO O WHERE O.CODPROD = R.CODPROD AND O.CODFORNEC = R.CODFORNEC"
        " AND O.CODPRODFORNEC = R.CODPRODFORNEC AND (O.PRINCIPAL <> '.'"
        " OR O.RDB$DB_KEY < R.RDB$DB_KEY))"_s,
        liga, falha);
    executaProduto(vConexao, u"UPDATE RELPRFO SET PRINCIPAL = '.' WHERE CODPROD = :CODPROD"_s, liga,
                   falha);
    return executaProduto(vConexao,
                          u"UPDATE RELPRFO SET PRINCIPAL = 'S' WHERE CODPROD = :CODPROD"
                          " AND CODFORNEC = :CODFORNEC"_s,
                          liga, falha)
           > 0;
}

bool TProdutoDaoImpl::UpdatePrecoVendaLucro(const TProduto &pProduto) const
{
    const QString falha =
        u"Ocorreu um erro ao tentar atualizar o preço de venda e % de lucro do produto."_s +
        g_motivo;
    bool markups = false;
    try {
        if (parametros().ParaFat().CalculaPrecoMarkup == 1) {
            const std::optional<TGruprod> grupo =
                TGruprodDao(vConexao).RetornaGrupoComCodigoProduto(pProduto.Codprod);
            const double doProduto = pProduto.Markuppreco1 + pProduto.Markuppreco2 +
                                     pProduto.Markuppreco3 + pProduto.Markuppreco4;
            markups = !grupo || grupo->SomaMarkups() == 0 || grupo->SomaMarkups() != doProduto;
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(falha + mensagemDe(e), e);
    }
    const QString meio = markups ? u"MARKUPPRECO1 = :MARKUPPRECO1, MARKUPPRECO2 = :MARKUPPRECO2,"
                                   " MARKUPPRECO3 = :MARKUPPRECO3, MARKUPPRECO4 = :MARKUPPRECO4"_s
                                 : u"LUCRO = :LUCRO, LUCRO2 = :LUCRO2, LUCRO3 = :LUCRO3,"
                                   " LUCRO4 = :LUCRO4"_s;
    return executaProduto(
               vConexao,
               u"UPDATE PRODUTO SET PRECO = :PRECO, PRECO2 = :PRECO2, PRECO3 = :PRECO3,"
               " PRECO4 = :PRECO4, "_s
                   + meio + u", SUGESTAO = :SUGESTAO WHERE CODPROD = :CODPROD"_s,
               [&](TQueryBdeDbExpress &q) {
                   ColunasDao::Liga(q, TObjetoConst(pProduto), listas().gravacao);
               },
               comMotivo(falha))
           > 0;
}

bool TProdutoDaoImpl::UpdateEstatisticaProduto(const TProduto &pProduto) const
{
    QStringList pares;
    for (int n = 1; n <= 3; ++n)
        for (const QString &coluna : {u"PR_ULT_ENT%1"_s, u"DATA_ULT_ENT%1"_s, u"QUANT_ULT_ENT%1"_s,
                                      u"FORNEC_ULT_ENT%1"_s, u"NOTA_ULT_ENT%1"_s})
            pares << u"%1 = :%1"_s.arg(coluna.arg(n));
    return executaProduto(
               vConexao,
               u"UPDATE PRODUTO SET "_s + pares.join(u", "_s) + u" WHERE CODPROD = :CODPROD"_s,
               [&](TQueryBdeDbExpress &q) {
                   ColunasDao::Liga(q, TObjetoConst(pProduto), listas().gravacao);
               },
               comMotivo(u"Ocorreu um erro ao tentar atualizar estatística do produto."_s
                         + g_motivo))
           > 0;
}

bool TProdutoDaoImpl::AtualizaImpostoProduto(const QString &pCst, const QString &pSituacaoTrib,
                                             double pBaseicms, double pAliqicms,
                                             double pAliqicmsecf, int pIdImposto) const
{
    return executaProduto(
               vConexao,
               u"UPDATE PRODUTO SET CODTRIBUT00 = :CST, SUBSTRIB = :SITUACAO,"
               " BASEICMSREG00 = :BASE, ALIQICMSREG00 = :ALIQ, ALIQICMSPDV = :ALIQECF"
               " WHERE IDIMPOSTOPRODUTOJAVA = :IDIMPOSTO"_s,
               [&](TQueryBdeDbExpress &q) {
                   q.ParamByName(u"CST"_s).AsString(pCst);
                   q.ParamByName(u"SITUACAO"_s).AsString(pSituacaoTrib);
                   q.ParamByName(u"BASE"_s).AsFloat(pBaseicms);
                   q.ParamByName(u"ALIQ"_s).AsFloat(pAliqicms);
                   q.ParamByName(u"ALIQECF"_s).AsFloat(pAliqicmsecf);
                   q.ParamByName(u"IDIMPOSTO"_s).AsInteger(pIdImposto);
               },
               comMotivo(u"Ocorreu um erro ao tentar atualizar as informação de imposto no "
                         "produto. Motivo: "_s))
           > 0;
}

bool TProdutoDaoImpl::AtualizaImpostoWebNoProduto(int pIdProdutoJava, int pIdImposto) const
{
    return executaProduto(
               vConexao,
               u"UPDATE PRODUTO SET IDIMPOSTOPRODUTOJAVA = :IDIMPOSTO"
               " WHERE IDPRODUTOJAVA = :IDPRODUTO"_s,
               [&](TQueryBdeDbExpress &q) {
                   q.ParamByName(u"IDIMPOSTO"_s).AsInteger(pIdImposto);
                   q.ParamByName(u"IDPRODUTO"_s).AsInteger(pIdProdutoJava);
               },
               comMotivo(u"Ocorreu um erro ao tentar atualizar o id imposto web do produto. "
                         "Motivo: "_s))
           > 0;
}

void TProdutoDaoImpl::LimpaCodLocalProduto() const
{
    executaProduto(
        vConexao, u"UPDATE PRODUTO SET CODLOCAL = ''"_s, {},
        comMotivo(u"Ocorreu um erro ao tentar limpar a localização dos produtos."_s + g_motivo));
}
