#include "purchasing/PrecoCustoBO.h"

#include "purchasing/ConhecimentoFreteBO.h"
#include "purchasing/OrdemComprasBO.h"
#include "purchasing/SelecaoNotaCTe.h"
#include "purchasing/model/UOccabec.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UPrecoCusto.h"
#include "tax/config/UPerfilimposto.h"
#include "tax/engine/UImposto.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

/// Product 000001 entered twice in branch 01: 10 units on 1 March at 5.00 and 10 more on
/// 5 March at 7.00, when the first 10 were in stock; the template copy is the program's
/// shared connection.
class TPrecoCustoBOTest : public ::testing::Test
{
protected:
    TPrecoCustoBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        regime(u"R"_s);
        banco.Executa(
            {u"INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO) VALUES ('000001', 'FORN', 'SP')"_s,
             u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'SACO')"_s,
             u"INSERT INTO PARAFAT (PRECOCUSTOLUCROREAL, PRECOCUSTOLUCROPRESUMIDO) VALUES "
             "('mf_preconf', 'MF_PRECONF * 2')"_s});
        entrada(u"NF1"_s, 1, 5);
        entrada(u"NF2"_s, 5, 7);
    }
    ~TPrecoCustoBOTest() override
    {
        TSessao::DefineFonteFiliais(
            {[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    static void regime(const QString &pRegime)
    {
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        filial.Regimetributario = pRegime;
        TSessao::DefineFonteFiliais(
            {[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
    }
    void entrada(const QString &pNota, int pDia, double pPreco)
    {
        banco.Executa(
            {u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA, TOTALNF) VALUES "
             "('01', '000001', '%1', '2024-03-%2', %3)"_s.arg(pNota)
                 .arg(pDia, 2, 10, QChar(u'0'))
                 .arg(pPreco * 10),
             u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, ID_ITEM, "
             "PRECOUNIDSAIDA, QTDUNIDSAIDA, QUANTIDADE) VALUES ('01', '000001', '%1', '000001', "
             "'0000', 1, %2, 10, 10)"_s.arg(pNota)
                 .arg(pPreco)});
        move(pNota, QDate(2024, 3, pDia), 10, pPreco);
    }
    void move(const QString &pDocumento, const QDate &pData, double pQuantidade, double pCusto)
    {
        TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, u"000001"_s, u"0000"_s, u"F"_s,
                                                  u"000001"_s, u"01"_s, pDocumento, pData, 1,
                                                  pQuantidade, pCusto, 0, pCusto, QString(),
                                                  QString(), u"N"_s, u"N"_s, u"I"_s, &conexao());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    double custo(const QDate &pData, bool pUnitario = true, double pQuantidade = 0)
    {
        TPrecoCustoBO bo(conexao());
        return bo.CalculaPrecoCustoSemImpostoRecuperavel(u"000001"_s, u"0000"_s, u"01"_s,
                                                         pQuantidade, pData, pUnitario);
    }

    void formulaPC(const QString &pFormula)
    {
        banco.Executa(u"UPDATE PARAFAT SET FORMULAPC = '%1'"_s.arg(
            QString(pFormula).replace(u"'"_s, u"''"_s)));
        TParametrosBO::DestroyInstancia();
    }
    /// An item worth 100.00 (10 x 12.00 less 2.00 a unit) of an invoice of 1,100.00 with
    /// 100.00 of IPI.
    static void notaDeEntrada(TNotaEntrada &pNota, TItemEntrada &pItem)
    {
        pNota.TotalNf = 1100;
        pNota.TotalIPI = 100;
        pNota.Fornecedor.Estado = u"SP"_s;
        pItem.PrecoConversao = 12;
        pItem.DescConversao = 2;
        pItem.QtdConversao = 10;
    }

    TBancoModelo banco;
};

} // namespace

TEST_F(TPrecoCustoBOTest, CustoSemImpostoMediaPonderadaDasEntradas)
{
    struct Caso
    {
        QString regime;
        QDate data;
        double custo;
    };
    const Caso casos[] = {
        {u"R"_s, QDate(2024, 2, 28), 0}, // no entry yet
        {u"R"_s, QDate(2024, 3, 1), 5},
        {u"R"_s, QDate(2024, 3, 5), 6}, // (10 x 7 + 10 x 5) / 20
        {u"P"_s, QDate(2024, 3, 31), 12},
        {u"S"_s, QDate(2024, 3, 31), 0}, // no formula for that regime
        {QString(), QDate(2024, 3, 31), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.regime + u' ' + c.data.toString(Qt::ISODate)).toStdString());
        regime(c.regime);
        EXPECT_DOUBLE_EQ(custo(c.data), c.custo);
    }
    regime(u"R"_s);
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 31), false, 3), 18); // the value of 3 units
}

