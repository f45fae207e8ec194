#include "purchasing/model/UNfentrcDao.h"

#include "catalog/products/UGradeDaoImpl.h"
#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Texto.h"
#include "invoicing/model/UNfentriDao.h"
#include "sales/model/UPedidoidevolucaoDao.h"
#include "stock/lots/ULotesDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasNfentrc = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"CODFORNEC"_s, u"Codfornec"_s, TTipoColuna::Texto},
    {u"NUMERONF"_s, u"Numeronf"_s, TTipoColuna::Texto},
    {u"NUMERONFSE"_s, u"NumeroNfse"_s, TTipoColuna::Texto},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"CODOPER"_s, u"Codoper"_s, TTipoColuna::Texto},
    {u"NUMEROOC"_s, u"Numerooc"_s, TTipoColuna::Texto},
    {u"TOTALNF"_s, u"Totalnf"_s, TTipoColuna::Real},
    {u"DESCPERC"_s, u"Descperc"_s, TTipoColuna::Real},
    {u"TOTALIPI"_s, u"Totalipi"_s, TTipoColuna::Real},
    {u"ENCARGOS"_s, u"Encargos"_s, TTipoColuna::Real},
    {u"IPIENCARGOS"_s, u"Ipiencargos"_s, TTipoColuna::Real},
    {u"FRETENF"_s, u"Fretenf"_s, TTipoColuna::Real},
    {u"ALIQICMFRETENF"_s, u"Aliqicmfretenf"_s, TTipoColuna::Real},
    {u"FRETECONHEC"_s, u"Freteconhec"_s, TTipoColuna::Real},
    {u"ICMCONHEC"_s, u"Icmconhec"_s, TTipoColuna::Real},
    {u"TOTALICM"_s, u"Totalicm"_s, TTipoColuna::Real},
    {u"ICMSUBSTIT"_s, u"Icmsubstit"_s, TTipoColuna::Real},
    {u"CODPRAZO"_s, u"Codprazo"_s, TTipoColuna::Texto},
    {u"CODTRANSPT"_s, u"Codtranspt"_s, TTipoColuna::Texto},
    {u"CIFFOB"_s, u"Ciffob"_s, TTipoColuna::Texto},
    {u"VENCFRETE"_s, u"Vencfrete"_s, TTipoColuna::Data},
    {u"DESCBOLETA"_s, u"Descboleta"_s, TTipoColuna::Real},
    {u"VENCPARC01"_s, u"Vencparc01"_s, TTipoColuna::Data},
    {u"VLRPARC01"_s, u"Vlrparc01"_s, TTipoColuna::Real},
    {u"VENCPARC02"_s, u"Vencparc02"_s, TTipoColuna::Data},
    {u"VLRPARC02"_s, u"Vlrparc02"_s, TTipoColuna::Real},
    {u"VENCPARC03"_s, u"Vencparc03"_s, TTipoColuna::Data},
    {u"VLRPARC03"_s, u"Vlrparc03"_s, TTipoColuna::Real},
    {u"VENCPARC04"_s, u"Vencparc04"_s, TTipoColuna::Data},
    {u"VLRPARC04"_s, u"Vlrparc04"_s, TTipoColuna::Real},
    {u"VENCPARC05"_s, u"Vencparc05"_s, TTipoColuna::Data},
    {u"VLRPARC05"_s, u"Vlrparc05"_s, TTipoColuna::Real},
    {u"VENCPARC06"_s, u"Vencparc06"_s, TTipoColuna::Data},
    {u"VLRPARC06"_s, u"Vlrparc06"_s, TTipoColuna::Real},
    {u"TURNO"_s, u"Turno"_s, TTipoColuna::Texto},
    {u"DESCVLRNF"_s, u"Descvlrnf"_s, TTipoColuna::Real},
    {u"ENCNAOTRIBUT"_s, u"Encnaotribut"_s, TTipoColuna::Real},
    {u"ENVIADO"_s, u"Enviado"_s, TTipoColuna::Texto},
    {u"CONTACXA"_s, u"Contacxa"_s, TTipoColuna::Texto},
    {u"ISENTOICM"_s, u"Isentoicm"_s, TTipoColuna::Real},
    {u"OUTRASICM"_s, u"Outrasicm"_s, TTipoColuna::Real},
    {u"BASEICMCONHEC"_s, u"Baseicmconhec"_s, TTipoColuna::Real},
    {u"ALIQICMCONHEC"_s, u"Aliqicmconhec"_s, TTipoColuna::Real},
    {u"NOP"_s, u"Nop"_s, TTipoColuna::Texto},
    {u"GERALIVRO"_s, u"Geralivro"_s, TTipoColuna::Texto},
    {u"GERALIVROIPI"_s, u"Geralivroipi"_s, TTipoColuna::Texto},
    {u"OBSLIVROFISCAL"_s, u"Obslivrofiscal"_s, TTipoColuna::Texto},
    {u"NOPFRETECONHEC"_s, u"Nopfreteconhec"_s, TTipoColuna::Texto},
    {u"BASEIPI"_s, u"Baseipi"_s, TTipoColuna::Real},
    {u"NUMEROCONHEC"_s, u"Numeroconhec"_s, TTipoColuna::Texto},
    {u"ISENTOIPI"_s, u"Isentoipi"_s, TTipoColuna::Real},
    {u"OUTRASIPI"_s, u"Outrasipi"_s, TTipoColuna::Real},
    {u"NUMORD"_s, u"Numord"_s, TTipoColuna::Texto},
    {u"SITU_CONTABIL"_s, u"Situ_contabil"_s, TTipoColuna::Inteiro},
    {u"BASEICM"_s, u"Baseicm"_s, TTipoColuna::Real},
    {u"SERIE"_s, u"Serie"_s, TTipoColuna::Texto},
    {u"MODELO"_s, u"Modelo"_s, TTipoColuna::Texto},
    {u"ENCFORANF"_s, u"Encforanf"_s, TTipoColuna::Real},
    {u"BASEICMFRETENF"_s, u"Baseicmfretenf"_s, TTipoColuna::Real},
    {u"ESPECIECONHEC"_s, u"Especieconhec"_s, TTipoColuna::Texto},
    {u"ESPECIENF"_s, u"Especienf"_s, TTipoColuna::Texto},
    {u"VENCPARC07"_s, u"Vencparc07"_s, TTipoColuna::Data},
    {u"VLRPARC07"_s, u"Vlrparc07"_s, TTipoColuna::Real},
    {u"VENCPARC08"_s, u"Vencparc08"_s, TTipoColuna::Data},
    {u"VLRPARC08"_s, u"Vlrparc08"_s, TTipoColuna::Real},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s, TTipoColuna::Texto},
    {u"SITFRETECONHEC"_s, u"Sitfreteconhec"_s, TTipoColuna::Texto},
    {u"SERIEFRETECONHEC"_s, u"Seriefreteconhec"_s, TTipoColuna::Texto},
    {u"TOTALISS"_s, u"Totaliss"_s, TTipoColuna::Real},
    {u"NUMNFSAIDA"_s, u"Numnfsaida"_s, TTipoColuna::Texto},
    {u"TOTALNFCONHEC"_s, u"Totalnfconhec"_s, TTipoColuna::Real},
    {u"VENCPARC09"_s, u"Vencparc09"_s, TTipoColuna::Data},
    {u"VLRPARC09"_s, u"Vlrparc09"_s, TTipoColuna::Real},
    {u"VENCPARC10"_s, u"Vencparc10"_s, TTipoColuna::Data},
    {u"VLRPARC10"_s, u"Vlrparc10"_s, TTipoColuna::Real},
    {u"VENCPARC11"_s, u"Vencparc11"_s, TTipoColuna::Data},
    {u"VLRPARC11"_s, u"Vlrparc11"_s, TTipoColuna::Real},
    {u"VENCPARC12"_s, u"Vencparc12"_s, TTipoColuna::Data},
    {u"VLRPARC12"_s, u"Vlrparc12"_s, TTipoColuna::Real},
    {u"DOCTOFORNEC01"_s, u"Doctofornec01"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC02"_s, u"Doctofornec02"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC03"_s, u"Doctofornec03"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC04"_s, u"Doctofornec04"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC05"_s, u"Doctofornec05"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC06"_s, u"Doctofornec06"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC07"_s, u"Doctofornec07"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC08"_s, u"Doctofornec08"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC09"_s, u"Doctofornec09"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC10"_s, u"Doctofornec10"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC11"_s, u"Doctofornec11"_s, TTipoColuna::Texto},
    {u"DOCTOFORNEC12"_s, u"Doctofornec12"_s, TTipoColuna::Texto},
    {u"VEZESEMITIDAAUTORIZ"_s, u"Vezesemitidaautoriz"_s, TTipoColuna::Inteiro},
    {u"ICMSSTREPASSAR"_s, u"Icmsstrepassar"_s, TTipoColuna::Real},
    {u"ICMSSTCOMPLEMENTAR"_s, u"Icmsstcomplementar"_s, TTipoColuna::Real},
    {u"VIAFRETE"_s, u"Viafrete"_s, TTipoColuna::Inteiro},
    {u"CODPROJ"_s, u"Codproj"_s, TTipoColuna::Inteiro},
    {u"ALIQICMSENCARGOS"_s, u"Aliqicmsencargos"_s, TTipoColuna::Real},
    {u"NOP2"_s, u"Nop2"_s, TTipoColuna::Texto},
    {u"FINALIZADO"_s, u"Finalizado"_s, TTipoColuna::Texto},
    {u"DT_CONHECFRETE"_s, u"Dt_conhecfrete"_s, TTipoColuna::Data},
    {u"PLACAVEICULO"_s, u"Placaveiculo"_s, TTipoColuna::Texto},
    {u"DESCONTOABATEICMS"_s, u"Descontoabateicms"_s, TTipoColuna::Texto},
    {u"VENCFRETE01"_s, u"Vencfrete01"_s, TTipoColuna::Data},
    {u"VENCFRETE02"_s, u"Vencfrete02"_s, TTipoColuna::Data},
    {u"VENCFRETE03"_s, u"Vencfrete03"_s, TTipoColuna::Data},
    {u"VENCFRETE04"_s, u"Vencfrete04"_s, TTipoColuna::Data},
    {u"VLRPARCFRETE01"_s, u"Vlrparcfrete01"_s, TTipoColuna::Real},
    {u"VLRPARCFRETE02"_s, u"Vlrparcfrete02"_s, TTipoColuna::Real},
    {u"VLRPARCFRETE03"_s, u"Vlrparcfrete03"_s, TTipoColuna::Real},
    {u"VLRPARCFRETE04"_s, u"Vlrparcfrete04"_s, TTipoColuna::Real},
    {u"DESCBASEICMSST"_s, u"Descbaseicmsst"_s, TTipoColuna::Texto},
    {u"DESCBASEICMSSTFORANF"_s, u"Descbaseicmsstforanf"_s, TTipoColuna::Texto},
    {u"HORAENTR"_s, u"Horaentr"_s, TTipoColuna::Texto},
    {u"NFEIMP"_s, u"Nfeimp"_s, TTipoColuna::Inteiro},
    {u"VERSAOIMP"_s, u"Versaoimp"_s, TTipoColuna::Texto},
    {u"NFSAIDATRANSF"_s, u"Nfsaidatransf"_s, TTipoColuna::Texto},
    {u"CHAVENFE"_s, u"Chavenfe"_s, TTipoColuna::Texto},
    {u"VLRCOFINS"_s, u"Vlrcofins"_s, TTipoColuna::Real},
    {u"VLRPIS"_s, u"Vlrpis"_s, TTipoColuna::Real},
    {u"DESCCALCICMSITEM"_s, u"Desccalcicmsitem"_s, TTipoColuna::Texto},
    {u"NAODIMINUIRDESCTOTALNF"_s, u"Naodiminuirdesctotalnf"_s, TTipoColuna::Texto},
    {u"DESCONTOABATEPISCOFINS"_s, u"Descontoabatepiscofins"_s, TTipoColuna::Texto},
    {u"IPIINCIDEPISCOFINS"_s, u"Ipiincidepiscofins"_s, TTipoColuna::Texto},
    {u"BASEPISFRETE"_s, u"Basepisfrete"_s, TTipoColuna::Real},
    {u"CSTPISFRETE"_s, u"Cstpisfrete"_s, TTipoColuna::Texto},
    {u"ALIQPISFRETE"_s, u"Aliqpisfrete"_s, TTipoColuna::Real},
    {u"VLRPISFRETE"_s, u"Vlrpisfrete"_s, TTipoColuna::Real},
    {u"BASECOFINSFRETE"_s, u"Basecofinsfrete"_s, TTipoColuna::Real},
    {u"CSTCOFINSFRETE"_s, u"Cstcofinsfrete"_s, TTipoColuna::Texto},
    {u"ALIQCOFINSFRETE"_s, u"Aliqcofinsfrete"_s, TTipoColuna::Real},
    {u"VLRCOFINSFRETE"_s, u"Vlrcofinsfrete"_s, TTipoColuna::Real},
    {u"BASESTVALOR"_s, u"Basestvalor"_s, TTipoColuna::Real},
    {u"NUMERONFORIGINAL"_s, u"Numeronforiginal"_s, TTipoColuna::Texto},
    {u"NAOAPROVEITAICMSST"_s, u"Naoaproveitaicmsst"_s, TTipoColuna::Texto},
    {u"DEDUZIRICMS"_s, u"Deduziricms"_s, TTipoColuna::Texto},
    {u"VLRBASEPIS"_s, u"VlrBasePis"_s, TTipoColuna::Real},
    {u"VLRBASECOFINS"_s, u"VlrBaseCofins"_s, TTipoColuna::Real},
    {u"IMPOSTOSCALCULADO"_s, u"ImpostosCalculado"_s, TTipoColuna::Inteiro},
    {u"CSTCONHECIMENTO"_s, u"CSTConhecimento"_s, TTipoColuna::Texto},
    {u"FRETEINCIDEICMS"_s, u"FreteIncideICMS"_s, TTipoColuna::Inteiro},
    {u"ENCARGOSINCIDEMICMS"_s, u"EncargosIncidemICMS"_s, TTipoColuna::Inteiro},
    {u"ICMSDESONERADO"_s, u"ICMSDesonerado"_s, TTipoColuna::Real},
    {u"TOTALICMSSTFORA"_s, u"TotalICMSSTFora"_s, TTipoColuna::Real},
    {u"NOTAENERGIA"_s, u"NotaEnergia"_s, TTipoColuna::Logico},
    {u"ABATEICMSDESONERADO"_s, u"AbateICMSDesonerado"_s, TTipoColuna::Logico},
    {u"FLAGEXCLUIUICMSPISCOFINS"_s, u"FlagExcluiICMSPisCofins"_s, TTipoColuna::Inteiro, true},
    {u"PRE_ENTRADA"_s, u"Pre_Entrada"_s, TTipoColuna::Inteiro, true},
    {u"ORIGEM_NOTA_PRE_ENTRADA"_s, u"Origem_Nota_Pre_Entrada"_s, TTipoColuna::Inteiro, true},
};

