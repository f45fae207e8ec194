#pragma once
// "Reserva de Seriais": the serials of a serial-controlled product that go with one item of an
// order, picked by hand, oldest first or read with an optical reader. The orders whose serials
// it offers are one order, or with it the order it was imported from, grouped by branch and
// order type for the search. Nothing is written: the caller records the choice.
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFbConexao;

namespace ReservaSeriais {

class TInformacoesPedido
{
public:
    QString FCodEmpresa;
    QString FTipoPedido;
    QString FCodPedido;
};

class TColecaoInformacoesPedido
{
public:
    void Add(const TInformacoesPedido &vfPedido) { FListaPedidos.push_back(vfPedido); }
    /// A bad index leaves the list as it is.
    void Delete(int vfIndice);
    void Clear() { FListaPedidos.clear(); }
    int Count() const { return static_cast<int>(FListaPedidos.size()); }
    /// Throws std::out_of_range outside the list.
    const TInformacoesPedido &Pedido(int vfIndice) const;

    /// The distinct branches, in order of first appearance.
    QStringList FRetornaCodEmpresas() const;
    /// The distinct order types of the branch.
    QStringList FRetornaTiposDePedido(const QString &vfCodEmpresa) const;
    /// The distinct order codes of the branch and type.
    QStringList FRetornaCodigosDePedido(const QString &vfCodEmpresa,
                                        const QString &vfTiposDePedido) const;
    /// Each value as an SQL text literal (inner quotes doubled), joined by "," without blanks.
    static QString FRetornaStringParaInDaQuery(const QStringList &Lista);

private:
    std::vector<TInformacoesPedido> FListaPedidos;
};

struct TInformacoesProduto
{
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString TipoPedidoOri;
    QString CodPedidoOri;
    QString CodProduto;
    int Id_Item = 0;
    int Quantidade = 0;
};

enum class TEstadoTela {
    tpNenhum,
    tpinclusao,
    tpAlteracao,
    tpConsulta,
    tpinclusaoParcial,
    tpConsultaQuePermiteIncluirFaltante
};

/// A serial the caller chose: "serial", with "CodProd" for orders of type "55" (whose selection
/// holds several products) and the movement date when the caller has it.
struct TSerialSelecionado
{
    QString serial;
    QString CodProd;
    QDateTime dt_movimento;
};
using TSeriaisSelecionados = std::vector<TSerialSelecionado>;

} // namespace ReservaSeriais

class TFReservaSeriais : public QDialog
{
public:
    explicit TFReservaSeriais(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// True when the user confirmed or cancelled (cancel leaves the selection as it was); false
    /// when nothing could be offered or the check after confirmation failed.
    bool fBuscaSeriais(ReservaSeriais::TSeriaisSelecionados &VFSeriaisSel,
                       const QString &VFCodEmpresa, const QString &VFTipoPedido,
                       const QString &VFCodPedido, const QString &VFCodProduto, int VfId_Item,
                       int VFQuant);
    bool fBuscaSeriais(ReservaSeriais::TSeriaisSelecionados &VFSeriaisSel,
                       const ReservaSeriais::TInformacoesProduto &VfInformacaoProduto,
                       ReservaSeriais::TEstadoTela VfEstadoTela);
    /// The orders whose serials are offered; not owned.
    bool fBuscaSeriais(ReservaSeriais::TSeriaisSelecionados &VFSeriaisSel,
                       const ReservaSeriais::TInformacoesProduto &VfInformacaoProduto,
                       ReservaSeriais::TEstadoTela VfEstadoTela,
                       const ReservaSeriais::TColecaoInformacoesPedido *VfColecaoPedidos);
    /// False when the serials linked to the order were looked for and none was found.
    bool ExisteContSer() const { return MExiteContSer; }
    ReservaSeriais::TEstadoTela Modo() const { return MOpcao; }

    /// Number of marked rows.
    int FQuantidadeMarcada() const;
    bool Marcado(int pLinha) const;
    /// Automatic choice: from the top, while fewer rows are marked than asked.
    void BtProcessarClick();
    void BtDesmarcarClick();
    /// Manual choice: toggles the mark of a row; a mark is only added while rows are missing.
    void AlternaMarca(int pLinha);
    /// Optical reader: the serial typed in the row, as Enter takes it.
    void PLeituraSerial(int pLinha);
    void BtOkClick();

    QLineEdit *EPedido;
    QLineEdit *EProduto;
    QLineEdit *EQuant;
    QTableWidget *SgSeriais;
    QRadioButton *RbManual;
    QRadioButton *RbAutomatico;
    QRadioButton *RbLeitor;
    QPushButton *BtProcessar;
    QPushButton *BtDesmarcar;
    QPushButton *BtOk;
    QPushButton *BtCancel;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TSerialDisponivel
    {
        QString numSerie;
        QDateTime dtMovimento;
    };

    void PHabilitaControles(bool pHabilita);
    void PLimpaGrade();
    void PMarca(int pLinha, bool pMarca);
    QString TextoSerial(int pLinha) const;
    void PPreencheLinha(int pLinha, bool pMarca, const QString &pSerial, const QDateTime &pData);
    bool FSerialJaMarcado(const QString &pSerial, int pLinhaAtual) const;
    bool FProdutoControlaSerie();
    bool FCarregaSeriaisDisponiveis();
    bool FCarregaSeriaisVinculados();
    void FConsultaSeriais(bool pVinculados);
    void PPreencheGradeDisponiveis();
    void PPreencheGradeSelecionados();
    bool FValidaLinhaSerial(int pLinha);
    bool FValidaMovimentoSerial(const QString &pSerial, const QString &pTipoMov,
                                const QString &pDocumento, const QString &pMotivo, bool pMotivoNulo,
                                const QString &pDoctoReserva);
    bool FSerialBloqueado(const QString &pSerial);
    bool FPedidoDaColecao(const QString &pCodPedido) const;
    void RdSelecionarClick();
    bool SelecaoDoProduto(const ReservaSeriais::TSerialSelecionado &pSerial) const;

    TFbConexao &MConexao; // not owned
    QString MCodPedido;
    QString MCodEmpresa;
    QString MTipoPedido;
    QString MCodProd;
    int MID_Item = 0;
    int MQuant = 0;
    bool MExiteContSer = true;
    bool MValidandoOk = false;
    bool MFalhaContagem = false;
    bool MTemSerialBloq = false;
    QString MControleSerieParafat;
    ReservaSeriais::TSeriaisSelecionados *OpSeriaisRel = nullptr;
    ReservaSeriais::TEstadoTela MOpcao = ReservaSeriais::TEstadoTela::tpNenhum;
    const ReservaSeriais::TColecaoInformacoesPedido *objColecaoPedidos = nullptr;
    ReservaSeriais::TInformacoesProduto MInfoProd;
    std::vector<TSerialDisponivel> MDisponiveis;
    QButtonGroup *RdSelecionar;
};
