// The payment summary rebuilt from the stored payments of a document, and written back when the
// document is invoiced.
#include "invoicing/model/classFormaPagamentoPelvoraDAO.h"

#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_movLeituraFormaPagamento(QDate(2024, 5, 10), QTime());

TFonteFiliais filiaisLeituraFormaPagamento()
{
    TFonteFiliais fonte;
    fonte.RetornaFilial = [](const QString &pCodigo) -> std::optional<TFiliais> {
        TFiliais filial;
        filial.Codempresa = pCodigo;
        filial.UF.Estado = u"SP"_s;
        filial.Cgc = u"11.222.333/0001-81"_s;
        return filial;
    };
    return fonte;
}

TPedidos pedidoLeituraFormaPagamento(const QString &pTipo, const QString &pCodigo,
                                     const QString &pDav = {})
{
    TPedidos p;
    p.CodEmpresa = u"01"_s;
    p.TipoPedido = pTipo;
    p.CodPedido = pCodigo;
    p.CodDav = pDav;
    return p;
}

class TFormaPagamentoPelvoraDAOLeituraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSessao::DefineFonteFiliais(filiaisLeituraFormaPagamento());
        sessao.DefineFilialLogada(u"01"_s);
        // Tables of modules this database does not carry.
        banco.Executa(
            {u"CREATE TABLE FINANCIAMENTO (CODVENDA VARCHAR(8), TIPOVENDA VARCHAR(2), "
             "CODEMPRESA VARCHAR(2), CODFINANCEIRA VARCHAR(4), DESCFORMAPGTO VARCHAR(30), "
             "CODPLANO VARCHAR(4), VALORFINANCIADO DOUBLE PRECISION, VALORENTRADA DOUBLE "
             "PRECISION, VALORMENSALIDADE DOUBLE PRECISION, DATAFINANCIAMENTO DATE, DATAENTRADA "
             "DATE, SEGUROFINANCIAMENTO DOUBLE PRECISION, NUMPRESTACOES INTEGER, VALORRETENCAO "
             "DOUBLE PRECISION, VALORRECEBER DOUBLE PRECISION, TAC DOUBLE PRECISION, TACLOJA "
             "DOUBLE PRECISION, COEFICIENTE VARCHAR(10))"_s,
             u"CREATE TABLE OS_OSENCERRAMENTO (IDOS_OSCABECALHO INTEGER, CODPEDIDO VARCHAR(8))"_s});
    }
    void TearDown() override { TSessao::DefineFonteFiliais({}); }

    TFormaPagamentoPelvora resumo(QList<TPedidos> pPedidos) const
    {
        TFormaPagamentoPelvora fp;
        for (const TPedidos &p : pPedidos)
            fp.ColecaoPedidos.append(p);
        fp.CodEmpresaLogada = u"01"_s;
        fp.CodCliente = u"00000001"_s;
        fp.DataMov = g_movLeituraFormaPagamento;
        return fp;
    }

    TSessao sessao;
    TBancoModelo banco;
};

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, PedidoDigitadoDeUmDavComDinheiroCartaoETresParcelas)
{
    banco.Executa(
        {u"INSERT INTO CARTCON (CODIGO, NOME, CODPRAZO, MODELOCARTAO) VALUES ('0001', 'REDE', "
         "'001', 1)"_s,
         u"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) VALUES ('01', 'D1', 50)"_s,
         u"INSERT INTO DAVPV_CARTAO (CODEMPRESA, ID_DAVPV, CODADM, VLRCARTAO, VLRACRESCIMO) "
         "VALUES ('01', 'D1', '0001', 30, 2)"_s,
         u"INSERT INTO DAVPV_RECEBERMANUALCAB (CODEMPRESA, ID_DAVPV, DTEMISSAO, VALORRECEBER, "
         "TIPODOC) VALUES ('01', 'D1', '2024-05-10', 90, 'DM')"_s,
         u"INSERT INTO DAVPV_RECEBERMANUALPARC (CODEMPRESA, ID_DAVPV, NUMEROPARCELA, VENCIMENTO, "
         "VALOR) VALUES ('01', 'D1', 1, '2024-06-10', 30)"_s,
         u"INSERT INTO DAVPV_RECEBERMANUALPARC (CODEMPRESA, ID_DAVPV, NUMEROPARCELA, VENCIMENTO, "
         "VALOR) VALUES ('01', 'D1', 2, '2024-07-10', 30)"_s,
         u"INSERT INTO DAVPV_RECEBERMANUALPARC (CODEMPRESA, ID_DAVPV, NUMEROPARCELA, VENCIMENTO, "
         "VALOR) VALUES ('01', 'D1', 3, '2024-08-10', 30)"_s,
         // The invoicing closure of the same order is not read for a DAV.
         u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRRECEBER) "
         "VALUES ('01', '51', '00000001', 999, 999)"_s});
    TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s, u" D1 "_s)});
    fp.Troco = 7.0;
    dao.PAtribuirObjetoFormaPagamento(fp, false);

    EXPECT_DOUBLE_EQ(fp.Dinheiro, 50.0);
    ASSERT_EQ(fp.ListaConvenio.Itens.size(), 1u);
    const TFormaConvenio &cartao = fp.ListaConvenio.Itens[0];
    EXPECT_EQ(cartao.CodConvenio, u"0001"_s);
    EXPECT_EQ(cartao.FormaDePagamento, tfCartaoTEF);
    EXPECT_EQ(cartao.ModeloCartao, mcCartaoCredito);
    EXPECT_EQ(cartao.Conveniado, u"Cartão - TEF"_s);
    EXPECT_EQ(cartao.CodPrazo, u"001"_s);
    EXPECT_FALSE(cartao.Processado);
    EXPECT_DOUBLE_EQ(cartao.ValorConv(), 32.0);

    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 90.0);
    EXPECT_EQ(fp.Receber.TipoDoc, u"DM"_s);
    EXPECT_EQ(fp.Receber.QtdeParcelasExistentes, 3);
    ASSERT_EQ(fp.Receber.ColecaoParcelas.size(), 3);
    EXPECT_EQ(fp.Receber.ColecaoParcelas[2].DataVencimento.date(), QDate(2024, 8, 10));
    EXPECT_DOUBLE_EQ(fp.Receber.ColecaoParcelas.TotalParcelas(), 90.0);
    // The change of a DAV comes from its closing only.
    EXPECT_DOUBLE_EQ(fp.Troco, 0.0);
    EXPECT_DOUBLE_EQ(fp.TotalFormaPagamento(), 50.0 + 32.0 + 90.0);

    // A DAV receivable wins over the manual one.
    banco.Executa(u"INSERT INTO DAVPV_RECEBER (CODEMPRESA, ID_DAVPV, CODPRAZO, VALOR, TIPODOC) "
                  "VALUES ('01', 'D1', '030', 90, 'BL')"_s);
    dao.PAtribuirObjetoFormaPagamento(fp, false);
    EXPECT_EQ(fp.Receber.CodPrazo, u"030"_s);
    EXPECT_EQ(fp.Receber.TipoDoc, u"BL"_s);
    EXPECT_TRUE(fp.Receber.ColecaoParcelas.isEmpty());
    EXPECT_TRUE(fp.Receber.PrazoInformadoNoPedidoImportado);
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, ClienteDaAdministradoraNaNFe400)
{
    banco.Executa({u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '4.00')"_s,
                   u"INSERT INTO DAVPV_CARTAO (CODEMPRESA, ID_DAVPV, CODADM, VLRCARTAO) VALUES "
                   "('01', 'D1', '0001', 30)"_s,
                   u"INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'REDE')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF) VALUES "
                   "('00000010', 'FULANO', 'F', '12345678909')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF) VALUES "
                   "('00000011', 'SEM CNPJ', 'J', '')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF) VALUES "
                   "('00000012', 'A FILIAL', 'J', '11222333000181')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF) VALUES "
                   "('00000013', 'REDE SA', 'J', '99888777000166')"_s});
    const QString prefixo = u"Erro ao buscar pagamento TEF.\rMotivo: "_s;
    const std::vector<std::pair<QString, QString>> casos = {
        {u""_s, u"A administradora de cartão utilizada, deve estar associada a um cliente."_s},
        {u"00000010"_s,
         u"O cliente associado a administradora de cartão deve ser pessoa jurídica.\r\r"
         "Para realizar a alteração acesse:\rCadastro de cliente > Tipo Pessoa = \"J\"."_s},
        {u"00000011"_s,
         u"O cliente associado a administradora de cartão deve possuir um CNPJ válido."_s},
        {u"00000012"_s, u"O cliente associado a administradora de cartão deve possuir um CNPJ "
                        "diferente do CNPJ da filial."_s},
        {u"00000013"_s, u""_s},
    };
    for (const auto &[cliente, mensagem] : casos) {
        SCOPED_TRACE(cliente.toStdString());
        banco.Executa(u"UPDATE CARTCON SET CODCLIENTE = '%1'"_s.arg(cliente));
        TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
        TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"1"_s, u"D1"_s)});
        if (mensagem.isEmpty()) {
            dao.PAtribuirObjetoFormaPagamento(fp, false);
            EXPECT_EQ(fp.ListaConvenio.Itens.size(), 1u);
            continue;
        }
        try {
            dao.PAtribuirObjetoFormaPagamento(fp, false);
            ADD_FAILURE() << "sem erro";
        } catch (const EBase &e) {
            EXPECT_EQ(e.Message(), prefixo + mensagem);
        }
    }
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, PedidoDigitadoComEncerramentoParcelasChequeEBanco)
{
    banco.Executa(
        {u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRTROCO, "
         "VLRRECEBER, CODPRAZO) VALUES ('01', '51', '00000001', 50, 5, 100, '')"_s,
         u"INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, "
         "VLRPARC02, VENCPARC02, VLRPARC03, VENCPARC03) VALUES ('01', '51', '00000001', 33.333, "
         "'2024-06-10', 33.333, '2024-07-10', 33.334, '2024-08-10')"_s,
         u"INSERT INTO CARTCON (CODIGO, NOME, CODPRAZO) VALUES ('0007', 'SINDICATO', '030')"_s,
         u"INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, "
         "CONVENIADO, VALOR, CODAUTORIZACAO) VALUES ('01', '51', '00000001', '0007', 'M1', "
         "'JOSE', 12, 'A1')"_s,
         u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
         "CODVINCULO, CODAUTORIZACAO, DOCTOAUTORIZACAO) VALUES ('01', '', 'CV', '1', "
         "'5100000001', '0007', 'A1', 'DOC9')"_s,
         u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG, "
         "VLRCHEQUE, DT_EMISSAO, DT_ENTRADA) VALUES ('01', '001', '1', '2', '10', "
         "'5100000001', 10, '2024-05-10', '2024-05-10')"_s,
         u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, "
         "NUMDOCORIG, VALORMOV, DC, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1', '2', "
         "'2024-05-10', 'DEP', '1', '5100000001', 15, 'C', 0)"_s,
         u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, "
         "NUMDOCORIG, VALORMOV, DC) VALUES ('ZZ', '001', '1', '2', '2024-05-10', 'DEP', '2', "
         "'5100000001', 4, 'D')"_s,
         u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, "
         "NUMDOCORIG, VALORMOV, DC, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1', '2', "
         "'2024-05-10', 'DEP', '3', '5100000001', 8, 'C', 3)"_s,
         u"INSERT INTO FINANCIAMENTO (CODEMPRESA, TIPOVENDA, CODVENDA, CODFINANCEIRA, "
         "DESCFORMAPGTO, VALORFINANCIADO, SEGUROFINANCIAMENTO, TAC, TACLOJA) VALUES ('01', "
         "'51', '00000001', '01', 'carnet', 1000, 50, 20, 10)"_s,
         u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
         "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES ('01', '99', "
         "'X', '00000001', 'M', '51', '00000001', 6)"_s});
    TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    dao.PAtribuirObjetoFormaPagamento(fp, false);

    EXPECT_DOUBLE_EQ(fp.Dinheiro, 45.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 100.0);
    EXPECT_EQ(fp.Receber.CodPrazo, QString());
    ASSERT_EQ(fp.Receber.ColecaoParcelas.size(), 3);
    EXPECT_DOUBLE_EQ(fp.Receber.ColecaoParcelas[0].Valor, 33.33);
    EXPECT_DOUBLE_EQ(fp.Receber.ColecaoParcelas[1].Valor, 33.33);
    EXPECT_NEAR(fp.Receber.ColecaoParcelas[2].Valor, 33.34, 1e-9);

    ASSERT_EQ(fp.ListaConvenio.Itens.size(), 1u);
    EXPECT_EQ(fp.ListaConvenio.Itens[0].CodPrazo, u"030"_s);
    EXPECT_EQ(fp.ListaConvenio.Itens[0].DoctoAutorizacao, u"DOC9"_s);
    EXPECT_TRUE(fp.ListaConvenio.Itens[0].Processado);

    ASSERT_EQ(fp.ListaCheque.Itens.size(), 1u);
    EXPECT_DOUBLE_EQ(fp.ListaCheque.Itens[0].ValorCheque, 10.0);
    EXPECT_DOUBLE_EQ(fp.Troco, 0.0); // the closure took cash: no change

    // The movement of every branch counts; the digital payment is read apart.
    ASSERT_EQ(fp.ListaBanco.Itens.size(), 2u);
    TFormaPagamentoPelvora creditos = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    dao.PAtribuirObjetoFormaPagamento(creditos, true);
    ASSERT_EQ(creditos.ListaBanco.Itens.size(), 1u);
    EXPECT_DOUBLE_EQ(creditos.ListaBanco.Itens[0].ValorMov, 15.0);

    EXPECT_EQ(fp.Financiamento.FormaPgto, u"01"_s);
    EXPECT_DOUBLE_EQ(fp.Financiamento.ValorFinanciado, 920.0);
    EXPECT_DOUBLE_EQ(fp.AprCredito, 6.0);
    EXPECT_TRUE(fp.CreditoPedidoImportado);
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, NotaDeVariosPedidosPeloNumeroESerie)
{
    banco.Executa(
        {u"INSERT INTO ENCEFATVARIOSPEDIDOS (CODEMPRESA, NUMERONFE, SERIENFE, VLRDINHEIRO, "
         "VLRRECEBER, CODPRAZO) VALUES ('01', '00000321', '1', 20, 80, '030')"_s,
         u"INSERT INTO CARTCON (CODIGO, NOME, CODPRAZO) VALUES ('0007', 'SINDICATO', '045')"_s,
         u"INSERT INTO CONVENCEFATVARPED (CODEMPRESA, NUMERONFE, SERIENFE, CONVENIO, MATRICULA, "
         "CONVENIADO, VALOR, CODAUTORIZACAO) VALUES ('01', '00000321', '1', '0007', 'M1', "
         "'JOSE', 12, 'A1')"_s});
    TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s),
                                        pedidoLeituraFormaPagamento(u"51"_s, u"00000002"_s)});
    fp.TipoPedidoNF = u"VP"_s;
    fp.CodNumeroNF = u"00000321"_s;
    fp.SerieNF = u"1"_s;
    dao.PAtribuirObjetoFormaPagamento(fp, false);

    EXPECT_DOUBLE_EQ(fp.Dinheiro, 20.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 80.0);
    EXPECT_EQ(fp.Receber.CodPrazo, u"030"_s);
    EXPECT_TRUE(fp.Receber.PrazoInformadoNoPedidoImportado);
    ASSERT_EQ(fp.ListaConvenio.Itens.size(), 1u);
    EXPECT_EQ(fp.ListaConvenio.Itens[0].CodConvenio, u"0007"_s);
    EXPECT_EQ(fp.ListaConvenio.Itens[0].CodPrazo, u"045"_s);
    EXPECT_EQ(fp.ListaConvenio.Itens[0].CodAutorizacao, u"A1"_s);
    EXPECT_TRUE(fp.ListaConvenio.Itens[0].DoctoAutorizacao.isEmpty());

    // Without orders and not "VP" nothing is found.
    TFormaPagamentoPelvora vazio = resumo({});
    vazio.CodNumeroNF = u"00000321"_s;
    vazio.SerieNF = u"1"_s;
    dao.PAtribuirObjetoFormaPagamento(vazio, false);
    EXPECT_DOUBLE_EQ(vazio.TotalFormaPagamento(), 0.0);
    EXPECT_TRUE(vazio.Receber.CodPrazo.isEmpty());
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, PrazoAVistaDePedidoDoPdvETrocoDoDav)
{
    banco.Executa({u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, "
                   "VLRTROCO, VLRRECEBER, CODPRAZO) VALUES ('01', '55', '00000001', 50, 5, 200, "
                   "'000')"_s,
                   u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, "
                   "VLRTROCO, VLRRECEBER, CODPRAZO) VALUES ('01', '51', '00000001', 50, 5, 200, "
                   "'000')"_s});
    TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    // Cash on the cash term: a non-fiscal PDV order has nothing to receive, a typed one keeps it.
    TFormaPagamentoPelvora pdv = resumo({pedidoLeituraFormaPagamento(u"55"_s, u"00000001"_s)});
    dao.PAtribuirObjetoFormaPagamento(pdv, false);
    EXPECT_DOUBLE_EQ(pdv.Dinheiro, 45.0);
    EXPECT_DOUBLE_EQ(pdv.Receber.ValorTotal, 0.0);
    EXPECT_TRUE(pdv.Receber.CodPrazo.isEmpty());
    TFormaPagamentoPelvora digitado = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    dao.PAtribuirObjetoFormaPagamento(digitado, false);
    EXPECT_DOUBLE_EQ(digitado.Receber.ValorTotal, 200.0);
    EXPECT_EQ(digitado.Receber.CodPrazo, u"000"_s);

    // The DAV's closing: credit 10 and change 5 come off the cash when it is above them.
    banco.Executa({u"INSERT INTO DAV_ENCERRAMENTO (ID_DAV, CODEMPRESA, TROCOGERADO, "
                   "CREDITOGERADO) VALUES ('D1', '01', 5, 10)"_s,
                   u"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) VALUES ('01', 'D1', "
                   "100)"_s});
    TFormaPagamentoPelvora dav = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"1"_s, u"D1"_s)});
    dao.PAtribuirObjetoFormaPagamento(dav, false);
    EXPECT_DOUBLE_EQ(dav.Dinheiro, 85.0);
    EXPECT_DOUBLE_EQ(dav.Troco, 0.0);
    banco.Executa(u"UPDATE DAVPV_DINHEIRO SET VALOR = 15"_s);
    dao.PAtribuirObjetoFormaPagamento(dav, false);
    EXPECT_DOUBLE_EQ(dav.Dinheiro, 15.0);
    EXPECT_DOUBLE_EQ(dav.Troco, 15.0);
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, PrazoDaOrdemDeServicoNaoPassaParaOutroDocumento)
{
    banco.Executa(
        {u"INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, CODCLIENTE, TIPOPEDIDO, "
         "CODPRAZO) VALUES (7, '01', '00000001', '51', '045')"_s,
         u"INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00000001')"_s,
         u"ALTER TABLE OS_PROPRIEDADE ADD CODEMPRESA VARCHAR(2), ADD TIPODOCTOVENDAPRAZO "
         "VARCHAR(2)"_s,
         u"INSERT INTO OS_PROPRIEDADE (CODEMPRESA, TIPODOCTOVENDAPRAZO) VALUES ('01', '52')"_s,
         u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', "
         "'51', '00000001', 100)"_s,
         u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', "
         "'51', '00000002', 100)"_s});
    TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora os = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    os.SistemaOS = true;
    dao.PAtribuirObjetoFormaPagamento(os, false);
    EXPECT_TRUE(dao.PedidoOS());
    EXPECT_EQ(os.Receber.CodPrazo, u"045"_s);
    EXPECT_EQ(dao.CodPrazoOS(), u"045"_s);

    TFormaPagamentoPelvora outro = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000002"_s)});
    dao.PAtribuirObjetoFormaPagamento(outro, false);
    EXPECT_EQ(outro.Receber.CodPrazo, QString());
    EXPECT_EQ(dao.CodPrazoOS(), QString());
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, CreditoUsadoConsomeOsCreditosEmAberto)
{
    const auto credito = [&](const QString &pDocumento, double pValor) {
        banco.Executa(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, "
                      "VALORAPROVEITADO) VALUES ('01', '99', '%1', '00000001', 'C', '0', "
                      "'00000000', %2, 0)"_s.arg(pDocumento)
                          .arg(pValor));
    };
    credito(u"A"_s, 30.0);
    credito(u"B"_s, 50.0);
    credito(u"C"_s, 40.0);
    const TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    fp.AprCredito = 100.0;

    dao.PGravaCreditos(u"01"_s, u"51"_s, u"00000001"_s, u"ANA"_s, fp);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s),
              QStringList{u"0"_s});

    fp.HouveAprovCredito = true;
    dao.PGravaCreditos(u"01"_s, u"51"_s, u"00000001"_s, u"ANA"_s, fp);
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT TRIM(DOCUMENTO) || ':' || CAST(VALORMOVIMENTO AS INTEGER) || ':' || "
                       "DOCUMENTOBAIXA || ':' || USUARIOINC FROM CREDITOS WHERE TIPOREGISTRO = 'M' "
                       "ORDER BY DOCUMENTO"_s),
              (QStringList{u"A:30:00000001:ANA"_s, u"B:50:00000001:ANA"_s,
                           u"C:20:00000001:ANA"_s}));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT TRIM(DOCUMENTO) || ':' || CAST(VALORAPROVEITADO AS INTEGER) FROM "
                       "CREDITOS WHERE TIPOREGISTRO = 'C' ORDER BY DOCUMENTO"_s),
              (QStringList{u"A:30"_s, u"B:50"_s, u"C:20"_s}));

    // Only 20 left open: 80 stay unrecorded.
    dao.PGravaCreditos(u"01"_s, u"51"_s, u"00000002"_s, u"ANA"_s, fp);
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT TRIM(DOCUMENTO) || ':' || CAST(VALORMOVIMENTO AS INTEGER) FROM "
                       "CREDITOS WHERE DOCUMENTOBAIXA = '00000002'"_s),
              QStringList{u"C:20"_s});
}

