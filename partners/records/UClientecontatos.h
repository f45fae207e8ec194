#pragma once
// A contact of a customer (CLIENTECONTATOS): who to reach and which documents are e-mailed to it.
#include <QList>
#include <QMetaType>
#include <QString>

class TClientecontatos
{
    Q_GADGET
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Departamento MEMBER Departamento)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Enviaremailnfe MEMBER Enviaremailnfe)
    Q_PROPERTY(int Codclientecontatos MEMBER Codclientecontatos)
    Q_PROPERTY(QString Enviaremailorcamento MEMBER Enviaremailorcamento)
    Q_PROPERTY(QString Enviaremailpdv MEMBER Enviaremailpdv)
    Q_PROPERTY(int Enviaremailboleto MEMBER Enviaremailboleto)
public:
    QString Codcliente;
    QString Contato;
    QString Departamento;
    QString Telefone;
    QString Email;
    QString Fax;
    QString Enviaremailnfe; // "S": NF-e and NFS-e e-mails
    int Codclientecontatos = 0;
    QString Enviaremailorcamento; // "S": quotations
    QString Enviaremailpdv;       // "S": point-of-sale documents
    int Enviaremailboleto = 0;    // 1: bank slips
};

Q_DECLARE_METATYPE(TClientecontatos)

class TColClientecontatos : public QList<TClientecontatos>
{
public:
    /// None for a position outside the list.
    const TClientecontatos *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TClientecontatos &pObjClientecontatos) { append(pObjClientecontatos); }
};
