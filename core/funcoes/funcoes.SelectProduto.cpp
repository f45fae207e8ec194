#include "core/funcoes/funcoes.SelectProduto.h"

#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Servicos.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

const QStringList &colunasProdutoSelectProduto()
{
    static const QStringList colunas =
        u"CODPROD DESCRICAO ACEITAPRECOZERO CODSEGMENTOSUBTRIBSAIDA DVV "
        "NOTA_ULT_ENT3 SEGMENTOICMDIVERSOS ALIQICMSDIVERSOS CODSUBGRUPO EMBALAGEM PERC_IVA "
        "SEGMENTOICMLUCRO "
        "SOLICITA_QUANTIDADE_ADICIONAL ALIQICMSDIVERSOS2 CODTRIBUT00 ENVIADO PERCBASESUBSTRIBSAIDA "
        "SUBSTRIB "
        "ALIQICMSPDV CODTRIBUT01 ESTMAXIMO PERCBASESUBSTRIBSAIDAR1 SUBSTRIBSAIDA ALIQICMSREG00 "
        "CODTRIBUT02 "
        "ESTMINIMO PERCBASESUBSTRIBSAIDAR2 SUBSTRIBSAIDAR1 ALIQICMSREG01 CODTRIBUT03 "
        "FATORCONVBAIXA "
        "PERCBASESUBSTRIBSAIDAR3 SUBSTRIBSAIDAR2 ALIQICMSREG02 CODTRIBUTDIVERSOS FATORCONVERSAO "
        "PERCBASESUBSTRIBSAIDAR4 SUBSTRIBSAIDAR3 ALIQICMSREG03 CODTRIBUTDIVERSOS2 FORNEC_ULT_ENT1 "
        "PERCICMMARGEMLUCRO SUBSTRIBSAIDAR4 ALIQINTERNAICMLUCRO CODVOLUME FORNEC_ULT_ENT2 "
        "PERCICMSSUBSTRIBSAIDA "
        "SUGESTAO ALIQIPI COMISSAO FORNEC_ULT_ENT3 PERCICMSSUBSTRIBSAIDAR1 TEMSUBITENS ALIQISS "
        "COMISSAOVLR "
        "FRACIONADO PERCICMSSUBSTRIBSAIDAR2 TIPODIVERSOS ATIVO CONSIDERACOMISSAO GARANTIA "
        "PERCICMSSUBSTRIBSAIDAR3 "
        "TIPOENTREGA BASEICMSDIVERSOS CONTACXA GRADE PERCICMSSUBSTRIBSAIDAR4 TIPOLISTA "
        "BASEICMSDIVERSOS2 "
        "CONTROLELOTE ITEMPORTARIA790 PERCPERDA TIPOMEDICAMENTO BASEICMSREG00 CONTROLESERIE "
        "ITEMPORTARIAFORAUF "
        "PESO TIPOPROD BASEICMSREG01 CUSTODOLAR LIMFIMLOTEENTREGA PR_ULT_ENT1 UNIDADEENT "
        "BASEICMSREG02 CUSTOOPERC "
        "LIMINILOTEENTREGA PR_ULT_ENT2 UNIDADEMULTIPLO BASEICMSREG03 DATA_ULT_ALTERACAO "
        "LUCROPREVISTO PR_ULT_ENT3 "
        "UNIDADESAIDA CAMPOLIVRE1 DATA_ULT_ENT1 LUCROSUBSTRIB PRECO_ANTERIOR VALORIPI CAMPOLIVRE2 "
        "DATA_ULT_ENT2 "
        "MENSAGEM00 PRECODOLAR VLRCOBRAROPER CAMPOLIVRE3 DATA_ULT_ENT3 MENSAGEM01 CAMPOLIVRE4 "
        "DATA_ULT_REAJUSTE "
        "MENSAGEM02 PRINCIPALFORNEC CODCLASFIS DESCONTOMAXIMO MENSAGEM03 PRODBALANCA CODFABRIC "
        "DESCPERCPADRAO "
        "MENSAGEMDIVERSOS PRODBLOQUEADO CODFRETE MENSAGEMDIVERSOS2 QUANT_ULT_ENT1 CODGENEROITEM "
        "DESCRICAO2 "
        "MULTDIVBAIXA QUANT_ULT_ENT2 CODGRUPO DESCRICAO3 MULTDIVIDE QUANT_ULT_ENT3 CODLOCAL "
        "DIASESTMAXIMO MULTIPLO "
        "REDUTOR DIASESTMINIMO NOTA_ULT_ENT1 REFERENCIA CODPRODBAIXA DT_CADASTRO NOTA_ULT_ENT2 "
        "REFFABRICANTE "
        "OBSERVACAO CODTIPOPRODUTO PERCIVASUBSTRIBSAIDA PERCIVASUBSTRIBSAIDA1 "
        "PERCIVASUBSTRIBSAIDA2 "
        "PERCIVASUBSTRIBSAIDA3 PERCIVASUBSTRIBSAIDA4 CODENQIPI ESCALARELEVANTE PERCPADRAODIFERIMENTO"_s
            .split(u' ');
    return colunas;
}

