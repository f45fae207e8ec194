#include "core/log/Util.LogArquivoD7.h"

#include "core/util/Util.Enum.h"
#include "platform/CompactadorZip.h"
#include "platform/EBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace Util::LogArquivoD7 {

TLogArquivo::TLogArquivo(const QString &pPrefixoLog, bool pNomeComData, TRelogio pRelogio)
    : TLogArquivoBase(pPrefixoLog, pNomeComData, std::move(pRelogio))
{
    if (pNomeComData)
        Info(this, u"**** Log iniciado ****"_s);
}

TLogArquivo::~TLogArquivo()
{
    {
        std::lock_guard trava(m_travaVerificacoes);
        m_verificacoes.clear(); // joins
    }
    FinalizaLog();
}

TLogArquivo::TPartesLinha TLogArquivo::montaLinha(TTipoLog pNivel, const QDateTime &pAgora,
                                                  const QString &pColuna,
                                                  const QString &pTexto) const
{
    return {
        pAgora.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u' ',
        // The same level words as the other log, without their padding.
        u" %1 : [%2] %3"_s.arg(Util::Enum::DescricaoNivelLog(pNivel).trimmed(), pColuna, pTexto)};
}

void TLogArquivo::ValidaLogs()
{
    std::lock_guard trava(m_travaVerificacoes);
    std::erase_if(m_verificacoes, [](const TVerificacao &v) { return v.terminou->load(); });
    auto terminou = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([this, terminou, pasta = CaminhoLog(), hoje = Agora().date()] {
        try {
            CompactaLogsGrandes(pasta, hoje);
        } catch (const std::exception &e) {
            // Best effort: a file left uncompressed is tried again at the next check.
            ErroExcecao(this, e);
        }
        *terminou = true;
    });
    m_verificacoes.push_back({std::move(terminou), std::move(thread)});
}

TLogArquivo &LogPadrao()
{
    static TLogArquivo MLogPadrao{QString(), true};
    return MLogPadrao;
}

void CompactaLogsGrandes(const QString &pPastaLog, const QDate &pHoje)
{
    const QDir pasta(pPastaLog);
    const QFileInfoList arquivos = pasta.entryInfoList({u"*.txt*"_s}, QDir::Files, QDir::Name);
    std::optional<EBase> primeiraFalha;
    for (const QFileInfo &arquivo : arquivos) {
        if (arquivo.size() <= kTamanhoMaximoLog)
            continue;
        const QString zip = pasta.filePath(
            u"%1-%2.zip"_s.arg(arquivo.completeBaseName(), pHoje.toString(u"yyyy-MM-dd"_s)));
        try {
            CompactadorZip::AdicionaArquivo(zip, arquivo.filePath());
            QFile::remove(arquivo.filePath());
        } catch (const EBase &e) {
            if (!primeiraFalha)
                primeiraFalha = e;
        }
    }
    if (primeiraFalha)
        throw *primeiraFalha;
}

} // namespace Util::LogArquivoD7
