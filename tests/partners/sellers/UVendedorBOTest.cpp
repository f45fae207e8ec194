#include "partners/sellers/UVendedorBO.h"

#include "core/funcoes/funcoes.Estado.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasEscrita.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

/// A seller row: code, type, responsible seller (0 for none), supervisor, links allowed.
QString vendedorVendedorBO(const QString &pCodigo, const QString &pTipo, int pResponsavel = 0,
                           const QString &pSupervisor = {}, const QString &pLinks = u"NULL"_s)
{
    return u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO, CODVENDEDORRESPONSAVEL,"
           u" CODSUPERVISOR, LINKSFORCAVENDAPREPOSTOS, SENHATRANSF) VALUES ('%1', 'NOME %1', '%2',"
           u" 'S', %3, '%4', %5, 'ab12')"_s.arg(pCodigo, pTipo,
                                                pResponsavel ? QString::number(pResponsavel)
                                                             : u"NULL"_s,
                                                pSupervisor, pLinks);
}

TEST(TVendedorBOTest, CodigoNovoGravacaoEDesativacaoDosPrepostos)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM VENDEND"_s);
    TVendedorBO bo(banco.Conexao());
    TVendedor novo;
    novo.Nome = u"PRIMEIRO"_s;
    novo.Ativo = u"S"_s;
    EXPECT_EQ(bo.Grava(novo, true, true), u"0001"_s);

    banco.Executa({vendedorVendedorBO(u"0041"_s, u"V"_s), vendedorVendedorBO(u"0010"_s, u"P"_s, 41),
                   vendedorVendedorBO(u"0011"_s, u"P"_s, 41),
                   vendedorVendedorBO(u"0012"_s, u"P"_s, 1),
                   u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('X1', 'A MAO')"_s});
    EXPECT_EQ(bo.Grava(novo, true, true), u"0042"_s);

    TVendedorDaoImpl dao(banco.Conexao());
    TVendedor chefe = *dao.FRetorna(u"0041"_s, false);
    chefe.Ativo = u"S"_s;
    chefe.Senhatransf = QString(); // the field shows nothing: the stored one must stay
    bo.Grava(chefe, false, false);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, ATIVO, SENHATRANSF FROM VENDEND"
                                        u" WHERE CODVENDEDOR IN ('0010', '0011', '0012', '0041')"
                                        u" ORDER BY 1"_s),
              (QStringList{u"0010|S|ab12"_s, u"0011|S|ab12"_s, u"0012|S|ab12"_s,
                           u"0041|S|ab12"_s}));

    chefe.Ativo = u"N"_s;
    chefe.Senhatransf = u"nova"_s;
    bo.Grava(chefe, false, true);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, ATIVO, SENHATRANSF FROM VENDEND"
                                        u" WHERE CODVENDEDOR IN ('0010', '0011', '0012', '0041')"
                                        u" ORDER BY 1"_s),
              (QStringList{u"0010|N|ab12"_s, u"0011|N|ab12"_s, u"0012|S|ab12"_s,
                           u"0041|N|nova"_s}));
}

TEST(TVendedorBOTest, LinksDePrepostosESupervisoresEmLaco)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM VENDEND"_s, vendedorVendedorBO(u"0001"_s, u"V"_s, 0, {}, u"3"_s),
                   vendedorVendedorBO(u"0002"_s, u"P"_s, 1),
                   vendedorVendedorBO(u"0003"_s, u"P"_s, 1),
                   vendedorVendedorBO(u"0004"_s, u"P"_s, 1), vendedorVendedorBO(u"0005"_s, u"V"_s),
                   vendedorVendedorBO(u"0006"_s, u"P"_s, 5)});
    TVendedorBO bo(banco.Conexao());
    EXPECT_EQ(bo.FSemLinksParaPreposto(u"1"_s, u"0009"_s),
              u"O vendedor 0001 - NOME 0001 não possui links disponíveis para um novo cadastro de"
              u" presposto."_s);
    // One of the three agents on screen is not a further one.
    EXPECT_EQ(bo.FSemLinksParaPreposto(u"0001"_s, u"0002"_s), QString());
    // No limit set: any number of agents.
    EXPECT_EQ(bo.FSemLinksParaPreposto(u"0005"_s, u"0009"_s), QString());

    banco.Executa({vendedorVendedorBO(u"0011"_s, u"S"_s, 0, u"0012"_s),
                   vendedorVendedorBO(u"0012"_s, u"S"_s, 0, u"0013"_s),
                   vendedorVendedorBO(u"0013"_s, u"S"_s, 0, u"0012"_s),
                   vendedorVendedorBO(u"0014"_s, u"S"_s, 0, u"0015"_s),
                   vendedorVendedorBO(u"0015"_s, u"S"_s)});
    struct Caso
    {
        const char *nome;
        QString supervisor;
        QString vendedor;
        bool recusado;
    };
    const Caso casos[] = {{"laco que nao passa pelo vendedor", u"0011"_s, u"0020"_s, true},
                          {"vendedor na rede do supervisor", u"0014"_s, u"0015"_s, true},
                          {"cadeia que termina", u"0014"_s, u"0020"_s, false},
                          {"supervisor inexistente", u"0099"_s, u"0020"_s, false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(bo.FSupervisorNaRede(caso.supervisor, caso.vendedor), caso.recusado);
    }
}

