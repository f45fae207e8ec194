#include "sales/dav/UDavFaturadoBO.h"

#include "core/data/ErroDao.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamdavDao.h"
#include "platform/EBase.h"
#include "sales/dav/UDavFaturamentoBO.h"
#include "sales/dav/UFactoryDAVBO.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/payments/UPagamentoColecao.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class TDavFaturadoTest : public TVendaDeTeste
{
protected:
    void SetUp() override
    {
        TVendaDeTeste::SetUp();
        TSessao::get().DefineDataMovimento(QDate(2024, 3, 10));
        TVendaBO::DefineFabricaItemBO([this](TFbConexao &) { return itemBO(); });
        sequencia(u"GEN_DAV01"_s, 41);
        sequencia(u"G_NUMORD"_s, 0);
        for (const char *codigo : {"000001", "000002"})
            executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                    "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 3, 0)"_s.arg(
                        QString::fromLatin1(codigo)));
        TCdoperc operacao;
        operacao.Codoper = u"001"_s;
        operacao.Descricao = u"VENDA"_s;
        operacao.Intcxa = u"2"_s;
        operacao.Intpredata = u"2"_s;
        operacao.Intban = u"2"_s;
        operacao.Gerarec = u"S"_s;
        operacao.Atualest = u"N"_s;
        TCdopercDaoImpl(conexao()).FInsere(operacao);
        parametros(0, 0, 0);
    }
    void TearDown() override
    {
        TDavValidaEstoqueBO::destruirInstancia();
        TVendaBO::DefineFabricaItemBO({});
        TVendaDeTeste::TearDown();
    }

    /// The branch's DAV parameters: cash accounts 1.01 (cash), 1.02 (change), 1.03 (receivable).
    void parametros(int pAcaoAoValidar, int pTrocoCredito, int pDinheiroTroco)
    {
        executa(u"DELETE FROM PARAMDAV"_s);
        TParamdav p;
        p.Codempresa = u"01"_s;
        p.Tpodav = u"001"_s;
        p.ValidarEstoque = 0;
        p.AcaoAoValidarEstoque = pAcaoAoValidar;
        p.ValidaQtdePerdida = 1;
        p.Efetuarreserva = 0;
        p.ContaCaixaDinheiro = u"1.01"_s;
        p.ContaCaixaTroco = u"1.02"_s;
        p.ContaCaixaReceber = u"1.03"_s;
        p.GeraTrocoCredito = pTrocoCredito;
        p.DinheiroGerarTrocoCredito = pDinheiroTroco;
        TParamdavDao(conexao()).FInsere(p);
        TParametrosBO::DestroyInstancia();
    }
    /// A billed DAV of the branch handled by the processor the factory gives.
    std::shared_ptr<TVenda> vendaFaturada()
    {
        auto venda = novaVenda();
        venda->TipoDAV(tpDavFaturado);
        venda->DAVFaturado = true;
        venda->Cabecalho()->Operacao = std::make_shared<TCdoperc>();
        venda->Cabecalho()->Operacao->Codoper = u"001"_s;
        venda->Cabecalho()->Operacao->Atualest = u"N"_s;
        venda->Cabecalho()->Operacao->Intban = u"2"_s;
        TParamdav parametrosDav;
        venda->Tipo(TFactoryDAV::Get(conexao(), tpDavFaturado, parametrosDav, u"01"_s));
        return venda;
    }
    int conta(const QString &pTabela)
    {
        return consulta(u"SELECT COUNT(*) FROM "_s + pTabela).value(0).toInt();
    }
};

template <class T> bool ehProcessadorFaturado(const std::shared_ptr<ITipoVenda> &p)
{
    return p && typeid(*p) == typeid(T);
}

} // namespace

