// Labelled step 24.01 of the newer upgrader: purchase-order quantities, identity generators,
// cloud-integration parameters, the PIS/COFINS tax situations, NFC-e addresses, invoice
// addresses of customer complements and the HTTP status messages. Every change tests the
// database first or is an upsert, so a step that failed halfway runs again whole without harm.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/SegredoGuardado.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Quantity still to be delivered of an order item; never below zero.
const QString g_pendenteOld = u"IIF(OLD.QUANTIDADE - COALESCE(OLD.QUANTENTREGUE, 0) > 0, "
                              u"OLD.QUANTIDADE - COALESCE(OLD.QUANTENTREGUE, 0), 0)"_s;
const QString g_pendenteNew = u"IIF(NEW.QUANTIDADE - COALESCE(NEW.QUANTENTREGUE, 0) > 0, "
                              u"NEW.QUANTIDADE - COALESCE(NEW.QUANTENTREGUE, 0), 0)"_s;

QString corpoOcitensAU0()
{
    const QString chaveOld = u"CODEMPRESA = OLD.CODEMPRESA AND CODPROD = OLD.CODITEM AND "
                             u"CODGRADE = OLD.CODGRADE"_s;
    const QString chaveNew = u"CODEMPRESA = NEW.CODEMPRESA AND CODPROD = NEW.CODITEM AND "
                             u"CODGRADE = NEW.CODGRADE"_s;
    return u"CREATE OR ALTER TRIGGER OCITENS_AU0 FOR OCITENS\r"
           u"ACTIVE AFTER UPDATE POSITION 0\r"
           u"AS\r"
           u"DECLARE VARIABLE MQTDCOMPRADA DOUBLE PRECISION;\r"
           u"BEGIN\r"
           u"  SELECT QUANTIDADECOMPRADA FROM COMPPROD WHERE "_s
           + chaveOld
           + u" INTO :MQTDCOMPRADA;\r"
             u"  IF (COALESCE(MQTDCOMPRADA, 0) > 0) THEN\r"
             u"  BEGIN\r"
             u"    UPDATE COMPPROD SET QUANTIDADECOMPRADA = QUANTIDADECOMPRADA - "_s
           + g_pendenteOld + u" WHERE "_s + chaveOld
           + u";\r"
             u"    UPDATE COMPPROD SET QUANTIDADECOMPRADA = QUANTIDADECOMPRADA + "_s
           + g_pendenteNew + u" WHERE "_s + chaveNew
           + u";\r"
             u"  END\r"
             u"  ELSE\r"
             u"    UPDATE COMPPROD SET QUANTIDADECOMPRADA = "_s
           + g_pendenteNew + u" WHERE "_s + chaveNew + u";\rEND"_s;
}

// The tax situations of PIS and COFINS as the official table words them.
const std::pair<const char16_t *, const char16_t *> g_cstPisCofins[] = {
    {u"01", u"Operação Tributável com Alíquota Básica"},
    {u"02", u"Operação Tributável com Alíquota Diferenciada"},
    {u"03", u"Operação Tributável com Alíquota por Unidade de Medida de Produto"},
    {u"04", u"Operação Tributável Monofásica - Revenda a Alíquota Zero"},
    {u"05", u"Operação Tributável por Substituição Tributária"},
    {u"06", u"Operação Tributável a Alíquota Zero"},
    {u"07", u"Operação Isenta da Contribuição"},
    {u"08", u"Operação sem Incidência da Contribuição"},
    {u"09", u"Operação com Suspensão da Contribuição"},
    {u"49", u"Outras Operações de Saída"},
    {u"50", u"Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no "
            u"Mercado Interno"},
    {u"51", u"Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada "
            u"no Mercado Interno"},
    {u"52", u"Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de "
            u"Exportação"},
    {u"53", u"Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas "
            u"no Mercado Interno"},
    {u"54", u"Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado "
            u"Interno e de Exportação"},
    {u"55", u"Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado "
            u"Interno e de Exportação"},
    {u"56", u"Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas "
            u"no Mercado Interno, e de Exportação"},
    {u"60", u"Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita "
            u"Tributada no Mercado Interno"},
    {u"61", u"Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita "
            u"Não-Tributada no Mercado Interno"},
    {u"62", u"Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de "
            u"Exportação"},
    {u"63", u"Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e "
            u"Não-Tributadas no Mercado Interno"},
    {u"64", u"Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no "
            u"Mercado Interno e de Exportação"},
    {u"65", u"Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no "
            u"Mercado Interno e de Exportação"},
    {u"66", u"Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e "
            u"Não-Tributadas no Mercado Interno, e de Exportação"},
    {u"67", u"Crédito Presumido - Outras Operações"},
    {u"70", u"Operação de Aquisição sem Direito a Crédito"},
    {u"71", u"Operação de Aquisição com Isenção"},
    {u"72", u"Operação de Aquisição com Suspensão"},
    {u"73", u"Operação de Aquisição a Alíquota Zero"},
    {u"74", u"Operação de Aquisição sem Incidência da Contribuição"},
    {u"75", u"Operação de Aquisição por Substituição Tributária"},
    {u"98", u"Outras Operações de Entrada"},
    {u"99", u"Outras Operações"},
};

