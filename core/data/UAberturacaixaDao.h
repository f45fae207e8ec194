#pragma once
// Cash openings (table ABERTURACAIXA), as far as the user business object asks them.
#include <QDate>
#include <QString>

class TFbConexao;

class TAberturacaixaDao
{
public:
    explicit TAberturacaixaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// CODTURNO of the user's opening of that branch and date that is still open; empty when
    /// there is none.
    QString RetornaTurnoCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario,
                                    int pAberturaEcf, const QDate &pDt_Abertura) const;

private:
    TFbConexao &vConexao;
};
