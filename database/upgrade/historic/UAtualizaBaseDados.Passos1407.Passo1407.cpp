// The general step 14.07: NF-e layout 2.00 and DPEC contingency, import and export complements,
// GNRE forms, product promotions, the order delivery log and two guard triggers.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
struct TAutoridade
{
    const char16_t *uf;
    const char16_t *producao;    ///< service folder in production
    const char16_t *homologacao; ///< and in homologation
    const char16_t *consulta;    ///< the public NF-e query page
};

// Web services of NF-e layout 2.00 per authority, before they carried an XML version.
const TAutoridade g_autoridades[] = {
    {u"MG", u"https://nfe.fazenda.mg.gov.br/nfe2/services/",
     u"https://hnfe.fazenda.mg.gov.br/nfe2/services/",
     u"https://nfe.fazenda.mg.gov.br/portalnfe/sistema/consultaarg.xhtml"},
    {u"SP", u"https://nfe.fazenda.sp.gov.br/nfeweb/services/",
     u"https://homologacao.nfe.fazenda.sp.gov.br/nfeweb/services/",
     u"https://nfe.fazenda.sp.gov.br/ConsultaNFe/consulta/publica/ConsultarNFe.aspx"},
    {u"GO", u"https://nfe.sefaz.go.gov.br/nfe/services/v2/",
     u"https://homolog.sefaz.go.gov.br/nfe/services/v2/",
     u"http://nfe.sefaz.go.gov.br/nfeweb/ acesse consultas >> consulta completa"},
    {u"SV", u"https://nfe.sefazvirtual.rs.gov.br/ws/",
     u"https://homologacao.nfe.sefazvirtual.rs.gov.br/ws/",
     u"https://www.sefazvirtual.rs.gov.br/Site/Servicos/ConsultaNFe"},
    {u"AN", u"https://www.sefazvirtual.fazenda.gov.br/",
     u"https://hom.sefazvirtual.fazenda.gov.br/",
     u"https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=completa"},
    {u"BA", u"https://nfe.sefaz.ba.gov.br/webservices/nfenw/",
     u"https://hnfe.sefaz.ba.gov.br/webservices/nfenw/",
     u"http://nfe.sefaz.ba.gov.br/servicos/nfenc/ acesse consultas >> consulta completa"},
    {u"RS", u"https://nfe.sefaz.rs.gov.br/ws/", u"https://homologacao.nfe.sefaz.rs.gov.br/ws/",
     u"https://www.sefaz.rs.gov.br/NFE/NFE-COM.aspx"},
    {u"MT", u"https://nfe.sefaz.mt.gov.br/nfews/v2/services/",
     u"https://homologacao.sefaz.mt.gov.br/nfews/v2/services/",
     u"https://www.sefaz.mt.gov.br/nfe/portal/consultacompleta"},
};

// Service types 1 to 7 in order.
const char16_t *const g_servicos[] = {
    u"NfeStatusServico2", u"NfeRecepcao2", u"NfeRetRecepcao2",     u"NfeCancelamento2",
    u"NfeInutilizacao2",  u"NfeConsulta2", u"CadConsultaCadastro2"};

/// The maker's invoice-reception service and its NF-e query page, defaults of every branch.
QString enderecoArmazenamento(const char *pVariavel, const QString &pPadrao)
{
    const QString endereco = qEnvironmentVariable(pVariavel);
    return endereco.isEmpty() ? pPadrao : endereco;
}

} // namespace

void TAtualizaBaseDados::PAlterarWebServiceSemVersao(const QString &pUF, const QString &pTipoWS,
                                                     const QString &pAmbiente, const QString &pURL)
{
    // Where the rows already carry their XML version, these are those of version 2.00, which
    // the step 14.12 gives every row written without one.
    if (VerificaExistencia(u"VERSAOXML"_s, u"PARANFEWS"_s, 2))
        PAlterarWebServiceVersao(pUF, pTipoWS, pAmbiente, pURL, u"2.00"_s);
    else
        PAlterarWebService(pUF, pTipoWS, pAmbiente, pURL);
}

