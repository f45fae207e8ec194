#pragma once
// Data access of table VENDAPERDIDA, the lost sales.
#include "sales/model/UVendaPerdida.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class TFbConexao;

class TVendaPerdidaDao
{
public:
    explicit TVendaPerdidaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The lost sales the filter selects (every one for an empty filter); none when none.
    std::optional<TColVendaPerdida> obterDados(const TFiltroVendaPerdida *pFiltro) const;
    /// Deletes the row when ExcluiItem; else writes it (insert or update on the key) when
    /// qtdePerdida is above 0. False when nothing was given or written.
    bool salvar(const TVendaPerdida *pVendaPerdida) const;
    /// The result of the last record; false for an empty list.
    bool salvar(const TColVendaPerdida &pVendasPerdidas) const;
    std::optional<TVendaPerdida> getVendaPerdida(const QString &pCodEmp, const QString &pCodPed,
                                                 const QString &pCodCli, const QString &pCodProd,
                                                 const QString &pCodGrade) const;
    bool verificaSePedidoTemVendaPerdida(const QString &pCodEmp, const QString &pCodPed,
                                         const QString &pCodCli) const;
    bool deletaPedidoComVendasPerdidas(const QString &pCodEmp, const QString &pCodPed,
                                       const QString &pCodCli) const;
    /// Product code followed by grade code, with the record; empty when nothing is lost.
    QList<std::pair<QString, TVendaPerdida>>
    retornaListaDeVendasPerdidas(const QString &pCodEmp, const QString &pCodPed,
                                 const QString &pCodCli) const;
    /// "GRADE PADRÃO" for "0000"; empty when the grade is unknown.
    QString obterNomeGrade(const QString &pCodGrade) const;

private:
    TFbConexao &vConexao; // not owned
};
