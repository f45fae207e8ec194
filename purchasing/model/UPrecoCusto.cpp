#include "purchasing/model/UPrecoCusto.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/formula/prExpr.h"
#include "core/funcoes/funcoes.Moeda.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "sales/deliveries/UFuncoesEntrega.h"

#include <QtGlobal>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

TPrecoCusto::TBuscaPerfilImposto &g_buscaPerfilPrecoCusto()
{
    static TPrecoCusto::TBuscaPerfilImposto busca;
    return busca;
}

TPrecoCusto::TSelecionaCTe &g_selecionaCTePrecoCusto()
{
    static TPrecoCusto::TSelecionaCTe seleciona;
    return seleciona;
}

const QStringList g_identificadoresCTePrecoCusto{u"MF_FRETE_CTE"_s, u"MF_VALORST_CTE"_s,
                                                 u"MF_ALIQICMS_CTE"_s,
                                                 u"MF_FRETE_ICMSSTFNF_CTE"_s};

/// A column of the current row, 0 when the row has no such column or it is null.
double numPrecoCusto(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    const std::optional<TFbCampo> campo = pQry.FindField(pCampo);
    return campo && !campo->IsNull() ? campo->AsFloat() : 0.0;
}

QString txtPrecoCusto(const TQueryBdeDbExpress &pQry, const QString &pCampo)
{
    const std::optional<TFbCampo> campo = pQry.FindField(pCampo);
    return campo && !campo->IsNull() ? campo->AsString() : QString();
}

bool empresaDaConfiguracaoPrecoCusto(const char *pVariavel)
{
    const QString empresa = TSessao::getInstancia().Empresa().trimmed();
    if (empresa.isEmpty())
        return false;
    for (const QString &nome : qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts))
        if (nome.trimmed() == empresa)
            return true;
    return false;
}

/// A text column of the first row, empty without one.
QString primeiroTextoPrecoCusto(TFbConexao &pConexao, const QString &pSql,
                                std::initializer_list<std::pair<QString, QString>> pParametros)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    for (const auto &[nome, valor] : pParametros)
        qry.ParamByName(nome).AsString(valor);
    qry.Open();
    return qry.Eof() || qry.Fields(0).IsNull() ? QString() : qry.Fields(0).AsString();
}

/// An identifier of the formula: it reads the cost variable at each evaluation, so that the
/// formula is compiled once for every item.
class TVariavelPrecoCusto final : public TExpression
{
public:
    explicit TVariavelPrecoCusto(const double *pNumero)
        : m_numero(pNumero)
    {}
    explicit TVariavelPrecoCusto(const QString *pTexto)
        : m_texto(pTexto)
    {}
    explicit TVariavelPrecoCusto(const int *pInteiro)
        : m_inteiro(pInteiro)
    {}
    QString AsString() const override
    {
        if (m_texto)
            return *m_texto;
        return m_numero ? TFormatoNumero::FloatToStr(*m_numero) : QString::number(*m_inteiro);
    }
    double AsFloat() const override
    {
        if (m_numero)
            return *m_numero;
        return m_inteiro ? double(*m_inteiro) : TExpression::AsFloat();
    }
    int32_t AsInteger() const override
    {
        return m_inteiro ? *m_inteiro : TExpression::AsInteger();
    }
    TExprType ExprType() const override
    {
        if (m_texto)
            return TExprType::ttString;
        return m_numero ? TExprType::ttFloat : TExprType::ttInteger;
    }

private:
    const double *m_numero = nullptr;
    const QString *m_texto = nullptr;
    const int *m_inteiro = nullptr;
};

[[noreturn]] void relancaPrecoCusto(const QString &pTexto, const std::exception &pErro)
{
    lancaMantendoCodigos(pTexto + u'\r' + mensagemDe(pErro), pErro);
}

} // namespace

TPrecoCusto::TBuscaPerfilImposto TPrecoCusto::DefineBuscaPerfilImposto(TBuscaPerfilImposto pBusca)
{
    return std::exchange(g_buscaPerfilPrecoCusto(), std::move(pBusca));
}

const TPrecoCusto::TBuscaPerfilImposto &TPrecoCusto::BuscaPerfilImposto()
{
    return g_buscaPerfilPrecoCusto();
}

TPrecoCusto::TSelecionaCTe TPrecoCusto::DefineSelecionaCTe(TSelecionaCTe pSeleciona)
{
    return std::exchange(g_selecionaCTePrecoCusto(), std::move(pSeleciona));
}

TPrecoCusto::TPrecoCusto(TFbConexao &pConexao, const QString &pCodEmpresa)
    : MConexao(pConexao)
    , MCodEmpresa(pCodEmpresa)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT * FROM PARAFAT"_s);
    qry.Open();
    if (!qry.Eof()) {
        MFormulaPC = txtPrecoCusto(qry, u"FORMULAPC"_s);
        vParafat.CustoPelaOC = txtPrecoCusto(qry, u"CUSTOPELAOC"_s);
        vParafat.TipoControleSubst = txtPrecoCusto(qry, u"TIPOCONTROLESUBST"_s);
        vParafat.ValidaEmpresaImportaOC = txtPrecoCusto(qry, u"VALIDAEMPRESAIMPORTAOC"_s);
        vParafat.CodOperPadrao = txtPrecoCusto(qry, u"CODOPERPADRAO"_s);
        vParafat.GravaCusto = txtPrecoCusto(qry, u"GRAVACUSTO"_s);
        vParafat.AtualizarPC = txtPrecoCusto(qry, u"ATUALIZARPC"_s);
    }
    for (const QString &identificador : g_identificadoresCTePrecoCusto)
        MFormulaContemCustoCTE = MFormulaContemCustoCTE || MFormulaPC.contains(identificador);
    vNfentrcTemFreteIncideICMS =
        TFuncoesBD::ExisteCampo(MConexao, u"NFENTRC"_s, u"FRETEINCIDEICMS"_s);
    vConferenciaOC = primeiroTextoPrecoCusto(MConexao, u"SELECT FIRST 1 CONFERENCIAOC FROM PARACMP"_s,
                                             {})
                         .trimmed()
                     == u"1"_s;
}

TPrecoCusto::~TPrecoCusto() = default;

bool TPrecoCusto::FLocalizaCampoNaFormula(const QString &vfCampo) const
{
    return MFormulaPC.contains(vfCampo);
}

double TPrecoCusto::FPrecoCusto(const TQueryBdeDbExpress &VFTabelaNFEntrC,
                                const TQueryBdeDbExpress &VFTabelaNFEntrI,
                                const TQueryBdeDbExpress &VFTabelaProduto)
{
    if (MFormulaPC.isEmpty())
        return 0.0;
    try {
        PAtualizaVariaveisCusto(VFTabelaNFEntrC, VFTabelaNFEntrI, VFTabelaProduto);
    } catch (const std::exception &e) {
        relancaPrecoCusto(u"Erro na atualização das variáveis do Preço Custo:"_s, e);
    }
    if (empresaDaConfiguracaoPrecoCusto(VariavelEmpresaRegraFixa))
        return FPrecoCustoRegraFixa();
    try {
        return avaliaFormula();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro durante o cálculo do Preço Custo:\r"_s + mensagemDe(e)
                                 + u"\rAcesse os parâmetros locais e avalie a composição das "
                                   "variáveis com os operadores."_s,
                             e);
    }
}

void TPrecoCusto::compilaFormula()
{
    if (!MRetFormulaPC)
        MRetFormulaPC = prExpr::CompilaExpressao(
            MFormulaPC, [this](const QString &pNome, std::unique_ptr<TParameterList> pParametros) {
                return FRetornaIdentificador(pNome, std::move(pParametros));
            });
}

double TPrecoCusto::avaliaFormula()
{
    compilaFormula();
    QString texto = MRetFormulaPC ? MRetFormulaPC->AsString() : QString();
    if (texto.trimmed().toUpper() == u"NAN"_s)
        texto = u"0"_s;
    const double valor = TFormatoNumero::StrToFloat(texto);
    return std::isnan(valor) ? 0.0 : valor;
}

