#pragma once
// Base of every exception the program raises: it carries the Portuguese text shown to the user.
#include <QByteArray>
#include <QString>
#include <exception>

class EBase : public std::exception
{
public:
    explicit EBase(const QString &pMensagem);
    const QString &Message() const noexcept { return m_mensagem; }
    const char *what() const noexcept override;

private:
    QString m_mensagem;
    QByteArray m_utf8; // what() must outlive the call
};

/// Wraps a failure: the action, a line break, "Motivo: " and the inner text.
QString mensagemComMotivo(const QString &pAcao, const QString &pMotivo);
