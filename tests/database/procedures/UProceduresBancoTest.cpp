#include "database/procedures/UProceduresBanco.h"
#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/uProceduresBD.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct CasoCustoMedio
{
    const char *nome;
    std::vector<TMovimentoDeTeste> movimentos;
    const char *documento; // the row checked
    TLinhaKardex linha;
    TSaldoDeTeste saldo;
};

// Weighted average of entries; exits keep the running cost and average.
const CasoCustoMedio casosCustoMedioProceduresBanco[] = {
    {"entrada sobre saldo com media",
     {{"01", 1, 10, 5, "NF1"}, {"01", 2, 10, 7, "NF2"}},
     "NF2",
     {10, 5, 7, 6, 10},
     {20, 7, 6}},
    {"duas entradas e uma saida",
     {{"01", 1, 10, 2, "NF1"}, {"01", 2, 10, 4, "NF2"}, {"51", 3, 5, 0, "S1"}},
     "S1",
     {20, 3, 4, 3, 5},
     {15, 4, 3}},
    {"entrada de 10 a 5 sobre 10 a 4",
     {{"01", 1, 10, 4, "NF1"}, {"01", 2, 10, 5, "NF2"}},
     "NF2",
     {10, 4, 5, 4.5, 10},
     {20, 5, 4.5}},
    {"saldo anterior negativo mantem a media",
     {{"01", 1, 10, 5, "NF1"}, {"51", 2, 12, 0, "S1"}, {"01", 3, 10, 7, "NF2"}},
     "NF2",
     {-2, 5, 7, 5, 10},
     {8, 7, 5}},
    {"saldo que chega a zero zera a media",
     {{"01", 1, 10, 5, "NF1"}, {"51", 2, 15, 0, "S1"}, {"01", 3, 5, 6, "NF2"}},
     "NF2",
     {-5, 5, 6, 0, 5},
     {0, 6, 0}},
    {"entrada datada antes das outras reprocessa as seguintes",
     {{"01", 5, 10, 7, "NF2"}, {"01", 1, 10, 5, "NF1"}},
     "NF2",
     {10, 5, 7, 6, 10},
     {20, 7, 6}},
    {"transferencia entra a custo zero",
     {{"01", 1, 10, 5, "NF1"}, {"12", 2, 10, 8, "TR1"}},
     "TR1",
     {10, 5, 0, 2.5, 10},
     {20, 5, 2.5}},
};
} // namespace

TEST(TProceduresBancoTest, CustoMedioDasEntradasESaidas)
{
    for (const CasoCustoMedio &caso : casosCustoMedioProceduresBanco) {
        SCOPED_TRACE(caso.nome);
        TEstoqueDeTeste banco;
        for (const TMovimentoDeTeste &movimento : caso.movimentos)
            banco.Move(movimento);
        const auto linha = banco.Linha(QString::fromUtf8(caso.documento));
        ASSERT_TRUE(linha);
        EXPECT_DOUBLE_EQ(linha->estoqant, caso.linha.estoqant);
        EXPECT_DOUBLE_EQ(linha->precmedant, caso.linha.precmedant);
        EXPECT_DOUBLE_EQ(linha->precocusto, caso.linha.precocusto);
        EXPECT_DOUBLE_EQ(linha->precomedio, caso.linha.precomedio);
        const auto saldo = banco.Saldo();
        ASSERT_TRUE(saldo);
        EXPECT_DOUBLE_EQ(saldo->estoque, caso.saldo.estoque);
        EXPECT_DOUBLE_EQ(saldo->precocusto, caso.saldo.precocusto);
        EXPECT_DOUBLE_EQ(saldo->precomedio, caso.saldo.precomedio);
    }
}

TEST(TProceduresBancoTest, ReprocessamentoDevolveOTurno)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 2, 10, 7, "NF2"});
    banco.Executa(u"UPDATE MVGERAL SET TURNO = 'M' WHERE DOCUMENTO = 'NF2'"_s);
    banco.Move({"01", 1, 4, 5, "NF1"}); // dated before NF2, so NF2 is reprocessed
    EXPECT_EQ(banco.Valor(u"SELECT TURNO FROM MVGERAL WHERE DOCUMENTO = 'NF2'"_s), u"M"_s);
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL WHERE TURNO = '%'"_s), u"0"_s);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF2"_s)->estoqant, 4);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 14);
}

