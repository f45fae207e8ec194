#include "partners/records/UClienteBO.h"

#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/util/Util.Criptografia.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Customers 00000123 (blocked) and 00000124 (inactive, same CPF) on the shared connection.
class TClienteBOTest : public ::testing::Test
{
protected:
    TClienteBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        banco.Executa({u"DELETE FROM COMPCLIE"_s, u"DELETE FROM CLIENTE"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CLIBLOQUEADO, ATIVO) "
                       "VALUES ('00000123', 'MARIA', '11122233344', 'S', 'S')"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CLIBLOQUEADO, ATIVO) "
                       "VALUES ('00000124', 'JOSE', '11122233344', 'N', 'N')"_s});
    }
    ~TClienteBOTest() override
    {
        TParametrosBO::DestroyInstancia();
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    /// One column of a one-row parameter table, the row made when the table has none.
    void parametro(const QString &pTabela, const QString &pColuna, int pValor)
    {
        banco.Executa(u"EXECUTE BLOCK AS BEGIN UPDATE %1 SET %2 = %3; IF (ROW_COUNT = 0) THEN "
                      "INSERT INTO %1 (%2) VALUES (%3); END"_s.arg(pTabela, pColuna)
                          .arg(pValor));
        TParametrosBO::DestroyInstancia();
    }
    QString bloqueado() const
    {
        return TClienteBO::get().RetornaCampoCliente(u"00000123"_s, u"CLIBLOQUEADO"_s).toString();
    }

    TBancoModelo banco;
    TClienteBO &bo = TClienteBO::getInstancia();
};

TEST_F(TClienteBOTest, ConsultasDeCliente)
{
    EXPECT_EQ(bo.RetornaCampoCliente(u"00000123"_s, u"NOME"_s).toString(), u"MARIA"_s);
    EXPECT_EQ(bo.RetornaCampoCliente(u"99999999"_s, u"NOME"_s).toString(), QString());
    EXPECT_EQ(bo.RetornaCampoCliente(u"00000123"_s, u"*"_s), QVariant(true));
    // A condition on one column: its value is bound.
    EXPECT_EQ(bo.RetornaCampoCliente(u"NOME = 'JOSE'"_s, u"codcliente"_s).toString(),
              u"00000124"_s);
    EXPECT_EQ(bo.RetornaCampoCliente(u"NOME = 'X' OR 1=1"_s, u"CODCLIENTE"_s).toString(),
              QString());
    for (const auto &[codigo, campo] :
         {std::pair{u"00000123"_s, u"NOME FROM RDB$DATABASE --"_s},
          std::pair{u"1=1 OR CODCLIENTE"_s, u"NOME"_s}, std::pair{u"00000123"_s, u"NAOEXISTE"_s}}) {
        SCOPED_TRACE(codigo.toStdString() + "/" + campo.toStdString());
        EXPECT_THROW(bo.RetornaCampoCliente(codigo, campo), EBase);
    }

    EXPECT_FALSE(bo.ClienteDesativado(u"99999999"_s));
    EXPECT_FALSE(bo.ClienteDesativado(u"00000123"_s));
    EXPECT_TRUE(bo.ClienteDesativado(u"00000124"_s));
    bo.DesativaCliente(u"00000123"_s);
    EXPECT_TRUE(bo.ClienteDesativado(u"00000123"_s));
    bo.DesativaCliente(u"99999999"_s); // nothing to write

    EXPECT_EQ(TClienteBO::TitulosGridPesquisa({u"CIDADE"_s, u"codcliente"_s, u"XYZ"_s}),
              (QStringList{u"Nome da Cidade"_s, u"Código"_s, QString()}));
}

