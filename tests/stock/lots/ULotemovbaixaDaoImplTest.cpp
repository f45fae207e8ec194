#include "stock/lots/ULotemovbaixaDaoImpl.h"

#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"
#include "stock/lots/ULotesDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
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
    comLote.Lote = std::make_shared<TLotes>(novo); // wins over ID_Lote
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

// Two entries of one lot code, 10 units each, on 1 and 5 March.
class TLotemovbaixaFifoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s});
        const TLotesDaoImpl lotes(banco.Conexao());
        TLotes primeiro = loteLotemovbaixa(u"NF1"_s, QDate(2024, 3, 1), 0);
        TLotes segundo = loteLotemovbaixa(u"NF2"_s, QDate(2024, 3, 5), 0);
        lotes.FInsere(primeiro);
        lotes.FInsere(segundo);
    }
    QStringList baixadas()
    {
        return linhasDe(banco.Conexao(), u"SELECT DOCUMENTO, QTDEBAIXADA, QTDERESERVADA FROM LOTES"
                                         " ORDER BY DT_ENTRADA"_s);
    }

    TBancoModelo banco;
};

TEST_F(TLotemovbaixaFifoTest, BaixaPelaEntradaMaisAntigaEDevolvePelaMaisNova)
{
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    EXPECT_TRUE(dao.FInsere(movimento(15)));
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|10|0"_s, u"NF2|5|0"_s}));
    EXPECT_EQ(dao.RetornaTotalBaixa(u"000001"_s, u"L1"_s, u"01"_s), 15);

    EXPECT_TRUE(dao.AlteraQuantidadeBaixada(TCondicao(u"DOCUMENTO = 'PED1'"_s), 15));
    TLotemovbaixa outro = movimento(3);
    outro.Id_item = 2;
    outro.Tipomov = u"99"_s; // left out of the total
    EXPECT_TRUE(dao.FInsere(outro));
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|10|0"_s, u"NF2|8|0"_s}));
    EXPECT_EQ(dao.RetornaTotalBaixa(u"000001"_s, u"L1"_s, u"01"_s), 15);
    // Given back to the newest entry first.
    EXPECT_TRUE(dao.FDeleta(u" 01 "_s, u"99"_s, u"PED1"_s, u"000001"_s, u"L1 "_s, 2));
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|10|0"_s, u"NF2|5|0"_s}));

    EXPECT_TRUE(dao.fDeleta(movimento(15)));
    EXPECT_EQ(baixadas(), (QStringList{u"NF1|0|0"_s, u"NF2|0|0"_s}));
    EXPECT_FALSE(dao.fDeleta(movimento(15)));
}

TEST_F(TLotemovbaixaFifoTest, LeComOLoteReferido)
{
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    TLotemovbaixa uso = movimento(4);
    uso.Dt_Validade = QDate(2030, 1, 1); // no lot of that date: the lot without dates comes
    ASSERT_TRUE(dao.FInsere(uso));
    const std::optional<TLotemovbaixa> porChave =
        dao.FRetorna(u"01"_s, u"55"_s, u"PED1"_s, u"000001"_s, u"L1"_s, 1);
    ASSERT_TRUE(porChave.has_value());
    ASSERT_TRUE(porChave->Lote);
    EXPECT_EQ(porChave->Lote->Quantidade, 20); // the lot's rows summed
    EXPECT_EQ(porChave->Lote->Qtdebaixada, 4);

    const std::optional<TColLotemovbaixa> todos = dao.FRetornaColecao(TCondicao());
    ASSERT_TRUE(todos.has_value());
    ASSERT_TRUE(todos->first().Lote);

    const std::optional<TLotemovbaixa> primeiro =
        dao.fRetorna(TCondicao(u"DOCUMENTO = :DOCUMENTO"_s).Valor(u"DOCUMENTO"_s, u"PED1"_s));
    ASSERT_TRUE(primeiro.has_value());
    EXPECT_EQ(primeiro->Quantidade, 4);

    TClientDataSet lista;
    dao.CarregaListaLotes(u"CODLOTE, QUANTIDADE"_s,
                          TCondicao(u"DOCUMENTO = :DOCUMENTO"_s).Valor(u"DOCUMENTO"_s, u"PED1"_s),
                          lista);
    EXPECT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(mensagemDe([&] { dao.CarregaListaLotes(u"NADA"_s, TCondicao(), lista); })
                  .section(u'\r', 0, 0),
              u"Não foi possível retornar os registros da tabela LOTEMOVBAIXA ."_s);

    std::optional<TColLotemovbaixa> devolucao;
    dao.PreencheColecaoDevolucao(devolucao, u"01"_s, u"000001"_s, u"55"_s, u"PED1"_s);
    ASSERT_TRUE(devolucao.has_value());
    ASSERT_EQ(devolucao->size(), 1);
    EXPECT_EQ(devolucao->first().Quantidade, 4);
    ASSERT_TRUE(devolucao->first().Lote);
    dao.PreencheColecaoDevolucao(devolucao, u"01"_s, u"000001"_s, u"55"_s, u"OUTRO"_s);
    EXPECT_EQ(devolucao->size(), 1);
}

