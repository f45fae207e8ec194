#include "core/util/UClassFuncoes.Validacao.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

struct CasoTextoValidacao
{
    const char *nome;
    const char *texto;
    bool esperado;
};

TEST(TFuncoesTest, ValidaCNPJCPF)
{
    struct Caso
    {
        const char *nome;
        const char *documento;
        const char *tipo;
        bool valido;
    };
    const Caso casos[] = {
        {"cpf", "52998224725", "F", true},
        {"cpf tipo vazio", "11144477735", "", true},
        {"cpf com branco depois", "11144477735 ", "F", true},
        {"cpf com branco antes", " 11144477735", "F", false},
        {"cpf formatado", "529.982.247-25", "F", false},
        {"cpf digito errado", "52998224726", "F", false},
        {"cpf onze iguais", "11111111111", "F", false},
        {"cpf dez digitos", "5299822472", "F", false},
        {"um caractere", "5", "F", false},
        {"vazio", "", "J", false},
        {"cnpj", "07933914000154", "J", true},
        {"cnpj com brancos", " 07933914000154 ", "J", true},
        {"cnpj formatado", "07.933.914/0001-54", "J", false},
        {"cnpj como cpf", "07933914000154", "F", false},
        {"cnpj tipo minusculo", "07933914000154", "j", false},
        {"cnpj digito errado", "07933914000155", "J", false},
        {"cnpj quatorze iguais", "00000000000000", "J", false},
        {"cnpj alfanumerico", "12ABC34501DE35", "J", true},
        {"cnpj alfanumerico formatado", "12.ABC.345/01DE-35", "J", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(
            UClass::ValidaCNPJCPF(QString::fromUtf8(caso.documento), QString::fromUtf8(caso.tipo)),
            caso.valido);
    }
}

// Barcodes of real products (from NF-e items and packages), the GS1 examples of each length,
// and near-misses.
constexpr CasoTextoValidacao casosEAN[] = {
    {"ean-13 brasileiro de nfe", "7897846900952", true},
    {"ean-13 coca-cola", "7894900011517", true},
    {"ean-13 alemao", "4006381333931", true},
    {"isbn", "9780306406157", true},
    {"ean-8", "96385074", true},
    {"upc-a", "036000291452", true},
    {"gtin-14", "10012345678902", true},
    {"gtin-14 de caixa", "17897846900959", true},
    {"ultimo digito trocado", "7897846900953", false},
    {"ean-8 trocado", "96385075", false},
    {"dez digitos", "7897846900", false},
    {"onze digitos", "78978469009", false},
    {"letra", "789784690095X", false},
    {"com branco", " 7897846900952", false},
    {"vazio", "", false},
};

TEST(TFuncoesTest, validaCodigoEAN)
{
    for (const auto &caso : casosEAN) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::validaCodigoEAN(QString::fromUtf8(caso.texto)), caso.esperado);
    }
}

constexpr CasoTextoValidacao casosGS1[] = {
    {"brasil 789", "7897846900952", true},
    {"brasil 790", "7901234567892", true},
    {"alemanha", "4006381333931", true},
    {"ean-8 pelo prefixo 963", "96385074", true},
    {"upc-a com zero na frente", "036000291452", true},
    {"gtin-14", "10012345678902", true},
    {"prefixo 140 fora da tabela", "1407846900952", false},
    {"prefixo 155 fora da tabela", "1557846900952", false},
    {"prefixo 472 reservado", "4727846900952", true},
    {"prefixo 510 fora da tabela", "5107846900952", false},
    {"onze digitos", "78978469009", false},
    {"comeca com 99", "9912345678901", true},
    {"comeca com 00000", "0000012345678", false},
    {"numeracao interna 0001", "0001234567895", true},
    {"brancos nas pontas", " 7897846900952 ", true},
    {"letra", "789784690095A", false},
    {"vazio", "", false},
    {"ean-8 com prefixo zero", "00012345", true},
    {"ean-8 de prefixo 000", "00000001", false},
};

TEST(TFuncoesTest, ValidaPrefixoGS1)
{
    for (const auto &caso : casosGS1) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::ValidaPrefixoGS1(QString::fromUtf8(caso.texto)), caso.esperado);
    }
}

TEST(TFuncoesTest, validaPrefixoEANNacional)
{
    EXPECT_TRUE(UClass::validaPrefixoEANNacional(u" 7897846900952 "_s));
    EXPECT_TRUE(UClass::validaPrefixoEANNacional(u"7901234567892"_s));
    EXPECT_FALSE(UClass::validaPrefixoEANNacional(u"4006381333931"_s));
    EXPECT_FALSE(UClass::validaPrefixoEANNacional(QString()));
}

constexpr CasoTextoValidacao casosEmail[] = {
    {"simples", "fulano@empresa.com.br", true},
    {"com sinais", "nfe+fiscal_2.0-x@mail.empresa.com", true},
    {"dominio com 5", "a@b.com", true},
    {"sem arroba", "fulano.empresa.com", false},
    {"usuario vazio", "@empresa.com", false},
    {"dominio com 4", "a@b.co", false},
    {"ponto com um depois", "fulano@empresa.c", false},
    {"ponto so no fim", "fulano@empresacom.c", false},
    {"sem ponto", "fulano@empresacom", false},
    {"duas arrobas", "fulano@empresa@com.br", false},
    {"acento", "joão@empresa.com.br", false},
    {"branco", "fulano @empresa.com.br", false},
};

