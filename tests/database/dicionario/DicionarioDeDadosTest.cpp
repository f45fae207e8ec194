#include "database/dicionario/uMetaDataReader.h"

#include "tests/support/PrintTo.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tables of the dictionary, in the order of the file.
const char *const tabelasEsperadas =
    "ABERTURACAIXA,BANCOS,BANDEIRACARTAO,CADBOLC,CADCARTA,CADFABR,CADOPER,CADOPER_PERMISSOES,"
    "CADSEGM,CADSIMILAR,CADUSUA,CAIXAECF,CARGATRIB,CARTCON,CARTCONCOMPL,CCE,CDOPERC,"
    "CDOPERC_CADUSUA,CENTROCUSTO,CFESATC,CFESATI,CFOP,CFOP_OPERACAO,CHEQUETROCO,CIDADES,"
    "CLASCLI,CLASFISC,CLIENTE,CLIENTECONTATOS,CLIENTEPLACA,CNAE,CNAEPORFILIAL,CODCEST,"
    "CODENQUADRAMENTOIPI,COMPCLIE,COMPCLIENTE,COMPFORNECE,COMPLCFESAT,COMPLCLIE,COMPLNF,"
    "COMPLNFCE,COMPLNFE,COMPLNFEI,COMPLNFREDF,COMPLNFSE,COMPLPEDIDO,COMPPEDIDOC,COMPPROD,"
    "CONDPAG,CONFPDV,CONTSER,CONVENCEFAT,CONVENCEFATVARPED,COTACAOC,COTACAOI,CSOSN,CSOSN_CFOP,"
    "CSOSN_PROD,CST,CST_CFOP,CST_IPI,DAVPV_CARTAO,DAVPV_CHEQUE,DAVPV_CONVENIO,DAVPV_CREDITO,"
    "DAVPV_DEPOSITO,DAVPV_DINHEIRO,DAVPV_FINANCIAMENTO,DAVPV_RECEBER,DAVPV_RECEBERMANUALCAB,"
    "DAVPV_RECEBERMANUALPARC,DAVPV_TICKET,DAVTXT,DOCUPAG,DOCUPAGFATURA,DOCUREC,DOCURECFATURA,"
    "ECF_REGISTROA2,ECF_REGISTROD2,ECF_REGISTROD3,ECF_REGISTROD4,ECF_REGISTROJ1,ECF_REGISTROJ2,"
    "ECF_REGISTROR07,EMPRESA,ENCCARTAO,ENCEFAT,ENCEFATBANCO,ENCEFATVARIOSPEDIDOS,ENCELIQ,"
    "ENCERRA,ENTREGAC,ENTREGAI,ESPELHOECF_REGISTROA2,ESPELHOECF_REGISTROD2,"
    "ESPELHOECF_REGISTROD3,ESPELHOECF_REGISTROD4,ESPELHOECF_REGISTROJ1,ESPELHOECF_REGISTROJ2,"
    "ESPELHOECF_REGISTROR07,ESTOQUELOCAL,FECHACXAC,FECHACXAI,FECHAMENTOCHECKOUT,"
    "FECHAMENTOCXAECFC,FECHAMENTOCXAECFI,FECHAMC,FILIAIS,FILIAISEMAIL,FILIAISSERIESERVICO,"
    "FORMULASDIFAL,FORMULASDIFALPORESTADO,FORNECCONTATOS,FORNECE,FORPGTO,GRADE,GRUPROD,KITCAB,"
    "KITITEM,LANCCTB,LISTASERVICOSNFSE,LOCALPROD,LOCPROD,LOGSISTEMA,LOTEMOVBAIXA,"
    "LOTEMOVBAIXAMAT,LOTENFSE,LOTES,MENSAGENSNFE,MOVESTOQUELOCAL,MOVIBAN,MOVIMEN,MOVIPAG,"
    "MOVIREC,MOVLOG,MVABAST,MVENCERRANTES,MVENTSAI,MVENTSAIMAT,MVGERAL,MVGERAL2,COMPMATERIAL,"
    "MATERIAIS,MVGERALMAT,"
    "MVLOTES,MVLOTESMAT,MVTURNO,MVUSOSERIAL,NATRECEITA,NFECERT,NFEIMPORTADAS,NFENTRC,"
    "NFENTRCCOMPL,NFENTRCMAT,NFENTRCSTFORA,NFENTRI,NFENTRIICMSST,NFENTRILOTES,NFENTRIMAT,"
    "NFEPEDI,NFSAIDC,NFSAIDCDEDUCAOBASEISS,NFSAIDI,NUMERACAOSERIENFE,NUMERNFCE,NUMEROSAT,"
    "OCCABEC,OCITENS,OPERADOR,ORCCABE,ORCITEM,PARABAN,PARACAD,PARACALL,PARACMP,PARACTB,PARACTE,"
    "PARACXA,PARADIV,PARADIVEMP,PARAFAT,PARALOGIN,PARAMAT,PARAMDAV,PARAMDAV_ORCAMENTO,PARAMECF,"
    "PARAMENTREGA,VEICULOS,PARAMFE,PARAMPDV,PARAMREM,PARAMSPED,PARANF,PARANFCE,PARANFCEWS,"
    "PARANFCEXSD,PARANFE,PARANFEIMP,PARANFEIMPXSD,PARANFEWS,PARANFEXSD,PARANFSE,PARAORC,PARAOS,"
    "PARAPAG,PARAPDV,PARAPED,PARAPESQ,PARAPOSTO,PARAPRODUCAO,PARAREC,PARASAT,PARASINCAFVFLEX,"
    "PARATLM,PARAWEB,PCONTAS,PDVFISC,PEDIDOC,PEDIDOCCOMPL,PEDIDOCFRETES,PEDIDOI,PEDIDOICOMPL,"
    "PEDIDOIDEVOLUCAO,PEDIDOIKIT,PEDIDOIRECEITUARIO,PEDIDOSSELNFVARPED,PERFILCE,PERFILIMPOSTO,"
    "PERFILIMPOSTO_FILIAL,PERFILIMPOSTO_ITENS,PERFILIMPOSTO_OPERACAO,PERFILIMPOSTO_TRIBUTACAO,"
    "PERFILIMPOSTO_TRIBUTACAO_UF,PERFILIMPOSTO_CONFIG,PRDNCAD,PRDNCADNF,PRECOFILIAL,PREDATA,"
    "PRETERC,PRODCLIENTE,PRODGRADE,PRODUNID,PRODUTO,PRODUTOANP,PRODUTODETALHE,PRODUTOSHOTCOLOR,"
    "REDUCAOZ,REDUCAOZWS,REDUCAOZ_C,REDUCAOZ_I,REDUCOESZ,RELPRFO,RESERVASC,RESERVASI,ROTAS,"
    "SALDOSC,SALDOST,SANGRIA,SCRIPTS,SERIESNFMAQUINA,SINTEGRA60A,SINTEGRA60D,SINTEGRA60I,"
    "SINTEGRA60M,SINTEGRA60R,SPEDAGUACCONSUMO,SPEDCOMUNITPASSINANTE,SPEDENERGIACCONSUMO,"
    "SPEDENERGIAGTENSAO,SPEDENERGIATPLIGACAO,SPEDREGISTROE530,SPEDREGISTROF600,SUBGRADE,"
    "SUBGRUP,TABETQ,TABPDV,TABPDV2,TABULADP,TABULANF,TABULANFD,TABULANFEMP,TIPODEPRODUTO,"
    "TIPODOC,TIPOFOR,TIPOMOVIMENTACAO,TRANSF_ESTOQUE,TRANSF_ESTOQUE_ITENS,TRANSPNF,TRANSPT,"
    "TURNO,TURNOS,UNIDADES,VARCOREL,VENDEND,VENDPDV,LOGCONFIGNFCE,VERTICAIS,GADGETDAVPERMISSAO,"
    "GADGETDAV,PARAMDAVVERTICAL,PEDIDOESTORNO,REGISTRO_0205,PARAMTROCAS,TROCA_CAB,TROCA_ITEM,"
    "TROCA_ITEM_COMPLEMENTO_LOTE,TROCA_ITEM_COMPLEMENTO_SERIE,TROCA_MOTIVOS,CREDITOS,"
    "SOFTWAREHOUSE,CADASTROCAMPOSROTINA,CAMPOSHABILITADOSUSUARIO,ARQRETORNOOPERADORASDECARTAO,"
    "RETORNOOPERADORASDECARTAO,LOGCONFIGDAV,DAV_ENCERRAMENTO,DAV_RELATORIOS,"
    "OPERADORASADQUIRENTES,CONFIGURAALERTAFISCAL,USUARIOALERTAFISCAL,LOGALERTAFISCAL,"
    "MOTIVONAOVENDAPDA,PARANFSEWS,CONTACT,FUNDOCAIXAUTILIZADO,IMPOSTOPRODUTOJAVA,FICHATECNICAC,"
    "FICHATECNICAI,CORRECAOAPONTAMENTOCAB,CORRECAOAPONTAMENTOITENS,VERSOESCAB,VERSOESITEM,CTE,"
    "CTENFE,WEBSERVICESCTE,HISTORICOCTE,NUMEROCTE,CONFIGURACOESCTE,TRADUCAOEXCECOES,"
    "COMPONENTECTE,OBSERVACOESCONTRIBUINTECTE,OBSERVACOESFISCOCTE,QUANTIDADECARGACTE,"
    "CARTACORRECAOCTE,INFORMACAOCORRECAOCTE,CTEXML,CONFIGURACAOPESQUISA,INUTILIZACAOCTE,"
    "CERTIFICADOCTE,CTEXSD,DOCUMENTOEMUSO,SPEDAJUSTESREGISTROE311,INUTILIZACAONFE,"
    "INUTILIZACAONFCE,MDFE,HISTORICOMDFE,NUMEROMDFE,CONFIGURACOESMDFE,MDFEXML,MDFEXSD,"
    "MUNICIPIOCARREGAMENTOMDFE,MUNICIPIODESCARREGAMENTOMDFE,CONDUTORMDFE,SEGUROMDFE,"
    "AVERBACAOSEGURO,CONTRATANTEMDFE,PERCURSOMDFE,MDFECTE,MDFENFE,WEBSERVICESMDFE,PARAECOM,"
    "PARAECOM_PRODUTO,PARAURL,DADOSADICECOM,DESMONTAGEMMERCADORIACAB,"
    "DESMONTAGEMMERCADORIAITENS,DESMONT_MERCADORIAPADRAOCAB,DESMONT_MERCADORIAPADRAOITEM,"
    "REGISTRO_1400_TIPOOPERACAO,REGISTRO_1400_CFOP,CODIGOS_IPM,SPED_CODRECEITA_E316,"
    "REGISTRO_1921,NFSAIDCRESSARCIMENTOST,NFSAIDIRESSARCIMENTOST,PEDIDOIRELACIONADO,MOTORISTAS,"
    "INVENTA,DADOSRESPONSAVELTECNICO,NFSAIDCAPURACAOICMSST,ESTADOS,PARACONTENT,"
    "CONTROLEENTREGAROTA,PARAMREM_COBRANCATERCEIROS,PARAFATEMP,REJEICOESEMISSAO,"
    "LIMITE_CLIENTE_VENDA_UF,REQUISICAOC,REQUISICAOI,LIQLOTEPAGARPORTIPO,LIQRECEBERCONV,"
    "PermissaoUsuarioTroca,DOCUMENTOAMBIENTE,RESTITUICAOICMSSTDEV,RESTITUICAOICMSSTENTDEV,"
    "CODIGOBENEFICIO_CONFIG,CODIGOBENEFICIO,DAV_EMAIL,MOTIVO_DESONERACAO,CODAJUSTESBCPISCOFINS,"
    "AJUSTESBCPISCOFINS,LOGPRECOSPRODUTO,NATUREZABASECALCULOCREDITO,DEMAISOPERACOESCREDITO,"
    "PRAZOSCONTRAENTREGA,PROCESSOREFERENCIADO,FINANCEIRA,PLANOSFINANC,CONCILIACAO,"
    "CONCILIACAOITEM,CONCILIACAOOFX,REGIMEESPECIAL,LIQLOTERECEBER,LIQLOTEPAGAR,LIQPAGARCHPRE,"
    "PARCELASAVULSAS,LOCALIZACAOESTOQUEFILIAL,RELACAOLOCALIZACAOPRODUTO,PADRAOPRODIMPORTADO,"
    "NEGATIVACAO,LOGNEGATIVACAO,ORGAONEGATIVACAO,PRODUTONEGATIVACAO,TRANSACOESTEF_TEMP,"
    "RESSARCIMENTOCOMPLEMENTO_ST,CIAP_NF,CIAP_BAIXA_NF,PRECLIENTE,PRECOCUSTOVENDACALCULADO,"
    "CONFIGURACAOCALCULOMANUAL,DOCUMENTOTERCEIRO,PESSOADOCUMENTOTERCEIRO,CONTRATORECORRENCIA,"
    "TRANSACOESRECORRENCIA,OCORRENCIAS_CTRREC,LANCAMENTOS_AVULSOS,AUDITORIA,"
    "PRODUTODESCONTOATACADO,FICHACADASTRAL,AUTORIZACAOREMOTAC,AUTORIZACAOREMOTAI,MVINTEGGERAL,"
    "CUPOMTROCA,NCM,CSTPISCOFINS,PRODAPLIC,FUSOHORARIO,CONFEMISSAONFELOTE,TIPOVENDA,"
    "PARAMCHECKOUT,ITEMBAIXAR,ENVIOTITULOS,PARAMENVIOTITULOS,EVENTOSCE,TRANSPORTEC,TRANSPORTEI,"
    "TABMENS,TIPOLAN,VALEPEDAGIOMDFE,CARTEIRADIGITAL,MENSAGEMCODIGOHTTP,CONFIGBALANCA,"
    "PRODUTOPREDOMINANTEMDFE,METAFATURAMENTOMENSAL,RELATORIOMETAFATURAMENTO,ORDEMPRODUCAO,"
    "PARACONFCEGA,SOL_PROD_IND_C,SOL_PROD_IND_I,VIDEOS_TREINAMENTO,PARAREGESPECOMMERCE,"
    "CONFIGCARTEIRADIGITAL,FORMAPAGTODAV,PAGAMENTODIGITAL,TERMINAISVRD,VERSAO_LEIAUTE_SPED,"
    "CREDITO_FORNECEDOR,NFSAIDC_CREDITO_ICMS,CAD_COMISSAO_ESCALONADA,CFOP_TIPOOPER_TIPOPRODUTO,"
    "CARTEIR,RELACIONAREFANT,CADMARCA,LOCAL_ENTREGA,CONTROLEENTREGA,ABERTURACAIXAJAVA,"
    "NUMERORPS,PRODUCOES,CONFCTEIMPORTACAO,NFE_DISTRIBUICAO_DFE,MANIFDEST,NFE_CONSUMO_WS_DFE,"
    "FABRICANTETINTAS,CONTAS,PARCEIROTRIBUTARIO,CADASTROTRIBUTARIO,ALTERACOESTRIBPARCEIRO,"
    "LIQRECEBERCHEQUEPRECABEC,INTEGRADOR_WEB,BANDEIRAOPERCART,PEDIDOIVEICULO,VERSAO_SISTEMA,"
    "STATUSPREVENDA,MVINTGAPI,PRAZOSTIPOVENDA,CHISTCTB";

