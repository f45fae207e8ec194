// Routines that historic steps of several eras share: the optical-store tables, the NF-e
// parameter, schema and web-service rows of layout 2.00, a user's password and two catalogue
// questions.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
const QString g_notNullCompartilhadas = u"NOT NULL"_s;

struct TCampoNovo
{
    QString nome;
    QString dominio;
    bool obrigatorio = false;
    QString padrao;
};

struct TTabelaNova
{
    QString rotina; ///< the label a failure is reported under
    QString tabela;
    std::vector<TCampoNovo> campos;
    QString chave;
};

/// Runs pTrabalho; a failure is reported under pContexto as pPrefixo and its text, not raised.
template <class F>
void relatando(TAtualizaBaseDados &pAtualiza, const QString &pContexto, const QString &pPrefixo,
               F &&pTrabalho)
{
    try {
        pTrabalho();
    } catch (const std::exception &e) {
        pAtualiza.RegistraErro(pContexto, pPrefixo + mensagemDe(e));
    }
}

/// One statement in the upgrader's transaction (begun when none is open), confirmed.
void grava(TAtualizaBaseDados &pAtualiza, const QString &pSql, const TCondicao &pValores)
{
    pAtualiza.IniciaTransacao(1);
    TQueryBdeDbExpress qry(pAtualiza.vConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.ExecSql();
    pAtualiza.ConfirmaTransacao(1);
}

/// One statement in the transaction already open; its owner ends it.
void executaNaAberta(TFbConexao &pConexao, const QString &pSql, const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.ExecSql();
}

std::optional<QString> primeiroValor(TFbConexao &pConexao, const QString &pSql,
                                     const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return qry.Fields(0).AsString();
}

void criaTabelaCompartilhadas(TAtualizaBaseDados &pAtualiza, const TTabelaNova &pTabela)
{
    relatando(pAtualiza, pTabela.rotina, u"Exceção: "_s, [&] {
        for (const TCampoNovo &campo : pTabela.campos)
            pAtualiza.fbAtualizaCampo(pTabela.tabela, campo.nome, campo.dominio,
                                      campo.obrigatorio ? g_notNullCompartilhadas : QString(),
                                      campo.padrao);
        pAtualiza.PGaranteChavePrimaria(pTabela.tabela, pTabela.chave, pTabela.campos.front().nome);
    });
}

/// A status row, unless its code is there already: the step may run again after a failure, and
/// a row the site kept is no failure.
void insereStatus(TAtualizaBaseDados &pAtualiza, const QString &pRotina, const QString &pTabela,
                  const QString &pCodigo, const QString &pDescricao)
{
    relatando(pAtualiza, pRotina, u"Exceção: "_s, [&] {
        const TCondicao codigo = TCondicao().Valor(u"CODIGO"_s, pCodigo);
        if (primeiroValor(pAtualiza.vConexao,
                          u"SELECT CODIGO FROM "_s + pTabela + u" WHERE CODIGO = :CODIGO"_s,
                          codigo))
            return;
        executaNaAberta(pAtualiza.vConexao,
                        u"INSERT INTO "_s + pTabela
                            + u" (CODIGO, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)"_s,
                        TCondicao(codigo).Valor(u"DESCRICAO"_s, pDescricao));
    });
}

TTabelaNova tabelaStatus(const QString &pRotina, const QString &pTabela, const QString &pChave)
{
    return {pRotina,
            pTabela,
            {{u"CODIGO"_s, u"VARCHAR2"_s, true, {}}, {u"DESCRICAO"_s, u"VARCHAR15"_s, true, {}}},
            pChave};
}

TTabelaNova tabelaReceitaOftalmologica()
{
    TTabelaNova tabela{
        u"PCriaTabelaReceitaOftalmologica"_s,
        u"RECEITAOFTALMOLOGICA"_s,
        {{u"CODIGO"_s, u"VARCHAR8"_s, true, {}}, {u"CODCABRECEITAOFT"_s, u"VARCHAR8"_s, true, {}}},
        u"PK_CODRECEITAOFT"_s};
    // Lens of the left and right eye, for distance and for near sight.
    for (const QString &prefixo : {u"LOD_"_s, u"LOE_"_s, u"POD_"_s, u"POE_"_s}) {
        tabela.campos.push_back({prefixo + u"CODPROD"_s, u"VARCHAR6"_s, false, {}});
        tabela.campos.push_back({prefixo + u"CODGRADE"_s, u"VARCHAR4"_s, false, {}});
        tabela.campos.push_back({prefixo + u"LENTEEQUILIBRIO"_s, u"INTEIRO"_s, false, u"0"_s});
        for (const QString &medida :
             {u"ESFERICO"_s, u"CILINDRICO"_s, u"EIXO"_s, u"DP"_s, u"AP"_s, u"PRISMA"_s})
            tabela.campos.push_back({prefixo + medida, u"NUMERICO"_s, false, {}});
    }
    return tabela;
}

TTabelaNova tabelaCabReceitaOftalmologica()
{
    return {u"PCriaTabelaCab_ReceitaOftalmologica"_s,
            u"CAB_RECEITAOFTALMOLOGICA"_s,
            {{u"CODIGO"_s, u"VARCHAR8"_s, true, {}},
             {u"CODPEDIDO"_s, u"CHAR8"_s, true, {}},
             {u"CODEMPRESA"_s, u"CHAR2"_s, true, {}},
             {u"TIPOPEDIDO"_s, u"CHAR8"_s, true, {}},
             {u"DATAPROGLABORATORIO"_s, u"DATA"_s, true, {}},
             {u"DATASAIDALABORATORIO"_s, u"DATA"_s, false, {}},
             // "1", not "01": other modules read the default as it always was.
             {u"CODSTATUSRECEITA"_s, u"VARCHAR2"_s, true, u"1"_s},
             {u"DATAENTREGARECEITA"_s, u"DATA"_s, false, {}},
             {u"DATARECEITA"_s, u"DATA"_s, true, {}},
             {u"CODCLIENTE"_s, u"VARCHAR8"_s, true, {}},
             {u"CODMEDICO"_s, u"VARCHAR8"_s, true, {}},
             {u"TRATAMENTO"_s, u"VARCHAR60"_s, false, {}},
             {u"COR"_s, u"VARCHAR30"_s, false, {}},
             {u"OBSERVACAO"_s, u"VARCHAR100"_s, false, {}},
             {u"AGUARDANDORECEITA"_s, u"INTEIRO"_s, false, u"0"_s}},
            u"PK_CODCABRECEITAOFT"_s};
}

/// The web services of one tax authority for NF-e 2.00: each address is the environment's base
/// followed by the service's path; the public query page serves both environments.
struct TAutorizadora
{
    const char16_t *uf;
    const char16_t *producao;
    const char16_t *homologacao;
    const char16_t *const *servicos; ///< types "1" to "7"; null where the authority has none
    const char16_t *consulta;        ///< type "C"; null where there is none
};

constexpr const char16_t *g_servicosMG[7] = {
    u"NfeStatus2",       u"NfeRecepcao2", u"NfeRetRecepcao2",     u"NfeCancelamento2",
    u"NfeInutilizacao2", u"NfeConsulta2", u"cadconsultacadastro2"};
constexpr const char16_t *g_servicosSP[7] = {u"nfestatusservico2.asmx",   u"nferecepcao2.asmx",
                                             u"nferetrecepcao2.asmx",     u"nfecancelamento2.asmx",
                                             u"nfeinutilizacao2.asmx",    u"nfeconsulta2.asmx",
                                             u"cadconsultacadastro2.asmx"};
constexpr const char16_t *g_servicosBA[7] = {u"NfeStatusServico2.asmx",
                                             u"NfeRecepcao2.asmx",
                                             u"NfeRetRecepcao2.asmx",
                                             u"NfeCancelamento2.asmx",
                                             u"NfeInutilizacao2.asmx",
                                             u"NfeConsulta2.asmx",
                                             nullptr};
constexpr const char16_t *g_servicosRS[7] = {u"NfeStatusServico/NfeStatusServico2.asmx",
                                             u"Nferecepcao/NFeRecepcao2.asmx",
                                             u"NfeRetRecepcao/NfeRetRecepcao2.asmx",
                                             u"NfeCancelamento/NfeCancelamento2.asmx",
                                             u"nfeinutilizacao/nfeinutilizacao2.asmx",
                                             u"NfeConsulta/NfeConsulta2.asmx",
                                             nullptr};
constexpr const char16_t *g_servicosNacionais[7] = {u"NfeStatusServico2/NfeStatusServico2.asmx",
                                                    u"NfeRecepcao2/NfeRecepcao2.asmx",
                                                    u"NfeRetRecepcao2/NfeRetRecepcao2.asmx",
                                                    u"NfeCancelamento2/NfeCancelamento2.asmx",
                                                    u"NfeInutilizacao2/NfeInutilizacao2.asmx",
                                                    u"NfeConsulta2/NfeConsulta2.asmx",
                                                    nullptr};
constexpr const char16_t *g_servicosGO[7] = {
    u"NfeStatus2",   u"NfeRecepcao2", u"NfeRetRecepcao2", u"NfeCancelamento2", u"NfeInutilizacao2",
    u"NfeConsulta2", nullptr};
constexpr const char16_t *g_servicosMT[7] = {u"NfeStatusServico2",
                                             u"NfeRecepcao2",
                                             u"NfeRetRecepcao2",
                                             u"NfeCancelamento2",
                                             u"NfeInutilizacao2",
                                             u"NfeConsulta2",
                                             nullptr};
constexpr const char16_t *g_servicosComCadastro[7] = {
    u"NfeStatusServico2", u"NfeRecepcao2", u"NfeRetRecepcao2",     u"NfeCancelamento2",
    u"NfeInutilizacao2",  u"NfeConsulta2", u"CadConsultaCadastro2"};

// The addresses the authorities published for layout 2.00; sites correct them on the NF-e
// parameters screen.
const TAutorizadora g_autorizadoras[] = {
    {u"MG", u"https://nfe.fazenda.mg.gov.br/nfe2/services/",
     u"https://hnfe.fazenda.mg.gov.br/nfe2/services/", g_servicosMG,
     u"https://nfe.fazenda.mg.gov.br/portalnfe/sistema/consultaarg.xhtml"},
    {u"SP", u"https://nfe.fazenda.sp.gov.br/nfeweb/services/",
     u"https://homologacao.nfe.fazenda.sp.gov.br/nfeweb/services/", g_servicosSP,
     u"https://nfe.fazenda.sp.gov.br/ConsultaNFe/consulta/publica/ConsultarNFe.aspx"},
    {u"GO", u"https://nfe.sefaz.go.gov.br/nfe/services/v2/",
     u"https://homolog.sefaz.go.gov.br/nfe/services/v2/", g_servicosGO,
     u"http://nfe.sefaz.go.gov.br/nfeweb/ acesse consultas >> consulta completa"},
    {u"SV", u"https://nfe.sefazvirtual.rs.gov.br/ws/",
     u"https://homologacao.nfe.sefazvirtual.rs.gov.br/ws/", g_servicosRS,
     u"https://www.sefazvirtual.rs.gov.br/Site/Servicos/ConsultaNFe"},
    {u"AN", u"https://www.sefazvirtual.fazenda.gov.br/",
     u"https://hom.sefazvirtual.fazenda.gov.br/", g_servicosNacionais,
     u"https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=completa"},
    {u"BA", u"https://nfe.sefaz.ba.gov.br/webservices/nfenw/",
     u"https://hnfe.sefaz.ba.gov.br/webservices/nfenw/", g_servicosBA,
     u"http://nfe.sefaz.ba.gov.br/servicos/nfenc/ acesse consultas >> consulta completa"},
    {u"RS", u"https://nfe.sefaz.rs.gov.br/ws/", u"https://homologacao.nfe.sefaz.rs.gov.br/ws/",
     g_servicosRS, u"https://www.sefaz.rs.gov.br/NFE/NFE-COM.aspx"},
    {u"MT", u"https://nfe.sefaz.mt.gov.br/nfews/v2/services/",
     u"https://homologacao.sefaz.mt.gov.br/nfews/v2/services/", g_servicosMT,
     u"https://www.sefaz.mt.gov.br/nfe/portal/consultacompleta"},
    {u"MS", u"https://nfe.fazenda.ms.gov.br/producao/services2/",
     u"https://homologacao.nfe.ms.gov.br/homologacao/services2/", g_servicosComCadastro,
     u"http://www.dfe.ms.gov.br/nfe/"},
};

const TAutorizadora g_pernambuco = {u"PE", u"https://nfe.sefaz.pe.gov.br/nfe-service/services/",
                                    u"https://nfehomolog.sefaz.pe.gov.br/nfe-service/services/",
                                    g_servicosComCadastro,
                                    u"https://nfe.sefaz.pe.gov.br/nfe-web/consultaNFe"};

const TAutorizadora g_ceara = {u"CE", u"https://nfe.sefaz.ce.gov.br/nfe2/services/",
                               u"https://nfeh.sefaz.ce.gov.br/nfe2/services/",
                               g_servicosComCadastro,
                               u"http://nfe.sefaz.ce.gov.br/pages/consultaNota.jsf"};

// The national contingency service: no public query page of its own.
const TAutorizadora g_scan = {u"SN", u"https://www.scan.fazenda.gov.br/",
                              u"https://hom.nfe.fazenda.gov.br/SCAN/", g_servicosNacionais,
                              nullptr};

const QString g_versao200 = u"2.00"_s;

/// One environment of an authority: types "1" to "7" where it has them, then "C".
void gravaAmbiente(TAtualizaBaseDados &pAtualiza, const TAutorizadora &pAutorizadora,
                   const QString &pAmbiente)
{
    const QString uf = QString::fromUtf16(pAutorizadora.uf);
    const QString base = QString::fromUtf16(pAmbiente == u"1"_s ? pAutorizadora.producao
                                                                : pAutorizadora.homologacao);
    for (int tipo = 0; tipo < 7; ++tipo) {
        if (pAutorizadora.servicos[tipo])
            pAtualiza.PAlterarWebServiceVersao(
                uf, QString::number(tipo + 1), pAmbiente,
                base + QString::fromUtf16(pAutorizadora.servicos[tipo]), g_versao200);
    }
    if (pAutorizadora.consulta)
        pAtualiza.PAlterarWebServiceVersao(uf, u"C"_s, pAmbiente,
                                           QString::fromUtf16(pAutorizadora.consulta), g_versao200);
}

void gravaAutorizadora(TAtualizaBaseDados &pAtualiza, const TAutorizadora &pAutorizadora)
{
    gravaAmbiente(pAtualiza, pAutorizadora, u"1"_s);
    gravaAmbiente(pAtualiza, pAutorizadora, u"2"_s);
}

const QString g_erroWebService = u"Erro ao gerar ParaNfeWS: "_s;

/// The schema-file table of one document kind: PARANFEXSD of the NF-e, PARANFCEXSD of the NFC-e.
struct TTabelaXsd
{
    QString tabela;
    QString id;
    QString contexto; ///< the label a failing write is reported under
};

const TTabelaXsd g_xsdNFe{u"PARANFEXSD"_s, u"IDNFEXSD"_s, u"PAlterarParaNFeXsd TAB: ParaNfeXsd"_s};

void alteraParaNFeXsd(TAtualizaBaseDados &pAtualiza, const QString &pTipoArquivo, int pOrdem,
                      const QString &pNomeArquivo, const std::optional<QString> &pVersaoXml,
                      const TTabelaXsd &pXsd = g_xsdNFe)
{
    QString chave = u"TIPOARQUIVO = :TIPOARQUIVO AND ORDEM = :ORDEM"_s;
    TCondicao valores;
    valores.Valor(u"TIPOARQUIVO"_s, pTipoArquivo).Valor(u"ORDEM"_s, pOrdem);
    if (pVersaoXml) {
        chave += u" AND VERSAOXML = :VERSAOXML"_s;
        valores.Valor(u"VERSAOXML"_s, *pVersaoXml);
    }
    // The reads are not guarded: their failure reaches the calling step.
    const std::optional<QString> id =
        primeiroValor(pAtualiza.vConexao,
                      u"SELECT "_s + pXsd.id + u" FROM "_s + pXsd.tabela + u" WHERE "_s + chave,
                      valores);
    QString sql;
    if (id) {
        sql = u"UPDATE "_s + pXsd.tabela + u" SET NOMEARQUIVO = :NOMEARQUIVO WHERE "_s + pXsd.id
              + u" = :ID"_s;
        valores = TCondicao().Valor(u"ID"_s, id->toInt());
    } else {
        const int maximo = primeiroValor(pAtualiza.vConexao,
                                         u"SELECT COALESCE(MAX("_s + pXsd.id + u"), 0) FROM "_s
                                             + pXsd.tabela,
                                         {})
                               .value_or(u"0"_s)
                               .toInt();
        sql = u"INSERT INTO "_s + pXsd.tabela + u" ("_s + pXsd.id
              + (pVersaoXml ? u", TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) VALUES (:ID, "
                              u":TIPOARQUIVO, :ORDEM, :NOMEARQUIVO, :VERSAOXML)"_s
                            : u", TIPOARQUIVO, ORDEM, NOMEARQUIVO) VALUES (:ID, :TIPOARQUIVO, "
                              u":ORDEM, :NOMEARQUIVO)"_s);
        valores.Valor(u"ID"_s, maximo + 1);
    }
    valores.Valor(u"NOMEARQUIVO"_s, pNomeArquivo);
    relatando(pAtualiza, pXsd.contexto, u"Exceção: "_s, [&] { grava(pAtualiza, sql, valores); });
}
} // namespace

