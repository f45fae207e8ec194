#include "sales/model/UGravaLog.h"

#include "platform/EBase.h"
#include "platform/EConvertError.h"

using namespace Qt::StringLiterals;

namespace {

/// The trimmed text as a whole number, zero-filled to pDigitos; empty stays empty.
QString zeroFill(const QString &pTexto, int pDigitos, bool p64Bits)
{
    const QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return texto;
    bool ok = false;
    const qint64 valor = p64Bits ? texto.toLongLong(&ok) : texto.toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(texto));
    const QString digitos = QString::number(valor < 0 ? -valor : valor)
                                .rightJustified(pDigitos - (valor < 0 ? 1 : 0), u'0');
    return valor < 0 ? u"-"_s + digitos : digitos;
}

} // namespace

void TGravaLog::NumDAV(const QString &p)
{
    m_numDAV = zeroFill(p, 13, true);
}

void TGravaLog::COOImpressao(const QString &p)
{
    m_cooImpressao = zeroFill(p, 9, false);
}

void TGravaLog::COOECFFiscal(const QString &p)
{
    m_cooECFFiscal = zeroFill(p, 9, false);
}

void TGravaLog::CodProd(const QString &p)
{
    if (p.startsWith(u'S') || p.startsWith(u'P'))
        m_codProd = p.trimmed();
    else
        m_codProd = zeroFill(p, 6, false);
}

const TGravaLog &TColecaoGravaLog::FGravaLog(qsizetype Indice) const
{
    if (Indice < 0 || Indice >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(Indice));
    return at(Indice);
}