// The domains that the database defines for dictionary columns.
const char *const dominiosDoBanco =
    "INTEIRO,NUMERICO,VARCHAR1,VARCHAR2,DATA,VARCHAR8,VARCHAR10,VARCHAR3,VARCHAR20,VARCHAR4,"
    "VARCHAR5,VARCHAR7,VARCHAR50,CHAR2,VARCHAR15,VARCHAR30,VARCHAR6,BLOB50,VARCHAR100,"
    "VARCHAR60,VARCHAR12,CHAR1,VARCHAR40,VARCHAR250,CHAR6,CHAR8,VARCHAR500,VARCHAR14,VARCHAR18,"
    "VARCHAR9,CHAR10,VARCHAR200,VARCHAR32,CHAR4,BLOBBINARIO,VARCHAR160,BLOB80,GRADE,VARCHAR44,"
    "VARCHAR13,VARCHAR80,CHAR3,CHAR20,CHAR15,VARCHAR11,VARCHAR128,VARCHAR16,VARCHAR25,CHAR5,"
    "CHAR12,CHAR30,VARCHAR24,VARCHAR70,CHAR7,CHAR9,VARCHAR256,CHAR14,VARCHAR1600,VARCHAR300";

QStringList lista(const char *pTexto)
{
    return QString::fromLatin1(pTexto).split(u',');
}

class DicionarioDeDadosTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dicionario = uMetaDataReader::LoadDicionarioDeDados(u"" TK_DICIONARIO ""_s);
    }
    static void TearDownTestSuite() { s_dicionario.reset(); }
    static IXMLTabelasType tabelas() { return s_dicionario->Tabelas(); }
    static std::optional<IXMLTabelaType> tabela(const QString &pNome);
    static std::optional<IXMLCampoType> campo(const IXMLTabelaType &pTabela, const QString &pNome);
    static inline std::optional<IXMLDicionarioDeDadosType> s_dicionario;
};

std::optional<IXMLTabelaType> DicionarioDeDadosTest::tabela(const QString &pNome)
{
    const IXMLTabelasType todas = tabelas();
    for (int i = 0; i < todas.Count(); ++i)
        if (todas.Tabela(i).Nome() == pNome)
            return todas.Tabela(i);
    return std::nullopt;
}

std::optional<IXMLCampoType> DicionarioDeDadosTest::campo(const IXMLTabelaType &pTabela,
                                                          const QString &pNome)
{
    const IXMLCamposType campos = pTabela.Campos();
    for (int i = 0; i < campos.Count(); ++i)
        if (campos.Campo(i).Nome() == pNome)
            return campos.Campo(i);
    return std::nullopt;
}

