#include "stock/lots/LancaLote.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The invoice typing screen: the invoice, its candidate lots and its lot exchange table.
class TDigEmNfLancaLoteFalso : public IDigEmNfLancaLote
{
public:
    std::vector<TLinhaMvLotesTmp> MvLotesTmp() const override { return tabela; }
    void EsvaziaMvLotesTmp() override { tabela.clear(); }
    void LancaLote(const QString &, const QString &) override {}
    TNotaLancaLote NotaLancaLote() const override { return nota; }
    std::vector<TLinhaMvLotesTmp> LotesCandidatos() const override { return candidatos; }
    void GravaMvLotesTmp(const std::vector<TLinhaMvLotesTmp> &pLinhas) override
    {
        tabela = pLinhas;
        ++gravacoes;
    }
    TNotaLancaLote nota;
    std::vector<TLinhaMvLotesTmp> tabela;
    std::vector<TLinhaMvLotesTmp> candidatos;
    int gravacoes = 0;
};

class TFLancaLoteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM LOTEMOVBAIXA"_s,
            u"DELETE FROM MVLOTES"_s,
            u"DELETE FROM LOTES"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO, CONTROLELOTE, "
            "UNIDADESAIDA) VALUES ('000001', 'SEMENTE', 'N', 'S', 'UN') MATCHING (CODPROD)"_s,
            u"DELETE FROM PARAFAT"_s,
            u"INSERT INTO PARAFAT (CONFLOTESAIDA, AVISANAOEXISTELOTE, CONTROLELOTE) VALUES (0, 0, "
            "'S')"_s,
        });
        digEmNf.nota.CodEmpresa = u"01"_s;
        digEmNf.nota.TipoPedido = u"51"_s;
        digEmNf.nota.CodPedido = u"PED1"_s;
        digEmNf.nota.TpOperacao = u"V"_s;
        digEmNf.nota.AtualEst = u"S"_s;
        digEmNf.nota.DataMovimento = QDate(2026, 3, 10);
    }
    void lote(const QString &pCodLote, const QString &pValidade, double pQuantidade,
              double pBaixada = 0, const QString &pDocumento = u"NF1"_s)
    {
        validades.insert(pCodLote, pValidade);
        banco.Executa(u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                      "CODFORNEC, DT_FABRICACAO, DT_VALIDADE, QUANTIDADE, QTDEBAIXADA) VALUES "
                      "('01', '01', '%1', '000001', '%2', '000009', '2026-01-01', '%3', %4, %5)"_s
                          .arg(pDocumento, pCodLote, pValidade)
                          .arg(pQuantidade)
                          .arg(pBaixada));
    }
    /// A candidate lot with the dates of its LOTES rows.
    void candidato(const QString &pCodLote)
    {
        TLinhaMvLotesTmp linha;
        linha.CodLote = pCodLote;
        linha.Dt_Fabricacao = QDate(2026, 1, 1);
        linha.Dt_Validade = QDate::fromString(validades.value(pCodLote), Qt::ISODate);
        digEmNf.candidatos.push_back(linha);
    }
    void prepara(TFLancaLote &d, const QString &pTotal, const QString &pAcao = u"I"_s)
    {
        d.MAcao = pAcao;
        d.lbProduto->setText(u"000001 - SEMENTE"_s);
        d.TotalLancar->setText(pTotal);
        d.vID_ItemAtual = 1;
    }
    void lanca(const QString &pTotal, std::function<void(TFLancaLote &)> pAcao)
    {
        TFLancaLote dialogo(banco.Conexao(), digEmNf);
        prepara(dialogo, pTotal);
        aoAbrirModal([&](QDialog &) { pAcao(dialogo); });
        dialogo.exec();
    }
    static QStringList grade(const TFLancaLote &d)
    {
        QStringList linhas;
        for (int i = 0; i < d.GridLote->rowCount(); ++i)
            linhas << QStringList{d.Texto(i, 0), d.Texto(i, 1), d.Texto(i, 2), d.Texto(i, 3)}.join(
                u"|"_s);
        return linhas;
    }
    QStringList gravados() const
    {
        QStringList s;
        for (const TLinhaMvLotesTmp &l : digEmNf.tabela)
            s << QStringList{l.CodEmpresa,
                             l.TipoMov,
                             l.Documento,
                             l.CodLote,
                             QString::number(l.Quantidade),
                             l.CodFornec}
                     .join(u"|"_s);
        return s;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TDigEmNfLancaLoteFalso digEmNf;
    QMap<QString, QString> validades;
};

} // namespace