const QString g_classeNfentrc = u"TNfentrcDao"_s;

TCondicao porChave(const QString &pCodempresa, const QString &pCodfornec,
                   const QString &pNumeronf)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND "
                     "NUMERONF = :NUMERONF"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODFORNEC"_s, pCodfornec)
        .Valor(u"NUMERONF"_s, pNumeronf);
}

/// Runs a write of the pre-entry marks: whether it changed a row.
bool executaMarca(TFbConexao &pConexao, const QString &pSql, const TCondicao &pCondicao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        pCondicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

} // namespace

TNfentrcDao::TNfentrcDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"NFENTRC"_s, g_colunasNfentrc,
                   {u"CODEMPRESA"_s, u"CODFORNEC"_s, u"NUMERONF"_s}, g_classeNfentrc)
{}

std::optional<TNfentrc> TNfentrcDao::FRetorna(const QString &pCodempresa,
                                              const QString &pCodfornec,
                                              const QString &pNumeronf) const
{
    return primeiro(porChave(pCodempresa, pCodfornec, pNumeronf));
}

std::optional<TNfentrc> TNfentrcDao::primeiroDe(const QString &pSql,
                                                const TCondicao &pCondicao) const
{
    QString sql = pSql;
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.Fragmento();
    const std::optional<TColNfentrc> linhas = ColunasDao::LeColecao<TColNfentrc>(
        vConexao, sql, g_colunasNfentrc, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TNfentrc> TNfentrcDao::FRetorna(const TCondicao &pCondicao) const
{
    return primeiroDe(u"SELECT FIRST 1 NFENTRC.* FROM NFENTRC"_s, pCondicao);
}

std::optional<TColNfentrc> TNfentrcDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TNfentrc> TNfentrcDao::retornaPorPosicao(const TCondicao &pCondicao,
                                                       int pPosicao) const
{
    return primeiroDe(u"SELECT FIRST 1 SKIP %1 NFENTRC.* FROM NFENTRC"_s.arg(qMax(pPosicao - 1, 0)),
                      pCondicao);
}

bool TNfentrcDao::FInsere(const TNfentrc &pNfentrc) const
{
    return insere(pNfentrc);
}

bool TNfentrcDao::FUpdate(const TNfentrc &pNfentrc) const
{
    return atualiza(pNfentrc);
}

bool TNfentrcDao::FDeleta(const QString &pCodempresa, const QString &pCodfornec,
                          const QString &pNumeronf) const
{
    return deleta(porChave(pCodempresa, pCodfornec, pNumeronf));
}

bool TNfentrcDao::FInsereColecao(const TColNfentrc &pNfentrc) const
{
    return ParaCadaElemento(pNfentrc, [this](const TNfentrc &n) { return FInsere(n); });
}

bool TNfentrcDao::FUpdateColecao(const TColNfentrc &pNfentrc) const
{
    return ParaCadaElemento(pNfentrc, [this](const TNfentrc &n) { return FUpdate(n); });
}

bool TNfentrcDao::UpdateChaveAcesso(const TNfentrc &pNfentrc) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE NFENTRC SET CHAVENFE = :CHAVENFE WHERE CODEMPRESA = :CODEMPRESA AND "
                "CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s);
        qry.ParamByName(u"CHAVENFE"_s).AsString(pNfentrc.Chavenfe);
        porChave(pNfentrc.Codempresa, pNfentrc.Codfornec, pNfentrc.Numeronf).Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao tentar atualizar chave de acesso da nfe.\r"
                             "Motivo: "_s + mensagemDe(e),
                             e);
    }
}

