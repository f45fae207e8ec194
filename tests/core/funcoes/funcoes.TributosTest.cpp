#include "core/funcoes/funcoes.Tributos.h"

#include "core/funcoes/funcoes.Servicos.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TributosTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"PRODUTODETALHE"_s, u"PARANFE"_s, u"ESTADOS"_s, u"CADSEGM"_s});
        banco.Executa({
            u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"_s,
            // sale side
            u"INSERT INTO PRODUTODETALHE (CODPROD, ALIQPIS, PIS_CST, PIS_ST, ALIQCOFINS, "
            u"COFINS_CST, COFINS_ST) "
            "VALUES ('000001', 0, '', '0', 2, '02', '0')"_s,
            u"INSERT INTO PRODUTODETALHE (CODPROD, ALIQPIS, PIS_CST, PIS_ST, ALIQCOFINS, "
            u"COFINS_CST, COFINS_ST) "
            "VALUES ('000002', 1.2, '01', '1', 5, '06', '0')"_s,
            // entry side
            u"INSERT INTO PRODUTODETALHE (CODPROD, ALIQPISENT, PISENT_CST, PISENT_ST, "
            u"ALIQCOFINSENT, "
            "COFINSENT_CST, COFINSENT_ST) VALUES ('000003', 0.5, '', '0', 3, '53', '1')"_s,
            u"INSERT INTO ESTADOS VALUES ('SP', 18)"_s,
            u"INSERT INTO ESTADOS VALUES ('RJ', 20)"_s,
            u"INSERT INTO ESTADOS VALUES ('XX', 0)"_s,
            u"INSERT INTO CADSEGM VALUES ('001', 'S')"_s,
            u"INSERT INTO CADSEGM VALUES ('002', 'N')"_s,
        });
    }
};

// Expected values follow the PIS/COFINS rules of the item: an empty sale CST becomes 01 with the
// branch's rate when it has one, substitution forces 99, an empty entry CST becomes 50.
struct CasoPisCofins
{
    const char *nome;
    const char *empresa;
    const char *produto;
    const char *crt;
    const char *naoGera;
    double aliqPisPadrao;
    double aliqCofinsPadrao;
    bool entrada;
    funcoes::TDadosPisCofins esperado;
};

