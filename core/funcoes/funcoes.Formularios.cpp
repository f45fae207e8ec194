#include "core/funcoes/funcoes.Formularios.h"

#include "core/funcoes/funcoes.Interno.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.Funcoes.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace funcoes {

void ExibeMensagem(const QString &pTexto, int pTipo)
{
    switch (pTipo) {
    case 0:
        TMessageUtil::Alerta(pTexto);
        break;
    case 1:
        TMessageUtil::Erro(pTexto);
        break;
    case 2:
    case 3:
        TMessageUtil::Informacao(pTexto);
        break;
    default:
        break;
    }
}

namespace {

bool destacavel(const QWidget *pControle)
{
    // Radio groups are group boxes of radio buttons here.
    return qobject_cast<const QLineEdit *>(pControle)
           || qobject_cast<const QAbstractSpinBox *>(pControle)
           || qobject_cast<const QCheckBox *>(pControle)
           || qobject_cast<const QRadioButton *>(pControle)
           || qobject_cast<const QGroupBox *>(pControle);
}

void pintaFundo(QWidget *pControle, const QColor &pCor)
{
    QPalette paleta = pControle->palette();
    paleta.setColor(QPalette::Base, pCor);
    paleta.setColor(QPalette::Window, pCor);
    pControle->setPalette(paleta);
    pControle->setAutoFillBackground(true);
}

} // namespace

void DestacaControle(QWidget *pControle, bool pFoco)
{
    if (!pControle || !destacavel(pControle))
        return;
    pintaFundo(pControle, corVcl(0xF0FBFF));
    if (pFoco)
        pControle->setFocus(Qt::OtherFocusReason);
}

void RestauraCorControle(QWidget *pControle)
{
    if (pControle && destacavel(pControle))
        pintaFundo(pControle, Qt::white);
}

void FocaControle(QWidget *pControle)
{
    if (pControle && pControle->isVisible() && pControle->isEnabled())
        pControle->setFocus(Qt::OtherFocusReason);
}

void CentralizaForm(QWidget *pForm)
{
    const QScreen *tela = pForm->screen();
    if (!tela)
        return;
    pForm->move((tela->geometry().width() - pForm->width()) / 2,
                (tela->virtualGeometry().height() - pForm->height()) / 2 - 90);
}

QChar BloqueiaSinalNegativo(QChar pTecla)
{
    return pTecla == u'-' ? QChar(u'\0') : pTecla;
}

void MascaraCEP(QLineEdit *pCampo)
{
    pCampo->setInputMask(u"00000-000;_"_s);
}

void RemoveEspacosDuplos(QWidget *pComponente)
{
    for (QLineEdit *campo : pComponente->findChildren<QLineEdit *>()) {
        // Masked edits and the editors inside spin boxes are no plain text edits.
        if (!campo->inputMask().isEmpty()
            || qobject_cast<QAbstractSpinBox *>(campo->parentWidget()))
            continue;
        const QString texto =
            Util::Funcoes::TFuncoes::get().EliminaEspacoDuplo(campo->text()).trimmed();
        if (texto != campo->text())
            campo->setText(texto);
    }
}

TFontStyles TextoParaEstiloFonte(const QString &pTexto)
{
    return estilosDeTexto(pTexto);
}

bool ValidaCaracteresXML(const QString &pTexto, const QString &pCampo)
{
    static const QString proibidos = u"\t\v\"'<>|"_s;
    QString encontrados;
    for (const QChar c : pTexto)
        if (proibidos.contains(c) && !encontrados.contains(c))
            encontrados.append(c);
    if (encontrados.isEmpty())
        return false;
    QStringList lista;
    for (const QChar c : encontrados)
        lista.append(u'"' + QString(c) + u'"');
    const QString campo = u"No campo \""_s + pCampo + u'"';
    if (lista.size() == 1)
        TMessageUtil::Alerta(campo + u" o caractere "_s + lista.first()
                             + u" é considerado inválido para a geração de arquivos\r"_s
                             + u"XML, como a NF-e e a integração OFF-Line, por isso deve ser "
                               u"removido. "_s);
    else
        TMessageUtil::Alerta(campo + u" os caracteres "_s + lista.join(u", "_s)
                             + u" são considerados inválidos para a geração de arquivos \r"_s
                             + u"XML, como a NF-e e a integração OFF-Line, por isso devem ser "
                               u"removidos."_s);
    return true;
}

double Divide(double pDividendo, double pDivisor)
{
    return UClassFuncoes::TFuncoes::DivisaoSegura(pDividendo, pDivisor);
}

void PrimeiraMaiuscula(const QString &pTexto, QString &pResultado)
{
    pResultado = pTexto.trimmed().toLower();
    for (qsizetype i = 0; i < pResultado.size(); ++i)
        if (i == 0 || pResultado.at(i - 1) == u' ')
            pResultado[i] = pResultado.at(i).toUpper();
    pResultado = pResultado.trimmed();
}

void MontaMascaraNumerica(int pTamanho, int pDecimais, QString &pMascara)
{
    pMascara = Util::Funcoes::TFuncoes::get().MontaMascara(pTamanho, pDecimais);
}

void SomenteDigitos(const QString &pTexto, QString &pDigitos)
{
    pDigitos = UClassFuncoes::TFuncoes::SoNumero(pTexto);
}

void FormataTelefone(const QString &pTexto, QString &pTelefone)
{
    QString digitos;
    SomenteDigitos(pTexto.left(16), digitos);
    pTelefone = digitos;
    for (const QString &prefixo : {u"0800"_s, u"0500"_s, u"0300"_s})
        if (digitos.startsWith(prefixo))
            return;
    static const QRegularExpression numero(uR"(\b(\d{4,5})(|-)(\d{4})\b)"_s);
    static const QRegularExpression comArea(
        uR"(((0|)([1-9]{2})|)(\(|)(0|)([1-9]{2})(\)|)(\d{4,5})(|-)(\d{4})\b)"_s);
    if (numero.match(digitos).hasMatch())
        pTelefone = QString(digitos).replace(numero, u"\\1-\\3"_s);
    // A replacement, not AplicaMascaraTelefone's template alone: digits before the match stay.
    if (comArea.match(digitos).hasMatch())
        pTelefone = QString(digitos).replace(comArea, u"\\2\\3(\\6)\\8-\\10"_s);
}

void RetornaUrlVideoTreinamento(TFbConexao &pConexao, const QString &pNomeForm, QString &pUrl)
{
    pUrl = interno::primeiroValor(
        pConexao, u"SELECT URL_VIDEO FROM VIDEOS_TREINAMENTO WHERE NOME_FORM = :PNOMEFORM"_s,
        u"PNOMEFORM"_s, pNomeForm);
}

} // namespace funcoes
