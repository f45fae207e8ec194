#include "stock/movements/MovEnSai.h"

#include "catalog/registries/PesqReferencia.h"
#include "core/data/TFuncoesBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TStringGrid.h"
#include "stock/lots/DigLotes.h"
#include "stock/movements/ConfMovEnSai.h"
#include "stock/movements/PesqEnSa.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasEscrita.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

class TFMovEnSaiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::CodEmpresaAtual = u"01"_s;
        funcoes::DataMovimentoAtual = u"15/03/2024"_s;
        funcoes::UsuarioAtual = u"ADMIN"_s;
        if (!TFuncoesBD::ExisteTabela(banco.Conexao(), u"KITPADRAO"_s))
            banco.Executa(u"CREATE TABLE KITPADRAO (CODKIT VARCHAR(6) NOT NULL, CODPROD "
                          "VARCHAR(6) NOT NULL, QUANTIDADE DOUBLE PRECISION, PRIMARY KEY "
                          "(CODKIT, CODPROD))"_s);
        banco.Executa({
            u"DELETE FROM PARAFAT"_s,
            u"DELETE FROM PARATLM"_s,
            u"DELETE FROM PARACXA"_s,
            u"DELETE FROM SALDOST"_s,
            u"INSERT INTO PARAFAT (CONTROLESERIE, CONTROLELOTE, INFPCUSTOENTSAI, "
            "VALIDARESTOQUE, CHECAGRVESTENTSAI, DECIMAISQTDEENT, DECIMAISVLRENT, TAMANHOSERIAL) "
            "VALUES ('S', 'S', 'S', 'S', 'S', 2, 2, 10)"_s,
            u"INSERT INTO PARATLM (ESTOQUEEMTRANSITO, UN_SAIDA_PROD_FATOR_CONVERSAO) VALUES "
            "('N', 'N')"_s,
            u"INSERT INTO PARACXA (CONTACOMPRAUSADO) VALUES ('1010001')"_s,
            u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO) VALUES ('01', '2024-01-01')"_s,
            u"CREATE SEQUENCE G_NUMORD_MOVENSAI"_s,
            u"CREATE OR ALTER PROCEDURE PGERANUMORD RETURNS (NUM INTEGER) AS BEGIN "
            "NUM = GEN_ID(G_NUMORD_MOVENSAI, 1); SUSPEND; END"_s,
        });
        produto(u"000001"_s, u"PARAFUSO"_s);
        produto(u"000002"_s, u"LOTE DE TINTA"_s, u"CONTROLELOTE = 'S'"_s);
        produto(u"000003"_s, u"CELULAR"_s, u"CONTROLESERIE = 'S'"_s);
        produto(u"000004"_s, u"CAIXA"_s,
                u"UNIDADEENT = 'CX', UNIDADESAIDA = 'UN', MULTDIVIDE = 'M', FATORCONVERSAO = 12"_s);
        produto(u"000005"_s, u"SERVICO"_s, u"TIPOPROD = 'S'"_s);
        produto(u"000006"_s, u"INATIVO"_s, u"ATIVO = 'N'"_s);
        produto(u"000007"_s, u"KIT"_s);
        produto(u"000008"_s, u"CAMISA"_s, u"GRADE = 1"_s);
        banco.Executa({u"DELETE FROM KITPADRAO"_s,
                       u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000007', "
                       "'000001', 1)"_s});
    }
    void TearDown() override
    {
        funcoes::CodEmpresaAtual.clear();
        funcoes::DataMovimentoAtual.clear();
        funcoes::UsuarioAtual.clear();
    }

    void produto(const QString &pCod, const QString &pDescricao, const QString &pExtra = {})
    {
        banco.Executa(u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, "
                      "GRADE, UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, CONTROLELOTE, "
                      "CONTROLESERIE) VALUES ('%1', '%2', 'S', 'P', 0, 'UN', 'UN', 0, 'N', 'N') "
                      "MATCHING (CODPROD)"_s.arg(pCod, pDescricao));
        if (!pExtra.isEmpty())
            banco.Executa(u"UPDATE PRODUTO SET %1 WHERE CODPROD = '%2'"_s.arg(pExtra, pCod));
    }
    void estoque(const QString &pCod, double pEstoque, double pBloqueada = 0)
    {
        banco.Executa(u"UPDATE OR INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                      "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', %2, %3) MATCHING (CODPROD, "
                      "CODEMPRESA, CODGRADE)"_s.arg(pCod)
                          .arg(pEstoque)
                          .arg(pBloqueada));
    }

    /// Opens the option, types the header and accepts it.
    static void cabecalho(TFMovEnSai &pTela, const QString &pOpcao, const QString &pTipo,
                          const QString &pDocumento, const QString &pData = u"15/03/2024"_s)
    {
        if (pOpcao == u"I")
            pTela.BtIncClick();
        else if (pOpcao == u"A")
            pTela.BtAltClick();
        else if (pOpcao == u"C")
            pTela.BtConsClick();
        else
            pTela.BtExcClick();
        pTela.Dt_Movimento->setText(pData);
        pTela.TipoMov->setText(pTipo);
        pTela.Documento->setText(pDocumento);
        pTela.FValidaDocumento();
    }
    static void linha(TFMovEnSai &pTela, int pLinha, const QString &pCod, const QString &pQtde,
                      const QString &pPreco = u"10,00"_s)
    {
        if (pTela.GridEntSai->RowCount() <= pLinha)
            pTela.GridEntSai->setRowCount(pLinha + 1);
        pTela.GridEntSai->setCells(1, pLinha, pCod);
        // Enter on the code: the product is resolved and its row filled.
        pTela.FValidaProdutoDigitado(pLinha, true);
        pTela.GridEntSai->setCells(5, pLinha, pQtde);
        pTela.GridEntSai->setCells(6, pLinha, pPreco);
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    QString valor(const QString &pSql) { return consulta(pSql).value(0); }
    int conta(const QString &pTabela, const QString &pCondicao = u"1 = 1"_s)
    {
        return valor(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(pTabela, pCondicao)).toInt();
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFMovEnSaiTest, EntradaDeLoteESerieESaidaDoLote)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"DOC1"_s);
    linha(tela, 1, u"2"_s, u"10"_s);
    tela.PGuardaLote(u"000002"_s, u"L1"_s, QDate(2024, 1, 1), QDate(2025, 1, 1), 0, QString());
    linha(tela, 2, u"3"_s, u"3"_s);
    ASSERT_TRUE(tela.PNumeraSeries(2, u"0001"_s, u"0003"_s));
    ASSERT_EQ(tela.FQuantidadeSeries(u"000003"_s), 3)
        << mensagens.alertas().join(u'|').toStdString();
    ASSERT_TRUE(tela.BtOkClick()) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(consulta(u"SELECT TRIM(CODPROD) || ' ' || CAST(QUANTIDADE AS INTEGER) FROM "
                       "MVENTSAI ORDER BY CODPROD"_s),
              (QStringList{u"000002 10"_s, u"000003 3"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(CODPROD) || ' ' || TIPOMOV || ' ' || TIPOAGENTE || ' ' || "
                       "CAST(QUANTIDADE AS INTEGER) FROM MVGERAL ORDER BY CODPROD"_s),
              (QStringList{u"000002 05 A 10"_s, u"000003 05 A 3"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(CODLOTE) || ' ' || TIPOMOV || ' ' || CAST(QUANTIDADE AS "
                       "INTEGER) FROM LOTES"_s),
              QStringList{u"L1 05 10"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(NUMSERIE) || ' ' || TIPOMOV || ' ' || MOVATUAL FROM "
                       "CONTSER ORDER BY NUMSERIE"_s),
              (QStringList{u"1 05 S"_s, u"2 05 S"_s, u"3 05 S"_s}));

    // The exit writes the lot off.
    cabecalho(tela, u"I"_s, u"S"_s, u"DOC2"_s);
    linha(tela, 1, u"2"_s, u"4"_s);
    tela.PGuardaLote(u"000002"_s, u"L1"_s, {}, {}, 0, {});
    ASSERT_TRUE(tela.BtOkClick()) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(conta(u"MVGERAL"_s, u"TIPOMOV = '54' AND QUANTIDADE = 4"_s), 1);
    EXPECT_EQ(consulta(u"SELECT TRIM(CODLOTE) || ' ' || TIPOMOV || ' ' || CAST(QUANTIDADE AS "
                       "INTEGER) FROM LOTEMOVBAIXA"_s),
              QStringList{u"L1 54 4"_s});
}

TEST_F(TFMovEnSaiTest, CompraLancaUmCaixaEAExclusaoOEstorna)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"C"_s, u"C1"_s);
    linha(tela, 1, u"1"_s, u"10"_s, u"10,00"_s);
    linha(tela, 2, u"4"_s, u"5"_s, u"10,00"_s);
    ASSERT_TRUE(tela.BtOkClick()) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(consulta(u"SELECT DC || ' ' || CAST(VALORMOV AS NUMERIC(9,2)) || ' ' || "
                       "TRIM(NUMDOCORIG) || ' ' || HISTORICO FROM MOVIMEN"_s),
              QStringList{u"D 150.00 CC1 Ref. Compra Usado: C1 do dia 15/03/2024"_s});

    mensagens.respondePerguntas({true});
    cabecalho(tela, u"E"_s, u"C"_s, u"C1"_s);
    EXPECT_EQ(conta(u"MVENTSAI"_s), 0);
    EXPECT_EQ(conta(u"MVGERAL"_s), 0);
    EXPECT_EQ(consulta(u"SELECT DC || ' ' || CAST(VALORMOV AS NUMERIC(9,2)) FROM MOVIMEN "
                       "ORDER BY NUMORD"_s),
              (QStringList{u"D 150.00"_s, u"C 150.00"_s}));
}

