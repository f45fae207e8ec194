#include "finance/payments/classCondicaoPagamentoDAO.h"

#include "core/session/USessao.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "parameters/company/UParametrosBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using classCondicaoPagamento::TColParcelas;

namespace {

QDateTime dia(int pAno, int pMes, int pDia)
{
    return QDateTime(QDate(pAno, pMes, pDia), QTime(0, 0));
}

/// "value@dd/mm/yyyy" per instalment.
QStringList parcelas(const TColParcelas &pParcelas)
{
    QStringList linhas;
    for (const TParcelas &p : pParcelas)
        linhas << u"%1@%2"_s.arg(p.Valor, 0, 'f', 2).arg(
            p.DataVencimento.date().toString(u"dd/MM/yyyy"_s));
    return linhas;
}

class TCondicaoPagamentoDAOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TParametrosBO::DestroyInstancia();
        banco.Executa({u"CREATE SEQUENCE G_NUMORD"_s,
                       u"CREATE OR ALTER PROCEDURE PGERANUMORD RETURNS (NUM INTEGER) AS "
                       "BEGIN NUM = GEN_ID(G_NUMORD, 1); END"_s,
                       u"DELETE FROM PARACAD"_s,
                       u"INSERT INTO PARACAD (LIQUIDARDOCAVISTAREC, USARLOG) VALUES ('S', 'N')"_s,
                       u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, "
                       "INTERVALODIASPARCELAS) VALUES ('003', '3X30', 3, 30)"_s,
                       u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, VENCERNODIA, "
                       "INTERVALODIASPARCELAS) VALUES ('031', 'DIA 31', 3, 31, 30)"_s,
                       u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, VENCERNODIA, "
                       "INTERVALODIASPARCELAS) VALUES ('010', 'DIA 10', 2, 10, 30)"_s,
                       u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2, PERCENT1, "
                       "PERCENT2, CODFORMA) VALUES ('046', '40/60', 0, 30, 40, 60, '01')"_s,
                       u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) "
                       "VALUES ('030', '30 DIAS', 30)"_s});
    }

    TCondicaoPagamento condicao(const QString &pPrazo, double pTotal, const QDateTime &pEmissao)
    {
        TCondicaoPagamento c;
        c.CodEmpresa = u"01"_s;
        c.CodAgente = u"00000001"_s;
        c.CodPrazo = pPrazo;
        c.ValorTotal = pTotal;
        c.DataEmissao = pEmissao;
        c.DataMov = pEmissao;
        c.Documento = u"000123"_s;
        c.TipoPedido = u"51"_s;
        c.DocumentoOrigem = u"00000123"_s;
        c.TipoDoc = u"DP"_s;
        c.Usuario = u"ANA"_s;
        return c;
    }

    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TCondicaoPagamentoDAO dao{banco.Conexao()};
};

