#include "fiscal/nfe/component/RUDiDFe.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString tabela = u"[NFe_SP_P]\n"
                       "WSDL=WSDL_X\n"
                       "NfeStatusServico_3.10=https://sp/status310\n"
                       "NfeStatusServico_2.00=https://sp/status200\n"
                       "Usar=NFe_AN_P\n"
                       "[NFe_AN_P]\n"
                       "NFeDistribuicaoDFe_1.00=https://an/dist\n"
                       "[NFe_AC_P]\n"
                       "Usar=NFe_SVRS_P\n"
                       "[NFe_SVRS_P]\n"
                       "Usar=NFe_AC_P\n"
                       "[NFe_MG_P]\n"
                       "Usar=NFe_XX_P\n"
                       "[WSDL_X]\n"
                       "NfeStatusServico_3.10=NfeStatusServico2\n"_s;

class TComponenteTeste : public TRUDiDFe
{
public:
    TComponenteTeste() { Configuracoes().WebServices.Params = tabela; }
};

QString mensagemDe(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const ERUDiDFeException &e) {
        return e.Message();
    }
    return {};
}

TEST(TRUDiDFeTest, TabelaDeServicosPorVersao)
{
    TComponenteTeste componente;
    double versao = 4.00;
    QString url;
    componente.LerServicoChaveDeParams(u"NFe_SP_P"_s, u"NfeStatusServico"_s, versao, url);
    EXPECT_EQ(url, u"https://sp/status310"_s);
    EXPECT_DOUBLE_EQ(versao, 3.10);

    versao = 3.00;
    componente.LerServicoChaveDeParams(u"NFe_SP_P"_s, u"NfeStatusServico"_s, versao, url);
    EXPECT_EQ(url, u"https://sp/status200"_s);
    EXPECT_DOUBLE_EQ(versao, 2.00);

    versao = 1.00;
    componente.LerServicoChaveDeParams(u"NFe_SP_P"_s, u"NfeStatusServico"_s, versao, url);
    EXPECT_TRUE(url.isEmpty());

    versao = 4.00;
    QString servico;
    QString acao;
    componente.LerServicoDeParams(u"NFe"_s, u"SP"_s, TpcnTipoAmbiente::taProducao,
                                  u"NfeStatusServico"_s, versao, url, servico, acao);
    EXPECT_EQ(url, u"https://sp/status310"_s);
    EXPECT_EQ(servico, u"NfeStatusServico2"_s);
    EXPECT_DOUBLE_EQ(versao, 3.10);

    // a service the state lacks comes from the section its "Usar" names
    EXPECT_EQ(componente.LerURLDeParams(u"NFe"_s, u"SP"_s, TpcnTipoAmbiente::taProducao,
                                        u"NFeDistribuicaoDFe"_s, 1.00),
              u"https://an/dist"_s);
}

TEST(TRUDiDFeTest, ErrosDaTabelaDeServicos)
{
    TComponenteTeste componente;
    const auto url = [&componente](const QString &pUF, const QString &pServico) {
        return [&componente, pUF, pServico] {
            componente.LerURLDeParams(u"NFe"_s, pUF, TpcnTipoAmbiente::taProducao, pServico, 4.0);
        };
    };
    EXPECT_EQ(mensagemDe(url(u"AC"_s, u"NfeStatusServico"_s)),
              u"Redirecionamento circular detectado: Sessão \"NFe_AC_P\" no arquivo "
              "\"RUDiServicos\""_s);
    EXPECT_EQ(mensagemDe(url(u"MG"_s, u"NfeStatusServico"_s)),
              u"Sessão \"NFe_XX_P\", não encontrada no arquivo \"RUDiServicos\""_s);
    EXPECT_EQ(mensagemDe(url(u"SP"_s, u"NfeInutilizacao"_s)),
              u"URL para o serviço \"NfeInutilizacao\" não encontrada na sessão \"NFe_AN_P\" no "
              "arquivo \"RUDiServicos\""_s);
    EXPECT_EQ(mensagemDe(url(u""_s, u"NfeStatusServico"_s)), u"UF não pode ser vazia"_s);
    EXPECT_EQ(mensagemDe([&componente] {
                  componente.LerURLDeParams({}, u"SP"_s, TpcnTipoAmbiente::taProducao, u"X"_s, 1);
              }),
              u"ModeloDFe não pode ser vazio"_s);
}

