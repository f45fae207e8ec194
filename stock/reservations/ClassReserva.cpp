#include "stock/reservations/ClassReserva.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TParametrosReserva = std::initializer_list<std::pair<QString, QVariant>>;

/// An open query with its parameters bound (texts unchanged, codes as integers).
std::unique_ptr<TQueryBdeDbExpress> abreReserva(TFbConexao &pConexao, const QString &pSql,
                                                TParametrosReserva pParametros = {})
{
    auto qry = std::make_unique<TQueryBdeDbExpress>(pConexao);
    qry->SQL(pSql);
    for (const auto &[nome, valor] : pParametros)
        qry->ParamByName(nome).Value(valor);
    qry->Open();
    return qry;
}

void executaReserva(TFbConexao &pConexao, const QString &pSql,
                    TParametrosReserva pParametros = {})
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    for (const auto &[nome, valor] : pParametros)
        qry.ParamByName(nome).Value(valor);
    qry.ExecSql();
}

bool existeReserva(TFbConexao &pConexao, const QString &pSql, TParametrosReserva pParametros)
{
    return !abreReserva(pConexao, pSql, pParametros)->IsEmpty();
}

/// A parameter of the first row of its table; pPadrao when there is no row or it is null.
QString parametroReserva(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                         const QString &pPadrao)
{
    const auto qry =
        abreReserva(pConexao, u"SELECT FIRST 1 "_s + pCampo + u" AS VALOR FROM "_s + pTabela);
    if (qry->IsEmpty() || qry->FieldByName(u"VALOR"_s).IsNull())
        return pPadrao;
    return qry->FieldByName(u"VALOR"_s).AsString().trimmed();
}

QString colunaPrecoKitReserva(int pTipoPreco)
{
    switch (pTipoPreco) {
    case 2:
        return u"P.PRECO2"_s;
    case 3:
        return u"P.PRECO3"_s;
    case 4:
        return u"P.PRECO4"_s;
    default:
        return u"P.PRECO"_s;
    }
}

bool produtoEKitReserva(TFbConexao &pConexao, const QString &pCodProd)
{
    return existeReserva(pConexao, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :CODKIT"_s,
                         {{u"CODKIT"_s, pCodProd}});
}

/// Stock less blocked less pQuantidade, of one stock row; a missing row counts as 0 and 0.
bool disponivelReserva(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodProd,
                       const QString &pCodGrade, double pQuantidade)
{
    const auto qry = abreReserva(
        pConexao,
        u"SELECT COALESCE(ESTOQUE, 0) AS ESTOQUE, COALESCE(QUANTBLOQUEADA, 0) AS BLOQUEADA "
        "FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = "
        ":CODGRADE"_s,
        {{u"CODPROD"_s, pCodProd}, {u"CODEMPRESA"_s, pCodEmpresa}, {u"CODGRADE"_s, pCodGrade}});
    double estoque = 0;
    double bloqueada = 0;
    if (!qry->IsEmpty()) {
        estoque = qry->FieldByName(u"ESTOQUE"_s).AsFloat();
        bloqueada = qry->FieldByName(u"BLOQUEADA"_s).AsFloat();
    }
    return estoque - bloqueada - pQuantidade >= 0;
}

void marcaSerieReserva(const TReserva &pReserva, const TItemReservaSerie &pItem)
{
    executaReserva(*pReserva.Conexao,
                   u"UPDATE CONTSER SET DOCTORESERVA = :DOCTORESERVA, TIPODOCRESERVA = "
                   ":TIPODOCRESERVA WHERE NUMSERIE = :NUMSERIE AND CODEMPRESA = :CODEMPRESA AND "
                   "CODPROD = :CODPROD AND MOVATUAL = 'S' AND TIPOMOV < '50'"_s,
                   {{u"DOCTORESERVA"_s, pReserva.CodPedido},
                    {u"TIPODOCRESERVA"_s, pReserva.TipoPedido},
                    {u"NUMSERIE"_s, pItem.NumSerie},
                    {u"CODEMPRESA"_s, pReserva.CodEmpresa},
                    {u"CODPROD"_s, pItem.CodProd}});
}

void insereItemReserva(TFbConexao &pConexao, int pCodReserva, const TItemReserva &pItem)
{
    executaReserva(pConexao,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, "
                   "CODGRADE) VALUES (:CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, "
                   ":CODGRADE)"_s,
                   {{u"CODRESERVA"_s, pCodReserva},
                    {u"CODPROD"_s, pItem.CodProd},
                    {u"QUANTIDADE"_s, pItem.Quantidade},
                    {u"PRECO"_s, pItem.Preco},
                    {u"BAIXADO"_s, pItem.Baixado},
                    {u"CODGRADE"_s, pItem.CodGrade}});
}

