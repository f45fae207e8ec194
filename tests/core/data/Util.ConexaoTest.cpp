#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "core/util/Util.WindowsRegistry.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Enum::TModuloSistema;

namespace {
QString embaralha(const QString &pTexto)
{
    return Util::Criptografia::TCriptografia::get().encriptaString(pTexto, 32);
}

/// The application folder and the current module of one test, restored afterwards.
class TAmbiente
{
public:
    explicit TAmbiente(TModuloSistema pModulo = TModuloSistema::TRV)
    {
        PastaAplicacao::DefineCaminho(pasta.Caminho());
        Util::GlobalVAR::DefineModuloSistemaAtual(pModulo);
        qputenv("TARNOVELISK_REGISTRO", pasta.Arquivo(u"registro"_s).toLocal8Bit());
    }
    ~TAmbiente()
    {
        qunsetenv("TARNOVELISK_REGISTRO");
        PastaAplicacao::DefineCaminho(QString());
        Util::GlobalVAR::DefineModuloSistemaAtual(TModuloSistema::TRV);
    }
    void escreve(const QString &pNome, const QString &pTexto) const
    {
        pasta.Escreve(pNome, CodePage1252::Codifica(pTexto));
    }
    TPastaTemporaria pasta;
};

/// A registry key under "SOFTWARE\KOV Dozudirudor" and its values (plain; user and password are
/// scrambled on the way in).
struct TChaveRegistro
{
    QString chave;
    QString caminho;
    QString usuario;
    QString senha;
};

void gravaRegistro(const TChaveRegistro &pChave)
{
    const auto &registro = TWindowsRegistryUtil::get();
    registro.CreateKey(pChave.chave);
    if (!pChave.caminho.isEmpty())
        registro.WriteString(pChave.chave, u"CaminhoBD"_s, pChave.caminho);
    if (!pChave.usuario.isEmpty())
        registro.WriteString(pChave.chave, u"UsuarioBD"_s, embaralha(pChave.usuario));
    if (!pChave.senha.isEmpty())
        registro.WriteString(pChave.chave, u"SenhaBD"_s, embaralha(pChave.senha));
}

struct CasoFonte
{
    const char *nome;
    TModuloSistema modulo;
    QList<QPair<QString, QString>> arquivos;
    QString caminho;
    QString usuario;
    QString senha;
    TFonteParametrosConexao fonte;
    QList<TChaveRegistro> registro = {};
};
} // namespace

