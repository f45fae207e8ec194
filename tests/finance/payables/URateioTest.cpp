#include "finance/payables/URateio.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDadosDocRateio documentoRateio(const QString &pCodDoc, double pValor, double pDesconto,
                                double pJuros, std::initializer_list<double> pCotas)
{
    TDadosDocRateio d;
    d.CodDoc = pCodDoc;
    d.Tipo = u"DP"_s;
    d.CodEmpresa = u"01"_s;
    d.CodAgente = u"F00001"_s;
    d.Valor = pValor;
    d.Desconto = pDesconto;
    d.Juros = pJuros;
    for (double cota : pCotas)
        d.ContasRateio.Adiciona({u"CC1"_s, u"1.1"_s, cota});
    return d;
}

TEST(TListaDocsRateioTest, TotaisEIndices)
{
    TListaDocsRateio lista;
    EXPECT_EQ(lista.getIndice({u"1"_s, u"DP"_s, u"01"_s, u"F00001"_s}), -1);
    EXPECT_EQ(lista.getIndiceDocupag(TDocupag()), -1);
    EXPECT_DOUBLE_EQ(lista.TotalDocumentos(), 0.0);
    EXPECT_DOUBLE_EQ(lista.FTotalRateio(-1), 0.0);

    lista.Adiciona(documentoRateio(u"1"_s, 100, 10, 5, {10, 20}));
    lista.Adiciona(documentoRateio(u"2"_s, 50, 0, 0, {20}));
    lista.Adiciona(documentoRateio(u"1"_s, 7, 0, 0, {}));
    // Interest stays out of the net value.
    EXPECT_DOUBLE_EQ(lista.TotalDocumentos(), 147.0);
    EXPECT_DOUBLE_EQ(lista.FTotalRateio(-1), 50.0);
    EXPECT_DOUBLE_EQ(lista.FTotalRateio(1), 20.0);
    EXPECT_EQ(lista.getIndice({u"1"_s, u"DP"_s, u"01"_s, u"F00001"_s}), 0);
    EXPECT_EQ(lista.getIndice({u"1"_s, u"dp"_s, u"01"_s, u"F00001"_s}), -1);
    TDocupag docupag;
    docupag.Codempresa = u"01"_s;
    docupag.Codfornec = u"F00001"_s;
    docupag.Coddocto = u"2"_s;
    docupag.Tipodocto = u"DP"_s;
    EXPECT_EQ(lista.getIndiceDocupag(docupag), 1);
    lista.Deleta(0);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.getIndice({u"1"_s, u"DP"_s, u"01"_s, u"F00001"_s}), 1);

    TListaDocsRateio uma;
    uma.Adiciona(documentoRateio(u"9"_s, 100, 10, 5, {}));
    EXPECT_DOUBLE_EQ(uma.TotalDocumentos(), 90.0);

    EXPECT_EQ(TipoOrigemDaLetra(u"R"_s), TTipoOrigem::TpReceber);
    EXPECT_EQ(TipoOrigemDaLetra(u"X"_s), TTipoOrigem::TpNull);
    TColDocupag pagar{{docupag, docupag}};
    pagar[0].Valordocto = 30;
    pagar[1].Valordocto = 12.5;
    EXPECT_DOUBLE_EQ(pagar.Total(), 42.5);
}

} // namespace
