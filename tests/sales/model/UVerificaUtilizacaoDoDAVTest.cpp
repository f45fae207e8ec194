#include "sales/model/UVerificaUtilizacaoDoDAV.h"

#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class TVerificaUtilizacaoDoDAVTest : public TProdutoDeTeste
{
protected:
    void dav(const QString &pCodPedido, const QString &pTipoDav, const QString &pValidade)
    {
        executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODAV,"
                " DTVALIDADEDOCTO) VALUES ('01', '55', '%1', '00000001', %2, %3)"_s.arg(
                    pCodPedido, pTipoDav.isNull() ? u"NULL"_s : u"'%1'"_s.arg(pTipoDav),
                    pValidade.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(pValidade)));
    }
    void usaDav()
    {
        executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
                " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    }
    static QString data(int pDias)
    {
        return QDate::currentDate().addDays(pDias).toString(u"yyyy-MM-dd"_s);
    }
};

TEST_F(TVerificaUtilizacaoDoDAVTest, DavVivoEValido)
{
    dav(u"00000001"_s, u"D"_s, data(0));
    dav(u"00000002"_s, u"P"_s, data(-1));
    dav(u"00000003"_s, u"O"_s, data(5));
    dav(u"00000004"_s, QString(), data(5));
    dav(u"00000005"_s, u"F"_s, QString());
    struct Caso
    {
        const char *pedido;
        bool dav;
        bool davValido;
        bool valido;
    };
    const Caso casos[] = {
        {"00000001", true, true, true},    // valid until today
        {"00000002", true, false, false},  // expired yesterday
        {"00000003", false, false, true},  // a DAV quotation
        {"00000004", false, false, true},  // no variety
        {"00000005", true, false, false},  // no validity date
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.pedido);
        const QString pedido = QString::fromLatin1(caso.pedido);
        EXPECT_EQ(TVerificaUtilizacaoDoDAV::IsDAV(conexao(), u"01"_s, u"55"_s, pedido, false),
                  caso.dav);
        EXPECT_EQ(TVerificaUtilizacaoDoDAV::IsDAV(conexao(), u" 01 "_s, u"55"_s, pedido, true),
                  caso.davValido);
        EXPECT_EQ(TVerificaUtilizacaoDoDAV::Valido(conexao(), u"01"_s, pedido, QString()),
                  caso.valido);
    }
    EXPECT_FALSE(TVerificaUtilizacaoDoDAV::IsDAV(conexao(), u" "_s, u"55"_s, u"00000001"_s,
                                                 false));
}

TEST_F(TVerificaUtilizacaoDoDAVTest, CupomFiscalComESemUtilizaDav)
{
    dav(u"00000010"_s, u"D"_s, data(5));
    executa(u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODDAV, CODEMPRESADAV, CODCLIENTE)"
            " VALUES ('01', '0001', '000123', '00000010', '01', '00000001')"_s);
    executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO,"
            " TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO)"
            " VALUES ('01', '56', '01000123', '01', '55', '00000010')"_s);
    const auto cupom = [this] {
        return TVerificaUtilizacaoDoDAV::ImportadoParaCupomFiscal(conexao(), u"01"_s,
                                                                  u"00000010"_s, u"00000001"_s);
    };
    struct Caso
    {
        const char *nome;
        bool utilizaDav;
        const char *tipoDav;
        bool esperado;
    };
    const Caso casos[] = {
        {"sem DAV na filial, o encerramento basta", false, "D", true},
        {"com DAV, a venda veio de DAV não faturado", true, "D", false},
        {"com DAV, a venda veio de DAV faturado", true, "F", true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(u"DELETE FROM PARADIVEMP"_s);
        if (caso.utilizaDav)
            usaDav();
        executa(u"UPDATE PEDIDOC SET TIPODAV = '%1' WHERE TIPOPEDIDO = '55'"_s.arg(
            QString::fromLatin1(caso.tipoDav)));
        EXPECT_EQ(cupom(), caso.esperado);
        EXPECT_EQ(TVerificaUtilizacaoDoDAV::JaFoiImportado(conexao(), u"01"_s, u"00000010"_s,
                                                           u"00000001"_s, false),
                  caso.esperado);
    }
    EXPECT_FALSE(TVerificaUtilizacaoDoDAV::ImportadoParaCupomFiscal(conexao(), u"01"_s,
                                                                    u"00000010"_s,
                                                                    u"00000002"_s));
}

TEST_F(TVerificaUtilizacaoDoDAVTest, QuemUsouODav)
{
    dav(u"00000020"_s, u"D"_s, data(5));
    dav(u"00000021"_s, u"D"_s, data(5));
    const auto quem = [this](const QString &pDav) {
        return TVerificaUtilizacaoDoDAV::RetornaPedidoJaImportado(conexao(), u"01"_s, pDav,
                                                                  u"00000001"_s, false);
    };
    EXPECT_TRUE(quem(u"00000020"_s).isEmpty());
    EXPECT_FALSE(TVerificaUtilizacaoDoDAV::JaFoiImportado(conexao(), u"01"_s, u"00000020"_s,
                                                          u"00000001"_s, false));

    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV)"
            " VALUES ('01', '123', '1', '01', '00000020')"_s);
    EXPECT_EQ(quem(u"00000020"_s), u"a nota fiscal 123 série 1"_s);
    EXPECT_TRUE(TVerificaUtilizacaoDoDAV::ImportadoParaNotaFiscal(conexao(), u"01"_s,
                                                                  u"00000020"_s));

    executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO,"
            " TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO)"
            " VALUES ('01', '51', '000045', '01', '55', '00000021')"_s);
    EXPECT_EQ(quem(u"00000021"_s), u"o pedido 51-000045"_s);
    EXPECT_TRUE(TVerificaUtilizacaoDoDAV::ImportadoParaPedido51(conexao(), u"01"_s,
                                                                u"00000021"_s));
    EXPECT_TRUE(TVerificaUtilizacaoDoDAV::PedidoComDavImportado(conexao(), u"01"_s,
                                                                u"000045"_s));
}

TEST_F(TVerificaUtilizacaoDoDAVTest, RegimeDaFilial)
{
    EXPECT_EQ(TVerificaUtilizacaoDoDAV::Verifica(conexao()), 0);
    usaDav();
    EXPECT_EQ(TVerificaUtilizacaoDoDAV::Verifica(conexao()), 2);
    executa(u"INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'S')"_s);
    EXPECT_EQ(TVerificaUtilizacaoDoDAV::Verifica(conexao()), 3);
}

TEST_F(TVerificaUtilizacaoDoDAVTest, OrcamentoSemClienteNaoConsulta)
{
    EXPECT_FALSE(TVerificaUtilizacaoDoDAV::OrcamentoImportadoParaNFCe(conexao(), u"01"_s,
                                                                      u"00000001"_s, true,
                                                                      u" "_s));
    dav(u"00000030"_s, u"D"_s, data(5));
    executa(u"UPDATE PEDIDOC SET FATURADO = 'S'"_s);
    EXPECT_TRUE(TVerificaUtilizacaoDoDAV::IsDAVFaturado(conexao(), u"01"_s, u"00000030"_s));
}

} // namespace
