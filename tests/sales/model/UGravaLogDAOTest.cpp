#include "sales/model/UGravaLogDAO.h"

#include "core/util/Util.Criptografia.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_dia(QDate(2024, 3, 15), QTime(10, 30));

TGravaLog d2()
{
    TGravaLog r;
    r.CodEmpresa(u" 01 "_s);
    r.NumDAV(u"12345"_s);
    r.CNPJEmitente(u"12345678000190"_s);
    r.DataMov = g_dia;
    r.TituloDAV(u"ORÇAMENTO"_s);
    r.ValorDAV = 1234.5;
    r.NomeCliente(u"MARIA"_s);
    return r;
}

TGravaLog d3(int pItem = 1)
{
    TGravaLog r;
    r.CodEmpresa(u"01"_s);
    r.NumDAV(u"12345"_s);
    r.NumItem = pItem;
    r.DataMov = g_dia;
    r.CodProd(u"123"_s);
    r.Referencia(u"REF 1 "_s);
    r.Descricao(u" PARAFUSO"_s);
    r.Quantidade = 2.5;
    r.CasasDecimaisQtde = 3;
    r.Unidade(u"UN"_s);
    r.VlrUnit = 0.125;
    r.CasasDecimaisValor = 2;
    r.TotalLiquido = 0.31;
    r.SitTribut(u"T"_s);
    r.Aliquota = 18;
    r.Cancelado(u"N"_s);
    return r;
}

TGravaLog d4(const QString &pNumDav = u"12345"_s)
{
    TGravaLog r;
    r.CodEmpresa(u"01"_s);
    r.NumDAV(pNumDav);
    r.NumItem = 1;
    r.DataMov = g_dia;
    r.HoraMov(u"10:30:00"_s);
    r.CodProd(u"S10"_s);
    r.Descricao(u"SERVICO"_s);
    r.Quantidade = 2.5;
    r.Unidade(u"UN"_s);
    r.VlrUnit = 10;
    r.CasasDecimaisValor = 2;
    r.TotalLiquido = 30;
    r.SitTribut(u"S"_s);
    r.Aliquota = 5;
    r.Cancelado(u"N"_s);
    r.TipoAlteracao(u"I"_s);
    return r;
}

class TGravaLogDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TGravaLogDao dao{banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
};

} // namespace

TEST(TGravaLogTest, SettersNormalizamCodigos)
{
    TGravaLog r;
    r.NumDAV(u" 12345 "_s);
    EXPECT_EQ(r.NumDAV(), u"0000000012345"_s);
    r.COOImpressao(u"77"_s);
    EXPECT_EQ(r.COOImpressao(), u"000000077"_s);
    r.CodProd(u"123"_s);
    EXPECT_EQ(r.CodProd(), u"000123"_s);
    r.CodProd(u"S10"_s);
    EXPECT_EQ(r.CodProd(), u"S10"_s);
    r.CodProd(QString());
    EXPECT_EQ(r.CodProd(), QString());
    r.Referencia(u" R "_s);
    EXPECT_EQ(r.Referencia(), u" R "_s);
    EXPECT_THROW(r.CodProd(u"ABC"_s), EConvertError);
    EXPECT_THROW(r.NumDAV(u"12A"_s), EConvertError);
}

// The digests are those of the fiscal-printer rules: Brazilian formatting whatever the
// workstation, non-ASCII letters as "?".
TEST(TGravaLogTest, DigestosConferemComATabelaFixa)
{
    TLocaleDoTeste local(QLocale::c());
    const QStringList linhasD2 = TGravaLogDao::LinhasMD5(D2, d2());
    ASSERT_EQ(linhasD2.size(), 16);
    EXPECT_EQ(linhasD2[9], u"DATADAV:15/03/2024"_s);
    EXPECT_EQ(linhasD2[11], u"VALORDAV:1234,50"_s);
    EXPECT_EQ(TGravaLogDao::FGerarMD5(D2, d2()), u"CAC2631E1BFB1DEFE84512AEA64B6B6B"_s);
    EXPECT_EQ(TGravaLogDao::FGerarMD5(D3, d3()), u"2CCCAE403191AF4CB44E0AD81AD19095"_s);
    EXPECT_EQ(TGravaLogDao::FGerarMD5(D4, d4()), u"B7DAC2C0CBA8A0A792BD7ABA6FD7E96D"_s);
    EXPECT_EQ(TGravaLogDao::LinhasMD5(D3, d3()).size(), 18);
    EXPECT_EQ(TGravaLogDao::LinhasMD5(D4, d4()).size(), 20);

    // Only ASCII counts: Ç and É at the same place give the same digest.
    TGravaLog outro = d2();
    outro.TituloDAV(u"ORÉAMENTO"_s);
    EXPECT_EQ(TGravaLogDao::FGerarMD5(D2, outro), TGravaLogDao::FGerarMD5(D2, d2()));
    // VERSION takes no part; the final line break does.
    outro = d2();
    outro.Version = g_dia;
    EXPECT_EQ(TGravaLogDao::FGerarMD5(D2, outro), TGravaLogDao::FGerarMD5(D2, d2()));
    EXPECT_NE(TManipulaMD5::getMd5Str(linhasD2.join(u"\r\n"_s)), TGravaLogDao::FGerarMD5(D2, d2()));
}

