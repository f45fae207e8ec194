#include "finance/payments/classCondicaoPagamentoDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using classCondicaoPagamento::TColParcelas;

// Each parameter table is read on first use only: a sale paid at once needs two of them.
struct TCondicaoPagamentoDAO::TParametros
{
    explicit TParametros(TFbConexao &pConexao)
        : Bo(pConexao)
    {}
    const TParacad &ParaCad() { return le(m_cad, [this] { return Bo.ParaCad(); }); }
    const TParafat &ParaFat() { return le(m_fat, [this] { return Bo.ParaFat(); }); }
    const TParatlm &ParaTlm() { return le(m_tlm, [this] { return Bo.ParaTlm(); }); }
    const TPararec &ParaRec() { return le(m_rec, [this] { return Bo.Pararec(); }); }
    const TParapag &ParaPag() { return le(m_pag, [this] { return Bo.ParaPag(); }); }

    TParametrosBO Bo;

private:
    template <class T, class F> static const T &le(std::optional<T> &pValor, F pLe)
    {
        if (!pValor)
            pValor = pLe();
        return *pValor;
    }
    std::optional<TParacad> m_cad;
    std::optional<TParafat> m_fat;
    std::optional<TParatlm> m_tlm;
    std::optional<TPararec> m_rec;
    std::optional<TParapag> m_pag;
};

struct TCondicaoPagamentoDAO::TPreparadas
{
    QSet<QString> Existentes; ///< "type|code" of the document's receivables already stored
    qint64 Sequencia = 0;     ///< next number of the block drawn from G_ENCELIQ
};

// Inside one transaction the parameters, terms and operation types the engine reads do not
// change under it, so a caller that makes one engine per document pays the reads and the
// statement preparations once.
struct TCondicaoPagamentoDAO::TCompartilhado
{
    quint64 Transacao = 0; ///< 0: the engine's own, outside any transaction
    QHash<QByteArray, std::shared_ptr<TQueryBdeDbExpress>> Consultas;
    std::unique_ptr<TParametros> Parametros;
    QHash<QString, std::optional<TRecordCondPag>> CondPag; ///< none: no such term
    QHash<QString, TRecordCdOperc> CdOperc;
    bool NumOrdConferido = false; ///< the numbering procedure exists
};

namespace {

QString dataHora(const QDateTime &pData)
{
    return pData.toString(u"ddMMyyyyhhmm"_s);
}

QDateTime meiaNoite(const QDate &pData)
{
    return QDateTime(pData, QTime(0, 0));
}

bool sim(const QString &pValor)
{
    return pValor == u"S"_s;
}

/// The logged branch; the condition's own branch when no login happened (batch callers).
QString filialLogada(const QString &pPadrao)
{
    TSessao &sessao = TSessao::getInstancia();
    return sessao.VerificaFilialLogada() ? sessao.Filial().Codempresa : pPadrao;
}

QString acaoLog(const QString &pAcao)
{
    static const QHash<QString, QString> acoes = {
        {u"I"_s, u"Inclusão"_s},       {u"E"_s, u"Exclusão"_s},    {u"A"_s, u"Alteração"_s},
        {u"D"_s, u"Desativou"_s},      {u"L"_s, u"Liquidação"_s},  {u"P"_s, u"Protesto"_s},
        {u"R"_s, u"Prorrogação"_s},    {u"F"_s, u"Transferência"_s}, {u"S"_s, u"Estorno"_s},
        {u"C"_s, u"Liberacao"_s}};
    return acoes.value(pAcao);
}

} // namespace

// Kept by connection. Transaction numbers are unique in the process, so the entry of a closed
// connection is never taken for another's.
std::shared_ptr<TCondicaoPagamentoDAO::TCompartilhado>
TCondicaoPagamentoDAO::compartilhado(TFbConexao &pConexao)
{
    if (!pConexao.EmTransacao())
        return std::make_shared<TCompartilhado>();
    thread_local QHash<const TFbConexao *, std::shared_ptr<TCompartilhado>> porConexao;
    std::shared_ptr<TCompartilhado> &atual = porConexao[&pConexao];
    if (!atual || atual->Transacao != pConexao.NumeroTransacao()) {
        atual = std::make_shared<TCompartilhado>();
        atual->Transacao = pConexao.NumeroTransacao();
    }
    return atual;
}

TCondicaoPagamentoDAO::TCondicaoPagamentoDAO(TFbConexao &pConexao)
    : MConexao(pConexao)
    , m_preparadas(std::make_unique<TPreparadas>())
    , m_compartilhado(compartilhado(pConexao))
{}

TCondicaoPagamentoDAO::~TCondicaoPagamentoDAO() = default;

TCondicaoPagamentoDAO::TParametros &TCondicaoPagamentoDAO::parametros()
{
    if (!m_compartilhado->Parametros)
        m_compartilhado->Parametros = std::make_unique<TParametros>(MConexao);
    return *m_compartilhado->Parametros;
}

TQueryBdeDbExpress &TCondicaoPagamentoDAO::preparada(const QByteArray &pNome, const QString &pSql)
{
    auto &consulta = m_compartilhado->Consultas[pNome];
    if (!consulta) {
        consulta = std::make_shared<TQueryBdeDbExpress>(MConexao);
        consulta->SQL(pSql);
    }
    return *consulta;
}

// ---------------------------------------------------------------- simulation

bool TCondicaoPagamentoDAO::FSimulaReceber(TCondicaoPagamento &objCondicao, int vfParcelas)
{
    CartCon = {};
    Financeira = {};
    PlanoFinanceira = {};
    MInformacaoAdicioanal = {};
    PrazoPagamento = {};
    CdOperc = {};

    DadosSistema.CodEmpresa = objCondicao.CodEmpresa.left(2);
    DadosSistema.Usuario = objCondicao.Usuario;
    DadosSistema.Sistema = objCondicao.Sistema;
    DadosSistema.DataMov = objCondicao.DataMov;

    PCarregaCdOperc(objCondicao.CodOper);
    if (!CdOperc.GeraRec && !sim(parametros().ParaTlm().Impvenctonfsemcr))
        return false;
    if (objCondicao.ValorTotal <= 0)
        return false;
    if (objCondicao.TotalValorVenda <= 0)
        objCondicao.TotalValorVenda = objCondicao.ValorTotal;

    MInformacaoAdicioanal.NumDocOrig = objCondicao.TipoPedido + objCondicao.DocumentoOrigem;
    TpPedido = tpNull;
    if (objCondicao.TipoPedido == u"56"_s) {
        TpPedido = tpECF;
        MInformacaoAdicioanal.NumDocOrig += objCondicao.NumCupomECF;
    }
    if (!objCondicao.IdentificadorOS.isEmpty())
        MInformacaoAdicioanal.NumDocOrig = u"OS"_s + objCondicao.IdentificadorOS;

    switch (objCondicao.Vinculo) {
    case tvConvenio:
    case tvCartao:
        MInformacaoAdicioanal.TipoVinculo = objCondicao.Vinculo == tvConvenio ? u"A"_s : u"S"_s;
        if (objCondicao.CodCarteira.isEmpty())
            objCondicao.CodCarteira = parametros().ParaFat().Cartcartao;
        if (objCondicao.TipoDoc.isEmpty())
            objCondicao.TipoDoc = parametros().ParaFat().Tpdocpdvcart;
        PCarregaCartCon(objCondicao.CodVinculo);
        objCondicao.CodPrazo = CartCon.CodPrazo;
        objCondicao.CodAgente = CartCon.CodCliente;
        MInformacaoAdicioanal.TaxaRetencao = CartCon.PercDesc;
        if (objCondicao.InformouParcelas())
            PGeraParcelasReceber(objCondicao, 0);
        break;
    case tvFinanceira:
        MInformacaoAdicioanal.TipoVinculo = u"F"_s;
        objCondicao.TipoDoc = u"FI"_s;
        PCarregaFinanceira(objCondicao.CodVinculo, objCondicao.CodFormaVinculo,
                           objCondicao.CodPlanoVinculo);
        if (!Financeira.GeraRec)
            return false;
        objCondicao.ValorTotal += objCondicao.ValorTacLojaVinculo;
        objCondicao.CodPrazo = Financeira.CodPrazo;
        objCondicao.CodAgente = Financeira.CodCliente;
        if (!Financeira.CodEmpresaRec.isEmpty())
            objCondicao.CodEmpresa = Financeira.CodEmpresaRec;
        if (objCondicao.ContaCaixa.isEmpty())
            objCondicao.ContaCaixa = Financeira.ContaCxFinanc;
        MInformacaoAdicioanal.TaxaRetencao = PlanoFinanceira.TaxaRetencao;
        if (objCondicao.InformouParcelas())
            PGeraParcelasReceber(objCondicao, 0);
        break;
    case tvNull:
    case tvParcelas:
        MInformacaoAdicioanal.TipoVinculo =
            objCondicao.DataEmissao.date() == TSessao::getInstancia().DataMov() ? u"N"_s
                                                                                 : u"A"_s;
        break;
    }

    if (objCondicao.TipoDoc.trimmed().isEmpty())
        objCondicao.TipoDoc = u"AV"_s;
    if (objCondicao.CodMoeda.isEmpty())
        objCondicao.CodMoeda = u"01"_s;
    if (objCondicao.CodBanco.isEmpty())
        objCondicao.CodBanco = u"9999"_s;
    if (objCondicao.CodCarteira.isEmpty())
        objCondicao.CodCarteira = u"999"_s;

    if (objCondicao.CodAgente.trimmed().isEmpty() && !MSimulacao)
        throw EBase(u"Cliente está em branco. Não será possível gerar contas a receber."_s);

    if (!objCondicao.InformouParcelas()) {
        PCarregaCondPag(objCondicao.CodPrazo);
        if (objCondicao.Vinculo == tvFinanceira
            && sim(parametros().ParaCad().Habilitacamposintegcondpag)
            && PrazoPagamento.TipoVenda == 2)
            objCondicao.ValorTotal += objCondicao.ValorSeguroVinculo + objCondicao.ValorTacVinculo;
        PGeraParcelasReceber(objCondicao, vfParcelas);
    }
    return true;
}

