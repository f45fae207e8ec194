#include "sales/model/UDocumentokitDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDocumentokit = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"IDSEQKIT"_s, u"Idseqkit"_s, TTipoColuna::Inteiro},
    {u"ID_KIT"_s, u"Id_kit"_s, TTipoColuna::Inteiro},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"PCOUNITARIO"_s, u"Pcounitario"_s, TTipoColuna::Real},
    {u"VLRDESCONTO"_s, u"Vlrdesconto"_s, TTipoColuna::Real},
    {u"VLRACRESCIMO"_s, u"Vlracrescimo"_s, TTipoColuna::Real},
};

TCondicao porChave(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                   int pIdseqkit, int pId_kit)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = "
                     ":CODDOCTO AND IDSEQKIT = :IDSEQKIT AND ID_KIT = :ID_KIT"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"IDSEQKIT"_s, pIdseqkit)
        .Valor(u"ID_KIT"_s, pId_kit);
}

} // namespace

TDocumentokitDao::TDocumentokitDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DOCUMENTOKIT"_s, g_colunasDocumentokit,
                   {u"CODEMPRESA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s, u"IDSEQKIT"_s, u"ID_KIT"_s},
                   u"TDocumentokitDao"_s)
{}

std::optional<TColDocumentokit> TDocumentokitDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    const std::optional<QList<TDocumentokit>> linhas = lista(pCondicao);
    if (!linhas)
        return std::nullopt;
    TColDocumentokit kits;
    for (TDocumentokit kit : *linhas) {
        kit.Gravado = true;
        kits.PAdiciona(std::make_shared<TDocumentokit>(std::move(kit)));
    }
    return kits;
}

std::shared_ptr<TDocumentokit> TDocumentokitDao::FRetorna(const QString &pCodempresa,
                                                          const QString &pTipodocto,
                                                          const QString &pCoddocto, int pIdseqkit,
                                                          int pId_kit) const
{
    const std::optional<TColDocumentokit> kits =
        FRetornaColecao(porChave(pCodempresa, pTipodocto, pCoddocto, pIdseqkit, pId_kit));
    return kits ? kits->first() : nullptr;
}

bool TDocumentokitDao::FInsere(TDocumentokit &pDocumentokit) const
{
    const bool inseriu = insere(pDocumentokit);
    pDocumentokit.Gravado = true;
    return inseriu;
}

bool TDocumentokitDao::FUpdate(const TDocumentokit &pDocumentokit) const
{
    return atualiza(pDocumentokit);
}

bool TDocumentokitDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                               const QString &pCoddocto, int pIdseqkit, int pId_kit) const
{
    return deleta(porChave(pCodempresa, pTipodocto, pCoddocto, pIdseqkit, pId_kit));
}

bool TDocumentokitDao::FDeleta(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM DOCUMENTOKIT "_s + pCondicao.LinhaWhere());
        pCondicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TDocumentokitDao::FInsereColecao(const TColDocumentokit &pDocumentokit) const
{
    return ParaCadaElemento(
        pDocumentokit, [this](const std::shared_ptr<TDocumentokit> &k) { return FInsere(*k); });
}

bool TDocumentokitDao::FUpdateColecao(const TColDocumentokit &pDocumentokit) const
{
    return ParaCadaElemento(
        pDocumentokit, [this](const std::shared_ptr<TDocumentokit> &k) { return FUpdate(*k); });
}

bool TDocumentokitDao::FDeletaColecao(const TColDocumentokit &pDocumentokit) const
{
    return ParaCadaElemento(pDocumentokit, [this](const std::shared_ptr<TDocumentokit> &k) {
        return FDeleta(k->Codempresa, k->Tipodocto, k->Coddocto, k->Idseqkit, k->Id_kit);
    });
}

bool TDocumentokitDao::AjustaIdDosKits(const QString &pCodEmp, const QString &pTipoPed,
                                       const QString &pCodPed, int pIdSeqKit) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE DOCUMENTOKIT SET IDSEQKIT = IDSEQKIT - 1 WHERE CODDOCTO = :CODDOCTO "
                "AND CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                "AND IDSEQKIT > :IDSEQKIT ORDER BY IDSEQKIT"_s); // lowest first: no key clash
        qry.ParamByName(u"CODDOCTO"_s).AsString(pCodPed);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        qry.ParamByName(u"TIPODOCTO"_s).AsString(pTipoPed);
        qry.ParamByName(u"IDSEQKIT"_s).AsInteger(pIdSeqKit);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao ajustar o id dos kits após a exclusão."_s, e);
    }
}