std::unique_ptr<TExpression>
TPrecoCusto::FRetornaIdentificador(const QString &pIdentificador,
                                   std::unique_ptr<TParameterList> pParametros)
{
    struct TNumero
    {
        const char16_t *nome;
        double TPrecoCusto::*campo;
    };
    static const TNumero numeros[] = {
        {u"MF_PRECONF", &TPrecoCusto::MF_PrecoNF},
        {u"MF_QTDUNIDSAIDA", &TPrecoCusto::MF_QtdUnidSaida},
        {u"MF_DESCVLR", &TPrecoCusto::MF_DescVlr},
        {u"MF_DESCPERCITEM", &TPrecoCusto::MF_DescPercItem},
        {u"MF_FRETEPRODUTO", &TPrecoCusto::MF_FreteProduto},
        {u"MF_ACRESCIMOCUSTO", &TPrecoCusto::MF_AcrescimoCusto},
        {u"MF_ALIQIPI", &TPrecoCusto::MF_AliqIPI},
        {u"MF_VALORIPI", &TPrecoCusto::MF_ValorIPI},
        {u"MF_ALIQICM", &TPrecoCusto::MF_AliqICM},
        {u"MF_BASEICM", &TPrecoCusto::MF_BaseICM},
        {u"MF_ALIQICMPROD", &TPrecoCusto::MF_AliqICMProd},
        {u"MF_BASEICMPROD", &TPrecoCusto::MF_BaseICMProd},
        {u"MF_ICMSUBSTITEM", &TPrecoCusto::MF_ICMSubstItem},
        {u"MF_ICMSTFORANF", &TPrecoCusto::MF_ICMSTForaNF},
        {u"MF_VLR_FCP_ST", &TPrecoCusto::MF_Vlr_FCP_ST},
        {u"MF_VLR_FCP_ST_FORA", &TPrecoCusto::MF_Vlr_FCP_ST_Fora},
        {u"MF_ALIQPIS", &TPrecoCusto::MF_AliqPIS},
        {u"MF_ALIQCOFINS", &TPrecoCusto::MF_AliqCOFINS},
        {u"MF_VALORPIS", &TPrecoCusto::MF_ValorPIS},
        {u"MF_VALORCOFINS", &TPrecoCusto::MF_ValorCOFINS},
        {u"MF_VLR_ICMS_DEST", &TPrecoCusto::MF_Vlr_ICMS_Dest},
        {u"MF_VLR_ICMS_ORIG", &TPrecoCusto::MF_Vlr_ICMS_Orig},
        {u"MF_VLR_FCP_DEST", &TPrecoCusto::MF_Vlr_FCP_Dest},
        {u"MF_ALIQ_FCP_DEST", &TPrecoCusto::MF_Aliq_FCP_Dest},
        {u"MF_VLRCREDITOICMS_SN", &TPrecoCusto::MF_VlrCreditoICMS_SN},
        {u"MF_VALORICMSOP", &TPrecoCusto::MF_ValorICMSOp},
        {u"MF_PERCENTUALDIF", &TPrecoCusto::MF_PercentualDif},
        {u"MF_VALORICMSDIF", &TPrecoCusto::MF_ValorICMSDif},
        {u"MF_DVV", &TPrecoCusto::MF_DVV},
        {u"MF_TOTALNF", &TPrecoCusto::MF_TotalNF},
        {u"MF_DESCPERC", &TPrecoCusto::MF_DescPerc},
        {u"MF_TOTALIPI", &TPrecoCusto::MF_TotalIPI},
        {u"MF_ENCARGOS", &TPrecoCusto::MF_Encargos},
        {u"MF_ENCNAOTRIBUT", &TPrecoCusto::MF_EncNaoTribut},
        {u"MF_IPIENCARGOS", &TPrecoCusto::MF_IPIEncargos},
        {u"MF_ENCFORANF", &TPrecoCusto::MF_EncForaNF},
        {u"MF_FRETENF", &TPrecoCusto::MF_FreteNF},
        {u"MF_ALIQICMFRETENF", &TPrecoCusto::MF_AliqICMFreteNF},
        {u"MF_FRETECONHEC", &TPrecoCusto::MF_FreteConhec},
        {u"MF_ALIQICMCONHEC", &TPrecoCusto::MF_AliqICMConhec},
        {u"MF_TOTALICM", &TPrecoCusto::MF_TotalICM},
        {u"MF_ICMSUBSTIT", &TPrecoCusto::MF_ICMSubstit},
        {u"MF_DESCVLRNF", &TPrecoCusto::MF_DescVlrNF},
        {u"MF_DESCBOLETA", &TPrecoCusto::MF_DescBoleta},
        {u"MF_PERCRATEIO", &TPrecoCusto::MF_PercRateio},
        {u"MF_FRETE_CTE", &TPrecoCusto::MF_Frete_CTE},
        {u"MF_VALORST_CTE", &TPrecoCusto::MF_ValorST_CTE},
        {u"MF_ALIQICMS_CTE", &TPrecoCusto::MF_AliqICMS_CTE},
        {u"MF_FRETE_ICMSSTFNF_CTE", &TPrecoCusto::MF_Frete_ICMSSTFNF_CTE},
        {u"MF_PRECOCUSTO", &TPrecoCusto::MF_PrecoCusto},
        {u"MF_PRECOMEDIO", &TPrecoCusto::MF_PrecoMedio},
        {u"MF_LUCRO", &TPrecoCusto::MF_Lucro},
        {u"MF_COMISSAO", &TPrecoCusto::MF_Comissao},
    };
    struct TTexto
    {
        const char16_t *nome;
        QString TPrecoCusto::*campo;
    };
    static const TTexto textos[] = {
        {u"MF_TIPOFISC", &TPrecoCusto::MF_TipoFisc},
        {u"MF_PRODUTOSTENTRADA", &TPrecoCusto::MF_ProdutoSTEntrada},
        {u"MF_GERACREDITOICMS", &TPrecoCusto::MF_GeraCreditoICMS},
        {u"MF_CST", &TPrecoCusto::MF_CST},
        {u"MF_CSOSN", &TPrecoCusto::MF_CSOSN},
        {u"MF_UFFORNECEDOR", &TPrecoCusto::MF_UFFornecedor},
        {u"MF_TIPOFRETECONHEC", &TPrecoCusto::MF_TipoFreteConhec},
        {u"MF_FRETEINCIDEICMS", &TPrecoCusto::MF_FreteIncideICMS},
        {u"MF_CODFILIAL", &TPrecoCusto::MF_CodFilial},
        {u"MF_REGIMETRIBUTARIO", &TPrecoCusto::MF_RegimeTributario},
    };
    // the language hands names in upper case; compare without case all the same
    const QString nome = pIdentificador.toUpper();
    const auto semParametros = [&] {
        if (pParametros)
            throw EExpression(u"Identifier %1 does not require parameters"_s.arg(nome));
    };
    for (const TNumero &n : numeros)
        if (nome == QStringView(n.nome)) {
            semParametros();
            return std::make_unique<TVariavelPrecoCusto>(&(this->*n.campo));
        }
    for (const TTexto &t : textos)
        if (nome == QStringView(t.nome)) {
            semParametros();
            return std::make_unique<TVariavelPrecoCusto>(&(this->*t.campo));
        }
    if (nome == u"MF_CIFFOB_CTE"_s) {
        semParametros();
        return std::make_unique<TVariavelPrecoCusto>(&MF_CifFob_CTE);
    }
    return nullptr;
}

