#include "catalog/products/ProdutoBO.h"

#include "catalog/products/IEstoque.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/Util.Conexao.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TProdutoBOTest : public TProdutoDeTeste
{
protected:
    TProdutoBO bo() { return TProdutoBO(conexao()); }
};

TEST_F(TProdutoBOTest, QuantidadeMultiplaDaUnidade)
{
    struct Caso
    {
        double multiplo, quantidade;
        bool valida;
    };
    const Caso casos[] = {{6, 12, true},  {6, 10, false}, {0, 10, true}, {-1, 3, true},
                          {6, 17.999999999999998, true}, {0.5, 1.5, true}, {3, 1, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quantidade);
        TProduto p;
        p.Multiplo = c.multiplo;
        EXPECT_EQ(TProdutoBO::ValidaMultiplasUnidades(p, c.quantidade), c.valida);
    }
}

TEST_F(TProdutoBOTest, EspelhoFiscal)
{
    executa(u"INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('000', '')"_s);
    executa(u"INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('040', '0')"_s);
    struct Caso
    {
        const char *nome, *tipo, *substrib, *cst;
        double iss, pdv, regular, base;
        const char *aliquota, *situacao;
    };
    const Caso casos[] = {
        {"servico", "S", "N", "000", 5, 0, 0, 0, "0500", "S"},
        {"substituicao", "R", "S", "000", 0, 18, 18, 0, "0000", "F"},
        {"tributado", "R", "N", "000", 0, 0, 7.5, 0, "0750", "T"},
        {"pdv antes do regular", "R", "N", "000", 0, 18, 12, 0, "1800", "T"},
        {"sem aliquota e sem base", "R", "N", "000", 0, 0, 0, 0, "0000", "N"},
        {"sem aliquota com base", "R", "N", "000", 0, 0, 0, 100, "0000", "I"},
        {"isento pelo cst", "R", "N", "040", 0, 0, 0, 0, "0000", "I"},
        {"cst inexistente", "R", "N", "999", 0, 0, 7, 0, "0700", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TProduto p;
        p.Tipoprod = QString::fromLatin1(c.tipo);
        p.Substrib = QString::fromLatin1(c.substrib);
        p.Codtribut00 = QString::fromLatin1(c.cst);
        p.Aliqiss = c.iss;
        p.Aliqicmspdv = c.pdv;
        p.Aliqicmsreg00 = c.regular;
        p.Baseicmsreg00 = c.base;
        EXPECT_EQ(TProdutoBO::RetornaAliquotaEspelho(p), QString::fromLatin1(c.aliquota));
        EXPECT_EQ(bo().RetornaSituacaoEspelho(p), QString::fromLatin1(c.situacao));
    }

    TProduto servico;
    servico.Codprod = u"000001"_s;
    servico.Descricao = u"INSTALAÇÃO"_s;
    servico.Tipoprod = u"S"_s;
    servico.Codtribut00 = u"000"_s;
    servico.Aliqiss = 5;
    servico.Preco = 1234.5;
    servico.Unidadesaida = u" UN "_s;
    servico.IAT = u"A"_s;
    const QString traco(44, u'-');
    const QString esperado = QStringList{traco,
                                         u"Codigo Mercadoria: 000001"_s,
                                         traco,
                                         u"Descricao Mercadoria: INSTALAÇÃO"_s,
                                         traco,
                                         u"ST Mercadoria: S"_s,
                                         traco,
                                         u"Aliquota: 500,00"_s,
                                         traco,
                                         u"Valor Unitário: 1234,500"_s,
                                         traco,
                                         u"CNPJ: 12345678/0001-90"_s,
                                         traco,
                                         u"UN: UN"_s,
                                         traco,
                                         u"IAT: A"_s,
                                         traco,
                                         u"IPPT: P"_s,
                                         traco}
                                 .join(u"\r\n"_s) +
                             u"\r\n"_s;
    const QByteArray bytes = bo().RetornaEspelho(servico);
    EXPECT_EQ(bytes, esperado.toLatin1()); // Windows-1252 matches Latin-1 for these letters
    const QString digesto = bo().RetornaEspelhoMD5(servico);
    EXPECT_EQ(digesto, QString::fromLatin1(
                           QCryptographicHash::hash(esperado.toLatin1(), QCryptographicHash::Md5)
                               .toHex()
                               .toUpper()));
    EXPECT_EQ(bo().RetornaEspelhoMD5(servico), digesto);
    servico.Preco += 0.001;
    EXPECT_NE(bo().RetornaEspelhoMD5(servico), digesto);
}

TEST_F(TProdutoBOTest, BuscaPelasChavesEPelaReferencia)
{
    chaves(u"Referência"_s, u"Código Produto"_s, QString());
    produto(u"000123"_s, u"R1"_s);
    produto(u"000200"_s, u"123"_s);
    EXPECT_EQ(bo().RetornaProduto(u"123"_s, false)->Codprod, u"000200"_s);
    EXPECT_EQ(bo().RetornaProduto(u"123"_s, true)->Codprod, u"000123"_s);
    executa(u"DELETE FROM PRODUTO WHERE CODPROD = '000200'"_s);
    EXPECT_EQ(bo().RetornaProduto(u"123"_s, false)->Codprod, u"000123"_s);
    EXPECT_FALSE(bo().RetornaProduto(u"  "_s, false).has_value());

    produto(u"000300"_s, u"ABC"_s);
    executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000300', "
            "'01', '0000', 4)"_s);
    std::optional<TProduto> p = bo().BuscaProduto(u"abc"_s, false, false);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Codprod, u"000300"_s);
    EXPECT_EQ(p->ReferenciaPequisa, u"ABC"_s);
    ASSERT_NE(p->Estoque, nullptr); // its standard grade, through the stock business object
    EXPECT_EQ(p->Estoque->RetornaTotalItens(), 1);
    EXPECT_EQ(p->Estoque->RetornaDescricao(0), u"GRADE PADRÃO"_s);
    EXPECT_EQ(p->Estoque->RetornaQuantidade(0), 4);
    produto(u"000400"_s, u"X1"_s);
    executa(u"INSERT INTO RELACIONAREFANT (REFERENCIAATUAL, REFERENCIAANTIGA) VALUES ('X1', "
            "'abc')"_s);
    p = bo().BuscaProduto(u"abc"_s, false, false);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Codprod, u"000400"_s);
    EXPECT_EQ(p->ReferenciaPequisa, u"X1"_s);

    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000123', '0001', "
            "'7890001')"_s);
    EXPECT_EQ(bo().BuscaProduto(u"7890001"_s, false, false)->Codprod, u"000123"_s);
}

