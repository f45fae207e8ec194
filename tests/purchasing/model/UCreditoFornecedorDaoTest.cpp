#include "purchasing/model/UCreditoFornecedorDao.h"

#include "core/data/TCondicao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCreditoFornecedor linha(const QString &pTipo, double pValor, const QString &pBaixa,
                         const QString &pOrigem = u"01"_s)
{
    TCreditoFornecedor c;
    c.CodEmpresa = pOrigem;
    c.CodEmpresaOrigem = pOrigem;
    c.TipoDocumento = u"DC"_s;
    c.Documento = u"00000123-1"_s;
    c.CodFornec = u"F00001"_s;
    c.TipoRegistro = pTipo;
    c.TipoDocumentoBaixa = pTipo == u"C"_s ? u"0"_s : u"NF"_s;
    c.DocumentoBaixa = pBaixa;
    c.Valor_Movimento = pValor;
    c.Data_Movimento = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    return c;
}

TEST(TCreditoFornecedorDaoTest, SaldoDoCreditoEUsos)
{
    TBancoModelo banco;
    TCreditoFornecedorDao dao(banco.Conexao());
    TColCreditoFornecedor linhas{linha(u"C"_s, 100, u"00000000"_s), linha(u"M"_s, 30, u"A1"_s),
                                 linha(u"M"_s, 20, u"A2"_s)};
    ASSERT_TRUE(dao.InsereLista(linhas));
    EXPECT_DOUBLE_EQ(dao.RetornaSaldoDocumento(u"01"_s, u"DC"_s, u"00000123-1"_s, u"F00001"_s),
                     50.0);
    const TCondicao credito(u"TIPOREGISTRO = 'C'"_s);
    EXPECT_DOUBLE_EQ(dao.Retorna(credito)->Valor_Aproveitado, 50.0); // kept by the database
    EXPECT_DOUBLE_EQ(dao.retornaSaldoFornecedor(u"01"_s, u"F00001"_s), 50.0);

    ASSERT_TRUE(dao.Deleta(TCondicao(u"DOCUMENTOBAIXA = 'A2'"_s)));
    EXPECT_DOUBLE_EQ(dao.Retorna(credito)->Valor_Aproveitado, 30.0);
    EXPECT_DOUBLE_EQ(dao.RetornaSaldoDocumento(u"01"_s, u"DC"_s, u"00000123-1"_s, u"F00001"_s),
                     70.0);
    EXPECT_EQ(dao.RetornaLista(TCondicao(u"CODFORNEC = 'F00001'"_s))->size(), 2);
    EXPECT_FALSE(dao.RetornaLista(TCondicao(u"CODFORNEC = 'F00009'"_s)).has_value());

    const TCreditoFornecedor lido = *dao.Retorna(credito);
    EXPECT_TRUE(dao.AtualizaValorAproveitado(&lido, true, 4.005)); // rounded to 4.01
    EXPECT_DOUBLE_EQ(dao.Retorna(credito)->Valor_Aproveitado, 34.01);
    EXPECT_TRUE(dao.AtualizaValorAproveitado(&lido, false, 4.01));
    EXPECT_FALSE(dao.AtualizaValorAproveitado(nullptr, true, 1));
    TCreditoFornecedor outro = lido;
    outro.Id = lido.Id + 100;
    EXPECT_FALSE(dao.AtualizaValorAproveitado(&outro, true, 1));
}

TEST(TCreditoFornecedorDaoTest, SaldoDoFornecedorPorFilial)
{
    TBancoModelo banco;
    TCreditoFornecedorDao dao(banco.Conexao());
    TColCreditoFornecedor linhas{linha(u"C"_s, 100, u"00000000"_s),
                                 linha(u"C"_s, 40, u"00000000"_s, u"02"_s)};
    ASSERT_TRUE(dao.InsereLista(linhas));
    EXPECT_DOUBLE_EQ(dao.retornaSaldoFornecedor(u"01"_s, u"F00001"_s), 100.0);
    EXPECT_DOUBLE_EQ(dao.retornaSaldoFornecedor(u" "_s, u"F00001"_s), 140.0);
    EXPECT_DOUBLE_EQ(dao.retornaSaldoFornecedor(u"01"_s, u" "_s), 0.0);
    EXPECT_DOUBLE_EQ(dao.RetornaSaldoDocumento(u"03"_s, u"DC"_s, u"00000123-1"_s, u"F00001"_s),
                     0.0);
}

TEST(TCreditoFornecedorDaoTest, NotaQueAproveitouCredito)
{
    TBancoModelo banco;
    TCreditoFornecedorDao dao(banco.Conexao());
    TCreditoFornecedor c = linha(u"C"_s, 100, u"00000000"_s);
    ASSERT_TRUE(dao.Insere(c));
    banco.Executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                  "CANCELADO) VALUES ('01', '00000123', '1', 'DC', '00000777', 'N')"_s);
    auto resposta = [&] {
        return dao.documentoAproveitouCredito(u"01"_s, u"DC"_s, u"00000777"_s, u"F00001"_s);
    };
    EXPECT_EQ(resposta(), 1);
    banco.Executa(u"UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = 0.0004"_s);
    EXPECT_EQ(resposta(), 1); // nothing at 3 decimals
    banco.Executa(u"UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = 10"_s);
    EXPECT_EQ(resposta(), 2);
    EXPECT_EQ(dao.documentoAproveitouCredito(u"01"_s, u" "_s, u"00000777"_s, u"F00001"_s), 0);
    banco.Executa(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s);
    EXPECT_EQ(resposta(), 0);
}

} // namespace
