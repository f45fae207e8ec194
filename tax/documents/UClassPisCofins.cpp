#include "tax/documents/UClassPisCofins.h"

#include "core/util/UClassFuncoes.Arredondamento.h"

namespace TFuncoes = UClassFuncoes::TFuncoes;

double TClassPisCofins::BasePis() const
{
    return TFuncoes::FRoundCientifico(2, VlrProduto + IncidenciaBasePisCofins);
}

double TClassPisCofins::VlrPis() const
{
    return TFuncoes::FRoundCientifico(2, BasePis() * AliqPis / 100);
}

double TClassPisCofins::VlrCofins() const
{
    return TFuncoes::FRoundCientifico(2, BasePis() * AliqCofins / 100);
}

double TClassPisCofins::BasePisDaGrade(double pQuantidadeDaGrade) const
{
    return pQuantidadeDaGrade == 0 ? BasePis() : pQuantidadeDaGrade * BasePis() / Quantidade;
}

double TClassPisCofins::BaseCofinsDaGrade(double pQuantidadeDaGrade) const
{
    return BasePisDaGrade(pQuantidadeDaGrade);
}

double TClassPisCofins::VlrPisDaGrade(double pQuantidadeDaGrade) const
{
    return pQuantidadeDaGrade == 0 ? VlrPis() : pQuantidadeDaGrade * VlrPis() / Quantidade;
}

double TClassPisCofins::VLrCofinsDaGrade(double pQuantidadeDaGrade) const
{
    return pQuantidadeDaGrade == 0 ? VlrCofins() : pQuantidadeDaGrade * VlrCofins() / Quantidade;
}

void TClassColPisCofins::PAdiciona(std::shared_ptr<TClassPisCofins> ObjPisCofins)
{
    m_itens.append(std::move(ObjPisCofins));
}
