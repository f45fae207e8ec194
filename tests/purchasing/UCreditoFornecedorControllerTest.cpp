#include "purchasing/UCreditoFornecedorController.h"

#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UCreditoFornecedorDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// The template copy is the program's shared connection, on which the controller works.
class TCreditoFornecedorControllerTest : public ::testing::Test
{
protected:
    TCreditoFornecedorControllerTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TCadusua jose;
        jose.Usuario = u"JOSE"_s;
        TCadusuaDao(conexao()).FInsere(jose);
        TSessao::get().DefineUsuarioLogado(u"JOSE"_s);
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        TSessao::DefineFonteFiliais({[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        banco.Executa(u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F00001', "
                      "'FORNECEDOR', 'C00001')"_s);
    }
    ~TCreditoFornecedorControllerTest() override
    {
        TSessao::DefineFonteFiliais({[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }

    static TCreditoFornecedor credito(const QString &pDocumento, double pValor,
                                      const QString &pHistorico = QString(),
                                      const QString &pFilial = u"01"_s)
    {
        TCreditoFornecedor c;
        c.CodEmpresa = pFilial;
        c.CodEmpresaOrigem = pFilial;
        c.TipoDocumento = u"DC"_s;
        c.Documento = pDocumento;
        c.CodFornec = u"F00001"_s;
        c.TipoRegistro = u"C"_s;
        c.TipoDocumentoBaixa = u"0"_s;
        c.DocumentoBaixa = u"00000000"_s;
        c.Valor_Movimento = pValor;
        c.Historico = pHistorico;
        c.Data_Movimento = QDateTime(QDate(2024, 4, 10), QTime(0, 0));
        return c;
    }

    TCreditoFornecedorController &controller = TCreditoFornecedorController::get();
    TBancoModelo banco;
};

QStringList documentos(const std::optional<TColCreditoFornecedor> &pLista)
{
    QStringList d;
    if (pLista)
        for (const TCreditoFornecedor &c : *pLista)
            d.append(c.Documento);
    std::sort(d.begin(), d.end());
    return d;
}

} // namespace

TEST_F(TCreditoFornecedorControllerTest, CreditoDaNotaDeDevolucao)
{
    EXPECT_FALSE(controller.geraCreditoComNotaFiscal(u"123"_s, u"1"_s, u"C00001"_s,
                                                     u"FDIGEMNF"_s, 0.0));
    EXPECT_FALSE(controller.geraCreditoComNotaFiscal(u" "_s, u"1"_s, u"C00001"_s,
                                                     u"FDIGEMNF"_s, 10.0));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CREDITO_FORNECEDOR"_s), QStringList{u"0"_s});

    ASSERT_TRUE(controller.geraCreditoComNotaFiscal(u"123"_s, u"1"_s, u"C00001"_s,
                                                    u"FDIGEMNF"_s, 10.0));
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, CODEMPRESAORIGEM, CODFORNEC, TIPODOCUMENTO, "
                       "DOCUMENTO, TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, "
                       "USUARIO_INCLUSAO, FORM_ORIGEM_REGISTRO, HISTORICO "
                       "FROM CREDITO_FORNECEDOR"_s),
              QStringList{u"01|01|F00001|51|123-1|C|0|00000000|JOSE|FDIGEMNF|REFERENTE À NF "
                          "DEVOLUÇÃO NÚMERO 123 E SÉRIE 1."_s});
    const QStringList log = consulta(u"SELECT NOMETAB, OBSERVACAO FROM MOVLOG"_s);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(u"CREDITO_FORNECEDOR|Inclusão do crédito 123-1, do fornecedor "
                                  "F00001, no valor de R$ 10"_s))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(u" na filial 01.Empresa de origem do crédito:01."_s)) << log[0].toStdString();

    // a customer with no supplier gives a credit without supplier
    ASSERT_TRUE(controller.geraCreditoComNotaFiscal(u"124"_s, u"1"_s, u"C00009"_s,
                                                    u"FDIGEMNF"_s, 5.0));
    EXPECT_EQ(consulta(u"SELECT COALESCE(CODFORNEC, '') FROM CREDITO_FORNECEDOR "
                       "WHERE DOCUMENTO = '124-1'"_s),
              QStringList{QString()});
}

