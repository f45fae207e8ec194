#include "sales/model/UPedidoiDaoImpl.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "parameters/company/UFiliaisDao.h"
#include "parameters/company/UParametrosBO.h"
#include "sales/model/UPedidoc.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

const QString g_classePedidoi = u"TPedidoiDaoImpl"_s;
const QString g_crPedidoi = u"\r"_s;

using TMembroPedidoi = std::variant<std::monostate, QString TPedidoi::*, double TPedidoi::*,
                             int TPedidoi::*, QDateTime TPedidoi::*, bool TPedidoi::*>;

struct TColunaItem
{
    QStringView nome;
    TMembroPedidoi membro;  // empty for the three columns that name a held object
    bool objeto;
    bool opcional;   // a column added late: read only when the result has it
};

const std::array<TColunaItem, 105> g_colunasPedidoi = {{
    {u"CODEMPRESA", &TPedidoi::CodEmpresa, false, false},
    {u"TIPOPEDIDO", &TPedidoi::Tipopedido, false, false},
    {u"CODPEDIDO", &TPedidoi::Codpedido, false, false},
    {u"CODCLIENTE", &TPedidoi::CodCliente, false, false},
    {u"CODPROD", {}, true, false},
    {u"CODGRADE", &TPedidoi::Codgrade, false, false},
    {u"CSTIPI", &TPedidoi::CSTIpi, false, false},
    {u"CODENQIPI", &TPedidoi::CodEnqIPI, false, false},
    {u"ALIQIPI", &TPedidoi::Aliqipi, false, false},
    {u"ALIQICM", &TPedidoi::Aliqicm, false, false},
    {u"ALIQISS", &TPedidoi::Aliqiss, false, false},
    {u"BASEICM", &TPedidoi::Baseicm, false, false},
    {u"QUANTIDADE", &TPedidoi::Quantidade, false, false},
    {u"PRECOUNIT", &TPedidoi::Precounit, false, false},
    {u"DESCONTOVLR", &TPedidoi::Descontovlr, false, false},
    {u"CODTRIBUT", &TPedidoi::Codtribut, false, false},
    {u"UNIDADESAIDA", &TPedidoi::Unidadesaida, false, false},
    {u"QTDEUNIDPADRAO", &TPedidoi::Qtdeunidpadrao, false, false},
    {u"NUMPECAS", &TPedidoi::Numpecas, false, false},
    {u"COMPRIMENTO", &TPedidoi::Comprimento, false, false},
    {u"ESPESSURA", &TPedidoi::Espessura, false, false},
    {u"LARGURA", &TPedidoi::Largura, false, false},
    {u"MENSAGEMTRIB", &TPedidoi::Mensagemtrib, false, false},
    {u"PRECOTABELA", &TPedidoi::Precotabela, false, false},
    {u"CFOP", &TPedidoi::Cfop, false, false},
    {u"TOTALITEM", &TPedidoi::Totalitem, false, false},
    {u"TOTALRATEADO", &TPedidoi::Totalrateado, false, false},
    {u"CODPRODAGRUPADO", {}, true, false},
    {u"TIPOPRECO", &TPedidoi::Tipopreco, false, false},
    {u"CODTVENDA", &TPedidoi::Codtvenda, false, false},
    {u"VOLUME", &TPedidoi::Volume, false, false},
    {u"PESO", &TPedidoi::Peso, false, false},
    {u"NUMSERIE", &TPedidoi::Numserie, false, false},
    {u"FONE", &TPedidoi::Fone, false, false},
    {u"CONTRATO", &TPedidoi::Contrato, false, false},
    {u"NUMNF", &TPedidoi::Numnf, false, false},
    {u"OPERACAO", &TPedidoi::Operacao, false, false},
    {u"COMISSAOPERC", &TPedidoi::Comissaoperc, false, false},
    {u"DESCREMANUF", &TPedidoi::Descremanuf, false, false},
    {u"AUTREFIDELIZACAO", &TPedidoi::Autrefidelizacao, false, false},
    {u"QTAUXRECPORCFOP", &TPedidoi::Qtauxrecporcfop, false, false},
    {u"TABELA", &TPedidoi::Tabela, false, false},
    {u"CODPROMO", &TPedidoi::Codpromo, false, false},
    {u"FLAGINTEGRACAO", &TPedidoi::Flagintegracao, false, false},
    {u"VLRICMSST", &TPedidoi::Vlricmsst, false, false},
    {u"ALIQICMSST", &TPedidoi::Aliqicmsst, false, false},
    {u"VLRBASEICMSST", &TPedidoi::Vlrbaseicmsst, false, false},
    {u"CODCSOSN", &TPedidoi::Codcsosn, false, false},
    {u"CANCELADO", &TPedidoi::Cancelado, false, false},
    {u"CODEMPRESAPEDIDOANT", {}, true, false},
    {u"SEQUENCIA", &TPedidoi::Sequencia, false, false},
    {u"CSTPIS", &TPedidoi::Cstpis, false, false},
    {u"ALIQPIS", &TPedidoi::Aliqpis, false, false},
    {u"CSTCOFINS", &TPedidoi::Cstcofins, false, false},
    {u"ALIQCOFINS", &TPedidoi::Aliqcofins, false, false},
    {u"PIS_ST", &TPedidoi::Pis_st, false, false},
    {u"COFINS_ST", &TPedidoi::Cofins_st, false, false},
    {u"CODCFPS", &TPedidoi::Codcfps, false, false},
    {u"LINHAPEDIDOCOMPRA", &TPedidoi::Linhapedidocompra, false, false},
    {u"CODPEDIDOANT", &TPedidoi::Codpedidoant, false, false},
    {u"CLAROTESTE", &TPedidoi::Claroteste, false, false},
    {u"ITEM", &TPedidoi::Item, false, false},
    {u"DATAINCLUSAO", &TPedidoi::Datainclusao, false, false},
    {u"ACRESCIMOVLR", &TPedidoi::Acrescimovlr, false, false},
    {u"ID_ITEM", &TPedidoi::Id_item, false, false},
    {u"IDSEQKIT", &TPedidoi::IdSeqKit, false, false},
    {u"GARANTIACONFIRMADA", &TPedidoi::GarantiaConfirmada, false, false},
    {u"BASEDEST", &TPedidoi::BaseDest, false, false},
    {u"ALIQFCPUFDEST", &TPedidoi::AliqFCPUfDest, false, false},
    {u"ALIQICMSUFDEST", &TPedidoi::AliqIcmsUfDest, false, false},
    {u"ALIQICMSINTER", &TPedidoi::AliqIcmsInter, false, false},
    {u"ALIQICMSOPINTERESTADUAL", &TPedidoi::AliqIcmsOpInterestadual, false, false},
    {u"VLRFCPUFDEST", &TPedidoi::VlrFCPUfDest, false, false},
    {u"VLRICMSUFDEST", &TPedidoi::VlrIcmsUfDest, false, false},
    {u"VLRICMSUFORIG", &TPedidoi::VlrIcmsUfOrig, false, false},
    {u"CODCIDADESERVPREST", &TPedidoi::Codcidadeservprest, false, false},
    {u"DESCRICAOTINTA", &TPedidoi::DescricaoTinta, false, false},
    {u"QUANTIDADETINTA", &TPedidoi::QuantidadeTinta, false, false},
    {u"ICMSDESONERADO", &TPedidoi::Icmsdesonerado, false, false},
    {u"MOTIVODESONERACAO", &TPedidoi::MotivoDesoneracao, false, false},
    {u"PESOTOTAL", &TPedidoi::PesoTotal, false, false},
    {u"USAICMSSTDIFAL", &TPedidoi::UsaICMSSTDifal, false, false},
    {u"ID_PERFILIMPOSTO_TRIBUTACAO", &TPedidoi::Id_PerfilImposto_Tributacao, false, false},
    {u"ALIQFCPST", &TPedidoi::AliqFCPST, false, false},
    {u"VALORFCPST", &TPedidoi::ValorFCPST, false, false},
    {u"BASEFCPST", &TPedidoi::BaseFCPST, false, false},
    {u"ALIQFCP", &TPedidoi::AliqFCP, false, false},
    {u"VALORFCP", &TPedidoi::ValorFCP, false, false},
    {u"BASEFCP", &TPedidoi::BaseFCP, false, false},
    {u"PERCIVASUBSTRIBSAIDA", &TPedidoi::PercIVASubstribsaida, false, false},
    {u"DESCONTOPERCENTUAL", &TPedidoi::Descontopercentual, false, true},
    {u"PRECOESPECIAL", &TPedidoi::PrecoEspecial, false, true},
    {u"LEGENDAPRECOUTILIZADO", &TPedidoi::LegendaPrecoUtilizado, false, true},
    {u"LIBPRODCOMSENHAALCADA", &TPedidoi::LibProdComSenhaAlcada, false, true},
    {u"VALORIPI", &TPedidoi::ValorIPI, false, true},
    {u"DESCONTOTIPOVENDA", &TPedidoi::DescontoTipoVenda, false, true},
    {u"ACRESCIMOTIPOVENDA", &TPedidoi::AcrescimoTipoVenda, false, true},
    {u"IMPORTADOCOMRESERVA", &TPedidoi::ImportadoComReserva, false, false},
    {u"PERCDIFERIM", &TPedidoi::PercDiferim, false, true},
    {u"VALORICMSDIFERIM", &TPedidoi::ValorICMSDiferim, false, true},
    {u"QUANTIDADE_ADICIONAL", &TPedidoi::Quantidade_Adicional, false, true},
    {u"ID_ITEMORIGIMPORTACAO", &TPedidoi::ID_ItemOrigImportacao, false, false},
    {u"DESCONTOMANGA", &TPedidoi::DescontoManga, false, true},
    {u"TRIBUTACAOATUALIZADA", &TPedidoi::TributacaoAtualizada, false, true},
    {u"BASEPERCICMSST", &TPedidoi::BasePercICMSST, false, true},
}};

