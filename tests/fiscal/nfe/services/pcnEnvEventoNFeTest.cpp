#include "fiscal/nfe/services/pcnEnvEventoNFe.h"

#include "core/xml/RUDiXmlDocument.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "tests/fiscal/nfe/services/EventosDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TAutoridadeTeste.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnEventoNFe;
using pcnEnvEventoNFe::TEventoNFe;

namespace {

TInfEvento &novoEvento(TEventoNFe &pLote, TpcnTpEvento pTipo, const QString &pChave)
{
    TInfEvento &evento = pLote.Evento.New().InfEvento;
    evento.tpEvento = pTipo;
    evento.chNFe = pChave;
    evento.CNPJ = u"07933914000154"_s;
    evento.dhEvento = momentoDeTeste();
    evento.nSeqEvento = 1;
    return evento;
}

std::unique_ptr<TEventoNFe> loteDe(TpcnTpEvento pTipo, const QString &pChave = chaveDeTeste())
{
    auto lote = std::make_unique<TEventoNFe>();
    lote->Versao = u"1.00"_s;
    lote->idLote = 42;
    novoEvento(*lote, pTipo, pChave);
    return lote;
}

TRUDiXmlNode infEvento(const TRUDiXmlDocument &pDocumento, int pIndice = 0)
{
    return pDocumento.Raiz().Filhos(u"evento"_s).value(pIndice).Filho(u"infEvento"_s);
}

TEST(TEventoNFeTest, IdDoEventoEAlertaDeChaveCurta)
{
    const QString chave = chaveDeTeste();
    const auto lote = loteDe(TpcnTpEvento::teCCe, chave);
    TDetEvento &d = lote->Evento.Items(0).InfEvento.detEvento;
    d.xCorrecao = u"Correcao do endereco de entrega"_s;
    d.setXCondUso({});
    ASSERT_TRUE(lote->GerarXml());
    EXPECT_EQ(lote->Evento.Items(0).InfEvento.id, u"ID110110"_s + chave + u"01"_s);
    EXPECT_EQ(lote->Evento.Items(0).InfEvento.id.size(), 54);
    EXPECT_TRUE(lote->ListaDeAlertas.isEmpty()) << lote->ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_FALSE(lote->XmlEnvio.contains(u'\n'));
    const TRUDiXmlDocument documento(lote->XmlEnvio);
    EXPECT_EQ(documento.Raiz().Texto(u"idLote"_s), u"42"_s);
    EXPECT_EQ(infEvento(documento).Texto(u"dhEvento"_s), u"2024-03-16T10:30:05-03:00"_s);
    EXPECT_EQ(infEvento(documento).Texto(u"verEvento"_s), u"1.00"_s);

    lote->Evento.Items(0).InfEvento.chNFe = chave.left(40);
    lote->Evento.Items(0).InfEvento.nSeqEvento = 7;
    lote->GerarXml();
    EXPECT_EQ(lote->Evento.Items(0).InfEvento.id, u"ID110110"_s + chave.left(40) + u"07"_s);
    const QString alertas = lote->ListaDeAlertas.join(u'\n');
    EXPECT_TRUE(alertas.contains(u"ID de Evento inválido"_s)) << alertas.toStdString();
    EXPECT_TRUE(alertas.contains(u"Chave de NF-e inválida"_s)) << alertas.toStdString();
}

TEST(TEventoNFeTest, VinteEUmEventosGeramOAlertaDeMaximo)
{
    const auto lote = loteDe(TpcnTpEvento::teManifDestCiencia);
    for (int i = 1; i < 21; ++i)
        novoEvento(*lote, TpcnTpEvento::teManifDestCiencia, chaveDeTeste()).nSeqEvento = 1;
    lote->GerarXml();
    EXPECT_EQ(TRUDiXmlDocument(lote->XmlEnvio).Raiz().Filhos(u"evento"_s).size(), 21);
    EXPECT_EQ(lote->ListaDeAlertas,
              QStringList{u"TAG: ID:#1/evento() - Número de ocorrências maior que o máximo "
                          "permitido - Máximo 20."_s});
}

TEST(TEventoNFeTest, DocumentoDoAutorPelaSerieEPeloTipo)
{
    struct Caso
    {
        const char *nome;
        TpcnTpEvento tipo;
        int serie;
        QString autor;
        QString tag;
        QString numero;
    };
    const Caso casos[] = {
        {"cpf da chave", TpcnTpEvento::teCancelamento, 920, QString(), u"CPF"_s, u"11144477735"_s},
        {"cnpj cortado", TpcnTpEvento::teCancelamento, 915, u"00011144477735"_s, u"CPF"_s,
         u"11144477735"_s},
        {"manifestacao", TpcnTpEvento::teManifDestCiencia, 915, u"07933914000154"_s, u"CNPJ"_s,
         u"07933914000154"_s},
        {"cnpj da chave", TpcnTpEvento::teCancelamento, 1, QString(), u"CNPJ"_s,
         u"07933914000154"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto lote = loteDe(caso.tipo, chaveDeTeste(55, caso.serie));
        lote->Evento.Items(0).InfEvento.CNPJ = caso.autor;
        lote->GerarXml();
        const TRUDiXmlDocument documentoInf(lote->XmlEnvio);
        const TRUDiXmlNode inf = infEvento(documentoInf);
        EXPECT_EQ(inf.Texto(caso.tag), caso.numero);
        EXPECT_FALSE(inf.Filho(caso.tag == u"CPF"_s ? u"CNPJ"_s : u"CPF"_s).Valido());
    }
}

TEST(TEventoNFeTest, EpecPorModelo)
{
    const auto nfce = loteDe(TpcnTpEvento::teEPECNFe, chaveDeTeste(65));
    TDetEvento &d65 = nfce->Evento.Items(0).InfEvento.detEvento;
    d65.vNF = 100;
    d65.vICMS = 18;
    d65.vST = 5;
    nfce->GerarXml();
    const TRUDiXmlDocument documentoDet65(nfce->XmlEnvio);
    const TRUDiXmlNode det65 = infEvento(documentoDet65).Filho(u"detEvento"_s);
    EXPECT_FALSE(det65.Filho(u"dest"_s).Valido());
    EXPECT_EQ(det65.Texto(u"vNF"_s), u"100.00"_s);
    EXPECT_EQ(det65.Texto(u"vICMS"_s), u"18.00"_s);
    EXPECT_FALSE(det65.Filho(u"vST"_s).Valido());

    const auto nfe = loteDe(TpcnTpEvento::teEPECNFe, chaveDeTeste(55));
    TDetEvento &d55 = nfe->Evento.Items(0).InfEvento.detEvento;
    d55.dest.UF = u"RJ"_s;
    d55.dest.CNPJCPF = u"11144477735"_s;
    d55.vNF = 100;
    d55.vST = 5;
    nfe->GerarXml();
    const TRUDiXmlDocument documentoDet55(nfe->XmlEnvio);
    const TRUDiXmlNode det55 = infEvento(documentoDet55).Filho(u"detEvento"_s);
    const TRUDiXmlNode dest = det55.Filho(u"dest"_s);
    EXPECT_EQ(dest.Texto(u"CPF"_s), u"11144477735"_s);
    EXPECT_EQ(dest.Texto(u"vNF"_s), u"100.00"_s);
    EXPECT_EQ(dest.Texto(u"vST"_s), u"5.00"_s);
    EXPECT_FALSE(det55.Filho(u"vNF"_s).Valido());
}

TEST(TEventoNFeTest, CamposOpcionaisPorTipo)
{
    struct Caso
    {
        const char *nome;
        TpcnTpEvento tipo;
        std::function<void(TDetEvento &)> ajuste;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"ator sem autorizacao",
         TpcnTpEvento::teAtorInteressadoNFe,
         [](TDetEvento &d) {
             d.tpAutorizacao = TAutorizacao::taNaoInformar;
             d.autXML.New().CNPJCPF = u"07933914000154"_s;
         },
         {u"autXML"_s},
         {u"tpAutorizacao"_s, u"xCondUso"_s}},
        {"ator que permite",
         TpcnTpEvento::teAtorInteressadoNFe,
         [](TDetEvento &d) { d.tpAutorizacao = TAutorizacao::taPermite; },
         {u"tpAutorizacao"_s, u"xCondUso"_s},
         {}},
        {"insucesso por recusa",
         TpcnTpEvento::teInsucessoEntregaNFe,
         [](TDetEvento &d) {
             d.tpMotivo = TtpMotivo::tmRecusa;
             d.xJustMotivo = u"uma justificativa bem longa"_s;
             d.nTentativa = 0;
         },
         {u"tpMotivo"_s},
         {u"xJustMotivo"_s, u"nTentativa"_s}},
        {"insucesso por outro",
         TpcnTpEvento::teInsucessoEntregaNFe,
         [](TDetEvento &d) {
             d.tpMotivo = TtpMotivo::tmOutro;
             d.xJustMotivo = u"uma justificativa bem longa"_s;
             d.nTentativa = 2;
         },
         {u"xJustMotivo"_s, u"nTentativa"_s},
         {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto lote = loteDe(caso.tipo);
        caso.ajuste(lote->Evento.Items(0).InfEvento.detEvento);
        lote->GerarXml();
        const TRUDiXmlDocument documentoDet(lote->XmlEnvio);
        const TRUDiXmlNode det = infEvento(documentoDet).Filho(u"detEvento"_s);
        for (const QString &tag : caso.presentes)
            EXPECT_TRUE(det.Filho(tag).Valido()) << tag.toStdString();
        for (const QString &tag : caso.ausentes)
            EXPECT_FALSE(det.Filho(tag).Valido()) << tag.toStdString();
        if (caso.presentes.contains(u"nTentativa"_s)) {
            EXPECT_EQ(det.Texto(u"nTentativa"_s), u"002"_s);
        }
    }
    const auto encerramento = loteDe(TpcnTpEvento::teEncerramento);
    encerramento->GerarXml();
    EXPECT_FALSE(
        infEvento(TRUDiXmlDocument(encerramento->XmlEnvio)).Filho(u"detEvento"_s).Valido());
}

TEST(TEventoNFeTest, AcentosFicamDepoisDoCancelamentoDeConciliacao)
{
    const auto lote = loteDe(TpcnTpEvento::teCCe);
    lote->Evento.Items(0).InfEvento.detEvento.xCorrecao = u"Correção do endereço"_s;
    novoEvento(*lote, TpcnTpEvento::teCancConcFinanceira, chaveDeTeste());
    TInfEvento &depois = novoEvento(*lote, TpcnTpEvento::teCCe, chaveDeTeste());
    depois.detEvento.xCorrecao = u"Correção do endereço"_s;
    lote->GerarXml();
    const TRUDiXmlDocument documento(lote->XmlEnvio);
    EXPECT_EQ(infEvento(documento, 0).Filho(u"detEvento"_s).Texto(u"xCorrecao"_s),
              u"Correcao do endereco"_s);
    EXPECT_EQ(infEvento(documento, 1).Filho(u"detEvento"_s).Texto(u"descEvento"_s),
              u"Cancelamento Conciliação Financeira"_s);
    EXPECT_EQ(infEvento(documento, 2).Filho(u"detEvento"_s).Texto(u"xCorrecao"_s),
              u"Correção do endereço"_s);
}

TEST(TEventoNFeTest, NomesDosArquivosPorTipo)
{
    const QString chave = chaveDeTeste();
    const std::pair<TpcnTpEvento, QString> casos[] = {
        {TpcnTpEvento::teCCe, u"42-cce.xml"_s},
        {TpcnTpEvento::teCancSubst, u"42-can-eve.xml"_s},
        {TpcnTpEvento::teManifDestOperNaoRealizada, u"42-man-des.xml"_s},
        {TpcnTpEvento::teEPECNFe, chave + u"-ped-epec.xml"_s},
        {TpcnTpEvento::teCanPedProrrog2, chave + u"-can-prorr.xml"_s},
        {TpcnTpEvento::teAtorInteressadoNFe, chave + u"-ator-inter.xml"_s},
    };
    const auto lote = loteDe(TpcnTpEvento::teCCe, chave);
    for (const auto &[tipo, nome] : casos)
        EXPECT_EQ(lote->ObterNomeArquivo(tipo), nome);
    EXPECT_THROW(lote->ObterNomeArquivo(TpcnTpEvento::teConcFinanceira), EventoException);
}

#ifdef TK_DOCUMENTOS_PUBLICOS
const QString schemas = QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-schemas/PL_009_V4/"_s;

// One event of each kind the authority takes from an issuer or a recipient, signed: its batch
// passes the official schema of the kind and the signature verifies.
TEST(TEventoNFeTest, LotesAssinadosPassamNoSchemaENoVerificador)
{
    const QString xmlsec1 = caminhoPrograma(u"xmlsec1"_s);
    if (xmlsec1.isEmpty())
        GTEST_SKIP() << "xmlsec1 ausente (scripts/install-deps.sh o instala)";
    TAutoridadeTeste autoridade;
    TDFeSSL ssl;
    ssl.DadosPFX = autoridade.emitePkcs12("EMPRESA TESTE:07933914000154", "s3nh@", false);
    ssl.Senha = u"s3nh@"_s;
    TPastaTemporaria pasta;
    const QString ac = pasta.Escreve(u"ac.pem"_s, autoridade.pemAutoridade());

    struct Caso
    {
        const char *nome;
        TpcnTpEvento tipo;
        int modelo;
        QString schemaEnvio;
        QString schemaDetalhe;
        std::function<void(TDetEvento &)> ajuste;
    };
    const QString protocolo = u"135240000012345"_s;
    const Caso casos[] = {
        {"cancelamento", TpcnTpEvento::teCancelamento, 55, u"envEventoCancNFe_v1.00.xsd"_s,
         u"e110111_v1.00.xsd"_s,
         [&](TDetEvento &d) {
             d.nProt = protocolo;
             d.xJust = u"Pedido cancelado pelo cliente"_s;
         }},
        {"carta de correcao", TpcnTpEvento::teCCe, 55, u"envCCe_v1.00.xsd"_s,
         u"e110110_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.xCorrecao = u"Correção do endereço de entrega"_s;
             d.setXCondUso({});
         }},
        {"manifestacao", TpcnTpEvento::teManifDestOperNaoRealizada, 55,
         u"envConfRecebto_v1.00.xsd"_s, u"e210240_v1.00.xsd"_s,
         [](TDetEvento &d) { d.xJust = u"Mercadoria nao chegou ao destino"_s; }},
        {"epec 55", TpcnTpEvento::teEPECNFe, 55, u"envEPEC_v1.00.xsd"_s, u"e110140_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.cOrgaoAutor = 35;
             d.verAplic = u"Tarnovelisk 1.0"_s;
             d.dhEmi = momentoDeTeste();
             d.tpNF = TpcnTipoNFe::tnSaida;
             d.IE = u"110042490114"_s;
             d.dest.UF = u"RJ"_s;
             d.dest.CNPJCPF = u"11144477735"_s;
             d.vNF = 100;
             d.vICMS = 18;
             d.vST = 0;
         }},
        // no envelope schema names the NFC-e's EPEC: the generic one and its own detail
        {"epec 65", TpcnTpEvento::teEPECNFe, 65, u"envEvento_v1.00.xsd"_s,
         u"e110140NFCe_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.dest.UF = u"SP"_s;
             d.dest.CNPJCPF = u"11144477735"_s;
             d.cOrgaoAutor = 35;
             d.verAplic = u"Tarnovelisk 1.0"_s;
             d.dhEmi = momentoDeTeste();
             d.tpNF = TpcnTipoNFe::tnSaida;
             d.IE = u"110042490114"_s;
             d.vNF = 100;
             d.vICMS = 18;
         }},
        {"comprovante de entrega", TpcnTpEvento::teComprEntregaNFe, 55,
         u"envEventoEntregaNFe_v1.00.xsd"_s, u"e110130_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.cOrgaoAutor = 35;
             d.verAplic = u"Tarnovelisk 1.0"_s;
             d.dhEntrega = momentoDeTeste();
             d.nDoc = u"123456789"_s;
             d.xNome = u"Recebedor de Teste"_s;
             d.latGPS = -23.5505;
             d.longGPS = -46.6333;
             d.hashComprovante = u"AbCdEfGhIjKlMnOpQrStUvWxYz0="_s;
             d.dhHashComprovante = momentoDeTeste();
         }},
        {"ator interessado", TpcnTpEvento::teAtorInteressadoNFe, 55,
         u"envEventoAtorInteressado_v1.00.xsd"_s, u"e110150_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.cOrgaoAutor = 35;
             d.verAplic = u"Tarnovelisk 1.0"_s;
             d.autXML.New().CNPJCPF = u"11.222.333/0001-81"_s;
             d.tpAutorizacao = TAutorizacao::taPermite;
         }},
        {"insucesso de entrega", TpcnTpEvento::teInsucessoEntregaNFe, 55,
         u"envEventoInsucessoNFe_v1.00.xsd"_s, u"e110192_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.cOrgaoAutor = 35;
             d.verAplic = u"Tarnovelisk 1.0"_s;
             d.dhTentativaEntrega = momentoDeTeste();
             d.nTentativa = 1;
             d.tpMotivo = TtpMotivo::tmOutro;
             d.xJustMotivo = u"Destinatario mudou de endereco"_s;
             d.hashTentativaEntrega = u"AbCdEfGhIjKlMnOpQrStUvWxYz0="_s;
             d.dhHashTentativaEntrega = momentoDeTeste();
             d.UF = u"SP"_s;
         }},
        {"conciliacao financeira", TpcnTpEvento::teConcFinanceira, 55,
         u"envEventoEConf_v1.00.xsd"_s, u"e110750_v1.00.xsd"_s,
         [](TDetEvento &d) {
             d.verAplic = u"Tarnovelisk 1.0"_s;
             TdetPagCollectionItem &pag = d.detPag.New();
             pag.indPag = TpcnIndicadorPagamento::ipVista;
             pag.tPag = TpcnFormaPagamento::fpCartaoCredito;
             pag.vPag = 100;
             pag.dPag = momentoDeTeste();
             pag.CNPJPag = u"07933914000154"_s;
             pag.UFPag = u"SP"_s;
             pag.tBand = TpcnBandeiraCartao::bcVisa;
             pag.cAut = u"123456"_s;
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto lote = loteDe(caso.tipo, chaveDeTeste(caso.modelo));
        caso.ajuste(lote->Evento.Items(0).InfEvento.detEvento);
        lote->GerarXml();
        EXPECT_TRUE(lote->ListaDeAlertas.isEmpty())
            << lote->ListaDeAlertas.join(u'\n').toStdString();
        const QString assinado = ssl.Assinar(lote->XmlEnvio, u"evento"_s, u"infEvento"_s);
        QString erro;
        EXPECT_TRUE(TDFeSSL::Validar(assinado, schemas + caso.schemaEnvio, erro))
            << erro.toStdString() << "\n"
            << assinado.toStdString();
        const TRUDiXmlDocument documento(assinado);
        // the element alone, with the namespace it inherits in the batch
        QString detalhe = infEvento(documento).Filho(u"detEvento"_s).OuterXml();
        detalhe.replace(u"<detEvento "_s,
                        u"<detEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "_s);
        EXPECT_TRUE(TDFeSSL::Validar(detalhe, schemas + caso.schemaDetalhe, erro))
            << erro.toStdString() << "\n"
            << detalhe.toStdString();
        const TSaidaPrograma verificacao = executaPrograma(
            xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infEvento"_s, u"--trusted-pem"_s, ac,
                      pasta.Escreve(u"evento.xml"_s, assinado.toUtf8())});
        EXPECT_EQ(verificacao.codigo, 0) << verificacao.texto.toStdString();
    }
}
#endif

} // namespace
