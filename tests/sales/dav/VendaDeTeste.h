#pragma once
// The fixture of the sale business object and processor tests: a fully upgraded copy as the
// shared connection, branch "01" logged with user JOSE, customer 00000001 (MARIA), products
// 000001 to 000003, and an item business object that writes PEDIDOI rows itself.
#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/payments/UPagamentoColecao.h"
#include "tests/catalog/products/ProdutoDeTeste.h"

#include <memory>

/// MD5 of the header mirror of the fixture's DAV 2025000000001, order 00000100.
inline constexpr char g_md5EspelhoCabecalho[] = "5080E311D0C3D3BCC86137359BF196BF";

/// Item rows through the order-item DAO; the partial totaliser is always "F".
class TItemBOVendaDeTeste : public IItemBOVenda
{
public:
    explicit TItemBOVendaDeTeste(TFbConexao &pConexao)
        : m_conexao(pConexao)
    {}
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
        linha->Cancelado = pItem.Status == TStatusItem::tsCancelado ? QStringLiteral("S") : QStringLiteral("N");
        return linha;
    }
    std::shared_ptr<TItem> getItem(const TPedidoi &, bool) override { return nullptr; }
    void InsereItem(TPedidoi &pItem) override
    {
        if (falhaNaInsercao)
            throw EBase(QStringLiteral("Falha de teste ao inserir o item."));
        pItem.Id_item = ++m_id;
        TPedidoiDaoImpl(m_conexao).FInsere(pItem);
    }
    void AtualizaItem(TPedidoi &pItem) override { TPedidoiDaoImpl(m_conexao).FUpdate(pItem); }
    void DeletaItem(TPedidoi &pItem) override { TPedidoiDaoImpl(m_conexao).FDeleta(pItem); }
    bool GravaProdutoNaoCadastrado(TPedidoc &, TItem &) override { return true; }
    QString SituacaoTributariaDoProduto(const TProduto &) override { return QStringLiteral("F"); }
    std::shared_ptr<TColItens> getItensDoPedido(TVenda &, bool, bool) override { return nullptr; }

    bool falhaNaInsercao = false;

private:
    TFbConexao &m_conexao;
    int m_id = 0;
};

/// The processor of the fixture's sales: DAV number 2025000000001.
class TTipoVendaDeTeste : public ITipoVenda
{
public:
    void ProcessarItem(TVenda &, const std::shared_ptr<TItem> &) override {}
    void ProcessarVenda(TVenda &) override {}
    QString GetNumeroDAV(TVenda &) override { return QStringLiteral("2025000000001"); }
};

class TVendaDeTeste : public TProdutoDeTeste
{
protected:
    void SetUp() override
    {
        TProdutoDeTeste::SetUp();
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), QStringLiteral("SYSDBA"), QStringLiteral("x"));
        TParametrosBO::DestroyInstancia();
        for (const char *codigo : {"000001", "000002", "000003"})
            produto(QString::fromLatin1(codigo));
        executa(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES "
                               "('00000001', 'MARIA', '123.456.789-09')"));
        TCadusua jose;
        jose.Usuario = QStringLiteral("JOSE");
        TCadusuaDao(conexao()).FInsere(jose);
        TSessao::get().DefineUsuarioLogado(QStringLiteral("JOSE"));
    }
    void TearDown() override
    {
        TSessao::get().DefineUsuarioLogado(QString());
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
        TProdutoDeTeste::TearDown();
    }
    /// The shared connection: the sale business object's and the processors'.
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    void executa(const QString &pSql) { TProdutoDeTeste::executa(pSql); }

    /// The sequence's next GEN_ID(…, 1) gives pValor + 1.
    void sequencia(const QString &pNome, qint64 pValor)
    {
        if (consulta(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'")
                         .arg(pNome))
                .isEmpty())
            executa(QStringLiteral("CREATE SEQUENCE ") + pNome);
        executa(QStringLiteral("ALTER SEQUENCE ") + pNome + QStringLiteral(" RESTART WITH ") + QString::number(pValor));
    }
    void gravaCabecalho(const QString &pCodigo, const QString &pEmpresa = QStringLiteral("01"))
    {
        executa(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                               "DATAPEDIDO, FATURADO, TOTALPEDIDO) VALUES ('%1', '55', '%2', "
                               "'00000001', '2024-03-10', 'N', 100)")
                    .arg(pEmpresa, pCodigo));
    }
    /// A new DAV of the branch for customer 00000001, dated 10/03/2024, total 100.
    std::shared_ptr<TVenda> novaVenda(const QString &pEmpresa = QStringLiteral("01"))
    {
        auto venda = std::make_shared<TVenda>(tpDAV, std::make_shared<TTipoVendaDeTeste>(),
                                              TProcCallback());
        TPedidoc &c = *venda->Cabecalho();
        c.Filial->Codempresa = pEmpresa;
        c.Codempresa = pEmpresa;
        c.Cliente->Codcliente = QStringLiteral("00000001");
        c.Cliente->Nome = QStringLiteral("MARIA");
        c.Cliente->Cgccpf = QStringLiteral("123.456.789-09");
        c.Codcliente = QStringLiteral("00000001");
        c.Tipopedido = QStringLiteral("55");
        c.Datapedido = QDateTime(QDate(2024, 3, 10), QTime());
        c.Totalpedido = 100;
        c.Operacao = nullptr;
        c.Vendedor = nullptr;
        c.Vendedor2 = nullptr;
        c.TipoVenda = nullptr;
        auto parametros = std::make_shared<TParamdav>();
        parametros->Mascaraquant = QStringLiteral("0.000");
        parametros->Mascaravalor = QStringLiteral("0.00");
        venda->Parametros(parametros);
        if (!venda->Pagamentos())
            venda->Pagamentos(std::make_shared<TColPagamentos>(&conexao()));
        return venda;
    }
    /// An active, changed item appended to the sale.
    std::shared_ptr<TItem> novoItem(TVenda &pVenda, const QString &pCodProd, double pQuantidade,
                                    double pPreco, double pDesconto = 0, double pAcrescimo = 0)
    {
        auto item = std::make_shared<TItem>();
        item->Venda = &pVenda;
        item->Produto = std::make_shared<TProduto>();
        item->Produto->Codprod = pCodProd;
        item->Produto->Descricao = QStringLiteral("PRODUTO ") + pCodProd;
        item->Produto->Unidadesaida = QStringLiteral("UN");
        item->Unidade = QStringLiteral("UN");
        item->Quantidade = pQuantidade;
        item->PrecoVenda = pPreco;
        item->Desconto = pDesconto;
        item->Acrescimo = pAcrescimo;
        item->Alterado = true;
        item->CodGrade = QStringLiteral("0000");
        TCompprod grade;
        grade.Codgrade = QStringLiteral("0000");
        item->EstoqueVariacao = grade;
        item->Dt_Inclusao = QDateTime(QDate(2024, 3, 10), QTime());
        pVenda.Itens()->Adicionar(item);
        item->Sequencial = pVenda.Itens()->NumeroSequencial();
        return item;
    }
    std::shared_ptr<TItemBOVendaDeTeste> itemBO()
    {
        if (!m_itemBO)
            m_itemBO = std::make_shared<TItemBOVendaDeTeste>(conexao());
        return m_itemBO;
    }

private:
    std::shared_ptr<TItemBOVendaDeTeste> m_itemBO;
};
