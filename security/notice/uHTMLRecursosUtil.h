#pragma once
// The address of an HTML document carried among the program's resources.

#include <QString>
#include <QVariant>

class THTMLRecurso
{
public:
    /// "res://" + the module's file name, ["/" + type], "/" + name, each percent-encoded; a
    /// type or name given as a number below 65536 is written "#" + the number. An empty module
    /// is the program itself. A missing name raises.
    static QString MakeResourceURL(const QString &pModule, const QVariant &pResName,
                                   const QVariant &pResType = QVariant());
    /// Letters, digits, "-", "." and "_" kept; every other character "%XX" (upper case).
    static QString Codifica(const QString &pTexto);
    /// The HTML document of a resource name ("CODIGOBENEFICIO"); empty when there is none.
    static QByteArray Documento(const QString &pNome);
};
