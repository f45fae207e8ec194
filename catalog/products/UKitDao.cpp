#include "catalog/products/UKitDao.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/USessao.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_semVersao(QDate(1899, 12, 30), QTime(0, 0));

void ligaCabecalho(TQueryBdeDbExpress &q, const TKitcab &k)
{
    q.ParamByName(u"ID_KIT"_s).AsInteger(k.Id_kit);
    q.ParamByName(u"CODPROD"_s).AsString(k.Codprod);
    q.ParamByName(u"TIPOPRECO"_s).AsInteger(k.Tipopreco);
    q.ParamByName(u"IDKITJAVA"_s).AsInteger(k.IdKitJava);
    q.ParamByName(u"VERSION"_s).AsDateTime(k.Version.isValid() ? k.Version : g_semVersao);
}

QString filialAtual()
{
    try {
        return TSessao::get().Filial().Codempresa;
    } catch (const std::exception &) {
        return QString(); // no branch logged: no branch prices
    }
}

} // namespace

std::optional<TColKitcab> TKitcabDao::FRetornaColecao(const TCondicao &pCondicao,
                                                      bool pBuscaItens, bool pBuscaRapida) const
{
    TColKitcab kits;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pCondicao.Vazia() ? u" Select * From Kitcab "_s
                              : u" Select * From Kitcab \n"_s + pCondicao.Fragmento());
    pCondicao.Aplica(qry);
    qry.Open();
    for (; !qry.Eof(); qry.Next()) {
        TKitcab kit;
        kit.Id_kit = qry.FieldByName(u"ID_KIT"_s).AsInteger();
        kit.Codprod = qry.FieldByName(u"CODPROD"_s).AsString();
        kit.Tipopreco = qry.FieldByName(u"TIPOPRECO"_s).AsInteger();
        if (const auto java = qry.FindField(u"IDKITJAVA"_s))
            kit.IdKitJava = java->AsInteger();
        kits.append(kit);
    }
    qry.Close();
    if (kits.isEmpty())
        return std::nullopt;
    if (!pBuscaItens)
        return kits;
    const TKititemDao itens(vConexao);
    if (pBuscaRapida && pCondicao.Vazia()) {
        const std::optional<TColKititem> todos = itens.FRetornaColecao(TCondicao(), true, true);
        for (TKitcab &kit : kits)
            if (todos) {
                TColKititem doKit = todos->RetornaColecaoItensKit(kit.Id_kit);
                if (!doKit.isEmpty())
                    kit.Itens = doKit;
            }
        return kits;
    }
    for (TKitcab &kit : kits)
        kit.Itens = itens.FRetornaColecao(
            TCondicao(u"Where Id_Kit = :ID_KIT"_s).Valor(u"ID_KIT"_s, kit.Id_kit), false, false);
    return kits;
}

std::optional<TKitcab> TKitcabDao::primeiro(const QString &pCondicao, const QString &pNome,
                                            const QVariant &pValor) const
{
    const std::optional<TColKitcab> kits =
        FRetornaColecao(TCondicao(pCondicao).Valor(pNome, pValor), false, false);
    if (!kits)
        return std::nullopt;
    TKitcab kit = kits->first();
    kit.Itens = TKititemDao(vConexao).FRetornaColecao(
        TCondicao(u"Where Id_Kit = :ID_KIT"_s).Valor(u"ID_KIT"_s, kit.Id_kit), false, false);
    return kit;
}

std::optional<TKitcab> TKitcabDao::FRetorna(int pId_kit) const
{
    if (!funcoes::VerificaTabelaExiste(vConexao, u"KITCAB"_s))
        return std::nullopt;
    return primeiro(u"Where Id_Kit = :ID_KIT"_s, u"ID_KIT"_s, pId_kit);
}

std::optional<TKitcab> TKitcabDao::FRetorna(const QString &pCodProd) const
{
    try {
        return primeiro(u"Where CodProd = :CODPROD"_s, u"CODPROD"_s, pCodProd);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao consultar o kit pelo código do produto do kit."_s, e);
    }
}