TEST_F(TDavFaturadoTest, FabricaDaOsProcessadoresDoDavFaturado)
{
    TParamdav nenhuma;
    TParamdav online;
    online.Efetuarreserva = 1;
    TFbConexao &con = conexao();
    EXPECT_TRUE(ehProcessadorFaturado<TDavFaturado>(
        TFactoryDAV::Get(con, tpDavFaturado, nenhuma, u"01"_s)));
    EXPECT_TRUE(ehProcessadorFaturado<TDavFaturadoOnLine>(
        TFactoryDAV::Get(con, tpDavFaturado, online, u"01"_s)));
    EXPECT_TRUE(
        ehProcessadorFaturado<TDav>(TFactoryDAV::Get(con, tpDavFaturado, nenhuma, QString())));
}

TEST_F(TDavFaturadoTest, EstoqueCurtoNaoGravaNadaERegistraVendaPerdida)
{
    parametros(2, 0, 0);
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    auto venda = vendaFaturada();
    novoItem(*venda, u"000001"_s, 5, 10);
    try {
        venda->Tipo()->ProcessarVenda(*venda);
        FAIL() << "o estoque curto deveria impedir a gravação";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(),
                  u"Os itens abaixo não possuem estoque suficiente:\r000001-PRODUTO 000001"_s);
    }
    EXPECT_EQ(conta(u"PEDIDOC"_s), 0);
    EXPECT_EQ(conta(u"PEDIDOI"_s), 0);
    ASSERT_EQ(venda->Cabecalho()->VendaPerdida->size(), 1);
    EXPECT_DOUBLE_EQ(venda->Cabecalho()->VendaPerdida->first().qtdePerdida, 2.0);
    EXPECT_FALSE(venda->Gravada);
}

TEST_F(TDavFaturadoTest, DentroDaToleranciaGravaEFaturaODav)
{
    parametros(2, 0, 0);
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    auto venda = vendaFaturada();
    novoItem(*venda, u"000001"_s, 3.00005, 10);
    venda->Pagamentos()->Dinheiro = 30;
    venda->Tipo()->ProcessarVenda(*venda);
    EXPECT_TRUE(venda->Gravada);
    EXPECT_EQ(consulta(u"SELECT FATURADO FROM PEDIDOC"_s), QStringList{u"S"_s});
    EXPECT_EQ(conta(u"PEDIDOI"_s), 1);
    EXPECT_EQ(conta(u"ENCEFAT"_s), 1);
    EXPECT_EQ(consulta(u"SELECT DC, VALORMOV, CONTACX, NUMDOCORIG FROM MOVIMEN"_s),
              QStringList{u"C|30|1.01|55"_s + venda->CodigoPedido()});
    EXPECT_EQ(conta(u"VENDAPERDIDA"_s), 0);
}

TEST_F(TDavFaturadoTest, FalhaEmQualquerPassoDoFinanceiroNaoDeixaLinha)
{
    executa(u"CREATE EXCEPTION E_TESTE_CAIXA 'Caixa recusado.'"_s);
    executa(u"CREATE TRIGGER T_TESTE_CAIXA FOR MOVIMEN BEFORE INSERT AS BEGIN "
            "EXCEPTION E_TESTE_CAIXA; END"_s);
    auto venda = vendaFaturada();
    novoItem(*venda, u"000001"_s, 1, 100);
    venda->Pagamentos()->Dinheiro = 100;
    try {
        venda->Tipo()->ProcessarVenda(*venda);
        FAIL() << "a falha do caixa deveria desfazer a gravação";
    } catch (const std::exception &e) {
        EXPECT_TRUE(mensagemDe(e).startsWith(
            u"Não foi possível gerar caixa.\rMotivo: Não foi possível gerar caixa de dinheiro."_s))
            << mensagemDe(e).toStdString();
    }
    for (const QString &tabela : {u"PEDIDOC"_s, u"PEDIDOI"_s, u"ENCEFAT"_s, u"MOVIMEN"_s,
                                  u"DAVPV_DINHEIRO"_s, u"RESERVASI"_s})
        EXPECT_EQ(conta(tabela), 0) << tabela.toStdString();
    EXPECT_FALSE(venda->Gravada);
}

