#include "core/session/USessao.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/UCadusuaDao.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TVariavelAmbiente.h"
#include "tests/support/TabelasNucleo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

/// A branch with the three fields the session shows.
TFiliais filialSessao(const QString &pCodigo, const QString &pNome, const QString &pCgc = {})
{
    TFiliais f;
    f.Codempresa = pCodigo;
    f.Nomeempresa = pNome;
    f.Cgc = pCgc;
    return f;
}

/// The branches the login would find, without the branch business object.
TFonteFiliais fonteDeTesteSessao()
{
    TFonteFiliais fonte;
    fonte.RetornaFilial = [](const QString &pCodigo) -> std::optional<TFiliais> {
        if (pCodigo != u"01"_s)
            return std::nullopt;
        return filialSessao(u"01"_s, u"Matriz Ltda"_s, u"12345678000195"_s);
    };
    fonte.RetornaListaFiliais = [] {
        return TColFiliais{
            {filialSessao(u"01"_s, u"Matriz Ltda"_s), filialSessao(u"02"_s, u"Filial Sul"_s)}};
    };
    return fonte;
}

class TSessaoTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"CADUSUA"_s});
        TCadusua maria;
        maria.Usuario = u"MARIA"_s;
        maria.Nome = u"Maria da Silva"_s;
        TCadusuaDao(banco.Conexao()).FInsere(maria);
        TSessao::DefineFonteFiliais(fonteDeTesteSessao());
    }
    void TearDown() override { TSessao::DefineFonteFiliais({}); }

    /// The login's order of filling.
    void login()
    {
        sessao.DefineFilialLogada(u"01"_s);
        sessao.DefineColecaoFilial();
        sessao.DefineNomeEmpresa(u"Tarnovelisk"_s);
        sessao.DefineDataMovimento(QDate(2024, 3, 9));
        sessao.DefineUsuarioLogado(u"MARIA"_s);
        sessao.DefineSistema(u"TRV"_s);
        sessao.DefineVersaoSoftware(u"9.03A"_s);
        sessao.CodClienteKOV(u"4711"_s);
    }

    TSessao sessao;
};

} // namespace

TEST_F(TSessaoTest, SessaoNovaNaoTemFilialNemUsuario)
{
    EXPECT_FALSE(sessao.VerificaFilialLogada());
    EXPECT_EQ(mensagemDe([&] { sessao.Filial(); }), u"Filial Logada não definida."_s);
    EXPECT_EQ(mensagemDe([&] { sessao.Usuario(); }), u"Usuário logado não definido."_s);
    EXPECT_EQ(mensagemDe([&] { sessao.NiveisAcesso(); }),
              u"Níveis de acesso do usuário não definidos."_s);
    EXPECT_EQ(mensagemDe([&] { sessao.NivelDeAcesso(u"TFPRODUTO"_s, true); }),
              u"Usuário logado não definido."_s);
    EXPECT_EQ(sessao.TextoMenu(), QString());
    EXPECT_EQ(sessao.ESistema(), TSistema::FAT);
    EXPECT_FALSE(sessao.ColFilial());
    EXPECT_EQ(sessao.AnoBase(), 1899);
    EXPECT_EQ(sessao.DataMov(), QDate::currentDate());
    EXPECT_EQ(sessao.AnoBase(), QDate::currentDate().year()) << "the date read is kept";
}

TEST_F(TSessaoTest, FatosGuardadosAposOLogin)
{
    login();
    struct Caso
    {
        const char *fato;
        QString valor;
        QString esperado;
    };
    const Caso casos[] = {
        {"filial", sessao.Filial().Codempresa, u"01"_s},
        {"cnpj", sessao.Filial().Cgc, u"12345678000195"_s},
        {"filiais", QString::number(sessao.ColFilial()->size()), u"2"_s},
        {"empresa", sessao.Empresa(), u"Tarnovelisk"_s},
        {"data", sessao.DataMov().toString(u"dd/MM/yyyy"_s), u"09/03/2024"_s},
        {"ano base", QString::number(sessao.AnoBase()), u"2024"_s},
        {"usuario", sessao.Usuario().Usuario, u"MARIA"_s},
        {"nome", sessao.Usuario().Nome, u"Maria da Silva"_s},
        {"sistema", sessao.Sistema(), u"TRV"_s},
        {"nome do sistema", sessao.NomeSistema(), u"Materiais"_s},
        {"versao", sessao.VersaoSoftware(), u"9.03A"_s},
        {"cliente KOV", sessao.CodClienteKOV(), u"4711"_s},
        {"texto do menu", sessao.TextoMenu(), u"Tarnovelisk/01-Matriz Ltda"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.fato);
        EXPECT_EQ(caso.valor, caso.esperado);
    }
    EXPECT_TRUE(sessao.VerificaFilialLogada());
}

