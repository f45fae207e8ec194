#include "sales/screens/ImpOrcam.h"

#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"
#include "stock/serials/InfSeries.h"
#include "stock/serials/ItensImpSeriais.h"
#include "stock/serials/classKit.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Branch 01; quotation 00000123 of customer 00000001 on term 001: 2 of 000001 (serials) at
/// 10.00 and 1 of 000002 at 5.00.
class TFImpOrcamTest : public ::testing::Test
{
protected:
    TFImpOrcamTest()
    {
        // The document business object reads on the shared connection.
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        funcoes::CodEmpresaAtual = u"01"_s;
        banco.Executa({
            u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', "
            "'MATRIZ', 'GO') MATCHING (CODEMPRESA)"_s,
            u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000001', "
            "'MERCEARIA BOA VISTA', 'N')"_s,
            u"UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('000', "
            "'A VISTA', 1) MATCHING (CODPRAZO)"_s,
            u"UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('001', "
            "'30 DIAS', 1) MATCHING (CODPRAZO)"_s,
            u"UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('003', "
            "'FINANCEIRA', 3) MATCHING (CODPRAZO)"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, GRADE) VALUES ('000001', "
            "'BICICLETA', 'S', 0)"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, GRADE) VALUES ('000002', "
            "'CAPACETE', 'N', 0)"_s,
            u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO, "
            "CODPRAZO, CANCELADO, VENDATROCA) VALUES ('01', '00000123', '00000001', '2026-12-10', "
            "25, '001', 'N', 'V')"_s,
            u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
            "VALUES ('01', '00000123', '000001', '0000', 2, 10)"_s,
            u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) "
            "VALUES ('01', '00000123', '000002', '0000', 1, 5)"_s,
        });
        parametro(u"PARATLM"_s, u"IMPORTAORCAMENTOFAT"_s, u"N"_s);
        parametro(u"PARATLM"_s, u"UTILIZACODFEEDNFS"_s, u"N"_s);
        parametro(u"PARAFAT"_s, u"BLOQIMPORCINV"_s, u"N"_s);
        parametro(u"PARAFAT"_s, u"USAKIT"_s, u"S"_s);
        parametro(u"PARANF"_s, u"IMPORTCOMPITENS"_s, u"S"_s);
        parametro(u"PARANF"_s, u"PERMITEORCNFPDV"_s, u"S"_s);
        parametro(u"PARAPDV"_s, u"IMPORCMOTIVONAOVENDA"_s, u"S"_s);
    }
    ~TFImpOrcamTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    void parametro(const QString &pTabela, const QString &pColuna, const QString &pValor)
    {
        banco.Executa({u"UPDATE %1 SET %2 = '%3'"_s.arg(pTabela, pColuna, pValor),
                       u"INSERT INTO %1 (%2) SELECT '%3' FROM RDB$DATABASE WHERE NOT EXISTS "
                       "(SELECT 1 FROM %1)"_s.arg(pTabela, pColuna, pValor)});
    }
    /// The quotation check of pCodigo in a mode: the alerts it gave (none when it passed).
    QStringList valida(const QString &pCodigo, TTipoImportacao pTipo = tNF)
    {
        mensagens.limpa();
        TFImpOrcam tela(banco.Conexao());
        tela.vTipoImportacao = pTipo;
        tela.PesquisaOrcamento = [](const QString &) { return QString(); };
        tela.CodOrc->setText(pCodigo);
        const bool ok = tela.FValidaOrcamento();
        EXPECT_EQ(ok, mensagens.alertas().isEmpty());
        if (ok) {
            EXPECT_EQ(tela.NomeCliente->text(), u"MERCEARIA BOA VISTA"_s);
            EXPECT_FALSE(tela.MostraPrazo->text().isEmpty());
            EXPECT_EQ(tela.NumeroItens->text(), u"2"_s);
        }
        return mensagens.alertas();
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFImpOrcamTest, ChecagensDoOrcamento)
{
    // 123 is looked up as 00000123; a blank code goes to the search first.
    EXPECT_EQ(valida(u"123"_s), QStringList{});
    EXPECT_EQ(valida({}), QStringList{u"Código do orçamento não pode ficar em branco!"_s});
    EXPECT_EQ(valida(u"999"_s), QStringList{u"Orçamento não localizado!"_s});

    // Already in a DAV: an invoice may still take it when PERMITEORCNFPDV is "S".
    banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, "
                  "CODORC) VALUES ('01', '55', '00000050', '01', '00000123')"_s);
    EXPECT_EQ(valida(u"123"_s), QStringList{});
    EXPECT_EQ(valida(u"123"_s, tPDV), QStringList{u"Este orçamento já foi importado!"_s});
    parametro(u"PARANF"_s, u"PERMITEORCNFPDV"_s, u"N"_s);
    EXPECT_EQ(valida(u"123"_s), QStringList{u"Este orçamento já foi importado!"_s});
    banco.Executa(u"DELETE FROM PEDIDOC"_s);

    // A blocked customer: cash and financing terms pass; another term does not, unless the
    // quotation went through the register ("0002").
    banco.Executa({u"UPDATE CLIENTE SET CLIBLOQUEADO = 'S'"_s,
                   u"UPDATE ORCCABE SET CODPRAZO = '000', CODPRAZO2 = '003'"_s});
    EXPECT_EQ(valida(u"123"_s).size(), 0);
    banco.Executa(u"UPDATE ORCCABE SET CODPRAZO2 = '001'"_s);
    EXPECT_EQ(valida(u"123"_s),
              QStringList{u"Não é possível importar orçamentos para clientes bloqueados cujo prazo "
                          "de pagamento \rseja diferente de à vista, financeira ou convênio."_s});
    banco.Executa(u"UPDATE ORCCABE SET CODIGOFEED = '0002'"_s);
    EXPECT_EQ(valida(u"123"_s).size(), 0);

    // The customer's released terms must hold the quotation's.
    banco.Executa({u"UPDATE CLIENTE SET CLIBLOQUEADO = 'N', PRAZOPGTOLIBERADO = '001;002'"_s,
                   u"UPDATE ORCCABE SET CODPRAZO = '005', CODIGOFEED = NULL"_s});
    EXPECT_EQ(valida(u"123"_s), QStringList{u"O prazo de pagamento informado no orçamento \rnão "
                                            "consta no cadastro deste cliente."_s});
    banco.Executa(u"UPDATE ORCCABE SET CANCELADO = 'S'"_s);
    EXPECT_EQ(valida(u"123"_s),
              QStringList{u"Orçamento cancelado. Não será possível importar!"_s});
}