void insereCabecalhoReserva(const TReserva &pReserva, bool pComTipoPedido)
{
    const QString colunas = u"CODRESERVA, DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, "
                            "USUARIO, CODPEDIDO, CODORC"_s;
    const QString valores = u":CODRESERVA, :DATARESERVA, :CODEMPRESA, :CODVENDEDOR, "
                            ":CODCLIENTE, :USUARIO, :CODPEDIDO, :CODORC"_s;
    TQueryBdeDbExpress qry(*pReserva.Conexao);
    qry.SQL(u"INSERT INTO RESERVASC ("_s + colunas
            + (pComTipoPedido ? u", TIPOPEDIDO) VALUES ("_s : u") VALUES ("_s) + valores
            + (pComTipoPedido ? u", :TIPOPEDIDO)"_s : u")"_s));
    qry.ParamByName(u"CODRESERVA"_s).AsInteger(pReserva.CodReserva);
    if (pReserva.DataReserva.isValid())
        qry.ParamByName(u"DATARESERVA"_s).AsDate(pReserva.DataReserva);
    else
        qry.ParamByName(u"DATARESERVA"_s).Clear();
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pReserva.CodEmpresa);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(pReserva.CodVendedor);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pReserva.CodCliente);
    qry.ParamByName(u"USUARIO"_s).AsString(pReserva.Usuario);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pReserva.CodPedido);
    qry.ParamByName(u"CODORC"_s).AsString(pReserva.CodOrc);
    if (pComTipoPedido)
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pReserva.TipoPedido);
    qry.ExecSql();
}

/// One item of a reservation kept in RESERVASI: a new product and grade gets its row; an
/// existing one takes the quantity of a serial not yet marked for the order (serial control) or
/// the order's current total of the product.
void gravaItemComSerieReserva(TReserva &pReserva, const TItemReserva &pItem)
{
    TFbConexao &conexao = *pReserva.Conexao;
    const auto *serie = dynamic_cast<const TItemReservaSerie *>(&pItem);
    TItemReservaSerie comSerie;
    static_cast<TItemReserva &>(comSerie) = pItem;
    if (serie)
        comSerie = *serie;
    const bool existe =
        existeReserva(conexao,
                      u"SELECT FIRST 1 1 FROM RESERVASI WHERE CODRESERVA = :CODRESERVA AND "
                      "CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
                      {{u"CODRESERVA"_s, pReserva.CodReserva},
                       {u"CODPROD"_s, pItem.CodProd},
                       {u"CODGRADE"_s, pItem.CodGrade}});
    if (!existe) {
        insereItemReserva(conexao, pReserva.CodReserva, pItem);
        marcaSerieReserva(pReserva, comSerie);
        return;
    }
    if (pReserva.ControleSerie) {
        const bool jaMarcada = existeReserva(
            conexao,
            u"SELECT FIRST 1 1 FROM CONTSER WHERE NUMSERIE = :NUMSERIE AND CODPROD = :CODPROD "
            "AND CODEMPRESA = :CODEMPRESA AND MOVATUAL = 'S' AND TIPOMOV < '50' AND "
            "DOCTORESERVA = :DOCTORESERVA AND TIPODOCRESERVA = :TIPODOCRESERVA"_s,
            {{u"NUMSERIE"_s, comSerie.NumSerie},
             {u"CODPROD"_s, pItem.CodProd},
             {u"CODEMPRESA"_s, pReserva.CodEmpresa},
             {u"DOCTORESERVA"_s, pReserva.CodPedido},
             {u"TIPODOCRESERVA"_s, pReserva.TipoPedido}});
        if (jaMarcada)
            return; // a serial counts once
        executaReserva(conexao,
                       u"UPDATE RESERVASI SET QUANTIDADE = QUANTIDADE + :QUANTIDADE WHERE "
                       "CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = "
                       ":CODGRADE"_s,
                       {{u"QUANTIDADE"_s, pItem.Quantidade},
                        {u"CODRESERVA"_s, pReserva.CodReserva},
                        {u"CODPROD"_s, pItem.CodProd},
                        {u"CODGRADE"_s, pItem.CodGrade}});
        marcaSerieReserva(pReserva, comSerie);
        return;
    }
    const auto total = abreReserva(
        conexao,
        u"SELECT COALESCE(SUM(QUANTIDADE), 0) AS TOTAL FROM PEDIDOI WHERE CODPEDIDO = "
        ":CODPEDIDO AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPROD = "
        ":CODPROD AND COALESCE(CANCELADO, 'N') <> 'S'"_s,
        {{u"CODPEDIDO"_s, pReserva.CodPedido},
         {u"CODEMPRESA"_s, pReserva.CodEmpresa},
         {u"TIPOPEDIDO"_s, pReserva.TipoPedido},
         {u"CODPROD"_s, pItem.CodProd}});
    executaReserva(conexao,
                   u"UPDATE RESERVASI SET QUANTIDADE = :QUANTIDADE WHERE CODRESERVA = "
                   ":CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
                   {{u"QUANTIDADE"_s, total->FieldByName(u"TOTAL"_s).AsFloat()},
                    {u"CODRESERVA"_s, pReserva.CodReserva},
                    {u"CODPROD"_s, pItem.CodProd},
                    {u"CODGRADE"_s, pItem.CodGrade}});
}

} // namespace

