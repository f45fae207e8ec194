#pragma once
// Data access of table RELACAOLOCALIZACAOPRODUTO, the products kept at each stock location.
#include "catalog/products/URelacaoLocalizacaoProduto.h"
#include "core/data/UGenericDAO.h"

#include <optional>

class TCondicao;
class TFbConexao;

/// Reading failures raise a fixed sentence, a line break and the database's message.
class TRelacaoLocalizacaoProdutoDao : public TGenericDAOTipado<TRelacaoLocalizacaoProduto>
{
public:
    explicit TRelacaoLocalizacaoProdutoDao(TFbConexao &pConexao);

    using TGenericDAOTipado::Deleta;
    /// The first relation under the condition, which may end in its own ORDER BY.
    std::optional<TRelacaoLocalizacaoProduto> RetornaOrdemImpressao(const TCondicao &pCondicao);
    /// The relations with their product's description and grade description; none when
    /// nothing matches. The condition names the columns with their table
    /// (RELACAOLOCALIZACAOPRODUTO, PRODUTO, COMPPROD).
    std::optional<TColRelacaoLocalizacaoProduto>
    RetornaListaComDescProd(const TCondicao &pCondicao);

    /// The grade description of a relation's row: "GRADE PADRÃO", the common grade's or the two
    /// subgrades' descriptions, upper case, as the locations window shows them too.
    static QString DescricaoGradeSql();

protected:
    QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet) override;
};
