#include "core/util/UCriptografiaUtil.h"

#include "core/util/Util.Criptografia.h"

namespace UCriptografiaUtil {

namespace {
const Util::Criptografia::TCriptografia &completa()
{
    return Util::Criptografia::TCriptografia::get();
}
} // namespace

QString TCriptografia::encriptaString(const QString &pValor, int pTamanho) const
{
    return completa().encriptaString(pValor, pTamanho);
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    return completa().decriptaString(pValor);
}

QString TCriptografia::EncriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return completa().EncriptaASCII(pString, pTamanho);
}

QString TCriptografia::DecriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return completa().DecriptaASCII(pString, pTamanho);
}

} // namespace UCriptografiaUtil
