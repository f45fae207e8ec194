#pragma once
// Puts the process in a desktop's locale for one test and restores it: the program's number
// format (QLocale's default) and the C library's locale, which Qt sets from LANG at start, so a
// conversion that still followed the C library shows under the Brazilian settings.
#include <QByteArray>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

class TLocaleDoTeste
{
public:
    explicit TLocaleDoTeste(const QLocale &pLocale)
        : m_localeC(std::setlocale(LC_ALL, nullptr))
    {
        QLocale::setDefault(pLocale);
        const QByteArray nome =
            pLocale == QLocale::c() ? QByteArray("C") : pLocale.name().toLatin1() + ".UTF-8";
        if (!std::setlocale(LC_ALL, nome.constData()))
            ADD_FAILURE() << "locale " << nome.constData()
                          << " ausente: scripts/install-deps.sh o gera";
    }
    ~TLocaleDoTeste()
    {
        QLocale::setDefault(m_anterior);
        std::setlocale(LC_ALL, m_localeC.constData());
    }
    TLocaleDoTeste(const TLocaleDoTeste &) = delete;
    TLocaleDoTeste &operator=(const TLocaleDoTeste &) = delete;

    static QLocale brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

private:
    QLocale m_anterior;
    QByteArray m_localeC;
};
