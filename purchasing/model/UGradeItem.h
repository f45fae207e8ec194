#pragma once
// The grade (variant) line of a goods-receipt item.
#include <QList>
#include <QString>

class TGradeItem
{
public:
    QString Codgrade;
    QString Descricao;
    QString CodigoBarras;
    double Quantidade = 0.0;

    friend bool operator==(const TGradeItem &, const TGradeItem &) = default;
};

class TColGradeItem : public QList<TGradeItem>
{
public:
    using QList<TGradeItem>::QList;
    const TGradeItem &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TGradeItem &pObjGrade) { append(pObjGrade); }
    void LimpaLista() { clear(); }
};
