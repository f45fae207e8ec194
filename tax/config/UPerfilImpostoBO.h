#pragma once
// Whether the codes a tax profile names are registered: CST, CSOSN, CFOP, the CST and CFOP link
// and the IPI CST.
#include <QString>

class TPerfilImpostoBO
{
public:
    /// The one instance, created on first use.
    static TPerfilImpostoBO &getInstancia();
    /// Drops the instance; the next getInstancia makes a new one.
    static void DestroyInstancia();

    TPerfilImpostoBO() = default;

    // True when registered. Each raises its own text, CR and the reason.
    bool validaCST(const QString &pCST) const;
    bool validaCSOSN(const QString &pCSOSN) const;
    bool validaCFOPItem(const QString &pCFOPItem) const;
    bool validaCSTcomCFOP(const QString &pCST, const QString &pCFOPItem) const;
    /// True for an empty code (no query); false, after the alert "CST IPI não cadastrado.", for
    /// a code the register lacks. The rate takes no part.
    bool validaCSTIPI(double pAliqCSTIPI, const QString &pCodCSTIPI) const;
};
