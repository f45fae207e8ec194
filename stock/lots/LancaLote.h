#pragma once
// "Lançar lote": the quantity of one item of the invoice being typed spread over lots of the
// product. An exit takes lots with a free balance, earliest expiry first, with a proposal of
// how much from each; an entry through the firm's own document types lots with their dates, or
// a sale return picks the lots the returned order wrote off. OK hands the lots to the invoice
// screen's lot exchange table; nothing is written to the database here.
#include "catalog/products/ULotemovbaixa.h"
#include "stock/lots/InfLoteImpOrc.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TFbConexao;

/// The invoice being typed, as the lot entry screen reads it.
struct TNotaLancaLote
{
    // the invoice's order
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    // its operation
    QString TpOperacao;
    QString DevVenda;
    QString DevCmp;
    QString AtualEst;
    // the order being returned
    QString TipoPedidoDevolvido;
    QString CodPedidoDevolvido;
    bool DevolucaoVariosPedidos = false;
    /// The supplier linked to the invoice's customer.
    QString CodFornec;
    /// The unit the item is shown in, when the screen offers a unit choice.
    QString UnidadeTela;
    QDate DataMovimento;
};

/// What the lot entry screen needs of the invoice typing screen besides its lot exchange table:
/// the invoice, the candidate lots of the product (free balance above 0, earliest expiry
/// first) and the writing of the exchange table.
class IDigEmNfLancaLote : public IDigEmNfLotes
{
public:
    virtual TNotaLancaLote NotaLancaLote() const = 0;
    virtual std::vector<TLinhaMvLotesTmp> LotesCandidatos() const = 0;
    /// Empties the exchange table and writes these rows.
    virtual void GravaMvLotesTmp(const std::vector<TLinhaMvLotesTmp> &pLinhas) = 0;
};

/// The checks of a return of an invoice of several orders.
class IDevolucaoLotes
{
public:
    virtual ~IDevolucaoLotes() = default;
    /// The lots the returned invoice wrote off of the product.
    virtual TColLotemovbaixa buscaLotesNotaOriginal(const QString &pCodProd) = 0;
    virtual bool validaTotalLoteInformado(const QString &pCodProd, const QString &pCodLote,
                                          double pQuantidade) = 0;
    /// The message of the last refusal.
    virtual QString MensagemValidacao() const = 0;
    /// The lot belongs to one of the orders of the invoice; its dates come back.
    virtual bool validaLotesNFePedi(const QString &pCodProd, const QString &pCodLote,
                                    QDate &pDtFabricacao, QDate &pDtValidade) = 0;
};

enum class TEstadoTelaLote {
    teNenhum,
    teinclusao,
    teAlteracao,
    teConsulta,
    teConsultaQuePermiteIncluirFaltante
};

class TFLancaLote : public QDialog
{
public:
    /// pDevolucao only for returns of an invoice of several orders; not owned.
    TFLancaLote(TFbConexao &pConexao, IDigEmNfLancaLote &pDigEmNf,
                IDevolucaoLotes *pDevolucao = nullptr, QWidget *pParent = nullptr);

    // Set by the caller before each show.
    QString MAcao;
    QString vMascaraQtd;
    bool vModoConsulta = false;
    TEstadoTelaLote vModoTela = TEstadoTelaLote::teNenhum;
    int vID_ItemAtual = 0;
    QLabel *lbProduto;
    QLabel *TotalLancar;
    QLabel *QtdeDisponivel;

    QTableWidget *GridLote;
    QWidget *PGridPesq;
    QTableWidget *GridPesq;
    QLabel *SubTotal;
    QLabel *lbObs;
    QWidget *PBarraOp;
    QPushButton *btOk;
    QPushButton *btLimpar;
    QPushButton *btSair;

