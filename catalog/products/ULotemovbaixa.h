#pragma once
// The quantity of one lot that one document item moves (table LOTEMOVBAIXA).
#include "catalog/products/ULotes.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class TLotemovbaixa
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString CodCliente MEMBER CodCliente)
    Q_PROPERTY(QDate Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Quantenviadacons MEMBER Quantenviadacons)
    Q_PROPERTY(double Quantfatemcons MEMBER Quantfatemcons)
    Q_PROPERTY(QString Doctoorig MEMBER Doctoorig)
    Q_PROPERTY(int Id_item MEMBER Id_item)
    Q_PROPERTY(double Quantreservada MEMBER Quantreservada)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(double QuantPrevista MEMBER QuantPrevista)
    Q_PROPERTY(int ID_Lote MEMBER ID_Lote)
    Q_PROPERTY(QDate Dt_Fabricacao MEMBER Dt_Fabricacao)
    Q_PROPERTY(QDate Dt_Validade MEMBER Dt_Validade)
    Q_PROPERTY(QString CodLoteOrigem MEMBER CodLoteOrigem)
    Q_PROPERTY(QDate DataAlteracaoLote MEMBER DataAlteracaoLote)
    Q_PROPERTY(QString HoraAlteracaoLote MEMBER HoraAlteracaoLote)
    Q_PROPERTY(QString UsuarioQueAlterouLote MEMBER UsuarioQueAlterouLote)
public:
    QString CodEmpresa;
    QString Tipomov;   // order type of a sales document, movement type of a stock document
    QString Documento; // order code of a sales document
    QString CodProd;
    std::shared_ptr<const TLotes> Lote; // its ID is stored when set
    QString CodCliente;
    QDate Dt_movimento;
    double Quantidade = 0.0;
    double Quantenviadacons = 0.0;
    double Quantfatemcons = 0.0;
    QString Doctoorig;
    int Id_item = 0;
    double Quantreservada = 0.0;
    QString Codlote;
    double QuantPrevista = 0.0;
    int ID_Lote = 0;
    QDate Dt_Fabricacao;
    QDate Dt_Validade;
    QString CodLoteOrigem; // the item's lot before it was changed
    QDate DataAlteracaoLote;
    QString HoraAlteracaoLote;
    QString UsuarioQueAlterouLote;

    friend bool operator==(const TLotemovbaixa &, const TLotemovbaixa &) = default;
};
Q_DECLARE_METATYPE(TLotemovbaixa)

class TColLotemovbaixa : public QList<TLotemovbaixa>
{
public:
    using QList<TLotemovbaixa>::QList;
    /// Removes every movement of that branch, document, type, product and item.
    void Exclui(const QString &pCodempresa, const QString &pCodpedido, const QString &pTipopedido,
                const QString &pCodprod, int pIditem)
    {
        removeIf([&](const TLotemovbaixa &m) {
            return m.CodEmpresa == pCodempresa && m.Documento == pCodpedido
                   && m.Tipomov == pTipopedido && m.CodProd == pCodprod && m.Id_item == pIditem;
        });
    }
};
