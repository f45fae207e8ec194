#include "catalog/products/UMvgeralDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasMvgeral = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOAGENTE"_s, u"Tipoagente"_s},
    {u"CODIGOAGENTE"_s, u"Codigoagente"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"ESTOQANT"_s, u"Estoqant"_s, TTipoColuna::Real},
    {u"PRECMEDANT"_s, u"Precmedant"_s, TTipoColuna::Real},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Real},
    {u"PRECOMEDIO"_s, u"Precomedio"_s, TTipoColuna::Real},
    {u"PRECOVENDA"_s, u"Precovenda"_s, TTipoColuna::Real},
    {u"PRECOENTRADA"_s, u"Precoentrada"_s, TTipoColuna::Real},
    {u"NUMORD"_s, u"Numord"_s},
    {u"TURNO"_s, u"Turno"_s},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"ID_ITEM"_s, u"Id_Item"_s, TTipoColuna::Inteiro},
};

const QStringList g_chaveMvgeral = {u"CODEMPRESA"_s,   u"TIPOAGENTE"_s, u"CODIGOAGENTE"_s,
                                    u"DOCUMENTO"_s,    u"CODPROD"_s,    u"CODGRADE"_s,
                                    u"DT_MOVIMENTO"_s, u"TIPOMOV"_s,    u"ID_ITEM"_s};

TCondicao porChaveMvgeral(const QString &pCodempresa, const QString &pTipoagente,
                          const QString &pCodigoagente, const QString &pDocumento,
                          const QString &pCodprod, const QString &pCodgrade,
                          const QDate &pDt_movimento, const QString &pTipomov, int pId_Item)
{
    QStringList partes;
    for (const QString &coluna : g_chaveMvgeral)
        partes << coluna + u" = :"_s + coluna;
    return TCondicao(partes.join(u" AND "_s))
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOAGENTE"_s, pTipoagente)
        .Valor(u"CODIGOAGENTE"_s, pCodigoagente)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade)
        .Valor(u"DT_MOVIMENTO"_s, pDt_movimento)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"ID_ITEM"_s, pId_Item);
}

} // namespace

TMvgeralDao::TMvgeralDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"MVGERAL"_s, g_colunasMvgeral, g_chaveMvgeral, u"TMvgeralDao"_s)
{}

std::optional<TColMvgeral> TMvgeralDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TMvgeral> TMvgeralDao::FRetorna(const QString &pCodempresa,
                                              const QString &pTipoagente,
                                              const QString &pCodigoagente,
                                              const QString &pDocumento, const QString &pCodprod,
                                              const QString &pCodgrade, const QDate &pDt_movimento,
                                              const QString &pTipomov, int pId_Item) const
{
    return primeiro(porChaveMvgeral(pCodempresa, pTipoagente, pCodigoagente, pDocumento, pCodprod,
                                    pCodgrade, pDt_movimento, pTipomov, pId_Item));
}

std::optional<TMvgeral>
TMvgeralDao::RetornaMovimentoAnterior(const QString &pCodProd, const QString &pCodGrade,
                                      const QString &pCodEmpresa, const QString &pTipoMov,
                                      const QString &pTipoAgente, const QDate &pDt_Movimento) const
{
    // Dates may carry a time of day: everything before the next day counts.
    QString fragmento = u"CODPROD = :CODPROD AND CODGRADE = :CODGRADE"
                        " AND DT_MOVIMENTO < :DT_LIMITE"_s;
    QList<std::pair<QString, QVariant>> valores = {{u"CODPROD"_s, pCodProd},
                                                   {u"CODGRADE"_s, pCodGrade},
                                                   {u"DT_LIMITE"_s, pDt_Movimento.addDays(1)}};
    const std::pair<QString, QString> opcionais[] = {
        {u"TIPOAGENTE"_s, pTipoAgente}, {u"TIPOMOV"_s, pTipoMov}, {u"CODEMPRESA"_s, pCodEmpresa}};
    for (const auto &[coluna, valor] : opcionais) {
        if (valor.isEmpty())
            continue;
        fragmento += u" AND "_s + coluna + u" = :"_s + coluna;
        valores.append({coluna, valor});
    }
    TCondicao completa(fragmento);
    for (const auto &[nome, valor] : valores)
        completa.Valor(nome, valor);
    const auto linhas = lista(completa, u"DT_MOVIMENTO DESC, SEQUENCIA DESC"_s);
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

bool TMvgeralDao::FDeleta(const QString &pCodempresa, const QString &pTipoagente,
                          const QString &pCodigoagente, const QString &pDocumento,
                          const QString &pCodprod, const QString &pCodgrade,
                          const QDate &pDt_movimento, const QString &pTipomov, int pId_Item) const
{
    return apaga(porChaveMvgeral(pCodempresa, pTipoagente, pCodigoagente, pDocumento, pCodprod,
                                 pCodgrade, pDt_movimento, pTipomov, pId_Item));
}

bool TMvgeralDao::ExisteMovimentacaoProdutoTodasFiliais(const QString &pCodProd,
                                                        const QString &pCodGradeIn) const
{
    QStringList parametros;
    TQueryBdeDbExpress qry(vConexao);
    const QStringList grades = pCodGradeIn.split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < grades.size(); ++i)
        parametros << u":GRADE%1"_s.arg(i);
    if (parametros.isEmpty())
        return false;
    qry.SQL(u"SELECT FIRST 1 CODPROD FROM MVGERAL WHERE CODPROD = :CODPROD AND CODGRADE IN ("_s
            + parametros.join(u", "_s) + u')');
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    for (int i = 0; i < grades.size(); ++i) {
        QString grade = grades.at(i).trimmed();
        if (grade.size() >= 2 && grade.startsWith(u'\'') && grade.endsWith(u'\''))
            grade = grade.mid(1, grade.size() - 2).replace(u"''"_s, u"'"_s);
        qry.ParamByName(u"GRADE%1"_s.arg(i)).AsString(grade);
    }
    qry.Open();
    return !qry.Eof();
}
