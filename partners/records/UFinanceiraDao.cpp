#include "partners/records/UFinanceiraDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "partners/records/EscritaDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasFinanceira = {
    {u"CODFINANCEIRA"_s, u"Codfinanceira"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"ENDERECO"_s, u"Endereco"_s},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"VENDESEMENTRADA"_s, u"Vendesementrada"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"GERACXA"_s, u"Geracxa"_s},
    {u"GERAREC"_s, u"Gerarec"_s},
    {u"CODEMPRESACXA"_s, u"Codempresacxa"_s},
    {u"CODEMPRESAREC"_s, u"Codempresarec"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"DIASCOMPENSACAO"_s, u"Diascompensacao"_s, TTipoColuna::Inteiro},
    {u"CONTACX"_s, u"Contacx"_s},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"CONTACXFINANC"_s, u"Contacxfinanc"_s},
    {u"LIMITEAJUSTEPARCELA"_s, u"Limiteajusteparcela"_s, TTipoColuna::Real},
    {u"CARTAOPROPRIO"_s, u"Cartaoproprio"_s},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora},
    {u"COD_CONV_JAVA"_s, u"Cod_conv_java"_s},
    {u"COD_FILIAL_JAVA"_s, u"Cod_filial_java"_s},
    {u"ID_FILIAL_JAVA"_s, u"Id_filial_java"_s, TTipoColuna::Inteiro},
};

