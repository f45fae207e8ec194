#include "security/fingerprint/classZKFingerPrint.h"

#include "core/data/ErroDao.h"
#include "platform/DispositivoBiometrico.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TZKFingerPrint::TZKFingerPrint(std::unique_ptr<TDispositivoBiometrico> pDispositivo)
{
    try {
        vDispositivo = pDispositivo ? std::move(pDispositivo)
                                    : DispositivoBiometrico::Cria(TFamiliaLeitor::ZK);
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao inicializar Leitor Biomêtrico.\rVerifique se o mesmo possui seu "
                    "respectivo driver instalado e se está conectado\rErro: "_s
                    + mensagemDe(e));
    }
    vDispositivo->AoCapturar = [this](const QString &pDigital) {
        PProcessaCaptura([this, pDigital] {
            vUltimaCaptura = pDigital;
            return pDigital;
        });
    };
}

TZKFingerPrint::~TZKFingerPrint()
{
    if (vDispositivo)
        vDispositivo->AoCapturar = nullptr;
}

bool TZKFingerPrint::FAtivo() const
{
    try {
        return vDispositivo->Aberto();
    } catch (const std::exception &) {
        return false;
    }
}

int TZKFingerPrint::FLeitorAtual() const
{
    return FAtivo() ? vDispositivo->Indice() : -1;
}

int TZKFingerPrint::FQuantidadeLeitores() const
{
    return FAtivo() ? vDispositivo->Quantidade() : 0;
}

QString TZKFingerPrint::FNumeroSerie() const
{
    return FAtivo() ? vDispositivo->NumeroSerie() : QString();
}

bool TZKFingerPrint::FAtivaDispositivo()
{
    return vDispositivo->Abre();
}

bool TZKFingerPrint::FDesativaDispositivo()
{
    vDispositivo->Fecha();
    return true;
}

bool TZKFingerPrint::FConfere(const QString &pArmazenada, const QString &pCapturada)
{
    return vDispositivo->Confere(pArmazenada, pCapturada);
}

TSenhaBiometrica::TTextosLeitor TZKFingerPrint::Textos() const
{
    return {u"Erro ao efetuar captura biomêtrica.("_s, u"Erro ao efetuar comparação biomêtrica.("_s,
            u"Erro ao efetuar leitura biomêtrica.("_s, u"Leitura biomêtrica feita com sucesso."_s};
}

const QString &TZKFingerPrint::DigitalDeReferencia(int pIndice) const
{
    return pIndice == 1   ? vDigitais.Digital1
           : pIndice == 2 ? vDigitais.Digital2
                          : vDigitais.Digital3;
}

std::unique_ptr<TUsuarioBiometrico>
TZKFingerPrint::FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario)
{
    if (vDigitais.Digital1.isEmpty() && vDigitais.Digital2.isEmpty()
        && vDigitais.Digital3.isEmpty())
        return nullptr;
    return TSenhaBiometrica::FVerificaUsuario(ColecaoUsuario);
}