void TAtualizaBaseDados::PCriaStatusPedidoReceita()
{
    criaTabelaCompartilhadas(*this, {u"PCriaTabelaMedicos"_s,
                                     u"MEDICO"_s,
                                     {{u"CODIGO"_s, u"VARCHAR8"_s, true, {}},
                                      {u"CRM"_s, u"VARCHAR5"_s, true, {}},
                                      {u"NOME"_s, u"VARCHAR60"_s, true, {}},
                                      {u"CLINICA"_s, u"VARCHAR30"_s, false, {}},
                                      {u"TELEFONE"_s, u"VARCHAR15"_s, false, {}},
                                      {u"ENDERECO"_s, u"VARCHAR60"_s, true, {}},
                                      {u"CEP"_s, u"VARCHAR15"_s, true, {}},
                                      {u"BAIRRO"_s, u"VARCHAR30"_s, true, {}},
                                      {u"CODCIDADE"_s, u"VARCHAR5"_s, true, {}},
                                      {u"CODESTADO"_s, u"VARCHAR2"_s, true, {}}},
                                     u"PK_CODIGO"_s});
    criaTabelaCompartilhadas(*this, {u"PCriaTabelaFamilia"_s,
                                     u"FAMILIA"_s,
                                     {{u"CODIGO"_s, u"VARCHAR2"_s, true, {}},
                                      {u"DESCRICAO"_s, u"VARCHAR30"_s, true, {}},
                                      {u"RECEITASOBRIGATORIAS"_s, u"NUMERICO"_s, false, u"0"_s}},
                                     u"PK_CODFAMILIA"_s});
    criaTabelaCompartilhadas(*this, tabelaStatus(u"PCriaTabelaStatusPedido"_s, u"STATUSPEDIDO"_s,
                                                 u"PK_CODSTATUSPEDIDO"_s));
    const std::pair<QString, QString> statusPedido[] = {
        {u"01"_s, u"NÃO ENTREGUE"_s}, {u"02"_s, u"ENTREGUE"_s}, {u"03"_s, u"CANCELADO"_s}};
    for (const auto &[codigo, descricao] : statusPedido)
        insereStatus(*this, u"PInsereStatusPedido"_s, u"STATUSPEDIDO"_s, codigo, descricao);
    criaTabelaCompartilhadas(*this, tabelaStatus(u"PCriaTabelaStatusReceita"_s, u"STATUSRECEITA"_s,
                                                 u"PK_CODSTATUSRECEITA"_s));
    const std::pair<QString, QString> statusReceita[] = {{u"01"_s, u"STAND BY"_s},
                                                         {u"02"_s, u"NO LABORATORIO"_s},
                                                         {u"03"_s, u"SERVIÇO PRONTO"_s},
                                                         {u"04"_s, u"ENTREGUE"_s},
                                                         {u"05"_s, u"CANCELADO"_s}};
    for (const auto &[codigo, descricao] : statusReceita)
        insereStatus(*this, u"PInsereStatusReceita"_s, u"STATUSRECEITA"_s, codigo, descricao);
    // No key from the lens rows to their header: the header's key to its status takes the name
    // such a key would have had, and a later step widens the header's primary key, which a
    // key pointing at it would block.
    criaTabelaCompartilhadas(*this, tabelaReceitaOftalmologica());
    const TTabelaNova cabecalho = tabelaCabReceitaOftalmologica();
    relatando(*this, cabecalho.rotina, u"Exceção: "_s, [&] {
        for (const TCampoNovo &campo : cabecalho.campos)
            fbAtualizaCampo(cabecalho.tabela, campo.nome, campo.dominio,
                            campo.obrigatorio ? g_notNullCompartilhadas : QString(), campo.padrao);
        PGaranteChavePrimaria(cabecalho.tabela, cabecalho.chave, u"CODIGO"_s);
        fbCriaConstraint(u"FK"_s, u"FK_CABRECECEITA_STATUSRECEITA"_s, u"CODSTATUSRECEITA"_s,
                         cabecalho.tabela, u"CODIGO"_s, u"STATUSRECEITA"_s);
        fbCriaConstraint(u"FK"_s, u"FK_CABRECECEITA_MEDICO"_s, u"CODMEDICO"_s, cabecalho.tabela,
                         u"CODIGO"_s, u"MEDICO"_s);
    });
    fbAtualizaCampo(u"PRODUTO"_s, u"CODFAMILIA"_s, u"VARCHAR2"_s, QString(), QString());
    fbAtualizaCampo(u"PARACAD"_s, u"GRAVARRECEITAS"_s, u"VARCHAR1"_s, QString(), u"C"_s);
    fbAtualizaCampo(u"PARACAD"_s, u"CODMEDICOEMP"_s, u"NUMERICO"_s, QString(), u"0"_s);
    fbAtualizaCampo(u"PEDIDOC"_s, u"CODSTATUSPEDIDO"_s, u"VARCHAR2"_s, QString(), QString());
    fbAtualizaCampo(u"PEDIDOC"_s, u"DATAPREVISTAENTREGA"_s, u"DATA"_s, QString(), QString());
    fbAtualizaCampo(u"PEDIDOC"_s, u"DATAENTREGARECEITA"_s, u"DATA"_s, QString(), QString());
    fbAtualizaCampo(u"PRODGRADE"_s, u"CODGRADEBAIXAR"_s, u"VARCHAR4"_s, QString(), QString());
    fbCriaConstraint(u"FK"_s, u"FK_PEDIDOSTATUS"_s, u"CODSTATUSPEDIDO"_s, u"PEDIDOC"_s, u"CODIGO"_s,
                     u"STATUSPEDIDO"_s);
    fbCriaConstraint(u"FK"_s, u"FK_PRODUTOFAMILIA"_s, u"CODFAMILIA"_s, u"PRODUTO"_s, u"CODIGO"_s,
                     u"FAMILIA"_s);
}

