// Labelled steps NOVA NFCE, 22.06B, 22.12, CTE, 23.04 and TIPOEMISSAO CTE-MDFE of the newer
// upgrader, and the refresh of the maker's service links that every run ends with. Every change
// tests the database first or is an upsert, so a step that failed halfway runs again whole
// without harm.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"

using namespace Qt::StringLiterals;

namespace {
// Operator permissions of the NFC-e checkout; only the chat is granted by default.
const std::tuple<int, const char16_t *, int> g_permissoesOperador[] = {
    {1, u"Abertura manual de gaveta de dinheiro", 0},
    {2, u"Acessar histórico do cliente", 0},
    {3, u"Alteração de item", 0},
    {4, u"Alterar cliente já cadastrado", 0},
    {5, u"Aplicar desconto em liquidação de contas a receber", 0},
    {6, u"Cadastrar cliente", 0},
    {7, u"Cancelar NFC-e", 0},
    {8, u"Cancelar venda", 0},
    {9, u"Devolução de mercadorias", 0},
    {10, u"Exclusão de item", 0},
    {11, u"Lançamentos avulsos de caixa", 0},
    {12, u"Liquidação de contas a receber", 0},
    {18, u"Acessar chat", 1},
};

// Sales limits per state for unnamed customers (value, name required).
const std::tuple<const char16_t *, int, int> g_limitesPorEstado[] = {
    {u"AC", 10000, 0}, {u"AL", 10000, 0}, {u"AM", 10000, 0}, {u"AP", 10000, 0}, {u"BA", 500, 0},
    {u"CE", 10000, 0}, {u"DF", 10000, 0}, {u"ES", 10000, 0}, {u"GO", 10000, 0}, {u"MA", 10000, 0},
    {u"MG", 3000, 0},  {u"MS", 10000, 0}, {u"MT", 10000, 0}, {u"PA", 10000, 0}, {u"PB", 500, 1},
    {u"PE", 5000, 0},  {u"PI", 10000, 0}, {u"PR", 10000, 0}, {u"RJ", 10000, 0}, {u"RN", 10000, 0},
    {u"RO", 10000, 0}, {u"RR", 10000, 0}, {u"RS", 10000, 0}, {u"SC", 10000, 0}, {u"SE", 5000, 0},
    {u"SP", 10000, 0}, {u"TO", 3000, 0},
};

const QString g_h1 = u"Verifique a Inscrição Estadual da Filial em: \"Cadastros > Filiais > "
                     u"Filiais\"."_s;
const QString g_h2 = u"Verifique a Inscrição Estadual da Filial em: \"Cadastros > Filiais> "
                     u"Filiais\"."_s;
const QString g_h3 = u"Verifique a Inscrição Estadual do Cliente em \"Cadastros > Clientes > "
                     u"Clientes\"."_s;
const QString g_h4 = u"Verifique a Inscrição Estadual do cliente em: \"Cadastros > Clientes > "
                     u"Clientes\"."_s;

// Rejection code, rule, addition to the rule and hint.
const std::tuple<const char16_t *, const char16_t *, const char16_t *, const QString *>
    g_mensagensIE[] = {
        {u"209", u"IE do emitente inválida", u"", &g_h1},
        {u"210", u"IE do destinatário inválida", u"", &g_h3},
        {u"229", u"IE do emitente não informada", u"", &g_h1},
        {u"230", u"IE do emitente não cadastrada", u"", &g_h2},
        {u"231", u"IE do emitente não vinculada ao CNPJ", u" do mesmo", &g_h2},
        {u"232", u"IE do destinatário não informada", u"", &g_h4},
        {u"233", u"IE do destinatário não cadastrada", u"", &g_h4},
        {u"234", u"IE do destinatário não vinculada ao CNPJ", u" do mesmo", &g_h4},
};

// TABELA, CAMPO, VALOR and CFOP of the documents' allowed CFOP codes.
const std::tuple<const char16_t *, const char16_t *, const char16_t *, const char16_t *>
    g_cfopsOperacao[] = {
        {u"CDOPERC", u"NFAJUSTEICMSST", u"1", u"5606"},
        {u"CDOPERC", u"NFAJUSTEICMSST", u"2", u"1603"},
        {u"CDOPERC", u"NFAJUSTEICMSST", u"2", u"6603"},
        {u"PEDIDOESTORNO", u"NFESTORNO", u"1", u"1949"},
        {u"PEDIDOESTORNO", u"NFESTORNO", u"1", u"2949"},
        {u"PEDIDOESTORNO", u"NFESTORNO", u"1", u"5949"},
        {u"PEDIDOESTORNO", u"NFESTORNO", u"1", u"6949"},
};

const std::tuple<int, const char16_t *, const char16_t *> g_verticais[] = {
    {1, u"CASA E CONSTRUÇÃO",
     u"Materiais de Construção, Materiais Elétricos, Materiais Hidráulicos, Tintas, Acabamentos, "
     u"Decoração e Jardinagem, Ferragens e Ferramentas,Madeiras e Artefatos"},
    {2, u"AUTO PEÇAS", u"Pneus, Acessórios e Serviços Automotivos"},
    {3, u"MODA E BELEZA",
     u"Vestuários, Bijuterias, Cosméticos, Óticas, Calçados, Tecidos, Aviamentos, Jóias e "
     u"Relógios "},
    {4, u"MULTI VAREJO",
     u"Agropecuárias, Embalagens e Descartáveis,    Enxovais, Esporte e Lazer, Móves e Eletros, "
     u"Telefonia, Livraria e Papelaria, Bikes e Acessórios, Utilitários, Brinquedos e "
     u"Presentes"},
    {5, u"ATACADISTA DISTRIBUIDOR", u"Atacadista Distribuidor"},
    {6, u"ALIMENTAÇÃO",
     u"Açougues e Casa de Carnes, Hortifruti e Sacolão, Padarias e Lanchonetes, Supermercados, "
     u"Empórios e Mercearias"},
};

// The NF-e 4.00 services, types 1 to 6, by the name that ends their address.
const char16_t *const g_servicosNFe4[] = {u"NFeStatusServico4",  u"NFeAutorizacao4",
                                          u"NFeRetAutorizacao4", u"NFeRecepcaoEvento4",
                                          u"NFeInutilizacao4",   u"NFeConsultaProtocolo4"};

// The published hosts of a CT-e authority (production, homologation) and the way its
// addresses end; services 1 to 6 by name.
struct TAutorizadorCTePassos22
{
    const char16_t *uf;
    const char16_t *producao;
    const char16_t *homologacao;
    bool svrs; ///< addresses "<host>/ws/<service>/<service>.asmx"
};

const TAutorizadorCTePassos22 g_autorizadoresCTePassos22[] = {
    {u"31", u"https://cte.fazenda.mg.gov.br/cte/services/",
     u"https://hcte.fazenda.mg.gov.br/cte/services/", false},
    {u"35", u"https://nfe.fazenda.sp.gov.br/cteWEB/services/",
     u"https://homologacao.nfe.fazenda.sp.gov.br/cteWEB/services/", false},
    {u"41", u"https://cte.fazenda.pr.gov.br/cte/",
     u"https://homologacao.cte.fazenda.pr.gov.br/cte/", false},
    {u"43", u"https://cte.svrs.rs.gov.br", u"https://cte-homologacao.svrs.rs.gov.br", true},
    {u"50", u"https://producao.cte.ms.gov.br/ws/", u"https://homologacao.cte.ms.gov.br/ws/", false},
    // The two virtual authorities: Rio Grande do Sul's and São Paulo's.
    {u"98", u"https://cte.svrs.rs.gov.br", u"https://cte-homologacao.svrs.rs.gov.br", true},
    {u"99", u"https://nfe.fazenda.sp.gov.br/cteWEB/services/",
     u"https://homologacao.nfe.fazenda.sp.gov.br/cteWEB/services/", false},
};

const char16_t *const g_servicosCTePassos22[] = {u"CteStatusServico", u"CteRecepcao",
                                                 u"CteRetRecepcao",   u"CteRecepcaoEvento",
                                                 u"CteInutilizacao",  u"CteConsulta"};

const std::pair<const char16_t *, const char16_t *> g_qrCodeCTePassos22[] = {
    {u"31", u"https://cte.fazenda.mg.gov.br/portalcte/sistema/qrcode.xhtml"},
    {u"35", u"https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"},
    {u"41", u"http://www.fazenda.pr.gov.br/cte/qrcode"},
    {u"43", u"https://dfe-portal.svrs.rs.gov.br/cte/qrCode"},
    {u"50", u"http://www.dfe.ms.gov.br/cte/qrcode"},
    {u"51", u"https://www.sefaz.mt.gov.br/cte/qrcode"},
    {u"98", u"https://dfe-portal.svrs.rs.gov.br/cte/qrCode"},
    {u"99", u"https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode"},
};

using TIdentidadePassos22 = TAtualizacaoBaseDados::TIdentidade;

const TIdentidadePassos22 g_identidadesCTeAntes[] = {
    {u"CTE", u"GEN_CTE_ID", u"CTE_BI0"},
    {u"CTENFE", u"GEN_CTENFE_ID", u"CTENFE_BI0"},
    {u"NUMEROCTE", u"GEN_NUMEROCTE_ID", u"NUMEROCTE_BI0"},
    {u"CONFIGURACOESCTE", u"GEN_CONFIGURACOESCTE_ID", u"CONFIGURACOESCTE_BI0"},
    {u"WEBSERVICESCTE", u"GEN_WEBSERVICESCTE_ID", u"WEBSERVICESCTE_BI0"},
    {u"HISTORICOCTE", u"GEN_HISTORICOCTE_ID", u"HISTORICOCTE_BI0"},
};

const TIdentidadePassos22 g_identidadesCTeDepois[] = {
    {u"TRADUCAOEXCECOES", u"GEN_TRADUCAOEXCECOES_ID", u"TRADUCAOEXCECOES_BI0"},
    {u"COMPONENTECTE", u"GEN_COMPONENTECTE_ID", u"COMPONENTECTE_BI0"},
    {u"OBSERVACOESCONTRIBUINTECTE", u"GEN_OBSERVCONTRIBCTE_ID", u"OBSERVCONTRIBCTE_BI0"},
    {u"OBSERVACOESFISCOCTE", u"GEN_OBSERVACOESFISCOCTE_ID", u"OBSERVACOESFISCOCTE_BI0"},
    {u"QUANTIDADECARGACTE", u"GEN_QUANTIDADECARGACTE_ID", u"QUANTIDADECARGACTE_BI0"},
    {u"CONFIGURACAOPESQUISA", u"GEN_CONFIGURACAOPESQUISA_ID", u"CONFIGURACAOPESQUISA_BI0"},
    {u"CARTACORRECAOCTE", u"GEN_CARTACORRECAOCTE_ID", u"CARTACORRECAOCTE_BI0"},
    {u"INFORMACAOCORRECAOCTE", u"GEN_INFORMACAOCORRECAOCTE_ID", u"INFORMACAOCORRECAOCTE_BI0"},
    {u"INUTILIZACAOCTE", u"GEN_INUTILIZACAOCTE_ID", u"INUTILIZACAOCTE_BI0"},
    {u"CTEXSD", u"GEN_CTEXSD_ID", u"CTEXSD_BI0"},
    {u"CERTIFICADOCTE", u"GEN_CERTIFICADOCTE_ID", u"CERTIFICADOCTE_BI0"},
    {u"DOCUMENTOEMUSO", u"GEN_DOCUMENTOEMUSO_ID", u"DOCUMENTOEMUSO_BI0"},
};

struct TTraducao
{
    const char16_t *codigo;
    const char16_t *excecao;
    const char16_t *retorno; ///< nullptr: the same text as the exception
};

const TTraducao g_traducoes[] = {
    {u"", u"The requested operation has been cancelled by the user",
     u"Certificado digital não selecionado."},
    {u"12002", u"Requisição não enviada. TimeOut de Requisição",
     u"O servidor de [servidor] de [rotina] não está respondendo, tente novamente."},
    {u"12007", u"Requisição não enviada. O nome do servidor não pode ser resolvido",
     u"O servidor de [servidor] de [rotina] pode estar inativo ou inoperante, verifique e tente "
     u"novamente."},
    {u"203", u"Rejeicao: Emissor nao habilitado para emissao do CT-e",
     u"Essa filial não está habilitada para emissão de CT-e."},
    {u"503", u"Erro: 503",
     u"O servidor de [servidor] de [rotina] está em manutenção, tente novamente mais tarde."},
    {u"999", u"Rejeicao: Erro nao catalogado", u"Rejeição: Erro não catalogado."},
    {u"663", u"Rejeição: Percurso informado inválido",
     u"O percurso não foi informado, está desordenado ou incompleto. Verifique as informações do "
     u"percurso e tente novamente."},
    {u"241", u"Rejeicao: Um numero da faixa ja foi utilizado",
     u"Rejeição: Um número da faixa já foi utilizado."},
    {u"900",
     u"Rejeição: MDF-e do Regime Especial da Nota fiscal fácil deve ser transmitido "
     u"exclusivamente pelo e-CNPJ da SVRS",
     u"Rejeição: MDF-e do Regime Especial da Nota Fiscal Fácil deve ser transmitido "
     u"exclusivamente pelo aplicativo fornecido pela SEFAZ."},
    {u"901",
     u"Rejeição: MDF-e do Regime Especial da Nota fiscal fácil deve ser assinado exclusivamente "
     u"pelo e-CNPJ da SVRS",
     u"Rejeição: MDF-e do Regime Especial da Nota fiscal fácil deve ser assinado exclusivamente "
     u"pelo aplicativo fornecido pela SEFAZ."},
    {u"902",
     u"Rejeição: Grupo de informações do pedido de emissão da NFF deve ser preenchido apenas "
     u"para forma de emissão NFF",
     u"Rejeição: Caso a forma de emissão seja normal, deve-se retirar o Grupo de Informações do "
     u"pedido de emissão para NFF."},
    {u"903",
     u"Rejeição: Lote de MDF-e não pode conter MDF-e do Regime Especial da Nota Fiscal Fácil",
     u"Rejeição: Lote de MDF-e não pode conter MDF-e do Regime Especial da Nota Fiscal Fácil."},
    {u"904",
     u"Rejeição: Evento de emitente do MDF-e do Regime Especial da Nota fiscal fácil deve ser "
     u"transmitido exclusivamente pelo e-CNPJ da SVRS",
     nullptr},
    {u"733",
     u"Rejeição: Emitente do documento anterior deve ser o mesmo indicado no grupo emiDocAnt",
     u"Rejeição: Emitente do documento anterior deve ser o mesmo  indicado no XML."},
    {u"745",
     u"Rejeição: CPF/CNPJ base do tomador deve ser igual ao CPF/CNPJ base indicado no grupo "
     u"emiDocAnt",
     u"Rejeição: CPF/CNPJ preenchido no Grupo de Documentos Anteriores deve ser igual ao "
     u"CPF/CNPJ do Tomador."},
    {u"900",
     u"Rejeição: CT-e do Regime Especial da Nota fiscal fácil deve ser transmitido "
     u"exclusivamente pelo e-CNPJ da SVRS",
     u"Rejeição: CT-e do Regime Especial da Nota Fiscal Fácil deve ser transmitido "
     u"exclusivamente pelo e-CNPJ da SVRS."},
    {u"901",
     u"Rejeição: CT-e do Regime Especial da Nota fiscal fácil deve ser assinado exclusivamente "
     u"pelo e-CNPJ da SVRS",
     u"Rejeição: CT-e do Regime Especial da Nota Fiscal Fácil deve ser assinado exclusivamente "
     u"pelo e-CNPJ da SVRS."},
    {u"902",
     u"Rejeição: Grupo de informações do pedido de emissão da NFF deve ser preenchido apenas "
     u"para forma de emissão NFF",
     u"CT-e com forma de emissão diferente de \"Regime Especial da Nota Fiscal Fácil\" não pode "
     u"apresentar o grupo de informações do pedido da NFF."},
    {u"903", u"Rejeição: Lote de CT-e não pode conter CT-e do Regime Especial da Nota Fiscal Fácil",
     u"Rejeição: Lote de CT-e não pode conter CT-e do Regime Especial da Nota Fiscal Fácil."},
    {u"904",
     u"Rejeição: Evento de emitente do CT-e do Regime Especial da Nota fiscal fácil deve ser "
     u"transmitido exclusivamente pelo e-CNPJ da SVRS",
     u"Rejeição: Evento de emitente do CT-e do Regime Especial da Nota Fiscal Fácil deve ser "
     u"transmitido exclusivamente pelo e-CNPJ da SVRS."},
    {u"905", u"Rejeição: CPF do autor inválido", u"Rejeição: CPF do autor inválido. "},
    {u"906", u"Rejeição: NFF autorizada apenas pela SVRS",
     u"Rejeição: NFF autorizada apenas pela SVRS."},
};

/// The address of a CT-e service of the authority.
QString urlServicoCTe(const TAutorizadorCTePassos22 &pAutorizador, const QString &pAmbiente,
                      const QString &pServico)
{
    const QString host =
        QString::fromUtf16(pAmbiente == u"1"_s ? pAutorizador.producao : pAutorizador.homologacao);
    if (pAutorizador.svrs)
        return host + u"/ws/"_s + pServico + u"/"_s + pServico + u".asmx"_s;
    return host + pServico + (QStringView(pAutorizador.uf) == u"41" ? u""_s : u".asmx"_s);
}
} // namespace

