#pragma once
// A professional of table PROFISSIONAL, keyed by code and branch: a partner named on sales
// documents who earns a commission, optionally linked to a seller.
#include "core/session/UFiliais.h"
#include "partners/records/ColecaoParceiro.h"
#include "partners/records/UVendedor.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TProfissional
{
    Q_GADGET
    Q_PROPERTY(QString Codprof MEMBER Codprof)
    Q_PROPERTY(QString Codtipoprof MEMBER Codtipoprof)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Celular MEMBER Celular)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QDateTime Dt_nascimento MEMBER Dt_nascimento)
    Q_PROPERTY(QString Pessoa_fj MEMBER Pessoa_fj)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Rg MEMBER Rg)
    Q_PROPERTY(QDateTime Dt_cadastro MEMBER Dt_cadastro)
    Q_PROPERTY(QString Estadocivil MEMBER Estadocivil)
    Q_PROPERTY(QString Quantfilhos MEMBER Quantfilhos)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(QString Complemento MEMBER Complemento)
public:
    QString Codprof;
    QString Codtipoprof;
    QString Ativo;
    double Comissao = 0.0;
    QString Nome;
    QString Endereco;
    QString Bairro;
    QString Codcidade;
    QString Estado;
    QString Cep;
    QString Telefone;
    QString Celular;
    QString Fax;
    QString Email;
    QDateTime Dt_nascimento;
    QString Pessoa_fj;
    QString Cgccpf;
    QString Inscest;
    QString Rg;
    QDateTime Dt_cadastro;
    QString Estadocivil;
    QString Quantfilhos;
    QString Numero;
    QString Complemento;
    /// The branch; its Codempresa is CODEMPRESA, the second part of the key.
    std::optional<TFiliais> Filial = TFiliais();
    /// The linked seller; its Codvendedor is CODVENDEDOR. None when the code names no seller.
    std::optional<TVendedor> Vendedor = TVendedor();
    /// The linked seller's branch as read; CODEMPRESAVEND is written from the seller's own.
    std::optional<TFiliais> Filialvend = TFiliais();

    friend bool operator==(const TProfissional &, const TProfissional &) = default;
};
Q_DECLARE_METATYPE(TProfissional)

class TColProfissional : public TColecaoParceiro<TProfissional>
{
};