void TPrecoCusto::PAtualizaVariaveisCusto(const TQueryBdeDbExpress &pNFEntrC,
                                          const TQueryBdeDbExpress &pNFEntrI,
                                          const TQueryBdeDbExpress &pProduto)
{
    MF_AliqICMProd = numPrecoCusto(pNFEntrI, u"ALIQICMSREG00"_s);
    MF_BaseICMProd = numPrecoCusto(pNFEntrI, u"BASEICMSREG00"_s);

    if (const TBuscaPerfilImposto &busca = g_buscaPerfilPrecoCusto()) {
        const std::optional<TPerfilimposto> perfil =
            busca(txtPrecoCusto(pNFEntrI, u"CODPROD"_s), MCodEmpresa, vParafat.CodOperPadrao);
        if (perfil && perfil->Tributacao.Padrao) {
            // the state of the branch that received the invoice
            const QString codEmpresa = txtPrecoCusto(pNFEntrC, u"CODEMPRESA"_s);
            auto achado = vEstadoFilial.constFind(codEmpresa);
            if (achado == vEstadoFilial.cend())
                achado = vEstadoFilial.insert(
                    codEmpresa,
                    primeiroTextoPrecoCusto(
                        MConexao, u"SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s,
                        {{u"CODEMPRESA"_s, codEmpresa}}));
            const QString &estado = achado.value();
            for (const TPerfilimposto_tributacao_uf &uf : perfil->TributacaoUF)
                if (uf.Uf.trimmed() == estado.trimmed()) {
                    MF_AliqICMProd = uf.Aliqicms;
                    MF_BaseICMProd = uf.Baseicms;
                    break;
                }
        }
    }
    MF_DVV = numPrecoCusto(pNFEntrI, u"DVV"_s);

    const bool pelaOrdem = vParafat.CustoPelaOC == u"S"_s
        && !txtPrecoCusto(pNFEntrC, u"NUMEROOC"_s).trimmed().isEmpty();
    if (!pelaOrdem || !PAtualizaVariaveisCustoOC(pNFEntrC, pNFEntrI, pProduto))
        PAtualizaVariaveisCustoNF(pNFEntrC, pNFEntrI);

    double valorMercadorias = MF_TotalNF - MF_TotalIPI - MF_Encargos - MF_EncNaoTribut
        - MF_FreteNF - MF_ICMSubstit + MF_DescVlrNF;
    if (empresaDaConfiguracaoPrecoCusto(VariavelEmpresaRateioComIPI))
        valorMercadorias += MF_TotalIPI;
    MF_PercRateio = valorMercadorias == 0.0
        ? 0.0
        : (MF_PrecoNF - MF_DescVlr) * MF_QtdUnidSaida / valorMercadorias;

    if (!MFormulaContemCustoCTE || !MChavesPendentes.isEmpty()) {
        MF_Frete_CTE = MF_ValorST_CTE = MF_AliqICMS_CTE = MF_Frete_ICMSSTFNF_CTE = 0.0;
    } else {
        PCalculaValoresCTe(pNFEntrC);
    }

    const TFiliais filial = TSessao::get().Filial();
    MF_CodFilial = filial.Codempresa;
    MF_RegimeTributario = filial.Regimetributario;
}

void TPrecoCusto::PAtualizaVariaveisCustoNF(const TQueryBdeDbExpress &pNFEntrC,
                                            const TQueryBdeDbExpress &pNFEntrI)
{
    try {
        const TQueryBdeDbExpress &i = pNFEntrI;
        const TQueryBdeDbExpress &c = pNFEntrC;
        MF_PrecoNF = numPrecoCusto(i, u"PRECOUNIDSAIDA"_s);
        MF_QtdUnidSaida = numPrecoCusto(i, u"QTDUNIDSAIDA"_s);
        MF_DescVlr = numPrecoCusto(i, u"DESCVLRUNIDSAIDA"_s);
        MF_DescPercItem = numPrecoCusto(i, u"DESCPERC"_s);
        MF_FreteProduto = numPrecoCusto(i, u"FRETE"_s);
        MF_AcrescimoCusto = numPrecoCusto(i, u"ACRESCIMOCUSTO"_s);
        MF_AliqIPI = numPrecoCusto(i, u"ALIQIPI"_s);
        MF_ValorIPI = numPrecoCusto(i, u"VLRIPI"_s);
        MF_AliqICM = numPrecoCusto(i, u"ALIQICM"_s);
        MF_BaseICM = numPrecoCusto(i, u"BASEICM"_s);
        MF_TipoFisc = txtPrecoCusto(i, u"TIPOFISC"_s);
        MF_ProdutoSTEntrada = txtPrecoCusto(i, u"SUBSTRIB"_s);

        const QString codEmpresa = txtPrecoCusto(i, u"CODEMPRESA"_s);
        const QString numeroNf = txtPrecoCusto(i, u"NUMERONF"_s);
        const QString codFornec = txtPrecoCusto(i, u"CODFORNEC"_s);
        const QString codProd = txtPrecoCusto(i, u"CODPROD"_s);
        const double valorSubstrib = numPrecoCusto(i, u"VALORSUBSTRIB"_s);
        MF_ICMSubstItem = valorSubstrib > 0.001
            ? valorSubstrib
            : UFuncoesEntrega::RetornaValorSubstTribUnitario(codEmpresa, numeroNf, codFornec,
                                                             codProd,
                                                             vParafat.TipoControleSubst,
                                                             MConexao)
                * MF_QtdUnidSaida;
        if (!vStForaNota)
            vStForaNota = std::make_unique<TQueryBdeDbExpress>(MConexao);
        MF_ICMSTForaNF = UFuncoesEntrega::RetornaValorSTForaNota(codEmpresa, numeroNf,
                                                                 codFornec, codProd, *vStForaNota)
            * MF_QtdUnidSaida;
        MF_Vlr_FCP_ST = numPrecoCusto(i, u"VALORFCPST"_s);
        MF_Vlr_FCP_ST_Fora = numPrecoCusto(i, u"VALORFCPFORA"_s);
        MF_AliqPIS = numPrecoCusto(i, u"ALIQPIS"_s);
        MF_AliqCOFINS = numPrecoCusto(i, u"ALIQCOFINS"_s);
        MF_ValorPIS = numPrecoCusto(i, u"VLRPIS"_s);
        MF_ValorCOFINS = numPrecoCusto(i, u"VLRCOFINS"_s);
        MF_Vlr_ICMS_Dest = numPrecoCusto(i, u"VLRICMSUFDEST"_s);
        MF_Vlr_ICMS_Orig = numPrecoCusto(i, u"VLRICMSUFORIG"_s);
        MF_Vlr_FCP_Dest = numPrecoCusto(i, u"VLRFCPUFDEST"_s);
        MF_Aliq_FCP_Dest = numPrecoCusto(i, u"ALIQFCPUFDEST"_s);
        const QString naoGeraCredito = txtPrecoCusto(i, u"NAOGERACREDITOICMS"_s);
        if (naoGeraCredito == u"S"_s)
            MF_GeraCreditoICMS = u"N"_s;
        else if (naoGeraCredito == u"N"_s)
            MF_GeraCreditoICMS = u"S"_s;
        MF_VlrCreditoICMS_SN = numPrecoCusto(i, u"VALORICMSSN"_s);
        auto estado = vEstadoFornecedor.constFind(codFornec);
        if (estado == vEstadoFornecedor.cend())
            estado = vEstadoFornecedor.insert(
                codFornec, primeiroTextoPrecoCusto(
                               MConexao, u"SELECT ESTADO FROM FORNECE WHERE CODFORNEC = :CODFORNEC"_s,
                               {{u"CODFORNEC"_s, codFornec}}));
        MF_UFFornecedor = estado.value();

        MF_TotalNF = numPrecoCusto(c, u"TOTALNF"_s);
        MF_DescPerc = numPrecoCusto(c, u"DESCPERC"_s);
        MF_TotalIPI = numPrecoCusto(c, u"TOTALIPI"_s);
        MF_Encargos = numPrecoCusto(c, u"ENCARGOS"_s);
        MF_EncNaoTribut = numPrecoCusto(c, u"ENCNAOTRIBUT"_s);
        MF_IPIEncargos = numPrecoCusto(c, u"IPIENCARGOS"_s);
        MF_EncForaNF = numPrecoCusto(c, u"ENCFORANF"_s);
        MF_FreteNF = numPrecoCusto(c, u"FRETENF"_s);
        MF_AliqICMFreteNF = 0.0;
        MF_FreteConhec = numPrecoCusto(c, u"FRETECONHEC"_s);
        const double totalNfConhec = numPrecoCusto(c, u"TOTALNFCONHEC"_s);
        if (totalNfConhec > 0)
            MF_FreteConhec = MF_FreteConhec * MF_TotalNF / totalNfConhec;
        MF_AliqICMConhec = numPrecoCusto(c, u"ALIQICMCONHEC"_s);
        MF_TipoFreteConhec = txtPrecoCusto(c, u"CIFFOB"_s);
        if (vNfentrcTemFreteIncideICMS)
            MF_FreteIncideICMS = qRound(numPrecoCusto(c, u"FRETEINCIDEICMS"_s)) == 1
                    && MF_FreteNF > 0
                ? u"S"_s
                : u"N"_s;
        else
            MF_FreteIncideICMS = primeiroTextoPrecoCusto(
                MConexao, u"SELECT FRETEINCIDEICMS FROM CDOPERC WHERE CODOPER = :CODOPER"_s,
                {{u"CODOPER"_s, txtPrecoCusto(c, u"CODOPER"_s)}});
        MF_TotalICM = numPrecoCusto(c, u"TOTALICM"_s);
        MF_ICMSubstit = numPrecoCusto(c, u"ICMSUBSTIT"_s);
        MF_DescVlrNF = numPrecoCusto(c, u"DESCVLRNF"_s);
        MF_DescBoleta = numPrecoCusto(c, u"DESCBOLETA"_s);

        const QString codTribut = txtPrecoCusto(i, u"CODTRIBUT"_s);
        if (i.FindField(u"CODTRIBUT"_s) && codTribut.mid(1, 2) == u"51"_s) {
            MF_CST = codTribut.mid(1, 2);
            MF_CSOSN = txtPrecoCusto(i, u"CODCSOSN"_s);
            MF_ValorICMSOp = funcoes::ArredondaDecimais(
                2, numPrecoCusto(i, u"VLRBASEICMS"_s) * numPrecoCusto(i, u"ALIQICM"_s) / 100.0);
            MF_PercentualDif = numPrecoCusto(i, u"PERCDIFERIM"_s);
            MF_ValorICMSDif = numPrecoCusto(i, u"VALORICMSDIFERIM"_s);
        } else {
            MF_CST.clear();
            MF_CSOSN.clear();
            MF_ValorICMSOp = MF_PercentualDif = MF_ValorICMSDif = 0.0;
        }
    } catch (const std::exception &e) {
        relancaPrecoCusto(u"Erro no metodo PAtualizaVariaveisCustoNF:"_s, e);
    }
}