// --- steps NOVA NFCE and 22.06B ---

void TAtualizacaoBaseDados::PAtualizaScriptNovaNFCe(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script Nova NFCE"_s, [&] {
        for (const auto &[id, descricao, acesso] : g_permissoesOperador)
            ExecutaSQL(u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, DESCRICAO, "
                       u"POSSUIACESSO) SELECT O.CODOPER, :ID, :DESCRICAO, :ACESSO FROM CADOPER O "
                       u"WHERE NOT EXISTS (SELECT 1 FROM CADOPER_PERMISSOES P WHERE P.CODOPER = "
                       u"O.CODOPER AND P.ID_PERMISSAO = :ID)"_s,
                       u"Erro ao inserir permissao de operador ID: %1."_s.arg(id), true,
                       TCondicao()
                           .Valor(u"ID"_s, id)
                           .Valor(u"DESCRICAO"_s, QString::fromUtf16(descricao))
                           .Valor(u"ACESSO"_s, acesso));
        AtualizaGeradorIdentidade(u"LOGCONFIGNFCE"_s, u"GEN_LOGCONFIGNFCE"_s,
                                  u"LOGCONFIGNFCE_BI0"_s, u"ID"_s, true);
        AtualizaGeradorIdentidade(u"OPERADORASADQUIRENTES"_s, u"GEN_OPERADORASADQUIRENTES"_s,
                                  u"OPERADORASADQUIRENTES_BI0"_s, u"ID"_s, true);
        for (const QString &adquirente : {u"CIELO"_s, u"REDECARD"_s, u"STONE"_s, u"GETNET"_s}) {
            if (!VerificaExistencia(u"DESCRICAO"_s, u"OPERADORASADQUIRENTES"_s, 10, adquirente))
                fbAtualizaDados(u"I"_s, u"OPERADORASADQUIRENTES"_s, u"DESCRICAO"_s,
                                TCondicao(u":DESCRICAO"_s).Valor(u"DESCRICAO"_s, adquirente));
        }
        for (const auto &[uf, valor, obrigaNome] : g_limitesPorEstado) {
            const QString estado = QString::fromUtf16(uf);
            if (VerificaExistencia(u"UF"_s, u"LIMITE_CLIENTE_VENDA_UF"_s, 10, estado))
                continue;
            fbAtualizaDados(u"I"_s, u"LIMITE_CLIENTE_VENDA_UF"_s, u"UF,VALOR,OBRIGA_NOME"_s,
                            TCondicao(u":UF, :VALOR, :OBRIGA"_s)
                                .Valor(u"UF"_s, estado)
                                .Valor(u"VALOR"_s, valor)
                                .Valor(u"OBRIGA"_s, obrigaNome));
        }
    });
}

