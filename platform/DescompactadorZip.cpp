#include "platform/DescompactadorZip.h"

#include "platform/CompactadorZip.h"
#include "platform/EBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct TFechaZip
{
    void operator()(zip_t *pArquivo) const { zip_discard(pArquivo); }
};
struct TFechaMembro
{
    void operator()(zip_file_t *pMembro) const { zip_fclose(pMembro); }
};

bool saiDaPasta(const QString &pNome)
{
    return pNome.startsWith(u'/') || pNome.contains(u'\\') || pNome.contains(u':')
           || QDir::cleanPath(pNome).startsWith(u".."_s);
}

} // namespace

namespace DescompactadorZip {

void Extrai(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro)
{
    const QString acao =
        u"Não foi possível descompactar \"%1\" em \"%2\"."_s.arg(pArquivoZip, pPastaDestino);
    if (!QFileInfo(pPastaDestino).isDir())
        throw EBase(mensagemComMotivo(acao, u"A pasta de destino não existe."_s));
    int codigo = 0;
    std::unique_ptr<zip_t, TFechaZip> arquivo(
        zip_open(QFile::encodeName(pArquivoZip).constData(), ZIP_RDONLY, &codigo));
    if (!arquivo)
        throw EBase(mensagemComMotivo(acao, CompactadorZip::motivoErroZip(codigo)));
    const QDir destino(pPastaDestino);
    const zip_int64_t quantidade = zip_get_num_entries(arquivo.get(), 0);
    for (zip_int64_t i = 0; i < quantidade; ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(arquivo.get(), zip_uint64_t(i), 0));
        if (nome.endsWith(u'/'))
            continue; // folders are made for the files they hold
        if (saiDaPasta(nome))
            throw EBase(mensagemComMotivo(acao, u"O arquivo contém o caminho \"%1\"."_s.arg(nome)));
        if (!pFiltro.isEmpty() && !QDir::match(pFiltro, QFileInfo(nome).fileName()))
            continue;
        std::unique_ptr<zip_file_t, TFechaMembro> membro(
            zip_fopen_index(arquivo.get(), zip_uint64_t(i), 0));
        if (!membro)
            throw EBase(
                mensagemComMotivo(acao, QString::fromLocal8Bit(zip_strerror(arquivo.get()))));
        const QString caminho = destino.filePath(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile saida(caminho);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EBase(mensagemComMotivo(acao, saida.errorString()));
        char bloco[65536];
        zip_int64_t lidos = 0;
        while ((lidos = zip_fread(membro.get(), bloco, sizeof bloco)) > 0)
            if (saida.write(bloco, lidos) != lidos)
                throw EBase(mensagemComMotivo(acao, saida.errorString()));
        if (lidos < 0)
            throw EBase(
                mensagemComMotivo(acao, QString::fromLocal8Bit(zip_file_strerror(membro.get()))));
    }
}

} // namespace DescompactadorZip