const QStringList g_precos = {
    u"LUCRO"_s,          u"LUCRO2"_s,          u"LUCRO3"_s,          u"LUCRO4"_s,
    u"PRECO"_s,          u"PRECO2"_s,          u"PRECO3"_s,          u"PRECO4"_s,
    u"DESCRICAOPRECO"_s, u"DESCRICAOPRECO2"_s, u"DESCRICAOPRECO3"_s, u"DESCRICAOPRECO4"_s,
    u"PRECOPROMO"_s,     u"DATAINIPROMO"_s,    u"DATAFIMPROMO"_s,    u"MARKUPPRECO1"_s,
    u"MARKUPPRECO2"_s,   u"MARKUPPRECO3"_s,    u"MARKUPPRECO4"_s};

QStringList comPrefixo(const QString &pTabela, const QStringList &pColunas)
{
    QStringList linhas;
    for (const QString &coluna : pColunas)
        linhas << pTabela + u'.' + coluna;
    return linhas;
}

} // namespace

void MontaSelectProduto(const QString &pUsaPrecoFilial, TCondicao &pSQL)
{
    const bool porFilial = pUsaPrecoFilial == u"S"_s;
    QStringList colunas = comPrefixo(u"PRODUTO"_s, colunasProdutoSelectProduto());
    colunas << comPrefixo(porFilial ? u"PRECOFILIAL"_s : u"PRODUTO"_s, g_precos);
    if (!porFilial)
        colunas << u"PRODUTO.HORAINICPROMOCAO"_s;
    QStringList linhas{u"Select"_s, colunas.join(u",\r\n"_s)};
    if (porFilial)
        linhas << u"FROM PRODUTO LEFT JOIN PRECOFILIAL ON PRODUTO.CODPROD = PRECOFILIAL.CODPROD "
                  "AND PRECOFILIAL.CODEMPRESA = :PCODEMPRESAPRECOFILIAL"_s;
    else
        linhas << u"FROM PRODUTO"_s;
    linhas << u"WHERE PRODUTO.CODPROD <> \"0\""_s;
    const QString numeracao = servico(Servicos().CodEmpresaProd, "CodEmpresaProd")();
    QString prefixo;
    if (numeracao == u"S"_s)
        prefixo = CodEmpresaAtual;
    else if (numeracao == u"E"_s)
        prefixo = CodEmpresaAtual.mid(1, 1);
    if (numeracao == u"S"_s || numeracao == u"E"_s)
        linhas << u"AND PRODUTO.CODPROD LIKE :PPREFIXOCODPROD"_s;
    TCondicao sql(linhas.join(u"\r\n"_s));
    if (porFilial)
        sql.Valor(u"PCODEMPRESAPRECOFILIAL"_s, CodEmpresaAtual);
    if (numeracao == u"S"_s || numeracao == u"E"_s)
        sql.Valor(u"PPREFIXOCODPROD"_s, prefixo + u'%');
    pSQL = sql;
}