void TAtualizacaoBaseDados::PAtualizaScript2206B(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 22.06"_s, [&] {
        AtualizaMensagemNFe(u"IE"_s, u"XSD"_s, u"IE inválida"_s,
                            u"Verificar Inscrição Estadual do Cliente, do Fornecedor, da "
                            u"Transportadora e/ou da Filial."_s);
        for (const auto &[codigo, regra, adicao, dica] : g_mensagensIE) {
            const QString textoRegra = QString::fromUtf16(regra);
            AtualizaMensagemNFe(QString::fromUtf16(codigo), u"SEFAZ"_s, textoRegra,
                                textoRegra + QString::fromUtf16(adicao) + u".\r"_s + *dica);
        }
        AtualizaVarCoRel(u"PEDIDOI"_s, u"PESO"_s, u"FRLVDPRO"_s, u"PESO UNIT."_s, 10,
                         u"##,##0.000"_s, false, QString(), false);
        AtualizaVarCoRel(u"PEDIDOI"_s, u"PESOTOTAL"_s, u"FRLVDPRO"_s, u"PESO TOTAL"_s, 10,
                         u"##,##0.000"_s, false, QString(), true);
        AtualizaVarCoRel(u"PEDIDOI"_s, u"PESO"_s, u"FRLVDCLIE"_s, u"PESO UNIT."_s, 10,
                         u"##,##0.000"_s, false, QString(), false);
        AtualizaVarCoRel(u"PEDIDOI"_s, u"PESOTOTAL"_s, u"FRLVDCLIE"_s, u"PESO TOTAL"_s, 10,
                         u"##,##0.000"_s, false, QString(), true);
        // Rows written before the trigger carry their own IDs: the generator goes past them.
        AtualizaGeradorAlemDoMaior(u"CFOP_OPERACAO"_s, u"ID"_s, u"GEN_CFOP_OPERACAO"_s);
        fbAtualizaTrigger(u"CFOP_OPERACAO"_s, u"CFOP_OPERACAO_BI0"_s, 0,
                          u"BEGIN\r  New.id = GEN_ID(GEN_CFOP_OPERACAO, 1);\rEND"_s);
        for (const auto &[tabela, campo, valor, cfop] : g_cfopsOperacao) {
            const QString t = QString::fromUtf16(tabela);
            const QString c = QString::fromUtf16(campo);
            const QString v = QString::fromUtf16(valor);
            const QString f = QString::fromUtf16(cfop);
            if (VerificaExistencia(u"TABELA||CAMPO||VALOR||CFOP"_s, u"CFOP_OPERACAO"_s, 10,
                                   t + c + v + f))
                continue;
            fbAtualizaDados(u"I"_s, u"CFOP_OPERACAO"_s, u"TABELA,CAMPO,VALOR,CFOP"_s,
                            TCondicao(u":TABELA, :CAMPO, :VALOR, :CFOP"_s)
                                .Valor(u"TABELA"_s, t)
                                .Valor(u"CAMPO"_s, c)
                                .Valor(u"VALOR"_s, v)
                                .Valor(u"CFOP"_s, f));
        }
        for (const QString &ambiente : {u"1"_s, u"2"_s}) {
            const QString host = ambiente == u"1"_s ? u"https://nfe.sefaz.ms.gov.br"_s
                                                    : u"https://hom.nfe.sefaz.ms.gov.br"_s;
            int tipo = 0;
            for (const char16_t *servico : g_servicosNFe4)
                PAlterarWebServiceVersao(u"MS"_s, QString::number(++tipo), ambiente,
                                         host + u"/ws/"_s + QString::fromUtf16(servico), u"4.00"_s);
            PAlterarWebServiceVersao(u"MS"_s, u"8"_s, ambiente, host + u"/ws/NFeRecepcaoEvento4"_s,
                                     u"4.00"_s);
        }
        AtualizaGeradorIdentidade(u"REGISTRO_0205"_s, u"GEN_IDREG0205"_s, u"REGISTRO_0205_BI0"_s,
                                  u"ID"_s, true);
        AtualizaVerticaisPadrao();
        try {
            ExecutaSQL(u"UPDATE OR INSERT INTO GADGETDAV (CODGADGET, DESCRICAO) VALUES (1, "
                       u"'Ranking de Vendedores') MATCHING (CODGADGET)"_s,
                       u"Erro ao inserir GADGETDAV"_s, false);
        } catch (const std::exception &) {
            // Reported under its own context; the step goes on.
        }
        AtualizaEventoNacional(u"AN"_s);
        AtualizaGeradorIdentidade(u"FECHAMENTOCXAECFC"_s, u"GEN_IDFECHAMENTOCAIXA"_s,
                                  u"FECHAMENTOCXAECFC_BI0"_s, u"IDFECHAMENTOCAIXA"_s, true);
        AtualizaParaDivEmp(u"FATURADAVIMPORTARNF"_s, u"I"_s, u"CAMPOINTEGER"_s, u"1"_s, QString(),
                           u"0"_s, QString());
    });
}

