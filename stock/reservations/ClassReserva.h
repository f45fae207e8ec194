#pragma once
// Stock reservations of orders and quotations (RESERVASC, RESERVASI): the reserved quantity is
// blocked stock, kept in COMPPROD.QUANTBLOQUEADA by the table's triggers. No transaction here:
// the writes join the caller's.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TFbConexao;

class TItemReserva
{
public:
    virtual ~TItemReserva() = default;

    QString CodProd;
    double Quantidade = 0;
    double Preco = 0;
    QString Baixado;
    QString CodGrade;
};

class TItemReservaSerie : public TItemReserva
{
public:
    QString NumSerie;
    QString Contrato;
};

/// A reservation built in memory; writing it empties the item list.
class TReserva
{
public:
    explicit TReserva(TFbConexao &VfConexao, bool VfControleSerie = false)
        : Conexao(&VfConexao)
        , ControleSerie(VfControleSerie)
    {}

    TFbConexao *Conexao; // not owned
    int CodReserva = 0;
    QDate DataReserva;
    QString CodEmpresa;
    QString CodVendedor;
    QString CodCliente;
    QString Usuario;
    QString CodPedido;
    QString TipoPedido;
    QString CodOrc;
    bool ControleSerie = false;

    qsizetype Count() const { return static_cast<qsizetype>(vItens.size()); }
    TItemReserva *FRetornaItemReserva(qsizetype VfIndex) const;
    /// The last item of the same product and grade; none when none.
    TItemReserva *FRetornaItemReserva(const TItemReserva &VfItemReserva) const;
    TItemReservaSerie *FRetornaItemReservaSerie(qsizetype VfIndex) const;
    /// The item of the same product, grade and serial; none when none.
    TItemReservaSerie *FRetornaItemReservaSerie(const TItemReservaSerie &VfItemReservaSerie) const;
    /// A kit goes in as its components (times the kit's quantity); an item already there of the
    /// same product and grade takes the quantity instead of a new row.
    void PAdicionaItemReserva(std::unique_ptr<TItemReserva> VfItemReserva);
    /// The same, matching also the serial number.
    void PAdicionaItemReservaSerie(std::unique_ptr<TItemReservaSerie> VfItemReservaSerie);
    /// Appends as it stands: no kit explosion, no merging.
    void Acrescenta(std::unique_ptr<TItemReserva> pItem) { vItens.push_back(std::move(pItem)); }
    /// Hands the items over, leaving the list empty.
    std::vector<std::unique_ptr<TItemReserva>> RetiraItens() { return std::move(vItens); }

private:
    std::vector<std::unique_ptr<TItemReserva>> vItens;
};

class TClassReserva
{
public:
    TClassReserva() = delete;

    /// Raises "Erro ao obter próximo código para reserva." + CR + the reason.
    static int FGerarCodReserva(TFbConexao &VfConexao);
    static QDateTime FHoraDoBanco(TFbConexao &VfConexao);

    static bool FParametroValidaReservaParaPdv(TFbConexao &VfConexao);
    static bool FParametroReservaEstoqueParaPdv(TFbConexao &VfConexao);
    static bool FParametroUsaReservaParaFat(TFbConexao &VfConexao);
    static bool FParametroBaixaEstGrvPdvParaTlm(TFbConexao &VfConexao);
    static int FParametroTipoPrecoParaPdv(TFbConexao &VfConexao);
    static bool FParametroGeraReservaOrcCabe(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                             const QString &VfCodOrc);
    /// Orders reserve: no write-off on recording, ReservaEstoque and UsaReserva on.
    static bool FVerfificaSeGravaReserva(TFbConexao &VfConexao);
    static bool validarReservaOrcamento(TFbConexao &pConexao, const QString &pEmpresa,
                                        const QString &pCodOrc);
    static bool FGeraReservaCancelamento(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                         const QString &VfCodPedido);
    /// With ValidaReserva on, whether the stock can take the item (a kit: any one component).
    static bool FVerfificaSeGravaReservaItem(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                             const QString &VfCodProd, const QString &VfCodGrade,
                                             double VfQuantidade);
    static bool FRetornaSeProdutoEServico(TFbConexao &VfConexao, const QString &VfCodProd);
    static bool FProdutoGradeEspecial(TFbConexao &VfConexao, const QString &VfCodProd);
    /// One item per component with a product record, grade "0000", price by PrecoKit.
    static std::unique_ptr<TReserva> FRetornaComponentesKit(TFbConexao &VfConexao,
                                                            const QString &VfCodKit,
                                                            bool VfControleSerie);

    /// The reservation of an order's live items; nothing for a missing or cancelled order.
    static void PGravaReservaCabecalhoEItem(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                            const QString &VfCodPedido,
                                            const QString &VfTipoPedido,
                                            const QString &VfCodCLiente, bool VfControleSerie);
    /// Header (without order type) and items.
    static void PGravaReserva(TReserva &vfReserva);
    /// Header (or, when written already, its customer and seller) and items, marking serials.
    static void PGravaReserva(TReserva &vfReserva, bool vfCabecalhoJaGravado);
    /// One item of a written header; a kit as its goods components.
    static void PGravaReservaI(TFbConexao &VfConexao, int VpCodReserva, double VpQtde,
                               double VpPreco, const QString &VpCodProd,
                               const QString &VpCodGrade);
    /// Releases a reservation by its code.
    static void PExcluiReservas(TFbConexao &VfConexao, const QString &VpCodEmpresa,
                                int VpCodReserva);
    /// Releases the order's reservation and its serial marks.
    static void PExcluiReservas(TFbConexao &VfConexao, const QString &VpCodPedido,
                                const QString &VpTipoPedido, const QString &VpCodEmpresa);
    /// Takes a quantity out of a reserved item (all of it: deletes it); refuses more than is
    /// reserved. A serial passed along is released.
    static void PExcluiReservaItem(TFbConexao &VpConexao, int VpCodReserva,
                                   const QString &VpCodProd, const QString &VpCodGrade,
                                   const QString &VpNumSerie, const QString &VpCodEmpresa,
                                   int VpQuantidade);
    static void PLimpaReservaSemItem(TFbConexao &VfConexao, int VfCodReserva);

    /// 0 when none.
    static int FRetornaCodigoReserva(TFbConexao &VfConexao, const QString &vfCodEmpresa,
                                     const QString &VfCodPedido,
                                     const QString &VfTipoPedido = QString());
    static QStringList FRetornaListaCodigoReserva(TFbConexao &VfConexao,
                                                  const QString &vfCodEmpresa,
                                                  const QString &VfCodPedido);
    static QString FRetornaCodigoPedidoDeUmaReserva(TFbConexao &VfConexao,
                                                    const QString &VfCodEmpresa,
                                                    const QString &VfCodReserva);
    static bool FPedidoGerouReserva(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                    const QString &VfCodPedido);
    static bool FOrcamentoGerouReserva(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                       const QString &VfCodOrc);
    static bool FExisteOrcamentoNaNotaPedido(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                             const QString &VfCodPedido,
                                             const QString &VfCodCliente,
                                             const QString &VfTipoPedido);
    /// A reservation that no order made (or none at all) may be imported at the point of sale.
    static bool FValidaImportacaoReservaParaPdv(TFbConexao &VfConexao,
                                                const QString &VfCodEmpresa,
                                                const QString &VfCodReserva);
    static double FQuantReservadaPeloPDV(TFbConexao &VfConexao, const QString &VfCodPedido,
                                         const QString &VfCodProd, const QString &VfCodGrade);
};
