#include "core/util/UClassFuncoes.Caracteres.h"

#include <QMessageBox>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

const QString LetrasAcentuadas = u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€"_s;
const QString LetrasNormais = u"aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC"_s;
const QString CaracteresEspeciais = u"&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~"_s;
const QString Simbolos = u"\\/*-+[]{}()_=*''\"!?|<>#$%@&;:,."_s;
const QString SimbolosPerigosos = u"\\*+[]{}_''\"|<>#$%@&"_s;

namespace {

struct Troca
{
    const char16_t *de;
    const char16_t *para;
};

QString aplicaTrocas(QString pTexto, std::initializer_list<Troca> pTrocas)
{
    for (const Troca &troca : pTrocas)
        pTexto.replace(QString::fromUtf16(troca.de), QString::fromUtf16(troca.para));
    return pTexto;
}

TAvisoCaracteres &avisoCaracteres()
{
    static TAvisoCaracteres aviso = [](const QString &pMensagem) {
        QMessageBox::warning(nullptr, QString(), pMensagem, QMessageBox::Ok);
    };
    return aviso;
}

} // namespace

QString TrocaAcento(const QString &pTexto)
{
    QString texto;
    for (const QChar c : pTexto.trimmed()) {
        const qsizetype acentuada = LetrasAcentuadas.indexOf(c);
        if (acentuada >= 0)
            texto += LetrasNormais[acentuada];
        else if (!CaracteresEspeciais.contains(c))
            texto += c;
    }
    return texto;
}

QString removeCaracterEspecial(const QString &pTexto, bool pCaracterExtra)
{
    QString texto = aplicaTrocas(
        pTexto,
        {{u"á", u"a"}, {u"à", u"a"}, {u"ã", u"a"},     {u"â", u"a"}, {u"ä", u"a"}, {u"Á", u"A"},
         {u"À", u"A"}, {u"Ã", u"A"}, {u"Â", u"A"},     {u"Ä", u"A"}, {u"é", u"e"}, {u"è", u"e"},
         {u"É", u"E"}, {u"È", u"E"}, {u"í", u"i"},     {u"ì", u"i"}, {u"Í", u"I"}, {u"Ì", u"I"},
         {u"ó", u"o"}, {u"ò", u"o"}, {u"ö", u"o"},     {u"õ", u"o"}, {u"ô", u"o"}, {u"Ó", u"O"},
         {u"Ò", u"O"}, {u"Ö", u"O"}, {u"Õ", u"O"},     {u"Ô", u"O"}, {u"ú", u"u"}, {u"ù", u"u"},
         {u"ü", u"u"}, {u"Ú", u"U"}, {u"Ù", u"U"},     {u"Ü", u"U"}, {u"ç", u"c"}, {u"Ç", u"C"},
         {u"ñ", u"n"}, {u"Ñ", u"N"}, {u"\r", u" \\ "}, {u"ê", u"e"}, {u"Ê", u"E"}});
    if (pCaracterExtra) {
        static const QString extras = u"¨&~^´`æÆø£Øƒªº¿®½¼ßµþýÝ"_s;
        texto.removeIf([](QChar c) { return extras.contains(c); });
    }
    return texto;
}

QString TrocaCharEspecial(const QString &pTexto)
{
    // Rows "Ã¡" onwards repair UTF-8 read as Windows-1252; "Æ" onwards, code page 850 read as
    // Windows-1252. The mis-decoded í, ó, ç and Ý become their own plain letters.
    return aplicaTrocas(pTexto, {{u"ç", u"c"},
                                 {u"à", u"a"},
                                 {u"á", u"a"},
                                 {u"ó", u"o"},
                                 {u"ã", u"a"},
                                 {u"ê", u"e"},
                                 {u"ô", u"o"},
                                 {u"§", u" "},
                                 {u"$", u" "},
                                 {u"@", u" "},
                                 {u"£", u" "},
                                 {u"ü", u"u"},
                                 {u"#", u" "},
                                 {u"1ª", u"1"},
                                 {u"1º", u"1"},
                                 {u"  ", u" "},
                                 {u"Ã¡", u"a"},
                                 {u"Ã ", u"a"},
                                 {u"Ã£", u"a"},
                                 {u"Ã¢", u"a"},
                                 {u"Ã©", u"é"},
                                 {u"Ãª", u"e"},
                                 {u"Ã\u00AD", u"i"},
                                 {u"Ã³", u"o"},
                                 {u"Ã´", u"o"},
                                 {u"Ãµ", u"o"},
                                 {u"Ãº", u"ú"},
                                 {u"Ã§", u"c"},
                                 {u"Ã\u009D", u"Y"},
                                 {u"Ã?", u"A"},
                                 {u"Æ", u"ã"},
                                 {u"\u201C", u"ô"},
                                 {u"\u2021", u"ç"},
                                 {u"Ã¼", u"ü"},
                                 {u"usu\u00A0rio", u"usuário"},
                                 {u"cao", u"ção"}});
}

bool possuiCaraterEspecial(const QString &pTexto)
{
    for (const QChar c : pTexto)
        if (CaracteresEspeciais.contains(c) || LetrasAcentuadas.contains(c))
            return true;
    return false;
}

bool VerificaCaracteresInvalidos(const QString &pTexto)
{
    static const QString invalidos = u"\t\v\"'<>|"_s;
    QStringList encontrados;
    for (const QChar c : pTexto) {
        const QString citado = u'"' + QString(c) + u'"';
        if (invalidos.contains(c) && !encontrados.contains(citado))
            encontrados += citado;
    }
    if (encontrados.isEmpty())
        return false;
    avisoCaracteres()(u"O caractere "_s + encontrados.join(u", "_s)
                      + u" é inválido, favor remover."_s);
    return true;
}

bool ValidaLetrasNumeros(const QString &pTexto, bool pIgnoraEspaco)
{
    for (const QChar c : pTexto) {
        const bool aceito =
            (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (pIgnoraEspaco && c == u' ');
        if (!aceito)
            return false;
    }
    return true;
}

void DefineAvisoCaracteres(TAvisoCaracteres pAviso)
{
    avisoCaracteres() = std::move(pAviso);
}

} // namespace UClassFuncoes::TFuncoes
