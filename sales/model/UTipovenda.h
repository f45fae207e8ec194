#pragma once
// A sale type (table TIPOVENDA): the price a document uses, the type's discount or surcharge, the
// profit percentages over cost and the progressive-discount setting.
#include <QList>
#include <QMetaType>
#include <QString>

class TTipovenda
{
    Q_GADGET
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int Usarpreco MEMBER Usarpreco)
    Q_PROPERTY(double Descperc MEMBER Descperc)
    Q_PROPERTY(double Comissaovlr MEMBER Comissaovlr)
    Q_PROPERTY(QString Vendaavista MEMBER Vendaavista)
    Q_PROPERTY(QString Brinde MEMBER Brinde)
    Q_PROPERTY(double Acrescimoperc MEMBER Acrescimoperc)
    Q_PROPERTY(double Perc_lucro_p1 MEMBER Perc_lucro_p1)
    Q_PROPERTY(double Perc_lucro_p2 MEMBER Perc_lucro_p2)
    Q_PROPERTY(double Perc_lucro_p3 MEMBER Perc_lucro_p3)
    Q_PROPERTY(double Perc_lucro_p4 MEMBER Perc_lucro_p4)
    Q_PROPERTY(QString Validaprazoconvenio MEMBER Validaprazoconvenio)
    Q_PROPERTY(QString Validaprazofinanceira MEMBER Validaprazofinanceira)
    Q_PROPERTY(bool UsaDescontoProgressivo MEMBER UsaDescontoProgressivo)
    Q_PROPERTY(int MesesDescontoProgressivo MEMBER MesesDescontoProgressivo)
    Q_PROPERTY(int IncidePrecoPromocional MEMBER IncidePrecoPromocional)
    Q_PROPERTY(int Desconsidera_Preco_Promocional MEMBER Desconsidera_Preco_Promocional)
    Q_PROPERTY(int MostraDescontoAcrescimo MEMBER MostraDescontoAcrescimo)
    Q_PROPERTY(int Ativo MEMBER Ativo)
public:
    QString Codtvenda;
    QString Descricao;
    /// 1 to 5: one of the product's sale prices; 6 cost; 7 average cost; 8 cost plus profit.
    int Usarpreco = 0;
    double Descperc = 0.0;
    double Comissaovlr = 0.0;
    QString Vendaavista;
    QString Brinde;
    double Acrescimoperc = 0.0;
    double Perc_lucro_p1 = 0.0;
    double Perc_lucro_p2 = 0.0;
    double Perc_lucro_p3 = 0.0;
    double Perc_lucro_p4 = 0.0;
    QString Validaprazoconvenio;
    QString Validaprazofinanceira;
    bool UsaDescontoProgressivo = false;
    int MesesDescontoProgressivo = 0;
    int IncidePrecoPromocional = 0;
    int Desconsidera_Preco_Promocional = 0; // read only
    int MostraDescontoAcrescimo = 0;
    int Ativo = 0;
    // Carried for other modules; not read or written by the sale type DAO.
    double Subsidio = 0.0;
    double Habilitacao = 0.0;
    double Migracao = 0.0;
    QString Tecnologia;
    QString Nomeplanoimpplanilha;
    QString Desativado;
    QString Planocombo;
    QString Planofixoembratel;
    int Nroacessos = 0;
    int Tipoplano = 0;
    int Ordem = 0;
};
Q_DECLARE_METATYPE(TTipovenda)

class TColTipovenda : public QList<TTipovenda>
{
public:
    /// None for a position outside the list.
    const TTipovenda *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TTipovenda &pObjTipovenda) { append(pObjTipovenda); }
};