constexpr qsizetype g_qtdeColunas = qsizetype(g_colunasPedidoi.size());

QStringList nomesColunas(const QStringList &pExceto = {})
{
    QStringList nomes;
    for (const TColunaItem &coluna : g_colunasPedidoi) {
        const QString nome = coluna.nome.toString();
        if (!pExceto.contains(nome))
            nomes.append(nome);
    }
    return nomes;
}

const QStringList g_chavesPedidoi = {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, u"CODPROD"_s,
                              u"CODGRADE"_s,   u"SEQUENCIA"_s,  u"ID_ITEM"_s};

QString condicaoChaves(const QStringList &pChaves)
{
    QStringList partes;
    for (const QString &chave : pChaves)
        partes.append(u"%1 = :%1"_s.arg(chave));
    return partes.join(u" AND "_s);
}

struct TComandoItem
{
    QString sql;
    QStringList colunas;
};

TComandoItem sqlInsere()
{
    const QStringList colunas = nomesColunas();
    return {u"INSERT INTO PEDIDOI (%1) VALUES (:%2)"_s.arg(colunas.join(u", "_s),
                                                          colunas.join(u", :"_s)),
            colunas};
}

TComandoItem sqlAtualizaOuInsere()
{
    const QStringList colunas = nomesColunas();
    return {u"UPDATE OR INSERT INTO PEDIDOI (%1) VALUES (:%2) MATCHING (%3)"_s.arg(
        colunas.join(u", "_s), colunas.join(u", :"_s), g_chavesPedidoi.join(u", "_s)),
            colunas};
}

