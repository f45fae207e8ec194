#include "core/session/UCadusuaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/Util.Propriedades.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCadusuaDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { CriaTabelasNucleo(banco, {u"CADUSUA"_s, u"ACESSOS"_s}); }

    /// A row with only the login name and the flags given: the rest takes the column defaults.
    void usuario(const QString &pUsuario, const QString &pOutros = QString(),
                 const QString &pValores = QString())
    {
        banco.Executa(
            u"INSERT INTO CADUSUA (USUARIO%1) VALUES ('%2'%3)"_s.arg(pOutros, pUsuario, pValores));
    }
    QVariant coluna(const QString &pUsuario, const QString &pColuna)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT "_s + pColuna + u" FROM CADUSUA WHERE USUARIO = :U"_s);
        qry.ParamByName(u"U"_s).AsString(pUsuario);
        qry.Open();
        return qry.Fields(0).AsVariant();
    }
    QStringList nomes(const std::optional<TColCadusua> &pLista)
    {
        QStringList resultado;
        for (const TCadusua &c : pLista.value())
            resultado << c.Usuario;
        return resultado;
    }

    TBancoDeTeste banco;
    TCadusuaDao dao{banco.Conexao()};
};

/// "Nome: De a para b" per property that differs; empty when equal.
QString diferencas(const TCadusua &pA, const TCadusua &pB)
{
    QStringList linhas;
    if (const auto d = Propriedades::diferencas(TObjetoConst(pA), TObjetoConst(pB), true))
        for (const TDiferenca &dif : *d)
            linhas << dif.Texto;
    return linhas.join(u'\n');
}

TCadusua usuarioCompleto()
{
    TCadusua c;
    c.Usuario = u"MARIA"_s;
    c.Senha = u"000000000000000065066067"_s;
    c.Nome = u"Maria da Conceição"_s;
    c.Alfa = TCadusuaDao::MarcadorAcessoTotal();
    c.Codempresa = u"01"_s;
    c.Percdescmax = 12.5;
    c.Prazomediomax = 45;
    c.Gerente = u"S"_s;
    c.Exibetelaboasvindas = u"N"_s; // CHAR(1): an empty text would come back as one blank
    c.Codopercautorizados = u"5102;5405;ação"_s;
    c.Digital1 = QByteArray("\x00\x81\x8d\xff\x00", 5);
    c.Digital3 = QByteArray(300, '\x90');
    c.TpLancBancario = u"1;2"_s;
    c.Version = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7, 123));
    c.HabilitaPrecodeCustoOrdProd = 1;
    c.IdUsuarioJava = 77;
    c.PercMaxDescCheckout = 3.25;
    c.GravarDAV = true;
    c.PesqClienteCPFCNPJ = true;
    c.ImprimeRelOutrasFiliais = 0;
    c.InformaTaxaJurosPrevenda = false;
    c.Alerta_Devolucao_Entrega = 2;
    return c;
}

} // namespace

TEST_F(TCadusuaDaoTest, IdaEVoltaGuardaSenhaEDigitaisComoEstao)
{
    const TCadusua gravado = usuarioCompleto();
    ASSERT_TRUE(dao.FInsere(gravado));
    const std::optional<TCadusua> lido = dao.FRetorna(u"MARIA"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Senha, gravado.Senha);
    EXPECT_EQ(lido->Digital1, gravado.Digital1);
    EXPECT_EQ(lido->Digital3, gravado.Digital3);
    EXPECT_EQ(lido->Codopercautorizados, gravado.Codopercautorizados);
    EXPECT_EQ(lido->Version, gravado.Version);
    // Whatever it was given, the customer-list permission is written by its own operations only.
    EXPECT_EQ(diferencas(*lido, gravado), QString());
}

