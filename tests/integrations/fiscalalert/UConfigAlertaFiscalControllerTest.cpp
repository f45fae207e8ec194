#include "integrations/fiscalalert/UConfigAlertaFiscalController.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString aviso(const QString &pMes)
{
    return u"ALERTA DE GERAÇÃO DO ARQUIVO SINTEGRA\r\rO arquivo do Sintegra referente ao mês \""_s
           + pMes
           + u"\" deve ser gerado.\rUtilize a rotina de geração do Sintegra dos módulos Livros, "
             "\rSintegra ou Retaguarda ECF para efetuar a geração do arquivo."_s;
}

class TConfigAlertaFiscalControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"INSERT INTO CONFIGURAALERTAFISCAL (ID, CODEMPRESA, ATIVO, ALERTASINTEGRA, "
                       "DIAINICIOALERTA, MESANOINICIOALERTA) VALUES (7, '01', 1, 1, 10, "
                       "'01/2024')"_s,
                       u"INSERT INTO USUARIOALERTAFISCAL (ID, ID_CONFIGURAALERTAFISCAL, USUARIO) "
                       "VALUES (1, 7, 'JOAO')"_s});
    }

    QStringList alertasEm(const QDate &pHoje, const QString &pUsuario = u"JOAO"_s)
    {
        TMensagensGravadas mensagens;
        TConfigAlertaFiscalController::ValidaAlertaFiscal(banco.Conexao(), u"01"_s, pUsuario,
                                                          pHoje);
        return mensagens.alertas();
    }

    TBancoModelo banco;
};

} // namespace

TEST_F(TConfigAlertaFiscalControllerTest, LembreteNaJanelaDoMes)
{
    // Start day 10 from 01/2024: the window runs from the 10th to the 9th of the next month,
    // about the month before the window's first month.
    struct Caso
    {
        const char *nome;
        QDate hoje;
        QStringList alertas;
    };
    const Caso casos[] = {
        {"dia 12 de março", QDate(2024, 3, 12), {aviso(u"Fevereiro"_s)}},
        {"dia 5 de abril, ainda na janela de março", QDate(2024, 4, 5), {aviso(u"Fevereiro"_s)}},
        {"dia 9 de abril, último da janela", QDate(2024, 4, 9), {aviso(u"Fevereiro"_s)}},
        {"dia 10 de abril, nova janela", QDate(2024, 4, 10), {aviso(u"Março"_s)}},
        {"antes do início do alerta", QDate(2024, 1, 9), {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(alertasEm(caso.hoje), caso.alertas);
    }
}

TEST_F(TConfigAlertaFiscalControllerTest, NinguemAvisadoQuandoNaoCabe)
{
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12), u"MARIA"_s).isEmpty());
    banco.Executa(u"INSERT INTO LOGALERTAFISCAL (ID, CODEMPRESA, MESANO) VALUES (1, '01', "
                  "'02/2024')"_s);
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12)).isEmpty());
    banco.Executa(u"UPDATE CONFIGURAALERTAFISCAL SET ALERTASINTEGRA = 0"_s);
    EXPECT_TRUE(alertasEm(QDate(2024, 4, 12)).isEmpty());
}
