#pragma once
// Data access of table CLIENTE through the generic DAO, keeping the complement, cities and states
// of a customer in step with its row, and the customer queries other modules need.
#include "core/data/UGenericDAO.h"
#include "partners/records/UCliente.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TCidadesDao;
class TClientDataSet;
class TCompclieDao;
class TEstadosDao;
class TFbConexao;

class TClienteDao : public TGenericDAOTipado<TCliente>
{
public:
    explicit TClienteDao(TFbConexao &pConexao);
    ~TClienteDao() override;

    /// Completed with its complement, cities and states; none when no customer has the code.
    std::optional<TCliente> FRetorna(const QString &pCodcliente);
    /// By the customer's id in the web system.
    std::optional<TCliente> FRetorna(qint64 pIdClienteJava);
    /// The first customer the database gives with exactly that CPF/CNPJ.
    std::optional<TCliente> FRetornaCPFCNPJ(const QString &pCPFCNPJ);
    /// Among the customers with that CPF/CNPJ, the one of pCodCliente, else the first read.
    std::optional<TCliente> FRetornaCPFCNPJ(const QString &pCPFCNPJ, const QString &pCodCliente);
    /// Every customer the condition selects (all for an empty one), each completed.
    std::optional<TColCliente> FRetornaColecao(const TCondicao &pCondicao = TCondicao());
    /// Looks up the complement, the three cities and the three states, each a record of its own.
    void PreencheCamposComplementares(TCliente &pCliente);

    /// The complement first (when it has a code), then every column of the customer. True, or
    /// raises.
    bool FInsere(const TCliente &vpObjCliente);
    bool FUpdate(const TCliente &vpObjCliente);
    bool FDeleta(const QString &pCodcliente);
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColCliente &vpColeCliente);
    bool FUpdateColecao(const TColCliente &vpColeCliente);

    /// Open and overdue receivables (of every branch when PARAPDV says so) and cheques (of the
    /// branch), as of pDataMov less the grace days.
    void RetornaValoresEmAberto(const QString &pCodEmpresa, const QString &pCodCliente,
                                const QDate &pDataMov, double &pVlrReceberAberto,
                                double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                double &pVlrChequeAtrasado, bool vOrdemServico);
    /// Credits of any branch.
    bool possuiCredito(const QString &pCodCliente);
    /// PARAFAT's setting that blocks a CPF/CNPJ already registered (stored as 0).
    bool RetornarBloqueiaCPFCGC();
    /// The customer's default bank and wallet for slips. Raises "Houve um erro ao alterar dados
    /// do cliente." + CR + reason.
    bool AlteraCamposKOV(const QString &pCodCliente, const QString &pCodBanco,
                         const QString &pCodCart);
    /// False, running nothing, for a blank code or token. Raises "Houve um problema ao atualizar
    /// a tabela CLIENTE." + CR + reason + CR + its class; the token is never part of a message.
    bool GravaConfiguracaoOstrabank(const QString &pCodCliente, const QString &pToken);
    /// Empty for a blank code, an unknown customer or no settings.
    QString RetornaConfiguracaoOstrabank(const QString &pCodCliente);
    /// The customer listing by name, with the cities joined; pCampos: columns of CLIENTE or
    /// CIDADES as the catalogue has them, each optionally qualified, or "*" (anything else
    /// raises), CLIENTE.CGCCPF shown with its punctuation. Raises "Não foi possível retornar os
    /// registros da tabela de clientes." + CR + "Motivo: " + reason.
    void carregaLista(const QString &pCampos, const TCondicao &pCondicao, TClientDataSet &pClient);
    /// "COLUNA=caption" of the customer columns grids show.
    static QStringList RetornaDicionario();

protected:
    /// A column the row leaves NULL gives 0 also where a new customer starts otherwise.
    QVariant PreencheObjeto(const TQueryBdeDbExpress &pDataSet) override;

private:
    std::optional<TCliente> completo(std::optional<TCliente> pCliente);
    TCompclieDao &compclie();
    TCidadesDao &cidades();
    TEstadosDao &estados();

    std::unique_ptr<TCompclieDao> vCompclieDAO; // each made on first use
    std::unique_ptr<TCidadesDao> vCidadesDAO;
    std::unique_ptr<TEstadosDao> vEstadosDAO;
};
