#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/EBancoDados.h"
#include "platform/db/FbConexao.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct CasoCustoMedioMaterial
{
    const char *nome;
    std::vector<TMovimentoDeTeste> movimentos;
    const char *documento; // the row checked
    TLinhaKardex linha;
    TSaldoDeTeste saldo;
};

// Only the entry by invoice ("01") brings a cost and moves the average; the other types keep
// the running cost and average. Types up to "50" add to the stock, the others take from it.
const CasoCustoMedioMaterial casosCustoMedioMateriais[] = {
    {"duas entradas e uma saida: a segunda entrada",
     {{"01", 1, 10, 2, "NF1"}, {"01", 2, 10, 4, "NF2"}, {"51", 3, 5, 0, "S1"}},
     "NF2",
     {10, 2, 4, 3, 10},
     {15, 4, 3}},
    {"duas entradas e uma saida: a saida",
     {{"01", 1, 10, 2, "NF1"}, {"01", 2, 10, 4, "NF2"}, {"51", 3, 5, 0, "S1"}},
     "S1",
     {20, 3, 4, 3, 5},
     {15, 4, 3}},
    {"primeira entrada", {{"01", 1, 10, 2, "NF1"}}, "NF1", {0, 0, 2, 2, 10}, {10, 2, 2}},
    {"entrada que deixa o saldo negativo tem media zero",
     {{"01", 1, 5, 2, "NF1"}, {"51", 2, 12, 0, "S1"}, {"01", 3, 4, 6, "NF2"}},
     "NF2",
     {-7, 2, 6, 0, 4},
     {-3, 6, 0}},
    {"entrada sobre saldo negativo que o torna positivo fica com o proprio custo",
     {{"01", 1, 5, 2, "NF1"}, {"51", 2, 7, 0, "S1"}, {"01", 3, 10, 6, "NF2"}},
     "NF2",
     {-2, 2, 6, 6, 10},
     {8, 6, 6}},
    {"tipo 50 entra no estoque sem mudar a media",
     {{"01", 1, 10, 4, "NF1"}, {"50", 2, 5, 9, "E1"}, {"51", 3, 1, 0, "S1"}},
     "S1",
     {15, 4, 4, 4, 1},
     {14, 4, 4}},
    {"entrada datada antes das outras reprocessa as seguintes",
     {{"01", 5, 10, 4, "NF2"}, {"01", 1, 10, 2, "NF1"}},
     "NF2",
     {10, 2, 4, 3, 10},
     {20, 4, 3}},
};

void confere(TEstoqueMateriaisDeTeste &pBanco, const char *pDocumento, const TLinhaKardex &pLinha)
{
    const auto linha = pBanco.Linha(QString::fromUtf8(pDocumento));
    ASSERT_TRUE(linha);
    EXPECT_DOUBLE_EQ(linha->estoqant, pLinha.estoqant);
    EXPECT_DOUBLE_EQ(linha->precmedant, pLinha.precmedant);
    EXPECT_DOUBLE_EQ(linha->precocusto, pLinha.precocusto);
    EXPECT_DOUBLE_EQ(linha->precomedio, pLinha.precomedio);
    EXPECT_DOUBLE_EQ(linha->quantidade, pLinha.quantidade);
}

void confere(TEstoqueMateriaisDeTeste &pBanco, const TSaldoDeTeste &pSaldo)
{
    const auto saldo = pBanco.Saldo();
    ASSERT_TRUE(saldo);
    EXPECT_DOUBLE_EQ(saldo->estoque, pSaldo.estoque);
    EXPECT_DOUBLE_EQ(saldo->precocusto, pSaldo.precocusto);
    EXPECT_DOUBLE_EQ(saldo->precomedio, pSaldo.precomedio);
}
} // namespace

TEST(TProceduresBancoMateriaisTest, CustoMedioDasEntradasESaidas)
{
    for (const CasoCustoMedioMaterial &caso : casosCustoMedioMateriais) {
        SCOPED_TRACE(caso.nome);
        TEstoqueMateriaisDeTeste banco;
        for (const TMovimentoDeTeste &movimento : caso.movimentos)
            banco.Move(movimento);
        confere(banco, caso.documento, caso.linha);
        confere(banco, caso.saldo);
        // The reprocessing's marker never stays behind.
        EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM MVGERALMAT WHERE TURNO = '%'"_s),
                  QStringList{u"0"_s});
    }
}

TEST(TProceduresBancoMateriaisTest, PrecoDeCustoNoSaldoSoComOParametro)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Executa(u"UPDATE PARAMAT SET ATUALIZARPC = 'N'"_s);
    banco.Move({"01", 1, 10, 2, "NF1"});
    banco.Move({"01", 2, 10, 4, "NF2"});
    banco.Move({"51", 3, 5, 0, "S1"});
    confere(banco, {15, 0, 3});
}

