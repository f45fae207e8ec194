#include "security/users/CadUsua.h"
#include "security/users/DlgTpOperUsua.h"
#include "security/users/ImportaPermissao.h"
#include "security/users/PermissaoUsuario.h"

#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/session/UCadusuaDao.h"
#include "core/ui/ListagemTexto.h"
#include "platform/ui/TClientDataSet.h"
#include "security/login/DireitosMenu.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/MotorGravado.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Clientes = u"Cadastros ->Clientes ->Clientes"_s;

// The login's database (ADMIN, JOAO with rights in TRV and FAT, MARIA inactive) with the users
// ANA and BETO, a few operation types and the menu the rights grid is made from.
class TCadUsuariosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"INSERT INTO CADUSUA (USUARIO, ATIVO, SENHA) VALUES ('ANA', 'S', '"_s
                + funcoes::CodificaSenha(u"1"_s, 8) + u"')"_s,
            u"INSERT INTO CADUSUA (USUARIO, ATIVO, SENHA) VALUES ('BETO', 'S', '"_s
                + funcoes::CodificaSenha(u"2"_s, 8) + u"')"_s,
            u"DELETE FROM ACESSOMODULO"_s,
            u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('001', 'VENDA', 'S')"_s,
            u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('002', 'TROCA', 'S')"_s,
            u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('003', 'VELHA', 'N')"_s,
        });
        funcoes::UsuarioAtual = u"ADMIN"_s;
        auto *cadastros = menu.addMenu(u"C&adastros"_s);
        item(cadastros, u"&Usuários"_s, u"CadUsu"_s);
        auto *clientes = cadastros->addMenu(u"Clientes"_s);
        item(clientes, u"Clientes"_s, u"CadCli"_s);
        cadastros->addSeparator();
        item(cadastros, u"Pré-venda"_s, u"PreVen"_s)->setStatusTip(u"DAV"_s);
        item(cadastros, u"Meu menu"_s, u"MeuMenu"_s)->setProperty("Tag", -1);
        auto *movimentos = menu.addMenu(u"&Movimentos"_s);
        auto *inventario = movimentos->addMenu(u"Inventário"_s);
        item(inventario, u"Contagem de estoque com um nome bem longo para passar de sessenta"_s,
             u"InvCont"_s);
        item(&menu, u"S&air"_s, u"Sair"_s);
    }
    void TearDown() override { funcoes::UsuarioAtual.clear(); }

    static QAction *item(QWidget *pMenu, const QString &pTexto, const QString &pNome)
    {
        auto *acao = new QAction(pTexto, pMenu);
        acao->setObjectName(pNome);
        pMenu->addAction(acao);
        return acao;
    }

    std::unique_ptr<TCadUsuarios> tela()
    {
        auto cadastro = std::make_unique<TCadUsuarios>();
        cadastro->DefineMenuPrincipal(&menu);
        return cadastro;
    }

    /// Starts an inclusion of the user with a password.
    static void inclui(TCadUsuarios &pTela, const QString &pUsuario)
    {
        pTela.BtIncClick();
        pTela.Usuario->setText(pUsuario);
        pTela.Senha->setText(u"12"_s);
        pTela.ReSenha->setText(u"12"_s);
    }

    /// Loads a user in alteration, as typed and confirmed with Enter.
    static void altera(TCadUsuarios &pTela, const QString &pUsuario)
    {
        pTela.BtAltClick();
        pTela.Usuario->setText(pUsuario);
        pTela.MUltimaTecla = Qt::Key_Return;
        ASSERT_TRUE(pTela.FValidaUsuario());
        pTela.MUltimaTecla = 0;
    }

    /// Checks the box of a level (0 "Sem Acesso" to 3 "Acesso Total") on an option's row.
    static void marca(TCadUsuarios &pTela, const QString &pExtenso, int pNivel)
    {
        for (int l = 0; l < pTela.grdAcessos->rowCount(); ++l) {
            if (pTela.grdAcessos->item(l, 0)->text() == pExtenso) {
                if (pTela.grdAcessos->item(l, pNivel + 1)->checkState() != Qt::Checked)
                    pTela.EditaCelulaAcesso(l, pNivel + 1);
                return;
            }
        }
        ADD_FAILURE() << "sem a opção " << pExtenso.toStdString();
    }

    QString acessos(const QString &pUsuario)
    {
        return banco.Le(u"SELECT LIST(TRIM(SISTEMAC) || ':' || TRIM(OPCAOMENU) || '=' || "
                        "NIVELACESS, ' ') FROM (SELECT * FROM ACESSOS WHERE USUARIO = '"_s
                        + pUsuario + u"' ORDER BY SISTEMAC, OPCAOMENU)"_s);
    }
    QString modulos(const QString &pUsuario)
    {
        return banco.Le(u"SELECT LIST(TRIM(SISTEMAC) || '=' || TIPOACESSO, ' ') FROM (SELECT * "
                        "FROM ACESSOMODULO WHERE USUARIO = '"_s
                        + pUsuario + u"' ORDER BY SISTEMAC)"_s);
    }

    TBancoDoLogin banco;
    QMenuBar menu;
};

} // namespace

