#include "purchasing/EntradaProdutosBO.h"

#include "catalog/products/UProduto.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Product "000017" is a kit; the others are plain products.
class TValidaProdutoTest : public ::testing::Test
{
protected:
    TValidaProdutoTest()
    {
        banco.Executa(
            {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000017', 'ESTOJO', 'S')"_s,
             u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000017', 0)"_s});
    }

    TBancoModelo banco;
};

TEST_F(TValidaProdutoTest, RefusesInTheOrderOfItsChecks)
{
    struct Caso
    {
        QString codigo, ativo, bloqueado;
        bool validaBloqueado;
        bool aceito;
        QString mensagem;
    };
    const Caso casos[] = {
        {u"000001"_s, u"S"_s, u"N"_s, true, true, {}},
        {u"000001"_s, u"N"_s, u"S"_s, true, false, u"Produto 000001 desativado."_s},
        {u"000001"_s, u"S"_s, u"S"_s, true, false,
         u"Produto 000001 bloqueado para movimentação."_s},
        {u"000001"_s, u"S"_s, u"S"_s, false, true, {}},
        {u"000017"_s, u"S"_s, u"N"_s, true, false,
         u"Produto 000017 é um kit, não é possível fazer a movimentação do mesmo. Informe os "
         "itens que compõem o Kit."_s},
    };
    const TEntradaProdutosBO bo(banco.Conexao());
    for (const Caso &caso : casos) {
        TProduto produto;
        produto.Codprod = caso.codigo;
        produto.Ativo = caso.ativo;
        produto.Prodbloqueado = caso.bloqueado;
        QStringList recusas;
        const bool aceito = bo.ValidaProduto(
            &produto, [&recusas](const QString &pMensagem) { recusas.append(pMensagem); },
            caso.validaBloqueado);
        EXPECT_EQ(aceito, caso.aceito) << caso.codigo.toStdString() << caso.ativo.toStdString();
        EXPECT_EQ(recusas, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
    }
}

TEST_F(TValidaProdutoTest, AMissingProductIsRefused)
{
    QString recusa;
    EXPECT_FALSE(TEntradaProdutosBO(banco.Conexao())
                     .ValidaProduto(nullptr, [&recusa](const QString &pM) { recusa = pM; }));
    EXPECT_EQ(recusa, u"Produto não cadastrado."_s);
}

/// Makes the template copy the program's shared connection, which the stock procedures and the
/// parameter objects use.
struct TLigacaoEntradaProdutos
{
    explicit TLigacaoEntradaProdutos(TBancoModelo &pBanco)
    {
        PastaAplicacao::DefineCaminho(pBanco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(pBanco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
    }
};

/// Branch 01 in SP, supplier 000001 in PR, operation 001 moving stock; products 000001 plain,
/// 000002 under lot control, 000003 under serial control.
class TGravacaoEntradaProdutosTest : public ::testing::Test
{
protected:
    TGravacaoEntradaProdutosTest()
    {
        banco.Executa(
            {u"CREATE SEQUENCE G_NUMORD"_s,
             u"ALTER SEQUENCE G_NUMORD RESTART WITH 40"_s,
             u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
             u"INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000001', "
             "'ACME', 'PR', 'S')"_s,
             u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'COMPRA', "
             "'S')"_s,
             u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('000001', 'PARAFUSO', "
             "'S')"_s,
             u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, CONTROLELOTE) VALUES ('000002', "
             "'SEMENTE', 'S', 'S')"_s,
             u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, CONTROLESERIE) VALUES ('000003', "
             "'MOTOR', 'S', 'S')"_s,
             u"INSERT INTO PARAFAT (CONTROLELOTE, CONTROLESERIE) VALUES ('S', 'S')"_s,
             u"INSERT INTO PARACAD (USARLOG) VALUES ('N')"_s});
        funcoes::CodEmpresaAtual = u"01"_s;
        funcoes::DataMovimentoAtual = u"05/03/2024"_s;
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        TSessao::DefineFonteFiliais({[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TSessao::get().DefineDataMovimento(QDate(2024, 3, 5));
        vazio = retrato();
    }
    ~TGravacaoEntradaProdutosTest() override
    {
        TSessao::DefineFonteFiliais({[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
        funcoes::CodEmpresaAtual.clear();
        funcoes::DataMovimentoAtual.clear();
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    /// Row counts of every table an entry writes.
    QStringList retrato()
    {
        QStringList contagem;
        for (const char *tabela : {"NFENTRC", "NFENTRI", "NFENTRIICMSST", "PARCELASAVULSAS",
                                   "MVGERAL", "LOTES", "NFENTRILOTES", "CONTSER"})
            contagem += QString::fromLatin1(tabela) + u":"_s
                        + consulta(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela))
                              .value(0);
        return contagem;
    }
    std::shared_ptr<TProduto> produto(const QString &pCodigo)
    {
        std::optional<TProduto> lido = bo.BuscaProduto(pCodigo);
        EXPECT_TRUE(lido.has_value()) << pCodigo.toStdString();
        return std::make_shared<TProduto>(lido.value_or(TProduto()));
    }
    TItemEntrada item(const QString &pCodigo, double pQuantidade, double pPreco)
    {
        TItemEntrada novo;
        novo.Produto = produto(pCodigo);
        novo.Quantidade = pQuantidade;
        novo.PrecoUnit = pPreco;
        novo.Unidade = u"UN"_s;
        novo.TipoFiscal = u"2"_s;
        novo.Impostos.CFOP = u"2102"_s;
        TEntradaProdutosBO::DefineGradePadrao(novo);
        return novo;
    }
    /// Three items: one with ICMS-ST outside the invoice, one with a lot, one with a serial.
    TNotaEntrada nota(int pParcelas)
    {
        TNotaEntrada nova;
        nova.Filial.emplace();
        nova.Filial->Codempresa = u"01"_s;
        nova.Fornecedor.Codfornec = u"000001"_s;
        nova.TipoOperacao = *bo.RetornaCodOper(u"001"_s);
        nova.Documento = u"123"_s;
        nova.NumNFOriginal = u"123"_s;
        nova.Serie = u"1"_s;
        nova.Modelo = u"55"_s;
        nova.CFOP1 = u"1102"_s;
        nova.CFOP2 = u"2102"_s;
        nova.Data_Emissao = QDateTime(QDate(2024, 3, 1), QTime());
        nova.Data_Entrada = QDateTime(QDate(2024, 3, 4), QTime());
        nova.TotalNf = 190;
        TItemEntrada st = item(u"000001"_s, 10, 5);
        st.SubsTribFora = true;
        st.Impostos.ICMS.BaseICMSSTFora = 60;
        st.Impostos.ICMS.AliquotaICMSSTFora = 18;
        st.Impostos.ICMS.ValorICMSSTFora = 10.8;
        st.Impostos.ICMS.PercMVAICMSSTFora = 20;
        TItemEntrada comLote = item(u"000002"_s, 4, 10);
        TLotes lote;
        lote.Codlote = u"L1"_s;
        lote.Quantidade = 4;
        lote.Dt_validade = QDate(2026, 1, 1);
        comLote.Lotes = {lote};
        TItemEntrada comSerie = item(u"000003"_s, 1, 100);
        comSerie.Series = {{u"SER1"_s, false}};
        nova.Itens.Adiciona(st);
        nova.Itens.Adiciona(comLote);
        nova.Itens.Adiciona(comSerie);
        for (int i = 1; i <= pParcelas; ++i)
            nova.Pagamento.ColecaoParcelas.append(
                TParcelas(u"DP"_s, u"123-"_s + QString::number(i),
                          QDateTime(QDate(2024, 4, 1).addMonths(i - 1), QTime()), 10, 0));
        for (int i = 0; i < nova.Pagamento.ColecaoParcelas.size(); ++i)
            nova.Pagamento.ColecaoParcelas[i].NumParcela = i + 1;
        return nova;
    }
    void grava(TNotaEntrada &pNota)
    {
        TEscopoTransacao transacao(conexao());
        bo.GravaCabecalho(pNota);
        transacao.Confirma();
    }

    TBancoModelo banco;
    TLigacaoEntradaProdutos ligacao{banco};
    TEntradaProdutosBO bo{TConexao::get().getConn()};
    QStringList vazio;
};

TEST_F(TGravacaoEntradaProdutosTest, TresItensGravadosERelidos)
{
    TNotaEntrada gravada = nota(12);
    grava(gravada);
    EXPECT_EQ(gravada.NumOrd, u"000000000041"_s);
    EXPECT_EQ(consulta(u"SELECT NOP, NUMORD, FINALIZADO FROM NFENTRC"_s),
              QStringList{u"1102/2102|000000000041|N"_s});
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, CODPROD, CODGRADE, FATORCONVERSAO, FATCONV_OPERACAO "
                       "FROM NFENTRI ORDER BY ID_ITEM"_s),
              (QStringList{u"1|000001|0000|1|M"_s, u"2|000002|0000|1|M"_s,
                           u"3|000003|0000|1|M"_s}));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, VALORSTFORANF FROM NFENTRIICMSST"_s),
              QStringList{u"1|10,8"_s});
    EXPECT_EQ(consulta(u"SELECT TIPOMOV, CODPROD, QUANTIDADE, ID_ITEM FROM MVGERAL "
                       "ORDER BY ID_ITEM"_s),
              (QStringList{u"01|000001|10|1"_s, u"01|000002|4|2"_s, u"01|000003|1|3"_s}));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, CODLOTE, QUANTIDADE FROM NFENTRILOTES"_s),
              QStringList{u"2|L1|4"_s});
    EXPECT_EQ(consulta(u"SELECT NUMSERIE, ID_ITEM FROM CONTSER"_s), QStringList{u"SER1|3"_s});
    EXPECT_EQ(consulta(u"SELECT VLRPARC01, VLRPARC12, DOCTOFORNEC12 FROM NFENTRC"_s),
              QStringList{u"10|10|123-12"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARCELASAVULSAS"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT NOTA_ULT_ENT1, QUANT_ULT_ENT1 FROM PRODUTO WHERE CODPROD = "
                       "'000002'"_s),
              QStringList{u"123|4"_s});

    const TNotaEntrada relida = bo.RetornaNota(u"01"_s, u"123"_s, u"000001"_s);
    EXPECT_EQ(relida.Documento.trimmed(), u"123"_s);
    EXPECT_EQ(relida.NumOrd, gravada.NumOrd);
    EXPECT_EQ(relida.CFOP1, u"1102"_s);
    EXPECT_EQ(relida.CFOP2, u"2102"_s);
    EXPECT_EQ(relida.TipoOperacao.Codoper, u"001"_s);
    EXPECT_EQ(relida.Fornecedor.Estado, u"PR"_s);
    EXPECT_EQ(relida.ColConhecimentosFrete.size(), 1);
    ASSERT_EQ(relida.Pagamento.ColecaoParcelas.size(), 12);
    EXPECT_EQ(relida.Pagamento.ColecaoParcelas.at(11).CodDocto, u"123-12"_s);
    ASSERT_EQ(relida.Itens.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TItemEntrada &antes = gravada.Itens.at(i);
        const TItemEntrada &depois = relida.Itens.at(i);
        EXPECT_EQ(depois.Id_Item, i + 1);
        EXPECT_EQ(depois.Produto->Codprod, antes.Produto->Codprod);
        EXPECT_EQ(depois.Grade, antes.Grade);
        EXPECT_DOUBLE_EQ(depois.Quantidade, antes.Quantidade);
        EXPECT_DOUBLE_EQ(depois.PrecoUnit, antes.PrecoUnit);
        EXPECT_EQ(depois.Impostos.CFOP, u"2102"_s);
        EXPECT_EQ(depois.SubsTribFora, antes.SubsTribFora);
        EXPECT_DOUBLE_EQ(depois.Impostos.ICMS.ValorICMSSTFora,
                         antes.Impostos.ICMS.ValorICMSSTFora);
        ASSERT_EQ(depois.Series.size(), antes.Series.size());
        for (qsizetype s = 0; s < depois.Series.size(); ++s) {
            EXPECT_EQ(depois.Series.at(s).Numero.trimmed(), antes.Series.at(s).Numero);
            EXPECT_FALSE(depois.Series.at(s).Bloqueada);
        }
        ASSERT_EQ(depois.Lotes.size(), antes.Lotes.size());
        if (!depois.Lotes.isEmpty()) {
            EXPECT_EQ(depois.Lotes.at(0).Codlote, u"L1"_s);
            EXPECT_DOUBLE_EQ(depois.Lotes.at(0).Quantidade, 4);
            EXPECT_EQ(depois.Lotes.at(0).Dt_validade, QDate(2026, 1, 1));
        }
    }

    // Saved again as loaded: an alteration, nothing added.
    TNotaEntrada alterada = relida;
    const QStringList gravado = retrato();
    grava(alterada);
    EXPECT_EQ(retrato(), gravado);
    EXPECT_EQ(alterada.NumOrd, gravada.NumOrd) << "an alteration generates none";
}

TEST_F(TGravacaoEntradaProdutosTest, TrezeParcelasComoAvulsas)
{
    TNotaEntrada doze = nota(12);
    grava(doze);
    TNotaEntrada treze = bo.RetornaNota(u"01"_s, u"123"_s, u"000001"_s);
    treze.Pagamento.ColecaoParcelas = nota(13).Pagamento.ColecaoParcelas;
    for (TParcelas &parcela : treze.Pagamento.ColecaoParcelas)
        parcela.Valor = 7;
    grava(treze);
    EXPECT_EQ(consulta(u"SELECT COUNT(*), SUM(VALOR), MIN(TIPOAGENTE), MIN(CODAGENTE), "
                       "MIN(DOCTOORIGEM) FROM PARCELASAVULSAS"_s),
              QStringList{u"13|91|1|000001|123"_s});
    EXPECT_EQ(consulta(u"SELECT VLRPARC01, VLRPARC12 FROM NFENTRC"_s), QStringList{u"10|10"_s})
        << "the slots keep what they held";
    const TNotaEntrada relida = bo.RetornaNota(u"01"_s, u"123"_s, u"000001"_s);
    ASSERT_EQ(relida.Pagamento.ColecaoParcelas.size(), 13);
    EXPECT_EQ(relida.Pagamento.ColecaoParcelas.at(12).NumParcela, 13);
    EXPECT_DOUBLE_EQ(relida.Pagamento.ColecaoParcelas.at(12).Valor, 7);

    // Back to twelve: the loose rows go and the slots take them.
    TNotaEntrada denovo = relida;
    denovo.Pagamento.ColecaoParcelas.resize(12);
    grava(denovo);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARCELASAVULSAS"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT VLRPARC01, VLRPARC12 FROM NFENTRC"_s), QStringList{u"7|7"_s});
}

TEST_F(TGravacaoEntradaProdutosTest, ConferenciasDoCabecalho)
{
    banco.Executa({u"INSERT INTO CFOP (CFOP) VALUES ('1102')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('2102')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('3102')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('9102')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('5102')"_s});
    struct Caso
    {
        const char *quando;
        QString estadoFornecedor, cfop1, cfop2, cfop3, cfop4;
        bool aceito;
        QString mensagem;
    };
    const QString fora = u"CFOP inválido. \rPara FORA do Estado deve começar com 2 ou 3."_s;
    const QString dentro = u"CFOP inválido. \rPara DENTRO do Estado deve começar com 1."_s;
    const QString mesma = u"Você está utilizando a mesma natureza de operação duas vezes. Favor "
                          "verificar estes campos corretamente."_s;
    const Caso casos[] = {
        {"fora do estado com 1102", u"PR"_s, u"1102"_s, {}, {}, {}, false, fora},
        {"fora do estado com 2102", u"PR"_s, u"2102"_s, {}, {}, {}, true, {}},
        {"fora do estado com 3102", u"PR"_s, u"3102"_s, {}, {}, {}, true, {}},
        {"dentro do estado com 3102", u"SP"_s, u"3102"_s, {}, {}, {}, false, dentro},
        {"dentro do estado com 1102", u"SP"_s, u"1102"_s, {}, {}, {}, true, {}},
        {"9102 nos dois sentidos", u"SP"_s, u"9102"_s, {}, {}, {}, true, {}},
        {"9102 fora", u"PR"_s, u"9102"_s, {}, {}, {}, true, {}},
        {"fornecedor sem estado", QString(), u"1102"_s, u"2102"_s, {}, {}, true, {}},
        {"primeiro vazio", u"SP"_s, {}, {}, {}, {}, false,
         u"O primeiro campo para \"CFOP\" não pode ficar em branco."_s},
        {"não cadastrado", u"SP"_s, u"1949"_s, {}, {}, {}, false,
         u"A natureza de operação \"1949\" não está cadastrada, por isso não pode ser utilizada. "
         "Favor utilizar uma natureza de operação que já esteja cadastrada."_s},
        {"saída", QString(), u"5102"_s, {}, {}, {}, false,
         u"Primeiro CFOP inválido. \rEm operações de entrada o CFOP deve iniciar com 1, 2 ou 3.\r"
         "Dica: Se a sua nota de entrada está com a operação impressa 5102 você\rdeve informar "
         "1102, se está 6102 você deve informar 2102."_s},
        {"segundo repete o primeiro", QString(), u"1102"_s, u"1102"_s, {}, {}, false,
         u"Você está utilizando a natureza de operação \"1102\" duas vezes. Favor informar este "
         "campo corretamente."_s},
        {"quarto sem terceiro não é comparado", QString(), u"1102"_s, {}, {}, u"1102"_s, true, {}},
        {"terceiro repete o primeiro", QString(), u"1102"_s, {}, u"1102"_s, {}, false, mesma},
        {"quarto repete o segundo", QString(), u"1102"_s, u"2102"_s, u"3102"_s, u"2102"_s, false,
         mesma},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.quando);
        TNotaEntrada conferida = nota(0);
        conferida.Filial->Estado = u"SP"_s;
        conferida.Fornecedor.Estado = caso.estadoFornecedor;
        conferida.CFOP1 = caso.cfop1;
        conferida.CFOP2 = caso.cfop2;
        conferida.CFOP3 = caso.cfop3;
        conferida.CFOP4 = caso.cfop4;
        QStringList recusas;
        EXPECT_EQ(bo.ValidaCFOP(conferida, [&recusas](const QString &pM) { recusas << pM; }),
                  caso.aceito);
        EXPECT_EQ(recusas, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
    }
}

TEST_F(TGravacaoEntradaProdutosTest, NumeroRepetidoGanhaLetraAteZ)
{
    TNotaEntrada nova = nota(0);
    nova.Documento = u"123"_s;
    EXPECT_TRUE(bo.ProxNumNFDuplicado(nova));
    EXPECT_EQ(nova.Documento, u"123"_s) << "a number the supplier never used";
    const auto guarda = [this](const QString &pDocumento) {
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMERONFORIGINAL) "
                      "VALUES ('01', '000001', '"_s
                      + pDocumento + u"', '123')"_s);
    };
    guarda(u"123"_s);
    EXPECT_TRUE(bo.ProxNumNFDuplicado(nova));
    EXPECT_EQ(nova.Documento, u"123A"_s);
    for (const QString &letra : {u"A"_s, u"B"_s, u"C"_s})
        guarda(u"123"_s + letra);
    EXPECT_TRUE(bo.ProxNumNFDuplicado(nova));
    EXPECT_EQ(nova.Documento, u"123D"_s);
    for (char letra = 'D'; letra <= 'Z'; ++letra)
        guarda(u"123"_s + QChar::fromLatin1(letra));
    nova.Documento = u"123"_s;
    EXPECT_FALSE(bo.ProxNumNFDuplicado(nova));
    EXPECT_EQ(nova.Documento, u"123"_s);
    EXPECT_EQ(TEntradaProdutosBO::TrataNumNfOriginal(u"123A"_s), u"123"_s);
    EXPECT_EQ(TEntradaProdutosBO::TrataNumNfOriginal(u"123"_s), u"123"_s);
    EXPECT_EQ(TEntradaProdutosBO::TrataNumNfOriginal(QString()), QString());
}

TEST_F(TGravacaoEntradaProdutosTest, ChaveJaUsadaEPeriodosFechados)
{
    const QString chave = u"35240300000000000000550010000001231000001230"_s;
    banco.Executa({u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CHAVENFE) VALUES "
                   "('01', '000001', '123', '"_s
                       + chave + u"')"_s,
                   u"UPDATE FILIAIS SET ABERTOINIFISC = '2024-03-01', ABERTOFIMFISC = "
                   "'2024-03-31'"_s,
                   u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', "
                   "'2024-03-01', '2024-03-31')"_s});
    QStringList recusas;
    const auto anota = [&recusas](const QString &pM) { recusas << pM; };
    EXPECT_TRUE(bo.ChaveAcessoJaInformada(chave, QString(), anota));
    EXPECT_EQ(recusas, QStringList{u"Já existe uma nota lançada com esta chave de acesso."_s});
    EXPECT_FALSE(bo.ChaveAcessoJaInformada(chave, u"123"_s, anota))
        << "the entry being altered has it";
    EXPECT_FALSE(bo.ChaveAcessoJaInformada(u"outra"_s, QString(), anota));

    struct Caso
    {
        QDate entrada;
        QString geraLivros;
        bool livroAberto, caixaBloqueado;
    };
    const Caso casos[] = {
        {QDate(2024, 3, 1), u"1"_s, true, false},
        {QDate(2024, 3, 31), u"1"_s, true, false},
        {QDate(2024, 4, 1), u"1"_s, false, true},
        {QDate(2024, 2, 29), u"2"_s, true, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.entrada.toString().toStdString());
        TNotaEntrada conferida = nota(0);
        conferida.Data_Entrada = QDateTime(caso.entrada, QTime());
        conferida.TipoOperacao.Geralivros = caso.geraLivros;
        conferida.TipoOperacao.Intcxa = u"2"_s;
        conferida.ContaCaixa = u"1010001"_s;
        recusas.clear();
        EXPECT_EQ(bo.ValidaPeriodoLancLivros(conferida, anota), caso.livroAberto);
        EXPECT_EQ(bo.VerificaPeriodoLancamentoCaixa(conferida, anota), caso.caixaBloqueado);
        EXPECT_EQ(recusas.size(), int(!caso.livroAberto) + int(caso.caixaBloqueado));
        if (!caso.livroAberto) {
            EXPECT_TRUE(recusas.value(0).endsWith(
                u"\rPeríodo de Lançamentos atual: 01/03/2024 a 31/03/2024"_s));
        }
        conferida.TipoOperacao.Intcxa = u"1"_s;
        EXPECT_FALSE(bo.VerificaPeriodoLancamentoCaixa(conferida, anota))
            << "an entry that does not move the cash";
    }
    banco.Executa(u"DELETE FROM PERICXA"_s);
    TNotaEntrada semPeriodo = nota(0);
    semPeriodo.Data_Entrada = QDateTime(QDate(2030, 1, 1), QTime());
    semPeriodo.TipoOperacao.Intcxa = u"3"_s;
    semPeriodo.ContaCaixa = u"1010001"_s;
    EXPECT_FALSE(bo.VerificaPeriodoLancamentoCaixa(semPeriodo, anota));
}

/// Origin invoice 4567 of customer C00001 (the supplier's customer), sales document 01/123.
TEST_F(TGravacaoEntradaProdutosTest, DevolucaoContraANotaDeOrigem)
{
    banco.Executa({u"UPDATE FORNECE SET CODCLIENTE = 'C00001'"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODPEDIDO, "
                   "TIPOPEDIDO) VALUES ('01', '00004567', '01', 'C00001', '123', '01')"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, TIPOPEDIDO, NUMNF, SERIE, CODPROD, CODGRADE, "
                   "QUANTIDADE, ID_ITEM) VALUES ('01', '01', '00004567', '01', '000001', '0001', 6, "
                   "1)"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, TIPOPEDIDO, NUMNF, SERIE, CODPROD, CODGRADE, "
                   "QUANTIDADE, ID_ITEM) VALUES ('01', '01', '00004567', '01', '000001', '0002', 4, "
                   "2)"_s});
    TNotaEntrada devolucao = nota(0);
    devolucao.Fornecedor.Codcliente = u"C00001"_s;
    devolucao.DocOrigem = u"00004567"_s;
    const std::optional<TNfsaidc> origem = bo.RetornaNfOrigem(devolucao, QString());
    ASSERT_TRUE(origem.has_value());
    ASSERT_EQ(origem->Itens.size(), 2);

    struct Caso
    {
        double quantidade;
        bool aceita;
    };
    // Two grades of the product sum to 10; quantities compare at four decimals.
    for (const Caso &caso : {Caso{10, true}, Caso{10.00004, true}, Caso{10.00005, false}}) {
        SCOPED_TRACE(caso.quantidade);
        TItemEntrada devolvido = item(u"000001"_s, caso.quantidade, 5);
        devolvido.Grade.Codgrade = u"0002"_s;
        QStringList recusas;
        EXPECT_EQ(bo.VerificaQtdDevolucao(devolvido, *origem,
                                          [&recusas](const QString &pM) { recusas << pM; }),
                  caso.aceita);
        EXPECT_EQ(recusas, caso.aceita ? QStringList()
                                       : QStringList{u"Não é possível devolver uma quantidade "
                                                     "maior do que a quantidade original de "
                                                     "10,00."_s});
    }
    QString recusa;
    EXPECT_TRUE(bo.VerificaProdutoDevolvido(item(u"000001"_s, 1, 1), *origem, nullptr));
    EXPECT_FALSE(bo.VerificaProdutoDevolvido(item(u"000002"_s, 1, 1), *origem,
                                             [&recusa](const QString &pM) { recusa = pM; }));
    EXPECT_EQ(recusa, u"Este produto não pode ser devolvido, pois não faz parte da N.F. "
                      "\"00004567\" ou já foi devolvido.\rFavor verificar."_s);

    // Receivables of the origin: key type + code; "I" blocks only on situation 3.
    banco.Executa(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                  "NUMDOCORIG, SITUACAO, VALORDEVOL) VALUES ('01', 'C00001', 'DP', '1', "
                  "'01123', '2', 0)"_s);
    EXPECT_FALSE(bo.NotaOriginalReceberLiquidado(*origem, u"I"_s, nullptr));
    EXPECT_FALSE(bo.NotaOriginalReceberLiquidado(*origem, u"E"_s, nullptr));
    EXPECT_TRUE(bo.NotaOriginalReceberLiquidado(*origem, u"A"_s, nullptr));
    banco.Executa(u"UPDATE DOCUREC SET VALORDEVOL = 1"_s);
    EXPECT_TRUE(bo.NotaOriginalReceberLiquidado(*origem, u"E"_s,
                                                [&recusa](const QString &pM) { recusa = pM; }));
    EXPECT_TRUE(recusa.startsWith(u"Esta devolução não poderá ser excluída e/ou alterada"_s));
    banco.Executa(u"UPDATE DOCUREC SET SITUACAO = '3'"_s);
    EXPECT_TRUE(bo.NotaOriginalReceberLiquidado(*origem, u"I"_s, nullptr));

    // A quoted value stays a value.
    devolucao.DocOrigem = u"0'OR''='"_s;
    EXPECT_FALSE(bo.RetornaNfOrigem(devolucao, QString()).has_value());
}

TEST_F(TGravacaoEntradaProdutosTest, ExclusaoRecusadaNaoDeixaNadaEAceitaDesfazTudo)
{
    TNotaEntrada gravada = nota(2);
    grava(gravada);
    const QStringList gravado = retrato();
    ASSERT_NE(gravado, vazio);

    struct Caso
    {
        const char *quando;
        std::function<void(TNotaEntrada &)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"pagar liquidado",
         [this](TNotaEntrada &pNota) {
             banco.Executa(u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                           "NUMORD, SITUACAO, DT_VENCIMENTO) VALUES ('01', 'DP', '123-1', '000001', '"_s
                           + pNota.NumOrd + u"', '2', '2024-04-01')"_s);
         },
         u"NF não pode ser alterada/excluída, pois seu documento foi total ou parcialmente "
         "liquidado, ou foi realizada a devolução do mesmo. Estorne as liquidações referentes ao "
         "documento desta NF e tente novamente."_s},
        {"lote já movimentado",
         [this](TNotaEntrada &) { banco.Executa(u"UPDATE LOTES SET QTDEBAIXADA = 1"_s); },
         u"Existem movimentos para os lotes do produto 000002. \rOs dados não podem ser "
         "excluídos."_s},
        {"série bloqueada",
         [](TNotaEntrada &pNota) { pNota.Itens[2].Series[0].Bloqueada = true; },
         u"Produto não pode ser excluído, pois tem séries bloqueadas."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.quando);
        TNotaEntrada excluida = bo.RetornaNota(u"01"_s, u"123"_s, u"000001"_s);
        ASSERT_EQ(excluida.Itens.size(), 3);
        caso.prepara(excluida);
        QStringList recusas;
        {
            TEscopoTransacao transacao(conexao());
            EXPECT_FALSE(bo.ExcluiNota(excluida, false,
                                       [&recusas](const QString &pM) { recusas << pM; }));
            transacao.Cancela();
        }
        EXPECT_EQ(recusas, QStringList{caso.mensagem});
        EXPECT_EQ(retrato(), gravado) << "the caller's cancel restores what went before";
        banco.Executa({u"DELETE FROM DOCUPAG"_s, u"UPDATE LOTES SET QTDEBAIXADA = 0"_s});
    }

    TNotaEntrada excluida = bo.RetornaNota(u"01"_s, u"123"_s, u"000001"_s);
    {
        TEscopoTransacao transacao(conexao());
        EXPECT_TRUE(bo.ExcluiNota(excluida, false, nullptr));
        transacao.Confirma();
    }
    EXPECT_TRUE(excluida.Itens.isEmpty());
    EXPECT_EQ(retrato(), vazio);
}

TEST_F(TGravacaoEntradaProdutosTest, ItensETotaisDaOrdemDeCompra)
{
    TOccabec ordem;
    ordem.Numerooc = u"000007"_s;
    TOcitens parafuso;
    parafuso.Numerooc = ordem.Numerooc;
    parafuso.Coditem = u"000001"_s;
    parafuso.Codgrade = u"0000"_s;
    parafuso.Codmoeda = u"01"_s;
    parafuso.Quantidade = 2;
    parafuso.Precounit = 50;
    parafuso.Desconto = 10;
    parafuso.Aliqicms = 18;
    parafuso.Aliqipi = 10;
    ordem.vItens = {parafuso};

    TNotaEntrada entrada = nota(0);
    entrada.Itens.clear();
    entrada.CFOP2.clear();
    ASSERT_TRUE(bo.ProcessaEntradaOrdemCompraItens(&entrada, &ordem));
    ASSERT_EQ(entrada.Itens.size(), 1);
    const TItemEntrada &trazido = entrada.Itens.at(0);
    EXPECT_EQ(trazido.Produto->Codprod, u"000001"_s);
    EXPECT_EQ(trazido.Impostos.CFOP, u"1102"_s) << "the header's only CFOP";
    EXPECT_DOUBLE_EQ(trazido.PrecoUnit, 50);
    EXPECT_DOUBLE_EQ(trazido.DescPerc, 20);
    EXPECT_DOUBLE_EQ(trazido.Impostos.ICMS.BasePerc, 100);
    EXPECT_EQ(trazido.Grade.Codgrade, u"0000"_s);
    EXPECT_EQ(trazido.TipoFiscal, u"2"_s);

    entrada.TotalNf = 999;
    ASSERT_TRUE(bo.CarregaTotaisOC(entrada, ordem, false));
    EXPECT_DOUBLE_EQ(entrada.TotalNf, 999) << "the typed total stays";
    EXPECT_GT(entrada.TotalBaseICMS, 0);
    EXPECT_DOUBLE_EQ(entrada.TotalICMS, entrada.TotalBaseICMS * 18 / 100);
    ASSERT_TRUE(bo.CarregaTotaisOC(entrada, ordem, true));
    EXPECT_DOUBLE_EQ(entrada.TotalNf, entrada.TotalIPI + entrada.TotalBaseICMS);

    // An order worth nothing shares nothing: a safe division.
    ordem.vItens[0].Precounit = 0;
    ordem.vItens[0].Desconto = 0;
    ASSERT_TRUE(bo.CarregaTotaisOC(entrada, ordem, true));
    EXPECT_DOUBLE_EQ(entrada.TotalNf, 0);
}

TEST_F(TGravacaoEntradaProdutosTest, ConsignacaoAbertaFaturadaEDesfeita)
{
    banco.Executa({u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, ENTCONSIG) VALUES "
                   "('005', 'CONSIGNACAO', 'S', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, FATMERCCONSIG) VALUES "
                   "('008', 'FATURA CONSIGNADO', 'S', 'S')"_s});
    const auto entrada = [this](const QString &pOperacao, const QString &pDocumento,
                                double pQuantidade) {
        TNotaEntrada nova = nota(0);
        nova.TipoOperacao = *bo.RetornaCodOper(pOperacao);
        nova.Documento = pDocumento;
        nova.NumNFOriginal = pDocumento;
        nova.Itens.clear();
        nova.Itens.Adiciona(item(u"000001"_s, pQuantidade, 5));
        return nova;
    };
    const auto consignacao = [this] {
        return consulta(u"SELECT QUANTIDADE, SITUACAO FROM CONSIGNACAO"_s)
               + consulta(u"SELECT TIPOMOV, QUANTIDADE, DOCUMENTO FROM MVCONSIGNACAO ORDER BY "
                          "IDMVCONSIGNACAO"_s);
    };
    TNotaEntrada consignada = entrada(u"005"_s, u"500"_s, 10);
    grava(consignada);
    EXPECT_EQ(consignacao(), (QStringList{u"10|0"_s, u"05|10|500"_s}));

    TNotaEntrada oito = entrada(u"008"_s, u"800"_s, 8);
    grava(oito);
    EXPECT_EQ(consignacao(), (QStringList{u"10|1"_s, u"05|10|500"_s, u"08|8|800"_s}))
        << "8 of 10 open: partly used";
    TNotaEntrada outros = entrada(u"008"_s, u"801"_s, 8);
    grava(outros);
    EXPECT_EQ(consignacao(),
              (QStringList{u"10|2"_s, u"05|10|500"_s, u"08|8|800"_s, u"08|2|801"_s}))
        << "only the 2 still open are taken: used up";

    // The consignment entry cannot go while its goods were invoiced.
    TNotaEntrada relida = bo.RetornaNota(u"01"_s, u"500"_s, u"000001"_s);
    QStringList recusas;
    {
        TEscopoTransacao transacao(conexao());
        EXPECT_FALSE(bo.ExcluiNota(relida, false, [&recusas](const QString &pM) { recusas << pM; }));
        transacao.Cancela();
    }
    EXPECT_EQ(recusas, QStringList{u"Impossível excluir esta entrada de Consignação pois existem "
                                   "Devoluções ou Faturamentos para a mesma."_s});

    // Deleting the invoicing entries takes their movements away, then the entry may go.
    for (const QString &documento : {u"801"_s, u"800"_s}) {
        TNotaEntrada faturada = bo.RetornaNota(u"01"_s, documento, u"000001"_s);
        TEscopoTransacao transacao(conexao());
        EXPECT_TRUE(bo.ExcluiNota(faturada, false, nullptr));
        transacao.Confirma();
    }
    EXPECT_EQ(consulta(u"SELECT TIPOMOV FROM MVCONSIGNACAO"_s), QStringList{u"05"_s});
    relida = bo.RetornaNota(u"01"_s, u"500"_s, u"000001"_s);
    {
        TEscopoTransacao transacao(conexao());
        EXPECT_TRUE(bo.ExcluiNota(relida, false, nullptr));
        transacao.Confirma();
    }
    EXPECT_EQ(consignacao(), QStringList());
    EXPECT_EQ(retrato(), vazio);
}

} // namespace
