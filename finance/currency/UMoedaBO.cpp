#include "finance/currency/UMoedaBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "finance/currency/UIdenmoeDao.h"
#include "finance/currency/UVlmoedaDao.h"
#include "platform/EBase.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

const QString g_moedaBase = u"01"_s;

QDateTime dataDeMoedaBO(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    QDateTime data = QDateTime::fromString(texto, u"dd/MM/yyyy HH:mm:ss"_s);
    if (!data.isValid())
        data = QDateTime(QDate::fromString(texto, u"dd/MM/yyyy"_s), QTime(0, 0));
    if (!data.isValid())
        throw EBase(u"'"_s + pTexto + u"' não é uma data válida"_s);
    return data;
}

} // namespace

TMoedaBO &TMoedaBO::getInstancia()
{
    static TMoedaBO instancia(TConexao::get().getConn());
    return instancia;
}

double TMoedaBO::ConverteValor(const QString &pMoedaOrigem, const QString &pMoedaDestino,
                               const QString &pDataCotacao, double pValor) const
{
    try {
        return converte(pMoedaOrigem, pMoedaDestino, pDataCotacao, pValor);
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao converter valor em moeda. "_s + mensagemDe(e));
    }
}

double TMoedaBO::converte(const QString &pOrigem, const QString &pDestino, const QString &pData,
                          double pValor) const
{
    if (pOrigem == pDestino || pOrigem.isEmpty() || pDestino.isEmpty())
        return pValor;
    const QString data =
        pData.isEmpty() ? TSessao::getInstancia().DataMov().toString(u"dd/MM/yyyy"_s) : pData;
    const TIdenmoeDao moedas(vConexao);
    const std::optional<TIdenmoe> origem = moedas.FRetorna(pOrigem);
    const std::optional<TIdenmoe> destino = moedas.FRetorna(pDestino);
    if (!origem || !destino)
        return pValor;
    if (pOrigem != g_moedaBase && pDestino != g_moedaBase)
        return converte(g_moedaBase, pDestino, data, converte(pOrigem, g_moedaBase, data, pValor));

    const TIdenmoe &estrangeira = pOrigem == g_moedaBase ? *destino : *origem;
    const std::optional<TVlmoeda> cotacao =
        TVlmoedaDao(vConexao).RetornaUltCotacao(estrangeira.Codmoeda, dataDeMoedaBO(data));
    // Converting one to one would go unnoticed: a missing or zero quotation stops the work.
    if (!cotacao || cotacao->Valorcotacao == 0.0)
        throw EBase(u"Moeda %1 sem cotação até %2."_s.arg(estrangeira.Codmoeda, data));
    const double fator = cotacao->Valorcotacao;
    const bool multiplica = estrangeira.Multdiv == u"M"_s;
    if (pDestino == g_moedaBase)
        return multiplica ? pValor * fator : pValor / fator;
    return multiplica ? pValor / fator : pValor * fator;
}