TEST(TConexaoTest, FontesDosParametros)
{
    const QString u = embaralha(u"JOAO"_s);
    const QString s = embaralha(u"segredo"_s);
    const QString u2 = embaralha(u"MARIA"_s);
    const QString s2 = embaralha(u"outra"_s);
    const QString padraoU = TConexao::UsuarioPadrao();
    const QString padraoS = TConexao::SenhaPadrao();
    using F = TFonteParametrosConexao;
    const CasoFonte casos[] = {
        {"Caminho.ini completo",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s,
           u"[DATABASE]\r\nCaminho=srv:/db/A.FDB\r\nUsuario=%1\r\nSenha=%2\r\n"_s.arg(u, s)}},
         u"srv:/db/A.FDB"_s,
         u"JOAO"_s,
         u"segredo"_s,
         F::CaminhoIni},
        {"só DATABASEESTOQUE preenchida",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s,
           u"[DATABASE]\r\nCaminho=\r\n[DATABASEESTOQUE]\r\nCaminho=E.FDB\r\nUsuario=%1\r\n"_s.arg(
               u)}},
         u"E.FDB"_s,
         u"JOAO"_s,
         QString(),
         F::CaminhoIni},
        {"caminho sem usuário não lê DATABASENF",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s,
           u"[DATABASE]\r\nCaminho=A.FDB\r\n[DATABASENF]\r\nCaminho=NF.FDB\r\nUsuario=%1\r\n"_s.arg(
               u)}},
         u"A.FDB"_s,
         QString(),
         QString(),
         F::CaminhoIni},
        {"Pelvora.ini troca usuário e senha",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s,
           u"[DATABASE]\r\nCaminho=A.FDB\r\nUsuario=%1\r\nSenha=%2\r\n"_s.arg(u, s)},
          {u"Pelvora.ini"_s, u"[Conexao]\r\nUsuario=%1\r\nSenha=%2\r\n"_s.arg(u2, s2)}},
         u"A.FDB"_s,
         u"MARIA"_s,
         u"outra"_s,
         F::CaminhoIni},
        {"Pelvora.ini sem a seção dá os padrões",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s,
           u"[DATABASE]\r\nCaminho=A.FDB\r\nUsuario=%1\r\nSenha=%2\r\n"_s.arg(u, s)},
          {u"Pelvora.ini"_s, u"[Outra]\r\nX=1\r\n"_s}},
         u"A.FDB"_s,
         padraoU,
         padraoS,
         F::CaminhoIni},
        {"só Caminho.dir",
         TModuloSistema::TRV,
         {{u"Caminho.dir"_s, u"host/3050:/dados/Gestão€.FDB\r\nlixo\r\n"_s}},
         u"host/3050:/dados/Gestão€.FDB"_s,
         padraoU,
         padraoS,
         F::CaminhoDir},
        {"Caminho.dir e Pelvora.ini",
         TModuloSistema::TRV,
         {{u"Caminho.dir"_s, u"B.FDB\r\n"_s},
          {u"Pelvora.ini"_s, u"[Conexao]\r\nUsuario=%1\r\n"_s.arg(u2)}},
         u"B.FDB"_s,
         u"MARIA"_s,
         padraoS,
         F::CaminhoDir},
        {"Caminho.ini vence Caminho.dir",
         TModuloSistema::TRV,
         {{u"Caminho.ini"_s, u"[DATABASE]\r\nCaminho=A.FDB\r\n"_s},
          {u"Caminho.dir"_s, u"B.FDB\r\n"_s}},
         u"A.FDB"_s,
         QString(),
         QString(),
         F::CaminhoIni},
        {"nenhuma fonte", TModuloSistema::TRV, {}, QString(), QString(), QString(), F::Nenhuma},
        {"JKW lê só PelvoraCheckout.ini",
         TModuloSistema::JKW,
         {{u"Caminho.ini"_s, u"[DATABASE]\r\nCaminho=A.FDB\r\n"_s},
          {u"PelvoraCheckout.ini"_s,
           u"[CONEXAO]\r\nCaminho=C.FDB\r\nUsuario=CAIXA\r\nSenha=%1\r\n"_s.arg(
               Util::Criptografia::TCriptografia::get().EncriptaASCII(u"pdv123456789"_s, 12))}},
         u"C.FDB"_s,
         u"CAIXA"_s,
         u"pdv123456789"_s,
         F::PelvoraCheckoutIni},
        {"JKW sem usuário e senha",
         TModuloSistema::JKW,
         {{u"PelvoraCheckout.ini"_s, u"[CONEXAO]\r\nCaminho=C.FDB\r\n"_s}},
         u"C.FDB"_s,
         padraoU,
         padraoS,
         F::PelvoraCheckoutIni},
        {"JKW sem o arquivo",
         TModuloSistema::JKW,
         {{u"Caminho.dir"_s, u"B.FDB\r\n"_s}},
         QString(),
         QString(),
         QString(),
         F::Nenhuma},
        {"BKP ignora os arquivos",
         TModuloSistema::BKP,
         {{u"Caminho.ini"_s, u"[DATABASE]\r\nCaminho=A.FDB\r\n"_s},
          {u"Caminho.dir"_s, u"B.FDB\r\n"_s}},
         QString(),
         QString(),
         QString(),
         F::Nenhuma},
        {"BKP lê a chave do nome do módulo",
         TModuloSistema::BKP,
         {{u"Caminho.ini"_s, u"[DATABASE]\r\nCaminho=A.FDB\r\n"_s}},
         u"R.FDB"_s,
         u"BK"_s,
         u"bk"_s,
         F::RegistroWindows,
         {{Util::Enum::DescricaoSistema(TModuloSistema::BKP), u"R.FDB"_s, u"BK"_s, u"bk"_s}}},
        {"registro quando não há arquivos",
         TModuloSistema::TRV,
         {},
         u"srv:/R.FDB"_s,
         u"REG"_s,
         padraoS,
         F::RegistroWindows,
         {{u"Pelvora"_s, u"srv:/R.FDB"_s, u"REG"_s, QString()}}},
        {"registro e Pelvora.ini",
         TModuloSistema::TRV,
         {{u"Pelvora.ini"_s, u"[Conexao]\r\nUsuario=%1\r\nSenha=%2\r\n"_s.arg(u2, s2)}},
         u"R.FDB"_s,
         u"MARIA"_s,
         u"outra"_s,
         F::RegistroWindows,
         {{u"Pelvora"_s, u"R.FDB"_s, u"REG"_s, u"r"_s}}},
        {"chave sem CaminhoBD não serve",
         TModuloSistema::TRV,
         {},
         QString(),
         QString(),
         QString(),
         F::Nenhuma,
         {{u"Pelvora"_s, QString(), u"REG"_s, u"r"_s}}},
        {"Caminho.dir vence o registro",
         TModuloSistema::TRV,
         {{u"Caminho.dir"_s, u"B.FDB\r\n"_s}},
         u"B.FDB"_s,
         padraoU,
         padraoS,
         F::CaminhoDir,
         {{u"Pelvora"_s, u"R.FDB"_s, u"REG"_s, u"r"_s}}},
    };
    for (const CasoFonte &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TAmbiente ambiente(caso.modulo);
        for (const auto &[nome, conteudo] : caso.arquivos)
            ambiente.escreve(nome, conteudo);
        for (const TChaveRegistro &chave : caso.registro)
            gravaRegistro(chave);
        TConexao conexao;
        EXPECT_EQ(conexao.CaminhoBD(), caso.caminho);
        EXPECT_EQ(conexao.UsuarioBD(), caso.usuario);
        EXPECT_EQ(conexao.SenhaBD(), caso.senha);
        EXPECT_EQ(conexao.FonteParametros(), caso.fonte);
    }
}

