#pragma once
// A card product of a card operator (table PRODUTOBANDEIRACARTAO).
#include <QMetaType>
#include <QObject>
#include <QString>

class TProdutobandeiracartao
{
    Q_GADGET
    Q_PROPERTY(QString Codoperadora MEMBER Codoperadora)
    Q_PROPERTY(QString Codprodutobandeira MEMBER Codprodutobandeira)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codoperadora;
    QString Codprodutobandeira;
    QString Descricao;

    /// The trimmed operator code followed by the trimmed card-product code.
    QString HashCode() const { return Codoperadora.trimmed() + Codprodutobandeira.trimmed(); }

    friend bool operator==(const TProdutobandeiracartao &,
                           const TProdutobandeiracartao &) = default;
};
Q_DECLARE_METATYPE(TProdutobandeiracartao)
