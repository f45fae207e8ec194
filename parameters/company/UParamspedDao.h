#pragma once
// Data access of table PARAMSPED, one row per branch (CODEMPRESA), with the statements that read
// or change single settings of a branch.
#include "core/data/ColunasDao.h"
#include "core/session/UFiliais.h"
#include "parameters/company/UParamsped.h"

#include <QString>

#include <optional>

class TFbConexao;

/// The eight columns the model does not carry are neither read nor written; the three newest
/// carried ones are read only when the database has them.
class TParamspedDao : public TDaoPorChave<TParamsped, TColParamsped>
{
public:
    explicit TParamspedDao(TFbConexao &pConexao);

    /// Every branch's rows; none when the table is empty.
    std::optional<TColParamsped> FRetornaColecao() const;
    /// The branch's first row; a blank code gives the first row of the table. None when no row
    /// matches.
    std::optional<TParamsped> FRetorna(const QString &pCodEmpresa) const;
    /// True when a row was written; failures raise the shared texts of TParamspedDao.
    bool FInsere(const TParamsped &pParamsped) const;
    /// The rows of the model's branch; false when it has none.
    bool FUpdate(const TParamsped &pParamsped) const;
    /// Deletes the rows of every branch.
    bool FDeleta() const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColParamsped &pLista) const;
    bool FUpdateColecao(const TColParamsped &pLista) const;

    /// Gives the two accounting accounts to pCodempresa and then to every branch of pColFiliais,
    /// inserting the row of a branch that has none and leaving its other columns alone. All or
    /// nothing, in one transaction (the caller's when one is open). A failure raises "Houve um
    /// erro ao atualizar a tabela PARAMSPED." + CR + the reason + CR + the error's class.
    bool UpdateOuInsereManutContaCtb(const QString &pCodempresa, const QString &pCtaReceita,
                                     const QString &pCtaDespesa,
                                     const TColFiliais &pColFiliais = TColFiliais()) const;
    /// The branch's two accounting accounts into the outputs; false, with the outputs untouched,
    /// when the branch has no row. A failure raises "..." + CR + the reason + CR + the class.
    bool RetornaContasContabeisSPED(QString &pCtaReceita, QString &pCtaDespesa,
                                    const QString &pCodempresa) const;
    /// True when the branch's first row holds 1.
    bool RetornaDispensaEntregaECD(const QString &pCodEmpresa) const;
    /// True when a row of the branch changed.
    bool UpdateDispensaEntregaECD(const QString &pCodempresa, int pOpcao) const;
    /// True when the branch has more than one row.
    bool VerificaDuplicidadeParamSped(const QString &pFilial) const;
    bool UpdateAtualizarCodProdReg1400(const QString &pCodempresa, int pOpcao) const;
    /// Sets the three ICMS rates of the branch to 0; false when it has no row. A failure raises
    /// "Falha ao alterar dados de alíquotas." followed by the reason.
    bool UpdateZerarAliquotas(const QString &pCodempresa) const;
};