TEST_F(TSessaoTest, CodigoSemFilialOuUsuarioDeixaASessaoSemEle)
{
    login();
    sessao.DefineFilialLogada(u"99"_s);
    EXPECT_FALSE(sessao.VerificaFilialLogada());
    EXPECT_EQ(sessao.TextoMenu(), QString());
    sessao.DefineUsuarioLogado(u"NINGUEM"_s);
    EXPECT_EQ(mensagemDe([&] { sessao.Usuario(); }), u"Usuário logado não definido."_s);
}

TEST_F(TSessaoTest, FalhasDoLoginVemComOPassoQueFalhou)
{
    login();
    TFonteFiliais quebrada;
    quebrada.RetornaFilial = [](const QString &) -> std::optional<TFiliais> {
        throw EBase(u"sem banco"_s);
    };
    quebrada.RetornaListaFiliais = []() -> TColFiliais { throw EBase(u"sem banco"_s); };
    TSessao::DefineFonteFiliais(quebrada);
    EXPECT_EQ(mensagemDe([&] { sessao.DefineFilialLogada(u"01"_s); }),
              u"Falha ao definir a filial logada.\rsem banco"_s);
    EXPECT_FALSE(sessao.VerificaFilialLogada()) << "the previous branch is gone";
    EXPECT_EQ(mensagemDe([&] { sessao.DefineColecaoFilial(); }),
              u"Falha ao definir a coleção de filial.\rsem banco"_s);
    EXPECT_FALSE(sessao.ColFilial());

    banco.Executa(u"DROP TABLE CADUSUA"_s);
    const QString erro = mensagemDe([&] { sessao.DefineUsuarioLogado(u"MARIA"_s); });
    EXPECT_TRUE(erro.startsWith(
        u"Falha ao definir usuário logado.\rFalha ao buscar dados do usuário \"MARIA\".\r"_s))
        << erro.toStdString();
}

TEST_F(TSessaoTest, TrocaDeUsuarioQueFalhaMantemUsuarioEFilial)
{
    login();
    TFonteFiliais duas = fonteDeTesteSessao();
    duas.RetornaFilial = [](const QString &pCodigo) -> std::optional<TFiliais> {
        return filialSessao(pCodigo, u"Filial "_s + pCodigo);
    };
    TSessao::DefineFonteFiliais(duas);
    // The login's steps for another user and branch, with the users table out of reach.
    sessao.DefineFilialLogada(u"02"_s);
    sessao.DefineNomeEmpresa(u"Outra"_s);
    banco.Executa(u"DROP TABLE CADUSUA"_s);
    EXPECT_THROW(sessao.DefineUsuarioLogado(u"JOSE"_s), EBase);
    EXPECT_EQ(sessao.Usuario().Usuario, u"MARIA"_s);
    EXPECT_EQ(sessao.Filial().Codempresa, u"01"_s);
    EXPECT_EQ(sessao.TextoMenu(), u"Tarnovelisk/01-Matriz Ltda"_s);
}

TEST_F(TSessaoTest, LoginComEspacoNaFrenteNaoTemAcessoTotal)
{
    TCadusua admin;
    admin.Usuario = u"ADMIN"_s;
    TCadusuaDao(banco.Conexao()).FInsere(admin);
    banco.Executa(u"INSERT INTO CADUSUA (USUARIO) VALUES (' ADMIN')"_s);
    sessao.DefineUsuarioLogado(u" ADMIN"_s);
    sessao.DefineNivelAcesso(u"1"_s, u"TFPRODUTO"_s);
    EXPECT_EQ(sessao.Usuario().Usuario, u" ADMIN"_s);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPRODUTO"_s, true), TTpNivelAcesso::tnConsulta);
}

