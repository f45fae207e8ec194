#include "finance/cash/USangriaDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "platform/EBase.h"

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeSangria = u"TSangriaDao"_s;
/// The width of the codes written here, that of the column.
constexpr int g_larguraCodigo = 8;

const TColunasDao g_colunasSangria = {
    {u"CODSANGRIA"_s, u"Codsangria"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DATASANGRIA"_s, u"Datasangria"_s, TTipoColuna::Data},
    {u"HORASANGRIA"_s, u"Horasangria"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"DC"_s, u"Dc"_s},
    {u"QLIBEROU"_s, u"Qliberou"_s},
    {u"MOTIVO"_s, u"Motivo"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"ABERTURACAIXA"_s, u"Aberturacaixa"_s},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"COO"_s, u"Coo"_s, TTipoColuna::Inteiro},
    {u"GNF"_s, u"Gnf"_s, TTipoColuna::Inteiro},
    {u"MAQUINA"_s, u"Maquina"_s},
    {u"ESPELHOSANGRIA"_s, u"Espelhosangria"_s},
    {u"ID_ROTINA_ORIGEM"_s, u"Id_rotina_origem"_s, TTipoColuna::Inteiro},
    {u"TIPO_VALOR"_s, u"Tipo_valor"_s, TTipoColuna::Inteiro},
    {u"CODTURNO"_s, u"Codturno"_s},
    {u"SERIENFCE"_s, u"SerieNfce"_s},
    {u"IDCAIXA"_s, u"IDCaixa"_s, TTipoColuna::Inteiro},
};

const QString g_turno = u"COALESCE(CODTURNO, '') = :CODTURNO"_s;

/// The rows of a user, branch and date whose shift matches.
TCondicao doDia(const QString &pCodEmpresa, const QString &pUsuario, const QString &pCodTurno,
                const QDateTime &pDataMov, int pIDCaixa, QString pMais = {})
{
    QString fragmento = u"USUARIO = :USUARIO AND CODEMPRESA = :CODEMPRESA AND "
                        "DATASANGRIA = :DATASANGRIA AND "_s
                        + g_turno;
    if (pIDCaixa > 0)
        fragmento += u" AND IDCAIXA = :IDCAIXA"_s;
    if (!pMais.isEmpty())
        fragmento += u" AND "_s + pMais;
    TCondicao condicao(fragmento);
    condicao.Valor(u"USUARIO"_s, pUsuario)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"DATASANGRIA"_s, pDataMov.date())
        .Valor(u"CODTURNO"_s, pCodTurno);
    if (pIDCaixa > 0)
        condicao.Valor(u"IDCAIXA"_s, pIDCaixa);
    return condicao;
}

QString prefixoTroco(const QString &pIDTroca)
{
    return u"Troco referente a troca nº "_s + pIDTroca + u' ';
}

} // namespace

bool TSangriaDao::Insere(const TSangria &pSangria) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"SANGRIA"_s, g_colunasSangria),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pSangria), g_colunasSangria);
        },
        TOperacaoDao::Insercao, g_classeSangria);
    return true;
}

bool TSangriaDao::Update(const TSangria &pSangria) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"SANGRIA"_s, g_colunasSangria,
                              {u"CODSANGRIA"_s, u"USUARIO"_s, u"CODEMPRESA"_s})
            + u" WHERE CODSANGRIA = :CODSANGRIA AND USUARIO = :USUARIO AND "
              "CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pSangria), g_colunasSangria);
        },
        TOperacaoDao::Atualizacao, g_classeSangria);
}

bool TSangriaDao::Deleta(const QString &pCODTurno, const QString &pUsuario,
                         const QString &pCodempresa, const QDateTime &pDATASANGRIA) const
{
    const TCondicao condicao = doDia(pCodempresa, pUsuario, pCODTurno, pDATASANGRIA, 0);
    ColunasDao::Executa(
        vConexao, u"DELETE FROM SANGRIA"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeSangria);
    return true;
}

