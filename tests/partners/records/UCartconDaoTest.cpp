#include "partners/records/UCartconDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCartcon convenio(const QString &pCodigo, const QString &pJava)
{
    TCartcon c;
    c.Codigo = pCodigo;
    c.Tipo = u"2"_s;
    c.Nome = u"CONVENIO "_s + pCodigo;
    c.Percdesc = 3.5;
    c.Codcliente = u"00000001"_s;
    c.Diavencimento = 10;
    c.Version = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10));
    c.Cod_conv_java = pJava;
    c.TipoConvenio = 2;
    c.IntegraSmartTef = 1;
    return c;
}

TCartconcompl complementoCartcon(const QString &pCodigo, const QString &pEmpresa, double pTaxa)
{
    TCartconcompl c;
    c.Codigo = pCodigo;
    c.Codempresa = pEmpresa;
    c.Txcontrato = pTaxa;
    return c;
}

TEST(TCartconDaoTest, ConveniosComComplementosIdaEVolta)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CARTCONCOMPL"_s, u"DELETE FROM CARTCON"_s});
    const TCartconDao dao(banco.Conexao());
    const TCartconcomplDao complementos(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    EXPECT_FALSE(complementos.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.VerificaSeExiste(TCondicao()));

    TCartcon novo;
    novo.Codigo = u"0'01"_s;
    EXPECT_EQ(novo.ModeloCartao, -1);
    EXPECT_TRUE(dao.FInsere(novo));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT MODELOCARTAO, IDOPERADORA, CARTAOPOS, IDCARTEIRADIGITAL, "
                       "EXTRACT(YEAR FROM VERSION), EXTRACT(MONTH FROM VERSION), "
                       "EXTRACT(DAY FROM VERSION) FROM CARTCON"_s),
              QStringList{u"-1|-1|N|0|1899|12|30"_s});
    EXPECT_TRUE(dao.VerificaSeExiste(TCondicao()));
    // Never set: written as 30/12/1899 and read back as no date.
    EXPECT_EQ(dao.FRetorna(u"0'01"_s)->Version, QDateTime());

    const TCartcon dois = convenio(u"0002"_s, u"J'2"_s);
    EXPECT_TRUE(dao.FInsere(dois));
    EXPECT_TRUE(complementos.FInsereColecao(TColCartconcompl{
        {complementoCartcon(u"0002"_s, u"01"_s, 1.5), complementoCartcon(u"0002"_s, u"02"_s, 2)}}));
    banco.Executa(u"UPDATE CARTCON SET IDOPERADORA = 44 WHERE CODIGO = '0002'"_s);

    const std::optional<TCartcon> lido = dao.FRetorna(u"0002"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->IDOperadora, 44);
    EXPECT_EQ(lido->ColCartconcompl.size(), 2);
    TCartcon esperado = dois;
    esperado.IDOperadora = 44;
    esperado.ColCartconcompl = lido->ColCartconcompl;
    EXPECT_EQ(*lido, esperado);
    // The outside application's code: the operator's id is not read.
    EXPECT_EQ(dao.FRetorna2(u"J'2"_s)->IDOperadora, 0);
    EXPECT_EQ(dao.FRetorna2(u"J'2"_s)->Codigo, u"0002"_s);
    // Without complement rows the list is empty, not missing.
    EXPECT_TRUE(dao.FRetorna(u"0'01"_s)->ColCartconcompl.isEmpty());
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"TIPO = :T"_s).Valor(u"T"_s, u"2"_s))->size(), 1);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"TIPO = :T"_s).Valor(u"T"_s, u"9"_s)).has_value());
    EXPECT_EQ(complementos.FRetorna(u"0002"_s, u"02"_s)->Txcontrato, 2.0);

    // Updates: a missing agreement gives false and stops the collection; a missing complement
    // key is no failure.
    TCartcon alterado = dois;
    alterado.Nome = u"NOVO NOME"_s;
    EXPECT_FALSE(dao.FUpdateColecao(TColCartcon{{alterado, convenio(u"9999"_s, QString()), novo}}));
    EXPECT_EQ(dao.FRetorna(u"0002"_s)->Nome, u"NOVO NOME"_s);
    EXPECT_TRUE(complementos.FUpdate(complementoCartcon(u"9999"_s, u"01"_s, 1)));

    // Deleting an agreement leaves its complement rows.
    EXPECT_TRUE(dao.FDeleta(u"0002"_s));
    EXPECT_FALSE(dao.FDeleta(u"0002"_s));
    EXPECT_EQ(complementos.FRetorna(u"0002"_s)->size(), 2);
    EXPECT_TRUE(complementos.FDeleta(u"0002"_s, u"01"_s));
    EXPECT_EQ(complementos.FRetorna(u"0002"_s)->size(), 1);

    EXPECT_EQ(mensagemDe([&] { dao.FInsere(novo); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCartconDao."_s);
    EXPECT_EQ(mensagemDe([&] {
                  complementos.FInsere(complementoCartcon(u"0002"_s, u"02"_s, 1));
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCartconcomplDao."_s);
}

} // namespace
