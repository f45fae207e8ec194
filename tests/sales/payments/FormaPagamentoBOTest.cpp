#include "sales/payments/FormaPagamentoBO.h"

#include "core/session/USessao.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "invoicing/model/UNfsaidc.h"
#include "purchasing/model/UNotaEntrada.h"
#include "sales/UVendaNF.h"
#include "sales/model/UPedidoc.h"
#include "tests/sales/payments/FormasDePagamentoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TFiliais filialFormaPagamentoBO(const QString &pCodigo)
{
    TFiliais filial;
    filial.Codempresa = pCodigo;
    return filial;
}

class TFormaPagamentoBOTest : public TFormasDePagamentoDeTeste
{
protected:
    void SetUp() override
    {
        executa({u"CREATE SEQUENCE G_NUMORD"_s, u"INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"_s,
                 u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s});
        TFonteFiliais fonte;
        fonte.RetornaFilial = [](const QString &pCodigo) -> std::optional<TFiliais> {
            return filialFormaPagamentoBO(pCodigo);
        };
        TSessao::DefineFonteFiliais(fonte);
        sessao.DefineFilialLogada(u"01"_s);
        sessao.DefineDataMovimento(QDate(2025, 3, 10));
        sessao.DefineUsuarioLogado(u"ANA"_s);
    }
    void TearDown() override { TSessao::DefineFonteFiliais({}); }

    TNotaEntrada nota(double pTotal) const
    {
        TNotaEntrada n;
        n.Filial = filialFormaPagamentoBO(u"01"_s);
        n.Documento = u"000555"_s;
        n.NumOrd = u"000000000077"_s;
        n.TotalNf = pTotal;
        n.Data_Entrada = QDateTime(QDate(2025, 3, 12), QTime(0, 0));
        n.Fornecedor.Codfornec = u"F00001"_s;
        return n;
    }

    TSessao sessao;
};

TEST_F(TFormaPagamentoBOTest, NumeroDoReceberDaNota)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    struct Caso
    {
        const char *nome;
        QString numero;
        QString serie;
        QString esperado;
    };
    const Caso casos[] = {
        {"serie numerica", u"1234"_s, u"1"_s, u"10001234"_s},
        {"serie com letra vale zero", u"1234"_s, u"A"_s, u"00001234"_s},
        {"serie B", u"45"_s, u"B"_s, u"00000045"_s},
        {"zeros da serie caem", u"45"_s, u"010"_s, u"100000045"_s},
        {"serie vazia", u"45"_s, QString(), QString()},
        {"numero vazio", QString(), u"1"_s, QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(bo.RetornaNumDocNFe(caso.numero, caso.serie), caso.esperado);
    }
    EXPECT_EQ(mensagemDe([&] { bo.RetornaNumDocNFe(u"12X"_s, u"1"_s); }),
              u"Falha ao retornar número do documento a receber para nota fiscal."_s);
}

TEST(TFormaPagamentoBONotaOrigemTest, NumeroDeOrigemDaNotaDeSaida)
{
    TNfsaidc nf;
    nf.Numnf = u"000123"_s;
    nf.Serie = u"1"_s;
    EXPECT_EQ(numeroOrigemNotaSaida(nf), u"VP00012301"_s);
    nf.Serie = u"A"_s;
    EXPECT_EQ(numeroOrigemNotaSaida(nf), u"VP000123"_s);
    nf.Tipopedido = u"PV"_s;
    nf.Codpedido = u"00000010"_s;
    EXPECT_EQ(numeroOrigemNotaSaida(nf), u"PV00000010"_s);
}

TEST_F(TFormaPagamentoBOTest, CaixaSoComContaENumero)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    const QDateTime dia(QDate(2025, 3, 10), QTime(0, 0));
    bo.GeraCaixa(u"01"_s, QString(), u"VENDA"_s, u"9"_s, u"C"_s, u"PV1"_s, u"N"_s, u"01"_s,
                 u"N"_s, dia, 10);
    bo.GeraCaixa(u"01"_s, u"1.1.1"_s, u"VENDA"_s, QString(), u"C"_s, u"PV1"_s, u"N"_s, u"01"_s,
                 u"N"_s, dia, 10);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"0"_s});
    bo.GeraCaixa(u"01"_s, u"1.1.1"_s, u"VENDA"_s, u"9"_s, u"C"_s, u"PV1"_s, u"N"_s, u"01"_s,
                 u"N"_s, dia, 10);
    EXPECT_EQ(linhas(u"SELECT CONTACX, HISTORICO, VALORMOV, DC, NUMDOCORIG FROM MOVIMEN"_s),
              QStringList{u"1.1.1|VENDA|10|C|PV1"_s});
}