bool TPrecoCusto::PAtualizaVariaveisCustoOC(const TQueryBdeDbExpress &pNFEntrC,
                                            const TQueryBdeDbExpress &pNFEntrI,
                                            const TQueryBdeDbExpress &pProduto)
{
    const QString numeroOC = txtPrecoCusto(pNFEntrC, u"NUMEROOC"_s);
    const QString empresaNota = txtPrecoCusto(pNFEntrC, u"CODEMPRESA"_s);
    TQueryBdeDbExpress ocCabec(MConexao);
    QString sqlCabec = u"SELECT * FROM OCCABEC WHERE NUMEROOC = :NUMEROOC"_s;
    const bool validaEmpresa = vParafat.ValidaEmpresaImportaOC == u"S"_s;
    if (validaEmpresa)
        sqlCabec += u" AND CODEMPRESA = :CODEMPRESA"_s;
    ocCabec.SQL(sqlCabec);
    ocCabec.ParamByName(u"NUMEROOC"_s).AsString(numeroOC);
    if (validaEmpresa)
        ocCabec.ParamByName(u"CODEMPRESA"_s).AsString(empresaNota);
    ocCabec.Open();
    if (ocCabec.Eof())
        return false;

    const QString codProd = txtPrecoCusto(pNFEntrI, u"CODPROD"_s);
    QStringList condicoes;
    QList<std::pair<QString, QString>> valores;
    for (const auto &[coluna, valor] : {std::pair{u"O.NUMEROOC"_s, numeroOC},
                                        std::pair{u"O.CODEMPRESA"_s, empresaNota},
                                        std::pair{u"O.CODITEM"_s, codProd}}) {
        if (valor.isEmpty())
            continue;
        const QString parametro = u"P"_s + QString::number(valores.size());
        condicoes.append(coluna + u" = :"_s + parametro);
        valores.append({parametro, valor});
    }
    TQueryBdeDbExpress ocItens(MConexao);
    ocItens.SQL((vConferenciaOC
                     ? u"SELECT O.PRECOUNIT, O.CODMOEDA, O.DESCONTO, O.ALIQIPI, O.ALIQICMS, "
                       "COALESCE(C.QUANTIDADE, 0) AS QUANTIDADE FROM CONFERENCIAOC_ITENS C "
                       "RIGHT JOIN OCITENS O ON C.NUMEROOC = O.NUMEROOC "
                       "AND C.CODPRODUTO = O.CODITEM AND C.CODGRADE = O.CODGRADE"_s
                     : u"SELECT O.PRECOUNIT, O.CODMOEDA, O.DESCONTO, O.ALIQIPI, O.ALIQICMS, "
                       "O.QUANTIDADE FROM OCITENS O"_s)
                + (condicoes.isEmpty() ? QString() : u" WHERE "_s + condicoes.join(u" AND "_s))
                + u" ORDER BY O.CODITEM"_s);
    for (const auto &[nome, valor] : valores)
        ocItens.ParamByName(nome).AsString(valor);
    ocItens.Open();
    if (ocItens.Eof())
        return false;

    const QString dataMov = TSessao::get().DataMov().toString(u"dd/MM/yyyy"_s);
    const auto precoEmReais = [&](const TQueryBdeDbExpress &pItem) {
        const double preco = numPrecoCusto(pItem, u"PRECOUNIT"_s);
        const QString moeda = txtPrecoCusto(pItem, u"CODMOEDA"_s).trimmed();
        return moeda.isEmpty() || moeda == u"01"_s
            ? preco
            : funcoes::ConverteMoeda(moeda, u"01"_s, dataMov, preco);
    };
    MF_PrecoNF = precoEmReais(ocItens);
    MF_QtdUnidSaida = numPrecoCusto(ocItens, u"QUANTIDADE"_s);
    MF_DescVlr = numPrecoCusto(ocItens, u"DESCONTO"_s);
    MF_AcrescimoCusto = 0.0;
    MF_AliqIPI = numPrecoCusto(ocItens, u"ALIQIPI"_s);
    MF_AliqICM = numPrecoCusto(ocItens, u"ALIQICMS"_s);
    MF_BaseICM = MF_AliqICM > 0 ? 100.0 : 0.0;
    MF_TipoFisc = u"2"_s;
    MF_ICMSubstit = numPrecoCusto(ocCabec, u"ICMSUBSTIT"_s);
    MF_ProdutoSTEntrada =
        MF_ICMSubstit > 0 && txtPrecoCusto(pProduto, u"SUBSTRIB"_s) == u"S"_s ? u"S"_s : u"N"_s;
    MF_ICMSubstItem = 0.0;

    // the order's totals, every item priced in the local currency
    TQueryBdeDbExpress totais(MConexao);
    totais.SQL(u"SELECT O.PRECOUNIT, O.CODMOEDA, O.QUANTIDADE, O.ALIQIPI, O.ALIQICMS "
               "FROM OCITENS O WHERE O.CODEMPRESA = :CODEMPRESA AND O.NUMEROOC = :NUMEROOC "
               "AND EXISTS (SELECT 1 FROM PRODUTO P WHERE P.CODPROD = O.CODITEM)"_s);
    totais.ParamByName(u"CODEMPRESA"_s).AsString(MCodEmpresa);
    totais.ParamByName(u"NUMEROOC"_s).AsString(numeroOC);
    totais.Open();
    double total = 0.0, ipi = 0.0, icms = 0.0;
    for (; !totais.Eof(); totais.Next()) {
        const double s = numPrecoCusto(totais, u"QUANTIDADE"_s) * precoEmReais(totais);
        total += s;
        ipi += s * numPrecoCusto(totais, u"ALIQIPI"_s) / 100.0;
        const double aliqIcms = numPrecoCusto(totais, u"ALIQICMS"_s);
        if (aliqIcms > 0)
            icms += s * aliqIcms / 100.0;
    }
    MF_FreteNF = numPrecoCusto(ocCabec, u"VLRFRETE"_s);
    MF_TotalNF = total + ipi + MF_FreteNF + MF_ICMSubstit;
    MF_DescPerc = 0.0;
    MF_TotalIPI = ipi;
    MF_Encargos = numPrecoCusto(ocCabec, u"ENCARGOS"_s);
    MF_EncNaoTribut = MF_IPIEncargos = MF_EncForaNF = 0.0;
    MF_AliqICMFreteNF = MF_FreteConhec = MF_AliqICMConhec = 0.0;
    MF_TotalICM = icms;
    MF_DescVlrNF = numPrecoCusto(ocCabec, u"DESCONTOVLR"_s);
    MF_DescBoleta = 0.0;
    return true;
}

