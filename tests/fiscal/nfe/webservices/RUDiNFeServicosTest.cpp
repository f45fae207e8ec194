// The services beside the batch ones, against the fake authority: query by key, cancellation
// and other events, voiding, distribution, registry and CSC administration.
#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString nsRUDiNFeServicos = u"xmlns=\"http://www.portalfiscal.inf.br/nfe\""_s;
const QString cnpj = u"07933914000154"_s;

QString chaveRUDiNFeServicos(int pNumero)
{
    return RUDiDFeUtil::MontarChaveAcesso(35, QDate(2024, 3, 15), cnpj, 55, 1, pNumero, 1,
                                          12345678);
}

QString retConsSitNFe(int pCStat, const QString &pXMotivo, const QString &pChave,
                      const QString &pProtNFe, const QString &pEventos = {})
{
    return u"<retConsSitNFe "_s + nsRUDiNFeServicos
           + u" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
             "<cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2024-03-16T11:00:00-03:00</dhRecbto><chNFe>%3</chNFe>"_s.arg(pCStat)
                 .arg(pXMotivo, pChave)
           + pProtNFe + pEventos + u"</retConsSitNFe>"_s;
}

/// A registered event as the situation query returns it.
QString procEventoNFe(const QString &pChave, const QString &pTipo, const QString &pNProt)
{
    const bool cancelamento = pTipo == u"110111"_s;
    const QString detalhe =
        cancelamento ? u"<descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
                       "<xJust>Cancelamento por erro de digitacao</xJust>"_s
                     : u"<descEvento>Carta de Correcao</descEvento>"
                       "<xCorrecao>Corrige o endereco do destinatario</xCorrecao>"_s;
    return u"<procEventoNFe versao=\"1.00\" "_s + nsRUDiNFeServicos
           + u"><evento versao=\"1.00\">"
             "<infEvento Id=\"ID"_s
           + pTipo + pChave
           + u"01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
             "<CNPJ>"_s
           + cnpj + u"</CNPJ><chNFe>"_s + pChave
           + u"</chNFe><dhEvento>2024-03-16T10:30:05-03:00</dhEvento><tpEvento>"_s + pTipo
           + u"</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
             "<detEvento versao=\"1.00\">"_s
           + detalhe
           + u"</detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento>"
             "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
             "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>"_s
           + pChave + u"</chNFe><tpEvento>"_s + pTipo
           + u"</tpEvento><nSeqEvento>1</nSeqEvento>"
             "<dhRegEvento>2024-03-16T10:31:00-03:00</dhRegEvento><nProt>"_s
           + pNProt + u"</nProt></infEvento></retEvento></procEventoNFe>"_s;
}

QString retEvento(const QString &pChave, const QString &pTipo, int pCStat, const QString &pXMotivo,
                  const QString &pNProt)
{
    return u"<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
           "<cOrgao>35</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo><chNFe>%3</chNFe>"
           "<tpEvento>%4</tpEvento><nSeqEvento>1</nSeqEvento>"
           "<dhRegEvento>2024-03-16T10:31:00-03:00</dhRegEvento>"_s.arg(pCStat)
               .arg(pXMotivo, pChave, pTipo)
           + (pNProt.isEmpty() ? QString() : u"<nProt>"_s + pNProt + u"</nProt>"_s)
           + u"</infEvento></retEvento>"_s;
}

QString retEnvEvento(int pCStat, const QString &pXMotivo, const QString &pItens)
{
    return u"<retEnvEvento "_s + nsRUDiNFeServicos
           + u" versao=\"1.00\"><idLote>7</idLote><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
             "<cOrgao>35</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo>"_s.arg(pCStat)
                 .arg(pXMotivo)
           + pItens + u"</retEnvEvento>"_s;
}

QString retInutNFe(int pCStat, const QString &pXMotivo)
{
    return u"<retInutNFe "_s + nsRUDiNFeServicos
           + u" versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
             "<cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF><ano>24</ano><CNPJ>"_s.arg(pCStat)
                 .arg(pXMotivo)
           + cnpj
           + u"</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
             "<dhRecbto>2024-03-16T10:31:00-03:00</dhRecbto><nProt>135240000000077</nProt>"
             "</infInut></retInutNFe>"_s;
}

/// One document of the distribution, compressed and encoded as the service sends it.
QString docZip(int pNSU, const QString &pSchema, const QString &pXml)
{
    return u"<docZip NSU=\"%1\" schema=\"%2\">"_s.arg(pNSU, 15, 10, QChar(u'0')).arg(pSchema)
           + RUDiDFeUtil::CodificarBase64(RUDiDFeUtil::CompactarGZip(pXml.toUtf8()))
           + u"</docZip>"_s;
}

QString retDistDFeInt(int pCStat, const QString &pXMotivo, const QString &pDocumentos)
{
    return u"<retDistDFeInt "_s + nsRUDiNFeServicos
           + u" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1.4.0</verAplic><cStat>%1</cStat>"
             "<xMotivo>%2</xMotivo><dhResp>2024-03-16T10:00:00-03:00</dhResp>"
             "<ultNSU>000000000000004</ultNSU><maxNSU>000000000000004</maxNSU>"_s.arg(pCStat)
                 .arg(pXMotivo)
           + (pDocumentos.isEmpty() ? QString()
                                    : u"<loteDistDFeInt>"_s + pDocumentos + u"</loteDistDFeInt>"_s)
           + u"</retDistDFeInt>"_s;
}

QString resNFe(const QString &pChave, const QString &pXNome)
{
    return u"<resNFe "_s + nsRUDiNFeServicos + u" versao=\"1.01\"><chNFe>"_s + pChave
           + u"</chNFe><CNPJ>"_s + cnpj + u"</CNPJ><xNome>"_s + pXNome
           + u"</xNome><IE>111222333444</IE><dhEmi>2024-03-15T10:30:00-03:00</dhEmi>"
             "<tpNF>1</tpNF><vNF>100.00</vNF><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal>"
             "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
             "<cSitNFe>1</cSitNFe></resNFe>"_s;
}