TEST_F(TCondicaoPagamentoDAOTest, SimulaParcelasDosPrazos)
{
    struct Caso
    {
        const char *nome;
        const char *prazo;
        double total;
        double desconto;
        QDateTime emissao;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"tres vezes trinta dias", "003", 100, 0, dia(2025, 1, 10),
         {u"33.33@09/02/2025"_s, u"33.33@11/03/2025"_s, u"33.34@10/04/2025"_s}},
        {"dia 31 recua nos meses curtos", "031", 100, 0, dia(2025, 1, 15),
         {u"33.33@31/01/2025"_s, u"33.33@28/02/2025"_s, u"33.34@31/03/2025"_s}},
        {"emitido no proprio dia fixo", "010", 50, 0, dia(2025, 1, 10),
         {u"25.00@10/02/2025"_s, u"25.00@10/03/2025"_s}},
        {"percentuais", "046", 200, 0, dia(2025, 1, 10),
         {u"80.00@10/01/2025"_s, u"120.00@09/02/2025"_s}},
        {"parcela zerada sai da lista", "046", 0.01, 0, dia(2025, 1, 10),
         {u"0.01@09/02/2025"_s}},
        // The discount is spread as on "FT" documents: they add up to total less discount.
        {"desconto repartido", "003", 100, 0.05, dia(2025, 1, 10),
         {u"33.31@09/02/2025"_s, u"33.31@11/03/2025"_s, u"33.33@10/04/2025"_s}},
        {"uma parcela com desconto", "030", 100, 7.5, dia(2025, 1, 10),
         {u"92.50@09/02/2025"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCondicaoPagamento c = condicao(QString::fromLatin1(caso.prazo), caso.total, caso.emissao);
        c.ValorDesconto = caso.desconto;
        ASSERT_TRUE(dao.FSimulaReceber(c, 0));
        EXPECT_EQ(parcelas(c.ColecaoParcelas), caso.esperado);
    }
}

TEST_F(TCondicaoPagamentoDAOTest, SimulacaoCompletaACondicao)
{
    TCondicaoPagamento c = condicao(u"003"_s, 100, dia(2025, 1, 10));
    c.TipoDoc.clear();
    c.CodBanco.clear();
    c.IdentificadorOS = u"77"_s;
    ASSERT_TRUE(dao.FSimulaReceber(c, 0));
    EXPECT_EQ(c.TipoDoc, u"AV"_s);
    EXPECT_EQ(c.CodBanco, u"9999"_s);
    EXPECT_EQ(c.CodCarteira, u"999"_s);
    EXPECT_EQ(c.TotalValorVenda, 100);
    EXPECT_EQ(dao.MInformacaoAdicioanal.NumDocOrig, u"OS77"_s);
    EXPECT_EQ(c.ColecaoParcelas.at(1).CodDocto, u"000123-B"_s);

    // Operation without receivables, zero total: nothing simulated.
    banco.Executa(u"INSERT INTO CDOPERC (CODOPER, GERAREC) VALUES ('500', 'N')"_s);
    TCondicaoPagamento semReceber = condicao(u"003"_s, 100, dia(2025, 1, 10));
    semReceber.CodOper = u"500"_s;
    EXPECT_FALSE(dao.FSimulaReceber(semReceber, 0));
    TCondicaoPagamento zerada = condicao(u"003"_s, 0, dia(2025, 1, 10));
    EXPECT_FALSE(dao.FSimulaReceber(zerada, 0));
    EXPECT_TRUE(semReceber.ColecaoParcelas.isEmpty());
}

TEST_F(TCondicaoPagamentoDAOTest, CartaoEmCupomNumeraComAParcela)
{
    banco.Executa({u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, "
                   "INTERVALODIASPARCELAS) VALUES ('002', '2X', 2, 30)"_s,
                   u"INSERT INTO CARTCON (CODIGO, TIPO, CODCLIENTE, CODPRAZO, PERCDESC) "
                   "VALUES ('0001', '2', '00000009', '002', 3)"_s});
    TCondicaoPagamento c = condicao(QString(), 100, dia(2025, 1, 10));
    c.TipoPedido = u"56"_s;
    c.NumCupomECF = u"004567"_s;
    c.Vinculo = tvCartao;
    c.CodVinculo = u"0001"_s;
    ASSERT_TRUE(dao.FSimulaReceber(c, 0));
    ASSERT_EQ(c.ColecaoParcelas.size(), 2);
    EXPECT_EQ(c.ColecaoParcelas.at(0).CodDocto, u"000123004567-A"_s);
    EXPECT_EQ(c.ColecaoParcelas.at(1).CodDocto, u"2000123004567-B"_s);
    EXPECT_EQ(c.CodAgente, u"00000009"_s);
    EXPECT_EQ(dao.MInformacaoAdicioanal.TipoVinculo, u"S"_s);
    EXPECT_EQ(dao.MInformacaoAdicioanal.TaxaRetencao, 3);
}

TEST_F(TCondicaoPagamentoDAOTest, LetrasEVencimentoNoDia)
{
    const std::pair<int, const char *> letras[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {676, "YZ"}};
    for (const auto &[numero, letra] : letras)
        EXPECT_EQ(TCondicaoPagamentoDAO::FLetraParcela(numero), QString::fromLatin1(letra));
    EXPECT_EQ(TCondicaoPagamentoDAO::FVencimentoNoDia(31, 0, QDate(2024, 1, 31)),
              QDate(2024, 2, 29));
    EXPECT_EQ(TCondicaoPagamentoDAO::FVencimentoNoDia(10, 5, QDate(2024, 12, 20)),
              QDate(2025, 1, 10));
    EXPECT_EQ(TCondicaoPagamentoDAO::FArredonda(2, 0.125), 0.13);
    EXPECT_EQ(TCondicaoPagamentoDAO::FArredonda(2, -0.125), -0.13);
}

TEST_F(TCondicaoPagamentoDAOTest, PrazoAVista)
{
    TFbConexao &con = banco.Conexao();
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(con, u"000"_s));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(con, u"  "_s));
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(con, u"046"_s)); // PRAZO1 0
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(con, u"999"_s)); // no row
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(con, u"003"_s));
    EXPECT_EQ(mensagemDe([&] { TCondicaoPagamentoDAO::PrazoAVista(con, u"12"_s); }),
              u"O código do prazo de pagamento deve conter 3 digitos."_s);
    TColParcelas lista{TParcelas(u"DP"_s, u"1-A"_s, dia(2025, 1, 10), 10, 0)};
    EXPECT_TRUE(
        TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 10), &lista));
    EXPECT_FALSE(
        TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 11), &lista));

    // The summary: its receivable instalments, then the terms of its agreement lines.
    TFormaPagamentoPelvora fp;
    fp.Receber.ColecaoParcelas = lista;
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 10), fp));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 11), fp));
    TFormaConvenio convenio;
    convenio.CodPrazo = u"003"_s;
    fp.ListaConvenio.Itens = {convenio, TFormaConvenio()};
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 11), fp));
    convenio.CodPrazo = u"000"_s;
    fp.ListaConvenio.Itens.push_back(convenio);
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(con, u"030"_s, QDate(2025, 1, 11), fp));
}