TEST_F(TCadUsuariosTest, TipoDeAcessoDerivadoDoMarcadorEDaLinhaDoModulo)
{
    const QString marcador = TCadusuaDao::MarcadorAcessoTotal();
    struct Caso
    {
        const char *nome;
        QString alfa;
        int tipoModulo; // -1: no ACESSOMODULO row
        int esperado;
    };
    const Caso casos[] = {
        {"marcador sem linha", marcador, -1, 0},
        {"sem marcador nem linha", QString(), -1, 2},
        {"linha tipo 0 sem marcador", QString(), 0, 1},
        {"linha tipo 0 com marcador", marcador, 0, 0},
        {"linha tipo 2 vence o marcador", marcador, 2, 2},
    };
    const QStringList legendas{u"&Total"_s, u"Total ao M&ódulo"_s, u"&Personalizado"_s};
    auto cadastro = tela();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"UPDATE CADUSUA SET ALFA = '"_s + caso.alfa + u"' WHERE USUARIO = 'ANA'"_s,
                       u"DELETE FROM ACESSOMODULO"_s});
        if (caso.tipoModulo >= 0)
            banco.Executa({u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'TRV', "_s
                           + QString::number(caso.tipoModulo) + u')'});
        const int tipo = cadastro->FRetornaTipoAcesso(u"ANA"_s);
        EXPECT_EQ(tipo, caso.esperado);
        cadastro->DefineTipoAcesso(tipo);
        EXPECT_EQ(cadastro->TipoAcesso->checkedButton()->text(), legendas[caso.esperado]);
    }
}

