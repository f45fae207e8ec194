#include "purchasing/EstoqueEntradaBO.h"

#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/SeriesBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TItemEntrada itemEstoqueEntrada(int pIdItem, const QString &pCodProd = u"000001"_s)
{
    TItemEntrada item;
    item.Produto = std::make_shared<TProduto>();
    item.Produto->Codprod = pCodProd;
    item.Produto->Descricao = u"PARAFUSO"_s;
    item.Produto->Tipoprod = u"P"_s;
    item.Produto->TipoEstoque = tpGradePadrao;
    item.Grade.Codgrade = u"0000"_s;
    item.Id_Item = pIdItem;
    item.Quantidade = 10;
    item.Unidade = u"CX"_s;
    item.PrecoUnit = 5;
    item.DescValor = 1;
    item.PrecoCusto = 5;
    item.FatorConversao = 2.5;
    item.MultiplicaDivide = u"D"_s;
    return item;
}

TLotes loteDigitadoEstoqueEntrada(const QString &pCodlote, double pQuantidade)
{
    TLotes lote;
    lote.Codlote = pCodlote;
    lote.Quantidade = pQuantidade;
    lote.Preco = 5;
    lote.Dt_validade = QDate(2026, 1, 1);
    return lote;
}

TEST(TEstoqueEntradaBOConversaoTest, FatorDoItem)
{
    struct Caso
    {
        const char *quando;
        double fator;
        const char *direcao;
        double fatorFinal, quantidade, preco, desconto;
    };
    const Caso casos[] = {
        {"divide", 2.5, "D", 2.5, 4, 12.5, 2.5},
        {"multiplica", 2, "M", 2, 20, 2.5, 0.5},
        {"fator 0 vira 1", 0, "M", 1, 10, 5, 1},
        {"outra direção: como digitado", 3, "X", 3, 10, 5, 1},
    };
    // No database is asked when the item carries its own factor.
    TFbConexao semBanco;
    const TEstoqueEntradaBO bo(semBanco);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.quando);
        TItemEntrada item = itemEstoqueEntrada(1);
        item.FatorConversao = caso.fator;
        item.MultiplicaDivide = QString::fromUtf8(caso.direcao);
        ASSERT_TRUE(bo.ExecutaFatorConversao(&item));
        EXPECT_DOUBLE_EQ(item.FatorConversao, caso.fatorFinal);
        EXPECT_DOUBLE_EQ(item.QtdConversao, caso.quantidade);
        EXPECT_DOUBLE_EQ(item.PrecoConversao, caso.preco);
        EXPECT_DOUBLE_EQ(item.DescConversao, caso.desconto);
        EXPECT_EQ(item.UnidConversao, u"CX"_s);
    }
    EXPECT_FALSE(bo.ExecutaFatorConversao(nullptr));
    EXPECT_FALSE(TEstoqueEntradaBO::PossuiSeriesBloqueadas(itemEstoqueEntrada(1)));
}

