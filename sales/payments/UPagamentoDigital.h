#pragma once
// The digital payments of an order (table PAGAMENTODIGITAL), above all PIX charges.
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

class TPagamentoDigital
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString ID_DAVPV MEMBER ID_DAVPV)
    Q_PROPERTY(QString TipoPedido MEMBER TipoPedido)
    Q_PROPERTY(QString CodPedido MEMBER CodPedido)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(int IdCarteiraDigital MEMBER IdCarteiraDigital)
    Q_PROPERTY(int IdPagamento MEMBER IdPagamento)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(int Status MEMBER Status)
    Q_PROPERTY(QString LinkQrCode MEMBER LinkQrCode)
    Q_PROPERTY(QDate Data MEMBER Data)
    Q_PROPERTY(int IdConfigCarteiraDigital MEMBER IdConfigCarteiraDigital)
    Q_PROPERTY(int PixOffline MEMBER PixOffline)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString EndToEndID MEMBER EndToEndID)
    Q_PROPERTY(int IdLiqPagtoDigital MEMBER IdLiqPagtoDigital)
public:
    /// States of a charge.
    enum : int {
        stSemCobranca = 0,
        stAtiva = 1,
        stConcluida = 2,
        stRemovidaUsuario = 3,
        stCancelada = 4, ///< cancelled with its order
        stRemovidaPsp = 5,
    };

    /// A new identity in memory (braced GUID).
    TPagamentoDigital();

    const QString &UUID() const { return m_uuid; }

    int Id = 0; ///< 0: the database gives the next one at insert
    QString ID_DAVPV;
    QString TipoPedido;
    QString CodPedido;
    QString CodEmpresa;
    int IdCarteiraDigital = 0;
    int IdPagamento = 0; ///< the payment's number at the provider
    double Valor = 0.0;
    int Status = stSemCobranca;
    QString LinkQrCode;
    QDate Data; ///< none: written as null
    int IdConfigCarteiraDigital = 0;
    int PixOffline = 0;
    QString Documento;
    QString EndToEndID;
    int IdLiqPagtoDigital = 0;

private:
    QString m_uuid;
};
Q_DECLARE_METATYPE(TPagamentoDigital)

class TColPagamentoDigital : public QList<TPagamentoDigital>
{
public:
    using QList<TPagamentoDigital>::QList;
    void Adiciona(const TPagamentoDigital &pPagtoDigital) { append(pPagtoDigital); }
    const TPagamentoDigital &Retorna(qsizetype pIndex) const { return at(pIndex); }
    /// None when no payment has it.
    const TPagamentoDigital *RetornaByUUID(const QString &pUUID) const;
    void Deleta(qsizetype pIndex) { removeAt(pIndex); }
    void LimpaColecao() { clear(); }
    /// The paid ones, and those of wallet 20 not yet charged.
    double Total() const;
    /// A charge active or paid.
    bool PossuiPagtoEfetivado() const;
    bool PossuiPagtoPixOffline() const;
};
