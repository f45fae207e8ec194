#pragma once
// The ICMS-ST an outgoing invoice claims back (tables NFSAIDCRESSARCIMENTOST and
// NFSAIDIRESSARCIMENTOST: the claim and its items, each with the entry invoice it came in by) and
// the ICMS-ST assessment of a typed invoice (table NFSAIDCAPURACAOICMSST).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class TNfsaidiressarcimentost
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(double Valoricmsst MEMBER Valoricmsst)
    Q_PROPERTY(int Coditem MEMBER Coditem)
    Q_PROPERTY(QString Numnfentrada MEMBER Numnfentrada)
    Q_PROPERTY(QString Serienfentrada MEMBER Serienfentrada)
    Q_PROPERTY(QString Codfornece MEMBER Codfornece)
    Q_PROPERTY(QString Chaveacessonfent MEMBER Chaveacessonfent)
    Q_PROPERTY(QDateTime DtEmissaoNfent MEMBER DtEmissaoNfent)
public:
    int Id = 0; ///< 0 until the database numbers the row
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Codprod;
    QString Codgrade;
    double Valoricmsst = 0.0;
    int Coditem = 0; ///< the item on the entry invoice
    QString Numnfentrada;
    QString Serienfentrada;
    QString Codfornece;
    QString Chaveacessonfent;
    QDateTime DtEmissaoNfent;

    friend bool operator==(const TNfsaidiressarcimentost &,
                           const TNfsaidiressarcimentost &) = default;
};
Q_DECLARE_METATYPE(TNfsaidiressarcimentost)

class TColNfsaidiressarcimentost : public QList<TNfsaidiressarcimentost>
{
public:
    using QList<TNfsaidiressarcimentost>::QList;
    const TNfsaidiressarcimentost &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TNfsaidiressarcimentost &pObj) { append(pObj); }
};

class TNfsaidcressarcimentost
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QString Numnfentrada MEMBER Numnfentrada)
    Q_PROPERTY(QString Serienfentrada MEMBER Serienfentrada)
    Q_PROPERTY(QString Motivo MEMBER Motivo)
    Q_PROPERTY(QString Responsavel MEMBER Responsavel)
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(QString Numdoctoarrecadacao MEMBER Numdoctoarrecadacao)
    Q_PROPERTY(double Valoricmsst MEMBER Valoricmsst)
    Q_PROPERTY(QString Codfornece MEMBER Codfornece)
public:
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QDateTime Dt_emissao;
    QString Numnfentrada;
    QString Serienfentrada;
    QString Motivo;      ///< 1 other state, 2 exemption, 3 loss, 4 theft, 5 export, 9 other
    QString Responsavel; ///< 1 direct sender, 2 indirect sender, 3 the declarer
    QString Modelo;      ///< 0 state collection document, 1 GNRE
    QString Numdoctoarrecadacao;
    double Valoricmsst = 0.0; ///< the sum of the items'
    QString Codfornece;
    /// None until whoever builds the claim makes the list.
    std::shared_ptr<TColNfsaidiressarcimentost> Itens;
};
Q_DECLARE_METATYPE(TNfsaidcressarcimentost)

class TColNfsaidcressarcimentost : public QList<TNfsaidcressarcimentost>
{
public:
    using QList<TNfsaidcressarcimentost>::QList;
    const TNfsaidcressarcimentost &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TNfsaidcressarcimentost &pObj) { append(pObj); }
};

class TNfsaidcapuracaoicmsst
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(double Valoricmsst MEMBER Valoricmsst)
    Q_PROPERTY(double Valorfem MEMBER Valorfem)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
public:
    QString Codempresa;
    QString Numnf;        ///< empty until the invoice is written
    QString Serie;        ///< empty until the invoice is written
    QDateTime Dt_emissao; ///< the first day of the assessed month
    double Valoricmsst = 0.0;
    double Valorfem = 0.0;
    QString Tipopedido;
    QString Codpedido;
    /// 1 reimbursement, 2 complement; held in memory only.
    int TipoApuracao = 0;
};
Q_DECLARE_METATYPE(TNfsaidcapuracaoicmsst)

class TColNfsaidcapuracaoicmsst : public QList<TNfsaidcapuracaoicmsst>
{
public:
    using QList<TNfsaidcapuracaoicmsst>::QList;
    const TNfsaidcapuracaoicmsst &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TNfsaidcapuracaoicmsst &pObj) { append(pObj); }
};
