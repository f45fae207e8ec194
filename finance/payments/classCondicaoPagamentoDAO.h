#pragma once
// The payment-term engine: works out the instalments of a document from its payment term
// (CONDPAG) and its agreement, card company or finance company, and writes them as receivables
// (DOCUREC, MOVIREC, ENCELIQ) or payables (DOCUPAG, MOVIPAG).
#include "finance/payments/classCondicaoPagamento.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

class TFbConexao;
class TFormaPagamentoPelvora;
class TQueryBdeDbExpress;

struct TInformacaoAdicional
{
    QString NumDocOrig;
    QString TipoVinculo;
    double TaxaRetencao = 0.0;
};

struct TRecordSistema
{
    QString CodEmpresa;
    QString Usuario;
    QString Sistema;
    QDateTime DataMov;
};

struct TRecordCartCon
{
    QString CodCliente;
    QString CodPrazo;
    double PercDesc = 0.0;
    int DiasCompensacao = 0;
    int DiaVencimento = 0;
};

struct TRecordFinanceira
{
    QString CodCliente;
    QString ContaCxFinanc;
    QString CodPrazo;
    QString CodEmpresaRec;
    int DiasCompensacao = 0;
    bool GeraRec = false;
};

struct TRecordPlanoFinanc
{
    double TaxaRetencao = 0.0;
    int NumParc = 0;
    bool Entrada = false;
    int DiasDePrazo = 0; ///< running day counter of the instalment being built
};

struct TRecordCondPag
{
    QString CodFormaPgto;
    int VencerNoDia = 0;
    int Carencia = 0;
    int NumeroParcelas = 0;
    int TipoVenda = -1;
    int TipoIntegracao = -1;
    int DiasCompensacao = 0;
    int Prazo[12] = {};
    double Percent[12] = {};
    int DiasDePrazo = 0;          ///< days of the instalment being built
    double PercentualPrazo = 0.0; ///< percentage of the instalment being built
    bool Existe = false;
    int IntervaloDiasParcelas = 0;
};

struct TRecordCdOperc
{
    bool GeraRec = true;
    bool GeraPagar = true;
};

class TCondicaoPagamentoDAO
{
public:
    enum TTipoPedido { tpNull, tpECF };

    explicit TCondicaoPagamentoDAO(TFbConexao &pConexao);
    ~TCondicaoPagamentoDAO();

    /// Completes the condition and appends its instalments; false when none are wanted (an
    /// operation that generates no receivables, a zero total, a finance company that generates
    /// none), with the instalment list as it was.
    bool FSimulaReceber(TCondicaoPagamento &objCondicao, int vfParcelas);
    /// Writes the receivables of the condition inside the caller's transaction.
    void PGeraReceber(TCondicaoPagamento &objCondicao, int vfParcelas, bool pSempreGeraReceber);
    /// Writes the payables of the condition inside the caller's transaction. When the supplier
    /// already has one of the document numbers nothing is written, FCanceladoGeracaoDocuPag
    /// holds and MensagemCancelamento tells why, for the caller to show.
    void PGeraPagar(TCondicaoPagamento &objCondicao);
    bool FCanceladoGeracaoDocuPag() const { return MCanceladoGeracaoDocuPag; }
    /// Empty unless the last PGeraPagar was refused.
    const QString &MensagemCancelamento() const { return m_mensagemCancelamento; }
    /// The typed instalments of an order, once per order.
    void PGravaParcPedC(const QString &CodEmpresa, const QString &TipoPedido,
                        const classCondicaoPagamento::TColParcelas &ColecaoParcelas,
                        const QString &CodPedido);

