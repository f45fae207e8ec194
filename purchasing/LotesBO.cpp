#include "purchasing/LotesBO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "purchasing/model/UCadfabrDao.h"
#include "stock/lots/ULotesDaoImpl.h"
#include "stock/lots/UMvlotesDao.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A blank date (also the empty mask of the date field) is no date.
QDate dataDigitadaLotesBO(const QString &pTexto)
{
    if (QString(pTexto).remove(u'/').trimmed().isEmpty())
        return {};
    const QDate data = QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
    if (!data.isValid())
        throw std::invalid_argument("data inválida");
    return data;
}

QString nomeDoTipoLotesBO(const QString &pTipomov)
{
    if (pTipomov == u"01"_s)
        return u"Entrada de Nota Fiscal"_s;
    if (pTipomov == u"02"_s)
        return u"Entrada de Inventário"_s;
    if (pTipomov == u"05"_s)
        return u"Entrada por Entradas/Saídas"_s;
    return {};
}

} // namespace

TLotesBO &TLotesBO::getInstancia()
{
    static TLotesBO instancia(TConexao::get().getConn());
    return instancia;
}

QString TLotesBO::RetornaNomeFabricante(const QString &pCodFabricante) const
{
    return comPrefixoDeErro(u"Falha ao retornar nome do fabricante. \r"_s, [&] {
        const std::optional<TCadfabr> fabricante = TCadfabrDao(vConexao).FRetorna(pCodFabricante);
        return fabricante ? fabricante->Descricao : QString();
    });
}

bool TLotesBO::ExisteLoteBaixado(const QString &pCodEmpresa, const QString &pCodFornec,
                                 const QString &pDocumento, const QString &pCodProd) const
{
    return comPrefixoDeErro(u"Falha ao verificar lote baixado.\r"_s, [&] {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = '01' AND CODFORNEC = "
                           ":CODFORNEC AND DOCUMENTO = :DOCUMENTO AND QTDEBAIXADA > 0"_s
                           + (pCodProd.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s));
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"CODFORNEC"_s, pCodFornec)
            .Valor(u"DOCUMENTO"_s, pDocumento);
        if (!pCodProd.isEmpty())
            condicao.Valor(u"CODPROD"_s, pCodProd);
        return TLotesDaoImpl(vConexao).fRetorna(condicao).has_value();
    });
}

std::optional<TColLotes> TLotesBO::RetornaLotes(const QString &pCodEmpresa,
                                                const QString &pCodFornec,
                                                const QString &pDocumento, const QString &pCodProd,
                                                const QString &pCodLote) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&] {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND DOCUMENTO "
                           "= :DOCUMENTO AND TIPOMOV = '01'"_s
                           + (pCodProd.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s)
                           + (pCodLote.isEmpty() ? QString() : u" AND CODLOTE = :CODLOTE"_s));
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"CODFORNEC"_s, pCodFornec)
            .Valor(u"DOCUMENTO"_s, pDocumento);
        if (!pCodProd.isEmpty())
            condicao.Valor(u"CODPROD"_s, pCodProd);
        if (!pCodLote.isEmpty())
            condicao.Valor(u"CODLOTE"_s, pCodLote);
        return TLotesDaoImpl(vConexao).FRetornaColecao(condicao);
    });
}

std::optional<TColLotes> TLotesBO::RetornaLotes(const QString &pCodEmpresa,
                                                const QString &pCodFornec,
                                                const QString &pDocumento,
                                                const QString &pDoctoOrig) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&] {
        return TLotesDaoImpl(vConexao).FRetornaColecao(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND DOCUMENTO = "
                      ":DOCUMENTO AND NUMDOCORIG = :NUMDOCORIG"_s)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                .Valor(u"CODFORNEC"_s, pCodFornec)
                .Valor(u"DOCUMENTO"_s, pDocumento)
                .Valor(u"NUMDOCORIG"_s, pDoctoOrig));
    });
}

