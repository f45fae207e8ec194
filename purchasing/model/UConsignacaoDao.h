#pragma once
// Data access of table CONSIGNACAO, the consignments of goods from suppliers and to customers.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UConsignacao.h"

#include <optional>

class TFbConexao;

class TConsignacaoDao : public TDaoPorChave<TConsignacao, TColConsignacao>
{
public:
    explicit TConsignacaoDao(TFbConexao &pConexao);

    /// Every row; none when the table is empty.
    std::optional<TColConsignacao> FRetornaColecao() const;
    std::optional<TConsignacao> FRetorna(int pIdconsignacao) const;
    /// The first row the condition selects; none for an empty condition (nothing is read).
    std::optional<TConsignacao> FRetorna(const TCondicao &pCondicao) const;
    /// The consignments of the product and grade of that agent in the branch, of that document
    /// when it is not empty, whatever the agent type; none when nothing matches.
    std::optional<TColConsignacao> RetornaConsignacao(const QString &pCodEmpresa,
                                                      const QString &pCodigoAgente,
                                                      const QString &pCodProd,
                                                      const QString &pCodGrade,
                                                      const QString &pDocumento) const;
    /// True, or raises the shared insert text of the DAO.
    bool FInsere(const TConsignacao &pConsignacao) const;
    /// False when no row has the record's id.
    bool FUpdate(const TConsignacao &pConsignacao) const;
    /// True, also when no row has the id.
    bool FDeleta(int pIdconsignacao) const;
    /// Stop with false at the first record that gives false.
    bool FInsereColecao(const TColConsignacao &pLista) const;
    bool FUpdateColecao(const TColConsignacao &pLista) const;
    /// The next value of generator GEN_IDCONSIGNACAO; each call uses one up.
    int RetornaProximoIdConsignacao() const;
};
