// Routines of the historic upgrader that several of its steps and the upgrade screen share: the
// writers of procedures and triggers (from the built-in texts the new database also gets), the
// offline-integration triggers of the item tables and the rebuild of the order keys.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;

namespace {
struct TTabelaOffline
{
    const char16_t *tabela;
    std::initializer_list<const char16_t *> chaves;
};

// The key values each item table hands to the integration journal, in its order.
const TTabelaOffline g_tabelasOffline[] = {
    {u"NFENTRI", {u"CODEMPRESA", u"NUMERONF", u"CODFORNEC", u"CODPROD", u"CODGRADE", u"ID_ITEM"}},
    {u"NFENTRIICMSST",
     {u"CODEMPRESA", u"NUMERONF", u"CODFORNEC", u"CODPROD", u"CODGRADE", u"ID_ITEM"}},
    {u"MVLOTES",
     {u"CODEMPRESA", u"TIPOMOV", u"DOCUMENTO", u"CODPROD", u"CODLOTE", u"DOCTOORIG", u"CODFORNEC",
      u"ID_ITEM"}},
    {u"LOTEMOVBAIXA",
     {u"CODEMPRESA", u"TIPOMOV", u"DOCUMENTO", u"CODPROD", u"CODLOTE", u"ID_ITEM"}},
    {u"MVGERAL",
     {u"CODEMPRESA", u"CODPROD", u"CODGRADE", u"DT_MOVIMENTO", u"TIPOAGENTE", u"CODIGOAGENTE",
      u"TIPOMOV", u"DOCUMENTO", u"ID_ITEM"}},
    {u"COMPLNFEI", {u"CODEMPRESA", u"NUMNF", u"SERIE", u"CODPROD", u"CHAVENFEORIGEM", u"ID_ITEM"}},
    {u"CONTSER",
     {u"NUMSERIE", u"CODPROD", u"CODEMPRESA", u"TIPOMOV", u"DOCUMENTO", u"CODIGOAGENTE"}},
    {u"MOVESTOQUELOCAL",
     {u"CODEMPRESA", u"TIPOAGENTE", u"CODIGOAGENTE", u"DOCUMENTO", u"CODPROD", u"CODGRADE",
      u"DT_MOVIMENTO", u"TIPOMOV", u"CODLOCALIZACAO", u"ID_ITEM"}},
    {u"MVUSOSERIAL",
     {u"CODEMPRESA", u"CODDOCTO", u"TIPODOCTO", u"CODCLIENTE", u"CODPROD", u"NUMSERIE",
      u"ID_ITEM"}},
    {u"NFENTRILOTES",
     {u"CODEMPRESA", u"NUMERONF", u"CODFORNEC", u"CODPROD", u"CODGRADE", u"ID_ITEM", u"CODLOTE",
      u"NUMDOCORIG"}},
    {u"NFSAIDI", {u"CODEMPRESA", u"NUMNF", u"SERIE", u"CODPROD", u"CODGRADE", u"ID_ITEM"}},
    {u"PEDIDOI",
     {u"CODEMPRESA", u"TIPOPEDIDO", u"CODPEDIDO", u"CODPROD", u"CODGRADE", u"SEQUENCIA",
      u"ID_ITEM"}},
    {u"PRDNCAD", {u"CODEMPRESA", u"TIPOPEDIDO", u"CODPEDIDO", u"CODPROD", u"ID_ITEM"}},
    {u"VENDPDV", {u"CODEMPRESA", u"PDV", u"CUPOM", u"ITEM", u"CODPROD", u"CODGRADE", u"ID_ITEM"}},
};

/// One journal call: the action, the table and ten key values (empty literals after the key).
QString chamadaDiario(const QString &pAcao, const TTabelaOffline &pTabela, const QString &pLinha)
{
    QStringList valores{u"\""_s + pAcao + u"\""_s,
                        u"\""_s + QString::fromUtf16(pTabela.tabela) + u"\""_s};
    for (const char16_t *chave : pTabela.chaves)
        valores << pLinha + u"."_s + QString::fromUtf16(chave);
    while (valores.size() < 12)
        valores << u"\"\""_s;
    return u"EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL("_s + valores.join(u", "_s) + u");"_s;
}

/// The change trigger of the two tables whose marker column keeps their own rewrites out of
/// the journal, and whose party column moves a row to another key.
QString corpoAlteracaoMarcada(const TTabelaOffline &pTabela, const QString &pMarca,
                              const QString &pParte)
{
    return u"BEGIN\r  IF (OLD."_s + pMarca + u" <> \"%\" AND NEW."_s + pMarca
           + u" <> \"%\") THEN\r  BEGIN\r    IF (OLD."_s + pParte + u" <> NEW."_s + pParte
           + u") THEN\r      "_s + chamadaDiario(u"E"_s, pTabela, u"OLD"_s) + u"\r    "_s
           + chamadaDiario(u"A"_s, pTabela, u"NEW"_s) + u"\r  END\rEND"_s;
}

QString corpoOffline(const TTabelaOffline &pTabela, int pEvento)
{
    const QString tabela = QString::fromUtf16(pTabela.tabela);
    if (pEvento == 1 && tabela == u"MVGERAL"_s)
        return corpoAlteracaoMarcada(pTabela, u"TURNO"_s, u"CODIGOAGENTE"_s);
    if (pEvento == 1 && tabela == u"PEDIDOI"_s)
        return corpoAlteracaoMarcada(pTabela, u"FLAGINTEGRACAO"_s, u"CODCLIENTE"_s);
    static const char16_t *const acoes[] = {u"I", u"A", u"E"};
    return u"BEGIN\r  "_s
           + chamadaDiario(QString::fromUtf16(acoes[pEvento]), pTabela,
                           pEvento == 2 ? u"OLD"_s : u"NEW"_s)
           + u"\rEND"_s;
}
} // namespace

