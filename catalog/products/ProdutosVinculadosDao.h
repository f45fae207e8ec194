#pragma once
// The reading both registers that tie one product to others give for cloning a product.
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"

#include <QString>

#include <optional>
#include <typeinfo>

namespace ProdutosVinculados {

/// Raises the failure's message, a line break and its class name.
[[noreturn]] inline void relancaComClasse(const std::exception &pErro)
{
    lancaMantendoCodigos(mensagemDe(pErro) + QStringLiteral("\r\n") + NomeClasse(typeid(pErro)),
                         pErro);
}

/// The rows of pTabela whose pColunaBase is pCodProd, joined to PRODUTO on pColunaVinculado,
/// ordered by the first column; pLinha turns the current row into a record. None for a blank
/// code (no query) or no row.
template <class TCol, class TLinha>
std::optional<TCol> paraClonagem(TFbConexao &pConexao, const QString &pTabela,
                                 const QString &pColunaBase, const QString &pColunaVinculado,
                                 const QString &pCodProd, TLinha pLinha)
{
    if (pCodProd.trimmed().isEmpty())
        return std::nullopt;
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(QStringLiteral("SELECT T.%2, T.%3, T.PERCENTUAL, T.FATORCONVERSAO, P.DESCRICAO,"
                               " P.REFERENCIA, P.UNIDADEENT, P.UNIDADESAIDA FROM %1 T"
                               " INNER JOIN PRODUTO P ON P.CODPROD = T.%3"
                               " WHERE T.%2 = :CODPROD ORDER BY 1")
                    .arg(pTabela, pColunaBase, pColunaVinculado));
        qry.ParamByName(QStringLiteral("CODPROD")).AsString(pCodProd);
        qry.Open();
        TCol lista;
        for (; !qry.Eof(); qry.Next()) {
            typename TCol::value_type item;
            pLinha(item, qry.Fields(0).AsString(), qry.Fields(1).AsString());
            item.Percentual = qry.Fields(2).AsFloat();
            item.Fatorconversao = qry.Fields(3).AsFloat();
            item.Descricao = qry.Fields(4).AsString();
            item.Referencia = qry.Fields(5).AsString();
            item.Unidadeent = qry.Fields(6).AsString();
            item.Unidadesaida = qry.Fields(7).AsString();
            lista.append(item);
        }
        if (lista.isEmpty())
            return std::nullopt;
        return lista;
    } catch (const std::exception &e) {
        relancaComClasse(e);
    }
}

} // namespace ProdutosVinculados