QString TNfentrcDao::UltimaNfMesmoNum(const QString &pCodEmpresa, const QString &pNumNF,
                                      const QString &pCodFornec) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 NUMERONF FROM NFENTRC WHERE CODEMPRESA = :CODEMPRESA AND "
                "CODFORNEC = :CODFORNEC AND LPAD(TRIM(NUMERONFORIGINAL), 10, '0') = :NUMNF "
                "ORDER BY LPAD(TRIM(NUMERONF), 10, '0') DESC"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornec);
        qry.ParamByName(u"NUMNF"_s).AsString(pNumNF.trimmed().rightJustified(10, u'0'));
        qry.Open();
        return qry.Eof() ? QString() : qry.FieldByName(u"NUMERONF"_s).AsString().trimmed();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao consultar ultimo nota com mesma numeração.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TNfentrcDao::ExisteDocumentoAgrupado(const QString &pCodEmpresa,
                                          const QString &pCodFornecedor,
                                          const QString &pNumeroNf) const
{
    // The query is opened, so that a grouped receipt answers true at once.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NFENTRC.NUMERONF, DOCUPAGFATURA.FATURA FROM NFENTRC "
            "INNER JOIN DOCUPAGFATURA ON DOCUPAGFATURA.CODEMPRESA = NFENTRC.CODEMPRESA "
            "AND DOCUPAGFATURA.CODFORNEC = NFENTRC.CODFORNEC "
            "AND DOCUPAGFATURA.NUMORD = NFENTRC.NUMORD "
            "WHERE NFENTRC.NUMERONF = :NUMERONF AND NFENTRC.CODEMPRESA = :CODEMPRESA "
            "AND NFENTRC.CODFORNEC = :CODFORNEC"_s);
    porChave(pCodEmpresa, pCodFornecedor, pNumeroNf).Aplica(qry);
    qry.Open();
    return !qry.Eof();
}