TEST_F(TCadUsuariosTest, GradeDeAcessosDoMenu)
{
    banco.Executa({u"INSERT INTO ACESSOS VALUES ('ANA', 'TRV', 'CADUSU', '2', 'x')"_s,
                   u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'INVCONT', '3', 'x')"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    altera(*cadastro, u"ANA"_s);
    cadastro->DefineTipoAcesso(2);
    QStringList linhas;
    for (const TLinhaAcesso &linha : cadastro->LinhasAcesso())
        linhas << linha.EXTENSO + u'|' + linha.OPCAOMENU + u'|' + QString::number(linha.Marca);
    // separators, S&air, DAV and tag -1 left out; levels of this module only
    EXPECT_EQ(linhas, (QStringList{
                          u"Cadastros ->Clientes ->Clientes|CADCLI|0"_s,
                          u"Cadastros ->Usuários|CADUSU|2"_s,
                          u"Movimentos ->Inventário ->Contagem de estoque com um nome bem longo "
                          "para passar de sessenta|INVCONT|0"_s,
                      }));
    EXPECT_TRUE(cadastro->grdAcessos->isVisibleTo(cadastro.get()));
    cadastro->DefineTipoAcesso(1);
    for (const TLinhaAcesso &linha : cadastro->LinhasAcesso())
        EXPECT_EQ(linha.Marca, 3);
    // a filter typed limits marking all to the rows shown
    cadastro->DefineTipoAcesso(2);
    cadastro->edtFiltrar->setText(u"CADASTROS"_s);
    EXPECT_EQ(cadastro->grdAcessos->rowCount(), 2);
    cadastro->rgpMarcarTodos->button(3)->setChecked(true);
    cadastro->btnAplicarPermissaoClick();
    QList<int> marcas;
    for (const TLinhaAcesso &linha : cadastro->LinhasAcesso())
        marcas << linha.Marca;
    EXPECT_EQ(marcas, (QList<int>{3, 3, 0}));
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TCadUsuariosTest, GravaOsTresTiposDeAcesso)
{
    struct Caso
    {
        const char *nome;
        int tipo;
        QString alfa;
        QString acessos;
        QString modulos;
    };
    const Caso casos[] = {
        {"total", 0, TCadusuaDao::MarcadorAcessoTotal(), QString(), QString()},
        {"total ao módulo", 1, QString(), QString(), u"TRV=1"_s},
        {"personalizado", 2, QString(), u"TRV:CADUSU=1 TRV:INVCONT=3"_s, u"TRV=2"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM CADUSUA WHERE USUARIO = 'PEDRO'"_s,
                       u"DELETE FROM ACESSOS WHERE USUARIO = 'PEDRO'"_s,
                       u"DELETE FROM ACESSOMODULO WHERE USUARIO = 'PEDRO'"_s,
                       u"INSERT INTO ACESSOS VALUES ('PEDRO', 'FAT', 'X', '3', 'x')"_s});
        TMensagensGravadas mensagens;
        auto cadastro = tela();
        inclui(*cadastro, u"PEDRO"_s);
        cadastro->DefineTipoAcesso(caso.tipo);
        if (caso.tipo == 2) {
            marca(*cadastro, u"Cadastros ->Usuários"_s, 1);
            marca(*cadastro, cadastro->LinhasAcesso().back().EXTENSO, 3);
        }
        cadastro->BtOkClick();
        EXPECT_TRUE(mensagens.todas().isEmpty()) << mensagens.todas().value(0).texto.toStdString();
        EXPECT_EQ(banco.Le(u"SELECT ALFA FROM CADUSUA WHERE USUARIO = 'PEDRO'"_s), caso.alfa);
        QString esperado = caso.acessos.isEmpty() ? u"FAT:X=3"_s : u"FAT:X=3 "_s + caso.acessos;
        EXPECT_EQ(acessos(u"PEDRO"_s), esperado);
        EXPECT_EQ(modulos(u"PEDRO"_s), caso.modulos);
        EXPECT_TRUE(cadastro->MOpcao.isEmpty());
    }
    // descriptions are cut to 60 characters
    EXPECT_EQ(banco.Le(u"SELECT CHAR_LENGTH(EXTENSO) FROM ACESSOS WHERE OPCAOMENU = 'INVCONT'"_s),
              u"60"_s);
}

