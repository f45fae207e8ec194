#include "purchasing/model/UPrecoCusto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// An invoice of supplier 000001 in branch 01 with items of products 000001 and 000002.
class TPrecoCustoTest : public ::testing::Test
{
protected:
    TPrecoCustoTest()
    {
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        filial.Regimetributario = u"3"_s;
        TSessao::DefineFonteFiliais({[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        banco.Executa({u"INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO) VALUES ('000001', "
                       "'FORNECEDOR UM', 'MG')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', "
                       "'PRODUTO UM', 'P')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000002', "
                       "'SERVICO', 'S')"_s,
                       u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('101', "
                       "'COMPRA', 'S')"_s});
    }
    ~TPrecoCustoTest() override
    {
        TSessao::DefineFonteFiliais({[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
    }

    void formula(const QString &pFormula)
    {
        banco.Executa(u"DELETE FROM PARAFAT"_s);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO PARAFAT (FORMULAPC, GRAVACUSTO, ATUALIZARPC) "
                "VALUES (:F, '999', 'S')"_s);
        qry.ParamByName(u"F"_s).AsString(pFormula);
        qry.ExecSql();
    }
    void nota(const QString &pNumero, double pTotal, const QString &pChave = QString())
    {
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, CODOPER, "
                      "DT_ENTRADA, CHAVENFE, CIFFOB) VALUES ('01', '000001', '%1', %2, '101', "
                      "'2024-05-02', '%3', 'C')"_s.arg(pNumero)
                          .arg(pTotal)
                          .arg(pChave));
    }
    void item(const QString &pNumero, int pId, const QString &pProduto, double pPreco,
              double pQuantidade, double pValorSubstrib = 0)
    {
        banco.Executa(u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, "
                      "ID_ITEM, PRECOUNIDSAIDA, QTDUNIDSAIDA, QUANTIDADE, PRECONF, "
                      "VALORSUBSTRIB, CODTRIBUT) VALUES ('01', '000001', '%1', '%2', '0000', %3, "
                      "%4, %5, %5, %4, %6, '051')"_s.arg(pNumero, pProduto)
                          .arg(pId)
                          .arg(pPreco)
                          .arg(pQuantidade)
                          .arg(pValorSubstrib));
    }
    /// The cost of item pId of the invoice, by a new object or by pCusto.
    double custo(const QString &pNumero, int pId, TPrecoCusto *pCusto = nullptr)
    {
        TQueryBdeDbExpress c(banco.Conexao()), i(banco.Conexao()), p(banco.Conexao());
        c.SQL(u"SELECT * FROM NFENTRC WHERE NUMERONF = '%1'"_s.arg(pNumero));
        c.Open();
        i.SQL(u"SELECT * FROM NFENTRI WHERE NUMERONF = '%1' AND ID_ITEM = %2"_s.arg(pNumero).arg(pId));
        i.Open();
        p.SQL(u"SELECT * FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(i.FieldByName(u"CODPROD"_s).AsString()));
        p.Open();
        if (pCusto)
            return pCusto->FPrecoCusto(c, i, p);
        TPrecoCusto novo(banco.Conexao(), u"01"_s);
        return novo.FPrecoCusto(c, i, p);
    }
    QString falha(const QString &pFormula)
    {
        formula(pFormula);
        try {
            custo(u"0000000001"_s, 1);
        } catch (const EBase &e) {
            return e.Message();
        }
        return u"sem falha"_s;
    }

    TBancoModelo banco;
};

} // namespace

TEST_F(TPrecoCustoTest, FormulaSobreAsVariaveisDoItem)
{
    nota(u"0000000001"_s, 200);
    item(u"0000000001"_s, 1, u"000001"_s, 10, 5);
    struct Caso
    {
        QString formula;
        double custo;
    };
    const Caso casos[] = {
        {QString(), 0},
        {u"mf_preconf * Mf_QtdUnidSaida"_s, 50},
        {u"MF_PERCRATEIO"_s, 0.25}, // 10 x 5 of 200
        {u"if(mf_tipofreteconhec = 'C', 1, 2)"_s, 1},
        {u"if(MF_UFFORNECEDOR = 'MG', MF_TOTALNF, 0)"_s, 200},
        {u"if(MF_CST = '51', 1, 0) + if(MF_CODFILIAL = '01', 10, 0)"_s, 11},
        {u"0 / 0"_s, 0}, // not a number: no cost
    };
    for (const Caso &caso : casos) {
        formula(caso.formula);
        EXPECT_DOUBLE_EQ(custo(u"0000000001"_s, 1), caso.custo) << caso.formula.toStdString();
    }
}

TEST_F(TPrecoCustoTest, FormulaQueFalha)
{
    nota(u"0000000001"_s, 200);
    item(u"0000000001"_s, 1, u"000001"_s, 10, 5);
    const QString fim =
        u"\rAcesse os parâmetros locais e avalie a composição das variáveis com os operadores."_s;
    EXPECT_EQ(falha(u"mf_naoexiste + 1"_s),
              u"Erro durante o cálculo do Preço Custo:\rUnknown Identifier MF_NAOEXISTE"_s + fim);
    EXPECT_EQ(falha(u"mf_preconf(1)"_s),
              u"Erro durante o cálculo do Preço Custo:\rIdentifier MF_PRECONF does not require "
              "parameters"_s
                  + fim);
    EXPECT_TRUE(falha(u"'texto'"_s).startsWith(u"Erro durante o cálculo do Preço Custo:\r"_s));
    EXPECT_TRUE(falha(u"1 = 1"_s).startsWith(u"Erro durante o cálculo do Preço Custo:\r"_s));
}

TEST_F(TPrecoCustoTest, RateioSemValorDeMercadoriasESTDaNota)
{
    // a goods value of 0 gives no share
    nota(u"0000000002"_s, 0);
    item(u"0000000002"_s, 1, u"000001"_s, 10, 5);
    formula(u"MF_PERCRATEIO"_s);
    EXPECT_DOUBLE_EQ(custo(u"0000000002"_s, 1), 0.0);

    // an ST of 0.0005 counts as none: the product's ST per unit on the invoice is taken
    nota(u"0000000003"_s, 100);
    item(u"0000000003"_s, 1, u"000001"_s, 10, 2, 0.0005);
    item(u"0000000003"_s, 2, u"000001"_s, 10, 2, 3.0005);
    formula(u"MF_ICMSUBSTITEM"_s);
    // the average ST 1.5005 over 4 units is 0.375 a unit, for the item's 2 units
    EXPECT_DOUBLE_EQ(custo(u"0000000003"_s, 1), 0.75);
    EXPECT_DOUBLE_EQ(custo(u"0000000003"_s, 2), 3.0005);
}

TEST_F(TPrecoCustoTest, OrdemDeCompraInexistenteUsaANota)
{
    nota(u"0000000001"_s, 200);
    item(u"0000000001"_s, 1, u"000001"_s, 10, 5);
    formula(u"MF_PRECONF + MF_TOTALNF"_s);
    banco.Executa({u"UPDATE PARAFAT SET CUSTOPELAOC = 'S'"_s,
                   u"UPDATE NFENTRC SET NUMEROOC = '000999'"_s});
    EXPECT_DOUBLE_EQ(custo(u"0000000001"_s, 1), 210.0);
}

TEST_F(TPrecoCustoTest, EmpresaDaRegraFixaSoPorConfiguracao)
{
    nota(u"0000000001"_s, 200);
    item(u"0000000001"_s, 1, u"000001"_s, 10, 5);
    formula(u"1"_s);
    TSessao::get().DefineNomeEmpresa(u"EMPRESA DE TESTE"_s);
    EXPECT_DOUBLE_EQ(custo(u"0000000001"_s, 1), 1.0); // no company named: the formula
    qputenv(TPrecoCusto::VariavelEmpresaRegraFixa, "OUTRA;EMPRESA DE TESTE");
    // MG supplier, no IPI: N + A, with A = 0 (no charges)
    EXPECT_DOUBLE_EQ(custo(u"0000000001"_s, 1), 10.0);
    qunsetenv(TPrecoCusto::VariavelEmpresaRegraFixa);
    TSessao::get().DefineNomeEmpresa(QString());
}

namespace {

/// A CT-e 000000900 of carrier 000001 with total 40 linked to the keys given.
class TPrecoCustoCTeTest : public TPrecoCustoTest
{
protected:
    static QString chave(int pN) { return QString(44, u'0').left(43) + QString::number(pN); }

    void cte(const QList<int> &pChaves)
    {
        banco.Executa(u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, TOTALNF, "
                      "ICMSUBSTIT, ALIQICMSST, TOMADORSERVICOCTE) VALUES ('01', '000001', "
                      "'000000900', 40, 8, 12, 3)"_s);
        int codigo = 1;
        for (const int c : pChaves)
            banco.Executa(u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, "
                          "CODFORNEC, NUMERONF, CHAVEACESSO, MODELOCHAVE) VALUES (%1, '01', '000001', "
                          "'000000900', '%2', '55')"_s.arg(codigo++)
                              .arg(chave(c)));
    }
    /// An entered NF-e of one item whose whole value is pBase, with its stock movement.
    void nfe(int pChave, double pBase, bool pComMovimento = true)
    {
        const QString numero = u"00000000%1"_s.arg(pChave, 2, 10, QChar(u'0'));
        nota(numero, pBase, chave(pChave));
        item(numero, 1, u"000001"_s, pBase, 1);
        if (pComMovimento)
            banco.Executa(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                          "DOCUMENTO, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE, "
                          "ID_ITEM) VALUES ('01', 'F', '000001', '%1', '000001', '0000', "
                          "'2024-05-02', '01', 1, 1)"_s.arg(numero));
    }
    QStringList vinculos()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT CHAVEACESSO, COALESCE(NFENTRC_NUMERONF, '-') FROM "
                        "CHAVENFEVINCULADACTE_NFENTRCMAT ORDER BY CODIGO"_s);
    }
    QStringList custos()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000001'"_s);
    }

    void SetUp() override
    {
        banco.Executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES "
                      "('000001', '01', '0000', 1)"_s);
        formula(u"MF_PRECONF + MF_FRETE_CTE"_s);
    }
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(TPrecoCustoCTeTest, FreteRateadoPelaBaseDasNotas)
{
    cte({1, 2});
    nfe(1, 300);
    nfe(2, 100);
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    custo.PCalculaCustoCTeEntMat({chave(1), chave(2)}, u"000000900"_s);
    // the invoice of base 300 takes 0.75 of the CT-e's 40; the last cost written is that of
    // the second invoice (100 + 40 x 0.25)
    EXPECT_DOUBLE_EQ(this->custo(u"0000000001"_s, 1, &custo), 330.0);
    EXPECT_EQ(custos(), QStringList{u"110"_s});
    EXPECT_EQ(vinculos(), (QStringList{chave(1) + u"|0000000001"_s, chave(2) + u"|0000000002"_s}));
    EXPECT_TRUE(custo.MChavesPendentes.isEmpty());
}

TEST_F(TPrecoCustoCTeTest, ChavePendenteDeixaOCTeForaDoCusto)
{
    cte({1, 2, 3});
    nfe(1, 300);
    nfe(2, 100); // the third NF-e is not entered
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    custo.PCalculaCustoCTeEntMat({chave(1), chave(2), chave(3)}, u"000000900"_s);
    EXPECT_EQ(custos(), QStringList{u"100"_s}); // without CT-e values
    EXPECT_EQ(vinculos(), (QStringList{chave(1) + u"|-"_s, chave(2) + u"|-"_s, chave(3) + u"|-"_s}));
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().endsWith(chave(3) + u'\r'))
        << mensagens.alertas().first().toStdString();
    EXPECT_FALSE(mensagens.alertas().first().contains(chave(1)));
}

TEST_F(TPrecoCustoCTeTest, MovimentoQueFaltaDesfazTudo)
{
    cte({1});
    nfe(1, 300, false);
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    try {
        custo.PCalculaCustoCTeEntMat({chave(1)}, u"000000900"_s);
        ADD_FAILURE() << "sem movimento de estoque deveria falhar";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Não conseguiu recalcular o preço de custo!"_s);
    }
    EXPECT_EQ(custos(), QStringList{u"1"_s});
    EXPECT_EQ(vinculos(), QStringList{chave(1) + u"|-"_s});
    EXPECT_FALSE(banco.Conexao().EmTransacao());
}

TEST_F(TPrecoCustoCTeTest, ExclusaoDoCTe)
{
    cte({1});
    nfe(1, 300);
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    EXPECT_FALSE(custo.FTrataExclusaoEntMat(QString(), u"000001"_s));
    // never applied: no question, nothing recalculated
    EXPECT_TRUE(custo.FTrataExclusaoEntMat(u"000000900"_s, u"000001"_s));
    EXPECT_TRUE(mensagens.perguntas().isEmpty());

    custo.PCalculaCustoCTeEntMat({chave(1)}, u"000000900"_s);
    EXPECT_EQ(custos(), QStringList{u"340"_s});
    EXPECT_EQ(custo.FRetornaDadosNotaVinculada(chave(1), u"000000900"_s),
              u"0000000001"_s.rightJustified(27) + u" / 000001 - FORNECEDOR UM"_s);
    mensagens.respondePerguntas({false});
    EXPECT_FALSE(custo.FTrataExclusaoEntMat(u"000000900"_s, u"000001"_s));
    mensagens.respondePerguntas({true});
    EXPECT_TRUE(custo.FTrataExclusaoEntMat(u"000000900"_s, u"000001"_s));
    EXPECT_EQ(custos(), QStringList{u"300"_s});
    EXPECT_EQ(vinculos(), QStringList{chave(1) + u"|-"_s});
}

TEST_F(TPrecoCustoCTeTest, OperacaoListadaEmGravaCustoNaoRecalcula)
{
    cte({1});
    nfe(1, 300);
    banco.Executa(u"UPDATE PARAFAT SET GRAVACUSTO = '0101;200'"_s); // holds "101" inside "0101"
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    EXPECT_FALSE(custo.FValidaAtualizacaoCusto(u"101"_s));
    const QStringList antes = custos();
    custo.PCalculaCustoCTeEntMat({chave(1)}, u"000000900"_s);
    EXPECT_EQ(custos(), antes);
    EXPECT_EQ(vinculos(), QStringList{chave(1) + u"|-"_s});
}

TEST_F(TPrecoCustoCTeTest, EntradaDaNFeConfereOCTe)
{
    cte({1, 2, 3});
    nfe(1, 300);
    nfe(2, 100);
    TPrecoCusto custo(banco.Conexao(), u"01"_s);
    TQueryBdeDbExpress nota(banco.Conexao());
    nota.SQL(u"SELECT * FROM NFENTRC WHERE NUMERONF = '0000000001'"_s);
    nota.Open();
    const QStringList antes = custos();
    custo.PValidaCustoCTeEntProd(nota); // the third NF-e is missing
    EXPECT_EQ(custos(), antes);
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().endsWith(chave(3) + u'\r'));

    nfe(3, 100);
    custo.PValidaCustoCTeEntProd(nota);
    // every entry of the CT-e costed again with its share: the last one 100 + 40 x 100 / 500
    EXPECT_EQ(custos(), QStringList{u"108"_s});
    EXPECT_EQ(vinculos(), (QStringList{chave(1) + u"|0000000001"_s, chave(2) + u"|0000000002"_s,
                                       chave(3) + u"|0000000003"_s}));
}
