// The writers of the payment forms of an invoiced sale.
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "sales/payments/classFormaBancoDAO.h"
#include "sales/payments/classFormaChequeDAO.h"
#include "sales/payments/classFormaConvenioDAO.h"
#include "sales/payments/classFormaFinanciamentoDAO.h"
#include "tests/sales/payments/FormasDePagamentoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QDateTime diaForma(int pAno, int pMes, int pDia)
{
    return QDateTime(QDate(pAno, pMes, pDia), QTime(0, 0));
}

TFormaConvenio convenioForma(double pValor)
{
    return TFormaConvenio(u"0007"_s, u"M1"_s, u"JOSE"_s, u"001"_s, u"A1"_s, u"D1"_s, pValor, true,
                          tfConvenio, mcNone);
}

TFormaCheque chequeForma(double pValor)
{
    TFormaCheque c;
    c.CodBanco = u"001"_s;
    c.CodAgencia = u"1234"_s;
    c.ContaCheque = u"5555"_s;
    c.NroCheque = u"000100"_s;
    c.NomeBanco = u"BANCO"_s;
    c.EmissaoCheque = diaForma(2025, 3, 10);
    c.EntradaCheque = diaForma(2025, 4, 10);
    c.ValorCheque = pValor;
    c.ClienteCheque = u"00000001"_s;
    return c;
}

TFormaBanco depositoForma(double pValor, const QString &pHistorico, const QString &pConta)
{
    TFormaBanco b;
    b.CodBanco = u"001"_s;
    b.CodAgen = u"1234"_s;
    b.Conta = pConta;
    b.NumDoc = u"DEP1"_s;
    b.ValorMov = pValor;
    b.Historico = pHistorico;
    return b;
}

using TFormaDAOsTest = TFormasDePagamentoDeTeste;

TEST_F(TFormaDAOsTest, ConvenioSomaNoPedidoESubstituiNaNotaDeVariosPedidos)
{
    TFormaPagamentoPelvora fp;
    fp.ListaConvenio.Itens = {convenioForma(10), convenioForma(15)};
    const TFormaConvenioDAO dao(conexao());

    dao.PGravaConvEnceFat(u"01"_s, u"PV"_s, u"00000010"_s, fp);
    EXPECT_EQ(linhas(u"SELECT CONVENIO, MATRICULA, CONVENIADO, VALOR, CODAUTORIZACAO,"
                     " IDPAGAMENTO FROM CONVENCEFAT"_s),
              QStringList{u"0007|M1|JOSE|25|A1|"_s});

    dao.PGravaConvEnceFatVarPed(u"01"_s, u"123"_s, u"1"_s, fp);
    EXPECT_EQ(linhas(u"SELECT NUMERONFE, SERIENFE, CONVENIADO, VALOR FROM CONVENCEFATVARPED"_s),
              QStringList{u"123|1|JOSE|15"_s});
}

TEST_F(TFormaDAOsTest, ChequeDoPedidoEAtualizadoEGuardaOPedido)
{
    TFormaPagamentoPelvora fp;
    fp.ListaCheque.Itens = {chequeForma(80)};
    const TFormaChequeDAO dao(conexao());

    dao.PGravaPreTerc(u"01"_s, QString(), QString(), u"PV"_s, u"00000010"_s, u"ANA"_s, fp,
                      u"Pedido"_s);
    EXPECT_EQ(linhas(u"SELECT NUMDOCORIG, NUMDOCORIGPED, HISTORICO, VLRCHEQUE FROM PRETERC"_s),
              QStringList{u"PV00000010||Cheque Ref. Pedido PV00000010 do dia 10/03/2025|80"_s});

    fp.ListaCheque.Itens[0].ValorCheque = 90;
    dao.PGravaPreTerc(u"01"_s, u"PV"_s, u"00000010"_s, u"51"_s, u"00000099"_s, u"BIA"_s, fp,
                      u"NF"_s);
    EXPECT_EQ(linhas(u"SELECT NUMCHEQUE, NUMDOCORIG, NUMDOCORIGPED, USUARIO, VLRCHEQUE"
                     " FROM PRETERC"_s),
              QStringList{u"000100|5100000099|PV00000010|BIA|90"_s});
}

