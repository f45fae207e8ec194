#include "core/funcoes/funcoes.Financeiro.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

struct TipoMovimento
{
    const char16_t *texto;
    const char16_t *natureza;
};

constexpr TipoMovimento tiposMovimento[] = {{u"Devolucao     ", u"C"}, {u"Entrada Docto.", u"D"},
                                            {u"Transferencia ", u" "}, {u"Protesto      ", u" "},
                                            {u"Liq. Total    ", u"C"}, {u"Liq. Parcial  ", u"C"},
                                            {u"Prorrogacao   ", u"D"}, {u"Cancelamento  ", u"C"},
                                            {u"Estorno Liq.  ", u"D"}, {u"Devolução     ", u" "}};

constexpr TipoMovimento indefinido{u"Indefinido ???", u" "};

// "0" to "9", or "00" to "09" for the two-character form.
const TipoMovimento &tipoMovimento(const QString &pCodigo, bool pDoisCaracteres)
{
    const QString prefixo = pDoisCaracteres ? u"0"_s : QString();
    if (pCodigo.size() != prefixo.size() + 1 || !pCodigo.startsWith(prefixo))
        return indefinido;
    const QChar digito = pCodigo.back();
    if (digito < u'0' || digito > u'9')
        return indefinido;
    return tiposMovimento[digito.unicode() - u'0'];
}

} // namespace

QString DescricaoTipoMovimento(const QString &Codigo)
{
    return QString::fromUtf16(tipoMovimento(Codigo, false).texto);
}

QString DescricaoTipoMovimento2(const QString &Codigo)
{
    return QString::fromUtf16(tipoMovimento(Codigo, true).texto);
}

QString NaturezaTipoMovimento(const QString &Codigo)
{
    return QString::fromUtf16(tipoMovimento(Codigo, true).natureza);
}

QString DescricaoSituacaoDocumento(const QString &Tipo, const QString &Codigo)
{
    static const QStringList situacoes{
        u"Aberto          "_s, u"Liquidado       "_s, u"Parc. Liquidado "_s, u"Cancelado       "_s,
        u"Em Protesto     "_s, u"Devolvido       "_s, u"Creditado       "_s};
    if (Tipo != u"R"_s || Codigo.size() != 1 || Codigo[0] < u'1' || Codigo[0] > u'7')
        return {};
    return situacoes[Codigo[0].unicode() - u'1'];
}

TJurosMulta CalculaJurosMulta(const QString &Tipo, double Valor, double Taxa, double Dias,
                              double Carencia, double Multa)
{
    TJurosMulta resultado;
    if (Dias <= Carencia)
        return resultado;
    if (Tipo == u"C"_s)
        resultado.Juros = Valor * (std::pow(std::pow(1 + Taxa / 100, 1.0 / 30), Dias) - 1);
    else
        resultado.Juros = Dias * Valor * Taxa / 30 / 100;
    if (Dias > 0)
        resultado.Multa = Valor * Multa / 100;
    return resultado;
}

} // namespace funcoes
