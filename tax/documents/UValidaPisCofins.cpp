#include "tax/documents/UValidaPisCofins.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UParametrosBO.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {

bool contemValidaPisCofins(const QString &pCST, const QString &pLista)
{
    return TFuncoes::LocalizaStringEmOutraString(pCST, pLista);
}

/// Focuses the control when it is enabled.
void focaValidaPisCofins(TCamposPisCofins &pCampos, TFocoPisCofins pFoco)
{
    const bool habilitado =
        pFoco == TFocoPisCofins::CST ? pCampos.CSTHabilitado : pCampos.AliquotaHabilitada;
    if (habilitado)
        pCampos.Foco = pFoco;
}

/// The rate, or the CST when the rate is disabled.
void focaAliquotaOuCSTValidaPisCofins(TCamposPisCofins &pCampos)
{
    focaValidaPisCofins(pCampos, pCampos.AliquotaHabilitada ? TFocoPisCofins::Aliquota
                                                            : TFocoPisCofins::CST);
}

/// Equal within the smaller magnitude times 1E-16 (or 1E-16 when that is larger).
bool mesmoValorValidaPisCofins(double pA, double pB)
{
    const double tolerancia = std::max(std::min(std::abs(pA), std::abs(pB)) * 1e-16, 1e-16);
    return std::abs(pA - pB) <= tolerancia;
}

const QString &textoNaoGeraAliquotaValidaPisCofins()
{
    static const QString texto =
        u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
        "\"Não gerar valor para PIS/COFINS na emissão de NF\", portanto as alíquotas de "
        "PIS/COFINS não podem ser maiores que 0,00."_s;
    return texto;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lists of an incoming invoice

QString TClassPisCofinsValidacoes::CST_PISCOFINS_COM_ALIQ()
{
    return u"01/02/03/50/51/52/53/54/55/56/60/61/62/63/64/65/66/67"_s;
}

QString TClassPisCofinsValidacoes::CST_PISCOFINS_SEM_ALIQ()
{
    return u"49/98/99"_s;
}

QString TClassPisCofinsValidacoes::CST_PISCOFINS_ENTRADA()
{
    return u"50/51/52/53/54/55/56/57/58/59/60/61/62/63/64/65/66/67/68/69/70/71/72/73/74/75/76/"
           "77/78/79/80/81/82/83/84/85/86/87/88/89/90/91/92/93/94/95/96/97/98/99"_s;
}

QString TValidaPisCofins::CST_PISCOFINS_SAIDA()
{
    return u"01/02/03/04/05/06/07/08/09/10/11/12/13/14/15/16/17/18/19/20/21/22/23/24/25/26/27/"
           "28/29/30/31/32/33/34/35/36/37/38/39/40/41/42/43/44/45/46/47/48/49/99"_s;
}

int TClassPisCofinsValidacoes::indice(const QString &pCodProd) const
{
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        if (ColecaoPisCofins.Item(i)->CodProd == pCodProd)
            return i;
    return -1;
}

TClassPisCofins *TClassPisCofinsValidacoes::FConsultaPisCofins(const QString &VfCodProd) const
{
    const int i = indice(VfCodProd);
    return i < 0 ? nullptr : ColecaoPisCofins.Item(i);
}

void TClassPisCofinsValidacoes::PopulaPisCofins(TFbConexao &MConexao, const QString &VPCodProd,
                                                const QString &VPPisCST, const QString &VPCofinsCST,
                                                double VPAliqPis, double VPAliqCofins,
                                                double VpVlrProduto, double VpVlrIPI,
                                                double VpQuantidade, double VpVlrPisBD,
                                                double VpVlrCofinsBD, double VpVlrST,
                                                double VpAliqIPI)
{
    if (FConsultaPisCofins(VPCodProd))
        return;
    auto entrada = std::make_shared<TClassPisCofins>();
    entrada->CodProd = VPCodProd;
    entrada->PisCST = VPPisCST;
    entrada->CofinsCST = VPCofinsCST;
    entrada->AliqPis = VPAliqPis;
    entrada->AliqCofins = VPAliqCofins;
    entrada->VlrProduto = VpVlrProduto;
    entrada->VlrIPI = VpVlrIPI;
    entrada->Quantidade = VpQuantidade;
    entrada->VlrPisBD = VpVlrPisBD;
    entrada->VlrCofinsBD = VpVlrCofinsBD;
    entrada->VlrST = VpVlrST;
    entrada->AliqIPI = VpAliqIPI;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"Select PisEnt_ST, CofinsEnt_ST From ProdutoDetalhe    Where CodProd = :PCodProd"_s);
    qry.ParamByName(u"PCodProd"_s).AsString(VPCodProd);
    qry.Open();
    if (!qry.Eof()) {
        entrada->STPis = qry.FieldByName(u"PisEnt_ST"_s).AsInteger() == 1;
        entrada->STCofins = qry.FieldByName(u"CofinsEnt_ST"_s).AsInteger() == 1;
    }
    ColecaoPisCofins.PAdiciona(std::move(entrada));
}

