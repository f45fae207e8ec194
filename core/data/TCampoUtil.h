#pragma once
// Column kinds and their Firebird types, and the creation and change of single columns.
#include <QString>

class TFbConexao;
class TQueryBdeDbExpress;

enum class TpDominio { tdVarchar, tdInteger, tdDouble, tdDate, tdBlob, tdChar };

class TTipoDominio
{
public:
    /// "varchar(30)", "integer", ...
    static QString getDominio(TpDominio pTipo, int pTamanho);
    /// The kind of a type name; unknown names give tdVarchar.
    static TpDominio getDominio(const QString &pNome);
};

/// Each statement runs in a transaction of its own, confirmed at once, unless the caller has one
/// open: then it belongs to the caller's, which the caller ends. A change the engine refuses
/// (NOT NULL over rows without a value, a narrowing type) is reported, never forced.
class TCampoUtil
{
public:
    static bool CampoExiste(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo);
    /// False when the query is not open.
    static bool campoExiste(const TQueryBdeDbExpress &pQuery, const QString &pCampo);
    /// pValorPadrao: constant of the calling code; also written into the rows already there.
    /// With a default inside a caller's transaction it raises before any change: the rows can
    /// only be filled once the new column is committed.
    static void CriaCampo(TFbConexao &pConexao, const QString &pNomeDaTabela,
                          const QString &pNomeDoCampo, TpDominio pTipo, int pTamanho, bool pNulo,
                          const QString &pValorPadrao);
    /// Type change, back-fill of empty rows with pValorPadrao, then the nullability (by DDL).
    static void AlteraCampo(TFbConexao &pConexao, const QString &pNomeDaTabela,
                            const QString &pNomeDoCampo, TpDominio pTipo, int pTamanho, bool pNulo,
                            const QString &pValorPadrao);
    static void DefineNotNull(TFbConexao &pConexao, const QString &pNomeDaTabela,
                              const QString &pNomeDoCampo, bool pNotNull);
};
