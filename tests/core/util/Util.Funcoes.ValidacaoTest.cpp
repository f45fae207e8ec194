#include "core/util/Util.Funcoes.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Funcoes::TChaveAcesso;
using Util::Funcoes::TFuncoes;
using Util::Funcoes::TTipoPessoa;

namespace {

// Message raised for a key, or empty when it is accepted.
QString erroDaChave(const QString &pChave, TChaveAcesso &pChaveAcesso)
{
    try {
        EXPECT_TRUE(TFuncoes::get().ValidaChaveAcesso(pChave, pChaveAcesso));
        return {};
    } catch (const EBase &e) {
        return e.Message();
    }
}

struct CasoChave
{
    const char *nome;
    const char *chave;
    const char *erro; // empty: accepted
};

// Keys of real NF-e and CT-e documents, and near-misses of them.
constexpr CasoChave casosChave[] = {
    {"nfe do para", "15231207933914000154550010006643501427015088", ""},
    {"nfe de sao paulo", "35180834128745000152550010000474281920007498", ""},
    {"nfe de santa catarina", "42210775277525000178550030000266631762885493", ""},
    {"cte multimodal", "35190602427026001207570040000522031000522035", ""},
    {"emitente com cpf", "35240100052998224725550010000001231123456782", ""},
    {"43 digitos", "1523120793391400015455001000664350142701508",
     "A chave de acesso deve possuir 44 dígitos."},
    {"45 digitos", "152312079339140001545500100066435014270150881",
     "A chave de acesso deve possuir 44 dígitos."},
    {"uf 99", "99231207933914000154550010006643501427015088",
     "A UF da chave de acesso é inválida."},
    {"uf 20", "20231207933914000154550010006643501427015088",
     "A UF da chave de acesso é inválida."},
    {"mes 13", "15231307933914000154550010006643501427015088",
     "A data de emissão da chave de acesso é inválida"},
    {"mes 00", "15230007933914000154550010006643501427015088",
     "A data de emissão da chave de acesso é inválida"},
    {"cnpj errado", "15231207933914000155550010006643501427015088",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"cpf errado", "35240100052998224726550010000001231123456782",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"cnpj de exemplo com noves", "35170799999999999999670000000000261309301440",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"digito trocado", "15231207933914000154550010006643501427015087",
     "O digito verificador da chave de acesso é inválido"},
    {"cte real com digito errado", "43120178408960000182570010000000041000000047",
     "O digito verificador da chave de acesso é inválido"},
    {"todos os digitos iguais", "11111111111111111111111111111111111111111111",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"letra no codigo numerico", "15231207933914000154550010006643501427A15088",
     "'A' is not a valid integer value"},
    // Issuers with an alphanumeric CNPJ: the key's check digit values each letter by its code
    // less 48, as the CNPJ's own check digits do (digits worked out apart by that rule).
    {"cnpj alfanumerico", "35260712ABC34501DE35550010000001231123456787", ""},
    {"outro cnpj alfanumerico", "352607A1B2C3D4E5F668550010000001241876543216", ""},
    {"cnpj alfanumerico com digito da chave trocado",
     "35260712ABC34501DE35550010000001231123456786",
     "O digito verificador da chave de acesso é inválido"},
    {"cnpj alfanumerico com letra trocada", "35260712ABD34501DE35550010000001231123456787",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"cnpj alfanumerico minusculo", "35260712abc34501de35550010000001231123456787",
     "O CNPJ/CPF da chave de acesso é inválido."},
    {"letra fora do cnpj", "35260712ABC34501DE3555001000000123112345A787",
     "'A' is not a valid integer value"},
};

TEST(TFuncoesValidacaoTest, ValidaChaveAcesso)
{
    for (const auto &caso : casosChave) {
        SCOPED_TRACE(caso.nome);
        TChaveAcesso chave;
        EXPECT_EQ(erroDaChave(QString::fromUtf8(caso.chave), chave), QString::fromUtf8(caso.erro));
    }
}

TEST(TFuncoesValidacaoTest, ValidaChaveAcessoSeparaAsPartes)
{
    TChaveAcesso chave;
    ASSERT_TRUE(TFuncoes::get().ValidaChaveAcesso(u"35180834128745000152550010000474281920007498"_s,
                                                  chave));
    EXPECT_EQ(chave.UF, u"35"_s);
    EXPECT_EQ(chave.AAMM, u"1808"_s);
    EXPECT_EQ(chave.CNPJ, u"34128745000152"_s);
    EXPECT_EQ(chave.CPF, u"28745000152"_s);
    EXPECT_EQ(chave.Modelo, u"55"_s);
    EXPECT_EQ(chave.Serie, u"001"_s);
    EXPECT_EQ(chave.NumeroDFe, u"000047428"_s);
    EXPECT_EQ(chave.FormaEmissao, u"1"_s);
    EXPECT_EQ(chave.CodigoNumerico, u"92000749"_s);
    EXPECT_EQ(chave.DV, u"8"_s);
    EXPECT_EQ(chave.Completa, u"35180834128745000152550010000474281920007498"_s);
    EXPECT_FALSE(chave.IsEmpty());
    chave.CPF.clear();
    EXPECT_FALSE(chave.IsEmpty());
    chave.Serie = u"   "_s;
    EXPECT_TRUE(chave.IsEmpty());
}

TEST(TFuncoesValidacaoTest, ValidaChaveAcessoPreencheMesmoQuandoRecusa)
{
    TChaveAcesso chave;
    EXPECT_THROW(
        TFuncoes::get().ValidaChaveAcesso(u"15231207933914000154550010006643501427015087"_s, chave),
        EBase);
    EXPECT_EQ(chave.NumeroDFe, u"000664350"_s);
    EXPECT_EQ(chave.DV, u"7"_s);
}

TEST(TFuncoesValidacaoTest, Mod11)
{
    struct Caso
    {
        const char *codigo;
        const char *digito;
    };
    // The first 43 digits of real keys give their last digit.
    const Caso casos[] = {{"1523120793391400015455001000664350142701508", "8"},
                          {"3518083412874500015255001000047428192000749", "8"},
                          {" 3519060242702600120757004000052203100052203 ", "5"},
                          {"4117070611747300015055001000046320261275652", "5"},
                          {"0", "0"},
                          {"", "0"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(TFuncoes::get().Mod11(QString::fromUtf8(caso.codigo)),
                  QString::fromUtf8(caso.digito));
    }
    EXPECT_THROW(TFuncoes::get().Mod11(u"12A4"_s), EBase);
}

TEST(TFuncoesValidacaoTest, ValidaCNPJCPFPeloTipo)
{
    auto &funcoes = TFuncoes::get();
    EXPECT_TRUE(funcoes.ValidaCNPJCPF(u"52998224725"_s, TTipoPessoa::tpFisica));
    EXPECT_TRUE(funcoes.ValidaCNPJCPF(u"34128745000152"_s, TTipoPessoa::tpJuridica));
    EXPECT_FALSE(funcoes.ValidaCNPJCPF(u"34128745000152"_s, TTipoPessoa::tpFisica));
    EXPECT_FALSE(funcoes.ValidaCNPJCPF(u"529.982.247-25"_s, TTipoPessoa::tpFisica));
    EXPECT_TRUE(funcoes.ValidaCNPJCPF(u"12ABC34501DE35"_s, TTipoPessoa::tpJuridica));
}

TEST(TFuncoesValidacaoTest, RetornaSiglaOuCodigoUF)
{
    auto &funcoes = TFuncoes::get();
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(QString(), u"35"_s), u"SP"_s);
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(u"MG"_s, QString()), u"31"_s);
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(u" DF "_s, u"35"_s), u"53"_s);
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(u"  "_s, u" 11 "_s), u"RO"_s);
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(u"sp"_s, QString()), QString());
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(QString(), u"99"_s), QString());
    EXPECT_EQ(funcoes.RetornaSiglaOuCodigoUF(QString(), QString()), QString());
}

TEST(TFuncoesValidacaoTest, CodigosDeBarrasComoUClassFuncoes)
{
    auto &funcoes = TFuncoes::get();
    EXPECT_TRUE(funcoes.ValidaCodigoEAN(u"7897846900952"_s));
    EXPECT_FALSE(funcoes.ValidaCodigoEAN(u"7897846900953"_s));
    EXPECT_TRUE(funcoes.ValidaPrefixoEANNacional(u" 7897846900952"_s));
    EXPECT_TRUE(funcoes.ValidaPrefixoGS1(u"7897846900952"_s));
    EXPECT_FALSE(funcoes.ValidaPrefixoGS1(u"1407846900952"_s));
}

} // namespace
