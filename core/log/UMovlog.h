#pragma once
// One row of the audit trail MOVLOG.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TMovlog
{
    Q_GADGET
    Q_PROPERTY(QString Nometab MEMBER Nometab)
    Q_PROPERTY(QString Chave MEMBER Chave)
    Q_PROPERTY(QString Acao MEMBER Acao)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Data MEMBER Data)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString Sistema MEMBER Sistema)
    Q_PROPERTY(QString Observacao MEMBER Observacao)

public:
    QString Nometab;
    QString Chave;
    QString Acao;
    QString Usuario;
    QDateTime Data; // invalid: date-time 0
    QString Hora;
    QString Sistema;
    QString Observacao;

    friend bool operator==(const TMovlog &, const TMovlog &) = default;
};

class TColMovlog : public QList<TMovlog>
{
public:
    const TMovlog &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TMovlog &pObjMovlog) { append(pObjMovlog); }
    void Adiciona(const QString &pTabela, const QString &pChave, const QString &pTipo,
                  const QString &pObservacao)
    {
        TMovlog movlog;
        movlog.Nometab = pTabela;
        movlog.Chave = pChave;
        movlog.Acao = pTipo;
        movlog.Observacao = pObservacao;
        append(movlog);
    }
};
