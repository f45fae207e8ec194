#include "platform/CompactadorZip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace CompactadorZip {

QString motivoErroZip(int pCodigo)
{
    zip_error_t erro;
    zip_error_init_with_code(&erro, pCodigo);
    const QString motivo = QString::fromLocal8Bit(zip_error_strerror(&erro));
    zip_error_fini(&erro);
    return motivo;
}

void AdicionaArquivo(const QString &pArquivoZip, const QString &pArquivo)
{
    const QString acao =
        u"Não foi possível compactar \"%1\" em \"%2\"."_s.arg(pArquivo, pArquivoZip);
    int codigo = 0;
    zip_t *arquivo = zip_open(QFile::encodeName(pArquivoZip).constData(), ZIP_CREATE, &codigo);
    if (!arquivo)
        throw EBase(mensagemComMotivo(acao, motivoErroZip(codigo)));
    const auto falha = [&]() {
        const QString motivo = QString::fromLocal8Bit(zip_strerror(arquivo));
        zip_discard(arquivo);
        return EBase(mensagemComMotivo(acao, motivo));
    };
    zip_source_t *origem = zip_source_file(arquivo, QFile::encodeName(pArquivo).constData(), 0, -1);
    if (!origem)
        throw falha();
    const QByteArray nome = QFileInfo(pArquivo).fileName().toUtf8();
    const zip_int64_t indice =
        zip_file_add(arquivo, nome.constData(), origem, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(origem);
        throw falha();
    }
    if (zip_set_file_compression(arquivo, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0) != 0)
        throw falha();
    if (zip_close(arquivo) != 0)
        throw falha();
}

} // namespace CompactadorZip
