#pragma once
// An operation type a tax profile covers, with its CST, CSOSN and CFOP
// (table PERFILIMPOSTO_OPERACAO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPerfilimposto_operacao
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Id_perfilimposto MEMBER Id_perfilimposto)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Cst MEMBER Cst)
    Q_PROPERTY(QString Csosn MEMBER Csosn)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
public:
    int Id = 0;
    int Id_perfilimposto = 0;
    QString Codoper; // operation type of CDOPERC
    QString Cst;
    QString Csosn;
    QString Cfop;

    friend bool operator==(const TPerfilimposto_operacao &,
                           const TPerfilimposto_operacao &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto_operacao)

class TColPerfilimposto_operacao : public QList<TPerfilimposto_operacao>
{
public:
    const TPerfilimposto_operacao &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto_operacao &pOperacao) { append(pOperacao); }
};
