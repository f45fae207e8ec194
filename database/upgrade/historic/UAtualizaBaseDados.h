#pragma once
// The historic database upgrader: its fixed, ordered list of named steps, the frame every step
// shares and the entry the upgrade screen calls before the newer upgrader.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class TFbConexao;

class TAtualizaBaseDados : public TUtilsAtualizaBD
{
public:
    /// How a step's frame handles a failure of its changes. Every form leaves the key pending.
    enum class TFormaErro {
        Silenciosa, ///< no box; reported when the failing operation did not report it already
        Mensagem,   ///< an information box "Erro :" and the message
        Relatorio,  ///< reported under the step's context
    };

    /// A historic step. An empty method is a step not built yet: nothing runs, nothing is
    /// recorded. A step with an empty key runs without the pending test. pModulo, when given, is
    /// the module code the step needs.
    struct TPassoHistorico
    {
        using TMetodo =
            std::function<void(TAtualizaBaseDados &, const QString &pScript, bool pGravar)>;
        TPassoHistorico(QString pChave, TMetodo pMetodo = {}, QString pModulo = {})
            : Chave(std::move(pChave))
            , Metodo(std::move(pMetodo))
            , Modulo(std::move(pModulo))
        {}
        QString Chave;
        TMetodo Metodo;
        QString Modulo;
    };

    TAtualizaBaseDados(TFbConexao &PConexao, TCallBack pCallBack, TCallBackErro pCallBackErro,
                       bool pSysIntegracao);
    ~TAtualizaBaseDados() override;

    /// Runs every pending step in order. Failures reach the error callback, never the caller.
    /// A transaction open before the run is left to its owner.
    void AtualizaScripts();

    /// The frame of a step: progress, the changes (each operation commits at once), and the key
    /// recorded only when all of them succeeded.
    void ExecutaPassoHistorico(const QString &pScript, bool pGravar, const QString &pContexto,
                               TFormaErro pForma, const std::function<void()> &pAlteracoes);

    /// Makes the offline-integration triggers (names ending in INC, ALT or EXC) inactive, or
    /// active again: only those this object made inactive, so one inactive before stays so.
    void pAtivaDesativaTriggersOffline(bool pAtiva);

    /// Step 20.08's routine for branches that keep stock by location (only when PARATLM switches
    /// it on): the sequence generator past every stored sequence, the location procedures and
    /// the three MVGERAL triggers that feed them. A failure is reported and ends the list there;
    /// it never reaches the step.
    void AtualizaProceduresEstoqueLocal();

    // Routines the steps share.
    /// Reported failure; the calling step goes on.
    void PAtualizarVersaoExeKov(const QString &pNFe, const QString &pNFSe, const QString &pNFCe);
    /// Any failure is dropped without a report.
    static void PCriaTriggerApagarReservaProduto(TFbConexao &pConexao);
    /// Empty when the table, named exactly so, has no primary key.
    QString RetornaNomePK(const QString &pTabela);
    void PAtualizaUrlRecepcaoNF();
    void PIncluirSerieSCAN();
    /// The table name in any case.
    static bool ExisteChavePrimaria(TFbConexao &pConexao, const QString &NomeTabela);
    /// Numbers the order items and makes the order keys; raises after the report of a failure.
    void PAtualizaChavePrimariaPedidoCPedidoI();
    /// The rebuild on an upgrader of its own, from the upgrade screen; failures go to
    /// pCallBackErro, never to the caller.
    static void PAtualizaChavePedidoComSequencia(TFbConexao &pConexao, TCallBack pCallBack,
                                                 TCallBackErro pCallBackErro, bool pSysIntegracao);
    /// Raises after the report.
    void PCriaProcedureTotalizaPedidoCI();
    /// Rewrites the existing offline-integration triggers of the item tables; a failure is
    /// reported, not raised.
    void pAtualizaTriggersOffline();
    void pAtualizaPRETORNANUMNF();
    void AtualizaPGrava_MVGeral();
    void AtualizaPReprocessa_MVGeral();
    /// No handler: a failure ends the calling step.
    void PCriaProcedureTipoMov();
    static QString RetornaSqlPKardex();
    void PCriaProcedureKardex();
    /// Raises after the report.
    void PCriaProcedureMovimentaEstoqueLocal();

