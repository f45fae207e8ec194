#pragma once
// What identifies this computer to the product line: its name and a disk serial number.

#include <QString>

class TInfoMaquina
{
public:
    static TInfoMaquina &get();

    /// The host name without domain, at most 15 characters; empty when the system gives none.
    QString NomeMaquina() const;
    /// The serial number of the first disk that reports one; otherwise the first 8 characters of
    /// the machine identifier, upper case; empty when neither is known.
    QString SerialHD() const;
    /// The first IPv4 address of the host name, dotted; empty when it cannot be resolved.
    QString IPMaquina() const;
    /// The number of a Windows version; 0 elsewhere.
    int GetWinVersion() const;

    /// The serial of the first disk under a sysfs block folder (pRaiz: "/sys/block"), in name
    /// order, leaving out loop, RAM, compressed-RAM, mapped, RAID, network and optical devices.
    static QString SerialDisco(const QString &pRaiz);
};