void TAtualizaBaseDados::PAtualizarVersaoExeKov(const QString &pNFe, const QString &pNFSe,
                                                const QString &pNFCe)
{
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT VERSAOEXENFE FROM VERSAOEXEKOV"_s);
        qry.Open();
        const bool existe = !qry.IsEmpty();
        qry.Close();
        qry.SQL(existe ? u"UPDATE VERSAOEXEKOV SET VERSAOEXENFE = :NFE, VERSAOEXENFSE = :NFSE, "
                         u"VERSAOEXENFCE = :NFCE"_s
                       : u"INSERT INTO VERSAOEXEKOV (VERSAOEXENFE, VERSAOEXENFSE, VERSAOEXENFCE) "
                         u"VALUES (:NFE, :NFSE, :NFCE)"_s);
        qry.ParamByName(u"NFE"_s).AsString(pNFe);
        qry.ParamByName(u"NFSE"_s).AsString(pNFSe);
        qry.ParamByName(u"NFCE"_s).AsString(pNFCe);
        qry.ExecSql();
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        RegistraErro(u"PAtualizarVersaoExeKov"_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PCriaTriggerApagarReservaProduto(TFbConexao &pConexao)
{
    try {
        TEscopoTransacao transacao(pConexao);
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(TProceduresBanco::Texto(u"APAGAR_RESERVA_PRODUTO"_s));
        qry.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &e) {
        // Dropped without a report: the steps that call it go on with the trigger they had.
        Util::LogArquivo::Log().ErroExcecao(nullptr, e);
    }
}

QString TAtualizaBaseDados::RetornaNomePK(const QString &pTabela)
{
    // The name as given, not upper-cased: a table written in lower case has no key here.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
            u"RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela);
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString();
}

void TAtualizaBaseDados::PAtualizaUrlRecepcaoNF()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"UPDATE PARANFE SET URLWSDIVIRIVAZERIRI = :URL"_s);
    qry.ParamByName(u"URL"_s).AsString(u"http://"_s + TAtualizaBaseDados::HostRecepcaoNF()
                                       + u":2020/RecepcaoNF"_s);
    qry.ExecSql();
}