TEST(TGravaLogTest, ValoresComCasasDecimaisFixas)
{
    struct Caso
    {
        double valor;
        int casas;
        const char *texto;
    };
    const Caso casos[] = {
        {2.5, 3, "2,500"},    {2.5, 0, "3"},      {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"}, {1.5, 0, "2"},      {1234567.891, 2, "1234567,89"},
        {0, 2, "0,00"},       {2.675, 2, "2,67"}, // stored just below the half
    };
    for (const QLocale &local : {QLocale::c(), TLocaleDoTeste::brasil()}) {
        TLocaleDoTeste ambiente(local);
        for (const Caso &caso : casos) {
            SCOPED_TRACE(caso.texto);
            TGravaLog r = d3();
            r.Quantidade = caso.valor;
            r.CasasDecimaisQtde = caso.casas;
            EXPECT_EQ(TGravaLogDao::LinhasMD5(D3, r)[7],
                      u"QUANTIDADE:"_s + QString::fromLatin1(caso.texto));
        }
    }
}

TEST_F(TGravaLogDaoTest, D2GravaLeEConfereODigesto)
{
    ASSERT_TRUE(dao.FInsereRegistroD2Log(d2()));
    EXPECT_TRUE(dao.FRetornaRegistroD2Log(d2()));
    EXPECT_EQ(dao.FRetornaMD5RegistroD2Log(u"01"_s, u"0000000012345"_s),
              u"CAC2631E1BFB1DEFE84512AEA64B6B6B"_s);
    // A record never given a version is stored with day zero.
    EXPECT_EQ(consulta(u"SELECT EXTRACT(YEAR FROM VERSION) || '-' || EXTRACT(MONTH FROM VERSION) "
                       "|| '-' || EXTRACT(DAY FROM VERSION) FROM ECF_REGISTROD2"_s),
              QStringList{u"1899-12-30"_s});

    std::optional<TGravaLog> lido = dao.FRetornaRegistroD2Log(u"01"_s, u"0000000012345"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->TituloDAV(), u"ORÇAMENTO"_s);
    EXPECT_TRUE(dao.FMD5RegistroValido(*lido, D2));

    // A total changed behind the program's back shows.
    banco.Executa(u"UPDATE ECF_REGISTROD2 SET VALORDAV = 1234.51"_s);
    lido = dao.FRetornaRegistroD2Log(u"01"_s, u"0000000012345"_s);
    EXPECT_FALSE(dao.FMD5RegistroValido(*lido, D2));

    // Altered through the program, valid again.
    TGravaLog alterado = d2();
    alterado.ValorDAV = 99;
    ASSERT_TRUE(dao.FAlteraRegistroD2Log(alterado));
    lido = dao.FRetornaRegistroD2Log(u"01"_s, u"0000000012345"_s);
    EXPECT_EQ(lido->ValorDAV, 99.0);
    EXPECT_TRUE(dao.FMD5RegistroValido(*lido, D2));

    const auto periodo =
        dao.FRetornaColecaoRegistroD2Log(u"01"_s, QDate(2024, 3, 15), QDate(2024, 3, 15));
    ASSERT_TRUE(periodo);
    EXPECT_EQ(periodo->size(), 1);
    EXPECT_FALSE(dao.FRetornaColecaoRegistroD2Log(u"01"_s, QDate(2024, 3, 16), QDate(2024, 4, 1)));
    EXPECT_FALSE(dao.FRetornaRegistroD2Log(u"02"_s, u"0000000012345"_s));
    EXPECT_EQ(dao.FRetornaMD5RegistroD2Log(u"02"_s, u"0000000012345"_s), QString());
}

TEST_F(TGravaLogDaoTest, AlteracaoD2ComFalhaDizORegistro)
{
    TGravaLog longo = d2();
    ASSERT_TRUE(dao.FInsereRegistroD2Log(longo));
    longo.NomeCliente(QString(70, u'X'));
    try {
        dao.FAlteraRegistroD2Log(longo);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao alterar o registro D2: "_s));
    }
}

TEST_F(TGravaLogDaoTest, D3GravaRenumeraEExclui)
{
    ASSERT_TRUE(dao.FInsereRegistroD3Log(d3(1)));
    ASSERT_TRUE(dao.FInsereRegistroD3Log(d3(2)));
    std::optional<TGravaLog> lido = dao.FRetornaRegistroD3Log(u"01"_s, u"0000000012345"_s, 1);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->CodProd(), u"000123"_s);
    EXPECT_EQ(lido->Referencia(), u"REF 1 "_s);
    EXPECT_TRUE(dao.FMD5RegistroValido(*lido, D3));
    EXPECT_EQ(dao.FRetornaMD5RegistroD3Log(u"01"_s, u"0000000012345"_s, 1),
              u"2CCCAE403191AF4CB44E0AD81AD19095"_s);

    TGravaLog alterado = d3(1);
    alterado.Quantidade = 4;
    ASSERT_TRUE(dao.FAlteraRegistroD3Log(alterado));
    lido = dao.FRetornaRegistroD3Log(u"01"_s, u"0000000012345"_s, 1);
    EXPECT_EQ(lido->Quantidade, 4.0);

    // Item 2 becomes item 3, with its mirror and its document item.
    banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                  "CODGRADE, NUMSERIE, CONTRATO, ID_ITEM, SEQUENCIA) VALUES ('01', '55', "
                  "'00012345', '00000001', '000123', '0000', ' ', ' ', 2, 2)"_s);
    TGravaLog movido = d3(3);
    movido.NumItemOld = 2;
    ASSERT_TRUE(dao.FAlteraNumItemRegistroD3Log(movido));
    EXPECT_FALSE(dao.FRetornaRegistroD3Log(u"01"_s, u"0000000012345"_s, 2));
    lido = dao.FRetornaRegistroD3Log(u"01"_s, u"0000000012345"_s, 3);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(dao.FMD5RegistroValido(*lido, D3));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM FROM PEDIDOI"_s), QStringList{u"3"_s});

    TColecaoGravaLog dav;
    dav.append(d2());
    const auto itens = dao.FRetornaColecaoRegistroD3Log(&dav);
    ASSERT_TRUE(itens);
    ASSERT_EQ(itens->size(), 2);
    EXPECT_EQ(itens->FGravaLog(1).NumItem, 3);
    EXPECT_FALSE(dao.FRetornaColecaoRegistroD3Log(nullptr));
    const TColecaoGravaLog vazia;
    EXPECT_FALSE(dao.FRetornaColecaoRegistroD3Log(&vazia));

    ASSERT_TRUE(dao.FExcluiRegistroD3Log(d3(1)));
    EXPECT_EQ(consulta(u"SELECT NUMITEM FROM ESPELHOECF_REGISTROD3"_s), QStringList{u"3"_s});
    ASSERT_TRUE(dao.FExcluiRegistrosD3DAV(d3()));
    EXPECT_TRUE(consulta(u"SELECT NUMITEM FROM ECF_REGISTROD3"_s).isEmpty());
    EXPECT_TRUE(consulta(u"SELECT NUMITEM FROM ESPELHOECF_REGISTROD3"_s).isEmpty());
}

