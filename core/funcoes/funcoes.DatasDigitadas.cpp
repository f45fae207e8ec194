#include "core/funcoes/funcoes.DatasDigitadas.h"

#include "core/ui/CampoData.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace funcoes {

int AnoBase = 0;

namespace {

// Positions counted from 1, as the rules are written.
QString posicoes(const QString &pTexto, qsizetype pDe, qsizetype pAte)
{
    return pTexto.mid(pDe - 1, pAte - pDe + 1);
}

QString doisDigitos(const QString &pTexto)
{
    return pTexto.trimmed().rightJustified(2, u'0');
}

int numero(const QString &pTexto)
{
    const QString semEspacos = QString(pTexto).remove(u' ');
    if (semEspacos.isEmpty())
        return 0;
    bool ok = false;
    const int valor = semEspacos.toInt(&ok);
    if (!ok)
        throw EBase(u"'%1' não é um valor inteiro válido"_s.arg(semEspacos));
    return valor;
}

void alertaData(const QString &pTexto)
{
    TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Alerta"_s, pTexto);
}

void focaSePuder(QWidget *pCampo)
{
    if (pCampo->isEnabled() && pCampo->isVisible() && pCampo->focusPolicy() != Qt::NoFocus)
        pCampo->setFocus(Qt::OtherFocusReason);
}

} // namespace

QString CompletaDataDigitada(const QString &Texto)
{
    return CompletaDataDigitada(Texto, QDate::currentDate());
}

QString CompletaDataDigitada(const QString &Texto, const QDate &pHoje)
{
    QString s = Texto;
    const QString ano = posicoes(s.trimmed(), 7, 10).trimmed();
    const QString anoAtual = QString::number(pHoje.year()).rightJustified(4, u'0');
    const QString mesAtual = QString::number(pHoje.month()).rightJustified(2, u'0');

    if (ano.isEmpty()) {
        if (posicoes(s, 1, 2).trimmed().isEmpty())
            return s; // nothing typed
        if (!posicoes(s, 4, 5).trimmed().isEmpty())
            s = doisDigitos(posicoes(s, 1, 2)) + u'/' + doisDigitos(posicoes(s, 4, 5)) + u'/'
                + anoAtual;
        else if (posicoes(s, 2, 2) != u"/"_s)
            s = doisDigitos(posicoes(s, 1, 2)) + u'/' + mesAtual + u'/' + anoAtual;
        else
            s = doisDigitos(posicoes(s, 1, 1)) + u'/' + mesAtual + u'/' + anoAtual;
        if (posicoes(s, 6, 6) != u"/"_s)
            s = posicoes(s, 1, 5) + u'/' + posicoes(s, 6, 9);
    } else if (ano.size() == 3) {
        s = posicoes(s, 1, 6) + anoAtual.left(1) + posicoes(s, 7, 9);
    }

    int n = numero(posicoes(s, 7, 8));
    if (n == 0)
        n = numero(posicoes(s, 9, 10));
    s = posicoes(s, 1, 6) + posicoes(QString(s).remove(u' '), 7, 10);

    const QString final = posicoes(s, 9, 10).trimmed();
    if (!final.isEmpty()) {
        if (final.size() == 1)
            alertaData(u"Período inválido.\r"_s + s);
        return s;
    }
    if (posicoes(s, 7, 8).trimmed().isEmpty())
        return s;
    const QString seculo = n < AnoBase ? u"20"_s : u"19"_s;
    return posicoes(s, 1, 6) + seculo + doisDigitos(posicoes(s, 7, 8));
}

bool ValidaCampoData(QLineEdit *Campo, const QString &Nome, bool PermiteVazio)
{
    if (!Campo->isEnabled())
        return true;
    defineTextoCampoData(Campo, CompletaDataDigitada(textoCampoData(Campo)));
    const QString texto = textoCampoData(Campo);
    const QDate data = QDate::fromString(texto, u"dd/MM/yyyy"_s);
    if (data.isValid()) {
        defineTextoCampoData(Campo, data.toString(u"dd/MM/yyyy"_s));
        return true;
    }
    if (texto == QStringView(DataVazia)) {
        if (PermiteVazio)
            return true;
        alertaData(Nome + u" não pode ficar em branco."_s);
        mostraPaginaDoCampo(Campo);
        focaSePuder(Campo);
        return false;
    }
    alertaData(Nome + u" inválida.  "_s);
    mostraPaginaDoCampo(Campo);
    Campo->clear();
    focaSePuder(Campo);
    return false;
}

} // namespace funcoes
