#pragma once
// Keeps two stations from working on the same order at once: the order header (PEDIDOC) says
// whether it is in use (REGISTROEMUSO "S"/"N") and by whom (USADOPOR, a user or a machine name).
// The marks are advisory and stay set when a program ends without releasing them.
#include <QString>

class TFbConexao;

struct TDadosPedido
{
    QString vCodEmpresa;
    QString vTipoPedido;
    QString vCodPedido;
    QString vCodCliente;
    QString VUsuario; ///< who takes the order
};

struct TStatusPedido
{
    QString vRegistroEmUso;
    QString vUsadoPor;
};

class TClassControlePedido
{
public:
    /// On the program's shared connection.
    explicit TClassControlePedido(const TDadosPedido &pDados);
    TClassControlePedido(const TDadosPedido &pDados, TFbConexao &pConexao);

    /// Empty values for an order that does not exist (not in use).
    TStatusPedido PedidoEmUso() const;
    /// Takes the order when it is free or already held by the same name, in one statement so two
    /// stations cannot both take it; false when another holds it. Runs on the caller's
    /// transaction, which the caller commits.
    bool TravaPedidoParaUso() const;
    bool TravaPedidoParaUso(const QString &pNomeMaquina) const;
    void LiberaPedidoParaUso() const;

    /// Releases every order the user holds in the logged branch; a failure is swallowed. Inside
    /// a caller's transaction the caller ends it.
    static void LiberaTodosPedidosUsuario(const QString &pUsuario);
    static void LiberaTodosPedidosUsuario(const QString &pUsuario, TFbConexao &pConexao);
    /// Marks free (USADOPOR kept) the type '55' orders the machine holds in the branch.
    static void LiberaTodosPedidosMaquina(const QString &pNomeMaquina, const QString &pCodEmpresa,
                                          TFbConexao &pConexao);
    /// Whether the user holds an order in any branch.
    static bool FExistePedidoBloqueadoUsuario(const QString &pUsuario, TFbConexao &pConexao);
    /// Running processes of this machine with that executable name, in any case.
    static int FQntdProcessoRodando(const QString &pNomeExecutavel);

private:
    bool trava(const QString &pUsadoPor) const;

    TFbConexao &m_conexao;
    TDadosPedido m_dados;
};
