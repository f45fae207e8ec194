#include "sales/payments/UCondpagDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCondpag = u"TCondpagDaoImpl"_s;

const TColunasDao g_colunasCondpag = {
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"DESATIVADO"_s, u"Desativado"_s, TTipoColuna::Texto, false, false},
    {u"PRAZO1"_s, u"Prazo1"_s, TTipoColuna::Real},
    {u"PRAZO2"_s, u"Prazo2"_s, TTipoColuna::Real},
    {u"PRAZO3"_s, u"Prazo3"_s, TTipoColuna::Real},
    {u"PRAZO4"_s, u"Prazo4"_s, TTipoColuna::Real},
    {u"PRAZO5"_s, u"Prazo5"_s, TTipoColuna::Real},
    {u"PRAZO6"_s, u"Prazo6"_s, TTipoColuna::Real},
    {u"PRAZO7"_s, u"Prazo7"_s, TTipoColuna::Real},
    {u"PERCENT1"_s, u"Percent1"_s, TTipoColuna::Real},
    {u"PERCENT2"_s, u"Percent2"_s, TTipoColuna::Real},
    {u"PERCENT3"_s, u"Percent3"_s, TTipoColuna::Real},
    {u"PERCENT4"_s, u"Percent4"_s, TTipoColuna::Real},
    {u"PERCENT5"_s, u"Percent5"_s, TTipoColuna::Real},
    {u"PERCENT6"_s, u"Percent6"_s, TTipoColuna::Real},
    {u"PERCENT7"_s, u"Percent7"_s, TTipoColuna::Real},
    {u"TIPOPRAZO"_s, u"Tipoprazo"_s},
    {u"AUMENTOPRECO1"_s, u"Aumentopreco1"_s, TTipoColuna::Real},
    {u"GERARCXATOTAL"_s, u"Gerarcxatotal"_s},
    {u"DESCPRIVENC"_s, u"Descprivenc"_s},
    {u"PRAZO8"_s, u"Prazo8"_s, TTipoColuna::Real},
    {u"PRAZO9"_s, u"Prazo9"_s, TTipoColuna::Real},
    {u"PRAZO10"_s, u"Prazo10"_s, TTipoColuna::Real},
    {u"PRAZO11"_s, u"Prazo11"_s, TTipoColuna::Real},
    {u"PRAZO12"_s, u"Prazo12"_s, TTipoColuna::Real},
    {u"PRAZO13"_s, u"Prazo13"_s, TTipoColuna::Real},
    {u"PERCENT8"_s, u"Percent8"_s, TTipoColuna::Real},
    {u"PERCENT9"_s, u"Percent9"_s, TTipoColuna::Real},
    {u"PERCENT10"_s, u"Percent10"_s, TTipoColuna::Real},
    {u"PERCENT11"_s, u"Percent11"_s, TTipoColuna::Real},
    {u"PERCENT12"_s, u"Percent12"_s, TTipoColuna::Real},
    {u"PERCENT13"_s, u"Percent13"_s, TTipoColuna::Real},
    {u"CODFORMA"_s, u"Codforma"_s},
    {u"CARENCIA"_s, u"Carencia"_s, TTipoColuna::Inteiro},
    {u"TIPOVENDA"_s, u"Tipovenda"_s, TTipoColuna::Inteiro},
    {u"LIBCREDITO"_s, u"Libcredito"_s},
    {u"TXADMINISTRACAO"_s, u"Txadministracao"_s},
    {u"MUDAPRAZOMEDIO"_s, u"Mudaprazomedio"_s},
    {u"TIPOINTEGRACAO"_s, u"Tipointegracao"_s, TTipoColuna::Inteiro},
    {u"DIASCOMPENSACAO"_s, u"Diascompensacao"_s, TTipoColuna::Inteiro},
    {u"GERALANCCH"_s, u"Geralancch"_s},
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"CODAGEN"_s, u"Codagen"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"CONTACX"_s, u"Contacx"_s},
    {u"UTILIZACONVENIO"_s, u"Utilizaconvenio"_s},
    {u"PERCAUTORIZADO"_s, u"Percautorizado"_s, TTipoColuna::Real},
    {u"PERCPERDA"_s, u"Percperda"_s, TTipoColuna::Real},
    {u"UTILIZADOEM"_s, u"Utilizadoem"_s},
    {u"TAXARENTABILIDADE"_s, u"Taxarentabilidade"_s, TTipoColuna::Real},
    {u"TXEMISSAOBOLETO"_s, u"Txemissaoboleto"_s, TTipoColuna::Real},
    {u"VENCERNODIA"_s, u"Vencernodia"_s, TTipoColuna::Inteiro},
    {u"NUMPARCELAS"_s, u"Numparcelas"_s, TTipoColuna::Inteiro},
    {u"FORMAPGTOAPENASRECEBER"_s, u"Formapgtoapenasreceber"_s},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora},
    {u"COD_CONDPAG_JAVA"_s, u"Cod_condpag_java"_s},
    {u"INTERVALODIASPARCELAS"_s, u"IntervaloDiasParcelas"_s, TTipoColuna::Inteiro},
    {u"FORMAPGTOOUTROS"_s, u"FormaPgtoOutros"_s, TTipoColuna::Inteiro},};

