#pragma once
// Data access of VERSAO_SISTEMA. A row is found by machine, disk serial and module; the reads
// and writes of the daily report never raise: a failure reads as "nothing there" or "not done".

#include "core/data/UGenericDAO.h"
#include "security/version/UVersaoSistemaModel.h"

#include <QDate>
#include <QString>

class TFbConexao;

class TVersaoSistemaDao : public TGenericDAOTipado<TVersaoSistemaModel>
{
public:
    explicit TVersaoSistemaDao(TFbConexao &pConexao);

    /// DATA of the machine's row for the module; invalid when there is none, a value is blank or
    /// the read fails.
    QDate ValidaRegistroVersaoSistema(const QString &pNomeMaquina, const QString &pSerieHD,
                                      const QString &pSistema);
    /// VERSAO of that row; empty when there is none, machine or serial is blank or the read
    /// fails.
    QString ValidaModuloRegistro(const QString &pNomeMaquina, const QString &pSerieHD,
                                 const QString &pSistema);
    /// False, without writing, for a blank serial, machine or version or an invalid date, and
    /// when the insert fails.
    bool InsereRegistroVersaoSistema(const QString &pSerieHD, const QString &pVersao,
                                     const QDate &pDataAtual, const QString &pSistema,
                                     const QString &pNomeMaquina);
    /// Sets VERSAO and DATA of the machine's rows for the module; nothing for a blank value or
    /// an invalid date. False when nothing was written.
    bool AtualizaRegistroVersaoSistema(const QString &pSerieHD, const QString &pNomeMaquina,
                                       const QDate &pDataAtual, const QString &pSistema,
                                       const QString &pVersao);

private:
    std::optional<TVersaoSistemaModel> registro(const QString &pNomeMaquina,
                                                const QString &pSerieHD, const QString &pSistema);
};
