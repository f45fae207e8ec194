// The checks that need the sales business objects: the raising and the collecting check of a
// document to be imported and the item inconsistencies.
#include "sales/dav/UValidaImportacaoDAV.h"

#include "catalog/products/UProduto.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "finance/receivables/UDocurecDao.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamdavDao.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "sales/EstoqueBO.h"
#include "sales/UVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UVerificaUtilizacaoDoDAV.h"
#include "sales/payments/FormaPagamentoBO.h"
#include "sales/payments/UPagamentoColecao.h"

#include <QDate>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

/// Every failure reaches the import screen as one plain kind of error with its own message.
template <class F> auto semClasseValidaImportacaoDAV(F pAcao) -> decltype(pAcao())
{
    try {
        return pAcao();
    } catch (const EBase &e) {
        throw EBase(e.Message());
    } catch (const std::exception &e) {
        throw EBase(QString::fromLocal8Bit(e.what()));
    }
}

QString aspasValidaImportacaoDAV(const QString &pTexto) { return u"\""_s + pTexto + u"\""_s; }

std::shared_ptr<TPedidoc> recarregaValidaImportacaoDAV(TFbConexao &pConexao, TVenda *pDAV)
{
    if (!pDAV || !pDAV->Cabecalho())
        return nullptr;
    const TPedidoc &c = *pDAV->Cabecalho();
    const QString filial = c.Filial && !c.Filial->Codempresa.isEmpty() ? c.Filial->Codempresa
                                                                         : c.Codempresa;
    std::shared_ptr<TPedidoc> lido =
        TPedidocDaoImpl(pConexao).FRetorna(filial, c.Tipopedido, c.Codpedido, true);
    if (lido)
        pDAV->Cabecalho(lido);
    return lido;
}

QString filialValidaImportacaoDAV(const TPedidoc &pCabecalho)
{
    return pCabecalho.Filial && !pCabecalho.Filial->Codempresa.isEmpty()
        ? pCabecalho.Filial->Codempresa
        : pCabecalho.Codempresa;
}

bool algumAtivoValidaImportacaoDAV(const TPedidoc &pCabecalho)
{
    for (const TPedidoi &item : *pCabecalho.Itens)
        if (item.Cancelado == u"N"_s)
            return true;
    return false;
}

TValidaImportacaoDAV::TSenhaAlcada &senhaAlcadaValidaImportacaoDAV()
{
    static TValidaImportacaoDAV::TSenhaAlcada senha;
    return senha;
}

/// The question and the approval password of an expired document; true when released. Without
/// the screens' password dialog nothing is released.
bool liberaVencidoValidaImportacaoDAV(const QString &pPergunta)
{
    if (!TMessageUtil::Pergunta(pPergunta))
        return false;
    const TValidaImportacaoDAV::TSenhaAlcada &senha = senhaAlcadaValidaImportacaoDAV();
    return senha && senha();
}

QString descricaoTipoDocumentoValidaImportacaoDAV(int pTipo)
{
    switch (pTipo) {
    case tdCupomFiscal:
        return u"Cupom Fiscal"_s;
    case tdNFCe:
        return u"NFC-e"_s;
    case tdSAT:
        return u"SAT"_s;
    case tdNF:
        return u"Nota Fiscal"_s;
    case tdPDV:
        return u"PDV"_s;
    case tdDAV:
        return u"DAV"_s;
    case tdOS:
        return u"Ordem de Serviço"_s;
    case tdDAVNaoFiscal:
        return u"Pré-Venda"_s;
    case tdNFSe:
        return u"NFS-e"_s;
    default:
        return QString();
    }
}

bool carteiraRudiValidaImportacaoDAV(TFbConexao &pConexao, int pIdCarteira)
{
    if (pIdCarteira <= 0)
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT RUDI FROM CARTEIRADIGITAL WHERE ID = :ID"_s);
    qry.ParamByName(u"ID"_s).AsInteger(pIdCarteira);
    qry.Open();
    return !qry.Eof() && qry.FieldByName(u"RUDI"_s).AsInteger() == 1;
}

} // namespace

void TValidaImportacaoDAV::DefineSenhaAlcada(TSenhaAlcada pSenha)
{
    senhaAlcadaValidaImportacaoDAV() = std::move(pSenha);
}