QString resEvento(const QString &pChave)
{
    return u"<resEvento "_s + nsRUDiNFeServicos + u" versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>"_s
           + cnpj + u"</CNPJ><chNFe>"_s + pChave
           + u"</chNFe><dhEvento>2024-03-16T10:30:05-03:00</dhEvento><tpEvento>110111</tpEvento>"
             "<nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
             "<dhRecbto>2024-03-16T10:31:00-03:00</dhRecbto><nProt>135240000000002</nProt>"
             "</resEvento>"_s;
}

QString retConsCad(int pCStat, const QString &pXMotivo, const QString &pUF)
{
    QString cadastro;
    if (pCStat == 111 || pCStat == 112)
        cadastro = u"<infCad><IE>110042490114</IE><CNPJ>"_s + cnpj + u"</CNPJ><UF>"_s + pUF
                   + u"</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>"
                     "<xNome>EMPRESA TESTE</xNome></infCad>"_s;
    return u"<retConsCad "_s + nsRUDiNFeServicos
           + u" versao=\"2.00\"><infCons><verAplic>SP-CAD</verAplic><cStat>%1</cStat>"
             "<xMotivo>%2</xMotivo><UF>%3</UF><CNPJ>"_s.arg(pCStat)
                 .arg(pXMotivo, pUF)
           + cnpj + u"</CNPJ><dhCons>2024-03-16T10:00:00-03:00</dhCons><cUF>"_s
           + QString::number(RUDiDFeUtil::UFParaCodigoUF(pUF)) + u"</cUF>"_s + cadastro
           + u"</infCons></retConsCad>"_s;
}

QString retAdmCscNFCe(int pCStat, const QString &pXMotivo, const QString &pCodigos)
{
    return u"<retAdmCscNFCe "_s + nsRUDiNFeServicos
           + u" versao=\"1.00\"><tpAmb>2</tpAmb><indOp>%1</indOp><cStat>%2</cStat>"
             "<xMotivo>%3</xMotivo>"_s.arg(pCStat == 152 ? 2 : (pCStat == 153 ? 3 : 1))
                 .arg(pCStat)
                 .arg(pXMotivo)
           + pCodigos + u"</retAdmCscNFCe>"_s;
}

QString lerArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

/// Whether the signature of the element holds: by our verifier, and by xmlsec1 where installed.
::testing::AssertionResult assinaturaConfere(const TSefazDeTeste &pSefaz, const QString &pXml,
                                             const QString &pElemento)
{
    QString erro;
    if (!TDFeSSL::VerificarAssinatura(pXml, pElemento, erro))
        return ::testing::AssertionFailure() << erro.toStdString();
    const QString xmlsec1 = caminhoPrograma(u"xmlsec1"_s);
    if (xmlsec1.isEmpty())
        return ::testing::AssertionSuccess();
    const QString arquivo = pSefaz.pasta.Escreve(u"verificar.xml"_s, pXml.toUtf8());
    const TSaidaPrograma saida =
        executaPrograma(xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, pElemento, u"--trusted-pem"_s,
                                  pSefaz.pasta.Arquivo(u"autoridades.pem"_s), arquivo});
    QFile::remove(arquivo);
    if (saida.codigo != 0)
        return ::testing::AssertionFailure() << saida.texto.toStdString();
    return ::testing::AssertionSuccess();
}

class TServicosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (pastaDeSchemas().isEmpty())
            GTEST_SKIP() << "esquemas oficiais ausentes";
    }

    TRUDiNFe &componente() { return sefaz->componente; }
    TWebServices &servicos() { return sefaz->componente.WebServices(); }

    void responde(const QByteArray &pCaminho, const QString &pResultado, const QString &pMensagem)
    {
        sefaz->responde(pCaminho, envelopeDeResposta(pResultado, pMensagem));
    }

    /// The messages the fake received on a path, each checked against its schema.
    QStringList recebidas(const QByteArray &pCaminho, const QString &pSchema) const
    {
        QStringList mensagens;
        for (const TRequisicaoRecebida &requisicao : sefaz->servidor.recebidas()) {
            if (requisicao.caminho != pCaminho)
                continue;
            const QString mensagem = mensagemDoEnvelope(requisicao.corpo);
            if (!pSchema.isEmpty()) {
                EXPECT_TRUE(passaNoSchema(mensagem, pSchema));
            }
            mensagens.append(mensagem);
        }
        return mensagens;
    }

    /// Every file written under the test folder, by its path relative to it; the requests and
    /// replies of the calls only when asked for.
    QStringList arquivos(bool pComChamadas = false) const
    {
        static const QStringList chamadas{u"-sit.xml"_s,      u"-eve.xml"_s, u"-inu.xml"_s,
                                          u"-dist-dfe.xml"_s, u"-cad.xml"_s, u"-soap.xml"_s};
        const QDir raiz(sefaz->pasta.Caminho());
        QStringList nomes;
        QDirIterator it(raiz.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString nome = raiz.relativeFilePath(it.next());
            const bool chamada =
                std::any_of(chamadas.begin(), chamadas.end(),
                            [&nome](const QString &pFim) { return nome.endsWith(pFim); });
            if (nome != u"autoridades.pem"_s && (pComChamadas || !chamada))
                nomes.append(nome);
        }
        nomes.sort();
        return nomes;
    }

    QString arquivo(const QString &pNome) const { return lerArquivo(sefaz->pasta.Arquivo(pNome)); }

    std::unique_ptr<TSefazDeTeste> sefaz = std::make_unique<TSefazDeTeste>();
};

} // namespace

// --- query by key ------------------------------------------------------------------------------

