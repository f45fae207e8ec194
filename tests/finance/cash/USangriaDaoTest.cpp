#include "finance/cash/USangriaDao.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TSangria sangria(const QString &pCodigo, const QString &pDc, double pValor)
{
    TSangria s;
    s.Codsangria = pCodigo;
    s.Usuario = u"ANA"_s.leftJustified(10); // CHAR(10) comes back padded
    s.Datasangria = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    s.Horasangria = u"10:00"_s;
    s.Valor = pValor;
    s.Dc = pDc;
    s.Codempresa = u"01"_s;
    s.Id_rotina_origem = 1;
    s.Tipo_valor = 1;
    s.Codturno = u"1"_s;
    return s;
}

class TSangriaDaoTest : public ::testing::Test
{
protected:
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TSangriaDao dao{banco.Conexao()};
    const QDateTime dia{QDate(2024, 3, 10), QTime(0, 0)};
};

TEST_F(TSangriaDaoTest, IdaEVoltaETotaisDoDia)
{
    EXPECT_EQ(dao.RetornaUltimoID(), 1);
    EXPECT_FALSE(dao.RetornaColecao().has_value());
    TSangria suprimento = sangria(u"00000001"_s, u"C"_s, 10);
    suprimento.Motivo = u"Início do turno"_s;
    suprimento.Coo = 5;
    suprimento.SerieNfce = u"1"_s;
    suprimento.IDCaixa = 2;
    ASSERT_TRUE(dao.Insere(suprimento));
    const TSangria lida = *dao.Retorna(u"00000001"_s, u"ANA"_s, u"01"_s);
    EXPECT_EQ(lida, suprimento) << diferencas(lida, suprimento);
    // Only supplies: no withdrawal yet.
    EXPECT_TRUE(dao.RetornaSangria(u"01"_s, u"ANA"_s, u"1"_s, dia, 0));

    ASSERT_TRUE(dao.InsereColecao(
        TColSangria{{sangria(u"00000002"_s, u"D"_s, 20), sangria(u"00000042"_s, u"D"_s, 30)}}));
    EXPECT_EQ(dao.RetornaUltimoID(), 42);
    EXPECT_FALSE(dao.RetornaSangria(u"01"_s, u"ANA"_s, u"1"_s, dia, 0));
    EXPECT_TRUE(dao.RetornaSangria(u"01"_s, u"ANA"_s, u"1"_s, dia, 2)); // another checkout
    const double uma = dao.RetornaValorSangria(u"01"_s, u"ANA"_s, u"1"_s, dia, 1, 0);
    EXPECT_TRUE(uma == 20 || uma == 30);
    EXPECT_DOUBLE_EQ(
        dao.RetornaValorSangriaSuprimento(u"D"_s, u"01"_s, u"ANA"_s, u"1"_s, dia, 1, 0, 1), 50);
    EXPECT_DOUBLE_EQ(
        dao.RetornaValorSangriaSuprimento(u"C"_s, u"01"_s, u"ANA"_s, u"1"_s, dia, 1, 0, 1), 10);
    EXPECT_DOUBLE_EQ(
        dao.RetornaValorSangriaSuprimento(u"D"_s, u"01"_s, u"ANA"_s, u"1"_s, dia, 2, 0, 1), 0);
    EXPECT_EQ(dao.RetornaSangriaParaGeraCaixa(u"1"_s, u"ANA"_s, u"01"_s, dia, 1, 2)->Codsangria,
              u"00000001"_s);

    // A null shift matches an empty one.
    banco.Executa(u"UPDATE SANGRIA SET CODTURNO = NULL WHERE CODSANGRIA = '00000042'"_s);
    EXPECT_DOUBLE_EQ(
        dao.RetornaValorSangriaSuprimento(u"D"_s, u"01"_s, u"ANA"_s, QString(), dia, 1, 0, 1), 30);
    TSangria alterada = sangria(u"00000002"_s, u"D"_s, 25);
    EXPECT_TRUE(dao.UpdateColecao(TColSangria{{alterada}}));
    alterada.Codsangria = u"99999999"_s;
    EXPECT_FALSE(dao.Update(alterada));
    EXPECT_TRUE(dao.Deleta(QString(), u"ANA"_s, u"01"_s, dia));
    EXPECT_EQ(linhas(u"SELECT CODSANGRIA, VALOR FROM SANGRIA ORDER BY CODSANGRIA"_s),
              (QStringList{u"00000001|10"_s, u"00000002|25"_s}));
}

TEST_F(TSangriaDaoTest, TrocoDeTrocaNoCaixaAberto)
{
    funcoes::UsuarioAtual = u"ANA"_s;
    funcoes::CodEmpresaAtual = u"01"_s;
    funcoes::DataMovimentoAtual = u"10/03/2024"_s;
    // No open register on the movement date: nothing written.
    banco.Executa(u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, DT_FECHA, HORA_FH, "
                  "CODEMPRESA, CODTURNO) VALUES ('ANA', '2024-03-10', '08:00', '2024-03-10', "
                  "'12:00', '01', '1')"_s);
    EXPECT_FALSE(dao.RealizaDevCxa(u"01"_s, u"000123"_s, u"15"_s, 12.5));
    EXPECT_FALSE(dao.RetornaColecao().has_value());

    banco.Executa(u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, "
                  "CODTURNO) VALUES ('ANA', '2024-03-10', '13:00', '01', '2')"_s);
    ASSERT_TRUE(dao.Insere(sangria(u"00000041"_s, u"C"_s, 1)));
    for (const QString &troca : {u"15"_s, u"1"_s, u"10"_s, u"19"_s})
        EXPECT_TRUE(dao.RealizaDevCxa(u"01"_s, u"000123"_s, troca, 12.5));
    EXPECT_EQ(linhas(u"SELECT CODSANGRIA, DC, VALOR, CODTURNO, MOTIVO FROM SANGRIA "
                     "WHERE CODSANGRIA = '00000042'"_s),
              QStringList{u"00000042|D|12,5|2|Troco referente a troca nº 15 do pedido 000123"_s});

    dao.ExcluiDevolucaoCaixaAbatimento(u"1"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM SANGRIA WHERE MOTIVO STARTING WITH 'Troco'"_s),
              QStringList{u"3"_s});
}

} // namespace
