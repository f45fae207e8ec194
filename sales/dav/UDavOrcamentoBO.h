#pragma once
// The processor of a quotation: the whole document at the end, no stock reserved; the fiscal
// printer registers only where the branch works under the PAF-ECF rules.
#include "sales/UVenda.h"

#include <QString>

#include <memory>

class TFbConexao;
class TVendaBO;

class TDavOrcamento : public ITipoVenda
{
public:
    explicit TDavOrcamento(TFbConexao &pConexao);
    ~TDavOrcamento() override;

    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    void ProcessarVenda(TVenda &pVenda) override;
    /// The year followed by the DAV sequence of the header's branch.
    QString GetNumeroDAV(TVenda &pVenda) override;

    TVendaBO &VendaBO() const { return *m_vendaBO; }

private:
    /// Tells the user which items lack free stock; the save goes on.
    void VerificaEstoque(TVenda &pVenda);

    TFbConexao &m_conexao; // not owned
    std::unique_ptr<TVendaBO> m_vendaBO;
};
