#include "core/data/ColunasDao.h"

#include "core/data/ConsultasPreparadas.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/SegredoGuardado.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <array>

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

QVariant leCampoColunas(const TFbCampo &pCampo, const TColunaDao &pColuna)
{
    switch (pColuna.Tipo) {
    case TTipoColuna::Texto:
    case TTipoColuna::Memo: {
        const QString texto = pCampo.AsString();
        return pColuna.Segredo == TSegredoColuna::Cifrado ? SegredoGuardado::Decifra(texto) : texto;
    }
    case TTipoColuna::Inteiro:
        return pCampo.AsInteger();
    case TTipoColuna::Real:
        return pCampo.AsFloat();
    case TTipoColuna::Logico:
        return !pCampo.IsNull() && pCampo.AsFloat() == 1.0;
    case TTipoColuna::IntTexto: {
        bool ok = false;
        const int valor = pCampo.AsString().trimmed().toInt(&ok);
        return ok ? valor : 0;
    }
    case TTipoColuna::Binario:
        return pCampo.AsBytes();
    case TTipoColuna::Data: {
        const QDate data = pCampo.IsNull() ? QDate() : pCampo.AsDate();
        return data == g_dataZero ? QDate() : data;
    }
    case TTipoColuna::DataHora: {
        if (pCampo.IsNull())
            return QDateTime();
        const QDateTime momento = pCampo.AsDateTime();
        // Compared by its parts: a local date-time compared whole is converted to an instant
        // first, which costs a time-zone look-up per row.
        return momento.date() == g_dataZero && momento.time() == QTime(0, 0) ? QDateTime()
                                                                              : momento;
    }
    }
    return {};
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

// The result `percorre` is going through on this thread: rows read from it share one plan of
// their columns. Each run of `percorre` has a number of its own, so a plan never outlives the
// statement it was made on; a run inside another's loop stacks on it.
struct TResultadoColunasDao
{
    const TQueryBdeDbExpress *consulta = nullptr;
    quint64 serie = 0;
};
thread_local TResultadoColunasDao t_resultadoColunasDao;
thread_local quint64 t_ultimaSerieColunasDao = 0;

// What a column list is in one result for one model type: each column's field and its property,
// looked up by name once and kept for every row. Columns are kept by their position in the list.
struct TPlanoColunasDao
{
    struct TItem
    {
        size_t coluna; // in the list
        TFbCampo campo;
        const TPropriedade *propriedade; // null: no property of that name (the value is still read)
        bool dataEmMomento; // a date column into a date-time property: the start of that day
    };
    quint64 serie = 0;
    const TColunasDao *colunas = nullptr;
    size_t quantidade = 0;
    const TTipoModelo *tipo = nullptr;
    std::vector<TItem> itens;
};

const TPlanoColunasDao &planoColunasDao(const TQueryBdeDbExpress &pQry, quint64 pSerie,
                                        const TTipoModelo *pTipo, const TColunasDao &pColunas)
{
    // A few per thread: a row reader may read another statement's rows inside its loop, or two
    // lists from the same row.
    thread_local std::array<TPlanoColunasDao, 4> planos;
    thread_local size_t proximo = 0;
    for (const TPlanoColunasDao &plano : planos)
        if (plano.serie == pSerie && plano.colunas == &pColunas
            && plano.quantidade == pColunas.size() && plano.tipo == pTipo)
            return plano;
    TPlanoColunasDao novo{pSerie, &pColunas, pColunas.size(), pTipo, {}};
    novo.itens.reserve(pColunas.size());
    for (size_t i = 0; i < pColunas.size(); ++i) {
        const TColunaDao &c = pColunas[i];
        // A non-optional column the result lacks raises here, on the first row, as before.
        const std::optional<TFbCampo> campo =
            c.Opcional ? pQry.FindField(c.Coluna) : pQry.FieldByName(c.Coluna);
        if (!campo)
            continue;
        const TPropriedade *propriedade = pTipo->propriedade(c.nomePropriedade());
        novo.itens.push_back({i, *campo, propriedade,
                              c.Tipo == TTipoColuna::Data && propriedade
                                  && propriedade->Tipo == QMetaType::fromType<QDateTime>()});
    }
    TPlanoColunasDao &lugar = planos[proximo];
    proximo = (proximo + 1) % planos.size();
    lugar = std::move(novo);
    return lugar;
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
    if (!pModelo.ausente() && t_resultadoColunasDao.consulta == &pQry) {
        const TPlanoColunasDao &plano =
            planoColunasDao(pQry, t_resultadoColunasDao.serie, pModelo.tipo(), pColunas);
        for (const TPlanoColunasDao::TItem &item : plano.itens) {
            QVariant valor = leCampoColunas(item.campo, pColunas[item.coluna]);
            // Converted here as the property would convert it, so that it is stored as it is.
            if (item.dataEmMomento)
                valor = QVariant(valor.toDate().startOfDay());
            if (item.propriedade)
                pModelo.tipo()->grava(pModelo.dados(), *item.propriedade, valor);
        }
        return;
    }
    for (const TColunaDao &c : pColunas) {
        const std::optional<TFbCampo> campo =
            c.Opcional ? pQry.FindField(c.Coluna) : pQry.FieldByName(c.Coluna);
        if (campo)
            Propriedades::preenche(pModelo, c.nomePropriedade(), leCampoColunas(*campo, c));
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
    const TConsulta consulta(pConexao, pSql);
    TQueryBdeDbExpress &qry = *consulta;
    if (pLiga)
        pLiga(qry);
    qry.Open();
    // The rows read by Le from this result share the plan of their columns.
    struct TRestaura
    {
        TResultadoColunasDao anterior = t_resultadoColunasDao;
        ~TRestaura() { t_resultadoColunasDao = anterior; }
    } restaura;
    t_resultadoColunasDao = {&qry, ++t_ultimaSerieColunasDao};
    for (; !qry.Eof(); qry.Next())
        pLinha(qry);
}

bool Executa(TFbConexao &pConexao, const QString &pSql,
             const std::function<void(TQueryBdeDbExpress &)> &pLiga, TOperacaoDao pOperacao,
             const QString &pClasseDao)
{
    try {
        const TConsulta consulta(pConexao, pSql);
        TQueryBdeDbExpress &qry = *consulta;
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