TEST_F(TCondicaoPagamentoDAOTest, VendaAVistaLiquidaNaGeracao)
{
    TCondicaoPagamento c = condicao(u"000"_s, 50, dia(2025, 1, 10));
    dao.PGeraReceber(c, 0, false);
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, SITUACAO, CAST(VALORDOCTO * 100 AS INTEGER), "
                     "CAST(VALORPAGO * 100 AS INTEGER), NUMDOCORIG, NUMORD FROM DOCUREC"_s),
              QStringList{u"000123-A|2|5000|5000|5100000123|000000000001"_s});
    const QStringList movimentos =
        linhas(u"SELECT TIPOMOV, SEQUENCIAENCELIQ FROM MOVIREC ORDER BY TIPOMOV"_s);
    ASSERT_EQ(movimentos.size(), 2);
    EXPECT_TRUE(movimentos.at(0).startsWith(u"01|"_s));
    EXPECT_TRUE(movimentos.at(1).startsWith(u"04|"_s));
    EXPECT_EQ(movimentos.at(0).section(u'|', 1), movimentos.at(1).section(u'|', 1));
    EXPECT_EQ(linhas(u"SELECT ORIGEM, TELALIQ, DOCUMENTO, SEQUENCIA FROM ENCELIQ"_s),
              QStringList{u"Receber|7|000123-A|"_s + movimentos.at(0).section(u'|', 1)});
    EXPECT_TRUE(dao.MSimulacao);
    EXPECT_EQ(c.NumOrd, u"000000000001"_s);
}

TEST_F(TCondicaoPagamentoDAOTest, ParametroDoisPulaAParcelaAVista)
{
    banco.Executa(u"UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '2'"_s);
    TCondicaoPagamento c = condicao(u"046"_s, 200, dia(2025, 1, 10));
    dao.PGeraReceber(c, 0, false);
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, SITUACAO, CAST(VALORDOCTO * 100 AS INTEGER) "
                     "FROM DOCUREC"_s),
              QStringList{u"000123-B|1|12000"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCELIQ"_s), QStringList{u"0"_s});

    // Loose documents stay open whatever the parameter.
    banco.Executa(u"UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'S'"_s);
    TCondicaoPagamento avulso = condicao(u"000"_s, 10, dia(2025, 1, 10));
    avulso.Documento = u"AV9"_s;
    avulso.TipoOrigem = classCondicaoPagamento::tpAvulso;
    dao.PGeraReceber(avulso, 0, false);
    EXPECT_EQ(linhas(u"SELECT SITUACAO FROM DOCUREC WHERE CODDOCTO = 'AV9-A'"_s),
              QStringList{u"1"_s});
}

