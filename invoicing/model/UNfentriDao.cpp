#include "invoicing/model/UNfentriDao.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_tentativasNfentri = 10;

TCondicao chaveNfentri(const QString &pCodempresa, const QString &pNumeronf,
                       const QString &pCodfornec, const QString &pCodprod, const QString &pCodgrade,
                       int pId_Item, bool pComGrade = true)
{
    TCondicao c(u"CODEMPRESA = :PCODEMPRESA AND NUMERONF = :PNUMERONF AND CODFORNEC = "
                ":PCODFORNEC AND CODPROD = :PCODPROD AND ID_ITEM = :PID_ITEM"_s
                + (pComGrade ? u" AND CODGRADE = :PCODGRADE"_s : QString()));
    c.Valor(u"PCODEMPRESA"_s, pCodempresa)
        .Valor(u"PNUMERONF"_s, pNumeronf)
        .Valor(u"PCODFORNEC"_s, pCodfornec)
        .Valor(u"PCODPROD"_s, pCodprod)
        .Valor(u"PID_ITEM"_s, pId_Item);
    if (pComGrade)
        c.Valor(u"PCODGRADE"_s, pCodgrade);
    return c;
}

// The stock-unit quantity when there is one, else the invoice's; none (no value) for 0.
const QString g_divisorNfentri =
    u"NULLIF(CASE WHEN COALESCE(I.QTDUNIDSAIDA, 0) > 0.000001 THEN I.QTDUNIDSAIDA "
    "ELSE COALESCE(I.QUANTIDADE, 0) END, 0)"_s;

// The per-unit values of an earlier entry (items of received invoices) and of an earlier sale
// (items of issued invoices of sale operations), latest first; %1 the value column of entries,
// %2 of sales, %3 the entries' divisor.
const QString g_retidosNfentri =
    u"SELECT FIRST 1 BASE, VALOR, ICMSPROPRIO, ALIQFCP FROM ("
    "SELECT COALESCE(I.BASESTVALOR / %3, 0) AS BASE, COALESCE(I.%1 / %3, 0) AS VALOR, "
    "COALESCE(I.VLRICMS / %3, 0) AS ICMSPROPRIO, COALESCE(I.ALIQFCPUFDEST, 0) AS ALIQFCP, "
    "C.DT_ENTRADA AS DATA FROM NFENTRI I "
    "INNER JOIN NFENTRC C ON C.CODEMPRESA = I.CODEMPRESA AND C.CODFORNEC = I.CODFORNEC AND "
    "C.NUMERONF = I.NUMERONF "
    "WHERE I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE AND I.%1 > 0 AND "
    "C.CODEMPRESA = :CODEMPRESA AND C.DT_ENTRADA <= :DATA "
    "UNION ALL "
    "SELECT COALESCE(S.VLRBASEICMSST / NULLIF(S.QUANTIDADE, 0), 0), "
    "COALESCE(S.%2 / NULLIF(S.QUANTIDADE, 0), 0), "
    "COALESCE(S.VLRICMS / NULLIF(S.QUANTIDADE, 0), 0), COALESCE(S.ALIQFCPUFDEST, 0), "
    "N.DT_EMISSAO FROM NFSAIDI S "
    "INNER JOIN NFSAIDC N ON N.CODEMPRESA = S.CODEMPRESA AND N.NUMNF = S.NUMNF AND "
    "N.SERIE = S.SERIE "
    "INNER JOIN CDOPERC O ON O.CODOPER = N.CODOPER "
    "WHERE O.TPOPERACAO = 'A' AND COALESCE(O.DEVVENDA, '') <> 'S' AND "
    "COALESCE(O.DEVCMP, '') <> 'S' AND S.CODPROD = :CODPROD AND S.CODGRADE = :CODGRADE AND "
    "S.%2 > 0 AND N.CODEMPRESA = :CODEMPRESA AND N.DT_EMISSAO <= :DATA"
    ") ORDER BY DATA DESC"_s;

} // namespace

TNfentriDao::TNfentriDao(TFbConexao &pConexao)
    : TGenericDAOTipado<TNfentri>(pConexao, u"NFENTRI"_s)
{}

void TNfentriDao::PreencheCamposComplementares(TNfentri &pNfentri, bool pCarregaProduto)
{
    if (!pCarregaProduto)
        return;
    const std::optional<TProduto> produto =
        TProdutoDaoImpl(vConexao).FRetorna(pNfentri.Codprod.trimmed(), QString(), false, true);
    pNfentri.Produto = produto ? std::make_shared<TProduto>(*produto) : nullptr;
}

