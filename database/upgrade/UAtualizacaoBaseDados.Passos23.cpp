// Labelled steps MDFE, 23.08 and 23.09 of the newer upgrader, and the four small steps after
// them (FCP text, reconciliation, credit bureaus): identity generators, seed rows of code tables
// and parameters. Every change tests the database first or is an upsert, so a step that failed
// halfway runs again whole without harm.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "database/upgrade/PassosRunner.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using TIdentidadePassos23 = TAtualizacaoBaseDados::TIdentidade;

const TIdentidadePassos23 g_identidadesMdfe[] = {
    {u"MDFE", u"GEN_MDFE_ID", u"MDFE_BI0"},
    {u"MDFECTE", u"GEN_MDFECTE_ID", u"MDFECTE_BI0"},
    {u"MDFENFE", u"GEN_MDFENFE_ID", u"MDFENFE_BI0"},
    {u"MUNICIPIOCARREGAMENTOMDFE", u"GEN_MUNICARREGAMDFE_ID", u"MUNICARREGAMDFE_BI0"},
    {u"MUNICIPIODESCARREGAMENTOMDFE", u"GEN_MUNIDESCARREGAMDFE_ID", u"MUNIDESCARREGAMDFE_BI0"},
    {u"CONDUTORMDFE", u"GEN_CONDUTORMDFE_ID", u"CONDUTORMDFE_BI0"},
    {u"NUMEROMDFE", u"GEN_NUMEROMDFE_ID", u"NUMEROMDFE_BI0"},
    {u"CONFIGURACOESMDFE", u"GEN_CONFIGURACOESMDFE_ID", u"CONFIGURACOESMDFE_BI0"},
    {u"WEBSERVICESMDFE", u"GEN_WEBSERVICESMDFE_ID", u"WEBSERVICESMDFE_BI0"},
    {u"HISTORICOMDFE", u"GEN_HISTORICOMDFE_ID", u"HISTORICOMDFE_BI0"},
    {u"MDFEXSD", u"GEN_MDFEXSD_ID", u"MDFEXSD_BI0"},
    {u"SEGUROMDFE", u"GEN_SEGUROMDFE_ID", u"SEGUROMDFE_BI0"},
    {u"AVERBACAOSEGURO", u"GEN_AVERBACAOSEGURO_ID", u"AVERBACAOSEGURO_BI0"},
    {u"CONTRATANTEMDFE", u"GEN_CONTRATANTEMDFE_ID", u"CONTRATANTEMDFE_BI0"},
    {u"PERCURSOMDFE", u"GEN_PERCURSOMDFE_ID", u"PERCURSOMDFE_BI0"},
};

// The states by their statistics-office code; one authoriser serves them all.
const char16_t *const g_estadosMdfe[] = {u"11", u"12", u"13", u"14", u"15", u"16", u"17",
                                         u"21", u"22", u"23", u"24", u"25", u"26", u"27",
                                         u"28", u"29", u"31", u"32", u"33", u"35", u"41",
                                         u"42", u"43", u"50", u"51", u"52", u"53"};

// Service number and the name that ends its address.
const std::pair<const char16_t *, const char16_t *> g_servicosMdfe[] = {
    {u"1", u"MDFeStatusServico"},
    {u"2", u"MDFeRecepcao"},
    {u"3", u"MDFeRetRecepcao"},
    {u"4", u"MDFeRecepcaoEvento"},
    {u"6", u"MDFeConsulta"}};

const QString g_qrCodeMdfe = u"https://dfe-portal.svrs.rs.gov.br/mdfe/QRCode"_s;

struct TMensagemSefazPassos23
{
    const char16_t *codigo;
    const char16_t *regra;
    const char16_t *mensagem;
};

