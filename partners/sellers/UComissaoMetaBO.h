#pragma once
// A seller's commission tables per sales goal: a header in METAVENDEDOR (the standard table, or
// one per month of validity) and one line per goal in METACOMISSAO. Tables are numbered per
// seller, so every statement names the seller and the number.
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TFbConexao;

struct TLinhaComissaoMeta
{
    int CodMeta = 0;
    double Comissao = 0.0;
    double ValorMax = 0.0; // of the goal; orders the lines
    friend bool operator==(const TLinhaComissaoMeta &, const TLinhaComissaoMeta &) = default;
};

struct TComissaoMeta
{
    QString CodVendedor;
    int CodigoComissao = 0; // 0 for a table not stored yet
    bool Padrao = false;
    QDate DataValidade; // first day of the month; null for the standard table
    QList<TLinhaComissaoMeta> Linhas;
};

/// "MM/AAAA" as the first day of that month; a null date when it is not a month.
QDate validadeDigitada(const QString &pMesAno);

class TComissaoMetaBO
{
public:
    explicit TComissaoMetaBO(TFbConexao &pConexao);

    /// The seller's table of that validity (the standard one for a null date); none when absent.
    std::optional<TComissaoMeta> FRetorna(const QString &pCodVendedor,
                                          const QDate &pDataValidade) const;
    /// Stores a new table (numbered after the seller's highest) or the changes of a stored
    /// one, lines added, changed and removed, in one transaction; returns the number. Raises
    /// with the screen's message when the seller already has another table of that validity
    /// (or another standard one), or when the table has no line.
    int Grava(const TComissaoMeta &pComissao);
    /// Deletes the table's lines and header.
    void Exclui(const QString &pCodVendedor, int pCodigoComissao);

private:
    QList<TLinhaComissaoMeta> linhas(const QString &pCodVendedor, int pCodigoComissao) const;
    void confereDuplicada(const TComissaoMeta &pComissao) const;

    TFbConexao &vConexao;
};