double TPrecoCusto::FPrecoCustoRegraFixa()
{
    const double n = MF_PrecoNF - MF_DescVlr;
    const double q = MF_QtdUnidSaida;
    const double d =
        MF_TotalNF - MF_Encargos - MF_EncNaoTribut - MF_FreteNF - MF_ICMSubstit + MF_DescVlrNF;
    MF_PercRateio = MF_AliqIPI > 0 ? (1 + MF_AliqIPI / 100.0) * n * q / d : MF_ValorIPI * q / d;
    const double rateio = MF_PercRateio;
    const double a = (MF_Encargos + MF_FreteNF + MF_FreteConhec - MF_DescVlrNF) * rateio / q;
    if (MF_UFFornecedor == u"MG"_s) {
        double ipi = MF_AliqIPI > 0 ? n * MF_AliqIPI / 100.0 : MF_ValorIPI;
        const double base = MF_TotalIPI - MF_IPIEncargos;
        const double r = base > 0 ? ipi * q / base : 1.0;
        ipi += MF_IPIEncargos * r / q;
        return n + ipi + a;
    }
    const double ipi =
        MF_AliqIPI > 0 ? (MF_Encargos * rateio / q + n) * MF_AliqIPI / 100.0 : MF_ValorIPI;
    const double custo = n + ipi + a;
    return custo + (custo * (1 + MF_DVV / 100.0) * 0.18 - n * MF_AliqICM / 100.0);
}

void TPrecoCusto::PCalculaValoresCTe(const TQueryBdeDbExpress &pNFEntrC)
{
    const QString chave = txtPrecoCusto(pNFEntrC, u"CHAVENFE"_s);
    // a CT-e the user picked is read by its number; otherwise the key's own
    const std::optional<TDadosCTe> cte =
        PRetornaDadosCTeDaChave(chave, MSelecionadaCTe ? MNumeroCTe : QString());
    MNumeroCTe = cte ? cte->NumeroNf : QString();
    if (MNumeroCTe.isEmpty())
        return;
    const double total = FTotalCTe(cte->CodEmpresa, cte->NumeroNf, cte->CodFornec);
    const QStringList chaves = FQtdeChavesVinculadas(MNumeroCTe, cte->CodFornec);
    if (chaves.size() == 1) {
        MF_Frete_CTE = total * MF_PercRateio;
        MF_CifFob_CTE = FTomadorServicoCTe(chaves.first(), MNumeroCTe);
        MF_ValorST_CTE = cte->ICMSubstit;
        MF_AliqICMS_CTE = cte->AliqICMSST;
        MF_Frete_ICMSSTFNF_CTE = cte->ICMSSTForaNF;
    } else if (chaves.size() > 1) {
        double soma = 0.0;
        for (const QString &c : chaves) {
            const double base = FValorBaseNFePorChave(c);
            if (base < 0)
                MChavesPendentes += c + u'\r';
            else
                soma += base;
        }
        if (!MChavesPendentes.isEmpty()) {
            MF_Frete_CTE = MF_ValorST_CTE = MF_AliqICMS_CTE = MF_Frete_ICMSSTFNF_CTE = 0.0;
            MF_CifFob_CTE = 0;
            return;
        }
        const double parte = soma == 0.0 ? 0.0 : FValorBaseNF(pNFEntrC) / soma;
        MF_Frete_CTE = total * parte * MF_PercRateio;
        MF_CifFob_CTE = FTomadorServicoCTe(chaves.first(), MNumeroCTe);
        MF_ValorST_CTE = cte->ICMSubstit * parte;
        MF_AliqICMS_CTE = cte->AliqICMSST;
        MF_Frete_ICMSSTFNF_CTE = cte->ICMSSTForaNF * parte;
    }
    PConfirmaVinculoNFeCTe(pNFEntrC, MNumeroCTe);
}

QStringList TPrecoCusto::FQtdeChavesVinculadas(const QString &pNumeroCTE,
                                               const QString &pCodFornecedor) const
{
    const bool porFornecedor = !pCodFornecedor.trimmed().isEmpty();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT CHAVEACESSO FROM CHAVENFEVINCULADACTE_NFENTRCMAT WHERE NUMERONF = :NUMERONF"_s
            + (porFornecedor ? u" AND CODFORNEC = :CODFORNEC"_s : QString())
            + u" ORDER BY CODIGO"_s);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroCTE);
    if (porFornecedor)
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornecedor);
    qry.Open();
    QStringList chaves;
    for (; !qry.Eof(); qry.Next())
        chaves.append(qry.Fields(0).AsString());
    return chaves;
}

QString TPrecoCusto::FRetornaDadosNotaVinculada(const QString &pChave,
                                                const QString &pNumeroCTe) const
{
    const bool porCTe = !pNumeroCTe.isEmpty();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 N.NUMERONF, N.CODFORNEC, F.NOME FROM NFENTRC N "
            "INNER JOIN CHAVENFEVINCULADACTE_NFENTRCMAT V ON V.NFENTRC_CODEMPRESA = N.CODEMPRESA "
            "AND V.NFENTRC_CODFORNEC = N.CODFORNEC AND V.NFENTRC_NUMERONF = N.NUMERONF "
            "AND V.CHAVEACESSO = N.CHAVENFE "
            "LEFT JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC WHERE N.CHAVENFE = :CHAVE"_s
            + (porCTe ? u" AND V.NUMERONF = :NUMEROCTE"_s : QString()));
    qry.ParamByName(u"CHAVE"_s).AsString(pChave.left(44));
    if (porCTe)
        qry.ParamByName(u"NUMEROCTE"_s).AsString(pNumeroCTe);
    qry.Open();
    if (qry.Eof())
        return QString();
    return qry.Fields(0).AsString().trimmed().rightJustified(27, u' ') + u" / "_s
        + qry.Fields(1).AsString() + u" - "_s + qry.Fields(2).AsString();
}

bool TPrecoCusto::FValidaAtualizacaoCusto(const QString &vfCodOperacao) const
{
    const QString atualizaEstoque = primeiroTextoPrecoCusto(
        MConexao, u"SELECT COALESCE(ATUALEST, '') FROM CDOPERC WHERE CODOPER = :CODOPER"_s,
        {{u"CODOPER"_s, vfCodOperacao}});
    return atualizaEstoque == u"S"_s && !vParafat.GravaCusto.contains(vfCodOperacao)
        && vParafat.AtualizarPC != u"N"_s;
}

std::optional<TPrecoCusto::TDadosCTe>
TPrecoCusto::PRetornaDadosCTeDaChave(const QString &pChave, const QString &pNumeroCTe) const
{
    const bool porCTe = !pNumeroCTe.isEmpty();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT V.CODEMPRESA, V.NUMERONF, V.CODFORNEC, V.NFENTRC_NUMERONF, "
            "M.ALIQICMSST, M.ICMSUBSTIT, M.ICMSSTFORANF "
            "FROM CHAVENFEVINCULADACTE_NFENTRCMAT V LEFT JOIN NFENTRCMAT M "
            "ON M.CODEMPRESA = V.CODEMPRESA AND M.NUMERONF = V.NUMERONF "
            "AND M.CODFORNEC = V.CODFORNEC WHERE V.CHAVEACESSO = :CHAVE"_s
            + (porCTe ? u" AND V.NUMERONF = :NUMEROCTE"_s : QString())
            + u" ORDER BY V.CODIGO"_s);
    qry.ParamByName(u"CHAVE"_s).AsString(pChave);
    if (porCTe)
        qry.ParamByName(u"NUMEROCTE"_s).AsString(pNumeroCTe);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TDadosCTe dados;
    // the rates and values come from the first link's CT-e
    dados.AliqICMSST = numPrecoCusto(qry, u"ALIQICMSST"_s);
    dados.ICMSubstit = numPrecoCusto(qry, u"ICMSUBSTIT"_s);
    dados.ICMSSTForaNF = numPrecoCusto(qry, u"ICMSSTFORANF"_s);
    const auto copia = [&] {
        dados.CodEmpresa = txtPrecoCusto(qry, u"CODEMPRESA"_s);
        dados.NumeroNf = txtPrecoCusto(qry, u"NUMERONF"_s);
        dados.CodFornec = txtPrecoCusto(qry, u"CODFORNEC"_s);
    };
    copia();
    qry.Next();
    if (!qry.Eof()) {
        // several CT-e for the key: the one already applied, when there is one
        qry.First();
        for (; !qry.Eof(); qry.Next())
            if (!txtPrecoCusto(qry, u"NFENTRC_NUMERONF"_s).trimmed().isEmpty()) {
                copia();
                break;
            }
    }
    return dados;
}

QString TPrecoCusto::PRetornaNumeroCTeDaChave(const QString &pChave) const
{
    const std::optional<TDadosCTe> cte = PRetornaDadosCTeDaChave(pChave);
    return cte ? cte->NumeroNf : QString();
}

