#include "finance/cash/UMovimenDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"

#include <QDate>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeMovimen = u"TMovimenDao"_s;
constexpr int g_maximoTentativas = 20;
constexpr std::chrono::milliseconds g_pausa(500);

const TColunasDao g_colunasMovimen = {
    {u"NUMORD"_s, {}},
    {u"CODEMPRESA"_s, {}},
    {u"CONTACX"_s, {}},
    {u"DT_MOVIMENTO"_s, {}, TTipoColuna::Data},
    {u"HISTORICO"_s, {}},
    {u"VALORMOV"_s, {}, TTipoColuna::Real},
    {u"DC"_s, {}},
    {u"NUMDOCORIG"_s, {}},
    {u"LANCAVULSO"_s, {}},
    {u"CODEMPRESADESPESA"_s, {}},
    {u"SIMULADO"_s, {}},
    {u"CENTROCUSTO"_s, {}},
    {u"USUARIO"_s, {}},
    {u"CODTURNO"_s, {}},
    {u"MOVFECHAMENTOECF"_s, u"MovfechamentoECF"_s, TTipoColuna::Inteiro},
    {u"IDCAIXA"_s, u"IdCaixa"_s, TTipoColuna::Inteiro},
    {u"CODOPERADOR"_s, u"Codoperador"_s, TTipoColuna::Inteiro},
};

const QString g_desistenciaGravacao =
    u"Foram feitas diversas tentativas de gravação do movimento de caixa, \r"
    "mas não foi possível concluir o processo. Por favor, tente novamente."_s;
const QString g_desistenciaExclusao =
    u"Foram feitas diversas tentativas de exclusão do movimento de caixa, \r"
    "mas não foi possível concluir o processo. Por favor, tente novamente."_s;

bool conflito(const std::exception &pErro)
{
    const auto *banco = dynamic_cast<const EBancoDados *>(&pErro);
    return banco && banco->ConflitoDeAtualizacao();
}

} // namespace

QString prefixoDevolucaoTroca(const QString &pIDTroca)
{
    return u"Ref. Devolução de troca nº "_s + pIDTroca + u' ';
}

TMovimenDao::TMovimenDao(TFbConexao &pConexao)
    : vConexao(pConexao)
    , m_espera([](std::chrono::milliseconds pTempo) { QThread::msleep(pTempo.count()); })
{}

bool TMovimenDao::escreveComRepeticao(const QString &pSql, const TMovimen *pMovimen,
                                      const QString &pNumord, int pTentativa, int pOperacao) const
{
    const auto operacao = static_cast<TOperacaoDao>(pOperacao);
    for (int tentativa = pTentativa;; ++tentativa) {
        if (tentativa > g_maximoTentativas)
            throw EBase(operacao == TOperacaoDao::Exclusao ? g_desistenciaExclusao
                                                           : g_desistenciaGravacao);
        try {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(pSql);
            if (pMovimen)
                ColunasDao::Liga(qry, TObjetoConst(*pMovimen), g_colunasMovimen);
            else
                qry.ParamByName(u"NUMORD"_s).AsString(pNumord);
            qry.ExecSql();
            return true;
        } catch (const std::exception &e) {
            if (!conflito(e))
                throw erroDao(operacao, g_classeMovimen, e);
        }
        m_espera(g_pausa);
    }
}

bool TMovimenDao::FInsere(const TMovimen &pMovimen, int pTentativa) const
{
    return escreveComRepeticao(ColunasDao::SqlInsert(u"MOVIMEN"_s, g_colunasMovimen), &pMovimen, {},
                               pTentativa, int(TOperacaoDao::Insercao));
}

bool TMovimenDao::FUpdate(const TMovimen &pMovimen, int pTentativa) const
{
    return escreveComRepeticao(
        ColunasDao::SqlUpdate(u"MOVIMEN"_s, g_colunasMovimen, QStringList{u"NUMORD"_s})
            + u" WHERE NUMORD = :NUMORD"_s,
        &pMovimen, {}, pTentativa, int(TOperacaoDao::Atualizacao));
}

