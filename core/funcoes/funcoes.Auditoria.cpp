#include "core/funcoes/funcoes.Auditoria.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/ULogBO.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

const QString g_semIntegracao =
    u"Não será gerada a integração para este movimento.\rEntre em contado com o suporte."_s;
constexpr int g_tamanhoPeca = 250;

// A float or integer as "###,###,##0.0000" without separators, 16 long with zeros in front
// (before the sign too): the separators of the workstation never reach the text.
QString valorNumerico(double pValor)
{
    const qint64 decimos = std::llround(pValor * 10000.0);
    return StrZero(QString::number(decimos), 16);
}

QString valorCampo(const TFbCampo &pCampo, bool pVazio)
{
    switch (pCampo.Tipo()) {
    case TFbTipoCampo::Real:
        return valorNumerico(pVazio ? 0.0 : pCampo.AsFloat());
    case TFbTipoCampo::Inteiro:
        return valorNumerico(pVazio ? 0 : pCampo.AsInteger());
    case TFbTipoCampo::Booleano:
        return !pVazio && pCampo.AsBoolean() ? u"True"_s : u"False"_s;
    default:
        return pVazio ? QString() : pCampo.AsString();
    }
}

QString valorCampo(const TField &pCampo, QMetaType::Type pTipo)
{
    const QVariant valor = pCampo.Value();
    switch (pTipo) {
    case QMetaType::Double:
    case QMetaType::Float:
        return valorNumerico(valor.toDouble());
    case QMetaType::Int:
        return valorNumerico(valor.toInt());
    case QMetaType::Bool:
        return valor.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QDate:
        return valor.toDate().toString(FormatoDataCurta);
    default:
        return valor.toString();
    }
}

// The values of the current row, text blobs left out.
QStringList valoresDe(TQueryBdeDbExpress &pOrigem)
{
    QStringList valores;
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        const TFbCampo campo = pOrigem.Fields(i);
        if (campo.Tipo() != TFbTipoCampo::Memo)
            valores << valorCampo(campo, pOrigem.IsEmpty());
    }
    return valores;
}

void exigeFonte(bool pVazia, const QString &pAcao, const QString &pComponente)
{
    if (pAcao != u"E"_s && pVazia)
        throw EBase(pComponente + u" está vazio!\r"_s + g_semIntegracao);
}

void exigeChave(const QString &pChave, const QString &pNome)
{
    if (!ChaveIntegracaoValida(pChave))
        throw EBase(u"Componente "_s + pNome + u":\rChave inválida para o MvInteg\r"_s + pChave
                    + u'\r' + g_semIntegracao);
}

void gravaDestino(TQueryBdeDbExpress &pDestino, const QDateTime &pData, const QString &pAcao,
                  const QString &pTabela, const QString &pChave, const TTextoIntegracao &pTexto)
{
    const QString comando = pDestino.Texto().toUpper();
    pDestino.ParamByName(u"Data"_s).AsDateTime(pData);
    pDestino.ParamByName(u"Acao"_s).AsString(pAcao.toUpper());
    pDestino.ParamByName(u"Tabela"_s).AsString(pTabela.toUpper());
    pDestino.ParamByName(u"Alias"_s).AsString(u"DBPELVORA"_s);
    pDestino.ParamByName(u"Chave"_s).AsString(pChave);
    for (int i = 0; i < 4; ++i)
        pDestino.ParamByName(u"Campo%1"_s.arg(i + 1)).AsString(pTexto.Pecas.at(i));
    if (comando.contains(u"CAMPO5"_s))
        pDestino.ParamByName(u"Campo5"_s).AsString(pTexto.Pecas.at(4));
    else if (!pTexto.Pecas.at(4).isEmpty())
        throw EBase(u"O MvInteg não tem onde gravar o quinto pedaço dos valores.\r"_s + g_semIntegracao);
    if (comando.contains(u"CAMPO6"_s))
        pDestino.ParamByName(u"Campo6"_s).AsMemo(pTexto.Resto);
    else if (!pTexto.Resto.isEmpty())
        throw EBase(u"O MvInteg não tem onde gravar o resto dos valores.\r"_s + g_semIntegracao);
    pDestino.ExecSql();
}

