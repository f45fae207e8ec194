#include "core/funcoes/funcoes.Produto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "platform/EConvertError.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProdutoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();
    QLocale localeAnterior;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        CriaTabelasLeitura(banco, {u"PRODUTO"_s, u"PARAFAT"_s, u"CSOSN_PROD"_s, u"PRODUTODETALHE"_s,
                                   u"LOTES"_s, u"LOTEMOVBAIXA"_s});
        banco.Executa({
            u"INSERT INTO PARAFAT (CONTROLAPRODUTOFRACIONADO) VALUES ('S')"_s,
            u"INSERT INTO PRODUTO (CODPROD, FRACIONADO, TIPOPROD, CFOPDENTROUF, CFOPFORAUF) "
            "VALUES ('000001', 'N', '00', '5102', '6102')"_s,
            u"INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000002', 'S')"_s,
            u"INSERT INTO PRODUTO (CODPROD, FRACIONADO, CODPRODBAIXA) VALUES ('000003', 'N', '000002')"_s,
            u"INSERT INTO CSOSN_PROD VALUES ('000001', '0102', 0)"_s,
            u"INSERT INTO CSOSN_PROD VALUES ('000001', '0500', 1)"_s,
            u"INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000002', '0101')"_s,
        });
    }
    void TearDown() override
    {
        QLocale::setDefault(localeAnterior);
        funcoes::CodEmpresaAtual.clear();
        funcoes::ListaLotes.clear();
        funcoes::Servicos().DescricaoGrade = nullptr;
        funcoes::Servicos().Subgrade = nullptr;
    }
};

TEST_F(ProdutoTest, QuantidadeFracionada)
{
    struct Caso
    {
        const char *produto;
        const char *quantidade;
        bool aceita;
    };
    const Caso casos[] = {{"000001", "1.000", true}, {"000001", "2,5", false},
                          {"000002", "2,5", true},   {"000003", "2,5", true},
                          {"999999", "2,5", false},  {"0'1", "3", true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.produto) + " " + caso.quantidade);
        TMensagensGravadas mensagens;
        EXPECT_EQ(funcoes::ValidaQuantidadeFracionada(QString::fromUtf8(caso.produto),
                                                      QString::fromUtf8(caso.quantidade), conexao),
                  caso.aceita);
        EXPECT_EQ(mensagens.alertas(),
                  caso.aceita ? QStringList()
                              : QStringList{u"Esse produto não pode ser fracionado."_s});
    }
    banco.Executa(u"UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'N'"_s);
    EXPECT_TRUE(funcoes::ValidaQuantidadeFracionada(u"000001"_s, u"2,5"_s, conexao));
    EXPECT_THROW(funcoes::ValidaQuantidadeFracionada(u"000001"_s, u"dois"_s, conexao),
                 EConvertError);
}

TEST_F(ProdutoTest, TipoCFOPECSOSN)
{
    QString texto = u"antes"_s;
    funcoes::TipoProduto(u"000001"_s, conexao, texto);
    EXPECT_EQ(texto, u"00"_s);
    funcoes::RetornaCFOPProduto(u"000001"_s, u"SP "_s, u"SP"_s, conexao, texto);
    EXPECT_EQ(texto, u"5102"_s);
    funcoes::RetornaCFOPProduto(u"000001"_s, u"SP"_s, u"RJ"_s, conexao, texto);
    EXPECT_EQ(texto, u"6102"_s);
    funcoes::RetornaCSOSNPadrao(u"000001"_s, conexao, texto);
    EXPECT_EQ(texto, u"0500"_s);
    funcoes::RetornaCSOSNPadrao(u"000002"_s, conexao, texto);
    EXPECT_EQ(texto, u"0101"_s);
    for (const QString &desconhecido : {u"999999"_s, u"9'9"_s}) {
        texto = u"antes"_s;
        funcoes::TipoProduto(desconhecido, conexao, texto);
        EXPECT_EQ(texto, QString());
        funcoes::RetornaCSOSNPadrao(desconhecido, conexao, texto);
        EXPECT_EQ(texto, QString());
    }
    banco.Executa(u"DROP TABLE CSOSN_PROD"_s);
    EXPECT_TRUE(
        mensagemDe([&] { funcoes::RetornaCSOSNPadrao(u"000001"_s, conexao, texto); })
            .startsWith(
                u"Houve um problema ao consultar o CSOSN padrão do produto \"'000001'\".\r"_s));
}

