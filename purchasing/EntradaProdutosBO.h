#pragma once
// The goods-receipt business object: here the list of received invoices a search asks for and
// the look-up of one received invoice.
#include "purchasing/model/UNfentrc.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TProduto;

class TEntradaProdutosBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TEntradaProdutosBO &getInstancia();
    explicit TEntradaProdutosBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The received invoices of the branch and the supplier (each when given); with both dates
    /// ("dd/mm/yyyy") those issued (pPorEmissao) or entered between them; with a number, those
    /// whose NUMERONF or NUMERONFORIGINAL holds it. None when nothing matches.
    std::optional<TColNfentrc> RetornaListaNotas(const QString &pCodEmpresa,
                                                 const QString &pCodFornec,
                                                 const QString &pDtIni, const QString &pDtFim,
                                                 bool pPorEmissao,
                                                 const QString &pNumeroNota) const;

    /// The first received invoice whose CHAVENFE is the key, in any branch; none without one.
    std::optional<TNfentrc> RetornaNfEntrc(const QString &pChaveAcesso) const;
    std::optional<TNfentrc> RetornaNfEntrc(const QString &pCodEmpresa, const QString &pNumeroNf,
                                           const QString &pCodFornec) const;

    /// Refusals of a product check go to the caller, which shows them; a BO shows no box.
    using TCallBack = std::function<void(const QString &pMensagem)>;

    /// Whether the product may be moved: it exists, is active, is not blocked (when
    /// pValidaBloqueado) and is not a kit, whose components move instead. The first refusal goes
    /// to pCallBack.
    bool ValidaProduto(const TProduto *pProduto, const TCallBack &pCallBack,
                       bool pValidaBloqueado = true) const;

private:
    TFbConexao &vConexao; // not owned
};