QStringList nomesDaChave(const IXMLTabelaType &pTabela)
{
    QStringList nomes;
    const IXMLPKType pk = pTabela.PK();
    for (int i = 0; i < pk.Count(); ++i)
        nomes << pk.Campo(i).Nome();
    return nomes;
}

QStringList indices(const IXMLTabelaType &pTabela)
{
    QStringList lista;
    const IXMLIndicesType todos = pTabela.Indices();
    for (int i = 0; i < todos.Count(); ++i)
        lista << todos.Indice(i).Nome() + u" ("_s + todos.Indice(i).Campos() + u')';
    return lista;
}

} // namespace

TEST_F(DicionarioDeDadosTest, ArquivoTemDeclaracaoCrLfETabulacao)
{
    QFile arquivo(u"" TK_DICIONARIO ""_s);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    EXPECT_TRUE(
        conteudo.startsWith("<?xml version=\"1.0\"?>\r\n<DicionarioDeDados Version=\"1.0\">\r\n"));
    EXPECT_EQ(conteudo.count('\n'), conteudo.count("\r\n"));
    EXPECT_FALSE(conteudo.contains("\n ")) << "indentation is by tabs";
    EXPECT_EQ(s_dicionario->Version(), u"1.0"_s);
}

TEST_F(DicionarioDeDadosTest, TabelasSaoAsDoSistemaNaOrdem)
{
    QStringList nomes;
    for (int i = 0; i < tabelas().Count(); ++i)
        nomes << tabelas().Tabela(i).Nome();
    EXPECT_EQ(nomes, lista(tabelasEsperadas));
}

