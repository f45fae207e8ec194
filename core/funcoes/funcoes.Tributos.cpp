#include "core/funcoes/funcoes.Tributos.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "core/util/Util.FormatoNumero.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

const QString g_cfopsDevolucao =
    u"1202|1203|1204|1208|1209|1411|1503|1504|1505|1506|1553|1660|1661|1662|1918|1919|2201|2202|"
    "2203|2204|2208|2209|2410|2411|2503|2504|2505|2506|2553|2660|2661|2662|2918|2919|3201|3202|"
    "3211|3503|3553|5201|5202|5208|5209|5210|5410|5411|5412|5413|5503|5553|5555|5556|5660|5661|"
    "5662|5918|5919|6201|6202|6208|6209|6210|6410|6411|6412|6413|6503|6553|6555|6556|6660|6661|"
    "6662|6918|6919|7201|7202|7210|7211|7553|7556"_s;

QString tipoAmbienteNFe(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    // An older database without the NF-e parameters counts as one without NF-e.
    if (!VerificaTabelaExiste(pConexao, u"PARANFE"_s))
        return QString();
    return interno::primeiroValor(
        pConexao, u"SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :PCodEmpresa"_s,
        u"PCodEmpresa"_s, pCodEmpresa);
}

// One tax of the item, from the detail row's columns.
struct TTributo
{
    double aliquota = 0.0;
    QString cst;
    bool st = false;
};

TTributo saida(const TQueryBdeDbExpress &pQry, const QString &pAliq, const QString &pCst,
               const QString &pSt, double pAliqPadrao)
{
    const bool temLinha = !pQry.Eof();
    const double aliqProduto = temLinha ? pQry.FieldByName(pAliq).AsFloat() : 0.0;
    TTributo t;
    t.st = temLinha && pQry.FieldByName(pSt).AsString() == u"1"_s;
    t.cst = temLinha ? pQry.FieldByName(pCst).AsString() : QString();
    if (t.cst.isEmpty())
        t.cst = pAliqPadrao > 0 ? u"01"_s : u"99"_s;
    if (t.st)
        t.cst = u"99"_s;
    else if (t.cst == u"01"_s)
        t.aliquota = aliqProduto == 0 ? pAliqPadrao : aliqProduto;
    else if (t.cst == u"02"_s)
        t.aliquota = aliqProduto;
    return t;
}

TTributo entrada(const TQueryBdeDbExpress &pQry, const QString &pAliq, const QString &pCst,
                 const QString &pSt, double pAliqPadrao)
{
    TTributo t;
    t.aliquota = pQry.FieldByName(pAliq).AsFloat();
    t.st = pQry.FieldByName(pSt).AsString() == u"1"_s;
    t.cst = pQry.FieldByName(pCst).AsString();
    if (t.st) {
        t.aliquota = 0;
        t.cst = u"99"_s;
    }
    if (t.cst.isEmpty()) {
        if (pAliqPadrao > 0) {
            t.cst = u"50"_s;
            t.aliquota = pAliqPadrao;
        } else
            t.cst = u"99"_s;
    }
    return t;
}

void preenche(TDadosPisCofins &pDados, const TTributo &pPis, const TTributo &pCofins)
{
    pDados.AliqPis = pPis.aliquota;
    pDados.CstPis = pPis.cst;
    pDados.PisST = pPis.st;
    pDados.AliqCofins = pCofins.aliquota;
    pDados.cstCofins = pCofins.cst;
    pDados.CofinsST = pCofins.st;
}

} // namespace

void RetornaDadosPisCofins(TFbConexao &pConexao, const QString &pCodEmpresa,
                           const QString &pCodProd, const QString &pCRT,
                           const QString &pNaoGeraPisCofins, double pAliqPisPadrao,
                           double pAliqCofinsPadrao, bool pEntrada, TDadosPisCofins &pDados)
{
    pDados = TDadosPisCofins();
    TQueryBdeDbExpress qry(pConexao);
    if (!pEntrada) {
        if (!tipoAmbienteNFe(pConexao, pCodEmpresa).isEmpty()
            && (pCRT == u"1"_s || pNaoGeraPisCofins == u"1"_s)) {
            pDados.CstPis = pDados.cstCofins = u"99"_s;
            return;
        }
        qry.SQL(u"SELECT ALIQPIS, PIS_CST, PIS_ST, ALIQCOFINS, COFINS_CST, COFINS_ST "
                "FROM PRODUTODETALHE WHERE CODPROD = :PCodProd"_s);
        qry.ParamByName(u"PCodProd"_s).AsString(pCodProd);
        qry.Open();
        preenche(pDados, saida(qry, u"ALIQPIS"_s, u"PIS_CST"_s, u"PIS_ST"_s, pAliqPisPadrao),
                 saida(qry, u"ALIQCOFINS"_s, u"COFINS_CST"_s, u"COFINS_ST"_s, pAliqCofinsPadrao));
        return;
    }
    qry.SQL(u"SELECT ALIQPISENT, PISENT_CST, PISENT_ST, ALIQCOFINSENT, COFINSENT_CST, COFINSENT_ST "
            "FROM PRODUTODETALHE WHERE CODPROD = :PCodProd"_s);
    qry.ParamByName(u"PCodProd"_s).AsString(pCodProd);
    qry.Open();
    if (pNaoGeraPisCofins == u"1"_s) {
        pDados.PisST = !qry.Eof() && qry.FieldByName(u"PISENT_ST"_s).AsString() == u"1"_s;
        pDados.CofinsST = !qry.Eof() && qry.FieldByName(u"COFINSENT_ST"_s).AsString() == u"1"_s;
        pDados.CstPis = pDados.cstCofins = u"99"_s;
        return;
    }
    if (qry.Eof())
        return;
    preenche(
        pDados, entrada(qry, u"ALIQPISENT"_s, u"PISENT_CST"_s, u"PISENT_ST"_s, pAliqPisPadrao),
        entrada(qry, u"ALIQCOFINSENT"_s, u"COFINSENT_CST"_s, u"COFINSENT_ST"_s, pAliqCofinsPadrao));
}

