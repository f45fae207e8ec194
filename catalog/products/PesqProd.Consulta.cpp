#include "catalog/products/PesqProd.Consulta.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.SelectProduto.h"

#include <QRegularExpression>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace PesqProd {

namespace {

const QString fornecidaPorFilial = u"PRECO,PRECO2,PRECO3,PRECO4,DESCRICAOPRECO,DESCRICAOPRECO2,"
                                   "DESCRICAOPRECO3,DESCRICAOPRECO4,LUCRO,LUCRO2,LUCRO3,LUCRO4,"
                                   "DATAINIPROMO,DATAFIMPROMO,PRECOPROMO,PRECO_ANTERIOR"_s;

/// Branch prices come from PRECOFILIAL; a column that table does not have (the cost price
/// caught by the "Produto.Preco" prefix) stays with PRODUTO, or the search would fail.
QString trocaPrecosFilial(const QString &pCampos)
{
    QString trocado;
    funcoes::TrocaCamposPrecoFilial(pCampos, trocado);
    static const QStringList daFilial = fornecidaPorFilial.split(u',');
    static const QRegularExpression coluna(u"PrecoFilial\\.(\\w+)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    qsizetype inicio = 0;
    for (auto it = coluna.globalMatch(trocado); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultado += trocado.mid(inicio, m.capturedStart() - inicio);
        resultado += daFilial.contains(m.captured(1).toUpper()) ? m.captured(0)
                                                                : u"Produto."_s + m.captured(1);
        inicio = m.capturedEnd();
    }
    return resultado + trocado.mid(inicio);
}

bool refereTabela(const QString &pTexto, const QString &pTabela)
{
    return QRegularExpression(u"(?<![A-Z0-9_$])"_s + pTabela + u"\\."_s,
                              QRegularExpression::CaseInsensitiveOption)
        .match(pTexto)
        .hasMatch();
}

class TMontagem
{
public:
    explicit TMontagem(const TEntradaPesquisa &pEntrada)
        : e(pEntrada)
        , nomeados(pEntrada.Campos.toUpper())
    {}

    TCondicao monta();

private:
    bool listado(const QString &pColuna) const { return e.Campos.contains(pColuna); }
    bool nomeado(const QString &pTexto) const { return nomeados.contains(pTexto); }
    bool algumNomeado(std::initializer_list<const char16_t *> pTextos) const
    {
        for (const char16_t *texto : pTextos)
            if (nomeado(QString::fromUtf16(texto)))
                return true;
        return false;
    }
    void campo(const QString &pCampo) { campos << pCampo; }
    void colunasProduto();
    void blocoEstoque();
    void descricoes();
    QString juncoes(const QString &pCampos) const;
    QStringList condicoes();
    QString condicaoDoModo();

    const TEntradaPesquisa &e;
    const QString nomeados;
    QStringList campos;
    TCondicao resultado;
};

void TMontagem::colunasProduto()
{
    for (const QString &coluna : e.ColunasProduto) {
        if (!listado(coluna) || coluna == u"ESTMINIMO"_s || coluna == u"ESTMAXIMO"_s)
            continue;
        if (coluna == u"TIPOPROD"_s)
            campo(u"IIF(Produto.Tipoprod = 'R', 'T', Produto.tipoprod) AS Tipoprod"_s);
        else if (coluna == u"PRECOCUSTO"_s)
            campo(u"IIF(COALESCE(Produto.PRECOCUSTO, 0) = 0, COMPPROD.PRECOCUSTO, "
                  "Produto.PRECOCUSTO) AS PRECOCUSTO"_s);
        else
            campo(u"Produto."_s + coluna);
    }
    campo(u"IIF(CAST(:PDATAMOV AS DATE) BETWEEN Produto.DataIniPromo AND Produto.DataFimPromo, "
          "'1', ' ') AS PR"_s);
    for (const QString &coluna : {u"CodProd"_s, u"Descricao"_s, u"Descricao2"_s, u"UnidadeSaida"_s,
                                  u"Referencia"_s, u"Preco"_s})
        if (!listado(coluna.toUpper()))
            campo(u"Produto."_s + coluna);
}

void TMontagem::blocoEstoque()
{
    const QString cppdGrade = u"CPPD.CODPROD = COMPPROD.CODPROD AND CPPD.CODGRADE = "
                              "COMPPROD.CODGRADE"_s;
    const bool todasFiliais = e.EstoqueTotalFiliais == 1;
    const bool bloco =
        algumNomeado({u"EMP", u"GRADE", u"PRECOMEDIO", u"QUANTBLOQUEADA", u"PRECOCUSTO",
                      u"QUANTIDADECOMPRADA", u"ESTMAXIMO", u"ESTMINIMO", u"DISPONIVEL"});
    if (!bloco) {
        if (!nomeado(u"ESTOQUE"_s))
            return;
        campo(todasFiliais ? u"(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE "_s + cppdGrade
                                 + u") AS ESTOQUE"_s
                           : u"(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE CPPD.CODPROD = "
                             "PRODUTO.CODPROD AND CPPD.CODEMPRESA = :PCODEMPRESA) AS ESTOQUE"_s);
        return;
    }
    campo(u"COMPPROD.CODEMPRESA AS EMP"_s);
    campo(u"COMPPROD.PRECOMEDIO"_s);
    campo(u"COMPPROD.CODGRADE"_s);
    campo(u"COMPPROD.ESTMAXIMO"_s);
    campo(u"COMPPROD.ESTMINIMO"_s);
    campo(u"COMPPROD.PRECOCUSTO"_s);
    campo(u"(SELECT IIF(SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, "
          "0)) > 0, SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0)), 0) "
          "FROM OCITENS INNER JOIN OCCABEC ON OCCABEC.NUMEROOC = OCITENS.NUMEROOC AND "
          "OCCABEC.CODEMPRESA = OCITENS.CODEMPRESA WHERE COALESCE(OCCABEC.FECHADO, 'N') <> 'S' "
          "AND OCITENS.CODEMPRESA = COMPPROD.CODEMPRESA AND OCITENS.CODITEM = COMPPROD.CODPROD "
          "AND OCITENS.CODGRADE = COMPPROD.CODGRADE AND OCITENS.TIPOITEM = 'A') AS "
          "QUANTIDADECOMPRADA"_s);
    const bool estoque = nomeado(u"ESTOQUE"_s);
    if (todasFiliais) {
        const QString disponivel = u"(SELECT SUM(CPPD.ESTOQUE) - SUM(CPPD.QUANTBLOQUEADA) FROM "
                                   "COMPPROD CPPD WHERE "_s
                                   + cppdGrade + u") AS DISPONIVEL"_s;
        if (estoque) {
            campo(u"(SELECT SUM(CPPD.QUANTBLOQUEADA) FROM COMPPROD CPPD WHERE "_s + cppdGrade
                  + u") AS QUANTBLOQUEADA"_s);
            campo(disponivel);
            campo(u"(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE "_s + cppdGrade
                  + u") AS ESTOQUE"_s);
        } else if (nomeado(u"DISPONIVEL"_s)) {
            campo(disponivel);
        }
        return;
    }
    const QString disponivel = u"COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA AS DISPONIVEL"_s;
    if (estoque) {
        campo(u"COMPPROD.QUANTBLOQUEADA"_s);
        campo(disponivel);
        campo(u"(SELECT SUM(CPPD.ESTOQUE) FROM COMPPROD CPPD WHERE "_s + cppdGrade
              + u" AND CPPD.CODEMPRESA = COMPPROD.CODEMPRESA) AS ESTOQUE"_s);
    } else if (nomeado(u"DISPONIVEL"_s)) {
        campo(disponivel);
    }
}

void TMontagem::descricoes()
{
    if (algumNomeado({u"CODGRUPO", u"GRUPO"}))
        campo(u"GRUPROD.DESCRICAO AS GRUPO"_s);
    if (nomeado(u"CODCLASFIS"_s))
        campo(u"CLASFISC.CODNBM AS DESCCLASFISCAL"_s);
    if (nomeado(u"DESCRICAOFAMILIA"_s))
        campo(u"FAMILIA.DESCRICAO AS DESCRICAOFAMILIA"_s);
    campo(u"CLASFISC.CODIGONCM AS NCM"_s);
    if (nomeado(u"CSOSN"_s)) {
        campo(e.ConsiderarCSOSNPerfil
                  ? u"COALESCE((SELECT FIRST 1 PERFILIMPOSTO_TRIBUTACAO_UF.CSOSN FROM "
                    "PERFILIMPOSTO_TRIBUTACAO_UF INNER JOIN PERFILIMPOSTO_ITENS ON "
                    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO = "
                    "PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO INNER JOIN PERFILIMPOSTO_FILIAL "
                    "ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
                    "PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO INNER JOIN FILIAIS ON "
                    "FILIAIS.CODEMPRESA = PERFILIMPOSTO_FILIAL.CODEMPRESA WHERE "
                    "PERFILIMPOSTO_ITENS.CODPROD = PRODUTO.CODPROD AND "
                    "PERFILIMPOSTO_FILIAL.CODEMPRESA = :PCODEMPRESA AND FILIAIS.ESTADO = "
                    "PERFILIMPOSTO_TRIBUTACAO_UF.UF), CSOSN_PROD.CODCSOSN) AS CSOSN"_s
                  : u"CSOSN_PROD.CODCSOSN AS CSOSN"_s);
    }
    if (algumNomeado({u"CODSUBGRUPO", u"SUB_GRUPO"}))
        campo(u"SUBGRUP.DESCRICAO AS SUB_GRUPO"_s);
    if (e.ContEstoqueLocal != 0) {
        if (algumNomeado({u"CODLOCAL", u"LOCAL"}))
            campo(u"LOCALPROD.DESCRICAO AS LOCAL"_s);
    } else if (algumNomeado({u"CODLOCAL", u"LOCALIZACAO"})) {
        campo(u"LOCPROD.DESCRICAO AS LOCALIZACAO"_s);
    }
    if (algumNomeado({u"CODFABRIC", u"FABRICANTE"}))
        campo(u"CADFABR.DESCRICAO AS FABRICANTE"_s);
    if (algumNomeado({u"PRINCIPALFORNEC", u"FORNECEDOR"}))
        campo(u"FORNECE.NOME AS FORNECEDOR"_s);
    // In the supplier-reference mode REFFORNEC names the supplier of the matching reference;
    // otherwise the product's main supplier.
    if (nomeado(u"REFFORNEC"_s))
        campo(e.Modo == mpRefFornecedor ? u"FORNECEREF.NOME AS REFFORNEC"_s
                                        : u"FORNECE.NOME AS REFFORNEC"_s);
    if (nomeado(u"DESCGRADE"_s))
        campo(u"GRADE.DESCRICAO AS DESCGRADE"_s);
    campo(u"PRODUTO.ATIVO"_s);
    campo(u"PRODUTO.PRODBLOQUEADO"_s);
}

QString TMontagem::juncoes(const QString &pCampos) const
{
    QString sql = u" FROM Produto"_s;
    const bool grade = refereTabela(pCampos, u"GRADE"_s);
    if (grade || refereTabela(pCampos, u"COMPPROD"_s) || e.LocalizaProdutoPorEmpresa == 1
        || e.FiltroEstoque != feTodos) {
        sql += u" LEFT JOIN COMPPROD ON PRODUTO.CODPROD = COMPPROD.CODPROD AND "
               "COMPPROD.CODEMPRESA = :PCODEMPRESA"_s;
        if (grade)
            sql += u" LEFT JOIN GRADE ON COMPPROD.CODGRADE = GRADE.CODGRADE"_s;
    }
    if (e.PrecoPorFilial)
        sql += u" LEFT JOIN PRECOFILIAL ON PRECOFILIAL.CODPROD = PRODUTO.CODPROD AND "
               "PRECOFILIAL.CODEMPRESA = :PCODEMPRESA"_s;
    if (refereTabela(pCampos, u"GRUPROD"_s))
        sql += u" LEFT JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO"_s;
    sql += u" LEFT JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS"_s;
    if (refereTabela(pCampos, u"SUBGRUP"_s))
        sql += u" LEFT JOIN SUBGRUP ON SUBGRUP.CODGRUPO = PRODUTO.CODGRUPO AND "
               "SUBGRUP.CODSUBGRUPO = PRODUTO.CODSUBGRUPO"_s;
    if (refereTabela(pCampos, u"CSOSN_PROD"_s))
        sql += u" LEFT JOIN CSOSN_PROD ON CSOSN_PROD.CODPROD = PRODUTO.CODPROD AND "
               "CSOSN_PROD.PADRAO = 1"_s;
    if (e.ContEstoqueLocal != 0) {
        if (refereTabela(pCampos, u"LOCALPROD"_s))
            sql += u" LEFT JOIN LOCALPROD ON LOCALPROD.CODLOCAL = PRODUTO.CODLOCAL"_s;
    } else if (refereTabela(pCampos, u"LOCPROD"_s)) {
        sql += e.LocalizaProdutoPorEmpresa == 1
                   ? u" LEFT JOIN LOCPROD ON LOCPROD.CODLOCAL = COMPPROD.CODLOCAL"_s
                   : u" LEFT JOIN LOCPROD ON LOCPROD.CODLOCAL = PRODUTO.CODLOCAL"_s;
    }
    if (refereTabela(pCampos, u"CADFABR"_s))
        sql += u" LEFT JOIN CADFABR ON CADFABR.CODFABRIC = PRODUTO.CODFABRIC"_s;
    if (refereTabela(pCampos, u"FORNECE"_s))
        sql += u" LEFT JOIN FORNECE ON PRODUTO.PRINCIPALFORNEC = FORNECE.CODFORNEC"_s;
    if (e.Modo == mpRefFornecedor) {
        sql += u" INNER JOIN RELPRFO ON RELPRFO.CODPROD = PRODUTO.CODPROD"_s;
        if (refereTabela(pCampos, u"FORNECEREF"_s))
            sql += u" LEFT JOIN FORNECE FORNECEREF ON FORNECEREF.CODFORNEC = RELPRFO.CODFORNEC"_s;
    }
    if (refereTabela(pCampos, u"FAMILIA"_s))
        sql += u" LEFT JOIN FAMILIA ON FAMILIA.CODIGO = PRODUTO.CODFAMILIA"_s;
    return sql;
}

QString TMontagem::condicaoDoModo()
{
    // The patterns are bound whole ("%" included) and cast, so a text longer than the column is
    // searched, not refused.
    const QString valor = ValorPesquisa(e.Modo, e.Texto);
    const auto comeca = [&] { resultado.Valor(u"PDESCRICAO"_s, valor + u'%'); };
    const auto contem = [&] { resultado.Valor(u"PDESCRICAO"_s, u'%' + valor + u'%'); };
    switch (e.Modo) {
    case mpReferencia:
        if (e.SomenteCodBarra) {
            resultado.Valor(u"PCODPROD"_s, e.CodProdResolvido);
            return u"PRODUTO.CODPROD = :PCODPROD"_s;
        }
        resultado.Valor(u"PREFERENCIA"_s, valor + u'%');
        resultado.Valor(u"PREFERENCIAANTIGA"_s, valor);
        // IN: several old references may point to products.
        return u"((PRODUTO.REFERENCIA LIKE CAST(:PREFERENCIA AS VARCHAR(200))) OR "
               u"PRODUTO.REFERENCIA IN "
               "(SELECT RELACIONAREFANT.REFERENCIAATUAL FROM RELACIONAREFANT WHERE "
               "RELACIONAREFANT.REFERENCIAANTIGA = CAST(:PREFERENCIAANTIGA AS VARCHAR(200))))"_s;
    case mpRefFabricante:
        comeca();
        return u"PRODUTO.REFFABRICANTE LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    case mpContendo:
        contem();
        return e.ContendoTambemDescricao2
                   ? u"(PRODUTO.DESCRICAO LIKE CAST(:PDESCRICAO AS VARCHAR(200)) OR "
                     u"PRODUTO.DESCRICAO2 LIKE "
                     ":PDESCRICAO)"_s
                   : u"PRODUTO.DESCRICAO LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    case mpRefFornecedor:
        comeca();
        return u"UPPER(RELPRFO.CODPRODFORNEC) LIKE UPPER(CAST(:PDESCRICAO AS VARCHAR(200)))"_s;
    case mpDescricao2:
        comeca();
        return u"PRODUTO.DESCRICAO2 LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    case mpDescricao3:
        comeca();
        return u"PRODUTO.DESCRICAO3 LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    case mpContendoTodas:
        contem();
        return u"COALESCE(PRODUTO.DESCRICAO, ' ') || COALESCE(PRODUTO.DESCRICAO2, ' ') || "
               "COALESCE(PRODUTO.DESCRICAO3, ' ') LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    case mpNcm:
        comeca();
        return u"CLASFISC.CODIGONCM LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    default:
        comeca();
        return u"PRODUTO.DESCRICAO LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s;
    }
}

QStringList TMontagem::condicoes()
{
    QStringList onde{u"PRODUTO.CODPROD NOT LIKE 'P%'"_s};
    const QString atividade = FiltroAtivoBloqueado(e);
    if (!atividade.isEmpty())
        onde << atividade;
    if (e.CodEmpresaProd == 1 || e.CodEmpresaProd == 3) {
        onde << u"PRODUTO.CODPROD LIKE :PPREFIXOFILIAL"_s;
        resultado.Valor(u"PPREFIXOFILIAL"_s,
                        (e.CodEmpresaProd == 1 ? e.CodEmpresa : e.CodEmpresa.mid(1, 1)) + u'%');
    }
    if (e.ValidaProdutoAcabado) {
        onde << u"PRODUTO.CODTIPOPRODUTO IN ('03', '04')"_s;
    } else {
        if (e.ValidaUsoConsumoeBloqueado && !e.ValidaProdBloqueadoSomentePDV)
            onde << u"PRODUTO.CODTIPOPRODUTO <> '07' AND PRODUTO.CODTIPOPRODUTO <> '08' AND "
                    "(PRODUTO.PRODBLOQUEADO <> 'S' OR PRODUTO.PRODBLOQUEADO IS NULL)"_s;
        if (e.ExcluiServicoNaConsulta)
            onde << u"PRODUTO.CODTIPOPRODUTO <> '09'"_s;
    }
    if (e.ValidaProdBloqueadoSomentePDV) {
        onde << u"PRODUTO.CODTIPOPRODUTO <> '07' AND PRODUTO.CODTIPOPRODUTO <> '08'"_s;
        if (!e.MostrarProdBloqueadoPdv)
            onde << u"(PRODUTO.PRODBLOQUEADO <> 'S' OR PRODUTO.PRODBLOQUEADO IS NULL)"_s;
    }
    if (e.SomenteFilialAtiva)
        onde << u"SUBSTRING(PRODUTO.CODPROD FROM 1 FOR 2) = :PCODEMPRESA"_s;
    if (!e.CodAplicacao.isEmpty() && e.CodAplicacao != u"000000"_s) {
        onde << u"PRODUTO.CODPROD IN (SELECT PRODAPLIC.CODPROD FROM PRODAPLIC WHERE "
                "PRODAPLIC.CODAPLIC = :PCODAPLIC)"_s;
        resultado.Valor(u"PCODAPLIC"_s, e.CodAplicacao);
    }
    if (e.Similar) {
        QStringList nomes;
        for (qsizetype i = 0; i < e.Similares.size(); ++i) {
            nomes << u":PSIMILAR%1"_s.arg(i);
            resultado.Valor(u"PSIMILAR%1"_s.arg(i), e.Similares.at(i));
        }
        onde << (nomes.isEmpty() ? u"1 = 0"_s
                                 : u"PRODUTO.CODPROD IN ("_s + nomes.join(u", "_s) + u')');
    } else {
        onde << condicaoDoModo();
    }
    const QString estoque = FiltroEstoque(e.FiltroEstoque, e.Decimais);
    if (!estoque.isEmpty())
        onde << estoque;
    return onde;
}

TCondicao TMontagem::monta()
{
    colunasProduto();
    blocoEstoque();
    descricoes();
    QString lista = campos.join(u", "_s);
    if (e.PrecoPorFilial)
        lista = trocaPrecosFilial(lista);
    const QString inicio = e.Modo == mpRefFornecedor ? u"SELECT DISTINCT "_s : u"SELECT "_s;
    const QStringList onde = condicoes();
    const QString sql = inicio + lista + juncoes(lista) + u" WHERE "_s + onde.join(u" AND "_s)
                        + OrdenaPesquisa(e.Ordem);
    TCondicao consulta(sql);
    for (const auto &[nome, valor] : resultado.Valores())
        consulta.Valor(nome, valor);
    if (sql.contains(u":PDATAMOV"_s))
        consulta.Valor(u"PDATAMOV"_s, e.DataMov);
    if (sql.contains(u":PCODEMPRESA"_s))
        consulta.Valor(u"PCODEMPRESA"_s, e.CodEmpresa);
    return consulta;
}

} // namespace

QStringList ColunasProduto(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PRODUTO' "
            "ORDER BY RDB$FIELD_POSITION"_s);
    qry.Open();
    QStringList colunas;
    for (; !qry.Eof(); qry.Next())
        colunas << qry.Fields(0).AsString().trimmed();
    return colunas;
}

