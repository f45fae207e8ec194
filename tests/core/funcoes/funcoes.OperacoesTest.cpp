#include "core/funcoes/funcoes.Operacoes.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OperacoesTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"CDOPERC"_s, u"CDOPERC_CADUSUA"_s, u"PARAMECF"_s, u"CARTCON"_s,
                                   u"ORDEMPRODUCAO"_s, u"PARANF"_s});
        banco.Executa({
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('1', 'A', '2')"_s,
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('2', 'A', '')"_s,
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('3', 'A', NULL)"_s,
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('5', 'S', '1')"_s,
            u"INSERT INTO CDOPERC_CADUSUA VALUES ('ANA', '1')"_s,
            u"INSERT INTO CDOPERC_CADUSUA VALUES ('ANA', '5')"_s,
            u"INSERT INTO PARAMECF VALUES ('02', 'S')"_s,
            u"INSERT INTO PARAMECF VALUES ('03', 'N')"_s,
            u"INSERT INTO CARTCON VALUES ('C1', 2)"_s,
            u"INSERT INTO ORDEMPRODUCAO VALUES (1, 10, '2024-01-10')"_s,
            u"INSERT INTO PARANF (PERMITEDATARECEBERRETROATIVA) VALUES ('S')"_s,
        });
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        funcoes::CodEmpresaAtual.clear();
    }
};

