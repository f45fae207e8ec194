#pragma once
// The parameter access object: the one way screens read and write the parameter tables. Company
// tables are read once and kept, per-branch tables are kept for the last branch asked, and the
// key-value parameters and field rules are read at every call.
#include "core/data/UCamposhabilitadosusuario.h"
#include "core/data/UCamposobrigatorios.h"
#include "parameters/company/UParaDiv.h"
#include "parameters/company/UParaDivEmp.h"
#include "parameters/company/UParacad.h"
#include "parameters/company/UParafat.h"
#include "parameters/company/UParafatemp.h"
#include "parameters/company/UParamtrocas.h"
#include "parameters/company/UParaproducao.h"
#include "parameters/company/UPerfilimposto_config.h"
// Company tables of purchases, sales, finance, SPED, deliveries, e-commerce and integration.
#include "parameters/company/UParaban.h"
#include "parameters/company/UParacmp.h"
#include "parameters/company/UParactb.h"
#include "parameters/company/UParacxa.h"
#include "parameters/company/UParaecom.h"
#include "parameters/company/UParaint.h"
#include "parameters/company/UParamentrega.h"
#include "parameters/company/UParamsped.h"
#include "parameters/company/UParapag.h"
#include "parameters/company/UParapesq.h"
#include "parameters/company/UPararec.h"
#include "parameters/company/UParatlm.h"

#include <QString>
#include <QVariant>

#include <optional>

class TFbConexao;

class TParametrosBO
{
public:
    /// The shared instance, always on the default connection: a caller with a connection of its
    /// own makes its own instance instead, so that no other caller's reads move to it.
    static TParametrosBO &getInstancia();
    static TParametrosBO &get() { return getInstancia(); }
    /// Forgets everything the shared instance holds; values handed out stay the callers'.
    static void DestroyInstancia();
    /// Gives the shared routines of core what they read of the parameters; once at start-up.
    static void RegistraServicosFuncoes();

    /// On the default connection, looked up at each call.
    TParametrosBO() = default;
    /// On pConexao, for this instance only.
    explicit TParametrosBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}
    virtual ~TParametrosBO() = default;

    /// The PARACAD row, read on first use and kept; an empty table gives empty parameters and is
    /// read again at the next call. Raises "Falha ao buscar paracad." + CR + the reason.
    TParacad ParaCad();
    /// The PARAFAT row, as ParaCad. Raises "Falha ao buscar parafat." + CR + the reason.
    TParafat ParaFat();
    /// The PARAMTROCAS row, as ParaCad; a failed read reaches the caller as the DAO raised it.
    TParamtrocas ParamTrocas();
    /// The PERFILIMPOSTO_CONFIG row, as ParaCad (all switches off when the table is empty).
    /// Raises "Falha ao buscar configurações do Perfil de Imposto." + CR + the reason.
    TPerfilimposto_config ConfigPerfilImposto();

    /// The branch's row, kept until another branch is asked; a branch without a row gives the
    /// constructor's values and is read again at the next call.
    /// Raises "Falha ao buscar ParaProducao." + CR + the reason.
    TParaproducao getParaProducao(const QString &pCodEmpresa);
    /// The same; a branch without a row gives an empty branch and -1 in every integer.
    /// Raises "Falha ao buscar parafatemp." + CR + the reason.
    TParafatemp getParaFatEmp(const QString &pCodempresa);

    /// Read at every call; an empty entry when the name (compared exactly) has no row.
    /// Raises "Falha ao buscar ParaDiv." + CR + the reason.
    TParaDiv getParaDiv(const QString &pParametro);
    /// Read at every call; none when the branch has no row of that name.
    /// Raises "Falha ao buscar ParaDivEmp." + CR + the reason.
    std::optional<TParaDivEmp> getParaDivEmp(const QString &pCodEmpresa, const QString &pParametro);
    /// Read at every call; a rule with Id 0 when there is none.
    /// Raises "Falha ao buscar CamposObrigatorios." + CR + the reason.
    TCamposobrigatorios getCamposObrigatorios(const QString &pRotina, const QString &pCampo);

    /// Updates the row or inserts it, in one transaction that also leaves a single row, then
    /// keeps the row read back.
    void AlteraOuInsereParacad(const TParacad &pParacad);
    void AlteraOuInsereParafat(const TParafat &pParafat);
    void AlteraOuInsereConfigPerfilImposto(const TPerfilimposto_config &pConfig);
    /// Updates the branch's row or inserts it; the row kept by getParaProducao is not refreshed.
    void AlteraOuInsereParaProducao(const TParaproducao &pParaProducao);
    /// Updates the branch's row or inserts it, then keeps the row read back.
    void AlteraOuInsereParafatEmp(const TParafatemp &pParafatEmp);

    /// Writes one PARADIV entry from a value given as text (or as a date or number): name and
    /// kind in capitals; "S", "C" and "B" texts in capitals except those of secrets, addresses
    /// and tokens, whose case is kept. A text that does not convert to "D", "F" or "I" raises
    /// EConvertError and writes nothing. pConexao: that connection for this call only.
    static void AlteraOuInsereParaDiv(const QString &pParametro, const QString &pTipo,
                                      const QVariant &pConteudo, TFbConexao *pConexao = nullptr);
    /// The same for one branch; "B" in capitals only with pUpperCase; "D" keeps the date alone.
    static void AlteraOuInsereParaDivEmp(const QString &pCodEmpresa, const QString &pParametro,
                                         const QString &pTipo, const QVariant &pConteudo,
                                         const QString &pLegenda, int pUtilizaPainelRegras,
                                         TFbConexao *pConexao = nullptr, bool pUpperCase = false);
    void AlteraOuInsereCamposObrigatorios(const QString &pRotina, const QString &pCampo,
                                          int pObrigatorio);
    /// All or nothing, in one transaction: true when every item was written; false for an
    /// empty list. A failure undoes the items written before it and raises "Houve um problema ao
    /// atualizar/inserir controle de acessos por usuários." + CR + reason + CR + class.
    bool AlteraOuInsereUsuariosComAcessosACamposDeTela(
        const TColCamposhabilitadosusuario &pColCamposHabilitados);
    /// False for pId below 1 or a blank user; true when nobody holds the field, else whether
    /// this user holds it.
    bool UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario);

    // Purchases, sales, finance, deliveries, banks and integration: read once and kept as
    // ParaCad (an empty table gives the model's own values and is read again at the next call);
    // a failed read raises "Falha ao buscar " + the name given + "." + CR + the reason.
    TParatlm ParaTlm();           // "paratlm"
    TPararec Pararec();           // "pararec"
    TParacmp ParaCmp();           // "paracmp"
    TParapag ParaPag();           // "parapag"
    TParapesq ParaPesq();         // "paraPesq"
    TParacxa Paracxa();           // "ParaCxa"
    TParactb ParaCtb();           // "ParaCtb"
    TParamentrega ParamEntrega(); // "paramentrega"
    TParabanco Paraban();         // "ParaBan"
    TParaint Paraint();           // "paraint"
    /// Read at every call; none when the branch has no row (a blank code: the table's first row).
    /// Raises "Falha ao buscar Paramsped." + CR + the reason.
    std::optional<TParamsped> getParamsped(const QString &pCodempresa);
    /// The branch's row, kept until another branch is asked; a branch without a row gives an
    /// empty model (no integration) and is read again at the next call.
    /// Raises "Falha ao buscar paraecom." + CR + the reason.
    TParaecom getParaecom(const QString &pCodEmpresa);
    /// Update the row or insert it, in one transaction that also leaves a single row, then keep
    /// the row read back.
    void AlteraOuInsereParatlm(const TParatlm &pParatlm);
    void AlteraOuInserePararec(const TPararec &pPararec);
    void AlteraOuInsereParaCxa(const TParacxa &pParacxa);
    void AlteraOuInsereParaBan(const TParabanco &pParaban);

