#pragma once
// Decimal places shown by a display mask.
#include <QString>

class TCasasDecimaisUtil
{
public:
    /// Characters after the mask's last "." ("#,##0.000" gives 3); 0 without a ".".
    static int Count(const QString &pMascara);
};