class TFormaPagamentoBODevolucaoTest : public TFormaPagamentoBOTest
{
protected:
    void SetUp() override
    {
        TFormaPagamentoBOTest::SetUp();
        for (const auto &[codigo, valor, vencimento] :
             {std::tuple{"1", 50, "2025-04-10"}, std::tuple{"2", 150, "2025-05-10"}})
            executa({u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO,"
                     " NUMDOCORIG, SITUACAO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL,"
                     " DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '%1', 'PV00000010', '1',"
                     " %2, 0, 0, 0, '%3')"_s.arg(QString::fromLatin1(codigo))
                         .arg(valor)
                         .arg(QString::fromLatin1(vencimento))});
        origem.Numnf = u"000123"_s;
        origem.Serie = u"1"_s;
        origem.Tipopedido = u"PV"_s;
        origem.Codpedido = u"00000010"_s;
    }
    QStringList receber()
    {
        return linhas(u"SELECT CODDOCTO, VALORDEVOL, SITUACAO FROM DOCUREC ORDER BY CODDOCTO"_s);
    }
    QStringList devolucoes()
    {
        return linhas(u"SELECT CODDOCTO, TIPOMOV, NUMORD, VALORMOV, USUARIO FROM MOVIREC"
                      " ORDER BY CODDOCTO"_s);
    }

    TNfsaidc origem;
};

TEST_F(TFormaPagamentoBODevolucaoTest, DevolucaoRepartidaPelosReceberes)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    bo.GeraDevolucaoReceber(nota(120), nullptr); // no invoice of origin: nothing
    EXPECT_EQ(devolucoes(), QStringList());

    bo.GeraDevolucaoReceber(nota(120), &origem);
    EXPECT_EQ(receber(), (QStringList{u"1|30|1"_s, u"2|90|1"_s}));
    EXPECT_EQ(devolucoes(), (QStringList{u"1|09|000000000077|30|ANA"_s,
                                         u"2|09|000000000077|90|ANA"_s}));

    bo.ExcluiDevolucaoReceber(nota(120), &origem);
    EXPECT_EQ(receber(), (QStringList{u"1|0|1"_s, u"2|0|1"_s}));
    EXPECT_EQ(devolucoes(), QStringList());
}

TEST_F(TFormaPagamentoBODevolucaoTest, DevolucaoTotalQuitaEEstornoReabre)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    bo.GeraDevolucaoReceber(nota(200), &origem);
    EXPECT_EQ(receber(), (QStringList{u"1|50|6"_s, u"2|150|6"_s}));

    // A receivable paid meanwhile does not keep the return of a deleted receipt.
    executa({u"UPDATE DOCUREC SET VALORPAGO = 10 WHERE CODDOCTO = '2'"_s});
    bo.ExcluiDevolucaoReceber(nota(200), &origem);
    EXPECT_EQ(receber(), (QStringList{u"1|0|1"_s, u"2|0|1"_s}));
    EXPECT_EQ(devolucoes(), QStringList());
}

TEST_F(TFormaPagamentoBODevolucaoTest, DevolucaoAcimaDoSaldoRecusada)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    EXPECT_EQ(mensagemDe([&] { bo.GeraDevolucaoReceber(nota(250), &origem); }),
              u"Falha ao gerar receber da devolução.\rO valor da devolução (250.00) é maior que"
              " o saldo em aberto do contas a receber da nota de origem (200.00)."_s);
    EXPECT_EQ(receber(), (QStringList{u"1|0|1"_s, u"2|0|1"_s}));
    EXPECT_EQ(devolucoes(), QStringList());
}

