#pragma once
// The daily log, newer variant: each line carries the program's version and a six-character
// level.
#include "core/log/TLogArquivoBase.h"

#include <atomic>

namespace Util::LogArquivo {

class TLogArquivo : public TLogArquivoBase
{
public:
    /// pPrefixoLog: empty for the executable's name. Creates the folder; writes no line.
    explicit TLogArquivo(const QString &pPrefixoLog, TRelogio pRelogio = {});
    /// Writes "**** Log finalizado ****" and waits for the pending lines.
    ~TLogArquivo() override;

    bool LogAtivo() const { return vLogAtivo.load(); }
    void setLogAtivo(bool pAtivo) { vLogAtivo = pAtivo; }

protected:
    bool linhaAtiva() const override { return vLogAtivo.load(); }
    TPartesLinha montaLinha(TTipoLog pNivel, const QDateTime &pAgora, const QString &pColuna,
                            const QString &pTexto) const override;

private:
    std::atomic<bool> vLogAtivo{true};
};

/// The shared log of the program, created on first use and closed at program end.
TLogArquivo &Log();

} // namespace Util::LogArquivo
