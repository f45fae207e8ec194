#include "sales/model/UDocumentoambienteDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "sales/model/UCadAmbientesDao.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDocumentoambiente = {
    {u"CODDOCUMENTOAMBIENTE"_s, u"Coddocumentoambiente"_s, TTipoColuna::Inteiro},
    {u"CODAMBIENTE"_s, u"Codambiente"_s, TTipoColuna::Inteiro},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODORC"_s, u"Codorc"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"ORCDAV"_s, u"Orcdav"_s, TTipoColuna::Inteiro},
    {u"DESCAMBIENTEAVULSO"_s, u"Descambienteavulso"_s},
};

} // namespace

TDocumentoambienteDao::TDocumentoambienteDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DOCUMENTOAMBIENTE"_s, g_colunasDocumentoambiente, {u"CODDOCUMENTOAMBIENTE"_s},
                   u"TDocumentoambienteDao"_s)
{}

std::optional<TColDocumentoambiente>
TDocumentoambienteDao::comAmbientes(std::optional<TColDocumentoambiente> pLista) const
{
    if (!pLista)
        return pLista;
    const TCadAmbientesDao ambientes(vConexao);
    for (TDocumentoambiente &documento : *pLista) {
        if (documento.Codambiente == 0)
            continue;
        const auto ambiente = ambientes.FRetornaConsulta(QString::number(documento.Codambiente));
        documento.Ambiente = ambiente ? std::make_shared<TCadAmbientes>(*ambiente) : nullptr;
    }
    return pLista;
}

std::optional<TDocumentoambiente> TDocumentoambienteDao::Retorna(int pCoddocumentoambiente) const
{
    const auto linhas = RetornaColecao(TCondicao(u"CODDOCUMENTOAMBIENTE = :ID"_s)
                                           .Valor(u"ID"_s, pCoddocumentoambiente));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColDocumentoambiente>
TDocumentoambienteDao::RetornaColecao(const QString &pCodemp, const QString &pCodped,
                                      const QString &pCodprod, const QString &pCodgrade,
                                      int pIditem, int pOrcdav) const
{
    return RetornaColecao(TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"
                                    " AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"
                                    " AND ID_ITEM = :ID_ITEM AND ORCDAV = :ORCDAV"_s)
                              .Valor(u"CODEMPRESA"_s, pCodemp)
                              .Valor(u"CODORC"_s, pCodped)
                              .Valor(u"CODPROD"_s, pCodprod)
                              .Valor(u"CODGRADE"_s, pCodgrade)
                              .Valor(u"ID_ITEM"_s, pIditem)
                              .Valor(u"ORCDAV"_s, pOrcdav));
}

std::optional<TColDocumentoambiente>
TDocumentoambienteDao::RetornaColecao(const TCondicao &pCondicao) const
{
    return comAmbientes(lista(pCondicao));
}

int TDocumentoambienteDao::RetornaProximoCodAmbiente() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(MAX(CODDOCUMENTOAMBIENTE), 0) + 1 FROM DOCUMENTOAMBIENTE"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

bool TDocumentoambienteDao::Insere(const TDocumentoambiente &pObjDocumentoambiente) const
{
    return insere(pObjDocumentoambiente);
}

bool TDocumentoambienteDao::InsereColecao(const TColDocumentoambiente &pColeDocumentoambiente) const
{
    return ParaCadaElemento(pColeDocumentoambiente,
                            [this](const TDocumentoambiente &d) { return Insere(d); });
}

bool TDocumentoambienteDao::Update(const TDocumentoambiente &pObjDocumentoambiente) const
{
    return atualiza(pObjDocumentoambiente);
}

bool TDocumentoambienteDao::UpdateColecao(const TColDocumentoambiente &pColeDocumentoambiente) const
{
    return ParaCadaElemento(pColeDocumentoambiente,
                            [this](const TDocumentoambiente &d) { return Update(d); });
}

bool TDocumentoambienteDao::Deleta(int pCoddocumentoambiente) const
{
    return deleta(TCondicao(u"CODDOCUMENTOAMBIENTE = :ID"_s).Valor(u"ID"_s, pCoddocumentoambiente));
}

bool TDocumentoambienteDao::Deleta(const QString &pCodemp, const QString &pCodorc,
                                   int pIditem) const
{
    QString condicao = u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s;
    if (pIditem > 0)
        condicao += u" AND ID_ITEM = :ID_ITEM"_s;
    TCondicao c(condicao);
    c.Valor(u"CODEMPRESA"_s, pCodemp).Valor(u"CODORC"_s, pCodorc);
    if (pIditem > 0)
        c.Valor(u"ID_ITEM"_s, pIditem);
    return deleta(c);
}
