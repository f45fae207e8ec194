#include "core/funcoes/funcoes.LocalizaProduto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LocalizaProdutoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"PRODUTO"_s, u"PARAFAT"_s, u"PRODGRADE"_s, u"PARAPESQ"_s});
        banco.Executa({
            u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000123', 'R9', 'F9', 'S')"_s,
            u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000200', 'REF1', '123', 'S')"_s,
            u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000300', 'VELHO', 'X', 'N')"_s,
            u"INSERT INTO PARAFAT (CONTROLEGRADE) VALUES ('S')"_s,
            u"INSERT INTO PRODGRADE (CODPROD, CODBARRA) VALUES ('000300', '7890001')"_s,
        });
    }

    void ordem(const QString &p1, const QString &p2, const QString &p3)
    {
        banco.Executa({u"DELETE FROM PARAPESQ"_s,
                       u"INSERT INTO PARAPESQ VALUES ('%1', '%2', '%3')"_s.arg(p1, p2, p3)});
    }
};

struct CasoLocaliza
{
    const char *nome;
    const char *chave1;
    const char *chave2;
    const char *chave3;
    const char *chave;
    quint16 tecla;
    bool somenteAtivos;
    bool achou;
    const char *chaveFinal;
    const char *chaveUsada;
    const char *codprod; // the row Produtos is left on
};

TEST_F(LocalizaProdutoTest, OrdemConfiguradaEGrade)
{
    const CasoLocaliza casos[] = {
        {"codigo com Enter", "Código Produto", "Referência", "Referência Fabricante", "123", 13,
         false, true, "000123", "Código Produto", "000123"},
        {"referencia minuscula", "Código Produto", "Referência", "Referência Fabricante", "ref1", 0,
         false, true, "REF1", "Referência", "000200"},
        {"codigo sem Enter nao conta", "Código Produto", "Referência Fabricante", "Referência",
         "123", 0, false, true, "123", "Referência Fabricante", "000200"},
        {"fabricante antes do codigo", "Referência Fabricante", "Código Produto", "Referência",
         "F9", 13, false, true, "F9", "Referência Fabricante", "000123"},
        {"codigo depois do fabricante fica como digitado", "Referência Fabricante",
         "Código Produto", "Referência", "200", 13, false, true, "200", "Código Produto", "000200"},
        {"sem achar na ordem codigo-ref-fab nao tenta a grade", "Código Produto", "Referência",
         "Referência Fabricante", "7890001", 13, false, false, "7890001", "antes", ""},
        {"codigo de barras da grade", "Referência", "Referência Fabricante", "Código Produto",
         "7890001", 13, false, true, "000300", "Cód.Barra Grade", "000300"},
        {"inativo fica de fora", "Referência", "Código Produto", "Referência Fabricante", "VELHO",
         13, true, false, "", "antes", ""},
        {"sem ordem configurada", "", "", "", "123", 13, false, true, "000123", "Código Produto",
         "000123"},
        {"chave com aspa", "Referência", "Referência Fabricante", "Código Produto", "R'9", 13,
         false, false, "", "antes", ""},
        {"chave vazia", "Referência", "", "", "", 13, false, false, "", "antes", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ordem(QString::fromUtf8(caso.chave1), QString::fromUtf8(caso.chave2),
              QString::fromUtf8(caso.chave3));
        TQueryBdeDbExpress parametros(banco.Conexao());
        parametros.SQL(u"SELECT * FROM PARAPESQ"_s);
        parametros.Open();
        TQueryBdeDbExpress produtos(banco.Conexao());
        QString chave = QString::fromUtf8(caso.chave);
        QString usada = u"antes"_s;
        EXPECT_EQ(funcoes::LocalizaProduto(chave, produtos, parametros, caso.tecla, usada,
                                           caso.somenteAtivos),
                  caso.achou);
        EXPECT_EQ(chave, QString::fromUtf8(caso.chaveFinal));
        EXPECT_EQ(usada, QString::fromUtf8(caso.chaveUsada));
        if (caso.achou) {
            EXPECT_EQ(produtos.FieldByName(u"CODPROD"_s).AsString(),
                      QString::fromUtf8(caso.codprod));
        }
    }
}

} // namespace
