#include "finance/receivables/UMovirecDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UForpgtoDao.h"
#include "platform/EBase.h"

#include <QDate>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeMovirec = u"TMovirecDao"_s;

// The persisted columns but CODFORMAPGTO, which comes from the payment form.
const TColunasDao g_colunasMovirec = {
    {u"CODEMPRESA"_s, {}},
    {u"TIPODOCTO"_s, {}},
    {u"CODDOCTO"_s, {}},
    {u"CODCLIENTE"_s, {}},
    {u"TIPOMOV"_s, {}},
    {u"NUMORD"_s, {}},
    {u"VALORMOV"_s, {}, TTipoColuna::Real},
    {u"VALORDESC"_s, {}, TTipoColuna::Real},
    {u"JUROSMULTA"_s, {}, TTipoColuna::Real},
    {u"DT_MOVIMENTO"_s, {}, TTipoColuna::Data},
    {u"DT_VENCIMENTO"_s, {}, TTipoColuna::Data},
    {u"CODBANCOPGTO"_s, {}},
    {u"CONTACXA"_s, {}},
    {u"DATAHORA"_s, {}},
    {u"NOMEBANCOPGTO"_s, {}},
    {u"NUMDOCPGTO"_s, {}},
    {u"SIST_MANU"_s, {}},
    {u"USUARIO"_s, {}},
    {u"CODOPER"_s, {}},
    {u"CONTAPGTO"_s, {}},
    {u"CODAGENPGTO"_s, {}},
    {u"ESTORNADO"_s, {}},
    {u"CODBANCOANT"_s, {}},
    {u"CODCARTANT"_s, {}},
    {u"CODBANCOAT"_s, {}},
    {u"CODCARTAT"_s, {}},
    {u"NUMORD2"_s, {}},
    {u"ORDEMLIQRECEBER"_s, {}, TTipoColuna::Inteiro},
    {u"CODLIQVALOR"_s, {}, TTipoColuna::Inteiro},
    {u"CODEMPRESAMOV"_s, {}},
    {u"CODLIQINTEGRADA"_s, {}, TTipoColuna::Inteiro},
    {u"NOSSONUMERO"_s, {}},
    {u"AGENCIAAT"_s, {}},
    {u"CONTAAT"_s, {}},
    {u"SEQUENCIAENCELIQ"_s, {}, TTipoColuna::Inteiro},
    {u"NUMSEQECF"_s, {}},
};

const QStringList g_chaveMovirec = {u"CODEMPRESA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s,
                                    u"CODCLIENTE"_s, u"TIPOMOV"_s,   u"NUMORD"_s};

QString sqlInsercao()
{
    QStringList colunas;
    for (const TColunaDao &c : g_colunasMovirec)
        colunas << c.Coluna;
    colunas << u"CODFORMAPGTO"_s;
    QStringList parametros;
    for (const QString &c : std::as_const(colunas))
        parametros << u':' + c;
    return u"INSERT INTO MOVIREC (%1) VALUES (%2)"_s.arg(colunas.join(u", "_s),
                                                         parametros.join(u", "_s));
}

void ligaMovirec(TQueryBdeDbExpress &pQry, const TMovirec &pMovirec)
{
    ColunasDao::Liga(pQry, TObjetoConst(pMovirec), g_colunasMovirec);
    pQry.ParamByName(u"CODFORMAPGTO"_s).AsString(pMovirec.Codformapgto.Codforma);
}

TCondicao porChaveMovirec(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodcliente)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND "
                     "CODDOCTO = :CODDOCTO AND CODCLIENTE = :CODCLIENTE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"CODCLIENTE"_s, pCodcliente);
}

/// A date of the filter; raises the conversion error for a text that is no date.
QDate dataDoFiltro(const QString &pTexto)
{
    const QDate data = QDate::fromString(pTexto.trimmed(), u"dd/MM/yyyy"_s);
    if (!data.isValid())
        throw EBase(u"'"_s + pTexto + u"' não é uma data válida"_s);
    return data;
}

bool preenchida(const QString &pData)
{
    return !QString(pData).remove(u'/').trimmed().isEmpty();
}

} // namespace

TMovirecDao::TMovirecDao(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

TMovirecDao::~TMovirecDao() = default;

bool TMovirecDao::FInsere(const TMovirec &vpObjMovirec) const
{
    try {
        if (!m_insercao) {
            m_insercao = std::make_unique<TQueryBdeDbExpress>(vConexao);
            m_insercao->SQL(sqlInsercao());
        }
        ligaMovirec(*m_insercao, vpObjMovirec);
        m_insercao->ExecSql();
        return true;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classeMovirec, e);
    }
}