TEST_F(TFormaPagamentoBOTest, CreditoDaEntradaParaOClienteDoFornecedor)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    TNotaEntrada n = nota(80);
    EXPECT_EQ(mensagemDe([&] { bo.GeraCreditoEntrada(n); }),
              u"Falha ao gerar movimento de crédito.\rFornecedor não possui cliente relacionado."
              " Não será possível gerar movimento de crédito."_s);

    n.Fornecedor.Codcliente = u"00000001"_s;
    EXPECT_FALSE(bo.GeraCreditoEntrada(n));
    n.TotalNf = 95;
    bo.GeraCreditoEntrada(n); // the earlier credit of the receipt is replaced
    EXPECT_EQ(linhas(u"SELECT TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO,"
                     " VALORMOVIMENTO, USUALTERACAO FROM CREDITOS"_s),
              QStringList{u"99|000555|00000001|C|95|ANA"_s});
}

class TFormaPagamentoBOPagtoDigitalTest : public TFormaPagamentoBOTest
{
protected:
    void SetUp() override
    {
        TFormaPagamentoBOTest::SetUp();
        executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                 u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA)"
                 " VALUES ('001', '1234', '9999', '01')"_s,
                 u"INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA,"
                 " IDCARTEIRADIGITAL, DESCRICAOCARTEIRA, TIPOTAXADESCONTOPIX, TAXADESCONTOPIX,"
                 " TIPOLANCAMENTOTAXAPIX, CONTACAIXATAXAPIX) VALUES (1, '01', '001', '1234',"
                 " '9999', 1, 'PIX', 1, 2, 'TX', '3.1.1')"_s});
        fp.CodEmpresaLogada = u"01"_s;
        fp.TipoPedidoNF = u"PV"_s;
        fp.CodPedidoNF = u"00000010"_s;
        fp.CodNumeroNF = u"000123"_s;
        fp.SerieNF = u"1"_s;
        fp.ColecaoPedidos.append(TPedidos{u"01"_s, u"PV"_s, u"00000010"_s, {}, {}, {}});
        TPagamentoDigital p;
        p.CodEmpresa = u"01"_s;
        p.TipoPedido = u"PV"_s;
        p.CodPedido = u"00000010"_s;
        p.Valor = 150;
        p.Status = 2;
        p.IdConfigCarteiraDigital = 1;
        p.IdCarteiraDigital = 1;
        fp.PagtosDigitais.Adiciona(p);
    }
    QStringList banco_()
    {
        return linhas(u"SELECT CODEMPRESA, DC, VALORMOV, NUMDOC, TIPOLANC, CC, HISTORICO"
                      " FROM MOVIBAN ORDER BY NUMORD"_s);
    }

    TFormaPagamentoPelvora fp;
};

TEST_F(TFormaPagamentoBOPagtoDigitalTest, GravaUmaVezELancaNoBancoComTaxa)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    bo.GeraPagtoDigital(fp, nullptr, u"2"_s, 0);
    EXPECT_EQ(linhas(u"SELECT TIPOPEDIDO, CODPEDIDO, VALOR FROM PAGAMENTODIGITAL"_s),
              QStringList{u"PV|00000010|150"_s});
    EXPECT_EQ(banco_(),
              (QStringList{u"01|C|150|PV00000010|||Pagamento Digital PIX (NFe 000123 Serie 1)"_s,
                           u"01|D|3|PV00000010|TX|3.1.1|Desconto Taxa Pagamento Digital PIX"
                           " (NFe 000123 Serie 1)"_s}));

    bo.GeraPagtoDigital(fp, nullptr, u"2"_s, 0); // already stored: nothing again
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PAGAMENTODIGITAL"_s), QStringList{u"1"_s});
    EXPECT_EQ(banco_().size(), 2);
}

TEST_F(TFormaPagamentoBOPagtoDigitalTest, SemIntegracaoBancariaSoGuardaOsPagamentos)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    bo.GeraPagtoDigital(fp, nullptr, u"1"_s, 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PAGAMENTODIGITAL"_s), QStringList{u"1"_s});
    EXPECT_EQ(banco_(), QStringList());
}

TEST_F(TFormaPagamentoBOPagtoDigitalTest, CarteiraQueNaoExisteLevanta)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    fp.PagtosDigitais[0].IdConfigCarteiraDigital = 9;
    EXPECT_EQ(mensagemDe([&] { bo.GeraPagtoDigital(fp, nullptr, u"1"_s, 1); }),
              u"Ocorreu um erro ao gravar os dados de movimentos bancários\rMotivo:"
              "Configuração da carteira digital 9 não encontrada."_s);
}

} // namespace

