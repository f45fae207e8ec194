#pragma once
// Base of both database upgraders: idempotent operations on the Firebird catalogue, seed rows,
// the record of executed steps in SCRIPTS, and the progress and error callbacks towards the
// upgrade screen.
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

/// Shows pMensagem in status panel pPainel of the upgrade screen.
using TCallBack = std::function<void(const QString &pMensagem, int pPainel)>;
/// Receives an error context (operation and object) and the error text.
using TCallBackErro = std::function<void(const QString &pFuncao, const QString &pErro)>;

class TUtilsAtualizaBD
{
public:
    TUtilsAtualizaBD(TFbConexao &PConexao, TCallBack pCallBack, TCallBackErro pCallBackErro,
                     bool pSysIntegracao);
    virtual ~TUtilsAtualizaBD();
    TUtilsAtualizaBD(const TUtilsAtualizaBD &) = delete;
    TUtilsAtualizaBD &operator=(const TUtilsAtualizaBD &) = delete;

    // --- progress, transactions, errors and the step record ---

    void InformaProgresso(const QString &pMensagem, int pPainel);
    /// Begins when no transaction is open; inside one this object began it joins it; inside
    /// someone else's it nests as a save point. Confirm and cancel end only what this object
    /// began (the innermost save point, else its own transaction) and leave others' alone.
    void IniciaTransacao(int pId = 1);
    void ConfirmaTransacao(int pId = 1);
    void CancelaTransacao(int pId = 1);
    /// The number of the transaction open now; 0 when none is.
    quint64 TransacaoAberta() const;
    /// Ends the transaction open now (this object's levels first) unless it is pAlheia, the one
    /// that was open before the routine began: a routine ends only what it began.
    void EncerraTransacaoDesde(quint64 pAlheia, bool pConfirma);
    /// Rolls back, raises the error flag, tells the error callback; never raises itself.
    bool RegistraErro(const QString &pContexto, const QString &pErro);
    bool PossuiErro();
    void LimpaErro();
    bool FScriptPendente(const QString &pScript);
    bool FScriptBaseExecutado();
    void PGravaScript(const QString &pScript, bool pGrava);
    /// Runs one statement in a transaction of its own; a failure is recorded under pContexto and
    /// raised again. Bodies of procedures, triggers and EXECUTE BLOCK reach the server as
    /// written, whatever pCriaParametros says.
    void ExecutaSQL(const QString &pSQL, const QString &pContexto, bool pCriaParametros,
                    const TCondicao &pValores = {});
    /// Writes object pNome (procedure, trigger, exception) from the built-in text the new
    /// database also gets, through ExecutaSQL under pContexto: reported and raised on failure.
    void InstalaObjeto(const QString &pNome, const QString &pContexto);
    /// The same, for writers whose caller goes on: a failure is reported once more under
    /// pRotina as pTexto and the message, and not raised. False on failure.
    bool InstalaObjeto(const QString &pNome, const QString &pContexto, const QString &pRotina,
                       const QString &pTexto);
    /// The stock card's row procedure PKARDEX_PREENCHIMENTO; a failure is reported twice and not
    /// raised, so the calling step goes on.
    void AtualizaPKardex_Preencimento();
    /// The first row's pCampo as text; empty when there is no row. Errors reach the caller.
    QString ObtemValor(const QString &pTabela, const QString &pCampo,
                       const TCondicao &pCondicao = {});
    QString ObtemValor(const QString &pTabela, const QString &pCampo, const QString &pCondicao)
    {
        return ObtemValor(pTabela, pCampo, TCondicao(pCondicao));
    }

    static QVariant IIf(bool pCondicao, const QVariant &pVerdadeiro, const QVariant &pFalso);
    static QString PreencheZerosEsquerda(const QString &pTexto, int pTamanho);
    /// Throws EBase when pNovo contains pProcura (the replacement would never end).
    static QString SubstituiTexto(const QString &pTexto, const QString &pProcura,
                                  const QString &pNovo, bool pManterLargura);
    static bool ContemTexto(const QString &pProcura, const QString &pTexto);
    static QString Espacos(int pQuantidade);
    static QString CompletaDireita(const QString &pTexto, int pTamanho);
    static QString AlinhaDireita(const QString &pTexto, int pTamanho);

    // --- catalogue inspection ---