double TPrecoCusto::FTotalCTe(const QString &pCodEmpresa, const QString &pNumeroNf,
                              const QString &pCodFornec) const
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT TOTALNF FROM NFENTRCMAT WHERE CODEMPRESA = :CODEMPRESA "
            "AND NUMERONF = :NUMERONF AND CODFORNEC = :CODFORNEC"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornec);
    qry.Open();
    return qry.Eof() ? 0.0 : numPrecoCusto(qry, u"TOTALNF"_s);
}

int TPrecoCusto::FTomadorServicoCTe(const QString &pChave, const QString &pNumeroCTe) const
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 M.TOMADORSERVICOCTE FROM CHAVENFEVINCULADACTE_NFENTRCMAT V "
            "INNER JOIN NFENTRCMAT M ON M.CODEMPRESA = V.CODEMPRESA "
            "AND M.NUMERONF = V.NUMERONF AND M.CODFORNEC = V.CODFORNEC "
            "WHERE V.CHAVEACESSO = :CHAVE AND V.NUMERONF = :NUMERONF ORDER BY V.CODIGO"_s);
    qry.ParamByName(u"CHAVE"_s).AsString(pChave);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroCTe);
    qry.Open();
    return qry.Eof() ? 0 : qRound(numPrecoCusto(qry, u"TOMADORSERVICOCTE"_s));
}

double TPrecoCusto::FValorBaseNF(const TQueryBdeDbExpress &pNFEntrC)
{
    double base = numPrecoCusto(pNFEntrC, u"TOTALNF"_s) - numPrecoCusto(pNFEntrC, u"ICMSUBSTIT"_s)
        - numPrecoCusto(pNFEntrC, u"FRETENF"_s) - numPrecoCusto(pNFEntrC, u"ENCNAOTRIBUT"_s)
        - numPrecoCusto(pNFEntrC, u"ENCARGOS"_s);
    const double desconto = numPrecoCusto(pNFEntrC, u"DESCVLRNF"_s);
    if (txtPrecoCusto(pNFEntrC, u"DESCONTOABATEICMS"_s) == u"S"_s && desconto > 0)
        base += desconto;
    return base;
}

double TPrecoCusto::FValorBaseNFePorChave(const QString &pChave) const
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 * FROM NFENTRC WHERE CHAVENFE = :CHAVE"_s);
    qry.ParamByName(u"CHAVE"_s).AsString(pChave);
    qry.Open();
    return qry.Eof() ? -1.0 : FValorBaseNF(qry);
}

void TPrecoCusto::PConfirmaVinculoNFeCTe(const TQueryBdeDbExpress &pNFEntrC,
                                         const QString &pNumeroCTe)
{
    try {
        const QString empresa = txtPrecoCusto(pNFEntrC, u"CODEMPRESA"_s);
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"UPDATE CHAVENFEVINCULADACTE_NFENTRCMAT SET NFENTRC_CODEMPRESA = :EMPRESANF, "
                "NFENTRC_CODFORNEC = :FORNECNF, NFENTRC_NUMERONF = :NUMERONF "
                "WHERE CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMEROCTE "
                "AND CHAVEACESSO = :CHAVE"_s);
        qry.ParamByName(u"EMPRESANF"_s).AsString(empresa);
        qry.ParamByName(u"FORNECNF"_s).AsString(txtPrecoCusto(pNFEntrC, u"CODFORNEC"_s));
        qry.ParamByName(u"NUMERONF"_s).AsString(txtPrecoCusto(pNFEntrC, u"NUMERONF"_s));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(empresa);
        qry.ParamByName(u"NUMEROCTE"_s).AsString(pNumeroCTe);
        qry.ParamByName(u"CHAVE"_s).AsString(txtPrecoCusto(pNFEntrC, u"CHAVENFE"_s));
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaPrecoCusto(
            u"Ocorreu o seguinte erro durante a confirmação do vículo entre a NF-e e a CT-e"_s, e);
    }
}

void TPrecoCusto::PCancelaVinculoNFeCTe(const TQueryBdeDbExpress &pNfEntrC)
{
    try {
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"UPDATE CHAVENFEVINCULADACTE_NFENTRCMAT SET NFENTRC_CODEMPRESA = NULL, "
                "NFENTRC_CODFORNEC = NULL, NFENTRC_NUMERONF = NULL "
                "WHERE NFENTRC_CODEMPRESA = :CODEMPRESA AND NFENTRC_CODFORNEC = :CODFORNEC "
                "AND NFENTRC_NUMERONF = :NUMERONF AND CHAVEACESSO = :CHAVE"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(txtPrecoCusto(pNfEntrC, u"CODEMPRESA"_s));
        qry.ParamByName(u"CODFORNEC"_s).AsString(txtPrecoCusto(pNfEntrC, u"CODFORNEC"_s));
        qry.ParamByName(u"NUMERONF"_s).AsString(txtPrecoCusto(pNfEntrC, u"NUMERONF"_s));
        qry.ParamByName(u"CHAVE"_s).AsString(txtPrecoCusto(pNfEntrC, u"CHAVENFE"_s));
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaPrecoCusto(
            u"Ocorreu o seguinte erro durante o cancelamento do vículo entre a NF-e e a CT-e"_s,
            e);
    }
}