TEST_F(TCadusuaDaoTest, ObjetoNovoGravaSeusPadroes)
{
    TCadusua novo;
    novo.Usuario = u"NOVO"_s;
    ASSERT_TRUE(dao.FInsere(novo));
    EXPECT_EQ(coluna(u"NOVO"_s, u"PERCMAXDESCCHECKOUT"_s).toDouble(), 0.0);
    EXPECT_EQ(coluna(u"NOVO"_s, u"INFORMATAXAJUROSPREVENDA"_s).toInt(), 1);
    EXPECT_EQ(coluna(u"NOVO"_s, u"IMPRIMERELOUTRASFILIAIS"_s).toInt(), 1);
    EXPECT_EQ(coluna(u"NOVO"_s, u"VERSION"_s).toDateTime(),
              QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Columns the DAO never writes keep the table's defaults.
    EXPECT_EQ(coluna(u"NOVO"_s, u"PERMISSAOABAPRECO"_s).toInt(), 1);
    EXPECT_TRUE(coluna(u"NOVO"_s, u"PERMISSAOLISTACLIENTES"_s).isNull());
}

TEST_F(TCadusuaDaoTest, LinhaComPadroesDaTabela)
{
    usuario(u"JOAO    "_s);
    const std::optional<TCadusua> lido = dao.FRetorna(u"JOAO    "_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Usuario, u"JOAO"_s);
    EXPECT_EQ(lido->Gerente, u"N"_s);
    EXPECT_EQ(lido->Tipospedidocancela, u"51/55/56"_s);
    EXPECT_EQ(lido->Precosaalterar, u"1/2/3/4/C/"_s);
    EXPECT_EQ(lido->Ativo, u"S"_s);
    EXPECT_EQ(lido->NivelPermissaoPesquisa, 3);
    EXPECT_TRUE(lido->ConsultaPedidosFaturados);
    EXPECT_FALSE(lido->PermissaoAbaPreco); // never read from the row
    EXPECT_FALSE(lido->Version.isValid());
    EXPECT_FALSE(dao.FRetorna(u"NINGUEM"_s));
}

TEST_F(TCadusuaDaoTest, ColunaOpcionalAusenteFicaComOValorDoObjetoNovo)
{
    banco.Executa({u"ALTER TABLE CADUSUA DROP IMPRIMERELOUTRASFILIAIS"_s,
                   u"ALTER TABLE CADUSUA DROP TPLANCBANCARIO"_s,
                   u"ALTER TABLE CADUSUA DROP HABILITAPRECODECUSTOORDPROD"_s});
    usuario(u"ANA"_s);
    const std::optional<TCadusua> lido = dao.FRetorna(u"ANA"_s);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ImprimeRelOutrasFiliais, 1);
    EXPECT_EQ(lido->TpLancBancario, QString());
    // The list read requires the production-order column.
    EXPECT_NE(mensagemDe([&] { dao.FRetornaColecao(QString(), true, false); }),
              u"(nada levantado)"_s);
}

