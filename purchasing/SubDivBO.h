#pragma once
// The subdivisions of the principal products of an invoice into derived products: whether an
// invoice has one, and the undoing of one with its stock movements.
#include "purchasing/model/USubdivDAO.h"

#include <QString>

#include <memory>
#include <optional>

class TCompprodDaoImpl;
class TFbConexao;

class TSubDivBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TSubDivBO &get();
    /// On pConexao, or on the shared connection when none is given.
    explicit TSubDivBO(TFbConexao *pConexao = nullptr);
    ~TSubDivBO();
    TSubDivBO(const TSubDivBO &) = delete;
    TSubDivBO &operator=(const TSubDivBO &) = delete;

    bool existeSubDivisao(const QString &pNumeroNota, const QString &pCodFornec,
                          const QString &pCodEmpresa);
    /// Deletes the entries of the derived products (bringing their previous cost back when
    /// pRetornaPrecoCusto), the exits of the principals and the subdivision. False with the
    /// reason in pMensagem when anything fails; the caller's transaction then rolls it back.
    bool desfazMovimentacoes(const QString &pNumeroNota, const QString &pCodFornec,
                             const QString &pCodEmpresa, bool pRetornaPrecoCusto,
                             QString &pMensagem);
    /// The rows of the principal product, of one subdivision when pCodSubdiv is not blank.
    std::optional<TColSubdiv_i> RetornaSubdivisao(const QString &pCodProdPrincipal,
                                                  const QString &pCodSubdiv);
    bool ExisteSubdivisao(const QString &pCodProdPrincipal);

private:
    void excluiMovimento(const TSubdiv_c &pSubdivisao, const QString &pTipoMov,
                         const QString &pCodProd, double pQuantidade, int pIdItem) const;

    TFbConexao &vConexao; // not owned
    std::unique_ptr<TCompprodDaoImpl> vCompprodDao;
    std::unique_ptr<TSubdiv_cDAO> vSubdiv_cDAO;
    std::unique_ptr<TSubdiv_iDAO> vSubdiv_iDAO;
};
