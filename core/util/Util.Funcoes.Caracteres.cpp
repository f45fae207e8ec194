#include "core/util/Util.Funcoes.h"

#include "core/util/UClassFuncoes.Caracteres.h"

using namespace Qt::StringLiterals;

namespace Util::Funcoes {

namespace {

using UClassFuncoes::TFuncoes::CaracteresEspeciais;
using UClassFuncoes::TFuncoes::LetrasAcentuadas;
using UClassFuncoes::TFuncoes::LetrasNormais;
using UClassFuncoes::TFuncoes::Simbolos;
using UClassFuncoes::TFuncoes::SimbolosPerigosos;

QString semOsDaLista(QString pTexto, const QString &pLista)
{
    pTexto.removeIf([&pLista](QChar c) { return pLista.contains(c); });
    return pTexto;
}

// Drops leading blanks and reduces every run of blanks to one.
QString eliminaEspacoDuplo(const QString &pTexto)
{
    QString texto;
    for (const QChar c : pTexto)
        if (c != u' ' || (!texto.isEmpty() && !texto.endsWith(u' ')))
            texto += c;
    return texto;
}

} // namespace

QString TFuncoes::TrocaAcento(const QString &pTexto) const
{
    return UClassFuncoes::TFuncoes::TrocaAcento(pTexto);
}

QString TFuncoes::RetiraCaracteres(const QString &pTexto, TCaracteres pCaracteres) const
{
    if (pCaracteres.isEmpty())
        return {};
    QString texto = pTexto;
    if (pCaracteres.contains(TCaractere::ccEspeciais))
        texto = semOsDaLista(texto, CaracteresEspeciais);
    if (pCaracteres.contains(TCaractere::ccSimbolos))
        texto = semOsDaLista(texto, Simbolos);
    if (pCaracteres.contains(TCaractere::ccSimbolosPerigosos))
        texto = semOsDaLista(texto, SimbolosPerigosos);
    if (pCaracteres.contains(TCaractere::ccAlfa)) {
        if (pCaracteres.contains(TCaractere::ccNormais)) {
            texto = semOsDaLista(texto, LetrasAcentuadas);
        } else {
            for (QChar &c : texto)
                if (const qsizetype i = LetrasAcentuadas.indexOf(c); i >= 0)
                    c = LetrasNormais[i];
        }
    }
    if (pCaracteres.contains(TCaractere::ccNormais))
        texto = semOsDaLista(texto, LetrasNormais);
    return texto;
}

bool TFuncoes::IsCaractere(QChar &pChar, TCaracteres pCaracteres) const
{
    if (pCaracteres.contains(TCaractere::ccEspeciais) && CaracteresEspeciais.contains(pChar))
        return true;
    if (pCaracteres.contains(TCaractere::ccSimbolos) && Simbolos.contains(pChar))
        return true;
    if (pCaracteres.contains(TCaractere::ccAlfa)) {
        if (const qsizetype i = LetrasAcentuadas.indexOf(pChar); i >= 0) {
            if (pCaracteres.contains(TCaractere::ccNormais))
                return true;
            pChar = LetrasNormais[i];
            return false;
        }
    }
    return pCaracteres.contains(TCaractere::ccNormais) && LetrasNormais.contains(pChar);
}

QString TFuncoes::RemoveCaracteresEspeciais(const QString &pTexto) const
{
    if (pTexto.isEmpty())
        return {};
    return RetiraCaracteres(
               eliminaEspacoDuplo(pTexto),
               {TCaractere::ccEspeciais, TCaractere::ccAlfa, TCaractere::ccSimbolosPerigosos})
        .trimmed();
}

QString TFuncoes::ConverteEspecialXMLToStr(const QString &pTexto) const
{
    QString texto = pTexto;
    for (qsizetype inicio = texto.indexOf(u"&#"_s); inicio >= 0; inicio = texto.indexOf(u"&#"_s)) {
        const qsizetype fim = texto.indexOf(u';', inicio);
        if (fim < 0)
            return texto;
        const QString referencia = texto.mid(inicio, fim - inicio + 1);
        bool ok = false;
        const uint codigo =
            QStringView(referencia).sliced(2, referencia.size() - 3).toUInt(&ok, 10);
        if (!ok || codigo > 0x10FFFF)
            return texto;
        const char32_t caractere = codigo;
        texto.replace(referencia, QString::fromUcs4(&caractere, 1));
    }
    texto.replace(u"&quot;"_s, u"\""_s);
    texto.replace(u"&amp;"_s, u"&&"_s);
    texto.replace(u"&lt;"_s, u"<"_s);
    texto.replace(u"&gt;"_s, u">"_s);
    return texto;
}

} // namespace Util::Funcoes
