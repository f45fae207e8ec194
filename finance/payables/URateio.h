#pragma once
// The split of documents over cost centres and cash accounts that the liquidation and
// apportionment screens build (kept in table RATEIOCXACENTROCUSTO).
#include "finance/payables/UDocupag.h"

#include <QList>
#include <QString>

/// One share of a document.
struct TContaRateio
{
    QString CentroCusto;
    QString ContaCx;
    double Valor = 0.0;
};

/// The shares of one document.
class TListaContasRateio
{
public:
    void Adiciona(const TContaRateio &VfConta) { m_contas.append(VfConta); }
    void Deleta(qsizetype Index) { m_contas.removeAt(Index); }
    const TContaRateio &getConta(qsizetype Index) const { return m_contas.at(Index); }
    qsizetype Count() const { return m_contas.size(); }
    /// The sum of the shares.
    double TotalRateio() const;

private:
    QList<TContaRateio> m_contas;
};

enum class TTipoOrigem { TpNull, TpPagar, TpReceber, TpDebito, TpCredito };

/// "P", "R", "D" and "C" as the apportionment screen's rows carry them; TpNull for any other.
TTipoOrigem TipoOrigemDaLetra(const QString &pLetra);

/// The key of a document in an apportionment.
struct TChaveDocumento
{
    QString CodDoc;
    QString Tipo;
    QString CodEmpresa;
    QString CodAgente;
};

/// One document of an apportionment with its shares.
struct TDadosDocRateio
{
    QString CodDoc;
    QString Tipo;
    QString CodEmpresa;
    QString CodAgente; ///< customer or supplier
    QString Data;
    QString Situacao;
    TTipoOrigem TipoOrigem = TTipoOrigem::TpNull;
    double Valor = 0.0;
    double Juros = 0.0;
    double Desconto = 0.0;
    TListaContasRateio ContasRateio;
};

/// The documents of one apportionment.
class TListaDocsRateio
{
public:
    void Adiciona(const TDadosDocRateio &VfDocumento) { m_documentos.append(VfDocumento); }
    void Deleta(qsizetype Index) { m_documentos.removeAt(Index); }
    const TDadosDocRateio &getDocumento(qsizetype Index) const { return m_documentos.at(Index); }
    TDadosDocRateio &getDocumento(qsizetype Index) { return m_documentos[Index]; }
    qsizetype Count() const { return m_documentos.size(); }
    /// The first document with that key (exact comparison); -1 when none.
    qsizetype getIndice(const TChaveDocumento &Chave) const;
    /// The first document of that payable's branch, supplier, code and type; -1 when none.
    qsizetype getIndiceDocupag(const TDocupag &pDocupag) const;
    /// The apportioned total of one document, or of all for a negative index.
    double FTotalRateio(qsizetype Index) const;
    /// Valor less Desconto over the documents; interest is not included.
    double TotalDocumentos() const;

private:
    QList<TDadosDocRateio> m_documentos;
};