namespace {

class TFormaPagamentoBOEntradaTest : public TFormaPagamentoBOTest
{
protected:
    void SetUp() override
    {
        TFormaPagamentoBOTest::SetUp();
        for (const auto &[codigo, situacao] : {std::pair{"1", "1"}, std::pair{"2", "1"}})
            executa({u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD,"
                     " SITUACAO, VALORDOCTO, DT_VENCIMENTO) VALUES ('01', 'NF', '000555%1',"
                     " 'F00001', '000000000077', '%2', 100, '2025-04-12')"_s.arg(QString::fromLatin1(codigo),
                                                         QString::fromLatin1(situacao))});
        executa({u"INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, DC)"
                 " VALUES ('000000000077', '01', '1.1.1', '2025-03-12', 50, 'D')"_s});
    }
    QStringList restantes()
    {
        return linhas(u"SELECT (SELECT COUNT(*) FROM DOCUPAG), (SELECT COUNT(*) FROM MOVIMEN)"
                      " FROM RDB$DATABASE"_s);
    }
};

TEST_F(TFormaPagamentoBOEntradaTest, PagarLiquidadoRecusaAntesDeApagar)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    executa({u"UPDATE DOCUPAG SET SITUACAO = '2' WHERE CODDOCTO = '0005552'"_s});
    EXPECT_EQ(mensagemDe([&] { bo.ExcluiFinanceiroEntrada(nota(200)); }),
              u"Já existem Documentos Liquidados.\rEstorne os documentos antes de executar esta"
              " opção."_s);
    EXPECT_EQ(restantes(), QStringList{u"2|1"_s});
}

TEST_F(TFormaPagamentoBOEntradaTest, CaixaDePeriodoFechadoRecusa)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    executa({u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM)"
             " VALUES ('01', '2025-03-13', '2025-03-31')"_s});
    EXPECT_FALSE(bo.VerificaPeriodoLancamentoCaixa(QDateTime(QDate(2025, 3, 12), QTime())));
    EXPECT_TRUE(bo.VerificaPeriodoLancamentoCaixa(QDateTime(QDate(2025, 3, 31), QTime(18, 0))));
    EXPECT_FALSE(bo.VerificaPeriodoLancamentoCaixa(QDateTime(QDate(2025, 4, 1), QTime())));
    EXPECT_EQ(mensagemDe([&] { bo.ExcluiFinanceiroEntrada(nota(200)); }),
              u"Não será possível realizar o estorno do movimento de caixa.\rExistem lançamentos"
              " integrados deste documento no caixa, e o\rperíodo em que estes foram lançados já"
              " foi fechado."_s);
    EXPECT_EQ(restantes(), QStringList{u"0|1"_s}); // the caller's transaction decides
}

TEST_F(TFormaPagamentoBOEntradaTest, ExcluiPagarCaixaEContabilidade)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    EXPECT_TRUE(bo.VerificaPeriodoLancamentoCaixa(QDateTime(QDate(2001, 1, 1), QTime())));
    EXPECT_TRUE(bo.ExcluiFinanceiroEntrada(nota(200)));
    EXPECT_EQ(restantes(), QStringList{u"0|0"_s});
}

} // namespace