TEST(TProceduresBancoMateriaisTest, GravacaoSomaSubstituiEExclui)
{
    struct Caso
    {
        const char *nome;
        const char *operacao;
        double quantidade;
        double esperada; // -1: the movement is gone
        double estoque;
    };
    const Caso casos[] = {
        {"inclusao sobre a mesma chave soma", "I", 4, 14, 14},
        {"alteracao substitui", "A", 4, 4, 4},
        {"exclusao de parte subtrai", "E", 4, 6, 6},
        {"exclusao do total apaga", "E", 10, -1, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueMateriaisDeTeste banco;
        banco.Move({"01", 1, 10, 2, "NF1"});
        banco.Move({"01", 1, caso.quantidade, 2, "NF1"}, QString::fromUtf8(caso.operacao));
        const auto linha = banco.Linha(u"NF1"_s);
        if (caso.esperada < 0)
            EXPECT_FALSE(linha);
        else
            EXPECT_DOUBLE_EQ(linha->quantidade, caso.esperada);
        EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, caso.estoque);
    }
}

TEST(TProceduresBancoMateriaisTest, ExcluirMovimentoInexistenteLevantaAExcecao)
{
    TEstoqueMateriaisDeTeste banco;
    try {
        banco.Move({"01", 1, 10, 2, "NF1"}, u"E"_s);
        FAIL() << "nothing raised";
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Message().contains(
            u"Exceção MvGeralMat01: Não encontrou a movimentação na MvGeralMat !"_s))
            << e.Message().toStdString();
    }
}

TEST(TProceduresBancoMateriaisTest, ExcluirOUltimoMovimentoVoltaAoSaldoAnterior)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Move({"01", 1, 10, 2, "NF1"});
    banco.Move({"01", 2, 10, 4, "NF2"});
    banco.Move({"01", 2, 10, 4, "NF2"}, u"E"_s);
    // Stock and average of before; the cost price of the balance stays.
    confere(banco, {10, 4, 2});
    banco.Move({"01", 1, 10, 2, "NF1"}, u"E"_s);
    confere(banco, {0, 4, 0});
}

TEST(TProceduresBancoMateriaisTest, OutraGradeNaoEReprocessada)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Move({"01", 3, 10, 2, "G1"}, u"I"_s, nullptr, u"001"_s);
    // Marked as the reprocessing marks it, so that the change itself reprocesses nothing.
    banco.Executa(u"UPDATE MVGERALMAT SET PRECMEDANT = 99, TURNO = '%' WHERE DOCUMENTO = 'G1'"_s);
    banco.Move({"01", 1, 10, 4, "NF1"});
    EXPECT_DOUBLE_EQ(banco.Linha(u"G1"_s)->precmedant, 99);
}

TEST(TProceduresBancoMateriaisTest, MudancaDeDataReprocessaOsDoisLados)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Move({"01", 2, 10, 2, "NF1"});
    banco.Move({"51", 3, 4, 0, "S1"});
    banco.Move({"01", 5, 10, 4, "NF2"});
    // The first entry moves after the exit: the exit now finds no stock before it.
    banco.Executa(u"UPDATE MVGERALMAT SET DT_MOVIMENTO = '2024-01-04' WHERE DOCUMENTO = 'NF1'"_s);
    EXPECT_DOUBLE_EQ(banco.Linha(u"S1"_s)->estoqant, 0);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF1"_s)->estoqant, -4);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NF2"_s)->estoqant, 6);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 16);
}

TEST(TProceduresBancoMateriaisTest, PosicaoDeEstoqueNumaDataPassada)
{
    struct Caso
    {
        int dia;
        double estoque;
    };
    // The exit of day 3 carries a time of day and counts in that day's stock.
    const Caso casos[] = {{1, 10}, {2, 10}, {3, 6}, {4, 6}, {5, 12}};
    TEstoqueMateriaisDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF1"});
    banco.Executa(u"INSERT INTO MVGERALMAT (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
                  "CODMAT, CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE, PRECOCUSTO) "
                  "VALUES ('01', 'C', '000001', 'S1', '000001', '000', '2024-01-03 10:00', '51', "
                  "4, 0)"_s);
    banco.Move({"01", 5, 6, 5, "NF2"});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dia);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT C.CODMAT, P.PSESTANTERIOR FROM COMPMATERIAL C "
                "LEFT JOIN PCALC_ESTA_PC_PMA_MVGERALMAT(C.CODEMPRESA, C.CODMAT, '000', :DIA, "
                "NULL) P ON 1 = 1"_s);
        qry.ParamByName(u"DIA"_s).AsDate(TEstoqueDeTeste::Dia(caso.dia));
        qry.Open();
        ASSERT_FALSE(qry.Eof());
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"PSESTANTERIOR"_s).AsFloat(), caso.estoque);
    }
}