TEST_F(TProdutoBOTest, ProdutoFracionado)
{
    produto(u"000001"_s, {}, {}, u"FRACIONADO"_s, u"'N'"_s);
    produto(u"000002"_s, {}, {}, u"FRACIONADO"_s, u"'S'"_s);
    produto(u"000003"_s, {}, {}, u"FRACIONADO, CODPRODBAIXA"_s, u"'N', '000002'"_s);
    parametros(u"PARAFAT"_s, u"CONTROLAPRODUTOFRACIONADO"_s, u"S"_s);
    struct Caso
    {
        const char *codigo;
        double quantidade;
        bool pode;
    };
    const Caso casos[] = {{"000001", 2, true}, {"000001", 2.5, false}, {"000002", 2.5, true},
                          {"000003", 2.5, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.quantidade));
        EXPECT_EQ(bo().ProdutoFracionado(QString::fromLatin1(c.codigo), c.quantidade), c.pode);
    }
    EXPECT_TRUE(bo().ProdutoFracionado(u"000002"_s));
    EXPECT_TRUE(mensagemDe([&] { bo().ProdutoFracionado(u"999999"_s, 1.5); })
                    .startsWith(u"Falha ao verificar produto fracioando.\r"_s));
}

TEST_F(TProdutoBOTest, GradesEComplemento)
{
    executa(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', "
            "'AZUL', 1)"_s);
    executa(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'P', "
            "2)"_s);
    executa(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0005', 'VERMELHO')"_s);
    EXPECT_EQ(bo().RetornaDescricaoGrade(tpGradeComposta, u"0102"_s), u"AZUL P"_s);
    EXPECT_EQ(bo().RetornaDescricaoGrade(tpLote, u"0000"_s), u"GRADE PADRÃO"_s);
    EXPECT_EQ(bo().RetornaDescricaoGrade(tpGradeComum, u"0005"_s), u"VERMELHO"_s);
    EXPECT_EQ(bo().RetornaDescricaoGrade(tpSerie, u"0005"_s), QString());

    produto(u"000001"_s);
    executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', "
            "'01', '0000', 7)"_s);
    const TCompprod especial =
        bo().RetornaComplementoProduto(u"000001"_s, u"01"_s, u"0005"_s, tpGradeEspecial);
    EXPECT_EQ(especial.Codgrade, u"0005"_s);
    EXPECT_EQ(especial.Estoque, 7);
    EXPECT_EQ(especial.DescricaoGrade, u"VERMELHO"_s);
    EXPECT_EQ(bo().RetornaComplementoProduto(u"000001"_s, u"01"_s, u"0000"_s, tpGradePadrao)
                  .DescricaoGrade,
              u"GRADE PADRÃO"_s);
    EXPECT_EQ(bo().RetornaComplementoProduto(u"000002"_s, u"01"_s, u"0000"_s, tpGradePadrao),
              TCompprod());
}

