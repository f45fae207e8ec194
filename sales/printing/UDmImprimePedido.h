#pragma once
// An order printed on a pre-printed paper form through the text print engine. The form's layout
// is the order tabulation TABULAPD (one row per printed element: a value, a label, the block of
// item lines or a setting, each with its line advance and column); the module walks it once per
// page and prints what each row names. It writes nothing to the database.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TFbConexao;
class TMotorImpressaoTexto;
class TQueryBdeDbExpress;

/// One row of the order tabulation.
struct TLinhaTabulaPd
{
    QString Nome;
    QString Tipo;
    int Linha = 0;
    int Coluna = 0;
    int Tamanho = 0;
    int Decimais = 0;
    QString Rotulo;
    QString Tabela;
    QString Campo;
    QString TabelaChave;
    QString CampoChave;
    QString Selecionado_Impresso;
    QString Fixo;
    QString DadoProduto;
    QString DadoUltimaPagina;
};

/// A cheque received with the order, its texts cut to the form's widths.
struct TChequePedido
{
    QString Emissao;  ///< 10
    QString Entrada;  ///< 10
    QString Cliente;  ///< 8
    QString Sacado;   ///< 45
    QString CodBanco; ///< 4
    QString Agencia;  ///< 5
    QString Banco;    ///< 20
    QString Conta;    ///< 15
    QString Numero;   ///< 10
    double Valor = 0;
};

/// What the order totals are computed from.
struct TEntradaTotalPedido
{
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    bool ComIPI = false;
    int Decimais = 0; ///< 0: the price decimals of PARAFAT
    QString TipoFrete;
    double Seguro = 0;
    double OutrasDespesas = 0;
    double Frete = 0;
    double DescontoValor = 0;
    double DescontoAdicional = 0;
    double DescontoPerc = 0;
    bool AplicaDesconto = false;
};

class TDmImprimePedido
{
public:
    /// Rows of the receivables matrix (row 0 unused) and its columns.
    static constexpr int LinhasMatrizDocuRec = 651;
    static constexpr int ColunasMatrizDocuRec = 11;
    using TMatrizDocuRec = std::vector<std::array<QString, ColunasMatrizDocuRec>>;

    /// Neither is owned; the engine is the caller's (a job may hold several orders). Opens the
    /// tables and parameters the printing reads.
    TDmImprimePedido(TFbConexao &pConexao, TMotorImpressaoTexto &pMotor);
    ~TDmImprimePedido();
    TDmImprimePedido(const TDmImprimePedido &) = delete;
    TDmImprimePedido &operator=(const TDmImprimePedido &) = delete;

    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodCliente;
    QString CodVendedor;
    /// Copies when the tabulation fixes none.
    int NumCopias = 1;
    /// Load the printer configuration of "PEDIDO51" and start the job before printing.
    bool CarregaConfigImp = true;
    bool VisualizaImpressao = false;
    /// The fuel-station module is active in the session: its sales carry no IPI.
    bool ModuloPostoAtivo = false;
    /// Asks the number of copies when neither the tabulation nor NumCopias gives one; unset, one
    /// copy is assumed.
    std::function<QString()> PerguntaNumeroVias;

    /// Prints the order of the keys. pImprimeManual false: one whole job, ended here; true: the
    /// order starts on a fresh line and the caller ends the job.
    void ImprimePedido(bool pImprimeManual);

