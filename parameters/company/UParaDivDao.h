#pragma once
// Data access of table PARADIV, the company-wide key-value parameters.
#include "parameters/company/UParaDiv.h"
#include "platform/SegredoGuardado.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

/// The names whose values are passwords, tokens or access keys: their value columns are kept
/// enciphered (the columns of PARADIV and PARADIVEMP alike).
bool ParametroSecreto(const QString &pNome);

/// The value columns of a key-value entry as stored (enciphered for a secret name) and as read.
template <class TEntrada> TEntrada ParametroGuardado(TEntrada pEntrada, const QString &pNome)
{
    if (ParametroSecreto(pNome)) {
        pEntrada.CampoString = SegredoGuardado::Cifra(pEntrada.CampoString);
        pEntrada.CampoBlob = SegredoGuardado::Cifra(pEntrada.CampoBlob);
    }
    return pEntrada;
}
template <class TEntrada> TEntrada ParametroLido(TEntrada pEntrada, const QString &pNome)
{
    if (ParametroSecreto(pNome)) {
        pEntrada.CampoString = SegredoGuardado::Decifra(pEntrada.CampoString);
        pEntrada.CampoBlob = SegredoGuardado::Decifra(pEntrada.CampoBlob);
    }
    return pEntrada;
}

/// Runs the one write of the key-value DAOs; true, or raises "Ocorreu um erro ao tentar inserir
/// ou atualizar os dados da " + pClasseDao + "." + CR + "Motivo: " + the reason.
bool gravaParametro(TFbConexao &pConexao, const QString &pSql,
                    const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                    const QString &pClasseDao);

class TParaDivDao
{
public:
    explicit TParaDivDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Always an entry: an empty one (no name, no kind, zero values) when no row has the name,
    /// which is compared exactly (readers ask in capitals).
    TParaDiv Retorna(const QString &pParametro) const;
    /// None when the table is empty.
    std::optional<TColParaDiv> RetornaColecao() const;
    /// Inserts the row of the name or replaces it whole. True, or raises "Ocorreu um erro ao
    /// tentar inserir ou atualizar os dados da TParaDivDao." + CR + "Motivo: " + the reason.
    bool AlteraOuInsere(const TParaDiv &pParadiv) const;
    /// Stops at the first failure; true for an empty list.
    bool InsereColecao(const TColParaDiv &pParadiv) const;

private:
    TFbConexao &vConexao; // not owned
};