void TAtualizaBaseDados::PAlterarParaNFeXsd(const QString &pTipoArquivo, int pOrdem,
                                            const QString &pNomeArquivo)
{
    alteraParaNFeXsd(*this, pTipoArquivo, pOrdem, pNomeArquivo, std::nullopt);
}

void TAtualizaBaseDados::PAlterarParaNFeXsdVersao(const QString &pTipoArquivo, int pOrdem,
                                                  const QString &pNomeArquivo,
                                                  const QString &pVersaoXml)
{
    alteraParaNFeXsd(*this, pTipoArquivo, pOrdem, pNomeArquivo, pVersaoXml);
}

void TAtualizaBaseDados::PAlterarParaNFCeXsd(const QString &pTipoArquivo, int pOrdem,
                                             const QString &pNomeArquivo,
                                             const QString &pVersaoXml)
{
    alteraParaNFeXsd(*this, pTipoArquivo, pOrdem, pNomeArquivo, pVersaoXml,
                     {u"PARANFCEXSD"_s, u"IDNFCEXSD"_s, u"PAlterarParaNFCeXsd TAB: PARANFCEXSD"_s});
}

void TAtualizaBaseDados::PAlterarPNFe(const QString &pCampo, const QString &pValor)
{
    if (!primeiroValor(vConexao, u"SELECT FIRST 1 CODEMPRESA FROM PARANFE"_s, {}))
        return;
    relatando(*this, u"PAlterarPNFe TAB: PARANFE CAMPO: "_s + pCampo, u"Exceção: "_s, [&] {
        const QString campo = identificadorSql(pCampo);
        grava(*this, u"Update ParaNfe Set "_s + campo + u" = :"_s + campo,
              TCondicao().Valor(campo, pValor));
    });
}