TEST(TProceduresBancoTest, ExclusaoDeMovimento)
{
    struct Caso
    {
        const char *nome;
        double quantidadeExcluida;
        bool linhaFica;
        double quantidadeQueFica;
        double estoque;
        double medio;
    };
    const Caso casos[] = {
        {"parte do movimento", 3, true, 7, 17, (10 * 5 + 7 * 7) / 17.0},
        {"o movimento inteiro, o ultimo", 10, false, 0, 10, 5},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueDeTeste banco;
        banco.Move({"01", 1, 10, 5, "NF1"});
        banco.Move({"01", 2, 10, 7, "NF2"});
        banco.Move({"01", 2, caso.quantidadeExcluida, 7, "NF2"}, u"E"_s);
        const auto linha = banco.Linha(u"NF2"_s);
        ASSERT_EQ(linha.has_value(), caso.linhaFica);
        if (linha) {
            EXPECT_DOUBLE_EQ(linha->quantidade, caso.quantidadeQueFica);
        }
        EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, caso.estoque);
        EXPECT_DOUBLE_EQ(banco.Saldo()->precomedio, caso.medio);
        // the cost price of an existing balance stays when the last movement goes
        EXPECT_DOUBLE_EQ(banco.Saldo()->precocusto, 7);
    }
}

TEST(TProceduresBancoTest, ExcluirMovimentoInexistenteLevantaENaoAchouMvGeral)
{
    TEstoqueDeTeste banco;
    const QString mensagem = mensagemDe([&] { banco.Move({"01", 1, 10, 5, "NF9"}, u"E"_s); });
    EXPECT_TRUE(
        mensagem.contains(u"Exceção MvGeral01: Não encontrou a movimentação na MvGeral !"_s))
        << mensagem.toStdString();
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL"_s), u"0"_s);
}

TEST(TProceduresBancoTest, OperacaoDesconhecidaNaoMudaNada)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF1"}, u"X"_s);
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL"_s), u"0"_s);
    EXPECT_FALSE(banco.Saldo());
}

TEST(TProceduresBancoTest, AlteracaoDeMovimentoInexistenteRegistraNoMovLog)
{
    TEstoqueDeTeste banco;
    banco.Move({"01", 3, 10, 5, "NF1"}, u"A"_s);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF1"_s)->quantidade, 10);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT NOMETAB, CHAVE, ACAO, USUARIO, HORA, SISTEMA, OBSERVACAO FROM MOVLOG"_s);
    qry.Open();
    ASSERT_FALSE(qry.Eof());
    EXPECT_EQ(qry.FieldByName(u"NOMETAB"_s).AsString(), u"MVGeral"_s);
    EXPECT_EQ(qry.FieldByName(u"CHAVE"_s).AsString(), u"01000001000020240103F00000101NF10"_s);
    EXPECT_EQ(qry.FieldByName(u"ACAO"_s).AsString(), u"Alteração"_s);
    EXPECT_EQ(qry.FieldByName(u"USUARIO"_s).AsString(), u"ERRO"_s);
    EXPECT_EQ(qry.FieldByName(u"HORA"_s).AsString(), u"00:00"_s);
    EXPECT_EQ(qry.FieldByName(u"SISTEMA"_s).AsString(), u"FAT"_s);
    EXPECT_EQ(qry.FieldByName(u"OBSERVACAO"_s).AsString(), u"Registro não localizado !"_s);
}

TEST(TProceduresBancoTest, DevolucaoDeVendaMantemCustoEMedia)
{
    TEstoqueDeTeste banco;
    banco.Executa(u"UPDATE PARACAD SET DEVOLUCAOMANTERPRECOCUSTOMEDIO = 'S'"_s);
    banco.Move({"01", 1, 10, 5, "NF1"});
    banco.Move({"06", 2, 5, 9, "DV1"});
    const auto linha = banco.Linha(u"DV1"_s);
    EXPECT_DOUBLE_EQ(linha->precocusto, 5);
    EXPECT_DOUBLE_EQ(linha->precomedio, 5);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 15);
}

