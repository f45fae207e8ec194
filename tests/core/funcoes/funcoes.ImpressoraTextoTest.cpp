#include "core/funcoes/funcoes.ImpressoraTexto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Records what the configuration sends; the job starts as the test says. Each style role is
/// written as its name, so the order can be read back.
class TMotorGravado : public TMotorImpressaoTexto
{
public:
    bool abre = true;
    int aberturas = 0;
    QStringList enviados;

    bool IniciaImpr(TFbConexao &) override
    {
        ++aberturas;
        return abre;
    }
    QString Sequencia(TEstiloImpressao pEstilo) const override
    {
        static const QStringList nomes = {u"Compr175"_s,  u"FimCompr175"_s, u"Compr20"_s,
                                          u"FimCompr20"_s, u"Elite12"_s,    u"FimElite12"_s,
                                          u"Negrito"_s,   u"FimNegrito"_s,  u"Expandido"_s,
                                          u"FimExpandido"_s, u"8Linhas"_s,  u"6Linhas"_s};
        return nomes.at(int(pEstilo));
    }
    void ImprComo(const QString &pEfeito) override { enviados << pEfeito; }
    void ImprString(const QString &pEfeito, const QString &pTexto, bool pFimLinha,
                    int pColuna) override
    {
        enviados << u"[%1|%2|%3|%4]"_s.arg(pEfeito, pTexto).arg(pFimLinha).arg(pColuna);
    }
};

const QStringList fimDosEstilos = {u"FimCompr175"_s, u"FimCompr20"_s, u"FimElite12"_s,
                                   u"FimNegrito"_s,  u"FimExpandido"_s, u"6Linhas"_s};

class ImpressoraTextoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress relatorP{banco.Conexao()};
    TQueryBdeDbExpress padrao{banco.Conexao()};
    TMotorGravado motor;
    TMensagensGravadas mensagens;
    const QString computador = funcoes::NomeComputador();

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"RELATORP"_s, u"RLPADRAO"_s, u"PARACAD"_s, u"PARAFAT"_s});
        banco.Executa({u"INSERT INTO PARACAD (CODEMPRESA, CONFIGIMPRESSORAPORFILIAL) VALUES ('01', 'N')"_s,
                       u"INSERT INTO PARAFAT (CODEMPRESA, USARPREVIEWFASTREPORT) VALUES ('01', 'S')"_s});
        relatorP.SQL(u"Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu "
                     "and ConfigLocal = :ConfigLocal"_s);
        padrao.SQL(u"Select * From RlPadrao"_s);
        Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
        funcoes::CodEmpresaAtual = u"03"_s;
    }
    void TearDown() override
    {
        funcoes::CodEmpresaAtual.clear();
        funcoes::ConfigImpressaoAvulsa.fill({});
        TMotorImpressaoTexto::EstiloWindowsAtivo = false;
    }
    void linha(const QString &pOpcao, const QString &pLocal, int pTamanho, int pCabecalho,
               int pRodape, const QString &pImpressora = u"pfEpson24pinos"_s,
               const QString &pWindows = u"N"_s)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, LINHASCABECALHO, "
                "LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, "
                "TAMFONTEWIN, ZOOM, PAISAGEM, NOMEFONTE, ESTILOFONTE) VALUES ('TRV', :O, :L, :T, :C, "
                ":R, 'LPT1', 'pCompr20', 'V', 'F', 'V', :I, :W, 9, 100, 'S', 'Courier New', "
                "'[fsBold]')"_s);
        qry.ParamByName(u"O"_s).AsString(pOpcao);
        qry.ParamByName(u"L"_s).AsString(pLocal);
        qry.ParamByName(u"T"_s).AsInteger(pTamanho);
        qry.ParamByName(u"C"_s).AsInteger(pCabecalho);
        qry.ParamByName(u"R"_s).AsInteger(pRodape);
        qry.ParamByName(u"I"_s).AsString(pImpressora);
        qry.ParamByName(u"W"_s).AsString(pWindows);
        qry.ExecSql();
    }
    bool configura(const QString &pTela = u"FRelVendasMensal"_s, int pQuantidade = 0,
                   const QString &pNome = QString())
    {
        return funcoes::ConfiguraImpressoraTexto(motor, pTela, relatorP, padrao, pQuantidade, pNome);
    }
};

