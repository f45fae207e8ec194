#include "catalog/products/UProdutoDaoImpl.h"

#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TProdutoDaoImplTest : public TProdutoDeTeste
{
protected:
    QString achado(const QString &pCodigo, bool pForcaBuscaCod = false,
                   bool pForcaBuscaCodBarra = false)
    {
        const std::optional<TProduto> p = TProdutoDaoImpl(conexao()).FRetorna(
            pCodigo, QString(), false, pForcaBuscaCod, false, pForcaBuscaCodBarra);
        return p ? p->Codprod : u"(nenhum)"_s;
    }
    void apaga(const QString &pCodprod)
    {
        executa(u"DELETE FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(pCodprod));
    }
};

TEST_F(TProdutoDaoImplTest, OrdemDaBuscaDeUmCodigoDigitado)
{
    // Each product answers "12345" at a different step; taking away the one found shows the next.
    produto(u"12345"_s);
    produto(u"012345"_s);
    produto(u"000003"_s, u"12345"_s);
    produto(u"000004"_s, u"X"_s, u"12345"_s);
    produto(u"000005"_s);
    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000005', '0001', "
            "'12345')"_s);
    produto(u"000006"_s);
    executa(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000006', "
            "'CX', '01', '12345')"_s);
    produto(u"000007"_s, u"ATUAL7"_s);
    executa(u"INSERT INTO RELACIONAREFANT (REFERENCIAATUAL, REFERENCIAANTIGA) VALUES ('ATUAL7', "
            "'12345')"_s);

    for (const QString &esperado : {u"12345"_s, u"012345"_s, u"000003"_s, u"000004"_s,
                                    u"000005"_s, u"000006"_s, u"000007"_s}) {
        SCOPED_TRACE(esperado.toStdString());
        EXPECT_EQ(achado(u"12345"_s), esperado);
        apaga(esperado);
    }
    EXPECT_EQ(achado(u"12345"_s), u"(nenhum)"_s);
}

TEST_F(TProdutoDaoImplTest, GradeAchadaPeloCodigoDeBarrasTrazAGrade)
{
    produto(u"000005"_s);
    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000005', '0001', "
            "'ABC9')"_s);
    const std::optional<TProduto> p = TProdutoDaoImpl(conexao()).FRetorna(u"ABC9"_s);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->CodGradePesquisa, u"0001"_s);
    EXPECT_EQ(achado(u"abc9"_s), u"(nenhum)"_s); // only the stored side is upper-cased
    EXPECT_EQ(achado(u"0000050001"_s), u"000005"_s); // code followed by grade
}

TEST_F(TProdutoDaoImplTest, CodigoDeBarrasLongoNaoViraCodigoDeProduto)
{
    produto(u"567895"_s); // the last six digits of the barcode
    produto(u"000002"_s);
    executa(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000002', "
            "'UN', '01', '7891234567895')"_s);
    EXPECT_EQ(achado(u"7891234567895"_s), u"000002"_s);
    EXPECT_EQ(achado(u"7891234567895"_s, true), u"000002"_s);

    // A short code read as a barcode skips the padded code; forced to the code, it is padded.
    produto(u"000123"_s);
    EXPECT_EQ(achado(u"123"_s, false, true), u"(nenhum)"_s);
    EXPECT_EQ(achado(u"123"_s, true), u"000123"_s);
}

TEST_F(TProdutoDaoImplTest, OrdemDePesquisaDaFilial)
{
    produto(u"000001"_s, u"777"_s);
    produto(u"000777"_s);
    executa(u"INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
            "VALUES ('01', 1, 2, 'CodProd')"_s);
    executa(u"INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
            "VALUES ('01', 2, 1, 'Referencia')"_s);
    // A field that is no column of the table is passed over.
    executa(u"INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
            "VALUES ('01', 3, 0, 'CODPROD OR 1 = 1')"_s);
    EXPECT_EQ(achado(u"777"_s), u"000001"_s);
    EXPECT_EQ(achado(u"777"_s, true), u"000777"_s); // forced: no search order
}

TEST_F(TProdutoDaoImplTest, PrefixoDaFilialNosCodigos)
{
    TSessao::get().DefineFilialLogada(u"03"_s);
    produto(u"031111"_s, u"A"_s);
    produto(u"311111"_s, u"B"_s);
    produto(u"111111"_s, u"C"_s);
    struct Caso
    {
        const char *regra, *codigo, *esperado;
    };
    const Caso casos[] = {
        {"S", "A", "031111"}, {"S", "B", "(nenhum)"},   {"S", "C", "(nenhum)"},
        {"S", "031111", "031111"}, {"E", "A", "(nenhum)"}, {"E", "B", "311111"},
        {"E", "031111", "(nenhum)"}, {"E", "311111", "311111"}, {"N", "C", "111111"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.regra) + " " + c.codigo);
        parametros(u"PARACAD"_s, u"CODEMPRESAPROD"_s, QString::fromLatin1(c.regra));
        EXPECT_EQ(achado(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.esperado));
    }
}