TEST(TRUDiDFeTest, TabelaEmbutidaDaNFe)
{
    TRUDiDFe componente;
    componente.Configuracoes().WebServices.ResourceName = u"RUDiNFeServicos"_s;
    EXPECT_EQ(componente.LerURLDeParams(u"NFe"_s, u"SP"_s, TpcnTipoAmbiente::taHomologacao,
                                        u"NfeStatusServico"_s, 4.0),
              u"https://homologacao.nfe.fazenda.sp.gov.br/ws/nfestatusservico4.asmx"_s);
    EXPECT_TRUE(componente
                    .LerURLDeParams(u"NFe"_s, u"SC"_s, TpcnTipoAmbiente::taProducao,
                                    u"NfeAutorizacao"_s, 4.0)
                    .startsWith(u"https://nfe.svrs.rs.gov.br/"_s));
}

// States with servers of their own answer their own addresses and take the national
// distribution through "Usar".
TEST(TRUDiDFeTest, EstadosComServidorProprio)
{
    struct Caso { const char *uf; const char *producao; const char *homologacao; };
    constexpr Caso casos[] = {
        {"AM", "https://nfe.sefaz.am.gov.br/", "https://homnfe.sefaz.am.gov.br/"},
        {"BA", "https://nfe.sefaz.ba.gov.br/", "https://hnfe.sefaz.ba.gov.br/"},
        {"GO", "https://nfe.sefaz.go.gov.br/", "https://homolog.sefaz.go.gov.br/"},
        {"MG", "https://nfe.fazenda.mg.gov.br/", "https://hnfe.fazenda.mg.gov.br/"},
        {"MS", "https://nfe.sefaz.ms.gov.br/", "https://hom.nfe.sefaz.ms.gov.br/"},
        {"MT", "https://nfe.sefaz.mt.gov.br/", "https://homologacao.sefaz.mt.gov.br/"},
        {"PE", "https://nfe.sefaz.pe.gov.br/", "https://nfehomolog.sefaz.pe.gov.br/"},
        {"PR", "https://nfe.sefa.pr.gov.br/", "https://homologacao.nfe.sefa.pr.gov.br/"},
    };
    TRUDiDFe componente;
    componente.Configuracoes().WebServices.ResourceName = u"RUDiNFeServicos"_s;
    const QStringList servicos = {u"NfeStatusServico"_s, u"NfeAutorizacao"_s,
                                  u"NfeRetAutorizacao"_s, u"NfeConsultaProtocolo"_s,
                                  u"NfeInutilizacao"_s};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.uf);
        const QString uf = QString::fromLatin1(caso.uf);
        for (const QString &servico : servicos) {
            EXPECT_TRUE(componente
                            .LerURLDeParams(u"NFe"_s, uf, TpcnTipoAmbiente::taProducao, servico, 4.0)
                            .startsWith(QString::fromLatin1(caso.producao)));
            double versao = 4.0;
            QString url, wsdl, acao;
            componente.LerServicoDeParams(u"NFe"_s, uf, TpcnTipoAmbiente::taHomologacao, servico,
                                          versao, url, wsdl, acao);
            EXPECT_TRUE(url.startsWith(QString::fromLatin1(caso.homologacao))) << url.toStdString();
            EXPECT_EQ(versao, 4.0);
            EXPECT_FALSE(wsdl.isEmpty());
            EXPECT_TRUE(acao.startsWith(u"http://www.portalfiscal.inf.br/nfe/wsdl/"_s));
        }
        EXPECT_EQ(componente.LerURLDeParams(u"NFe"_s, uf, TpcnTipoAmbiente::taProducao,
                                            u"NFeDistribuicaoDFe"_s, 1.0),
                  u"https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"_s);
    }
}

class TMailGravado : public TRUDiMail
{
public:
    void Enviar(const TRUDiMailMensagem &pMensagem) override { enviadas.append(pMensagem); }
    QList<TRUDiMailMensagem> enviadas;
};

