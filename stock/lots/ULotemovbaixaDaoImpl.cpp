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
