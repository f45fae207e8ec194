#include "sales/payments/UDavpv_depositoDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDavpv_deposito depositoDavpv(const QString &pId, const QString &pBanco, const QString &pAgencia)
{
    TDavpv_deposito d;
    d.CodEmpresa = u"01"_s;
    d.Id_davpv = pId;
    d.setCodigoBanco(pBanco);
    d.setCodigoAgencia(pAgencia);
    d.Conta = u"12345"_s;
    d.Valor = 70.0;
    return d;
}

TEST(TDavpv_depositoDaoImplTest, BancoEAgenciaDoCadastroOuVazios)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'BANCO DO BRASIL')"_s,
                   u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) "
                   "VALUES ('001', '1234', 'CENTRO')"_s});
    TDavpv_depositoDaoImpl dao(banco.Conexao());
    ASSERT_TRUE(dao.FInsereColecao({depositoDavpv(u"0000000000001"_s, u"001"_s, u"1234"_s),
                                    depositoDavpv(u"0000000000002"_s, u""_s, u""_s),
                                    depositoDavpv(u"0000000000003"_s, u"999"_s, u"77"_s)}));

    const TDavpv_deposito cadastrado = *dao.FRetorna(u"01"_s, u"0000000000001"_s);
    EXPECT_EQ(cadastrado.Banco.Nomebanco, u"BANCO DO BRASIL"_s);
    EXPECT_EQ(cadastrado.Agencia.Nomeagen, u"CENTRO"_s);
    EXPECT_DOUBLE_EQ(cadastrado.Valor, 70.0);

    const TDavpv_deposito vazio = *dao.FRetorna(u"01"_s, u"0000000000002"_s);
    EXPECT_TRUE(vazio.Banco.Codbanco.isEmpty());
    EXPECT_TRUE(vazio.Agencia.Codagen.isEmpty());

    // Codes without their rows still travel, so saving again keeps them.
    const TDavpv_deposito semCadastro = *dao.FRetorna(u"01"_s, u"0000000000003"_s);
    EXPECT_EQ(semCadastro.Banco.Codbanco, u"999"_s);
    EXPECT_EQ(semCadastro.Agencia.Codagen, u"77"_s);
    EXPECT_EQ(dao.FRetornaColecao()->size(), 3);

    TDavpv_deposito alterado = cadastrado;
    alterado.Historico = u"DEPÓSITO"_s;
    EXPECT_TRUE(dao.FUpdate(alterado));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"0000000000001"_s)->Historico, u"DEPÓSITO"_s);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(alterado); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TDavpv_depositoDaoImpl."_s);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000000001"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"0000000000001"_s));
}

} // namespace