TEST(TRUDiDFeTest, EnviarEmailPeloComponenteAssociado)
{
    TRUDiDFe componente;
    EXPECT_EQ(mensagemDe([&componente] { componente.EnviarEmail(u"a@b.com"_s, u"NF-e"_s); }),
              u"Componente RUDiMail não associado"_s);

    auto mail = std::make_shared<TMailGravado>();
    componente.MAIL = mail;
    const QStringList corpo = {u"<p>Segue a <b>NF-e</b></p>"_s, u"Obrigado"_s};
    const QStringList copias = {u"c@d.com"_s};
    const QStringList anexos = {u"/tmp/danfe.pdf"_s};
    const QStringList ocultas = {u"e@f.com"_s, u"g@h.com"_s};
    componente.EnviarEmail(u"a@b.com"_s, u"NF-e 123"_s, &corpo, &copias, &anexos,
                           QByteArray("<nfeProc/>"), u"123-nfe.xml"_s, nullptr, &ocultas);
    ASSERT_EQ(mail->enviadas.size(), 1);
    const TRUDiMailMensagem &enviada = mail->enviadas[0];
    EXPECT_EQ(enviada.Para, u"a@b.com"_s);
    EXPECT_EQ(enviada.Assunto, u"NF-e 123"_s);
    EXPECT_EQ(enviada.Corpo, u"<p>Segue a <b>NF-e</b></p>\r\nObrigado"_s);
    EXPECT_EQ(enviada.CorpoAlternativo, u"Segue a NF-e\r\nObrigado"_s);
    EXPECT_EQ(enviada.CC, copias);
    EXPECT_EQ(enviada.BCC, ocultas);
    EXPECT_TRUE(enviada.ReplyTo.isEmpty());
    EXPECT_EQ(enviada.ArquivosAnexos, anexos);
    EXPECT_EQ(enviada.AnexoEmMemoria, QByteArray("<nfeProc/>"));
    EXPECT_EQ(enviada.NomeAnexoEmMemoria, u"123-nfe.xml"_s);

    // a mail component that is gone is no longer associated
    mail.reset();
    EXPECT_EQ(mensagemDe([&componente] { componente.EnviarEmail(u"a@b.com"_s, u"NF-e"_s); }),
              u"Componente RUDiMail não associado"_s);
}

TEST(TRUDiDFeTest, AgoraNoFusoConfigurado)
{
    const QDateTime instante(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC);
    const TRelogioFixo relogio(instante.toLocalTime());
    struct Caso { const char *nome; TTimeZoneModoDeteccao modo; const char *fuso; int uf; int deslocamento; };
    const Caso casos[] = {
        {"manual", TTimeZoneModoDeteccao::tzManual, "-04:00", 35, -4 * 3600},
        {"manual positivo", TTimeZoneModoDeteccao::tzManual, "+01:30", 35, 5400},
        {"estado do Acre", TTimeZoneModoDeteccao::tzPCN, "", 12, -5 * 3600},
        {"estado de SP", TTimeZoneModoDeteccao::tzPCN, "", 35, -3 * 3600},
    };
    TRUDiDFe componente;
    TWebServicesConf &webServices = componente.Configuracoes().WebServices;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        webServices.TimeZoneModo = caso.modo;
        webServices.TimeZone = QString::fromLatin1(caso.fuso);
        webServices.UFCodigo = caso.uf;
        const QDateTime agora = AgoraNoFusoConfigurado(componente);
        EXPECT_EQ(agora, instante);
        EXPECT_EQ(agora.offsetFromUtc(), caso.deslocamento);
    }
    webServices.TimeZoneModo = TTimeZoneModoDeteccao::tzSistema;
    EXPECT_EQ(AgoraNoFusoConfigurado(componente).timeSpec(), Qt::LocalTime);
    webServices.TimeZoneModo = TTimeZoneModoDeteccao::tzManual;
    webServices.TimeZone = u"3 horas"_s;
    EXPECT_EQ(mensagemDe([&componente] { AgoraNoFusoConfigurado(componente); }),
              u"Fuso horário inválido: 3 horas"_s);
}

