#pragma once
// "Importa Transferência com Estoque em Trânsito": the transfers of the branch whose exit was
// confirmed and that were neither received nor made into a document yet. Reads only.
#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class TFbConexao;

enum class TTipoImportaEstoque { tET };

struct TItemEstoqueTransito
{
    QString CodProd;
    QString Descricao;
    double Quantidade = 0;
};

struct TEstoqueImportado
{
    QString CodDocumento; ///< empty: nothing imported
    QString CodEmpresaOrigem;
    std::optional<std::vector<TItemEstoqueTransito>> CDSItens;
};

class TFImportarEstoqueTransito : public QDialog
{
    Q_OBJECT
public:
    /// pCodEmpresa: the logged-in branch.
    TFImportarEstoqueTransito(TFbConexao &pConexao, const QString &pCodEmpresa,
                              QWidget *pParent = nullptr);

    /// The transfer under the cursor with its items, once closed with OK.
    TEstoqueImportado FImportaEstoque(TTipoImportaEstoque pTipoImportacao);
    /// The products of the marked transfers, one row per product with the summed quantity.
    std::vector<TItemEstoqueTransito> FRetornaListaProdutos();

    QTableWidget *GridEstoque;
    QTableWidget *GridItens;
    QLabel *LbTotalRegistro;
    QLabel *LbTotalMarcado;
    QPushButton *BtExportar;
    QPushButton *BtSair;
    QMenu *PopGridEstoque;
    QAction *MarcarTodos;
    QAction *DesmarcarTodos;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TTransferencia
    {
        QString Marcador;
        QString Documento;
        QDate DataTransferencia;
        QString EmpOrigem;
        QString EmpDestino;
    };

    void carregaTransferencias();
    std::vector<TItemEstoqueTransito> leItens(const QString &pDocumento) const;
    void CarregaItensTransferencia();
    void alternaMarcador();
    void marcaTodos(bool pMarca);
    void AtualizaTotais();
    void mostraTransferencias();
    void abrePopup(const QPoint &pPosicao);

    TFbConexao &vConexao;
    QString vCodEmpresa;
    std::vector<TTransferencia> vTransferencias;
    std::vector<TItemEstoqueTransito> vItens;
    int MTotalMarcado = 0;
    int MTotalRegistro = 0;
    int Cont = 0;
};
