#pragma once
// Freight bills of received invoices: the links between an electronic freight bill (CT-e) and
// the NF-e it covers, and which received invoice holds each of those NF-e.
#include "partners/records/UTranspt.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmat.h"
#include "purchasing/model/UConhecimentoFrete.h"
#include "purchasing/model/UNfentrc.h"
#include "purchasing/model/UNfentrcmat.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TNotaEntrada;

class TConhecimentoFreteBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TConhecimentoFreteBO &getInstancia();
    explicit TConhecimentoFreteBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    using TCallBack = std::function<void(const QString &pMensagem)>;

    /// The carrier; none when there is none.
    std::optional<TTranspt> RetornaTransportadora(const QString &pCodTranspt) const;
    bool ValidaCPFCNPJTransp(const TTranspt &pTranspt) const;
    /// True without a state registration or for a person; else the registration of its state.
    bool ValidaInscEstTranspt(const TTranspt &pTranspt) const;
    /// The other received invoices that carry the typed bill (its carrier and number), leaving
    /// out the invoice being typed (by number and supplier, either or both given); none when
    /// there is none.
    std::optional<TColNfentrc> BuscaNotasConhecimento(const TConhecimentoFrete &pConhecimento,
                                                      const QString &pNumNF,
                                                      const QString &pCodFornec) const;
    /// The typed bill of an invoice header, with its instalments. Nothing without either. True.
    bool CarregaDadosConhecimento(const TNfentrc *pNfEntrc,
                                  TConhecimentoFrete *pConhecimento) const;
    /// The bill's ICMS CST against its base percentage and rate; the CST is padded to three
    /// digits on the bill. At most one message, through pCallBack when given.
    bool ValidaCST(TConhecimentoFrete &pConhecimento, const TCallBack &pCallBack) const;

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
