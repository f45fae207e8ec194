#include "partners/records/URelprfoDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasRelprfo = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"PRINCIPAL"_s, u"Principal"_s},
    {u"CODPRODFORNEC"_s, u"Codprodfornec"_s},
    {u"CODGRADE"_s, u"CodGrade"_s, TTipoColuna::Texto, true},
};

} // namespace

std::optional<TRelprfo> TRelprfoDao::FRetorna(const QString &pCodprod, const QString &pCodfornec,
                                              const QString &pPrincipal,
                                              const QString &pCodProdForne) const
{
    const std::pair<QString, QString> criterios[] = {{u"CODPROD"_s, pCodprod},
                                                     {u"CODFORNEC"_s, pCodfornec},
                                                     {u"PRINCIPAL"_s, pPrincipal},
                                                     {u"CODPRODFORNEC"_s, pCodProdForne}};
    QStringList condicoes;
    for (const auto &[coluna, valor] : criterios)
        if (!valor.isEmpty())
            condicoes << coluna + u" = :"_s + coluna;
    TCondicao condicao(condicoes.join(u" AND "_s));
    for (const auto &[coluna, valor] : criterios)
        if (!valor.isEmpty())
            condicao.Valor(coluna, valor);
    QString sql = u"SELECT FIRST 1 * FROM RELPRFO"_s;
    if (!condicao.Vazia())
        sql += u' ' + condicao.LinhaWhere();
    const std::optional<TColRelprfo> linhas = ColunasDao::LeColecao<TColRelprfo>(
        vConexao, sql, g_colunasRelprfo, [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TRelprfoDao::UpdateInsere(const TRelprfo &pRelprfo) const
{
    ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"RELPRFO"_s, g_colunasRelprfo,
                                        u"CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC"_s),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pRelprfo), g_colunasRelprfo);
        },
        TOperacaoDao::Insercao, u"TRelprfoDao"_s);
    return true;
}