bool TSangriaDao::InsereColecao(const TColSangria &pSangria) const
{
    return ParaCadaElemento(pSangria, [this](const TSangria &s) { return Insere(s); });
}

bool TSangriaDao::UpdateColecao(const TColSangria &pSangria) const
{
    return ParaCadaElemento(pSangria, [this](const TSangria &s) { return Update(s); });
}

namespace {
std::optional<TColSangria> listaSangria(TFbConexao &pConexao, const TCondicao &pCondicao,
                                        const QString &pCampos = u"*"_s)
{
    return ColunasDao::LeColecao<TColSangria>(
        pConexao, u"SELECT "_s + pCampos + u" FROM SANGRIA"_s + u' ' + pCondicao.LinhaWhere(),
        g_colunasSangria, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TSangria> primeira(const std::optional<TColSangria> &pLista)
{
    if (!pLista)
        return std::nullopt;
    return pLista->first();
}
} // namespace

std::optional<TColSangria> TSangriaDao::RetornaColecao() const
{
    return listaSangria(vConexao, TCondicao());
}

std::optional<TSangria> TSangriaDao::Retorna(const QString &pCodsangria, const QString &pUsuario,
                                             const QString &pCodempresa) const
{
    return primeira(
        listaSangria(vConexao, TCondicao(u"CODSANGRIA = :CODSANGRIA AND USUARIO = :USUARIO AND "
                                         "CODEMPRESA = :CODEMPRESA"_s)
                                   .Valor(u"CODSANGRIA"_s, pCodsangria)
                                   .Valor(u"USUARIO"_s, pUsuario)
                                   .Valor(u"CODEMPRESA"_s, pCodempresa)));
}

int TSangriaDao::RetornaUltimoID() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(CODSANGRIA) FROM SANGRIA"_s);
        qry.Open();
        if (qry.Fields(0).IsNull())
            return 1;
        return qry.Fields(0).AsString().trimmed().toInt();
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(u"Ocorreu um erro ao tentar pesquisar os dados da "_s
                                          + g_classeSangria + u'.',
                                      mensagemDe(e)));
    }
}

bool TSangriaDao::RetornaSangria(const QString &pCodEmpresa, const QString &pUsuario,
                                 const QString &pCodTurno, const QDateTime &pDataMov,
                                 int pIDCaixa) const
{
    return !listaSangria(vConexao, doDia(pCodEmpresa, pUsuario, pCodTurno, pDataMov, pIDCaixa,
                                         u"ID_ROTINA_ORIGEM = 1 AND DC = 'D'"_s))
                .has_value();
}

double TSangriaDao::RetornaValorSangria(const QString &pCodEmpresa, const QString &pUsuario,
                                        const QString &pCodTurno, const QDateTime &pDataMov,
                                        int FormaPag, int pIDCaixa) const
{
    TCondicao condicao = doDia(pCodEmpresa, pUsuario, pCodTurno, pDataMov, pIDCaixa,
                               u"ID_ROTINA_ORIGEM = 1 AND DC = 'D' AND TIPO_VALOR = :TIPO_VALOR"_s);
    condicao.Valor(u"TIPO_VALOR"_s, FormaPag);
    const std::optional<TSangria> sangria = primeira(listaSangria(vConexao, condicao));
    return sangria ? sangria->Valor : 0.0;
}

double TSangriaDao::RetornaValorSangriaSuprimento(const QString &pDC, const QString &pCodEmpresa,
                                                  const QString &pUsuario, const QString &pCodTurno,
                                                  const QDateTime &pDataMov, int pFormaPag,
                                                  int pIDCaixa, int pIDRotinaOrigem) const
{
    TCondicao condicao = doDia(pCodEmpresa, pUsuario, pCodTurno, pDataMov, pIDCaixa,
                               u"DC = :DC AND ID_ROTINA_ORIGEM = :ROTINA AND "
                               "TIPO_VALOR = :TIPO_VALOR"_s);
    condicao.Valor(u"DC"_s, pDC)
        .Valor(u"ROTINA"_s, pIDRotinaOrigem)
        .Valor(u"TIPO_VALOR"_s, pFormaPag);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT SUM(VALOR) FROM SANGRIA"_s + u' ' + condicao.LinhaWhere());
    condicao.Aplica(qry);
    qry.Open();
    return qry.Fields(0).AsFloat();
}

