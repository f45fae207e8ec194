#pragma once
// The four switches of the tax profiles, one row for the whole company
// (table PERFILIMPOSTO_CONFIG).
#include <QList>
#include <QMetaType>
#include <QObject>

class TPerfilimposto_config
{
    Q_GADGET
    Q_PROPERTY(bool ObrigaPerfilImposto MEMBER ObrigaPerfilImposto)
    Q_PROPERTY(bool Usaclassificacaofiscal MEMBER Usaclassificacaofiscal)
    Q_PROPERTY(bool Usasegmento MEMBER Usasegmento)
    Q_PROPERTY(bool ConsiderarCSOSNPerfil MEMBER ConsiderarCSOSNPerfil)
public:
    bool ObrigaPerfilImposto = false;    // products take their taxes from a tax profile
    bool Usaclassificacaofiscal = false; // profiles carry taxations by fiscal classification
    bool Usasegmento = false;            // profiles carry taxations by market segment
    bool ConsiderarCSOSNPerfil = false;  // the CSOSN comes from the profile

    friend bool operator==(const TPerfilimposto_config &, const TPerfilimposto_config &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto_config)

class TColPerfilimposto_config : public QList<TPerfilimposto_config>
{
};
