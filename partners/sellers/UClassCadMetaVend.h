#pragma once
// A seller's sales goal in R$ for one month (table METAPORVALOR), and the rules of the cells
// the monthly goals grid accepts.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TClassCadMetaVend
{
    Q_GADGET
    Q_PROPERTY(QString CodVendedor MEMBER CodVendedor)
    Q_PROPERTY(QString MesAno MEMBER MesAno)
    Q_PROPERTY(double Meta MEMBER Meta)
    Q_PROPERTY(double Base MEMBER Base)
public:
    QString CodVendedor;
    QString MesAno; // "MM/AAAA"
    double Meta = 0.0;
    double Base = 0.0;
    friend bool operator==(const TClassCadMetaVend &, const TClassCadMetaVend &) = default;
};
Q_DECLARE_METATYPE(TClassCadMetaVend)

using TColClassCadMetaVend = QList<TClassCadMetaVend>;

enum class TMesAnoDigitado { Aceito, Incompleto, MesInvalido };

/// A month cell as typed in the mask "##/####" (blanks where nothing was typed).
TMesAnoDigitado mesAnoDigitado(const QString &pTexto);
/// The number typed in a goal or base cell (0 when it cannot be read, pt_BR digits); none when
/// it exceeds pMaximo, which the grid turns into 0 with "Valor superior ao permitido!".
std::optional<double> valorDigitado(const QString &pTexto, double pMaximo);
/// Every row has a month and a goal and a base other than 0.
bool linhasCompletas(const TColClassCadMetaVend &pLinhas);
