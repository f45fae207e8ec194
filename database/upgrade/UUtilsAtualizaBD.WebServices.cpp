// Rows of the fiscal web-service and schema-list tables: one row per call, values bound.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {
/// True when the lookup finds the key's row; a failure here is raised unrecorded.
bool existeLinha(TFbConexao &pConexao, const QString &pSql, const TCondicao &pChave)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pChave.Aplica(qry);
    qry.Open();
    return !qry.IsEmpty();
}
} // namespace

void TUtilsAtualizaBD::atualizaWebServiceNfe(const QString &pTabela, const QString &pContexto,
                                             const QString &pUF, const QString &pTipoWS,
                                             const QString &pTipoAmbiente, const QString &pURL,
                                             const std::optional<QString> &pVersao)
{
    // pTabela is one of the two constant table names of the callers.
    QString chave = u"UFWS = :UF AND TIPOWS = :TIPOWS AND TIPOAMB = :TIPOAMB"_s;
    TCondicao valores;
    valores.Valor(u"UF"_s, pUF).Valor(u"TIPOWS"_s, pTipoWS).Valor(u"TIPOAMB"_s, pTipoAmbiente);
    if (pVersao) {
        chave += u" AND VERSAOXML = :VERSAO"_s;
        valores.Valor(u"VERSAO"_s, *pVersao);
    }
    const bool existe =
        existeLinha(vConexao, u"SELECT URLWS FROM "_s + pTabela + u" WHERE "_s + chave, valores);
    valores.Valor(u"URL"_s, pURL);
    if (existe)
        ExecutaSQL(u"UPDATE "_s + pTabela + u" SET URLWS = :URL WHERE "_s + chave, pContexto, true,
                   valores);
    else if (pVersao)
        ExecutaSQL(u"INSERT INTO "_s + pTabela
                       + u" (UFWS, TIPOWS, TIPOAMB, URLWS, VERSAOXML) "
                         u"VALUES (:UF, :TIPOWS, :TIPOAMB, :URL, :VERSAO)"_s,
                   pContexto, true, valores);
    else
        ExecutaSQL(u"INSERT INTO "_s + pTabela
                       + u" (UFWS, TIPOWS, TIPOAMB, URLWS) "
                         u"VALUES (:UF, :TIPOWS, :TIPOAMB, :URL)"_s,
                   pContexto, true, valores);
}

void TUtilsAtualizaBD::PAlterarWebServiceVersao(const QString &pUF, const QString &pTipoWS,
                                                const QString &pTipoAmbiente, const QString &pURL,
                                                const QString &pVersao)
{
    atualizaWebServiceNfe(u"PARANFEWS"_s, u"PAlterarWebService "_s, pUF, pTipoWS, pTipoAmbiente,
                          pURL, pVersao);
}

void TUtilsAtualizaBD::PAlterarWebService(const QString &pUF, const QString &pTipoWS,
                                          const QString &pTipoAmbiente, const QString &pURL)
{
    atualizaWebServiceNfe(u"PARANFEWS"_s, u"PAlterarWebService TAB: PARANFEWS "_s, pUF, pTipoWS,
                          pTipoAmbiente, pURL, std::nullopt);
}

void TUtilsAtualizaBD::PAlterarWebServiceNFCe(const QString &pUF, const QString &pTipoWS,
                                              const QString &pTipoAmbiente, const QString &pURL,
                                              const QString &pVersao)
{
    atualizaWebServiceNfe(u"PARANFCEWS"_s, u"PAlterarWebService "_s, pUF, pTipoWS, pTipoAmbiente,
                          pURL, pVersao);
}

