#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"

#include "fiscal/nfe/model/pcnProcNFe.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString semDeclaracao(const QString &pXml)
{
    return pXml.mid(pXml.indexOf(u"?>"_s) + 2);
}

} // namespace

TEST(TNotasFiscaisTest, DocumentosConcatenadosViramUmaNotaCada)
{
    if (pastaDeSchemas().isEmpty())
        GTEST_SKIP() << "esquemas oficiais ausentes";
    TSefazDeTeste sefaz;
    const QString primeira = semDeclaracao(sefaz.notaAssinada(1).XMLOriginal());
    const QString segunda = semDeclaracao(sefaz.notaAssinada(2).XMLOriginal());

    TRUDiNFe leitor;
    EXPECT_TRUE(leitor.NotasFiscais().LoadFromString(
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + primeira + u"\r\n"_s + segunda));
    ASSERT_EQ(leitor.NotasFiscais().Count(), 2);
    EXPECT_EQ(leitor.NotasFiscais().Items(0).NFe().Ide.nNF, 1);
    EXPECT_EQ(leitor.NotasFiscais().Items(1).NFe().Ide.nNF, 2);
    EXPECT_EQ(leitor.NotasFiscais().Items(0).NumID(), sefaz.componente.NotasFiscais().Items(0).NumID());
    EXPECT_FALSE(leitor.NotasFiscais().Items(1).XMLAssinado().isEmpty());

    // An nfeProc followed by a bare NFe: the first note brings its protocol.
    NotaFiscal &autorizada = sefaz.componente.NotasFiscais().Items(0);
    TProcNFe proc;
    proc.XML_NFe = primeira;
    proc.XML_prot = protNFe(autorizada.NumID(), autorizada.NFe().signature.DigestValue, 100,
                            u"Autorizado o uso da NF-e"_s);
    proc.Versao = u"4.00"_s;
    ASSERT_TRUE(proc.GerarXML());
    TRUDiNFe outro;
    EXPECT_TRUE(outro.NotasFiscais().LoadFromString(proc.Gerador.ArquivoFormatoXML + segunda));
    ASSERT_EQ(outro.NotasFiscais().Count(), 2);
    EXPECT_TRUE(outro.NotasFiscais().Items(0).Confirmada());
    EXPECT_EQ(outro.NotasFiscais().Items(0).cStat(), 100);
    EXPECT_TRUE(outro.NotasFiscais().Items(0).XMLOriginal().contains(u"<nfeProc"_s));
    EXPECT_FALSE(outro.NotasFiscais().Items(1).Confirmada());

    // A text the reader refuses leaves no empty note behind.
    EXPECT_ANY_THROW(leitor.NotasFiscais().LoadFromString(u"<NFe><infNFe></NFe>"_s));
    EXPECT_EQ(leitor.NotasFiscais().Count(), 2);
}

TEST(TNotasFiscaisTest, AssinarRecusaCertificadoDeOutraEmpresa)
{
    TSefazDeTeste sefaz;
    sefaz.usaCertificado("OUTRA EMPRESA:11222333000181");
    try {
        sefaz.notaAssinada(1);
        FAIL() << "o certificado de outra empresa deveria levantar";
    } catch (const ERUDiNFeException &e) {
        EXPECT_EQ(e.Message(), u"O CNPJ do Documento é diferente do CNPJ do Certificado Digital"_s);
    }
    EXPECT_TRUE(sefaz.componente.NotasFiscais().Items(0).XMLOriginal().isEmpty());

    // Another branch of the same firm signs.
    sefaz.usaCertificado("FILIAL:07933914000235");
    EXPECT_NO_THROW(sefaz.componente.NotasFiscais().Items(0).Assinar());
}

