#include "platform/DispositivoBiometrico.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TDispositivoBiometrico::~TDispositivoBiometrico() = default;

std::unique_ptr<TDispositivoBiometrico> DispositivoBiometrico::Cria(TFamiliaLeitor pFamilia)
{
    const QString sdk = pFamilia == TFamiliaLeitor::ZK ? u"ZKFPEngX"_s : u"NBioBSPCOM.NBioBSP"_s;
    throw EBase(u"O componente do leitor ("_s + sdk
                + u") não está disponível neste sistema operacional."_s);
}
