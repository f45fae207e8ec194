#include "purchasing/model/UOcitensDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasOcitens = {
    {u"NUMEROOC"_s, u"Numerooc"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODITEM"_s, u"Coditem"_s},
    {u"TIPOITEM"_s, u"Tipoitem"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"DT_ENTREGA"_s, u"Dt_entrega"_s, TTipoColuna::Data},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"PRECOUNIT"_s, u"Precounit"_s, TTipoColuna::Real},
    {u"QUANTENTREGUE"_s, u"Quantentregue"_s, TTipoColuna::Real},
    {u"ORDEM"_s, u"Ordem"_s},
    {u"DESCONTO"_s, u"Desconto"_s, TTipoColuna::Real},
    {u"ALIQIPI"_s, u"Aliqipi"_s, TTipoColuna::Real},
    {u"ALIQICMS"_s, u"Aliqicms"_s, TTipoColuna::Real},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"COTACAO"_s, u"Cotacao"_s, TTipoColuna::Real},
};

/// The equality of each key part given, in key order.
TCondicao porPartesDaChave(const QString &pNumerooc, const QString &pCodempresa,
                           const QString &pCoditem, const QString &pTipoitem,
                           const QString &pCodgrade, const QDateTime &pDt_entrega)
{
    QStringList partes;
    TCondicao valores;
    const std::pair<const char16_t *, const QString *> textos[] = {
        {u"NUMEROOC", &pNumerooc}, {u"CODEMPRESA", &pCodempresa}, {u"CODITEM", &pCoditem},
        {u"TIPOITEM", &pTipoitem}, {u"CODGRADE", &pCodgrade}};
    for (const auto &[coluna, valor] : textos) {
        if (valor->isEmpty())
            continue;
        const QString nome = QString::fromUtf16(coluna);
        partes << nome + u" = :"_s + nome;
        valores.Valor(nome, *valor);
    }
    if (pDt_entrega.isValid()) {
        partes << u"DT_ENTREGA = :DT_ENTREGA"_s;
        valores.Valor(u"DT_ENTREGA"_s, pDt_entrega.date());
    }
    TCondicao condicao(partes.join(u" AND "_s));
    for (const auto &[nome, valor] : valores.Valores())
        condicao.Valor(nome, valor);
    return condicao;
}

} // namespace

TOcitensDao::TOcitensDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"OCITENS"_s, g_colunasOcitens,
                   {u"NUMEROOC"_s, u"CODEMPRESA"_s, u"CODITEM"_s, u"TIPOITEM"_s, u"CODGRADE"_s,
                    u"DT_ENTREGA"_s},
                   u"TOcitensDao"_s)
{}

std::optional<TColOcitens> TOcitensDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColOcitens>(
        vConexao, u"SELECT OCITENS.* FROM OCITENS "_s + pCondicao.Fragmento(), g_colunasOcitens,
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TOcitens> TOcitensDao::FRetorna(const QString &pNumerooc,
                                              const QString &pCodempresa,
                                              const QString &pCoditem, const QString &pTipoitem,
                                              const QString &pCodgrade,
                                              const QDateTime &pDt_entrega) const
{
    return primeiro(TCondicao(u"NUMEROOC = :NUMEROOC AND CODEMPRESA = :CODEMPRESA AND "
                              "CODITEM = :CODITEM AND TIPOITEM = :TIPOITEM AND "
                              "CODGRADE = :CODGRADE AND DT_ENTREGA = :DT_ENTREGA"_s)
                        .Valor(u"NUMEROOC"_s, pNumerooc)
                        .Valor(u"CODEMPRESA"_s, pCodempresa)
                        .Valor(u"CODITEM"_s, pCoditem)
                        .Valor(u"TIPOITEM"_s, pTipoitem)
                        .Valor(u"CODGRADE"_s, pCodgrade)
                        .Valor(u"DT_ENTREGA"_s, pDt_entrega.date()));
}

bool TOcitensDao::FInsere(const TOcitens &pOcitens) const
{
    insere(pOcitens);
    return true;
}

bool TOcitensDao::FInsereColecao(const TColOcitens &pOcitens) const
{
    return ParaCadaElemento(pOcitens, [this](const TOcitens &i) { return FInsere(i); });
}

bool TOcitensDao::FUpdate(const TOcitens &pOcitens) const
{
    atualiza(pOcitens);
    return true;
}

bool TOcitensDao::FUpdateColecao(const TColOcitens &pOcitens) const
{
    return ParaCadaElemento(pOcitens, [this](const TOcitens &i) { return FUpdate(i); });
}

bool TOcitensDao::FDeleta(const QString &pNumerooc, const QString &pCodempresa,
                          const QString &pCoditem, const QString &pTipoitem,
                          const QString &pCodgrade, const QDateTime &pDt_entrega) const
{
    const TCondicao condicao =
        porPartesDaChave(pNumerooc, pCodempresa, pCoditem, pTipoitem, pCodgrade, pDt_entrega);
    if (condicao.Vazia())
        throw EBase(u"Informe ao menos uma parte da chave para apagar itens da ordem de "
                    "compra."_s);
    deleta(condicao);
    return true;
}

int TOcitensDao::QtdItensGradeNaoFinalizados(const QString &pNumeroOC) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS QTD FROM OCITENS I INNER JOIN PRODUTO P ON "
            "P.CODPROD = I.CODITEM WHERE I.NUMEROOC = :NUMEROOC AND P.GRADE <> 0 AND "
            "I.CODGRADE = '0000'"_s);
    qry.ParamByName(u"NUMEROOC"_s).AsString(pNumeroOC);
    qry.Open();
    return qry.Eof() ? 1 : qry.FieldByName(u"QTD"_s).AsInteger();
}

bool TOcitensDao::UpdateAliqICMSItem(const TOcitens &pOcItem) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE OCITENS SET ALIQICMS = :ALIQICMS WHERE NUMEROOC = :NUMEROOC AND "
                "CODITEM = :CODITEM"_s);
        qry.ParamByName(u"ALIQICMS"_s).AsFloat(pOcItem.Aliqicms);
        qry.ParamByName(u"NUMEROOC"_s).AsString(pOcItem.Numerooc);
        qry.ParamByName(u"CODITEM"_s).AsString(pOcItem.Coditem);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}