void TAtualizaBaseDados::PAlterarParaNFEv110_200()
{
    relatando(*this, u"PAlterarParaNFEv110_200 TAB: PARANFE "_s, u"Exceção: "_s, [&] {
        grava(*this,
              u"UPDATE PARANFE SET VERSAOLAYOUT = :VERSAO, VERSAOAPL = :VERSAOAPL, "
              u"VERSAOCABECXML = :VERSAO, VERSAODADOSCABECXML = :VERSAO, VERSAOCANCXML = :VERSAO, "
              u"VERSAOENVILOTEXML = :VERSAO, VERSAOPROCLOTEXML = :VERSAO, "
              u"VERSAOCONSSITXML = :VERSAO, VERSAOINUTXML = :VERSAO, "
              u"VERSAOPROCDISTXML = :VERSAO"_s,
              TCondicao().Valor(u"VERSAO"_s, g_versao200).Valor(u"VERSAOAPL"_s, u"2.0.05"_s));
    });
}

void TAtualizaBaseDados::PMudaSenhaAdmin(const QString &pUsuario, const QString &pSenha)
{
    // An empty value would leave the user without a password.
    if (pSenha.trimmed().isEmpty()) {
        RegistraErro(u"MUDA SENHA ADMIN"_s,
                     u"Exceção: a senha nova está vazia; nada foi gravado."_s);
        return;
    }
    try {
        AlteraSenhaUsuario(funcoes::NomeEmpresa, pUsuario, pSenha);
    } catch (const std::exception &) {
        // Already reported under "MUDA SENHA ADMIN"; the calling step goes on.
    }
}

