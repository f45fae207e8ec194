#include "core/funcoes/funcoes.ParcelasPagar.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Juros.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QDate>

#include <vector>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

struct TParcela
{
    QDate vencimento;
    double valor = 0.0;
};

bool localizaPrazo(TQueryBdeDbExpress &pPrazos, const QString &pCodPrazo)
{
    for (pPrazos.First(); !pPrazos.Eof(); pPrazos.Next()) {
        if (pPrazos.FieldByName(u"CodPrazo"_s).AsString().trimmed() == pCodPrazo.trimmed())
            return true;
    }
    return false;
}

int inteiroParcelasPagar(TQueryBdeDbExpress &pPrazos, const QString &pCampo)
{
    return pPrazos.FieldByName(pCampo).AsInteger();
}

std::vector<TParcela> porQuantidade(TQueryBdeDbExpress &pPrazos, const QDate &pBase, double pValor)
{
    const int n = inteiroParcelasPagar(pPrazos, u"NumParcelas"_s);
    const auto campoIntervalo = pPrazos.FindField(u"IntervaloDiasParcelas"_s);
    const int intervalo =
        campoIntervalo && campoIntervalo->AsInteger() >= 1 ? campoIntervalo->AsInteger() : 30;
    const int vencerNoDia = inteiroParcelasPagar(pPrazos, u"VencerNoDia"_s);
    const int carencia = inteiroParcelasPagar(pPrazos, u"Carencia"_s);
    std::vector<TParcela> parcelas;
    int deslocamento = 0;
    for (int i = 1; i <= n; ++i) {
        const QDate baseParcela = pBase.addDays(deslocamento);
        deslocamento += intervalo;
        const QDate vencimento =
            vencerNoDia < 1
                ? pBase.addDays(deslocamento)
                : DataVencimentoDiaFixo(vencerNoDia, carencia,
                                        baseParcela.toString(u"dd/MM/yyyy"_s));
        parcelas.push_back({vencimento, pValor / n});
    }
    return parcelas;
}

std::vector<TParcela> porPrazos(TQueryBdeDbExpress &pPrazos, const QDate &pBase, double pValor)
{
    int n = 1;
    for (int k = 12; k >= 2; --k) {
        if (inteiroParcelasPagar(pPrazos, u"Prazo%1"_s.arg(k)) != 0) {
            n = k;
            break;
        }
    }
    const int vencerNoDia = inteiroParcelasPagar(pPrazos, u"VencerNoDia"_s);
    const int carencia = inteiroParcelasPagar(pPrazos, u"Carencia"_s);
    std::vector<TParcela> parcelas;
    for (int i = 1; i <= n; ++i) {
        if (vencerNoDia > 0) {
            parcelas.push_back({DataVencimentoDiaFixo(vencerNoDia, carencia, QString()), pValor / n});
            continue;
        }
        const double percentual = pPrazos.FieldByName(u"Percent%1"_s.arg(i)).AsFloat();
        parcelas.push_back({pBase.addDays(inteiroParcelasPagar(pPrazos, u"Prazo%1"_s.arg(i))),
                            percentual != 0.0 ? percentual * pValor / 100.0 : pValor / n});
    }
    return parcelas;
}

std::vector<TParcela> daLista(const QList<Registro> &pParcelas)
{
    std::vector<TParcela> parcelas;
    for (qsizetype i = 0; i < pParcelas.size(); ++i) {
        if (i > 0 && pParcelas.at(i).MValorParcela <= 0)
            break;
        parcelas.push_back(
            {interno::dataDe(pParcelas.at(i).MDataVencimento), pParcelas.at(i).MValorParcela});
    }
    return parcelas;
}

} // namespace

void GeraParcelasPagar(TQueryBdeDbExpress &Prazos, TClientDataSet &Destino,
                       const QString &NumDocto, double ValorTotal, double ValorEntrada,
                       const QString &DataBase, const QString &CodPrazo,
                       const QList<Registro> &Parcelas)
{
    const bool comPrazo = !CodPrazo.isEmpty();
    if (comPrazo && !localizaPrazo(Prazos, CodPrazo))
        throw EBase(u"Código do prazo não cadastrado!\rContas a pagar não será gerado!"_s);
    const double valor = ValorTotal - ValorEntrada;
    const QDate base = interno::dataDe(DataBase);
    std::vector<TParcela> parcelas;
    if (comPrazo && inteiroParcelasPagar(Prazos, u"NumParcelas"_s) >= 1
        && (Parcelas.isEmpty() || Parcelas.first().MValorParcela == 0))
        parcelas = porQuantidade(Prazos, base, valor);
    else if (comPrazo)
        parcelas = porPrazos(Prazos, base, valor);
    else
        parcelas = daLista(Parcelas);
    if (parcelas.empty())
        return;

    // Every instalment in cents, the last taking the residue: they add up to the amount.
    double soma = 0.0;
    for (std::size_t i = 0; i + 1 < parcelas.size(); ++i) {
        parcelas[i].valor = ArredondaMascara(2, parcelas[i].valor);
        soma += parcelas[i].valor;
    }
    parcelas.back().valor = ArredondaMascara(2, valor - soma);

    for (std::size_t i = 0; i < parcelas.size(); ++i) {
        Destino.Append();
        Destino.FieldByName(u"CodDocto"_s)
            .setValue(NumDocto + u'-' + QChar(static_cast<char16_t>(u'A' + i)));
        Destino.FieldByName(u"Dt_Vencimento"_s).setValue(parcelas[i].vencimento);
        Destino.FieldByName(u"ValorDocto"_s).setValue(parcelas[i].valor);
        Destino.Post();
    }
}

} // namespace funcoes
