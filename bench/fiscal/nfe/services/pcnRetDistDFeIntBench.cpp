// The DF-e distribution reader against its floor: a reply of 50 authorised NF-e (nfeProc of 20
// items each, gzip and Base64 as the service sends them) read into the items' summaries, against
// zlib inflating the same compressed documents and libxml2 parsing each of them.
#include "bench/support/Razao.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/services/pcnRetDistDFeInt.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <zlib.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int documentos = 50;

QByteArray nfeProc(int pNumero)
{
    const QString chave = RUDiDFeUtil::MontarChaveAcesso(
        35, QDate(2024, 3, 15), u"07933914000154"_s, 55, 1, pNumero, 1, 12345678);
    QString texto =
        u"<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe>"
        "<infNFe Id=\"NFe"_s
        + chave
        + u"\" versao=\"4.00\"><ide><cUF>35</cUF><mod>55</mod>"
          "<nNF>"_s
        + QString::number(pNumero)
        + u"</nNF><dhEmi>2024-03-15T10:20:30-03:00"
          "</dhEmi><tpNF>1</tpNF></ide><emit><CNPJ>07933914000154</CNPJ><xNome>EMITENTE "
          "DE TESTE</xNome><IE>110042490114</IE></emit><dest><CNPJ>11222333000181</CNPJ>"
          "<xNome>DESTINATARIO</xNome></dest>"_s;
    for (int i = 1; i <= 20; ++i)
        texto += u"<det nItem=\""_s + QString::number(i) + u"\"><prod><cProd>P"_s
                 + QString::number(i)
                 + u"</cProd><xProd>PRODUTO &amp; CIA</xProd><NCM>73181500"
                   "</NCM><CFOP>5102</CFOP><qCom>2.0000</qCom><vProd>21.00</vProd></prod><imposto>"
                   "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>21.00</vBC><pICMS>18.00</pICMS>"
                   "<vICMS>3.78</vICMS></ICMS00></ICMS></imposto></det>"_s;
    texto += u"<total><ICMSTot><vBC>420.00</vBC><vNF>420.00</vNF></ICMSTot></total></infNFe>"
             "</NFe><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>"_s
             + chave
             + u"</chNFe><dhRecbto>2024-03-15T10:21:00-03:00</dhRecbto><nProt>135240000000001"
               "</nProt><digVal>ZGln</digVal><cStat>100</cStat></infProt></protNFe></nfeProc>"_s;
    return texto.toUtf8();
}

struct Lote
{
    QString resposta;
    std::vector<QByteArray> compactados;
};

const Lote &lote()
{
    static const Lote l = [] {
        Lote novo;
        novo.resposta =
            u"<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
            "<tpAmb>1</tpAmb><verAplic>1.4.0</verAplic><cStat>138</cStat><xMotivo>"
            "Documento localizado</xMotivo><dhResp>2024-03-16T10:30:05-03:00</dhResp>"
            "<ultNSU>000000000000050</ultNSU><maxNSU>000000000000050</maxNSU>"
            "<loteDistDFeInt>"_s;
        for (int i = 1; i <= documentos; ++i) {
            novo.compactados.push_back(RUDiDFeUtil::CompactarGZip(nfeProc(i)));
            novo.resposta += u"<docZip NSU=\""_s + QString::number(i).rightJustified(15, u'0')
                             + u"\" schema=\"procNFe_v4.00.xsd\">"_s
                             + RUDiDFeUtil::CodificarBase64(novo.compactados.back())
                             + u"</docZip>"_s;
        }
        novo.resposta += u"</loteDistDFeInt></retDistDFeInt>"_s;
        return novo;
    }();
    return l;
}

void BM_TRetDistDFeInt(benchmark::State &estado)
{
    const Lote &l = lote();
    for (auto _ : estado) {
        pcnRetDistDFeInt::TRetDistDFeInt leitor(u"NFe"_s);
        leitor.Leitor.Arquivo = l.resposta;
        leitor.LerXml();
        benchmark::DoNotOptimize(leitor.docZip.Count());
    }
}
BENCHMARK(BM_TRetDistDFeInt)->Unit(benchmark::kMillisecond);

void BM_InflateEParseLibxml2(benchmark::State &estado)
{
    const Lote &l = lote();
    std::vector<char> saida(1 << 20);
    for (auto _ : estado) {
        for (const QByteArray &compactado : l.compactados) {
            z_stream fluxo{};
            inflateInit2(&fluxo, 15 + 32);
            fluxo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compactado.constData()));
            fluxo.avail_in = uInt(compactado.size());
            fluxo.next_out = reinterpret_cast<Bytef *>(saida.data());
            fluxo.avail_out = uInt(saida.size());
            inflate(&fluxo, Z_FINISH);
            const int tamanho = int(fluxo.total_out);
            inflateEnd(&fluxo);
            xmlDocPtr doc = xmlReadMemory(saida.data(), tamanho, nullptr, "UTF-8", XML_PARSE_NONET);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
}
BENCHMARK(BM_InflateEParseLibxml2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return executaComparacoes(
        argc, argv, {{"distribuicao_leitura", "BM_TRetDistDFeInt", "BM_InflateEParseLibxml2"}});
}