bool TNfentrcDao::ExcluiNfeXmlImportada(const QString &pCodEmpresa, const QString &pNumeroNf,
                                        const QString &pCodFornecedor) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM NFEIMPORTADAS WHERE CODEMPRESA = :CODEMPRESA AND "
                "CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s);
        porChave(pCodEmpresa, pCodFornecedor, pNumeroNf).Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TNfentrcDao::AtualizaFlagExclusaoPISCOFINS(const QString &pCodEmpresa,
                                                const QString &pCodFornec,
                                                const QString &pNumeroNf, int pFlag) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pCodFornec, pNumeroNf}))
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE NFENTRC SET FLAGEXCLUIUICMSPISCOFINS = :FLAG WHERE "
                "CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s);
        qry.ParamByName(u"FLAG"_s).AsInteger(pFlag);
        porChave(pCodEmpresa, pCodFornec, pNumeroNf).Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao atualizar o flag de PIS/COFINS na tabela NFENTRC."_s,
                         e);
    }
}

int TNfentrcDao::VerificaNotaComPreEntrada(const QString &pCodEmpresa,
                                           const QString &pChaveAcesso) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pChaveAcesso}))
        return 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 PRE_ENTRADA FROM NFENTRC WHERE CODEMPRESA = :CODEMPRESA AND "
                "CHAVENFE = :CHAVENFE"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CHAVENFE"_s).AsString(pChaveAcesso);
        qry.Open();
        return qry.Eof() ? 0 : qry.FieldByName(u"PRE_ENTRADA"_s).AsInteger();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TNfentrcDao::VerificaNotaJaImportada(const QString &pCodEmpresa,
                                          const QString &pChaveAcesso) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pChaveAcesso}))
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(NUMERONF) AS QTD FROM NFENTRC WHERE CODEMPRESA = :CODEMPRESA AND "
                "CHAVENFE = :CHAVENFE"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CHAVENFE"_s).AsString(pChaveAcesso);
        qry.Open();
        return qry.FieldByName(u"QTD"_s).AsInteger() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TNfentrcDao::VerificaSeJaBaixouPreEntrada(const QString &pCodEmpresa,
                                               const QString &pChaveAcesso) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pChaveAcesso}))
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 PRE_ENTRADA, ORIGEM_NOTA_PRE_ENTRADA FROM NFENTRC WHERE "
                "CODEMPRESA = :CODEMPRESA AND CHAVENFE = :CHAVENFE"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CHAVENFE"_s).AsString(pChaveAcesso);
        qry.Open();
        if (qry.Eof())
            return false;
        const TFbCampo pre = qry.FieldByName(u"PRE_ENTRADA"_s);
        const TFbCampo origem = qry.FieldByName(u"ORIGEM_NOTA_PRE_ENTRADA"_s);
        return !pre.IsNull() && pre.AsInteger() == 0 && !origem.IsNull()
               && origem.AsInteger() == 1;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TNfentrcDao::AtualizaNotaPreEntrada(const QString &pCodEmpresa, const QString &pCodFornec,
                                         const QString &pNumeroNF, int pOpcao) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pCodFornec, pNumeroNF}))
        return false;
    return executaMarca(vConexao,
                        u"UPDATE NFENTRC SET PRE_ENTRADA = :OPCAO WHERE CODEMPRESA = :CODEMPRESA "
                        "AND CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s,
                        porChave(pCodEmpresa, pCodFornec, pNumeroNF).Valor(u"OPCAO"_s, pOpcao));
}