TEST_F(TServicosTest, NotaSemRespostaDoEnvioRecebeAAutorizacaoPelaConsulta)
{
    NotaFiscal &nota = sefaz->notaAssinada(1);
    const QString assinado = nota.XMLOriginal();
    componente().Configuracoes().WebServices.TimeOut = 300;
    sefaz->servidor.responde("/autorizacao", {200, "application/soap+xml", "<a/>", {}, 2000});
    EXPECT_THROW(servicos().Envia(u"1"_s, true), ERUDiDFeTimeOutException);
    EXPECT_EQ(nota.XMLOriginal(), assinado);
    componente().Configuracoes().WebServices.TimeOut = 5000;

    const QString k = nota.NumID();
    const QString autorizacao =
        protNFe(k, nota.NFe().signature.DigestValue, 100, u"Autorizado o uso da NF-e"_s);
    const QString semEventos = retConsSitNFe(100, u"Autorizado o uso da NF-e"_s, k, autorizacao);
    ASSERT_TRUE(passaNoSchema(semEventos, u"retConsSitNFe_v4.00.xsd"_s));
    responde("/consulta", u"nfeResultMsg"_s,
             retConsSitNFe(100, u"Autorizado o uso da NF-e"_s, k, autorizacao,
                           procEventoNFe(k, u"110110"_s, u"135240000000050"_s)));

    EXPECT_TRUE(componente().Consultar());
    TNFeConsulta &consulta = servicos().Consulta();
    EXPECT_EQ(consulta.cStat, 100);
    EXPECT_EQ(consulta.Protocolo, u"135240000000"_s + k.right(3));
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_EQ(nota.NFe().procNFe.nProt, consulta.Protocolo);
    EXPECT_TRUE(passaNoSchema(nota.XMLOriginal(), u"procNFe_v4.00.xsd"_s));
    EXPECT_TRUE(assinaturaConfere(*sefaz, nota.XMLOriginal(), u"infNFe"_s));

    const QString nfeDFe = arquivo(k + u"-NFeDFe.xml"_s);
    EXPECT_EQ(nfeDFe, consulta.RetNFeDFe);
    EXPECT_TRUE(nfeDFe.contains(u"<NFeDFe><procNFe versao=\"4.00\"><NFe "_s));
    EXPECT_TRUE(nfeDFe.contains(u"</protNFe></procNFe><procEventoNFe versao=\"4.00\">"
                                "<procEventoNFe versao=\"1.00\""_s));
    EXPECT_TRUE(arquivos().contains(k + u"-nfe.xml"_s)) << arquivos().join(u' ').toStdString();
    EXPECT_TRUE(passaNoSchema(arquivo(k + u"-nfe.xml"_s), u"procNFe_v4.00.xsd"_s));

    const QStringList pedidos = recebidas("/consulta", u"consSitNFe_v4.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(u"<chNFe>"_s + k + u"</chNFe>"_s));
    EXPECT_EQ(componente().Status(), TStatusRUDiNFe::stIdle);
}

TEST_F(TServicosTest, ConsultaCanceladaTomaOProtocoloDoEventoEGuardaCadaEvento)
{
    const QString k = chaveRUDiNFeServicos(31);
    componente().Configuracoes().Arquivos().SalvarEvento = true;
    responde("/consulta", u"nfeResultMsg"_s,
             retConsSitNFe(135, u"Evento registrado e vinculado a NF-e"_s, k, {},
                           procEventoNFe(k, u"110110"_s, u"135240000000050"_s)
                               + procEventoNFe(k, u"110111"_s, u"135240000000051"_s)));

    TNFeConsulta &consulta = servicos().Consulta();
    consulta.SetNFeChave(u" "_s + k.left(20) + u"."_s + k.mid(20));
    EXPECT_EQ(consulta.NFeChave(), k);
    consulta.ExtrairEventos = true;
    EXPECT_TRUE(consulta.Executar());
    EXPECT_EQ(consulta.Protocolo, u"135240000000051"_s);
    EXPECT_EQ(consulta.procEventoNFe().Count(), 2);

    const QString carta = u"110110"_s + k + u"01-procEventoNFe.xml"_s;
    const QString cancelamento = u"110111"_s + k + u"01-procEventoNFe.xml"_s;
    EXPECT_EQ(arquivos(), (QStringList{carta, cancelamento}));
    const QString texto = arquivo(cancelamento);
    EXPECT_TRUE(
        texto.contains(u"<procEventoNFe versao=\"4.00\" "_s + nsRUDiNFeServicos + u"><evento"_s));
    EXPECT_TRUE(texto.contains(u"<nProt>135240000000051</nProt>"_s));
    EXPECT_FALSE(texto.contains(u"135240000000050"_s));

    // an invalid key is refused before anything is sent
    QString errada = k;
    errada[43] = QChar(u'0' + (k[43].digitValue() + 1) % 10);
    try {
        consulta.SetNFeChave(errada);
        FAIL() << "a chave com dígito errado deveria levantar";
    } catch (const ERUDiNFeException &e) {
        EXPECT_EQ(e.Message(), u"Chave \""_s + errada + u"\" inválida."_s);
    }
    EXPECT_EQ(consulta.NFeChave(), k);
    EXPECT_EQ(recebidas("/consulta", u"consSitNFe_v4.00.xsd"_s).size(), 1);
}

TEST_F(TServicosTest, ConsultaDeNotaCanceladaRecusadaOuDeOutroDigest)
{
    struct Caso
    {
        const char *nome;
        int cStat;
        int cStatProtocolo; // 0: no protNFe in the reply
        bool atualizarCancelado;
        QString digest; // empty: the note's own
        bool resultado;
        int cStatDaNota;
        bool reconstruida; // the note's XML became its nfeProc
        bool levanta;
    };
    const Caso casos[] = {
        {"cancelada sem atualizar", 101, 101, false, {}, true, 101, false, false},
        {"cancelada com protocolo de autorização", 101, 100, false, {}, true, 100, true, false},
        {"recusada", 217, 0, false, {}, false, 0, false, false},
        {"digest de outro documento", 100, 100, false, u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s, true, 0,
         false, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        sefaz = std::make_unique<TSefazDeTeste>();
        componente().Configuracoes().Geral().AtualizarXMLCancelado = caso.atualizarCancelado;
        NotaFiscal &nota = sefaz->notaAssinada(4);
        const QString assinado = nota.XMLOriginal();
        const QString k = nota.NumID();
        const QString digest =
            caso.digest.isEmpty() ? nota.NFe().signature.DigestValue.toLower() : caso.digest;
        const QString protocolo = caso.cStatProtocolo == 0
                                      ? QString()
                                      : protNFe(k, digest, caso.cStatProtocolo,
                                                u"Situação %1"_s.arg(caso.cStatProtocolo));
        responde("/consulta", u"nfeResultMsg"_s,
                 retConsSitNFe(caso.cStat, u"Motivo %1"_s.arg(caso.cStat), k, protocolo));
        TNFeConsulta &consulta = servicos().Consulta();
        consulta.SetNFeChave(k);
        bool levantou = false;
        try {
            EXPECT_EQ(consulta.Executar(), caso.resultado);
        } catch (const ERUDiNFeException &e) {
            levantou = true;
            EXPECT_EQ(e.Message(), u"DigestValue do documento "_s + k + u" não confere."_s);
        }
        EXPECT_EQ(levantou, caso.levanta);
        EXPECT_EQ(consulta.cStat, caso.cStat);
        EXPECT_EQ(consulta.Msg.isEmpty(), false);
        EXPECT_EQ(nota.cStat(), caso.cStatDaNota);
        EXPECT_EQ(nota.XMLOriginal() != assinado, caso.reconstruida);
        if (caso.reconstruida) {
            EXPECT_TRUE(passaNoSchema(nota.XMLOriginal(), u"procNFe_v4.00.xsd"_s));
        }
        // the note's file (written when it was signed) is rewritten only with the nfeProc
        EXPECT_EQ(arquivo(k + u"-nfe.xml"_s).contains(u"<nfeProc"_s), caso.reconstruida);
    }
}

// --- events --------------------------------------------------------------------------------

TEST_F(TServicosTest, CancelamentoDeNotaAutorizadaGuardaOEventoAssinado)
{
    componente().Configuracoes().Arquivos().SalvarEvento = true;
    NotaFiscal &nota = sefaz->notaAssinada(2);
    const QString k = nota.NumID();
    const QString nProtNota = u"135240000000"_s + k.right(3);
    responde("/consulta", u"nfeResultMsg"_s,
             retConsSitNFe(
                 100, u"Autorizado o uso da NF-e"_s, k,
                 protNFe(k, nota.NFe().signature.DigestValue, 100, u"Autorizado o uso da NF-e"_s)));
    const QString resposta =
        retEnvEvento(128, u"Lote de Evento Processado"_s,
                     retEvento(k, u"110111"_s, 135, u"Evento registrado e vinculado a NF-e"_s,
                               u"135240000000099"_s));
    ASSERT_TRUE(passaNoSchema(resposta, u"retEnvEvento_v1.00.xsd"_s));
    responde("/evento", u"nfeResultMsg"_s, resposta);

    EXPECT_TRUE(componente().Cancelamento(u"Cancelamento por erro de digitacao"_s, 7));
    const QStringList pedidos = recebidas("/evento", u"envEventoCancNFe_v1.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(u"<nProt>"_s + nProtNota + u"</nProt>"_s));
    EXPECT_TRUE(pedidos[0].contains(u"<idLote>7</idLote>"_s));

    const pcnEventoNFe::TRetInfEvento &ret = componente().EventoNFe().Evento.Items(0).RetInfEvento;
    EXPECT_EQ(ret.cStat, 135);
    EXPECT_EQ(ret.nProt, u"135240000000099"_s);
    const QString nome = u"110111"_s + k + u"01-procEventoNFe.xml"_s;
    EXPECT_EQ(ret.NomeArquivo, sefaz->pasta.Caminho() + u'/' + nome);
    const QString texto = arquivo(nome);
    EXPECT_EQ(QString::fromUtf8(ret.XML), texto);
    EXPECT_TRUE(passaNoSchema(texto, u"procEventoCancNFe_v1.00.xsd"_s));
    EXPECT_TRUE(assinaturaConfere(*sefaz, texto, u"infEvento"_s));
}

TEST_F(TServicosTest, RespostasDeEventosPorItem)
{
    const QString primeira = chaveRUDiNFeServicos(41);
    const QString segunda = chaveRUDiNFeServicos(42);
    componente().Configuracoes().Arquivos().SalvarEvento = true;
    const auto cancelamento = [this](const QString &pChave) {
        pcnEventoNFe::TInfEvento &evento = componente().EventoNFe().Evento.New().InfEvento;
        evento.CNPJ = cnpj;
        evento.chNFe = pChave;
        evento.dhEvento = QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5));
        evento.tpEvento = TpcnTpEvento::teCancelamento;
        evento.detEvento.nProt = u"135240000000001"_s;
        evento.detEvento.xJust = u"Cancelamento por erro de digitacao"_s;
    };

    {
        SCOPED_TRACE("dois eventos registrados, dois arquivos");
        cancelamento(primeira);
        cancelamento(segunda);
        responde(
            "/evento", u"nfeResultMsg"_s,
            retEnvEvento(128, u"Lote de Evento Processado"_s,
                         retEvento(segunda, u"110111"_s, 135, u"Registrado"_s, u"135240000000202"_s)
                             + retEvento(primeira, u"110111"_s, 135, u"Registrado"_s,
                                         u"135240000000201"_s)));
        EXPECT_TRUE(componente().EnviarEvento(3));
        ASSERT_EQ(arquivos().size(), 2);
        for (const auto &[k, protocolo] :
             {std::pair{primeira, u"135240000000201"_s}, {segunda, u"135240000000202"_s}}) {
            const QString texto = arquivo(u"110111"_s + k + u"01-procEventoNFe.xml"_s);
            EXPECT_TRUE(passaNoSchema(texto, u"procEventoCancNFe_v1.00.xsd"_s));
            EXPECT_TRUE(assinaturaConfere(*sefaz, texto, u"infEvento"_s));
            EXPECT_TRUE(texto.contains(u"<chNFe>"_s + k + u"</chNFe>"_s));
            EXPECT_FALSE(texto.contains(k == primeira ? segunda : primeira));
            EXPECT_TRUE(texto.contains(u"<nProt>"_s + protocolo
                                       + u"</nProt></infEvento>"
                                         "</retEvento>"_s));
        }
        EXPECT_EQ(recebidas("/evento", u"envEventoCancNFe_v1.00.xsd"_s).size(), 1);
    }
    {
        SCOPED_TRACE("evento rejeitado: código e motivo, nenhum arquivo");
        sefaz = std::make_unique<TSefazDeTeste>();
        componente().Configuracoes().Arquivos().SalvarEvento = true;
        cancelamento(primeira);
        responde("/evento", u"nfeResultMsg"_s,
                 retEnvEvento(128, u"Lote de Evento Processado"_s,
                              retEvento(primeira, u"110111"_s, 573,
                                        u"Rejeição: Duplicidade de Evento"_s, {})));
        EXPECT_TRUE(componente().EnviarEvento(4));
        const pcnEventoNFe::TRetInfEvento &ret =
            componente().EventoNFe().Evento.Items(0).RetInfEvento;
        EXPECT_EQ(ret.cStat, 573);
        EXPECT_EQ(ret.xMotivo, u"Rejeição: Duplicidade de Evento"_s);
        EXPECT_TRUE(ret.XML.isEmpty());
        EXPECT_TRUE(ret.NomeArquivo.isEmpty());
        EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(u' ').toStdString();
    }
    {
        SCOPED_TRACE("lote recusado");
        responde("/evento", u"nfeResultMsg"_s,
                 retEnvEvento(215, u"Rejeição: Falha no schema XML"_s, {}));
        try {
            componente().EnviarEvento(5);
            FAIL() << "o lote recusado deveria levantar";
        } catch (const ERUDiDFeException &e) {
            EXPECT_EQ(e.Message(), u"Rejeição: Falha no schema XML"_s);
        }
        EXPECT_EQ(componente().EventoNFe().Evento.Items(0).RetInfEvento.cStat, 573);
    }
    {
        SCOPED_TRACE("manifestação do destinatário, pelo ambiente nacional");
        sefaz = std::make_unique<TSefazDeTeste>();
        pcnEventoNFe::TInfEvento &evento = componente().EventoNFe().Evento.New().InfEvento;
        evento.CNPJ = u"11222333000181"_s;
        evento.chNFe = primeira;
        evento.dhEvento = QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5));
        evento.tpEvento = TpcnTpEvento::teManifDestCiencia;
        responde("/eventoan", u"nfeResultMsg"_s,
                 retEnvEvento(
                     128, u"Lote de Evento Processado"_s,
                     retEvento(primeira, u"210210"_s, 135, u"Registrado"_s, u"891240000000001"_s)));
        EXPECT_TRUE(componente().EnviarEvento(8));
        EXPECT_EQ(recebidas("/eventoan", u"envConfRecebto_v1.00.xsd"_s).size(), 1);
        EXPECT_EQ(componente().EventoNFe().Evento.Items(0).RetInfEvento.nProt,
                  u"891240000000001"_s);
        EXPECT_TRUE(arquivos().isEmpty()) << "eventos guardados só quando configurado";
    }
    {
        SCOPED_TRACE("tipo de evento fora da tabela");
        sefaz = std::make_unique<TSefazDeTeste>();
        pcnEventoNFe::TInfEvento &evento = componente().EventoNFe().Evento.New().InfEvento;
        evento.CNPJ = cnpj;
        evento.chNFe = primeira;
        evento.dhEvento = QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5));
        evento.tpEvento = TpcnTpEvento::teEncerramento;
        try {
            componente().EnviarEvento(6);
            FAIL() << "um tipo fora da tabela deveria levantar";
        } catch (const ERUDiDFeException &e) {
            EXPECT_EQ(e.Message(), u"Falha na validação da Mensagem do Evento: Schema do Evento "
                                   "não foi definido"_s);
        }
        EXPECT_TRUE(sefaz->servidor.recebidas().isEmpty());
        EXPECT_EQ(componente().Status(), TStatusRUDiNFe::stIdle);
    }
}

