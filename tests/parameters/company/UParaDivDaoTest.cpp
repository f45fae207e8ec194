#include "parameters/company/UParaDivDao.h"
#include "parameters/company/UParaDivEmpDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString leTextoParaDiv(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

TEST(TParaDivDaoTest, TodosOsTiposVoltamComoForamGravados)
{
    TBancoModelo banco;
    const TParaDivDao dao(banco.Conexao());
    TParaDiv texto;
    texto.setId_descricao(u"teste_texto"_s);
    texto.Tipo = u"S"_s;
    texto.CampoString = u"Ação, Não"_s;
    TParaDiv data;
    data.setId_descricao(u"TESTE_DATA"_s);
    data.Tipo = u"D"_s;
    data.CampoDate = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    TParaDiv numeros;
    numeros.setId_descricao(u"TESTE_NUMEROS"_s);
    numeros.Tipo = u"F"_s;
    numeros.CampoInteger = -7;
    numeros.CampoFloat = 12.5;
    numeros.CampoChar = u"X"_s;
    numeros.CampoBlob = QString(700, u'b');
    for (const TParaDiv &p : {texto, data, numeros}) {
        SCOPED_TRACE(p.Id_descricao().toStdString());
        EXPECT_TRUE(dao.AlteraOuInsere(p));
        EXPECT_EQ(dao.Retorna(p.Id_descricao()), p);
    }
    EXPECT_EQ(texto.Id_descricao(), u"TESTE_TEXTO"_s); // names kept in capitals
    // The date column of the other kinds holds the zero date, which reads back as none.
    EXPECT_EQ(leTextoParaDiv(banco.Conexao(),
                             u"SELECT EXTRACT(YEAR FROM CAMPODATE) || '-' || "
                             u"EXTRACT(MONTH FROM CAMPODATE) || '-' || EXTRACT(DAY FROM "
                             u"CAMPODATE) FROM PARADIV WHERE ID_DESCRICAO = "
                             u"'TESTE_TEXTO'"_s),
              u"1899-12-30"_s);
}

TEST(TParaDivDaoTest, NomeSemLinhaDaEntradaVaziaEMinusculasNaoAcham)
{
    TBancoModelo banco;
    const TParaDivDao dao(banco.Conexao());
    EXPECT_EQ(dao.Retorna(u"NAO_EXISTE"_s), TParaDiv());
    TParaDiv p;
    p.setId_descricao(u"UTILIZADAV_TESTE"_s);
    p.Tipo = u"I"_s;
    p.CampoInteger = 1;
    dao.AlteraOuInsere(p);
    EXPECT_EQ(dao.Retorna(u"utilizadav_teste"_s).Id_descricao(), QString());
    p.CampoInteger = 2; // a second write of the name replaces the row
    dao.AlteraOuInsere(p);
    EXPECT_EQ(
        leTextoParaDiv(banco.Conexao(),
                       u"SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZADAV_TESTE'"_s),
        u"1"_s);
    EXPECT_EQ(dao.Retorna(u"UTILIZADAV_TESTE"_s).CampoInteger, 2);
}

TEST(TParaDivDaoTest, SegredosFicamCifradosEValorAntigoAindaSeLe)
{
    TBancoModelo banco;
    const TParaDivDao dao(banco.Conexao());
    TParaDiv senha;
    senha.setId_descricao(u"SENHAKOVCLOUD"_s);
    senha.Tipo = u"S"_s;
    senha.CampoString = u"MinhaSenha1"_s;
    dao.AlteraOuInsere(senha);
    const QString guardado = leTextoParaDiv(
        banco.Conexao(), u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'SENHAKOVCLOUD'"_s);
    EXPECT_FALSE(guardado.contains(u"MinhaSenha1"_s));
    EXPECT_EQ(dao.Retorna(u"SENHAKOVCLOUD"_s).CampoString, u"MinhaSenha1"_s);

    banco.Executa(u"UPDATE PARADIV SET CAMPOSTRING = 'antiga' WHERE ID_DESCRICAO = "
                  u"'SENHAKOVCLOUD'"_s);
    EXPECT_EQ(dao.Retorna(u"SENHAKOVCLOUD"_s).CampoString, u"antiga"_s);
}

TEST(TParaDivDaoTest, FalhaNaGravacaoTemOTextoDaClasse)
{
    TBancoModelo banco;
    banco.Executa(u"DROP TABLE PARADIV"_s);
    TParaDiv p;
    p.setId_descricao(u"X"_s);
    EXPECT_EQ(
        mensagemDe([&] { TParaDivDao(banco.Conexao()).AlteraOuInsere(p); }).section(u'\r', 0, 0),
        u"Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivDao."_s);
}

TEST(TParaDivEmpDaoTest, LinhaPorFilialComDataSemHora)
{
    TBancoModelo banco;
    const TParaDivEmpDao dao(banco.Conexao());
    EXPECT_FALSE(dao.Retorna(u"01"_s, u"NAO_EXISTE"_s).has_value());
    EXPECT_EQ(dao.Retorna(u"01"_s, u"NADA"_s).value_or(TParaDivEmp()).CampoInteger, 0);
    TParaDivEmp p;
    p.Id_CodEmpresa = u"01"_s;
    p.Id_Descricao = u"DATA_TESTE"_s;
    p.Tipo = u"D"_s;
    p.CampoDate = QDateTime(QDate(2021, 4, 5), QTime(13, 45));
    p.Legenda = u"NF-e - teste"_s;
    p.Utiliza_Painel_Regras = 1;
    EXPECT_TRUE(dao.AlteraOuInsere(p));
    const std::optional<TParaDivEmp> lido = dao.Retorna(u"01"_s, u"DATA_TESTE"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->CampoDate, QDateTime(QDate(2021, 4, 5), QTime(0, 0)));
    EXPECT_EQ(lido->Legenda, u"NF-e - teste"_s);
    EXPECT_EQ(lido->Utiliza_Painel_Regras, 1);
    EXPECT_FALSE(dao.Retorna(u"02"_s, u"DATA_TESTE"_s).has_value());
    EXPECT_TRUE(dao.AlteraOuInsereColecao(TColParaDivEmp()));
}

TEST(TParaDivEmpDaoTest, TokenDaFilialFicaCifrado)
{
    TBancoModelo banco;
    const TParaDivEmpDao dao(banco.Conexao());
    TParaDivEmp p;
    p.Id_CodEmpresa = u"01"_s;
    p.Id_Descricao = u"TOKEN_OSTRABANK"_s;
    p.Tipo = u"B"_s;
    p.CampoBlob = u"abcDEF123"_s;
    dao.AlteraOuInsere(p);
    EXPECT_FALSE(leTextoParaDiv(banco.Conexao(),
                                u"SELECT CAST(CAMPOBLOB AS VARCHAR(500)) FROM "
                                u"PARADIVEMP WHERE ID_DESCRICAO = 'TOKEN_OSTRABANK'"_s)
                     .contains(u"abcDEF123"_s));
    EXPECT_EQ(dao.Retorna(u"01"_s, u"TOKEN_OSTRABANK"_s)->CampoBlob, u"abcDEF123"_s);
}

} // namespace