TEST_F(TProdutoDaoImplTest, ProdutoAvulso)
{
    struct Caso
    {
        const char *codigo;
        bool inexistenteNulo;
        const char *tipo, *codtipo; // null: no product
    };
    const Caso casos[] = {
        {"P123", false, "R", "00"}, {"S9", false, "S", "09"}, {"X1", false, nullptr, nullptr},
        {"P123", true, nullptr, nullptr}, {"S9", true, nullptr, nullptr},
        {"X1", true, nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.inexistenteNulo ? " nulo" : ""));
        const std::optional<TProduto> p = TProdutoDaoImpl(conexao()).FRetorna(
            QString::fromLatin1(c.codigo), QString(), false, false, false, false,
            c.inexistenteNulo);
        ASSERT_EQ(p.has_value(), c.tipo != nullptr);
        if (!p)
            continue;
        EXPECT_EQ(p->Codprod, QString::fromLatin1(c.codigo));
        EXPECT_EQ(p->Tipoprod, QString::fromLatin1(c.tipo));
        EXPECT_EQ(p->Codtipoproduto, QString::fromLatin1(c.codtipo));
        EXPECT_EQ(p->Unidadeent, u"UN"_s);
        EXPECT_EQ(p->Unidadesaida, u"UN"_s);
        EXPECT_EQ(p->Ativo, u"S"_s);
        EXPECT_TRUE(p->Descricao.isEmpty());
    }
}

TEST_F(TProdutoDaoImplTest, LeituraCompletaEDaLista)
{
    produto(u"000010"_s, u"R10"_s, QString(), u"FATORCONVERSAO, MULTDIVIDE, GRADE, CODCLASFIS"_s,
            u"0, '', 3, '0001'"_s);
    executa(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '12345678')"_s);
    executa(u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) VALUES "
            "('102', '000010', 0, 0, 1)"_s);
    const TProdutoDaoImpl dao(conexao());
    const std::optional<TProduto> um = dao.FRetorna(u"10"_s);
    ASSERT_TRUE(um.has_value());
    EXPECT_EQ(um->Fatorconversao, 1);
    EXPECT_EQ(um->Multdivide, u"M"_s);
    EXPECT_EQ(um->TipoEstoque, tpGradeComposta);
    EXPECT_EQ(um->Clasfisc.Codigoncm, u"12345678"_s);

    const std::optional<TColProduto> lista = dao.FRetornaColecao(
        TCondicao(u"PRODUTO.REFERENCIA = :REF"_s).Valor(u"REF"_s, u"R10"_s));
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->size(), 1);
    EXPECT_EQ(lista->first().Fatorconversao, 0);
    EXPECT_EQ(lista->first().Multdivide, QString());
    EXPECT_EQ(lista->first().CSOSN, u"102"_s);
    EXPECT_FALSE(dao.FRetornaColecao(
                        TCondicao(u"PRODUTO.REFERENCIA = :REF"_s).Valor(u"REF"_s, u"nada"_s))
                     .has_value());

    const std::optional<TProduto> basico = dao.FRetorna(u"000010"_s, QString(), false, false, true);
    ASSERT_TRUE(basico.has_value());
    EXPECT_EQ(basico->Fatorconversao, 0); // the basic read leaves the rest alone
    EXPECT_EQ(basico->Referencia, u"R10"_s);
}

