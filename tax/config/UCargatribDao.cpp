#include "tax/config/UCargatribDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCargatrib = u"TCargatribDao"_s;

const TColunasDao g_colunasCargatrib = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"CODIGO"_s, u"Codigo"_s, TTipoColuna::Inteiro},
    {u"EX"_s, u"Ex"_s, TTipoColuna::Inteiro},
    {u"TABELA"_s, u"Tabela"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"ALIQNAC"_s, u"Aliqnac"_s, TTipoColuna::Real},
    {u"ALIQIMP"_s, u"Aliqimp"_s, TTipoColuna::Real},
    {u"ESTADUAL"_s, u"AliqEst"_s, TTipoColuna::Real},
    {u"MUNICIPAL"_s, u"AliqMun"_s, TTipoColuna::Real},
    {u"VIGENCIAINICIO"_s, u"DataIni"_s, TTipoColuna::DataHora},
    {u"VIGENCIAFIM"_s, u"DataFim"_s, TTipoColuna::DataHora},
    {u"CHAVE"_s, u"Chave"_s},
    {u"VERSAO"_s, u"Versao"_s},
};

TCondicao porChaveCargatrib(int pCodigo, int pExcecao, const QString &pTabela,
                            const QString &pCodEmpresa)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODIGO = :CODIGO AND TABELA = :TABELA "
                     "AND EX = :EX"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"CODIGO"_s, pCodigo)
        .Valor(u"TABELA"_s, pTabela)
        .Valor(u"EX"_s, pExcecao);
}

} // namespace

TCargatribDao::TCargatribDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CARGATRIB"_s, g_colunasCargatrib,
                   {u"CODEMPRESA"_s, u"CODIGO"_s, u"TABELA"_s, u"EX"_s}, g_classeCargatrib)
{}

std::optional<TRegistroCargatrib> TCargatribDao::FRetornaRegistro(int pCodigo, int pExcecao,
                                                                  const QString &pTabela,
                                                                  const QString &pCodEmpresa) const
{
    return primeiro(porChaveCargatrib(pCodigo, pExcecao, pTabela, pCodEmpresa));
}

std::optional<TRegistroCargatrib> TCargatribDao::FRetornaRegistro(const QString &pCodEmpresa,
                                                                  const QString &pTipoProd,
                                                                  int pCodigo) const
{
    const QString tabela = pTipoProd == u"S"_s ? u"1"_s : u"0"_s;
    if (std::optional<TRegistroCargatrib> registro =
            FRetornaRegistro(pCodigo, 0, tabela, pCodEmpresa))
        return registro;
    return FRetornaRegistro(pCodigo, 0, u"2"_s, pCodEmpresa);
}

bool TCargatribDao::FInsereRegistro(const TRegistroCargatrib &pObjRegistroCargatrib) const
{
    insere(pObjRegistroCargatrib);
    return true;
}

bool TCargatribDao::FInsereColecaoRegistro(const TColCargatrib &pColeCargatrib) const
{
    return ParaCadaElemento(pColeCargatrib,
                            [this](const TRegistroCargatrib &r) { return FInsereRegistro(r); });
}

bool TCargatribDao::FUpdateRegistro(const TRegistroCargatrib &pObjRegistroCargatrib) const
{
    atualiza(pObjRegistroCargatrib);
    return true;
}

void TCargatribDao::pUpdateColecaoRegistro(const TColCargatrib &pColeCargatrib) const
{
    for (const TRegistroCargatrib &registro : pColeCargatrib)
        FUpdateRegistro(registro);
}

bool TCargatribDao::FDeletaRegistro(int pCodigo, int pExcecao, const QString &pTabela,
                                    const QString &pCodEmpresa) const
{
    try {
        const TCondicao condicao = porChaveCargatrib(pCodigo, pExcecao, pTabela, pCodEmpresa);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM CARGATRIB "_s + condicao.LinhaWhere());
        condicao.Aplica(qry);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        // This table's DAO says "deletar" where the others say "apagar".
        lancaMantendoCodigos(
            mensagemComMotivo(
                u"Ocorreu um erro ao tentar deletar os dados da %1."_s.arg(g_classeCargatrib),
                mensagemDe(e)),
            e);
    }
}

bool TCargatribDao::FExisteRegistroNaTabela() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM CARGATRIB"_s);
    qry.Open();
    return !qry.Eof();
}

bool TCargatribDao::FExisteRegistroNaTabela(TFbConexao &pConexao)
{
    return TCargatribDao(pConexao).FExisteRegistroNaTabela();
}
