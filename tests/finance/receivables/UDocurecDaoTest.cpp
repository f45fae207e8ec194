#include "finance/receivables/UDocurecDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "sales/exchanges/UTroca_cab.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCliente cliente(const QString &pCodigo)
{
    TCliente c;
    c.Codcliente = pCodigo;
    return c;
}

TDocurec documentoDocurec(const QString &pCodigo, double pValor)
{
    TDocurec d;
    d.setCodempresa(u"01"_s);
    d.setCliente(cliente(u"00000001"_s));
    d.setTipodocto(u"DP"_s);
    d.setCoddocto(pCodigo);
    d.setDt_venda(QDateTime(QDate(2024, 3, 1), QTime(10, 30)));
    d.setDt_emissao(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    d.setDt_vencimento(QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    d.setValordocto(pValor);
    d.setSituacao(u"1"_s);
    d.setNumdocorig(u"PV0001"_s);
    return d;
}

class TDocurecDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')"_s});
    }
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TDocurecDao dao{banco.Conexao()};
};

TEST_F(TDocurecDaoTest, IdaEVoltaDeTodasAsColunas)
{
    TDocurec d = documentoDocurec(u"123-1"_s, 150.25);
    d.setCodmoeda(u"01"_s);
    d.setValorvenda(300.5);
    d.setValordesc(1.5);
    d.setValorpago(2.25);
    d.setValordevol(3);
    d.setNossonumero(u"NN1"_s);
    d.setNumord(u"000000000001"_s);
    d.setCodbanco(u"001"_s);
    d.setAgencia(u"1234"_s);
    d.setConta(u"99-1"_s);
    d.setCodvendedor(u"V1"_s);
    d.setCodcart(u"C1"_s);
    d.setComissao(4.5);
    d.setContacxa(u"1.1.1"_s);
    d.setEmitiuboleta(u"S"_s);
    d.setSist_manu(u"S"_s);
    d.setObservacao(u"ação d'água"_s);
    d.setCodoper(u"OP1"_s);
    d.setOrdem(u"1"_s);
    d.setQuantitens(7);
    d.setTxantecip(1.25);
    d.setDespadic(0.75);
    d.setAnotacoes(u"notas longas\r\nsegunda linha"_s);
    d.setNumdocbco(u"BCO1"_s);
    d.setTipovinculo(u"C"_s);
    d.setCodplanovinculo(u"P1"_s);
    d.setCodformavinculo(u"F1"_s);
    d.setTaxaretencao(2.5);
    d.setCodproj(12);
    d.setDescfinanc(0.5);
    d.setCodcobrador(u"CB1"_s);
    d.setTxmanutencao(1.1);
    d.setGerouremessa(u"N"_s);
    d.setCodautorizacao(u"AUT1"_s);
    d.setDoctoautorizacao(u"000123"_s);
    d.setIncluiDoctoSpedF500(1);
    d.setStatus_Boleto(2);
    d.setQrCode_Boleto(u"QR"_s);
    TBandeiracartao bandeira;
    bandeira.Codbandeira = u"VISA"_s;
    d.setBandeira(bandeira);
    ASSERT_TRUE(dao.FInsere(d));

    // Dates as dates: the time of day of the sale is dropped; no agreement leaves CODVINCULO null.
    EXPECT_EQ(linhas(u"SELECT EXTRACT(HOUR FROM DT_VENDA), CODVINCULO IS NULL, CODBANDEIRA, "
                     "CODPRODUTOBANDEIRA FROM DOCUREC"_s),
              QStringList{u"0|True|VISA|"_s});
    const std::optional<TDocurec> lido = dao.FRetorna(u"01"_s, u"00000001"_s, u"DP"_s, u"123-1"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_TRUE(lido->UpdatedFields().isEmpty());
    EXPECT_EQ(lido->Cliente().Codcliente, u"00000001"_s);
    EXPECT_FALSE(lido->Bandeira().has_value()); // not read
    for (const QString &propriedade : {u"Codempresa"_s,
                                       u"Tipodocto"_s,
                                       u"Coddocto"_s,
                                       u"Dt_emissao"_s,
                                       u"Dt_vencimento"_s,
                                       u"Codmoeda"_s,
                                       u"Valorvenda"_s,
                                       u"Valordocto"_s,
                                       u"Valordesc"_s,
                                       u"Valorpago"_s,
                                       u"Valordevol"_s,
                                       u"Nossonumero"_s,
                                       u"Numord"_s,
                                       u"Numdocorig"_s,
                                       u"Codbanco"_s,
                                       u"Agencia"_s,
                                       u"Conta"_s,
                                       u"Codvendedor"_s,
                                       u"Codcart"_s,
                                       u"Comissao"_s,
                                       u"Contacxa"_s,
                                       u"Emitiuboleta"_s,
                                       u"Sist_manu"_s,
                                       u"Situacao"_s,
                                       u"Observacao"_s,
                                       u"Codoper"_s,
                                       u"Ordem"_s,
                                       u"Quantitens"_s,
                                       u"Txantecip"_s,
                                       u"Despadic"_s,
                                       u"Anotacoes"_s,
                                       u"Numdocbco"_s,
                                       u"Tipovinculo"_s,
                                       u"Codplanovinculo"_s,
                                       u"Codformavinculo"_s,
                                       u"Taxaretencao"_s,
                                       u"Codproj"_s,
                                       u"Descfinanc"_s,
                                       u"Codcobrador"_s,
                                       u"Txmanutencao"_s,
                                       u"Gerouremessa"_s,
                                       u"Codautorizacao"_s,
                                       u"Doctoautorizacao"_s,
                                       u"IncluiDoctoSpedF500"_s,
                                       u"Status_Boleto"_s,
                                       u"QrCode_Boleto"_s}) {
        QVariant lidoValor = lido->GetValue(propriedade);
        if (lidoValor.typeId() == QMetaType::QString) // CHAR columns come back padded
            lidoValor = lidoValor.toString().trimmed();
        EXPECT_EQ(lidoValor, d.GetValue(propriedade)) << qPrintable(propriedade);
    }
    EXPECT_EQ(lido->Dt_venda().date(), QDate(2024, 3, 1));
    EXPECT_EQ(lido->HashCodeFilho, u"0100000001DP123-1"_s);
    EXPECT_EQ(lido->HashCodePai, u"0100000001DP123-"_s);

    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"00000001"_s, u"DP"_s, u"123-1"_s));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"00000001"_s, u"DP"_s, u"123-1"_s).has_value());
}