bool TMovirecDao::FInsereColecao(const TColMovirec &vpColeMovirec) const
{
    for (const TMovirec &movirec : vpColeMovirec)
        if (!FInsere(movirec))
            return false;
    return true;
}

bool TMovirecDao::FUpdate(const TMovirec &vpObjMovirec) const
{
    QStringList condicao;
    for (const QString &c : g_chaveMovirec)
        condicao << c + u" = :"_s + c;
    ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"MOVIREC"_s, g_colunasMovirec, g_chaveMovirec)
            + u", CODFORMAPGTO = :CODFORMAPGTO WHERE "_s + condicao.join(u" AND "_s),
        [&](TQueryBdeDbExpress &q) { ligaMovirec(q, vpObjMovirec); }, TOperacaoDao::Atualizacao,
        g_classeMovirec);
    return true;
}

bool TMovirecDao::FUpdateColecao(const TColMovirec &vpColeMovirec) const
{
    for (const TMovirec &movirec : vpColeMovirec)
        if (!FUpdate(movirec))
            return false;
    return true;
}

bool TMovirecDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodcliente,
                          const QString &pTipomov, const QString &pNumord) const
{
    TCondicao condicao = porChaveMovirec(pCodempresa, pTipodocto, pCoddocto, pCodcliente);
    condicao = TCondicao(condicao.Fragmento() + u" AND TIPOMOV = :TIPOMOV AND NUMORD = :NUMORD"_s)
                   .Valor(u"CODEMPRESA"_s, pCodempresa)
                   .Valor(u"TIPODOCTO"_s, pTipodocto)
                   .Valor(u"CODDOCTO"_s, pCoddocto)
                   .Valor(u"CODCLIENTE"_s, pCodcliente)
                   .Valor(u"TIPOMOV"_s, pTipomov)
                   .Valor(u"NUMORD"_s, pNumord);
    ColunasDao::Executa(
        vConexao, u"DELETE FROM MOVIREC"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeMovirec);
    return true;
}

bool TMovirecDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodcliente) const
{
    const TCondicao condicao = porChaveMovirec(pCodempresa, pTipodocto, pCoddocto, pCodcliente);
    ColunasDao::Executa(
        vConexao, u"DELETE FROM MOVIREC"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeMovirec);
    return true;
}

std::optional<TColMovirec> TMovirecDao::le(const QString &pSql, const TCondicao &pCondicao) const
{
    TColMovirec lista;
    const TForpgtoDao formas(vConexao);
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TMovirec movirec = ColunasDao::LeModelo<TMovirec>(q, g_colunasMovirec);
            const QString forma = q.FieldByName(u"CODFORMAPGTO"_s).AsString().trimmed();
            if (!forma.isEmpty())
                movirec.Codformapgto = formas.FRetorna(forma).value_or(TForpgto());
            lista.append(movirec);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TMovirec> TMovirecDao::FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                              const QString &pCoddocto, const QString &pCodcliente,
                                              const QString &pTipomov, const QString &pNumord) const
{
    const TCondicao chave = porChaveMovirec(pCodempresa, pTipodocto, pCoddocto, pCodcliente);
    const TCondicao condicao =
        TCondicao(chave.Fragmento() + u" AND TIPOMOV = :TIPOMOV AND NUMORD = :NUMORD"_s)
            .Valor(u"CODEMPRESA"_s, pCodempresa)
            .Valor(u"TIPODOCTO"_s, pTipodocto)
            .Valor(u"CODDOCTO"_s, pCoddocto)
            .Valor(u"CODCLIENTE"_s, pCodcliente)
            .Valor(u"TIPOMOV"_s, pTipomov)
            .Valor(u"NUMORD"_s, pNumord);
    return FRetorna(condicao);
}