bool TClassPisCofinsValidacoes::FVerificaSTPisMarcado(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada && entrada->STPis;
}

bool TClassPisCofinsValidacoes::FVerificaSTCofinsMarcado(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada && entrada->STCofins;
}

double TClassPisCofinsValidacoes::PTotalPis() const
{
    double total = 0;
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        total += ColecaoPisCofins.Item(i)->VlrPisBD;
    return TFuncoes::FRound(2, total);
}

double TClassPisCofinsValidacoes::PTotalCofins() const
{
    double total = 0;
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        total += ColecaoPisCofins.Item(i)->VlrCofinsBD;
    return TFuncoes::FRound(2, total);
}

double TClassPisCofinsValidacoes::PVlrPis(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada ? entrada->VlrPis() : 0.0;
}

double TClassPisCofinsValidacoes::PVlrCofins(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada ? entrada->VlrCofins() : 0.0;
}

double TClassPisCofinsValidacoes::PVlrIPI(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada ? entrada->VlrIPI : 0.0;
}

double TClassPisCofinsValidacoes::PVlrST(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada ? entrada->VlrST : 0.0;
}

double TClassPisCofinsValidacoes::PAliqIPI(const QString &VfCodProd) const
{
    const TClassPisCofins *entrada = FConsultaPisCofins(VfCodProd);
    return entrada ? entrada->AliqIPI : 0.0;
}

double TClassPisCofinsValidacoes::PTotalProdIPI() const
{
    double total = 0;
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        if (ColecaoPisCofins.Item(i)->VlrIPI > 0)
            total += ColecaoPisCofins.Item(i)->VlrProduto;
    return TFuncoes::FRound(2, total);
}

void TClassPisCofinsValidacoes::PEditaItem(const QString &VpCodProd, const QString &VpNovoCstPis,
                                           const QString &VpNovoCstCofins, double VpNovaAliqPis,
                                           double VpNovaAliqCofins, double VpVlrProduto,
                                           double VpVlrIPI, double VpNovaQuantidade,
                                           double VpNovaVlrPisBD, double VpNovaVlrCofinsBD,
                                           double VpVlrST, double VpAliqIPI)
{
    TClassPisCofins *entrada = FConsultaPisCofins(VpCodProd);
    if (!entrada)
        return;
    entrada->PisCST = VpNovoCstPis;
    entrada->CofinsCST = VpNovoCstCofins;
    entrada->AliqPis = VpNovaAliqPis;
    entrada->AliqCofins = VpNovaAliqCofins;
    entrada->VlrProduto = VpVlrProduto;
    entrada->VlrIPI = VpVlrIPI;
    entrada->Quantidade = VpNovaQuantidade;
    entrada->VlrPisBD = VpNovaVlrPisBD;
    entrada->VlrCofinsBD = VpNovaVlrCofinsBD;
    entrada->VlrST = VpVlrST;
    entrada->AliqIPI = VpAliqIPI;
}

void TClassPisCofinsValidacoes::PDeletaItem(const QString &VpCodProd)
{
    const int i = indice(VpCodProd);
    if (i >= 0)
        ColecaoPisCofins.PDeletaItem(i);
}

void TClassPisCofinsValidacoes::SetaIncidenciaBasePisCofins(const QString &VpCodProd,
                                                            double VpValorIncidenciaBase)
{
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        if (ColecaoPisCofins.Item(i)->CodProd == VpCodProd)
            ColecaoPisCofins.Item(i)->IncidenciaBasePisCofins = VpValorIncidenciaBase;
}

void TClassPisCofinsValidacoes::PSetaVlrPisBD(const QString &VpCodProd, double VpNovaVlrPisBD)
{
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        if (ColecaoPisCofins.Item(i)->CodProd == VpCodProd)
            ColecaoPisCofins.Item(i)->VlrPisBD = VpNovaVlrPisBD;
}