bool TNfentrcDao::AtualizaDataEntradaNotaPre(const QString &pCodEmpresa,
                                             const QString &pCodFornec, const QString &pNumeroNf,
                                             const QDateTime &pDataEntrada) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pCodFornec, pNumeroNf}))
        return false;
    return executaMarca(
        vConexao,
        u"UPDATE NFENTRC SET DT_ENTRADA = :DATA WHERE CODEMPRESA = :CODEMPRESA "
        "AND CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s,
        porChave(pCodEmpresa, pCodFornec, pNumeroNf).Valor(u"DATA"_s, pDataEntrada.date()));
}

namespace {

const QString g_origemDe = u"FROM NFENTRC C INNER JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA "
                           "AND I.CODFORNEC = C.CODFORNEC AND I.NUMERONF = C.NUMERONF "_s;

/// " WHERE a AND b ..." of the conditions gathered.
QString onde(const QStringList &pCondicoes)
{
    return u" WHERE "_s + pCondicoes.join(u" AND "_s);
}

} // namespace

bool TNfentrcDao::ExisteDocumento(const QString &pDocumento, const QString &pSerie,
                                  const QString &pCodProd, const QString &pCodGrade,
                                  const QString &pCodEmpresa, const QString &pCodCliente,
                                  bool pNaoValidaCliente) const
{
    QStringList condicoes{u"C.CODEMPRESA = :CODEMPRESA"_s, u"C.NUMERONFORIGINAL = :DOCUMENTO"_s};
    TCondicao valores;
    valores.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"DOCUMENTO"_s, pDocumento);
    if (!pSerie.isEmpty()) {
        condicoes << u"C.SERIE = :SERIE"_s;
        valores.Valor(u"SERIE"_s, pSerie);
    }
    if (!pCodProd.isEmpty()) {
        condicoes << u"I.CODPROD = :CODPROD"_s << u"I.CODGRADE = :CODGRADE"_s;
        valores.Valor(u"CODPROD"_s, pCodProd).Valor(u"CODGRADE"_s, pCodGrade);
    }
    if (!pNaoValidaCliente) {
        condicoes << u"F.CODCLIENTE = :CODCLIENTE"_s;
        valores.Valor(u"CODCLIENTE"_s, pCodCliente);
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 C.NUMERONF "_s + g_origemDe
            + u"INNER JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC"_s + onde(condicoes));
    valores.Aplica(qry);
    qry.Open();
    return !qry.Eof();
}

double TNfentrcDao::QuantidadeNotaOrigem(const QString &pDocumento, const QString &,
                                         const QString &pCodProd, const QString &pCodGrade,
                                         const QString &pCodEmpresa, const QString &pCodCliente,
                                         bool pNaoValidaCliente, int pId_Item) const
{
    QStringList condicoes{u"C.CODEMPRESA = :CODEMPRESA"_s, u"C.NUMERONF = :DOCUMENTO"_s,
                          u"I.CODPROD = :CODPROD"_s, u"I.CODGRADE = :CODGRADE"_s};
    TCondicao valores;
    valores.Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodProd)
        .Valor(u"CODGRADE"_s, pCodGrade);
    if (!pNaoValidaCliente) {
        condicoes << u"F.CODCLIENTE = :CODCLIENTE"_s;
        valores.Valor(u"CODCLIENTE"_s, pCodCliente);
    }
    if (pId_Item > 0) {
        condicoes << u"I.ID_ITEM = :ID_ITEM"_s;
        valores.Valor(u"ID_ITEM"_s, pId_Item);
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS QUANTIDADE "_s + g_origemDe
            + u"LEFT JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC"_s + onde(condicoes));
    valores.Aplica(qry);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
}

