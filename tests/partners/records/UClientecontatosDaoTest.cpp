#include "partners/records/UClientecontatosDao.h"

#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TClientecontatos contato(int pNumero, const QString &pEmail, int pBoleto = 0)
{
    TClientecontatos c;
    c.Codcliente = u"00000001"_s;
    c.Contato = u"CONTATO %1"_s.arg(pNumero);
    c.Codclientecontatos = pNumero;
    c.Email = pEmail;
    c.Enviaremailboleto = pBoleto;
    return c;
}

class TClientecontatosDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TClientecontatosDao dao{banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
};

TEST_F(TClientecontatosDaoTest, GravaLeAlteraEApaga)
{
    EXPECT_FALSE(dao.FRetornaColecao(u"00000001"_s).has_value());
    EXPECT_TRUE(dao.FInsereColecao({}));

    // Only the key and the name: the insert names every column, so no table default applies.
    TClientecontatos so;
    so.Codcliente = u"00000001"_s;
    so.Contato = u"JOAO"_s;
    so.Codclientecontatos = 1;
    ASSERT_TRUE(dao.FInsere(so));
    EXPECT_EQ(consulta(u"SELECT COALESCE(ENVIAREMAILORCAMENTO, '-'), ENVIAREMAILBOLETO "
                       "FROM CLIENTECONTATOS"_s),
              QStringList{u"|0"_s});

    TColClientecontatos mais;
    mais.PAdiciona(contato(2, u"a@example.com"_s, 1));
    mais.PAdiciona(contato(3, u"b@example.com"_s, 1));
    ASSERT_TRUE(dao.FInsereColecao(mais));
    ASSERT_EQ(dao.FRetornaColecao(u"00000001"_s)->size(), 3);

    TColClientecontatos todos = *dao.FRetornaColecao(u"00000001"_s);
    for (TClientecontatos &c : todos)
        c.Departamento = u"COMPRAS"_s;
    EXPECT_TRUE(dao.FUpdateColecao(todos));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CLIENTECONTATOS WHERE DEPARTAMENTO = 'COMPRAS'"_s),
              QStringList{u"3"_s});

    const auto um = dao.FRetorna(u"00000001"_s, 3);
    ASSERT_TRUE(um.has_value());
    EXPECT_EQ(um->Email, u"b@example.com"_s);
    EXPECT_EQ(um->Enviaremailboleto, 1);
    EXPECT_FALSE(dao.FRetorna(u"00000001"_s, 9).has_value());
    EXPECT_EQ(todos.FRetorna(5), nullptr);

    EXPECT_TRUE(dao.FDeleta(u"00000001"_s, 2));
    EXPECT_EQ(dao.FRetornaColecao(u"00000001"_s)->size(), 2);
}

} // namespace
