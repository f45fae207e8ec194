#include "parameters/company/UParacadDao.h"

#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParacadDaoTest, TodasAsColunasVoltamESenhasFicamProtegidas)
{
    TBancoModelo banco;
    const TParacadDao dao(banco.Conexao());
    dao.FDeleta();
    EXPECT_FALSE(dao.FRetorna().has_value());
    EXPECT_FALSE(dao.FUpdate(TParacad()));
    TParacad p = amostra<TParacad>(
        [](const QString &pNome) { return pNome.startsWith(u"Senha"_s) ? u"Ab1234"_s : u"S"_s; });
    EXPECT_TRUE(dao.FInsere(p));
    TParacad lido = dao.FRetorna().value();
    for (QString *senha : {&lido.Senhalib, &lido.Senhacusto, &lido.Senhaproposta,
                           &lido.Senhaparatroca, &lido.Senhalibecf}) {
        EXPECT_TRUE(SegredoGuardado::EhResumo(*senha));
        EXPECT_TRUE(SegredoGuardado::Confere(*senha, u"Ab1234"_s));
        *senha = u"Ab1234"_s;
    }
    EXPECT_EQ(lido, p); // the SMTP password comes back in clear

    EXPECT_TRUE(dao.FInsere(TParacad()));
    EXPECT_EQ(dao.FRetornaColecao().value().size(), 2);
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(dao.FRetornaColecao().value().last().Usarlog, u"S"_s); // every row
}

TEST(TParacadDaoTest, BancoSemAsColunasNovasAindaCarrega)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARACAD"_s, u"ALTER TABLE PARACAD DROP BUSCACEPBRASILAPI"_s,
                   u"ALTER TABLE PARACAD DROP BLOQALTCNPJCPFCLIENTE"_s,
                   u"INSERT INTO PARACAD (USARLOG) VALUES ('S')"_s});
    const TParacad lido = TParacadDao(banco.Conexao()).FRetorna().value();
    EXPECT_EQ(lido.BuscaCEPBrasilApi, 1);
    EXPECT_FALSE(lido.BloqueiaAlteracaoCNPJCPFCliente);
    EXPECT_EQ(lido.Usarlog, u"S"_s);
}

TEST(TParacadDaoTest, SenhaAntigaEmClaroAindaConfere)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (SENHALIB, SENHAAUTENTSMTP) VALUES ('abc', 'smtp')"_s});
    const TParacad lido = TParacadDao(banco.Conexao()).FRetorna().value();
    EXPECT_TRUE(SegredoGuardado::Confere(lido.Senhalib, u"abc"_s));
    EXPECT_EQ(lido.Senhaautentsmtp, u"smtp"_s);
}

TEST(TParacadDaoTest, FalhaNaInsercaoTemOTextoDaClasse)
{
    TBancoModelo banco;
    banco.Executa(u"ALTER TABLE PARACAD DROP PORTASMTP"_s);
    EXPECT_EQ(
        mensagemDe([&] { TParacadDao(banco.Conexao()).FInsere(TParacad()); }).section(u'\r', 0, 0),
        u"Ocorreu um erro ao tentar inserir os dados da TParacadDao."_s);
}

} // namespace