TEST(TProceduresBancoTest, ReprocessarProdutoSemMovimentoZeraOSaldo)
{
    TEstoqueDeTeste banco;
    banco.Executa(u"EXECUTE PROCEDURE PREPROCESSA_MVGERAL('01', '000001', '0000', NULL, NULL, "
                  "NULL, NULL, NULL, NULL, 'R')"_s);
    const auto saldo = banco.Saldo();
    ASSERT_TRUE(saldo);
    EXPECT_DOUBLE_EQ(saldo->estoque, 0);
    EXPECT_DOUBLE_EQ(saldo->precocusto, 0);
    EXPECT_DOUBLE_EQ(saldo->precomedio, 0);
}

TEST(TProceduresBancoTest, TiposDeMovimento)
{
    struct Caso
    {
        const char *codigo;
        QString nome; // null: no name
    };
    const Caso casos[] = {
        {"01", u"Entrada"_s},          {"51", u"Saida "_s},
        {"54", u"Saida "_s},           {"55", u"Saída PDV"_s},
        {"17", u"Ent. Subdivisão."_s}, {"72", u"Saída Desmontagem"_s},
        {"96", u"Saída Encerrante"_s}, {"03", QString()},
    };
    TEstoqueDeTeste banco;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT MRETORNO FROM PTIPO_MOV(:TIPO)"_s);
        qry.ParamByName(u"TIPO"_s).AsString(QString::fromUtf8(caso.codigo));
        qry.Open();
        ASSERT_FALSE(qry.Eof());
        EXPECT_EQ(qry.FieldByName(u"MRETORNO"_s).IsNull(), caso.nome.isNull());
        EXPECT_EQ(qry.FieldByName(u"MRETORNO"_s).AsString(), caso.nome);
    }
}

TEST(TProceduresBancoTest, ConversaoDeUnidadeNaSaida)
{
    TEstoqueDeTeste banco;
    banco.Executa(
        {u"UPDATE PRODUTO SET UNIDADESAIDA = 'UN' WHERE CODPROD = '000001'"_s,
         u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 12, 'M')"_s});
    banco.Move({"01", 1, 100, 5, "NF1"});
    TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, u"000001"_s, u"0000"_s, u"C"_s, u"000001"_s,
                                              u"51"_s, u"S1"_s, TEstoqueDeTeste::Dia(2), 0, 2, 0,
                                              60, 0, QString(), u"CX"_s, u"S"_s, u"N"_s, u"I"_s,
                                              &banco.Conexao());
    EXPECT_DOUBLE_EQ(banco.Linha(u"S1"_s)->quantidade, 24);
    EXPECT_EQ(banco.Valor(u"SELECT PRECOVENDA FROM MVGERAL WHERE DOCUMENTO = 'S1'"_s), u"5"_s);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 76);
}

TEST(TProceduresBancoTest, ObjetosInstaladosNoBancoNovo)
{
    TBancoModelo banco;
    QStringList esperados = TProceduresBanco::ObjetosBase() + TProceduresBanco::ObjetosAtuais();
    const QStringList presentes =
        linhasDe(banco.Conexao(), u"SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES UNION "
                                  "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS UNION "
                                  "SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS UNION "
                                  "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS"_s);
    QStringList faltam;
    for (const QString &nome : esperados)
        if (!presentes.contains(nome) && TProceduresBanco::Requisitos(nome).isEmpty()
            && !TProceduresBanco::ObjetosEstoqueLocal().contains(nome))
            faltam << nome;
    EXPECT_EQ(faltam, QStringList());
    // stock by location is off in a new database: none of its objects is written
    for (const QString &nome : TProceduresBanco::ObjetosEstoqueLocal())
        EXPECT_FALSE(presentes.contains(nome)) << nome.toStdString();
}