void TUtilsAtualizaBD::PAlterarWebServiceNFSE(int pIdPrefeitura, const QString &pPortalFiscal,
                                              const QString &pUrlProducao,
                                              const QString &pUrlHomologacao)
{
    TCondicao valores;
    valores.Valor(u"ID_PREFEITURA"_s, pIdPrefeitura);
    const bool existe = existeLinha(
        vConexao, u"SELECT ID FROM PARANFSEWS WHERE ID_PREFEITURA = :ID_PREFEITURA"_s, valores);
    valores.Valor(u"PORTALFISCAL"_s, pPortalFiscal)
        .Valor(u"URLWSPRODUCAO"_s, pUrlProducao)
        .Valor(u"URLWSHOMOLOGACAO"_s, pUrlHomologacao);
    ExecutaSQL(existe
                   ? u"UPDATE PARANFSEWS SET PORTALFISCAL = :PORTALFISCAL, URLWSPRODUCAO = "
                     u":URLWSPRODUCAO, "
                     u"URLWSHOMOLOGACAO = :URLWSHOMOLOGACAO WHERE ID_PREFEITURA = :ID_PREFEITURA"_s
                   : u"INSERT INTO PARANFSEWS (ID_PREFEITURA, PORTALFISCAL, URLWSPRODUCAO, "
                     u"URLWSHOMOLOGACAO) "
                     u"VALUES (:ID_PREFEITURA, :PORTALFISCAL, :URLWSPRODUCAO, :URLWSHOMOLOGACAO)"_s,
               u"PAlterarWebServiceNFSE "_s, true, valores);
}

void TUtilsAtualizaBD::PAlterarWebServicePARANFSEWS(int pIdPrefeitura, int pTipoWebService,
                                                    const QString &pPortalFiscal,
                                                    const QString &pPortalFiscalHomologacao,
                                                    const QString &pUrlProducao,
                                                    const QString &pUrlHomologacao)
{
    TCondicao valores;
    valores.Valor(u"ID_PREFEITURA"_s, pIdPrefeitura).Valor(u"TIPOWEBSERVICE"_s, pTipoWebService);
    const bool existe =
        existeLinha(vConexao,
                    u"SELECT ID FROM PARANFSEWS WHERE ID_PREFEITURA = :ID_PREFEITURA "
                    u"AND TIPOWEBSERVICE = :TIPOWEBSERVICE"_s,
                    valores);
    valores.Valor(u"PORTALFISCAL"_s, pPortalFiscal)
        .Valor(u"PORTALFISCALHOMOLOGACAO"_s, pPortalFiscalHomologacao)
        .Valor(u"URLWSPRODUCAO"_s, pUrlProducao)
        .Valor(u"URLWSHOMOLOGACAO"_s, pUrlHomologacao);
    ExecutaSQL(
        existe ? u"UPDATE PARANFSEWS SET PORTALFISCAL = :PORTALFISCAL, PORTALFISCALHOMOLOGACAO = "
                 u":PORTALFISCALHOMOLOGACAO, URLWSPRODUCAO = :URLWSPRODUCAO, URLWSHOMOLOGACAO = "
                 u":URLWSHOMOLOGACAO "
                 u"WHERE ID_PREFEITURA = :ID_PREFEITURA AND TIPOWEBSERVICE = :TIPOWEBSERVICE"_s
               : u"INSERT INTO PARANFSEWS (ID_PREFEITURA, TIPOWEBSERVICE, PORTALFISCAL, "
                 u"PORTALFISCALHOMOLOGACAO, "
                 u"URLWSPRODUCAO, URLWSHOMOLOGACAO) VALUES (:ID_PREFEITURA, :TIPOWEBSERVICE, "
                 u":PORTALFISCAL, "
                 u":PORTALFISCALHOMOLOGACAO, :URLWSPRODUCAO, :URLWSHOMOLOGACAO)"_s,
        u"PAlterarWebServicePARANFSEWS "_s, true, valores);
}

