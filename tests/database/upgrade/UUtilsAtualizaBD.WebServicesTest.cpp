#include "database/upgrade/UUtilsAtualizaBD.h"

#include "tests/database/upgrade/AtualizaBDTeste.h"

using namespace Qt::StringLiterals;

namespace {
class TUtilsAtualizaBDWebServicesTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDWebServicesTest()
    {
        for (const QString &tabela : {u"PARANFEWS"_s, u"PARANFCEWS"_s})
            executa(u"CREATE TABLE "_s + tabela
                    + u" (UFWS VARCHAR(2), TIPOWS VARCHAR(2), TIPOAMB VARCHAR(1), "
                      u"URLWS VARCHAR(250), VERSAOXML VARCHAR(5))"_s);
        executa(
            {u"CREATE TABLE PARANFSEWS (ID INTEGER, ID_PREFEITURA INTEGER, TIPOWEBSERVICE INTEGER, "
             u"PORTALFISCAL VARCHAR(250), PORTALFISCALHOMOLOGACAO VARCHAR(250), URLWSPRODUCAO "
             u"VARCHAR(250), "
             u"URLWSHOMOLOGACAO VARCHAR(250))"_s,
             u"CREATE TABLE WEBSERVICESCTE (UF VARCHAR(2), AMBIENTE VARCHAR(1), TIPO VARCHAR(2), "
             u"URL VARCHAR(250), "
             u"VERSAO VARCHAR(5))"_s,
             u"CREATE TABLE WEBSERVICESMDFE (UF VARCHAR(2), AMBIENTE VARCHAR(1), TIPO VARCHAR(2), "
             u"URL VARCHAR(250), "
             u"VERSAO VARCHAR(5))"_s,
             u"CREATE TABLE CTEXSD (ID INTEGER, ORDEM INTEGER, NOMEARQUIVO VARCHAR(100), VERSAO VARCHAR(5))"_s,
             u"CREATE TABLE MDFEXSD (ID INTEGER, ORDEM INTEGER, NOMEARQUIVO VARCHAR(100), VERSAO VARCHAR(5))"_s,
             u"CREATE TABLE TRADUCAOEXCECOES (ID INTEGER, CODIGO VARCHAR(10), EXCECAO "
             u"VARCHAR(500), "
             u"RETORNO VARCHAR(500))"_s});
    }

    QString linhas(const QString &pSql)
    {
        return valor(u"SELECT LIST(L, ';') FROM ("_s + pSql + u")"_s);
    }
};
} // namespace

TEST_F(TUtilsAtualizaBDWebServicesTest, VersaoNovaNaoApagaAOutra)
{
    utils().PAlterarWebServiceVersao(u"MG"_s, u"1"_s, u"2"_s, u"https://a/3.10"_s, u"3.10"_s);
    utils().PAlterarWebServiceVersao(u"MG"_s, u"1"_s, u"2"_s, u"https://a/4.00"_s, u"4.00"_s);
    utils().PAlterarWebServiceVersao(u"MG"_s, u"1"_s, u"2"_s, u"https://b/4.00"_s, u"4.00"_s);
    EXPECT_EQ(linhas(u"SELECT VERSAOXML || '=' || URLWS L FROM PARANFEWS ORDER BY VERSAOXML"_s),
              u"3.10=https://a/3.10;4.00=https://b/4.00"_s);

    // Without a version every version of the key gets the address; a new key has none.
    utils().PAlterarWebService(u"MG"_s, u"1"_s, u"2"_s, u"https://c"_s);
    utils().PAlterarWebService(u"SP"_s, u"1"_s, u"2"_s, u"https://sp"_s);
    EXPECT_EQ(linhas(u"SELECT UFWS || COALESCE(VERSAOXML, '-') || '=' || URLWS L FROM PARANFEWS "
                     u"ORDER BY UFWS, VERSAOXML"_s),
              u"MG3.10=https://c;MG4.00=https://c;SP-=https://sp"_s);

    utils().PAlterarWebServiceNFCe(u"AN"_s, u"Q"_s, u"1"_s, u"https://q"_s, u"4.00"_s);
    EXPECT_EQ(linhas(u"SELECT UFWS || TIPOWS || TIPOAMB || VERSAOXML || URLWS L FROM PARANFCEWS"_s),
              u"ANQ14.00https://q"_s);
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDWebServicesTest, PrefeiturasNasDuasFormas)
{
    utils().PAlterarWebServiceNFSE(3106200, u"p"_s, u"prod"_s, u"homo"_s);
    utils().PAlterarWebServiceNFSE(3106200, u"p2"_s, u"prod2"_s, u"homo2"_s);
    EXPECT_EQ(
        linhas(
            u"SELECT ID_PREFEITURA || PORTALFISCAL || URLWSPRODUCAO || URLWSHOMOLOGACAO L FROM PARANFSEWS"_s),
        u"3106200p2prod2homo2"_s);
    utils().PAlterarWebServicePARANFSEWS(3550308, 1, u"p"_s, u"ph"_s, u"prod"_s, u"homo"_s);
    utils().PAlterarWebServicePARANFSEWS(3550308, 5, u"p"_s, u"ph"_s, u"cancela"_s, u"homo"_s);
    utils().PAlterarWebServicePARANFSEWS(3550308, 1, u"p"_s, u"ph"_s, u"gera"_s, u"homo"_s);
    EXPECT_EQ(linhas(u"SELECT TIPOWEBSERVICE || URLWSPRODUCAO L FROM PARANFSEWS WHERE "
                     u"ID_PREFEITURA = 3550308 "
                     u"ORDER BY TIPOWEBSERVICE"_s),
              u"1gera;5cancela"_s);
}

