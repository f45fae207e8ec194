#pragma once
// The header of a purchase order (table OCCABEC) and its items.
#include "purchasing/model/UOcitens.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TOccabec
{
    Q_GADGET
    Q_PROPERTY(QString Numerooc MEMBER Numerooc)
    Q_PROPERTY(QString Codcomprador MEMBER Codcomprador)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QString Ciffob MEMBER Ciffob)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(double Prazo1 MEMBER Prazo1)
    Q_PROPERTY(double Prazo2 MEMBER Prazo2)
    Q_PROPERTY(double Prazo3 MEMBER Prazo3)
    Q_PROPERTY(double Prazo4 MEMBER Prazo4)
    Q_PROPERTY(double Prazo5 MEMBER Prazo5)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Campolivre3 MEMBER Campolivre3)
    Q_PROPERTY(QString Campolivre4 MEMBER Campolivre4)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Temprevpag MEMBER Temprevpag)
    Q_PROPERTY(QString Obsciffob MEMBER Obsciffob)
    Q_PROPERTY(double Vlrfrete MEMBER Vlrfrete)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(double Acrescimo MEMBER Acrescimo)
    Q_PROPERTY(QString Fechado MEMBER Fechado)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Autorizado MEMBER Autorizado)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Codorc MEMBER Codorc)
    Q_PROPERTY(double Icmsubstit MEMBER Icmsubstit)
    Q_PROPERTY(double Encargos MEMBER Encargos)
    Q_PROPERTY(QString Codprazofrete MEMBER Codprazofrete)
    Q_PROPERTY(QString Obsciffob2 MEMBER Obsciffob2)
    Q_PROPERTY(QString Codcotacao MEMBER Codcotacao)
    Q_PROPERTY(double Prazo6 MEMBER Prazo6)
    Q_PROPERTY(double Prazo7 MEMBER Prazo7)
    Q_PROPERTY(int Vezesimpresso MEMBER Vezesimpresso)
    Q_PROPERTY(QString Excluido MEMBER Excluido)
    Q_PROPERTY(QDateTime Dataentrega MEMBER Dataentrega)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString CodPedidoB2B MEMBER CodPedidoB2B)
    Q_PROPERTY(int StatusB2B MEMBER StatusB2B)
    Q_PROPERTY(QString LinkBoletoB2B MEMBER LinkBoletoB2B)
public:
    QString Numerooc;
    QString Codcomprador;
    QString Codfornec;
    QDateTime Dt_emissao;
    QString Ciffob;
    QString Codprazo;
    double Prazo1 = 0.0;
    double Prazo2 = 0.0;
    double Prazo3 = 0.0;
    double Prazo4 = 0.0;
    double Prazo5 = 0.0;
    QString Campolivre1;
    QString Campolivre2;
    QString Campolivre3;
    QString Campolivre4;
    QString Numord;
    QString Observacao;
    QString Temprevpag;
    QString Obsciffob;
    double Vlrfrete = 0.0;
    QString Codmoeda;
    double Descontovlr = 0.0;
    double Acrescimo = 0.0;
    QString Fechado;
    QString Codtranspt;
    QString Autorizado;
    QString Usuario;
    QString Datahora;
    QString Codorc;
    double Icmsubstit = 0.0;
    double Encargos = 0.0;
    QString Codprazofrete;
    QString Obsciffob2;
    QString Codcotacao;
    double Prazo6 = 0.0;
    double Prazo7 = 0.0;
    int Vezesimpresso = 0;
    QString Excluido;
    QDateTime Dataentrega;
    QString Codempresa;
    QString CodPedidoB2B;
    int StatusB2B = -1;
    QString LinkBoletoB2B;
    /// The items; never filled by the DAO.
    TColOcitens vItens;

    /// What is still to be delivered over all items.
    double QtdRestante() const;
    // 0 for an order without a number; freight, discount, surcharge and charges of the header
    // are in none of them.
    double TotalBruto(const TContextoTotaisOC &pContexto) const;
    double TotalLiquido(const TContextoTotaisOC &pContexto) const;
    double TotalComIPI(const TContextoTotaisOC &pContexto) const;
    double TotalOC(const TContextoTotaisOC &pContexto) const;

    friend bool operator==(const TOccabec &, const TOccabec &) = default;
};
Q_DECLARE_METATYPE(TOccabec)

class TColOccabec : public QList<TOccabec>
{
public:
    using QList<TOccabec>::QList;
    const TOccabec &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TOccabec &pObjOccabec) { append(pObjOccabec); }
};
