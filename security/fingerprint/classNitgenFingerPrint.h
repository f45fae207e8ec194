#pragma once
// The Nitgen reader: each capture is asked for and waited on inside IniciaCaptura, three for an
// enrolment, after which the reader is idle again.

#include "platform/DispositivoBiometrico.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"

class TClassNitgenFingerPrint : public TSenhaBiometrica
{
public:
    /// Without a device, the platform's; raises the creation error when there is none.
    explicit TClassNitgenFingerPrint(std::unique_ptr<TDispositivoBiometrico> pDispositivo = {});
    ~TClassNitgenFingerPrint() override;

    int FLeitorAtual() const override;
    int FQuantidadeLeitores() const override;
    QString FNumeroSerie() const override;
    bool FAtivo() const override { return true; }
    bool FAtivaDispositivo() override;
    bool FDesativaDispositivo() override;
    void IniciaCaptura(TStatusLeitor vfStatus) override;
    QString FGetDigital() const override { return vUltimaCaptura; }

protected:
    bool FConfere(const QString &pArmazenada, const QString &pCapturada) override;
    TTextosLeitor Textos() const override;
    bool AvisaAntesDaCaptura() const override { return false; }
    bool ComparaAposCadastro() const override { return false; }
    const QString &DigitalDeReferencia(int pIndice) const override;

private:
    std::unique_ptr<TDispositivoBiometrico> vDispositivo;
    QString vUltimaCaptura;
};