TEST_F(TSessaoTest, CodigosDosModulos)
{
    struct Caso
    {
        const char *aceito;
        int ordinal;
        const char *retornado;
    };
    const Caso casos[] = {
        {"FAT", 0, "FAT"},  {"BAN", 1, "BAN"},  {"CXA", 2, "CXA"},  {"REC", 3, "REC"},
        {"PAG", 4, "PAG"},  {"LIV", 5, "LIV"},  {"LIT", 6, "LIT"},  {"MLT", 7, "MLT"},
        {"TRV", 8, "TRV"},  {"COM", 9, "COM"},  {"CMP", 9, "COM"},  {"CTB", 10, "CTB"},
        {"VD2", 11, "VD2"}, {"PST", 12, "PST"}, {"ORS", 13, "ORS"}, {"ECF", 14, "ECF"},
        {"SPD", 15, "SPD"}, {"STG", 16, "STG"}, {"PED", 17, "PED"}, {"SCC", 18, "SCC"},
        {"ETG", 19, "ETG"}, {"XYZ", 20, ""},    {"", 20, ""},       {"trv", 20, ""},
        {"DLQ", 21, "DLQ"}, {"ZOQ", 22, ""},    {"PLM", 23, "PLM"}, {"NFC", 24, "NFC"},
        {"CTE", 25, "CTE"}, {"ERP", 26, "ERP"}, {"COC", 27, "COC"}, {"WYB", 28, "WYB"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.aceito);
        sessao.DefineSistema(QString::fromLatin1(caso.aceito));
        EXPECT_EQ(static_cast<int>(sessao.ESistema()), caso.ordinal);
        EXPECT_EQ(sessao.Sistema(), QString::fromLatin1(caso.retornado));
    }
    sessao.DefineSistema(u"ZOQ"_s);
    EXPECT_EQ(sessao.NomeSistema(), QString());
    sessao.DefineSistema(u"XYZ"_s);
    EXPECT_EQ(sessao.NomeSistema(), QString());
}

TEST_F(TSessaoTest, TextosDeNivelDeAcesso)
{
    struct Caso
    {
        const char *texto;
        TTpNivelAcesso nivel;
    };
    const Caso casos[] = {
        {"0", TTpNivelAcesso::tnNenhum},   {"1", TTpNivelAcesso::tnConsulta},
        {"2", TTpNivelAcesso::tnIncAlt},   {"3", TTpNivelAcesso::tnTotal},
        {"4", TTpNivelAcesso::tnConsulta}, {"9", TTpNivelAcesso::tnNenhum},
        {"-1", TTpNivelAcesso::tnNenhum},  {"X", TTpNivelAcesso::tnNenhum},
        {"", TTpNivelAcesso::tnNenhum},
    };
    login();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        sessao.DefineNivelAcesso(QString::fromLatin1(caso.texto), u"TFPRODUTO"_s);
        EXPECT_EQ(sessao.NivelDeAcesso(u"TFPRODUTO"_s, true), caso.nivel);
    }
    EXPECT_EQ(sessao.NiveisAcesso().Count(), 1);
}

TEST_F(TSessaoTest, MesmaTelaComOutraGrafiaVaiParaOFim)
{
    login();
    sessao.DefineNivelAcesso(u"1"_s, u"TfProduto"_s);
    sessao.DefineNivelAcesso(u"2"_s, u"TFCLIENTE"_s);
    sessao.DefineNivelAcesso(u"3"_s, u"TFPRODUTO"_s);
    const TColNivelAcesso &niveis = sessao.NiveisAcesso();
    ASSERT_EQ(niveis.Count(), 2);
    EXPECT_EQ(niveis.Retorna(1).Form(), u"TfProduto"_s);
    EXPECT_EQ(niveis.Retorna(1).Nivel(), TTpNivelAcesso::tnTotal);
    EXPECT_EQ(sessao.NivelDeAcesso(u"tfcliente"_s, false), TTpNivelAcesso::tnIncAlt);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPEDIDO"_s, false), TTpNivelAcesso::tnNenhum);
    sessao.limpaAcessos();
    EXPECT_EQ(mensagemDe([&] { sessao.NivelDeAcesso(u"TFPRODUTO"_s, false); }),
              u"Níveis de acesso do usuário não definidos."_s);
}