TEST_F(TCreditoFornecedorControllerTest, PesquisaPorValorHistoricoEFilial)
{
    TColCreditoFornecedor linhas{credito(u"A"_s, 100, u"50% OFF"_s),
                                 credito(u"B"_s, 499.99, u"500 OFF"_s),
                                 credito(u"C"_s, 500), credito(u"D"_s, 800, QString(), u"02"_s),
                                 credito(u"E"_s, 50, QString(), u"03"_s)};
    ASSERT_TRUE(controller.InsereColecaoCreditos(linhas));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MOVLOG"_s), QStringList{u"5"_s});

    const QDate ini(2024, 4, 1), fim(2024, 4, 30);
    struct Caso
    {
        QString filiais, historico;
        double de, ate;
        QStringList esperado;
    };
    const Caso casos[] = {
        {QString(), QString(), 0, 500, {u"A"_s, u"B"_s, u"E"_s}},
        {QString(), QString(), 0, 0, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}},
        {QString(), QString(), 200, 0, {u"B"_s, u"C"_s, u"D"_s}},
        {QString(), QString(), 100, 500, {u"A"_s, u"B"_s, u"C"_s}},
        {QString(), u"50%"_s, 0, 0, {u"A"_s}}, // "%" typed is a plain character
        {u"'01','02'"_s, QString(), 0, 0, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(documentos(controller.pesquisaCreditos(caso.filiais, u"F00001"_s,
                                                         caso.historico, ini, fim, caso.de,
                                                         caso.ate)),
                  caso.esperado)
            << caso.filiais.toStdString() << " " << caso.de << ".." << caso.ate;
    EXPECT_FALSE(controller.pesquisaCreditos(QString(), u"F00001"_s, QString(), QDate(2025, 1, 1),
                                             QDate(2025, 1, 31), 0, 0)
                     .has_value());
}

TEST_F(TCreditoFornecedorControllerTest, ExclusaoNaoEncerraATransacaoDeQuemChama)
{
    EXPECT_FALSE(controller.Excluir(0, nullptr));
    TCreditoFornecedor c = credito(u"A"_s, 100);
    ASSERT_TRUE(controller.Salvar(&c, TOperacao::opIncluir, TInformacoesCredito()));
    const std::optional<TCreditoFornecedor> gravado =
        controller.verificaCreditoExistente(u"01"_s, u"F00001"_s, u"A"_s, u"DC"_s, u"C"_s);
    ASSERT_TRUE(gravado.has_value());

    banco.Executa({u"CREATE EXCEPTION E_CREDITO_TESTE 'exclusao recusada'"_s,
                   u"CREATE TRIGGER T_CREDITO_TESTE FOR CREDITO_FORNECEDOR BEFORE DELETE AS "
                   "BEGIN IF (OLD.DOCUMENTO = 'A') THEN EXCEPTION E_CREDITO_TESTE; END"_s});
    TConexao::get().iniciaTransacao();
    TCreditoFornecedor outro = credito(u"B"_s, 30);
    ASSERT_TRUE(controller.Salvar(&outro, TOperacao::opIncluir, TInformacoesCredito()));
    EXPECT_FALSE(controller.Excluir(gravado->Id + 1000, nullptr)); // no such row
    TCreditoFornecedor outroId = *gravado;
    outroId.Id += 1000;
    EXPECT_FALSE(controller.AtualizaValorAproveitado(&outroId, true, 1.0));
    try {
        controller.Excluir(gravado->Id, &*gravado);
        ADD_FAILURE() << "a exclusão recusada deveria falhar";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Houve um problema ao excluir o crédito do fornecedor.\r"_s))
            << e.Message().toStdString();
    }
    // the caller's transaction is still open and its work still there to confirm
    ASSERT_TRUE(conexao().EmTransacao());
    TConexao::get().confirmaTransacao();
    EXPECT_EQ(consulta(u"SELECT DOCUMENTO FROM CREDITO_FORNECEDOR ORDER BY DOCUMENTO"_s),
              (QStringList{u"A"_s, u"B"_s}));

    // on its own it commits: the use, then the deletion with its audit row
    banco.Executa(u"DROP TRIGGER T_CREDITO_TESTE"_s);
    EXPECT_TRUE(controller.AtualizaValorAproveitado(&*gravado, true, 20.0));
    EXPECT_FALSE(conexao().EmTransacao());
    EXPECT_DOUBLE_EQ(controller.verificaCreditoExistente(u"01"_s, u"F00001"_s, u"A"_s, u"DC"_s,
                                                         u"C"_s)
                         ->Valor_Aproveitado,
                     20.0);
    EXPECT_DOUBLE_EQ(controller.RetornaSaldo(&*gravado), 100.0); // no use row was written
    EXPECT_TRUE(controller.Excluir(gravado->Id, &*gravado));
    EXPECT_FALSE(conexao().EmTransacao());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MOVLOG WHERE OBSERVACAO STARTING WITH 'Exclusão do "
                       "crédito A'"_s),
              QStringList{u"1"_s});
}

