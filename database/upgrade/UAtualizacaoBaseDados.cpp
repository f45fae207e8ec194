#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "core/log/Util.LogArquivo.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <QSysInfo>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {
const QString g_outrasConexoes = u"Outros usuários estão conectados ao banco de dados. A "
                                 u"atualização da base de dados só pode ser "
                                 u"executada quando nenhuma outra conexão estiver aberta."_s;
} // namespace

TAtualizacaoBaseDados::TAtualizacaoBaseDados(TFbConexao &PConexao, TCallBack pCallBack,
                                             TCallBackErro pCallBackErro, bool pSysIntegracao)
    : TUtilsAtualizaBD(PConexao, std::move(pCallBack), std::move(pCallBackErro), pSysIntegracao)
    , m_passos(PassosPadrao())
{}

TAtualizacaoBaseDados::~TAtualizacaoBaseDados() = default;

void TAtualizacaoBaseDados::ProcessaAtualizacao(TFbConexao &PConexao, TCallBack pCallBack,
                                                TCallBackErro pCallBackErro, bool pSysIntegracao,
                                                const QString &pEmpresa)
{
    TAtualizacaoBaseDados atualizacao(PConexao, std::move(pCallBack), std::move(pCallBackErro),
                                      pSysIntegracao);
    atualizacao.vEmpresa = pEmpresa;
    atualizacao.ExecutaAtualizacao();
}

int TAtualizacaoBaseDados::OutrasConexoes(TFbConexao &pConexao)
{
    // Monitoring shows every attachment only to the owner and SYSDBA; others see their own.
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
            u"AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

void TAtualizacaoBaseDados::VerificaAtualizacaoExclusiva(TFbConexao &pConexao)
{
    if (OutrasConexoes(pConexao) > 0)
        throw EBase(g_outrasConexoes);
}

void TAtualizacaoBaseDados::ExecutaAtualizacao()
{
    // Two workstations upgrading at once would interleave DDL on the same objects: a run starts
    // only while its own attachment is the only one.
    VerificaAtualizacaoExclusiva(vConexao);
    qryAtualizacao = std::make_unique<TQueryBdeDbExpress>(vConexao);
    PMarcaAtualizacaoEmAndamento(false);
    try {
        executaAteMarcaLimpa();
    } catch (...) {
        // The mark would keep every other login out until someone logs in as ADMIN.
        try {
            CancelaTransacao(1);
        } catch (const std::exception &e) {
            Util::LogArquivo::Log().ErroExcecao(this, e);
        }
        PMarcaAtualizacaoEmAndamento(true);
        qryAtualizacao.reset();
        throw;
    }
    PMarcaAtualizacaoEmAndamento(true);
    rotinaTipoDocPedidoCompra();
    qryAtualizacao.reset();
}

void TAtualizacaoBaseDados::executaAteMarcaLimpa()
{
    AtualizaChavePrimariaRELPRFO();
    AtualizaChavePrimariaCSOSN_PROD();
    AtualizaChavePrimariaSUBGRADE();
    AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST();
    PAtualizaDominios();

    QString grupoEtiqueta;
    QString moedaDolar;
    guardaParametro(u"PARATLM"_s, u"GRUPOETQPRODPDV"_s, grupoEtiqueta);
    guardaParametro(u"PARACAD"_s, u"CODMOEDADOLAR"_s, moedaDolar);

    fbExcluiConstraint(u"UNQ_PERFILIMPOSTO_TRIBUTACAO"_s, u"PERFILIMPOSTO_TRIBUTACAO"_s);
    fbExcluiConstraint(u"UNQ_PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"PERFILIMPOSTO_TRIBUTACAO_UF"_s);
    AtualizaChavePrimariaLIQRECEBERCONV();
    AtualizaChavePrimariaLOCALIZACAOESTOQUEFILIAL();

    PCorrigePRODAPLIC();
    PCorrigePARACMP();
    PAtualizaTabCREDITOS();
    PAtualizaTabDAVPV_CREDITO();
    PCriaGeneratorRESERVASC();
    PCriaTriggerCOMPPROD_BU1();

    const bool baseSTFaltava = !VerificaExistencia(u"DESCBASEICMSST"_s, u"ESTADOS"_s, 2);
    const bool abateFaltava = !VerificaExistencia(u"DESCABATEICMS"_s, u"ESTADOS"_s, 2);
    validaEstruturaComRetentativas();
    PMigraDescontosICMSPorEstado(abateFaltava, baseSTFaltava);
    PAtualizaVideosTreinamento();
    PAtualizaUsaRelControleEntrEspecifico();

    if (!grupoEtiqueta.isEmpty())
        devolveParametro(u"PARATLM"_s, u"GRUPOETQPRODPDV"_s, grupoEtiqueta);
    if (!moedaDolar.isEmpty())
        devolveParametro(u"PARACAD"_s, u"CODMOEDADOLAR"_s, PreencheZerosEsquerda(moedaDolar, 2));

    executaPassosRotulados();
    rotinaLayoutSped(19, 2025);
    instalaObjetosAtuais();
    if (UsaEstoqueLocal())
        PAtualizaProcReprocessaMovEstoqueLocal();
    rotinaLinksServicos();
}

void TAtualizacaoBaseDados::PMarcaAtualizacaoEmAndamento(bool pTermino)
{
    const QString sql =
        u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, %1) VALUES (:PID, :PTIPO, :PVALOR) "
        u"MATCHING (ID_DESCRICAO)"_s;
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql.arg(u"CAMPOINTEGER"_s));
        qry.ParamByName(u"PID"_s).AsString(u"ATUALIZANDO_BD"_s);
        qry.ParamByName(u"PTIPO"_s).AsString(u"I"_s);
        qry.ParamByName(u"PVALOR"_s).AsInteger(pTermino ? 0 : 1);
        qry.ExecSql();
        qry.SQL(sql.arg(u"CAMPOSTRING"_s));
        qry.ParamByName(u"PID"_s).AsString(u"MAQUINA_ATLZ_BD"_s);
        qry.ParamByName(u"PTIPO"_s).AsString(u"S"_s);
        qry.ParamByName(u"PVALOR"_s).AsString(pTermino ? QString() : QSysInfo::machineHostName());
        qry.ExecSql();
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        // A database without PARADIV yet has no login that reads the mark.
        CancelaTransacao(1);
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
}

