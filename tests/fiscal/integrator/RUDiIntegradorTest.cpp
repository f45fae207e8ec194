#include "fiscal/integrator/RUDiIntegrador.h"

#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray conteudo(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString resposta(int pSessao, const QString &pCorpo)
{
    return u"<Integrador><Identificador><Valor>"_s + QString::number(pSessao)
           + u"</Valor></Identificador><IntegradorResposta><Codigo>AP</Codigo><Valor>ok</Valor>"
             "</IntegradorResposta>"_s
           + pCorpo + u"</Integrador>"_s;
}

// Folders of their own, a clock that moves only when the component pauses, and an integrator
// played by the test at the moments it chooses.
class TIntegradorTest : public ::testing::Test
{
protected:
    TIntegradorTest()
    {
        QDir(pasta.Caminho()).mkpath(u"in"_s);
        QDir(pasta.Caminho()).mkpath(u"out"_s);
        comando().SetPastaInput(pasta.Arquivo(u"in"_s));
        comando().SetPastaOutput(pasta.Arquivo(u"out"_s));
        comando().Relogio = {[this] { return agora; },
                             [this](int pMs) {
                                 agora = agora.addMSecs(pMs);
                                 if (aCadaPausa)
                                     aCadaPausa();
                             }};
        integrador.OnGravarLog = [this](const QString &pLinha, bool &) { log.append(pLinha); };
    }
    TComandoIntegrador &comando() { return integrador.ComandoIntegrador(); }
    qint64 segundosPassados() const { return inicio.secsTo(agora); }
    QStringList entrada() const
    {
        return QDir(pasta.Arquivo(u"in"_s)).entryList(QDir::Files, QDir::Name);
    }
    void responde(const QString &pNome, const QString &pTexto)
    {
        pasta.Escreve(u"out/"_s + pNome, pTexto.toUtf8());
    }

    TPastaTemporaria pasta;
    TRUDiIntegrador integrador;
    const QDateTime inicio = QDateTime(QDate(2024, 3, 16), QTime(10, 0, 0));
    QDateTime agora = inicio;
    std::function<void()> aCadaPausa;
    QStringList log;
};

TEST_F(TIntegradorTest, SemRespostaDesisteDepoisDoTempoMinimo)
{
    struct Caso
    {
        int timeout;
        int doComando;
        qint64 espera;
    };
    const Caso casos[] = {{10, 0, 25}, {30, 0, 30}, {10, 60, 60}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.doComando + caso.timeout);
        agora = inicio;
        comando().Timeout = caso.timeout;
        try {
            comando().EnviaComando(4711, u"EnviarPagamento"_s, u"<x/>"_s, caso.doComando);
            ADD_FAILURE() << "sem erro";
        } catch (const EComandoIntegradorException &e) {
            EXPECT_EQ(e.Message(), u"Sem Resposta do Integrador"_s);
        }
        EXPECT_TRUE(comando().ErroTimeout());
        EXPECT_GE(segundosPassados(), caso.espera);
        EXPECT_LT(segundosPassados(), caso.espera + 1);
        EXPECT_TRUE(entrada().isEmpty()) << entrada().join(u',').toStdString();
    }
}

TEST_F(TIntegradorTest, ComandoNaoTomadoEReescritoComAHora)
{
    QStringList vistos;
    aCadaPausa = [&] {
        for (const QString &nome : entrada())
            if (!vistos.contains(nome))
                vistos.append(nome);
        if (segundosPassados() >= 7)
            responde(u"r.xml"_s, resposta(4711, u"<retorno>feito</retorno>"_s));
    };
    EXPECT_EQ(comando().EnviaComando(4711, u"EnviarPagamento"_s, u"<x/>"_s, 0), u"feito"_s);
    ASSERT_GE(vistos.size(), 2);
    EXPECT_EQ(vistos.at(0), u"enviarpagamento-4711.xml"_s);
    EXPECT_EQ(vistos.at(1), u"enviarpagamento-4711-100005.xml"_s);
    EXPECT_TRUE(log.contains(u"Apagando arquivo não processado: "_s + pasta.Arquivo(u"in"_s)
                             + u"/enviarpagamento-4711.xml"_s))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(entrada().isEmpty());
}

TEST_F(TIntegradorTest, RespostaCasadaPelaSessao)
{
    responde(u"outra.xml"_s, resposta(99, u"<retorno>de outro</retorno>"_s));
    aCadaPausa = [&] {
        if (segundosPassados() == 1)
            responde(u"minha.xml"_s, resposta(4711, u"<retorno>meu &amp; seu</retorno>"_s));
    };
    EXPECT_EQ(comando().EnviaComando(4711, u"X"_s, u"<x/>"_s, 0), u"meu & seu"_s);
    const QStringList saida = QDir(pasta.Arquivo(u"out"_s)).entryList(QDir::Files);
    EXPECT_EQ(saida, QStringList{u"outra.xml"_s});
    EXPECT_EQ(comando().IntegradorResposta().Identificador, 4711);
    EXPECT_EQ(comando().IntegradorResposta().Codigo, u"AP"_s);
}

