#pragma once
// Lost sales of a billed DAV: the part of an item the free stock cannot serve, kept in the
// header's list while the stock is checked and stored with the document when the user agrees.
#include "sales/model/UVendaPerdida.h"

#include <QString>

#include <optional>

class TFbConexao;
class TProduto;
class TVenda;

class TVendaPerdidaBO
{
public:
    explicit TVendaPerdidaBO(TFbConexao &pConexao)
        : m_conexao(pConexao)
    {}

    /// Adds, changes or drops the entry of one product and grade; the list to keep in the
    /// header, or none when there is nothing to keep or drop from. pTotalProduto is not used.
    std::optional<TColVendaPerdida>
    ControlaQtdePerdida(const TVenda &pVenda, const TProduto &pProduto, const QString &pUnidade,
                        const QString &pCodGrade, double pPreco, double pTotalProduto,
                        double pQuantidade, double pEstoqueDisponivel, bool pExcluir,
                        bool pAlterar);
    /// Deletes the stored lost sales of the document; true.
    bool ExcluirQtdePerdida(const TVenda &pVenda);
    /// Completes the header's entries and asks whether to keep them: ask before the save's
    /// transaction opens. True, without asking, when there is nothing to keep.
    bool ConfirmaQtdePerdida(TVenda &pVenda);
    /// Stores the header's entries. A failure is logged and shown and answers false.
    bool SalvaQtdePerdida(const TVenda &pVenda);
    /// Both of the above.
    bool GravarQtdePerdida(TVenda &pVenda);

private:
    TFbConexao &m_conexao; // not owned
};
