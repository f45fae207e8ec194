#pragma once
// Small questions to the database that every layer asks: does a row, table or column exist, the
// next value of a generator, one column of one row, the generic INSERT and UPDATE of a table,
// who is connected, and whether the Firebird versions suit the system.
#include "core/data/TCondicao.h"
#include "core/data/TConstraintDao.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TFbConexao;

/// One value read by RetornaValorTabela, converted on demand.
class TResult
{
public:
    explicit TResult(QVariant pData = QVariant())
        : fData(std::move(pData))
    {}

    const QVariant &AsVariant() const { return fData; }
    /// Numbers in the program's number format; NULL gives the empty text.
    QString AsString() const;
    /// 0 when the text is not an integer.
    int AsInteger() const;
    /// 0 when the text is not a number; a date gives its day count.
    double AsFloat() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    /// True only for exactly "S" or "1".
    bool AsBoolean() const;

private:
    QVariant fData;
};

namespace TFuncoesBD {

/// Raises "Deve ser informado no mínimo um parâmetro." without condition columns.
bool ExisteRegistro(TFbConexao &pConexao, const QString &pTabela, const QStringList &pParams,
                    const QVariantList &pValues, const QList<QChar> &pTipos);
/// pTipos: 'D' date, 'F' double, 'I' integer, 'S' text; any other leaves the parameter NULL.
/// Raises "Quantidade de parâmetros, valores e tipos devem ser iguais." for lists of other sizes.
TResult RetornaValorTabela(TFbConexao &pConexao, const QString &pTabela, const QString &pRetorno,
                           const QStringList &pParams, const QVariantList &pValues,
                           const QList<QChar> &pTipos);
int RetornaValorGenerator(TFbConexao &pConexao, const QString &pGenerator, bool pNaoIncrementa);
bool ExisteCampo(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo);
bool ExisteTabela(TFbConexao &pConexao, const QString &pTabela);
/// The whole text as one statement; True, or the database's failure.
bool ExecutaScript(TFbConexao &pConexao, const QString &pScript);
std::optional<TConstraint> getConstraint(TFbConexao &pConexao, const QString &pTabela,
                                         TpConstraint pTipo);
QString getSqlInsert(TFbConexao &pConexao, const QString &pTabela);
QString getSqlUpdate(TFbConexao &pConexao, const QString &pTabela);
/// "Maquina: <ip> | Aplicativo: <program>" per attachment. Runs on a connection of its own, so
/// the caller's connection and its transaction go on.
QStringList getUsuariosConectados(TFbConexao &pConexao, const TCondicao &pCondicao);
/// Returns True, or raises when the engine or the database structure is incompatible.
bool VerificaVersaoFirebird(TFbConexao &pConexao);
/// The checks of VerificaVersaoFirebird on the versions it read: the database structure (ODS,
/// "11.2"), the local server and the server engine.
void verificaVersoes(const QString &pOds, const QString &pLocal, const QString &pServidor);
/// Version of the Firebird engine installed on this computer, as "3.0.11.33637" (the library the
/// program runs on).
QString RetornaVersaoFB();
/// A Firebird server process runs on this computer.
bool FireBirdRodando();
QString NomeMaquina();

} // namespace TFuncoesBD