struct TMensagemHttp
{
    int codigo;
    const char16_t *descricao;
    const char16_t *mensagem;
};

// Code 0: the server could not be reached at all.
const TMensagemHttp g_mensagensHttp[] = {
    {0,
     u"Verifique sua conexão com a internet e certifique-se de que o acesso ao link abaixo está "
     u"desbloqueado.",
     u""},
    {100, u"Continue", u""},
    {101, u"Trocando protocolos", u""},
    {102, u"Processo em andamento", u""},
    {200, u"OK", u""},
    {201, u"Criado", u""},
    {202, u"Aceito", u""},
    {203, u"Informação não autorizacional", u""},
    {204, u"Sem conteúdo", u""},
    {205, u"Conteúdo resetado", u""},
    {206, u"Conteúdo parcial", u""},
    {207, u"Status múltiplos", u""},
    {208, u"Já reportado", u""},
    {226, u"IM Utilizado", u""},
    {300, u"Múltiplas escolhas", u""},
    {301, u"Movido permanentemente", u""},
    {302, u"Encontrado", u""},
    {303, u"Olhe outros", u""},
    {304, u"Não mencionado", u""},
    {305, u"Utilize Proxy", u""},
    {307, u"Redirecionamento temporário", u""},
    {308, u"Redirecionamento permanente", u""},
    {400, u"Erro na requisição", u"Erro na requisição [400]."},
    {401, u"Não autorizado", u"Não autorizado, verifique as credênciais de acesso [401]."},
    {402, u"Pagamento requerido", u"Pagamento requerido [402]."},
    {403, u"Proibido", u"Acesso proibido, verifique as credênciais de acesso [403]."},
    {404, u"Não encontrado", u"Não foi possível encontrar o alvo da requisição [404]."},
    {405, u"Método não permitido", u"Método não permitido [405]."},
    {406, u"Não aceitável", u"Acesso proibido, verifique as credênciais de acesso [406]."},
    {407, u"Autenticação de Proxy requerida", u"Autenticação de Proxy requerida [407]."},
    {408, u"Tempo esgotado", u"Tempo esgotado [408]."},
    {409, u"Conflito", u"Erro por Conflito [409]."},
    {410, u"Não encontrado", u"Não encontrado [410]."},
    {411, u"Tamanho requerido", u"Tamanho requerido [411]."},
    {412, u"Pré-condição falhou", u"Pré-condição falhou [412]."},
    {413, u"Dados enviados excessivos", u"Dados enviados excedem o tamanho limite [413]."},
    {414, u"Endereço muito longo", u"Endereço muito longo [414]."},
    {415, u"Tipo de arquivo não suportado", u"Tipo de arquivo não suportado [415]."},
    {416, u"Intervalo requerido não satisfeito", u"Intervalo requerido não satisfeito [416]."},
    {417, u"Expectativa não cumprida", u"Expectativa não cumprida [417]."},
    {418, u"Erro desconhecido", u"Erro desconhecido [418]."},
    {421, u"Requsição mal direcionada", u"Requsição mal direcionada [421]."},
    {422, u"Entidade não processável", u"Entidade não processável [422]."},
    {423, u"Bloqueado", u"Bloqueado [423]."},
    {424, u"Falha de dependência", u"Falha de dependência [424]."},
    {426, u"Melhoria requerida", u"Melhoria requerida [426]."},
    {428, u"Pré-condição requerida", u"Pré-condição requerida [428]."},
    {429, u"Muitas requisições", u"Sobrecarga de requisições [429]."},
    {431, u"Cabeçalho muito grande", u"Cabeçalho excessivamente grande [431]."},
    {444, u"Conexão encerrada sem resposta", u"Conexão encerrada sem resposta [444]."},
    {451, u"Indisponível por razões legais", u"Indisponível por razões legais [451]."},
    {499, u"Conexão encerrada pelo cliente", u"Conexão encerrada pelo cliente [499]."},
    {500, u"Erro interno no servidor", u"Erro interno no servidor [500]."},
    {501, u"Método não implementado", u"Método indisponível [501]."},
    {502, u"Bad Gateway", u"Bad Gateway [502]."},
    {503, u"Serviço Indisponível", u"Serviço indisponível [503]."},
    {504, u"Tempo esgotado", u"Tempo esgotado [504]."},
    {505, u"Versão HTTP não suportada", u"Versão HTTP não suportada [505]."},
    {506, u"Erro de variância", u"Erro de variância [506]."},
    {507, u"Armazenamento insuficiente", u"Armazenamento insuficiente no servidor [507]."},
    {508, u"Loop detectado", u"Loop detectado [508]."},
    {510, u"Não extendível", u"Não extendível [510]."},
    {511, u"Autenticação de rede necessária", u"Autenticação de rede necessária [511]."},
    {599, u"Tempo esgotado, erro de rede", u"Tempo Esgotado, erro de rede [599]."},
};
} // namespace