void TCondicaoPagamentoDAO::PCarregaCondPag(const QString &CodPrazo)
{
    if (CodPrazo.trimmed().isEmpty())
        return;
    auto lida = m_compartilhado->CondPag.constFind(CodPrazo);
    if (lida == m_compartilhado->CondPag.constEnd()) {
        QStringList colunas{u"CODFORMA"_s,       u"VENCERNODIA"_s,     u"CARENCIA"_s,
                            u"NUMPARCELAS"_s,    u"TIPOVENDA"_s,       u"TIPOINTEGRACAO"_s,
                            u"DIASCOMPENSACAO"_s, u"INTERVALODIASPARCELAS"_s};
        for (int k = 1; k <= 12; ++k)
            colunas << u"PRAZO%1"_s.arg(k) << u"PERCENT%1"_s.arg(k);
        TQueryBdeDbExpress &qry =
            preparada("condpag", u"SELECT %1 FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s.arg(
                                     colunas.join(u", "_s)));
        qry.ParamByName(u"CODPRAZO"_s).AsString(CodPrazo);
        qry.Open();
        std::optional<TRecordCondPag> linha;
        if (!qry.Eof()) {
            TRecordCondPag &p = linha.emplace();
            p.CodFormaPgto = qry.FieldByName(u"CODFORMA"_s).AsString();
            bool inteiro = false;
            const int dia = qry.FieldByName(u"VENCERNODIA"_s).AsString().trimmed().toInt(&inteiro);
            p.VencerNoDia = inteiro ? dia : 0;
            p.Carencia = qry.FieldByName(u"CARENCIA"_s).AsInteger();
            p.NumeroParcelas = qry.FieldByName(u"NUMPARCELAS"_s).AsInteger();
            p.TipoVenda = qry.FieldByName(u"TIPOVENDA"_s).AsInteger();
            p.TipoIntegracao = qry.FieldByName(u"TIPOINTEGRACAO"_s).AsInteger();
            p.DiasCompensacao = qry.FieldByName(u"DIASCOMPENSACAO"_s).AsInteger();
            p.IntervaloDiasParcelas = qry.FieldByName(u"INTERVALODIASPARCELAS"_s).AsInteger();
            for (int k = 0; k < 12; ++k) {
                p.Prazo[k] = qry.FieldByName(u"PRAZO%1"_s.arg(k + 1)).AsInteger();
                p.Percent[k] = qry.FieldByName(u"PERCENT%1"_s.arg(k + 1)).AsFloat();
            }
        }
        qry.Close();
        lida = m_compartilhado->CondPag.insert(CodPrazo, linha);
    }
    // A term without its row leaves what was loaded before, as a read that finds nothing.
    PrazoPagamento.Existe = lida->has_value();
    if (const std::optional<TRecordCondPag> &linha = *lida) {
        PrazoPagamento.CodFormaPgto = linha->CodFormaPgto;
        PrazoPagamento.VencerNoDia = linha->VencerNoDia;
        PrazoPagamento.Carencia = linha->Carencia;
        PrazoPagamento.NumeroParcelas = linha->NumeroParcelas;
        PrazoPagamento.TipoVenda = linha->TipoVenda;
        PrazoPagamento.TipoIntegracao = linha->TipoIntegracao;
        PrazoPagamento.DiasCompensacao = linha->DiasCompensacao;
        PrazoPagamento.IntervaloDiasParcelas = linha->IntervaloDiasParcelas;
        std::copy(std::begin(linha->Prazo), std::end(linha->Prazo), std::begin(PrazoPagamento.Prazo));
        std::copy(std::begin(linha->Percent), std::end(linha->Percent),
                  std::begin(PrazoPagamento.Percent));
    }
    PrazoPagamento.DiasDePrazo = 0;
    PrazoPagamento.PercentualPrazo = 0;
}

void TCondicaoPagamentoDAO::PCarregaCdOperc(const QString &CodOper)
{
    if (CodOper.trimmed().isEmpty())
        return;
    auto lido = m_compartilhado->CdOperc.constFind(CodOper);
    if (lido == m_compartilhado->CdOperc.constEnd()) {
        TQueryBdeDbExpress &qry = preparada(
            "cdoperc", u"SELECT GERAREC, GERAPAGAR FROM CDOPERC WHERE CODOPER = :CODOPER"_s);
        qry.ParamByName(u"CODOPER"_s).AsString(CodOper);
        qry.Open();
        TRecordCdOperc linha = CdOperc;
        linha.GeraRec = !qry.Eof() && sim(qry.FieldByName(u"GERAREC"_s).AsString());
        linha.GeraPagar = !qry.Eof() && sim(qry.FieldByName(u"GERAPAGAR"_s).AsString());
        qry.Close();
        lido = m_compartilhado->CdOperc.insert(CodOper, linha);
    }
    CdOperc.GeraRec = lido->GeraRec;
    CdOperc.GeraPagar = lido->GeraPagar;
}

void TCondicaoPagamentoDAO::PCarregaCartCon(const QString &Codigo)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT C.CODCLIENTE, C.CODPRAZO, C.DIASCOMPENSACAO, C.DIAVENCIMENTO, "
            "COALESCE(CC.TXCONTRATO, C.PERCDESC) AS PERCDESC FROM CARTCON C "
            "LEFT JOIN CARTCONCOMPL CC ON CC.CODIGO = C.CODIGO AND CC.CODEMPRESA = :CODEMPRESA "
            "WHERE C.CODIGO = :CODIGO"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(filialLogada(DadosSistema.CodEmpresa));
    qry.ParamByName(u"CODIGO"_s).AsString(Codigo);
    qry.Open();
    if (qry.Eof())
        return;
    CartCon.CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
    CartCon.CodPrazo = qry.FieldByName(u"CODPRAZO"_s).AsString();
    CartCon.DiasCompensacao = qry.FieldByName(u"DIASCOMPENSACAO"_s).AsInteger();
    CartCon.DiaVencimento = qry.FieldByName(u"DIAVENCIMENTO"_s).AsInteger();
    CartCon.PercDesc = qry.FieldByName(u"PERCDESC"_s).AsFloat();
}

