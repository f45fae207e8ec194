#include "partners/records/UBancosDao.h"

#include "core/data/CarregaDataSet.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "partners/records/EscritaDao.h"
#include "partners/records/ListaDeCampos.h"
#include "platform/EBase.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeBancos = u"TBancosDao"_s;
const QString g_classeAgencia = u"TAgenciaDao"_s;

const TColunasDao g_colunasBancos = {
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"NOMEBANCO"_s, u"Nomebanco"_s},
    {u"CNPJ"_s, u"CNPJ"_s},
    {u"CEP"_s, u"CEP"_s},
    {u"ENDERECO"_s, u"Endereco"_s},
    {u"NUMERO"_s, u"Numero"_s},
    {u"COMPLEMENTO"_s, u"Complemento"_s},
    {u"BAIRRO"_s, u"Bairro"_s},
    {u"ESTADO"_s, u"Estado"_s},
    {u"CODCIDADE"_s, u"CodCidade"_s},
    {u"INTEGRACAO_BOLETO"_s, u"Integracao_Boleto"_s, TTipoColuna::Inteiro},
};

const TColunasDao g_colunasAgencia = {
    {u"CODAGEN"_s, u"Codagen"_s},
    {u"CODCIDADE"_s, u"Codcidade"_s},
    {u"NOMEAGEN"_s, u"Nomeagen"_s},
};

QString sqlBancos()
{
    return u"SELECT "_s + ColunasDao::Lista(g_colunasBancos) + u" FROM BANCOS "_s;
}

TCondicao porBanco(const QString &pCodbanco)
{
    return TCondicao(u"CODBANCO = :CODBANCO"_s).Valor(u"CODBANCO"_s, pCodbanco);
}

TCondicao porAgencia(const QString &pCodbanco, const QString &pCodagen)
{
    return TCondicao(u"CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN"_s)
        .Valor(u"CODBANCO"_s, pCodbanco)
        .Valor(u"CODAGEN"_s, pCodagen);
}

std::optional<TColBancos> leBancos(TFbConexao &pConexao, const QString &pSql,
                                   const TCondicao &pCondicao)
{
    return ColunasDao::LeColecao<TColBancos>(pConexao, pSql, g_colunasBancos,
                                             [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

bool escreveAgencia(TFbConexao &pConexao, const QString &pSql, const TAgencia *pAgencia,
                    const TCondicao &pCondicao, TOperacaoDao pOperacao)
{
    return ColunasDao::Executa(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            if (pAgencia) {
                ColunasDao::Liga(q, TObjetoConst(*pAgencia), g_colunasAgencia);
                q.ParamByName(u"CODBANCO"_s).AsString(pAgencia->Banco.value().Codbanco);
            }
            pCondicao.Aplica(q);
        },
        pOperacao, g_classeAgencia);
}

} // namespace

std::optional<TColBancos> TBancosDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = sqlBancos();
    if (!pCondicao.Vazia())
        sql += u"\r\n"_s + pCondicao.LinhaWhere();
    return leBancos(vConexao, sql, pCondicao);
}

std::optional<TBancos> TBancosDao::FRetorna(const QString &pCodbanco) const
{
    const std::optional<TColBancos> linhas = leBancos(
        vConexao, sqlBancos() + u"WHERE 1=1 AND CODBANCO = :CODBANCO"_s, porBanco(pCodbanco));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TBancos> TBancosDao::Retorna(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        return std::nullopt;
    try {
        const std::optional<TColBancos> linhas =
            leBancos(vConexao, sqlBancos() + pCondicao.Fragmento(), pCondicao);
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    } catch (const std::exception &e) {
        throw EBase(u"Houve um erro ao consultar o banco.\r"_s + mensagemDe(e) + u'\r'
                    + funcoes::NomeClasseErro(e));
    }
}

bool TBancosDao::FInsere(const TBancos &pObjBancos) const
{
    return escreveModelo(vConexao, ColunasDao::SqlInsert(u"BANCOS"_s, g_colunasBancos), &pObjBancos,
                         g_colunasBancos, TCondicao(), TOperacaoDao::Insercao, g_classeBancos);
}

bool TBancosDao::FUpdate(const TBancos &pObjBancos) const
{
    return escreveModelo(vConexao,
                         ColunasDao::SqlUpdate(u"BANCOS"_s, g_colunasBancos, {u"CODBANCO"_s})
                             + u" WHERE 1=1 AND CODBANCO = :CODBANCO"_s,
                         &pObjBancos, g_colunasBancos, TCondicao(), TOperacaoDao::Atualizacao,
                         g_classeBancos);
}

bool TBancosDao::FDeleta(const QString &pCodbanco) const
{
    return escreveModelo<TBancos>(
        vConexao, u"DELETE FROM BANCOS WHERE 1=1 AND CODBANCO = :CODBANCO"_s, nullptr,
        g_colunasBancos, porBanco(pCodbanco), TOperacaoDao::Exclusao, g_classeBancos);
}

bool TBancosDao::FInsereColecao(const TColBancos &pColBancos) const
{
    return ParaCadaElemento(pColBancos, [this](const TBancos &b) { return FInsere(b); });
}

bool TBancosDao::FUpdateColecao(const TColBancos &pColBancos) const
{
    return ParaCadaElemento(pColBancos, [this](const TBancos &b) { return FUpdate(b); });
}

void TBancosDao::CarregaLista(const QString &pCampos, const TCondicao &pCondicao,
                              TClientDataSet &pClient) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select "_s + listaDeCamposDoCatalogo(vConexao, pCampos, {u"BANCOS"_s})
                + u" from Bancos \r"_s);
        if (!pCondicao.Vazia())
            qry.SQL() << pCondicao.LinhaWhere();
        pCondicao.Aplica(qry);
        qry.Open();
        CarregaDataSet(pClient, qry);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(u"Não foi possível retornar os registros da tabela Bancos."_s,
                              mensagemDe(e)),
            e);
    }
}

