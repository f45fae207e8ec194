#pragma once
// The lists of partner records: values in a QList, with the names callers use.
#include <QList>

template <class T> class TColecaoParceiro : public QList<T>
{
public:
    using QList<T>::QList;

    /// The record at a zero-based position.
    const T &FRetorna(qsizetype pIndex) const { return this->at(pIndex); }
    void PAdiciona(const T &pObjeto) { this->append(pObjeto); }
};