TEST_F(TDavFaturadoTest, TrocoAbatidoDoDinheiroOuLancadoAParte)
{
    struct Caso
    {
        int trocoCredito, dinheiroTroco;
        double dinheiro, troco;
        QStringList movimentos;
    };
    const Caso casos[] = {
        {1, 3, 100, 20, {u"C|80|1.01"_s}},                 // netted: one credit
        {1, 2, 100, 20, {u"C|100|1.01"_s, u"D|20|1.02"_s}}, // not netted
        {1, 3, 20, 20, {u"C|20|1.01"_s, u"D|20|1.02"_s}},   // cash not above the change
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dinheiroTroco * 1000 + int(c.dinheiro));
        executa(u"DELETE FROM MOVIMEN"_s);
        parametros(0, c.trocoCredito, c.dinheiroTroco);
        auto venda = novaVenda();
        venda->Cabecalho()->Codpedido = u"00000100"_s;
        venda->Pagamentos()->Dinheiro = c.dinheiro;
        venda->Pagamentos()->Dav_encerramento.TrocoGerado = c.troco;
        TDavFaturamentoBO faturamento(conexao());
        faturamento.gravaFinanceiro(*venda);
        EXPECT_EQ(consulta(u"SELECT DC, VALORMOV, CONTACX FROM MOVIMEN ORDER BY DC"_s),
                  c.movimentos);
    }
}

TEST_F(TDavFaturadoTest, PerguntasRespondidasAntesDaTransacao)
{
    executa(u"UPDATE CDOPERC SET INTCXA = '3' WHERE CODOPER = '001'"_s);
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Pagamentos()->Dinheiro = 50;
    TDavFaturamentoBO faturamento(conexao());
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({false});
    faturamento.RespondePerguntas(*venda);
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Deseja gerar caixa para o valor pago em Dinheiro?"_s});
    faturamento.gravaFinanceiro(*venda);
    EXPECT_EQ(mensagens.perguntas().size(), 1); // the run took the answer given before
    EXPECT_EQ(conta(u"MOVIMEN"_s), 0);
}

TEST_F(TDavFaturadoTest, ParcelasDigitadasComJurosPelaPrestacaoDoEmprestimo)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    TReceber &receber = venda->Pagamentos()->Receber;
    receber.InformouManualmente = true;
    receber.Prazo.Codprazo = u"003"_s;
    const QDateTime emissao(QDate(2024, 3, 10), QTime());
    for (int i = 1; i <= 3; ++i)
        receber.Parcelas.PAdiciona(TParcela(i, 100, 2, emissao, emissao.addMonths(i)));
    TDavFaturamentoBO faturamento(conexao());
    const auto condicao =
        faturamento.MontaCondicaoPagamento(*venda, tvNull, 0, 0, u"DP"_s);
    ASSERT_EQ(condicao->ColecaoParcelas.size(), 3);
    for (const TParcelas &parcela : condicao->ColecaoParcelas)
        EXPECT_DOUBLE_EQ(parcela.Valor, 104.03);
    EXPECT_DOUBLE_EQ(condicao->ValorTotal, 300.0);
    EXPECT_DOUBLE_EQ(condicao->TotalValorVenda, 300.0);
    EXPECT_EQ(condicao->Documento, u"0155"_s + u"00000100"_s);
    EXPECT_EQ(condicao->CodAgente, u"00000001"_s);
    // A value given by the caller (the amount still to pay) replaces the total.
    EXPECT_DOUBLE_EQ(faturamento.MontaCondicaoPagamento(*venda, tvNull, 250, 0, u"DP"_s)
                         ->ValorTotal,
                     250.0);
}

