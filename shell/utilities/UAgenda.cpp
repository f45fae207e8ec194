#include "shell/utilities/UAgenda.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Transacoes.h"
#include "shell/printing/UPrintFast.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Agenda {

namespace {

constexpr qint32 TransacaoAgenda = 1;

const std::array<QString, 12> Meses = {
    u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,   u"Maio"_s,     u"Junho"_s,
    u"Julho"_s,   u"Agosto"_s,    u"Setembro"_s, u"Outubro"_s, u"Novembro"_s, u"Dezembro"_s};

const std::array<QString, 12> MesesImpressos = {
    u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARCO"_s,    u"ABRIL"_s,   u"MAIO"_s,     u"JUNHO"_s,
    u"JULHO"_s,   u"AGOSTO"_s,    u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s};

// Monday first, as QDate::dayOfWeek counts.
const std::array<QString, 7> DiasSemana = {u"SEGUNDA-FEIRA"_s, u"TERÇA-FEIRA"_s,
                                           u"QUARTA-FEIRA"_s,  u"QUINTA-FEIRA"_s,
                                           u"SEXTA-FEIRA"_s,   u"SÁBADO"_s,
                                           u"DOMINGO"_s};

int ultimoDiaFevereiro(int pAno)
{
    return ValidaAnoBissexto(pAno) ? 29 : 28;
}

} // namespace

bool ValidaAnoBissexto(int pAno)
{
    return (pAno % 4 == 0 && pAno % 100 != 0) || pAno % 400 == 0;
}

QDate RetornaMes(const QDate &pData)
{
    if (pData.month() == 1)
        return QDate(pData.year() - 1, 12, pData.day());
    int dia = pData.day();
    if (dia == 31 && pData.month() != 8)
        dia = 30;
    if (pData.month() == 3)
        dia = std::min(dia, ultimoDiaFevereiro(pData.year()));
    return QDate(pData.year(), pData.month() - 1, dia);
}

QDate AvancaMes(const QDate &pData)
{
    if (pData.month() == 12)
        return QDate(pData.year() + 1, 1, pData.day());
    int dia = pData.day();
    if (dia == 31 && pData.month() != 7)
        dia = 30;
    if (pData.month() == 1)
        dia = std::min(dia, ultimoDiaFevereiro(pData.year()));
    return QDate(pData.year(), pData.month() + 1, dia);
}

QDate MudaAno(const QDate &pData, int pAnos)
{
    const int dia = pData.month() == 2 && pData.day() == 29 ? 28 : pData.day();
    return QDate(pData.year() + pAnos, pData.month(), dia);
}

QString NomeMes(int pMes)
{
    return pMes >= 1 && pMes <= 12 ? Meses.at(static_cast<size_t>(pMes - 1)) : QString();
}

QString TituloDia(const QDate &pData, const QString &pUsuario)
{
    return u"Agenda do dia %1 de %2 de %3 do Usuário %4"_s.arg(pData.day())
        .arg(NomeMes(pData.month()))
        .arg(pData.year())
        .arg(pUsuario);
}

QString LinhaDia(const QDate &pData)
{
    return DiasSemana.at(static_cast<size_t>(pData.dayOfWeek() - 1)) + u", "_s
           + QString::number(pData.day()).rightJustified(2, u'0') + u" DE "_s
           + MesesImpressos.at(static_cast<size_t>(pData.month() - 1)) + u" DE "_s
           + QString::number(pData.year()).rightJustified(4, u'0');
}

QMap<int, QString> LeDia(TFbConexao &pConexao, const QString &pUsuario, const QDate &pData)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"Select Usuario, DataAgen, Hora, Obrigacao\r\nFrom Agenda\r\n"
            "Where (Usuario = :PUsuario) And (DataAgen = :PData)"_s);
    qry.ParamByName(u"PUsuario"_s).AsString(pUsuario);
    qry.ParamByName(u"PData"_s).AsDate(pData);
    qry.Open();
    QMap<int, QString> textos;
    for (; !qry.Eof(); qry.Next())
        textos.insert(qry.FieldByName(u"HORA"_s).AsInteger(),
                      qry.FieldByName(u"OBRIGACAO"_s).AsString());
    return textos;
}