QString TBancosDao::RetornaCodigoParaOstrabank() const
{
    try {
        QSet<QString> usados;
        ColunasDao::percorre(
            vConexao, u"SELECT CODBANCO FROM BANCOS WHERE CODBANCO LIKE '09%' ORDER BY CODBANCO"_s,
            {}, [&](const TQueryBdeDbExpress &q) {
                usados.insert(q.FieldByName(u"CODBANCO"_s).AsString());
            });
        for (int numero = 900; numero <= 999; ++numero) {
            const QString candidato = u'0' + QString::number(numero);
            if (!usados.contains(candidato))
                return candidato;
        }
        return QString();
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e));
    }
}

std::optional<TColAgencia> TAgenciaDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT CODBANCO, CODAGEN, CODCIDADE, NOMEAGEN FROM AGENCIA"_s;
    if (!pCondicao.Vazia())
        sql += u"\r\n"_s + pCondicao.LinhaWhere();
    TColAgencia lista;
    QStringList bancos;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            lista.append(ColunasDao::LeModelo<TAgencia>(q, g_colunasAgencia));
            bancos << q.FieldByName(u"CODBANCO"_s).AsString();
        });
    if (lista.isEmpty())
        return std::nullopt;
    // One query per agency for its bank, once the agencies are read.
    const TBancosDao bancosDao(vConexao);
    for (qsizetype i = 0; i < lista.size(); ++i)
        lista[i].Banco = bancosDao.FRetorna(bancos[i]);
    return lista;
}

std::optional<TAgencia> TAgenciaDao::FRetorna(const QString &pCodbanco,
                                              const QString &pCodagen) const
{
    const std::optional<TColAgencia> linhas = FRetornaColecao(porAgencia(pCodbanco, pCodagen));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TAgenciaDao::FInsere(const TAgencia &pObjAgencia) const
{
    return escreveAgencia(vConexao,
                          u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, CODCIDADE, NOMEAGEN) VALUES "
                          "(:CODBANCO, :CODAGEN, :CODCIDADE, :NOMEAGEN)"_s,
                          &pObjAgencia, TCondicao(), TOperacaoDao::Insercao);
}

bool TAgenciaDao::FUpdate(const TAgencia &pObjAgencia) const
{
    return escreveAgencia(vConexao,
                          u"UPDATE AGENCIA SET CODCIDADE = :CODCIDADE, NOMEAGEN = :NOMEAGEN WHERE "
                          "1=1 AND CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN"_s,
                          &pObjAgencia, TCondicao(), TOperacaoDao::Atualizacao);
}

bool TAgenciaDao::FDeleta(const QString &pCodbanco, const QString &pCodagen) const
{
    return escreveAgencia(
        vConexao, u"DELETE FROM AGENCIA WHERE CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN"_s,
        nullptr, porAgencia(pCodbanco, pCodagen), TOperacaoDao::Exclusao);
}

bool TAgenciaDao::FInsereColecao(const TColAgencia &pColeAgencia) const
{
    return ParaCadaElemento(pColeAgencia, [this](const TAgencia &a) { return FInsere(a); });
}

bool TAgenciaDao::FUpdateColecao(const TColAgencia &pColeAgencia) const
{
    return ParaCadaElemento(pColeAgencia, [this](const TAgencia &a) { return FUpdate(a); });
}
