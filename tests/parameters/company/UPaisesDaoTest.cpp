#include "parameters/company/UPaisesDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPaises pais(const QString &pCodigo, const QString &pNome)
{
    TPaises p;
    p.Codpais = pCodigo;
    p.Nomepais = pNome;
    return p;
}

TEST(TPaisesDaoTest, RegistroDePaises)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PAISES"_s);
    const TPaisesDao dao(banco.Conexao());
    EXPECT_FALSE(dao.Retorna(u"1058"_s).has_value());
    EXPECT_FALSE(dao.RetornaColecao(TCondicao(u"  "_s)).has_value());
    EXPECT_TRUE(dao.InsereColecao(
        TColPaises{{pais(u"0132"_s, u"AFEGANISTAO"_s), pais(u"1058"_s, u"BRASIL"_s),
                    pais(u"2496"_s, u"ESTADOS UNIDOS"_s)}}));
    EXPECT_EQ(dao.Retorna(u"1058"_s), pais(u"1058"_s, u"BRASIL"_s));
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u"  "_s)).value().size(), 3); // blanks: every row
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u"Where NOMEPAIS Like :N"_s).Valor(u"N"_s, u"E%"_s))
                  .value()
                  .first()
                  .Codpais,
              u"2496"_s);
    TColPaises todos = dao.RetornaColecao(TCondicao()).value();
    for (TPaises &p : todos)
        p.Nomepais = p.Nomepais.toLower();
    EXPECT_TRUE(dao.UpdateColecao(todos));
    EXPECT_EQ(dao.Retorna(u"0132"_s)->Nomepais, u"afeganistao"_s);
    EXPECT_TRUE(dao.Update(pais(u"9999"_s, u"NENHUM"_s))); // no row: true, nothing changed
    EXPECT_TRUE(dao.Deleta(u"9999"_s));
    EXPECT_TRUE(dao.Deleta(u"2496"_s));
    EXPECT_FALSE(dao.Retorna(u"2496"_s).has_value());
    EXPECT_EQ(mensagemDe([&] { dao.Insere(pais(u"1058"_s, u"BRASIL"_s)); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TPaisesDao."_s);
}

TEST(TPaisesDaoTest, CodigoDoBrasil)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PAISES"_s);
    const TPaisesDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaPaisBrasil(), QString());
    dao.Insere(pais(u"0132"_s, u"AFEGANISTAO"_s));
    EXPECT_EQ(dao.RetornaPaisBrasil(), QString());
    dao.Insere(pais(u"1058"_s, u"Brasil"_s)); // any case
    EXPECT_EQ(dao.RetornaPaisBrasil(), u"1058"_s);
}

} // namespace