TEST_F(TFMovEnSaiTest, CaixasDeDozeMovemVinteEQuatroEAConferenciaPassa)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"CX1"_s);
    linha(tela, 1, u"4"_s, u"2"_s);
    ASSERT_TRUE(tela.BtOkClick()) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(valor(u"SELECT CAST(QUANTIDADE AS INTEGER) FROM MVENTSAI"_s), u"2"_s);
    EXPECT_EQ(valor(u"SELECT CAST(QUANTIDADE AS INTEGER) FROM MVGERAL"_s), u"24"_s);
}

TEST_F(TFMovEnSaiTest, FalhaNoSegundoItemDesfazTudoEMantemAGrade)
{
    banco.Executa({u"CREATE EXCEPTION E_MOVENSAI 'item recusado'"_s,
                   u"CREATE TRIGGER MVENTSAI_RECUSA FOR MVENTSAI BEFORE INSERT AS BEGIN IF "
                   "(NEW.CODPROD = '000004') THEN EXCEPTION E_MOVENSAI; END"_s});
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"F1"_s);
    linha(tela, 1, u"2"_s, u"10"_s);
    tela.PGuardaLote(u"000002"_s, u"L1"_s, {}, {}, 0, {});
    linha(tela, 2, u"4"_s, u"2"_s);
    EXPECT_FALSE(tela.BtOkClick());
    for (const QString &tabela : {u"MVENTSAI"_s, u"MVGERAL"_s, u"LOTES"_s, u"CONTSER"_s})
        EXPECT_EQ(conta(tabela), 0) << tabela.toStdString();
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().at(0).startsWith(
        u"Atenção: Ocorreu o seguinte erro no banco de dados durante a inclusão:\r"_s));
    EXPECT_EQ(tela.GridEntSai->Cells(1, 2), u"000004"_s);
    EXPECT_TRUE(tela.BtOK->isEnabled());
}