bool TMovimenDao::FDeleta(const QString &pNumord, int pTentativa) const
{
    return escreveComRepeticao(u"DELETE FROM MOVIMEN WHERE NUMORD = :NUMORD"_s, nullptr, pNumord,
                               pTentativa, int(TOperacaoDao::Exclusao));
}

bool TMovimenDao::FInsereColecao(const TColMovimen &pMovimen) const
{
    return ParaCadaElemento(pMovimen, [this](const TMovimen &m) { return FInsere(m, 0); });
}

bool TMovimenDao::FUpdateColecao(const TColMovimen &pMovimen) const
{
    return ParaCadaElemento(pMovimen, [this](const TMovimen &m) { return FUpdate(m, 0); });
}

std::optional<TColMovimen> TMovimenDao::le(const QString &pSql, const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColMovimen>(vConexao, pSql, g_colunasMovimen,
                                              [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TMovimen> TMovimenDao::FRetorna(const QString &pNumord) const
{
    const std::optional<TColMovimen> linhas =
        FRetornaColecao(TCondicao(u"NUMORD = :NUMORD"_s).Valor(u"NUMORD"_s, pNumord));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TMovimen> TMovimenDao::FRetorna(const QString &pCodEmpresa,
                                              const QString &pNumDocOrig) const
{
    const std::optional<TColMovimen> linhas = FRetornaColecao(pCodEmpresa, pNumDocOrig);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColMovimen> TMovimenDao::FRetornaColecao(const QString &pCodEmpresa,
                                                        const QString &pNumDocOrig) const
{
    return FRetornaColecao(TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s)
                               .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                               .Valor(u"NUMDOCORIG"_s, pNumDocOrig));
}

std::optional<TColMovimen> TMovimenDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return le(u"SELECT * FROM MOVIMEN"_s + u' ' + pCondicao.LinhaWhere(), pCondicao);
}

double TMovimenDao::RetornaValorFechamento(const QString &pUsuario, const QString &pCodempresa,
                                           const QString &pContacx, const QString &pCodTurno,
                                           const QString &pHistorico,
                                           const QDateTime &pDt_movimento, int pCodOperador,
                                           TMovFechamentoECF pMovFechamentoECF, int pIDCaixa) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        QString sql = u"SELECT FIRST 1 VALORMOV FROM MOVIMEN WHERE CODTURNO = :CODTURNO AND "
                      "USUARIO = :USUARIO AND CODEMPRESA = :CODEMPRESA AND "
                      "DT_MOVIMENTO = :DT_MOVIMENTO"_s;
        if (pIDCaixa > 0)
            sql += u" AND IDCAIXA = :IDCAIXA"_s;
        sql += pCodOperador > 0
                   ? u" AND CODOPERADOR = :CODOPERADOR AND MOVFECHAMENTOECF = :MOVFECHAMENTOECF"_s
                   : u" AND HISTORICO = :HISTORICO"_s;
        qry.SQL(sql);
        qry.ParamByName(u"CODTURNO"_s).AsString(pCodTurno);
        qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"DT_MOVIMENTO"_s).AsDate(pDt_movimento.date());
        if (pIDCaixa > 0)
            qry.ParamByName(u"IDCAIXA"_s).AsInteger(pIDCaixa);
        if (pCodOperador > 0) {
            qry.ParamByName(u"CODOPERADOR"_s).AsInteger(pCodOperador);
            qry.ParamByName(u"MOVFECHAMENTOECF"_s).AsInteger(int(pMovFechamentoECF));
        } else {
            qry.ParamByName(u"HISTORICO"_s).AsString(pHistorico);
        }
        qry.Open();
        return qry.Eof() ? 0.0 : qry.FieldByName(u"VALORMOV"_s).AsFloat();
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(u"Ocorreu um erro ao tentar buscar os dados da "_s
                                          + g_classeMovimen + u'.',
                                      mensagemDe(e)));
    }
}

