#include "purchasing/model/UNfentrcmatDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasNfentrcmat = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"NUMERONF"_s, u"Numeronf"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"NUMEROOC"_s, u"Numerooc"_s},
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
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"CODTRANSPT"_s, u"Codtranspt"_s},
    {u"CIFFOB"_s, u"Ciffob"_s},
    {u"VENCFRETE"_s, u"Vencfrete"_s, TTipoColuna::Data},
    {u"DESCBOLETA"_s, u"Descboleta"_s, TTipoColuna::Real},
    {u"VENCPARC1"_s, u"Vencparc1"_s, TTipoColuna::Data},
    {u"VLRPARC1"_s, u"Vlrparc1"_s, TTipoColuna::Real},
    {u"VENCPARC2"_s, u"Vencparc2"_s, TTipoColuna::Data},
    {u"VLRPARC2"_s, u"Vlrparc2"_s, TTipoColuna::Real},
    {u"VENCPARC3"_s, u"Vencparc3"_s, TTipoColuna::Data},
    {u"VLRPARC3"_s, u"Vlrparc3"_s, TTipoColuna::Real},
    {u"VENCPARC4"_s, u"Vencparc4"_s, TTipoColuna::Data},
    {u"VLRPARC4"_s, u"Vlrparc4"_s, TTipoColuna::Real},
    {u"VENCPARC5"_s, u"Vencparc5"_s, TTipoColuna::Data},
    {u"VLRPARC5"_s, u"Vlrparc5"_s, TTipoColuna::Real},
    {u"VENCPARC6"_s, u"Vencparc6"_s, TTipoColuna::Data},
    {u"VLRPARC6"_s, u"Vlrparc6"_s, TTipoColuna::Real},
    {u"TURNO"_s, u"Turno"_s},
    {u"DESCVLRNF"_s, u"Descvlrnf"_s, TTipoColuna::Real},
    {u"ENCNAOTRIBUT"_s, u"Encnaotribut"_s, TTipoColuna::Real},
    {u"ENVIADO"_s, u"Enviado"_s},
    {u"BASEICM"_s, u"Baseicm"_s, TTipoColuna::Real},
    {u"ISENTOICM"_s, u"Isentoicm"_s, TTipoColuna::Real},
    {u"OUTRASICM"_s, u"Outrasicm"_s, TTipoColuna::Real},
    {u"BASEICMCONHEC"_s, u"Baseicmconhec"_s, TTipoColuna::Real},
    {u"ALIQICMCONHEC"_s, u"Aliqicmconhec"_s, TTipoColuna::Real},
    {u"NOTASEMITENS"_s, u"Notasemitens"_s},
    {u"NOP"_s, u"Nop"_s},
    {u"CONTACXA"_s, u"Contacxa"_s},
    {u"VLRPARC01"_s, u"Vlrparc01"_s, TTipoColuna::Real},
    {u"VLRPARC02"_s, u"Vlrparc02"_s, TTipoColuna::Real},
    {u"VLRPARC03"_s, u"Vlrparc03"_s, TTipoColuna::Real},
    {u"VLRPARC04"_s, u"Vlrparc04"_s, TTipoColuna::Real},
    {u"VLRPARC05"_s, u"Vlrparc05"_s, TTipoColuna::Real},
    {u"VLRPARC06"_s, u"Vlrparc06"_s, TTipoColuna::Real},
    {u"GERALIVRO"_s, u"Geralivro"_s},
    {u"GERALIVROIPI"_s, u"Geralivroipi"_s},
    {u"OBSLIVROFISCAL"_s, u"Obslivrofiscal"_s},
    {u"NOPFRETECONHEC"_s, u"Nopfreteconhec"_s},
    {u"BASEIPI"_s, u"Baseipi"_s, TTipoColuna::Real},
    {u"NUMEROCONHEC"_s, u"Numeroconhec"_s},
    {u"ISENTOIPI"_s, u"Isentoipi"_s, TTipoColuna::Real},
    {u"OUTRASIPI"_s, u"Outrasipi"_s, TTipoColuna::Real},
    {u"TIPODOCTO1"_s, u"Tipodocto1"_s},
    {u"TIPODOCTO2"_s, u"Tipodocto2"_s},
    {u"TIPODOCTO3"_s, u"Tipodocto3"_s},
    {u"TIPODOCTO4"_s, u"Tipodocto4"_s},
    {u"TIPODOCTO5"_s, u"Tipodocto5"_s},
    {u"TIPODOCTO6"_s, u"Tipodocto6"_s},
    {u"ENCFORANF"_s, u"Encforanf"_s, TTipoColuna::Real},
    {u"TOTALISS"_s, u"Totaliss"_s, TTipoColuna::Real},
    {u"NUMORD"_s, u"Numord"_s},
    {u"SITU_CONTABIL"_s, u"Situ_contabil"_s, TTipoColuna::Inteiro},
    {u"VENCPARC01"_s, u"Vencparc01"_s, TTipoColuna::Data},
    {u"VENCPARC02"_s, u"Vencparc02"_s, TTipoColuna::Data},
    {u"VENCPARC03"_s, u"Vencparc03"_s, TTipoColuna::Data},
    {u"VENCPARC04"_s, u"Vencparc04"_s, TTipoColuna::Data},
    {u"VENCPARC05"_s, u"Vencparc05"_s, TTipoColuna::Data},
    {u"VENCPARC06"_s, u"Vencparc06"_s, TTipoColuna::Data},
    {u"OUTRASDIFERIDO"_s, u"Outrasdiferido"_s, TTipoColuna::Real},
    {u"OUTRASSUSPENSO"_s, u"Outrassuspenso"_s, TTipoColuna::Real},
    {u"OUTRASST"_s, u"Outrasst"_s, TTipoColuna::Real},
    {u"OUTRASOUTRAS"_s, u"Outrasoutras"_s, TTipoColuna::Real},
    {u"ISENTASNTRIBUT"_s, u"Isentasntribut"_s, TTipoColuna::Real},
    {u"ISENTASISENTAS"_s, u"Isentasisentas"_s, TTipoColuna::Real},
    {u"ISENTASPARCRED"_s, u"Isentasparcred"_s, TTipoColuna::Real},
    {u"ALIQINTDIFFRETE"_s, u"Aliqintdiffrete"_s, TTipoColuna::Real},
    {u"SERIE"_s, u"Serie"_s},
    {u"BASEINTDIFFRETE"_s, u"Baseintdiffrete"_s, TTipoColuna::Real},
    {u"ESPECIENF"_s, u"Especienf"_s},
    {u"DT_EMISSAOCONHEC"_s, u"Dt_emissaoconhec"_s, TTipoColuna::Data},
    {u"CODCONT"_s, u"Codcont"_s},
    {u"PLACA"_s, u"Placa"_s},
    {u"MOTORISTA"_s, u"Motorista"_s},
    {u"MODELO"_s, u"Modelo"_s},
    {u"BASEICMFRETENF"_s, u"Baseicmfretenf"_s, TTipoColuna::Real},
    {u"ALIQICMSENCARGOS"_s, u"Aliqicmsencargos"_s, TTipoColuna::Real},
    {u"PESOLIQUIDO"_s, u"Pesoliquido"_s, TTipoColuna::Real},
    {u"PESOLIQNF"_s, u"Pesoliqnf"_s, TTipoColuna::Real},
    {u"DESCONTOABATEICMS"_s, u"Descontoabateicms"_s},
    {u"VLRPARC07"_s, u"Vlrparc07"_s, TTipoColuna::Real},
    {u"VLRPARC08"_s, u"Vlrparc08"_s, TTipoColuna::Real},
    {u"VLRPARC09"_s, u"Vlrparc09"_s, TTipoColuna::Real},
    {u"VLRPARC10"_s, u"Vlrparc10"_s, TTipoColuna::Real},
    {u"VLRPARC11"_s, u"Vlrparc11"_s, TTipoColuna::Real},
    {u"VLRPARC12"_s, u"Vlrparc12"_s, TTipoColuna::Real},
    {u"TIPODOCTO7"_s, u"Tipodocto7"_s},
    {u"TIPODOCTO8"_s, u"Tipodocto8"_s},
    {u"TIPODOCTO9"_s, u"Tipodocto9"_s},
    {u"TIPODOCTO10"_s, u"Tipodocto10"_s},
    {u"TIPODOCTO11"_s, u"Tipodocto11"_s},
    {u"TIPODOCTO12"_s, u"Tipodocto12"_s},
    {u"VENCPARC07"_s, u"Vencparc07"_s, TTipoColuna::Data},
    {u"VENCPARC08"_s, u"Vencparc08"_s, TTipoColuna::Data},
    {u"VENCPARC09"_s, u"Vencparc09"_s, TTipoColuna::Data},
    {u"VENCPARC10"_s, u"Vencparc10"_s, TTipoColuna::Data},
    {u"VENCPARC11"_s, u"Vencparc11"_s, TTipoColuna::Data},
    {u"VENCPARC12"_s, u"Vencparc12"_s, TTipoColuna::Data},
    {u"CSTPISCAB"_s, u"Cstpiscab"_s},
    {u"ALIQPISCAB"_s, u"Aliqpiscab"_s, TTipoColuna::Real},
    {u"CSTCOFINSCAB"_s, u"Cstcofinscab"_s},
    {u"ALIQCOFINSCAB"_s, u"Aliqcofinscab"_s, TTipoColuna::Real},
    {u"VLRCOFINS"_s, u"Vlrcofins"_s, TTipoColuna::Real},
    {u"VLRPIS"_s, u"Vlrpis"_s, TTipoColuna::Real},
    {u"BASEICMSST"_s, u"Baseicmsst"_s, TTipoColuna::Real},
    {u"CHAVENFE"_s, u"Chavenfe"_s},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"NAODIMINUIRDESCTOTALNF"_s, u"Naodiminuirdesctotalnf"_s},
    {u"CSTICMS"_s, u"Csticms"_s},
    {u"NAOAPROVEITAICMSST"_s, u"Naoaproveitaicmsst"_s},
    {u"TIPODOCTE"_s, u"Tipodocte"_s, TTipoColuna::Inteiro},
    {u"REDUCAOBASEICMS"_s, u"Reducaobaseicms"_s, TTipoColuna::Real},
    {u"VALORCREDITOICMS"_s, u"Valorcreditoicms"_s, TTipoColuna::Real},
    {u"ALIQICMSST"_s, u"Aliqicmsst"_s, TTipoColuna::Real},
    {u"ICMSSTFORANF"_s, u"IcmsStForaNf"_s, TTipoColuna::Real},
    {u"TOMADORSERVICOCTE"_s, u"Tomadorservicocte"_s, TTipoColuna::Inteiro},
    {u"ESTADOORIGEMCTE"_s, u"EstadoOrigemCTE"_s},
    {u"CODCIDADEORIGEMCTE"_s, u"CodCidadeOrigemCTE"_s},
    {u"ESTADODESTINOCTE"_s, u"EstadoDestinoCTE"_s},
    {u"CODCIDADEDESTINOCTE"_s, u"CodCidadeDestinoCTE"_s},
};

