#include "core/funcoes/funcoes.Auditoria.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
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
    qry.SQL(u"Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)"_s);
    qry.SQL() << u"Values (:NomeTab, :Chave, :Acao, :Usuario, CURRENT_TIMESTAMP, :Hora, :Sistema, "
                 ":Observacao)"_s;
    qry.ParamByName(u"NomeTab"_s).AsString(NomeTab.toUpper());
    qry.ParamByName(u"Chave"_s).AsString(Chave);
    qry.ParamByName(u"Acao"_s).AsString(TextoAcaoMovLog(Acao, false));
    qry.ParamByName(u"Usuario"_s).AsString(UsuarioAtual);
    qry.ParamByName(u"Hora"_s).AsString(QTime::currentTime().toString(u"hh:mm:ss"_s));
    qry.ParamByName(u"Sistema"_s)
        .AsString(Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual()));
    qry.ParamByName(u"Observacao"_s).AsString(Observacao);
    qry.ExecSql();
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
    Consulta.SQL(u"Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)"_s);
    Consulta.SQL() << u"Values (:PNomeTab, :PChave, :PAcao, :PUsuario, :PData, :PHora, :PSistema, "
                      ":PObservacao)"_s;
    Consulta.ParamByName(u"PNomeTab"_s).AsString(NomeTab.toUpper());
    Consulta.ParamByName(u"PChave"_s).AsString(Chave);
    Consulta.ParamByName(u"PAcao"_s).AsString(TextoAcaoMovLog(Acao, true));
    Consulta.ParamByName(u"PUsuario"_s).AsString(UsuarioAtual);
    Consulta.ParamByName(u"PData"_s).AsDate(QDate::currentDate());
    Consulta.ParamByName(u"PHora"_s).AsString(QTime::currentTime().toString(u"hh:mm:ss"_s));
    Consulta.ParamByName(u"PSistema"_s)
        .AsString(Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual()));
    Consulta.ParamByName(u"PObservacao"_s).AsString(Observacao);
    Consulta.ExecSql();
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
    QStringList valores;
    for (int i = 0; i < Origem.FieldCount(); ++i) {
        const TFbCampo campo = Origem.Fields(i);
        if (campo.Tipo() != TFbTipoCampo::Memo)
            valores << valorCampo(campo, Origem.IsEmpty());
    }
    gravaDestino(Destino, QDateTime::currentDateTime(), Acao, Tabela, Chave,
                 EmpacotaIntegracao(valores, 5, true, 0));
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

} // namespace funcoes