TEST_F(TFormaPagamentoPelvoraDAOLeituraTest, EncerramentoMovimentoDeCaixaETotaisA2)
{
    const TFormaPagamentoPelvoraDAO dao(banco.Conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo({pedidoLeituraFormaPagamento(u"51"_s, u"00000001"_s)});
    fp.Dinheiro = 50.0;
    fp.Receber.ValorTotal = 100.0;
    fp.Receber.CodPrazo = u"030"_s;
    fp.Financiamento.ValorFinanciado = 300.0; // no finance company: not stored
    fp.Observacao = QString(200, u'x');
    dao.PGravaEnceFat(u"01"_s, u"51"_s, u"00000001"_s, u"1.1.01"_s, fp);
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CAST(VLRDINHEIRO AS INTEGER) || ':' || CAST(VLRRECEBER AS INTEGER) "
                       "|| ':' || CODPRAZO || ':' || CAST(VLRFINANC AS INTEGER) || ':' || "
                       "CHAR_LENGTH(OBSERVACAO) FROM ENCEFAT"_s),
              QStringList{u"50:100:030:0:128"_s});
    fp.Financiamento.CodFinanceira = u"01"_s;
    dao.PGravaEnceFatVariosPedidos(u"01"_s, u"1"_s, u"00000321"_s, u"1.1.01"_s, fp);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CAST(VLRFINANC AS INTEGER) FROM "
                                        "ENCEFATVARIOSPEDIDOS WHERE NUMERONFE = '00000321'"_s),
              QStringList{u"300"_s});
    try {
        dao.PGravaEnceFat(u"01"_s, u"51"_s, u"00000001"_s, u"1.1.01"_s, fp);
        ADD_FAILURE() << "gravou a chave duas vezes";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            u"Falha ao gravar faturamento, tabela encefat. Motivo: "_s));
    }

    banco.Executa({u"INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, "
                   "DC, NUMDOCORIG) VALUES ('1', '01', '1.1.01', '2024-05-10', 10, 'C', "
                   "'5100000001')"_s});
    dao.PExcluirMoviMen(u"01"_s, u"   "_s);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"1"_s});
    dao.PExcluirMoviMen(u"01"_s, u"5100000001"_s);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"0"_s});

    TFormaPagamentoPelvora nada = resumo({});
    EXPECT_TRUE(dao.formaPagtoUtilizadasA2(nada));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM ECF_REGISTROA2"_s),
              QStringList{u"0"_s});
    fp.Financiamento.ValorFinanciado = 0.0;
    EXPECT_TRUE(dao.formaPagtoUtilizadasA2(fp));
    EXPECT_TRUE(dao.formaPagtoUtilizadasA2(fp));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT TIPOPAGAMENTO || ':' || DESCRICAO || ':' || CAST(VALOR AS INTEGER) "
                       "FROM ECF_REGISTROA2 WHERE CODTIPODOCTO = '3' ORDER BY TIPOPAGAMENTO"_s),
              (QStringList{u"0:DINHEIRO:100"_s, u"5:RECEBER:200"_s}));
}

} // namespace