// TReserva

TItemReserva *TReserva::FRetornaItemReserva(qsizetype VfIndex) const
{
    return VfIndex >= 0 && VfIndex < Count() ? vItens[static_cast<size_t>(VfIndex)].get()
                                             : nullptr;
}

TItemReserva *TReserva::FRetornaItemReserva(const TItemReserva &VfItemReserva) const
{
    TItemReserva *achado = nullptr;
    for (const auto &item : vItens)
        if (item->CodProd == VfItemReserva.CodProd && item->CodGrade == VfItemReserva.CodGrade)
            achado = item.get();
    return achado;
}

TItemReservaSerie *TReserva::FRetornaItemReservaSerie(qsizetype VfIndex) const
{
    return dynamic_cast<TItemReservaSerie *>(FRetornaItemReserva(VfIndex));
}

TItemReservaSerie *
TReserva::FRetornaItemReservaSerie(const TItemReservaSerie &VfItemReservaSerie) const
{
    for (const auto &item : vItens) {
        auto *serie = dynamic_cast<TItemReservaSerie *>(item.get());
        if (serie && serie->CodProd == VfItemReservaSerie.CodProd
            && serie->CodGrade == VfItemReservaSerie.CodGrade
            && serie->NumSerie == VfItemReservaSerie.NumSerie)
            return serie;
    }
    return nullptr;
}

void TReserva::PAdicionaItemReserva(std::unique_ptr<TItemReserva> VfItemReserva)
{
    if (produtoEKitReserva(*Conexao, VfItemReserva->CodProd)) {
        const auto componentes =
            TClassReserva::FRetornaComponentesKit(*Conexao, VfItemReserva->CodProd, false);
        for (auto &componente : componentes->RetiraItens()) {
            componente->Quantidade *= VfItemReserva->Quantidade;
            PAdicionaItemReserva(std::move(componente));
        }
        return;
    }
    if (TItemReserva *existente = FRetornaItemReserva(*VfItemReserva)) {
        existente->Quantidade += VfItemReserva->Quantidade;
        return;
    }
    vItens.push_back(std::move(VfItemReserva));
}

void TReserva::PAdicionaItemReservaSerie(std::unique_ptr<TItemReservaSerie> VfItemReservaSerie)
{
    if (produtoEKitReserva(*Conexao, VfItemReservaSerie->CodProd)) {
        const auto componentes =
            TClassReserva::FRetornaComponentesKit(*Conexao, VfItemReservaSerie->CodProd, false);
        for (auto &componente : componentes->RetiraItens()) {
            auto serie = std::make_unique<TItemReservaSerie>();
            static_cast<TItemReserva &>(*serie) = *componente;
            serie->Quantidade *= VfItemReservaSerie->Quantidade;
            PAdicionaItemReservaSerie(std::move(serie));
        }
        return;
    }
    if (TItemReservaSerie *existente = FRetornaItemReservaSerie(*VfItemReservaSerie)) {
        existente->Quantidade += VfItemReservaSerie->Quantidade;
        return;
    }
    vItens.push_back(std::move(VfItemReservaSerie));
}

// TClassReserva

int TClassReserva::FGerarCodReserva(TFbConexao &VfConexao)
{
    try {
        const auto qry = abreReserva(
            VfConexao, u"SELECT GEN_ID(GEN_RESERVASC_ID, 1) AS CODIGO FROM RDB$DATABASE"_s);
        return qry->FieldByName(u"CODIGO"_s).AsInteger();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter próximo código para reserva.\r"_s + mensagemDe(e),
                             e);
    }
}

QDateTime TClassReserva::FHoraDoBanco(TFbConexao &VfConexao)
{
    return abreReserva(VfConexao,
                       u"SELECT CURRENT_TIMESTAMP AS AGORA FROM RDB$DATABASE"_s)
        ->FieldByName(u"AGORA"_s)
        .AsDateTime();
}

bool TClassReserva::FParametroValidaReservaParaPdv(TFbConexao &VfConexao)
{
    return parametroReserva(VfConexao, u"PARAPDV"_s, u"VALIDARESERVA"_s, u"S"_s) == u"S"_s;
}

bool TClassReserva::FParametroReservaEstoqueParaPdv(TFbConexao &VfConexao)
{
    return parametroReserva(VfConexao, u"PARAPDV"_s, u"RESERVAESTOQUE"_s, u"N"_s) == u"S"_s;
}

