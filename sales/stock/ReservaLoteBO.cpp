#include "sales/stock/ReservaLoteBO.h"

#include "catalog/products/UCompprodDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "stock/lots/ULotemovbaixaDaoImpl.h"
#include "stock/lots/ULotesDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

QString codigoDoLoteReservaLoteBO(const TLotemovbaixa &pUso)
{
    return pUso.Lote && pUso.Codlote.isEmpty() ? pUso.Lote->Codlote : pUso.Codlote;
}

} // namespace

TReservaLoteBO &TReservaLoteBO::getInstancia()
{
    static TReservaLoteBO bo(TConexao::getInstance().getConn());
    return bo;
}

void TReservaLoteBO::Reservar(const TLotemovbaixa &pUso) const
{
    try {
        const TLotemovbaixaDaoImpl dao(MConexao);
        TLotemovbaixa uso = pUso;
        uso.Codlote = codigoDoLoteReservaLoteBO(pUso);
        if (dao.FRetorna(uso.CodEmpresa, uso.Tipomov, uso.Documento, uso.CodProd, uso.Codlote,
                         uso.Id_item))
            dao.fDeleta(uso);
        dao.FInsere(uso);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao reservar lote.\r"_s + mensagemDe(e), e);
    }
}

void TReservaLoteBO::Inserir(const TLotemovbaixa &pUso) const
{
    TLotemovbaixa uso = pUso;
    uso.Codlote = codigoDoLoteReservaLoteBO(pUso);
    TLotemovbaixaDaoImpl(MConexao).FInsere(uso);
}

std::optional<TLotemovbaixa> TReservaLoteBO::getReserva(const QString &pCodEmpresa,
                                                        const QString &pTipomov,
                                                        const QString &pDocumento,
                                                        const QString &pCodProd,
                                                        const QString &pCodLote, int pIdItem) const
{
    return TLotemovbaixaDaoImpl(MConexao).FRetorna(pCodEmpresa, pTipomov, pDocumento, pCodProd,
                                                   pCodLote, pIdItem);
}

bool TReservaLoteBO::getReserva(const TLotemovbaixa &pUso) const
{
    return getReserva(pUso.CodEmpresa, pUso.Tipomov, pUso.Documento, pUso.CodProd,
                      codigoDoLoteReservaLoteBO(pUso), pUso.Id_item)
        .has_value();
}

std::optional<TColLotemovbaixa> TReservaLoteBO::getReservas(const TCondicao &pCondicao) const
{
    try {
        return TLotemovbaixaDaoImpl(MConexao).FRetornaColecao(pCondicao);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao consultar as reservas do lote."_s, e);
    }
}

void TReservaLoteBO::Deletar(const TLotemovbaixa &pUso, bool pDeletaTudo) const
{
    if (pDeletaTudo) {
        DeletarReservaTotal(pUso.CodEmpresa, pUso.Tipomov, pUso.Documento, pUso.CodProd,
                            pUso.Id_item);
        return;
    }
    TLotemovbaixa uso = pUso;
    uso.Codlote = codigoDoLoteReservaLoteBO(pUso);
    TLotemovbaixaDaoImpl(MConexao).fDeleta(uso);
}

void TReservaLoteBO::DeletarReservaTotal(const QString &pCodEmpresa, const QString &pTipomov,
                                         const QString &pDocumento, const QString &pCodProd,
                                         int pIdItem) const
{
    TLotemovbaixaDaoImpl(MConexao).FDeletaCompleto(pCodEmpresa, pTipomov, pDocumento, pCodProd,
                                                   pIdItem);
}

bool TReservaLoteBO::getEstoqueLote(const TLotes &pLote, double pQtdAnterior, double pQtdNova) const
{
    const std::optional<TLotes> lote =
        getLote(pLote.CodEmpresa, pLote.Tipomov, pLote.CodFornec.trimmed(), pLote.Documento,
                pLote.CodProd, pLote.Codlote, QString(), QDate(), QDate());
    if (!lote)
        return false;
    const double livre = lote->Quantidade - lote->Qtdebaixada - lote->QtdeReservada;
    return livre + pQtdAnterior >= pQtdNova - 0.0001;
}

std::optional<TLotes> TReservaLoteBO::getLote(const QString &pCodEmpresa, const QString &,
                                              const QString &, const QString &,
                                              const QString &pCodProd, const QString &pCodLote,
                                              const QString &, const QDate &pDt_Fabricacao,
                                              const QDate &pDt_Validade) const
{
    return TLotesDaoImpl(MConexao).RetornaLoteAgrupado(pCodEmpresa, pCodProd, pCodLote,
                                                       pDt_Fabricacao, pDt_Validade);
}

void TReservaLoteBO::AtualizaCompProdLote(const QString &pCodProd, const QString &pCodEmpresa) const
{
    try {
        const TCompprodDaoImpl compprods(MConexao);
        std::optional<TCompprod> compprod = compprods.FRetorna(pCodProd, pCodEmpresa, u"0000"_s);
        if (!compprod)
            return;
        double reservado = 0;
        if (const std::optional<TColLotes> lotes = TLotesDaoImpl(MConexao).FRetornaColecao(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
                    .Valor(u"CODPROD"_s, pCodProd)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa))) {
            for (const TLotes &lote : *lotes)
                reservado += lote.QtdeReservada;
        }
        compprod->Quantbloqueada = reservado;
        compprods.FUpdate(*compprod);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao ajustar a tabela compprod."_s, e);
    }
}