TEST_F(TFMovEnSaiTest, FechamentoDeEstoqueRecusaGravarEExcluir)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"D1"_s, u"16/03/2024"_s);
    linha(tela, 1, u"1"_s, u"10"_s);
    ASSERT_TRUE(tela.BtOkClick());
    banco.Executa(u"UPDATE PARAFAT SET DT_MOVBLOQUEIO = '2024-03-16'"_s);
    TFMovEnSai fechada(banco.Conexao());
    cabecalho(fechada, u"I"_s, u"E"_s, u"D2"_s, u"16/03/2024"_s);
    linha(fechada, 1, u"1"_s, u"10"_s);
    EXPECT_FALSE(fechada.BtOkClick());
    EXPECT_EQ(mensagens.alertas().last(),
              u"Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
              "estoque.\rO sistema não irá gravar esta movimentação."_s);
    cabecalho(fechada, u"E"_s, u"E"_s, u"D1"_s, u"16/03/2024"_s);
    EXPECT_EQ(mensagens.alertas().last(),
              u"Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
              "estoque.\rO sistema não irá excluir esta movimentação."_s);
    EXPECT_EQ(conta(u"MVENTSAI"_s), 1);

    banco.Executa(u"UPDATE PARAFAT SET DT_MOVBLOQUEIO = '2024-03-15'"_s);
    TFMovEnSai aberta(banco.Conexao());
    cabecalho(aberta, u"I"_s, u"E"_s, u"D2"_s, u"16/03/2024"_s);
    linha(aberta, 1, u"1"_s, u"10"_s);
    EXPECT_TRUE(aberta.BtOkClick());
    mensagens.respondePerguntas({true});
    cabecalho(aberta, u"E"_s, u"E"_s, u"D1"_s, u"16/03/2024"_s);
    EXPECT_EQ(conta(u"MVENTSAI"_s), 1);
}

