#pragma once
// The one door to the tax profiles: the profile of an invoice item, the register's reads,
// searches and look-ups, saving and deleting profiles and product links with their audit trail,
// and the checks of the codes a profile names. It keeps no state: every call works on the shared
// connection with DAOs of its own.
#include "catalog/products/UCadsegm.h"
#include "catalog/products/UClasfisc.h"
#include "core/data/TCondicao.h"
#include "parameters/company/UCdoperc.h"
#include "tax/config/UCst_ipi.h"
#include "tax/config/UPerfilimposto.h"
#include "tax/config/UPerfilimposto_itens.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TPerfilImpostoController
{
public:
    /// The one controller of the program, created on first use.
    static TPerfilImpostoController &getInstancia();

    TPerfilImpostoController() = default;

    /// The profile that taxes an item: the default variant, then (as PERFILIMPOSTO_CONFIG and
    /// the orders "ORDEM_CLASFISCAL_PERFIL" and "ORDEM_SEGMENTO_PERFIL" say) the variant of the
    /// classification and that of the segment, then the variant of both; the last one found
    /// wins. None when no profile applies. Raises "Falha ao retornar dados do Perfil de Imposto
    /// para NF. " + the reason.
    std::optional<TPerfilimposto> buscaPerfilImpostoNF(const QString &pCodProd,
                                                       const QString &pCodEmpresa,
                                                       const QString &pCodOper,
                                                       const QString &pCodClasFiscal,
                                                       const QString &pCodSegmento) const;
    /// The same, among the profiles with a per-state row of CSOSN 201 or 202 (Simples Nacional
    /// with ICMS-ST), for the Bahia rule of the tax engine.
    std::optional<TPerfilimposto> buscaPerfilImpostoNFSubstBA(const QString &pCodProd,
                                                              const QString &pCodEmpresa,
                                                              const QString &pCodOper,
                                                              const QString &pCodClasFiscal,
                                                              const QString &pCodSegmento) const;
    /// Whether callers take the CSOSN from the profile.
    bool UsaCSOSNPerfilImposto() const;

    // Conditions the reads below and the saving share.
    /// The rows of the profile; with pID_Tributacao above 0 only those of that variant.
    static TCondicao retornaCondicao(int pID_PerfilImposto, int pID_Tributacao);
    /// Further tests (beginning with AND) for the default variant when both codes are empty,
    /// else for the variant of the codes given.
    static TCondicao retornaCondicaoDadosTrib(const QString &pCodClasFiscal,
                                              const QString &pCodSegmento);
    static TCondicao retornaCondicaoItem(const QString &pCodProd);

    // Reads of the register screens. Each raises its own text followed by the reason; nothing
    // found is none, 0, false or empty text.
    std::optional<TPerfilimposto> buscaPerfilImposto(int pID) const;
    /// The header with branches, operations and variants (with their per-state rows).
    std::optional<TPerfilimposto> buscaPerfilImpostoCompleto(int pID) const;
    /// The active profiles.
    std::optional<TColPerfilimposto> buscaListaPerfilImposto() const;
    std::optional<TColPerfilimposto_filial> buscaPerfilImpostoFilial(int pID_PerfilImposto) const;
    std::optional<TColPerfilimposto_operacao>
    buscaPerfilImpostoOperacao(int pID_PerfilImposto) const;
    /// Every variant with its per-state rows.
    std::optional<TColPerfilimposto_tributacao>
    buscaColPerfilImpostoTributacao(int pID_PerfilImposto) const;
    /// The default variant, without per-state rows; pTribEspecifica does not narrow it.
    std::optional<TPerfilimposto_tributacao>
    buscaPerfilImpostoTributacao(int pID_PerfilImposto, const QString &pTribEspecifica) const;
    /// The per-state rows of one variant, or of every variant for pID_Tributacao 0.
    std::optional<TColPerfilimposto_tributacao_uf>
    buscaPerfilImpostoTributacaoUF(int pID_PerfilImposto, int pID_Tributacao) const;
    /// The products of the profile, with their product records.
    std::optional<TColPerfilimposto_itens> buscaListaItens(int pID_PerfilImposto) const;
    /// The links of a product to profiles.
    std::optional<TColPerfilimposto_itens> buscaPerfilImpostoItens(const QString &pCodProd,
                                                                   bool pCarregaProduto) const;
    /// The largest ID below pID, as text; empty when none.
    QString buscaPerfilImpostoAnterior(int pID) const;
    /// The smallest ID above pID, as text; empty when none.
    QString buscaPerfilImpostoProximo(int pID) const;
    /// Profiles with a branch, an operation and a variant, filtered by every argument that is
    /// not empty (the description as a part of it, typed in capitals), by ID.
    std::optional<TColPerfilimposto>
    pesquisaPerfilImposto(const QString &pDescricao, const QString &pFilial,
                          const QString &pCodOper, const QString &pProduto,
                          const QString &pCodClasFiscal, const QString &pCodSegmento) const;
    /// Without a condition: the active operation types of kinds 2, 3, 4, 9, A and B, by kind
    /// and code.
    std::optional<TColCdoperc> buscaListaCDOperC(const TCondicao &pCondicao = TCondicao()) const;
    std::optional<TColClasfisc> buscaListaClasFiscal() const;
    std::optional<TColCst_ipi> buscaListaCSTIPI() const;
    std::optional<TColCadsegm> buscaListaSegmento() const;
    /// The group's description; empty when there is no such group.
    QString buscaGrupo(const QString &pCodGrupo) const;
    QString buscaTipoProduto(const QString &pCodTipoProduto) const;
    std::optional<TColPerfilimposto> buscaPerfilImpostoPorClasFiscal() const;
    std::optional<TColPerfilimposto> buscaPerfilImpostoPorSegmento() const;
    bool existeProdutoPerfilImposto(int pId_PerfilImposto) const;
    bool produtoTemPerfilImposto(const QString &pCodProd) const;
    /// Whether the product is already linked to that profile.
    bool validaPerfilImpostoItemRepetido(int pId_PerfilImposto, const QString &pCodProd) const;
    /// An active profile that already covers the operation in the branch; 0 when none.
    int validaPerfilImpostoOperacaoRepetida(const QString &pCodOper,
                                            const QString &pCodEmpresa) const;
    /// Every such profile's ID as text; none when none.
    std::optional<QStringList> RetornaListaPerfilImpostoID(const QString &pCodOper,
                                                           const QString &pCodEmpresa) const;

    // Writing: one transaction each, begun here unless the caller holds one; outside a caller's
    // transaction a failure leaves nothing behind, inside one the ending stays the caller's.
    /// Saves the header with its branches, operations, variants and per-state rows: a new
    /// profile (Id 0) gets its ID in pCabecalho; a stored one loses the variants the list no
    /// longer has, keeps the IDs of those it has and gets every per-state row anew. The audit
    /// trail gets five rows per variant. Raises "Falha ao gravar os dados do Perfil de
    /// Imposto." + the reason.
    bool gravaPerfilImposto(TPerfilimposto &pCabecalho, const TColPerfilimposto_filial &pColFilial,
                            const TColPerfilimposto_operacao &pColOperacao,
                            const TColPerfilimposto_tributacao &pColTributacao) const;
    /// Links the product to the profiles of the list (each link carries its profile and
    /// product); with pExcluiExistentes its former links go first. Raises "Falha ao gravar os
    /// dados do item do Perfil de Imposto." + the reason.
    bool gravaItemPerfilImposto(const QString &pCodProd,
                                const TColPerfilimposto_itens &pColPerfilImpostoItem,
                                bool pExcluiExistentes) const;
    /// Deletes the profile with all its parts and product links; false, touching nothing, for
    /// Id 0. Raises "Falha ao excluir os dados do Perfil de Imposto. " + CR + the reason.
    bool excluiPerfilImposto(const TPerfilimposto &pCabecalho) const;
    /// Deletes every link of the product; false, touching nothing, for an empty code. Raises
    /// "Falha ao excluir os dados do item do Perfil de Imposto. " + the reason.
    bool excluiItemPerfilImposto(const QString &pCodProd) const;
    /// The ID the next new profile will get (what the register shows; the insert decides).
    int retornaIDAtual() const;
    /// False when this installation is a client branch of the off-line integration, where
    /// profiles are not to be registered, changed or deleted.
    bool validaOffline() const;

    // True when the code (or the link) is NOT registered, for the register's messages. Each
    // raises its own text, CR and the reason.
    bool validaCST(const QString &pCST) const;
    bool validaCSOSN(const QString &pCSOSN) const;
    bool validaCFOPItem(const QString &pCFOP) const;
    bool validaCSTcomCFOP(const QString &pCST, const QString &pCFOPItem) const;
    /// True when a code was given and is not registered.
    bool validaCSTIPI(double pAliqCSTIPI, const QString &pCodCSTIPI) const;

private:
    std::optional<TPerfilimposto> buscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                          const QString &pCodOper, const QString &pCodClasFiscal,
                                          const QString &pCodSegmento, bool pSubstBA) const;
};