/// Makes the template copy the program's shared connection, which the stock procedures use.
struct TLigacaoEstoqueEntrada
{
    explicit TLigacaoEstoqueEntrada(TBancoModelo &pBanco)
    {
        PastaAplicacao::DefineCaminho(pBanco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(pBanco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
    }
};

class TEstoqueEntradaBOTest : public ::testing::Test
{
protected:
    TEstoqueEntradaBOTest()
    {
        banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PORCA')"_s,
                       u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s,
                       u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s});
        funcoes::CodEmpresaAtual = u"01"_s;
        funcoes::DataMovimentoAtual = u"05/03/2024"_s;
        esperaAnterior = funcoes::EsperaDeadlock;
        funcoes::EsperaDeadlock = [this](int pMs) {
            ++esperas;
            EXPECT_GE(pMs, 100);
            EXPECT_LT(pMs, 600);
        };
        nota.Filial.emplace();
        nota.Filial->Codempresa = u"01"_s;
        nota.Fornecedor.Codfornec = u"000001"_s;
        nota.Documento = u"NF10"_s;
        nota.Data_Entrada = QDateTime(QDate(2024, 3, 4), QTime());
        nota.TipoOperacao.Atualest = u"S"_s;
        fixture = retrato();
    }
    ~TEstoqueEntradaBOTest() override
    {
        funcoes::EsperaDeadlock = esperaAnterior;
        funcoes::CodEmpresaAtual.clear();
        funcoes::DataMovimentoAtual.clear();
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    /// What the entry writes, table by table.
    QStringList retrato()
    {
        return consulta(u"SELECT 'M', TIPOMOV, CODPROD, QUANTIDADE, ID_ITEM FROM MVGERAL"_s)
               + consulta(u"SELECT 'L', CODPROD, CODLOTE, QUANTIDADE FROM LOTES"_s)
               + consulta(u"SELECT 'N', ID_ITEM, CODLOTE, QUANTIDADE FROM NFENTRILOTES"_s)
               + consulta(u"SELECT 'S', NUMSERIE, MOVATUAL FROM CONTSER"_s);
    }

    TBancoModelo banco;
    TLigacaoEstoqueEntrada ligacao{banco};
    TEstoqueEntradaBO bo{TConexao::get().getConn()};
    TNotaEntrada nota;
    QStringList fixture;
    std::function<void(int)> esperaAnterior;
    int esperas = 0;
};

TEST_F(TEstoqueEntradaBOTest, NadaSemMovimentoDeEstoque)
{
    TItemEntrada item = itemEstoqueEntrada(1);
    nota.TipoOperacao.Atualest = u"N"_s;
    EXPECT_TRUE(bo.gravaEstoque(&nota, &item, u"I"_s));
    nota.TipoOperacao.Atualest = u"S"_s;
    nota.Pre_Entrada = 1;
    EXPECT_TRUE(bo.gravaEstoque(&nota, &item, u"I"_s));
    EXPECT_EQ(item.QtdConversao, 0) << "not even the conversion";
    EXPECT_EQ(retrato(), fixture);
    EXPECT_EQ(mensagemDe([&] { bo.gravaEstoque(&nota, nullptr, u"I"_s); }),
              u"Houve um problema com os parâmetros da função gravaEstoque"_s);
    nota.Pre_Entrada = 0;
    EXPECT_EQ(mensagemDe([&] { bo.gravaEstoque(&nota, &item, u"X"_s); }),
              u"Tipo da operação a ser realizada com estoque inválida!"_s);
}

TEST_F(TEstoqueEntradaBOTest, EntradaDoItemEDesfeita)
{
    TItemEntrada comSerie = itemEstoqueEntrada(1);
    comSerie.Produto->TipoEstoque = tpSerie;
    comSerie.Series = {{u"S1"_s, false}, {u"S2"_s, true}, {u"S3"_s, false}};
    EXPECT_TRUE(TEstoqueEntradaBO::PossuiSeriesBloqueadas(comSerie));
    TItemEntrada comLote = itemEstoqueEntrada(2, u"000002"_s);
    comLote.Produto->TipoEstoque = tpLote;
    comLote.Produto->Controlelote = u"S"_s;
    comLote.Lotes = {loteDigitadoEstoqueEntrada(u"X"_s, 3)};
    TItemEntrada outroComLote = itemEstoqueEntrada(3, u"000002"_s);
    outroComLote.Produto = comLote.Produto;
    outroComLote.Lotes = {loteDigitadoEstoqueEntrada(u"X"_s, 4)};
    nota.Itens = {comSerie, comLote, outroComLote};

    conexao().IniciaTransacao();
    for (TItemEntrada &item : nota.Itens)
        ASSERT_TRUE(bo.gravaEstoque(&nota, &item, u"I"_s));
    ASSERT_TRUE(bo.GravaLotes(nota));
    conexao().ConfirmaTransacao();
    EXPECT_EQ(consulta(u"SELECT TIPOMOV, CODPROD, QUANTIDADE, ID_ITEM FROM MVGERAL "
                       "ORDER BY ID_ITEM"_s),
              (QStringList{u"01|000001|4|1"_s, u"01|000002|4|2"_s, u"01|000002|4|3"_s}));
    EXPECT_EQ(consulta(u"SELECT NUMSERIE, MOVATUAL, DOCUMENTO FROM CONTSER ORDER BY NUMSERIE"_s),
              (QStringList{u"S1|S|NF10"_s, u"S3|S|NF10"_s}))
        << "the blocked serial untouched";
    EXPECT_EQ(consulta(u"SELECT CODLOTE, QUANTIDADE, EXTRACT(DAY FROM DT_ENTRADA) FROM LOTES"_s),
              QStringList{u"X|7|5"_s})
        << "one lot of the invoice, summed";
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, CODLOTE, QUANTIDADE FROM NFENTRILOTES ORDER BY ID_ITEM"_s),
              (QStringList{u"2|X|3"_s, u"3|X|4"_s}));
    EXPECT_TRUE(bo.SerieEmEstoque(u"01"_s, u"000001"_s, u"S1"_s, QString()));
    EXPECT_FALSE(bo.SerieEmEstoque(u"01"_s, u"000001"_s, u"S1"_s, u"NF10"_s));
    EXPECT_TRUE(TSeriesBO(conexao()).SerieEmEstoque(u"01"_s, u"000001"_s, u"S3"_s, QString()));