void TAtualizaBaseDados::PIncluirSerieSCAN()
{
    fbAtualizaCampo(u"NUMERNF"_s, u"SERIESCAN"_s, u"INTEIRO"_s, QString(), u"900"_s);
    fbAtualizaCampo(u"NUMERNF"_s, u"NUMSCAN"_s, u"INTEIRO"_s, QString(), u"1"_s);
    ExecutaSQL(u"UPDATE NUMERNF SET SERIESCAN = 900, NUMSCAN = 1 WHERE NUMSCAN = 0"_s,
               u"PIncluirSerieSCAN"_s, true);
    const QString corpo = u"BEGIN\r  IF (COALESCE(NEW.SERIESCAN, 0) = 0) THEN\r"
                          u"    NEW.SERIESCAN = 900;\r"
                          u"  IF (COALESCE(NEW.NUMSCAN, 0) = 0) THEN\r"
                          u"    NEW.NUMSCAN = 1;\rEND"_s;
    fbAtualizaTrigger(u"NUMERNF"_s, u"NUMERNF_BI0"_s, 0, corpo);
    fbAtualizaTrigger(u"NUMERNF"_s, u"NUMERNF_BU0"_s, 2, corpo);
}

bool TAtualizaBaseDados::ExisteChavePrimaria(TFbConexao &pConexao, const QString &NomeTabela)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) AS EXISTE FROM RDB$RELATION_CONSTRAINTS WHERE "
            u"UPPER(RDB$RELATION_NAME) = :VERIFICATABELA AND UPPER(RDB$CONSTRAINT_TYPE) = "
            u"'PRIMARY KEY'"_s);
    qry.ParamByName(u"VERIFICATABELA"_s).AsString(NomeTabela.trimmed().toUpper());
    qry.Open();
    return qry.FieldByName(u"EXISTE"_s).AsInteger() > 0;
}

void TAtualizaBaseDados::PAtualizaChavePrimariaPedidoCPedidoI()
{
    const QString chaveItens = u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA"_s;
    const QString chavePedidos = u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO"_s;
    fbAtualizaEstruturaCampo(u"PEDIDOI"_s, u"SEQUENCIA"_s, u"INTEIRO"_s, QString(), QString(),
                             false);
    ExecutaSQL(TProceduresBanco::Texto(u"PEDIDOI_BI0"_s),
               u"Criação da trigger do campo Sequencia PedidoI"_s, false);
    if (!VerificaExistencia(u"INTEGGERAL"_s, u"PARATLM"_s, 2))
        fbAtualizaCampo(u"PARATLM"_s, u"INTEGGERAL"_s, u"INTEIRO"_s, QString(), u"0"_s);
    QString salvo = ObtemValor(u"PARATLM"_s, u"INTEGGERAL"_s);
    if (salvo.isEmpty())
        salvo = u"1"_s;
    ExecutaSQL(u"UPDATE PARATLM SET INTEGGERAL = 1"_s,
               u"Ocorreu um erro ao tentar desabilitar a integração."_s, true);
    const auto restaura = [&] {
        ExecutaSQL(u"UPDATE PARATLM SET INTEGGERAL = :VALOR"_s,
                   u"Remarque a tabela PRODUTO, caso ela fizer parte da integração Offiline"_s,
                   true, TCondicao().Valor(u"VALOR"_s, salvo.toInt()));
    };
    try {
        ExecutaSQL(u"UPDATE PEDIDOI SET SEQUENCIA = 0 WHERE SEQUENCIA IS NULL"_s,
                   u"Atualização do campo Sequencia PedidoI"_s, true);
        const auto atuais = [&](const QString &pTabela) {
            return ExisteChavePrimaria(vConexao, pTabela)
                       ? RetornaListaCamposIndice(u"PK_"_s + pTabela)
                       : QStringList();
        };
        if (!ComparaCamposIndice(atuais(u"PEDIDOI"_s), camposDaLista(chaveItens))
            || !ComparaCamposIndice(atuais(u"PEDIDOC"_s), camposDaLista(chavePedidos))) {
            fbAtualizaEstruturaConstraint(u"PK"_s, u"PK_PEDIDOI"_s, chaveItens, u"PEDIDOI"_s, {},
                                          {}, false);
            fbAtualizaEstruturaConstraint(u"PK"_s, u"PK_PEDIDOC"_s, chavePedidos, u"PEDIDOC"_s, {},
                                          {}, false);
        }
    } catch (...) {
        // The integration must not stay switched off after a failed rebuild.
        restaura();
        throw;
    }
    restaura();
}

