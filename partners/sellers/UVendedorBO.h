#pragma once
// Saving and deleting a seller of the seller register, with the rules of its type: agents and
// their responsible sellers, supervisors and their network.
#include "partners/records/UVendedor.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

/// What the register hands over with a seller besides its fields.
struct TGravacaoVendedor
{
    bool Inclusao = false;
    bool SenhaRedigitada = false;        // SENHATRANSF typed again (or cleared by the type)
    bool SenhaFarmPopRedigitada = false; // SENHAFARMPOP typed again
    // Blank on screen is null in the table: no responsible seller, no limit of agents.
    std::optional<int> CodVendedorResponsavel;
    std::optional<int> LinksForcaVendaPrepostos;
    bool ApagaNiveis = false; // the seller's type carries no network levels
};

class TVendedorBO
{
public:
    explicit TVendedorBO(TFbConexao &pConexao);

    /// The highest numeric seller code plus one, four digits; "0001" for an empty register.
    QString FProximoCodigo() const;
    /// True when the supervisor cannot be given to the seller: walking up from the supervisor
    /// through CODSUPERVISOR reaches the seller, or a supervisor repeats (a loop of supervisors
    /// would otherwise be walked for ever).
    bool FSupervisorNaRede(const QString &pCodSupervisor, const QString &pCodVendedor) const;
    /// The refusal text when the responsible seller already has as many agents (other than
    /// pCodVendedor) as LINKSFORCAVENDAPREPOSTOS allows; empty when one more may be linked.
    QString FSemLinksParaPreposto(const QString &pCodResponsavel,
                                  const QString &pCodVendedor) const;

    /// Inserts the seller under the next code (returned) or updates it, in one transaction.
    /// On an update the stored passwords are kept unless pSenhaRedigitada, the columns the
    /// register never edits keep their stored values, and a deactivated seller deactivates
    /// every agent linked to it.
    QString Grava(TVendedor pVendedor, bool pInclusao, bool pSenhaRedigitada);
    /// The same, with each password kept apart and the two optional links written as null when
    /// blank.
    QString Grava(TVendedor pVendedor, const TGravacaoVendedor &pGravacao);

    /// Integration records (MVINTEG) for every insertion, alteration and deletion.
    void DefineIntegracao(bool pIntegracao) { vIntegracao = pIntegracao; }

    /// The refusal text when technicians or customers are linked to the seller (at most ten
    /// listed), else empty.
    QString FVinculos(const QString &pCodVendedor) const;
    /// The kinds of documents naming the seller: "pedido", "orçamento", "Nota fiscal".
    QStringList FDocumentos(const QString &pCodVendedor) const;
    /// The whole deletion with its questions; true when the seller was deleted. A seller named
    /// on a document is never deleted: the user may deactivate it instead.
    bool PExclui(const QString &pCodVendedor);

private:
    void gravaIntegracao(const QString &pCodVendedor, const QString &pAcao);

    TFbConexao &vConexao;
    bool vIntegracao = false;
};
