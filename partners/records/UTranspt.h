#pragma once
// A carrier of table TRANSPT, keyed by its code alone.
#include "partners/records/ColecaoParceiro.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class TTranspt
{
    Q_GADGET
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Codemfornece MEMBER Codemfornece)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Cadfornecedor MEMBER Cadfornecedor)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Localatuacao MEMBER Localatuacao)
    Q_PROPERTY(QString Pessoa_fj MEMBER Pessoa_fj)
    Q_PROPERTY(QString Refcomercial MEMBER Refcomercial)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Homepage MEMBER Homepage)
    Q_PROPERTY(QString Placa MEMBER Placa)
    Q_PROPERTY(QString Inscmunicipal MEMBER Inscmunicipal)
    Q_PROPERTY(QString Transporteproprio MEMBER Transporteproprio)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(int Idtransptecom MEMBER Idtransptecom)
    Q_PROPERTY(QString Integraecom MEMBER Integraecom)
    Q_PROPERTY(QString Numero MEMBER Numero)
public:
    QString Codtranspt;
    QString Nome;
    QString Codemfornece; // supplier linked to the carrier; goods receipt needs it for FOB freight
    QString Bairro;
    QString Cadfornecedor;
    QString Cep;
    QString Cgccpf;
    QString Codcidade;
    QString Contato;
    QString Endereco;
    QString Estado;
    QString Fax;
    QString Fone;
    QString Inscest;
    QString Localatuacao;
    QString Pessoa_fj;
    QString Refcomercial;
    QString Email;
    QString Homepage;
    QString Placa;
    QString Inscmunicipal;
    QString Transporteproprio;
    QString Observacao;
    int Idtransptecom = 0;
    QString Integraecom;
    QString Numero;

    /// Every text empty and the e-commerce id 0, as a new carrier.
    void LimpaDados() { *this = TTranspt(); }

    friend bool operator==(const TTranspt &, const TTranspt &) = default;
};
Q_DECLARE_METATYPE(TTranspt)

class TColTranspt : public TColecaoParceiro<TTranspt>
{
};
