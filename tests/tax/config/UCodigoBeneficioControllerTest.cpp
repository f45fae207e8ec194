#include "tax/config/UCodigoBeneficioController.h"

#include "tax/config/UCodigobeneficioDAO.h"
#include "tax/config/UCodigobeneficio_configDAO.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCodigoBeneficioControllerTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM CODIGOBENEFICIO"_s, u"DELETE FROM CODIGOBENEFICIO_CONFIG"_s});
        estados(u"PR, SC"_s, u"PR"_s);
        logaFilial(u"N"_s, u"PR"_s, u"3"_s);
    }
    void estados(const QString &pObriga, const QString &pSemCBenef)
    {
        TParametrosBO::AlteraOuInsereParaDiv(u"UF_OBRIGA_CBENEF"_s, u"S"_s, pObriga);
        TParametrosBO::AlteraOuInsereParaDiv(u"UF_INFO_SEM_CBENEF"_s, u"S"_s, pSemCBenef);
    }
    void codigo(const QString &pCodTrib, int pTipo, const QString &pBeneficio,
                const QString &pUF = u"PR"_s)
    {
        banco.Executa(u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, "
                      "TIPOCODTRIBUTARIO, CODIGOBENEFICIO) VALUES ('%1', '000001', '%2', %3, "
                      "'%4')"_s.arg(pUF, pCodTrib)
                          .arg(pTipo)
                          .arg(pBeneficio));
    }
    static QString beneficio(const QString &pCodigo,
                             TTipoCodTribBeneficio pTipo = TTipoCodTribBeneficio::tbCST)
    {
        return TCodigoBeneficioController::RetornaCodigoBeneficio(u" 000001 "_s, pCodigo, pTipo);
    }
    static TCodigobeneficio registro(const QString &pCodTrib, const QString &pBeneficio,
                                     const QString &pAnterior = QString())
    {
        TCodigobeneficio c;
        c.UF = u"PR"_s;
        c.Codprod = u"000001"_s;
        c.Codigotributario = pCodTrib;
        c.Codigobeneficio = pBeneficio;
        c.CodigobeneficioAnt = pAnterior;
        return c;
    }
    QStringList gravados()
    {
        return linhas(u"SELECT CODIGOTRIBUTARIO, CODIGOBENEFICIO FROM CODIGOBENEFICIO ORDER BY "
                      "CODIGOTRIBUTARIO"_s);
    }
};

} // namespace

TEST_F(TCodigoBeneficioControllerTest, CodigoDoItem)
{
    codigo(u"20"_s, 0, u"PR800001"_s);
    codigo(u"101"_s, 1, u"PR810001"_s);
    codigo(u"40"_s, 0, u"   "_s);
    codigo(u"90"_s, 0, u"  "_s);
    EXPECT_EQ(beneficio(u"020"_s), u"PR800001"_s); // CST 020 looks up 20
    EXPECT_EQ(beneficio(u"0101"_s, TTipoCodTribBeneficio::tbCSOSN), u"PR810001"_s);
    EXPECT_EQ(beneficio(u"041"_s), QString());
    EXPECT_EQ(beneficio(u"040"_s), u"   "_s); // blanks as stored
    EXPECT_EQ(beneficio(u"090"_s), u"SEM CBENEF"_s);
    EXPECT_EQ(beneficio(u"0900"_s, TTipoCodTribBeneficio::tbCSOSN), u"SEM CBENEF"_s);
    banco.Executa(u"DELETE FROM CODIGOBENEFICIO WHERE CODIGOTRIBUTARIO = '90'"_s);
    EXPECT_EQ(beneficio(u"090"_s), u"SEM CBENEF"_s);
    estados(u"PR"_s, u"SC"_s);
    EXPECT_EQ(beneficio(u"090"_s), QString());
}