TEST_F(TServicosTest, CartaDeCorrecaoPelaListaDoHost)
{
    componente().Configuracoes().Arquivos().SalvarEvento = true;
    const QString k = chaveRUDiNFeServicos(61);
    pcnEventoNFe::TInfEvento &carta = componente().CartaCorrecao().CCe.Evento.New().InfEvento;
    carta.CNPJ = cnpj;
    carta.chNFe = k;
    carta.dhEvento = QDateTime(QDate(2024, 3, 16), QTime(10, 30, 5));
    carta.nSeqEvento = 2;
    carta.versaoEvento = u"1.00"_s;
    carta.detEvento.xCorrecao = u"Corrige o endereco do destinatario: Rua B, 20"_s;
    responde("/evento", u"nfeResultMsg"_s,
             retEnvEvento(
                 128, u"Lote de Evento Processado"_s,
                 retEvento(k, u"110110"_s, 135, u"Registrado"_s, u"135240000000300"_s)
                     .replace(u"<nSeqEvento>1</nSeqEvento>"_s, u"<nSeqEvento>2</nSeqEvento>"_s)));

    EXPECT_TRUE(componente().EnviarCartaCorrecao(9));
    ASSERT_EQ(componente().EventoNFe().Evento.Count(), 1);
    const pcnEnvEventoNFe::TInfEventoCollectionItem &evento =
        componente().EventoNFe().Evento.Items(0);
    EXPECT_EQ(evento.InfEvento.tpEvento, TpcnTpEvento::teCCe);
    EXPECT_EQ(evento.InfEvento.id, u"ID110110"_s + k + u"02"_s);
    EXPECT_EQ(evento.RetInfEvento.nProt, u"135240000000300"_s);
    const QStringList pedidos = recebidas("/evento", u"envCCe_v1.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(u"<xCondUso>"_s));
    const QString texto = arquivo(u"110110"_s + k + u"02-procEventoNFe.xml"_s);
    EXPECT_TRUE(passaNoSchema(texto, u"procCCeNFe_v1.00.xsd"_s));
    EXPECT_TRUE(assinaturaConfere(*sefaz, texto, u"infEvento"_s));
}

TEST_F(TServicosTest, LimitesDaListaDeEventos)
{
    try {
        componente().EnviarEvento(1);
        FAIL() << "uma lista vazia deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    }
    for (int i = 0; i < 21; ++i)
        componente().EventoNFe().Evento.New();
    try {
        componente().EnviarEvento(1);
        FAIL() << "21 eventos deveriam levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"ERRO: Conjunto de Eventos transmitidos (máximo de 20) "
                               "excedido. Quantidade atual: 21"_s);
    }
    componente().EventoNFe().Evento.Clear();
    sefaz->notaAssinada(3);
    componente().EventoNFe().Evento.New().InfEvento.chNFe = chaveRUDiNFeServicos(99);
    try {
        componente().EnviarEvento(1);
        FAIL() << "uma chave fora do lote deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(),
                  u"Não existe NFe com a chave ["_s + chaveRUDiNFeServicos(99) + u"] carregada"_s);
    }
    EXPECT_TRUE(sefaz->servidor.recebidas().isEmpty());
}

