#include "purchasing/EntradaProdutosBO.h"

#include "catalog/products/UProduto.h"
#include "tests/support/BancoModelo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Product "000017" is a kit; the others are plain products.
class TValidaProdutoTest : public ::testing::Test
{
protected:
    TValidaProdutoTest()
    {
        banco.Executa(
            {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000017', 'ESTOJO', 'S')"_s,
             u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000017', 0)"_s});
    }

    TBancoModelo banco;
};

TEST_F(TValidaProdutoTest, RefusesInTheOrderOfItsChecks)
{
    struct Caso
    {
        QString codigo, ativo, bloqueado;
        bool validaBloqueado;
        bool aceito;
        QString mensagem;
    };
    const Caso casos[] = {
        {u"000001"_s, u"S"_s, u"N"_s, true, true, {}},
        {u"000001"_s, u"N"_s, u"S"_s, true, false, u"Produto 000001 desativado."_s},
        {u"000001"_s, u"S"_s, u"S"_s, true, false,
         u"Produto 000001 bloqueado para movimentação."_s},
        {u"000001"_s, u"S"_s, u"S"_s, false, true, {}},
        {u"000017"_s, u"S"_s, u"N"_s, true, false,
         u"Produto 000017 é um kit, não é possível fazer a movimentação do mesmo. Informe os "
         "itens que compõem o Kit."_s},
    };
    const TEntradaProdutosBO bo(banco.Conexao());
    for (const Caso &caso : casos) {
        TProduto produto;
        produto.Codprod = caso.codigo;
        produto.Ativo = caso.ativo;
        produto.Prodbloqueado = caso.bloqueado;
        QStringList recusas;
        const bool aceito = bo.ValidaProduto(
            &produto, [&recusas](const QString &pMensagem) { recusas.append(pMensagem); },
            caso.validaBloqueado);
        EXPECT_EQ(aceito, caso.aceito) << caso.codigo.toStdString() << caso.ativo.toStdString();
        EXPECT_EQ(recusas, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
    }
}

TEST_F(TValidaProdutoTest, AMissingProductIsRefused)
{
    QString recusa;
    EXPECT_FALSE(TEntradaProdutosBO(banco.Conexao())
                     .ValidaProduto(nullptr, [&recusa](const QString &pM) { recusa = pM; }));
    EXPECT_EQ(recusa, u"Produto não cadastrado."_s);
}

} // namespace