TEST_F(TClienteBOTest, LiberaClienteBloqueadoNaLiquidacao)
{
    TMensagensGravadas mensagens;
    parametro(u"PARAREC"_s, u"LIBERACLIENTELIQUIDACAO"_s, 0);
    EXPECT_FALSE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000123"_s, u"01"_s, false));
    EXPECT_EQ(bloqueado(), u"S"_s);

    parametro(u"PARAREC"_s, u"LIBERACLIENTELIQUIDACAO"_s, 1);
    mensagens.respondePerguntas({false});
    EXPECT_FALSE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000123"_s, QString(), false));
    EXPECT_EQ(bloqueado(), u"S"_s);
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Todos os documentos em atraso do cliente \"00000123 - MARIA\", \r"
                          "foram liquidados. Deseja desbloquear o cliente?"_s});
    mensagens.respondePerguntas({true});
    EXPECT_TRUE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000123"_s, u"01"_s, false));
    EXPECT_EQ(bloqueado(), u"N"_s);

    banco.Executa(u"UPDATE CLIENTE SET CLIBLOQUEADO = 'S' WHERE CODCLIENTE = '00000123'"_s);
    parametro(u"PARAREC"_s, u"LIBERACLIENTELIQUIDACAO"_s, 2);
    mensagens.limpa();
    EXPECT_TRUE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000123"_s, u"01"_s, false));
    EXPECT_EQ(bloqueado(), u"N"_s);
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"O cliente \"00000123 - MARIA\" foi desbloqueado, \rpois todos os "
                          "documentos em atraso que tiveram sua origem na filial \"01\" foram "
                          "liquidados."_s});

    // A specific release writes without a word and answers false.
    banco.Executa(u"UPDATE CLIENTE SET CLIBLOQUEADO = 'S' WHERE CODCLIENTE = '00000123'"_s);
    mensagens.limpa();
    EXPECT_FALSE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000123"_s, QString(), true));
    EXPECT_EQ(bloqueado(), u"N"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_FALSE(bo.liberaClienteBloqueadoNaLiquidacao(u"00000124"_s, QString(), false));
}

TEST_F(TClienteBOTest, CpfRepetidoEMovimentacao)
{
    parametro(u"PARAFAT"_s, u"BLOQUEIACPFCGC"_s, 1);
    EXPECT_FALSE(bo.ValidarCGCCPFRepetidos(u"11122233344"_s, u"00000999"_s));
    parametro(u"PARAFAT"_s, u"BLOQUEIACPFCGC"_s, 0);
    EXPECT_TRUE(bo.ValidarCGCCPFRepetidos(u"11122233344"_s, u"00000999"_s));
    EXPECT_FALSE(bo.ValidarCGCCPFRepetidos(u"11122233344"_s, u"00000123"_s)); // its own

    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   "FATURADO) VALUES ('01', '55', '00000001', '00000123', 'X')"_s});
    parametro(u"PARACAD"_s, u"BLOQALTCNPJCPFCLIENTE"_s, 0);
    EXPECT_FALSE(bo.ExisteMovimentacao(u"00000123"_s));
    parametro(u"PARACAD"_s, u"BLOQALTCNPJCPFCLIENTE"_s, 1);
    EXPECT_FALSE(bo.ExisteMovimentacao(u"00000123"_s)); // a cancelled document only
    EXPECT_FALSE(bo.ExisteMovimentacao(u"  "_s));
    banco.Executa(u"UPDATE PEDIDOC SET FATURADO = NULL"_s);
    EXPECT_TRUE(bo.ExisteMovimentacao(u"00000123 "_s));

    const TLimiteCredito limite = bo.retornaLimiteCredito(u"00000123"_s, false, 0, 0);
    EXPECT_EQ(limite.LimiteCredito, 0);
    EXPECT_EQ(limite.LimiteDisponivel, 0);
}

TEST_F(TClienteBOTest, ConfiguracaoDoBancoDigital)
{
    EXPECT_FALSE(bo.GravaConfiguracaoOstrabank(u"00000123"_s, u"  "_s));
    EXPECT_EQ(bo.RetornaConfiguracaoOstrabank(u"00000123"_s).Token, QString());
    const QString token =
        Util::Criptografia::TCriptografia::get().encriptaString(u"000001231000250001000"_s, 21);
    EXPECT_TRUE(bo.GravaConfiguracaoOstrabank(u"00000123"_s, token));
    const TConfigClienteOstrabank config = bo.RetornaConfiguracaoOstrabank(u"00000123"_s);
    EXPECT_EQ(config.Token, token);
    EXPECT_EQ(config.CodCliente, u"00000123"_s);
    EXPECT_EQ(config.TipoTaxa, 1);
    EXPECT_DOUBLE_EQ(config.ValorTaxa, 2.50);
    EXPECT_DOUBLE_EQ(config.ValorMinimo, 10.00);
    EXPECT_EQ(config.ValorMaximo, 0);

    const QString semTipo =
        Util::Criptografia::TCriptografia::get().encriptaString(u"00000123X000250001000"_s, 21);
    EXPECT_TRUE(bo.GravaConfiguracaoOstrabank(u"00000123"_s, semTipo));
    EXPECT_THROW(bo.RetornaConfiguracaoOstrabank(u"00000123"_s), EBase);
}

} // namespace