TEST_F(TDavFaturadoTest, SegundoFaturamentoReescreveEncerramentoEConvenioUmaLinha)
{
    executa(u"UPDATE CDOPERC SET GERAREC = 'N' WHERE CODOPER = '001'"_s);
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Pagamentos()->Dinheiro = 10;
    TPagamentoEmConvenio convenio;
    convenio.setCodigoConvenio(u"0001"_s);
    convenio.Matricula = u"M-77"_s;
    convenio.Conveniado = u"JOAO"_s;
    convenio.Valor = 90;
    venda->Pagamentos()->CartoesPOS.Adiciona(convenio);
    TDavFaturamentoBO faturamento(conexao());
    faturamento.gravaEncerramento(*venda);
    venda->Pagamentos()->Dinheiro = 15;
    faturamento.gravaEncerramento(*venda);
    EXPECT_EQ(consulta(u"SELECT VLRDINHEIRO, VLRCONVENIO, CONVENIO, MATRICULA FROM ENCEFAT"_s),
              QStringList{u"15|90|0001|M-77"_s});
    faturamento.GravaConvenios(*venda, TDavFaturamentoBO::ChaveLog(*venda));
    faturamento.GravaConvenios(*venda, TDavFaturamentoBO::ChaveLog(*venda));
    EXPECT_EQ(conta(u"CONVENCEFAT"_s), 1);
    EXPECT_EQ(conta(u"DOCUREC"_s), 0); // the operation generates no receivables
}

TEST_F(TDavFaturadoTest, CreditoAlemDoSaldoERecusado)
{
    executa(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
            "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, "
            "VALORAPROVEITADO) VALUES ('01', '55', '00000050', '00000001', 'C', '0', "
            "'00000000', '2024-03-01', 30, 20)"_s);
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Cabecalho()->Id_davpv = u"2024000000001"_s;
    TDavpv_credito usado;
    usado.CodEmpresa = u"01"_s;
    usado.Tipodocumento = u"55"_s;
    usado.Documento = u"00000050"_s;
    usado.Valorreservado = 15; // only 10 left
    venda->Pagamentos()->Creditos.PAdiciona(usado);
    TDavFaturamentoBO faturamento(conexao());
    try {
        faturamento.AproveitaCredito(*venda, u"0155"_s, nullptr);
        FAIL() << "o uso além do saldo deveria ser recusado";
    } catch (const std::exception &e) {
        EXPECT_TRUE(mensagemDe(e).contains(u"maior que o saldo disponível"_s))
            << mensagemDe(e).toStdString();
    }
    EXPECT_EQ(consulta(u"SELECT VALORAPROVEITADO FROM CREDITOS"_s), QStringList{u"20"_s});
}

TEST_F(TDavFaturadoTest, OnLineGravaCadaItemEFaturaNoFim)
{
    auto venda = novaVenda();
    venda->TipoDAV(tpDavFaturado);
    venda->DAVFaturado = true;
    venda->Cabecalho()->Operacao = std::make_shared<TCdoperc>();
    venda->Cabecalho()->Operacao->Codoper = u"001"_s;
    TParamdav online;
    online.Efetuarreserva = 1;
    venda->Tipo(TFactoryDAV::Get(conexao(), tpDavFaturado, online, u"01"_s));
    auto item = std::make_shared<TItem>();
    item->Venda = venda.get();
    item->Produto = std::make_shared<TProduto>();
    item->Produto->Codprod = u"000001"_s;
    item->Unidade = u"UN"_s;
    item->CodGrade = u"0000"_s;
    TCompprod grade;
    grade.Codgrade = u"0000"_s;
    item->EstoqueVariacao = grade;
    item->Quantidade = 1;
    item->PrecoVenda = 10;
    item->Alterado = true;
    venda->AdicionarItem(item);
    EXPECT_TRUE(venda->Gravada);
    EXPECT_EQ(conta(u"PEDIDOI"_s), 1);
    EXPECT_EQ(consulta(u"SELECT FATURADO FROM PEDIDOC"_s), QStringList{u"N"_s});

    venda->Pagamentos()->Dinheiro = 10;
    venda->Tipo()->ProcessarVenda(*venda);
    EXPECT_EQ(consulta(u"SELECT FATURADO FROM PEDIDOC"_s), QStringList{u"S"_s});
    EXPECT_EQ(consulta(u"SELECT DC, VALORMOV FROM MOVIMEN"_s), QStringList{u"C|10"_s});
    EXPECT_EQ(conta(u"ENCEFAT"_s), 1);
}

