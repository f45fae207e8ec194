#pragma once
// Validation of a PIS or COFINS CST and rate typed on a screen, and the PIS/COFINS data of the
// products the screen handles. The screen hands the values of its two edit controls in and
// takes them back, with the control to focus; warnings are shown here.
#include "tax/documents/ClasseImposto.h"
#include "tax/documents/UClassPisCofins.h"

#include <QString>

class TFbConexao;

/// Where the screen puts the focus after a validation.
enum class TFocoPisCofins { Nenhum, CST, Aliquota };

/// The two edit controls of a PIS or COFINS CST and rate, as a validation reads and rewrites
/// them.
struct TCamposPisCofins
{
    QString CST;
    double Aliquota = 0.0;
    bool CSTHabilitado = true;
    bool AliquotaHabilitada = true;
    TFocoPisCofins Foco = TFocoPisCofins::Nenhum; ///< out
};

class TClassPisCofinsValidacoes
{
public:
    TClassPisCofinsValidacoes() = default;
    virtual ~TClassPisCofinsValidacoes() = default;

    static QString CST_PISCOFINS_COM_ALIQ();
    static QString CST_PISCOFINS_SEM_ALIQ();
    static QString CST_PISCOFINS_ENTRADA();

    TClassColPisCofins ColecaoPisCofins;

    /// A new entry for a product the list lacks, with its substitution flags from
    /// PRODUTODETALHE; an entry already there is kept as it is.
    void PopulaPisCofins(TFbConexao &MConexao, const QString &VPCodProd, const QString &VPPisCST,
                         const QString &VPCofinsCST, double VPAliqPis, double VPAliqCofins,
                         double VpVlrProduto, double VpVlrIPI, double VpQuantidade,
                         double VpVlrPisBD, double VpVlrCofinsBD, double VpVlrST, double VpAliqIPI);
    TClassPisCofins *FConsultaPisCofins(const QString &VfCodProd) const;
    bool FVerificaSTPisMarcado(const QString &VfCodProd) const;
    bool FVerificaSTCofinsMarcado(const QString &VfCodProd) const;
    /// The CST and rate of an incoming invoice line.
    bool FValidaPis(TCamposPisCofins &VpCampos, bool VpValidaAliq, bool VpNaoGeraPisCofins,
                    const QString &vCodProd);
    bool FValidaCofins(TCamposPisCofins &VpCampos, bool VpValidaAliq, bool VpNaoGeraPisCofins,
                       const QString &vCodProd);
    double PTotalPis() const;
    double PTotalCofins() const;
    double PVlrPis(const QString &VfCodProd) const;
    double PVlrCofins(const QString &VfCodProd) const;
    double PVlrIPI(const QString &VfCodProd) const;
    double PVlrST(const QString &VfCodProd) const;
    double PAliqIPI(const QString &VfCodProd) const;
    double PTotalProdIPI() const;
    int PTotalItens() const { return ColecaoPisCofins.PContador() + 1; }
    void PLimpaColecao() { ColecaoPisCofins.PLimpaCol(); }
    void PEditaItem(const QString &VpCodProd, const QString &VpNovoCstPis,
                    const QString &VpNovoCstCofins, double VpNovaAliqPis, double VpNovaAliqCofins,
                    double VpVlrProduto, double VpVlrIPI, double VpNovaQuantidade,
                    double VpNovaVlrPisBD, double VpNovaVlrCofinsBD, double VpVlrST,
                    double VpAliqIPI);
    void PDeletaItem(const QString &VpCodProd);
    void SetaIncidenciaBasePisCofins(const QString &VpCodProd, double VpValorIncidenciaBase);
    void PSetaVlrPisBD(const QString &VpCodProd, double VpNovaVlrPisBD);
    void PSetaVlrCofinsBD(const QString &VpCodProd, double VpNovaVlrCofinsBD);

protected:
    int indice(const QString &pCodProd) const;

private:
    bool validaEntrada(TCamposPisCofins &pCampos, bool pValidaAliq, bool pNaoGeraPisCofins,
                       const QString &pCodProd, const QString &pImposto);
};

/// The validator of the invoice typing and register screens: it knows whether the document is
/// an entry or an exit and applies the branch's regime rule.
class TValidaPisCofins : public TClassPisCofinsValidacoes
{
public:
    explicit TValidaPisCofins(TTipoDocumento pTipoDocumento)
        : TipoDocumento(pTipoDocumento)
    {}

    TTipoDocumento TipoDocumento;
    static QString CST_PISCOFINS_SAIDA();

    using TClassPisCofinsValidacoes::PopulaPisCofins;
    /// An entry keeps the first values of a product; an exit always takes the new ones.
    void PopulaPisCofins(TFbConexao &MConexao, const QString &VPCodProd, const QString &VPPisCST,
                         const QString &VPCofinsCST, double VPAliqPis, double VPAliqCofins,
                         double VpVlrProduto, double VpVlrIPI, double VpQuantidade);
    using TClassPisCofinsValidacoes::FValidaCofins;
    using TClassPisCofinsValidacoes::FValidaPis;
    /// Clearing and focusing happen only with pLimparCampos.
    bool FValidaPis(TCamposPisCofins &VpCampos, bool VpValidaAliq, bool VpNaoGeraPisCofins,
                    bool pLimparCampos, bool pValidaCSTVazio);
    bool FValidaCofins(TCamposPisCofins &VpCampos, bool VpValidaAliq, bool VpNaoGeraPisCofins,
                       bool pLimparCampos, bool pValidaCSTVazio);

private:
    bool validaDigitacao(TCamposPisCofins &pCampos, bool pValidaAliq, bool pNaoGeraPisCofins,
                         bool pLimparCampos, bool pValidaCSTVazio, bool pPis);
};
