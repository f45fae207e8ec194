#pragma once
// The users register: the CADUSUA rows every module of the line shares, each user's rights to
// the running module (access type, levels per menu option, replication to other users, import
// from another user), the operation types and code lists the user may use, fingerprints and
// identification card. The row, the rights, the replication and the operation types are written
// in one transaction, and so is a deletion.

#include "security/fingerprint/ClassSenhaBiometrica.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFDlgTpOperUsua;

/// A user of the replication list: MARCADOR "M" marks it, "D" or blank does not.
struct TPermissaoReplicacao
{
    QString USUARIO;
    QString MARCADOR = QStringLiteral(" ");
};

/// A row of the rights grid: one menu option and the box checked (-1 none, 0 "Sem Acesso",
/// 1 "Acesso/Consulta", 2 "Só Não Exclui", 3 "Acesso Total").
struct TLinhaAcesso
{
    QString EXTENSO;
    QString OPCAOMENU;
    int Marca = -1;
};

class TCadUsuarios : public QWidget
{
    Q_OBJECT
public:
    explicit TCadUsuarios(QWidget *pParent = nullptr);
    ~TCadUsuarios() override;

    /// The maker's company name: the Pipedrive option shows for that company only (empty:
    /// never). Installation setting.
    static void DefineEmpresaFabricante(const QString &pNome);
    /// No two users with the same password; off unless the installation turns it on.
    static void DefineSenhaUnica(bool pLigada);

    /// The menu whose options make the rights grid; without one, the main window's.
    void DefineMenuPrincipal(QMenuBar *pMenu) { vMenu = pMenu; }

    // Buttons of the operations.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void btnConsultarClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtImportarClick();
    void BtAcessoClick();
    void TipoAcessoClick();
    void ChkAlteraExcluiClienteClick();
    void btnAplicarPermissaoClick();
    void edtFiltrarChange();
    void BtAtivaTpOperUsuaClick();
    void CBAutorizaSolicitacaoClick();

    // Side functions: lookups of the codes, code lists, fingerprints, card, information.
    void CodVendedorChange();
    void CodVendedorExit();
    void CodEmpresaChange();
    void CodEmpresaExit();
    void CodCompradorChange();
    void CodCompradorExit();
    void CodPerfilCEChange();
    void CodPerfilCEExit();
    void btCodOpercAutorizadosClick();
    void BtnTpVendasClick();
    void BtnTpVendaOrcClick();
    void btnTpVendaCktClick();
    void btnTpLancaBancClick();
    void BtAutorPrecoClick();
    void BtCadDigitaisClick();
    void btnCartaoIdentificacaoClick();
    void btnInfImpOutrasFiliaisClick();
    void btnInfoCancFatAposPrazoClick();
    void btnVideoTreiClick();
    void BtListaClick();
    /// Workstations may not open the screen when PARACAD says so; false when it closed.
    bool PVerificaSomenteServidor();

    bool FValidaUsuario();
    bool FValidaSenha();
    bool FConfereSenha();
    /// Asks before abandoning an inclusion or alteration; true elsewhere.
    bool FConfirmaAbandono();
    void PExcluiUsuario();
    void PMostraDados();
    void PLimpaCampos();
    void PHabilitaCampos();
    void PDesabilitaCampos();
    void PHabilitaBotoes();
    void PHabilitaBotoesRegistro();

    // Rights of the running module.
    int FRetornaTipoAcesso(const QString &pUsuario) const;
    QString FRetornaAlfa(const QString &pUsuario) const;
    bool FExisteAcessoModulo(QString pUsuario) const;
    bool FExisteAcesso(const QString &pUsuario, const QString &pOpcao) const;
    QString FRetornaNivelAcesso(const QString &pUsuario, const QString &pSistema,
                                const QString &pOpcao) const;
    int FNivelAcessoPorExtenso(const QString &pUsuario, const QString &pExtenso) const;
    void PMontaArvoreMenu();
    void PMarcaNivelGrade(const QString &pExtenso, const QString &pNivel);
    void PMostraFiltroMenu();
    /// Double click or Enter on a grid cell (column 1 to 4 of the boxes).
    void EditaCelulaAcesso(int pLinhaGrade, int pColuna);
    void PDesmarcaReplicacao();
    /// The module code whose rights the screen edits.
    static QString SistemaAtual();

    /// The access type chosen (0 Total, 1 Total ao Módulo, 2 Personalizado).
    int TipoAcessoIndice() const;
    void DefineTipoAcesso(int pTipo);
    /// The rows of the grid, in EXTENSO order, filter or not.
    const std::vector<TLinhaAcesso> &LinhasAcesso() const { return cdsAcessos; }

    QString MOpcao;
    int MTipoAcesso = 0;
    QString MPrecosAutorizados;
    QString MTpVendasAutorizados;
    QString MTpVendasAutorizadosOrc;
    QString vTpVendasAutorizadosCkt;
    QString vTpLancBancario;
    QString MCodOpercAutorizados;
    TDigitais MDigitais;
    QString VUsuarioImp;
    bool MImportou = false;
    int vCodigoAleatorio = 0;
    int vCodigoAleatorioOld = 0;
    std::function<void()> vCallbackVerificaStatus_Vostrel;
    std::vector<TPermissaoReplicacao> SdsPermissao;
    TFDlgTpOperUsua *vDlgTpOperUsua = nullptr;
    /// The last key pressed (cleared by every key release).
    int MUltimaTecla = 0;
    int MTentativasSenha = 0;
    bool MRegistroExibido = false;