TEST_F(TCadusuaDaoTest, ColecaoDeixaADMINDeForaOndeEleEstiver)
{
    struct Caso
    {
        const char *nome;
        QStringList usuarios;
        QStringList semAdmin;
    };
    const Caso casos[] = {
        {"primeiro", {u"ADMIN"_s, u"BETO"_s, u"CARLA"_s}, {u"BETO"_s, u"CARLA"_s}},
        {"no meio", {u"ADMIN"_s, u"ABEL"_s, u"ZECA"_s}, {u"ABEL"_s, u"ZECA"_s}},
        {"ultimo", {u"AAA"_s, u"AB"_s, u"ADMIN"_s}, {u"AAA"_s, u"AB"_s}},
        {"sozinho", {u"ADMIN"_s}, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM CADUSUA"_s);
        EXPECT_FALSE(dao.FRetornaColecao(QString(), false, false)) << "vazia dá nenhuma lista";
        for (const QString &u : caso.usuarios)
            usuario(u);
        EXPECT_EQ(nomes(dao.FRetornaColecao(QString(), false, false)), caso.semAdmin);
        QStringList todos = caso.usuarios;
        todos.sort();
        EXPECT_EQ(nomes(dao.FRetornaColecao(u"usuario"_s, true, false)), todos);
    }
}

TEST_F(TCadusuaDaoTest, ColecaoDeAtivosEOrdem)
{
    usuario(u"A"_s, u", NOME, ATIVO"_s, u", 'Zé', 'S'"_s);
    usuario(u"B"_s, u", NOME, ATIVO"_s, u", 'Ana', 'N'"_s);
    usuario(u"C"_s, u", NOME, ATIVO"_s, u", 'Bia', 'S'"_s);
    EXPECT_EQ(nomes(dao.FRetornaColecao(u"NOME"_s, true, false)),
              (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    EXPECT_EQ(nomes(dao.FRetornaColecao(u"NOME"_s, true, true)), (QStringList{u"C"_s, u"A"_s}));
    EXPECT_EQ(
        mensagemDe([&] { dao.FRetornaColecao(u"NOME; DELETE FROM CADUSUA"_s, true, true); }),
        u"Campo \"NOME; DELETE FROM CADUSUA\" não pertence à tabela CADUSUA."_s);
}

TEST_F(TCadusuaDaoTest, AtualizaSemTrocarOLoginEApaga)
{
    TCadusua c = usuarioCompleto();
    dao.FInsere(c);
    c.Nome = u"Maria Souza"_s;
    c.Digital1 = QByteArray("\x01\x02", 2);
    ASSERT_TRUE(dao.FUpdateColecao(TColCadusua{{c}}));
    EXPECT_EQ(diferencas(dao.FRetorna(u"MARIA"_s).value(), c), QString());
    ASSERT_TRUE(dao.FDeleta(u"MARIA"_s));
    EXPECT_FALSE(dao.FRetorna(u"MARIA"_s));
}

TEST_F(TCadusuaDaoTest, LoginComEspacoNaFrenteNaoViraOutroUsuario)
{
    TCadusua admin = usuarioCompleto();
    admin.Usuario = u"ADMIN"_s;
    admin.Senha = u"SENHADOADMIN"_s;
    dao.FInsere(admin);
    usuario(u" ADMIN"_s, u", SENHA"_s, u", 'OUTRA'"_s); // a row an older program let in

    TCadusua lido = dao.FRetorna(u" ADMIN"_s).value();
    EXPECT_EQ(lido.Usuario, u" ADMIN"_s);
    lido.Senha = u"TROCADA"_s;
    ASSERT_TRUE(dao.FUpdate(lido));
    EXPECT_EQ(coluna(u"ADMIN"_s, u"SENHA"_s).toString(), u"SENHADOADMIN"_s);
    EXPECT_EQ(coluna(u" ADMIN"_s, u"SENHA"_s).toString(), u"TROCADA"_s);
    EXPECT_EQ(dao.RetornaNivelAcesso(u" ADMIN"_s, u"PRODUTO"_s), 0);

    TCadusua novo = usuarioCompleto();
    novo.Usuario = u" JOSE"_s;
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(novo); }),
              u"O nome do usuário não pode começar com espaço."_s);
    EXPECT_FALSE(dao.FRetorna(u" JOSE"_s));
}

TEST_F(TCadusuaDaoTest, FalhaNaGravacaoNaoMostraASenha)
{
    TCadusua c = usuarioCompleto();
    dao.FInsere(c);
    const QString erro = mensagemDe([&] { dao.FInsere(c); });
    EXPECT_TRUE(
        erro.startsWith(u"Ocorreu um erro ao tentar inserir os dados da TCadusuaDao.\rMotivo: "_s))
        << erro.toStdString();
    c.Senha = u"SEGREDO-MUITO-LONGO-PARA-A-COLUNA"_s;
    const QString erroUpdate = mensagemDe([&] { dao.FUpdate(c); });
    EXPECT_TRUE(erroUpdate.startsWith(
        u"Ocorreu um erro ao tentar atualizar os dados da TCadusuaDao.\rMotivo: "_s));
    EXPECT_FALSE(erroUpdate.contains(u"SEGREDO"_s)) << erroUpdate.toStdString();
}