TEST(TConexaoTest, RegistroGravadoELidoDeVolta)
{
    TAmbiente ambiente;
    TConexao conexao;
    EXPECT_FALSE(conexao.VerificaParametrosConexaoRegistroWindows(QString()));
    EXPECT_TRUE(conexao.AtualizaOuInsereParametrosConexaoRegistroWindows(QString(), u"srv:/X.FDB"_s,
                                                                         u"ANA"_s, u"s3nha"_s));
    const auto &registro = TWindowsRegistryUtil::get();
    EXPECT_EQ(registro.ReadString(u"Pelvora"_s, u"UsuarioBD"_s).size(), 64); // stored scrambled
    TConexao outra;
    EXPECT_TRUE(outra.VerificaParametrosConexaoRegistroWindows(u"Pelvora"_s));
    EXPECT_EQ(outra.CaminhoBDRegistroWindows(), u"srv:/X.FDB"_s);
    EXPECT_EQ(outra.UsuarioBDRegistroWindows(), u"ANA"_s);
    EXPECT_EQ(outra.SenhaBDRegistroWindows(), u"s3nha"_s);
}

namespace {
/// The log's text written since pTamanho bytes.
QByteArray logDesde(qint64 pTamanho)
{
    Util::LogArquivo::TLogArquivo::AguardaEscrita();
    QFile f(Util::LogArquivo::Log().NomeLog());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(pTamanho);
    return f.readAll();
}

qint64 tamanhoDoLog()
{
    Util::LogArquivo::TLogArquivo::AguardaEscrita();
    return QFileInfo(Util::LogArquivo::Log().NomeLog()).size();
}
} // namespace

TEST(TConexaoTest, SenhaPadraoDaCompilacao)
{
    // The build setting TK_SENHA_BD_PADRAO, at the value installations were set up with.
    EXPECT_EQ(TConexao::SenhaPadrao(), u"plumtaven"_s);
}

TEST(TConexaoTest, SenhaRecusadaPeloEmbaralhadorNaoChegaAoLog)
{
    TAmbiente ambiente;
    const QString pastaLog = QFileInfo(Util::LogArquivo::Log().NomeLog()).path();
    const bool pastaCriada = !QFileInfo::exists(pastaLog) && QDir().mkpath(pastaLog);
    const qint64 antes = tamanhoDoLog();
    TConexao conexao;
    EXPECT_FALSE(conexao.AtualizaOuInsereParametrosConexaoRegistroWindows(
        QString(), u"srv:/X.FDB"_s, u"ANA"_s, u"Senha€Secreta"_s));
    const QString log = QString::fromUtf8(logDesde(antes));
    if (pastaCriada)
        QDir(pastaLog).removeRecursively();
    EXPECT_TRUE(log.contains(u"A senha contém um caractere que não pode ser criptografado."_s))
        << log.toStdString();
    EXPECT_FALSE(log.contains(u"€"_s)) << log.toStdString();
    EXPECT_FALSE(TWindowsRegistryUtil::get().KeyExists(u"Pelvora"_s)) << "nothing written";
}

