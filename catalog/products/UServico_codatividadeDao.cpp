#include "catalog/products/UServico_codatividadeDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasServico_codatividade = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODMUNICIPIO"_s, u"Codmunicipio"_s},
    {u"CODIGOATIVIDADE"_s, u"Codigoatividade"_s},
    {u"CODIGOLISTASERVICO"_s, u"Codigolistaservico"_s},
};

TCondicao porChaveServico_codatividade(const QString &pCodprod, const QString &pCodmunicipio)
{
    return TCondicao(u"CODPROD = :CODPROD AND CODMUNICIPIO = :CODMUNICIPIO"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODMUNICIPIO"_s, pCodmunicipio);
}

} // namespace

TServico_codatividadeDao::TServico_codatividadeDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"SERVICO_CODATIVIDADE"_s, g_colunasServico_codatividade,
                   {u"CODPROD"_s, u"CODMUNICIPIO"_s}, u"TServico_codatividadeDao"_s)
{}

std::optional<TServico_codatividade>
TServico_codatividadeDao::FRetorna(const QString &pCodprod, const QString &pCodmunicipio) const
{
    return primeiro(porChaveServico_codatividade(pCodprod, pCodmunicipio));
}

bool TServico_codatividadeDao::FDeleta(const QString &pCodprod, const QString &pCodmunicipio) const
{
    return apaga(porChaveServico_codatividade(pCodprod, pCodmunicipio));
}