TEST_F(OperacoesTest, OperacaoDeExportacao)
{
    struct Caso
    {
        const char *codigo;
        int exportacao;
        bool entrada;
    };
    const Caso casos[] = {
        {"1", 2, true}, {"2", 0, false}, {"3", 0, false}, {"5", 1, false}, {"9'", 0, false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(funcoes::OperacaoExportacao(conexao, QString::fromUtf8(caso.codigo)),
                  caso.exportacao);
        EXPECT_EQ(funcoes::OperacaoEntradaExportacao(conexao, QString::fromUtf8(caso.codigo)),
                  caso.entrada);
    }
    EXPECT_TRUE(funcoes::AbreOperacao(conexao, u"99"_s)->Eof());
}

TEST_F(OperacoesTest, FiltroDasOperacoesDoUsuario)
{
    funcoes::UsuarioAtual = u"ANA"_s;
    TCondicao filtro;
    funcoes::FiltroOperacoesUsuario(conexao, filtro);
    EXPECT_EQ(filtro.Fragmento(),
              u" And CdOperC.CodOper In (:PCODOPERUSUARIO1,:PCODOPERUSUARIO2)"_s);
    TQueryBdeDbExpress qry(conexao);
    qry.SQL(u"SELECT CODOPER FROM CDOPERC WHERE 1 = 1"_s + filtro.Fragmento()
            + u" ORDER BY CODOPER"_s);
    filtro.Aplica(qry);
    qry.Open();
    QStringList codigos;
    for (; !qry.Eof(); qry.Next())
        codigos << qry.Fields(0).AsString();
    EXPECT_EQ(codigos, (QStringList{u"1"_s, u"5"_s}));

    funcoes::UsuarioAtual = u"O'HARA"_s;
    funcoes::FiltroOperacoesUsuario(conexao, filtro);
    EXPECT_TRUE(filtro.Vazia());
}

TEST_F(OperacoesTest, ConciliacaoDeCartao)
{
    EXPECT_TRUE(funcoes::ParametroConciliacaoCartao(conexao, u"02"_s, 0, {}));
    EXPECT_FALSE(funcoes::ParametroConciliacaoCartao(conexao, u"03"_s, 0, {}));
    EXPECT_TRUE(
        funcoes::ParametroConciliacaoCartao(conexao, u" "_s, 0, {})); // the first row of any branch
    EXPECT_FALSE(funcoes::ParametroConciliacaoCartao(conexao, u"'9"_s, 0, {}));
    EXPECT_TRUE(funcoes::ParametroConciliacaoCartao(conexao, u"03"_s, 1, u"S"_s));
    EXPECT_TRUE(funcoes::ParametroConciliacaoCartao(conexao, u"03"_s, 0, {}));
    EXPECT_FALSE(funcoes::ParametroConciliacaoCartao(conexao, u"99"_s, 1, u"S"_s));
    EXPECT_FALSE(funcoes::ParametroConciliacaoCartao(conexao, u"02"_s, 2, {}));
    banco.Executa(u"ALTER TABLE PARAMECF DROP USACONCILIACAOCARTAO"_s);
    EXPECT_FALSE(funcoes::ParametroConciliacaoCartao(conexao, u"02"_s, 0, {}));
    EXPECT_TRUE(mensagemDe([&] {
                    funcoes::ParametroConciliacaoCartao(conexao, u"02"_s, 1, u"S"_s);
                }).startsWith(u"Erro ao atualizar parâmetro de conciliação de cartões. "_s));
}

TEST_F(OperacoesTest, ConvenioPermiteEOrdens)
{
    EXPECT_TRUE(funcoes::TipoConvenio(conexao, u"C1"_s, 2));
    EXPECT_FALSE(funcoes::TipoConvenio(conexao, u"C1"_s, 1));
    EXPECT_FALSE(funcoes::TipoConvenio(conexao, u"X'"_s, 2));
    EXPECT_TRUE(funcoes::PermiteDataReceberRetroativa(conexao));
    EXPECT_TRUE(funcoes::ExisteOrdemProducaoFicha(u"10"_s, conexao, false));
    EXPECT_FALSE(
        funcoes::ExisteOrdemProducaoFicha(u"10"_s, conexao, true)); // only concluded orders
    EXPECT_FALSE(funcoes::ExisteOrdemProducaoFicha(u"11"_s, conexao, false));
}

TEST(CodigoCarteiraBancoTest, CodigosPorBancoETipo)
{
    struct Caso
    {
        const char *banco;
        const char *layout;
        int tipo;
        const char *codigo;
    };
    const Caso casos[] = {
        {"0001", "", 4, "7"},     {"0033", "", 2, "4"},     {"0021", "", 5, "7"},
        {"0389", "", 5, "8"},     {"0399", "", 3, "98"},    {"0399", "", 4, "antes"},
        {"0004", "", 2, "4"},     {"0104", "", 3, "4"},     {"0422", "", 2, "antes"},
        {"0756", "240", 1, "1"},  {"0756", "400", 1, "02"}, {"0756", "", 0, "antes"},
        {"9999", "", 0, "antes"}, {"0001", "", 5, "antes"}, {"0001", "", -1, "antes"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + "/" + caso.layout + "/" + std::to_string(caso.tipo));
        QString codigo = u"antes"_s;
        funcoes::CodigoCarteiraBanco(QString::fromUtf8(caso.banco), QString::fromUtf8(caso.layout),
                                     caso.tipo, codigo);
        EXPECT_EQ(codigo, QString::fromUtf8(caso.codigo));
    }
}

TEST(ForaPeriodoCaixaTest, TextoComOuSemIntroducao)
{
    const QString aviso = u"O movimento atual não pode ser gerado porque sua data está fora do "
                          u"período de lançamento de caixa "
                          "configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do caixa\" "
                          "caso a configuração esteja no "
                          "modo automático ou a rotina \r\"Movimento – Período de lançamentos do "
                          "caixa\" caso a configuração "
                          "esteja no modo manual."_s;
    TMensagensGravadas mensagens;
    funcoes::ExibeForaPeriodoCaixa(u"  "_s);
    funcoes::ExibeForaPeriodoCaixa(u"Venda 12."_s);
    EXPECT_EQ(mensagens.informacoes(), (QStringList{aviso, u"Venda 12.\r"_s + aviso}));
}

TEST_F(OperacoesTest, SaldoInicialDaFilial)
{
    banco.Executa(
        {u"CREATE TABLE CONTAS (CODEMPRESA VARCHAR(2), SALDOINICIAL VARCHAR(1), DATASALDO DATE)"_s,
         u"INSERT INTO CONTAS VALUES ('01', 'N', '2024-06-01')"_s,
         u"INSERT INTO CONTAS VALUES ('01', 'S', '2024-01-31')"_s});
    TQueryBdeDbExpress contas(conexao);
    contas.SQL(u"SELECT * FROM CONTAS"_s);
    contas.Open();
    funcoes::CodEmpresaAtual = u"01"_s;
    EXPECT_TRUE(funcoes::DataPosteriorSaldoInicial(contas, u"01/02/2024"_s));
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(contas, u"31/01/2024"_s));
    funcoes::CodEmpresaAtual = u"02"_s;
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(contas, u"01/02/2024"_s));
}

} // namespace
