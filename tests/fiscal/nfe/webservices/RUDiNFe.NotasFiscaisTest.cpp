#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"

#include "fiscal/nfe/model/pcnProcNFe.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"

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
