#pragma once
// The newer database upgrader: marks the database as under upgrade, repairs keys and domains,
// checks the structure against the built-in data dictionary and runs the labelled steps, each
// recorded in SCRIPTS once it succeeded.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

class TFbConexao;
class TXMLTabelaType;

class TAtualizacaoBaseDados : public TUtilsAtualizaBD
{
public:
    /// What becomes of a labelled step whose changes failed. Every failure is reported and leaves
    /// the key pending, so that the next upgrade tries the step again.
    enum class TAposFalha {
        NaoGrava,        ///< the run goes on with the next step
        EncerraExecucao, ///< the run ends with the failure raised
    };

    /// A labelled step: its method takes the key and the record flag. An empty method is a step
    /// not built yet: it runs nothing and records nothing, so it stays pending.
    struct TPassoRotulado
    {
        using TMetodo =
            std::function<void(TAtualizacaoBaseDados &, const QString &pScript, bool pGravar)>;
        TPassoRotulado(QString pChave, TMetodo pMetodo = {}, bool pGravar = true)
            : Chave(std::move(pChave))
            , Metodo(std::move(pMetodo))
            , Gravar(pGravar)
        {}
        QString Chave;
        TMetodo Metodo;
        bool Gravar; ///< false: the step runs at every upgrade
    };

    TAtualizacaoBaseDados(TFbConexao &PConexao, TCallBack pCallBack, TCallBackErro pCallBackErro,
                          bool pSysIntegracao);
    ~TAtualizacaoBaseDados() override;

    /// One whole run on a new upgrader. Raises "ends the run" failures and the refusal of a
    /// second upgrade; the in-progress mark is cleared in every case.
    static void ProcessaAtualizacao(TFbConexao &PConexao, TCallBack pCallBack,
                                    TCallBackErro pCallBackErro, bool pSysIntegracao,
                                    const QString &pEmpresa);
    void ExecutaAtualizacao();

    /// pTermino false sets the mark (1 and this machine's name), true clears it.
    void PMarcaAtualizacaoEmAndamento(bool pTermino);
    void PAtualizaDominios();

    /// The structure check: creates and corrects what differs from the data dictionary. It widens
    /// text columns but never narrows one: a column held wider is left as it is and shown.
    void PValidaEstruturaMetadata();
    /// Writes the built-in dictionary to a new temporary file (never the current folder) and
    /// returns its path; the caller removes it. Raises when it cannot be written.
    QString PExtraiMetadataXML();
    /// What the structure check would change, one line per change, and each text column it leaves
    /// wider than the dictionary; empty when the database matches the dictionary. Changes nothing.
    QStringList DiferencasEstrutura();
    /// The dictionary file the check reads; empty: the built-in one.
    void DefineDicionario(const QString &pArquivo) { m_arquivoDicionario = pArquivo; }

    /// The labelled steps in their order.
    static std::vector<TPassoRotulado> PassosPadrao();
    void DefinePassos(std::vector<TPassoRotulado> pPassos) { m_passos = std::move(pPassos); }

    /// Attachments to the database other than pConexao's own (other workstations, other
    /// programs). The upgrade refuses to start while there are any.
    static int OutrasConexoes(TFbConexao &pConexao);
    /// Raises the refusal when other attachments exist.
    static void VerificaAtualizacaoExclusiva(TFbConexao &pConexao);

    /// The step contract: progress, the changes, and the key recorded only on success. A failure
    /// is reported under pContexto with "Exceção: " and its text; with EncerraExecucao it is
    /// raised again as the message, a carriage return and the failure's class name.
    void ExecutaPasso(const QString &pScript, bool pGravar, const QString &pContexto,
                      const std::function<void()> &pAlteracoes,
                      TAposFalha pAposFalha = TAposFalha::NaoGrava,
                      const QString &pPrefixoErro = QStringLiteral("Exceção: "));

    // Always-run maintenance (first and last groups); filled by the work that builds them.
    void PCorrigePRODAPLIC();
    void PCorrigePARACMP();
    void PAtualizaTabCREDITOS();
    void PAtualizaTabDAVPV_CREDITO();
    void PCriaGeneratorRESERVASC();
    void PCriaTriggerCOMPPROD_BU1();
    void PMigraDescontosICMSPorEstado(bool pAbateFaltava, bool pBaseSTFaltava);
    void PAtualizaVideosTreinamento();
    void PAtualizaUsaRelControleEntrEspecifico();
    void PAtualizaProcReprocessaMovEstoqueLocal();
    /// Blocked quantities of COMPPROD from the reservations, where PARAFAT.USARESERVA is "S".
    void PAtualizaQuantBloqueadaCOMPPROD();

