#pragma once
// The report page file: every printed line tagged with its page and line, each page framed by a
// start and an end marker, so that a report can be printed again later, whole or page by page.
// Windows-1252 text with CR LF line ends, as other modules read it.
#include <QFile>
#include <QHash>
#include <QString>

class TFilePage
{
public:
    TFilePage();
    ~TFilePage();
    TFilePage(const TFilePage &) = delete;
    TFilePage &operator=(const TFilePage &) = delete;

    QString FileName() const { return mFileName; }
    void SetFileName(const QString &pFileName) { mFileName = pFileName; }
    bool FileError() const { return mFileError; }
    void SetFileError(bool pValue) { mFileError = pValue; }

    /// Replaces any file of that name with a new empty one; false (and FileError) when it cannot.
    bool CriaFile();
    /// Opens the file for reading; false (and FileError) when it cannot.
    bool OpenFile();
    /// Records one line; a line 1 opens its page, a line of another page closes the last one.
    void WriteLine(int pNumPage, int pNumLine, const QString &pLine);
    /// Closes the last page and the file.
    void SaveFile();
    /// The lines of the page, each ending in CR LF; false when the file has no record of it.
    bool ReadPage(int pNumPage, QString &pPage);
    /// The page number of the last record; records + 1 when that one has none (1 when empty).
    int TotNumPages();
    /// Deletes the file, unless creating or opening it failed.
    void DeleteFile();

private:
    void escreveRegistro(const QString &pRegistro);
    void indexa();

    QFile mFileTxt;
    QString mFileName;
    bool mFileError = false;
    int mLastPage = 0;
    int mLastLine = 0;
    // Reading: where each page's start marker lies, and the page count, found in one pass.
    QHash<int, qint64> mInicioPagina;
    int mTotalPaginas = 1;
    bool mIndexado = false;
};