// --- voiding --------------------------------------------------------------------------------

TEST_F(TServicosTest, InutilizacaoDeUmaFaixa)
{
    const QString id = u"ID3524"_s + cnpj + u"55001000000010000000012"_s;
    const QString nome = id.mid(2) + u"-procInutNFe.xml"_s;
    const QString homologada = retInutNFe(102, u"Inutilizacao de numero homologado"_s);
    ASSERT_TRUE(passaNoSchema(homologada, u"retInutNFe_v4.00.xsd"_s));
    responde("/inutilizacao", u"nfeResultMsg"_s, homologada);

    const QString justificativa = u"Falha no sistema pulou a numeracao"_s;
    EXPECT_TRUE(componente().Inutilizar(u"07.933.914/0001-54"_s, justificativa, 2024, 1, 10, 12));
    TNFeInutilizacao &inutilizacao = servicos().Inutilizacao();
    EXPECT_EQ(inutilizacao.ID, id);
    EXPECT_EQ(inutilizacao.Protocolo, u"135240000000077"_s);
    EXPECT_EQ(inutilizacao.NomeArquivo, sefaz->pasta.Caminho() + u'/' + nome);
    const QStringList pedidos = recebidas("/inutilizacao", u"inutNFe_v4.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(u"<infInut Id=\""_s + id
                                    + u"\"><tpAmb>2</tpAmb>"
                                      "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24</ano>"_s));
    EXPECT_TRUE(assinaturaConfere(*sefaz, pedidos[0], u"infInut"_s));

    const QString guardado = arquivo(nome);
    EXPECT_EQ(guardado, inutilizacao.XML_ProcInutNFe());
    EXPECT_TRUE(passaNoSchema(guardado, u"procInutNFe_v4.00.xsd"_s));
    EXPECT_TRUE(assinaturaConfere(*sefaz, guardado, u"infInut"_s));
    pcnInutNFe::TinutNFe lido;
    ASSERT_TRUE(lido.LerXML(sefaz->pasta.Arquivo(nome)));
    EXPECT_EQ(lido.ID, id);
    EXPECT_EQ(lido.xJust, justificativa);
    EXPECT_FALSE(lido.signature.SignatureValue.isEmpty());
    EXPECT_EQ(lido.RetInutNFe().nProt, u"135240000000077"_s);
    EXPECT_EQ(lido.RetInutNFe().cStat, 102);

    // 563: the range was voided before; the joined result is still kept
    QFile::remove(sefaz->pasta.Arquivo(nome));
    responde("/inutilizacao", u"nfeResultMsg"_s,
             retInutNFe(563, u"Rejeição: Já existe pedido de Inutilização com a mesma faixa "
                             "de inutilização"_s));
    try {
        componente().Inutilizar(cnpj, justificativa, 2024, 1, 10, 12);
        FAIL() << "o código 563 deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Rejeição: Já existe pedido"_s));
    }
    EXPECT_EQ(inutilizacao.cStat, 563);
    EXPECT_TRUE(passaNoSchema(arquivo(nome), u"procInutNFe_v4.00.xsd"_s));

    // refused before sending
    const auto recusa = [this](const QString &pCNPJ, const QString &pJustificativa,
                               const QString &pMensagem) {
        try {
            componente().Inutilizar(pCNPJ, pJustificativa, 2024, 1, 10, 12);
            ADD_FAILURE() << "deveria levantar: " << pMensagem.toStdString();
        } catch (const ERUDiDFeException &e) {
            EXPECT_EQ(e.Message(), pMensagem);
        }
    };
    recusa(cnpj, u"  Faltou numero  "_s,
           u"A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve "
           "ter no minimo 15 caracteres"_s);
    recusa(cnpj, u"   "_s,
           u"Informar uma Justificativa para Inutilização de numeração da Nota Fiscal "
           "Eletronica"_s);
    recusa(u"07.933.914/0001-55"_s, justificativa, u"CNPJ: 07933914000155, inválido."_s);
    try {
        servicos().Inutiliza(cnpj, justificativa, 2024, 57, 1, 10, 12);
        FAIL() << "o modelo 57 deveria levantar";
    } catch (const ERUDiNFeException &e) {
        EXPECT_EQ(e.Message(), u"Modelo Inválido: 57"_s);
    }
    EXPECT_EQ(recebidas("/inutilizacao", {}).size(), 2);
}

