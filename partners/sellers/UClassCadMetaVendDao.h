#pragma once
// Data access of table METAPORVALOR: one statement per operation, errors to the caller.
#include "partners/sellers/UClassCadMetaVend.h"

#include <QString>

class TFbConexao;

class TClassCadMetaVendDao
{
public:
    explicit TClassCadMetaVendDao(TFbConexao &pConexao);

    void Inserir(const TClassCadMetaVend &Meta);
    void Excluir(const TClassCadMetaVend &Meta);
    void ApagaDados(const QString &vfCodVend);
    bool FExisteMeta(const QString &VfCodVend, const QString &VfMesAno);
    /// "D": every row of the seller of Meta deleted; "I": Meta inserted; anything else: nothing.
    void Alterar(const TClassCadMetaVend &Meta, const QString &TipoTransacao);
    /// The seller's rows by month.
    TColClassCadMetaVend FRetornaDoVendedor(const QString &pCodVend);

private:
    TFbConexao &vConexao;
};
