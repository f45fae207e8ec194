#include "sales/PrecoBO.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPrecosespeciais preco(const char *pGrade, const char *pPara, double pValor)
{
    TPrecosespeciais p;
    p.Codgrade = QString::fromLatin1(pGrade);
    p.Codcliente_status = QString::fromLatin1(pPara);
    p.Preco = pValor;
    p.Datafinal = QDate(2024, 12, 31);
    return p;
}

TEST(TPrecoBOTest, PrecoEspecialPelaOrdemDaLista)
{
    const TColPrecosespeciais lista{{preco("0002", "000123", 1), preco("0001", "TVENAV", 2),
                                     preco("0001", "000123", 3), preco("0001", "CLCLIVIP", 4),
                                     preco("0001", "ZZZZZZZZ", 5)}};
    struct Caso
    {
        const char *grade, *cliente, *tipoVenda, *classe;
        double valor;
        const char *motivo;
    };
    const Caso casos[] = {
        {"0001", "000123", " AV ", "VIP", 2, "tipo de venda"}, // the first row wins
        {"0001", "000123", "PZ", "VIP", 3, "cliente"},
        {"0001", "000999", "PZ", " VIP", 4, "classificação do cliente"},
        {"0001", "000999", "PZ", "X", 5, "período"},
        {"0002", "000123", "PZ", "X", 1, "cliente"},
        {"0003", "000123", "AV", "VIP", 0, nullptr},
        {" ", "000123", "AV", "VIP", 0, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.grade) + " " + c.cliente);
        QString descricao;
        EXPECT_EQ(TPrecoBO::RetornaPrecoEspecial(
                      QString::fromLatin1(c.grade), QString::fromLatin1(c.cliente), descricao,
                      lista, QString::fromLatin1(c.tipoVenda), QString::fromLatin1(c.classe)),
                  c.valor);
        if (c.motivo) {
            EXPECT_EQ(descricao, u"Preço especial por "_s + QString::fromUtf8(c.motivo) +
                                     u", válido até: 31/12/2024."_s);
        }
    }
    QString descricao;
    EXPECT_EQ(TPrecoBO::RetornaPrecoEspecial(u"0001"_s, u"1"_s, descricao, std::nullopt, {}, {}),
              0);
}

} // namespace
