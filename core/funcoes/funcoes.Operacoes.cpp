#include "core/funcoes/funcoes.Operacoes.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace funcoes {

int OperacaoExportacao(TFbConexao &pConexao, const QString &pCodOper)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TRIM(COALESCE(NULLIF(TRIM(OPERACAOEXPORTACAO), \"\"), \"0\")) FROM CDOPERC "
            "WHERE CODOPER = :PCODOPER"_s);
    qry.ParamByName(u"PCODOPER"_s).AsString(pCodOper);
    qry.Open();
    if (qry.Eof())
        return 0;
    bool numero = false;
    const int valor = qry.Fields(0).AsString().toInt(&numero);
    return numero ? valor : 0;
}

bool OperacaoEntradaExportacao(TFbConexao &pConexao, const QString &pCodOper)
{
    const auto operacao = AbreOperacao(pConexao, pCodOper);
    return !operacao->Eof() && operacao->FieldByName(u"TPOPERACAO"_s).AsString() == u"A"_s
           && OperacaoExportacao(pConexao, pCodOper) > 0;
}

std::unique_ptr<TQueryBdeDbExpress> AbreOperacao(TFbConexao &pConexao, const QString &pCodOper)
{
    auto qry = std::make_unique<TQueryBdeDbExpress>(pConexao);
    qry->SQL(u"SELECT * FROM CDOPERC WHERE CODOPER = :PCODOPER"_s);
    qry->ParamByName(u"PCODOPER"_s).AsString(pCodOper);
    qry->Open();
    return qry;
}

void FiltroOperacoesUsuario(TFbConexao &pConexao, TCondicao &pFiltro)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = :PUSUARIO"_s);
    qry.ParamByName(u"PUSUARIO"_s).AsString(UsuarioAtual);
    qry.Open();
    QStringList marcas;
    QStringList codigos;
    for (; !qry.Eof(); qry.Next()) {
        marcas << u":PCODOPERUSUARIO%1"_s.arg(marcas.size() + 1);
        codigos << qry.Fields(0).AsString();
    }
    if (codigos.isEmpty()) {
        pFiltro = TCondicao();
        return;
    }
    TCondicao filtro(u" And CdOperC.CodOper In ("_s + marcas.join(u',') + u')');
    for (qsizetype i = 0; i < codigos.size(); ++i)
        filtro.Valor(marcas.at(i).mid(1), codigos.at(i));
    pFiltro = filtro;
}

bool PermiteDataReceberRetroativa(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 PERMITEDATARECEBERRETROATIVA FROM PARANF"_s);
    qry.Open();
    return !qry.Eof() && qry.Fields(0).AsString() == u"S"_s;
}

void SQLParamEcf(QString &pSQL)
{
    pSQL = u"SELECT * FROM PARAMECF"_s;
}

void SQLParamEcfEmpresa(QString &pSQL)
{
    pSQL = u"SELECT * FROM PARAMECF WHERE CODEMPRESA = :pCodEmpresa"_s;
}

void SQLAtualizaConciliacaoCartao(QString &pSQL)
{
    pSQL = u"UPDATE PARAMECF SET USACONCILIACAOCARTAO = :pValor WHERE CODEMPRESA = :pCodEmpresa"_s;
}

bool ParametroConciliacaoCartao(TFbConexao &pConexao, const QString &pCodEmpresa, int pModo,
                                const QString &pValor)
{
    QString sql;
    if (pModo == 1) {
        try {
            SQLAtualizaConciliacaoCartao(sql);
            TQueryBdeDbExpress qry(pConexao);
            qry.SQL(sql);
            qry.ParamByName(u"pValor"_s).AsString(pValor);
            qry.ParamByName(u"pCodEmpresa"_s).AsString(pCodEmpresa);
            qry.ExecSql();
            return qry.RowsAffected() > 0;
        } catch (const std::exception &e) {
            throw EBase(u"Erro ao atualizar parâmetro de conciliação de cartões. "_s
                        + mensagemDe(e));
        }
    }
    if (pModo != 0)
        return false;
    try {
        const bool daFilial = !pCodEmpresa.trimmed().isEmpty();
        daFilial ? SQLParamEcfEmpresa(sql) : SQLParamEcf(sql);
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(sql);
        if (daFilial)
            qry.ParamByName(u"pCodEmpresa"_s).AsString(pCodEmpresa);
        qry.Open();
        const auto campo = qry.FindField(u"USACONCILIACAOCARTAO"_s);
        return campo && !qry.Eof() && campo->AsString() == u"S"_s;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao verificar parâmetro de conciliação de cartões. "_s
                    + mensagemDe(e));
    }
}