TEST_F(TFMovEnSaiTest, ConferenciaDasLinhas)
{
    estoque(u"000001"_s, 9.6);
    banco.Executa({u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                   "CODLOTE, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, NUMDOCORIG) VALUES ('01', "
                   "'05', '', 'X', '000002', 'L5', '2024-01-01', 10, 5, 'X')"_s});
    struct Caso
    {
        const char *nome;
        QString tipo;
        QString cod;
        QString qtde;
        QString mensagem; // empty: accepted
    };
    const Caso casos[] = {
        {"inativo", u"E"_s, u"6"_s, u"1"_s, u"Produto 000006 desativado."_s},
        {"kit", u"E"_s, u"7"_s, u"1"_s,
         u"O produto KIT é um Kit e não pode haver movimentação do estoque!\rA movimentação deve "
         "ser feita apenas para seu(s) componente(s)."_s},
        {"servico", u"E"_s, u"5"_s, u"1"_s,
         u"Não é possível movimentar estoque de produto do tipo serviço."_s},
        {"inexistente", u"E"_s, u"999"_s, u"1"_s, u"Código não cadastrado!"_s},
        {"estoque 10 contra 9,6", u"S"_s, u"1"_s, u"10"_s, {}},
        {"estoque 10,6 contra 9,6", u"S"_s, u"1"_s, u"10,6"_s,
         u"Estoque do produto 000001 - PARAFUSO não é suficiente para movimentação do "
         "documento.\rEstoque disponível: 9,60.\rQuantidade informada na movimentação do "
         "documento: 10,60."_s},
        {"lote 7 de 5", u"S"_s, u"2"_s, u"7"_s,
         u"Quantidade lançada é maior que a quantidade disponível no Lote.\rTotal disponível no "
         "lote: 5,00.\rQuantidade informada no documento: 7."_s},
        {"quantidade zero", u"E"_s, u"1"_s, u"0,000"_s, u"Quantidade não pode ficar em branco!"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.limpa();
        TFMovEnSai tela(banco.Conexao());
        cabecalho(tela, u"I"_s, c.tipo, u"R1"_s);
        linha(tela, 1, c.cod, c.qtde);
        tela.PGuardaLote(u"000002"_s, u"L5"_s, {}, {}, 0, {});
        const bool aceita = tela.FValidaLinha(1);
        const QStringList textos = mensagens.alertas() + mensagens.informacoes();
        EXPECT_EQ(aceita, c.mensagem.isEmpty()) << textos.join(u'|').toStdString();
        EXPECT_EQ(textos.value(0), c.mensagem);
    }
}

TEST_F(TFMovEnSaiTest, ProdutoEGradeRepetidos)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"R2"_s);
    linha(tela, 1, u"1"_s, u"1"_s);
    ASSERT_TRUE(tela.FValidaLinha(1));
    mensagens.limpa();
    linha(tela, 2, u"000001"_s, u"1"_s);
    EXPECT_FALSE(tela.FValidaLinha(2));
    EXPECT_EQ(mensagens.alertas().value(0),
              u"Produto já registrado com a grade 0000 para esta movimentação!"_s);
    EXPECT_TRUE(tela.FProdutoGradeRepetido(u"000001"_s, u"0000"_s, 2));
    EXPECT_FALSE(tela.FProdutoGradeRepetido(u"000001"_s, u"0001"_s, 2));
}

