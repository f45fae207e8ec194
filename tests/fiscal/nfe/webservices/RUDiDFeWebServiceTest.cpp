#include "fiscal/nfe/webservices/RUDiDFeWebService.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDFeWebServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (pastaDeSchemas().isEmpty())
            GTEST_SKIP() << "esquemas oficiais ausentes";
        componente().OnTransmit = [this](const QString &Dados, const QString &, const QString &,
                                         const QString &, QString &Resposta, int &,
                                         int &InternalErrorCode) {
            enviados.append(Dados);
            InternalErrorCode = falhas > 0 ? codigoDeFalha : 0;
            if (falhas > 0) {
                --falhas;
                return;
            }
            Resposta = QString::fromUtf8(envelopeDeResposta(
                u"nfeResultMsg"_s, retConsStatServ(107, u"Serviço em Operação"_s)));
        };
    }

    TRUDiNFe &componente() { return sefaz.componente; }
    TNFeStatusServico &status() { return componente().WebServices().StatusServico(); }

    TSefazDeTeste sefaz;
    QStringList enviados;
    int falhas = 0;
    int codigoDeFalha = 1;
};

} // namespace

TEST_F(TDFeWebServiceTest, EnvelopeComCabecalhoSoNosLeiautesAntigos)
{
    EXPECT_TRUE(status().Executar());
    componente().Configuracoes().Geral().VersaoDF = TpcnVersaoDF::ve310;
    EXPECT_TRUE(status().Executar());
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_TRUE(enviados[0].startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                                       "xmlns:xsi="_s));
    EXPECT_FALSE(enviados[0].contains(u"Header"_s));
    EXPECT_TRUE(enviados[0].contains(
        u"<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
        "NFeStatusServico4\"><consStatServ"_s));
    EXPECT_TRUE(enviados[1].contains(
        u"<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
        "NfeStatusServico2\"><cUF>35</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg>"
        "</soap12:Header>"_s))
        << enviados[1].toStdString();
    EXPECT_TRUE(sefaz.servidor.recebidas().isEmpty());
}

TEST_F(TDFeWebServiceTest, ErroDeTransmissaoRetentaOuEhTratado)
{
    struct Caso
    {
        const char *nome;
        int falhas;
        int codigo;
        bool retentar;
        bool tratar;
        int envios;
        const char16_t *erro; // empty: the call answers 107
    };
    const Caso casos[] = {
        {"retenta ate responder", 2, 1, true, false, 3, u""},
        {"tratado sem resposta", 1, 1, false, true, 1,
         u"Erro ao obter resposta do webservice."},
        {"sem tratamento", 1, 1, false, false, 1, u"Erro ao Transmitir"},
        {"tempo esgotado mesmo pedindo nova tentativa", 5, 10060, true, false, 1,
         u"Connection Time Out"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        enviados.clear();
        falhas = caso.falhas;
        codigoDeFalha = caso.codigo;
        int consultas = 0;
        componente().OnTransmitError = [&](int, int InternalError, const QString &,
                                           const QString &, const QString &, bool &Retentar,
                                           bool &Tratado) {
            ++consultas;
            EXPECT_EQ(InternalError, caso.codigo);
            Retentar = caso.retentar;
            Tratado = caso.tratar;
        };
        const QString erro = QString::fromUtf16(caso.erro);
        if (erro.isEmpty()) {
            EXPECT_TRUE(status().Executar());
        } else {
            try {
                status().Executar();
                ADD_FAILURE() << "deveria levantar";
            } catch (const ERUDiDFeException &e) {
                EXPECT_EQ(e.Message(), erro);
                EXPECT_EQ(dynamic_cast<const ERUDiDFeTimeOutException *>(&e) != nullptr,
                          caso.codigo == 10060);
            }
        }
        EXPECT_EQ(enviados.size(), caso.envios);
        EXPECT_EQ(consultas, caso.falhas > caso.envios ? caso.envios : caso.falhas);
        EXPECT_EQ(componente().Status(), TStatusRUDiNFe::stIdle);
    }
}

TEST_F(TDFeWebServiceTest, PedidoERespostaGravadosComOPrefixoDaHora)
{
    const TRelogioFixo relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5)));
    componente().Configuracoes().WebServices.Salvar = true;
    EXPECT_TRUE(status().Executar());
    const QStringList arquivos = QDir(sefaz.pasta.Caminho()).entryList({u"*.xml"_s}, QDir::Files,
                                                                         QDir::Name);
    EXPECT_EQ(arquivos, (QStringList{u"20240315103005-ped-sta-soap.xml"_s,
                                     u"20240315103005-ped-sta.xml"_s,
                                     u"20240315103005-sta-soap.xml"_s,
                                     u"20240315103005-sta.xml"_s}));

    QStringList registro;
    componente().OnGerarLog = [&](const QString &Linha, bool &) { registro.append(Linha); };
    componente().Configuracoes().Geral().Salvar = false;
    componente().Configuracoes().WebServices.Salvar = false;
    EXPECT_TRUE(status().Executar());
    ASSERT_FALSE(registro.isEmpty());
    EXPECT_EQ(registro.first(), u"Inicio TNFeStatusServico"_s);
    EXPECT_TRUE(registro.last().startsWith(u"Versão Layout: 4.00 \r\nAmbiente: 2\r\n"_s))
        << registro.last().toStdString();
}

TEST_F(TDFeWebServiceTest, HoraDoRecebimentoCorrigidaSoNoSVRS)
{
    // The reply says 10:31; three hours later, out of daylight-saving time.
    const TRelogioFixo relogio(QDateTime(QDate(2024, 3, 15), QTime(13, 31)));
    EXPECT_TRUE(status().Executar());
    EXPECT_EQ(status().dhRecbto.time(), QTime(10, 31));

    componente().Configuracoes().WebServices.HostSVRS = u"127.0.0.1"_s;
    EXPECT_TRUE(status().Executar());
    EXPECT_EQ(status().dhRecbto.time(), QTime(9, 31));
}
