#include "finance/receivables/UMovirecDao.h"

#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TMovirec movimentoMovirec(const QString &pTipomov, const QString &pNumord, double pValor)
{
    TMovirec m;
    m.Codempresa = u"01"_s;
    m.Tipodocto = u"DP"_s;
    m.Coddocto = u"123-1"_s.leftJustified(15); // CHAR(15) comes back padded
    m.Codcliente = u"00000001"_s;
    m.Tipomov = pTipomov;
    m.Numord = pNumord;
    m.Valormov = pValor;
    m.Estornado = u"N"_s;
    m.Dt_movimento = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    return m;
}

class TMovirecDaoTest : public ::testing::Test
{
protected:
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TMovirecDao dao{banco.Conexao()};
};

TEST_F(TMovirecDaoTest, IdaEVoltaComFormaDePagamento)
{
    banco.Executa(u"UPDATE OR INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('02', 'CHEQUE') "
                  "MATCHING (CODFORMA)"_s);
    TMovirec m = movimentoMovirec(u"04"_s, u"000000000010"_s, 30);
    m.Valordesc = 2;
    m.Jurosmulta = 1.5;
    m.Dt_vencimento = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    m.Codformapgto.Codforma = u"02"_s;
    m.Datahora = u"0503241030"_s;
    m.Ordemliqreceber = 15;
    m.Codliqvalor = 3;
    m.Codliqintegrada = 4;
    m.Sequenciaenceliq = 5;
    m.Usuario = u"ANA"_s;
    m.Numseqecf = u"0001"_s;
    m.ValorJurosMulta = 9; // not persisted
    ASSERT_TRUE(dao.FInsere(m));
    std::optional<TMovirec> lido =
        dao.FRetorna(u"01"_s, u"DP"_s, u"123-1"_s, u"00000001"_s, u"04"_s, u"000000000010"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Codformapgto.Codforma, u"02"_s);
    EXPECT_EQ(lido->Codformapgto.Descforma, u"CHEQUE"_s);
    TMovirec esperado = m;
    esperado.Codformapgto = lido->Codformapgto;
    esperado.ValorJurosMulta = 0;
    EXPECT_EQ(*lido, esperado) << diferencas(*lido, esperado);

    // A code no payment form has: read without form, written back empty.
    banco.Executa(u"UPDATE MOVIREC SET CODFORMAPGTO = '77'"_s);
    lido = dao.FRetorna(TCondicao(u"NUMORD = :N"_s).Valor(u"N"_s, u"000000000010"_s));
    EXPECT_EQ(lido->Codformapgto, TForpgto());
    lido->Valormov = 31;
    lido->Tipomov = u"05"_s; // the key comes from the movement: this row is not found
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_EQ(linhas(u"SELECT VALORMOV, CODFORMAPGTO FROM MOVIREC"_s), QStringList{u"30|77"_s});
    lido->Tipomov = u"04"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColMovirec{{*lido}}));
    EXPECT_EQ(linhas(u"SELECT VALORMOV, CODFORMAPGTO FROM MOVIREC"_s), QStringList{u"31|"_s});

    EXPECT_TRUE(
        dao.FDeleta(u"01"_s, u"DP"_s, u"123-1"_s, u"00000001"_s, u"04"_s, u"000000000010"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST_F(TMovirecDaoTest, ValorEmAbertoAntesDeCadaPagamento)
{
    TMovirec primeiro = movimentoMovirec(u"04"_s, u"000000000010"_s, 30);
    primeiro.Valordesc = 2;
    primeiro.Jurosmulta = 1.5;
    const TMovirec segundo = movimentoMovirec(u"04"_s, u"000000000011"_s, 20);
    TMovirec estornado = movimentoMovirec(u"05"_s, u"000000000009"_s, 50);
    estornado.Estornado = u"S"_s;
    ASSERT_TRUE(dao.FInsereColecao(TColMovirec{
        {movimentoMovirec(u"01"_s, u"000000000001"_s, 100), primeiro, segundo, estornado}}));

    EXPECT_DOUBLE_EQ(dao.RetornaValorEmAbertoLiq(segundo), 69.5);
    EXPECT_DOUBLE_EQ(dao.RetornaValorEmAbertoLiq(primeiro), 100.0);
    TMovirec outro = segundo;
    outro.Coddocto = u"999"_s;
    EXPECT_DOUBLE_EQ(dao.RetornaValorEmAbertoLiq(outro), 0.0);

    // Reversed payments are not listed either; a null liquidation number is no simple one.
    EXPECT_EQ(dao.FRetornaLiquidados(nullptr, UEnumerations::tlSimples)->size(), 2);
    banco.Executa(u"UPDATE MOVIREC SET CODLIQVALOR = NULL WHERE NUMORD = '000000000010'"_s);
    EXPECT_EQ(dao.FRetornaLiquidados(nullptr, UEnumerations::tlSimples)->size(), 1);
}

TEST_F(TMovirecDaoTest, LiquidadosPorTipoEFiltro)
{
    TMovirec lote = movimentoMovirec(u"04"_s, u"000000000010"_s, 30);
    lote.Ordemliqreceber = 15;
    TMovirec outroLote = movimentoMovirec(u"05"_s, u"000000000011"_s, 20);
    outroLote.Ordemliqreceber = 16;
    outroLote.Dt_movimento = QDateTime(QDate(2024, 3, 20), QTime(0, 0));
    TMovirec porValor = movimentoMovirec(u"04"_s, u"000000000012"_s, 10);
    porValor.Codliqvalor = 7;
    ASSERT_TRUE(dao.FInsereColecao(TColMovirec{{lote, outroLote, porValor}}));

    TFiltroMovirec filtro;
    filtro.CodLiqLote = u"15"_s;
    std::optional<TColMovirec> lista = dao.FRetornaLiquidados(&filtro, UEnumerations::tlEmLote);
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->size(), 1);
    EXPECT_EQ(lista->first().Numord, u"000000000010"_s);
    EXPECT_EQ(dao.FRetornaLiquidados(nullptr, UEnumerations::tlPorValor)->size(), 1);
    EXPECT_FALSE(dao.FRetornaLiquidados(nullptr, UEnumerations::tlIntegrada).has_value());

    struct Caso
    {
        QString ini, fim;
        qsizetype esperados;
    };
    for (const Caso &caso :
         {Caso{u"01/03/2024"_s, QString(), 2}, Caso{u"01/03/2024"_s, u"  /  /    "_s, 2},
          Caso{u"01/03/2024"_s, u"10/03/2024"_s, 1}, Caso{u"05/03/2024"_s, u"20/03/2024"_s, 2}}) {
        TFiltroMovirec porData;
        porData.DataIni = caso.ini;
        porData.DataFim = caso.fim;
        EXPECT_EQ(dao.FRetornaLiquidados(&porData, UEnumerations::tlEmLote)->size(), caso.esperados)
            << qPrintable(caso.ini + caso.fim);
    }
    filtro = TFiltroMovirec();
    filtro.NumDocto = u"123-1"_s;
    filtro.CodCliente = u"00000001"_s;
    EXPECT_EQ(dao.FRetornaLiquidados(&filtro, UEnumerations::tlEmLote)->size(), 2);

    // A date that does not exist raises before any query.
    TFiltroMovirec ruim;
    ruim.DataIni = u"31/02/2024"_s;
    ruim.DataFim = u"10/03/2024"_s;
    EXPECT_EQ(mensagemDe([&] { dao.FRetornaLiquidados(&ruim, UEnumerations::tlEmLote); }),
              u"'31/02/2024' não é uma data válida"_s);
}

TEST_F(TMovirecDaoTest, FalhaDeEscritaNomeiaODao)
{
    const TMovirec m = movimentoMovirec(u"01"_s, u"000000000001"_s, 100);
    ASSERT_TRUE(dao.FInsere(m));
    const QString erro = mensagemDe([&] { dao.FInsere(m); });
    EXPECT_TRUE(
        erro.startsWith(u"Ocorreu um erro ao tentar inserir os dados da TMovirecDao.\rMotivo: "_s))
        << qPrintable(erro);
    // The prepared insert goes on working after a failure.
    EXPECT_TRUE(dao.FInsere(movimentoMovirec(u"01"_s, u"000000000002"_s, 100)));
}

} // namespace