bool TNfentrcDao::ExisteProdutoNotaOrigem(const QString &pCodProd, const QString &pCodGrade,
                                          const QString &pCodCliente, const QString &pCodEmpresa,
                                          const QString &pDocumento, const QString &) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 C.NUMERONF "_s + g_origemDe
            + u"INNER JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC"_s
            + onde({u"C.CODEMPRESA = :CODEMPRESA"_s, u"C.NUMERONF = :DOCUMENTO"_s,
                    u"F.CODCLIENTE = :CODCLIENTE"_s, u"I.CODPROD = :CODPROD"_s,
                    u"I.CODGRADE = :CODGRADE"_s}));
    TCondicao()
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODCLIENTE"_s, pCodCliente)
        .Valor(u"CODPROD"_s, pCodProd)
        .Valor(u"CODGRADE"_s, pCodGrade)
        .Aplica(qry);
    qry.Open();
    return !qry.Eof();
}

TColDocumentoOrigem TNfentrcDao::RetornaDevolucoesItem(const TSelecaoDoctoOrigemFiltro &pFiltro,
                                                       int, bool pEmiteNFE) const
{
    QStringList condicoes{u"C.CODEMPRESA = :CODEMPRESA"_s, u"O.DEVCMP <> 'S'"_s};
    TCondicao valores;
    valores.Valor(u"CODEMPRESA"_s, pFiltro.CodEmpresa);
    if (pFiltro.ConsultaPorDoctoOuItem == 1) {
        condicoes << u"I.CODPROD = :CODPROD"_s << u"I.CODGRADE = :CODGRADE"_s;
        valores.Valor(u"CODPROD"_s, pFiltro.CodProd).Valor(u"CODGRADE"_s, pFiltro.CodGrade);
    }
    if (!pFiltro.ClienteFilial) {
        condicoes << u"F.CODCLIENTE = :CODCLIENTE"_s;
        valores.Valor(u"CODCLIENTE"_s, pFiltro.CodCliente);
    }
    if (!pFiltro.Documento.isEmpty()) {
        // A one-character series is also looked for with a leading zero ("1" and "01").
        const QString serie = pFiltro.ComplDocumento;
        condicoes << u"C.NUMERONFORIGINAL = :DOCUMENTO"_s
                  << u"(C.SERIE = :SERIE OR C.SERIE = :SERIE2)"_s;
        valores.Valor(u"DOCUMENTO"_s, pFiltro.Documento.left(10))
            .Valor(u"SERIE"_s, serie)
            .Valor(u"SERIE2"_s, serie.size() == 1 ? serie.rightJustified(2, u'0') : serie);
    }
    if (pEmiteNFE)
        condicoes << u"C.MODELO IN ('55', '04', '01')"_s;
    if (pFiltro.TemPeriodo()) {
        condicoes << (pFiltro.TipoData != 0 ? u"C.DT_ENTRADA BETWEEN :DATAINI AND :DATAFIM"_s
                                             : u"C.DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM"_s);
        valores.Valor(u"DATAINI"_s, pFiltro.DataIni.date())
            .Valor(u"DATAFIM"_s, pFiltro.DataFim.date());
    }
    const QString colunas = u"CODCLIENTE, NOMECLIENTE, DT_EMISSAO, DT_ENTRADA, NUMERONF, NUMNF, "
                            "SERIE, CODFORNEC"_s;
    // Per item first: what was already returned of its product and grade from this receipt;
    // the receipt then counts the largest of those against all it brought.
    const QString porItem =
        u"SELECT F.CODCLIENTE, CL.NOME AS NOMECLIENTE, C.DT_EMISSAO, C.DT_ENTRADA, "
        "C.NUMERONFORIGINAL AS NUMERONF, C.NUMERONF AS NUMNF, C.SERIE, C.CODFORNEC, "
        "I.QTDUNIDSAIDA, (SELECT COALESCE(SUM(D.QUANTIDADE), 0) FROM PEDIDOIDEVOLUCAO D "
        "WHERE D.CODEMPRESA = I.CODEMPRESA AND D.CODPROD = I.CODPROD AND "
        "D.CODGRADE = I.CODGRADE AND D.DOCTOORIGEM = C.NUMERONF AND "
        "D.COMPDOCTOORIGEM = C.SERIE) AS DEVOLVIDA "_s
        + g_origemDe
        + u"LEFT JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC "
          "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = F.CODCLIENTE "
          "LEFT JOIN CDOPERC O ON O.CODOPER = C.CODOPER"_s
        + onde(condicoes);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM (SELECT %1, SUM(QTDUNIDSAIDA) AS QUANTIDADEORIGINAL, "
            "MAX(DEVOLVIDA) AS QUANTIDADEDEVOLVIDA FROM (%2) X GROUP BY %1) Y "
            "WHERE QUANTIDADEORIGINAL - QUANTIDADEDEVOLVIDA > 0"_s.arg(colunas, porItem));
    valores.Aplica(qry);
    qry.Open();
    TColDocumentoOrigem documentos;
    for (; !qry.Eof(); qry.Next()) {
        auto doc = std::make_shared<TDocumentoOrigem>();
        doc->Tipo = u"51"_s;
        doc->TipoDocto = u"Nota Fiscal"_s;
        doc->Data = qry.FieldByName(u"DT_ENTRADA"_s).AsDateTime();
        doc->DataEmissao = qry.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
        doc->CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
        doc->NomeCliente = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
        doc->NumeroNf = qry.FieldByName(u"NUMERONF"_s).AsString();
        doc->NUMNF = qry.FieldByName(u"NUMNF"_s).AsString();
        doc->Serie = qry.FieldByName(u"SERIE"_s).AsString();
        doc->CodFornec = qry.FieldByName(u"CODFORNEC"_s).AsString();
        documentos.Adiciona(doc);
    }
    return documentos;
}

