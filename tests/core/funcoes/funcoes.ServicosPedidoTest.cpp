#include "core/funcoes/funcoes.ServicosPedido.h"

#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString texto(const funcoes::TListaServicosNfe &pLista)
{
    return QStringList{pLista.CodMunicipio,
                       pLista.CodAtividade,
                       pLista.DescAtividade,
                       pLista.codListaServico,
                       pLista.DescListaServico,
                       QString::number(pLista.Aliquota),
                       pLista.Isento ? u"S"_s : u"N"_s}
        .join(u'|');
}

class ServicosPedidoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"FILIAIS"_s, u"CIDADES"_s, u"LISTASERVICOSNFSE"_s,
                                   u"SERVICO_CODATIVIDADE"_s, u"PEDIDOC"_s, u"PEDIDOI"_s,
                                   u"CDOPERC"_s, u"PARANFE"_s, u"ECOM_RELACIONA_PEDIDO"_s,
                                   u"OS_OSCABECALHO"_s, u"OS_OSENCERRAMENTO"_s});
        banco.Executa({
            u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CODCIDADE) VALUES ('01', 'MG', 'BH')"_s,
            u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CODCIDADE) VALUES ('02', 'SP', 'SAO')"_s,
            u"INSERT INTO CIDADES (CODCIDADE, CODMUNICIPIO) VALUES ('BH', '3106200')"_s,
            u"INSERT INTO CIDADES (CODCIDADE, CODMUNICIPIO) VALUES ('SAO', '3550308')"_s,
            u"INSERT INTO LISTASERVICOSNFSE VALUES ('3106200', 'A1', 'Conserto', '14.01', 'Lubrificacao', 5, 'N')"_s,
            u"INSERT INTO LISTASERVICOSNFSE VALUES ('3550308', 'A1', 'Conserto SP', '14.01', 'Lubrificacao', 2, 'S')"_s,
            u"INSERT INTO SERVICO_CODATIVIDADE VALUES ('S00001', '3106200', 'A1', '14.01')"_s,
            u"INSERT INTO SERVICO_CODATIVIDADE VALUES ('S00001', '3550308', 'A1', '14.01')"_s,
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('5', 'S')"_s,
            u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('1', '1')"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
            u"CODPEDIDOECOM, "
            "IDPEDIDOECOM) VALUES ('01', '51', 'SERV', 'C1', '5', 'EC9', 0)"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
            u"CODPEDIDOECOM, "
            "IDPEDIDOECOM) VALUES ('01', '51', 'SERV1', 'C1', '1', 'EC7', 7)"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) "
            "VALUES ('01', '51', 'MISTO', 'C1', '5')"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            u"ALIQISS) "
            "VALUES ('01', '51', 'SERV', 'C1', 'S00001', 5)"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            u"ALIQISS) "
            "VALUES ('01', '51', 'SERV1', 'C1', 'S00001', 5)"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            u"ALIQISS) "
            "VALUES ('01', '51', 'MISTO', 'C1', 'S00001', 5)"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            u"ALIQISS) "
            "VALUES ('01', '51', 'MISTO', 'C1', 'P00001', 0)"_s,
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            u"ALIQISS, CANCELADO) "
            "VALUES ('01', '51', 'SERV', 'C1', 'P00002', 0, 'S')"_s,
            u"INSERT INTO OS_OSCABECALHO VALUES (33, '51', 'C1', '01')"_s,
            u"INSERT INTO OS_OSENCERRAMENTO VALUES (33, 'SERV')"_s,
        });
    }
    void TearDown() override { funcoes::CodEmpresaAtual.clear(); }
};

TEST_F(ServicosPedidoTest, ListaDeServicosDoProduto)
{
    funcoes::TListaServicosNfe lista;
    funcoes::RetornaListaServicoProduto(conexao, u"S00001"_s, u"01"_s, u" "_s,
                                        lista); // the branch's city
    EXPECT_EQ(texto(lista), u"3106200|A1|Conserto|14.01|Lubrificacao|5|N"_s);
    funcoes::RetornaListaServicoProduto(conexao, u"S00001"_s, u"01"_s, u"SAO"_s, lista);
    EXPECT_EQ(lista.CodMunicipio, u"3550308"_s);
    EXPECT_TRUE(lista.Isento);
    funcoes::RetornaListaServicoProduto(conexao, u"S'0001"_s, u"01"_s, QString(), lista);
    EXPECT_EQ(texto(lista), texto(funcoes::TListaServicosNfe()));

    funcoes::TListaServicosNfe municipio;
    municipio.Isento = true;
    funcoes::RetornaListaServicoMunicipio(u"14.01"_s, u"A1"_s, u"3106200"_s, municipio, conexao);
    EXPECT_EQ(municipio.DescAtividade, u"Conserto"_s);
    EXPECT_TRUE(municipio.Isento); // not read by this one
    funcoes::TListaServicosNfe nada;
    nada.DescAtividade = u"antes"_s;
    funcoes::RetornaListaServicoMunicipio(u"99.99"_s, u"A1"_s, u"3106200"_s, nada, conexao);
    EXPECT_EQ(nada.DescAtividade, u"antes"_s);
}

