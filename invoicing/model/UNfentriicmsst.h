#pragma once
// The ICMS-ST of a received item charged outside the supplier's invoice (table NFENTRIICMSST),
// keyed like the item.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

/// Every property is a column of NFENTRIICMSST of the same name: the generic DAO writes them all.
class TNfentriicmsst
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString CodGrade MEMBER CodGrade)
    Q_PROPERTY(int ID_Item MEMBER ID_Item)
    Q_PROPERTY(double Lucrostforanf MEMBER Lucrostforanf)
    Q_PROPERTY(double Basestforanf MEMBER Basestforanf)
    Q_PROPERTY(double Aliqstforanf MEMBER Aliqstforanf)
    Q_PROPERTY(double Valorstforanf MEMBER Valorstforanf)
    Q_PROPERTY(QString Codantecicmsstforanf MEMBER Codantecicmsstforanf)
    Q_PROPERTY(double Basefcpfora MEMBER Basefcpfora)
    Q_PROPERTY(double Aliquotafcpfora MEMBER Aliquotafcpfora)
    Q_PROPERTY(double Valorfcpfora MEMBER Valorfcpfora)
    Q_PROPERTY(double VlrBaseSTForaNF MEMBER VlrBaseSTForaNF)
public:
    QString Codempresa;
    QString Numeronf;
    QString Codfornec;
    QString Codprod;
    QString CodGrade;
    int ID_Item = 0;
    double Lucrostforanf = 0.0;
    double Basestforanf = 0.0; ///< a percentage of the value
    double Aliqstforanf = 0.0;
    double Valorstforanf = 0.0;
    QString Codantecicmsstforanf;
    double Basefcpfora = 0.0; ///< a percentage of the value
    double Aliquotafcpfora = 0.0;
    double Valorfcpfora = 0.0;
    double VlrBaseSTForaNF = 0.0; ///< the base amount

    friend bool operator==(const TNfentriicmsst &, const TNfentriicmsst &) = default;
};
Q_DECLARE_METATYPE(TNfentriicmsst)

class TColNfentriicmsst : public QList<TNfentriicmsst>
{
public:
    using QList<TNfentriicmsst>::QList;
    const TNfentriicmsst &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfentriicmsst &pObjNfentriicmsst) { append(pObjNfentriicmsst); }
};