void TCondicaoPagamentoDAO::PCarregaFinanceira(const QString &CodFinanceira,
                                               const QString &CodFormaPgto, const QString &CodPlano)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT F.CODCLIENTE, F.CONTACXFINANC, F.DIASCOMPENSACAO, F.CODPRAZO, F.GERAREC, "
            "F.CODEMPRESAREC, COALESCE(P.TAXARETENCAO, 0) AS TAXARETENCAO, P.NUMPARC, P.ENTRADA "
            "FROM FINANCEIRA F LEFT JOIN PLANOSFINANC P ON P.CODFINANCEIRA = F.CODFINANCEIRA "
            "AND P.CODFORMAPGTO = :CODFORMAPGTO AND P.CODPLANO = :CODPLANO "
            "WHERE F.CODFINANCEIRA = :CODFINANCEIRA"_s);
    qry.ParamByName(u"CODFORMAPGTO"_s).AsString(CodFormaPgto);
    qry.ParamByName(u"CODPLANO"_s).AsString(CodPlano);
    qry.ParamByName(u"CODFINANCEIRA"_s).AsString(CodFinanceira);
    qry.Open();
    if (qry.Eof())
        return;
    Financeira.CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
    Financeira.ContaCxFinanc = qry.FieldByName(u"CONTACXFINANC"_s).AsString();
    Financeira.DiasCompensacao = qry.FieldByName(u"DIASCOMPENSACAO"_s).AsInteger();
    Financeira.CodPrazo = qry.FieldByName(u"CODPRAZO"_s).AsString();
    Financeira.GeraRec = sim(qry.FieldByName(u"GERAREC"_s).AsString());
    Financeira.CodEmpresaRec = qry.FieldByName(u"CODEMPRESAREC"_s).AsString();
    PlanoFinanceira.TaxaRetencao = qry.FieldByName(u"TAXARETENCAO"_s).AsFloat();
    PlanoFinanceira.NumParc = qry.FieldByName(u"NUMPARC"_s).AsInteger();
    PlanoFinanceira.Entrada = sim(qry.FieldByName(u"ENTRADA"_s).AsString());
}

int TCondicaoPagamentoDAO::FQuantidadeParcelas() const
{
    if (PrazoPagamento.NumeroParcelas > 0)
        return PrazoPagamento.NumeroParcelas;
    for (int k = 12; k >= 2; --k)
        if (PrazoPagamento.Prazo[k - 1] != 0)
            return k;
    return 1;
}

int TCondicaoPagamentoDAO::FQuantidadeParcelasVinculo(const TCondicaoPagamento &,
                                                      TVinculo Vinculo)
{
    if (Vinculo != tvFinanceira)
        return FQuantidadeParcelas();
    if (PrazoPagamento.Existe && PrazoPagamento.TipoIntegracao != 4
        && sim(parametros().ParaCad().Habilitacamposintegcondpag)
        && (PrazoPagamento.TipoVenda == 2 || PrazoPagamento.TipoVenda == 3))
        return PlanoFinanceira.NumParc;
    return 1;
}

void TCondicaoPagamentoDAO::PCalculaPrazoParcela(int Parcela)
{
    if (PrazoPagamento.NumeroParcelas < 1) {
        const bool valida = Parcela >= 1 && Parcela <= 12;
        PrazoPagamento.DiasDePrazo = valida ? PrazoPagamento.Prazo[Parcela - 1] : 0;
        PrazoPagamento.PercentualPrazo = valida ? PrazoPagamento.Percent[Parcela - 1] : 0;
        return;
    }
    if (Parcela == 1 && PrazoPagamento.VencerNoDia > 0)
        PrazoPagamento.DiasDePrazo = 0;
    else
        PrazoPagamento.DiasDePrazo += PrazoPagamento.IntervaloDiasParcelas;
    PrazoPagamento.PercentualPrazo = 0;
}

void TCondicaoPagamentoDAO::PCalculaPrazoParcelaVinculo(int Parcela, TVinculo Vinculo)
{
    if (Vinculo != tvFinanceira) {
        PCalculaPrazoParcela(Parcela);
        return;
    }
    if (PrazoPagamento.TipoIntegracao == 4 || (PlanoFinanceira.Entrada && Parcela == 1))
        PlanoFinanceira.DiasDePrazo = 0;
    else
        PlanoFinanceira.DiasDePrazo += 30;
    PrazoPagamento.PercentualPrazo = 0;
}

void TCondicaoPagamentoDAO::PGeraParcelasReceber(TCondicaoPagamento &objCondicao, int vfParcelas)
{
    PGeraParcelas(objCondicao, FQuantidadeParcelasVinculo(objCondicao, objCondicao.Vinculo),
                  vfParcelas);
}

void TCondicaoPagamentoDAO::PGeraParcelasPagar(TCondicaoPagamento &objCondicao)
{
    PGeraParcelas(objCondicao, FQuantidadeParcelas(), 0);
}

void TCondicaoPagamentoDAO::PGeraParcelas(TCondicaoPagamento &objCondicao, int Quantidade,
                                          int vfParcelas)
{
    if (Quantidade <= 0)
        return;
    const QDate emissao = objCondicao.DataEmissao.date();
    const QDate movimento = DadosSistema.DataMov.date();
    const double liquido = objCondicao.ValorTotal - objCondicao.ValorDesconto;
    const double descontoParcela = FArredonda(2, objCondicao.ValorDesconto / Quantidade);
    const bool integraFinanceira = sim(parametros().ParaCad().Habilitacamposintegcondpag)
                                   && (PrazoPagamento.TipoVenda == 2
                                       || PrazoPagamento.TipoVenda == 3);
    double somaLiquida = 0.0;
    QDate anterior;

    // Due date on a fixed day of the month: the first from the issue date, the others each one
    // month after the previous one.
    const auto noDia = [&](int pDia, int pDias, int pParcela) {
        QDate vencimento;
        if (pParcela == 1) {
            vencimento = FVencimentoNoDia(pDia, pDias, emissao);
        } else {
            QDate base = anterior;
            if (base.day() < pDia)
                base = base.addDays(1);
            vencimento = FVencimentoNoDia(pDia, 0, base);
        }
        vencimento = FProrrogaFimDeSemana(vencimento);
        anterior = vencimento;
        return vencimento;
    };

    for (int k = 1; k <= Quantidade; ++k) {
        TParcelas parcela;
        parcela.NumParcela = vfParcelas + k;
        PNumeraDocumentoParcela(objCondicao, parcela, TpPedido, vfParcelas + k);
        PCalculaPrazoParcelaVinculo(k, objCondicao.Vinculo);

        if (PrazoPagamento.PercentualPrazo != 0) {
            parcela.Valor = PrazoPagamento.PercentualPrazo * objCondicao.ValorTotal / 100;
            parcela.ValorDesconto =
                objCondicao.ValorDesconto * PrazoPagamento.PercentualPrazo / 100;
        } else {
            parcela.Valor = objCondicao.ValorTotal / Quantidade;
            parcela.ValorDesconto = objCondicao.ValorDesconto / Quantidade;
        }
        parcela.TipoDocto = objCondicao.TipoDoc;

        QDate vencimento;
        switch (objCondicao.Vinculo) {
        case tvConvenio:
            if (PrazoPagamento.VencerNoDia < 1) {
                parcela.ValorDesconto = UClassFuncoes::TFuncoes::RetornaDescontoPercEmValor(
                    parcela.Valor, CartCon.PercDesc);
                if (CartCon.DiaVencimento < 1) {
                    vencimento = CartCon.DiasCompensacao < 1
                                     ? emissao.addDays(PrazoPagamento.DiasDePrazo)
                                     : movimento.addDays(CartCon.DiasCompensacao
                                                         + PrazoPagamento.DiasDePrazo);
                    vencimento = FProrrogaFimDeSemana(vencimento);
                } else {
                    vencimento = noDia(CartCon.DiaVencimento, PrazoPagamento.DiasDePrazo, k);
                }
            } else {
                vencimento = noDia(PrazoPagamento.VencerNoDia,
                                   PrazoPagamento.Carencia + PrazoPagamento.DiasDePrazo, k);
            }
            break;
        case tvFinanceira:
            parcela.ValorDesconto =
                FArredonda(2, parcela.Valor * PlanoFinanceira.TaxaRetencao / 100);
            vencimento = integraFinanceira
                             ? movimento.addDays(PrazoPagamento.DiasCompensacao
                                                 + PlanoFinanceira.DiasDePrazo)
                             : movimento.addDays(Financeira.DiasCompensacao);
            break;
        case tvNull:
        case tvCartao:
        case tvParcelas:
            if (PrazoPagamento.VencerNoDia >= 1)
                vencimento = noDia(PrazoPagamento.VencerNoDia,
                                   PrazoPagamento.Carencia + PrazoPagamento.DiasDePrazo, k);
            else
                vencimento = FProrrogaFimDeSemana(emissao.addDays(PrazoPagamento.DiasDePrazo));
            parcela.ValorDesconto = 0;
            break;
        }
        parcela.DataVencimento = meiaNoite(vencimento);

        // Every document type gets its share of the discount, the last instalment taking what
        // rounding left, so that the instalments add up to the total less the discount.
        parcela.Valor = FArredonda(2, FArredonda(2, parcela.Valor) - descontoParcela);
        somaLiquida += parcela.Valor;
        if (k == Quantidade && std::abs(somaLiquida - liquido) > 1e-9)
            parcela.Valor = FArredonda(2, parcela.Valor - (somaLiquida - liquido));
        if (parcela.Valor > 0)
            objCondicao.ColecaoParcelas.append(parcela);
    }
}