TEST_F(TFImpOrcamTest, EstoqueInsuficienteListaOsProdutos)
{
    parametro(u"PARAFAT"_s, u"BLOQIMPORCINV"_s, u"S"_s);
    parametro(u"PARAFAT"_s, u"USARESERVA"_s, u"N"_s);
    banco.Executa({u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES "
                   "('000001', '01', '0000', 1)"_s,
                   u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES "
                   "('000002', '01', '0000', 1)"_s});
    EXPECT_EQ(valida(u"123"_s),
              QStringList{u"Este orçamento não pode ser importado, pois os seguintes produtos "
                          "não possuem estoque suficiente:\r000001."_s});
}

TEST_F(TFImpOrcamTest, ItensDaNotaComSeriais)
{
    const auto importa = [&](const std::function<void(TKit &)> &pSeriais) {
        TFImpOrcam tela(banco.Conexao());
        tela.InformaSeriais = [&](TKit &pKit, const QString &pProximo) {
            EXPECT_EQ(pProximo, u"00000001"_s);
            pSeriais(pKit);
            return true;
        };
        aoAbrirModal([&](QDialog &) {
            tela.CodOrc->setText(u"123"_s);
            tela.BtOK->click();
            if (tela.isVisible())
                tela.BtSair->click();
        });
        const TOrcImportado r = tela.FImportaOrcamento(tNF);
        QStringList linhas;
        if (r.CDSItens)
            for (r.CDSItens->First(); !r.CDSItens->Eof(); r.CDSItens->Next())
                linhas << r.CDSItens->FieldByName(u"CODPROD"_s).AsString() + u" "_s
                              + r.CDSItens->FieldByName(u"TOTAL"_s).AsString() + u" "_s
                              + r.CDSItens->FieldByName(u"SERIAIS"_s).AsString();
        return std::pair{r.CodOrcamento, linhas};
    };
    TColSerial uma;
    uma.Add(std::make_unique<TSeries>(TSeries{u"S1"_s}));
    // One serial for two: refused, with both quantities.
    const auto recusada = importa([&](TKit &pKit) {
        pKit.ComponentesKit.getComponenteKit(0)->ListaSerial = &uma;
    });
    EXPECT_EQ(recusada.first, QString());
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O(s) serial(is) do produto 000001 - BICICLETA não foi(ram) totalmente "
                          "informado(s).\rQuantidade solicitada: 2,00\rQuantidade informada: "
                          "1,00\rO orçamento 00000123 não será importado."_s});

    TColSerial duas;
    duas.Add(std::make_unique<TSeries>(TSeries{u"S1"_s}));
    duas.Add(std::make_unique<TSeries>(TSeries{u"S2"_s}));
    const auto aceita = importa([&](TKit &pKit) {
        ASSERT_EQ(pKit.ComponentesKit.Count(), 1);
        pKit.ComponentesKit.getComponenteKit(0)->ListaSerial = &duas;
    });
    EXPECT_EQ(aceita.first, u"00000123"_s);
    EXPECT_EQ(aceita.second, (QStringList{u"000001 20 S1;S2;"_s, u"000002 5 "_s}));

    // Without kits in use the answer carries no item set.
    parametro(u"PARAFAT"_s, u"USAKIT"_s, u"N"_s);
    const auto semKit = importa([](TKit &) {});
    EXPECT_EQ(semKit.first, u"00000123"_s);
    EXPECT_TRUE(semKit.second.isEmpty());
}

} // namespace

