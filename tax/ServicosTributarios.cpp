#include "tax/ServicosTributarios.h"

#include "core/funcoes/funcoes.Servicos.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UCst_ipiDaoImpl.h"

void RegistraServicosTributarios()
{
    funcoes::TServicos &servicos = funcoes::Servicos();
    servicos.ExisteCstIpi = [](TFbConexao &pConexao, const QString &pCodigo) {
        return TCst_ipiDaoImpl(pConexao).FRetorna(pCodigo).has_value();
    };
    servicos.ExisteCstCfop = [](TFbConexao &pConexao, const QString &pCodtribut,
                                const QString &pCfop) {
        return TCst_cfopDao(pConexao).FRetorna(pCodtribut, pCfop).has_value();
    };
    servicos.InsereCstCfop = [](TFbConexao &pConexao, const QString &pCodtribut,
                                const QString &pCfop) {
        return TCst_cfopDao(pConexao).FInsere(TCst_cfop{pCodtribut, pCfop});
    };
}
