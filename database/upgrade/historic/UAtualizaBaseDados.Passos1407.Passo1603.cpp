// The step 16.03: product types, payable apportionment over cost centres, grouped purchase
// orders, the order-item reservation triggers and several small data migrations.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/uMessageUtil.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "platform/db/FbConexao.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
const std::pair<const char16_t *, const char16_t *> g_tiposProduto[] = {
    {u"00", u"Mercadoria para Revenda"},
    {u"01", u"Matéria-Prima"},
    {u"02", u"Embalagem"},
    {u"03", u"Produto em Processo"},
    {u"04", u"Produto Acabado"},
    {u"05", u"Subproduto"},
    {u"06", u"Produto Intermediário"},
    {u"07", u"Material de Uso e Consumo"},
    {u"08", u"Ativo Imobilizado"},
    {u"09", u"Serviços"},
    {u"10", u"Outros insumos"},
    {u"99", u"Outras"},
};

// The older product kinds and the product type each one takes.
const std::pair<const char16_t *, const char16_t *> g_tipoPorKind[] = {
    {u"R", u"00"}, {u"V", u"04"}, {u"I", u"00"}, {u"S", u"09"}};

// The order-item triggers of the sales module, in the order they are written.
const char16_t *const g_gatilhosPedidoI[] = {
    u"APAGA_RESERVA_PRODUTO", u"INSERE_RESERVA_PRODUTO", u"PEDIDOI_AD1", u"PEDIDOI_RASTREASERIE",
    u"PEDIDOI_AU1",
};

const QString g_corpoLiqRatPagarBI0 = u"BEGIN\r"
                                      u"  NEW.SEQUENCIA = GEN_ID(G_SEQUENCIA_RATPAGAR, 1);\r"
                                      u"END"_s;

const QString g_corpoPedidoCBI0 =
    u"DECLARE VARIABLE VQTDE INTEGER;\r"
    u"BEGIN\r"
    u"  IF (COALESCE(TRIM(NEW.CODPEDIDO), \"\") <> \"\" AND NEW.TIPOPEDIDO = \"55\") THEN\r"
    u"  BEGIN\r"
    u"    SELECT COUNT(*) FROM PEDIDOC\r"
    u"     WHERE CODPEDIDO = NEW.CODPEDIDO AND TIPOPEDIDO = \"55\" AND CODEMPRESA = "
    u"NEW.CODEMPRESA\r"
    u"      INTO :VQTDE;\r"
    u"    IF (VQTDE > 0) THEN\r"
    u"      EXCEPTION PDV_JACADASTRADO_OUTROCLIENTE;\r"
    u"  END\r"
    u"END"_s;

// Daily balances of SALDOST per branch follow each cash movement.
const QString g_corpoMovimenAI0 =
    u"DECLARE VARIABLE VSALDO DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VVALOR DOUBLE PRECISION;\r"
    u"BEGIN\r"
    u"  IF (NOT EXISTS (SELECT 1 FROM SALDOST WHERE CODEMPRESA = NEW.CODEMPRESA AND DATASALDO = "
    u"NEW.DT_MOVIMENTO)) THEN\r"
    u"  BEGIN\r"
    u"    VSALDO = 0;\r"
    u"    SELECT FIRST 1 SALDO FROM SALDOST\r"
    u"     WHERE CODEMPRESA = NEW.CODEMPRESA AND DATASALDO < NEW.DT_MOVIMENTO\r"
    u"     ORDER BY DATASALDO DESC\r"
    u"      INTO :VSALDO;\r"
    u"    INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO)\r"
    u"    VALUES (NEW.CODEMPRESA, NEW.DT_MOVIMENTO, COALESCE(:VSALDO, 0));\r"
    u"  END\r"
    u"  VVALOR = COALESCE(NEW.VALORMOV, 0);\r"
    u"  IF (NEW.DC = \"D\") THEN\r"
    u"    VVALOR = -VVALOR;\r"
    u"  UPDATE SALDOST SET SALDO = SALDO + :VVALOR\r"
    u"   WHERE CODEMPRESA = NEW.CODEMPRESA AND DATASALDO >= NEW.DT_MOVIMENTO;\r"
    u"END"_s;
} // namespace

