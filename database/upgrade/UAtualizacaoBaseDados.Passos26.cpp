// Steps and routines of the 26.x versions.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/MensagensSefaz.h"
#include "database/upgrade/PassosRunner.h"

using namespace Qt::StringLiterals;

void TAtualizacaoBaseDados::rotinaLimiteVendaEstado()
{
    // The key carries the state and the value: a later change of either runs again.
    const QString estado = u"PE"_s;
    const double valor = 5000;
    const bool obrigaNome = false;
    const QString chave = u"ATUALIZA LIMITE CLIENTE VENDA "_s + estado + u" "_s
                          + QString::number(valor, 'g', 15)
                          + (obrigaNome ? u" OBRIGANOME"_s : QString());
    if (estado.isEmpty() || !FScriptPendente(chave))
        return;
    try {
        ExecutaSQL(u"UPDATE OR INSERT INTO LIMITE_CLIENTE_VENDA_UF (UF, VALOR, OBRIGA_NOME) VALUES "
                   u"(:UF, :VALOR, :OBRIGA) MATCHING (UF)"_s,
                   u"Script NFCE"_s, true,
                   TCondicao()
                       .Valor(u"UF"_s, estado)
                       .Valor(u"VALOR"_s, valor)
                       .Valor(u"OBRIGA"_s, obrigaNome ? 1 : 0));
    } catch (const std::exception &) {
        return; // reported under "Script NFCE"; tried again at the next upgrade
    }
    PGravaScript(chave, true);
}

namespace {
/// The NCM codes that got a taxable unit from July 2022.
const char16_t *const g_ncmQuilograma[] = {u"15132111", u"15132119", u"15132911", u"15132919",
                                           u"33029091", u"33029099", u"87051020", u"87051030"};

// Adds a movement's value to the credit it draws on, or takes it back when it goes.
const QString g_corpoCreditoAI0 =
    u"BEGIN\r  IF (NEW.TIPOREGISTRO = 'M') THEN\r"
    u"    UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = COALESCE(VALOR_APROVEITADO, 0) + "
    u"COALESCE(NEW.VALOR_MOVIMENTO, 0)\r"
    u"     WHERE TIPOREGISTRO = 'C' AND CODEMPRESAORIGEM = NEW.CODEMPRESAORIGEM AND "
    u"TIPODOCUMENTO = NEW.TIPODOCUMENTO AND DOCUMENTO = NEW.DOCUMENTO AND CODFORNEC = "
    u"NEW.CODFORNEC;\rEND"_s;
const QString g_corpoCreditoAD0 =
    u"BEGIN\r  IF (OLD.TIPOREGISTRO = 'M') THEN\r"
    u"    UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = COALESCE(VALOR_APROVEITADO, 0) - "
    u"COALESCE(OLD.VALOR_MOVIMENTO, 0)\r"
    u"     WHERE TIPOREGISTRO = 'C' AND CODEMPRESAORIGEM = OLD.CODEMPRESAORIGEM AND "
    u"TIPODOCUMENTO = OLD.TIPODOCUMENTO AND DOCUMENTO = OLD.DOCUMENTO AND CODFORNEC = "
    u"OLD.CODFORNEC;\rEND"_s;

/// The destination formula of the non-contributor sale with the base computed inside.
const QString g_formulaBCPorDentro =
    u"(((DF_VALORBCUFDEST) * (DF_ALIQICMSUFDESTINO /100)) - (DF_VALORBASE * "
    u"(DF_ALIQICMSINTER/100))) * ((DF_ALIQICMSOPINTERESTADUAL)/100)"_s;
/// The older formula the non-contributor setting of each state pointed to.
const QString g_formulaAnterior =
    u"(((DF_VALORBASE /(1-(( DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * "
    u"(DF_ALIQICMSUFDESTINO /100)) -( (DF_VALORBASE /(1-((                 DF_ALIQICMSUFDESTINO "
    u"+ DF_ALIQFCPUFDEST)/100))) * (DF_ALIQICMSINTER    /100))) * "
    u"((DF_ALIQICMSOPINTERESTADUAL)/100)"_s;

const QString g_legendaSTRetidoNFe =
    u"NF-e - GERAR O GRUPO DE TAGS DO ICMS ST RETIDO ANTERIORMENTE"_s;
const QString g_legendaSTRetidoNFCe =
    u"NFC-e - GERAR O GRUPO DE TAGS DO ICMS ST RETIDO ANTERIORMENTE"_s;

struct TParametroFilial
{
    const char16_t *nome;
    const char16_t *tipo;
    const char16_t *valor;
};

const TParametroFilial g_parametrosTodasFiliais[] = {
    {u"UTILIZAAMBIENTES", u"I", u"0"},
    {u"DATA_NT_1.6", u"D", u"03.09.2018"},
    {u"DATA_NT_1.6_DUP", u"D", u"03.09.2018"},
    {u"FATURADAVIMPORTARNF", u"I", u"1"},
    {u"UTILIZADAV", u"I", u"0"},
    {u"DATA_NT_1.6_FAT", u"D", u"03.09.2018"},
    {u"ENVIARSEMGTINCOMPLEMENTO", u"I", u"0"},
    {u"ENVIAR_ICMSEFETIVO", u"I", u"0"},
    {u"GERADECRETO47547", u"I", u"0"},
    {u"GERACAIXALIQUIDACAORECEBER", u"I", u"0"},
    {u"RECEBERAVISTACOMODINHEIRO_NFE", u"I", u"1"},
    {u"TEXTODENAOCOBRANCAFCP", u"S", u""},
    {u"INFORMAIPIOUTRASDESPEDASDECRETO7212_2010", u"I", u"1"},
    {u"VALIDAITENSIMPORTADOSECF", u"I", u"0"},
    {u"USAEXTIPI", u"I", u"0"},
    {u"VALIDABLOQUEIAULTIMADATAHORASEFAZ", u"I", u"2"},
    {u"DATA_NT_2020.006_1.0", u"D", u"05.04.2021"},
    {u"DATA_NT_2020.006_1.10", u"D", u"05.04.2021"},
    {u"DATA_NT_2020.006_1.0_NFCE", u"D", u"05.04.2021"},
    {u"DATA_NT_2020.006_1.10_NFCE", u"D", u"05.04.2021"},
    {u"DATA_NT_2020.006_1.20", u"D", u"01.09.2021"},
    {u"DATA_NT_2020.006_1.20_NFCE", u"D", u"01.09.2021"},
};

QString colunaDoTipo(const QString &pTipo)
{
    if (pTipo == u"D"_s)
        return u"CAMPODATE"_s;
    if (pTipo == u"S"_s)
        return u"CAMPOSTRING"_s;
    return u"CAMPOINTEGER"_s;
}
} // namespace

