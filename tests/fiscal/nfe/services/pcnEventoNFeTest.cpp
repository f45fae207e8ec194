#include "fiscal/nfe/services/pcnEventoNFe.h"

#include "tests/fiscal/nfe/services/EventosDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;

namespace {

TEST(TInfEventoTest, OrgaoVemDaChaveEnquantoZero)
{
    TInfEvento evento;
    EXPECT_EQ(evento.cOrgao(), 0);
    evento.chNFe = chaveDeTeste();
    EXPECT_EQ(evento.cOrgao(), 35);
    evento.chNFe = u"AB123"_s;
    EXPECT_EQ(evento.cOrgao(), 0);
    evento.setCOrgao(91);
    EXPECT_EQ(evento.cOrgao(), 91);
}

TEST(TInfEventoTest, CodigosEDescricoesDosTipos)
{
    struct Caso
    {
        TpcnTpEvento tipo;
        QString codigo;
        QString curta;
        QString exibicao;
    };
    const Caso casos[] = {
        {TpcnTpEvento::teCCe, u"110110"_s, u"Carta de Correcao"_s,
         u"CARTA DE CORREÇÃO ELETRÔNICA"_s},
        {TpcnTpEvento::teCancSubst, u"110112"_s, u"Cancelamento por substituicao"_s,
         u"Cancelamento por substituicao"_s},
        {TpcnTpEvento::teEncerramento, u"110112"_s, u"Encerramento"_s, u"ENCERRAMENTO"_s},
        {TpcnTpEvento::teComprEntregaCTe, u"610130"_s, QString(), u"Não Definido"_s},
        {TpcnTpEvento::teNaoMapeado, u"-99999"_s, QString(), u"Não Definido"_s},
        {TpcnTpEvento::teCancConcFinanceira, u"110751"_s, u"Cancelamento Conciliação Financeira"_s,
         u"Cancelamento Conciliação Financeira"_s},
        {TpcnTpEvento::teRegistroPassagemMDFe, u"510630"_s, QString(), u"Não Definido"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        TInfEvento evento;
        evento.tpEvento = caso.tipo;
        EXPECT_EQ(evento.TipoEvento(), caso.codigo);
        EXPECT_EQ(evento.DescEvento(), caso.curta);
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(caso.tipo), caso.exibicao);
    }
    // the code shared with the closing of an MDF-e reads back as the NF-e's event
    bool ok = false;
    EXPECT_EQ(pcnConversaoNFe::StrToTpEventoNFe(ok, u"110112"_s), TpcnTpEvento::teCancSubst);
}

TEST(TDetEventoTest, CondicaoDeUsoVaziaTomaOTextoFixo)
{
    TDetEvento detalhe;
    detalhe.setXCondUso(QString());
    EXPECT_EQ(detalhe.xCondUso(), CondicaoUsoCCe());
    EXPECT_TRUE(detalhe.xCondUso().startsWith(u"A Carta de Correcao e disciplinada"_s));
    detalhe.setXCondUso(u"outra"_s);
    EXPECT_EQ(detalhe.xCondUso(), u"outra"_s);
}

} // namespace
