#include "invoicing/model/UNfentriicmsstDao.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao chaveNfentriicmsst(const QString &pCodempresa, const QString &pNumeronf,
                             const QString &pCodfornec, const QString &pCodprod,
                             const QString &pCodGrade, int pId_Item)
{
    return TCondicao(u"CODEMPRESA = :PCODEMPRESA AND NUMERONF = :PNUMERONF AND "
                     "CODFORNEC = :PCODFORNEC AND CODPROD = :PCODPROD AND "
                     "CODGRADE = :PCODGRADE AND ID_ITEM = :PID_ITEM"_s)
        .Valor(u"PCODEMPRESA"_s, pCodempresa)
        .Valor(u"PNUMERONF"_s, pNumeronf)
        .Valor(u"PCODFORNEC"_s, pCodfornec)
        .Valor(u"PCODPROD"_s, pCodprod)
        .Valor(u"PCODGRADE"_s, pCodGrade)
        .Valor(u"PID_ITEM"_s, pId_Item);
}

} // namespace

TNfentriicmsstDao::TNfentriicmsstDao(TFbConexao &pConexao)
    : TGenericDAOTipado<TNfentriicmsst>(pConexao, u"NFENTRIICMSST"_s)
{}

std::optional<TColNfentriicmsst> TNfentriicmsstDao::FRetornaColecao()
{
    const std::optional<QList<TNfentriicmsst>> linhas = RetornaLista(TCondicao());
    if (!linhas)
        return std::nullopt;
    return TColNfentriicmsst(linhas->begin(), linhas->end());
}

std::optional<TNfentriicmsst> TNfentriicmsstDao::FRetorna(const QString &pCodempresa,
                                                          const QString &pNumeronf,
                                                          const QString &pCodfornec,
                                                          const QString &pCodprod,
                                                          const QString &pCodGrade, int pId_Item)
{
    return Retorna(
        chaveNfentriicmsst(pCodempresa, pNumeronf, pCodfornec, pCodprod, pCodGrade, pId_Item));
}

bool TNfentriicmsstDao::FInsere(TNfentriicmsst &pNfentriicmsst)
{
    return Insere(pNfentriicmsst);
}

bool TNfentriicmsstDao::FInsereColecao(TColNfentriicmsst &pNfentriicmsst)
{
    for (TNfentriicmsst &registro : pNfentriicmsst)
        if (!FInsere(registro))
            return false;
    return true;
}

bool TNfentriicmsstDao::FUpdate(const TNfentriicmsst &pNfentriicmsst)
{
    return Atualiza(pNfentriicmsst,
                    chaveNfentriicmsst(pNfentriicmsst.Codempresa, pNfentriicmsst.Numeronf,
                                       pNfentriicmsst.Codfornec, pNfentriicmsst.Codprod,
                                       pNfentriicmsst.CodGrade, pNfentriicmsst.ID_Item));
}

bool TNfentriicmsstDao::FUpdateColecao(const TColNfentriicmsst &pNfentriicmsst)
{
    for (const TNfentriicmsst &registro : pNfentriicmsst)
        if (!FUpdate(registro))
            return false;
    return true;
}

bool TNfentriicmsstDao::FDeleta(const QString &pCodempresa, const QString &pNumeronf,
                                const QString &pCodfornec, const QString &pCodprod,
                                const QString &pCodGrade, int pId_Item)
{
    return Deleta(
        chaveNfentriicmsst(pCodempresa, pNumeronf, pCodfornec, pCodprod, pCodGrade, pId_Item));
}
