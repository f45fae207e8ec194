#pragma once
// The recipient typed into an outgoing invoice for a walk-in or foreign customer, and the
// unsigned XML of a service note (table COMPLNF).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TComplnf
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Numeronfe MEMBER Numeronfe)
    Q_PROPERTY(QString Complementonfe MEMBER Complementonfe)
    Q_PROPERTY(QString Codpais MEMBER Codpais)
    Q_PROPERTY(QString Pessoa_fj MEMBER Pessoa_fj)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Inscmunicipal MEMBER Inscmunicipal)
    Q_PROPERTY(QString Xmlnaoassinado MEMBER Xmlnaoassinado)
    Q_PROPERTY(QString Clienteavulso MEMBER Clienteavulso)
    Q_PROPERTY(QString DocEstrangeiro MEMBER DocEstrangeiro)
public:
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Codpedido;
    QString Nome;
    QString Endereco;
    QString Bairro;
    QString Codcidade;
    QString Estado;
    QString Fone;
    QString Cep;
    QString Cgccpf;
    QString Inscest;
    QString Numeronfe;
    QString Complementonfe;
    QString Codpais;
    QString Pessoa_fj;
    QString Email;
    QString Inscmunicipal;
    QString Xmlnaoassinado;
    QString Clienteavulso;
    QString DocEstrangeiro; ///< column DOCUMENTOESTRANGEIRO

    friend bool operator==(const TComplnf &, const TComplnf &) = default;
};
Q_DECLARE_METATYPE(TComplnf)

/// Its records in the order they were added.
class TColComplnf : public QList<TComplnf>
{
public:
    using QList<TComplnf>::QList;
    const TComplnf &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TComplnf &pObj) { append(pObj); }
};
