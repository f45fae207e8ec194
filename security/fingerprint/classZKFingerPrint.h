#pragma once
// The ZK reader: its engine reports each finger placed on its own; the status says what the
// capture is for and stays until changed.

#include "platform/DispositivoBiometrico.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"

class TZKFingerPrint : public TSenhaBiometrica
{
public:
    /// Without a device, the platform's; raises the creation error when there is none.
    explicit TZKFingerPrint(std::unique_ptr<TDispositivoBiometrico> pDispositivo = {});
    ~TZKFingerPrint() override;

    int FLeitorAtual() const override;
    int FQuantidadeLeitores() const override;
    QString FNumeroSerie() const override;
    bool FAtivo() const override;
    bool FAtivaDispositivo() override;
    bool FDesativaDispositivo() override;
    std::unique_ptr<TUsuarioBiometrico>
    FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario) override;
    QString FGetDigital() const override { return vUltimaCaptura; }

protected:
    bool FConfere(const QString &pArmazenada, const QString &pCapturada) override;
    TTextosLeitor Textos() const override;
    bool AvisaAntesDaCaptura() const override { return true; }
    bool ComparaAposCadastro() const override { return true; }
    const QString &DigitalDeReferencia(int pIndice) const override;

private:
    std::unique_ptr<TDispositivoBiometrico> vDispositivo;
    QString vUltimaCaptura;
};