TEST_F(TProdutoBOTest, ConsumoMedio)
{
    for (const char *dia : {"2024-03-02", "2024-03-20"})
        executa(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'C', '1', '%1', "
                "'000001', '0000', '%1', '51', 30)"_s.arg(QString::fromLatin1(dia)));
    executa(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
            "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'C', '1', 'E', "
            "'000001', '0000', '2024-03-05', '01', 500)"_s); // an entry does not count
    const QDateTime inicio(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime fim(QDate(2024, 3, 31), QTime(0, 0));
    EXPECT_EQ(bo().RetornaConsumoMedio(u"000001"_s, u"01"_s, inicio, fim, u"D"_s), 2);
    EXPECT_EQ(bo().RetornaConsumoMedio(u"000001"_s, u"01"_s, inicio, fim, u"M"_s), 60);
    const QDateTime dia(QDate(2024, 3, 2), QTime(0, 0));
    EXPECT_EQ(bo().RetornaConsumoMedio(u"000001"_s, u"01"_s, dia, dia, u"D"_s), 30);
    EXPECT_EQ(bo().RetornaConsumoMedio(u"000009"_s, u"01"_s, inicio, fim, u"D"_s), 0);
}

TEST_F(TProdutoBOTest, FalhaNoMeioDaGravacaoDeixaTudoComoEstava)
{
    // The main supplier: the last statement fails, the three before it are undone.
    produto(u"000001"_s, {}, {}, u"PRINCIPALFORNEC"_s, u"'A'"_s);
    executa(u"INSERT INTO RELPRFO (CODPROD, CODFORNEC, CODPRODFORNEC, PRINCIPAL) VALUES "
            "('000001', 'A', 'X', 'S')"_s);
    executa(u"INSERT INTO RELPRFO (CODPROD, CODFORNEC, CODPRODFORNEC, PRINCIPAL) VALUES "
            "('000001', 'A', 'X', '.')"_s);
    executa(u"INSERT INTO RELPRFO (CODPROD, CODFORNEC, CODPRODFORNEC, PRINCIPAL) VALUES "
            "('000001', 'B', 'Y', '.')"_s);
    executa(u"CREATE EXCEPTION E_TESTE 'recusado'"_s);
    executa(u"CREATE TRIGGER RELPRFO_RECUSA FOR RELPRFO BEFORE UPDATE AS BEGIN IF "
            "(NEW.PRINCIPAL = 'S') THEN EXCEPTION E_TESTE; END"_s);
    const QString antes = u"SELECT CODFORNEC, PRINCIPAL FROM RELPRFO ORDER BY 1, 2"_s;
    const QStringList relacoes = consulta(antes);
    TProduto p;
    p.Codprod = u"000001"_s;
    EXPECT_TRUE(mensagemDe([&] { bo().AtualizaFornecedorPrincipal(p, u"B"_s); })
                    .startsWith(u"Falha ao atualizar dados do produto.\r"_s));
    EXPECT_EQ(consulta(antes), relacoes);
    EXPECT_EQ(consulta(u"SELECT PRINCIPALFORNEC FROM PRODUTO"_s), QStringList{u"A"_s});

    // A product with its companions in the caller's transaction: the branch price fails.
    TProduto novo;
    novo.Codprod = u"000002"_s;
    TProdutodetalhe detalhe;
    detalhe.Codprod = u"000002"_s;
    TPrecofilial preco;
    preco.Codprod = u"000002"_s;
    preco.Codempresa = u"0123"_s; // longer than the column
    EXPECT_NE(mensagemDe([&] {
                  TEscopoTransacao transacao(conexao());
                  bo().GravaProduto(novo);
                  bo().GravaProdutoDetalhe(detalhe);
                  bo().GravaPrecoFilial(preco);
                  transacao.Confirma();
              }),
              u"(nada levantado)"_s);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = '000002'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PRODUTODETALHE"_s), QStringList{u"0"_s});
}

TEST_F(TProdutoBOTest, ClassificacaoFiscalNovaTomaOProximoCodigo)
{
    executa(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '11111111')"_s);
    TClasfisc nova;
    nova.Codigoncm = u"22222222"_s;
    EXPECT_TRUE(bo().GravaClasfisc(nova));
    EXPECT_EQ(nova.Codclasfis, u"0002"_s);
    EXPECT_EQ(bo().RetornaCodClasFisc(u"22222222"_s), u"0002"_s);
}

} // namespace
