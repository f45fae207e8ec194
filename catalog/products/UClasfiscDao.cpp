#include "catalog/products/UClasfiscDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasClasfisc = {
    {u"CODCLASFIS"_s, u"Codclasfis"_s},
    {u"CODNBM"_s, u"Codnbm"_s},
    {u"ALIQIPI"_s, u"Aliqipi"_s, TTipoColuna::Inteiro},
    {u"PISCONFRETIDO"_s, u"Pisconfretido"_s},
    {u"CODIGONCM"_s, u"Codigoncm"_s},
    {u"CODNATRECEITA"_s, u"Codnatreceita"_s},
    {u"IDCLASFISCJAVA"_s, u"Idclasfiscjava"_s, TTipoColuna::Inteiro, true},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora, true},
    {u"IDNATRECEITA"_s, u"IdNatReceita"_s, TTipoColuna::Inteiro, true},
    {u"CODDCTF_PIS"_s, u"Coddctf_pis"_s, TTipoColuna::Texto, true},
    {u"CODDCTF_COFINS"_s, u"Coddctf_cofins"_s, TTipoColuna::Texto, true},
};

// Four digits: the generator may lap them all once before every code is known to be taken.
constexpr int g_codigosPossiveis = 10000;

TCondicao porCodigoClasfisc(const QString &pCodclasfis)
{
    return TCondicao(u"CODCLASFIS = :CODCLASFIS"_s).Valor(u"CODCLASFIS"_s, pCodclasfis);
}

} // namespace

TClasfiscDao::TClasfiscDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CLASFISC"_s, g_colunasClasfisc, {u"CODCLASFIS"_s}, u"TClasfiscDao"_s)
{}

std::optional<TColClasfisc> TClasfiscDao::FRetornaColecao() const
{
    return lista(TCondicao(), u"CODIGONCM"_s);
}

std::optional<TClasfisc> TClasfiscDao::FRetorna(const QString &pCodclasfis) const
{
    return primeiro(porCodigoClasfisc(pCodclasfis));
}

std::optional<TClasfisc> TClasfiscDao::FRetorna(int pIdClasFiscJava) const
{
    return primeiro(
        TCondicao(u"IDCLASFISCJAVA = :IDCLASFISCJAVA"_s).Valor(u"IDCLASFISCJAVA"_s, pIdClasFiscJava));
}

bool TClasfiscDao::FInsere(const TClasfisc &pClasfisc) const
{
    insere(pClasfisc);
    return true;
}

bool TClasfiscDao::FUpdate(const TClasfisc &pClasfisc) const
{
    atualiza(pClasfisc);
    return true;
}

bool TClasfiscDao::FDeleta(const QString &pCodclasfis) const
{
    deleta(porCodigoClasfisc(pCodclasfis));
    return true;
}

bool TClasfiscDao::FInsereColecao(const TColClasfisc &pClasfisc) const
{
    return ParaCadaElemento(pClasfisc, [this](const TClasfisc &c) { return FInsere(c); });
}

bool TClasfiscDao::FUpdateColecao(const TColClasfisc &pClasfisc) const
{
    return ParaCadaElemento(pClasfisc, [this](const TClasfisc &c) { return FUpdate(c); });
}

QString TClasfiscDao::ProximoCodigo() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(GEN_COD_CLASFISC, 1) FROM RDB$DATABASE"_s);
    for (int tentativa = 0; tentativa < g_codigosPossiveis; ++tentativa) {
        qry.Open();
        const QString codigo =
            UClassFuncoes::TFuncoes::StrZero(QString::number(qry.Fields(0).AsLargeInt()), 4);
        qry.Close();
        if (!buscaCodigoClasFisc(codigo))
            return codigo;
    }
    throw EBase(u"Não há código livre para uma nova classificação fiscal."_s);
}

bool TClasfiscDao::buscaCodigoClasFisc(const QString &pCodigo) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM CLASFISC WHERE CODCLASFIS = :CODCLASFIS"_s);
    qry.ParamByName(u"CODCLASFIS"_s).AsString(UClassFuncoes::TFuncoes::StrZero(pCodigo, 4));
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

QString TClasfiscDao::RetornaCodigoPeloNCM(const QString &pNCM) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :CODIGONCM"_s);
    qry.ParamByName(u"CODIGONCM"_s).AsString(pNCM);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}
