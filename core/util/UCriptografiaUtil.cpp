#include "core/util/UCriptografiaUtil.h"

#include "core/util/Util.Criptografia.h"

namespace UCriptografiaUtil {

namespace {
const Util::Criptografia::TCriptografia &completaCriptografiaUtil()
{
    return Util::Criptografia::TCriptografia::get();
}
} // namespace

QString TCriptografia::encriptaString(const QString &pValor, int pTamanho) const
{
    return completaCriptografiaUtil().encriptaString(pValor, pTamanho);
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    return completaCriptografiaUtil().decriptaString(pValor);
}

QString TCriptografia::EncriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return completaCriptografiaUtil().EncriptaASCII(pString, pTamanho);
}

QString TCriptografia::DecriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return completaCriptografiaUtil().DecriptaASCII(pString, pTamanho);
}

} // namespace UCriptografiaUtil