const TMensagemSefazPassos23 g_mensagens2308[] = {
    {u"922", u"Contra nota de Produtor só pode referenciar NF-e ou NF de Produtor Modelo 4.",
     u"A UF deste cliente obriga que o modelo de nota referenciada para a emissão de contra nota "
     u"de produtor seja igual a 4. Indique nesta nota uma nota referenciada que seja deste "
     u"modelo."},
    {u"320", u"Contra nota de Produtor referencia somente NF de outro emitente.",
     u"Foi indicada um nota referenciada cuja Inscrição Estadual e/ou CNPJ do emitente é igual "
     u"à IE e/ou CNPJ do emitente desta contra nota de produtor."},
    {u"303", u"Destinatário não habilitado a operar na UF.",
     u"Este destinatário se encontra com o CNPJ não habilitado na UF."},
    {u"305", u"Destinatário bloqueado na UF.",
     u"Foi identificado que o destinatário desta nota está bloqueado pela UF."},
    {u"306", u"IE do destinatário não está ativa na UF.",
     u"Foi identificado que a Inscrição Estadual deste destinatário não está ativa na UF."},
    {u"624", u"IE Destinatário não vinculada ao CPF.",
     u"IE do destinatário não vinculada ao CNPJ do mesmo. Verifique a Inscrição Estadual do "
     u"cliente em: \"Cadastros > Clientes > Clientes\"."},
    {u"928", u"Informado código de benefício fiscal para CST sem benefício fiscal [nItem: nnn].",
     u"O CST informado no item não permite a utilização de benefício fiscal."},
    {u"931", u"CST não corresponde ao tipo de código de benefício fiscal [nItem: nnn].",
     u"O código de benefício fiscal informado no item <nnn> não está incluso na lista de "
     u"benefícios permitidos para o CST informado. Verifique a tabela de código de benefício "
     u"fiscal por UF publicada no Portal Nacional da NF-e."},
    {u"934", u"Não informado valor do ICMS desonerado ou o Motivo de desoneração [nItem: nnn].",
     u"Foi informado um código de benefício referente a desoneração no item e não foram "
     u"informados o valor do ICMS desonerado nem o motivo da desoneração."},
    {u"936", u"Razão Social do emitente diverge do informado no cadastro da SEFAZ.",
     u"Foi identificado pela SEFAZ que a razão social configurada para esta filial emitente da "
     u"nota não está de acordo com as informações cadastradas. Efetue uma consulta junto a "
     u"SEFAZ para identificar a razão social cadastrada e configure na tela de cadastro de "
     u"filiais a informação \"Razão social\" exatamente igual a descrição que constar na "
     u"SEFAZ."},
};

struct TCodigoDescrito
{
    int codigo;
    const char16_t *descricao;
    const char16_t *complemento;
};

const TCodigoDescrito g_motivosDesoneracao[] = {
    {1, u"Táxi", u"40,41,50"},
    {3, u"Produtor Agropecuário", u"20,40,41,50,70,90"},
    {4, u"Frotista/Locadora", u"40,41,50"},
    {5, u"Diplomático/Consular", u"40,41,50"},
    {6, u"Utilitários e Motocicletas da Amazônia Ocidental e Áreas de Livre Comércio",
     u"30,40,41,50"},
    {7, u"SUFRAMA", u"30,40,41,50"},
    {8, u"Venda a órgão Público", u"40,41,50"},
    {9, u"Outros", u"20,30,40,41,50,70,90"},
    {10, u"Deficiente Condutor", u"40,41,50"},
    {11, u"Deficiente não condutor", u"40,41,50"},
    {12, u"Órgão de fomento e desenvolvimento agropecuário", u"20,70,90"},
    {16, u"Olimpíadas Rio 2016", u"40,41,50"},
    {90, u"Solicitado pelo Fisco", u"40,41,50"},
};

const TCodigoDescrito g_ajustesBCPisCofins[] = {
    {1, u"Vendas canceladas de receitas tributadas em períodos anteriores", nullptr},
    {2, u"Devoluções de vendas tributadas em períodos anteriores", nullptr},
    {21, u"ICMS a recolher sobre Operações próprias ", nullptr},
    {41, u"Outros valores a excluir, vinculados a decisão judicial", nullptr},
    {42, u"Outros valores a excluir, não vinculados a decisão judicial", nullptr},
};

// Credit calculation bases of the EFD-Contribuições (its table 4.3.7), codes 01 to 18.
const char16_t *const g_naturezasBaseCredito[] = {
    u"Aquisição de bens para revenda",
    u"Aquisição de bens utilizados como insumo",
    u"Aquisição de serviços utilizados como insumo",
    u"Energia elétrica e térmica, inclusive sob a forma de vapor",
    u"Aluguéis de prédios",
    u"Aluguéis de máquinas e equipamentos",
    u"Armazenagem de mercadoria e frete na operação de venda",
    u"Contraprestações de arrendamento mercantil",
    u"Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito sobre "
    u"encargos de depreciação)",
    u"Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito com base "
    u"no valor de aquisição)",
    u"Amortização e Depreciação de edificações e benfeitorias em imóveis",
    u"Devolução de Vendas Sujeitas à Incidência Não-Cumulativa",
    u"Outras Operações com Direito a Crédito",
    u"Atividade de Transporte de Cargas – Subcontratação",
    u"Atividade Imobiliária – Custo Incorrido de Unidade Imobiliária",
    u"Atividade Imobiliária – Custo Orçado de unidade não concluída",
    u"Atividade de Prestação de Serviços de Limpeza, Conservação e Manutenção – vale-transporte, "
    u"vale-refeição ou vale-alimentação, fardamento ou uniforme",
    u"Estoque de abertura de bens",
};

