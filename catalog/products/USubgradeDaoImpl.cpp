#include "catalog/products/USubgradeDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasSubgrade = {
    {u"CODSUBGRADE"_s, u"Codsubgrade"_s},
    {u"DESCSUBGRADE"_s, u"Descsubgrade"_s},
    {u"TIPODIVISAO"_s, u"Tipodivisao"_s, TTipoColuna::Inteiro},
    {u"DESCSUBGRADECOMPLETA"_s, u"Descsubgradecompleta"_s, TTipoColuna::Texto, true},
    {u"IDSUBGRADEECOM"_s, u"Idsubgradeecom"_s, TTipoColuna::Inteiro, true},
};

TCondicao porCodigoSubgrade(const QString &pCodsubgrade)
{
    return TCondicao(u"CODSUBGRADE = :CODSUBGRADE"_s).Valor(u"CODSUBGRADE"_s, pCodsubgrade);
}

TCondicao porChaveSubgrade(const QString &pCodsubgrade, int pTipoDivisao)
{
    return TCondicao(u"CODSUBGRADE = :CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"_s)
        .Valor(u"CODSUBGRADE"_s, pCodsubgrade)
        .Valor(u"TIPODIVISAO"_s, pTipoDivisao);
}

} // namespace

TSubgradeDaoImpl::TSubgradeDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"SUBGRADE"_s, g_colunasSubgrade, {u"CODSUBGRADE"_s, u"TIPODIVISAO"_s},
                   u"TSubgradeDaoImpl"_s)
{}

std::optional<TColSubgrade> TSubgradeDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TSubgrade> TSubgradeDaoImpl::FRetorna(const QString &pCodsubgrade) const
{
    return primeiro(porCodigoSubgrade(pCodsubgrade));
}

std::optional<TSubgrade> TSubgradeDaoImpl::FRetorna(const QString &pCodsubgrade,
                                                    int pTipoDivisao) const
{
    return primeiro(porChaveSubgrade(pCodsubgrade, pTipoDivisao));
}

bool TSubgradeDaoImpl::FInsere(const TSubgrade &pSubgrade) const
{
    return insere(pSubgrade);
}

bool TSubgradeDaoImpl::FUpdate(const TSubgrade &pSubgrade) const
{
    return atualiza(pSubgrade);
}

bool TSubgradeDaoImpl::FDeleta(const QString &pCodsubgrade, int pTipoDivisao) const
{
    return deleta(porChaveSubgrade(pCodsubgrade, pTipoDivisao));
}

bool TSubgradeDaoImpl::FInsereColecao(const TColSubgrade &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TSubgrade &s) { return FInsere(s); });
}

bool TSubgradeDaoImpl::FUpdateColecao(const TColSubgrade &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TSubgrade &s) { return FUpdate(s); });
}

QString TSubgradeDaoImpl::RetornaDescricaoGradeComposta(const QString &pCodsubgrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
            " WHERE CODSUBGRADE = :COD1 AND TIPODIVISAO = 1"
            " UNION"
            " SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
            " WHERE CODSUBGRADE = :COD2 AND TIPODIVISAO = 2"
            " ORDER BY 1"_s);
    qry.ParamByName(u"COD1"_s).AsString(pCodsubgrade.mid(0, 2));
    qry.ParamByName(u"COD2"_s).AsString(pCodsubgrade.mid(2, 2));
    qry.Open();
    QString descricao;
    for (; !qry.Eof(); qry.Next()) {
        const QString parte = qry.FieldByName(u"DESCRICAO"_s).AsString();
        descricao =
            descricao.isEmpty() ? pCodsubgrade + u" - "_s + parte : descricao + u' ' + parte;
    }
    return descricao;
}
