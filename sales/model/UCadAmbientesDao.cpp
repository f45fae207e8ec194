#include "sales/model/UCadAmbientesDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCadAmbientes = {
    {u"CODAMBIENTE"_s, u"CodAmbiente"_s, TTipoColuna::Inteiro},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

const QString g_classeCadAmbientes = u"TCadAmbientesDao"_s;

} // namespace

TCadAmbientesDao::TCadAmbientesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"AMBIENTE"_s, g_colunasCadAmbientes, {u"CODAMBIENTE"_s},
                   g_classeCadAmbientes)
{}

std::optional<TCadAmbientes> TCadAmbientesDao::FRetorna(const QString &pCodAmbiente) const
{
    return primeiro(TCondicao(u"DESCRICAO = :DESCRICAO"_s).Valor(u"DESCRICAO"_s, pCodAmbiente));
}

std::optional<TCadAmbientes> TCadAmbientesDao::FRetornaConsulta(const QString &pCodAmbiente) const
{
    bool ok = false;
    const int codigo = pCodAmbiente.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return primeiro(TCondicao(u"CODAMBIENTE = :CODAMBIENTE"_s).Valor(u"CODAMBIENTE"_s, codigo));
}

std::optional<TColCadAmbientes> TCadAmbientesDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

bool TCadAmbientesDao::FInsere(const TCadAmbientes &pObjCadAmbiente) const
{
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO AMBIENTE (CODAMBIENTE, DESCRICAO) SELECT COALESCE(MAX(CODAMBIENTE), 0) + 1,"
        " CAST(:DESCRICAO AS VARCHAR(50)) FROM AMBIENTE"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"DESCRICAO"_s).AsString(pObjCadAmbiente.Descricao);
        },
        TOperacaoDao::Insercao, g_classeCadAmbientes);
}

bool TCadAmbientesDao::FUpdate(const TCadAmbientes &pObjCadAmbiente) const
{
    return atualiza(pObjCadAmbiente);
}

bool TCadAmbientesDao::FDeleta(const QString &pCodAmbiente) const
{
    bool ok = false;
    const int codigo = pCodAmbiente.trimmed().toInt(&ok);
    if (!ok)
        return false;
    return deleta(TCondicao(u"CODAMBIENTE = :CODAMBIENTE"_s).Valor(u"CODAMBIENTE"_s, codigo));
}