    // Once some of the lot is written off, saving again leaves the product's lots alone.
    banco.Executa(u"UPDATE LOTES SET QTDEBAIXADA = 1"_s);
    nota.Itens[2].Lotes = {loteDigitadoEstoqueEntrada(u"Y"_s, 9)};
    ASSERT_TRUE(bo.GravaLotes(nota));
    EXPECT_EQ(consulta(u"SELECT CODLOTE, QUANTIDADE FROM LOTES"_s), QStringList{u"X|7"_s});
    banco.Executa(u"UPDATE LOTES SET QTDEBAIXADA = 0"_s);

    conexao().IniciaTransacao();
    for (TItemEntrada &item : nota.Itens)
        ASSERT_TRUE(bo.ExcluiMovEstoque(&nota, &item));
    conexao().ConfirmaTransacao();
    EXPECT_EQ(retrato(), fixture);
    // Nothing left to find: still true.
    EXPECT_TRUE(bo.ExcluiMovEstoque(&nota, &nota.Itens[0]));
}

TEST_F(TEstoqueEntradaBOTest, NotaDeConsignacaoNaoGravaLotes)
{
    TItemEntrada comLote = itemEstoqueEntrada(2);
    comLote.Produto->Controlelote = u"S"_s;
    comLote.Lotes = {loteDigitadoEstoqueEntrada(u"X"_s, 3)};
    nota.Itens = {comLote};
    nota.TipoOperacao.Fatmercconsig = u"S"_s;
    EXPECT_FALSE(bo.GravaLotes(nota));
    EXPECT_EQ(retrato(), fixture);
}

TEST_F(TEstoqueEntradaBOTest, ImpasseTentadoDeNovoAte32Vezes)
{
    // A stand-in for another workstation holding the stock row: the next N movements fail as
    // the engine reports a deadlock.
    banco.Executa({u"CREATE GENERATOR G_IMPASSE_TESTE"_s,
                   u"CREATE EXCEPTION E_IMPASSE_TESTE 'deadlock'"_s,
                   u"CREATE TRIGGER T_IMPASSE_TESTE FOR MVGERAL ACTIVE BEFORE INSERT POSITION 0 "
                   "AS BEGIN IF (GEN_ID(G_IMPASSE_TESTE, 0) > 0) THEN BEGIN "
                   "IF (GEN_ID(G_IMPASSE_TESTE, -1) >= 0) THEN EXCEPTION E_IMPASSE_TESTE; "
                   "END END"_s});
    TItemEntrada item = itemEstoqueEntrada(1);
    banco.Executa(u"SET GENERATOR G_IMPASSE_TESTE TO 31"_s);
    EXPECT_TRUE(bo.gravaEstoque(&nota, &item, u"I"_s));
    EXPECT_EQ(esperas, 31);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MVGERAL"_s), QStringList{u"1"_s});

    esperas = 0;
    TItemEntrada outro = itemEstoqueEntrada(2);
    banco.Executa(u"SET GENERATOR G_IMPASSE_TESTE TO 32"_s);
    const QString erro = mensagemDe([&] { bo.gravaEstoque(&nota, &outro, u"I"_s); });
    EXPECT_TRUE(erro.startsWith(u"Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r"
                                "Falha na gravação de estoque.\rDeadlock após 32 tentativas."_s))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(u"\rExclua o produto e inclua novamente!"_s));
    EXPECT_EQ(esperas, 31);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MVGERAL"_s), QStringList{u"1"_s});
}

} // namespace
