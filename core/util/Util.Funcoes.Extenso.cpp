#include "core/util/Util.Funcoes.h"

#include "core/util/PalavrasExtenso.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace Util::Funcoes {

namespace {

constexpr PalavrasExtenso::TTabela palavrasExtenso{
    {u"",         u"um",     u"dois",      u"três",      u"quatro",  u"cinco",   u"seis",
     u"sete",     u"oito",   u"nove",      u"dez",       u"onze",    u"doze",    u"treze",
     u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"},
    {u"", u"dez", u"vinte", u"trinta", u"quarenta", u"cinqüenta", u"sessenta", u"setenta",
     u"oitenta", u"noventa"},
    {u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos", u"seiscentos",
     u"setecentos", u"oitocentos", u"novecentos"},
    u"cem",
    u" e "};

QString comSufixo(int pGrupo, const QString &pSingular, const QString &pPlural)
{
    const QString texto = PalavrasExtenso::grupo(pGrupo, palavrasExtenso);
    if (texto.isEmpty())
        return {};
    return texto + (pGrupo == 1 ? pSingular : pPlural);
}

// ", " when pTextoAntes or pDepois already holds an " e ", else " e "; nothing unless both
// sides exist.
QString separador(const QString &pAntes, const QString &pDepois, const QString &pTextoAntes)
{
    if (pAntes.isEmpty() || pDepois.isEmpty())
        return {};
    return pTextoAntes.contains(u" e "_s) || pDepois.contains(u" e "_s) ? u", "_s : u" e "_s;
}

} // namespace

QString TFuncoes::ValorPorExtenso(double pValor, bool pMoeda, int pTipo) const
{
    const auto total = PalavrasExtenso::centavos(pValor);
    if (!total || *total > PalavrasExtenso::MaiorValorCentavos)
        throw EBase(u"O valor por extenso deve estar entre 0,00 e 999.999.999.999,99."_s);
    if (*total == 0)
        return pMoeda ? QString() : u"zero"_s;

    const qint64 inteiro = *total / 100;
    const int c = int(*total % 100);
    const QString u = comSufixo(int(inteiro % 1000), QString(), QString());
    const QString t = comSufixo(int(inteiro / 1000 % 1000), u" mil"_s, u" mil"_s);
    const QString m = comSufixo(int(inteiro / 1000000 % 1000), u" milhão"_s, u" milhões"_s);
    const QString b = comSufixo(int(inteiro / 1000000000), u" bilhão"_s, u" bilhões"_s);

    QString w = b + separador(b, m + t + u, b);
    w += m + separador(m, t + u, m);
    w += t + separador(t, u, QString()); // here only the units decide
    w += u;
    if (!pMoeda)
        return w;

    const bool reais = pTipo == 0;
    QString resultado;
    if ((!b.isEmpty() && m.isEmpty() && t.isEmpty() && u.isEmpty())
        || (!m.isEmpty() && t.isEmpty() && u.isEmpty()))
        // The whole integer words: a round amount of billions with millions keeps both.
        resultado = w + (reais ? u" de reais"_s : u" de dolares americanos"_s);
    else if (inteiro == 1)
        resultado = w + (reais ? u" real"_s : u" dolar americano"_s);
    else
        resultado = w + (reais ? u" reais"_s : u" dolares americanos"_s);

    const QString centavos = PalavrasExtenso::grupo(c, palavrasExtenso);
    if (centavos.isEmpty())
        return resultado;
    const QString unidade =
        c == 1 ? (reais ? u" centavo"_s : u" cent"_s) : (reais ? u" centavos"_s : u" cents"_s);
    if (inteiro == 0)
        return centavos + unidade;
    return resultado + u" e "_s + centavos + unidade;
}

} // namespace Util::Funcoes