TCondicao porChaveNfentrcmat(const QString &pCodempresa, const QString &pCodfornec,
                   const QString &pNumeronf)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND "
                     "NUMERONF = :NUMERONF"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODFORNEC"_s, pCodfornec)
        .Valor(u"NUMERONF"_s, pNumeronf);
}

} // namespace

TNfentrcmatDao::TNfentrcmatDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"NFENTRCMAT"_s, g_colunasNfentrcmat,
                   {u"CODEMPRESA"_s, u"CODFORNEC"_s, u"NUMERONF"_s}, u"TNfentrcmatDao"_s)
{}

std::optional<TColNfentrcmat> TNfentrcmatDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TNfentrcmat> TNfentrcmatDao::FRetorna(const QString &pCodempresa,
                                                    const QString &pCodfornec,
                                                    const QString &pNumeronf) const
{
    return primeiro(porChaveNfentrcmat(pCodempresa, pCodfornec, pNumeronf));
}

bool TNfentrcmatDao::FInsere(const TNfentrcmat &pNfentrcmat) const
{
    insere(pNfentrcmat);
    return true;
}

bool TNfentrcmatDao::FInsereColecao(const TColNfentrcmat &pNfentrcmat) const
{
    return ParaCadaElemento(pNfentrcmat, [this](const TNfentrcmat &n) { return FInsere(n); });
}

