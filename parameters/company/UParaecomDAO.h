#pragma once
// Data access of table PARAECOM, one row per branch that sells on-line (CODEMPRESAECOM).
#include "core/data/ColunasDao.h"
#include "parameters/company/UParaecom.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes and deletes act on the row of the model's or the given branch only, so that one
/// branch's parameters never overwrite another's. The eleven columns from USUARIO on are read
/// only when the database has them.
class TParaecomDAO : public TDaoPorChave<TParaecom, TColParaecom>
{
public:
    explicit TParaecomDAO(TFbConexao &pConexao);

    /// The rows the condition selects, every row for an empty one; none when no row comes back.
    std::optional<TColParaecom> RetornaColecao(const TCondicao &pCondicao = TCondicao()) const;
    /// The first row of the branch; none when it has no row.
    std::optional<TParaecom> Retorna(const QString &pCodEmpresa) const;
    /// True when a row was written; failures raise the shared texts of TParaecomDAO.
    bool Insere(const TParaecom &pParaecom) const;
    /// The row of the model's branch; false when it has none.
    bool Update(const TParaecom &pParaecom) const;
    bool Deleta(const QString &pCodEmpresa) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColParaecom &pLista) const;
    bool UpdateColecao(const TColParaecom &pLista) const;
};
