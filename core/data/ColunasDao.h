#pragma once
// The column lists of the hand-written table DAOs: one line per column says its property, how it
// is bound and read, whether older databases may lack it and whether it keeps a secret. The
// statements, the reading of a row and the binding of a model come from that one list.
#include "core/util/Util.Propriedades.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TFbConexao;
class TQueryBdeDbExpress;

enum class TTipoColuna {
    Texto,
    Memo,    ///< text blob, converted to the database's code page
    Inteiro, ///< also enumerations, as their ordinal
    Real,
    Data,     ///< no date is written as 30/12/1899 and reads back as no date
    DataHora, ///< the same, with the time of day
    Logico,   ///< a Boolean property kept as 1 or 0
    IntTexto, ///< an integer property kept in a text column: read as a number, 0 when not one
};

enum class TSegredoColuna {
    Nenhum,
    Cifrado, ///< handed to an outside service: enciphered in the table, clear in the model
    Resumo,  ///< only compared with what a user types: a one-way digest in table and model
};

struct TColunaDao
{
    QString Coluna;
    QString Propriedade; ///< empty: the column's name
    TTipoColuna Tipo = TTipoColuna::Texto;
    bool Opcional = false; ///< read only when the result has it (added by a later upgrade)
    bool Grava = true;     ///< written by the insert and the update
    TSegredoColuna Segredo = TSegredoColuna::Nenhum;

    const QString &nomePropriedade() const { return Propriedade.isEmpty() ? Coluna : Propriedade; }
};

using TColunasDao = std::vector<TColunaDao>;

namespace ColunasDao {

/// "A, B, C" of the written columns (all columns with pTodas).
QString Lista(const TColunasDao &pColunas, bool pTodas = false);
/// "INSERT INTO T (A, B) VALUES (:A, :B)" of the written columns.
QString SqlInsert(const QString &pTabela, const TColunasDao &pColunas);
/// "UPDATE T SET A = :A, B = :B" of the written columns but pFora; the caller adds the WHERE.
QString SqlUpdate(const QString &pTabela, const TColunasDao &pColunas,
                  const QStringList &pFora = {});
/// "UPDATE OR INSERT INTO T (...) VALUES (...) MATCHING (pChave)" of the written columns.
QString SqlAtualizaOuInsere(const QString &pTabela, const TColunasDao &pColunas,
                            const QString &pChave);

/// Fills the model from the current row; an optional column the result lacks leaves the model's
/// value. A non-optional column the result lacks raises the data layer's error.
void Le(const TQueryBdeDbExpress &pQry, TObjeto pModelo, const TColunasDao &pColunas);
/// Binds every parameter of the statement that names a column of the list from the model.
void Liga(TQueryBdeDbExpress &pQry, TObjetoConst pModelo, const TColunasDao &pColunas);

/// Removes every row of a table without a key but the first the server gives: a table meant to
/// hold one row keeps one after two first saves at once. Identifiers are checked.
void DeixaUmaLinha(TFbConexao &pConexao, const QString &pTabela);

/// A model made with its own defaults, then filled from the current row.
template <TModelo T> T LeModelo(const TQueryBdeDbExpress &pQry, const TColunasDao &pColunas)
{
    T modelo;
    Le(pQry, TObjeto(modelo), pColunas);
    return modelo;
}

} // namespace ColunasDao