TEST_F(TPrecoCustoBOTest, PrimeiraEntradaIgnoraEstoqueAnterior)
{
    // 5 units were in stock before the first invoice: the average starts from it alone
    move(u"AJUSTE"_s, QDate(2024, 2, 20), 5, 1);
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 1)), 5);
}

TEST_F(TPrecoCustoBOTest, CustoSemImpostoComFormulaInvalida)
{
    banco.Executa(u"UPDATE PARAFAT SET PRECOCUSTOLUCROREAL = 'MF_TOTALNF(1)'"_s);
    try {
        custo(QDate(2024, 3, 31));
        FAIL() << "sem falha";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            u"Erro durante o cálculo do Preço de Custo sem impostos recuperáveis:\r"_s))
            << e.what();
    }
}

TEST_F(TPrecoCustoBOTest, CustoDeNotaDeImportacao)
{
    banco.Executa(u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                  "CODPROD, CODGRADE, CHAVENFEORIGEM, VLRII, VLRDESPADU) VALUES ('01', 'PD', "
                  "'000123', '000009', '000001', '0000', '', 150, 50)"_s);
    const TPrecoCustoBO bo(conexao());
    EXPECT_DOUBLE_EQ(
        bo.CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
            u"01"_s, u"000123"_s, u"PD"_s, u"000009"_s, u"000001"_s, u"0000"_s, 100, 10),
        120);
    EXPECT_DOUBLE_EQ(
        bo.CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
            u"01"_s, u"000124"_s, u"PD"_s, u"000009"_s, u"000001"_s, u"0000"_s, 100, 10),
        0);
    EXPECT_DOUBLE_EQ(
        bo.CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
            u"01"_s, u"000123"_s, u"PD"_s, u"000009"_s, u"000001"_s, u"0000"_s, 100, 0),
        0);
}

TEST_F(TPrecoCustoBOTest, NotaDeImportacaoEntraNaMedia)
{
    // 10 units imported on 10 March at 100.00 plus 200.00 of duty and customs: 120.00 a unit,
    // over the 20 units in stock at 6.00
    banco.Executa(
        {u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('301', 'IMPORT', 'A')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, "
         "CODCLIENTE, CODOPER, TOTALNF, CANCELADO) VALUES ('01', '000050', '1', '000123', 'PD', "
         "'2024-03-10', '000009', '301', 1000, 'N')"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
         "PRECOUNIT) VALUES ('01', '000050', '1', '000001', '0000', 1, 10, 100)"_s,
         u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
         "CODGRADE, CHAVENFEORIGEM, VLRII, VLRDESPADU) VALUES ('01', 'PD', '000123', '000009', "
         "'000001', '0000', '', 150, 50)"_s});
    move(u"000123"_s, QDate(2024, 3, 10), 10, 120);
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 10)), (10 * 120 + 20 * 6) / 30.0);
    // a cancelled one counts no more
    banco.Executa(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s);
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 10)), 6);
}

TEST_F(TPrecoCustoBOTest, CustoDaEntradaPelaFormula)
{
    TNotaEntrada nota;
    TItemEntrada item;
    notaDeEntrada(nota, item);
    struct Caso
    {
        QString formula;
        double custo;
    };
    const Caso casos[] = {
        {QString(), 0},
        {u"MF_PERCRATEIO"_s, 0.1},
        {u"mf_preconf - Mf_DescVlr"_s, 10}, // any case
        {u"if(MF_UFFORNECEDOR = 'SP', MF_PRECONF, 0)"_s, 12},
        {u"MF_FRETECONHEC"_s, 0}, // no freight bill
    };
    TPrecoCustoBO bo(conexao());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formula.toStdString());
        formulaPC(c.formula);
        EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), c.custo);
    }

    // a bill of 300.00 for invoices of 900.00 in all, with this one of 300.00: 300 x 0.33
    formulaPC(u"MF_FRETECONHEC"_s);
    TConhecimentoFrete conhecimento;
    conhecimento.Valor = 300;
    conhecimento.TotalNotas = 900;
    nota.ColConhecimentosFrete.append(conhecimento);
    nota.TotalNf = 300;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 99);

    // nothing in the divisor: no share
    formulaPC(u"MF_PERCRATEIO"_s);
    nota.TotalNf = 0;
    nota.TotalIPI = 0;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 0);
}

