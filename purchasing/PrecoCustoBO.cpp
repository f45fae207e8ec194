#include "purchasing/PrecoCustoBO.h"

#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UMvgeralDao.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/log/ULogBO.h"
#include "parameters/company/UParametrosBO.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

template <class F> auto falhaPrecoCustoBO(const QString &pTexto, F pAcao) -> decltype(pAcao())
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pTexto + mensagemDe(e), e);
    }
}

bool usaLogPrecoCustoBO()
{
    return TParametrosBO::get().ParaCad().Usarlog == u"S"_s;
}

} // namespace

TPrecoCustoBO &TPrecoCustoBO::getInstancia()
{
    static TPrecoCustoBO instancia(TConexao::get().getConn());
    return instancia;
}

double TPrecoCustoBO::RetornaPrecoCustoAtual(const QString &pCodprod, const QString &pCodGrade,
                                             const QString &pCodEmpresa) const
{
    return falhaPrecoCustoBO(u"Falha ao retornar preço de custo atual do item.\r"_s, [&] {
        const std::optional<TCompprod> estoque =
            TCompprodDaoImpl(vConexao).FRetorna(pCodprod, pCodEmpresa, pCodGrade);
        return estoque ? estoque->Precocusto : 0.0;
    });
}

double TPrecoCustoBO::RetornaPrecoMedioAtual(const QString &pCodprod, const QString &pCodGrade,
                                             const QString &pCodEmpresa) const
{
    return falhaPrecoCustoBO(u"Falha ao retornar preço de médio atual do item.\r"_s, [&] {
        const std::optional<TCompprod> estoque =
            TCompprodDaoImpl(vConexao).FRetorna(pCodprod, pCodEmpresa, pCodGrade);
        return estoque ? estoque->Precomedio : 0.0;
    });
}

bool TPrecoCustoBO::GravaPrecoCusto(const QString &pCodEmpresa, const QString &pCodGrade,
                                    const QString &pCodProd, double pPrecoCusto) const
{
    return falhaPrecoCustoBO(u"Falha ao recalcular preco de custo dos itens."_s, [&] {
        const TCompprodDaoImpl dao(vConexao);
        std::optional<TCompprod> estoque = dao.FRetorna(pCodProd, pCodEmpresa, pCodGrade);
        if (!estoque)
            return true;
        estoque->Precocusto = pPrecoCusto;
        dao.UpdatePrecoCusto(estoque->Codprod, estoque->Codgrade, estoque->Codempresa, pPrecoCusto);
        if (usaLogPrecoCustoBO())
            TLogBO::get().RegistraLog(
                u"COMPPROD"_s, pCodEmpresa + pCodProd + u"|"_s + QLocale().toString(pPrecoCusto),
                TTipoAcaoLog::tpAlteracao, u"Grava Preco Custo"_s);
        return true;
    });
}

bool TPrecoCustoBO::RetornaPrecoCustoAnterior(const QString &pCodEmpresa, const QString &pTipoMov,
                                              const QString &pTipoAgente,
                                              const QDate &pDt_Movimento, TProduto &pProduto,
                                              const QString &pCodGrade,
                                              QString &pProdNaoRetornouCusto) const
{
    return falhaPrecoCustoBO(u"Falha ao retornar preço de custo do item.\r"_s, [&] {
        const TCompprodDaoImpl estoques(vConexao);
        if (!estoques.FRetorna(pProduto.Codprod, pCodEmpresa, pCodGrade))
            return true;
        const std::optional<TMvgeral> anterior = TMvgeralDao(vConexao).RetornaMovimentoAnterior(
            pProduto.Codprod, pCodGrade, pCodEmpresa, pTipoMov, pTipoAgente, pDt_Movimento);
        if (anterior) {
            const std::optional<TParanf> paranf = TParametrosBO::get().ParaNF();
            if (paranf && paranf->Atualizatodasgrades == u"S"_s) {
                if (const auto grades = estoques.FRetornaColecao(pProduto.Codprod, pCodEmpresa))
                    for (const TCompprod &grade : *grades)
                        estoques.UpdatePrecoCusto(grade.Codprod, grade.Codgrade, pCodEmpresa,
                                                  anterior->Precocusto);
            } else {
                estoques.UpdatePrecoCusto(pProduto.Codprod, pCodGrade, pCodEmpresa,
                                          anterior->Precocusto);
            }
            if (usaLogPrecoCustoBO())
                TLogBO::get().RegistraLog(u"COMPPROD"_s,
                                          pCodEmpresa + pProduto.Codprod + u"|"_s
                                              + QLocale().toString(anterior->Precocusto),
                                          TTipoAcaoLog::tpAlteracao, u"Preco Custo Anterior"_s);
        } else {
            pProdNaoRetornouCusto += u" Cód.: "_s + pProduto.Codprod;
            if (!pCodGrade.isEmpty() && pCodGrade != u"0000"_s)
                pProdNaoRetornouCusto += u" | Grade.: "_s + pCodGrade;
            pProdNaoRetornouCusto += u"; "_s;
        }
        if (TParametrosBO::get().ParaFat().Calctxlucro == u"S"_s) {
            const double custo = anterior ? anterior->Precocusto : 0.0;
            const auto lucro = [custo](double pPreco) {
                return custo > 0 ? (pPreco / custo - 1) * 100 : 0.0;
            };
            pProduto.Lucro = lucro(pProduto.Preco);
            pProduto.Lucro2 = lucro(pProduto.Preco2);
            pProduto.Lucro3 = lucro(pProduto.Preco3);
            pProduto.Lucro4 = lucro(pProduto.Preco4);
            TProdutoDaoImpl(vConexao).FUpdate(pProduto);
        }
        return true;
    });
}
