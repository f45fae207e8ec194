#include "partners/records/UCompclieDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UCidadesDao.h"
#include "partners/records/EscritaDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCompclie = u"TCompclieDao"_s;

const TColunasDao g_colunasCompclie = {
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"REFCOMERCIAIS"_s, u"Refcomerciais"_s, TTipoColuna::Memo},
    {u"REFBANCARIAS"_s, u"Refbancarias"_s, TTipoColuna::Memo},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DATA_LIB"_s, u"Data_lib"_s, TTipoColuna::Data},
    {u"ENDERECONFE"_s, u"Endereconfe"_s},
    {u"NUMERONFE"_s, u"Numeronfe"_s},
    {u"COMPLEMENTONFE"_s, u"Complementonfe"_s},
    {u"IMPORTADOPORTOSEGURO"_s, u"Importadoportoseguro"_s},
    {u"BAIRRONFE"_s, u"Bairronfe"_s, TTipoColuna::Texto, true},
    {u"ESTADONFE"_s, u"Estadonfe"_s, TTipoColuna::Texto, true},
    {u"CODCIDADENFE"_s, u"Codcidadenfe"_s, TTipoColuna::Texto, true},
    {u"CEPNFE"_s, u"Cepnfe"_s, TTipoColuna::Texto, true},
};

TCondicao porCodigoCompclie(const QString &pCodcliente)
{
    return TCondicao(u"CODCLIENTE = :CODCLIENTE"_s).Valor(u"CODCLIENTE"_s, pCodcliente);
}

bool escreveCompclie(TFbConexao &pConexao, const QString &pSql, const TCompclie *pCompclie,
                     const TCondicao &pCondicao, TOperacaoDao pOperacao)
{
    escreveModelo(pConexao, pSql, pCompclie, g_colunasCompclie, pCondicao, pOperacao,
                  g_classeCompclie);
    return true;
}

} // namespace

std::optional<TColCompclie> TCompclieDao::FRetornaColecao() const
{
    return ColunasDao::LeColecao<TColCompclie>(vConexao, u"SELECT * FROM COMPCLIE"_s,
                                               g_colunasCompclie);
}

std::optional<TCompclie> TCompclieDao::FRetorna(const QString &pCodcliente) const
{
    std::optional<TCompclie> compclie;
    bool temCidade = false;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT * FROM COMPCLIE WHERE CODCLIENTE = :CODCLIENTE"_s);
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodcliente);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        compclie = ColunasDao::LeModelo<TCompclie>(qry, g_colunasCompclie);
        temCidade = qry.FindField(u"CODCIDADENFE"_s).has_value();
    }
    if (temCidade)
        compclie->CidadeNfe = TCidadesDao(vConexao).FRetorna(compclie->Codcidadenfe);
    return compclie;
}

bool TCompclieDao::FInsere(const TCompclie &pCompclie) const
{
    return escreveCompclie(vConexao, ColunasDao::SqlInsert(u"COMPCLIE"_s, g_colunasCompclie),
                           &pCompclie, TCondicao(), TOperacaoDao::Insercao);
}

bool TCompclieDao::FUpdate(const TCompclie &pCompclie) const
{
    return escreveCompclie(
        vConexao,
        ColunasDao::SqlUpdate(u"COMPCLIE"_s, g_colunasCompclie, {u"CODCLIENTE"_s})
            + u" WHERE CODCLIENTE = :CODCLIENTE"_s,
        &pCompclie, TCondicao(), TOperacaoDao::Atualizacao);
}

bool TCompclieDao::FDeleta(const QString &pCodcliente) const
{
    return escreveCompclie(vConexao, u"DELETE FROM COMPCLIE WHERE CODCLIENTE = :CODCLIENTE"_s,
                           nullptr, porCodigoCompclie(pCodcliente), TOperacaoDao::Exclusao);
}

bool TCompclieDao::FInsereColecao(const TColCompclie &pCompclie) const
{
    return ParaCadaElemento(pCompclie, [this](const TCompclie &c) { return FInsere(c); });
}

bool TCompclieDao::FUpdateColecao(const TColCompclie &pCompclie) const
{
    return ParaCadaElemento(pCompclie, [this](const TCompclie &c) { return FUpdate(c); });
}