TCondicao MontaConsulta(const TEntradaPesquisa &pEntrada)
{
    return TMontagem(pEntrada).monta();
}

QString FiltroEstoque(int pFiltro, int pDecimais)
{
    const QString zero = pDecimais > 0 ? u"0."_s + QString(pDecimais, u'0') : u"0"_s;
    const QString arredondado = u"ROUND(COMPPROD.ESTOQUE, %1) "_s.arg(qMax(pDecimais, 0));
    switch (pFiltro) {
    case fePositivo:
        return arredondado + u"> "_s + zero;
    case feNegativo:
        return arredondado + u"< "_s + zero;
    case feNegativoZerado:
        return arredondado + u"<= "_s + zero;
    case feExcetoZerados:
        return arredondado + u"<> "_s + zero;
    default:
        return QString();
    }
}

QString FiltroAtivoBloqueado(const TEntradaPesquisa &pEntrada)
{
    if (!pEntrada.MostrarProdutosDesativados)
        return u"PRODUTO.ATIVO = 'S'"_s;
    if (pEntrada.ExibeProdBloqDesativado != 1 || !pEntrada.RadiosVisiveis)
        return QString();
    QStringList partes;
    const auto opcao = [&](int pValor, const QString &pColuna) {
        if (pValor == osSim)
            partes << u"COALESCE(PRODUTO.%1, 'N') = 'S'"_s.arg(pColuna);
        else if (pValor == osNao)
            partes << u"COALESCE(PRODUTO.%1, 'N') = 'N'"_s.arg(pColuna);
    };
    opcao(pEntrada.Ativos, u"ATIVO"_s);
    opcao(pEntrada.Bloqueados, u"PRODBLOQUEADO"_s);
    if (partes.isEmpty())
        return QString();
    return u"("_s + partes.join(u" AND "_s) + u')';
}

