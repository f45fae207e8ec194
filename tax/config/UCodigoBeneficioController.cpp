#include "tax/config/UCodigoBeneficioController.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "tax/config/UCodigobeneficioDAO.h"
#include "tax/config/UCodigobeneficio_configDAO.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

TFbConexao &conexao()
{
    return TConexao::getInstance().getConn();
}

/// Runs pAcao; a failure is raised again as pPrefixo, a line break and its message.
template <class F> auto comPrefixo(const QString &pPrefixo, F pAcao)
{
    return comPrefixoDeErro(pPrefixo + u'\n', std::move(pAcao));
}

/// The same for a write, in one transaction (the caller's when one is open).
template <class F> bool gravaComPrefixo(const QString &pPrefixo, F pAcao)
{
    return comPrefixo(pPrefixo, [&] {
        TEscopoTransacao transacao(conexao());
        pAcao();
        transacao.Confirma();
        return true;
    });
}

/// Whether the state's abbreviation occurs in the PARADIV text.
bool estadoListado(const QString &pParametro, const QString &pUF)
{
    if (pUF.isEmpty())
        return false;
    return TParametrosBO::getInstancia().getParaDiv(pParametro).CampoString.trimmed().contains(pUF);
}

const QString g_falhaRetorno = u"Falha ao retornar os código(s) de benefício(s). Motivo: "_s;
const QString g_falhaConfig = u"Falha ao retornar configurações do código de benefício. Motivo: "_s;
const QString g_falhaConsulta = u"Falha ao consultar os código(s) de benefício(s). Motivo: "_s;
const QString g_falhaGravaConfig =
    u"Falha ao gravar configurações do código de benefício. Motivo: "_s;

} // namespace

TCodigoBeneficioController &TCodigoBeneficioController::get()
{
    static TCodigoBeneficioController instancia;
    return instancia;
}

QString TCodigoBeneficioController::RetornaCodigoBeneficio(const QString &pCodProd,
                                                           const QString &pCodigoTributario,
                                                           TTipoCodTribBeneficio pTipoCodTributario)
{
    const TFiliais filial = TSessao::get().Filial();
    if (filial.Regimetributario == u"S"_s
        && TParametrosBO::getInstancia().getParanfe(filial.Codempresa).Codregtribut == u"1"_s)
        return QString();
    const QString uf = filial.UF.Estado.trimmed();
    if (!estadoListado(u"UF_OBRIGA_CBENEF"_s, uf))
        return QString();

    const QString codigo = pCodigoTributario.trimmed();
    QString resultado;
    const QString semOrigem =
        pTipoCodTributario == TTipoCodTribBeneficio::tbCST ? codigo.mid(1, 2) : codigo.mid(1, 3);
    if (const std::optional<TCodigobeneficio> linha =
            TCodigobeneficioDAO(conexao()).Retorna(uf, pCodProd.trimmed(), semOrigem))
        resultado = linha->Codigobeneficio;
    // Situation 90 must say so where the state asks, whatever the kind of the code.
    if (resultado.trimmed().isEmpty() && estadoListado(u"UF_INFO_SEM_CBENEF"_s, uf)
        && codigo.mid(1, 2) == u"90"_s)
        resultado = u"SEM CBENEF"_s;
    return resultado;
}

std::optional<TCodigobeneficio>
TCodigoBeneficioController::RetornaObjCodigoBeneficio(const QString &pUF, const QString &pCodProd,
                                                      const QString &pCST)
{
    return comPrefixo(g_falhaRetorno,
                      [&] { return TCodigobeneficioDAO(conexao()).Retorna(pUF, pCodProd, pCST); });
}

std::optional<TColCodigobeneficio>
TCodigoBeneficioController::RetornaColCodigoBeneficio(const QString &pUF, const QString &pCodProd,
                                                      TTipoCodTribBeneficio pTipoCodTribBeneficio)
{
    return RetornaColCodigoBeneficio(TCondicao(u"WHERE UF = :UF\rAND CODPROD = :CODPROD"_s)
                                         .Valor(u"UF"_s, pUF)
                                         .Valor(u"CODPROD"_s, pCodProd),
                                     pTipoCodTribBeneficio);
}

std::optional<TColCodigobeneficio>
TCodigoBeneficioController::RetornaColCodigoBeneficio(const TCondicao &pCondicao,
                                                      TTipoCodTribBeneficio pTipoCodTribBeneficio)
{
    Q_UNUSED(pTipoCodTribBeneficio)
    return comPrefixo(g_falhaRetorno,
                      [&] { return TCodigobeneficioDAO(conexao()).RetornaColecao(pCondicao); });
}

