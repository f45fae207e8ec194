#include "catalog/ServicosProduto.h"

#include "catalog/products/UGradeDaoImpl.h"
#include "catalog/products/USubgradeDaoImpl.h"
#include "core/funcoes/funcoes.Servicos.h"

void RegistraServicosProduto()
{
    funcoes::TServicos &servicos = funcoes::Servicos();
    servicos.DescricaoGrade = [](TFbConexao &pConexao,
                                 const QString &pCodGrade) -> std::optional<QString> {
        const auto grade = TGradeDaoImpl(pConexao).FRetorna(pCodGrade);
        if (!grade)
            return std::nullopt;
        return grade->Descricao;
    };
    servicos.Subgrade = [](TFbConexao &pConexao,
                           const QString &pCodSubgrade) -> std::optional<funcoes::TSubgradeResumo> {
        const auto subgrade = TSubgradeDaoImpl(pConexao).FRetorna(pCodSubgrade);
        if (!subgrade)
            return std::nullopt;
        return funcoes::TSubgradeResumo{subgrade->Tipodivisao, subgrade->Descsubgrade};
    };
}
