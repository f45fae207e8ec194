#pragma once
// The database and item object the sale-saving benchmarks share: a new database with N products
// in stock in branch 01, customer 00000001, user JOSE logged, and an item object that writes the
// PEDIDOI rows through the order-item DAO, as the sales screen's item object does.
#include "bench/support/BancoNovo.h"
#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UPedidoiDaoImpl.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace VendaDeBench {

inline TFbConexao &conexao()
{
    return TConexao::get().getConn();
}

inline void executa(const QString &pSql)
{
    BancoNovo::executa(conexao(), pSql);
}

inline QString codProd(int pItem)
{
    return QStringLiteral("%1").arg(pItem, 6, 10, QChar(u'0'));
}

class TItemBOVendaBench : public IItemBOVenda
{
public:
    std::shared_ptr<TPedidoi> getItem(TItem &pItem, bool) override
    {
        auto linha = std::make_shared<TPedidoi>();
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        linha->CodEmpresa = cabecalho.Filial->Codempresa;
        linha->Tipopedido = QStringLiteral("55");
        linha->Codpedido = cabecalho.Codpedido;
        linha->CodCliente = cabecalho.Cliente->Codcliente;
        linha->Produto->Codprod = pItem.Produto->Codprod;
        linha->Codgrade = QStringLiteral("0000");
        linha->Sequencia = pItem.Sequencial;
        linha->Id_item = pItem.IdItem();
        linha->Quantidade = pItem.Quantidade;
        linha->Precounit = pItem.PrecoVenda;
        linha->Unidadesaida = QStringLiteral("UN");
        linha->Cancelado = QStringLiteral("N");
        return linha;
    }
    std::shared_ptr<TItem> getItem(const TPedidoi &, bool) override { return nullptr; }
    void InsereItem(TPedidoi &pItem) override
    {
        pItem.Id_item = ++m_id;
        TPedidoiDaoImpl(conexao()).FInsere(pItem);
    }
    void AtualizaItem(TPedidoi &pItem) override { TPedidoiDaoImpl(conexao()).FUpdate(pItem); }
    void DeletaItem(TPedidoi &pItem) override { TPedidoiDaoImpl(conexao()).FDeleta(pItem); }
    bool GravaProdutoNaoCadastrado(TPedidoc &, TItem &) override { return true; }
    QString SituacaoTributariaDoProduto(const TProduto &) override { return QStringLiteral("F"); }
    std::shared_ptr<TColItens> getItensDoPedido(TVenda &, bool, bool) override { return nullptr; }

private:
    int m_id = 0;
};

inline void sequencia(const QString &pNome, qint64 pValor)
{
    try {
        executa(QStringLiteral("CREATE SEQUENCE ") + pNome);
    } catch (...) {
        // already there
    }
    executa(QStringLiteral("ALTER SEQUENCE ") + pNome + QStringLiteral(" RESTART WITH ")
            + QString::number(pValor));
}

/// The new database in pPasta as the shared connection, with pItens products and the given
/// sequences at their values; the sale business object makes its items through the bench's.
inline void preparaBanco(QTemporaryDir &pPasta, int pItens,
                         const std::vector<std::pair<QString, qint64>> &pSequencias)
{
    {
        TFbConexao criacao;
        BancoNovo::abre(criacao, pPasta);
        criacao.Fecha();
    }
    PastaAplicacao::DefineCaminho(pPasta.path());
    TConexao::get().DefineParametrosConexaoTemp(pPasta.filePath(QStringLiteral("ESTOQUE.FDB")),
                                                QStringLiteral("SYSDBA"),
                                                QStringLiteral("masterkey"));
    TParametrosBO::DestroyInstancia();
    for (int i = 1; i <= pItens; ++i) {
        executa(QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, ATIVO, "
                               "UNIDADESAIDA) VALUES ('%1', 'R%1', 'PRODUTO %1', 'S', 'UN')")
                    .arg(codProd(i)));
        executa(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                               "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 1000000, 0)")
                    .arg(codProd(i)));
    }
    executa(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', "
                           "'MARIA', '123.456.789-09')"));
    TCadusua jose;
    jose.Usuario = QStringLiteral("JOSE");
    TCadusuaDao(conexao()).FInsere(jose);
    TSessao::get().DefineUsuarioLogado(QStringLiteral("JOSE"));
    for (const auto &[nome, valor] : pSequencias)
        sequencia(nome, valor);
    auto itemBO = std::make_shared<TItemBOVendaBench>();
    TVendaBO::DefineFabricaItemBO([itemBO](TFbConexao &) { return itemBO; });
}

} // namespace VendaDeBench
