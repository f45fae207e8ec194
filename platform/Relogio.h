#pragma once
// The workstation's clock, read in one place so that tests can fix "today" and "now".
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>

namespace Relogio {

QDateTime agora();
inline QDate hoje()
{
    return agora().date();
}
/// Replaces the clock; an empty function goes back to the system clock.
void define(std::function<QDateTime()> pRelogio);

} // namespace Relogio