namespace {

TEST(TFormaPagamentoBORateioTest, RestanteDaOrdemEmCentavos)
{
    EXPECT_EQ(rateioRestanteOC(200, 800, {266.67, 266.67, 266.66}),
              (QList<double>{66.67, 66.67, 66.66}));
    EXPECT_EQ(rateioRestanteOC(100, 300, {100, 100, 100}), (QList<double>{33.33, 33.33, 33.34}));
    EXPECT_EQ(rateioRestanteOC(200, 0, {100}), QList<double>());
}

class TFormaPagamentoBOGeraEntradaTest : public TFormaPagamentoBOTest
{
protected:
    TNotaEntrada notaSemPagar(const QString &pIntcxa)
    {
        TNotaEntrada n = nota(300);
        n.TipoOperacao.Codoper = u"101"_s;
        n.TipoOperacao.Gerapagar = u"N"_s;
        n.TipoOperacao.Intcxa = pIntcxa;
        n.ContaCaixa = u"1.1.1"_s;
        n.Pagamento.CodEmpresa = u"01"_s;
        n.Pagamento.Observacao = u"COMPRA DE MERCADORIAS"_s;
        TConhecimentoFrete frete;
        frete.TipoFrete = tfCIF;
        frete.Numero = u"77"_s;
        frete.Valor = 40;
        frete.Transportadora.Codemfornece = u"F00009"_s;
        frete.Pagamento.ColecaoParcelas.append(
            TParcelas(u"CT"_s, u"77"_s, QDateTime(QDate(2025, 4, 1), QTime()), 40, 0));
        n.ColConhecimentosFrete.append(frete);
        return n;
    }
    QStringList caixa()
    {
        return linhas(u"SELECT CODEMPRESA, CONTACX, DC, VALORMOV, NUMORD, NUMDOCORIG, HISTORICO"
                      " FROM MOVIMEN"_s);
    }
};

TEST_F(TFormaPagamentoBOGeraEntradaTest, DocumentosJaExistentesListados)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    for (const char *codigo : {"0005551", "0005552"})
        executa({u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD,"
                 " SITUACAO, VALORDOCTO, DT_VENCIMENTO) VALUES ('01', 'DP', '%1', 'F00001',"
                 " '000000000001', '1', 10, '2025-04-12')"_s.arg(QString::fromLatin1(codigo))});
    TNotaEntrada n = notaSemPagar(u"1"_s);
    for (const char *codigo : {"0005551", "0005552", "0005553"})
        n.Pagamento.ColecaoParcelas.append(TParcelas(u"DP"_s, QString::fromLatin1(codigo),
                                                     QDateTime(QDate(2025, 4, 12), QTime()),
                                                     100, 0));
    EXPECT_EQ(mensagemDe([&] { bo.GeraFormaPagamento(n, false); }),
              u"Já existe(m) documento(s) a pagar no banco de dados com o(s) código(s):\r"
              "0005551,0005552."_s);
}

TEST_F(TFormaPagamentoBOGeraEntradaTest, CaixaDaEntradaEFreteCIF)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    TNotaEntrada n = notaSemPagar(u"2"_s);
    // A branch without an initial balance gets the warning, for after the transaction.
    EXPECT_EQ(bo.GeraFormaPagamento(n, false),
              QStringList{u"Saldo desta empresa não foi inicializado.\rO movimento de caixa não"
                          " será realizado."_s});
    EXPECT_EQ(caixa(), QStringList());

    executa({u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO) VALUES ('01', '2025-01-01')"_s});
    EXPECT_EQ(bo.GeraFormaPagamento(n, false), QStringList());
    EXPECT_EQ(caixa(), QStringList{u"01|1.1.1|D|300|000000000077|01F000010005|COMPRA DE "
                                   "MERCADORIAS"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUPAG"_s), QStringList{u"0"_s}); // CIF freight

    // Asked first: a "no" writes no cash row, and the earlier one is reversed.
    n.TipoOperacao.Intcxa = u"3"_s;
    bo.GeraFormaPagamento(n, false);
    EXPECT_EQ(caixa(), QStringList());
    bo.GeraFormaPagamento(n, true);
    EXPECT_EQ(caixa().size(), 1);
}

} // namespace

namespace {

TEST_F(TFormaPagamentoBOGeraEntradaTest, PagarDasParcelasSubstituiOAnterior)
{
    executa({u"CREATE OR ALTER PROCEDURE PGERANUMORD RETURNS (NUM INTEGER) AS "
             "BEGIN NUM = GEN_ID(G_NUMORD, 1); END"_s,
             u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAPAGAR) VALUES ('101', 'COMPRA',"
             " 'S')"_s});
    const TFormaPagamentoBO bo(conexao(), sessao);
    TNotaEntrada n = notaSemPagar(u"1"_s);
    n.TipoOperacao.Gerapagar = u"S"_s;
    n.Pagamento.TipoDoc = u"DP"_s;
    n.Data_Emissao = QDateTime(QDate(2025, 3, 11), QTime(0, 0));
    for (const auto &[codigo, mes] : {std::pair{"0005551", 4}, std::pair{"0005552", 5}})
        n.Pagamento.ColecaoParcelas.append(TParcelas(u"DP"_s, QString::fromLatin1(codigo),
                                                     QDateTime(QDate(2025, mes, 12), QTime()),
                                                     150, 0));
    const TNotaEntrada copia = n;
    bo.GeraFormaPagamento(n, false);
    const QStringList esperado{u"0005551|F00001|000000000077|150"_s,
                               u"0005552|F00001|000000000077|150"_s};
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO FROM DOCUPAG"
                     " ORDER BY CODDOCTO"_s),
              esperado);

    TNotaEntrada outra = copia; // saved again: the receipt's payables are replaced
    bo.GeraFormaPagamento(outra, false);
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO FROM DOCUPAG"
                     " ORDER BY CODDOCTO"_s),
              esperado);
}

} // namespace