void RetornaDadosPisCofinsSaida(TFbConexao &pConexao, const QString &pCodEmpresa,
                                const QString &pCodProd, const QString &pCRT,
                                const QString &pNaoGeraPisCofins, double pAliqPisPadrao,
                                double pAliqCofinsPadrao, TDadosPisCofins &pDados)
{
    RetornaDadosPisCofins(pConexao, pCodEmpresa, pCodProd, pCRT, pNaoGeraPisCofins, pAliqPisPadrao,
                          pAliqCofinsPadrao, false, pDados);
}

bool SegmentoRetemPisCofins(const QString &pCodSegmento, TFbConexao &pConexao)
{
    if (pCodSegmento.size() > 3)
        return false;
    return interno::primeiroValor(
               pConexao, u"SELECT RETEMPISCOFINS FROM CADSEGM WHERE CODSEGMENTO = :PCODSEGMENTO"_s,
               u"PCODSEGMENTO"_s, pCodSegmento)
           == u"S"_s;
}

double AliquotaICMSEstado(const QString &pEstado, TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :PESTADO"_s);
    qry.ParamByName(u"PESTADO"_s).AsString(pEstado);
    qry.Open();
    const double aliquota = qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
    return aliquota == 0 ? 18.0 : aliquota;
}

bool CSTComSubstituicao(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional)
{
    // The CEST check of the utility class asks the very same substitution question.
    return UClassFuncoes::TFuncoes::VerificaUtilizacaoCEST(pCSOSN, pCST, pSimplesNacional);
}

bool ValidaCSTIPI(TFbConexao &pConexao, QLineEdit *pEdit)
{
    if (pEdit->text().trimmed().isEmpty())
        return true;
    pEdit->setText(UClassFuncoes::TFuncoes::StrZero(pEdit->text().right(2), 2));
    if (servico(Servicos().ExisteCstIpi, "ExisteCstIpi")(pConexao, pEdit->text()))
        return true;
    TMessageUtil::Alerta(u"Código de CST IPI não cadastrado."_s,
                         pEdit->isEnabled() && pEdit->isVisible() ? pEdit : nullptr);
    pEdit->clear();
    return false;
}

void ValidaCSTIPIComCFOP(const QString &pCFOP, const QString &pCSTIPI)
{
    if (pCFOP.trimmed().isEmpty() || pCSTIPI.trimmed().isEmpty())
        return;
    const int direcao = TFormatoNumero::StrToInt(pCFOP.trimmed().left(1));
    const int cst = TFormatoNumero::StrToInt(pCSTIPI.trimmed());
    if (direcao >= 1 && direcao <= 3 && cst > 49)
        TMessageUtil::Alerta(
            u"Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve ser menor que 50."_s);
    else if (direcao >= 5 && direcao <= 7 && cst < 50)
        TMessageUtil::Alerta(
            u"Para operações de saída(CFOP iniciando por 5, 6 ou 7), o CST IPI deve ser maior ou igual a 50."_s);
}

int CFOPDevolucao(const QString &pCFOP)
{
    // Whole codes only: a fragment such as "120" is no return CFOP.
    const QString cfop = pCFOP.trimmed();
    if (cfop.size() != 4 || cfop.contains(u'|'))
        return 0;
    return int(g_cfopsDevolucao.indexOf(cfop)) + 1;
}

bool ValidaInscricaoEstadual(const QString &pInscricao, const QString &pEstado)
{
    QString inscricao = pInscricao;
    inscricao.remove(u'.').remove(u'-').remove(u'/').remove(u',');
    if (inscricao == u"ISENTO"_s)
        return true;
    if (inscricao.isEmpty())
        return false;
    const TValidadorIE validador = ValidadorIEDoEstado(pEstado);
    return validador == nullptr || validador(inscricao);
}

} // namespace funcoes
