#pragma once
// Data access of table FILIAIS, the branch register.
#include "core/data/TCondicao.h"
#include "core/session/UFiliais.h"

#include <QString>

#include <optional>

class TClientDataSet;
class TFbConexao;

/// The passwords and tokens of the outside services are enciphered in the table and read in
/// clear; a value stored before that is still read.
class TFiliaisDao
{
public:
    explicit TFiliaisDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when no branch has the code.
    std::optional<TFiliais> FRetorna(const QString &pCodEmpresa) const;
    /// Every branch satisfying the condition (all for an empty one), in pOrdem: column names
    /// separated by commas (empty: by code). None when no branch qualifies.
    std::optional<TColFiliais> FRetornaColecao(const TCondicao &pCondicao,
                                               const QString &pOrdem) const;
    /// The first branch, by code, the condition selects; none when none does.
    /// Raises "Erro ao buscar filial." + CR + the reason.
    std::optional<TFiliais> fRetornaWhere(const TCondicao &pCondicao) const;
    /// Loads the branches the condition selects into the data set (grids and pick lists), by code
    /// or else by name. pColunas: column names separated by commas, each optionally qualified by
    /// FILIAIS or "*"; anything else raises. Raises "Não foi possível retornar os registros da
    /// tabela de filiais." + CR + "Motivo: " + reason.
    void CarregaLista(const QString &pColunas, const TCondicao &pCondicao, bool pOrdenaPorCodigo,
                      TClientDataSet &pDados) const;
    /// True when a row was written; failures raise the shared texts of TFiliaisDao.
    bool FInsere(const TFiliais &pFilial) const;
    /// Leaves the Smart TEF user, password and key as stored.
    bool FUpdate(const TFiliais &pFilial) const;
    bool FDeleta(const QString &pCodEmpresa) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColFiliais &pLista) const;
    bool FUpdateColecao(const TColFiliais &pLista) const;
    /// The column of the branch; empty when there is no such branch.
    QString RetornaCgcFilial(const QString &pCodEmpresa) const;
    QString retornaRegimeTributario(const QString &pCodEmpresa) const;
    QString RetornaEstadoFilial(const QString &pCodEmpresa) const;
    /// Whether the branch's regime of type 1 is in force today (first and last day included).
    bool EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa) const;
    /// Writes the branch's auto-centre token; false when no branch is given.
    bool UpdateTokenAutoCenter(const TFiliais *pFilial) const;

private:
    QString coluna(const QString &pColuna, const QString &pCodEmpresa) const;

    TFbConexao &vConexao; // not owned
};
