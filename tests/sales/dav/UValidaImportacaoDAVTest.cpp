#include "sales/dav/UValidaImportacaoDAV.h"

#include "parameters/company/UCdoperc.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "tests/sales/dav/VendaDeTeste.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TValidaImportacaoDAVTest : public TVendaDeTeste
{
protected:
    void TearDown() override
    {
        QFile::remove(PastaAplicacao::Caminho() + u"PelvoraECF.Ini"_s);
        TVendaDeTeste::TearDown();
    }

    static void defineTruncarred(const QString &pValor)
    {
        TIniFile ini(PastaAplicacao::Caminho() + u"PelvoraECF.Ini"_s);
        ini.WriteString(u"LOCALCONFIG"_s, u"TRUNCARRED"_s, pValor);
    }

    static TPedidoc pedidoFaturado(double pPreco, double pQuantidade)
    {
        TPedidoc p;
        p.Codempresa = u"01"_s;
        p.Tipopedido = u"55"_s;
        p.Faturado = u"S"_s;
        TPedidoi item;
        item.Precounit = pPreco;
        item.Quantidade = pQuantidade;
        p.Itens->append(item);
        return p;
    }

    static TCdoperc operacao(const QString &pAtualest)
    {
        TCdoperc c;
        c.Atualest = pAtualest;
        return c;
    }
};

} // namespace

TEST_F(TValidaImportacaoDAVTest, NomeDaRotinaNasMensagens)
{
    EXPECT_EQ(TValidaImportacaoDAV::NomeRotina(1), u"a Digitação e Emissão de Nota Fiscal"_s);
    EXPECT_EQ(TValidaImportacaoDAV::NomeRotina(6), u"a Transferência de Estoque Simples"_s);
    EXPECT_EQ(TValidaImportacaoDAV::NomeRotina(7), u"a NFS-E"_s);
    EXPECT_EQ(TValidaImportacaoDAV::NomeRotina(0), u"o pedido em questão"_s);
}

TEST_F(TValidaImportacaoDAVTest, NomeDoDocumentoPeloRegimeDaFilial)
{
    EXPECT_EQ(TValidaImportacaoDAV::NomeDocumento(conexao()), u"o DAV"_s);
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    EXPECT_EQ(TValidaImportacaoDAV::NomeDocumento(conexao()), u"a Pré-Venda"_s);
    executa(u"INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'S')"_s);
    EXPECT_EQ(TValidaImportacaoDAV::NomeDocumento(conexao()), u"o DAV"_s);
}

TEST_F(TValidaImportacaoDAVTest, TruncaOuArredondaConformeOTerminal)
{
    // No file: rounds.
    EXPECT_DOUBLE_EQ(TValidaImportacaoDAV::ValorDuasCasas(3.337), 3.34);
    defineTruncarred(u"T"_s);
    EXPECT_DOUBLE_EQ(TValidaImportacaoDAV::ValorDuasCasas(3.337), 3.33);
    defineTruncarred(u"A"_s);
    EXPECT_DOUBLE_EQ(TValidaImportacaoDAV::ValorDuasCasas(3.337), 3.34);
    defineTruncarred(QString());
    EXPECT_DOUBLE_EQ(TValidaImportacaoDAV::ValorDuasCasas(3.337), 3.34);
}

TEST_F(TValidaImportacaoDAVTest, TotalDoPedidoComDescontosFreteETotalGravado)
{
    TPedidoc p = pedidoFaturado(1.1125, 3); // 3.3375 per line
    TPedidoi cancelado;
    cancelado.Precounit = 10;
    cancelado.Descontovlr = 1;
    cancelado.Acrescimovlr = 0.5;
    cancelado.Quantidade = 2;
    cancelado.Cancelado = u"S"_s;
    p.Itens->append(cancelado); // 19.00, counted all the same
    p.Descontovlr = 2;
    p.Vlracrescimo = 1;
    p.Frete = 5;
    p.Tipofrete = u"1"_s;
    EXPECT_NEAR(TValidaImportacaoDAV::TotalDoPedido(p), 3.34 + 19 - 2 + 1, 1e-9);
    p.Tipofrete = u" 2 "_s;
    EXPECT_NEAR(TValidaImportacaoDAV::TotalDoPedido(p), 3.34 + 19 - 2 + 1 + 5, 1e-9);
    defineTruncarred(u"T"_s);
    EXPECT_NEAR(TValidaImportacaoDAV::TotalDoPedido(p), 3.33 + 19 - 2 + 1 + 5, 1e-9);

    TPedidoc semValor;
    semValor.Totalpedido = 42;
    semValor.Tipofrete = u"5"_s;
    semValor.Frete = 3;
    EXPECT_NEAR(TValidaImportacaoDAV::TotalDoPedido(semValor), 45, 1e-9);
}

TEST_F(TValidaImportacaoDAVTest, TotalPagoSemTrocoNemCreditoGerado)
{
    TColPagamentos pagamentos(&conexao());
    pagamentos.Dinheiro = 150;
    pagamentos.Dav_encerramento.TrocoGerado = 20;
    pagamentos.Dav_encerramento.CreditoGerado = 30;
    EXPECT_NEAR(TValidaImportacaoDAV::TotalPago(pagamentos), 100, 1e-9);
}