TEST_F(TCadUsuariosTest, NovoUsuarioComOsPadroesDaTela)
{
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    inclui(*cadastro, u"PEDRO"_s);
    EXPECT_TRUE(cadastro->ckAlteraDescProd->isChecked());
    EXPECT_TRUE(cadastro->MudarDataNao->isChecked());
    cadastro->Tipo51->setChecked(true);
    cadastro->Tipo55->setChecked(true);
    cadastro->PrazoMedioMax->setText(u"30,7"_s);
    cadastro->PercDescMax->setText(u"12,5"_s);
    cadastro->BtOkClick();
    ASSERT_TRUE(mensagens.todas().isEmpty());
    EXPECT_EQ(banco.Le(u"SELECT ATIVO || PODEMEXERDATA || ALTERADESCPRODORC || IMPRIMEVENDAAPRAZO "
                       "|| PERMISSAOABAPRECO || '|' || TIPOSPEDIDOCANCELA || '|' || PRAZOMEDIOMAX "
                       "|| '|' || CAST(PERCDESCMAX * 10 AS INTEGER) FROM CADUSUA WHERE USUARIO = "
                       "'PEDRO'"_s),
              u"NNSS1|51/55/|30|125"_s);
    EXPECT_EQ(funcoes::DecodificaSenha(
                  banco.Le(u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'PEDRO'"_s), 8)
                  .trimmed(),
              u"12"_s);

    // none checked gives an empty list; a stored 51/55/56 checks both
    banco.Executa({u"UPDATE CADUSUA SET TIPOSPEDIDOCANCELA = '51/55/56' WHERE USUARIO = 'ANA'"_s});
    altera(*cadastro, u"ANA"_s);
    EXPECT_TRUE(cadastro->Tipo51->isChecked());
    EXPECT_TRUE(cadastro->Tipo55->isChecked());
    cadastro->Tipo51->setChecked(false);
    cadastro->Tipo55->setChecked(false);
    cadastro->Senha->setText(u"1"_s);
    cadastro->ReSenha->setText(u"1"_s);
    cadastro->BtOkClick();
    EXPECT_EQ(banco.Le(u"SELECT COALESCE(TIPOSPEDIDOCANCELA, 'nulo') FROM CADUSUA WHERE USUARIO "
                       "= 'ANA'"_s),
              QString());
}

TEST_F(TCadUsuariosTest, ChecagensDoUsuarioEDaSenha)
{
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    cadastro->BtIncClick();
    cadastro->Usuario->setText(u"ANA"_s);
    EXPECT_FALSE(cadastro->FValidaUsuario());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário já cadastrado."_s});
    mensagens.respondePerguntas({true});
    cadastro->BtCancelarClick();
    EXPECT_EQ(mensagens.perguntas(), QStringList{u"Deseja realmente abortar esta operação?"_s});
    mensagens.limpa();

    cadastro->BtAltClick();
    cadastro->Usuario->setText(u"ADMIN"_s);
    EXPECT_FALSE(cadastro->FValidaUsuario());
    cadastro->Usuario->setText(u"ZE"_s);
    EXPECT_FALSE(cadastro->FValidaUsuario());
    EXPECT_EQ(mensagens.alertas(), (QStringList{u"Usuário ADMIN não pode ser alterado/excluido."_s,
                                                u"Usuário não encontrado."_s}));
    mensagens.limpa();

    // four wrong retypes: three times the short message, then the long one
    cadastro->Usuario->setText(u"ANA"_s);
    cadastro->MUltimaTecla = Qt::Key_Return;
    ASSERT_TRUE(cadastro->FValidaUsuario());
    cadastro->Senha->setText(u"1"_s);
    ASSERT_TRUE(cadastro->FValidaSenha());
    for (int i = 0; i < 4; ++i) {
        cadastro->ReSenha->setText(u"2"_s);
        EXPECT_FALSE(cadastro->FConfereSenha());
    }
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Senhas incompatíveis."_s, u"Senhas incompatíveis."_s,
                           u"Senhas incompatíveis."_s,
                           u"Senhas incompatíveis. Por favor tente de novo."_s}));
    mensagens.limpa();
    cadastro->Senha->clear();
    EXPECT_FALSE(cadastro->FValidaSenha());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"A senha não pode ficar em branco."_s});
}

TEST_F(TCadUsuariosTest, SenhaRepetidaSoComARegraLigada)
{
    banco.Executa({u"UPDATE CADUSUA SET SENHA = '"_s + funcoes::CodificaSenha(u"77"_s, 8)
                   + u"' WHERE USUARIO = 'BETO'"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    inclui(*cadastro, u"PEDRO"_s);
    cadastro->Senha->setText(u"77"_s);
    EXPECT_TRUE(cadastro->FValidaSenha());
    TCadUsuarios::DefineSenhaUnica(true);
    EXPECT_FALSE(cadastro->FValidaSenha());
    TCadUsuarios::DefineSenhaUnica(false);
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"A senha informada já está sendo utilizada por outro usuário."_s});
}

