#pragma once
// Conversion of values between currencies through the base currency "01", with the latest
// quotation on or before a date.
#include <QString>

class TFbConexao;

class TMoedaBO
{
public:
    /// The one instance, on the shared connection.
    static TMoedaBO &getInstancia();

    explicit TMoedaBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// pValor from pMoedaOrigem to pMoedaDestino with the quotations valid on pDataCotacao
    /// ("dd/mm/yyyy", empty: the session's movement date). Equal or empty codes, or a code
    /// IDENMOE lacks, leave the value as it is. A foreign currency without a quotation up to the
    /// date raises rather than converting one to one; every failure is raised as
    /// "Falha ao converter valor em moeda. " and the inner message.
    double ConverteValor(const QString &pMoedaOrigem, const QString &pMoedaDestino,
                         const QString &pDataCotacao, double pValor) const;

private:
    double converte(const QString &pOrigem, const QString &pDestino, const QString &pData,
                    double pValor) const;

    TFbConexao &vConexao; // not owned
};