/// pMudaGrade: the grade is written and the row found by the other six keys.
TComandoItem sqlAtualiza(bool pMudaGrade)
{
    QStringList exceto = {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s,
                          u"CODPROD"_s,    u"SEQUENCIA"_s,  u"IDSEQKIT"_s};
    if (!pMudaGrade)
        exceto.append(u"CODGRADE"_s);
    const QStringList colunas = nomesColunas(exceto);
    QStringList atribuicoes;
    for (const QString &coluna : colunas)
        atribuicoes.append(u"%1 = :%1"_s.arg(coluna));
    QStringList chaves = g_chavesPedidoi;
    if (pMudaGrade)
        chaves.removeAll(u"CODGRADE"_s);
    QStringList ligadas = colunas;
    for (const QString &chave : chaves)
        if (!ligadas.contains(chave))
            ligadas.append(chave);
    return {u"UPDATE PEDIDOI SET %1 WHERE %2"_s.arg(atribuicoes.join(u", "_s),
                                                   condicaoChaves(chaves)),
            ligadas};
}

void ligaItem(TQueryBdeDbExpress &pQry, const TPedidoi &pItem, const QStringList &pColunas)
{
    for (const TColunaItem &coluna : g_colunasPedidoi) {
        const QString nome = coluna.nome.toString();
        if (!pColunas.contains(nome))
            continue;
        TFbParametro parametro = pQry.ParamByName(nome);
        if (coluna.objeto) {
            if (nome == u"CODPROD"_s) {
                if (!pItem.Produto)
                    throw EBase(u"O item não tem produto."_s);
                parametro.AsString(pItem.Produto->Codprod);
            } else if (nome == u"CODPRODAGRUPADO"_s) {
                parametro.AsString(pItem.Produtoagrupado ? pItem.Produtoagrupado->Codprod
                                                         : QString());
            } else {
                parametro.AsString(pItem.Filialpedidoant ? pItem.Filialpedidoant->Codempresa
                                                         : QString());
            }
            continue;
        }
        std::visit(
            [&](auto membro) {
                using T = decltype(membro);
                if constexpr (std::is_same_v<T, QString TPedidoi::*>)
                    parametro.AsString(pItem.*membro);
                else if constexpr (std::is_same_v<T, double TPedidoi::*>)
                    parametro.AsFloat(pItem.*membro);
                else if constexpr (std::is_same_v<T, int TPedidoi::*>)
                    parametro.AsInteger(pItem.*membro);
                else if constexpr (std::is_same_v<T, bool TPedidoi::*>)
                    parametro.AsInteger(pItem.*membro ? 1 : 0);
                else if constexpr (std::is_same_v<T, QDateTime TPedidoi::*>)
                    parametro.AsDate((pItem.*membro).date());
            },
            coluna.membro);
    }
}

/// Where each column of the item sits in the result (-1: absent), found once per result.
struct TMapaColunas
{
    std::array<int, g_colunasPedidoi.size()> indice{};
    int qtdeDevol = -1;
};

TMapaColunas mapeiaPedidoi(const TQueryBdeDbExpress &pQry)
{
    QHash<QString, int> porNome;
    for (int i = pQry.FieldCount() - 1; i >= 0; --i)
        porNome.insert(pQry.Fields(i).FieldName().toUpper(), i); // the first of a name wins
    TMapaColunas mapa;
    for (qsizetype i = 0; i < g_qtdeColunas; ++i) {
        const QString nome = g_colunasPedidoi[size_t(i)].nome.toString();
        const int indice = porNome.value(nome, -1);
        if (indice < 0 && !g_colunasPedidoi[size_t(i)].opcional)
            pQry.FieldByName(nome); // raises the data layer's missing-column error
        mapa.indice[size_t(i)] = indice;
    }
    mapa.qtdeDevol = porNome.value(u"QTDEDEVOL"_s, -1);
    return mapa;
}

/// What the two row readers do differently.
enum class TLeitura { Completa, ComDevolucao };

void lePrdncadLinhas(TFbConexao &pConexao, const TPedidoi &pItem, QString &pLinha1,
                     QString &pLinha2, QString &pLinha3)
{
    pLinha1.clear();
    pLinha2.clear();
    pLinha3.clear();
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COALESCE(LINHA1, '') AS LINHA1, COALESCE(LINHA2, '') AS LINHA2,"
            " COALESCE(LINHA3, '') AS LINHA3 FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA"
            " AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD"
            " AND ID_ITEM = :IDITEM"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pItem.CodEmpresa);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pItem.Tipopedido);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pItem.Codpedido);
    qry.ParamByName(u"CODPROD"_s).AsString(pItem.Produto->Codprod);
    qry.ParamByName(u"IDITEM"_s).AsInteger(pItem.Id_item);
    qry.Open();
    if (qry.Eof())
        return;
    pLinha1 = qry.FieldByName(u"LINHA1"_s).AsString();
    pLinha2 = qry.FieldByName(u"LINHA2"_s).AsString();
    pLinha3 = qry.FieldByName(u"LINHA3"_s).AsString();
}

struct TLeitor
{
    TFbConexao &conexao;
    TProdutoDaoImpl produtoDao;
    TFiliaisDao filialDao;

    explicit TLeitor(TFbConexao &pConexao)
        : conexao(pConexao)
        , produtoDao(pConexao)
        , filialDao(pConexao)
    {}

