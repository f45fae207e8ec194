#include "sales/model/USelecaoDoctoOrigem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TDocumentoOrigemItem> itemSelecaoDoctoOrigem(const QString &pDocumento,
                                                             double pQuantidade)
{
    auto resultado = std::make_shared<TDocumentoOrigemItem>();
    resultado->Documento = pDocumento;
    resultado->Quantidade = pQuantidade;
    return resultado;
}

TEST(TSelecaoDoctoOrigemTest, FiltroNovoSemPeriodo)
{
    const TSelecaoDoctoOrigemFiltro filtro;
    EXPECT_FALSE(filtro.TemPeriodo());
    EXPECT_EQ(filtro.ConsultaCompraOuVenda, 0);
    ASSERT_TRUE(filtro.ColFiltroSerieLote);
    EXPECT_TRUE(filtro.ColFiltroSerieLote->isEmpty());
}

TEST(TSelecaoDoctoOrigemTest, ItensPorDocumento)
{
    TColDocumentoOrigemItem itens;
    EXPECT_EQ(itens.TotalQuantidade(), 0.0);
    itens.Adiciona(itemSelecaoDoctoOrigem(u"000123"_s, 2));
    itens.Adiciona(itemSelecaoDoctoOrigem(u"000124"_s, 1));
    itens.Adiciona(itemSelecaoDoctoOrigem(u"000123"_s, 3));
    EXPECT_EQ(itens.RetornaItens(u"000123"_s).TotalQuantidade(), 5.0);
    EXPECT_TRUE(itens.RetornaItens(u"123"_s).isEmpty());
    itens.insert(1, nullptr); // the walk ends at an empty entry
    EXPECT_EQ(itens.RetornaItens(u"000123"_s).size(), 1);

    TColDocumentoOrigem documentos;
    auto documento = std::make_shared<TDocumentoOrigem>();
    documento->Documento = u"000123"_s;
    documento->Itens->Adiciona(itemSelecaoDoctoOrigem(u"000123"_s, 4));
    documentos.Adiciona(documento);
    EXPECT_EQ(documentos.RetornaItens(u"000123"_s), documento->Itens);
    EXPECT_EQ(documentos.RetornaItens(u"000999"_s), nullptr);
    EXPECT_EQ(documentos.TotalQuantidade(), 4.0);
    EXPECT_EQ(documento->TipoDocumentoECF, tdNenhum);
    EXPECT_EQ(documento->TipoOrigem, toNenhum);
}

} // namespace