bool TCodigoBeneficioController::ExisteCodBeneficio(const QString &pUF, const QString &pCodProd,
                                                    const QString &pCodigoTributario,
                                                    const QString &pCodigoBeneficio)
{
    return comPrefixo(g_falhaConsulta, [&] {
        return TCodigobeneficioDAO(conexao()).ExisteCodBeneficio(pUF, pCodProd, pCodigoTributario,
                                                                 pCodigoBeneficio);
    });
}

bool TCodigoBeneficioController::ExisteCodBenefPorCodTrib(const QString &pUF,
                                                          const QString &pCodigoTributario,
                                                          TTipoCodTribBeneficio pTipoCodTributario)
{
    return comPrefixo(g_falhaConsulta, [&] {
        return TCodigobeneficioDAO(conexao()).ExisteCodTributario(
            pUF, pCodigoTributario, RetornaTipoCodTribBeneficio(pTipoCodTributario));
    });
}

bool TCodigoBeneficioController::GravaCodigoBeneficio(
    const TColCodigobeneficio &pColCodigoBeneficio, bool pSubstituiCodBenef)
{
    return gravaComPrefixo(u"Falha ao gravar o cadastro de código de benefício. Motivo: "_s, [&] {
        if (pColCodigoBeneficio.isEmpty())
            return;
        const TCodigobeneficioDAO dao(conexao());
        if (!pSubstituiCodBenef) {
            dao.DeletaColecao(pColCodigoBeneficio);
            dao.InsereColecao(pColCodigoBeneficio);
            return;
        }
        for (const TCodigobeneficio &codigo : pColCodigoBeneficio)
            if (dao.ExisteCodBeneficio(codigo.UF, codigo.Codprod, codigo.Codigotributario,
                                       codigo.CodigobeneficioAnt))
                dao.Update(codigo);
    });
}

bool TCodigoBeneficioController::ExcluiCodigoBeneficio(
    const TColCodigobeneficio &pColCodigoBeneficio)
{
    return gravaComPrefixo(u"Falha ao excluir código de benefício. Motivo: "_s, [&] {
        TCodigobeneficioDAO(conexao()).DeletaColecao(pColCodigoBeneficio);
    });
}

std::optional<TColCodigobeneficio_config>
TCodigoBeneficioController::RetornaColConfigCodigoBeneficio(
    const TCondicao &pCondicao, TTipoCodTribBeneficio pTipoCodTribBeneficio)
{
    Q_UNUSED(pTipoCodTribBeneficio)
    return comPrefixo(g_falhaConfig, [&] {
        return TCodigobeneficio_configDAO(conexao()).RetornaColecao(pCondicao);
    });
}

std::optional<TCodigobeneficio_config>
TCodigoBeneficioController::RetornaConfigCodigoBeneficio(const QString &pUF, const QString &pCST)
{
    return comPrefixo(g_falhaConfig,
                      [&] { return TCodigobeneficio_configDAO(conexao()).Retorna(pUF, pCST); });
}

bool TCodigoBeneficioController::GravaColConfigCodigoBeneficio(
    const TColCodigobeneficio_config &pColConfigCodigoBeneficio)
{
    return gravaComPrefixo(g_falhaGravaConfig, [&] {
        if (pColConfigCodigoBeneficio.isEmpty())
            return;
        const TCodigobeneficio_configDAO dao(conexao());
        dao.DeletaColecao(pColConfigCodigoBeneficio);
        dao.InsereColecao(pColConfigCodigoBeneficio);
    });
}

bool TCodigoBeneficioController::AtivaConfigCodigoBeneficio(
    TCodigobeneficio_config &pConfigCodigoBeneficio, bool pAtiva)
{
    return gravaComPrefixo(g_falhaGravaConfig, [&] {
        pConfigCodigoBeneficio.Habilitado = pAtiva;
        TCodigobeneficio_configDAO(conexao()).Update(pConfigCodigoBeneficio);
    });
}

int TCodigoBeneficioController::RetornaTipoCodTribBeneficio(TTipoCodTribBeneficio pTipo)
{
    return pTipo == TTipoCodTribBeneficio::tbCST ? 0 : 1;
}

QString TCodigoBeneficioController::RetornaNomeTipoCodTribBeneficio(int pTipo)
{
    switch (pTipo) {
    case 0:
        return u"CST"_s;
    case 1:
        return u"CSOSN"_s;
    default:
        return QString();
    }
}
