#include "tax/config/UPerfilImpostoController.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "tax/config/UPerfilimpostoDAO.h"

using namespace Qt::StringLiterals;

namespace {

TFbConexao &conexao()
{
    return TConexao::getInstance().getConn();
}

/// Runs pAcao; a failure is raised again as pPrefixo followed by its message.
template <class F> auto comPrefixo(const QString &pPrefixo, F pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}

} // namespace

TPerfilImpostoController &TPerfilImpostoController::getInstancia()
{
    static TPerfilImpostoController instancia;
    return instancia;
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNF(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return buscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, false);
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNFSubstBA(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return buscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, true);
}

std::optional<TPerfilimposto>
TPerfilImpostoController::buscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                  const QString &pCodOper, const QString &pCodClasFiscal,
                                  const QString &pCodSegmento, bool pSubstBA) const
{
    return comPrefixo(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s, [&] {
        const TPerfilimpostoDAO dao(conexao());
        // The BA form runs its own query at every step, so that no step brings a profile
        // without a CSOSN 201 or 202 row.
        const auto consulta = [&](const QString &pClasFiscal, const QString &pSegmento) {
            return pSubstBA ? dao.RetornaPerfilImpostoNFSubstBA(pCodProd, pCodEmpresa, pCodOper,
                                                                pClasFiscal, pSegmento)
                            : dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper,
                                                         pClasFiscal, pSegmento);
        };
        std::optional<TPerfilimposto> resultado = consulta(QString(), QString());

        TParametrosBO &parametros = TParametrosBO::getInstancia();
        const TPerfilimposto_config config = parametros.ConfigPerfilImposto();
        const bool porClasFiscal = config.Usaclassificacaofiscal;
        const bool porSegmento = config.Usasegmento;
        int ordemClasFiscal = -1;
        int ordemSegmento = -1;
        int repeticoes = 0;
        if (porClasFiscal) {
            ordemClasFiscal = parametros.getParaDiv(u"ORDEM_CLASFISCAL_PERFIL"_s).CampoInteger;
            ++repeticoes;
        }
        if (porSegmento) {
            ordemSegmento = parametros.getParaDiv(u"ORDEM_SEGMENTO_PERFIL"_s).CampoInteger;
            ++repeticoes;
        }

        bool tentou = false;
        for (int i = 0; i < repeticoes; ++i) {
            if (porClasFiscal
                && (!porSegmento || ordemSegmento == -1 || ordemClasFiscal < ordemSegmento
                    || tentou)) {
                if (!pCodClasFiscal.trimmed().isEmpty()) {
                    if (std::optional<TPerfilimposto> achado =
                            consulta(pCodClasFiscal, QString())) {
                        resultado = std::move(achado);
                        break;
                    }
                }
                tentou = true;
            }
            if (porSegmento
                && (!porClasFiscal || ordemClasFiscal == -1 || ordemSegmento < ordemClasFiscal
                    || tentou)) {
                if (!pCodSegmento.trimmed().isEmpty()) {
                    if (std::optional<TPerfilimposto> achado = consulta(QString(), pCodSegmento)) {
                        resultado = std::move(achado);
                        break;
                    }
                }
            }
            tentou = true;
        }

        // The variant of both codes wins over everything found before.
        if (porClasFiscal && porSegmento && !pCodClasFiscal.isEmpty() && !pCodSegmento.isEmpty()) {
            if (std::optional<TPerfilimposto> achado = consulta(pCodClasFiscal, pCodSegmento))
                resultado = std::move(achado);
        }
        return resultado;
    });
}

bool TPerfilImpostoController::UsaCSOSNPerfilImposto() const
{
    return TParametrosBO::getInstancia().ConfigPerfilImposto().ConsiderarCSOSNPerfil;
}
