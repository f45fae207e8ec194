#pragma once
// Stock through the general movement: the procedure calls of the older screens, the balance at
// a date read back from MVGERAL, and the MD5 mirror of each stock row.
#include <QString>

#include <functional>

class TFbConexao;
class TQueryBdeDbExpress;
class TStoredProcBdeDbExpress;

namespace funcoes {

/// Records ("I"), changes ("A") or removes ("E") one movement through PGRAVA_MVGERAL, then
/// refreshes the product's stock mirror. True, or raises the message for the user (a database
/// error keeps its codes): it runs inside the caller's transaction, so it shows nothing, and the
/// caller shows the text after cancelling. A deadlock is tried again after a plain wait, up to
/// LimiteTentativasDeadlock attempts.
bool FGrava_MvGeral(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresa,
                    const QString &CodProd, const QString &CodGrade, const QString &DtMovimento,
                    const QString &TipoAgente, const QString &CodigoAgente,
                    const QString &TipoMov, const QString &Documento, double Quantidade,
                    double PrecoCusto, double PrecoVenda, double PrecoEntrada,
                    const QString &Turno, const QString &UnidadeSaida,
                    const QString &ConverterQuantPreco, const QString &BaixarOutroProduto,
                    const QString &Operacao);
inline int LimiteTentativasDeadlock = 32;
/// Waits between deadlock attempts, in milliseconds; by default a plain sleep, no event loop.
extern std::function<void(int)> EsperaDeadlock;

/// Runs PREPROCESSA_MVGERAL binding the key from the left; false after an alert.
bool ReprocessaMvGeral(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresa,
                       const QString &CodProd, const QString &CodGrade, const QString &DtMovimento,
                       const QString &TipoAgente, const QString &CodigoAgente,
                       const QString &TipoMov, const QString &Documento, int Sequencia,
                       const QString &Operacao);
/// Asks PCONV_BAIXA_QUANT_PRECO_DESC what a movement really writes off; the five values are
/// replaced by its answer. False after an alert, the values unchanged.
bool ConverteQuantidadePreco(TStoredProcBdeDbExpress &Proc, QString &CodProd, double &Quantidade,
                             double &Preco, double &Desconto, QString &UnidadeSaida,
                             const QString &TipoMov, const QString &ConverterQuantPrecoDesc,
                             const QString &BaixarOutroProduto);
/// The plain text of the procedures' two named exceptions, from the lines of the error's text;
/// empty for any other error.
void TraduzErroMvGeral(const std::exception &E, QString &Mensagem);

/// Leaves Query open on the last movement of the grade on or before Data, or on no row.
void UltimaMovimentacaoMvGeral(TQueryBdeDbExpress &Query, const QString &CodEmpresa,
                               const QString &CodProd, const QString &CodGrade,
                               const QString &Data);
/// Stock, average cost and cost price after that movement (0 without one); Query comes back as
/// it was. Nothing changes when a key is empty. A failure raises instead of reading as 0.
void SaldoAnteriorMvGeral(TQueryBdeDbExpress &Query, const QString &CodEmpresa,
                          const QString &CodProd, const QString &CodGrade, const QString &Data,
                          double &PrecoMedio, double &Estoque, double &PrecoCusto);

/// Recomputes and stores COMPPROD.ESPELHOESTOQUE of one stock row, inside the caller's
/// transaction. Raises "Erro ao inserir o MD5 da relação das mercadorias em estoque." + CR +
/// the reason when the update fails.
void AtualizaEspelhoEstoque(TFbConexao &Conexao, const QString &CodProd, const QString &CodGrade,
                            const QString &CodEmpresa);
/// The nine lines of the mirror, hashed in memory in Windows-1252.
void GeraEspelhoEstoque(const QString &CodProd, const QString &Descricao,
                        const QString &DataEstoque, double Quantidade, QString &MD5);
/// The lines of the mirror, each without its CR LF.
QStringList LinhasEspelhoEstoque(const QString &CodProd, const QString &Descricao,
                                 const QString &DataEstoque, double Quantidade);
/// COMPPROD.ESTOQUE of the row; 0 without one.
double EstoqueProdutoGrade(TFbConexao &Conexao, const QString &CodProd, const QString &CodGrade,
                           const QString &CodEmpresa);
void DescricaoProduto(TFbConexao &Conexao, const QString &CodProd, QString &Descricao);

} // namespace funcoes
