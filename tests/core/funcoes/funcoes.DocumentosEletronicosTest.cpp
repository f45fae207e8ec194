#include "core/funcoes/funcoes.DocumentosEletronicos.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DocumentosEletronicosTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"FILIAIS"_s});
        banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'RJ')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('03', 'PR')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('04', '')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('05', 'P')"_s});
        funcoes::CodEmpresaAtual = u"01"_s;
    }
    void TearDown() override { funcoes::CodEmpresaAtual.clear(); }
};

TEST_F(DocumentosEletronicosTest, BancoAntigoSemTabelasRespondeFalso)
{
    EXPECT_FALSE(funcoes::UtilizaNFe(conexao));
    EXPECT_FALSE(funcoes::UtilizaNFCe(conexao));
    EXPECT_FALSE(funcoes::UtilizaNFSe(conexao));
    EXPECT_FALSE(funcoes::UtilizaSAT(conexao));
    EXPECT_FALSE(funcoes::UtilizaREDF(conexao));
    EXPECT_FALSE(funcoes::UtilizaIntegracaoG2KA(conexao));
}

TEST_F(DocumentosEletronicosTest, UsoPelaLinhaDaFilial)
{
    CriaTabelasLeitura(banco,
                       {u"PARANFE"_s, u"PARANFCE"_s, u"PARANFSE"_s, u"PARASAT"_s, u"PARANF"_s});
    banco.Executa(
        {u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '1')"_s,
         u"INSERT INTO PARANFCE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"_s,
         u"INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, INTEGG2KA, UTILIZAOFFLINEG2KA) "
         "VALUES ('01', '1', 'S', 'S')"_s,
         u"INSERT INTO PARANF (UTILIZAREDF) VALUES ('S')"_s});
    EXPECT_FALSE(funcoes::UtilizaNFe(conexao)); // a row of another branch only
    EXPECT_TRUE(funcoes::UtilizaNFCe(conexao));
    EXPECT_TRUE(funcoes::UtilizaNFSe(conexao));
    EXPECT_TRUE(funcoes::UtilizaSAT(conexao));
    EXPECT_TRUE(funcoes::UtilizaREDF(conexao));
    EXPECT_TRUE(funcoes::UtilizaIntegracaoG2KA(conexao));
    funcoes::CodEmpresaAtual = u"02"_s;
    EXPECT_TRUE(funcoes::UtilizaNFe(conexao));
    EXPECT_FALSE(funcoes::UtilizaREDF(conexao)); // RJ
    EXPECT_FALSE(funcoes::UtilizaIntegracaoG2KA(conexao));
    funcoes::CodEmpresaAtual = u"'1"_s;
    EXPECT_FALSE(funcoes::UtilizaNFCe(conexao));
    funcoes::CodEmpresaAtual.clear(); // before the login
    EXPECT_FALSE(funcoes::UtilizaNFCe(conexao));
}

TEST_F(DocumentosEletronicosTest, ContingenciaSVCPeloEstado)
{
    struct Caso
    {
        const char *filial;
        const char *codigo;
    };
    const Caso casos[] = {{"01", "VA"}, {"02", "VA"}, {"03", "VR"},
                          {"04", ""},   {"05", ""},   {"99", ""}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.filial);
        QString codigo = u"antes"_s;
        funcoes::RetornaTipoContingenciaSVC(QString::fromUtf8(caso.filial), conexao, codigo);
        EXPECT_EQ(codigo, QString::fromUtf8(caso.codigo));
    }
}

TEST(CodigoIBGEEstadoTest, CodigosDasUnidades)
{
    struct Caso
    {
        const char *uf;
        int codigo;
    };
    const Caso casos[] = {{"DF", 53}, {"SP", 35}, {"RO", 11}, {"GO", 52},
                          {"XX", 0},  {"sp", 0},  {"", 0}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.uf);
        EXPECT_EQ(funcoes::CodigoIBGEEstado(QString::fromUtf8(caso.uf)), caso.codigo);
    }
}

TEST_F(DocumentosEletronicosTest, AmbienteEStatusDeDenegacao)
{
    CriaTabelasLeitura(banco, {u"PARANFE"_s, u"COMPLNFE"_s});
    banco.Executa({u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', NULL)"_s,
                   u"INSERT INTO COMPLNFE VALUES ('01', '10', '1', 'A0', 'D', 302)"_s,
                   u"INSERT INTO COMPLNFE VALUES ('01', '11', '1', '1', 'A', 100)"_s});
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(conexao, u"01"_s), 2);
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(conexao, u"02"_s), 0);
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(conexao, u"'9"_s), 0);
    QString texto;
    funcoes::RetornaStatusProcNFe(u"01"_s, u"10"_s, u"1"_s, conexao, true, false, texto);
    EXPECT_EQ(texto, u"Uso denegado: Irregularidade fiscal do destinatário junto à SEFAZ."_s);
    funcoes::RetornaStatusProcNFe(u"01"_s, u"10"_s, u"A0"_s, conexao, false, true, texto);
    EXPECT_EQ(texto, u"NF-e denegada, irregularidade fiscal do destinatário junto à SEFAZ."_s);
    funcoes::RetornaStatusProcNFe(u"01"_s, u"11"_s, u"1"_s, conexao, true, false, texto);
    EXPECT_EQ(texto, QString());
    banco.Executa(u"DROP TABLE PARANFE"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    funcoes::RetornaTipoAmbienteNFe(conexao, u"01"_s);
                }).startsWith(u"Não foi possível consultar tipo de ambiente eletrônico.\r"_s));
}

} // namespace