bool TValidaImportacaoDAV::Validar(TFbConexao &pConexao, TVenda *pDAV,
                                   const QString &pCodEmpresa, const QString &)
{
    return semClasseValidaImportacaoDAV([&] {
        const std::shared_ptr<TPedidoc> cabecalho = recarregaValidaImportacaoDAV(pConexao, pDAV);
        if (!cabecalho)
            throw EBase(u"Não foi possível carregar DAV selecionado."_s);
        const TPedidoc &c = *cabecalho;
        const QString filial = filialValidaImportacaoDAV(c);
        TRegistroEmUso registro;
        const QString usuario = TVendaBO(pConexao).VerificaUsoDoDAV(
            filial, c.Tipopedido, pDAV->CodigoPedido(), c.Codcliente, pDAV->CodigoDAV(),
            registro);
        if (!usuario.trimmed().isEmpty())
            throw EBase(u"O pedido "_s + aspasValidaImportacaoDAV(pDAV->CodigoDAV())
                        + u" está sendo utilizado pelo usuário "_s
                        + aspasValidaImportacaoDAV(usuario.toUpper())
                        + u" na tela de DAV/Pré-Venda. \rNão poderá ser importado."_s);
        if (c.Statuspedido == u"88"_s)
            throw EBase(u"O pedido "_s + aspasValidaImportacaoDAV(c.Id_davpv)
                        + u" possui inconsistências e está bloqueado aguardando liberação. \r"
                          "Não poderá ser importado."_s);
        if (TParamdavDao(pConexao).VerificaSeUsaConferenciaCegaDAV(pCodEmpresa)
            && c.Statuspedido != u"09"_s)
            throw EBase(u"Ainda não foi feita a conferência cega do DAV/Pré-Venda: "_s
                        + aspasValidaImportacaoDAV(c.Id_davpv) + u" (Pedido: "_s
                        + aspasValidaImportacaoDAV(c.Codpedido)
                        + u").\rPara realizar a conferência cega, acesse a rotina em: Movimentos "
                          "-> Vendas -> DAV -> Conferência Cega."_s);
        if (!TVerificaUtilizacaoDoDAV::RetornaPedidoJaImportado(pConexao, filial, c.Codpedido,
                                                                c.Codcliente, false)
                 .isEmpty())
            throw EBase(u"Este DAV já foi importado."_s);
        if (c.Dtvalidadedocto.isValid() && QDate::currentDate() > c.Dtvalidadedocto.date()) {
            const std::optional<TParamdav> parametros = TParametrosBO::get().getParamdav(filial);
            if (!parametros || parametros->Acaodoctoexpirado == 0)
                throw EBase(u"A data de validade do DAV já expirou."_s);
            if (!liberaVencidoValidaImportacaoDAV(
                    u"A data de validade do DAV já expirou.\rPara realizar a importação do DAV "
                    "será necessário informar a senha alçada.\rDeseja continuar?"_s))
                throw EBase(u"Importação de DAV cancelada."_s);
        }
        if (!c.Itens)
            throw EBase(u"Não há itens para importar."_s);
        if (!algumAtivoValidaImportacaoDAV(c))
            throw EBase(u"Todos os itens deste DAV estão cancelados."_s);
        TEstoqueBO estoque(pConexao);
        const std::optional<TParamdav> parametros = TParamdavDao(pConexao).FRetorna(pCodEmpresa);
        QStringList semReserva;
        if (pDAV->Itens())
            for (const auto &item : pDAV->Itens()->Lista()) {
                if (item->Status == TStatusItem::tsCancelado
                    || estoque.ItemReservado(*item, false, false))
                    continue;
                if (parametros && parametros->UsaExpedicaoComplemento == 1)
                    throw EBase(
                        u"Existem itens que não foram informados seus lotes ou séries.\r\nÉ "
                        "necessário complementar estas informações destes itens do "
                        "DAV/Pré-Venda. Este\r\nprocedimento pode ser realizado através da "
                        "rotina de \"Expedição/complemento de\r\npedidos\" ou alterando "
                        "DAV/Pré-Venda para informar o lote ou série dos mesmos."_s);
                semReserva << u"%1 - %2\r\n"_s.arg(
                    item->Produto ? item->Produto->Codprod : QString(),
                    item->Produto ? item->Produto->Descricao : QString());
            }
        if (!semReserva.isEmpty())
            throw EBase(u"O(s) produto(s) abaixo não possui(em) estoque reservado: \r"_s
                        + semReserva.join(QString()));
        return true;
    });
}

