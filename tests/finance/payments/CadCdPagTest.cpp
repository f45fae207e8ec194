#include "finance/payments/CadCdPag.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/ListagemTexto.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MotorGravado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

void tecla(QWidget *pAlvo, Qt::Key pTecla)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &evento);
}

class TCadCdPraTest : public ::testing::Test
{
protected:
    void SetUp() override { funcoes::UsuarioAtual = u"ADMIN"_s; }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        funcoes::TabelaAcessos().Close();
    }
    QStringList prazos()
    {
        return linhasDe(banco.Conexao(), u"SELECT CODPRAZO, DESCRICAO, CAST(PRAZO1 AS INTEGER), "
                                         "CAST(PERCENT2 AS INTEGER) FROM CONDPAG ORDER BY 1"_s);
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TCadCdPraTest, AberturaCriaAVistaEInclusaoValidaPercentuais)
{
    TCadCdPra tela(banco.Conexao());
    tela.show();
    EXPECT_EQ(prazos(), QStringList{u"000|À VISTA|0|0"_s});

    tela.BtInc->click();
    EXPECT_EQ(tela.CodPrazo->text(), u"001"_s);
    tela.CodPrazo->setText(u"7"_s);
    tecla(tela.CodPrazo, Qt::Key_Return);
    EXPECT_EQ(tela.CodPrazo->text(), u"007"_s);
    tela.Descricao->setText(u"30/60"_s);
    tela.Prazo[0]->setText(u"30"_s);
    tela.Prazo[1]->setText(u"60"_s);
    tela.Percent[0]->setText(u"30"_s);
    tela.Percent[1]->setText(u"60"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Percentuais não totalizam 100%."_s});
    EXPECT_EQ(prazos().size(), 1);

    tela.Percent[1]->setText(u"70"_s);
    tela.BtOk->click();
    EXPECT_EQ(prazos(), (QStringList{u"000|À VISTA|0|0"_s, u"007|30/60|30|70"_s}));
    EXPECT_EQ(tela.CodPrazo->text(), u"008"_s); // Inclusão goes on
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT NOMETAB, CHAVE, OBSERVACAO FROM MOVLOG"_s),
              QStringList{u"CONDPAG|GerarCxaTotal 007|GerarCxaTotal = N"_s});
}

TEST_F(TCadCdPraTest, RegrasDosPrazos)
{
    TCadCdPra tela(banco.Conexao());
    tela.show();
    tela.BtInc->click();
    tela.Descricao->setText(u"X"_s);
    tela.Prazo[0]->setText(u"45"_s);
    tela.Prazo[1]->setText(u"30"_s);
    tela.BtOk->click();
    tela.Prazo[0]->setText(u"0"_s);
    tela.Prazo[1]->setText(u"30"_s);
    tela.Prazo[3]->setText(u"90"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Este Prazo deve ser maior que todos os prazos anteriores !"_s,
                           u"Todos os prazos anteriores a este devem ser diferentes de zero. "
                           "(Exceto o Prazo 1)"_s}));
    EXPECT_TRUE(tela.Prazo[3]->text().isEmpty());
}

TEST_F(TCadCdPraTest, NivelDoisNaoExclui)
{
    funcoes::CarregaTabelaAcessos(banco.Conexao());
    TClientDataSet &acessos = funcoes::TabelaAcessos();
    acessos.Append();
    acessos.FieldByName(u"FORM"_s).setAsString(u"CADCDPRA"_s);
    acessos.FieldByName(u"NIVEL"_s).setAsString(u"2"_s);
    acessos.Post();
    funcoes::UsuarioAtual = u"JOAO"_s;
    banco.Executa(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('005', 'CINCO')"_s);

    TCadCdPra tela(banco.Conexao());
    tela.show();
    EXPECT_TRUE(tela.BtInc->isEnabled());
    EXPECT_FALSE(tela.BtExc->isEnabled());
    tela.BtPesq->click();
    tela.GridPesquisa->setCurrentCell(1, 0);
    tecla(tela.GridPesquisa, Qt::Key_Delete);
    EXPECT_EQ(prazos().size(), 2);
    EXPECT_TRUE(mensagens.perguntas().isEmpty());
}

TEST_F(TCadCdPraTest, ExclusaoPelaTeclaDeleteComAsMesmasRegras)
{
    banco.Executa({u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('005', 'CINCO')"_s,
                   u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('006', 'SEIS')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODPRAZO) "
                   "VALUES ('00000001', 'ANA', '006')"_s});
    TCadCdPra tela(banco.Conexao());
    tela.show();
    const auto exclui = [&](const QString &pDescricao) {
        tela.BtPesq->click();
        const auto achados = tela.GridPesquisa->findItems(pDescricao, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        tela.GridPesquisa->setCurrentCell(achados.first()->row(), 0);
        tecla(tela.GridPesquisa, Qt::Key_Delete);
    };
    exclui(u"À VISTA"_s);
    exclui(u"SEIS"_s);
    mensagens.respondePerguntas({true});
    exclui(u"CINCO"_s);
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Cadastro \"À VISTA\" não pode ser excluído."_s,
                           u"Existe um ou mais clientes associado(s) a este prazo.\n"
                           "A exclusão não será permitida."_s}));
    EXPECT_EQ(prazos(), (QStringList{u"000|À VISTA|0|0"_s, u"006|SEIS||"_s}));
}

