#pragma once
// A test database with one product, "000001" of grade "0000" in branch "01", and short ways to
// post its movements and read back the ledger and the branch balance.
#include "tests/support/BancoModelo.h"

#include <QDate>
#include <QString>

#include <optional>

struct TMovimentoDeTeste
{
    const char *tipo;
    int dia; // of January 2024
    double quantidade;
    double custo;
    const char *documento;
    const char *tipoAgente = "F";
    const char *codigoAgente = "000001";
    int item = 0; // ID_ITEM
};

struct TLinhaKardex
{
    double estoqant = 0, precmedant = 0, precocusto = 0, precomedio = 0, quantidade = 0;
};

struct TSaldoDeTeste
{
    double estoque = 0, precocusto = 0, precomedio = 0;
};

class TEstoqueDeTeste : public TBancoModelo
{
public:
    TEstoqueDeTeste();
    static QDate Dia(int pDia) { return QDate(2024, 1, pDia); }
    /// Posts through PGRAVA_MVGERAL_COM_ID on pConexao (the test's own when none).
    void Move(const TMovimentoDeTeste &pMovimento, const QString &pOperacao = QStringLiteral("I"),
              TFbConexao *pConexao = nullptr);
    /// Posts through PGRAVA_MVGERAL, which takes no item id.
    void MoveSemItem(const TMovimentoDeTeste &pMovimento, const QString &pOperacao);
    std::optional<TLinhaKardex> Linha(const QString &pDocumento);
    std::optional<TSaldoDeTeste> Saldo(const QString &pProduto = QStringLiteral("000001"));
    /// One value of the first row of pSql (a one-column SELECT); empty when there is no row.
    QString Valor(const QString &pSql);
};

/// The same for materials: material "000001" of grade "000" in branch "01", with the cost
/// price written into the balance (PARAMAT.ATUALIZARPC "S").
class TEstoqueMateriaisDeTeste : public TBancoModelo
{
public:
    TEstoqueMateriaisDeTeste();
    /// Posts through PGRAVA_MVGERALMAT on pConexao (the test's own when none).
    void Move(const TMovimentoDeTeste &pMovimento, const QString &pOperacao = QStringLiteral("I"),
              TFbConexao *pConexao = nullptr, const QString &pGrade = QStringLiteral("000"));
    std::optional<TLinhaKardex> Linha(const QString &pDocumento);
    std::optional<TSaldoDeTeste> Saldo();
};

/// Waits until another attachment runs a statement (a posting waiting for a lock held by the
/// test's connection), read by a third connection.
void EsperaOutraConexaoBloqueada(TBancoDeTeste &pBanco);