TEST_F(DicionarioDeDadosTest, CadaCampoTemUmDominioDoBancoENomeUnico)
{
    const QStringList dominios = lista(dominiosDoBanco);
    ASSERT_EQ(dominios.size(), 59);
    const QSet<QString> validos(dominios.begin(), dominios.end());
    for (int t = 0; t < tabelas().Count(); ++t) {
        const IXMLTabelaType tabela = tabelas().Tabela(t);
        SCOPED_TRACE(tabela.Nome().toStdString());
        const IXMLCamposType campos = tabela.Campos();
        EXPECT_GT(campos.Count(), 0);
        QSet<QString> vistos;
        for (int c = 0; c < campos.Count(); ++c) {
            const IXMLCampoType campo = campos.Campo(c);
            EXPECT_TRUE(validos.contains(campo.Dominio())) << campo.Nome().toStdString();
            EXPECT_TRUE(campo.Obrigatorio() == u"S"_s || campo.Obrigatorio() == u"N"_s);
            EXPECT_FALSE(vistos.contains(campo.Nome()))
                << "repeated " << campo.Nome().toStdString();
            vistos.insert(campo.Nome());
        }
    }
}

TEST_F(DicionarioDeDadosTest, ChavesEIndicesNomeiamCamposDaTabela)
{
    for (int t = 0; t < tabelas().Count(); ++t) {
        const IXMLTabelaType tabela = tabelas().Tabela(t);
        SCOPED_TRACE(tabela.Nome().toStdString());
        QStringList referidos = nomesDaChave(tabela);
        for (int i = 0; i < tabela.UNQS().Count(); ++i)
            referidos << tabela.UNQS().UNQ(i).Campos().split(u',');
        for (int i = 0; i < tabela.Indices().Count(); ++i)
            referidos << tabela.Indices().Indice(i).Campos().split(u',');
        for (const QString &nome : referidos) {
            const auto existente = campo(tabela, nome.trimmed());
            ASSERT_TRUE(existente.has_value()) << nome.toStdString();
            if (nomesDaChave(tabela).contains(nome)) {
                EXPECT_EQ(existente->Obrigatorio(), u"S"_s) << "key column " << nome.toStdString();
            }
        }
    }
}

