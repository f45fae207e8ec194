#pragma once
// The company's bank accounts of table CONTAS, keyed by bank, agency and number; branch "ZZ"
// holds the accounts common to every branch.
#include "core/session/UFiliais.h"
#include "partners/records/ColecaoParceiro.h"
#include "partners/records/UBancos.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TContas
{
    Q_GADGET
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(double Limite_esp MEMBER Limite_esp)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(int Contaredu MEMBER Contaredu)
    Q_PROPERTY(int EnviaMovimentoReg1601 MEMBER EnviaMovimentoReg1601)
public:
    std::optional<TBancos> Banco;    ///< column CODBANCO is its code
    std::optional<TAgencia> Agencia; ///< column CODAGEN is its code
    QString Conta;
    double Limite_esp = 0.0; ///< overdraft limit
    QString Codmoeda;
    int Contaredu = 0;               ///< reduced ledger-account code
    std::optional<TFiliais> Empresa; ///< column CODEMPRESA is its code, "ZZ" for every branch
    int EnviaMovimentoReg1601 = 1;   ///< movements are sent to register 1601

    /// Number, agency, bank and branch codes, each trimmed, without separators. Raises "Erro ao
    /// gerar HashCode da conta." + CR + the reason when the agency, bank or branch is missing.
    QString HashCode() const;

    friend bool operator==(const TContas &, const TContas &) = default;
};
Q_DECLARE_METATYPE(TContas)

class TColContas : public TColecaoParceiro<TContas>
{
};
