#include "partners/records/UContasDao.h"

#include "partners/records/UBancosDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TContas conta(const QString &pBanco, const QString &pAgencia, const QString &pConta,
              const QString &pEmpresa)
{
    TContas c;
    c.Banco = TBancos(pBanco, u"BANCO"_s);
    c.Agencia = TAgencia(c.Banco, pAgencia, QString(), QString());
    c.Conta = pConta;
    c.Empresa = TFiliais();
    c.Empresa->Codempresa = pEmpresa;
    return c;
}

TEST(TContasTest, HashCodeJuntaOsCodigosSemBrancos)
{
    EXPECT_EQ(conta(u"001"_s, u"0001"_s, u" 123 "_s, u"01"_s).HashCode(), u"123000100101"_s);
    TContas semAgencia = conta(u"001"_s, u"0001"_s, u"123"_s, u"01"_s);
    semAgencia.Agencia.reset();
    EXPECT_TRUE(mensagemDe([&] {
                    semAgencia.HashCode();
                }).startsWith(u"Erro ao gerar HashCode da conta.\r"_s));
}

TEST(TContasDaoTest, ContasIdaEVolta)
{
    TBancoModelo base;
    base.Executa({u"DELETE FROM CONTAS"_s, u"DELETE FROM AGENCIA"_s, u"DELETE FROM BANCOS"_s,
                  u"DELETE FROM FILIAIS"_s,
                  u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')"_s});
    const TBancosDao bancos(base.Conexao());
    const TAgenciaDao agencias(base.Conexao());
    const TContasDao dao(base.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    for (const QString &codigo : {u"001"_s, u"237"_s}) {
        bancos.FInsere(TBancos(codigo, u"BANCO"_s));
        agencias.FInsere(TAgencia(TBancos(codigo, u"BANCO"_s), u"0001"_s, QString(), QString()));
    }

    TContas nova = conta(u"237"_s, u"0001"_s, u"9'9"_s, u"01"_s);
    EXPECT_EQ(nova.EnviaMovimentoReg1601, 1);
    nova.Limite_esp = 1500.5;
    EXPECT_TRUE(dao.FInsereColecao(TColContas{{nova, conta(u"001"_s, u"0001"_s, u"2"_s, u"zz"_s),
                                               conta(u"001"_s, u"0001"_s, u"1"_s, u"07"_s)}}));
    EXPECT_EQ(linhasDe(base.Conexao(),
                       u"SELECT ENVIAMOVIMENTOREG1601 FROM CONTAS WHERE CONTA = '9''9'"_s),
              QStringList{u"1"_s});
    const std::optional<TContas> lida = dao.FRetorna(u"237"_s, u"0001"_s, u"9'9"_s);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Limite_esp, 1500.5);
    EXPECT_EQ(lida->Empresa->Nomeempresa, u"MATRIZ"_s);
    EXPECT_EQ(lida->HashCode(), u"9'9000123701"_s);

    // With a condition and no order: by bank, agency and number; "zz" is every branch, not
    // looked up; an unknown branch gives none.
    const TColContas lista =
        dao.FRetornaColecao(TCondicao(u"CONTA <> :C"_s).Valor(u"C"_s, u"X"_s)).value();
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].Conta, u"1"_s);
    EXPECT_FALSE(lista[0].Empresa.has_value());
    EXPECT_EQ(lista[1].Empresa->Codempresa, u"ZZ"_s);
    EXPECT_TRUE(lista[1].Empresa->Nomeempresa.isEmpty());
    EXPECT_EQ(lista[2].Conta, u"9'9"_s);
    const TColContas decrescente =
        dao.FRetornaColecao(TCondicao(u"1 = 1 ORDER BY CONTA DESC"_s)).value();
    EXPECT_EQ(decrescente[0].Conta, u"9'9"_s);

    // Accounts whose bank or agency is gone are left out of lists, kept by FRetorna.
    base.Executa({u"DELETE FROM AGENCIA"_s});
    const std::optional<TColContas> semAgencias = dao.FRetornaColecao(TCondicao(u"1 = 1"_s));
    ASSERT_TRUE(semAgencias.has_value());
    EXPECT_TRUE(semAgencias->isEmpty());
    EXPECT_FALSE(dao.FRetorna(u"001"_s, u"0001"_s, u"2"_s)->Agencia.has_value());

    nova.Codmoeda = u"R$"_s;
    EXPECT_TRUE(dao.FUpdate(nova));
    EXPECT_FALSE(dao.FUpdate(conta(u"001"_s, u"0001"_s, u"nenhuma"_s, u"01"_s)));
    EXPECT_EQ(dao.FRetorna(u"237"_s, u"0001"_s, u"9'9"_s)->Codmoeda, u"R$"_s);
    EXPECT_TRUE(dao.FDeleta(u"237"_s, u"0001"_s, u"9'9"_s));
    EXPECT_FALSE(dao.FDeleta(u"237"_s, u"0001"_s, u"9'9"_s));
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(conta(u"001"_s, u"0001"_s, u"2"_s, u"01"_s));
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TContasDao."_s);
}

} // namespace