void TClassPisCofinsValidacoes::PSetaVlrCofinsBD(const QString &VpCodProd, double VpNovaVlrCofinsBD)
{
    for (int i = 0; i <= ColecaoPisCofins.PContador(); ++i)
        if (ColecaoPisCofins.Item(i)->CodProd == VpCodProd)
            ColecaoPisCofins.Item(i)->VlrCofinsBD = VpNovaVlrCofinsBD;
}

// ---------------------------------------------------------------------------------------------
// Validation of an incoming invoice line

bool TClassPisCofinsValidacoes::validaEntrada(TCamposPisCofins &pCampos, bool pValidaAliq,
                                              bool pNaoGeraPisCofins, const QString &pCodProd,
                                              const QString &pImposto)
{
    pCampos.Foco = TFocoPisCofins::Nenhum;
    if (pCampos.CST.trimmed().isEmpty()) {
        pCampos.Aliquota = 0;
        return true;
    }
    pCampos.CST = TFuncoes::StrZero(pCampos.CST, 2);
    const QString &cst = pCampos.CST;
    if (pNaoGeraPisCofins) {
        if (cst != u"98"_s && cst != u"99"_s) {
            TMessageUtil::Alerta(
                u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o "
                "parâmetro \"NÃO GERAR VALOR PARA PIS/COFINS NA EMISSÃO DE NF\", portanto o CST "
                "do %1 deverá ser \"98 - Outras Operações de Entrada\" ou \"99 - Outras "
                "Operações\"."_s.arg(pImposto));
            focaValidaPisCofins(pCampos, TFocoPisCofins::CST);
            return false;
        }
    } else if (!contemValidaPisCofins(cst, CST_PISCOFINS_ENTRADA())) {
        TMessageUtil::Alerta(
            u"Favor preencher com um CST %1 de entrada de 50 à 98/99."_s.arg(pImposto));
        pCampos.CST.clear();
        focaValidaPisCofins(pCampos, TFocoPisCofins::CST);
        return false;
    }
    if (cst.startsWith(u'7') && pCampos.Aliquota == 0)
        return true;
    if (!pValidaAliq)
        return false;
    if (pNaoGeraPisCofins && pCampos.Aliquota > 0) {
        TMessageUtil::Alerta(textoNaoGeraAliquotaValidaPisCofins());
        focaValidaPisCofins(pCampos, TFocoPisCofins::Aliquota);
        return false;
    }
    if (pCampos.Aliquota < 0) {
        TMessageUtil::Alerta(u"Para o CST informado a alíquota não deve ser negativo."_s);
        focaAliquotaOuCSTValidaPisCofins(pCampos);
        return false;
    }
    if (contemValidaPisCofins(cst, CST_PISCOFINS_COM_ALIQ()) && pCampos.Aliquota == 0) {
        TMessageUtil::Alerta(u"O código CST %1 \"%2\" informado para o produto \"%3\", exige uma "
                             "alíquota maior que zero."_s.arg(pImposto, cst, pCodProd));
        return false;
    }
    if (pCampos.Aliquota > 100) {
        TMessageUtil::Alerta(u"Alíquota não pode ser maior que 100%."_s);
        focaAliquotaOuCSTValidaPisCofins(pCampos);
        return false;
    }
    return true;
}

bool TClassPisCofinsValidacoes::FValidaPis(TCamposPisCofins &VpCampos, bool VpValidaAliq,
                                           bool VpNaoGeraPisCofins, const QString &vCodProd)
{
    return validaEntrada(VpCampos, VpValidaAliq, VpNaoGeraPisCofins, vCodProd, u"PIS"_s);
}

bool TClassPisCofinsValidacoes::FValidaCofins(TCamposPisCofins &VpCampos, bool VpValidaAliq,
                                              bool VpNaoGeraPisCofins, const QString &vCodProd)
{
    return validaEntrada(VpCampos, VpValidaAliq, VpNaoGeraPisCofins, vCodProd, u"COFINS"_s);
}

// ---------------------------------------------------------------------------------------------
// The typing validator