TEST_F(TFMovEnSaiTest, ConferenciaDasSeries)
{
    banco.Executa({
        u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
        "DT_MOVIMENTO, MOVATUAL) VALUES ('EST1', '000003', '01', '05', 'NF\"9', '0000000000', "
        "'2024-03-01', 'S')"_s,
        u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
        "DT_MOVIMENTO, MOVATUAL) VALUES ('VEND1', '000003', '01', '54', 'V1', '0000000000', "
        "'2024-03-01', 'S')"_s,
        u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
        "DT_MOVIMENTO, MOVATUAL, DATABLOQUEIO) VALUES ('BLQ1', '000003', '01', '05', 'B1', "
        "'0000000000', '2024-03-01', 'S', '2024-03-02')"_s,
    });
    struct Caso
    {
        const char *nome;
        QString tipo;
        QString serie;
        QString mensagem; // empty: accepted
        bool respostaDevolucao = false;
    };
    const Caso casos[] = {
        {"longa demais", u"E"_s, u"12345678901"_s,
         u"Número de série inválido!\rO tamanho máximo deste campo é 10 caracteres!"_s},
        {"caractere", u"E"_s, u"A B"_s,
         u"A série informada possui caracteres não permitidos.\rPara o número de série é "
         "permitido informar apenas letras (maiúsculas e minúsculas), números e traços."_s},
        {"nova na entrada", u"E"_s, u"NOVA-1"_s, {}},
        {"em estoque na entrada", u"E"_s, u"EST1"_s,
         u"O Produto corrente já está utilizando este nº de série na entrada \"NF\"9\"!"_s},
        {"vendida volta com autorizacao", u"E"_s, u"VEND1"_s, {}, true},
        {"vendida sem autorizacao", u"E"_s, u"VEND1"_s,
         u"Este Nº de Série já foi vendido, para o Produto corrente, na saída \"V1\".\nDeseja "
         "entrar novamente com o mesmo?"_s},
        {"saida sem cadastro", u"S"_s, u"NOVA-1"_s,
         u"Número de série não cadastrado para o produto corrente!"_s},
        {"saida ja vendida", u"S"_s, u"VEND1"_s,
         u"O Produto corrente já foi vendido com este nº de série na saída \"V1\"!"_s},
        {"saida em estoque", u"S"_s, u"EST1"_s, {}},
        {"saida bloqueada", u"S"_s, u"BLQ1"_s, u"O nº de série BLQ1 do produto está bloqueado!"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.limpa();
        TFMovEnSai tela(banco.Conexao());
        cabecalho(tela, u"I"_s, c.tipo, u"S1"_s);
        const bool pergunta = c.serie == u"VEND1" && c.tipo == u"E";
        if (pergunta)
            mensagens.respondePerguntas({c.respostaDevolucao});
        const bool aceita = tela.FValidaSerie(u"000003"_s, c.serie);
        EXPECT_EQ(aceita, c.mensagem.isEmpty());
        QStringList textos;
        for (const TMensagemGravada &m : mensagens.todas())
            textos << m.texto;
        if (c.mensagem.isEmpty())
            EXPECT_EQ(textos.size(), pergunta ? 1 : 0) << textos.join(u'|').toStdString();
        else
            EXPECT_EQ(textos.value(0), c.mensagem);
    }
}

TEST_F(TFMovEnSaiTest, SerieTomadaPorOutraTelaRecusaAGravacao)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"S2"_s);
    linha(tela, 1, u"3"_s, u"1"_s);
    ASSERT_TRUE(tela.PNumeraSeries(1, u"7"_s, u"7"_s));
    // Another workstation enters the same serial meanwhile.
    banco.Executa(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                  "CODIGOAGENTE, DT_MOVIMENTO, MOVATUAL) VALUES ('7', '000003', '01', '05', "
                  "'OUTRA', '0000000000', '2024-03-01', 'S')"_s);
    EXPECT_FALSE(tela.BtOkClick());
    EXPECT_EQ(conta(u"MVENTSAI"_s), 0);
    EXPECT_EQ(conta(u"CONTSER"_s), 1);
}

TEST_F(TFMovEnSaiTest, NumeracaoRecusaFaixasInvalidas)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"S3"_s);
    linha(tela, 1, u"3"_s, u"5"_s);
    EXPECT_FALSE(tela.PNumeraSeries(1, u"1"_s, u"6"_s));
    EXPECT_FALSE(tela.PNumeraSeries(1, u"1A"_s, u"2"_s));
    EXPECT_FALSE(tela.PNumeraSeries(1, u"12345678901"_s, u"2"_s));
    EXPECT_EQ(
        mensagens.alertas(),
        (QStringList{u"O número de série final é maior que a quantidade de itens informados!"_s,
                     u"O valor digitado não é um número inteiro válido!"_s,
                     u"Impossível continuar, a quantidade de caracteres do número informado "
                     "exede o máximo de 10!"_s}));
    EXPECT_EQ(tela.FQuantidadeSeries(u"000003"_s), 0);
}

