#include "sales/payments/UDavpv_chequeDaoImpl.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDavpv_cheque cheque(const QString &pDocumento, const QString &pNumero)
{
    TDavpv_cheque c;
    c.Id_davpv = pDocumento;
    c.Codempresa = u"01"_s;
    c.setCodigoBanco(u"001"_s);
    c.setCodigoAgencia(u"1234"_s);
    c.Conta = u"5678"_s;
    c.Numcheque = pNumero;
    c.Dt_emissao = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
    c.Dt_entrada = QDateTime(QDate(2024, 6, 10), QTime(0, 0));
    c.Vlrcheque = 150.25;
    c.Sacado = u"JOSÉ D'ÁVILA"_s;
    c.Lancado = u"N"_s;
    c.CNPJCPF = u"12345678901"_s;
    c.Cliente = std::nullopt;
    return c;
}

class TDavpv_chequeDaoImplTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TDavpv_chequeDaoImpl dao{banco.Conexao()};
};

TEST_F(TDavpv_chequeDaoImplTest, IdaEVoltaComBancoAgenciaECliente)
{
    banco.Executa({u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) "
                   "VALUES ('001', 'BANCO DO BRASIL')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000042', 'MARIA')"_s});
    TDavpv_cheque c = cheque(u"PV0000000001"_s, u"000001"_s);
    c.setCodigoCliente(u"00000042"_s);
    c.Bandamagnetica = u"<00112345<0180056789>1234567"_s;
    c.Telefone = u"1133334444"_s;
    ASSERT_TRUE(dao.FInsere(c));

    const TDavpv_cheque lido = *dao.FRetorna(u"001"_s, u"1234"_s, u"5678"_s, u"000001"_s);
    EXPECT_EQ(lido.Id_davpv, c.Id_davpv);
    EXPECT_EQ(lido.Dt_entrada, c.Dt_entrada);
    EXPECT_DOUBLE_EQ(lido.Vlrcheque, 150.25);
    EXPECT_EQ(lido.Sacado, c.Sacado);
    EXPECT_EQ(lido.Bandamagnetica, c.Bandamagnetica);
    EXPECT_EQ(lido.Banco.Nomebanco, u"BANCO DO BRASIL"_s);
    // An agency without its row still carries its code and the bank.
    EXPECT_EQ(lido.Agencia.Codagen, u"1234"_s);
    ASSERT_TRUE(lido.Agencia.Banco.has_value());
    EXPECT_EQ(lido.Agencia.Banco->Codbanco, u"001"_s);
    ASSERT_TRUE(lido.Cliente.has_value());
    EXPECT_EQ(lido.Cliente->Codcliente, u"00000042"_s);

    TDavpv_cheque alterado = lido;
    alterado.Vlrcheque = 99;
    alterado.Lancado = u"S"_s;
    EXPECT_TRUE(dao.FUpdate(alterado));
    const TDavpv_cheque relido = *dao.fRetorna(alterado);
    EXPECT_DOUBLE_EQ(relido.Vlrcheque, 99);
    EXPECT_EQ(relido.Lancado, u"S"_s);
    // Another document's key changes nothing.
    alterado.Id_davpv = u"PV0000000002"_s;
    EXPECT_FALSE(dao.FUpdate(alterado));
}

TEST_F(TDavpv_chequeDaoImplTest, BancoSemCadastroGravaOMesmoCodigo)
{
    ASSERT_TRUE(dao.FInsere(cheque(u"PV0000000001"_s, u"000001"_s)));
    TDavpv_cheque lido = *dao.FRetorna(u"001"_s, u"1234"_s, u"5678"_s, u"000001"_s);
    EXPECT_EQ(lido.Banco.Codbanco, u"001"_s);
    EXPECT_TRUE(lido.Banco.Nomebanco.isEmpty());
    ASSERT_TRUE(lido.Cliente.has_value());
    EXPECT_TRUE(lido.Cliente->Codcliente.isEmpty());
    // Saved again as the sale saves its cheques: all deleted, the current ones inserted.
    ASSERT_TRUE(dao.FDeletaTodos(lido));
    ASSERT_TRUE(dao.FInsere(lido));
    EXPECT_EQ(
        linhasDe(banco.Conexao(), u"SELECT CODBANCO, CODAGENCIA, CODCLIENTE FROM DAVPV_CHEQUE"_s),
        QStringList{u"001|1234|"_s});
}

TEST_F(TDavpv_chequeDaoImplTest, ColecaoDoDocumentoETrocaDosCheques)
{
    TColDavpv_cheque lista;
    lista.PAdiciona(cheque(u"PV0000000001"_s, u"000001"_s));
    lista.PAdiciona(cheque(u"PV0000000001"_s, u"000002"_s));
    ASSERT_TRUE(dao.FInsereColecao(lista));
    EXPECT_TRUE(dao.FInsereColecao(TColDavpv_cheque()));
    // A repeated key fails the insert and stops there: the third is not tried.
    TColDavpv_cheque repetidos;
    repetidos.PAdiciona(cheque(u"PV0000000001"_s, u"000001"_s));
    repetidos.PAdiciona(cheque(u"PV0000000001"_s, u"000003"_s));
    EXPECT_THROW(dao.FInsereColecao(repetidos), EBase);
    ASSERT_TRUE(dao.FInsere(cheque(u"PV0000000009"_s, u"000009"_s)));

    const TCondicao doDocumento = TCondicao(u"ID_DAVPV = :ID AND CODEMPRESA = :EMP"_s)
                                      .Valor(u"ID"_s, u"PV0000000001"_s)
                                      .Valor(u"EMP"_s, u"01"_s);
    const auto lidos = dao.FRetornaColecao(doDocumento);
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 2);
    EXPECT_EQ(lidos->FRetorna(1).Numcheque, u"000002"_s);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 3);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"ID_DAVPV = 'X'"_s)).has_value());

    EXPECT_TRUE(dao.FDeletaTodos(lista.FRetorna(0)));
    EXPECT_FALSE(dao.FDeletaTodos(lista.FRetorna(0)));
    EXPECT_FALSE(dao.FDeleta(u"001"_s, u"1234"_s, u"5678"_s, u"000001"_s));
    EXPECT_TRUE(dao.FDeleta(u"001"_s, u"1234"_s, u"5678"_s, u"000009"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST_F(TDavpv_chequeDaoImplTest, ChequeSemClienteTomaODoPedido)
{
    banco.Executa({u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000042', 'MARIA')"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', 'P', '000001', '00000042')"_s});
    ASSERT_TRUE(dao.FInsere(cheque(u"PV0000000001"_s, u"000001"_s)));
    const auto porEmpresa =
        dao.FRetornaColecao(TCondicao(u"CODEMPRESA = :EMP"_s).Valor(u"EMP"_s, u"01"_s));
    ASSERT_TRUE(porEmpresa && porEmpresa->first().Cliente.has_value());
    EXPECT_EQ(porEmpresa->first().Cliente->Codcliente, u"00000042"_s);
    EXPECT_EQ(porEmpresa->first().Cliente->Cgccpf, u"12345678901"_s);
    // A condition the order cannot take, or none at all: the cheque is still read, without one.
    const auto porDocumento =
        dao.FRetornaColecao(TCondicao(u"ID_DAVPV = :ID"_s).Valor(u"ID"_s, u"PV0000000001"_s));
    ASSERT_TRUE(porDocumento.has_value());
    EXPECT_TRUE(porDocumento->first().Cliente->Codcliente.isEmpty());
    EXPECT_TRUE(dao.FRetornaColecao(TCondicao())->first().Cliente->Codcliente.isEmpty());
}

} // namespace