TEST(TProceduresBancoTest, PosicaoDeEstoqueNumaDataPassada)
{
    struct Caso
    {
        int dia;
        double estoque;
    };
    // The exit of day 3 carries a time of day and counts in that day's stock.
    const Caso casos[] = {{1, 10}, {2, 10}, {3, 6}, {4, 6}, {5, 12}};
    TEstoqueDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF1"});
    banco.Executa(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                  "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE, PRECOCUSTO, SEQUENCIA, ID_ITEM) "
                  "VALUES ('01', 'C', '000001', 'S1', '000001', '0000', '2024-01-03 10:00', '51', "
                  "4, 0, 0, 0)"_s);
    banco.Move({"01", 5, 6, 5, "NF2"});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dia);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT C.CODPROD, P.PSESTANTERIOR FROM COMPPROD C "
                "LEFT JOIN PCALC_ESTA_PC_PMA_MVGERAL(C.CODEMPRESA, C.CODPROD, C.CODGRADE, :DIA, "
                "NULL) P ON 1 = 1"_s);
        qry.ParamByName(u"DIA"_s).AsDate(TEstoqueDeTeste::Dia(caso.dia));
        qry.Open();
        ASSERT_FALSE(qry.Eof());
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"PSESTANTERIOR"_s).AsFloat(), caso.estoque);
    }
    // At the exit's own moment only movements of a lower sequence come before it; without a
    // date every movement counts.
    struct CasoPosicao
    {
        const char *data; // none: no date
        int sequencia;    // -1: none
        double estoque;
    };
    TQueryBdeDbExpress saida(banco.Conexao());
    saida.SQL(u"SELECT SEQUENCIA FROM MVGERAL WHERE DOCUMENTO = 'S1'"_s);
    saida.Open();
    const int sequenciaDaSaida = saida.FieldByName(u"SEQUENCIA"_s).AsInteger();
    const CasoPosicao posicoes[] = {{"2024-01-03 10:00", sequenciaDaSaida + 1, 6},
                                    {"2024-01-03 10:00", sequenciaDaSaida, 10},
                                    {nullptr, -1, 12}};
    for (const CasoPosicao &caso : posicoes) {
        SCOPED_TRACE(caso.data ? caso.data : "sem data");
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT PSESTANTERIOR FROM PCALC_ESTA_PC_PMA_MVGERAL('01', '000001', '0000', "
                ":DATA, :SEQUENCIA)"_s);
        if (caso.data)
            qry.ParamByName(u"DATA"_s).AsDateTime(
                QDateTime::fromString(QString::fromLatin1(caso.data), u"yyyy-MM-dd HH:mm"_s));
        else
            qry.ParamByName(u"DATA"_s).Clear();
        if (caso.sequencia >= 0)
            qry.ParamByName(u"SEQUENCIA"_s).AsInteger(caso.sequencia);
        else
            qry.ParamByName(u"SEQUENCIA"_s).Clear();
        qry.Open();
        ASSERT_FALSE(qry.Eof());
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"PSESTANTERIOR"_s).AsFloat(), caso.estoque);
    }
}

