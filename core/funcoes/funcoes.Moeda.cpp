#include "core/funcoes/funcoes.Moeda.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {
const QString g_moedaLocal = u"01"_s;

double paraLocal(const QString &pMoeda, const QString &pData, double pValor)
{
    const double cotacao = CotacaoMoeda(pMoeda, pData);
    QString multDiv;
    MultDivMoeda(pMoeda, multDiv);
    return multDiv == u"M"_s ? pValor * cotacao : pValor / cotacao;
}

double deLocal(const QString &pMoeda, const QString &pData, double pValor)
{
    const double cotacao = CotacaoMoeda(pMoeda, pData);
    QString multDiv;
    MultDivMoeda(pMoeda, multDiv);
    return multDiv == u"M"_s ? pValor / cotacao : pValor * cotacao;
}
} // namespace

double CotacaoMoeda(const QString &CodMoeda, const QString &Data)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"Select ValorCotacao From VlMoeda"_s);
    qry.SQL() << u"Where CodMoeda = :PCodMoeda"_s
              << u"  And DataCotacao = (Select Max(DataCotacao) From VlMoeda"_s
              << u"                     Where CodMoeda = :PCodMoeda And DataCotacao <= :PData)"_s;
    qry.ParamByName(u"PCodMoeda"_s).AsString(CodMoeda);
    qry.ParamByName(u"PData"_s).AsDate(interno::dataDe(Data));
    qry.Open();
    // A missing or zero quote would convert one to one without anyone noticing.
    if (qry.IsEmpty() || ArredondaMascara(4, qry.FieldByName(u"ValorCotacao"_s).AsFloat()) == 0.0)
        throw EBase(u"Moeda %1 sem cotação até %2."_s.arg(CodMoeda, Data));
    return qry.FieldByName(u"ValorCotacao"_s).AsFloat();
}

void MultDivMoeda(const QString &CodMoeda, QString &MultDiv)
{
    MultDiv = interno::primeiroValor(TConexao::get().getConn(),
                                     u"Select MultDiv From IdenMoe Where CodMoeda = :PCodMoeda"_s,
                                     u"PCodMoeda"_s, CodMoeda);
}

double ConverteMoeda(const QString &De, const QString &Para, const QString &Data, double Valor)
{
    if (De == Para || De.isEmpty() || Para.isEmpty())
        return Valor;
    const QString data = Data.trimmed().isEmpty() ? DataMovimentoAtual : Data;
    if (De != g_moedaLocal && Para != g_moedaLocal)
        return deLocal(Para, data, paraLocal(De, data, Valor));
    if (Para == g_moedaLocal)
        return paraLocal(De, data, Valor);
    return deLocal(Para, data, Valor);
}

double ConverteMoedaValor(const QString &De, const QString &Para, const QString &Data, double Valor)
{
    return ConverteMoeda(De, Para, Data, Valor);
}

double ConverteValorMoeda(const QString &De, const QString &Para, const QString &Data, double Valor)
{
    return ConverteMoeda(De, Para, Data, Valor);
}

double ConverteValorMoedaHist(const QString &De, const QString &Para, const QString &Data,
                              double Valor)
{
    return ConverteMoeda(De, Para, Data, Valor);
}

} // namespace funcoes