    /// What the screen does when shown: cleared grid, the item's lots or the proposals.
    void PAbreTela();
    /// Enter on a cell of the lot grid.
    void PEnterNaCelula(int pLinha, int pColuna);
    /// A row of the search list chosen (double click or Enter).
    void PEscolheLote(int pLinhaPesq);
    void PLimpaGradeLote();
    /// Insert key: a new row when the last one is filled.
    void PIncluiLinha();
    /// Delete key on the current row, after the question.
    void PExcluiLinhaLote();
    void btOkClick();
    QString Texto(int pLinha, int pColuna) const;
    void DefineTexto(int pLinha, int pColuna, const QString &pTexto);
    bool PesquisaVisivel() const;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TSaldoLote
    {
        QString CodLote;
        QDate DtFabricacao;
        QDate DtValidade;
        QString NumDocOrig;
        double Quantidade = 0;
        double QtdeBaixada = 0;
        double QtdeReservada = 0;
        double Livre() const { return Quantidade - QtdeBaixada - QtdeReservada; }
    };

    QString CodProduto() const;
    bool EhEntrada() const { return MNota.TpOperacao == QLatin1String("A"); }
    bool EhDevolucaoVenda() const { return EhEntrada() && MNota.DevVenda == QLatin1String("S"); }
    bool DevolucaoCompra() const { return MNota.DevCmp == QLatin1String("S"); }
    QString Formata(double pValor) const;
    QString ZeroFormatado() const { return Formata(0); }
    static std::optional<double> ValorDoTexto(const QString &pTexto);
    double ValorTotalLancar() const;
    void LeParametros();

    std::vector<TSaldoLote> FConsultaSaldos(const QString &pCodLote, bool pComDatas,
                                            const QString &pDtFab, const QString &pDtVal,
                                            bool pApenasLivres, bool pPorDocOrig = false);
    double FQuantidadeLoteOutrosItens(const QString &pCodLote);
    double FSaldoDisponivelLote();
    double FSaldoDisponivelTotal();
    void MostraSaldoDisponivel(double pSaldo);

    std::optional<double> FFatorConversao(bool &pMultiplica);
    std::optional<double> FConverteParaUnidadeEstoque(double pQuantidade);
    std::optional<double> FConverteParaUnidadeTela(double pQuantidade);

    void PCarregaLotesItem();
    int FPreencheGradeLote(const std::vector<TLinhaMvLotesTmp> &pTabela, bool pSugere);
    double PSugereQuantidadeLote(const TLinhaMvLotesTmp &pCandidato);
    void PAbrePesquisaLotes();
    void PFechaPesquisa();
    bool FLoteRepetido(int pLinha) const;
    void PAgrupaLotesRepetidos();
    void PGravaLotesTemporarios();
    void PSomaGrade();
    bool LinhaCompleta(int pLinha) const;
    void PAvanca(int pLinha, int pColuna);
    void PSelecionaCelula(int pLinha);
    bool FLoteBaixado(int pLinha, bool pDoPedidoDevolvido);
    double FQuantidadeBaixadaPedidoDevolvido(const QString &pCodLote);
    bool FValidaCelulaSaida(int pColuna, int pLinha);
    bool FValidaCelulaEntrada(int pColuna, int pLinha);
    bool FValidaData(int pLinha, int pColuna, const QString &pVazia, const QString &pInvalida);
    bool FProdutoAceitaFracao();

    TFbConexao &MConexao;        // not owned
    IDigEmNfLancaLote &MDigEmNf; // not owned
    IDevolucaoLotes *MDevolucao; // not owned
    TNotaLancaLote MNota;
    double MQtde = 0;
    QString MDoctoLote;
    int MLinhaGridLote = 0;
    bool MValidandoOk = false;
    bool MDatasFixas = true;
    int MConfLoteSaida = 0;
    int MAvisaNaoExisteLote = 0;
    QString MControleLote;
    std::vector<TSaldoLote> MQryLote;
    std::vector<TSaldoLote> MLinhasPesq;
    TColLotemovbaixa xColLoteMovBaixa;
};
