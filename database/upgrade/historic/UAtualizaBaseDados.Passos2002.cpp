// Historic steps 20.02 to 22.06: the structure each brings, the data it moves and the routines
// only these steps call.
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos2002.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/db/FbConexao.h"

#include <cstdlib>
#include <cxxabi.h>
#include <initializer_list>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace Passos2002 {
bool ehInstalacaoDoFabricante()
{
    return TSessao::getInstancia().Empresa().left(15) == u"KOV DOZUDIRUDOR"_s;
}

QString urlServicoKov(const QString &pCaminho)
{
    const QString host = qEnvironmentVariable("TARNOVELISK_HOST_SERVICOS_KOV");
    return u"http://"_s + (host.isEmpty() ? u"localhost"_s : host) + pCaminho;
}

QString linkChat()
{
    return urlServicoKov(u"/index.php/por/chat/startchat/true/(survey)/1?prefill%5Busername%5D="
                         u"$nome&value_items_admin[0]=$empresa"_s);
}

QString nomeDaClasse(const std::exception &pErro)
{
    int estado = 0;
    char *nome = abi::__cxa_demangle(typeid(pErro).name(), nullptr, nullptr, &estado);
    const QString resultado =
        QString::fromLatin1(estado == 0 && nome ? nome : typeid(pErro).name());
    std::free(nome);
    return resultado;
}
} // namespace Passos2002

using namespace Passos2002;

namespace {
const QString g_chaveTipoValorImp = u"ATUALIZA_DEFAULT_TIPOVALORIMP"_s;
const QString g_chaveParamEcf = u"UPDATE PARAMECF 22.02"_s;

const QString g_corpoMultDivide = u"BEGIN\r  IF (COALESCE(NEW.MULTDIVIDE, \"\") = \"\") THEN\r"
                                  u"    NEW.MULTDIVIDE = \"M\";\rEND"_s;

struct TCampo
{
    const char16_t *nome;
    const char16_t *dominio;
    const char16_t *padrao = nullptr;
    bool notNull = false;
};

/// The operations of a step, written as the steps list them.
class TAlteracoes
{
public:
    explicit TAlteracoes(TAtualizaBaseDados &pAtualizacao)
        : m_a(pAtualizacao)
    {}

    /// Adds the missing columns (a missing table is created with the first); an existing column
    /// keeps a form a later step or the data dictionary made wider, and keeps NOT NULL.
    void campos(const char16_t *pTabela, std::initializer_list<TCampo> pCampos)
    {
        for (const TCampo &campo : pCampos)
            m_a.fbGaranteCampo(QString::fromUtf16(pTabela), QString::fromUtf16(campo.nome),
                               QString::fromUtf16(campo.dominio),
                               campo.notNull ? TUtilsAtualizaBD::TNulidade::NotNull
                                             : TUtilsAtualizaBD::TNulidade::Manter,
                               campo.padrao ? QString::fromUtf16(campo.padrao) : QString());
    }
    void chave(const char16_t *pNome, const char16_t *pTabela, const char16_t *pCampos)
    {
        m_a.fbCriaConstraint(u"PK"_s, QString::fromUtf16(pNome), QString::fromUtf16(pCampos),
                             QString::fromUtf16(pTabela));
    }
    /// A table whose other columns older steps make: a database without it (a new one, whose
    /// dictionary does not hold it) does not get a table of the few columns a later step adds.
    bool existe(const char16_t *pTabela)
    {
        return m_a.VerificaExistencia(QString(), QString::fromUtf16(pTabela), 1);
    }
    void unica(const char16_t *pNome, const char16_t *pTabela, const char16_t *pCampos)
    {
        m_a.fbCriaConstraint(u"UNQ"_s, QString::fromUtf16(pNome), QString::fromUtf16(pCampos),
                             QString::fromUtf16(pTabela));
    }
    void estrangeira(const char16_t *pNome, const char16_t *pTabela, const char16_t *pCampos,
                     const char16_t *pReferencia, const char16_t *pCamposReferencia)
    {
        m_a.fbCriaConstraint(u"FK"_s, QString::fromUtf16(pNome), QString::fromUtf16(pCampos),
                             QString::fromUtf16(pTabela), QString::fromUtf16(pCamposReferencia),
                             QString::fromUtf16(pReferencia));
    }
    void indice(const char16_t *pNome, const char16_t *pTabela, const char16_t *pCampos,
                bool pUnico = false)
    {
        m_a.fbAtualizaEstruturaIndex(QString::fromUtf16(pNome), QString::fromUtf16(pTabela),
                                     QString::fromUtf16(pCampos), pUnico);
    }
    void gerador(const char16_t *pNome) { m_a.fbAtualizaGenerator(QString::fromUtf16(pNome)); }
    /// Inserted only when the key is missing; a site's value stays.
    void paraDiv(const char16_t *pId, const char16_t *pTipo, const char16_t *pValor)
    {
        m_a.AtualizaParaDiv(QString::fromUtf16(pId), QString::fromUtf16(pTipo),
                            QString::fromUtf16(pValor), false);
    }
    /// The production (environment "1") and homologation ("2") address of an NFC-e service.
    void nfce(QStringView pUF, QStringView pTipo, QStringView pVersao, QStringView pProducao,
              QStringView pHomologacao)
    {
        m_a.PAlterarWebServiceNFCe(pUF.toString(), pTipo.toString(), u"1"_s, pProducao.toString(),
                                   pVersao.toString());
        m_a.PAlterarWebServiceNFCe(pUF.toString(), pTipo.toString(), u"2"_s,
                                   pHomologacao.toString(), pVersao.toString());
    }
    bool possuiLinhas(const char16_t *pTabela)
    {
        TQueryBdeDbExpress qry(m_a.vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM "_s + QString::fromUtf16(pTabela));
        qry.Open();
        return !qry.IsEmpty();
    }
    /// A class of equipment: inserted only when its ID is missing, so a site's change stays.
    void equipamento(int pId, const QString &pDescricao, double pPercentual)
    {
        if (m_a.VerificaExistencia(u"ID"_s, u"EQUIPREDUCAOBASEDIFAL"_s, 10, QString::number(pId)))
            return;
        m_a.fbAtualizaDados(u"I"_s, u"EQUIPREDUCAOBASEDIFAL"_s, u"ID, DESCRICAO, PERCENTUAL"_s,
                            TCondicao(u":ID, :DESCRICAO, :PERCENTUAL"_s)
                                .Valor(u"ID"_s, pId)
                                .Valor(u"DESCRICAO"_s, pDescricao)
                                .Valor(u"PERCENTUAL"_s, pPercentual));
    }
    void cfopOperacao(int pId, const char16_t *pValor, const char16_t *pCfopTexto)
    {
        const QString pCfop = QString::fromUtf16(pCfopTexto);
        m_a.ExecutaSQL(u"UPDATE OR INSERT INTO CFOP_OPERACAO (ID, TABELA, CAMPO, VALOR, CFOP) "
                       u"VALUES (:ID, 'CDOPERC', 'NFAJUSTEICMSST', :VALOR, :CFOP) MATCHING (ID)"_s,
                       u"Falha ao atualizar tabela CFOP_OPERACAO CFOP "_s + pCfop, true,
                       TCondicao()
                           .Valor(u"ID"_s, pId)
                           .Valor(u"VALOR"_s, QString::fromUtf16(pValor))
                           .Valor(u"CFOP"_s, pCfop));
    }

private:
    TAtualizaBaseDados &m_a;
};

/// Whether the program runs under the one customer's company name that the setting pVariavel
/// names (a few steps treat one customer apart); no customer unless the installation names it.
bool ehEmpresaDaConfiguracao(const char *pVariavel)
{
    const QString empresa = TSessao::getInstancia().Empresa();
    const QStringList clientes = qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts);
    return !empresa.isEmpty() && clientes.contains(empresa);
}

/// The state's SAT reception service that takes Z reductions and monthly stock reports.
QString urlRecepcaoSatSC()
{
    return u"https://hom.sat.sef.sc.gov.br/wsDfeSiv/Recepcao.asmx"_s;
}

/// Insert or update of a row of a state web-service table keyed by UF, TIPO and TIPOAMB, in the
/// upgrader's transaction; a failure is reported under pContexto and not raised.
void gravaEnderecoPorUf(TAtualizaBaseDados &pA, const QString &pTabela, const QString &pContexto,
                        const QString &pUF, const QString &pTipo, const QString &pTipoAmb,
                        const QString &pURL)
{
    try {
        pA.IniciaTransacao(1);
        TQueryBdeDbExpress qry(pA.vConexao);
        qry.SQL(u"UPDATE OR INSERT INTO "_s + pTabela
                + u" (UF, TIPO, TIPOAMB, URL) VALUES (:UF, :TIPO, :TIPOAMB, :URL) "
                  u"MATCHING (UF, TIPO, TIPOAMB)"_s);
        qry.ParamByName(u"UF"_s).AsString(pUF);
        qry.ParamByName(u"TIPO"_s).AsString(pTipo);
        qry.ParamByName(u"TIPOAMB"_s).AsString(pTipoAmb);
        qry.ParamByName(u"URL"_s).AsString(pURL);
        qry.ExecSql();
        pA.ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        pA.RegistraErro(pContexto, u"Exceção: "_s + mensagemDe(e));
    }
}

/// Sales goals of the maker's own installation.
void metasDeVenda(TAtualizaBaseDados &pA, TAlteracoes &a)
{
    a.campos(u"CADPLUC", {{u"TRANSFERENCIACNPJ", u"INTEIRO", u"0"}});
    a.campos(u"DOCURECPLU", {{u"PRIMEIRAPARCELA", u"VARCHAR1"}});
    a.campos(u"CADCOMISSAOI", {{u"PERCFUNCPROD", u"NUMERICO"}, {u"PERCFUNCSERV", u"NUMERICO"}});
    // A failing insert ends the step.
    if (pA.VerificaExistencia(u"CODIGO"_s, u"PARAMETROS_COMISSAO"_s, 2))
        pA.fbAtualizaDados(u"I"_s, u"PARAMETROS_COMISSAO"_s, u"CODIGO, AGENTE"_s,
                           TCondicao(u"'7', 'FUNCIONARIOS'"_s));
    a.campos(u"CADMETASC", {{u"CODMETA", u"INTEIRO", nullptr, true},
                            {u"DT_INICIO", u"DATA"},
                            {u"DT_TERMINO", u"DATA"}});
    a.chave(u"PK_CADMETASC", u"CADMETASC", u"CODMETA");
    a.campos(u"CADMETASI", {{u"CODMETA", u"INTEIRO", nullptr, true},
                            {u"CODAGENTE", u"VARCHAR6", nullptr, true},
                            {u"TIPOAGENTE", u"VARCHAR1"},
                            {u"METAQTDCLI", u"INTEIRO"},
                            {u"METAPERCCLI", u"NUMERICO"},
                            {u"METAQTDPROD", u"NUMERICO"},
                            {u"METAPERCPROD", u"NUMERICO"},
                            {u"METAQTDSERV", u"NUMERICO"},
                            {u"METAPERCSERV", u"NUMERICO"},
                            {u"METAQTDCM", u"NUMERICO"},
                            {u"METAPERCCM", u"NUMERICO"},
                            {u"SUPERMETAQTDCLI", u"INTEIRO"},
                            {u"SUPERMETAPERCCLI", u"NUMERICO"},
                            {u"SUPERMETAQTDPROD", u"NUMERICO"},
                            {u"SUPERMETAPERCPROD", u"NUMERICO"},
                            {u"SUPERMETAQTDSERV", u"NUMERICO"},
                            {u"SUPERMETAPERCSERV", u"NUMERICO"},
                            {u"SUPERMETAQTDCM", u"NUMERICO"},
                            {u"SUPERMETAPERCCM", u"NUMERICO"},
                            {u"VENDACMSEMMETA", u"NUMERICO"},
                            {u"VENDACMCOMMETA", u"NUMERICO"},
                            {u"VENDACMCOMSMETA", u"NUMERICO"}});
    a.chave(u"PK_CADMETASI", u"CADMETASI", u"CODMETA, CODAGENTE");
    a.campos(u"APURACAOMETAS", {{u"REFERENCIA", u"VARCHAR7", nullptr, true},
                                {u"CODAGENTE", u"VARCHAR6", nullptr, true},
                                {u"APURAMETAQTDCLI", u"VARCHAR1"},
                                {u"APURAMETAQTDPROD", u"VARCHAR1"},
                                {u"APURAMETAQTDSERV", u"VARCHAR1"},
                                {u"APURAMETAQTDCM", u"VARCHAR1"},
                                {u"APURASUPERMETAQTDCLI", u"VARCHAR1"},
                                {u"APURASUPERMETAQTDPROD", u"VARCHAR1"},
                                {u"APURASUPERMETAQTDSERV", u"VARCHAR1"},
                                {u"APURASUPERMETAQTDCM", u"VARCHAR1"},
                                {u"APURADOQTDCLI", u"INTEIRO"},
                                {u"APURADOQTDPROD", u"NUMERICO"},
                                {u"APURADOQTDSERV", u"NUMERICO"},
                                {u"APURADOQTDCM", u"NUMERICO"},
                                {u"METAQTDCLIVLR", u"INTEIRO"},
                                {u"METAQTDPRODVLR", u"NUMERICO"},
                                {u"METAQTDSERVVLR", u"NUMERICO"},
                                {u"METAQTDCMVLR", u"NUMERICO"},
                                {u"SUPERMETAQTDCLIVLR", u"INTEIRO"},
                                {u"SUPERMETAQTDPRODVLR", u"NUMERICO"},
                                {u"SUPERMETAQTDSERVLR", u"NUMERICO"},
                                {u"SUPERMETAQTDCMVLR", u"NUMERICO"}});
    a.chave(u"PK_APURACAOMETAS", u"APURACAOMETAS", u"REFERENCIA, CODAGENTE");
}
} // namespace

TAtualizaBaseDados::TPassoHistorico::TMetodo
TAtualizaBaseDados::PassoRelatado(const QString &pContexto, void (TAtualizaBaseDados::*pCorpo)())
{
    return [pContexto, pCorpo](TAtualizaBaseDados &pA, const QString &pScript, bool pGravar) {
        pA.ExecutaPassoHistorico(pScript, pGravar, pContexto, TFormaErro::Relatorio,
                                 [&pA, pCorpo] { (pA.*pCorpo)(); });
    };
}

