#pragma once
// The floor of the read benchmarks: the columns of a row fetched through the raw Firebird API,
// each decoded into its C++ value as the query wrapper does. Header-only: bench_support links
// neither Firebird nor the platform library.
#include "platform/CodePage1252.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>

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

} // namespace LeituraCrua
