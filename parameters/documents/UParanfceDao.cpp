#include "parameters/documents/UParanfceDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunas = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"DIRETORIOXSD"_s, u"Diretorioxsd"_s, TTipoColuna::Texto},
    {u"DIRETORIOXML"_s, u"Diretorioxml"_s, TTipoColuna::Texto},
    {u"TIPOAMBIENTE"_s, u"Tipoambiente"_s, TTipoColuna::Texto},
    {u"UFWS"_s, u"Ufws"_s, TTipoColuna::Texto},
    {u"ARQUIVOLOGOMARCA"_s, u"Arquivologomarca"_s, TTipoColuna::Binario},
    {u"DIASALERTA"_s, u"Diasalerta"_s, TTipoColuna::Inteiro},
    {u"REGIMETRIBUTARIO"_s, u"Regimetributario"_s, TTipoColuna::Texto},
    {u"IDTOKEN"_s, u"Idtoken"_s, TTipoColuna::Texto},
    {u"CODIGOTOKEN"_s, u"Codigotoken"_s, TTipoColuna::Texto, false, true, TSegredoColuna::Cifrado},
    {u"UTILIZACONTINGOFFLINE"_s, u"Utilizacontingoffline"_s, TTipoColuna::Texto},
    {u"UTILIZACERTIFICADOA3"_s, u"Utilizacertificadoa3"_s, TTipoColuna::Texto},
    {u"GERARLOG"_s, u"Gerarlog"_s, TTipoColuna::Texto},
    {u"TEMPOESPERACONTING"_s, u"Tempoesperaconting"_s, TTipoColuna::Inteiro},
    {u"CONTINGENCIA"_s, u"Contingencia"_s, TTipoColuna::Texto},
    {u"INTERVALO"_s, u"Intervalo"_s, TTipoColuna::Inteiro},
    {u"GERARALERTAS"_s, u"Geraralertas"_s, TTipoColuna::Texto},
    {u"TEMPOAPOSEMISSAO"_s, u"Tempoaposemissao"_s, TTipoColuna::Inteiro},
    {u"EMAILALERTA"_s, u"Emailalerta"_s, TTipoColuna::Texto},
    {u"SOLICITASENHACONTINGOFFLINE"_s, u"Solicitasenhacontingoffline"_s, TTipoColuna::Texto},
    {u"PORTALFISCAL"_s, u"Portalfiscal"_s, TTipoColuna::Texto},
    {u"VERSAOLAYOUT"_s, u"Versaolayout"_s, TTipoColuna::Texto},
    {u"VERSAOAPL"_s, u"Versaoapl"_s, TTipoColuna::Texto},
    {u"VERSAOCABECXML"_s, u"Versaocabecxml"_s, TTipoColuna::Texto},
    {u"VERSAODADOSCABECXML"_s, u"Versaodadoscabecxml"_s, TTipoColuna::Texto},
    {u"VERSAOCANCXML"_s, u"Versaocancxml"_s, TTipoColuna::Texto},
    {u"VERSAOENVILOTEXML"_s, u"Versaoenvilotexml"_s, TTipoColuna::Texto},
    {u"VERSAOPROCLOTEXML"_s, u"Versaoproclotexml"_s, TTipoColuna::Texto},
    {u"VERSAOCONSSITXML"_s, u"Versaoconssitxml"_s, TTipoColuna::Texto},
    {u"VERSAOINUTXML"_s, u"Versaoinutxml"_s, TTipoColuna::Texto},
    {u"VERSAOPROCDISTXML"_s, u"Versaoprocdistxml"_s, TTipoColuna::Texto},
    {u"DESCABATEICMS"_s, u"Descabateicms"_s, TTipoColuna::Texto},
    {u"TIPOTRANSMISSAO"_s, u"Tipotransmissao"_s, TTipoColuna::Texto},
    {u"IMPRIMIRDANFE"_s, u"Imprimirdanfe"_s, TTipoColuna::Texto},
    {u"URLWSDIVIRIVAZERIRI"_s, u"Urlwskovinformatica"_s, TTipoColuna::Texto},
    {u"URLCONSDIVIRIVAZERIRI"_s, u"Urlconskovinformatica"_s, TTipoColuna::Texto},
    {u"SINCRONIZANFEKOV"_s, u"Sincronizanfekov"_s, TTipoColuna::Texto},
    {u"FLAGMONITOR"_s, u"Flagmonitor"_s, TTipoColuna::DataHora},
    {u"MENSAGEMINTERESSECONTRIBUINTE"_s, u"Mensageminteressecontribuinte"_s, TTipoColuna::Memo},
    {u"SOLICITARCPFCNPJINICIOVENDA"_s, u"Solicitarcpfcnpjiniciovenda"_s, TTipoColuna::Texto},
    {u"AGRUPARITENSREPETIDOS"_s, u"AgruparItensRepetidos"_s, TTipoColuna::Logico},
    {u"ENDERECOAPI"_s, u"EnderecoAPI"_s, TTipoColuna::Texto, true, false},
    {u"GERARGRUPOCOMBUSTIVEL"_s, u"GerarGrupoCombustivel"_s, TTipoColuna::Inteiro, true},
    {u"TIMEOUTTRANSMISSAO"_s, u"Timeouttransmissao"_s, TTipoColuna::Inteiro},
    {u"VERSION_CONTINGENCIA"_s, u"Version_contingencia"_s, TTipoColuna::DataHora},
    {u"CONSUMO_INDEVIDO"_s, u"Consumo_indevido"_s, TTipoColuna::DataHora},
    {u"PERMITECONTINGENCIA"_s, u"PermiteContingencia"_s, TTipoColuna::Inteiro, true},
    {u"EXIBEDESCONTOITENS"_s, u"ExibeDescontoItens"_s, TTipoColuna::Logico, true},
    {u"USAENDENTREGAVENDADOMICILIO"_s, u"UsaEndEntregaVendaDomicilio"_s, TTipoColuna::Logico, true},
    {u"ACEITAPAGAMENTOPIX"_s, u"AceitaPagamentoPIX"_s, TTipoColuna::Inteiro, true},
    {u"TIPOLANCBANCARIO"_s, u"TipoLancBancario"_s, TTipoColuna::Texto, true},
    {u"IMPRIMECOMPROVANTECARTDIGITAL"_s, u"ImprimeComprovanteCartDigital"_s, TTipoColuna::Inteiro,
     true},
    {u"NUMEROVIASCARTDIGITAL"_s, u"NumeroViasCartDigital"_s, TTipoColuna::Inteiro, true},
    {u"INFORMA_PRECO_MANUAL_CHECKOUT"_s, u"Informa_Preco_Manual_Checkout"_s, TTipoColuna::Inteiro,
     true},
    {u"CODOPER_PAGTO_ELETRONICO"_s, u"CodOper_Pagto_Eletronico"_s, TTipoColuna::Texto, true},
    {u"CODAJUSTE_PAGTO_ELETRONICO"_s, u"CodAjuste_Pagto_Eletronico"_s, TTipoColuna::Texto, true},
    {u"CODPROD_PAGTO_ELETRONICO"_s, u"CodProd_Pagto_Eletronico"_s, TTipoColuna::Texto, true},
    {u"CODBARRVENDINC"_s, u"CodBarrVendInc"_s, TTipoColuna::Inteiro, true},
};

} // namespace

TParanfceDao::TParanfceDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARANFCE"_s, g_colunas, {u"CODEMPRESA"_s}, u"TParanfceDao"_s, true)
{}