void MontaCamposProdutoEstoque(const QString &pUsaPrecoFilial, QString &pCampos)
{
    static const QStringList fora = {u"SOLICITA_QUANTIDADE_ADICIONAL"_s,
                                     u"OBSERVACAO"_s,
                                     u"CODTIPOPRODUTO"_s,
                                     u"PERCIVASUBSTRIBSAIDA"_s,
                                     u"PERCIVASUBSTRIBSAIDA1"_s,
                                     u"PERCIVASUBSTRIBSAIDA2"_s,
                                     u"PERCIVASUBSTRIBSAIDA3"_s,
                                     u"PERCIVASUBSTRIBSAIDA4"_s,
                                     u"CODENQIPI"_s,
                                     u"ESCALARELEVANTE"_s,
                                     u"PERCPADRAODIFERIMENTO"_s};
    QStringList produto;
    for (const QString &coluna : colunasProdutoSelectProduto()) {
        if (!fora.contains(coluna))
            produto << coluna;
    }
    produto << u"ID_MARCA"_s;
    const QStringList precos = {u"LUCRO"_s,           u"LUCRO2"_s,          u"LUCRO3"_s,
                                u"LUCRO4"_s,          u"PRECO"_s,           u"PRECO2"_s,
                                u"PRECO3"_s,          u"PRECO4"_s,          u"DESCRICAOPRECO"_s,
                                u"DESCRICAOPRECO2"_s, u"DESCRICAOPRECO3"_s, u"DESCRICAOPRECO4"_s,
                                u"PRECOPROMO"_s,      u"DATAFIMPROMO"_s,    u"DATAINIPROMO"_s};
    const QStringList linhas =
        comPrefixo(u"PRODUTO"_s, produto)
        + comPrefixo(pUsaPrecoFilial == u"S"_s ? u"PRECOFILIAL"_s : u"PRODUTO"_s, precos);
    pCampos = linhas.join(u",\r\n"_s);
}

void TrocaCamposPrecoFilial(const QString &pSQL, QString &pSQLNovo)
{
    // Prefixes: "Produto.Preco" also moves PRECOPROMO, PRECODOLAR and PRECO_ANTERIOR, and
    // "Produto.Lucro" every LUCRO column; the last group returns the PRODUTO-only ones.
    static const std::pair<const char16_t *, const char16_t *> trocas[] = {
        {u"Produto.Preco", u"PrecoFilial.Preco"},
        {u"Produto.Preco2", u"PrecoFilial.Preco2"},
        {u"Produto.Preco3", u"PrecoFilial.Preco3"},
        {u"Produto.Preco4", u"PrecoFilial.Preco4"},
        {u"Produto.DescricaoPreco", u"PrecoFilial.DescricaoPreco"},
        {u"Produto.DescricaoPreco2", u"PrecoFilial.DescricaoPreco2"},
        {u"Produto.DescricaoPreco3", u"PrecoFilial.DescricaoPreco3"},
        {u"Produto.DescricaoPreco4", u"PrecoFilial.DescricaoPreco4"},
        {u"Produto.Lucro", u"PrecoFilial.Lucro"},
        {u"Produto.Lucro2", u"PrecoFilial.Lucro2"},
        {u"Produto.Lucro3", u"PrecoFilial.Lucro3"},
        {u"Produto.Lucro4", u"PrecoFilial.Lucro4"},
        {u"Produto.DataIniPromo", u"PrecoFilial.DataIniPromo"},
        {u"Produto.DataFimPromo", u"PrecoFilial.DataFimPromo"},
        {u"Produto.PrecoPromo", u"PrecoFilial.PrecoPromo"},
        {u"precofilial.lucrosubstrib", u"produto.lucrosubstrib"},
        {u"precofilial.precodolar", u"produto.precodolar"},
        {u"precofilial.lucroprevisto", u"produto.lucroprevisto"},
        {u"precofilial.preco_anterior", u"produto.preco_anterior"},
    };
    QString sql = pSQL;
    for (const auto &[de, para] : trocas)
        sql.replace(QString::fromUtf16(de), QString::fromUtf16(para), Qt::CaseInsensitive);
    pSQLNovo = sql;
}

} // namespace funcoes
