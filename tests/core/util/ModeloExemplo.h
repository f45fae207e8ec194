#pragma once
// A sample order model for the property tests: scalars, an enumeration, dates, a sub-object and
// a list of items.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TEnderecoExemplo
{
    Q_GADGET
    Q_PROPERTY(QString Cidade MEMBER Cidade)
    Q_PROPERTY(QString Uf MEMBER Uf)
public:
    QString Cidade;
    QString Uf;
    friend bool operator==(const TEnderecoExemplo &, const TEnderecoExemplo &) = default;
};

class TItemExemplo
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
public:
    QString Codprod;
    double Quantidade = 0.0;
    friend bool operator==(const TItemExemplo &, const TItemExemplo &) = default;
};

class TPedidoExemplo
{
    Q_GADGET
public:
    enum TSituacao { tsAberto, tsFechado, tsCancelado };
    Q_ENUM(TSituacao)

private:
    Q_PROPERTY(QString Numped MEMBER Numped)
    Q_PROPERTY(int Codcli MEMBER Codcli)
    Q_PROPERTY(qint64 Idlanc MEMBER Idlanc)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(bool Entregue MEMBER Entregue)
    Q_PROPERTY(QChar Tipo MEMBER Tipo)
    Q_PROPERTY(TSituacao Situacao MEMBER Situacao)
    Q_PROPERTY(QDate Dtemissao MEMBER Dtemissao)
    Q_PROPERTY(QDateTime Dtalteracao MEMBER Dtalteracao)
    Q_PROPERTY(TEnderecoExemplo Entrega MEMBER Entrega)
    Q_PROPERTY(QList<TItemExemplo> Itens MEMBER Itens)
    Q_PROPERTY(QString Resumo READ Resumo)

public:
    QString Numped;
    int Codcli = 0;
    qint64 Idlanc = 0;
    double Valor = 0.0;
    bool Entregue = false;
    QChar Tipo;
    TSituacao Situacao = tsAberto;
    QDate Dtemissao;
    QDateTime Dtalteracao;
    TEnderecoExemplo Entrega;
    QList<TItemExemplo> Itens;

    QString Resumo() const { return Numped + QStringLiteral("/") + QString::number(Codcli); }
    friend bool operator==(const TPedidoExemplo &, const TPedidoExemplo &) = default;
};

/// A collection class as the DAOs keep them: a list of values.
class TColItemExemplo : public QList<TItemExemplo>
{
};

inline TPedidoExemplo pedidoExemplo()
{
    TPedidoExemplo pedido;
    pedido.Numped = QStringLiteral("000123");
    pedido.Codcli = 42;
    pedido.Idlanc = 9'000'000'000LL;
    pedido.Valor = 1234.56;
    pedido.Entregue = true;
    pedido.Tipo = QChar(u'V');
    pedido.Situacao = TPedidoExemplo::tsFechado;
    pedido.Dtemissao = QDate(2024, 12, 25);
    pedido.Dtalteracao = QDateTime(QDate(2024, 12, 26), QTime(10, 30, 0));
    pedido.Entrega = {QStringLiteral("Curitiba"), QStringLiteral("PR")};
    pedido.Itens = {{QStringLiteral("000001"), 2.5}, {QStringLiteral("000002"), 1.0}};
    return pedido;
}
