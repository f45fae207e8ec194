#pragma once
// A kit sold in a document (table DOCUMENTOKIT); the kit's items are document items of their own.
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

class TDocumentokit
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(int Idseqkit MEMBER Idseqkit)
    Q_PROPERTY(int Id_kit MEMBER Id_kit)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Pcounitario MEMBER Pcounitario)
    Q_PROPERTY(double Vlrdesconto MEMBER Vlrdesconto)
    Q_PROPERTY(double Vlracrescimo MEMBER Vlracrescimo)
public:
    QString Codempresa;
    QString Tipodocto;
    QString Coddocto;
    int Idseqkit = 0; // sequence of the kit within the document
    int Id_kit = 0;
    double Quantidade = 0.0;
    double Pcounitario = 0.0;
    double Vlrdesconto = 0.0;
    double Vlracrescimo = 0.0;
    // Not columns.
    bool Alterado = false;
    bool Gravado = false;
    bool Cancelado = false;
};
Q_DECLARE_METATYPE(TDocumentokit)

/// Holds the kits with whoever else holds them.
class TColDocumentokit : public QList<std::shared_ptr<TDocumentokit>>
{
public:
    /// A position outside the list raises the index error.
    std::shared_ptr<TDocumentokit> FRetorna(qsizetype pIndex) const;
    void PAdiciona(std::shared_ptr<TDocumentokit> pObjDocumentokit)
    {
        append(std::move(pObjDocumentokit));
    }
    /// Takes the kit out of the list; the kit itself stays with its other holders.
    void Remover(const std::shared_ptr<TDocumentokit> &pKit);
    /// The last kit of that sequence in the document; none when none.
    std::shared_ptr<TDocumentokit> getDocumentoPeloIdKit(int pIdkit) const;
    bool JaExisteOKitNaColecao(int pIdKit, int pIdSeqKit) const;
};
