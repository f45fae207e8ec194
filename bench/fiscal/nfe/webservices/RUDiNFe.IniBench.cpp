// The NF-e INI form against a bare split of the same text: a note of 990 items (the most a
// document carries), each with its product, ICMS, IPI, PIS and COFINS, written to the INI text
// and read back into a fresh document. The floor splits that text into one hash of keys per
// section and does nothing more.
#include "bench/support/Razao.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/webservices/RUDiNFe.IniReader.h"
#include "fiscal/nfe/webservices/RUDiNFe.IniWriter.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int itens = 990;

const TNFe &nota()
{
    static const TNFe nfe = [] {
        TNFe n;
        n.infNFe.Versao = 4;
        n.Ide.cUF = 35;
        n.Ide.cNF = 1;
        n.Ide.natOp = u"VENDA"_s;
        n.Ide.modelo = 55;
        n.Ide.serie = 1;
        n.Ide.nNF = 9;
        n.Ide.dEmi = QDateTime(QDate(2019, 5, 1), QTime(10, 20, 30));
        n.Emit.CNPJCPF = u"11222333000181"_s;
        n.Emit.xNome = u"EMITENTE"_s;
        n.Emit.EnderEmit.UF = u"SP"_s;
        n.infNFe.ID = u"NFe"_s
                      + RUDiDFeUtil::MontarChaveAcesso(35, n.Ide.dEmi.date(), n.Emit.CNPJCPF, 55, 1,
                                                       9, 1, 12345678);
        for (int i = 1; i <= itens; ++i) {
            TDetCollectionItem &d = n.Det.New();
            d.Prod.nItem = i;
            d.Prod.cProd = u"P"_s + QString::number(i);
            d.Prod.xProd = u"PRODUTO NUMERO "_s + QString::number(i) + u" & CIA"_s;
            d.Prod.NCM = u"73181500"_s;
            d.Prod.CFOP = u"5102"_s;
            d.Prod.uCom = d.Prod.uTrib = u"UN"_s;
            d.Prod.qCom = d.Prod.qTrib = 2;
            d.Prod.vUnCom = d.Prod.vUnTrib = 10.5;
            d.Prod.vProd = 21;
            d.Imposto.vTotTrib = 3.15;
            d.Imposto.ICMS.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
            d.Imposto.ICMS.vBC = 21;
            d.Imposto.ICMS.pICMS = 18;
            d.Imposto.ICMS.vICMS = 3.78;
            d.Imposto.IPI.cEnq = u"999"_s;
            d.Imposto.IPI.CST = TpcnCstIpi::ipi50;
            d.Imposto.IPI.vBC = 21;
            d.Imposto.IPI.pIPI = 5;
            d.Imposto.IPI.vIPI = 1.05;
            d.Imposto.PIS.vBC = 21;
            d.Imposto.PIS.pPIS = 1.65;
            d.Imposto.PIS.vPIS = 0.35;
            d.Imposto.COFINS.vBC = 21;
            d.Imposto.COFINS.pCOFINS = 7.6;
            d.Imposto.COFINS.vCOFINS = 1.6;
        }
        n.Total.ICMSTot.vNF = 21829.5;
        n.pag.New().vPag = 21829.5;
        return n;
    }();
    return nfe;
}

void BM_NFeIniGravaELe(benchmark::State &estado)
{
    for (auto _ : estado) {
        const QString texto = TNFeIniWriter(nota()).GravarIni();
        TNFe lida;
        TNFeIniReader leitor(lida);
        leitor.LerIni(texto);
        benchmark::DoNotOptimize(lida.Det.Count());
    }
}
BENCHMARK(BM_NFeIniGravaELe)->Unit(benchmark::kMillisecond);

// The floor: the same text cut into sections and keys, each section a hash of its values.
void BM_DivideEmSecoes(benchmark::State &estado)
{
    const QString texto = TNFeIniWriter(nota()).GravarIni();
    for (auto _ : estado) {
        QHash<QString, QHash<QString, QString>> secoes;
        QHash<QString, QString> *atual = nullptr;
        for (const QStringView linha : QStringView(texto).split(u"\r\n"_s)) {
            if (linha.startsWith(u'[')) {
                atual = &secoes[linha.mid(1, linha.size() - 2).toString().toLower()];
            } else if (atual) {
                const qsizetype igual = linha.indexOf(u'=');
                if (igual > 0)
                    atual->insert(linha.left(igual).toString().toLower(),
                                  linha.mid(igual + 1).toString());
            }
        }
        benchmark::DoNotOptimize(secoes.size());
    }
}
BENCHMARK(BM_DivideEmSecoes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"nfe_ini", "BM_NFeIniGravaELe", "BM_DivideEmSecoes"}});
}
