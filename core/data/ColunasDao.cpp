#include "core/data/ColunasDao.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/LeitorColunas.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/SegredoGuardado.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QDate g_dataZero(1899, 12, 30);

QStringList gravadas(const TColunasDao &pColunas, const QStringList &pFora = {})
{
    QStringList nomes;
    for (const TColunaDao &c : pColunas)
        if (c.Grava && !pFora.contains(c.Coluna, Qt::CaseInsensitive))
            nomes << c.Coluna;
    return nomes;
}

QString parametros(const QStringList &pNomes)
{
    QStringList marcas;
    for (const QString &nome : pNomes)
        marcas << u':' + nome;
    return marcas.join(u", "_s);
}

void ligaValor(TFbParametro pParametro, const QVariant &pValor, const TColunaDao &pColuna)
{
    switch (pColuna.Tipo) {
    case TTipoColuna::Texto:
    case TTipoColuna::Memo: {
        QString texto = pValor.toString();
        if (pColuna.Segredo == TSegredoColuna::Cifrado)
            texto = SegredoGuardado::Cifra(texto);
        else if (pColuna.Segredo == TSegredoColuna::Resumo)
            texto = SegredoGuardado::Resumo(texto);
        if (pColuna.Tipo == TTipoColuna::Memo)
            pParametro.AsMemo(texto);
        else
            pParametro.AsString(texto);
        return;
    }
    case TTipoColuna::Inteiro:
        pParametro.AsInteger(pValor.toInt());
        return;
    case TTipoColuna::IntTexto:
        pParametro.AsString(QString::number(pValor.toInt()));
        return;
    case TTipoColuna::Real:
        pParametro.AsFloat(pValor.toDouble());
        return;
    case TTipoColuna::Logico:
        pParametro.AsInteger(pValor.toBool() ? 1 : 0);
        return;
    case TTipoColuna::Binario:
        pParametro.AsBlob(pValor.toByteArray());
        return;
    case TTipoColuna::Data: {
        const QDate data = pValor.toDate();
        pParametro.AsDate(data.isValid() ? data : g_dataZero);
        return;
    }
    case TTipoColuna::DataHora: {
        const QDateTime momento = pValor.toDateTime();
        pParametro.AsDateTime(momento.isValid() ? momento : QDateTime(g_dataZero, QTime(0, 0)));
        return;
    }
    }
}

} // namespace

namespace ColunasDao {

QString Lista(const TColunasDao &pColunas, bool pTodas)
{
    if (!pTodas)
        return gravadas(pColunas).join(u", "_s);
    QStringList nomes;
    for (const TColunaDao &c : pColunas)
        nomes << c.Coluna;
    return nomes.join(u", "_s);
}

QString SqlInsert(const QString &pTabela, const TColunasDao &pColunas)
{
    const QStringList nomes = gravadas(pColunas);
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(pTabela, nomes.join(u", "_s),
                                                    parametros(nomes));
}

QString SqlUpdate(const QString &pTabela, const TColunasDao &pColunas, const QStringList &pFora)
{
    QStringList pares;
    for (const QString &nome : gravadas(pColunas, pFora))
        pares << u"%1 = :%1"_s.arg(nome);
    return u"UPDATE %1 SET %2"_s.arg(pTabela, pares.join(u", "_s));
}

QString SqlAtualizaOuInsere(const QString &pTabela, const TColunasDao &pColunas,
                            const QString &pChave)
{
    const QStringList nomes = gravadas(pColunas);
    return u"UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)"_s.arg(
        pTabela, nomes.join(u", "_s), parametros(nomes), pChave);
}

void Le(const TQueryBdeDbExpress &pQry, TObjeto pModelo, const TColunasDao &pColunas)
{
    for (const TColunaDao &c : pColunas) {
        const std::optional<TFbCampo> campo =
            c.Opcional ? pQry.FindField(c.Coluna) : pQry.FieldByName(c.Coluna);
        if (campo)
            Propriedades::preenche(pModelo, c.nomePropriedade(), LeitorColunas::valor(*campo, c));
    }
}

void GravaLinhaUnica(TFbConexao &pConexao, const QString &pTabela,
                     const std::function<void()> &pEscreve)
{
    const QString tabela = identificadorSql(pTabela);
    TEscopoTransacao transacao(pConexao);
    pEscreve();
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(
        u"DELETE FROM %1 WHERE RDB$DB_KEY <> (SELECT FIRST 1 RDB$DB_KEY FROM %1)"_s.arg(tabela));
    qry.ExecSql();
    transacao.Confirma();
}

void percorre(TFbConexao &pConexao, const QString &pSql,
              const std::function<void(TQueryBdeDbExpress &)> &pLiga,
              const std::function<void(const TQueryBdeDbExpress &)> &pLinha)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    if (pLiga)
        pLiga(qry);
    qry.Open();
    for (; !qry.Eof(); qry.Next())
        pLinha(qry);
}

bool Executa(TFbConexao &pConexao, const QString &pSql,
             const std::function<void(TQueryBdeDbExpress &)> &pLiga, TOperacaoDao pOperacao,
             const QString &pClasseDao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        if (pLiga)
            pLiga(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(pOperacao, pClasseDao, e);
    }
}

void Liga(TQueryBdeDbExpress &pQry, TObjetoConst pModelo, const TColunasDao &pColunas)
{
    QHash<QString, const TColunaDao *> porNome;
    for (const TColunaDao &c : pColunas)
        porNome.insert(c.Coluna.toUpper(), &c);
    for (int i = 0; i < pQry.ParamCount(); ++i) {
        TFbParametro parametro = pQry.Params(i);
        const TColunaDao *coluna = porNome.value(parametro.Nome().toUpper());
        if (coluna)
            ligaValor(parametro, Propriedades::valor(pModelo, coluna->nomePropriedade()), *coluna);
    }
}

} // namespace ColunasDao
