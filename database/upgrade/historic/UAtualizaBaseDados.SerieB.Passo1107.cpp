// Historic step 11.07a of series B: deliveries and transports, prices per branch, commission
// levels, kit components of order items, payment terms per sale type, commission identities.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"

#include <QtGlobal>

#include <array>

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoPasso1107 = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoPasso1107 g_campos1107APrazos[] = {
    {u"CLIENTE", u"PRAZOPROTESTO", u"INTEIRO", u"", false},
    {u"PRELIQCHE", u"CGCCPF", u"VARCHAR20", u"", false},
    {u"CARTCON", u"CONTACXARETENCAO", u"VARCHAR7", u"", false},
    {u"PEDIDOC", u"CODIGOMIDIA", u"VARCHAR4", u"", false},
    {u"PLANOSFINANC", u"TACLOJA", u"NUMERICO", u"0", false},
    {u"PARAFAT", u"CHECALIMITECLIENTECHEQUE", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"GERACONTASPAGARFINAL", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"SOLICITASENHAALTERANF", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"SOLICITASENHAIMPORTAITEMOC", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"BLOQUEIAALTERACAOQTITEMNF", u"VARCHAR1", u"N", false},
    {u"PRAZOSTIPOVENDA", u"CODTVENDA", u"CHAR4", u"", false},
    {u"PRAZOSTIPOVENDA", u"CODPRAZO", u"CHAR3", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AComissao[] = {
    {u"PARAFAT", u"CONTROLAPRODUTOFRACIONADO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"CONTROLAREGISTROEMUSO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"BLOQUEIAUSUANAOCOLABORADOR", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"VALIDAITENSORCAMENTO", u"VARCHAR1", u"N", false},
    {u"PARACXA", u"DIASANTERIORES", u"INTEIRO", u"0", false},
    {u"PARACXA", u"DIASPOSTERIORES", u"INTEIRO", u"0", false},
    {u"PARATLM", u"LIQVALORVARIASFILIAIS", u"VARCHAR1", u"N", false},
    {u"CADUSUA", u"TEMPOOCIOSO", u"INTEIRO", u"", false},
    {u"PRODUTO", u"CONSIDERACOMISSAO", u"VARCHAR1", u"S", false},
    {u"VENDEND", u"CODFORNEC", u"VARCHAR6", u"", false},
    {u"PARAPDV", u"NETWORKMARKETING", u"VARCHAR1", u"N", false},
    {u"COMISSAONIVEL", u"CODVENDEDOR", u"VARCHAR4", u"", true},
    {u"COMISSAONIVEL", u"NIVEL", u"INTEIRO", u"", true},
    {u"COMISSAONIVEL", u"COMISSAOVALOR", u"NUMERICO", u"", false},
    {u"COMISSAONIVEL", u"COMISSAOPERCENTUAL", u"NUMERICO", u"", false},
    {u"PARATLM", u"MENORDESCMATTPVENDA", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"PRECOKIT", u"INTEIRO", u"0", false},
    {u"PEDIDOIKIT", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"PEDIDOIKIT", u"TIPOPEDIDO", u"CHAR2", u"", true},
    {u"PEDIDOIKIT", u"CODPEDIDO", u"CHAR8", u"", true},
    {u"PEDIDOIKIT", u"CODKIT", u"CHAR6", u"", true},
    {u"PEDIDOIKIT", u"CODPROD", u"CHAR6", u"", true},
    {u"PEDIDOIKIT", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"PEDIDOIKIT", u"PRECOUNIT", u"NUMERICO", u"", false},
    {u"PARABAN", u"GERASAIDACUSTODIA", u"VARCHAR1", u"N", false},
    {u"PARABAN", u"CONTASAIDACUSTODIA", u"VARCHAR7", u"", false},
    {u"LIQRECEBERCHEQUEPRECABEC", u"OBSERVACAO", u"VARCHAR60", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AEntregaC[] = {
    {u"MOVIREC", u"CODBANCOPGTO", u"VARCHAR4", u"", false},
    {u"PARACAD", u"MOSTRAVALORIPI", u"VARCHAR1", u"S", false},
    {u"ENTREGAC", u"IDENTREGAC", u"INTEIRO", u"", true},
    {u"ENTREGAC", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ENTREGAC", u"DOCUMENTO", u"VARCHAR8", u"", false},
    {u"ENTREGAC", u"TIPO", u"VARCHAR2", u"", false},
    {u"ENTREGAC", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"ENTREGAC", u"ENDERECO", u"VARCHAR60", u"", false},
    {u"ENTREGAC", u"NUMERO", u"VARCHAR5", u"", false},
    {u"ENTREGAC", u"COMPLEMENTO", u"VARCHAR60", u"", false},
    {u"ENTREGAC", u"BAIRRO", u"VARCHAR30", u"", false},
    {u"ENTREGAC", u"CODCIDADE", u"VARCHAR5", u"", false},
    {u"ENTREGAC", u"ESTADO", u"VARCHAR2", u"", false},
    {u"ENTREGAC", u"CEP", u"VARCHAR8", u"", false},
    {u"ENTREGAC", u"CODROTA", u"VARCHAR5", u"", false},
    {u"ENTREGAC", u"FRETETOTAL", u"NUMERICO", u"", false},
    {u"ENTREGAC", u"LIBERADOPARAENTREGA", u"DATA", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AEntregaI[] = {
    {u"ENTREGAI", u"IDENTREGAI", u"INTEIRO", u"", true},
    {u"ENTREGAI", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ENTREGAI", u"IDENTREGAC", u"INTEIRO", u"", false},
    {u"ENTREGAI", u"CODPROD", u"VARCHAR6", u"", false},
    {u"ENTREGAI", u"TIPOENTREGA", u"VARCHAR1", u"", false},
    {u"ENTREGAI", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"ENTREGAI", u"DATAPENTREGA", u"DATA", u"", false},
    {u"ENTREGAI", u"FILIALRETIRADA", u"VARCHAR2", u"", false},
    {u"ENTREGAI", u"OBSERVACAO", u"VARCHAR250", u"", false},
    {u"ENTREGAI", u"AUTORIZATIPOL", u"VARCHAR1", u"", false},
    {u"ENTREGAI", u"STATUS", u"VARCHAR2", u"", false},
    {u"ENTREGAI", u"DATAINICIOSTATUS", u"DATA", u"", false},
    {u"ENTREGAI", u"HORAINICIOSTATUS", u"VARCHAR5", u"", false},
    {u"ENTREGAI", u"DATAENTREGA", u"DATA", u"", false},
    {u"ENTREGAI", u"HORAENTREGA", u"VARCHAR5", u"", false},
    {u"ENTREGAI", u"RECEBIDOPOR", u"VARCHAR30", u"", false},
    {u"ENTREGAI", u"USUARIO", u"VARCHAR10", u"", false},
    {u"ENTREGAI", u"NROVIARELATORIO", u"INTEIRO", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107ATransporteC[] = {
    {u"TRANSPORTEC", u"IDTRANSPORTEC", u"INTEIRO", u"", true},
    {u"TRANSPORTEC", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"TRANSPORTEC", u"PLACA", u"VARCHAR7", u"", false},
    {u"TRANSPORTEC", u"CODMOTORISTA", u"INTEIRO", u"", false},
    {u"TRANSPORTEC", u"DATAMONTAGEM", u"DATA", u"", false},
    {u"TRANSPORTEC", u"HORAMONTAGEM", u"VARCHAR5", u"", false},
    {u"TRANSPORTEC", u"MONTADOR", u"VARCHAR10", u"", false},
    {u"TRANSPORTEC", u"DATASAIDA", u"DATA", u"", false},
    {u"TRANSPORTEC", u"HORASAIDA", u"VARCHAR5", u"", false},
    {u"TRANSPORTEC", u"DATARETORNO", u"DATA", u"", false},
    {u"TRANSPORTEC", u"HORARETORNO", u"VARCHAR5", u"", false},
    {u"TRANSPORTEC", u"PESOTOTAL", u"NUMERICO", u"", false},
    {u"TRANSPORTEC", u"NROVIARELFRETE", u"INTEIRO", u"", false},
    {u"TRANSPORTEC", u"CODMOTIVO", u"VARCHAR3", u"", false},
    {u"TRANSPORTEC", u"DEFINICAOENTREGA", u"INTEIRO", u"", false},
    {u"TRANSPORTEC", u"OBSERVACAORETORNO", u"VARCHAR250", u"", false},
    {u"TRANSPORTEC", u"OBSERVACAOTRANSPORTE", u"VARCHAR250", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107ATransporteI[] = {
    {u"TRANSPORTEI", u"IDTRANSPORTEI", u"INTEIRO", u"", true},
    {u"TRANSPORTEI", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"TRANSPORTEI", u"IDTRANSPORTEC", u"INTEIRO", u"", false},
    {u"TRANSPORTEI", u"ORDEMCARREGAMENTO", u"INTEIRO", u"", false},
    {u"TRANSPORTEI", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"TRANSPORTEI", u"QUANTIDADEENTREGUE", u"NUMERICO", u"", false},
    {u"TRANSPORTEI", u"STATUS", u"VARCHAR2", u"", false},
    {u"TRANSPORTEI", u"OBSERVACAO", u"VARCHAR250", u"", false},
    {u"TRANSPORTEI", u"IDENTREGAI", u"INTEIRO", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107ATransporteAdic[] = {
    {u"TRANSPORTEADIC", u"IDITEM", u"INTEIRO", u"", true},
    {u"TRANSPORTEADIC", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"TRANSPORTEADIC", u"IDTRANSPORTEC", u"INTEIRO", u"", true},
    {u"TRANSPORTEADIC", u"DESCRICAO", u"VARCHAR50", u"", false},
    {u"TRANSPORTEADIC", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"TRANSPORTEADIC", u"QUANTIDADERETORNO", u"NUMERICO", u"", false},
    {u"TRANSPORTEADIC", u"USUARIO", u"VARCHAR10", u"", false},
    {u"TRANSPORTEADIC", u"CONFERENTE", u"VARCHAR40", u"", false},
    {u"TRANSPORTEADIC", u"OBSERVACAO", u"VARCHAR250", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AFrete[] = {
    {u"FRETECONSUMIDO", u"IDFRETECONSUMIDO", u"INTEIRO", u"", true},
    {u"FRETECONSUMIDO", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"FRETECONSUMIDO", u"IDTRANSPORTEC", u"INTEIRO", u"", false},
    {u"FRETECONSUMIDO", u"IDENTREGAC", u"INTEIRO", u"", false},
    {u"FRETECONSUMIDO", u"VALORFRETECONSUMIDO", u"NUMERICO", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AStatusCE[] = {
    {u"STATUSCE", u"CODSTATUSCE", u"VARCHAR2", u"", true},
    {u"STATUSCE", u"DESCRICAO", u"VARCHAR50", u"", false},
    {u"STATUSCE", u"EVENTO", u"VARCHAR2", u"", false},
    {u"STATUSCE", u"DURACAOM", u"INTEIRO", u"", false},
    {u"STATUSCE", u"INTERVALOATUALIZACAO", u"INTEIRO", u"", false},
    {u"STATUSCE", u"ULTIMOALERTADATA", u"DATA", u"", false},
    {u"STATUSCE", u"ULTIMOALERTAHORA", u"VARCHAR5", u"", false},
    {u"STATUSCE", u"USUARIO", u"VARCHAR10", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AAlertasCE[] = {
    {u"ALERTASCE", u"CODSTATUSCE", u"VARCHAR2", u"", true},
    {u"ALERTASCE", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"ALERTASCE", u"ULTIMOALERTADATA", u"DATA", u"", false},
    {u"ALERTASCE", u"ULTIMOALERTAHORA", u"VARCHAR5", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AParametros[] = {
    {u"PARAMENTREGA", u"ENTREGASOFATURADO", u"VARCHAR1", u"S", false},
    {u"PARAMENTREGA", u"SOLICITASENHADESBLOQMOTORISTA", u"VARCHAR1", u"N", false},
    {u"PARAMENTREGA", u"ALTERAITEMAPOSENTREGA", u"INTEIRO", u"0", false},
    {u"PARAMENTREGA", u"CONTROLAPESOVEICULO", u"INTEIRO", u"0", false},
    {u"PARAMENTREGA", u"HORARIOINICIOSEG_A_SEXTA", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"HORARIOFINALSEG_A_SEXTA", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"HORARIOINICIOSABADO", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"HORARIOFINALSABADO", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"HORARIOINICIODOMINGO", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"HORARIOFINALDOMINGO", u"VARCHAR5", u"", false},
    {u"PARAMENTREGA", u"SENHAALTERAITEMAPOSENTREGA", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHADESBLOQUEIOMOTORISTA", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHACONTROLEPESOVEICULO", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHAVALORFRETESUPERIOR", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHAREEMISSAOVALEFRETE", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHALIBERAENTREGALOJA", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHACANCELASAIDAVEICULO", u"VARCHAR8", u"", false},
    {u"PARAPDV", u"VALIDARMULTIPLOS", u"VARCHAR1", u"", false},
    {u"PRODUTO", u"MULTIPLO", u"NUMERICO", u"", false},
    {u"PRODUTO", u"UNIDADEMULTIPLO", u"VARCHAR4", u"", false},
    {u"PEDIDOC", u"NUMCUPOM", u"VARCHAR6", u"", false},
    {u"PEDIDOC", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"ORCCABE", u"NUMCUPOM", u"VARCHAR6", u"", false},
    {u"ORCCABE", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"PARAREC", u"EMITEBOLETAAGRUPDOCS", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"EXCLUINOSSONUMERO", u"INTEIRO", u"0", false},
    {u"PARAREC", u"ACRESCIMOBOLETAAGRUPDOCS", u"NUMERICO", u"0", false},
    {u"PARABAN", u"CONTASAIDABAIXA", u"VARCHAR7", u"", false},
    {u"PARABAN", u"CONTAENTRADABAIXA", u"VARCHAR7", u"", false},
    {u"PEDIDOC", u"CODEMPRESAIMPORTADO", u"VARCHAR2", u"", false},
    {u"PARANF", u"CALCTRIBUTPISCOFINS", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"ALTERATAXARETENCAO", u"VARCHAR1", u"N", false},
    {u"PARAMENTREGA", u"SENHATROCAVEICULO", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"SENHACANCELAFECHAMENTO", u"VARCHAR8", u"", false},
    {u"PARAMENTREGA", u"CONTACAIXAFRETE", u"VARCHAR7", u"", false},
    {u"PARAMENTREGA", u"CENTROCUSTOFRETE", u"VARCHAR7", u"", false},
    {u"FILIAIS", u"GERAARQECF", u"VARCHAR1", u"N", false},
    {u"FILIAIS", u"CAMINHOTXTECF", u"VARCHAR100", u"", false},
    {u"TRANSPORTEI", u"IDSALDOENTREGAI", u"INTEIRO", u"", false},
    {u"PRECOFILIAL", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"PRECOFILIAL", u"CODPROD", u"CHAR6", u"", true},
    {u"PRECOFILIAL", u"PRECO", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"PRECO2", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"PRECO3", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"PRECO4", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"DESCRICAOPRECO", u"VARCHAR10", u"", false},
    {u"PRECOFILIAL", u"DESCRICAOPRECO2", u"VARCHAR10", u"", false},
    {u"PRECOFILIAL", u"DESCRICAOPRECO3", u"VARCHAR10", u"", false},
    {u"PRECOFILIAL", u"DESCRICAOPRECO4", u"VARCHAR10", u"", false},
    {u"PRECOFILIAL", u"LUCRO", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"LUCRO2", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"LUCRO3", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"LUCRO4", u"NUMERICO", u"", false},
    {u"PRECOFILIAL", u"DATAINIPROMO", u"DATA", u"", false},
    {u"PRECOFILIAL", u"DATAFIMPROMO", u"DATA", u"", false},
    {u"PRECOFILIAL", u"PRECOPROMO", u"NUMERICO", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107APrecoPorFilial[] = {
    {u"PARAFAT", u"PRECOPORFILIAL", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoPasso1107 g_campos1107AMotivos[] = {
    {u"FINANCEIRA", u"CONTACXFINANC", u"VARCHAR7", u"", false},
    {u"MOTIVONAOENTREGA", u"CODMOTIVO", u"VARCHAR3", u"", true},
    {u"MOTIVONAOENTREGA", u"DESCRICAO", u"VARCHAR100", u"", false},
    {u"COMVEND", u"COMPLEMENTO", u"VARCHAR50", u"", false},
};

const TCampoHistoricoPasso1107 g_campos1107AFiscais[] = {
    {u"PARABAN", u"SOLICITASENHAALTERAEXCLUICHPRE", u"VARCHAR1", u"N", false},
    {u"PRODUTO", u"SUBSTRIBSAIDAR4", u"VARCHAR1", u"N", false},
    {u"PRODUTO", u"PERCBASESUBSTRIBSAIDAR4", u"NUMERICO", u"", false},
    {u"PRODUTO", u"PERCICMSSUBSTRIBSAIDAR4", u"NUMERICO", u"", false},
    {u"NFSAIDC", u"ICMSDISPENSADO", u"NUMERICO", u"0", false},
};

/// The columns of a block of the step, then the keys it gives (table, name, columns).
struct TBloco1107A
{
    std::span<const TCampoHistoricoPasso1107> Campos;
    std::vector<std::array<QString, 3>> Chaves;
};

const QStringList g_tabelas1107A{u"PRAZOSTIPOVENDA"_s, u"COMISSAONIVEL"_s,   u"PEDIDOIKIT"_s,
                                 u"ENTREGAC"_s,        u"ENTREGAI"_s,        u"TRANSPORTEC"_s,
                                 u"TRANSPORTEI"_s,     u"TRANSPORTEADIC"_s,  u"FRETECONSUMIDO"_s,
                                 u"STATUSCE"_s,        u"ALERTASCE"_s,       u"PRECOFILIAL"_s,
                                 u"PARAMENTREGA"_s,    u"MOTIVONAOENTREGA"_s};

/// The first cost-release password of an installation: its own setting, or the one the
/// product has always shipped.
QString senhaCustoInicial()
{
    const QString senha = qEnvironmentVariable("TARNOVELISK_SENHA_CUSTO").trimmed();
    return senha.isEmpty() ? u"TOMVUK"_s : senha.left(8);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1107a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        const TBloco1107A blocos[] = {
            {g_campos1107APrazos,
             {{u"PRAZOSTIPOVENDA"_s, u"PK_PRAZOSTIPOVENDA"_s, u"CODTVENDA,CODPRAZO"_s}}},
            {g_campos1107AComissao,
             {{u"COMISSAONIVEL"_s, u"PK_COMISSAONIVEL"_s, u"CODVENDEDOR,NIVEL"_s},
              {u"PEDIDOIKIT"_s, u"PK_PEDIDOIKIT"_s,
               u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODKIT,CODPROD"_s}}},
            {g_campos1107AEntregaC,
             {{u"ENTREGAC"_s, u"PK_ENTREGAC"_s, u"CODEMPRESA,IDENTREGAC"_s}}},
            {g_campos1107AEntregaI,
             {{u"ENTREGAI"_s, u"PK_ENTREGAI"_s, u"CODEMPRESA,IDENTREGAI"_s}}},
            {g_campos1107ATransporteC,
             {{u"TRANSPORTEC"_s, u"PK_TRANSPORTEC"_s, u"CODEMPRESA,IDTRANSPORTEC"_s}}},
            {g_campos1107ATransporteI,
             {{u"TRANSPORTEI"_s, u"PK_TRANSPORTEI"_s, u"CODEMPRESA,IDTRANSPORTEI"_s}}},
            {g_campos1107ATransporteAdic,
             {{u"TRANSPORTEADIC"_s, u"PK_TRANSPORTEADIC"_s, u"CODEMPRESA,IDITEM,IDTRANSPORTEC"_s}}},
            {g_campos1107AFrete,
             {{u"FRETECONSUMIDO"_s, u"PK_FRETECONSUMIDO"_s, u"CODEMPRESA,IDFRETECONSUMIDO"_s}}},
            {g_campos1107AStatusCE, {{u"STATUSCE"_s, u"PK_STATUSCE"_s, u"CODSTATUSCE"_s}}},
            {g_campos1107AAlertasCE,
             {{u"ALERTASCE"_s, u"PK_ALERTASCE"_s, u"CODSTATUSCE,CODEMPRESA"_s}}},
            {g_campos1107AParametros,
             {{u"PRECOFILIAL"_s, u"PK_PRECOFILIAL"_s, u"CODEMPRESA,CODPROD"_s}}},
            {g_campos1107APrecoPorFilial, {}},
        };
        for (const TBloco1107A &bloco : blocos) {
            adicionaCamposHistoricos(bloco.Campos, g_tabelas1107A);
            for (const auto &[tabela, nome, campos] : bloco.Chaves)
                PGaranteChavePrimaria(tabela, nome, campos);
        }
        // The cost-release password starts, in the rows there when the column comes, as the
        // installation's setting; a column already there keeps its passwords.
        if (!VerificaExistencia(u"SENHACUSTO"_s, u"PARACAD"_s, 2)) {
            fbGaranteCampo(u"PARACAD"_s, u"SENHACUSTO"_s, u"VARCHAR8"_s, TNulidade::Manter);
            fbAtualizaDados(
                u"A"_s, u"PARACAD"_s, u"SENHACUSTO = :SENHA"_s,
                TCondicao(u"SENHACUSTO IS NULL"_s).Valor(u"SENHA"_s, senhaCustoInicial()));
        }
        // The single-row invoice parameters always have their row.
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"Select Count(*) As Total from ParaNF"_s);
            qry.Open();
            if (qry.Fields(0).AsInteger() == 0)
                ExecutaSQL(u"INSERT INTO PARANF (CALCTRIBUTPISCOFINS) VALUES ('N')"_s,
                           u"Script 11.07a"_s, false);
        }
        adicionaCamposHistoricos(g_campos1107AMotivos, g_tabelas1107A);
        numeraComissoes();
        PGaranteChavePrimaria(u"MOTIVONAOENTREGA"_s, u"PK_MOTIVONAOENTREGA"_s, u"CODMOTIVO"_s);
        adicionaCamposHistoricos(g_campos1107AFiscais, g_tabelas1107A);
        if (VerificaExistencia(u"CODEMPRESAIMPORTADO"_s, u"PEDIDOC"_s, 2)
            && VerificaExistencia(u"CODPEDIDOIMPORTADO"_s, u"PEDIDOC"_s, 2)) {
            fbAtualizaDados(u"A"_s, u"PEDIDOC"_s, u"CODEMPRESAIMPORTADO = CODEMPRESA"_s,
                            u"CODPEDIDOIMPORTADO IS NOT NULL AND CODEMPRESAIMPORTADO IS NULL"_s);
            indiceHistorico(u"PEDIDOC_IDX2"_s, u"PEDIDOC"_s,
                            u"CODEMPRESAIMPORTADO,TIPOPEDIDOIMPORTADO,CODPEDIDOIMPORTADO"_s);
        }
        indiceHistorico(u"DOCUPAG_IDX2"_s, u"DOCUPAG"_s, u"NUMORD"_s);
        // The unit conversion of stock movements in its current form; a database without the
        // product columns it reads keeps the one it has.
        const QString conversao =
            TProceduresBanco::TextoPara(*this, u"PCONV_BAIXA_QUANT_PRECO_DESC"_s);
        tentaEmTransacaoPropria([&] { executaNaTransacao(conversao); });
    });
}

void TAtualizaBaseDados::numeraComissoes()
{
    // The commission movements belong to a module a database may lack.
    if (!VerificaExistencia(QString(), u"COMVEND"_s, 1))
        return;
    fbAtualizaGenerator(u"G_COMVEND"_s);
    // Added open, numbered, then required by the key: rows already there have no number yet.
    fbGaranteCampo(u"COMVEND"_s, u"ID"_s, u"INTEIRO"_s, TNulidade::Manter);
    fbAtualizaDados(u"A"_s, u"COMVEND"_s, u"ID = GEN_ID(G_COMVEND, 1)"_s,
                    u"ID IS NULL OR ID = 0"_s);
    fbAtualizaTrigger(u"COMVEND"_s, u"COMVEND_BI0"_s, 0,
                      u"BEGIN\r"
                      u"  NEW.ID = GEN_ID(G_COMVEND, 1);\r"
                      u"END"_s);
    PGaranteChavePrimaria(u"COMVEND"_s, u"PK_COMVEND"_s, u"ID"_s);
    indiceHistorico(u"COMVEND_IDX1"_s, u"COMVEND"_s,
                    u"CODEMPRESA,CODVENDEDOR,DT_MOVIMENTO,CODHISTCOM"_s);
}
