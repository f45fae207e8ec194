#pragma once
// Access keys and events shared by the event tests: a São Paulo issuer with a valid CNPJ, and
// the same with a series of the range where the issuer is a person (CPF).
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/services/pcnEventoNFe.h"

#include <QDate>
#include <QString>

inline QString chaveDeTeste(int pModelo = 55, int pSerie = 1, int pUF = 35)
{
    const QString emitente = pSerie >= 910 && pSerie <= 969 ? QStringLiteral("00011144477735")
                                                            : QStringLiteral("07933914000154");
    return RUDiDFeUtil::MontarChaveAcesso(pUF, QDate(2024, 3, 15), emitente, pModelo, pSerie, 123,
                                          1, 12345678);
}

inline QDateTime momentoDeTeste()
{
    return QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5));
}
