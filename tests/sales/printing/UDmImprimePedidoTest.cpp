#include "sales/printing/UDmImprimePedido.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An engine that lays each text at its column as a dot-matrix printer does (a column left of
// the printed text only appends) and keeps the lines sent.
class TMotorPedidoGravado : public TMotorImpressaoTexto
{
public:
    bool IniciaImpr(TFbConexao &) override { return true; }
    QString Sequencia(TEstiloImpressao) const override { return {}; }
    void ImprComo(const QString &) override {}
    void ImprString(const QString &, const QString &pTexto, bool pFimLinha, int pColuna) override
    {
        if (pColuna > m_linha.size())
            m_linha = m_linha.leftJustified(pColuna);
        m_linha += pTexto;
        if (pFimLinha) {
            linhas << m_linha;
            m_linha.clear();
        }
    }
    void Ejeta() override { linhas << u"<FF>"_s; }
    void FimImpr() override { ++fins; }

    QStringList linhas;
    int fins = 0;

private:
    QString m_linha;
};

struct TLinhaLayout
{
    TLinhaLayout(const QString &pNome, const QString &pTipo, int pLinha, int pColuna,
                 int pTamanho = 0, int pDecimais = 0, const QString &pTabela = {},
                 const QString &pCampo = {}, const QString &pProduto = u"N"_s)
        : nome(pNome), tipo(pTipo), linha(pLinha), coluna(pColuna), tamanho(pTamanho),
          decimais(pDecimais), tabela(pTabela), campo(pCampo), produto(pProduto)
    {}

    QString nome;
    QString tipo;
    int linha = 0;
    int coluna = 0;
    int tamanho = 0;
    int decimais = 0;
    QString tabela;
    QString campo;
    QString produto = u"N"_s;
    QString selecionado = u"S"_s;
    QString fixo = u"N"_s;
    QString ultimaPagina = u"N"_s;
    QString rotulo;
};

/// Branch 01, order 00000010 of customer 00000001 with three items of product 000001 at 10.00
/// and one of 000002 at 5.00, header discount 2.00; the form's table made and emptied.
class TDmImprimePedidoTest : public ::testing::Test
{
protected:
    TDmImprimePedidoTest()
    {
        funcoes::DataMovimentoAtual = u"17/12/2026"_s;
        layout({});
        banco.Executa({
            u"UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 2, DESCFINANCNF = 'N', CONTROLESERIE = 'N'"_s,
            u"INSERT INTO PARAFAT (DECIMAISPRECOSPRODUTO) SELECT 2 FROM RDB$DATABASE WHERE NOT "
            "EXISTS (SELECT 1 FROM PARAFAT)"_s,
            u"UPDATE PARANF SET SOMARFRETECIFTOTALNF = 'N', DESCABATEIPI = 'N', "
            "CALCBASEICMSIMPORTACAO = 0"_s,
            u"INSERT INTO PARANF (SOMARFRETECIFTOTALNF, DESCABATEIPI, CALCBASEICMSIMPORTACAO) "
            "SELECT 'N', 'N', 0 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARANF)"_s,
            u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MERCEARIA BOA VISTA')"_s,
            u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, TPOPERACAO, NOP) VALUES ('001', 'N', "
            "'1', '5102')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, GRADE, MULTIPLO) VALUES "
            "('000001', '"_s
                + QString(50, u'X') + u"', '"_s + QString(44, u'Y') + u"', 0, 6)"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000002', 'LAPIS', 0)"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
            "DESCONTOVLR, FATURADO, CODPRAZO) VALUES ('01', '51', '00000010', '00000001', '001', "
            "2, 'N', '001')"_s,
        });
        item(u"000001"_s, 3, 10, 1);
        item(u"000002"_s, 1, 5, 2);
    }

