#include "fiscal/nfe/component/RUDiDFeSSL.h"

#include "core/xml/pcnGerador.h"
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TAutoridadeTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

#ifdef TK_DOCUMENTOS_PUBLICOS
// A number-voiding request of layout 4.00, written as the services write it.
QString pedidoDeInutilizacao()
{
    TGerador gerador;
    gerador.wGrupo(u"inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\""_s);
    gerador.wGrupo(u"infInut Id=\"ID35240793391400015455001000000001000000010\""_s);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"DP05"_s, u"tpAmb"_s, 1, 1, 1, u"2"_s);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"DP06"_s, u"xServ"_s, 10, 10, 1, u"INUTILIZAR"_s);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP07"_s, u"cUF"_s, 2, 2, 1, 35);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP08"_s, u"ano"_s, 2, 2, 1, 24);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"DP09"_s, u"CNPJ"_s, 14, 14, 1, u"07933914000154"_s);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP10"_s, u"mod"_s, 2, 2, 1, 55);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP11"_s, u"serie"_s, 1, 3, 1, 1);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP12"_s, u"nNFIni"_s, 1, 9, 1, 1);
    gerador.wCampo(TpcnTipoCampo::tcInt, u"DP13"_s, u"nNFFin"_s, 1, 9, 1, 10);
    gerador.wCampo(TpcnTipoCampo::tcStr, u"DP14"_s, u"xJust"_s, 15, 255, 1,
                   u"Numeração pulada por falha do sistema"_s);
    gerador.wGrupo(u"/infInut"_s);
    gerador.wGrupo(u"/inutNFe"_s);
    EXPECT_TRUE(gerador.ListaDeAlertas.isEmpty()) << gerador.ListaDeAlertas.join(u'\n').toStdString();
    return gerador.ArquivoFormatoXML;
}

const QString schemas = QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-schemas/PL_009_V4/"_s;

class TAssinaturaTest : public testing::TestWithParam<bool>
{
};

TEST_P(TAssinaturaTest, InutilizacaoAssinadaPassaNoSchemaENoVerificadorExterno)
{
    const QString xmlsec1 = caminhoPrograma(u"xmlsec1"_s);
    if (xmlsec1.isEmpty())
        GTEST_SKIP() << "xmlsec1 ausente (scripts/install-deps.sh o instala)";
    const TAutoridadeTeste autoridade;
    TDFeSSL ssl;
    ssl.DadosPFX = autoridade.emitePkcs12("EMPRESA TESTE:07933914000154", "s3nh@", GetParam());
    ssl.Senha = u"s3nh@"_s;

    const QString assinado = ssl.Assinar(pedidoDeInutilizacao(), u"inutNFe"_s, u"infInut"_s);
    EXPECT_TRUE(assinado.contains(u"<Reference URI=\"#ID35240793391400015455001000000001000000010\">"_s));
    EXPECT_FALSE(assinado.contains(u'\n')); // Base64 texts on one line
    QString erro;
    EXPECT_TRUE(TDFeSSL::Validar(assinado, schemas + u"inutNFe_v4.00.xsd"_s, erro))
        << erro.toStdString();

    TPastaTemporaria pasta;
    const QString autoridadePem = pasta.Escreve(u"ac.pem"_s, autoridade.pemAutoridade());
    const QString arquivo = pasta.Escreve(u"inut.xml"_s, assinado.toUtf8());
    const TSaidaPrograma valida = executaPrograma(
        xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infInut"_s, u"--trusted-pem"_s,
                  autoridadePem, arquivo});
    EXPECT_EQ(valida.codigo, 0) << valida.texto.toStdString();

    // one changed byte of the signed content breaks the signature
    QString alterado = assinado;
    alterado.replace(u"<nNFFin>10</nNFFin>"_s, u"<nNFFin>11</nNFFin>"_s);
    const QString arquivoAlterado = pasta.Escreve(u"alterado.xml"_s, alterado.toUtf8());
    const TSaidaPrograma invalida = executaPrograma(
        xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infInut"_s, u"--trusted-pem"_s,
                  autoridadePem, arquivoAlterado});
    EXPECT_NE(invalida.codigo, 0);
}

INSTANTIATE_TEST_SUITE_P(ModernoELegado, TAssinaturaTest, testing::Values(false, true));

