// Step 18.08 of the historic upgrader: the online-shop integration, the NFC-e tables, the web
// synchronisation columns, the cost formula as a text blob and the guard against settling a paid
// receivable twice.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/session/USessao.h"
#include "database/procedures/UProceduresBanco.h"

using namespace Qt::StringLiterals;

namespace {
using TFormaPasso1808 = TAtualizaBaseDados::TFormaErro;

const QString g_chaveDevolucao = u"ATUALIZANDO BANCO 18.08 TPODEVOLUCAO"_s;

/// FORMULAPC of pTabela as a text blob. The formulas wait in a column of their own while the
/// column is made anew, so that every row keeps its own and a run that failed halfway finds them.
void formulaComoBlob(TAtualizaBaseDados &a, const QString &pTabela)
{
    if (!a.VerificaExistencia(QString(), pTabela, 1))
        return;
    const QString espera = u"FORMULAPC_ANTERIOR"_s;
    const QString tipo = a.RetornaTipoCampo(pTabela, u"FORMULAPC"_s);
    if (tipo != u"BLOB50"_s) {
        if (!tipo.isEmpty()) {
            a.AplicaEstrutura(pTabela + u": "_s + espera + u" BLOB50"_s);
            a.fbAtualizaDados(u"A"_s, pTabela, espera + u" = FORMULAPC"_s, TCondicao());
            a.ExcluiCampo(pTabela, u"FORMULAPC"_s);
        }
        a.AplicaEstrutura(pTabela + u": FORMULAPC BLOB50"_s);
    }
    if (!a.VerificaExistencia(espera, pTabela, 2))
        return;
    a.fbAtualizaDados(u"A"_s, pTabela, u"FORMULAPC = "_s + espera,
                      TCondicao(espera + u" IS NOT NULL"_s));
    a.ExcluiCampo(pTabela, espera);
}

/// The id triggers of the shop's history and error log; a failure is reported and the block
/// goes on.
void gatilhoDeId(TAtualizaBaseDados &a, const QString &pTabela, const QString &pGatilho,
                 const QString &pGerador, const QString &pRotina)
{
    const QString erro = u"Erro ao criar ou atualizar a TRIGGER "_s + pGatilho;
    try {
        a.ExecutaSQL(u"CREATE OR ALTER TRIGGER "_s + pGatilho + u" FOR "_s + pTabela
                         + u" ACTIVE BEFORE INSERT POSITION 0 AS\rBEGIN\r  NEW.ID = GEN_ID("_s
                         + pGerador + u", 1);\rEND"_s,
                     erro, false);
    } catch (const std::exception &e) {
        a.RegistraErro(pRotina, erro + u": "_s + mensagemDe(e));
    }
}

void blocoECommerce(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(PARACAD: HABILITAECOMMERCE VARCHAR1 default "N";
        PARAECOM: CODPARAECOM VARCHAR20, MINUTOSCADASTRO INTEIRO, MINUTOSMOV INTEIRO,
            QTDEREGISTROS INTEIRO, QTDEMANTIDOS INTEIRO, ATIVASINCRONIZACAO INTEIRO,
            CODEMPRESAECOM VARCHAR2, CODVENDENDECOM VARCHAR4, CODTRANSPORTADORACORREIOS VARCHAR4;
        new table PARAURL (CODPARAURL CHAR6 not null, URL VARCHAR100, URLKEY VARCHAR50);
        key PK_PARAURL on PARAURL (CODPARAURL);
        PRODUTO: IMPORTAPRODECOM INTEIRO, IDPRODUTOECOM INTEIRO;
        CLIENTE: IDCLIENTEECOM INTEIRO;
        CADFABR: IDFABRICANTEECOM INTEIRO;
        generator GEN_HISTINTEGECOM_ID;
        new table HISTINTEGECOM (ID INTEIRO not null, ENTIDADE VARCHAR100, CODENTIDADE VARCHAR50,
            DATAENT DATA, DATAINT DATA, TIPOINTEGRACAO INTEIRO, TIPOOPER VARCHAR50,
            STATUS VARCHAR100);
        key PK_HISTINTEGECOM on HISTINTEGECOM (ID))"_s);
    gatilhoDeId(a, u"HISTINTEGECOM"_s, u"HISTINTEGECOM_BI"_s, u"GEN_HISTINTEGECOM_ID"_s,
                u"PCriaTriggerHISTINTEGECOM"_s);
    a.AplicaEstrutura(uR"(new table CATEGORIASECOM (CODCATEGORIA CHAR4 not null,
            DESCRICAO VARCHAR50, PRINCIPAL VARCHAR1, CODCATEGORIASUPERIOR VARCHAR4,
            DESCRICAODETALHADA VARCHAR100, DESCRICAOCOMPLETA VARCHAR100,
            MOSTRANALOJA VARCHAR1 default "N", ORDEM INTEIRO, IDCATEGORIAECOM INTEIRO);
        key PK_CATEGORIASECOM on CATEGORIASECOM (CODCATEGORIA);
        new table DADOSADICECOM (CODPROD CHAR6 not null, NOMEPROD VARCHAR100, PRECO NUMERICO,
            EMOFERTA VARCHAR1 default "N", CODCATEGORIA VARCHAR4, CONDICAO INTEIRO,
            CODBARRAS VARCHAR15, ALTURA NUMERICO, LARGURA NUMERICO, PROFUNDIDADE NUMERICO,
            CODATRIBUTO1 VARCHAR2, CODATRIBUTO2 VARCHAR2, PALAVRASCHAVE VARCHAR250,
            METADESCRICAO VARCHAR250, DESCRICAOCOMPLETA BLOB50, MOSTRANALOJA VARCHAR1 default "S");
        key PK_DADOSADICECOM on DADOSADICECOM (CODPROD);
        new table ATRIBUTOGRADEECOM (CODATRIBUTO CHAR2 not null, DESCRICAO VARCHAR20,
            IDATRIBUTOECOM INTEIRO);
        key PK_ATRIBUTOGRADEECOM on ATRIBUTOGRADEECOM (CODATRIBUTO);
        new table IMGPRODECOMMERCE (CODPROD CHAR6 not null, URLIMAGEM VARCHAR200 not null);
        key PK_IMGPRODECOMMERCE on IMGPRODECOMMERCE (CODPROD, URLIMAGEM);
        PEDIDOCCOMPL: ENDERECOENT VARCHAR60, NUMEROENT VARCHAR5, COMPLEMENTOENT VARCHAR60,
            BAIRROENT VARCHAR30, CODCIDADEENT VARCHAR5, ESTADOENT VARCHAR2, CEPENT VARCHAR8,
            DATAHORAPREVISAOENT VARCHAR25;
        PEDIDOC: IDPEDIDOECOM INTEIRO, CODPEDIDOECOM VARCHAR20, DATASINCECOM DATA,
            DATAFINALIZAPEDIDOECOM DATA, STATUSPEDIDOECOM VARCHAR3, DATAENVIOPEDIDOECOM DATA,
            CODRASTREIAECOM VARCHAR20, CODRETORNOENVIOECOM VARCHAR20, NOMEDESTECOM VARCHAR100;
        GRADE: IDGRADEECOM INTEIRO;
        SUBGRADE: IDSUBGRADEECOM INTEIRO;
        PRODGRADE: IDPRODGRADEECOM INTEIRO;
        TRANSPT: IDTRANSPTECOM INTEIRO, INTEGRAECOM VARCHAR1 default "N";
        generator GEN_LOGERROECOM_ID;
        new table LOGERROECOM (ID INTEIRO not null, ID_INTEG INTEIRO, DESCRICAOERRO VARCHAR250,
            DATA_ERRO DATA);
        key PK_LOGERROECOM on LOGERROECOM (ID))"_s);
    gatilhoDeId(a, u"LOGERROECOM"_s, u"LOGERROECOM_BI"_s, u"GEN_LOGERROECOM_ID"_s,
                u"PCriaTriggerLOGERROECOM"_s);
    a.AplicaEstrutura(uR"(CONTROLEENTREGA: CODTRANSPT VARCHAR4, DATAENVIO DATA,
        HORAENVIO VARCHAR5, CODRASTREAMENTO VARCHAR50, ENVIADO VARCHAR1)"_s);
}

