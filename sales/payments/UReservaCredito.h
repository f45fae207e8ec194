#pragma once
// A customer's open credits with what a sales document takes of each, and the reservation of
// an amount of a credit entry through a reservation row of CREDITOS.
#include "sales/payments/UCreditos.h"
#include "sales/payments/UCreditosDaoImpl.h"
#include "sales/payments/UDavpv_credito.h"

#include <QString>

#include <optional>

class TFbConexao;

class TReservaCredito
{
public:
    explicit TReservaCredito(TFbConexao &pConexao);

    /// The open credit entries, each with its movements; none when no entry is open.
    /// Raises "Erro ao obter créditos." + CR + reason.
    std::optional<TColCreditos> GetCreditos(const QString &pCodEmpresa,
                                            const QString &pCodCliente) const;
    /// Each with ValorUtilizado: what the document reserves of it.
    /// Raises "Erro ao buscar créditos." + CR + reason.
    std::optional<TColCreditos> GetCreditos(const QString &pCodEmpresa, const QString &pCliente,
                                            const QString &pTipoDoctoBaixa,
                                            const QString &pDoctoBaixa) const;
    /// Each with ValorUtilizado from the reservation of the same origin branch, document and
    /// kind (the last one in the list wins).
    std::optional<TColCreditos> GetCreditos(const QString &pCodEmpresa, const QString &pCliente,
                                            const TColDavpv_credito &pColDavPv_Credito) const;
    /// The entry a document holds a reservation row on (amount above 0), with that row as its
    /// only movement; none when the document holds none or the entry is gone.
    /// Raises "Erro ao obter crédito reservado." + CR + reason.
    std::optional<TCreditos> GetCreditoReservado(const QString &pCodEmpresa,
                                                 const QString &pCliente,
                                                 const QString &pTipoDoctoBaixa,
                                                 const QString &pDoctoBaixa) const;
    /// Writes the reservation row and raises the entry's reserved amount by what the row gains:
    /// reserving the same row again adds only the difference. Both or neither are written.
    void ReservarCredito(TCreditos &pRegistroOriginario, const TCreditos &pReserva) const;
    /// Removes the reservation row and lowers the entry by the amount the row held; nothing when the row is
    /// already gone. Both or neither are written.
    void RemoverReservaDeCredito(TCreditos &pRegistroOriginario, const TCreditos &pReserva) const;

private:
    std::optional<TColCreditos> abertos(const QString &pCodEmpresa, const QString &pCliente) const;

    TFbConexao &m_conexao;
    TCreditosDaoImpl m_creditos;
};