    TPedidoi le(const TQueryBdeDbExpress &pQry, const TMapaColunas &pMapa, TLeitura pLeitura)
    {
        TPedidoi item;
        QString codProd;
        QString codProdAgrupado;
        QString codEmpresaAnt;
        for (qsizetype i = 0; i < g_qtdeColunas; ++i) {
            const TColunaItem &coluna = g_colunasPedidoi[size_t(i)];
            const int indice = pMapa.indice[size_t(i)];
            if (indice < 0)
                continue;
            const TFbCampo campo = pQry.Fields(indice);
            if (coluna.objeto) {
                if (coluna.nome == u"CODPROD")
                    codProd = campo.AsString();
                else if (coluna.nome == u"CODPRODAGRUPADO")
                    codProdAgrupado = campo.AsString();
                else
                    codEmpresaAnt = campo.AsString();
                continue;
            }
            if (pLeitura == TLeitura::ComDevolucao
                && (coluna.nome == u"IMPORTADOCOMRESERVA"
                    || coluna.nome == u"ID_ITEMORIGIMPORTACAO"))
                continue;
            std::visit(
                [&](auto membro) {
                    using T = decltype(membro);
                    if constexpr (std::is_same_v<T, QString TPedidoi::*>)
                        item.*membro = campo.AsString();
                    else if constexpr (std::is_same_v<T, double TPedidoi::*>)
                        item.*membro = campo.AsFloat();
                    else if constexpr (std::is_same_v<T, int TPedidoi::*>)
                        item.*membro = campo.AsInteger();
                    else if constexpr (std::is_same_v<T, bool TPedidoi::*>)
                        item.*membro = !campo.IsNull() && campo.AsInteger() == 1;
                    else if constexpr (std::is_same_v<T, QDateTime TPedidoi::*>)
                        item.*membro = campo.AsDateTime();
                },
                coluna.membro);
        }
        if (pLeitura == TLeitura::ComDevolucao && pMapa.qtdeDevol >= 0)
            item.Quantidade = pQry.Fields(pMapa.qtdeDevol).AsFloat();

        if (!codProd.isEmpty()) {
            std::optional<TProduto> produto =
                produtoDao.FRetorna(codProd, item.CodEmpresa, true, true, false, false, false);
            item.Produto = produto ? std::make_shared<TProduto>(std::move(*produto)) : nullptr;
        }
        if (!codProdAgrupado.isEmpty()) {
            std::optional<TProduto> produto = produtoDao.FRetorna(codProdAgrupado);
            item.Produtoagrupado =
                produto ? std::make_shared<TProduto>(std::move(*produto)) : nullptr;
        }
        if (!codEmpresaAnt.isEmpty()) {
            std::optional<TFiliais> filial = filialDao.FRetorna(codEmpresaAnt);
            item.Filialpedidoant = filial ? std::make_shared<TFiliais>(std::move(*filial))
                                          : nullptr;
        }
        if (item.Produto) {
            item.DescricaoLivre = TPedidoiDaoImpl::RetornaDescricaoLivre(
                item.CodEmpresa, item.Tipopedido, item.Codpedido, item.Produto->Codprod,
                item.Id_item, &conexao);
            // A generic product takes the lines typed for it in the document.
            if (pLeitura == TLeitura::Completa && item.Produto->Descricao.isEmpty()
                && (item.Produto->Codprod.startsWith(u'P')
                    || item.Produto->Codprod.startsWith(u'S'))) {
                lePrdncadLinhas(conexao, item, item.Produto->Descricao, item.Produto->Descricao2,
                                item.Produto->Descricao3);
            }
        }
        return item;
    }
};

void ligaChaves(TQueryBdeDbExpress &pQry, const QString &pCodempresa,
                const QString &pTipopedido, const QString &pCodpedido, const QString &pCodprod,
                int pSequencia, int pId_item)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    pQry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
    pQry.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
    pQry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
    pQry.ParamByName(u"SEQUENCIA"_s).AsInteger(pSequencia);
    pQry.ParamByName(u"ID_ITEM"_s).AsInteger(pId_item);
}

} // namespace

// Reading

std::optional<TColPedidoi> TPedidoiDaoImpl::leColecao(TQueryBdeDbExpress &pQry) const
{
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    const TMapaColunas mapa = mapeiaPedidoi(pQry);
    TLeitor leitor(vConexao);
    TColPedidoi lista;
    for (; !pQry.Eof(); pQry.Next())
        lista.append(leitor.le(pQry, mapa, TLeitura::Completa));
    return lista;
}

std::optional<TPedidoi> TPedidoiDaoImpl::lePrimeiro(TQueryBdeDbExpress &pQry) const
{
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    TLeitor leitor(vConexao);
    return leitor.le(pQry, mapeiaPedidoi(pQry), TLeitura::Completa);
}

std::optional<TColPedidoi> TPedidoiDaoImpl::FRetornaColecao(const TCondicao &VfCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL().append(u"Select * From Pedidoi "_s);
    if (!VfCondicao.Vazia()) {
        if (VfCondicao.Fragmento().toUpper().contains(u"WHERE"_s))
            qry.SQL().append(VfCondicao.Fragmento());
        else
            qry.SQL().append(u" where "_s + VfCondicao.Fragmento());
        VfCondicao.Aplica(qry);
    }
    return leColecao(qry);
}

