#include "core/util/UClassFuncoes.Fiscal.h"

#include "core/funcoes/funcoes.Servicos.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"
#include "tests/support/TabelasNucleo.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace F = UClassFuncoes::TFuncoes;

namespace {

/// A branch with the three fields the session shows.
TFiliais filialFiscal(const QString &pCodigo, const QString &pNome, const QString &pCgc = {})
{
    TFiliais f;
    f.Codempresa = pCodigo;
    f.Nomeempresa = pNome;
    f.Cgc = pCgc;
    return f;
}

TEST(SerieContingenciaTest, VerificaEConverte)
{
    struct Caso
    {
        const char *serie;
        bool contingencia;
    };
    const Caso casos[] = {{"910", true}, {"909", false}, {"B0", true}, {"b0", false}, {"1", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.serie);
        EXPECT_EQ(F::VerificaSerieContingencia(QString::fromUtf8(caso.serie)), caso.contingencia);
    }
    struct Conversao
    {
        const char *serie;
        bool codigo;
        bool normalizada;
        const char *resultado;
    };
    const Conversao conversoes[] = {
        {"1", true, false, "01"},        {"1", false, false, "01"},
        {"001", false, false, "01"},     {"12", true, false, "12"},
        {"910", true, false, "A0"},      {"910", false, false, "910"},
        {"920", true, false, "B0"},      {"123", true, false, "123"},
        {"A0", false, false, "910"},     {"A0", false, true, "10"},
        {"a0", false, false, "910"},     {"B0", false, true, "20"},
        {"X", false, false, "X"},        {"XY", false, false, "000"},
        {" 1234", true, false, " 1234"}, {"12 34", false, false, "12 34"},
    };
    for (const auto &caso : conversoes) {
        SCOPED_TRACE(std::string(caso.serie) + (caso.codigo ? " codigo" : "")
                     + (caso.normalizada ? " norm" : ""));
        EXPECT_EQ(
            F::RetornaSerieConvertida(QString::fromUtf8(caso.serie), caso.codigo, caso.normalizada),
            QString::fromUtf8(caso.resultado));
    }
}

TEST(DiretorioXMLTest, ProblemaEDicaPorTipo)
{
    TMensagensGravadas mensagens;
    EXPECT_FALSE(F::ValidaDiretorioXML(u"  "_s, TTipoDiretorio::tDirNFSe, true));
    EXPECT_EQ(mensagens.textos(TTipoCaixa::Alerta),
              QStringList{u"Diretório informado para XML    está vazio.\r\r"_s});
    mensagens.limpa();
    EXPECT_FALSE(F::ValidaDiretorioXML(u"/nao/existe"_s, TTipoDiretorio::tDirNFCe, true));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Diretório informado para XML /nao/existe não "
                                               u"existe.\r\rRevise o diretório definido nas "
                                               "configurações da NFC-e."_s});
    mensagens.limpa();
    EXPECT_TRUE(F::ValidaDiretorioXML(QDir::tempPath(), TTipoDiretorio::tDirNFe, true));
    EXPECT_FALSE(F::ValidaDiretorioXML(u""_s, TTipoDiretorio::tDirNFe, false));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST(PastasTest, CriaEApagaSoArquivos)
{
    TBancoDeTeste semUso; // only for its temporary folder
    PastaAplicacao::DefineCaminho(semUso.Pasta().Caminho());
    F::CriaPastaNoFilePath(u"XML"_s);
    const QString pasta = PastaAplicacao::Caminho() + u"XML"_s;
    ASSERT_TRUE(QDir(pasta).exists());
    QDir(pasta).mkdir(u"sub"_s);
    for (const QString &nome : {u"a.xml"_s, u"b.txt"_s}) {
        QFile arquivo(pasta + u'/' + nome);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    F::DeletaTodosArquivosNoDiretorio(pasta);
    EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"sub"_s});
    F::DeletaTodosArquivosNoDiretorio(pasta + u"/falta"_s);
    PastaAplicacao::DefineCaminho(QString());
}

