#pragma once
// Data access of table PAISES, the register of countries.
#include "core/data/ColunasDao.h"
#include "parameters/company/UPaises.h"

class TFbConexao;

class TPaisesDao : public TDaoPorChave<TPaises, TColPaises>
{
public:
    explicit TPaisesDao(TFbConexao &pConexao);

    /// The rows the condition (which carries its own WHERE) selects, every row for a blank one;
    /// none when no row comes.
    std::optional<TColPaises> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// None when no country has the code.
    std::optional<TPaises> Retorna(const QString &pCodpais) const;
    /// Writes answer true once they ran, also when no row was touched; failures raise the shared
    /// texts of TPaisesDao.
    bool Insere(const TPaises &pPais) const;
    bool Update(const TPaises &pPais) const;
    bool Deleta(const QString &pCodpais) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColPaises &pLista) const;
    bool UpdateColecao(const TColPaises &pLista) const;
    /// The code of the first country whose name, in capitals, holds BRASIL; empty when none.
    QString RetornaPaisBrasil() const;
};