TEST_F(ImpressoraTextoTest, ComputadorSemLinhaPropriaUsaADefault)
{
    linha(u"FRelVend"_s, u"*DEFAULT*"_s, 66, 3, 2);
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.QtLines, 61);
    EXPECT_EQ(motor.LinesHeader, 3);
    EXPECT_EQ(motor.LinesFooter, 2);
    EXPECT_EQ(funcoes::LinhasCabecalho, 3);
    EXPECT_EQ(funcoes::LinhasRodape, 2);
    EXPECT_EQ(motor.PrinterPort, u"LPT1"_s);
    EXPECT_EQ(motor.PrinterName, pfEpson24pinos);
    EXPECT_TRUE(motor.Paisagem);
    EXPECT_EQ(motor.TamFonteWin, 9);
    EXPECT_EQ(motor.Zoom, 100);
    EXPECT_EQ(motor.NomeFonte, u"Courier New"_s);
    EXPECT_EQ(motor.EstiloFonte, TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(motor.Sistema, u"TRV"_s);
    EXPECT_EQ(motor.OpcaoMenu, u"FRelVend"_s);
    EXPECT_EQ(motor.ConfigLocal, u"*DEFAULT*"_s);
    EXPECT_EQ(motor.enviados, fimDosEstilos + QStringList({u"Compr20"_s, u"Negrito"_s, u"8Linhas"_s}));
    EXPECT_TRUE(motor.UtilizarFastReport);
}

TEST_F(ImpressoraTextoTest, LinhaDoComputadorVemPrimeiro)
{
    linha(u"FRelVend"_s, u"*DEFAULT*"_s, 66, 3, 2);
    linha(u"FRelVend"_s, computador, 40, 0, 0, u"pfRima"_s);
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.QtLines, 40);
    EXPECT_EQ(motor.PrinterName, pfRima);
    EXPECT_EQ(motor.ConfigLocal, computador);
}

TEST_F(ImpressoraTextoTest, ChavePorFilial)
{
    banco.Executa(u"UPDATE PARACAD SET CONFIGIMPRESSORAPORFILIAL = 'S'"_s);
    EXPECT_EQ(funcoes::NomeConfigImpressora(banco.Conexao(), u"FRelVend"_s), u"03FRelVend"_s);
    linha(u"03FRelVend"_s, u"*DEFAULT*"_s, 50, 0, 0);
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.QtLines, 50);
    EXPECT_EQ(motor.OpcaoMenu, u"03FRelVend"_s);
}

TEST_F(ImpressoraTextoTest, LimiteDeLinhasForaDoModoWindows)
{
    struct Caso { const char *nome; const char *windows; int linhas; bool marcador; };
    const Caso casos[] = {{"texto", "N", 64, false}, {"windows S", "S", 80, true},
                          {"windows V", "V", 80, true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM RELATORP"_s);
        linha(u"FRelVend"_s, u"*DEFAULT*"_s, 80, 0, 0, u"pfRima"_s, QString::fromUtf8(caso.windows));
        ASSERT_TRUE(configura());
        EXPECT_EQ(motor.QtLines, caso.linhas);
        EXPECT_EQ(motor.Windows.PrintForWindows, caso.marcador);
        EXPECT_EQ(TMotorImpressaoTexto::EstiloWindowsAtivo, caso.marcador);
    }
}

TEST_F(ImpressoraTextoTest, ModeloDesconhecidoDeixaOAnterior)
{
    linha(u"FRelVend"_s, u"*DEFAULT*"_s, 66, 0, 0, u"pfMatricial"_s);
    motor.PrinterName = pfBematech;
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.PrinterName, pfBematech);
}

TEST_F(ImpressoraTextoTest, AnaliseDeMarkupLongaSemPreview)
{
    ASSERT_TRUE(configura(u"FMarkup"_s, 25000, u"MARKUPANA"_s));
    EXPECT_FALSE(motor.UtilizarFastReport);
    ASSERT_TRUE(configura(u"FMarkup"_s, 20000, u"MARKUPANA"_s));
    EXPECT_TRUE(motor.UtilizarFastReport);
    banco.Executa(u"ALTER TABLE PARAFAT DROP USARPREVIEWFASTREPORT"_s);
    ASSERT_TRUE(configura());
    EXPECT_FALSE(motor.UtilizarFastReport);
}

