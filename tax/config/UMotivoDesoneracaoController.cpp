#include "tax/config/UMotivoDesoneracaoController.h"

#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/records/UCliente.h"
#include "platform/EBase.h"
#include "tax/config/UMotivoDesoneracaoDAO.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double g_tolerancia = 0.0001;

TFbConexao &conexao()
{
    return TConexao::getInstance().getConn();
}

/// Simples Nacional by the branch's regime or by its NF-e regime code.
bool simplesNacional(const TFiliais &pFilial)
{
    return pFilial.Regimetributario == u"S"_s
           || TParametrosBO::getInstancia().getParanfe(pFilial.Codempresa).Codregtribut == u"1"_s;
}

/// Whether the branch's state occurs in UF_EXIGE_ICMSDESONERADO.
bool estadoExigeDesoneracao(const TFiliais &pFilial)
{
    const QString uf = pFilial.UF.Estado;
    return !uf.isEmpty()
           && TParametrosBO::getInstancia()
                  .getParaDiv(u"UF_EXIGE_ICMSDESONERADO"_s)
                  .CampoString.contains(uf);
}

/// The situation of an ICMS CST carried with its origin digit: its 2nd and 3rd characters.
int situacaoDoCst(const QString &pCST)
{
    const QString situacao = pCST.mid(1, 2);
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const bool digitos = situacao.size() == 2 && digito(situacao.at(0)) && digito(situacao.at(1));
    if (!digitos)
        throw EBase(u"O CST \"%1\" não é válido para o ICMS desonerado: o 2º e o 3º caracteres "
                    "devem ser a situação tributária em dígitos."_s.arg(pCST));
    return situacao.toInt();
}

} // namespace

TMotivoDesoneracaoController &TMotivoDesoneracaoController::get()
{
    static TMotivoDesoneracaoController instancia;
    return instancia;
}

bool TMotivoDesoneracaoController::exigeMotivoDesonercaoCadProd() const
{
    const TFiliais filial = TSessao::get().Filial();
    if (simplesNacional(filial))
        return false;
    if (estadoExigeDesoneracao(filial))
        return true;
    return TMotivoDesoneracaoDAO(conexao()).operacoesTemICMSDesoneraco();
}

std::optional<TColMotivoDesoneracao>
TMotivoDesoneracaoController::retornaColMotivoDesoneracao(const TCondicao &pCondicao) const
{
    return TMotivoDesoneracaoDAO(conexao()).retornaColecao(pCondicao);
}

QString TMotivoDesoneracaoController::retornaCodigosTributarios(const TCondicao &pCondicao) const
{
    return TMotivoDesoneracaoDAO(conexao()).retornaCodigosTributarios(pCondicao);
}

bool TMotivoDesoneracaoController::temICMSDesonerado(const QString &pCST, int TpOperGeraDesoneracao,
                                                     const TCliente *pCliente, double pAliqICMS,
                                                     double pPercBCICMS, double pPercBCICMSST,
                                                     bool pCabecalho) const
{
    const TFiliais filial = TSessao::get().Filial();
    if (simplesNacional(filial))
        return false;
    const bool estadoExige = estadoExigeDesoneracao(filial);
    if (!estadoExige && TpOperGeraDesoneracao != 1)
        return false;
    if (pCabecalho)
        return true;
    const QString cst = pCST.trimmed();
    if (cst.isEmpty())
        return false;
    if (!retornaCodigosTributarios().contains(cst.mid(1, 2)))
        return false;

    const int situacao = situacaoDoCst(pCST);
    QString ufCliente;
    if (pCliente) {
        ufCliente = pCliente->Estadoent.trimmed();
        if (ufCliente.isEmpty())
            ufCliente = pCliente->Estado;
    }
    if (situacao == 20 || situacao == 70 || situacao == 90) {
        if (std::abs(pPercBCICMS - 100) <= g_tolerancia) // the base is not reduced
            return false;
    } else if (pAliqICMS > g_tolerancia || pPercBCICMS > g_tolerancia) {
        return false;
    }
    if (!pCliente)
        return true;
    if (!estadoExige) // the operation type alone brought the test here
        return true;
    if (std::abs(pPercBCICMSST - 100) > g_tolerancia)
        return true;
    // With an unreduced ST base, relief applies only to deliveries to another state.
    return filial.Estado != ufCliente;
}