class FiscalSessaoTest : public TBancoCompartilhadoTest
{
protected:
    QStringList vinculos;   // CST/CFOP links inserted
    QStringList existentes; // links that exist

    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"CADUSUA"_s});
        CriaTabelasLeitura(banco, {u"PARANFE"_s, u"COMPLNFE"_s, u"NFSAIDC"_s, u"PARADIV"_s});
        for (const char *nome : {"ADMIN", "ANA"}) {
            TCadusua usuario;
            usuario.Usuario = QString::fromUtf8(nome);
            TCadusuaDao(banco.Conexao()).FInsere(usuario);
        }
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         if (pCodigo == u"01"_s)
                                             return filialFiscal(u"01"_s, u"Matriz"_s);
                                         return std::nullopt;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TSessao::get().limpaAcessos();
        funcoes::Servicos().ExisteCstCfop = [this](TFbConexao &, const QString &pCst,
                                                   const QString &pCfop) {
            return existentes.contains(pCst + u'/' + pCfop);
        };
        funcoes::Servicos().InsereCstCfop = [this](TFbConexao &, const QString &pCst,
                                                   const QString &pCfop) {
            if (pCfop == u"9999"_s)
                throw EBase(
                    u"Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: chave"_s);
            vinculos << pCst + u'/' + pCfop;
            return true;
        };
    }
    void TearDown() override
    {
        funcoes::Servicos().ExisteCstCfop = nullptr;
        funcoes::Servicos().InsereCstCfop = nullptr;
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
    }

    void contingenciaHa(int pDias, std::optional<int> pParadiv)
    {
        banco.Executa(
            {u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML) "
             "VALUES ('01', '1', 'SVRS', '1.00')"_s,
             u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, STATUS) VALUES ('01', '7', 'T')"_s,
             u"INSERT INTO NFSAIDC VALUES ('01', '7', '%1')"_s.arg(
                 QDate::currentDate().addDays(-pDias).toString(u"yyyy-MM-dd"_s))});
        if (pParadiv)
            banco.Executa(u"INSERT INTO PARADIV (ID_DESCRICAO, CAMPOINTEGER) VALUES "
                          "('TRANSMISSAONFECONTIGENCIA', %1)"_s.arg(*pParadiv));
    }
};

TEST_F(FiscalSessaoTest, ContingenciaPelaIdade)
{
    const QString pergunta =
        u"\r\nDeseja abrir a rotina de transmissão de NF-e em contingência para realizar a "
        "transmissão?"_s;
    contingenciaHa(2, std::nullopt);
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({true});
    QWidget tela;
    tela.setWindowTitle(u"Nota"_s);
    EXPECT_EQ(F::ValidaContingenciaEpec(banco.Conexao(), u"01"_s, &tela), 1);
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Existe NF-e em contingência que não foi transmitida."_s + pergunta});
    EXPECT_EQ(tela.windowTitle(), u"Nota - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"_s);

    banco.Executa(u"UPDATE NFSAIDC SET DT_EMISSAO = DT_EMISSAO - 1"_s);
    EXPECT_EQ(F::ValidaContingenciaEpec(banco.Conexao(), u"01"_s, nullptr),
              0); // three days, no PARADIV row
    banco.Executa(
        u"INSERT INTO PARADIV (ID_DESCRICAO, CAMPOINTEGER) VALUES ('TRANSMISSAONFECONTIGENCIA', 0)"_s);
    mensagens.limpa();
    EXPECT_EQ(F::ValidaContingenciaEpec(banco.Conexao(), u"01"_s, nullptr), 2);
    EXPECT_EQ(
        mensagens.alertas(),
        QStringList{
            u"Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\nA rotina "
            u"de "
            "transmissão de NF-e em contingência será aberta para realizar a transmissão."_s});
}

