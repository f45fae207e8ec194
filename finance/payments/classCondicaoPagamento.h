#pragma once
// What the generation of receivables or payables needs of one document: branch, document and
// origin, agent, payment condition, the instalments the user typed, values, dates and links.
#include <QDateTime>
#include <QList>
#include <QString>

enum TTipoPagamento { tpPagamento, tpPrevisaoPagamento };
enum TVinculo { tvNull, tvConvenio, tvFinanceira, tvCartao, tvParcelas };

/// One instalment typed by the user.
class TParcelas
{
public:
    TParcelas() = default;
    TParcelas(const QString &pTipoDocto, const QString &pCodDocto, const QDateTime &pDataVencimento,
              double pValor, double pDesconto)
        : TipoDocto(pTipoDocto)
        , CodDocto(pCodDocto)
        , DataVencimento(pDataVencimento)
        , Valor(pValor)
        , ValorDesconto(pDesconto)
    {}

    int NumParcela = 0;
    QString TipoDocto;
    QString CodDocto;
    QDateTime DataVencimento;
    double Valor = 0.0;
    double ValorDesconto = 0.0;
};

// Names another unit also declares.
namespace classCondicaoPagamento {

enum TTipoOrigem { tpVenda, tpAvulso };

class TColParcelas : public QList<TParcelas>
{
public:
    using QList<TParcelas>::QList;
    const TParcelas &getParcela(qsizetype Item) const { return at(Item); }
    /// The sum of Valor.
    double TotalParcelas() const;
    bool LimpaColecao()
    {
        clear();
        return true;
    }
};

} // namespace classCondicaoPagamento

class TCondicaoPagamento
{
public:
    double ValorTotal = 0.0;
    double ValorDesconto = 0.0;
    double VlrIrrfPisCofins = 0.0;
    int CodProjeto = 0;
    QString CodEmpresa;
    QString NumOrd;
    QString CodOper;
    QString CodAgente; ///< customer (receivables) or supplier (payables)
    QString CodPrazo;
    QString CodBanco;
    QString CodCarteira;
    QString TipoDoc;
    QString CodVendedor;
    QString ContaCaixa;
    QString TipoPedido;
    QString Documento;
    QString DocumentoOrigem;
    QString TipoPedidoOrigem;
    classCondicaoPagamento::TColParcelas ColecaoParcelas;
    QDateTime DataEmissao; ///< instalments due on it are paid on the spot
    TVinculo Vinculo = tvNull;
    QString CodVinculo;
    QString CodPlanoVinculo;
    QString CodFormaVinculo;
    double ValorSeguroVinculo = 0.0;
    double ValorTacVinculo = 0.0;
    double ValorTacLojaVinculo = 0.0;
    QString Observacao;
    QString CodMoeda = QStringLiteral("01");
    QString NossoNumero;
    QString Usuario;
    QString CodTurno;
    QString Sistema;
    QDateTime DataMov;
    QString CentroCusto;
    QDateTime Dt_Entrada;
    QString CodEmpresaLogadaECF;
    QString NumCupomECF;
    TTipoPagamento TipoPagamento = tpPagamento;
    classCondicaoPagamento::TTipoOrigem TipoOrigem = classCondicaoPagamento::tpVenda;
    int QtdeParcelasExistentes = 0;
    QString IdentificadorOS;
    double TotalValorVenda = 0.0;
    bool PrazoInformadoNoPedidoImportado = false;
    double DescontoISSRetido = 0.0;
    double AliqISSRetido = 0.0;
    double AliqIRRFRetido = 0.0;
    double AliqPisRetido = 0.0;
    double AliqCofinsRetido = 0.0;
    double AliqCSLLRetido = 0.0;
    QString CodAutorizacao;
    QString DoctoAutorizacao;

    /// False only for no instalments with a condition code.
    bool InformouParcelas() const;
    /// The instalments due on the issue date.
    double TotalAVista() const;
    /// The other instalments.
    double TotalAPrazo() const;
};
