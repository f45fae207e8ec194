#include "database/procedures/UProceduresBanco.h"

#include "database/upgrade/UUtilsAtualizaBD.h"
#include "platform/EBase.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Generators, created only when missing (a second run must not restart them).
const char16_t *const g_geradores[] = {u"G_SEQUENCIA", u"GEN_RESERVASC_ID",
                                       u"G_SEQUENCIA_MOVESTOQUELOCAL", u"G_ORDEMINTEG",
                                       u"G_NLANCCTB", u"G_NUMNF", u"G_CHEGADA",
                                       u"G_DESPESASDECOBRANCA", u"G_CODLIQINTEGRADA"};

bool ehGerador(const QString &pNome)
{
    for (const char16_t *gerador : g_geradores)
        if (pNome == QString::fromUtf16(gerador))
            return true;
    return false;
}
} // namespace

QString TProceduresBanco::Texto(const QString &pNome)
{
    QFile arquivo(u":/procedures/"_s + pNome + u".sql"_s);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Objeto de banco de dados desconhecido: "_s + pNome);
    return QString::fromUtf8(arquivo.readAll()).trimmed();
}

QString TProceduresBanco::TextoPara(TUtilsAtualizaBD &pUtils, const QString &pNome)
{
    QString texto = Texto(pNome);
    // The journal's temporary copy exists only where a branch was set up with it.
    if (pNome == u"PGRAVA_MVINTEGGERAL"_s)
        texto.replace(u"/* MVINTEGTEMP */"_s,
                      pUtils.VerificaExistencia({}, u"MVINTEGTEMP"_s, 1)
                          ? u"INSERT INTO MVINTEGTEMP (ORDEM) VALUES (:MORDEM);"_s
                          : QString());
    return texto;
}

bool TProceduresBanco::Existe(TUtilsAtualizaBD &pUtils, const QString &pNome)
{
    return pUtils.VerificaExistencia(pNome, {}, 5) || pUtils.VerificaExistencia(pNome, {}, 9)
           || pUtils.VerificaExistencia(pNome, {}, 7);
}

QStringList TProceduresBanco::ObjetosBase()
{
    return {u"ENAO_ACHOU_MVGERAL"_s,
            u"G_SEQUENCIA"_s,
            u"GEN_RESERVASC_ID"_s,
            u"PATUALPRECOVENDA"_s,
            u"PCONV_BAIXA_QUANT_PRECO_DESC"_s,
            u"PFILTRO_REPROCESSA_MVGERAL"_s,
            u"PCALC_ESTA_PC_PMA_MVGERAL"_s};
}

QStringList TProceduresBanco::ObjetosAtuais()
{
    return QStringList{u"PTIPO_MOV"_s,
                       u"PGRAVA_EST_PC_PM_COMPPROD"_s,
                       u"PREPROCESSA_MVGERAL"_s,
                       u"PGRAVA_MVGERAL"_s,
                       u"PGRAVA_MVGERAL_COM_ID"_s,
                       u"MVGERAL_BI0"_s,
                       u"MVGERAL_AI0"_s,
                       u"MVGERAL_AU0"_s,
                       u"MVGERAL_AD0"_s,
                       u"PKARDEX_PREENCHIMENTO"_s,
                       u"PKARDEX"_s,
                       u"PRETORNANUMNF"_s,
                       u"LOTEMOVBAIXA_AI0"_s,
                       u"LOTEMOVBAIXA_AD0"_s,
                       u"LOTEMOVBAIXA_AU0"_s,
                       u"RESERVALOTE_AI0"_s,
                       u"REMOVERESERVA_AD0"_s,
                       u"RESERVASC_BI"_s,
                       u"RESERVASC_BD1"_s,
                       u"COMPPROD_BU1"_s,
                       u"ATUALOCITENS_A"_s,
                       u"ATUALOCITENS_E"_s,
                       u"INSERIR_RESERVA_PRODUTO"_s,
                       u"ATUALIZA_RESERVA_PRODUTO"_s,
                       u"APAGAR_RESERVA_PRODUTO"_s,
                       u"PEDIDOI_AU1"_s,
                       u"PEDIDOI_RASTREASERIE"_s,
                       u"PEDIDOI_AD1"_s,
                       u"APAGA_RESERVA_PRODUTO"_s,
                       u"INSERE_RESERVA_PRODUTO"_s,
                       u"REPROCESSA_VENDAS2"_s,
                       u"PTOTALIZA_PEDIDOCI"_s,
                       u"PRATEIA_DESC_NFSAIDI"_s,
                       u"COMPCLIE_AI0"_s,
                       u"COMPCLIE_AU0"_s,
                       u"NFENTRC_BI_DT_CONHECFRETE"_s,
                       u"G_ORDEMINTEG"_s,
                       u"PGRAVA_MVINTEGGERAL"_s,
                       u"AUTORIZACAOREMOTAC_AU0"_s,
                       u"G_NLANCCTB"_s,
                       u"G_NUMNF"_s,
                       u"G_CHEGADA"_s,
                       u"G_DESPESASDECOBRANCA"_s,
                       u"G_CODLIQINTEGRADA"_s,
                       u"PDESCRICAOGRADE"_s,
                       u"FECHAOCCABEC"_s,
                       u"ATUALOCITENS_I"_s}
           + ObjetosEstoqueLocal();
}

