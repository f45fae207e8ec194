#pragma once
// Data access of table FORPGTO, the payment forms.
#include "core/data/ColunasDao.h"
#include "parameters/company/UForpgto.h"

#include <QString>

#include <optional>

class TFbConexao;

class TForpgtoDao : public TDaoPorChave<TForpgto, TColForpgto>
{
public:
    explicit TForpgtoDao(TFbConexao &pConexao);

    /// The forms the condition selects (all for an empty one); none when no row matches.
    std::optional<TColForpgto> FRetornaColecao(const TCondicao &pCondicao) const;
    /// None when no form has the code.
    std::optional<TForpgto> FRetorna(const QString &pCodforma) const;
    /// True when a row was touched (an update never changes the code); failures raise the
    /// shared texts of TForpgtoDao.
    bool FInsere(const TForpgto &pForpgto) const;
    bool FUpdate(const TForpgto &pForpgto) const;
    bool FDeleta(const QString &pCodforma) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColForpgto &pLista) const;
    bool FUpdateColecao(const TColForpgto &pLista) const;
};