TEST(TVendedorBOTest, ExclusaoRecusadaOuTrocadaPorDesativacao)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM VENDEND"_s, vendedorVendedorBO(u"0001"_s, u"V"_s),
                   vendedorVendedorBO(u"0002"_s, u"V"_s), vendedorVendedorBO(u"0003"_s, u"V"_s)});
    for (int i = 1; i <= 12; ++i)
        banco.Executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODVENDEND1) VALUES"
                      u" ('C%1', 'CLIENTE %1', '0001')"_s.arg(i, 2, 10, QChar(u'0')));
    banco.Executa(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR) VALUES"
                  u" ('01', '000001', '0002')"_s);
    TVendedorBO bo(banco.Conexao());
    TMensagensGravadas mensagens;

    EXPECT_FALSE(bo.PExclui(u"0001"_s));
    ASSERT_EQ(mensagens.alertas().size(), 1);
    const QStringList linhas = mensagens.alertas().first().split(u'\n');
    EXPECT_EQ(linhas.first(),
              u"O vendedor não pode ser excluído porque está vinculado ao(s) cliente(s) abaixo:"_s);
    EXPECT_EQ(linhas.filter(u"-CLIENTE "_s).size(), 10);
    EXPECT_EQ(linhas.last(), u"OBS: Listagem limitada a 10 registros por vez."_s);

    mensagens.respondePerguntas({true});
    EXPECT_FALSE(bo.PExclui(u"0002"_s));
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Processo abortado. Existe(m) orçamento para este vendedor, deseja"
                          u" desativa-lo? "_s});

    mensagens.respondePerguntas({true});
    EXPECT_TRUE(bo.PExclui(u"0003"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, ATIVO FROM VENDEND ORDER BY 1"_s),
              (QStringList{u"0001|S"_s, u"0002|N"_s}));
}

TEST(TVendedorBOTest, IntegracaoSoComAChaveLigadaELinksEmBrancoNulos)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM VENDEND"_s);
    CriaTabelasEscrita(banco, {u"MVINTEG"_s});
    TVendedorBO bo(banco.Conexao());
    TVendedor vendedor;
    vendedor.Nome = u"SEM INTEGRACAO"_s;
    TGravacaoVendedor gravacao;
    gravacao.Inclusao = true;
    EXPECT_EQ(bo.Grava(vendedor, gravacao), u"0001"_s);
    EXPECT_TRUE(linhasDe(banco.Conexao(), u"SELECT ACAO FROM MVINTEG"_s).isEmpty());

    bo.DefineIntegracao(true);
    funcoes::DataMovimentoAtual = u"20/03/2024"_s;
    const auto limpa = qScopeGuard([] { funcoes::DataMovimentoAtual.clear(); });
    vendedor.Nome = u"INTEGRADO"_s;
    EXPECT_EQ(bo.Grava(vendedor, gravacao), u"0002"_s);
    vendedor.Codvendedor = u"0002"_s;
    gravacao.Inclusao = false;
    gravacao.LinksForcaVendaPrepostos = 0; // typed 0: no agent at all, unlike a blank
    gravacao.ApagaNiveis = true;
    banco.Executa(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR,"
                  u" COMISSAOPERCENTUAL) VALUES ('0002', 1, 0, 5)"_s);
    bo.Grava(vendedor, gravacao);
    EXPECT_TRUE(linhasDe(banco.Conexao(), u"SELECT NIVEL FROM COMISSAONIVEL"_s).isEmpty());
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({true});
    EXPECT_TRUE(bo.PExclui(u"0001"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT TABELA, CHAVE, ACAO FROM MVINTEG ORDER BY 2, 3"_s),
              (QStringList{u"VENDEND|0001|E"_s, u"VENDEND|0002|A"_s, u"VENDEND|0002|I"_s}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, CODVENDEDORRESPONSAVEL,"
                                        u" LINKSFORCAVENDAPREPOSTOS FROM VENDEND"_s),
              QStringList{u"0002||0"_s});
}

} // namespace