void TPrecoCusto::PGravaPrecoCusto(const TQueryBdeDbExpress &pNFEntrC,
                                   const TQueryBdeDbExpress &pNFEntrI, double pCusto,
                                   const TQueryBdeDbExpress &pProduto)
{
    const QString codProd = txtPrecoCusto(pNFEntrI, u"CODPROD"_s);
    const QString codGrade = txtPrecoCusto(pNFEntrI, u"CODGRADE"_s);
    {
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO WHERE CODEMPRESA = :CODEMPRESA "
                "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s);
        qry.ParamByName(u"PRECOCUSTO"_s).AsFloat(pCusto);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(MCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(codProd);
        qry.ParamByName(u"CODGRADE"_s)
            .AsString(qRound(numPrecoCusto(pProduto, u"GRADE"_s)) == 2 ? u"0000"_s : codGrade);
        qry.ExecSql();
    }
    TQueryBdeDbExpress mov(MConexao);
    mov.SQL(u"SELECT FIRST 1 * FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA "
            "AND TIPOAGENTE = 'F' AND CODIGOAGENTE = :CODIGOAGENTE AND DOCUMENTO = :DOCUMENTO "
            "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND DT_MOVIMENTO = :DT_MOVIMENTO "
            "AND TIPOMOV = '01' AND ID_ITEM = :ID_ITEM"_s);
    mov.ParamByName(u"CODEMPRESA"_s).AsString(MCodEmpresa);
    mov.ParamByName(u"CODIGOAGENTE"_s).AsString(txtPrecoCusto(pNFEntrC, u"CODFORNEC"_s));
    mov.ParamByName(u"DOCUMENTO"_s).AsString(txtPrecoCusto(pNFEntrC, u"NUMERONF"_s));
    mov.ParamByName(u"CODPROD"_s).AsString(codProd);
    mov.ParamByName(u"CODGRADE"_s).AsString(codGrade);
    mov.ParamByName(u"DT_MOVIMENTO"_s).AsDate(pNFEntrC.FieldByName(u"DT_ENTRADA"_s).AsDate());
    mov.ParamByName(u"ID_ITEM"_s).AsInteger(qRound(numPrecoCusto(pNFEntrI, u"ID_ITEM"_s)));
    mov.Open();
    // without its movement the new cost cannot stand: the whole run is given up
    if (mov.Eof())
        throw EBase(u"Não conseguiu recalcular o preço de custo!"_s);
    try {
        TProceduresBD::get().Grava_MvGeral_Com_Id(
            txtPrecoCusto(mov, u"CODEMPRESA"_s), txtPrecoCusto(mov, u"CODPROD"_s),
            txtPrecoCusto(mov, u"CODGRADE"_s), txtPrecoCusto(mov, u"TIPOAGENTE"_s),
            txtPrecoCusto(mov, u"CODIGOAGENTE"_s), txtPrecoCusto(mov, u"TIPOMOV"_s),
            txtPrecoCusto(mov, u"DOCUMENTO"_s), mov.FieldByName(u"DT_MOVIMENTO"_s).AsDate(),
            qRound(numPrecoCusto(mov, u"ID_ITEM"_s)), numPrecoCusto(mov, u"QUANTIDADE"_s), pCusto,
            0.0, numPrecoCusto(mov, u"PRECOENTRADA"_s), txtPrecoCusto(mov, u"TURNO"_s),
            QString(), u"N"_s, u"N"_s, u"A"_s, &MConexao);
    } catch (const std::exception &e) {
        relancaPrecoCusto(u"Falha ao executar procedure PGrava_MvGeral_com_ID.\rMotivo:"_s, e);
    }
}

bool TPrecoCusto::recalculaNota(const QString &pChave, TRecalculo pModo,
                                const std::function<void(const TQueryBdeDbExpress &)> &pDepois)
{
    TQueryBdeDbExpress nota(MConexao);
    nota.SQL(u"SELECT * FROM NFENTRC WHERE CHAVENFE = :CHAVE AND CODEMPRESA = :CODEMPRESA"_s);
    nota.ParamByName(u"CHAVE"_s).AsString(pChave);
    nota.ParamByName(u"CODEMPRESA"_s).AsString(MCodEmpresa);
    nota.Open();
    if (nota.Eof())
        return false;
    if (pModo.ChecaOperacao && !FValidaAtualizacaoCusto(txtPrecoCusto(nota, u"CODOPER"_s)))
        return false;
    const int decimais = pModo.Arredonda ? TParametrosBO(MConexao).ParaCad().Decimaisprecocusto : 0;
    TQueryBdeDbExpress itens(MConexao);
    itens.SQL(u"SELECT I.*, S.VALORSTFORANF FROM NFENTRI I LEFT JOIN NFENTRIICMSST S "
              "ON S.CODEMPRESA = I.CODEMPRESA AND S.NUMERONF = I.NUMERONF "
              "AND S.CODFORNEC = I.CODFORNEC AND S.CODPROD = I.CODPROD "
              "AND S.CODGRADE = I.CODGRADE AND S.ID_ITEM = I.ID_ITEM "
              "WHERE I.CODEMPRESA = :CODEMPRESA AND I.NUMERONF = :NUMERONF "
              "AND I.CODFORNEC = :CODFORNEC ORDER BY I.ID_ITEM"_s);
    itens.ParamByName(u"CODEMPRESA"_s).AsString(txtPrecoCusto(nota, u"CODEMPRESA"_s));
    itens.ParamByName(u"NUMERONF"_s).AsString(txtPrecoCusto(nota, u"NUMERONF"_s));
    itens.ParamByName(u"CODFORNEC"_s).AsString(txtPrecoCusto(nota, u"CODFORNEC"_s));
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
        if (pModo.ParaComPendentes && !MChavesPendentes.isEmpty())
            break;
        TQueryBdeDbExpress produto(MConexao);
        produto.SQL(u"SELECT * FROM PRODUTO WHERE CODPROD = :CODPROD"_s);
        produto.ParamByName(u"CODPROD"_s).AsString(txtPrecoCusto(itens, u"CODPROD"_s));
        produto.Open();
        if (pModo.PulaServicos && txtPrecoCusto(produto, u"TIPOPROD"_s) == u"S"_s)
            continue;
        double custo = FPrecoCusto(nota, itens, produto);
        if (pModo.Arredonda)
            custo = funcoes::ArredondaDecimais(decimais, custo);
        PGravaPrecoCusto(nota, itens, custo, produto);
    }
    if (pDepois)
        pDepois(nota);
    return true;
}

bool TPrecoCusto::FConfirmaUsoCTe(const QString &pNumeroCTe, const QStringList &pChaves)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM CHAVENFEVINCULADACTE_NFENTRCMAT V "
            "WHERE V.NUMERONF = :NUMERONF AND EXISTS (SELECT 1 FROM "
            "CHAVENFEVINCULADACTE_NFENTRCMAT O WHERE O.CHAVEACESSO = V.CHAVEACESSO "
            "AND O.NUMERONF <> V.NUMERONF)"_s);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroCTe);
    qry.Open();
    if (qry.Eof())
        return true; // no key of this CT-e belongs to another one
    for (const QString &chave : pChaves)
        if (!FRetornaDadosNotaVinculada(chave, QString()).isEmpty())
            return PRetornaNumeroCTeDaChave(chave) == pNumeroCTe;
    for (const QString &chave : pChaves)
        if (!(FValorBaseNFePorChave(chave) > 0))
            return false;
    return TMessageUtil::Pergunta(
        u"Deseja usar o valor da nota fiscal CT-e nº "_s + pNumeroCTe
        + u" no cálculo de preço de custo dos produtos relacionados as chaves de acesso?\r"
          "Caso cancele, ao alterar esta nota será perguntado novamente."_s);
}

void TPrecoCusto::PCalculaCustoCTeEntMat(const QStringList &vfListaChavesNFe,
                                         const QString &vfNumeroCTE)
{
    bool usaCTe = false;
    for (const QString &identificador : g_identificadoresCTePrecoCusto)
        usaCTe = usaCTe || MFormulaPC.contains(identificador);
    if (!usaCTe)
        return;
    MChavesPendentes.clear();
    if (!FConfirmaUsoCTe(vfNumeroCTE, vfListaChavesNFe))
        return;
    TEscopoTransacao transacao(MConexao);
    const TRecalculo modo{true, true, true};
    if (vfListaChavesNFe.size() == 1) {
        recalculaNota(vfListaChavesNFe.first(), modo, [&](const TQueryBdeDbExpress &pNota) {
            if (MChavesPendentes.isEmpty())
                PConfirmaVinculoNFeCTe(pNota, vfNumeroCTE);
        });
    } else {
        for (const QString &chave : vfListaChavesNFe)
            recalculaNota(chave, modo, [&](const TQueryBdeDbExpress &pNota) {
                if (MChavesPendentes.isEmpty())
                    PConfirmaVinculoNFeCTe(pNota, vfNumeroCTE);
                else
                    PCancelaVinculoNFeCTe(pNota);
            });
    }
    transacao.Confirma();
    if (vfListaChavesNFe.size() > 1 && !MChavesPendentes.isEmpty())
        TMessageUtil::Alerta(
            u"A nota fiscal CT-e possui vínculo com mais de uma nota fiscal NF-e. Portanto, seu "
            "valor só terá efeito no preço de custo dos produtos quando todas as notas NF-e "
            "vinculadas forem lançadas.\rChaves de acesso das notas pendentes de lançamento:\r"_s
            + MChavesPendentes);
}

void TPrecoCusto::PRecalculaNfeChaveExcluidaEntMat(const QString &pChaveNFe)
{
    MChavesPendentes = pChaveNFe;
    TEscopoTransacao transacao(MConexao);
    recalculaNota(pChaveNFe, TRecalculo{true, true, false}, {});
    transacao.Confirma();
}

bool TPrecoCusto::FTrataExclusaoEntMat(const QString &pNumeroCTe, const QString &pCodFornecedor)
{
    if (pNumeroCTe.isEmpty())
        return false;
    const QStringList chaves = FQtdeChavesVinculadas(pNumeroCTe, pCodFornecedor);
    QStringList notas;
    for (const QString &chave : chaves) {
        const QString dados = FRetornaDadosNotaVinculada(chave, pNumeroCTe);
        if (dados.isEmpty())
            return true; // never applied: nothing to undo
        notas.append(dados);
    }
    if (chaves.isEmpty())
        return true;
    if (!TMessageUtil::Pergunta(
            u"Ao excluir a nota fiscal CT-e nº "_s + pNumeroCTe
            + u", o preço de custo dos produtos das notas fiscais NF-e abaixo será recalculado,\r"
              "porque as notas NF-e estão vinculadas à nota CT-e. Clique em “Sim” para continuar "
              "e “Não” para cancelar a exclusão.\r\rNota Fiscal (NF-e) / Fornecedor:\r"_s
            + notas.join(u'\r')))
        return false;
    TEscopoTransacao transacao(MConexao);
    for (const QString &chave : chaves) {
        MChavesPendentes = chave;
        recalculaNota(chave, TRecalculo{true, false, true},
                      [&](const TQueryBdeDbExpress &pNota) { PCancelaVinculoNFeCTe(pNota); });
    }
    MChavesPendentes.clear();
    transacao.Confirma();
    return true;
}

