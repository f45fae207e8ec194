#include "core/data/IdentificadorSql.h"

#include "platform/EBase.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString identificadorSql(const QString &pNome)
{
    static const QRegularExpression valido(u"^[A-Z0-9_$]+$"_s);
    const QString nome = pNome.trimmed().toUpper();
    if (!valido.match(nome).hasMatch())
        throw EBase(u"Nome inválido para o banco de dados: \"%1\"."_s.arg(pNome));
    return nome;
}

bool cabeNoCatalogo(const QString &pNome)
{
    return pNome.trimmed().size() <= g_tamanhoMaximoNome;
}