bool TClassReserva::FParametroUsaReservaParaFat(TFbConexao &VfConexao)
{
    return parametroReserva(VfConexao, u"PARAFAT"_s, u"USARESERVA"_s, QString()) == u"S"_s;
}

bool TClassReserva::FParametroBaixaEstGrvPdvParaTlm(TFbConexao &VfConexao)
{
    return parametroReserva(VfConexao, u"PARATLM"_s, u"BAIXAESTGRVPDV"_s, u"N"_s) == u"S"_s;
}

int TClassReserva::FParametroTipoPrecoParaPdv(TFbConexao &VfConexao)
{
    return static_cast<int>(
        parametroReserva(VfConexao, u"PARAPDV"_s, u"PRECOKIT"_s, u"0"_s).toDouble());
}

bool TClassReserva::FParametroGeraReservaOrcCabe(TFbConexao &VfConexao,
                                                 const QString &VfCodEmpresa,
                                                 const QString &VfCodOrc)
{
    const auto qry = abreReserva(
        VfConexao,
        u"SELECT FIRST 1 GERARESERVA FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = "
        ":CODORC"_s,
        {{u"CODEMPRESA"_s, VfCodEmpresa}, {u"CODORC"_s, VfCodOrc}});
    return !qry->IsEmpty() && qry->FieldByName(u"GERARESERVA"_s).AsString().trimmed() == u"S"_s;
}

bool TClassReserva::FVerfificaSeGravaReserva(TFbConexao &VfConexao)
{
    return !FParametroBaixaEstGrvPdvParaTlm(VfConexao)
           && FParametroReservaEstoqueParaPdv(VfConexao) && FParametroUsaReservaParaFat(VfConexao);
}

bool TClassReserva::validarReservaOrcamento(TFbConexao &pConexao, const QString &pEmpresa,
                                            const QString &pCodOrc)
{
    return FVerfificaSeGravaReserva(pConexao)
           && !FOrcamentoGerouReserva(pConexao, pEmpresa, pCodOrc);
}

bool TClassReserva::FGeraReservaCancelamento(TFbConexao &VfConexao, const QString &,
                                             const QString &)
{
    return FParametroReservaEstoqueParaPdv(VfConexao) && FParametroUsaReservaParaFat(VfConexao);
}

bool TClassReserva::FVerfificaSeGravaReservaItem(TFbConexao &VfConexao,
                                                 const QString &VfCodEmpresa,
                                                 const QString &VfCodProd,
                                                 const QString &VfCodGrade, double VfQuantidade)
{
    if (!FParametroValidaReservaParaPdv(VfConexao))
        return true;
    if (produtoEKitReserva(VfConexao, VfCodProd)) {
        // One component with its quantity per kit available lets the kit through.
        const auto componentes = abreReserva(
            VfConexao,
            u"SELECT K.CODPROD, K.QUANTIDADE FROM KITPADRAO K JOIN PRODUTO P ON P.CODPROD = "
            "K.CODPROD WHERE K.CODKIT = :CODKIT"_s,
            {{u"CODKIT"_s, VfCodProd}});
        for (; !componentes->Eof(); componentes->Next())
            if (disponivelReserva(VfConexao, VfCodEmpresa,
                                  componentes->FieldByName(u"CODPROD"_s).AsString(), VfCodGrade,
                                  componentes->FieldByName(u"QUANTIDADE"_s).AsFloat()))
                return true;
        return false;
    }
    const QString grade = FProdutoGradeEspecial(VfConexao, VfCodProd) ? u"0000"_s : VfCodGrade;
    return disponivelReserva(VfConexao, VfCodEmpresa, VfCodProd, grade, VfQuantidade);
}

bool TClassReserva::FRetornaSeProdutoEServico(TFbConexao &VfConexao, const QString &VfCodProd)
{
    return existeReserva(VfConexao,
                         u"SELECT FIRST 1 1 FROM PRODUTO WHERE CODPROD = :CODPROD AND TIPOPROD = "
                         "'S'"_s,
                         {{u"CODPROD"_s, VfCodProd}});
}

bool TClassReserva::FProdutoGradeEspecial(TFbConexao &VfConexao, const QString &VfCodProd)
{
    const auto qry =
        abreReserva(VfConexao, u"SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
                    {{u"CODPROD"_s, VfCodProd}});
    return !qry->IsEmpty() && qry->FieldByName(u"GRADE"_s).AsString().trimmed().toInt() == 2;
}

