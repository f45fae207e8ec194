#include "core/funcoes/funcoes.Produto.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Abertura.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

// One column of the product's row; empty for an unknown product.
QString colunaProduto(TFbConexao &pConexao, const QString &pCodProd, const QString &pColuna)
{
    return interno::primeiroValor(
        pConexao, u"SELECT "_s + pColuna + u" FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
        u"PCODPROD"_s, pCodProd);
}

QString descricaoGrade(const QString &pCodGrade, int pTipoGrade, TFbConexao &pConexao)
{
    const QString padrao = u"GRADE PADRÃO"_s;
    if (pTipoGrade == 3 || pTipoGrade == 4) {
        const auto descricao =
            servico(Servicos().DescricaoGrade, "DescricaoGrade")(pConexao, pCodGrade);
        return descricao.value_or(padrao);
    }
    if (pTipoGrade != 5)
        return padrao;
    const auto &subgrade = servico(Servicos().Subgrade, "Subgrade");
    const auto le = [&](const QString &pCodigo) {
        const auto lida = subgrade(pConexao, pCodigo);
        if (!lida)
            throw EBase(u"Subgrade "_s + pCodigo + u" não encontrada."_s);
        return *lida;
    };
    const TSubgradeResumo primeira = le(pCodGrade.mid(0, 2));
    const TSubgradeResumo segunda = le(pCodGrade.mid(2, 2));
    return primeira.Tipodivisao == 1 ? primeira.Descsubgrade + u' ' + segunda.Descsubgrade
                                     : segunda.Descsubgrade + u' ' + primeira.Descsubgrade;
}

} // namespace

bool ValidaQuantidadeFracionada(const QString &pCodProd, const QString &pQuantidade)
{
    return ValidaQuantidadeFracionada(pCodProd, pQuantidade, TConexao::get().getConn());
}

bool ValidaQuantidadeFracionada(const QString &pCodProd, const QString &pQuantidade,
                                TFbConexao &pConexao)
{
    const double quantidade = TFormatoNumero::StrToFloat(QString(pQuantidade).remove(u'.'));
    if (quantidade == std::trunc(quantidade))
        return true;
    TQueryBdeDbExpress parametro(pConexao);
    parametro.SQL(u"SELECT FIRST 1 CONTROLAPRODUTOFRACIONADO FROM PARAFAT"_s);
    parametro.Open();
    if (parametro.Eof() || parametro.Fields(0).AsString() != u"S"_s)
        return true;
    const QString baixa = colunaProduto(pConexao, pCodProd, u"CODPRODBAIXA"_s);
    const QString fracionado =
        colunaProduto(pConexao, baixa.isEmpty() ? pCodProd : baixa, u"FRACIONADO"_s);
    if (fracionado == u"S"_s)
        return true;
    TMessageUtil::Alerta(u"Esse produto não pode ser fracionado."_s);
    return false;
}

void TipoProduto(const QString &pCodProd, TFbConexao &pConexao, QString &pTipo)
{
    pTipo = colunaProduto(pConexao, pCodProd, u"TIPOPROD"_s);
}

void RetornaCFOPProduto(const QString &pCodProd, const QString &pEstado1, const QString &pEstado2,
                        TFbConexao &pConexao, QString &pCFOP)
{
    pCFOP = colunaProduto(pConexao, pCodProd,
                          pEstado1.trimmed() == pEstado2.trimmed() ? u"CFOPDENTROUF"_s
                                                                   : u"CFOPFORAUF"_s);
}

void RetornaCSOSNPadrao(const QString &pCodProd, TFbConexao &pConexao, QString &pCSOSN)
{
    pCSOSN.clear();
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT CODCSOSN FROM CSOSN_PROD WHERE CODPROD = :PCODPROD AND PADRAO = 1"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
        qry.Open();
        if (!qry.Eof()) {
            pCSOSN = qry.Fields(0).AsString();
            return;
        }
        qry.SQL(u"SELECT CODCSOSN FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
        qry.Open();
        if (!qry.Eof())
            pCSOSN = qry.Fields(0).AsString();
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao consultar o CSOSN padrão do produto \"'"_s + pCodProd
                    + u"'\".\r"_s + mensagemDe(e) + u'\r' + NomeClasseErro(e));
    }
}

