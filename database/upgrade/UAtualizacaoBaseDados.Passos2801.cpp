// Step 28.01 of the newer upgrader with its five sub-steps, the six-character application codes
// and the bank-statement reconciliation key.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/PassosRunner.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos2002.h"

using namespace Qt::StringLiterals;

namespace {
/// The states whose MDF-e goes to the shared authoriser, by their federation code.
const char16_t *const g_ufsMdfe[] = {u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"21", u"22",
                                     u"23", u"24", u"25", u"26", u"27", u"28", u"29", u"31", u"32",
                                     u"33", u"35", u"41", u"42", u"43", u"50", u"51", u"52", u"53"};

struct TCadastroTributario
{
    const char16_t *codigo;
    const char16_t *descricao;
};
const TCadastroTributario g_cadastrosTributarios[] = {
    {u"0", u"INDUSTRIAL"},           {u"1", u"DISTRIBUIDOR"},
    {u"2", u"ATACADISTA"},           {u"3", u"VAREJISTA"},
    {u"4", u"PRODUTOR RURAL PJ"},    {u"6", u"PRODUTOR RURAL PF"},
    {u"7", u"NÃO CONT. DO ICMS PJ"}, {u"8", u"NÃO CONT. DO ICMS PF"},
    {u"9", u"ARMAZÉM GERAL"},
};

/// A banner of the modules being switched off and the setting naming the page it links to.
struct TAviso
{
    const char16_t *tabela;
    const char16_t *mensagem;
    const char *link;
};
const TAviso g_avisos[] = {
    {u"PARAMECF", u"Em 2025 este módulo será desligado! Clique aqui e saiba mais.",
     "TARNOVELISK_LINK_AVISO_CHECKOUT"},
    {u"PARAPDV",
     u"Realize a Migração do PDV para a Pré-Venda - Em 2025 o PDV será desligado! Clique aqui e "
     u"saiba mais",
     "TARNOVELISK_LINK_AVISO_PREVENDA"},
    {u"PARAORC",
     u"Realize a Migração do Orçamento (PDV) para a Pré-Venda - Em 2025 o Orçamento (PDV) será "
     u"desligado! Clique aqui e saiba mais",
     "TARNOVELISK_LINK_AVISO_PREVENDA"},
};

struct TIndice
{
    const char16_t *nome;
    const char16_t *tabela;
    const char16_t *campos;
};
const TIndice g_indices[] = {
    {u"IDX_ENCEFAT", u"ENCEFAT",
     u"CODEMPRESA, DT_MOVIMENTO, TURNO, CODIGOOPERADOR, CODPEDIDO, "
     u"TIPOPEDIDO"},
    {u"IDX_CADOPER", u"CADOPER", u"CODOPER"},
    {u"IDX_CARTCON", u"CARTCON", u"CODIGO, TIPO, MODELOCARTAO"},
    {u"IDX_ENCCARTAO", u"ENCCARTAO", u"CODEMPRESA, CONVENIO, DATA, CODAUTORIZACAO"},
    {u"IDX_CONVENCEFAT", u"CONVENCEFAT",
     u"CODEMPRESA, CONVENIO, CODPEDIDO, TIPOPEDIDO, CODAUTORIZACAO"},
    {u"IDX_ENCELIQ", u"ENCELIQ",
     u"CODEMPRESA, IDLIQPAGTODIGITAL, VLRCARTDIGITAL, CODTURNO, DATALIQ"},
    {u"IDX_PAGAMENTODIGITAL", u"PAGAMENTODIGITAL", u"CODEMPRESA, IDLIQPAGTODIGITAL, VALOR"},
};

const QString g_chaveConciliacao =
    u"IDCONCILIACAOITEM, TIPOMOVIMENTOOFX, VALOROFX, IDOFX, DOCUMENTOOFX, DESCRICAOOFX"_s;
} // namespace

