#pragma once
// Data access of table NFENTRCCOMPL. Failures reach the caller as the database raised them.
#include "purchasing/model/uClassCompDadosNF.h"

#include <memory>

class TFbConexao;
class TQueryBdeDbExpress;

class TCompDadosNFDAO
{
public:
    explicit TCompDadosNFDAO(TFbConexao &pConexao);
    ~TCompDadosNFDAO();

    /// An empty TIPOLIGACAO or TIPOASSINANTE is stored as 0.
    void PInsere(const TCompDadosNF &objComplDadosNf);
    void PDeleta(const TChaveComplDadosNF &objChaveComplDadosNF);
    /// Fills the object from the row of the key; without a row it is left unchanged.
    void PPreencheObj(TCompDadosNF &vpObjCompDados, const TChaveComplDadosNF &vpObjChave);

private:
    std::unique_ptr<TQueryBdeDbExpress> vQuery;
};
