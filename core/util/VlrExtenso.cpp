#include "core/util/VlrExtenso.h"

#include "core/util/PalavrasExtenso.h"
#include "platform/EBase.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

constexpr PalavrasExtenso::TTabela palavrasVlrExtenso{
    {u"",         u"UM",     u"DOIS",      u"TRES",      u"QUATRO",  u"CINCO",   u"SEIS",
     u"SETE",     u"OITO",   u"NOVE",      u"DEZ",       u"ONZE",    u"DOZE",    u"TREZE",
     u"QUATORZE", u"QUINZE", u"DEZESSEIS", u"DEZESSETE", u"DEZOITO", u"DEZENOVE"},
    {u"", u"DEZ", u"VINTE", u"TRINTA", u"QUARENTA", u"CINQUENTA", u"SESSENTA", u"SETENTA",
     u"OITENTA", u"NOVENTA"},
    {u"", u"CENTO", u"DUZENTOS", u"TREZENTOS", u"QUATROCENTOS", u"QUINHENTOS", u"SEISCENTOS",
     u"SETECENTOS", u"OITOCENTOS", u"NOVECENTOS"},
    u"CEM",
    u" E "};

QString grupo(qint64 pValor)
{
    return PalavrasExtenso::grupo(int(pValor), palavrasVlrExtenso);
}

} // namespace

TVlrExtenso::TVlrExtenso(QObject *Owner)
    : QObject(Owner)
    , FMoedaNoSingular(u"Real"_s)
    , FMoedaNoPlural(u"Reais"_s)
{
    FTexto = montaTexto();
}

void TVlrExtenso::SetValor(double pValor)
{
    if (pValor == FValor)
        return;
    const auto centavos = PalavrasExtenso::centavos(pValor);
    if (!centavos)
        throw EBase(u"o Valor Deve ser maior ou igual a 0.00"_s);
    // Billions are the largest group worded.
    if (*centavos > PalavrasExtenso::MaiorValorCentavos)
        throw EBase(u"o Valor Deve ser menor ou igual a 999999999999.99"_s);
    FValor = pValor;
    atualiza();
}

void TVlrExtenso::SetMoedaNoSingular(const QString &pMoeda)
{
    if (pMoeda.compare(FMoedaNoSingular, Qt::CaseInsensitive) == 0)
        return;
    FMoedaNoSingular = pMoeda;
    atualiza();
}

void TVlrExtenso::SetMoedaNoPlural(const QString &pMoeda)
{
    if (pMoeda.compare(FMoedaNoPlural, Qt::CaseInsensitive) == 0)
        return;
    FMoedaNoPlural = pMoeda;
    atualiza();
}

void TVlrExtenso::SetLabelAssociado(QLabel *pLabel)
{
    if (pLabel == FLabelAssociado)
        return;
    FLabelAssociado = pLabel;
    if (FLabelAssociado)
        FLabelAssociado->setText(FTexto);
}

void TVlrExtenso::SetTipoDoTexto(TTipoTexto pTipo)
{
    if (pTipo == FTipoTexto)
        return;
    FTipoTexto = pTipo;
    atualiza();
}

void TVlrExtenso::atualiza()
{
    FTexto = montaTexto();
    if (FLabelAssociado)
        FLabelAssociado->setText(FTexto);
}

QString TVlrExtenso::montaTexto() const
{
    const qint64 total = PalavrasExtenso::centavos(FValor).value_or(0);
    QString texto;
    if (FValor == 0 || total == 0) {
        texto = u"ZERO "_s + FMoedaNoPlural;
    } else {
        const qint64 inteiro = total / 100;
        const qint64 centavos = total % 100;
        const qint64 bilhoes = inteiro / 1000000000;
        const qint64 milhoes = inteiro / 1000000 % 1000;
        const qint64 milhares = inteiro / 1000 % 1000;
        const qint64 unidades = inteiro % 1000;
        const auto separa = [&texto](const QString &pSeparador) {
            if (!texto.isEmpty())
                texto += pSeparador;
        };
        if (bilhoes > 0)
            texto = grupo(bilhoes) + (bilhoes == 1 ? u" BILHAO"_s : u" BILHOES"_s);
        if (milhoes > 0) {
            separa(u", "_s);
            texto += grupo(milhoes) + (milhoes == 1 ? u" MILHAO"_s : u" MILHOES"_s);
        }
        if (milhares > 0) {
            separa(u", "_s);
            texto += grupo(milhares) + u" MIL"_s;
        }
        if (unidades > 0) {
            separa(u" E "_s);
            texto += grupo(unidades);
        }
        if (inteiro == 1)
            texto += u' ' + FMoedaNoSingular + u' ';
        else if (inteiro == 10000000 || inteiro == 100000000 || inteiro == 1000000000)
            texto += u" De "_s + FMoedaNoPlural;
        else if (inteiro > 0)
            texto += u' ' + FMoedaNoPlural + u' ';
        if (centavos > 0) {
            if (inteiro > 0) {
                // "DEZ MILHOES DE REAIS" has no trailing blank before the cents.
                if (!texto.endsWith(u' '))
                    texto += u' ';
                texto += u"E "_s;
            }
            texto += grupo(centavos) + (centavos == 1 ? u" CENTAVO"_s : u" CENTAVOS"_s);
            if (inteiro == 0)
                texto += u" DE "_s + FMoedaNoSingular;
        }
    }
    const QLocale local;
    return FTipoTexto == ttMaiuscula ? local.toUpper(texto) : local.toLower(texto);
}
