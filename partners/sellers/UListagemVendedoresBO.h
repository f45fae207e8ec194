#pragma once
// The body of the seller listing: three lines per seller, on any text-print engine (the
// register prints it on the system's engine after the page header).
#include <QString>

class TFbConexao;
class TMotorImpressaoTexto;

class TListagemVendedoresBO
{
public:
    explicit TListagemVendedoresBO(TFbConexao &pConexao);

    static QString Titulo() { return QStringLiteral("Relatorio Vendedor"); }
    static QString Colunas1()
    {
        return QStringLiteral("Código,000;Nome,007;Endereco,041;Bairro,087;Estado,114;"
                              "CodCid,124;CodRota,133");
    }
    static QString Colunas2()
    {
        return QStringLiteral("Cidade,000;CEP,041;Telefone,087;Comissao,114;Nome.Rota,133");
    }
    static constexpr int LarguraPagina = 160;

    /// Prints the sellers in code order: only those carrying pCodRota in one of their ten
    /// route columns when it is not blank, and the deactivated ones only with pDesativados.
    /// Returns how many sellers were printed.
    int Imprime(TMotorImpressaoTexto &pMotor, const QString &pCodRota, bool pDesativados) const;

private:
    TFbConexao &vConexao;
};

/// Eight digits as "ddddd-ddd"; blank stays blank.
QString cepListado(const QString &pCep);