std::optional<TColPedidoi> TPedidoiDaoImpl::FRetornaColecao(const TPedidoc &pPedidoC,
                                                            bool pMSysOS, const QString &pOrder,
                                                            int pEcfNfce) const
{
    try {
        const QString codEmpresa = pPedidoC.Filial ? pPedidoC.Filial->Codempresa : QString();
        if (pEcfNfce >= 1)
            return FRetornaColecaoComDevolucao(MontaSqlItensComDevolucao(
                codEmpresa, pPedidoC.Tipopedido, pPedidoC.Codpedido, pEcfNfce));
        QStringList partes;
        bool somenteVivos = pMSysOS;
        if (!pMSysOS) {
            const std::optional<TParaDivEmp> usaDav =
                TParametrosBO(vConexao).getParaDivEmp(codEmpresa, u"UTILIZADAV"_s);
            somenteVivos = usaDav && usaDav->CampoInteger == 1;
        }
        if (somenteVivos)
            partes.append(u"COALESCE(CANCELADO, 'N') = 'N'"_s);
        if (pMSysOS)
            partes.append(u"PRECOUNIT > 0"_s);
        partes.append(u"CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO"
                      " AND CODPEDIDO = :PCODPEDIDO"_s);
        if (pPedidoC.Cliente)
            partes.append(u"CODCLIENTE = :PCODCLIENTE"_s);
        QString texto = partes.join(u" AND "_s);
        if (!pOrder.isEmpty())
            texto += u' ' + pOrder;
        TCondicao condicao(texto);
        condicao.Valor(u"PCODEMPRESA"_s, codEmpresa)
            .Valor(u"PTIPOPEDIDO"_s, pPedidoC.Tipopedido)
            .Valor(u"PCODPEDIDO"_s, pPedidoC.Codpedido);
        if (pPedidoC.Cliente)
            condicao.Valor(u"PCODCLIENTE"_s, pPedidoC.Cliente->Codcliente);
        return FRetornaColecao(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(g_crPedidoi + mensagemDe(e), e);
    }
}

TCondicao TPedidoiDaoImpl::MontaSqlItensComDevolucao(const QString &pCodEmpresa,
                                                     const QString &pTipoPedido,
                                                     const QString &pCodPedido, int pEcfNfce)
{
    QString origem;
    switch (pEcfNfce) {
    case 1: // fiscal coupon: printer number (characters 3 and 4) and coupon number
        origem = u" AND PEDIDOI.CODPEDIDO = SUBSTRING(D.COMPDOCTOORIGEM FROM 3 FOR 2)"
                 " || D.DOCTOORIGEM"_s;
        break;
    case 2: // NFC-e
        origem = u" AND PEDIDOI.CODPEDIDO = D.COMPDOCTOORIGEM"
                 " || SUBSTRING(D.DOCTOORIGEM FROM 3 FOR 6)"
                 " AND PEDIDOI.SEQUENCIA = D.ID_ITEMORIGEM"_s;
        break;
    case 3: // SAT
        origem = u" AND PEDIDOI.CODPEDIDO = D.DOCTOORIGEM"_s;
        break;
    default:
        break;
    }
    TCondicao condicao(
        u"SELECT PEDIDOI.*, PEDIDOI.QUANTIDADE - COALESCE(D.QUANTIDADE, 0) AS QTDEDEVOL"
        " FROM PEDIDOI LEFT JOIN PEDIDOIDEVOLUCAO D ON D.CODEMPRESA = PEDIDOI.CODEMPRESA"
        " AND D.CODPROD = PEDIDOI.CODPROD AND D.CODGRADE = PEDIDOI.CODGRADE"_s
        + origem
        + u" WHERE PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.CODEMPRESA = :PCODEMPRESA"
          " AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO"
          " AND PEDIDOI.QUANTIDADE - COALESCE(D.QUANTIDADE, 0) > 0"_s);
    condicao.Valor(u"PCODPEDIDO"_s, pCodPedido)
        .Valor(u"PCODEMPRESA"_s, pCodEmpresa)
        .Valor(u"PTIPOPEDIDO"_s, pTipoPedido);
    return condicao;
}

std::optional<TColPedidoi>
TPedidoiDaoImpl::FRetornaColecaoComDevolucao(const TCondicao &pCondicao) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pCondicao.Fragmento());
        pCondicao.Aplica(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        const TMapaColunas mapa = mapeiaPedidoi(qry);
        TLeitor leitor(vConexao);
        TColPedidoi lista;
        for (; !qry.Eof(); qry.Next())
            lista.append(leitor.le(qry, mapa, TLeitura::ComDevolucao));
        return lista;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao preencher a lista de pedidos com as devoluções."_s, e);
    }
}

std::optional<TPedidoi> TPedidoiDaoImpl::FRetorna(const QString &pCodempresa,
                                                  const QString &pTipopedido,
                                                  const QString &pCodpedido,
                                                  const QString &pCodprod,
                                                  const QString &pCodgrade, int pSequencia,
                                                  int pId_item) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PEDIDOI WHERE "_s + condicaoChaves(g_chavesPedidoi));
    ligaChaves(qry, pCodempresa, pTipopedido, pCodpedido, pCodprod, pSequencia, pId_item);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
    return lePrimeiro(qry);
}

std::optional<TPedidoi> TPedidoiDaoImpl::FRetorna(const TPedidoi &pItem) const
{
    try {
        return FRetorna(pItem.CodEmpresa, pItem.Tipopedido, pItem.Codpedido,
                        pItem.Produto ? pItem.Produto->Codprod : QString(), pItem.Codgrade,
                        pItem.Sequencia, pItem.Id_item);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Erro ao retornar item de pedido."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TPedidoi> TPedidoiDaoImpl::FRetorna(const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL().append(u"Select * From Pedidoi "_s);
    qry.SQL().append(u" WHERE "_s + pCondicao.Fragmento());
    pCondicao.Aplica(qry);
    return lePrimeiro(qry);
}

std::optional<TPedidoi> TPedidoiDaoImpl::RetornaItem(const QString &pCodempresa,
                                                     const QString &pTipopedido,
                                                     const QString &pCodpedido,
                                                     const QString &pCodprod, int pSequencia,
                                                     int pId_item) const
{
    QStringList chaves = g_chavesPedidoi;
    chaves.removeAll(u"CODGRADE"_s);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PEDIDOI WHERE "_s + condicaoChaves(chaves));
    ligaChaves(qry, pCodempresa, pTipopedido, pCodpedido, pCodprod, pSequencia, pId_item);
    return lePrimeiro(qry);
}

std::optional<TPedidoi> TPedidoiDaoImpl::RetornaItem(const TPedidoi &pItem) const
{
    try {
        return RetornaItem(pItem.CodEmpresa, pItem.Tipopedido, pItem.Codpedido,
                           pItem.Produto ? pItem.Produto->Codprod : QString(), pItem.Sequencia,
                           pItem.Id_item);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Erro ao retornar item de pedido."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TPedidoi> TPedidoiDaoImpl::FRetornaPedidosDAV(const QString &pCodempresa,
                                                            const QString &pTipopedido,
                                                            const QString &pCodpedido,
                                                            const QString &pCodprod,
                                                            const QString &pCodgrade,
                                                            int pSequencia, int pId_item) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PEDIDOI.* FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA"
            " AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO"
            " WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO"
            " AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.CODPROD = :CODPROD"
            " AND PEDIDOI.CODGRADE = :CODGRADE AND PEDIDOI.SEQUENCIA = :SEQUENCIA"
            " AND PEDIDOI.ID_ITEM = :ID_ITEM AND PEDIDOC.TIPODAV = 'F'"_s);
    ligaChaves(qry, pCodempresa, pTipopedido, pCodpedido, pCodprod, pSequencia, pId_item);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
    return lePrimeiro(qry);
}