TEST_F(TCadusuaDaoTest, PermissaoDaListaDeClientes)
{
    usuario(u"A"_s);
    usuario(u"B"_s, u", PERMISSAOLISTACLIENTES"_s, u", 0"_s);
    usuario(u"C"_s);
    for (const char *u : {"A", "B", "C", "NINGUEM"})
        EXPECT_TRUE(dao.retornaPermissaoListaCliente(QString::fromLatin1(u)))
            << u << ": ninguém tem a permissão";
    dao.concedePermissaoListaClientes(u"C"_s);
    EXPECT_FALSE(dao.retornaPermissaoListaCliente(u"A"_s)); // null
    EXPECT_FALSE(dao.retornaPermissaoListaCliente(u"B"_s)); // 0
    EXPECT_TRUE(dao.retornaPermissaoListaCliente(u"C"_s));
    EXPECT_FALSE(dao.retornaPermissaoListaCliente(u"NINGUEM"_s));
    dao.retiraPermissaoListaClientes(u"C"_s);
    EXPECT_TRUE(dao.retornaPermissaoListaCliente(u"A"_s));
}

TEST_F(TCadusuaDaoTest, PermissoesPorColunaDeMuitosUsuarios)
{
    usuario(u"A"_s);
    usuario(u"B"_s);
    usuario(u"INATIVO"_s, u", ATIVO"_s, u", 'N'"_s);
    TCadusua a;
    a.Usuario = u"A"_s;
    a.PermissaoAbaPreco = false;
    a.Liberanfdevolucaocomdiferenca = -2;
    TCadusua b;
    b.Usuario = u"B"_s;
    b.PermissaoAbaPreco = true;
    ASSERT_TRUE(dao.GravaPermissaoUsuarios(u"PERMISSAOABAPRECO"_s, TColCadusua{{a, b}}));
    ASSERT_TRUE(dao.GravaPermissaoUsuarios(u"Liberanfdevolucaocomdiferenca"_s, TColCadusua{{a}}));
    EXPECT_EQ(coluna(u"A"_s, u"PERMISSAOABAPRECO"_s).toInt(), 0);
    EXPECT_EQ(coluna(u"B"_s, u"PERMISSAOABAPRECO"_s).toInt(), 1);
    EXPECT_EQ(coluna(u"A"_s, u"LIBERANFDEVOLUCAOCOMDIFERENCA"_s).toInt(), 2);

    const TColCadusua lidos = dao.RetornaUsuariosPermissao(u"PERMISSAOABAPRECO"_s);
    ASSERT_EQ(lidos.size(), 2);
    EXPECT_EQ(lidos.FRetorna(0).Usuario, u"A"_s);
    EXPECT_FALSE(lidos.FRetorna(0).PermissaoAbaPreco);
    EXPECT_TRUE(lidos.FRetorna(1).PermissaoAbaPreco);
    EXPECT_TRUE(dao.VerificaPermissao(u"B"_s, u"PERMISSAOABAPRECO"_s));
    EXPECT_TRUE(dao.VerificaPermissao(u"A"_s, u"LIBERANFDEVOLUCAOCOMDIFERENCA"_s));
    EXPECT_FALSE(dao.VerificaPermissao(u"NINGUEM"_s, u"PERMISSAOABAPRECO"_s));
    EXPECT_EQ(mensagemDe([&] { dao.VerificaPermissao(u"A"_s, u"SENHA FROM CADUSUA --"_s); }),
              u"Campo \"SENHA FROM CADUSUA --\" não pertence à tabela CADUSUA."_s);
}

TEST_F(TCadusuaDaoTest, NomesDosAtivosDaFilial)
{
    usuario(u"TODAS"_s);
    usuario(u"DA01"_s, u", CODEMPRESA"_s, u", '01'"_s);
    usuario(u"DA02"_s, u", CODEMPRESA"_s, u", '02'"_s);
    usuario(u"PARADO"_s, u", ATIVO"_s, u", 'N'"_s);
    QStringList nomes = dao.retornaColecaoNomes(u"01"_s);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{u"DA01"_s, u"TODAS"_s}));
}

