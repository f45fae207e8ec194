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
    /// The key, unless the table's primary key already holds all of pCampos.
    void chavePrimariaHistorica(const QString &pTabela, const QString &pNome,
                                const QString &pCampos);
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