    bool AbrePedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                    const QString &pCodPedido);
    static QString MontaMascaraDecimais(int pDecimais);
    int RetornaDecimaisPrecos();

    // Totals.
    double CalculaTotalPedido(const TEntradaTotalPedido &pEntrada);
    double CalculaTotalPedidoPadrao(const TEntradaTotalPedido &pEntrada);
    /// pImpostoImportacao: the import tax (II) of a product's addition, 0 when it has none.
    double CalculaTotalPedidoImportacao(const std::function<double(const QString &)> &pImpostoImportacao,
                                        const TEntradaTotalPedido &pEntrada);
    bool OperacaoImportacao();
    double RetornaFreteTotal();
    /// The order total, grand total and sum of the items, as the form prints them.
    void CalculaTotaisImpressao(double &pTotalPedido, double &pTotalGeral, double &pSomaItens);

    // Receivables, cheques and the amount in words.
    void MontaMatrizDocuRec(const QString &pCodPedido, TMatrizDocuRec &pMatriz);
    static void LimpaMatrizDocuRec(TMatrizDocuRec &pMatriz);
    bool ExisteOrcamento(const QString &pCodEmpresa, const QString &pCodOrc);
    /// The three lines of the amount in words of pValor, at the width of the row "Extenso 1"
    /// (mode "P"), of no row (mode "N") or of "Extenso 1 Dup" (any other mode); 0 means 35.
    void MontaValorExtenso(std::array<QString, 3> &pLinhas, const QString &pModo, double pValor);
    /// The three lines of a text at width pLargura, words kept whole where a blank allows.
    static std::array<QString, 3> QuebraExtenso(const QString &pTexto, int pLargura);
    static QString SqlPedidosDevolucao();
    QString RetornaPedidosDevolucao(const QString &pCodEmpresa, const QString &pTipoPedido,
                                    const QString &pCodPedido);
    void CarregaCheques();

    // Item block helpers.
    static QString JuntaLinhas(const QStringList &pLinhas);
    /// Each line longer than pTamanho cut in pieces of pTamanho (leading blanks of the rest
    /// dropped); 0 gives nothing.
    static QStringList QuebraTexto(const QString &pTexto, int pTamanho);
    QString RetornaSeries(const QString &pCodProd);
    QString RetornaPermuta(const QString &pCodProd);
    QString RetornaDescricaoGrade(const QString &pCodProd, const QString &pCodGrade);

    TMatrizDocuRec MMatrizDocuRec;
    std::array<TChequePedido, 5> MCheque;
    double MVlrPermut = 0;
    QString MNumDocOrig;
    double MDescFinancNF = 0;

    /// A dataset of the module by its component name (any case); null when there is none.
    TQueryBdeDbExpress *Dataset(const QString &pNome) const;

private:
    struct TColunaItem;
    struct TEstadoImpressao;

    TQueryBdeDbExpress &ds(const char16_t *pNome) const;
    TQueryBdeDbExpress &abre(const char16_t *pNome, const QString &pSql,
                             const std::vector<std::pair<QString, QString>> &pParametros = {});
    void AbreTabelas();
    void AbreOperacao(const QString &pCodOper);
    void carregaTabulacao();
    const TLinhaTabulaPd *configuracao(const QString &pNome) const;
    void avanca(int pLinhas);
    void imprime(const QString &pTexto, int pColuna, bool pFimLinha = false);

    int imprimeCopia(TEstadoImpressao &pEstado);
    void percorreTabulacao(TEstadoImpressao &pEstado);
    QString valorCampoTabela(const TLinhaTabulaPd &pLinha);
    void imprimeElemento(const TLinhaTabulaPd &pLinha, TEstadoImpressao &pEstado);
    bool imprimeCheque(const TLinhaTabulaPd &pLinha, const QString &pNome);
    double somaItens(const QString &pExpressao, bool pSoServicos);

    // The item block.
    size_t imprimeBlocoItens(size_t pInicio, TEstadoImpressao &pEstado);
    void imprimeItem(const std::vector<TColunaItem> &pColunas, TEstadoImpressao &pEstado);
    void imprimeColunaItem(const TColunaItem &pColuna, bool pUltima, TEstadoImpressao &pEstado);
    void ImprimeProximaLinhaDescricao(int pColuna, TEstadoImpressao &pEstado);
    void ImprimeColunaItem(const QString &pTexto, int pColuna, bool pFimLinha,
                           TEstadoImpressao &pEstado);
    void fimDeLinha(TEstadoImpressao &pEstado);
    bool AbreCompProd(const QString &pCodEmpresa, const QString &pCodProd,
                      const QString &pCodGrade);
    bool LocalizaLocalProduto(const QString &pCodProd, const QString &pCodEmpresa);
    bool LocalizaPrdNCad(const QString &pCodEmpresa, const QString &pTipoPedido, int pIdItem,
                         const QString &pCodProd, const QString &pCodPedido);
    bool LocalizaUnidade(const QString &pUnidade);
    void ImprimeComponentesKit(int pColuna, TEstadoImpressao &pEstado);
    bool itemDoPedido() const;

    TFbConexao &m_conexao;
    TMotorImpressaoTexto &m_motor;
    std::map<QString, std::unique_ptr<TQueryBdeDbExpress>> m_datasets; // upper-case names
    std::vector<TLinhaTabulaPd> m_tabulacao;
    int m_decimaisPrecos = 0;
};
