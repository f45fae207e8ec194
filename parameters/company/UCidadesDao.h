#pragma once
// Data access of table CIDADES.
#include "core/data/ColunasDao.h"
#include "core/session/UCidades.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCidadesDao : public TDaoPorChave<TCidades, TColCidades>
{
public:
    explicit TCidadesDao(TFbConexao &pConexao);

    /// None when no city has the code.
    std::optional<TCidades> FRetorna(const QString &pCodcidade) const;
    /// By IBGE municipality code; none when no city has it.
    std::optional<TCidades> FRetorna2(const QString &pCodmunicipio) const;
    /// The cities the condition selects (all for an empty one); none when no row matches.
    std::optional<TColCidades> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The state's cities; with pSoComMunicipio only those with a municipality code.
    std::optional<TColCidades> RetornaColecao(const QString &pEstado, bool pSoComMunicipio) const;
    /// Every city by state, name and code. Raises the failure's text + CR + its class.
    std::optional<TColCidades> RetornaTodasCidades() const;
    /// True once the statement ran; failures raise the shared texts of TCidadesDao.
    bool FInsere(const TCidades &pCidades) const;
    bool FUpdate(const TCidades &pCidades) const;
    bool FDeleta(const QString &pCodcidade) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCidades &pLista) const;
    bool FUpdateColecao(const TColCidades &pLista) const;
};
