#pragma once
// The seller register: modes, navigation, the search panel, the field checks and lookups, the
// saving and deletion with the rules of each seller type, and the side screens it opens.
// The stored passwords never reach the screen: their fields start empty and a password is only
// written when it was typed again.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TFbConexao;
class TFCdPracTr;
class TCadCid;
class TFrmCadMetaVend;

class TFCdVende : public QWidget
{
    Q_OBJECT
public:
    TFCdVende(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFCdVende() override;

    /// The seller types in the order of the type group, with their letters.
    enum TTipo { tvVendedor, tvAtendente, tvColaboradores, tvSupervisor, tvPreposto, tvRede };

    // The data panel.
    QWidget *PainelDados;
    QLineEdit *CodVendedor;
    QLineEdit *Nome;
    QCheckBox *ckDesativado;
    QLineEdit *Cep;
    QPushButton *btnCep;
    QLineEdit *Endereco;
    QLineEdit *Bairro;
    QLineEdit *Estado;
    QLineEdit *CodCidade;
    QComboBox *MostraCidade; // data: CODCIDADE
    QPushButton *BtIncluiCidade;
    QLineEdit *CodPraca;
    QComboBox *MostraPraca; // data: CODPRACA
    QPushButton *BtIncluiPraca;
    QLineEdit *Telefone;
    QLineEdit *Comissao;
    QLineEdit *HoraIni;
    QLineEdit *HoraFim;
    QLineEdit *Email;
    QLineEdit *CodTipoPes;
    QComboBox *MostraTipoPes; // data: "F" or "J"
    QLineEdit *CgcCpf;
    QLineEdit *InscEst;
    QLabel *lblIE;
    QLineEdit *Rg;
    QLineEdit *Senha;
    QLabel *lblSenha;
    QLineEdit *SenhaFarmPop;
    QLabel *lblSenhaFarmPop;
    QGroupBox *TipoVendedor;
    QButtonGroup *TiposVendedor; // ids: TTipo
    QLabel *lblSupervisor;
    QLineEdit *CodSupervisor;
    QComboBox *MostraSupervisor;
    QLabel *lblVendedorResponsavel;
    QLineEdit *CodVendedorResponsavel;
    QComboBox *MostraVendedorResponsavel;
    QLabel *lblLinks;
    QLineEdit *LinksForcaVendaPrepostos;
    QLineEdit *CodEmpresa;
    QComboBox *MostraEmpresa;
    QCheckBox *ckMudaPreco;
    QComboBox *CBPrecoVendedor; // data: PRECOVENDEDOR
    QLineEdit *CodBarrasVend;
    QGroupBox *GbRotas;
    std::array<QLineEdit *, 10> CodRota;    // CodRota, CodRota2 ... CodRota9, CodRota0
    std::array<QComboBox *, 10> MostraRota; // data: CODROTA
    // Network marketing and the supplier of a seller.
    QWidget *pnlNetworkMarketing;
    QSpinBox *Nivel;
    QPushButton *btnComissao;
    QLabel *lblFornec;
    QLineEdit *CodFornec;
    QLineEdit *MostraFornec;
    QPushButton *btnImportar;

    // The search panel.
    QWidget *PainelPesquisa;
    QLineEdit *Vendedor;
    QLineEdit *CodPracaPesq;
    QComboBox *MostraPracaPesq;
    QGroupBox *rgrTipoVend;
    QButtonGroup *TiposPesquisa; // 0 "Todos" ... 5 "Preposto"
    QPushButton *btnPesquisar;
    QTableWidget *GridVendedor;

    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *BtCons;
    QPushButton *BtLista;
    QPushButton *BtPesq;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtAnterior;
    QPushButton *BtProximo;
    QPushButton *BtVoltar;
    QPushButton *BtSair;
    QPushButton *btnVideoTrei;
    QPushButton *btMeta;
    QPushButton *BtEtiquetas;
    QLabel *Status1;
    QLabel *Status2;

    QString Modo() const { return MOpcao; }

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    // Start-up and states.
    void criaTela();
    void carregaListas();
    void InicializaBotoes();
    void PExecutaOpcao(const QString &pOpcao);
    void ajustaPrepostos();
    bool temVendedores();
    void aplicaNivelConsulta();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa();
    void PMostraDados(const QString &pCodigo);
    void navega(int pPasso);
    QStringList codigos() const;

    // Field checks; true when the field passes.
    bool CodVendedorExit();
    bool NomeExit();
    bool CodTipoPesExit();
    bool CgcCpfExit();
    bool InscEstExit();
    bool EstadoExit();
    bool CodCidadeExit();
    bool BairroExit();
    bool ComissaoExit();
    bool HoraExit(QLineEdit *pCampo, const QString &pMensagem);
    bool EmailExit();
    bool CodBarrasVendExit();
    bool CodPracaExit();
    bool CodRotaExit(int pIndice);
    bool CodSupervisorExit();
    bool CodVendedorResponsavelExit();
    bool CodEmpresaExit();
    bool CodFornecExit(bool pAbrePesquisa);
    bool LinksExit();
    void CepExit(bool pComEnter);
    void BuscaCep();
    void defineTipoPessoa(const QString &pTipo, bool pFoca);
    void marcaObrigatorios();

    // Seller types, saving and deletion.
    int tipo() const;
    void TipoVendedorClick();
    void mostraFornecedor(bool pVisivel);
    void BtOkClick();
    void gravaDados();
    void PExclui(bool pDaPesquisa);
    void aposExclusao();
    void BtCancelarClick();

    // Search.
    void BtPesqClick();
    void btnPesquisarClick();
    void Voltacons(const QString &pCodigo);
    void BtVoltarClick();
    void mostraControlesPesquisa(bool pMostra);

    // Side screens.
    void BtListaClick();
    void btnVideoTreiClick();
    void btMetaClick();
    void BtEtiquetasClick();
    void btnComissaoClick();
    void btnImportarClick();
    void BtIncluiCidadeClick();
    void BtIncluiPracaClick();

    bool trataTecla(QObject *pObjeto, int pTecla);
    QString digitosCgcCpf() const;

    TFbConexao &vConexao;
    QString MOpcao; // "", "I", "A", "E", "C", "P"
    bool MPesquisou = false;
    QString MCGCCPF;       // as stored
    QString m_codigoAtual; // the seller on screen
    bool m_fabricante = false;
    bool m_networkMarketing = false;
    bool m_integracao = false;
    bool m_usaVendedor2 = true;
    bool m_offlineCliente = false;
    bool m_controlaSenha = false;
    bool m_farmaciaPopular = false;
    bool m_bloqIeInvalida = false;
    bool m_cpfDuplicadoSoAvisa = false;
    bool m_senhaDigitada = false;
    bool m_senhaFarmPopDigitada = false;
    std::map<QObject *, std::function<bool()>> m_saidas; // the check of each field left with Enter
    QPointer<TFCdPracTr> m_telaPraca;
    QPointer<TCadCid> m_telaCidade;
    QPointer<TFrmCadMetaVend> m_telaMetas;
};

namespace FCdVende {
/// The one register open, cleared when it closes.
extern QPointer<TFCdVende> Instancia;
/// The register, created on first use.
TFCdVende &Abre(TFbConexao &pConexao);
} // namespace FCdVende
