#pragma once
// The one place that calls the stock-movement procedures and the number sources of the schema.
#include <QDate>
#include <QString>

class TFbConexao;

/// Every failure is raised as the operation's sentence, a CR and the inner message; a database
/// error stays an EBancoDados with the engine's status codes, so that a deadlock can be told.
class TProceduresBD
{
public:
    static TProceduresBD &getInstancia();
    static TProceduresBD &get() { return getInstancia(); }

    /// Records ("I") or removes ("E") one movement of a document item. True, or raises. Runs on
    /// pConexao, or on the shared connection when none is given.
    bool Grava_MvGeral_Com_Id(const QString &pCodEmpresa, const QString &pCodProd,
                              const QString &pCodGrade, const QString &pTipoAgente,
                              const QString &pCodigoAgente, const QString &pTipoMov,
                              const QString &pDocumento, const QDate &pDt_Movimento, int pID_Item,
                              double pQuantidade, double pPrecoCusto, double pPrecoVenda,
                              double pPrecoEntrada, const QString &pTurno,
                              const QString &pUnidadeSaida, const QString &pConverter_Quant_Preco,
                              const QString &pBaixar_Outro_Produto, const QString &pOperacao,
                              TFbConexao *pConexao = nullptr);
    /// As above without item identifier, always on the shared connection.
    bool Grava_MvGeral(const QString &pCodEmpresa, const QString &pCodProd,
                       const QString &pCodGrade, const QString &pTipoAgente,
                       const QString &pCodigoAgente, const QString &pTipoMov,
                       const QString &pDocumento, const QDate &pDt_Movimento, double pQuantidade,
                       double pPrecoCusto, double pPrecoVenda, double pPrecoEntrada,
                       const QString &pTurno, const QString &pUnidadeSaida,
                       const QString &pConverter_Quant_Preco, const QString &pBaixar_Outro_Produto,
                       const QString &pOperacao);
    /// Which product, quantity, price, discount and unit a movement really writes off.
    bool Conv_Baixa_Quant_Preco_Desc(const QString &pCodProd, double pQuantidade, double pPreco,
                                     double pDesconto, const QString &pUndEnt,
                                     const QString &pTipoMov, QString &pCodProdBx, double &pQtdBx,
                                     double &pPrecoBx, double &pDescBx, QString &pUndBx,
                                     const QString &pConverter_Quant_Preco_Desc,
                                     const QString &pBaixar_Outro_Produto);
    int GeraNumOrd();
    int GeraNumeroLancCTB();
    int GeraNumeroOC();
};
