#include "purchasing/model/UConsignacaoDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConsignacao = {
    {u"IDCONSIGNACAO"_s, u"Idconsignacao"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOAGENTE"_s, u"Tipoagente"_s},
    {u"CODIGOAGENTE"_s, u"Codigoagente"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"SITUACAO"_s, u"Situacao"_s},
};

TCondicao porIdConsignacao(int pId)
{
    return TCondicao(u"IDCONSIGNACAO = :IDCONSIGNACAO"_s).Valor(u"IDCONSIGNACAO"_s, pId);
}

} // namespace

TConsignacaoDao::TConsignacaoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONSIGNACAO"_s, g_colunasConsignacao, {u"IDCONSIGNACAO"_s},
                   u"TConsignacaoDao"_s)
{}

std::optional<TColConsignacao> TConsignacaoDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TConsignacao> TConsignacaoDao::FRetorna(int pIdconsignacao) const
{
    return primeiro(porIdConsignacao(pIdconsignacao));
}

std::optional<TConsignacao> TConsignacaoDao::FRetorna(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        return std::nullopt;
    return primeiro(pCondicao);
}

std::optional<TColConsignacao> TConsignacaoDao::RetornaConsignacao(const QString &pCodEmpresa,
                                                                   const QString &pCodigoAgente,
                                                                   const QString &pCodProd,
                                                                   const QString &pCodGrade,
                                                                   const QString &pDocumento) const
{
    TCondicao condicao(u"CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND CODIGOAGENTE = "
                       ":CODIGOAGENTE AND CODEMPRESA = :CODEMPRESA"_s
                       + (pDocumento.isEmpty() ? QString() : u" AND DOCUMENTO = :DOCUMENTO"_s));
    condicao.Valor(u"CODPROD"_s, pCodProd)
        .Valor(u"CODGRADE"_s, pCodGrade)
        .Valor(u"CODIGOAGENTE"_s, pCodigoAgente)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa);
    if (!pDocumento.isEmpty())
        condicao.Valor(u"DOCUMENTO"_s, pDocumento);
    return lista(condicao, u"IDCONSIGNACAO"_s);
}

bool TConsignacaoDao::FInsere(const TConsignacao &pConsignacao) const
{
    insere(pConsignacao);
    return true;
}

bool TConsignacaoDao::FUpdate(const TConsignacao &pConsignacao) const
{
    return atualiza(pConsignacao);
}

bool TConsignacaoDao::FDeleta(int pIdconsignacao) const
{
    deleta(porIdConsignacao(pIdconsignacao));
    return true;
}

bool TConsignacaoDao::FInsereColecao(const TColConsignacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConsignacao &c) { return FInsere(c); });
}

bool TConsignacaoDao::FUpdateColecao(const TColConsignacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConsignacao &c) { return FUpdate(c); });
}

int TConsignacaoDao::RetornaProximoIdConsignacao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(GEN_IDCONSIGNACAO, 1) FROM RDB$DATABASE"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}
