#pragma once
// Freight bills of received invoices: the links between an electronic freight bill (CT-e) and
// the NF-e it covers, and which received invoice holds each of those NF-e.
#include "purchasing/model/UChavenfevinculadacte_nfentrcmat.h"
#include "purchasing/model/UNfentrcmat.h"

#include <QString>

#include <optional>

class TConhecimentoFrete;
class TFbConexao;
class TNfentrc;
class TNotaEntrada;

class TConhecimentoFreteBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TConhecimentoFreteBO &getInstancia();
    explicit TConhecimentoFreteBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Fills the freight document typed on the received invoice from its header: number, kind,
    /// carrier, value, dates, taxes and its up to four instalments. True; nothing without either.
    bool CarregaDadosConhecimento(const TNfentrc *pNfEntrc,
                                  TConhecimentoFrete *pConhecimento) const;
    /// A link row of the NF-e key; none when no CT-e covers it.
    std::optional<TChavenfevinculadacte_nfentrcmat>
    RetornaCTEVinculada(const QString &pChaveAcesso) const;
    /// Every link row of the NF-e key; none when there is none.
    std::optional<TColChavenfevinculadacte_nfentrcmat>
    RetornaCTEsVinculadas(const QString &pChaveAcesso) const;
    /// The CT-e's own entry record; none when it was not entered.
    std::optional<TNfentrcmat> RetornaNfEntrcCTE(const QString &pCodEmpresa,
                                                 const QString &pNumeroNF,
                                                 const QString &pCodFornec) const;
    /// Stores which received invoice holds the link's NF-e; true once stored.
    bool AtualizaRelacaoCTE_NFe(const TChavenfevinculadacte_nfentrcmat &pNfCTE) const;
    /// The link rows of one CT-e, one per NF-e it covers; none when there is none.
    std::optional<TColChavenfevinculadacte_nfentrcmat>
    RetornaNfesVinculadaCTE(const QString &pCodempresa, const QString &pNumeroCTE,
                            const QString &pCodfornec) const;
    /// The link rows recorded against one received invoice; none when there is none.
    std::optional<TColChavenfevinculadacte_nfentrcmat>
    RetornaCTesVinculadaNFE(const QString &pCodempresa, const QString &pCodfornec,
                            const QString &pNumeroNFE) const;
    /// The links recorded against the invoice no longer name it; the rows themselves stay
    /// until the invoice's cost records it again. True.
    bool CancelaVinculoNFeCTe(const TNotaEntrada &pNota) const;
    /// True when every NF-e the link's CT-e covers has been received; false without links or
    /// on any failure.
    bool ValidaCTeCompleta(const TChavenfevinculadacte_nfentrcmat &pCTE) const;

private:
    TFbConexao &vConexao; // not owned
};
