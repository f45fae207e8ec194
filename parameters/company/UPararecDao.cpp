#include "parameters/company/UPararecDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UForpgtoDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePararec = u"TPararecDao"_s;
const QString g_forpgto = u"FORPGTOOPERCARTAO"_s;
const QString g_opliq = u"OPLIQOPERCARTAO"_s;
const QString g_opant = u"OPANTOPERCARTAO"_s;

const TColunasDao g_colunasPararec = {
    {u"OPENTDOCREC"_s, u"Opentdocrec"_s},
    {u"USARDTMOV"_s, u"Usardtmov"_s},
    {u"TIPOJUROS"_s, u"Tipojuros"_s},
    {u"TAXAJUROS"_s, u"Taxajuros"_s, TTipoColuna::Real},
    {u"SUGEREJUROS"_s, u"Sugerejuros"_s},
    {u"CARENCIAJUROS"_s, u"Carenciajuros"_s, TTipoColuna::Real},
    {u"UTDATAPROC"_s, u"Utdataproc"_s, TTipoColuna::Data},
    {u"USARLIQAUTO"_s, u"Usarliqauto"_s},
    {u"FORMAPGTOCARTORIO"_s, u"Formapgtocartorio"_s},
    {u"OPLIQDOCREC"_s, u"Opliqdocrec"_s},
    {u"IMPRIMERECIBO"_s, u"Imprimerecibo"_s},
    {u"REPETENOSSONUMERO"_s, u"Repetenossonumero"_s},
    {u"FORMATORECIBO"_s, u"Formatorecibo"_s, TTipoColuna::Inteiro},
    {u"PERCMAXDESCLIQ"_s, u"Percmaxdescliq"_s, TTipoColuna::Real},
    {u"ZERARJUROS"_s, u"Zerarjuros"_s},
    {u"FORMAPGTOCOBBAN"_s, u"Formapgtocobban"_s},
    {u"TIPODIASJUROS"_s, u"Tipodiasjuros"_s},
    {u"NOSSONUM"_s, u"Nossonum"_s},
    {u"IMPBOLETAENTDOC"_s, u"Impboletaentdoc"_s, TTipoColuna::Inteiro},
    {u"FORPGTOBOLETA"_s, u"Forpgtoboleta"_s},
    {u"PRELIQUIDACAO"_s, u"Preliquidacao"_s},
    {u"CONTACXCREDUSA"_s, u"Contacxcredusa"_s},
    {u"CONTACXESTCRED"_s, u"Contacxestcred"_s},
    {u"LIQMANTERULTDATA"_s, u"Liqmanterultdata"_s},
    {u"CREDNAOGERACAIXA"_s, u"Crednaogeracaixa"_s},
    {u"CONTACXJUROSLIQ"_s, u"Contacxjurosliq"_s},
    {u"TAMANHONOSSONUMERO"_s, u"Tamanhonossonumero"_s, TTipoColuna::Inteiro},
    {u"PREDATGERARCAIXADINHEIRO"_s, u"Predatgerarcaixadinheiro"_s},
    {u"PERMITEALTERARDOCINT"_s, u"Permitealterardocint"_s},
    {u"USAFILIAISLIQCHEQUE"_s, u"Usafiliaisliqcheque"_s},
    {u"BANCOEMITIRBOL"_s, u"Bancoemitirbol"_s},
    {u"VIASRECIBOLIQCH"_s, u"Viasreciboliqch"_s, TTipoColuna::Inteiro},
    {u"CONTACXJUROSREL"_s, u"Contacxjurosrel"_s},
    {u"AUTENTICARDOCLIQIND"_s, u"Autenticardocliqind"_s},
    {u"PROCRETCHAVECOMPOSTA"_s, u"Procretchavecomposta"_s},
    {u"TIPOLANRETENCAO"_s, u"Tipolanretencao"_s},
    {u"DIASCOMPRECLOCAL"_s, u"Diascompreclocal"_s, TTipoColuna::Inteiro},
    {u"CONTACXRETDEFAULT"_s, u"Contacxretdefault"_s},
    {u"CENTROCUSTORETDEFAULT"_s, u"Centrocustoretdefault"_s},
    {u"TPDOCDEFAULT"_s, u"Tpdocdefault"_s},
    {u"INFORMAROPCXAENTREC"_s, u"Informaropcxaentrec"_s},
    {u"SOMATARIFA"_s, u"Somatarifa"_s},
    {u"MENSAGEMFIXABOLETA"_s, u"Mensagemfixaboleta"_s},
    {u"OBSFATURADOCTOS"_s, u"Obsfaturadoctos"_s},
    {u"INFORMARNUMFATURAMANUAL"_s, u"Informarnumfaturamanual"_s},
    {u"EMITEBOLETAAGRUPDOCS"_s, u"Emiteboletaagrupdocs"_s},
    {u"EXCLUINOSSONUMERO"_s, u"Excluinossonumero"_s, TTipoColuna::Inteiro},
    {u"ACRESCIMOBOLETAAGRUPDOCS"_s, u"Acrescimoboletaagrupdocs"_s, TTipoColuna::Real},
    {u"FINANCCLIENTETODASFILIAIS"_s, u"Financclientetodasfiliais"_s},
    {u"AGRUPFATURATODASFILIAIS"_s, u"Agrupfaturatodasfiliais"_s},
    {u"GERATRANSFERENCIAEMISSAOBOLETA"_s, u"Geratransferenciaemissaoboleta"_s},
    {u"GERACAIXADELIQUIDACOES"_s, u"Geracaixadeliquidacoes"_s},
    {u"GERABANCOCONCILIADO"_s, u"Gerabancoconciliado"_s},
    {u"CONTACXADIFLIQUIDACAO"_s, u"Contacxadifliquidacao"_s},
    {u"DECIMAISVALORESRELATORIOS"_s, u"Decimaisvaloresrelatorios"_s, TTipoColuna::Inteiro},
    {u"CONTACXTROCO"_s, u"Contacxtroco"_s},
    {u"GERARDOCLIQPARC"_s, u"Gerardocliqparc"_s},
    {u"PERMITELIQDATAINFEMISSAO"_s, u"Permiteliqdatainfemissao"_s},
    {u"GRAVACTACXADALIQUIDACAO"_s, u"Gravactacxadaliquidacao"_s, TTipoColuna::Inteiro},
    {u"ALTERADOCCOMBOLETO"_s, u"Alteradoccomboleto"_s},
    {u"ESTORNOAGRUPDOCGERENTE"_s, u"Estornoagrupdocgerente"_s},
    {u"JUROSVMDOLAR"_s, u"Jurosvmdolar"_s, TTipoColuna::Real},
    {u"SOLICITACTACXALIQUIDA"_s, u"Solicitactacxaliquida"_s},
    {u"ENT_DOC_VARIAS_FILIAIS"_s, u"Ent_doc_varias_filiais"_s},
    {u"LIQINTBXARCHQPRE"_s, u"Liqintbxarchqpre"_s},
    {u"DADOS_ADICIONAIS_RECIBO_LIQ"_s, u"Dados_adicionais_recibo_liq"_s},
    {u"GERAMULTIINTEGRACAO"_s, u"Geramultiintegracao"_s},
    {u"USAMSGDESCONTOCONDICIONAL"_s, u"Usamsgdescontocondicional"_s},
    {u"PERMITEAGRUPAGRUPADO"_s, u"Permiteagrupagrupado"_s},
    {u"PERMITEAGRUPEXISTENTE"_s, u"Permiteagrupexistente"_s},
    {u"EMAILALTERARCONTRATOCM"_s, u"Emailalterarcontratocm"_s},
    {u"PERMITECANCCADOCORCOBRANCINF"_s, u"Permitecanccadocorcobrancinf"_s},
    {u"CONTACXLIQOPCARTAO"_s, u"Contacxliqopcartao"_s},
    {u"CARTANTOPCARTAO"_s, u"Cartantopcartao"_s},
    {u"URLWSCARTAO"_s, u"Urlwscartao"_s},
    {u"URLDESTINOARQPROC"_s, u"Urldestinoarqproc"_s},
    {u"SOLICSENHAAJUSTAUTODIF"_s, u"Solicsenhaajustautodif"_s},
    {u"TIPOAGRUP_EFETIVACREDITO"_s, u"TipoAgrupEfetivaCredito"_s, TTipoColuna::Inteiro},
    {u"PERMITEREIMPRECIBO"_s, u"PermiteReimpRecibo"_s},
    {u"TIPOVALORIMP"_s, u"Tipovalorimp"_s, TTipoColuna::Inteiro},
    {u"IMPRIMECPFCNPJDUPLICATARECIBO"_s, u"Imprimecpfcnpjduplicatarecibo"_s},
    {u"EXIBECONTRATOINEXISTENTE"_s, u"ExibeContratoInexistente"_s, TTipoColuna::Inteiro},
    {u"VALIDARCXAABERTONALIQ"_s, u"ValidarCxaAbertoNaLiq"_s, TTipoColuna::Inteiro},
    {u"LIBERACLIENTELIQUIDACAO"_s, u"LiberaClienteLiquidacao"_s, TTipoColuna::Inteiro},
    {u"LIBERACLIENTELIQUIDACAOFILIAIS"_s, u"LiberaClienteLiquidacaoFiliais"_s,
     TTipoColuna::Inteiro},
    {u"TIPORECIBOLIQUIDACAO"_s, u"TipoReciboLiquidacao"_s, TTipoColuna::Inteiro},
    {u"CONTACXARETENCAOVENDA"_s, u"ContaCxaRetencaoVenda"_s},
    {u"CONTACXARETENCAOANTECIPACAO"_s, u"ContaCxaRetencaoAntecipacao"_s},
    {u"COBRANCABANCARIATERCEIRIZADA"_s, u"CobrancaBancariaTerceirizada"_s, TTipoColuna::Inteiro},
    {u"IMPRIMEFICHADECAIXANOBOLETO"_s, u"Imprimefichadecaixanoboleto"_s, TTipoColuna::Inteiro},
    {u"LIQTITULOSOUTRASFILIAISECFNFCE"_s, u"LiqTitulosOutrasFiliaisEcfNfce"_s,
     TTipoColuna::Inteiro},
    {u"LIQBANCOLANCAVULSO"_s, u"LiqBancoLancAvulso"_s, TTipoColuna::Inteiro},
    {u"USARDTCREDLIQ"_s, u"UsarDtCredLiq"_s, TTipoColuna::Inteiro},
    {u"ABREVIANUMEROSOBSERVACAO"_s, u"AbreviaNumerosObservacao"_s, TTipoColuna::Inteiro},
    {u"URLWSBOLETOCREDISIS"_s, u"UrlWsBoletoCrediSIS"_s, TTipoColuna::Texto, true},
    {u"LIQLOTEGERAFINANCORIGEM"_s, u"LiqLoteGeraFinancOrigem"_s, TTipoColuna::Texto, false, false},
    {u"VALIDARDOCANTERIORLIQUIDACAO"_s, u"ValidarDocanteriorLiquidacao"_s, TTipoColuna::Inteiro,
     false, false},
};