TEST_F(TPrecoCustoBOTest, CustoDaEntradaComFormulaSemNumeroFalha)
{
    TNotaEntrada nota;
    TItemEntrada item;
    notaDeEntrada(nota, item);
    TPrecoCustoBO bo(conexao());
    for (const QString &formula :
         {u"MF_UFFORNECEDOR"_s, u"MF_TOTALNF(1)"_s, u"MF_DESCONHECIDO + 1"_s}) {
        SCOPED_TRACE(formula.toStdString());
        formulaPC(formula);
        try {
            bo.CalculaPrecoCusto(nota, item);
            ADD_FAILURE() << "sem falha";
        } catch (const std::exception &e) {
            const QString mensagem = QString::fromUtf8(e.what());
            EXPECT_TRUE(mensagem.startsWith(u"Erro durante o cálculo do Preço Custo:\r"_s))
                << e.what();
            EXPECT_TRUE(mensagem.endsWith(u"\rAcesse os parâmetros locais e avalie a composição "
                                          "das variáveis com os operadores."_s))
                << e.what();
        }
    }
}

TEST_F(TPrecoCustoBOTest, CustoRateadoDaNotaPropria)
{
    // 10 + (50 / 100 x 20) / 5
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::CalculaPrecoCusto(10, 5, 20, 0, 0, 100, 0), 12);
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::CalculaPrecoCusto(10, 5, 30, 5, 3, 100, 2), 14);
    // an invoice without items' value keeps the unit price
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::CalculaPrecoCusto(10, 5, 20, 0, 0, 0, 0), 10);
}

TEST_F(TPrecoCustoBOTest, OperacaoQueAtualizaCusto)
{
    banco.Executa(u"UPDATE PARAFAT SET GRAVACUSTO = '105;106', ATUALIZARPC = 'S'"_s);
    TParametrosBO::DestroyInstancia();
    TCdoperc operacao;
    operacao.Codoper = u"101"_s;
    operacao.Atualest = u"S"_s;
    EXPECT_TRUE(TPrecoCustoBO::VerificaTipoOPAtualizaCusto(&operacao));
    EXPECT_FALSE(TPrecoCustoBO::VerificaTipoOPAtualizaCusto(nullptr));
    operacao.Codoper = u"105"_s; // cost typed by hand
    EXPECT_FALSE(TPrecoCustoBO::VerificaTipoOPAtualizaCusto(&operacao));
    operacao.Codoper = u"101"_s;
    operacao.Atualest = u"N"_s;
    EXPECT_FALSE(TPrecoCustoBO::VerificaTipoOPAtualizaCusto(&operacao));
    operacao.Atualest = u"S"_s;
    banco.Executa(u"UPDATE PARAFAT SET ATUALIZARPC = 'N'"_s);
    TParametrosBO::DestroyInstancia();
    EXPECT_FALSE(TPrecoCustoBO::VerificaTipoOPAtualizaCusto(&operacao));
}

TEST_F(TPrecoCustoBOTest, GravaCustoDaEntrada)
{
    banco.Executa(u"UPDATE COMPPROD SET PRECOCUSTO = 5"_s);
    TNotaEntrada nota;
    TFiliais filial;
    filial.Codempresa = u"01"_s;
    nota.Filial = filial;
    nota.Fornecedor.Codfornec = u"000001"_s;
    nota.Documento = u"NF2"_s;
    nota.Data_Entrada = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    TItemEntrada item;
    item.Produto->Codprod = u"000001"_s;
    item.Grade.Codgrade = u"0000"_s;
    item.Id_Item = 1;
    item.PrecoCusto = 7.25;
    TPrecoCustoBO bo(conexao());
    conexao().IniciaTransacao();
    EXPECT_TRUE(bo.GravaPrecoCusto(nota, item));
    conexao().ConfirmaTransacao();
    EXPECT_DOUBLE_EQ(bo.RetornaPrecoCustoAtual(u"000001"_s, u"0000"_s, u"01"_s), 7.25);
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(u"SELECT PRECOCUSTO, QUANTIDADE FROM MVGERAL WHERE DOCUMENTO = 'NF2'"_s);
    qry.Open();
    ASSERT_FALSE(qry.Eof());
    EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), 7.25);
    EXPECT_DOUBLE_EQ(qry.Fields(1).AsFloat(), 10);

    // without a stock row the movement still takes the cost
    banco.Executa(u"DELETE FROM COMPPROD"_s);
    item.PrecoCusto = 8;
    conexao().IniciaTransacao();
    EXPECT_TRUE(bo.GravaPrecoCusto(nota, item));
    conexao().ConfirmaTransacao();
    qry.Close();
    qry.Open();
    EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), 8);
}