QList<std::pair<QString, QString>> TAtualizacaoBaseDados::filiaisEEstados()
{
    QList<std::pair<QString, QString>> filiais;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODEMPRESA, COALESCE(ESTADO, '') FROM FILIAIS ORDER BY CODEMPRESA"_s);
    for (qry.Open(); !qry.Eof(); qry.Next())
        filiais.append({qry.Fields(0).AsString(), qry.Fields(1).AsString().trimmed()});
    return filiais;
}

void TAtualizacaoBaseDados::pAtualizaScript2603(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 26.03"_s, [&] {
        AtualizaParaDiv(u"RELPERSONCONTASRECCLI"_s, u"S"_s, u"N"_s, false);
        InstalaObjeto(u"MVGERAL_AU0"_s, u"Script 26.03"_s);
        try {
            PassosRunner::Identidade(*this, u"GEN_CREDITO_FORNECEDOR_ID"_s, u"CREDITO_FORNECEDOR"_s,
                                     u"CREDITO_FORNECEDOR_BI0"_s);
            if (VerificaExistencia({}, u"CREDITO_FORNECEDOR"_s, 1)) {
                fbAtualizaTrigger(u"CREDITO_FORNECEDOR"_s, u"CREDITO_FORNECEDOR_AI0"_s, 1,
                                  g_corpoCreditoAI0);
                fbAtualizaTrigger(u"CREDITO_FORNECEDOR"_s, u"CREDITO_FORNECEDOR_AD0"_s, 5,
                                  g_corpoCreditoAD0);
            }
        } catch (const std::exception &e) {
            RegistraErro(u"Houve um erro alterar a tabela CREDITO_FORNECEDOR."_s,
                         u" Exceção: "_s + mensagemDe(e));
        }
        AtualizaParaDiv(u"UF_EMITEREGISTROSPED1601"_s, u"S"_s, QString(), false);
        PassosRunner::Identidade(*this, u"GEN_CARTEIRADIGITAL_ID"_s, u"CARTEIRADIGITAL"_s,
                                 u"CARTEIRADIGITAL_BI0"_s, u"ID"_s, 18);
        PAlterarWebServiceNFCe(u"MG"_s, u"Q"_s, u"1"_s,
                               u"https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/"
                               u"qrcode.xhtml?"_s,
                               u"4.00"_s);
        PAlterarWebServiceNFCe(u"MG"_s, u"Q"_s, u"2"_s,
                               u"https://hportalsped.fazenda.mg.gov.br/portalnfce/sistema/"
                               u"qrcode.xhtml?"_s,
                               u"4.00"_s);
        if (!VerificaExistencia(u"ID_PERMISSAO"_s, u"CADOPER_PERMISSOES"_s, 10, u"19"_s))
            ExecutaSQL(u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, DESCRICAO, "
                       u"POSSUIACESSO) SELECT C.CODOPER, 19, 'Estorno de pagamento com carteira "
                       u"digital', 0 FROM CADOPER C WHERE NOT EXISTS (SELECT 1 FROM "
                       u"CADOPER_PERMISSOES P WHERE P.CODOPER = C.CODOPER AND P.ID_PERMISSAO = "
                       u"19)"_s,
                       u"Erro ao inserir permissao de operador ID: 19."_s, true);
        // The ADMIN password is the installation's own: an upgrade never sets it.
        ExecutaSQL(u"UPDATE LIMITE_CLIENTE_VENDA_UF SET VALOR = 10000 WHERE UF = 'MG'"_s,
                   u"ATUALIZA LIMITE VENDA"_s, true);
        PassosRunner::Identidade(*this, u"GEN_COMISSAO_ESCALONADA_ID"_s,
                                 u"CAD_COMISSAO_ESCALONADA"_s, u"CAD_COMISSAO_ESCALONADA_BI0"_s);
        PCompletaConfigCodigoBeneficio();
        for (const char16_t *ncm : g_ncmQuilograma) {
            const QString codigo = QString::fromUtf16(ncm);
            if (VerificaExistencia(u"NCM"_s, u"NCM"_s, 10, codigo))
                continue;
            ExecutaSQL(u"INSERT INTO NCM (NCM, DT_INICIO_VIGENCIA, DT_FIM_VIGENCIA, UTRIB, "
                       u"DESCRICAO_UTRIB) VALUES (:NCM, '2022-07-01 00:00:00', NULL, 'KG', "
                       u"'Quilograma')"_s,
                       u"Insere NCM"_s, true, TCondicao().Valor(u"NCM"_s, codigo));
        }
        for (const QString &chave :
             {u"IMPRIMECOMPROVANTECARTDIGITAL"_s, u"NUMEROVIASCARTDIGITAL"_s}) {
            if (!VerificaExistencia(u"ID_DESCRICAO"_s, u"PARAMCHECKOUT"_s, 10, chave))
                fbAtualizaDados(u"I"_s, u"PARAMCHECKOUT"_s, u"ID_DESCRICAO, TIPO, CAMPOINTEGER"_s,
                                TCondicao(u":CHAVE, 'I', 0"_s).Valor(u"CHAVE"_s, chave));
        }
        if (!VerificaExistencia(u"CODMODELOREL"_s, u"DAV_RELATORIOS"_s, 10, u"9"_s))
            AtualizaDavRelatorios(9, u"Comprovante Carteira Digital"_s, 0);
        for (const QString &chave :
             {u"VRD_CLIENTID"_s, u"VRD_ACCESSKEY"_s, u"VRD_LOJACADASTRADA"_s})
            AtualizaParaDivEmp(chave, u"S"_s, u"CAMPOSTRING"_s, QString(), QString(), u"0"_s,
                               QString());
        AtualizaParaDiv(u"MOSTRAPIXCOMODEPOSITO"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDivEmp(u"BASESTDIFALPORDENTRO"_s, u"I"_s, u"CAMPOINTEGER"_s, u"1"_s, QString(),
                           u"0"_s, QString());
        AtualizaParaDivEmp(u"EXIBE_DOCS_LIQUIDADOS"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s, QString(),
                           u"0"_s, QString());
    });
}