TEST_F(TUtilsAtualizaBDWebServicesTest, AtualizaOuInsereUmaLinhaPorChave)
{
    for (int vez = 0; vez < 2; ++vez) {
        const QString url = u"https://cte/"_s + QString::number(vez);
        utils().AlterarWebServiceCTe(u"31"_s, u"1"_s, u"2"_s, url, u"4.00"_s);
        utils().AlterarWebServiceMDFe(u"31"_s, u"1"_s, u"2"_s, url, u"3.00"_s);
        utils().AlteraCTeXSD(1, 1, u"cte_v4.00.xsd"_s + QString::number(vez), u"4.00"_s);
        utils().AlteraMDFeXSD(1, 2, u"mdfe_v3.00.xsd"_s + QString::number(vez), u"3.00"_s);
        utils().AlteraTraducaoExcecoes(7, u"12"_s, u"Timeout"_s,
                                       u"O servidor [servidor] não respondeu"_s
                                           + QString::number(vez));
    }
    EXPECT_EQ(linhas(u"SELECT URL L FROM WEBSERVICESCTE"_s), u"https://cte/1"_s);
    EXPECT_EQ(linhas(u"SELECT URL L FROM WEBSERVICESMDFE"_s), u"https://cte/1"_s);
    EXPECT_EQ(linhas(u"SELECT NOMEARQUIVO L FROM CTEXSD"_s), u"cte_v4.00.xsd1"_s);
    EXPECT_EQ(linhas(u"SELECT ORDEM || NOMEARQUIVO L FROM MDFEXSD"_s), u"2mdfe_v3.00.xsd1"_s);
    EXPECT_EQ(linhas(u"SELECT RETORNO L FROM TRADUCAOEXCECOES"_s),
              u"O servidor [servidor] não respondeu1"_s);
}

struct CasoContexto
{
    const char *nome;
    std::function<void(TUtilsAtualizaBD &)> chamada;
    const char16_t *contexto;
};

TEST_F(TUtilsAtualizaBDWebServicesTest, FalhaDaGravacaoChegaComOContexto)
{
    const QString longa(300, u'x'); // wider than every address column: the write fails
    const CasoContexto casos[] = {
        {"nfe com versao",
         [&](TUtilsAtualizaBD &u) {
             u.PAlterarWebServiceVersao(u"MG"_s, u"1"_s, u"1"_s, longa, u"4.00"_s);
         },
         u"PAlterarWebService "},
        {"nfe", [&](TUtilsAtualizaBD &u) { u.PAlterarWebService(u"MG"_s, u"1"_s, u"1"_s, longa); },
         u"PAlterarWebService TAB: PARANFEWS "},
        {"nfce",
         [&](TUtilsAtualizaBD &u) {
             u.PAlterarWebServiceNFCe(u"MG"_s, u"1"_s, u"1"_s, longa, u"4.00"_s);
         },
         u"PAlterarWebService "},
        {"nfse", [&](TUtilsAtualizaBD &u) { u.PAlterarWebServiceNFSE(1, longa, u"a"_s, u"b"_s); },
         u"PAlterarWebServiceNFSE "},
        {"nfse por tipo",
         [&](TUtilsAtualizaBD &u) {
             u.PAlterarWebServicePARANFSEWS(1, 1, longa, u"a"_s, u"b"_s, u"c"_s);
         },
         u"PAlterarWebServicePARANFSEWS "},
        {"cte",
         [&](TUtilsAtualizaBD &u) {
             u.AlterarWebServiceCTe(u"31"_s, u"1"_s, u"1"_s, longa, u"4.00"_s);
         },
         u"AlterarWebServiceCTe TAB: WEBSERVICECTE "},
        {"mdfe",
         [&](TUtilsAtualizaBD &u) {
             u.AlterarWebServiceMDFe(u"31"_s, u"1"_s, u"1"_s, longa, u"3.00"_s);
         },
         u"AlterarWebServiceMDFe TAB: WEBSERVICEMDFE "},
        {"cte xsd", [&](TUtilsAtualizaBD &u) { u.AlteraCTeXSD(1, 1, longa, u"4.00"_s); },
         u"AlteraCTeXSD TAB: CTEXSD "},
        {"mdfe xsd", [&](TUtilsAtualizaBD &u) { u.AlteraMDFeXSD(1, 1, longa, u"3.00"_s); },
         u"AlteraCTeXSD TAB: MDFEXSD "},
        {"traducao",
         [&](TUtilsAtualizaBD &u) { u.AlteraTraducaoExcecoes(1, longa, u"e"_s, u"r"_s); },
         u"AlteraTraducaoExcecoes TAB: TRADUCAOEXCECOES "},
    };
    for (const CasoContexto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_erros.clear();
        EXPECT_THROW(caso.chamada(utils()), std::exception);
        ASSERT_EQ(m_erros.size(), 1u);
        EXPECT_EQ(m_erros[0].first, QString::fromUtf16(caso.contexto));
        EXPECT_TRUE(m_erros[0].second.startsWith(u"Exceção: "_s));
    }
}