TEST_F(TSessaoTest, AdminTemTudoSoComPermissao)
{
    TCadusua admin;
    admin.Usuario = u"ADMIN"_s;
    TCadusua minusculo;
    minusculo.Usuario = u"admin"_s;
    TCadusuaDao(banco.Conexao()).FInsereColecao(TColCadusua{{admin, minusculo}});
    sessao.DefineUsuarioLogado(u"ADMIN"_s);
    sessao.DefineNivelAcesso(u"1"_s, u"TFPRODUTO"_s);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPRODUTO"_s, true), TTpNivelAcesso::tnTotal);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPEDIDO"_s, true), TTpNivelAcesso::tnTotal);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPRODUTO"_s, false), TTpNivelAcesso::tnConsulta);
    sessao.DefineUsuarioLogado(u"admin"_s);
    EXPECT_EQ(sessao.NivelDeAcesso(u"TFPRODUTO"_s, true), TTpNivelAcesso::tnConsulta);
}

TEST_F(TSessaoTest, IdentidadeDaEstacao)
{
    const QString token = sessao.HashMaquina();
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-Za-z]{30}$"_s).match(token).hasMatch())
        << token.toStdString();
    EXPECT_EQ(sessao.HashMaquina(), token);
    EXPECT_NE(TSessao().HashMaquina(), token) << "a new run draws another";
    EXPECT_EQ(sessao.NomeComputador(), sessao.NomeComputador());
    EXPECT_LE(sessao.NomeComputador().size(), 15);
    // The certificate settings bind to this serial: it must be the one TFuncoes gives.
    const TVariavelAmbiente id("TARNOVELISK_ID_MAQUINA", "3d1219c7c4c5404aaa1f6d2a48adfda4");
    EXPECT_EQ(TSessao().SerialHD(), u"3D1219C7"_s);
    EXPECT_EQ(sessao.SerialTerminalPOS(), QString());
    TIniFile(banco.Pasta().Caminho() + u"/PreVenda.ini"_s)
        .WriteString(u"fDavConf"_s, u"SERIALTERMINALPOS"_s, u"POS-7"_s);
    EXPECT_EQ(sessao.SerialTerminalPOS(), u"POS-7"_s);
}

TEST_F(TSessaoTest, DataDoServidor)
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
    const QDateTime servidor = sessao.DataServidor();
    EXPECT_GE(servidor, antes);
    EXPECT_LE(servidor, QDateTime::currentDateTime().addSecs(5));
}

TEST_F(TSessaoTest, ProcessosGuardadosPorNome)
{
    TProcessos &processos = sessao.Processos();
    EXPECT_EQ(processos.CTe, 0u);
    processos.Core() << u"TFNFE=12"_s << u"TFCTE=1a"_s;
    EXPECT_EQ(processos.getCoreProcess(u"tfnfe"_s), 12u);
    EXPECT_EQ(processos.getCoreProcess(u"TFCTE"_s), 0u);
    EXPECT_EQ(processos.getCoreProcess(u"TFMDFE"_s), 0u);
}

TEST_F(TSessaoTest, EventoDeUsoLeAFilialDaSessao)
{
    TSessao &sessao = TSessao::get();
    sessao.DefineFilialLogada(u"99"_s);
    TThreadDataAnalyticsRest evento(TTipoEvento::Rotina);
    EXPECT_NE(mensagemDe([&] { evento.GeraCorpoRotina(u"uFProduto"_s, u"Produtos"_s); }),
              u"(nada levantado)"_s)
        << "no branch logged";
    sessao.DefineFilialLogada(u"01"_s);
    sessao.DefineVersaoSoftware(u"9.03A"_s);
    evento.GeraCorpoRotina(u"uFProduto"_s, u"Produtos"_s);
    const QJsonObject corpo = QJsonDocument::fromJson(evento.CorpoRequisicao().toUtf8()).object();
    EXPECT_EQ(corpo.value(u"cnpj"_s).toString(), u"12.345.678/0001-95"_s);
    EXPECT_EQ(corpo.value(u"nomeCnpj"_s).toString(), u"Matriz Ltda"_s);
    EXPECT_EQ(corpo.value(u"versao"_s).toString(), u"9.03A"_s);
    sessao.DefineFilialLogada(u"99"_s);
}
