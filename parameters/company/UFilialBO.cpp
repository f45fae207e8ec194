#include "parameters/company/UFilialBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UFiliaisDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TFilialBO &TFilialBO::getInstancia()
{
    static TFilialBO bo;
    return bo;
}

TFbConexao &TFilialBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::get().getConn();
}

void TFilialBO::RegistraNaSessao()
{
    TFonteFiliais fonte;
    fonte.RetornaFilial = [](const QString &pCodEmpresa) {
        return getInstancia().RetornaFilial(pCodEmpresa);
    };
    fonte.RetornaListaFiliais = [] {
        return getInstancia().RetornaListaFiliais(TCondicao(), QString());
    };
    TSessao::DefineFonteFiliais(std::move(fonte));
}

std::optional<TFiliais> TFilialBO::RetornaFilial(const QString &pCodEmpresa) const
{
    try {
        return TFiliaisDao(conexao()).FRetorna(pCodEmpresa);
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao buscar dados da Filial \"%1\"."_s.arg(pCodEmpresa) + u'\r'
                    + mensagemDe(e));
    }
}

TColFiliais TFilialBO::RetornaListaFiliais(const TCondicao &pCondicao, const QString &pOrdem) const
{
    try {
        return TFiliaisDao(conexao()).FRetornaColecao(pCondicao, pOrdem).value_or(TColFiliais());
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao buscar lista de filiais."_s + u'\r' + mensagemDe(e));
    }
}
