#include "purchasing/model/UNfentrc.h"

#include <array>

namespace {

struct TSlot
{
    QDateTime TNfentrc::*Vencimento;
    double TNfentrc::*Valor;
    QString TNfentrc::*Documento;
};

constexpr std::array<TSlot, 12> g_slots = {{
    {&TNfentrc::Vencparc01, &TNfentrc::Vlrparc01, &TNfentrc::Doctofornec01},
    {&TNfentrc::Vencparc02, &TNfentrc::Vlrparc02, &TNfentrc::Doctofornec02},
    {&TNfentrc::Vencparc03, &TNfentrc::Vlrparc03, &TNfentrc::Doctofornec03},
    {&TNfentrc::Vencparc04, &TNfentrc::Vlrparc04, &TNfentrc::Doctofornec04},
    {&TNfentrc::Vencparc05, &TNfentrc::Vlrparc05, &TNfentrc::Doctofornec05},
    {&TNfentrc::Vencparc06, &TNfentrc::Vlrparc06, &TNfentrc::Doctofornec06},
    {&TNfentrc::Vencparc07, &TNfentrc::Vlrparc07, &TNfentrc::Doctofornec07},
    {&TNfentrc::Vencparc08, &TNfentrc::Vlrparc08, &TNfentrc::Doctofornec08},
    {&TNfentrc::Vencparc09, &TNfentrc::Vlrparc09, &TNfentrc::Doctofornec09},
    {&TNfentrc::Vencparc10, &TNfentrc::Vlrparc10, &TNfentrc::Doctofornec10},
    {&TNfentrc::Vencparc11, &TNfentrc::Vlrparc11, &TNfentrc::Doctofornec11},
    {&TNfentrc::Vencparc12, &TNfentrc::Vlrparc12, &TNfentrc::Doctofornec12},
}};

const TSlot *slot(int pIndex)
{
    return pIndex >= 1 && pIndex <= 12 ? &g_slots[static_cast<size_t>(pIndex - 1)] : nullptr;
}

} // namespace

TParcelas TNfentrc::RetornaParcela(int pIndex) const
{
    TParcelas parcela;
    if (const TSlot *s = slot(pIndex)) {
        parcela.CodDocto = this->*(s->Documento);
        parcela.Valor = this->*(s->Valor);
        parcela.DataVencimento = this->*(s->Vencimento);
    }
    return parcela;
}

void TNfentrc::AtribuiParcela(int pIndex, const TParcelas &pParcela)
{
    if (const TSlot *s = slot(pIndex)) {
        this->*(s->Documento) = pParcela.CodDocto;
        this->*(s->Valor) = pParcela.Valor;
        this->*(s->Vencimento) = pParcela.DataVencimento;
    }
}

void TNfentrc::LimpaParcela(int pIndex)
{
    AtribuiParcela(pIndex, TParcelas());
}
