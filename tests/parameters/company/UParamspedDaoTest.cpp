#include "parameters/company/UParamspedDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The columns the model does not carry, with a value each.
const char *const g_naoCarregadas =
    "GERARINFOCOMPLEMENTAR_ST, CODMOTIVORESSARCIMENTOST, CODMOTIVOCOMPLEMENTOST, "
    "GERAPISCOFINSNOTASZERADAS, CODAJUSTEFEMFORADANOTA, CODMOTIVORESCOMPLDEVVENDA, "
    "CODMOTIVORESCOMPLDEVCOMPRA, CODAJUSTEICMSSTFORANF";
const char *const g_valoresNaoCarregadas = "1, 'M1', 'M2', 1, 'F1', 'V1', 'C1', 'S1'";

QString linha(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    QStringList valores;
    for (int i = 0; i < qry.FieldCount(); ++i)
        valores << qry.Fields(i).AsString();
    return valores.join(u'|');
}

TParamsped daFilial(const QString &pCodempresa)
{
    TParamsped p = amostra<TParamsped>();
    p.Codempresa = pCodempresa;
    return p;
}

class TParamspedDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(
            {u"DELETE FROM PARAMSPED"_s,
             u"INSERT INTO PARAMSPED (CODEMPRESA, CAMINHO, %1) VALUES ('01', 'C:\\SPED', %2)"_s.arg(
                 QString::fromLatin1(g_naoCarregadas), QString::fromLatin1(g_valoresNaoCarregadas)),
             u"INSERT INTO PARAMSPED (CODEMPRESA, CAMINHO) VALUES ('02', 'D:\\SPED')"_s});
    }
    TBancoModelo banco;
    const TParamspedDao dao{banco.Conexao()};
};

TEST_F(TParamspedDaoTest, LinhaDaFilialVoltaEAsOutrasFicamIntocadas)
{
    const TParamsped segunda = dao.FRetorna(u"02"_s).value();
    const TParamsped p = daFilial(u"01"_s);
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(dao.FRetorna(u"01"_s), p);
    EXPECT_EQ(dao.FRetorna(u"02"_s), segunda);
    EXPECT_EQ(linha(banco.Conexao(), u"SELECT %1 FROM PARAMSPED WHERE CODEMPRESA = '01'"_s.arg(
                                         QString::fromLatin1(g_naoCarregadas))),
              u"1|M1|M2|1|F1|V1|C1|S1"_s);
    EXPECT_EQ(dao.FRetornaColecao().value().size(), 2);
    EXPECT_FALSE(dao.FUpdate(daFilial(u"09"_s)));
    EXPECT_FALSE(dao.FRetorna(u"09"_s).has_value());
    EXPECT_FALSE(dao.FRetorna(u"0'"_s).has_value()); // a quote is only a character of the code
    EXPECT_TRUE(dao.FRetorna(u"  "_s).has_value());  // blank: the table's first row
    EXPECT_TRUE(dao.FDeleta());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST_F(TParamspedDaoTest, ModeloNovoGravaOsValoresDoConstrutor)
{
    TParamsped p;
    p.Codempresa = u"03"_s;
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_EQ(linha(banco.Conexao(),
                    u"SELECT TIPOCONTRIBUINTESUBSTITUIDO, GERADECRETO54308RS, "
                    "CRITERIOAPURACAOLPRESUMIDO, GERAPISCOFINSC100C170 FROM PARAMSPED "
                    "WHERE CODEMPRESA = '03'"_s),
              u"-1|1|0|0"_s);
    EXPECT_EQ(dao.FRetorna(u"03"_s), p);
}

TEST_F(TParamspedDaoTest, ComandosDeUmaConfiguracao)
{
    TColFiliais filiais;
    for (const QString &codigo : {u"02"_s, u"03"_s}) {
        TFiliais f;
        f.Codempresa = codigo;
        filiais.append(f);
    }
    EXPECT_TRUE(dao.UpdateOuInsereManutContaCtb(u"01"_s, u"3.1.01"_s, u"4.1.01"_s, filiais));
    EXPECT_EQ(linha(banco.Conexao(),
                    u"SELECT CODEMPRESA, CAMINHO, CONTACTBRECEITA, CONTACTBDESPESA "
                    "FROM PARAMSPED ORDER BY CODEMPRESA"_s),
              u"01|C:\\SPED|3.1.01|4.1.01"_s);
    EXPECT_EQ(dao.FRetorna(u"02"_s)->Caminho, u"D:\\SPED"_s);
    QString receita = u"antes"_s, despesa = u"antes"_s;
    EXPECT_TRUE(dao.RetornaContasContabeisSPED(receita, despesa, u"03"_s)); // inserted
    EXPECT_EQ(receita + u'/' + despesa, u"3.1.01/4.1.01"_s);
    receita = despesa = u"antes"_s;
    EXPECT_FALSE(dao.RetornaContasContabeisSPED(receita, despesa, u"09"_s));
    EXPECT_EQ(receita + u'/' + despesa, u"antes/antes"_s);

    EXPECT_FALSE(dao.RetornaDispensaEntregaECD(u"01"_s));
    EXPECT_TRUE(dao.UpdateDispensaEntregaECD(u"01"_s, 1));
    EXPECT_TRUE(dao.RetornaDispensaEntregaECD(u"01"_s));
    EXPECT_FALSE(dao.UpdateDispensaEntregaECD(u"09"_s, 1));
    EXPECT_FALSE(dao.RetornaDispensaEntregaECD(u"09"_s));

    EXPECT_TRUE(dao.UpdateAtualizarCodProdReg1400(u"02"_s, 1));
    EXPECT_EQ(dao.FRetorna(u"02"_s)->UtilizarCodProdReg1400, 1);
    EXPECT_EQ(dao.FRetorna(u"01"_s)->UtilizarCodProdReg1400, 0);

    EXPECT_TRUE(dao.UpdateZerarAliquotas(u"01"_s));
    EXPECT_EQ(linha(banco.Conexao(),
                    u"SELECT ALIQICMSPRODUTONACIONAL, ALIQICMSPRODUTOIMPORTADO, "
                    "ALIQICMSVENDAINTERESTADUAL FROM PARAMSPED WHERE CODEMPRESA = '01'"_s)
                  .split(u'|')
                  .count(u"0"_s),
              3);
    EXPECT_FALSE(dao.UpdateZerarAliquotas(u"09"_s));

    EXPECT_FALSE(dao.VerificaDuplicidadeParamSped(u"01"_s));
    banco.Executa(u"INSERT INTO PARAMSPED (CODEMPRESA) VALUES ('01')"_s);
    EXPECT_TRUE(dao.VerificaDuplicidadeParamSped(u"01"_s));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->Caminho, u"C:\\SPED"_s); // the first of the two
}

