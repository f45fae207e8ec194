#include "core/data/ConsultasPreparadas.h"
#include "core/data/ColunasDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class ColunasDaoPreparadasTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE ITEMPREP (COD INTEGER, NOME VARCHAR(10))"_s,
                       u"INSERT INTO ITEMPREP VALUES (1, 'UM')"_s,
                       u"INSERT INTO ITEMPREP VALUES (2, 'DOIS')"_s,
                       u"INSERT INTO ITEMPREP VALUES (3, NULL)"_s});
    }

    /// The names of the rows whose code is :COD or, when :COD is NULL, whose name is :NOME.
    QStringList nomes(const QVariant &pCod, const QVariant &pNome = QVariant())
    {
        QStringList r;
        ColunasDao::percorre(
            banco.Conexao(), g_sql,
            [&](TQueryBdeDbExpress &q) {
                if (pCod.isValid())
                    q.ParamByName(u"COD"_s).Value(pCod);
                if (pNome.isValid())
                    q.ParamByName(u"NOME"_s).Value(pNome);
            },
            [&](const TQueryBdeDbExpress &q) { r << q.FieldByName(u"NOME"_s).AsString(); });
        return r;
    }

    /// Statements of this text prepared on the test's attachment.
    int preparadasNoBanco()
    {
        TQueryBdeDbExpress q(banco.Conexao());
        q.SQL(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"
              " AND MON$SQL_TEXT CONTAINING 'ITEMPREP ' || 'WHERE'"_s);
        q.Open();
        return q.Fields(0).AsInteger();
    }

    const QString g_sql = u"SELECT NOME FROM ITEMPREP WHERE COD = :COD OR "
                          "(CAST(:COD AS INTEGER) IS NULL AND NOME = :NOME) ORDER BY COD"_s;
};
} // namespace

TEST_F(ColunasDaoPreparadasTest, KeptStatementGivesTheSameRowsAsAFreshOne)
{
    const QStringList semManter = nomes(2);
    ColunasDao::TPreparadas preparadas(banco.Conexao());
    {
        const ColunasDao::TUsaPreparadas usa(preparadas);
        EXPECT_EQ(nomes(2), semManter);
        EXPECT_EQ(nomes(1), QStringList{u"UM"_s});
        // A value bound by the run before does not carry over: :COD is NULL here.
        EXPECT_EQ(nomes(QVariant(), u"DOIS"_s), QStringList{u"DOIS"_s});
        EXPECT_EQ(nomes(QVariant()), QStringList());
        // The same text read inside its own loop gets a statement of its own.
        QStringList dentro;
        ColunasDao::percorre(
            banco.Conexao(), g_sql,
            [](TQueryBdeDbExpress &q) { q.ParamByName(u"COD"_s).AsInteger(1); },
            [&](const TQueryBdeDbExpress &q) {
                dentro << q.FieldByName(u"NOME"_s).AsString() + u':' + nomes(2).join(u',');
            });
        EXPECT_EQ(dentro, QStringList{u"UM:DOIS"_s});
        // A failed run leaves the kept statement usable.
        EXPECT_ANY_THROW(nomes(u"X"_s));
        EXPECT_EQ(nomes(3), QStringList{QString()});
        EXPECT_EQ(preparadasNoBanco(), 1);
    }
    // Out of the scope every read prepares its own statement again.
    EXPECT_EQ(nomes(1), QStringList{u"UM"_s});
}

TEST_F(ColunasDaoPreparadasTest, OnlyTheConnectionOfTheKeptStatementsUsesThem)
{
    TBancoDeTeste outro;
    ColunasDao::TPreparadas preparadas(outro.Conexao());
    const ColunasDao::TUsaPreparadas usa(preparadas);
    EXPECT_EQ(nomes(2), QStringList{u"DOIS"_s});
    EXPECT_EQ(preparadasNoBanco(), 0);
}

TEST_F(ColunasDaoPreparadasTest, WritesOfASaveRunThroughOneStatementEach)
{
    const QString muda = u"UPDATE ITEMPREP SET NOME = :NOME WHERE COD = :COD"_s;
    const QString insere = u"INSERT INTO ITEMPREP (COD, NOME) VALUES (:COD, :NOME)"_s;
    const auto executa = [&](const QString &pSql, int pCod, const QVariant &pNome) {
        return ColunasDao::Executa(
            banco.Conexao(), pSql,
            [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"COD"_s).AsInteger(pCod);
                if (pNome.isValid())
                    q.ParamByName(u"NOME"_s).Value(pNome);
            },
            TOperacaoDao::Atualizacao, u"TItemprepDao"_s);
    };
    ColunasDao::TPreparadas preparadas(banco.Conexao());
    EXPECT_EQ(ColunasDao::preparadasEmVigor(banco.Conexao()), nullptr);
    {
        const ColunasDao::TUsaPreparadas usa(preparadas);
        EXPECT_EQ(ColunasDao::preparadasEmVigor(banco.Conexao()), &preparadas);
        TBancoDeTeste outro;
        EXPECT_EQ(ColunasDao::preparadasEmVigor(outro.Conexao()), nullptr);

        // Each run answers for its own rows; a name bound before does not carry over.
        EXPECT_TRUE(executa(muda, 1, u"UNO"_s));
        EXPECT_FALSE(executa(muda, 9, u"NOVE"_s));
        EXPECT_TRUE(executa(muda, 2, QVariant()));
        for (int cod = 4; cod <= 6; ++cod)
            EXPECT_TRUE(gravaDao(
                banco.Conexao(), insere,
                [&](TQueryBdeDbExpress &q) {
                    q.ParamByName(u"COD"_s).AsInteger(cod);
                    q.ParamByName(u"NOME"_s).AsString(u"N"_s + QString::number(cod));
                },
                TOperacaoDao::Insercao, u"TItemprepDao"_s));
        // A failed write raises the DAO's text and leaves the kept statement usable.
        EXPECT_ANY_THROW(executa(muda, 1, u"NOME LONGO DEMAIS"_s));
        EXPECT_TRUE(executa(muda, 3, u"TRES"_s));

        TQueryBdeDbExpress q(banco.Conexao());
        q.SQL(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"
              " AND (MON$SQL_TEXT CONTAINING 'UPDATE ' || 'ITEMPREP' OR"
              " MON$SQL_TEXT CONTAINING 'INSERT INTO ' || 'ITEMPREP')"_s);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    }
    EXPECT_EQ(ColunasDao::preparadasEmVigor(banco.Conexao()), nullptr);
    EXPECT_EQ(nomes(1), QStringList{u"UNO"_s});
    EXPECT_EQ(nomes(2), QStringList{QString()});
    EXPECT_EQ(nomes(3), QStringList{u"TRES"_s});
    EXPECT_EQ(nomes(5), QStringList{u"N5"_s});
}