void TAtualizacaoBaseDados::PAtualizaScript2401(const QString &pScript, bool pGravar)
{
    const auto paraDivEmp = [&](const QString &pNome, const QString &pTipo, const QString &pValor) {
        const QString coluna = pTipo == u"D"_s ? u"CAMPODATE"_s : u"CAMPOINTEGER"_s;
        AtualizaParaDivEmp(pNome, pTipo, coluna, pValor, QString(), u"0"_s, QString());
    };
    // An index only when the table has its columns and no index of that name.
    const auto indice = [&](const QString &pNome, const QString &pTabela, const QString &pCampos) {
        for (const QString &campo : camposDaLista(pCampos)) {
            if (!VerificaExistencia(campo, pTabela, 2))
                return;
        }
        if (!VerificaExistencia(pNome, pTabela, 3))
            fbAtualizaEstruturaIndex(pNome, pTabela, pCampos);
    };
    const auto paramCheckout = [&](const QString &pNome, int pValor) {
        if (!VerificaExistencia(u"ID_DESCRICAO"_s, u"PARAMCHECKOUT"_s, 10, pNome))
            fbAtualizaDados(
                u"I"_s, u"PARAMCHECKOUT"_s, u"ID_DESCRICAO, TIPO, CAMPOINTEGER"_s,
                TCondicao(u":ID, 'I', :VALOR"_s).Valor(u"ID"_s, pNome).Valor(u"VALOR"_s, pValor));
    };
    ExecutaPasso(pScript, pGravar, u"Script 24.01"_s, [&] {
        PAtualizaTriggerOCITENS_AU0();
        AtualizaGeradorIdentidade(u"PRECOCUSTOVENDACALCULADO"_s,
                                  u"GEN_PRECOCUSTOVENDACALCULADO_ID"_s,
                                  u"PRECOCUSTOVENDACALCULADO_BI0"_s);
        AtualizaGeradorIdentidade(u"CONFIGURACAOCALCULOMANUAL"_s,
                                  u"G_CONFIGURACAOCALCULOMANUAL_ID"_s,
                                  u"CONFIGURACAOCALCULOMANUAL_BI0"_s);
        PAlterarWebServiceNFCe(u"RJ"_s, u"C"_s, u"2"_s, u"www.fazenda.rj.gov.br/nfce/consulta"_s,
                               u"4.00"_s);
        paraDivEmp(u"VALIDAITENSIMPORTADOSECF"_s, u"I"_s, u"0"_s);
        if (VerificaExistencia({}, u"PARAVDA"_s, 1)
            && !VerificaExistencia(u"CODCARTRECORRENCIA"_s, u"PARAVDA"_s, 2))
            fbAtualizaCampo(u"PARAVDA"_s, u"CODCARTRECORRENCIA"_s, u"VARCHAR3"_s, QString(),
                            QString());
        if (VerificaExistencia({}, u"CADPLUFP"_s, 1)) {
            fbAtualizaCampo(u"CADPLUFP"_s, u"RECORRENCIA"_s, u"NUMERICO"_s, QString(), u"0"_s);
            fbAtualizaCampo(u"CADPLUFP"_s, u"TIPOPAGAMENTO"_s, u"INTEIRO"_s, u"NOT NULL"_s, u"0"_s);
            PGaranteChavePrimaria(u"CADPLUFP"_s, u"PK_CADPLUFP"_s,
                                  u"CODPLU, DIASVENCIMENTO, TIPOPAGAMENTO"_s);
        }
        AtualizaGeradorIdentidade(u"CONTRATORECORRENCIA"_s, u"GEN_CONTRATORECORRENCIA"_s,
                                  u"CONTRATORECORRENCIA_BI0"_s, u"ID"_s, true);
        AtualizaGeradorIdentidade(u"PESSOADOCUMENTOTERCEIRO"_s, u"GEN_PESSOADOCUMENTOTERCEIRO_ID"_s,
                                  u"PESSOADOCUMENTOTERCEIRO_BI0"_s);
        AtualizaGeradorIdentidade(u"DOCUMENTOTERCEIRO"_s, u"GEN_DOCUMENTOTERCEIRO_ID"_s,
                                  u"DOCUMENTOTERCEIRO_BI0"_s);
        AtualizaGeradorIdentidade(u"LANCAMENTOS_AVULSOS"_s, u"GEN_LANCAMENTOS_AVULSOS"_s,
                                  u"LANCAMENTOS_AVULSOS_BI0"_s);
        if (VerificaExistencia(u"IMPORTAORCPRECOATUAL"_s, u"PARAMDAV"_s, 2))
            ExecutaSQL(u"UPDATE PARAMDAV SET IMPORTAORCPRECOATUAL = 1 WHERE "
                       u"IMPORTAORCPRECOATUAL = 0"_s,
                       u"Não foi possível atualizar o valor do campo IMPORTAORCPRECOATUAL da "
                       u"tabela PARAMDAV."_s,
                       true);
        if (VerificaExistencia({}, u"CADPLUC"_s, 1)) {
            AtualizaParaDiv(u"URLKOVCLOUD"_s, u"S"_s, Configuracao("TARNOVELISK_URL_KOV_CLOUD"),
                            false);
            AtualizaParaDiv(u"USUARIOKOVCLOUD"_s, u"S"_s, u"integrador"_s, false);
            // The account's password is handed to the cloud service: kept enciphered.
            AtualizaParaDiv(u"SENHAKOVCLOUD"_s, u"S"_s,
                            SegredoGuardado::Cifra(Configuracao("TARNOVELISK_SENHA_KOV_CLOUD")),
                            false);
            AtualizaParaDiv(u"USAPROXYKOVCLOUD"_s, u"I"_s, u"0"_s, false);
            AtualizaParaDiv(u"ENDPROXYKOVCLOUD"_s, u"S"_s, QString(), false);
            AtualizaParaDiv(u"PORTAPROXYKOVCLOUD"_s, u"I"_s, u"0"_s, false);
            AtualizaParaDiv(u"AUTPROXYKOVCLOUD"_s, u"I"_s, u"0"_s, false);
            AtualizaParaDiv(u"USUARIOPROXYKOVCLOUD"_s, u"S"_s, QString(), false);
            AtualizaParaDiv(u"SENHAPROXYKOVCLOUD"_s, u"S"_s, QString(), false);
            fbAtualizaCampo(u"PARAREC"_s, u"CODSTATUSCLIENTES"_s, u"VARCHAR100"_s, QString(),
                            QString());
            fbAtualizaCampo(u"PARAREC"_s, u"CARTEIRASCONTRATO"_s, u"VARCHAR100"_s, QString(),
                            QString());
        }
        if (VerificaExistencia(u"CHAVE0"_s, u"MVINTEGGERAL"_s, 2))
            fbAtualizaCampo(u"MVINTEGGERAL"_s, u"CHAVE0"_s, u"VARCHAR40"_s, QString(), QString());
        if (VerificaExistencia(u"PGRAVA_MVINTEGGERAL"_s, QString(), 5))
            PAtualizaProcGravaMvIntegGeral();
        fbAtualizaTrigger(u"AUDITORIA"_s, u"AUDITORIA_BI0"_s, 0,
                          u"BEGIN\r  IF (NEW.ID IS NULL OR TRIM(NEW.ID) = '') THEN\r"
                          u"    EXECUTE PROCEDURE KOV_UUID RETURNING_VALUES NEW.ID;\rEND"_s);
        // The NFS-e file types live in a table of the product line's base schema.
        if (VerificaExistencia({}, u"TIPOARQNFSE"_s, 1))
            ExecutaSQL(u"EXECUTE BLOCK AS\rBEGIN\r  UPDATE OR INSERT INTO TIPOARQNFSE (ID, TIPO) "
                       u"VALUES (11, 'FISCONET') MATCHING (ID);\rEND"_s,
                       u"Erro ao atualizar a tabela TIPOARQNFSE"_s, false);
        fbAtualizaGenerator(u"GEN_CODNEGATIVACAO"_s);
        indice(u"ENTREGAI_IDX1"_s, u"ENTREGAI"_s, u"IDENTREGAC"_s);
        indice(u"ENTREGAI_IDX2"_s, u"ENTREGAI"_s, u"CODPROD"_s);
        CriaTriggersIntegracao(u"CSOSN_PROD"_s, u"CODCSOSN, CODPROD, TIPOPESSOA, OPERACAO"_s);
        AtualizaGeradorIdentidade(u"NCM"_s, u"G_NCM_ID"_s, u"NCM_BI0"_s);
        AtualizaParaDiv(u"VERSAO_TABELA_NCM"_s, u"S"_s, u"0"_s, false);
        indice(u"APLICACOES_IDX1"_s, u"APLICACOES"_s, u"APLICACAO"_s);
        indice(u"APLICACOES_IDX2"_s, u"APLICACOES"_s, u"APLICACAO, CODAPLIC"_s);
        indice(u"SUGESTVENDAS_IDX1"_s, u"SUGESTVENDAS"_s, u"CODPROD2, CODPROD1"_s);
        indice(u"SUGESTVENDAS_IDX2"_s, u"SUGESTVENDAS"_s, u"CODPROD1"_s);
        indice(u"SUGESTVENDAS_IDX3"_s, u"SUGESTVENDAS"_s, u"CODPROD2"_s);
        indice(u"PRODAPLIC_IDX1"_s, u"PRODAPLIC"_s, u"CODPROD, CODAPLIC"_s);
        PAtualizaCSTPisCofins();
        paraDivEmp(u"USAEXTIPI"_s, u"I"_s, u"0"_s);
        paraDivEmp(u"VALIDABLOQUEIAULTIMADATAHORASEFAZ"_s, u"I"_s, u"2"_s);
        PAlterarWebServiceNFCe(u"PB"_s, u"C"_s, u"1"_s, u"www.receita.pb.gov.br/nfce/consulta"_s,
                               u"4.00"_s);
        PAlterarWebServiceNFCe(u"PB"_s, u"C"_s, u"2"_s, u"www.receita.pb.gov.br/nfcehom"_s,
                               u"4.00"_s);
        PAlterarWebServiceNFCe(u"PB"_s, u"Q"_s, u"1"_s, u"http://www.sefaz.pb.gov.br/nfce"_s,
                               u"4.00"_s);
        PAlterarWebServiceNFCe(u"PB"_s, u"Q"_s, u"2"_s, u"http://www.sefaz.pb.gov.br/nfcehom"_s,
                               u"4.00"_s);
        PAtualizaEnderecoNFeCompClie();
        // A new database lacks the transfer and inventory tables the stock card reads.
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PKARDEX_PREENCHIMENTO"_s).isEmpty())
            AtualizaPKardex_Preencimento();
        paramCheckout(u"NUMVIASSANGSUP"_s, 1);
        PAlterarWebServiceNFCe(u"PE"_s, u"C"_s, u"2"_s,
                               u"nfcehomolog.sefaz.pe.gov.br/nfce/consulta"_s, u"4.00"_s);
        AtualizaParaDiv(u"TIMEOUTCAPPTA"_s, u"I"_s, u"10"_s, false);
        paramCheckout(u"EXIBETELAKITINCLUSAO"_s, 1);
        AtualizaParaDiv(u"UFS_ACEITAM_CSOSN_900"_s, u"S"_s, u"AC/BA/MT/PR/RD/SP"_s, false);
        PAlterarWebServiceNFCe(u"PE"_s, u"C"_s, u"2"_s, u"nfce.sefaz.pe.gov.br/nfce/consulta"_s,
                               u"4.00"_s);
        PAlterarWebServiceNFCe(u"PE"_s, u"Q"_s, u"2"_s,
                               u"http://nfcehomolog.sefaz.pe.gov.br/nfce/consulta"_s, u"4.00"_s);
        indice(u"DOCUREC_IDX7"_s, u"DOCUREC"_s,
               u"CODAUTORIZACAO, DT_EMISSAO, VALORDOCTO, CODDOCTO"_s);
        indice(u"DOCUREC_IDX8"_s, u"DOCUREC"_s,
               u"CODAUTORIZACAO, DOCTOAUTORIZACAO, DT_EMISSAO, VALORDOCTO, CODDOCTO"_s);
        indice(u"DOCUREC_IDX9"_s, u"DOCUREC"_s,
               u"CODAUTORIZACAO, DOCTOAUTORIZACAO, DT_EMISSAO, VALORDOCTO, CODDOCTO, CODEMPRESA"_s);
        for (const QString &nota :
             {u"DATA_NT_2020.006_1.0"_s, u"DATA_NT_2020.006_1.10"_s, u"DATA_NT_2020.006_1.0_NFCE"_s,
              u"DATA_NT_2020.006_1.10_NFCE"_s})
            paraDivEmp(nota, u"D"_s, u"05.04.2021"_s);
        for (const QString &nota : {u"DATA_NT_2020.006_1.20"_s, u"DATA_NT_2020.006_1.20_NFCE"_s})
            paraDivEmp(nota, u"D"_s, u"01.09.2021"_s);
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                   u"Script 24.01: ATUALIZA PARAMETRO NFe XSD"_s, true);
        ExecutaSQL(u"UPDATE PARANFCE SET ATUALIZOUXSD = 0"_s,
                   u"Script 24.01: ATUALIZA PARAMETRO NFCe XSD"_s, true);
        AtualizaParaDiv(u"UTILIZACOMPLEMENTOLOTESERIE"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"DIASCONSULTACOMPLEMENTOLOTESERIE"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"INICIOUTILIZACAOCOMPLEMENTOLOTESERIE"_s, u"D"_s,
                        QDate::currentDate().toString(u"dd.MM.yyyy"_s), false);
        PAtualizaMensagensCodigoHTTP();
    });
}

