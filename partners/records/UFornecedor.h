#pragma once
// A supplier of table FORNECE, keyed by its code alone, and the light record of its contact
// columns.
#include "partners/records/ColecaoParceiro.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class TFornecedor
{
    Q_GADGET
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Nomefantasia MEMBER Nomefantasia)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Codtipo MEMBER Codtipo)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Ctctbred MEMBER Ctctbred)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Pessoa_fj MEMBER Pessoa_fj)
    Q_PROPERTY(QString Homepage MEMBER Homepage)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Celular MEMBER Celular)
    Q_PROPERTY(QString Inscmunicipal MEMBER Inscmunicipal)
    Q_PROPERTY(QString Tipofornece MEMBER Tipofornece)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(QString Complemento MEMBER Complemento)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(QString Optantesimples MEMBER Optantesimples)
    Q_PROPERTY(QString Codmunicipio MEMBER Codmunicipio)
    Q_PROPERTY(int Identificacao MEMBER Identificacao)
    Q_PROPERTY(int CaraTribut MEMBER CaraTribut)
    Q_PROPERTY(int RegTributario MEMBER RegTributario)
    Q_PROPERTY(int DetalheRegime MEMBER DetalheRegime)
public:
    QString Codfornec;
    QString Nome;
    QString Nomefantasia;
    QString Bairro;
    QString Cep;
    QString Campolivre1;
    QString Campolivre2;
    QString Cgccpf;
    QString Codcidade;
    QString Codtipo;
    QString Contacx;
    QString Contato;
    QString Ctctbred;
    QString Endereco;
    QString Estado;
    QString Fax;
    QString Fone;
    QString Inscest;
    QString Observacao;
    QString Pessoa_fj;
    QString Homepage;
    QString Email;
    QString Ativo;
    QString Codcliente;
    QString Celular;
    QString Inscmunicipal;
    QString Tipofornece;
    double Comissao = 0.0;
    QString Complemento;
    QString Numero;
    QString Optantesimples; // not kept by the supplier DAO
    QString Codmunicipio;   // not kept by the supplier DAO
    int Identificacao = 0;  // not kept by the supplier DAO
    // Tax characteristic, regime and regime detail; 99 until one is chosen.
    int CaraTribut = 99;
    int RegTributario = 99;
    int DetalheRegime = 99;

    friend bool operator==(const TFornecedor &, const TFornecedor &) = default;
};
Q_DECLARE_METATYPE(TFornecedor)

class TColFornecedor : public TColecaoParceiro<TFornecedor>
{
};

class TFornecedorBasico
{
    Q_GADGET
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Nomefantasia MEMBER Nomefantasia)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Celular MEMBER Celular)
public:
    QString Codfornec;
    QString Nome;
    QString Nomefantasia;
    QString Cgccpf;
    QString Email;
    QString Ativo;
    QString Fone;
    QString Codcliente;
    QString Celular;

    friend bool operator==(const TFornecedorBasico &, const TFornecedorBasico &) = default;
};
Q_DECLARE_METATYPE(TFornecedorBasico)