TEST_F(TPrecoCustoBOTest, ProdutoQueTemCustoCalculado)
{
    banco.Executa({u"DELETE FROM CFOP"_s,
                   u"INSERT INTO CFOP (CFOP, NAOCALCPRECOCUSTOENTRADA) VALUES ('1102', 0)"_s,
                   u"INSERT INTO CFOP (CFOP, NAOCALCPRECOCUSTOENTRADA) VALUES ('1910', 1)"_s});
    struct Caso
    {
        QString codigo, tipo, serie, cfop;
        bool calcula;
    };
    const Caso casos[] = {
        {u"000001"_s, u"P"_s, u"N"_s, u"1102"_s, true},
        {u"P00001"_s, u"P"_s, u"N"_s, u"1102"_s, false},
        {u"000001"_s, u"S"_s, u"N"_s, QString(), false}, // a service
        {u"000001"_s, u"S"_s, u"S"_s, QString(), true},  // under serial control
        {u"000001"_s, u"P"_s, u"N"_s, u"1910"_s, false}, // CFOP marked
        {u"000001"_s, u"P"_s, u"N"_s, u"5999"_s, true},  // CFOP not registered
    };
    const TPrecoCustoBO bo(conexao());
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.codigo + u' ' + c.tipo + c.serie + u' ' + c.cfop).toStdString());
        TProduto produto;
        produto.Codprod = c.codigo;
        produto.Tipoprod = c.tipo;
        produto.Controleserie = c.serie;
        TImposto impostos;
        impostos.CFOP = c.cfop;
        EXPECT_EQ(bo.VerificaProdutoCalculaCusto(produto, impostos), c.calcula);
    }
}

TEST_F(TPrecoCustoBOTest, FreteDoCTeRateadoPelasNotasVinculadas)
{
    const auto chave = [](int pN) { return QString(43, u'0') + QString::number(pN); };
    banco.Executa(
        {u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, ICMSUBSTIT, "
         "ALIQICMSST, ICMSSTFORANF, TOMADORSERVICOCTE) VALUES ('01', '000009', '000000900', 50, "
         "10, 12, 4, 3)"_s,
         u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, CODFORNEC, NUMERONF, "
         "CHAVEACESSO, MODELOCHAVE) VALUES (1, '01', '000009', '000000900', '%1', '55')"_s.arg(
             chave(1)),
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, CHAVENFE) VALUES "
         "('01', '000001', 'A1', 300, '%1')"_s.arg(chave(1))});
    // the item is half of the goods of an invoice of 300
    TNotaEntrada nota;
    TItemEntrada item;
    nota.Filial = TFiliais();
    nota.Filial->Codempresa = u"01"_s;
    nota.Fornecedor.Codfornec = u"000001"_s;
    nota.Documento = u"A1"_s;
    nota.ChaveAcesso = chave(1);
    nota.TotalNf = 300;
    item.PrecoConversao = 15;
    item.QtdConversao = 10;
    const auto vinculo = [&] {
        return linhasDe(conexao(), u"SELECT COALESCE(NFENTRC_NUMERONF, '-') FROM "
                                   "CHAVENFEVINCULADACTE_NFENTRCMAT ORDER BY CODIGO"_s);
    };

    // one NF-e: the whole CT-e by the item's share
    formulaPC(u"MF_FRETE_CTE + MF_VALORST_CTE * 1000 + MF_ALIQICMS_CTE * 100000"_s);
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::getInstancia().CalculaPrecoCusto(nota, item),
                     25 + 10 * 1000 + 12 * 100000);
    EXPECT_EQ(vinculo(), QStringList{u"A1"_s});

    // a second NF-e not received yet: no CT-e freight, its key pending
    banco.Executa(u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, CODFORNEC, "
                  "NUMERONF, CHAVEACESSO, MODELOCHAVE) VALUES (2, '01', '000009', '000000900', "
                  "'%1', '55')"_s.arg(chave(2)));
    formulaPC(u"MF_FRETE_CTE"_s);
    TPrecoCustoBO &bo = TPrecoCustoBO::getInstancia();
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 0);
    EXPECT_EQ(bo.ChavesPendentes(), chave(2) + u"\r"_s);
    // the keys stay pending for the other items of the invoice
    banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, CHAVENFE) "
                  "VALUES ('02', '000002', 'B7', 700, '%1')"_s.arg(chave(2)));
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 0);

    // both received, goods of 300 and 700: 50 x 0.3 x 0.5
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::getInstancia().CalculaPrecoCusto(nota, item), 7.5);
    EXPECT_TRUE(TPrecoCustoBO::getInstancia().ChavesPendentes().isEmpty());
    formulaPC(u"MF_FRETE_ICMSSTFNF_CTE + MF_CIFFOB_CTE * 100"_s);
    EXPECT_NEAR(TPrecoCustoBO::getInstancia().CalculaPrecoCusto(nota, item), 4 * 0.3 + 300,
                1e-9);

    // no CT-e covers the key
    nota.ChaveAcesso = chave(3);
    formulaPC(u"MF_FRETE_CTE"_s);
    EXPECT_DOUBLE_EQ(TPrecoCustoBO::getInstancia().CalculaPrecoCusto(nota, item), 0);
}

