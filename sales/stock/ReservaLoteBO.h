#pragma once
// The lot uses of sales document items (table LOTEMOVBAIXA): how much of a lot an item reserves
// or has foreseen. The database's triggers carry a reserved quantity into LOTES.QTDERESERVADA.
// No transaction of its own: the caller's holds what it writes.
#include "catalog/products/ULotemovbaixa.h"
#include "catalog/products/ULotes.h"
#include "core/data/TCondicao.h"

#include <QDate>
#include <QString>

#include <optional>

class TFbConexao;

class TReservaLoteBO
{
public:
    /// On the shared connection.
    static TReservaLoteBO &getInstancia();
    explicit TReservaLoteBO(TFbConexao &pConexao)
        : MConexao(pConexao)
    {}

    /// Replaces the stored use of the same keys with this one; raises "Erro ao reservar
    /// lote.\r" + reason.
    void Reservar(const TLotemovbaixa &pUso) const;
    void Inserir(const TLotemovbaixa &pUso) const;
    std::optional<TLotemovbaixa> getReserva(const QString &pCodEmpresa, const QString &pTipomov,
                                            const QString &pDocumento, const QString &pCodProd,
                                            const QString &pCodLote, int pIdItem) const;
    /// Whether a use with those keys is stored.
    bool getReserva(const TLotemovbaixa &pUso) const;
    /// None when none; raises "Houve um problema ao consultar as reservas do lote.\r" + reason +
    /// "\r" + class name.
    std::optional<TColLotemovbaixa> getReservas(const TCondicao &pCondicao) const;
    /// That use, or with pDeletaTudo every lot of its item.
    void Deletar(const TLotemovbaixa &pUso, bool pDeletaTudo) const;
    void DeletarReservaTotal(const QString &pCodEmpresa, const QString &pTipomov,
                             const QString &pDocumento, const QString &pCodProd, int pIdItem) const;
    /// The lot's free balance (quantity − written off − reserved) plus pQtdAnterior covers
    /// pQtdNova within 0.0001; false when the lot is not found.
    bool getEstoqueLote(const TLotes &pLote, double pQtdAnterior, double pQtdNova) const;
    /// The lot's rows of the branch summed; the dates filter only when valid. Movement type,
    /// supplier, document and origin document take no part.
    std::optional<TLotes> getLote(const QString &pCodEmpresa, const QString &pTipomov,
                                  const QString &pCodFornec, const QString &pDocumento,
                                  const QString &pCodProd, const QString &pCodLote,
                                  const QString &pDoctoOrig, const QDate &pDt_Fabricacao,
                                  const QDate &pDt_Validade) const;
    /// The product's "0000" stock row of the branch blocks what its lots reserve; nothing
    /// without that row.
    void AtualizaCompProdLote(const QString &pCodProd, const QString &pCodEmpresa) const;

private:
    TFbConexao &MConexao; // not owned
};
