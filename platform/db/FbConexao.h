#pragma once
// One attachment to a Firebird database (embedded engine for a plain file path, a server for
// "host:path" or "host/port:path"), with at most one explicit transaction.
#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
class IXpbBuilder;
} // namespace Firebird

struct TFbParametros
{
    QString Banco; ///< Firebird's connection text
    QString Usuario;
    QString Senha;
    int Dialeto = 1;
    QString CharSet = QStringLiteral("WIN1252");
};

class TFbConexao
{
public:
    TFbConexao();
    ~TFbConexao();
    TFbConexao(const TFbConexao &) = delete;
    TFbConexao &operator=(const TFbConexao &) = delete;

    /// Attaches; throws EBancoDados with a Portuguese text. An open attachment is closed first.
    void Abre(const TFbParametros &pParametros);
    /// Detaches; an open explicit transaction is rolled back, never committed half-done.
    void Fecha() noexcept;
    bool Aberta() const;
    const TFbParametros &Parametros() const;
    void DefineParametros(const TFbParametros &pParametros);

    /// Creates the database file (default character set from the parameters, SQL dialect from
    /// the parameters) and leaves this connection attached to it. Forced writes off trades
    /// safety on a power cut for speed: for test databases only.
    void CriaBanco(const TFbParametros &pParametros, int pTamanhoPagina = 8192,
                   bool pEscritaForcada = true);
    /// Attaches again with forced writes switched on: every page reaches the disk before a
    /// commit returns, so a power cut cannot corrupt the file. Kept in the database file.
    void LigaEscritaForcada();
    /// Drops the attached database (its file is deleted).
    void ApagaBanco();

    bool EmTransacao() const;
    /// Read committed, waiting on locks. Throws when one is already open.
    void IniciaTransacao();
    void ConfirmaTransacao();
    void CancelaTransacao();
    /// Number of the explicit transaction last begun here, unique in the process: tells one
    /// transaction from the next, so that a routine can end only the one it began.
    quint64 NumeroTransacao() const;

    /// Raised when an open attachment is closed or reopened, so that prepared statements of the
    /// old one are prepared again.
    quint64 Geracao() const;

    // For the statement class of this layer.
    Firebird::IAttachment *Anexo() const;
    Firebird::ITransaction *TransacaoExplicita() const;
    /// A new read-committed transaction the caller ends.
    Firebird::ITransaction *NovaTransacao() const;

private:
    void anexa(Firebird::IXpbBuilder *pDpb);

    struct Impl;
    std::unique_ptr<Impl> d;
};

/// Version of the Firebird library this program runs on (the embedded engine, or the client of a
/// server), as "3.0.11.33637".
QString VersaoFirebirdLocal();

/// Whether a connection text names a database on a server ("host:path", "host/port:path",
/// "inet://…", "\\host\path") rather than a file this process opens with the embedded engine.
/// The file of a server's database lies on the server's machine: only the engine reaches it.
bool BancoNoServidor(const QString &pBanco);