void TAtualizacaoBaseDados::AtualizaVerticaisPadrao()
{
    for (const auto &[codigo, nome, descricao] : g_verticais)
        AtualizaVertical(codigo, QString::fromUtf16(nome), QString::fromUtf16(descricao));
}

void TAtualizacaoBaseDados::AtualizaEventoNacional(const QString &pUF)
{
    for (const QString &ambiente : {u"1"_s, u"2"_s})
        PAlterarWebServiceVersao(pUF, u"8"_s, ambiente,
                                 (ambiente == u"1"_s ? u"https://www.nfe.fazenda.gov.br"_s
                                                     : u"https://hom1.nfe.fazenda.gov.br"_s)
                                     + u"/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"_s,
                                 u"4.00"_s);
}

// --- steps 22.12 and CTE ---

void TAtualizacaoBaseDados::PAtualizaScript2212(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 22.12"_s, [&] {
        AtualizaParaDivEmp(u"ENVIARSEMGTINCOMPLEMENTO"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s,
                           QString(), u"0"_s, QString());
        AtualizaParaDiv(u"UFCONTIGENCIAOFFLINE"_s, u"S"_s,
                        u"RO,AC,RR,PA,AP,TO,MA,PI,RN,PB,AL,SE,BA,ES,RJ,DF,GO,SP,MS,MT,AM,PR,RS"_s,
                        false);
        // The movement names in their current form, which the stock card reads.
        InstalaObjeto(u"PTIPO_MOV"_s, u"Erro ao criar a Procedure PTIPO_MOV"_s,
                      u"PCriarPTIPO_MOV"_s, u"Erro ao criar a procedure PTIPO_MOV: "_s);
        AtualizaDavRelatorios(4, u"40Colunas [EPSON TM-T20]"_s, 0);
        AtualizaDavRelatorios(5, u"40 Colunas-Agrup. Localização"_s, 0);
        for (const QString &trigger : {u"COMPCLIE_AI0"_s, u"COMPCLIE_AU0"_s}) {
            if (VerificaExistencia(trigger, u"COMPCLIE"_s, 6))
                ExecutaSQL(u"DROP TRIGGER "_s + trigger, u"Exclui Trigger inválida."_s, false);
        }
        PAlterarWebServiceNFCe(
            u"MT"_s, u"1"_s, u"2"_s,
            u"https://homologacao.sefaz.mt.gov.br/nfcews/services/NfeStatusServico4"_s, u"4.00"_s);
        AtualizaParaDiv(u"UF_ENVIACNPJADMCARTAO"_s, u"S"_s,
                        u"AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,MS,PA,PB,PE,PI,PR,RJ,RN,RO,RR,RS,SC,SE,"
                        u"SP,TO"_s,
                        false);
        PInsereCodigosIPMBahia();
        for (const QString &ambiente : {u"2"_s, u"1"_s}) {
            const QString host = ambiente == u"1"_s ? u"https://nfce.fazenda.mg.gov.br"_s
                                                    : u"https://hnfce.fazenda.mg.gov.br"_s;
            int tipo = 0;
            for (const char16_t *servico : g_servicosNFe4)
                PAlterarWebServiceNFCe(u"MG"_s, QString::number(++tipo), ambiente,
                                       host + u"/nfce/services/"_s + QString::fromUtf16(servico),
                                       u"4.00"_s);
            PAlterarWebServiceNFCe(u"MG"_s, u"C"_s, ambiente, host + u"/portalnfce"_s, u"4.00"_s);
            PAlterarWebServiceNFCe(u"MG"_s, u"Q"_s, ambiente,
                                   host + u"/portalnfce/sistema/qrcode.xhtml"_s, u"4.00"_s);
        }
        PGaranteChavePrimaria(u"RELPRFO"_s, u"PK_RELPRFO"_s,
                              u"CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC"_s);
        // The ADMIN password is left as the site set it: a step never resets it to a value every
        // installation knows.
        ExecutaSQL(u"UPDATE COMPLNFCE SET SINCEMISSAO = 1 WHERE DATAHORAEMISSAO BETWEEN "
                   u"'01.01.2019' AND '15.01.2019'"_s,
                   u"Erro ao resetar sincronização das NFCEs de 01/2019."_s, true);
        ExecutaSQL(u"UPDATE COMPLNFE SET SINCEMISSAO = 1 WHERE DATAHORAPROTOCOLO BETWEEN "
                   u"'01.01.2019' AND '15.01.2019'"_s,
                   u"Erro ao resetar sincronização das NFEs de 01/2019."_s, true);
        ExecutaSQL(u"UPDATE PARADIV SET CAMPOSTRING = '2' WHERE ID_DESCRICAO = 'VERSAOQRCODE'"_s,
                   u"Erro ao atualizar versão do QRCODE."_s, true);
    });
}