TEST_F(TCadCdPraTest, ContasDaIntegracaoConferidasNaSaida)
{
    banco.Executa({u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'BANCO')"_s,
                   u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('001', '1234', 'A')"_s,
                   u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                   "VALUES ('001', '1234', '55', '02')"_s,
                   u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA) VALUES ('001', '1234', '77')"_s,
                   u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                   "VALUES ('001', '1234', '66', 'ZZ')"_s,
                   u"INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'CAIXA')"_s});
    TCadCdPra tela(banco.Conexao());
    tela.show();
    tela.BtInc->click();
    const struct
    {
        QLineEdit *campo;
        QString codigo;
        QString alerta; // empty: accepted
    } casos[] = {
        {tela.CodBanco, u"999"_s, u"Banco Inválido !"_s},
        {tela.CodBanco, u"001"_s, {}},
        {tela.CodAgen, u"9"_s, u"Agência Inválida !"_s},
        {tela.CodAgen, u"1234"_s, {}},
        {tela.Conta, u"88"_s, u"Conta Inválida !"_s},
        {tela.Conta, u"77"_s, u"A Empresa desta Conta não foi inicializada !"_s},
        {tela.Conta, u"55"_s, u"A Empresa desta Conta é diferente da Empresa atual !"_s},
        {tela.Conta, u"66"_s, {}},
        {tela.ContaCxa, u"1010009"_s, u"Conta Caixa Não Cadastrada ou Inválida!"_s},
        {tela.ContaCxa, u"1010001"_s, {}},
    };
    for (const auto &caso : casos) {
        mensagens.limpa();
        caso.campo->setText(caso.codigo);
        tecla(caso.campo, Qt::Key_Return);
        if (caso.alerta.isEmpty()) {
            EXPECT_TRUE(mensagens.alertas().isEmpty()) << caso.codigo.toStdString();
            EXPECT_EQ(caso.campo->text(), caso.codigo);
        } else {
            EXPECT_EQ(mensagens.alertas(), QStringList{caso.alerta}) << caso.codigo.toStdString();
            EXPECT_TRUE(caso.campo->text().isEmpty()); // a refused code is cleared
        }
    }
}

TEST_F(TCadCdPraTest, ListaImprimeUmaLinhaPorPrazo)
{
    banco.Executa(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PERCENT1, PRAZO2, PERCENT2, "
                  "AUMENTOPRECO1) VALUES ('010', '30/60 DIAS', 30, 50, 60, 50, 2.5)"_s);
    TMotorGravado motor;
    bool cancela = true;
    ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &pListagem) {
        EXPECT_EQ(pListagem.Titulo, u"Relatório Prazo de Pagamento"_s);
        EXPECT_EQ(pListagem.LarguraPagina, 160);
        EXPECT_EQ(pListagem.Direita2, u"Usuário: ADMIN"_s);
        EXPECT_TRUE(pListagem.Colunas1.startsWith(u"Código,000;Descrição,005;Prazo1,025;%1,032;"_s));
        EXPECT_TRUE(pListagem.Colunas1.endsWith(u";%12,142;Encargos,145"_s));
        if (cancela)
            return false;
        pListagem.Corpo(motor);
        return true;
    });
    TCadCdPra tela(banco.Conexao());
    tela.show();
    ASSERT_TRUE(tela.BtLista->isVisible());
    ASSERT_TRUE(tela.BtLista->isEnabled());
    tela.BtLista->click();
    EXPECT_TRUE(motor.linhas.isEmpty()); // cancelled: nothing printed
    cancela = false;
    tela.BtLista->click();
    ListagemTexto::Define({});

    const QString zeros = u"0      0  "_s.repeated(12);
    EXPECT_EQ(motor.linhas,
              (QStringList{u"000  À VISTA             "_s + zeros + u"0,00"_s,
                           u"010  30/60 DIAS          30     50 60     50 "_s
                               + zeros.right(100) + u"2,50"_s}));
}

