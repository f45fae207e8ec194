#include "core/funcoes/funcoes.Abertura.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class AberturaTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress qry{banco.Conexao()};

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"LOTES"_s, u"LOTEMOVBAIXA"_s, u"PEDIDOC"_s, u"PEDIDOI"_s,
                                   u"MOVIPAG"_s, u"PRODUTO"_s, u"MOVIBAN"_s, u"MVGERAL"_s,
                                   u"DOCUREC"_s, u"MOVIREC"_s, u"ESPECON"_s});
        banco.Executa({
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            u"DT_ENTRADA) "
            "VALUES ('01', '01', 'F1', 'D1', '000001', 'L1', '2024-03-05')"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            u"DT_ENTRADA) "
            "VALUES ('01', '01', 'F2', 'D2', '000001', 'L2', '2024-03-06')"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            u"DT_ENTRADA) "
            "VALUES ('02', '51', 'F1', 'D1', '000002', 'L1', '2024-03-05')"_s,
            u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM) "
            "VALUES ('01', '51', 'D9', '000001', 'L1', 7)"_s,
            u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM) "
            "VALUES ('01', '51', 'D9', '000001', 'L1', 8)"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
            "VALUES ('01', '51', 'P1', 'C1', NULL)"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
            "VALUES ('01', '51', 'P2', 'C1', 'X')"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
            "VALUES ('02', '51', 'P3', 'C1', 'S')"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CANCELADO) "
            "VALUES ('01', '51', 'P1', '000001', NULL)"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CANCELADO) "
            "VALUES ('01', '51', 'P1', '000002', 'S')"_s,
            u"INSERT INTO MOVIPAG (CODEMPRESA, CODDOCTO, DT_VENCIMENTO) VALUES ('01', 'A', '2024-04-10')"_s,
            u"INSERT INTO MOVIPAG (CODEMPRESA, CODDOCTO, DT_VENCIMENTO) VALUES ('01', 'B', '2024-05-10')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PORCA')"_s,
            u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC) VALUES ('01', '0001', '1', '9', 'N1')"_s,
            u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC) VALUES ('01', '0001', '1', '9', 'N2')"_s,
            u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC) VALUES ('01', '0001', '1', '8', 'N3')"_s,
            u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, DT_MOVIMENTO) VALUES ('01', '000123', '2024-03-05 10:30:00')"_s,
            u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, DT_MOVIMENTO) VALUES ('01', '000124', '2024-03-05 10:30:00')"_s,
            u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', 'C1', 'FT', '001234/1')"_s,
            u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', 'C1', 'FT', '12345')"_s,
            u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', 'C1', 'FT', '999')"_s,
            u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', 'C2', 'DP', '77')"_s,
            u"INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPOMOV) VALUES ('01', 'C1', '01')"_s,
            u"INSERT INTO ESPECON (CODEMPRESA, CODIGOAGENTE, DOCUMENTOBAIXADO) VALUES ('01', 'A1', 'B1')"_s,
        });
    }

    int linhas()
    {
        int n = 0;
        for (qry.First(); !qry.Eof(); qry.Next())
            ++n;
        return n;
    }
};

struct CasoAbertura
{
    const char *nome;
    std::function<bool(TQueryBdeDbExpress &)> abre;
    int linhas;
};