void TAtualizaBaseDados::pLogoTipoNFe()
{
    campos(*this, {{u"PARANFE", u"LOGOTIPO", u"BLOBBINARIO"}});
    try {
        TQueryBdeDbExpress linhas(vConexao);
        linhas.SQL(u"SELECT CODEMPRESA, ARQUIVOLOGOTIPO FROM PARANFE WHERE "
                   u"COALESCE(TRIM(ARQUIVOLOGOTIPO), '') <> ''"_s);
        std::vector<std::pair<QString, QString>> logos;
        for (linhas.Open(); !linhas.Eof(); linhas.Next())
            logos.emplace_back(linhas.Fields(0).AsString(), linhas.Fields(1).AsString().trimmed());
        linhas.Close();
        for (const auto &[filial, caminho] : logos) {
            QFile arquivo(caminho);
            if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
                continue;
            TEscopoTransacao transacao(vConexao);
            TQueryBdeDbExpress grava(vConexao);
            grava.SQL(u"UPDATE PARANFE SET LOGOTIPO = :PLogoTipo WHERE CODEMPRESA = "
                      u":PCodEmpresa"_s);
            grava.ParamByName(u"PLogoTipo"_s).Value(arquivo.readAll());
            grava.ParamByName(u"PCodEmpresa"_s).AsString(filial);
            grava.ExecSql();
            transacao.Confirma();
        }
    } catch (const std::exception &e) {
        RegistraErro(u"pLogoTipoNFe "_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PEmailPrincipalContatos()
{
    if (VerificaExistencia(u"CONTATO"_s, u"CLIENTECONTATOS"_s, 10, u"E-MAIL PRINCIPAL"_s))
        return;
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, EMAIL, ENVIAREMAILNFE, "
                u"ENVIAREMAILORCAMENTO, CODCLIENTECONTATOS) SELECT C.CODCLIENTE, 'E-MAIL "
                u"PRINCIPAL', C.EMAIL, 'N', 'S', (SELECT COALESCE(MAX(K.CODCLIENTECONTATOS), 0) + "
                u"1 FROM CLIENTECONTATOS K WHERE K.CODCLIENTE = C.CODCLIENTE) FROM CLIENTE C "
                u"WHERE COALESCE(TRIM(C.EMAIL), '') <> ''"_s);
        qry.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &e) {
        TMessageUtil::Informacao(u"Erro ao atualizar e-mail em contatos de cliente!\rMotivo: "_s
                                 + mensagemDe(e));
    }
}

void TAtualizaBaseDados::criaOcAgrupada()
{
    campos(*this, {{u"OCCABEC_AGRUP", u"NUMEROOC", u"VARCHAR6", u"", true},
                   {u"OCCABEC_AGRUP", u"NUMEROOC_AGRUP", u"VARCHAR6", u"", true},
                   {u"OCCABEC_AGRUP", u"CODCOMPRADOR", u"VARCHAR3", u"", true},
                   {u"OCCABEC_AGRUP", u"CODFORNEC", u"VARCHAR6", u"", true},
                   {u"OCCABEC_AGRUP", u"DT_EMISSAO", u"DATA", u"", true},
                   {u"OCCABEC_AGRUP", u"CIFFOB", u"VARCHAR1"},
                   {u"OCCABEC_AGRUP", u"CODPRAZO", u"VARCHAR3"},
                   {u"OCCABEC_AGRUP", u"PRAZO1", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"PRAZO2", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"PRAZO3", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"PRAZO4", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"PRAZO5", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"CAMPOLIVRE1", u"VARCHAR20"},
                   {u"OCCABEC_AGRUP", u"CAMPOLIVRE2", u"VARCHAR20"},
                   {u"OCCABEC_AGRUP", u"CAMPOLIVRE3", u"VARCHAR50"},
                   {u"OCCABEC_AGRUP", u"CAMPOLIVRE4", u"VARCHAR50"},
                   {u"OCCABEC_AGRUP", u"NUMORD", u"VARCHAR12"},
                   {u"OCCABEC_AGRUP", u"OBSERVACAO", u"BLOB50"},
                   {u"OCCABEC_AGRUP", u"TEMPREVPAG", u"VARCHAR1"},
                   {u"OCCABEC_AGRUP", u"OBSCIFFOB", u"VARCHAR100"},
                   {u"OCCABEC_AGRUP", u"VLRFRETE", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"CODMOEDA", u"VARCHAR2"},
                   {u"OCCABEC_AGRUP", u"DESCONTOVLR", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"ACRESCIMO", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"FECHADO", u"VARCHAR1"},
                   {u"OCCABEC_AGRUP", u"CODTRANSPT", u"VARCHAR4"},
                   {u"OCCABEC_AGRUP", u"AUTORIZADO", u"VARCHAR1"},
                   {u"OCCABEC_AGRUP", u"USUARIO", u"VARCHAR10"},
                   {u"OCCABEC_AGRUP", u"DATAHORA", u"VARCHAR12"},
                   {u"OCCABEC_AGRUP", u"CODORC", u"VARCHAR8"},
                   {u"OCCABEC_AGRUP", u"ICMSUBSTIT", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"OBSCIFFOB2", u"VARCHAR100"},
                   {u"OCCABEC_AGRUP", u"CODCOTACAO", u"VARCHAR6"},
                   {u"OCCABEC_AGRUP", u"PRAZO6", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"PRAZO7", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"CODPRAZOFRETE", u"VARCHAR3"},
                   {u"OCCABEC_AGRUP", u"ENCARGOS", u"NUMERICO"},
                   {u"OCCABEC_AGRUP", u"VEZESIMPRESSO", u"INTEIRO"},
                   {u"OCCABEC_AGRUP", u"EXCLUIDO", u"VARCHAR1"},
                   {u"OCCABEC_AGRUP", u"DATAENTREGA", u"DATA"}});
    PGaranteChavePrimaria(u"OCCABEC_AGRUP"_s, u"PK_OCCABEC_AGRUP"_s, u"NUMEROOC"_s);
    campos(*this, {{u"OCITENS_AGRUP", u"NUMEROOC", u"VARCHAR6", u"", true},
                   {u"OCITENS_AGRUP", u"CODEMPRESA", u"VARCHAR2", u"", true},
                   {u"OCITENS_AGRUP", u"CODITEM", u"VARCHAR6", u"", true},
                   {u"OCITENS_AGRUP", u"TIPOITEM", u"VARCHAR1", u"", true},
                   {u"OCITENS_AGRUP", u"CODGRADE", u"GRADE", u"", true},
                   {u"OCITENS_AGRUP", u"DT_ENTREGA", u"DATA", u"", true},
                   {u"OCITENS_AGRUP", u"QUANTIDADE", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"PRECOUNIT", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"QUANTENTREGUE", u"NUMERICO", u"0"},
                   {u"OCITENS_AGRUP", u"ORDEM", u"VARCHAR4"},
                   {u"OCITENS_AGRUP", u"DESCONTO", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"ALIQIPI", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"VLRIPI", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"ALIQICMS", u"NUMERICO"},
                   {u"OCITENS_AGRUP", u"CODMOEDA", u"VARCHAR2"},
                   {u"OCITENS_AGRUP", u"COTACAO", u"NUMERICO"}});
    PGaranteChavePrimaria(u"OCITENS_AGRUP"_s, u"PK_OCITENS_AGRUP"_s, u"NUMEROOC,CODEMPRESA,CODITEM,TIPOITEM,CODGRADE,DT_ENTREGA"_s);
}

void TAtualizaBaseDados::pAtualizaScript1603(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 16.03"_s, TFormaErro::Relatorio, [&] {
        campos(*this, {{u"PARACALL", u"CODIGOOPERADORA", u"VARCHAR2"}});
        pLogoTipoNFe();
        campos(*this, {{u"PARAPDV", u"DESTACAPRODIMPPDV", u"VARCHAR1", u"N"},
                       {u"PARAREC", u"LIQINTBXARCHQPRE", u"VARCHAR1", u"N"}});
        PAlteraWebServicesNFe200();
        campos(*this, {{u"PARATLM", u"FOCOORCNOVO", u"VARCHAR1", u"0"}});
        alargaCampo(u"PARAFAT"_s, u"FORMULAPC"_s, 500);
        campos(*this, {{u"PEDIDOC", u"DESCONTOANTERIOR", u"NUMERICO"},
                       {u"PEDIDOC", u"ACRESCIMOANTERIOR", u"NUMERICO"},
                       {u"PARAPDV", u"SENHASOAOFATURAR", u"VARCHAR1", u"N"},
                       {u"PARAORC", u"TRUNCARTOTALITEM", u"VARCHAR1", u"N"},
                       {u"CDOPERC", u"DESCONTOREDUZBASEIPI", u"VARCHAR1", u"N"},
                       {u"PARAPDV", u"GERALOGTXTPDV", u"VARCHAR1", u"N"},
                       {u"PARAPDV", u"CAMINHORAVEPDV", u"VARCHAR200"},
                       {u"PARAPDV", u"TRUNCARVALORES", u"VARCHAR1", u"S"},
                       {u"PARAREC", u"DADOS_ADICIONAIS_RECIBO_LIQ", u"CHAR1", u"N"},
                       {u"CADUSUA", u"NAOALTERAOUEXCLUI", u"VARCHAR1", u"N"},
                       {u"PRODUTO", u"CODTIPOPRODUTO", u"VARCHAR2"},
                       {u"TIPODEPRODUTO", u"CODTIPOPRODUTO", u"VARCHAR2", u"", true},
                       {u"TIPODEPRODUTO", u"DESCRICAO", u"VARCHAR50"}});
        PGaranteChavePrimaria(u"TIPODEPRODUTO"_s, u"PK_TIPODEPRODUTO"_s, u"CODTIPOPRODUTO"_s);
        // All twelve or none: a table that holds any of them keeps what it has.
        try {
            TEscopoTransacao transacao(vConexao);
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES (:CODIGO, "
                    u":DESCRICAO)"_s);
            for (const auto &[codigo, descricao] : g_tiposProduto) {
                qry.ParamByName(u"CODIGO"_s).AsString(QString::fromUtf16(codigo));
                qry.ParamByName(u"DESCRICAO"_s).AsString(QString::fromUtf16(descricao));
                qry.ExecSql();
            }
            transacao.Confirma();
        } catch (const std::exception &) {
            // A code already present: the seeding is left as the table holds it.
        }
        if (!lista(*this, u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE COALESCE(TRIM("
                          u"CODTIPOPRODUTO), '') = ''"_s)
                 .isEmpty()) {
            for (const auto &[kind, tipo] : g_tipoPorKind)
                fbAtualizaDados(u"A"_s, u"PRODUTO"_s, u"CODTIPOPRODUTO = :TIPO"_s,
                                TCondicao(u"COALESCE(TRIM(CODTIPOPRODUTO), '') = '' AND TIPOPROD "
                                          u"= :KIND"_s)
                                    .Valor(u"TIPO"_s, QString::fromUtf16(tipo))
                                    .Valor(u"KIND"_s, QString::fromUtf16(kind)));
        }
        campos(*this, {{u"PEDIDOC", u"REGISTROEMUSO", u"VARCHAR1", u"N"},
                       {u"PEDIDOC", u"USADOPOR", u"VARCHAR20"},
                       {u"LIQRATPAGAR", u"CONTACX", u"VARCHAR7", u"", true},
                       {u"LIQRATPAGAR", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"LIQRATPAGAR", u"CODDOCTO", u"VARCHAR15", u"", true},
                       {u"LIQRATPAGAR", u"TIPODOCTO", u"VARCHAR2", u"", true},
                       {u"LIQRATPAGAR", u"CODAGENTE", u"VARCHAR10", u"", true},
                       {u"LIQRATPAGAR", u"NUMORD", u"VARCHAR12", u"", true},
                       {u"LIQRATPAGAR", u"CENTROCUSTO", u"VARCHAR7"},
                       {u"LIQRATPAGAR", u"VALOR", u"NUMERICO"},
                       {u"LIQRATPAGAR", u"SEQUENCIA", u"INTEIRO", u"", true}});
        PGaranteChavePrimaria(u"LIQRATPAGAR"_s, u"PK_LIQRATPAGAR"_s, u"SEQUENCIA"_s);
        fbAtualizaGenerator(u"G_SEQUENCIA_RATPAGAR"_s);
        fbAtualizaTrigger(u"LIQRATPAGAR"_s, u"LIQRATPAGAR_BI0"_s, 0, g_corpoLiqRatPagarBI0);
        campos(*this, {{u"LOCALPROD", u"CODLOCAL", u"VARCHAR8", u"", true},
                       {u"LOCALPROD", u"DESCRICAO", u"VARCHAR20"}});
        PGaranteChavePrimaria(u"LOCALPROD"_s, u"PK_LOCALPROD"_s, u"CODLOCAL"_s);
        campos(*this, {{u"CARTCONCOMPL", u"CODIGO", u"VARCHAR4", u"", true},
                       {u"CARTCONCOMPL", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"CARTCONCOMPL", u"TXCONTRATO", u"NUMERICO", u"0"}});
        PGaranteChavePrimaria(u"CARTCONCOMPL"_s, u"PK_CARTCONCOMPL"_s, u"CODIGO,CODEMPRESA"_s);
        campos(*this, {{u"PEDIDOC", u"SISTEMAORIGEM", u"VARCHAR2"}});
        // Triggers whose tables a database may lack are written once the tables exist.
        for (const char16_t *gatilho : g_gatilhosPedidoI) {
            const QString nome = QString::fromUtf16(gatilho);
            if (TProceduresBanco::ObjetosQueFaltam(*this, nome).isEmpty())
                InstalaObjeto(nome, u"Erro ao atualizar "_s + nome, nome, u"Exceção: "_s);
        }
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"APAGAR_RESERVA_PRODUTO"_s).isEmpty())
            PCriaTriggerApagarReservaProduto(vConexao);
        for (const QString &nome : {u"ATUALIZA_RESERVA_PRODUTO"_s, u"INSERIR_RESERVA_PRODUTO"_s})
            if (TProceduresBanco::ObjetosQueFaltam(*this, nome).isEmpty())
                InstalaObjeto(nome, u"Erro ao atualizar "_s + nome, nome, u"Exceção: "_s);
        campos(*this, {{u"PARATLM", u"UN_SAIDA_PROD_FATOR_CONVERSAO", u"CHAR1", u"N", true}});
        criaOcAgrupada();
        camposSeExistir(*this, {{u"FICHATECC", u"CODPRODORIGEM", u"VARCHAR6"},
                                {u"FICHATECC", u"CODGRADEORIGEM", u"VARCHAR4"}});
        campos(*this, {{u"PARAMAT", u"FICHACLONADA", u"VARCHAR1", u"P"}});
        fbAtualizaEstruturaDominio(u"VARCHAR44"_s, u"VARCHAR(44)"_s, {});
        campos(*this, {{u"NFENTRC", u"CHAVENFE", u"VARCHAR44"},
                       {u"PARAPED", u"UTILIZAIMPRESSORABANDEJA", u"CHAR1", u"N"},
                       {u"PARAPED", u"BANDEJALANCAMENTOS", u"CHAR30", u"Padrão"},
                       {u"PARAPED", u"BANDEJASAIDAPEDIDO", u"CHAR30", u"Padrão"}});
        // Only a narrower species column is widened: the engine refuses to narrow one.
        if (!lista(*this, u"SELECT 1 FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                          u"F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
                          u"'NFENTRC' AND R.RDB$FIELD_NAME = 'ESPECIENF' AND "
                          u"F.RDB$CHARACTER_LENGTH < 5"_s)
                 .isEmpty()) {
            try {
                TEscopoTransacao transacao(vConexao);
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"ALTER TABLE nfentrc ALTER especienf TYPE VARCHAR(5)"_s);
                qry.ExecSql();
                transacao.Confirma();
            } catch (const std::exception &e) {
                TMessageUtil::Informacao(u"Erro ao alterar o tamanho do campo ESPECIENF da "
                                         u"tabela NFENTRC!\rMotivo: "_s
                                         + mensagemDe(e));
            }
        }
        campos(*this, {{u"OCPREVPAGTO", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"OCPREVPAGTO", u"CODORC", u"CHAR8", u"", true},
                       {u"OCPREVPAGTO", u"IDPREVPAGTO", u"INTEIRO", u"0", true},
                       {u"OCPREVPAGTO", u"VENCPARC", u"DATA"},
                       {u"OCPREVPAGTO", u"VALOR", u"NUMERICO", u"0"}});
        PGaranteChavePrimaria(u"OCPREVPAGTO"_s, u"PK_OCPREVPAGTO"_s, u"CODEMPRESA,CODORC,IDPREVPAGTO"_s);
        PIncluirSerieSCAN();
        campos(*this, {{u"PARANF", u"GERARCTACXAPGTOVISTA", u"VARCHAR1", u"N"},
                       {u"PARAREC", u"GERAMULTIINTEGRACAO", u"VARCHAR1", u"N"},
                       {u"CADCARTA", u"RODAPE_GRAFICO", u"BLOB50"},
                       {u"CADCARTA", u"CORPO", u"BLOB50"},
                       {u"CADCARTA", u"LOGOMARCA", u"BLOBBINARIO"},
                       {u"CADCARTA", u"IMAGEMFUNDO", u"BLOBBINARIO"},
                       {u"CLIENTECONTATOS", u"ENVIAREMAILORCAMENTO", u"VARCHAR1", u"S"}});
        PEmailPrincipalContatos();
        fbAtualizaException(u"PDV_JACADASTRADO_OUTROCLIENTE"_s,
                            u"O Pedido já existe para esta empresa para outro cliente !"_s);
        fbAtualizaTrigger(u"PEDIDOC"_s, u"PEDIDOC_BI0"_s, 0, g_corpoPedidoCBI0);
        campos(*this, {{u"PARACTB", u"NAOUTILIZARLANCPARTIDASDOBRADAS", u"VARCHAR1", u"N"}});
        PGaranteChavePrimaria(u"COTACAOC"_s, u"PK_COTACAOC"_s, u"CODEMPRESA,CODCOTACAO"_s);
        versaoExeKov(u"2.9.5.3"_s, u"3.4.1.2"_s, QString());
        campos(*this, {{u"NFENTRCMAT", u"CSTPISCAB", u"VARCHAR2"},
                       {u"NFENTRCMAT", u"ALIQPISCAB", u"NUMERICO", u"0"},
                       {u"NFENTRCMAT", u"CSTCOFINSCAB", u"VARCHAR2"},
                       {u"NFENTRCMAT", u"ALIQCOFINSCAB", u"NUMERICO", u"0"},
                       {u"PRODUTODETALHE", u"REDUZBCICMSFRETE", u"VARCHAR1", u"S"},
                       {u"NFSAIDC", u"FRETEAUTONOMO", u"NUMERICO", u"0"}});
        executaRelatando(*this, u"UPDATE PARANF SET SOMARFRETECIFTOTALNF = 'S'"_s,
                         u"pAtualizaParanf CAMPO: SOMARFRETECIFTOTALNF"_s);
        campos(*this, {{u"RELPRFO", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"RELPRFO", u"CODFORNEC", u"VARCHAR6", u"", true},
                       {u"RELPRFO", u"PRINCIPAL", u"VARCHAR1", u"", true},
                       {u"RELPRFO", u"CODPRODFORNEC", u"VARCHAR60"}});
        PGaranteChavePrimaria(u"RELPRFO"_s, u"PK_RELPRFO"_s, u"CODPROD,CODFORNEC,PRINCIPAL"_s);
        campos(*this, {{u"PRODUTODETALHE", u"PISENT_CST", u"VARCHAR2"},
                       {u"PRODUTODETALHE", u"COFINSENT_CST", u"VARCHAR2"},
                       {u"PRODUTODETALHE", u"PISENT_ST", u"INTEIRO", u"0"},
                       {u"PRODUTODETALHE", u"COFINSENT_ST", u"INTEIRO", u"0"},
                       {u"PRODUTODETALHE", u"ALIQPISENT", u"NUMERICO", u"0"},
                       {u"PRODUTODETALHE", u"ALIQCOFINSENT", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"ALIQPIS", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"VLRPIS", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"CSTPIS", u"VARCHAR2"},
                       {u"NFENTRI", u"ALIQCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"VLRCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"CSTCOFINS", u"VARCHAR2"},
                       {u"NFENTRC", u"VLRCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRC", u"VLRPIS", u"NUMERICO", u"0"},
                       {u"NFENTRIMAT", u"ALIQPIS", u"NUMERICO", u"0"},
                       {u"NFENTRIMAT", u"VLRPIS", u"NUMERICO", u"0"},
                       {u"NFENTRIMAT", u"CSTPIS", u"VARCHAR2"},
                       {u"NFENTRIMAT", u"ALIQCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRIMAT", u"VLRCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRIMAT", u"CSTCOFINS", u"VARCHAR2"},
                       {u"NFENTRCMAT", u"VLRCOFINS", u"NUMERICO", u"0"},
                       {u"NFENTRCMAT", u"VLRPIS", u"NUMERICO", u"0"}});
        camposSeExistir(*this, {{u"CIAPCAB", u"QTDEMESES", u"INTEIRO"}});
        campos(*this, {{u"TRANSF_ESTOQUE_ITENS", u"ID_TRANSF_ESTOQUE_ITENS", u"INTEIRO", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_ORIGEM", u"CHAR2", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_DESTINO", u"CHAR2", u"", true}});
        PGaranteChavePrimaria(u"TRANSF_ESTOQUE_ITENS"_s, u"PK_TRANSF_ESTOQUE_ITENS"_s, u"ID_TRANSF_ESTOQUE_ITENS,CODEMPRESA_ORIGEM,CODEMPRESA_DESTINO"_s);
        try {
            TEscopoTransacao transacao(vConexao);
            for (const QString &campo : {u"SINCEMISSAO"_s, u"SINCCANCELAMENTO"_s}) {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"UPDATE COMPLNFE C SET "_s + campo + u" = 0 WHERE "_s + campo
                        + u" = 3 AND EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = "
                          u"C.CODEMPRESA AND N.NUMNF = C.NUMNF AND N.SERIE = C.SERIE AND "
                          u"N.DT_EMISSAO < '2012-01-01')"_s);
                qry.ExecSql();
            }
            transacao.Confirma();
        } catch (const std::exception &e) {
            RegistraErro(u"PNfeSincronizacao "_s, u"Exceção: "_s + mensagemDe(e));
        }
        campos(*this, {{u"CADUSUA", u"EXIBETELABOASVINDAS", u"CHAR1", u"S"},
                       {u"CADUSUA", u"IMPRIMEVENDAAPRAZO", u"VARCHAR1", u"S"}});
        try {
            fbAtualizaTrigger(u"MOVIMEN"_s, u"MOVIMEN_AI0"_s, 1, g_corpoMovimenAI0);
        } catch (const std::exception &) {
            // Reported by the trigger writer; the step goes on, as with the other triggers.
        }
    });
}