TEST(TConexaoTest, SemCaminhoGetConnAvisaECreateConnectionNaoDaConexao)
{
    TAmbiente ambiente;
    TConexao conexao;
    EXPECT_EQ(conexao.CreateConnection(), nullptr);
    EXPECT_EQ(conexao.CreateConnection(QString(), u"SYSDBA"_s, u"x"_s), nullptr);
    {
        const QString erro = mensagemDe([&] { conexao.getConn(); });
        EXPECT_TRUE(erro.startsWith(u"Não foi possível conectar ao banco de dados. \r\n"_s))
            << erro.toStdString();
    }
}

TEST(TConexaoTest, CaminhoInalcancavelDaMensagemDeConexao)
{
    TAmbiente ambiente;
    TConexao conexao;
    const QString inexistente = ambiente.pasta.Arquivo(u"nao/ha/BANCO.FDB"_s);
    {
        const QString erro =
            mensagemDe([&] { conexao.CreateConnection(inexistente, QString(), QString()); });
        EXPECT_TRUE(
            erro.startsWith(u"Ocorreu um erro ao ao tentar comunicar com o banco de dados.\r\n"
                            "Motivo: Não foi possível abrir o arquivo do banco de dados."_s))
            << erro.toStdString();
    }
    EXPECT_EQ(
        mensagemDe([&] { conexao.DefineParametrosConexaoTemp(inexistente, u"SYSDBA"_s, u"x"_s); }),
        u"Não foi possível estabelecer a conexão com o banco de dados."_s);
    EXPECT_EQ(conexao.CaminhoBD(), inexistente); // the values tried stay in use
    EXPECT_FALSE(conexao.TestaConexao());
}

TEST(TConexaoTest, FalhaDeConexaoNaoLevaASenhaAoLog)
{
    TAmbiente ambiente;
    // The shared log keeps the folder of its first use; in a run of many tests that may be the
    // removed folder of an earlier one.
    const QString arquivo = Util::LogArquivo::Log().NomeLog();
    const QString pastaLog = QFileInfo(arquivo).path();
    const bool pastaCriada = !QFileInfo::exists(pastaLog) && QDir().mkpath(pastaLog);
    const QString senha = u"Senha#Secreta77"_s;
    const QString inexistente = ambiente.pasta.Arquivo(u"nao/ha/BANCO.FDB"_s);
    TConexao conexao;
    EXPECT_THROW(conexao.DefineParametrosConexaoTemp(inexistente, u"SYSDBA"_s, senha), EBase);
    EXPECT_THROW(conexao.CreateConnection(inexistente, u"SYSDBA"_s, senha), EBase);
    Util::LogArquivo::TLogArquivo::AguardaEscrita();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray log = f.readAll();
    f.close();
    if (pastaCriada)
        QDir(pastaLog).removeRecursively();
    EXPECT_TRUE(log.contains("nao/ha/BANCO.FDB")); // the failures were logged, here
    EXPECT_FALSE(log.contains(senha.toUtf8()));
}

namespace {
class TConexaoBancoTest : public ::testing::Test
{
protected:
    TAmbiente ambiente;
    TBancoDeTeste banco;
    TConexao conexao;

    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE A (N INTEGER)"_s, u"CREATE TABLE B (N INTEGER NOT NULL)"_s});
        conexao.DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    }

    int contaDeFora(const QString &pTabela)
    {
        TFbConexao outra;
        outra.Abre(banco.Parametros());
        TQueryBdeDbExpress qry(outra);
        qry.SQL(u"SELECT COUNT(*) AS N FROM "_s + pTabela);
        qry.Open();
        return qry.FieldByName(u"N"_s).AsInteger();
    }

    void insere(const QString &pTabela, const QVariant &pValor)
    {
        TQueryBdeDbExpress qry(conexao.getConn());
        qry.SQL(u"INSERT INTO "_s + pTabela + u" VALUES (:N)"_s);
        qry.ParamByName(u"N"_s).Value(pValor);
        qry.ExecSql();
    }
};
} // namespace

