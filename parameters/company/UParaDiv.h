#pragma once
// One company-wide key-value parameter of table PARADIV.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParaDiv
{
    Q_GADGET
    Q_PROPERTY(QString Id_descricao READ Id_descricao WRITE setId_descricao)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
    Q_PROPERTY(QString CampoString MEMBER CampoString)
    Q_PROPERTY(QString CampoChar MEMBER CampoChar)
    Q_PROPERTY(QDateTime CampoDate MEMBER CampoDate)
    Q_PROPERTY(int CampoInteger MEMBER CampoInteger)
    Q_PROPERTY(double CampoFloat MEMBER CampoFloat)
    Q_PROPERTY(QString CampoBlob MEMBER CampoBlob)
public:
    const QString &Id_descricao() const { return m_idDescricao; }
    /// Names are kept in capitals: readers ask for them so.
    void setId_descricao(const QString &pNome) { m_idDescricao = pNome.toUpper(); }

    QString Tipo; // "S" text, "C" character, "D" date, "F" decimal, "I" integer, "B" long text
    QString CampoString;
    QString CampoChar;
    QDateTime CampoDate;
    int CampoInteger = 0;
    double CampoFloat = 0.0;
    QString CampoBlob;

    friend bool operator==(const TParaDiv &, const TParaDiv &) = default;

private:
    QString m_idDescricao;
};
Q_DECLARE_METATYPE(TParaDiv)

class TColParaDiv : public QList<TParaDiv>
{
};