TEST_F(ServicosPedidoTest, NFeSoDeServicosEmMinas)
{
    struct Caso
    {
        const char *nome;
        const char *filialSessao;
        const char *pedido;
        bool nfe;
        bool nfse;
        bool passa;
    };
    const Caso casos[] = {
        {"servicos em MG", "01", "SERV", true, false, false},
        {"operacao tipo 1", "01", "SERV1", true, false, true},
        {"filial em SP", "02", "SERV", true, false, true},
        {"um item sem ISS", "01", "MISTO", true, false, true},
        {"com NFS-e", "01", "SERV", true, true, true},
        {"pedido desconhecido", "01", "N'ADA", true, false, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        funcoes::CodEmpresaAtual = QString::fromUtf8(caso.filialSessao);
        TMensagensGravadas mensagens;
        EXPECT_EQ(funcoes::ValidaItemICMSNFe(conexao, u"01"_s, QString::fromUtf8(caso.pedido),
                                             u"51"_s, u"C1"_s, caso.nfe, caso.nfse),
                  caso.passa);
        EXPECT_EQ(mensagens.alertas().size(), caso.passa ? 0 : 1);
    }
}

TEST_F(ServicosPedidoTest, ItensAvulsos)
{
    EXPECT_TRUE(funcoes::PossuiItemAvulso(conexao, u"01"_s, u"SERV"_s, u"51"_s, u"C1"_s));
    banco.Executa(u"INSERT INTO PARANFE (CODEMPRESA, NFSERVFORMCONT) VALUES ('01', 'S')"_s);
    EXPECT_FALSE(funcoes::PossuiItemAvulso(conexao, u"01"_s, u"SERV"_s, u"51"_s, u"C1"_s));
    EXPECT_TRUE(funcoes::PossuiItemAvulso(conexao, u"01"_s, u"MISTO"_s, u"51"_s, u"C1"_s));
    EXPECT_FALSE(funcoes::PossuiItemAvulso(conexao, u"01"_s, u"N'ADA"_s, u"51"_s, u"C1"_s));
}

TEST_F(ServicosPedidoTest, EcommerceEOrdemDeServico)
{
    EXPECT_FALSE(
        funcoes::PedidoVinculadoEcommerce(conexao, u"SERV"_s, u"01"_s)); // no ECOM_PRODUTO_FILHO
    CriaTabelasLeitura(banco, {u"ECOM_PRODUTO_FILHO"_s});
    banco.Executa({u"INSERT INTO ECOM_RELACIONA_PEDIDO VALUES ('SERV', '01', 'E1')"_s,
                   u"INSERT INTO ECOM_RELACIONA_PEDIDO VALUES ('MISTO', '01', ' ')"_s});
    EXPECT_TRUE(funcoes::PedidoVinculadoEcommerce(conexao, u"SERV"_s, u"01"_s));
    EXPECT_FALSE(funcoes::PedidoVinculadoEcommerce(conexao, u"MISTO"_s, u"01"_s));
    EXPECT_FALSE(funcoes::PedidoVinculadoEcommerce(conexao, u"  "_s, u"01"_s));

    QString codigo = u"antes"_s;
    funcoes::RetornaPedidoEcommerce(conexao, u"51"_s, u"SERV"_s, u"01"_s, codigo);
    EXPECT_EQ(codigo, QString()); // id 0 although the code is filled
    funcoes::RetornaPedidoEcommerce(conexao, u"51"_s, u"SERV1"_s, u"01"_s, codigo);
    EXPECT_EQ(codigo, u"EC7"_s);

    QString id;
    funcoes::RetornaIdOrdemServico(conexao, u"51"_s, u"SERV"_s, u"C1"_s, u"01"_s, id);
    EXPECT_EQ(id, u"33"_s);
    funcoes::RetornaIdOrdemServico(conexao, u"51"_s, u"N'ADA"_s, u"C1"_s, u"01"_s, id);
    EXPECT_EQ(id, QString());

    banco.Executa(u"DROP TABLE OS_OSENCERRAMENTO"_s);
    banco.Executa(u"ALTER TABLE PEDIDOC DROP IDPEDIDOECOM"_s);
    TMensagensGravadas mensagens;
    funcoes::RetornaPedidoEcommerce(conexao, u"51"_s, u"SERV1"_s, u"01"_s, codigo);
    EXPECT_EQ(codigo, QString());
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(
        u"Erro ao verificar se o pedido foi emitido via Ecommerce: "_s));
}

} // namespace
