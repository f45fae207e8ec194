#pragma once
// Sets the process-wide locale (the program's number format) for one test and restores it.
#include <QLocale>

class TLocaleDoTeste
{
public:
    explicit TLocaleDoTeste(const QLocale &pLocale) { QLocale::setDefault(pLocale); }
    ~TLocaleDoTeste() { QLocale::setDefault(m_anterior); }
    TLocaleDoTeste(const TLocaleDoTeste &) = delete;
    TLocaleDoTeste &operator=(const TLocaleDoTeste &) = delete;

    static QLocale brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

private:
    QLocale m_anterior;
};
