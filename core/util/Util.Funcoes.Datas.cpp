// Date and time entry completion of the utility singleton.
#include "core/util/Util.Funcoes.h"

#include "core/ui/DataDigitada.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;

namespace Util::Funcoes {

namespace {

QString posicoesDatas(const QString &pTexto, qsizetype pDe, qsizetype pAte)
{
    return pTexto.mid(pDe - 1, pAte - pDe + 1);
}

bool vazio(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty();
}

QString zeros2(const QString &pTexto)
{
    return pTexto.trimmed().rightJustified(2, u'0');
}

QString doisDigitosFuncoesDatas(int pNumero)
{
    return QString::number(pNumero).rightJustified(2, u'0');
}

} // namespace

QString TFuncoes::CompletaData(const QString &pData, int pAnoBase) const
{
    QString s = pData;
    if (!s.contains(u'/'))
        s = posicoesDatas(s, 1, 2).leftJustified(2) + u'/' + posicoesDatas(s, 3, 4).leftJustified(2)
            + u'/' + posicoesDatas(s, 5, 8).leftJustified(4);
    if (vazio(posicoesDatas(s.trimmed(), 7, 10)) && vazio(posicoesDatas(s, 1, 2)))
        return s; // nothing typed
    const TDataCompletada data =
        completaData(s, Relogio::hoje(), pAnoBase, TModoCompletaData::SoAno);
    if (data.anoIncompleto)
        throw EBase(u"Período inválido.\r\n"_s + data.texto);
    if (!QDate::fromString(data.texto, u"dd/MM/yyyy"_s).isValid())
        throw EBase(u"Data inválida."_s);
    return data.texto;
}

QString TFuncoes::CompletaHora(const QString &pHora) const
{
    const QTime agora = Relogio::agora().time();
    QString t = pHora;
    if (!t.contains(u':')) {
        t = posicoesDatas(t, 1, 2).leftJustified(2) + u':' + posicoesDatas(t, 3, 4).leftJustified(2)
            + (t.size() < 5 ? QString() : u':' + posicoesDatas(t, 5, 8).leftJustified(4));
    }
    const bool semMinutos = vazio(posicoesDatas(t.trimmed(), 4, 5));
    const bool semSegundos = vazio(posicoesDatas(t.trimmed(), 7, 8));
    if (semMinutos) {
        if (vazio(posicoesDatas(t, 1, 2)))
            return t;
        if (!vazio(posicoesDatas(t, 4, 5)))
            t = zeros2(posicoesDatas(t, 1, 2)) + u':' + zeros2(posicoesDatas(t, 4, 5));
        else if (posicoesDatas(t, 2, 2) == u":"_s)
            t = zeros2(posicoesDatas(t, 1, 1)) + u':' + doisDigitosFuncoesDatas(agora.minute());
        else
            t = zeros2(posicoesDatas(t, 1, 2)) + u':' + doisDigitosFuncoesDatas(agora.minute());
    }
    if (semSegundos) {
        if (vazio(posicoesDatas(t, 1, 2)) || vazio(posicoesDatas(t, 4, 5)))
            return t;
        if (vazio(posicoesDatas(t, 6, 7)))
            t = zeros2(posicoesDatas(t, 1, 2)) + u':' + zeros2(posicoesDatas(t, 4, 5)) + u':'
                + doisDigitosFuncoesDatas(agora.second());
        if (posicoesDatas(t, 6, 6) != u":"_s)
            t = posicoesDatas(t, 1, 5) + u':' + posicoesDatas(t, 6, 7);
    }
    if (!QTime::fromString(t, u"hh:mm:ss"_s).isValid())
        throw EBase(u"Hora inválida."_s);
    return t;
}

QString TFuncoes::retornaDescricaoDiaSemana(int pDia) const
{
    static const QString dias[] = {u"Domingo"_s, u"Segunda"_s, u"Terça"_s, u"Quarta"_s,
                                   u"Quinta"_s,  u"Sexta"_s,   u"Sábado"_s};
    return pDia >= 0 && pDia <= 6 ? dias[pDia] : u"Indefinido"_s;
}

} // namespace Util::Funcoes