TEST(TNotasFiscaisTest, ValidarLevantaComOErroDeValidacao)
{
    if (pastaDeSchemas().isEmpty())
        GTEST_SKIP() << "esquemas oficiais ausentes";
    TSefazDeTeste sefaz;
    NotaFiscal &valida = sefaz.notaAssinada(1);
    EXPECT_NO_THROW(valida.Validar());

    NotaFiscal &nota = sefaz.componente.NotasFiscais().Add();
    nota.NFe() = notaDeTeste(2);
    nota.NFe().Emit.xNome.clear();
    nota.Assinar();
    sefaz.componente.Configuracoes().Geral().ExibirErroSchema = false;
    try {
        nota.Validar();
        FAIL() << "a nota sem nome do emitente deveria levantar";
    } catch (const ERUDiNFeException &e) {
        EXPECT_EQ(e.Message(), nota.ErroValidacao());
    }
    EXPECT_TRUE(nota.ErroValidacao().startsWith(u"Falha na validação dos dados da nota: 2\r\n"_s))
        << nota.ErroValidacao().toStdString();
    EXPECT_TRUE(nota.ErroValidacao().contains(u"xNome"_s));
    EXPECT_TRUE(nota.ErroValidacaoCompleto().startsWith(nota.ErroValidacao() + u"\r\n"_s));
    EXPECT_GT(nota.ErroValidacaoCompleto().size(), nota.ErroValidacao().size() + 2);
}

TEST(TNotasFiscaisTest, NomeDoArquivoDaNota)
{
    TSefazDeTeste sefaz;
    NotaFiscal &nota = sefaz.componente.NotasFiscais().Add();
    EXPECT_THROW(nota.CalcularNomeArquivoCompleto(), ERUDiNFeException);
    nota.NFe().infNFe.ID = u"NFe35240307933914000154550010000001231000123458"_s;
    EXPECT_EQ(nota.CalcularNomeArquivoCompleto(u"/tmp/a/b.xml"_s, u"/outra"_s), u"/tmp/a/b.xml"_s);
    EXPECT_EQ(nota.CalcularNomeArquivoCompleto({}, u"/pasta"_s),
              u"/pasta/35240307933914000154550010000001231000123458-nfe.xml"_s);
    EXPECT_TRUE(nota.CalcularNomeArquivoCompleto().startsWith(sefaz.pasta.Caminho()));
    EXPECT_THROW(nota.Imprimir(), ERUDiNFeException);
    TRUDiDFe outroComponente;
    EXPECT_THROW(TNotasFiscais{outroComponente}, ERUDiNFeException);
}

namespace {

struct CasoAssinatura
{
    const char *nome;
    const char16_t *padrao;  // the first match is replaced; empty leaves the text as signed
    const char16_t *troca; // null: the last character of the match becomes another one
    const char16_t *motivo; // part of the reason given; null for a valid note
};

} // namespace

TEST(TNotasFiscaisTest, VerificarAssinaturaAceitaANotaComoAssinadaERecusaAAlterada)
{
    TSefazDeTeste sefaz;
    const QString assinado = sefaz.notaAssinada(1).XMLOriginal();
    const CasoAssinatura casos[] = {
        {"intacta", u"", u"", nullptr},
        {"conteudo", u"<xNome>[^<]*</xNome>", u"<xNome>OUTRO NOME</xNome>", u"digest do not match"},
        {"resumo", u"<DigestValue>.", nullptr, u"digest do not match"},
        {"valor", u"<SignatureValue>.", nullptr, u"não confere com a assinatura"},
        {"outro elemento", u"URI=\"#NFe", u"URI=\"#Outro", u"não referencia o elemento"},
        {"sem assinatura", u"<Signature.*</Signature>", u"", u"Assinatura não encontrada"},
    };
    for (const CasoAssinatura &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString texto = assinado;
        const QString padrao = QString::fromUtf16(caso.padrao);
        if (!padrao.isEmpty()) {
            const QRegularExpressionMatch achado = QRegularExpression(padrao).match(texto);
            ASSERT_TRUE(achado.hasMatch());
            QString troca = achado.captured(0);
            if (caso.troca)
                troca = QString::fromUtf16(caso.troca);
            else
                troca.back() = troca.back() == u'A' ? u'B' : u'A';
            texto.replace(achado.capturedStart(0), achado.capturedLength(0), troca);
        }
        TRUDiNFe leitor;
        ASSERT_TRUE(leitor.NotasFiscais().LoadFromString(texto));
        NotaFiscal &nota = leitor.NotasFiscais().Items(0);
        EXPECT_EQ(nota.VerificarAssinatura(), caso.motivo == nullptr);
        if (!caso.motivo)
            continue;
        EXPECT_TRUE(
            nota.ErroValidacao().startsWith(u"Falha na validação da assinatura da nota: 1\r\n"_s))
            << nota.ErroValidacao().toStdString();
        EXPECT_TRUE(nota.ErroValidacao().contains(QString::fromUtf16(caso.motivo)))
            << nota.ErroValidacao().toStdString();
    }
}