std::optional<TColNfentri> TNfentriDao::FRetornaColecao(const TCondicao &pCondicao)
{
    const std::optional<QList<TNfentri>> linhas = RetornaLista(pCondicao);
    if (!linhas)
        return std::nullopt;
    TColNfentri lista(linhas->begin(), linhas->end());
    for (TNfentri &item : lista)
        PreencheCamposComplementares(item, true);
    return lista;
}

std::optional<TNfentri> TNfentriDao::FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                                              const QString &pCodfornec, const QString &pCodprod,
                                              const QString &pCodgrade, int pId_Item,
                                              bool pCarregaProduto)
{
    std::optional<TNfentri> item =
        Retorna(chaveNfentri(pCodempresa, pNumeronf, pCodfornec, pCodprod, pCodgrade, pId_Item));
    if (item)
        PreencheCamposComplementares(*item, pCarregaProduto);
    return item;
}

std::optional<TNfentri> TNfentriDao::FRetorna(const TCondicao &pCondicao)
{
    // The condition comes with or without its WHERE; a WHERE of a sub-select stays, and the
    // statement gets its own in front either way.
    static const QRegularExpression onde(u"^\\s*WHERE\\b"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QString fragmento = pCondicao.Fragmento();
    fragmento.remove(onde);
    TCondicao condicao(fragmento.trimmed().isEmpty() ? QString()
                                                     : u"WHERE "_s + fragmento.trimmed());
    for (const auto &[nome, valor] : pCondicao.Valores())
        condicao.Valor(nome, valor);
    std::optional<TNfentri> item = Retorna(condicao);
    if (item)
        PreencheCamposComplementares(*item, true);
    return item;
}

bool TNfentriDao::FInsere(TNfentri &pNfentri)
{
    const bool numera = pNfentri.Id_Item == 0;
    if (numera)
        pNfentri.Id_Item =
            ProximoID_Item(pNfentri.CodEmpresa, pNfentri.Numeronf, pNfentri.Codfornec);
    if (pNfentri.Produto && pNfentri.Produto->Codprod != pNfentri.Codprod)
        pNfentri.Codprod = pNfentri.Produto->Codprod;
    for (int tentativa = 1;; ++tentativa) {
        try {
            return Insere(pNfentri);
        } catch (const EBancoDados &e) {
            // Another workstation numbered an item of the same invoice the same: take the next.
            if (!numera || !e.ViolacaoDeChave() || tentativa == g_tentativasNfentri)
                throw;
            pNfentri.Id_Item =
                ProximoID_Item(pNfentri.CodEmpresa, pNfentri.Numeronf, pNfentri.Codfornec);
        }
    }
}

bool TNfentriDao::FInsereColecao(TColNfentri &pNfentri)
{
    for (TNfentri &item : pNfentri)
        if (!FInsere(item))
            return false;
    return true;
}

bool TNfentriDao::FUpdate(const TNfentri &pNfentri)
{
    return Atualiza(pNfentri,
                    chaveNfentri(pNfentri.CodEmpresa, pNfentri.Numeronf, pNfentri.Codfornec,
                                 pNfentri.Codprod, pNfentri.Codgrade, pNfentri.Id_Item));
}

bool TNfentriDao::FUpdateSemGrade(const TNfentri &pNfentri)
{
    return Atualiza(pNfentri,
                    chaveNfentri(pNfentri.CodEmpresa, pNfentri.Numeronf, pNfentri.Codfornec,
                                 pNfentri.Codprod, QString(), pNfentri.Id_Item, false));
}

bool TNfentriDao::FUpdateColecao(const TColNfentri &pNfentri)
{
    for (const TNfentri &item : pNfentri)
        if (!FUpdate(item))
            return false;
    return true;
}

bool TNfentriDao::FDeleta(const QString &pCodempresa, const QString &pNumeronf,
                          const QString &pCodfornec, const QString &pCodprod,
                          const QString &pCodgrade, int pId_Item)
{
    return Deleta(chaveNfentri(pCodempresa, pNumeronf, pCodfornec, pCodprod, pCodgrade, pId_Item));
}

int TNfentriDao::ProximoID_Item(const QString &pCodEmpresa, const QString &pNumeroNF,
                                const QString &pCodFornecedor)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(ID_ITEM) AS ID FROM NFENTRI WHERE CODEMPRESA = :CODEMPRESA AND "
                "NUMERONF = :NUMERONF AND CODFORNEC = :CODFORNEC"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNF);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornecedor);
        qry.Open();
        return qry.FieldByName(u"ID"_s).AsInteger() + 1;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Ocorreu uma falha ao buscar próximo ID do Item.\rMotivo: "_s + mensagemDe(e), e);
    }
}