QDate TCondicaoPagamentoDAO::FVencimentoNoDia(int Dia, int Dias, const QDate &Data)
{
    const QDate d = Data.addDays(Dias);
    int ano = d.year();
    int mes = d.month();
    if (d.day() >= Dia) {
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    int dia = Dia;
    while (dia > 1 && !QDate::isValid(ano, mes, dia))
        --dia;
    return QDate(ano, mes, dia);
}

QDate TCondicaoPagamentoDAO::FProrrogaFimDeSemana(const QDate &Data)
{
    const TParacad &cad = parametros().ParaCad();
    if (!sim(cad.Dadosoftalmologicoscli) || cad.Gravarreceitas != u"P"_s)
        return Data;
    if (Data.dayOfWeek() == Qt::Saturday)
        return Data.addDays(2);
    if (Data.dayOfWeek() == Qt::Sunday)
        return Data.addDays(1);
    return Data;
}

void TCondicaoPagamentoDAO::PNumeraDocumentoParcela(const TCondicaoPagamento &objCondicao,
                                                    TParcelas &Parcela, TTipoPedido pTpPedido,
                                                    int Numero) const
{
    if (pTpPedido == tpECF) {
        QString codigo = (Numero > 1 && objCondicao.Vinculo == tvCartao ? QString::number(Numero)
                                                                         : QString())
                         + objCondicao.Documento + objCondicao.NumCupomECF;
        if (!objCondicao.CodEmpresaLogadaECF.isEmpty()
            && objCondicao.CodEmpresaLogadaECF != objCondicao.CodEmpresa)
            codigo = objCondicao.CodEmpresaLogadaECF + u'/' + codigo;
        Parcela.CodDocto = codigo + u'-' + FLetraParcela(Numero);
    } else {
        Parcela.CodDocto = objCondicao.Documento + u'-' + FLetraParcela(Numero);
    }
}

QString TCondicaoPagamentoDAO::FLetraParcela(int Numero)
{
    return UClassFuncoes::TFuncoes::Base26(Numero);
}

double TCondicaoPagamentoDAO::FArredonda(int Casas, double Valor)
{
    return UClassFuncoes::TFuncoes::FRoundCientifico(Casas, Valor);
}

bool TCondicaoPagamentoDAO::PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo)
{
    const QString codigo = vCodPrazo.trimmed();
    if (codigo.isEmpty())
        return false;
    if (codigo.length() != 3)
        throw EBase(u"O código do prazo de pagamento deve conter 3 digitos."_s);
    if (codigo == u"000"_s)
        return true;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COALESCE(NUMPARCELAS, 0) AS NUMPARCELAS, COALESCE(PRAZO1, 0) AS PRAZO1 "
            "FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(codigo);
    qry.Open();
    if (qry.Eof())
        return true;
    return qry.FieldByName(u"NUMPARCELAS"_s).AsInteger() < 1
           && qry.FieldByName(u"PRAZO1"_s).AsFloat() < 1;
}

bool TCondicaoPagamentoDAO::PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo,
                                        const QDate &DataMovimento,
                                        const TColParcelas *ColParcelas)
{
    if (PrazoAVista(pConexao, vCodPrazo))
        return true;
    if (ColParcelas)
        for (const TParcelas &parcela : *ColParcelas)
            if (parcela.DataVencimento.date() == DataMovimento)
                return true;
    return false;
}

bool TCondicaoPagamentoDAO::PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo,
                                        const QDate &DataMovimento,
                                        const TFormaPagamentoPelvora &FormaPagamentoPelvora)
{
    if (PrazoAVista(pConexao, vCodPrazo, DataMovimento,
                    &FormaPagamentoPelvora.Receber.ColecaoParcelas))
        return true;
    for (const TFormaConvenio &convenio : FormaPagamentoPelvora.ListaConvenio.Itens)
        if (PrazoAVista(pConexao, convenio.CodPrazo))
            return true;
    return false;
}

// ---------------------------------------------------------------- generation

QString TCondicaoPagamentoDAO::FGeraNumOrd()
{
    // The procedure is looked up once, for the clear message of a database without it; then
    // its call stays prepared.
    if (!m_compartilhado->NumOrdConferido) {
        TStoredProcBdeDbExpress proc(MConexao);
        proc.StoredProcName(u"PGERANUMORD"_s);
        proc.ParamByName(u"NUM"_s);
        m_compartilhado->NumOrdConferido = true;
    }
    TQueryBdeDbExpress &qry = preparada("numord", u"EXECUTE PROCEDURE PGERANUMORD"_s);
    qry.Open();
    const int numero = qry.FieldByName(u"NUM"_s).AsInteger();
    qry.Close();
    return u"%1"_s.arg(numero, 12, 10, QChar(u'0'));
}

bool TCondicaoPagamentoDAO::FExisteReceber(const QString &, const QString &,
                                           const QString &TipoDocto, const QString &CodDocto)
{
    return m_preparadas->Existentes.contains(TipoDocto.trimmed() + u'|' + CodDocto.trimmed());
}

