#pragma once
// A lot of a product under lot control (table LOTES): what one document brought in and how much
// of it documents have taken out or reserved.
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TLotes
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(QString CodFornec MEMBER CodFornec)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString Codlote MEMBER Codlote)
    Q_PROPERTY(QDate Dt_fabricacao MEMBER Dt_fabricacao)
    Q_PROPERTY(QDate Dt_validade MEMBER Dt_validade)
    Q_PROPERTY(QDate Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(double Qtdebaixada MEMBER Qtdebaixada)
    Q_PROPERTY(double QtdeNFEntrada MEMBER QtdeNFEntrada)
    Q_PROPERTY(double Percgerminacao MEMBER Percgerminacao)
    Q_PROPERTY(QString Partida MEMBER Partida)
    Q_PROPERTY(QString Numdocorig MEMBER Numdocorig)
    Q_PROPERTY(QString Codfabr MEMBER Codfabr)
    Q_PROPERTY(double Precovenda MEMBER Precovenda)
    Q_PROPERTY(double Precovenda2 MEMBER Precovenda2)
    Q_PROPERTY(double Precovenda3 MEMBER Precovenda3)
    Q_PROPERTY(double Precovenda4 MEMBER Precovenda4)
    Q_PROPERTY(double QtdeReservada MEMBER QtdeReservada)
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString ReferenciaProd MEMBER ReferenciaProd)
public:
    QString CodEmpresa;
    QString Tipomov; // movement type that brought the lot in
    QString CodFornec;
    QString Documento;
    QString CodProd;
    QString Codlote; // as the manufacturer marks it
    QDate Dt_fabricacao;
    QDate Dt_validade;
    QDate Dt_entrada;
    double Quantidade = 0.0;
    double Preco = 0.0;
    double Qtdebaixada = 0.0;   // already taken out by documents
    double QtdeNFEntrada = 0.0; // on the incoming invoice; only a return to the supplier reads it
    double Percgerminacao = 0.0;
    QString Partida;
    QString Numdocorig;
    QString Codfabr;
    double Precovenda = 0.0;
    double Precovenda2 = 0.0;
    double Precovenda3 = 0.0;
    double Precovenda4 = 0.0;
    double QtdeReservada = 0.0;
    int ID = 0;             // 0 while the row is not stored
    QString ReferenciaProd; // shown beside the lot; no column

    friend bool operator==(const TLotes &, const TLotes &) = default;
};
Q_DECLARE_METATYPE(TLotes)

class TColLotes : public QList<TLotes>
{
public:
    using QList<TLotes>::QList;
    /// The first lot with the table's key, compared exactly (case included); null when none.
    const TLotes *FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                           const QString &pCodFornec, const QString &pDocumento,
                           const QString &pCodProd, const QString &pCodlote,
                           const QString &pNumdocorig) const;
    /// The first lot of the code, of pCodProd unless that is empty; null when none.
    const TLotes *FRetorna(const QString &pCodLote, const QString &pCodProd) const;
    bool LimpaLista()
    {
        clear();
        return true;
    }
    double TotalQuantidade() const;
    double TotalQuantidadeBaixada() const;
    /// Quantity less what was written off; reservations are not deducted.
    double TotalQuantidadeDisponivel() const;
    /// Sum of quantity times price.
    double TotalValor() const;
};