std::optional<TKitcab> TKitcabDao::retornaPorIdJava(int pIdKitJava) const
{
    try {
        return primeiro(u"Where IdKitJava = :IDKITJAVA"_s, u"IDKITJAVA"_s, pIdKitJava);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao consultar o kit pelo código do produto do kit."_s, e);
    }
}

int TKitcabDao::UltimoCodigoDeKit() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u" Select Coalesce(Max(Id_Kit),0) Codigo From Kitcab "_s);
        qry.Open();
        return qry.FieldByName(u"CODIGO"_s).AsInteger();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TKitcabDao::FInsere(const TKitcab &pKitcab) const
{
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO, IDKITJAVA, VERSION) VALUES (:ID_KIT, "
        ":CODPROD, :TIPOPRECO, :IDKITJAVA, :VERSION)"_s,
        [&](TQueryBdeDbExpress &q) { ligaCabecalho(q, pKitcab); }, TOperacaoDao::Insercao,
        u"TKitcabDao"_s);
}

bool TKitcabDao::FUpdate(const TKitcab &pKitcab) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE KITCAB SET CODPROD = :CODPROD, TIPOPRECO = :TIPOPRECO, IDKITJAVA = "
        ":IDKITJAVA, VERSION = :VERSION WHERE ID_KIT = :ID_KIT"_s,
        [&](TQueryBdeDbExpress &q) { ligaCabecalho(q, pKitcab); }, TOperacaoDao::Atualizacao,
        u"TKitcabDao"_s);
}

bool TKitcabDao::FDeleta(int pId_kit) const
{
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM KITCAB WHERE ID_KIT = :ID_KIT"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID_KIT"_s).AsInteger(pId_kit); },
        TOperacaoDao::Exclusao, u"TKitcabDao"_s);
}

bool TKitcabDao::FInsereColecao(const TColKitcab &pKitcab) const
{
    return ParaCadaElemento(pKitcab, [this](const TKitcab &k) { return FInsere(k); });
}

bool TKitcabDao::FUpdateColecao(const TColKitcab &pKitcab) const
{
    return ParaCadaElemento(pKitcab, [this](const TKitcab &k) { return FUpdate(k); });
}

std::optional<TColKititem> TKititemDao::FRetornaColecao(const TCondicao &pCondicao,
                                                        bool pRetornaProdutoBasico,
                                                        bool pBuscaRapida) const
{
    struct TLinha
    {
        int id;
        QString codprod, codgrade;
        double quantidade;
        int mpdobem;
    };
    QList<TLinha> linhas;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pCondicao.Vazia() ? u" Select * From Kititem "_s
                                  : u" Select * From Kititem \n"_s + pCondicao.Fragmento());
        pCondicao.Aplica(qry);
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            linhas.append({qry.FieldByName(u"ID_KIT"_s).AsInteger(),
                           qry.FieldByName(u"CODPROD"_s).AsString(),
                           qry.FieldByName(u"CODGRADE"_s).AsString(),
                           qry.FieldByName(u"QUANTIDADE"_s).AsFloat(),
                           qry.FieldByName(u"MPDOBEM"_s).AsInteger()});
    }
    if (linhas.isEmpty())
        return std::nullopt;
    const TProdutoDaoImpl produtos(vConexao);
    const QString filial = filialAtual();
    // Bulk: every product in one read, so that a long kit list costs no read per item.
    std::optional<TColProduto> todos;
    if (pBuscaRapida)
        todos = produtos.FRetornaColecao(TCondicao(), filial, false, pRetornaProdutoBasico);
    TColKititem itens;
    for (const TLinha &l : std::as_const(linhas)) {
        const std::optional<TProduto> produto =
            pBuscaRapida ? (todos ? BuscaProtudoColProd(*todos, l.codprod) : std::nullopt)
                         : produtos.FRetorna(l.codprod, filial, true, true);
        if (!produto)
            continue; // the product no longer exists
        TKititem item;
        item.Id_kit = l.id;
        item.Produto = *produto;
        item.Codgrade = l.codgrade;
        item.Quantidade = l.quantidade;
        item.MPdoBem = l.mpdobem;
        itens.append(item);
    }
    return itens;
}

