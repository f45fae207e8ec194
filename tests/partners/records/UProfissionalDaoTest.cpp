#include "partners/records/UProfissionalDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TProfissional profissional(const QString &pCodigo, const QString &pEmpresa,
                           const QString &pVendedor)
{
    TProfissional p;
    p.Codprof = pCodigo;
    p.Filial->Codempresa = pEmpresa;
    p.Vendedor->Codvendedor = pVendedor;
    p.Vendedor->Filial->Codempresa = u"01"_s;
    p.Nome = u"PROFISSIONAL "_s + pCodigo;
    p.Comissao = 5;
    p.Dt_nascimento = QDateTime(QDate(1980, 1, 2), QTime(0, 0));
    return p;
}

TEST(TProfissionalDaoTest, ProfissionaisComFilialEVendedor)
{
    TBancoModelo banco;
    banco.Executa(
        {u"DELETE FROM PROFISSIONAL"_s, u"DELETE FROM VENDEND"_s, u"DELETE FROM FILIAIS"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA')"_s,
         u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA) VALUES ('0012', 'V', '02')"_s});
    const TProfissionalDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());

    EXPECT_TRUE(dao.FInsereColecao(TColProfissional{{profissional(u"P'1"_s, u"01"_s, u"12"_s),
                                                     profissional(u"P2"_s, u"01"_s, QString()),
                                                     profissional(u"P3"_s, u"01"_s, u"77"_s)}}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, CODEMPRESAVEND FROM PROFISSIONAL "
                                        "WHERE CODPROF = 'P''1'"_s),
              QStringList{u"12|01"_s});

    // Seller code 12 is seller 0012, with that seller's branch.
    const std::optional<TProfissional> p1 = dao.FRetorna(u"P'1"_s, u"01"_s);
    ASSERT_TRUE(p1.has_value());
    EXPECT_EQ(p1->Filial->Nomeempresa, u"MATRIZ"_s);
    EXPECT_EQ(p1->Vendedor->Codvendedor, u"0012"_s);
    EXPECT_EQ(p1->Filialvend->Nomeempresa, u"LOJA"_s);
    EXPECT_EQ(p1->Comissao, 5.0);
    EXPECT_EQ(p1->Dt_nascimento, QDateTime(QDate(1980, 1, 2), QTime(0, 0)));
    // No seller code: the empty seller and its empty branch.
    const std::optional<TProfissional> p2 = dao.FRetorna(u"P2"_s, u"01"_s);
    EXPECT_EQ(p2->Vendedor, TVendedor());
    EXPECT_EQ(p2->Filialvend, TFiliais());
    // A seller code of no seller: no seller, the empty branch kept.
    const std::optional<TProfissional> p3 = dao.FRetorna(u"P3"_s, u"01"_s);
    EXPECT_FALSE(p3->Vendedor.has_value());
    EXPECT_EQ(p3->Filialvend, TFiliais());

    // Another branch: FRetorna finds nothing, RetornaSemEmpresa finds it.
    EXPECT_FALSE(dao.FRetorna(u"P'1"_s, u"02"_s).has_value());
    EXPECT_EQ(dao.RetornaSemEmpresa(u"P'1"_s)->Nome, u"PROFISSIONAL P'1"_s);
    EXPECT_EQ(dao.FRetornaColecao()->size(), 3);

    TProfissional alterado = profissional(u"P2"_s, u"01"_s, u"0012"_s);
    alterado.Nome = u"NOVO"_s;
    EXPECT_TRUE(dao.FUpdate(alterado));
    EXPECT_EQ(dao.FRetorna(u"P2"_s, u"01"_s)->Vendedor->Nome, u"V"_s);
    EXPECT_TRUE(dao.FDeleta(u"P2"_s, u"01"_s));
    EXPECT_FALSE(dao.FRetorna(u"P2"_s, u"01"_s).has_value());
    EXPECT_EQ(mensagemDe([&] {
                  dao.FInsere(profissional(u"P'1"_s, u"01"_s, u"12"_s));
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TProfissionalDao."_s);
}

} // namespace