    /// pTipo: 0 domain, 1 table, 2 column, 3 index, 4 constraint (or the index backing one),
    /// 5 procedure, 6 trigger of the table, 7 generator, 8 column is NOT NULL, 9 exception,
    /// 10 a row of pTabela whose pNome equals pConteudo, 11 table description, 12 column
    /// description. Throws EBase for any other kind.
    bool VerificaExistencia(const QString &pNome, const QString &pTabela, int pTipo,
                            const QString &pConteudo = {});
    /// The column's domain, trimmed and upper case; empty when the column does not exist.
    QString RetornaTipoCampo(const QString &pTabela, const QString &pCampo,
                             const QString &pTipo = {});
    /// Blank-padded as the catalogue holds it; empty when there is none.
    QString RetornaNomeChavePrimaria(const QString &pTabela);
    QString RetornaNomeChaveUnica(const QString &pTabela);
    bool RetornaCamposIndice(const QString &pIndice, const QString &pCampos);
    bool ComparaChavePrimaria(const QString &pNome, const QString &pCampos);
    QStringList RetornaListaCamposIndice(const QString &pIndice);
    /// True when every item of pLista2 is in pLista1; false when either holds nothing but blanks.
    static bool ComparaCamposIndice(const QStringList &pLista1, const QStringList &pLista2);

    // --- structure operations ---

    bool fbAtualizaCampo(const QString &pTabela, const QString &pCampo, const QString &pDominio,
                         const QString &pNotNull, const QString &pDefault,
                         const QString &pDescricaoTabela = {}, const QString &pDescricaoCampo = {});
    bool fbAtualizaEstruturaCampo(const QString &pTabela, const QString &pCampo,
                                  const QString &pDominio, const QString &pNotNull,
                                  const QString &pDefault, bool pAtualizaNotNull,
                                  const QString &pDescricaoTabela = {},
                                  const QString &pDescricaoCampo = {});
    bool fbAtualizaEstruturaTabela(const QString &pTabela, const QString &pCampo,
                                   const QString &pDominio, const QString &pNotNull);
    bool fbAtualizaEstruturaDominio(const QString &pNome, const QString &pTipo,
                                    const QString &pComplemento);
    bool fbAtualizaNotNull(const QString &pTabela, const QString &pCampo, const QString &pNotNull);
    void VerificaDescricaoTabela(const QString &pTabela, const QString &pDescricao);
    void VerificaDescricaoCampo(const QString &pCampo, const QString &pTabela,
                                const QString &pDescricao);
    bool fbAtualizaDescricaoCampo(const QString &pCampo, const QString &pTabela,
                                  const QString &pDescricao);
    void ExcluiCampo(const QString &pTabela, const QString &pCampo);
    bool fbAtualizaGenerator(const QString &pNome, qint64 pValorMinimo = 0);
    bool fbAtualizaEstruturaIndex(const QString &pIndice, const QString &pTabela,
                                  const QString &pCampos, bool pUnico = false,
                                  bool pDecrescente = false);
    void ReCalculaIndice(const QString &pTabela);
    bool fbCriaConstraint(const QString &pTipo, const QString &pNome, const QString &pCampos,
                          const QString &pTabela, const QString &pCamposReferencia = {},
                          const QString &pTabelaReferencia = {});
    bool fbAtualizaEstruturaConstraint(const QString &pTipo, const QString &pNome,
                                       const QString &pCampos, const QString &pTabela,
                                       const QString &pCamposReferencia,
                                       const QString &pTabelaReferencia, bool pRegistraErro,
                                       const QString &pNaoUsado = {});
    bool fbExcluiConstraint(const QString &pNome, const QString &pTabela);
    /// The primary key pNome on pCampos, unless the table's key (of any name) already holds every
    /// one of them: a database made from the current dictionary may carry it under another
    /// name or widened by a later release, and a step must not narrow it again.
    void PGaranteChavePrimaria(const QString &pTabela, const QString &pNome,
                               const QString &pCampos);
    void PExcluiConstraint(const QString &pTabela, const QString &pNome);
    void pexcluirpk(const QString &pTabela);
    /// pTipo 0 to 5: BEFORE/AFTER INSERT, UPDATE, DELETE; 6 drops the trigger.
    bool fbAtualizaTrigger(const QString &pTabela, const QString &pTrigger, int pTipo,
                           const QString &pCorpo);
    bool fbAtualizaException(const QString &pNome, const QString &pMensagem);
    /// Off: makes the table's active triggers inactive and remembers them. On: makes active again
    /// those it made inactive (every trigger of the table when it remembers none), so a trigger
    /// that was inactive before stays so.
    void PAtivaTriggers(const QString &pTabela, bool pAtiva);