TEST_F(TPrecoCustoBOTest, PrecoDeVendaComLucroZeradoNaoESugerido)
{
    TProduto produto;
    produto.Lucro = 10;
    produto.Lucro3 = 5;
    produto.PrecoFilial.Lucro2 = 7;
    TPrecoCustoBO bo(conexao());
    const auto sugere = [&](int pIndice, bool pFilial) {
        return bo.VerificaProdutoCalcPrecoVenda(produto, pIndice, pFilial);
    };
    // without the profit in the formula, or without the setting, every price is suggested
    banco.Executa(u"UPDATE PARAFAT SET ATUALIZAPVLUCRO = 'S'"_s);
    formulaPC(QString());
    banco.Executa(u"UPDATE PARAFAT SET FORMULAPV = 'MF_PRECOCUSTO * 2'"_s);
    TParametrosBO::DestroyInstancia();
    EXPECT_TRUE(sugere(2, false));
    banco.Executa(u"UPDATE PARAFAT SET FORMULAPV = 'MF_PRECOCUSTO * (1 + MF_LUCRO / 100)', "
                  "ATUALIZAPVLUCRO = 'N'"_s);
    TParametrosBO::DestroyInstancia();
    EXPECT_TRUE(sugere(2, false));

    banco.Executa(u"UPDATE PARAFAT SET ATUALIZAPVLUCRO = 'S'"_s);
    TParametrosBO::DestroyInstancia();
    const struct
    {
        int indice;
        bool filial;
        bool sugere;
    } casos[] = {
        {1, false, true}, {2, false, false}, {3, false, true}, {4, false, false},
        {1, true, false}, {2, true, true},   {5, false, true}, {0, true, true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(sugere(c.indice, c.filial), c.sugere) << c.indice << " " << c.filial;
}

TEST_F(TPrecoCustoBOTest, GravaPrecoDeVendaNoProdutoENaFilial)
{
    TProduto produto;
    produto.Codprod = u"000001"_s;
    produto.Preco = 10;
    produto.Preco4 = 40;
    produto.Lucro = 25;
    produto.Lucro4 = 100;
    TPrecoCustoBO bo(conexao());
    const auto precos = [&](const QString &pTabela) {
        return linhasDe(conexao(), u"SELECT PRECO, PRECO4, LUCRO, LUCRO4 FROM %1 WHERE "
                                   "CODPROD = '000001'"_s.arg(pTabela));
    };

    EXPECT_TRUE(bo.GravaPrecoVenda(produto));
    EXPECT_EQ(precos(u"PRODUTO"_s), QStringList{u"10|40|25|100"_s});
    EXPECT_TRUE(precos(u"PRECOFILIAL"_s).isEmpty()); // no prices per branch

    banco.Executa(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    TParametrosBO::DestroyInstancia();
    EXPECT_TRUE(bo.GravaPrecoVenda(produto)); // the branch has no row yet
    EXPECT_EQ(precos(u"PRECOFILIAL"_s), QStringList{u"10|40|25|100"_s});
    produto.Preco = 12;
    EXPECT_TRUE(bo.GravaPrecoVenda(produto));
    EXPECT_EQ(precos(u"PRECOFILIAL"_s), QStringList{u"12|40|25|100"_s});
    EXPECT_EQ(linhasDe(conexao(), u"SELECT CODEMPRESA FROM PRECOFILIAL"_s),
              QStringList{u"01"_s});
}

TEST_F(TPrecoCustoBOTest, SugestaoDoPrecoDeVenda)
{
    banco.Executa(u"UPDATE COMPPROD SET PRECOCUSTO = 8, PRECOMEDIO = 6 WHERE CODPROD = '000001' "
                  "AND CODEMPRESA = '01' AND CODGRADE = '0000'"_s);
    TNotaEntrada nota;
    TItemEntrada item;
    notaDeEntrada(nota, item);
    nota.Filial = TFiliais();
    nota.Filial->Codempresa = u"01"_s;
    item.Grade.Codgrade = u"0000"_s;
    item.Produto->Codprod = u"000001"_s;
    item.Produto->Lucro = 25;
    item.Produto->Lucro2 = 50;
    item.Produto->Comissao = 3;
    item.Produto->PrecoFilial.Codprod = u"000001"_s;
    item.Produto->PrecoFilial.Lucro = 100;
    const auto sugere = [&](const QString &pFormula, int pNumero) {
        banco.Executa(u"UPDATE PARAFAT SET FORMULAPV = '%1'"_s.arg(pFormula));
        TParametrosBO::DestroyInstancia();
        return TPrecoCustoBO::getInstancia().CalculaPrecoSugestao(nota, item, pNumero);
    };
    EXPECT_DOUBLE_EQ(sugere(QString(), 1), 0);
    const QString porLucro = u"MF_PRECOCUSTO * (1 + MF_LUCRO / 100)"_s;
    EXPECT_DOUBLE_EQ(sugere(porLucro, 1), 10);
    EXPECT_DOUBLE_EQ(sugere(porLucro, 2), 12);
    EXPECT_DOUBLE_EQ(sugere(porLucro, 5), 12); // the profit of the previous price
    EXPECT_DOUBLE_EQ(sugere(u"MF_PRECOMEDIO + MF_COMISSAO"_s, 1), 9);
    // the share without the item discount, over the whole invoice: 10 x 12 over 1,100
    EXPECT_NEAR(sugere(u"MF_PERCRATEIO"_s, 1), 120.0 / 1100, 1e-9);
    EXPECT_DOUBLE_EQ(sugere(u"MF_UFFORNECEDOR"_s, 1), 0); // no number

    banco.Executa(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    EXPECT_DOUBLE_EQ(sugere(porLucro, 1), 16); // the branch's profit

    try {
        sugere(u"MF_DESCONHECIDO + 1"_s, 1);
        ADD_FAILURE() << "sem falha";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            u"Ocorreu um erro na fórmula do cálculo do preço de venda, e por este motivo\ro preço "
            "de venda não será atualizado.\rMotivo: "_s))
            << e.what();
    }
}

TEST_F(TPrecoCustoBOTest, AlertaDasNotasPendentesDoCTe)
{
    const auto chave = [](int pN) { return QString(43, u'0') + QString::number(pN); };
    for (int c = 1; c <= 3; ++c)
        banco.Executa(u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, "
                      "CODFORNEC, NUMERONF, CHAVEACESSO, MODELOCHAVE) VALUES (%1, '01', '000009', "
                      "'000000900', '%2', '55')"_s.arg(c)
                          .arg(chave(c)));
    banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CHAVENFE) VALUES "
                  "('01', '000001', 'A1', '%1')"_s.arg(chave(1)));
    banco.Executa(u"UPDATE PARAFAT SET ATUALIZARPC = 'S', GRAVACUSTO = ''"_s);
    formulaPC(u"MF_PRECONF + MF_FRETE_CTE"_s);
    TNotaEntrada nota;
    nota.ChaveAcesso = chave(1);
    nota.TipoOperacao.Codoper = u"001"_s;
    nota.TipoOperacao.Atualest = u"S"_s;
    TPrecoCustoBO bo(conexao());
    QStringList avisos;
    const auto aviso = [&](const QString &pTexto) { avisos.append(pTexto); };

    bo.AlertaPrecoCustoCTe(nota, aviso);
    ASSERT_EQ(avisos.size(), 1);
    const QStringList linhas = avisos.first().split(u'\r');
    EXPECT_EQ(linhas.first(), u"Esta nota fiscal possui vínculo com a nota fiscal de CT-e n.º "
                              "000000900. O valor do preço de custo dos produtos só "_s);
    for (int l = 1; l <= 5; ++l)
        EXPECT_EQ(linhas[l].size(), 120);
    EXPECT_EQ(linhas.mid(6), (QStringList{chave(2), chave(3), QString()}));

    // an operation that does not update the cost, or a formula without CT-e freight: no alert
    avisos.clear();
    nota.TipoOperacao.Atualest = u"N"_s;
    bo.AlertaPrecoCustoCTe(nota, aviso);
    nota.TipoOperacao.Atualest = u"S"_s;
    formulaPC(u"MF_PRECONF"_s);
    bo.AlertaPrecoCustoCTe(nota, aviso);
    bo.AlertaPrecoCustoCTe(nota, {});
    EXPECT_TRUE(avisos.isEmpty());
}