TEST_F(TProdutoDaoImplTest, GravaLeEAtualiza)
{
    TProduto p;
    p.Codprod = u"000020"_s;
    p.Descricao = u"CAFÉ TORRADO"_s;
    p.Observacao = u"Observação longa"_s;
    p.Preco = 12.5;
    p.Grade = 1;
    p.Datainipromo = QDate(2024, 3, 1);
    p.Version = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30, 123));
    p.PercPadraoDiferimento = 33;
    p.PercMvaNaoContribuinte = 44;
    const TProdutoDaoImpl dao(conexao());
    EXPECT_FALSE(dao.FUpdate(p)); // no such product yet
    EXPECT_TRUE(dao.FInsere(p));
    std::optional<TProduto> lido = dao.retornaProdutoPorCodigo(u"000020"_s, QString(), false, false);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Descricao, p.Descricao);
    EXPECT_EQ(lido->Observacao, p.Observacao);
    EXPECT_EQ(lido->Preco, 12.5);
    EXPECT_EQ(lido->Datainipromo, QDate(2024, 3, 1));
    EXPECT_EQ(lido->Version, p.Version);
    // The insert leaves these two to the table's defaults; the update writes them.
    EXPECT_EQ(consulta(u"SELECT COALESCE(PERCPADRAODIFERIMENTO, 0), COALESCE(PERCMVANAOCONTRIBUINTE"
                       ", 0) FROM PRODUTO"_s),
              QStringList{u"0|0"_s});
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(consulta(u"SELECT PERCPADRAODIFERIMENTO, PERCMVANAOCONTRIBUINTE FROM PRODUTO"_s),
              QStringList{u"33|44"_s});

    EXPECT_EQ(mensagemDe([&] { dao.FInsere(p); }).section(u"Motivo: "_s, 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados do produto 000020. "_s);

    // The second of three does not exist: the first is written, the third is not.
    TProduto segundo = p, terceiro = p;
    segundo.Codprod = u"000021"_s;
    terceiro.Codprod = u"000022"_s;
    EXPECT_TRUE(dao.FInsere(terceiro));
    TProduto primeiro = p;
    primeiro.Preco = 1;
    terceiro.Preco = 3;
    EXPECT_FALSE(dao.FUpdateColecao(TColProduto{{primeiro, segundo, terceiro}}));
    EXPECT_EQ(consulta(u"SELECT CODPROD, PRECO FROM PRODUTO ORDER BY CODPROD"_s),
              (QStringList{u"000020|1"_s, u"000022|12,5"_s}));

    EXPECT_TRUE(dao.AtualizaHoraPromocao(u"999999"_s, u"10:00"_s));
    EXPECT_TRUE(dao.FDeleta(u"000022"_s));
    EXPECT_TRUE(dao.LimpaTabela());
    EXPECT_FALSE(dao.LimpaTabela());
}

TEST_F(TProdutoDaoImplTest, FornecedorPrincipal)
{
    // Older databases keep repeated references: their key does not include the main flag.
    const QStringList chave = consulta(
        u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = "
        "'RELPRFO' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s);
    if (!chave.isEmpty())
        executa(u"ALTER TABLE RELPRFO DROP CONSTRAINT "_s + chave.first());
    produto(u"000001"_s);
    for (const char *linha : {"'A', 'X', 'S'", "'A', 'X', '.'", "'A', 'X', '.'", "'B', 'Y', '.'",
                              "'C', 'Z', '.'", "'C', 'Z', '.'"})
        executa(u"INSERT INTO RELPRFO (CODPROD, CODFORNEC, CODPRODFORNEC, PRINCIPAL) VALUES "
                "('000001', %1)"_s.arg(QString::fromLatin1(linha)));
    TProduto p;
    p.Codprod = u"000001"_s;
    const TProdutoDaoImpl dao(conexao());
    EXPECT_TRUE(dao.FUpdateFornecedorPrincipal(p, u"B"_s));
    EXPECT_EQ(consulta(u"SELECT CODFORNEC, CODPRODFORNEC, PRINCIPAL FROM RELPRFO ORDER BY 1"_s),
              (QStringList{u"A|X|."_s, u"B|Y|S"_s, u"C|Z|."_s}));
    EXPECT_EQ(consulta(u"SELECT PRINCIPALFORNEC FROM PRODUTO"_s), QStringList{u"B"_s});
    EXPECT_FALSE(dao.FUpdateFornecedorPrincipal(p, u"D"_s)); // no reference of D
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RELPRFO WHERE PRINCIPAL = 'S'"_s),
              QStringList{u"0"_s});
}

TEST_F(TProdutoDaoImplTest, PrecoDeVendaLucroOuMarkup)
{
    executa(u"INSERT INTO GRUPROD (CODGRUPO, MARKUPPRECO1, MARKUPPRECO2, MARKUPPRECO3, "
            "MARKUPPRECO4) VALUES ('G1', 10, 0, 0, 0)"_s);
    executa(u"INSERT INTO GRUPROD (CODGRUPO, MARKUPPRECO1, MARKUPPRECO2, MARKUPPRECO3, "
            "MARKUPPRECO4) VALUES ('G0', 0, 0, 0, 0)"_s);
    produto(u"000001"_s, {}, {}, u"CODGRUPO"_s, u"'G1'"_s);
    produto(u"000002"_s, {}, {}, u"CODGRUPO"_s, u"'G0'"_s);
    parametros(u"PARAFAT"_s, u"CALCULAPRECOMARKUP"_s, u"1"_s);
    TProduto p;
    p.Preco = 100;
    p.Markuppreco1 = 10; // the group's sum: profits are written
    p.Lucro = 25;
    const TProdutoDaoImpl dao(conexao());
    p.Codprod = u"000001"_s;
    EXPECT_TRUE(dao.UpdatePrecoVendaLucro(p));
    p.Codprod = u"000002"_s; // a group without markups: markups are written
    EXPECT_TRUE(dao.UpdatePrecoVendaLucro(p));
    EXPECT_EQ(consulta(u"SELECT CODPROD, PRECO, COALESCE(MARKUPPRECO1, 0), COALESCE(LUCRO, 0) "
                       "FROM PRODUTO ORDER BY 1"_s),
              (QStringList{u"000001|100|0|25"_s, u"000002|100|10|0"_s}));
}

TEST_F(TProdutoDaoImplTest, ProximoCodigoLivreEMaior)
{
    const TProdutoDaoImpl dao(conexao());
    EXPECT_EQ(dao.RetornaProxCodProdLivre(), u"000001"_s);
    EXPECT_EQ(dao.RetornaMaxCodProd(), 0);
    for (const QString &c : {u"000001"_s, u"000002"_s, u"000004"_s, u"P00009"_s, u"A1"_s})
        produto(c);
    EXPECT_EQ(dao.RetornaProxCodProdLivre(), u"000003"_s);
    EXPECT_EQ(dao.RetornaMaxCodProd(), 0); // "A1", the greatest, is no number
    executa(u"DELETE FROM PRODUTO WHERE CODPROD IN ('000001', 'A1')"_s);
    produto(u"000003"_s);
    EXPECT_EQ(dao.RetornaProxCodProdLivre(), u"000005"_s); // a gap before the first is not seen
    EXPECT_EQ(dao.RetornaMaxCodProd(), 4);
}

TEST_F(TProdutoDaoImplTest, PerguntasSobreUmProduto)
{
    produto(u"000001"_s, {}, {}, u"CONTROLELOTE, GRADE, PRODBLOQUEADO, UNIDADESAIDA, CODPRODBAIXA"_s,
            u"'S', 2, 'S', 'KG', '000002'"_s);
    produto(u"000002"_s, {}, {}, u"GRADE, CONTROLESERIE, ID_MARCA, PRECO2"_s, u"3, 'S', 5, 7.5"_s);
    executa(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000001', 'CX', '01')"_s);
    executa(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000001', 'CX', '02')"_s);
    const TProdutoDaoImpl dao(conexao());
    EXPECT_EQ(dao.RetornaTipoEstoque(u"000001"_s), tpLote);
    EXPECT_EQ(dao.RetornaTipoEstoque(u"000002"_s), tpSerie);
    EXPECT_EQ(dao.RetornaTipoEstoque(u"999999"_s), tpGradePadrao);
    EXPECT_TRUE(dao.ProdutoControlaLote(u"000001"_s));
    EXPECT_FALSE(dao.ProdutoControlaGrade(u"000001"_s)); // special grade
    EXPECT_TRUE(dao.ProdutoControlaGrade(u"000002"_s));
    EXPECT_EQ(dao.ProdutoTemMultiplasUnidades(u"000001"_s), 2);
    EXPECT_EQ(dao.ProdutoTemMultiplasUnidades(u" "_s), 0);
    EXPECT_EQ(dao.retornaUnidadeSaidaPadrao(u"000001"_s), u"KG"_s);
    EXPECT_EQ(dao.RetornaDescricaoProduto(u"000002"_s), u"PRODUTO 000002"_s);
    EXPECT_EQ(dao.RetornaDescricaoProduto(u"999999"_s), QString());
    EXPECT_TRUE(dao.RetornaProdutoInativoOuBloqueado(u"000001"_s));
    EXPECT_FALSE(dao.RetornaProdutoInativoOuBloqueado(u"000002"_s));
    EXPECT_TRUE(dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(u"000002"_s, u" Filho "_s));
    EXPECT_TRUE(dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(u"000001"_s, u"Pai"_s));
    EXPECT_FALSE(dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(u"000002"_s, u"Pai"_s));
    EXPECT_NE(mensagemDe([&] { dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(u"1"_s, u"Avo"_s); }),
              u"(nada levantado)"_s);
    EXPECT_TRUE(dao.MarcaEstaSendoUsada(5));
    EXPECT_FALSE(dao.MarcaEstaSendoUsada(0));
    EXPECT_EQ(dao.RetornaPrecoProduto(u"000002"_s, u"preco2"_s), 7.5);
    EXPECT_EQ(dao.RetornaPrecoProduto(u"999999"_s, u"PRECO2"_s), 0);
    EXPECT_TRUE(mensagemDe([&] { dao.RetornaPrecoProduto(u"000002"_s, u"PRECO2 FROM RDB$DATABASE --"_s); })
                    .startsWith(u"Falha consultar preço da multipla unidade do produto."_s));
    const std::optional<TProduto> ecf = dao.RetornaProdutoECF(u"000002"_s, u"C"_s);
    ASSERT_TRUE(ecf.has_value());
    EXPECT_EQ(ecf->Codprod, u"000002"_s);
}

TEST_F(TProdutoDaoImplTest, AtualizacoesEstreitas)
{
    produto(u"000001"_s, {}, {}, u"IDPRODUTOJAVA, HORAINICPROMOCAO, CODLOCAL"_s,
            u"11, '08:00', 'A1'"_s);
    produto(u"000002"_s, {}, {}, u"IDPRODUTOJAVA, IDIMPOSTOPRODUTOJAVA, PRECO"_s, u"12, 7, 3"_s);
    const TProdutoDaoImpl dao(conexao());
    EXPECT_FALSE(dao.ExisteProdutoSemImpostoWeb());
    EXPECT_TRUE(dao.AtualizaImpostoWebNoProduto(11, 7));
    EXPECT_FALSE(dao.AtualizaImpostoWebNoProduto(99, 7));
    EXPECT_TRUE(dao.ExisteProdutoSemImpostoWeb());
    EXPECT_TRUE(dao.AtualizaImpostoProduto(u"060"_s, u"S"_s, 50, 18, 17, 7));
    EXPECT_EQ(consulta(u"SELECT CODTRIBUT00, SUBSTRIB, BASEICMSREG00, ALIQICMSREG00, ALIQICMSPDV "
                       "FROM PRODUTO ORDER BY CODPROD"_s),
              (QStringList{u"060|S|50|18|17"_s, u"060|S|50|18|17"_s}));
    const std::optional<TColProduto> vinculados = dao.RetornaProdutoImpostoJava(u"7, 8"_s);
    ASSERT_TRUE(vinculados.has_value());
    EXPECT_EQ(vinculados->size(), 2);
    EXPECT_EQ(vinculados->at(1).Preco, 3);
    EXPECT_FALSE(dao.RetornaProdutoImpostoJava(u"8"_s).has_value());
    EXPECT_TRUE(mensagemDe([&] { dao.RetornaProdutoImpostoJava(u"7) OR (1=1"_s); })
                    .startsWith(u"Ocorreu um erro ao tentar os produtos vinculados ao impostos."_s));

    // The promotion keeps its hour; the dates are written as days.
    EXPECT_TRUE(dao.atualizaPromocao(u"000001"_s, 9.9, QDate(2024, 4, 1), QDate(2024, 4, 30)));
    EXPECT_FALSE(dao.atualizaPromocao(u"999999"_s, 9.9, QDate(2024, 4, 1), QDate(2024, 4, 30)));
    EXPECT_EQ(consulta(u"SELECT PRECOPROMO, DATAINIPROMO, DATAFIMPROMO, HORAINICPROMOCAO FROM "
                       "PRODUTO WHERE CODPROD = '000001'"_s),
              QStringList{u"9,9|01/04/2024|30/04/2024|08:00"_s});

    TProduto entradas;
    entradas.Codprod = u"000002"_s;
    entradas.Pr_ult_ent1 = 4.5;
    entradas.Data_ult_ent1 = QDate(2024, 2, 3);
    entradas.Fornec_ult_ent1 = u"F1"_s;
    entradas.Nota_ult_ent3 = u"123"_s;
    EXPECT_TRUE(dao.UpdateEstatisticaProduto(entradas));
    EXPECT_EQ(consulta(u"SELECT PR_ULT_ENT1, DATA_ULT_ENT1, FORNEC_ULT_ENT1, NOTA_ULT_ENT3 FROM "
                       "PRODUTO WHERE CODPROD = '000002'"_s),
              QStringList{u"4,5|03/02/2024|F1|123"_s});

    dao.LimpaCodLocalProduto();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PRODUTO WHERE CODLOCAL <> ''"_s),
              QStringList{u"0"_s});
}

} // namespace
