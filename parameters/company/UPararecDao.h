#pragma once
// Data access of table PARAREC, one row for the whole company, without a key.
#include "parameters/company/UPararec.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Reads the payment form FORPGTOOPERCARTAO names into Forpgtoopercartao (none for a blank code or
/// one no form has) and writes back its code. LIQLOTEGERAFINANCORIGEM and
/// VALIDARDOCANTERIORLIQUIDACAO are read, never written; URLWSBOLETOCREDISIS is read only when the
/// database has it.
class TPararecDao
{
public:
    explicit TPararecDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The first row; none when the table is empty.
    std::optional<TPararec> FRetorna() const;
    /// Every row, in the server's order; none when the table is empty.
    std::optional<TColPararec> FRetornaColecao() const;
    /// True when a row was written; failures raise the shared texts of TPararecDao.
    bool FInsere(const TPararec &pPararec) const;
    /// Every row takes the values; false on an empty table.
    bool FUpdate(const TPararec &pPararec) const;
    /// Deletes every row; false when there was none.
    bool FDeleta() const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColPararec &pLista) const;
    bool FUpdateColecao(const TColPararec &pLista) const;
    /// Leaves the table with one row holding the values (updated, else inserted), in one
    /// transaction; inside a caller's, that one's.
    void Grava(const TPararec &pPararec) const;
    /// The customers' default bank and portfolio of the first row, into the two outputs; false,
    /// with the outputs untouched, when the table is empty. A failure raises "Ocorreu um erro ao
    /// tentar retornar os dados da tabela TPararecDao." + CR + "Motivo: " + the reason.
    bool RetornaCamposKOV(QString &pCodBancoPadraoCli, QString &pCodCartPadraoCli) const;

private:
    TFbConexao &vConexao; // not owned
};
