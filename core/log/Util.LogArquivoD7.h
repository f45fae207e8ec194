#pragma once
// The daily log, older variant: level words without padding, optional undated file, and the
// check that compresses log files grown past 10 MiB.
#include "core/log/TLogArquivoBase.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Util::LogArquivoD7 {

class TLogArquivo : public TLogArquivoBase
{
public:
    /// pNomeComData True: file of the day, and the line "**** Log iniciado ****" is written.
    /// False: one undated file ("Log<prefix>.txt"), kept after midnight; no line.
    TLogArquivo(const QString &pPrefixoLog, bool pNomeComData, TRelogio pRelogio = {});
    /// Writes "**** Log finalizado ****", waits for the pending lines and for a running check.
    ~TLogArquivo() override;

    /// Starts the check of the log folder (CompactaLogsGrandes) on a thread of its own and
    /// returns at once.
    void ValidaLogs();

protected:
    TPartesLinha montaLinha(TTipoLog pNivel, const QDateTime &pAgora, const QString &pColuna,
                            const QString &pTexto) const override;

private:
    struct TVerificacao
    {
        std::shared_ptr<std::atomic<bool>> terminou;
        std::jthread thread;
    };
    std::mutex m_travaVerificacoes;
    std::vector<TVerificacao> m_verificacoes;
};

/// The shared log of the program, created on first use and closed at program end.
TLogArquivo &LogPadrao();

/// Size above which a log file is compressed (a file of exactly this size is left alone).
constexpr qint64 kTamanhoMaximoLog = 10485760;

/// Moves every "*.txt*" file of the folder larger than kTamanhoMaximoLog into the archive
/// "<name without extension>-<pHoje as yyyy-mm-dd>.zip" beside it and removes the file.
/// A file that cannot be compressed stays; after trying the others, the first failure is raised
/// as EBase.
void CompactaLogsGrandes(const QString &pPastaLog, const QDate &pHoje);

} // namespace Util::LogArquivoD7