TEST_F(TCadUsuariosTest, FalhaNosAcessosNaoGravaNada)
{
    banco.Executa({u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'TRV', 2)"_s,
                   u"INSERT INTO ACESSOS VALUES ('ANA', 'TRV', 'CADUSU', '1', 'x')"_s,
                   u"INSERT INTO CDOPERC_CADUSUA VALUES ('001', 'ANA')"_s,
                   u"UPDATE CADUSUA SET NOME = 'Ana' WHERE USUARIO = 'ANA'"_s});
    banco.Executa({u"CREATE EXCEPTION E_ACESSO_TESTE 'acesso recusado'"_s});
    banco.Executa({u"CREATE TRIGGER ACESSOS_TESTE FOR ACESSOS BEFORE INSERT AS BEGIN IF "
                   "(NEW.OPCAOMENU = 'INVCONT') THEN EXCEPTION E_ACESSO_TESTE; END"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    altera(*cadastro, u"ANA"_s);
    cadastro->Nome->setText(u"Ana Maria"_s);
    marca(*cadastro, cadastro->LinhasAcesso().back().EXTENSO, 3);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFDlgTpOperUsua &>(pDialogo);
        dialogo.AlternaMarca(2);
        dialogo.BtOk->click();
    });
    cadastro->BtAtivaTpOperUsuaClick();
    cadastro->BtOkClick();
    ASSERT_EQ(mensagens.erros().size(), 1);
    EXPECT_TRUE(mensagens.erros().at(0).startsWith(u"Erro ao gravar os Acessos.\rMotivo: "_s));
    EXPECT_EQ(banco.Le(u"SELECT NOME FROM CADUSUA WHERE USUARIO = 'ANA'"_s), u"Ana"_s);
    EXPECT_EQ(acessos(u"ANA"_s), u"TRV:CADUSU=1"_s);
    EXPECT_EQ(modulos(u"ANA"_s), u"TRV=2"_s);
    EXPECT_EQ(banco.Le(u"SELECT LIST(CODOPER) FROM CDOPERC_CADUSUA WHERE USUARIO = 'ANA'"_s),
              u"001"_s);
    // the edit stays open for another try
    EXPECT_EQ(cadastro->MOpcao, u"A"_s);
}

TEST_F(TCadUsuariosTest, TiposDeOperacaoGravadosComOUsuario)
{
    banco.Executa({u"INSERT INTO CDOPERC_CADUSUA VALUES ('001', 'ANA')"_s,
                   u"INSERT INTO CDOPERC_CADUSUA VALUES ('003', 'ANA')"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    auto tipos = [this] {
        return banco.Le(u"SELECT LIST(CODOPER, '/') FROM (SELECT CODOPER FROM CDOPERC_CADUSUA "
                        "WHERE USUARIO = 'ANA' ORDER BY CODOPER)"_s);
    };
    // never opened: the rows stay, the inactive type's included
    altera(*cadastro, u"ANA"_s);
    cadastro->BtOkClick();
    EXPECT_EQ(tipos(), u"001/003"_s);
    // marking and cancelling changes nothing
    altera(*cadastro, u"ANA"_s);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFDlgTpOperUsua &>(pDialogo);
        EXPECT_EQ(dialogo.GridDados->rowCount(), 3); // titles and the two active types
        dialogo.AlternaMarca(2);
        dialogo.BtCancela->click();
    });
    cadastro->BtAtivaTpOperUsuaClick();
    cadastro->BtOkClick();
    EXPECT_EQ(tipos(), u"001/003"_s);
    // a confirmed choice replaces every row of the user
    altera(*cadastro, u"ANA"_s);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFDlgTpOperUsua &>(pDialogo);
        dialogo.AlternaMarca(2);
        dialogo.BtOk->click();
    });
    cadastro->BtAtivaTpOperUsuaClick();
    cadastro->BtOkClick();
    EXPECT_EQ(tipos(), u"001/002"_s);
    // all marks removed: the user ends unrestricted
    altera(*cadastro, u"ANA"_s);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFDlgTpOperUsua &>(pDialogo);
        dialogo.AlternaMarca(1);
        dialogo.AlternaMarca(2);
        dialogo.BtOk->click();
    });
    cadastro->BtAtivaTpOperUsuaClick();
    cadastro->BtOkClick();
    EXPECT_EQ(tipos(), QString());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TCadUsuariosTest, ExclusaoDesativacaoERecusas)
{
    banco.Executa({
        u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('CAIXA', 'S')"_s,
        u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('MESTRE', 'S')"_s,
        u"INSERT INTO OPERADOR (CODOPERADOR, NOME, USUARIO, ATIVO) VALUES ('01', 'Caixa', 'CAIXA', 'S')"_s,
        u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO) VALUES ('X', 'X', 'I', 'BETO')"_s,
        u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'X', '3', 'x')"_s,
        u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'FAT', 1)"_s,
        u"INSERT INTO CDOPERC_CADUSUA VALUES ('001', 'ANA')"_s,
    });
    auto exclui = [this](const QString &pUsuario, std::initializer_list<bool> pRespostas) {
        TMensagensGravadas mensagens;
        mensagens.respondePerguntas(pRespostas);
        auto cadastro = tela();
        cadastro->Usuario->setText(pUsuario);
        cadastro->BtExcClick();
        cadastro->Usuario->setText(pUsuario);
        cadastro->MUltimaTecla = Qt::Key_Return;
        cadastro->FValidaUsuario();
        QStringList textos;
        for (const TMensagemGravada &m : mensagens.todas())
            textos << m.texto;
        return textos;
    };
    EXPECT_EQ(exclui(u"MESTRE"_s, {}), QStringList{u"Este usuário não pode ser apagado."_s});
    EXPECT_EQ(exclui(u"CAIXA"_s, {}), QStringList{u"Este usuário está ligado a um operador."_s});
    EXPECT_EQ(banco.Le(u"SELECT ATIVO FROM CADUSUA WHERE USUARIO = 'CAIXA'"_s), u"S"_s);
    // a user with log rows is only deactivated
    EXPECT_EQ(exclui(u"BETO"_s, {true}),
              QStringList{u"Usuário possui movimentos, não podendo assim ser excluído.\rDeseja "
                          "colocá-lo em situação 'Desativado'?"_s});
    EXPECT_EQ(banco.Le(u"SELECT ATIVO FROM CADUSUA WHERE USUARIO = 'BETO'"_s), u"N"_s);
    EXPECT_EQ(exclui(u"ANA"_s, {false}), QStringList{u"Confirma exclusão do usuário \"ANA\"?"_s});
    EXPECT_EQ(banco.Le(u"SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'ANA'"_s), u"1"_s);
    exclui(u"ANA"_s, {true});
    EXPECT_EQ(banco.Le(u"SELECT (SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'ANA') + (SELECT "
                       "COUNT(*) FROM ACESSOS WHERE USUARIO = 'ANA') + (SELECT COUNT(*) FROM "
                       "ACESSOMODULO WHERE USUARIO = 'ANA') + (SELECT COUNT(*) FROM "
                       "CDOPERC_CADUSUA WHERE USUARIO = 'ANA') FROM RDB$DATABASE"_s),
              u"0"_s);
}