void TValidaPisCofins::PopulaPisCofins(TFbConexao &MConexao, const QString &VPCodProd,
                                       const QString &VPPisCST, const QString &VPCofinsCST,
                                       double VPAliqPis, double VPAliqCofins, double VpVlrProduto,
                                       double VpVlrIPI, double VpQuantidade)
{
    if (TipoDocumento == tEntrada) {
        TClassPisCofinsValidacoes::PopulaPisCofins(MConexao, VPCodProd, VPPisCST, VPCofinsCST,
                                                   VPAliqPis, VPAliqCofins, VpVlrProduto, VpVlrIPI,
                                                   VpQuantidade, 0, 0, 0, 0);
        return;
    }
    if (TipoDocumento != tSaida)
        return;
    TClassPisCofins *entrada = FConsultaPisCofins(VPCodProd);
    if (!entrada) {
        ColecaoPisCofins.PAdiciona(std::make_shared<TClassPisCofins>());
        entrada = ColecaoPisCofins.Item(ColecaoPisCofins.PContador());
    }
    entrada->CodProd = VPCodProd;
    entrada->PisCST = VPPisCST;
    entrada->CofinsCST = VPCofinsCST;
    entrada->AliqPis = VPAliqPis;
    entrada->AliqCofins = VPAliqCofins;
    entrada->VlrProduto = VpVlrProduto;
    entrada->VlrIPI = VpVlrIPI;
    entrada->Quantidade = VpQuantidade;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(
        u" Select Pis_ST, Cofins_ST    From   ProdutoDetalhe       Where  CodProd = :PCodProd "_s);
    qry.ParamByName(u"PCodProd"_s).AsString(VPCodProd);
    qry.Open();
    entrada->STPis = !qry.Eof() && qry.FieldByName(u"Pis_ST"_s).AsInteger() == 1;
    entrada->STCofins = !qry.Eof() && qry.FieldByName(u"Cofins_ST"_s).AsInteger() == 1;
}

