#include "parameters/documents/UParamecfDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeParamecf = u"TParamecfDao"_s;

const TColunasDao g_colunasParamecf = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"VALIDAREST"_s, u"Validarest"_s, TTipoColuna::Texto},
    {u"ALTERARCLIENTE"_s, u"Alterarcliente"_s, TTipoColuna::Texto},
    {u"IMPORCFECHADO"_s, u"Imporcfechado"_s, TTipoColuna::Texto},
    {u"LIBCLIEBLOQUEADO"_s, u"Libcliebloqueado"_s, TTipoColuna::Texto},
    {u"DESCONTOITEM"_s, u"Descontoitem"_s, TTipoColuna::Texto},
    {u"DESCONTOFINAL"_s, u"Descontofinal"_s, TTipoColuna::Texto},
    {u"SOLICITAVENDEDOR"_s, u"Solicitavendedor"_s, TTipoColuna::Texto},
    {u"IMPDADOSCLIENTE"_s, u"Impdadoscliente"_s, TTipoColuna::Texto},
    {u"IMPRELGERZ"_s, u"Imprelgerz"_s, TTipoColuna::Texto},
    {u"IMPMSGDOCAUX"_s, u"Impmsgdocaux"_s, TTipoColuna::Texto},
    {u"CDOPERECF"_s, u"Cdoperecf"_s, TTipoColuna::Texto},
    {u"ENCERRAMENTORAPIDO"_s, u"Encerramentorapido"_s, TTipoColuna::Texto},
    {u"FOCOQUANT"_s, u"Focoquant"_s, TTipoColuna::Texto},
    {u"GERARCXAPRE"_s, u"Gerarcxapre"_s, TTipoColuna::Texto},
    {u"MENSAGEMFIXA"_s, u"Mensagemfixa"_s, TTipoColuna::Texto},
    {u"CDOPERIMP"_s, u"Cdoperimp"_s, TTipoColuna::Texto},
    {u"IMPDOCAUXVENDA"_s, u"Impdocauxvenda"_s, TTipoColuna::Texto},
    {u"USARICMSPEDIDO"_s, u"Usaricmspedido"_s, TTipoColuna::Texto},
    {u"PRIORIDADEESTOQUEECF"_s, u"Prioridadeestoqueecf"_s, TTipoColuna::Texto},
    {u"RATEIAFRETE"_s, u"Rateiafrete"_s, TTipoColuna::Texto},
    {u"PATHCUPOMEMIT"_s, u"Pathcupomemit"_s, TTipoColuna::Texto},
    {u"TIPOGERCUPOMEMIT"_s, u"Tipogercupomemit"_s, TTipoColuna::Inteiro},
    {u"CONDIMPCUPOMVINCULADO"_s, u"Condimpcupomvinculado"_s, TTipoColuna::Inteiro},
    {u"DADOSCUPOMVINCULADO"_s, u"Dadoscupomvinculado"_s, TTipoColuna::Memo},
    {u"VIASCUPOMVINCULADO"_s, u"Viascupomvinculado"_s, TTipoColuna::Inteiro},
    {u"ATUALIZAEST"_s, u"Atualizaest"_s, TTipoColuna::Texto},
    {u"HISTCLIBDSERV"_s, u"Histclibdserv"_s, TTipoColuna::Texto},
    {u"MOSTRABOTOESIMPORTACAO"_s, u"Mostrabotoesimportacao"_s, TTipoColuna::Texto},
    {u"AGRUPARVENDAS"_s, u"Agruparvendas"_s, TTipoColuna::Texto},
    {u"TPDOCRECPAD"_s, u"Tpdocrecpad"_s, TTipoColuna::Texto},
    {u"USAGERENCDIAL"_s, u"Usagerencdial"_s, TTipoColuna::Texto},
    {u"USAGERENCDISC"_s, u"Usagerencdisc"_s, TTipoColuna::Texto},
    {u"ALTERARPRAZO"_s, u"Alterarprazo"_s, TTipoColuna::Texto},
    {u"CODSERVICOFRETE"_s, u"Codservicofrete"_s, TTipoColuna::Texto},
    {u"DADOSCLIENTECONFIGMANUAL"_s, u"Dadosclienteconfigmanual"_s, TTipoColuna::Memo},
    {u"GRUPOCOMBUSTIVEL"_s, u"Grupocombustivel"_s, TTipoColuna::Texto},
    {u"USAPOSTO"_s, u"Usaposto"_s, TTipoColuna::Texto},
    {u"CDOPERLIQECF"_s, u"Cdoperliqecf"_s, TTipoColuna::Texto},
    {u"VENDASUBSIDIO"_s, u"Vendasubsidio"_s, TTipoColuna::Texto},
    {u"USARNOMEADMNAFORMAPAGTO"_s, u"Usarnomeadmnaformapagto"_s, TTipoColuna::Texto},
    {u"NUMEROVIASRECIBO"_s, u"Numeroviasrecibo"_s, TTipoColuna::Inteiro},
    {u"ALTERARDESCACRE"_s, u"Alterardescacre"_s, TTipoColuna::Texto},
    {u"IMPORTAPEDIDO"_s, u"Importapedido"_s, TTipoColuna::Texto},
    {u"IMPORTAORCAMENTO"_s, u"Importaorcamento"_s, TTipoColuna::Texto},
    {u"PORTACDL"_s, u"Portacdl"_s, TTipoColuna::Inteiro},
    {u"IPCDL"_s, u"Ipcdl"_s, TTipoColuna::Texto},
    {u"OPERCDL"_s, u"Opercdl"_s, TTipoColuna::Texto},
    {u"SENHACDL"_s, u"Senhacdl"_s, TTipoColuna::Texto, false, true, TSegredoColuna::Cifrado},
    {u"ACESSOCDL"_s, u"Acessocdl"_s, TTipoColuna::Texto},
    {u"USACONSCDL"_s, u"Usaconscdl"_s, TTipoColuna::Texto},
    {u"REIMPORTAPEDIDO"_s, u"Reimportapedido"_s, TTipoColuna::Texto},
    {u"IMPRIMEREFERENCIA"_s, u"Imprimereferencia"_s, TTipoColuna::Texto},
    {u"TIMEOUTCDL"_s, u"Timeoutcdl"_s, TTipoColuna::Inteiro},
    {u"GRAVACLIENTE"_s, u"Gravacliente"_s, TTipoColuna::Texto},
    {u"VENDEDOROPERADOR"_s, u"Vendedoroperador"_s, TTipoColuna::Texto},
    {u"CALCULAJUROSMEDIO"_s, u"Calculajurosmedio"_s, TTipoColuna::Texto},
    {u"CONTACXALIQ"_s, u"Contacxaliq"_s, TTipoColuna::Texto},
    {u"PERMITETROCOCHEQUE"_s, u"Permitetrococheque"_s, TTipoColuna::Texto},
    {u"CONTACXATROCOCHEQUE"_s, u"Contacxatrococheque"_s, TTipoColuna::Texto},
    {u"SOLICITAVENDEDOR2"_s, u"Solicitavendedor2"_s, TTipoColuna::Texto},
    {u"SINCRONIZARVENDA"_s, u"Sincronizarvenda"_s, TTipoColuna::Texto},
    {u"IMPORTASOMENTEPEDIDOFATURADO"_s, u"Importasomentepedidofaturado"_s, TTipoColuna::Texto},
    {u"CONTACXAPRAZO"_s, u"Contacxaprazo"_s, TTipoColuna::Texto},
    {u"USASISTEMAWEB"_s, u"Usasistemaweb"_s, TTipoColuna::Texto},
    {u"TELEFONECONTATO"_s, u"Telefonecontato"_s, TTipoColuna::Texto},
    {u"EXIGEABERTURADIA"_s, u"Exigeaberturadia"_s, TTipoColuna::Texto},
    {u"SOLICITACONFIRMACAOPESAGEM"_s, u"Solicitaconfirmacaopesagem"_s, TTipoColuna::Texto},
    {u"CARENCIA"_s, u"Carencia"_s, TTipoColuna::Inteiro},
    {u"PERCDESCONTOMAXIMO"_s, u"Percdescontomaximo"_s, TTipoColuna::Real},
    {u"CLIENTECHEQUEDEVOLVIDO"_s, u"Clientechequedevolvido"_s, TTipoColuna::Texto},
    {u"GERARTROCOCREDITO"_s, u"Gerartrococredito"_s, TTipoColuna::Texto},
    {u"MENSAGEMFIXA2"_s, u"Mensagemfixa2"_s, TTipoColuna::Texto},
    {u"MENSAGEMFIXA3"_s, u"Mensagemfixa3"_s, TTipoColuna::Texto},
    {u"ORCVENDAASSISTIDA"_s, u"Orcvendaassistida"_s, TTipoColuna::Texto},
    {u"UTILIZAPRECOFORMAPGTO"_s, u"Utilizaprecoformapgto"_s, TTipoColuna::Texto},
    {u"PRIORIDADEMENSAGEMFIXA"_s, u"Prioridademensagemfixa"_s, TTipoColuna::Texto},
    {u"VENDERSOMENTECODBARRA"_s, u"Vendersomentecodbarra"_s, TTipoColuna::Texto},
    {u"IMPNUMMAQCUPOM"_s, u"Impnummaqcupom"_s, TTipoColuna::Texto},
    {u"CONTACXSAN"_s, u"Contacxsan"_s, TTipoColuna::Texto},
    {u"CONTACXSUP"_s, u"Contacxsup"_s, TTipoColuna::Texto},
    {u"QUANTMAXIMP"_s, u"Quantmaximp"_s, TTipoColuna::Real},
    {u"TPDOCDINHEIRO"_s, u"Tpdocdinheiro"_s, TTipoColuna::Texto},
    {u"TPDOCCARTAO"_s, u"Tpdoccartao"_s, TTipoColuna::Texto},
    {u"TPDOCRECEBER"_s, u"Tpdocreceber"_s, TTipoColuna::Texto},
    {u"TPDOCCONVENIO"_s, u"Tpdocconvenio"_s, TTipoColuna::Texto},
    {u"TPDOCCHEQUE"_s, u"Tpdoccheque"_s, TTipoColuna::Texto},
    {u"TPDOCPREDATADO"_s, u"Tpdocpredatado"_s, TTipoColuna::Texto},
    {u"TPDOCTICKET"_s, u"Tpdocticket"_s, TTipoColuna::Texto},
    {u"TPDOCCARTAFRETE"_s, u"Tpdoccartafrete"_s, TTipoColuna::Texto},
    {u"TPDOCCTF"_s, u"Tpdocctf"_s, TTipoColuna::Texto},
    {u"NUMITENSSALAESPERA"_s, u"Numitenssalaespera"_s, TTipoColuna::Real},
    {u"SAQUETEF"_s, u"Saquetef"_s, TTipoColuna::Texto},
    {u"EXIGEIMPORTACAODAV"_s, u"Exigeimportacaodav"_s, TTipoColuna::Texto},
    {u"USACARTAONOVARTIS"_s, u"Usacartaonovartis"_s, TTipoColuna::Texto},
    {u"CONVENIONOVARTIS"_s, u"Convenionovartis"_s, TTipoColuna::Texto},
    {u"RELGERENPORITENS"_s, u"Relgerenporitens"_s, TTipoColuna::Texto},
    {u"TIPORELGERENCIAL"_s, u"Tiporelgerencial"_s, TTipoColuna::Inteiro},
    {u"IMPORTAPEDVLRLIQUIDO"_s, u"Importapedvlrliquido"_s, TTipoColuna::Texto},
    {u"GERARECEBERFARMACIAPOP"_s, u"Gerareceberfarmaciapop"_s, TTipoColuna::Texto},
    {u"CONTROLADOACOESENTIDADES"_s, u"Controladoacoesentidades"_s, TTipoColuna::Texto},
    {u"CREDITOTROCOCHEQUE"_s, u"Creditotrococheque"_s, TTipoColuna::Texto},
    {u"USACAT52"_s, u"Usacat52"_s, TTipoColuna::Texto},
    {u"IMPAUTDOCAUXVENDA"_s, u"Impautdocauxvenda"_s, TTipoColuna::Texto},
    {u"IMPAUTRELGERENCIAL"_s, u"Impautrelgerencial"_s, TTipoColuna::Texto},
    {u"TIMERBUSCAIMPAUT"_s, u"Timerbuscaimpaut"_s, TTipoColuna::Inteiro},
    {u"TIPOOPERPEDORIGINAL"_s, u"Tipooperpedoriginal"_s, TTipoColuna::Texto},
    {u"IMPORTACOMANDA"_s, u"Importacomanda"_s, TTipoColuna::Texto},
    {u"IMPORTAOSPORTOSEGURO"_s, u"Importaosportoseguro"_s, TTipoColuna::Texto},
    {u"USUARIOPROXYWS"_s, u"Usuarioproxyws"_s, TTipoColuna::Texto},
    {u"SENHAPROXYWS"_s, u"Senhaproxyws"_s, TTipoColuna::Texto, false, true,
     TSegredoColuna::Cifrado},
    {u"IMPORTASERVICOPARACUPOM"_s, u"Importaservicoparacupom"_s, TTipoColuna::Texto},
    {u"CODOPERIMPORTANFENTRADA"_s, u"Codoperimportanfentrada"_s, TTipoColuna::Texto},
    {u"USAPREVENDA"_s, u"Usaprevenda"_s, TTipoColuna::Texto},
    {u"IMPRIMEGRADECUPOM"_s, u"Imprimegradecupom"_s, TTipoColuna::Texto},
    {u"UTILIZADAVOS"_s, u"Utilizadavos"_s, TTipoColuna::Texto},
    {u"IMPORTAPEDIDO51"_s, u"Importapedido51"_s, TTipoColuna::Texto},
    {u"IMAGEMATUALIZADA"_s, u"Imagematualizada"_s, TTipoColuna::Texto},
    {u"VLRMAXCX"_s, u"Vlrmaxcx"_s, TTipoColuna::Real},
    {u"BLOQVENDAVLRMAX"_s, u"Bloqvendavlrmax"_s, TTipoColuna::Texto},
    {u"USACUPOMMANIA"_s, u"Usacupommania"_s, TTipoColuna::Texto},
    {u"USUARIOPROXYWSJAVA"_s, u"Usuarioproxywsjava"_s, TTipoColuna::Texto},
    {u"SENHAPROXYWSJAVA"_s, u"Senhaproxywsjava"_s, TTipoColuna::Texto, false, true,
     TSegredoColuna::Cifrado},
    {u"UTILIZASISTEMAJAVA"_s, u"Utilizasistemajava"_s, TTipoColuna::Texto},
    {u"UTILIZADAVJAVA"_s, u"Utilizadavjava"_s, TTipoColuna::Texto},
    {u"USANOTALEGAL"_s, u"Usanotalegal"_s, TTipoColuna::Texto},
    {u"USACONCESSAOCREDITOS"_s, u"Usaconcessaocreditos"_s, TTipoColuna::Texto},
    {u"USAPARAIBALEGAL"_s, u"Usaparaibalegal"_s, TTipoColuna::Texto},
    {u"IMPORTAPEDIDOWS"_s, u"Importapedidows"_s, TTipoColuna::Texto},
    {u"USUARIOPROXYWSPEDIDO"_s, u"Usuarioproxywspedido"_s, TTipoColuna::Texto},
    {u"SENHAPROXYWSPEDIDO"_s, u"Senhaproxywspedido"_s, TTipoColuna::Texto, false, true,
     TSegredoColuna::Cifrado},
    {u"INTERVALOSINCJAVA"_s, u"Intervalosincjava"_s, TTipoColuna::Inteiro},
    {u"VERSION_IMPOSTO_JAVA"_s, u"Version_imposto_java"_s, TTipoColuna::DataHora},
    {u"VALIDAESTGRADE"_s, u"Validaestgrade"_s, TTipoColuna::Texto},
    {u"USAMINASLEGAL"_s, u"Usaminaslegal"_s, TTipoColuna::Texto},
    {u"PESQCLIENTEPOR"_s, u"Pesqclientepor"_s, TTipoColuna::Inteiro},
    {u"ACRESCIMOITEM"_s, u"Acrescimoitem"_s, TTipoColuna::Texto},
    {u"CONTROLARTURNO"_s, u"Controlarturno"_s, TTipoColuna::Texto},
    {u"USADEVOLUCAO"_s, u"Usadevolucao"_s, TTipoColuna::Texto},
    {u"IMPORTAESTOQUEWS"_s, u"Importaestoquews"_s, TTipoColuna::Texto},
    {u"CALCTRIBUTOAPROX"_s, u"Calctributoaprox"_s, TTipoColuna::Texto},
    {u"FONTETRIBUTOAPROX"_s, u"Fontetributoaprox"_s, TTipoColuna::Texto},
    {u"USACONCILIACAOCARTAO"_s, u"Usaconciliacaocartao"_s, TTipoColuna::Texto},
    {u"VALIDASALDOLIQUIDACOES"_s, u"Validasaldoliquidacoes"_s, TTipoColuna::Texto},
    {u"USAPLATAFORMAFISCAL"_s, u"Usaplataformafiscal"_s, TTipoColuna::Texto},
    {u"UTILIZAPAFECF"_s, u"Utilizapafecf"_s, TTipoColuna::Texto, true},
    {u"TIPOAMBRZ"_s, u"Tipoambrz"_s, TTipoColuna::Inteiro, true},
    {u"NUMCREDENCIAMENTO"_s, u"Numcredenciamento"_s, TTipoColuna::Texto, true},
    {u"DESCONTOISSQN"_s, u"DescontoISSQN"_s, TTipoColuna::Inteiro, true},
    {u"USANOTAFISCALGOIANA"_s, u"UsaNotaFiscalGoiana"_s, TTipoColuna::Texto, true},
    {u"USAFECHAMENTOCAIXAPORECF"_s, u"UsaFechamentoCaixaporEcf"_s, TTipoColuna::Inteiro, true},
    {u"MEMORIAFISCALEMARQUIVO"_s, u"MemoriaFiscalEmArquivo"_s, TTipoColuna::Inteiro, true},
    {u"INCLUIITENSIMPORTACAOPEDIDOS"_s, u"IncluiItensImportacaoPedidos"_s, TTipoColuna::Inteiro,
     true},
    {u"RECUPERADADOSCUPONS"_s, u"RecuperaDadosCupons"_s, TTipoColuna::Logico, true},
    {u"FORMAPAGTOLIQUIDACAO"_s, u"FormaPagtoLiquidacao"_s, TTipoColuna::Texto, true},
    {u"USAFUNDOCAIXAOPERADOR"_s, u"UsaFundoCaixaOperador"_s, TTipoColuna::Logico, true},
    {u"INFORMACREDITODISPONIVEL"_s, u"InformaCreditoDisponivel"_s, TTipoColuna::Inteiro, true},
    {u"USAIDENTIFICADORCHECKOUT"_s, u"UsaIdentificadorCheckout"_s, TTipoColuna::Logico, true},
    {u"SOLICITAEMAILCLIENTE"_s, u"SolicitaEmailCliente"_s, TTipoColuna::Inteiro, true},
    {u"LINHASENTRECOMPROVANTESTEF"_s, u"LinhasEntreComprovantesTEF"_s, TTipoColuna::Inteiro, true},
    {u"IMPRESSAOECONOMICATEF"_s, u"ImpressaoEconomicaTEF"_s, TTipoColuna::Inteiro, true},
    {u"DESCONSIDERARECEBERLIQUIDADO"_s, u"DesconsideraReceberLiquidado"_s, TTipoColuna::Logico,
     true},
    {u"TIPOCONCILIADOR"_s, u"TipoConciliador"_s, TTipoColuna::Inteiro, true},
    {u"TROCANSUCTFAUTTAR"_s, u"TrocaNSUCTFAuttar"_s, TTipoColuna::Inteiro, true},
    {u"SINCNFCECONTINGENCIAJAVA"_s, u"SincNFCeContingenciaJava"_s, TTipoColuna::Logico, true},
    {u"MENSAGEM"_s, u"Mensagem"_s, TTipoColuna::Texto, true},
    {u"LINKMENSAGEM"_s, u"LinkMensagem"_s, TTipoColuna::Texto, true},
};