    // Routines the labelled steps share.
    /// Reported failure; the calling step goes on.
    void PCompletaConfigCodigoBeneficio();
    /// Raises after the report: the failure ends the calling step.
    void PAtualizaProcGravaMvIntegGeral();
    void AtualizaMensagemNFe(const QString &pCodigo, const QString &pTipo, const QString &pRegra,
                             const QString &pMensagem);
    void AtualizaVertical(int pCodigo, const QString &pNome, const QString &pDescricao);
    /// Raises after the report: the failure ends the calling step.
    void AtualizaParaDivEmp(const QString &pNome, const QString &pTipo, const QString &pColuna,
                            const QString &pValor, const QString &pLegenda,
                            const QString &pPainelRegras, const QString &pCodEmpresa);
    void AtualizaDavRelatorios(int pCodModeloRel, const QString &pDescricao, int pPersonalizado);
    /// A failure is not reported: the row is missing afterwards.
    void AtualizaTipoMovimentacao(const QString &pCodigo, const QString &pDescricao,
                                  const QString &pAbreviatura);

    // Labelled steps 26.03 to 28.10 (second half), with their rejection messages, wallets and
    // card brands.
    void pAtualizaScript2603(const QString &pScript, bool pGravar);
    void pAtualizaFormulasDifalBCPorDentro(const QString &pScript, bool pGravar);
    void pAtualizaTagICMSSTRetidoPorUF(const QString &pScript, bool pGravar);
    void pAtualizaParaDivEmpTodasFiliais(const QString &pScript, bool pGravar);
    void pAtualizaScript2608(const QString &pScript, bool pGravar);
    void pAtualizaNotasSubstituidasCanc(const QString &pScript, bool pGravar);
    void pAtualizaEnviarGTIN(const QString &pScript, bool pGravar);
    void pAtualizaParafatBLVDPRCUS(const QString &pScript, bool pGravar);
    void pAtualizaRegistrosXSDsEPEC(const QString &pScript, bool pGravar);
    void pAtualizaTipoVerificacaoTransportadora(const QString &pScript, bool pGravar);
    void pAtualizaMensagensNFe(const QString &pScript, bool pGravar, bool pApagaAntes);
    void pAtualizaMensagemNFeCMun(const QString &pScript, bool pGravar);
    void pAtualizaMensagemNFeCST(const QString &pScript, bool pGravar);
    void pAtualizaMensagemNFeEPECBloqueado(const QString &pScript, bool pGravar);
    void pAtualizaPixOfflineCarteiraDigital(const QString &pScript, bool pGravar);
    void pAtualizaOstrabankCarteiraDigital(const QString &pScript, bool pGravar);
    void pAtualizaSitefCarteiraDigital(const QString &pScript, bool pGravar);
    void pAtualizaBandeiraOperadoraCartao(const QString &pScript, bool pGravar);
    void pAtualizaPixRudiCarteiraDigital(const QString &pScript, bool pGravar);
    void pAtualizaDocumentoTerceiro(const QString &pScript, bool pGravar);
    void pAtualizaANPTributacaoMonofasica(const QString &pScript, bool pGravar);
    void pAtualizaANPTributacaoMonofasicaUTrib(const QString &pScript, bool pGravar);
    void pAtualizaAcessarRentabilidadePreVenda(const QString &pScript, bool pGravar);
    void pAtualizaANPOrigComb(const QString &pScript, bool pGravar);
    void pAtualizaVarCoRelFRLESTPR(const QString &pScript, bool pGravar);
    void pAtualizaVarCoRelFPROPRODU(const QString &pScript, bool pGravar);
    void pAtualizaCTe400(const QString &pScript, bool pGravar);
    void pAtualizaUrlQRCodeRJ(const QString &pScript, bool pGravar);
    void pAtualizaVarCoRelFRLESTPR2(const QString &pScript, bool pGravar);
    void pAtualizaParaTLMMensagemWindows7(const QString &pScript, bool pGravar);
    void pAtualizaScript2810(const QString &pScript, bool pGravar);

    // Step 28.01 with its sub-steps (task st27).
    void pAtualizaScript2801(const QString &pScript, bool pGravar);