TEST_F(TCadUsuariosTest, ReplicacaoCopiaOsAcessosDoModuloAosMarcados)
{
    banco.Executa({
        u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('CARLA', 'S')"_s,
        u"INSERT INTO ACESSOS VALUES ('ANA', 'TRV', 'VELHA', '1', 'x')"_s,
        u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'FICA', '2', 'x')"_s,
        u"INSERT INTO ACESSOS VALUES ('CARLA', 'TRV', 'NAOMEXE', '2', 'x')"_s,
    });
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    altera(*cadastro, u"JOAO"_s);
    marca(*cadastro, u"Cadastros ->Usuários"_s, 3);
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TFrmPermUsua &>(pDialogo);
        QStringList usuarios;
        for (int l = 0; l < dialogo.DBGPermissao->rowCount(); ++l)
            usuarios << dialogo.DBGPermissao->item(l, 1)->text();
        EXPECT_EQ(usuarios, (QStringList{u"ANA"_s, u"BETO"_s, u"CARLA"_s, u"JOAO"_s}));
        dialogo.AlternaMarca(0, 0);
        dialogo.AlternaMarca(1, 0);
        dialogo.AlternaMarca(1, 1); // the user column changes nothing
        dialogo.BtOk->click();
    });
    cadastro->BtAcessoClick();
    cadastro->BtOkClick();
    ASSERT_TRUE(mensagens.todas().isEmpty()) << mensagens.todas().value(0).texto.toStdString();
    const QString joao = acessos(u"JOAO"_s);
    EXPECT_EQ(joao, u"FAT:ATUALBD1=3 TRV:CADUSU=3"_s);
    EXPECT_EQ(acessos(u"ANA"_s), u"FAT:FICA=2 TRV:CADUSU=3"_s);
    EXPECT_EQ(acessos(u"BETO"_s), u"TRV:CADUSU=3"_s);
    EXPECT_EQ(acessos(u"CARLA"_s), u"TRV:NAOMEXE=2"_s);
    EXPECT_EQ(modulos(u"ANA"_s) + u'|' + modulos(u"BETO"_s) + u'|' + modulos(u"CARLA"_s),
              u"TRV=2|TRV=2|"_s);
    // a cancelled edit unmarks the list
    cadastro->BtCancelarClick();
    for (const TPermissaoReplicacao &linha : cadastro->SdsPermissao)
        EXPECT_EQ(linha.MARCADOR, u"D"_s);
}