// A box lowered from a unit product and a subdivided base reserve the unit and the derived
// products. The reservation lines are written when the DAV is only saved, or invoiced by an
// operation that keeps the stock; invoiced by one that moves it, the stock leaves in the same
// save and no line is left.
TEST_F(TDavFaturadoTest, ReservaPeloProdutoDeBaixaEPelaSubdivisao)
{
    struct TCaso
    {
        const char *nome;
        TOperacao gravaFatura;
        bool faturado;
        const char *atualest;
        QStringList linhas;
        QStringList bloqueadas;
    };
    const QStringList reservadas{u"000005|0000|3000"_s, u"000013|0000|1000"_s,
                                 u"000014|0000|1000"_s};
    const QStringList bloqueadas{u"000005|3000"_s, u"000013|1000"_s, u"000014|1000"_s};
    const QStringList livres{u"000005|0"_s, u"000013|0"_s, u"000014|0"_s};
    const TCaso casos[] = {
        {"só gravado", TOperacao::toGravar, false, "N", reservadas, bloqueadas},
        {"faturado sem mover estoque", TOperacao::toFaturar, true, "N", reservadas, bloqueadas},
        {"faturado movendo estoque", TOperacao::toFaturar, true, "S", {}, livres},
    };
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    for (const char *produto : {"000005", "000012", "000013", "000014"})
        executa(u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) "
                "VALUES ('%1', 'PRODUTO %1', 'UN') MATCHING (CODPROD)"_s.arg(
                    QString::fromLatin1(produto)));
    executa(u"UPDATE PRODUTO SET CODPRODBAIXA = '000005' WHERE CODPROD = '000001'"_s);
    executa(u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
            "VALUES ('000012', '000013', 50, 50)"_s);
    executa(u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
            "VALUES ('000012', '000014', 50, 50)"_s);
    const QString linhas = u"SELECT CODPROD, CODGRADE, CAST(QUANTIDADE * 1000 AS INTEGER) "
                           "FROM RESERVASI ORDER BY CODPROD"_s;
    const QString bloqueio = u"SELECT CODPROD, CAST(QUANTBLOQUEADA * 1000 AS INTEGER) "
                             "FROM COMPPROD WHERE CODPROD IN ('000005', '000013', '000014') "
                             "ORDER BY CODPROD"_s;
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(u"DELETE FROM RESERVASI"_s);
        executa(u"DELETE FROM RESERVASC"_s);
        executa(u"DELETE FROM COMPPROD WHERE CODPROD IN ('000005', '000012', '000013', "
                "'000014')"_s);
        for (const char *produto : {"000005", "000012", "000013", "000014"})
            executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                    "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 10, 0)"_s.arg(
                        QString::fromLatin1(produto)));
        auto venda = vendaFaturada();
        venda->DAVFaturado = caso.faturado;
        venda->GravaFatura = caso.gravaFatura;
        venda->Cabecalho()->Operacao->Atualest = QString::fromLatin1(caso.atualest);
        auto caixa = novoItem(*venda, u"000001"_s, 3, 10);
        caixa->Produto->Codprodbaixa = u"000005"_s;
        novoItem(*venda, u"000012"_s, 2, 20);
        venda->Pagamentos()->Dinheiro = 70;
        venda->Tipo()->ProcessarVenda(*venda);
        EXPECT_TRUE(venda->Gravada);
        EXPECT_EQ(consulta(linhas), caso.linhas);
        EXPECT_EQ(consulta(bloqueio), caso.bloqueadas);
        executa(u"DELETE FROM PEDIDOI"_s);
        executa(u"DELETE FROM PEDIDOC"_s);
    }
}