// One MOVLOG row through pQry: the parameters carry pPrefixo, the date is pData (a parameter
// that gets pDia, or the server's clock).
void insereMovLog(TQueryBdeDbExpress &pQry, const QString &pPrefixo, const QString &pData,
                  const QString &pNomeTab, const QString &pChave, const QString &pAcao,
                  const QString &pObservacao, const QDate &pDia = QDate())
{
    const QString p = u":"_s + pPrefixo;
    pQry.SQL(u"Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)"_s);
    pQry.SQL() << u"Values (%1NomeTab, %1Chave, %1Acao, %1Usuario, %2, %1Hora, %1Sistema, "
                  "%1Observacao)"_s.arg(p, pData);
    pQry.ParamByName(pPrefixo + u"NomeTab"_s).AsString(TextoAuditavel(pNomeTab.toUpper()));
    pQry.ParamByName(pPrefixo + u"Chave"_s).AsString(TextoAuditavel(pChave));
    pQry.ParamByName(pPrefixo + u"Acao"_s).AsString(pAcao);
    pQry.ParamByName(pPrefixo + u"Usuario"_s).AsString(UsuarioAtual);
    if (pDia.isValid())
        pQry.ParamByName(pPrefixo + u"Data"_s).AsDate(pDia);
    pQry.ParamByName(pPrefixo + u"Hora"_s).AsString(QTime::currentTime().toString(u"hh:mm:ss"_s));
    pQry.ParamByName(pPrefixo + u"Sistema"_s)
        .AsString(Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual()));
    pQry.ParamByName(pPrefixo + u"Observacao"_s).AsString(TextoAuditavel(pObservacao));
    pQry.ExecSql();
}

} // namespace

QString TextoAcaoMovLog(const QString &Acao, bool Completa)
{
    static const QHash<QString, QString> textos = {
        {u"I"_s, u"Inclusão"_s},      {u"E"_s, u"Exclusão"_s},    {u"A"_s, u"Alteração"_s},
        {u"D"_s, u"Desativou"_s},     {u"L"_s, u"Liquidação"_s},  {u"P"_s, u"Protesto"_s},
        {u"R"_s, u"Prorrogação"_s},   {u"F"_s, u"Transferência"_s}, {u"S"_s, u"Estorno"_s},
        {u"C"_s, u"Liberacao"_s},     {u"X"_s, u"Erro na Gravação"_s}};
    if (Completa && Acao == u"T"_s)
        return u"Tomou ciência"_s;
    if (Completa && Acao == u"M"_s)
        return u"Marcou parâmetro"_s;
    return textos.value(Acao);
}

void GravaMovLog(const QString &NomeTab, const QString &Chave, const QString &Acao,
                 const QString &Observacao)
{
    GravaMovLog(TConexao::get().getConn(), NomeTab, Chave, Acao, Observacao);
}

void GravaMovLog(TFbConexao &Conexao, const QString &NomeTab, const QString &Chave,
                 const QString &Acao, const QString &Observacao)
{
    TQueryBdeDbExpress qry(Conexao);
    insereMovLog(qry, QString(), u"CURRENT_TIMESTAMP"_s, NomeTab, Chave,
                 TextoAcaoMovLog(Acao, false), Observacao);
}

bool UsaLogMovimentacao(TFbConexao &Conexao)
{
    TQueryBdeDbExpress qry(Conexao);
    qry.SQL(u"Select UsarLog from ParaCad "_s);
    qry.Open();
    return !qry.IsEmpty() && qry.FieldByName(u"UsarLog"_s).AsString() == u"S"_s;
}

void GravaMovLogQuery(const QString &NomeTab, const QString &Chave, const QString &Acao,
                      TQueryBdeDbExpress &Consulta, const QString &Observacao)
{
    if (!UsaLogMovimentacao(Consulta.Conexao()))
        return;
    Consulta.Close();
    insereMovLog(Consulta, u"P"_s, u":PData"_s, NomeTab, Chave, TextoAcaoMovLog(Acao, true),
                 Observacao, QDate::currentDate());
}

bool ChaveIntegracaoValida(const QString &Chave)
{
    const QStringList pedacos = Chave.split(u';');
    for (qsizetype i = 0; i + 1 < pedacos.size(); ++i) {
        if (pedacos.at(i).trimmed().isEmpty())
            return false;
    }
    return true;
}

