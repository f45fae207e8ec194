#pragma once
// Data access of table PARAMDAV over the generic DAO, one row per branch; a row is read with the
// branch's rows and lists of the side tables.
#include "parameters/documents/GenericoParametros.h"
#include "parameters/documents/UParamdav.h"

#include <QVariant>

class TFbConexao;

class TParamdavDao : public TGenericDAOParametros<TParamdav>
{
public:
    explicit TParamdavDao(TFbConexao &pConexao)
        : TGenericDAOParametros(pConexao, QStringLiteral("PARAMDAV"))
    {}

    /// The branch's row with its side tables; none, without reading them, when it has no row.
    std::optional<TParamdav> FRetorna(const QString &pCodempresa);
    /// Every row with its side tables; none when the table is empty.
    std::optional<TColParamdav> FRetornaColecao();
    /// The row alone: the side tables are not written. True once the statement ran.
    bool FInsere(TParamdav &pObj) { return Insere(pObj); }
    bool FInsereColecao(TColParamdav &pLista);
    /// True once the statement ran, also when the branch has no row.
    bool FUpdate(const TParamdav &pObj);
    bool FUpdateColecao(const TColParamdav &pLista);
    /// The row alone: the side tables keep theirs.
    bool FDeleta(const QString &pCodempresa);

    /// True only for "S" in UTILIZACONFERENCIACEGA; false when the branch has no row.
    bool VerificaSeUsaConferenciaCegaDAV(const QString &pCodEmp);
    /// The column as stored; an empty text when the branch has no row or it is null. A name that
    /// is no column of the table raises.
    QVariant ConsultaParametroEspecificoNoDAV(const QString &pCampo, const QString &pCodEmp);
    /// Today's date into DATAULTIMALIBDOCTOSEXPIRADOS; false for a blank code, without writing.
    /// Raises "Houve um erro ao atualizar a data de última liberação de documentos expirados."
    /// + CR + reason + CR + class.
    bool AtualizaUltimaLiberacaoDoctosExpirados(const QString &pCodempresa);
    /// pOpcao into LIBERANDODOCTOSEXPIRADOS; false for a blank code or pOpcao -1 or -2.
    bool LiberandoDoctosExpirados(const QString &pCodempresa, int pOpcao);

private:
    void carregaSubObjetos(TParamdav &pParamdav);
};