std::optional<TSangria>
TSangriaDao::RetornaSangriaParaGeraCaixa(const QString &pCodTurno, const QString &pUsuario,
                                         const QString &pCodempresa, const QDateTime &pDataMov,
                                         int pTipo_valor, int pIDCaixa) const
{
    TCondicao condicao = doDia(pCodempresa, pUsuario, pCodTurno, pDataMov, pIDCaixa,
                               u"ID_ROTINA_ORIGEM = 1 AND TIPO_VALOR = :TIPO_VALOR"_s);
    condicao.Valor(u"TIPO_VALOR"_s, pTipo_valor);
    return primeira(listaSangria(vConexao, condicao));
}

bool TSangriaDao::RealizaDevCxa(const QString &pCodEmpresa, const QString &pCodPedido,
                                const QString &pIDTroca, double pValor) const
{
    QString turno;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODTURNO FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                "CODEMPRESA = :CODEMPRESA AND DT_ABERTURA = :DT_ABERTURA AND "
                "DT_FECHA IS NULL"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(funcoes::UsuarioAtual);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        qry.ParamByName(u"DT_ABERTURA"_s)
            .AsDate(QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta));
        qry.Open();
        if (qry.Eof())
            return false;
        turno = qry.FieldByName(u"CODTURNO"_s).AsString();
    }
    int ultimo = 0;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(CODSANGRIA) FROM SANGRIA"_s);
        qry.Open();
        ultimo = qry.Fields(0).AsString().trimmed().toInt();
    }
    TSangria sangria;
    sangria.Codsangria = funcoes::StrZero(QString::number(ultimo + 1), g_larguraCodigo);
    sangria.Codempresa = pCodEmpresa;
    sangria.Datasangria = QDateTime(QDate::currentDate(), QTime(0, 0));
    sangria.Horasangria = QTime::currentTime().toString(u"hh:mm"_s);
    sangria.Valor = pValor;
    sangria.Dc = u"D"_s;
    sangria.Motivo = prefixoTroco(pIDTroca) + u"do pedido "_s + pCodPedido;
    sangria.Usuario = funcoes::UsuarioAtual;
    sangria.Codturno = turno;
    try {
        ColunasDao::Executa(
            vConexao,
            u"INSERT INTO SANGRIA (CODSANGRIA, CODEMPRESA, DATASANGRIA, HORASANGRIA, VALOR, DC, "
            "MOTIVO, USUARIO, CODTURNO) VALUES (:CODSANGRIA, :CODEMPRESA, :DATASANGRIA, "
            ":HORASANGRIA, :VALOR, :DC, :MOTIVO, :USUARIO, :CODTURNO)"_s,
            [&](TQueryBdeDbExpress &q) {
                ColunasDao::Liga(q, TObjetoConst(sangria), g_colunasSangria);
            },
            TOperacaoDao::Insercao, g_classeSangria);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao inserir movimentação de sangria: "_s + mensagemDe(e), e);
    }
    return true;
}

void TSangriaDao::ExcluiDevolucaoCaixaAbatimento(const QString &pIDTroca) const
{
    ColunasDao::Executa(
        vConexao, u"DELETE FROM SANGRIA WHERE MOTIVO STARTING WITH :PREFIXO"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"PREFIXO"_s).AsString(prefixoTroco(pIDTroca));
        },
        TOperacaoDao::Exclusao, g_classeSangria);
}
