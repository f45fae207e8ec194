#include "tax/config/UMotivoDesoneracaoDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunas = {
    {u"CODIGO_MOTIVO"_s, u"CodigoMotivo"_s, TTipoColuna::Inteiro},
    {u"DESCRICAO_MOTIVO"_s, u"DescricaoMotivo"_s},
    {u"CODIGOS_TRIBUTARIOS"_s, u"CodigosTributarios"_s},
};

} // namespace

TMotivoDesoneracaoDAO::TMotivoDesoneracaoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"MOTIVO_DESONERACAO"_s, g_colunas, {u"CODIGO_MOTIVO"_s},
                   u"TMotivoDesoneracaoDAO"_s)
{}

std::optional<TMotivoDesoneracao> TMotivoDesoneracaoDAO::retorna(int pCodigo) const
{
    return primeiro(
        TCondicao(u"CODIGO_MOTIVO = :CODIGO_MOTIVO"_s).Valor(u"CODIGO_MOTIVO"_s, pCodigo));
}

std::optional<TColMotivoDesoneracao>
TMotivoDesoneracaoDAO::retornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

void TMotivoDesoneracaoDAO::escreve(const QString &pSql, const TMotivoDesoneracao &pMotivo,
                                    const QString &pAcao) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        ColunasDao::Liga(qry, TObjetoConst(pMotivo), g_colunas);
        qry.ExecSql();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao tentar "_s + pAcao
                                 + u" os dados da TMotivoDesoneracaoDAO.\rMotivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TMotivoDesoneracaoDAO::insere(const TMotivoDesoneracao &pMotivo) const
{
    escreve(ColunasDao::SqlInsert(u"MOTIVO_DESONERACAO"_s, g_colunas), pMotivo, u"inserir"_s);
    return true;
}

bool TMotivoDesoneracaoDAO::update(const TMotivoDesoneracao &pMotivo) const
{
    escreve(u"UPDATE MOTIVO_DESONERACAO SET DESCRICAO_MOTIVO = :DESCRICAO_MOTIVO, "
            "CODIGOS_TRIBUTARIOS = :CODIGOS_TRIBUTARIOS WHERE CODIGO_MOTIVO = :CODIGO_MOTIVO"_s,
            pMotivo, u"alterar"_s);
    return true;
}

bool TMotivoDesoneracaoDAO::deleta(int pCodigo) const
{
    TMotivoDesoneracao motivo;
    motivo.CodigoMotivo = pCodigo;
    escreve(u"DELETE FROM MOTIVO_DESONERACAO WHERE CODIGO_MOTIVO = :CODIGO_MOTIVO"_s, motivo,
            u"excluir"_s);
    return true;
}

bool TMotivoDesoneracaoDAO::insereColecao(const TColMotivoDesoneracao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMotivoDesoneracao &m) { return insere(m); });
}

bool TMotivoDesoneracaoDAO::updateColecao(const TColMotivoDesoneracao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMotivoDesoneracao &m) { return update(m); });
}

bool TMotivoDesoneracaoDAO::deletaColecao(const TColMotivoDesoneracao &pLista) const
{
    return ParaCadaElemento(pLista,
                            [this](const TMotivoDesoneracao &m) { return deleta(m.CodigoMotivo); });
}

QString TMotivoDesoneracaoDAO::retornaCodigosTributarios(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.LinhaWhere();
    sql += u"\nGROUP BY CODIGOS_TRIBUTARIOS"_s;
    QString codigos;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            const QString valor = q.FieldByName(u"CODIGOS_TRIBUTARIOS"_s).AsString();
            codigos += (codigos.trimmed().isEmpty() ? QString() : u","_s) + valor;
        });
    return codigos;
}

bool TMotivoDesoneracaoDAO::operacoesTemICMSDesoneraco() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 CDOPERC.CODOPER FROM CDOPERC WHERE CDOPERC.GERAICMSDESONERADO = 1"_s);
    qry.Open();
    return !qry.Eof();
}
