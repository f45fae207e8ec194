#include "partners/geography/cidades.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST(TCadCidTest, CidadeNovaComOProximoCodigo)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CIDADES"_s,
                   u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s,
                   u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00041', 'ALFA',"
                   u" 'SP')"_s});
    TMensagensGravadas mensagens;
    TCadCid tela(banco.Conexao());
    EXPECT_EQ(tela.CodCidade->text(), u"00042"_s);
    tela.Cidade->setText(u"BETA"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Estado não pode ficar em branco!"_s});
    tela.Estado->setCurrentIndex(tela.Estado->findText(u"SP"_s));
    tela.CodMunicipio->setText(u"3550308"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Cidade gravada com sucesso!"_s});
    EXPECT_EQ(tela.CodCidade->text(), u"00043"_s);

    mensagens.limpa();
    tela.Cidade->setText(u"ALFA"_s);
    tela.Estado->setCurrentIndex(tela.Estado->findText(u"SP"_s));
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Cidade já cadastrada para este estado!"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO FROM CIDADES ORDER BY 1"_s),
              (QStringList{u"00041|ALFA|SP|"_s, u"00042|BETA|SP|3550308"_s}));
}

} // namespace
