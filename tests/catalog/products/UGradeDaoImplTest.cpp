#include "catalog/products/UGradeDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TGrade gradeGrade(const QString &pCodigo, const QString &pDescricao)
{
    TGrade g;
    g.Codgrade = pCodigo;
    g.Descricao = pDescricao;
    g.Codgrupo = u"001"_s;
    g.Descgradecompleta = pDescricao + u" COMPLETA"_s;
    g.Cod_grade_java = u"J1"_s;
    g.Idgradeecom = 7;
    return g;
}

TEST(TGradeDaoImplTest, RegistroDeGrades)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM GRADE"_s);
    TGradeDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value()); // none, not an empty list
    EXPECT_TRUE(dao.FInsereColecao(
        TColGrade{{gradeGrade(u"0001"_s, u"AZUL"_s), gradeGrade(u"0'02"_s, u"COM ASPA"_s)}}));
    EXPECT_EQ(dao.FRetorna(u"0001"_s), gradeGrade(u"0001"_s, u"AZUL"_s));
    EXPECT_EQ(dao.FRetorna(u"0'02"_s)->Descricao, u"COM ASPA"_s); // the quote is no SQL
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);

    TGrade alterada = gradeGrade(u"0'02"_s, u"VERMELHO"_s);
    EXPECT_TRUE(dao.FUpdateColecao(TColGrade{{alterada}}));
    EXPECT_EQ(dao.FRetorna(u"0'02"_s), alterada);
    EXPECT_EQ(dao.RetornaDescricaoGradeComum(u"0'02"_s), u"VERMELHO"_s);
    EXPECT_EQ(dao.RetornaDescricaoGradeComum(u"0000"_s), QString()); // the standard grade
    EXPECT_TRUE(dao.FDeleta(u"0'02"_s));
    EXPECT_FALSE(dao.FRetorna(u"0'02"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
}

TEST(TGradeDaoImplTest, SoAsGradesAtivasDoProduto)
{
    TBancoModelo banco;
    banco.Executa(
        {u"DELETE FROM GRADE"_s, u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')"_s,
         u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')"_s,
         u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0003', 'G')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0001', 'S')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0002', 'N')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000002', '0003', 'N')"_s});
    TGradeDaoImpl dao(banco.Conexao());
    const auto grades = dao.FRetornaColecao(u"000001"_s);
    ASSERT_TRUE(grades.has_value());
    ASSERT_EQ(grades->size(), 1);
    EXPECT_EQ(grades->first().Codgrade, u"0001"_s);
    EXPECT_EQ(grades->first().Descricao, u"P"_s);
    EXPECT_FALSE(dao.FRetornaColecao(u"000002"_s).has_value()); // every grade inactive
}

} // namespace