    void item(const QString &pCodProd, double pQuantidade, double pPreco, int pSequencia,
              const QString &pPedido = u"00000010"_s)
    {
        banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                      "CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, "
                      "PRECOUNIT, DESCONTOVLR, CANCELADO) VALUES ('01', '51', '%1', '00000001', "
                      "'%2', '0000', '', '', %3, %3, 0, %4, %5, 0, 'N')"_s
                          .arg(pPedido, pCodProd)
                          .arg(pSequencia)
                          .arg(pQuantidade)
                          .arg(pPreco));
    }

    void layout(const QList<TLinhaLayout> &pLinhas)
    {
        // The layout is walked in the table's own order: a new table keeps the rows in the order
        // given, which rows freed by a DELETE would not.
        banco.Executa(
            u"RECREATE TABLE TABULAPD (NOME VARCHAR(60), TIPO VARCHAR(1), LINHA INTEGER, COLUNA "
            "INTEGER, TAMANHO INTEGER, DECIMAIS INTEGER, ROTULO VARCHAR(60), TABELA CHAR(30), "
            "CAMPO VARCHAR(50), TABELACHAVE VARCHAR(8), CAMPOCHAVE VARCHAR(20), "
            "SELECIONADO_IMPRESSO VARCHAR(1), FIXO VARCHAR(1), DADOPRODUTO VARCHAR(1), "
            "DADOULTIMAPAGINA VARCHAR(1))"_s);
        QStringList comandos;
        for (const TLinhaLayout &l : pLinhas)
            comandos << u"INSERT INTO TABULAPD (NOME, TIPO, LINHA, COLUNA, TAMANHO, DECIMAIS, "
                        "ROTULO, TABELA, CAMPO, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, "
                        "DADOULTIMAPAGINA) VALUES ('%1', '%2', %3, %4, %5, %6, '%7', '%8', '%9', "
                        "'%10', '%11', '%12', '%13')"_s
                            .arg(l.nome, l.tipo)
                            .arg(l.linha)
                            .arg(l.coluna)
                            .arg(l.tamanho)
                            .arg(l.decimais)
                            .arg(l.rotulo, l.tabela, l.campo, l.selecionado, l.fixo, l.produto,
                                 l.ultimaPagina);
        banco.Executa(comandos);
    }

    static TLinhaLayout configuracao(const QString &pNome, int pTamanho)
    {
        return TLinhaLayout(pNome, {}, 0, 0, pTamanho);
    }

    QStringList imprime(const QString &pPedido = u"00000010"_s)
    {
        TDmImprimePedido dm(banco.Conexao(), motor);
        dm.CodEmpresa = u"1"_s;
        dm.TipoPedido = u"51"_s;
        dm.CodPedido = pPedido;
        dm.CodCliente = u"00000001"_s;
        dm.CarregaConfigImp = false;
        dm.ImprimePedido(false);
        return motor.linhas;
    }

    TBancoModelo banco;
    TMotorPedidoGravado motor;
    TMensagensGravadas mensagens;
};

TEST_F(TDmImprimePedidoTest, LayoutDeTresLinhasEPaginas)
{
    TLinhaLayout cliente(u"Cliente"_s, u"A"_s, 2, 10, 0, 0, u"Cliente"_s, u"NOME"_s);
    TLinhaLayout pedido(u"Pedido"_s, u"A"_s, 0, 40, 0, 0, u"PedidoC"_s, u"CODPEDIDO"_s);
    pedido.rotulo = u"  Nº "_s;
    TLinhaLayout emissao(u"Data Emissao"_s, u"X"_s, 1, 5);
    TLinhaLayout fim(u"Fim"_s, u"X"_s, 5, 0);
    fim.fixo = u"S"_s;
    TLinhaLayout depoisDoFim(u"Data Emissao"_s, u"X"_s, 0, 60);
    layout({cliente, pedido, emissao, fim, depoisDoFim, configuracao(u"Qtd. De Itens"_s, 10),
            configuracao(u"Linhas Entre Pedidos"_s, 1)});

    const QStringList esperado{
        u""_s,
        u""_s,
        u"          MERCEARIA BOA VISTA           Nº 00000010"_s,
        u"     17/12/2026"_s,
    };
    EXPECT_EQ(imprime(), esperado);
    EXPECT_EQ(motor.fins, 1);

    // 25 items at 10 a page: three pages; 20: two; none: nothing at all.
    const auto paginas = [&](int pItens, const QString &pPedido) {
        banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                      "CODOPER) VALUES ('01', '51', '%1', '00000001', '001')"_s.arg(pPedido));
        for (int i = 1; i <= pItens; ++i)
            item(u"000002"_s, 1, 1, i, pPedido);
        motor.linhas.clear();
        return int(imprime(pPedido).count(QString(esperado[2]).replace(u"00000010"_s, pPedido)));
    };
    EXPECT_EQ(paginas(25, u"00000025"_s), 3);
    EXPECT_EQ(paginas(20, u"00000020"_s), 2);
    motor.linhas.clear();
    banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                  "('01', '51', '00000000', '00000001')"_s);
    EXPECT_TRUE(imprime(u"00000000"_s).isEmpty());
}

