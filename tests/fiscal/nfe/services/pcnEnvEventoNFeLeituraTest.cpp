// The batch loaded from the INI form of events and from event texts.
#include "fiscal/nfe/services/pcnEnvEventoNFe.h"

#include "platform/EConvertError.h"
#include "tests/fiscal/nfe/services/EventosDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;
using pcnEnvEventoNFe::TEventoNFe;

namespace {

TEST(TEventoNFeIniTest, LoteDoIni)
{
    struct Caso
    {
        const char *nome;
        QString ini;
        qint64 idLote;
        int eventos;
    };
    const Caso casos[] = {
        {"lote do evento", u"[EVENTO]\nidLote=7\n[CCE]\nidLote=8\n[EVENTO001]\nchNFe=\n"_s, 7, 0},
        {"lote da carta", u"[CCE]\nidLote=8\n[EVENTO001]\ncOrgao=35\n"_s, 8, 0},
        {"lote que nao e numero", u"[EVENTO]\nidLote=abc\n[EVENTO001]\nchNFe=1\n"_s, 0, 1},
        {"para no primeiro sem chave",
         u"[EVENTO001]\nchNFe=1\n[EVENTO002]\nchNFe=2\n[EVENTO004]\nchNFe=4\n"_s, 0, 2},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEventoNFe lote;
        lote.Evento.New();
        ASSERT_TRUE(lote.LerFromIni(caso.ini));
        EXPECT_EQ(lote.idLote, caso.idLote);
        EXPECT_EQ(lote.Evento.Count(), caso.eventos);
    }
}

TEST(TEventoNFeIniTest, CamposPorTipo)
{
    const QString chave = chaveDeTeste();
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerFromIni(
        u"[EVENTO001]\nchNFe="_s + chave
        + u"\ntpEvento=111500\ndhEvento=16/03/2024 10:30:05\nnProt=135240000012345\n"
          "[itemPedido001]\nnumItem=1\nqtdeItem=2,5\n[itemPedido002]\nnumItem=2\n"
          "[EVENTO002]\nchNFe="_s
        + chave
        + u"\ntpEvento=110192\ntpMotivo=4\nnTentativa=3\nUF=SP\n"
          "[EVENTO003]\nchNFe="_s
        + chave
        + u"\ntpEvento=110110\nxCorrecao=Texto\n"
          "[EVENTO004]\nchNFe="_s
        + chave
        + u"\ntpEvento=110150\ntpAutor=2\n[autXML01]\nCNPJCPF=11.222.333/0001-81\n"
          "[autXML02]\nCNPJCPF=sem numero\n"
          "[EVENTO005]\nchNFe="_s
        + chave
        + u"\ntpEvento=110750\n[detPag001]\nvPag=10,50\ntPag=03\ndPag=16/03/2024\n"
          "[detPag002]\nvPag=abc\n"_s));
    ASSERT_EQ(lote.Evento.Count(), 5);

    const TInfEvento &prorrogacao = lote.Evento.Items(0).InfEvento;
    EXPECT_EQ(prorrogacao.tpEvento, TpcnTpEvento::tePedProrrog1);
    EXPECT_EQ(prorrogacao.dhEvento, momentoDeTeste());
    EXPECT_EQ(prorrogacao.nSeqEvento, 1);
    EXPECT_EQ(prorrogacao.versaoEvento, u"1.00"_s);
    EXPECT_EQ(prorrogacao.detEvento.verAplic, u"1.0"_s);
    ASSERT_EQ(prorrogacao.detEvento.itemPedido.Count(), 1);
    EXPECT_EQ(prorrogacao.detEvento.itemPedido.Items(0).numItem, 1);
    EXPECT_EQ(prorrogacao.detEvento.itemPedido.Items(0).qtdeItem, Currency(2.5));

    const TDetEvento &insucesso = lote.Evento.Items(1).InfEvento.detEvento;
    EXPECT_EQ(insucesso.cOrgaoAutor, 92);
    EXPECT_EQ(insucesso.tpMotivo, TtpMotivo::tmOutro);
    EXPECT_EQ(insucesso.nTentativa, 3);
    EXPECT_EQ(insucesso.UF, u"SP"_s);

    const TDetEvento &cce = lote.Evento.Items(2).InfEvento.detEvento;
    EXPECT_EQ(cce.cOrgaoAutor, 0);
    EXPECT_EQ(cce.xCondUso(), CondicaoUsoCCe());

