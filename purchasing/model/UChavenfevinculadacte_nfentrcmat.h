#pragma once
// An NF-e access key that a CT-e of the materials side covers, and the goods-receipt header
// that received that NF-e (table CHAVENFEVINCULADACTE_NFENTRCMAT).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TChavenfevinculadacte_nfentrcmat
{
    Q_GADGET
    Q_PROPERTY(int Codigo MEMBER Codigo)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString Chaveacesso MEMBER Chaveacesso)
    Q_PROPERTY(QString Modelochave MEMBER Modelochave)
    Q_PROPERTY(QString Nfentrc_codempresa MEMBER Nfentrc_codempresa)
    Q_PROPERTY(QString Nfentrc_codfornec MEMBER Nfentrc_codfornec)
    Q_PROPERTY(QString Nfentrc_numeronf MEMBER Nfentrc_numeronf)
public:
    int Codigo = 0;
    QString Codempresa;
    QString Codfornec;
    QString Numeronf;
    QString Chaveacesso;
    QString Modelochave;
    QString Nfentrc_codempresa; ///< empty while the NF-e was not received
    QString Nfentrc_codfornec;
    QString Nfentrc_numeronf;

    friend bool operator==(const TChavenfevinculadacte_nfentrcmat &,
                           const TChavenfevinculadacte_nfentrcmat &) = default;
};
Q_DECLARE_METATYPE(TChavenfevinculadacte_nfentrcmat)

class TColChavenfevinculadacte_nfentrcmat : public QList<TChavenfevinculadacte_nfentrcmat>
{
public:
    using QList<TChavenfevinculadacte_nfentrcmat>::QList;
    const TChavenfevinculadacte_nfentrcmat &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TChavenfevinculadacte_nfentrcmat &pObjChavenfevinculadacte_nfentrcmat)
    {
        append(pObjChavenfevinculadacte_nfentrcmat);
    }
};
