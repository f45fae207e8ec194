#pragma once
// Openers of the older screens: each reopens the caller's query on one table filtered by the
// values given (an empty value filters nothing; every value is bound), and answers whether a row
// was found. Dates are "dd/mm/yyyy" texts; one that is not a date raises EConvertError. Also the
// saved state of a query around a temporary reuse of it.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

namespace funcoes {

bool AbreLoteMovBaixa(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa,
                      const QString &pTipoMov, const QString &pDocumento, const QString &pCodProd,
                      const QString &pCodLote, const QString &pDtMovimento, int pIdItem);
bool AbreLotes(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoMov,
               const QString &pCodFornec, const QString &pDocumento, const QString &pCodProd,
               const QString &pCodLote, const QString &pDtEntrada);
/// Orders of the branch (zero-filled to 2) whose Faturado is not "X".
bool AbrePedidoC(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoPedido,
                 const QString &pCodPedido, const QString &pCodCliente);
/// Items of the branch (zero-filled to 2) not cancelled.
bool AbrePedidoi(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoPedido,
                 const QString &pCodPedido, const QString &pCodCliente, const QString &pCodProd,
                 const QString &pCodGrade);
bool AbreMoviPag(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoDocto,
                 const QString &pCodDocto, const QString &pCodFornec, const QString &pTipoMov,
                 const QString &pNumOrd, const QString &pDtMovimento, const QString &pDtVencimento);
bool AbreProduto(TQueryBdeDbExpress &pQuery, const QString &pCodProd);
bool AbreCliente(TQueryBdeDbExpress &pQuery, const QString &pCodCliente);
/// pTabela: "EspeCon" or "MercCon"; any other name raises before the query is touched.
bool AbreConsignacao(TQueryBdeDbExpress &pQuery, const QString &pTabela, const QString &pCodEmpresa,
                     const QString &pCodigoAgente, const QString &pTipoAgente,
                     const QString &pDocumento, const QString &pTipoMovConsig,
                     const QString &pCodProd, const QString &pSequencia,
                     const QString &pDocumentoBaixado);
/// Movements of the account; false also when the statement fails.
bool AbreMoviBan(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pCodBanco,
                 const QString &pCodAgen, const QString &pConta, const QString &pDataMov,
                 const QString &pNumOrd, const QString &pTipoLanc, const QString &pNumDoc);

/// Branch zero-filled to 2, product to 6; the date may carry a time.
bool AbreMvGeralProduto(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                        const QString &pTipoAgente, const QString &pCodigoAgente,
                        const QString &pDocumento, const QString &pCodProd,
                        const QString &pCodGrade, const QString &pDtMovimento,
                        const QString &pTipoMov);
/// Type "FT" finds every document code containing pCodDocto; others the trimmed code.
bool AbreDocuRec(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                 const QString &pCodCliente, const QString &pTipoDocto, const QString &pCodDocto,
                 const QString &pDtEmissao, const QString &pNossoNumero,
                 const QString &pNumDocOrig);
bool AbreMoviRec(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                 const QString &pCodCliente, const QString &pTipoDocto, const QString &pCodDocto,
                 const QString &pTipoMov, const QString &pDtMovimento, const QString &pNumOrd);
/// The document code exactly as given, blanks included.
bool AbreDocuRecLiquidacao(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                           const QString &pCodCliente, const QString &pTipoDocto,
                           const QString &pCodDocto, const QString &pDtEmissao,
                           const QString &pNossoNumero, const QString &pNumDocOrig);

QDateTime DataHoraServidor(TFbConexao &pConexao);
/// "Atenção a Tabela <T> está sem o seguinte campo -> <C>" from a missing-column error text.
QString MensagemCampoInexistente(const QString &pErro);

/// Marks a null parameter in a saved list.
inline const QString MarcadorParametroNulo =
    QStringLiteral("!@#$%¨&*()_+IsNullIsNullIsNull+_)(*&¨%$#@!");
/// Bookmark of a row: its index, none when the query was not open.
using TPosicaoQuery = std::optional<qsizetype>;

/// Never raises; a step that fails leaves its flag false.
void SalvaEstadoQuery(TQueryBdeDbExpress &pQuery, QString &pSQL, QStringList &pParametros,
                      bool &pSalvouAtivo, bool &pSalvouParametros, bool &pSalvouSQL,
                      TPosicaoQuery &pPosicao);
/// Takes the flags the save returned. Never raises; a failed step leaves the query closed.
void RestauraEstadoQuery(TQueryBdeDbExpress &pQuery, const QString &pSQL, QStringList &pParametros,
                         bool pAtivo, bool pComParametros, bool pComSQL, TPosicaoQuery &pPosicao);

} // namespace funcoes
