#pragma once
// Reader of fiscal XML by plain text search, without a DOM: cut a group out level by level with
// rExtrai, then read its fields and attributes converted by field type. Missing tags never fail;
// only contents that cannot be converted do.
#include "core/xml/pcnGerador.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

class TLeitor
{
public:
    TLeitor();

    QString Arquivo;
    QString Grupo;
    bool FloatIsIntString = false; // decimals carry no separator: the last N digits are decimals

    /// Loads a text file (byte-order mark, else code page 1252), lines joined with CR LF and a
    /// CR LF after the last; raises EBase when the file cannot be read.
    bool CarregarArquivo(const QString &CaminhoArquivo);
    /// Arquivo becomes the device's text (UTF-8).
    bool CarregarArquivo(QIODevice &Stream);

    /// The item-th group from the text of level nivel - 1, kept as level nivel and as Grupo;
    /// empty when the start tag is absent. Levels 1 to 10; another level raises EBase.
    QString rExtrai(int nivel, const QString &TagInicio, const QString &TagFim = {}, int item = 1);
    /// The content of element TAG in Grupo, converted by type (QString, int, qint64, double,
    /// QDate, QTime or QDateTime; a null date or time when empty). Raises EBase for the types
    /// that cannot be read and EConvertError for a malformed date or time.
    QVariant rCampo(TpcnTipoCampo Tipo, const QString &TAG, const QString &TAGparada = {});
    QString rCampoCNPJCPF(const QString &TAGparada = {});
    QString rAtributo(const QString &Atributo, const QString &Tag = {});
    static int PosLast(const QString &SubStr, const QString &S);
    void GroupStore();
    void GroupRestore(bool ARemoveLast = true);

    const QString &Nivel(int pNivel) const { return m_nivel.at(pNivel); }

private:
    QStringList m_nivel;
    QStringList m_grupos;
};

/// A field's trimmed content converted by type as rCampo does (tag names the field in the
/// message of the types that cannot be read).
QVariant ConverteCampo(TpcnTipoCampo Tipo, const QString &conteudo, const QString &tag,
                       bool FloatIsIntString = false);

/// Named (the HTML set of accented letters and the XML five) and numeric character references
/// decoded; an unknown name, or "&" with no later ";", stays as written.
QString DecodificaEntidades(const QString &pTexto);