TEST_F(TributosTest, PisCofinsDoItem)
{
    const CasoPisCofins casos[] = {
        {"simples com NF-e",
         "01",
         "000001",
         "1",
         "0",
         0.65,
         3,
         false,
         {0, u"99"_s, false, 0, u"99"_s, false}},
        {"operacao sem PIS/COFINS",
         "01",
         "000001",
         "3",
         "1",
         0.65,
         3,
         false,
         {0, u"99"_s, false, 0, u"99"_s, false}},
        {"simples sem PARANFE le o produto",
         "02",
         "000001",
         "1",
         "0",
         0.65,
         3,
         false,
         {0.65, u"01"_s, false, 2, u"02"_s, false}},
        {"CST vazio com aliquota padrao",
         "01",
         "000001",
         "3",
         "0",
         0.65,
         3,
         false,
         {0.65, u"01"_s, false, 2, u"02"_s, false}},
        {"CST vazio sem aliquota padrao",
         "01",
         "000001",
         "3",
         "0",
         0,
         3,
         false,
         {0, u"99"_s, false, 2, u"02"_s, false}},
        {"substituicao e outro CST",
         "01",
         "000002",
         "3",
         "0",
         0.65,
         3,
         false,
         {0, u"99"_s, true, 0, u"06"_s, false}},
        {"produto desconhecido na saida",
         "01",
         "999999",
         "3",
         "0",
         1.65,
         0,
         false,
         {1.65, u"01"_s, false, 0, u"99"_s, false}},
        {"entrada CST vazio",
         "01",
         "000003",
         "3",
         "0",
         1.65,
         7.6,
         true,
         {1.65, u"50"_s, false, 0, u"99"_s, true}},
        {"entrada CST vazio sem padrao",
         "01",
         "000003",
         "3",
         "0",
         0,
         7.6,
         true,
         {0.5, u"99"_s, false, 0, u"99"_s, true}},
        {"entrada sem PIS/COFINS",
         "01",
         "000003",
         "3",
         "1",
         1.65,
         7.6,
         true,
         {0, u"99"_s, false, 0, u"99"_s, true}},
        {"entrada produto desconhecido", "01", "999'99", "3", "0", 1.65, 7.6, true, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        funcoes::TDadosPisCofins dados;
        dados.CstPis = u"lixo"_s;
        funcoes::RetornaDadosPisCofins(conexao, QString::fromUtf8(caso.empresa),
                                       QString::fromUtf8(caso.produto), QString::fromUtf8(caso.crt),
                                       QString::fromUtf8(caso.naoGera), caso.aliqPisPadrao,
                                       caso.aliqCofinsPadrao, caso.entrada, dados);
        EXPECT_EQ(dados.CstPis, caso.esperado.CstPis);
        EXPECT_DOUBLE_EQ(dados.AliqPis, caso.esperado.AliqPis);
        EXPECT_EQ(dados.PisST, caso.esperado.PisST);
        EXPECT_EQ(dados.cstCofins, caso.esperado.cstCofins);
        EXPECT_DOUBLE_EQ(dados.AliqCofins, caso.esperado.AliqCofins);
        EXPECT_EQ(dados.CofinsST, caso.esperado.CofinsST);
    }
}

TEST_F(TributosTest, PisCofinsSemTabelaDeParametrosNFe)
{
    banco.Executa(u"DROP TABLE PARANFE"_s);
    funcoes::TDadosPisCofins dados;
    funcoes::RetornaDadosPisCofinsSaida(conexao, u"01"_s, u"000001"_s, u"1"_s, u"0"_s, 0.65, 3,
                                        dados);
    EXPECT_EQ(dados.CstPis, u"01"_s);
}

TEST_F(TributosTest, AliquotaICMSDoEstado)
{
    struct Caso
    {
        const char *estado;
        double aliquota;
    };
    const Caso casos[] = {{"SP", 18}, {"RJ", 20}, {"XX", 18}, {"ZZ", 18}, {"S'", 18}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.estado);
        EXPECT_DOUBLE_EQ(funcoes::AliquotaICMSEstado(QString::fromUtf8(caso.estado), conexao),
                         caso.aliquota);
    }
}

TEST_F(TributosTest, SegmentoRetem)
{
    EXPECT_TRUE(funcoes::SegmentoRetemPisCofins(u"001"_s, conexao));
    EXPECT_FALSE(funcoes::SegmentoRetemPisCofins(u"002"_s, conexao));
    EXPECT_FALSE(funcoes::SegmentoRetemPisCofins(u"0'3"_s, conexao));
    EXPECT_FALSE(funcoes::SegmentoRetemPisCofins(u"0001"_s, conexao));
}

TEST(CSTComSubstituicaoTest, TabelaDeCSTeCSOSN)
{
    struct Caso
    {
        const char *csosn;
        const char *cst;
        bool simples;
        bool esperado;
    };
    const Caso casos[] = {
        // ICMS CST (origin digit first)
        {"", "010", false, true},
        {"", "030", false, true},
        {"", "060", false, true},
        {"", "070", false, true},
        {"", "090", false, true},
        {"", "000", false, false},
        {"", "020", false, false},
        {"", "040", false, false},
        {"", "51", false, false},
        {"", "60", false, true},
        {"", "260", false, true},
        // CSOSN of the Simples Nacional (origin digit first)
        {"0201", "060", true, true},
        {"0202", "", true, true},
        {"0203", "", true, true},
        {"0500", "", true, true},
        {"0900", "", true, true},
        {"0101", "060", true, false},
        {"0102", "", true, false},
        {"0400", "", true, false},
        {"201", "", true, true},
        {"", "060", true, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.csosn) + "/" + caso.cst);
        EXPECT_EQ(funcoes::CSTComSubstituicao(QString::fromUtf8(caso.csosn),
                                              QString::fromUtf8(caso.cst), caso.simples),
                  caso.esperado);
    }
}