TEST_F(TCadCdPraTest, IntegracaoGravadaNaMesmaTransacaoDoPrazo)
{
    banco.Executa({u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (USARINTEG) VALUES ('S')"_s,
                   u"CREATE TABLE MVINTEG (DT_MOVIMENTO TIMESTAMP, ACAO VARCHAR(1), "
                   "TABELA VARCHAR(30), ALIAS VARCHAR(30), CHAVE VARCHAR(100), CAMPO1 VARCHAR(250), "
                   "CAMPO2 VARCHAR(250), CAMPO3 VARCHAR(250), CAMPO4 VARCHAR(250), "
                   "CAMPO5 VARCHAR(250), CAMPO6 BLOB SUB_TYPE 1)"_s});
    const auto integracao = [&] {
        return linhasDe(banco.Conexao(),
                        u"SELECT ACAO, TABELA, CHAVE, CAMPO1 FROM MVINTEG ORDER BY DT_MOVIMENTO, ACAO"_s);
    };
    TCadCdPra tela(banco.Conexao());
    tela.show();
    tela.BtInc->click();
    tela.Descricao->setText(u"TRINTA"_s);
    tela.Prazo[0]->setText(u"30"_s);
    tela.BtOk->click();
    ASSERT_EQ(integracao().size(), 1);
    EXPECT_TRUE(integracao().first().startsWith(uR"(I|CONDPAG|001|"001"#"TRINTA"#)"_s))
        << integracao().first().toStdString();

    tela.BtCancelar->click();
    tela.BtAlt->click();
    tela.CodPrazo->setText(u"001"_s);
    tecla(tela.CodPrazo, Qt::Key_Return);
    tela.Descricao->setText(u"TRINTA DIAS"_s);
    tela.BtOk->click();
    EXPECT_EQ(prazos(), (QStringList{u"000|À VISTA|0|0"_s, u"001|TRINTA DIAS|30|0"_s}));

    mensagens.respondePerguntas({true});
    tela.BtExc->click();
    tela.CodPrazo->setText(u"001"_s);
    tecla(tela.CodPrazo, Qt::Key_Return);
    EXPECT_EQ(prazos(), QStringList{u"000|À VISTA|0|0"_s});
    QStringList acoes;
    for (const QString &linha : integracao())
        acoes << linha.section(u'|', 0, 2);
    acoes.sort();
    EXPECT_EQ(acoes, (QStringList{u"A|CONDPAG|001"_s, u"E|CONDPAG|001"_s, u"I|CONDPAG|001"_s}));

    // Without its integration record the term is not written either.
    banco.Executa(u"DROP TABLE MVINTEG"_s);
    tela.BtInc->click();
    tela.Descricao->setText(u"SEM INTEGRACAO"_s);
    tela.Prazo[0]->setText(u"10"_s);
    tela.BtOk->click();
    EXPECT_FALSE(mensagens.erros().isEmpty());
    EXPECT_EQ(prazos(), QStringList{u"000|À VISTA|0|0"_s});
}

TEST_F(TCadCdPraTest, ListasDosCodigosPosicionadasEEscolhidas)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (HABILITACAMPOSINTEGCONDPAG) VALUES ('S')"_s,
                   u"INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"_s,
                   u"INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('02', 'BOLETO')"_s,
                   u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'BANCO')"_s,
                   u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('002', 'OUTRO')"_s,
                   u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('001', '1234', 'A')"_s,
                   u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('002', '9999', 'B')"_s,
                   u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                   "VALUES ('001', '1234', '66', 'ZZ')"_s,
                   u"INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'CAIXA')"_s});
    TCadCdPra tela(banco.Conexao());
    tela.show();
    tela.BtInc->click();

    tela.CodForma->setText(u"02"_s);
    EXPECT_EQ(tela.MostraForma->currentText(), u"02 - BOLETO"_s);
    tela.CodBanco->setText(u"001"_s);
    EXPECT_EQ(tela.MostraAgen->count(), 1); // the agencies of that bank only
    tela.CodAgen->setText(u"1234"_s);
    EXPECT_EQ(tela.MostraConta->count(), 1); // the accounts of that bank and agency
    tela.Conta->setText(u"66"_s);
    EXPECT_EQ(tela.MostraConta->currentData().toString(), u"66"_s);
    tela.ContaCxa->setText(u"1010009"_s);
    EXPECT_EQ(tela.MostraCx->currentIndex(), -1);

    const struct
    {
        QComboBox *lista;
        QLineEdit *campo;
        QString codigo;
    } escolhas[] = {{tela.MostraForma, tela.CodForma, u"01"_s},
                    {tela.MostraBanco, tela.CodBanco, u"002"_s},
                    {tela.MostraAgen, tela.CodAgen, u"9999"_s},
                    {tela.MostraCx, tela.ContaCxa, u"1010001"_s}};
    for (const auto &escolha : escolhas) {
        const int indice = escolha.lista->findData(escolha.codigo);
        ASSERT_GE(indice, 0) << escolha.codigo.toStdString();
        escolha.lista->setCurrentIndex(indice);
        emit escolha.lista->activated(indice);
        EXPECT_EQ(escolha.campo->text(), escolha.codigo);
    }

    tela.CodForma->clear();
    tela.CodForma->setFocus();
    tecla(tela.CodForma, Qt::Key_Return);
    EXPECT_TRUE(tela.MostraForma->view()->isVisible()); // an empty code opens its list
    tela.MostraForma->hidePopup();
}

} // namespace
