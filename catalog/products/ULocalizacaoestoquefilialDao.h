#pragma once
// Data access of table LOCALIZACAOESTOQUEFILIAL: the stock locations of each branch, their tree
// and their formatted address.
#include "catalog/products/ULocalizacaoestoquefilial.h"
#include "core/data/UGenericDAO.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class TCondicao;
class TFbConexao;

/// How a long read reports its progress: the maximum once, then one step per location.
struct TProgressoLocalizacao
{
    std::function<void(int pMaximo)> Maximo;
    std::function<void()> Avanca;
};

/// The children of one parent location, in sibling order, under the parent's number as text.
using TListaEstruturada = QList<std::pair<QString, TColLocalizacaoestoquefilial>>;

/// Reading failures raise a fixed sentence, a line break and the database's message.
class TLocalizacaoestoquefilialDao : public TGenericDAOTipado<TLocalizacaoestoquefilial>
{
public:
    explicit TLocalizacaoestoquefilialDao(TFbConexao &pConexao);

    using TGenericDAOTipado::Deleta;
    /// The rows under the condition (which may end in its own ORDER BY); none when no row matches.
    std::optional<TColLocalizacaoestoquefilial> RetornaLista(const TCondicao &pCondicao);
    /// The row of the record's branch and number.
    bool Deleta(const TLocalizacaoestoquefilial &pLocalizacao);
    /// False at the first failure.
    bool DeletaLista(const TColLocalizacaoestoquefilial &pLista);
    /// Each entry's own row (branch and number); false at the first failure.
    bool AtualizaLista(const TColLocalizacaoestoquefilial &pLista);
    /// ORDEMTREEVIEW of each listed location becomes its position, from 1; false without a list.
    bool AtualizaOrdemTreeView(const TColLocalizacaoestoquefilial *pLista);
    /// The locations under the condition with their register nickname. pExibeLocalComProduto
    /// picks the last-level ones: 0 those with products, 1 those without (their products are
    /// not read), 2 all. None when no row matches.
    std::optional<TColLocalizacaoestoquefilial> RetornaListaComProdutos(const TCondicao &pCondicao,
                                                                        int pExibeLocalComProduto);
    /// The same grouped by parent in sibling order; pProcessaEventos keeps the program
    /// answering during a long read.
    std::optional<TListaEstruturada>
    RetornaListaEstruturada(const TCondicao &pCondicao, int pExibeLocalComProduto,
                            bool pProcessaEventos, const TProgressoLocalizacao *pProgresso,
                            bool pRetornaRelacaoProduto);
    /// The path from the root to the location of that number in that branch, each part
    /// separated by " > " (at most 1000 characters); empty when not found.
    QString RetornaEnderecoFormatado(int pIdLocalizacao, const QString &pCodEmpresa);
    /// The logged user's access level for a screen: "3" for total access, else ACESSOS.NIVELACESS;
    /// empty when none.
    QString BuscaAcessosTelaLocalizacao(const QString &pForm);

protected:
    QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet) override;

private:
    std::optional<TColLocalizacaoestoquefilial>
    leComProdutos(const TCondicao &pCondicao, const QString &pOrdem, int pExibeLocalComProduto,
                  bool pLeRelacoes, bool pProcessaEventos, const TProgressoLocalizacao *pProgresso);
};
