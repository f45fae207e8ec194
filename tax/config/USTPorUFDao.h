#pragma once
// Data access of table STNASAIDAPORUF: a product's ICMS substitution figures per state.
#include "tax/config/USTporUF.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TSTPorUFDao
{
public:
    explicit TSTPorUFDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The product's rows; none when it has none. Raises "Desculpe, houve uma falha ao buscar
    /// os registros".
    std::optional<TColSTporUF> Buscar(const QString &pCodigo) const;
    /// Raises "Houve uma falha na pesquisa.".
    std::optional<TSTporUF> Buscar(const QString &pCodProd, const QString &pUF) const;
    /// 0 without a row. Raises "Houve uma falha na pesquisa.".
    double RetornaAliqFCP(const QString &pCodprod, const QString &pUF) const;
    /// Every element, all or none: a failure undoes them and raises "Desculpe, houve uma falha ao
    /// gravar as alterações.". Inside a caller's transaction the ending is the caller's.
    bool Gravar(const TColSTporUF &pColSTPorUF) const;
    /// The same figures for each state of the list, all or none; a failure raises "Desculpe,
    /// houve uma falha ao preencher a lista de estados".
    bool PrimeiraInteracao(const TSTporUF &pSTPorUF, const QStringList &pListaUF) const;

private:
    bool grava(const TColSTporUF &pLista, const QString &pFalha) const;

    TFbConexao &vConexao; // not owned
};