    // --- Labelled steps NOVA NFCE to TAB. PAGAMENTODIGITAL, and TIPOEMISSAO CTE-MDFE ---
    void PAtualizaScriptNovaNFCe(const QString &pScript, bool pGravar);
    void PAtualizaScript2206B(const QString &pScript, bool pGravar);
    void PAtualizaScript2212(const QString &pScript, bool pGravar);
    /// Reported failure; the calling step goes on.
    void PInsereCodigosIPMBahia();
    void PAtualizaScriptCTe(const QString &pScript, bool pGravar);
    void PAtualizaScript2304(const QString &pScript, bool pGravar);
    void PAtualizaResponsavelTecnico();
    void PAtualizaMensagensSefaz2304();
    void PAtualizaTipoEmissaoCTeMDFe(const QString &pScript, bool pGravar);
    void PAtualizaScriptMDFE(const QString &pScript, bool pGravar);
    void PAtualizaScript2308(const QString &pScript, bool pGravar);
    void PAtualizaScript2309(const QString &pScript, bool pGravar);
    /// Reported failure; the calling step goes on.
    void PHabilitaCodigosBeneficioUsados();
    void PMarcaCodigosBeneficioObrigatorios();
    void PAtualizaMotivosDesoneracao();
    void PAtualizaCodAjustesBCPisCofins();
    void PAtualizaNaturezaBaseCalculoCredito();
    /// Reported failure; the calling step goes on.
    void PCriaGeneratorsLocalizacao();
    void PCriaProceduresUUID();
    void PAtualizaTextoNaoCobrancaFCP(const QString &pScript, bool pGravar);
    void PAtualizaConciliacao(const QString &pScript, bool pGravar);
    void PAtualizaScriptNegativacao(const QString &pScript, bool pGravar);
    void PAtualizaScript2401(const QString &pScript, bool pGravar);
    void PAtualizaTriggerOCITENS_AU0();
    void PAtualizaCSTPisCofins();
    /// Reported failure; the calling step goes on. The COMPCLIE triggers are on again after it.
    void PAtualizaEnderecoNFeCompClie();
    void PAtualizaMensagensCodigoHTTP();
    void PInsereMensagemCodigoHTTP(int pCodigo, const QString &pDescricao,
                                   const QString &pMensagem);
    /// A generator made when missing and the before-insert trigger at position 0 that gives
    /// pCampo its next value (only when pCampo is NULL or 0 unless pSempre).
    void AtualizaGeradorIdentidade(const QString &pTabela, const QString &pGerador,
                                   const QString &pTrigger, const QString &pCampo = QStringLiteral("ID"),
                                   bool pSempre = false);
    void PAtualizaValidaEstoque(const QString &pScript, bool pGravar);
    void PAtualizaDescontoManga(const QString &pScript, bool pGravar);
    void PAtualizaProdutoNegativacao(const QString &pScript, bool pGravar);
    void PAtualizaTotalImposto(const QString &pScript, bool pGravar);
    void PAtualizaQtdViasNFLote(const QString &pScript, bool pGravar);
    void PAtualizaEstadoContador(const QString &pScript, bool pGravar);
    void PAtualizaPesquisaItensBaixar(const QString &pScript, bool pGravar);
    void PAtualizaTempoSincPedidosPDA(const QString &pScript, bool pGravar);
    /// Recorded only once the cost factors are converted (never twice).
    void PAtualizaFatorCustoAcougue(const QString &pScript, bool pGravar);
    void PAtualizaCamposVarCoRel(const QString &pScript, bool pGravar);
    void PAtualizaMenuGrupoProduto(const QString &pScript, bool pGravar);
    void PAtualizaProcDescricaoGrade(const QString &pScript, bool pGravar);
    void PAtualizaTriggerLoteMovBaixa(const QString &pScript, bool pGravar);
    void PAtualizaTriggersLotes(const QString &pScript, bool pGravar);
    void PAtualizaQuantidadeProduzida(const QString &pScript, bool pGravar);
    void PAtualizaFreteDescAcresDav(const QString &pScript, bool pGravar);
    void PAtualizaCodigosIPM(const QString &pScript, bool pGravar);
    void PAtualizaTabelaParaNFSeWS(const QString &pScript, bool pGravar);
    void PAtualizaScript2505(const QString &pScript, bool pGravar);
    void PAtualizaCarteiraDigital(const QString &pScript, bool pGravar);
    void PAtualizaConsideraQtdReservadaInv(const QString &pScript, bool pGravar);
    /// Recorded only when the operation types agree on one process of register C111.
    void PAtualizaRegC111Filiais(const QString &pScript, bool pGravar);
    void PAtualizaVersaoLeiauteSped(const QString &pScript, bool pGravar);
    void PAtualizaScript2601(const QString &pScript, bool pGravar);
    void PAtualizaTabPagamentoDigital(const QString &pScript, bool pGravar);
    /// A table's identity: its generator and the before-insert trigger that reads it.
    struct TIdentidade
    {
        const char16_t *tabela;
        const char16_t *gerador;
        const char16_t *trigger;
    };
    /// AtualizaGeradorIdentidade for each, in order (ID filled when NULL or 0).
    void AtualizaGeradoresIdentidade(std::span<const TIdentidade> pIdentidades);
    /// Creates generator pGerador when missing and raises it to the highest pCampo of pTabela
    /// (at least pMinimo): rows written with their own numbers stay ahead of new ones.
    void AtualizaGeradorAlemDoMaior(const QString &pTabela, const QString &pCampo,
                                    const QString &pGerador, qint64 pMinimo = 0);
    /// A value of the installation's own (an address, a telephone, an account's password) that
    /// the steps write: the environment variable pVariavel; empty when it is not set.
    static QString Configuracao(const char *pVariavel);
    /// Inserts the PARADIV key only when it is missing, its value in pColuna (NULL when empty).
    void AtualizaParaDivColuna(const QString &pIdDescricao, const QString &pTipo,
                               const QString &pColuna, const QString &pValor);

