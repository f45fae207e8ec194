#include "stock/lots/ULotemovbaixaDaoImpl.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeLotemovbaixa = u"TLotemovbaixaDaoImpl"_s;

const TColunasDao g_colunasLotemovbaixa = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"CodProd"_s},
    {u"CODCLIENTE"_s, u"CodCliente"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"QUANTENVIADACONS"_s, u"Quantenviadacons"_s, TTipoColuna::Real},
    {u"QUANTFATEMCONS"_s, u"Quantfatemcons"_s, TTipoColuna::Real},
    {u"DOCTOORIG"_s, u"Doctoorig"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"QUANTRESERVADA"_s, u"Quantreservada"_s, TTipoColuna::Real},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"QUANTPREVISTA"_s, u"QuantPrevista"_s, TTipoColuna::Real},
    {u"DT_FABRICACAO"_s, u"Dt_Fabricacao"_s, TTipoColuna::Data},
    {u"DT_VALIDADE"_s, u"Dt_Validade"_s, TTipoColuna::Data},
    {u"CODLOTEORIGEM"_s, u"CodLoteOrigem"_s},
    {u"DATAALTERACAOLOTE"_s, u"DataAlteracaoLote"_s, TTipoColuna::Data},
    {u"HORAALTERACAOLOTE"_s, u"HoraAlteracaoLote"_s},
    {u"USUARIOQUEALTEROULOTE"_s, u"UsuarioQueAlterouLote"_s},
};

const QStringList g_chaveLotemovbaixa = {u"CODEMPRESA"_s, u"TIPOMOV"_s, u"DOCUMENTO"_s,
                                         u"CODPROD"_s,    u"CODLOTE"_s, u"ID_ITEM"_s};

TColunasDao comIdLote()
{
    TColunasDao colunas = g_colunasLotemovbaixa;
    colunas.push_back({u"ID_LOTE"_s, u"ID_Lote"_s, TTipoColuna::Inteiro});
    return colunas;
}

const TColunasDao g_colunasComIdLote = comIdLote();

} // namespace

TLotemovbaixaDaoImpl::TLotemovbaixaDaoImpl(TFbConexao &pConexao)
    : vConexao(pConexao)
    , m_temIdLote(TFuncoesBD::ExisteCampo(pConexao, u"LOTEMOVBAIXA"_s, u"ID_LOTE"_s))
{}

bool TLotemovbaixaDaoImpl::FInsere(const TLotemovbaixa &pLotemovbaixa) const
{
    TLotemovbaixa movimento = pLotemovbaixa;
    if (movimento.Lote)
        movimento.ID_Lote = movimento.Lote->ID;
    const TColunasDao &colunas = m_temIdLote ? g_colunasComIdLote : g_colunasLotemovbaixa;
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"LOTEMOVBAIXA"_s, colunas),
        [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(movimento), colunas); },
        TOperacaoDao::Insercao, g_classeLotemovbaixa);
    return true;
}

bool TLotemovbaixaDaoImpl::FUpdate(const TLotemovbaixa &pLotemovbaixa) const
{
    QStringList condicao;
    for (const QString &coluna : g_chaveLotemovbaixa)
        condicao << coluna + u" = :"_s + coluna;
    const QString sql = ColunasDao::SqlUpdate(u"LOTEMOVBAIXA"_s, g_colunasLotemovbaixa,
                                              g_chaveLotemovbaixa + QStringList{u"CODCLIENTE"_s})
                        + u" WHERE "_s + condicao.join(u" AND "_s);
    return ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pLotemovbaixa), g_colunasLotemovbaixa);
        },
        TOperacaoDao::Atualizacao, g_classeLotemovbaixa);
}

std::optional<TLotemovbaixa>
TLotemovbaixaDaoImpl::FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                               const QString &pDocumento, const QString &pCodProd,
                               const QString &pCodlote, int pIdItem) const
{
    return fRetorna(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                              "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                              "CODLOTE = :CODLOTE AND ID_ITEM = :ID_ITEM"_s)
                        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                        .Valor(u"TIPOMOV"_s, pTipomov)
                        .Valor(u"DOCUMENTO"_s, pDocumento)
                        .Valor(u"CODPROD"_s, pCodProd)
                        .Valor(u"CODLOTE"_s, pCodlote)
                        .Valor(u"ID_ITEM"_s, pIdItem));
}

std::optional<TLotemovbaixa> TLotemovbaixaDaoImpl::fRetorna(const TCondicao &pCondicao) const
{
    std::optional<TColLotemovbaixa> usos = FRetornaColecao(pCondicao);
    if (!usos)
        return std::nullopt;
    return usos->first();
}

std::optional<TColLotemovbaixa>
TLotemovbaixaDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT * FROM LOTEMOVBAIXA"_s;
    if (!pCondicao.Vazia())
        sql += pCondicao.LinhaWhere();
    return ColunasDao::LeColecao<TColLotemovbaixa>(
        vConexao, sql, g_colunasLotemovbaixa, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

bool TLotemovbaixaDaoImpl::fDeleta(const TLotemovbaixa &pLotemovbaixa) const
{
    QStringList condicao;
    for (const QString &coluna : g_chaveLotemovbaixa)
        condicao << coluna + u" = :"_s + coluna;
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTEMOVBAIXA WHERE "_s + condicao.join(u" AND "_s),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pLotemovbaixa), g_colunasLotemovbaixa);
        },
        TOperacaoDao::Exclusao, g_classeLotemovbaixa);
}

bool TLotemovbaixaDaoImpl::FDeletaCompleto(const QString &pCodEmpresa, const QString &pTipomov,
                                           const QString &pDocumento, const QString &pCodProd,
                                           int pIdItem) const
{
    const TCondicao condicao =
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO "
                  "AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"_s)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"TIPOMOV"_s, pTipomov)
            .Valor(u"DOCUMENTO"_s, pDocumento)
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"ID_ITEM"_s, pIdItem);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTEMOVBAIXA"_s + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeLotemovbaixa);
}