TEST_F(TFMovEnSaiTest, PesquisaPorTipoEDesistencia)
{
    banco.Executa({u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                   "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-10', 'C', 'C\"1', "
                   "'000001', '0000', 1, 1)"_s,
                   u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                   "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-11', 'E', 'E1', "
                   "'000001', '0000', 1, 1)"_s});
    TFMovEnSai tela(banco.Conexao());
    aoAbrirModal([](QDialog &pDialogo) {
        auto &pesquisa = static_cast<TFPesEnSa &>(pDialogo);
        pesquisa.TipoMov->setText(u"C"_s);
        pesquisa.BtOk->click();
    });
    tela.BtPesqClick();
    EXPECT_EQ(tela.MPesqDtIni, u"01/01/1950"_s);
    EXPECT_EQ(tela.MPesqDtFim, u"01/01/2999"_s);
    ASSERT_EQ(tela.GridPesquisa->RowCount(), 2);
    EXPECT_EQ(tela.GridPesquisa->Cells(3, 1), u"C\"1"_s);
    tela.GridPesquisaDblClick(1);
    EXPECT_EQ(tela.MOpcao, u"P"_s);
    EXPECT_EQ(tela.Documento->text(), u"C\"1"_s);
    EXPECT_EQ(tela.GridEntSai->Cells(1, 1), u"000001"_s);

    aoAbrirModal([](QDialog &pDialogo) {
        auto &pesquisa = static_cast<TFPesEnSa &>(pDialogo);
        pesquisa.TipoMov->setText(u"T"_s);
        pesquisa.btSair->click();
    });
    tela.BtPesqClick();
    EXPECT_TRUE(tela.MPesqCancelou);
    EXPECT_TRUE(tela.MPesqMov.isEmpty());
    EXPECT_TRUE(tela.MOpcao.isEmpty());
}

TEST_F(TFMovEnSaiTest, ConfiguracaoSoParaAdminEMestre)
{
    banco.Executa({u"UPDATE OR INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', "
                   "'COMPRAS', 'D') MATCHING (CONTACX)"_s,
                   u"UPDATE OR INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('101000', "
                   "'SINTETICA', 'D') MATCHING (CONTACX)"_s});
    TFMovEnSai tela(banco.Conexao());
    funcoes::UsuarioAtual = u"JOAO"_s;
    tela.btConfClick(); // no dialog opens for another user
    EXPECT_EQ(mensagens.alertas().value(0),
              u"Somente os usuários ADMIN e MESTRE podem alterar estas configurações."_s);
    TFConfMovEnSai direto(banco.Conexao());
    EXPECT_FALSE(direto.btOkConfClick());

    funcoes::UsuarioAtual = u"MESTRE"_s;
    mensagens.limpa();
    TFConfMovEnSai conf(banco.Conexao());
    conf.ContaCompraUsado->setText(u"101000"_s);
    EXPECT_FALSE(conf.btOkConfClick());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Conta Caixa deve ser analítica !"_s});
    conf.ContaCompraUsado->setText(u"1010002"_s);
    conf.InfPCustoEntSai->setChecked(false);
    conf.EntSaiSoCompras->setChecked(true); // visible: serial control is on
    ASSERT_TRUE(conf.btOkConfClick());
    EXPECT_EQ(valor(u"SELECT CONTACOMPRAUSADO FROM PARACXA"_s), u"1010002"_s);
    EXPECT_EQ(valor(u"SELECT INFPCUSTOENTSAI || ENTSAISOCOMPRAS FROM PARAFAT"_s), u"NS"_s);
}