bool TPrecoCusto::FTrataExclusaoEntProd(const TQueryBdeDbExpress &pNfEntrC)
{
    const QString numeroCTe = PRetornaNumeroCTeDaChave(txtPrecoCusto(pNfEntrC, u"CHAVENFE"_s));
    if (numeroCTe.isEmpty())
        return true;
    const QStringList chaves = FQtdeChavesVinculadas(numeroCTe, QString());
    QStringList notas;
    for (const QString &chave : chaves) {
        const QString dados = FRetornaDadosNotaVinculada(chave, QString());
        if (dados.isEmpty())
            return true;
        notas.append(dados);
    }
    if (chaves.isEmpty())
        return true;
    if (!TMessageUtil::Pergunta(
            u"Esta nota fiscal possui vínculo com a nota fiscal CT-e n.º "_s + numeroCTe
            + u". Ao excluir a nota fiscal nº "_s + txtPrecoCusto(pNfEntrC, u"NUMERONF"_s)
            + u", \ro preço de custo dos produtos das notas fiscais abaixo serão recalculados, "
              "porque estão vinculados ao mesmo CT-e. \rPara continuar clique em “Sim” ou "
              "clique em “Não” para cancelar a exclusão. \rNota Fiscal / Fornecedor: \r"_s
            + notas.join(u'\r')))
        return false;
    TEscopoTransacao transacao(MConexao);
    for (const QString &chave : chaves) {
        MChavesPendentes = chave;
        recalculaNota(chave, TRecalculo{true, false, false},
                      [&](const TQueryBdeDbExpress &pNota) { PCancelaVinculoNFeCTe(pNota); });
    }
    MChavesPendentes.clear();
    transacao.Confirma();
    return true;
}

double TPrecoCusto::PrecoCustoAnterior(const QString &pCodEmpresa, const QString &pCodProd,
                                       const QString &pCodGrade, const QString &pCodAgente,
                                       const QString &pTipoAgente, const QString &pDocumento,
                                       const QString &pTipoMov, const QDate &pDataMov,
                                       int pIdItem) const
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 M.PRECOCUSTO FROM MVGERAL M WHERE M.CODEMPRESA = :CODEMPRESA "
            "AND M.CODPROD = :CODPROD AND M.CODGRADE = :CODGRADE AND M.SEQUENCIA < "
            "(SELECT FIRST 1 A.SEQUENCIA FROM MVGERAL A WHERE A.CODEMPRESA = :CODEMPRESA "
            "AND A.TIPOAGENTE = :TIPOAGENTE AND A.CODIGOAGENTE = :CODIGOAGENTE "
            "AND A.DOCUMENTO = :DOCUMENTO AND A.CODPROD = :CODPROD AND A.CODGRADE = :CODGRADE "
            "AND CAST(A.DT_MOVIMENTO AS DATE) = :DT_MOVIMENTO AND A.TIPOMOV = :TIPOMOV "
            "AND A.ID_ITEM = :ID_ITEM) "
            "ORDER BY M.DT_MOVIMENTO DESC, M.SEQUENCIA DESC"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.ParamByName(u"TIPOAGENTE"_s).AsString(pTipoAgente);
    qry.ParamByName(u"CODIGOAGENTE"_s).AsString(pCodAgente);
    qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
    qry.ParamByName(u"DT_MOVIMENTO"_s).AsDate(pDataMov);
    qry.ParamByName(u"TIPOMOV"_s).AsString(pTipoMov);
    qry.ParamByName(u"ID_ITEM"_s).AsInteger(pIdItem);
    qry.Open();
    return qry.Eof() ? 0.0 : numPrecoCusto(qry, u"PRECOCUSTO"_s);
}

QString TPrecoCusto::PLocalizaCTeDaChave(const QString &pChave)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT V.NUMERONF, V.CODFORNEC, F.NOME, M.TOTALNF "
            "FROM CHAVENFEVINCULADACTE_NFENTRCMAT V "
            "LEFT JOIN FORNECE F ON F.CODFORNEC = V.CODFORNEC "
            "LEFT JOIN NFENTRCMAT M ON M.CODEMPRESA = V.CODEMPRESA "
            "AND M.NUMERONF = V.NUMERONF AND M.CODFORNEC = V.CODFORNEC "
            "WHERE V.CHAVEACESSO = :CHAVE ORDER BY V.CODIGO"_s);
    qry.ParamByName(u"CHAVE"_s).AsString(pChave);
    qry.Open();
    QList<TOpcaoCTe> opcoes;
    for (; !qry.Eof(); qry.Next())
        opcoes.append({txtPrecoCusto(qry, u"NUMERONF"_s), txtPrecoCusto(qry, u"CODFORNEC"_s),
                       txtPrecoCusto(qry, u"NOME"_s), numPrecoCusto(qry, u"TOTALNF"_s)});
    if (opcoes.isEmpty())
        return QString();
    if (opcoes.size() == 1) {
        const QStringList chaves = FQtdeChavesVinculadas(opcoes.first().NumeroNf, QString());
        if (!chaves.isEmpty()) {
            TQueryBdeDbExpress conta(MConexao);
            conta.SQL(u"SELECT COUNT(*) FROM CHAVENFEVINCULADACTE_NFENTRCMAT "
                      "WHERE CHAVEACESSO = :CHAVE"_s);
            conta.ParamByName(u"CHAVE"_s).AsString(chaves.first());
            conta.Open();
            if (conta.Fields(0).AsInteger() == 1)
                return opcoes.first().NumeroNf;
        }
    }
    QStringList candidatos;
    for (const TOpcaoCTe &opcao : opcoes) {
        bool todas = true;
        for (const QString &chave : FQtdeChavesVinculadas(opcao.NumeroNf, QString())) {
            if (!FRetornaDadosNotaVinculada(chave, opcao.NumeroNf).isEmpty()) {
                MChavesPendentes = chave; // already applied to another CT-e
                return QString();
            }
            todas = todas && FValorBaseNFePorChave(chave) > 0;
        }
        if (todas)
            candidatos.append(opcao.NumeroNf);
    }
    if (candidatos.isEmpty())
        return QString();
    const TSelecionaCTe &seleciona = g_selecionaCTePrecoCusto();
    for (;;) {
        const QString escolhido = seleciona ? seleciona(opcoes) : QString();
        if (escolhido.isEmpty()) {
            MChavesPendentes = pChave;
            return QString();
        }
        if (candidatos.contains(escolhido)) {
            MSelecionadaCTe = true;
            return escolhido;
        }
        TMessageUtil::Alerta(u"A CT-e escolhida não pode ser utilizada no momento porque ainda "
                             "falta lançar as chaves de acesso."_s);
    }
}

void TPrecoCusto::PRecalculaNFesDoCTe(const QStringList &pChaves)
{
    TEscopoTransacao transacao(MConexao);
    for (const QString &chave : pChaves) {
        if (!MChavesPendentes.isEmpty())
            break;
        recalculaNota(chave, TRecalculo{false, true, false, true}, {});
    }
    transacao.Confirma();
}

void TPrecoCusto::PValidaCustoCTeEntProd(const TQueryBdeDbExpress &VFTabelaNFEntrC)
{
    if (!MFormulaContemCustoCTE
        || !FValidaAtualizacaoCusto(txtPrecoCusto(VFTabelaNFEntrC, u"CODOPER"_s)))
        return;
    MSelecionadaCTe = false;
    MChavesPendentes.clear();
    MNumeroCTe = PLocalizaCTeDaChave(txtPrecoCusto(VFTabelaNFEntrC, u"CHAVENFE"_s));
    if (MNumeroCTe.isEmpty())
        return;
    const QStringList chaves = FQtdeChavesVinculadas(MNumeroCTe, QString());
    MChavesPendentes.clear();
    if (chaves.size() >= 2)
        for (const QString &chave : chaves)
            if (FValorBaseNFePorChave(chave) < 0)
                MChavesPendentes += chave + u'\r';
    if (!MChavesPendentes.isEmpty()) {
        TMessageUtil::Alerta(u"Esta nota fiscal possui vínculo com a nota fiscal de CT-e n.º "_s
                             + MNumeroCTe
                             + u". O valor do preço de custo dos produtos só será atualizado "
                               "com o valor da CT-e\rquando todas as notas fiscais vinculadas a "
                               "ela forem lançadas.\rChaves de acesso das notas pendentes de "
                               "lançamento:\r"_s
                             + MChavesPendentes);
        return;
    }
    if (chaves.size() >= 2)
        PRecalculaNFesDoCTe(chaves);
}
