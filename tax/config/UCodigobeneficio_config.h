#pragma once
// Whether benefit codes are enabled, and mandatory, for a tax code in a state (table
// CODIGOBENEFICIO_CONFIG).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCodigobeneficio_config
{
    Q_GADGET
    Q_PROPERTY(QString UF MEMBER UF)
    Q_PROPERTY(QString Codigotributario MEMBER Codigotributario)
    Q_PROPERTY(int Tipocodtributario MEMBER Tipocodtributario)
    Q_PROPERTY(bool Habilitado MEMBER Habilitado)
    Q_PROPERTY(bool Obrigatorio MEMBER Obrigatorio)
public:
    QString UF;
    QString Codigotributario;
    int Tipocodtributario = 0; // 0 CST, 1 CSOSN
    bool Habilitado = false;
    bool Obrigatorio = false; // an item of this code in this state must carry a benefit code

    friend bool operator==(const TCodigobeneficio_config &,
                           const TCodigobeneficio_config &) = default;
};
Q_DECLARE_METATYPE(TCodigobeneficio_config)

class TColCodigobeneficio_config : public QList<TCodigobeneficio_config>
{
public:
    const TCodigobeneficio_config &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TCodigobeneficio_config &pConfig) { append(pConfig); }
};
