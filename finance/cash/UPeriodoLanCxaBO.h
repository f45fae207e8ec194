#pragma once
// The cash posting period of a branch (PERICXA): the dates between which cash may be posted.

#include <QString>

class QDate;
class TFbConexao;

class TPeriodoLanCxaBO
{
public:
    /// The one instance, on the shared connection.
    static TPeriodoLanCxaBO &getInstancia();

    explicit TPeriodoLanCxaBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Sets the branch's period to pDiaA days before and pDiaP days after pDataMov, or after the
    /// server's date when PARACXA asks for an automatic period (PERLANCAUT "S"): pOpcao "I"
    /// inserts the row, "A" alters it; any other option raises. Runs in the caller's transaction
    /// and opens none.
    void InsereAlteraPeriodoCaixa(const QString &pCodEmpresa, const QDate &pDataMov, int pDiaP,
                                  int pDiaA, const QString &pOpcao) const;

private:
    TFbConexao &vConexao;
};
