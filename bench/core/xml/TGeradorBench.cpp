// The fiscal XML writer against libxml2's xmlTextWriter on the same data: the product fields of
// an NF-e of 990 items (the most a document carries), each item a det group with its prod
// group of twelve fields of text, integers and decimals. Both format the numbers and escape the
// text; ours also checks sizes and folds accents, as every document needs.
#include "bench/support/Razao.h"
#include "core/xml/pcnGerador.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <libxml/xmlwriter.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int itens = 990;

struct TItem
{
    QString cProd;
    QString cEAN;
    QString xProd;
    QString NCM;
    int CFOP;
    QString uCom;
    double qCom;
    double vUnCom;
    double vProd;
    int indTot;
    double vBC;
    double pICMS;
};

const std::vector<TItem> &dados()
{
    static const std::vector<TItem> lista = [] {
        std::vector<TItem> resultado;
        for (int i = 1; i <= itens; ++i)
            resultado.push_back({QString::number(100000 + i), u"7894900011517"_s,
                                 u"PARAFUSO SEXTAVADO AÇO 3/8 x %1 mm"_s.arg(i), u"73181500"_s,
                                 5102, u"UN"_s, 10.0 + i, 1.2345678901, (10.0 + i) * 1.23, 1,
                                 (10.0 + i) * 1.23, 18.0});
        return resultado;
    }();
    return lista;
}

void BM_TGerador(benchmark::State &estado)
{
    const std::vector<TItem> &lista = dados();
    for (auto _ : estado) {
        TGerador gerador;
        for (int i = 0; i < itens; ++i) {
            const TItem &item = lista[size_t(i)];
            gerador.wGrupo(u"det nItem=\"%1\""_s.arg(i + 1));
            gerador.wGrupo(u"prod"_s);
            gerador.wCampo(TpcnTipoCampo::tcStr, u"I02"_s, u"cProd"_s, 1, 60, 1, item.cProd);
            gerador.wCampo(TpcnTipoCampo::tcStr, u"I03"_s, u"cEAN"_s, 0, 14, 1, item.cEAN);
            gerador.wCampo(TpcnTipoCampo::tcStr, u"I04"_s, u"xProd"_s, 1, 120, 1, item.xProd);
            gerador.wCampo(TpcnTipoCampo::tcStr, u"I05"_s, u"NCM"_s, 2, 8, 1, item.NCM);
            gerador.wCampo(TpcnTipoCampo::tcInt, u"I08"_s, u"CFOP"_s, 4, 4, 1, item.CFOP);
            gerador.wCampo(TpcnTipoCampo::tcStr, u"I09"_s, u"uCom"_s, 1, 6, 1, item.uCom);
            gerador.wCampo(TpcnTipoCampo::tcDe4, u"I10"_s, u"qCom"_s, 1, 15, 1, item.qCom);
            gerador.wCampo(TpcnTipoCampo::tcDe10, u"I10a"_s, u"vUnCom"_s, 1, 21, 1, item.vUnCom);
            gerador.wCampo(TpcnTipoCampo::tcDe2, u"I11"_s, u"vProd"_s, 1, 15, 1, item.vProd);
            gerador.wCampo(TpcnTipoCampo::tcInt, u"I17b"_s, u"indTot"_s, 1, 1, 1, item.indTot);
            gerador.wCampo(TpcnTipoCampo::tcDe2, u"N15"_s, u"vBC"_s, 1, 15, 1, item.vBC);
            gerador.wCampo(TpcnTipoCampo::tcDe4, u"N16"_s, u"pICMS"_s, 1, 7, 1, item.pICMS);
            gerador.wGrupo(u"/prod"_s);
            gerador.wGrupo(u"/det"_s);
        }
        benchmark::DoNotOptimize(gerador.ArquivoFormatoXML.size());
    }
}

void elemento(xmlTextWriterPtr pEscritor, const char *pNome, const QString &pValor)
{
    xmlTextWriterWriteElement(pEscritor, BAD_CAST pNome, BAD_CAST pValor.toUtf8().constData());
}

void elementoNumero(xmlTextWriterPtr pEscritor, const char *pNome, const char *pFormato,
                    double pValor)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, pFormato, pValor);
    xmlTextWriterWriteElement(pEscritor, BAD_CAST pNome, BAD_CAST texto);
}

void BM_XmlTextWriter(benchmark::State &estado)
{
    const std::vector<TItem> &lista = dados();
    for (auto _ : estado) {
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlTextWriterPtr escritor = xmlNewTextWriterMemory(buffer, 0);
        for (int i = 0; i < itens; ++i) {
            const TItem &item = lista[size_t(i)];
            xmlTextWriterStartElement(escritor, BAD_CAST "det");
            xmlTextWriterWriteFormatAttribute(escritor, BAD_CAST "nItem", "%d", i + 1);
            xmlTextWriterStartElement(escritor, BAD_CAST "prod");
            elemento(escritor, "cProd", item.cProd);
            elemento(escritor, "cEAN", item.cEAN);
            elemento(escritor, "xProd", item.xProd);
            elemento(escritor, "NCM", item.NCM);
            elementoNumero(escritor, "CFOP", "%.0f", item.CFOP);
            elemento(escritor, "uCom", item.uCom);
            elementoNumero(escritor, "qCom", "%.4f", item.qCom);
            elementoNumero(escritor, "vUnCom", "%.10f", item.vUnCom);
            elementoNumero(escritor, "vProd", "%.2f", item.vProd);
            elementoNumero(escritor, "indTot", "%.0f", item.indTot);
            elementoNumero(escritor, "vBC", "%.2f", item.vBC);
            elementoNumero(escritor, "pICMS", "%.4f", item.pICMS);
            xmlTextWriterEndElement(escritor);
            xmlTextWriterEndElement(escritor);
        }
        xmlTextWriterFlush(escritor);
        benchmark::DoNotOptimize(xmlBufferLength(buffer));
        xmlFreeTextWriter(escritor);
        xmlBufferFree(buffer);
    }
}

} // namespace

BENCHMARK(BM_TGerador)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlTextWriter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"gerador_xml", "BM_TGerador", "BM_XmlTextWriter"}});
}