protected:
    // The reads of the tables, one per table, so that a test can count them.
    virtual std::optional<TParacad> leParacad();
    virtual std::optional<TParafat> leParafat();
    virtual std::optional<TParamtrocas> leParamtrocas();
    virtual std::optional<TPerfilimposto_config> leConfigPerfilImposto();
    virtual std::optional<TParaproducao> leParaproducao(const QString &pCodEmpresa);
    virtual TParafatemp leParafatemp(const QString &pCodEmpresa);
    virtual TParaDiv leParaDiv(const QString &pParametro);
    virtual std::optional<TParaDivEmp> leParaDivEmp(const QString &pCodEmpresa,
                                                    const QString &pParametro);
    virtual TCamposobrigatorios leCamposObrigatorios(const QString &pRotina, const QString &pCampo);

    TFbConexao &conexao() const;

    virtual std::optional<TParatlm> leParatlm();
    virtual std::optional<TPararec> lePararec();
    virtual std::optional<TParacmp> leParacmp();
    virtual std::optional<TParapag> leParapag();
    virtual std::optional<TParapesq> leParapesq();
    virtual std::optional<TParacxa> leParacxa();
    virtual std::optional<TParactb> leParactb();
    virtual std::optional<TParamentrega> leParamentrega();
    virtual std::optional<TParabanco> leParaban();
    virtual std::optional<TParaint> leParaint();
    virtual std::optional<TParamsped> leParamsped(const QString &pCodempresa);
    virtual std::optional<TParaecom> leParaecom(const QString &pCodEmpresa);

private:
    TFbConexao *vConexao = nullptr; // not owned; null: the default connection
    std::optional<TParacad> vParaCad;
    std::optional<TParafat> vParaFat;
    std::optional<TParamtrocas> vParamTroca;
    std::optional<TPerfilimposto_config> vConfigPerfilImposto;
    std::optional<TParaproducao> vParaProducao;
    std::optional<TParafatemp> vParaFatEmp;

    struct TTabelasEmpresa
    {
        std::optional<TParatlm> vParaTlm;
        std::optional<TPararec> vParaRec;
        std::optional<TParacmp> vParaCmp;
        std::optional<TParapag> vParaPag;
        std::optional<TParapesq> vParaPesq;
        std::optional<TParacxa> vParacxa;
        std::optional<TParactb> vParaCtb;
        std::optional<TParamentrega> vParamEntrega;
        std::optional<TParabanco> vParaban;
        std::optional<TParaint> vParaInt;
        std::optional<TParaecom> vParaEcom;
    };
    TTabelasEmpresa m_tabelasEmpresa; // held objects of the entries from ParaTlm on
};