void TAtualizacaoBaseDados::pAtualizaFormulasDifalBCPorDentro(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Cadastro Fórmulas Difal "_s, [&] {
        InformaProgresso(u"Atualizando Formulas Difal Base Por Dentro"_s, 1);
        IniciaTransacao(1);
        const auto executa = [&](const QString &pSql, const TCondicao &pValores) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(pSql);
            pValores.Aplica(qry);
            qry.ExecSql();
        };
        // The new row carries the formula the states' settings are moved to below.
        executa(
            u"INSERT INTO FORMULASDIFAL (DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM) VALUES "
            u"(:DESCRICAO, :FORMULADESTINO, :FORMULAORIGEM)"_s,
            TCondicao()
                .Valor(u"DESCRICAO"_s, u"Venda para NÃO Contribuinte de ICMS - Base por dentro"_s)
                .Valor(u"FORMULADESTINO"_s, g_formulaBCPorDentro)
                .Valor(u"FORMULAORIGEM"_s, u"0"_s));
        const auto idDaFormula = [&](const QString &pFormula) {
            TQueryBdeDbExpress busca(vConexao);
            busca.SQL(u"SELECT FIRST 1 ID FROM FORMULASDIFAL WHERE CAST(FORMULAUFDESTINO AS "
                      u"VARCHAR(1000)) = :FORMULA ORDER BY ID"_s);
            TCondicao().Valor(u"FORMULA"_s, pFormula).Aplica(busca);
            busca.Open();
            return busca.IsEmpty() ? 0 : busca.Fields(0).AsInteger();
        };
        const int nova = idDaFormula(g_formulaBCPorDentro);
        const int anterior = idDaFormula(g_formulaAnterior);
        if (anterior != 0 && nova != 0)
            executa(u"UPDATE FORMULASDIFALPORESTADO SET FORMULACLINAOCONTRIB = :NOVA, "
                    u"BCDIFALNAOCONTRIBDENTRO = 1 WHERE FORMULACLINAOCONTRIB = :ANTERIOR"_s,
                    TCondicao().Valor(u"NOVA"_s, nova).Valor(u"ANTERIOR"_s, anterior));
        ConfirmaTransacao(1);
    });
}