TEST_F(TCondicaoPagamentoDAOTest, UmMotorPorDocumentoNaMesmaTransacao)
{
    TFbConexao &con = banco.Conexao();
    const auto gera = [&](const QString &pDocumento) {
        TCondicaoPagamento c = condicao(u"003"_s, 90, dia(2025, 1, 10));
        c.Documento = pDocumento;
        TCondicaoPagamentoDAO(con).PGeraReceber(c, 0, false);
    };
    con.IniciaTransacao();
    gera(u"A1"_s);
    gera(u"A2"_s);
    con.ConfirmaTransacao();
    EXPECT_EQ(linhas(u"SELECT CODDOCTO FROM DOCUREC ORDER BY CODDOCTO"_s),
              (QStringList{u"A1-A"_s, u"A1-B"_s, u"A1-C"_s, u"A2-A"_s, u"A2-B"_s, u"A2-C"_s}));

    // A later transaction reads the term again.
    banco.Executa(u"UPDATE CONDPAG SET NUMPARCELAS = 2 WHERE CODPRAZO = '003'"_s);
    con.IniciaTransacao();
    gera(u"B1"_s);
    con.ConfirmaTransacao();
    EXPECT_EQ(linhas(u"SELECT CODDOCTO FROM DOCUREC WHERE CODDOCTO STARTING 'B1' "
                     "ORDER BY CODDOCTO"_s),
              (QStringList{u"B1-A"_s, u"B1-B"_s}));
}

TEST_F(TCondicaoPagamentoDAOTest, FalhaNoMovimentoNaoDeixaNada)
{
    TCondicaoPagamento c = condicao(u"003"_s, 90, dia(2025, 1, 10));
    c.NumOrd = u"000000000050"_s;
    // The second instalment's issue movement already exists: its insert fails.
    banco.Executa(u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                  "NUMORD) VALUES ('01', 'DP', '000123-B', '00000001', '01', '000000000050')"_s);
    EXPECT_THROW(dao.PGeraReceber(c, 0, false), std::exception);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUREC"_s), QStringList{u"0"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIREC"_s), QStringList{u"1"_s});
}

TEST_F(TCondicaoPagamentoDAOTest, RecusasDaGeracao)
{
    TCondicaoPagamento c = condicao(u"030"_s, 90, dia(2025, 1, 10));
    dao.PGeraReceber(c, 0, false);
    TCondicaoPagamento repetida = condicao(u"030"_s, 90, dia(2025, 1, 10));
    EXPECT_EQ(mensagemDe([&] { dao.PGeraReceber(repetida, 0, false); }),
              u"Já existe um contas a receber cadastrado para o documento \n\"DP - 000123-A\" "
              "para a empresa \"01\"."_s);

    TCondicaoPagamento semCliente = condicao(u"030"_s, 90, dia(2025, 1, 10));
    semCliente.CodAgente = u" "_s;
    EXPECT_EQ(mensagemDe([&] { dao.PGeraReceber(semCliente, 0, false); }),
              u"Cliente está em branco. Não será possível gerar contas a receber."_s);

    // Due dates wanted only for printing: instalments and order number, no rows.
    banco.Executa({u"INSERT INTO CDOPERC (CODOPER, GERAREC) VALUES ('500', 'N')"_s,
                   u"DELETE FROM PARATLM"_s,
                   u"INSERT INTO PARATLM (IMPVENCTONFSEMCR) VALUES ('S')"_s});
    TCondicaoPagamento soDatas = condicao(u"003"_s, 90, dia(2025, 1, 10));
    soDatas.Documento = u"777"_s;
    soDatas.CodOper = u"500"_s;
    TCondicaoPagamentoDAO outro(banco.Conexao());
    outro.PGeraReceber(soDatas, 0, false);
    EXPECT_EQ(soDatas.ColecaoParcelas.size(), 3);
    EXPECT_FALSE(soDatas.NumOrd.isEmpty());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUREC WHERE CODDOCTO STARTING WITH '777'"_s),
              QStringList{u"0"_s});
}

