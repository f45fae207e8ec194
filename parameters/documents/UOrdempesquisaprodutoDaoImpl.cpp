#include "parameters/documents/UOrdempesquisaprodutoDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasOrdempesquisaproduto = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"CODPESQ"_s, u"Codpesq"_s, TTipoColuna::Inteiro},
    {u"ORDEMPESQ"_s, u"Ordempesq"_s, TTipoColuna::Inteiro},
    {u"CAMPOPESQUISA"_s, u"Campopesquisa"_s, TTipoColuna::Texto},
    {u"NOMEORDEMPESQUISA"_s, u"Nomeordempesquisa"_s, TTipoColuna::Texto},
};

} // namespace

TOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"ORDEMPESQUISAPRODUTO"_s, g_colunasOrdempesquisaproduto,
                   {u"CODEMPRESA"_s, u"CODPESQ"_s}, u"TOrdempesquisaprodutoDaoImpl"_s)
{}

TCondicao TOrdempesquisaprodutoDaoImpl::condicao(const QString &pCodempresa, int pCodpesq)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPESQ = :CODPESQ"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODPESQ"_s, pCodpesq);
}