TEST_F(TCreditoFornecedorControllerTest, AlteracaoSoDoHistorico)
{
    TCreditoFornecedor c = credito(u"A"_s, 100, u"ANTES"_s);
    ASSERT_TRUE(controller.Salvar(&c, TOperacao::opIncluir, TInformacoesCredito()));
    TCreditoFornecedor lido = *controller.verificaCreditoExistente(u"01"_s, u"F00001"_s, u"A"_s,
                                                                   u"DC"_s, u"C"_s);
    const TInformacoesCredito antes{lido.Id, lido.Data_Movimento, lido.Valor_Movimento,
                                    lido.Historico};
    lido.Historico = u"DEPOIS"_s;
    ASSERT_TRUE(controller.Salvar(&lido, TOperacao::opAlterar, antes));
    EXPECT_EQ(consulta(u"SELECT OBSERVACAO FROM MOVLOG WHERE ACAO = 'Alteração'"_s),
              QStringList{u"Alterações no crédito: Histórico: de ANTES para DEPOIS."_s});
    EXPECT_FALSE(controller.Salvar(&lido, TOperacao::opConsultar, antes));
    EXPECT_FALSE(controller.Salvar(nullptr, TOperacao::opIncluir, antes));

    lido.Valor_Movimento = 120;
    lido.Data_Movimento = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    const QString obs = TCreditoFornecedorController::ObsAlteracao(lido, antes);
    EXPECT_TRUE(obs.startsWith(u"Alterações no crédito: Data: de 10/04/2024 para 01/05/2024. "
                               "Valor: de R$ 100"_s))
        << obs.toStdString();
}

TEST_F(TCreditoFornecedorControllerTest, SaldoDoFornecedorEmTodasAsFiliais)
{
    TColCreditoFornecedor linhas{credito(u"A"_s, 100), credito(u"B"_s, 40, QString(), u"02"_s)};
    ASSERT_TRUE(controller.InsereColecaoCreditos(linhas));
    EXPECT_EQ(controller.retornaSaldoFornecedor(u" "_s), 0.0);
    banco.Executa(u"DELETE FROM PARATLM"_s);
    EXPECT_DOUBLE_EQ(controller.retornaSaldoFornecedor(u"F00001"_s), 140.0); // no parameters
    banco.Executa(u"INSERT INTO PARATLM (USARCREDITOTODASFILIAISFORNECE) VALUES (0)"_s);
    EXPECT_DOUBLE_EQ(controller.retornaSaldoFornecedor(u"F00001"_s), 100.0);
    banco.Executa(u"UPDATE PARATLM SET USARCREDITOTODASFILIAISFORNECE = 1"_s);
    EXPECT_DOUBLE_EQ(controller.retornaSaldoFornecedor(u"F00001"_s), 140.0);

    EXPECT_EQ(controller.RetornaFornecedor(u"C00001"_s), u"F00001"_s);
    EXPECT_EQ(controller.RetornaFornecedor(u"C00009"_s), QString());
    const std::optional<TColCreditoFornecedor> daFilial2 =
        controller.buscaColecaoCreditos(u"CODEMPRESA = '02'"_s);
    ASSERT_TRUE(daFilial2.has_value());
    EXPECT_TRUE(controller.ExcluiColecaoCreditos(*daFilial2));
    EXPECT_DOUBLE_EQ(controller.retornaSaldoFornecedor(u"F00001"_s), 100.0);
    EXPECT_FALSE(controller.ExcluiColecaoCreditos({}));
}