    // Step 22.08 (task st26).
    void PAtualizaScript2208(const QString &pScript, bool pGravar);
    /// The six business segments with their sales-document defaults; a failing one is reported
    /// and the next follows.
    void AtualizaVerticaisPadrao();
    /// The national event-reception service of NF-e 4.00 under state pUF, both environments.
    void AtualizaEventoNacional(const QString &pUF);
    /// Each tax profile's rows without a classification become its defaults, and its state rows
    /// without a tax row point to the first of them; a failure is reported, never raised.
    void PAtualizaTributacaoPadraoPerfis();
    /// One pre-sale number generator per branch that lacks one, started past the branch's
    /// highest pre-sale number.
    void PCriaGeneratorsPreVenda();

private:
    /// A step that runs pSql only when pTabela has pColuna, with the table's triggers off around
    /// it when pSemTriggers (on again in every case).
    void preencheColuna(const QString &pScript, bool pGravar, const QString &pContexto,
                        const QString &pTabela, const QString &pColuna, const QString &pSql,
                        const QString &pContextoSql, bool pSemTriggers);
    /// A step recorded only when pAlteracoes says its work is done (true); a failure is
    /// reported under pContexto, as every step's.
    void executaPassoSeConcluido(const QString &pScript, bool pGravar, const QString &pContexto,
                                 const std::function<bool()> &pAlteracoes);
    /// The three lot-consumption triggers of LOTEMOVBAIXA, in their first or current form.
    void atualizaGatilhosLote(bool pAtual);

public:
    QString vEmpresa;

private:
    struct TCatalogo;
    struct TAcaoEstrutura;

    void guardaParametro(const QString &pTabela, const QString &pCampo, QString &pValor);
    void devolveParametro(const QString &pTabela, const QString &pCampo, const QString &pValor);
    void executaPassosRotulados();
    void executaAteMarcaLimpa();
    void validaEstruturaComRetentativas();

    // Routines without a key between and after the labelled steps; filled by the work that
    // builds them.
    void rotinaLimiteVendaEstado();
    void rotinaLayoutSped(int pLayout, int pAnoInicio);
    void rotinaLinksServicos();
    void rotinaTipoDocPedidoCompra();
    void instalaObjetosAtuais();
    void acrescentaEmpresaOrigem(const QString &pTabela);
    /// Runs pCorpo with pTabelaSemTriggers' triggers off (none when empty) and always on again
    /// after it; a failure is reported under pContexto as pPrefixo and its text, never raised.
    template <class F>
    void manutencao(const QString &pContexto, const QString &pPrefixo,
                    const QString &pTabelaSemTriggers, F &&pCorpo);

    std::vector<TAcaoEstrutura> planejaEstrutura(const QString &pArquivo);
    static bool planejaTabelaNova(const TXMLTabelaType &pTabela, const QStringList &pCamposPK,
                                  const std::set<QString> &pDominios,
                                  std::vector<TAcaoEstrutura> &pAcoes);
    void aplica(const TAcaoEstrutura &pAcao);
    void criaTabela(const TAcaoEstrutura &pAcao);

    // Parts of steps 26.03 to 28.10.
    void removeFKsCHISTCTB();
    void atualizaCodigosSangria();
    void atualizaDocumentoTerceiroDeChave(const QString &pTabela, const QString &pContexto);
    /// Every branch with its state.
    QList<std::pair<QString, QString>> filiaisEEstados();

    // Parts of step 28.01 (task st27).
    void atualizaNsuConsumoIndevido();
    void atualizaCodigosAplicacoes();
    void atualizaChaveConciliacaoOfx();
    /// The codes of pTabela.pCampo grow to pTamanho characters, while none has that width yet:
    /// the column takes domain pDominio NOT NULL unless it has it or is wider (pAntesDoDominio
    /// first: the keys that hold it go), and every shorter code is left-padded with zeros (under
    /// pContexto). True when the domain changed; nothing without the column.
    bool completaCodigosComZeros(const QString &pTabela, const QString &pCampo,
                                 const QString &pDominio, int pTamanho, const QString &pContexto,
                                 const std::function<void()> &pAntesDoDominio = {});

    std::vector<TPassoRotulado> m_passos;
    QString m_arquivoDicionario;
};
