#include "purchasing/SubDivBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "purchasing/PrecoCustoBO.h"

using namespace Qt::StringLiterals;

TSubDivBO &TSubDivBO::get()
{
    static TSubDivBO instancia;
    return instancia;
}

TSubDivBO::TSubDivBO(TFbConexao *pConexao)
    : vConexao(pConexao ? *pConexao : TConexao::get().getConn())
    , vCompprodDao(std::make_unique<TCompprodDaoImpl>(vConexao))
    , vSubdiv_cDAO(std::make_unique<TSubdiv_cDAO>(vConexao))
    , vSubdiv_iDAO(std::make_unique<TSubdiv_iDAO>(vConexao))
{}

TSubDivBO::~TSubDivBO() = default;

bool TSubDivBO::existeSubDivisao(const QString &pNumeroNota, const QString &pCodFornec,
                                 const QString &pCodEmpresa)
{
    try {
        return vSubdiv_cDAO->Existe(
            TCondicao(u"NUMERONF = :NUMERONF AND CODFORNEC = :CODFORNEC AND CODEMPRESA = "
                      ":CODEMPRESA"_s)
                .Valor(u"NUMERONF"_s, pNumeroNota)
                .Valor(u"CODFORNEC"_s, pCodFornec)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível verificar se existe Subdivisão para a Nota: "_s
                                 + pNumeroNota + u"\r"_s + u"Motivo: "_s + mensagemDe(e),
                             e);
    }
}

void TSubDivBO::excluiMovimento(const TSubdiv_c &pSubdivisao, const QString &pTipoMov,
                                const QString &pCodProd, double pQuantidade, int pIdItem) const
{
    const QString filial = funcoes::CodEmpresaAtual;
    const double custo = vCompprodDao->retornaPrecoCusto(pCodProd, filial, u"0000"_s);
    TProceduresBD::get().Grava_MvGeral_Com_Id(
        filial, pCodProd, u"0000"_s, u"F"_s, pSubdivisao.Codfornec, pTipoMov, pSubdivisao.Numeronf,
        pSubdivisao.Data.date(), pIdItem, pQuantidade, custo, custo, custo, QString(), QString(),
        u"N"_s, u"N"_s, u"E"_s, &vConexao);
}

bool TSubDivBO::desfazMovimentacoes(const QString &pNumeroNota, const QString &pCodFornec,
                                    const QString &pCodEmpresa, bool pRetornaPrecoCusto,
                                    QString &pMensagem)
{
    pMensagem.clear();
    try {
        const std::optional<TSubdiv_c> subdivisao = vSubdiv_cDAO->Retorna(
            TCondicao(u"NUMERONF = :NUMERONF AND CODFORNEC = :CODFORNEC AND CODEMPRESA = "
                      ":CODEMPRESA"_s)
                .Valor(u"NUMERONF"_s, pNumeroNota)
                .Valor(u"CODFORNEC"_s, pCodFornec)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa));
        if (!subdivisao)
            return true;
        const TCondicao daSubdivisao =
            TCondicao(u"CODSUBDIV = :CODSUBDIV"_s).Valor(u"CODSUBDIV"_s, subdivisao->Codsubdiv);
        const std::optional<TColSubdiv_i> principais =
            vSubdiv_iDAO->retornaPrincipais(subdivisao->Codsubdiv);
        if (principais) {
            const TColSubdiv_i derivados =
                vSubdiv_iDAO->retornaDerivados(subdivisao->Codsubdiv).value_or(TColSubdiv_i());
            for (const TSubdiv_i &principal : *principais) {
                for (const TSubdiv_i &derivado : derivados) {
                    if (derivado.Codprodprincipal != principal.Codprodprincipal
                        || derivado.Id_itemprincipal != principal.Id_itemprincipal)
                        continue;
                    excluiMovimento(*subdivisao, u"17"_s, derivado.Codprodsubdiv,
                                    derivado.Qtde_prodsubdiv, derivado.Id_itemprincipal);
                    if (!pRetornaPrecoCusto)
                        continue;
                    std::optional<TProduto> produto =
                        TProdutoBO(vConexao).RetornaProduto(derivado.Codprodsubdiv, true);
                    if (!produto)
                        continue;
                    QString semCusto; // not shown here
                    TPrecoCustoBO(vConexao).RetornaPrecoCustoAnterior(
                        funcoes::CodEmpresaAtual, u"17"_s, u"F"_s,
                        subdivisao->Data.addDays(-1).date(), *produto, u"0000"_s, semCusto);
                }
                excluiMovimento(*subdivisao, u"71"_s, principal.Codprodprincipal,
                                principal.Qtde_prodprincipal, principal.Id_itemprincipal);
            }
            vSubdiv_iDAO->Deleta(daSubdivisao);
        }
        vSubdiv_cDAO->Deleta(daSubdivisao);
        return true;
    } catch (const std::exception &e) {
        pMensagem = mensagemDe(e);
        return false;
    }
}

std::optional<TColSubdiv_i> TSubDivBO::RetornaSubdivisao(const QString &pCodProdPrincipal,
                                                         const QString &pCodSubdiv)
{
    try {
        TCondicao condicao(
            u"CODPRODPRINCIPAL = :CODPRODPRINCIPAL"_s
            + (pCodSubdiv.trimmed().isEmpty() ? QString() : u" AND CODSUBDIV = :CODSUBDIV"_s));
        condicao.Valor(u"CODPRODPRINCIPAL"_s, pCodProdPrincipal);
        if (!pCodSubdiv.trimmed().isEmpty())
            condicao.Valor(u"CODSUBDIV"_s, pCodSubdiv.trimmed().toInt());
        const std::optional<QList<TSubdiv_i>> linhas = vSubdiv_iDAO->RetornaLista(condicao);
        if (!linhas)
            return std::nullopt;
        TColSubdiv_i resultado;
        resultado.append(*linhas);
        return resultado;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Ocorreu um erro ao buscar os produtos que compõem a subdivisão do produto: "_s
                + pCodProdPrincipal + u". Motivo: "_s + mensagemDe(e),
            e);
    }
}

bool TSubDivBO::ExisteSubdivisao(const QString &pCodProdPrincipal)
{
    return vSubdiv_iDAO->Existe(TCondicao(u"CODPRODPRINCIPAL = :CODPRODPRINCIPAL"_s)
                                    .Valor(u"CODPRODPRINCIPAL"_s, pCodProdPrincipal));
}
