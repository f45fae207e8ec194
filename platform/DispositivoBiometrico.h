#pragma once
// A fingerprint device of one of the readers' SDKs (the ZK engine, the Nitgen SDK). Those SDKs
// exist only on Windows: here every family is reported as not available, and tests hand the
// readers a device of their own.

#include <QString>

#include <functional>
#include <memory>

enum class TFamiliaLeitor { ZK, Nitgen };

class TDispositivoBiometrico
{
public:
    virtual ~TDispositivoBiometrico();

    /// Opens the device; false when it cannot be opened.
    virtual bool Abre() = 0;
    virtual void Fecha() = 0;
    virtual bool Aberto() const = 0;
    /// Index of the device in use and number of devices found (-1 and 0 when closed).
    virtual int Indice() const = 0;
    virtual int Quantidade() const = 0;
    virtual QString NumeroSerie() const = 0;
    /// Waits for a finger and returns its template as text; raises when no capture was made.
    virtual QString Captura() = 0;
    /// Whether a captured template matches a stored one; raises on a device failure.
    virtual bool Confere(const QString &pArmazenada, const QString &pCapturada) = 0;

    /// Called with the template of each finger placed, by devices that report captures on their
    /// own (the ZK engine).
    std::function<void(const QString &)> AoCapturar;
};

namespace DispositivoBiometrico {

/// The device of a family; raises EBase with the reason when it is not available.
std::unique_ptr<TDispositivoBiometrico> Cria(TFamiliaLeitor pFamilia);

} // namespace DispositivoBiometrico
