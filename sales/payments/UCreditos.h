#pragma once
// The credits customers hold with the firm (table CREDITOS): credit entries ("C") granted by a
// document, and the movements ("M") of later documents that take from them.
#include "core/session/UFiliais.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

class TColCreditos;

class TCreditos
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa READ getCodEmpresa WRITE setCodEmpresa)
    Q_PROPERTY(QString Tipodocumento MEMBER Tipodocumento)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Tiporegistro MEMBER Tiporegistro)
    Q_PROPERTY(QString Tipodocumentobaixa MEMBER Tipodocumentobaixa)
    Q_PROPERTY(QString Documentobaixa MEMBER Documentobaixa)
    Q_PROPERTY(QDateTime Datamovimento MEMBER Datamovimento)
    Q_PROPERTY(double Valormovimento MEMBER Valormovimento)
    Q_PROPERTY(double Valoraproveitado MEMBER Valoraproveitado)
    Q_PROPERTY(QString Usualteracao MEMBER Usualteracao)
    Q_PROPERTY(QString Usuarioinc MEMBER Usuarioinc)
    Q_PROPERTY(QDateTime Datahorainc MEMBER Datahorainc)
    Q_PROPERTY(QString Formorigemregistro MEMBER Formorigemregistro)
    Q_PROPERTY(QString Numvalecompras MEMBER Numvalecompras)
    Q_PROPERTY(QDateTime Validade MEMBER Validade)
    Q_PROPERTY(double Valorreservado MEMBER Valorreservado)
    Q_PROPERTY(int IdFechamentoCaixa MEMBER IdFechamentoCaixa)
    Q_PROPERTY(QString CodTurno MEMBER CodTurno)
    Q_PROPERTY(QString CodEmpresaOrigem READ getCodEmpresaOrigemGravada WRITE setCodEmpresaOrigem)
public:
    /// The branch that owns the row; none when its code names no branch.
    std::optional<TFiliais> Filial;
    QString Tipodocumento; ///< "99": exchange of sold goods, credit of a returned-goods receipt
    QString Documento;
    QString Codcliente;
    QString Tiporegistro; ///< "C" credit entry, "M" movement
    QString Tipodocumentobaixa; ///< "0" on a credit entry
    QString Documentobaixa;     ///< "00000000" on a credit entry
    QDateTime Datamovimento;    ///< kept as a date
    double Valormovimento = 0.0;
    double Valoraproveitado = 0.0;
    QString Usualteracao;
    QString Usuarioinc;
    QDateTime Datahorainc; ///< kept as a date: the time of day is lost
    QString Formorigemregistro;
    QString Numvalecompras;
    QDateTime Validade;
    double Valorreservado = 0.0;
    int IdFechamentoCaixa = 0;
    QString CodTurno;
    QString CodEmpresaOrigem;

    // Working amounts of the callers; never stored.
    double ValorUsado = 0.0;
    double ValorUtilizado = 0.0; ///< what the current sales document takes of this credit
    std::shared_ptr<TColCreditos> Movimentacoes; ///< of a credit entry
    std::shared_ptr<TCreditos> Reserva;

    /// The code of Filial when one is set (and kept), else the text last stored.
    QString getCodEmpresa() const;
    void setCodEmpresa(const QString &pCodigo) { m_codEmpresa = pCodigo; }
    double ValorDisponivel() const { return Valormovimento - Valoraproveitado; }
    /// What a write stores: an empty origin becomes the owning branch.
    QString getCodEmpresaOrigemGravada() const;
    void setCodEmpresaOrigem(const QString &pCodigo) { CodEmpresaOrigem = pCodigo; }

private:
    mutable QString m_codEmpresa;
};
Q_DECLARE_METATYPE(TCreditos)

class TColCreditos : public QList<TCreditos>
{
public:
    using QList<TCreditos>::QList;
    TColCreditos(const QString &pCodEmpresa, const QString &pCodCliente,
                 const QString &pTipoDocumento, const QString &pDocumento)
        : CodEmpresa(pCodEmpresa)
        , CodCliente(pCodCliente)
        , Documento(pDocumento)
        , TipoDocumento(pTipoDocumento)
    {}

    const TCreditos &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    TCreditos &FRetorna(qsizetype pIndex) { return (*this)[pIndex]; }
    void PAdiciona(const TCreditos &pObjCreditos) { append(pObjCreditos); }
    void LimpaTudo();

    /// Valormovimento of the credit entries.
    double TotalMovimento() const;
    /// Valormovimento of the movements.
    double TotalMovimentado() const;
    /// Valoraproveitado of the credit entries.
    double TotalAproveitado() const;
    double TotalUsado() const;
    double TotalUtilizado() const;
    /// Valorreservado of the attached reservations.
    double TotalReservado() const;

    QString CodEmpresa;
    QString CodCliente;
    QString Documento;
    QString TipoDocumento;
};