// Key 1 covered by CT-e 900 (keys 1 and 2, both received) and CT-e 901 (keys 1 and 3, key 3
// not received): the user picks one; the incomplete one is refused and the dialog comes back.
TEST_F(TPrecoCustoBOTest, EscolhaEntreVariosCTeDaMesmaChave)
{
    const auto chave = [](int pN) { return QString(43, u'0') + QString::number(pN); };
    const struct
    {
        int codigo;
        const char16_t *cte;
        int chave;
    } vinculos[] = {
        {1, u"000000900", 1}, {2, u"000000900", 2}, {3, u"000000901", 1}, {4, u"000000901", 3}};
    for (const auto &v : vinculos)
        banco.Executa(u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, "
                      "CODFORNEC, NUMERONF, CHAVEACESSO, MODELOCHAVE) VALUES (%1, '01', '000009', "
                      "'%2', '%3', '55')"_s.arg(v.codigo)
                          .arg(QString::fromUtf16(v.cte), chave(v.chave)));
    for (int c : {1, 2})
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CHAVENFE) VALUES "
                      "('01', '000001', 'A%1', '%2')"_s.arg(c)
                          .arg(chave(c)));
    banco.Executa(u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF) VALUES "
                  "('01', '000009', '000000900', 50)"_s);
    banco.Executa(u"UPDATE PARAFAT SET ATUALIZARPC = 'S', GRAVACUSTO = ''"_s);
    formulaPC(u"MF_PRECONF + MF_FRETE_CTE"_s);
    TNotaEntrada nota;
    nota.ChaveAcesso = chave(1);
    nota.TipoOperacao.Codoper = u"001"_s;
    nota.TipoOperacao.Atualest = u"S"_s;
    TPrecoCustoBO bo(conexao());
    QStringList avisos;
    TMensagensGravadas mensagens;
    // the choice the program hands in at start-up: the dialog
    const auto anterior =
        TPrecoCustoBO::DefineEscolheCTe([this](const TColChavenfevinculadacte_nfentrcmat &pCol) {
            TFSelecaoNotaCTe selecao;
            selecao.FCarregaDados(conexao(), pCol);
            return selecao.RetornaIndiceCTe();
        });
    const auto volta = qScopeGuard([&] { TPrecoCustoBO::DefineEscolheCTe(anterior); });

    QStringList linhas;
    aoAbrirModal([&](QDialog &d) {
        auto &selecao = static_cast<TFSelecaoNotaCTe &>(d);
        for (int i = 0; i < selecao.grdCTe->rowCount(); ++i)
            linhas << selecao.grdCTe->item(i, 1)->text() + u" "_s
                          + selecao.grdCTe->item(i, 3)->text();
        selecao.gridCTeClick(0);
        selecao.gridCTeClick(0); // the mark comes off
        selecao.gridCTeClick(1);
        // refused: the same dialog again, where the complete one is confirmed
        mensagens.aoMostrar([&](const TMensagemGravada &) {
            aoAbrirModal([](QDialog &d2) {
                auto &s2 = static_cast<TFSelecaoNotaCTe &>(d2);
                s2.gridCTeClick(0);
                s2.btnOk->click();
            });
        });
        selecao.btnOk->click();
    });
    bo.AlertaPrecoCustoCTe(nota, [&](const QString &pTexto) { avisos << pTexto; });
    EXPECT_EQ(linhas, QStringList({u"000000900 50,00"_s, u"000000901 "_s}));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O CT-e escolhido não pode ser utilizado no momento porque ainda não "
                          "foram lançadas todas as chaves de acesso associadas ao mesmo."_s});
    EXPECT_TRUE(avisos.isEmpty());

    // Cancelled after marking: no CT-e, no alert.
    mensagens.aoMostrar({});
    int indice = 0;
    {
        TFSelecaoNotaCTe selecao;
        TColChavenfevinculadacte_nfentrcmat lista =
            *TConhecimentoFreteBO(conexao()).RetornaCTEsVinculadas(chave(1));
        selecao.FCarregaDados(conexao(), lista);
        aoAbrirModal([&](QDialog &) {
            selecao.gridCTeClick(1);
            selecao.btnCancelar->click();
        });
        indice = selecao.RetornaIndiceCTe();
    }
    EXPECT_EQ(indice, -1);
}

