#include "sales/model/UPedidoidevolucaoDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Returns of origin invoice 300/1, product P00001: return D 1 item 1 of lot L1 (2 units, origin
/// item 1), return D 2 item 1 of lot L2 (3 units, origin item 1, with a lot write-off) and return
/// D 2 item 2 without stock code (4 units, origin item 2).
void devolucoes(TBancoModelo &pBanco)
{
    const QString linha =
        u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
        "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
        "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', 'D', '%1', 'P00001', '0000', "
        "1, %2, '%3', 'L', '300', '1', '51', %4, %5)"_s;
    pBanco.Executa({linha.arg(u"1"_s).arg(1).arg(u"L1"_s).arg(1).arg(2),
                    linha.arg(u"2"_s).arg(1).arg(u"L2"_s).arg(1).arg(3),
                    linha.arg(u"2"_s).arg(2).arg(u"0000"_s).arg(2).arg(4),
                    u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE) "
                    "VALUES ('01', 'D', '2', 'P00001', 'L2')"_s});
}

TEST(TPedidoidevolucaoDaoTest, QuantidadeJaDevolvidaDoItemDeOrigem)
{
    TBancoModelo banco;
    devolucoes(banco);
    const TPedidoidevolucaoDao dao(banco.Conexao());
    struct Caso
    {
        const char *nome;
        const char16_t *pedido;
        const char16_t *estoque;
        int itemOrigem;
        int item;
        double esperado;
    };
    const Caso casos[] = {
        {"todos os itens de origem", u"", u"", -1, 0, 9},
        {"um item de origem", u"", u"", 1, 0, 5},
        {"um lote", u"", u"L1", -1, 0, 2},
        {"lote com baixa nao conta", u"", u"L2", -1, 0, 0},
        {"sem o item em digitacao", u"2", u"", -1, 2, 5},
        {"sem a devolucao em digitacao", u"2", u"", -1, -1, 2},
        {"outro documento", u"", u"L9", -1, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pedido = QString::fromUtf16(c.pedido);
        EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeDevolvida(
                             u"01"_s, pedido, pedido.isEmpty() ? QString() : u"D"_s, u"300"_s,
                             u"P00001"_s, u"0000"_s, u"1"_s, QString::fromUtf16(c.estoque),
                             c.itemOrigem, c.item),
                         c.esperado);
    }
}

} // namespace
