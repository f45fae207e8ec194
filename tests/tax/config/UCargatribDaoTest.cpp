#include "tax/config/UCargatribDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TRegistroCargatrib registro(const QString &pEmpresa, int pCodigo, const QString &pTabela,
                            double pAliqnac, int pEx = 0)
{
    TRegistroCargatrib r;
    r.CodEmpresa = pEmpresa;
    r.Codigo = pCodigo;
    r.Ex = pEx;
    r.Tabela = pTabela;
    r.Descricao = u"NCM %1"_s.arg(pCodigo);
    r.Aliqnac = pAliqnac;
    r.Aliqimp = 1.25;
    r.AliqEst = 18;
    r.AliqMun = 0.5;
    r.DataIni = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    r.Chave = u"A1B2C3"_s;
    r.Versao = u"24.1.A"_s;
    return r;
}

TEST(TCargatribDaoTest, BuscaDoProdutoPelaTabelaEPeloRecurso)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CARGATRIB"_s);
    const TCargatribDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecaoRegistro().has_value());
    EXPECT_FALSE(dao.FExisteRegistroNaTabela());
    ASSERT_TRUE(dao.FInsereColecaoRegistro(TColCargatrib{{
        registro(u"01"_s, 1001, u"2"_s, 2.0), // goods, fallback only
        registro(u"01"_s, 1002, u"0"_s, 0.1), // goods, own table and fallback
        registro(u"01"_s, 1002, u"2"_s, 2.0),
        registro(u"01"_s, 1002, u"1"_s, 1.0),    // (a services row of the same number)
        registro(u"01"_s, 1003, u"0"_s, 0.5, 1), // an exception is never looked up
        registro(u"01"_s, 2001, u"0"_s, 0.1),    // service number with a goods row only
        registro(u"01"_s, 2002, u"1"_s, 1.0), registro(u"01"_s, 2002, u"2"_s, 2.0),
        registro(u"02"_s, 3001, u"0"_s, 0.2), // another branch
    }}));
    struct Caso
    {
        const char *nome;
        const char *tipoProd;
        int codigo;
        double esperado; // ALIQNAC of the row found, -1 for none
    };
    const Caso casos[] = {
        {"mercadoria cai na tabela 2", "", 1001, 2.0},
        {"mercadoria prefere a tabela 0", "", 1002, 0.1},
        {"excecao nunca e achada", "", 1003, -1},
        {"servico nunca le a tabela 0", "S", 2001, -1},
        {"servico prefere a tabela 1", "S", 2002, 1.0},
        {"servico cai na tabela 2", "S", 1001, 2.0},
        {"linha de outra filial nunca", "", 3001, -1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<TRegistroCargatrib> achado =
            dao.FRetornaRegistro(u"01"_s, QString::fromLatin1(caso.tipoProd), caso.codigo);
        EXPECT_EQ(achado ? achado->Aliqnac : -1.0, caso.esperado);
    }
    EXPECT_FALSE(dao.FRetornaRegistro(3001, 0, u"0"_s, u"01"_s).has_value());
    EXPECT_EQ(dao.FRetornaRegistro(3001, 0, u"0"_s, u"02"_s), registro(u"02"_s, 3001, u"0"_s, 0.2));
    EXPECT_TRUE(TCargatribDao::FExisteRegistroNaTabela(banco.Conexao()));
}

TEST(TCargatribDaoTest, AlteraEApagaPelaChave)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM CARGATRIB"_s);
    const TCargatribDao dao(banco.Conexao());
    TRegistroCargatrib r = registro(u"01"_s, 1001, u"0"_s, 2.0);
    dao.FInsereRegistro(r);
    r.DataFim = QDateTime(QDate(2024, 12, 31), QTime(0, 0));
    r.AliqMun = 2.75;
    dao.pUpdateColecaoRegistro(TColCargatrib{{r}});
    EXPECT_EQ(dao.FRetornaRegistro(1001, 0, u"0"_s, u"01"_s), r);
    EXPECT_TRUE(dao.FDeletaRegistro(1001, 0, u"0"_s, u"01"_s));
    EXPECT_FALSE(dao.FExisteRegistroNaTabela());
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsereRegistro(r);
                  dao.FInsereRegistro(r);
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCargatribDao."_s);
}

} // namespace