void blocoNFCe(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(new table PARANFCE (CODEMPRESA CHAR2 not null,
            DIRETORIOXSD VARCHAR100, DIRETORIOXML VARCHAR100, TIPOAMBIENTE VARCHAR1,
            UFWS VARCHAR2, ARQUIVOLOGOMARCA BLOBBINARIO, DIASALERTA INTEIRO,
            REGIMETRIBUTARIO VARCHAR1, IDTOKEN VARCHAR6, CODIGOTOKEN VARCHAR100,
            UTILIZACONTINGOFFLINE VARCHAR1 default "N", UTILIZACERTIFICADOA3 VARCHAR1 default "N",
            GERARLOG VARCHAR1 default "N", TEMPOESPERACONTING INTEIRO,
            CONTINGENCIA VARCHAR1 default "N", INTERVALO INTEIRO,
            GERARALERTAS VARCHAR1 default "N", TEMPOAPOSEMISSAO INTEIRO, EMAILALERTA VARCHAR100,
            SOLICITASENHACONTINGOFFLINE VARCHAR1 default "N", PORTALFISCAL VARCHAR50,
            VERSAOLAYOUT VARCHAR10, VERSAOAPL VARCHAR10, VERSAOCABECXML VARCHAR10,
            VERSAODADOSCABECXML VARCHAR10, VERSAOCANCXML VARCHAR10, VERSAOENVILOTEXML VARCHAR10,
            VERSAOPROCLOTEXML VARCHAR10, VERSAOCONSSITXML VARCHAR10, VERSAOINUTXML VARCHAR10,
            VERSAOPROCDISTXML VARCHAR10, DESCABATEICMS VARCHAR1 default "N",
            TIPOTRANSMISSAO VARCHAR1, IMPRIMIRDANFE VARCHAR1 default "0",
            URLWSDIVIRIVAZERIRI VARCHAR100, URLCONSDIVIRIVAZERIRI VARCHAR100,
            SINCRONIZANFEKOV VARCHAR1 default "S");
        key PK_PARANFCE on PARANFCE (CODEMPRESA);
        new table NUMERNFCE (CODEMPRESA CHAR2 not null, SERIE CHAR3 not null, NUMNFCE INTEIRO);
        key PK_NUMERNFCE on NUMERNFCE (CODEMPRESA, SERIE);
        new table COMPLNFCE (CODEMPRESA CHAR2 not null, NUMNFCE CHAR8 not null,
            SERIE CHAR3 not null, STATUS VARCHAR1, CHAVEACESSO VARCHAR50, NFCEASSINADAXML BLOB50,
            RETORNOAUTORIZACAOXML BLOB50, CANCELAMENTOXML BLOB50, PROTOCOLO VARCHAR20,
            DATAHORAPROTOCOLO DATA, IMPDANFE VARCHAR1 default "N", TIPOAMBIENTE VARCHAR1,
            MOTIVOCANC VARCHAR250, STATUSCONTINGENCIA VARCHAR1, CANCELASSINADAXML BLOB50,
            PROTNFEASSINADAXML BLOB50, SITSERVXML BLOB50, RECEBIMENTOXML BLOB50,
            STATUSPROC VARCHAR10, DATAHORAEMISSAO DATA, ULTIMATRANSMISSAO DATA,
            ULTIMORETORNOSEFAZ VARCHAR100, SINCEMISSAO INTEIRO, SINCCANCELAMENTO INTEIRO,
            SINCERRO VARCHAR100);
        key PK_COMPLNFCE on COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE);
        new table PARANFCEWS (UFWS CHAR2 not null, TIPOWS VARCHAR1 not null,
            TIPOAMB VARCHAR1 not null, URLWS VARCHAR100, VERSAOXML VARCHAR5 not null);
        key PK_PARANFCEWS on PARANFCEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML);
        new table PARANFCEXSD (IDNFCEXSD INTEIRO not null, TIPOARQUIVO VARCHAR3, ORDEM INTEIRO,
            NOMEARQUIVO VARCHAR50, VERSAOXML VARCHAR5);
        key PK_PARANFCEXSD on PARANFCEXSD (IDNFCEXSD);
        CARTCON: TIPOBANDEIRA VARCHAR2;
        NFSAIDC: VLRTOTALTRIBUTOS NUMERICO)"_s);
    // The schemas that validate an NFC-e and those of its cancellation event.
    static const TAtualizaBaseDados::TArquivoXsd xsds[] = {
        {u"NFC", 1, u"leiauteNFe_v3.10.xsd"},        {u"NFC", 2, u"nfe_v3.10.xsd"},
        {u"NFC", 3, u"tiposBasico_v3.10.xsd"},       {u"PCN", 1, u"envEventoCancNFe_v1.00.xsd"},
        {u"PCN", 2, u"procEventoCancNFe_v1.00.xsd"},
    };
    for (const TAtualizaBaseDados::TArquivoXsd &xsd : xsds)
        a.PAlterarParaNFCeXsd(QString::fromUtf16(xsd.Tipo), xsd.Ordem,
                              QString::fromUtf16(xsd.Arquivo), u"3.10"_s);
    a.AplicaEstrutura(uR"(generator G_IDINUTILIZACAONFCE;
        new table INUTILIZACAONFCE (IDINUTILIZACAONFCE INTEIRO not null, LIMITEINICIAL INTEIRO,
            LIMITEFINAL INTEIRO, XMLENVIO BLOB50, XMLRETORNO BLOB50, STATUS VARCHAR1,
            MOTIVO VARCHAR100, SERIE VARCHAR2, DATA DATA);
        key PK_INUTILIZACAONFCE on INUTILIZACAONFCE (IDINUTILIZACAONFCE);
        VERSAOEXEKOV: VERSAOEXENFCE VARCHAR15;
        MOVIREC: NUMSEQECF VARCHAR4;
        index MOVIREC_IDX3 on MOVIREC (CODEMPRESA, DT_MOVIMENTO, NUMSEQECF))"_s);
    // The maker's invoice-reception service and NF-e query page; their host is a setting.
    const QString host = TAtualizaBaseDados::HostRecepcaoNF();
    a.ExecutaSQL(u"UPDATE PARANFCE SET URLWSDIVIRIVAZERIRI = :URLWS, URLCONSDIVIRIVAZERIRI = "
                 u":URLCONS"_s,
                 u"pAtualizaScript1808/PAlterarConteudoCamposArmazenamentoNFCe TAB: ParaNFCe "_s,
                 true,
                 TCondicao()
                     .Valor(u"URLWS"_s, u"http://"_s + host + u":2020/RecepcaoNF"_s)
                     .Valor(u"URLCONS"_s,
                            u"http://"_s + host + u":32100/WebConsultaNFe/pages/consulta.jsf"_s));
}

