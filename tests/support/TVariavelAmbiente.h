#pragma once
// Sets an environment variable for as long as the object lives, then puts back what was there
// before (or removes it when it was not set).
#include <QByteArray>
#include <QtGlobal>

class TVariavelAmbiente
{
public:
    TVariavelAmbiente(const char *pNome, const QByteArray &pValor)
        : m_nome(pNome)
        , m_anterior(qgetenv(pNome))
        , m_definida(qEnvironmentVariableIsSet(pNome))
    {
        qputenv(m_nome, pValor);
    }
    ~TVariavelAmbiente()
    {
        if (m_definida)
            qputenv(m_nome, m_anterior);
        else
            qunsetenv(m_nome);
    }
    TVariavelAmbiente(const TVariavelAmbiente &) = delete;
    TVariavelAmbiente &operator=(const TVariavelAmbiente &) = delete;

private:
    const char *m_nome;
    QByteArray m_anterior;
    bool m_definida;
};