    // Controls.
    QLineEdit *Usuario;
    QLineEdit *Senha;
    QLineEdit *ReSenha;
    QLabel *lbReSenha;
    QLineEdit *Nome;
    QLineEdit *Lotacao;
    QLineEdit *Cargo;
    QLineEdit *RE;
    QLineEdit *Ramal;
    QLineEdit *Departamento;
    QLineEdit *Equipamento;
    QLineEdit *Impressora;
    QLineEdit *CodVendedor;
    QLineEdit *CodEmpresa;
    QLineEdit *CodComprador;
    QLineEdit *CodPerfilCE;
    QLineEdit *PercDescMax;
    QLineEdit *PercDescMaxCart;
    QLineEdit *PrazoMedioMax;
    QLineEdit *MaxDescLiq;
    QLineEdit *edtPercMaxDescontoCheckout;
    QLineEdit *TempoOcioso;
    QCheckBox *CBAutorizaOC;
    QCheckBox *CBAutorizaSolicitacao;
    QCheckBox *CBAutorizacaoDireta;
    QCheckBox *ChkHabilitaPrecodeCusto;
    QCheckBox *ckAutorizaLimCli;
    QCheckBox *ckGerente;
    QCheckBox *cbLiberaTroca;
    QCheckBox *cbAutorizaDesconto;
    QCheckBox *cbPodeBaixarCheque;
    QCheckBox *cbPodeEstornarCheque;
    QCheckBox *ChkAlteraExcluiCliente;
    QCheckBox *chkUtilizaPipedrive;
    QCheckBox *chkCancFaturamentoAposPrazo;
    QCheckBox *chHabilitado;
    QCheckBox *chbAprovaConfOc;
    QCheckBox *ckAlteraDescProd;
    QCheckBox *chkAlteraVoid;
    QCheckBox *CkImprimeVendaaPrazo;
    QCheckBox *chkAtualizaPrecoCustoVendaManual;
    QCheckBox *chkBaixaNegativacaoCliente;
    QCheckBox *chkExibeStatusVostrel;
    QCheckBox *chkImpOutrasFiliais;
    QCheckBox *chkAgendaEnvioXML;
    QCheckBox *Tipo51;
    QCheckBox *Tipo55;
    QRadioButton *MudarDataSim;
    QRadioButton *MudarDataNao;
    QButtonGroup *TipoAcesso;
    QTableWidget *grdAcessos;
    QWidget *pnlFiltro;
    QLineEdit *edtFiltrar;
    QButtonGroup *rgpMarcarTodos;
    QPushButton *btnAplicarPermissao;
    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *btnConsultar;
    QPushButton *BtLista;
    QPushButton *BtPesq;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtSair;
    QPushButton *BtImportar;
    QPushButton *BtAcesso;
    QPushButton *btCodOpercAutorizados;
    QPushButton *BtnTpVendas;
    QPushButton *BtnTpVendaOrc;
    QPushButton *btnTpVendaCkt;
    QPushButton *btnTpLancaBanc;
    QPushButton *BtAutorPreco;
    QPushButton *BtAtivaTpOperUsua;
    QPushButton *BtCadDigitais;
    QPushButton *btnCartaoIdentificacao;
    QPushButton *btnInfoCancFatAposPrazo;
    QPushButton *btnInfImpOutrasFiliais;
    QPushButton *btnVideoTrei;
    QComboBox *MostraVendedor;
    QComboBox *MostraEmpresa;
    QComboBox *MostraComprador;
    QComboBox *MostraPerfilCE;
    QLabel *lbStatus;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void keyReleaseEvent(QKeyEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void PExecutaOpcao();
    void PMostraRegistro();
    bool existeUsuario(const QString &pUsuario) const;
    bool haUsuarios() const;
    bool usaControleEntrega() const;
    void gravaUsuario();
    void gravaAcessos();
    void PReplicaAcessos(const QString &pUsuario, int pTipo);
    void PPintaGrade();
    void limpaEFoca(QLineEdit *pCampo);
    QList<QLineEdit *> camposNumericos() const;
    QMenuBar *menuPrincipal() const;
    QString nivelDaTela() const;

    /// Pads the code, finds it in the lookup; an unknown code shows its message and is cleared.
    void localizaCodigo(QLineEdit *pCodigo, QComboBox *pLista, int pTamanho,
                        const QString &pMensagem, bool pInformacao);
    void carregaListas();

    QMenuBar *vMenu = nullptr;
    bool vOfflineCliente = false;
    std::vector<TLinhaAcesso> cdsAcessos;
    std::vector<int> vLinhasVisiveis; // grid row -> index in cdsAcessos
    QList<QWidget *> vCampos;         // the editing controls
};
