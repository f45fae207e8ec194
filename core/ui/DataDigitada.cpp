#include "core/ui/DataDigitada.h"

#include "core/ui/CampoData.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <QLineEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Positions counted from 1, as the rules are written.
QString posicoesDataDigitada(const QString &pTexto, qsizetype pDe, qsizetype pAte)
{
    return pTexto.mid(pDe - 1, pAte - pDe + 1);
}

QString doisDigitosDataDigitada(const QString &pTexto)
{
    return pTexto.trimmed().rightJustified(2, u'0');
}

int numeroDataDigitada(const QString &pTexto)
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

const QString FormatoData = u"dd/MM/yyyy"_s;

std::optional<QDate> dataDoCampo(QLineEdit *pCampo)
{
    const QDate data = QDate::fromString(textoCampoData(pCampo), FormatoData);
    return data.isValid() ? std::optional(data) : std::nullopt;
}

} // namespace

TDataCompletada completaData(const QString &pTexto, const QDate &pHoje, int pAnoBase,
                             TModoCompletaData pModo)
{
    QString s = pTexto;
    const QString ano = posicoesDataDigitada(s.trimmed(), 7, 10).trimmed();
    const QString anoAtual = QString::number(pHoje.year()).rightJustified(4, u'0');
    const QString mesAtual = QString::number(pHoje.month()).rightJustified(2, u'0');

    if (ano.isEmpty()) {
        if (posicoesDataDigitada(s, 1, 2).trimmed().isEmpty())
            return {s}; // nothing typed
        if (!posicoesDataDigitada(s, 4, 5).trimmed().isEmpty())
            s = doisDigitosDataDigitada(posicoesDataDigitada(s, 1, 2)) + u'/'
                + doisDigitosDataDigitada(posicoesDataDigitada(s, 4, 5)) + u'/' + anoAtual;
        else if (posicoesDataDigitada(s, 2, 2) != u"/"_s)
            s = doisDigitosDataDigitada(posicoesDataDigitada(s, 1, 2)) + u'/' + mesAtual + u'/'
                + anoAtual;
        else
            s = doisDigitosDataDigitada(posicoesDataDigitada(s, 1, 1)) + u'/' + mesAtual + u'/'
                + anoAtual;
        if (posicoesDataDigitada(s, 6, 6) != u"/"_s)
            s = posicoesDataDigitada(s, 1, 5) + u'/' + posicoesDataDigitada(s, 6, 9);
    } else if (ano.size() == 3) {
        s = posicoesDataDigitada(s, 1, 6) + anoAtual.left(1) + posicoesDataDigitada(s, 7, 9);
    }

    int n = numeroDataDigitada(posicoesDataDigitada(s, 7, 8));
    if (n == 0)
        n = numeroDataDigitada(posicoesDataDigitada(s, 9, 10));
    const bool soAno = pModo == TModoCompletaData::SoAno;
    s = posicoesDataDigitada(s, 1, 6)
        + (soAno ? posicoesDataDigitada(s, 7, 10).remove(u' ')
                 : posicoesDataDigitada(QString(s).remove(u' '), 7, 10));

    const QString final =
        soAno ? posicoesDataDigitada(s.trimmed(), 9, 10) : posicoesDataDigitada(s, 9, 10).trimmed();
    if (!final.trimmed().isEmpty())
        return {s, final.trimmed().size() == 1};
    const QString anoCurto =
        soAno ? posicoesDataDigitada(s.trimmed(), 7, 8) : posicoesDataDigitada(s, 7, 8);
    if (anoCurto.trimmed().isEmpty())
        return {s};
    const QString seculo = n < pAnoBase ? u"20"_s : u"19"_s;
    return {posicoesDataDigitada(s, 1, 6) + seculo
            + doisDigitosDataDigitada(posicoesDataDigitada(s, 7, 8))};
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

bool validaCampoData(QLineEdit *pCampo, const TCompletaTexto &pCompleta, const QString &pNome,
                     bool pPermiteVazio, const TTextosCampoData &pTextos)
{
    if (!pCampo->isEnabled())
        return true;
    defineTextoCampoData(pCampo, pCompleta(textoCampoData(pCampo)));
    if (const auto data = dataDoCampo(pCampo)) {
        defineTextoCampoData(pCampo, data->toString(FormatoData));
        return true;
    }
    if (textoCampoData(pCampo) == QStringView(DataVazia)) {
        if (pPermiteVazio)
            return true;
        alertaData(pNome + pTextos.emBranco);
        mostraPaginaDoCampo(pCampo);
        focaSePuder(pCampo);
        return false;
    }
    alertaData(pNome + pTextos.invalida);
    mostraPaginaDoCampo(pCampo);
    pCampo->clear();
    focaSePuder(pCampo);
    return false;
}

QString primeiraLetraMaiuscula(const QString &pTexto)
{
    return pTexto.left(1).toUpper() + pTexto.mid(1).toLower();
}

namespace {

// A start or end edit that is no date: true when it is not the one being left.
bool recusaData(QLineEdit *pCampo, const QString &pNome, bool pEhOAtivo)
{
    if (!pEhOAtivo)
        return true;
    if (textoCampoData(pCampo) != QStringView(DataVazia)) {
        alertaData(primeiraLetraMaiuscula(pNome) + u" inválida."_s);
        pCampo->clear();
    } else {
        alertaData(primeiraLetraMaiuscula(pNome) + u" não pode ficar em branco."_s);
    }
    mostraPaginaDoCampo(pCampo);
    focaSePuder(pCampo);
    return false;
}

bool recusaOrdem(QLineEdit *pCampo, const QString &pNome, const QString &pResto)
{
    alertaData(primeiraLetraMaiuscula(pNome) + pResto.toLower());
    mostraPaginaDoCampo(pCampo);
    pCampo->clear();
    focaSePuder(pCampo);
    return false;
}

} // namespace

bool validaPeriodo(QLineEdit *pIni, QLineEdit *pFim, const QString &pNomeIni,
                   const QString &pNomeFim, const QString &pQual, bool pOrdemNoInicio,
                   const TCompletaTexto &pCompleta)
{
    if (!pIni->isEnabled() || !pFim->isEnabled())
        return true;
    defineTextoCampoData(pIni, pCompleta(textoCampoData(pIni)));
    defineTextoCampoData(pFim, pCompleta(textoCampoData(pFim)));
    const auto inicio = dataDoCampo(pIni);
    if (!inicio)
        return recusaData(pIni, pNomeIni, pQual == u"Ini"_s);
    const auto fim = dataDoCampo(pFim);
    if (!fim)
        return recusaData(pFim, pNomeFim, pQual == u"Fim"_s);
    if (pQual == u"Ini"_s && pOrdemNoInicio && *fim < *inicio)
        return recusaOrdem(pIni, pNomeIni, u" não pode ser maior que "_s + pNomeFim + u"."_s);
    if (pQual == u"Fim"_s && *fim < *inicio)
        return recusaOrdem(pFim, pNomeFim, u" não pode ser menor que "_s + pNomeIni + u"."_s);
    return true;
}
