#include "catalog/products/UEstoqueLote.h"

#include "core/funcoes/funcoes.Estado.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// An empty date shows as day 0 of the stored date type, as the other screens show it.
QString dataCurta(const QDate &pData)
{
    return (pData.isValid() ? pData : QDate(1899, 12, 30)).toString(funcoes::FormatoDataCurta);
}

} // namespace

TEstoqueLote::TEstoqueLote(TColLotes pLotes)
    : m_lotes(std::move(pLotes))
{}

QString TEstoqueLote::RetornaDescricao(int Indice) const
{
    const TLotes &l = lote(Indice);
    return u"Fabricação: %1 - Validade: %2"_s.arg(dataCurta(l.Dt_fabricacao),
                                                  dataCurta(l.Dt_validade));
}

double TEstoqueLote::RetornaQuantidadeDisponivel(int Indice) const
{
    const TLotes &l = lote(Indice);
    return l.Quantidade - l.Qtdebaixada - l.QtdeReservada;
}

const TLotes &TEstoqueLote::lote(int pIndice) const
{
    Estoque::ConfereIndice(pIndice, m_lotes.size());
    return m_lotes.at(pIndice);
}
