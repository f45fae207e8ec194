#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_chaveDav = u"ATUALIZANDO BANCO NOVO DAV"_s;
const QString g_chaveNfEnt = u"ATUALIZANDO BANCO PRJ_REFACTORY_NFENT"_s;

class TNovoDavTest : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    /// The historic upgrader with every step, as the upgrade screen runs it.
    QStringList atualiza()
    {
        QStringList erros;
        TAtualizaBaseDados(
            banco.Conexao(), {},
            [&erros](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false)
            .AtualizaScripts();
        return erros;
    }
    QStringList pendentes()
    {
        return consulta(u"SELECT TRIM(SCRIPT) FROM SCRIPTS WHERE SCRIPT IN ('"_s + g_chaveDav
                        + u"', '"_s + g_chaveNfEnt + u"') ORDER BY 1"_s);
    }

    TBancoModelo banco;
};
} // namespace

TEST_F(TNovoDavTest, FalhaFicaPendenteEncerraAAtualizacaoEVerificaOsParametros)
{
    const QString inativas =
        u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        u"AND RDB$TRIGGER_INACTIVE = 1 ORDER BY 1"_s;
    const QStringList inativasAntes = consulta(inativas);
    const QString chave = consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM "
                                   u"RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'PEDIDOI' "
                                   u"AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s)
                              .value(0);
    const QString campos =
        consulta(u"SELECT LIST(TRIM(S.RDB$FIELD_NAME), ', ') FROM (SELECT S.RDB$FIELD_NAME FROM "
                 u"RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                 u"C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_NAME = '"_s
                 + chave + u"' ORDER BY S.RDB$FIELD_POSITION) S"_s)
            .value(0);
    ASSERT_FALSE(campos.isEmpty());
    // A table without its key stops the preparation.
    banco.Executa({u"DELETE FROM SCRIPTS WHERE SCRIPT IN ('"_s + g_chaveDav + u"', '"_s
                       + g_chaveNfEnt + u"')"_s,
                   u"ALTER TABLE PEDIDOI DROP CONSTRAINT "_s + chave,
                   u"ALTER TABLE PARAMDAV DROP TPODAV"_s});

    const QStringList erros = atualiza();
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros[0].startsWith(u"Erro na atualização do banco de dados. | Exceção: Erro ao "
                                    u"preparar banco de dados para o DAV.\nNão foi possível "
                                    u"atualizar a tabela PEDIDOI."_s))
        << erros[0].toStdString();
    EXPECT_EQ(pendentes(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       u"'PARAMDAV' AND RDB$FIELD_NAME = 'TPODAV'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(consulta(inativas), inativasAntes);

    // With its key back the next upgrade starts again at the preparation and goes on.
    banco.Executa(u"ALTER TABLE PEDIDOI ADD CONSTRAINT "_s + chave + u" PRIMARY KEY ("_s + campos
                  + u")"_s);
    EXPECT_EQ(atualiza(), QStringList());
    EXPECT_EQ(pendentes(), (QStringList{g_chaveDav, g_chaveNfEnt}));
    EXPECT_EQ(consulta(inativas), inativasAntes);
}
