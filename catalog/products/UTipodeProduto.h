#pragma once
// A product type (table TIPODEPRODUTO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TTipodeProduto
{
    Q_GADGET
    Q_PROPERTY(QString CodTipoProduto MEMBER CodTipoProduto)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString CodTipoProduto;
    QString Descricao;

    friend bool operator==(const TTipodeProduto &, const TTipodeProduto &) = default;
};
Q_DECLARE_METATYPE(TTipodeProduto)

class TColTipodeProduto : public QList<TTipodeProduto>
{
};