const QString g_corpoKovIntToHex = u"CREATE OR ALTER PROCEDURE KOV_INTTOHEX (INPUTNUMBER INTEGER)\r"
                                   u"RETURNS (OUTPUTNUMBER VARCHAR(8))\r"
                                   u"AS\r"
                                   u"DECLARE VARIABLE Q INTEGER;\r"
                                   u"DECLARE VARIABLE R INTEGER;\r"
                                   u"DECLARE VARIABLE T INTEGER;\r"
                                   u"DECLARE VARIABLE H VARCHAR(8);\r"
                                   u"BEGIN\r"
                                   u"  T = INPUTNUMBER;\r"
                                   u"  H = '';\r"
                                   u"  WHILE (1 = 1) DO\r"
                                   u"  BEGIN\r"
                                   u"    R = MOD(T, 16);\r"
                                   u"    Q = (T - R) / 16;\r"
                                   u"    IF (R > 9) THEN\r"
                                   u"      H = SUBSTRING('ABCDEF' FROM R - 9 FOR 1) || H;\r"
                                   u"    ELSE\r"
                                   u"      H = CAST(R AS CHAR(1)) || H;\r"
                                   u"    T = Q;\r"
                                   u"    IF (T = 0) THEN\r"
                                   u"      LEAVE;\r"
                                   u"  END\r"
                                   u"  OUTPUTNUMBER = H;\r"
                                   u"  SUSPEND;\r"
                                   u"END"_s;

const QString g_corpoKovUuidToChar =
    u"CREATE OR ALTER PROCEDURE KOV_UUID_TO_CHAR (TEXT CHAR(16) CHARACTER SET OCTETS NOT NULL)\r"
    u"RETURNS (UUID VARCHAR(40))\r"
    u"AS\r"
    u"DECLARE VARIABLE I INTEGER;\r"
    u"DECLARE VARIABLE C INTEGER;\r"
    u"DECLARE VARIABLE H VARCHAR(8);\r"
    u"BEGIN\r"
    u"  UUID = '';\r"
    u"  I = 1;\r"
    u"  WHILE (I <= OCTET_LENGTH(TEXT)) DO\r"
    u"  BEGIN\r"
    u"    C = ASCII_VAL(SUBSTRING(TEXT FROM I FOR 1));\r"
    u"    IF (C < 0) THEN\r"
    u"      C = C + 256;\r"
    u"    SELECT OUTPUTNUMBER FROM KOV_INTTOHEX(:C) INTO :H;\r"
    u"    IF (C < 16) THEN\r"
    u"      H = '0' || H;\r"
    u"    UUID = UUID || H;\r"
    u"    IF (I IN (4, 6, 8, 10)) THEN\r"
    u"      UUID = UUID || '-';\r"
    u"    I = I + 1;\r"
    u"  END\r"
    u"  SUSPEND;\r"
    u"END"_s;

const QString g_corpoKovUuid = u"CREATE OR ALTER PROCEDURE KOV_UUID\r"
                               u"RETURNS (ID VARCHAR(36))\r"
                               u"AS\r"
                               u"DECLARE VARIABLE U CHAR(16) CHARACTER SET OCTETS;\r"
                               u"BEGIN\r"
                               u"  SELECT GEN_UUID() FROM RDB$DATABASE INTO :U;\r"
                               u"  SELECT UUID FROM KOV_UUID_TO_CHAR(:U) INTO :ID;\r"
                               u"  SUSPEND;\r"
                               u"END"_s;
} // namespace

// --- routines the steps of this series share ---

QString TAtualizacaoBaseDados::Configuracao(const char *pVariavel)
{
    return qEnvironmentVariable(pVariavel);
}

void TAtualizacaoBaseDados::AtualizaGeradorIdentidade(const QString &pTabela,
                                                      const QString &pGerador,
                                                      const QString &pTrigger,
                                                      const QString &pCampo, bool pSempre)
{
    // Rows an older program or an earlier run wrote keep their numbers: new ones follow them.
    AtualizaGeradorAlemDoMaior(pTabela, pCampo, pGerador);
    const QString atribui = u"NEW.%1 = GEN_ID(%2, 1);"_s.arg(pCampo, pGerador);
    fbAtualizaTrigger(pTabela, pTrigger, 0,
                      pSempre
                          ? u"BEGIN\r  "_s + atribui + u"\rEND"_s
                          : u"BEGIN\r  IF (NEW.%1 IS NULL OR NEW.%1 = 0) THEN\r    "_s.arg(pCampo)
                                + atribui + u"\rEND"_s);
}