void TCondicaoPagamentoDAO::PGeraReceber(TCondicaoPagamento &objCondicao, int vfParcelas,
                                         bool pSempreGeraReceber)
{
    MSimulacao = false;
    if (!FSimulaReceber(objCondicao, vfParcelas))
        return;

    TEscopoTransacao transacao(MConexao);
    bool achouOperacao = false;
    QString geraRec;
    if (!objCondicao.CodOper.trimmed().isEmpty()) {
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"SELECT GERAREC FROM CDOPERC WHERE CODOPER = :CODOPER"_s);
        qry.ParamByName(u"CODOPER"_s).AsString(objCondicao.CodOper);
        qry.Open();
        achouOperacao = !qry.Eof();
        if (achouOperacao)
            geraRec = qry.FieldByName(u"GERAREC"_s).AsString();
    }
    if (objCondicao.NumOrd.isEmpty())
        objCondicao.NumOrd = FGeraNumOrd();

    const bool informou = objCondicao.InformouParcelas();
    const QDate emissao = objCondicao.DataEmissao.date();
    const QString liquidaAVista = parametros().ParaCad().Liquidardocavistarec;
    const qsizetype quantidade = objCondicao.ColecaoParcelas.size();
    // Codes and at-sight marks first, so that one query finds the codes already stored.
    QList<bool> aVistas;
    QStringList codigos;
    QSet<QString> tipos;
    for (qsizetype i = 0; i < quantidade; ++i) {
        TParcelas &parcela = objCondicao.ColecaoParcelas[i];
        const int k = int(i) + 1;
        bool aVista = false;
        if (informou) {
            if (objCondicao.Vinculo == tvNull)
                PNumeraDocumentoParcela(objCondicao, parcela, TpPedido, vfParcelas + k);
            aVista = parcela.DataVencimento.date() == emissao;
        } else if (objCondicao.Vinculo == tvFinanceira) {
            aVista = k == 1 && parcela.DataVencimento.date() == emissao;
        } else if (objCondicao.Vinculo == tvConvenio) {
            PCalculaPrazoParcelaVinculo(k, tvConvenio);
            aVista = PrazoPagamento.VencerNoDia == 0 && PrazoPagamento.DiasDePrazo == 0;
            PNumeraDocumentoParcela(objCondicao, parcela, TpPedido, vfParcelas + k);
        } else if (k == 1) {
            PrazoPagamento.DiasDePrazo = 0;
            PCalculaPrazoParcelaVinculo(1, objCondicao.Vinculo);
            aVista = PrazoPagamento.VencerNoDia == 0 && PrazoPagamento.DiasDePrazo == 0;
        }
        aVistas << aVista;
        codigos << parcela.CodDocto.trimmed();
        tipos.insert((parcela.TipoDocto.trimmed().isEmpty() ? objCondicao.TipoDoc
                                                            : parcela.TipoDocto)
                         .trimmed());
    }
    m_preparadas->Existentes.clear();
    if (!codigos.isEmpty()) {
        QStringList marcadores;
        for (qsizetype i = 0; i < codigos.size(); ++i)
            marcadores << u":D%1"_s.arg(i);
        // With one document type (the usual) the whole key reaches the index: by branch and
        // customer alone every receivable of the customer would be read, once per document.
        const bool umTipo = tipos.size() == 1;
        TQueryBdeDbExpress &existentes = preparada(
            (umTipo ? "existentesdotipo" : "existentes") + QByteArray::number(codigos.size()),
            u"SELECT TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA "
            "AND CODCLIENTE = :CODCLIENTE%1 AND CODDOCTO IN (%2)"_s.arg(
                umTipo ? u" AND TIPODOCTO = :TIPODOCTO"_s : QString(),
                marcadores.join(u", "_s)));
        existentes.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
        existentes.ParamByName(u"CODCLIENTE"_s).AsString(objCondicao.CodAgente);
        if (umTipo)
            existentes.ParamByName(u"TIPODOCTO"_s).AsString(*tipos.cbegin());
        for (qsizetype i = 0; i < codigos.size(); ++i)
            existentes.ParamByName(u"D%1"_s.arg(i)).AsString(codigos.at(i));
        for (existentes.Open(); !existentes.Eof(); existentes.Next())
            m_preparadas->Existentes.insert(existentes.Fields(0).AsString().trimmed() + u'|'
                                            + existentes.Fields(1).AsString().trimmed());
        existentes.Close();
        // One block of liquidation numbers, one per instalment.
        TQueryBdeDbExpress &gerador = preparada(
            "gerador" + QByteArray::number(quantidade),
            u"SELECT GEN_ID(G_ENCELIQ, %1) AS ULTIMA FROM RDB$DATABASE"_s.arg(quantidade));
        gerador.Open();
        m_preparadas->Sequencia = gerador.FieldByName(u"ULTIMA"_s).AsLargeInt() - quantidade + 1;
        gerador.Close();
    }

    for (qsizetype i = 0; i < quantidade; ++i) {
        const TParcelas &parcela = objCondicao.ColecaoParcelas.at(i);
        const int sequencia = int(m_preparadas->Sequencia++);
        QString situacao = u"1"_s;
        double valorPago = 0;
        if (objCondicao.TipoOrigem != classCondicaoPagamento::tpAvulso && aVistas.at(i)
            && objCondicao.Vinculo != tvConvenio) {
            if (liquidaAVista == u"2"_s)
                continue;
            if (sim(liquidaAVista)) {
                situacao = u"2"_s;
                valorPago = parcela.Valor;
            }
        }
        const QString tipoDocto =
            parcela.TipoDocto.trimmed().isEmpty() ? objCondicao.TipoDoc : parcela.TipoDocto;
        if (FExisteReceber(objCondicao.CodEmpresa, objCondicao.CodAgente, tipoDocto,
                           parcela.CodDocto))
            throw EBase(u"Já existe um contas a receber cadastrado para o documento \n\""_s
                        + tipoDocto + u" - "_s + parcela.CodDocto + u"\" para a empresa \""_s
                        + objCondicao.CodEmpresa + u"\"."_s);
        if (!pSempreGeraReceber && achouOperacao && !sim(geraRec)
            && sim(parametros().ParaTlm().Impvenctonfsemcr)) {
            transacao.Confirma();
            return; // only the due dates printed on the invoice were wanted
        }
        PGravaMoviRec(objCondicao, parcela, tipoDocto, situacao, sequencia);
        PGravaDocuRec(objCondicao, parcela, tipoDocto, situacao, valorPago);
    }

    if (objCondicao.Vinculo == tvNull && objCondicao.ColecaoParcelas.size() < 25 && informou)
        PGravaParcPedC(objCondicao.CodEmpresa,
                       objCondicao.TipoPedidoOrigem.isEmpty() ? objCondicao.TipoPedido
                                                              : objCondicao.TipoPedidoOrigem,
                       objCondicao.ColecaoParcelas, objCondicao.DocumentoOrigem);
    transacao.Confirma();
    objCondicao.CodEmpresa = DadosSistema.CodEmpresa;
    MSimulacao = true;
}

