#pragma once
// One entry invoice from which the goods of a purchase return came in, covered by an ICMS-ST
// restitution (table RESTITUICAOICMSSTENTDEV).
#include <QList>
#include <QString>

class TRestituicaoicmsstentdev
{
public:
    QString Codempresa;
    QString Numnfdevolucao;
    QString Serienfdevolucao;
    QString Numnfentrada;
    QString Codfornecnfentrada;
    int Id = 0; ///< 0 until the database gives one
    int Idrestituicaoicmsstdev = 0;
    QString Chavenfeentrada;
    QString CGCCPFEntrada;
};

class TColRestituicaoicmsstentdev : public QList<TRestituicaoicmsstentdev>
{
public:
    using QList<TRestituicaoicmsstentdev>::QList;
    const TRestituicaoicmsstentdev &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TRestituicaoicmsstentdev &pObj) { append(pObj); }
};