std::unique_ptr<TReserva> TClassReserva::FRetornaComponentesKit(TFbConexao &VfConexao,
                                                                const QString &VfCodKit,
                                                                bool VfControleSerie)
{
    auto reserva = std::make_unique<TReserva>(VfConexao, VfControleSerie);
    const auto qry = abreReserva(
        VfConexao,
        u"SELECT K.CODPROD, K.QUANTIDADE, "_s
            + colunaPrecoKitReserva(FParametroTipoPrecoParaPdv(VfConexao))
            + u" AS PRECOKIT FROM KITPADRAO K JOIN PRODUTO P ON P.CODPROD = K.CODPROD WHERE "
              "K.CODKIT = :CODKIT"_s,
        {{u"CODKIT"_s, VfCodKit}});
    for (; !qry->Eof(); qry->Next()) {
        auto item = std::make_unique<TItemReserva>();
        item->CodProd = qry->FieldByName(u"CODPROD"_s).AsString();
        item->Quantidade = qry->FieldByName(u"QUANTIDADE"_s).AsFloat();
        item->Preco = qry->FieldByName(u"PRECOKIT"_s).AsFloat();
        item->CodGrade = u"0000"_s;
        item->Baixado = u"N"_s;
        reserva->Acrescenta(std::move(item));
    }
    return reserva;
}

void TClassReserva::PGravaReservaCabecalhoEItem(TFbConexao &VfConexao,
                                                const QString &VfCodEmpresa,
                                                const QString &VfCodPedido,
                                                const QString &VfTipoPedido,
                                                const QString &VfCodCLiente, bool VfControleSerie)
{
    const int codigo = FGerarCodReserva(VfConexao);
    const TParametrosReserva filtro = {{u"CODPEDIDO"_s, VfCodPedido},
                                       {u"CODEMPRESA"_s, VfCodEmpresa},
                                       {u"TIPOPEDIDO"_s, VfTipoPedido},
                                       {u"CODCLIENTE"_s, VfCodCLiente}};
    const auto cabecalho = abreReserva(
        VfConexao,
        u"SELECT FIRST 1 DATAPEDIDO, CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, CODPEDIDO "
        "FROM PEDIDOC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA AND "
        "TIPOPEDIDO = :TIPOPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(FATURADO, 'N') <> "
        "'X'"_s,
        filtro);
    if (cabecalho->IsEmpty())
        return;
    TReserva reserva(VfConexao, VfControleSerie);
    reserva.CodReserva = codigo;
    reserva.DataReserva = cabecalho->FieldByName(u"DATAPEDIDO"_s).AsDate();
    reserva.CodEmpresa = cabecalho->FieldByName(u"CODEMPRESA"_s).AsString();
    reserva.CodVendedor = cabecalho->FieldByName(u"CODVENDEDOR"_s).AsString();
    reserva.CodCliente = cabecalho->FieldByName(u"CODCLIENTE"_s).AsString();
    reserva.Usuario = cabecalho->FieldByName(u"USUARIO"_s).AsString();
    reserva.CodPedido = cabecalho->FieldByName(u"CODPEDIDO"_s).AsString();
    reserva.CodOrc = QString();

    const auto itens = abreReserva(
        VfConexao,
        u"SELECT I.CODPROD, I.CODGRADE, I.QUANTIDADE, I.PRECOUNIT, I.NUMSERIE, I.CONTRATO FROM "
        "PEDIDOI I JOIN PEDIDOC C ON C.CODPEDIDO = I.CODPEDIDO AND C.CODEMPRESA = I.CODEMPRESA "
        "AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODCLIENTE = I.CODCLIENTE WHERE C.CODPEDIDO = "
        ":CODPEDIDO AND C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = :TIPOPEDIDO AND "
        "C.CODCLIENTE = :CODCLIENTE AND COALESCE(I.CANCELADO, 'N') = 'N' AND "
        "COALESCE(C.FATURADO, 'N') <> 'X'"_s,
        filtro);
    for (; !itens->Eof(); itens->Next()) {
        const QString codProd = itens->FieldByName(u"CODPROD"_s).AsString();
        const QString codGrade = itens->FieldByName(u"CODGRADE"_s).AsString();
        const double quantidade = itens->FieldByName(u"QUANTIDADE"_s).AsFloat();
        if (!FVerfificaSeGravaReservaItem(VfConexao, VfCodEmpresa, codProd, codGrade, quantidade))
            continue;
        auto preenche = [&](TItemReserva &pItem) {
            pItem.CodProd = codProd;
            pItem.Quantidade = quantidade;
            pItem.Preco = itens->FieldByName(u"PRECOUNIT"_s).AsFloat();
            pItem.CodGrade = codGrade;
            pItem.Baixado = u"N"_s;
        };
        if (VfControleSerie) {
            auto item = std::make_unique<TItemReservaSerie>();
            preenche(*item);
            item->NumSerie = itens->FieldByName(u"NUMSERIE"_s).AsString();
            item->Contrato = itens->FieldByName(u"CONTRATO"_s).AsString();
            reserva.PAdicionaItemReservaSerie(std::move(item));
        } else {
            auto item = std::make_unique<TItemReserva>();
            preenche(*item);
            reserva.PAdicionaItemReserva(std::move(item));
        }
    }
    PGravaReserva(reserva);
}