    /// False for a blank code; raises for a code that is not 3 characters long.
    static bool PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo);
    /// Also at sight when an instalment of the list falls due on the movement date.
    static bool PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo,
                            const QDate &DataMovimento,
                            const classCondicaoPagamento::TColParcelas *ColParcelas);
    /// The same over the summary's receivable instalments; also at sight when the term of one
    /// of its agreement lines is.
    static bool PrazoAVista(TFbConexao &pConexao, const QString &vCodPrazo,
                            const QDate &DataMovimento,
                            const TFormaPagamentoPelvora &FormaPagamentoPelvora);

    /// "A".."Z", "AA".. as spreadsheet columns.
    static QString FLetraParcela(int Numero);
    /// Day Dia of the month of Data + Dias when still ahead, else of the next month; a day the
    /// month lacks is lowered until it exists.
    static QDate FVencimentoNoDia(int Dia, int Dias, const QDate &Data);
    /// Half away from zero.
    static double FArredonda(int Casas, double Valor);

    TInformacaoAdicional MInformacaoAdicioanal;
    bool MCanceladoGeracaoDocuPag = false;
    bool MSimulacao = true;
    TRecordSistema DadosSistema;
    TRecordCartCon CartCon;
    TRecordFinanceira Financeira;
    TRecordPlanoFinanc PlanoFinanceira;
    TRecordCondPag PrazoPagamento;
    TRecordCdOperc CdOperc;
    TTipoPedido TpPedido = tpNull;

private:
    struct TParametros;

    void PCarregaCondPag(const QString &CodPrazo);
    void PCarregaCdOperc(const QString &CodOper);
    void PCarregaCartCon(const QString &Codigo);
    void PCarregaFinanceira(const QString &CodFinanceira, const QString &CodFormaPgto,
                            const QString &CodPlano);
    int FQuantidadeParcelas() const;
    int FQuantidadeParcelasVinculo(const TCondicaoPagamento &objCondicao, TVinculo Vinculo);
    void PCalculaPrazoParcela(int Parcela);
    void PCalculaPrazoParcelaVinculo(int Parcela, TVinculo Vinculo);
    void PGeraParcelasReceber(TCondicaoPagamento &objCondicao, int vfParcelas);
    void PGeraParcelasPagar(TCondicaoPagamento &objCondicao);
    void PGeraParcelas(TCondicaoPagamento &objCondicao, int Quantidade, int vfParcelas);
    void PNumeraDocumentoParcela(const TCondicaoPagamento &objCondicao, TParcelas &Parcela,
                                 TTipoPedido pTpPedido, int Numero) const;
    QDate FProrrogaFimDeSemana(const QDate &Data);
    QString FGeraNumOrd();
    void PGravaMoviRec(const TCondicaoPagamento &objCondicao, const TParcelas &Parcela,
                       const QString &TipoDocto, const QString &Situacao, int Sequencia);
    void PGravaDocuRec(const TCondicaoPagamento &objCondicao, const TParcelas &Parcela,
                       const QString &TipoDocto, const QString &Situacao, double ValorPago);
    void PGravaDocuPag(const TCondicaoPagamento &objCondicao, const TParcelas &Parcela,
                       const QString &Situacao, const QString &DoctoFornec);
    void PGravaMoviPag(const TCondicaoPagamento &objCondicao, const TParcelas &Parcela,
                       const QString &TipoMov);
    void PGravaLog(const QString &Tabela, const QString &Chave, const QString &Acao);
    bool FExisteDocumentoPagar(const TCondicaoPagamento &objCondicao);
    void FVerificaDocumentosDuplicados(const TCondicaoPagamento &objCondicao) const;
    bool FExisteParcPedC(const QString &CodEmpresa, const QString &TipoPedido,
                         const QString &CodPedido);
    /// Among the receivables of the document found by the last generation.
    bool FExisteReceber(const QString &CodEmpresa, const QString &CodCliente,
                        const QString &TipoDocto, const QString &CodDocto);
    /// The statement kept prepared under this name: for the engine's life, and inside a
    /// transaction for every engine of that transaction on the connection.
    TQueryBdeDbExpress &preparada(const QByteArray &pNome, const QString &pSql);
    TParametros &parametros();

    TFbConexao &MConexao; // not owned
    QString m_mensagemCancelamento;
    struct TPreparadas;
    std::unique_ptr<TPreparadas> m_preparadas;
    /// What the engines of one transaction read once: the statements, the parameters and the
    /// payment terms and operation types already loaded.
    struct TCompartilhado;
    std::shared_ptr<TCompartilhado> m_compartilhado;
    /// The connection's for its open transaction; a new one outside a transaction.
    static std::shared_ptr<TCompartilhado> compartilhado(TFbConexao &pConexao);
};