TEST_F(TConexaoBancoTest, TransacaoUnicaOPrimeiroConfirmaEncerraTudo)
{
    EXPECT_TRUE(conexao.iniciaTransacao());
    insere(u"A"_s, 1);
    EXPECT_TRUE(conexao.iniciaTransacao()); // no nesting: goes on in the same one
    insere(u"A"_s, 2);
    EXPECT_EQ(contaDeFora(u"A"_s), 0);
    EXPECT_TRUE(conexao.confirmaTransacao());
    EXPECT_EQ(contaDeFora(u"A"_s), 2);
    EXPECT_TRUE(conexao.confirmaTransacao()); // nothing open: nothing happens
    EXPECT_TRUE(conexao.cancelaTransacao());
}

TEST_F(TConexaoBancoTest, EscritaEmDuasTabelasQueFalhaNaoDeixaNada)
{
    try {
        TEscopoTransacao transacao(conexao.getConn());
        insere(u"A"_s, 1);
        insere(u"B"_s, QVariant()); // NOT NULL refuses it
        transacao.Confirma();
        FAIL();
    } catch (const EBase &) {
    }
    EXPECT_FALSE(conexao.getConn().EmTransacao());
    EXPECT_EQ(contaDeFora(u"A"_s), 0);
    EXPECT_EQ(contaDeFora(u"B"_s), 0);
}

TEST_F(TConexaoBancoTest, EscopoDentroDaTransacaoDoChamadorNaoAEncerra)
{
    conexao.iniciaTransacao();
    insere(u"A"_s, 1);
    {
        TEscopoTransacao interno(conexao.getConn());
        EXPECT_FALSE(interno.Propria());
        insere(u"A"_s, 2);
        interno.Confirma();
    }
    EXPECT_TRUE(conexao.getConn().EmTransacao());
    EXPECT_EQ(contaDeFora(u"A"_s), 0);
    {
        TEscopoTransacao interno(conexao.getConn());
        interno.Cancela(); // not its own: the caller's work stays
    }
    conexao.confirmaTransacao();
    EXPECT_EQ(contaDeFora(u"A"_s), 2);
}

TEST_F(TConexaoBancoTest, ConfirmarTransacaoQueOutroEncerrouLevantaErro)
{
    const QString aviso = u"A transação foi encerrada por outra rotina"_s;
    {
        TEscopoTransacao transacao(conexao.getConn());
        insere(u"A"_s, 1);
        conexao.confirmaTransacao(); // a callee ends ours...
        conexao.iniciaTransacao();   // ...and begins one of its own
        insere(u"A"_s, 2);
        EXPECT_TRUE(mensagemDe([&] { transacao.Confirma(); }).startsWith(aviso));
        EXPECT_TRUE(conexao.getConn().EmTransacao()) << "the callee's transaction is not ours";
    }
    EXPECT_TRUE(conexao.getConn().EmTransacao());
    conexao.cancelaTransacao();
    EXPECT_EQ(contaDeFora(u"A"_s), 1);

    // Without a confirm (a failure on its way), the destructor leaves a trace in the log.
    const QString pastaLog = QFileInfo(Util::LogArquivo::Log().NomeLog()).path();
    const bool pastaCriada = !QFileInfo::exists(pastaLog) && QDir().mkpath(pastaLog);
    const qint64 antes = tamanhoDoLog();
    {
        TEscopoTransacao transacao(conexao.getConn());
        insere(u"A"_s, 3);
        conexao.confirmaTransacao();
    }
    const QByteArray log = logDesde(antes);
    if (pastaCriada)
        QDir(pastaLog).removeRecursively();
    EXPECT_TRUE(log.contains(aviso.toUtf8())) << log.toStdString();
    EXPECT_FALSE(conexao.getConn().EmTransacao());
}

TEST_F(TConexaoBancoTest, RelogioDoServidorEUsuariosConectados)
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    const QDateTime servidor = conexao.DataServidor();
    EXPECT_GE(servidor, antes); // dialect 1: the DATE carries the time
    EXPECT_LE(servidor, QDateTime::currentDateTime().addSecs(2));
    EXPECT_EQ(conexao.HoraServidor().size(), 8);

    conexao.iniciaTransacao();
    insere(u"A"_s, 1);
    EXPECT_EQ(conexao.QuantidadeUsuariosConectados(), 1); // local attachments count as one
    EXPECT_TRUE(conexao.getConn().EmTransacao());         // the caller's transaction goes on
    conexao.confirmaTransacao();
    EXPECT_EQ(contaDeFora(u"A"_s), 1);
}
