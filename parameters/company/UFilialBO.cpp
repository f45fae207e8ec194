#include "parameters/company/UFilialBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UValidacoes.h"
#include "parameters/company/UFiliaisDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

QString falhaDaFilial(const QString &pCodEmpresa)
{
    return u"Falha ao buscar dados da Filial \"%1\"."_s.arg(pCodEmpresa) + u'\r';
}

} // namespace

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
        throw EBase(falhaDaFilial(pCodEmpresa) + mensagemDe(e));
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

QString TFilialBO::RetornaCgcFilial(const QString &pCodEmpresa) const
{
    try {
        return TFiliaisDao(conexao()).RetornaCgcFilial(pCodEmpresa);
    } catch (const std::exception &e) {
        throw EBase(falhaDaFilial(pCodEmpresa) + mensagemDe(e));
    }
}

QString TFilialBO::retornaRegimeTributario(const QString &pCodEmpresa) const
{
    try {
        return TFiliaisDao(conexao()).retornaRegimeTributario(pCodEmpresa);
    } catch (const std::exception &e) {
        throw EBase(
            u"Falha ao buscar dados do regime tributário da Filial \"%1\"."_s.arg(pCodEmpresa)
            + u'\r' + mensagemDe(e));
    }
}

QString TFilialBO::RetornaCRTCTe(const QString &pCodEmpresa) const
{
    const std::optional<TFiliais> filial = RetornaFilial(pCodEmpresa);
    if (!filial || filial->Regimetributario.trimmed() != u"S"_s)
        return u"3"_s;
    return filial->Excesso_Sublimite_Rec_Bruta == 1 ? u"2"_s : u"1"_s;
}

bool TFilialBO::ValidaCPFCNPJ(const TFiliais &pFilial) const
{
    return TValidacoes::ValidaCPFCNPJ(pFilial.Cgc, u"J"_s);
}

bool TFilialBO::ValidaInscESt(const TFiliais &pFilial) const
{
    return TValidacoes::ValidaInscEst(pFilial.Inscest, pFilial.Estado);
}

bool TFilialBO::ValidaQtdeDigitoFiliais() const
{
    bool valido = true;
    for (const TFiliais &filial : RetornaListaFiliais(TCondicao(), u"CODEMPRESA"_s)) {
        if (filial.Codempresa.startsWith(u'0'))
            continue;
        valido = false;
        TMessageUtil::Informacao(
            u"Foi selecionada a opção de usar código de empresa de 1 dígito mas, no entanto, a "
            u"filial \"'%1' '%2'\" possui um código de  dois dígitos.\r\nNão será viável "
            u"realizar cadastros de produtos novos até que este problema esteja sanado.\r\n"
            u"Favor, entrar em contato com o suporte técnico."_s.arg(filial.Codempresa,
                                                                     filial.Nomeempresa));
    }
    return valido;
}

bool TFilialBO::EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa) const
{
    try {
        return TFiliaisDao(conexao()).EmpresaEstaComRegimeEspecialValido(pCodEmpresa);
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao consultar se a filial tem regime especial.\"\r"_s + mensagemDe(e));
    }
}

bool TFilialBO::AtualizaTokenAutoCenter(const TFiliais &pFilial) const
{
    try {
        return TFiliaisDao(conexao()).UpdateTokenAutoCenter(&pFilial);
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao atualizar Token da filial "_s + mensagemDe(e));
    }
}
