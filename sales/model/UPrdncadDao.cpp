#include "sales/model/UPrdncadDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPrdncad = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"LINHA1"_s, u"Linha1"_s},
    {u"LINHA2"_s, u"Linha2"_s},
    {u"LINHA3"_s, u"Linha3"_s},
    {u"DESCLIVRE"_s, u"Desclivre"_s, TTipoColuna::Memo},
    {u"VOLUME"_s, u"Volume"_s, TTipoColuna::Real},
    {u"PESO"_s, u"Peso"_s, TTipoColuna::Real},
    {u"REFERENCIANOVA"_s, u"Referencianova"_s},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Real},
};

TCondicao chavePrdncad(const QString &pCodempresa, const QString &pTipopedido,
                       const QString &pCodpedido, const QString &pCodprod, int pId_item)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                     "AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"ID_ITEM"_s, pId_item);
}

} // namespace

TPrdncadDao::TPrdncadDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRDNCAD"_s, g_colunasPrdncad,
                   {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, u"CODPROD"_s, u"ID_ITEM"_s},
                   u"TPrdncadDao"_s)
{}

std::optional<TColPrdncad> TPrdncadDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TPrdncad> TPrdncadDao::FRetorna(const QString &pCodempresa,
                                              const QString &pTipopedido, const QString &pCodpedido,
                                              const QString &pCodprod, int pId_item) const
{
    return primeiro(chavePrdncad(pCodempresa, pTipopedido, pCodpedido, pCodprod, pId_item));
}

bool TPrdncadDao::FInsere(const TPrdncad &pPrdncad) const
{
    insere(pPrdncad);
    return true;
}

bool TPrdncadDao::FUpdate(const TPrdncad &pPrdncad) const
{
    atualiza(pPrdncad);
    return true;
}

bool TPrdncadDao::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                          const QString &pCodpedido, const QString &pCodprod, int pId_item) const
{
    deleta(chavePrdncad(pCodempresa, pTipopedido, pCodpedido, pCodprod, pId_item));
    return true;
}

bool TPrdncadDao::FInsereColecao(const TColPrdncad &pPrdncad) const
{
    return ParaCadaElemento(pPrdncad, [this](const TPrdncad &p) { return FInsere(p); });
}

bool TPrdncadDao::FUpdateColecao(const TColPrdncad &pPrdncad) const
{
    return ParaCadaElemento(pPrdncad, [this](const TPrdncad &p) { return FUpdate(p); });
}
