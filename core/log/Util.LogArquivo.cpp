#include "core/log/Util.LogArquivo.h"

#include "core/util/Util.GlobalVAR.h"

using namespace Qt::StringLiterals;

namespace Util::LogArquivo {

TLogArquivo::TLogArquivo(const QString &pPrefixoLog, TRelogio pRelogio)
    : TLogArquivoBase(pPrefixoLog, true, std::move(pRelogio))
{}

TLogArquivo::~TLogArquivo()
{
    FinalizaLog();
}

TLogArquivo::TPartesLinha TLogArquivo::montaLinha(TTipoLog pNivel, const QDateTime &pAgora,
                                                  const QString &pColuna,
                                                  const QString &pTexto) const
{
    return {u"%1 %2 "_s.arg(pAgora.toString(u"yyyy-MM-dd HH:mm:ss"_s),
                            Util::GlobalVAR::MVersaoSoftware()),
            u" %1 : [%2] %3"_s.arg(Util::Enum::DescricaoNivelLog(pNivel), pColuna, pTexto)};
}

TLogArquivo &Log()
{
    static TLogArquivo MLog{QString()};
    return MLog;
}

} // namespace Util::LogArquivo
