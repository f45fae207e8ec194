#include "shell/utilities/UConsultaLog.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "shell/printing/UPrintFast.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QStringList selectConfiguracao()
{
    return {u"select 'PARAMDAV' as NomeTab, "_s,
            u"cast(Id as varchar(250)) as Chave, "_s,
            u"'Configuração' as Acao, Usuario, DATA, hora, "_s,
            u"'DAV' as Sistema, "_s,
            u"cast(SUBSTRING(Observacao FROM 1 FOR 250) as varchar(250)) as Observacao, "_s,
            u"CAST(SUBSTRING(Observacao from 1 for 2000) as varchar(2000)) OBSCOMPLETA"_s,
            u"from LogConfigDav "_s,
            u" WHERE DATA BETWEEN :ParDataIni AND :ParDataFim "_s};
}

QStringList selectMovLog()
{
    return {u"Select NomeTab, Chave, Acao, Usuario, "_s,
            u"Data, Hora, Sistema, Observacao, CAST( OBSERVACAO AS BLOB50) OBSCOMPLETA "_s,
            u"From MovLog "_s, u" WHERE DATA BETWEEN :ParDataIni AND :ParDataFim "_s};
}

// Databases whose configuration log keeps only its key have no rows to show from it.
bool temLogConfiguracao(TQueryBdeDbExpress &pQuery)
{
    return pQuery.CamposExistem(u"LOGCONFIGDAV"_s,
                                {u"USUARIO"_s, u"DATA"_s, u"HORA"_s, u"OBSERVACAO"_s});
}

} // namespace

