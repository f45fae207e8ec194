#include "purchasing/model/UNfentrcmatDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TNfentrcmat documento(const QString &pEmpresa, const QString &pNumero)
{
    TNfentrcmat n;
    n.Codempresa = pEmpresa;
    n.Codfornec = u"F00001"_s;
    n.Numeronf = pNumero.leftJustified(9); // CHAR(9) comes back padded
    return n;
}

TEST(TNfentrcmatDaoTest, IdaEVoltaDeTodasAsColunas)
{
    TBancoModelo banco;
    const TNfentrcmatDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());

    TNfentrcmat n = modeloPreenchido<TNfentrcmat>();
    n.Codempresa = u"01"_s;
    n.Codfornec = u"F00001"_s;
    n.Numeronf = u"000000057"_s;
    n.Chavenfe = u"35240100000000000191570010000000571000000575"_s;
    ASSERT_TRUE(dao.FInsere(n));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"F00001"_s, u"000000057"_s), n);

    n.Totalnf = 321.5;
    n.Vencparc3 = QDateTime(); // no date reads as none again
    EXPECT_TRUE(dao.FUpdate(n));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"F00001"_s, u"000000057"_s), n);

    // an update of no row saved nothing and says so
    EXPECT_FALSE(dao.FUpdate(documento(u"01"_s, u"1"_s)));
    EXPECT_FALSE(dao.FUpdateColecao({documento(u"01"_s, u"1"_s), n}));

    ASSERT_TRUE(dao.FInsereColecao({documento(u"02"_s, u"1"_s)}));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2); // every branch
    EXPECT_THROW(dao.FInsere(n), EBase);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"F00001"_s, u"000000057"_s));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"F00001"_s, u"000000057"_s).has_value());
}

TEST(TNfentrcmatDaoTest, DocumentoAgrupadoEmFatura)
{
    TBancoModelo banco;
    const TNfentrcmatDao dao(banco.Conexao());
    TNfentrcmat n = documento(u"01"_s, u"900"_s);
    n.Numord = u"000000000900"_s;
    ASSERT_TRUE(dao.FInsere(n));
    EXPECT_EQ(dao.ExisteDocumentoAgrupado(u"01"_s, u"F00001"_s, u"900"_s, n.Numord), QString());
    banco.Executa({u"INSERT INTO DOCUPAGFATURA (CODEMPRESA, CODFORNEC, NUMORD, TIPODOCTO, "
                   "CODDOCTO, FATURA) VALUES ('01', 'F00001', '000000000900', 'NF', '900-1', "
                   "'00000012')"_s,
                   u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_EMISSAO, "
                   "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', 'FT', '00000012-1', 'F00001', "
                   "'2024-05-01', '2024-06-01', 100)"_s});
    EXPECT_EQ(dao.ExisteDocumentoAgrupado(u"01"_s, u"F00001"_s, u"900"_s, n.Numord),
              u"00000012"_s);
}

} // namespace
