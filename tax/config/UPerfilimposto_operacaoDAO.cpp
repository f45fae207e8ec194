#include "tax/config/UPerfilimposto_operacaoDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPerfilimpostooperacao = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ID_PERFILIMPOSTO"_s, u"Id_perfilimposto"_s, TTipoColuna::Inteiro},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"CST"_s, u"Cst"_s},
    {u"CSOSN"_s, u"Csosn"_s},
    {u"CFOP"_s, u"Cfop"_s},
};

const QString g_sqlOperVinculada =
    u"SELECT PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO FROM PERFILIMPOSTO_OPERACAO "
    "INNER JOIN PERFILIMPOSTO ON (PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO "
    "AND PERFILIMPOSTO.ATIVO = 1) "
    "INNER JOIN PERFILIMPOSTO_FILIAL ON (PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO) "
    "WHERE PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER "
    "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA"_s;

} // namespace

TPerfilimposto_operacaoDAO::TPerfilimposto_operacaoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO_OPERACAO"_s, g_colunasPerfilimpostooperacao, {u"ID"_s},
                   u"TPerfilimposto_operacaoDAO"_s)
{}

std::optional<TPerfilimposto_operacao>
TPerfilimposto_operacaoDAO::Retorna(int pId_PerfilImposto, const QString &pCodOper) const
{
    TCondicao condicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s
                       + (pCodOper.isEmpty() ? QString() : u" AND CODOPER = :CODOPER"_s));
    condicao.Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto);
    if (!pCodOper.isEmpty())
        condicao.Valor(u"CODOPER"_s, pCodOper);
    return primeiro(condicao);
}

bool TPerfilimposto_operacaoDAO::Insere(const TPerfilimposto_operacao &pOperacao) const
{
    insere(pOperacao);
    return true;
}

bool TPerfilimposto_operacaoDAO::Update(const TPerfilimposto_operacao &pOperacao) const
{
    atualiza(pOperacao);
    return true;
}

bool TPerfilimposto_operacaoDAO::Deleta(int pId_PerfilImposto) const
{
    deleta(TCondicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
               .Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto));
    return true;
}

bool TPerfilimposto_operacaoDAO::InsereColecao(const TColPerfilimposto_operacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_operacao &o) { return Insere(o); });
}

bool TPerfilimposto_operacaoDAO::UpdateColecao(const TColPerfilimposto_operacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_operacao &o) { return Update(o); });
}

int TPerfilimposto_operacaoDAO::RetornaOperVinculada(const QString &pCodOper,
                                                     const QString &pCodEmpresa) const
{
    const std::optional<QStringList> ids = RetornaListaOperVinculada(pCodOper, pCodEmpresa);
    return ids ? ids->first().toInt() : 0;
}

std::optional<QStringList>
TPerfilimposto_operacaoDAO::RetornaListaOperVinculada(const QString &pCodOper,
                                                      const QString &pCodEmpresa) const
{
    QStringList ids;
    ColunasDao::percorre(
        vConexao, g_sqlOperVinculada,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODOPER"_s).AsString(pCodOper);
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        },
        [&](const TQueryBdeDbExpress &q) {
            ids << QString::number(q.FieldByName(u"ID_PERFILIMPOSTO"_s).AsInteger());
        });
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}