void TAtualizacaoBaseDados::PInsereCodigosIPMBahia()
{
    const std::tuple<int, const char16_t *, const char16_t *> codigos[] = {
        {1, u"BAE06", u"OPERAÇÕES NÃO DEDUTÍVEIS NAS ENTRADAS"},
        {2, u"BAS06", u"OPERAÇÕES NÃO DEDUTÍVEIS NAS SAÍDAS"}};
    QString atual;
    try {
        if (!VerificaExistencia(u"ESTADO"_s, u"FILIAIS"_s, 10, u"BA"_s)
            || !VerificaExistencia({}, u"CODIGOS_IPM"_s, 1))
            return;
        for (const auto &[id, codigo, descricao] : codigos) {
            atual = QString::fromUtf16(codigo);
            if (VerificaExistencia(u"CODIGOIPM"_s, u"CODIGOS_IPM"_s, 10, atual))
                continue;
            ExecutaSQL(u"INSERT INTO CODIGOS_IPM (ID, UF, CODIGOIPM, DESCRICAOCOMPLETA) VALUES "
                       u"(:ID, 'BA', :CODIGO, :DESCRICAO)"_s,
                       u"Erro ao inserir código de IPM: %1."_s.arg(id), true,
                       TCondicao()
                           .Valor(u"ID"_s, id)
                           .Valor(u"CODIGO"_s, atual)
                           .Valor(u"DESCRICAO"_s, QString::fromUtf16(descricao)));
        }
    } catch (const std::exception &e) {
        RegistraErro(u"Houve um problema ao popular a tabela \""_s + atual + u"\"."_s,
                     u" Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PAtualizaScriptCTe(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script CTE"_s, [&] {
        AtualizaGeradoresIdentidade(g_identidadesCTeAntes);
        int id = 0;
        for (const TTraducao &traducao : g_traducoes) {
            const QString excecao = QString::fromUtf16(traducao.excecao);
            AlteraTraducaoExcecoes(++id, QString::fromUtf16(traducao.codigo), excecao,
                                   traducao.retorno ? QString::fromUtf16(traducao.retorno)
                                                    : excecao);
        }
        // The translations carry their own IDs: new rows follow the highest.
        AtualizaGeradorAlemDoMaior(u"TRADUCAOEXCECOES"_s, u"ID"_s, u"GEN_TRADUCAOEXCECOES_ID"_s, 8);
        AtualizaGeradoresIdentidade(g_identidadesCTeDepois);
        fbAtualizaGenerator(u"GEN_CTE_LOTE"_s);
        fbAtualizaEstruturaIndex(u"CTE_IDX1"_s, u"CTE"_s, u"ID"_s, true, true);
        fbAtualizaEstruturaIndex(u"NFSAIDC_IDX4"_s, u"NFSAIDC"_s, u"DT_EMISSAO, NUMNF"_s);
        fbAtualizaEstruturaIndex(u"INUTILIZACAOCTE_IDX1"_s, u"INUTILIZACAOCTE"_s, u"ID"_s, true,
                                 true);
        fbAtualizaEstruturaIndex(u"CTEXSD_IDX1"_s, u"CTEXSD"_s, u"ORDEM"_s, true);
        for (const TAutorizadorCTePassos22 &autorizador : g_autorizadoresCTePassos22) {
            for (const QString &ambiente : {u"1"_s, u"2"_s}) {
                int tipo = 0;
                for (const char16_t *servico : g_servicosCTePassos22)
                    AlterarWebServiceCTe(
                        QString::fromUtf16(autorizador.uf), ambiente, QString::number(++tipo),
                        urlServicoCTe(autorizador, ambiente, QString::fromUtf16(servico)),
                        u"3.00"_s);
            }
        }
        for (const auto &[nome, tabela] :
             {std::pair{u"FK_COMPONENTECTE_1"_s, u"COMPONENTECTE"_s},
              std::pair{u"FK_OBSERVCONTRIBCTE_1"_s, u"OBSERVACOESCONTRIBUINTECTE"_s},
              std::pair{u"FK_OBSERVACOESFISCOCTE_1"_s, u"OBSERVACOESFISCOCTE"_s},
              std::pair{u"FK_QUANTIDADECARGACTE_1"_s, u"QUANTIDADECARGACTE"_s}})
            fbCriaConstraint(u"FK"_s, nome, u"IDCTE"_s, tabela, u"ID"_s, u"CTE"_s);
        AlteraCTeXSD(1, 1, u"CTe_v3.00.xsd"_s, u"3.00"_s);
        AlteraCTeXSD(2, 2, u"cteTiposBasico_v3.00.xsd"_s, u"3.00"_s);
        AlteraCTeXSD(3, 3, u"tiposGeralCTe_v3.00.xsd"_s, u"3.00"_s);
        AlteraCTeXSD(4, 4, u"enviCTe_v3.00.xsd"_s, u"3.00"_s);
        AtualizaGeradorAlemDoMaior(u"CTEXSD"_s, u"ID"_s, u"GEN_CTEXSD_ID"_s);
        // The type letter says integer while the value column is the date one.
        AtualizaParaDivColuna(u"DATAVERSAOCTE"_s, u"I"_s, u"CAMPODATE"_s, QString());
        for (const auto &[uf, url] : g_qrCodeCTePassos22) {
            for (const QString &ambiente : {u"1"_s, u"2"_s})
                AlterarWebServiceCTe(QString::fromUtf16(uf), ambiente, u"10"_s,
                                     QString::fromUtf16(url), u"3.00"_s);
        }
    });
}

// --- steps 23.04 and TIPOEMISSAO CTE-MDFE, and the service-links refresh ---

void TAtualizacaoBaseDados::PAtualizaScript2304(const QString &pScript, bool pGravar)
{
    const auto paraDivEmp = [&](const QString &pNome) {
        AtualizaParaDivEmp(pNome, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s, QString(), u"0"_s, QString());
    };
    ExecutaPasso(pScript, pGravar, u"Script 23.04"_s, [&] {
        const QString estadosResponsavel = u"AM,MS,PE,PR,SC,TO"_s;
        AtualizaParaDiv(u"UFSTRETIDONOTAFISCAL"_s, u"S"_s, u"RS"_s, false);
        AtualizaParaDiv(u"GERATAGSICMSSTFCPRETIDO"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"IDENTIFICADORICMSSTPRESUMIDO"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"NOTATECNICA_2018.005_1.10"_s, u"D"_s, u"03.06.2019"_s, false);
        AtualizaParaDiv(u"NOTATECNICA_2018.005_1.10_NFCE"_s, u"D"_s, u"03.06.2019"_s, false);
        AtualizaParaDiv(u"DATA_NT_2018.005_1.0"_s, u"D"_s, u"03.06.2019"_s, false);
        AtualizaParaDiv(u"UF_GERARESPONSAVELTECNICO"_s, u"S"_s, estadosResponsavel, false);
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                   u"Script 22.12: ATUALIZA PARAMETRO XSD"_s, true);
        AtualizaGeradorIdentidade(u"DADOSRESPONSAVELTECNICO"_s, u"GEN_DADOSRESPONSAVELTECNICO_ID"_s,
                                  u"DADOSRESPONSAVELTECNICO_BI0"_s);
        paraDivEmp(u"ENVIAR_ICMSEFETIVO"_s);
        paraDivEmp(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE"_s);
        paraDivEmp(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE"_s);
        paraDivEmp(u"GERADECRETO47547"_s);
        AtualizaParaDiv(u"UF_VALIDACARACTERESPECIAL_MSGCONTNFCE"_s, u"S"_s, u"MT"_s, false);
        PAtualizaResponsavelTecnico();
        ExecutaSQL(u"UPDATE PARADIV SET CAMPOSTRING = :ESTADOS WHERE ID_DESCRICAO = "
                   u"'UF_GERARESPONSAVELTECNICO'"_s,
                   u"Erro ao atualizar dados dos estados que utilizam Responsável Técnico"_s, true,
                   TCondicao().Valor(u"ESTADOS"_s, estadosResponsavel));
        AtualizaDavRelatorios(6, u"Etiqueta de Produto"_s, 1);
        AtualizaGeradorIdentidade(u"REJEICOESEMISSAO"_s, u"GEN_REJEICOESEMISSAO_ID"_s,
                                  u"REJEICOESEMISSAO_BI0"_s);
        AtualizaGeradorIdentidade(u"LIQLOTEPAGARPORTIPO"_s, u"GEN_LIQLOTEPAGARPORTIPO_ID"_s,
                                  u"LIQLOTEPAGARPORTIPO_BI0"_s);
        PAtualizaMensagensSefaz2304();
        AtualizaDavRelatorios(7, u"Matricial"_s, 0);
        for (const QString &cfop : {u"2102"_s, u"1949"_s, u"5949"_s}) {
            if (VerificaExistencia(u"TABELA||CAMPO||VALOR||CFOP"_s, u"CFOP_OPERACAO"_s, 10,
                                   u"PEDIDOESTORNONFESTORNO1"_s + cfop))
                continue;
            fbAtualizaDados(
                u"I"_s, u"CFOP_OPERACAO"_s, u"TABELA,CAMPO,VALOR,CFOP"_s,
                TCondicao(u"'PEDIDOESTORNO', 'NFESTORNO', '1', :CFOP"_s).Valor(u"CFOP"_s, cfop));
        }
        AtualizaParaDiv(u"ACESSOTROCAPDVPORUSUARIO"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"USUARIOSACESSOTROCAPDV"_s, u"B"_s, QString(), false);
        ExecutaSQL(u"UPDATE PARADIVEMP SET CAMPOINTEGER = 1 WHERE ID_DESCRICAO = "
                   u"'ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE' AND ID_CODEMPRESA IN (SELECT "
                   u"CODEMPRESA FROM FILIAIS WHERE ESTADO IN ('MG', 'RS'))"_s,
                   u"Atualização de envio das tags de ST retido para estados MG e RS"_s, true);
        // The exchange permissions live in a table of the product line's base schema.
        if (VerificaExistencia({}, u"PERMISSAOUSUARIOTROCA"_s, 1))
            AtualizaGeradorIdentidade(u"PERMISSAOUSUARIOTROCA"_s, u"GEN_IDPERMISSAOUSUARIOTROCA"_s,
                                      u"PERMISSAOUSUARIOTROCA_BI0"_s, u"ID"_s, true);
    });
}

void TAtualizacaoBaseDados::PAtualizaResponsavelTecnico()
{
    if (!VerificaExistencia({}, u"DADOSRESPONSAVELTECNICO"_s, 1))
        return;
    // The maker as technical responsible: data of the installation's configuration.
    const QString cnpj = Configuracao("TARNOVELISK_RESPONSAVEL_TECNICO_CNPJ");
    const QString nome = Configuracao("TARNOVELISK_RESPONSAVEL_TECNICO_NOME");
    const QString email = Configuracao("TARNOVELISK_RESPONSAVEL_TECNICO_EMAIL");
    const QString telefone = Configuracao("TARNOVELISK_RESPONSAVEL_TECNICO_TELEFONE");
    for (const QString &uf : QStringList{
             u"AL"_s, u"AM"_s, u"MS"_s, u"PE"_s, u"PR"_s, u"SC"_s, u"TO"_s, u"AC"_s, u"AP"_s,
             u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MG"_s, u"PA"_s,
             u"PB"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s, u"RO"_s, u"RR"_s, u"SP"_s, u"SE"_s})
        ExecutaSQL(u"UPDATE OR INSERT INTO DADOSRESPONSAVELTECNICO (CNPJ, NOMECONTATO, EMAIL, "
                   u"TELEFONE, IDCSRT, ENVIARDADOSCSRT, CSRT, UF) VALUES (:CNPJ, :NOME, :EMAIL, "
                   u":TELEFONE, 0, 0, '', :UF) MATCHING (UF)"_s,
                   u"Erro ao inserir dados do Responsável Técnico ("_s + uf + u")"_s, true,
                   TCondicao()
                       .Valor(u"CNPJ"_s, cnpj)
                       .Valor(u"NOME"_s, nome)
                       .Valor(u"EMAIL"_s, email)
                       .Valor(u"TELEFONE"_s, telefone)
                       .Valor(u"UF"_s, uf));
}

void TAtualizacaoBaseDados::PAtualizaMensagensSefaz2304()
{
    const std::tuple<const char16_t *, const char16_t *, const char16_t *, const char16_t *>
        mensagens[] = {
            {u"207", u"SEFAZ", u"CNPJ do emitente inválido",
             u"O CNPJ informado no cadastro de filiais é inválido.Utilize a rotina Cadastro - "
             u"Filiais, aba Dados Gerais, para configurar um CNPJ válido."},
            {u"208", u"SEFAZ", u"CNPJ do destinatário inválido",
             u"O CNPJ informado no cadastro de cliente é inválido. Utilize a rotina Cadastro - "
             u"Clientes, para configurar um CNPJ válido."},
            {u"213", u"SEFAZ", u"CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital",
             u"O CNPJ do emitente está diferente do CNPJ do certificado digital utilizado para "
             u"assinar o documento eletrônico. Utilize a rotina Cadastro - Filiais, para "
             u"confefir o CNPJ do emitente.Caso este esteja correto, entre em contato com a "
             u"certificadora do seu certificado digital e verifique se o CNPJ cadastrado no "
             u"certificado está correto."},
            {u"220", u"SEFAZ", u"Prazo de cancelamento superior ao previsto na Legislação",
             u"O prazo para cancelamento da NF-e via sistema é de até 24h após a emissão da "
             u"nota.Passado o prazo, entre em contato com sua contabilidade para que esta possa "
             u"lhe orientar como realizar o cancelamento extemporâneo da nota."},
            {u"224", u"SEFAZ", u"A faixa inicial é maior que a faixa final",
             u"Para inutilizar uma faixa de número de nota é necessário que o número inicial "
             u"seja sempre menor ou igual ao número final. Corrija o intervalo de número "
             u"informado."},
            {u"267", u"SEFAZ", u"Chave de acesso referenciada inexistente",
             u"A Nota fiscal faz referência à chave de acesso de outra nota que ainda não está "
             u"autorizada na SEFAZ.Verifique se a nota referenciada está correta, caso esteja, é "
             u"necessário aguardar que esta seja autorizada."},
            {u"268", u"SEFAZ", u"NF Complementar referencia uma outra NF-e Complementar",
             u"A Nota fiscal está referenciando outra nota complementar. Verifique se a nota "
             u"referenciada está correta. Uma nota fiscal complementar só pode se referenciar a "
             u"uma nota fiscal normal, de ajuste ou devolução, não é possível referenciar a "
             u"outra nota complementar. Verifique portanto a qual nota será feito esta "
             u"referência, corrija e fature a nota novamente."},
            {u"273", u"SEFAZ", u"Código Município do Emitente: difere da UF do emitente.",
             u"O código do município do emitente contêm os dois primeiros dígitos diferentes do "
             u"código da UF do emitente. Utilize a rotina Cadastro - Filiais para alterar o "
             u"código do município da filial que está emitindo a nota.Para consultar o código "
             u"de município correto, acesse a página do IBGE."},
            {u"CNPJFab", u"XSD", u"CNPJFab Inválido",
             u"Verifique o CNPJ do fabricante do produto em escala não relevante."},
        };
    for (const auto &[codigo, tipo, regra, mensagem] : mensagens) {
        const QString texto = QString::fromUtf16(codigo);
        ExecutaSQL(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                   u"MENSAGEMAMIGAVEL) VALUES (:CODIGO, :TIPO, :REGRA, :MENSAGEM) MATCHING "
                   u"(CODIGO)"_s,
                   u"Atualização tradução de Mensagem Sefaz "_s + texto, true,
                   TCondicao()
                       .Valor(u"CODIGO"_s, texto)
                       .Valor(u"TIPO"_s, QString::fromUtf16(tipo))
                       .Valor(u"REGRA"_s, QString::fromUtf16(regra))
                       .Valor(u"MENSAGEM"_s, QString::fromUtf16(mensagem)));
    }
}

void TAtualizacaoBaseDados::PAtualizaTipoEmissaoCTeMDFe(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Houve um erro ao atualizar o tipo emissão de CT-e/MDF-e"_s, [&] {
            // In this order, so that no document is moved twice.
            const QString cte = u"Erro ao atualizar o tipo emissão de CT-e"_s;
            ExecutaSQL(u"UPDATE CTE SET TIPOEMISSAO = 7 WHERE TIPOEMISSAO = 4"_s, cte, true);
            ExecutaSQL(u"UPDATE CTE SET TIPOEMISSAO = 6 WHERE TIPOEMISSAO = 3"_s, cte, true);
            ExecutaSQL(u"UPDATE CTE SET TIPOEMISSAO = 4 WHERE TIPOEMISSAO IN (2, 5)"_s, cte, true);
            ExecutaSQL(u"UPDATE CTE SET TIPOEMISSAO = 3 WHERE TIPOEMISSAO = 1"_s, cte, true);
            ExecutaSQL(u"UPDATE MDFE SET TIPOEMISSAO = 4 WHERE TIPOEMISSAO IN (2, 5)"_s,
                       u"Erro ao atualizar o tipo emissão de MDF-e"_s, true);
        });
}