/// The codes of the sales-return operations appended to the cost-recording list; the key is
/// recorded also when the write fails (reported).
void devolucoesNoCusto(TAtualizaBaseDados &a, bool pGravar)
{
    a.InformaProgresso(g_chaveDevolucao, 0);
    QString codigos;
    {
        // No handler: a failing read ends step 18.08 and leaves this key pending.
        TQueryBdeDbExpress qry(a.vConexao);
        qry.SQL(u"SELECT CODOPER FROM CDOPERC WHERE TPOPERACAO = 'A' AND DEVVENDA = 'S'"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            codigos += qry.Fields(0).AsString().trimmed() + u"#"_s;
    }
    if (!codigos.isEmpty()) {
        try {
            a.ExecutaSQL(u"UPDATE PARAFAT SET GRAVACUSTO = GRAVACUSTO || :CODIGOS"_s,
                         u"Script 18.08 TPO DEVOLUÇÃO"_s, true,
                         TCondicao().Valor(u"CODIGOS"_s, codigos));
        } catch (const std::exception &) {
            // Reported under the nested step's context; its key is recorded all the same.
        }
    }
    a.PGravaScript(g_chaveDevolucao, pGravar);
}

void pisCofinsDctf(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(PRELIQDOC: CODCLIENTE VARCHAR8;
        new table DCTF_PISCOFINS (CODRECEITA CHAR6 not null, PISCOFINS CHAR1,
            DESCRICAO VARCHAR200);
        key PK_DCTF_PISCOFINS on DCTF_PISCOFINS (CODRECEITA);
        CLASFISC: CODDCTF_PIS VARCHAR6, CODDCTF_COFINS VARCHAR6;
        CARTCON: TIPO_JAVA VARCHAR1)"_s);
}
} // namespace