TEST_F(TFMovEnSaiTest, DigitacaoDoLote)
{
    banco.Executa({u"UPDATE OR INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', "
                   "'FABRICA') MATCHING (CODFABRIC)"_s,
                   u"UPDATE PARAFAT SET AVISANAOEXISTELOTE = 1"_s});
    {
        TFDigLotes dialogo(banco.Conexao());
        aoAbrirModal([](QDialog &pDialogo) {
            auto &d = static_cast<TFDigLotes &>(pDialogo);
            d.dtFabricacao->setText(u"16/03/2024"_s);
            d.dtValidade->setText(u"16/03/2025"_s);
            d.CodFabr->setText(u"12"_s);
            d.btnOk->click(); // manufactured after the movement date: stays open
            d.dtFabricacao->setText(u"10/03/2024"_s);
            d.dtValidade->setText(u"14/03/2024"_s);
            d.btnOk->click(); // expired before the movement date: stays open
            d.dtValidade->setText(u"15/03/2024"_s);
            d.btnOk->click();
        });
        const std::optional<TLote> lote = dialogo.FPreencheLote(
            u"E"_s, u"I"_s, u"000002"_s, u"#0.00"_s, u"D1"_s, u"L9"_s, 0, {}, {}, {});
        ASSERT_TRUE(lote);
        EXPECT_EQ(lote->getLote(), u"L9"_s);
        EXPECT_EQ(lote->getFabricante(), u"00012"_s);
        EXPECT_EQ(lote->getDtValidade(), QDate(2024, 3, 15));
        EXPECT_EQ(
            mensagens.alertas(),
            (QStringList{u"A data de fabricação não pode ser maior que a data de movimento."_s,
                         u"A data de validade não pode ser menor que a data de movimento."_s}));
    }
    mensagens.limpa();
    TFDigLotes saida(banco.Conexao());
    aoAbrirModal([](QDialog &pDialogo) {
        auto &d = static_cast<TFDigLotes &>(pDialogo);
        d.edtCodLoteExit();
        EXPECT_EQ(d.QtdeBaixada->text(), u"0,00"_s);
        d.btnSair->click();
    });
    EXPECT_FALSE(saida.FPreencheLote(u"S"_s, u"I"_s, u"000002"_s, u"#0.00"_s, u"D2"_s, u"NAO"_s, 0,
                                     {}, {}, {}));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Atenção! Lote não cadastrado!"_s});
}

TEST_F(TFMovEnSaiTest, ReferenciaRepetidaEscolhidaNaLista)
{
    banco.Executa(
        {u"UPDATE PRODUTO SET REFERENCIA = 'REFX' WHERE CODPROD IN ('000001', '000004')"_s,
         u"DELETE FROM PARAPESQ"_s, u"INSERT INTO PARAPESQ (GRIDREFREP) VALUES ('S')"_s});
    estoque(u"000001"_s, 1);
    estoque(u"000004"_s, 1);
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"R3"_s);
    tela.GridEntSai->setCells(1, 1, u"REFX"_s);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &lista = static_cast<TFPesqReferencia &>(pDialogo);
        ASSERT_EQ(lista.GridReferencia->rowCount(), 2);
        lista.GridReferencia->setCurrentCell(1, 0);
        emit lista.GridReferencia->cellDoubleClicked(1, 0);
    });
    EXPECT_TRUE(tela.FValidaProdutoDigitado(1, true));
    EXPECT_EQ(tela.GridEntSai->Cells(1, 1), u"000004"_s);
    EXPECT_EQ(tela.GridEntSai->Cells(2, 1), u"CAIXA"_s);

    tela.GridEntSai->setCells(1, 1, u"REFX"_s);
    tela.GridEntSai->setCells(2, 1, QString());
    aoAbrirModal([](QDialog &pDialogo) { pDialogo.reject(); });
    EXPECT_FALSE(tela.FValidaProdutoDigitado(1, true)) << "the user gave up the list";
}

TEST_F(TFMovEnSaiTest, TeclasDaGradeECelulasVazias)
{
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"G1"_s);
    EXPECT_FALSE(tela.GridEntSaiKeyPress(5, u'a'));
    EXPECT_TRUE(tela.GridEntSaiKeyPress(5, u'7'));
    EXPECT_TRUE(tela.GridEntSaiKeyPress(6, u','));
    EXPECT_FALSE(tela.GridEntSaiKeyPress(7, u'1'));
    EXPECT_FALSE(tela.GridEntSaiKeyPress(8, u'x'));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(tela.TextoDesenhado(5, 1), u"0,00"_s);
    EXPECT_EQ(tela.TextoDesenhado(1, 1), QString());

    tela.MOpcao = u"C"_s;
    EXPECT_FALSE(tela.GridEntSaiKeyPress(1, u'1'));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não é possível realizar alterações no modo de consulta.\rÉ possível "
                          "somente a visualização dos registros."_s});

    // Leaving a row whose quantity is refused keeps the cursor on it.
    tela.MOpcao = u"I"_s;
    mensagens.limpa();
    linha(tela, 1, u"1"_s, u"0"_s);
    linha(tela, 2, QString(), QString());
    EXPECT_FALSE(tela.GridEntSaiSelectCell(1, 2));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Quantidade não pode ficar em branco!"_s});
    linha(tela, 1, u"1"_s, u"3"_s);
    EXPECT_TRUE(tela.GridEntSaiSelectCell(1, 2));
}