void TAtualizacaoBaseDados::pAtualizaScript2801(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 28.01"_s, [&] {
        const QString varcorel = u"ATUALIZA VARCOREL FORM FRLLISTPR"_s;
        if (FScriptPendente(varcorel))
            ExecutaPasso(varcorel, true, u"Atualiza campos da varcorel"_s, [&] {
                AtualizaVarCoRel(u"CADMARCA"_s, u"DESCRICAO"_s, u"FRLLISTPR"_s, u"DESC. MARCA"_s,
                                 30, QString(), false, QString(), false);
                AtualizaVarCoRel(u"CADMARCA"_s, u"ID"_s, u"FRLLISTPR"_s, u"COD. MARCA"_s, 5,
                                 QString(), false, QString(), false);
            });
        atualizaNsuConsumoIndevido();
        AtualizaParaDivEmp(u"ATUALIZOUNOTASDETRANSPORTE"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           QString(), u"0"_s, QString());
        PassosRunner::Identidade(*this, u"G_INTEGRADOR_WEB_ID"_s, u"INTEGRADOR_WEB"_s,
                                 u"G_INTEGRADOR_WEB_ID_BI0"_s);
        if (VerificaExistencia(u"PGRAVA_MVINTEGGERAL"_s, {}, 5))
            PAtualizaProcGravaMvIntegGeral();
        const QString mdfe = u"ATUALIZANDO MDFE SINCRONO"_s;
        if (FScriptPendente(mdfe))
            ExecutaPasso(
                mdfe, true, u"Script MDFE Síncrono"_s,
                [&] {
                    for (const char16_t *uf : g_ufsMdfe)
                        for (const QString &ambiente : {u"1"_s, u"2"_s})
                            AlterarWebServiceMDFe(
                                QString::fromUtf16(uf), ambiente, u"11"_s,
                                PassosRunner::UrlServicoMdfe(ambiente, u"MDFeRecepcaoSinc"_s),
                                u"3.00"_s);
                },
                TAposFalha::EncerraExecucao);
        ExecutaSQL(
            u"UPDATE PARANFSEWS SET URLWSPRODUCAO = :URL WHERE ID_PREFEITURA = 0"_s,
            u"Erro ao ajustar a tabela PARANFSEWS."_s, true,
            TCondicao().Valor(u"URL"_s, u"https://bhissdigitalws.pbh.gov.br/bhiss-ws/nfse?wsdl"_s));
        fbAtualizaGenerator(u"G_LIQPAGTODIGITAL"_s);
        AtualizaParaDivEmp(u"GERA_OBSCONT_PIX"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           u"NFC-e - GERAR TAG OBSCONT DA NFC-e (Pelvora Checkout) para o PIX"_s,
                           u"1"_s, QString());
        ExecutaSQL(u"UPDATE PARADIVEMP SET CAMPOINTEGER = 1 WHERE ID_DESCRICAO = "
                   u"'GERA_OBSCONT_PIX' AND ID_CODEMPRESA IN (SELECT CODEMPRESA FROM FILIAIS "
                   u"WHERE ESTADO = 'RS')"_s,
                   u"Atualização do parâmetro GERA_OBSCONT_PIX para o estado do RS"_s, true);
        const QString agrupamento = u"DESABILITA AGRUPAMENTO ITENS"_s;
        if (FScriptPendente(agrupamento))
            PassosRunner::PassoQueEncerra(*this, agrupamento, true, [&] {
                ExecutaSQL(u"UPDATE PARANFCE SET AGRUPARITENSREPETIDOS = 0 WHERE CODEMPRESA IN "
                           u"(SELECT CODEMPRESA FROM FILIAIS WHERE UTILIZAPELVORACHECKOUT = 1)"_s,
                           u"Erro ao Desabilitar Agrupamento de Itens no CK."_s, true);
            });
        AtualizaParaDiv(u"UTILIZAEXPORTADOR_IMPORTADOR"_s, u"I"_s, u"0"_s, false);
        // The insurer's parts-ordering service has no published address: a setting.
        const QString vovi = Configuracao("TARNOVELISK_HOST_VOVI");
        if (!vovi.isEmpty()) {
            AtualizaParaDiv(u"WEBSERVICE_TOKEN_VOVI"_s, u"S"_s,
                            vovi + u"/capswebgx/com.vovi.adavtoken?wsdl"_s, false);
            ExecutaSQL(
                u"UPDATE PARANFE SET BUSCARDAVWS = :URL"_s,
                u"Erro ao atualizar WS VOVI na tabela PARANFE."_s, true,
                TCondicao().Valor(u"URL"_s, vovi + u"/capswebgx/com.vovi.aecfprbuscardav?wsdl"_s));
        }
        const QString cadastros = u"INSERE CADASTROS TRIBUTÁRIOS"_s;
        if (FScriptPendente(cadastros))
            PassosRunner::PassoQueEncerra(*this, cadastros, true, [&] {
                // Codes already there stay: one of them would block the step for good.
                for (const TCadastroTributario &cadastro : g_cadastrosTributarios) {
                    const QString codigo = QString::fromUtf16(cadastro.codigo);
                    if (!VerificaExistencia(u"COD_TRIBUTARIO"_s, u"CADASTROTRIBUTARIO"_s, 10,
                                            codigo))
                        ExecutaSQL(
                            u"INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) "
                            u"VALUES (:COD, :DESCRICAO)"_s,
                            u"Erro ao atualizar a tabela CADASTROTRIBUTARIO"_s, true,
                            TCondicao()
                                .Valor(u"COD"_s, codigo)
                                .Valor(u"DESCRICAO"_s, QString::fromUtf16(cadastro.descricao)));
                }
            });
        ExecutaSQL(u"UPDATE CADUSUA SET ALFA = '' WHERE USUARIO IN (SELECT USUARIO FROM ACESSOS)"_s
                       + (VerificaExistencia({}, u"ACESSOMODULO"_s, 1)
                              ? u" OR USUARIO IN (SELECT USUARIO FROM ACESSOMODULO)"_s
                              : QString()),
                   u"Atualização dos usuários que não possuem acesso total definido no "
                   u"cadastro."_s,
                   true);
        AtualizaParaDiv(u"TRANSMISSAONFECONTIGENCIA"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"VALIDAETIQUETAMULTUNIDADE"_s, u"I"_s, u"0"_s, false);
        const QString smartTef = Configuracao("TARNOVELISK_URL_API_SMART_TEF");
        if (!smartTef.isEmpty())
            AtualizaParaDiv(u"URL_API_SMART_TEF"_s, u"S"_s, smartTef, true);
        for (const TIndice &indice : g_indices) {
            const QString nome = QString::fromUtf16(indice.nome);
            const QString tabela = QString::fromUtf16(indice.tabela);
            if (!VerificaExistencia(nome, tabela, 3))
                fbAtualizaEstruturaIndex(nome, tabela, QString::fromUtf16(indice.campos));
        }
        AtualizaParaDiv(u"EMITENFVEICULO"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"EMITENFVEICULOGRUPO"_s, u"S"_s, QString(), false);
        ExecutaSQL(u"UPDATE PARADIV SET CAMPOSTRING = COALESCE(CAMPOSTRING, '') || ',ES' WHERE "
                   u"ID_DESCRICAO = 'UF_OBRIGA_CBENEF' AND POSITION(',ES' IN "
                   u"COALESCE(CAMPOSTRING, '')) = 0"_s,
                   u"Atualizacao do parametro UF_OBRIGA_CBENEF para o estado do ES"_s, true);
        const QString autocenter = Configuracao("TARNOVELISK_URL_INTEGRA_API_AUTOCENTER");
        if (!autocenter.isEmpty())
            AtualizaParaDiv(u"LINKINTEGRAAPIAUTOCENTER"_s, u"S"_s, autocenter, false);
        AtualizaParaDivEmp(u"DATA_NT_2024.0107"_s, u"D"_s, u"CAMPODATE"_s, u"01.07.2024"_s,
                           QString(), u"0"_s, QString());
        ExecutaSQL(u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, DESCRICAO, "
                   u"POSSUIACESSO) SELECT P.CODOPER, 21, 'Fechamento de Caixa', 1 FROM "
                   u"CADOPER_PERMISSOES P WHERE P.ID_PERMISSAO = 15 AND P.POSSUIACESSO = 1 AND "
                   u"NOT EXISTS (SELECT 1 FROM CADOPER_PERMISSOES Q WHERE Q.CODOPER = P.CODOPER "
                   u"AND Q.ID_PERMISSAO = 21)"_s,
                   u"Atualização na permissão de operador"_s, true);
        PassosRunner::Identidade(*this, u"G_VERSAO_SISTEMA_ID"_s, u"VERSAO_SISTEMA"_s,
                                 u"G_VERSAO_SISTEMA_ID_BI0"_s);
        AtualizaParaDivEmp(u"TAG_CARD_PIX_NT_2023.004_NFCE"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           u"NFC-e - GERAR O GRUPO DE TAGS CARD PARA O PIX"_s, u"1"_s, QString());
        AtualizaParaDivEmp(u"TAG_CARD_PIX_NT_2023.004_NFE"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           u"NF-e - GERAR O GRUPO DE TAGS CARD PARA O PIX"_s, u"1"_s, QString());
        for (const TAviso &aviso : g_avisos) {
            // The maker's pages have no published address: a setting, left out while unset.
            const QString tabela = QString::fromUtf16(aviso.tabela);
            const QString link = Configuracao(aviso.link);
            TCondicao valores = TCondicao()
                                    .Valor(u"MENSAGEM"_s, QString::fromUtf16(aviso.mensagem))
                                    .Valor(u"ATUAL"_s, QString::fromUtf16(aviso.mensagem));
            if (!link.isEmpty())
                valores.Valor(u"LINK"_s, link);
            ExecutaSQL(u"UPDATE "_s + tabela + u" SET MENSAGEM = :MENSAGEM"_s
                           + (link.isEmpty() ? QString() : u", LINKMENSAGEM = :LINK"_s)
                           + u" WHERE NOT EXISTS (SELECT 1 FROM "_s + tabela
                           + u" WHERE MENSAGEM = :ATUAL)"_s,
                       u"Erro ao atualizar a tabela "_s + tabela, true, valores);
        }
        atualizaCodigosAplicacoes();
        if (!VerificaExistencia(u"ENTREGAEMDOMICILIO"_s, u"PARANFCE"_s, 2))
            ExecutaSQL(u"ALTER TABLE PARANFCE ADD ENTREGAEMDOMICILIO INTEIRO DEFAULT 0 NOT NULL"_s,
                       u"Erro ao inserir campo \"ENTREGAEMDOMICILIO\"."_s, true);
        if (!VerificaExistencia(u"G_CODSTATUS_ID"_s, {}, 7))
            PassosRunner::Identidade(*this, u"G_CODSTATUS_ID"_s, u"STATUSPREVENDA"_s,
                                     u"G_CODSTATUS_ID_BI0"_s, u"CODSTATUS"_s);
        if (Passos2002::ehInstalacaoDoFabricante()) {
            if (!VerificaExistencia(u"CODPEDIDO_DOCUREC_KOV"_s, u"NFSAIDC"_s, 2))
                fbAtualizaCampo(u"NFSAIDC"_s, u"CODPEDIDO_DOCUREC_KOV"_s, u"VARCHAR15"_s, QString(),
                                QString());
            if (!VerificaExistencia(u"TIPOPEDIDO_DOCUREC_KOV"_s, u"NFSAIDC"_s, 2))
                fbAtualizaCampo(u"NFSAIDC"_s, u"TIPOPEDIDO_DOCUREC_KOV"_s, u"VARCHAR2"_s, QString(),
                                QString());
        }
        if (VerificaExistencia({}, u"CADCOMISSAOHISTORICO"_s, 1))
            fbAtualizaCampo(u"CADCOMISSAOHISTORICO"_s, u"VALORVENDIDOCM"_s, u"NUMERICO"_s,
                            QString(), u"0"_s);
        atualizaChaveConciliacaoOfx();
        if (VerificaExistencia(u"CODBANCO"_s, u"BANCOS"_s, 10, u"0097"_s))
            ExecutaSQL(u"UPDATE BANCOS SET INTEGRACAO_BOLETO = 2 WHERE CODBANCO = '0097'"_s,
                       u"Script 28.01"_s, true);
        else
            ExecutaSQL(u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO) VALUES "
                       u"('0097', 'CREDISIS', 2)"_s,
                       u"Script 28.01"_s, true);
        const QString credisis = Configuracao("TARNOVELISK_URL_WS_BOLETO_CREDISIS");
        if (!credisis.isEmpty())
            ExecutaSQL(u"UPDATE PARAREC SET URLWSBOLETOCREDISIS = :URL WHERE NOT EXISTS (SELECT 1 "
                       u"FROM PARAREC WHERE URLWSBOLETOCREDISIS = :ATUAL)"_s,
                       u"Script 28.01"_s, true,
                       TCondicao().Valor(u"URL"_s, credisis).Valor(u"ATUAL"_s, credisis));
        fbAtualizaGenerator(u"G_NOSSONUMERO_CREDISIS"_s);
    });
}