void TAtualizacaoBaseDados::rotinaLinksServicos()
{
    // The maker's own services: their addresses are settings of the installation, written at
    // every run so that a changed one reaches every workstation. A setting the installation
    // does not give leaves the stored address alone rather than blanking it.
    const std::pair<const char16_t *, const char *> links[] = {
        {u"LINKACESSOREMOTOKOV", "TARNOVELISK_LINK_ACESSO_REMOTO"},
        {u"LINKINFORMATIVOVERSAO", "TARNOVELISK_LINK_INFORMATIVO_VERSAO"},
        {u"LINKINFORMACOESPELVORA", "TARNOVELISK_LINK_INFORMACOES"},
        {u"LINKDOWNLOADACESSOREMOTO", "TARNOVELISK_LINK_DOWNLOAD_ACESSO_REMOTO"},
        {u"APIPELVORAPLACAS_URL", "TARNOVELISK_URL_API_PLACAS"},
        {u"APITRIBUTARIA_URL", "TARNOVELISK_URL_API_TRIBUTARIA"},
        {u"URLWSINTEGRADORWEB", "TARNOVELISK_URL_WS_INTEGRADOR_WEB"},
    };
    const QString versaoCliente = Configuracao("TARNOVELISK_URL_WS_VERSAO_CLIENTE");
    const QString host = Configuracao("TARNOVELISK_HOST_RECEPCAO_NF");
    // The same reception address the historic steps write.
    const QString recepcao =
        host.isEmpty() ? QString() : u"http://"_s + host + u":2020/RecepcaoNF"_s;
    const QString consulta = Configuracao("TARNOVELISK_URL_CONSULTA_RECEPCAO_NF");
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        for (const auto &[chave, variavel] : links) {
            const QString valor = Configuracao(variavel);
            if (valor.isEmpty())
                continue;
            qry.SQL(u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                    u"(:ID, 'S', :VALOR) MATCHING (ID_DESCRICAO)"_s);
            qry.ParamByName(u"ID"_s).AsString(QString::fromUtf16(chave));
            qry.ParamByName(u"VALOR"_s).AsString(valor);
            qry.ExecSql();
        }
        if (!versaoCliente.isEmpty()) {
            qry.SQL(u"UPDATE PARALOGIN SET WSKOVVERSAOCLIENTE = :VALOR"_s);
            qry.ParamByName(u"VALOR"_s).AsString(versaoCliente);
            qry.ExecSql();
        }
        for (const QString &tabela : {u"PARANFE"_s, u"PARANFCE"_s}) {
            if (!recepcao.isEmpty())
                ExecutaSQL(u"UPDATE "_s + tabela + u" SET URLWSDIVIRIVAZERIRI = :VALOR"_s,
                           u"ATUALIZA URL WS RECEPCAONF"_s, true,
                           TCondicao().Valor(u"VALOR"_s, recepcao));
            if (!consulta.isEmpty())
                ExecutaSQL(u"UPDATE "_s + tabela + u" SET URLCONSDIVIRIVAZERIRI = :VALOR"_s,
                           u"ATUALIZA URL CONSULTA XML"_s, true,
                           TCondicao().Valor(u"VALOR"_s, consulta));
        }
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        // Never stops the upgrade; a failing address statement has been reported already.
        CancelaTransacao(1);
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
}