void TAtualizaBaseDados::PAtualizaChavePedidoComSequencia(TFbConexao &pConexao, TCallBack pCallBack,
                                                          TCallBackErro pCallBackErro,
                                                          bool pSysIntegracao)
{
    TAtualizaBaseDados atualizacao(pConexao, std::move(pCallBack), pCallBackErro, pSysIntegracao);
    try {
        atualizacao.InformaProgresso(u"Script 16.08"_s, 0);
        atualizacao.InformaProgresso(u"Atualizando chave da PedidoC e PedidoI"_s, 1);
        if (!atualizacao.qryAtualizacao)
            atualizacao.qryAtualizacao = std::make_unique<TQueryBdeDbExpress>(pConexao);
        atualizacao.PAtualizaChavePrimariaPedidoCPedidoI();
        atualizacao.InformaProgresso(u"Fim da Atualização"_s, 0);
    } catch (const std::exception &e) {
        if (pCallBackErro)
            pCallBackErro(u"PAtualizaChavePedidoComSequencia"_s,
                          u"Ocorreu problemas na atualização\rExceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PCriaProcedureTotalizaPedidoCI()
{
    InstalaObjeto(u"PTOTALIZA_PEDIDOCI"_s, u"Erro ao atualizar a Procedure PTOTALIZA_PEDIDOCI"_s);
}

void TAtualizaBaseDados::pAtualizaTriggersOffline()
{
    static const char16_t *const finais[] = {u"_INC", u"_ALT", u"_EXC"};
    try {
        for (const TTabelaOffline &tabela : g_tabelasOffline) {
            const QString nome = QString::fromUtf16(tabela.tabela);
            for (int evento = 0; evento < 3; ++evento) {
                const QString trigger = nome + QString::fromUtf16(finais[evento]);
                // Only rewritten: a table without the trigger does not get one here.
                if (VerificaExistencia(trigger, nome, 6))
                    fbAtualizaTrigger(nome, trigger, 1 + 2 * evento, corpoOffline(tabela, evento));
            }
        }
    } catch (const std::exception &e) {
        RegistraErro(u"pAtualizaTriggersOffline"_s,
                     u"Erro ao atualizar triggers o Offline: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaPRETORNANUMNF()
{
    InstalaObjeto(u"PRETORNANUMNF"_s, u"Erro ao atualizar a procedure PRETORNANUMNF"_s,
                  u"pAtualizaPRETORNANUMNF"_s, u"Erro ao atualizar a procedure PRETORNANUMNF: "_s);
}

void TAtualizaBaseDados::AtualizaPGrava_MVGeral()
{
    InstalaObjeto(u"PGRAVA_MVGERAL"_s, u"Erro ao atualizar a procedure PGRAVA_MVGERAL"_s,
                  u"AtualizaPGrava_MVGeral"_s, u"Erro ao atualizar a procedure PGRAVA_MVGERAL: "_s);
}

void TAtualizaBaseDados::AtualizaPReprocessa_MVGeral()
{
    InstalaObjeto(u"PREPROCESSA_MVGERAL"_s, u"Erro ao atualizar a procedure PREPROCESSA_MVGERAL"_s,
                  u"AtualizaPReprocessa_MVGeral"_s,
                  u"Erro ao atualizar a procedure PREPROCESSA_MVGERAL: "_s);
}

void TAtualizaBaseDados::PCriaProcedureTipoMov()
{
    // No handler: the failure ends the calling step.
    executaNaTransacao(TProceduresBanco::Texto(u"PTIPO_MOV"_s));
}

QString TAtualizaBaseDados::RetornaSqlPKardex()
{
    return TProceduresBanco::Texto(u"PKARDEX"_s);
}

void TAtualizaBaseDados::PCriaProcedureKardex()
{
    try {
        executaNaTransacao(RetornaSqlPKardex());
    } catch (const std::exception &e) {
        RegistraErro(u"Erro ao atualizar a PKardex."_s, mensagemDe(e));
    }
}

void TAtualizaBaseDados::PCriaProcedureMovimentaEstoqueLocal()
{
    InstalaObjeto(u"PMOVIMENTAESTOQUELOCAL"_s,
                  u"Falha ao atualizar procedure PMovimentaEstoqueLocal"_s);
}