namespace {

TEST_F(TFormaPagamentoBOTest, DocumentosDoFornecedorESemAgrupamento)
{
    executa({u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DOCTOFORNEC01,"
             " DOCTOFORNEC03) VALUES ('01', 'F00001', '000555', 'A1', 'C3')"_s});
    EXPECT_EQ(RetornaDocumentosFornecedor(conexao(), u"01"_s, u"000555"_s, u"F00001"_s),
              (QStringList{u"A1"_s, u"C3"_s}));
    EXPECT_EQ(RetornaDocumentosFornecedor(conexao(), u"01"_s, u"000999"_s, u"F00001"_s),
              QStringList());

    const TFormaPagamentoBO bo(conexao(), sessao);
    QStringList mensagens;
    EXPECT_FALSE(bo.VerificaDocumentoAgrupado(u"NF"_s, u"000555"_s, u"F00001"_s,
                                              [&](const QString &m) { mensagens << m; }));
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_FALSE(bo.BuscaDocPagAgrupado(u"000555"_s, u"01"_s, u"NF"_s, u"F00001"_s));
    EXPECT_FALSE(bo.RetornaCondPag(u"999"_s));
}

} // namespace

namespace {

TEST_F(TFormaPagamentoBOTest, ImportacaoDoFinanceiroEntreOperacoes)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    TCdoperc nota;
    nota.Codoper = u"201"_s;
    nota.Gerarec = u"N"_s;
    nota.Intcxa = u"2"_s;
    TPedidoc pedido;
    pedido.Codempresa = u"01"_s;
    pedido.Tipopedido = u"55"_s;
    pedido.Codpedido = u"00000010"_s;
    pedido.Operacao->Codoper = u"201"_s;
    pedido.Operacao->Gerarec = u"S"_s;
    EXPECT_EQ(bo.validaImportaFinanceiro(&nota, &pedido), QString()); // the same operation
    EXPECT_EQ(bo.validaImportaFinanceiro(&nota, nullptr), QString());

    pedido.Operacao->Codoper = u"202"_s;
    EXPECT_EQ(bo.validaImportaFinanceiro(&nota, &pedido), QString()); // nothing generated yet
    executa({u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG,"
             " SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '1', '5500000010', '1',"
             " '2025-04-10')"_s});
    EXPECT_EQ(bo.validaImportaFinanceiro(&nota, &pedido),
              u"documento original gerou receber, mas a operação da nota fiscal não gera"_s);

    executa({u"INSERT INTO PAGAMENTODIGITAL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUS, VALOR)"
             " VALUES ('01', '55', '00000010', 1, 20)"_s});
    EXPECT_EQ(bo.validaImportaFinanceiro(&nota, &pedido),
              u"Não será possível importar a Pré-venda 00000010.\r\rA Pré-venda possui pagamentos"
              " com carteira digital\rque não foram efetivados."_s);
}

} // namespace