    const TDetEvento &ator = lote.Evento.Items(3).InfEvento.detEvento;
    EXPECT_EQ(ator.tpAutor, TpcnTipoAutor::taEmpresaDestinataria);
    EXPECT_EQ(ator.tpAutorizacao, TAutorizacao::taNaoInformar);
    ASSERT_EQ(ator.autXML.Count(), 1);
    EXPECT_EQ(ator.autXML.Items(0).CNPJCPF, u"11222333000181"_s);

    const TDetEvento &econf = lote.Evento.Items(4).InfEvento.detEvento;
    ASSERT_EQ(econf.detPag.Count(), 1);
    EXPECT_EQ(econf.detPag.Items(0).vPag, Currency(10.5));
    EXPECT_EQ(econf.detPag.Items(0).tPag, TpcnFormaPagamento::fpCartaoCredito);
    EXPECT_EQ(econf.detPag.Items(0).indPag, TpcnIndicadorPagamento::ipNenhum);
}

TEST(TEventoNFeIniTest, CartaDeCorrecaoForcadaEDataInvalida)
{
    TEventoNFe lote;
    lote.LerFromIni(u"[EVENTO001]\nchNFe=1\ntpEvento=110111\n"_s, true);
    ASSERT_EQ(lote.Evento.Count(), 1);
    EXPECT_EQ(lote.Evento.Items(0).InfEvento.tpEvento, TpcnTpEvento::teCCe);
    EXPECT_EQ(lote.Evento.Items(0).InfEvento.detEvento.xCondUso(), CondicaoUsoCCe());

    EXPECT_THROW(
        lote.LerFromIni(u"[EVENTO001]\nchNFe=1\n[EVENTO002]\nchNFe=2\ndhEvento=31/02/x\n"_s),
        EConvertError);
    EXPECT_EQ(lote.Evento.Count(), 2);
}

TEST(TEventoNFeIniTest, LeEventoDeTextoEDeArquivo)
{
    const QString chave = chaveDeTeste();
    // an extension request as it is written, then stored with its answer
    TEventoNFe escrito;
    escrito.Versao = u"1.00"_s;
    TInfEvento &pedido = escrito.Evento.New().InfEvento;
    pedido.tpEvento = TpcnTpEvento::tePedProrrog1;
    pedido.chNFe = chave;
    pedido.dhEvento = momentoDeTeste();
    pedido.nSeqEvento = 1;
    pedido.detEvento.nProt = u"135240000012345"_s;
    pedido.detEvento.itemPedido.New() = {1, 2.5};
    pedido.detEvento.itemPedido.New() = {3, 4};
    escrito.GerarXml();
    QString evento = escrito.XmlEnvio;
    evento = evento.mid(evento.indexOf(u"<evento "_s));
    evento = evento.left(evento.indexOf(u"</envEvento>"_s));
    const QString proc =
        u"<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"_s + evento
        + u"<retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><nProt>135240000000077"
          "</nProt></infEvento></retEvento></procEventoNFe>"_s;

    TEventoNFe lote;
    EXPECT_TRUE(lote.LerXMLFromString(proc));
    TPastaTemporaria pasta;
    EXPECT_TRUE(lote.LerXML(pasta.Escreve(u"evento.xml"_s, proc.toUtf8())));
    ASSERT_EQ(lote.Evento.Count(), 2);
    for (const auto &item : lote.Evento) {
        EXPECT_EQ(item.InfEvento.chNFe, chave);
        EXPECT_EQ(item.InfEvento.tpEvento, TpcnTpEvento::tePedProrrog1);
        ASSERT_EQ(item.InfEvento.detEvento.itemPedido.Count(), 2);
        EXPECT_EQ(item.InfEvento.detEvento.itemPedido.Items(0).qtdeItem, Currency(2.5));
        EXPECT_EQ(item.InfEvento.detEvento.itemPedido.Items(1).numItem, 3);
        EXPECT_EQ(item.RetInfEvento.cStat, 135);
        EXPECT_EQ(item.RetInfEvento.nProt, u"135240000000077"_s);
    }
    EXPECT_EQ(lote.Evento.Items(0).XML, proc);

    EXPECT_FALSE(lote.LerXMLFromString(QString()));
    ASSERT_EQ(lote.Evento.Count(), 3);
    EXPECT_TRUE(lote.Evento.Items(2).InfEvento.chNFe.isEmpty());
    EXPECT_EQ(lote.Evento.Items(2).RetInfEvento.cStat, 0);
}

} // namespace
