#include "finance/payables/UDocupagfaturaDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDocupagfatura = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"FATURA"_s, u"Fatura"_s},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_VENCIMENTO"_s, u"Dt_vencimento"_s, TTipoColuna::Data},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"VALORDOCTO"_s, u"Valordocto"_s, TTipoColuna::Real},
    {u"VALORDESC"_s, u"Valordesc"_s, TTipoColuna::Real},
    {u"VALORPAGO"_s, u"Valorpago"_s, TTipoColuna::Real},
    {u"NUMORD"_s, u"Numord"_s},
    {u"DOCTOFORNEC"_s, u"Doctofornec"_s},
    {u"CODBCOPGTO"_s, u"Codbcopgto"_s},
    {u"CONTACXA"_s, u"Contacxa"_s},
    {u"SIST_MANU"_s, u"Sist_manu"_s},
    {u"SITUACAO"_s, u"Situacao"_s},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"ORDEM"_s, u"Ordem"_s},
    {u"ANOTACOES"_s, u"Anotacoes"_s, TTipoColuna::Memo},
    {u"DATAFATURA"_s, u"Datafatura"_s, TTipoColuna::Data},
    {u"DATAHORA"_s, u"Datahora"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"CODEMPRESAMOV"_s, u"Codempresamov"_s},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
};

TCondicao porChaveDocupagfatura(const QString &pCodempresa, const QString &pTipodocto,
                                const QString &pCoddocto, const QString &pCodfornec)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND "
                     "CODDOCTO = :CODDOCTO AND CODFORNEC = :CODFORNEC"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"CODFORNEC"_s, pCodfornec);
}

} // namespace

TDocupagfaturaDao::TDocupagfaturaDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DOCUPAGFATURA"_s, g_colunasDocupagfatura,
                   {u"CODEMPRESA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s, u"CODFORNEC"_s},
                   u"TDocupagfaturaDao"_s)
{}

std::optional<TColDocupagfatura> TDocupagfaturaDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TDocupagfatura> TDocupagfaturaDao::FRetorna(const QString &pCodempresa,
                                                          const QString &pTipodocto,
                                                          const QString &pCoddocto,
                                                          const QString &pCodfornec) const
{
    return primeiro(porChaveDocupagfatura(pCodempresa, pTipodocto, pCoddocto, pCodfornec));
}

bool TDocupagfaturaDao::FInsere(const TDocupagfatura &pDocupagfatura) const
{
    insere(pDocupagfatura);
    return true;
}

bool TDocupagfaturaDao::FInsereColecao(const TColDocupagfatura &pDocupagfatura) const
{
    return ParaCadaElemento(pDocupagfatura, [this](const TDocupagfatura &d) { return FInsere(d); });
}

bool TDocupagfaturaDao::FUpdate(const TDocupagfatura &pDocupagfatura) const
{
    atualiza(pDocupagfatura);
    return true;
}

bool TDocupagfaturaDao::FUpdateColecao(const TColDocupagfatura &pDocupagfatura) const
{
    return ParaCadaElemento(pDocupagfatura, [this](const TDocupagfatura &d) { return FUpdate(d); });
}

bool TDocupagfaturaDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                                const QString &pCoddocto, const QString &pCodfornec) const
{
    deleta(porChaveDocupagfatura(pCodempresa, pTipodocto, pCoddocto, pCodfornec));
    return true;
}

QString TDocupagfaturaDao::DocumentoAgrupado(const QString &pTipoDoctoPagar,
                                             const QString &pCodEmpresa, const QString &pNumeroNf,
                                             const QString &pCodFornecedor,
                                             const QStringList &pDocumentos) const
{
    QString sql = u"SELECT DOCUPAGFATURA.CODDOCTO AS CODIGO, DOCUPAGFATURA.FATURA AS FATURA "
                  "FROM DOCUPAGFATURA LEFT JOIN NFENTRC ON NFENTRC.CODEMPRESA = "
                  "DOCUPAGFATURA.CODEMPRESA AND NFENTRC.CODFORNEC = DOCUPAGFATURA.CODFORNEC "
                  "WHERE DOCUPAGFATURA.TIPODOCTO = :TIPODOCTO AND "
                  "DOCUPAGFATURA.CODEMPRESA = :CODEMPRESA AND "
                  "DOCUPAGFATURA.CODFORNEC = :CODFORNEC"_s;
    TCondicao valores;
    valores.Valor(u"TIPODOCTO"_s, pTipoDoctoPagar)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"CODFORNEC"_s, pCodFornecedor);
    if (!pDocumentos.isEmpty()) {
        // The codes travel as values, one parameter each.
        QStringList marcas;
        for (qsizetype i = 0; i < pDocumentos.size(); ++i) {
            marcas << u":DOC"_s + QString::number(i);
            valores.Valor(u"DOC"_s + QString::number(i), pDocumentos.at(i));
        }
        sql += u" AND NFENTRC.NUMERONF = :NUMERONF AND DOCUPAGFATURA.CODDOCTO IN ("_s
               + marcas.join(u", "_s) + u')';
        valores.Valor(u"NUMERONF"_s, pNumeroNf);
    } else {
        sql += u" AND DOCUPAGFATURA.CODDOCTO STARTING WITH :PREFIXO"_s;
        valores.Valor(u"PREFIXO"_s, pNumeroNf + u'-');
    }
    sql += u" GROUP BY DOCUPAGFATURA.CODDOCTO, DOCUPAGFATURA.FATURA"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    valores.Aplica(qry);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"FATURA"_s).AsString();
}