/// The written columns with the codes of the operation types and the payment form, which the
/// model holds as objects.
TColunasDao colunasEscritas()
{
    TColunasDao colunas = g_colunasPararec;
    for (const QString &coluna : {g_opliq, g_forpgto, g_opant})
        colunas.push_back({coluna, QString()});
    return colunas;
}

const TColunasDao &escritas()
{
    static const TColunasDao colunas = colunasEscritas();
    return colunas;
}

std::function<void(TQueryBdeDbExpress &)> ligaModeloPararec(const TPararec &pModelo)
{
    return [&pModelo](TQueryBdeDbExpress &pQry) {
        ColunasDao::Liga(pQry, TObjetoConst(pModelo), g_colunasPararec);
        pQry.ParamByName(g_forpgto).AsString(
            pModelo.Forpgtoopercartao ? pModelo.Forpgtoopercartao->Codforma : QString());
        pQry.ParamByName(g_opliq).AsString(
            pModelo.Opliqopercartao ? pModelo.Opliqopercartao->Codoper : QString());
        pQry.ParamByName(g_opant).AsString(
            pModelo.Opantopercartao ? pModelo.Opantopercartao->Codoper : QString());
    };
}

} // namespace

std::optional<TColPararec> TPararecDao::FRetornaColecao() const
{
    TColPararec lista;
    ColunasDao::percorre(
        vConexao, u"SELECT * FROM PARAREC"_s, {}, [&](const TQueryBdeDbExpress &pQry) {
            TPararec pararec = ColunasDao::LeModelo<TPararec>(pQry, g_colunasPararec);
            const QString forma = pQry.FieldByName(g_forpgto).AsString();
            if (!forma.trimmed().isEmpty())
                pararec.Forpgtoopercartao = TForpgtoDao(vConexao).FRetorna(forma);
            const QString liquidacao = pQry.FieldByName(g_opliq).AsString();
            if (!liquidacao.trimmed().isEmpty())
                pararec.Opliqopercartao = TCdopercDaoImpl(vConexao).FRetorna(liquidacao);
            const QString antecipacao = pQry.FieldByName(g_opant).AsString().trimmed();
            if (!antecipacao.isEmpty())
                pararec.Opantopercartao = TCdopercDaoImpl(vConexao).FRetorna(antecipacao);
            lista.append(pararec);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TPararec> TPararecDao::FRetorna() const
{
    const std::optional<TColPararec> linhas = FRetornaColecao();
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TPararecDao::FInsere(const TPararec &pPararec) const
{
    return ColunasDao::Executa(vConexao, ColunasDao::SqlInsert(u"PARAREC"_s, escritas()),
                               ligaModeloPararec(pPararec), TOperacaoDao::Insercao,
                               g_classePararec);
}

bool TPararecDao::FUpdate(const TPararec &pPararec) const
{
    return ColunasDao::Executa(vConexao, ColunasDao::SqlUpdate(u"PARAREC"_s, escritas()),
                               ligaModeloPararec(pPararec), TOperacaoDao::Atualizacao,
                               g_classePararec);
}

bool TPararecDao::FDeleta() const
{
    return ColunasDao::Executa(vConexao, u"DELETE FROM PARAREC"_s, {}, TOperacaoDao::Exclusao,
                               g_classePararec);
}

bool TPararecDao::FInsereColecao(const TColPararec &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPararec &p) { return FInsere(p); });
}

bool TPararecDao::FUpdateColecao(const TColPararec &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPararec &p) { return FUpdate(p); });
}

void TPararecDao::Grava(const TPararec &pPararec) const
{
    ColunasDao::GravaLinhaUnica(vConexao, u"PARAREC"_s, [&] {
        if (!FUpdate(pPararec))
            FInsere(pPararec);
    });
}

bool TPararecDao::RetornaCamposKOV(QString &pCodBancoPadraoCli, QString &pCodCartPadraoCli) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODCARTPADRAOCLI, CODBANCOPADRAOCLI FROM PARAREC"_s);
        qry.Open();
        if (qry.Eof())
            return false;
        pCodBancoPadraoCli = qry.FieldByName(u"CODBANCOPADRAOCLI"_s).AsString();
        pCodCartPadraoCli = qry.FieldByName(u"CODCARTPADRAOCLI"_s).AsString();
        return true;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            u"Ocorreu um erro ao tentar retornar os dados da tabela TPararecDao."_s,
            mensagemDe(e)));
    }
}