bool TValidaPisCofins::validaDigitacao(TCamposPisCofins &pCampos, bool pValidaAliq,
                                       bool pNaoGeraPisCofins, bool pLimparCampos,
                                       bool pValidaCSTVazio, bool pPis)
{
    const QString imposto = pPis ? u"PIS"_s : u"COFINS"_s;
    QString palavra, lista, faixa, par;
    if (TipoDocumento == tEntrada) {
        palavra = u"entrada"_s;
        lista = CST_PISCOFINS_ENTRADA();
        faixa = u"50 à 98/99"_s;
        par = u"98 ou 99"_s;
    } else if (TipoDocumento == tSaida) {
        palavra = u"saída"_s;
        lista = CST_PISCOFINS_SAIDA();
        faixa = u"01 à 48/99"_s;
        par = u"49 ou 99"_s;
    }
    pCampos.Foco = TFocoPisCofins::Nenhum;
    const auto foca = [&](TFocoPisCofins pFoco) {
        if (pLimparCampos)
            focaValidaPisCofins(pCampos, pFoco);
    };
    const auto focaAliquotaOuCST = [&] {
        if (pLimparCampos)
            focaAliquotaOuCSTValidaPisCofins(pCampos);
    };
    const auto zeraAliquota = [&] {
        if (pLimparCampos)
            pCampos.Aliquota = 0;
    };
    if (!pValidaCSTVazio && pCampos.CST.trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"CST %1 está em branco."_s.arg(imposto));
        zeraAliquota();
        return false;
    }
    pCampos.CST = TFuncoes::StrZero(pCampos.CST, 2);
    const QString cst = pCampos.CST;
    if (pNaoGeraPisCofins) {
        const QString permitidos = TipoDocumento == tSaida     ? u"49/99"_s
                                   : TipoDocumento == tEntrada ? u"98/99"_s
                                                               : QString();
        if (!contemValidaPisCofins(cst, permitidos)) {
            TMessageUtil::Alerta(
                u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o "
                "parâmetro \"Não gerar valor para PIS/COFINS na emissão de NF\", portanto somente "
                "os CST´s "_s
                + par + u" serão aceitos."_s);
            if (pLimparCampos)
                pCampos.CST.clear();
            foca(TFocoPisCofins::CST);
            return false;
        }
    }
    if (!contemValidaPisCofins(cst, lista)) {
        TMessageUtil::Alerta(u"Favor preencher com um CST %1 de "_s.arg(imposto) + palavra
                             + u" de "_s + faixa + u"."_s);
        if (pLimparCampos) {
            pCampos.Aliquota = 0;
            pCampos.CST.clear();
        }
        foca(TFocoPisCofins::CST);
        return false;
    }
    if (!pValidaAliq)
        return false;
    if (pNaoGeraPisCofins && pCampos.Aliquota > 0) {
        TMessageUtil::Alerta(pPis ? textoNaoGeraAliquotaValidaPisCofins()
                                  : u"O tipo de operação do cabeçalho da nota possui marcado em "
                                    "seu cadastro o parâmetro \"Não gerar valor para PIS/COFINS "
                                    "na emissão de NF\", portanto as alíquotas  de PIS/COFINS não "
                                    "podem ser maiores que 0,00."_s);
        foca(TFocoPisCofins::Aliquota);
        return false;
    }
    if (pCampos.Aliquota < 0) {
        TMessageUtil::Alerta(u"Alíquota de %1 não pode ser menor que 0%."_s.arg(imposto));
        zeraAliquota();
        focaAliquotaOuCST();
        return false;
    }
    if (contemValidaPisCofins(cst, CST_PISCOFINS_SEM_ALIQ()) && pCampos.Aliquota > 0) {
        TMessageUtil::Alerta(u"O código CST %1 informado corresponde a códigos com utilização de "
                             "alíquotas iguais a zero."_s.arg(imposto));
        zeraAliquota();
        foca(TFocoPisCofins::Aliquota);
        return false;
    }
    if (contemValidaPisCofins(cst, CST_PISCOFINS_COM_ALIQ()) && pCampos.Aliquota == 0) {
        TMessageUtil::Alerta(u"O código CST %1 informado corresponde a códigos com utilização de "
                             "alíquotas diferentes de zero."_s.arg(imposto));
        zeraAliquota();
        foca(TFocoPisCofins::Aliquota);
        return false;
    }
    if (pCampos.Aliquota > 100) {
        TMessageUtil::Alerta(u"Alíquota de %1 não pode ser maior que 100%."_s.arg(imposto));
        zeraAliquota();
        focaAliquotaOuCST();
        return false;
    }

    // The rate the branch's tax regime requires, where the parameters ask for the check.
    TParametrosBO &parametros = TParametrosBO::get();
    const int modo = parametros.getParaDiv(u"VALIDARPISCOFINS"_s).CampoInteger;
    if (modo != 1 && modo != 2)
        return true;
    QString cstsValidados;
    if (TipoDocumento == tSaida)
        cstsValidados = parametros.getParaDiv(u"VALIDACSTPISCOFINSSAIDA"_s).CampoString;
    else if (TipoDocumento == tEntrada)
        cstsValidados = parametros.getParaDiv(u"VALIDACSTPISCOFINSENTRADA"_s).CampoString;
    if (!contemValidaPisCofins(cst, cstsValidados))
        return true;
    const QString regime = TSessao::get().Filial().Regimetributario;
    const double lucroReal = parametros.getParaDiv(imposto + u"LUCROREAL"_s).CampoFloat;
    const double lucroPresumido = parametros.getParaDiv(imposto + u"LUCROPRESUMIDO"_s).CampoFloat;
    bool diverge = false;
    if (regime == u"R"_s && lucroReal > 0
        && !mesmoValorValidaPisCofins(pCampos.Aliquota, lucroReal))
        diverge = true;
    else if (regime == u"P"_s && lucroPresumido > 0
             && !mesmoValorValidaPisCofins(pCampos.Aliquota, lucroPresumido))
        diverge = true;
    if (!diverge)
        return true;
    const double esperada = regime == u"R"_s ? lucroReal : lucroPresumido;
    TMessageUtil::Alerta(u"Para o regime tribtário da empresa a alíquota de "_s + palavra
                         + u" de %1 deve ser igual "_s.arg(imposto)
                         + TFormatoNumero::FormatFloat(u"##0.00"_s, esperada) + u"."_s);
    if (modo == 1)
        return true;
    zeraAliquota();
    foca(TFocoPisCofins::Aliquota);
    return false;
}

bool TValidaPisCofins::FValidaPis(TCamposPisCofins &VpCampos, bool VpValidaAliq,
                                  bool VpNaoGeraPisCofins, bool pLimparCampos, bool pValidaCSTVazio)
{
    return validaDigitacao(VpCampos, VpValidaAliq, VpNaoGeraPisCofins, pLimparCampos,
                           pValidaCSTVazio, true);
}

bool TValidaPisCofins::FValidaCofins(TCamposPisCofins &VpCampos, bool VpValidaAliq,
                                     bool VpNaoGeraPisCofins, bool pLimparCampos,
                                     bool pValidaCSTVazio)
{
    return validaDigitacao(VpCampos, VpValidaAliq, VpNaoGeraPisCofins, pLimparCampos,
                           pValidaCSTVazio, false);
}