// --- distribution ---------------------------------------------------------------------------

TEST_F(TServicosTest, DistribuicaoNomeiaEGuardaOsDocumentos)
{
    TArquivosConfNFe &configuracao = componente().Configuracoes().Arquivos();
    configuracao.PathDownload = sefaz->pasta.Arquivo(u"down"_s);
    configuracao.SepararPorNome = true;
    TDistribuicaoDFe &distribuicao = servicos().DistribuicaoDFe();

    {
        SCOPED_TRACE("nenhum documento");
        const QString vazia = retDistDFeInt(137, u"Nenhum documento localizado"_s, {});
        ASSERT_TRUE(passaNoSchema(vazia, u"retDistDFeInt_v1.01.xsd"_s));
        responde("/distribuicao", u"nfeDistDFeInteresseResult"_s, vazia);
        EXPECT_TRUE(componente().DistribuicaoDFePorUltNSU(35, cnpj, u"3"_s));
        EXPECT_TRUE(distribuicao.ListaArqs().isEmpty());
        EXPECT_EQ(distribuicao.Msg, u"Nenhum documento localizado"_s);
        const QStringList pedidos = recebidas("/distribuicao", u"distDFeInt_v1.01.xsd"_s);
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_TRUE(pedidos[0].contains(u"<distNSU><ultNSU>000000000000003</ultNSU></distNSU>"_s));
        const TRequisicaoRecebida &requisicao = sefaz->servidor.recebidas().last();
        EXPECT_TRUE(requisicao.corpo.contains("<soap12:Body><nfeDistDFeInteresse xmlns="));
        EXPECT_FALSE(requisicao.corpo.contains("Header"));
    }

    NotaFiscal &nota = sefaz->notaAssinada(8);
    const QString k = nota.NumID();
    const QString proc = u"<nfeProc "_s + nsRUDiNFeServicos + u" versao=\"4.00\">"_s
                         + nota.XMLAssinado().mid(nota.XMLAssinado().indexOf(u"<NFe"_s))
                         + protNFe(k, nota.NFe().signature.DigestValue, 100, u"Autorizado"_s)
                         + u"</nfeProc>"_s;
    const QString outra = chaveRUDiNFeServicos(51);
    const QString documentos =
        docZip(1, u"resNFe_v1.01.xsd"_s, resNFe(outra, u"Fornecedor ../../fora"_s))
        + docZip(2, u"procNFe_v4.00.xsd"_s, proc)
        + docZip(3, u"resEvento_v1.01.xsd"_s, resEvento(outra))
        + docZip(4, u"resNFe_v1.01.xsd"_s, resNFe(u"../x"_s, u"Outro"_s));
    responde("/distribuicao", u"nfeDistDFeInteresseResult"_s,
             retDistDFeInt(138, u"Documento(s) localizado(s)"_s, documentos));

    for (const bool salvarEvento : {false, true}) {
        SCOPED_TRACE(salvarEvento ? "com eventos" : "sem eventos");
        configuracao.SalvarEvento = salvarEvento;
        EXPECT_TRUE(componente().DistribuicaoDFePorNSU(35, cnpj, u"1"_s));
        const QString base = sefaz->pasta.Caminho() + u'/';
        const QString fornecedor = u"down/Fornecedor ._._fora/"_s;
        QStringList esperados{fornecedor + outra + u"-resNFe.xml"_s,
                              u"down/"_s + nota.NFe().Emit.xNome + u'/' + k + u"-nfe.xml"_s,
                              u"down/110111"_s + outra + u"01-resEventoNFe.xml"_s};
        QStringList completos;
        for (const QString &nome : esperados)
            completos.append(base + nome);
        EXPECT_EQ(distribuicao.ListaArqs(), completos);
        const pcnRetDistDFeInt::TRetDistDFeInt &resposta = distribuicao.retDistDFeInt();
        ASSERT_EQ(resposta.docZip.Count(), 4);
        EXPECT_EQ(resposta.docZip.Items(3).NomeArq, base + u"down/Outro/"_s);
        if (!salvarEvento)
            esperados.removeLast();
        esperados.sort();
        EXPECT_EQ(arquivos().filter(u"down/"_s), esperados);
        EXPECT_TRUE(passaNoSchema(lerArquivo(completos[0]), u"resNFe_v1.01.xsd"_s));
        EXPECT_TRUE(passaNoSchema(lerArquivo(completos[1]), u"procNFe_v4.00.xsd"_s));
    }
    EXPECT_FALSE(QFile::exists(sefaz->pasta.Caminho() + u"/x"_s));
    EXPECT_FALSE(QFile::exists(sefaz->pasta.Caminho() + u"/../fora"_s));

    configuracao.Salvar = false;
    EXPECT_TRUE(componente().DistribuicaoDFePorChaveNFe(35, cnpj, outra));
    EXPECT_EQ(distribuicao.ListaArqs().size(), 3);
    EXPECT_TRUE(recebidas("/distribuicao", u"distDFeInt_v1.01.xsd"_s)
                    .last()
                    .contains(u"<consChNFe><chNFe>"_s + outra + u"</chNFe></consChNFe>"_s));

    responde("/distribuicao", u"nfeDistDFeInteresseResult"_s,
             retDistDFeInt(589, u"Rejeição: Número do NSU informado superior ao maior NSU"_s, {}));
    try {
        componente().DistribuicaoDFePorUltNSU(35, cnpj, u"999"_s);
        FAIL() << "a rejeição deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"Rejeição: Número do NSU informado superior ao maior NSU"_s);
    }
}

