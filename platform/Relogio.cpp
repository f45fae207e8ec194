#include "platform/Relogio.h"

namespace Relogio {

namespace {

std::function<QDateTime()> &relogio()
{
    static std::function<QDateTime()> atual;
    return atual;
}

} // namespace

QDateTime agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void define(std::function<QDateTime()> pRelogio)
{
    relogio() = std::move(pRelogio);
}

} // namespace Relogio