TEST(TFuncoesTest, validaEmail)
{
    for (const auto &caso : casosEmail) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(UClass::validaEmail(QString::fromUtf8(caso.texto)), caso.esperado);
    }
}

TEST(TFuncoesTest, ProvedoresDeEmail)
{
    EXPECT_TRUE(UClass::validaEmailHotmail(u"fulano@hotmail.com.br"_s));
    EXPECT_TRUE(UClass::validaEmailHotmail(u"fulano@outlook.com"_s)); // part of a listed entry
    EXPECT_FALSE(UClass::validaEmailHotmail(u"fulano@HOTMAIL.com.br"_s));
    EXPECT_FALSE(UClass::validaEmailHotmail(u"fulano@gmail.com"_s));
    EXPECT_FALSE(UClass::validaEmailHotmail(QString()));
    EXPECT_TRUE(UClass::validaEmailGmail(u"fulano@gmail.com"_s));
    EXPECT_FALSE(UClass::validaEmailGmail(u"fulano@live.com.br"_s));
    EXPECT_TRUE(UClass::validaSMTPHotmail(u"smtp-mail.outlook.com"_s));
    EXPECT_TRUE(UClass::validaSMTPHotmail(u"smtp.live.hotmail.com"_s));
    EXPECT_FALSE(UClass::validaSMTPHotmail(u"smtp.Outlook.com"_s));

    UClass::DefineDominiosGmail(u"@googlemail.com"_s);
    EXPECT_TRUE(UClass::validaEmailGmail(u"fulano@googlemail.com"_s));
    EXPECT_FALSE(UClass::validaEmailGmail(u"fulano@gmail.com.br"_s));
    UClass::DefineDominiosGmail(u"@gmail.com.br"_s);
}

TEST(TFuncoesTest, VerificaUtilizacaoCEST)
{
    struct Caso
    {
        const char *csosn;
        const char *cst;
        bool simples;
        bool esperado;
    };
    const Caso casos[] = {
        {"0500", "", true, true},     {"500", "", true, true},  {"201", "", true, true},
        {"0102", "060", true, false}, {"", "060", false, true}, {"", "60", false, true},
        {"", "000", false, false},    {"", "110", false, true}, {"500", "000", false, false},
        {"500 ", "", true, false},    {" 500", "", true, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.csosn) + "/" + caso.cst);
        EXPECT_EQ(UClass::VerificaUtilizacaoCEST(QString::fromUtf8(caso.csosn),
                                                 QString::fromUtf8(caso.cst), caso.simples),
                  caso.esperado);
    }
}

TEST(TFuncoesTest, validaEstadoCidadeSUFRAMA)
{
    struct Caso
    {
        const char *estado;
        const char *municipio;
        bool soEstado;
        bool esperado;
    };
    const Caso casos[] = {
        {"AP", "SANTANA", false, true},
        {"AP", "1600303", false, true},
        {"Amapá", "Macapá", false, true},
        {"AP", "OIAPOQUE", false, false},
        {"AP", "OIAPOQUE", true, true},
        {"Amazonas", "", false, true},
        {"aMaZoNaS", "Qualquer", false, true},
        {"rondônia", "", false, true},
        {"RR", "", false, true},
        {"ac", "", false, true},
        {"PA", "BELEM", true, false},
        {"SP", "", false, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.estado) + "/" + caso.municipio);
        EXPECT_EQ(UClass::validaEstadoCidadeSUFRAMA(QString::fromUtf8(caso.estado),
                                                    QString::fromUtf8(caso.municipio),
                                                    caso.soEstado),
                  caso.esperado);
    }
}

TEST(TFuncoesTest, ValidaNumeroNaoPermitido)
{
    EXPECT_TRUE(UClass::ValidaNumeroNaoPermitido(u"42719374"_s, u"00000001"_s, 8));
    EXPECT_FALSE(UClass::ValidaNumeroNaoPermitido(u"42719374"_s, u"42719374"_s, 8));
    EXPECT_FALSE(UClass::ValidaNumeroNaoPermitido(u"12345678"_s, QString(), 8));
    EXPECT_FALSE(UClass::ValidaNumeroNaoPermitido(u"0"_s, QString(), 8));       // 00000000
    EXPECT_FALSE(UClass::ValidaNumeroNaoPermitido(u"1234567"_s, QString(), 8)); // 01234567
    EXPECT_FALSE(UClass::ValidaNumeroNaoPermitido(u"3456"_s, QString(), 4));    // inside 34567890
    EXPECT_TRUE(UClass::ValidaNumeroNaoPermitido(u"3465"_s, QString(), 4));
}

TEST(TFuncoesTest, RetornaNomeEstado)
{
    EXPECT_EQ(UClass::RetornaNomeEstado(u"SP"_s, false), u"São Paulo"_s);
    EXPECT_EQ(UClass::RetornaNomeEstado(u"SP"_s, true), u"SÃO PAULO"_s);
    EXPECT_EQ(UClass::RetornaNomeEstado(u"PI"_s, true), u"PIAUÍ"_s);
    EXPECT_EQ(UClass::RetornaNomeEstado(u"DF"_s, false), u"Distrito Federal"_s);
    EXPECT_EQ(UClass::RetornaNomeEstado(u"sp"_s, false), QString());
    EXPECT_EQ(UClass::RetornaNomeEstado(u" SP"_s, false), QString());
    EXPECT_EQ(UClass::RetornaNomeEstado(u"EX"_s, false), QString());
}

} // namespace