std::optional<TLotes> TLotesBO::RetornaLote(const QString &pCodempresa, const QString &pTipomov,
                                            const QString &pCodfornec, const QString &pDocumento,
                                            const QString &pCodprod, const QString &pCodlote,
                                            const QString &pNumdocorig) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&] {
        return TLotesDaoImpl(vConexao).FRetorna(pCodempresa, pTipomov, pCodfornec, pDocumento,
                                                pCodprod, pCodlote, pNumdocorig);
    });
}

std::optional<TLotes> TLotesBO::RetornaLote(const QString &pCodEmpresa, const QString &pCodProd,
                                            const QString &pTipoMovs) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&]() -> std::optional<TLotes> {
        TCondicao condicao;
        const QString lista = condicao.ValoresDaLista(pTipoMovs, u"TIPOMOV"_s);
        if (lista.isEmpty())
            return std::nullopt;
        TCondicao completa(u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND TIPOMOV IN ("_s
                           + lista + u")"_s);
        for (const auto &[nome, valor] : condicao.Valores())
            completa.Valor(nome, valor);
        completa.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"CODPROD"_s, pCodProd);
        return TLotesDaoImpl(vConexao).fRetorna(completa);
    });
}

std::optional<TLotes> TLotesBO::RetornaUltimoLote(const QString &pCodEmpresa,
                                                  const QString &pCodProd, const QString &pCodLote,
                                                  double pQuantidadeBaixada) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&]() -> std::optional<TLotes> {
        // Two decimals with a point, whatever the format settings say.
        const QString quantidade = QString::number(pQuantidadeBaixada, 'f', 2);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                "NUMDOCORIG FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                "AND CODLOTE = :CODLOTE AND QTDEBAIXADA >= "_s
                + quantidade + u" ORDER BY DT_ENTRADA DESC"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return TLotesDaoImpl(vConexao).FRetorna(
            qry.FieldByName(u"CODEMPRESA"_s).AsString(), qry.FieldByName(u"TIPOMOV"_s).AsString(),
            qry.FieldByName(u"CODFORNEC"_s).AsString(), qry.FieldByName(u"DOCUMENTO"_s).AsString(),
            qry.FieldByName(u"CODPROD"_s).AsString(), qry.FieldByName(u"CODLOTE"_s).AsString(),
            qry.FieldByName(u"NUMDOCORIG"_s).AsString());
    });
}

double TLotesBO::EstoqueDisponivel(const QString &pCodEmpresa, const QString &pCodProd,
                                   const QString &pCodLote, const QString &pCodFornec) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&] {
        const std::optional<TLotes> lote = TLotesDaoImpl(vConexao).fRetorna(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE "
                      "AND CODFORNEC = :CODFORNEC"_s)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                .Valor(u"CODPROD"_s, pCodProd)
                .Valor(u"CODLOTE"_s, pCodLote)
                .Valor(u"CODFORNEC"_s, pCodFornec));
        return lote ? lote->Quantidade - lote->Qtdebaixada - lote->QtdeReservada : 0.0;
    });
}

std::optional<TColLotes> TLotesBO::RetornaLotesConsignacao(const QString &pCodEmpresa,
                                                           const QString &pCodFornecedor,
                                                           const QString &pCodProd,
                                                           const QString &pNumeroNf) const
{
    return comPrefixoDeErro(u"Falha ao retornar lotes.\r"_s, [&]() -> std::optional<TColLotes> {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC AND DOCUMENTO "
                           "= :DOCUMENTO AND TIPOMOV = '01'"_s
                           + (pCodProd.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s));
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"CODFORNEC"_s, pCodFornecedor)
            .Valor(u"DOCUMENTO"_s, pNumeroNf);
        if (!pCodProd.isEmpty())
            condicao.Valor(u"CODPROD"_s, pCodProd);
        const std::optional<TColMvlotes> movimentos =
            TMvlotesDao(vConexao).FRetornaColecao(condicao);
        if (!movimentos)
            return std::nullopt;
        TColLotes lotes;
        for (const TMvlotes &movimento : *movimentos) {
            TLotes lote;
            lote.Tipomov = movimento.Tipomov;
            lote.Documento = movimento.Documento;
            lote.CodProd = movimento.Codprod;
            lote.Codlote = movimento.Codlote;
            lote.Dt_fabricacao = movimento.Dt_fabricacao;
            lote.Dt_validade = movimento.Dt_validade;
            lote.Quantidade = movimento.Quantidade;
            lote.CodFornec = movimento.Codfornec;
            lote.Numdocorig = movimento.Doctoorig;
            lotes.append(lote);
        }
        return lotes;
    });
}

