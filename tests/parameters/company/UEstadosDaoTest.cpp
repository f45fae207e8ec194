#include "parameters/company/UEstadosDao.h"
#include "parameters/company/UCidadesDao.h"
#include "parameters/company/URegimeEspecialDao.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TEstadosDaoTest, CodigoIBGEDaSigla)
{
    struct Caso
    {
        const char *sigla;
        int codigo; // IBGE table of federative units
    };
    const Caso casos[] = {{"sp", 35}, {"DF", 53}, {"RO", 11}, {"EX", 0}, {"", 0}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.sigla);
        TEstados estado;
        estado.Estado = QString::fromUtf8(caso.sigla);
        EXPECT_EQ(estado.Codigo(), caso.codigo);
    }
}

TEST(TEstadosDaoTest, EstadoVoltaComoFoiGravado)
{
    TBancoModelo banco;
    const TEstadosDao dao(banco.Conexao());
    dao.FDeleta(u"XX"_s);
    EXPECT_FALSE(dao.FRetorna(u"XX"_s).has_value());
    TEstados e = amostra<TEstados>();
    e.Estado = u"XX"_s;
    EXPECT_TRUE(dao.FInsere(e));
    EXPECT_EQ(dao.FRetorna(u"XX"_s), e);
    e.Aliqicm = 18.0;
    e.DescAbateICMS = false;
    EXPECT_TRUE(dao.FUpdate(e));
    EXPECT_EQ(dao.FRetorna(u"XX"_s), e);
    banco.Executa(u"UPDATE ESTADOS SET DESCBASEICMSST = 2 WHERE ESTADO = 'XX'"_s);
    EXPECT_FALSE(dao.FRetorna(u"XX"_s)->DescBaseICMSST); // only 1 is true
    EXPECT_TRUE(dao.FRetornaColecao().has_value());
}

TEST(TCidadesDaoTest, CidadesPorCodigoMunicipioEstadoECondicao)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM CIDADES WHERE ESTADO = 'MG'"_s});
    const TCidadesDao dao(banco.Conexao());
    TCidades bh = amostra<TCidades>();
    bh.Codcidade = u"90001"_s;
    bh.Cidade = u"BELO HORIZONTE"_s;
    bh.Estado = u"MG"_s;
    bh.Codmunicipio = u"3106200"_s;
    bh.AliqIRRF = 1.5;
    bh.AliqIRRFProd = 0.5;
    TCidades semCodigo = bh;
    semCodigo.Codcidade = u"90002"_s;
    semCodigo.Cidade = u"SEM CODIGO"_s;
    semCodigo.Codmunicipio.clear();
    EXPECT_TRUE(dao.FInsereColecao({}));
    EXPECT_TRUE(dao.FInsere(bh));
    EXPECT_TRUE(dao.FInsere(semCodigo));
    EXPECT_EQ(dao.FRetorna(u"90001"_s), bh);
    EXPECT_EQ(dao.FRetorna2(u"3106200"_s), bh);
    EXPECT_EQ(dao.RetornaColecao(u"MG"_s, false)->size(), 2);
    EXPECT_EQ(dao.RetornaColecao(u"MG"_s, true)->size(), 1);
    struct Caso
    {
        const char *nome;
        TCondicao condicao;
        qsizetype cidades;
    };
    const Caso casos[] = {
        {"sem a palavra", TCondicao(u" ESTADO = :UF"_s).Valor(u"UF"_s, u"MG"_s), 2},
        {"com a palavra", TCondicao(u"wHeRe CODCIDADE = :C"_s).Valor(u"C"_s, u"90002"_s), 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto cidades = dao.FRetornaColecao(caso.condicao);
        ASSERT_TRUE(cidades.has_value());
        EXPECT_EQ(cidades->size(), caso.cidades);
        EXPECT_EQ(cidades->last().AliqIRRFProd, 0.5); // each rate from its own column
    }
    EXPECT_TRUE(dao.FDeleta(u"90002"_s));
    EXPECT_FALSE(dao.FRetorna(u"90002"_s).has_value());
}

TEST(TRegimeEspecialDaoTest, RegimeEmVigorNaData)
{
    TBancoModelo banco;
    const TRegimeEspecialDao dao(banco.Conexao());
    TRegimeEspecial vigente;
    vigente.Id = dao.RetornaGenRegimeEspecial();
    vigente.CodEmpresa = u"01"_s;
    vigente.CodRegimeEspecial = u"16.000123"_s;
    vigente.Tipo = 1;
    vigente.PeriodoInicial = QDate(2024, 3, 1);
    vigente.PeriodoFinal = QDate(2024, 3, 15);
    TRegimeEspecial outroTipo = vigente;
    outroTipo.Id = dao.RetornaGenRegimeEspecial();
    outroTipo.CodEmpresa = u"02"_s;
    outroTipo.Tipo = 2;
    EXPECT_EQ(outroTipo.Id, vigente.Id + 1);
    EXPECT_TRUE(dao.FInsere(vigente));
    EXPECT_TRUE(dao.FInsere(outroTipo));
    struct Caso
    {
        const char *nome;
        QString filial;
        QDate data;
        bool acha;
    };
    const Caso casos[] = {{"primeiro dia", u"01"_s, QDate(2024, 3, 1), true},
                          {"ultimo dia", u"01"_s, QDate(2024, 3, 15), true},
                          {"dia seguinte", u"01"_s, QDate(2024, 3, 16), false},
                          {"sem data", u"01"_s, QDate(), true},
                          {"so de outro tipo", u"02"_s, QDate(), false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(dao.FRetornaCodEmpresa(caso.filial, caso.data).has_value(), caso.acha);
    }
    EXPECT_EQ(dao.FRetorna(vigente.Id), vigente);
    EXPECT_FALSE(dao.FRetornaRegistroTipo(u"02"_s));
    TRegimeEspecial inexistente = vigente;
    inexistente.Id = 999999;
    TColRegimeEspecial lista;
    lista << inexistente << vigente;
    EXPECT_FALSE(dao.FUpdateColecao(lista)); // stops at the first false
    EXPECT_TRUE(dao.DeletaRegimeEmpresa(u"02"_s));
    EXPECT_FALSE(dao.FDeleta(999999));
}

} // namespace