TEST_F(TLotemovbaixaFifoTest, GravaELeSemAColunaIdLote)
{
    for (const QString &gatilho :
         linhasDe(banco.Conexao(),
                  u"SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME) FROM RDB$DEPENDENCIES WHERE "
                  "RDB$DEPENDED_ON_NAME = 'LOTEMOVBAIXA' AND RDB$FIELD_NAME = 'ID_LOTE' AND "
                  "RDB$DEPENDENT_TYPE = 2"_s))
        banco.Executa(u"DROP TRIGGER %1"_s.arg(gatilho));
    banco.Executa(u"ALTER TABLE LOTEMOVBAIXA DROP ID_LOTE"_s);
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    TLotemovbaixa uso = movimento(2);
    uso.ID_Lote = 7;
    EXPECT_TRUE(dao.FInsere(uso));
    uso.Quantidade = 3;
    EXPECT_TRUE(dao.FUpdate(uso));
    const std::optional<TLotemovbaixa> lido = dao.fRetorna(TCondicao(u"CODLOTE = 'L1'"_s));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Quantidade, 3);
    EXPECT_EQ(lido->ID_Lote, 0);
    EXPECT_TRUE(dao.DeletaPorDocumento(u"01"_s, QString(), u"PED1"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST_F(TLotemovbaixaFifoTest, ReservasDoPedido)
{
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    TLotemovbaixa reserva = movimento(0);
    reserva.Quantreservada = 2;
    TLotemovbaixa baixa = movimento(1);
    baixa.Id_item = 2;
    baixa.Codlote = u"L2"_s;
    ASSERT_TRUE(dao.FInsereColecao({reserva, baixa}));
    EXPECT_TRUE(dao.DeletaReservaDoPedido(u"01"_s, u"55"_s, u"PED1"_s, true));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT ID_ITEM, QUANTRESERVADA, QUANTPREVISTA FROM "
                                        "LOTEMOVBAIXA ORDER BY ID_ITEM"_s),
              (QStringList{u"1|0|2"_s, u"2|0|0"_s}));
    banco.Executa(u"UPDATE LOTEMOVBAIXA SET QUANTRESERVADA = 2 WHERE ID_ITEM = 1"_s);
    EXPECT_TRUE(dao.DeletaReservaDoPedido(u"01"_s, u"55"_s, u"PED1"_s, false));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT ID_ITEM FROM LOTEMOVBAIXA"_s),
              QStringList{u"2"_s});
}

TEST_F(TLotemovbaixaFifoTest, GatilhoDeAlteracaoDesligadoSoNaPropriaTransacao)
{
    banco.Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) "
                  "VALUES ('01', 'UTILIZADAV', 1)"_s);
    const TLotemovbaixaDaoImpl dao(banco.Conexao());
    TLotemovbaixa uso = movimento(2);
    TLotemovbaixa deOutro = movimento(1);
    deOutro.Documento = u"PED2"_s;
    ASSERT_TRUE(dao.FInsereColecao({uso, deOutro}));
    const QString total = u"SELECT SUM(QTDEBAIXADA) FROM LOTES"_s;
    ASSERT_EQ(linhasDe(banco.Conexao(), total), QStringList{u"3"_s});

    banco.Conexao().IniciaTransacao();
    dao.AtivarDesativarTriggerLoteMovBaixa(false);
    uso.Quantidade = 6;
    EXPECT_TRUE(dao.FUpdate(uso));
    EXPECT_EQ(linhasDe(banco.Conexao(), total), QStringList{u"3"_s})
        << "the rewrite does not feed LOTES";
    {
        // Another workstation meanwhile: its change still reaches LOTES.
        TFbConexao outra;
        outra.Abre(banco.Parametros());
        deOutro.Quantidade = 2;
        EXPECT_TRUE(TLotemovbaixaDaoImpl(outra).FUpdate(deOutro));
        EXPECT_NE(linhasDe(outra, total), QStringList{u"3"_s});
    }
    dao.AtivarDesativarTriggerLoteMovBaixa(true);
    banco.Conexao().ConfirmaTransacao();

    // Left off at the end of a transaction: it ends with it.
    banco.Conexao().IniciaTransacao();
    dao.AtivarDesativarTriggerLoteMovBaixa(false);
    banco.Conexao().ConfirmaTransacao();
    const QStringList antes = linhasDe(banco.Conexao(), total);
    uso.Quantidade = 7;
    EXPECT_TRUE(dao.FUpdate(uso));
    EXPECT_NE(linhasDe(banco.Conexao(), total), antes);
}

} // namespace