TListaInconsistencias TValidaImportacaoDAV::Validar(TVenda *pDAV, const TCdoperc *pCdOpercNF,
                                                    bool &pFlagAbortar, int pRotina,
                                                    const QString &pUsuario)
{
    return semClasseValidaImportacaoDAV([&] {
        TListaInconsistencias lista;
        TFbConexao &con = TConexao::get().getConn();
        const std::shared_ptr<TPedidoc> cabecalho = recarregaValidaImportacaoDAV(con, pDAV);
        if (!cabecalho) {
            TMessageUtil::Erro(u"Não foi possível carregar o pedido selecionado."_s);
            return lista;
        }
        const TPedidoc &c = *cabecalho;
        const QString filial = filialValidaImportacaoDAV(c);
        const QString rotina = NomeRotina(pRotina);
        const QString documento = NomeDocumento(con);
        const QString codOper = c.Operacao ? c.Operacao->Codoper : QString();
        const std::optional<TCdoperc> operacaoDAV = codOper.trimmed().isEmpty()
            ? std::nullopt
            : TCdopercDaoImpl(con).FRetorna(codOper);
        const TCdoperc *opDAV = operacaoDAV ? &*operacaoDAV : nullptr;

        const TPedidoImportador importador = TPedidocDaoImpl(con).RetornaPedidoImportador(c);
        if (!importador.codPedido.isEmpty() && importador.tipoPedido != u"55"_s) {
            QString longo = u"O pedido selecionado já foi importado anteriormente.\rOs dados do "
                            "pedido que o importou são:              \rTipo do Pedido: "_s
                + importador.tipoPedido + u"  \rCódigo do Pedido: "_s + importador.codPedido;
            QString curto;
            if (importador.tipoDocumento < 1) {
                curto = u"O pedido selecionado já foi importado pelo pedido: "_s
                    + importador.tipoPedido + u"/"_s + importador.codPedido;
            } else {
                curto = u"O pedido selecionado já foi importado anteriormente."_s;
                longo += u" \rTipo de Documento: "_s
                    + descricaoTipoDocumentoValidaImportacaoDAV(importador.tipoDocumento);
            }
            lista.Adiciona(u"1"_s, curto, longo);
        }
        TRegistroEmUso registro;
        const QString usuario = TVendaBO(con).VerificaUsoDoDAV(*pDAV, registro).trimmed();
        if (!usuario.isEmpty() && usuario != pUsuario.trimmed())
            lista.Adiciona(u"4"_s,
                           u"O pedido está sendo utilizado pelo usuário "_s
                               + aspasValidaImportacaoDAV(usuario.toUpper()) + u"."_s,
                           u"O pedido pode estar sofrendo alterações de outro usuário e por isso "
                           "não pode ser importado."_s);
        if (c.Statuspedido == u"88"_s)
            lista.Adiciona(u"5"_s,
                           u"O pedido possui inconsistências, o mesmo está aguardando liberação "
                           "remota."_s,
                           u"O pedido não pode ser importado porque ainda não recebeu a "
                           "autorização remota que foi solicitada."_s);
        if (TParamdavDao(con).VerificaSeUsaConferenciaCegaDAV(filial) && c.Statuspedido != u"09"_s
            && c.Conferido != u"S"_s)
            lista.Adiciona(u"6"_s,
                           u"O pedido não passou pela Conferência Cega d"_s + documento + u"."_s,
                           u"Conforme sua parâmetrização d"_s + documento
                               + u", é necessário que o pedido passe pela Conferência Cega antes "
                                 "de ser importado."_s);
        if (!c.Itens)
            lista.Adiciona(u"8"_s, u"O pedido não possui itens."_s, QString());
        else if (!algumAtivoValidaImportacaoDAV(c))
            lista.Adiciona(u"9"_s, u"Todos os itens deste pedido estão cancelados."_s, QString());
        const bool faturado = c.Faturado == u"S"_s;
        if (pCdOpercNF
            && !(c.Tipopedido == u"55"_s && c.Tipodav == u"O"_s
                 && pCdOpercNF->FaturamentoEntregaFutura == 1))
            VerificaAtualizacaoEstoque(opDAV, *pCdOpercNF, faturado, documento, rotina, lista);
        if (pDAV->Pagamentos())
            VerificaTotalPago(con, c, TotalPago(*pDAV->Pagamentos()), lista);
        if (pCdOpercNF) {
            const QString financeiro = TFormaPagamentoBO::getInstancia(
                                           con, TSessao::get().Filial().Codempresa)
                                           .validaImportaFinanceiro(pCdOpercNF, &c);
            if (!financeiro.isEmpty()) {
                const QString inicio = u"As operações do documento importado e da "_s + rotina
                    + u" possuem configurações para geração do financeiro divergentes"_s;
                lista.Adiciona(QString(), inicio + u". "_s,
                               financeiro.toUpper().contains(u"CARTEIRA"_s)
                                   ? financeiro
                                   : inicio + u": O "_s + financeiro
                                       + u". O documento não poderá ser importado."_s);
                return lista;
            }
        }
        if (pRotina == 1 && c.Tipodav != u"O"_s && pCdOpercNF && opDAV) {
            if (pCdOpercNF->Gerarec == u"S"_s && opDAV->Gerarec == u"S"_s
                && TDocurecDao(con).verificaDocLiquidado(c.Tipopedido + c.Codpedido, filial,
                                                         c.Codcliente)) {
                const QString texto = u"Um ou mais Documento(s) a Receber foi total ou "
                                      "parcialmente liquidado."_s;
                lista.Adiciona(QString(), texto, texto);
            }
            if (pCdOpercNF->Intban == u"2"_s && opDAV->Intban == u"2"_s && pDAV->Pagamentos()
                && pDAV->Pagamentos()->CartDigitais.PossuiPagtoEfetivado()) {
                bool rudi = false;
                for (const TPagamentoDigital &p : pDAV->Pagamentos()->CartDigitais)
                    rudi = rudi || carteiraRudiValidaImportacaoDAV(con, p.IdCarteiraDigital);
                if (rudi)
                    lista.Adiciona(QString(),
                                   u"Ambos os Tipo de Operação estão realizando a integração "
                                   "bancária"_s,
                                   u" \rTanto o tipo de operação da Pré-Venda quanto o tipo de "
                                   "operação da nota estão configurados para permitir a "
                                   "integração bancária."_s);
            }
        }
        const QDate validade = c.Dtvalidadedocto.date();
        if (c.Dtvalidadedocto.isValid() && validade.isValid() && validade > QDate(1900, 1, 1)
            && validade < TSessao::get().DataMov()) {
            const std::optional<TParamdav> parametros = TParametrosBO::get().getParamdav(filial);
            if (parametros && parametros->Validadedavprevenda >= 1) {
                if (parametros->Acaodoctoexpirado == 0) {
                    lista.Adiciona(u"7"_s, u"A data de validade do pedido já expirou."_s,
                                   u"Conforme sua parâmetrização d"_s + documento
                                       + u", este pedido já expirou."_s);
                } else if (!liberaVencidoValidaImportacaoDAV(
                               u"A data de validade d"_s + documento + u" já expirou.\rPara "
                               "realizar a importação d"_s + documento
                               + u" será necessário informar a senha alçada.\rDeseja "
                                 "continuar?"_s)) {
                    TMessageUtil::Alerta(u"Importação cancelada."_s);
                    pFlagAbortar = true;
                }
            }
        }
        return lista;
    });
}