const TColunasDao g_colunasPlanos = {
    {u"CODFINANCEIRA"_s, u"Codfinanceira"_s},
    {u"CODFORMAPGTO"_s, u"Codformapgto"_s},
    {u"CODPLANO"_s, u"Codplano"_s},
    {u"DESCFORMAPGTO"_s, u"Descformapgto"_s},
    {u"NUMPARC"_s, u"Numparc"_s, TTipoColuna::Real},
    {u"COEFICIENTEMENOS15"_s, u"Coeficientemenos15"_s, TTipoColuna::Real},
    {u"COEFICIENTEMENOS10"_s, u"Coeficientemenos10"_s, TTipoColuna::Real},
    {u"COEFICIENTEMENOS5"_s, u"Coeficientemenos5"_s, TTipoColuna::Real},
    {u"COEFICIENTE00"_s, u"Coeficiente00"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS5"_s, u"Coeficientemais5"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS10"_s, u"Coeficientemais10"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS15"_s, u"Coeficientemais15"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS20"_s, u"Coeficientemais20"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS25"_s, u"Coeficientemais25"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS30"_s, u"Coeficientemais30"_s, TTipoColuna::Real},
    {u"TAXAAM"_s, u"Taxaam"_s, TTipoColuna::Real},
    {u"TAXAA"_s, u"Taxaa"_s, TTipoColuna::Real},
    {u"TAC"_s, u"Tac"_s, TTipoColuna::Real},
    {u"SEGUROFINANCIAMENTO"_s, u"Segurofinanciamento"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS35"_s, u"Coeficientemais35"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS40"_s, u"Coeficientemais40"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS45"_s, u"Coeficientemais45"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS50"_s, u"Coeficientemais50"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS55"_s, u"Coeficientemais55"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS60"_s, u"Coeficientemais60"_s, TTipoColuna::Real},
    {u"TAXACOBRADA"_s, u"Taxacobrada"_s, TTipoColuna::Real},
    {u"ATIVO"_s, u"Ativo"_s},
    {u"ENTRADA"_s, u"Entrada"_s},
    {u"COEFICIENTEMAIS65"_s, u"Coeficientemais65"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS70"_s, u"Coeficientemais70"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS75"_s, u"Coeficientemais75"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS80"_s, u"Coeficientemais80"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS85"_s, u"Coeficientemais85"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS90"_s, u"Coeficientemais90"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS95"_s, u"Coeficientemais95"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS100"_s, u"Coeficientemais100"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS105"_s, u"Coeficientemais105"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS110"_s, u"Coeficientemais110"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS115"_s, u"Coeficientemais115"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS120"_s, u"Coeficientemais120"_s, TTipoColuna::Real},
    {u"TAXARETENCAO"_s, u"Taxaretencao"_s, TTipoColuna::Real},
    {u"TACLOJA"_s, u"Tacloja"_s, TTipoColuna::Real},
    {u"RETENCAOLIMITEALEMMAXIMO"_s, u"Retencaolimitealemmaximo"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS125"_s, u"Coeficientemais125"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS130"_s, u"Coeficientemais130"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS135"_s, u"Coeficientemais135"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS140"_s, u"Coeficientemais140"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS145"_s, u"Coeficientemais145"_s, TTipoColuna::Real},
    {u"COEFICIENTEMAIS150"_s, u"Coeficientemais150"_s, TTipoColuna::Real},
    {u"COD_PLANO_JAVA"_s, u"Cod_plano_java"_s},
    {u"COD_FILIAL_JAVA"_s, u"Cod_filial_java"_s},
    {u"ID_FILIAL_JAVA"_s, u"Id_filial_java"_s, TTipoColuna::Inteiro},
};

/// The columns of the table, each qualified by it, so that a join cannot make one ambiguous.
QString selectDe(const QString &pTabela, const TColunasDao &pColunas)
{
    QStringList nomes;
    for (const TColunaDao &c : pColunas)
        nomes << pTabela + u'.' + c.Coluna;
    return u"SELECT "_s + nomes.join(u", "_s) + u" FROM "_s + pTabela;
}

template <class TCol>
std::optional<TCol> leFinanceira(TFbConexao &pConexao, const QString &pTabela,
                                 const TColunasDao &pColunas, const TCondicao &pJoin,
                                 const TCondicao &pCondicao)
{
    QString sql = selectDe(pTabela, pColunas);
    if (!pJoin.Vazia())
        sql += u"\r\n"_s + pJoin.Fragmento();
    if (!pCondicao.Vazia())
        sql += u"\r\n"_s + pCondicao.LinhaWhere();
    return ColunasDao::LeColecao<TCol>(pConexao, sql, pColunas, [&](TQueryBdeDbExpress &q) {
        pJoin.Aplica(q);
        pCondicao.Aplica(q);
    });
}

template <class TCol>
std::optional<typename TCol::value_type> primeiro(const std::optional<TCol> &pLista)
{
    if (!pLista)
        return std::nullopt;
    return pLista->first();
}

const QString g_classeFinanceira = u"TFinanceiraDaoImpl"_s;
const QString g_classePlanos = u"TPlanosfinancDaoImpl"_s;
const QString g_chavePlano =
    u"CODFINANCEIRA = :CODFINANCEIRA AND CODFORMAPGTO = :CODFORMAPGTO AND CODPLANO = :CODPLANO"_s;

TCondicao porFinanceira(const QString &pCodfinanceira)
{
    return TCondicao(u"CODFINANCEIRA = :CODFINANCEIRA"_s).Valor(u"CODFINANCEIRA"_s, pCodfinanceira);
}

TCondicao porPlano(const QString &pCodfinanceira, const QString &pCodformapgto,
                   const QString &pCodplano)
{
    return TCondicao(g_chavePlano)
        .Valor(u"CODFINANCEIRA"_s, pCodfinanceira)
        .Valor(u"CODFORMAPGTO"_s, pCodformapgto)
        .Valor(u"CODPLANO"_s, pCodplano);
}

} // namespace

std::optional<TColFinanceira> TFinanceiraDaoImpl::FRetornaColecao(const TCondicao &pCondicao,
                                                                  const TCondicao &pJoin) const
{
    return leFinanceira<TColFinanceira>(vConexao, u"FINANCEIRA"_s, g_colunasFinanceira, pJoin,
                                        pCondicao);
}

std::optional<TFinanceira> TFinanceiraDaoImpl::FRetorna(const QString &pCodfinanceira) const
{
    return primeiro(FRetornaColecao(porFinanceira(pCodfinanceira), TCondicao()));
}

std::optional<TFinanceira> TFinanceiraDaoImpl::FRetorna2(const QString &pCOD_CONV_JAVA) const
{
    return primeiro(FRetornaColecao(
        TCondicao(u"COD_CONV_JAVA = :COD_CONV_JAVA"_s).Valor(u"COD_CONV_JAVA"_s, pCOD_CONV_JAVA),
        TCondicao()));
}

bool TFinanceiraDaoImpl::FInsere(const TFinanceira &pFinanceira) const
{
    return escreveModelo(vConexao, ColunasDao::SqlInsert(u"FINANCEIRA"_s, g_colunasFinanceira),
                         &pFinanceira, g_colunasFinanceira, TCondicao(), TOperacaoDao::Insercao,
                         g_classeFinanceira);
}

bool TFinanceiraDaoImpl::FUpdate(const TFinanceira &pFinanceira) const
{
    return escreveModelo(
        vConexao,
        ColunasDao::SqlUpdate(u"FINANCEIRA"_s, g_colunasFinanceira, {u"CODFINANCEIRA"_s})
            + u" WHERE CODFINANCEIRA = :CODFINANCEIRA"_s,
        &pFinanceira, g_colunasFinanceira, TCondicao(), TOperacaoDao::Atualizacao,
        g_classeFinanceira);
}

bool TFinanceiraDaoImpl::FDeleta(const QString &pCodfinanceira) const
{
    return escreveModelo<TFinanceira>(
        vConexao, u"DELETE FROM FINANCEIRA WHERE CODFINANCEIRA = :CODFINANCEIRA"_s, nullptr,
        g_colunasFinanceira, porFinanceira(pCodfinanceira), TOperacaoDao::Exclusao,
        g_classeFinanceira);
}

bool TFinanceiraDaoImpl::FInsereColecao(const TColFinanceira &pFinanceira) const
{
    return ParaCadaElemento(pFinanceira, [this](const TFinanceira &f) { return FInsere(f); });
}

bool TFinanceiraDaoImpl::FUpdateColecao(const TColFinanceira &pFinanceira) const
{
    return ParaCadaElemento(pFinanceira, [this](const TFinanceira &f) { return FUpdate(f); });
}

std::optional<TColPlanosfinanc>
TPlanosfinancDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    return leFinanceira<TColPlanosfinanc>(vConexao, u"PLANOSFINANC"_s, g_colunasPlanos, TCondicao(),
                                          pCondicao);
}

