#pragma once
// A seller of table VENDEND (salesperson, attendant, employee, supervisor, agent or network
// member) and the light record a sales document offers.
#include "core/session/UFiliais.h"
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

/// Every property is a column of VENDEND of the same name: the generic DAO writes them all.
class TVendedor
{
    Q_GADGET
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Codpraca MEMBER Codpraca)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Codrota MEMBER Codrota)
    Q_PROPERTY(QString Codrota2 MEMBER Codrota2)
    Q_PROPERTY(QString Codrota3 MEMBER Codrota3)
    Q_PROPERTY(QString Codrota4 MEMBER Codrota4)
    Q_PROPERTY(QString Codrota5 MEMBER Codrota5)
    Q_PROPERTY(QString Codrota6 MEMBER Codrota6)
    Q_PROPERTY(QString Codrota7 MEMBER Codrota7)
    Q_PROPERTY(QString Codrota8 MEMBER Codrota8)
    Q_PROPERTY(QString Codrota9 MEMBER Codrota9)
    Q_PROPERTY(QString Codrota10 MEMBER Codrota10)
    Q_PROPERTY(QString Tipovendedor MEMBER Tipovendedor)
    Q_PROPERTY(QDateTime Dataultimavisita MEMBER Dataultimavisita)
    Q_PROPERTY(QString Horaini MEMBER Horaini)
    Q_PROPERTY(QString Horafim MEMBER Horafim)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Rg MEMBER Rg)
    Q_PROPERTY(QString Mudaprecopdv MEMBER Mudaprecopdv)
    Q_PROPERTY(QDateTime Ultimavisitamarcada MEMBER Ultimavisitamarcada)
    Q_PROPERTY(QString Senhatransf MEMBER Senhatransf)
    Q_PROPERTY(QString Codsupervisor MEMBER Codsupervisor)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(int Precovendedor MEMBER Precovendedor)
    Q_PROPERTY(QString Codbarrasvend MEMBER Codbarrasvend)
    Q_PROPERTY(QString Senhafarmpop MEMBER Senhafarmpop)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Cod_vendedor_java MEMBER Cod_vendedor_java)
    Q_PROPERTY(QString Codfid MEMBER Codfid)
    Q_PROPERTY(double Valordescontomanga MEMBER Valordescontomanga)
    Q_PROPERTY(int CodVendedorResponsavel MEMBER CodVendedorResponsavel)
    Q_PROPERTY(int LinksForcaVendaPrepostos MEMBER LinksForcaVendaPrepostos)
public:
    QString Codvendedor; // four digits, zeros on the left
    QString Nome;
    QString Endereco;
    QString Bairro;
    QString Codcidade;
    QString Estado;
    QString Cep;
    QString Telefone;
    double Comissao = 0.0;
    QString Email;
    QString Codpraca;
    QString Ativo;
    QString Codrota;
    QString Codrota2;
    QString Codrota3;
    QString Codrota4;
    QString Codrota5;
    QString Codrota6;
    QString Codrota7;
    QString Codrota8;
    QString Codrota9;
    QString Codrota10;
    QString Tipovendedor; // "V" seller, "A" attendant, "C" employee, "S" supervisor, "P" agent, "R"
                          // network member
    QDateTime Dataultimavisita;
    QString Horaini; // lunch break, HHMMSS
    QString Horafim;
    QString Cgccpf;
    QString Inscest;
    QString Rg;
    QString Mudaprecopdv;
    QDateTime Ultimavisitamarcada;
    QString Senhatransf; // kept as typed: other modules compare it; never shown
    QString Codsupervisor;
    QString CodEmpresa;
    QString Codfornec;
    int Precovendedor = 0; // price list: 1, 2, 3, 5 prices 1 to 4, 7 average, 6 cost
    QString Codbarrasvend;
    QString Senhafarmpop; // the same, for the pharmacy programme
    QDateTime Version;
    QString Cod_vendedor_java;
    QString Codfid;
    double Valordescontomanga = 0.0;
    int CodVendedorResponsavel = 0;   // for an agent: its responsible seller
    int LinksForcaVendaPrepostos = 0; // for a seller: how many agents it may have

    /// The branch of CodEmpresa; not a column. None when the finders did not find it.
    std::optional<TFiliais> Filial = TFiliais();

    friend bool operator==(const TVendedor &, const TVendedor &) = default;
};
Q_DECLARE_METATYPE(TVendedor)

class TColVendend : public TColecaoParceiro<TVendedor>
{
};

class TVendedorSimples
{
    Q_GADGET
    Q_PROPERTY(QString CodVendedor MEMBER CodVendedor)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(double Valordescontomanga MEMBER Valordescontomanga)
public:
    QString CodVendedor;
    QString CodEmpresa;
    QString Nome;
    QString Ativo;
    double Comissao = 0.0;
    double Valordescontomanga = 0.0;

    friend bool operator==(const TVendedorSimples &, const TVendedorSimples &) = default;
};
Q_DECLARE_METATYPE(TVendedorSimples)

class TColVendendSimples : public TColecaoParceiro<TVendedorSimples>
{
};
