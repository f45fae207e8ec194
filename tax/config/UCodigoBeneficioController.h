#pragma once
// The benefit code (cBenef) an invoice item carries, and the keeping of benefit codes and of
// their per-state rules. Every operation works on the shared connection with DAOs of its own.
#include "core/data/TCondicao.h"
#include "tax/config/UCodigobeneficio.h"
#include "tax/config/UCodigobeneficio_config.h"

#include <QString>

#include <optional>

class TCodigoBeneficioController
{
public:
    /// The one controller of the program, created on first use.
    static TCodigoBeneficioController &get();

    /// The benefit code of an item of the session's branch: empty for a Simples Nacional
    /// branch (regime "S" and NF-e regime code "1") and for a state not in UF_OBRIGA_CBENEF;
    /// else the code registered for the state, the product and the tax code without its origin
    /// digit (pCodigoTributario carries it), or "SEM CBENEF" when there is none, the state is in
    /// UF_INFO_SEM_CBENEF and the code's situation is 90. Errors pass unchanged.
    static QString RetornaCodigoBeneficio(const QString &pCodProd, const QString &pCodigoTributario,
                                          TTipoCodTribBeneficio pTipoCodTributario);
    static std::optional<TCodigobeneficio>
    RetornaObjCodigoBeneficio(const QString &pUF, const QString &pCodProd, const QString &pCST);
    /// Every code of the product in the state; the kind does not narrow it.
    static std::optional<TColCodigobeneficio>
    RetornaColCodigoBeneficio(const QString &pUF, const QString &pCodProd,
                              TTipoCodTribBeneficio pTipoCodTribBeneficio);
    static std::optional<TColCodigobeneficio>
    RetornaColCodigoBeneficio(const TCondicao &pCondicao,
                              TTipoCodTribBeneficio pTipoCodTribBeneficio);
    static bool ExisteCodBeneficio(const QString &pUF, const QString &pCodProd,
                                   const QString &pCodigoTributario,
                                   const QString &pCodigoBeneficio);
    static bool ExisteCodBenefPorCodTrib(const QString &pUF, const QString &pCodigoTributario,
                                         TTipoCodTribBeneficio pTipoCodTributario);
    /// With pSubstituiCodBenef each row still holding the element's former code takes its new
    /// one (nothing is inserted); without, each element's rows are replaced by it. One
    /// transaction, the caller's when one is open.
    static bool GravaCodigoBeneficio(const TColCodigobeneficio &pColCodigoBeneficio,
                                     bool pSubstituiCodBenef);
    static bool ExcluiCodigoBeneficio(const TColCodigobeneficio &pColCodigoBeneficio);
    /// pCondicao: the whole WHERE and ORDER BY text; the kind does not narrow it.
    static std::optional<TColCodigobeneficio_config>
    RetornaColConfigCodigoBeneficio(const TCondicao &pCondicao,
                                    TTipoCodTribBeneficio pTipoCodTribBeneficio);
    static std::optional<TCodigobeneficio_config> RetornaConfigCodigoBeneficio(const QString &pUF,
                                                                               const QString &pCST);
    static bool
    GravaColConfigCodigoBeneficio(const TColCodigobeneficio_config &pColConfigCodigoBeneficio);
    static bool AtivaConfigCodigoBeneficio(TCodigobeneficio_config &pConfigCodigoBeneficio,
                                           bool pAtiva);
    static int RetornaTipoCodTribBeneficio(TTipoCodTribBeneficio pTipo);
    /// "CST" for 0, "CSOSN" for 1, empty otherwise.
    static QString RetornaNomeTipoCodTribBeneficio(int pTipo);
};
