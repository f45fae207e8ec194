#pragma once
// Helpers the topics of unit funcoes share; not for callers outside the unit.
#include <QDate>
#include <QDateTime>
#include <QString>


class TFbConexao;

namespace funcoes::interno {

/// A "dd/mm/yyyy" text (optionally with a time); raises EConvertError for anything else.
QDateTime dataHoraDe(const QString &pTexto);
inline QDate dataDe(const QString &pTexto)
{
    return dataHoraDe(pTexto).date();
}
/// The first column of the first row of a statement with one parameter; empty without a row.
QString primeiroValor(TFbConexao &pConexao, const QString &pSQL, const QString &pParametro,
                      const QString &pValor);

} // namespace funcoes::interno
