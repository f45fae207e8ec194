#include "tax/config/UAliquotaFCPDao.h"

#include "core/data/TCondicao.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao porProdutoAliquotaFCP(const QString &pCodProd)
{
    return TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd);
}

TCondicao porProdutoEEstado(const QString &pCodProd, const QString &pUF)
{
    return TCondicao(u"CODPROD = :CODPROD\rAND UF      = :UF"_s)
        .Valor(u"CODPROD"_s, pCodProd)
        .Valor(u"UF"_s, pUF);
}

} // namespace

std::optional<TColAliquotaFCPModel> TAliquotaFCPDao::carregarAliq(const QString &pCodProd)
{
    const std::optional<QList<TAliquotaFCPModel>> lista =
        RetornaLista(porProdutoAliquotaFCP(pCodProd));
    if (!lista)
        return std::nullopt;
    TColAliquotaFCPModel resultado;
    resultado.append(*lista);
    return resultado;
}

double TAliquotaFCPDao::retornaAliquota(const QString &pCodProd, const QString &pUF)
{
    const QVariant valor =
        RetornaCampoDefault(porProdutoEEstado(pCodProd, pUF), u"ALIQUOTA"_s, 0.0);
    return valor.isNull() ? 0.0 : valor.toDouble();
}

bool TAliquotaFCPDao::deletarAliq(const QString &pCodProd, const QString &pUF)
{
    Deleta(porProdutoEEstado(pCodProd, pUF));
    return true;
}

bool TAliquotaFCPDao::gravarAliq(const TColAliquotaFCPModel &pAliquotas)
{
    for (TAliquotaFCPModel aliquota : pAliquotas) {
        if (aliquota.Marcado != u"S"_s)
            continue;
        if (!AtualizaOuInsere(aliquota, u"CODPROD, UF"_s))
            return false;
    }
    return true;
}