TEST(TFormaBancoDAOTest, HistoricoDoDeposito)
{
    struct Caso
    {
        const char *nome;
        QString historico;
        QString esperado;
    };
    const Caso casos[] = {
        {"troca a referencia", u"Depósito (NF 10/1)"_s, u"Depósito (NF 25/2)"_s},
        {"sem parentese", u"Depósito"_s, u"Depósito (NF 25/2)"_s},
        {"parentese no inicio fica", u"(PIX)"_s, u"(PIX) (NF 25/2)"_s},
        {"vazio", QString(), u"(NF 25/2)"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(historicoDeposito(caso.historico, u"NF 25/2"_s), caso.esperado);
    }
}

TEST_F(TFormaDAOsTest, DepositoNaFilialDaContaEExclusao)
{
    executa({u"CREATE SEQUENCE G_NUMORD"_s,
             u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU)"
             " VALUES ('001', '1234', '9999', '03', 77)"_s,
             u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA) VALUES ('001', '1234', '8888')"_s});
    TFormaPagamentoPelvora fp;
    fp.SerieNF = u"2"_s;
    fp.CodEmpresaLogada = u"01"_s;
    fp.ListaBanco.Itens = {depositoForma(0, u"Nada"_s, u"8888"_s),
                           depositoForma(100, u"Depósito (NF 10/1)"_s, u"9999"_s)};
    const TFormaBancoDAO dao(conexao());

    dao.PGravaMoviBan(u"01"_s, u"01"_s, u"PV"_s, u"00000010"_s, u"ANA"_s, u"25"_s, fp,
                      diaForma(2025, 3, 10));
    EXPECT_EQ(linhas(u"SELECT CODEMPRESA, CONTA, DATAMOV, NUMORD, DC, VALORMOV, CONCILIADO,"
                     " LANCAVULSO, CTCONTAB, HISTORICO, NUMDOCORIG, CODEMPRESAORIGEM"
                     " FROM MOVIBAN"_s),
              QStringList{u"03|9999|10/03/2025|000000000001|C|100|N|S|77|Depósito (NF 25/2)|"
                          "PV00000010|01"_s});

    fp.ListaBanco.Itens[1].NumOrd = u"000000000001"_s;
    fp.ListaBanco.Itens[0].NumOrd.clear();
    dao.PExcluirMoviBan(fp);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIBAN"_s), QStringList{u"0"_s});

    fp.ListaBanco.Itens[0].ValorMov = 5; // an account of no branch stops the sale
    EXPECT_EQ(mensagemDe([&] {
                  dao.PGravaMoviBan(u"01"_s, u"01"_s, u"PV"_s, u"00000010"_s, u"ANA"_s,
                                    QString(), fp, diaForma(2025, 3, 10));
              }),
              u"Falha ao gravar deposito bancário. Motivo: O código da empresa não foi informado"
              " no cadastro de contas bancárias.\rFavor incluir o código para o banco 001, "
              "agência 1234 e conta 8888, para que, possa concluir a venda."_s);
}

TEST_F(TFormaDAOsTest, EnceFatBancoCopiaUmaVez)
{
    TFormaPagamentoPelvora importado;
    importado.CodEmpresaLogada = u"02"_s;
    TFormaBanco b = depositoForma(40, u"DEP"_s, u"9999"_s);
    b.CodEmpresa = u"ZZ"_s;
    b.NumDocOrig = u"PV00000077"_s;
    b.NumOrd = u"000000000005"_s;
    b.DataMov = diaForma(2025, 3, 1);
    importado.ListaBanco.Itens = {b};
    const TFormaBancoDAO dao(conexao());
    dao.PGravaEnceFatBanco(importado);
    dao.PGravaEnceFatBanco(importado);
    EXPECT_EQ(linhas(u"SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMORD, DATAMOV, VALORMOV"
                     " FROM ENCEFATBANCO"_s),
              QStringList{u"02|PV|00000077|000000000005|01/03/2025|40"_s});
}

TEST_F(TFormaDAOsTest, FinanciamentoSomaSeguroETacs)
{
    // Older databases carry the invoiced financing table; a new one is made by hand here.
    executa({u"CREATE TABLE FINANCIAMENTO (CODVENDA VARCHAR(12) NOT NULL, TIPOVENDA VARCHAR(2)"
             " NOT NULL, CODFINANCEIRA VARCHAR(2), DESCFORMAPGTO VARCHAR(20), CODPLANO"
             " VARCHAR(4), VALORFINANCIADO DOUBLE PRECISION, VALORENTRADA DOUBLE PRECISION,"
             " VALORMENSALIDADE DOUBLE PRECISION, DATAFINANCIAMENTO DATE, DATAENTRADA DATE,"
             " SEGUROFINANCIAMENTO DOUBLE PRECISION, CODEMPRESA CHAR(2) NOT NULL, NUMPRESTACOES"
             " INTEGER, VALORRETENCAO DOUBLE PRECISION, VALORRECEBER DOUBLE PRECISION, TAC DOUBLE"
             " PRECISION, TACLOJA DOUBLE PRECISION, COEFICIENTE VARCHAR(10), PRIMARY KEY"
             " (CODEMPRESA, CODVENDA, TIPOVENDA))"_s});
    TFormaPagamentoPelvora fp;
    fp.Financiamento.CodFinanceira = u"01"_s;
    fp.Financiamento.CodPlano = u"0010"_s;
    fp.Financiamento.ValorFinanciado = 1000;
    fp.Financiamento.Tac = 30;
    fp.Financiamento.TacLoja = 10;
    fp.Financiamento.SeguroFinanciamento = 20;
    const TFormaFinanciamentoDAO dao(conexao());
    dao.PGravaFinanciamento(u"01"_s, u"PV"_s, u"00000010"_s, fp);
    EXPECT_EQ(linhas(u"SELECT CODVENDA, TIPOVENDA, VALORFINANCIADO FROM FINANCIAMENTO"_s),
              QStringList{u"00000010|PV|1060"_s});

    fp.Financiamento.CodFinanceira.clear();
    dao.PGravaFinanciamento(u"01"_s, u"PV"_s, u"00000011"_s, fp);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), QStringList{u"1"_s});
}

