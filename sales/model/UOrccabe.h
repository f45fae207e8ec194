#pragma once
// A quotation of the older design: its header (table ORCCABE) with its items (table ORCITEM).
// The branch, sellers, customers and products are held as their records; the columns hold
// their codes.
#include "catalog/products/UProduto.h"
#include "core/session/UFiliais.h"
#include "partners/records/UCliente.h"
#include "partners/records/UVendedor.h"
#include "sales/model/UPedidoc.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

/// A related record the database did not have is absent.
class TOrcitem
{
    Q_GADGET
    Q_PROPERTY(QString Codorc MEMBER Codorc)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(double Precounit MEMBER Precounit)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(int Ordem MEMBER Ordem)
    Q_PROPERTY(QString Tipopreco MEMBER Tipopreco)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Pendente MEMBER Pendente)
    Q_PROPERTY(QString Entregue MEMBER Entregue)
    Q_PROPERTY(QString Separado MEMBER Separado)
    Q_PROPERTY(double Quantidadeentregue MEMBER Quantidadeentregue)
    Q_PROPERTY(double Comprimento MEMBER Comprimento)
    Q_PROPERTY(double Largura MEMBER Largura)
public:
    std::optional<TFiliais> Filial = TFiliais();
    std::optional<TProduto> Produto = TProduto();
    QString Codorc;
    double Quantidade = 0.0;
    double Descontovlr = 0.0;
    double Precounit = 0.0;
    QString Datahora;
    QString Usuario;
    int Ordem = 0;
    QString Tipopreco;
    double Precocusto = 0.0;
    QString Codgrade;
    QString Pendente;
    QString Entregue;
    QString Separado;
    double Quantidadeentregue = 0.0;
    double Comprimento = 0.0;
    double Largura = 0.0;
};
Q_DECLARE_METATYPE(TOrcitem)

class TColOrcitem : public QList<TOrcitem>
{
public:
    /// None for a position outside the list.
    const TOrcitem *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TOrcitem &pObjOrcitem) { append(pObjOrcitem); }
};

class TOrccabe
{
    Q_GADGET
    Q_PROPERTY(QString Codorc MEMBER Codorc)
    Q_PROPERTY(QDateTime Dataorcamento MEMBER Dataorcamento)
    Q_PROPERTY(QDateTime Validade MEMBER Validade)
    Q_PROPERTY(QString Nomecliente MEMBER Nomecliente)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(double Descontoperc MEMBER Descontoperc)
    Q_PROPERTY(QString Codigofeed MEMBER Codigofeed)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(double Totalorcamento MEMBER Totalorcamento)
    Q_PROPERTY(double Frete MEMBER Frete)
    Q_PROPERTY(QString Codlocal01 MEMBER Codlocal01)
    Q_PROPERTY(QString Codlocal02 MEMBER Codlocal02)
    Q_PROPERTY(QString Codlocal03 MEMBER Codlocal03)
    Q_PROPERTY(double Qtdfrete01 MEMBER Qtdfrete01)
    Q_PROPERTY(double Qtdfrete02 MEMBER Qtdfrete02)
    Q_PROPERTY(double Qtdfrete03 MEMBER Qtdfrete03)
    Q_PROPERTY(QDateTime Vencparc01 MEMBER Vencparc01)
    Q_PROPERTY(QDateTime Vencparc02 MEMBER Vencparc02)
    Q_PROPERTY(QDateTime Vencparc03 MEMBER Vencparc03)
    Q_PROPERTY(QDateTime Vencparc04 MEMBER Vencparc04)
    Q_PROPERTY(QDateTime Vencparc05 MEMBER Vencparc05)
    Q_PROPERTY(QDateTime Vencparc06 MEMBER Vencparc06)
    Q_PROPERTY(double Vlrparc01 MEMBER Vlrparc01)
    Q_PROPERTY(double Vlrparc02 MEMBER Vlrparc02)
    Q_PROPERTY(double Vlrparc03 MEMBER Vlrparc03)
    Q_PROPERTY(double Vlrparc04 MEMBER Vlrparc04)
    Q_PROPERTY(double Vlrparc05 MEMBER Vlrparc05)
    Q_PROPERTY(double Vlrparc06 MEMBER Vlrparc06)
    Q_PROPERTY(QString Codforma MEMBER Codforma)
    Q_PROPERTY(QDateTime Venc1parc MEMBER Venc1parc)
    Q_PROPERTY(double Numparc MEMBER Numparc)
    Q_PROPERTY(double Vlrparc MEMBER Vlrparc)
    Q_PROPERTY(QDateTime Dtentrega MEMBER Dtentrega)
    Q_PROPERTY(QString Vendatroca MEMBER Vendatroca)
    Q_PROPERTY(QString Orcvendatroca MEMBER Orcvendatroca)
    Q_PROPERTY(double Descontodevol MEMBER Descontodevol)
    Q_PROPERTY(double Taxaservico MEMBER Taxaservico)
    Q_PROPERTY(double Vlrentrada MEMBER Vlrentrada)
    Q_PROPERTY(QString Registroemuso MEMBER Registroemuso)
    Q_PROPERTY(double Juros MEMBER Juros)
    Q_PROPERTY(QString Codprazo2 MEMBER Codprazo2)
    Q_PROPERTY(QDateTime Vencparc01_2 MEMBER Vencparc01_2)
    Q_PROPERTY(double Vlrparc01_2 MEMBER Vlrparc01_2)
    Q_PROPERTY(int Codcontato MEMBER Codcontato)
    Q_PROPERTY(double Segurofinanciamento MEMBER Segurofinanciamento)
    Q_PROPERTY(QString Codrota MEMBER Codrota)
    Q_PROPERTY(QString Tipopedidoexp MEMBER Tipopedidoexp)
    Q_PROPERTY(QString Codpedidoexp MEMBER Codpedidoexp)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Codcontentrega MEMBER Codcontentrega)
    Q_PROPERTY(QDateTime Datafaturamento MEMBER Datafaturamento)
    Q_PROPERTY(QString Usouanalisecredito MEMBER Usouanalisecredito)
    Q_PROPERTY(QString Nomecliente2 MEMBER Nomecliente2)
    Q_PROPERTY(double Descpromocao MEMBER Descpromocao)
    Q_PROPERTY(double Descontovalor MEMBER Descontovalor)
    Q_PROPERTY(QString Codmotivonaovenda MEMBER Codmotivonaovenda)
    Q_PROPERTY(QString Cancelado MEMBER Cancelado)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Numcupom MEMBER Numcupom)
    Q_PROPERTY(QString Maquina MEMBER Maquina)
    Q_PROPERTY(QString Tipopedidoimportado MEMBER Tipopedidoimportado)
    Q_PROPERTY(QString Codpedidoimportado MEMBER Codpedidoimportado)
    Q_PROPERTY(QString Datahorapedidopalm MEMBER Datahorapedidopalm)
    Q_PROPERTY(QString Datahoraimportacaopedidopalm MEMBER Datahoraimportacaopedidopalm)
    Q_PROPERTY(QString Obsdtentrega MEMBER Obsdtentrega)
    Q_PROPERTY(QString Datahorafaturamento MEMBER Datahorafaturamento)
    Q_PROPERTY(QString Numliberacao MEMBER Numliberacao)
    Q_PROPERTY(QString Orcenviado MEMBER Orcenviado)
    Q_PROPERTY(QString Nomemaquina MEMBER Nomemaquina)
    Q_PROPERTY(QString Horaentrega MEMBER Horaentrega)
    Q_PROPERTY(QString Gerareserva MEMBER Gerareserva)
    Q_PROPERTY(QString Horafechamento MEMBER Horafechamento)
