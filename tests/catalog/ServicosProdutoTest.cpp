#include "catalog/ServicosProduto.h"

#include "core/funcoes/funcoes.Produto.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ServicosProdutoTest, DescricaoDaGradePelosCadastros)
{
    TBancoDeTeste banco;
    CriaTabelasLeitura(banco, {u"GRADE"_s, u"SUBGRADE"_s});
    banco.Executa({u"INSERT INTO GRADE VALUES ('0001', 'AZUL')"_s,
                   u"INSERT INTO SUBGRADE VALUES ('01', 'P', 2)"_s,
                   u"INSERT INTO SUBGRADE VALUES ('02', 'VERDE', 1)"_s});
    RegistraServicosProduto();
    struct Caso
    {
        const char *codigo;
        int tipo;
        const char *descricao;
    };
    const Caso casos[] = {{"0001", 3, "AZUL"}, {"0'01", 4, "GRADE PADRÃO"}, {"0102", 5, "VERDE P"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        QString descricao;
        funcoes::RetornaDescricaoGrade(QString::fromUtf8(caso.codigo), caso.tipo, banco.Conexao(),
                                       descricao);
        EXPECT_EQ(descricao, QString::fromUtf8(caso.descricao));
    }
    funcoes::Servicos() = funcoes::TServicos();
}

} // namespace
