#include "fiscal/nfe/model/RUDiNFe.Classes.h"

#include <array>

using namespace Qt::StringLiterals;

QString TveicProd::CombDescricao() const
{
    static const std::array<QString, 18> descricoes = {
        u"01 - ALCOOL"_s,
        u"02 - GASOLINA"_s,
        u"03 - DIESEL"_s,
        u"04 - GASOGENIO"_s,
        u"05 - GAS METANO"_s,
        u"06 - ELETRICO/FONTE INTERNA"_s,
        u"07 - ELETRICO/FONTE EXTERNA"_s,
        u"08 - GASOL/GAS NATURAL COMBUSTIVEL"_s,
        u"09 - ALCOOL/GAS NATURAL COMBUSTIVEL"_s,
        u"10 - DIESEL/GAS NATURAL COMBUSTIVEL"_s,
        u"11 - VIDE/CAMPO/OBSERVACAO"_s,
        u"12 - ALCOOL/GAS NATURAL VEICULAR"_s,
        u"13 - GASOLINA/GAS NATURAL VEICULAR"_s,
        u"14 - DIESEL/GAS NATURAL VEICULAR"_s,
        u"15 - GAS NATURAL VEICULAR"_s,
        u"16 - ALCOOL/GASOLINA"_s,
        u"17 - GASOLINA/ALCOOL/GAS NATURAL"_s,
        u"18 - GASOLINA/ELETRICO"_s,
    };
    bool ok = false;
    const int numero = tpComb.toInt(&ok);
    return ok && numero >= 1 && numero <= 18 ? descricoes[std::size_t(numero - 1)] : tpComb;
}

TNFe::TNFe()
{
    Emit.EnderEmit.xPais = u"BRASIL"_s;
    Emit.EnderEmit.cPais = 1058;
    Dest.EnderDest.xPais = u"BRASIL"_s;
    Dest.EnderDest.cPais = 1058;
}