namespace {

/// ":P0, :P1, ..." for the values of a list, each bound as a parameter of its own.
QString marcas(const QString &pPrefixo, const QStringList &pValores, TCondicao &pCondicao)
{
    QStringList nomes;
    for (qsizetype i = 0; i < pValores.size(); ++i) {
        const QString nome = pPrefixo + QString::number(i);
        nomes << u':' + nome;
        pCondicao.Valor(nome, pValores.at(i));
    }
    return nomes.join(u", "_s);
}

void preencheImpostos(TImposto &pImposto, const TNfentri &pItem)
{
    pImposto.ICMS.CST = pItem.Codtribut;
    pImposto.ICMS.CSOSN = pItem.CodCSOSN;
    pImposto.ICMS.Aliquota = pItem.Aliqicm;
    pImposto.ICMS.BasePerc = pItem.Baseicm;
    pImposto.ICMS.AliquotaICMSST = pItem.Aliqinternast;
    pImposto.ICMS.BaseICMSST = pItem.Basestvalor;
    pImposto.ICMS.PercMVAICMSST = pItem.Lucrosubstrib;
    pImposto.CFOP = pItem.Cfop;
    pImposto.IPI.Aliquota = pItem.Aliqipi;
    pImposto.IPI.Valor = pItem.VlrIPI;
    pImposto.IPI.CST = pItem.CSTIPI;
    pImposto.IPI.Base = pItem.BaseIPI;
    pImposto.PIS.Aliquota = pItem.Aliqpis;
    pImposto.PIS.Valor = pItem.Vlrpis;
    pImposto.PIS.CST = pItem.Cstpis;
    pImposto.PIS.Base = pItem.Vlrbasepis;
    pImposto.COFINS.Aliquota = pItem.Aliqcofins;
    pImposto.COFINS.Valor = pItem.Vlrcofins;
    pImposto.COFINS.CST = pItem.Cstcofins;
    pImposto.COFINS.Base = pItem.Vlrbasecofins;
}

} // namespace

