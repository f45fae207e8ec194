#pragma once
// The generic DAO of the parameter models, with their reading rules: a null column reads as the
// empty value of its property (0, empty text, no date, the first member), not as the model's own
// default; a Boolean property is true only for a stored 1; and a value that names no member of an
// enumeration (an ordinal outside it, or a text that is no member's name in any case) leaves the
// first member.
#include "core/data/UGenericDAO.h"

class TQueryBdeDbExpress;

/// Applies those rules to a model just filled from the current row.
void AplicaRegrasDeLeitura(QVariant &pObjeto, const TQueryBdeDbExpress &pLinha);

template <TModelo T> class TGenericDAOParametros : public TGenericDAOTipado<T>
{
public:
    using TGenericDAOTipado<T>::TGenericDAOTipado;

protected:
    QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet) override
    {
        QVariant objeto = TGenericDAO::PreencheObjeto(pDataSet);
        AplicaRegrasDeLeitura(objeto, pDataSet);
        return objeto;
    }
};
