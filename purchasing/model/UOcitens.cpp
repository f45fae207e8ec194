#include "purchasing/model/UOcitens.h"

#include "core/util/UClassFuncoes.Arredondamento.h"

using namespace Qt::StringLiterals;

namespace {

double emMoedaPadrao(const TOcitens &pItem, const TContextoTotaisOC &pContexto, double pValor)
{
    if (pItem.Codmoeda.isEmpty() || pItem.Codmoeda == u"01"_s || !pContexto.ConverteParaMoedaPadrao)
        return pValor;
    return pContexto.ConverteParaMoedaPadrao(pItem.Codmoeda, pValor);
}

} // namespace

double TOcitens::TotalBruto(const TContextoTotaisOC &pContexto) const
{
    return Quantidade * emMoedaPadrao(*this, pContexto, Precounit);
}

double TOcitens::TotalLiquido(const TContextoTotaisOC &pContexto) const
{
    return Quantidade * emMoedaPadrao(*this, pContexto, Precounit - Desconto);
}

double TOcitens::TotalIPI(const TContextoTotaisOC &pContexto) const
{
    const double base = pContexto.DescontoAbateIPI ? TotalLiquido(pContexto)
                                                   : TotalBruto(pContexto);
    return UClassFuncoes::TFuncoes::FRoundCientifico(2, Aliqipi / 100 * base);
}

const TOcitens *TColOcitens::Retorna(const QString &pCodProd, const QString &pCodGrade) const
{
    for (const TOcitens &item : *this)
        if (item.Coditem == pCodProd && (pCodGrade.isEmpty() || item.Codgrade == pCodGrade))
            return &item;
    return nullptr;
}

double TColOcitens::TotalQuantidade() const
{
    double total = 0.0;
    for (const TOcitens &item : *this)
        total += item.Quantidade;
    return total;
}

double TColOcitens::TotalQuantidadeEntregue() const
{
    double total = 0.0;
    for (const TOcitens &item : *this)
        total += item.Quantentregue;
    return total;
}
