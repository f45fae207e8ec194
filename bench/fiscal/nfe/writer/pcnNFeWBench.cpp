// An NF-e of 990 items (the most a document carries), each with its product, ICMS, IPI, PIS and
// COFINS groups: written from the model, signed and checked against the official schema in
// process, against the command-line tools doing the signing (xmlsec1 --sign) and the schema check
// (xmllint --schema) of the same document. The tools start a process each time, as a program that
// called them would.
#include "bench/support/Razao.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/writer/pcnNFeW.h"
#include "platform/Processo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int itens = 990;
const QString schema =
    QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-schemas/PL_009_V4/nfe_v4.00.xsd"_s;

TNFe documento()
{
    TNFe nfe;
    nfe.infNFe.Versao = 4.00;
    TIde &ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 12345;
    ide.natOp = u"VENDA"_s;
    ide.modelo = 55;
    ide.serie = 1;
    ide.nNF = 9;
    ide.dEmi = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
    ide.tpNF = TpcnTipoNFe::tnSaida;
    ide.cMunFG = 3550308;
    ide.tpImp = TpcnTipoImpressao::tiRetrato;
    ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
    ide.indPres = TpcnPresencaComprador::pcPresencial;
    ide.verProc = u"1.0"_s;
    TEmit &emitente = nfe.Emit;
    emitente.CNPJCPF = u"07933914000154"_s;
    emitente.xNome = u"EMITENTE"_s;
    emitente.EnderEmit.xLgr = u"RUA A"_s;
    emitente.EnderEmit.nro = u"1"_s;
    emitente.EnderEmit.xBairro = u"CENTRO"_s;
    emitente.EnderEmit.cMun = 3550308;
    emitente.EnderEmit.xMun = u"SAO PAULO"_s;
    emitente.EnderEmit.UF = u"SP"_s;
    emitente.EnderEmit.CEP = 1001000;
    emitente.IE = u"111222333444"_s;
    nfe.Dest.CNPJCPF = u"11222333000181"_s;
    nfe.Dest.xNome = u"CLIENTE"_s;
    nfe.Dest.EnderDest = emitente.EnderEmit;
    nfe.Dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    for (int i = 1; i <= itens; ++i) {
        TDetCollectionItem &item = nfe.Det.New();
        TProd &prod = item.Prod;
        prod.nItem = i;
        prod.cProd = u"P"_s + QString::number(i);
        prod.xProd = u"PRODUTO NUMERO "_s + QString::number(i) + u" & CIA"_s;
        prod.NCM = u"73181500"_s;
        prod.CFOP = u"5102"_s;
        prod.uCom = prod.uTrib = u"UN"_s;
        prod.qCom = prod.qTrib = 2;
        prod.vUnCom = prod.vUnTrib = 10.5;
        prod.vProd = 21;
        TImposto &imposto = item.Imposto;
        imposto.vTotTrib = 3.15;
        imposto.ICMS.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
        imposto.ICMS.vBC = 21;
        imposto.ICMS.pICMS = 18;
        imposto.ICMS.vICMS = 3.78;
        imposto.IPI.CST = TpcnCstIpi::ipi50;
        imposto.IPI.vBC = 21;
        imposto.IPI.pIPI = 5;
        imposto.IPI.vIPI = 1.05;
        imposto.PIS.vBC = imposto.COFINS.vBC = 21;
        imposto.PIS.pPIS = 1.65;
        imposto.PIS.vPIS = 0.35;
        imposto.COFINS.pCOFINS = 7.6;
        imposto.COFINS.vCOFINS = 1.6;
    }
    nfe.Total.ICMSTot.vBC = 20790;
    nfe.Total.ICMSTot.vProd = 20790;
    nfe.Total.ICMSTot.vNF = 21829.5;
    nfe.Transp.modFrete = TpcnModalidadeFrete::mfSemFrete;
    TpagCollectionItem &pag = nfe.pag.New();
    pag.vPag = 21829.5;
    return nfe;
}