void TAtualizacaoBaseDados::atualizaNsuConsumoIndevido()
{
    const QString chave = u"ATUALIZA NSU CONSUMO INDEVIDO"_s;
    // Without branches there is no panel to set: the sub-step waits for the first one.
    if (!FScriptPendente(chave))
        return;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(*) FROM FILIAIS"_s);
        qry.Open();
        if (qry.Fields(0).AsInteger() == 0)
            return;
    }
    PassosRunner::PassoQueEncerra(*this, chave, true, [&] {
        ExecutaSQL(u"UPDATE PARANFE P SET PNL_NF_CONSUMO_INDEVIDO = 0, "
                   u"PNL_NF_ULTNSU_CONSUMOINDEVIDO = COALESCE((SELECT MAX(D.NSU) FROM "
                   u"NFE_DISTRIBUICAO_DFE D WHERE D.CODEMPRESA = P.CODEMPRESA), "
                   u"'000000000000000') WHERE P.CODEMPRESA IN (SELECT CODEMPRESA FROM FILIAIS)"_s,
                   u"Erro ao ajustar os NSU de consumo para painel de notas."_s, true);
    });
}

void TAtualizacaoBaseDados::atualizaCodigosAplicacoes()
{
    if (!VerificaExistencia({}, u"PRODAPLIC"_s, 1))
        return;
    const QString contextoProdaplic = u"Erro ao atualizar a tabela PRODAPLIC"_s;
    // The foreign key to the applications is not made again: the codes change under it.
    for (const QString &restricao : {u"FK_PRODAPLIC_1"_s, u"PK_PRODAPLIC"_s})
        if (VerificaExistencia(restricao, u"PRODAPLIC"_s, 4))
            registrando(contextoProdaplic, [&] { PExcluiConstraint(u"PRODAPLIC"_s, restricao); });
    if (VerificaExistencia(u"PRODAPLIC_IDX1"_s, u"PRODAPLIC"_s, 3))
        ExecutaSQL(u"DROP INDEX PRODAPLIC_IDX1"_s, contextoProdaplic, true);
    const QString contextoCodigos =
        u"Atualização nos códigos de aplicações já existem para se adequar ao novo tamanho que a "
        u"coluna suporta"_s;
    if (VerificaExistencia({}, u"APLICACOES"_s, 1)) {
        if (VerificaExistencia(u"PK_APLICACOES"_s, u"APLICACOES"_s, 4))
            registrando(u"Erro ao atualizar a tabela APLICACOES"_s,
                        [&] { PExcluiConstraint(u"APLICACOES"_s, u"PK_APLICACOES"_s); });
        // An index of that name, which a database may hold on the product rows.
        for (const QString &tabela : {u"APLICACOES"_s, u"PRODAPLIC"_s})
            if (VerificaExistencia(u"PK_APLICACOES"_s, tabela, 3))
                ExecutaSQL(u"DROP INDEX PK_APLICACOES"_s,
                           u"Erro ao atualizar a tabela APLICACOES"_s, true);
        completaCodigosComZeros(u"APLICACOES"_s, u"CODAPLIC"_s, u"CHAR6"_s, 6, contextoCodigos);
        if (RetornaNomeChavePrimaria(u"APLICACOES"_s).trimmed().isEmpty())
            ExecutaSQL(u"ALTER TABLE APLICACOES ADD CONSTRAINT PK_APLICACOES PRIMARY KEY "
                       u"(CODAPLIC)"_s,
                       u"Erro ao atualizar a tabela APLICACOES"_s, true);
    }
    completaCodigosComZeros(u"PRODAPLIC"_s, u"CODAPLIC"_s, u"CHAR6"_s, 6, contextoCodigos);
    if (RetornaNomeChavePrimaria(u"PRODAPLIC"_s).trimmed().isEmpty())
        ExecutaSQL(u"ALTER TABLE PRODAPLIC ADD CONSTRAINT PK_PRODAPLIC PRIMARY KEY (CODPROD, "
                   u"CODAPLIC)"_s,
                   u"Erro ao criar chave-primária PK_PRODAPLIC da tabela PRODAPLIC "_s, true);
    if (!VerificaExistencia(u"PRODAPLIC_IDX1"_s, u"PRODAPLIC"_s, 3))
        ExecutaSQL(u"CREATE INDEX PRODAPLIC_IDX1 ON PRODAPLIC (CODAPLIC)"_s,
                   u"Erro ao criar index PRODAPLIC_IDX1 da tabela PRODAPLIC "_s, true);
}