TEST_F(TDocurecDaoTest, AtualizacaoNomeiaSoAsColunasAlteradasUmaVez)
{
    ASSERT_TRUE(dao.FInsere(documentoDocurec(u"9"_s, 100)));
    TDocurec d = *dao.FRetorna(u"01"_s, u"00000001"_s, u"DP"_s, u"9"_s);
    // Unchanged: nothing runs.
    EXPECT_EQ(d.RetornaSqlUpdate(), QString());
    EXPECT_FALSE(dao.FUpdate(d));
    d.setValordocto(100); // the same value records nothing
    EXPECT_TRUE(d.UpdatedFields().isEmpty());

    d.setValordocto(120);
    d.setSituacao(u"3"_s);
    d.setValordocto(130);
    d.setValordocto(100); // back to the first value: still recorded, once
    d.setValorpago(40);
    d.setDt_vencimento(QDateTime(QDate(2024, 5, 1), QTime(15, 0)));
    EXPECT_EQ(d.RetornaSqlUpdate(),
              u"UPDATE DOCUREC SET\r    VALORDOCTO = :VALORDOCTO,\r\n    SITUACAO = :SITUACAO,\r\n"
              "    VALORPAGO = :VALORPAGO,\r\n    DT_VENCIMENTO = :DT_VENCIMENTO\r\nWHERE     \r"
              "    CODEMPRESA = :pCODEMPRESA\rAND CODCLIENTE = :pCODCLIENTE\r"
              "AND TIPODOCTO  = :pTIPODOCTO \rAND CODDOCTO   = :pCODDOCTO  \r"_s);
    banco.Executa(u"UPDATE DOCUREC SET OBSERVACAO = 'OUTRA MAO'"_s);
    EXPECT_TRUE(dao.FUpdate(d));
    // Columns not changed here keep what another workstation wrote.
    EXPECT_EQ(linhas(u"SELECT VALORDOCTO, SITUACAO, VALORPAGO, OBSERVACAO, "
                     "EXTRACT(HOUR FROM DT_VENCIMENTO) FROM DOCUREC"_s),
              QStringList{u"100|3|40|OUTRA MAO|0"_s});
}