void TAtualizaBaseDados::PAlteraTriggerMVGeral()
{
    const std::pair<const char16_t *, const char16_t *> gatilhos[] = {
        {u"ATUALOCITENS_A", u"Erro ao alterar trigger ATUALOCITENS_A"},
        {u"ATUALOCITENS_E", u"Erro ao alterar trigger ATUALOCITENS_E"},
        {u"ATUALOCITENS_I", u"Erro ao alterar triger ATUALOCITENS_I"}};
    try {
        for (const auto &[nome, contexto] : gatilhos)
            InstalaObjeto(QString::fromUtf16(nome), QString::fromUtf16(contexto));
    } catch (const std::exception &e) {
        RegistraErro(u"PAlteraTriggerMVGeral"_s,
                     u"Erro ao alterar trigers ATUALOCITENS: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PAlterarWebServiceReducaoZ(const QString &pUF, const QString &pTipo,
                                                    const QString &pTipoAmb, const QString &pURL)
{
    gravaEnderecoPorUf(*this, u"REDUCAOZWS"_s, u"PAlterarWebServiceReducaoZ "_s, pUF, pTipo,
                       pTipoAmb, pURL);
}

void TAtualizaBaseDados::PAlterarWebServiceEstoqueMensal(const QString &pUF, const QString &pTipo,
                                                         const QString &pTipoAmb,
                                                         const QString &pURL)
{
    gravaEnderecoPorUf(*this, u"ESTOQUEMENSALWS"_s, u"PAlterarWebServiceEstoqueMensal "_s, pUF,
                       pTipo, pTipoAmb, pURL);
}

void TAtualizaBaseDados::atualizaTipoArqNFSE()
{
    static const char16_t *const tipos[] = {
        u"ABRASF", u"ABRASF2", u"GOVDIGITAL", u"GOVERNA",       u"GENERATIVA", u"IPM",
        u"PRODAM", u"SIG ISS", u"SIMPLISS",   u"SILTECNOLOGIA", u"DSFNET"};
    QString bloco = u"EXECUTE BLOCK AS\rBEGIN\r"_s;
    for (int id = 0; id < int(std::size(tipos)); ++id)
        bloco +=
            u"  UPDATE OR INSERT INTO TIPOARQNFSE (ID, TIPO) VALUES (%1, '%2') MATCHING (ID);\r"_s
                .arg(id)
                .arg(QString::fromUtf16(tipos[id]));
    bloco += u"END"_s;
    try {
        ExecutaSQL(bloco, u"Erro ao atualizar a tabela TIPOARQNFSE"_s, true);
    } catch (const std::exception &e) {
        RegistraErro(u"atualizaTipoArqNFSE"_s,
                     u"Erro ao atualizar a tabela TIPOARQNFSE: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::CriaGeneratorsSICREDI()
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS"_s);
        QStringList filiais;
        for (qry.Open(); !qry.Eof(); qry.Next())
            filiais << qry.Fields(0).AsString().trimmed();
        qry.Close();
        for (const QString &filial : filiais)
            fbAtualizaGenerator(u"G_NNUMEROSICREDI"_s + filial);
    } catch (const std::exception &e) {
        RegistraErro(u"CriaGeneratorsSICREDI"_s, u"Erro ao criar o(s) generator(s) do SICREDI: "_s
                                                     + mensagemDe(e) + u"\n"_s + nomeDaClasse(e));
    }
}

void TAtualizaBaseDados::AtualizaValorBaseDestDifal()
{
    try {
        ExecutaSQL(u"UPDATE NFSAIDI SET BASEDEST = VLRBASEICMS WHERE BASEDEST = 0 AND "
                   u"ALIQICMSINTER > 0 AND ALIQICMSOPINTERESTADUAL > 0"_s,
                   u"Erro ao atualizar o valor da base de destino dos itens com difal"_s, false);
    } catch (const std::exception &e) {
        RegistraErro(u"AtualizaValorBaseDestDifal"_s,
                     u"Erro ao atualizar o valor da base de destino dos itens com difal: "_s
                         + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaScript2003()
{
    TAlteracoes a(*this);
    a.campos(u"VENDPDV",
             {{u"TOTALITEMIMPRESSORA", u"NUMERICO", u"0"}, {u"TOTALRATEADO", u"NUMERICO", u"0"}});
    if (a.existe(u"RELATORP"))
        a.campos(u"RELATORP", {{u"NOMEFONTE", u"VARCHAR40"}, {u"ESTILOFONTE", u"VARCHAR20"}});
    a.campos(u"NFSAIDC", {{u"ANOTACOES", u"BLOB50"}});
    a.campos(u"ESTADOS",
             {{u"ALIQICMSST", u"NUMERICO"}, {u"BASEICMSST", u"NUMERICO"}, {u"MVA", u"NUMERICO"}});
    a.campos(u"PARAFAT", {{u"USARSTPORUF", u"VARCHAR1", u"N"}});
    a.campos(u"APLICACOES", {{u"APLICACAO", u"VARCHAR50"}});
    if (ehEmpresaDaConfiguracao("TARNOVELISK_EMPRESA_ST_POR_UF"))
        ExecutaSQL(u"UPDATE PARAFAT SET USARSTPORUF = 'S'"_s,
                   u"Falha ao atualizar parametro UsarStPorUf na Parafat."_s, true);
    a.campos(u"ENCELIQ", {{u"VLRCONVENIO", u"NUMERICO", u"0"}});
    a.campos(u"PARAFAT", {{u"SOLSENHACXFECHADO", u"VARCHAR1", u"N"}});
    pAtualizaPRETORNANUMNF();
    a.campos(u"FILIAIS", {{u"CADESPINSS_CEI", u"VARCHAR15"}});
    a.campos(u"LISTASERVICOSNFSE", {{u"SOLICITA_ART_CEI", u"VARCHAR1", u"N"}});
    a.campos(u"NFSAIDC", {{u"NUMERO_ART", u"VARCHAR15"}, {u"MATRICULA_CEI", u"VARCHAR15"}});
    a.campos(u"REDUCOESZ", {{u"SINCRONIZADO", u"VARCHAR1", u"S"}});
    a.campos(u"PARAMECF", {{u"DESCONTOPRODUTOPROMOCAO", u"VARCHAR1", u"P"}});
    a.nfce(u"AC", u"C", u"3.10", u"http://www.sefaznet.ac.gov.br/nfce/consulta",
           u"http://hml.sefaznet.ac.gov.br/nfce/consulta");
    a.nfce(u"AC", u"Q", u"3.10", u"http://www.sefaznet.ac.gov.br/nfce/qrcode?",
           u"http://hml.sefaznet.ac.gov.br/nfce/qrcode?");
    a.campos(u"APURACAOESTOQUE", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                  {u"CODPRODUTO", u"VARCHAR6", nullptr, true},
                                  {u"EVENTO", u"INTEIRO"},
                                  {u"BASEICMS", u"NUMERICO"},
                                  {u"VLRICMS", u"NUMERICO"},
                                  {u"MVA", u"NUMERICO"},
                                  {u"PMPF", u"NUMERICO"},
                                  {u"DATAINVENTARIO", u"DATA"},
                                  {u"CODTRIBUT00", u"VARCHAR3"}});
    a.chave(u"PK_APURACAOESTOQUE", u"APURACAOESTOQUE", u"CODEMPRESA, CODPRODUTO, DATAINVENTARIO");
    a.campos(u"CDOPERC",
             {{u"USARNFAJUSTEICMSST", u"VARCHAR1", u"N"}, {u"NFAJUSTEICMSST", u"INTEIRO", u"0"}});
    a.campos(u"PARAMSPED", {{u"CODAPURREST", u"VARCHAR10"},
                            {u"CODAPURRECCREDOR", u"VARCHAR10"},
                            {u"CODAPURREC", u"VARCHAR10"},
                            {u"CODAPURDEBITO", u"VARCHAR10"},
                            {u"CODAPURCREDITO", u"VARCHAR10"}});
    a.campos(u"PARAFAT", {{u"MANTERTIPODOCTOPED", u"VARCHAR1", u"N"}});
    a.campos(u"CODCEST", {{u"VERSION", u"DATA"}, {u"IDCESTJAVA", u"INTEIRO"}});
    // The CEST codes come from the NF-e component's built-in list, which the program does not
    // hold yet: that load is left out.
    a.campos(u"CLIENTE", {{u"TIPOVENDA", u"INTEIRO"}});
    a.campos(u"NFSAIDI", {{u"SEQUENCIA", u"INTEIRO"}});
    a.chave(u"PK_MVLOTES", u"MVLOTES",
            u"CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, DOCTOORIG, CODFORNEC");
    if (!ExisteChavePrimaria(vConexao, u"LOTES"_s))
        a.chave(u"PK_LOTES", u"LOTES",
                u"CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, NUMDOCORIG");
}

void TAtualizaBaseDados::pAtualizaScriptBaseICM_NFSAIDI()
{
    TAlteracoes a(*this);
    ExecutaSQL(u"UPDATE NFSAIDI SET BASEICM = PERCBASEICMS WHERE PERCBASEICMS IS NOT NULL AND "
               u"PERCBASEICMS > 0"_s,
               u"pAtualizaScriptBaseICM_NFSAIDI TAB: NFSAIDI"_s, true);
}

void TAtualizaBaseDados::pAtualizaScriptFusoHorario()
{
    TAlteracoes a(*this);
    a.campos(u"FUSOHORARIO", {{u"ID", u"INTEIRO", nullptr, true},
                              {u"FUSOHORARIO", u"VARCHAR8", nullptr, true},
                              {u"DATA", u"DATA", nullptr, true}});
    a.chave(u"PK_FUSOHORARIO", u"FUSOHORARIO", u"ID");
}

void TAtualizaBaseDados::pAtualizaScript2005()
{
    TAlteracoes a(*this);
    a.campos(u"RECALCULANOTAS", {{u"ID", u"INTEIRO", nullptr, true},
                                 {u"USUARIO", u"VARCHAR10", nullptr, true},
                                 {u"DATAEXECUCAO", u"DATA", nullptr, true},
                                 {u"HORAEXECUCAO", u"VARCHAR8", nullptr, true},
                                 {u"DATAINICIALEMISSAO", u"DATA", nullptr, true},
                                 {u"DATAFINALEMISSAO", u"DATA", nullptr, true},
                                 {u"STATUS", u"VARCHAR1"}});
    a.chave(u"PK_RECALCULANOTAS", u"RECALCULANOTAS", u"ID");
    a.campos(u"RECALCULANOTAS_FALHA", {{u"ID_RECALCULANOTAS", u"INTEIRO", nullptr, true},
                                       {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                       {u"NUMNF", u"VARCHAR8", nullptr, true},
                                       {u"SERIE", u"VARCHAR2", nullptr, true},
                                       {u"MOTIVOFALHA", u"VARCHAR250", nullptr, true}});
    a.estrangeira(u"FK_RECALCULANOTAS", u"RECALCULANOTAS_FALHA", u"ID_RECALCULANOTAS",
                  u"RECALCULANOTAS", u"ID");
    a.campos(u"NFSAIDC",
             {{u"RESULTADORECALCULO", u"VARCHAR1"}, {u"MOTIVOFALHARECALCULO", u"VARCHAR250"}});
    PAlteraTriggerMVGeral();
    a.campos(u"FICHATECNICAC",
             {{u"PERCACRESCIMO", u"NUMERICO", u"0"}, {u"VALORACRESCIMO", u"NUMERICO", u"0"}});
    a.campos(u"PARAPRODUCAO", {{u"PRECOCUSTO", u"INTEIRO", u"1"}});
    if (ehInstalacaoDoFabricante()) {
        a.campos(u"CADCOMISSAOHISTORICO", {{u"REFERENCIA", u"DATA", nullptr, true},
                                           {u"CODAGENTE", u"VARCHAR6", nullptr, true},
                                           {u"COMISSAOBRUTO", u"NUMERICO"},
                                           {u"DESCONTO", u"NUMERICO"},
                                           {u"ACRESCIMO", u"NUMERICO"},
                                           {u"COMISSAOLIQUIDO", u"NUMERICO"},
                                           {u"OBSERVACAO", u"BLOB50"}});
        a.chave(u"PK_CADCOMISSAOHISTORICO", u"CADCOMISSAOHISTORICO", u"REFERENCIA, CODAGENTE");
    }
    a.campos(u"ENCCARTAO", {{u"COO", u"VARCHAR6"}});
    a.campos(u"PARAFAT", {{u"CODANPLINHAINIARQ", u"INTEIRO", u"3"},
                          {u"CODANPCOLCODARQ", u"INTEIRO", u"6"},
                          {u"CODANPCOLDESCARQ", u"INTEIRO", u"5"},
                          {u"CODANPCAMINHOARQ", u"VARCHAR250", u"C:\\"}});
    a.campos(u"PARANF", {{u"USASTNASAIDAPORUF", u"VARCHAR1", u"N"}});
    a.campos(u"STNASAIDAPORUF", {{u"CODPROD", u"CHAR6", nullptr, true},
                                 {u"UF", u"VARCHAR2", u"MG", true},
                                 {u"PERCBASE", u"NUMERICO", u"0"},
                                 {u"MVA", u"NUMERICO", u"0"},
                                 {u"ALIQUOTA", u"NUMERICO", u"0"}});
    a.chave(u"PK_STNASAIDAPORUF", u"STNASAIDAPORUF", u"CODPROD, UF");
    a.campos(u"PRODUTOANP", {{u"DESCPRODANP", u"VARCHAR100", u"0"}});
    a.nfce(
        u"PA", u"C", u"3.10",
        u"https://appnfc.sefa.pa.gov.br/portal/view/consultas/nfce/consultanfce.seam",
        u"https://appnfc.sefa.pa.gov.br/portal-homologacao/view/consultas/nfce/consultanfce.seam");
    a.nfce(u"PA", u"Q", u"3.10",
           u"https://appnfc.sefa.pa.gov.br/portal/view/consultas/nfce/nfceForm.seam?",
           u"https://appnfc.sefa.pa.gov.br/portal-homologacao/view/consultas/nfce/nfceForm.seam?");
    a.nfce(u"PB", u"C", u"3.10", u"https://www.receita.pb.gov.br/nfce",
           u"https://www.receita.pb.gov.br/nfcehom");
    a.nfce(u"PB", u"Q", u"3.10", u"https://www.receita.pb.gov.br/nfce?",
           u"https://www.receita.pb.gov.br/nfcehom?");
    a.campos(u"SOFTWAREHOUSE", {{u"VERSAO", u"VARCHAR10"}});
    a.campos(u"REDUCAOZ", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                           {u"DATAREDUCAO", u"DATA", nullptr, true},
                           {u"NUMSERIE", u"VARCHAR30", nullptr, true},
                           {u"MAQUINA", u"VARCHAR4", nullptr, true},
                           {u"CRZ", u"VARCHAR4", nullptr, true},
                           {u"STATUS", u"INTEIRO"},
                           {u"RECIBO", u"BLOB50"}});
    a.chave(u"PK_REDUCAOZ", u"REDUCAOZ", u"CODEMPRESA, DATAREDUCAO, NUMSERIE");
    a.campos(u"REDUCAOZWS", {{u"UF", u"CHAR2", nullptr, true},
                             {u"TIPO", u"VARCHAR1", nullptr, true},
                             {u"TIPOAMB", u"VARCHAR1", nullptr, true},
                             {u"URL", u"VARCHAR100"}});
    a.chave(u"PK_REDUCAOZWS", u"REDUCAOZWS", u"UF, TIPO, TIPOAMB");
    for (const char16_t *tipo : {u"C", u"E", u"V"})
        PAlterarWebServiceReducaoZ(u"SC"_s, QString::fromUtf16(tipo), u"1"_s, urlRecepcaoSatSC());
    a.campos(u"PARAMECF",
             {{u"TIPOAMBRZ", u"INTEIRO", u"-1"}, {u"NUMCREDENCIAMENTO", u"VARCHAR100"}});
    a.campos(u"PARAREC", {{u"PERMITEREIMPRECIBO", u"VARCHAR1", u"0"}});
    a.campos(u"CADBOLC", {{u"LINDES", u"INTEIRO", u"0"},
                          {u"COL1DES", u"INTEIRO", u"0"},
                          {u"COL2DES", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTO", {{u"TIPOMATEREMBA", u"INTEIRO"}});
    a.campos(u"PARANFE", {{u"TERMOAGROTOXICO", u"VARCHAR250"}});
    a.campos(u"PARAMSPED", {{u"CODAJUSTESTFORADANOTA", u"VARCHAR10"},
                            {u"CODAJUSTEINFORMATIVO", u"VARCHAR10"},
                            {u"CODAJUSTEDIFALIQAPURAR", u"VARCHAR10"},
                            {u"CODAJUSTEDIFALIQESPONTANEO", u"VARCHAR10"}});
    a.campos(u"PARAPDV", {{u"UTILIZAPEDIDOCOBSERVACAOBLOB", u"VARCHAR1", u"N"}});
    AtualizaVarCoRel(u"MoviRec"_s, u"Fatura"_s, u"FRLCOMIS"_s, u"Num. Fatura"_s, 20, QString(),
                     false, QString(), false);
    if (FScriptPendente(g_chaveTipoValorImp))
        ExecutaPassoHistorico(g_chaveTipoValorImp, true,
                              u"atualizaDefaultTIPOVALORIMP TAB: PARAREC"_s, TFormaErro::Relatorio,
                              [this] { atualizaDefaultTIPOVALORIMP(); });
    a.campos(u"PARADIV", {{u"ID_DESCRICAO", u"VARCHAR50", nullptr, true},
                          {u"TIPO", u"VARCHAR1"},
                          {u"CAMPOSTRING", u"VARCHAR500"},
                          {u"CAMPOCHAR", u"VARCHAR1"},
                          {u"CAMPODATE", u"DATA"},
                          {u"CAMPOINTEGER", u"NUMERICO"},
                          {u"CAMPOFLOAT", u"NUMERICO"},
                          {u"CAMPOBLOB", u"BLOB50"}});
    a.chave(u"PK_PARADIV", u"PARADIV", u"ID_DESCRICAO");
    a.campos(u"PARADIVEMP", {{u"ID_CODEMPRESA", u"CHAR2", nullptr, true},
                             {u"ID_DESCRICAO", u"VARCHAR50", nullptr, true},
                             {u"TIPO", u"VARCHAR1"},
                             {u"CAMPOSTRING", u"VARCHAR500"},
                             {u"CAMPOCHAR", u"VARCHAR1"},
                             {u"CAMPODATE", u"DATA"},
                             {u"CAMPOINTEGER", u"NUMERICO"},
                             {u"CAMPOFLOAT", u"NUMERICO"},
                             {u"CAMPOBLOB", u"BLOB50"}});
    a.chave(u"PK_PARADIVEMP", u"PARADIVEMP", u"ID_CODEMPRESA, ID_DESCRICAO");
    // The CHAR domains keep accepting NULL: the engine checks every column of a domain made NOT
    // NULL, and the program's own writes leave many of them empty.
    a.campos(u"MVGERAL",
             {{u"CODGRADE", u"GRADE", u"0000", true}, {u"DT_MOVIMENTO", u"DATA", u"0", true}});
    a.campos(u"PARAPDV", {{u"VALIDAQTDEPERDIDA", u"VARCHAR1", u"N"}});
    a.campos(u"VENDAPERDIDA", {{u"CODEMPRESA", u"CHAR2"},
                               {u"CODPEDIDO", u"CHAR8"},
                               {u"CODCLIENTE", u"CHAR8"},
                               {u"CODPROD", u"CHAR6"},
                               {u"CODGRADE", u"VARCHAR4"},
                               {u"DATAPEDIDO", u"DATA"},
                               {u"DATAFATURA", u"DATA"},
                               {u"VALORUNITARIO", u"NUMERICO"},
                               {u"UNIDADESAIDA", u"VARCHAR6"},
                               {u"QTDEPEDIDA", u"NUMERICO"},
                               {u"QTDEATENDIDA", u"NUMERICO"},
                               {u"QTDEPERDIDA", u"NUMERICO"}});
    a.chave(u"PK_VENDAPERDIDA", u"VENDAPERDIDA",
            u"CODEMPRESA, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE");
    a.campos(u"NFECUPOM", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                           {u"NUMNF", u"VARCHAR8", nullptr, true},
                           {u"SERIE", u"VARCHAR2", nullptr, true},
                           {u"CODPEDIDO", u"VARCHAR8", nullptr, true},
                           {u"TIPOPEDIDO", u"VARCHAR2", nullptr, true},
                           {u"CODEMPRESAPEDIDO", u"VARCHAR2"}});
    a.chave(u"PK_NFECUMPOM", u"NFECUPOM", u"CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO");
    a.indice(u"NFECUPOM2", u"NFECUPOM", u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO");
    a.campos(u"NFENTRC", {{u"NUMEROCONHEC", u"VARCHAR9"}});
    a.campos(u"NFENTRCMAT", {{u"NUMEROCONHEC", u"VARCHAR9"}});
}

void TAtualizaBaseDados::atualizaDefaultTIPOVALORIMP()
{
    TAlteracoes a(*this);
    ExcluiCampo(u"PARAREC"_s, u"TIPOVALORIMP"_s);
    a.campos(u"PARAREC", {{u"TIPOVALORIMP", u"INTEIRO", u"0"}});
}

void TAtualizaBaseDados::pAtualizaScript2008()
{
    TAlteracoes a(*this);
    a.campos(u"PRODUTO", {{u"IDPARCEIRO", u"INTEIRO"}, {u"REFERENCIA", u"VARCHAR50"}});
    a.campos(u"ENCERRA", {{u"SINCEXTERNO", u"VARCHAR1"}, {u"CUPOMCANCEXT", u"VARCHAR1"}});
    a.campos(u"REDUCOESZ", {{u"SINCEXTERNO", u"VARCHAR1"}});
    a.campos(u"RETORNOOPERADORASDECARTAO", {{u"NUMERORO", u"VARCHAR20"}});
    a.campos(u"COMPLNFEI", {{u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.campos(u"PRDNCAD", {{u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.campos(u"MVUSOSERIAL", {{u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.chave(u"PK_COMPLNFEI", u"COMPLNFEI",
            u"CODEMPRESA, NUMNF, SERIE, CODPROD, CHAVENFEORIGEM, ID_ITEM");
    a.chave(u"PK_PRDNCAD", u"PRDNCAD", u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM");
    a.chave(u"PK_MVUSOSERIAL", u"MVUSOSERIAL",
            u"CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE, ID_ITEM");
    pAtualizaPRETORNANUMNF();
    a.campos(u"ESTOQUEMENSAL", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                {u"DATAINI", u"DATA", nullptr, true},
                                {u"DATAFIM", u"DATA", nullptr, true},
                                {u"DATAEMISSAO", u"DATA"},
                                {u"STATUS", u"INTEIRO"},
                                {u"RECIBO", u"BLOB50"}});
    a.chave(u"PK_ESTOQUEMENSAL", u"ESTOQUEMENSAL", u"CODEMPRESA, DATAINI, DATAFIM");
    a.campos(u"ITEMESTOQUEMENSAL", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                    {u"DATAINI", u"DATA"},
                                    {u"DATAFIM", u"DATA"},
                                    {u"CODPROD", u"VARCHAR6"},
                                    {u"REFERENCIA", u"VARCHAR50"},
                                    {u"CODGRADE", u"GRADE"},
                                    {u"DESCRICAO", u"VARCHAR200"},
                                    {u"VALORUNITARIO", u"NUMERICO"},
                                    {u"QUANTIDADE", u"NUMERICO"},
                                    {u"UNIDADE", u"VARCHAR6"},
                                    {u"SITUACAOTRIBUTARIA", u"VARCHAR1"},
                                    {u"ALIQUOTA", u"NUMERICO"},
                                    {u"INDARREDONDAMENTO", u"INTEIRO"},
                                    {u"IPPT", u"VARCHAR1"},
                                    {u"SITUACAOESTOQUE", u"INTEIRO"}});
    a.chave(u"PK_ITEMESTOQUEMENSAL", u"ITEMESTOQUEMENSAL",
            u"CODEMPRESA, DATAINI, DATAFIM, CODPROD, CODGRADE");
    a.campos(u"ESTOQUEMENSALWS", {{u"UF", u"CHAR2", nullptr, true},
                                  {u"TIPO", u"VARCHAR1", nullptr, true},
                                  {u"TIPOAMB", u"VARCHAR1", nullptr, true},
                                  {u"URL", u"VARCHAR100"}});
    a.chave(u"PK_ESTOQUEMENSALWS", u"ESTOQUEMENSALWS", u"UF, TIPO, TIPOAMB");
    for (const char16_t *tipo : {u"C", u"E", u"V"})
        PAlterarWebServiceEstoqueMensal(u"SC"_s, QString::fromUtf16(tipo), u"1"_s,
                                        urlRecepcaoSatSC());
    a.nfce(u"RN", u"C", u"3.10", u"http://nfce.set.rn.gov.br/portalDFE/NFCe/ConsultaNFCe.aspx",
           u"http://hom.nfce.set.rn.gov.br/portalDFE/NFCe/ConsultaNFCe.aspx");
    a.nfce(u"RN", u"Q", u"3.10", u"http://nfce.set.rn.gov.br/portalDFE/NFCe/ConsultaNFCe.aspx?",
           u"http://hom.nfce.set.rn.gov.br/portalDFE/NFCe/ConsultaNFCe.aspx?");
    a.nfce(u"BA", u"C", u"3.10", u"http://nfe.sefaz.ba.gov.br/servicos/nfce/default.aspx",
           u"http://hnfe.sefaz.ba.gov.br/servicos/nfce/default.aspx");
    a.nfce(
        u"BA", u"Q", u"3.10",
        u"http://nfe.sefaz.ba.gov.br/servicos/nfce/modulos/geral/NFCEC_consulta_chave_acesso.aspx?",
        u"http://hnfe.sefaz.ba.gov.br/servicos/nfce/modulos/geral/"
        u"NFCEC_consulta_chave_acesso.aspx?");
    a.campos(u"CONDPAG", {{u"DESATIVADO", u"VARCHAR1", u"N"}});
    a.nfce(u"GO", u"C", u"3.10", u"http://nfe.sefaz.go.gov.br/nfeweb/jsp/ConsultaDANFENFCe.jsf",
           u"http://homolog.sefaz.go.gov.br/nfeweb/jsp/CConsultaCompletaNFEJSF.jsf");
    a.nfce(u"GO", u"Q", u"3.10", u"http://nfe.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe?",
           u"http://homolog.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe?");
    a.campos(u"NFSAIDI",
             {{u"VLRFCPUFDEST", u"NUMERICO", u"0"}, {u"ALIQFCPUFDEST", u"NUMERICO", u"0"}});
    a.campos(u"NFSAIDC", {{u"TOTALFCPUFDEST", u"NUMERICO", u"0"}});
    a.campos(u"ALIQFCPPORUF", {{u"CODPROD", u"CHAR6", nullptr, true},
                               {u"UF", u"VARCHAR2", nullptr, true},
                               {u"ALIQUOTA", u"NUMERICO", u"0"}});
    a.chave(u"PK_ALIQFCPPORUF", u"ALIQFCPPORUF", u"CODPROD, UF");
    a.campos(u"PARAPDV", {{u"GERENCIASOMATORIO", u"VARCHAR1", u"N"}});
    a.campos(u"PARANFE", {{u"IMPORTAOBSDOPDV", u"VARCHAR1", u"N"}});
    a.campos(u"NFENTRC", {{u"NUMEROCONHEC", u"VARCHAR9"}});
    a.campos(u"NFENTRCMAT", {{u"NUMEROCONHEC", u"VARCHAR9"}});
    a.campos(u"PARAREC", {{u"IMPRIMECPFCNPJDUPLICATARECIBO", u"VARCHAR1", u"S"}});
    a.campos(u"FILIAIS", {{u"CGCU1", u"VARCHAR18"}});
    a.campos(u"PRODUTO", {{u"NOTA_ULT_ENT1", u"VARCHAR10"},
                          {u"NOTA_ULT_ENT2", u"VARCHAR10"},
                          {u"NOTA_ULT_ENT3", u"VARCHAR10"}});
    a.campos(u"PARAFAT", {{u"REUTILIZAUNIENTAOIMPORTARXML", u"VARCHAR1", u"N"}});
    a.campos(u"RELPRFO", {{u"UNIDENTRADA", u"VARCHAR3"},
                          {u"FATCONVERSAO", u"NUMERICO"},
                          {u"MULTDIVIDE", u"VARCHAR1"}});
    a.campos(u"NFENTRC", {{u"NUMERONFSE", u"VARCHAR15"}});
    a.campos(u"NFENTRCMAT", {{u"NUMERONFSE", u"VARCHAR15"}});
    a.campos(u"FILIAIS", {{u"SENHAISSDIGITAL", u"VARCHAR20"}, {u"FRASEISSDIGITAL", u"VARCHAR20"}});
    a.nfce(u"AL", u"C", u"3.10", u"http://nfce.sefaz.al.gov.br/consultaNFCe.htm",
           u"http://nfce.sefaz.al.gov.br/consultaNFCe.htm");
    a.nfce(u"AL", u"Q", u"3.10", u"http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp?",
           u"http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp?");
    a.campos(u"PARANFSE", {{u"TIMEOUT", u"INTEIRO", u"30000"}});
    a.campos(u"PARAMECF", {{u"DESCONTOISSQN", u"INTEIRO", u"0"}});
    a.campos(u"REDUCOESZ",
             {{u"DESCONTOISSQN", u"INTEIRO", u"0"}, {u"CODIGOOPERADOR", u"VARCHAR5"}});
    a.campos(u"DEMAISDOCUMENTOSECF", {{u"CODIGOOPERADOR", u"VARCHAR5"}});
    a.campos(u"ECF_REGISTROR07", {{u"CODIGOOPERADOR", u"VARCHAR5"}});
    a.campos(u"LOTENFSE", {{u"CODIGOVERIFICACAO", u"VARCHAR50"}});
    a.nfce(u"MA", u"C", u"3.10", u"http://www.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp",
           u"http://www.hom.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp");
    a.nfce(u"MA", u"Q", u"3.10", u"http://www.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp?",
           u"http://www.hom.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp?");
    a.campos(u"EQUIPREDUCAOBASEDIFAL", {{u"ID", u"INTEIRO", u"0"},
                                        {u"DESCRICAO", u"VARCHAR100", u"0"},
                                        {u"PERCENTUAL", u"NUMERICO", u"0"}});
    a.equipamento(1, u"EQUIPAMENTO INDUSTRIAL"_s, 8.8);
    a.equipamento(2, u"IMPLEMENTO AGRÍCOLA"_s, 5.6);
    a.campos(u"PRODUTO", {{u"TIPOEQPREDUCAOBASEDIFAL", u"INTEIRO", u"0"}});
    a.campos(u"ESTADOS", {{u"USACONVENIOICMS5291", u"INTEIRO", u"1"}});
    ExecutaSQL(
        u"UPDATE ESTADOS SET USACONVENIOICMS5291 = IIF(ESTADO IN ('MT', 'SE', 'PI'), 0, 1)"_s,
        u"Script 20.08"_s, true);
    a.campos(u"NFSAIDI", {{u"NUMSERIE", u"VARCHAR30"}});
    a.campos(u"CFESATI", {{u"NUMSERIE", u"VARCHAR30"}});
    a.campos(u"PARAPRODUCAO", {{u"EXIBIRINFOCOMP", u"VARCHAR1", u"N"}});
    a.campos(u"OS_PROPRIEDADE", {{u"IMPRIMELOCALPRODUTO", u"VARCHAR1", u"N"}});
    // Only the first row read decides; a filled address is the site's own.
    if (a.possuiLinhas(u"PARAREC")
        && ObtemValor(u"PARAREC"_s, u"URLWSCARTAO"_s).trimmed().isEmpty())
        executaNaTransacao(
            u"UPDATE PARAREC SET URLWSCARTAO = :URL"_s,
            TCondicao().Valor(
                u"URL"_s, urlServicoKov(u"/kov_arquivocartao_modelo/cxf/ArquivoCartao?wsdl"_s)));
    a.campos(u"TIPOARQNFSE",
             {{u"ID", u"INTEIRO", nullptr, true}, {u"TIPO", u"VARCHAR20", nullptr, true}});
    a.chave(u"PK_TIPOARQNFSE", u"TIPOARQNFSE", u"ID");
    atualizaTipoArqNFSE();
    a.campos(u"CDOPERC", {{u"SEGUROINCIDEICMS", u"VARCHAR1", u"N"},
                          {u"SEGUROINCIDEICMSST", u"VARCHAR1", u"N"}});
    a.campos(u"MOVESTOQUELOCAL", {{u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.chave(u"PK_MOVESTOQUELOCAL", u"MOVESTOQUELOCAL",
            u"CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, DT_MOVIMENTO, "
            u"TIPOMOV, CODLOCALIZACAO, ID_ITEM");
    AtualizaProceduresEstoqueLocal();
    a.campos(u"FORNECE", {{u"CODMUNICIPIO", u"VARCHAR7"}});
    a.campos(u"TRANSPT", {{u"CODMUNICIPIO", u"VARCHAR7"}});
    a.nfce(u"RR", u"C", u"3.10", u"https://www.sefaz.rr.gov.br/nfce/servlet/wp_consulta_nfce",
           u"http://200.174.88.103:8080/nfce/servlet/wp_consulta_nfce");
    a.nfce(u"RR", u"Q", u"3.10", u"https://www.sefaz.rr.gov.br/nfce/servlet/qrcode?",
           u"http://200.174.88.103:8080/nfce/servlet/qrcode?");
    a.indice(u"DOCUREC_IDX4", u"DOCUREC", u"CODAUTORIZACAO, DOCTOAUTORIZACAO");
    a.indice(u"DOCUREC_IDX5", u"DOCUREC", u"DT_EMISSAO, CODEMPRESA");
    a.campos(u"GRADE", {{u"DESCRICAO", u"VARCHAR50"}});
    a.campos(u"PRODGRADE", {{u"CODBARRA", u"VARCHAR50"}});
    a.campos(u"ENCERRA", {{u"VALORICMS", u"NUMERICO", u"0"}});
    a.campos(u"VENDPDV", {{u"VALORICMS", u"NUMERICO", u"0"}});
    a.paraDiv(u"UTILIZAINTEGRACAOB2B", u"I", u"0");
    a.campos(u"DISTRIBUIDORB2B", {{u"CODIGODISTRIBUIDOR", u"INTEIRO", nullptr, true},
                                  {u"NOMEDISTRIBUIDOR", u"VARCHAR60", nullptr, true},
                                  {u"TIPODISTRIBUIDOR", u"INTEIRO", nullptr, true},
                                  {u"CODFORNEC", u"CHAR6", nullptr, true},
                                  {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                  {u"URLWEBSERVICE", u"VARCHAR250", nullptr, true},
                                  {u"EMAILPARCEIRO", u"VARCHAR60", nullptr, true}});
    a.chave(u"PK_DISTRIBUIDORB2B", u"DISTRIBUIDORB2B", u"CODIGODISTRIBUIDOR");
    a.unica(u"UNQ_DISTRIBUIDORB2B", u"DISTRIBUIDORB2B", u"CODEMPRESA, TIPODISTRIBUIDOR, CODFORNEC");
    a.gerador(u"G_CODIGODISTRIBUIDOR");
    a.campos(u"DADOSINTEGRACAOB2B", {{u"CODIGODISTRIBUIDOR", u"INTEIRO", nullptr, true},
                                     {u"CHAVE", u"VARCHAR50", nullptr, true},
                                     {u"VALOR", u"BLOB50", nullptr, true}});
    a.chave(u"PK_DADOSINTEGRACAOB2B", u"DADOSINTEGRACAOB2B", u"CODIGODISTRIBUIDOR, CHAVE");
    a.campos(u"PRAZOSB2B", {{u"CODIGODISTRIBUIDOR", u"INTEIRO", nullptr, true},
                            {u"CODIGOPRAZOB2B", u"INTEIRO", nullptr, true},
                            {u"DESCPRAZOB2B", u"VARCHAR60"},
                            {u"CODPRAZO", u"CHAR3", nullptr, true}});
    a.chave(u"PK_PRAZOSB2B", u"PRAZOSB2B", u"CODIGODISTRIBUIDOR, CODIGOPRAZOB2B");
    a.campos(u"OCCABEC", {{u"CODPEDIDOB2B", u"VARCHAR10"},
                          {u"STATUSB2B", u"INTEIRO", u"-1"},
                          {u"LINKBOLETOB2B", u"VARCHAR500"}});
    a.campos(u"PARAMECF", {{u"USAINTEGFRIGODATA", u"VARCHAR1", u"N"}});
    a.campos(u"PEDIDOI", {{u"GARANTIACONFIRMADA", u"VARCHAR1"}});
    a.campos(u"PARAREC", {{u"EXIBECONTRATOINEXISTENTE", u"INTEIRO", u"1"}});
    a.campos(u"PARAMECF", {{u"IMPRIMEMSGDESCONTO", u"VARCHAR1", u"N"}});
    a.indice(u"INVENTA_IDX1", u"INVENTA", u"CODEMPRESA, DATAINV, CODPROD");
    a.indice(u"INVENTA_IDX2", u"INVENTA", u"DATAINV, CODPROD");
    a.campos(u"PARANF", {{u"USADEVOLUCAOPORITEM", u"INTEIRO", u"0"},
                         {u"PRECODEVOLUCAOCOMPRAS", u"INTEIRO", u"0"}});
    a.campos(u"PEDIDOC", {{u"CONFERIDO", u"VARCHAR1"}});
    a.campos(u"NFENTRC", {{u"CSTCONHECIMENTO", u"VARCHAR3"}});
    a.campos(u"CFOP_OPERACAO", {{u"ID", u"INTEIRO", nullptr, true},
                                {u"TABELA", u"VARCHAR32"},
                                {u"CAMPO", u"VARCHAR32"},
                                {u"VALOR", u"VARCHAR10"},
                                {u"CFOP", u"VARCHAR4"}});
    a.chave(u"PK_CFOP_OPERACAO", u"CFOP_OPERACAO", u"ID");
    a.indice(u"CFOP_OPERACAO_IDX1", u"CFOP_OPERACAO", u"TABELA, CAMPO, VALOR, CFOP", true);
    a.cfopOperacao(1, u"1", u"5606");
    a.cfopOperacao(2, u"2", u"1603");
    a.campos(u"CDOPERC", {{u"DESCRICAO", u"VARCHAR60"}});
    a.paraDiv(u"EXIBEPRECOLISTAVENDA", u"I", u"0");
    a.paraDiv(u"SOMARDVVPRECOCUSTO", u"I", u"0");
    a.campos(u"CLIENTE", {{u"CONTRIBUINTEICMS", u"INTEIRO", u"1"}});
    AtualizaParaDiv(u"URLWSINTEGRADORWEB"_s, u"S"_s,
                    urlServicoKov(u"/integradoronline/services/WebServiceIntegrador?wsdl"_s),
                    false);
    a.campos(u"NFSAIDI", {{u"ALIQFCPUFORIG", u"NUMERICO"}, {u"VLRFCPUFORIG", u"NUMERICO"}});
    a.campos(u"PARAMREM", {{u"PREFIXONOSSONUMERSICREDI", u"VARCHAR3"},
                           {u"POSTOCOOPERATIVASICREDI", u"VARCHAR2"},
                           {u"NAORECEBERAPOSDIAS", u"INTEIRO", u"0"}});
    a.campos(u"PARATLM", {{u"BLOQUEIACEPNAOCADASTRADO", u"VARCHAR1", u"N"}});
    {
        const char16_t *const caminhos[] = {
            u"/nfe/services/v2/NfeStatusServico2?wsdl", u"/nfe/services/v2/NfeAutorizacao?wsdl",
            u"/nfe/services/v2/NfeRetAutorizacao?wsdl", u"/nfe/services/v2/RecepcaoEvento?wsdl",
            u"/nfe/services/v2/NfeInutilizacao2?wsdl",  u"/nfe/services/v2/NfeConsulta2?wsdl"};
        for (int tipo = 1; tipo <= 6; ++tipo) {
            const QString caminho = QString::fromUtf16(caminhos[tipo - 1]);
            a.nfce(u"GO", QString::number(tipo), u"3.10",
                   u"https://nfe.sefaz.go.gov.br"_s + caminho,
                   u"https://homolog.sefaz.go.gov.br"_s + caminho);
        }
    }
    a.campos(u"PEDIDOC",
             {{u"CODORCAMENTOSELFCOLOR", u"VARCHAR8"}, {u"DATAORCAMENTOSELFCOLOR", u"DATA"}});
    a.indice(u"PEDIDOC_IDX_SELFCOLOR", u"PEDIDOC",
             u"DATAORCAMENTOSELFCOLOR, CODORCAMENTOSELFCOLOR");
    a.campos(u"PARAFAT", {{u"USAINTEGRACAOSELFCOLOR", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTO", {{u"CODSELFCOLOR", u"VARCHAR8"}});
    a.campos(u"PRODUTOSELFCOLOR", {{u"CODPROD", u"VARCHAR8", nullptr, true},
                                   {u"DESCRICAO", u"VARCHAR60"},
                                   {u"PRECO", u"NUMERICO"},
                                   {u"IDTIPO", u"INTEIRO", nullptr, true},
                                   {u"TIPO", u"INTEIRO", nullptr, true}});
    a.chave(u"PK_PRODUTOSELFCOLOR", u"PRODUTOSELFCOLOR", u"CODPROD");
    a.gerador(u"G_PRODUTOSELFCOLOR");
    a.indice(u"PRODUTOSELFCOLOR_IDX2", u"PRODUTOSELFCOLOR", u"IDTIPO, TIPO");
    CriaGeneratorsSICREDI();
    a.campos(u"PARANFE", {{u"MOSTRARCODCLIENTEDANFE", u"INTEIRO", u"1"}});
    a.campos(u"CEP", {{u"TIPOLOC", u"VARCHAR7"}});
    a.campos(u"NFSAIDC", {{u"OBSCAMPO", u"VARCHAR20"}, {u"OBSTEXTO", u"VARCHAR60"}});
    a.indice(u"MOVIREC_IDX4", u"MOVIREC", u"NUMORD");
    a.indice(u"MOVIBAN_IDX2", u"MOVIBAN", u"NUMORD");
    a.indice(u"RETORNOOPERADORASDECARTAO_IDX1", u"RETORNOOPERADORASDECARTAO",
             u"CODAUTORIZACAO, DOCTOAUTORIZACAO");
    a.indice(u"RETORNOOPERADORASDECARTAO_IDX2", u"RETORNOOPERADORASDECARTAO",
             u"CODDOCTO, TIPODOCTO, CODCLIENTE, CODEMPRESA");
    a.indice(u"RETORNOOPERADORASDECARTAO_IDX3", u"RETORNOOPERADORASDECARTAO", u"NUMERORO");
    fbAtualizaTrigger(u"PRODUTO"_s, u"MULTDIVIDE_PROD"_s, 0, g_corpoMultDivide);
    fbAtualizaTrigger(u"UNIDADES"_s, u"MULTDIVIDE_UNID"_s, 0, g_corpoMultDivide);
    a.campos(u"PEDIDOI", {{u"NUMPECAS", u"NUMERICO"},
                          {u"COMPRIMENTO", u"NUMERICO"},
                          {u"LARGURA", u"NUMERICO"},
                          {u"ESPESSURA", u"NUMERICO"}});
    a.campos(u"ORCITEM", {{u"NUMPECAS", u"NUMERICO"},
                          {u"COMPRIMENTO", u"NUMERICO"},
                          {u"LARGURA", u"NUMERICO"},
                          {u"ESPESSURA", u"NUMERICO"}});
}

void TAtualizaBaseDados::pAtualizaScriptPrjRefactoryNFEnt()
{
    TAlteracoes a(*this);
    a.campos(u"PCONTAS", {{u"CONTAREDU", u"INTEIRO"}});
    a.campos(u"PARAFAT", {{u"VALIDAEMPRESAIMPORTAOC", u"VARCHAR1", u"S"}});
    a.campos(u"PARAPAG", {{u"PERMITEPARCELASPAGARDATASIGUAIS", u"VARCHAR1", u"N"}});
    a.campos(u"NFENTRI", {{u"BASEIPI", u"NUMERICO"},
                          {u"VLRBASEIPI", u"NUMERICO"},
                          {u"VLRIPI", u"NUMERICO"},
                          {u"VLRRATEIODESC", u"NUMERICO"},
                          {u"VLRRATEIOFRETE", u"NUMERICO"},
                          {u"VLRRATEIOENCARGOS", u"NUMERICO"},
                          {u"VLRRATEIOENCARGOSIPI", u"NUMERICO"}});
    a.campos(u"NFENTRC", {{u"VLRBASEPIS", u"NUMERICO"}, {u"VLRBASECOFINS", u"NUMERICO"}});
    a.campos(u"NFENTRI", {{u"VLRBASEICMS", u"NUMERICO"}, {u"VLRICMS", u"NUMERICO"}});
    a.campos(u"NFENTRC", {{u"IMPOSTOSCALCULADO", u"INTEIRO", u"1"}});
    a.campos(u"NFENTRI", {{u"BASEICMSSN", u"NUMERICO"}, {u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.chave(u"PK_NFENTRI", u"NFENTRI",
            u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM");
    a.campos(u"NFENTRIICMSST",
             {{u"CODGRADE", u"VARCHAR4", u"0000", true}, {u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.chave(u"PK_NFENTRIICMSST", u"NFENTRIICMSST",
            u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM");
    // What these bodies call (the base schema and the cost writer of a later step), only on a
    // database that lacks it: a new one.
    {
        QStringList base;
        for (const QString &nome :
             TProceduresBanco::ObjetosBase() + QStringList{u"PGRAVA_EST_PC_PM_COMPPROD"_s})
            if (!TProceduresBanco::Existe(*this, nome))
                base << nome;
        TProceduresBanco::Instala(*this, base);
    }
    // No handler of their own: a failing text ends the step. The trigger comes after the
    // procedure it calls, which a new database does not hold yet.
    for (const char16_t *objeto : {u"PGRAVA_MVGERAL_COM_ID", u"PREPROCESSA_MVGERAL", u"MVGERAL_AU0",
                                   u"PKARDEX_PREENCHIMENTO", u"PKARDEX"}) {
        const QString nome = QString::fromUtf16(objeto);
        // A database without the tables a body reads (the stock card's causes and transfers)
        // cannot compile it.
        if (TProceduresBanco::ObjetosQueFaltam(*this, nome).isEmpty())
            executaNaTransacao(TProceduresBanco::TextoPara(*this, nome));
    }
    a.campos(u"CONTSER", {{u"VALOR", u"NUMERICO", u"0"},
                          {u"PRECOCUSTO", u"NUMERICO", u"0"},
                          {u"DATABLOQUEIO", u"DATA"},
                          {u"MOTIVOBLOQUEIO", u"VARCHAR50"},
                          {u"USUARIOBLOQUEIO", u"VARCHAR10"}});
    a.campos(u"PARAFAT", {{u"UTILIZAPCOVDALOTE", u"VARCHAR1", u"N"}});
    a.paraDiv(u"USACALCULOENTRADA", u"I", u"0");
    a.campos(u"CFOP", {{u"NAOCALCPRECOCUSTOENTRADA", u"INTEIRO", u"0"}});
    a.campos(u"PARAFAT", {{u"ATUALIZAPVLUCRO", u"VARCHAR1", u"N"}});
    a.campos(u"NFENTRILOTES", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                               {u"NUMERONF", u"CHAR10", nullptr, true},
                               {u"CODFORNEC", u"CHAR6", nullptr, true},
                               {u"CODPROD", u"CHAR6", nullptr, true},
                               {u"CODGRADE", u"CHAR4", nullptr, true},
                               {u"ID_ITEM", u"INTEIRO", nullptr, true},
                               {u"CODLOTE", u"CHAR20", nullptr, true},
                               {u"NUMDOCORIG", u"CHAR12", nullptr, true},
                               {u"QUANTIDADE", u"NUMERICO"}});
    a.chave(u"PK_NFENTRILOTES", u"NFENTRILOTES",
            u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, CODLOTE, NUMDOCORIG");
    a.campos(u"CONTSER", {{u"ID_ITEM", u"INTEIRO", u"0"}});
    a.campos(u"MVLOTES", {{u"ID_ITEM", u"INTEIRO", u"0", true}});
    a.chave(u"PK_MVLOTES", u"MVLOTES",
            u"CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, DOCTOORIG, CODFORNEC, ID_ITEM");
    a.campos(u"PARAFAT", {{u"EXIBEINFCADCLIENTEORC", u"VARCHAR1"}});
    a.campos(u"PARAPESQ", {{u"ESTOQUEFILIAIS", u"VARCHAR1"}});
    a.campos(u"CONTSER", {{u"ID_ITEM_RESERVA", u"INTEIRO", u"0"}});
    pAtualizaTriggersOffline();
}

void TAtualizaBaseDados::pAtualizaScript2102()
{
    TAlteracoes a(*this);
    a.campos(u"CDOPERC", {{u"CONTRANOTAPRODUTOR", u"VARCHAR1", u"N"}});
    a.campos(u"CONTRANOTAPRODUTOR", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                     {u"TIPOPEDIDO", u"VARCHAR2", nullptr, true},
                                     {u"CODPEDIDO", u"VARCHAR8", nullptr, true},
                                     {u"NUMNFPRODUTOR", u"VARCHAR8"},
                                     {u"SERIENFPRODUTOR", u"VARCHAR3"},
                                     {u"MODELONFPRODUTOR", u"VARCHAR2"},
                                     {u"DTEMISSAONFPRODUTOR", u"DATA"}});
    a.chave(u"PK_CONTRANOTAPRODUTOR", u"CONTRANOTAPRODUTOR", u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO");
    if (a.existe(u"CONTRATOOPERADORACARTAOCREDITO")) {
        a.campos(u"CONTRATOOPERADORACARTAOCREDITO", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true}});
        fbAtualizaNotNull(u"CONTRATOOPERADORACARTAOCREDITO"_s, u"CODOPERADORA"_s, u"NOT NULL"_s);
        a.campos(u"CONTRATOOPERADORACARTAOCREDITO", {{u"CONTRATO", u"VARCHAR10", nullptr, true}});
        a.chave(u"PK_CONTRATOOPERADORA", u"CONTRATOOPERADORACARTAOCREDITO",
                u"CODEMPRESA, CODOPERADORA, CONTRATO");
    }
    a.campos(u"PARAPDV", {{u"EXIBETELADEMEDIDA", u"VARCHAR1", u"S"}});
    a.campos(u"PARANF", {{u"EXIBETELADEMEDIDA", u"VARCHAR1", u"S"}});
    a.campos(u"PRODUTODETALHE", {{u"INCIDEMPDOBEM", u"INTEIRO", u"0"}});
    a.campos(u"NFENTRI", {{u"BASEDEST", u"NUMERICO"},
                          {u"ALIQFCPUFDEST", u"NUMERICO"},
                          {u"ALIQICMSUFDEST", u"NUMERICO"},
                          {u"ALIQICMSINTER", u"NUMERICO"},
                          {u"ALIQICMSOPINTERESTADUAL", u"NUMERICO"},
                          {u"VLRFCPUFDEST", u"NUMERICO"},
                          {u"VLRICMSUFDEST", u"NUMERICO"},
                          {u"VLRICMSUFORIG", u"NUMERICO"}});
    a.campos(u"PEDIDOI", {{u"BASEDEST", u"NUMERICO"},
                          {u"ALIQFCPUFDEST", u"NUMERICO"},
                          {u"ALIQICMSUFDEST", u"NUMERICO"},
                          {u"ALIQICMSINTER", u"NUMERICO"},
                          {u"ALIQICMSOPINTERESTADUAL", u"NUMERICO"},
                          {u"VLRFCPUFDEST", u"NUMERICO"},
                          {u"VLRICMSUFDEST", u"NUMERICO"},
                          {u"VLRICMSUFORIG", u"NUMERICO"}});
    a.campos(u"NFSAIDI", {{u"BASEDEST", u"NUMERICO"}});
    fbAtualizaTrigger(u"PRODUTO"_s, u"MULTDIVIDE_PROD"_s, 6, QString());
    fbAtualizaTrigger(u"UNIDADES"_s, u"MULTDIVIDE_UNID"_s, 6, QString());
    AtualizaValorBaseDestDifal();
    a.campos(u"PARAMECF", {{u"USANOTAFISCALGOIANA", u"VARCHAR1", u"N"}});
    a.campos(u"PARAFAT", {{u"UTILIZADADOSGERENCIAIS", u"VARCHAR1", u"N"}});
    a.campos(u"AMBIENTE",
             {{u"CODAMBIENTE", u"INTEIRO", nullptr, true}, {u"DESCRICAO", u"VARCHAR60"}});
    a.chave(u"PK_AMBIENTE", u"AMBIENTE", u"CODAMBIENTE");
    a.campos(u"DOCUMENTOAMBIENTE", {{u"CODDOCUMENTOAMBIENTE", u"INTEIRO", nullptr, true},
                                    {u"CODAMBIENTE", u"INTEIRO", nullptr, true},
                                    {u"QUANTIDADE", u"NUMERICO", u"0"},
                                    {u"CODEMPRESA", u"VARCHAR2"},
                                    {u"CODORC", u"VARCHAR8"},
                                    {u"CODPROD", u"VARCHAR6"},
                                    {u"CODGRADE", u"VARCHAR4"}});
    a.chave(u"PK_DOCUMENTOAMBIENTE", u"DOCUMENTOAMBIENTE", u"CODDOCUMENTOAMBIENTE");
    a.indice(u"DOCUMENTOAMBIENTE_IDX2", u"DOCUMENTOAMBIENTE",
             u"CODEMPRESA, CODORC, CODPROD, CODGRADE");
    a.campos(u"NFSAIDC",
             {{u"NUMNOTAREMESSAPRODUTO", u"VARCHAR8"}, {u"VLRDEDUCAOBASEISS", u"NUMERICO"}});
    a.campos(u"CDOPERC", {{u"INFORMARDEDUCAOBASEISS", u"INTEIRO", u"0"}});
    a.campos(u"PARACONFCEGA", {{u"UNIDADESQUANTIDADE", u"VARCHAR100"}});
    // The ADMIN password is the site's own: no step resets it to a built-in value.
    if (ehInstalacaoDoFabricante())
        metasDeVenda(*this, a);
    a.campos(u"PARAFAT", {{u"UTILIZAPRECOPROMOCAOPDA", u"INTEIRO", u"0"}});
    a.campos(u"PROMOCAOPDA", {{u"CODPROD", u"VARCHAR6", nullptr, true},
                              {u"DTINICIO", u"DATA"},
                              {u"DTFIM", u"DATA"},
                              {u"PRECO", u"NUMERICO"}});
    a.chave(u"PK_CODPROD", u"PROMOCAOPDA", u"CODPROD");
}

void TAtualizaBaseDados::pAtualizaScript2103()
{
    TAlteracoes a(*this);
    if (a.existe(u"SUBDIV_I")) {
        a.campos(u"SUBDIV_I", {{u"ID_ITEMPRINCIPAL", u"INTEIRO", u"0", true}});
        a.chave(u"PK_SUBDIV_I", u"SUBDIV_I",
                u"CODSUBDIV, CODPRODPRINCIPAL, CODPRODSUBDIV, ID_ITEMPRINCIPAL");
    }
    a.campos(u"PEDIDOC", {{u"CODTRANSFESTOQUE", u"VARCHAR10"}, {u"CODEMPRESAORIGEM", u"VARCHAR2"}});
    a.indice(u"PEDIDOC_IDXTRANSF", u"PEDIDOC", u"CODTRANSFESTOQUE, CODEMPRESAORIGEM");
    a.campos(u"PARAMECF", {{u"USAFECHAMENTOCAIXAPORECF", u"INTEIRO", u"0"}});
    a.campos(u"FECHAMENTOCXAECFC", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                    {u"DATAMOVIMENTO", u"DATA", nullptr, true},
                                    {u"USUARIO", u"CHAR10", nullptr, true},
                                    {u"CODTURNO", u"CHAR2", nullptr, true},
                                    {u"CODOPERADOR", u"INTEIRO", nullptr, true},
                                    {u"CAIXA", u"INTEIRO", nullptr, true},
                                    {u"SALDOINICIAL", u"NUMERICO"},
                                    {u"FATURAMENTO", u"NUMERICO"},
                                    {u"SALDOFINAL", u"NUMERICO"},
                                    {u"SITUACAO", u"INTEIRO", u"0"},
                                    {u"OBSERVACAO", u"BLOB50"}});
    a.chave(u"PK_FECHAMENTOCXAECFC", u"FECHAMENTOCXAECFC",
            u"CODEMPRESA, DATAMOVIMENTO, USUARIO, CODTURNO, CODOPERADOR, CAIXA");
    a.indice(u"FECHAMENTOCXAECFC_IDX1", u"FECHAMENTOCXAECFC",
             u"CODEMPRESA, DATAMOVIMENTO, USUARIO, SITUACAO");
    a.campos(u"FECHAMENTOCXAECFI", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                    {u"DATAMOVIMENTO", u"DATA", nullptr, true},
                                    {u"USUARIO", u"CHAR10", nullptr, true},
                                    {u"CODTURNO", u"CHAR2", nullptr, true},
                                    {u"CODOPERADOR", u"INTEIRO", nullptr, true},
                                    {u"CAIXA", u"INTEIRO", nullptr, true},
                                    {u"CODFORMA", u"CHAR2", nullptr, true},
                                    {u"VALORCALCULADO", u"NUMERICO"},
                                    {u"VALORDIGITADO", u"NUMERICO"},
                                    {u"DIFERENCA", u"NUMERICO"},
                                    {u"OBSERVACAO", u"BLOB50"}});
    a.chave(u"PK_FECHAMENTOCXAECFI", u"FECHAMENTOCXAECFI",
            u"CODEMPRESA, DATAMOVIMENTO, USUARIO, CODTURNO, CODOPERADOR, CODFORMA, CAIXA");
    a.campos(u"CAIXAECF", {{u"ID", u"INTEIRO", nullptr, true}, {u"CAIXA", u"VARCHAR20"}});
    a.chave(u"PK_CAIXAECF", u"CAIXAECF", u"ID");
    a.campos(u"ABERTURACAIXA", {{u"IDCAIXA", u"INTEIRO"}});
    a.campos(u"OCORRENCIAFECHAMENTOCXA", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                          {u"DATAMOVIMENTO", u"DATA", nullptr, true},
                                          {u"USUARIO", u"CHAR10", nullptr, true},
                                          {u"CODFORMA", u"CHAR2", nullptr, true},
                                          {u"CODTURNO", u"CHAR2", nullptr, true},
                                          {u"TIPOOCORRENCIA", u"INTEIRO", u"0"},
                                          {u"MOTIVO", u"INTEIRO", u"0"},
                                          {u"DIFERENCA", u"NUMERICO"}});
    a.chave(u"PK_OCORRENCIAFECHAMENTOCXA", u"OCORRENCIAFECHAMENTOCXA",
            u"CODEMPRESA, DATAMOVIMENTO, USUARIO, CODFORMA, CODTURNO");
    a.campos(u"PARAFAT", {{u"UTILIZAPRECOPROMOCAOPDA", u"INTEIRO", u"0"}});
    a.campos(u"PROMOCAOPDA", {{u"CODPROD", u"VARCHAR6", nullptr, true},
                              {u"DTINICIO", u"DATA"},
                              {u"DTFIM", u"DATA"},
                              {u"PRECO", u"NUMERICO"}});
    a.chave(u"PK_CODPROD", u"PROMOCAOPDA", u"CODPROD");
    a.campos(u"PARAMDAV",
             {{u"USAPROFISSIONAL", u"INTEIRO", u"0"}, {u"USATIPOVENDA", u"INTEIRO", u"0"}});
}

void TAtualizaBaseDados::pAtualizaScript2104()
{
    TAlteracoes a(*this);
    a.campos(
        u"ENCELIQ",
        {{u"CODTURNO", u"VARCHAR2"}, {u"CODOPERADOR", u"INTEIRO"}, {u"VLRTROCO", u"NUMERICO"}});
    a.campos(u"LIQRECEBERCHEQUEPRE", {{u"CODTURNO", u"VARCHAR2"}});
    a.campos(u"LIQRECEBERCONV", {{u"CODTURNO", u"VARCHAR2"}, {u"CODOPERADOR", u"INTEIRO"}});
    a.gerador(u"G_LOGFECHAMENTOCXA");
    a.campos(u"LOGFECHAMENTOCXA", {{u"ID", u"INTEIRO", nullptr, true},
                                   {u"CODEMPRESA", u"VARCHAR2"},
                                   {u"DATAMOVIMENTO", u"DATA"},
                                   {u"HORA", u"VARCHAR5"},
                                   {u"CODSTATUS", u"VARCHAR2"},
                                   {u"CODTURNO", u"VARCHAR2"},
                                   {u"HISTORICO", u"VARCHAR100"},
                                   {u"USUARIO", u"VARCHAR10"}});
    a.chave(u"PK_LOGFECHAMENTOCXA", u"LOGFECHAMENTOCXA", u"ID");
    a.indice(u"LOGFECHAMENTOCXA_IDX1", u"LOGFECHAMENTOCXA", u"CODEMPRESA, DATAMOVIMENTO, USUARIO");
    a.campos(u"CADOPER", {{u"CODCLIENTE", u"VARCHAR8"}});
    a.campos(u"ENCEFAT", {{u"CODIGOOPERADOR", u"VARCHAR5"}});
    a.campos(u"OCORRENCIAFECHAMENTOCXA", {{u"HORA", u"VARCHAR5"}});
    a.campos(u"PARACXA", {{u"RECEBEDIASANTERIORES", u"INTEIRO"},
                          {u"ALTERAPRAZOCXA", u"VARCHAR1", u"N"},
                          {u"SOLSENHAFECHACXAFIN", u"VARCHAR1", u"N"}});
    a.campos(u"SANGRIA", {{u"SERIENFCE", u"VARCHAR2"}});
    if (a.existe(u"DIFERENCIALALIQI")) {
        // The engine refuses to change a column of a key: the key goes first and is made again
        // below.
        const QString numero = RetornaTipoCampo(u"DIFERENCIALALIQI"_s, u"NUMERONF"_s);
        const QString chave = RetornaNomePK(u"DIFERENCIALALIQI"_s).trimmed();
        if (numero != u"VARCHAR10"_s && FAlteracaoSemPerda(numero, u"VARCHAR10"_s)
            && !chave.isEmpty())
            PExcluiConstraint(u"DIFERENCIALALIQI"_s, chave);
        a.campos(u"DIFERENCIALALIQI", {{u"NUMERONF", u"VARCHAR10", nullptr, true}});
        a.chave(u"PK_DIFERENCIALALIQI", u"DIFERENCIALALIQI",
                u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD");
    }
    a.campos(u"PARAPDV", {{u"IMPCONVENIOCOMTOTALLIQUIDO", u"INTEIRO", u"0"}});
    fbAtualizaTrigger(u"LOTEMOVBAIXA"_s, u"LOTEMOVBAIXA_AI0"_s, 1,
                      TProceduresBanco::CorpoGatilho(u"LOTEMOVBAIXA_AI0"_s));
    a.campos(u"ABERTURACAIXA", {{u"ABERTURAECF", u"INTEIRO", u"0"}});
    a.campos(u"OCORRENCIAFECHAMENTOCXA", {{u"SUPERVISOR", u"VARCHAR10"}});
    a.chave(u"PK_DAVPV_CONVENIO", u"DAVPV_CONVENIO", u"CODEMPRESA, ID_DAVPV, CODCONVENIO");
    a.chave(u"PK_DAVPV_CARTAO", u"DAVPV_CARTAO", u"CODEMPRESA, ID_DAVPV, CODADM");
    a.campos(u"METAGRPPROD", {{u"CODMETAGRPPROD", u"INTEIRO", nullptr, true},
                              {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                              {u"MES", u"INTEIRO"},
                              {u"ANO", u"INTEIRO"},
                              {u"DIASUTEIS", u"INTEIRO"},
                              {u"VENDEDOR", u"VARCHAR4"}});
    a.chave(u"PK_METAGRPPROD", u"METAGRPPROD", u"CODMETAGRPPROD, CODEMPRESA");
    a.indice(u"METAGRPPROD_IDX1", u"METAGRPPROD", u"VENDEDOR, MES, ANO, CODEMPRESA");
    a.campos(u"METAGRPPROD_PROD_ITEM", {{u"CODMETAGRPPROD_PROD_ITEM", u"INTEIRO", nullptr, true},
                                        {u"CODMETAGRPPROD", u"INTEIRO", nullptr, true},
                                        {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                        {u"CODPROD", u"VARCHAR6"},
                                        {u"META", u"NUMERICO"}});
    a.chave(u"PK_METAGRPPROD_PROD_ITEM", u"METAGRPPROD_PROD_ITEM",
            u"CODMETAGRPPROD_PROD_ITEM, CODMETAGRPPROD, CODEMPRESA");
    a.indice(u"METAGRPPROD_PROD_ITEM_IDX1", u"METAGRPPROD_PROD_ITEM",
             u"CODMETAGRPPROD_PROD_ITEM, CODMETAGRPPROD, CODEMPRESA");
    a.indice(u"METAGRPPROD_PROD_ITEM_IDX2", u"METAGRPPROD_PROD_ITEM", u"CODPROD");
    a.campos(u"METAGRPPROD_GRUPO_ITEM", {{u"CODMETAGRPPROD_GRUPO_ITEM", u"INTEIRO", nullptr, true},
                                         {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                         {u"CODMETAGRPPROD", u"INTEIRO", nullptr, true},
                                         {u"CODGRUPO", u"VARCHAR3"},
                                         {u"META", u"NUMERICO"}});
    a.chave(u"PK_METAGRPPROD_GRUPO_ITEM_ITEM", u"METAGRPPROD_GRUPO_ITEM",
            u"CODMETAGRPPROD_GRUPO_ITEM, CODMETAGRPPROD, CODEMPRESA");
    a.indice(u"METAGRPPROD_GRUPO_ITEM_IDX1", u"METAGRPPROD_GRUPO_ITEM",
             u"CODMETAGRPPROD_GRUPO_ITEM, CODMETAGRPPROD, CODEMPRESA");
    a.indice(u"METAGRPPROD_GRUPO_ITEM_IDX2", u"METAGRPPROD_GRUPO_ITEM", u"CODGRUPO");
    a.campos(u"PARAORC", {{u"EXIBETELADEMEDIDA", u"INTEIRO", u"1"}});
    a.campos(u"PARAMECF", {{u"MOSTRARCODGRADENAVENDA", u"INTEIRO", u"1"}});
    a.campos(u"PERIODOMETAGRPPROD", {{u"CODPERIODOMETAGRPPROD", u"INTEIRO", nullptr, true},
                                     {u"DATAINICIAL", u"DATA"},
                                     {u"DATAFINAL", u"DATA"},
                                     {u"MES", u"INTEIRO"},
                                     {u"ANO", u"INTEIRO"}});
    a.chave(u"PK_PERIODOMETAGRPPROD", u"PERIODOMETAGRPPROD", u"CODPERIODOMETAGRPPROD");
    a.indice(u"PERIODOMETAGRPPROD_IDX1", u"PERIODOMETAGRPPROD", u"MES, ANO");
    if (ehInstalacaoDoFabricante())
        a.campos(u"CADCOMISSAOHISTORICO", {{u"NAOIMPRIME", u"INTEIRO", u"0"},
                                           {u"QTCLIATIVOS", u"INTEIRO", u"0"},
                                           {u"VALORVENDIDO", u"NUMERICO"}});
    a.campos(u"PROMOCAOPRODUTO", {{u"VERSION", u"DATA"}, {u"IDPROMOCAOJAVA", u"INTEIRO", u"0"}});
    a.indice(u"PRODUTODETALHE_IDX1", u"PRODUTODETALHE", u"CODPROMOCAO");
    a.campos(u"NFENTRC", {{u"FRETEINCIDEICMS", u"INTEIRO"}, {u"ENCARGOSINCIDEMICMS", u"INTEIRO"}});
    {
        const QString contexto =
            u"Script 21.04: Houve um erro ao atualizar a tabela \"NFENTRC\".  "_s;
        ExecutaSQL(
            u"UPDATE NFENTRC N SET FRETEINCIDEICMS = (SELECT IIF(C.FRETEINCIDEICMS = 'S', 1, 0) "
            u"FROM CDOPERC C WHERE C.CODOPER = N.CODOPER) WHERE N.FRETEINCIDEICMS IS NULL"_s,
            contexto, true);
        ExecutaSQL(u"UPDATE NFENTRC N SET ENCARGOSINCIDEMICMS = (SELECT "
                   u"IIF(C.OUTRASDESPESASTRIBUTADAS = 'S', 1, 0) FROM CDOPERC C WHERE C.CODOPER = "
                   u"N.CODOPER) WHERE N.ENCARGOSINCIDEMICMS IS NULL"_s,
                   contexto, true);
    }
    a.campos(u"CDOPERC", {{u"NOTACOMPLEMENTOVALOR", u"INTEIRO", u"0"}});
    a.indice(u"CLASFISC_IDX1", u"CLASFISC", u"CODIGONCM");
    a.indice(u"PRODUTO_IDX1", u"PRODUTO", u"CODCLASFIS");
    a.indice(u"COMPLNFCE_IDX1", u"COMPLNFCE", u"SINCEMISSAO, SINCERRO");
    a.nfce(u"GO", u"4", u"1.00", u"https://nfe.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento?wsdl",
           u"https://homolog.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento?wsdl");
    a.campos(u"CLIENTE", {{u"ALIQIRRF", u"NUMERICO", u"0"}});
    a.campos(u"MUNICIPIONFSE", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                {u"TIPOPEDIDO", u"CHAR2", nullptr, true},
                                {u"CODPEDIDO", u"CHAR8", nullptr, true},
                                {u"UF", u"VARCHAR2", nullptr, true},
                                {u"CODCIDADE", u"VARCHAR5", nullptr, true}});
    a.chave(u"PK_MUNICIPIONFSE", u"MUNICIPIONFSE", u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO");
}

void TAtualizaBaseDados::pAtualizaScriptPrjRefactory2009()
{
    TAlteracoes a(*this);
    a.campos(u"PEDIDOIDEVOLUCAO", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                                   {u"TIPOPEDIDO", u"CHAR2", nullptr, true},
                                   {u"CODPEDIDO", u"CHAR8", nullptr, true},
                                   {u"CODPROD", u"CHAR6", nullptr, true},
                                   {u"CODGRADE", u"CHAR4", nullptr, true},
                                   {u"SEQUENCIA", u"INTEIRO", nullptr, true},
                                   {u"ID_ITEM", u"INTEIRO", nullptr, true},
                                   {u"CODESTOQUE", u"VARCHAR30", nullptr, true},
                                   {u"TIPOESTOQUE", u"VARCHAR1", nullptr, true},
                                   {u"DOCTOORIGEM", u"VARCHAR10", nullptr, true},
                                   {u"COMPDOCTOORIGEM", u"VARCHAR10", nullptr, true},
                                   {u"TIPODOCTOORIGEM", u"VARCHAR2", nullptr, true},
                                   {u"ID_ITEMORIGEM", u"INTEIRO", u"0", true},
                                   {u"QUANTIDADE", u"NUMERICO", u"0"}});
    a.chave(
        u"PK_PEDIDOIDEVOLUCAO", u"PEDIDOIDEVOLUCAO",
        u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, "
        u"TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM");
    AtualizaItensDevolucaoVenda();
    if (a.existe(u"ESPELHOPEDIDOC"))
        a.campos(u"ESPELHOPEDIDOC", {{u"CODCLIENTE", u"VARCHAR8"}});
    a.campos(u"VENDPDV", {{u"IDSEQKIT", u"INTEIRO", u"0"}});
    a.campos(u"CFESATI", {{u"IDSEQKIT", u"INTEIRO", u"0"}});
    pMigracaoKitRefactory();
    AtualizaItensDevolucaoCompra();
}

void TAtualizaBaseDados::AtualizaItensDevolucaoVenda()
{
    // A serial joins only a serial-controlled product and a lot only a lot-controlled one, so
    // that an item never yields two rows of the same key.
    const QString sql =
        u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
        u"CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
        u"TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE)\r"
        u"SELECT I.CODEMPRESA, I.TIPOPEDIDO, I.CODPEDIDO, I.CODPROD, I.CODGRADE, I.SEQUENCIA, "
        u"I.ID_ITEM,\r"
        u"  COALESCE(CASE WHEN P.CONTROLESERIE = 'S' THEN S.NUMSERIE WHEN P.CONTROLELOTE = 'S' "
        u"THEN L.CODLOTE END, ''),\r"
        u"  CASE WHEN P.CONTROLESERIE = 'S' THEN 'S' WHEN P.CONTROLELOTE = 'S' THEN 'L' "
        u"WHEN P.GRADE > 0 THEN 'G' ELSE 'N' END,\r"
        u"  COALESCE(CASE C.TIPOPEDIDODEVOLUCAO WHEN '51' THEN (SELECT FIRST 1 N.NUMNF FROM "
        u"NFSAIDC N WHERE N.CODEMPRESA = C.CODEMPRESA AND N.TIPOPEDIDO = C.TIPOPEDIDODEVOLUCAO "
        u"AND N.CODPEDIDO = C.CODPEDIDODEVOLUCAO) WHEN '56' THEN "
        u"SUBSTRING(C.CODPEDIDODEVOLUCAO FROM 3 FOR 6) ELSE C.CODPEDIDODEVOLUCAO END, ''),\r"
        u"  COALESCE(CASE C.TIPOPEDIDODEVOLUCAO WHEN '51' THEN (SELECT FIRST 1 N.SERIE FROM "
        u"NFSAIDC N WHERE N.CODEMPRESA = C.CODEMPRESA AND N.TIPOPEDIDO = C.TIPOPEDIDODEVOLUCAO "
        u"AND N.CODPEDIDO = C.CODPEDIDODEVOLUCAO) WHEN '56' THEN "
        u"LPAD(SUBSTRING(C.CODPEDIDODEVOLUCAO FROM 1 FOR 2), 4, '0') ELSE "
        u"C.TIPOPEDIDODEVOLUCAO END, ''),\r"
        u"  CASE C.TIPOPEDIDODEVOLUCAO WHEN '51' THEN 'NF' WHEN '56' THEN 'CF' ELSE 'PD' END,\r"
        u"  COALESCE(IIF(C.TIPOPEDIDODEVOLUCAO = '56', (SELECT FIRST 1 V.ITEM FROM VENDPDV V WHERE "
        u"V.CODEMPRESA = C.CODEMPRESA AND V.CUPOM = SUBSTRING(C.CODPEDIDODEVOLUCAO FROM 3 FOR 6) "
        u"AND V.PDV = LPAD(SUBSTRING(C.CODPEDIDODEVOLUCAO FROM 1 FOR 2), 4, '0') AND V.CODPROD = "
        u"I.CODPROD AND V.CODGRADE = I.CODGRADE), NULL), 0),\r"
        u"  CASE WHEN P.CONTROLESERIE = 'S' THEN 1 WHEN P.CONTROLELOTE = 'S' THEN "
        u"COALESCE(L.QUANTIDADE, I.QUANTIDADE) ELSE I.QUANTIDADE END\r"
        u"FROM PEDIDOC C\r"
        u"JOIN CDOPERC O ON O.CODOPER = C.CODOPER AND O.DEVVENDA = 'S'\r"
        u"JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND "
        u"I.CODPEDIDO = C.CODPEDIDO\r"
        u"JOIN PRODUTO P ON P.CODPROD = I.CODPROD\r"
        u"LEFT JOIN CONTSER S ON P.CONTROLESERIE = 'S' AND S.CODPROD = I.CODPROD AND "
        u"S.CODEMPRESA = I.CODEMPRESA AND S.TIPOMOV = '06' AND S.DOCUMENTO = I.CODPEDIDO AND "
        u"S.CODIGOAGENTE = I.CODCLIENTE\r"
        u"LEFT JOIN MVLOTES L ON P.CONTROLELOTE = 'S' AND COALESCE(P.CONTROLESERIE, '') <> 'S' "
        u"AND L.CODPROD = I.CODPROD AND L.CODEMPRESA = I.CODEMPRESA AND L.TIPOMOV = '06' AND "
        u"L.DOCUMENTO = I.CODPEDIDO\r"
        u"WHERE C.TIPOPEDIDO = '51' AND COALESCE(C.TIPOPEDIDODEVOLUCAO, '') <> '' AND "
        u"COALESCE(C.CODPEDIDODEVOLUCAO, '') <> ''\r"
        u"  AND NOT EXISTS (SELECT 1 FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA "
        u"AND D.TIPOPEDIDO = I.TIPOPEDIDO AND D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD "
        u"AND D.CODGRADE = I.CODGRADE AND D.SEQUENCIA = I.SEQUENCIA AND D.ID_ITEM = I.ID_ITEM)"_s;
    try {
        ExecutaSQL(sql, u"Erro ao atualizar os itens de devolução de venda"_s, false);
    } catch (const std::exception &e) {
        RegistraErro(u"AtualizaItensDevolucaoVenda"_s,
                     u"Erro ao atualizar os itens de devolução de venda: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::AtualizaItensDevolucaoCompra()
{
    const QString sql =
        u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
        u"CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
        u"TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE)\r"
        u"SELECT C.CODEMPRESA, C.TIPOPEDIDO, C.CODPEDIDO, I.CODPROD, I.CODGRADE, I.SEQUENCIA, "
        u"I.ID_ITEM,\r"
        u"  COALESCE(S.NUMSERIE, L.CODLOTE, I.CODGRADE, '0000'),\r"
        u"  CASE WHEN S.NUMSERIE IS NOT NULL THEN 'S' WHEN L.CODLOTE IS NOT NULL THEN 'L' ELSE "
        u"'N' END,\r"
        u"  C.CODPEDIDODEVOLUCAO, COALESCE(E.SERIE, ''), 'NF', 0, I.QUANTIDADE\r"
        u"FROM PEDIDOC C\r"
        u"JOIN CDOPERC O ON O.CODOPER = C.CODOPER AND O.DEVCMP = 'S'\r"
        u"JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND "
        u"I.CODPEDIDO = C.CODPEDIDO\r"
        u"LEFT JOIN FORNECE F ON F.CODCLIENTE = C.CODCLIENTE\r"
        u"LEFT JOIN NFENTRC E ON E.CODEMPRESA = C.CODEMPRESA AND E.NUMERONF = "
        u"C.CODPEDIDODEVOLUCAO AND E.CODFORNEC = F.CODFORNEC\r"
        u"LEFT JOIN CONTSER S ON S.DOCUMENTO = C.CODPEDIDO AND S.CODEMPRESA = C.CODEMPRESA AND "
        u"S.CODIGOAGENTE = C.CODCLIENTE AND S.CODPROD = I.CODPROD AND S.TIPOMOV = '51'\r"
        u"LEFT JOIN MVLOTES L ON S.NUMSERIE IS NULL AND L.DOCTOORIG = C.CODPEDIDO AND "
        u"L.CODEMPRESA = C.CODEMPRESA AND L.CODFORNEC = F.CODFORNEC AND L.CODPROD = I.CODPROD AND "
        u"L.TIPOMOV = '51'\r"
        u"WHERE C.TIPOPEDIDO = '51' AND COALESCE(C.CODPEDIDODEVOLUCAO, '') <> ''\r"
        u"  AND NOT EXISTS (SELECT 1 FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA "
        u"AND D.TIPOPEDIDO = I.TIPOPEDIDO AND D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD "
        u"AND D.CODGRADE = I.CODGRADE AND D.SEQUENCIA = I.SEQUENCIA AND D.ID_ITEM = I.ID_ITEM AND "
        u"D.TIPODOCTOORIGEM = 'NF')"_s;
    try {
        ExecutaSQL(sql, u"Erro ao atualizar os itens de devolução de compra"_s, false);
    } catch (const std::exception &e) {
        RegistraErro(u"AtualizaItensDevolucaoCompra"_s,
                     u"Erro ao atualizar os itens de devolução de compra: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pMigracaoKitRefactory()
{
    // A database that never had the old kit table has nothing to move.
    if (!VerificaExistencia(QString(), u"KITPADRAO"_s, 1))
        return;
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress kits(vConexao);
        kits.SQL(u"SELECT CODKIT, CODPROD, QUANTIDADE FROM KITPADRAO ORDER BY CODKIT"_s);
        struct TLinha
        {
            QString codKit, codProd;
            double quantidade;
        };
        std::vector<TLinha> linhas;
        for (kits.Open(); !kits.Eof(); kits.Next())
            linhas.push_back(
                {kits.Fields(0).AsString(), kits.Fields(1).AsString(), kits.Fields(2).AsFloat()});
        kits.Close();
        if (linhas.empty()) {
            EncerraTransacaoDesde(alheia, true);
            return;
        }
        const QString tipoPreco =
            ObtemValor(u"PARAPDV"_s, u"PRECOKIT"_s).toInt() > 0 ? u"0"_s : u"1"_s;
        TQueryBdeDbExpress qry(vConexao);
        QString ultimoKit;
        qint64 numero = 0;
        for (const TLinha &linha : linhas) {
            qry.SQL(u"SELECT ID_KIT FROM KITCAB WHERE CODPROD = :CODPROD"_s);
            qry.ParamByName(u"CODPROD"_s).AsString(linha.codKit);
            qry.Open();
            if (!qry.IsEmpty()) {
                numero = qry.Fields(0).AsLargeInt();
                qry.Close();
            } else if (linha.codKit != ultimoKit) {
                qry.Close();
                ultimoKit = linha.codKit;
                qry.SQL(u"SELECT COALESCE(MAX(ID_KIT), 0) + 1 FROM KITCAB"_s);
                qry.Open();
                numero = qry.Fields(0).AsLargeInt();
                qry.Close();
                qry.SQL(u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (:ID, :CODPROD, "
                        u":TIPOPRECO)"_s);
                qry.ParamByName(u"ID"_s).AsLargeInt(numero);
                qry.ParamByName(u"CODPROD"_s).AsString(linha.codKit);
                qry.ParamByName(u"TIPOPRECO"_s).AsInteger(tipoPreco.toInt());
                qry.ExecSql();
            } else {
                qry.Close();
            }
            qry.SQL(u"INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE, MPDOBEM) SELECT "
                    u":ID, :CODPROD, '0000', :QUANTIDADE, 0 FROM RDB$DATABASE WHERE NOT EXISTS "
                    u"(SELECT 1 FROM KITITEM WHERE ID_KIT = :ID AND CODPROD = :CODPROD)"_s);
            qry.ParamByName(u"ID"_s).AsLargeInt(numero);
            qry.ParamByName(u"CODPROD"_s).AsString(linha.codProd);
            qry.ParamByName(u"QUANTIDADE"_s).AsFloat(linha.quantidade);
            qry.ExecSql();
        }
        qry.SQL(u"DELETE FROM KITPADRAO"_s);
        qry.ExecSql();
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        EncerraTransacaoDesde(alheia, false);
        RegistraErro(u"pMigracaoKitRefactory"_s,
                     u"Falha na migração dos kits antigos para a nova estrutura: "_s
                         + mensagemDe(e));
    }
}

namespace {
/// The generator (past the highest ID stored, so that a generator made again never hands out a
/// number in use) and the before-insert trigger that numbers a table's rows from it: always, or
/// only when the row brings no number of its own.
void geradorAlemDoMaior(TAtualizaBaseDados &pA, const QString &pTabela, const QString &pGerador)
{
    TQueryBdeDbExpress qry(pA.vConexao);
    qry.SQL(u"SELECT COALESCE(MAX(ID), 0) FROM "_s + pTabela);
    qry.Open();
    const qint64 maior = qry.Fields(0).AsLargeInt();
    qry.Close();
    pA.fbAtualizaGenerator(pGerador, maior);
}

void gatilhoId(TAtualizaBaseDados &pA, const QString &pTabela, const QString &pGerador,
               bool pSoSemNumero)
{
    geradorAlemDoMaior(pA, pTabela, pGerador);
    const QString atribui = u"NEW.ID = GEN_ID("_s + pGerador + u", 1);"_s;
    pA.fbAtualizaTrigger(pTabela, pTabela + u"_BI0"_s, 0,
                         pSoSemNumero ? u"BEGIN\r  IF (COALESCE(NEW.ID, 0) = 0) THEN\r    "_s
                                            + atribui + u"\rEND"_s
                                      : u"BEGIN\r  "_s + atribui + u"\rEND"_s);
}

} // namespace

bool TAtualizaBaseDados::PAtualizaLinkChat(const QString &pLink)
{
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PARAFAT SET LINKCHATKOV = :PLINK"_s);
        qry.ParamByName(u"PLINK"_s).AsString(pLink);
        qry.ExecSql();
        EncerraTransacaoDesde(alheia, true);
        return true;
    } catch (const std::exception &e) {
        // Undone before the box, which must not wait with the transaction open.
        EncerraTransacaoDesde(alheia, false);
        TMessageUtil::Erro(u"Ocorreu um erro ao atualizar o link do chat KOV!\rMotivo: "_s
                           + mensagemDe(e));
        return false;
    }
}

void TAtualizaBaseDados::PCriaTabelasLogSincronizacao()
{
    TAlteracoes a(*this);
    a.campos(u"LOGERROSINCJAVA", {{u"ID", u"INTEIRO", u"0", true},
                                  {u"CONTEXTO", u"VARCHAR30", nullptr, true},
                                  {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                  {u"IDTABELAJAVA", u"INTEIRO", u"0", true},
                                  {u"VERSIONTABELAJAVA", u"DATA"},
                                  {u"ERROS", u"VARCHAR500"},
                                  {u"DATASINC", u"DATA"}});
    a.chave(u"PK_LOGERROSINCJAVA", u"LOGERROSINCJAVA", u"ID");
    gatilhoId(*this, u"LOGERROSINCJAVA"_s, u"G_LOGERROSINCJAVA"_s, false);
    a.indice(u"LOGERROSINCJAVA_IDX1", u"LOGERROSINCJAVA", u"CONTEXTO, CODEMPRESA, IDTABELAJAVA");
    a.campos(u"LOGPROCESSOSINCJAVA", {{u"ID", u"INTEIRO", u"0", true},
                                      {u"CONTEXTO", u"VARCHAR30", nullptr, true},
                                      {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                      {u"ERROS", u"VARCHAR500"},
                                      {u"DATASINC", u"DATA"}});
    a.chave(u"PK_LOGPROCESSOSINCJAVA", u"LOGPROCESSOSINCJAVA", u"ID");
    gatilhoId(*this, u"LOGPROCESSOSINCJAVA"_s, u"G_LOGPROCESSOSINCJAVA"_s, false);
    a.indice(u"LOGPROCESSOSINCJAVA_IDX1", u"LOGPROCESSOSINCJAVA", u"CONTEXTO, CODEMPRESA");
    a.campos(u"CADUSUA", {{u"IDUSUARIOJAVA", u"INTEIRO", u"0"}});
    a.campos(u"LOGERROSINCECFJAVA", {{u"ID", u"INTEIRO", u"0", true},
                                     {u"CONTEXTO", u"VARCHAR30", nullptr, true},
                                     {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                     {u"CHAVE", u"VARCHAR30", u"0", true},
                                     {u"ERROS", u"VARCHAR500"},
                                     {u"DATASINC", u"DATA"}});
    a.chave(u"PK_LOGERROSINCECFJAVA", u"LOGERROSINCECFJAVA", u"ID");
    gatilhoId(*this, u"LOGERROSINCECFJAVA"_s, u"G_LOGERROSINCECFJAVA"_s, false);
    a.indice(u"LOGERROSINCECFJAVA_IDX1", u"LOGERROSINCECFJAVA", u"CONTEXTO, CODEMPRESA, CHAVE");
}

void TAtualizaBaseDados::pAtualizaScript2203()
{
    TAlteracoes a(*this);
    a.campos(u"PARAPDV", {{u"KARDEXMOSTRAPRECOCUSTO", u"INTEIRO", u"0"},
                          {u"KARDEXMOSTRAPRECOVENDA", u"INTEIRO", u"0"}});
    // A database without the stock card's causes and transfers cannot compile it.
    if (TProceduresBanco::ObjetosQueFaltam(*this, u"PKARDEX"_s).isEmpty())
        PCriaProcedureKardex();
    a.campos(u"PARAMREM", {{u"CODBENEFICIARIO", u"VARCHAR5"}});
    a.campos(u"PRODUTODETALHE", {{u"TRIBUTACAOMONOFASICA", u"INTEIRO", u"0"}});
    a.campos(u"PARACTB", {{u"CONTASPORFILIAL", u"VARCHAR1"}});
    a.campos(u"PRODUTO", {{u"ESCALARELEVANTE", u"INTEIRO", u"1"}});
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 COALESCE(VALORPTBONUS, 0), MOSTRAPROFISSIONAL FROM PARAPDV"_s);
        qry.Open();
        const double bonus = qry.IsEmpty() ? 0.0 : qry.Fields(0).AsFloat();
        const QString profissional = qry.IsEmpty() ? QString() : qry.Fields(1).AsString();
        qry.Close();
        AtualizaParaDiv(u"VALORPTBONUS"_s, u"F"_s, QString::number(bonus, 'g', 15), false);
        AtualizaParaDiv(u"MOSTRAPROFISSIONAL"_s, u"S"_s, profissional, false);
        AtualizaParaDiv(u"TIPOCOMISSAOPROFISSIONAL"_s, u"I"_s, u"0"_s, false);
    }
    a.campos(u"CDOPERC", {{u"ABATEOUTRASDESPESASDEVCOMPRA", u"INTEIRO", u"0"}});
    a.campos(u"CARTCON", {{u"MODELOCARTAO", u"INTEIRO", u"-1"}});
    a.campos(u"NFSAIDI", {{u"ALIQFCP", u"NUMERICO"},
                          {u"VALORFCP", u"NUMERICO"},
                          {u"BASEFCPST", u"NUMERICO"},
                          {u"ALIQFCPST", u"NUMERICO"},
                          {u"VALORFCPST", u"NUMERICO"}});
    a.campos(u"NFSAIDC", {{u"TOTALFCP", u"NUMERICO"}, {u"TOTALFCPST", u"NUMERICO"}});
    a.campos(u"STNASAIDAPORUF", {{u"ALIQUOTAFCP", u"NUMERICO"}});
    // The key is rebuilt only when it differs, so a second run does not fail on a missing one.
    a.campos(u"ENCCARTAO",
             {{u"IDENTIFICACAO", u"CHAR14", nullptr, true}, {u"DOCUMENTO", u"VARCHAR14"}});
    a.chave(u"PK_ENCCARTAO", u"ENCCARTAO", u"CODEMPRESA, PDV, CUPOM, IDENTIFICACAO");
    a.campos(u"DOCUREC", {{u"CODAUTORIZACAO", u"VARCHAR20"}});
    a.campos(u"CONVENCEFAT", {{u"CODAUTORIZACAO", u"VARCHAR20"}});
    a.campos(u"CDOPERC",
             {{u"GERAICMSDESONERADO", u"INTEIRO", u"0"}, {u"MOTIVODESONERACAO", u"INTEIRO", u"0"}});
    a.campos(u"PEDIDOI", {{u"ICMSDESONERADO", u"INTEIRO", u"0"}});
    a.campos(u"NFSAIDI",
             {{u"ICMSDESONERADO", u"INTEIRO", u"0"}, {u"VLRICMSDESONERADO", u"NUMERICO", u"0"}});
    a.campos(u"CONTACT", {{u"DATACADASTRO", u"DATA"}});
    a.campos(u"PARAMSPED", {{u"DISPENSAENTREGAECD", u"INTEIRO", u"0"}});
    a.paraDiv(u"LINKTABELACONTASREFERENCIAIS", u"S", u"http://sped.rfb.gov.br/pasta/show/1644");
    ExecutaSQL(u"UPDATE CARTCON SET MODELOCARTAO = 0 WHERE CARTAODEBITO = 'S'"_s,
               u"pAtualizaScript2203/Atualizar TAB: CARTCON"_s, true);
    ExecutaSQL(u"UPDATE CARTCON SET MODELOCARTAO = 1 WHERE COALESCE(CARTAODEBITO, '') <> 'S' AND "
               u"MODELOCARTAO IN (-1, 0) AND (TIPO = '1' OR (TIPO = '2' AND TIPOCONVENIO = 0))"_s,
               u"pAtualizaScript2203/Atualizar TAB: CARTCON"_s, true);
    a.paraDiv(u"GERARSPEDFISCALNFCE", u"I", u"0");
}

void TAtualizaBaseDados::pAtualizaScriptPerfilImposto()
{
    TAlteracoes a(*this);
    a.campos(u"PERFILIMPOSTO", {{u"ID", u"INTEIRO", nullptr, true},
                                {u"ATIVO", u"INTEIRO"},
                                {u"DESCRICAO", u"VARCHAR100"}});
    a.campos(u"PERFILIMPOSTO_FILIAL", {{u"ID", u"INTEIRO", nullptr, true},
                                       {u"ID_PERFILIMPOSTO", u"INTEIRO"},
                                       {u"CODEMPRESA", u"VARCHAR2"}});
    a.campos(u"PERFILIMPOSTO_OPERACAO", {{u"ID", u"INTEIRO", nullptr, true},
                                         {u"ID_PERFILIMPOSTO", u"INTEIRO"},
                                         {u"CODOPER", u"VARCHAR3"},
                                         {u"CST", u"VARCHAR3"},
                                         {u"CSOSN", u"VARCHAR4"},
                                         {u"CFOP", u"VARCHAR4"}});
    a.campos(u"PERFILIMPOSTO_TRIBUTACAO", {{u"ID", u"INTEIRO", nullptr, true},
                                           {u"ID_PERFILIMPOSTO", u"INTEIRO"},
                                           {u"ALIQIPI", u"NUMERICO"},
                                           {u"CSTIPI", u"VARCHAR2"},
                                           {u"STPIS", u"INTEIRO"},
                                           {u"CSTPIS", u"VARCHAR2"},
                                           {u"ALIQPIS", u"NUMERICO"},
                                           {u"STCOFINS", u"INTEIRO"},
                                           {u"CSTCOFINS", u"VARCHAR2"},
                                           {u"ALIQCOFINS", u"NUMERICO"}});
    a.campos(u"PERFILIMPOSTO_TRIBUTACAO_UF", {{u"ID", u"INTEIRO", nullptr, true},
                                              {u"ID_PERFILIMPOSTO", u"INTEIRO"},
                                              {u"UF", u"VARCHAR2"},
                                              {u"ALIQICMS", u"NUMERICO"},
                                              {u"BASEICMS", u"NUMERICO"},
                                              {u"ALIQICMSST", u"NUMERICO"},
                                              {u"BASEICMSST", u"NUMERICO"},
                                              {u"MVAICMSST", u"NUMERICO"},
                                              {u"ALIQFCP", u"NUMERICO"}});
    a.campos(u"PERFILIMPOSTO_ITENS", {{u"ID", u"INTEIRO", nullptr, true},
                                      {u"ID_PERFILIMPOSTO", u"INTEIRO"},
                                      {u"CODPROD", u"VARCHAR6"}});
    for (const char16_t *nome :
         {u"PERFILIMPOSTO", u"PERFILIMPOSTO_FILIAL", u"PERFILIMPOSTO_OPERACAO",
          u"PERFILIMPOSTO_TRIBUTACAO", u"PERFILIMPOSTO_TRIBUTACAO_UF", u"PERFILIMPOSTO_ITENS"}) {
        const QString tabela = QString::fromUtf16(nome);
        fbCriaConstraint(u"PK"_s, u"PK_"_s + tabela, u"ID"_s, tabela);
        if (tabela == u"PERFILIMPOSTO_TRIBUTACAO"_s)
            a.unica(u"UNQ_PERFILIMPOSTO_TRIBUTACAO", u"PERFILIMPOSTO_TRIBUTACAO",
                    u"ID_PERFILIMPOSTO");
        gatilhoId(*this, tabela, u"G_"_s + tabela, true);
    }
}

void TAtualizaBaseDados::pAtualizaScript2204()
{
    TAlteracoes a(*this);
    a.indice(u"NFEPEDI_IDX_1", u"NFEPEDI", u"CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO");
    a.campos(u"FILIAIS", {{u"PESSOASOCIO_FJ", u"VARCHAR1"}});
    a.campos(u"KITCAB", {{u"IDKITJAVA", u"INTEIRO", u"0"}, {u"VERSION", u"DATA"}});
    a.campos(u"REDUCAOZ", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                           {u"DATAREDUCAO", u"DATA", nullptr, true},
                           {u"NUMSERIE", u"VARCHAR30", nullptr, true},
                           {u"MAQUINA", u"VARCHAR4", nullptr, true},
                           {u"CRZ", u"VARCHAR4", nullptr, true},
                           {u"STATUS", u"INTEIRO"},
                           {u"RECIBO", u"BLOB50"}});
    a.chave(u"PK_REDUCAOZ", u"REDUCAOZ", u"CODEMPRESA, DATAREDUCAO, NUMSERIE");
    a.campos(u"REDUCAOZ", {{u"XMLASSINADO", u"BLOBBINARIO"},
                           {u"XMLTRANSMITIDO", u"BLOBBINARIO"},
                           {u"XMLCONSULTADO", u"BLOBBINARIO"}});
    a.campos(u"CDOPERC", {{u"GERAICMSDESONERADO", u"INTEIRO", u"0"}});
    a.campos(u"PEDIDOI", {{u"ICMSDESONERADO", u"INTEIRO", u"0"}});
    a.campos(u"NFSAIDI",
             {{u"ICMSDESONERADO", u"INTEIRO", u"0"}, {u"VLRICMSDESONERADO", u"NUMERICO", u"0"}});
    a.campos(u"PEDIDOI", {{u"MOTIVODESONERACAO", u"INTEIRO", u"0"}});
    a.campos(u"NFSAIDI", {{u"MOTIVODESONERACAO", u"INTEIRO", u"0"}});
    a.campos(u"CADUSUA", {{u"CANCELAFATURAMENTOAPOSPRAZO", u"INTEIRO", u"0"}});
    a.campos(u"PARAFAT", {{u"DIASBLOQUEIOCANCELAMENTO", u"INTEIRO", u"0"}});
    ExecutaSQL(u"UPDATE PARAFAT SET DIASBLOQUEIOCANCELAMENTO = 1 WHERE (SELECT FIRST 1 "
               u"BLOQCANCFORADATA FROM PARATLM) = 'S'"_s,
               u"Falha ao atualizar dias de bloqueio para cancelar faturamento."_s, true);
    a.campos(u"PARAPOSTO", {{u"IMPDADOSCLIENTEINICIOCUPOM", u"INTEIRO", u"0"}});
    if (a.existe(u"IMAGEMFUNDO")) {
        a.campos(u"IMAGEMFUNDO", {{u"CODEMPRESA", u"CHAR2", u"00", true}});
        a.chave(u"PK_IMAGEMFUNDO", u"IMAGEMFUNDO", u"CODEMPRESA, USUARIO");
    }
    a.campos(u"PARAPED",
             {{u"PERMITEFAZERSAIDASDEPDV", u"INTEIRO",
               ehEmpresaDaConfiguracao("TARNOVELISK_EMPRESA_SEM_SAIDAS_PDV") ? u"0" : u"1"}});
    a.campos(u"CONVENCEFATVARPED", {{u"CODAUTORIZACAO", u"VARCHAR20"}});
    // The whole last day of the period: the column holds the time of day as well.
    ExecutaSQL(u"UPDATE COMPLNFCE SET SINCEMISSAO = 1, SINCCANCELAMENTO = "
               u"IIF(SINCCANCELAMENTO IN (1, 2, 3), 1, 0), SINCERRO = '' WHERE DATAHORAEMISSAO "
               u">= '01.12.2017' AND DATAHORAEMISSAO < '17.01.2018'"_s,
               u"Falha ao preparar COMPLNFCE para re-sincronização."_s, true);
    a.campos(u"PARANFCE", {{u"AGRUPARITENSREPETIDOS", u"INTEIRO", u"1"}});
    a.campos(u"PARAFAT", {{u"USAPARAMPORFILIAL", u"INTEIRO", u"0"}});
    // Created only when missing, so that a run after a failure passes over it.
    a.campos(u"PARAFATEMP", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                             {u"BANCOBOLETONF", u"VARCHAR3"},
                             {u"CARTEIRABOLETONF", u"VARCHAR3"},
                             {u"BANCOCARTBOLETONF", u"VARCHAR6"},
                             {u"CONVENIOBOLETONF", u"VARCHAR16"},
                             {u"IMPRESSORABOLETO", u"VARCHAR60"},
                             {u"IMPBOLETOAPOSFATURAR", u"INTEIRO", u"0"},
                             {u"TIPOIMPBOLETO", u"INTEIRO", u"0"},
                             {u"TIPOBOLETO", u"INTEIRO", u"0"},
                             {u"TIPOMENSAGEMBOLETO", u"INTEIRO", u"0"},
                             {u"AGRUPARBOLETOS", u"INTEIRO", u"3"}});
    a.chave(u"PK_PARAFATEMP", u"PARAFATEMP", u"CODEMPRESA");
    PCriaTabelasLogSincronizacao();
    a.campos(u"PROPOSTA", {{u"CALCULOUPRECO", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTO", {{u"CONVERSAOETIQUETADEPRECOS", u"NUMERICO", u"0"},
                          {u"UNIDADEAPOSCONVERTER", u"VARCHAR6"}});
    a.campos(u"PARANFEWS", {{u"VERSAOXML", u"VARCHAR5", nullptr, true}});
    // Rebuilt only when it differs, so a second run does not fail on a key already rebuilt.
    a.chave(u"PK_PARANFEWS", u"PARANFEWS", u"UFWS, TIPOWS, TIPOAMB, VERSAOXML");
    a.campos(u"COMPLNFE", {{u"VERSAOLAYOUT", u"VARCHAR5"}});
    a.campos(u"COMPLNFCE", {{u"VERSAOLAYOUT", u"VARCHAR5"}});
    a.campos(u"PARAMECF", {{u"FORMAPAGTOLIQUIDACAO", u"VARCHAR2"}});
    a.campos(u"CDOPERC", {{u"CLIENTEEMPRESANFE", u"INTEIRO", u"1"}});
    a.campos(u"FILIAIS", {{u"CST_PADRAO_SN", u"VARCHAR3"}, {u"CSOSN_PADRAO_SN", u"VARCHAR4"}});
    a.campos(u"CAIXAECF", {{u"CODEMPRESA", u"VARCHAR2"}});
    PAtualizaFilialCaixaECF();
    a.campos(u"TIPOVENDA",
             {{u"USADESCONTOPROGRESSIVO", u"INTEIRO"}, {u"MESESDESCONTOPROGRESSIVO", u"INTEIRO"}});
    a.campos(u"DESCONTOPROGRESSIVO", {{u"ID", u"INTEIRO", nullptr, true},
                                      {u"CODTIPOVENDA", u"VARCHAR4", nullptr, true},
                                      {u"MEDIAMENSALINI", u"NUMERICO"},
                                      {u"MEDIAMENSALFIM", u"NUMERICO"},
                                      {u"DESCONTO", u"NUMERICO"}});
    a.chave(u"PK_DESCONTOPROGRESSIVO", u"DESCONTOPROGRESSIVO", u"ID");
    gatilhoId(*this, u"DESCONTOPROGRESSIVO"_s, u"G_DESCONTOPROGRESSIVO"_s, false);
    a.campos(u"PARACAD", {{u"USACONVERSAOPRECOETQ", u"INTEIRO", u"0"}});
    a.campos(u"PARAMDAV", {{u"EXIBETELADEMEDIDA", u"INTEIRO", u"0"}});
    a.campos(u"COMPPEDIDOC", {{u"CODDOCTO", u"VARCHAR15"}});
    if (VerificaExistencia(u"LINKCHATKOV"_s, u"PARAFAT"_s, 2))
        PAtualizaLinkChat(linkChat());
    a.campos(u"CLIENTE", {{u"NUMERO", u"VARCHAR5"},
                          {u"COMPLEMENTO", u"VARCHAR60"},
                          {u"NUMEROCOB", u"VARCHAR5"},
                          {u"COMPLEMENTOCOB", u"VARCHAR60"},
                          {u"NUMEROENT", u"VARCHAR5"},
                          {u"COMPLEMENTOENT", u"VARCHAR60"}});
    a.campos(u"PARAFAT", {{u"CLONARREFERENCIAS", u"INTEIRO", u"0"}});
    a.cfopOperacao(3, u"2", u"6603");
    {
        // Types 1 to 6 go to the virtual authorisation environment, type 8 to the national one.
        const std::pair<const char16_t *, const char16_t *> servicos[] = {
            {u"1", u"/NFeStatusServico4/NFeStatusServico4.asmx"},
            {u"2", u"/NFeAutorizacao4/NFeAutorizacao4.asmx"},
            {u"3", u"/NFeRetAutorizacao4/NFeRetAutorizacao4.asmx"},
            {u"4", u"/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"},
            {u"5", u"/NFeInutilizacao4/NFeInutilizacao4.asmx"},
            {u"6", u"/NFeConsultaProtocolo4/NFeConsultaProtocolo4.asmx"},
            {u"8", u"/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"}};
        for (const char16_t *ambiente : {u"2", u"1"}) {
            const bool producao = QStringView(ambiente) == u"1";
            for (const auto &[tipo, caminho] : servicos) {
                const bool nacional = QStringView(tipo) == u"8";
                const QString host =
                    nacional ? (producao ? u"https://www.nfe.fazenda.gov.br"_s
                                         : u"https://hom1.nfe.fazenda.gov.br"_s)
                             : (producao ? u"https://nfe.svrs.rs.gov.br/ws"_s
                                         : u"https://nfe-homologacao.svrs.rs.gov.br/ws"_s);
                PAlterarWebServiceVersao(u"AN"_s, QString::fromUtf16(tipo),
                                         QString::fromUtf16(ambiente),
                                         host + QString::fromUtf16(caminho), u"4.00"_s);
            }
        }
    }
    a.campos(u"PARAFAT", {{u"USAPRECOCUSTORELATORIOTRANSF", u"INTEIRO", u"0"}});
}

void TAtualizaBaseDados::PAtualizaFilialCaixaECF()
{
    const QString contexto = u"Falha ao lançar o Codempresa na tabela de Checkout´s."_s;
    TAlteracoes a(*this);
    if (!a.possuiLinhas(u"CAIXAECF") || !a.possuiLinhas(u"FILIAIS"))
        return;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(*), MIN(CODEMPRESA) FROM FILIAIS"_s);
        qry.Open();
        const int filiais = qry.Fields(0).AsInteger();
        const QString unica = qry.Fields(1).AsString();
        qry.Close();
        if (filiais == 1) {
            ExecutaSQL(u"UPDATE CAIXAECF SET CODEMPRESA = :CODEMPRESA"_s, contexto, true,
                       TCondicao().Valor(u"CODEMPRESA"_s, unica));
            return;
        }
        // A checkout opened in exactly one branch belongs to it; any other is left alone.
        ExecutaSQL(u"UPDATE CAIXAECF C SET CODEMPRESA = (SELECT MIN(A.CODEMPRESA) FROM "
                   u"ABERTURACAIXA A WHERE A.IDCAIXA = C.ID) WHERE (SELECT COUNT(DISTINCT "
                   u"A.CODEMPRESA) FROM ABERTURACAIXA A WHERE A.IDCAIXA = C.ID) = 1"_s,
                   contexto, true);
    }
}

void TAtualizaBaseDados::pAtualizaScript2205()
{
    TAlteracoes a(*this);
    a.campos(u"CADUSUA", {{u"PERMISSAOLISTACLIENTES", u"INTEIRO"}});
    a.campos(u"NFENTRI", {{u"IPIPORVALOR", u"INTEIRO", u"0"}});
    a.campos(u"PARAFAT", {{u"CTACXAPADRAO", u"VARCHAR7"}});
    a.campos(u"CEP", {{u"CIDADE", u"VARCHAR60"}});
    a.campos(u"PARAPAG", {{u"CODEMPRESAPROFISSIONAL", u"VARCHAR2"},
                          {u"CODOPERPROFISSIONAL", u"VARCHAR5"},
                          {u"TIPODOCTOPROFISSIONAL", u"VARCHAR2"},
                          {u"CODMOEDAPROFISSIONAL", u"VARCHAR2"},
                          {u"CONTACXAPROFISSIONAL", u"VARCHAR7"},
                          {u"CODBANCOPROFISSIONAL", u"VARCHAR4"},
                          {u"CODCARTPROFISSIONAL", u"VARCHAR3"},
                          {u"CENTROCUSTOPROFISSIONAL", u"VARCHAR7"},
                          {u"CODHISTORICOPROFISSIONAL", u"VARCHAR5"}});
    a.paraDiv(u"DATA_NFE_4.0", u"D", u"02.07.2018");
    a.paraDiv(u"DATA_NT_1.5", u"D", u"04.06.2018");
    PCriaProcedureTotalizaPedidoCI();
    a.campos(u"PERFILIMPOSTO_TRIBUTACAO_UF", {{u"ALIQFCPST", u"NUMERICO"}});
    a.campos(u"PARAFAT", {{u"ULTRAPASSARDESCONTOMAXIMOGRUPO", u"INTEIRO", u"0"}});
    a.campos(u"GRUPROD", {{u"DESCONTOMAXIMOGRUPO", u"NUMERICO"}});
    a.campos(u"REGISTRO_1400", {{u"ID", u"INTEIRO", u"0", true},
                                {u"CODEMPRESA", u"VARCHAR2"},
                                {u"PERIODOCOMPETENCIA", u"VARCHAR7"},
                                {u"CODIGOITEM", u"VARCHAR60"},
                                {u"CODIGOMUNICIPIO", u"VARCHAR7"},
                                {u"VALOR", u"NUMERICO"}});
    a.chave(u"PK_REGISTRO_1400", u"REGISTRO_1400", u"ID");
    gatilhoId(*this, u"REGISTRO_1400"_s, u"G_REGISTRO_1400"_s, false);
    a.campos(u"FAMILIA", {{u"DIASESTMAXIMO", u"NUMERICO"},
                          {u"DIASESTMINIMO", u"NUMERICO"},
                          {u"COEFICIENTESEGURANCA", u"NUMERICO"}});
    a.campos(u"GRUPROD", {{u"COEFICIENTESEGURANCA", u"NUMERICO"}});
    a.campos(u"SUBGRUP", {{u"COEFICIENTESEGURANCA", u"NUMERICO"}});
    a.campos(u"COMPPROD", {{u"COEFICIENTESEGURANCA", u"NUMERICO"},
                           {u"DIASESTMINIMO", u"NUMERICO"},
                           {u"DIASESTMAXIMO", u"NUMERICO"}});
    a.paraDiv(u"UF_GERAVEICULOTRANSPORTE", u"S",
              u"AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,MS,MT,PA,PB,PE,PI,PR,RJ,RN,RO,RR,RS,SC,SE,SP,TO");
    a.indice(u"MVGERAL_IDX3", u"MVGERAL", u"CODPROD");
    a.campos(u"ENCEFAT", {{u"VLRCHTROCO", u"NUMERICO"}});
    a.campos(u"PRODUTO", {{u"CODREGISTROANVISA", u"NUMERICO", u"0"}});
    a.campos(u"PARATLM", {{u"GRUPOETQPRODPDV", u"VARCHAR500"}});
    a.campos(u"VERSOESCAB", {{u"CAMINHOVALIDO", u"INTEIRO", u"0"}});
    a.campos(u"PARAMDAV", {{u"LAYOUT", u"VARCHAR50"}});
}

void TAtualizaBaseDados::pAtualizaScript2206()
{
    TAlteracoes a(*this);
    a.campos(u"ENCERRA", {{u"CLIENTEPROSPECCAOWEB", u"VARCHAR8"}});
    a.campos(u"PEDIDOC", {{u"CLIENTEPROSPECCAOWEB", u"VARCHAR8"}});
    a.campos(u"CLIENTE",
             {{u"GRAVADOPELOECF", u"INTEIRO", u"0"}, {u"SINCRONIZADO", u"INTEIRO", u"0"}});
    PCriaTabelasLogSincronizacao();
    // Per branch; a key a branch already has keeps its value.
    ExecutaSQL(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPODATE, "
               u"CAMPOINTEGER) SELECT F.CODEMPRESA, K.ID, K.TIPO, K.DATA, IIF(K.ID = "
               u"'ENVIARSEMGTIN', IIF(F.ESTADO = 'MG', 0, 1), NULL) FROM FILIAIS F CROSS JOIN "
               u"(SELECT 'DATA_NT_1.6' ID, 'D' TIPO, CAST('09.07.2018' AS DATE) DATA FROM "
               u"RDB$DATABASE UNION ALL SELECT 'DATA_NT_1.6_DUP', 'D', CAST('03.09.2018' AS DATE) "
               u"FROM RDB$DATABASE UNION ALL SELECT 'ENVIARSEMGTIN', 'I', NULL FROM RDB$DATABASE) "
               u"K WHERE NOT EXISTS (SELECT 1 FROM PARADIVEMP P WHERE P.ID_CODEMPRESA = "
               u"F.CODEMPRESA AND P.ID_DESCRICAO = K.ID)"_s,
               u"Script 22.06"_s, false);
    a.campos(u"CAMPOSOBRIGATORIOS", {{u"ID", u"INTEIRO", nullptr, true},
                                     {u"ROTINA", u"VARCHAR25", nullptr, true},
                                     {u"CAMPO", u"VARCHAR50", nullptr, true},
                                     {u"OBRIGATORIO", u"INTEIRO", u"0"}});
    a.chave(u"PK_CAMPOSOBRIGATORIOS", u"CAMPOSOBRIGATORIOS", u"ID");
    a.unica(u"UNQ_CAMPOSOBRIGATORIOS", u"CAMPOSOBRIGATORIOS", u"ROTINA, CAMPO");
    gatilhoId(*this, u"CAMPOSOBRIGATORIOS"_s, u"GEN_CAMPOSOBRIGATORIOS"_s, false);
    PCamposObrigatoriosPadrao();
    a.indice(u"PEDIDOC_IDX5", u"PEDIDOC", u"CODEMPRESA, DATAFATURA");
    a.indice(u"PEDIDOI_IDX1", u"PEDIDOI", u"CODPROD");
    a.indice(u"NFSAIDC_IDX1", u"NFSAIDC", u"CODOPER");
    a.indice(u"NFENTRI_IDX1", u"NFENTRI", u"CODEMPRESA, CODPROD");
    if (ehInstalacaoDoFabricante())
        a.campos(u"CADPLUC", {{u"REAJUSTEIGPM", u"INTEIRO"}, {u"VLRREAJUSTEIGPM", u"NUMERICO"}});
    a.campos(u"PARAMENTREGA", {{u"IMPRIMIRVOLUMES", u"INTEIRO", u"0", true},
                               {u"UNIDADESESPECIFICAS", u"VARCHAR250"}});
    a.campos(u"PARAMDAV", {{u"MOSTRAPRODUTOBLOQUEADO", u"INTEIRO", u"0"}});
    AtualizaPReprocessa_MVGeral();
}

void TAtualizaBaseDados::PCamposObrigatoriosPadrao()
{
    const auto marcado = [this](const QString &pTabela, const QString &pCampo) {
        return ObtemValor(pTabela, pCampo) == u"S"_s ? u"1"_s : u"0"_s;
    };
    const std::pair<QString, QString> produto[] = {{u"REFERENCIA"_s, u"0"_s},
                                                   {u"REFERENCIAFABRICANTE"_s, u"0"_s},
                                                   {u"GRUPO"_s, u"0"_s},
                                                   {u"SUBGRUPO"_s, u"0"_s},
                                                   {u"FAMILIA"_s, u"0"_s},
                                                   {u"FABRICANTE"_s, u"0"_s},
                                                   {u"PRINCIPALFORNECEDOR"_s, u"0"_s}};
    const std::pair<QString, QString> cliente[] = {
        {u"LIMITECREDITO"_s, marcado(u"PARACAD"_s, u"OBRIGALIMITECREDITO"_s)},
        {u"DATANASCIMENTO"_s, marcado(u"PARATLM"_s, u"DATANASCIMENTOOBRIGATORIO"_s)},
        {u"RENOVARCADASTRO"_s, u"0"_s},
        {u"TELEFONE"_s, u"0"_s},
        {u"EMAIL"_s, u"1"_s},
        {u"STATUS"_s, u"0"_s},
        {u"ROTA"_s, u"0"_s},
        {u"SEGMENTO"_s, u"0"_s},
        {u"VENDEDOR"_s, u"0"_s}};
    const auto grava = [this](const QString &pRotina, const QString &pCampo,
                              const QString &pObrigatorio) {
        // A rule already there keeps the site's choice.
        ExecutaSQL(u"INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) SELECT :ROTINA, "
                   u":CAMPO, :OBRIGATORIO FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                   u"CAMPOSOBRIGATORIOS WHERE ROTINA = :ROTINA AND CAMPO = :CAMPO)"_s,
                   u"Script 22.06"_s, true,
                   TCondicao()
                       .Valor(u"ROTINA"_s, pRotina)
                       .Valor(u"CAMPO"_s, pCampo)
                       .Valor(u"OBRIGATORIO"_s, pObrigatorio.toInt()));
    };
    for (const auto &[campo, obrigatorio] : produto)
        grava(u"PRODUTO"_s, campo, obrigatorio);
    for (const auto &[campo, obrigatorio] : cliente)
        grava(u"CLIENTE"_s, campo, obrigatorio);
}

void TAtualizaBaseDados::pAtualizaScriptHomologacaoECF()
{
    TAlteracoes a(*this);
    a.campos(u"PDVFISC", {{u"NUMEROREGISTROSEFAZ", u"VARCHAR15"}});
    a.campos(u"VENDPDV", {{u"CODIGOOPERADOR", u"VARCHAR5"}});
    if (a.existe(u"DETALHEREDUCOESZ"))
        a.campos(u"DETALHEREDUCOESZ",
                 {{u"CODIGOOPERADOR", u"VARCHAR5"}, {u"MFADICIONAL", u"VARCHAR1"}});
    a.campos(u"ECF_REGISTROJ1", {{u"ID", u"INTEIRO", nullptr, true},
                                 {u"CODEMPRESA", u"VARCHAR2"},
                                 {u"CNPJ", u"VARCHAR14"},
                                 {u"DATAEMISSAO", u"DATA"},
                                 {u"SUBTOTAL", u"NUMERICO"},
                                 {u"DESCSUBTOTAL", u"NUMERICO"},
                                 {u"INDTIPODESC", u"VARCHAR1"},
                                 {u"ACRESCSUBTOTAL", u"NUMERICO"},
                                 {u"INDTIPOACRESC", u"VARCHAR1"},
                                 {u"VALORTOTLIQ", u"NUMERICO"},
                                 {u"INDCANCELAMENTO", u"VARCHAR1"},
                                 {u"VALORCANCACRESC", u"NUMERICO"},
                                 {u"ORDEMDESCACRESC", u"VARCHAR1"},
                                 {u"NOMECLIENTE", u"VARCHAR40"},
                                 {u"CGCCLIENTE", u"VARCHAR14"},
                                 {u"NUMNOTAFISCAL", u"VARCHAR10"},
                                 {u"SERIENOTAFISCAL", u"VARCHAR3"},
                                 {u"CHAVEACESSO", u"VARCHAR44"},
                                 {u"TIPODOC", u"VARCHAR1"}});
    a.chave(u"PK_ECF_REGISTROJ1", u"ECF_REGISTROJ1", u"ID");
    a.gerador(u"G_REGISTROJ1");
    gatilhoId(*this, u"ECF_REGISTROJ1"_s, u"G_REGISTROJ1"_s, false);
    a.indice(u"ECF_REGISTROJ1_IDX1", u"ECF_REGISTROJ1",
             u"CODEMPRESA, NUMNOTAFISCAL, SERIENOTAFISCAL");
    a.campos(u"ESPELHOECF_REGISTROJ1",
             {{u"ID", u"INTEIRO", nullptr, true}, {u"MD5", u"VARCHAR32"}});
    a.chave(u"PK_ESPELHOECF_REGISTROJ1", u"ESPELHOECF_REGISTROJ1", u"ID");
    a.campos(u"ECF_REGISTROJ2", {{u"ID", u"INTEIRO", nullptr, true},
                                 {u"CODEMPRESA", u"VARCHAR2"},
                                 {u"CNPJ", u"VARCHAR14"},
                                 {u"DATAEMISSAO", u"DATA"},
                                 {u"ITEM", u"VARCHAR3"},
                                 {u"CODPROD", u"VARCHAR14"},
                                 {u"DESCRICAO", u"VARCHAR100"},
                                 {u"QUANTIDADE", u"NUMERICO"},
                                 {u"UNIDADE", u"VARCHAR3"},
                                 {u"VALORUNIT", u"NUMERICO"},
                                 {u"DESCITEM", u"NUMERICO"},
                                 {u"ACRESCITEM", u"NUMERICO"},
                                 {u"VALORTOTLIQ", u"NUMERICO"},
                                 {u"TOTALIZADORPARC", u"VARCHAR7"},
                                 {u"CASASDECQUANT", u"INTEIRO"},
                                 {u"CASASDECVALOR", u"INTEIRO"},
                                 {u"NUMNOTAFISCAL", u"VARCHAR10"},
                                 {u"SERIENOTAFISCAL", u"VARCHAR3"},
                                 {u"CHAVEACESSO", u"VARCHAR44"},
                                 {u"TIPODOC", u"VARCHAR1"}});
    a.chave(u"PK_ECF_REGISTROJ2", u"ECF_REGISTROJ2", u"ID");
    a.gerador(u"G_REGISTROJ2");
    gatilhoId(*this, u"ECF_REGISTROJ2"_s, u"G_REGISTROJ2"_s, false);
    a.indice(u"ECF_REGISTROJ2_IDX1", u"ECF_REGISTROJ2",
             u"CODEMPRESA, NUMNOTAFISCAL, SERIENOTAFISCAL, ITEM");
    a.campos(u"ESPELHOECF_REGISTROJ2",
             {{u"ID", u"INTEIRO", nullptr, true}, {u"MD5", u"VARCHAR32"}});
    a.chave(u"PK_ESPELHOECF_REGISTROJ2", u"ESPELHOECF_REGISTROJ2", u"ID");
    a.campos(u"REDUCAOZ", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                           {u"DATAREDUCAO", u"DATA", nullptr, true},
                           {u"NUMSERIE", u"VARCHAR30", nullptr, true},
                           {u"MAQUINA", u"VARCHAR4", nullptr, true},
                           {u"CRZ", u"VARCHAR4", nullptr, true},
                           {u"STATUS", u"INTEIRO"},
                           {u"RECIBO", u"BLOB50"}});
    a.chave(u"PK_REDUCAOZ", u"REDUCAOZ", u"CODEMPRESA, DATAREDUCAO, NUMSERIE");
    a.campos(u"REDUCAOZ", {{u"XMLASSINADO", u"BLOBBINARIO"},
                           {u"XMLTRANSMITIDO", u"BLOBBINARIO"},
                           {u"XMLCONSULTADO", u"BLOBBINARIO"}});
    a.campos(u"ESTOQUEMENSAL", {{u"XMLASSINADO", u"BLOBBINARIO"},
                                {u"XMLTRANSMITIDO", u"BLOBBINARIO"},
                                {u"XMLCONSULTADO", u"BLOBBINARIO"}});
    a.campos(u"ECF_REGISTROD3", {{u"REFERENCIA", u"VARCHAR14"}});
    a.campos(u"ECF_REGISTROD4", {{u"REFERENCIA", u"VARCHAR14"}});
    a.campos(u"VENDPDV", {{u"REFERENCIA", u"VARCHAR14"}});
}

void TAtualizaBaseDados::pAtualizaScript2202()
{
    TAlteracoes a(*this);
    a.campos(u"PARANF", {{u"EXIBIRPRAZOPAGTONODANFE", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTO", {{u"PERCENTDESCTOPROMOCAO", u"NUMERICO", u"0"}});
    a.campos(u"PRECOFILIAL", {{u"PERCENTDESCTOPROMOCAO", u"NUMERICO", u"0"}});
    a.campos(u"NFENTRC", {{u"ICMSDESONERADO", u"NUMERICO", u"0"}});
    a.campos(u"NFENTRI", {{u"VLRICMSDESONERADO", u"NUMERICO", u"0"}});
    a.campos(u"PRECOFILIAL", {{u"CODPROMOCAO", u"INTEIRO", u"0"}});
    ExecutaSQL(u"UPDATE PRECOFILIAL P SET CODPROMOCAO = (SELECT FIRST 1 D.CODPROMOCAO FROM "
               u"PRODUTODETALHE D WHERE D.CODPROD = P.CODPROD)"_s,
               u"Falha na atualização dos códigos de promoção para a tabela PRECOFILIAL."_s, true);
    a.campos(u"PARAFAT", {{u"ALTERATIPODOCVENDA", u"INTEIRO", u"0"}});
    a.campos(u"PEDIDOC", {{u"FATURADOPELOECF", u"INTEIRO"}});
    fbExcluiConstraint(u"CONTACONTABIL_TPO_FILIAL_IDX1"_s, u"CONTACONTABIL_TPO_FILIAL"_s);
    a.campos(u"CONTACONTABIL_TPO_FILIAL", {{u"ID", u"INTEIRO", nullptr, true},
                                           {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                           {u"CODOPER", u"VARCHAR3", nullptr, true},
                                           {u"CONTACONTABIL", u"VARCHAR20", nullptr, true}});
    a.chave(u"PK_CONTACONTABIL_TPO_FILIAL", u"CONTACONTABIL_TPO_FILIAL",
            u"ID, CODEMPRESA, CODOPER");
    a.gerador(u"GEN_CONTACONTABIL_TPO_FILIAL");
    if (a.existe(u"LIBERACOES")) {
        a.campos(u"LIBERACOES", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true}});
        a.chave(u"PK_LIBERACOES", u"LIBERACOES", u"ID, CODEMPRESA");
    }
    a.campos(u"CDOPERC", {{u"CONTACONTABILSERVICO", u"VARCHAR30"}});
    a.campos(u"CONTACONTABIL_TPO_FILIAL", {{u"CONTACONTABILSERVICO", u"VARCHAR30"}});
    if (VerificaExistencia(u"WSKOVVERSAOCLIENTE"_s, u"PARALOGIN"_s, 2))
        ExecutaSQL(u"UPDATE PARALOGIN SET WSKOVVERSAOCLIENTE = :URL"_s, u"Script 22.02"_s, true,
                   TCondicao().Valor(u"URL"_s,
                                     urlServicoKov(u"/wsHistVersClie.exe/wsdl/IwsHistVersClie"_s)));
    // The engine widens no column of a key: the key goes first and comes back on the wider one.
    const QString contaRef = RetornaTipoCampo(u"CONTASREF"_s, u"CONTAREFF"_s);
    if (contaRef != u"VARCHAR30"_s && FAlteracaoSemPerda(contaRef, u"VARCHAR30"_s))
        fbExcluiConstraint(u"PK_CONTASREF"_s, u"CONTASREF"_s);
    a.campos(u"CONTASREF", {{u"CONTAREFF", u"VARCHAR30", nullptr, true}});
    a.chave(u"PK_CONTASREF", u"CONTASREF", u"CONTAREFF");
    a.campos(u"FILIAIS", {{u"MASCARACTB", u"VARCHAR30"}});
    a.campos(u"CDOPERC", {{u"CONTAANAL", u"VARCHAR30"}});
    a.campos(u"CONTACT", {{u"CONTAANAL", u"VARCHAR30"}});
    a.campos(u"PARAMSPED",
             {{u"CONTACTBRECEITA", u"VARCHAR30"}, {u"CONTACTBDESPESA", u"VARCHAR30"}});
    a.campos(u"ENCERRA", {{u"TROCA", u"INTEIRO"}});
    a.campos(u"ENCEFAT", {{u"TROCA", u"INTEIRO"}});
    a.campos(u"FILIAIS", {{u"GERARETENCAOISS", u"INTEIRO", u"1"}});
    a.campos(u"ORDEMPRODUCAO", {{u"CODCLIENTE", u"VARCHAR8"}});
    a.campos(u"PARAPRODUCAO", {{u"SOLICITACLIENTE", u"INTEIRO"}});
    a.campos(u"PARAMDAV", {{u"USAEXPEDICAOCOMPLEMENTO", u"INTEIRO", u"0"},
                           {u"PERMITEAJUSTEQUANTLOTE", u"INTEIRO", u"0"}});
    a.campos(u"PARACONTENT", {{u"USARELCONTROLEENTRESPECIFICO", u"INTEIRO", u"0"}});
    a.campos(u"PARAMFE", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                          {u"NUMEROSERIE", u"VARCHAR10", nullptr, true},
                          {u"FABRICANTE", u"INTEIRO"},
                          {u"CODATIVACAO", u"VARCHAR40"},
                          {u"DIRETORIOCFE", u"VARCHAR100"},
                          {u"LOGOMARCA", u"VARCHAR200"},
                          {u"ASSINATURACNPJS", u"BLOB50"},
                          {u"DESCINCIDEICMS", u"VARCHAR1", u"N"},
                          {u"DIRETORIOINPUT", u"VARCHAR100"},
                          {u"DIRETORIOOUTPUT", u"VARCHAR100"},
                          {u"CHAVEACESSOVALID", u"VARCHAR100"}});
    a.chave(u"PK_PARAMFE", u"PARAMFE", u"CODEMPRESA, NUMEROSERIE");
    a.campos(u"DADOS_POS", {{u"CODEMPRESA", u"CHAR2", nullptr, true},
                            {u"CODDADOSPOS", u"VARCHAR4", nullptr, true},
                            {u"DESCRICAO", u"VARCHAR30"},
                            {u"SERIALPOS", u"VARCHAR30"}});
    a.chave(u"PK_DADOS_POS", u"DADOS_POS", u"CODEMPRESA, CODDADOSPOS");
    a.campos(u"CONVENCEFAT", {{u"IDPAGAMENTO", u"VARCHAR30"},
                              {u"IDRESPOSTAFISCAL", u"VARCHAR30"},
                              {u"CHAVEREQUISICAO", u"VARCHAR40"}});
    a.campos(u"ENCCARTAO", {{u"IDPAGAMENTO", u"VARCHAR30"},
                            {u"IDRESPOSTAFISCAL", u"VARCHAR30"},
                            {u"CHAVEREQUISICAO", u"VARCHAR40"}});
    {
        const std::pair<const char16_t *, const char16_t *> servicos[] = {
            {u"1", u"/nfce4/services/NFeStatusServico4?wsdl"},
            {u"2", u"/nfce4/services/NFeAutorizacao4?wsdl"},
            {u"3", u"/nfce4/services/NFeRetAutorizacao4?wsdl"},
            {u"4", u"/nfce4/services/NFeRecepcaoEvento4?wsdl"},
            {u"5", u"/nfce4/services/NFeInutilizacao4?wsdl"},
            {u"6", u"/nfce4/services/NFeConsultaProtocolo4?wsdl"},
            {u"Q", u"/pages/showNFCe.html?"},
            {u"C", u"/pages/consultaNota.jsf"}};
        for (const char16_t *ambiente : {u"2", u"1"}) {
            const QString host = QStringView(ambiente) == u"1" ? u"https://nfce.sefaz.ce.gov.br"_s
                                                               : u"https://nfceh.sefaz.ce.gov.br"_s;
            for (const auto &[tipo, caminho] : servicos)
                PAlterarWebServiceNFCe(u"CE"_s, QString::fromUtf16(tipo),
                                       QString::fromUtf16(ambiente),
                                       host + QString::fromUtf16(caminho), u"3.10"_s);
        }
    }
    a.campos(u"PARAFAT", {{u"CALCULAPRECOMARKUP", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTO", {{u"MARKUPPRECO1", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO2", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO3", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO4", u"NUMERICO", u"0"}});
    a.campos(u"GRUPROD", {{u"MARKUPPRECO1", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO2", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO3", u"NUMERICO", u"0"},
                          {u"MARKUPPRECO4", u"NUMERICO", u"0"}});
    a.campos(u"PRECOFILIAL", {{u"MARKUPPRECO1", u"NUMERICO", u"0"},
                              {u"MARKUPPRECO2", u"NUMERICO", u"0"},
                              {u"MARKUPPRECO3", u"NUMERICO", u"0"},
                              {u"MARKUPPRECO4", u"NUMERICO", u"0"}});
    if (!VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIV"_s, 10, u"VALIDACABSOAOFATURAR"_s))
        AtualizaParaDiv(u"VALIDACABSOAOFATURAR"_s, u"I"_s,
                        ObtemValor(u"PARATLM"_s, u"VALIDACABEC"_s) == u"S"_s ? u"1"_s : u"0"_s,
                        false);
    a.campos(u"NFSAIDCDEDUCAOBASEISS", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                        {u"NUMNF", u"VARCHAR8", nullptr, true},
                                        {u"SERIE", u"VARCHAR3", nullptr, true},
                                        {u"NUMNFREMESSAPRODUTO", u"VARCHAR8"},
                                        {u"SERIENFREMESSAPRODUTO", u"VARCHAR3"},
                                        {u"VLRDEDUCAOBASEISS", u"NUMERICO"}});
    a.chave(u"PK_NFSAIDCDEDUCAOBASEISS", u"NFSAIDCDEDUCAOBASEISS", u"CODEMPRESA, NUMNF, SERIE");
    a.indice(u"NFSAIDCDEDUCAOBASEISS_IDX1", u"NFSAIDCDEDUCAOBASEISS",
             u"CODEMPRESA, NUMNFREMESSAPRODUTO, SERIENFREMESSAPRODUTO");
    ExecutaSQL(
        u"INSERT INTO NFSAIDCDEDUCAOBASEISS (CODEMPRESA, NUMNF, SERIE, NUMNFREMESSAPRODUTO, "
        u"SERIENFREMESSAPRODUTO, VLRDEDUCAOBASEISS) SELECT N.CODEMPRESA, N.NUMNF, N.SERIE, "
        u"N.NUMNOTAREMESSAPRODUTO, N.SERIENFREMESSAPRODUTO, N.VLRDEDUCAOBASEISS FROM NFSAIDC N "
        u"WHERE COALESCE(N.VLRDEDUCAOBASEISS, 0) > 0 AND COALESCE(N.CANCELADO, 'N') <> 'S' AND "
        u"NOT EXISTS (SELECT 1 FROM NFSAIDCDEDUCAOBASEISS D WHERE D.CODEMPRESA = N.CODEMPRESA "
        u"AND D.NUMNF = N.NUMNF AND D.SERIE = N.SERIE)"_s,
        u"Script 22.02"_s, true);
    a.campos(u"DAVPV_RECEBERMANUALPARC", {{u"NUMEROPARCELA", u"INTEIRO", u"0", true}});
    a.chave(u"PK_DAVPV_RECEBERMANUALPARC", u"DAVPV_RECEBERMANUALPARC",
            u"CODEMPRESA, ID_DAVPV, NUMEROPARCELA");
    a.campos(u"PEDIDOI", {{u"DESCRICAOTINTA", u"VARCHAR100"}, {u"QUANTIDADETINTA", u"NUMERICO"}});
    a.campos(u"PRODUTO", {{u"CODSHOTCOLOR", u"VARCHAR8"}});
    a.campos(u"PEDIDOC",
             {{u"CODORCAMENTOSHOTCOLOR", u"VARCHAR8"}, {u"DATAORCAMENTOSHOTCOLOR", u"DATA"}});
    a.campos(u"PARAFAT", {{u"USAINTEGRACAOSHOTCOLOR", u"INTEIRO", u"0"}});
    a.campos(u"PRODUTOSHOTCOLOR", {{u"CODPROD", u"VARCHAR8", nullptr, true},
                                   {u"DESCRICAO", u"VARCHAR60"},
                                   {u"PRECO", u"NUMERICO"},
                                   {u"IDTIPO", u"INTEIRO", nullptr, true},
                                   {u"TIPO", u"INTEIRO"}});
    a.chave(u"PK_PRODUTOSHOTCOLOR", u"PRODUTOSHOTCOLOR", u"CODPROD, IDTIPO");
    a.campos(u"PARAPESQ", {{u"EXIBEPRODBLOQDESATIVADO", u"INTEIRO", u"1"}});
    if (a.existe(u"INCIEST"))
        a.campos(u"INCIEST", {{u"VLRICMSOPIMPLANTACAO", u"NUMERICO", u"0"},
                              {u"VLRICMSSTIMPLANTACAO", u"NUMERICO", u"0"}});
    a.campos(u"NFENTRI", {{u"VLRBASEICMSOPANTERIOR", u"NUMERICO", u"0"},
                          {u"ALIQUOTAICMSOPANTERIOR", u"NUMERICO", u"0"},
                          {u"VLRICMSOPANTERIOR", u"NUMERICO", u"0"},
                          {u"VLRBASEICMSSTANTERIOR", u"NUMERICO", u"0"},
                          {u"ALIQUOTAICMSSTANTERIOR", u"NUMERICO", u"0"},
                          {u"VLRICMSSTANTERIOR", u"NUMERICO", u"0"}});
    a.campos(u"PARAREC", {{u"VALIDARCXAABERTONALIQ", u"INTEIRO", u"0"}});
    a.campos(u"PARAPRODUCAO", {{u"EXIBECUSTOUNITARIOFICHATECNICA", u"INTEIRO", u"0"}});
    a.campos(u"FORNECCONTATOS", {{u"EMAIL", u"VARCHAR60"}});
    PCriaProcedureTipoMov();
    a.campos(u"PARAMECF", {{u"IMPRIMEENDERECO", u"INTEIRO", u"0"}});
    a.campos(u"CDOPERC", {{u"TRUNCAVALORESDEVCOMPRA", u"INTEIRO", u"0"}});
    a.campos(u"ENCERRA", {{u"VLRCHTROCO", u"NUMERICO"}, {u"VLRCTF", u"NUMERICO"}});
    a.campos(u"PARAMECF", {{u"TIPODOCRECEBER", u"VARCHAR2"}, {u"TIPODOCCARTAO", u"VARCHAR2"}});
    if (FScriptPendente(g_chaveParamEcf))
        ExecutaPassoHistorico(g_chaveParamEcf, true, g_chaveParamEcf, TFormaErro::Relatorio, [this] {
            ExecutaSQL(
                u"UPDATE PARAMECF SET TIPODOCRECEBER = IIF(TRIM(COALESCE((SELECT FIRST 1 "
                u"TPDOCPDVN FROM PARAFAT), '')) = '', TPDOCRECPAD, (SELECT FIRST 1 TPDOCPDVN "
                u"FROM PARAFAT)), TIPODOCCARTAO = (SELECT FIRST 1 TPDOCPDVCART FROM PARAFAT) "
                u"WHERE COALESCE(TIPODOCRECEBER, '') = '' AND COALESCE(TIPODOCCARTAO, '') = ''"_s,
                u"Não foi possível atualizar os tipos de documentos no ECF"_s, true);
        });
    a.campos(u"COTACOESENVIADAS", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                   {u"CODCOTACAO", u"VARCHAR6", nullptr, true},
                                   {u"CODFORNEC", u"VARCHAR6", nullptr, true},
                                   {u"TIPOENVIO", u"VARCHAR1", nullptr, true},
                                   {u"RESPONDIDA", u"INTEIRO", u"0"},
                                   {u"DATAENVIO", u"DATA"},
                                   {u"DATARESPOSTA", u"DATA"}});
    a.chave(u"PK_COTACOESENVIADAS", u"COTACOESENVIADAS",
            u"CODEMPRESA, CODCOTACAO, CODFORNEC, TIPOENVIO");
    a.indice(u"COTACOESENVIADAS_IDX1", u"COTACOESENVIADAS",
             u"CODEMPRESA, CODCOTACAO, CODFORNEC, TIPOENVIO");
    a.indice(u"COTACOESENVIADAS_IDX2", u"COTACOESENVIADAS",
             u"CODEMPRESA, CODCOTACAO, CODFORNEC, RESPONDIDA");
    a.indice(u"COTACOESENVIADAS_IDX3", u"COTACOESENVIADAS", u"TIPOENVIO, DATAENVIO");
    a.campos(u"CDOPERC", {{u"APROPRIACAOCREDITOICMS", u"INTEIRO", u"0"},
                          {u"UTILIZACAOCREDITOICMS", u"INTEIRO", u"0"}});
    a.campos(u"LANCAMENTOCREDITOICMS", {{u"ID", u"INTEIRO", u"0", true},
                                        {u"DATA", u"DATA", u"0"},
                                        {u"CODEMPRESA", u"VARCHAR2"},
                                        {u"TIPOLANCAMENTO", u"INTEIRO", u"0"},
                                        {u"TIPOCREDITO", u"VARCHAR50"},
                                        {u"CODAJUSTE1200", u"VARCHAR15"},
                                        {u"CODAJUSTEC197", u"VARCHAR15"},
                                        {u"CODAJUSTEE111", u"VARCHAR15"},
                                        {u"CODAJUSTEE115", u"VARCHAR15"},
                                        {u"VALOR", u"NUMERICO", u"0"},
                                        {u"NUMERONF", u"VARCHAR15"},
                                        {u"SERIENF", u"VARCHAR2"},
                                        {u"DESCCOMPLAJUSTE", u"BLOB50"}});
    a.chave(u"PK_LANCAMENTOCREDITOICMS", u"LANCAMENTOCREDITOICMS", u"ID");
    a.indice(u"LANCAMENTOCREDITOICMS_IDX1", u"LANCAMENTOCREDITOICMS", u"DATA");
    a.indice(u"LANCAMENTOCREDITOICMS_IDX2", u"LANCAMENTOCREDITOICMS",
             u"CODEMPRESA, NUMERONF, SERIENF");
    a.indice(u"NFSAIDC_IDX2", u"NFSAIDC", u"CODEMPRESA, SERIE, NUMERONFSE");
    a.campos(u"CDOPERC", {{u"NOTACOMPLEMENTOIMPORTACAO", u"INTEIRO", u"0"}});
    a.campos(u"COTACAOI", {{u"ID_ITEM", u"INTEIRO", nullptr, true}});
    a.chave(u"PK_COTACAOI", u"COTACAOI",
            u"CODCOTACAO, CODITEM, TIPOITEM, CODGRADE, CODEMPRESA, ID_ITEM");
    if (a.existe(u"PROPOSTA"))
        a.campos(u"PROPOSTA", {{u"VLRICMSST", u"NUMERICO", u"0"}, {u"DT_LANCAMENTO", u"DATA"}});
    if (a.existe(u"PROPOSTA") && VerificaExistencia(u"CODCOTACAO"_s, u"PROPOSTA"_s, 2))
        ExecutaSQL(u"UPDATE PROPOSTA P SET DT_LANCAMENTO = (SELECT FIRST 1 C.DATACOTACAO FROM "
                   u"COTACAOC C WHERE C.CODEMPRESA = P.CODEMPRESA AND C.CODCOTACAO = P.CODCOTACAO) "
                   u"WHERE P.DT_LANCAMENTO IS NULL"_s,
                   u"Falha ao atualizar data de lançamento de cotação."_s, true);
    a.paraDiv(u"UTILIZASERIEELETRONICA", u"I", u"0");
    a.campos(u"NUMERACAOSERIENFE", {{u"SERIEELETRONICA", u"VARCHAR3"}});
    a.campos(u"PARANFCE", {{u"MENSAGEMINTERESSECONTRIBUINTE", u"BLOB50"}});
    a.campos(u"NFSAIDC", {{u"ENTREGADOMICILIO", u"VARCHAR1", u"N"}});
    if (!VerificaExistencia(u"DATAENTREGAPADRAO"_s, u"PARAPDV"_s, 2)) {
        a.campos(u"PARAPDV", {{u"DATAENTREGAPADRAO", u"INTEIRO", u"1"}});
        ExecutaSQL(u"UPDATE PARAPDV SET DATAENTREGAPADRAO = 1"_s, u"Script 22.02"_s, true);
    }
    a.campos(u"CDOPERC", {{u"NOTAFATURAMENTOECOMMERCE", u"INTEIRO", u"0"}});
    a.campos(u"PARAMSPED", {{u"CODAJUSTEECOMMERCE_C197", u"VARCHAR10"},
                            {u"CODAJUSTEECOMMERCE_E111", u"VARCHAR10"},
                            {u"CODAJUSTEECOMMERCE_1921", u"VARCHAR10"},
                            {u"ALIQICMSPRODUTONACIONAL", u"NUMERICO", u"6"},
                            {u"ALIQICMSPRODUTOIMPORTADO", u"NUMERICO", u"12.5"},
                            {u"ALIQICMSVENDAINTERESTADUAL", u"NUMERICO", u"1.3"}});
    ExecutaSQL(u"UPDATE COMPLNFE SET SINCEMISSAO = 1 WHERE SINCEMISSAO = 0 AND NOT (UPPER(SERIE) "
               u"SIMILAR TO '[A-Z]%' OR UPPER(TRIM(SERIE)) SIMILAR TO '%[A-Z]')"_s,
               u"Falha ao atualizar os registros de notas que deem ser sincronizadas."_s, true);
    a.campos(u"PEDIDOC", {{u"FATURADOPELANF", u"INTEIRO", u"0"}});
    a.indice(u"ENCERRA_IDXDAV", u"ENCERRA", u"CODDAV, CODEMPRESA");
    a.campos(u"PARAPDV", {{u"SOLICITARSENHAINCLUIRPEDIDO", u"INTEIRO", u"0"},
                          {u"SOLICITARSENHAALTERARPEDIDO", u"INTEIRO", u"0"}});
}

namespace {
/// The branch's counter text of NUMERNF (0 when the table, the branch or the value is missing).
qint64 numeroDaFilial(TAtualizaBaseDados &pA, const QString &pCampo, const QString &pFilial)
{
    if (!pA.VerificaExistencia(pCampo, u"NUMERNF"_s, 2))
        return 0;
    bool ok = false;
    const qint64 numero =
        pA.ObtemValor(u"NUMERNF"_s, pCampo,
                      TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pFilial))
            .trimmed()
            .toLongLong(&ok);
    return ok && numero > 0 ? numero : 0;
}

const char16_t *const g_estadosDifal[] = {u"AC", u"AL", u"AP", u"AM", u"BA", u"CE", u"DF",
                                          u"ES", u"GO", u"MA", u"MT", u"MS", u"MG", u"PA",
                                          u"PB", u"PR", u"PE", u"PI", u"RJ", u"RN", u"RS",
                                          u"RO", u"RR", u"SC", u"SP", u"SE", u"TO"};

struct TFormulaDifal
{
    const char16_t *descricao;
    const char16_t *destino;
    const char16_t *origem;
};

// The runs of blanks inside the texts belong to them.
const TFormulaDifal g_formulasDifal[] = {
    {u"Venda para Consumidor final - Diferencial de alíquota",
     u"DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * "
     u"(DF_ALIQICMSOPINTERESTADUAL / 100)",
     u"DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * ((100 - "
     u"DF_ALIQICMSOPINTERESTADUAL) / 100)"},
    {u"Venda para NÃO Contribuinte de ICMS - Cálculo Por Dentro",
     u"(((DF_VALORBASE /(1-(( DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * "
     u"(DF_ALIQICMSUFDESTINO /100)) -( (DF_VALORBASE /(1-((                 DF_ALIQICMSUFDESTINO + "
     u"DF_ALIQFCPUFDEST)/100))) * (DF_ALIQICMSINTER    /100))) * "
     u"((DF_ALIQICMSOPINTERESTADUAL)/100)",
     u"(((DF_VALORBASE /(1-(( DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * "
     u"(DF_ALIQICMSUFDESTINO /100)) -( (DF_VALORBASE /(1-((                 DF_ALIQICMSUFDESTINO + "
     u"DF_ALIQFCPUFDEST)/100))) * (DF_ALIQICMSINTER    /100))) * ((100- "
     u"DF_ALIQICMSOPINTERESTADUAL) /100)"},
    {u"Venda para NÃO Contribuinte de ICMS - Origem PE",
     u"(DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100)) * "
     u"((DF_ALIQICMSOPINTERESTADUAL) / 100)",
     u"(DF_ICMSBASEDEST * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100)) * ((100 - "
     u"DF_ALIQICMSOPINTERESTADUAL) / 100)"},
    {u"Venda para NÃO Contribuinte de ICMS - Cálculo Por fora",
     u"(((DF_VALORBASE * ((100- DF_ALIQICMSINTER)/100)) / ((100-DF_ALIQICMSORIGEM)/100) * "
     u"(DF_ALIQICMSORIGEM/100)) - (DF_VALORBASE * (DF_ALIQICMSINTER /100))) * "
     u"(DF_ALIQICMSOPINTERESTADUAL /100)",
     u"(((DF_VALORBASE * ((100- DF_ALIQICMSINTER)/100)) / ((100-DF_ALIQICMSORIGEM)/100) * "
     u"(DF_ALIQICMSORIGEM/100)) - (DF_VALORBASE * (DF_ALIQICMSINTER /100))) * ((100- "
     u"DF_ALIQICMSOPINTERESTADUAL)/100)"},
};

// Earlier texts of formulas 2 and 3, corrected where a database still holds them.
const char16_t *const g_formulasAntigas[] = {
    u"(((DF_VALORBASE /(1-(( DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * "
    u"(DF_ALIQICMSUFDESTINO /100)) -( (DF_VALORBASE /(1-((                 DF_ALIQICMSUFDESTINO + "
    u"DF_ALIQFCPUFDEST)/100))) * (DF_ALIQICMSINTER    /100))) * ((100- "
    u"DF_ALIQICMSOPINTERESTADUAL)/100)",
    u"(DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100)) * ((100 - "
    u"DF_ALIQICMSOPINTERESTADUAL) / 100)"};
} // namespace

void TAtualizaBaseDados::CriaGeneratorsNFSE()
{
    try {
        for (const QString &filial :
             Passos1407::lista(*this, u"SELECT CODEMPRESA FROM FILIAIS"_s)) {
            const QString gerador = u"GEN_NUMERONFSE"_s + filial;
            if (VerificaExistencia(gerador, QString(), 7))
                continue; // an existing numbering is never touched
            fbAtualizaGenerator(gerador, numeroDaFilial(*this, u"NUMNFA"_s, filial));
        }
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"Script 21.08 CriaGeneratorsNFSE"_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::MigraNumeracaoNFe()
{
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        const QStringList pendentes = Passos1407::lista(
            *this,
            u"SELECT P.CODEMPRESA FROM PARANFE P WHERE P.TIPOAMBIENTE IN ('1', '2') AND NOT "
            u"EXISTS (SELECT 1 FROM NUMERACAOSERIENFE N WHERE N.CODEMPRESA = P.CODEMPRESA)"_s);
        TQueryBdeDbExpress qry(vConexao);
        for (const QString &filial : pendentes) {
            const QString serieIntegra =
                ObtemValor(u"FILIAIS"_s, u"SERIESINTEGRA"_s,
                           TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, filial))
                    .trimmed();
            bool numero = false;
            serieIntegra.toInt(&numero);
            const QString serie =
                numero ? PreencheZerosEsquerda(serieIntegra.right(2), 2) : u"01"_s;
            qry.SQL(u"INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES "
                    u"(:CODEMPRESA, :SERIE, :NUMERO)"_s);
            qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
            qry.ParamByName(u"SERIE"_s).AsString(serie);
            qry.ParamByName(u"NUMERO"_s).AsLargeInt(numeroDaFilial(*this, u"NUMNF"_s, filial));
            qry.ExecSql();
        }
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        // No branch keeps a counter of a run that failed.
        EncerraTransacaoDesde(alheia, false);
        RegistraErro(u"Script 21.08 MigraNumeracaoNFe"_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PAlteraParaNFeXSDv400()
{
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        for (const QString &filial :
             Passos1407::lista(*this, u"SELECT DISTINCT CODEMPRESA FROM PARANFE"_s)) {
            for (const QString &layout : {u"3.10"_s, u"4.00"_s}) {
                // Codes numbered highest plus one, inside the transaction that holds the rows.
                qry.SQL(
                    u"INSERT INTO PARANFEIMP (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD) "
                    u"SELECT (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM PARANFEIMP), :CODEMPRESA, "
                    u":LAYOUT, (SELECT FIRST 1 DIRETORIOXSD FROM PARANFE WHERE CODEMPRESA = "
                    u":CODEMPRESA) FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARANFEIMP "
                    u"WHERE CODEMPRESA = :CODEMPRESA AND VERSAOLAYOUT = :LAYOUT)"_s);
                qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
                qry.ParamByName(u"LAYOUT"_s).AsString(layout);
                qry.ExecSql();
                if (qry.RowsAffected() == 0)
                    continue;
                const std::pair<int, QString> arquivos[] = {
                    {1, u"leiauteNFe_v"_s + layout + u".xsd"_s},
                    {2, u"procNFe_v"_s + layout + u".xsd"_s}};
                for (const auto &[ordem, arquivo] : arquivos) {
                    qry.SQL(u"INSERT INTO PARANFEIMPXSD (CODIGO, CODEMPRESA, CODPARANFEIMP, ORDEM, "
                            u"NOMEARQUIVO) SELECT (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM "
                            u"PARANFEIMPXSD), :CODEMPRESA, (SELECT MAX(CODIGO) FROM PARANFEIMP), "
                            u":ORDEM, :ARQUIVO FROM RDB$DATABASE"_s);
                    qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
                    qry.ParamByName(u"ORDEM"_s).AsInteger(ordem);
                    qry.ParamByName(u"ARQUIVO"_s).AsString(arquivo);
                    qry.ExecSql();
                }
            }
        }
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        EncerraTransacaoDesde(alheia, false);
        RegistraErro(u"PAlteraParaNFeXSDv400"_s,
                     u"Erro na atualização ParaNFeImp e ParaNFeImpXsd : "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::CadastraFormulasDifal()
{
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM FORMULASDIFAL"_s);
        qry.Open();
        const bool vazia = qry.IsEmpty();
        qry.Close();
        if (vazia) {
            for (const TFormulaDifal &formula : g_formulasDifal) {
                qry.SQL(u"INSERT INTO FORMULASDIFAL (DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM) "
                        u"VALUES (:DESCRICAO, :DESTINO, :ORIGEM)"_s);
                qry.ParamByName(u"DESCRICAO"_s).AsString(QString::fromUtf16(formula.descricao));
                qry.ParamByName(u"DESTINO"_s).AsString(QString::fromUtf16(formula.destino));
                qry.ParamByName(u"ORIGEM"_s).AsString(QString::fromUtf16(formula.origem));
                qry.ExecSql();
            }
        } else {
            for (int i = 0; i < 2; ++i) {
                const TFormulaDifal &nova = g_formulasDifal[i + 1];
                qry.SQL(u"UPDATE FORMULASDIFAL SET FORMULAUFDESTINO = :DESTINO, FORMULAUFORIGEM = "
                        u":ORIGEM WHERE CAST(FORMULAUFDESTINO AS VARCHAR(1000)) = :ANTIGA"_s);
                qry.ParamByName(u"DESTINO"_s).AsString(QString::fromUtf16(nova.destino));
                qry.ParamByName(u"ORIGEM"_s).AsString(QString::fromUtf16(nova.origem));
                qry.ParamByName(u"ANTIGA"_s).AsString(QString::fromUtf16(g_formulasAntigas[i]));
                qry.ExecSql();
            }
        }
        const bool regraGeral = ehEmpresaDaConfiguracao("TARNOVELISK_EMPRESAS_DIFAL_MG_GERAL");
        const QStringList origens = Passos1407::lista(
            *this, u"SELECT DISTINCT F.ESTADO FROM FILIAIS F JOIN PARANFE P ON P.CODEMPRESA = "
                   u"F.CODEMPRESA WHERE P.TIPOAMBIENTE IN ('1', '2') AND F.ESTADO IS NOT NULL"_s);
        for (const QString &origem : origens) {
            for (const char16_t *uf : g_estadosDifal) {
                const QString destino = QString::fromUtf16(uf);
                if (destino == origem)
                    continue;
                int naoContribuinte = 1;
                if (origem == u"MG"_s && destino != u"BA"_s && !regraGeral)
                    naoContribuinte = 2;
                else if (origem == u"PE"_s)
                    naoContribuinte = 3;
                else if (origem == u"BA"_s)
                    naoContribuinte = 4;
                qry.SQL(u"UPDATE OR INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, "
                        u"FORMULACLICONTRIB, FORMULACLINAOCONTRIB) VALUES (:ORIGEM, :DESTINO, 1, "
                        u":NAOCONTRIB) MATCHING (UFORIGEM, UFDESTINO)"_s);
                qry.ParamByName(u"ORIGEM"_s).AsString(origem);
                qry.ParamByName(u"DESTINO"_s).AsString(destino);
                qry.ParamByName(u"NAOCONTRIB"_s).AsInteger(naoContribuinte);
                qry.ExecSql();
            }
        }
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        EncerraTransacaoDesde(alheia, false);
        RegistraErro(u"Script 21.09 Cadastro Fórmulas Difal "_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaScriptNFSimultanea()
{
    TAlteracoes a(*this);
    a.campos(u"SERIESNFMAQUINA", {{u"ID", u"INTEIRO", nullptr, true},
                                  {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                  {u"SERIE", u"CHAR2", nullptr, true},
                                  {u"NOMEMAQUINA", u"VARCHAR50", nullptr, true},
                                  {u"SERIALHD", u"VARCHAR50", nullptr, true}});
    a.chave(u"PK_SERIESNFMAQUINA", u"SERIESNFMAQUINA", u"ID");
    a.unica(u"UNQ_SERIESNFMAQUINA", u"SERIESNFMAQUINA",
            u"CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD");
    gatilhoId(*this, u"SERIESNFMAQUINA"_s, u"G_SERIESNFMAQUINA"_s, false);
    a.campos(u"NUMERACAOSERIENFE", {{u"ID", u"INTEIRO", nullptr, true},
                                    {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                    {u"SERIE", u"CHAR2", nullptr, true},
                                    {u"NUMERO", u"INTEIRO", u"0", true}});
    a.chave(u"PK_NUMERACAOSERIENFE", u"NUMERACAOSERIENFE", u"ID");
    a.unica(u"UNQ_NUMERACAOSERIENFE", u"NUMERACAOSERIENFE", u"CODEMPRESA, SERIE");
    gatilhoId(*this, u"NUMERACAOSERIENFE"_s, u"G_NUMERACAOSERIENFE"_s, false);
    CriaGeneratorsNFSE();
    const bool tinhaA3 = VerificaExistencia(u"CERTIFICADOA3"_s, u"NFECERT"_s, 2);
    a.campos(u"NFECERT", {{u"SERIALHD", u"VARCHAR50", u"0", true},
                          {u"CERTIFICADOA3", u"VARCHAR1", u"N", true}});
    a.chave(u"PK_NFECERT", u"NFECERT", u"CODEMPRESA, SERIALHD");
    if (!tinhaA3) {
        try {
            ExecutaSQL(u"UPDATE NFECERT SET CERTIFICADOA3 = 'S' WHERE CODEMPRESA IN (SELECT "
                       u"CODEMPRESA FROM PARANFE WHERE CERTIFICADOA3 = 'S') OR CODEMPRESA IN "
                       u"(SELECT CODEMPRESA FROM PARANFSE WHERE CERTIFICADOA3 = 'S')"_s,
                       u"Falha ao atualizar tipo de Certificado Digital NFECERT"_s, true);
        } catch (const std::exception &) {
            // Reported by the statement; the step goes on.
        }
    }
    a.campos(u"NFSAIDC", {{u"FLAGMULTISERIES", u"INTEIRO"}});
    MigraNumeracaoNFe();
    a.campos(u"ENCEFATVARIOSPEDIDOS", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                       {u"NUMERONFE", u"VARCHAR8", nullptr, true},
                                       {u"SERIENFE", u"VARCHAR3", nullptr, true},
                                       {u"DT_MOVIMENTO", u"DATA"},
                                       {u"CODVENDEDOR", u"VARCHAR4"},
                                       {u"VLRDESCONTO", u"NUMERICO"},
                                       {u"VLRACRESCIMO", u"NUMERICO"},
                                       {u"VLRCHEQUE", u"NUMERICO"},
                                       {u"VLRCHPREDATADO", u"NUMERICO"},
                                       {u"VLRCONVENIO", u"NUMERICO"},
                                       {u"VLRDINHEIRO", u"NUMERICO"},
                                       {u"VLRTROCO", u"NUMERICO"},
                                       {u"VLRRECEBER", u"NUMERICO"},
                                       {u"VLRCARTAO", u"NUMERICO"},
                                       {u"OBSERVACAO", u"VARCHAR128"},
                                       {u"CODCLIENTE", u"VARCHAR8"},
                                       {u"CODPRAZO", u"VARCHAR3"},
                                       {u"CONVENIO", u"VARCHAR4"},
                                       {u"NUMCARTAO", u"VARCHAR8"},
                                       {u"CARDADMIN", u"VARCHAR30"},
                                       {u"NUMTRANSTEF", u"VARCHAR12"},
                                       {u"HORATRANSTEF", u"VARCHAR8"},
                                       {u"DATATRANSTEF", u"DATA"},
                                       {u"FINALIZACAO", u"VARCHAR30"},
                                       {u"MATRICULA", u"VARCHAR20"},
                                       {u"CONVENIADO", u"VARCHAR50"},
                                       {u"VLRFINANC", u"NUMERICO"},
                                       {u"VLRFINLIQ", u"NUMERICO"},
                                       {u"CONTROLE", u"VARCHAR15"},
                                       {u"TURNO", u"VARCHAR2"},
                                       {u"VLRCHTROCO", u"NUMERICO"},
                                       {u"VLRCTF", u"NUMERICO"},
                                       {u"VLRBANCO", u"NUMERICO", u"0"},
                                       {u"CONTACX", u"VARCHAR7"},
                                       {u"VLRTICKET", u"NUMERICO"},
                                       {u"CODIGOOPERADOR", u"VARCHAR5"}});
    a.chave(u"PK_ENCEFATVARIOSPEDIDOS", u"ENCEFATVARIOSPEDIDOS",
            u"CODEMPRESA, NUMERONFE, SERIENFE");
    if (a.existe(u"FINANCIAMENTO")) {
        a.campos(u"FINANCIAMENTO", {{u"CODVENDA", u"VARCHAR12", nullptr, true}});
        a.chave(u"PK_FINANCIAMENTO", u"FINANCIAMENTO", u"CODEMPRESA, CODVENDA, TIPOVENDA");
    }
    a.campos(u"PEDIDOC", {{u"SERIENFORIGEM", u"VARCHAR3"}});
    a.campos(u"COMPLNFE", {{u"SERIENFORIGEM", u"VARCHAR3"}});
    a.campos(u"NFSAIDC", {{u"SERIENFREMESSAPRODUTO", u"VARCHAR3"}});
    pAtualizaPRETORNANUMNF();
    a.campos(u"PEDIDOSSELNFVARPED", {{u"ID", u"INTEIRO", nullptr, true},
                                     {u"CODEMPRESA", u"CHAR2", nullptr, true},
                                     {u"TIPOPEDIDO", u"CHAR2", nullptr, true},
                                     {u"CODPEDIDO", u"VARCHAR8", nullptr, true},
                                     {u"DATASELECAO", u"DATA", nullptr, true},
                                     {u"USUARIO", u"VARCHAR10", nullptr, true}});
    a.chave(u"PK_PEDIDOSSELNFVARPED", u"PEDIDOSSELNFVARPED", u"ID");
    gatilhoId(*this, u"PEDIDOSSELNFVARPED"_s, u"G_PEDIDOSSELNFVARPED"_s, false);
    a.chave(u"PK_COMPLNF", u"COMPLNF", u"CODEMPRESA, NUMNF, SERIE");
    a.campos(u"CONVENCEFATVARPED", {{u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                                    {u"NUMERONFE", u"VARCHAR8", nullptr, true},
                                    {u"SERIENFE", u"VARCHAR3", nullptr, true},
                                    {u"CONVENIO", u"CHAR4", nullptr, true},
                                    {u"MATRICULA", u"VARCHAR20"},
                                    {u"CONVENIADO", u"VARCHAR50"},
                                    {u"VALOR", u"NUMERICO"},
                                    {u"CODAUTORIZACAO", u"VARCHAR10"}});
    a.chave(u"PK_CONVENCEFATVARPED", u"CONVENCEFATVARPED",
            u"CODEMPRESA, NUMERONFE, SERIENFE, CONVENIO, MATRICULA");
}

void TAtualizaBaseDados::pAtualizaScript2109()
{
    TAlteracoes a(*this);
    a.campos(u"LOGPRECOSPRODUTO", {{u"ID", u"INTEIRO", u"0", true},
                                   {u"CODEMPRESA", u"VARCHAR2"},
                                   {u"CODPROD", u"VARCHAR6"},
                                   {u"HORAALTERACAO", u"VARCHAR5"},
                                   {u"DATAALTERACAO", u"DATA"},
                                   {u"TIPOPRECO", u"VARCHAR2"},
                                   {u"USUARIO", u"VARCHAR10"},
                                   {u"PRECOANTERIOR", u"NUMERICO"},
                                   {u"PRECO", u"NUMERICO"},
                                   {u"PERCENTUALDIFERENCA", u"NUMERICO"}});
    a.chave(u"PK_LOGPRECOSPRODUTO", u"LOGPRECOSPRODUTO", u"ID");
    geradorAlemDoMaior(*this, u"LOGPRECOSPRODUTO"_s, u"GEN_LOGPRECOSPRODUTO"_s);
    a.campos(u"PARAREC", {{u"ZERARJUROS", u"VARCHAR500"}});
    a.paraDiv(u"PRIMEIRASINCRONIZACAOJAVA", u"I", u"1");
    PAlteraParaNFeXSDv400();
    ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
               u"Script 21.09: ATUALIZA PARAMETRO XSD"_s, true);
    a.campos(u"LOGPRECOSPRODUTO",
             {{u"UNIDADEPRODUTO", u"VARCHAR6"}, {u"LOTEPRODUTO", u"VARCHAR20"}});
    a.campos(u"NFSAIDC", {{u"CODEMPRESADAV", u"VARCHAR2"}, {u"CODPEDIDODAV", u"VARCHAR15"}});
    a.indice(u"PEDIDOC_IDX_USADOPOR", u"PEDIDOC", u"CODEMPRESA, USADOPOR");
    a.campos(u"PARAMECF", {{u"INCLUIITENSIMPORTACAOPEDIDOS", u"INTEIRO", u"0"}});
    a.indice(u"COMPLNFCE_IDX_CONTING", u"COMPLNFCE", u"CODEMPRESA, STATUSCONTINGENCIA");
    ExecutaSQL(u"UPDATE COMPLNFCE SET STATUSCONTINGENCIA = 'S' WHERE STATUS = 'T'"_s,
               u"Script 21.09: ATUALIZA CAMPO STATUSCONTINGENCIA. Tabela: COMPLNFCE"_s, true);
    a.campos(u"CREDITOS", {{u"SINCRONIZADO", u"INTEIRO", u"0"}});
    if (UsaEstoqueLocal())
        PCriaProcedureMovimentaEstoqueLocal();
}

void TAtualizaBaseDados::pAtualizaScript2110()
{
    TAlteracoes a(*this);
    a.campos(u"CDOPERC", {{u"SIMPLESREMESSA", u"INTEIRO", u"0"}});
    a.campos(u"PARANF", {{u"EXIBIRVALORESIMPOSTOSDANFE", u"INTEIRO", u"0"}});
    AtualizaParaDiv(u"LINKINFORMATIVOVERSAO"_s, u"S"_s,
                    urlServicoKov(u"/treinamento/nova-versao"_s), true);
    a.campos(u"PADRAOPRODIMPORTADO", {{u"CODEMPRESA", u"VARCHAR2"},
                                      {u"INDICADORPRODUCAO", u"INTEIRO"},
                                      {u"TIPOPRODUTO", u"INTEIRO"},
                                      {u"UNIDADEENTRADA", u"VARCHAR6"},
                                      {u"UNIDADESAIDA", u"VARCHAR6"},
                                      {u"CSOSN", u"VARCHAR4"},
                                      {u"CST", u"VARCHAR3"},
                                      {u"ALIQICMSSAIDA", u"NUMERICO"},
                                      {u"BASEICMSSAIDA", u"NUMERICO"},
                                      {u"ALIQECFSAIDA", u"NUMERICO"},
                                      {u"USASTENTRADA", u"INTEIRO", u"0"},
                                      {u"LUCROSTENTRADA", u"NUMERICO"},
                                      {u"IVASTENTRADA", u"NUMERICO"},
                                      {u"USASTNASAIDA", u"INTEIRO", u"0"},
                                      {u"BASEREDSTSAIDA", u"NUMERICO"},
                                      {u"MVASTSAIDA", u"NUMERICO"},
                                      {u"BASESTSAIDA", u"NUMERICO"},
                                      {u"ICMSSTSAIDA", u"NUMERICO"},
                                      {u"SEGMENTOST", u"VARCHAR3"},
                                      {u"CODCEST", u"VARCHAR7"},
                                      {u"USASTNASAIDAUF", u"INTEIRO", u"0"},
                                      {u"CADASTROEMLOTE", u"INTEIRO", u"0"}});
    a.chave(u"PK_PADRAOPRODIMPORTADO", u"PADRAOPRODIMPORTADO", u"CODEMPRESA");
    a.campos(u"FORMULASDIFAL", {{u"ID", u"INTEIRO", u"0", true},
                                {u"DESCRICAO", u"VARCHAR60"},
                                {u"FORMULAUFDESTINO", u"BLOB50"},
                                {u"FORMULAUFORIGEM", u"BLOB50"}});
    a.chave(u"PK_FORMULASDIFAL", u"FORMULASDIFAL", u"ID");
    gatilhoId(*this, u"FORMULASDIFAL"_s, u"GEN_FORMULASDIFAL"_s, false);
    a.campos(u"FORMULASDIFALPORESTADO", {{u"UFORIGEM", u"VARCHAR2", nullptr, true},
                                         {u"UFDESTINO", u"VARCHAR2", nullptr, true},
                                         {u"FORMULACLICONTRIB", u"INTEIRO"},
                                         {u"FORMULACLINAOCONTRIB", u"INTEIRO"}});
    a.chave(u"PK_FORMULASDIFALPORESTADO", u"FORMULASDIFALPORESTADO", u"UFORIGEM, UFDESTINO");
    CadastraFormulasDifal();
    pAtivaDesativaTriggersOffline(false);
    try {
        ExecutaSQL(
            u"UPDATE CLIENTE SET CONTRIBUINTEICMS = IIF(COALESCE(TRIM(INSCEST), '') <> '', 1, "
            u"0)"_s,
            u"Falha na atualização do parametro Contribuinte de ICMS do cadastro de clientes."_s,
            true);
    } catch (...) {
        pAtivaDesativaTriggersOffline(true);
        throw;
    }
    pAtivaDesativaTriggersOffline(true);
    pAtualizaPRETORNANUMNF();
    a.campos(u"PEDIDOI", {{u"VALIDADETROCADIAS", u"INTEIRO"}});
    a.campos(u"PARATLM", {{u"BLOQTIPOVENDACLIENTEORC", u"INTEIRO", u"0"}});
    a.campos(u"CLIENTECONTATOS", {{u"ENVIAREMAILBOLETO", u"INTEIRO", u"0"}});
    a.campos(u"PARANFE", {{u"USAENVIOSINCRONO", u"INTEIRO", u"0"}});
    a.campos(u"CUPOMTROCA", {{u"ID", u"INTEIRO", nullptr, true},
                             {u"CODEMPRESA", u"VARCHAR2"},
                             {u"NUMCUPOMTROCA", u"VARCHAR6"},
                             {u"PDV", u"VARCHAR4"},
                             {u"CUPOM", u"VARCHAR6"},
                             {u"NUMNF", u"VARCHAR8"},
                             {u"SERIE", u"VARCHAR2"},
                             {u"CODPROD", u"VARCHAR6"},
                             {u"CODGRADE", u"VARCHAR4"},
                             {u"UNIDADE", u"VARCHAR5"},
                             {u"QUANTIDADE", u"NUMERICO"},
                             {u"VALIDADE", u"DATA"},
                             {u"DEVOLVIDO", u"INTEIRO"},
                             {u"SEQUENCIA", u"INTEIRO"}});
    a.chave(u"PK_CUPOMTROCA", u"CUPOMTROCA", u"ID");
    a.indice(u"CUPOMTROCA_IDX_VALIDADE", u"CUPOMTROCA", u"VALIDADE");
    a.indice(u"CUPOMTROCA_IDX_TROCA", u"CUPOMTROCA", u"CODEMPRESA, NUMCUPOMTROCA");
    a.indice(u"CUPOMTROCA_IDX_CUPOM", u"CUPOMTROCA", u"CODEMPRESA, PDV, CUPOM");
    a.indice(u"CUPOMTROCA_IDX_NFCE", u"CUPOMTROCA", u"CODEMPRESA, NUMNF, SERIE");
    PCriaProcedureTotalizaPedidoCI();
    if (a.existe(u"RATEIOCUSTO"))
        a.indice(u"RATEIOCUSTO_IDX1", u"RATEIOCUSTO",
                 u"CODEMPRESA, TIPODOCTO, CODDOCTO, CODIGOAGENTE");
    if (a.existe(u"RATEIOCXACENTROCUSTO"))
        a.indice(u"RATEIOCXACENTROCUSTO_IDX1", u"RATEIOCXACENTROCUSTO",
                 u"CODEMPRESA, TIPODOCTO, DOCUMENTO, CODAGENTE");
    a.campos(u"OS_OSCABECALHO", {{u"VALORACRESCIMO", u"NUMERICO"}});
    a.campos(u"CONTACT", {{u"CONTAREDU", u"INTEIRO", nullptr, true},
                          {u"CONTAANAL", u"VARCHAR20"},
                          {u"CODEMPRESA", u"VARCHAR2", nullptr, true},
                          {u"DESCRICAO", u"VARCHAR50"},
                          {u"NATLANCAMENTOS", u"VARCHAR1"},
                          {u"NATSALDO", u"VARCHAR1", u"I"},
                          {u"ANALSINT", u"VARCHAR1", u"S"},
                          {u"GRAU", u"INTEIRO"},
                          {u"CONTAREF", u"VARCHAR20"},
                          {u"CODALTERDATA", u"VARCHAR10"}});
    if (!VerificaExistencia(u"PK_CONTACT"_s, u"CONTACT"_s, 4))
        a.chave(u"PK_CONTACT", u"CONTACT", u"CONTAREDU");
    a.campos(u"CONTASREF", {{u"CONTAREFF", u"VARCHAR20", nullptr, true},
                            {u"DESCRICAO", u"VARCHAR60"},
                            {u"TIPOCONTA", u"VARCHAR1"},
                            {u"NIVELCONTA", u"INTEIRO"},
                            {u"GRUPOCONTA", u"VARCHAR2"},
                            {u"DTCADASTRO", u"DATA"}});
    a.chave(u"PK_CONTASREF", u"CONTASREF", u"CONTAREFF");
    a.campos(u"CDOPERC", {{u"CONTAANAL", u"VARCHAR20"}});
    a.campos(u"PARAMSPED",
             {{u"CONTACTBRECEITA", u"VARCHAR20"}, {u"CONTACTBDESPESA", u"VARCHAR20"}});
    a.campos(u"PARAMECF", {{u"RECUPERADADOSCUPONS", u"INTEIRO", u"1"}});
}
