#pragma once
// The payments of a sales document through a card administrator or agreement of CARTCON (table
// DAVPV_CONVENIO), and the POS card payments a document holds in memory.
#include "partners/records/UCartcon.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

class TDavpv_convenio
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString CodigoConvenio READ codigoConvenio WRITE setCodigoConvenio)
    Q_PROPERTY(QString Matricula MEMBER Matricula)
    Q_PROPERTY(QString Protocolo MEMBER Protocolo)
    Q_PROPERTY(QString Conveniado MEMBER Conveniado)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString DocAutorizacao MEMBER DocAutorizacao)
    Q_PROPERTY(QString CodAutorizacao MEMBER CodAutorizacao)
public:
    QString CodEmpresa;
    QString Id_davpv;
    /// Column CODCONVENIO is its code; none when the code names no record of CARTCON.
    std::optional<TCartcon> Convenio = TCartcon();
    QString Matricula; ///< the member's registration number
    QString Protocolo;
    QString Conveniado; ///< the member's name
    double Valor = 0.0;
    QString DocAutorizacao;
    QString CodAutorizacao;

    /// Empties all but the branch.
    void LimpaTudo();

    QString codigoConvenio() const { return Convenio ? Convenio->Codigo : QString(); }
    void setCodigoConvenio(const QString &pCodigo)
    {
        Convenio = TCartcon();
        Convenio->Codigo = pCodigo;
    }
};
Q_DECLARE_METATYPE(TDavpv_convenio)

class TColDavpv_convenio : public QList<TDavpv_convenio>
{
public:
    using QList<TDavpv_convenio>::QList;
    const TDavpv_convenio &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_convenio &pObj) { append(pObj); }
};

/// A card payment made on a POS terminal. Its authorization code is its own: the sales
/// document's row takes CODAUTORIZACAO from it and DOCAUTORIZACAO from the inherited document.
class TPagamentoEmConvenio : public TDavpv_convenio
{
public:
    void LimpaTudo();

    QString CodAutorizacao;
    QString DoctoAutorizacao;
    QString IDPagamento;
};

class TColCartaoPos : public QList<TPagamentoEmConvenio>
{
public:
    void Adiciona(const TPagamentoEmConvenio &pItem) { append(pItem); }
    const TPagamentoEmConvenio &CartaoPos(qsizetype pVfItem) const { return at(pVfItem); }
    TPagamentoEmConvenio &CartaoPos(qsizetype pVfItem) { return (*this)[pVfItem]; }
    void Deleta(qsizetype pIndex) { removeAt(pIndex); }
    void LimparPropriedades() { clear(); }
    double TotalPos() const
    {
        double total = 0.0;
        for (const TPagamentoEmConvenio &p : *this)
            total += p.Valor;
        return total;
    }
};