TEST_F(TValidaImportacaoDAVTest, TotalPagoToleraDoisCentavos)
{
    const TPedidoc p = pedidoFaturado(100, 1);
    struct Caso { double pago; bool falha; };
    for (const Caso c : {Caso{100, false}, Caso{100.02, false}, Caso{99.98, false},
                         Caso{100.03, true}, Caso{99.97, true}}) {
        TListaInconsistencias lista;
        TValidaImportacaoDAV::VerificaTotalPago(conexao(), p, c.pago, lista);
        EXPECT_EQ(lista.listaCodigos, c.falha ? QStringList{u"11"_s} : QStringList{}) << c.pago;
        EXPECT_EQ(lista.listaInconsistencias.size(), lista.listaDescricao.size());
    }

    TPedidoc naoFaturado = p;
    naoFaturado.Faturado = u"N"_s;
    TPedidoc orcamento = p;
    orcamento.Tipodav = u"O "_s;
    for (const TPedidoc *semConferencia : {&naoFaturado, &orcamento}) {
        TListaInconsistencias lista;
        TValidaImportacaoDAV::VerificaTotalPago(conexao(), *semConferencia, 0, lista);
        EXPECT_TRUE(lista.listaInconsistencias.isEmpty());
    }
}

TEST_F(TValidaImportacaoDAVTest, RegraDeAtualizacaoDeEstoque)
{
    const TCdoperc atualiza = operacao(u" s "_s);
    const TCdoperc naoAtualiza = operacao(u"N"_s);
    struct Caso
    {
        const TCdoperc *dav;
        const TCdoperc *nf;
        bool faturado;
        QString curto; // empty: passes
    };
    const QString ambos = u"Ambos os Tipos de Operação tem o parâmetro \"Atualizar estoque\" marcado."_s;
    const QString falta = u"O Tipo de Operação do pedido em questão não tem o parâmetro "
                          "\"Atualizar estoque\" marcado."_s;
    const Caso casos[] = {
        {nullptr, &naoAtualiza, false, falta},
        {nullptr, &naoAtualiza, true, QString()},
        {nullptr, &atualiza, true, QString()},
        {&atualiza, &atualiza, true, ambos},
        {&atualiza, &atualiza, false, QString()},
        {&atualiza, &naoAtualiza, false, falta},
        {&atualiza, &naoAtualiza, true, QString()},
        {&naoAtualiza, &naoAtualiza, false, QString()},
        {&naoAtualiza, &atualiza, true, QString()},
    };
    for (const Caso &c : casos) {
        TListaInconsistencias lista;
        TValidaImportacaoDAV::VerificaAtualizacaoEstoque(c.dav, *c.nf, c.faturado, u"o DAV"_s,
                                                         TValidaImportacaoDAV::NomeRotina(0), lista);
        if (c.curto.isEmpty()) {
            EXPECT_TRUE(lista.listaInconsistencias.isEmpty()) << lista.listaInconsistencias.join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(lista.listaCodigos, QStringList{u"10"_s});
        ASSERT_EQ(lista.listaInconsistencias, QStringList{c.curto});
        ASSERT_EQ(lista.listaDescricao.size(), 1);
    }

    TListaInconsistencias lista;
    TValidaImportacaoDAV::VerificaAtualizacaoEstoque(&atualiza, naoAtualiza, false,
                                                     u"a Pré-Venda"_s,
                                                     TValidaImportacaoDAV::NomeRotina(2), lista);
    EXPECT_EQ(lista.listaDescricao.value(0),
              u"O Tipo de Operação da NFC-E não tem o parâmetro \"Atualizar estoque\" marcado e "
              "a Pré-Venda não está faturado.\rUtilize na NFC-E um Tipo de Operação que tem o "
              "parâmetro em questão marcado."_s);
}

TEST_F(TValidaImportacaoDAVTest, DocumentoDeTransferenciaQueLevouOOrcamento)
{
    EXPECT_EQ(TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(conexao(), u"000123"_s, u"01"_s),
              QString());
    executa(u"INSERT INTO TRANSF_ESTOQUE (ID_TRANSF_ESTOQUE, CODEMPRESA_ORIGEM, "
            "CODEMPRESA_DESTINO, DATATRANSFERENCIA, HORATRANSFERENCIA, CODUSUA, DOCUMENTO, "
            "ORCAMENTO, SITUACAO) VALUES (1, '01', '02', '2026-01-05', '10:00', 'JOSE', "
            "'TR0001', '000123', 1)"_s);
    executa(u"INSERT INTO TRANSF_ESTOQUE (ID_TRANSF_ESTOQUE, CODEMPRESA_ORIGEM, "
            "CODEMPRESA_DESTINO, DATATRANSFERENCIA, HORATRANSFERENCIA, CODUSUA, DOCUMENTO, "
            "ORCAMENTO, SITUACAO) VALUES (2, '01', '02', '2026-01-05', '10:00', 'JOSE', "
            "'TR0002', '000124', 2)"_s);
    EXPECT_EQ(TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(conexao(), u"000123"_s, u"01"_s),
              u"TR0001"_s);
    EXPECT_EQ(TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(conexao(), u"000123"_s, u"02"_s),
              QString());
    // Cancelled transfers do not hold the quotation.
    EXPECT_EQ(TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(conexao(), u"000124"_s, u"01"_s),
              QString());
    // The quotation number is a value, never part of the statement.
    EXPECT_EQ(TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(conexao(), u"1' OR '1"_s, u"01"_s),
              QString());
}
