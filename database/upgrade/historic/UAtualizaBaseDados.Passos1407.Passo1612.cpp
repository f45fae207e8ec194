// The step 16.12 and the invoice step 17.02: PIS/COFINS of freight and of operation types,
// service classifications, replaced pump boards, the movement lock of MVGERAL, and the
// event-reception web services of NF-e.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
struct TRecepcaoEvento
{
    const char16_t *uf;
    const char16_t *producao;
    const char16_t *homologacao;
};

// The event-reception service of each authority (corrections, cancellations, manifestations).
const TRecepcaoEvento g_recepcaoEvento[] = {
    {u"AM", u"https://nfe.sefaz.am.gov.br/services2/services/RecepcaoEvento",
     u"https://homnfe.sefaz.am.gov.br/services2/services/RecepcaoEvento"},
    {u"BA", u"https://nfe.sefaz.ba.gov.br/webservices/sre/recepcaoevento.asmx",
     u"https://hnfe.sefaz.ba.gov.br/webservices/sre/recepcaoevento.asmx"},
    {u"CE", u"https://nfe.sefaz.ce.gov.br/nfe2/services/RecepcaoEvento",
     u"https://nfeh.sefaz.ce.gov.br/nfe2/services/RecepcaoEvento"},
    {u"GO", u"https://nfe.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento",
     u"https://homolog.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento"},
    {u"MG", u"https://nfe.fazenda.mg.gov.br/nfe2/services/RecepcaoEvento",
     u"https://hnfe.fazenda.mg.gov.br/nfe2/services/RecepcaoEvento"},
    {u"MS", u"https://nfe.fazenda.ms.gov.br/producao/services2/RecepcaoEvento",
     u"https://homologacao.nfe.ms.gov.br/homologacao/services2/RecepcaoEvento"},
    {u"MT", u"https://nfe.sefaz.mt.gov.br/nfews/v2/services/RecepcaoEvento",
     u"https://homologacao.sefaz.mt.gov.br/nfews/v2/services/RecepcaoEvento"},
    {u"PE", u"https://nfe.sefaz.pe.gov.br/nfe-service/services/RecepcaoEvento",
     u"https://nfehomolog.sefaz.pe.gov.br/nfe-service/services/RecepcaoEvento"},
    {u"RS", u"https://nfe.sefaz.rs.gov.br/ws/recepcaoevento/recepcaoevento.asmx",
     u"https://homologacao.nfe.sefaz.rs.gov.br/ws/recepcaoevento/recepcaoevento.asmx"},
    {u"SP", u"https://nfe.fazenda.sp.gov.br/ws/recepcaoevento.asmx",
     u"https://homologacao.nfe.fazenda.sp.gov.br/ws/recepcaoevento.asmx"},
    {u"PR", u"https://nfe2.fazenda.pr.gov.br/nfe-evento/NFeRecepcaoEvento",
     u"https://homologacao.nfe2.fazenda.pr.gov.br/nfe-evento/NFeRecepcaoEvento"},
    {u"SV", u"https://nfe.sefazvirtual.rs.gov.br/ws/recepcaoevento/recepcaoevento.asmx",
     u"https://homologacao.nfe.sefazvirtual.rs.gov.br/ws/recepcaoevento/recepcaoevento.asmx"},
    {u"AN", u"https://www.nfe.fazenda.gov.br/RecepcaoEvento/RecepcaoEvento.asmx",
     u"https://hom.nfe.fazenda.gov.br/RecepcaoEvento/RecepcaoEvento.asmx"},
    {u"SN", u"https://www.scan.fazenda.gov.br/RecepcaoEvento/RecepcaoEvento.asmx",
     u"https://hom.nfe.fazenda.gov.br/SCAN/RecepcaoEvento/RecepcaoEvento.asmx"},
};