TEST(TProceduresBancoTest, ConversaoDaQuantidadeAntesDeGravar)
{
    struct Caso
    {
        const char *nome;
        const char *produto; // UPDATE PRODUTO SET ... of product 000001
        const char *tipo;
        const char *unidade;
        const char *converter;
        const char *outroProduto;
        const char *produtoGravado;
        double quantidadeGravada;
    };
    const Caso casos[] = {
        {"entrada dividida pelo fator", "FATORCONVERSAO = 6, MULTDIVIDE = 'D'", "01", "UN", "S",
         "N", "000001", 2},
        {"entrada sem conversao pedida", "FATORCONVERSAO = 6, MULTDIVIDE = 'D'", "01", "UN", "N",
         "N", "000001", 12},
        {"entrada com perda", "PERCPERDA = 25", "01", "UN", "S", "N", "000001", 9},
        {"servico nunca converte", "FATORCONVERSAO = 6, MULTDIVIDE = 'D', TIPOPROD = 'S'", "01",
         "UN", "S", "N", "000001", 12},
        {"baixa como outro produto",
         "CODPRODBAIXA = '000002', FATORCONVBAIXA = 3, MULTDIVBAIXA = 'M'", "51", "", "N", "S",
         "000002", 36},
        {"outro produto sem fator fica no proprio", "CODPRODBAIXA = '000002'", "51", "", "N", "S",
         "000001", 12},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueDeTeste banco;
        banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) "
                       "VALUES ('000002', 'PARAFUSO AVULSO', 'UN')"_s,
                       u"UPDATE PRODUTO SET UNIDADESAIDA = 'UN', %1 WHERE CODPROD = '000001'"_s.arg(
                           QString::fromUtf8(caso.produto))});
        TProceduresBD::get().Grava_MvGeral_Com_Id(
            u"01"_s, u"000001"_s, u"0000"_s, u"F"_s, u"000001"_s, QString::fromUtf8(caso.tipo),
            u"D1"_s, TEstoqueDeTeste::Dia(1), 0, 12, 5, 0, 5, QString(),
            QString::fromUtf8(caso.unidade), QString::fromUtf8(caso.converter),
            QString::fromUtf8(caso.outroProduto), u"I"_s, &banco.Conexao());
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT CODPROD, QUANTIDADE FROM MVGERAL"_s);
        qry.Open();
        ASSERT_FALSE(qry.Eof());
        EXPECT_EQ(qry.Fields(0).AsString(), QString::fromUtf8(caso.produtoGravado));
        EXPECT_DOUBLE_EQ(qry.Fields(1).AsFloat(), caso.quantidadeGravada);
    }
}

TEST(TProceduresBancoTest, ProdutoInexistenteLevantaENaoAchouCodProd)
{
    TEstoqueDeTeste banco;
    const QString mensagem = mensagemDe([&] {
        TProceduresBD::get().Grava_MvGeral_Com_Id(
            u"01"_s, u"999999"_s, u"0000"_s, u"F"_s, u"000001"_s, u"01"_s, u"D1"_s,
            TEstoqueDeTeste::Dia(1), 0, 1, 5, 0, 5, QString(), u"UN"_s, u"S"_s, u"N"_s, u"I"_s,
            &banco.Conexao());
    });
    EXPECT_TRUE(mensagem.contains(u"ENAO_ACHOU_CODPROD"_s)) << mensagem.toStdString();
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MVGERAL"_s), u"0"_s);
}