double TMovimenDao::RetornaValorTotalFechamento(const QString &pUsuario, const QString &pCodempresa,
                                                const QString &pContacx, const QString &pCodTurno,
                                                const QString &pHistorico,
                                                const QDateTime &pDt_movimento, int pCodOperador,
                                                TMovFechamentoECF pMovFechamentoECF,
                                                int pIDCaixa) const
{
    const double valor =
        RetornaValorFechamento(pUsuario, pCodempresa, pContacx, pCodTurno, pHistorico,
                               pDt_movimento, pCodOperador, pMovFechamentoECF, pIDCaixa);
    if (valor > 0)
        return valor;
    return RetornaValorFechamento(pUsuario, pCodempresa, pContacx, pCodTurno, pHistorico,
                                  pDt_movimento, 0, pMovFechamentoECF, pIDCaixa);
}

bool TMovimenDao::DeletaFechamento(const QString &pUsuario, const QString &pCodempresa,
                                   const QString &pContacx, const QString &pCodTurno,
                                   const QString &pHistorico, const QDateTime &pDt_movimento,
                                   int pIDCaixa) const
{
    QString sql = u"DELETE FROM MOVIMEN WHERE CODTURNO = :CODTURNO AND USUARIO = :USUARIO AND "
                  "CODEMPRESA = :CODEMPRESA AND CONTACX = :CONTACX AND "
                  "DT_MOVIMENTO = :DT_MOVIMENTO AND HISTORICO = :HISTORICO"_s;
    if (pIDCaixa > 0)
        sql += u" AND IDCAIXA = :IDCAIXA"_s;
    ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODTURNO"_s).AsString(pCodTurno);
            q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
            q.ParamByName(u"CONTACX"_s).AsString(pContacx);
            q.ParamByName(u"DT_MOVIMENTO"_s).AsDate(pDt_movimento.date());
            q.ParamByName(u"HISTORICO"_s).AsString(pHistorico);
            if (pIDCaixa > 0)
                q.ParamByName(u"IDCAIXA"_s).AsInteger(pIDCaixa);
        },
        TOperacaoDao::Exclusao, g_classeMovimen);
    return true;
}

double TMovimenDao::RetornaValorPorLiquidacaoLote(int pNumLiquidacao,
                                                  const QString &pCodEmpresa) const
{
    const bool porFilial = !pCodEmpresa.isEmpty();
    const auto primeiroValor = [&](QString pSql, const QString &pTabela) -> std::optional<double> {
        if (porFilial)
            pSql += u" AND "_s + pTabela + u".CODEMPRESA = :CODEMPRESA"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        qry.ParamByName(u"NUM"_s).AsInteger(pNumLiquidacao);
        if (porFilial)
            qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return qry.FieldByName(u"VALORMOV"_s).AsFloat();
    };
    // Cash movements of the liquidation by kind are entity 3 (bank ones are 2).
    std::optional<double> valor = primeiroValor(
        u"SELECT FIRST 1 M.VALORMOV FROM MOVIMEN M JOIN LIQLOTEPAGARPORTIPO "
        "ON LIQLOTEPAGARPORTIPO.NUMORD = M.NUMORD AND LIQLOTEPAGARPORTIPO.CODEMPRESA = "
        "M.CODEMPRESA WHERE LIQLOTEPAGARPORTIPO.NUMLIQUIDACAO = CAST(:NUM AS INTEGER) AND "
        "LIQLOTEPAGARPORTIPO.TIPOENTIDADE = 3"_s,
        u"LIQLOTEPAGARPORTIPO"_s);
    if (!valor)
        valor = primeiroValor(u"SELECT FIRST 1 M.VALORMOV FROM MOVIMEN M JOIN LIQLOTEPAGAR "
                              "ON LIQLOTEPAGAR.NUMORDCXA = M.NUMORD AND LIQLOTEPAGAR.CODEMPRESA = "
                              "M.CODEMPRESA WHERE LIQLOTEPAGAR.ORDEMLIQPAGAR = :NUM"_s,
                              u"LIQLOTEPAGAR"_s);
    return valor.value_or(0.0);
}

QString TMovimenDao::novoNumord() const
{
    return QString::number(TProceduresBD::getInstancia().GeraNumOrd());
}