TTextoIntegracao EmpacotaIntegracao(const QStringList &pValores, int pPecas, bool pComResto,
                                    int pLimiteTexto)
{
    TTextoIntegracao resultado;
    resultado.Pecas = QStringList(pPecas, QString());
    int preenchidas = 0;
    const auto guarda = [&](const QString &pPeca) {
        if (pPeca.size() > g_tamanhoPeca)
            throw EBase(u"Os valores não cabem nos campos do MvInteg.\r"_s + g_semIntegracao);
        resultado.Pecas[preenchidas++] = pPeca;
    };
    QString texto;
    for (const QString &valor : pValores) {
        if (valor.size() > g_tamanhoPeca || !CodePage1252::Cabe(valor))
            throw EBase(u"Valor que o MvInteg não comporta:\r"_s + valor.left(60) + u'\r'
                        + g_semIntegracao);
        if ((texto.size() >= g_tamanhoPeca || texto.size() + valor.size() + 3 >= g_tamanhoPeca)
            && preenchidas < pPecas) {
            guarda(preenchidas == 0 ? texto : u'#' + texto);
            texto.clear();
        }
        texto += (texto.isEmpty() ? u"\""_s : u"#\""_s) + valor + u'"';
        if (pLimiteTexto > 0 && texto.size() > pLimiteTexto)
            throw EBase(u"Os valores não cabem nos campos do MvInteg.\r"_s + g_semIntegracao);
    }
    if (preenchidas < pPecas)
        guarda(texto);
    else if (pComResto)
        resultado.Resto = texto;
    else if (!texto.isEmpty())
        throw EBase(u"Os valores não cabem nos campos do MvInteg.\r"_s + g_semIntegracao);
    return resultado;
}

void GravaMvIntegQuery(const QString &Tabela, const QString &Chave, const QString &Acao,
                       TQueryBdeDbExpress &Destino, TQueryBdeDbExpress &Origem)
{
    // Queries carry no component name here: the table names the source in the messages.
    exigeFonte(Origem.IsEmpty(), Acao, u"O componente TFDQuery "_s + Tabela);
    exigeChave(Chave, Tabela);
    gravaDestino(Destino, QDateTime::currentDateTime(), Acao, Tabela, Chave,
                 EmpacotaIntegracao(valoresDe(Origem), 5, true, 0));
}

void GravaMvIntegDataSet(const QString &Tabela, const QString &Chave, const QString &Acao,
                         TQueryBdeDbExpress &Destino, TClientDataSet &Origem)
{
    exigeFonte(Origem.IsEmpty(), Acao,
               u"O componente TClientDataSet "_s + Origem.objectName());
    exigeChave(Chave, Origem.objectName());
    QStringList valores;
    for (int i = 0; i < Origem.FieldCount(); ++i) {
        const QMetaType::Type tipo = Origem.FieldType(i);
        if (Origem.IsEmpty())
            valores << (tipo == QMetaType::Double || tipo == QMetaType::Int ? valorNumerico(0)
                        : tipo == QMetaType::Bool                           ? u"False"_s
                                                                            : QString());
        else
            valores << valorCampo(Origem.Fields(i), tipo);
    }
    gravaDestino(Destino, QDateTime(QDate::currentDate(), QTime()), Acao, Tabela, Chave,
                 EmpacotaIntegracao(valores, 5, false, g_tamanhoPeca));
}

void GravaMvIntegTabela(const QString &Tabela, const QString &Chave, const QString &Acao,
                        TQueryBdeDbExpress &Destino, TQueryBdeDbExpress &Origem)
{
    exigeFonte(Origem.IsEmpty(), Acao, u"O componente TFDTable "_s + Tabela);
    exigeChave(Chave, Tabela);
    const TTextoIntegracao texto = EmpacotaIntegracao(valoresDe(Origem), 3, false, g_tamanhoPeca);
    Destino.Close();
    Destino.SQL(u"Insert Into MvInteg (Dt_Movimento, Chave, Acao, Alias, Tabela, Campo1, Campo2, "
                "Campo3) Values (:Data, :Chave, :Acao, :Alias, :Tabela, :Campo1, :Campo2, :Campo3)"_s);
    Destino.ParamByName(u"Data"_s).AsDateTime(interno::dataHoraDe(DataMovimentoAtual));
    Destino.ParamByName(u"Chave"_s).AsString(Chave);
    Destino.ParamByName(u"Acao"_s).AsString(Acao.toUpper());
    Destino.ParamByName(u"Alias"_s).AsString(u"DBPELVORA"_s);
    Destino.ParamByName(u"Tabela"_s).AsString(Tabela.toUpper());
    for (int i = 0; i < 3; ++i)
        Destino.ParamByName(u"Campo%1"_s.arg(i + 1)).AsString(texto.Pecas.at(i));
    Destino.ExecSql();
}

} // namespace funcoes