TEST_F(TFMovEnSaiTest, ProximoEAnteriorDaoAVolta)
{
    for (const QString &doc : {u"N1"_s, u"N2"_s})
        banco.Executa(u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, "
                      "CODPROD, CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-10', "
                      "'E', '%1', '000001', '0000', 1, 1)"_s.arg(doc));
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"C"_s, u"E"_s, u"N2"_s, u"10/03/2024"_s);
    ASSERT_EQ(tela.GridEntSai->Cells(1, 1), u"000001"_s);
    tela.BtProximoClick();
    EXPECT_EQ(tela.Documento->text(), u"N1"_s) << "the last wraps to the first";
    tela.BtAnteriorClick();
    EXPECT_EQ(tela.Documento->text(), u"N2"_s) << "the first goes to the last";
}

TEST_F(TFMovEnSaiTest, IntegracaoDaInclusaoEDaExclusaoDoMovimento)
{
    if (!TFuncoesBD::ExisteTabela(banco.Conexao(), u"MVINTEG"_s))
        CriaTabelasEscrita(banco, {u"MVINTEG"_s});
    banco.Executa({u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (USARINTEG) VALUES ('S')"_s,
                   u"DELETE FROM PARAINT"_s,
                   u"INSERT INTO PARAINT (IMPENTRADAS_SAIDAS) VALUES ('S')"_s});
    TFMovEnSai tela(banco.Conexao());
    cabecalho(tela, u"I"_s, u"E"_s, u"I1"_s);
    linha(tela, 1, u"1"_s, u"2"_s);
    linha(tela, 2, u"4"_s, u"1"_s);
    ASSERT_TRUE(tela.BtOkClick()) << mensagens.alertas().join(u'|').toStdString();
    EXPECT_EQ(consulta(u"SELECT TRIM(TABELA) || ' ' || ACAO || ' ' || TRIM(CHAVE) FROM MVINTEG "
                       "WHERE TABELA = 'MVENTSAI' ORDER BY CHAVE"_s),
              (QStringList{u"MVENTSAI I 01;15/03/2024;E;I1;000001;0000;"_s,
                           u"MVENTSAI I 01;15/03/2024;E;I1;000004;0000;"_s}));
    EXPECT_EQ(conta(u"MVINTEG"_s, u"TABELA = 'MVGERAL' AND ACAO = 'I'"_s), 2);

    // The whole movement goes: the other installation is told of every row.
    mensagens.respondePerguntas({true});
    cabecalho(tela, u"E"_s, u"E"_s, u"I1"_s);
    EXPECT_EQ(conta(u"MVENTSAI"_s), 0);
    EXPECT_EQ(conta(u"MVINTEG"_s, u"TABELA = 'MVENTSAI' AND ACAO = 'E'"_s), 2);
}

TEST_F(TFMovEnSaiTest, CabecalhoPeloTeclado)
{
    TFMovEnSai tela(banco.Conexao());
    tela.BtIncClick();
    const auto digita = [&](const QString &pLetra) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, pLetra);
        QApplication::sendEvent(tela.TipoMov, &tecla);
    };
    digita(u"x"_s);
    EXPECT_TRUE(tela.TipoMov->text().isEmpty());
    digita(u"s"_s);
    EXPECT_EQ(tela.TipoMov->text(), u"S"_s);
    EXPECT_EQ(tela.MostraMovimento->currentText(), u"SAÍDA"_s);
    tela.Documento->setText(u"K1"_s);
    teclaEm(tela.Documento, Qt::Key_Return);
    EXPECT_TRUE(tela.BtOK->isEnabled()) << "a new document opens the grid";
    EXPECT_FALSE(tela.Documento->isEnabled());
}

} // namespace
