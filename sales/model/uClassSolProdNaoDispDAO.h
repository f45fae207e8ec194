#pragma once
// Data access of the requests for unavailable products (SOL_PROD_IND_C and its items
// SOL_PROD_IND_I). Each write runs one statement; grouping writes is the caller's, through
// PIniciaTransacao / PConfirmaTransacao / PCancelaTransacao. Database errors reach the caller.
#include "core/data/QueryBdeDbExpress.h"
#include "sales/model/uClassSolProdNaoDisp.h"

#include <memory>

class TFbConexao;

struct TChaveSolicitacaoProduto
{
    int Num_Solicitacao = 0;
    QString CodEmpresa;
};

struct TDadosCliente
{
    QString Nome;
    QString Telefone;
    QString Celular;
    QString Email;
    QString DDDCelular;
};

struct TDadosProduto
{
    QString CodProd;
    QString Descricao;
    int CodGrade = 0; // the product's grade kind
    double Preco = 0;
    QString Unidade;
};

class TClassSolProdNaoDispDAO
{
public:
    explicit TClassSolProdNaoDispDAO(TFbConexao &cConexao);

    /// Starts a read-committed transaction unless one is already running.
    void PIniciaTransacao();
    void PConfirmaTransacao();
    void PCancelaTransacao();

    /// The highest request number of every branch plus 1; 1 for the first.
    int FRetornaMaxNumSolicitacao();
    void
    PInsereCabecalho(const uClassSolProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto);
    /// Numbers the request (FRetornaMaxNumSolicitacao) and inserts it; when another station took
    /// the same number in between, takes the next one, a few times at most. Returns the number.
    int
    FInsereCabecalhoNumerado(uClassSolProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto);
    void
    PAlteraCabecalho(const uClassSolProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto);
    void PDeletaCabecalho(const TChaveSolicitacaoProduto &VpObjChave);
    void PInsereItens(const uClassSolProdNaoDisp::TClassItensSolicitacao &ObjItensSolicitacao);
    /// An empty grade is written and matched as "0000".
    void PAlteraItens(const uClassSolProdNaoDisp::TClassItensSolicitacao &ObjItensSolicitacao);
    void PDeletaItens(int VpNumSolicitacao);

    /// A missing row gives empty values.
    std::unique_ptr<uClassSolProdNaoDisp::TClassSolicitacaoProduto>
    FPreencheObjCabecalho(const TChaveSolicitacaoProduto &VpObjChave);
    std::unique_ptr<uClassSolProdNaoDisp::TColItens> FPreencheObjItens(int VpNumSolicitacao);
    /// Every seller; the branch does not filter.
    std::unique_ptr<uClassSolProdNaoDisp::TColVendedores>
    FPreencheObjVendedores(const QString &VfCodEmpresa);
    std::unique_ptr<uClassSolProdNaoDisp::TColGrade> FPreencheObjGrade(const QString &VfCodProd);
    void FRetornaDadosCliente(TDadosCliente &VpDadosCliente, const QString &vpCodCliente);
    void FRetornaDadosProduto(TDadosProduto &VpDadosProduto, const QString &vpCodProd);
    QString FRetornaUnidadeProduto(const QString &VfCodProd);
    void MarcaEmailEnviado(int pSolicitacao, const QString &pCodEmpresa);

private:
    TFbConexao &MConexao; // not owned
    TQueryBdeDbExpress MQuery;
};