void GravaDia(TFbConexao &pConexao, const QString &pUsuario, const QDate &pData,
              const QMap<int, QString> &pTextos)
{
    const QMap<int, QString> gravados = LeDia(pConexao, pUsuario, pData);
    QList<int> horas;
    for (int hora = PrimeiraHora; hora <= UltimaHora; ++hora)
        horas.append(hora);
    horas.append(HoraLembrete);
    funcoes::IniciaTransacaoConexao(pConexao, TransacaoAgenda);
    try {
        for (const int hora : horas) {
            const QString texto = pTextos.value(hora);
            const bool existe = gravados.contains(hora);
            QString sql;
            if (existe && !texto.isEmpty())
                sql = u"Update Agenda Set Obrigacao = :PObrigacao Where (Usuario = :PUsuario) "
                      "And (DataAgen = :PData) And (Hora = :PHora)"_s;
            else if (existe)
                sql = u"Delete From Agenda Where (Usuario = :PUsuario) And (DataAgen = :PData) "
                      "And (Hora = :PHora)"_s;
            else if (!texto.isEmpty())
                sql = u"Insert Into Agenda (Usuario, Obrigacao, DataAgen, Hora) "
                      "Values (:PUsuario, :PObrigacao, :PData, :PHora)"_s;
            else
                continue;
            TQueryBdeDbExpress qry(pConexao);
            qry.SQL(sql);
            qry.ParamByName(u"PUsuario"_s).AsString(pUsuario);
            qry.ParamByName(u"PData"_s).AsDate(pData);
            qry.ParamByName(u"PHora"_s).AsInteger(hora);
            if (!texto.isEmpty())
                qry.ParamByName(u"PObrigacao"_s).AsString(texto);
            qry.ExecSql();
        }
        funcoes::ConfirmaTransacaoConexao(pConexao, TransacaoAgenda);
    } catch (...) {
        funcoes::CancelaTransacaoConexao(pConexao, TransacaoAgenda);
        throw;
    }
}

QList<TLinhaAgenda> LePeriodo(TFbConexao &pConexao, const QString &pUsuario, const QDate &pIni,
                              const QDate &pFim, const QList<int> &pHoras)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT * FROM AGENDA WHERE USUARIO = :PUSUARIO AND DATAAGEN BETWEEN :PDATAINI AND "
            ":PDATAFIM ORDER BY DATAAGEN, HORA"_s);
    qry.ParamByName(u"PUSUARIO"_s).AsString(pUsuario);
    qry.ParamByName(u"PDATAINI"_s).AsDate(pIni);
    qry.ParamByName(u"PDATAFIM"_s).AsDate(pFim);
    qry.Open();
    QList<TLinhaAgenda> linhas;
    for (; !qry.Eof(); qry.Next()) {
        TLinhaAgenda linha;
        linha.Hora = qry.FieldByName(u"HORA"_s).AsInteger();
        if (linha.Hora != HoraLembrete && !pHoras.contains(linha.Hora))
            continue;
        linha.Data = qry.FieldByName(u"DATAAGEN"_s).AsDate();
        linha.Obrigacao = qry.FieldByName(u"OBRIGACAO"_s).AsString();
        linhas.append(linha);
    }
    return linhas;
}

void Imprime(TPrintFast &pImpressora, const QString &pUsuario, const QList<TLinhaAgenda> &pLinhas,
             bool pUmPorPagina)
{
    pImpressora.PageHeader = false;
    pImpressora.PageWidth = 108;
    pImpressora.ImprString(pImpressora.Sequencia(TEstiloImpressao::pExpandido), u"AGENDA"_s, true,
                           0);
    pImpressora.ImprString({}, u"USUARIO.: "_s + pUsuario, true, 0);
    pImpressora.ImprString(pImpressora.Sequencia(TEstiloImpressao::pFimExpandido), {}, true, 0);
    QDate diaAnterior;
    for (const TLinhaAgenda &linha : pLinhas) {
        if (!diaAnterior.isValid() || linha.Data != diaAnterior) {
            pImpressora.ImprString({}, LinhaDia(linha.Data), true, 0);
            pImpressora.ImprString({}, {}, true, 0);
            diaAnterior = linha.Data;
        }
        if (linha.Hora == HoraLembrete) {
            pImpressora.ImprString({}, u"LEMBRETES.: "_s + linha.Obrigacao, true, 0);
            pImpressora.ImprString({}, {}, true, 0);
            if (pUmPorPagina)
                pImpressora.Ejeta();
            continue;
        }
        const QString partes[] = {linha.Obrigacao.mid(0, 100), linha.Obrigacao.mid(100, 100),
                                  linha.Obrigacao.mid(200, 50)};
        if (!partes[0].isEmpty()) {
            pImpressora.ImprString(
                {}, QString::number(linha.Hora).rightJustified(2, u'0') + u":00 - "_s, false, 0);
            pImpressora.ImprString({}, partes[0], true, 8);
        }
        for (const QString &parte : {partes[1], partes[2]})
            if (!parte.isEmpty())
                pImpressora.ImprString({}, parte, true, 8);
    }
    pImpressora.FimImpr();
}

} // namespace Agenda
