#pragma once
// Whether an item or a document has relieved ICMS (NF-e vICMSDeson and motDesICMS), whether the
// product register must ask for a relief reason, and the reasons themselves. Every answer is
// read afresh from the database and the parameters.
#include "core/data/TCondicao.h"
#include "tax/config/UMotivoDesoneracao.h"

#include <QString>

#include <optional>

class TCliente;

class TMotivoDesoneracaoController
{
public:
    /// The one controller of the program, created on first use.
    static TMotivoDesoneracaoController &get();

    /// Never for a Simples Nacional branch; else when its state is in UF_EXIGE_ICMSDESONERADO
    /// or some operation type generates relieved ICMS.
    bool exigeMotivoDesonercaoCadProd() const;
    /// A blank condition counts as none.
    std::optional<TColMotivoDesoneracao>
    retornaColMotivoDesoneracao(const TCondicao &pCondicao = TCondicao()) const;
    QString retornaCodigosTributarios(const TCondicao &pCondicao = TCondicao()) const;
    /// Whether the item (or, with pCabecalho, the document) has relieved ICMS. pCST carries
    /// the origin digit first; pCliente may be null. A CST whose situation (2nd and 3rd
    /// characters) is listed by a reason but is not a number raises a message naming it.
    bool temICMSDesonerado(const QString &pCST, int TpOperGeraDesoneracao, const TCliente *pCliente,
                           double pAliqICMS, double pPercBCICMS, double pPercBCICMSST,
                           bool pCabecalho) const;
};
