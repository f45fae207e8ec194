#include "shell/printing/UFilePage.h"

#include "platform/CodePage1252.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString marcaInicio(int pPagina)
{
    return u"[Pag%1 INICIO]"_s.arg(pPagina);
}
QString marcaFim(int pPagina)
{
    return u"[Pag%1 FIM]"_s.arg(pPagina);
}
QString marcaLinha(int pPagina, int pLinha)
{
    return u"[Pag%1,Lin%2]="_s.arg(pPagina).arg(pLinha);
}

// A record without its line end.
QString semFimDeLinha(const QByteArray &pLinha)
{
    QByteArray linha = pLinha;
    if (linha.endsWith('\n'))
        linha.chop(1);
    if (linha.endsWith('\r'))
        linha.chop(1);
    return CodePage1252::Decodifica(linha);
}

// The page number a record names, when it names one.
std::optional<int> paginaDoRegistro(const QString &pRegistro)
{
    static const QRegularExpression padrao(u"^\\[Pag(\\d+)(?:,Lin\\d+\\]=| INICIO\\]$| FIM\\]$)"_s);
    const auto achado = padrao.match(pRegistro);
    if (!achado.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int pagina = achado.captured(1).toInt(&ok);
    return ok ? std::optional<int>(pagina) : std::nullopt;
}

} // namespace

TFilePage::TFilePage()
    : mFileName(QDir::currentPath() + u"/filepage1.txt"_s)
{}

TFilePage::~TFilePage()
{
    if (!mFileError && mFileTxt.isOpen())
        mFileTxt.close();
}

bool TFilePage::CriaFile()
{
    mFileError = false;
    mIndexado = false;
    mFileTxt.close();
    mFileTxt.setFileName(mFileName);
    if (QFile::exists(mFileName))
        QFile::remove(mFileName);
    if (!mFileTxt.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mFileError = true;
        return false;
    }
    mLastPage = 0;
    mLastLine = 0;
    return true;
}

bool TFilePage::OpenFile()
{
    mFileError = false;
    mIndexado = false;
    mFileTxt.close();
    mFileTxt.setFileName(mFileName);
    if (!mFileTxt.open(QIODevice::ReadOnly)) {
        mFileError = true;
        return false;
    }
    mLastPage = 0;
    mLastLine = 0;
    return true;
}

void TFilePage::escreveRegistro(const QString &pRegistro)
{
    QByteArray bytes = CodePage1252::TentaCodificar(pRegistro).value_or(QByteArray());
    if (bytes.isEmpty() && !pRegistro.isEmpty()) {
        // A character the page cannot carry becomes "?", so the line keeps its columns.
        for (const QChar c : pRegistro)
            bytes.append(char(CodePage1252::Byte(c).value_or('?')));
    }
    bytes.append("\r\n");
    mFileTxt.write(bytes);
}

void TFilePage::WriteLine(int pNumPage, int pNumLine, const QString &pLine)
{
    if (mFileError || !mFileTxt.isOpen())
        return;
    if (pNumPage <= 1 && pNumLine <= 1) {
        mLastPage = 0;
        mLastLine = 0;
    }
    if (pNumPage != mLastPage && mLastPage > 0)
        escreveRegistro(marcaFim(mLastPage));
    if (pNumLine == 1)
        escreveRegistro(marcaInicio(pNumPage));
    escreveRegistro(marcaLinha(pNumPage, pNumLine) + pLine);
    mLastPage = pNumPage;
    mLastLine = pNumLine;
}

void TFilePage::SaveFile()
{
    if (mFileError || !mFileTxt.isOpen())
        return;
    escreveRegistro(marcaFim(mLastPage));
    mFileTxt.flush();
    mFileTxt.close();
}

void TFilePage::indexa()
{
    mInicioPagina.clear();
    int registros = 0;
    std::optional<int> paginaUltimo;
    mFileTxt.seek(0);
    while (!mFileTxt.atEnd()) {
        const qint64 posicao = mFileTxt.pos();
        const QString registro = semFimDeLinha(mFileTxt.readLine());
        if (registro.trimmed().isEmpty())
            continue; // trailing blank lines are not records
        ++registros;
        paginaUltimo = paginaDoRegistro(registro);
        // A page starts at its first record: reports without a page header number their lines
        // from 0 and write no start marker, and must print again all the same.
        if (paginaUltimo && !mInicioPagina.contains(*paginaUltimo)
            && !registro.endsWith(u" FIM]"_s))
            mInicioPagina.insert(*paginaUltimo, posicao);
    }
    mTotalPaginas = paginaUltimo ? *paginaUltimo : registros + 1;
    mFileTxt.seek(0);
    mIndexado = true;
}

bool TFilePage::ReadPage(int pNumPage, QString &pPage)
{
    pPage.clear();
    if (mFileError || !mFileTxt.isOpen() || !mFileTxt.isReadable())
        return false;
    if (!mIndexado)
        indexa();
    const auto inicio = mInicioPagina.constFind(pNumPage);
    if (inicio == mInicioPagina.constEnd())
        return false;
    mFileTxt.seek(*inicio);
    const QString marcador = marcaInicio(pNumPage);
    const QString prefixo = u"[Pag%1,Lin"_s.arg(pNumPage);
    static const QRegularExpression linha(u"^\\[Pag\\d+,Lin(\\d+)\\]="_s);
    while (!mFileTxt.atEnd()) {
        const QString registro = semFimDeLinha(mFileTxt.readLine());
        if (registro.trimmed().isEmpty() || registro == marcador)
            continue;
        const auto pagina = paginaDoRegistro(registro);
        if (!pagina || *pagina != pNumPage || !registro.startsWith(prefixo))
            break; // the end marker, or a record of another page
        const auto achado = linha.match(registro);
        mLastLine = achado.captured(1).toInt();
        pPage += registro.mid(achado.capturedLength()) + u"\r\n"_s;
    }
    mLastPage = pNumPage;
    return true;
}

int TFilePage::TotNumPages()
{
    if (mFileError || !mFileTxt.isOpen() || !mFileTxt.isReadable())
        return 0;
    if (!mIndexado)
        indexa();
    mLastPage = 0;
    mLastLine = 0;
    return mTotalPaginas;
}

void TFilePage::DeleteFile()
{
    if (mFileError)
        return;
    mFileTxt.close();
    QFile::remove(mFileName);
}