void TClassReserva::PGravaReserva(TReserva &vfReserva)
{
    insereCabecalhoReserva(vfReserva, false);
    if (vfReserva.ControleSerie) {
        // Serial items are kept as one RESERVASI row per product and grade, the serials marked.
        for (auto &item : vfReserva.RetiraItens())
            gravaItemComSerieReserva(vfReserva, *item);
        return;
    }
    for (auto &item : vfReserva.RetiraItens())
        insereItemReserva(*vfReserva.Conexao, vfReserva.CodReserva, *item);
}

void TClassReserva::PGravaReserva(TReserva &vfReserva, bool vfCabecalhoJaGravado)
{
    if (vfCabecalhoJaGravado)
        executaReserva(*vfReserva.Conexao,
                       u"UPDATE RESERVASC SET CODCLIENTE = :CODCLIENTE, CODVENDEDOR = "
                       ":CODVENDEDOR WHERE CODRESERVA = :CODRESERVA"_s,
                       {{u"CODCLIENTE"_s, vfReserva.CodCliente},
                        {u"CODVENDEDOR"_s, vfReserva.CodVendedor},
                        {u"CODRESERVA"_s, vfReserva.CodReserva}});
    else
        insereCabecalhoReserva(vfReserva, true);
    for (auto &item : vfReserva.RetiraItens())
        gravaItemComSerieReserva(vfReserva, *item);
}

void TClassReserva::PGravaReservaI(TFbConexao &VfConexao, int VpCodReserva, double VpQtde,
                                   double VpPreco, const QString &VpCodProd,
                                   const QString &VpCodGrade)
{
    if (!produtoEKitReserva(VfConexao, VpCodProd)) {
        TItemReserva item;
        item.CodProd = VpCodProd;
        item.Quantidade = VpQtde;
        item.Preco = VpPreco;
        item.Baixado = u"N"_s;
        item.CodGrade = VpCodGrade;
        insereItemReserva(VfConexao, VpCodReserva, item);
        return;
    }
    const auto qry = abreReserva(
        VfConexao,
        u"SELECT K.CODPROD, K.QUANTIDADE, "_s
            + colunaPrecoKitReserva(FParametroTipoPrecoParaPdv(VfConexao))
            + u" AS PRECOKIT FROM KITPADRAO K JOIN PRODUTO P ON P.CODPROD = K.CODPROD WHERE "
              "K.CODKIT = :CODKIT AND COALESCE(P.TIPOPROD, '') <> 'S'"_s,
        {{u"CODKIT"_s, VpCodProd}});
    for (; !qry->Eof(); qry->Next()) {
        TItemReserva item;
        item.CodProd = qry->FieldByName(u"CODPROD"_s).AsString();
        item.Quantidade = qry->FieldByName(u"QUANTIDADE"_s).AsFloat() * VpQtde;
        item.Preco = qry->FieldByName(u"PRECOKIT"_s).AsFloat();
        item.Baixado = u"N"_s;
        item.CodGrade = u"0000"_s;
        insereItemReserva(VfConexao, VpCodReserva, item);
    }
}

void TClassReserva::PExcluiReservas(TFbConexao &VfConexao, const QString &VpCodEmpresa,
                                    int VpCodReserva)
{
    // Items first: their delete trigger finds the branch through the header, which must still
    // be there for the blocked stock to come back.
    if (!existeReserva(VfConexao,
                       u"SELECT FIRST 1 1 FROM RESERVASC WHERE CODRESERVA = :CODRESERVA AND "
                       "CODEMPRESA = :CODEMPRESA"_s,
                       {{u"CODRESERVA"_s, VpCodReserva}, {u"CODEMPRESA"_s, VpCodEmpresa}}))
        return;
    executaReserva(VfConexao, u"DELETE FROM RESERVASI WHERE CODRESERVA = :CODRESERVA"_s,
                   {{u"CODRESERVA"_s, VpCodReserva}});
    executaReserva(VfConexao, u"DELETE FROM RESERVASC WHERE CODRESERVA = :CODRESERVA"_s,
                   {{u"CODRESERVA"_s, VpCodReserva}});
}