// Every public document is judged by our schema check as xmllint judges it.
TEST(TDFeSSLTest, ValidacaoConcordaComXmllint)
{
    const QString xmllint = caminhoPrograma(u"xmllint"_s);
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint ausente (scripts/install-deps.sh o instala)";
    int comparados = 0;
    QDirIterator arquivos(QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-samples"_s,
                          {u"*.xml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        QFile entrada(arquivo);
        ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(entrada.readAll());
        QString schema = u"nfe_v4.00.xsd"_s;
        if (texto.contains(u"<nfeProc"_s))
            schema = u"procNFe_v4.00.xsd"_s;
        else if (texto.contains(u"<inutNFe"_s))
            schema = u"inutNFe_v4.00.xsd"_s;
        SCOPED_TRACE(arquivo.toStdString() + " " + schema.toStdString());
        const TSaidaPrograma referencia =
            executaPrograma(xmllint, {u"--noout"_s, u"--nonet"_s, u"--schema"_s, schemas + schema, arquivo});
        QString erro;
        const bool valido = TDFeSSL::Validar(texto, schemas + schema, erro);
        EXPECT_EQ(valido, referencia.codigo == 0) << erro.toStdString() << "\n"
                                                  << referencia.texto.toStdString();
        ++comparados;
    }
    EXPECT_GE(comparados, 18);
}
#endif

TEST(TDFeSSLTest, SenhaErradaDaErroClaro)
{
    const TAutoridadeTeste autoridade;
    for (const bool legado : {false, true}) {
        SCOPED_TRACE(legado ? "legado" : "moderno");
        TDFeSSL ssl;
        ssl.DadosPFX = autoridade.emitePkcs12("EMPRESA", "certa", legado);
        ssl.Senha = u"errada"_s;
        try {
            ssl.CarregarCertificado();
            FAIL() << "sem exceção";
        } catch (const ECertificado &e) {
            EXPECT_EQ(e.Message(), u"Senha do certificado digital incorreta."_s);
        }
        ssl.Senha = u"certa"_s;
        EXPECT_NO_THROW(ssl.CarregarCertificado());
        EXPECT_TRUE(ssl.CertDataVenc() > QDateTime::currentDateTimeUtc());
    }

    TDFeSSL corrompido;
    corrompido.DadosPFX = "não é um pfx";
    EXPECT_THROW(corrompido.CarregarCertificado(), ECertificado);
}

TEST(TDFeSSLTest, ErrosAoAssinar)
{
    const TAutoridadeTeste autoridade;
    TDFeSSL ssl;
    ssl.DadosPFX = autoridade.emitePkcs12("EMPRESA", "x", false);
    ssl.Senha = u"x"_s;
    EXPECT_THROW(ssl.Assinar(u"<a><b>"_s, u"a"_s, u"b"_s), ERUDiDFeException);
    EXPECT_THROW(ssl.Assinar(u"<a><b/></a>"_s, u"a"_s, u"b"_s), ERUDiDFeException); // no Id
    EXPECT_THROW(ssl.Assinar(u"<!DOCTYPE a [<!ENTITY e \"x\">]><a><b Id=\"1\">&e;</b></a>"_s,
                             u"a"_s, u"b"_s),
                 ERUDiDFeException);
    EXPECT_FALSE(ssl.AssinarRSASHA1Base64("chave|2|1").isEmpty());
}

TEST(TDFeSSLTest, AntesDeAssinarPodeMudarOTextoAssinado)
{
    const TAutoridadeTeste autoridade;
    TDFeSSL ssl;
    ssl.DadosPFX = autoridade.emitePkcs12("EMPRESA", "x", false);
    ssl.Senha = u"x"_s;
    QStringList recebidos;
    ssl.OnAntesDeAssinar = [&recebidos](QString &pXml, const QString &pDoc, const QString &pInf,
                                        const QString &pNo, const QString &, const QString &pId) {
        recebidos = {pDoc, pInf, pNo, pId};
        pXml.replace(u"<c>1</c>"_s, u"<c>2</c>"_s);
    };
    const QString assinado =
        ssl.Assinar(u"<a><b Id=\"B1\"><c>1</c></b></a>"_s, u"a"_s, u"b"_s, u"S1"_s);
    EXPECT_EQ(recebidos, (QStringList{u"a"_s, u"b"_s, u"Signature"_s, u"S1"_s}));
    EXPECT_TRUE(assinado.contains(u"<c>2</c>"_s));
    EXPECT_TRUE(assinado.contains(u"<Signature"_s));
}

} // namespace