// --- registry --------------------------------------------------------------------------------

TEST_F(TServicosTest, ConsultaCadastroPorCodigoEPorEstado)
{
    TNFeConsultaCadastro &cadastro = servicos().ConsultaCadastro();
    cadastro.SetIE(u"110042490114"_s);
    cadastro.SetCNPJ(cnpj);
    EXPECT_TRUE(cadastro.IE().isEmpty());
    cadastro.SetIE({});
    EXPECT_EQ(cadastro.CNPJ(), cnpj);

    struct Caso
    {
        int cStat;
        bool aceito;
    };
    for (const Caso caso : {Caso{111, true}, Caso{112, true}, Caso{259, false}}) {
        SCOPED_TRACE(caso.cStat);
        const QString resposta = retConsCad(caso.cStat, u"Motivo %1"_s.arg(caso.cStat), u"SP"_s);
        ASSERT_TRUE(passaNoSchema(resposta, u"retConsCad_v2.00.xsd"_s));
        responde("/cadastro", u"nfeResultMsg"_s, resposta);
        EXPECT_EQ(cadastro.Executar(), caso.aceito);
        EXPECT_EQ(cadastro.cStat, caso.cStat);
        EXPECT_EQ(cadastro.Msg, u"Motivo %1"_s.arg(caso.cStat));
        EXPECT_EQ(cadastro.RetConsCad().InfCad.Count(), caso.aceito ? 1 : 0);
    }
    EXPECT_EQ(cadastro.UF, u"SP"_s);
    const QStringList pedidos = recebidas("/cadastro", u"consCad_v2.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(pedidos[0].contains(u"<UF>SP</UF><CNPJ>"_s + cnpj + u"</CNPJ>"_s));

    // Mato Grosso takes the message in a body element of its own
    cadastro.UF = u"mt"_s; // the state is told in any letter case
    responde("/cadastromt", u"consultaCadastroResult"_s,
             retConsCad(111, u"Consulta cadastro com uma ocorrência"_s, u"MT"_s));
    EXPECT_TRUE(cadastro.Executar());
    EXPECT_EQ(cadastro.BodyElement, u"nfeDadosMsg"_s);
    const QByteArray corpo = sefaz->servidor.recebidas().last().corpo;
    EXPECT_TRUE(corpo.contains("<soap12:Body><consultaCadastro xmlns=\"http://www.portalfiscal"
                               ".inf.br/nfe/wsdl/CadConsultaCadastro4\"><nfeDadosMsg><ConsCad"))
        << corpo.toStdString();
    EXPECT_EQ(cadastro.cUF, 51);
}

// --- CSC ---------------------------------------------------------------------------------------

TEST_F(TServicosTest, AdministracaoDoCSCNaoDeixaOsCodigosEmArquivoNemLog)
{
    componente().Configuracoes().Geral().SetModeloDF(TpcnModeloDF::moNFCe);
    componente().Configuracoes().Geral().Salvar = true;
    componente().Configuracoes().WebServices.Salvar = true;
    QStringList log;
    componente().OnGerarLog = [&log](const QString &pLinha, bool &) { log.append(pLinha); };
    const QString segredo1 = u"A1B2C3D4E5F6G7H8I9J0K1L2M3N4O5P6"_s;
    const QString segredo2 = u"Z9Y8X7W6V5U4T3S2R1Q0"_s;
    const QString codigos = u"<dadosCsc><idCsc>000001</idCsc><codigoCsc>"_s + segredo1
                            + u"</codigoCsc></dadosCsc><dadosCsc><idCsc>000002</idCsc>"
                              "<codigoCsc>"_s
                            + segredo2 + u"</codigoCsc></dadosCsc>"_s;

    struct Caso
    {
        int cStat;
        TpcnIndOperacao operacao;
    };
    for (const Caso caso :
         {Caso{150, TpcnIndOperacao::ioConsultaCSC}, Caso{151, TpcnIndOperacao::ioConsultaCSC},
          Caso{152, TpcnIndOperacao::ioNovoCSC}, Caso{153, TpcnIndOperacao::ioRevogaCSC}}) {
        SCOPED_TRACE(caso.cStat);
        responde("/csc", u"admCscNFCeResult"_s,
                 retAdmCscNFCe(caso.cStat, u"Motivo %1"_s.arg(caso.cStat),
                               caso.cStat == 153 ? QString() : codigos));
        EXPECT_TRUE(componente().AdministrarCSC(u"07933914"_s, caso.operacao, 2, segredo2));
        const pcnAdmCSCNFCe::TRetAdmCSCNFCe &resposta =
            servicos().AdministrarCSCNFCe().retAdmCSCNFCe();
        EXPECT_EQ(resposta.cStat, caso.cStat);
        if (caso.cStat != 153) {
            ASSERT_EQ(resposta.dadosCsc.Count(), 2);
            EXPECT_EQ(resposta.dadosCsc.Items(1).codigoCsc, segredo2);
        }
    }
    responde("/csc", u"admCscNFCeResult"_s,
             retAdmCscNFCe(154, u"Rejeição: CSC não revogado"_s, {}));
    try {
        componente().AdministrarCSC(u"07933914"_s, TpcnIndOperacao::ioRevogaCSC, 2, segredo2);
        FAIL() << "o código 154 deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"Rejeição: CSC não revogado"_s);
    }
    responde("/csc", u"outroResult"_s, retAdmCscNFCe(150, u"Forma estranha"_s, codigos));
    EXPECT_THROW(componente().AdministrarCSC(u"07933914"_s, TpcnIndOperacao::ioConsultaCSC, 0, {}),
                 ERUDiDFeException);

    const QStringList pedidos = recebidas("/csc", {});
    ASSERT_EQ(pedidos.size(), 6);
    EXPECT_TRUE(pedidos[3].contains(u"<dadosCsc><idCsc>000002</idCsc><codigoCsc>"_s + segredo2
                                    + u"</codigoCsc></dadosCsc>"_s));
    const QByteArray envelope = sefaz->servidor.recebidas()[0].corpo;
    EXPECT_TRUE(envelope.contains("<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal"
                                  ".inf.br/nfe/wsdl/CscNFCe\"><cUF>35</cUF><versaoDados>1.00"))
        << envelope.toStdString();

    const QStringList salvos = arquivos(true);
    EXPECT_FALSE(salvos.filter(u"-ped-csc-soap.xml"_s).isEmpty())
        << salvos.join(u' ').toStdString();
    EXPECT_FALSE(salvos.filter(u"-csc.xml"_s).isEmpty());
    bool mascarado = false;
    for (const QString &nome : salvos) {
        const QString texto = arquivo(nome);
        EXPECT_FALSE(texto.contains(segredo1) || texto.contains(segredo2)) << nome.toStdString();
        mascarado = mascarado || texto.contains(u"<codigoCsc>********</codigoCsc>"_s);
    }
    EXPECT_TRUE(mascarado);
    ASSERT_FALSE(log.isEmpty());
    for (const QString &linha : log)
        EXPECT_FALSE(linha.contains(segredo1) || linha.contains(segredo2)) << linha.toStdString();
}
