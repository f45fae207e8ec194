#include "tax/config/UEquipReducaoBaseDifalDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

namespace {

// New numbers are the highest plus one; two workstations saving at once may pick the same one.
constexpr int g_tentativasNumeracao = 10;

const TColunasDao g_colunasEquipReducaoBaseDifal = {
    {u"ID"_s, u"ID"_s, TTipoColuna::Inteiro},
    {u"DESCRICAO"_s, u"descricao"_s},
    {u"PERCENTUAL"_s, u"percentual"_s, TTipoColuna::Real},
};

const QString g_selecao = u"SELECT ID, DESCRICAO, PERCENTUAL FROM EQUIPREDUCAOBASEDIFAL"_s;

[[noreturn]] void recusaEquipReducaoBaseDifal(const QString &pMotivo)
{
    throw EBase(u"Registro não pode ser gravado.\nMotivo: "_s + pMotivo);
}

void grava(TFbConexao &pConexao, const QString &pSql, const TEquipReducaoBaseDifal &pEquip)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    ColunasDao::Liga(qry, TObjetoConst(pEquip), g_colunasEquipReducaoBaseDifal);
    qry.ExecSql();
}

} // namespace

TEquipReducaoBaseDifal TEquipReducaoBaseDifalDao::obter(int pID) const
{
    const std::optional<TColEquipReducaoBaseDifal> linhas =
        ColunasDao::LeColecao<TColEquipReducaoBaseDifal>(
            vConexao, g_selecao + u" WHERE ID = :ID"_s, g_colunasEquipReducaoBaseDifal,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(pID); });
    return linhas ? linhas->first() : TEquipReducaoBaseDifal();
}

std::optional<TColEquipReducaoBaseDifal> TEquipReducaoBaseDifalDao::obter() const
{
    return ColunasDao::LeColecao<TColEquipReducaoBaseDifal>(vConexao, g_selecao,
                                                            g_colunasEquipReducaoBaseDifal);
}

void TEquipReducaoBaseDifalDao::salvar(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal) const
{
    if (pEquipReducaoBaseDifal.descricao.trimmed().isEmpty())
        recusaEquipReducaoBaseDifal(u"O Campo DESCRIÇÃO deve ser digitado."_s);
    if (!(pEquipReducaoBaseDifal.percentual > 0 && pEquipReducaoBaseDifal.percentual <= 100))
        recusaEquipReducaoBaseDifal(
            u"O Campo PERCENTUAL deve ser maior do que 0 (zero)e menor ou igual a 100 (cem)."_s);
    salvar(TColEquipReducaoBaseDifal{{pEquipReducaoBaseDifal}});
}

void TEquipReducaoBaseDifalDao::salvar(
    const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal) const
{
    for (const TEquipReducaoBaseDifal &equip : pColEquipReducaoBaseDifal) {
        try {
            if (equip.ID == 0)
                insereNovo(equip);
            else
                grava(vConexao,
                      ColunasDao::SqlAtualizaOuInsere(u"EQUIPREDUCAOBASEDIFAL"_s,
                                                      g_colunasEquipReducaoBaseDifal, u"ID"_s),
                      equip);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Gravação do registro falhou!\nMotivo:"_s + mensagemDe(e), e);
        }
    }
}

void TEquipReducaoBaseDifalDao::insereNovo(const TEquipReducaoBaseDifal &pEquip) const
{
    // A plain insert: an update-or-insert would overwrite the row another workstation has just
    // numbered the same.
    TQueryBdeDbExpress maior(vConexao);
    maior.SQL(u"SELECT COALESCE(MAX(ID), 0) FROM EQUIPREDUCAOBASEDIFAL"_s);
    maior.Open();
    TEquipReducaoBaseDifal novo = pEquip;
    novo.ID = maior.Fields(0).AsInteger() + 1;
    maior.Close();
    for (int tentativa = 1;; ++tentativa, ++novo.ID) {
        try {
            grava(vConexao,
                  ColunasDao::SqlInsert(u"EQUIPREDUCAOBASEDIFAL"_s, g_colunasEquipReducaoBaseDifal),
                  novo);
            return;
        } catch (const EBancoDados &e) {
            if (!e.ViolacaoDeChave() || tentativa == g_tentativasNumeracao)
                throw;
        }
    }
}

void TEquipReducaoBaseDifalDao::excluir(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal) const
{
    excluir(TColEquipReducaoBaseDifal{{pEquipReducaoBaseDifal}});
}

void TEquipReducaoBaseDifalDao::excluir(
    const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal) const
{
    for (const TEquipReducaoBaseDifal &equip : pColEquipReducaoBaseDifal) {
        try {
            const QString produtos = produtosQueUsam(equip.ID);
            if (!produtos.isEmpty())
                throw EBase(u"O registro está vinculado aos produtos abaixo\n\n"_s + produtos
                            + u"\r\n\n\nOBS: Listagem limitada a 10 registros por vez."_s);
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"DELETE FROM EQUIPREDUCAOBASEDIFAL WHERE ID = :ID"_s);
            qry.ParamByName(u"ID"_s).AsInteger(equip.ID);
            qry.ExecSql();
        } catch (const std::exception &e) {
            lancaMantendoCodigos(
                u"Exclusão do registro NÃO foi realizada!\nMotivo: "_s + mensagemDe(e), e);
        }
    }
}

QString TEquipReducaoBaseDifalDao::produtosQueUsam(int pID) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT LIST(P.CODPROD || '-' || P.DESCRICAO) FROM (SELECT FIRST 10 CODPROD, "
            "DESCRICAO FROM PRODUTO WHERE TIPOEQPREDUCAOBASEDIFAL = :ID) P"_s);
    qry.ParamByName(u"ID"_s).AsInteger(pID);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}