/// The insert leaves MENSAGEM and LINKMENSAGEM null.
TColunasDao colunasDaInsercao()
{
    TColunasDao colunas;
    for (const TColunaDao &c : g_colunasParamecf)
        if (c.Coluna != u"MENSAGEM"_s && c.Coluna != u"LINKMENSAGEM"_s)
            colunas.push_back(c);
    return colunas;
}

const TColunasDao g_colunasInsere = colunasDaInsercao();

} // namespace

TParamecfDao::TParamecfDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARAMECF"_s, g_colunasParamecf, {u"CODEMPRESA"_s}, g_classeParamecf)
{}

void TParamecfDao::completa(TParamecf &pParamecf) const
{
    // The point-of-sale rules are off on a database from before the column existed.
    if (!TFuncoesBD::ExisteCampo(vConexao, u"PARAMECF"_s, u"UTILIZAPAFECF"_s))
        pParamecf.Utilizapafecf = u"N"_s;
}

std::optional<TParamecf> TParamecfDao::FRetorna(const QString &pCodempresa) const
{
    std::optional<TParamecf> paramecf = TDaoDaFilial::FRetorna(pCodempresa);
    if (paramecf)
        completa(*paramecf);
    return paramecf;
}

std::optional<TColParamecf> TParamecfDao::FRetornaColecao() const
{
    std::optional<TColParamecf> lista = TDaoDaFilial::FRetornaColecao();
    if (lista)
        for (TParamecf &paramecf : *lista)
            completa(paramecf);
    return lista;
}

bool TParamecfDao::FInsere(const TParamecf &pObj) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"PARAMECF"_s, g_colunasInsere),
        [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(pObj), g_colunasInsere); },
        TOperacaoDao::Insercao, g_classeParamecf);
}

bool TParamecfDao::FInsereColecao(const TColParamecf &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParamecf &p) { return FInsere(p); });
}

bool TParamecfDao::fGeraParamECF(const QString &pCodempresa) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO PARAMECF (CODEMPRESA) VALUES (:CODEMPRESA)"_s);
        CondicaoFilial(pCodempresa).Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(
                u"Ocorreu um erro ao tentar gerar os dados da %1."_s.arg(g_classeParamecf),
                mensagemDe(e)),
            e);
    }
}
