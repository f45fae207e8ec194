#include "stock/lots/ULotemovbaixaDaoImpl.h"

#include "stock/lots/ULotesDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLotes loteLotemovbaixa(const QString &pDocumento, const QDate &pEntrada, double pBaixada)
{
    TLotes l;
    l.CodEmpresa = u"01"_s;
    l.Tipomov = u"01"_s;
    l.CodFornec = u"000001"_s;
    l.Documento = pDocumento;
    l.CodProd = u"000001"_s;
    l.Codlote = u"L1"_s;
    l.Numdocorig = pDocumento;
    l.Dt_entrada = pEntrada;
    l.Quantidade = 10;
    l.Qtdebaixada = pBaixada;
    return l;
}

TLotemovbaixa movimento(double pQuantidade)
{
    TLotemovbaixa m;
    m.CodEmpresa = u"01"_s;
    m.Tipomov = u"55"_s;
    m.Documento = u"PED1"_s;
    m.CodProd = u"000001"_s;
    m.Codlote = u"L1"_s;
    m.Id_item = 1;
    m.Dt_movimento = QDate(2024, 3, 1);
    m.Quantidade = pQuantidade;
    return m;
}

class TLotemovbaixaDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s});
        const TLotesDaoImpl lotes(banco.Conexao());
        lotes.FInsere(antigo);
        lotes.FInsere(novo);
    }
    QStringList baixadas()
    {
        return linhasDe(banco.Conexao(), u"SELECT DOCUMENTO, QTDEBAIXADA FROM LOTES"
                                         " ORDER BY DT_ENTRADA"_s);
    }

    TBancoModelo banco;
    TLotes antigo = loteLotemovbaixa(u"NF1"_s, QDate(2024, 1, 1), 5);
    TLotes novo = loteLotemovbaixa(u"NF2"_s, QDate(2024, 2, 1), 0);
};

TEST_F(TLotemovbaixaDaoImplTest, BaixaDoMaisAntigoEDevolveDoMaisNovo)
{
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    EXPECT_TRUE(dao.FInsere(movimento(8)));
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|10"_s, u"NF2|3"_s}));
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA"_s);
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|5"_s, u"NF2|0"_s}));
}

TEST_F(TLotemovbaixaDaoImplTest, GravaOIdDoLoteReferido)
{
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    TLotemovbaixa comLote = movimento(1);
    comLote.ID_Lote = 999;
    comLote.Lote = &novo; // wins over ID_Lote
    EXPECT_TRUE(dao.FInsere(comLote));
    TLotemovbaixa semLote = movimento(1);
    semLote.Id_item = 2;
    semLote.Codlote = u"L2"_s;
    semLote.ID_Lote = 999;
    EXPECT_TRUE(dao.FInsere(semLote));
    EXPECT_EQ(
        linhasDe(banco.Conexao(), u"SELECT ID_ITEM, ID_LOTE FROM LOTEMOVBAIXA ORDER BY ID_ITEM"_s),
        (QStringList{u"1|%1"_s.arg(novo.ID), u"2|999"_s}));

    semLote.Quantreservada = 2;
    semLote.CodLoteOrigem = u"L0"_s;
    semLote.UsuarioQueAlterouLote = u"ADMIN"_s;
    EXPECT_TRUE(dao.FUpdate(semLote));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT QUANTRESERVADA, CODLOTEORIGEM,"
                                        " USUARIOQUEALTEROULOTE FROM LOTEMOVBAIXA"
                                        " WHERE ID_ITEM = 2"_s),
              QStringList{u"2|L0|ADMIN"_s});
    semLote.Id_item = 3;
    EXPECT_FALSE(dao.FUpdate(semLote)); // no row of that item
}

} // namespace