TEST_F(TDocurecDaoTest, TrocaDeClienteAlcancaALinhaGravada)
{
    ASSERT_TRUE(dao.FInsere(documentoDocurec(u"9"_s, 100)));
    TDocurec d = *dao.FRetorna(u"01"_s, u"00000001"_s, u"DP"_s, u"9"_s);
    d.setCliente(cliente(u"00000002"_s));
    ASSERT_EQ(d.UpdatedFields().size(), 1);
    EXPECT_EQ(d.UpdatedFields().first(),
              (TCampoAlterado{u"CODCLIENTE"_s, u"CLIENTE.CODCLIENTE"_s}));
    EXPECT_TRUE(dao.FUpdate(d));
    EXPECT_EQ(linhas(u"SELECT CODCLIENTE FROM DOCUREC"_s), QStringList{u"00000002"_s});
}

TEST_F(TDocurecDaoTest, AtualizacaoDaListaPulaOsInalterados)
{
    ASSERT_TRUE(dao.FInsereColecao(
        TColDocurec{{documentoDocurec(u"1"_s, 10), documentoDocurec(u"2"_s, 20)}}));
    TColDocurec lista = *dao.FRetornaColecao(u"01"_s, u"PV0001"_s, u"00000001"_s, u"CODDOCTO"_s);
    ASSERT_EQ(lista.size(), 2);
    lista[1].setValordocto(25);
    EXPECT_TRUE(dao.FUpdateColecao(lista));
    EXPECT_EQ(linhas(u"SELECT VALORDOCTO FROM DOCUREC ORDER BY CODDOCTO"_s),
              (QStringList{u"10"_s, u"25"_s}));
    // A column list that is not plain names never reaches the statement.
    EXPECT_THROW(dao.FRetornaColecao(u"01"_s, u"PV0001"_s, u"00000001"_s, u"1; DROP"_s), EBase);
}

TEST(TDocurecTest, CaminhosListaEChaveDaLista)
{
    TDocurec d;
    EXPECT_EQ(d.GetValue(u"CLIENTE.CODCLIENTE"_s).toString(), QString());
    EXPECT_TRUE(d.TemCliente()); // reading it made an empty one
    EXPECT_FALSE(d.GetValue(u"CONVENIO.CODIGO"_s).isValid());
    d.setValordocto(5);
    EXPECT_EQ(d.GetValue(u"valordocto"_s).toDouble(), 5.0);
    EXPECT_EQ(mensagemDe([&] { d.GetValue(u"SITUACAO.X"_s); }),
              u"Propriedade SITUACAO não é um objeto"_s);

    // Documents made by callers carry no hash and are all kept.
    TColDocurec lista;
    TDocurec a = documentoDocurec(u"1"_s, 10);
    a.setValorpago(4);
    lista.PAdiciona(a);
    lista.PAdiciona(documentoDocurec(u"2"_s, 20));
    EXPECT_EQ(lista.size(), 2);
    EXPECT_TRUE(lista.pertence(documentoDocurec(u"2"_s, 99)));
    EXPECT_FALSE(lista.pertence(documentoDocurec(u"3"_s, 20)));
    EXPECT_DOUBLE_EQ(lista.TotalReceber(), 4.0);

    TDocurec semHifen = documentoDocurec(u"123"_s, 1);
    EXPECT_EQ(TDocurecDao::fGeraHashCode(semHifen, u"P"_s), u"0100000001DP"_s);
}