QStringList TProceduresBanco::ObjetosEstoqueLocal()
{
    return {u"G_SEQUENCIA_MOVESTOQUELOCAL"_s, u"PRETORNAESTOQUELOCALANTERIOR"_s,
            u"PREPROCESSAMOVESTOQUELOCAL"_s,  u"PMOVIMENTAINVENTESTOQUELOCAL"_s,
            u"PINICIAALTERAESTOQUELOCAL"_s,   u"PMOVIMENTAESTOQUELOCAL"_s,
            u"MVGERAL_BI_MOVESTOQUELOCAL"_s,  u"MVGERAL_BU_MOVESTOQUELOCAL"_s,
            u"MVGERAL_BD_MOVESTOQUELOCAL"_s};
}

QStringList TProceduresBanco::Requisitos(const QString &pNome)
{
    // Tables and columns the dictionary does not hold yet. The stock card names the inventory
    // causes, the older transfer table and the kind of an entry-exit movement.
    if (pNome == u"PKARDEX_PREENCHIMENTO"_s || pNome == u"PKARDEX"_s)
        return {u"CAUSINV"_s, u"TRANSFESTOQUE"_s, u"MVENTSAI.TIPOMOV"_s};
    // The reservations of order items, their technical reports and the serial-number trail.
    if (pNome == u"APAGA_RESERVA_PRODUTO"_s || pNome == u"INSERE_RESERVA_PRODUTO"_s)
        return {u"RESERVAPROD"_s, u"PEDSUSI"_s, u"FORMULAI"_s};
    if (pNome.endsWith(u"RESERVA_PRODUTO"_s) || pNome == u"REPROCESSA_VENDAS2"_s)
        return {u"RESERVAPROD"_s};
    if (pNome == u"PEDIDOI_AD1"_s)
        return {u"LAUDO"_s};
    if (pNome == u"PEDIDOI_RASTREASERIE"_s)
        return {u"RASTREASERIE"_s};
    // The settings of stock by location and its inventory counts. A reprocessing of a location,
    // and whatever calls it, reads the location of each movement type.
    if (pNome == u"PREPROCESSAMOVESTOQUELOCAL"_s || pNome == u"PINICIAALTERAESTOQUELOCAL"_s)
        return {u"CONFIGMOVESTOQUELOCAL"_s};
    if (pNome == u"PMOVIMENTAINVENTESTOQUELOCAL"_s)
        return {u"INVENTARIOESTOQUELOCAL"_s, u"CONFIGMOVESTOQUELOCAL"_s};
    if (pNome == u"PMOVIMENTAESTOQUELOCAL"_s || pNome.endsWith(u"_MOVESTOQUELOCAL"_s))
        return {u"INVENTARIOESTOQUELOCAL"_s, u"CONFIGESTOQUELOCAL"_s, u"CONFIGMOVESTOQUELOCAL"_s};
    if (pNome == u"PGRAVA_MVINTEGGERAL"_s)
        return {u"MVINTEGGERAL"_s, u"PARATLM.INTEGGERAL"_s};
    return {};
}

QStringList TProceduresBanco::ObjetosQueFaltam(TUtilsAtualizaBD &pUtils, const QString &pNome)
{
    QStringList faltam;
    for (const QString &requisito : Requisitos(pNome)) {
        const QStringList partes = requisito.split(u'.');
        const bool existe = partes.size() == 1 ? pUtils.VerificaExistencia({}, partes[0], 1)
                                               : pUtils.VerificaExistencia(partes[1], partes[0], 2);
        if (!existe)
            faltam << requisito;
    }
    return faltam;
}

void TProceduresBanco::Instala(TUtilsAtualizaBD &pUtils, const QStringList &pNomes)
{
    const QStringList estoqueLocal = ObjetosEstoqueLocal();
    const bool usaEstoqueLocal = pUtils.UsaEstoqueLocal();
    for (const QString &nome : pNomes) {
        if (!ObjetosQueFaltam(pUtils, nome).isEmpty())
            continue;
        if (!usaEstoqueLocal && estoqueLocal.contains(nome))
            continue;
        if (ehGerador(nome)) {
            if (pUtils.VerificaExistencia(nome, {}, 7))
                continue;
        }
        const QString sql =
            ehGerador(nome) ? u"CREATE SEQUENCE "_s + nome : TextoPara(pUtils, nome);
        try {
            pUtils.ExecutaSQL(sql, u"Erro ao atualizar "_s + nome, false);
        } catch (const std::exception &) {
            // Already reported through the error callback by ExecutaSQL; the next object
            // follows, as the upgrade steps do with their procedure writers.
        }
    }
}

QString TProceduresBanco::CorpoGatilho(const QString &pNome)
{
    const QString texto = Texto(pNome);
    static const QRegularExpression linhaAs(u"^AS\\s*$"_s, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch inicio = linhaAs.match(texto);
    if (!texto.startsWith(u"CREATE OR ALTER TRIGGER "_s) || !inicio.hasMatch())
        throw EBase(u"Objeto de banco de dados não é um gatilho: "_s + pNome);
    return texto.mid(inicio.capturedEnd()).trimmed();
}
