#pragma once
// A Simples Nacional tax situation code (table CSOSN).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TCsosn
{
    Q_GADGET
    Q_PROPERTY(QString Codcsosn MEMBER Codcsosn)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codcsosn;
    QString Descricao;

    friend bool operator==(const TCsosn &, const TCsosn &) = default;
};
Q_DECLARE_METATYPE(TCsosn)

class TColCsosn : public QList<TCsosn>
{
public:
    /// The first element whose code equals pCodCsosn exactly (case included); none otherwise.
    std::optional<TCsosn> FRetornaPorCod(const QString &pCodCsosn) const
    {
        for (const TCsosn &csosn : *this)
            if (csosn.Codcsosn == pCodCsosn)
                return csosn;
        return std::nullopt;
    }
};
