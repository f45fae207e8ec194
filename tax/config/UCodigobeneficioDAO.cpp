#include "tax/config/UCodigobeneficioDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunas = {
    {u"UF"_s, u"UF"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODIGOTRIBUTARIO"_s, u"Codigotributario"_s},
    {u"TIPOCODTRIBUTARIO"_s, u"Tipocodtributario"_s, TTipoColuna::Inteiro},
    {u"CODIGOBENEFICIO"_s, u"Codigobeneficio"_s},
};

TCondicao porChave(const QString &pUF, const QString &pCodprod, const QString &pCodigotributario)
{
    return TCondicao(u"UF = :UF AND CODPROD = :CODPROD AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"_s)
        .Valor(u"UF"_s, pUF)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODIGOTRIBUTARIO"_s, pCodigotributario);
}

} // namespace

TCodigobeneficioDAO::TCodigobeneficioDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CODIGOBENEFICIO"_s, g_colunas,
                   {u"UF"_s, u"CODPROD"_s, u"CODIGOTRIBUTARIO"_s}, u"TCodigobeneficioDAO"_s)
{}

std::optional<TCodigobeneficio> TCodigobeneficioDAO::Retorna(const QString &pUF,
                                                             const QString &pCodprod,
                                                             const QString &pCodigotributario) const
{
    return primeiro(porChave(pUF, pCodprod, pCodigotributario));
}

bool TCodigobeneficioDAO::Insere(const TCodigobeneficio &pCodigobeneficio) const
{
    insere(pCodigobeneficio);
    return true;
}

bool TCodigobeneficioDAO::Update(const TCodigobeneficio &pCodigobeneficio) const
{
    atualiza(pCodigobeneficio);
    return true;
}

bool TCodigobeneficioDAO::Deleta(const QString &pUf, const QString &pCodprod,
                                 const QString &pCodigotributario) const
{
    if (pCodigotributario.isEmpty())
        deleta(TCondicao(u"UF = :UF AND CODPROD = :CODPROD"_s)
                   .Valor(u"UF"_s, pUf)
                   .Valor(u"CODPROD"_s, pCodprod));
    else
        deleta(porChave(pUf, pCodprod, pCodigotributario));
    return true;
}

bool TCodigobeneficioDAO::InsereColecao(const TColCodigobeneficio &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio &c) { return Insere(c); });
}

bool TCodigobeneficioDAO::UpdateColecao(const TColCodigobeneficio &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio &c) { return Update(c); });
}

bool TCodigobeneficioDAO::DeletaColecao(const TColCodigobeneficio &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio &c) {
        return Deleta(c.UF, c.Codprod, c.Codigotributario);
    });
}

bool TCodigobeneficioDAO::ExisteCodBeneficio(const QString &pUF, const QString &pCodprod,
                                             const QString &pCodigotributario,
                                             const QString &pCodigoBeneficio) const
{
    const std::optional<TCodigobeneficio> linha = Retorna(pUF, pCodprod, pCodigotributario);
    return linha && linha->Codigobeneficio.toUpper() == pCodigoBeneficio.toUpper();
}

bool TCodigobeneficioDAO::ExisteCodTributario(const QString &pUF, const QString &pCodigotributario,
                                              int pTipoCodTributario) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 UF FROM CODIGOBENEFICIO WHERE UF = :UF AND CODIGOTRIBUTARIO = "
            ":CODIGOTRIBUTARIO AND TIPOCODTRIBUTARIO = :TIPOCODTRIBUTARIO"_s);
    qry.ParamByName(u"UF"_s).AsString(pUF);
    qry.ParamByName(u"CODIGOTRIBUTARIO"_s).AsString(pCodigotributario);
    qry.ParamByName(u"TIPOCODTRIBUTARIO"_s).AsInteger(pTipoCodTributario);
    qry.Open();
    return !qry.Eof();
}
