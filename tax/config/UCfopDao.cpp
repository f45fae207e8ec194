#include "tax/config/UCfopDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "platform/EBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

constexpr bool g_opcional = true;

const TColunasDao g_colunasCfop = {
    {u"CFOP"_s, u"Cfop"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"ENTRADASAIDA"_s, u"Entradasaida"_s, TTipoColuna::Inteiro},
    {u"PROCEDENCIA"_s, u"Procedencia"_s, TTipoColuna::Inteiro},
    {u"CODDAPI"_s, u"Coddapi"_s},
    {u"GERARECEBERCFOP"_s, u"Gerarecebercfop"_s},
    {u"NAOCALCPRECOCUSTOENTRADA"_s, u"NaoCalcPrecoCustoEnt"_s, TTipoColuna::Inteiro},
    {u"NAOGERADIFAL"_s, u"NaoGeraDIFAL"_s, TTipoColuna::Inteiro},
    {u"CFOPPADRAOENTRADA"_s, u"CFOPPadraoEntrada"_s, TTipoColuna::Texto, g_opcional},
};

TCondicao porCfop(const QString &pCfop)
{
    return TCondicao(u"CFOP = :CFOP"_s).Valor(u"CFOP"_s, pCfop);
}

/// The text, CR and the class of the failure, as the conversion screen shows it.
QString comClasseCfop(const QString &pTexto, const std::exception &pErro)
{
    return pTexto + u'\r' + NomeClasse(typeid(pErro));
}

} // namespace

TCfopDao::TCfopDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CFOP"_s, g_colunasCfop, {u"CFOP"_s}, u"TCfopDao"_s)
{}

std::optional<TCfop> TCfopDao::FRetorna(const QString &pCfop) const
{
    return primeiro(porCfop(pCfop));
}

bool TCfopDao::FInsere(const TCfop &pCfop) const
{
    insere(pCfop);
    return true;
}

bool TCfopDao::FUpdate(const TCfop &pCfop) const
{
    atualiza(pCfop);
    return true;
}

bool TCfopDao::FDeleta(const QString &pCfop) const
{
    deleta(porCfop(pCfop));
    return true;
}

bool TCfopDao::FInsereColecao(const TColCfop &pCfop) const
{
    return ParaCadaElemento(pCfop, [this](const TCfop &c) { return FInsere(c); });
}

bool TCfopDao::FUpdateColecao(const TColCfop &pCfop) const
{
    return ParaCadaElemento(pCfop, [this](const TCfop &c) { return FUpdate(c); });
}

bool TCfopDao::AlteraOuInsere(const TCfop &pCfop) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(ColunasDao::SqlAtualizaOuInsere(u"CFOP"_s, g_colunasCfop, u"CFOP"_s));
        ColunasDao::Liga(qry, TObjetoConst(pCfop), g_colunasCfop);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            comClasseCfop(u"Houve um erro ao gravar os CFOPs.\r"_s + mensagemDe(e), e), e);
    }
}

bool TCfopDao::AlteraOuInsereColecao(const TColCfop &pColCfop) const
{
    try {
        return ParaCadaElemento(pColCfop, [this](const TCfop &c) { return AlteraOuInsere(c); });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(comClasseCfop(mensagemDe(e), e), e);
    }
}