void TAtualizacaoBaseDados::atualizaChaveConciliacaoOfx()
{
    if (!VerificaExistencia(u"IDOFX"_s, u"CONCILIACAOOFX"_s, 2))
        return;
    if (RetornaTipoCampo(u"CONCILIACAOOFX"_s, u"IDOFX"_s) != u"VARCHAR100"_s) {
        if (VerificaExistencia(u"UNQ_CONCILIACAOOFX"_s, u"CONCILIACAOOFX"_s, 4))
            ExecutaSQL(u"ALTER TABLE CONCILIACAOOFX DROP CONSTRAINT UNQ_CONCILIACAOOFX"_s,
                       u"Remocao da restricao UNQ_CONCILIACAOOFX"_s, true);
        ExecutaSQL(u"ALTER TABLE CONCILIACAOOFX ALTER IDOFX TYPE VARCHAR100"_s,
                   u"Alteracao do tipo da coluna IDOFX"_s, true);
    }
    // A database whose column came wide from the dictionary gets the key too.
    if (!VerificaExistencia(u"UNQ_CONCILIACAOOFX"_s, u"CONCILIACAOOFX"_s, 4))
        ExecutaSQL(u"ALTER TABLE CONCILIACAOOFX ADD CONSTRAINT UNQ_CONCILIACAOOFX UNIQUE ("_s
                       + g_chaveConciliacao + u")"_s,
                   u"Adição da restricao UNQ_CONCILIACAOOFX"_s, true);
}

