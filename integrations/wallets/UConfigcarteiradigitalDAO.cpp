#include "integrations/wallets/UConfigcarteiradigitalDAO.h"

#include "core/data/TCondicao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConfigcarteiradigital = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"BANCO"_s, u"Banco"_s},
    {u"AGENCIA"_s, u"Agencia"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"IDCARTEIRADIGITAL"_s, u"IdCarteiraDigital"_s, TTipoColuna::Inteiro},
    {u"DESCRICAOCARTEIRA"_s, u"DescricaoCarteira"_s},
    {u"TIPOTAXADESCONTOPIX"_s, u"TipoTaxaDescontoPix"_s, TTipoColuna::Inteiro},
    {u"TAXADESCONTOPIX"_s, u"TaxaDescontoPix"_s, TTipoColuna::Real},
    {u"TIPOLANCAMENTOTAXAPIX"_s, u"TipoLancamentoTaxaPix"_s},
    {u"CONTACAIXATAXAPIX"_s, u"ContaCaixaTaxaPix"_s},
};

} // namespace

TConfigcarteiradigitalDAO::TConfigcarteiradigitalDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONFIGCARTEIRADIGITAL"_s, g_colunasConfigcarteiradigital,
                   {u"ID"_s}, u"TConfigcarteiradigitalDAO"_s)
{}

std::optional<TConfigcarteiradigital>
TConfigcarteiradigitalDAO::Retorna(const TCondicao &pCondicao) const
{
    return primeiro(pCondicao);
}