TEST_F(TFLancaLoteTest, PropoeDoQueVenceAntesEGravaNaTabelaDaNota)
{
    lote(u"A"_s, u"2026-05-31"_s, 4);
    lote(u"B"_s, u"2026-06-30"_s, 8);
    lote(u"C"_s, u"2026-07-31"_s, 5);
    for (const QString &l : {u"A"_s, u"B"_s, u"C"_s})
        candidato(l);
    QStringList vista;
    lanca(u"10,00"_s, [&](TFLancaLote &d) {
        vista = grade(d);
        d.btOk->click();
    });
    EXPECT_EQ(vista,
              QStringList({u"A|4,00|01/01/2026|31/05/2026"_s, u"B|6,00|01/01/2026|30/06/2026"_s}));
    EXPECT_EQ(gravados(), QStringList({u"01|51|PED1|A|4|000000"_s, u"01|51|PED1|B|6|000000"_s}));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}

TEST_F(TFLancaLoteTest, OutrosItensDaNotaTiramDoLote)
{
    lote(u"A"_s, u"2026-05-31"_s, 4);
    lote(u"B"_s, u"2026-06-30"_s, 8);
    banco.Executa(
        u"INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
        "QUANTIDADE, ID_ITEM, CODFORNEC, DOCTOORIG) VALUES ('01', '51', 'PED1', '000001', "
        "'A', 3, 2, '000009', 'PED1')"_s);
    candidato(u"A"_s);
    candidato(u"B"_s);
    QStringList vista;
    lanca(u"4,00"_s, [&](TFLancaLote &d) {
        vista = grade(d);
        d.btSair->click();
    });
    EXPECT_EQ(vista,
              QStringList({u"A|1,00|01/01/2026|31/05/2026"_s, u"B|3,00|01/01/2026|30/06/2026"_s}));
    EXPECT_EQ(digEmNf.gravacoes, 0);
}

TEST_F(TFLancaLoteTest, OkRecusadoQuandoOsLotesNaoSomamOItem)
{
    lote(u"A"_s, u"2026-05-31"_s, 4);
    lote(u"B"_s, u"2026-06-30"_s, 5);
    candidato(u"A"_s);
    candidato(u"B"_s);
    lanca(u"10,00"_s, [&](TFLancaLote &d) {
        d.btOk->click();
        EXPECT_TRUE(d.isVisible());
        d.btSair->click();
    });
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"A quantidade lançada em lotes está diferente da quantidade lançada no "
                          "produto."_s});
    EXPECT_EQ(digEmNf.gravacoes, 0);
}

TEST_F(TFLancaLoteTest, SaidaEscolheNaListaQueEscondeLoteTomado)
{
    lote(u"A"_s, u"2026-05-31"_s, 4);
    lote(u"B"_s, u"2026-06-30"_s, 8);
    // Other items of the invoice took all of A.
    banco.Executa(
        u"INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
        "QUANTIDADE, ID_ITEM, CODFORNEC, DOCTOORIG) VALUES ('01', '51', 'PED1', '000001', "
        "'A', 4, 2, '000009', 'PED1')"_s);
    QStringList lista, vista;
    bool pesquisaAoAbrir = false;
    lanca(u"3,00"_s, [&](TFLancaLote &d) {
        // No candidate: the empty first lot opens the list at once.
        pesquisaAoAbrir = d.PesquisaVisivel();
        d.PEscolheLote(0);
        EXPECT_FALSE(d.PesquisaVisivel());
        EXPECT_EQ(d.GridLote->currentColumn(), 1);
        // A lot typed by hand is cleared and the list opens again.
        d.DefineTexto(0, 0, u"Z"_s);
        d.DefineTexto(0, 2, {});
        d.DefineTexto(0, 3, {});
        d.PEnterNaCelula(0, 0);
        EXPECT_TRUE(d.PesquisaVisivel());
        for (int i = 0; i < d.GridPesq->rowCount(); ++i)
            lista << d.GridPesq->item(i, 0)->text() + u" "_s + d.GridPesq->item(i, 3)->text();
        d.PEscolheLote(0);
        d.DefineTexto(0, 1, u"1,5"_s);
        d.PEnterNaCelula(0, 1); // no fractions for this product
        d.DefineTexto(0, 1, u"3"_s);
        d.PEnterNaCelula(0, 1);
        d.PEnterNaCelula(0, 2);
        d.PEnterNaCelula(0, 3);
        vista = grade(d);
        d.btOk->click();
    });
    EXPECT_TRUE(pesquisaAoAbrir);
    EXPECT_EQ(lista, QStringList{u"B 8,00"_s});
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não é permitido informar uma quantidade fracionada para o lote."_s});
    EXPECT_EQ(vista, QStringList{u"B|3,00|01/01/2026|30/06/2026"_s});
    EXPECT_EQ(gravados(), QStringList{u"01|51|PED1|B|3|000000"_s});
}