TEST_F(TGravaLogDaoTest, D4ExclusaoDoDavLevaOsEspelhos)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(dao.FInsereRegistroD4Log(d4()));
    ASSERT_TRUE(dao.FInsereRegistroD4Log(d4(u"999"_s)));
    EXPECT_TRUE(dao.FRetornaRegistroD4Log(d4()));
    EXPECT_EQ(dao.FRetornaMaxNumItemD4Log(u"01"_s, u"0000000012345"_s), 1);
    EXPECT_EQ(dao.FRetornaMaxNumItemD4Log(u"01"_s, u"0000000000001"_s), 0);

    TColecaoGravaLog dav;
    dav.append(d4());
    const auto linhas = dao.FRetornaColecaoRegistroD4Log(&dav);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 3);
    for (const TGravaLog &linha : *linhas) {
        EXPECT_EQ(linha.TipoAlteracao(), u"I"_s);
        EXPECT_TRUE(dao.FMD5RegistroValido(linha, D4));
    }

    ASSERT_TRUE(dao.FExcluiRegistrosD4DAV(d4()));
    EXPECT_EQ(consulta(u"SELECT NUMDAV FROM ECF_REGISTROD4"_s), QStringList{u"0000000000999"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ESPELHOECF_REGISTROD4"_s), QStringList{u"1"_s});
}

// Two workstations insert change rows at once: each mirror row carries the ID of its own row.
TEST_F(TGravaLogDaoTest, EspelhoD4TomaOIdDoProprioInsertComOutraConexao)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    constexpr int vezes = 40;
    const auto insere = [](TFbConexao &pConexao, const QString &pNumDav) {
        TGravaLogDao dao(pConexao);
        pConexao.IniciaTransacao();
        for (int i = 0; i < vezes; ++i) {
            TGravaLog r = d4(pNumDav);
            r.NumItem = i;
            dao.FInsereRegistroD4Log(r);
        }
        pConexao.ConfirmaTransacao();
    };
    std::thread segunda([&] { insere(outra, u"2"_s); });
    insere(banco.Conexao(), u"1"_s);
    segunda.join();

    TColecaoGravaLog davs;
    davs.append(d4(u"1"_s));
    davs.append(d4(u"2"_s));
    const auto linhas = dao.FRetornaColecaoRegistroD4Log(&davs);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 2 * vezes);
    for (const TGravaLog &linha : *linhas)
        EXPECT_TRUE(dao.FMD5RegistroValido(linha, D4)) << linha.ID;
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ESPELHOECF_REGISTROD4"_s),
              QStringList{QString::number(2 * vezes)});
}
