#include "platform/EBase.h"

using namespace Qt::StringLiterals;

EBase::EBase(const QString &pMensagem)
    : m_mensagem(pMensagem)
    , m_utf8(pMensagem.toUtf8())
{
}

const char *EBase::what() const noexcept
{
    return m_utf8.constData();
}

QString mensagemComMotivo(const QString &pAcao, const QString &pMotivo)
{
    return pAcao + u"\rMotivo: "_s + pMotivo;
}