bool TKititemDao::FInsere(const TKititem &pKititem) const
{
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE, MPDOBEM) VALUES "
        "(:ID_KIT, :CODPROD, :CODGRADE, :QUANTIDADE, :MPDOBEM)"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"ID_KIT"_s).AsInteger(pKititem.Id_kit);
            q.ParamByName(u"CODPROD"_s).AsString(pKititem.Produto.Codprod);
            q.ParamByName(u"CODGRADE"_s).AsString(pKititem.Codgrade);
            q.ParamByName(u"QUANTIDADE"_s).AsFloat(pKititem.Quantidade);
            q.ParamByName(u"MPDOBEM"_s).AsInteger(pKititem.MPdoBem);
        },
        TOperacaoDao::Insercao, u"TKititemDao"_s);
}

bool TKititemDao::FDeleta(int pId_kit, const QString &pCodprod, const QString &pCodgrade) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM KITITEM WHERE ID_KIT = :ID_KIT AND CODPROD = :CODPROD AND "
        "CODGRADE = :CODGRADE"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"ID_KIT"_s).AsInteger(pId_kit);
            q.ParamByName(u"CODPROD"_s).AsString(pCodprod);
            q.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        },
        TOperacaoDao::Exclusao, u"TKititemDao"_s);
}

bool TKititemDao::FDeletaColecao(const TColKititem &pKititens) const
{
    try {
        return ParaCadaElemento(pKititens, [this](const TKititem &i) {
            return FDeleta(i.Id_kit, i.Produto.Codprod, i.Codgrade);
        });
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

std::optional<TProduto> TKititemDao::BuscaProtudoColProd(const TColProduto &pColProd,
                                                         const QString &pCodprod)
{
    for (const TProduto &p : pColProd)
        if (p.Codprod == pCodprod)
            return p;
    return std::nullopt;
}

bool TKititemDao::VerificaTipoProdutosKit(const QString &pCodProd, const QString &pTipoProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return true;
    try {
        const std::optional<TKitcab> kit = TKitcabDao(vConexao).FRetorna(pCodProd);
        if (!kit || !kit->Itens)
            return true;
        for (const TKititem &item : *kit->Itens) {
            const bool servico = item.Produto.Tipoprod == u"S"_s;
            if ((pTipoProd == u"S"_s && !servico) || (pTipoProd == u"P"_s && servico))
                return false;
        }
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um problema ao verificar se existe um serviço no kit informado.."_s, e);
    }
}

bool TKititemDao::VerificaItemComMPdoBem(const QString &pCodPed, const QString &pCodEmp,
                                         const QString &pCodProd, const QString &pCodGrad) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(*) AS QTDE FROM PEDIDOI I"
                " LEFT JOIN DOCUMENTOKIT D ON D.CODEMPRESA = I.CODEMPRESA AND D.TIPODOCTO ="
                " I.TIPOPEDIDO AND D.CODDOCTO = I.CODPEDIDO"
                " LEFT JOIN KITITEM K ON K.ID_KIT = D.ID_KIT AND K.CODPROD = I.CODPROD AND"
                " K.CODGRADE = I.CODGRADE"
                " WHERE I.CODEMPRESA = :CODEMPRESA AND I.CODPEDIDO = :CODPEDIDO AND"
                " I.TIPOPEDIDO = '55' AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE AND"
                " K.MPDOBEM = 1"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPed);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrad);
        qry.Open();
        return qry.FieldByName(u"QTDE"_s).AsInteger() == 1;
    } catch (const std::exception &) {
        return false; // a count that cannot be read marks no item
    }
}
