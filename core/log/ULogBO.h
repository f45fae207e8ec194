#pragma once
// The audit trail of user actions: every RegistraLog call writes one MOVLOG row.
#include "core/data/TCondicao.h"

#include <QString>

/// The action kinds; their texts are what ACAO stores.
enum class TTipoAcaoLog {
    tpInclusao,
    tpExclusao,
    tpAlteracao,
    tpDesativou,
    tpLiquidacao,
    tpProtesto,
    tpProrrogacao,
    tpTransferencia,
    tpEstorno,
    tpLiberacao,
    tpRecusa,
    tpReimpressao,
    tpAcessoRemoto,
    tpErro,
    tpConferencia,
};

/// The ACAO text of an action; empty for a value outside the enumeration.
QString TextoAcaoLog(TTipoAcaoLog pAcao);
/// A text of an audit row with "?" for each character the database's code page lacks: a note
/// quoting what a user typed must never make the save it records fail.
QString TextoAuditavel(const QString &pTexto);

class TLogBO
{
public:
    static TLogBO &getInstancia();
    static TLogBO &get() { return getInstancia(); }

    /// One row with the session's user, module and server clock and the workstation's time;
    /// pTabela goes in upper case; texts through TextoAuditavel. True, or raises "Falha ao registrar Log da movimentação."
    /// + CR + the reason. Inside a caller's transaction the row belongs to it.
    bool RegistraLog(const QString &pTabela, const QString &pChave, TTipoAcaoLog pAcao,
                     const QString &pObs);
    /// False without a query for an empty condition; raises "Falha ao verificar existência de
    /// Log." + CR + the reason.
    bool ExisteLog(const TCondicao &pFiltro);
};
