#pragma once
// Names of tables, columns and generators that reach SQL text: values travel as parameters, but
// names cannot, so every name is checked before it is pasted in.
#include <QString>

/// The name in upper case when it is a plain identifier (^[A-Z0-9_$]+$ after upper-casing);
/// otherwise raises EBase "Nome inválido para o banco de dados: ...".
QString identificadorSql(const QString &pNome);

/// Longest name the engine keeps in its catalogue (Firebird 3: 31 characters).
inline constexpr qsizetype g_tamanhoMaximoNome = 31;

/// Whether pNome, trimmed, fits a catalogue name. A longer one cannot be there, and binding it to
/// a catalogue column fails on the column's size instead of matching nothing.
bool cabeNoCatalogo(const QString &pNome);