void TAtualizacaoBaseDados::pAtualizaTagICMSSTRetidoPorUF(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Houve um erro alterar a tabela PARADIVEMP."_s,
        [&] {
            for (const auto &[filial, estado] : filiaisEEstados()) {
                const int valor = estado == u"PE"_s ? 0 : 1;
                for (const auto &[chave, legenda] :
                     {std::pair{u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE"_s, g_legendaSTRetidoNFe},
                      std::pair{u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE"_s, g_legendaSTRetidoNFCe}})
                    ExecutaSQL(u"UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, "
                               u"TIPO, CAMPOSTRING, CAMPOCHAR, CAMPODATE, CAMPOINTEGER, "
                               u"CAMPOFLOAT, CAMPOBLOB, LEGENDA, UTILIZA_PAINEL_REGRAS) VALUES "
                               u"(:FILIAL, :CHAVE, 'I', NULL, NULL, NULL, :VALOR, 0, NULL, "
                               u":LEGENDA, 1) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)"_s,
                               u"ERRO AO ATUALIZAR A TABELA PARADIVEMP"_s, true,
                               TCondicao()
                                   .Valor(u"FILIAL"_s, filial)
                                   .Valor(u"CHAVE"_s, chave)
                                   .Valor(u"VALOR"_s, valor)
                                   .Valor(u"LEGENDA"_s, legenda));
            }
        },
        TAposFalha::NaoGrava, u" Exceção: "_s);
}

void TAtualizacaoBaseDados::pAtualizaParaDivEmpTodasFiliais(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Houve um erro ao atualizar a tabela PARADIVEMP para todas as filiais"_s,
        [&] {
            for (const auto &[filial, estado] : filiaisEEstados()) {
                AtualizaParaDivEmp(u"ENVIARSEMGTIN"_s, u"I"_s, u"CAMPOINTEGER"_s,
                                   estado == u"MG"_s ? u"0"_s : u"1"_s, QString(), u"0"_s, filial);
                const QString retido = estado == u"PE"_s ? u"0"_s : u"1"_s;
                AtualizaParaDivEmp(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE"_s, u"I"_s,
                                   u"CAMPOINTEGER"_s, retido, g_legendaSTRetidoNFe, u"1"_s, filial);
                AtualizaParaDivEmp(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE"_s, u"I"_s,
                                   u"CAMPOINTEGER"_s, retido, g_legendaSTRetidoNFCe, u"1"_s,
                                   filial);
            }
            for (const TParametroFilial &parametro : g_parametrosTodasFiliais) {
                const QString tipo = QString::fromUtf16(parametro.tipo);
                AtualizaParaDivEmp(QString::fromUtf16(parametro.nome), tipo, colunaDoTipo(tipo),
                                   QString::fromUtf16(parametro.valor), QString(), u"0"_s,
                                   QString());
            }
        },
        TAposFalha::NaoGrava, u" Exceção: "_s);
}

namespace {
const QString g_excecaoComBrancoPassos26 = u" Exceção: "_s;

/// A code of pCampo that is not a national GTIN: not empty, and a prefix other than 789 and 790
/// or a length other than 8, 12, 13 and 14.
QString gtinInvalido(const QString &pCampo)
{
    return u"(COALESCE(TRIM(%1), '') <> '' AND (SUBSTRING(TRIM(%1) FROM 1 FOR 3) NOT IN ('789', "
           u"'790') OR CHAR_LENGTH(TRIM(%1)) NOT IN (8, 12, 13, 14)))"_s.arg(pCampo);
}
} // namespace

void TAtualizacaoBaseDados::pAtualizaScript2608(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Script 26.08"_s,
        [&] {
            InformaProgresso(pScript, 1);
            PassosRunner::Identidade(*this, u"G_MARCA"_s, u"CADMARCA"_s, u"CADMARCA_BI0"_s);
            AtualizaParaDivEmp(u"GERAIPIVARIOSPEDIDOS"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                               QString(), u"0"_s, QString());
            for (const auto &[chave, legenda] :
                 {std::pair{u"ENVIARSEMGTIN"_s,
                            u"NF-e/NFC-e - GERAR A TAG EAN DA NF-e/NFC-e (Pelvora NFCe) COM O "
                            u"TERMO SEM GTIN"_s},
                  std::pair{
                      u"ENVIARSEMGTINCOMPLEMENTO"_s,
                      u"NF-e DE COMPLEMENTO - GERAR A TAG EAN DA NF-e COM O TERMO SEM GTIN"_s}})
                ExecutaSQL(u"UPDATE PARADIVEMP SET LEGENDA = :LEGENDA, UTILIZA_PAINEL_REGRAS = 1 "
                           u"WHERE ID_DESCRICAO = :CHAVE"_s,
                           u"Script 26.08"_s, true,
                           TCondicao().Valor(u"LEGENDA"_s, legenda).Valor(u"CHAVE"_s, chave));
            AtualizaParaDiv(u"COMISSAOTROCADOCORIGIMPORTADO"_s, u"I"_s, u"0"_s, false);
            AtualizaParaDiv(u"IMPRIME_POS_CONVENIO"_s, u"I"_s, u"0"_s, false);
            PassosRunner::Identidade(*this, u"GEN_LOCAL_ENTREGA_ID"_s, u"LOCAL_ENTREGA"_s,
                                     u"LOCAL_ENTREGA_BI0"_s);
            // The two trigger steps the runner calls next write their triggers again.
            for (const QString &sufixo : {u"A"_s, u"E"_s})
                ExecutaSQL(u"DELETE FROM SCRIPTS WHERE SCRIPT = :SCRIPT"_s,
                           u"Erro ao apagar o SCRIPT ATUALIZANDO TRIGGER ATUALOCITENS_"_s + sufixo
                               + u"."_s,
                           true,
                           TCondicao().Valor(u"SCRIPT"_s,
                                             u"ATUALIZANDO TRIGGER ATUALOCITENS_"_s + sufixo));
            fbAtualizaGenerator(u"GEN_TRADUCAOEXCECOES_ID"_s, 22);
            PAlterarWebServiceNFCe(u"MG"_s, u"C"_s, u"1"_s,
                                   u"https://portalsped.fazenda.mg.gov.br/portalnfce"_s, u"4.00"_s);
            PAlterarWebServiceNFCe(u"MG"_s, u"C"_s, u"2"_s,
                                   u"https://hportalsped.fazenda.mg.gov.br/portalnfce"_s,
                                   u"4.00"_s);
            AtualizaParaDiv(u"UTILIZAWEBSERVICERPS"_s, u"I"_s, u"0"_s, false);
            for (const QString &chave :
                 {u"URLWEBSERVICERPS"_s, u"USUARIOWEBSERVICERPS"_s, u"SENHAWEBSERVICERPS"_s})
                AtualizaParaDiv(chave, u"S"_s, QString(), false);
            if (!VerificaExistencia(u"TIPO_ARQUIVO || LEIAUTE_SPED"_s, u"VERSAO_LEIAUTE_SPED"_s, 10,
                                    u"017"_s))
                ExecutaSQL(u"INSERT INTO VERSAO_LEIAUTE_SPED (ID, TIPO_ARQUIVO, DATA_INICIAL, "
                           u"DATA_FINAL, LEIAUTE_SPED) SELECT COALESCE(MAX(ID), 0) + 1, '0', "
                           u"'2023-01-01 00:00:00', '2999-01-01 00:00:00', '17' FROM "
                           u"VERSAO_LEIAUTE_SPED"_s,
                           u"Erro ao inserir VERSAO_LEIAUTE_SPED 17"_s, true);
            const QString pix = qEnvironmentVariable("TARNOVELISK_URL_PIX").trimmed();
            if (!pix.isEmpty())
                AtualizaParaDiv(u"PIX_URL"_s, u"S"_s, pix, false);
            AtualizaParaDivEmp(u"TOKEN_OSTRABANK"_s, u"B"_s, u"CAMPOBLOB"_s, QString(), QString(),
                               u"0"_s, QString());
            if (VerificaExistencia(u"PGRAVA_MVINTEGGERAL"_s, {}, 5))
                PAtualizaProcGravaMvIntegGeral();
            if (VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIVEMP"_s, 10,
                                   u"REPROCESSAPEDIDOSAOFECHARSISTEMA"_s))
                AtualizaParaDivEmp(u"REPROCESSAPEDIDOSAOFECHARSISTEMA"_s, u"I"_s, u"CAMPOINTEGER"_s,
                                   u"0"_s, QString(), u"0"_s, QString());
            if (VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIV"_s, 10,
                                   u"UF_EMITEREGISTROSPED1601"_s)) {
                const QString estados =
                    ObtemValor(u"PARADIV"_s, u"CAMPOSTRING"_s,
                               TCondicao(u"ID_DESCRICAO = 'UF_EMITEREGISTROSPED1601'"_s));
                for (const auto &[filial, estado] : filiaisEEstados())
                    AtualizaParaDivEmp(u"EMITEREGISTROSPED1601"_s, u"I"_s, u"CAMPOINTEGER"_s,
                                       !estado.isEmpty() && estados.contains(estado) ? u"1"_s
                                                                                     : u"0"_s,
                                       u"GERAR REGISTRO 1601 SPED FISCAL"_s, u"1"_s, filial);
                ExecutaSQL(u"DELETE FROM PARADIV WHERE ID_DESCRICAO = 'UF_EMITEREGISTROSPED1601'"_s,
                           u"Erro ao apagar UF_EMITEREGISTROSPED1601 na PARADIV."_s, true);
            }
            if (VerificaExistencia(u"CHAVE1"_s, u"MVINTEGGERAL"_s, 2))
                fbAtualizaCampo(u"MVINTEGGERAL"_s, u"CHAVE1"_s, u"VARCHAR50"_s, QString(),
                                QString());
            if (VerificaExistencia(u"PGRAVA_MVINTEGGERAL"_s, {}, 5))
                PAtualizaProcGravaMvIntegGeral();
            ReCalculaIndice(u"DOCUREC"_s);
            AlterarWebServiceCTe(u"31"_s, u"2"_s, u"10"_s,
                                 u"https://hcte.fazenda.mg.gov.br/portalcte/sistema/qrcode.xhtml"_s,
                                 u"3.00"_s);
            const QString distribuicao =
                u"https://hom1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"_s;
            PAlterarWebServiceVersao(u"AN"_s, u"8"_s, u"2"_s, distribuicao, u"4.00"_s);
            PAlterarWebServiceVersao(u"AN"_s, u"D"_s, u"2"_s, distribuicao, u"1.01"_s);
            PAlterarWebServiceVersao(
                u"SN"_s, u"8"_s, u"2"_s,
                u"https://hom1.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"_s,
                u"4.00"_s);
            ExecutaSQL(
                u"DELETE FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZAPAINELDENOTASDEENTRADA'"_s,
                u"Script 26.08"_s, true);
            PassosRunner::Identidade(*this, u"G_NFE_DISTRIBUICAO_DFE_ID"_s,
                                     u"NFE_DISTRIBUICAO_DFE"_s, u"NFE_DISTRIBUICAO_DFE_BI0"_s);
            PassosRunner::Identidade(*this, u"G_NFE_CONSUMO_WS_DFE_ID"_s, u"NFE_CONSUMO_WS_DFE"_s,
                                     u"NFE_CONSUMO_WS_DFE_BI0"_s);
            // The city-hall rows are keyed by an ID that older tables lack.
            for (const int prefeitura : {7, 8})
                if (VerificaExistencia(u"ID"_s, u"PARANFSEWS"_s, 2))
                    PAlterarWebServiceNFSE(
                        prefeitura, u"https://www.ginfes.com.br"_s,
                        u"https://producao.ginfes.com.br/ServiceGinfesImpl?wsdl"_s,
                        u"https://homologacao.ginfes.com.br/ServiceGinfesImpl?wsdl"_s);
            InstalaObjeto(u"PTIPO_MOV"_s, u"Erro ao atualizar a procedure PTIPO_MOV"_s,
                          u"PCriarPTIPO_MOV"_s, u"Erro ao atualizar a procedure PTIPO_MOV: "_s);
            AtualizaTipoMovimentacao(u"56"_s, u"Saída da NFC-e"_s, u"Saída NFC-e"_s);
            AtualizaTipoMovimentacao(u"66"_s,
                                     u"Saída de Pedidos (Lançamento de Saída de Pedidos)"_s,
                                     u"Lanç. Saída Pedidos"_s);
            if (VerificaExistencia(u"FABRICANTE"_s, u"FABRICANTETINTAS"_s, 2)
                && !VerificaExistencia(u"FABRICANTE"_s, u"FABRICANTETINTAS"_s, 10, u"FARBEN"_s))
                ExecutaSQL(u"INSERT INTO FABRICANTETINTAS (FABRICANTE, UTILIZA) VALUES ('FARBEN', "
                           u"0)"_s,
                           u"Erro ao inserir Fabricante de Tintas: FARBEN"_s, true);
            AtualizaParaDivEmp(u"ENVIARSEMCBENEFCOMPLEMENTO"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                               u"NF-e DE COMPLEMENTO - GERAR A TAG CBENEF DA NF-e COM O TERMO SEM "
                               u"CBENEF"_s,
                               u"1"_s, QString());
            // The ADMIN password is the installation's own: an upgrade never sets it.
            AtualizaParaDivEmp(u"EMITE_NF_PAGTO_ELETRONICO"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                               u"NF-e/NFC-e - EMITIR NOTA FISCAL PARA MEIO DE PAGAMENTO "
                               u"ELETRÔNICO"_s,
                               u"0"_s, QString());
            ExecutaSQL(u"UPDATE PARADIVEMP SET CAMPOINTEGER = 1 WHERE ID_DESCRICAO = "
                       u"'EMITE_NF_PAGTO_ELETRONICO' AND ID_CODEMPRESA IN (SELECT CODEMPRESA FROM "
                       u"FILIAIS WHERE ESTADO = 'RS')"_s,
                       u"Atualização do parâmetro EMITE_NF_PAGTO_ELETRONICO para o estado do RS"_s,
                       true);
        },
        TAposFalha::NaoGrava, g_excecaoComBrancoPassos26);
}