// Columns as the record descriptions of each table give them: domain, required flag, default.
TEST_F(DicionarioDeDadosTest, CamposConferemComADescricaoDasTabelas)
{
    struct Caso
    {
        const char *tabela;
        const char *campo;
        const char *dominio;
        const char *obrigatorio;
        const char *padrao;
    };
    const Caso casos[] = {
        {"CADUSUA", "USUARIO", "VARCHAR10", "S", ""},
        {"CADUSUA", "SENHA", "VARCHAR24", "N", ""},
        {"CADUSUA", "GERENTE", "VARCHAR1", "N", "N"},
        {"CADUSUA", "TIPOSPEDIDOCANCELA", "VARCHAR20", "N", "51/55/56"},
        {"CADUSUA", "CODOPERCAUTORIZADOS", "BLOB50", "N", ""},
        {"CADUSUA", "DIGITAL1", "BLOBBINARIO", "N", ""},
        {"CADUSUA", "EXIBETELABOASVINDAS", "CHAR1", "N", "S"},
        {"CADUSUA", "NIVELPERMISSAOPESQUISA", "INTEIRO", "N", "3"},
        {"CADUSUA", "ACESSASOMATORIAPEDIDOSCS", "INTEIRO", "N", "0"},
        {"MOVLOG", "NOMETAB", "VARCHAR30", "N", ""},
        {"MOVLOG", "CHAVE", "VARCHAR60", "N", ""},
        {"MOVLOG", "DATA", "DATA", "N", ""},
        {"MOVLOG", "HORA", "VARCHAR8", "N", ""},
        {"MOVLOG", "SISTEMA", "VARCHAR3", "N", ""},
        {"MOVLOG", "OBSERVACAO", "VARCHAR250", "N", ""},
        {"PARAFAT", "NUMERARPEDAUTO", "VARCHAR1", "N", ""},
        {"PARAFAT", "REGIAO00", "VARCHAR2", "N", ""},
        {"PARAFAT", "REGIAO01", "VARCHAR100", "N", ""},
        {"PARAFAT", "NUMERNF", "INTEIRO", "N", ""},
        {"PARAFAT", "FORMULAPV", "VARCHAR500", "N", ""},
        {"PARAFAT", "PERCVEND1", "NUMERICO", "N", ""},
        {"PARAFAT", "TAMANHOSERIAL", "INTEIRO", "N", "11"},
        {"PARAFAT", "DATAORCPOST", "VARCHAR1", "N", "S"},
        {"MVGERAL", "CODEMPRESA", "CHAR2", "S", ""},
        {"MVGERAL", "TIPOAGENTE", "CHAR1", "S", ""},
        {"MVGERAL", "CODIGOAGENTE", "CHAR10", "S", ""},
        {"MVGERAL", "CODPROD", "CHAR6", "S", ""},
        {"MVGERAL", "CODGRADE", "GRADE", "S", "0000"},
        {"MVGERAL", "QUANTIDADE", "NUMERICO", "N", ""},
        {"MVGERAL", "NUMORD", "VARCHAR12", "N", ""},
        {"MVGERAL", "SEQUENCIA", "INTEIRO", "S", ""},
        {"MVGERAL", "ID_ITEM", "INTEIRO", "S", "0"},
        {"DOCUPAG", "CODEMPRESA", "CHAR2", "S", ""},
        {"DOCUPAG", "CODDOCTO", "CHAR15", "S", ""},
        {"DOCUPAG", "CODFORNEC", "CHAR6", "S", ""},
        {"DOCUPAG", "CODMOEDA", "VARCHAR2", "N", ""},
        {"DOCUPAG", "DT_VENCIMENTO", "DATA", "S", ""},
        {"DOCUPAG", "HISTORICO", "VARCHAR250", "N", ""},
        {"DOCUPAG", "DOCTORECEBIDO", "VARCHAR1", "N", "N"},
        {"DOCUPAG", "ANOTACOES", "BLOB50", "N", ""},
        {"NFENTRC", "CODEMPRESA", "CHAR2", "S", ""},
        {"NFENTRC", "CODFORNEC", "CHAR6", "S", ""},
        {"NFENTRC", "NUMERONF", "CHAR10", "S", ""},
        {"NFENTRC", "NUMERONFSE", "VARCHAR15", "N", ""},
        {"NFENTRC", "DT_ENTRADA", "DATA", "N", ""},
        {"NFENTRC", "TOTALNF", "NUMERICO", "N", ""},
        {"NFENTRC", "CIFFOB", "VARCHAR1", "N", ""},
        {"ITEMBAIXAR", "CODPRODBASE", "VARCHAR6", "S", ""},
        {"ITEMBAIXAR", "PERCENTUAL", "NUMERICO", "N", "0"},
        {"CLIENTE", "CAMPOLIVRE3", "VARCHAR60", "N", ""},
        {"CLIENTE", "CELULAR", "VARCHAR20", "N", ""},
        {"LOCALIZACAOESTOQUEFILIAL", "OBSERVACAO", "VARCHAR200", "N", ""},
        {"COMPCLIE", "NUMERONFE", "VARCHAR5", "N", ""},
        {"CONDPAG", "CODFORMA", "VARCHAR20", "N", ""},
        {"CONDPAG", "PRAZO13", "NUMERICO", "N", ""},
        {"SOFTWAREHOUSE", "NUMEROSERIE", "VARCHAR80", "N", ""},
        {"CADUSUA", "IMPRIMEVENDAAPRAZO", "VARCHAR1", "S", "S"},
        {"NFENTRCMAT", "VENCPARC01", "DATA", "N", ""},
        {"NFENTRCMAT", "VLRPARC01", "NUMERICO", "N", "0"},
        {"PARANF", "DESCABATEIPI", "VARCHAR1", "N", "S"},
        {"CADCARTA", "LOGOMARCA", "BLOBBINARIO", "N", ""},
        {"PARANFE", "CODEMPRESA", "CHAR2", "S", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.tabela) + "." + caso.campo);
        const auto tabela = DicionarioDeDadosTest::tabela(QString::fromLatin1(caso.tabela));
        ASSERT_TRUE(tabela.has_value());
        const auto encontrado = campo(*tabela, QString::fromLatin1(caso.campo));
        ASSERT_TRUE(encontrado.has_value());
        EXPECT_EQ(encontrado->Dominio(), QString::fromLatin1(caso.dominio));
        EXPECT_EQ(encontrado->Obrigatorio(), QString::fromLatin1(caso.obrigatorio));
        EXPECT_EQ(encontrado->Valor_Defaut(), QString::fromLatin1(caso.padrao));
    }
}