void TAtualizacaoBaseDados::PAtualizaDominios()
{
    struct TDominio
    {
        const char16_t *nome;
        const char16_t *tipo;
    };
    static const TDominio dominios[] = {
        {u"VARCHAR13", u"VARCHAR(13)"},
        {u"VARCHAR256", u"VARCHAR(256)"},
        {u"VARCHAR1600", u"VARCHAR(1600)"},
        {u"VARCHAR300", u"VARCHAR(300)"},
        {u"WIN1252", u"VARCHAR(500) CHARACTER SET WIN1252"},
    };
    try {
        for (const TDominio &dominio : dominios)
            fbAtualizaEstruturaDominio(QString::fromUtf16(dominio.nome),
                                       QString::fromUtf16(dominio.tipo), QString());
    } catch (const std::exception &e) {
        RegistraErro(u"Estrutura Dominios"_s, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::guardaParametro(const QString &pTabela, const QString &pCampo,
                                            QString &pValor)
{
    // An older database may lack the column until the structure check adds it: nothing to keep.
    if (!VerificaExistencia(pCampo, pTabela, 2))
        return;
    pValor = ObtemValor(pTabela, pCampo);
    fbAtualizaDados(u"A"_s, pTabela, pCampo + u"=NULL"_s, TCondicao());
}

void TAtualizacaoBaseDados::devolveParametro(const QString &pTabela, const QString &pCampo,
                                             const QString &pValor)
{
    fbAtualizaDados(u"A"_s, pTabela, pCampo + u"=:PVALOR"_s,
                    TCondicao().Valor(u"PVALOR"_s, pValor));
}

void TAtualizacaoBaseDados::validaEstruturaComRetentativas()
{
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        PValidaEstruturaMetadata();
        if (!PossuiErro())
            return;
        if (tentativa < 3)
            LimpaErro();
    }
}

void TAtualizacaoBaseDados::executaPassosRotulados()
{
    for (const TPassoRotulado &passo : m_passos) {
        if (!passo.Metodo)
            continue; // not built yet: stays pending
        if (passo.Chave.isEmpty())
            passo.Metodo(*this, passo.Chave, false);
        else if (FScriptPendente(passo.Chave))
            passo.Metodo(*this, passo.Chave, passo.Gravar);
    }
}

void TAtualizacaoBaseDados::ExecutaPasso(const QString &pScript, bool pGravar,
                                         const QString &pContexto,
                                         const std::function<void()> &pAlteracoes,
                                         TAposFalha pAposFalha, const QString &pPrefixoErro)
{
    InformaProgresso(pScript, 0);
    // Each operation commits at once (DDL takes effect at commit); what the step's own
    // statements leave open ends with it, and a transaction open before the step is left alone.
    const quint64 alheia = TransacaoAberta();
    try {
        pAlteracoes();
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        const QString mensagem = mensagemDe(e);
        RegistraErro(pContexto, pPrefixoErro + mensagem);
        EncerraTransacaoDesde(alheia, false);
        if (pAposFalha == TAposFalha::EncerraExecucao)
            throw EBase(mensagem + u"\r"_s + NomeClasse(typeid(e)));
        return;
    }
    // Outside the handler: a key that cannot be recorded ends the run (reported by PGravaScript).
    PGravaScript(pScript, pGravar);
}

std::vector<TAtualizacaoBaseDados::TPassoRotulado> TAtualizacaoBaseDados::PassosPadrao()
{
    const auto limiteVenda = [](TAtualizacaoBaseDados &a, const QString &, bool) {
        a.rotinaLimiteVendaEstado();
    };
    const auto layoutSped18 = [](TAtualizacaoBaseDados &a, const QString &, bool) {
        a.rotinaLayoutSped(18, 2024);
    };
    // One method under two keys: every run of it restores exactly the authority's rows.
    const auto mensagensNFe = [](TAtualizacaoBaseDados &a, const QString &pScript, bool pGravar) {
        a.pAtualizaMensagensNFe(pScript, pGravar, true);
    };
    // Keys with no method yet are steps still to be built: they run nothing and stay pending.
    return {
        {u"ATUALIZANDO BANCO NOVA NFCE"_s, &TAtualizacaoBaseDados::PAtualizaScriptNovaNFCe},
        {u"ATUALIZANDO BANCO 22.06B"_s, &TAtualizacaoBaseDados::PAtualizaScript2206B},
        {u"ATUALIZANDO BANCO 22.08"_s, &TAtualizacaoBaseDados::PAtualizaScript2208},
        {u"ATUALIZANDO BANCO 22.12"_s, &TAtualizacaoBaseDados::PAtualizaScript2212},
        {u"ATUALIZANDO CTE"_s, &TAtualizacaoBaseDados::PAtualizaScriptCTe},
        {u"ATUALIZANDO MDFE"_s, &TAtualizacaoBaseDados::PAtualizaScriptMDFE},
        {u"ATUALIZANDO BANCO 23.04"_s, &TAtualizacaoBaseDados::PAtualizaScript2304},
        {u"ATUALIZANDO BANCO 23.08"_s, &TAtualizacaoBaseDados::PAtualizaScript2308},
        {u"ATUALIZANDO BANCO 23.09"_s, &TAtualizacaoBaseDados::PAtualizaScript2309},
        {u"TEXTODENAOCOBRANCAFCP"_s, &TAtualizacaoBaseDados::PAtualizaTextoNaoCobrancaFCP},
        {u"ATUALIZANDO CONCILIACAO"_s, &TAtualizacaoBaseDados::PAtualizaConciliacao},
        {u"ATUALIZANDO TRIGGER LOTEMOVBAIXA"_s,
         &TAtualizacaoBaseDados::PAtualizaTriggerLoteMovBaixa},
        {u"ATUALIZANDO SCRIPT SPC E SERASA"_s,
         &TAtualizacaoBaseDados::PAtualizaScriptNegativacao},
        {u"ATUALIZANDO BANCO 24.01"_s, &TAtualizacaoBaseDados::PAtualizaScript2401},
        {u"ATUALIZANDO PARAMETRO VALIDA ESTOQUE"_s, &TAtualizacaoBaseDados::PAtualizaValidaEstoque},
        {u"ATUALIZANDO VALOR DO DESCONTO DE MANGA"_s,
         &TAtualizacaoBaseDados::PAtualizaDescontoManga},
        {u"ATUALIZANDO SCRIPT PRODUTO NEGATIVACAO"_s,
         &TAtualizacaoBaseDados::PAtualizaProdutoNegativacao},
        {u"ATUALIZANDO VALOR TOTAL DO IMPOSTO"_s, &TAtualizacaoBaseDados::PAtualizaTotalImposto},
        {u"ATUALIZANDO QTD VIAS DA NF LOTE"_s, &TAtualizacaoBaseDados::PAtualizaQtdViasNFLote},
        {u"ATUALIZANDO ESTADO DO CONTADOR"_s, &TAtualizacaoBaseDados::PAtualizaEstadoContador},
        {u"COLUNAS PADRAO PESQUISA ITENS BAIXAR"_s,
         &TAtualizacaoBaseDados::PAtualizaPesquisaItensBaixar},
        {u"ATUALIZANDO TEMPO SINC. PEDIDOS PDA"_s,
         &TAtualizacaoBaseDados::PAtualizaTempoSincPedidosPDA},
        {u"ATUALIZANDO FATOR DE CUSTO AÇOUGUE"_s,
         &TAtualizacaoBaseDados::PAtualizaFatorCustoAcougue},
        {u"ATUALIZANDO CAMPOS VARCOREL"_s, &TAtualizacaoBaseDados::PAtualizaCamposVarCoRel},
        {u"ATUALIZANDO MENU GRUPO PRODUTO"_s, &TAtualizacaoBaseDados::PAtualizaMenuGrupoProduto},
        {u"ATUALIZANDO PROCEDURE PDESCRICAOGRADE"_s,
         &TAtualizacaoBaseDados::PAtualizaProcDescricaoGrade},
        {u"ATUALIZANDO TRIGGERS LOTES"_s, &TAtualizacaoBaseDados::PAtualizaTriggersLotes},
        {u"ATUALIZANDO SCRIPT QUANTIDADE PRODUZIDA"_s,
         &TAtualizacaoBaseDados::PAtualizaQuantidadeProduzida},
        {u"ATUALIZANDO DESC/ACRES NO FRETE DAV"_s,
         &TAtualizacaoBaseDados::PAtualizaFreteDescAcresDav},
        {u"ATUALIZANDO CÓDIGOS IPM"_s, &TAtualizacaoBaseDados::PAtualizaCodigosIPM},
        {u"ATUALIZANDO TABELA PARANFSEWS"_s, &TAtualizacaoBaseDados::PAtualizaTabelaParaNFSeWS},
        {u"ATUALIZANDO BANCO 25.05"_s, &TAtualizacaoBaseDados::PAtualizaScript2505},
        {u"ATUALIZANDO BANCO CARTEIRA DIGITAL"_s, &TAtualizacaoBaseDados::PAtualizaCarteiraDigital},
        {u"ATUALIZANDO CONSIDERAQTDRESERVADAINV"_s,
         &TAtualizacaoBaseDados::PAtualizaConsideraQtdReservadaInv},
        {u"ATUALIZANDO REG.C111 TABELA FILIAIS"_s, &TAtualizacaoBaseDados::PAtualizaRegC111Filiais},
        {u"ATUALIZANDO VERSAO_LEIAUTE_SPED"_s, &TAtualizacaoBaseDados::PAtualizaVersaoLeiauteSped},
        {u"ATUALIZANDO BANCO 26.01"_s, &TAtualizacaoBaseDados::PAtualizaScript2601},
        {u"ATUALIZANDO BANCO 26.03"_s, &TAtualizacaoBaseDados::pAtualizaScript2603},
        {u"ATUALIZANDO TAB. PAGAMENTODIGITAL"_s,
         &TAtualizacaoBaseDados::PAtualizaTabPagamentoDigital},
        {u"ATUALIZANDO TRIGGERS LOTES LOTEMOVBAIXA"_s,
         &TAtualizacaoBaseDados::PAtualizaTriggersLotes},
        {u"ATUALIZANDO FORMULAS DIFAL BC POR DENTRO"_s,
         &TAtualizacaoBaseDados::pAtualizaFormulasDifalBCPorDentro},
        {u"ATUALIZANDO TAG ICMS-ST RETIDO POR UF"_s,
         &TAtualizacaoBaseDados::pAtualizaTagICMSSTRetidoPorUF},
        {u"ATUALIZA MENSAGEM NFE"_s, mensagensNFe},
        {u"ATUALIZANDO PARADIVEMP TODAS FILIAIS"_s,
         &TAtualizacaoBaseDados::pAtualizaParaDivEmpTodasFiliais},
        {u"ATUALIZALINKSKOV"_s, {}},
        {u"ATUALIZAPROCREPROCESSAMVGERAL"_s, {}},
        {u"ATUALIZA PROC REPROCESSAMVGERAL"_s, {}},
        {u"ATUALIZA REPROCESSAMVGERAL2809"_s, {}},
        {u"ATUALIZA PGrava_Est_Pc_Pm_COMPPROD"_s, {}},
        {u"ATUALIZANDO BANCO 26.08"_s, &TAtualizacaoBaseDados::pAtualizaScript2608},
        {u"ATUALIZANDO NOTAS SUBSTITUIDAS CANC."_s,
         &TAtualizacaoBaseDados::pAtualizaNotasSubstituidasCanc},
        {u"ATUALIZANDO ENVIARGTIN"_s, &TAtualizacaoBaseDados::pAtualizaEnviarGTIN},
        {u"ATUALIZANDO TRIGGER ATUALOCITENS_A"_s, {}},
        {u"ATUALIZANDO PARAFAT BLVDPRCUS"_s, &TAtualizacaoBaseDados::pAtualizaParafatBLVDPRCUS},
        {u"ATUALIZANDO TRIGGER ATUALOCITENS_E"_s, {}},
        {u"ATUALIZA PIX OFFLINE CARTEIRA DIGITAL"_s,
         &TAtualizacaoBaseDados::pAtualizaPixOfflineCarteiraDigital},
        {u"ATUALIZA MENSAGEMNFE"_s, mensagensNFe},
        {u"ATUALIZA OSTRABANK CARTEIRA DIGITAL"_s,
         &TAtualizacaoBaseDados::pAtualizaOstrabankCarteiraDigital},
        {u"ATUALIZA REGISTROS XSDS WS EPEC"_s, &TAtualizacaoBaseDados::pAtualizaRegistrosXSDsEPEC},
        {QString(), limiteVenda},
        {u"ATUALIZA TRIGGERS REESTRUTURA LOTES"_s, {}},
        {u"ATUALIZA TRIGGER RESERVASC"_s, {}},
        {u"ATUALIZA TIPOVERIFICACAOTRANSPORTADORA"_s,
         &TAtualizacaoBaseDados::pAtualizaTipoVerificacaoTransportadora},
        {u"ATUALIZA PRETORNANUMNF"_s, {}},
        {u"ATUALIZA TIPOEMISSAO CTE-MDFE"_s, &TAtualizacaoBaseDados::PAtualizaTipoEmissaoCTeMDFe},
        {u"ATUALIZA TRIGGER RESERVASC2"_s, {}},
        {u"ATUALIZA DOCUMENTOTERCEIRO"_s, &TAtualizacaoBaseDados::pAtualizaDocumentoTerceiro},
        {u"ATUALIZA MENSAGEMNFE 27.08"_s, &TAtualizacaoBaseDados::pAtualizaMensagemNFeCMun},
        {u"ATUALIZA ANP TRIBUTACAO MONOFASICA"_s,
         &TAtualizacaoBaseDados::pAtualizaANPTributacaoMonofasica},
        {u"ATUALIZA ANP TRIBUTACAO MONOFASICA UTRIB"_s,
         &TAtualizacaoBaseDados::pAtualizaANPTributacaoMonofasicaUTrib},
        {u"ATUALIZA MESAGEMNFE 27.09"_s, &TAtualizacaoBaseDados::pAtualizaMensagemNFeCST},
        {u"ATUALIZA ACESSARRENTABILIDADEPREVENDA"_s,
         &TAtualizacaoBaseDados::pAtualizaAcessarRentabilidadePreVenda},
        {u"ATUALIZA ANP TRIBMONOFASICA ORIGCOMB"_s, &TAtualizacaoBaseDados::pAtualizaANPOrigComb},
        {u"ATUALIZA SITEF CARTEIRA DIGITAL"_s,
         &TAtualizacaoBaseDados::pAtualizaSitefCarteiraDigital},
        {u"ATUALIZA VARCOREL FORM FRLESTPR"_s, &TAtualizacaoBaseDados::pAtualizaVarCoRelFRLESTPR},
        {u"ATUALIZA VARCOREL FORM FPROPRODU"_s, &TAtualizacaoBaseDados::pAtualizaVarCoRelFPROPRODU},
        {u"ATUALIZANDO CTE 4.00"_s, &TAtualizacaoBaseDados::pAtualizaCTe400},
        {QString(), layoutSped18},
        {u"ATUALIZA URLQRCODE PARANFCEWS RJ"_s, &TAtualizacaoBaseDados::pAtualizaUrlQRCodeRJ},
        {u"ATUALIZANDO BANCO 28.01"_s, &TAtualizacaoBaseDados::pAtualizaScript2801},
        {u"ATUALIZA BANDEIRA OPERADORA CARTAO"_s,
         &TAtualizacaoBaseDados::pAtualizaBandeiraOperadoraCartao},
        {u"ATUALIZA PIX RUDI CARTEIRA DIGITAL"_s,
         &TAtualizacaoBaseDados::pAtualizaPixRudiCarteiraDigital},
        {u"ATUALIZA VARCOREL FORM FRLESTPR 2"_s,
         &TAtualizacaoBaseDados::pAtualizaVarCoRelFRLESTPR2},
        {u"ATUALIZANDO BANCO 28.10"_s, &TAtualizacaoBaseDados::pAtualizaScript2810, false},
        {u"ATUALIZA MENSAGEMNFE EPEC BLOQUEADO"_s,
         &TAtualizacaoBaseDados::pAtualizaMensagemNFeEPECBloqueado},
        {u"ATUALIZA PARATLM MENSAGEM WINDOWS 7"_s,
         &TAtualizacaoBaseDados::pAtualizaParaTLMMensagemWindows7},
    };
}

void TAtualizacaoBaseDados::PAtualizaProcReprocessaMovEstoqueLocal()
{
    const QString contexto = u"Falha ao atualizar Procedure PReprocessaMovEstoqueLocal."_s;
    try {
        ExecutaSQL(TProceduresBanco::Texto(u"PREPROCESSAMOVESTOQUELOCAL"_s), contexto, false);
    } catch (const std::exception &e) {
        RegistraErro(contexto, u" Exceção: "_s + mensagemDe(e));
    }
}

// Maintenance and keyless routines not built yet: each does nothing, so a run stays green until
// the work that builds it fills it in.
void TAtualizacaoBaseDados::PAtualizaVideosTreinamento() {}