std::optional<TPlanosfinanc> TPlanosfinancDaoImpl::FRetorna(const QString &pCodfinanceira,
                                                            const QString &pCodformapgto,
                                                            const QString &pCodplano) const
{
    return primeiro(FRetornaColecao(porPlano(pCodfinanceira, pCodformapgto, pCodplano)));
}

std::optional<TPlanosfinanc> TPlanosfinancDaoImpl::FRetorna2(const QString &pCOD_PLANO_JAVA) const
{
    return primeiro(FRetornaColecao(TCondicao(u"COD_PLANO_JAVA = :COD_PLANO_JAVA"_s)
                                        .Valor(u"COD_PLANO_JAVA"_s, pCOD_PLANO_JAVA)));
}

bool TPlanosfinancDaoImpl::FInsere(const TPlanosfinanc &pPlanosfinanc) const
{
    return escreveModelo(vConexao, ColunasDao::SqlInsert(u"PLANOSFINANC"_s, g_colunasPlanos),
                         &pPlanosfinanc, g_colunasPlanos, TCondicao(), TOperacaoDao::Insercao,
                         g_classePlanos);
}

bool TPlanosfinancDaoImpl::FUpdate(const TPlanosfinanc &pPlanosfinanc) const
{
    return escreveModelo(
        vConexao,
        ColunasDao::SqlUpdate(u"PLANOSFINANC"_s, g_colunasPlanos,
                              {u"CODFINANCEIRA"_s, u"CODFORMAPGTO"_s, u"CODPLANO"_s})
            + u" WHERE "_s + g_chavePlano,
        &pPlanosfinanc, g_colunasPlanos, TCondicao(), TOperacaoDao::Atualizacao, g_classePlanos);
}

bool TPlanosfinancDaoImpl::FDeleta(const QString &pCodfinanceira, const QString &pCodformapgto,
                                   const QString &pCodplano) const
{
    return escreveModelo<TPlanosfinanc>(
        vConexao, u"DELETE FROM PLANOSFINANC WHERE "_s + g_chavePlano, nullptr, g_colunasPlanos,
        porPlano(pCodfinanceira, pCodformapgto, pCodplano), TOperacaoDao::Exclusao, g_classePlanos);
}

bool TPlanosfinancDaoImpl::FInsereColecao(const TColPlanosfinanc &pPlanosfinanc) const
{
    return ParaCadaElemento(pPlanosfinanc, [this](const TPlanosfinanc &p) { return FInsere(p); });
}

bool TPlanosfinancDaoImpl::FUpdateColecao(const TColPlanosfinanc &pPlanosfinanc) const
{
    return ParaCadaElemento(pPlanosfinanc, [this](const TPlanosfinanc &p) { return FUpdate(p); });
}