QString TPedidoiDaoImpl::RetornaDescricaoLivre(const QString &pCodempresa,
                                               const QString &pTipopedido,
                                               const QString &pCodpedido,
                                               const QString &pCodProd, int pIdItem,
                                               TFbConexao *pConexao)
{
    if (!pConexao)
        return QString();
    TQueryBdeDbExpress qry(*pConexao);
    qry.SQL(u"SELECT PRDNCAD.DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :PCODEMPRESA"
            " AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"
            " AND CODPROD = :PCODPROD AND ID_ITEM = :PID_ITEM"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipopedido);
    qry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodpedido);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"PID_ITEM"_s).AsInteger(pIdItem);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"DESCLIVRE"_s).AsString();
}

// Writing

bool TPedidoiDaoImpl::grava(const QString &pSql, const TPedidoi &pPedidoi,
                            const QStringList &pColunas) const
{
    const ColunasDao::TConsulta consulta(vConexao, pSql);
    TQueryBdeDbExpress &qry = *consulta;
    ligaItem(qry, pPedidoi, pColunas);
    qry.ExecSql();
    return qry.RowsAffected() > 0;
}

bool TPedidoiDaoImpl::FInsere(const TPedidoi &pPedidoi) const
{
    try {
        const TComandoItem comando = sqlInsere();
        return grava(comando.sql, pPedidoi, comando.colunas);
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classePedidoi, e);
    }
}

bool TPedidoiDaoImpl::FInsereColecao(const TColPedidoi &pPedidoi) const
{
    const qsizetype total = pPedidoi.size();
    for (qsizetype i = 0; i < total; ++i)
        if (!FInsere(pPedidoi.at(i)))
            return false;
    return true;
}

bool TPedidoiDaoImpl::FInsertUpdate(const TPedidoi &pPedidoi) const
{
    try {
        const TComandoItem comando = sqlAtualizaOuInsere();
        return grava(comando.sql, pPedidoi, comando.colunas);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(erroDao(TOperacaoDao::Insercao, g_classePedidoi, e)), e);
    }
}

bool TPedidoiDaoImpl::FUpdate(const TPedidoi &pPedidoi) const
{
    try {
        const TComandoItem comando = sqlAtualiza(false);
        return grava(comando.sql, pPedidoi, comando.colunas);
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Atualizacao, g_classePedidoi, e);
    }
}

bool TPedidoiDaoImpl::Update(const TPedidoi &pPedidoi) const
{
    try {
        const TComandoItem comando = sqlAtualiza(true);
        return grava(comando.sql, pPedidoi, comando.colunas);
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Atualizacao, g_classePedidoi, e);
    }
}

bool TPedidoiDaoImpl::FUpdateColecao(const TColPedidoi &pPedidoi) const
{
    const qsizetype total = pPedidoi.size();
    for (qsizetype i = 0; i < total; ++i)
        if (!FUpdate(pPedidoi.at(i)))
            return false;
    return true;
}

bool TPedidoiDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                              const QString &pCodpedido, const QString &pCodprod,
                              const QString &pCodgrade, int pSequencia, int pId_item) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM PEDIDOI WHERE "_s + condicaoChaves(g_chavesPedidoi));
        ligaChaves(qry, pCodempresa, pTipopedido, pCodpedido, pCodprod, pSequencia, pId_item);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classePedidoi, e);
    }
}

bool TPedidoiDaoImpl::FDeleta(const TPedidoi &pItem) const
{
    try {
        return FDeleta(pItem.CodEmpresa, pItem.Tipopedido, pItem.Codpedido,
                       pItem.Produto ? pItem.Produto->Codprod : QString(), pItem.Codgrade,
                       pItem.Sequencia, pItem.Id_item);
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classePedidoi, e);
    }
}

bool TPedidoiDaoImpl::DeletaColecao(const QString &pCodempresa, const QString &pTipopedido,
                                    const QString &pCodpedido) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO"
            " AND CODPEDIDO = :CODPEDIDO"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
    qry.ExecSql();
    return true;
}

bool TPedidoiDaoImpl::AjustaSequencialPedidoi(const QString &pCodPed, const QString &pCodEmp,
                                              const QString &pTipPed) const
{
    try {
        TQueryBdeDbExpress itens(vConexao);
        itens.SQL(u"SELECT CODPEDIDO, CODEMPRESA, TIPOPEDIDO, CODCLIENTE, ID_ITEM FROM PEDIDOI"
                  " WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA"
                  " AND TIPOPEDIDO = :TIPOPEDIDO ORDER BY SEQUENCIA"_s);
        itens.ParamByName(u"CODPEDIDO"_s).AsString(pCodPed);
        itens.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        itens.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipPed);
        itens.Open();
        if (itens.Eof())
            return false;
        TQueryBdeDbExpress atualiza(vConexao);
        atualiza.SQL(u"UPDATE PEDIDOI SET SEQUENCIA = :Seq WHERE CODPEDIDO = :CodPed"
                     " AND CODEMPRESA = :Empresa AND TIPOPEDIDO = :TipoPed"
                     " AND CODCLIENTE = :CodClie AND ID_ITEM = :Id"_s);
        bool alterou = false;
        for (int sequencia = 1; !itens.Eof(); itens.Next(), ++sequencia) {
            atualiza.ParamByName(u"Seq"_s).AsInteger(sequencia);
            atualiza.ParamByName(u"CodPed"_s).AsString(itens.FieldByName(u"CODPEDIDO"_s).AsString());
            atualiza.ParamByName(u"Empresa"_s)
                .AsString(itens.FieldByName(u"CODEMPRESA"_s).AsString());
            atualiza.ParamByName(u"TipoPed"_s)
                .AsString(itens.FieldByName(u"TIPOPEDIDO"_s).AsString());
            atualiza.ParamByName(u"CodClie"_s)
                .AsString(itens.FieldByName(u"CODCLIENTE"_s).AsString());
            atualiza.ParamByName(u"Id"_s).AsInteger(itens.FieldByName(u"ID_ITEM"_s).AsInteger());
            atualiza.ExecSql();
            alterou = atualiza.RowsAffected() > 0;
        }
        return alterou;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao ajustar a sequencia dos itens do DAV."_s, e);
    }
}