TListaInconsistencias TValidaImportacaoDAV::Validar(const std::shared_ptr<TPedidoc> &pDAV,
                                                    const TCdoperc *pCdOpercNF,
                                                    bool &pFlagAbortar, int pRotina,
                                                    const QString &pUsuario)
{
    const std::shared_ptr<TVenda> venda =
        semClasseValidaImportacaoDAV([&]() -> std::shared_ptr<TVenda> {
            if (!pDAV)
                return nullptr;
            return TVendaBO::get().FConsultaVenda(pDAV, {}, tpNenhum, false);
        });
    return Validar(venda.get(), pCdOpercNF, pFlagAbortar, pRotina, pUsuario);
}

std::optional<QList<std::shared_ptr<TItem>>>
TValidaImportacaoDAV::RetornaInconsistenciasItens(const QList<std::shared_ptr<TItem>> &pLista,
                                                  const TCdoperc *pCdOpercNF, const TCdoperc *)
{
    return semClasseValidaImportacaoDAV([&]() -> std::optional<QList<std::shared_ptr<TItem>>> {
        TFbConexao &con = TConexao::get().getConn();
        const std::optional<TParamdav> parametros =
            TParametrosBO::get().getParamdav(TSessao::get().Filial().Codempresa);
        TDavValidaEstoqueBO::getInstancia(parametros ? *parametros : TParamdav());
        TEstoqueBO estoque(con);
        QList<std::shared_ptr<TItem>> semVariacao;
        QList<std::shared_ptr<TItem>> semEstoque;
        const bool moveEstoque = pCdOpercNF && pCdOpercNF->Atualest == u"S"_s;
        for (const std::shared_ptr<TItem> &item : pLista) {
            if (!item || item->Status == TStatusItem::tsCancelado || !item->Produto)
                continue;
            const bool controla = item->Produto->Controleserie == u"S"_s
                || item->Produto->Controlelote == u"S"_s;
            if (controla && !item->TemEstoqueVariacao()) {
                if (item->DescricaoLivre.isEmpty())
                    item->DescricaoLivre = u"0"_s;
                semVariacao << item;
            } else if (moveEstoque && item->TemEstoqueVariacao()
                       && !estoque.ItemReservado(*item, false, false)
                       && !TDavValidaEstoqueBO::PossuiEstoqueSuficiente(*item)) {
                if (item->DescricaoLivre.isEmpty())
                    item->DescricaoLivre = u"1"_s;
                semEstoque << item;
            }
        }
        if (semVariacao.isEmpty() && semEstoque.isEmpty())
            return std::nullopt;
        return semVariacao + semEstoque;
    });
}