TValoresRetidos TNfentriDao::RetornaValoresRetidosAnteriormente(const QString &pCodempresa,
                                                                const QString &pCodprod,
                                                                const QString &pCodgrade,
                                                                const QDateTime &pDataentrada,
                                                                bool pFCP)
{
    TValoresRetidos valores;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(g_retidosNfentri.arg(pFCP ? u"VALORFCPST"_s : u"VALORSUBSTRIB"_s,
                                     pFCP ? u"VALORFCPST"_s : u"VLRICMSST"_s, g_divisorNfentri));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.ParamByName(u"DATA"_s).AsDate(pDataentrada.date());
        qry.Open();
        if (!qry.Eof()) {
            valores.BaseAnterior = qry.FieldByName(u"BASE"_s).AsFloat();
            valores.ValorAnterior = qry.FieldByName(u"VALOR"_s).AsFloat();
            valores.ValorIcmsProprio = qry.FieldByName(u"ICMSPROPRIO"_s).AsFloat();
            valores.AliqFCPAnterior = qry.FieldByName(u"ALIQFCP"_s).AsFloat();
            return valores;
        }
        if (pFCP)
            return valores;
        // The ICMS-ST charged outside the invoice: its base amount per unit (the percentage
        // column beside it is no base).
        qry.Close();
        qry.SQL(u"SELECT FIRST 1 COALESCE(T.VLRBASESTFORANF / %1, 0) AS BASE, "
                "COALESCE(T.VALORSTFORANF / %1, 0) AS VALOR, "
                "COALESCE(I.VLRICMS / %1, 0) AS ICMSPROPRIO FROM NFENTRI I "
                "INNER JOIN NFENTRC C ON C.CODEMPRESA = I.CODEMPRESA AND "
                "C.CODFORNEC = I.CODFORNEC AND C.NUMERONF = I.NUMERONF "
                "INNER JOIN NFENTRIICMSST T ON T.CODEMPRESA = I.CODEMPRESA AND "
                "T.NUMERONF = I.NUMERONF AND T.CODFORNEC = I.CODFORNEC AND "
                "T.CODPROD = I.CODPROD AND T.CODGRADE = I.CODGRADE AND T.ID_ITEM = I.ID_ITEM "
                "WHERE I.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD AND "
                "I.CODGRADE = :CODGRADE AND T.VALORSTFORANF > 0 AND C.DT_ENTRADA <= :DATA "
                "ORDER BY C.DT_ENTRADA DESC"_s.arg(g_divisorNfentri));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.ParamByName(u"DATA"_s).AsDate(pDataentrada.date());
        qry.Open();
        if (!qry.Eof()) {
            valores.BaseAnterior = qry.FieldByName(u"BASE"_s).AsFloat();
            valores.ValorAnterior = qry.FieldByName(u"VALOR"_s).AsFloat();
            valores.ValorIcmsProprio = qry.FieldByName(u"ICMSPROPRIO"_s).AsFloat();
        }
        return valores;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Houve um problema no calculo do ST Retido na nota."_s, e);
    }
}

bool TNfentriDao::RealizaExclusaoDeValoresDePISCOFINS(const TNfentriExclusaoPISCOFINS *pNota)
{
    if (!pNota)
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE NFENTRI SET VLRBASEPIS = :VLRBASEPIS, VLRPIS = :VLRPIS, "
                "VLRBASECOFINS = :VLRBASECOFINS, VLRCOFINS = :VLRCOFINS, "
                "FLAGEXCLUIUICMSPISCOFINS = :FLAG WHERE CODEMPRESA = :CODEMPRESA AND "
                "CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF AND CODPROD = :CODPROD AND "
                "CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM"_s);
        qry.ParamByName(u"VLRBASEPIS"_s).AsFloat(pNota->VlrBasePIS);
        qry.ParamByName(u"VLRPIS"_s).AsFloat(pNota->ValorPIS);
        qry.ParamByName(u"VLRBASECOFINS"_s).AsFloat(pNota->VlrBaseCOFINS);
        qry.ParamByName(u"VLRCOFINS"_s).AsFloat(pNota->ValorCOFINS);
        qry.ParamByName(u"FLAG"_s).AsInteger(pNota->FlagAlteracao);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pNota->Codempresa);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pNota->CodFornece);
        qry.ParamByName(u"NUMERONF"_s).AsString(pNota->NumeroNf);
        qry.ParamByName(u"CODPROD"_s).AsString(pNota->CodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pNota->Codgrade);
        qry.ParamByName(u"ID_ITEM"_s).AsInteger(pNota->Id_Item);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao atualizar os valores de PIS/COFINS na tabela NFENTRI."_s, e);
    }
}
