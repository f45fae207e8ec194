#include "purchasing/SeriesBO.h"

#include "catalog/products/UContserDaoImpl.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/model/UMvusoserialDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TSeriesBOValidaTest, CaracteresAceitos)
{
    const struct
    {
        const char16_t *serie;
        bool valido;
    } casos[] = {
        {u"", true},     {u"AB-12-cd", true}, {u"123", true},   {u"A B", false},
        {u"A_B", false}, {u"A/B", false},     {u"AÇO1", false}, {u"\b", true},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TSeriesBO::NumeroSerieValido(QString::fromUtf16(caso.serie)), caso.valido)
            << QString::fromUtf16(caso.serie).toStdString();
}

TContser serieSeriesBO(const QString &pNumero, const QString &pTipo, const QString &pDocumento)
{
    TContser s;
    s.Numserie = pNumero;
    s.Codprod = u"000001"_s;
    s.Codempresa = u"01"_s;
    s.Tipomov = pTipo;
    s.Documento = pDocumento;
    s.Codigoagente = u"000001"_s;
    s.Sequencia = 1;
    s.Movatual = u"S"_s;
    s.Dt_movimento = QDate(2024, 3, 1);
    s.Ultimomov = 1;
    s.Id_Item = 1;
    return s;
}

/// The template copy is the program's shared connection, where the parameters are read.
class TSeriesBOTest : public ::testing::Test
{
protected:
    TSeriesBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        banco.Executa(u"DELETE FROM CONTSER"_s);
    }
    ~TSeriesBOTest() override
    {
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }

    TBancoModelo banco;
};

TEST_F(TSeriesBOTest, TamanhoDaSerie)
{
    banco.Executa(u"INSERT INTO PARAFAT (TAMANHOSERIAL) VALUES (0)"_s);
    const TSeriesBO bo(conexao());
    EXPECT_TRUE(bo.ValidaTamanhoSerie(QString()));
    EXPECT_FALSE(bo.ValidaTamanhoSerie(u"A"_s));
    banco.Executa(u"UPDATE PARAFAT SET TAMANHOSERIAL = 3"_s);
    TParametrosBO::DestroyInstancia();
    EXPECT_TRUE(bo.ValidaTamanhoSerie(u"ABC"_s));
    EXPECT_FALSE(bo.ValidaTamanhoSerie(u"ABCD"_s));
}

TEST_F(TSeriesBOTest, SeriesBloqueadasEEmEstoque)
{
    const TContserDaoImpl dao(conexao());
    TContser bloqueada = serieSeriesBO(u"S1"_s, u"01"_s, u"NF1"_s);
    bloqueada.Databloqueio = QDate(2024, 3, 2);
    ASSERT_TRUE(dao.FInsere(bloqueada));
    ASSERT_TRUE(dao.FInsere(serieSeriesBO(u"S2"_s, u"01"_s, u"NF1"_s)));
    ASSERT_TRUE(dao.FInsere(serieSeriesBO(u"S3"_s, u"55"_s, u"PED1"_s)));
    TContser reservada = serieSeriesBO(u"S4"_s, u"01"_s, u"NF1"_s);
    reservada.Tipodocreserva = u"55"_s;
    reservada.Doctoreserva = u"PED2"_s;
    reservada.Id_Item_Reserva = 3;
    ASSERT_TRUE(dao.FInsere(reservada));

    const TSeriesBO bo(conexao());
    EXPECT_TRUE(bo.SerieBloqueada(u"01"_s, u"000001"_s, u"S1"_s));
    EXPECT_FALSE(bo.SerieBloqueada(u"01"_s, u"000001"_s, u"S2"_s));
    EXPECT_TRUE(bo.SerieBloqueada(u"01"_s, u"000001"_s, u"S3"_s)) << "an exit";
    EXPECT_TRUE(bo.SerieBloqueada(u"01"_s, u"000001"_s, u"S4"_s)) << "reserved";
    EXPECT_FALSE(bo.SerieEmEstoque(u"01"_s, u"000001"_s, u"S3"_s, QString()));
    EXPECT_TRUE(bo.SerieEmEstoque(u"01"_s, u"000001"_s, u"S2"_s, QString()));
    EXPECT_FALSE(bo.SerieEmEstoque(u"01"_s, u"000001"_s, u"S2"_s, u"NF1"_s));

    const std::optional<TColContser> daNota =
        bo.RetornaSeries(u"01"_s, QString(), u"NF1"_s, u"01"_s, u"000001"_s);
    ASSERT_TRUE(daNota.has_value());
    EXPECT_EQ(daNota->size(), 3);
    EXPECT_FALSE(bo.RetornaSeries(u"01"_s, u"000002"_s, u"NF1"_s, u"01"_s, u"000001"_s));

    EXPECT_EQ(bo.RetornaSeriesPedido(u"01"_s, u"55"_s, u"PED1"_s, u"000001"_s, 1, true, QString(),
                                     QString()),
              u"S3 / "_s);
    EXPECT_EQ(bo.RetornaSeriesPedido(u"01"_s, u"55"_s, u"PED2"_s, u"000001"_s, 3, false, QString(),
                                     QString()),
              u"S4 / "_s);
    // Nothing on the document: the one it was imported from.
    EXPECT_EQ(bo.RetornaSeriesPedido(u"01"_s, u"55"_s, u"PED9"_s, u"000001"_s, 1, true, u"01"_s,
                                     u"NF1"_s),
              u"S1 / S2 / S4 / "_s);
}

TEST_F(TSeriesBOTest, SeriesUsadasPorDocumento)
{
    const TMvusoserialDao dao(conexao());
    EXPECT_FALSE(dao.DeletaCompleto(u"01"_s, u"PED1"_s, u"C1"_s, u"55"_s));
    TMvusoserial uso;
    uso.Codempresa = u"01"_s;
    uso.Coddocto = u"PED1"_s;
    uso.Tipodocto = u"55"_s;
    uso.Codcliente = u"C1"_s;
    uso.Codprod = u"000001"_s;
    uso.Numserie = u"S1"_s;
    uso.Id_item = 1;
    TMvusoserial outro = uso;
    outro.Numserie = u"S2"_s;
    ASSERT_TRUE(dao.FInsereColecao({uso, outro}));
    EXPECT_TRUE(dao.FUpdate(uso)); // nothing to rewrite, but there
    EXPECT_TRUE(
        dao.FRetorna(u"01"_s, u"PED1"_s, u"55"_s, u"C1"_s, u"000001"_s, u"S2"_s, 1).has_value());
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"PED1"_s, u"55"_s, u"C1"_s, u"000001"_s, u"S2"_s, 1));
    EXPECT_FALSE(dao.FUpdateColecao({outro}));
    EXPECT_TRUE(dao.DeletaCompleto(u"01"_s, u"PED1"_s, u"C1"_s, u"55"_s));
}

} // namespace