TEST_F(TDmImprimePedidoTest, UltimaPaginaCopiasESaltos)
{
    TLinhaLayout naoSelecionada(u"Cliente"_s, u"A"_s, 1, 0, 0, 0, u"Cliente"_s, u"NOME"_s);
    naoSelecionada.selecionado = u"N"_s;
    TLinhaLayout soUltima(u"Cliente"_s, u"A"_s, 1, 0, 0, 0, u"Cliente"_s, u"NOME"_s);
    soUltima.ultimaPagina = u"S"_s;
    TLinhaLayout duplicata(u"Vencimento 1"_s, u"X"_s, 1, 0);

    // The first row not selected: only the page's trailing line feeds.
    layout({naoSelecionada, soUltima, configuracao(u"Qtd. De Itens"_s, 1),
            configuracao(u"Linhas Entre Pedidos"_s, 1)});
    EXPECT_EQ(imprime(), QStringList({u""_s, u""_s}));

    // Two pages of one item: the last-page row advances on page 1 and prints on page 2; the
    // receivable (the cash part here) prints on the first page of each copy only.
    banco.Executa({u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) "
                   "VALUES ('01', '51', '00000010', 50)"_s});
    layout({soUltima, duplicata, configuracao(u"Qtd. De Itens"_s, 1),
            configuracao(u"Linhas Entre Pedidos"_s, 1), configuracao(u"Numero de Copias"_s, 2)});
    motor.linhas.clear();
    const QStringList umaCopia{u""_s, u""_s, u"A VISTA"_s, u""_s, u"MERCEARIA BOA VISTA"_s, u""_s};
    EXPECT_EQ(imprime(), umaCopia + umaCopia);
}

TEST_F(TDmImprimePedidoTest, BlocoDeItensComDescricaoETotais)
{
    TLinhaLayout codigo(u"Codigo"_s, u"A"_s, 1, 0, 6, 0, u"PedidoI"_s, u"CODPROD"_s, u"S"_s);
    TLinhaLayout descricao(u"DESCRICAO AVULSA"_s, u"X"_s, 0, 8, 40, 0, QString(), QString(), u"S"_s);
    TLinhaLayout unitario(u"Valor Unitario"_s, u"X"_s, 0, 50, 8, 2, QString(), QString(), u"S"_s);
    TLinhaLayout total(u"Total Item"_s, u"X"_s, 0, 60, 10, 2, QString(), QString(), u"S"_s);
    TLinhaLayout totalPedido(u"Total Pedido"_s, u"X"_s, 1, 60, 10, 2);
    TLinhaLayout semMascara(u"Total Pedido"_s, u"X"_s, 0, 0, 10, 0);
    TLinhaLayout desconto(u"Desconto do Pedido"_s, u"X"_s, 1, 60, 10, 2);
    TLinhaLayout extenso1(u"Extenso 1"_s, u"X"_s, 1, 0, 40);
    TLinhaLayout extenso2(u"Extenso 2"_s, u"X"_s, 1, 0, 40);
    TLinhaLayout fim(u"Fim"_s, u"X"_s, 0, 0);
    fim.fixo = u"S"_s;
    layout({codigo, descricao, unitario, total, totalPedido, semMascara, desconto, extenso1,
            extenso2, fim, configuracao(u"Qtd. De Itens"_s, 10),
            configuracao(u"Linhas Entre Pedidos"_s, 1), configuracao(u"Extenso 1"_s, 40)});
    const QStringList linhas = imprime();
    const QStringList itens{
        u""_s,
        u"000001  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX     10,00       30,00"_s,
        u"        XXXXXXXXXX YYYYYYYYYYYYYYYYYYYYYYYYYYYYY"_s,
        u"        YYYYYYYYYYYYYYY"_s,
        u"000002  LAPIS                                         5,00        5,00"_s,
        u""_s,
        QString(60, u' ') + u"     33,00"_s, // without a mask "Total Pedido" prints nothing
        QString(60, u' ') + u"      0,00"_s,
    };
    ASSERT_EQ(linhas.size(), 10) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas.mid(0, 8), itens);
    // The words of 33.00 fit line 1; lines 2 and 3 print as filling.
    EXPECT_TRUE(linhas[8].startsWith(u"TRINTA E TR"_s)) << linhas[8].toStdString();
    EXPECT_EQ(linhas[8].size(), 40);
    EXPECT_TRUE(linhas[8].endsWith(u'*'));
    EXPECT_EQ(linhas[9], QString(40, u'*'));
}

