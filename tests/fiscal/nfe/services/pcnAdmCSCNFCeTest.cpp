#include "fiscal/nfe/services/pcnAdmCSCNFCe.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnAdmCSCNFCe;

namespace {

TEST(TAdmCSCNFCeTest, DadosDoCodigoSoNaRevogacao)
{
    TAdmCSCNFCe pedido;
    pedido.Versao = u"1.00"_s;
    pedido.tpAmb = TpcnTipoAmbiente::taHomologacao;
    pedido.raizCNPJ = u"07933914"_s;
    pedido.idCsc = 2;
    pedido.codigoCsc = u"ABC<&>"_s;
    const QString inicio = u"<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                           "versao=\"1.00\"><tpAmb>2</tpAmb>"_s;
    EXPECT_EQ(pedido.GerarXML(),
              inicio + u"<indOp>1</indOp><raizCNPJ>07933914</raizCNPJ></admCscNFCe>"_s);
    pedido.indOP = TpcnIndOperacao::ioRevogaCSC;
    EXPECT_EQ(pedido.GerarXML(), inicio
                                     + u"<indOp>3</indOp><raizCNPJ>07933914</raizCNPJ>"
                                       "<dadosCsc><idCsc>000002</idCsc><codigoCsc>ABC&lt;&amp;"
                                       "&gt;</codigoCsc></dadosCsc></admCscNFCe>"_s);
    TRelogioFixo relogio(QDateTime(QDate(2024, 5, 31), QTime(14, 5, 9)));
    EXPECT_EQ(pedido.ObterNomeArquivo(), u"20240531140509-ped-csc.xml"_s);
}

TEST(TRetAdmCSCNFCeTest, CodigosEmOrdemEOperacaoDesconhecida)
{
    TRetAdmCSCNFCe resposta;
    resposta.XmlRetorno =
        u"<retAdmCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
        "<tpAmb>2</tpAmb><indOp>9</indOp><cStat>150</cStat><xMotivo>Consulta realizada</xMotivo>"
        "<dadosCsc><idCsc>000001</idCsc><codigoCsc>AAAA</codigoCsc></dadosCsc>"
        "<dadosCsc><idCsc>000002</idCsc><codigoCsc>BBBB</codigoCsc></dadosCsc></retAdmCscNFCe>"_s;
    ASSERT_TRUE(resposta.LerXml());
    EXPECT_EQ(resposta.indOP, TpcnIndOperacao::ioConsultaCSC);
    EXPECT_EQ(resposta.cStat, 150);
    ASSERT_EQ(resposta.dadosCsc.Count(), 2);
    EXPECT_EQ(resposta.dadosCsc.Items(0).idCsc, 1);
    EXPECT_EQ(resposta.dadosCsc.Items(1).codigoCsc, u"BBBB"_s);
    TRetAdmCSCNFCe vazia;
    EXPECT_FALSE(vazia.LerXml());
}

} // namespace