void TAtualizacaoBaseDados::AtualizaGeradoresIdentidade(
    std::span<const TIdentidadePassos23> pIdentidades)
{
    for (const TIdentidadePassos23 &identidade : pIdentidades)
        AtualizaGeradorIdentidade(QString::fromUtf16(identidade.tabela),
                                  QString::fromUtf16(identidade.gerador),
                                  QString::fromUtf16(identidade.trigger));
}

void TAtualizacaoBaseDados::AtualizaGeradorAlemDoMaior(const QString &pTabela,
                                                       const QString &pCampo,
                                                       const QString &pGerador, qint64 pMinimo)
{
    qint64 maior = 0;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COALESCE(MAX("_s + identificadorSql(pCampo) + u"), 0) FROM "_s
                + identificadorSql(pTabela));
        qry.Open();
        maior = qry.Fields(0).AsLargeInt();
    }
    fbAtualizaGenerator(pGerador, std::max(maior, pMinimo));
}

void TAtualizacaoBaseDados::AtualizaParaDivColuna(const QString &pIdDescricao, const QString &pTipo,
                                                  const QString &pColuna, const QString &pValor)
{
    if (VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIV"_s, 10, pIdDescricao))
        return;
    fbAtualizaDados(u"I"_s, u"PARADIV"_s, u"ID_DESCRICAO, TIPO, "_s + pColuna,
                    TCondicao(u":ID, :TIPO, :VALOR"_s)
                        .Valor(u"ID"_s, pIdDescricao)
                        .Valor(u"TIPO"_s, pTipo)
                        .Valor(u"VALOR"_s, pValor.isEmpty() ? QVariant() : QVariant(pValor)));
}

// --- step MDFE ---

void TAtualizacaoBaseDados::PAtualizaScriptMDFE(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script MDFE"_s, [&] {
        AtualizaGeradoresIdentidade(g_identidadesMdfe);
        const QString versao = u"3.00"_s;
        for (const char16_t *estado : g_estadosMdfe) {
            for (const QString &ambiente : {u"1"_s, u"2"_s}) {
                for (const auto &[tipo, servico] : g_servicosMdfe)
                    AlterarWebServiceMDFe(
                        QString::fromUtf16(estado), ambiente, QString::fromUtf16(tipo),
                        PassosRunner::UrlServicoMdfe(ambiente, QString::fromUtf16(servico)), versao);
            }
        }
        AlteraMDFeXSD(1, 1, u"mdfe_v3.00.xsd"_s, versao);
        AlteraMDFeXSD(2, 2, u"mdfeTiposBasico_v3.00.xsd"_s, versao);
        AlteraMDFeXSD(3, 3, u"tiposGeralMDFe_v3.00.xsd"_s, versao);
        AlteraMDFeXSD(4, 4, u"enviMDFe_v3.00.xsd"_s, versao);
        AtualizaGeradorAlemDoMaior(u"MDFEXSD"_s, u"ID"_s, u"GEN_MDFEXSD_ID"_s);
        fbAtualizaGenerator(u"GEN_MDFE_LOTE"_s);
        fbAtualizaEstruturaIndex(u"MDFE_IDX1"_s, u"MDFE"_s, u"ID"_s, true, true);
        fbAtualizaEstruturaIndex(u"CTE_IDX2"_s, u"CTE"_s, u"DATAEMISSAO, NUMEROCTE"_s);
        fbAtualizaEstruturaIndex(u"MDFEXSD_IDX1"_s, u"MDFEXSD"_s, u"ORDEM"_s, true);
        // The type letter says integer while the value column is the date one.
        AtualizaParaDivColuna(u"DATAVERSAOMDFE"_s, u"I"_s, u"CAMPODATE"_s, QString());
        for (const char16_t *estado : g_estadosMdfe) {
            for (const QString &ambiente : {u"1"_s, u"2"_s})
                AlterarWebServiceMDFe(QString::fromUtf16(estado), ambiente, u"10"_s, g_qrCodeMdfe,
                                      versao);
        }
    });
}

// --- step 23.08 ---