TEST_F(TFImpOrcamTest, SeriaisDigitadosNoDialogoDosItensImportados)
{
    for (const QString &s : {u"S1"_s, u"S2"_s})
        banco.Executa(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                      "MOVATUAL, DT_MOVIMENTO, CODIGOAGENTE) VALUES ('%1', '000001', '01', '01', "
                      "'NF1', 'S', '2026-01-01', '000001')"_s.arg(s));
    // No hook: the screen opens the serial dialog of the imported items itself.
    const auto importa = [&](bool pDigita) {
        mensagens.limpa();
        TFImpOrcam tela(banco.Conexao());
        QStringList componentes;
        aoAbrirModal([&](QDialog &) {
            tela.CodOrc->setText(u"123"_s);
            aoAbrirModal([&](QDialog &d) {
                auto &itens = static_cast<TFItensInfSeriais &>(d);
                for (int i = 0; i < itens.GridComp->rowCount(); ++i)
                    componentes << itens.GridComp->item(i, 0)->text();
                if (!pDigita) {
                    itens.BtCancelar->click();
                    return;
                }
                aoAbrirModal([](QDialog &d2) {
                    auto &series = static_cast<TFInfSeries &>(d2);
                    series.GridSeries->setItem(0, 0, new QTableWidgetItem(u"S2"_s));
                    series.PEnterNaGrade();
                    series.GridSeries->setItem(1, 0, new QTableWidgetItem(u"S1"_s));
                    series.BtOk->click();
                });
                itens.BtSeries->click();
                itens.BtOK->click();
            });
            tela.BtOK->click();
            if (tela.isVisible())
                tela.BtSair->click();
        });
        const TOrcImportado r = tela.FImportaOrcamento(tNF);
        QString seriais;
        if (r.CDSItens)
            for (r.CDSItens->First(); !r.CDSItens->Eof(); r.CDSItens->Next())
                seriais += r.CDSItens->FieldByName(u"SERIAIS"_s).AsString();
        EXPECT_EQ(componentes, QStringList{u"000001"_s}); // only the item with serial control
        return std::pair{r.CodOrcamento, seriais};
    };

    const auto desistiu = importa(false);
    EXPECT_EQ(desistiu.first, QString());
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O(s) serial(is) do produto 000001 - BICICLETA não foi(ram) "
                          "informado(s).\rO orçamento 00000123 não será importado."_s});

    const auto digitou = importa(true);
    EXPECT_EQ(digitou.first, u"00000123"_s);
    EXPECT_EQ(digitou.second, u"S2;S1;"_s);
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}
