// The side dialogs of a goods receipt: conversion factor, utility invoice data and the search.
#include "purchasing/CompDadosNF.h"
#include "purchasing/PesqEntradaProdutos.h"
#include "purchasing/uselFatorConversao.h"

#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/uClassCompDadosNFDAO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The template copy is the program's shared connection, which the unit and supplier lookups
/// use.
class TDialogosDaEntradaTest : public ::testing::Test
{
protected:
    TDialogosDaEntradaTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    }
    ~TDialogosDaEntradaTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    void executa(const QString &pSql) { banco.Executa(pSql); }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TFatorConversao fator(const QString &pUnidade)
{
    TFatorConversao f;
    f.UnidEntrada = pUnidade;
    f.UnidSaida = u"UN"_s;
    f.FatorConversao = 1;
    f.MultiplicaDivide = TOperadorFatorConversao::ofMultiplica;
    return f;
}

/// Runs the factor dialog typing pFator and clicking "&Ok" (and "&Sair" when it stays open).
TFatorConversao confirmaFator(const TFatorConversao &pEntrada, const QString &pFator)
{
    aoAbrirModal([pFator](QDialog &d) {
        d.findChild<QLineEdit *>(u"edFatorConv"_s)->setText(pFator);
        d.findChild<QPushButton *>(u"btnOk"_s)->click();
        if (d.isVisible())
            d.findChild<QPushButton *>(u"btnSair"_s)->click();
    });
    return TselFatorConversao::getFatorConversao(pEntrada, 4);
}

} // namespace

TEST_F(TDialogosDaEntradaTest, FatorDeConversaoDaUnidadeDeEntrada)
{
    executa(u"INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES "
            "('CX10', 'CAIXA', 10, 'M')"_s);
    // the registered factor within 0.001: passes, nothing registered
    TFatorConversao r = confirmaFator(fator(u"CX10"_s), u"10,0004"_s);
    EXPECT_TRUE(r.AlterouConversao);
    EXPECT_DOUBLE_EQ(r.FatorConversao, 10.0004);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM UNIDADES"_s), QStringList{u"1"_s});

    // another factor for a registered unit is refused and shows the registered one
    r = confirmaFator(fator(u"CX10"_s), u"12"_s);
    EXPECT_FALSE(r.AlterouConversao);
    ASSERT_EQ(mensagens.informacoes().size(), 1);
    EXPECT_TRUE(mensagens.informacoes().first().startsWith(
        u"A unidade de entrada CX10 já está cadastrada no sistema com o fator de conversão "
        "10,000 e tipo MULTIPLICA."_s))
        << mensagens.informacoes().first().toStdString();

    // a new unit is registered with its own name as description
    r = confirmaFator(fator(u"CX12"_s), u"12"_s);
    EXPECT_TRUE(r.AlterouConversao);
    EXPECT_EQ(r.MultiplicaDivide, TOperadorFatorConversao::ofMultiplica);
    EXPECT_EQ(consulta(u"SELECT UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE FROM UNIDADES "
                       "WHERE UNIDADE = 'CX12'"_s),
              QStringList{u"CX12|CX12|12|M"_s});

    // "&Sair" gives the record back unchanged
    aoAbrirModal([](QDialog &d) { d.findChild<QPushButton *>(u"btnSair"_s)->click(); });
    const TFatorConversao entrada = fator(u"PC"_s);
    const TFatorConversao saida = TselFatorConversao::getFatorConversao(entrada, 2);
    EXPECT_EQ(saida.UnidEntrada, entrada.UnidEntrada);
    EXPECT_FALSE(saida.AlterouConversao);
}

TEST_F(TDialogosDaEntradaTest, DadosDeNotaDeEnergia)
{
    executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, MODELO) VALUES ('01', "
            "'000001', '0000000001', '06')"_s);
    const auto primeiro = [&](const QString &pTabela) {
        const QStringList linhas = consulta(u"SELECT FIRST 1 CODIGO FROM "_s + pTabela
                                            + u" ORDER BY CODIGO"_s);
        return linhas.isEmpty() ? QString() : linhas.first().trimmed();
    };
    const QString classe = primeiro(u"SPEDENERGIACCONSUMO"_s);
    const QString ligacao = primeiro(u"SPEDENERGIATPLIGACAO"_s);
    ASSERT_FALSE(classe.isEmpty());
    ASSERT_FALSE(ligacao.isEmpty());

    TFCompDadosNF tela(conexao());
    const TChaveNotaEntrada chave{u"0000000001"_s, u"01"_s, u"000001"_s};
    // an NF-e needs nothing: true without the dialog
    EXPECT_TRUE(tela.FBuscaDados(u"55"_s, chave, TTipoTela::tpEntradaoProdutos));

    aoAbrirModal([&](QDialog &d) {
        d.findChild<QLineEdit *>(u"edClasseEnergia"_s)->setText(classe.mid(1)); // "1" for "01"
        d.findChild<QLineEdit *>(u"edTipoLigacao"_s)->setText(ligacao);
        d.findChild<QPushButton *>(u"btnOk"_s)->click(); // no voltage group
        EXPECT_EQ(mensagens.alertas(),
                  QStringList{u"Código do grupo de tensão não pode ficar em branco."_s});
        EXPECT_EQ(d.findChild<QLineEdit *>(u"edClasseEnergia"_s)->text(), classe);
        d.findChild<QPushButton *>(u"btnCancelar"_s)->click();
    });
    EXPECT_FALSE(tela.FBuscaDados(u"06"_s, chave, TTipoTela::tpEntradaoProdutos));

    // stored with an empty connection type: 0
    TCompDadosNF dados = tela.FRetornaClasse();
    dados.TIPOLIGACAO.clear();
    dados.ALIQICMS = 18;
    TCompDadosNFDAO dao(conexao());
    dao.PInsere(dados);
    TCompDadosNF lido;
    dao.PPreencheObj(lido, {u"01"_s, u"000001"_s, u"0000000001"_s, u"P"_s});
    EXPECT_EQ(lido.TIPOLIGACAO, u"0"_s);
    EXPECT_EQ(lido.CLASSECONSUMO, classe);
    EXPECT_DOUBLE_EQ(lido.ALIQICMS, 18.0);
    dao.PDeleta({u"01"_s, u"000001"_s, u"0000000001"_s, u"P"_s});
    TCompDadosNF nada;
    dao.PPreencheObj(nada, {u"01"_s, u"000001"_s, u"0000000001"_s, u"P"_s});
    EXPECT_TRUE(nada.CODEMPRESA.isEmpty());
}