TEST_F(TDocurecDaoTest, ConsultasDoConvenioEDaOrigem)
{
    banco.Executa({u"INSERT INTO CARTCON (CODIGO, CODCLIENTE) VALUES ('C1', '00000001')"_s,
                   u"INSERT INTO CARTCON (CODIGO, CODCLIENTE) VALUES ('C2', '00000001')"_s});
    ASSERT_TRUE(dao.FInsere(documentoDocurec(u"1"_s, 10)));
    TDocurec vazio = documentoDocurec(u"2"_s, 20);
    vazio.setNumdocorig(QString());
    ASSERT_TRUE(dao.FInsere(vazio));

    // Two agreements of the customer: the receivable is listed once.
    const std::optional<TColDocurec> comConvenio =
        dao.FRetornaColecao(TCondicao(u"DOCUREC.CODDOCTO = :D"_s).Valor(u"D"_s, u"1"_s), true);
    ASSERT_TRUE(comConvenio.has_value());
    EXPECT_EQ(comConvenio->size(), 1);

    EXPECT_FALSE(dao.RetornaColecaoVP(u"01"_s, u"  "_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao(u"01"_s, QString())->first().Coddocto().trimmed(), u"2"_s);
    EXPECT_EQ(dao.RetornaNumDocOrigem(u"01"_s, u"PV0001"_s)->Coddocto().trimmed(), u"1"_s);
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"00000001"_s, u"PV0001"_s)->Coddocto().trimmed(), u"1"_s);
    EXPECT_EQ(dao.fRetorna(TCondicao(u"VALORDOCTO > :V"_s).Valor(u"V"_s, 15))->Coddocto().trimmed(),
              u"2"_s);
    EXPECT_FALSE(dao.fRetorna(TCondicao(u"WHERE CODDOCTO = :D"_s).Valor(u"D"_s, u"X"_s)));
    const std::unique_ptr<TQueryBdeDbExpress> qry = dao.FRetornaQuery(TCondicao());
    EXPECT_FALSE(qry->Eof());
}

TEST_F(TDocurecDaoTest, AutorizacaoDeCartao)
{
    TDocurec d = documentoDocurec(u"1"_s, 55.5);
    d.setCodautorizacao(u" A1 "_s);
    d.setDoctoautorizacao(u"000123"_s);
    ASSERT_TRUE(dao.FInsere(d));
    const QDateTime emissao(QDate(2024, 3, 2), QTime(0, 0));
    EXPECT_EQ(dao.ConsultaDoctoAutorizacaoPorNumero(u"123"_s, emissao, 55.5), u"000123"_s);
    EXPECT_EQ(dao.ConsultaDoctoAutorizacaoPorNumero(u"124"_s, emissao, 55.5), QString());
    EXPECT_EQ(dao.fRetorna(u"A1"_s, u"000123"_s)->Coddocto().trimmed(), u"1"_s);
    EXPECT_EQ(dao.fRetornaDocurecCodAut(u"A1"_s)->Coddocto().trimmed(), u"1"_s);
    EXPECT_FALSE(dao.fRetornaDocurecCodAut(u"A2"_s).has_value());
}