TEST(TCadusuaDaoConfiguracaoTest, MarcadorDeAcessoTotalDaCompilacao)
{
    // The build setting TK_MARCADOR_ACESSO_TOTAL, at the value the shared databases hold.
    EXPECT_EQ(TCadusuaDao::MarcadorAcessoTotal(), u"73864"_s);
}

TEST_F(TCadusuaDaoTest, NivelDeAcessoPorOpcaoDoMenu)
{
    usuario(u"GER"_s, u", GERENTE"_s, u", 'S'"_s);
    usuario(u"TOTAL"_s, u", ALFA"_s, u", '"_s + TCadusuaDao::MarcadorAcessoTotal() + u"'"_s);
    usuario(u"COMUM"_s);
    usuario(u"PARADO"_s, u", ATIVO"_s, u", 'N'"_s);
    usuario(u"mestre"_s);
    banco.Executa(
        {u"INSERT INTO ACESSOS VALUES ('COMUM', 'TRV', 'PRODUTO', '2', 'Cadastros ->Produtos')"_s,
         u"INSERT INTO ACESSOS VALUES ('COMUM', 'TRV', 'CLIENTE', '4', 'Cadastros ->Clientes')"_s,
         u"INSERT INTO ACESSOS VALUES ('PARADO', 'TRV', 'PRODUTO', '3', 'Cadastros ->Produtos')"_s});
    struct Caso
    {
        const char *usuario;
        const char *opcao;
        int nivel;
    };
    const Caso casos[] = {
        {"ADMIN", "PRODUTO", 3},  {"MESTRE", "QUALQUER", 3}, {"GER", "PRODUTO", 3},
        {"TOTAL", "PRODUTO", 3},  {"COMUM", "PRODUTO", 2},   {"COMUM", "CLIENTE", 1},
        {"COMUM", "PEDIDO", 0},   {"PARADO", "PRODUTO", 0},  {"NINGUEM", "PRODUTO", 0},
        {"mestre", "PRODUTO", 0}, {"  ", "PRODUTO", 0},      {"COMUM", " ", 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.usuario) + "/" + caso.opcao);
        EXPECT_EQ(dao.RetornaNivelAcesso(QString::fromLatin1(caso.usuario),
                                         QString::fromLatin1(caso.opcao)),
                  caso.nivel);
    }
}

TEST_F(TCadusuaDaoTest, NivelIlegivelDaErroDeConsulta)
{
    usuario(u"COMUM"_s);
    banco.Executa(
        u"INSERT INTO ACESSOS VALUES ('COMUM', 'TRV', 'PRODUTO', 'X', 'Cadastros ->Produtos')"_s);
    const QString erro = mensagemDe([&] { dao.RetornaNivelAcesso(u"COMUM"_s, u"PRODUTO"_s); });
    EXPECT_TRUE(erro.startsWith(u"Houve um erro ao consultar o usuário.\r"_s))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(u"\rEBancoDados"_s)) << erro.toStdString();
}

TEST_F(TCadusuaDaoTest, MestreNaoLeATabela)
{
    banco.Executa({u"DROP TABLE ACESSOS"_s, u"DROP TABLE CADUSUA"_s});
    EXPECT_EQ(dao.RetornaNivelAcesso(u"MESTRE"_s, u"PRODUTO"_s), 3);
    EXPECT_TRUE(mensagemDe([&] {
                    dao.RetornaNivelAcesso(u"mestre"_s, u"PRODUTO"_s);
                }).startsWith(u"Houve um erro ao consultar o usuário.\r"_s));
}

TEST_F(TCadusuaDaoTest, TiposDeLancamentoBancario)
{
    usuario(u"A"_s, u", TPLANCBANCARIO"_s, u", '01;02'"_s);
    EXPECT_EQ(dao.RetornaCodTipoLan(u"A"_s), u"01;02"_s);
    EXPECT_EQ(dao.RetornaCodTipoLan(u"NINGUEM"_s), QString());
    EXPECT_EQ(dao.RetornaCodTipoLan(u"  "_s), QString());
}