namespace {

TEST_F(TFormaPagamentoBOTest, CreditoDaDevolucaoDaVenda)
{
    const TFormaPagamentoBO bo(conexao(), sessao);
    auto cabecalho = std::make_shared<TPedidoc>();
    cabecalho->Tipopedido = u"51"_s;
    cabecalho->Codpedido = u"00000042"_s;
    cabecalho->Cliente->Codcliente = u"00000001"_s;
    TVenda venda(cabecalho);
    TVendaNF vendaNF(venda);
    vendaNF.DataEmissao = QDate(2025, 3, 10);
    EXPECT_TRUE(bo.GeraCreditoDevolucao(vendaNF, 35.5));
    EXPECT_EQ(linhas(u"SELECT TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO,"
                     " TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO"
                     " FROM CREDITOS"_s),
              QStringList{u"51|00000042|00000001|C|0|00000000|10/03/2025|35,5"_s});
}

} // namespace

namespace {

/// Operation 501 writes cash only; 502 also generates receivables.
class TFormaPagamentoBOVendaTest : public TFormaPagamentoBOTest
{
protected:
    void SetUp() override
    {
        TFormaPagamentoBOTest::SetUp();
        executa(
            {u"CREATE OR ALTER PROCEDURE PGERANUMORD RETURNS (NUM INTEGER) AS "
             "BEGIN NUM = GEN_ID(G_NUMORD, 1); END"_s,
             u"INSERT INTO CDOPERC (CODOPER, GERAREC, INTCXA, INTBAN, INTPREDATA) VALUES "
             "('501', 'N', '2', '1', '1')"_s,
             u"INSERT INTO CDOPERC (CODOPER, GERAREC, INTCXA, INTBAN, INTPREDATA) VALUES "
             "('502', 'S', '2', '1', '1')"_s,
             u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)"_s,
             u"INSERT INTO CARTCON (CODIGO, CODCLIENTE, CODPRAZO) VALUES ('C1', '00000001', "
             "'030')"_s});
        auto cabecalho = std::make_shared<TPedidoc>();
        cabecalho->Codempresa = u"01"_s;
        cabecalho->Tipopedido = u"51"_s;
        cabecalho->Codpedido = u"00000123"_s;
        base = std::make_unique<TVenda>(cabecalho);
        venda = std::make_unique<TVendaNF>(*base);
        venda->NumNF = u"123"_s;
        venda->SerieNF = u"1"_s;
        venda->DataEmissao = QDate(2025, 3, 10);
    }

    TFormaPagamentoPelvora resumo(const QString &pOperacao, const QString &pPedido) const
    {
        TFormaPagamentoPelvora fp;
        fp.CodOperc = pOperacao;
        fp.CodEmpresaLogada = u"01"_s;
        fp.TipoPedidoNF = u"51"_s;
        fp.CodPedidoNF = pPedido;
        fp.CodNumeroNF = u"123"_s;
        fp.SerieNF = u"1"_s;
        fp.CodDoctoNF = u"DP"_s;
        fp.CodCliente = u"00000001"_s;
        fp.DataMov = QDateTime(QDate(2025, 3, 10), QTime(0, 0));
        fp.Dinheiro = 10;
        fp.Caixa.Numord = u"000000000500"_s;
        fp.Caixa.Codempresa = u"01"_s;
        fp.Caixa.Contacx = u"1.1.1"_s;
        fp.Caixa.Dt_movimento = fp.DataMov;
        fp.Caixa.Historico = u"VENDA"_s;
        fp.Caixa.Valormov = 10;
        fp.Caixa.Dc = u"C"_s;
        fp.Caixa.Numdocorig = u"51"_s + pPedido;
        TPedidos pedido;
        pedido.CodEmpresa = u"01"_s;
        pedido.TipoPedido = u"51"_s;
        pedido.CodPedido = pPedido;
        pedido.TipoPedidoImportado = u"51"_s;
        pedido.CodPedidoImportado = pPedido;
        fp.ColecaoPedidos.append(pedido);
        return fp;
    }

    std::unique_ptr<TVenda> base;
    std::unique_ptr<TVendaNF> venda;
};