std::optional<TMovirec> TMovirecDao::FRetorna(const TCondicao &pCondicao) const
{
    const std::optional<TColMovirec> linhas =
        le(u"SELECT * FROM MOVIREC"_s + u' ' + pCondicao.LinhaWhere(), pCondicao);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColMovirec> TMovirecDao::FRetornaColecao() const
{
    return le(u"SELECT * FROM MOVIREC"_s, TCondicao());
}

std::optional<TColMovirec>
TMovirecDao::FRetornaLiquidados(const TFiltroMovirec *PFiltro,
                                UEnumerations::TTipoLiquidacao PTipoLiq) const
{
    QStringList condicoes = {u"TIPOMOV IN ('04', '05')"_s, u"ESTORNADO = 'N'"_s};
    switch (PTipoLiq) {
    case UEnumerations::tlSimples:
        condicoes << u"ORDEMLIQRECEBER <= 0 AND CODLIQVALOR <= 0 AND CODLIQINTEGRADA <= 0"_s;
        break;
    case UEnumerations::tlEmLote:
        condicoes << u"ORDEMLIQRECEBER > 0"_s;
        break;
    case UEnumerations::tlPorValor:
        condicoes << u"CODLIQVALOR > 0"_s;
        break;
    case UEnumerations::tlIntegrada:
        condicoes << u"CODLIQINTEGRADA > 0"_s;
        break;
    }
    QList<std::pair<QString, QVariant>> valores;
    if (PFiltro) {
        // The dates first: a bad one raises before anything runs.
        if (preenchida(PFiltro->DataIni) && preenchida(PFiltro->DataFim)) {
            const QDate inicio = dataDoFiltro(PFiltro->DataIni);
            const QDate fim = dataDoFiltro(PFiltro->DataFim);
            condicoes << u"DT_MOVIMENTO BETWEEN :DATAINI AND :DATAFIM"_s;
            valores.append({u"DATAINI"_s, inicio});
            valores.append({u"DATAFIM"_s, fim});
        }
        const auto inteiro = [&](const QString &pTexto, const QString &pColuna) {
            if (pTexto.isEmpty())
                return;
            bool ok = false;
            const int numero = pTexto.trimmed().toInt(&ok);
            if (!ok)
                throw EBase(u"'"_s + pTexto + u"' não é um número inteiro válido"_s);
            condicoes << pColuna + u" = :"_s + pColuna;
            valores.append({pColuna, numero});
        };
        inteiro(PFiltro->CodLiqLote, u"ORDEMLIQRECEBER"_s);
        inteiro(PFiltro->CodLiqValor, u"CODLIQVALOR"_s);
        inteiro(PFiltro->CodLiqInt, u"CODLIQINTEGRADA"_s);
        if (!PFiltro->NumDocto.isEmpty()) {
            condicoes << u"TRIM(CODDOCTO) = :CODDOCTO"_s;
            valores.append({u"CODDOCTO"_s, PFiltro->NumDocto});
        }
        if (!PFiltro->CodCliente.isEmpty()) {
            condicoes << u"CODCLIENTE = :CODCLIENTE"_s;
            valores.append({u"CODCLIENTE"_s, PFiltro->CodCliente});
        }
    }
    TCondicao condicao(condicoes.join(u" AND "_s));
    for (const auto &[nome, valor] : std::as_const(valores))
        condicao.Valor(nome, valor);
    return le(u"SELECT * FROM MOVIREC"_s + u' ' + condicao.LinhaWhere(), condicao);
}

double TMovirecDao::RetornaValorEmAbertoLiq(const TMovirec &pMovirec) const
{
    // The entries and the sums of the earlier payments as distinct rows: two equal entries
    // count once.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT VALORMOV AS INICIAL, CAST(0 AS DOUBLE PRECISION) AS PAGO, "
            "CAST(0 AS DOUBLE PRECISION) AS DESCONTO, CAST(0 AS DOUBLE PRECISION) AS JUROS "
            "FROM MOVIREC WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
            "CODCLIENTE = :C AND TIPOMOV = '01' "
            "UNION "
            "SELECT CAST(0 AS DOUBLE PRECISION), SUM(VALORMOV), SUM(VALORDESC), SUM(JUROSMULTA) "
            "FROM MOVIREC WHERE CODEMPRESA = :E AND TIPODOCTO = :T AND CODDOCTO = :D AND "
            "CODCLIENTE = :C AND TIPOMOV IN ('04', '05') AND ESTORNADO = 'N' AND NUMORD < :N"_s);
    qry.ParamByName(u"E"_s).AsString(pMovirec.Codempresa);
    qry.ParamByName(u"T"_s).AsString(pMovirec.Tipodocto);
    qry.ParamByName(u"D"_s).AsString(pMovirec.Coddocto);
    qry.ParamByName(u"C"_s).AsString(pMovirec.Codcliente);
    qry.ParamByName(u"N"_s).AsString(pMovirec.Numord);
    qry.Open();
    double valor = 0.0;
    for (; !qry.Eof(); qry.Next())
        valor += qry.FieldByName(u"INICIAL"_s).AsFloat() + qry.FieldByName(u"JUROS"_s).AsFloat()
                 - qry.FieldByName(u"DESCONTO"_s).AsFloat() - qry.FieldByName(u"PAGO"_s).AsFloat();
    return std::round(valor * 10000.0) / 10000.0;
}
