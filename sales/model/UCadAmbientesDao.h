#pragma once
// Data access of table AMBIENTE, the register of the rooms an item of a quotation or DAV can be
// split over.
#include "core/data/ColunasDao.h"
#include "sales/model/UDocumentoambiente.h"

#include <optional>

class TFbConexao;

class TCadAmbientesDao : public TDaoPorChave<TCadAmbientes, TColCadAmbientes>
{
public:
    explicit TCadAmbientesDao(TFbConexao &pConexao);

    /// The room of that name (the argument carries the name); none when there is none.
    std::optional<TCadAmbientes> FRetorna(const QString &pCodAmbiente) const;
    /// The room of that code, given as text; none when there is none.
    std::optional<TCadAmbientes> FRetornaConsulta(const QString &pCodAmbiente) const;
    /// None (not an empty list) when no room qualifies.
    std::optional<TColCadAmbientes> FRetornaColecao(const TCondicao &pCondicao = {}) const;
    /// A new room gets the highest code plus 1 (1 for the first), whatever code the object holds.
    bool FInsere(const TCadAmbientes &pObjCadAmbiente) const;
    /// The name of the room of the object's code.
    bool FUpdate(const TCadAmbientes &pObjCadAmbiente) const;
    bool FDeleta(const QString &pCodAmbiente) const;
};
