#pragma once
// The ICMS credit that a typed invoice of an ICMS-credit operation grants (table
// NFSAIDC_CREDITO_ICMS), one per sales document.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

/// Every property is a column of NFSAIDC_CREDITO_ICMS of the same name.
class TNfSaidcCreditoICMS
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString TipoPedido MEMBER TipoPedido)
    Q_PROPERTY(QString CodPedido MEMBER CodPedido)
    Q_PROPERTY(QString NumNF MEMBER NumNF)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Observacao_Fiscal MEMBER Observacao_Fiscal)
    Q_PROPERTY(QString Cod_Ajuste_Reg_C197 MEMBER Cod_Ajuste_Reg_C197)
    Q_PROPERTY(QDateTime Data_Emissao MEMBER Data_Emissao)
    Q_PROPERTY(double Valor_Credito_ICMS MEMBER Valor_Credito_ICMS)
public:
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString NumNF; ///< empty until the invoice is written
    QString Serie; ///< empty until the invoice is written
    QString Descricao;
    QString Observacao_Fiscal;
    QString Cod_Ajuste_Reg_C197;
    QDateTime Data_Emissao;
    double Valor_Credito_ICMS = 0.0;

    friend bool operator==(const TNfSaidcCreditoICMS &, const TNfSaidcCreditoICMS &) = default;
};
Q_DECLARE_METATYPE(TNfSaidcCreditoICMS)

class TColNfSaidcCreditoICMS : public QList<TNfSaidcCreditoICMS>
{
public:
    using QList<TNfSaidcCreditoICMS>::QList;
    const TNfSaidcCreditoICMS &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TNfSaidcCreditoICMS &pObj) { append(pObj); }
};
