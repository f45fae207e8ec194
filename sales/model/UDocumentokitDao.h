#pragma once
// Data access of table DOCUMENTOKIT, the kits sold in a document.
#include "core/data/ColunasDao.h"
#include "sales/model/UDocumentokit.h"

#include <optional>

class TFbConexao;

class TDocumentokitDao : public TDaoPorChave<TDocumentokit, QList<TDocumentokit>>
{
public:
    explicit TDocumentokitDao(TFbConexao &pConexao);

    /// The kits the condition (with its own WHERE) selects, every kit for an empty one; each
    /// marked Gravado. None when none.
    std::optional<TColDocumentokit> FRetornaColecao(const TCondicao &pCondicao) const;
    std::shared_ptr<TDocumentokit> FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                            const QString &pCoddocto, int pIdseqkit,
                                            int pId_kit) const;
    /// Marks the kit Gravado. Writes answer whether they touched a row; failures raise the shared
    /// texts of the DAO.
    bool FInsere(TDocumentokit &pDocumentokit) const;
    bool FUpdate(const TDocumentokit &pDocumentokit) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 int pIdseqkit, int pId_kit) const;
    /// Nothing for an empty condition (false); a failure raises its message + CR + its class.
    bool FDeleta(const TCondicao &pCondicao) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDocumentokit &pDocumentokit) const;
    bool FUpdateColecao(const TColDocumentokit &pDocumentokit) const;
    bool FDeletaColecao(const TColDocumentokit &pDocumentokit) const;
    /// After a kit left the document: the kits after pIdSeqKit move one place down. Whether any
    /// row changed.
    bool AjustaIdDosKits(const QString &pCodEmp, const QString &pTipoPed, const QString &pCodPed,
                         int pIdSeqKit) const;
};