TEST_F(TCodigoBeneficioControllerTest, FilialEEstadosQueNaoPedem)
{
    codigo(u"20"_s, 0, u"PR800001"_s);
    struct Caso
    {
        const char *nome;
        const char16_t *regime, *codRegTribut, *obriga;
        const char16_t *esperado;
    };
    const Caso casos[] = {
        {"Simples Nacional", u"S", u"1", u"PR", u""},
        {"regime S com outro código", u"S", u"2", u"PR", u"PR800001"},
        {"estado fora de UF_OBRIGA_CBENEF", u"N", u"3", u"SC,RS", u""},
        {"estado em qualquer arranjo", u"N", u"3", u"SC/PR", u"PR800001"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        estados(QString::fromUtf16(caso.obriga), u"PR"_s);
        logaFilial(QString::fromUtf16(caso.regime), u"PR"_s, QString::fromUtf16(caso.codRegTribut));
        EXPECT_EQ(beneficio(u"020"_s), QString::fromUtf16(caso.esperado));
    }
}

TEST_F(TCodigoBeneficioControllerTest, GravacaoComESemSubstituicao)
{
    codigo(u"20"_s, 0, u"pr800001"_s);
    codigo(u"40"_s, 0, u"PR400001"_s);
    // With substitution: the stored code must be the former one, in any case.
    ASSERT_TRUE(TCodigoBeneficioController::GravaCodigoBeneficio(
        TColCodigobeneficio{{registro(u"20"_s, u"NOVO20"_s, u"PR800001"_s),
                             registro(u"40"_s, u"NOVO40"_s, u"OUTRO"_s),
                             registro(u"60"_s, u"NOVO60"_s, u"X"_s)}},
        true));
    EXPECT_EQ(gravados(), (QStringList{u"20|NOVO20"_s, u"40|PR400001"_s}));
    // Without: an empty tax code first clears every code of the product in the state.
    ASSERT_TRUE(TCodigoBeneficioController::GravaCodigoBeneficio(
        TColCodigobeneficio{{registro(QString(), QString()), registro(u"60"_s, u"PR600001"_s)}},
        false));
    EXPECT_EQ(gravados(), (QStringList{u"|"_s, u"60|PR600001"_s}));
    EXPECT_TRUE(TCodigoBeneficioController::ExisteCodBenefPorCodTrib(u"PR"_s, u"60"_s,
                                                                     TTipoCodTribBeneficio::tbCST));
    EXPECT_FALSE(TCodigoBeneficioController::ExisteCodBenefPorCodTrib(
        u"PR"_s, u"60"_s, TTipoCodTribBeneficio::tbCSOSN));
    EXPECT_EQ(TCodigoBeneficioController::RetornaColCodigoBeneficio(u"PR"_s, u"000001"_s,
                                                                    TTipoCodTribBeneficio::tbCSOSN)
                  ->size(),
              2);
    ASSERT_TRUE(TCodigoBeneficioController::ExcluiCodigoBeneficio(
        TColCodigobeneficio{{registro(u"60"_s, QString())}}));
    EXPECT_EQ(gravados(), QStringList{u"|"_s});
}

TEST_F(TCodigoBeneficioControllerTest, FalhaDesfazAGravacao)
{
    codigo(u"20"_s, 0, u"PR800001"_s);
    // The second element repeats the first's key: the insert fails after the delete ran.
    const QString msg = mensagemDe([] {
        TCodigoBeneficioController::GravaCodigoBeneficio(
            TColCodigobeneficio{{registro(u"20"_s, u"A"_s), registro(u"20"_s, u"B"_s)}}, false);
    });
    EXPECT_TRUE(msg.startsWith(u"Falha ao gravar o cadastro de código de benefício. Motivo: \n"
                               "Ocorreu um erro ao tentar inserir os dados da "
                               "TCodigobeneficioDAO.\rMotivo: "_s))
        << msg.toStdString();
    EXPECT_EQ(gravados(), QStringList{u"20|PR800001"_s});
    EXPECT_FALSE(compartilhada().EmTransacao());
}

TEST_F(TCodigoBeneficioControllerTest, RegrasPorEstadoENomes)
{
    TCodigobeneficio_config regra;
    regra.UF = u"PR"_s;
    regra.Codigotributario = u"20"_s;
    regra.Obrigatorio = true;
    ASSERT_TRUE(TCodigoBeneficioController::GravaColConfigCodigoBeneficio(
        TColCodigobeneficio_config{{regra}}));
    ASSERT_TRUE(TCodigoBeneficioController::AtivaConfigCodigoBeneficio(regra, true));
    const std::optional<TCodigobeneficio_config> lida =
        TCodigoBeneficioController::RetornaConfigCodigoBeneficio(u"PR"_s, u"20"_s);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->Habilitado && lida->Obrigatorio);
    EXPECT_EQ(TCodigobeneficio_configDAO(banco.Conexao())
                  .RetornaColCodTrib(TCondicao(u"WHERE UF = :UF"_s).Valor(u"UF"_s, u"PR"_s))
                  ->size(),
              1);
    EXPECT_EQ(TCodigoBeneficioController::RetornaNomeTipoCodTribBeneficio(0), u"CST"_s);
    EXPECT_EQ(TCodigoBeneficioController::RetornaNomeTipoCodTribBeneficio(1), u"CSOSN"_s);
    EXPECT_EQ(TCodigoBeneficioController::RetornaNomeTipoCodTribBeneficio(2), QString());
    EXPECT_EQ(
        TCodigoBeneficioController::RetornaTipoCodTribBeneficio(TTipoCodTribBeneficio::tbCSOSN), 1);
}
