#include "sales/deliveries/UFuncoesEntrega.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/TVariavelAmbiente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class ValidaQuantidadeMovimentoEstoqueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', "
            "'PARAFUSO', 'P') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000002', "
            "'MONTAGEM', 'S') MATCHING (CODPROD)"_s,
            u"INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
            "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'A', '0000000000', "
            "'M\"1', '000001', '0000', '2024-03-15', '05', 24)"_s,
            u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
            "CODIGOAGENTE, DT_MOVIMENTO, MOVATUAL) VALUES ('1', '000001', '01', '05', 'M\"1', "
            "'0000000000', '2024-03-15', 'S')"_s,
        });
    }
    QString valida(const QString &pProduto, double pQuantidade, bool pSeries)
    {
        return mensagemDe([&] {
            UFuncoesEntrega::ValidaQuantidadeMovimentoEstoque(
                u"01"_s, u"A"_s, u"0000000000"_s, pProduto, u"05"_s, u"M\"1"_s, pQuantidade,
                pSeries, banco.Conexao());
        });
    }
    QStringList arquivos() const
    {
        return QDir(pasta.Caminho()).entryList({u"ERRO_EST_*.TXT"_s}, QDir::Files);
    }

    TBancoModelo banco;
    TPastaTemporaria pasta;
    TVariavelAmbiente home{"TARNOVELISK_HOME", pasta.Caminho().toUtf8()};
};

TEST_F(ValidaQuantidadeMovimentoEstoqueTest, QuantidadeIgualPassaEDiferenteLevanta)
{
    EXPECT_EQ(valida(u"000001"_s, 24, false), u"(nada levantado)"_s);
    EXPECT_EQ(valida(u"000002"_s, 99, true), u"(nada levantado)"_s) << "a service is not checked";
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(valida(u"000001"_s, 2, false),
              u"A quantidade gravada no movimento de estoque do produto 000001\rdo documento "
              "M\"1 na filial 01 não confere com a quantidade esperada.\resperado: 2,00  "
              "encontrado: 24,00"_s);
    EXPECT_EQ(valida(u"000001"_s, 24, true),
              u"A quantidade gravada no movimento de estoque do produto 000001\rdo documento "
              "M\"1 na filial 01 não confere com a quantidade esperada,\rou com os números de "
              "série gravados.\resperado: 24,00  mov. estoque: 24,00  séries: 1,00"_s);
    ASSERT_EQ(arquivos().size(), 1);
    QFile log(QDir(pasta.Caminho()).filePath(arquivos().at(0)));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.startsWith(u"Log iniciado às "_s));
    EXPECT_EQ(texto.count(u"Erro gravando movimentação do produto 000001 do documento M\"1"_s), 2);
}

} // namespace