namespace ConsultaLog {

QString FormataChave(const QString &pChave, const QString &pNomeTab)
{
    if (pChave.trimmed().isEmpty() || pNomeTab.trimmed().isEmpty())
        return pChave;
    const QString tabela = pNomeTab.toUpper().trimmed();
    if (tabela == u"CLIENTE"_s)
        return funcoes::StrZero(pChave, 8);
    if (tabela == u"FORNECE"_s || tabela == u"PRODUTO"_s)
        return funcoes::StrZero(pChave, 6);
    return pChave;
}

QList<TLinhaLog> Pesquisa(TFbConexao &pConexao, const TFiltroLog &pFiltro)
{
    TQueryBdeDbExpress query(pConexao);
    const QString modulo = pFiltro.Modulos.trimmed().toUpper();
    const bool comConfiguracao =
        (modulo.isEmpty() || modulo == u"DAV"_s) && temLogConfiguracao(query);
    const bool comMovLog = modulo != u"DAV"_s;
    // Both selects go inside one derived table, so every filter below narrows the rows of
    // both; UNION ALL keeps rows that repeat, as the trail recorded them.
    QStringList sql{u"select * from ("_s};
    if (comConfiguracao)
        sql += selectConfiguracao();
    if (comConfiguracao && comMovLog)
        sql += u" Union All "_s;
    if (comMovLog)
        sql += selectMovLog();
    if (!comConfiguracao && !comMovLog)
        return {};
    sql += u") LOG where 1 = 1 "_s;
    const QString usuario = pFiltro.Usuario.trimmed();
    if (!usuario.isEmpty())
        sql += u"And Usuario = :ParUsuario"_s;
    if (comMovLog && !modulo.isEmpty())
        sql += u"And Sistema = :ParSistema"_s;
    const QString tabela = pFiltro.NomeTab.trimmed();
    if (!tabela.isEmpty())
        sql += u"And NomeTab = :ParNomeTab"_s;
    QString chave = pFiltro.Chave;
    if (!chave.isEmpty()) {
        if (pFiltro.BuscaParcial) {
            sql += u"And Chave like :ParChave"_s;
            chave = u'%' + chave + u'%';
        } else {
            sql += u"And Chave = :ParChave"_s;
            chave = FormataChave(chave, tabela);
        }
    }
    const QString acao = pFiltro.Acao.trimmed();
    if (!acao.isEmpty())
        sql += u"And Acao = :PAcao"_s;
    sql += u" ORDER BY 5, 6 "_s;
    query.SQL() = sql;
    const QDate ini = pFiltro.DataIni.isValid() ? pFiltro.DataIni : QDate(1950, 1, 1);
    const QDate fim = pFiltro.DataFim.isValid() ? pFiltro.DataFim : QDate(2999, 12, 31);
    query.ParamByName(u"ParDataIni"_s).AsDateTime(QDateTime(ini, QTime(0, 0, 0)));
    query.ParamByName(u"ParDataFim"_s).AsDateTime(QDateTime(fim, QTime(23, 59, 59)));
    if (!usuario.isEmpty())
        query.ParamByName(u"ParUsuario"_s).AsString(usuario);
    if (comMovLog && !modulo.isEmpty())
        query.ParamByName(u"ParSistema"_s).AsString(modulo);
    if (!tabela.isEmpty())
        query.ParamByName(u"ParNomeTab"_s).AsString(tabela);
    if (!chave.isEmpty())
        query.ParamByName(u"ParChave"_s).AsString(chave);
    if (!acao.isEmpty())
        query.ParamByName(u"PAcao"_s).AsString(pFiltro.Acao);
    query.Open();
    QList<TLinhaLog> linhas;
    for (; !query.Eof(); query.Next()) {
        TLinhaLog linha;
        linha.NomeTab = query.Fields(0).AsString();
        linha.Chave = query.Fields(1).AsString();
        linha.Acao = query.Fields(2).AsString();
        linha.Usuario = query.Fields(3).AsString();
        linha.Data = query.Fields(4).AsDateTime();
        linha.Hora = query.Fields(5).AsString();
        linha.Sistema = query.Fields(6).AsString();
        linha.Observacao = query.Fields(7).AsString();
        linha.ObsCompleta = query.Fields(8).AsString();
        linhas.append(linha);
    }
    return linhas;
}

QStringList NomesDeTabela(TFbConexao &pConexao)
{
    TQueryBdeDbExpress query(pConexao);
    query.SQL(u"select Distinct(NomeTab)  From MovLog"_s);
    query.Open();
    QStringList nomes;
    for (; !query.Eof(); query.Next()) {
        const QString nome = query.Fields(0).AsString();
        if (!nome.isEmpty() && !nomes.contains(nome))
            nomes.append(nome);
    }
    return nomes;
}

QStringList PartesObservacao(const QString &pObservacao)
{
    if (pObservacao.trimmed().isEmpty())
        return {};
    if (pObservacao.trimmed().size() < 80)
        return {pObservacao};
    QStringList partes{pObservacao.left(78)};
    for (qsizetype inicio = 78; inicio < pObservacao.size(); inicio += 79)
        partes.append(pObservacao.mid(inicio, 79));
    return partes;
}

void Imprime(TPrintFast &pImpressora, const QList<TLinhaLog> &pLinhas)
{
    pImpressora.PageHeader = true;
    pImpressora.HeaderData.Title1 = u"RELATORIO DE LOGS"_s;
    pImpressora.HeaderData.Left3 =
        u"Tabela        Usuario      Ação          Data       Hora         Sistema  Chave     "_s;
    const QString separador = u"  "_s;
    for (const TLinhaLog &linha : pLinhas) {
        pImpressora.ImprString({}, linha.NomeTab + separador, false, 0);
        pImpressora.ImprString({}, linha.Usuario + separador, false, 14);
        pImpressora.ImprString({}, linha.Acao + separador, false, 27);
        pImpressora.ImprString({}, linha.Data.toString(u"dd/MM/yyyy"_s) + separador, false, 41);
        pImpressora.ImprString({}, linha.Hora + separador, false, 52);
        pImpressora.ImprString({}, linha.Sistema + separador, false, 65);
        pImpressora.ImprString({}, linha.Chave + separador, true, 74);
        pImpressora.ImprString({}, u"Observação:"_s, true, 0);
        for (const QString &parte : PartesObservacao(linha.Observacao))
            pImpressora.ImprString({}, parte, true, 0);
        pImpressora.ImprString({}, {}, true, 0);
    }
    pImpressora.Ejeta();
    pImpressora.FimImpr();
}

} // namespace ConsultaLog