TEST(TProceduresBancoMateriaisTest, ReprocessarMaterialSemMovimentoZeraOSaldo)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Executa(u"INSERT INTO COMPMATERIAL (CODMAT, CODEMPRESA, ESTOQUE, PRECOCUSTO, "
                  "PRECOMEDIO) VALUES ('000001', '01', 7, 3, 3)"_s);
    banco.Executa(u"EXECUTE PROCEDURE PREPROCESSA_MVGERALMAT('01', '000001', '000', NULL, NULL, "
                  "NULL, NULL, NULL, NULL, 'R')"_s);
    confere(banco, {0, 0, 0});
}

TEST(TProceduresBancoMateriaisTest, ConversaoDeUnidade)
{
    struct Caso
    {
        const char *nome;
        const char *tipo;
        const char *converte;
        double fator;
        const char *multDivide;
        double quantidade;
    };
    const Caso casos[] = {
        {"entrada dividida pelo fator", "01", "S", 6, "D", 2},
        {"entrada multiplicada pelo fator", "01", "S", 6, "M", 72},
        {"saida nao converte", "51", "S", 6, "D", 12},
        {"sem pedir conversao", "01", "N", 6, "D", 12},
        {"fator zero", "01", "S", 0, "D", 12},
    };
    TEstoqueMateriaisDeTeste banco;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TQueryBdeDbExpress altera(banco.Conexao());
        altera.SQL(u"UPDATE MATERIAIS SET FATORCONVERSAO = :FATOR, MULTDIVIDE = :MD "
                   "WHERE CODMAT = '000001'"_s);
        altera.ParamByName(u"FATOR"_s).AsFloat(caso.fator);
        altera.ParamByName(u"MD"_s).AsString(QString::fromUtf8(caso.multDivide));
        altera.ExecSql();
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"EXECUTE BLOCK RETURNS (PSCODMAT VARCHAR(6), PSQUANTIDADE DOUBLE PRECISION, "
                "PSUNIDADESAIDA VARCHAR(6)) AS BEGIN EXECUTE PROCEDURE PCONV_QUANT_UNID("
                "'000001', 12, 'CX', '%1', '%2') RETURNING_VALUES :PSCODMAT, :PSQUANTIDADE, "
                ":PSUNIDADESAIDA; SUSPEND; END"_s.arg(QString::fromUtf8(caso.tipo),
                                                      QString::fromUtf8(caso.converte)));
        qry.Open();
        EXPECT_EQ(qry.FieldByName(u"PSCODMAT"_s).AsString(), u"000001"_s);
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"PSQUANTIDADE"_s).AsFloat(), caso.quantidade);
        EXPECT_EQ(qry.FieldByName(u"PSUNIDADESAIDA"_s).AsString(), u"CX"_s);
    }
}

TEST(TProceduresBancoMateriaisTest, ConversaoDeMaterialInexistenteLevantaAExcecao)
{
    TEstoqueMateriaisDeTeste banco;
    try {
        banco.Executa(u"EXECUTE PROCEDURE PCONV_QUANT_UNID('999999', 12, 'CX', '01', 'S')"_s);
        FAIL() << "nothing raised";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            u"Exceção Materiais01: Código do Material não cadastrado !"_s))
            << e.what();
    }
}

// Two workstations post movements of the same material at once: the second waits for the
// first and computes on its committed result, so that nothing is lost.
TEST(TProceduresBancoMateriaisTest, DuasConexoesNaoPerdemMovimento)
{
    TEstoqueMateriaisDeTeste banco;
    banco.Move({"01", 1, 10, 5, "NF0"});
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    banco.Conexao().IniciaTransacao();
    banco.Move({"01", 2, 10, 5, "NFA"});
    int conflitos = 0;
    std::thread segunda([&] {
        outra.IniciaTransacao();
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            try {
                banco.Move({"01", 2, 5, 5, "NFB"}, u"I"_s, &outra);
                break;
            } catch (const EBancoDados &e) {
                if (e.ConflitoDeAtualizacao())
                    ++conflitos;
            }
        }
        outra.ConfirmaTransacao();
    });
    EsperaOutraConexaoBloqueada(banco);
    banco.Conexao().ConfirmaTransacao();
    segunda.join();
    EXPECT_EQ(conflitos, 0);
    EXPECT_DOUBLE_EQ(banco.Saldo()->estoque, 25);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NFA"_s)->estoqant, 10);
    EXPECT_DOUBLE_EQ(banco.Linha(u"NFB"_s)->estoqant, 20);
}