TEST_F(TPrecoCustoBOTest, AliquotaDoProdutoPeloPerfilDoEstadoDaFilial)
{
    TNotaEntrada nota;
    TItemEntrada item;
    notaDeEntrada(nota, item);
    item.Produto->Aliqicmsreg00 = 18;
    item.Produto->Baseicmsreg00 = 100;
    banco.Executa(u"UPDATE PARAFAT SET CODOPERPADRAO = '005'"_s);
    formulaPC(u"MF_ALIQICMPROD * 1000 + MF_BASEICMPROD"_s);
    QStringList pedidos;
    bool padrao = true;
    const auto anterior = TPrecoCusto::DefineBuscaPerfilImposto(
        [&](const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper) {
            pedidos << pCodProd + u"|"_s + pCodEmpresa + u"|"_s + pCodOper;
            TPerfilimposto perfil;
            perfil.Tributacao.Padrao = padrao;
            const std::tuple<QString, double, double> linhas[] = {{u"RJ"_s, 20.0, 90.0},
                                                                  {u" SP "_s, 12.0, 80.0}};
            for (const auto &[uf, aliquota, base] : linhas) {
                TPerfilimposto_tributacao_uf linha;
                linha.Uf = uf;
                linha.Aliqicms = aliquota;
                linha.Baseicms = base;
                perfil.TributacaoUF.append(linha);
            }
            return std::optional<TPerfilimposto>(perfil);
        });
    const auto volta = qScopeGuard([&] { TPrecoCusto::DefineBuscaPerfilImposto(anterior); });
    TPrecoCustoBO bo(conexao());
    // no branch: the product's own
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 18100);
    nota.Filial = TFiliais();
    nota.Filial->Codempresa = u"01"_s;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 18100); // a branch without a state
    nota.Filial->UF.Estado = u"SP"_s;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 12080);
    nota.Filial->UF.Estado = u"MG"_s;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 18100);
    padrao = false;
    nota.Filial->UF.Estado = u"SP"_s;
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 18100);
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_EQ(pedidos.first(), item.Produto->Codprod + u"|01|005"_s);
}