TEST(TProceduresBancoTest, MudancaDeDataOuProdutoReprocessaOsDoisLados)
{
    struct Caso
    {
        const char *nome;
        std::vector<TMovimentoDeTeste> movimentos;
        const char *mudanca; // UPDATE MVGERAL SET ... WHERE DOCUMENTO = 'NF2'
        std::vector<std::pair<const char *, double>> estoqueAnterior; // of product 000001
        TSaldoDeTeste saldo;                                          // of product 000001
        std::optional<TSaldoDeTeste> saldoDoOutro;                    // of product 000002
    };
    // Entries of 10 at 5 and 5 at 8: the average after both is (10 * 5 + 5 * 8) / 15 = 6.
    const Caso casos[] = {
        {"entrada movida para antes",
         {{"01", 1, 10, 5, "NF1"}, {"01", 10, 5, 8, "NF2"}},
         "DT_MOVIMENTO = '2024-01-05'",
         {{"NF1", 0}, {"NF2", 10}},
         {15, 8, 6},
         std::nullopt},
        {"saida entre a data antiga e a nova",
         {{"01", 1, 10, 5, "NF1"}, {"01", 10, 5, 8, "NF2"}, {"51", 8, 3, 0, "S1"}},
         "DT_MOVIMENTO = '2024-01-05'",
         {{"NF1", 0}, {"NF2", 10}, {"S1", 15}},
         {12, 8, 6},
         std::nullopt},
        {"entrada movida para depois de uma saida",
         {{"01", 1, 10, 5, "NF1"}, {"01", 3, 5, 8, "NF2"}, {"51", 8, 3, 0, "S1"}},
         "DT_MOVIMENTO = '2024-01-09'",
         {{"S1", 10}, {"NF2", 7}},
         {12, 8, 75 / 12.0},
         std::nullopt},
        {"ultima entrada movida para depois",
         {{"01", 1, 10, 5, "NF1"}, {"01", 3, 5, 8, "NF2"}},
         "DT_MOVIMENTO = '2024-01-09'",
         {{"NF1", 0}, {"NF2", 10}},
         {15, 8, 6},
         std::nullopt},
        {"entrada passada a outro produto",
         {{"01", 1, 10, 5, "NF1"}, {"01", 3, 5, 8, "NF2"}, {"51", 8, 3, 0, "S1"}},
         "CODPROD = '000002'",
         {{"S1", 10}},
         {7, 8, 5}, // an exit keeps the cost price the balance had
         TSaldoDeTeste{5, 8, 8}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueDeTeste banco;
        banco.Executa(
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PARAFUSO LONGO')"_s);
        for (const TMovimentoDeTeste &movimento : caso.movimentos)
            banco.Move(movimento);
        banco.Executa(u"UPDATE MVGERAL SET %1 WHERE DOCUMENTO = 'NF2'"_s.arg(
            QString::fromUtf8(caso.mudanca)));
        for (const auto &[documento, estoqant] : caso.estoqueAnterior) {
            SCOPED_TRACE(documento);
            const auto linha = banco.Linha(QString::fromUtf8(documento));
            ASSERT_TRUE(linha);
            EXPECT_DOUBLE_EQ(linha->estoqant, estoqant);
        }
        const auto saldo = banco.Saldo();
        ASSERT_TRUE(saldo);
        EXPECT_DOUBLE_EQ(saldo->estoque, caso.saldo.estoque);
        EXPECT_DOUBLE_EQ(saldo->precocusto, caso.saldo.precocusto);
        EXPECT_DOUBLE_EQ(saldo->precomedio, caso.saldo.precomedio);
        if (caso.saldoDoOutro) {
            const auto outro = banco.Saldo(u"000002"_s);
            ASSERT_TRUE(outro);
            EXPECT_DOUBLE_EQ(outro->estoque, caso.saldoDoOutro->estoque);
            EXPECT_DOUBLE_EQ(outro->precomedio, caso.saldoDoOutro->precomedio);
        }
    }
}

// Two items of one document posted each with its id; a posting without id touches one row only,
// the lowest item id of the key, so the stock moves by exactly the quantity posted.
TEST(TProceduresBancoTest, LancamentoSemItemMexeNumaLinhaSo)
{
    struct Caso
    {
        const char *nome;
        bool linhaDoItemZero; // a row of 2 with item id 0 posted before
        const char *operacao;
        double quantidade;
        QStringList linhas; // "ID_ITEM QUANTIDADE" of document NF1, by item
        double estoque;
    };
    const Caso casos[] = {
        {"inclusao soma ao menor item", false, "I", 3, {u"1 8"_s, u"2 5"_s}, 13},
        {"alteracao troca o menor item", false, "A", 7, {u"1 7"_s, u"2 5"_s}, 12},
        {"exclusao tira o menor item", false, "E", 5, {u"2 5"_s}, 5},
        {"exclusao parcial", false, "E", 2, {u"1 3"_s, u"2 5"_s}, 8},
        {"a linha do item zero e a dele", true, "I", 3, {u"0 5"_s, u"1 5"_s, u"2 5"_s}, 15},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueDeTeste banco;
        banco.Move({"01", 1, 5, 5, "NF1", "F", "000001", 1});
        banco.Move({"01", 1, 5, 5, "NF1", "F", "000001", 2});
        if (caso.linhaDoItemZero)
            banco.Move({"01", 1, 2, 5, "NF1"});
        banco.MoveSemItem({"01", 1, caso.quantidade, 5, "NF1"}, QString::fromUtf8(caso.operacao));
        EXPECT_EQ(linhasDe(banco.Conexao(),
                           u"SELECT ID_ITEM || ' ' || CAST(QUANTIDADE AS INTEGER) FROM MVGERAL "
                           "WHERE DOCUMENTO = 'NF1' ORDER BY ID_ITEM"_s),
                  caso.linhas);
        EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, caso.estoque);
    }
}