TEST_F(FiscalSessaoTest, SemNFeOuSemParametrosNadaAFazer)
{
    TMensagensGravadas mensagens;
    EXPECT_EQ(F::ValidaContingenciaEpec(banco.Conexao(), u"01"_s, nullptr), 0); // no PARANFE row
    banco.Executa(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"_s);
    EXPECT_TRUE(F::EmitirNFe(banco.Conexao()));
    EXPECT_EQ(F::ValidaContingenciaEpec(banco.Conexao(), u"01"_s, nullptr), 0);
    EXPECT_EQ(mensagens.textos(TTipoCaixa::Alerta).size(), 1);
    banco.Executa(u"DROP TABLE PARANFE"_s);
    EXPECT_FALSE(F::EmitirNFe(banco.Conexao()));
}

TEST_F(FiscalSessaoTest, InsereOsCFOPsDaLista)
{
    TFbConexao &conexao = banco.Conexao();
    EXPECT_TRUE(F::InsereCST_CFOP(&conexao, u"060"_s, u"5102"_s));
    EXPECT_TRUE(F::InsereCST_CFOP(&conexao, u"060"_s, u"5403,       6403, 6404"_s));
    EXPECT_EQ(vinculos, (QStringList{u"060/5102"_s, u"060/5403"_s, u"060/6403"_s, u"060/6404"_s}));
    EXPECT_FALSE(F::InsereCST_CFOP(nullptr, u"060"_s, u"5102"_s));
    EXPECT_FALSE(F::InsereCST_CFOP(&conexao, u" "_s, u"5102"_s));
    TMensagensGravadas mensagens;
    EXPECT_FALSE(F::InsereCST_CFOP(&conexao, u"060"_s, u"9999"_s));
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Falha ao vincular CST ao CFOP.\rMotivo: "
                                                   u"Ocorreu um erro ao tentar inserir os dados da "
                                                   "TCst_cfopDao.\rMotivo: chave"_s});
}

TEST_F(FiscalSessaoTest, VinculoPorNivelDeAcesso)
{
    TFbConexao &conexao = banco.Conexao();
    const QString semVinculo =
        u"O CST 060 não está vinculado ao(s) CFOP(s) 5102.\rPara vincular um CFOP a um CST "
        "acesse: \r'Cadastros > Produtos > Dados Tributários > CST'."_s;
    existentes << u"060/5405"_s;
    EXPECT_TRUE(F::ValidaCSTCFOP(&conexao, u"060"_s, u"5405"_s, u"000001"_s, 1));

    TSessao::get().DefineUsuarioLogado(u"ANA"_s);
    TSessao::get().DefineNivelAcesso(u"1"_s, u"FCST"_s); // read only
    {
        TMensagensGravadas mensagens;
        EXPECT_FALSE(F::ValidaCSTCFOP(&conexao, u"060"_s, u"5102"_s, u"000001"_s, 1));
        EXPECT_EQ(mensagens.alertas(), QStringList{semVinculo});
        EXPECT_TRUE(mensagens.perguntas().isEmpty());
    }
    TSessao::get().DefineNivelAcesso(u"2"_s, u"FCST"_s);
    {
        TMensagensGravadas mensagens;
        mensagens.respondePerguntas({true});
        EXPECT_TRUE(F::ValidaCSTCFOP(&conexao, u"060"_s, u"5102"_s, u"000001"_s, 1));
        EXPECT_EQ(
            mensagens.perguntas(),
            QStringList{
                u"O CFOP 5102 não está vinculado ao CST 060 do produto 000001.\rDeseja vincular os "
                "cadastros?"_s});
        EXPECT_EQ(mensagens.informacoes(), QStringList{u"Cadastros vinculados."_s});
    }
    TSessao::get().limpaAcessos();
    TSessao::get().DefineNivelAcesso(u"0"_s, u"FCST"_s);
    TSessao::get().DefineUsuarioLogado(u"ADMIN"_s); // always offered the link
    {
        TMensagensGravadas mensagens;
        mensagens.respondePerguntas({false});
        EXPECT_FALSE(F::ValidaCSTCFOP(&conexao, u"060"_s, u"5102"_s, QString(), 1));
        EXPECT_EQ(
            mensagens.perguntas(),
            QStringList{
                u"O CFOP 5102 não está vinculado ao CST 060.\rDeseja vincular os cadastros?"_s});
        EXPECT_EQ(mensagens.alertas(), QStringList{semVinculo});
    }
}

} // namespace