public:
    std::optional<TFiliais> Filial = TFiliais();
    std::optional<TVendedor> Vendedor = TVendedor();
    std::optional<TVendedor> Vendedor2 = TVendedor();
    std::optional<TCliente> Cliente = TCliente();
    std::optional<TCliente> Cliente2 = TCliente();
    QString Codorc;
    QDateTime Dataorcamento;
    QDateTime Validade;
    QString Nomecliente;
    QString Contato;
    QString Telefone;
    QString Codprazo;
    double Descontoperc = 0.0;
    QString Codigofeed;
    QString Observacao;
    QString Numord;
    double Totalorcamento = 0.0;
    double Frete = 0.0;
    QString Codlocal01;
    QString Codlocal02;
    QString Codlocal03;
    double Qtdfrete01 = 0.0;
    double Qtdfrete02 = 0.0;
    double Qtdfrete03 = 0.0;
    QDateTime Vencparc01;
    QDateTime Vencparc02;
    QDateTime Vencparc03;
    QDateTime Vencparc04;
    QDateTime Vencparc05;
    QDateTime Vencparc06;
    double Vlrparc01 = 0.0;
    double Vlrparc02 = 0.0;
    double Vlrparc03 = 0.0;
    double Vlrparc04 = 0.0;
    double Vlrparc05 = 0.0;
    double Vlrparc06 = 0.0;
    QString Codforma;
    QDateTime Venc1parc;
    double Numparc = 0.0;
    double Vlrparc = 0.0;
    QDateTime Dtentrega;
    QString Vendatroca;
    QString Orcvendatroca;
    double Descontodevol = 0.0;
    double Taxaservico = 0.0;
    double Vlrentrada = 0.0;
    QString Registroemuso;
    double Juros = 0.0;
    QString Codprazo2;
    QDateTime Vencparc01_2;
    double Vlrparc01_2 = 0.0;
    int Codcontato = 0;
    double Segurofinanciamento = 0.0;
    QString Codrota;
    QString Tipopedidoexp;
    QString Codpedidoexp;
    QString Codtvenda;
    QString Codtranspt;
    QString Codcontentrega;
    QDateTime Datafaturamento;
    QString Usouanalisecredito;
    QString Nomecliente2;
    double Descpromocao = 0.0;
    double Descontovalor = 0.0;
    QString Codmotivonaovenda;
    QString Cancelado;
    QString Usuario;
    QString Numcupom;
    QString Maquina;
    QString Tipopedidoimportado;
    QString Codpedidoimportado;
    QString Datahorapedidopalm;
    QString Datahoraimportacaopedidopalm;
    QString Obsdtentrega;
    QString Datahorafaturamento;
    QString Numliberacao;
    QString Orcenviado;
    QString Nomemaquina;
    QString Horaentrega;
    QString Gerareserva;
    QString Horafechamento;
    // Instalments 7 to 10 have no column: kept in memory only.
    double Vlrparc07 = 0.0;
    double Vlrparc08 = 0.0;
    double Vlrparc09 = 0.0;
    double Vlrparc10 = 0.0;
    QDateTime Vencparc07;
    QDateTime Vencparc08;
    QDateTime Vencparc09;
    QDateTime Vencparc10;
    /// Absent for a quotation read with its items that has none.
    std::optional<TColOrcitem> Itens = TColOrcitem();
};
Q_DECLARE_METATYPE(TOrccabe)

class TColOrccabe : public QList<TOrccabe>
{
public:
    /// None for a position outside the list.
    const TOrccabe *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TOrccabe &pObjOrccabe) { append(pObjOrccabe); }
};