TEST(CFOPDevolucaoTest, SoCodigosInteirosDaLista)
{
    struct Caso
    {
        const char *cfop;
        bool devolucao;
    };
    const Caso casos[] = {{"5202", true}, {"1202", true},  {"7556", true}, {"5102", false},
                          {"120", false}, {"02|1", false}, {"", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cfop);
        EXPECT_EQ(funcoes::CFOPDevolucao(QString::fromUtf8(caso.cfop)) > 0, caso.devolucao);
    }
    EXPECT_EQ(funcoes::CFOPDevolucao(u"1202"_s), 1);
    EXPECT_EQ(funcoes::CFOPDevolucao(u"1203"_s), 6);
}

TEST(ValidaCSTIPIComCFOPTest, AvisaSoQuandoADirecaoNaoCombina)
{
    struct Caso
    {
        const char *cfop;
        const char *cst;
        const char *alerta;
    };
    const Caso casos[] = {
        {"1102", "50",
         "Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve ser menor que "
         "50."},
        {"1102", "49", ""},
        {"5102", "49",
         "Para operações de saída(CFOP iniciando por 5, 6 ou 7), o CST IPI deve ser maior ou igual "
         "a 50."},
        {"6102", "50", ""},
        {"", "49", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cfop);
        TMensagensGravadas mensagens;
        funcoes::ValidaCSTIPIComCFOP(QString::fromUtf8(caso.cfop), QString::fromUtf8(caso.cst));
        const QString alerta = QString::fromUtf8(caso.alerta);
        EXPECT_EQ(mensagens.alertas(), alerta.isEmpty() ? QStringList() : QStringList{alerta});
    }
    EXPECT_THROW(funcoes::ValidaCSTIPIComCFOP(u"X102"_s, u"50"_s), EConvertError);
}

TEST(ValidaCSTIPITest, CompletaConsultaEEsvaziaODesconhecido)
{
    QStringList consultados;
    funcoes::Servicos().ExisteCstIpi = [&](TFbConexao &, const QString &pCodigo) {
        consultados << pCodigo;
        return pCodigo == u"05"_s;
    };
    TFbConexao semUso;
    QLineEdit edit;
    TMensagensGravadas mensagens;
    edit.setText(u"5"_s);
    EXPECT_TRUE(funcoes::ValidaCSTIPI(semUso, &edit));
    EXPECT_EQ(edit.text(), u"05"_s);
    edit.setText(u"99"_s);
    EXPECT_FALSE(funcoes::ValidaCSTIPI(semUso, &edit));
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Código de CST IPI não cadastrado."_s});
    edit.setText(u"  "_s);
    EXPECT_TRUE(funcoes::ValidaCSTIPI(semUso, &edit));
    EXPECT_EQ(consultados, (QStringList{u"05"_s, u"99"_s}));
    funcoes::Servicos().ExisteCstIpi = nullptr;
}

TEST(ValidaInscricaoEstadualTest, Despacho)
{
    struct Caso
    {
        const char *ie;
        const char *uf;
        bool valida;
    };
    const Caso casos[] = {
        {"ISENTO", "SP", true},
        {"", "SP", false},
        {"123", "sp", true},
        {"123", "XX", true},
        {"110.042.490.114", "SP", true}, // a valid SP registration (the state's published example)
        {"110.042.490.115", "SP", false},
        {"isento", "SP", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.ie) + "/" + caso.uf);
        EXPECT_EQ(funcoes::ValidaInscricaoEstadual(QString::fromUtf8(caso.ie),
                                                   QString::fromUtf8(caso.uf)),
                  caso.valida);
    }
}

} // namespace
