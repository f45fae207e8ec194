#include "sales/dav/UValidaImportacaoDAV.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "parameters/company/UCdoperc.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UVerificaUtilizacaoDoDAV.h"
#include "sales/payments/UPagamentoColecao.h"
#include "sales/profitability/ClassValor.h"

#include <cmath>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_atualizarEstoqueValidaImportacaoDAV = u"\"Atualizar estoque\""_s;

bool atualizaEstoqueValidaImportacaoDAV(const TCdoperc &pCdoperc)
{
    return pCdoperc.Atualest.trimmed().toUpper() == u"S"_s;
}

bool truncaValoresValidaImportacaoDAV()
{
    try {
        const TIniFile ini(PastaAplicacao::Caminho() + u"PelvoraECF.Ini"_s);
        return ini.ReadString(u"LOCALCONFIG"_s, u"TRUNCARRED"_s, u"A"_s) == u"T"_s;
    } catch (const EBase &e) {
        throw EBase(u"Houve um problema ao verificar o parametro que define truncar/arredondar "
                    "valores.\r"_s
                    + e.Message() + u"\r"_s + QString::fromLatin1(typeid(e).name()));
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao verificar o parametro que define truncar/arredondar "
                    "valores.\r"_s
                    + QString::fromLocal8Bit(e.what()) + u"\r"_s
                    + QString::fromLatin1(typeid(e).name()));
    }
}

// Service orders that invoice parts only and make orders from quotations leave DAVs whose
// payments do not cover the whole order; a missing table, column or row counts as "no".
bool osDispensaTotalValidaImportacaoDAV(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    TQueryBdeDbExpress qry(pConexao);
    if (!qry.TabelaExiste(u"OS_PROPRIEDADE"_s)
        || !qry.CampoExiste(u"OS_PROPRIEDADE"_s, u"NFSOMENTEPECAS"_s)
        || !qry.CampoExiste(u"OS_PROPRIEDADE"_s, u"GERAORCAMENTOPEDIDO"_s))
        return false;
    qry.SQL(u"SELECT NFSOMENTEPECAS, GERAORCAMENTOPEDIDO FROM OS_PROPRIEDADE "
            "WHERE CODEMPRESA = :E"_s);
    qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
    qry.Open();
    if (qry.Eof())
        return false;
    return qry.FieldByName(u"NFSOMENTEPECAS"_s).AsString() == u"S"_s
           && qry.FieldByName(u"GERAORCAMENTOPEDIDO"_s).AsInteger() == 1;
}

} // namespace

void TListaInconsistencias::Adiciona(const QString &pCodigo, const QString &pCurto,
                                     const QString &pLongo)
{
    if (!pCodigo.isEmpty())
        listaCodigos << pCodigo;
    listaInconsistencias << pCurto;
    listaDescricao << pLongo;
}

QString TValidaImportacaoDAV::NomeRotina(int pRotina)
{
    switch (pRotina) {
    case 1: return u"a Digitação e Emissão de Nota Fiscal"_s;
    case 2: return u"a NFC-E"_s;
    case 3: return u"o SAT"_s;
    case 4: return u"o MDF-E"_s;
    case 5: return u"o ECF"_s;
    case 6: return u"a Transferência de Estoque Simples"_s;
    case 7: return u"a NFS-E"_s;
    default: return u"o pedido em questão"_s;
    }
}

QString TValidaImportacaoDAV::NomeDocumento(TFbConexao &pConexao)
{
    return TVerificaUtilizacaoDoDAV::Verifica(pConexao) == 2 ? u"a Pré-Venda"_s : u"o DAV"_s;
}

double TValidaImportacaoDAV::ValorDuasCasas(double pValor)
{
    const TValor valor(pValor, 2);
    return truncaValoresValidaImportacaoDAV() ? valor.FRetornaValorTruncado()
                                              : valor.FRetornaValorArredondadoNormal();
}

double TValidaImportacaoDAV::TotalDoPedido(const TPedidoc &pPedido)
{
    double total = 0.0;
    if (pPedido.Itens) {
        for (const TPedidoi &item : *pPedido.Itens)
            total += ValorDuasCasas((item.Precounit - item.Descontovlr + item.Acrescimovlr)
                                    * item.Quantidade);
    }
    total = total - pPedido.Descontovlr + pPedido.Vlracrescimo;
    if (std::fabs(total) < 0.0001)
        total = pPedido.Totalpedido;
    const QString tipoFrete = pPedido.Tipofrete.trimmed();
    if (tipoFrete == u"2"_s || tipoFrete == u"5"_s)
        total += pPedido.Frete;
    return total;
}

