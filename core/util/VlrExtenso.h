#pragma once
// A money amount kept with its wording in Portuguese, copied to a label when one is linked.
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class TVlrExtenso : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Valor READ Valor WRITE SetValor)
    Q_PROPERTY(QString MoedaNoSingular READ MoedaNoSingular WRITE SetMoedaNoSingular)
    Q_PROPERTY(QString MoedaNoPlural READ MoedaNoPlural WRITE SetMoedaNoPlural)
    Q_PROPERTY(TTipoTexto TipoDoTexto READ TipoDoTexto WRITE SetTipoDoTexto)
    Q_PROPERTY(QString Texto READ Texto)

public:
    enum TTipoTexto { ttMaiuscula, ttMinuscula };
    Q_ENUM(TTipoTexto)

    explicit TVlrExtenso(QObject *Owner = nullptr);

    double Valor() const { return FValor; }
    /// Raises for a negative amount (and for one above 999 999 999 999.99), keeping the old one.
    void SetValor(double pValor);
    const QString &MoedaNoSingular() const { return FMoedaNoSingular; }
    void SetMoedaNoSingular(const QString &pMoeda);
    const QString &MoedaNoPlural() const { return FMoedaNoPlural; }
    void SetMoedaNoPlural(const QString &pMoeda);
    QLabel *LabelAssociado() const { return FLabelAssociado; }
    void SetLabelAssociado(QLabel *pLabel);
    TTipoTexto TipoDoTexto() const { return FTipoTexto; }
    void SetTipoDoTexto(TTipoTexto pTipo);
    const QString &Texto() const { return FTexto; }

private:
    void atualiza();
    QString montaTexto() const;

    double FValor = 0;
    QString FTexto;
    QString FMoedaNoSingular;
    QString FMoedaNoPlural;
    QPointer<QLabel> FLabelAssociado; // not owned; cleared when the label is destroyed
    TTipoTexto FTipoTexto = ttMaiuscula;
};
