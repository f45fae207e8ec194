#include "core/ui/uDateUtil.h"

#include "platform/EBase.h"
#include "platform/EConvertError.h"

#include <QStringList>

#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kDataVazia = u"  /  /    "_s;

// How texts are read: the short date format "dd/mm/yyyy" and its separators, as the program
// sets them at start-up.
struct TFormato
{
    QChar separadorData = u'/';
    QChar separadorHora = u':';
    QString ordem = u"DMY"_s; // order of day, month and year in the date format
};

QString ordemDoFormato(const QString &pFormato)
{
    QString ordem;
    for (const QChar c : pFormato.toUpper()) {
        const QChar parte = c == u'D' ? u'D' : c == u'M' ? u'M' : c == u'Y' ? u'Y' : QChar();
        if (!parte.isNull() && !ordem.contains(parte))
            ordem += parte;
    }
    return ordem.size() == 3 ? ordem : u"DMY"_s;
}

std::optional<int> numeroDateUtil(const QString &pParte)
{
    const QString texto = pParte.trimmed();
    if (texto.isEmpty() || texto.size() > 4)
        return std::nullopt;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return texto.toInt();
}

// Two-digit years fall within the 50 years around today, as the platform's reader does.
int anoCompleto(int pAno, qsizetype pDigitos)
{
    if (pDigitos > 2)
        return pAno;
    const int base = QDate::currentDate().year() - 50;
    int ano = pAno + base / 100 * 100;
    if (ano < base)
        ano += 100;
    return ano;
}

// Two numbers (day and month of this year) or three, in the format's order.
std::optional<QDate> leData(const QString &pTexto, const TFormato &pFormato)
{
    const QStringList partes = pTexto.trimmed().split(pFormato.separadorData);
    if (partes.size() != 2 && partes.size() != 3)
        return std::nullopt;
    const QString ordem =
        partes.size() == 3 ? pFormato.ordem : QString(pFormato.ordem).remove(u'Y');
    int dia = 0, mes = 0, ano = QDate::currentDate().year();
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const auto valor = numeroDateUtil(partes[i]);
        if (!valor)
            return std::nullopt;
        if (ordem[i] == u'D')
            dia = *valor;
        else if (ordem[i] == u'M')
            mes = *valor;
        else
            ano = anoCompleto(*valor, partes[i].trimmed().size());
    }
    const QDate data(ano, mes, dia);
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

// "hh:nn" or "hh:nn:ss".
std::optional<QTime> leHora(const QString &pTexto, const TFormato &pFormato)
{
    const QStringList partes = pTexto.trimmed().split(pFormato.separadorHora);
    if (partes.size() != 2 && partes.size() != 3)
        return std::nullopt;
    int valores[3] = {0, 0, 0};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const auto valor = numeroDateUtil(partes[i]);
        if (!valor)
            return std::nullopt;
        valores[i] = *valor;
    }
    const QTime hora(valores[0], valores[1], valores[2]);
    return hora.isValid() ? std::optional<QTime>(hora) : std::nullopt;
}

// First letter upper case, the rest lower case; ASCII letters only, as the messages always had.
QString primeiraMaiuscula(const QString &pTexto)
{
    QString r = pTexto;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char16_t c = r[i].unicode();
        if (i == 0 && c >= u'a' && c <= u'z')
            r[i] = QChar(char16_t(c - 32));
        else if (i > 0 && c >= u'A' && c <= u'Z')
            r[i] = QChar(char16_t(c + 32));
    }
    return r;
}

QString minusculas(const QString &pTexto)
{
    QString r = pTexto;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return r;
}

// The order check shared by dates and times.
template <class T>
void validaOrdem(const T &pIni, const T &pFim, const QString &pDescIni, const QString &pDescFim,
                 const QString &pAtiva, bool pPermiteIgual)
{
    if (pAtiva == u"Ini"_s) {
        if (pPermiteIgual && pIni > pFim)
            throw EBase(pDescIni + u" não pode ser maior que "_s + minusculas(pDescFim) + u"."_s);
        if (!pPermiteIgual && !(pIni < pFim))
            throw EBase(pDescIni + u" deve ser menor que "_s + minusculas(pDescFim) + u"."_s);
    } else if (pAtiva == u"Fim"_s) {
        if (pPermiteIgual && pFim < pIni)
            throw EBase(pDescFim + u" não pode ser menor que "_s + minusculas(pDescIni) + u"."_s);
        if (!pPermiteIgual && !(pFim > pIni))
            throw EBase(pDescFim + u" deve ser maior que "_s + minusculas(pDescIni) + u"."_s);
    }
}

constexpr qint64 kMsPorDia = 86400000;

// Milliseconds from pDe to pAte on the wall clock, as the stored day counts measure them (a day
// is a day across a daylight-saving change); an absent value counts as 30/12/1899.
qint64 msDeRelogio(const QDateTime &pAte, const QDateTime &pDe)
{
    const auto emMs = [](const QDateTime &pValor) {
        if (!pValor.isValid())
            return qint64(0);
        return QDate(1899, 12, 30).daysTo(pValor.date()) * kMsPorDia
               + pValor.time().msecsSinceStartOfDay();
    };
    return emMs(pAte) - emMs(pDe);
}

} // namespace