TEST_F(TDialogosDaEntradaTest, EnterNaListaDeCodigos)
{
    executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, MODELO) VALUES ('01', "
            "'000001', '0000000001', '06')"_s);
    TFCompDadosNF tela(conexao());
    aoAbrirModal([&](QDialog &d) {
        auto *codigo = d.findChild<QLineEdit *>(u"edClasseEnergia"_s);
        auto *lista = d.findChild<QComboBox *>(u"lkpClasseEnergia"_s);
        ASSERT_NE(lista, nullptr);
        // no code typed: Enter opens the list
        lista->setFocus();
        teclaEm(lista, Qt::Key_Return);
        EXPECT_TRUE(lista->view()->isVisible());
        lista->hidePopup();
        // a code typed: Enter goes on to the next field
        codigo->setText(u"01"_s);
        lista->setFocus();
        teclaEm(lista, Qt::Key_Return);
        EXPECT_FALSE(lista->view()->isVisible());
        EXPECT_NE(d.focusWidget(), lista);
        d.findChild<QPushButton *>(u"btnCancelar"_s)->click();
    });
    EXPECT_FALSE(tela.FBuscaDados(u"06"_s, {u"0000000001"_s, u"01"_s, u"000001"_s},
                                  TTipoTela::tpEntradaoProdutos));
}

TEST_F(TDialogosDaEntradaTest, PesquisaDeEntradas)
{
    TFiliais filial;
    filial.Codempresa = u"01"_s;
    TSessao::DefineFonteFiliais({[filial](const QString &) { return std::optional(filial); }, {}});
    TSessao::get().DefineFilialLogada(u"01"_s);
    TSessao::get().DefineDataMovimento(QDate(2024, 5, 10));
    executa(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DOZE')"_s);
    executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', "
            "'000012', '0000000077', '2020-01-01')"_s);

    TFPesqEntradaProdutos tela(conexao());
    aoAbrirModal([&](QDialog &) {
        EXPECT_EQ(tela.DataIni->text(), u"10/05/2024"_s);
        tela.CodFornece->setText(u"12"_s);
        tela.DataIni->clear();
        tela.DataFim->clear();
        tela.btnOk->click();
    });
    EXPECT_EQ(tela.exec(), QDialog::Accepted);
    EXPECT_EQ(tela.CodFornece->text(), u"000012"_s);
    EXPECT_EQ(tela.NomeFornece->text(), u"DOZE"_s);
    EXPECT_EQ(tela.DataIni->text(), u"01/01/1950"_s);
    EXPECT_EQ(tela.DataFim->text(), u"01/01/2999"_s);
    ASSERT_TRUE(tela.vListaNfs.has_value());
    EXPECT_EQ(tela.vListaNfs->size(), 1);

    // nothing found: the dialog stays open with empty filters
    aoAbrirModal([&](QDialog &d) {
        tela.edtNumNf->setText(u"99"_s);
        tela.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(tela.edtNumNf->text().isEmpty());
        tela.btnCancelar->click();
    });
    EXPECT_EQ(tela.exec(), QDialog::Rejected);
    EXPECT_TRUE(tela.MCancelar);
    EXPECT_TRUE(mensagens.alertas().contains(
        u"Nenhum registro encontrado para os filtros informados."_s));

    // an unknown supplier is refused
    aoAbrirModal([&](QDialog &) {
        tela.CodFornece->setText(u"13"_s);
        tela.btnOk->click();
        EXPECT_TRUE(tela.CodFornece->text().isEmpty());
        tela.btnCancelar->click();
    });
    tela.exec();
    EXPECT_TRUE(mensagens.alertas().contains(u"Fornecedor não cadastrado!"_s));
    TSessao::DefineFonteFiliais({[](const QString &) { return std::optional<TFiliais>(); }, {}});
    TSessao::get().DefineFilialLogada(QString());
    TSessao::DefineFonteFiliais({});
}
