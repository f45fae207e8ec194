#include "sales/payments/UConvencefatDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "sales/UVenda.h"
#include "sales/payments/UPagamentoColecao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConvencefat = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CONVENIO"_s, u"Convenio"_s},
    {u"MATRICULA"_s, u"Matricula"_s},
    {u"CONVENIADO"_s, u"Conveniado"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"CODAUTORIZACAO"_s, u"Codautorizacao"_s},
    {u"IDPAGAMENTO"_s, u"Idpagamento"_s},
    {u"IDRESPOSTAFISCAL"_s, u"Idrespostafiscal"_s},
    {u"CHAVEREQUISICAO"_s, u"Chaverequisicao"_s},
};

const QString g_chaveConvencefat =
    u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
    "AND CONVENIO = :CONVENIO AND MATRICULA = :MATRICULA"_s;

TCondicao porChaveConvencefat(const QString &pCodempresa, const QString &pTipopedido,
                              const QString &pCodpedido, const QString &pConvenio,
                              const QString &pMatricula)
{
    return TCondicao(g_chaveConvencefat)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido)
        .Valor(u"CONVENIO"_s, pConvenio)
        .Valor(u"MATRICULA"_s, pMatricula);
}

} // namespace

TConvencefatDAO::TConvencefatDAO(TFbConexao &pConexao)
    : TDaoPorChave(
        pConexao, u"CONVENCEFAT"_s, g_colunasConvencefat,
        {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, u"CONVENIO"_s, u"MATRICULA"_s},
        u"TConvencefatDAO"_s)
{}

std::optional<TColConvencefat> TConvencefatDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TConvencefat> TConvencefatDAO::Retorna(const QString &pCodempresa,
                                                     const QString &pTipopedido,
                                                     const QString &pCodpedido,
                                                     const QString &pConvenio,
                                                     const QString &pMatricula) const
{
    return primeiro(
        porChaveConvencefat(pCodempresa, pTipopedido, pCodpedido, pConvenio, pMatricula));
}

bool TConvencefatDAO::Insere(const TConvencefat &pConvencefat) const
{
    insere(pConvencefat);
    return true;
}

bool TConvencefatDAO::Update(const TConvencefat &pConvencefat) const
{
    atualiza(pConvencefat);
    return true;
}

bool TConvencefatDAO::Deleta(const QString &pCodempresa, const QString &pTipopedido,
                             const QString &pCodpedido, const QString &pConvenio,
                             const QString &pMatricula) const
{
    deleta(porChaveConvencefat(pCodempresa, pTipopedido, pCodpedido, pConvenio, pMatricula));
    return true;
}

bool TConvencefatDAO::InsereColecao(const TColConvencefat &pConvencefat) const
{
    return ParaCadaElemento(pConvencefat, [this](const TConvencefat &c) { return Insere(c); });
}

bool TConvencefatDAO::UpdateColecao(const TColConvencefat &pConvencefat) const
{
    return ParaCadaElemento(pConvencefat, [this](const TConvencefat &c) { return Update(c); });
}

bool TConvencefatDAO::gravaConvEnceFat(const TVenda &pVenda) const
{
    bool alterou = false;
    try {
        if (!pVenda.Pagamentos() || !pVenda.Cabecalho())
            return false;
        const TPedidoc &cab = *pVenda.Cabecalho();
        const TColPagamentos &pagamentos = *pVenda.Pagamentos();
        for (qsizetype i = 0; i < pagamentos.CartoesPOS.size(); ++i) {
            const TPagamentoEmConvenio &pag = pagamentos.getCartaoPOS(i);
            const bool integrado = pag.Convenio && pag.Convenio->IntegraSmartTef == 1;
            const QString idPagamento = integrado ? pag.IDPagamento : QString();
            auto ligaChave = [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"CODEMPRESA"_s).AsString(cab.Codempresa);
                q.ParamByName(u"TIPOPEDIDO"_s).AsString(cab.Tipopedido);
                q.ParamByName(u"CODPEDIDO"_s).AsString(cab.Codpedido);
                q.ParamByName(u"CONVENIO"_s).AsString(pag.codigoConvenio());
                q.ParamByName(u"MATRICULA"_s).AsString(pag.Matricula);
            };

            TQueryBdeDbExpress sel(vConexao);
            sel.SQL(u"SELECT CODPEDIDO FROM CONVENCEFAT WHERE "_s + g_chaveConvencefat);
            ligaChave(sel);
            sel.Open();
            const bool existe = !sel.IsEmpty();
            sel.Close();

            TQueryBdeDbExpress q(vConexao);
            if (existe) {
                // The row is found by its key alone: a row written without the terminal's id
                // (or with another) must still take the amount, which would be lost otherwise.
                q.SQL(u"UPDATE CONVENCEFAT SET VALOR = VALOR + :VALOR WHERE "_s
                      + g_chaveConvencefat);
            } else {
                q.SQL(u"INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, "
                      "MATRICULA, CONVENIADO, VALOR, CODAUTORIZACAO, IDPAGAMENTO) VALUES "
                      "(:CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CONVENIO, :MATRICULA, "
                      ":CONVENIADO, :VALOR, :CODAUTORIZACAO, :IDPAGAMENTO)"_s);
                q.ParamByName(u"CONVENIADO"_s).AsString(pag.Conveniado);
                q.ParamByName(u"CODAUTORIZACAO"_s).AsString(pag.CodAutorizacao);
                q.ParamByName(u"IDPAGAMENTO"_s).AsString(idPagamento);
            }
            ligaChave(q);
            q.ParamByName(u"VALOR"_s).AsFloat(pag.Valor);
            q.ExecSql();
            alterou = q.RowsAffected() > 0;
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar convênio, tabela ConvEnceFat. Motivo: %1"_s.arg(mensagemDe(e)), e);
    }
    return alterou;
}