TEST_F(TFLancaLoteTest, SaidaLoteInexistenteConformeAviso)
{
    struct Caso
    {
        int aviso;
        QStringList alertas;
        bool passa;
    } casos[] = {
        {0, {u"Lote X não cadastrado ou sem estoque disponível!"_s}, false},
        {1, {u"Atenção! Lote X não cadastrado ou sem estoque disponível!"_s}, true},
        {2, {}, true},
    };
    lote(u"A"_s, u"2026-05-31"_s, 4);
    candidato(u"A"_s);
    for (const Caso &caso : casos) {
        banco.Executa(u"UPDATE PARAFAT SET AVISANAOEXISTELOTE = %1"_s.arg(caso.aviso));
        mensagens.limpa();
        lanca(u"4,00"_s, [&](TFLancaLote &d) {
            d.DefineTexto(0, 0, u"X"_s);
            d.PEnterNaCelula(0, 0);
            EXPECT_EQ(mensagens.alertas(), caso.alertas) << caso.aviso;
            EXPECT_EQ(d.GridLote->currentColumn(), caso.passa ? 1 : 0) << caso.aviso;
            d.btSair->click();
        });
    }
}

TEST_F(TFLancaLoteTest, EntradaDigitaLotesComDatasEAgrupaRepetidos)
{
    digEmNf.nota.TpOperacao = u"A"_s;
    lote(u"L1"_s, u"2026-05-31"_s, 10, 2, u"NF7"_s);    // another document's lot
    lote(u"L2"_s, u"2026-05-31"_s, 10, 2, u"51PED1"_s); // made by this document
    lanca(u"3,00"_s, [&](TFLancaLote &d) {
        mensagens.limpa();
        d.DefineTexto(0, 0, u"L2"_s);
        d.PEnterNaCelula(0, 0);
        d.DefineTexto(0, 0, u"L1"_s);
        d.PEnterNaCelula(0, 0);
        struct Caso
        {
            QString quant;
            QString alerta;
        } casos[] = {
            {u"0"_s, u"Quantidade do lote tem que ser maior 0(zero)."_s},
            {u"0,00"_s, u"Quantidade não pode ficar em branco."_s},
            {u"4"_s, u"Quantidade do lote maior que quantidade total do item."_s},
            {u"0,5"_s, {}},
        };
        for (const Caso &caso : casos) {
            d.DefineTexto(0, 1, caso.quant);
            d.PEnterNaCelula(0, 1);
        }
        d.DefineTexto(0, 2, u"01022026"_s);
        d.PEnterNaCelula(0, 2);
        d.DefineTexto(0, 3, u"31012026"_s);
        d.PEnterNaCelula(0, 3); // before the manufacturing date
        d.DefineTexto(0, 3, {});
        d.PEnterNaCelula(0, 3); // the movement date
        // A second row of the same lot and dates, typed directly: merged on OK.
        d.GridLote->setRowCount(2);
        for (int c = 0; c < 4; ++c)
            d.DefineTexto(1, c, d.Texto(0, c));
        d.DefineTexto(1, 1, u"2,5"_s);
        d.btOk->click();
    });
    EXPECT_EQ(
        mensagens.alertas(),
        QStringList({u"Lote já cadastrado!"_s, u"Quantidade do lote tem que ser maior 0(zero)."_s,
                     u"Quantidade não pode ficar em branco."_s,
                     u"Quantidade do lote maior que quantidade total do item."_s,
                     u"A data da fabricação não pode ser maior que a data da validade."_s}));
    ASSERT_EQ(digEmNf.tabela.size(), 1u);
    EXPECT_EQ(gravados(), QStringList{u"01|06|PED1|L1|3|000000"_s});
    EXPECT_EQ(digEmNf.tabela[0].Dt_Fabricacao, QDate(2026, 2, 1));
    EXPECT_EQ(digEmNf.tabela[0].Dt_Validade, QDate(2026, 3, 10));
}