TEST_F(TParamspedDaoTest, ContasDeVariasFiliaisSaoTudoOuNada)
{
    TColFiliais filiais;
    TFiliais longa;
    longa.Codempresa = u"123"_s; // longer than the column
    filiais.append(longa);
    EXPECT_EQ(mensagemDe([&] {
                  dao.UpdateOuInsereManutContaCtb(u"04"_s, u"3.1"_s, u"4.1"_s, filiais);
              }).section(u'\r', 0, 0),
              u"Houve um erro ao atualizar a tabela PARAMSPED."_s);
    EXPECT_FALSE(dao.FRetorna(u"04"_s).has_value());
}

TEST_F(TParamspedDaoTest, FalhasComOsTextosDeCadaComando)
{
    banco.Executa(u"ALTER TABLE PARAMSPED DROP ALIQICMSVENDAINTERESTADUAL"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    dao.UpdateZerarAliquotas(u"01"_s);
                }).startsWith(u"Falha ao alterar dados de alíquotas."_s));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(daFilial(u"05"_s)); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TParamspedDao."_s);
}

TEST_F(TParamspedDaoTest, BancoSemAsColunasNovasAindaCarrega)
{
    banco.Executa(
        {u"UPDATE PARAMSPED SET GERARINFORMACOESPEDIDOS = 1, GERARMODELOSIMPLIFICADO = 1"_s,
         u"ALTER TABLE PARAMSPED DROP GERARINFORMACOESPEDIDOS"_s,
         u"ALTER TABLE PARAMSPED DROP GERARMODELOSIMPLIFICADO"_s});
    const TParamsped lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(lido.GerarInformacoesPedidos, 0);
    EXPECT_EQ(lido.GerarModeloSimplificado, 0);
    EXPECT_EQ(lido.Caminho, u"C:\\SPED"_s);
}

} // namespace
