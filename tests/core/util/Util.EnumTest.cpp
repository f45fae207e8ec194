#include "core/util/Util.Enum.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Util::Enum;

TEST(EnumTest, NiveisDeLogComSeisCaracteres)
{
    struct Caso
    {
        TTipoLog nivel;
        QString texto;
    };
    const Caso casos[] = {{TTipoLog::Debug, u"DEBUG "_s},
                          {TTipoLog::Info, u"INFO  "_s},
                          {TTipoLog::Alerta, u"ALERTA"_s},
                          {TTipoLog::Erro, u"ERRO  "_s}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(DescricaoNivelLog(caso.nivel), caso.texto);
        EXPECT_EQ(DescricaoNivelLog(caso.nivel).size(), 6);
    }
    EXPECT_EQ(DescricaoNivelLog(static_cast<TTipoLog>(7)), u"ERRO"_s);
}

TEST(EnumTest, SiglasDosModulos)
{
    struct Caso
    {
        int ordinal;
        const char *sigla;
    };
    constexpr Caso casos[] = {
        {0, "FAT"},  {1, "BAN"},  {2, "CXA"},  {3, "REC"},  {4, "PAG"},  {5, "LIV"},  {6, "LIT"},
        {7, "MLT"},  {8, "TRV"},  {9, "COM"},  {10, "CTB"}, {11, "VD2"}, {12, "PST"}, {13, "ORS"},
        {14, "ECF"}, {15, "NFC"}, {16, "SPD"}, {17, "STG"}, {18, "PED"}, {19, "SCC"}, {20, "ETG"},
        {21, "IDF"}, {22, "DLQ"}, {23, "ZOQ"}, {24, "BKP"}, {25, "JKW"}, {26, ""},    {27, ""},
        {28, ""},    {29, "WYB"}, {30, "GRL"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ordinal);
        const auto modulo = static_cast<TModuloSistema>(caso.ordinal);
        EXPECT_EQ(SiglaSistema(modulo), QString::fromLatin1(caso.sigla));
        if (*caso.sigla == '\0') {
            EXPECT_EQ(DescricaoSistema(modulo), u""_s);
            continue;
        }
        EXPECT_FALSE(DescricaoSistema(modulo).isEmpty());
        // IDF and BKP both come back as the undefined module.
        const int volta = (caso.ordinal == 24) ? 21 : caso.ordinal;
        EXPECT_EQ(static_cast<int>(SistemaDaSigla(SiglaSistema(modulo))), volta);
    }
}

TEST(EnumTest, SiglaDesconhecidaEIndefinida)
{
    for (const QString &sigla : {u"fat"_s, u""_s, u" FAT"_s, u"XYZ"_s, u"BKP"_s})
        EXPECT_EQ(SistemaDaSigla(sigla), TModuloSistema::IDF) << sigla.toStdString();
}

TEST(EnumTest, DescricoesDosModulos)
{
    EXPECT_EQ(DescricaoSistema(TModuloSistema::TRV), u"Materiais"_s);
    EXPECT_EQ(DescricaoSistema(TModuloSistema::NFC), DescricaoSistema(TModuloSistema::JKW));
    EXPECT_NE(DescricaoSistema(TModuloSistema::FAT), DescricaoSistema(TModuloSistema::BAN));
}

TEST(EnumTest, StatusDoServico)
{
    struct Caso
    {
        std::uint32_t estado;
        TStatusServico status;
    };
    constexpr Caso casos[] = {
        {0, TStatusServico::ssNaoInstalado}, {1, TStatusServico::ssParado},
        {2, TStatusServico::ssIndefinido},   {3, TStatusServico::ssIndefinido},
        {4, TStatusServico::ssEmExecucao},   {5, TStatusServico::ssIndefinido},
        {6, TStatusServico::ssIndefinido},   {7, TStatusServico::ssPausado},
        {8, TStatusServico::ssNaoInstalado}, {0xFFFFFFFF, TStatusServico::ssNaoInstalado},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.estado);
        EXPECT_EQ(StatusServicoDoEstado(caso.estado), caso.status);
    }
}
