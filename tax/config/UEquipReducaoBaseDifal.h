#pragma once
// A DIFAL base-reduction equivalence (table EQUIPREDUCAOBASEDIFAL): a reduced ICMS base expressed
// as an equivalent rate, which products point to by its ID.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class TEquipReducaoBaseDifal
{
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString descricao MEMBER descricao)
    Q_PROPERTY(double percentual MEMBER percentual)
public:
    int ID = 0;
    QString descricao;
    double percentual = 0.0;

    friend bool operator==(const TEquipReducaoBaseDifal &,
                           const TEquipReducaoBaseDifal &) = default;
};
Q_DECLARE_METATYPE(TEquipReducaoBaseDifal)

class TColEquipReducaoBaseDifal : public QList<TEquipReducaoBaseDifal>
{
public:
    /// One line per element, in order: its description (a combo box keeps the position).
    QStringList listar() const
    {
        QStringList linhas;
        for (const TEquipReducaoBaseDifal &e : *this)
            linhas << e.descricao;
        return linhas;
    }
};