    // --- Steps 17.05 to 19.09 ---
    /// Applies a list of structure changes written as "T: C DOMAIN [default "x"] [not null]",
    /// "new table T (C DOMAIN ...)", "key PK on T (C1, C2)", "unique U on T (...)",
    /// "index I on T (...)", "generator G", "domain D as TYPE" or "drop C of T", separated by
    /// ";". Only "new table" creates a table: columns of a missing table are left out. Columns go
    /// through fbGaranteCampo: an existing one never loses width or values, keeps its NOT NULL
    /// flag, and "null" clears the flag except on a key column.
    /// Each change raises after its report, which ends the calling step.
    void AplicaEstrutura(const QString &pAlteracoes);
    void pAtualizaScriptecf1706(const QString &pScript, bool pGravar);
    void pAtualizaScript1705NotaFiscal(const QString &pScript, bool pGravar);
    void pAtualizaScript1707NotaFiscal(const QString &pScript, bool pGravar);
    void pAtualizaScript1707CelulaCorrecoes(const QString &pScript, bool pGravar);
    void pAtualizaScript1708NotaFiscal(const QString &pScript, bool pGravar);
    void pAtualizaScript1710CelulaCorrecoes(const QString &pScript, bool pGravar);
    void pAtualizaScript1711CelulaCorrecoes(const QString &pScript, bool pGravar);
    void pAtualizaScript1712(const QString &pScript, bool pGravar);
    void pAtualizaScript1805(const QString &pScript, bool pGravar);
    void pAtualizaScript1901(const QString &pScript, bool pGravar);
    void pAtualizaScript1903(const QString &pScript, bool pGravar);
    void pAtualizaScriptEcf1904(const QString &pScript, bool pGravar);
    void pAtualizaScript1903TipoCarteira(const QString &pScript, bool pGravar);
    void pAtualizaScript1904(const QString &pScript, bool pGravar);
    void pAtualizaScript1905(const QString &pScript, bool pGravar);
    void pAtualizaScriptEcf1906(const QString &pScript, bool pGravar);
    void pAtualizaScriptRefactoryNFSaida(const QString &pScript, bool pGravar);
    void pAtualizaScriptSat1909(const QString &pScript, bool pGravar);
    /// One leading "0" on the classification codes shorter than four characters; a failure is
    /// reported and the step goes on.
    void PAtualiza_Conteudo_ClasFisc(const QString &pTabela);
    /// Sets PARANF.ATUALIZOUCARGATRIB to "N" when the latest CARGATRIB.VIGENCIAFIM is before
    /// pLimite ("dd.mm.yyyy").
    void PMarcaRecargaIBPT(const QString &pLimite);
    /// PARANFEWS on layout 3.10 (downloads on 1.00); a row superseded by its new twin goes.
    void PassaWebServicesNFePara310();
    /// The declared length of the column's domain; 0, after a report, when it cannot be read.
    int TamanhoDeclarado(const QString &pTabela, const QString &pCampo);
    // Steps 17.05 to 19.09, session st24: the telephony-contract steps.
    void pAtualizaScriptTelefoniaV0704DAV(const QString &pScript, bool pGravar);
    /// The order-item trigger that totals the order; a failure is reported, not raised.
    void PAtualiza_PEDIDOI_AU0_0704DAV();
    /// The order totals without cancelled items; a failure is reported, not raised.
    void PAtualiza_PTOTALIZAPEDIOCI_0704DAV();
    /// The order-item key with serial number and contract, under the name the key has; a
    /// failure is reported, not raised.
    void PGarante_ChavePrimaria_Telefonia();
    void pAtualizaScriptContratoTelefonia10Pos(const QString &pScript, bool pGravar);
    // Steps 17.05 to 19.09, session s4 st24: steps 18.08 and 18.12.
    void pAtualizaScript1808(const QString &pScript, bool pGravar);
    void pAtualizaScript1812(const QString &pScript, bool pGravar);
    /// Whether the company loaded at start-up is one of those the setting
    /// TARNOVELISK_EMPRESAS_MVA_REDUCAO_BASE names (separated by ";"): their ST base reduction
    /// uses the product's MVA. None unless the setting names them.
    static bool EmpresaComMvaNaReducaoDaBase();
    /// Whether the company loaded at start-up is one of those the setting pVariavel names
    /// (separated by ";"); the changes made for one customer only follow it.
    static bool EmpresaNomeadaEm(const char *pVariavel);
    /// Host of the maker's invoice-reception service and NF-e query page (the setting
    /// TARNOVELISK_HOST_RECEPCAO_NF, localhost by default); only port and path are fixed.
    static QString HostRecepcaoNF();
    // Step 19.07 and the code tables it writes.
    void pAtualizaScript1907(const QString &pScript, bool pGravar);
    /// The missing CSOSN codes; raises "Problema ao ajustar os registros de CSOSN." on failure.
    void PAjustaRegistrosCSOSN();
    /// The 30 CSOSN codes (origins 0, 1, 2), each written only when missing.
    void PAtualizaCSOSN();
    /// The 14 IPI situation codes, each written only when missing.
    void PAtualizaCST_IPI();
    void PCriaSpedRegistroE530();
    void PCriaTabelasBlocoK();
    /// A schema file of a document layout: file type, order and file name.
    struct TArquivoXsd
    {
        const char16_t *Tipo;
        int Ordem;
        const char16_t *Arquivo;
    };
    /// The NFC-e twin of PAlterarParaNFeXsdVersao, on PARANFCEXSD.
    void PAlterarParaNFCeXsd(const QString &pTipoArquivo, int pOrdem, const QString &pNomeArquivo,
                             const QString &pVersaoXml);
    /// The card-acquirer code as CODOPERADORA, two characters wide, in each table that still
    /// names it OPERADORA; raises after the report of a failure.
    void PRenomeiaCodigoOperadora(const QStringList &pTabelas);