TEST_F(TCondicaoPagamentoDAOTest, ParcelasDigitadasGravamParcPedC)
{
    TCondicaoPagamento c = condicao(u"003"_s, 100, dia(2025, 1, 10));
    c.ColecaoParcelas << TParcelas(u"DP"_s, u"X"_s, dia(2025, 1, 10), 40, 0)
                      << TParcelas(u"DP"_s, u"Y"_s, dia(2025, 2, 10), 60, 0);
    dao.PGeraReceber(c, 0, false);
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, SITUACAO FROM DOCUREC ORDER BY CODDOCTO"_s),
              (QStringList{u"000123-A|2"_s, u"000123-B|1"_s}));
    EXPECT_EQ(linhas(u"SELECT TIPOPEDIDO, CODPEDIDO, CAST(VLRPARC01 * 100 AS INTEGER), "
                     "CAST(VLRPARC02 * 100 AS INTEGER), VLRPARC03 FROM PARCPEDC"_s),
              QStringList{u"51|00000123|4000|6000|"_s});
    dao.PGravaParcPedC(u"01"_s, u"51"_s, c.ColecaoParcelas, u"00000123"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PARCPEDC"_s), QStringList{u"1"_s});
}

TEST_F(TCondicaoPagamentoDAOTest, PagarRecusaCodigosRepetidosEExistentes)
{
    TCondicaoPagamento c = condicao(QString(), 30, dia(2025, 1, 10));
    c.CodAgente = u"000001"_s;
    c.ColecaoParcelas << TParcelas(u"DP"_s, u"X1"_s, dia(2025, 2, 10), 10, 0)
                      << TParcelas(u"DP"_s, u"X1"_s, dia(2025, 3, 10), 10, 0)
                      << TParcelas(u"DP"_s, u"X2"_s, dia(2025, 4, 10), 10, 0);
    EXPECT_EQ(mensagemDe([&] { dao.PGeraPagar(c); }),
              u"Existem dois ou mais documentos com os códigos\r\nX1.\r\n"
              "Os documentos devem possuir códigos diferentes."_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUPAG"_s), QStringList{u"0"_s});

    banco.Executa(u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                  "DT_VENCIMENTO) VALUES ('01', 'DP', 'X2', '000001', '2025-01-01')"_s);
    TCondicaoPagamento existente = condicao(QString(), 10, dia(2025, 1, 10));
    existente.CodAgente = u"000001"_s;
    existente.ColecaoParcelas << TParcelas(u"DP"_s, u"X2"_s, dia(2025, 2, 10), 10, 0);
    dao.PGeraPagar(existente);
    EXPECT_TRUE(dao.FCanceladoGeracaoDocuPag());
    EXPECT_TRUE(dao.MensagemCancelamento().startsWith(u"Não será possível gerar"_s));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUPAG"_s), QStringList{u"1"_s});
}

TEST_F(TCondicaoPagamentoDAOTest, PagarGravaParcelasComSuaParteDoDesconto)
{
    banco.Executa(u"UPDATE PARACAD SET LIQUIDARDOCAVISTAPAGAR = 'S'"_s);
    TCondicaoPagamento c = condicao(u"046"_s, 100, dia(2025, 1, 10));
    c.CodAgente = u"000001"_s;
    c.ValorDesconto = 0.05;
    c.Dt_Entrada = dia(2025, 1, 9);
    dao.PGeraPagar(c);
    EXPECT_FALSE(dao.FCanceladoGeracaoDocuPag());
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, SITUACAO, CAST(VALORDOCTO * 100 AS INTEGER), "
                     "CAST(VALORDESC * 1000 AS INTEGER), CAST(VALORPAGO * 100 AS INTEGER), "
                     "EXTRACT(DAY FROM DT_ENTRADA) FROM DOCUPAG ORDER BY CODDOCTO"_s),
              (QStringList{u"000123-A|2|3997|30|3997|9"_s,
                           u"000123-B|1|5998|20|0|9"_s}));
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, TIPOMOV, CODFORMAPGTO FROM MOVIPAG "
                     "ORDER BY CODDOCTO, TIPOMOV"_s),
              (QStringList{u"000123-A|1|01"_s, u"000123-A|4|01"_s, u"000123-B|1|01"_s}));
}

} // namespace
