#include "core/log/ULogBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/log/UMovlogDao.h"
#include "core/session/USessao.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"

#include <QTime>

using namespace Qt::StringLiterals;

QString TextoAcaoLog(TTipoAcaoLog pAcao)
{
    switch (pAcao) {
    case TTipoAcaoLog::tpInclusao:
        return u"Inclusão"_s;
    case TTipoAcaoLog::tpExclusao:
        return u"Exclusão"_s;
    case TTipoAcaoLog::tpAlteracao:
        return u"Alteração"_s;
    case TTipoAcaoLog::tpDesativou:
        return u"Desativou"_s;
    case TTipoAcaoLog::tpLiquidacao:
        return u"Liquidação"_s;
    case TTipoAcaoLog::tpProtesto:
        return u"Protesto"_s;
    case TTipoAcaoLog::tpProrrogacao:
        return u"Prorrogação"_s;
    case TTipoAcaoLog::tpTransferencia:
        return u"Transferência"_s;
    case TTipoAcaoLog::tpEstorno:
        return u"Estorno"_s;
    case TTipoAcaoLog::tpLiberacao:
        return u"Liberação"_s;
    case TTipoAcaoLog::tpRecusa:
        return u"Recusa"_s;
    case TTipoAcaoLog::tpReimpressao:
        return u"Reimpressao"_s;
    case TTipoAcaoLog::tpAcessoRemoto:
        return u"Acesso Remoto"_s;
    case TTipoAcaoLog::tpErro:
        return u"Erro"_s;
    case TTipoAcaoLog::tpConferencia:
        return u"Conferência Cega"_s;
    }
    return {};
}

QString TextoAuditavel(const QString &pTexto)
{
    QString texto;
    texto.reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto.at(i);
        if (c.isHighSurrogate() && i + 1 < pTexto.size() && pTexto.at(i + 1).isLowSurrogate())
            ++i; // one character outside the page, one "?"
        texto += CodePage1252::Byte(c) ? c : u'?';
    }
    return texto;
}

TLogBO &TLogBO::getInstancia()
{
    static TLogBO bo;
    return bo;
}

bool TLogBO::RegistraLog(const QString &pTabela, const QString &pChave, TTipoAcaoLog pAcao,
                         const QString &pObs)
{
    try {
        TSessao &sessao = TSessao::get();
        TMovlog movlog;
        movlog.Acao = TextoAcaoLog(pAcao);
        movlog.Hora = QTime::currentTime().toString(u"hh:mm:ss"_s);
        movlog.Data = sessao.DataServidor();
        movlog.Nometab = TextoAuditavel(pTabela.toUpper());
        movlog.Chave = TextoAuditavel(pChave);
        movlog.Usuario = sessao.Usuario().Usuario;
        movlog.Sistema = sessao.Sistema();
        movlog.Observacao = TextoAuditavel(pObs);
        return TMovlogDao(TConexao::get().getConn()).FInsere(movlog);
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao registrar Log da movimentação."_s + u'\r' + mensagemDe(e));
    }
}

bool TLogBO::ExisteLog(const TCondicao &pFiltro)
{
    if (pFiltro.Vazia())
        return false;
    try {
        return TMovlogDao(TConexao::get().getConn()).FRetorna(pFiltro).has_value();
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao verificar existência de Log."_s + u'\r' + mensagemDe(e));
    }
}
