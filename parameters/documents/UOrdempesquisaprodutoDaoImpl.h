#pragma once
// Data access of table ORDEMPESQUISAPRODUTO, keyed by branch and search field.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UOrdempesquisaproduto.h"

class TOrdempesquisaprodutoDaoImpl
    : public TDaoDaFilial<TOrdempesquisaproduto, TColOrdempesquisaproduto>
{
public:
    explicit TOrdempesquisaprodutoDaoImpl(TFbConexao &pConexao);

    /// The row of that branch and field; none when there is none.
    std::optional<TOrdempesquisaproduto> FRetorna(const QString &pCodempresa, int pCodpesq) const
    {
        return primeiro(condicao(pCodempresa, pCodpesq));
    }
    /// The branch's fields in ascending search order; none when it has none.
    std::optional<TColOrdempesquisaproduto> FRetornaColecao(const QString &pCodEmpresa) const
    {
        return lista(CondicaoFilial(pCodEmpresa), QStringLiteral("ORDEMPESQ"));
    }
    bool FDeleta(const QString &pCodempresa, int pCodpesq) const
    {
        return deleta(condicao(pCodempresa, pCodpesq));
    }

private:
    static TCondicao condicao(const QString &pCodempresa, int pCodpesq);
};