void TValidaImportacaoDAV::VerificaAtualizacaoEstoque(const TCdoperc *pCdOpercDAV,
                                                      const TCdoperc &pCdOpercNF, bool pFaturado,
                                                      const QString &pNomeDocumento,
                                                      const QString &pNomeRotina,
                                                      TListaInconsistencias &pLista)
{
    const bool nfAtualiza = atualizaEstoqueValidaImportacaoDAV(pCdOpercNF);
    const bool davAtualiza = pCdOpercDAV == nullptr || atualizaEstoqueValidaImportacaoDAV(*pCdOpercDAV);
    if (pCdOpercDAV != nullptr && davAtualiza && nfAtualiza && pFaturado) {
        pLista.Adiciona(u"10"_s,
                        u"Ambos os Tipos de Operação tem o parâmetro "_s
                            + g_atualizarEstoqueValidaImportacaoDAV + u" marcado."_s,
                        u"Tanto o Tipo de Operação d"_s + pNomeDocumento + u" quanto o Tipo de"_s
                            + u" Operação d"_s + pNomeRotina + u" estão com o "_s
                            + u"parâmetro "_s + g_atualizarEstoqueValidaImportacaoDAV
                            + u" marcado.\r"_s + u"Utilize n"_s + pNomeRotina
                            + u" um Tipo de Operação que não "_s
                            + u"tem o parâmetro em questão marcado."_s);
        return;
    }
    // Without an operation type of its own the DAV counts as one that updates stock.
    if (davAtualiza && !nfAtualiza && !pFaturado)
        pLista.Adiciona(u"10"_s,
                        u"O Tipo de Operação d"_s + pNomeRotina + u" não tem o parâmetro "_s
                            + g_atualizarEstoqueValidaImportacaoDAV + u" marcado."_s,
                        u"O Tipo de Operação d"_s + pNomeRotina + u" não tem o parâmetro "_s
                            + g_atualizarEstoqueValidaImportacaoDAV + u" marcado e "_s
                            + pNomeDocumento + u" não está faturado.\r"_s + u"Utilize n"_s
                            + pNomeRotina + u" um Tipo de Operação que tem"_s
                            + u" o parâmetro em questão marcado."_s);
}

double TValidaImportacaoDAV::TotalPago(const TColPagamentos &pPagamentos)
{
    return pPagamentos.TotalInformado() - pPagamentos.Dav_encerramento.TrocoGerado
           - pPagamentos.Dav_encerramento.CreditoGerado;
}

void TValidaImportacaoDAV::VerificaTotalPago(TFbConexao &pConexao, const TPedidoc &pPedido,
                                             double pPago, TListaInconsistencias &pLista)
{
    // A quotation-kind DAV carries no payments of its own to compare.
    if (pPedido.Faturado.trimmed() != u"S"_s || pPedido.Tipodav.trimmed() == u"O"_s)
        return;
    const double total = UClassFuncoes::TFuncoes::FRoundCientifico(2, TotalDoPedido(pPedido));
    // A cent of tolerance each way on top of the rounding of the two sides.
    if (std::fabs(pPago - total) <= 0.02 + 1e-9)
        return;
    if (pPedido.Tipopedido == u"55"_s && osDispensaTotalValidaImportacaoDAV(pConexao, pPedido.Codempresa))
        return;
    pLista.Adiciona(u"11"_s, u"O total pago difere do total do pedido."_s,
                    u"O pedido está faturado mas o total das formas de pagamento difere do total "
                    "do pedido."_s);
}

QString TValidaImportacaoDAV::RetornaDocumentoDeTransferencia(TFbConexao &pConexao,
                                                              const QString &pCodOrcamento,
                                                              const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT FIRST 1 DOCUMENTO FROM TRANSF_ESTOQUE WHERE ORCAMENTO = :O "
                "AND CODEMPRESA_ORIGEM = :E AND SITUACAO = 1"_s);
        qry.ParamByName(u"O"_s).AsString(pCodOrcamento);
        qry.ParamByName(u"E"_s).AsString(pCodempresa);
        qry.Open();
        return qry.Eof() ? QString() : qry.FieldByName(u"DOCUMENTO"_s).AsString().trimmed();
    } catch (const EBase &e) {
        throw EBase(u"Houve um erro ao verificar se o orçamento pode ser importado.\r"_s
                    + e.Message());
    } catch (const std::exception &e) {
        throw EBase(u"Houve um erro ao verificar se o orçamento pode ser importado.\r"_s
                    + QString::fromLocal8Bit(e.what()));
    }
}