bool TMovimenDao::RealizaDevCxa(const QString &pCodEmpresa, const QString &pContaCxa,
                                const QString &pHistorico, const QString &pNumDocOrigem,
                                const QString &pDC, double pValor) const
{
    TMovimen movimen;
    movimen.Numord = novoNumord();
    movimen.Codempresa = pCodEmpresa;
    movimen.Contacx = pContaCxa;
    movimen.Dt_movimento = QDateTime(QDate::currentDate(), QTime(0, 0));
    movimen.Historico = pHistorico.left(70);
    movimen.Valormov = pValor;
    movimen.Dc = pDC;
    movimen.Numdocorig = pNumDocOrigem;
    movimen.Usuario = funcoes::UsuarioAtual;
    movimen.Lancavulso = u"N"_s;
    movimen.Simulado = u"N"_s;
    try {
        FInsere(movimen, 0);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao inserir movimentação de devolução: "_s + mensagemDe(e), e);
    }
    return true;
}

void TMovimenDao::RealizaEstornoAbatimento(const QString &pIDTroca, const QString &pContaCxa) const
{
    struct TDevolucao
    {
        QString Codempresa, Historico, Numdocorig;
        double Valormov = 0.0;
    };
    QList<TDevolucao> devolucoes;
    ColunasDao::percorre(
        vConexao,
        u"SELECT CODEMPRESA, HISTORICO, VALORMOV, NUMDOCORIG FROM MOVIMEN "
        "WHERE HISTORICO STARTING WITH :PREFIXO"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"PREFIXO"_s).AsString(prefixoDevolucaoTroca(pIDTroca));
        },
        [&](const TQueryBdeDbExpress &q) {
            devolucoes.append({q.FieldByName(u"CODEMPRESA"_s).AsString(),
                               q.FieldByName(u"HISTORICO"_s).AsString(),
                               q.FieldByName(u"NUMDOCORIG"_s).AsString(),
                               q.FieldByName(u"VALORMOV"_s).AsFloat()});
        });
    for (const TDevolucao &devolucao : std::as_const(devolucoes)) {
        TMovimen estorno;
        estorno.Numord = novoNumord();
        estorno.Codempresa = devolucao.Codempresa;
        estorno.Contacx = pContaCxa;
        estorno.Dt_movimento = QDateTime(QDate::currentDate(), QTime(0, 0));
        estorno.Dc = u"C"_s;
        const qsizetype pedido = devolucao.Historico.indexOf(u"do Pedido"_s);
        estorno.Historico = (u"Ref. Estorno de troca "_s
                             + (pedido < 0 ? QString() : devolucao.Historico.mid(pedido)))
                                .left(70);
        estorno.Valormov = devolucao.Valormov;
        estorno.Numdocorig = devolucao.Numdocorig;
        estorno.Usuario = funcoes::UsuarioAtual;
        estorno.Lancavulso = u"N"_s;
        estorno.Simulado = u"N"_s;
        try {
            FInsere(estorno, 0);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao inserir movimentação de estorno: "_s + mensagemDe(e), e);
        }
    }
}

bool TMovimenDao::ExcluiMovimentacaoCaixaAbatimento(const QString &pIDTroca) const
{
    const QString condicao = u" WHERE HISTORICO STARTING WITH :PREFIXO AND DT_MOVIMENTO = :HOJE"_s;
    const auto liga = [&](TQueryBdeDbExpress &q) {
        q.ParamByName(u"PREFIXO"_s).AsString(prefixoDevolucaoTroca(pIDTroca));
        q.ParamByName(u"HOJE"_s).AsDate(QDate::currentDate());
    };
    int quantas = 0;
    ColunasDao::percorre(vConexao, u"SELECT COUNT(*) FROM MOVIMEN"_s + condicao, liga,
                         [&](const TQueryBdeDbExpress &q) { quantas = q.Fields(0).AsInteger(); });
    if (quantas == 0)
        return false;
    // Only today's: an older return was reported in a closed cash and is reversed instead.
    ColunasDao::Executa(vConexao, u"DELETE FROM MOVIMEN"_s + condicao, liga, TOperacaoDao::Exclusao,
                        g_classeMovimen);
    return true;
}