// A key and certificate of the run, made by the openssl tool, as PKCS#12 for both signers.
struct TCertificadoDaExecucao
{
    QTemporaryDir pasta;
    QString pfx;
    QByteArray dados;
    TCertificadoDaExecucao()
    {
        const QString chave = pasta.filePath(u"chave.pem"_s);
        const QString certificado = pasta.filePath(u"cert.pem"_s);
        pfx = pasta.filePath(u"cert.pfx"_s);
        const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
        Processo::executa(openssl, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                                    u"-keyout"_s, chave, u"-out"_s, certificado, u"-subj"_s,
                                    u"/CN=EMITENTE:07933914000154"_s, u"-days"_s, u"2"_s},
                          {});
        Processo::executa(openssl, {u"pkcs12"_s, u"-export"_s, u"-inkey"_s, chave, u"-in"_s,
                                    certificado, u"-out"_s, pfx, u"-passout"_s, u"pass:x"_s},
                          {});
        QFile arquivo(pfx);
        if (arquivo.open(QIODevice::ReadOnly))
            dados = arquivo.readAll();
    }
};

TCertificadoDaExecucao &certificado()
{
    static TCertificadoDaExecucao unico;
    return unico;
}

void BM_GeraAssinaValida(benchmark::State &estado)
{
    TNFe nfe = documento();
    TDFeSSL ssl;
    ssl.DadosPFX = certificado().dados;
    ssl.Senha = u"x"_s;
    ssl.CarregarCertificado();
    for (auto _ : estado) {
        TNFeW escritor(nfe);
        escritor.GerarXml();
        const QString assinado = ssl.Assinar(escritor.Gerador.ArquivoFormatoXML, u"NFe"_s,
                                             u"infNFe"_s);
        QString erro;
        if (!TDFeSSL::Validar(assinado, schema, erro))
            estado.SkipWithError(erro.left(200).toStdString().c_str());
        benchmark::DoNotOptimize(assinado.size());
    }
}
BENCHMARK(BM_GeraAssinaValida)->Unit(benchmark::kMillisecond);

// The same document, written once with an empty signature, handed to the tools.
void BM_Xmlsec1EXmllint(benchmark::State &estado)
{
    TNFe nfe = documento();
    TNFeW escritor(nfe);
    escritor.Opcoes.GerarTagAssinatura = TpcnTagAssinatura::taSempre;
    escritor.GerarXml();
    QTemporaryDir pasta;
    const QString modelo = pasta.filePath(u"modelo.xml"_s);
    const QString assinado = pasta.filePath(u"assinado.xml"_s);
    QFile arquivo(modelo);
    if (!arquivo.open(QIODevice::WriteOnly))
        estado.SkipWithError("pasta temporária");
    arquivo.write(escritor.Gerador.ArquivoFormatoXML.toUtf8());
    arquivo.close();
    const QString xmlsec1 = QStandardPaths::findExecutable(u"xmlsec1"_s);
    const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
    for (auto _ : estado) {
        const Processo::TResultadoExecucao assinatura = Processo::executa(
            xmlsec1, {u"--sign"_s, u"--pkcs12"_s, certificado().pfx, u"--pwd"_s, u"x"_s,
                      u"--id-attr:Id"_s, u"infNFe"_s, u"--output"_s, assinado, modelo},
            {});
        const Processo::TResultadoExecucao validacao = Processo::executa(
            xmllint, {u"--noout"_s, u"--nonet"_s, u"--schema"_s, schema, assinado}, {});
        if (assinatura.codigoSaida != 0 || validacao.codigoSaida != 0)
            estado.SkipWithError("xmlsec1 ou xmllint falhou");
    }
}
BENCHMARK(BM_Xmlsec1EXmllint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv,
                              {{"nfe_gera_assina_valida", "BM_GeraAssinaValida",
                                "BM_Xmlsec1EXmllint"}});
}
