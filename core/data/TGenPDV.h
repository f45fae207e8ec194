#pragma once
// Per-branch generators of point-of-sale orders, sales documents (DAV) and pre-sales.
#include <QString>

class TFbConexao;

class TGenPDV
{
public:
    explicit TGenPDV(TFbConexao &Conexao);

    /// Next free point-of-sale (or DAV) order number of the branch, skipping codes in PEDIDOC.
    int FProximoCodGenPDV(const QString &CodEmpresa, bool pUsaDAV);
    int FProximoCodGenPreVenda(const QString &CodEmpresa);
    int FRetornaUltimoCodPedido(const QString &pCodEmpresa, bool pDAV);
    /// Raises "Problemas ao atualizar generator." + CR + "Motivo: " + reason.
    void PAtualizaGenerator(const QString &pNomeGenerator, int Valor, bool pForcaAtualizacao);
    bool FCriaGenerator(const QString &pNomeGenerator);
    bool FDropGenerator(const QString &pNomeGenerator);
    /// On the shared connection.
    static bool verificaExistencia(const QString &pNomeGenerator);

private:
    int proximo(const QString &pGerador, const QString &pCodEmpresa, bool pIgnoraFaturadoX);
    qint64 avanca(const QString &pGerador, qint64 pPasso);

    TFbConexao &MConexao;
};
