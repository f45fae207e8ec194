#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "platform/SegredoGuardado.h"
#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_chave2401 = u"ATUALIZANDO BANCO 24.01"_s;

/// Runs step 24.01 again on rows written in their pre-step shape.
class TPassos24DadosTest : public TPassoRotuladoTeste
{
protected:
    QStringList roda()
    {
        return TPassoRotuladoTeste::roda(g_chave2401, &TAtualizacaoBaseDados::PAtualizaScript2401);
    }
};
} // namespace

TEST_F(TPassos24DadosTest, QuantidadeCompradaSegueOPendenteDoPedido)
{
    struct Caso
    {
        const char *nome;
        const char *compradaAntes; // SQL literal
        double entregueDepois;
        const char *esperada;
    };
    // 10 ordered and 4 delivered before each change.
    const Caso casos[] = {
        {"com compra registrada tira o pendente antigo e soma o novo", "6", 7, "3"},
        {"sem compra registrada fica com o pendente novo", "0", 7, "3"},
        {"compra nula fica com o pendente novo", "NULL", 7, "3"},
        {"entrega acima do pedido nao deixa pendente negativo", "6", 12, "0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The item before its product's row, so that the insert trigger leaves the quantity
        // as the case gives it.
        banco.Executa({u"DELETE FROM OCITENS"_s, u"DELETE FROM COMPPROD"_s,
                       u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                       u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('1', '01', '000001', 'P', "
                       u"'0000', '01.01.2024', 10, 4)"_s,
                       u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, "
                       u"QUANTIDADECOMPRADA) VALUES ('000001', '01', '0000', %1)"_s.arg(
                           QString::fromLatin1(caso.compradaAntes))});
        banco.Executa(u"UPDATE OCITENS SET QUANTENTREGUE = %1"_s.arg(caso.entregueDepois));
        EXPECT_EQ(consulta(u"SELECT CAST(QUANTIDADECOMPRADA AS INTEGER) FROM COMPPROD"_s),
                  QStringList{QString::fromLatin1(caso.esperada)});
    }
}

TEST_F(TPassos24DadosTest, EnderecoDaNotaVemDoClienteSoQuandoTodoVazio)
{
    // CODCLIENTE: the case.
    banco.Executa(
        {u"INSERT INTO CLIENTE (CODCLIENTE, BAIRRO, ESTADO, CODCIDADE, CEP) SELECT C, 'CENTRO', "
         u"'SP', '50308', '01001000' FROM (SELECT '1' C FROM RDB$DATABASE UNION ALL SELECT '2' "
         u"FROM RDB$DATABASE UNION ALL SELECT '3' FROM RDB$DATABASE)"_s,
         u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE) VALUES ('1', 'RUA A')"_s,
         u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, BAIRRONFE) VALUES ('2', 'RUA B', "
         u"'VILA')"_s,
         u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE) VALUES ('3', '')"_s});
    EXPECT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODCLIENTE, COALESCE(BAIRRONFE, '-'), COALESCE(ESTADONFE, '-'), "
                       u"COALESCE(CODCIDADENFE, '-'), COALESCE(CEPNFE, '-') FROM COMPCLIE ORDER "
                       u"BY 1"_s),
              (QStringList{u"1|CENTRO|SP|50308|01001000"_s, u"2|VILA|-|-|-"_s, u"3|-|-|-|-"_s}));
    // The triggers switched off for the fill are on again.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'COMPCLIE' "
                       u"AND RDB$TRIGGER_INACTIVE = 1"_s),
              QStringList{u"0"_s});
}

TEST_F(TPassos24DadosTest, LinhasDoSiteFicamComSeusValores)
{
    banco.Executa(
        {u"UPDATE MENSAGEMCODIGOHTTP SET MENSAGEMAMIGAVEL = 'propria' WHERE CODIGO = 404"_s,
         u"UPDATE PARADIV SET CAMPODATE = '05.05.2022' WHERE ID_DESCRICAO = "
         u"'INICIOUTILIZACAOCOMPLEMENTOLOTESERIE'"_s});
    EXPECT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT MENSAGEMAMIGAVEL FROM MENSAGEMCODIGOHTTP WHERE CODIGO = 404"_s),
              QStringList{u"propria"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MENSAGEMCODIGOHTTP"_s), QStringList{u"64"_s});
    EXPECT_EQ(consulta(u"SELECT CAMPODATE FROM PARADIV WHERE ID_DESCRICAO = "
                       u"'INICIOUTILIZACAOCOMPLEMENTOLOTESERIE'"_s),
              QStringList{u"05/05/2022"_s});
}

TEST_F(TPassos24DadosTest, ContaDaNuvemSoComCadastroDePluESenhaCifrada)
{
    const QString chaves = u"SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO LIKE '%KOVCLOUD'"_s;
    EXPECT_EQ(consulta(chaves), QStringList{u"0"_s});
    banco.Executa(u"CREATE TABLE CADPLUC (CODPLU VARCHAR(6))"_s);
    qputenv("TARNOVELISK_SENHA_KOV_CLOUD", "ABCDEFGHIJ0123456789");
    const QStringList erros = roda();
    qunsetenv("TARNOVELISK_SENHA_KOV_CLOUD");
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(chaves), QStringList{u"9"_s});
    const QStringList senha =
        consulta(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'SENHAKOVCLOUD'"_s);
    ASSERT_EQ(senha.size(), 1);
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(senha.front()));
    EXPECT_EQ(SegredoGuardado::Decifra(senha.front()), u"ABCDEFGHIJ0123456789"_s);
    EXPECT_EQ(consulta(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = "
                       u"'USUARIOKOVCLOUD'"_s),
              QStringList{u"integrador"_s});
}