void TCondicaoPagamentoDAO::PGravaMoviRec(const TCondicaoPagamento &objCondicao,
                                          const TParcelas &Parcela, const QString &TipoDocto,
                                          const QString &Situacao, int Sequencia)
{
    // A failure here reaches the caller, whose transaction takes the whole generation back:
    // a receivable without its issue movement would be missing from every statement.
    TQueryBdeDbExpress &qry = preparada(
        "movirec",
        u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
        "VALORMOV, VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, CODFORMAPGTO, CONTACXA, "
        "DATAHORA, SIST_MANU, USUARIO, CODOPER, ESTORNADO, CODBANCOANT, CODBANCOAT, CODCARTANT, "
        "CODCARTAT, CODBANCOPGTO, NOMEBANCOPGTO, NUMDOCPGTO, CONTAPGTO, CODAGENPGTO, "
        "SEQUENCIAENCELIQ) VALUES (:CODEMPRESA, :TIPODOCTO, :CODDOCTO, :CODCLIENTE, :TIPOMOV, "
        ":NUMORD, :VALORMOV, :VALORDESC, 0, :DT_MOVIMENTO, :DT_VENCIMENTO, :CODFORMAPGTO, "
        ":CONTACXA, :DATAHORA, 'S', :USUARIO, :CODOPER, 'N', :CODBANCO, :CODBANCO2, :CODCART, "
        ":CODCART2, '', '', '', '', '', :SEQUENCIA)"_s);
    const auto grava = [&](const QString &pTipoMov) {
        qry.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
        qry.ParamByName(u"TIPODOCTO"_s).AsString(TipoDocto);
        qry.ParamByName(u"CODDOCTO"_s).AsString(Parcela.CodDocto);
        qry.ParamByName(u"CODCLIENTE"_s).AsString(objCondicao.CodAgente);
        qry.ParamByName(u"TIPOMOV"_s).AsString(pTipoMov);
        qry.ParamByName(u"NUMORD"_s).AsString(objCondicao.NumOrd);
        qry.ParamByName(u"VALORMOV"_s).AsFloat(Parcela.Valor);
        qry.ParamByName(u"VALORDESC"_s).AsFloat(Parcela.ValorDesconto);
        qry.ParamByName(u"DT_MOVIMENTO"_s).AsDateTime(objCondicao.DataMov);
        qry.ParamByName(u"DT_VENCIMENTO"_s).AsDateTime(Parcela.DataVencimento);
        qry.ParamByName(u"CODFORMAPGTO"_s).AsString(PrazoPagamento.CodFormaPgto);
        qry.ParamByName(u"CONTACXA"_s).AsString(objCondicao.ContaCaixa);
        qry.ParamByName(u"DATAHORA"_s).AsString(dataHora(objCondicao.DataMov));
        qry.ParamByName(u"USUARIO"_s).AsString(objCondicao.Usuario);
        qry.ParamByName(u"CODOPER"_s).AsString(parametros().ParaRec().Opentdocrec);
        qry.ParamByName(u"CODBANCO"_s).AsString(objCondicao.CodBanco);
        qry.ParamByName(u"CODBANCO2"_s).AsString(objCondicao.CodBanco);
        qry.ParamByName(u"CODCART"_s).AsString(objCondicao.CodCarteira);
        qry.ParamByName(u"CODCART2"_s).AsString(objCondicao.CodCarteira);
        qry.ParamByName(u"SEQUENCIA"_s).AsInteger(Sequencia);
        qry.ExecSql();
        PGravaLog(u"MOVIREC"_s,
                  objCondicao.CodEmpresa + TipoDocto + Parcela.CodDocto + objCondicao.CodAgente
                      + pTipoMov + u"1"_s,
                  u"I"_s);
    };
    grava(u"01"_s);
    if (Situacao != u"2"_s)
        return;
    grava(u"04"_s);
    TQueryBdeDbExpress &enceliq = preparada(
        "enceliq",
        u"INSERT INTO ENCELIQ (CODEMPRESA, CODPESSOA, TIPODOCTO, DOCUMENTO, ORIGEM, TELALIQ, "
        "DATALIQ, VLRDINHEIRO, VLRCARTAO, VLRCHEQUE, VLRDEPOSITO, VLRCREDITO, NUMORD, NUMORD2, "
        "SEQUENCIA) VALUES (:CODEMPRESA, :CODPESSOA, :TIPODOCTO, :DOCUMENTO, 'Receber', '7', "
        ":DATALIQ, :VLRDINHEIRO, 0, 0, 0, 0, :NUMORD, '', :SEQUENCIA)"_s);
    enceliq.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
    enceliq.ParamByName(u"CODPESSOA"_s).AsString(objCondicao.CodAgente);
    enceliq.ParamByName(u"TIPODOCTO"_s).AsString(TipoDocto);
    enceliq.ParamByName(u"DOCUMENTO"_s).AsString(Parcela.CodDocto);
    enceliq.ParamByName(u"DATALIQ"_s).AsDateTime(objCondicao.DataMov);
    enceliq.ParamByName(u"VLRDINHEIRO"_s).AsFloat(Parcela.Valor);
    enceliq.ParamByName(u"NUMORD"_s).AsString(objCondicao.NumOrd);
    enceliq.ParamByName(u"SEQUENCIA"_s).AsInteger(Sequencia);
    enceliq.ExecSql();
}