bool TAtualizacaoBaseDados::completaCodigosComZeros(const QString &pTabela, const QString &pCampo,
                                                    const QString &pDominio, int pTamanho,
                                                    const QString &pContexto,
                                                    const std::function<void()> &pAntesDoDominio)
{
    if (!VerificaExistencia(pCampo, pTabela, 2))
        return false;
    const auto contar = [&](const QString &pSql) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        qry.Open();
        return qry.Fields(0).AsInteger();
    };
    // A column a later version made wider than the codes keeps its width.
    const int largura =
        contar(u"SELECT COALESCE(MAX(F.RDB$CHARACTER_LENGTH), 0) FROM RDB$RELATION_FIELDS R JOIN "
               u"RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
               u"'%1' AND R.RDB$FIELD_NAME = '%2'"_s.arg(pTabela, pCampo));
    // Done once: a code of the full width says the codes were made so.
    const bool curtos =
        contar(u"SELECT COUNT(*) FROM %1 WHERE CHAR_LENGTH(TRIM(%2)) = %3"_s.arg(pTabela, pCampo)
                   .arg(pTamanho))
        == 0;
    const bool muda =
        curtos && RetornaTipoCampo(pTabela, pCampo) != pDominio && largura <= pTamanho;
    if (muda) {
        if (pAntesDoDominio)
            pAntesDoDominio();
        fbAtualizaCampo(pTabela, pCampo, pDominio, u"NOT NULL"_s, QString());
    }
    if (curtos && contar(u"SELECT COUNT(*) FROM "_s + pTabela) > 0)
        ExecutaSQL(u"UPDATE %1 SET %2 = LPAD(TRIM(%2), %3, '0') WHERE CHAR_LENGTH(TRIM(%2)) < %3"_s
                       .arg(pTabela, pCampo)
                       .arg(pTamanho),
                   pContexto, true);
    return muda;
}