TEST_F(ProdutoTest, DescricaoDaGradePeloTipo)
{
    funcoes::Servicos().DescricaoGrade = [](TFbConexao &,
                                            const QString &pCodigo) -> std::optional<QString> {
        if (pCodigo == u"0001"_s)
            return u"AZUL"_s;
        return std::nullopt;
    };
    funcoes::Servicos().Subgrade =
        [](TFbConexao &, const QString &pCodigo) -> std::optional<funcoes::TSubgradeResumo> {
        if (pCodigo == u"01"_s)
            return funcoes::TSubgradeResumo{2, u"P"_s};
        if (pCodigo == u"02"_s)
            return funcoes::TSubgradeResumo{1, u"VERDE"_s};
        return std::nullopt;
    };
    struct Caso
    {
        const char *codigo;
        int tipo;
        const char *descricao;
    };
    const Caso casos[] = {{"0001", 2, "GRADE PADRÃO"}, {"0001", 3, "AZUL"},
                          {"0000", 4, "GRADE PADRÃO"}, {"0009", 3, "GRADE PADRÃO"},
                          {"0102", 5, "VERDE P"},      {"0201", 5, "VERDE P"},
                          {"0001", 9, "GRADE PADRÃO"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + "/" + std::to_string(caso.tipo));
        QString descricao;
        funcoes::RetornaDescricaoGrade(QString::fromUtf8(caso.codigo), caso.tipo, conexao,
                                       descricao);
        EXPECT_EQ(descricao, QString::fromUtf8(caso.descricao));
    }
    QString descricao;
    EXPECT_TRUE(mensagemDe([&] {
                    funcoes::RetornaDescricaoGrade(u"0109"_s, 5, conexao, descricao);
                }).startsWith(u"Houve um problema ao consultar a descrição da grade.\r"_s));
}

TEST_F(ProdutoTest, LotesDoItem)
{
    funcoes::CodEmpresaAtual = u"01"_s;
    banco.Executa({
        u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
        "VALUES ('01', '51', 'PED1', '000001', 'L1', 2)"_s,
        u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
        "VALUES ('01', '51', 'PED1', '000001', 'L2', 3.5)"_s,
        u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
        u"DT_FABRICACAO, "
        "DT_VALIDADE) VALUES ('01', '01', '51PED1', '000001', 'L1', 2, '2024-01-02', '2025-01-02')"_s,
    });
    TQueryBdeDbExpress movimentos(conexao);
    TQueryBdeDbExpress lotes(conexao);
    funcoes::MontaTextoLotes(u"PED1"_s, u"000001"_s, u"S"_s, true, movimentos, lotes, 2, false);
    EXPECT_EQ(funcoes::ListaLotes, QStringList{u"Lote(s): L1(2,00) / L2(3,50)"_s});
    funcoes::MontaTextoLotes(u"PED1"_s, u"000001"_s, u"S"_s, true, movimentos, lotes, 2, true);
    EXPECT_EQ(funcoes::ListaLotes, QStringList{u"L1 / L2"_s});
    funcoes::MontaTextoLotes(u"PED1"_s, u"000001"_s, u"S"_s, false, movimentos, lotes, 3, false);
    EXPECT_EQ(funcoes::ListaLotes,
              (QStringList{u"L1                    Qtde.: 2,000  F.: 02/01/2024  V.: 02/01/2025"_s,
                           u"L2                    Qtde.: 3,500  F.:   V.: "_s}));
    funcoes::MontaTextoLotes(u"PED1"_s, u"000001"_s, u"A"_s, true, movimentos, lotes, 2, false);
    EXPECT_EQ(funcoes::ListaLotes, QStringList{u"L1(2,00)"_s});
    funcoes::MontaTextoLotes(u"NADA"_s, u"000001"_s, u"S"_s, true, movimentos, lotes, 2, false);
    EXPECT_EQ(funcoes::ListaLotes, QStringList());
}

TEST_F(ProdutoTest, LoteDoProdutoPorAgente)
{
    banco.Executa({u"INSERT INTO LOTES (CODPROD, CODLOTE, CODFORNEC, CODFABR, DT_ENTRADA) "
                   "VALUES ('000001', 'L1', 'F1', 'M1', '2024-01-01')"_s,
                   u"INSERT INTO LOTES (CODPROD, CODLOTE, CODFORNEC, CODFABR, DT_ENTRADA) "
                   "VALUES ('000001', 'L1', 'F1', 'M2', '2024-02-01')"_s});
    auto porFornecedor = funcoes::AbreLoteProduto(conexao, u"000001"_s, u"L1"_s, u"F1"_s, true);
    EXPECT_EQ(porFornecedor->FieldByName(u"CODFABR"_s).AsString(), u"M2"_s); // newest first
    EXPECT_TRUE(funcoes::AbreLoteProduto(conexao, u"000001"_s, u"L1"_s, u"F1"_s, false)->Eof());
    porFornecedor.reset();
    banco.Executa(u"DROP TABLE LOTES"_s);
    TMensagensGravadas mensagens;
    auto falha = funcoes::AbreLoteProduto(conexao, u"000001"_s, u"L1"_s, u"F1"_s, true);
    EXPECT_FALSE(falha->Active());
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(
        u"Atenção: Houve um erro ao consultar o fornecedor/fabricante e o lote desse produto.\r"_s));
}

} // namespace
