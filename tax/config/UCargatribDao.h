#pragma once
// Data access of table CARGATRIB, with the lookup of a product's approximate tax row.
#include "core/data/ColunasDao.h"
#include "tax/config/UCargatrib.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCargatribDao : public TDaoPorChave<TRegistroCargatrib, TColCargatrib>
{
public:
    explicit TCargatribDao(TFbConexao &pConexao);

    /// Every row of every branch; none when the table is empty.
    std::optional<TColCargatrib> FRetornaColecaoRegistro() const { return lista(TCondicao()); }
    std::optional<TRegistroCargatrib> FRetornaRegistro(int pCodigo, int pExcecao,
                                                       const QString &pTabela,
                                                       const QString &pCodEmpresa) const;
    /// The branch's row of the code without exception: table "1" for a service (pTipoProd "S"),
    /// else "0"; then the fallback table "2". None when neither has one.
    std::optional<TRegistroCargatrib> FRetornaRegistro(const QString &pCodEmpresa,
                                                       const QString &pTipoProd, int pCodigo) const;
    /// True once the statement ran; failures raise the shared texts of TCargatribDao.
    bool FInsereRegistro(const TRegistroCargatrib &pObjRegistroCargatrib) const;
    bool FInsereColecaoRegistro(const TColCargatrib &pColeCargatrib) const;
    bool FUpdateRegistro(const TRegistroCargatrib &pObjRegistroCargatrib) const;
    void pUpdateColecaoRegistro(const TColCargatrib &pColeCargatrib) const;
    /// Raises "Ocorreu um erro ao tentar deletar os dados da TCargatribDao." + CR + "Motivo: " +
    /// the reason.
    bool FDeletaRegistro(int pCodigo, int pExcecao, const QString &pTabela,
                         const QString &pCodEmpresa) const;
    /// Whether any branch has a row.
    bool FExisteRegistroNaTabela() const;
    static bool FExisteRegistroNaTabela(TFbConexao &pConexao);
};