void TAtualizacaoBaseDados::PAtualizaScript2308(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 23.08"_s, [&] {
        AtualizaParaDiv(u"UF_CONTRANFPRODRURALMOD4"_s, u"S"_s, QString(), false);
        for (const TMensagemSefazPassos23 &mensagem : g_mensagens2308) {
            const QString codigo = QString::fromUtf16(mensagem.codigo);
            const QString contexto = codigo == u"936"_s
                                         ? u"Atualização de tradução  Mensagem Sefaz 936"_s
                                         : u"Atualização de tradução de Mensagem Sefaz "_s + codigo;
            ExecutaSQL(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                       u"MENSAGEMAMIGAVEL) VALUES (:CODIGO, 'SEFAZ', :REGRA, :MENSAGEM) "
                       u"MATCHING (CODIGO)"_s,
                       contexto, true,
                       TCondicao()
                           .Valor(u"CODIGO"_s, codigo)
                           .Valor(u"REGRA"_s, QString::fromUtf16(mensagem.regra))
                           .Valor(u"MENSAGEM"_s, QString::fromUtf16(mensagem.mensagem)));
        }
        PCompletaConfigCodigoBeneficio();
        PHabilitaCodigosBeneficioUsados();
        PMarcaCodigosBeneficioObrigatorios();
        AtualizaParaDiv(u"LINKDOWNLOADACESSOREMOTO"_s, u"S"_s,
                        Configuracao("TARNOVELISK_LINK_DOWNLOAD_ACESSO_REMOTO"), false);
        AtualizaParaDiv(u"NOMEAPLICATIVOACESSOREMOTO"_s, u"S"_s, u"Support-LogMeInRescue.exe"_s,
                        false);
        AtualizaParaDiv(u"TELEFONECONTATOKOV"_s, u"S"_s,
                        Configuracao("TARNOVELISK_TELEFONE_SUPORTE"), false);
        AtualizaGeradorIdentidade(u"RESTITUICAOICMSSTDEV"_s, u"GEN_RESTITUICAOICMSSTDEV_ID"_s,
                                  u"RESTITUICAOICMSSTDEV_BI0"_s);
        AtualizaGeradorIdentidade(u"RESTITUICAOICMSSTENTDEV"_s, u"GEN_RESTITUICAOICMSSTENTDEV_ID"_s,
                                  u"RESTITUICAOICMSSTENTDEV_BI0"_s);
        AtualizaDavRelatorios(8, u"Agrupado por Ambiente"_s, 0);
        AtualizaParaDiv(u"UF_OBRIGA_CBENEF"_s, u"S"_s, u"PR,RJ,RS"_s, false);
        AtualizaParaDiv(u"UF_INFO_SEM_CBENEF"_s, u"S"_s, QString(), false);
        AtualizaParaDivEmp(u"GERACAIXALIQUIDACAORECEBER"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           QString(), u"0"_s, QString());
        AtualizaParaDiv(u"BLOQUEIAVENDA_CBENEF"_s, u"S"_s, QString(), false);
        AtualizaParaDiv(u"UF_EXIGE_ICMSDESONERADO"_s, u"S"_s, QString(), false);
        PAtualizaMotivosDesoneracao();
        AtualizaParaDivEmp(u"RECEBERAVISTACOMODINHEIRO_NFE"_s, u"I"_s, u"CAMPOINTEGER"_s, u"1"_s,
                           QString(), u"0"_s, QString());
        AtualizaParaDiv(u"HORARIO_VERAO_ATIVO"_s, u"I"_s, u"0"_s, false);
        AtualizaGeradorIdentidade(u"AJUSTESBCPISCOFINS"_s, u"GEN_AJUSTESBCPISCOFINS_ID"_s,
                                  u"AJUSTESBCPISCOFINS_BI0"_s);
        PAtualizaCodAjustesBCPisCofins();
        AtualizaParaDiv(u"CST_AJUSTES_PIS_COFINS"_s, u"S"_s, u"01,02,03,04,05,06,07,08,09,49,99"_s,
                        false);
        AtualizaParaDiv(u"VALIDAFORMAPGTOVINCULADAAOPRAZO"_s, u"I"_s, u"0"_s, false);
    });
}