TEST_F(TFormaPagamentoBOVendaTest, CaixaEFechamentoNumaTransacao)
{
    TFormaPagamentoBO bo(conexao(), sessao);
    bo.DefineEspera([](std::chrono::milliseconds) {});
    TFormaPagamentoPelvora fp = resumo(u"501"_s, u"00000123"_s);
    bo.GeraFormaPagamento(fp, *venda, nullptr, false, 0);
    EXPECT_EQ(linhas(u"SELECT NUMORD, CONTACX, VALORMOV, NUMDOCORIG FROM MOVIMEN"_s),
              QStringList{u"000000000500|1.1.1|10|5100000123"_s});
    EXPECT_EQ(linhas(u"SELECT TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO FROM ENCEFAT"_s),
              QStringList{u"51|00000123|10"_s});
    EXPECT_FALSE(conexao().EmTransacao());

    // A failure after the cash step (a number the receivable cannot be made of) leaves no cash
    // row and no closure.
    executa({u"DELETE FROM MOVIMEN"_s, u"DELETE FROM ENCEFAT"_s});
    fp = resumo(u"502"_s, u"00000123"_s);
    fp.CodNumeroNF = u"12X"_s;
    EXPECT_EQ(mensagemDe([&] { bo.GeraFormaPagamento(fp, *venda, nullptr, false, 0); }),
              u"Ocorreu um erro ao gerar forma de pagamento:\rMotivo: Falha ao retornar número do"
              " documento a receber para nota fiscal."_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"0"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT"_s), QStringList{u"0"_s});
    EXPECT_FALSE(conexao().EmTransacao());
}

TEST_F(TFormaPagamentoBOVendaTest, OperacaoInexistenteLevanta)
{
    TFormaPagamentoBO bo(conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo(u"999"_s, u"00000123"_s);
    EXPECT_EQ(mensagemDe([&] { bo.GeraFormaPagamento(fp, *venda, nullptr, false, 0); }),
              u"Tipo de operação \"999\" não encontrado: a forma de pagamento da nota fiscal não"
              " foi gerada."_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIMEN"_s), QStringList{u"0"_s});
}

TEST_F(TFormaPagamentoBOVendaTest, PausaDoCaixaPelaSerie)
{
    struct Caso
    {
        QString serie;
        QList<qint64> esperas;
    };
    const Caso casos[] = {{u"5"_s, {1000}}, {u"85"_s, {1700}}, {u"10"_s, {}}, {u"100"_s, {}}};
    int pedido = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.serie.toStdString());
        TFormaPagamentoBO bo(conexao(), sessao);
        QList<qint64> esperas;
        bo.DefineEspera([&](std::chrono::milliseconds pTempo) { esperas << pTempo.count(); });
        TFormaPagamentoPelvora fp = resumo(u"501"_s, u"0000020%1"_s.arg(++pedido));
        fp.SerieNF = caso.serie;
        fp.Caixa.Contacx.clear(); // the pause comes before the row, written or not
        bo.GeraFormaPagamento(fp, *venda, nullptr, false, 0);
        EXPECT_EQ(esperas, caso.esperas);
    }
}

TEST_F(TFormaPagamentoBOVendaTest, ReceberDosConveniosPeloNumeroDaNota)
{
    TFormaPagamentoBO bo(conexao(), sessao);
    bo.DefineEspera([](std::chrono::milliseconds) {});
    TFormaPagamentoPelvora fp = resumo(u"502"_s, u"00000123"_s);
    fp.Dinheiro = 0;
    fp.Caixa = TMovimen();
    fp.GerouReceber = true;
    fp.Receber.CodPrazo = u"030"_s;
    for (double valor : {0.0, 40.0, 60.0}) {
        TFormaConvenio convenio;
        convenio.CodConvenio = u"C1"_s;
        convenio.CodPrazo = u"030"_s;
        convenio.setValorConv(valor);
        fp.ListaConvenio.Itens.push_back(convenio);
    }
    bo.GeraFormaPagamento(fp, *venda, nullptr, false, 0);
    // The first agreement has no value: its row, no receivable.
    EXPECT_EQ(fp.ListaConvenio.Itens.at(0).Documento, QString());
    EXPECT_EQ(fp.ListaConvenio.Itens.at(1).Documento, u"123102"_s);
    EXPECT_EQ(fp.ListaConvenio.Itens.at(2).Documento, u"123103"_s);
    EXPECT_EQ(linhas(u"SELECT CODDOCTO, CODCLIENTE, CAST(VALORDOCTO * 100 AS INTEGER) FROM DOCUREC"
                     " ORDER BY CODDOCTO"_s),
              (QStringList{u"123102-A|00000001|4000"_s, u"123103-A|00000001|6000"_s}));
}

} // namespace
