#pragma once
// Data access of tables BANCOS and AGENCIA.
#include "core/data/TCondicao.h"
#include "partners/records/UBancos.h"

#include <QString>

#include <optional>

class TClientDataSet;
class TFbConexao;

class TBancosDao
{
public:
    explicit TBancosDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The banks the condition selects, every one for an empty condition; none when no row.
    std::optional<TColBancos> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TBancos> FRetorna(const QString &pCodbanco) const;
    /// The first bank the condition (which carries its own WHERE) selects; none for a blank
    /// condition, without running anything. Raises "Houve um erro ao consultar o banco." + CR +
    /// reason + CR + its class.
    std::optional<TBancos> Retorna(const TCondicao &pCondicao) const;
    /// True when a row was written; failures raise the shared texts of TBancosDao.
    bool FInsere(const TBancos &pObjBancos) const;
    bool FUpdate(const TBancos &pObjBancos) const;
    bool FDeleta(const QString &pCodbanco) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColBancos &pColBancos) const;
    bool FUpdateColecao(const TColBancos &pColBancos) const;
    /// Loads the columns named in pCampos (names of BANCOS, each optionally qualified by it, or
    /// "*"; anything else raises) of the banks the condition selects. Raises "Não foi possível
    /// retornar os registros da tabela Bancos." + CR + "Motivo: " + reason.
    void CarregaLista(const QString &pCampos, const TCondicao &pCondicao,
                      TClientDataSet &pClient) const;
    /// The first code from 0900 to 0999 no bank has; empty when all are taken. Raises the reason
    /// + CR + its class.
    QString RetornaCodigoParaOstrabank() const;

private:
    TFbConexao &vConexao; // not owned
};

class TAgenciaDao
{
public:
    explicit TAgenciaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Every agency gets its own bank record, none when the bank row is missing.
    std::optional<TColAgencia> FRetornaColecao(const TCondicao &pCondicao) const;
    std::optional<TAgencia> FRetorna(const QString &pCodbanco, const QString &pCodagen) const;
    /// The agency's bank must be set. True when a row was written; failures raise the shared
    /// texts of TAgenciaDao.
    bool FInsere(const TAgencia &pObjAgencia) const;
    bool FUpdate(const TAgencia &pObjAgencia) const;
    bool FDeleta(const QString &pCodbanco, const QString &pCodagen) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColAgencia &pColeAgencia) const;
    bool FUpdateColecao(const TColAgencia &pColeAgencia) const;

private:
    TFbConexao &vConexao; // not owned
};
