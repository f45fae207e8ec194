#include "security/fingerprint/classNitgenFingerPrint.h"

#include "core/data/ErroDao.h"
#include "platform/DispositivoBiometrico.h"
#include "platform/EBase.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

TClassNitgenFingerPrint::TClassNitgenFingerPrint(
    std::unique_ptr<TDispositivoBiometrico> pDispositivo)
{
    try {
        vDispositivo = pDispositivo ? std::move(pDispositivo)
                                    : DispositivoBiometrico::Cria(TFamiliaLeitor::Nitgen);
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao inicializar leitor biométrico.\rVerifique se o mesmo possui seu "
                    "respectivo driver instalado e se está conectado\rErro: "_s
                    + mensagemDe(e));
    }
}

TClassNitgenFingerPrint::~TClassNitgenFingerPrint() = default;

int TClassNitgenFingerPrint::FLeitorAtual() const
{
    try {
        return vDispositivo->Indice();
    } catch (const std::exception &) {
        return -1;
    }
}

int TClassNitgenFingerPrint::FQuantidadeLeitores() const
{
    try {
        return vDispositivo->Quantidade();
    } catch (const std::exception &) {
        return 0;
    }
}

QString TClassNitgenFingerPrint::FNumeroSerie() const
{
    return vDispositivo->NumeroSerie();
}

bool TClassNitgenFingerPrint::FAtivaDispositivo()
{
    if (vDispositivo->Aberto())
        vDispositivo->Fecha();
    if (!vDispositivo->Abre())
        return false;
    PProcessaCaptura([this] {
        vUltimaCaptura = vDispositivo->Captura();
        return vUltimaCaptura;
    });
    return true;
}

bool TClassNitgenFingerPrint::FDesativaDispositivo()
{
    vDispositivo->Fecha();
    return true;
}

void TClassNitgenFingerPrint::IniciaCaptura(TStatusLeitor vfStatus)
{
    vStatus = vfStatus;
    const auto volta = qScopeGuard([this] { vStatus = sNone; });
    const int placements = vfStatus == sCadastrando ? 3 : 1;
    for (int i = 0; i < placements; ++i)
        FAtivaDispositivo();
}

bool TClassNitgenFingerPrint::FConfere(const QString &pArmazenada, const QString &pCapturada)
{
    return vDispositivo->Confere(pArmazenada, pCapturada);
}

TSenhaBiometrica::TTextosLeitor TClassNitgenFingerPrint::Textos() const
{
    return {u"Erro ao efetuar captura biométrica.("_s, u"Erro ao efetuar leitura biométrica.("_s,
            u"Erro ao efetuar leitura biométrica.("_s, u"Leitura biométrica feita com sucesso."_s};
}

const QString &TClassNitgenFingerPrint::DigitalDeReferencia(int) const
{
    return vDigitais.Digital1;
}