TEST_F(DicionarioDeDadosTest, ChavesEIndicesConferemComADescricaoDasTabelas)
{
    struct Caso
    {
        const char *tabela;
        const char *chave;   // columns joined by ","; empty for none
        const char *indices; // "NOME (CAMPOS)" joined by ";"
    };
    const Caso casos[] = {
        {"CADUSUA", "USUARIO", "CADUSUA0 (USUARIO)"},
        {"MOVLOG", "", "MOVLOG_IDX1 (SISTEMA,NOMETAB);MOVLOG_IDX2 (NOMETAB)"},
        {"PARAFAT", "", ""},
        {"MVGERAL",
         "CODEMPRESA,TIPOAGENTE,CODIGOAGENTE,DOCUMENTO,CODPROD,CODGRADE,DT_MOVIMENTO,TIPOMOV,ID_"
         "ITEM",
         "MVGERAL_IDX1 (DT_MOVIMENTO,SEQUENCIA);"
         "MVGERAL_IDX2 (CODEMPRESA,TIPOAGENTE,CODIGOAGENTE,DOCUMENTO,TIPOMOV);"
         "MVGERAL_IDX3 (CODPROD);"
         "MVGERAL_IDX_SERIE "
         "(CODEMPRESA,CODPROD,TIPOMOV,DOCUMENTO,CODIGOAGENTE,CODGRADE,TIPOAGENTE);"
         "MVGERAL_IDX4 (CODEMPRESA,CODPROD,CODGRADE,DT_MOVIMENTO,TIPOAGENTE,CODIGOAGENTE,TIPOMOV,"
         "DOCUMENTO,SEQUENCIA,QUANTIDADE,PRECOCUSTO);"
         "MVGERAL_IDX5 (CODEMPRESA,CODPROD,CODGRADE,DT_MOVIMENTO,TIPOAGENTE,CODIGOAGENTE,TIPOMOV,"
         "DOCUMENTO,SEQUENCIA);"
         "MVGERAL_IDX6 (CODEMPRESA,CODPROD,CODGRADE,DT_MOVIMENTO,TIPOAGENTE,CODIGOAGENTE,TIPOMOV,"
         "DOCUMENTO);"
         "MVGERAL_IDX7 (CODGRADE)"},
        {"DOCUPAG", "CODEMPRESA,TIPODOCTO,CODDOCTO,CODFORNEC",
         "DOCUPAG_IDX1 (NUMEROAP);DOCUPAG_IDX2 (NUMORD)"},
        {"NFENTRC", "CODEMPRESA,CODFORNEC,NUMERONF",
         "IDX_NUMERONFORIGINAL (CODEMPRESA,CODFORNEC,NUMERONFORIGINAL);"
         "NFENTRC_IDX1 (CODEMPRESA,NUMNFSAIDA,DT_ENTRADA);"
         "NFENTRC_IDX_CHAVENFE (CODEMPRESA,CHAVENFE)"},
        {"ITEMBAIXAR", "CODPRODBASE,CODPROD", ""},
        {"ABERTURACAIXA", "USUARIO,DT_ABERTURA,HORA_AB",
         "IDX1_ABERTURACAIXA (USUARIO,DT_ABERTURA, HORA_AB, ID)"},
        {"ORCITEM", "CODEMPRESA,CODORC,CODPROD,CODGRADE", ""},
        {"PARANFE", "CODEMPRESA", ""},
        {"NFENTRCMAT", "CODEMPRESA,CODFORNEC,NUMERONF", "NFENTRCMAT_IDX2 (NUMORD)"},
        {"MVENTSAI", "CODEMPRESA,DT_MOVIMENTO,TIPOMOV,DOCUMENTO,CODPROD,CODGRADE", ""},
        {"TRANSF_ESTOQUE", "ID_TRANSF_ESTOQUE,CODEMPRESA_ORIGEM,CODEMPRESA_DESTINO", ""},
        {"CIAP_NF", "COD_IMOBILIZADO,CODEMPRESA,CODAGENTE,NUMERONF,SERIE,MODELO,ORIGEMNOTA", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tabela);
        const auto tabela = DicionarioDeDadosTest::tabela(QString::fromLatin1(caso.tabela));
        ASSERT_TRUE(tabela.has_value());
        EXPECT_EQ(nomesDaChave(*tabela).join(u','), QString::fromLatin1(caso.chave));
        EXPECT_EQ(indices(*tabela).join(u';'), QString::fromLatin1(caso.indices));
    }
}