void TAtualizacaoBaseDados::pAtualizaNotasSubstituidasCanc(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, pScript,
        [&] {
            ExecutaSQL(u"UPDATE NFSAIDC N SET NOTASUBSTITUIDA = 1 WHERE N.CANCELADO = 'S' AND "
                       u"COALESCE(N.NOTASUBSTITUIDA, 0) <> 1 AND EXISTS (SELECT 1 FROM COMPLNFCE "
                       u"C WHERE C.NUMNFCE = N.NUMNF AND C.SERIE = N.SERIE AND C.CODEMPRESA = "
                       u"N.CODEMPRESA AND C.MOTIVOCANC = 'NOTA EM CONTINGÊNCIA CANCELADA "
                       u"AUTOMATICAMENTE POR SUBSTITUIÇÃO')"_s,
                       pScript, true);
        },
        TAposFalha::NaoGrava, g_excecaoComBrancoPassos26);
}

void TAtualizacaoBaseDados::pAtualizaEnviarGTIN(const QString &pScript, bool pGravar)
{
    const QString contexto =
        u"Houve um erro ao executar ao atualizar a configuração Enviar GTIN para NFe"_s;
    InformaProgresso(pScript, 0);
    InformaProgresso(u"Atualiza configuração Enviar GTIN para NFe"_s, 1);
    bool concluido = false;
    try {
        PAtivaTriggers(u"PRODUTO"_s, false);
        QStringList filiais;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS WHERE FILIALATIVA = 'S'"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                filiais << qry.Fields(0).AsString();
        }
        bool fabricante = false, grade = false, unidade = false, referencia = false;
        for (const QString &filial : std::as_const(filiais)) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT USARREFFABRICANTE, USARREFGRADE, USARREFUNIDADE FROM PARANFE WHERE "
                    u"CODEMPRESA = :FILIAL AND COALESCE(TRIM(TIPOAMBIENTE), '') <> ''"_s);
            qry.ParamByName(u"FILIAL"_s).AsString(filial);
            qry.Open();
            if (!qry.IsEmpty()) {
                if (qry.Fields(0).AsString() == u"S"_s)
                    fabricante = true;
                else if (qry.Fields(1).AsString() == u"S"_s)
                    grade = true;
                else if (qry.Fields(2).AsInteger() == 1)
                    referencia = unidade = true;
                else
                    referencia = true;
            }
            qry.SQL(u"SELECT E.IMPRIMEREFERENCIA FROM PARANFCE N JOIN PARAMECF E ON E.CODEMPRESA "
                    u"= N.CODEMPRESA WHERE N.CODEMPRESA = :FILIAL AND "
                    u"COALESCE(TRIM(N.TIPOAMBIENTE), '') <> ''"_s);
            qry.ParamByName(u"FILIAL"_s).AsString(filial);
            qry.Open();
            if (!qry.IsEmpty()) {
                if (qry.Fields(0).AsString() == u"F"_s)
                    fabricante = true;
                else
                    referencia = true;
            }
        }
        if (!filiais.isEmpty()) {
            IniciaTransacao(1);
            const auto semGtin = [&](const QString &pCondicao) {
                executaNaTransacao(u"UPDATE PRODUTO P SET ENVIARGTIN = 0 WHERE "_s + pCondicao);
            };
            if (fabricante)
                semGtin(gtinInvalido(u"P.REFFABRICANTE"_s));
            if (referencia)
                semGtin(gtinInvalido(u"P.REFERENCIA"_s));
            if (unidade)
                semGtin(u"EXISTS (SELECT 1 FROM PRODUNID U WHERE U.CODPROD = P.CODPROD AND "_s
                        + gtinInvalido(u"U.CODBARRA"_s) + u")"_s);
            if (grade)
                semGtin(u"EXISTS (SELECT 1 FROM PRODGRADE G WHERE G.CODPROD = P.CODPROD AND "_s
                        + gtinInvalido(u"G.CODBARRA"_s) + u")"_s);
            for (const char16_t *codigo : {u"890", u"888", u"884", u"894", u"883", u"882"}) {
                const MensagensSefaz::TMensagemSefaz *mensagem = MensagensSefaz::Mensagem(codigo);
                AtualizaMensagemNFe(QString::fromUtf16(codigo), u"SEFAZ"_s,
                                    QString::fromUtf16(mensagem->regra),
                                    MensagensSefaz::MensagemAmigavel(*mensagem));
            }
            ConfirmaTransacao(1);
            concluido = true;
        }
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(contexto, g_excecaoComBrancoPassos26 + mensagemDe(e));
    }
    try {
        PAtivaTriggers(u"PRODUTO"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(contexto, g_excecaoComBrancoPassos26 + mensagemDe(e));
        concluido = false;
    }
    if (concluido)
        PGravaScript(pScript, pGravar);
}