// The fuel product codes of the petroleum agency that NF-e items of fuel carry, in the order
// of their descriptions.
const char16_t *const g_codigosANP[] = {
    u"810201001", u"820101001", u"820101010", u"610101009", u"210202003", u"210202001",
    u"210202002", u"620501002", u"620501001", u"610101005", u"610101006", u"620601003",
    u"340101002", u"560101002", u"820101026", u"820101032", u"820101027", u"820101004",
    u"820101005", u"820101022", u"820101014", u"820101006", u"820101031", u"820101030",
    u"820101016", u"820101015", u"820101025", u"820101007", u"820101002", u"820101009",
    u"820101008", u"820101017", u"820101018", u"820101019", u"820101020", u"820101021",
    u"420201001", u"420201003", u"620101002", u"620101007", u"210301001", u"810102001",
    u"810102004", u"810102002", u"810102003", u"810101002", u"810101001", u"810101003",
    u"210301002", u"210302004", u"210101001", u"210302003", u"210302002", u"210204001",
    u"220101003", u"220101004", u"220101002", u"220101001", u"220101005", u"220101006",
    u"520101001", u"320101001", u"320101003", u"320101002", u"320103001", u"320102002",
    u"320102001", u"320102004", u"320102003", u"320201001", u"320201002", u"220102001",
    u"320301002", u"210203001", u"210203002", u"650101001", u"620101001", u"610201001",
    u"610201002", u"610201003", u"620101004", u"620101005", u"220102002", u"640201001",
    u"640101001", u"620502001", u"610101002", u"610401002", u"610101003", u"610401003",
    u"610101004", u"610401004", u"510101003", u"510101001", u"510101002", u"510102003",
    u"510102001", u"510102002", u"510201001", u"510201002", u"510201003", u"510301003",
    u"560101001", u"420105001", u"420101005", u"420101004", u"420101003", u"420102006",
    u"420102005", u"420102004", u"420102003", u"420104001", u"820101033", u"820101034",
    u"820101011", u"820101003", u"820101028", u"820101029", u"820101013", u"820101012",
    u"420301003", u"420201002", u"420202001", u"420301001", u"610601001", u"610701001",
    u"510301002", u"620601001", u"660101001", u"620401001", u"620301001", u"620201001",
    u"630101001", u"320301001", u"320103002", u"650101002", u"640401001", u"810201002",
    u"340101003", u"560101003", u"210302001", u"210204002", u"610201004", u"510301001",
    u"420301002", u"620601004", u"620505001", u"610501001", u"620101008", u"610101010",
    u"610302001", u"610301001", u"620101003", u"210201001", u"210201002", u"210201003",
    u"620601002", u"550101001", u"550101005", u"550101002", u"550101003", u"550101004",
    u"610101001", u"610401001", u"620101006", u"620504001", u"620503001", u"610101007",
    u"610101008", u"640301001",
};

// The descriptions known for the seed; any other code is described by itself until the user
// names it in the register.
const std::pair<const char16_t *, const char16_t *> g_descricoesANP[] = {
    {u"810201001", u"ÁLCOOL METÍLICO"},
    {u"820101001", u"BIODIESEL B100"},
    {u"810101001", u"ETANOL HIDRATADO COMUM"},
    {u"220101005", u"GÁS NATURAL VEICULAR"},
    {u"820101032", u"DIESEL B S50 PARA GERAÇÃO DE ENERGIA ELÉTRICA"},
};

const QString g_movGeralBU0 =
    u"CREATE OR ALTER TRIGGER MVGERAL_BU0 FOR MVGERAL\r"
    u"ACTIVE BEFORE UPDATE POSITION 0\r"
    u"AS\r"
    u"DECLARE VARIABLE VBLOQUEIO TIMESTAMP;\r"
    u"BEGIN\r"
    u"  SELECT FIRST 1 DT_MOVBLOQUEIO FROM PARAFAT INTO :VBLOQUEIO;\r"
    u"  IF (VBLOQUEIO IS NOT NULL AND OLD.DT_MOVIMENTO <= VBLOQUEIO) THEN\r"
    u"    EXCEPTION EBLOQUEA_MOV;\r"
    u"  IF (NEW.SEQUENCIA IS DISTINCT FROM OLD.SEQUENCIA) THEN\r"
    u"    NEW.SEQUENCIA = OLD.SEQUENCIA;\r"
    u"END"_s;
} // namespace

QString TAtualizaBaseDados::EnderecoRecepcaoEvento(const QString &pUF, const QString &pAmbiente)
{
    for (const TRecepcaoEvento &r : g_recepcaoEvento)
        if (pUF == QString::fromUtf16(r.uf))
            return QString::fromUtf16(pAmbiente == u"1"_s ? r.producao : r.homologacao);
    return QString();
}

void TAtualizaBaseDados::PGravaRecepcaoEvento(const QString &pTipoWS, const QStringList &pEstados,
                                              const QString &pAmbiente)
{
    for (const QString &uf : pEstados)
        PAlterarWebServiceVersao(uf, pTipoWS, pAmbiente, EnderecoRecepcaoEvento(uf, pAmbiente),
                                 u"2.00"_s);
}