// Names that are no columns: report-generator table lists read as columns, and a column dropped by
// the change of key of PARANFE.
TEST_F(DicionarioDeDadosTest, NomesQueNaoSaoColunasFicamDeFora)
{
    const std::pair<const char *, const char *> casos[] = {{"PEDIDOC", "PEDIDOI"},
                                                           {"PEDIDOC", "ENCEFAT"},
                                                           {"PRODUTO", "ORCITEM"},
                                                           {"PARANFE", "IDNFE"}};
    for (const auto &[nomeTabela, nomeCampo] : casos) {
        SCOPED_TRACE(std::string(nomeTabela) + "." + nomeCampo);
        const auto existente = tabela(QString::fromLatin1(nomeTabela));
        ASSERT_TRUE(existente.has_value());
        EXPECT_FALSE(campo(*existente, QString::fromLatin1(nomeCampo)).has_value());
    }
}

TEST_F(DicionarioDeDadosTest, ItemBaixarTemAsDuasChavesEstrangeirasDoProduto)
{
    const auto itembaixar = tabela(u"ITEMBAIXAR"_s);
    ASSERT_TRUE(itembaixar.has_value());
    EXPECT_EQ(itembaixar->Descricao(), u"Item a baixar"_s);
    const IXMLFKSType fks = itembaixar->FKS();
    ASSERT_EQ(fks.Count(), 2);
    EXPECT_EQ(fks.FK(0).Nome(), u"FK_PRODUTOBASE"_s);
    EXPECT_EQ(fks.FK(0).Campos(), u"CODPRODBASE"_s);
    EXPECT_EQ(fks.FK(1).Nome(), u"FK_PRODUTO"_s);
    for (int i = 0; i < fks.Count(); ++i) {
        EXPECT_EQ(fks.FK(i).Tabela(), u"PRODUTO"_s);
        EXPECT_EQ(fks.FK(i).FKCampos(), u"CODPROD"_s);
    }
}