    // --- Series B: materials and purchasing generation, accounting, service orders, archive, 11.05a to 11.10 ---
    void pAtualizaScriptGeracaoMateriais(const QString &pScript, bool pGravar);
    /// The material register, balances and movements with their procedures and triggers;
    /// failures are reported, never raised.
    void PCriaEstruturaMateriais();
    /// The five movement procedures, each after those it calls; a failing one is reported and
    /// the next follows.
    void PCriaProceduresMvGeralMat();
    /// The exception NAO_ACHOU_CODMAT and the unit conversion PCONV_QUANT_UNID, likewise.
    void PCriaProceduresMateriais();
    void pAtualizaScriptGeracaoCompras(const QString &pScript, bool pGravar);
    void pAtualizaScriptContabilidade(const QString &pScript, bool pGravar);
    void pAtualizaScriptOS10(const QString &pScript, bool pGravar);
    void pAtualizaScriptGeracaoArquivoMorto10(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1105a(const QString &pScript, bool pGravar);
    void pAtualizaScript1105a(const QString &pScript, bool pGravar);
    void pAtualizaScript1106a(const QString &pScript, bool pGravar);
    void pAtualizaScript1108a(const QString &pScript, bool pGravar);
    void pAtualizaScript1110(const QString &pScript, bool pGravar);
    void pAtualizaScriptOS1203(const QString &pScript, bool pGravar);
    void pAtualizaScriptTareRoi(const QString &pScript, bool pGravar);
    // Series B: the sales II tables step, the sales II steps 3.01cd to 3.09, steps
    // 12.03 and 12.04.
    void pAtualizaScriptTabelasVendas2(const QString &pScript, bool pGravar);
    /// The print settings of the invoicing reports copied to the sales module, where it lacks
    /// them; nothing where the report settings table lacks its columns.
    void copiaImpressaoDosRelatorios();
    void pAtualizaScriptVendasII0301cd(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0303ca(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0305(const QString &pScript, bool pGravar);
    void pAtualizaScript1203(const QString &pScript, bool pGravar);
    void pAtualizaScript1204(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0307(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0309(const QString &pScript, bool pGravar);

    // Steps 20.02 to 22.06 and the routines only they call.
    /// A step under the common frame: failures reported under pContexto, key recorded on success.
    static TPassoHistorico::TMetodo PassoRelatado(const QString &pContexto,
                                                  void (TAtualizaBaseDados::*pCorpo)());
    void pAtualizaScript2003();
    void pAtualizaScriptBaseICM_NFSAIDI();
    void pAtualizaScriptFusoHorario();
    void pAtualizaScript2005();
    /// The nested step of 20.05, under a frame of its own.
    void atualizaDefaultTIPOVALORIMP();
    void pAtualizaScript2008();
    void pAtualizaScriptPrjRefactoryNFEnt();
    void pAtualizaScriptPrjRefactory2009();
    void pAtualizaScript2102();
    void pAtualizaScript2103();
    void pAtualizaScript2104();
    void pAtualizaScriptNFSimultanea();
    void pAtualizaScript2109();
    void pAtualizaScript2110();
    /// One NFS-e number generator per branch that lacks it; a failure is reported.
    void CriaGeneratorsNFSE();
    /// The first NF-e counter of each branch, in one transaction; a failure is reported.
    void MigraNumeracaoNFe();
    /// The schema files of the NF-e import per branch and layout; a failure is reported.
    void PAlteraParaNFeXSDv400();
    /// The DIFAL formulas and their choice per pair of states; a failure is reported.
    void CadastraFormulasDifal();
    void pAtualizaScriptHomologacaoECF();
    void pAtualizaScript2202();
    void pAtualizaScript2203();
    /// One body under two keys ("PERFIL IMPOSTO 21.12" and "23.11").
    void pAtualizaScriptPerfilImposto();
    void pAtualizaScript2204();
    void pAtualizaScript2205();
    void pAtualizaScript2206();
    /// PARAFAT.LINKCHATKOV of every row; a failure is shown and undone, and false returned.
    bool PAtualizaLinkChat(const QString &pLink);
    /// The synchronisation logs with their keys, generators, id triggers and indices; no handler.
    void PCriaTabelasLogSincronizacao();
    /// The branch of each checkout, where the branches or the openings tell it; no handler.
    void PAtualizaFilialCaixaECF();
    /// The first rules of mandatory fields, each only when missing.
    void PCamposObrigatoriosPadrao();
    /// Three NFENTRI triggers that keep the delivered quantities of purchase orders; a failure is
    /// reported and the triggers after it are not written.
    void PAlteraTriggerMVGeral();
    /// Insert or update by UF, TIPO and TIPOAMB; a failure is reported, not raised.
    void PAlterarWebServiceReducaoZ(const QString &pUF, const QString &pTipo,
                                    const QString &pTipoAmb, const QString &pURL);
    void PAlterarWebServiceEstoqueMensal(const QString &pUF, const QString &pTipo,
                                         const QString &pTipoAmb, const QString &pURL);
    void atualizaTipoArqNFSE();
    void CriaGeneratorsSICREDI();
    void AtualizaValorBaseDestDifal();
    /// The returned sales and purchase items not yet in PEDIDOIDEVOLUCAO; a failure is reported.
    void AtualizaItensDevolucaoVenda();
    void AtualizaItensDevolucaoCompra();
    /// Moves the old kit table into KITCAB and KITITEM in one transaction; a failure is reported
    /// and leaves the old table as it was.
    void pMigracaoKitRefactory();

    // Steps NOVO DAV, 21.05, 21.07 and 21.08 (session ds2).
    /// The sales-document preparation; its failure is raised, so the step stays pending and the
    /// run ends.
    void pAtualizaScriptNovoDav(const QString &pScript, bool pGravar);
    void pAtualizaScript2105();
    void pAtualizaScript2107();
    void pAtualizaScript2108();
    /// The agents of the maker's own users; a failing insert ends the step.
    void PCriaUsuariosAgentes();
    /// The unit key, the branch in the product units, the wholesale discounts; no handler.
    void PPreparaVariasUnidades();
    /// A warning naming the units that divide; nothing changes.
    void PAvisaUnidadesQueDividem();
    /// The product-unit key with the branch, unless a key already holds the three columns; rows
    /// the new key would refuse stop it before the old key goes. No handler.
    void PNovaChaveProdUnid();
    /// CODEMPRESA, CODPROD and UNIDADE keep NOT NULL only where a constraint uses them.
    void PRelaxaNotNullSemChave();
    /// PARADIV PADRAOALTINFOITENSNF, when missing, from PARANF; a failure is shown, not raised.
    void PPadraoAltInfoItensNF();
    /// The product CSOSNs, only into an empty CSOSN_PROD; no handler.
    void PPreencheCsosnProd();
    /// Each branch's CNAE into CNAE and CNAEPORFILIAL when missing; no handler.
    void PCnaeDasFiliais();

    // Series A steps.
    /// A column a historic step adds: table, column, domain, default (empty: none), NOT NULL.
    struct TCampoHistorico
    {
        const char16_t *Tabela;
        const char16_t *Campo;
        const char16_t *Dominio;
        const char16_t *Padrao;
        bool NotNull;
    };
    void pAtualizaScriptecf911c(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf912c(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1003a(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1004e(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1006b(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1007a(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1008a(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1010b(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1102a(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1104a(const QString &pScript, bool pGravar);
    void pAtualizaScriptMateriais(const QString &pScript, bool pGravar);
    void pAtualizaScriptMateriais1102a(const QString &pScript, bool pGravar);
    void pAtualizaScriptVortalim(const QString &pScript, bool pGravar);
    void pAtualizaScriptVortalim1011a(const QString &pScript, bool pGravar);
    void pAtualizaScriptVortalim1407a(const QString &pScript, bool pGravar);
    void pAtualizaScript1102a(const QString &pScript, bool pGravar);
    void pAtualizaScript1104a(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras908c(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras910a(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras912d(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras1104d(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras1106a(const QString &pScript, bool pGravar);
    void pAtualizaScriptCompras1107a(const QString &pScript, bool pGravar);
    void pAtualizaScript1011(const QString &pScript, bool pGravar);
    void pAtualizaScript1101a(const QString &pScript, bool pGravar);
    /// Raises G_NOSSONUMERO to the highest bank-slip number in use; any failure is dropped.
    void AtualizaGeneratorNossoNumero();
    /// The single row of PARAPDV, when the table is empty.
    void InsereParaPdv();
    /// Raises G_NLANCCTB to the highest number of the old table NLancCTB; any failure (no such
    /// table) is dropped.
    void AtualizaGeneratorNLancCTB();
    void ExcluiTabelaNLancCTB();
    void CriaProcedureDescricaoGrade();
    /// The report generator's tables, then each of its pending dictionary seeds under its own
    /// key ("PREENCHENDO TABELA ..."). A seed adds only the rows that are missing.
    void pAtualizaScriptTabelasRelatorios(const QString &pScript, bool pGravar);
    // Series A: general steps 9.07d to 10.09a, fuel-station steps 3.02df to 11.10e.
    void pAtualizaScript907d(const QString &pScript, bool pGravar);
    void pAtualizaScript910a(const QString &pScript, bool pGravar);
    void pAtualizaScript912a(const QString &pScript, bool pGravar);
    void pAtualizaScript1003d(const QString &pScript, bool pGravar);
    void pAtualizaScript1004d(const QString &pScript, bool pGravar);
    void pAtualizaScript1005d(const QString &pScript, bool pGravar);
    void pAtualizaScript1007a(const QString &pScript, bool pGravar);
    void pAtualizaScript1009a(const QString &pScript, bool pGravar);
    /// The plain index pIndice, unless an index of that name is there already or the table
    /// lacks one of its columns.
    void indiceHistorico(const QString &pIndice, const QString &pTabela, const QString &pCampos);
    /// The order-totals procedure, where the database lacks it and holds what it reads, and the
    /// triggers of the items and of the header that call it; nothing without the procedure.
    void PCriaTriggersTotalizaPedido();
    /// The three triggers that keep the blocked quantity of COMPPROD with the reservation
    /// items, per grade where the items have one; with pGradeDoProduto a product of grade type
    /// "2" keeps its stock on grade "0000".
    void PCriaTriggersReservaItens(bool pGradeDoProduto = false);
    /// The running balances of the bank movements and the guard of the reconciled ones.
    void PCriaTriggersMovimentoBancario();
    /// Step 11.01a's form of the materials reprocessing, only where the database has none.
    void AtualizaProcedureReprocessaMvGeralMat();
    void pAtualizaScriptPosto302df(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto302e(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto307e(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto1103d(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto1110e(const QString &pScript, bool pGravar);
    // Series B: step 11.07a.
    void pAtualizaScript1107a(const QString &pScript, bool pGravar);
    /// The identity of the commission movements: generator, numbers, trigger, key and index;
    /// nothing where the database has no such movements.
    void numeraComissoes();

    // Series C: routines that the steps of several eras share.
    /// The optical-store tables, their status rows, columns and keys. A failing table or status
    /// row is reported and the next one runs; a failing column or foreign key reaches the caller.
    void PCriaStatusPedidoReceita();
    /// Upsert of the PARANFEXSD row of pTipoArquivo and pOrdem. A failing write is reported and
    /// not raised; a failing read reaches the caller.
    void PAlterarParaNFeXsd(const QString &pTipoArquivo, int pOrdem, const QString &pNomeArquivo);
    /// The same, keyed also by the XML version.
    void PAlterarParaNFeXsdVersao(const QString &pTipoArquivo, int pOrdem,
                                  const QString &pNomeArquivo, const QString &pVersaoXml);
    /// Sets column pCampo of every PARANFE row; an empty PARANFE is left alone. A failing write
    /// is reported and not raised.
    void PAlterarPNFe(const QString &pCampo, const QString &pValor);
    /// Every PARANFE row to the layout and message versions of NF-e 2.00; reported, not raised.
    void PAlterarParaNFEv110_200();
    /// Sets pUsuario's stored password to pSenha, already in the stored encoding, unless the
    /// installation is the maker's own. Only for a value the installation chose: no step resets
    /// a password to a built-in value. An empty value is refused. Failures are reported, not
    /// raised, and never carry the value.
    void PMudaSenhaAdmin(const QString &pUsuario, const QString &pSenha);
    /// The NF-e 2.00 web-service rows of PARANFEWS. Only the national contingency rows (the
    /// last) let a failure reach the caller.
    void PAlteraParaNfeWSv200();
    void PAlteraWebServicePernambuco();
    void PAlteraWebServiceCeara();
    void PAlteraWebServiceSCAN();
    /// The NF-e 2.00 schema rows and, per branch with NF-e parameters, the import schema rows of
    /// layouts 1.10 and 2.00 (one transaction: all branches or none). Reported, not raised.
    void PAlteraParaNFeXSDv200();
    /// The import schema rows of one branch and layout, unless the branch has that layout.
    /// Runs in the caller's transaction.
    void PInsereParaNFeImp(const QString &pFilial, const QString &pVersaoLayout,
                           const QString &pDiretorioXsd);
    /// The highest pCampo of pTabela plus one, as text; "1" for an empty table.
    QString FProximoCodigo(const QString &pCampo, const QString &pTabela);
    /// Whether any telephony-contract table exists. A failure reaches the caller.
    bool FExistemTabelasTelefonia();
    /// pNome: the primary key of pTabela (any case), trimmed; empty when it has none or the read
    /// failed (reported).
    void FRetornaNomeDaPrimaryKey(const QString &pTabela, QString &pNome);
    // Series C: steps.
    void pAtualizaScript1211a(const QString &pScript, bool pGravar);
    void pAtualizaScript1402(const QString &pScript, bool pGravar);
    void pAtualizaScriptCallCenter1104dc(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0308(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII1202(const QString &pScript, bool pGravar);
    // Series C (st22): steps 12.01 to 13.08, ECF 11.06 to 14.01, POSTO 12.01a and 14.09, sales
    // II 05.11 to 08.04, the vehicle plate and the voided NF-e ranges.
    void pAtualizaScript1201(const QString &pScript, bool pGravar);
    void pAtualizaScript1205(const QString &pScript, bool pGravar);
    void pAtualizaScript1207b(const QString &pScript, bool pGravar);
    void pAtualizaScript1302a(const QString &pScript, bool pGravar);
    void pAtualizaScript1308(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1106(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1107(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1108(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1109(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1110(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1111(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1112(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1203(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1207(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1305(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1401(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto1201a(const QString &pScript, bool pGravar);
    void pAtualizaScriptPosto1409(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0511(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0607(const QString &pScript, bool pGravar);
    void pAtualizaScriptVendasII0804(const QString &pScript, bool pGravar);
    void pAtualizaPlacaVeiculo(const QString &pScript, bool pGravar);
    /// Its own frame: a failure is reported and leaves the key pending; rows whose return lacks
    /// the series or the receipt time stay as they are.
    void pAtualizaNFeInutilizada(const QString &pScript, bool pGravar);
    // Series C (st22, session 4): steps 11.09A to 11.12, 13.05 and 13.11.
    void pAtualizaScript1109A(const QString &pScript, bool pGravar);
    void pAtualizaScript1111(const QString &pScript, bool pGravar);
    void pAtualizaScript1112(const QString &pScript, bool pGravar);
    /// CUSTOGERENCIAL, filled from COMPPROD only while empty; any failure is dropped.
    void PCriaTabelaCustoGerencial();
    /// PGRAVACUSTOGERENCIAL and the two COMPPROD triggers that call it.
    void PCriaTriggersCustoGerencial();
    void pAtualizaScript1305(const QString &pScript, bool pGravar);
    void pAtualizaScript1311(const QString &pScript, bool pGravar);
    /// Whether the company loaded at start-up (its first pPrefixo characters, all when
    /// negative) is one of those setting pVariavel names, separated by ";"; none by default.
    static bool EmpresaConfigurada(const char *pVariavel, qsizetype pPrefixo = -1);

    // Steps 14.07 to 17.08 and their routines.
    void pAtualizaScriptCompras1407(const QString &pScript, bool pGravar);
    void pAtualizaScript1412(const QString &pScript, bool pGravar);
    void pAtualizaScript1504(const QString &pScript, bool pGravar);
    void pAtualizaScript1507(const QString &pScript, bool pGravar);
    void pAtualizaScript1407(const QString &pScript, bool pGravar);
    void pAtualizaScript1510(const QString &pScript, bool pGravar);
    void pAtualizaScript1603(const QString &pScript, bool pGravar);
    void pAtualizaScript1608(const QString &pScript, bool pGravar);
    void pAtualizaScript1612(const QString &pScript, bool pGravar);
    void pAtualizaScript1704(const QString &pScript, bool pGravar);
    void pAtualizaScript1702NotaFiscal(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1506(const QString &pScript, bool pGravar);
    void pAtualizaScript1704NotaFiscal(const QString &pScript, bool pGravar);
    void pAtualizaScript1705(const QString &pScript, bool pGravar);
    void pAtualizaScript1708(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1601(const QString &pScript, bool pGravar);
    void pAtualizaScriptecf1705(const QString &pScript, bool pGravar);
    /// The thirty standard CSOSN rows (origins 0 to 2); rows already present stay as they are.
    void PIncluiCSOSNPadrao();
    /// The SPED code tables and the fiscal document models with their rows; an existing code
    /// keeps its description. Row failures are reported and never stop the list.
    void PCriaTabelasSped();
    /// The stock movement types; a type already present keeps its texts.
    void PIncluiTiposMovimentacao();
    /// PARAORC.GERARESERVA as an integer, its old letter or digit mapped.
    void PDrop_Cria_GeraReserva();
    /// A GENPDV generator per branch that imports orders; a new one starts past the highest
    /// numeric order code of type 55. Failures are reported under pContexto, never raised.
    void PAtualizaGenPDVPorEmpresa(const QString &pContexto);
    /// Numbers the contacts of each customer and keys CLIENTECONTATOS by that number.
    void PAtualizaChaveClienteContatos();
    /// The primary key pNome on pCampos; a key of the table under another name is dropped first.
    void chavePrimariaRenomeada(const QString &pNome, const QString &pCampos,
                                const QString &pTabela);
    /// Shift codes in the cash-closing tables and their keys.
    void PATUALIZAFECHACXAC();
    /// The NF-e 2.00 web-service rows, then its schema rows.
    void PAlteraWebServicesNFe200();
    /// The discount apportionment of outgoing invoices; a failure is reported under pContexto
    /// and not raised.
    void PAlteraProcedurePRateia_Desc_NFSaidI(const QString &pContexto);
    /// TABETQ keyed by label model; a failure is reported and ends the routine.
    void PAtualizaTABETQ();
    /// Drops the external function ROUND where the database declares it; reports a failure.
    void pExcluiUDFRound();
    /// Loads each branch's NF-e logo file into PARANFE; reports a failure.
    void pLogoTipoNFe();
    /// Each customer's e-mail as its contact "E-MAIL PRINCIPAL", once; a failure is shown.
    void PEmailPrincipalContatos();
    void criaOcAgrupada();
    /// PAtualizarVersaoExeKov, where VERSAOEXEKOV already has all its columns.
    void versaoExeKov(const QString &pNFe, const QString &pNFSe, const QString &pNFCe);
    /// A PARANFEWS row of the time before XML versions.
    void PAlterarWebServiceSemVersao(const QString &pUF, const QString &pTipoWS,
                                     const QString &pAmbiente, const QString &pURL);
    /// The NF-e web-service rows, without XML version, of each state in production and then in
    /// homologation; with pComConsulta also the public query page. The first failure raises.
    void PAlterarWebServicesEstados(const QStringList &pEstados, bool pComConsulta);
    /// Cost centres in use by payables or apportionments cannot be deleted.
    void PCriaTriggerCentroCusto();
    /// The event-reception address of an authority in environment pAmbiente ("1" production,
    /// "2" homologation); empty for an unknown one.
    static QString EnderecoRecepcaoEvento(const QString &pUF, const QString &pAmbiente);
    /// The PARANFEWS rows of service pTipoWS (XML version 2.00) for each state, at its
    /// event-reception address; the first failure raises.
    void PGravaRecepcaoEvento(const QString &pTipoWS, const QStringList &pEstados,
                              const QString &pAmbiente);
    /// The correction-letter rows; a failure is reported and not raised.
    void PCartaCorrecaoNFe();
    /// The PIS/COFINS incidence flags of operation types, with initial values by kind the first
    /// time.
    void PIncidenciaPisCofins();
    /// Changes a text column to VARCHAR(pTamanho) when it holds fewer characters.
    void alargaCampo(const QString &pTabela, const QString &pCampo, int pTamanho);
    /// Each branch's tax regime from its older parameters; the branches no source settles are
    /// listed in MFiliaisNaoConfiguradas_RegTribut.
    void PAtualizaRegimeTributarioFiliais();

    // Steps 15.06 and 16.08 and the fuel-code seed of 16.12 (task st23).
    /// The fuel product codes a database lacks, in one transaction; a code already present keeps
    /// its description. A failure undoes the seed and reaches the caller.
    void PInsereProdutoANP();
    /// The event-reception rows of NF-e (type 8) of the states and the national services, in
    /// both environments; the first failure raises.
    void PGravaRecepcaoEventoNFe();
    /// Quotation items take the branch of their header; without COTACAOI nothing happens.
    void PCotacoesPorFilial();
    /// Purchase orders still without a branch take that of their items; those without items go.
    void POrdensDeCompraPorFilial();
    /// The entry invoice number in nine characters and the keys holding it; a key is rebuilt only
    /// where one of its columns changes.
    void PNumeroNFEntradaNove();
    /// The discount of each outgoing invoice not yet apportioned, over its items.
    void PRateiaDescontoNFSaida();
    void PCriaTabelasDifal();
    void PCriaTabelasAnexos();
    /// The eight procedures through which an outside point of sale writes customers, states,
    /// cities, groups, products and sales documents; each refused one is shown and the next
    /// follows.
    void PCriaProceduresGravacao();

    static std::vector<TPassoHistorico> PassosPadrao();
    void DefinePassos(std::vector<TPassoHistorico> pPassos) { m_passos = std::move(pPassos); }

private:
    void executaPassos();
    // Series A.
    /// Adds the columns a database lacks. A column already there is left as it is: later
    /// releases widened several, and going back would fail or cut data.
    /// With pTabelasNovas given, a missing table is created only when it is one of them: a
    /// column of a module the database does not have is left out.
    void adicionaCamposHistoricos(std::span<const TCampoHistorico> pCampos,
                                  const std::optional<QStringList> &pTabelasNovas = std::nullopt);
    bool chaveContem(const QString &pTabela, const QString &pCampos);
    void passoSilencioso(const QString &pScript, bool pGravar,
                         const std::function<void()> &pAlteracoes);
    void apagaGatilhosEIndices(const QStringList &pTabelas);
    void numeraDespesasDeCobranca();
    /// Runs pBloco in a transaction of its own and commits; a failure undoes the block and is
    /// dropped, for the routines whose failure the step goes past.
    void tentaEmTransacaoPropria(const std::function<void()> &pBloco);
    /// pCampo takes pOrigem of the same row where it is NULL, when both columns exist.
    void copiaOndeNulo(const QString &pTabela, const QString &pCampo, const QString &pOrigem);
    void criaTabelaRelatorio(const QString &pTabela, const QString &pCampos);
    void preencheTabelaRelatorio(const QString &pScript, bool pGravar);

    std::vector<TPassoHistorico> m_passos;
    std::vector<QString> m_triggersDesligados;
    int m_errosRelatados = 0;
};

/// The entry of the historic upgrade: one upgrader on the connection, one run.
void AtualizaBaseDados(TFbConexao &PConexao, bool pSysIntegracao, TCallBack pCallBack,
                       TCallBackErro pCallBackErro);

namespace UAtualizaBaseDados {
/// The movement date "dd/mm/yyyy" the login sets for the rest of the run; the driver sets today's
/// when it is empty.
QString &DataMovimento();
} // namespace UAtualizaBaseDados
