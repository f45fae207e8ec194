#pragma once
// Data access of table PARANFE, one row per branch, with the contingency switch and the state of
// the incoming-notes panel (last query, improper use and the NSUs it resumes from).
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UParanfe.h"

#include <QDateTime>

class TParanfeDao : public TDaoDaFilial<TParanfe, TColParanfe>
{
public:
    explicit TParanfeDao(TFbConexao &pConexao);

    /// Always a model: the constructor's (empty branch code) when the branch has no row.
    TParanfe FRetorna(const QString &pCodempresa) const;
    /// True once the statement ran, also when the branch has no row.
    bool FUpdate(const TParanfe &pObj) const
    {
        TDaoDaFilial::FUpdate(pObj);
        return true;
    }
    bool FUpdateColecao(const TColParanfe &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const TParanfe &p) { return FUpdate(p); });
    }

    /// CONTINGENCIA "S" or "N"; whether a row changed. Raises "Ocorreu um erro ao tentar
    /// atualizar os dados da Contingencia." + CR + "Motivo: " + reason.
    bool updateContingencia(const QString &pCodempresa, bool pContingencia) const;
    /// PNL_NF_ULTIMA_CONSULTA; none for a blank code (without reading), no row or a null.
    QDateTime RetornaUltimaAtualizacao(const QString &pCodempresa) const;
    /// The workstation's current date and time into PNL_NF_ULTIMA_CONSULTA; false for a blank
    /// code, without writing.
    bool GravaDataHoraUltimaAtualizacao(const QString &pCodempresa) const;
    /// Records the improper-use state and the NSUs: a blank pUltimoNSU takes the highest NSU
    /// already fetched for the branch; a blank or all-zero pMaximoNSU leaves the available one.
    /// False for a blank code, without writing.
    bool AtualizaConsumoIndevido(const QString &pCodempresa, bool pConsumoIndevido,
                                 const QString &pUltimoNSU, const QString &pMaximoNSU) const;
    /// True, with the NSU to resume from in pUltimoNSU, when the branch is marked for improper
    /// use with a kept NSU; otherwise false and pUltimoNSU unchanged.
    bool VerificaConsumoIndevido(const QString &pCodempresa, QString &pUltimoNSU) const;
};