TEST_F(AberturaTest, FiltramSoPelosValoresDados)
{
    const CasoAbertura casos[] = {
        {"lotes sem filtro",
         [](auto &q) { return funcoes::AbreLotes(q, {}, {}, {}, {}, {}, {}, {}); }, 3},
        {"lotes da filial",
         [](auto &q) { return funcoes::AbreLotes(q, u"01"_s, {}, {}, {}, {}, {}, {}); }, 2},
        {"lotes por data",
         [](auto &q) {
             return funcoes::AbreLotes(q, {}, {}, {}, {}, u"000001"_s, {}, u"06/03/2024"_s);
         },
         1},
        {"lote com aspa",
         [](auto &q) { return funcoes::AbreLotes(q, {}, {}, u"F'1"_s, {}, {}, {}, {}); }, 0},
        {"baixa item 0",
         [](auto &q) { return funcoes::AbreLoteMovBaixa(q, u"01"_s, {}, u"D9"_s, {}, {}, {}, 0); },
         2},
        {"baixa item 7",
         [](auto &q) { return funcoes::AbreLoteMovBaixa(q, u"01"_s, {}, u"D9"_s, {}, {}, {}, 7); },
         1},
        {"pedido filial 1 sem X",
         [](auto &q) { return funcoes::AbrePedidoC(q, u"1"_s, {}, {}, u"C1"_s); }, 1},
        {"pedido marcado X",
         [](auto &q) { return funcoes::AbrePedidoC(q, u"01"_s, u"51"_s, u"P2"_s, {}); }, 0},
        {"itens nao cancelados",
         [](auto &q) { return funcoes::AbrePedidoi(q, u"1"_s, u"51"_s, u"P1"_s, {}, {}, {}); }, 1},
        {"pagar por vencimento",
         [](auto &q) {
             return funcoes::AbreMoviPag(q, u"01"_s, {}, {}, {}, {}, {}, {}, u"10/05/2024"_s);
         },
         1},
        {"todos os produtos", [](auto &q) { return funcoes::AbreProduto(q, {}); }, 2},
        {"produto com aspa", [](auto &q) { return funcoes::AbreProduto(q, u"0'1"_s); }, 0},
        {"conta bancaria",
         [](auto &q) {
             return funcoes::AbreMoviBan(q, {}, u"0001"_s, u"1"_s, u"9"_s, {}, {}, {}, {});
         },
         2},
        {"consignacao",
         [](auto &q) {
             return funcoes::AbreConsignacao(q, u"EspeCon"_s, u"01"_s, u"A1"_s, {}, {}, {}, {}, {},
                                             u"B1"_s);
         },
         1},
        {"movimento 1/123",
         [](auto &q) {
             return funcoes::AbreMvGeralProduto(q, u"1"_s, {}, {}, {}, u"123"_s, {},
                                                u"05/03/2024 10:30:00"_s, {});
         },
         1},
        {"fatura contem numero",
         [](auto &q) { return funcoes::AbreDocuRec(q, {}, {}, u"FT"_s, u"1234"_s, {}, {}, {}); },
         2},
        {"receber sem filtro",
         [](auto &q) { return funcoes::AbreDocuRec(q, {}, {}, {}, {}, {}, {}, {}); }, 4},
        {"duplicata aparada",
         [](auto &q) { return funcoes::AbreDocuRec(q, {}, {}, u"DP"_s, u" 77 "_s, {}, {}, {}); },
         1},
        {"liquidacao exata",
         [](auto &q) {
             return funcoes::AbreDocuRecLiquidacao(q, {}, {}, u"DP"_s, u" 77 "_s, {}, {}, {});
         },
         0},
        {"movimento a receber",
         [](auto &q) { return funcoes::AbreMoviRec(q, u"01"_s, u"C1"_s, {}, {}, {}, {}, {}); }, 1},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.abre(qry), caso.linhas > 0);
        EXPECT_EQ(linhas(), caso.linhas);
    }
}