TEST_F(TFormaDAOsTest, TaxaDeRetencaoPeloCoeficienteDoPlano)
{
    executa({u"DELETE FROM PARAPDV"_s,
             u"INSERT INTO PARAPDV (RETENCAOLIMITEALEMMAXIMO) VALUES ('S')"_s,
             u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC,"
             " COEFICIENTE00, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO)"
             " VALUES ('01', '01', '0010', 10, 0.125, -5, 25)"_s,
             u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC,"
             " COEFICIENTE00, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO)"
             " VALUES ('01', '01', '0011', 10, 0.125, 5, 15)"_s});
    struct Caso
    {
        const char *nome;
        const char *plano;
        int indice;
        double valor;
        double esperado;
    };
    const Caso casos[] = {
        {"vinte por cento sem perder o centavo", "0010", 3, 1000, 200.00},
        {"acima do limite usa a taxa do plano", "0011", 3, 1000, 50.00},
        {"produto zero usa a taxa do plano", "0010", 33, 0, 0.00},
        {"plano que nao existe", "0099", 3, 1000, 0.00},
    };
    const TFormaFinanciamentoDAO dao(conexao());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_DOUBLE_EQ(dao.FCalculaTaxaRetencao(u"01"_s, u"01"_s, u"01"_s,
                                                  QString::fromLatin1(caso.plano), u"001"_s,
                                                  caso.valor, 0, caso.indice,
                                                  diaForma(2025, 3, 10)),
                         caso.esperado);
    }
}

TEST(TFormaFinanciamentoDAOTest, ColunasDosCoeficientes)
{
    EXPECT_EQ(colunaCoeficienteFinanciamento(0), u"COEFICIENTEMENOS15"_s);
    EXPECT_EQ(colunaCoeficienteFinanciamento(2), u"COEFICIENTEMENOS5"_s);
    EXPECT_EQ(colunaCoeficienteFinanciamento(3), u"COEFICIENTE00"_s);
    EXPECT_EQ(colunaCoeficienteFinanciamento(4), u"COEFICIENTEMAIS5"_s);
    EXPECT_EQ(colunaCoeficienteFinanciamento(33), u"COEFICIENTEMAIS150"_s);
    EXPECT_EQ(colunaCoeficienteFinanciamento(34), QString());
}

} // namespace
