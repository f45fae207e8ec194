#pragma once
// The fiscal-printer DAV registers D2, D3 and D4 and their mirror tables, each mirror row holding
// the MD5 of the register row as it was written, so that a row changed by anything else shows.
// No operation opens a transaction: a register row and its mirror row are written inside the
// caller's.
#include "sales/model/UGravaLog.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TGravaLogDao
{
public:
    explicit TGravaLogDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    // D2, one row per DAV.
    bool FInsereRegistroD2Log(const TGravaLog &vfObjRegistroLog) const;
    /// Raises "Ocorreu um erro ao alterar o registro D2: " + the reason.
    bool FAlteraRegistroD2Log(const TGravaLog &vfObjRegistroLog) const;
    /// Whether the DAV of the record has its D2 row.
    bool FRetornaRegistroD2Log(const TGravaLog &vfObjRegistroLog) const;
    std::optional<TGravaLog> FRetornaRegistroD2Log(const QString &vfCodEmpresa,
                                                   const QString &vfNumDav) const;
    /// The branch's D2 rows dated between the two days (both included), by DAV number.
    std::optional<TColecaoGravaLog> FRetornaColecaoRegistroD2Log(const QString &vfCodEmpresa,
                                                                 const QDate &vfDataIni,
                                                                 const QDate &vfDataFim) const;
    /// Empty when the mirror row is missing.
    QString FRetornaMD5RegistroD2Log(const QString &vfCodEmpresa, const QString &vfNumDav) const;

    // D3, one row per item of a DAV.
    bool FInsereRegistroD3Log(const TGravaLog &vfObjRegistroLog) const;
    bool FAlteraRegistroD3Log(const TGravaLog &vfObjRegistroLog) const;
    bool FExcluiRegistroD3Log(const TGravaLog &vfObjRegistroLog) const;
    /// Every item of the record's DAV, with their mirror rows.
    bool FExcluiRegistrosD3DAV(const TGravaLog &vfObjRegistroLog) const;
    /// Moves the item from NumItemOld to NumItem: its D3 row, its mirror and its PEDIDOI row.
    bool FAlteraNumItemRegistroD3Log(const TGravaLog &vfObjRegistroLog) const;
    /// vfCodpedido carries the DAV number.
    std::optional<TGravaLog> FRetornaRegistroD3Log(const QString &vfCodempresa,
                                                   const QString &vfCodpedido,
                                                   int vfSequencia) const;
    /// The D3 rows of each DAV of the list, in list order; none for no list or no row.
    std::optional<TColecaoGravaLog>
    FRetornaColecaoRegistroD3Log(const TColecaoGravaLog *vfColecaoRegistroD2) const;
    QString FRetornaMD5RegistroD3Log(const QString &vfCodEmpresa, const QString &vfNumDav,
                                     int vfSequencia) const;

    // D4, one row per change of an item.
    /// The mirror row takes the ID the database gave this very insert.
    bool FInsereRegistroD4Log(const TGravaLog &vfObjRegistroLog) const;
    bool FRetornaRegistroD4Log(const TGravaLog &vfObjRegistroLog) const;
    std::optional<TColecaoGravaLog>
    FRetornaColecaoRegistroD4Log(const TColecaoGravaLog *vfColecaoRegistroD2) const;
    bool FExcluiRegistrosD4DAV(const TGravaLog &vfObjRegistroLog) const;
    QString FRetornaMD5RegistroD4Log(int vfID) const;
    /// 0 when the DAV has no D4 row.
    int FRetornaMaxNumItemD4Log(const QString &vfCodEmpresa, const QString &vfNumDav) const;

    /// 32 upper-case hexadecimal digits of the record's lines for that register; values in the
    /// fixed Brazilian form (dd/mm/yyyy, decimal comma), whatever the workstation's settings.
    static QString FGerarMD5(TTipoRegistro vfTipoRegistro, const TGravaLog &vfObjRegistroLog);
    /// The lines FGerarMD5 hashes.
    static QStringList LinhasMD5(TTipoRegistro vfTipoRegistro, const TGravaLog &vfObjRegistroLog);
    /// Whether the stored mirror digest equals the digest of the record (read back from its
    /// register); false without mirror row.
    bool FMD5RegistroValido(const TGravaLog &vfRegistro, TTipoRegistro vfTipoRegistro) const;

private:
    TFbConexao &vConexao; // not owned
};