void TAtualizaBaseDados::PAlterarWebServicesEstados(const QStringList &pEstados, bool pComConsulta)
{
    for (const QString &uf : pEstados) {
        for (const TAutoridade &a : g_autoridades) {
            if (uf != QString::fromUtf16(a.uf))
                continue;
            // Only these two authorities offer the taxpayer registry query.
            const int tipos = uf == u"MG"_s || uf == u"SP"_s ? 7 : 6;
            for (const QString &ambiente : {u"1"_s, u"2"_s}) {
                const QString base =
                    QString::fromUtf16(ambiente == u"1"_s ? a.producao : a.homologacao);
                for (int tipo = 1; tipo <= tipos; ++tipo)
                    PAlterarWebServiceSemVersao(uf, QString::number(tipo), ambiente,
                                                base + QString::fromUtf16(g_servicos[tipo - 1]));
                if (pComConsulta)
                    PAlterarWebServiceSemVersao(uf, u"C"_s, ambiente,
                                                QString::fromUtf16(a.consulta));
            }
        }
    }
}

void TAtualizaBaseDados::pAtualizaScript1407(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 14.07"_s, TFormaErro::Silenciosa, [&] {
        campos(*this, {{u"PARAORC", u"OBSPADRAO", u"BLOB50"},
                       {u"CDOPERC", u"SOLICITAINSSRETIDO", u"VARCHAR1", u"N"},
                       {u"NFSAIDC", u"PERCINSSRETIDO", u"NUMERICO"},
                       {u"NFSAIDC", u"INSSRETIDO", u"NUMERICO"}});
        AtualizaVarCoRel(u"Compprod"_s, u"Precocusto"_s, u"FRLVDPRO"_s, u"Preco de custo"_s, 10,
                         u"###,##0.00"_s, false, {}, true);
        AtualizaVarCoRel(u"CLASFISC"_s, u"CODNBM"_s, u"FPROPRODU"_s, u"CODIGO NBM"_s, 20, {}, false,
                         {}, false);
        campos(*this, {{u"PEDIDOC", u"QTDEIMPRESSAO", u"INTEIRO", u"0"},
                       {u"PARAMPDV", u"TEXTOREIMPRESSAO", u"VARCHAR30"},
                       {u"PARATLM", u"CODOPEREXTERIOR", u"VARCHAR3"}});
        fbAtualizaEstruturaIndex(u"NFSAIDI_CODPEDIDO"_s, u"NFSAIDI"_s, u"CODPEDIDO"_s);
        campos(*this, {{u"PEDIDOC", u"OCCLIENTE", u"VARCHAR25"},
                       {u"PARATLM", u"GRUPOETQPRODPDV", u"VARCHAR250"},
                       {u"CDOPERC", u"NFEAJUSTE", u"VARCHAR1", u"0"},
                       {u"NFEIMPORTADAS", u"CODEMPRESA", u"CHAR2"},
                       {u"NFEIMPORTADAS", u"CODFORNEC", u"CHAR6"},
                       {u"NFEIMPORTADAS", u"NUMERONF", u"CHAR7"},
                       {u"NFEIMPORTADAS", u"XMLIMPORTADO", u"BLOBBINARIO"},
                       {u"PRAZONAOGERABOLETO", u"CODPRAZO", u"VARCHAR3", u"", true}});
        PGaranteChavePrimaria(u"PRAZONAOGERABOLETO"_s, u"PK_PRAZONAOGERABOLETO"_s, u"CODPRAZO"_s);
        campos(*this, {{u"PARANFE", u"NFSERVFORMCONT", u"VARCHAR1", u"N"},
                       {u"PARAFAT", u"COMISSAOVISIVEL", u"INTEIRO", u"1"},
                       {u"VENDEND", u"CODBARRASVEND", u"VARCHAR15"},
                       {u"PARAFAT", u"INFCODBARRASVEND", u"VARCHAR1", u"N"}});
        camposSeExistir(*this, {{u"PARAVEN2", u"CONTACAIXAAVISTA", u"VARCHAR7"}});
        campos(*this, {{u"FILIAIS", u"CFOPNOTASERIED", u"VARCHAR4"},
                       {u"CLIENTE", u"EMAIL", u"VARCHAR60"}});
        PAlterarParaNFEv110_200();
        PAlterarWebServicesEstados({u"MG"_s}, false);
        campos(*this, {{u"PARANFE", u"CODREGTRIBUT", u"VARCHAR1", u"3"},
                       {u"PARANFE", u"PERMCREDITO", u"VARCHAR1", u"N"},
                       {u"PARANFE", u"ALIQCREDITO", u"NUMERICO"},
                       {u"PARANFE", u"TRIBUTISSQN", u"VARCHAR1", u"N"},
                       {u"COMPLNFE", u"MOTIVOENTRCONTING", u"VARCHAR100"},
                       {u"PRODUTODETALHE", u"CODPROMOCAO", u"INTEIRO"},
                       {u"PROMOCAOPRODUTO", u"CODPROMOCAO", u"INTEIRO", u"", true},
                       {u"PROMOCAOPRODUTO", u"DESCRICAO", u"VARCHAR50", u"", true}});
        PGaranteChavePrimaria(u"PROMOCAOPRODUTO"_s, u"PK_CODPROMOCAO"_s, u"CODPROMOCAO"_s);
        fbAtualizaEstruturaIndex(u"PROMOCAOPRODUTO2"_s, u"PROMOCAOPRODUTO"_s, u"DESCRICAO"_s);
        campos(*this, {{u"ORCCABE", u"HORAFECHAMENTO", u"VARCHAR5"},
                       {u"PARAREC", u"ALTERADOCCOMBOLETO", u"CHAR1", u"N"}});
        // Clearing the passwords that several users share would leave them without one: the
        // customer-specific clean-up is not done.
        campos(*this, {{u"PARAPED", u"VALIDACOMPONENTESKIT", u"CHAR1", u"N"},
                       {u"PARAPED", u"ALTERACOMPONENTESKIT", u"CHAR1", u"N"},
                       {u"PARAPED", u"PRECOKITSOMACOMPONENTES", u"CHAR1", u"N"},
                       {u"PROPOSTA", u"OBSERVACAO", u"VARCHAR80"}});
        // The optical prescriptions per branch, where the optical-store tables exist.
        if (VerificaExistencia(QString(), u"RECEITAOFTALMOLOGICA"_s, 1)
            && VerificaExistencia(QString(), u"CAB_RECEITAOFTALMOLOGICA"_s, 1)) {
            campos(*this, {{u"RECEITAOFTALMOLOGICA", u"CODEMPRESA", u"VARCHAR2"}});
            if (VerificaExistencia(u"FK_CABRECECEITA_STATUSRECEITA"_s, u"RECEITAOFTALMOLOGICA"_s,
                                   4))
                ExecutaSQL(u"ALTER TABLE RECEITAOFTALMOLOGICA DROP CONSTRAINT "
                           u"FK_CABRECECEITA_STATUSRECEITA"_s,
                           u"pAtualizaScript1407 TAB: RECEITAOFTALMOLOGICA"_s, false);
            campos(*this, {{u"CAB_RECEITAOFTALMOLOGICA", u"CODEMPRESA", u"CHAR2", u"", true},
                           {u"RECEITAOFTALMOLOGICA", u"CODEMPRESA", u"VARCHAR2", u"", true}});
            chavePrimariaRenomeada(u"PK_CABRECEITAOFT"_s, u"CODIGO,CODEMPRESA"_s,
                                   u"CAB_RECEITAOFTALMOLOGICA"_s);
            fbCriaConstraint(u"PK"_s, u"PK_CODRECEITAOFT"_s, u"CODIGO,CODEMPRESA"_s,
                             u"RECEITAOFTALMOLOGICA"_s);
        }
        // The guard needs the exception of the step 13.02a.
        if (VerificaExistencia(u"IMPORTACAOORCAMENTO"_s, QString(), 9))
            fbAtualizaTrigger(u"PEDIDOC"_s, u"IMPORTAORCAMENTO_BI0"_s, 0,
                              corpoImportaOrcamento(u" AND TIPOPEDIDO = NEW.TIPOPEDIDO"_s));
        campos(*this, {{u"PARAPDV", u"MOSTRAOBSCLIENTE", u"VARCHAR1"},
                       {u"PARAPDV", u"USACONFCEGAPDV", u"VARCHAR1", u"N"},
                       {u"PARAPDV", u"USAPRIORIDADEENTREGA", u"VARCHAR1", u"N"},
                       {u"PEDIDOC", u"PRIORIDADEENTREGA", u"VARCHAR1", u"N"},
                       {u"LOGPEDIDOENTREGA", u"CODEMPRESA", u"VARCHAR2"},
                       {u"LOGPEDIDOENTREGA", u"CODPEDIDO", u"VARCHAR8"},
                       {u"LOGPEDIDOENTREGA", u"TIPOPEDIDO", u"VARCHAR2"},
                       {u"LOGPEDIDOENTREGA", u"CODCLIENTE", u"VARCHAR8"},
                       {u"LOGPEDIDOENTREGA", u"CODSTATUS", u"VARCHAR2"},
                       {u"LOGPEDIDOENTREGA", u"DESCSTATUS", u"VARCHAR40"},
                       {u"LOGPEDIDOENTREGA", u"HISTORICO", u"VARCHAR40"},
                       {u"LOGPEDIDOENTREGA", u"DATA", u"DATA"},
                       {u"LOGPEDIDOENTREGA", u"HORA", u"VARCHAR5"},
                       {u"LOGPEDIDOENTREGA", u"USUARIO", u"VARCHAR10"}});
        fbAtualizaEstruturaIndex(u"LOGPEDIDOENTREGA_IDX1"_s, u"LOGPEDIDOENTREGA"_s,
                                 u"CodEmpresa,CodPedido,TipoPedido,CodCliente,Data"_s);
        camposSeExistir(*this, {{u"PARACONFCEGA", u"INFORMAQUANTIDADE", u"VARCHAR1", u"N"},
                                {u"PARACONFCEGA", u"MOSTRADIVERGENCIA", u"VARCHAR1", u"N"}});
        fbAtualizaException(u"ENAO_EXCLUI_CENTROCUSTO"_s,
                            u"Não será possível excluir este centro custo,pois já existe "
                            u"movimentações para este centro custo."_s);
        PCriaTriggerCentroCusto();
        campos(*this, {{u"COMPLNFE", u"CANCELASSINADAXML", u"BLOB50"}});
        const std::tuple<const char16_t *, int, const char16_t *> esquemas[] = {
            {u"NFE", 2, u"tiposBasico_v1.03.xsd"}, {u"NFE", 3, u"leiauteNFe_v2.00.xsd"},
            {u"NFE", 4, u"nfe_v2.00.xsd"},         {u"NPD", 1, u"leiauteNFe_v2.00.xsd"},
            {u"NPD", 2, u"procNFe_v2.00.xsd"},     {u"PCN", 1, u"leiauteCancNFe_v2.00.xsd"},
            {u"PCN", 2, u"procCancNFe_v2.00.xsd"}, {u"DPC", 1, u"leiauteDPEC_v1.01.xsd"},
            {u"DPC", 2, u"envDPEC_v1.01.xsd"}};
        for (const auto &[tipo, ordem, arquivo] : esquemas)
            PAlterarParaNFeXsd(QString::fromUtf16(tipo), ordem, QString::fromUtf16(arquivo));
        campos(*this, {{u"PARANFE", u"CONTINGENCIA", u"VARCHAR1", u"N"},
                       {u"PARANFE", u"VERSAOCONTIGXML", u"VARCHAR10"},
                       {u"COMPLNFE", u"XMLCONTINGRETORNO", u"BLOB50"},
                       {u"COMPLNFE", u"STATUSCONTING", u"VARCHAR3"},
                       {u"COMPLNFE", u"PROTOCOLOCONTING", u"VARCHAR20"},
                       {u"COMPLNFE", u"DATAHORACONTING", u"DATA"}});
        // The federal DPEC contingency service: reception, then query.
        for (const QString &ambiente : {u"2"_s, u"1"_s}) {
            const QString base = ambiente == u"1"_s ? u"https://www.nfe.fazenda.gov.br/"_s
                                                    : u"https://hom.nfe.fazenda.gov.br/"_s;
            PAlterarWebServiceSemVersao(u"RF"_s, u"1"_s, ambiente,
                                        base + u"SCERecepcaoRFB/SCERecepcaoRFB.asmx"_s);
            PAlterarWebServiceSemVersao(u"RF"_s, u"2"_s, ambiente,
                                        base + u"SCEConsultaRFB/SCEConsultaRFB.asmx"_s);
        }
        PAlterarPNFe(u"VERSAOCONTIGXML"_s, u"1.01"_s);
        PAlterarParaNFeXsd(u"CDP"_s, 1, u"leiauteDPEC_v1.01.xsd"_s);
        PAlterarParaNFeXsd(u"CDP"_s, 2, u"consDPEC_v1.01.xsd"_s);
        campos(*this, {{u"PAISES", u"CODPAIS", u"CHAR4", u"", true},
                       {u"PAISES", u"NOMEPAIS", u"VARCHAR60", u"", true}});
        PGaranteChavePrimaria(u"PAISES"_s, u"PK_PAISES"_s, u"CODPAIS"_s);
        campos(*this, {{u"CLIENTE", u"CODPAIS", u"VARCHAR4"},
                       {u"COMPLNFE", u"UFLOCEMBARQUE", u"VARCHAR2"},
                       {u"COMPLNFE", u"NOMELOCEMBARQUE", u"VARCHAR60"},
                       {u"PARANFE", u"GERARVENCPDV", u"VARCHAR1", u"N"},
                       {u"COMPLNFE", u"NRODOCIMP", u"VARCHAR10"},
                       {u"COMPLNFE", u"DTREGDI", u"DATA"},
                       {u"COMPLNFE", u"DTDESEMBARACO", u"DATA"},
                       {u"COMPLNFEI", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"COMPLNFEI", u"NUMNF", u"CHAR8", u"", true},
                       {u"COMPLNFEI", u"SERIE", u"CHAR2", u"", true},
                       {u"COMPLNFEI", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"COMPLNFEI", u"CODFABRIC", u"VARCHAR5"},
                       {u"COMPLNFEI", u"VLRBCII", u"NUMERICO"},
                       {u"COMPLNFEI", u"VLRDESPADU", u"NUMERICO"},
                       {u"COMPLNFEI", u"VLRII", u"NUMERICO"},
                       {u"COMPLNFEI", u"VLRIOF", u"NUMERICO"},
                       {u"COMPLNFEI", u"VLRBCPISCOFINS", u"NUMERICO"}});
        PGaranteChavePrimaria(u"COMPLNFEI"_s, u"PK_COMPLNFEI"_s, u"CODEMPRESA,NUMNF,SERIE,CODPROD"_s);
        campos(*this, {{u"PEDIDOCCOMPL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"PEDIDOCCOMPL", u"TIPOPEDIDO", u"VARCHAR2", u"", true},
                       {u"PEDIDOCCOMPL", u"CODPEDIDO", u"VARCHAR8", u"", true},
                       {u"PEDIDOCCOMPL", u"CODCLIENTE", u"VARCHAR8", u"", true},
                       {u"PEDIDOCCOMPL", u"NRODOCIMP", u"VARCHAR10"},
                       {u"PEDIDOCCOMPL", u"DTREGDI", u"DATA"},
                       {u"PEDIDOCCOMPL", u"DTDESEMBARACO", u"DATA"},
                       {u"PEDIDOCCOMPL", u"UFLOCEMB", u"VARCHAR2"},
                       {u"PEDIDOCCOMPL", u"NOMELOCEMB", u"VARCHAR60"}});
        PGaranteChavePrimaria(u"PEDIDOCCOMPL"_s, u"PK_PEDIDOCCOMPL"_s, u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE"_s);
        campos(*this, {{u"PEDIDOICOMPL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"PEDIDOICOMPL", u"TIPOPEDIDO", u"VARCHAR2", u"", true},
                       {u"PEDIDOICOMPL", u"CODPEDIDO", u"VARCHAR8", u"", true},
                       {u"PEDIDOICOMPL", u"CODCLIENTE", u"VARCHAR8", u"", true},
                       {u"PEDIDOICOMPL", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"PEDIDOICOMPL", u"CODGRADE", u"VARCHAR4", u"", true},
                       {u"PEDIDOICOMPL", u"CODFABRIC", u"VARCHAR5"},
                       {u"PEDIDOICOMPL", u"VLRBCII", u"NUMERICO"},
                       {u"PEDIDOICOMPL", u"VLRDESPADU", u"NUMERICO"},
                       {u"PEDIDOICOMPL", u"VLRII", u"NUMERICO"},
                       {u"PEDIDOICOMPL", u"VLRIOF", u"NUMERICO"},
                       {u"PEDIDOICOMPL", u"VLRBCPISCOFINS", u"NUMERICO"}});
        PGaranteChavePrimaria(u"PEDIDOICOMPL"_s, u"PK_PEDIDOICOMPL"_s, u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE,CODPROD,CODGRADE"_s);
        fbAtualizaEstruturaIndex(u"LOTENFSE_IDX1"_s, u"LOTENFSE"_s, u"CODEMPRESA,NUMNF,SERIENF"_s);
        campos(*this, {{u"PARACAD", u"FILIALLOCAL", u"VARCHAR2"},
                       {u"PARANFE", u"URLWSDIVIRIVAZERIRI", u"VARCHAR100"},
                       {u"COMPLNFE", u"SINCEMISSAO", u"INTEIRO", u"0"},
                       {u"COMPLNFE", u"SINCCANCELAMENTO", u"INTEIRO", u"0"},
                       {u"COMPLNFE", u"SINCERRO", u"VARCHAR100"},
                       {u"LOTENFSE", u"SINCEMISSAO", u"INTEIRO", u"0"},
                       {u"LOTENFSE", u"SINCCANCELAMENTO", u"INTEIRO", u"0"},
                       {u"LOTENFSE", u"SINCERRO", u"VARCHAR100"},
                       {u"LOTENFSE", u"NFSEGERADA", u"BLOB50"},
                       {u"LOTENFSE", u"CANCELXML", u"BLOB50"}});
        camposSeExistir(*this, {{u"REPROVP", u"DATAENTREGA", u"DATA"},
                                {u"REPROVP", u"HORAENTREGA", u"VARCHAR5"},
                                {u"REPROVP", u"CODMOTORISTA", u"INTEIRO", u"0"}});
        campos(*this, {{u"PARATLM", u"CAMINHOIMPLASER2", u"VARCHAR100"},
                       {u"COMPPEDIDOC", u"DATAVALIDADE", u"DATA"}});
        camposSeExistir(*this, {{u"CAB_RECEITAOFTALMOLOGICA", u"CANCELADA", u"INTEIRO", u"0"},
                                {u"STATUSPEDIDO", u"DESABILITADO", u"INTEIRO", u"0"},
                                {u"STATUSRECEITA", u"DESABILITADO", u"INTEIRO", u"0"},
                                {u"CAB_RECEITAOFTALMOLOGICA", u"DATARECEITA", u"DATA"},
                                {u"CAB_RECEITAOFTALMOLOGICA", u"DATAPROGLABORATORIO", u"DATA"},
                                {u"CAB_RECEITAOFTALMOLOGICA", u"CODMEDICO", u"VARCHAR8"}});
        campos(*this, {{u"PARANFE", u"URLCONSDIVIRIVAZERIRI", u"VARCHAR100"},
                       {u"PARAPAG", u"INFORMARHISTORICOENTDOC", u"VARCHAR1", u"S"}});
        fbExcluiConstraint(u"FK_COMPCLIENTE"_s, u"COMPCLIENTE"_s);
        // Written only where missing: a database that has it keeps its (later) version, and the
        // rest of the step still runs.
        if (!VerificaExistencia(u"PRATEIA_DESC_NFSAIDI"_s, QString(), 5))
            PAlteraProcedurePRateia_Desc_NFSaidI(
                u"pAtualizaScript1407/PAlteraProcedurePRateia_Desc_NFSaidI"_s);
        campos(*this, {{u"COMPPEDIDOC", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"COMPPEDIDOC", u"TIPOPEDIDO", u"CHAR2", u"", true},
                       {u"COMPPEDIDOC", u"CODPEDIDO", u"CHAR8", u"", true},
                       {u"COMPPEDIDOC", u"CODCLIENTE", u"CHAR8", u"", true}});
        PGaranteChavePrimaria(u"COMPPEDIDOC"_s, u"PK_COMPPEDIDOC"_s, u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE"_s);
        campos(*this, {{u"PARAFAT", u"IMPBOLETAPP", u"INTEIRO"},
                       {u"PARAFAT", u"BANCOCARTBOLETANF", u"VARCHAR6"},
                       {u"PARAFAT", u"TIPOIMPBOLETA", u"VARCHAR1"}});
        PAlterarWebServicesEstados({u"SP"_s, u"GO"_s, u"SV"_s, u"AN"_s, u"BA"_s, u"RS"_s, u"MT"_s},
                                   true);
        campos(*this, {{u"COMPLNFE", u"PROTNFEASSINADAXML", u"BLOB50"}});
        ExecutaSQL(u"DELETE FROM PARANFEXSD WHERE NOMEARQUIVO IN ('tiposBasico_v1.02.xsd', "
                   u"'nfe_v1.10.xsd', 'leiauteNFe_v1.10.xsd', 'procNFe_v1.10.xsd')"_s,
                   u"pAtualizaScript1407/PExcluirParaNFeXsdV110"_s, false);
        campos(*this, {{u"PARANFE", u"CERTIFICADOA3", u"VARCHAR1", u"N"}});
        ExecutaSQL(
            u"UPDATE PARANFE SET URLWSDIVIRIVAZERIRI = :URLWS, URLCONSDIVIRIVAZERIRI = "
            u":URLCONS"_s,
            u"pAtualizaScript1407/PAlterarConteudoCamposArmazenamentoNFe"_s, true,
            TCondicao()
                .Valor(u"URLWS"_s, enderecoArmazenamento("TARNOVELISK_URL_ARMAZENAMENTO_NFE",
                                                         u"http://localhost:8080/RecepcaoNF"_s))
                .Valor(u"URLCONS"_s,
                       enderecoArmazenamento("TARNOVELISK_URL_CONSULTA_NFE",
                                             u"http://localhost:8080/ConsultaNFe"_s)));
        campos(*this, {{u"PARANFE", u"SINCRONIZANFEKOV", u"VARCHAR1", u"S"},
                       {u"PARAPDV", u"REFATURAR", u"VARCHAR1", u"N"}});
        fbExcluiConstraint(u"FK_PRODUTOFAMILIA"_s, u"PRODUTO"_s);
        const QStringList projetos =
            lista(*this, u"SELECT FIRST 1 USACONTROLEPROJETOS FROM PARAFAT"_s);
        if (!projetos.isEmpty() && projetos.first() == u"S"_s) {
            fbAtualizaEstruturaIndex(u"DOCUREC_PRJ01"_s, u"DOCUREC"_s, u"CodEmpresa,CodProj"_s);
            fbAtualizaEstruturaIndex(u"DOCUPAG_PRJ01"_s, u"DOCUPAG"_s, u"CodEmpresa,CodProj"_s);
        }
        campos(*this, {{u"CONTSER", u"TIPODOCRESERVA", u"VARCHAR2"},
                       {u"CONTSER", u"DOCTORESERVA", u"VARCHAR10"},
                       {u"PARAMENTREGA", u"GERARECEBERCONTRENTREGA", u"VARCHAR1", u"N"},
                       {u"ENTREGAI", u"NUMORDREC", u"VARCHAR12"},
                       {u"CADGNRE", u"NUMEROGNRE", u"CHAR20", u"", true},
                       {u"CADGNRE", u"CGCCPF", u"VARCHAR14"},
                       {u"CADGNRE", u"INSCEST", u"VARCHAR14"},
                       {u"CADGNRE", u"DT_PAGAMENTO", u"DATA"},
                       {u"CADGNRE", u"UF_SUBS", u"VARCHAR2"},
                       {u"CADGNRE", u"UF_FAVOR", u"VARCHAR2"},
                       {u"CADGNRE", u"CODBANCO", u"VARCHAR4"},
                       {u"CADGNRE", u"CODAGENCIA", u"VARCHAR5"},
                       {u"CADGNRE", u"VLRGNRE", u"NUMERICO"},
                       {u"CADGNRE", u"DT_VENCIMENTO", u"DATA"},
                       {u"CADGNRE", u"MESANOREF", u"VARCHAR7"},
                       {u"CADGNRE", u"CONVENIO", u"VARCHAR30"},
                       {u"CADGNRE", u"TIPONF", u"VARCHAR1"},
                       {u"CADGNRE", u"NUMNF", u"VARCHAR8"},
                       {u"CADGNRE", u"SERIE", u"VARCHAR2"},
                       {u"CADGNRE", u"CODFORNEC", u"VARCHAR6"}});
        PGaranteChavePrimaria(u"CADGNRE"_s, u"PK_CADGNRE"_s, u"NUMEROGNRE"_s);
        // The federal district and Espírito Santo are served by the virtual authorities.
        const QString contexto = u"pAtualizaScript1407/PAlterarWSParaSefazVirtual"_s;
        ExecutaSQL(u"UPDATE PARANFE SET UFWS = 'SV' WHERE UFWS = 'DF'"_s, contexto, false);
        ExecutaSQL(u"UPDATE PARANFE SET UFWS = 'AN' WHERE UFWS = 'ES'"_s, contexto, false);
        ExecutaSQL(u"DELETE FROM PARANFEWS WHERE UFWS = 'DF'"_s, contexto, false);
        ExecutaSQL(u"DELETE FROM PARANFEWS WHERE UFWS = 'ES'"_s, contexto, false);
        campos(*this, {{u"DOCUREC", u"TXMANUTENCAO", u"NUMERICO"}});
        fbAtualizaEstruturaIndex(u"ENCEFAT_IDXCODPEDIDO"_s, u"ENCEFAT"_s, u"CODPEDIDO"_s);
        PAlterarParaNFeXsd(u"IMP"_s, 1, u"leiauteNFe_v1.10.xsd"_s);
        PAlterarParaNFeXsd(u"IMP"_s, 2, u"procNFe_v1.10.xsd"_s);
        campos(*this, {{u"PARAMREM", u"TIPOCARTEIRA", u"VARCHAR1"}});
    });
}

void TAtualizaBaseDados::PCriaTriggerCentroCusto()
{
    // The apportionment check only where cost apportionments are kept.
    const bool rateio = VerificaExistencia(QString(), u"RATEIOCUSTO"_s, 1);
    const QString corpo =
        u"BEGIN\r"
        u"  IF (EXISTS (SELECT 1 FROM DOCUPAG WHERE CENTROCUSTO = OLD.CENTROCUSTO)) THEN\r"
        u"    EXCEPTION ENAO_EXCLUI_CENTROCUSTO;\r"_s
        + (rateio ? u"  IF (EXISTS (SELECT 1 FROM RATEIOCUSTO WHERE CENTROCUSTO = "
                    u"OLD.CENTROCUSTO)) THEN\r"
                    u"    EXCEPTION ENAO_EXCLUI_CENTROCUSTO;\r"_s
                  : QString())
        + u"END"_s;
    fbAtualizaTrigger(u"CENTROCUSTO"_s, u"CENTROCUSTO_BD0"_s, 4, corpo);
}
