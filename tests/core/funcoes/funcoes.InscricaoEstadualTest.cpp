#include "core/funcoes/funcoes.InscricaoEstadual.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CasoIEInscricaoEstadual
{
    const char *nome;
    funcoes::TValidadorIE validador;
    const char *ie;
    bool valida;
};

// Registrations without punctuation: the states' published examples (as the SINTEGRA lists
// them) and registrations of real NF-e pass; a changed check digit, a wrong length, a letter
// and a wrong prefix fail.
const CasoIEInscricaoEstadual casosInscricaoEstadual[] = {
    {"AC", funcoes::ValidaIEAC, "0100482300112", true},
    {"AC digito", funcoes::ValidaIEAC, "0100482300122", false},
    {"AC tamanho", funcoes::ValidaIEAC, "010048230011", false},
    {"AC letra", funcoes::ValidaIEAC, "01004823001A2", false},
    {"AL", funcoes::ValidaIEAL, "240000048", true},
    {"AL prefixo", funcoes::ValidaIEAL, "250000048", false},
    {"AL tamanho", funcoes::ValidaIEAL, "24000004", false},
    {"AP", funcoes::ValidaIEAP, "030123459", true},
    {"AP digito", funcoes::ValidaIEAP, "030123450", false},
    {"AP letra", funcoes::ValidaIEAP, "03012345X", false},
    {"AM", funcoes::ValidaIEAM, "041299850", true},
    {"AM oito zeros", funcoes::ValidaIEAM, "000000001", false},
    {"AM tamanho", funcoes::ValidaIEAM, "0412998500", false},
    {"BA oito digitos", funcoes::ValidaIEBA, "12345663", true},
    {"BA nove digitos", funcoes::ValidaIEBA, "100000306", true},
    {"BA oito modulo 11", funcoes::ValidaIEBA8, "61234557", true},
    {"BA digito anterior", funcoes::ValidaIEBA, "12345653", false},
    {"BA tamanho", funcoes::ValidaIEBA, "1234566", false},
    {"CE", funcoes::ValidaIECE, "060000015", true},
    {"CE curto", funcoes::ValidaIECE, "60000015", true},
    {"CE zero", funcoes::ValidaIECE, "0", true},
    {"CE um", funcoes::ValidaIECE, "1", false},
    {"CE vazio", funcoes::ValidaIECE, "", false},
    {"CE tamanho", funcoes::ValidaIECE, "0600000150", false},
    {"DF", funcoes::ValidaIEDF, "0730000100109", true},
    {"DF digito", funcoes::ValidaIEDF, "0730000100108", false},
    {"ES", funcoes::ValidaIEES, "999999990", true},
    {"ES letra", funcoes::ValidaIEES, "99999999O", false},
    {"GO", funcoes::ValidaIEGO, "109876547", true},
    {"GO excecao 0", funcoes::ValidaIEGO, "110944020", true},
    {"GO excecao 1", funcoes::ValidaIEGO, "110944021", true},
    {"GO prefixo 12", funcoes::ValidaIEGO, "129876547", false},
    {"GO digito", funcoes::ValidaIEGO, "109876548", false},
    {"MA", funcoes::ValidaIEMA, "120000385", true},
    {"MA prefixo", funcoes::ValidaIEMA, "130000385", false},
    {"MG", funcoes::ValidaIEMG, "0623079040081", true},
    {"MG primeiro digito", funcoes::ValidaIEMG, "0623079040091", false},
    {"MG segundo digito", funcoes::ValidaIEMG, "0623079040082", false},
    {"MG tamanho de nfe real", funcoes::ValidaIEMG, "937513783834", false},
    {"MT", funcoes::ValidaIEMT, "00130000019", true},
    {"MT nove digitos", funcoes::ValidaIEMT, "131952927", true},
    {"MT oito digitos", funcoes::ValidaIEMT, "13000001", false},
    {"MT digito", funcoes::ValidaIEMT, "00130000018", false},
    {"MS", funcoes::ValidaIEMS, "283115947", true},
    {"MS prefixo", funcoes::ValidaIEMS, "293115947", false},
    {"PA", funcoes::ValidaIEPA, "159999995", true},
    {"PA prefixo 75", funcoes::ValidaIEPA, "759999996", true},
    {"PA prefixo 16", funcoes::ValidaIEPA, "169999995", false},
    {"PB", funcoes::ValidaIEPB, "060000015", true},
    {"PB tamanho", funcoes::ValidaIEPB, "60000015", false},
    {"PR", funcoes::ValidaIEPR, "1234567850", true},
    {"PR de nfe real", funcoes::ValidaIEPR, "9032000301", true},
    {"PR primeiro digito", funcoes::ValidaIEPR, "1234567860", false},
    {"PE nove digitos", funcoes::ValidaIEPE, "032141840", true},
    {"PE quatorze digitos", funcoes::ValidaIEPE, "18100100000049", true},
    {"PE de nfe real", funcoes::ValidaIEPE, "306412330", true},
    {"PE digito", funcoes::ValidaIEPE, "032141850", false},
    {"PE tamanho", funcoes::ValidaIEPE, "0321418400", false},
    {"PI", funcoes::ValidaIEPI, "012345679", true},
    {"PI digito", funcoes::ValidaIEPI, "012345670", false},
    {"RJ", funcoes::ValidaIERJ, "99999993", true},
    {"RJ tamanho", funcoes::ValidaIERJ, "999999930", false},
    {"RN nove digitos", funcoes::ValidaIERN, "200400401", true},
    {"RN dez digitos", funcoes::ValidaIERN, "2000400400", true},
    {"RN digito", funcoes::ValidaIERN, "200400402", false},
    {"RS", funcoes::ValidaIERS, "2243658792", true},
    {"RS tres zeros", funcoes::ValidaIERS, "0003658792", false},
    {"RS digito", funcoes::ValidaIERS, "2243658793", false},
    {"RO quatorze digitos", funcoes::ValidaIERO, "00000000625213", true},
    {"RO nove digitos", funcoes::ValidaIERO, "101625213", true},
    {"RO nove digitos pelos ultimos seis", funcoes::ValidaIERO, "999625213", true},
    {"RO digito", funcoes::ValidaIERO, "00000000625214", false},
    {"RR", funcoes::ValidaIERR, "240066281", true},
    {"RR prefixo", funcoes::ValidaIERR, "250066281", false},
    {"SC", funcoes::ValidaIESC, "251040852", true},
    {"SC de nfe real", funcoes::ValidaIESC, "251079554", true},
    {"SC digito", funcoes::ValidaIESC, "251040853", false},
    {"SP", funcoes::ValidaIESP, "110042490114", true},
    {"SP de nfe real", funcoes::ValidaIESP, "803879214167", true},
    {"SP produtor rural", funcoes::ValidaIESP, "P011004243002", true},
    {"SP produtor rural minusculo", funcoes::ValidaIESP, "p011004243002", true},
    {"SP produtor rural digito", funcoes::ValidaIESP, "P011004253002", false},
    {"SP produtor rural curto", funcoes::ValidaIESP, "P01100424", false},
    {"SP primeiro digito", funcoes::ValidaIESP, "110042491114", false},
    {"SP segundo digito", funcoes::ValidaIESP, "110042490115", false},
    {"SP onze digitos", funcoes::ValidaIESP, "11004249011", false},
    {"SE", funcoes::ValidaIESE, "271234563", true},
    {"SE digito", funcoes::ValidaIESE, "271234564", false},
    {"TO onze digitos", funcoes::ValidaIETO, "29010227836", true},
    {"TO nove digitos", funcoes::ValidaIETO, "290227836", true},
    {"TO tipo 04", funcoes::ValidaIETO, "29040227836", false},
    {"TO dez digitos", funcoes::ValidaIETO, "2901022783", false},
};

TEST(FuncoesInscricaoEstadualTest, ValidadoresDosEstados)
{
    for (const auto &caso : casosInscricaoEstadual) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.validador(QString::fromUtf8(caso.ie)), caso.valida);
    }
}

TEST(FuncoesInscricaoEstadualTest, PrefixoGoias)
{
    for (const char *prefixo : {"10", "11", "15", "20", "25", "29"})
        EXPECT_TRUE(funcoes::PrefixoIEGOValido(QString::fromUtf8(prefixo) + u"0000000"_s))
            << prefixo;
    for (const char *prefixo : {"12", "16", "19", "30"})
        EXPECT_FALSE(funcoes::PrefixoIEGOValido(QString::fromUtf8(prefixo) + u"0000000"_s))
            << prefixo;
}

} // namespace