TEST(TRUDiDFeTest, GravarNaPastaDeSalvarComDeclaracaoUTF8)
{
    TPastaTemporaria pasta;
    TRUDiDFe componente;
    componente.Configuracoes().Arquivos().PathSalvar = pasta.Arquivo(u"novos/xml"_s);
    ASSERT_TRUE(componente.Gravar(u"a.xml"_s,
                                  u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Aç<-><->ão</a>"_s));
    QFile arquivo(pasta.Arquivo(u"novos/xml/a.xml"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Ação</a>"_s);

    ASSERT_TRUE(componente.Gravar(u"b.xml"_s, u"<b/>"_s, pasta.Caminho()));
    EXPECT_TRUE(QFile::exists(pasta.Arquivo(u"b.xml"_s)));
    EXPECT_EQ(mensagemDe([&componente] { componente.Gravar(u""_s, u"<b/>"_s); }),
              u"Nome de arquivo não informado"_s);
}

TEST(TRUDiDFeTest, FalhaAoGravarNaoDeixaArquivoEPodeSerAbsorvida)
{
    TPastaTemporaria pasta;
    const QString bloqueio = pasta.Escreve(u"arquivo"_s, "x");
    TRUDiDFe componente;
    QStringList linhas;
    componente.OnGerarLog = [&linhas](const QString &pLinha, bool &pTratado) {
        linhas.append(pLinha);
        pTratado = true;
    };
    // the folder cannot be made: a file stands in its place
    EXPECT_FALSE(componente.Gravar(bloqueio + u"/sub/a.xml"_s, u"<a/>"_s));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(u"ERRO: Erro ao salvar.\r\n"_s));
    EXPECT_FALSE(QFile::exists(bloqueio + u"/sub/a.xml"_s));
}

TEST(TRUDiDFeTest, GerarExceptionComESemTratamento)
{
    TRUDiDFe componente;
    const EBase interna(u"disco cheio"_s);
    EXPECT_EQ(mensagemDe([&] { componente.GerarException(u"Erro ao salvar."_s, &interna); }),
              u"Erro ao salvar.\r\ndisco cheio"_s);

    QString registrada;
    componente.OnGerarLog = [&registrada](const QString &pLinha, bool &pTratado) {
        registrada = pLinha;
        pTratado = true;
    };
    EXPECT_NO_THROW(componente.GerarException(u"Falhou"_s, &interna));
    EXPECT_EQ(registrada, u"ERRO: Falhou\r\ndisco cheio"_s);
}

TEST(TRUDiDFeTest, VersoesNosNomesDeSchema)
{
    TRUDiDFe componente;
    EXPECT_EQ(componente.VersaoDoNomeSchema(u"nfe_v4.00.xsd"_s), u"4.00"_s);
    EXPECT_EQ(componente.VersaoDoNomeSchema(u"nfe.xsd"_s), QString());
    EXPECT_EQ(componente.VersaoSchemaComoTexto(3.1), u"3.10"_s);
    EXPECT_EQ(componente.VersaoSchemaComoTexto(0), QString());
    EXPECT_DOUBLE_EQ(componente.VersaoSchemaComoNumero(u"3,10"_s), 3.10);
    EXPECT_DOUBLE_EQ(componente.VersaoSchemaComoNumero(u"x"_s), 0);
}

TEST(TRUDiDFeTest, LocalizarSchemaPelaVersao)
{
    TPastaTemporaria pasta;
    pasta.Escreve(u"consSitNFe_v3.10.xsd"_s, "<x/>");
    pasta.Escreve(u"consStatServ_v4.00.xsd"_s, "<x/>");
    TRUDiDFe componente;
    componente.Configuracoes().Arquivos().PathSchemas = pasta.Caminho();

    double versao = 4.00;
    EXPECT_EQ(componente.LocalizarSchema(u"consSitNFe"_s, versao),
              pasta.Caminho() + u"/consSitNFe_v3.10.xsd"_s);
    EXPECT_DOUBLE_EQ(versao, 3.10);
    versao = 3.10;
    EXPECT_TRUE(componente.LocalizarSchema(u"consStatServ"_s, versao).isEmpty());
    EXPECT_DOUBLE_EQ(versao, 0);

    TPastaTemporaria vazia;
    componente.Configuracoes().Arquivos().PathSchemas = vazia.Caminho();
    versao = 4.00;
    EXPECT_EQ(mensagemDe([&] { componente.LocalizarSchema(u"nfe"_s, versao); }),
              u"Nenhum arquivo de Schema encontrado na pasta: \r\n"_s + vazia.Caminho() + u'/');
}

#ifdef TK_DOCUMENTOS_PUBLICOS
TEST(TRUDiDFeTest, LocalizarSchemaNosSchemasOficiais)
{
    const QString pasta = QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-schemas/PL_009_V4/"_s;
    TRUDiDFe componente;
    componente.Configuracoes().Arquivos().PathSchemas = pasta;
    struct Caso
    {
        const char *nome;
        double versao;
        const char *arquivo;
        double versaoAchada;
    };
    const Caso casos[] = {
        {"nfe", 4.00, "nfe_v4.00.xsd", 4.00},
        {"inutNFe", 4.00, "inutNFe_v4.00.xsd", 4.00},
        {"inutNFe", 3.50, "inutNFe_v3.10.xsd", 3.10},
        {"retDistDFeInt", 1.05, "retDistDFeInt_v1.01.xsd", 1.01},
        {"procEventoNFe", 2.00, "procEventoNFe_v1.00.xsd", 1.00},
        {"consStatServ", 3.00, "", 0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        double versao = caso.versao;
        const QString arquivo = componente.LocalizarSchema(QString::fromUtf8(caso.nome), versao);
        EXPECT_EQ(arquivo, *caso.arquivo ? pasta + QString::fromUtf8(caso.arquivo) : QString());
        EXPECT_DOUBLE_EQ(versao, caso.versaoAchada);
    }
}
#endif

} // namespace