QString TDateUtil::MontaData(const QString &vfData)
{
    return MontaData(vfData, QDate::currentDate());
}

QString TDateUtil::MontaData(const QString &vfData, const QDate &vfDataPadrao)
{
    const auto parte = [&](qsizetype pInicio, qsizetype pTamanho) {
        return vfData.mid(pInicio, pTamanho).remove(u' ').toInt(); // 0 when not a number
    };
    int dia = parte(0, 2), mes = parte(3, 2), ano = parte(6, 4);
    if (dia == 0)
        dia = vfDataPadrao.day();
    if (mes == 0)
        mes = vfDataPadrao.month();
    if (ano == 0)
        ano = vfDataPadrao.year();
    if (ano < 100)
        ano += ano < 61 ? 2000 : 1900;
    else if (ano < 1000)
        ano += 1000;
    const QString texto = u"%1/%2/%3"_s.arg(dia, 2, 10, QChar(u'0'))
                              .arg(mes, 2, 10, QChar(u'0'))
                              .arg(ano, 4, 10, QChar(u'0'));
    return leData(texto, TFormato()) ? texto : QString();
}

bool TDateUtil::ValidaData(const QString &pData, const QString &pDescData)
{
    if (leData(pData, TFormato()))
        return true;
    throw EBase(primeiraMaiuscula(pDescData)
                + (pData == kDataVazia ? u" não pode ficar em branco."_s : u" inválida.  "_s));
}

bool TDateUtil::ValidaPeriodo(const QString &pDataIni, const QString &pDataFim,
                              const QString &pDescDataIni, const QString &pDescDataFim,
                              const QString &pDataAtiva, bool pPermiteIgual)
{
    ValidaData(pDataIni, pDescDataIni);
    ValidaData(pDataFim, pDescDataFim);
    validaOrdem(*leData(pDataIni, TFormato()), *leData(pDataFim, TFormato()), pDescDataIni,
                pDescDataFim, pDataAtiva, pPermiteIgual);
    return true;
}

bool TDateUtil::ValidaHora(const QString &pHora, const QString &pDescHora)
{
    if (pHora.isEmpty() || leHora(pHora, TFormato()))
        return true;
    throw EBase(primeiraMaiuscula(pDescHora) + u" inválida.  "_s);
}

bool TDateUtil::ValidaHorario(const QString &pHoraIni, const QString &pHoraFim,
                              const QString &pDescHoraIni, const QString &pDescHoraFim,
                              const QString &pHoraAtiva, bool pPermiteIgual)
{
    ValidaHora(pHoraIni, pDescHoraIni);
    ValidaHora(pHoraFim, pDescHoraFim);
    // An empty time passes the check and reads as midnight, as the platform's reader does.
    const QTime ini = leHora(pHoraIni, TFormato()).value_or(QTime(0, 0));
    const QTime fim = leHora(pHoraFim, TFormato()).value_or(QTime(0, 0));
    validaOrdem(ini, fim, pDescHoraIni, pDescHoraFim, pHoraAtiva, pPermiteIgual);
    return true;
}

QDateTime TDateUtil::StrToDateFormat(const QString &pData, QChar pSeparadorData,
                                     QChar pSeparadorHora, const QString &pFormatoData,
                                     const QString &pFormatoHora)
{
    Q_UNUSED(pFormatoHora); // the time is read by its separator whatever the format
    TFormato formato;
    if (!pSeparadorData.isNull())
        formato.separadorData = pSeparadorData;
    if (!pSeparadorHora.isNull())
        formato.separadorHora = pSeparadorHora;
    if (!pFormatoData.isEmpty())
        formato.ordem = ordemDoFormato(pFormatoData);
    const QString texto = pData.trimmed();
    const qsizetype espaco = texto.indexOf(u' ');
    const auto data = leData(espaco < 0 ? texto : texto.left(espaco), formato);
    const auto hora =
        espaco < 0 ? std::optional<QTime>(QTime(0, 0)) : leHora(texto.mid(espaco + 1), formato);
    if (!data || !hora)
        throw EConvertError(u"'%1' não é uma data e hora válida"_s.arg(pData));
    return QDateTime(*data, *hora);
}

QString TDateUtil::RetornaNomeMes(int pNumMes)
{
    static const QStringList nomes = {u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,
                                      u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                                      u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    return pNumMes >= 1 && pNumMes <= 12 ? nomes[pNumMes - 1] : QString();
}

int TDateUtil::RetornaDiferencaEmDias(const QDateTime &pDataIni, const QDateTime &pDataFim)
{
    return static_cast<int>(std::abs(msDeRelogio(pDataFim, pDataIni)) / kMsPorDia);
}

qint64 TDateUtil::DiferencaEmMinutos(const QDateTime &DataHora1, const QDateTime &DataHora2)
{
    const qint64 ms = msDeRelogio(DataHora1, DataHora2);
    qint64 minutos = ms / 60000;
    qint64 resto = ms % 60000;
    if (resto < 0) { // floor division
        --minutos;
        resto += 60000;
    }
    if (resto > 30000 || (resto == 30000 && minutos % 2 != 0))
        ++minutos; // halves to the even neighbour
    return minutos;
}