    // --- the column rule of the historic steps ---

    /// What a step asks of an existing column's NOT NULL flag.
    enum class TNulidade { Manter, NotNull, Anulavel };
    /// Adds pCampo to pTabela (a missing table is created with it). An existing column takes
    /// pDominio only when that loses nothing (FAlteracaoSemPerda): a column a later version made
    /// wider keeps its form. NOT NULL is set when asked (the rows get pDefault first), cleared
    /// only on Anulavel and never on a primary-key column.
    bool fbGaranteCampo(const QString &pTabela, const QString &pCampo, const QString &pDominio,
                        TNulidade pNulidade, const QString &pDefault = {});
    /// Whether the column of domain pAtual can take domain pNovo keeping every value: text to
    /// text not narrower (never VARCHAR to CHAR), an integer to a wider integer or to a double,
    /// a float to a double, a date to a timestamp, or the same type under another domain name.
    /// False for blobs and for every other change, and when either domain is unknown.
    bool FAlteracaoSemPerda(const QString &pAtual, const QString &pNovo);

    /// "Exceção: " and the text, or the duplicate-key text when the error is one.
    static QString TraduzErroChavePrimaria(const QString &pTabela, const QString &pErro);

    // --- seed data ---

    /// pOperacao "A" update (SET pCampos, WHERE the condition), "I" insert (values or a SELECT),
    /// anything else delete. Values of the fragments travel in the condition's parameters.
    bool fbAtualizaDados(const QString &pOperacao, const QString &pTabela, const QString &pCampos,
                         const TCondicao &pValoresOuCondicao);
    bool fbAtualizaDados(const QString &pOperacao, const QString &pTabela, const QString &pCampos,
                         const QString &pValoresOuCondicao)
    {
        return fbAtualizaDados(pOperacao, pTabela, pCampos, TCondicao(pValoresOuCondicao));
    }
    void AtualizaParaDiv(const QString &pIdDescricao, const QString &pTipo, const QString &pValor,
                         bool pSobrescreve);
    /// True when a row was inserted, false when an existing one was updated.
    bool AtualizaVarCoRel(const QString &pTabela, const QString &pCampo, const QString &pNomeForm,
                          const QString &pDescricao, int pTamanho, const QString &pMascara,
                          bool pCalculado, const QString &pFormula, bool pTotalCol);
    void AtualizaVideoTreinamento(const QString &pNomeForm, const QString &pUrlVideo);
    /// pSenha already in the stored password encoding.
    void AlteraSenhaUsuario(const QString &pEmpresa, const QString &pUsuario,
                            const QString &pSenha);
    bool UsaEstoqueLocal();
    void PTrataIntegracao(int pValor);

    // --- fiscal web-service and schema tables ---

    void PAlterarWebServiceVersao(const QString &pUF, const QString &pTipoWS,
                                  const QString &pTipoAmbiente, const QString &pURL,
                                  const QString &pVersao);
    void PAlterarWebService(const QString &pUF, const QString &pTipoWS,
                            const QString &pTipoAmbiente, const QString &pURL);
    void PAlterarWebServiceNFCe(const QString &pUF, const QString &pTipoWS,
                                const QString &pTipoAmbiente, const QString &pURL,
                                const QString &pVersao);
    void PAlterarWebServiceNFSE(int pIdPrefeitura, const QString &pPortalFiscal,
                                const QString &pUrlProducao, const QString &pUrlHomologacao);
    void PAlterarWebServicePARANFSEWS(int pIdPrefeitura, int pTipoWebService,
                                      const QString &pPortalFiscal,
                                      const QString &pPortalFiscalHomologacao,
                                      const QString &pUrlProducao, const QString &pUrlHomologacao);
    void AlterarWebServiceCTe(const QString &pUF, const QString &pAmbiente, const QString &pTipo,
                              const QString &pURL, const QString &pVersao);
    void AlterarWebServiceMDFe(const QString &pUF, const QString &pAmbiente, const QString &pTipo,
                               const QString &pURL, const QString &pVersao);
    void AlteraCTeXSD(int pId, int pOrdem, const QString &pNomeArquivo, const QString &pVersao);
    void AlteraMDFeXSD(int pId, int pOrdem, const QString &pNomeArquivo, const QString &pVersao);
    void AlteraTraducaoExcecoes(int pId, const QString &pCodigo, const QString &pExcecao,
                                const QString &pRetorno);

