#include "sales/payments/UDavpv_dinheiroDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpvdinheiro = u"TDavpv_dinheiroDaoImpl"_s;

const TColunasDao g_colunasDavpvdinheiro = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
};

TCondicao doDocumento(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_dinheiroDaoImpl::TDavpv_dinheiroDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_DINHEIRO"_s, g_colunasDavpvdinheiro, {u"CODEMPRESA"_s, u"ID_DAVPV"_s},
                   g_classeDavpvdinheiro)
{}

std::optional<TColDavpv_dinheiro> TDavpv_dinheiroDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TDavpv_dinheiro> TDavpv_dinheiroDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                                const QString &pId_davpv) const
{
    return primeiro(doDocumento(pCodEmpresa, pId_davpv));
}

bool TDavpv_dinheiroDaoImpl::FInsere(const TDavpv_dinheiro &pObj) const
{
    return insere(pObj);
}

bool TDavpv_dinheiroDaoImpl::FInsereColecao(const TColDavpv_dinheiro &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_dinheiro &d) { return FInsere(d); });
}

bool TDavpv_dinheiroDaoImpl::FUpdate(const TDavpv_dinheiro &pObj) const
{
    return atualiza(pObj);
}

bool TDavpv_dinheiroDaoImpl::FUpdateColecao(const TColDavpv_dinheiro &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_dinheiro &d) { return FUpdate(d); });
}

bool TDavpv_dinheiroDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDocumento(pCodEmpresa, pId_davpv));
}

bool TDavpv_dinheiroDaoImpl::FInsereUpdate(const TDavpv_dinheiro &pDinheiro) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"DAVPV_DINHEIRO"_s, g_colunasDavpvdinheiro, u"CODEMPRESA, ID_DAVPV"_s),
        [&](TQueryBdeDbExpress &pQry) {
            ColunasDao::Liga(pQry, TObjetoConst(pDinheiro), g_colunasDavpvdinheiro);
        },
        TOperacaoDao::Insercao, g_classeDavpvdinheiro);
}