QString OrdenaPesquisa(int pOrdem)
{
    switch (pOrdem) {
    case 1:
        return u" ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3"_s;
    case 2:
        return u" ORDER BY PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO"_s;
    case 3:
        return u" ORDER BY PRODUTO.DESCRICAO3, PRODUTO.DESCRICAO"_s;
    case 4:
        return u" ORDER BY PRODUTO.REFERENCIA"_s;
    case 5:
        return u" ORDER BY PRODUTO.REFFABRICANTE, PRODUTO.DESCRICAO"_s;
    case 6:
        return u" ORDER BY NCM, PRODUTO.DESCRICAO"_s;
    case 7:
        return u" ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3, "
               "PRODUTO.CAMPOLIVRE1, PRODUTO.EMBALAGEM"_s;
    default:
        return u" ORDER BY PRODUTO.CODPROD, PRODUTO.DESCRICAO"_s;
    }
}

QString ValorPesquisa(int pModo, const QString &pTexto)
{
    switch (pModo) {
    case mpReferencia:
        return pTexto.toUpper().left(20).trimmed();
    case mpRefFabricante:
    case mpRefFornecedor:
    case mpDescricao2:
    case mpDescricao3:
        return pTexto.toUpper().left(19).trimmed();
    case mpContendoTodas:
        return QString(pTexto).replace(u' ', u'%').trimmed().toUpper().left(50);
    case mpNcm:
        return pTexto.toUpper().left(8);
    default:
        return pTexto.toUpper().left(50);
    }
}

} // namespace PesqProd
