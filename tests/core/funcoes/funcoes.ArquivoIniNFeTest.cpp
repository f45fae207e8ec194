#include "core/funcoes/funcoes.ArquivoIniNFe.h"

#include "core/session/USessao.h"
#include "platform/PastaAplicacao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

class ArquivoIniNFeTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();
    QString serial = TSessao::getInstancia().SerialHD();

    void SetUp() override
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        CriaTabelasLeitura(banco, {u"FILIAIS"_s});
        CriaTabelasLeitura(banco, {u"NFECERT"_s, u"PARANFE"_s, u"PARANFEWS"_s});
        banco.Executa({
            u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
            u"INSERT INTO NFECERT VALUES ('01', 'OUTRO', 'Certificado=Empresa Teste' || "
            u"ASCII_CHAR(13) || "
            "ASCII_CHAR(10) || 'NumeroLote=3')"_s,
            u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, UFWS, DIRETORIOXSD, DIRETORIOXML, "
            u"PORTALFISCAL, "
            "VERSAODADOSCABECXML, VERSAOENVILOTEXML, VERSAOPROCLOTEXML, USAENVIOSINCRONO) VALUES "
            "('01', '2', "
            "'AN', 'C:\\NFe\\XSD', 'C:\\NFe\\XML', 'SVRS', '4.00', '4.00', '4.00', 'S')"_s,
            u"INSERT INTO PARANFEWS VALUES ('AN', 'D', '2', "
            "'https://hom1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx', '1.01')"_s,
            u"INSERT INTO PARANFEWS VALUES ('AN', 'D', '1', 'https://producao', '1.01')"_s,
        });
        funcoes::CodEmpresaAtual = u"01"_s;
    }
    void TearDown() override
    {
        funcoes::CodEmpresaAtual.clear();
        funcoes::EmContingenciaSVC = false;
        PastaAplicacao::DefineCaminho(QString());
    }
};

TEST_F(ArquivoIniNFeTest, ArquivoIgualAoModelo)
{
    funcoes::TArquivoIni arquivoIni;
    funcoes::GeraArquivoIniNFe(conexao, u"15"_s, u"01"_s, arquivoIni);
    EXPECT_EQ(conteudo(PastaAplicacao::Caminho() + u"KOV_NFe.ini"_s),
              conteudo(QStringLiteral(TK_DADOS_TESTE) + u"/KOV_NFe.ini"_s));
    EXPECT_EQ(arquivoIni.urlws,
              u"https://hom1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"_s);
    EXPECT_EQ(arquivoIni.versao, u"1.01"_s);
    EXPECT_EQ(arquivoIni.ufSigla, u"AN"_s);
    EXPECT_EQ(arquivoIni.ufIbge, u"35"_s); // AN has no IBGE code: the branch's state
    EXPECT_EQ(arquivoIni.tipoAmbiente, u"2"_s);
}

TEST_F(ArquivoIniNFeTest, LoteVazioMantemODoCertificado)
{
    funcoes::TArquivoIni arquivoIni;
    funcoes::GeraArquivoIniNFe(conexao, QString(), u"01"_s, arquivoIni);
    EXPECT_TRUE(conteudo(PastaAplicacao::Caminho() + u"KOV_NFe.ini"_s)
                    .startsWith("[NFe]\r\nCertificado=Empresa Teste\r\nNumeroLote=3\r\n"));
}

TEST_F(ArquivoIniNFeTest, ContingenciaSVCNaoVaiAoArquivo)
{
    funcoes::EmContingenciaSVC = true;
    funcoes::TArquivoIni arquivoIni;
    funcoes::GeraArquivoIniNFe(conexao, QString(), u"01"_s, arquivoIni);
    EXPECT_EQ(arquivoIni.ufSigla, u"VA"_s);
    EXPECT_EQ(arquivoIni.ufIbge, u"35"_s);
}

TEST_F(ArquivoIniNFeTest, TextoDoProprioComputadorAntesDoDeOutro)
{
    QString texto = u"antes"_s;
    funcoes::RetornaTextoCertificado(conexao, u"01"_s, texto);
    EXPECT_TRUE(texto.startsWith(u"Certificado=Empresa Teste"_s)); // the other computer's row
    banco.Executa(u"INSERT INTO NFECERT VALUES ('01', '"_s + serial
                  + u"', '[NFe]' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Proprio=1')"_s);
    funcoes::RetornaTextoCertificado(conexao, u"01"_s, texto);
    EXPECT_EQ(texto, u"[NFe]\r\nProprio=1"_s);
    funcoes::TArquivoIni arquivoIni;
    funcoes::GeraArquivoIniNFe(conexao, QString(), u"01"_s, arquivoIni);
    EXPECT_TRUE(conteudo(PastaAplicacao::Caminho() + u"KOV_NFe.ini"_s)
                    .startsWith("[NFe]\r\nProprio=1\r\nTipoAmbiente=2\r\n"));
    funcoes::RetornaTextoCertificado(conexao, u"'9"_s, texto);
    EXPECT_EQ(texto, QString());
}

TEST_F(ArquivoIniNFeTest, SemTabelaDeCertificadosNadaMuda)
{
    banco.Executa(u"DROP TABLE NFECERT"_s);
    QString texto = u"antes"_s;
    funcoes::RetornaTextoCertificado(conexao, u"01"_s, texto);
    EXPECT_EQ(texto, u"antes"_s);
}

} // namespace
