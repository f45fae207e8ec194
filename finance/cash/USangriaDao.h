#pragma once
// Data access of table SANGRIA, the withdrawals and supplies of the registers, with the change
// paid out for an exchange of goods.
#include "finance/cash/USangria.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TFbConexao;

class TSangriaDao
{
public:
    explicit TSangriaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// True once the statement ran; failures raise the shared texts of TSangriaDao.
    bool Insere(const TSangria &pSangria) const;
    /// Every column but code, user and branch; false when no row has the object's key.
    bool Update(const TSangria &pSangria) const;
    /// Every row of that user, branch and date whose shift matches (null as empty).
    bool Deleta(const QString &pCODTurno, const QString &pUsuario, const QString &pCodempresa,
                const QDateTime &pDATASANGRIA) const;
    bool InsereColecao(const TColSangria &pSangria) const;
    bool UpdateColecao(const TColSangria &pSangria) const;
    std::optional<TColSangria> RetornaColecao() const;
    std::optional<TSangria> Retorna(const QString &pCodsangria, const QString &pUsuario,
                                    const QString &pCodempresa) const;
    /// The highest code as a number; 1 when the table is empty.
    int RetornaUltimoID() const;

    /// True when the user has no withdrawal of routine 1 that day in that shift.
    bool RetornaSangria(const QString &pCodEmpresa, const QString &pUsuario,
                        const QString &pCodTurno, const QDateTime &pDataMov, int pIDCaixa) const;
    /// The value of one such withdrawal of that kind of value; 0 when none.
    double RetornaValorSangria(const QString &pCodEmpresa, const QString &pUsuario,
                               const QString &pCodTurno, const QDateTime &pDataMov, int FormaPag,
                               int pIDCaixa) const;
    /// The sum of the withdrawals (pDC "D") or supplies ("C") of that kind and routine.
    double RetornaValorSangriaSuprimento(const QString &pDC, const QString &pCodEmpresa,
                                         const QString &pUsuario, const QString &pCodTurno,
                                         const QDateTime &pDataMov, int pFormaPag, int pIDCaixa,
                                         int pIDRotinaOrigem) const;
    std::optional<TSangria> RetornaSangriaParaGeraCaixa(const QString &pCodTurno,
                                                        const QString &pUsuario,
                                                        const QString &pCodempresa,
                                                        const QDateTime &pDataMov, int pTipo_valor,
                                                        int pIDCaixa) const;

    /// Records the change paid for an exchange as a withdrawal in the login user's open register
    /// of the movement date; false, writing nothing, when there is none.
    bool RealizaDevCxa(const QString &pCodEmpresa, const QString &pCodPedido,
                       const QString &pIDTroca, double pValor) const;
    /// Deletes the change withdrawals of the exchange, its number matched whole.
    void ExcluiDevolucaoCaixaAbatimento(const QString &pIDTroca) const;

private:
    TFbConexao &vConexao; // not owned
};
