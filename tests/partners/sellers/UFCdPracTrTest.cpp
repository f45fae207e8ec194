#include "partners/sellers/UFCdPracTr.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/support/BancoModelo.h"
#include "core/ui/ListagemTexto.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/MotorGravado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

class TFCdPracTrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::UsuarioAtual = u"ADMIN"_s;
        banco.Executa({u"DELETE FROM PRACTRA"_s, u"DELETE FROM VENDEND"_s,
                       u"DELETE FROM CIDADES"_s,
                       u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES"
                       u" ('00123', 'BETA', 'SP')"_s});
    }
    void TearDown() override { funcoes::UsuarioAtual.clear(); }

    QStringList praticas()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT CODPRACA, CODCIDADE, DESCRICAO FROM PRACTRA ORDER BY 1, 2"_s);
    }
    /// The city panel of the screen: the state SP chosen and the city typed and added.
    static void incluiCidade(TFCdPracTr &pTela, const QString &pCidade)
    {
        pTela.BtCidades->click();
        pTela.cbEstados->setCurrentIndex(pTela.cbEstados->findText(u"SP"_s));
        emit pTela.cbEstados->activated(pTela.cbEstados->currentIndex());
        pTela.CodCidade->setText(pCidade);
        pTela.BtIncCidade->click();
        pTela.BtVoltarCid->click();
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFCdPracTrTest, CancelarAPrimeiraPracaNaoMexeEmNadaGravado)
{
    TFCdPracTr tela(banco.Conexao());
    tela.BtInc->click();
    EXPECT_EQ(tela.CodPraca->text(), u"0001"_s);
    tela.Descricao->setText(u"CENTRO"_s);
    incluiCidade(tela, u"123"_s);
    EXPECT_EQ(tela.GridCidades->rowCount(), 1);
    // Another screen writes on the shared connection meanwhile.
    banco.Executa(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'OUTRA TELA')"_s);
    tela.BtCancelar->click();
    EXPECT_TRUE(praticas().isEmpty());
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT NOME FROM VENDEND"_s),
              QStringList{u"OUTRA TELA"_s});

    tela.BtInc->click();
    tela.Descricao->setText(u"CENTRO"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Nenhuma cidade cadastrada para esta praça!"_s});
    incluiCidade(tela, u"123"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Praça de trabalho gravada com sucesso!"_s});
    EXPECT_EQ(praticas(), QStringList{u"0001|00123|CENTRO"_s});
    // Inclusion goes on with the next code.
    EXPECT_EQ(tela.CodPraca->text(), u"0002"_s);

    banco.Executa(u"INSERT INTO PRACTRA VALUES ('0007', 'SUL', '00123')"_s);
    tela.BtCancelar->click();
    tela.BtInc->click();
    EXPECT_EQ(tela.CodPraca->text(), u"0008"_s);
}

TEST_F(TFCdPracTrTest, PracaComVendedorSoSaiPeloCodigoDigitado)
{
    banco.Executa({u"INSERT INTO PRACTRA VALUES ('0007', 'SUL', '00123')"_s,
                   u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODPRACA) VALUES"
                   u" ('0001', 'ANA', '0007')"_s});
    TFCdPracTr tela(banco.Conexao());
    tela.BtCons->click();
    tela.CodPraca->setText(u"7"_s);
    teclaEm(tela.CodPraca, Qt::Key_Return);
    EXPECT_EQ(tela.CodPraca->text(), u"0007"_s);
    EXPECT_EQ(tela.Descricao->text(), u"SUL"_s);
    ASSERT_TRUE(tela.BtExc->isEnabled());
    tela.BtExc->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não é permitido a exclusão, pois existe(m) vendedor(es) vinculado(s)"
                          u" a esta Praça de Trabalho."_s});
    EXPECT_EQ(praticas().size(), 1);

    tela.BtCancelar->click();
    tela.BtExc->click();
    tela.CodPraca->setText(u"7"_s);
    mensagens.respondePerguntas({true});
    tela.BtOk->click();
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Você deseja excluir esta praça com todas as cidades relacionadas a"
                          u" ela?"_s});
    EXPECT_TRUE(praticas().isEmpty());
}

TEST_F(TFCdPracTrTest, ListagemDasPracasComSuasCidades)
{
    banco.Executa({u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00200', 'ALFA',"
                   u" 'MG')"_s,
                   u"INSERT INTO PRACTRA VALUES ('0001', 'NORTE', '00123')"_s,
                   u"INSERT INTO PRACTRA VALUES ('0001', 'NORTE', '00200')"_s,
                   u"INSERT INTO PRACTRA VALUES ('0002', 'SUL', '00123')"_s});
    TMotorGravado motor;
    bool cancela = true;
    ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &pListagem) {
        EXPECT_EQ(pListagem.Titulo, u"Listagem de Praças de Trabalho"_s);
        EXPECT_EQ(pListagem.LarguraPagina, 100);
        if (cancela)
            return false;
        pListagem.Corpo(motor);
        return true;
    });
    TFCdPracTr tela(banco.Conexao());
    ASSERT_TRUE(tela.BtLista->isEnabled());
    tela.BtLista->click();
    EXPECT_TRUE(motor.linhas.isEmpty());
    cancela = false;
    tela.BtLista->click();
    ListagemTexto::Define({});
    const QString regua(100, u'-');
    EXPECT_EQ(motor.linhas,
              (QStringList{(u" 0001"_s.leftJustified(10) + u"NORTE"_s).leftJustified(52) + u"00200   ALFA"_s.leftJustified(41)
                               + u"MG"_s,
                           QString(52, u' ') + u"00123   BETA"_s.leftJustified(41) + u"SP"_s,
                           QString(), regua,
                           (u" 0002"_s.leftJustified(10) + u"SUL"_s).leftJustified(52) + u"00123   BETA"_s.leftJustified(41)
                               + u"SP"_s,
                           QString(), regua}));
}

} // namespace
