#pragma once
// The floor of the read benchmarks: the columns of a row fetched through the raw Firebird API,
// each decoded into its C++ value as the query wrapper does. Header-only: bench_support links
// neither Firebird nor the platform library.
#include "platform/CodePage1252.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

namespace LeituraCrua {

struct TColuna
{
    unsigned tipo, deslocamento, nulo, tamanho;
};

inline std::vector<TColuna> colunas(Firebird::IMessageMetadata *pMeta,
                                    Firebird::ThrowStatusWrapper &pStatus)
{
    std::vector<TColuna> lista;
    for (unsigned i = 0; i < pMeta->getCount(&pStatus); ++i)
        lista.push_back({pMeta->getType(&pStatus, i) & ~1u, pMeta->getOffset(&pStatus, i),
                         pMeta->getNullOffset(&pStatus, i), pMeta->getLength(&pStatus, i)});
    return lista;
}

inline QDateTime dataHora(const unsigned char *p)
{
    ISC_DATE d;
    ISC_TIME t;
    std::memcpy(&d, p, sizeof d);
    std::memcpy(&t, p + sizeof d, sizeof t);
    return QDateTime(QDate::fromJulianDay(qint64(d) + 2400001),
                     QTime::fromMSecsSinceStartOfDay(int(t / 10)));
}

/// Whether the column of the row is NULL.
inline bool nulo(const unsigned char *pLinha, const TColuna &c)
{
    short n;
    std::memcpy(&n, pLinha + c.nulo, sizeof n);
    return n != 0;
}

/// Decodes one column of a fetched row (texts, numbers and time stamps; other types are left).
inline void decodifica(const unsigned char *pLinha, const TColuna &c)
{
    if (nulo(pLinha, c))
        return;
    const unsigned char *p = pLinha + c.deslocamento;
    switch (c.tipo) {
    case SQL_VARYING: {
        unsigned short n;
        std::memcpy(&n, p, sizeof n);
        benchmark::DoNotOptimize(CodePage1252::Decodifica(
            QByteArray::fromRawData(reinterpret_cast<const char *>(p + 2), n)));
        break;
    }
    case SQL_TEXT:
        benchmark::DoNotOptimize(CodePage1252::Decodifica(
            QByteArray::fromRawData(reinterpret_cast<const char *>(p), int(c.tamanho))));
        break;
    case SQL_DOUBLE: {
        double v;
        std::memcpy(&v, p, sizeof v);
        benchmark::DoNotOptimize(v);
        break;
    }
    case SQL_LONG: {
        int v;
        std::memcpy(&v, p, sizeof v);
        benchmark::DoNotOptimize(v);
        break;
    }
    case SQL_SHORT: {
        short v;
        std::memcpy(&v, p, sizeof v);
        benchmark::DoNotOptimize(v);
        break;
    }
    case SQL_TIMESTAMP:
        benchmark::DoNotOptimize(dataHora(p));
        break;
    default:
        break;
    }
}

/// What a bare statement read: its rows, and the first column of the first row when that is a
/// non-null integer (an ID; else 0).
struct TLidas
{
    int linhas = 0;
    int primeiroInteiro = 0;
};

/// Prepares pSql, binds each of pValores as a text of its own length (as the data layer binds
/// parameters), and decodes every column of every row.
inline TLidas consultaComTextos(Firebird::IAttachment *pAnexo, Firebird::ITransaction *pTr,
                                Firebird::ThrowStatusWrapper &pStatus, const char *pSql,
                                const std::vector<QString> &pValores)
{
    Firebird::IStatement *cmd =
        pAnexo->prepare(&pStatus, pTr, 0, pSql, 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata *original = cmd->getInputMetadata(&pStatus);
    Firebird::IMetadataBuilder *construtor = original->getBuilder(&pStatus);
    for (unsigned i = 0; i < pValores.size(); ++i) {
        construtor->setType(&pStatus, i, SQL_VARYING + 1);
        construtor->setLength(&pStatus, i,
                              unsigned(std::max<qsizetype>(32, pValores[i].size() * 2)));
        construtor->setCharSet(&pStatus, i, 53);
    }
    Firebird::IMessageMetadata *entrada = construtor->getMetadata(&pStatus);
    construtor->release();
    original->release();
    std::vector<unsigned char> parametros(entrada->getMessageLength(&pStatus), 0);
    for (unsigned i = 0; i < pValores.size(); ++i) {
        const QByteArray bytes = CodePage1252::Codifica(pValores[i]);
        const auto tamanho = static_cast<unsigned short>(bytes.size());
        unsigned char *destino = parametros.data() + entrada->getOffset(&pStatus, i);
        std::memcpy(destino, &tamanho, sizeof tamanho);
        std::memcpy(destino + 2, bytes.constData(), tamanho);
    }
    Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&pStatus);
    const std::vector<TColuna> lista = colunas(saida, pStatus);
    std::vector<unsigned char> linha(saida->getMessageLength(&pStatus));
    Firebird::IResultSet *cursor =
        cmd->openCursor(&pStatus, pTr, entrada, parametros.data(), saida, 0);
    TLidas lidas;
    while (cursor->fetchNext(&pStatus, linha.data()) == Firebird::IStatus::RESULT_OK) {
        if (lidas.linhas++ == 0 && !lista.empty() && lista.front().tipo == SQL_LONG
            && !nulo(linha.data(), lista.front()))
            std::memcpy(&lidas.primeiroInteiro, linha.data() + lista.front().deslocamento,
                        sizeof lidas.primeiroInteiro);
        for (const TColuna &c : lista)
            decodifica(linha.data(), c);
    }
    cursor->close(&pStatus);
    saida->release();
    entrada->release();
    cmd->free(&pStatus);
    return lidas;
}

} // namespace LeituraCrua