void TClassReserva::PExcluiReservas(TFbConexao &VfConexao, const QString &VpCodPedido,
                                    const QString &VpTipoPedido, const QString &VpCodEmpresa)
{
    const auto qry = abreReserva(
        VfConexao,
        u"SELECT FIRST 1 CODRESERVA FROM RESERVASC WHERE CODPEDIDO = :CODPEDIDO AND "
        "TIPOPEDIDO = :TIPOPEDIDO AND CODEMPRESA = :CODEMPRESA"_s,
        {{u"CODPEDIDO"_s, VpCodPedido},
         {u"TIPOPEDIDO"_s, VpTipoPedido},
         {u"CODEMPRESA"_s, VpCodEmpresa}});
    if (!qry->IsEmpty()) {
        const int codigo = qry->FieldByName(u"CODRESERVA"_s).AsInteger();
        executaReserva(VfConexao, u"DELETE FROM RESERVASI WHERE CODRESERVA = :CODRESERVA"_s,
                       {{u"CODRESERVA"_s, codigo}});
        executaReserva(VfConexao, u"DELETE FROM RESERVASC WHERE CODRESERVA = :CODRESERVA"_s,
                       {{u"CODRESERVA"_s, codigo}});
    }
    executaReserva(VfConexao,
                   u"UPDATE CONTSER SET DOCTORESERVA = NULL, TIPODOCRESERVA = NULL WHERE "
                   "DOCTORESERVA = :DOCTORESERVA AND TIPODOCRESERVA = :TIPODOCRESERVA"_s,
                   {{u"DOCTORESERVA"_s, VpCodPedido}, {u"TIPODOCRESERVA"_s, VpTipoPedido}});
}

void TClassReserva::PExcluiReservaItem(TFbConexao &VpConexao, int VpCodReserva,
                                       const QString &VpCodProd, const QString &VpCodGrade,
                                       const QString &VpNumSerie, const QString &VpCodEmpresa,
                                       int VpQuantidade)
{
    const TParametrosReserva chave = {{u"CODRESERVA"_s, VpCodReserva},
                                      {u"CODPROD"_s, VpCodProd},
                                      {u"CODGRADE"_s, VpCodGrade}};
    const auto qry = abreReserva(VpConexao,
                                 u"SELECT QUANTIDADE FROM RESERVASI WHERE CODRESERVA = "
                                 ":CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
                                 chave);
    if (!qry->IsEmpty()) {
        const double reservada = qry->FieldByName(u"QUANTIDADE"_s).AsFloat();
        if (VpQuantidade > reservada)
            throw EBase(u"Não é possível retirar %1 do produto %2 da reserva %3: estão "
                        "reservados apenas %4."_s.arg(VpQuantidade)
                            .arg(VpCodProd.trimmed())
                            .arg(VpCodReserva)
                            .arg(reservada));
        if (VpQuantidade == static_cast<int>(std::trunc(reservada)))
            executaReserva(VpConexao,
                           u"DELETE FROM RESERVASI WHERE CODRESERVA = :CODRESERVA AND CODPROD = "
                           ":CODPROD AND CODGRADE = :CODGRADE"_s,
                           chave);
        else
            executaReserva(VpConexao,
                           u"UPDATE RESERVASI SET QUANTIDADE = QUANTIDADE - :RETIRADA WHERE "
                           "CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = "
                           ":CODGRADE"_s,
                           {{u"RETIRADA"_s, VpQuantidade},
                            {u"CODRESERVA"_s, VpCodReserva},
                            {u"CODPROD"_s, VpCodProd},
                            {u"CODGRADE"_s, VpCodGrade}});
    }
    if (!VpNumSerie.trimmed().isEmpty())
        executaReserva(VpConexao,
                       u"UPDATE CONTSER SET DOCTORESERVA = NULL, TIPODOCRESERVA = NULL WHERE "
                       "NUMSERIE = :NUMSERIE AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                       "AND TIPOMOV < '50' AND MOVATUAL = 'S'"_s,
                       {{u"NUMSERIE"_s, VpNumSerie},
                        {u"CODEMPRESA"_s, VpCodEmpresa},
                        {u"CODPROD"_s, VpCodProd}});
}

void TClassReserva::PLimpaReservaSemItem(TFbConexao &VfConexao, int VfCodReserva)
{
    if (!existeReserva(VfConexao,
                       u"SELECT FIRST 1 1 FROM RESERVASI WHERE CODRESERVA = :CODRESERVA"_s,
                       {{u"CODRESERVA"_s, VfCodReserva}}))
        executaReserva(VfConexao, u"DELETE FROM RESERVASC WHERE CODRESERVA = :CODRESERVA"_s,
                       {{u"CODRESERVA"_s, VfCodReserva}});
}

int TClassReserva::FRetornaCodigoReserva(TFbConexao &VfConexao, const QString &vfCodEmpresa,
                                         const QString &VfCodPedido, const QString &VfTipoPedido)
{
    const bool porTipo = !VfTipoPedido.isEmpty();
    TQueryBdeDbExpress qry(VfConexao);
    qry.SQL(u"SELECT FIRST 1 CODRESERVA FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA AND "
            "CODPEDIDO = :CODPEDIDO"_s
            + (porTipo ? u" AND TIPOPEDIDO = :TIPOPEDIDO"_s : QString()));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(VfCodPedido);
    if (porTipo)
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(VfTipoPedido);
    qry.Open();
    return qry.IsEmpty() ? 0 : qry.FieldByName(u"CODRESERVA"_s).AsInteger();
}

