#pragma once
// The processors of pre-sales and orders: TDavPreVenda saves the whole pre-sale at the end;
// TDavPreVendaOnLine and TtpPedido write header and item as each item is typed.
#include "sales/UVenda.h"

#include <QString>

#include <memory>

class TFbConexao;
class TParamdav;
class TVendaBO;

class TDavPreVenda : public ITipoVenda
{
public:
    explicit TDavPreVenda(TFbConexao &pConexao);
    ~TDavPreVenda() override;

    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    void ProcessarVenda(TVenda &pVenda) override;
    /// The pre-sale sequence of the header's branch, alone.
    QString GetNumeroDAV(TVenda &pVenda) final;

    TVendaBO &VendaBO() const { return *m_vendaBO; }
    /// The sales-document parameters of the last save; null before.
    const std::shared_ptr<TParamdav> &Parametros() const { return m_parametros; }

protected:
    /// What the online writers of items differ in.
    struct TModoOnLine
    {
        bool registroD4;         ///< D4 on change only
        bool documentosAmbiente; ///< environment documents written
    };
    void processaItemOnLine(TVenda &pVenda, const std::shared_ptr<TItem> &pItem,
                            const TModoOnLine &pModo);
    void finalizaOnLine(TVenda &pVenda, bool pValoresAtacado, bool pLogEntrega);

    TFbConexao &m_conexao; // not owned
    std::unique_ptr<TVendaBO> m_vendaBO;
    std::shared_ptr<TParamdav> m_parametros;
};

class TtpPedido : public TDavPreVenda
{
public:
    using TDavPreVenda::TDavPreVenda;
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    void ProcessarVenda(TVenda &pVenda) override;
};

class TDavPreVendaOnLine : public TDavPreVenda
{
public:
    using TDavPreVenda::TDavPreVenda;
    void ProcessarItem(TVenda &pVenda, const std::shared_ptr<TItem> &pItem) override;
    void ProcessarVenda(TVenda &pVenda) override;
};
