#pragma once
// Data access of table CDOPERC, the operation types, over the generic DAO, with the routines
// that create the company's own default types.
#include "core/data/UGenericDAO.h"
#include "parameters/company/UCdoperc.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCdopercDaoImpl : public TGenericDAOTipado<TCdoperc>
{
public:
    explicit TCdopercDaoImpl(TFbConexao &pConexao);

    /// None when nothing matches (not an empty list).
    std::optional<TColCdoperc> FRetornaColecao(const TCondicao &pCondicao);
    /// None when no type has the code.
    std::optional<TCdoperc> FRetorna(const QString &pCodoper);
    /// True, or raises the generic DAO's texts.
    bool FInsere(const TCdoperc &pCdoperc);
    /// Every column of the row whose code is the object's; false when there is none.
    bool FUpdate(const TCdoperc &pCdoperc);
    bool FDeleta(const QString &pCodoper);
    /// Stop at the first false; true for an empty list; what went before stays written.
    bool FInsereColecao(const TColCdoperc &pLista);
    bool FUpdateColecao(const TColCdoperc &pLista);

    /// The two types of sales documents, "DAV" and "PRE-VENDA", under the next two codes.
    bool CriaTPOPadraoParaDAVPreVenda();
    /// The type of the order launch (pLancamento) or of the exit authorisation.
    bool CriaTPOPedidosCS(bool pLancamento);
    /// False for a blank or unknown code; else whether the type counts as sales or moves stock.
    bool VerificaSeTPOBaixaEstoqueOuGeraVendas(const QString &pCodoper);
    /// Both accounting accounts of a type, trimmed; true when a row changed.
    bool GravaContaContabilNoTipoDeOperacao(const QString &pCodoper, const QString &pConta,
                                            const QString &pContaServico);
    /// Empty for an unknown type or a null description.
    QString RetornaDescricaoTPO(const QString &pCodoper);
    /// True only for GERAREC = "S".
    bool retornaGeraReceber(const QString &pCodoper);

protected:
    QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet) override;

private:
    /// The highest stored code plus pDeslocamento, three digits (1 counts as the highest code of
    /// an empty table).
    QString ProximoCodigo(int pDeslocamento);
};
