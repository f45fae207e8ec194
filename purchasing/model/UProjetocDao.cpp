#include "purchasing/model/UProjetocDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasProjetoc = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODPROJ"_s, u"Codproj"_s, TTipoColuna::Inteiro},
    {u"NOME"_s, u"Nome"_s},
    {u"DESCRICAOPROJ"_s, u"Descricaoproj"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"DATAINICIO"_s, u"Datainicio"_s, TTipoColuna::Data},
    {u"DATAFIM"_s, u"Datafim"_s, TTipoColuna::Data},
    {u"VLRTOTAL"_s, u"Vlrtotal"_s, TTipoColuna::Real},
    {u"CODVENDEDOR"_s, u"Codvendedor"_s},
    {u"COMISSAOPERC"_s, u"Comissaoperc"_s, TTipoColuna::Real},
    {u"DATACONCLUSAO"_s, u"Dataconclusao"_s, TTipoColuna::Data},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
};

TCondicao porChave(const QString &pCodempresa, int pCodproj)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPROJ = :CODPROJ"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODPROJ"_s, pCodproj);
}

} // namespace

TProjetocDao::TProjetocDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PROJETOC"_s, g_colunasProjetoc, {u"CODEMPRESA"_s, u"CODPROJ"_s},
                   u"TProjetocDao"_s)
{}

std::optional<TColProjetoc> TProjetocDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TProjetoc> TProjetocDao::FRetorna(const QString &pCodempresa, int pCodproj) const
{
    return primeiro(porChave(pCodempresa, pCodproj));
}

bool TProjetocDao::FInsere(const TProjetoc &pProjetoc) const
{
    insere(pProjetoc);
    return true;
}

bool TProjetocDao::FInsereColecao(const TColProjetoc &pProjetoc) const
{
    return ParaCadaElemento(pProjetoc, [this](const TProjetoc &p) { return FInsere(p); });
}

bool TProjetocDao::FUpdate(const TProjetoc &pProjetoc) const
{
    atualiza(pProjetoc);
    return true;
}

bool TProjetocDao::FUpdateColecao(const TColProjetoc &pProjetoc) const
{
    return ParaCadaElemento(pProjetoc, [this](const TProjetoc &p) { return FUpdate(p); });
}

bool TProjetocDao::FDeleta(const QString &pCodempresa, int pCodproj) const
{
    deleta(porChave(pCodempresa, pCodproj));
    return true;
}