TColDocumentoOrigem TNfentrcDao::RetornaDoctoOrigemPorSerieLote(
    const QString &pCodCliente, const QString &pCodEmpresa, const QString &pCodProd,
    const QString &pTipoPesquisa, const QStringList &pCodigos, const QStringList &pDocumentos,
    bool pEmiteNFe) const
{
    TColDocumentoOrigem documentos;
    const bool porSerie = pTipoPesquisa == u"S"_s;
    const bool porLote = pTipoPesquisa == u"L"_s;
    if (pDocumentos.isEmpty() || ((porSerie || porLote) && pCodigos.isEmpty()))
        return documentos;
    TCondicao valores;
    valores.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"CODCLIENTE"_s, pCodCliente);
    const QString serie = u"S.CODEMPRESA = C.CODEMPRESA AND S.TIPOMOV = '01' AND "
                          "S.CODIGOAGENTE = C.CODFORNEC AND S.DOCUMENTO = C.NUMERONF AND "
                          "S.CODPROD = I.CODPROD"_s;
    const QString lote = u"L.CODEMPRESA = C.CODEMPRESA AND L.TIPOMOV = '01' AND "
                         "L.CODFORNEC = C.CODFORNEC AND L.DOCUMENTO = C.NUMERONF AND "
                         "L.CODPROD = I.CODPROD"_s;
    QString juncoes = porSerie ? u" INNER JOIN CONTSER S ON "_s + serie + u" AND S.NUMSERIE IN ("_s
                                     + marcas(u"COD"_s, pCodigos, valores) + u')'
                               : u" LEFT JOIN CONTSER S ON "_s + serie;
    if (porLote)
        juncoes += u" INNER JOIN LOTES L ON "_s + lote + u" AND L.CODLOTE IN ("_s
                   + marcas(u"COD"_s, pCodigos, valores)
                   + u") INNER JOIN NFENTRILOTES NL ON NL.CODEMPRESA = C.CODEMPRESA AND "
                     "NL.NUMERONF = C.NUMERONF AND NL.CODFORNEC = C.CODFORNEC AND "
                     "NL.CODPROD = I.CODPROD AND NL.CODGRADE = I.CODGRADE AND "
                     "NL.ID_ITEM = I.ID_ITEM AND NL.CODLOTE = L.CODLOTE"_s;
    else
        juncoes += u" LEFT JOIN LOTES L ON "_s + lote;
    QStringList condicoes{u"C.CODEMPRESA = :CODEMPRESA"_s, u"F.CODCLIENTE = :CODCLIENTE"_s,
                          u"O.DEVCMP <> 'S'"_s,
                          u"C.NUMERONF IN ("_s + marcas(u"DOC"_s, pDocumentos, valores) + u')'};
    if (pEmiteNFe)
        condicoes << u"C.MODELO IN ('55', '04', '01')"_s;
    if (!pCodProd.isEmpty()) {
        condicoes << u"I.CODPROD = :CODPROD"_s;
        valores.Valor(u"CODPROD"_s, pCodProd);
    }
    // A serial-controlled item starts from one unit; its invoice share of the "lot" is that unit.
    const QString sql =
        u"SELECT C.CODEMPRESA, C.CODFORNEC, F.CODCLIENTE, CL.NOME AS NOMECLIENTE, "
        "C.DT_EMISSAO AS DATA, C.NUMERONF, C.SERIE, I.CODPROD, I.CODGRADE, I.ID_ITEM, "
        "TRIM(CASE WHEN P.CONTROLESERIE = 'S' THEN 'S' WHEN P.CONTROLELOTE = 'S' THEN 'L' "
        "WHEN P.GRADE > 0 THEN 'G' ELSE '' END) AS TIPOESTOQUE, "
        "TRIM(CASE WHEN P.CONTROLESERIE = 'S' THEN S.NUMSERIE WHEN P.CONTROLELOTE = 'S' THEN "
        "L.CODLOTE WHEN P.GRADE > 0 THEN I.CODGRADE ELSE '0000' END) AS CODESTOQUE, "
        "CASE WHEN P.CONTROLESERIE = 'S' THEN 1 WHEN P.CONTROLELOTE = 'S' THEN L.QUANTIDADE "
        "ELSE I.QUANTIDADE END AS QUANTIDADE, %1 AS QTDLOTENF, "
        "COALESCE(L.QTDEBAIXADA, 0) AS QTDEBAIXADA "_s.arg(porLote ? u"NL.QUANTIDADE"_s
                                                                  : u"NULL"_s)
        + g_origemDe
        + u"LEFT JOIN FORNECE F ON F.CODFORNEC = C.CODFORNEC "
          "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = F.CODCLIENTE "
          "LEFT JOIN CDOPERC O ON O.CODOPER = C.CODOPER "
          "LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD"_s
        + juncoes + onde(condicoes);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    valores.Aplica(qry);
    qry.Open();

    TLotesDevolvidos lotesDevolvidos;
    TNfentriDao itensNota(vConexao);
    const TLotesDaoImpl lotes(vConexao);
    const TPedidoidevolucaoDao devolucoes(vConexao);
    TGradeDaoImpl grades(vConexao);
    QHash<QString, TGrade> gradesLidas; // the rows of one product share few grades
    std::shared_ptr<TDocumentoOrigem> atual;
    for (; !qry.Eof(); qry.Next()) {
        const QString numero = qry.FieldByName(u"NUMERONF"_s).AsString();
        const QString serieNota = qry.FieldByName(u"SERIE"_s).AsString();
        const QDateTime data = qry.FieldByName(u"DATA"_s).AsDateTime();
        if (!atual || atual->Documento != numero) {
            atual = std::make_shared<TDocumentoOrigem>();
            atual->Tipo = u"51"_s;
            atual->TipoDocto = u"Nota Fiscal"_s;
            atual->Documento = atual->NumeroNf = numero;
            atual->Data = atual->DataEmissao = data;
            atual->CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
            atual->NomeCliente = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
            atual->Serie = serieNota;
            atual->Itens = std::make_shared<TColDocumentoOrigemItem>();
            documentos.Adiciona(atual);
        }
        const QString codprod = qry.FieldByName(u"CODPROD"_s).AsString();
        const QString codgrade = qry.FieldByName(u"CODGRADE"_s).AsString();
        const int idItem = qry.FieldByName(u"ID_ITEM"_s).AsInteger();
        const std::optional<TNfentri> registro =
            itensNota.FRetorna(qry.FieldByName(u"CODEMPRESA"_s).AsString(), numero,
                               qry.FieldByName(u"CODFORNEC"_s).AsString(), codprod, codgrade,
                               idItem, true);
        if (!registro)
            continue;
        const QString codEstoque = qry.FieldByName(u"CODESTOQUE"_s).AsString();
        const double quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        const TFbCampo loteNF = qry.FieldByName(u"QTDLOTENF"_s);
        const double qtdLoteNF = loteNF.IsNull() ? quantidade : loteNF.AsFloat();

        auto item = std::make_shared<TDocumentoOrigemItem>();
        item->CodProd = registro->Produto ? registro->Produto->Codprod : codprod;
        item->Produto = registro->Produto ? registro->Produto->Descricao : QString();
        item->CodEmpresa = pCodEmpresa;
        item->PrecoUnit = registro->Preconf;
        item->Desconto = registro->Descvlr;
        item->Unidade = registro->Unidadeent;
        item->IdItem = idItem;
        item->Documento = numero;
        item->QtdeEntrada = registro->Quantidade;
        const auto grade = gradesLidas.constFind(codgrade);
        item->Grade = grade != gradesLidas.cend()
                          ? *grade
                          : *gradesLidas.insert(codgrade,
                                                grades.FRetorna(codgrade).value_or(TGrade()));
        item->TipoEstoque = qry.FieldByName(u"TIPOESTOQUE"_s).AsString();
        item->CompDocto = serieNota;
        item->SerieLote = codEstoque;
        item->Quantidade =
            TLotesDaoImpl::ProcessaLotesBaixados(
                quantidade, qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat(), qtdLoteNF)
            - devolucoes.RetornaQuantidadeDevolvida(pCodEmpresa, QString(), QString(), numero,
                                                    codprod, codgrade, serieNota, codEstoque,
                                                    idItem, 0);
        // only a lot comes back to stock through the lots of sales returns
        if (item->TipoEstoque == u"L"_s)
            lotes.ProcessaDevolucaoLotes(
                lotesDevolvidos, *item, data.date(), quantidade,
                TCondicao(u" AND L.CODPROD = :LOTEPROD AND L.CODLOTE = :LOTECOD"_s)
                    .Valor(u"LOTEPROD"_s, codprod)
                    .Valor(u"LOTECOD"_s, codEstoque));
        if (item->Quantidade <= 0)
            continue;
        preencheImpostos(item->Imposto, *registro);
        atual->Itens->Adiciona(item);
    }
    return documentos;
}
