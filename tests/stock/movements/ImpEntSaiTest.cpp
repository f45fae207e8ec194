#include "stock/movements/ImpEntSai.h"

#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/ListagemTexto.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MotorGravado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class TFImpEntSaiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        funcoes::CodEmpresaAtual = u"01"_s;
        banco.Executa({
            u"DELETE FROM PARAFAT"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, GRADE) "
            "VALUES ('000001', 'PARAFUSO', 'REF-1', 'UN', 0) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, GRADE) "
            "VALUES ('000002', 'CAMISA', 'REF-2', 'PC', 1) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL') "
            "MATCHING (CODGRADE)"_s,
            u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
            "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-15', 'E', 'D1', '000001', "
            "'0000', 2, 1.5)"_s,
            u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
            "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-15', 'E', 'D1', '000002', "
            "'0001', 3, 10)"_s,
            u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
            "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('01', '2024-03-16', 'S', 'D2', '000001', "
            "'0000', 1, 2)"_s,
            u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
            "CODGRADE, QUANTIDADE, VALORUNIT) VALUES ('02', '2024-03-16', 'S', 'D9', '000001', "
            "'0000', 1, 2)"_s,
        });
    }
    void TearDown() override
    {
        funcoes::CodEmpresaAtual.clear();
        ListagemTexto::Define({});
    }

    QStringList imprime(const QString &pControleGrade, bool pTotProd = false)
    {
        banco.Executa(u"INSERT INTO PARAFAT (CONTROLEGRADE) VALUES ('%1')"_s.arg(pControleGrade));
        TMotorGravado motor;
        ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &pListagem) {
            EXPECT_EQ(pListagem.Titulo, u"RELATORIO DE PRODUTOS ENTRADA/ SAIDA"_s);
            EXPECT_EQ(pListagem.LarguraPagina, 149);
            pListagem.Corpo(motor);
            return true;
        });
        TFImpEntSai tela(banco.Conexao());
        tela.ckTotProd->setChecked(pTotProd);
        tela.BtOkClick();
        EXPECT_TRUE(tela.Dt_Movimento->text().remove(u'/').trimmed().isEmpty()) << "cleared";
        for (QString &l : motor.linhas)
            l = l.trimmed().isEmpty() ? QString() : l;
        return motor.linhas;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFImpEntSaiTest, ListaSimplesPorDataDocumentoEProduto)
{
    const QString traco(149, u'-');
    EXPECT_EQ(
        imprime(u"N"_s),
        (QStringList{
            QString(),
            u"15/03/2024  D1          000001  PARAFUSO                                    REF-1                UN       E               2      1,50      3,00"_s,
            u"                        000002  CAMISA                                      REF-2                PC       E               3      10,00     30,00"_s,
            QString(),
            u"16/03/2024  D2          000001  PARAFUSO                                    REF-1                UN       S               1      2,00      2,00"_s,
            traco,
            u"                                                                                                  Total:  35,00"_s,
            QString(),
        }));
}

TEST_F(TFImpEntSaiTest, ListaAgrupadaPorDocumentoComGrade)
{
    const QString titulo =
        u"Codigo  Produto                                    Grade                                                       Tipo  Quant.  Preco Un.      Valor"_s;
    EXPECT_EQ(
        imprime(u"S"_s),
        (QStringList{
            QString(),
            u"     Data: 15/03/2024"_s,
            u"                              Documento: D1"_s,
            titulo,
            u"000001  PARAFUSO                                   0000                                                        E     2       1,50      3,00"_s,
            u"000002  CAMISA                                     0001 - AZUL                                                 E     3       10,00     30,00"_s,
            QString(),
            u"     Data: 16/03/2024"_s,
            u"                                                                                                                        -------------------------"_s,
            u"                                                                                                                         Total Geral:  33,00"_s,
            u"                              Documento: D2"_s,
            titulo,
            u"000001  PARAFUSO                                   0000                                                        S     1       2,00      2,00"_s,
            u"                                                                                                                        -------------------------"_s,
            u"                                                                                                                         Total Geral:  2,00"_s,
            QString(),
        }));
}

TEST_F(TFImpEntSaiTest, SemLinhasNadaImprimeEDataFinalAntesDaInicialRecusada)
{
    banco.Executa(u"INSERT INTO PARAFAT (CONTROLEGRADE) VALUES ('N')"_s);
    bool chamou = false;
    ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &) {
        chamou = true;
        return true;
    });
    TFImpEntSai tela(banco.Conexao());
    tela.Documento->setText(u"NADA"_s);
    tela.BtOkClick();
    EXPECT_FALSE(chamou);
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Não há registros para serem impressos!"_s});
    tela.Dt_Movimento->setText(u"10/03/2024"_s);
    tela.Dt_Movimento2->setText(u"09/03/2024"_s);
    EXPECT_TRUE(tela.FValidaDataInicial());
    EXPECT_FALSE(tela.FValidaDataFinal());
    EXPECT_EQ(mensagens.informacoes().last(),
              u"Data movimento final não pode ser inferior a data inicial."_s);
    tela.TipoMov->setText(u"S"_s);
    EXPECT_FALSE(tela.ckTotProd->isEnabled());
}

} // namespace