void TAtualizacaoBaseDados::pAtualizaParafatBLVDPRCUS(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script UPDATE PARAFAT campo BLVDPRCUS"_s, [&] {
        ExecutaSQL(u"UPDATE PARAFAT SET BLVDPRCUS = 'P' WHERE BLVDPRCUS = 'S'"_s,
                   u"Erro ao atualizar o parâmetro BLVDPRCUS"_s, true);
    });
}

void TAtualizacaoBaseDados::pAtualizaRegistrosXSDsEPEC(const QString &pScript, bool pGravar)
{
    static const char16_t *const arquivos[] = {u"leiauteEPEC_v1.00.xsd", u"envEPEC_v1.00.xsd",
                                               u"retEnvEPEC_v1.00.xsd", u"procEPEC_v1.00.xsd",
                                               u"EPEC_v1.00.xsd"};
    ExecutaPasso(
        pScript, pGravar, u"Houve um erro ao atualizar as tabelas envolvidas no EPEC."_s,
        [&] {
            int ordem = 0;
            for (const char16_t *arquivo : arquivos) {
                ++ordem;
                try {
                    TQueryBdeDbExpress maior(vConexao);
                    maior.SQL(u"SELECT COALESCE(MAX(IDNFEXSD), 0) + 1 FROM PARANFEXSD"_s);
                    maior.Open();
                    const int id = maior.Fields(0).AsInteger();
                    maior.Close();
                    executaNaTransacao(
                        u"UPDATE OR INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, "
                        u"NOMEARQUIVO, VERSAOXML) VALUES (:ID, 'EPC', :ORDEM, :ARQUIVO, '1.00') "
                        u"MATCHING (IDNFEXSD)"_s,
                        TCondicao()
                            .Valor(u"ID"_s, id)
                            .Valor(u"ORDEM"_s, ordem)
                            .Valor(u"ARQUIVO"_s, QString::fromUtf16(arquivo)));
                } catch (const std::exception &e) {
                    RegistraErro(u"Erro ao atualizar a tabela PARANFEXSD"_s,
                                 u"Exceção: "_s + mensagemDe(e));
                    throw;
                }
            }
            ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                       u"Erro ao atualizar o parâmetro ATUALIZOUXSD"_s, true);
            ExecutaSQL(u"UPDATE PARANFEWS SET URLWS = "
                       u"'https://hom1.nfe.fazenda.gov.br/NFeRecepcaoEvento4/"
                       u"NFeRecepcaoEvento4.asmx' WHERE UFWS = 'SN' AND TIPOWS = '8' AND TIPOAMB = "
                       u"'2'"_s,
                       u"Erro ao atualizar PARANFEWS.URLWS DO EPEC HOMOLOGACAO"_s, true);
        },
        TAposFalha::NaoGrava, g_excecaoComBrancoPassos26);
}

void TAtualizacaoBaseDados::pAtualizaTipoVerificacaoTransportadora(const QString &pScript,
                                                                   bool pGravar)
{
    PassosRunner::PassoQueEncerra(*this, pScript, pGravar, [&] {
        ExecutaSQL(u"UPDATE PARAMDAV SET TIPOVERIFICACAOTRANSPORTADORA = IIF((SELECT FIRST 1 "
                   u"USATRANSPT FROM PARAFAT) = 'S', 2, 0)"_s,
                   u"Erro ao atualizar a tabela PARAMDAV"_s, true);
    });
}