TEST_F(TCadUsuariosTest, ImportacaoPorModuloOuDeTodos)
{
    banco.Executa({
        u"INSERT INTO ACESSOS VALUES ('ANA', 'TRV', 'CADUSU', '1', 'x')"_s,
        u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'NFE', '2', 'x')"_s,
        u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'TRV', 2)"_s,
        u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'FAT', 1)"_s,
        u"INSERT INTO ACESSOS VALUES ('BETO', 'VEN', 'FICA', '3', 'x')"_s,
        u"INSERT INTO ACESSOS VALUES ('BETO', 'TRV', 'SAI', '3', 'x')"_s,
        u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('  ', 'S')"_s,
    });
    auto importa = [](bool pSomenteModulo, std::initializer_list<bool> pRespostas) {
        TMensagensGravadas mensagens;
        mensagens.respondePerguntas(pRespostas);
        TFImportaPermissao dialogo(nullptr, u"BETO"_s);
        QStringList usuarios;
        for (int l = 0; l < dialogo.GridUsuarios->rowCount(); ++l)
            usuarios << dialogo.GridUsuarios->item(l, 1)->text();
        EXPECT_EQ(usuarios, (QStringList{u"ADMIN"_s, u"ANA"_s, u"JOAO"_s, u"MARIA"_s}));
        dialogo.BtOkClick();
        EXPECT_EQ(mensagens.alertas(),
                  QStringList{u"Selecione o usuário para importar os acessos!"_s});
        dialogo.EscolheLinha(1);
        dialogo.rbSomenteModulo->setChecked(pSomenteModulo);
        dialogo.BtOkClick();
        return dialogo.result();
    };
    EXPECT_EQ(importa(true, {false}), QDialog::Rejected);
    EXPECT_EQ(acessos(u"BETO"_s), u"TRV:SAI=3 VEN:FICA=3"_s);
    EXPECT_EQ(importa(true, {true}), QDialog::Accepted);
    EXPECT_EQ(acessos(u"BETO"_s), u"TRV:CADUSU=1 VEN:FICA=3"_s);
    EXPECT_EQ(modulos(u"BETO"_s), u"TRV=2"_s);
    EXPECT_EQ(importa(false, {true}), QDialog::Accepted);
    EXPECT_EQ(acessos(u"BETO"_s), u"FAT:NFE=2 TRV:CADUSU=1"_s);
    EXPECT_EQ(modulos(u"BETO"_s), u"FAT=1 TRV=2"_s);
}

TEST_F(TCadUsuariosTest, BotoesPeloNivelDeAcesso)
{
    struct Caso
    {
        QString nivel;
        bool inc, alt, exc, lista, pesq;
    };
    const Caso casos[] = {
        {u"3"_s, true, true, true, true, true},
        {u"2"_s, true, true, false, true, true},
        {u"1"_s, false, false, false, false, true},
        {u"0"_s, false, false, false, false, false},
    };
    funcoes::UsuarioAtual = u"JOAO"_s;
    funcoes::CarregaTabelaAcessos(banco.Conexao());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nivel.toStdString());
        funcoes::DefineNivelFormsAcesso(u"0"_s);
        funcoes::TabelaAcessos().Append();
        funcoes::TabelaAcessos().FieldByName(u"FORM"_s).setAsString(u"CADUSUARIOS"_s);
        funcoes::TabelaAcessos().FieldByName(u"NIVEL"_s).setAsString(caso.nivel);
        funcoes::TabelaAcessos().Post();
        auto cadastro = tela();
        EXPECT_EQ(cadastro->BtInc->isEnabled(), caso.inc);
        EXPECT_EQ(cadastro->BtAlt->isEnabled(), caso.alt);
        EXPECT_EQ(cadastro->BtExc->isEnabled(), caso.exc);
        EXPECT_EQ(cadastro->BtLista->isEnabled(), caso.lista);
        EXPECT_EQ(cadastro->BtPesq->isEnabled(), caso.pesq);
        EXPECT_EQ(cadastro->btnConsultar->isEnabled(), caso.pesq);
        funcoes::TabelaAcessos().Close();
        funcoes::CarregaTabelaAcessos(banco.Conexao());
    }
    // only ADMIN and MESTRE may change a user's branch
    auto cadastro = tela();
    cadastro->BtIncClick();
    EXPECT_FALSE(cadastro->CodEmpresa->isEnabled());
}