TEST_F(TDocurecDaoTest, LiquidacaoDaOrigemOuDaFatura)
{
    ASSERT_TRUE(dao.FInsere(documentoDocurec(u"1"_s, 10)));
    EXPECT_TRUE(dao.verificaDocLiquidado(u"PV0001"_s, u"01"_s, u"00000001"_s));
    // Grouped into bill 77: its "FT" receivables decide; a "7%" code is no prefix of 77.
    banco.Executa({u"INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                   "NUMDOCORIG, FATURA) VALUES ('01', '00000001', 'DP', '1', 'PV0001', '77')"_s});
    TDocurec outra = documentoDocurec(u"7%-1"_s, 5);
    outra.setNumdocorig(u"FT77"_s);
    outra.setTipodocto(u"FT"_s);
    outra.setSituacao(u"2"_s);
    ASSERT_TRUE(dao.FInsere(outra));
    EXPECT_TRUE(dao.verificaDocLiquidado(u"PV0001"_s, u"01"_s, u"00000001"_s));
    TDocurec fatura = documentoDocurec(u"77-1"_s, 5);
    fatura.setNumdocorig(u"FT77"_s);
    fatura.setTipodocto(u"FT"_s);
    fatura.setSituacao(u"3"_s);
    ASSERT_TRUE(dao.FInsere(fatura));
    EXPECT_FALSE(dao.verificaDocLiquidado(u"PV0001"_s, u"01"_s, u"00000001"_s));
}

TEST_F(TDocurecDaoTest, PosicaoDeCreditoEBoletosPendentes)
{
    const QDate hoje = QDate::currentDate();
    TSessao::getInstancia().DefineDataMovimento(hoje);
    banco.Executa(u"DELETE FROM PARAREC"_s);
    TDocurec futuro = documentoDocurec(u"1"_s, 100);
    futuro.setDt_vencimento(QDateTime(hoje.addDays(3), QTime(0, 0)));
    futuro.setValorpago(10);
    ASSERT_TRUE(dao.FInsere(futuro));
    TDocurec outraFilial = documentoDocurec(u"2"_s, 50);
    outraFilial.setCodempresa(u"02"_s);
    outraFilial.setDt_vencimento(QDateTime(hoje, QTime(0, 0)));
    ASSERT_TRUE(dao.FInsere(outraFilial));

    TLimiteCredito limite = dao.RetornaLimiteCredito(u"00000001"_s, u"01"_s, false, 0);
    EXPECT_DOUBLE_EQ(limite.ValorVencido, 0.0);
    EXPECT_DOUBLE_EQ(limite.ValorTotal, 90.0);
    limite = dao.RetornaLimiteCredito(u"00000001"_s, u"01"_s, true, 0);
    EXPECT_DOUBLE_EQ(limite.ValorTotal, 140.0);

    // Overdue by 10 days: counted as overdue; with 5 days of grace still counted, with 20 not.
    TDocurec atrasado = documentoDocurec(u"3"_s, 30);
    atrasado.setDt_vencimento(QDateTime(hoje.addDays(-10), QTime(0, 0)));
    ASSERT_TRUE(dao.FInsere(atrasado));
    limite = dao.RetornaLimiteCredito(u"00000001"_s, u"01"_s, false, 5);
    EXPECT_DOUBLE_EQ(limite.ValorVencido, 30.0);
    EXPECT_DOUBLE_EQ(limite.ValorTotal, 30.0);
    limite = dao.RetornaLimiteCredito(u"00000001"_s, u"01"_s, false, 20);
    EXPECT_DOUBLE_EQ(limite.ValorTotal, 0.0);

    EXPECT_FALSE(dao.BoletoAbertoNaoEnviadoBanco(u"001"_s));
    TDocurec boleto = documentoDocurec(u"4"_s, 10);
    boleto.setCodbanco(u"001"_s);
    boleto.setNossonumero(u"123"_s);
    ASSERT_TRUE(dao.FInsere(boleto));
    EXPECT_TRUE(dao.BoletoAbertoNaoEnviadoBanco(u"001"_s));
    banco.Executa(u"UPDATE DOCUREC SET GEROUREMESSA = 'S' WHERE CODDOCTO = '4'"_s);
    EXPECT_FALSE(dao.BoletoAbertoNaoEnviadoBanco(u"001"_s));
}

// Exchange deductions: receivables of sale 51/00000123 of customer 00000001.
class TDocurecDaoAbatimentoTest : public TDocurecDaoTest
{
protected:
    void SetUp() override
    {
        TDocurecDaoTest::SetUp();
        for (const auto &[codigo, valor] :
             {std::pair{u"123-A"_s, 100.0}, std::pair{u"123-B"_s, 50.0}}) {
            TDocurec d = documentoDocurec(codigo, valor);
            d.setNumdocorig(u"5100000123"_s);
            d.setValorvenda(150);
            ASSERT_TRUE(dao.FInsere(d));
        }
    }

    static TTroca_cab troca(std::initializer_list<std::pair<const char *, double>> pItens)
    {
        TTroca_cab t;
        t.Idtroca = u"000000000007"_s;
        t.Codempresa = u"01"_s;
        for (const auto &[pedido, valor] : pItens) {
            TTroca_item item;
            item.Idtroca = t.Idtroca;
            item.Tipodoctoorigem = u"51"_s;
            item.Coddoctoorigem = QString::fromLatin1(pedido);
            item.Codclienteorigem = u"00000001"_s;
            item.Codempresadoctoorigem = u"01"_s;
            item.Valor = valor;
            t.ItensTroca.append(item);
        }
        return t;
    }

    QStringList receber()
    {
        return linhas(u"SELECT CODDOCTO, CAST(VALORDOCTO * 100 AS INTEGER), "
                      "CAST(VALORORIGABATIMENTO * 100 AS INTEGER), SITUACAO FROM DOCUREC "
                      "ORDER BY CODDOCTO"_s);
    }
};

TEST_F(TDocurecDaoAbatimentoTest, AbateProporcionalEExclusaoRestaura)
{
    const TTroca_cab t = troca({{"00000123", 30}});
    ASSERT_TRUE(dao.InsereAlteraAbatimentoFinanceiro(&t, true));
    EXPECT_EQ(receber(), (QStringList{u"123-A|8000|10000|1"_s, u"123-B|4000|5000|1"_s}));
    EXPECT_TRUE(dao.vListaItens.isEmpty());

    banco.Executa({u"INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA) VALUES ('000000000007', '01')"_s,
                   u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, TIPODOCTOORIGEM, "
                   "CODDOCTOORIGEM, CODCLIENTEORIGEM) VALUES ('000000000007', 1, '51', "
                   "'00000123', '00000001')"_s});
    EXPECT_TRUE(dao.ExcluiAbatimentoFinanceiro(u"000000000007"_s));
    EXPECT_EQ(receber(), (QStringList{u"123-A|10000|0|1"_s, u"123-B|5000|0|1"_s}));
    EXPECT_FALSE(dao.ExcluiAbatimentoFinanceiro(u"000000000099"_s));
    EXPECT_FALSE(dao.InsereAlteraAbatimentoFinanceiro(nullptr, true));
}

TEST_F(TDocurecDaoAbatimentoTest, ParcelaPagaEntraNaListaSemAbatimento)
{
    banco.Executa(u"UPDATE DOCUREC SET SITUACAO = '3', VALORPAGO = 20 WHERE CODDOCTO = '123-B'"_s);
    const TTroca_cab t = troca({{"00000123", 30.5}});
    ASSERT_TRUE(dao.InsereAlteraAbatimentoFinanceiro(&t, true));
    EXPECT_EQ(dao.vListaItens, QStringList{u"5100000123/01/00000001/51/30,5/130"_s});
    // The open receivable still takes the deduction.
    EXPECT_EQ(receber().first(), u"123-A|6950|10000|1"_s);
}

TEST_F(TDocurecDaoAbatimentoTest, FalhaEmUmItemNaoDeixaNada)
{
    // The second sale left no receivables: its cash return is refused by the database.
    banco.Executa({u"CREATE EXCEPTION E_TESTE_CAIXA 'caixa fechado'"_s,
                   u"CREATE TRIGGER T_TESTE_CAIXA FOR MOVIMEN BEFORE INSERT AS "
                   "BEGIN EXCEPTION E_TESTE_CAIXA; END"_s});
    const TTroca_cab t = troca({{"00000123", 30}, {"00000999", 10}});
    EXPECT_THROW(dao.InsereAlteraAbatimentoFinanceiro(&t, true), std::exception);
    EXPECT_EQ(receber(), (QStringList{u"123-A|10000||1"_s, u"123-B|5000||1"_s}));
}

} // namespace
