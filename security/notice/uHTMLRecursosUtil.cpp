#include "security/notice/uHTMLRecursosUtil.h"

#include "platform/EBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString parte(const QVariant &pValor)
{
    bool numero = false;
    const int valor = pValor.toInt(&numero);
    if (pValor.typeId() != QMetaType::QString && numero && valor >= 0 && valor < 65536)
        return u'#' + QString::number(valor);
    return pValor.toString();
}

} // namespace

QString THTMLRecurso::Codifica(const QString &pTexto)
{
    QString codificado;
    for (const QChar c : pTexto) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || u == u'-' || u == u'.' || u == u'_')
            codificado += c;
        else
            codificado += u'%' + QString::number(u, 16).toUpper().rightJustified(2, u'0');
    }
    return codificado;
}

QString THTMLRecurso::MakeResourceURL(const QString &pModule, const QVariant &pResName,
                                      const QVariant &pResType)
{
    if (!pResName.isValid() || parte(pResName).isEmpty())
        throw EBase(u"Nome do recurso não informado."_s);
    QString modulo = pModule;
    if (modulo.isEmpty())
        modulo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (modulo.isEmpty())
        throw EBase(u"Não foi possível obter o nome do módulo."_s);
    QString url = u"res://"_s + Codifica(modulo);
    if (pResType.isValid() && !parte(pResType).isEmpty())
        url += u'/' + Codifica(parte(pResType));
    return url + u'/' + Codifica(parte(pResName));
}

QByteArray THTMLRecurso::Documento(const QString &pNome)
{
    QFile arquivo(u":/html/"_s + pNome.toUpper() + u".html"_s);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}
