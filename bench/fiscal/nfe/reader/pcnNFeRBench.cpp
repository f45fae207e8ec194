// The NF-e reader against a bare libxml2 parse of the same bytes: an NF-e of 990 items (the most
// a document carries), each item with its product, ICMS, IPI, PIS and COFINS groups, read into the
// document model. The floor parses the text and nothing more; the reader parses it once too, then
// walks the tree and converts every field.
#include "bench/support/Razao.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/reader/pcnNFeR.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int itens = 990;

const QString &documento()
{
    static const QString xml = [] {
        QString texto = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                        "<infNFe versao=\"4.00\" Id=\"NFe35190500000000000000550010000000091000000001\">"
                        "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><mod>55</mod>"
                        "<serie>1</serie><nNF>9</nNF><dhEmi>2019-05-01T10:20:30-03:00</dhEmi>"
                        "<tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG></ide>"
                        "<emit><CNPJ>11222333000181</CNPJ><xNome>EMITENTE</xNome><enderEmit>"
                        "<xLgr>RUA A</xLgr><nro>1</nro><cMun>3550308</cMun><UF>SP</UF></enderEmit>"
                        "<IE>123</IE><CRT>3</CRT></emit>"_s;
        for (int i = 1; i <= itens; ++i) {
            const QString n = QString::number(i);
            texto += u"<det nItem=\""_s + n + u"\"><prod><cProd>P"_s + n
                     + u"</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO NUMERO "_s + n
                     + u" &amp; CIA</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                       "<qCom>2.0000</qCom><vUnCom>10.5000000000</vUnCom><vProd>21.00</vProd>"
                       "<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
                       "<vUnTrib>10.5000000000</vUnTrib><indTot>1</indTot></prod><imposto>"
                       "<vTotTrib>3.15</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
                       "<modBC>3</modBC><vBC>21.00</vBC><pICMS>18.00</pICMS><vICMS>3.78</vICMS>"
                       "</ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>21.00</vBC>"
                       "<pIPI>5.00</pIPI><vIPI>1.05</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST>"
                       "<vBC>21.00</vBC><pPIS>1.65</pPIS><vPIS>0.35</vPIS></PISAliq></PIS><COFINS>"
                       "<COFINSAliq><CST>01</CST><vBC>21.00</vBC><pCOFINS>7.60</pCOFINS>"
                       "<vCOFINS>1.60</vCOFINS></COFINSAliq></COFINS></imposto></det>"_s;
        }
        texto += u"<total><ICMSTot><vBC>20790.00</vBC><vNF>21829.50</vNF></ICMSTot></total>"
                 "<transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag>"
                 "<vPag>21829.50</vPag></detPag></pag></infNFe></NFe>"_s;
        return texto;
    }();
    return xml;
}

void BM_TNFeR(benchmark::State &estado)
{
    const QString &xml = documento();
    for (auto _ : estado) {
        TNFe nfe;
        TNFeR leitor(nfe);
        leitor.Leitor.Arquivo = xml;
        leitor.LerXml();
        benchmark::DoNotOptimize(nfe.Det.Count());
    }
}
BENCHMARK(BM_TNFeR)->Unit(benchmark::kMillisecond);

// The floor gets the same text, converted to UTF-8 as the reader must do too.
void BM_ParseLibxml2(benchmark::State &estado)
{
    const QString &xml = documento();
    for (auto _ : estado) {
        const QByteArray utf8 = xml.toUtf8();
        xmlDocPtr doc = xmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8",
                                      XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_ParseLibxml2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"nfe_leitura", "BM_TNFeR", "BM_ParseLibxml2"}});
}