void TAtualizaBaseDados::PAlteraParaNfeWSv200()
{
    relatando(*this, u"PAlteraParaNfeWSv200"_s, g_erroWebService, [&] {
        for (const TAutorizadora &autorizadora : g_autorizadoras)
            gravaAutorizadora(*this, autorizadora);
    });
    PAlteraWebServicePernambuco();
    PAlteraWebServiceCeara();
    PAlteraWebServiceSCAN();
}

void TAtualizaBaseDados::PAlteraWebServicePernambuco()
{
    relatando(*this, u"PAlteraWebServicePernambuco"_s, g_erroWebService,
              [&] { gravaAutorizadora(*this, g_pernambuco); });
}

void TAtualizaBaseDados::PAlteraWebServiceCeara()
{
    relatando(*this, u"PAlteraWebServiceCeara"_s, g_erroWebService,
              [&] { gravaAutorizadora(*this, g_ceara); });
}

void TAtualizaBaseDados::PAlteraWebServiceSCAN()
{
    // Homologation first; no guard of its own, so a failure reaches the calling step.
    gravaAmbiente(*this, g_scan, u"2"_s);
    gravaAmbiente(*this, g_scan, u"1"_s);
}

void TAtualizaBaseDados::PAlteraParaNFeXSDv200()
{
    struct TXsd
    {
        const char16_t *tipo;
        int ordem;
        const char16_t *arquivo;
    };
    static const TXsd xsds[] = {
        {u"NFE", 2, u"tiposBasico_v1.03.xsd"}, {u"NFE", 3, u"leiauteNFe_v2.00.xsd"},
        {u"NFE", 4, u"nfe_v2.00.xsd"},         {u"NPD", 1, u"leiauteNFe_v2.00.xsd"},
        {u"NPD", 2, u"procNFe_v2.00.xsd"},     {u"PCN", 1, u"leiauteCancNFe_v2.00.xsd"},
        {u"PCN", 2, u"procCancNFe_v2.00.xsd"}, {u"DPC", 1, u"leiauteDPEC_v1.01.xsd"},
        {u"DPC", 2, u"envDPEC_v1.01.xsd"},     {u"CDP", 1, u"leiauteDPEC_v1.01.xsd"},
        {u"CDP", 2, u"consDPEC_v1.01.xsd"},
    };
    relatando(*this, u"PAlteraParaNFeXSDv200"_s, u"Erro ao atualizar ParaNfeXSD: "_s, [&] {
        for (const TXsd &xsd : xsds)
            PAlterarParaNFeXsdVersao(QString::fromUtf16(xsd.tipo), xsd.ordem,
                                     QString::fromUtf16(xsd.arquivo), g_versao200);
    });
    std::vector<std::pair<QString, QString>> filiais; // branch, schema folder
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT F.CODEMPRESA, P.DIRETORIOXSD FROM FILIAIS F "
                u"JOIN PARANFE P ON P.CODEMPRESA = F.CODEMPRESA ORDER BY F.CODEMPRESA"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            filiais.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsString());
    }
    if (filiais.empty())
        return;
    try {
        IniciaTransacao(1);
        for (const auto &[filial, diretorio] : filiais) {
            PInsereParaNFeImp(filial, u"1.10"_s, diretorio);
            PInsereParaNFeImp(filial, g_versao200, diretorio);
        }
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"PAlteraParaNFeXSDv200"_s,
                     u"Erro na atualização ParaNFeImp e ParaNFeImpXsd : "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PInsereParaNFeImp(const QString &pFilial, const QString &pVersaoLayout,
                                           const QString &pDiretorioXsd)
{
    const std::optional<QString> existente = primeiroValor(
        vConexao,
        u"SELECT CODIGO FROM PARANFEIMP WHERE CODEMPRESA = :CODEMPRESA AND "
        u"VERSAOLAYOUT = :VERSAOLAYOUT"_s,
        TCondicao().Valor(u"CODEMPRESA"_s, pFilial).Valor(u"VERSAOLAYOUT"_s, pVersaoLayout));
    if (existente && !existente->trimmed().isEmpty())
        return;
    // Written in the caller's open transaction, so that a branch never keeps a layout row
    // without its schema rows.
    const int codigo = FProximoCodigo(u"Codigo"_s, u"ParaNfeImp"_s).toInt();
    executaNaAberta(vConexao,
                    u"INSERT INTO PARANFEIMP (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD) "
                    u"VALUES (:CODIGO, :CODEMPRESA, :VERSAOLAYOUT, :DIRETORIOXSD)"_s,
                    TCondicao()
                        .Valor(u"CODIGO"_s, codigo)
                        .Valor(u"CODEMPRESA"_s, pFilial)
                        .Valor(u"VERSAOLAYOUT"_s, pVersaoLayout)
                        .Valor(u"DIRETORIOXSD"_s, pDiretorioXsd));
    const std::pair<int, QString> arquivos[] = {{1, u"leiauteNFe_v"_s + pVersaoLayout + u".xsd"_s},
                                                {2, u"procNFe_v"_s + pVersaoLayout + u".xsd"_s}};
    for (const auto &[ordem, arquivo] : arquivos)
        executaNaAberta(
            vConexao,
            u"INSERT INTO PARANFEIMPXSD (CODIGO, CODEMPRESA, CODPARANFEIMP, ORDEM, "
            u"NOMEARQUIVO) VALUES (:CODIGO, :CODEMPRESA, :CODPARANFEIMP, :ORDEM, "
            u":NOMEARQUIVO)"_s,
            TCondicao()
                .Valor(u"CODIGO"_s, FProximoCodigo(u"Codigo"_s, u"ParaNfeImpXsd"_s).toInt())
                .Valor(u"CODEMPRESA"_s, pFilial)
                .Valor(u"CODPARANFEIMP"_s, codigo)
                .Valor(u"ORDEM"_s, ordem)
                .Valor(u"NOMEARQUIVO"_s, arquivo));
}

QString TAtualizaBaseDados::FProximoCodigo(const QString &pCampo, const QString &pTabela)
{
    const std::optional<QString> maximo =
        primeiroValor(vConexao,
                      u" select max(%1) as Codigo from %2 "_s.arg(identificadorSql(pCampo),
                                                                  identificadorSql(pTabela)),
                      {});
    return QString::number((maximo ? maximo->toLongLong() : 0) + 1);
}

bool TAtualizaBaseDados::FExistemTabelasTelefonia()
{
    return primeiroValor(vConexao,
                         u"SELECT FIRST 1 RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                         u"RDB$RELATION_NAME IN ('CONTRATOSTELEFONIA', 'CONTESTACAO', "
                         u"'CONTESTACAOITEM')"_s,
                         {})
        .has_value();
}

void TAtualizaBaseDados::FRetornaNomeDaPrimaryKey(const QString &pTabela, QString &pNome)
{
    pNome.clear();
    relatando(*this, u"FRetornaNomeDaPrimaryKey : "_s + pTabela, u"Exceção: "_s, [&] {
        pNome = primeiroValor(vConexao,
                              u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                              u"UPPER(RDB$RELATION_NAME) = :TABELA AND "
                              u"UPPER(RDB$CONSTRAINT_TYPE) = 'PRIMARY KEY'"_s,
                              TCondicao().Valor(u"TABELA"_s, pTabela.trimmed().toUpper()))
                    .value_or(QString())
                    .trimmed();
    });
}

