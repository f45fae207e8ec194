#pragma once
// Data access of table MODELORELATORIODAV, several rows per branch, all selected by branch; writes
// answer true once they ran.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UModelorelatoriodav.h"

class TModelorelatoriodavDaoImpl : public TDaoDaFilial<TModelorelatoriodav, TColModelorelatoriodav>
{
public:
    explicit TModelorelatoriodavDaoImpl(TFbConexao &pConexao);

    /// The branch's report models; none when it has none.
    std::optional<TColModelorelatoriodav> FRetornaColecao(const QString &pCodempresa) const
    {
        return TDaoDaFilial::FRetornaColecao(CondicaoFilial(pCodempresa));
    }
};