QStringList TClassReserva::FRetornaListaCodigoReserva(TFbConexao &VfConexao,
                                                      const QString &vfCodEmpresa,
                                                      const QString &VfCodPedido)
{
    const auto qry = abreReserva(VfConexao,
                                 u"SELECT CODRESERVA FROM RESERVASC WHERE CODEMPRESA = "
                                 ":CODEMPRESA AND CODPEDIDO = :CODPEDIDO"_s,
                                 {{u"CODEMPRESA"_s, vfCodEmpresa}, {u"CODPEDIDO"_s, VfCodPedido}});
    QStringList codigos;
    for (; !qry->Eof(); qry->Next())
        codigos << qry->FieldByName(u"CODRESERVA"_s).AsString();
    return codigos;
}

QString TClassReserva::FRetornaCodigoPedidoDeUmaReserva(TFbConexao &VfConexao,
                                                        const QString &VfCodEmpresa,
                                                        const QString &VfCodReserva)
{
    bool numero = false;
    const int codigo = VfCodReserva.trimmed().toInt(&numero);
    if (!numero)
        return QString();
    const auto qry = abreReserva(VfConexao,
                                 u"SELECT FIRST 1 CODPEDIDO FROM RESERVASC WHERE CODEMPRESA = "
                                 ":CODEMPRESA AND CODRESERVA = :CODRESERVA"_s,
                                 {{u"CODEMPRESA"_s, VfCodEmpresa}, {u"CODRESERVA"_s, codigo}});
    return qry->IsEmpty() ? QString() : qry->FieldByName(u"CODPEDIDO"_s).AsString();
}

bool TClassReserva::FPedidoGerouReserva(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                        const QString &VfCodPedido)
{
    if (VfCodPedido.isEmpty())
        return false;
    return existeReserva(VfConexao,
                         u"SELECT FIRST 1 1 FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA AND "
                         "CODPEDIDO = :CODPEDIDO"_s,
                         {{u"CODEMPRESA"_s, VfCodEmpresa}, {u"CODPEDIDO"_s, VfCodPedido}});
}

bool TClassReserva::FOrcamentoGerouReserva(TFbConexao &VfConexao, const QString &VfCodEmpresa,
                                           const QString &VfCodOrc)
{
    if (VfCodOrc.isEmpty())
        return false;
    return existeReserva(VfConexao,
                         u"SELECT FIRST 1 1 FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA AND "
                         "CODORC = :CODORC"_s,
                         {{u"CODEMPRESA"_s, VfCodEmpresa}, {u"CODORC"_s, VfCodOrc}});
}

bool TClassReserva::FExisteOrcamentoNaNotaPedido(TFbConexao &VfConexao,
                                                 const QString &VfCodEmpresa,
                                                 const QString &VfCodPedido,
                                                 const QString &VfCodCliente,
                                                 const QString &VfTipoPedido)
{
    return existeReserva(
        VfConexao,
        u"SELECT FIRST 1 1 FROM PEDIDOC C JOIN ORCCABE O ON O.CODEMPRESA = C.CODEMPRESA AND "
        "O.CODORC = C.CODORC WHERE C.CODEMPRESA = :CODEMPRESA AND C.CODPEDIDO = :CODPEDIDO AND "
        "C.TIPOPEDIDO = :TIPOPEDIDO AND C.CODCLIENTE = :CODCLIENTE AND COALESCE(C.FATURADO, "
        "'N') <> 'X'"_s,
        {{u"CODEMPRESA"_s, VfCodEmpresa},
         {u"CODPEDIDO"_s, VfCodPedido},
         {u"TIPOPEDIDO"_s, VfTipoPedido},
         {u"CODCLIENTE"_s, VfCodCliente}});
}

bool TClassReserva::FValidaImportacaoReservaParaPdv(TFbConexao &VfConexao,
                                                    const QString &VfCodEmpresa,
                                                    const QString &VfCodReserva)
{
    return FRetornaCodigoPedidoDeUmaReserva(VfConexao, VfCodEmpresa, VfCodReserva)
        .trimmed()
        .isEmpty();
}

double TClassReserva::FQuantReservadaPeloPDV(TFbConexao &VfConexao, const QString &VfCodPedido,
                                             const QString &VfCodProd, const QString &VfCodGrade)
{
    const auto qry = abreReserva(
        VfConexao,
        u"SELECT FIRST 1 I.QUANTIDADE FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = "
        "I.CODRESERVA WHERE C.CODPEDIDO = :CODPEDIDO AND I.CODPROD = :CODPROD AND I.CODGRADE = "
        ":CODGRADE"_s,
        {{u"CODPEDIDO"_s, VfCodPedido}, {u"CODPROD"_s, VfCodProd}, {u"CODGRADE"_s, VfCodGrade}});
    return qry->IsEmpty() ? 0 : qry->FieldByName(u"QUANTIDADE"_s).AsFloat();
}