void TCondicaoPagamentoDAO::PGravaDocuRec(const TCondicaoPagamento &objCondicao,
                                          const TParcelas &Parcela, const QString &TipoDocto,
                                          const QString &Situacao, double ValorPago)
{
    TQueryBdeDbExpress &qry = preparada(
        "docurec",
        u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENDA, DT_EMISSAO, "
        "DT_VENCIMENTO, CODMOEDA, VALORVENDA, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, "
        "COMISSAO, TXANTECIP, DESPADIC, NOSSONUMERO, NUMORD, NUMDOCORIG, CODBANCO, CODCART, "
        "CODVENDEDOR, CONTACXA, EMITIUBOLETA, SIST_MANU, SITUACAO, OBSERVACAO, CODOPER, ORDEM, "
        "TIPOVINCULO, CODVINCULO, CODPLANOVINCULO, CODFORMAVINCULO, TAXARETENCAO, CODPROJ, "
        "CODAUTORIZACAO, DOCTOAUTORIZACAO) VALUES (:CODEMPRESA, :CODCLIENTE, :TIPODOCTO, "
        ":CODDOCTO, :DT_VENDA, :DT_EMISSAO, :DT_VENCIMENTO, :CODMOEDA, :VALORVENDA, :VALORDOCTO, "
        ":VALORDESC, :VALORPAGO, 0, 0, 0, 0, :NOSSONUMERO, :NUMORD, :NUMDOCORIG, :CODBANCO, "
        ":CODCART, :CODVENDEDOR, :CONTACXA, '', 'S', :SITUACAO, :OBSERVACAO, :CODOPER, '1', "
        ":TIPOVINCULO, :CODVINCULO, :CODPLANOVINCULO, :CODFORMAVINCULO, :TAXARETENCAO, "
        ":CODPROJ, :CODAUTORIZACAO, :DOCTOAUTORIZACAO)"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(objCondicao.CodAgente);
    qry.ParamByName(u"TIPODOCTO"_s).AsString(TipoDocto);
    qry.ParamByName(u"CODDOCTO"_s).AsString(Parcela.CodDocto);
    qry.ParamByName(u"DT_VENDA"_s).AsDateTime(objCondicao.DataMov);
    qry.ParamByName(u"DT_EMISSAO"_s).AsDateTime(objCondicao.DataEmissao);
    qry.ParamByName(u"DT_VENCIMENTO"_s).AsDateTime(Parcela.DataVencimento);
    qry.ParamByName(u"CODMOEDA"_s).AsString(objCondicao.CodMoeda);
    qry.ParamByName(u"VALORVENDA"_s).AsFloat(objCondicao.TotalValorVenda);
    qry.ParamByName(u"VALORDOCTO"_s).AsFloat(Parcela.Valor);
    qry.ParamByName(u"VALORDESC"_s).AsFloat(Parcela.ValorDesconto);
    qry.ParamByName(u"VALORPAGO"_s).AsFloat(ValorPago);
    qry.ParamByName(u"NOSSONUMERO"_s).AsString(objCondicao.NossoNumero);
    qry.ParamByName(u"NUMORD"_s).AsString(objCondicao.NumOrd);
    qry.ParamByName(u"NUMDOCORIG"_s).AsString(MInformacaoAdicioanal.NumDocOrig);
    qry.ParamByName(u"CODBANCO"_s).AsString(objCondicao.CodBanco);
    qry.ParamByName(u"CODCART"_s).AsString(objCondicao.CodCarteira);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(objCondicao.CodVendedor);
    qry.ParamByName(u"CONTACXA"_s).AsString(objCondicao.ContaCaixa);
    qry.ParamByName(u"SITUACAO"_s).AsString(Situacao);
    qry.ParamByName(u"OBSERVACAO"_s).AsString(objCondicao.Observacao.left(60).trimmed());
    qry.ParamByName(u"CODOPER"_s).AsString(parametros().ParaRec().Opentdocrec);
    qry.ParamByName(u"TIPOVINCULO"_s).AsString(MInformacaoAdicioanal.TipoVinculo);
    qry.ParamByName(u"CODVINCULO"_s).AsString(objCondicao.CodVinculo);
    qry.ParamByName(u"CODPLANOVINCULO"_s).AsString(objCondicao.CodPlanoVinculo);
    qry.ParamByName(u"CODFORMAVINCULO"_s).AsString(objCondicao.CodFormaVinculo);
    qry.ParamByName(u"TAXARETENCAO"_s).AsFloat(MInformacaoAdicioanal.TaxaRetencao);
    qry.ParamByName(u"CODPROJ"_s).AsInteger(objCondicao.CodProjeto);
    qry.ParamByName(u"CODAUTORIZACAO"_s).AsString(objCondicao.CodAutorizacao);
    qry.ParamByName(u"DOCTOAUTORIZACAO"_s).AsString(objCondicao.DoctoAutorizacao);
    qry.ExecSql();
    PGravaLog(u"DOCUREC"_s,
              objCondicao.CodEmpresa + objCondicao.CodAgente + TipoDocto + Parcela.CodDocto,
              u"I"_s);
}

void TCondicaoPagamentoDAO::PGravaLog(const QString &Tabela, const QString &Chave,
                                      const QString &Acao)
{
    if (!sim(parametros().ParaCad().Usarlog))
        return;
    TQueryBdeDbExpress &qry = preparada(
        "movlog", u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, SISTEMA, DATA, HORA, "
                  "OBSERVACAO) VALUES (:NOMETAB, :CHAVE, :ACAO, :USUARIO, :SISTEMA, "
                  "CURRENT_TIMESTAMP, :HORA, '')"_s);
    qry.ParamByName(u"NOMETAB"_s).AsString(Tabela.toUpper());
    qry.ParamByName(u"CHAVE"_s).AsString(Chave.left(60));
    qry.ParamByName(u"ACAO"_s).AsString(acaoLog(Acao));
    qry.ParamByName(u"USUARIO"_s).AsString(DadosSistema.Usuario.left(10));
    qry.ParamByName(u"SISTEMA"_s).AsString(DadosSistema.Sistema.left(3));
    qry.ParamByName(u"HORA"_s).AsString(QTime::currentTime().toString(u"hh:mm:ss"_s));
    qry.ExecSql();
}

bool TCondicaoPagamentoDAO::FExisteParcPedC(const QString &CodEmpresa, const QString &TipoPedido,
                                            const QString &CodPedido)
{
    TQueryBdeDbExpress &qry =
        preparada("parcpedcexiste", u"SELECT FIRST 1 1 FROM PARCPEDC WHERE CODEMPRESA = "
                                    ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                    "CODPEDIDO = :CODPEDIDO"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(CodEmpresa);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(TipoPedido);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(CodPedido);
    qry.Open();
    const bool existe = !qry.Eof();
    qry.Close();
    return existe;
}

void TCondicaoPagamentoDAO::PGravaParcPedC(const QString &CodEmpresa, const QString &TipoPedido,
                                           const TColParcelas &ColecaoParcelas,
                                           const QString &CodPedido)
{
    MSimulacao = false;
    if (CodPedido.length() > 8 || FExisteParcPedC(CodEmpresa, TipoPedido, CodPedido))
        return;
    const qsizetype total = std::min<qsizetype>(ColecaoParcelas.size(), 24);
    QStringList colunas{u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s};
    for (qsizetype i = 1; i <= total; ++i)
        colunas << u"VLRPARC%1"_s.arg(i, 2, 10, QChar(u'0'))
                << u"VENCPARC%1"_s.arg(i, 2, 10, QChar(u'0'));
    QStringList marcadores;
    for (const QString &c : std::as_const(colunas))
        marcadores << u':' + c;
    // One statement per number of instalments, kept for the transaction's next orders.
    TQueryBdeDbExpress &qry =
        preparada("parcpedc" + QByteArray::number(total),
                  u"INSERT INTO PARCPEDC (%1) VALUES (%2)"_s.arg(colunas.join(u", "_s),
                                                                 marcadores.join(u", "_s)));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(CodEmpresa);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(TipoPedido);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(CodPedido);
    for (qsizetype i = 1; i <= total; ++i) {
        const TParcelas &parcela = ColecaoParcelas.at(i - 1);
        qry.ParamByName(u"VLRPARC%1"_s.arg(i, 2, 10, QChar(u'0'))).AsFloat(parcela.Valor);
        qry.ParamByName(u"VENCPARC%1"_s.arg(i, 2, 10, QChar(u'0')))
            .AsDateTime(parcela.DataVencimento);
    }
    qry.ExecSql();
    MSimulacao = true;
}

// ---------------------------------------------------------------- payables

bool TCondicaoPagamentoDAO::FExisteDocumentoPagar(const TCondicaoPagamento &objCondicao)
{
    const TColParcelas &parcelas = objCondicao.ColecaoParcelas;
    if (parcelas.isEmpty() || parcelas.first().CodDocto.isEmpty())
        return false;
    QStringList marcadores;
    for (qsizetype i = 0; i < parcelas.size(); ++i)
        marcadores << u":DOC%1"_s.arg(i);
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM DOCUPAG WHERE CODEMPRESA = :CODEMPRESA AND "
            "CODFORNEC = :CODFORNEC AND TIPODOCTO = :TIPODOCTO AND CODDOCTO IN (%1)"_s.arg(
                marcadores.join(u", "_s)));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
    qry.ParamByName(u"CODFORNEC"_s).AsString(objCondicao.CodAgente);
    qry.ParamByName(u"TIPODOCTO"_s).AsString(objCondicao.TipoDoc);
    for (qsizetype i = 0; i < parcelas.size(); ++i)
        qry.ParamByName(u"DOC%1"_s.arg(i)).AsString(parcelas.at(i).CodDocto);
    qry.Open();
    return !qry.Eof();
}

void TCondicaoPagamentoDAO::FVerificaDocumentosDuplicados(
    const TCondicaoPagamento &objCondicao) const
{
    const TColParcelas &parcelas = objCondicao.ColecaoParcelas;
    if (parcelas.isEmpty() || parcelas.first().CodDocto.isEmpty())
        return;
    QStringList repetidos;
    for (qsizetype i = 0; i < parcelas.size(); ++i)
        for (qsizetype j = i + 1; j < parcelas.size(); ++j)
            if (parcelas.at(i).CodDocto == parcelas.at(j).CodDocto
                && !repetidos.contains(parcelas.at(i).CodDocto))
                repetidos << parcelas.at(i).CodDocto;
    if (!repetidos.isEmpty())
        throw EBase(u"Existem dois ou mais documentos com os códigos\r\n"_s
                    + repetidos.join(u", "_s)
                    + u".\r\nOs documentos devem possuir códigos diferentes."_s);
}

void TCondicaoPagamentoDAO::PGeraPagar(TCondicaoPagamento &objCondicao)
{
    MSimulacao = false;
    MCanceladoGeracaoDocuPag = false;
    m_mensagemCancelamento.clear();
    TpPedido = tpNull;
    CdOperc = {};
    PrazoPagamento = {};
    DadosSistema.CodEmpresa = objCondicao.CodEmpresa;
    DadosSistema.Usuario = objCondicao.Usuario;
    DadosSistema.Sistema = objCondicao.Sistema;
    DadosSistema.DataMov = objCondicao.DataMov;
    PCarregaCdOperc(objCondicao.CodOper);
    if (!CdOperc.GeraPagar || objCondicao.ValorTotal <= 0)
        return;

    if (objCondicao.CodMoeda.isEmpty())
        objCondicao.CodMoeda = u"01"_s;
    const bool informou = objCondicao.InformouParcelas();
    if (!informou) {
        PCarregaCondPag(objCondicao.CodPrazo);
        PGeraParcelasPagar(objCondicao);
    }
    if (FExisteDocumentoPagar(objCondicao)) {
        // No dialog here: the caller's transaction is open. The caller shows the text.
        m_mensagemCancelamento =
            u"Não será possível gerar o documento a pagar, pois já existe um documento com o "
            "mesmo número para este fornecedor. O processo será cancelado."_s;
        MCanceladoGeracaoDocuPag = true;
        return;
    }
    FVerificaDocumentosDuplicados(objCondicao);

    TEscopoTransacao transacao(MConexao);
    if (objCondicao.NumOrd.isEmpty())
        objCondicao.NumOrd = FGeraNumOrd();

    // Each payable carries its own share of the discount, the last one what rounding left.
    const qsizetype quantidade = objCondicao.ColecaoParcelas.size();
    const double descontoParcela =
        quantidade > 0 ? FArredonda(2, objCondicao.ValorDesconto / double(quantidade)) : 0.0;
    const QDate emissao = objCondicao.DataEmissao.date();
    const bool liquidaAVista = sim(parametros().ParaCad().Liquidardocavistapagar);
    int brancos = 0;
    for (qsizetype i = 0; i < quantidade; ++i) {
        TParcelas &parcela = objCondicao.ColecaoParcelas[i];
        QString doctoFornec;
        bool aVista = false;
        if (informou) {
            doctoFornec = parcela.CodDocto;
            if (doctoFornec.trimmed().isEmpty())
                PNumeraDocumentoParcela(objCondicao, parcela, TpPedido, ++brancos);
            aVista = parcela.DataVencimento.date() == emissao;
        } else if (i == 0) {
            PrazoPagamento.DiasDePrazo = 0;
            PCalculaPrazoParcela(1);
            aVista = PrazoPagamento.VencerNoDia == 0 && PrazoPagamento.DiasDePrazo == 0;
        }
        if (parcela.TipoDocto.trimmed().isEmpty())
            parcela.TipoDocto = objCondicao.TipoDoc;
        parcela.ValorDesconto =
            i + 1 < quantidade
                ? descontoParcela
                : FArredonda(2, objCondicao.ValorDesconto - descontoParcela * double(i));
        const bool liquida = objCondicao.TipoPagamento == tpPagamento && aVista && liquidaAVista;
        PGravaDocuPag(objCondicao, parcela, liquida ? u"2"_s : u"1"_s, doctoFornec);
        PGravaMoviPag(objCondicao, parcela, u"1"_s);
        if (liquida)
            PGravaMoviPag(objCondicao, parcela, u"4"_s);
        const QString chave = objCondicao.CodEmpresa + parcela.TipoDocto + objCondicao.Documento
                              + objCondicao.CodAgente;
        PGravaLog(u"DOCUPAG"_s, chave, u"I"_s);
        PGravaLog(u"MOVIPAG"_s, chave, u"I"_s);
    }
    transacao.Confirma();
    MSimulacao = true;
}

void TCondicaoPagamentoDAO::PGravaDocuPag(const TCondicaoPagamento &objCondicao,
                                          const TParcelas &Parcela, const QString &Situacao,
                                          const QString &DoctoFornec)
{
    const bool comEntrada =
        objCondicao.Dt_Entrada.isValid() && objCondicao.Dt_Entrada.date() > QDate(1899, 12, 30);
    QString colunas = u"CODDOCTO, DT_VENCIMENTO, VALORDOCTO, SITUACAO, JUROSMULTA, VALORDESC, "
                      "VALORPAGO, CODEMPRESA, CODFORNEC, TIPODOCTO, DT_EMISSAO, CODOPER, NUMORD, "
                      "CODMOEDA, ORDEM, CONTACXA, HISTORICO, CENTROCUSTO, CODPROJ, DOCTOFORNEC"_s;
    QString valores = u":CODDOCTO, :DT_VENCIMENTO, :VALORDOCTO, :SITUACAO, 0, :VALORDESC, "
                      ":VALORPAGO, :CODEMPRESA, :CODFORNEC, :TIPODOCTO, :DT_EMISSAO, :CODOPER, "
                      ":NUMORD, :CODMOEDA, '1', :CONTACXA, :HISTORICO, :CENTROCUSTO, :CODPROJ, "
                      ":DOCTOFORNEC"_s;
    if (comEntrada) {
        colunas += u", DT_ENTRADA"_s;
        valores += u", :DT_ENTRADA"_s;
    }
    TQueryBdeDbExpress &qry =
        preparada(comEntrada ? "docupagentrada" : "docupag",
                  u"INSERT INTO DOCUPAG (%1) VALUES (%2)"_s.arg(colunas, valores));
    qry.ParamByName(u"CODDOCTO"_s).AsString(Parcela.CodDocto);
    qry.ParamByName(u"DT_VENCIMENTO"_s).AsDateTime(Parcela.DataVencimento);
    qry.ParamByName(u"VALORDOCTO"_s).AsFloat(Parcela.Valor);
    qry.ParamByName(u"SITUACAO"_s).AsString(Situacao);
    qry.ParamByName(u"VALORDESC"_s).AsFloat(Parcela.ValorDesconto);
    qry.ParamByName(u"VALORPAGO"_s).AsFloat(Situacao == u"2"_s ? Parcela.Valor : 0.0);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
    qry.ParamByName(u"CODFORNEC"_s).AsString(objCondicao.CodAgente);
    qry.ParamByName(u"TIPODOCTO"_s).AsString(Parcela.TipoDocto);
    qry.ParamByName(u"DT_EMISSAO"_s).AsDateTime(objCondicao.DataEmissao);
    qry.ParamByName(u"CODOPER"_s).AsString(parametros().ParaPag().Opentdocpagar);
    qry.ParamByName(u"NUMORD"_s).AsString(objCondicao.NumOrd);
    qry.ParamByName(u"CODMOEDA"_s).AsString(objCondicao.CodMoeda);
    qry.ParamByName(u"CONTACXA"_s).AsString(objCondicao.ContaCaixa);
    qry.ParamByName(u"HISTORICO"_s).AsString(objCondicao.Observacao);
    qry.ParamByName(u"CENTROCUSTO"_s).AsString(objCondicao.CentroCusto);
    qry.ParamByName(u"CODPROJ"_s).AsInteger(objCondicao.CodProjeto);
    qry.ParamByName(u"DOCTOFORNEC"_s).AsString(DoctoFornec);
    if (comEntrada)
        qry.ParamByName(u"DT_ENTRADA"_s).AsDateTime(objCondicao.Dt_Entrada);
    qry.ExecSql();
}

void TCondicaoPagamentoDAO::PGravaMoviPag(const TCondicaoPagamento &objCondicao,
                                          const TParcelas &Parcela, const QString &TipoMov)
{
    TQueryBdeDbExpress &qry = preparada(
        "movipag",
        u"INSERT INTO MOVIPAG (CODDOCTO, DT_VENCIMENTO, VALORMOV, TIPOMOV, CODEMPRESA, CODFORNEC, "
        "DT_MOVIMENTO, TIPODOCTO, USUARIO, NUMORD, CODOPER, DATAHORA, CONTACXA, CODFORMAPGTO) "
        "VALUES (:CODDOCTO, :DT_VENCIMENTO, :VALORMOV, :TIPOMOV, :CODEMPRESA, :CODFORNEC, "
        ":DT_MOVIMENTO, :TIPODOCTO, :USUARIO, :NUMORD, :CODOPER, :DATAHORA, :CONTACXA, "
        ":CODFORMAPGTO)"_s);
    qry.ParamByName(u"CODDOCTO"_s).AsString(Parcela.CodDocto);
    qry.ParamByName(u"DT_VENCIMENTO"_s).AsDateTime(Parcela.DataVencimento);
    qry.ParamByName(u"VALORMOV"_s).AsFloat(Parcela.Valor);
    qry.ParamByName(u"TIPOMOV"_s).AsString(TipoMov);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(objCondicao.CodEmpresa);
    qry.ParamByName(u"CODFORNEC"_s).AsString(objCondicao.CodAgente);
    qry.ParamByName(u"DT_MOVIMENTO"_s).AsDateTime(objCondicao.DataMov);
    qry.ParamByName(u"TIPODOCTO"_s).AsString(Parcela.TipoDocto);
    qry.ParamByName(u"USUARIO"_s).AsString(objCondicao.Usuario);
    qry.ParamByName(u"NUMORD"_s).AsString(objCondicao.NumOrd);
    qry.ParamByName(u"CODOPER"_s).AsString(parametros().ParaPag().Opentdocpagar);
    qry.ParamByName(u"DATAHORA"_s).AsString(dataHora(objCondicao.DataMov));
    qry.ParamByName(u"CONTACXA"_s).AsString(objCondicao.ContaCaixa);
    qry.ParamByName(u"CODFORMAPGTO"_s).AsString(PrazoPagamento.CodFormaPgto);
    qry.ExecSql();
}
