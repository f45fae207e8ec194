#pragma once
// Cash openings (table ABERTURACAIXA): the standard operations and the questions the sales,
// liquidation and cancellation code asks about an operator's register.
#include "core/data/TCondicao.h"
#include "core/data/UAberturacaixa.h"

#include <QDate>
#include <QString>

#include <optional>

class TFbConexao;

class TAberturacaixaDao
{
public:
    explicit TAberturacaixaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Inserts an open register and stores the number the database gave it in pAberturacaixa.
    /// Failures (also a missing number) raise the shared insert text of TAberturacaixaDao.
    bool FInsere(TAberturacaixa &pAberturacaixa) const;
    bool FInsereColecao(TColAberturacaixa &pAberturacaixa) const;
    /// Closes or changes the opening of the object's operator, date, time and kind; a closing
    /// not set stays null, so the register stays open for every test. False when no row matched.
    bool FUpdate(const TAberturacaixa &pAberturacaixa) const;
    bool FUpdateColecao(const TColAberturacaixa &pAberturacaixa) const;
    bool FDeleta(const QString &pUsuario, const QDate &pDt_abertura, const QString &pHora_ab,
                 int pAberturaEcf) const;
    /// None when the table is empty.
    std::optional<TColAberturacaixa> FRetornaColecao() const;

    /// The operator's opening of that date (still open for a fiscal-printer one); pcodTurno takes
    /// no part.
    std::optional<TAberturacaixa> FRetorna(const QString &pUsuario, const QString &pcodTurno,
                                           const QDate &pDt_abertura, int pAberturaecf,
                                           int pIDCheckout) const;
    /// The opening of the shift on that date, open or closed; ID stays 0.
    std::optional<TAberturacaixa> RetornaValoresFechamento(const QString &pUsuario,
                                                           const QString &pcodTurno,
                                                           const QDate &pDt_abertura,
                                                           int pAberturaecf, int pIDCaixa) const;
    /// Whether the operator has a register without closing time (any date for an invalid one,
    /// any checkout for 0).
    bool RetornaCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario, int pAberturaEcf,
                            const QDate &pDt_Abertura, int pIDCheckout) const;
    /// Whether the operator opened that shift on that date, closed since or not.
    bool RetornaCaixaAbertoTurno(const QString &pCodEmpresa, const QString &pCodTurno,
                                 const QString &pUsuario, const QDate &pDt_Abertura,
                                 int pAberturaEcf, int pIDCheckout) const;
    /// Whether the checkout has a register whose closing time is null or empty.
    bool RetornaCaixaAbertoPorCheckout(int pCodCheck) const;
    /// Fiscal-printer openings with their closings, by opening date; the condition's values are
    /// bound. ID stays 0. None when no row matches.
    std::optional<TColAberturacaixa> RetornaColecaoCaixasAbertos(const TCondicao &pCondicao) const;
    /// Whether an opening at this date and time would be the operator's latest in the branch.
    bool verificaUltimaAberturaOperador(const QString &pUsuario, const QString &pCodEmpresa,
                                        const QString &pHoraAbertura,
                                        const QDate &pDataAbertura) const;
    /// Whether an opening with the object's operator, date and time exists.
    bool ValidaAbertura(const TAberturacaixa &pAberturacaixa) const;
    /// CODTURNO of the user's opening of that branch and date that is still open; empty when
    /// there is none.
    QString RetornaTurnoCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario,
                                    int pAberturaEcf, const QDate &pDt_Abertura) const;
    /// The operator's opening of the shift with the highest number.
    std::optional<TAberturacaixa> RetornaUltimoCaixaPorUsarioTurno(const QString &pCodEmpresa,
                                                                   const QString &pCodTurno,
                                                                   const QString &pUsuario) const;

private:
    TFbConexao &vConexao;
};