TEST_F(ImpressoraTextoTest, ImpressoraQueNaoAbreAvisa)
{
    linha(u"FRelVend"_s, u"*DEFAULT*"_s, 66, 0, 0);
    motor.abre = false;
    EXPECT_FALSE(configura());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Não conseguiu acessar a impressora!"_s});
    EXPECT_TRUE(motor.enviados.isEmpty());
    motor.Preview = true; // a job in preview counts as started
    mensagens.limpa();
    EXPECT_TRUE(configura());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(ImpressoraTextoTest, LayoutPadraoDoModuloOuPrimeiraLinha)
{
    banco.Executa({u"INSERT INTO RLPADRAO VALUES (0, 'FRelVend', 33, 1, 1, 'LPT2', 'pfRima', 'pElite12', 'N', 'V', 'N')"_s,
                   u"INSERT INTO RLPADRAO VALUES (8, 'FRelVend', 70, 2, 2, 'LPT3', 'pfBematech', '', 'N', 'N', 'N')"_s});
    padrao.Open();
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.QtLines, 64); // 66, capped
    EXPECT_EQ(motor.PrinterPort, u"LPT3"_s);
    EXPECT_EQ(motor.PrinterName, pfBematech);
    EXPECT_EQ(motor.ConfigLocal, u"*DEFAULT*"_s);
    motor.enviados.clear();
    ASSERT_TRUE(configura(u"FOutroRel"_s)); // no row of its own: the first
    EXPECT_EQ(motor.QtLines, 31);
    EXPECT_EQ(motor.enviados, fimDosEstilos + QStringList({u"Elite12"_s, u"Expandido"_s}));
}

TEST_F(ImpressoraTextoTest, SemLinhaNenhumaNaoQuebra)
{
    ASSERT_TRUE(configura()); // an empty RLPADRAO, still closed
    EXPECT_EQ(motor.QtLines, 0); // the engine makes it 60 when it starts
    EXPECT_EQ(motor.ConfigLocal, u"*DEFAULT*"_s);
}

TEST_F(ImpressoraTextoTest, ConfiguracaoAvulsaUsadaUmaVez)
{
    linha(u"FRelVend"_s, computador, 40, 0, 0, u"pfRima"_s);
    funcoes::ConfigImpressaoAvulsa = {u"80"_s,   u"4"_s,    u"2"_s,    u"LPT9"_s,
                                      u"pCompr175"_s, u"True"_s, u"False"_s, u"True"_s,
                                      u"pfDeskjet600"_s, u"False"_s, u"True"_s};
    motor.abre = false;
    EXPECT_FALSE(configura());
    EXPECT_EQ(funcoes::ConfigImpressaoAvulsa[0], u"80"_s); // kept for the next report
    motor.abre = true;
    ASSERT_TRUE(configura());
    EXPECT_EQ(motor.QtLines, 64);
    EXPECT_EQ(motor.LinesHeader, 4);
    EXPECT_EQ(motor.PrinterPort, u"LPT9"_s);
    EXPECT_EQ(motor.PrinterName, pfDeskjet600);
    EXPECT_TRUE(motor.Paisagem);
    EXPECT_EQ(motor.enviados, fimDosEstilos + QStringList({u"Compr175"_s, u"Negrito"_s, u"8Linhas"_s}));
    EXPECT_EQ(motor.ConfigLocal, computador); // the key of the row found
    const std::array<QString, 11> restante{{{}, {}, {}, {}, {}, {}, {}, {}, {}, u"False"_s, u"True"_s}};
    EXPECT_EQ(funcoes::ConfigImpressaoAvulsa, restante);
    ASSERT_TRUE(configura()); // the next report reads its own configuration
    EXPECT_EQ(motor.QtLines, 40);
}

TEST_F(ImpressoraTextoTest, ComprimentoAvulsoQueNaoENumero)
{
    funcoes::ConfigImpressaoAvulsa[0] = u"abc"_s;
    EXPECT_THROW(configura(), EConvertError);
}

TEST_F(ImpressoraTextoTest, PulaLinhasEFimDosEstilos)
{
    funcoes::PulaLinhas(motor, 2);
    funcoes::AplicaEstiloImpressao(motor);
    EXPECT_EQ(motor.enviados, QStringList({u"[||1|0]"_s, u"[||1|0]"_s}) + fimDosEstilos);
}

} // namespace
