#pragma once
// Table PRACTRA for the territory register. Edits are kept in a TPracaTrabalho and written at
// once when confirmed, so the register holds no transaction open while the user works (which
// would let a cancel undo what other screens wrote on the shared connection).
#include "partners/sellers/UPracaTrabalho.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;
class TMotorImpressaoTexto;

class TPracTraBO
{
public:
    explicit TPracTraBO(TFbConexao &pConexao);

    /// The highest territory code plus one, four digits; "0001" when there is none.
    QString FProximoCodigo() const;
    /// The territory as stored (cities by name); none when it has no row.
    std::optional<TPracaTrabalho> FRetorna(const QString &pCodPraca) const;
    /// Territory codes in code order.
    QStringList FCodigos() const;
    /// Some seller is bound to the territory.
    bool FPracaVinculada(const QString &pCodPraca) const;
    /// The city is in CIDADES.
    bool FCidadeExiste(const QString &pCodCidade) const;

    /// Replaces the stored rows of the territory by its cities, each with its description, in
    /// one transaction; a failure leaves the stored rows as they were.
    void Grava(const TPracaTrabalho &pPraca);
    /// Deletes every row of the territory.
    void Exclui(const QString &pCodPraca);

    static QString TituloListagem() { return QStringLiteral("Listagem de Praças de Trabalho"); }
    static QString ColunasListagem()
    {
        return QStringLiteral("Codigo    Descricao                                 Cidade      "
                              "                             Estado,000");
    }
    static constexpr int LarguraListagem = 100;
    /// The body of the territory listing: each territory with its cities by name, then an
    /// empty line and a rule. Returns how many territories were printed.
    int ImprimeListagem(TMotorImpressaoTexto &pMotor) const;

private:
    TFbConexao &vConexao;
};
