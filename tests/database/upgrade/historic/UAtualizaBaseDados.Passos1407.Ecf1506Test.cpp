#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
/// The procedures of the outside point of sale on a database of the test's own.
class TProceduresGravacaoTest : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    void executa(const QStringList &pComandos) { banco.Executa(pComandos); }
    /// PGRAVACLIENTE with a code, a name and a city; every other value not given.
    void gravaCliente(const QString &pCodigo, const QString &pNome)
    {
        executa({u"EXECUTE PROCEDURE PGRAVACLIENTE('01', '%1', %2, NULL, NULL, NULL, NULL, NULL, "
                 u"NULL, 'N', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s.arg(pCodigo, pNome)});
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};
} // namespace

TEST_F(TProceduresGravacaoTest, ClienteConhecidoMudaSoOQueVeio)
{
    executa({u"INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE) VALUES ('00000007', 'ANA', "
             u"'3333')"_s});
    gravaCliente(u"00000007"_s, u"'ANA MARIA'"_s);
    EXPECT_EQ(consulta(u"SELECT NOME, FONE FROM CLIENTE WHERE CODCLIENTE = '00000007'"_s),
              QStringList{u"ANA MARIA|3333"_s});
}

TEST_F(TProceduresGravacaoTest, ClienteNovoNumeradoPeloContadorDaFilial)
{
    struct Caso
    {
        const char *nome;
        const char16_t *modo;
        const char16_t *codigoEsperado;
        const char16_t *contador;
    };
    // Numbering mode, then the customer's code and the branch counter afterwards.
    const Caso casos[] = {
        {"numerado", u"A", u"42", u"42"},
        {"digitado", u"M", u"00000009", u"41"},
    };
    if (consulta(u"SELECT COUNT(*) FROM PARACAD"_s) == QStringList{u"0"_s})
        executa({u"INSERT INTO PARACAD (CODCLIENTEEMP) VALUES ('M')"_s});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa({u"DELETE FROM CLIENTE WHERE NOME = 'NOVO'"_s, u"DELETE FROM NCLIENTE"_s,
                 u"INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('01', 41)"_s,
                 u"UPDATE PARACAD SET CODCLIENTEEMP = '"_s + QString::fromUtf16(caso.modo)
                     + u"'"_s});
        gravaCliente(u"00000009"_s, u"'NOVO'"_s);
        EXPECT_EQ(consulta(u"SELECT TRIM(CODCLIENTE) FROM CLIENTE WHERE NOME = 'NOVO'"_s),
                  QStringList{QString::fromUtf16(caso.codigoEsperado)});
        EXPECT_EQ(consulta(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '01'"_s),
                  QStringList{QString::fromUtf16(caso.contador)});
    }
}

TEST_F(TProceduresGravacaoTest, SubgrupoNovoNumeradoComTresDigitos)
{
    executa({u"DELETE FROM SUBGRUP"_s,
             u"INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '009', "
             u"'NOVE')"_s,
             u"EXECUTE PROCEDURE PGRAVASUBGRUPOPROD('001', '', 'DEZ')"_s,
             u"EXECUTE PROCEDURE PGRAVASUBGRUPOPROD('002', '', 'UM')"_s});
    EXPECT_EQ(consulta(u"SELECT CODGRUPO, CODSUBGRUPO, DESCRICAO FROM SUBGRUP ORDER BY 1, 2"_s),
              (QStringList{u"001|009|NOVE"_s, u"001|010|DEZ"_s, u"002|001|UM"_s}));
}

TEST_F(TProceduresGravacaoTest, ValoresZeradosNaoMudamProdutoNemItem)
{
    const QString produto =
        u"EXECUTE PROCEDURE PGRAVAPRODUTO(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        u"%1, NULL, '000001', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s;
    executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000001', 'CANETA', 3)"_s,
             produto.arg(u"0"_s)});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO, PRECO FROM PRODUTO WHERE CODPROD = '000001'"_s),
              QStringList{u"CANETA|3"_s});
    executa({produto.arg(u"12.5"_s)});
    EXPECT_EQ(consulta(u"SELECT PRECO FROM PRODUTO WHERE CODPROD = '000001'"_s),
              QStringList{u"12,5"_s});

    const QString item = u"EXECUTE PROCEDURE PGRAVAITENSDAVTXT('01', '00000001', 1, '000001', "
                         u"%1, 0, 0, 10, NULL)"_s;
    executa({u"INSERT INTO DAVTXT (CODEMPRESA, CODDAV) VALUES ('01', '00000001')"_s,
             item.arg(u"4"_s), item.arg(u"0"_s)});
    EXPECT_EQ(consulta(u"SELECT QUANTIDADE, VALORLIQUIDO, CANCELADO FROM ITENSDAVTXT"_s),
              QStringList{u"4|10|N"_s});
}

TEST_F(TProceduresGravacaoTest, ProcedimentosRecriadosSemMensagem)
{
    TAtualizaBaseDados atualizacao(banco.Conexao(), {}, {}, false);
    atualizacao.PCriaProceduresGravacao();
    EXPECT_EQ(mensagens.informacoes(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN ('PGRAVACLIENTE', 'PGRAVAUF', "
                       u"'PGRAVACIDADE', 'PGRAVASUBGRUPOPROD', 'PGRAVAGRUPOPROD', "
                       u"'PGRAVAPRODUTO', 'PGRAVADAVTXT', 'PGRAVAITENSDAVTXT')"_s),
              QStringList{u"8"_s});
}