bool TAtualizaBaseDados::EmpresaComMvaNaReducaoDaBase()
{
    return EmpresaNomeadaEm("TARNOVELISK_EMPRESAS_MVA_REDUCAO_BASE");
}

void TAtualizaBaseDados::pAtualizaScript1808(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 18.08"_s, TFormaPasso1808::Relatorio, [&] {
        AplicaEstrutura(uR"(CARGATRIB: VERSION DATA;
            CLASFISC: IDCLASFISCJAVA INTEIRO, VERSION DATA;
            PRODUTO: TIPOSINC VARCHAR1)"_s);
        formulaComoBlob(*this, u"PARAFAT"_s);
        formulaComoBlob(*this, u"PARAMAT"_s);
        blocoECommerce(*this);
        AplicaEstrutura(uR"(RATDOCUPAG: HISTORICO VARCHAR100;
            RECEITAOFTALMOLOGICA: BIFOCAL_MULTIFOCAL VARCHAR1 default "N")"_s);
        // The product query starts with the columns of the product combo box.
        if (VerificaExistencia(QString(), u"CONFPESQUISA"_s, 1)
            && ObtemValor(u"CONFPESQUISA"_s, u"TABELA"_s, u"TABELA = 'CONSULTAPRODUTO'"_s)
                   .isEmpty())
            ExecutaSQL(u"INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS, SOMENTEFILIALATIVA) "
                       u"SELECT 'CONSULTAPRODUTO', CAMPOS, DECIMAIS, SOMENTEFILIALATIVA FROM "
                       u"CONFPESQUISA WHERE TABELA = 'COMBOPRODUTO'"_s,
                       u"Script 18.08: Configuração da pesquisa de produtos"_s, true);
        AplicaEstrutura(uR"(PARABAN: INTEGRACONTABIL INTEIRO;
            CREDITOS: NUMVALECOMPRAS VARCHAR20, VALIDADE DATA;
            PARAPOSTO: USAVALECOMPRAS VARCHAR1 default "N", VALIDADE INTEIRO)"_s);
        // Only the entry invoices' report columns name the searchable copy of the number.
        ExecutaSQL(u"UPDATE VARCOREL SET CAMPO = 'NUMERONF' WHERE CAMPO = 'NUMERONFORIGINAL'"_s,
                   u"Script 18.08: Ajuste VARCOREL NUMERONFORIGINAL"_s, true);
        ExecutaSQL(u"UPDATE VARCOREL SET CAMPO = 'NUMERONFORIGINAL' WHERE CAMPO = 'NUMERONF' AND "
                   u"TABELA = 'NFENTRC'"_s,
                   u"Script 18.08: Ajuste VARCOREL NUMERONFORIGINAL"_s, true);
        AplicaEstrutura(u"PARACAD: DEVOLUCAOMANTERPRECOCUSTOMEDIO VARCHAR1 default \"S\""_s);
        // A procedure whose tables or called procedures the database lacks waits for them.
        const bool reprocessa =
            TProceduresBanco::ObjetosQueFaltam(*this, u"PREPROCESSA_MVGERAL"_s).isEmpty()
            && TProceduresBanco::Existe(*this, u"PFILTRO_REPROCESSA_MVGERAL"_s)
            && TProceduresBanco::Existe(*this, u"PCALC_ESTA_PC_PMA_MVGERAL"_s)
            && TProceduresBanco::Existe(*this, u"PGRAVA_EST_PC_PM_COMPPROD"_s);
        if (reprocessa)
            InstalaObjeto(u"PREPROCESSA_MVGERAL"_s,
                          u"Script Celula Correção 18.08: Altera procedure PReprocessa_MVGERAL."_s);
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PKARDEX_PREENCHIMENTO"_s).isEmpty()
            && TProceduresBanco::Existe(*this, u"PTIPO_MOV"_s))
            InstalaObjeto(u"PKARDEX_PREENCHIMENTO"_s,
                          u"Script Celula Correção 18.08: Altera procedure PReprocessa_MVGERAL."_s);
        if (FScriptPendente(g_chaveDevolucao))
            devolucoesNoCusto(*this, pGravar);
        AplicaEstrutura(u"PARACAD: OBRIGA_DADOS_ST_PRODUTO VARCHAR1"_s);
        ExecutaSQL(u"UPDATE PARACAD SET OBRIGA_DADOS_ST_PRODUTO = CASE WHEN SUBSTRIBSAIDA = 'S' "
                   u"THEN 'S' ELSE 'N' END"_s,
                   u"Script Celula Correção 18.08: Altera procedure PReprocessa_MVGERAL."_s, true);
        // The engine refuses writes to its catalogue: the wallet code takes the wider text type
        // by an ALTER, and only where that loses nothing (a later step makes it an integer).
        AplicaEstrutura(uR"(PARAMREM: TIPOCARTEIRA VARCHAR2;
            CLIENTE: DIGITAL1 BLOBBINARIO, DIGITAL2 BLOBBINARIO, DIGITAL3 BLOBBINARIO;
            PARATLM: BIOLIBERAFATCLI VARCHAR1, BIOCONSULTACADCLI VARCHAR1;
            CARTCON: COD_FILIAL_JAVA VARCHAR10, ID_FILIAL_JAVA INTEIRO)"_s);
        blocoNFCe(*this);
        versaoExeKov(u"3.2.3.4"_s, u"3.5.5.2"_s, u"3.2.3.4"_s);
        if (VerificaExistencia(u"UTILIZACOBRANCAINFORMATIZADA"_s, u"PARAREC"_s, 2))
            ExcluiCampo(u"PARAREC"_s, u"UTILIZACOBRANCAINFORMATIZADA"_s);
        AplicaEstrutura(u"PARAFAT: USARMVACADPRODREDUCAOBASE VARCHAR1 default \""_s
                        + (EmpresaComMvaNaReducaoDaBase() ? u"S"_s : u"N"_s) + u"\""_s);
        AplicaEstrutura(uR"(PARAPDV: OBRIGASERIENAOBAIXAESTOQUE VARCHAR1 default "N";
            PEDIDOC: IMPRESSAOCOMPVENDA INTEIRO;
            CLASFISC: IDNATRECEITA INTEIRO)"_s);
        try {
            ExecutaSQL(u"UPDATE CLASFISC C SET C.IDNATRECEITA = (SELECT FIRST 1 N.ID FROM "
                       u"NATRECEITA N WHERE N.CODRECEITA = C.CODNATRECEITA) WHERE "
                       u"COALESCE(C.CODNATRECEITA, '') <> '' AND C.IDNATRECEITA IS NULL"_s,
                       u"Script 18.08: IDNATRECEITA"_s, true);
        } catch (const std::exception &) {
            // Filled again by hand or by the next step that reads the nature of revenue.
        }
        // One settings row is expected; with several, the first keeps the step from failing.
        ExecutaSQL(u"UPDATE PARACAD SET LIQUIDARDOCAVISTAPAGAR = (SELECT FIRST 1 "
                   u"GERACONTASPAGARFINAL FROM PARAFAT) WHERE LIQUIDARDOCAVISTAPAGAR = 'S'"_s,
                   u"Script 18.08: Ajustar LIQUIDARDOCAVISTAPAGAR"_s, true);
        pisCofinsDctf(*this);
        if (!VerificaExistencia(u"EJALIQUIDOU"_s, QString(), 9))
            InstalaObjeto(u"EJALIQUIDOU"_s, u"Script 18.08"_s);
        InstalaObjeto(u"MOVIREC_BI0"_s, u"Erro ao criar ou atualizar a TRIGGER MOVIREC_BI0"_s,
                      u"PAlteraTriggerMOVIREC_BI0"_s,
                      u"Erro ao criar ou atualizar a TRIGGER MOVIREC_BI0: "_s);
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PRETORNANUMNF"_s).isEmpty())
            InstalaObjeto(u"PRETORNANUMNF"_s, u"Erro ao criar a procedure PRETORNANUMNF"_s,
                          u"PAlteraProcedure_PRetornaNumNf"_s,
                          u"Erro ao alterar a procedure PRETORNANUMNF: "_s);
        if (reprocessa && TProceduresBanco::ObjetosQueFaltam(*this, u"MVGERAL_AD0"_s).isEmpty())
            InstalaObjeto(u"MVGERAL_AD0"_s,
                          u"Script Projeto Versão 18.08: Atualiza Trigger MVGERAL_AD0."_s);
    });
}