TEST_F(TPrecoCustoBOTest, CustoPelaOrdemDeCompraDaNota)
{
    TOccabec ordem;
    ordem.Numerooc = u"000300"_s;
    ordem.Codempresa = u"01"_s;
    ordem.Codcomprador = u"001"_s;
    ordem.Codfornec = u"F00001"_s;
    ordem.Dt_emissao = QDateTime(QDate(2026, 1, 2), QTime(0, 0));
    ordem.Vlrfrete = 10;
    const std::tuple<QString, double, double, double> itens[] = {{u"000001"_s, 4.0, 25.0, 10.0},
                                                                 {u"000002"_s, 2.0, 50.0, 0.0}};
    for (const auto &[produto, quantidade, preco, ipi] : itens) {
        TOcitens i;
        i.Numerooc = ordem.Numerooc;
        i.Codempresa = u"01"_s;
        i.Coditem = produto;
        i.Tipoitem = u"P"_s;
        i.Codgrade = u"0000"_s;
        i.Dt_entrega = ordem.Dt_emissao;
        i.Quantidade = quantidade;
        i.Precounit = preco;
        i.Aliqipi = ipi;
        ordem.vItens.append(i);
    }
    ASSERT_TRUE(TOrdemComprasBO(conexao()).GravaOrdemCompra(ordem, u"I"_s));
    TNotaEntrada nota;
    TItemEntrada item;
    notaDeEntrada(nota, item);
    nota.Filial = TFiliais();
    nota.Filial->Codempresa = u"01"_s;
    nota.NumeroOC = u"000300"_s;
    item.Produto->Codprod = u"000001"_s;
    item.Grade.Codgrade = u"0000"_s;
    TPrecoCustoBO bo(conexao());
    const QString formula = u"MF_PRECONF + MF_TOTALNF * 1000 + MF_QTDUNIDSAIDA * 1000000 + "
                            "MF_VALORIPI * 100000000"_s;
    banco.Executa(u"UPDATE PARAFAT SET CUSTOPELAOC = 'N'"_s);
    formulaPC(formula);
    // by the invoice: 12.00, invoice of 1,100.00, 10 units, no IPI of the item
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 12 + 1100000 + 10000000);
    banco.Executa(u"UPDATE PARAFAT SET CUSTOPELAOC = 'S'"_s);
    formulaPC(formula);
    // by the order: 25.00; goods 200.00 + IPI 10.00 + freight 10.00; 4 units; IPI 10.00
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 25 + 220000 + 4000000 + 1000000000);
    nota.NumeroOC = u"000999"_s; // no such order: the invoice again
    EXPECT_DOUBLE_EQ(bo.CalculaPrecoCusto(nota, item), 12 + 1100000 + 10000000);
}

TEST_F(TPrecoCustoBOTest, CustoSemImpostoComOFreteDoCTeDaEntrada)
{
    const QString chave = QString(43, u'0') + u"1"_s;
    banco.Executa(
        {u"UPDATE NFENTRC SET CHAVENFE = '%1' WHERE NUMERONF = 'NF1'"_s.arg(chave),
         u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF) VALUES ('01', "
         "'000009', '000000900', 20)"_s,
         u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, CODFORNEC, NUMERONF, "
         "CHAVEACESSO, MODELOCHAVE) VALUES (1, '01', '000009', '000000900', '%1', '55')"_s.arg(
             chave),
         u"UPDATE PARAFAT SET PRECOCUSTOLUCROREAL = 'MF_PRECONF + MF_FRETE_CTE / MF_QTDUNIDSAIDA "
         "+ MF_PERCRATEIO * 0'"_s});
    TParametrosBO::DestroyInstancia();
    // NF1: 5.00 + 20.00 of freight over its 10 units; NF2 has no CT-e
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 1)), 7);
    EXPECT_DOUBLE_EQ(custo(QDate(2024, 3, 5)), 7);
    EXPECT_EQ(linhasDe(conexao(), u"SELECT NFENTRC_NUMERONF FROM "
                                  "CHAVENFEVINCULADACTE_NFENTRCMAT"_s),
              QStringList{u"NF1"_s});
}