void TUtilsAtualizaBD::atualizaWebServiceDocumento(const QString &pTabela, const QString &pContexto,
                                                   const QString &pUF, const QString &pAmbiente,
                                                   const QString &pTipo, const QString &pURL,
                                                   const QString &pVersao)
{
    // pTabela is one of the two constant table names of the callers.
    ExecutaSQL(u"UPDATE OR INSERT INTO "_s + pTabela
                   + u" (UF, AMBIENTE, TIPO, URL, VERSAO) VALUES (:UF, :AMBIENTE, :TIPO, "
                     u":URL, :VERSAO) MATCHING (UF, AMBIENTE, TIPO, VERSAO)"_s,
               pContexto, true,
               TCondicao()
                   .Valor(u"UF"_s, pUF)
                   .Valor(u"AMBIENTE"_s, pAmbiente)
                   .Valor(u"TIPO"_s, pTipo)
                   .Valor(u"URL"_s, pURL)
                   .Valor(u"VERSAO"_s, pVersao));
}

void TUtilsAtualizaBD::AlterarWebServiceCTe(const QString &pUF, const QString &pAmbiente,
                                            const QString &pTipo, const QString &pURL,
                                            const QString &pVersao)
{
    atualizaWebServiceDocumento(u"WEBSERVICESCTE"_s, u"AlterarWebServiceCTe TAB: WEBSERVICECTE "_s,
                                pUF, pAmbiente, pTipo, pURL, pVersao);
}

void TUtilsAtualizaBD::AlterarWebServiceMDFe(const QString &pUF, const QString &pAmbiente,
                                             const QString &pTipo, const QString &pURL,
                                             const QString &pVersao)
{
    atualizaWebServiceDocumento(u"WEBSERVICESMDFE"_s,
                                u"AlterarWebServiceMDFe TAB: WEBSERVICEMDFE "_s, pUF, pAmbiente,
                                pTipo, pURL, pVersao);
}

void TUtilsAtualizaBD::atualizaXsd(const QString &pTabela, const QString &pContexto, int pId,
                                   int pOrdem, const QString &pNomeArquivo, const QString &pVersao)
{
    ExecutaSQL(u"UPDATE OR INSERT INTO "_s + pTabela
                   + u" (ID, ORDEM, NOMEARQUIVO, VERSAO) VALUES (:ID, :ORDEM, :NOMEARQUIVO, "
                     u":VERSAO) MATCHING (ID)"_s,
               pContexto, true,
               TCondicao()
                   .Valor(u"ID"_s, pId)
                   .Valor(u"ORDEM"_s, pOrdem)
                   .Valor(u"NOMEARQUIVO"_s, pNomeArquivo)
                   .Valor(u"VERSAO"_s, pVersao));
}

void TUtilsAtualizaBD::AlteraCTeXSD(int pId, int pOrdem, const QString &pNomeArquivo,
                                    const QString &pVersao)
{
    atualizaXsd(u"CTEXSD"_s, u"AlteraCTeXSD TAB: CTEXSD "_s, pId, pOrdem, pNomeArquivo, pVersao);
}

void TUtilsAtualizaBD::AlteraMDFeXSD(int pId, int pOrdem, const QString &pNomeArquivo,
                                     const QString &pVersao)
{
    // The context names the CT-e routine, as the operators' error lists have always shown it.
    atualizaXsd(u"MDFEXSD"_s, u"AlteraCTeXSD TAB: MDFEXSD "_s, pId, pOrdem, pNomeArquivo, pVersao);
}

void TUtilsAtualizaBD::AlteraTraducaoExcecoes(int pId, const QString &pCodigo,
                                              const QString &pExcecao, const QString &pRetorno)
{
    ExecutaSQL(u"UPDATE OR INSERT INTO TRADUCAOEXCECOES (ID, CODIGO, EXCECAO, RETORNO) "
               u"VALUES (:ID, :CODIGO, :EXCECAO, :RETORNO) MATCHING (ID)"_s,
               u"AlteraTraducaoExcecoes TAB: TRADUCAOEXCECOES "_s, true,
               TCondicao()
                   .Valor(u"ID"_s, pId)
                   .Valor(u"CODIGO"_s, pCodigo)
                   .Valor(u"EXCECAO"_s, pExcecao)
                   .Valor(u"RETORNO"_s, pRetorno));
}