TEST_F(TCadUsuariosTest, CodigosCompletadosAntesDaBusca)
{
    banco.Executa({u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'VENDEDOR SETE')"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    inclui(*cadastro, u"PEDRO"_s);
    cadastro->CodVendedor->setText(u"7"_s);
    cadastro->CodVendedorExit();
    EXPECT_EQ(cadastro->CodVendedor->text(), u"0007"_s);
    EXPECT_EQ(cadastro->MostraVendedor->currentText(), u"VENDEDOR SETE"_s);
    cadastro->CodVendedor->setText(u"8"_s);
    cadastro->CodVendedorExit();
    EXPECT_TRUE(cadastro->CodVendedor->text().isEmpty());
    cadastro->CodEmpresa->setText(u"1"_s);
    cadastro->CodEmpresaExit();
    EXPECT_EQ(cadastro->CodEmpresa->text(), u"01"_s);
    // every branch: the other branches' reports are allowed and the box locked
    cadastro->chkImpOutrasFiliais->setChecked(false);
    cadastro->CodEmpresa->clear();
    EXPECT_TRUE(cadastro->chkImpOutrasFiliais->isChecked());
    EXPECT_FALSE(cadastro->chkImpOutrasFiliais->isEnabled());
    cadastro->CodEmpresa->setText(u"02"_s);
    EXPECT_TRUE(cadastro->chkImpOutrasFiliais->isEnabled());
    EXPECT_TRUE(cadastro->chkImpOutrasFiliais->isChecked());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Código Vendedor não cadastrado."_s});
}

TEST_F(TCadUsuariosTest, ListaDosAcessosDeTodosOsUsuarios)
{
    banco.Executa({u"DELETE FROM ACESSOS"_s,
                   u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'CADCLI', '1', 'Clientes')"_s,
                   u"INSERT INTO ACESSOS VALUES ('ANA', 'FAT', 'CADPRO', '3', 'Produtos')"_s,
                   u"INSERT INTO ACESSOS VALUES ('ANA', 'TRV', 'CADUSU', '2', 'Usuarios')"_s});
    TMotorGravado motor;
    ListagemTexto::Define([&](TFbConexao &, QWidget *, const TListagemTexto &pListagem) {
        EXPECT_EQ(pListagem.Titulo, u"Relatório de Usuários"_s);
        EXPECT_EQ(pListagem.LarguraPagina, 130);
        pListagem.Corpo(motor);
        return true;
    });
    auto cadastro = tela();
    cadastro->BtListaClick();
    ListagemTexto::Define({});
    EXPECT_EQ(
        motor.linhas,
        (QStringList{u"ANA"_s.leftJustified(13) + u"FAT"_s.leftJustified(10)
                         + u"CADCLI"_s.leftJustified(15) + u"1"_s.leftJustified(10) + u"Clientes"_s,
                     QString(23, u' ') + u"CADPRO"_s.leftJustified(15) + u"3"_s.leftJustified(10)
                         + u"Produtos"_s,
                     QString(13, u' ') + u"TRV"_s.leftJustified(10) + u"CADUSU"_s.leftJustified(15)
                         + u"2"_s.leftJustified(10) + u"Usuarios"_s}));
}

TEST_F(TCadUsuariosTest, SomenteNoServidor)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (ACESSACADUSUARIOSOMENTESERVIDOR) VALUES ('S')"_s});
    TMensagensGravadas mensagens;
    auto cadastro = tela();
    // the test database is a file this process opens: the server itself
    EXPECT_TRUE(cadastro->PVerificaSomenteServidor());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}