TEST_F(AberturaTest, SemFiltroNaoEscreveCondicao)
{
    funcoes::AbreLotes(qry, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(qry.Texto(), u"SELECT * FROM LOTES"_s);
    funcoes::AbreLoteMovBaixa(qry, u"01"_s, {}, {}, {}, {}, {}, 0);
    EXPECT_FALSE(qry.Texto().contains(u"ID_ITEM"_s));
    funcoes::AbreMoviPag(qry, u"01"_s, {}, {}, {}, {}, {}, {}, u"10/05/2024"_s);
    EXPECT_TRUE(qry.Texto().contains(u":PDt_Vencimento"_s));
}

TEST_F(AberturaTest, ClienteSemTitulosDeixaConsultaAbertaEVazia)
{
    EXPECT_FALSE(funcoes::AbreDocuRec(qry, u"01"_s, u"C9"_s, {}, {}, {}, {}, {}));
    EXPECT_TRUE(qry.Active());
    EXPECT_TRUE(qry.Eof());
}

TEST_F(AberturaTest, MoviBanQueFalhaRespondeFalso)
{
    banco.Executa(u"DROP TABLE MOVIBAN"_s);
    EXPECT_FALSE(funcoes::AbreMoviBan(qry, u"01"_s, u"0001"_s, u"1"_s, u"9"_s, {}, {}, {}, {}));
}

TEST_F(AberturaTest, DataInvalidaLevantaErroDeConversao)
{
    EXPECT_THROW(funcoes::AbreLotes(qry, {}, {}, {}, {}, {}, {}, u"31/02/2024"_s), EConvertError);
}

TEST_F(AberturaTest, TabelaDeConsignacaoComAspaNaoChegaAoSQL)
{
    EXPECT_THROW(funcoes::AbreConsignacao(qry, u"EspeCon' x"_s, {}, {}, {}, {}, {}, {}, {}, {}),
                 EBase);
    EXPECT_THROW(funcoes::AbreConsignacao(qry, u"NAOEXISTE"_s, {}, {}, {}, {}, {}, {}, {}, {}),
                 EBase);
}

TEST_F(AberturaTest, EstadoSalvoVoltaComFiltroEPosicao)
{
    qry.SQL(u"SELECT CODLOTE FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA ORDER BY CODLOTE"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(u"01"_s);
    qry.Open();
    qry.Next();
    ASSERT_EQ(qry.FieldByName(u"CODLOTE"_s).AsString(), u"L2"_s);

    QString sql;
    QStringList parametros;
    bool ativo = false, comParametros = false, comSQL = false;
    funcoes::TPosicaoQuery posicao;
    funcoes::SalvaEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    EXPECT_TRUE(ativo && comParametros && comSQL);

    funcoes::AbreProduto(qry, {}); // the temporary reuse
    funcoes::RestauraEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    ASSERT_TRUE(qry.Active());
    EXPECT_EQ(qry.FieldByName(u"CODLOTE"_s).AsString(), u"L2"_s);
    EXPECT_EQ(linhas(), 2); // the branch filter is back
    EXPECT_TRUE(parametros.isEmpty());
}

TEST_F(AberturaTest, SalvarERestaurarDuasVezesMantemOTextoDoSQL)
{
    const QString texto = u"SELECT CODLOTE FROM LOTES -- lote\r\nWHERE CODEMPRESA = :PCODEMPRESA"_s;
    qry.SQL() = texto.split(u"\r\n"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(u"01"_s);
    qry.Open();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        QString sql;
        QStringList parametros;
        bool ativo = false, comParametros = false, comSQL = false;
        funcoes::TPosicaoQuery posicao;
        funcoes::SalvaEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
        funcoes::RestauraEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
        EXPECT_EQ(qry.Texto(), texto);
        EXPECT_EQ(linhas(), 2); // the comment ends its own line, the filter still applies
    }
}

TEST_F(AberturaTest, ParametroNuloSoSalvaOSQL)
{
    qry.SQL(u"SELECT * FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).Clear();
    qry.Open();
    QString sql;
    QStringList parametros;
    bool ativo = true, comParametros = true, comSQL = false;
    funcoes::TPosicaoQuery posicao;
    funcoes::SalvaEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    EXPECT_TRUE(comSQL);
    EXPECT_FALSE(comParametros);
    EXPECT_FALSE(ativo);
    funcoes::AbreProduto(qry, {});
    funcoes::RestauraEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    EXPECT_FALSE(qry.Active());
    EXPECT_TRUE(qry.Texto().contains(u":PCODEMPRESA"_s));
}

TEST_F(AberturaTest, ParametroDeDataSalvoComMesPrimeiro)
{
    qry.SQL(u"SELECT * FROM LOTES WHERE DT_ENTRADA = :PDATA"_s);
    qry.ParamByName(u"PDATA"_s).AsDate(QDate(2024, 3, 5));
    qry.Open();
    QString sql;
    QStringList parametros;
    bool ativo = false, comParametros = false, comSQL = false;
    funcoes::TPosicaoQuery posicao;
    funcoes::SalvaEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    EXPECT_EQ(parametros, QStringList{u"03/05/2024"_s});
    funcoes::RestauraEstadoQuery(qry, sql, parametros, ativo, comParametros, comSQL, posicao);
    EXPECT_EQ(linhas(), 2);
}

TEST(AberturaSemBancoTest, MensagemCampoInexistente)
{
    EXPECT_EQ(funcoes::MensagemCampoInexistente(u"qryProduto: Field 'PRECO9' not found"_s),
              u"Atenção a Tabela qryProduto está sem o seguinte campo -> PRECO9"_s);
}

} // namespace