bool TPedidoiDaoImpl::AjustaIdDosKits(const QString &pCodEmp, const QString &pTipoPed,
                                      const QString &pCodPed, int pIdSeqKit) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PEDIDOI SET IDSEQKIT = IDSEQKIT - 1 WHERE CODPEDIDO = :CODPEDIDO"
                " AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO"
                " AND IDSEQKIT > :IDSEQKIT"_s);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPed);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPed);
        qry.ParamByName(u"IDSEQKIT"_s).AsInteger(pIdSeqKit);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao ajustar o id dos kits após a exclusão."_s, e);
    }
}

bool TPedidoiDaoImpl::AjustaDiasValidadeTroca(const QString &pCodEmp, const QString &pTipoPed,
                                              const QString &pCodPed, const QString &pCodProd,
                                              const QString &pCodgrade, int pSequencia,
                                              int pValidadeDias) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PEDIDOI SET VALIDADETROCADIAS = :VALIDADE WHERE CODEMPRESA = :CODEMPRESA"
                " AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO AND CODPROD = :CODPROD"
                " AND CODGRADE = :CODGRADE AND SEQUENCIA = :SEQUENCIA AND CANCELADO <> 'S'"_s);
        qry.ParamByName(u"VALIDADE"_s).AsInteger(pValidadeDias);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPed);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPed);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.ParamByName(u"SEQUENCIA"_s).AsInteger(pSequencia);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um problema ao ajustar a validade de troca dos itens selecionados no pedido."_s,
            e);
    }
}

// Special queries

double TPedidoiDaoImpl::FRetornaQuantidadeDevolvida(const QString &pNumNF,
                                                    const QString &pCodProd,
                                                    const QString &pCodGrade,
                                                    const QString &pCodPedido) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOI JOIN PEDIDOC"
                " ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA"
                " AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO"
                " AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO"
                " WHERE PEDIDOC.CODPEDIDODEVOLUCAO = :PNUMNF"
                " AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"
                " AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"
                " AND PEDIDOI.CODPROD = :PCODPROD AND PEDIDOI.CODGRADE = :PCODGRADE"
                " AND PEDIDOI.CODPEDIDO <> :PCODPEDIDO"_s);
        qry.ParamByName(u"PNUMNF"_s).AsString(pNumNF);
        qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"PCODGRADE"_s).AsString(pCodGrade);
        qry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

int TPedidoiDaoImpl::RetornaUltimoIDItemPedidoI(const QString &pCodEmpresa,
                                                const QString &pCodPedido,
                                                const QString &pTipoPedido) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(MAX(ID_ITEM), 0) AS ID_ITEM FROM PEDIDOI"
            " WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = :PCODPEDIDO"
            " AND TIPOPEDIDO = :PTIPOPEDIDO"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
    qry.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
    qry.Open();
    return qry.Eof() ? 0 : qry.FieldByName(u"ID_ITEM"_s).AsInteger();
}

int TPedidoiDaoImpl::RetornaIdItemDoDAV(const QString &pCodEmpresa, const QString &pCodPedido,
                                        const QString &pCodProd, const QString &pCodgrade,
                                        int pSequencia) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 ID_ITEM FROM PEDIDOI WHERE TIPOPEDIDO = '55'"
                " AND CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO"
                " AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"
                " AND SEQUENCIA = :SEQUENCIA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.ParamByName(u"SEQUENCIA"_s).AsInteger(pSequencia);
        qry.Open();
        return qry.Eof() ? 0 : qry.FieldByName(u"ID_ITEM"_s).AsInteger();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