void RetornaDescricaoGrade(const QString &pCodGrade, int pTipoGrade, TFbConexao &pConexao,
                           QString &pDescricao)
{
    try {
        pDescricao = descricaoGrade(pCodGrade, pTipoGrade, pConexao);
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao consultar a descrição da grade.\r"_s
                    + mensagemDe(e) + u'\r' + NomeClasseErro(e));
    }
}

std::unique_ptr<TQueryBdeDbExpress> AbreLoteProduto(TFbConexao &pConexao, const QString &pCodProd,
                                                    const QString &pCodLote,
                                                    const QString &pCodAgente,
                                                    bool pAgenteFornecedor)
{
    auto qry = std::make_unique<TQueryBdeDbExpress>(pConexao);
    try {
        qry->SQL(u"SELECT * FROM LOTES WHERE CODPROD = :PCodProd AND CODLOTE = :PCodLote AND "_s
                 + (pAgenteFornecedor ? u"CODFORNEC"_s : u"CODFABR"_s)
                 + u" = :PAgente ORDER BY DT_ENTRADA DESC"_s);
        qry->ParamByName(u"PCodProd"_s).AsString(pCodProd);
        qry->ParamByName(u"PCodLote"_s).AsString(pCodLote);
        qry->ParamByName(u"PAgente"_s).AsString(pCodAgente);
        qry->Open();
    } catch (const std::exception &e) {
        qry->Close();
        TMessageUtil::Alerta(
            u"Atenção: Houve um erro ao consultar o fornecedor/fabricante e o lote desse produto.\r"_s
            + mensagemDe(e));
    }
    return qry;
}

void MontaTextoLotes(const QString &pDocumento, const QString &pCodProd,
                     const QString &pTipoOperacao, bool pUmaLinha, TQueryBdeDbExpress &pLotesMov,
                     TQueryBdeDbExpress &pLotes, int pDecimais, bool pSoCodigos)
{
    ListaLotes.clear();
    const auto acrescenta = [&](const QString &pLote, double pQuantidade, const QString &pInicio) {
        if (ListaLotes.isEmpty())
            ListaLotes << pInicio;
        ListaLotes[0] +=
            pSoCodigos
                ? pLote + u" / "_s
                : pLote + u'(' + TFormatoNumero::FormatFloat(u"0.00"_s, pQuantidade) + u") / "_s;
    };
    if (pTipoOperacao != u"A"_s) {
        AbreLoteMovBaixa(pLotesMov, CodEmpresaAtual, u"51"_s, pDocumento, pCodProd, {}, {}, 0);
        for (; !pLotesMov.Eof(); pLotesMov.Next()) {
            const QString lote = pLotesMov.FieldByName(u"CODLOTE"_s).AsString();
            const double quantidade = pLotesMov.FieldByName(u"QUANTIDADE"_s).AsFloat();
            AbreLotes(pLotes, CodEmpresaAtual, {}, {}, {}, pCodProd, lote, {});
            if (pUmaLinha) {
                acrescenta(lote, quantidade, pSoCodigos ? QString() : u"Lote(s): "_s);
                continue;
            }
            // A movement whose lot row is gone prints without dates.
            const auto data = [&pLotes](const QString &pCampo) {
                return pLotes.Eof() ? QString() : pLotes.FieldByName(pCampo).AsString();
            };
            ListaLotes << UClassFuncoes::TFuncoes::PadR(lote, 20) + u"  Qtde.: "_s
                              + TFormatoNumero::FormatFloat(u"##0."_s + QString(pDecimais, u'0'),
                                                            quantidade)
                              + u"  F.: "_s + data(u"DT_FABRICACAO"_s) + u"  V.: "_s
                              + data(u"DT_VALIDADE"_s);
        }
    } else {
        AbreLotes(pLotes, CodEmpresaAtual, u"01"_s, {}, u"51"_s + pDocumento, pCodProd, {}, {});
        for (; !pLotes.Eof(); pLotes.Next())
            acrescenta(pLotes.FieldByName(u"CODLOTE"_s).AsString(),
                       pLotes.FieldByName(u"QUANTIDADE"_s).AsFloat(), QString());
    }
    if (pUmaLinha && !ListaLotes.isEmpty() && !ListaLotes.first().isEmpty())
        ListaLotes[0].chop(3);
}

} // namespace funcoes
