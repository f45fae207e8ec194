#include "core/funcoes/funcoes.Auditoria.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/CodePage1252.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString g_insereMvInteg =
    u"Insert Into MvInteg (Dt_Movimento, Acao, Tabela, Alias, Chave, Campo1, Campo2, Campo3, "
    "Campo4, Campo5, Campo6) Values (:Data, :Acao, :Tabela, :Alias, :Chave, :Campo1, :Campo2, "
    ":Campo3, :Campo4, :Campo5, :Campo6)"_s;

class AuditoriaTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"MOVLOG"_s});
        CriaTabelasEscrita(banco, {u"PARACAD"_s, u"MVINTEG"_s});
        banco.Executa({u"INSERT INTO PARACAD (USARLOG) VALUES ('S')"_s,
                       u"CREATE TABLE CLIENTE (CODEMPRESA VARCHAR(2), VALOR DOUBLE PRECISION, "
                       "ATIVO BOOLEAN, OBS BLOB SUB_TYPE 1, QTD INTEGER, NOME VARCHAR(250))"_s});
        funcoes::UsuarioAtual = u"ANA"_s;
        destino.SQL(g_insereMvInteg);
        origem.SQL(u"Select CodEmpresa, Valor, Ativo, Obs, Qtd From Cliente"_s);
    }
    void TearDown() override { funcoes::UsuarioAtual.clear(); }

    QString campo(const QString &pColuna, const QString &pTabela = u"MVINTEG"_s)
    {
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"Select * From "_s + pTabela);
        qry.Open();
        return qry.FieldByName(pColuna).AsString();
    }

    TFbConexao &conexao = TConexao::get().getConn();
    TQueryBdeDbExpress destino{conexao};
    TQueryBdeDbExpress origem{conexao};
};

TEST_F(AuditoriaTest, TextoDaAcaoPorRotina)
{
    funcoes::GravaMovLog(u"produto"_s, u"01;P1;"_s, u"T"_s, u"obs"_s);
    EXPECT_EQ(campo(u"ACAO"_s, u"MOVLOG"_s), QString());
    EXPECT_EQ(campo(u"NOMETAB"_s, u"MOVLOG"_s), u"PRODUTO"_s);
    banco.Executa(u"DELETE FROM MOVLOG"_s);
    TQueryBdeDbExpress consulta(conexao);
    funcoes::GravaMovLogQuery(u"produto"_s, u"01;P1;"_s, u"T"_s, consulta, u"obs"_s);
    EXPECT_EQ(campo(u"ACAO"_s, u"MOVLOG"_s), u"Tomou ciência"_s);
    EXPECT_EQ(funcoes::TextoAcaoMovLog(u"C"_s, false), u"Liberacao"_s);
    EXPECT_EQ(funcoes::TextoAcaoMovLog(u"X"_s, true), u"Erro na Gravação"_s);
}

TEST_F(AuditoriaTest, NotaForaDaPaginaDeCodigoGravaInterrogacao)
{
    funcoes::GravaMovLog(u"produto"_s, u"01;P1;"_s, u"A"_s, u"Preço ≥ 10 €"_s);
    EXPECT_EQ(campo(u"OBSERVACAO"_s, u"MOVLOG"_s), u"Preço ? 10 €"_s);
}

TEST_F(AuditoriaTest, SemUsarLogAConsultaFicaComoEstava)
{
    banco.Executa(u"UPDATE PARACAD SET USARLOG = 'N'"_s);
    TQueryBdeDbExpress consulta(conexao);
    consulta.SQL(u"Select * From ParaCad"_s);
    funcoes::GravaMovLogQuery(u"produto"_s, u"1"_s, u"I"_s, consulta, {});
    EXPECT_EQ(consulta.Texto(), u"Select * From ParaCad"_s);
    EXPECT_EQ(conta(u"MOVLOG"_s), 0);
}

TEST_F(AuditoriaTest, ChaveDeIntegracao)
{
    struct Caso { const char *chave; bool valida; };
    const Caso casos[] = {{"01;;", false}, {"01;000123;", true}, {"01;000123", true}, {"   ", true},
                          {" ;1;", false}, {"", true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.chave);
        EXPECT_EQ(funcoes::ChaveIntegracaoValida(QString::fromUtf8(caso.chave)), caso.valida);
    }
}

TEST_F(AuditoriaTest, ValoresEmpacotadosSemOMemo)
{
    banco.Executa(u"INSERT INTO CLIENTE VALUES ('01', 12.5, TRUE, 'longo', -3, NULL)"_s);
    origem.Open();
    funcoes::GravaMvIntegQuery(u"cliente"_s, u"01;"_s, u"i"_s, destino, origem);
    EXPECT_EQ(campo(u"CAMPO1"_s), uR"("01"#"0000000000125000"#"True"#"0000000000-30000")"_s);
    EXPECT_EQ(campo(u"ACAO"_s), u"I"_s);
    EXPECT_EQ(campo(u"TABELA"_s), u"CLIENTE"_s);
    EXPECT_EQ(campo(u"ALIAS"_s), u"DBPELVORA"_s);
    EXPECT_EQ(campo(u"CHAVE"_s), u"01;"_s);
    EXPECT_EQ(campo(u"CAMPO2"_s), QString());
}

