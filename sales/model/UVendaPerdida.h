#pragma once
// Lost sales (table VENDAPERDIDA): what a document ordered of a product and could not serve.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TVendaPerdida
{
public:
    QString codEmpresa;
    QString codPedido;
    QString codCliente;
    QString nomeCliente;
    QString codProd;
    QString nomeProd;
    QString codGrade;
    QString nomeGrade;
    QString unidadeSaida;
    QDateTime dataPedido;
    QDateTime dataFatura;
    double valorUnitario = 0.0;
    double qtdePedida = 0.0;
    double qtdeAtendida = 0.0;
    double qtdePerdida = 0.0;
    double qtdeDisponivel = 0.0; // filled by callers
    double totalItem = 0.0;      // qtdePerdida × valorUnitario, set by the readers
    bool ExcluiItem = false;     // deleted instead of written when saved
};

class TColVendaPerdida : public QList<TVendaPerdida>
{
public:
    /// None for a position outside the list.
    const TVendaPerdida *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
};

/// The filter of the lost-sale listing; the dates as "dd/mm/yyyy" texts from date edits.
class TFiltroVendaPerdida
{
public:
    QString codProd;
    QString codGrade;
    QString codGrupo;
    QString codSubGrupo;
    QString codCliente;
    QString codPedido;
    QString tipoData; // "Faturamento": by invoicing date; anything else by document date
    QString dataIni;
    QString dataFim;
    QStringList filiais;
};