void TAtualizacaoBaseDados::PAtualizaTriggerOCITENS_AU0()
{
    ExecutaSQL(corpoOcitensAU0(), u"Falha ao atualizar Trigger OCITENS_AU0."_s, false);
}

void TAtualizacaoBaseDados::PAtualizaCSTPisCofins()
{
    if (!VerificaExistencia({}, u"CSTPISCOFINS"_s, 1))
        return;
    for (const auto &[cst, descricao] : g_cstPisCofins) {
        const QString codigo = QString::fromUtf16(cst);
        ExecutaSQL(u"UPDATE OR INSERT INTO CSTPISCOFINS (CST, DESCRICAO, CSTPIS, CSTCOFINS) "
                   u"VALUES (:CST, :DESCRICAO, 1, 1) MATCHING (CST)"_s,
                   u"Erro ao inserir dados do CST PIS/Cofins("_s + codigo + u")"_s, true,
                   TCondicao()
                       .Valor(u"CST"_s, codigo)
                       .Valor(u"DESCRICAO"_s, QString::fromUtf16(descricao)));
    }
}

void TAtualizacaoBaseDados::PAtualizaEnderecoNFeCompClie()
{
    const QString contexto = u"Erro ao atualizar o endereço de NFE."_s;
    bool algumaColuna = false;
    for (const QString &coluna : {u"BAIRRONFE"_s, u"ESTADONFE"_s, u"CODCIDADENFE"_s, u"CEPNFE"_s})
        algumaColuna = algumaColuna || VerificaExistencia(coluna, u"COMPCLIE"_s, 2);
    if (!algumaColuna)
        return;
    const QString vazio = u"COALESCE(TRIM(%1), '') = ''"_s;
    try {
        PAtivaTriggers(u"COMPCLIE"_s, false);
        const QString doCliente =
            u"(SELECT L.%1 FROM CLIENTE L WHERE L.CODCLIENTE = C.CODCLIENTE)"_s;
        ExecutaSQL(u"UPDATE COMPCLIE C SET BAIRRONFE = "_s + doCliente.arg(u"BAIRRO"_s)
                       + u", ESTADONFE = "_s + doCliente.arg(u"ESTADO"_s) + u", CODCIDADENFE = "_s
                       + doCliente.arg(u"CODCIDADE"_s) + u", CEPNFE = "_s + doCliente.arg(u"CEP"_s)
                       + u" WHERE "_s + vazio.arg(u"C.BAIRRONFE"_s) + u" AND "_s
                       + vazio.arg(u"C.ESTADONFE"_s) + u" AND "_s + vazio.arg(u"C.CODCIDADENFE"_s)
                       + u" AND "_s + vazio.arg(u"C.CEPNFE"_s) + u" AND NOT "_s
                       + vazio.arg(u"C.ENDERECONFE"_s)
                       + u" AND EXISTS (SELECT 1 FROM CLIENTE L WHERE L.CODCLIENTE = "
                         u"C.CODCLIENTE)"_s,
                   contexto, false);
    } catch (const std::exception &e) {
        RegistraErro(contexto, u"Exceção: "_s + mensagemDe(e));
    }
    try {
        PAtivaTriggers(u"COMPCLIE"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(contexto, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PAtualizaMensagensCodigoHTTP()
{
    for (const TMensagemHttp &mensagem : g_mensagensHttp)
        PInsereMensagemCodigoHTTP(mensagem.codigo, QString::fromUtf16(mensagem.descricao),
                                  QString::fromUtf16(mensagem.mensagem));
}

void TAtualizacaoBaseDados::PInsereMensagemCodigoHTTP(int pCodigo, const QString &pDescricao,
                                                      const QString &pMensagem)
{
    if (VerificaExistencia(u"CODIGO"_s, u"MENSAGEMCODIGOHTTP"_s, 10, QString::number(pCodigo)))
        return;
    fbAtualizaDados(u"I"_s, u"MENSAGEMCODIGOHTTP"_s, u"CODIGO, DESCRICAO, MENSAGEMAMIGAVEL"_s,
                    TCondicao(u":CODIGO, :DESCRICAO, :MENSAGEM"_s)
                        .Valor(u"CODIGO"_s, pCodigo)
                        .Valor(u"DESCRICAO"_s, pDescricao)
                        .Valor(u"MENSAGEM"_s, pMensagem));
}
