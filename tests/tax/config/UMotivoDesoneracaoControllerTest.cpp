#include "tax/config/UMotivoDesoneracaoController.h"

#include "partners/records/UCliente.h"
#include "tax/config/UMotivoDesoneracaoDAO.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TMotivoDesoneracaoControllerTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM MOTIVO_DESONERACAO"_s,
                       u"INSERT INTO MOTIVO_DESONERACAO VALUES (9, 'Outros', '20,30')"_s,
                       u"INSERT INTO MOTIVO_DESONERACAO VALUES (7, 'SUFRAMA', '40,41')"_s,
                       u"UPDATE CDOPERC SET GERAICMSDESONERADO = 0"_s});
        exigem(u"PR"_s);
        logaFilial(u"N"_s, u"PR"_s, u"3"_s);
    }
    static void exigem(const QString &pEstados)
    {
        TParametrosBO::AlteraOuInsereParaDiv(u"UF_EXIGE_ICMSDESONERADO"_s, u"S"_s, pEstados);
    }
    static TCliente cliente(const QString &pEstado, const QString &pEstadoEntrega = QString())
    {
        TCliente c;
        c.Estado = pEstado;
        c.Estadoent = pEstadoEntrega;
        return c;
    }

    TMotivoDesoneracaoController &controlador = TMotivoDesoneracaoController::get();
};

} // namespace

TEST_F(TMotivoDesoneracaoControllerTest, CodigosDosMotivosJuntos)
{
    const QStringList codigos = controlador.retornaCodigosTributarios().split(u","_s);
    EXPECT_EQ(codigos.size(), 4);
    for (const char *cst : {"20", "30", "40", "41"})
        EXPECT_TRUE(codigos.contains(QLatin1String(cst))) << cst;
    EXPECT_EQ(
        controlador.retornaCodigosTributarios(TCondicao(u"CODIGO_MOTIVO = :C"_s).Valor(u"C"_s, 7)),
        u"40,41"_s);
    EXPECT_EQ(controlador.retornaColMotivoDesoneracao()->size(), 2);
}

TEST_F(TMotivoDesoneracaoControllerTest, DecisaoDoIcmsDesonerado)
{
    const TCliente mesmoEstado = cliente(u"PR"_s);
    const TCliente entregaFora = cliente(u"PR"_s, u"SP"_s);
    const TCliente entregaEmBranco = cliente(u"SP"_s, u"  "_s);
    struct Caso
    {
        const char *nome;
        const char16_t *exigem;
        int geraDesoneracao;
        const char16_t *cst;
        const TCliente *cliente;
        double aliq, percBC, percBCST;
        bool esperado;
    };
    const Caso casos[] = {
        {"CST 040 alíquota 0 pelo tipo de operação", u"SC", 1, u"040", nullptr, 0, 0, 100, true},
        {"CST 040 com alíquota", u"SC", 1, u"040", nullptr, 12, 0, 100, false},
        {"estado não exige e a operação não gera", u"SC", 0, u"040", nullptr, 0, 0, 100, false},
        {"020 base 100", u"PR", 0, u"020", &mesmoEstado, 18, 100, 100, false},
        {"020 base 60 ST 100 mesmo estado", u"PR", 0, u"020", &mesmoEstado, 18, 60, 100, false},
        {"020 base 60 ST 100 entrega em outro estado", u"PR", 0, u"020", &entregaFora, 18, 60, 100,
         true},
        {"020 base 60 ST 70 mesmo estado", u"PR", 0, u"020", &mesmoEstado, 18, 60, 70, true},
        {"entrega em branco usa o estado do endereço", u"PR", 0, u"020", &entregaEmBranco, 18, 60,
         100, true},
        {"020 sem cliente", u"PR", 0, u"020", nullptr, 18, 60, 100, true},
        {"CST que nenhum motivo lista", u"PR", 0, u"050", nullptr, 0, 0, 100, false},
        {"041 da segunda lista", u"PR", 0, u"141", nullptr, 0, 0, 100, true},
        {"CST em branco", u"PR", 0, u"   ", nullptr, 0, 0, 100, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        exigem(QString::fromUtf16(caso.exigem));
        EXPECT_EQ(controlador.temICMSDesonerado(QString::fromUtf16(caso.cst), caso.geraDesoneracao,
                                                caso.cliente, caso.aliq, caso.percBC, caso.percBCST,
                                                false),
                  caso.esperado);
    }
    // The document header: as soon as the branch and the states allow it.
    EXPECT_TRUE(controlador.temICMSDesonerado(u"xyz"_s, 0, nullptr, 0, 0, 0, true));
}

TEST_F(TMotivoDesoneracaoControllerTest, SimplesNuncaDesonera)
{
    for (const auto &[regime, codigo] : {std::pair{u"S"_s, u"3"_s}, std::pair{u"N"_s, u"1"_s}}) {
        logaFilial(regime, u"PR"_s, codigo);
        EXPECT_FALSE(controlador.temICMSDesonerado(u"040"_s, 1, nullptr, 0, 0, 100, false));
        EXPECT_FALSE(controlador.temICMSDesonerado(u"040"_s, 1, nullptr, 0, 0, 100, true));
        EXPECT_FALSE(controlador.exigeMotivoDesonercaoCadProd());
    }
}

TEST_F(TMotivoDesoneracaoControllerTest, CstComLetrasDizQualE)
{
    banco.Executa(u"UPDATE MOTIVO_DESONERACAO SET CODIGOS_TRIBUTARIOS = '20,A0' WHERE "
                  "CODIGO_MOTIVO = 9"_s);
    EXPECT_EQ(
        mensagemDe([&] { controlador.temICMSDesonerado(u"0A0"_s, 0, nullptr, 0, 0, 100, false); }),
        u"O CST \"0A0\" não é válido para o ICMS desonerado: o 2º e o 3º caracteres devem "
        "ser a situação tributária em dígitos."_s);
}

TEST_F(TMotivoDesoneracaoControllerTest, ExigeMotivoNoCadastroDeProduto)
{
    EXPECT_TRUE(controlador.exigeMotivoDesonercaoCadProd()); // PR is listed
    exigem(u"SC"_s);
    EXPECT_FALSE(controlador.exigeMotivoDesonercaoCadProd());
    banco.Executa(u"UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAICMSDESONERADO) "
                  "VALUES ('901', 'DESONERA', 1) MATCHING (CODOPER)"_s);
    EXPECT_TRUE(controlador.exigeMotivoDesonercaoCadProd());
}

TEST_F(TMotivoDesoneracaoControllerTest, DaoDosMotivos)
{
    TMotivoDesoneracaoDAO dao(banco.Conexao());
    TMotivoDesoneracao m;
    m.CodigoMotivo = 12;
    m.DescricaoMotivo = u"Órgão público"_s;
    m.CodigosTributarios = u"40"_s;
    EXPECT_TRUE(dao.insere(m));
    m.CodigosTributarios = u"40,90"_s;
    EXPECT_TRUE(dao.update(m));
    EXPECT_EQ(*dao.retorna(12), m);
    EXPECT_EQ(dao.retornaColecao(TCondicao(u"  CODIGO_MOTIVO = 12 "_s))->size(), 1);
    EXPECT_TRUE(mensagemDe([&] { dao.insere(m); })
                    .startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                "TMotivoDesoneracaoDAO.\rMotivo: "_s));
    EXPECT_TRUE(dao.deletaColecao(TColMotivoDesoneracao{{m}}));
    EXPECT_FALSE(dao.retorna(12).has_value());
}
