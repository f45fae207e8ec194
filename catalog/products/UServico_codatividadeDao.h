#pragma once
// Data access of table SERVICO_CODATIVIDADE.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UServico_codatividade.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TServico_codatividadeDao.
class TServico_codatividadeDao
    : public TCadastroDao<TServico_codatividade, TColServico_codatividade>
{
public:
    explicit TServico_codatividadeDao(TFbConexao &pConexao);

    /// None when the table is empty.
    std::optional<TColServico_codatividade> FRetornaColecao() const { return lista(TCondicao()); }
    std::optional<TServico_codatividade> FRetorna(const QString &pCodprod,
                                                  const QString &pCodmunicipio) const;
    bool FDeleta(const QString &pCodprod, const QString &pCodmunicipio) const;
};
