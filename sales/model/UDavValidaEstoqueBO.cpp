#include "sales/model/UDavValidaEstoqueBO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamecf.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "sales/EstoqueBO.h"
#include "sales/UVenda.h"
#include "sales/stock/ReservaLoteBO.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TDavValidaEstoqueBO> g_instanciaDavValidaEstoque;
std::unique_ptr<const TParamdav> g_paramDavValidaEstoque;

bool usaPafEcfDavValidaEstoque()
{
    const std::optional<TParamecf> paramEcf = TParametrosBO::get().ParamEcf();
    return paramEcf && paramEcf->Utilizapafecf == u"S"_s;
}

/// Runs a question; a failure is logged and gives pSeFalhar.
template <class F> bool perguntaDavValidaEstoque(bool pSeFalhar, F pPergunta)
{
    try {
        return pPergunta();
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().ErroExcecao(nullptr, e);
        return pSeFalhar;
    }
}

} // namespace

TDavValidaEstoqueBO &TDavValidaEstoqueBO::getInstancia(const TParamdav &pParamDav)
{
    g_paramDavValidaEstoque = std::make_unique<const TParamdav>(pParamDav);
    g_instanciaDavValidaEstoque = std::make_unique<TDavValidaEstoqueBO>();
    return *g_instanciaDavValidaEstoque;
}

void TDavValidaEstoqueBO::destruirInstancia()
{
    g_instanciaDavValidaEstoque.reset();
    g_paramDavValidaEstoque.reset();
}

const TParamdav &TDavValidaEstoqueBO::parametros()
{
    if (!g_paramDavValidaEstoque)
        throw EBase(u"Os parâmetros do DAV não foram carregados."_s);
    return *g_paramDavValidaEstoque;
}

bool TDavValidaEstoqueBO::usaRegrasDoDav()
{
    const TParamdav &param = parametros();
    if (usaPafEcfDavValidaEstoque())
        return false;
    const std::optional<TParaDivEmp> utilizaDav =
        TParametrosBO::get().getParaDivEmp(param.Codempresa, u"UTILIZADAV"_s);
    return utilizaDav && utilizaDav->CampoInteger == 1;
}

bool TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem()
{
    return perguntaDavValidaEstoque(true, [] {
        const TParamdav &param = parametros();
        return usaPafEcfDavValidaEstoque() || param.ValidarEstoque == 0;
    });
}

bool TDavValidaEstoqueBO::NaoValidaEstoque()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().ValidarEstoque == 1; });
}

bool TDavValidaEstoqueBO::AvisaEstoque()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().ValidarEstoque == 2; });
}

bool TDavValidaEstoqueBO::ValidaEstoqueFaturar()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().ValidarEstoque == 3; });
}

bool TDavValidaEstoqueBO::ReservaEstoqueNoFinal()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().Efetuarreserva == 0; });
}

bool TDavValidaEstoqueBO::ReservaEstoqueNoItem()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().Efetuarreserva == 1; });
}

bool TDavValidaEstoqueBO::NaoReservaEstoque()
{
    return perguntaDavValidaEstoque(
        false, [] { return usaRegrasDoDav() && parametros().Efetuarreserva == 2; });
}

bool TDavValidaEstoqueBO::GrupoSubGrupoValidaEstoque(const QString &pCodProduto,
                                                     TFbConexao &pConexao) const
{
    try {
        if (parametros().ValidarEstoquePorGrupo != 1)
            return false;
        TQueryBdeDbExpress qry(&pConexao);
        qry.SQL(u"SELECT CODGRUPO, CODSUBGRUPO FROM PRODUTO WHERE CODPROD = :CODPROD"_s);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProduto);
        qry.Open();
        const QString grupo = qry.FieldByName(u"CODGRUPO"_s).AsString();
        QString subgrupo = qry.FieldByName(u"CODSUBGRUPO"_s).AsString();
        qry.Close();
        if (subgrupo.trimmed().isEmpty())
            subgrupo = u"ZZZ"_s;
        qry.SQL(u"SELECT 1 FROM GRUPOSNAOVALIDAEST WHERE CODGRUPO = :CODGRUPO "
                "AND CODSUBGRUPO = :CODSUBGRUPO"_s);
        qry.ParamByName(u"CODGRUPO"_s).AsString(grupo);
        qry.ParamByName(u"CODSUBGRUPO"_s).AsString(subgrupo);
        qry.Open();
        return qry.IsEmpty();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível verificar se o grupo/subgrupo valida estoque.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TDavValidaEstoqueBO::PossuiEstoqueSuficiente(const TItem &pItem)
{
    try {
        if (!pItem.Produto)
            return false;
        const TProduto &produto = *pItem.Produto;
        TFbConexao &conexao = TConexao::getInstance().getConn();
        if (produto.Controleserie == u"S"_s) {
            const TColContser *series = pItem.Series();
            if (!series || series->isEmpty())
                return false;
            for (const TContser &serie : *series) {
                if (serie.Movatual != u"S"_s)
                    return false;
            }
            return true;
        }
        if (produto.Controlelote == u"S"_s) {
            const TColLotemovbaixa *usos = pItem.Lotes();
            if (!usos || usos->isEmpty())
                return false;
            const TReservaLoteBO lotes(conexao);
            for (const TLotemovbaixa &uso : *usos) {
                std::optional<TLotes> lido;
                const TLotes *lote = uso.Lote;
                if (!lote) {
                    lido = lotes.getLote(uso.CodEmpresa, QString(), QString(), QString(),
                                         uso.CodProd, uso.Codlote, QString(), QDate(), QDate());
                    if (!lido)
                        return false;
                    lote = &*lido;
                }
                const double disponivel =
                    lote->Quantidade - lote->Qtdebaixada - lote->QtdeReservada;
                if (disponivel < uso.Quantidade)
                    return false;
            }
            return true;
        }
        const QString filial = pItem.Venda && pItem.Venda->Cabecalho()
                                   ? pItem.Venda->Cabecalho()->Filial->Codempresa
                                   : TSessao::get().Filial().Codempresa;
        const std::optional<TCompprod> linha =
            TEstoqueBO(conexao).getCompProd(filial, produto.Codprod, pItem.CodGrade);
        return linha && linha->Estoquedisponivel >= pItem.Quantidade;
    } catch (const std::exception &) {
        throw EBase(u"Erro ao validar estoque disponível."_s);
    }
}