TEST(TNotasFiscaisTest, VerificarAssinaturaDaListaJuntaOsErros)
{
    TSefazDeTeste sefaz;
    TNotasFiscais &notas = sefaz.componente.NotasFiscais();
    QString erros;
    EXPECT_FALSE(notas.VerificarAssinatura(erros));
    EXPECT_EQ(erros, u"Nenhuma NFe carregada"_s);
    sefaz.componente.Configuracoes().Geral().SetModeloDF(TpcnModeloDF::moNFCe);
    EXPECT_FALSE(notas.VerificarAssinatura(erros));
    EXPECT_EQ(erros, u"Nenhuma NFCe carregada"_s);
    sefaz.componente.Configuracoes().Geral().SetModeloDF(TpcnModeloDF::moNFe);

    sefaz.notaAssinada(1);
    EXPECT_TRUE(notas.VerificarAssinatura(erros));
    EXPECT_TRUE(erros.isEmpty());

    NotaFiscal &alterada = sefaz.notaAssinada(2);
    QString texto = alterada.XMLAssinado();
    texto.replace(u"<natOp>"_s, u"<natOp>X"_s);
    alterada.SetXMLAssinado(texto);
    sefaz.notaAssinada(3);
    EXPECT_FALSE(notas.VerificarAssinatura(erros));
    EXPECT_EQ(erros, alterada.ErroValidacao() + u"\r\n"_s);
    EXPECT_TRUE(alterada.ErroValidacao().startsWith(u"Falha na validação da assinatura da nota: 2"_s));
}

TEST(TNotasFiscaisTest, GravarTXTDaNotaEDaLista)
{
    TSefazDeTeste sefaz;
    TNotasFiscais &notas = sefaz.componente.NotasFiscais();
    const QString lote = sefaz.pasta.Arquivo(u"lote.txt"_s);
    EXPECT_FALSE(notas.GravarTXT(lote));
    EXPECT_FALSE(QFile::exists(lote));

    for (const int numero : {1, 2}) {
        NotaFiscal &nota = notas.Add();
        nota.NFe() = notaDeTeste(numero);
    }
    NotaFiscal &primeira = notas.Items(0);
    const QString txt = primeira.GerarTXT();
    EXPECT_TRUE(primeira.XMLOriginal().contains(u"<infNFe"_s));
    ASSERT_TRUE(primeira.GravarTXT({}, sefaz.pasta.Caminho()));
    EXPECT_TRUE(primeira.NomeArq.endsWith(primeira.NumID() + u"-nfe.xml"_s));
    QFile daNota(sefaz.pasta.Arquivo(primeira.NumID() + u"-nfe.txt"_s));
    ASSERT_TRUE(daNota.open(QIODevice::ReadOnly));
    const QByteArray bytesDaNota = daNota.readAll();
    // A text file: no XML declaration before the records, no empty line among them.
    EXPECT_FALSE(bytesDaNota.startsWith("<?xml")) << bytesDaNota.left(60).toStdString();
    EXPECT_FALSE(bytesDaNota.contains("\r\n\r\n"));
    EXPECT_TRUE(bytesDaNota.contains(primeira.NumID().toLatin1()));

    ASSERT_TRUE(notas.GravarTXT(lote));
    QFile doLote(lote);
    ASSERT_TRUE(doLote.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(doLote.readAll()).split(u"\r\n"_s);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), u"NOTA FISCAL|2"_s);
    EXPECT_EQ(linhas.filter(notas.Items(1).NumID()).size(),
              linhas.filter(primeira.NumID()).size());
    EXPECT_EQ(linhas.filter(u"NOTA FISCAL|"_s).size(), 1) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas.mid(0, linhas.size() - 1).filter(QRegularExpression(u"^\\s*$"_s)).size(), 0);
}