/// The list without DESATIVADO, for the keyed reads.
const TColunasDao g_semDesativado = [] {
    TColunasDao colunas;
    for (const TColunaDao &c : g_colunasCondpag)
        if (c.Coluna != u"DESATIVADO"_s)
            colunas.push_back(c);
    return colunas;
}();

QString nomeDaClasse(const std::exception &pErro)
{
    int estado = 0;
    const std::unique_ptr<char, void (*)(void *)> nome(
        abi::__cxa_demangle(typeid(pErro).name(), nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : typeid(pErro).name());
}

} // namespace

TCondpagDaoImpl::TCondpagDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONDPAG"_s, g_colunasCondpag, {u"CODPRAZO"_s}, g_classeCondpag)
{}

std::optional<TColCondpag> TCondpagDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TCondpag> TCondpagDaoImpl::FRetorna(const QString &pCodprazo) const
{
    const auto linhas =
        lista(TCondicao(u"CODPRAZO = :CODPRAZO"_s).Valor(u"CODPRAZO"_s, pCodprazo), {},
              &g_semDesativado);
    return linhas ? std::optional<TCondpag>(linhas->first()) : std::nullopt;
}

std::optional<TCondpag> TCondpagDaoImpl::FRetorna2(const QString &pCod_condpag_java) const
{
    const auto linhas = lista(
        TCondicao(u"COD_CONDPAG_JAVA = :COD"_s).Valor(u"COD"_s, pCod_condpag_java), {},
        &g_semDesativado);
    return linhas ? std::optional<TCondpag>(linhas->first()) : std::nullopt;
}

bool TCondpagDaoImpl::FInsere(const TCondpag &pCondpag) const
{
    return insere(pCondpag);
}

bool TCondpagDaoImpl::FInsereColecao(const TColCondpag &pCondpag) const
{
    return ParaCadaElemento(pCondpag, [this](const TCondpag &c) { return FInsere(c); });
}

bool TCondpagDaoImpl::FUpdate(const TCondpag &pCondpag) const
{
    return atualiza(pCondpag);
}

bool TCondpagDaoImpl::FUpdateColecao(const TColCondpag &pCondpag) const
{
    return ParaCadaElemento(pCondpag, [this](const TCondpag &c) { return FUpdate(c); });
}

bool TCondpagDaoImpl::FDeleta(const QString &pCodprazo) const
{
    return deleta(TCondicao(u"CODPRAZO = :CODPRAZO"_s).Valor(u"CODPRAZO"_s, pCodprazo));
}

int TCondpagDaoImpl::retornaQuantParcelas(const QString &pCodprazo) const
{
    QStringList colunas{u"COALESCE(NUMPARCELAS, 0) AS NUMPARCELAS"_s};
    for (int n = 1; n <= 13; ++n)
        colunas << u"COALESCE(PRAZO%1, 0) AS PRAZO%1"_s.arg(n);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT %1 FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s.arg(colunas.join(u", "_s)));
    qry.ParamByName(u"CODPRAZO"_s).AsString(pCodprazo);
    qry.Open();
    if (qry.Eof())
        return 0;
    const int parcelas = qry.FieldByName(u"NUMPARCELAS"_s).AsInteger();
    if (parcelas >= 1)
        return parcelas;
    int prazos = 0;
    while (prazos < 13 && qry.FieldByName(u"PRAZO%1"_s.arg(prazos + 1)).AsInteger() != 0)
        ++prazos;
    return prazos;
}

QString TCondpagDaoImpl::RetornaDescricaoCondPagamento(const QString &pCodprazo) const
{
    if (pCodprazo.trimmed().isEmpty())
        return {};
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
        qry.ParamByName(u"CODPRAZO"_s).AsString(pCodprazo);
        qry.Open();
        return qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e) + u"\r"_s + nomeDaClasse(e), e);
    }
}
