#include "catalog/products/URelacionarefantDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRelacionarefant par(const QString &pAtual, const QString &pAntiga)
{
    TRelacionarefant r;
    r.Referenciaatual = pAtual;
    r.Referenciaantiga = pAntiga;
    r.Tiporeferencia = u"R"_s;
    return r;
}

TEST(TRelacionarefantDaoTest, ReferenciasAntigas)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM RELACIONAREFANT"_s);
    TRelacionarefantDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TColRelacionarefant pares{
        {par(u"NOVA"_s, u"VELHA1"_s), par(u"NOVA"_s, u"D'AGUA"_s), par(u"OUTRA"_s, u"VELHA3"_s)}};
    EXPECT_TRUE(dao.FInsereColecao(pares));
    // Either old reference leads to the current one, a quote included.
    EXPECT_EQ(dao.FRetorna(u"VELHA1"_s)->Referenciaatual.trimmed(), u"NOVA"_s);
    EXPECT_EQ(dao.FRetorna(u"D'AGUA"_s)->Referenciaatual.trimmed(), u"NOVA"_s);
    EXPECT_FALSE(dao.FRetorna(u"NENHUMA"_s).has_value());

    for (TRelacionarefant &r : pares)
        r.IdRefAntigaJava = 9;
    EXPECT_TRUE(dao.FUpdateColecao(pares));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM RELACIONAREFANT"
                                        " WHERE IDREFANTIGAJAVA = 9"_s),
              QStringList{u"3"_s});
    EXPECT_FALSE(dao.FUpdate(par(u"NOVA"_s, u"NENHUMA"_s)));
    EXPECT_TRUE(dao.FDeleta(u"NOVA"_s, u"D'AGUA"_s));
    EXPECT_FALSE(dao.FRetorna(u"NOVA"_s, u"D'AGUA"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
}

} // namespace
