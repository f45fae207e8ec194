#include "shell/utilities/AbreLink.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

QString AbreLinkWeb(const QString &pEndereco)
{
    const QUrl url(pEndereco, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (pEndereco.isEmpty() || !url.isValid() || (esquema != u"http"_s && esquema != u"https"_s))
        return u"Endereço inválido: "_s + pEndereco;
    if (!QDesktopServices::openUrl(url))
        return u"Não foi possível abrir "_s + url.toString();
    return QString();
}