bool TNfentrcmatDao::FUpdate(const TNfentrcmat &pNfentrcmat) const
{
    // An update of no row answers false, so that a caller does not take it for a save.
    return atualiza(pNfentrcmat);
}

bool TNfentrcmatDao::FUpdateColecao(const TColNfentrcmat &pNfentrcmat) const
{
    return ParaCadaElemento(pNfentrcmat, [this](const TNfentrcmat &n) { return FUpdate(n); });
}

bool TNfentrcmatDao::FDeleta(const QString &pCodempresa, const QString &pCodfornec,
                             const QString &pNumeronf) const
{
    deleta(porChaveNfentrcmat(pCodempresa, pCodfornec, pNumeronf));
    return true;
}

QString TNfentrcmatDao::ExisteDocumentoAgrupado(const QString &pCodEmpresa,
                                                const QString &pCodFornecedor,
                                                const QString &pNumeroNf,
                                                const QString &pNumOrd) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT N.NUMERONF, F.FATURA FROM NFENTRCMAT N "
            "INNER JOIN DOCUPAGFATURA F ON F.CODEMPRESA = N.CODEMPRESA "
            "AND F.CODFORNEC = N.CODFORNEC AND F.NUMORD = N.NUMORD "
            "WHERE N.NUMERONF = :NUMERONF AND N.CODEMPRESA = :EMPRESA "
            "AND N.CODFORNEC = :FORNECE AND N.NUMORD = :NUMORD "
            "AND N.NUMORD = (SELECT DF.NUMORD FROM DOCUPAGFATURA DF "
            "INNER JOIN DOCUPAG D ON D.CODEMPRESA = DF.CODEMPRESA "
            "AND D.CODFORNEC = DF.CODFORNEC AND SUBSTRING(D.CODDOCTO FROM 1 FOR 8) = DF.FATURA "
            "WHERE DF.TIPODOCTO = 'NF' AND D.TIPODOCTO = 'FT' AND D.CODEMPRESA = N.CODEMPRESA "
            "AND D.CODFORNEC = N.CODFORNEC AND DF.NUMORD = N.NUMORD GROUP BY DF.NUMORD) "
            "GROUP BY N.NUMERONF, F.FATURA"_s);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.ParamByName(u"EMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"FORNECE"_s).AsString(pCodFornecedor);
    qry.ParamByName(u"NUMORD"_s).AsString(pNumOrd);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"FATURA"_s).AsString();
}