void TAtualizaBaseDados::PGravaRecepcaoEventoNFe()
{
    const QStringList estados{u"BA"_s, u"CE"_s, u"GO"_s, u"MG"_s, u"MS"_s,
                              u"MT"_s, u"PE"_s, u"RS"_s, u"SP"_s, u"AM"_s};
    PGravaRecepcaoEvento(u"8"_s, estados, u"2"_s);
    PGravaRecepcaoEvento(u"8"_s, estados, u"1"_s);
    PGravaRecepcaoEvento(u"8"_s, {u"SV"_s, u"AN"_s}, u"2"_s);
    PGravaRecepcaoEvento(u"8"_s, {u"SV"_s, u"AN"_s}, u"1"_s);
}

void TAtualizaBaseDados::PCartaCorrecaoNFe()
{
    try {
        PGravaRecepcaoEventoNFe();
    } catch (const std::exception &e) {
        RegistraErro(u"PCartaCorrecaoNFe"_s,
                     u"Erro ao atualizar carta correcao: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaScript1612(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 16.12"_s, TFormaErro::Relatorio, [&] {
        PAlteraWebServicesNFe200();
        PIncluirSerieSCAN();
        versaoExeKov(u"3.2.3.2"_s, u"3.5.5.2"_s, QString());
        PCartaCorrecaoNFe();
        camposSeExistir(*this, {{u"OS_PROPRIEDADE", u"USARCREDITO", u"VARCHAR1", u"N"},
                                {u"OS_PROPRIEDADE", u"USARCREDITOFILIAIS", u"VARCHAR1", u"N"}});
        campos(*this, {{u"NFENTRC", u"BASEPISFRETE", u"NUMERICO"},
                       {u"NFENTRC", u"CSTPISFRETE", u"VARCHAR2"},
                       {u"NFENTRC", u"ALIQPISFRETE", u"NUMERICO"},
                       {u"NFENTRC", u"VLRPISFRETE", u"NUMERICO"},
                       {u"NFENTRC", u"BASECOFINSFRETE", u"NUMERICO"},
                       {u"NFENTRC", u"CSTCOFINSFRETE", u"VARCHAR2"},
                       {u"NFENTRC", u"ALIQCOFINSFRETE", u"NUMERICO"},
                       {u"NFENTRC", u"VLRCOFINSFRETE", u"NUMERICO"},
                       {u"PARANF", u"ALIQPISFRETE", u"NUMERICO"},
                       {u"PARANF", u"CSTPISFRETE", u"VARCHAR2"},
                       {u"PARANF", u"ALIQCOFINSFRETE", u"NUMERICO"},
                       {u"PARANF", u"CSTCOFINSFRETE", u"VARCHAR2"}});
        PIncidenciaPisCofins();
        campos(*this, {{u"NFSAIDI", u"BASEPIS", u"NUMERICO"},
                       {u"NFSAIDI", u"BASECOFINS", u"NUMERICO"},
                       {u"DOCUPAGFATURA", u"CENTROCUSTO", u"VARCHAR7"},
                       {u"PEDIDOI", u"CSTPIS", u"VARCHAR2"},
                       {u"PEDIDOI", u"ALIQPIS", u"NUMERICO"},
                       {u"PEDIDOI", u"CSTCOFINS", u"VARCHAR2"},
                       {u"PEDIDOI", u"ALIQCOFINS", u"NUMERICO"},
                       {u"PEDIDOI", u"PIS_ST", u"INTEIRO", u"0"},
                       {u"PEDIDOI", u"COFINS_ST", u"INTEIRO", u"0"},
                       {u"CLIENTECONTATOS", u"ENVIAREMAILPDV", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"USUARIOPROXYWSJAVA", u"VARCHAR50"},
                       {u"PARAMECF", u"SENHAPROXYWSJAVA", u"VARCHAR50"},
                       {u"PARAMECF", u"UTILIZASISTEMAJAVA", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"UTILIZADAVJAVA", u"VARCHAR1", u"N"},
                       {u"FILIAIS", u"COD_FILIAL_JAVA", u"VARCHAR10"},
                       {u"ENCERRA", u"SINCRONIZADO", u"VARCHAR1", u"N"},
                       {u"NFENTRCMAT", u"CENTROCUSTO", u"VARCHAR7"}});
        fbAtualizaDados(u"A"_s, u"PARANFE"_s, u"VERSAOCONSSITXML = '2.01'"_s, TCondicao());
        // The lock's exception comes with the movement-lock date of another module; without
        // it the trigger could not be compiled.
        if (VerificaExistencia(u"EBLOQUEA_MOV"_s, QString(), 9)) {
            try {
                ExecutaSQL(g_movGeralBU0, u"Erro ao Criar Triger MVGERAL_BU0"_s, false);
            } catch (const std::exception &e) {
                RegistraErro(u"PAlteraTriggerMVGeral"_s,
                             u"Erro ao Criar Triger MVGERAL_BU0: "_s + mensagemDe(e));
            }
        }
        campos(*this, {{u"PARANFE", u"GERARVENCECF", u"VARCHAR1", u"N"}});
        camposSeExistir(*this, {{u"PARALIV", u"TIPORELCONTPROEST", u"INTEIRO", u"0"}});
        campos(*this, {{u"CLASFISC", u"CODNATRECEITA", u"VARCHAR3"},
                       {u"FILIAIS", u"CONTAREDUTESOURARIA", u"INTEIRO"},
                       {u"PARACXA", u"GERARLANCCTBTRANSFERENCIA", u"VARCHAR1", u"N"}});
        camposSeExistir(*this, {{u"PARADEISS", u"CODEMPRESA", u"CHAR2"},
                                {u"PARADEISS", u"CODACESSODEISS", u"VARCHAR14"}});
        campos(*this, {{u"PARAPAG", u"TXINADIMPLENCIA", u"NUMERICO"},
                       {u"PREVISAOFORNECEDOR", u"TIPODOCTO", u"CHAR2", u"", true},
                       {u"PREVISAOFORNECEDOR", u"CODFORNEC", u"CHAR6", u"", true}});
        PGaranteChavePrimaria(u"PREVISAOFORNECEDOR"_s, u"PK_PREVISAOFORNECEDOR"_s, u"TIPODOCTO,CODFORNEC"_s);
        campos(*this, {{u"DOCUPAG", u"ABATEUPREVISAO", u"VARCHAR1", u"N"}});
        fbAtualizaEstruturaIndex(u"PEDIDOC_IDX_2"_s, u"PEDIDOC"_s,
                                 u"CODEMPRESA,CODPEDIDO,TIPOPEDIDO,CODCLIENTE"_s);
        fbAtualizaEstruturaIndex(u"PEDIDOI_IDX_1"_s, u"PEDIDOI"_s,
                                 u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE,CODPROD"_s);
        camposSeExistir(*this, {{u"OCCABEC_AGRUP", u"CODEMPRESA", u"VARCHAR2"}});
        campos(*this, {{u"PARAPDV", u"CONFIGBINA", u"VARCHAR1", u"N"},
                       {u"PRODUTOANP", u"CODPRODANP", u"CHAR9", u"", true},
                       {u"PRODUTOANP", u"DESCPRODANP", u"VARCHAR50", u"", true}});
        PGaranteChavePrimaria(u"PRODUTOANP"_s, u"PK_PRODUTOANP"_s, u"CODPRODANP"_s);
        campos(*this, {{u"PRODUTO", u"CODPRODANP", u"VARCHAR9"},
                       {u"DOCURECFATURA", u"VALORJUROS", u"NUMERICO"}});
        PInsereProdutoANP();
        PAtualizaUrlRecepcaoNF();
        campos(*this, {{u"NFSAIDC", u"MODELO", u"VARCHAR2"},
                       {u"PARABAN", u"CONTACXCHDEVOLVIDO", u"VARCHAR7"},
                       {u"CDOPERC", u"USAFORMADEPAGAMENTO", u"VARCHAR1", u"S"},
                       {u"CDOPERC", u"STDADOSADICNAODESTACAR", u"VARCHAR1", u"N"},
                       {u"NFENTRC", u"BASESTVALOR", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"BASESTVALOR", u"NUMERICO", u"0"},
                       {u"PARABAN", u"CONTACTCREDITOREC", u"VARCHAR20"},
                       {u"PARABAN", u"CONTACTDEBITOREC", u"VARCHAR20"},
                       {u"PARABAN", u"CONTACTCREDITADA", u"VARCHAR20"},
                       {u"DOCUREC", u"OBSERVACAO", u"VARCHAR60"}});
        alargaCampo(u"PARAFAT"_s, u"FORMULAPV"_s, 500);
        camposSeExistir(*this, {{u"OS_CARGO", u"CARGOCAMPOTECNICO", u"VARCHAR1", u"N"},
                                {u"OS_CARGO", u"CARGOCAMPOVENDEDOR", u"VARCHAR1", u"N"},
                                {u"OS_PROPRIEDADE", u"SEPARARTECNICOVENDEDOR", u"VARCHAR1", u"N"}});
        campos(*this, {{u"PARANFSE", u"INTEGG2KA", u"VARCHAR1", u"N"},
                       {u"PARANFSE", u"TRIBUTMUNICIPIO", u"INTEIRO", u"0"},
                       {u"PARANFSE", u"PADRAO", u"INTEIRO", u"0"},
                       {u"PARANFSE", u"CAMINHOG2KA", u"VARCHAR250"},
                       {u"PRODUTODETALHE", u"TRIBUTACAO", u"VARCHAR3"},
                       {u"PRODUTODETALHE", u"CODCFPS", u"VARCHAR3"},
                       {u"PEDIDOI", u"CODCFPS", u"VARCHAR3"},
                       {u"CFPS", u"CODIGO", u"VARCHAR3", u"", true},
                       {u"CFPS", u"DESCRICAO", u"VARCHAR100", u"", true}});
        PGaranteChavePrimaria(u"CFPS"_s, u"PK_CFPS"_s, u"CODIGO"_s);
        campos(*this, {{u"SUBST_PLACA_ELETRONICA", u"CODSUBSTITUICAO", u"INTEIRO", u"", true},
                       {u"SUBST_PLACA_ELETRONICA", u"CODBOMBA", u"CHAR2", u"", true},
                       {u"SUBST_PLACA_ELETRONICA", u"CODBICO", u"CHAR2", u"", true},
                       {u"SUBST_PLACA_ELETRONICA", u"DATASUBSTITUICAO", u"DATA"},
                       {u"SUBST_PLACA_ELETRONICA", u"HORASUBSTITUICAO", u"VARCHAR8"},
                       {u"SUBST_PLACA_ELETRONICA", u"MOTIVOSUBSTITUICAO", u"BLOB50"},
                       {u"SUBST_PLACA_ELETRONICA", u"LACRESREMOVIDOS", u"INTEIRO"},
                       {u"SUBST_PLACA_ELETRONICA", u"LACRESAPLICADOS", u"INTEIRO"},
                       {u"SUBST_PLACA_ELETRONICA", u"ENCERRANTEANTESSUBST", u"NUMERICO"},
                       {u"SUBST_PLACA_ELETRONICA", u"ENCERRANTEAPOSSUBST", u"NUMERICO"},
                       {u"SUBST_PLACA_ELETRONICA", u"CGCEMPRESAMANUTENCAO", u"VARCHAR18"},
                       {u"SUBST_PLACA_ELETRONICA", u"CPFTECNICO", u"VARCHAR18"}});
        PGaranteChavePrimaria(u"SUBST_PLACA_ELETRONICA"_s, u"PK_SUBST_PLACA_ELETRONICA"_s, u"CODSUBSTITUICAO"_s);
        fbAtualizaEstruturaIndex(u"SUBST_PLACA_ELETRONICA_IDX1"_s, u"SUBST_PLACA_ELETRONICA"_s,
                                 u"CODBOMBA,CODBICO"_s);
        fbAtualizaGenerator(u"G_SUBST_PLACA_ELETRONICA"_s);
        campos(*this, {{u"PARAMECF", u"USANOTALEGAL", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"USACONCESSAOCREDITOS", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"USAPARAIBALEGAL", u"VARCHAR1", u"N"}});
        camposSeExistir(*this, {{u"ENTREGA_PORVEICULO_C", u"OBSERVACAO", u"VARCHAR500"},
                                {u"ENTREGA_PORVEICULO_C", u"PESO", u"NUMERICO"}});
        campos(*this, {{u"PARATLM", u"AUTOPREENCHERVOL", u"VARCHAR1", u"N"},
                       {u"PARATLM", u"DTSAIDACOMDTENTREGA", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"IMPORTAPEDIDOWS", u"VARCHAR1", u"N"},
                       {u"PARAMECF", u"USUARIOPROXYWSPEDIDO", u"VARCHAR50"},
                       {u"PARAMECF", u"SENHAPROXYWSPEDIDO", u"VARCHAR50"}});
    });
}

void TAtualizaBaseDados::PInsereProdutoANP()
{
    const QStringList lidos = lista(*this, u"SELECT CODPRODANP FROM PRODUTOANP"_s);
    const QSet<QString> existentes(lidos.begin(), lidos.end());
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"INSERT INTO PRODUTOANP (DESCPRODANP, CODPRODANP) VALUES (:DESCRICAO, :CODIGO)"_s);
    for (const char16_t *c : g_codigosANP) {
        const QString codigo = QString::fromUtf16(c);
        if (existentes.contains(codigo))
            continue;
        QString descricao = codigo;
        for (const auto &[conhecido, texto] : g_descricoesANP)
            if (codigo == QString::fromUtf16(conhecido))
                descricao = QString::fromUtf16(texto);
        qry.ParamByName(u"DESCRICAO"_s).AsString(descricao);
        qry.ParamByName(u"CODIGO"_s).AsString(codigo);
        qry.ExecSql();
    }
    transacao.Confirma();
}

void TAtualizaBaseDados::PIncidenciaPisCofins()
{
    campos(*this, {{u"CDOPERC", u"PISCOFINSINCIDEFRETE", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDEENCARGOS", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDEDESCONTOS", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDEIPI", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDESEGURO", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDEOUTRASDESPESAS", u"VARCHAR1", u"N"},
                   {u"CDOPERC", u"PISCOFINSINCIDEIMPIMPORTACAO", u"VARCHAR1", u"N"}});
    // The last flag marks a database whose operation types already got their initial values.
    if (VerificaExistencia(u"PISCOFINSINCIDEICMSST"_s, u"CDOPERC"_s, 2))
        return;
    campos(*this, {{u"CDOPERC", u"PISCOFINSINCIDEICMSST", u"VARCHAR1", u"N"}});
    struct TIncidencia
    {
        const char16_t *tipos;
        const char16_t *campos;
    };
    static const TIncidencia incidencias[] = {
        {u"'1'", u"PISCOFINSINCIDEDESCONTOS = 'S'"},
        {u"'2', '3', '4', 'A', 'B'",
         u"PISCOFINSINCIDEFRETE = 'S', PISCOFINSINCIDEOUTRASDESPESAS = 'S', "
         u"PISCOFINSINCIDEDESCONTOS = 'S'"},
        {u"'9'", u"PISCOFINSINCIDEFRETE = 'S', PISCOFINSINCIDEIPI = 'S'"},
    };
    for (const TIncidencia &i : incidencias)
        fbAtualizaDados(u"A"_s, u"CDOPERC"_s, QString::fromUtf16(i.campos),
                        TCondicao(u"COALESCE(NAOGERAPISCOFINS, 0) = 0 AND TPOPERACAO IN ("_s
                                  + QString::fromUtf16(i.tipos) + u")"_s));
}

void TAtualizaBaseDados::pAtualizaScript1702NotaFiscal(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script 17.02 Celula de Nota"_s, TFormaErro::Relatorio, [&] {
            campos(*this, {{u"PARANFE", u"GERARVENCECF", u"VARCHAR1", u"N"},
                           {u"PARACAD", u"PORTACOMUNICACAO", u"INTEIRO", u"587"},
                           {u"PARANFE", u"IMPDESCONTOITEM", u"VARCHAR1", u"N"},
                           {u"PARANFE", u"USARREFGRADE", u"VARCHAR1", u"N"},
                           {u"PARANFE", u"IMPDECIMAISIPI", u"VARCHAR1", u"N"}});
            const QStringList estados{u"AM"_s, u"BA"_s, u"CE"_s, u"GO"_s, u"MT"_s,
                                      u"MS"_s, u"MG"_s, u"PE"_s, u"RS"_s, u"SP"_s,
                                      u"PR"_s, u"SV"_s, u"AN"_s, u"SN"_s};
            PGravaRecepcaoEvento(u"4"_s, estados, u"1"_s);
            PGravaRecepcaoEvento(u"4"_s, estados, u"2"_s);
            PAlterarParaNFeXsdVersao(u"PCN"_s, 1, u"envEventoCancNFe_v1.00.xsd"_s, u"2.00"_s);
            PAlterarParaNFeXsdVersao(u"PCN"_s, 2, u"procEventoCancNFe_v1.00.xsd"_s, u"2.00"_s);
        });
}
