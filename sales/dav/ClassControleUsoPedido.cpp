#include "sales/dav/ClassControleUsoPedido.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "platform/Processo.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_chaveControleUsoPedido =
    u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
    "AND CODCLIENTE = :CODCLIENTE"_s;

void ligaChaveControleUsoPedido(TQueryBdeDbExpress &q, const TDadosPedido &pDados)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(pDados.vCodEmpresa);
    q.ParamByName(u"TIPOPEDIDO"_s).AsString(pDados.vTipoPedido);
    q.ParamByName(u"CODPEDIDO"_s).AsString(pDados.vCodPedido);
    q.ParamByName(u"CODCLIENTE"_s).AsString(pDados.vCodCliente);
}

} // namespace

TClassControlePedido::TClassControlePedido(const TDadosPedido &pDados)
    : TClassControlePedido(pDados, TConexao::get().getConn())
{}

TClassControlePedido::TClassControlePedido(const TDadosPedido &pDados, TFbConexao &pConexao)
    : m_conexao(pConexao)
    , m_dados(pDados)
{}

TStatusPedido TClassControlePedido::PedidoEmUso() const
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT REGISTROEMUSO, USADOPOR FROM PEDIDOC WHERE "_s + g_chaveControleUsoPedido);
    ligaChaveControleUsoPedido(q, m_dados);
    q.Open();
    TStatusPedido status;
    if (!q.IsEmpty()) {
        status.vRegistroEmUso = q.FieldByName(u"REGISTROEMUSO"_s).AsString();
        status.vUsadoPor = q.FieldByName(u"USADOPOR"_s).AsString();
    }
    return status;
}

bool TClassControlePedido::TravaPedidoParaUso() const
{
    return trava(m_dados.VUsuario);
}

bool TClassControlePedido::TravaPedidoParaUso(const QString &pNomeMaquina) const
{
    return trava(pNomeMaquina);
}

bool TClassControlePedido::trava(const QString &pUsadoPor) const
{
    TQueryBdeDbExpress q(m_conexao);
    // The check and the mark are one statement: of two stations that both saw the order free,
    // only the first takes it.
    q.SQL(
        u"UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :USADOPOR WHERE "_s
        + g_chaveControleUsoPedido
        + u" AND (COALESCE(REGISTROEMUSO, 'N') <> 'S' OR COALESCE(USADOPOR, '') = :USADOPORATUAL)"_s);
    q.ParamByName(u"USADOPOR"_s).AsString(pUsadoPor);
    q.ParamByName(u"USADOPORATUAL"_s).AsString(pUsadoPor);
    ligaChaveControleUsoPedido(q, m_dados);
    try {
        q.ExecSql();
    } catch (const EBancoDados &e) {
        // The other station changed the row meanwhile and holds it now.
        if (e.ConflitoDeAtualizacao())
            return false;
        throw;
    }
    return q.RowsAffected() > 0;
}

void TClassControlePedido::LiberaPedidoParaUso() const
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = '' WHERE "_s
          + g_chaveControleUsoPedido);
    ligaChaveControleUsoPedido(q, m_dados);
    q.ExecSql();
}

void TClassControlePedido::LiberaTodosPedidosUsuario(const QString &pUsuario)
{
    LiberaTodosPedidosUsuario(pUsuario, TConexao::get().getConn());
}

void TClassControlePedido::LiberaTodosPedidosUsuario(const QString &pUsuario, TFbConexao &pConexao)
{
    try {
        TEscopoTransacao transacao(pConexao);
        TQueryBdeDbExpress q(pConexao);
        q.SQL(u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = '' WHERE USADOPOR = :USUARIO "
              "AND CODEMPRESA = :CODEMPRESA"_s);
        q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
        q.ParamByName(u"CODEMPRESA"_s).AsString(TSessao::get().Filial().Codempresa);
        q.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &) {
        // Leaving a screen must not fail over a mark: the next take of the same user clears it.
    }
}

void TClassControlePedido::LiberaTodosPedidosMaquina(const QString &pNomeMaquina,
                                                     const QString &pCodEmpresa,
                                                     TFbConexao &pConexao)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL(u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N' WHERE USADOPOR = :MAQUINA "
          "AND TIPOPEDIDO = '55' AND CODEMPRESA = :CODEMPRESA"_s);
    q.ParamByName(u"MAQUINA"_s).AsString(pNomeMaquina);
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    q.ExecSql();
}

bool TClassControlePedido::FExistePedidoBloqueadoUsuario(const QString &pUsuario,
                                                         TFbConexao &pConexao)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL(u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE REGISTROEMUSO = 'S' "
          "AND USADOPOR = :USUARIO"_s);
    q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    q.Open();
    return !q.IsEmpty();
}

int TClassControlePedido::FQntdProcessoRodando(const QString &pNomeExecutavel)
{
    const QString procurado = pNomeExecutavel.toUpper();
    int quantos = 0;
    for (const Processo::TInfoProcessoSistema &processo : Processo::processos())
        if (processo.nome.toUpper() == procurado)
            ++quantos;
    return quantos;
}