void TAtualizacaoBaseDados::PHabilitaCodigosBeneficioUsados()
{
    try {
        std::vector<std::pair<QString, QString>> pares;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT DISTINCT F.ESTADO, SUBSTRING(I.CODTRIBUT FROM 2 FOR 2) FROM NFSAIDI I "
                    u"JOIN FILIAIS F ON F.CODEMPRESA = I.CODEMPRESA WHERE I.CODTRIBUT IS NOT NULL "
                    u"AND I.CODTRIBUT <> '' ORDER BY 1, 2"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                pares.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsString());
        }
        for (const auto &[estado, cst] : pares) {
            // Situation 00 takes no benefit code.
            if (cst.trimmed() == u"00"_s)
                continue;
            ExecutaSQL(u"UPDATE CODIGOBENEFICIO_CONFIG SET HABILITADO = 1 WHERE "
                       u"TIPOCODTRIBUTARIO = 0 AND UF = :UF AND CODIGOTRIBUTARIO = :CODTRIB"_s,
                       u"Erro ao atualizar estrutura de configuração dos códigos de benefício."_s,
                       true, TCondicao().Valor(u"UF"_s, estado).Valor(u"CODTRIB"_s, cst));
        }
    } catch (const std::exception &e) {
        RegistraErro(u"Erro ao atualizar estrutura de configuração dos códigos de benefício."_s,
                     u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PMarcaCodigosBeneficioObrigatorios()
{
    const auto marca = [&](const QString &pUF, const QString &pCodigos) {
        // A state no active branch is in has no configuration rows to mark.
        if (!VerificaExistencia(u"UF||CODIGOTRIBUTARIO"_s, u"CODIGOBENEFICIO_CONFIG"_s, 10,
                                pUF + u"20"_s))
            return;
        fbAtualizaDados(u"A"_s, u"CODIGOBENEFICIO_CONFIG"_s, u"OBRIGATORIO = 1"_s,
                        TCondicao(u"UF = :UF AND CODIGOTRIBUTARIO IN ("_s + pCodigos + u")"_s)
                            .Valor(u"UF"_s, pUF));
    };
    marca(u"RJ"_s, u"'20','30','40','51','70'"_s);
    marca(u"PR"_s, u"'10','20','30','40','41','50','51','60','70'"_s);
}

void TAtualizacaoBaseDados::PAtualizaMotivosDesoneracao()
{
    for (const TCodigoDescrito &motivo : g_motivosDesoneracao) {
        if (VerificaExistencia(u"CODIGO_MOTIVO"_s, u"MOTIVO_DESONERACAO"_s, 10,
                               QString::number(motivo.codigo)))
            continue;
        fbAtualizaDados(u"I"_s, u"MOTIVO_DESONERACAO"_s,
                        u"CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS"_s,
                        TCondicao(u":CODIGO, :DESCRICAO, :CSTS"_s)
                            .Valor(u"CODIGO"_s, motivo.codigo)
                            .Valor(u"DESCRICAO"_s, QString::fromUtf16(motivo.descricao))
                            .Valor(u"CSTS"_s, QString::fromUtf16(motivo.complemento)));
    }
}

void TAtualizacaoBaseDados::PAtualizaCodAjustesBCPisCofins()
{
    for (const TCodigoDescrito &ajuste : g_ajustesBCPisCofins) {
        if (VerificaExistencia(u"CODIGO"_s, u"CODAJUSTESBCPISCOFINS"_s, 10,
                               QString::number(ajuste.codigo)))
            continue;
        fbAtualizaDados(u"I"_s, u"CODAJUSTESBCPISCOFINS"_s, u"CODIGO, DESCRICAO, DATA_INICIO"_s,
                        TCondicao(u":CODIGO, :DESCRICAO, '01.01.2011'"_s)
                            .Valor(u"CODIGO"_s, ajuste.codigo)
                            .Valor(u"DESCRICAO"_s, QString::fromUtf16(ajuste.descricao)));
    }
}

// --- step 23.09 ---

void TAtualizacaoBaseDados::PAtualizaScript2309(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 23.09"_s, [&] {
        PAtualizaNaturezaBaseCalculoCredito();
        AtualizaGeradorIdentidade(u"DEMAISOPERACOESCREDITO"_s, u"GEN_DEMAISOPERACOES_ID"_s,
                                  u"DEMAISOPERACOESCREDITO_BI0"_s);
        // Access rights live in a table of the product line's base schema a new database lacks.
        if (VerificaExistencia({}, u"ACESSOS"_s, 1))
            ExecutaSQL(
                u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) "
                u"SELECT A.USUARIO, A.SISTEMAC, 'PREVENDA', A.NIVELACESS, :EXTENSO FROM "
                u"ACESSOS A LEFT JOIN ACESSOS P ON P.USUARIO = A.USUARIO AND "
                u"P.OPCAOMENU = 'PREVENDA' WHERE A.OPCAOMENU = 'DAV' AND P.USUARIO IS NULL"_s,
                u"Não foi possível atualizar o acesso da Pré-venda."_s, true,
                TCondicao().Valor(
                    u"EXTENSO"_s,
                    u"Movimentos ->Faturamento ->Vendas ->Pré-Venda ->Pré - Venda"_s));
        AtualizaGeradorIdentidade(u"PROCESSOREFERENCIADO"_s, u"GEN_PROCESSOREFERENCIADO_ID"_s,
                                  u"PROCESSOREFERENCIADO_BI0"_s);
        if (VerificaExistencia({}, u"CLIENTEPROSPECCAO"_s, 1)) {
            fbAtualizaCampo(u"CLIENTEPROSPECCAO"_s, u"CPFDEVEDORSOLIDARIO"_s, u"VARCHAR14"_s,
                            QString(), QString());
            fbAtualizaCampo(u"CLIENTEPROSPECCAO"_s, u"NOMEDEVEDORSOLIDARIO"_s, u"VARCHAR60"_s,
                            QString(), QString());
        }
        fbAtualizaDados(u"A"_s, u"REGIMEESPECIAL"_s, u"EMBASAMENTOFISCAL = :TEXTO"_s,
                        TCondicao(u"TIPO = 1 AND PERIODOFINAL <= '02.08.2017' AND "
                                  u"COALESCE(EMBASAMENTOFISCAL, '') = ''"_s)
                            .Valor(u"TEXTO"_s, u"Art. 11 da Resolução nº 4929/2016"_s));
        AtualizaParaDivEmp(u"TEXTODENAOCOBRANCAFCP"_s, u"S"_s, u"CAMPOSTRING"_s, QString(),
                           QString(), u"0"_s, QString());
        AtualizaParaDiv(u"UF_GERARDIFALSIMPLESNACIONAL"_s, u"S"_s, u"MG"_s, false);
        // The key the runner widens with OPERACAO at every start holds these columns already.
        PGaranteChavePrimaria(u"CSOSN_PROD"_s, u"PK_CSOSN_PROD"_s,
                              u"CODCSOSN, CODPROD, TIPOPESSOA"_s);
        if (!VerificaExistencia(u"TABELA||CAMPO||NOMEFORM"_s, u"VARCOREL"_s, 10,
                                u"CSOSN_PRODCODCSOSNFPROPRODU"_s))
            fbAtualizaDados(u"I"_s, u"VARCOREL"_s,
                            u"ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, PADRAO, "
                            u"SELECIONADO, TAMANHO"_s,
                            TCondicao(u"999, 'CSOSN_PROD', 'CODCSOSN', 'FPROPRODU', :DESCRICAO, "
                                      u"999, 'N', 'N', 4"_s)
                                .Valor(u"DESCRICAO"_s, u"CSOSN PADRÃO"_s));
        fbAtualizaTrigger(u"LOTES"_s, u"LOTES_ID"_s, 0,
                          u"BEGIN\r  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN\r"
                          u"    NEW.ID = GEN_ID(GEN_LOTES_ID, 1);\rEND"_s);
        AtualizaParaDivEmp(u"INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"_s, u"I"_s, u"CAMPOINTEGER"_s,
                           u"1"_s, QString(), u"0"_s, QString());
        // The type letter says integer while the list is kept in the text column.
        AtualizaParaDivColuna(u"UFSNFCESV"_s, u"I"_s, u"CAMPOSTRING"_s,
                              u"AC;AL;AP;BA;DF;ES;MA;PA;PB;PI;RJ;RN;RO;RR;SE;TO;"_s);
        PCriaGeneratorsLocalizacao();
        if (UsaEstoqueLocal())
            PAtualizaProcReprocessaMovEstoqueLocal();
        fbAtualizaGenerator(u"GEN_CODGRADE_JAVA"_s);
        PCriaProceduresUUID();
        fbAtualizaTrigger(u"PRECLIENTE"_s, u"PRECLIENTE_BI0"_s, 0,
                          u"BEGIN\r  IF (NEW.ID IS NULL OR TRIM(NEW.ID) = '') THEN\r"
                          u"    EXECUTE PROCEDURE KOV_UUID RETURNING_VALUES NEW.ID;\rEND"_s);
        AtualizaParaDiv(u"UF_NAOACEITASOMENTESERVICONFCE"_s, u"S"_s,
                        u"AC,AL,AM,BA,MG,MS,PB,PR,PE,RJ,RN,SP,SE,TO"_s, false);
        if (VerificaExistencia(u"FK_PEDIDOSTATUS"_s, u"PEDIDOC"_s, 4))
            ExecutaSQL(u"ALTER TABLE PEDIDOC DROP CONSTRAINT FK_PEDIDOSTATUS"_s,
                       u"Não foi possível atualizar FK_PEDIDOSTATUS da tabela PEDIDOC"_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaNaturezaBaseCalculoCredito()
{
    int codigo = 0;
    for (const char16_t *descricao : g_naturezasBaseCredito) {
        ++codigo;
        if (VerificaExistencia(u"CODIGO"_s, u"NATUREZABASECALCULOCREDITO"_s, 10,
                               QString::number(codigo)))
            continue;
        fbAtualizaDados(u"I"_s, u"NATUREZABASECALCULOCREDITO"_s, u"CODIGO, DESCRICAO"_s,
                        TCondicao(u":CODIGO, :DESCRICAO"_s)
                            .Valor(u"CODIGO"_s, codigo)
                            .Valor(u"DESCRICAO"_s, QString::fromUtf16(descricao)));
    }
}

void TAtualizacaoBaseDados::PCriaGeneratorsLocalizacao()
{
    try {
        QStringList filiais;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                filiais << qry.Fields(0).AsString().trimmed();
        }
        for (const QString &filial : std::as_const(filiais))
            fbAtualizaGenerator(u"GEN_LOCALIZACAO"_s + filial);
    } catch (const std::exception &e) {
        RegistraErro(u"Erro ao criar os generators das multiplas localizações"_s,
                     u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PCriaProceduresUUID()
{
    ExecutaSQL(g_corpoKovIntToHex, u"Falha ao atualizar Procedure KOV_INTTOHEX."_s, false);
    ExecutaSQL(g_corpoKovUuidToChar, u"Falha ao atualizar Procedure KOV_UUID_TO_CHAR."_s, false);
    ExecutaSQL(g_corpoKovUuid, u"Falha ao atualizar Procedure KOV_UUID."_s, false);
}

// --- steps FCP text, reconciliation and credit bureaus ---

void TAtualizacaoBaseDados::PAtualizaTextoNaoCobrancaFCP(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script Texto Não Cobrança FCP"_s, [&] {
        ExecutaSQL(u"UPDATE PARADIVEMP SET CAMPOSTRING = :TEXTO WHERE ID_DESCRICAO = "
                   u"'TEXTODENAOCOBRANCAFCP' AND ID_CODEMPRESA IN (SELECT CODEMPRESA FROM FILIAIS "
                   u"WHERE ESTADO = 'RJ' AND FILIALATIVA = 'S')"_s,
                   u"Erro ao inserir o texto de nao cobranca do FCP."_s, true,
                   TCondicao().Valor(u"TEXTO"_s, u"Nao houve cobranca de Fundo Estadual de Combate "
                                                 u"a Pobreza e as Desigualdades Sociais"_s));
    });
}

void TAtualizacaoBaseDados::PAtualizaConciliacao(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script Conciliação"_s, [&] {
        AtualizaGeradorIdentidade(u"CONCILIACAO"_s, u"GEN_CONCILIACAO_ID"_s, u"CONCILIACAO_BI0"_s);
        AtualizaGeradorIdentidade(u"CONCILIACAOITEM"_s, u"GEN_CONCILIACAOITEM_ID"_s,
                                  u"CONCILIACAOITEM_BI0"_s);
    });
}

void TAtualizacaoBaseDados::PAtualizaScriptNegativacao(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Erro ao executar script de negativação SPC e Serasa"_s, [&] {
        for (const QString &gerador :
             {u"GEN_NEGATIVACAO_ID"_s, u"GEN_LOGNEGATIVACAO_ID"_s, u"GEN_ORGAONEGATIVACAO_ID"_s,
              u"GEN_PRODUTONEGATIVACAO_ID"_s})
            fbAtualizaGenerator(gerador);
        const QString orgao = u"UPDATE OR INSERT INTO ORGAONEGATIVACAO (IDORGAO, NOMEORGAO) "
                              u"VALUES (:ID, :NOME)"_s;
        ExecutaSQL(orgao, u"Erro ao inserir/atualizar orgão de negativação 1."_s, true,
                   TCondicao().Valor(u"ID"_s, 1).Valor(u"NOME"_s, u"SPC"_s));
        ExecutaSQL(orgao, u"Erro ao inserir/atualizar orgão de negativação 2."_s, true,
                   TCondicao().Valor(u"ID"_s, 2).Valor(u"NOME"_s, u"SERASA"_s));
        ExecutaSQL(u"UPDATE OR INSERT INTO PRODUTONEGATIVACAO (IDPRODUTO, IDORGAONEGATIVACAO, "
                   u"NOMEPRODUTO) VALUES (1, 1, 'SPC')"_s,
                   u"Erro ao inserir/atualizar produto de negativação 1."_s, false);
    });
}