TEST_F(TIntegradorTest, ResultadoDaResposta)
{
    struct Caso
    {
        const char *nome;
        QString texto;
        QString resultado;
        QString erro;
    };
    const QString ee = u"<Integrador><Identificador><Valor>5</Valor></Identificador>"
                       "<IntegradorResposta><Codigo>EE</Codigo></IntegradorResposta>"
                       "<retorno>x</retorno></Integrador>"_s;
    const Caso casos[] = {
        {"retorno", resposta(5, u"<retorno>r</retorno><Resposta>s</Resposta>"_s), u"r"_s, {}},
        {"resposta", resposta(5, u"<Resposta>s</Resposta>"_s), u"s"_s, {}},
        {"erro", resposta(5, u"<Erro>falhou</Erro>"_s), {}, u"falhou"_s},
        {"nenhum", resposta(5, u"<Outro>1</Outro>"_s), resposta(5, u"<Outro>1</Outro>"_s), {}},
        {"codigo EE", ee, ee, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        responde(u"r.xml"_s, caso.texto);
        EXPECT_EQ(comando().EnviaComando(5, u"X"_s, u"<x/>"_s, 0), caso.resultado);
        EXPECT_EQ(comando().Erro(), caso.erro);
    }
}

TEST_F(TIntegradorTest, EnviarDivideOResultadoEEscapaOsParametros)
{
    integrador.OnGetNumeroSessao = [](int &pSessao) { pSessao = 4711; };
    QString enviado;
    aCadaPausa = [&] {
        const QStringList arquivos = entrada();
        if (!arquivos.isEmpty() && enviado.isEmpty())
            enviado = QString::fromLatin1(conteudo(pasta.Arquivo(u"in/"_s + arquivos.first())));
        responde(u"r.xml"_s, resposta(4711, u"<retorno>\\\"a|b||c</retorno>"_s));
    };
    integrador.NomeComponente = u"NF-e"_s;
    integrador.SetNomeMetodo(u"Autorizacao"_s, true);
    integrador.Parametros = QStringList{u"dados=<![CDATA[<NFe/>]]>"_s, u"cUF=a<b"_s};
    EXPECT_EQ(integrador.Enviar(true), u"a|b||c"_s);
    EXPECT_EQ(integrador.Respostas(), (QStringList{u"a"_s, u"b"_s, QString(), u"c"_s}));
    EXPECT_EQ(integrador.NumeroSessao(), 4711);
    EXPECT_TRUE(enviado.startsWith(
        u"<Integrador><Identificador><Valor>4711</Valor></Identificador><Componente "
        "Nome=\"NF-e\"><Metodo Nome=\"HAutorizacao\"><Parametros><Parametro><Nome>numeroSessao"
        "</Nome><Valor>4711</Valor></Parametro>"_s))
        << enviado.toStdString();
    EXPECT_TRUE(enviado.contains(u"<Valor><![CDATA[<NFe/>]]></Valor>"_s)) << enviado.toStdString();
    EXPECT_TRUE(enviado.contains(u"<Valor>a&lt;b</Valor>"_s)) << enviado.toStdString();

    integrador.OnGetNumeroSessao = [](int &pSessao) { pSessao = 0; };
    const int sorteado = integrador.GerarNumeroSessao();
    EXPECT_GE(sorteado, 0);
    EXPECT_LT(sorteado, 999999);

    integrador.Clear();
    EXPECT_THROW(integrador.Enviar(false), EIntegradorException);
    EXPECT_TRUE(log.contains(u"EIntegradorException: NomeMetodo não definido"_s));
}

TEST_F(TIntegradorTest, PastasGanhamSeparador)
{
    comando().SetPastaInput(u"  /tmp/entrada  "_s);
    EXPECT_EQ(comando().PastaInput(), u"/tmp/entrada/"_s);
    comando().SetPastaOutput(QString());
    EXPECT_EQ(comando().PastaOutput(), QString());
}

TEST(MascaraChaveValidadorTest, ChaveEscondida)
{
    EXPECT_EQ(MascaraChaveValidador(
                  u"<Parametro><Nome>chaveAcessoValidador</Nome><Valor>25CFE38D-3B92-46C0</Valor>"
                  "</Parametro><chaveAcessoValidador>abc</chaveAcessoValidador>"_s),
              u"<Parametro><Nome>chaveAcessoValidador</Nome><Valor>********</Valor></Parametro>"
              "<chaveAcessoValidador>********</chaveAcessoValidador>"_s);
}

} // namespace