    // --- offline-integration triggers and primary-key rebuilds ---

    void CriaTriggersIntegracao(const QString &pTabela, const QString &pCampos);
    void AtualizaChavePrimariaRELPRFO();
    void AtualizaChavePrimariaCSOSN_PROD();
    void AtualizaChavePrimariaSUBGRADE();
    void AtualizaChavePrimariaLIQRECEBERCONV();
    void AtualizaChavePrimariaLOCALIZACAOESTOQUEFILIAL();
    void AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST();

    /// Before a key is widened: the integration journal's waiting rows get the new key columns
    /// (in the caller's transaction).
    void AtualizaIntegracaoCamposPK(const QString &pTabela, const QString &pCampos);

    // Steps and drivers of the descendants use these.
    std::unique_ptr<TQueryBdeDbExpress> qryAtualizacao; ///< made and freed by the driver
    TCallBack vCallback;
    TCallBackErro vCallBackErro;
    bool vPossuiErro = false;
    bool vSysIntegracao = false;
    std::unique_ptr<TQueryBdeDbExpress> UpdateSQL; ///< the last step record written
    TFbConexao &vConexao;
    QString gsObtemValor;
    QString MFiliaisNaoConfiguradas_RegTribut;

protected:
    /// Runs pPasso; a failure is recorded under pContexto ("Exceção: " and its text) and raised
    /// again.
    template <class F> void registrando(const QString &pContexto, F &&pPasso)
    {
        try {
            pPasso();
        } catch (const std::exception &e) {
            RegistraErro(pContexto, QStringLiteral("Exceção: ") + mensagemDe(e));
            throw;
        }
    }
    /// Runs one statement inside the upgrader's transaction (begun when none is open) and commits.
    void executaNaTransacao(const QString &pSql, const TCondicao &pValores = {});

private:
    struct TChaveAlvo;
    /// False when nothing of this object's was open to end.
    bool encerraTransacao(bool pConfirma);
    void atualizaWebServiceDocumento(const QString &pTabela, const QString &pContexto,
                                     const QString &pUF, const QString &pAmbiente,
                                     const QString &pTipo, const QString &pURL,
                                     const QString &pVersao);
    void atualizaXsd(const QString &pTabela, const QString &pContexto, int pId, int pOrdem,
                     const QString &pNomeArquivo, const QString &pVersao);
    /// Runs one statement in the transaction already open, without ending it.
    void executaAberto(const QString &pSql, const TCondicao &pValores = {});
    bool criaChavePrimaria(const QString &pNome, const QString &pCampos, const QString &pTabela,
                           bool pRegistraErro);
    void reconstroiChavePrimaria(const TChaveAlvo &pAlvo, const std::function<void()> &pAntes = {});
    void alteraAtivacaoTrigger(const QString &pTrigger, bool pAtiva);
    /// Commits this object's open work, so that a trigger switch commits on its own; raises
    /// inside someone else's transaction, where the switch would not take effect.
    void encerraAntesDeDesligarTriggers(const QString &pTabela);
    void atualizaWebServiceNfe(const QString &pTabela, const QString &pContexto, const QString &pUF,
                               const QString &pTipoWS, const QString &pTipoAmbiente,
                               const QString &pURL, const std::optional<QString> &pVersao);
    std::optional<QVariant> valorIntegracao();
    void restauraIntegracao(const std::optional<QVariant> &pValor);
    void gravaIntegracao(const QVariant &pValor);

    quint64 m_transacaoPropria = 0;  ///< number of the open transaction this object began
    quint64 m_transacaoDosNiveis = 0; ///< someone else's transaction holding our save points
    int m_niveisSalvos = 0;
    quint64 m_transacaoDesfeita = 0; ///< where the failure under way already undid a level
    std::map<QString, QStringList> m_triggersDesativados;
};

/// Splits a comma-separated column list, drops blanks, checks each name, upper case.
QStringList camposDaLista(const QString &pCampos);
/// A text literal for DDL that cannot take parameters (defaults, descriptions, messages).
QString literalSql(const QString &pValor);