TEST_F(TDmImprimePedidoTest, TotaisDoPedido)
{
    TDmImprimePedido dm(banco.Conexao(), motor);
    dm.CodEmpresa = u"01"_s;
    dm.TipoPedido = u"51"_s;
    dm.CodPedido = u"00000010"_s;
    ASSERT_TRUE(dm.AbrePedido(u"1"_s, u"51"_s, u"00000010"_s));
    double pedido = 0, geral = 0, itens = 0;
    dm.CalculaTotaisImpressao(pedido, geral, itens);
    EXPECT_DOUBLE_EQ(pedido, 33);
    EXPECT_DOUBLE_EQ(geral, 33);
    EXPECT_DOUBLE_EQ(itens, 35);

    // Freight kind 1: not in the order total, 12.00 more in the grand total.
    banco.Executa(u"UPDATE PEDIDOC SET TIPOFRETE = '1', FRETE = 12"_s);
    dm.AbrePedido(u"01"_s, u"51"_s, u"00000010"_s);
    dm.CalculaTotaisImpressao(pedido, geral, itens);
    EXPECT_DOUBLE_EQ(pedido, 33);
    EXPECT_DOUBLE_EQ(geral, 45);

    // Kind 2 counts only with SOMARFRETECIFTOTALNF "S", then in both.
    banco.Executa(u"UPDATE PEDIDOC SET TIPOFRETE = '2'"_s);
    dm.AbrePedido(u"01"_s, u"51"_s, u"00000010"_s);
    dm.CalculaTotaisImpressao(pedido, geral, itens);
    EXPECT_DOUBLE_EQ(pedido, 33);
    banco.Executa(u"UPDATE PARANF SET SOMARFRETECIFTOTALNF = 'S'"_s);
    TDmImprimePedido outro(banco.Conexao(), motor);
    outro.CodEmpresa = u"01"_s;
    outro.TipoPedido = u"51"_s;
    outro.CodPedido = u"00000010"_s;
    outro.AbrePedido(u"01"_s, u"51"_s, u"00000010"_s);
    outro.CalculaTotaisImpressao(pedido, geral, itens);
    EXPECT_DOUBLE_EQ(pedido, 45);
    EXPECT_DOUBLE_EQ(geral, 45);
}

TEST_F(TDmImprimePedidoTest, ChavesETabulacaoVazia)
{
    TDmImprimePedido dm(banco.Conexao(), motor);
    const auto falha = [&]() -> QString {
        try {
            dm.ImprimePedido(false);
        } catch (const EBase &e) {
            return e.Message();
        }
        return {};
    };
    EXPECT_EQ(falha(), u"Código da filial do pedido não informado!"_s);
    dm.CodEmpresa = u"01"_s;
    EXPECT_EQ(falha(), u"Código do cliente do pedido não informado!"_s);
    dm.CodCliente = u"00000001"_s;
    EXPECT_EQ(falha(), u"Tipo do pedido não informado!"_s);
    dm.TipoPedido = u"51"_s;
    EXPECT_EQ(falha(), u"Código do pedido não informado!"_s);
    dm.CodPedido = u"00000010"_s;
    dm.CarregaConfigImp = false;
    EXPECT_EQ(falha(), u"Atenção: A tabulação de pedidos está vazia.\rNão será possível "
                       "imprimir esta nota."_s);
    EXPECT_TRUE(motor.linhas.isEmpty());
}

TEST(TDmImprimePedidoTextoTest, ExtensoEmTresLinhas)
{
    struct TCaso
    {
        QString texto;
        int largura;
        std::array<QString, 3> linhas;
    };
    const TCaso casos[] = {
        // 35 characters or less: line 1 alone.
        {u"CEM REAIS"_s, 0, {u"CEM REAIS"_s, {}, {}}},
        // A cut inside a word goes back to the blank before it.
        {u"MIL DUZENTOS E TRINTA REAIS"_s, 10, {u"MIL"_s, u"DUZENTOS E"_s, u"TRINTA REA"_s}},
        // A blank right after the line is skipped.
        {u"ABCDE FGHIJ KLMNO"_s, 5, {u"ABCDE"_s, u"FGHIJ"_s, u"KLMNO"_s}},
        // No blank in the line: the word is cut.
        {u"ABCDEFGHIJKL"_s, 5, {u"ABCDE"_s, u"FGHIJ"_s, u"KL"_s}},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TDmImprimePedido::QuebraExtenso(c.texto, c.largura), c.linhas)
            << c.texto.toStdString();
}

TEST(TDmImprimePedidoTextoTest, DescricaoEmLinhas)
{
    const QString texto = QString(50, u'X') + u' ' + QString(44, u'Y');
    const QStringList linhas = TDmImprimePedido::QuebraTexto(texto, 40);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].size(), 40);
    EXPECT_EQ(linhas[1].size(), 40);
    EXPECT_EQ(linhas[2].size(), 15);
    // A cut on a blank: the next line starts after it, nothing printed twice.
    EXPECT_EQ(TDmImprimePedido::QuebraTexto(u"AAAA BBBB"_s, 4), QStringList({u"AAAA"_s, u"BBBB"_s}));
    EXPECT_EQ(TDmImprimePedido::QuebraTexto(u"CURTO"_s, 40), QStringList{u"CURTO"_s});
    EXPECT_TRUE(TDmImprimePedido::QuebraTexto(u"CURTO"_s, 0).isEmpty());
    EXPECT_EQ(TDmImprimePedido::JuntaLinhas({u"A "_s, u"B"_s, u""_s}), u"A  B"_s);
    EXPECT_EQ(TDmImprimePedido::MontaMascaraDecimais(2), u"###,###,##0.00"_s);
}

} // namespace