std::optional<TColMvlotes> TLotesBO::RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                           const QString &pCodProd,
                                                           const QString &pNumeroNf,
                                                           int pId_Item) const
{
    return TMvlotesDao(vConexao).RetornaMovimentoLotes(pCodEmpresa, pCodProd, pNumeroNf, pId_Item);
}

std::optional<TColMvlotes> TLotesBO::RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                           const QString &pCodProd,
                                                           const QString &pNumeroNf,
                                                           const QString &pDoctoOrigem,
                                                           int pId_Item) const
{
    return TMvlotesDao(vConexao).RetornaMovimentoLotes(pCodEmpresa, pCodProd, pNumeroNf,
                                                       pDoctoOrigem, pId_Item);
}

std::optional<TMvlotes> TLotesBO::RetornaMovimentoLote(const QString &pCodEmpresa,
                                                       const QString &pCodProd,
                                                       const QString &pCodlote,
                                                       const QString &pTipoMov,
                                                       const QString &pDocumento) const
{
    return TMvlotesDao(vConexao).Retorna(pCodEmpresa, pTipoMov, pDocumento, pCodProd, pCodlote);
}

bool TLotesBO::ValidaLoteRepetido(const QString &pCodProd, const QString &pCodLote,
                                  const QString &pCodEmpresa, const QString &pCodFabricante,
                                  const QString &pDataFabricacao, const QString &pDataValidade,
                                  QString &pMensagem, std::optional<TLotes> &pLote) const
{
    pLote.reset();
    try {
        const QString codLote = pCodLote.trimmed();
        const TLotesDaoImpl dao(vConexao);
        pLote = dao.fRetorna(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE "
                      "AND COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - "
                      "COALESCE(QTDERESERVADA, 0) > 0"_s)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                .Valor(u"CODPROD"_s, pCodProd)
                .Valor(u"CODLOTE"_s, codLote));
        if (!pLote)
            return true;
        const QString tipo = nomeDoTipoLotesBO(pLote->Tipomov);
        const QDate fabricacao = dataDigitadaLotesBO(pDataFabricacao);
        const QDate validade = dataDigitadaLotesBO(pDataValidade);
        if (fabricacao == pLote->Dt_fabricacao && validade == pLote->Dt_validade
            && pLote->Codfabr.left(5) == pCodFabricante)
            return true;
        if (dao.FRetornaEstoqueLote(pLote->CodEmpresa, pLote->CodProd, pLote->Codlote) <= 0.001)
            return true;
        pMensagem = u"O lote "_s + codLote + u" já foi informado para "_s + u"o item "_s + pCodProd
                    + u" em outro documento."_s + u"\r"_s
                    + u"Portanto, a data de fabricação, data de validade e fabricante "_s
                    + u"devem ser os mesmos."_s + u"\r"_s + u"Verifique os dados abaixo:"_s
                    + u"\r\r"_s + u"Documento:  "_s + pLote->Documento.trimmed() + u"\r"_s
                    + u"Tipo:               "_s + tipo + u"\r"_s + u"Lote:               "_s
                    + pLote->Codlote.trimmed() + u"\r"_s + u"Fabricação:   "_s
                    + pLote->Dt_fabricacao.toString(funcoes::FormatoDataCurta) + u"\r"_s
                    + u"Validade:       "_s + pLote->Dt_validade.toString(funcoes::FormatoDataCurta)
                    + u"\r\r"_s + u"Deseja prosseguir com os dados acima?"_s;
        return false;
    } catch (const std::exception &) {
        throw EBase(u"Falha ao validar lote."_s);
    }
}
