#pragma once
// Data access of table CADSEGM.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UCadsegm.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TCadsegmDao.
class TCadsegmDao : public TCadastroDao<TCadsegm, TColCadsegm>
{
public:
    explicit TCadsegmDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColCadsegm> FRetornaColecao() const { return lista(TCondicao()); }
    std::optional<TCadsegm> FRetorna(const QString &pCodsegmento) const;
    bool FDeleta(const QString &pCodsegmento) const;
};
