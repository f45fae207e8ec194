#include "parameters/company/URegimeEspecialDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasRegimeEspecial = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"CODREGIMEESPECIAL"_s, u"CodRegimeEspecial"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"TIPO"_s, u"Tipo"_s, TTipoColuna::Inteiro},
    {u"PERIODOINICIAL"_s, u"PeriodoInicial"_s, TTipoColuna::Data},
    {u"PERIODOFINAL"_s, u"PeriodoFinal"_s, TTipoColuna::Data},
    {u"EMBASAMENTOFISCAL"_s, u"EmbasamentoFiscal"_s},
};

TCondicao porEmpresa(const QString &pCodEmpresa)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodEmpresa);
}

TCondicao porId(int pId)
{
    return TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId);
}

} // namespace

TRegimeEspecialDao::TRegimeEspecialDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"REGIMEESPECIAL"_s, g_colunasRegimeEspecial, {u"ID"_s},
                   u"TRegimeEspecialDao"_s)
{}

std::optional<TRegimeEspecial> TRegimeEspecialDao::FRetornaCodEmpresa(const QString &pCodEmpresa,
                                                                      const QDate &pData) const
{
    TCondicao condicao(u"TIPO = 1 AND CODEMPRESA = :CODEMPRESA"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    if (pData.isValid())
        condicao = TCondicao(u"TIPO = 1 AND CODEMPRESA = :CODEMPRESA AND PERIODOINICIAL <= :DATA "
                             u"AND PERIODOFINAL >= :DATA"_s)
                       .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                       .Valor(u"DATA"_s, pData);
    return primeiro(condicao);
}

std::optional<TColRegimeEspecial>
TRegimeEspecialDao::FRetornaColecao(const QString &pCodEmpresa) const
{
    return lista(porEmpresa(pCodEmpresa));
}

std::optional<TRegimeEspecial> TRegimeEspecialDao::FRetorna(int pId) const
{
    return primeiro(porId(pId));
}

bool TRegimeEspecialDao::FRetornaRegistroTipo(const QString &pCodEmpresa) const
{
    return FRetornaCodEmpresa(pCodEmpresa).has_value();
}

bool TRegimeEspecialDao::FInsere(const TRegimeEspecial &pRegime) const
{
    return insere(pRegime);
}

bool TRegimeEspecialDao::FUpdate(const TRegimeEspecial &pRegime) const
{
    return atualiza(pRegime);
}

bool TRegimeEspecialDao::FDeleta(int pId) const
{
    return deleta(porId(pId));
}

bool TRegimeEspecialDao::DeletaRegimeEmpresa(const QString &pCodEmpresa) const
{
    return deleta(porEmpresa(pCodEmpresa));
}

bool TRegimeEspecialDao::FInsereColecao(const TColRegimeEspecial &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TRegimeEspecial &r) { return FInsere(r); });
}

bool TRegimeEspecialDao::FUpdateColecao(const TColRegimeEspecial &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TRegimeEspecial &r) { return FUpdate(r); });
}

int TRegimeEspecialDao::RetornaGenRegimeEspecial() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT GEN_ID(GEN_REGIMEESPECIAL, 1) AS CODID FROM RDB$DATABASE"_s);
        qry.Open();
        return qry.FieldByName(u"CODID"_s).AsInteger();
    } catch (const EBancoDados &) {
        // A database whose upgrade did not create the generator: the first number is 1.
        TQueryBdeDbExpress ddl(vConexao);
        ddl.SQL(u"CREATE GENERATOR GEN_REGIMEESPECIAL"_s);
        ddl.ExecSql();
        ddl.SQL(u"SET GENERATOR GEN_REGIMEESPECIAL TO 1"_s);
        ddl.ExecSql();
        return 1;
    }
}
