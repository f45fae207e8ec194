#pragma once
// The one door to the tax profiles: the profile of an invoice item, the register's reads,
// searches and look-ups, saving and deleting profiles and product links with their audit trail,
// and the checks of the codes a profile names. It keeps no state: every call works on the shared
// connection with DAOs of its own.
#include "tax/config/UPerfilimposto.h"

#include <QString>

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

private:
    std::optional<TPerfilimposto> buscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                          const QString &pCodOper, const QString &pCodClasFiscal,
                                          const QString &pCodSegmento, bool pSubstBA) const;
};
