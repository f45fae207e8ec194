#pragma once
// A user allowed to change prices in the sales documents of a branch (table
// USUARIOALTERAPRECODAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TUsuarioalteraprecodav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
public:
    QString Codempresa;
    QString Usuario;

    friend bool operator==(const TUsuarioalteraprecodav &,
                           const TUsuarioalteraprecodav &) = default;
};
Q_DECLARE_METATYPE(TUsuarioalteraprecodav)

class TColUsuarioalteraprecodav : public QList<TUsuarioalteraprecodav>
{
public:
    /// True when an entry has this branch and user, both compared without the blanks around them
    /// and with exact case.
    bool existe(const QString &pCodEmpresa, const QString &pUsuario) const;
};