TCondicao TPedidoiDaoImpl::MontaSqlItensNCM(const QString &pCodempresa,
                                            const QString &pTipopedido,
                                            const QString &pNcmInicial,
                                            const QString &pNcmFinal, bool pMonofasico,
                                            bool pTrocaSemDocOrigem)
{
    TCondicao condicao;
    // An empty branch list selects no branch rather than every one.
    QString filiais = condicao.ValoresDaLista(pCodempresa, u"PFILIAL"_s);
    if (filiais.isEmpty())
        filiais = u"NULL"_s;
    const QString tipos = condicao.ValoresDaLista(pTipopedido, u"PTIPO"_s);
    const bool comNcm = !pNcmInicial.isEmpty() && !pNcmFinal.isEmpty();
    if (comNcm)
        condicao.Valor(u"PNCMINI"_s, pNcmInicial).Valor(u"PNCMFIM"_s, pNcmFinal);
    const QString ncm = comNcm ? u" AND CLASFISC.CODIGONCM BETWEEN :PNCMINI AND :PNCMFIM"_s
                               : QString();
    const QString monofasico =
        pMonofasico ? u" AND PRODUTODETALHE.TRIBUTACAOMONOFASICA = 1"_s : QString();
    const QString juncaoProduto =
        u" JOIN PRODUTO ON PRODUTO.CODPROD = %1.CODPROD"
        " JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS"
        " JOIN PRODUTODETALHE ON PRODUTODETALHE.CODPROD = %1.CODPROD"_s;

    QString tiposVenda;
    if (!tipos.isEmpty())
        tiposVenda = u" AND PEDIDOC.TIPOPEDIDO IN (%1)"_s.arg(tipos);
    else if (pTrocaSemDocOrigem)
        tiposVenda = u" AND PEDIDOC.TIPOPEDIDO = ''"_s;

    QString tiposTroca;
    if (!tipos.isEmpty() || pTrocaSemDocOrigem) {
        QStringList alternativas;
        if (!tipos.isEmpty())
            alternativas.append(u"PEDIDOC.TIPOPEDIDO IN (%1)"_s.arg(tipos));
        if (pTrocaSemDocOrigem)
            alternativas.append(u"COALESCE(TROCA_ITEM.CODDOCTOORIGEM, '') = ''"_s);
        tiposTroca = u" AND (%1)"_s.arg(alternativas.join(u" OR "_s));
    }

    // UNION ALL: two equal lines of one document are two sales, not one.
    const QString sql =
        u"SELECT PEDIDOI.CODPEDIDO, PEDIDOI.CODPROD, PRODUTO.DESCRICAO, CLASFISC.CODIGONCM,"
        " CLASFISC.CODCLASFIS, PEDIDOI.QUANTIDADE, PRODUTO.UNIDADESAIDA, CDOPERC.DEVVENDA,"
        " TRUNC(COALESCE(PEDIDOI.TOTALRATEADO, PEDIDOI.TOTALITEM)"
        " / NULLIF(PEDIDOI.QUANTIDADE, 0), 2) AS PRECOUNIT,"
        " COALESCE(PEDIDOI.TOTALRATEADO, PEDIDOI.TOTALITEM) AS TOTALITEM"
        " FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA"
        " AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO"
        " JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"_s
        + juncaoProduto.arg(u"PEDIDOI"_s)
        + u" WHERE PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM"
          " AND PEDIDOC.CODEMPRESA IN (%1)"_s.arg(filiais)
        + tiposVenda + ncm + monofasico
        + u" AND COALESCE(PEDIDOC.FATURADO, 'N') = 'S'"
          " AND (CDOPERC.MAPAVENDA = 'S' OR CDOPERC.DEVVENDA = 'S')"
          " UNION ALL"
          " SELECT TROCA_ITEM.IDTROCA, TROCA_ITEM.CODPROD, PRODUTO.DESCRICAO,"
          " CLASFISC.CODIGONCM, CLASFISC.CODCLASFIS, TROCA_ITEM.QUANTIDADE,"
          " PRODUTO.UNIDADESAIDA, 'T', TROCA_ITEM.VALOR / NULLIF(TROCA_ITEM.QUANTIDADE, 0),"
          " TROCA_ITEM.VALOR"
          " FROM TROCA_ITEM JOIN TROCA_CAB ON TROCA_CAB.IDTROCA = TROCA_ITEM.IDTROCA"_s
        + juncaoProduto.arg(u"TROCA_ITEM"_s)
        + u" LEFT JOIN PEDIDOC ON PEDIDOC.CODPEDIDO = TROCA_ITEM.CODDOCTOORIGEM"
          " AND PEDIDOC.CODEMPRESA = TROCA_ITEM.CODEMPRESADOCTOORIGEM"
          " AND PEDIDOC.CODCLIENTE = TROCA_ITEM.CODCLIENTEORIGEM"
          " AND PEDIDOC.TIPOPEDIDO = TROCA_ITEM.TIPODOCTOORIGEM"
          " WHERE TROCA_CAB.DATA BETWEEN :PDATAINI AND :PDATAFIM"
          " AND TROCA_CAB.CODEMPRESA IN (%1)"_s.arg(filiais)
        + tiposTroca + ncm + monofasico
        + u" AND TROCA_CAB.BAIXOUESTNATROCA = 1"
          " ORDER BY 4, 3, 8"_s;
    TCondicao resultado(sql);
    for (const auto &[nome, valor] : condicao.Valores())
        resultado.Valor(nome, valor);
    return resultado;
}

std::optional<TColPedidoi> TPedidoiDaoImpl::RetornaColecaoNCM(
    const QString &pCodempresa, const QString &pTipopedido, const QString &pDataIni,
    const QString &pDataFim, const QString &pNcmInicial, const QString &pNcmFinal,
    bool pMonofasico, bool pTrocaSemDocOrigem) const
{
    const QDate dataIni = funcoes::DataDoTexto(pDataIni);
    const QDate dataFim = funcoes::DataDoTexto(pDataFim);
    const TCondicao consulta = MontaSqlItensNCM(pCodempresa, pTipopedido, pNcmInicial, pNcmFinal,
                                                pMonofasico, pTrocaSemDocOrigem);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(consulta.Fragmento());
    consulta.Aplica(qry);
    qry.ParamByName(u"PDATAINI"_s).AsDate(dataIni);
    qry.ParamByName(u"PDATAFIM"_s).AsDate(dataFim);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColPedidoi lista;
    for (; !qry.Eof(); qry.Next()) {
        TPedidoi item;
        item.Codpedido = qry.FieldByName(u"CODPEDIDO"_s).AsString();
        item.Precounit = qry.FieldByName(u"PRECOUNIT"_s).AsFloat();
        item.Quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        item.Totalitem = qry.FieldByName(u"TOTALITEM"_s).AsFloat();
        item.Produto->Codprod = qry.FieldByName(u"CODPROD"_s).AsString();
        item.Produto->Descricao = qry.FieldByName(u"DESCRICAO"_s).AsString();
        item.Produto->Codclasfis = qry.FieldByName(u"CODCLASFIS"_s).AsString();
        item.Produto->Unidadesaida = qry.FieldByName(u"UNIDADESAIDA"_s).AsString();
        const QString devVenda = qry.FieldByName(u"DEVVENDA"_s).AsString();
        if (devVenda == u"S"_s || devVenda == u"T"_s) {
            item.Quantidade = -item.Quantidade;
            item.Totalitem = -item.Totalitem;
            item.Precounit = -item.Precounit;
        }
        lista.append(item);
    }
    return lista;
}

bool TPedidoiDaoImpl::MovimentouProduto(const QString &pCodprod) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 CODPROD FROM PEDIDOI WHERE CODPROD = :CODPROD"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
    qry.Open();
    return !qry.Eof();
}

void TPedidoiDaoImpl::TotalizaPedidoCI(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       const QString &pCodPedido,
                                       const QString &pCodcliente) const
{
    TStoredProcBdeDbExpress procedimento(vConexao);
    procedimento.StoredProcName(u"PTOTALIZA_PEDIDOCI"_s);
    procedimento.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    procedimento.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
    procedimento.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
    procedimento.ParamByName(u"PCODCLIENTE"_s).AsString(pCodcliente);
    procedimento.ExecProc();
}
