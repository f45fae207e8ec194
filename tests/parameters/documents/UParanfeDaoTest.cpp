#include "parameters/documents/UParanfeDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/IdaEVolta.h"
#include "tests/parameters/documents/ValoresGravados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList painel(TBancoModelo &pBanco)
{
    return valoresGravados(
        pBanco,
        u"SELECT PNL_NF_CONSUMO_INDEVIDO, PNL_NF_ULTNSU_CONSUMOINDEVIDO, "
        "PNL_NF_ULTNSU_DISPONIVELSEFAZ, CONTINGENCIA FROM PARANFE WHERE CODEMPRESA = '01'"_s);
}

TEST(TParanfeDaoTest, LinhaVoltaEFilialSemLinhaDaUmModeloVazio)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARANFE"_s);
    const TParanfeDao dao(banco.Conexao());
    EXPECT_EQ(dao.FRetorna(u"01"_s), TParanfe());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    TParanfe p = amostra<TParanfe>();
    p.Codempresa = u"01"_s;
    p.Logotipo = QByteArray("\x89PNG\0\xff", 6); // the image's bytes as they are
    EXPECT_TRUE(dao.FUpdate(p));                 // no row: true, nothing changed
    EXPECT_TRUE(dao.FInsere(p));
    // The panel's last query is written by its own operation only.
    const TParanfe esperado = comoOConstrutor(p, {u"Pnl_Nf_Ultima_Consulta"_s});
    EXPECT_EQ(diferentes(esperado, dao.FRetorna(u"01"_s)), QStringList());
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(p); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TParanfeDao."_s);
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s));
}

TEST(TParanfeDaoTest, ValoresForaDoTipoEDataNaoDefinida)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, IMPRIMEPLACAKM) VALUES ('01', 2)"_s});
    const TParanfeDao dao(banco.Conexao());
    const TParanfe lido = dao.FRetorna(u"01"_s);
    EXPECT_FALSE(lido.ImprimePlacaKM);
    dao.FUpdate(lido);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT IMPRIMEPLACAKM, DATALERTACERT FROM PARANFE"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsInteger(), 0);
    EXPECT_EQ(qry.Fields(1).AsDate(), QDate(1899, 12, 30)); // no date is that date, not null
}

TEST(TParanfeDaoTest, Contingencia)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, CONTINGENCIA) VALUES ('01', 'N')"_s});
    const TParanfeDao dao(banco.Conexao());
    EXPECT_TRUE(dao.updateContingencia(u"01"_s, true));
    EXPECT_EQ(painel(banco).at(3), u"S"_s);
    EXPECT_TRUE(dao.updateContingencia(u"01"_s, false));
    EXPECT_EQ(dao.FRetorna(u"01"_s).Contingencia, u"N"_s);
    EXPECT_FALSE(dao.updateContingencia(u"  "_s, true)); // runs, changes no row
}

TEST(TParanfeDaoTest, ConsumoIndevidoEUltimoNsu)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s, u"DELETE FROM NFE_DISTRIBUICAO_DFE"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, PNL_NF_ULTNSU_DISPONIVELSEFAZ) "
                   "VALUES ('01', '000000000000050')"_s});
    const TParanfeDao dao(banco.Conexao());
    struct Caso
    {
        const char *nome;
        bool consumo;
        QString ultimo;
        QString maximo;
        QStringList esperado; // flag, last NSU, available NSU
    };
    const Caso casos[] = {
        {"sem notas buscadas", true, {}, {}, {u"1"_s, u"<null>"_s, u"000000000000050"_s}},
        {"resposta 138",
         false,
         u"000000000000042"_s,
         u"000000000000000"_s,
         {u"0"_s, u"000000000000042"_s, u"000000000000050"_s}},
        {"maximo novo",
         false,
         u"000000000000043"_s,
         u"000000000000099"_s,
         {u"0"_s, u"000000000000043"_s, u"000000000000099"_s}},
        {"volta ao maior nsu buscado",
         true,
         u"  "_s,
         {},
         {u"1"_s, u"000000000000077"_s, u"000000000000099"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (QString(caso.nome) == u"volta ao maior nsu buscado"_s)
            banco.Executa(
                u"INSERT INTO NFE_DISTRIBUICAO_DFE (ID, NSU, CODEMPRESA, NUMERONF, SERIE) "
                "VALUES (1, '000000000000077', '01', '1', '1')"_s);
        EXPECT_TRUE(dao.AtualizaConsumoIndevido(u"01"_s, caso.consumo, caso.ultimo, caso.maximo));
        EXPECT_EQ(painel(banco).mid(0, 3), caso.esperado);
    }
    QString nsu = u"antes"_s;
    EXPECT_TRUE(dao.VerificaConsumoIndevido(u"01"_s, nsu));
    EXPECT_EQ(nsu, u"000000000000077"_s);
    banco.Executa(u"UPDATE PARANFE SET PNL_NF_ULTNSU_CONSUMOINDEVIDO = ''"_s);
    nsu = u"antes"_s;
    EXPECT_FALSE(dao.VerificaConsumoIndevido(u"01"_s, nsu)); // flag 1 without a NSU
    EXPECT_EQ(nsu, u"antes"_s);
    EXPECT_FALSE(dao.AtualizaConsumoIndevido(u" "_s, true, {}, {}));
    EXPECT_FALSE(dao.VerificaConsumoIndevido(u" "_s, nsu));
    // A NSU reaches the statement as a value, never as its text.
    EXPECT_TRUE(dao.AtualizaConsumoIndevido(u"01"_s, false, u"1' OR '1'='1"_s, {}));
    EXPECT_EQ(painel(banco).at(1), u"1' OR '1'='1"_s);
}

TEST(TParanfeDaoTest, UltimaConsultaDoPainel)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s, u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')"_s});
    const TParanfeDao dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaUltimaAtualizacao(u"01"_s).isValid());
    EXPECT_FALSE(dao.GravaDataHoraUltimaAtualizacao(u" "_s));
    EXPECT_FALSE(dao.RetornaUltimaAtualizacao(u" "_s).isValid());
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_TRUE(dao.GravaDataHoraUltimaAtualizacao(u"01"_s));
    const QDateTime gravada = dao.RetornaUltimaAtualizacao(u"01"_s);
    EXPECT_GE(gravada, antes);
    EXPECT_LE(gravada, QDateTime::currentDateTime());
    EXPECT_FALSE(dao.GravaDataHoraUltimaAtualizacao(u"02"_s));
    banco.Executa(u"DROP TABLE PARANFE"_s);
    EXPECT_EQ(mensagemDe([&] { dao.RetornaUltimaAtualizacao(u"01"_s); }).section(u'\r', 0, 0),
              u"Houve um erro ao buscar data/hora da última consulta."_s);
}

TEST(TParanfeDaoTest, BancoSemAsColunasDoPainelLeMasNaoGrava)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s,
                   u"ALTER TABLE PARANFE DROP PNL_NF_OCULTA_NFS_DESCONHOPER"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '4.00')"_s});
    const TParanfeDao dao(banco.Conexao());
    TParanfe lido = dao.FRetorna(u"01"_s);
    EXPECT_EQ(lido.Versaolayout, u"4.00"_s);
    EXPECT_EQ(mensagemDe([&] { dao.FUpdate(lido); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar atualizar os dados da TParanfeDao."_s);
}

} // namespace