TEST_F(AuditoriaTest, FonteVaziaEChaveInvalidaLevantamAntes)
{
    origem.Open();
    EXPECT_EQ(mensagemDe([&] { funcoes::GravaMvIntegQuery(u"CLIENTE"_s, u"01;"_s, u"I"_s, destino, origem); }),
              u"O componente TFDQuery CLIENTE está vazio!\rNão será gerada a integração para este movimento.\rEntre em contado com o suporte."_s);
    EXPECT_EQ(mensagemDe([&] { funcoes::GravaMvIntegQuery(u"CLIENTE"_s, u"01;;"_s, u"E"_s, destino, origem); }),
              u"Componente CLIENTE:\rChave inválida para o MvInteg\r01;;\rNão será gerada a integração para este movimento.\rEntre em contado com o suporte."_s);
    EXPECT_EQ(conta(u"MVINTEG"_s), 0);
    // Deleting from an empty source still writes the values an empty record gives.
    funcoes::GravaMvIntegQuery(u"CLIENTE"_s, u"01;"_s, u"E"_s, destino, origem);
    EXPECT_EQ(campo(u"CAMPO1"_s), uR"(""#"0000000000000000"#"False"#"0000000000000000")"_s);
}

TEST_F(AuditoriaTest, PedacosDeDuzentosECinquenta)
{
    // Values of 100: two fit a piece (2 x 102 + 1 < 250), the third moves the text on.
    const QStringList valores(13, QString(100, u'x'));
    const auto texto = funcoes::EmpacotaIntegracao(valores, 5, true, 0);
    const QString dois = u'"' + QString(100, u'x') + u"\"#\""_s + QString(100, u'x') + u'"';
    EXPECT_EQ(texto.Pecas.at(0), dois);
    EXPECT_EQ(texto.Pecas.at(1), u'#' + dois);
    EXPECT_EQ(texto.Pecas.at(4), u'#' + dois);
    EXPECT_EQ(texto.Resto, dois + u"#\""_s + QString(100, u'x') + u'"');
    // Without a place for the rest, the values are refused rather than lost.
    EXPECT_THROW(funcoes::EmpacotaIntegracao(valores, 5, false, 250), EBase);
    EXPECT_THROW(funcoes::EmpacotaIntegracao({QString(251, u'x')}, 5, true, 0), EBase);
    EXPECT_THROW(funcoes::EmpacotaIntegracao({QString(249, u'x')}, 5, true, 0), EBase);
    // A long first value moves the empty text into the first piece, as the other side expects.
    const auto longo = funcoes::EmpacotaIntegracao({QString(248, u'x')}, 5, true, 0);
    EXPECT_EQ(longo.Pecas.at(0), QString());
    EXPECT_EQ(longo.Pecas.at(1), u'"' + QString(248, u'x') + u'"');
    EXPECT_THROW(funcoes::EmpacotaIntegracao({u"€ ok"_s, u"ǅ"_s}, 5, true, 0), EBase);
    EXPECT_EQ(funcoes::EmpacotaIntegracao({u"€ ok"_s}, 5, true, 0).Pecas.at(0), u"\"€ ok\""_s);
}

TEST_F(AuditoriaTest, RestoNoCampoSeisPelaConsultaESoNela)
{
    banco.Executa(u"ALTER TABLE CLIENTE DROP OBS"_s);
    for (int i = 0; i < 13; ++i)
        banco.Executa(u"ALTER TABLE CLIENTE ADD T%1 VARCHAR(100) DEFAULT '%2'"_s.arg(i).arg(QString(100, QChar(u'a' + i))));
    banco.Executa(u"INSERT INTO CLIENTE (CODEMPRESA) VALUES ('01')"_s);
    TQueryBdeDbExpress largo(conexao);
    largo.SQL(u"Select T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12 From Cliente"_s);
    largo.Open();
    funcoes::GravaMvIntegQuery(u"CLIENTE"_s, u"01;"_s, u"A"_s, destino, largo);
    EXPECT_TRUE(campo(u"CAMPO6"_s).startsWith(u"\""_s + QString(100, u'k')));

    TClientDataSet dados;
    dados.setObjectName(u"cdsCliente"_s);
    for (int i = 0; i < 13; ++i)
        dados.AddField(u"T%1"_s.arg(i));
    dados.CreateDataSet();
    dados.Append();
    for (int i = 0; i < 13; ++i)
        dados.Fields(i).setValue(QString(100, QChar(u'a' + i)));
    dados.Post();
    EXPECT_THROW(funcoes::GravaMvIntegDataSet(u"CLIENTE"_s, u"01;"_s, u"A"_s, destino, dados), EBase);
    EXPECT_EQ(conta(u"MVINTEG"_s), 1);
}

TEST_F(AuditoriaTest, TabelaDatadaPeloMovimentoEmTresPedacos)
{
    funcoes::DataMovimentoAtual = u"20/03/2024"_s;
    banco.Executa(u"INSERT INTO CLIENTE VALUES ('01', 12.5, FALSE, 'longo', 7, NULL)"_s);
    origem.Open();
    TQueryBdeDbExpress tabela(conexao);
    funcoes::GravaMvIntegTabela(u"cliente"_s, u"01;"_s, u"a"_s, tabela, origem);
    funcoes::DataMovimentoAtual.clear();
    EXPECT_EQ(campo(u"DT_MOVIMENTO"_s), u"20/03/2024"_s);
    EXPECT_EQ(campo(u"CAMPO1"_s), uR"("01"#"0000000000125000"#"False"#"0000000000070000")"_s);
    EXPECT_EQ(campo(u"ACAO"_s), u"A"_s);
}

} // namespace
