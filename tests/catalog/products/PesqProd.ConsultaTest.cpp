#include "catalog/products/PesqProd.Consulta.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace PesqProd;

namespace {

TEntradaPesquisa entradaBase()
{
    TEntradaPesquisa e;
    e.ColunasProduto = {u"CODPROD"_s,      u"DESCRICAO"_s,  u"DESCRICAO2"_s, u"REFERENCIA"_s,
                        u"UNIDADESAIDA"_s, u"PRECO"_s,      u"PRECOCUSTO"_s, u"TIPOPROD"_s,
                        u"ESTMINIMO"_s,    u"CAMPOLIVRE1"_s};
    e.CodEmpresa = u"01"_s;
    e.DataMov = QDate(2024, 3, 15);
    e.Texto = u"PARAF"_s;
    return e;
}

QVariant valor(const TCondicao &pConsulta, const QString &pNome)
{
    for (const auto &[nome, v] : pConsulta.Valores())
        if (nome == pNome)
            return v;
    return {};
}

TEST(PesqProdConsultaTest, TextosDaConsulta)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TEntradaPesquisa &)> ajusta;
        QStringList contem;
        QStringList naoContem;
        QString parametro; // name=value bound
    };
    const Caso casos[] = {
        {"custo lista o preço e junta o estoque da filial",
         [](TEntradaPesquisa &e) { e.Campos = u"CODPROD#DESCRICAO#PRECOCUSTO#"_s; },
         {u"Produto.PRECO,"_s,
          u"IIF(COALESCE(Produto.PRECOCUSTO, 0) = 0, COMPPROD.PRECOCUSTO, Produto.PRECOCUSTO) "
          "AS PRECOCUSTO"_s,
          u"COMPPROD.CODEMPRESA AS EMP"_s, u"AS QUANTIDADECOMPRADA"_s,
          u"LEFT JOIN COMPPROD ON PRODUTO.CODPROD = COMPPROD.CODPROD AND COMPPROD.CODEMPRESA = "
          ":PCODEMPRESA"_s},
         {u"Produto.ESTMINIMO"_s},
         u"PCODEMPRESA=01"_s},
        {"contendo em todas as descrições",
         [](TEntradaPesquisa &e) {
             e.Modo = mpContendoTodas;
             e.Texto = u"paraf  sext"_s;
         },
         {u"COALESCE(PRODUTO.DESCRICAO, ' ') || COALESCE(PRODUTO.DESCRICAO2, ' ') || "
          "COALESCE(PRODUTO.DESCRICAO3, ' ') LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s},
         {},
         u"PDESCRICAO=%PARAF%%SEXT%"_s},
        {"referência do fabricante com 19 caracteres",
         [](TEntradaPesquisa &e) {
             e.Modo = mpRefFabricante;
             e.Texto = u"abcdefghijklmnopqrstuvwxy"_s;
         },
         {u"PRODUTO.REFFABRICANTE LIKE CAST(:PDESCRICAO AS VARCHAR(200))"_s},
         {},
         u"PDESCRICAO=ABCDEFGHIJKLMNOPQRS%"_s},
        {"negativo e zerado com três decimais",
         [](TEntradaPesquisa &e) {
             e.FiltroEstoque = feNegativoZerado;
             e.Decimais = 3;
         },
         {u"ROUND(COMPPROD.ESTOQUE, 3) <= 0.000"_s, u"LEFT JOIN COMPPROD"_s},
         {u"COMPPROD.CODEMPRESA AS EMP"_s},
         {}},
        {"configuração vazia dá as colunas fixas",
         [](TEntradaPesquisa &) {},
         {u"AS PR, Produto.CodProd, Produto.Descricao, Produto.Descricao2, "
          "Produto.UnidadeSaida, Produto.Referencia, Produto.Preco, "
          "CLASFISC.CODIGONCM AS NCM, PRODUTO.ATIVO, PRODUTO.PRODBLOQUEADO FROM Produto"_s,
          u"SELECT IIF(CAST(:PDATAMOV AS DATE)"_s, u"PRODUTO.CODPROD NOT LIKE 'P%'"_s,
          u"PRODUTO.ATIVO = 'S'"_s, u" ORDER BY PRODUTO.CODPROD, PRODUTO.DESCRICAO"_s},
         {u"COMPPROD"_s, u"Produto.ESTMINIMO"_s},
         u"PDESCRICAO=PARAF%"_s},
        {"referência de fornecedor distinta e junta RELPRFO",
         [](TEntradaPesquisa &e) {
             e.Modo = mpRefFornecedor;
             e.Campos = u"CODPROD#REFFORNEC#"_s;
         },
         {u"SELECT DISTINCT "_s, u"INNER JOIN RELPRFO ON RELPRFO.CODPROD = PRODUTO.CODPROD"_s,
          u"LEFT JOIN FORNECE FORNECEREF ON FORNECEREF.CODFORNEC = RELPRFO.CODFORNEC"_s,
          u"UPPER(RELPRFO.CODPRODFORNEC) LIKE UPPER(CAST(:PDESCRICAO AS VARCHAR(200)))"_s},
         {},
         {}},
        {"similares ligados um a um",
         [](TEntradaPesquisa &e) {
             e.Similar = true;
             e.Similares = {u"000002"_s, u"000003'--"_s};
         },
         {u"PRODUTO.CODPROD IN (:PSIMILAR0, :PSIMILAR1)"_s},
         {u"000003"_s, u":PDESCRICAO"_s},
         u"PSIMILAR1=000003'--"_s},
        {"produto acabado e prefixo da filial",
         [](TEntradaPesquisa &e) {
             e.ValidaProdutoAcabado = true;
             e.CodEmpresaProd = 3;
             e.CodEmpresa = u"02"_s;
         },
         {u"PRODUTO.CODTIPOPRODUTO IN ('03', '04')"_s, u"PRODUTO.CODPROD LIKE :PPREFIXOFILIAL"_s},
         {},
         u"PPREFIXOFILIAL=2%"_s},
        {"ativos e bloqueados pelos rádios",
         [](TEntradaPesquisa &e) {
             e.MostrarProdutosDesativados = true;
             e.RadiosVisiveis = true;
             e.ExibeProdBloqDesativado = 1;
             e.Ativos = osSim;
             e.Bloqueados = osNao;
         },
         {u"(COALESCE(PRODUTO.ATIVO, 'N') = 'S' AND COALESCE(PRODUTO.PRODBLOQUEADO, 'N') = "
          "'N')"_s},
         {u"PRODUTO.ATIVO = 'S'"_s},
         {}},
        {"preço por filial tira o preço e a promoção da filial, não o custo",
         [](TEntradaPesquisa &e) {
             e.PrecoPorFilial = true;
             e.Campos = u"PRECOCUSTO#"_s;
         },
         {u"PrecoFilial.Preco"_s, u"PrecoFilial.DataIniPromo"_s,
          u"COALESCE(Produto.PrecoCUSTO, 0)"_s, u"LEFT JOIN PRECOFILIAL"_s},
         {u"PrecoFilial.PrecoCUSTO"_s},
         {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEntradaPesquisa e = entradaBase();
        caso.ajusta(e);
        const TCondicao consulta = MontaConsulta(e);
        for (const QString &trecho : caso.contem)
            EXPECT_TRUE(consulta.Fragmento().contains(trecho))
                << trecho.toStdString() << "\n"
                << consulta.Fragmento().toStdString();
        for (const QString &trecho : caso.naoContem)
            EXPECT_FALSE(consulta.Fragmento().contains(trecho)) << trecho.toStdString();
        if (!caso.parametro.isEmpty()) {
            const QString nome = caso.parametro.section(u'=', 0, 0);
            EXPECT_EQ(valor(consulta, nome).toString(), caso.parametro.section(u'=', 1));
        }
    }
}

TEST(PesqProdConsultaTest, OrdemEFiltrosAvulsos)
{
    EXPECT_EQ(OrdenaPesquisa(6), u" ORDER BY NCM, PRODUTO.DESCRICAO"_s);
    EXPECT_EQ(FiltroEstoque(feTodos, 2), QString());
    EXPECT_EQ(FiltroEstoque(fePositivo, 0), u"ROUND(COMPPROD.ESTOQUE, 0) > 0"_s);
    EXPECT_EQ(FiltroEstoque(feExcetoZerados, 2), u"ROUND(COMPPROD.ESTOQUE, 2) <> 0.00"_s);
    EXPECT_EQ(ValorPesquisa(mpNome, u" parafuso "_s), u" PARAFUSO "_s);
    EXPECT_EQ(ValorPesquisa(mpNcm, u"7318150012"_s), u"73181500"_s);
}

class PesqProdConsultaBancoTest : public TProdutoDeTeste
{
protected:
    QStringList lista(TEntradaPesquisa e)
    {
        e.ColunasProduto = ColunasProduto(conexao());
        const TCondicao consulta = MontaConsulta(e);
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(consulta.Fragmento());
        consulta.Aplica(qry);
        qry.Open();
        QStringList codigos;
        for (; !qry.Eof(); qry.Next())
            codigos << qry.FieldByName(u"CODPROD"_s).AsString().trimmed();
        return codigos;
    }
};

TEST_F(PesqProdConsultaBancoTest, ConsultasRodamNoBanco)
{
    produto(u"000001"_s, u"R1"_s, {}, u"DESCRICAO2"_s, u"'SEXTAVADO'"_s);
    executa(u"UPDATE PRODUTO SET DESCRICAO = 'PARAFUSO 10MM' WHERE CODPROD = '000001'"_s);
    produto(u"000002"_s);
    executa(u"UPDATE PRODUTO SET DESCRICAO = 'PARAFUSO PHILIPS' WHERE CODPROD = '000002'"_s);
    produto(u"P00003"_s);
    executa(u"UPDATE PRODUTO SET DESCRICAO = 'PARAFUSO P' WHERE CODPROD = 'P00003'"_s);
    executa(u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES "
            "('01', '000001', '0000', 5)"_s);

    TEntradaPesquisa e = entradaBase();
    e.Campos = u"CODPROD#DESCRICAO#PRECOCUSTO#ESTOQUE#DESCGRADE#CODGRUPO#CSOSN#CODLOCAL#"
               "FABRICANTE#FORNECEDOR#DESCRICAOFAMILIA#CODCLASFIS#CODSUBGRUPO#NAOEXISTE#"_s;
    EXPECT_EQ(lista(e), (QStringList{u"000001"_s, u"000002"_s}));

    e.Modo = mpContendoTodas;
    e.Texto = u"PARAF  SEXT"_s;
    EXPECT_EQ(lista(e), QStringList{u"000001"_s});

    e.Modo = mpNome;
    e.Texto = u"PARAF"_s;
    e.FiltroEstoque = feNegativoZerado;
    e.Decimais = 3;
    EXPECT_EQ(lista(e), QStringList()); // 000002 has no stock row in the branch

    e.FiltroEstoque = fePositivo;
    e.EstoqueTotalFiliais = 1;
    e.PrecoPorFilial = true;
    e.ConsiderarCSOSNPerfil = true;
    e.Modo = mpRefFornecedor;
    EXPECT_EQ(lista(e), QStringList());

    TEntradaPesquisa similares = entradaBase();
    similares.Similar = true;
    similares.Similares = {u"000002"_s, u"P00003"_s};
    EXPECT_EQ(lista(similares), QStringList{u"000002"_s});
}

} // namespace
