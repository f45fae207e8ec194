#include "catalog/products/UServico_codatividadeDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TServico_codatividadeDaoTest, AtividadePorMunicipio)
{
    TBancoModelo banco;
    const TServico_codatividadeDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TServico_codatividade atividade;
    atividade.Codprod = u"000001"_s;
    atividade.Codmunicipio = u"4106902"_s;
    atividade.Codigoatividade = u"0107"_s;
    atividade.Codigolistaservico = u"01.07"_s;
    EXPECT_TRUE(dao.FInsere(atividade));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"4106902"_s), atividade);
    EXPECT_FALSE(dao.FRetorna(u"000001"_s, u"3550308"_s).has_value()); // another municipality
    atividade.Codigoatividade = u"0108"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColServico_codatividade{{atividade}}));
    EXPECT_EQ(dao.FRetornaColecao()->first(), atividade);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(atividade); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TServico_codatividadeDao."_s);
    EXPECT_TRUE(dao.FDeleta(u"000001"_s, u"4106902"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

} // namespace