TEST_F(TFLancaLoteTest, DevolucaoDeVendaSoDeLotesDoPedidoDevolvido)
{
    digEmNf.nota.TpOperacao = u"A"_s;
    digEmNf.nota.DevVenda = u"S"_s;
    digEmNf.nota.TipoPedidoDevolvido = u"51"_s;
    digEmNf.nota.CodPedidoDevolvido = u"PV1"_s;
    lote(u"A"_s, u"2026-05-31"_s, 10, 4);
    lote(u"B"_s, u"2026-06-30"_s, 10, 5);
    banco.Executa(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                  "QUANTIDADE, ID_ITEM) VALUES ('01', '51', 'PV1', '000001', 'A', 4, 1)"_s);
    lanca(u"5,00"_s, [&](TFLancaLote &d) {
        mensagens.limpa();
        d.DefineTexto(0, 0, u"B"_s);
        d.PEnterNaCelula(0, 0);
        EXPECT_EQ(d.Texto(0, 0), u"B"_s);
        d.DefineTexto(0, 0, u"A"_s);
        d.PEnterNaCelula(0, 0);
        EXPECT_EQ(d.Texto(0, 3), u"31/05/2026"_s);
        d.DefineTexto(0, 1, u"5"_s);
        d.PEnterNaCelula(0, 1);
        d.btSair->click();
    });
    EXPECT_EQ(mensagens.alertas(),
              QStringList({u"Não é possível devolver esse lote, pois não faz parte do pedido que "
                           "esta sendo devolvido.\r(Pedido: PV1);\r(Tipo do Pedido: 51);"_s,
                           u"Quantidade digitada para este lote (5,00) é maior que a quantidade "
                           "(4,00) lançada para este lote no pedido a ser devolvido."_s}));
}

TEST_F(TFLancaLoteTest, ExcluirLinhaEFatorZeradoRecusado)
{
    lote(u"A"_s, u"2026-05-31"_s, 4);
    lote(u"B"_s, u"2026-06-30"_s, 8);
    lote(u"C"_s, u"2026-07-31"_s, 20);
    for (const QString &l : {u"A"_s, u"B"_s, u"C"_s})
        candidato(l);
    banco.Executa({u"UPDATE PRODUTO SET FRACIONADO = 'S' WHERE CODPROD = '000001'"_s,
                   u"DELETE FROM UNIDADES WHERE UNIDADE = 'CX'"_s,
                   u"INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES "
                   "('CX', 'CAIXA', 0, 'M')"_s});
    digEmNf.nota.UnidadeTela = u"CX"_s;
    mensagens.respondePerguntas({true});
    QStringList vista;
    lanca(u"14,50"_s, [&](TFLancaLote &d) {
        // The proposals: A 4, B 8, C 2,5.
        d.GridLote->setCurrentCell(1, 0);
        d.PExcluiLinhaLote();
        vista = grade(d);
        vista << d.SubTotal->text();
        d.btOk->click(); // 6,5 of 14,5: refused by the sum first
        d.DefineTexto(1, 1, u"10,5"_s);
        d.DefineTexto(0, 1, u"4"_s);
        d.btOk->click();
        EXPECT_TRUE(d.isVisible());
        d.btSair->click();
    });
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Deseja excluir o lançamento do lote 'B'do produto '000001'?"_s});
    EXPECT_EQ(vista, QStringList({u"A|4,00|01/01/2026|31/05/2026"_s,
                                  u"C|2,50|01/01/2026|31/07/2026"_s, u"6,50"_s}));
    EXPECT_EQ(mensagens.alertas().last(),
              u"Este produto possui fator de conversão e o mesmo encontra-se zerado.\rEsta "
              "movimentação não pode ser feita para este produto."_s);
    EXPECT_EQ(digEmNf.gravacoes, 0);
}