bool TipoConvenio(TFbConexao &pConexao, const QString &pCodigo, int pTipo)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TIPO FROM CARTCON WHERE CODIGO = :pCodigo"_s);
    qry.ParamByName(u"pCodigo"_s).AsString(pCodigo);
    qry.Open();
    return !qry.Eof() && qry.Fields(0).AsInteger() == pTipo;
}

void CodigoCarteiraBanco(const QString &pBanco, const QString &pLayout, int pTipo, QString &pCodigo)
{
    // Portfolio codes of each bank by the type stored in the remittance parameters.
    static const QHash<QString, QStringList> codigos = {
        {u"0001"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"7"_s}},
        {u"0033"_s, {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}},
        {u"0021"_s, {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}},
        {u"0389"_s, {u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s, u"8"_s}},
        {u"0399"_s, {u"01"_s, u"08"_s, u"09"_s, u"98"_s}},
        {u"0004"_s, {u"1"_s, u"2"_s, u"4"_s, u"5"_s}},
        {u"0104"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {u"0422"_s, {u"1"_s, u"2"_s}},
        {u"0756/240"_s, {u"1"_s, u"1"_s, u"3"_s}},
        {u"0756/400"_s, {u"01"_s, u"02"_s, u"03"_s}},
    };
    const QString chave = pBanco == u"0756"_s ? pBanco + u'/' + pLayout : pBanco;
    const QStringList lista = codigos.value(chave);
    if (pTipo >= 0 && pTipo < lista.size())
        pCodigo = lista.at(pTipo);
}

void MensagemForaPeriodoCaixa(QString &pMensagem)
{
    pMensagem =
        u"O movimento atual não pode ser gerado porque sua data está fora do período de lançamento "
        "de caixa configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do caixa\" caso a "
        "configuração esteja no modo automático ou a rotina \r\"Movimento – Período de lançamentos "
        "do "
        "caixa\" caso a configuração esteja no modo manual."_s;
}

void ExibeForaPeriodoCaixa(const QString &pTexto)
{
    QString aviso;
    MensagemForaPeriodoCaixa(aviso);
    TMessageUtil::Informacao(pTexto.trimmed().isEmpty() ? aviso : pTexto + u'\r' + aviso);
}

bool DataPosteriorSaldoInicial(TQueryBdeDbExpress &pContas, const QString &pData)
{
    const qsizetype posicao = pContas.RecNo();
    for (pContas.First(); !pContas.Eof(); pContas.Next()) {
        if (pContas.FieldByName(u"CODEMPRESA"_s).AsString() == CodEmpresaAtual
            && pContas.FieldByName(u"SALDOINICIAL"_s).AsString() == u"S"_s)
            return interno::dataDe(pData) > pContas.FieldByName(u"DATASALDO"_s).AsDate();
    }
    pContas.RecNo(posicao);
    return false;
}

bool ExisteOrdemProducaoFicha(const QString &pIdFichaTecnica, TFbConexao &pConexao,
                              bool pSomenteAbertas)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT COUNT(*) FROM ORDEMPRODUCAO WHERE IDFICHATECNICA = :PIDFICHATECNICA"_s
                + (pSomenteAbertas ? u" AND DTCONCLUSAO = \"31.12.2999\""_s : QString()));
        qry.ParamByName(u"PIDFICHATECNICA"_s).AsString(pIdFichaTecnica);
        qry.Open();
        return qry.Fields(0).AsInteger() > 0;
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + NomeClasseErro(e));
    }
}

} // namespace funcoes
