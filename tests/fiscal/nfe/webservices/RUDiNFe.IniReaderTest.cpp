#include "fiscal/nfe/webservices/RUDiNFe.IniReader.h"

#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TNFe leIniReader(const QString &pIni)
{
    TNFe nfe;
    TNFeIniReader leitor(nfe);
    leitor.VersaoDF = TpcnVersaoDF::ve400;
    leitor.Ambiente = 2;
    leitor.tpEmis = 9;
    leitor.LerIni(pIni);
    return nfe;
}

QString mensagemIniReader(const QString &pIni)
{
    try {
        leIniReader(pIni);
    } catch (const EBase &e) {
        return e.Message();
    }
    return u"<nenhuma>"_s;
}

} // namespace

TEST(TNFeIniReaderTest, SoInfNFeDaOsPadroes)
{
    const TNFe nfe = leIniReader(u"[infNFe]\nversao=4.00\n"_s);
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao, 4.0);
    EXPECT_TRUE(nfe.infNFe.ID.isEmpty());
    EXPECT_EQ(nfe.Ide.modelo, 65);
    EXPECT_EQ(nfe.Ide.serie, 1);
    EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(nfe.Ide.finNFe, TpcnFinalidadeNFe::fnNormal);
    EXPECT_EQ(nfe.Ide.verProc, u"RUDiNFe"_s);
    EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(nfe.Ide.tpEmis, TpcnTipoEmissao::teOffLine);
    EXPECT_FALSE(nfe.Ide.dEmi.isValid());
    EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtRegimeNormal);
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Transp.modFrete, TpcnModalidadeFrete::mfContaEmitente);
    EXPECT_EQ(nfe.Total.ISSQNtot.cRegTrib, TpcnRegTribISSQN::RTISSNenhum);
    EXPECT_EQ(nfe.Ide.NFref.Count() + nfe.autXML.Count() + nfe.Det.Count() + nfe.pag.Count(), 0);
    // without the section the version is that of the reader
    EXPECT_DOUBLE_EQ(leIniReader(u"[ide]\nnNF=1\n"_s).infNFe.Versao, 4.0);
}

// Aliases, the two names of a section and the end of the numbered lists.
TEST(TNFeIniReaderTest, NomesAlternativosSecoesEFimDasListas)
{
    struct Caso
    {
        const char *nome;
        QString ini;
        std::function<void(const TNFe &)> confere;
    };
    const Caso casos[] = {
        {"cNF vence Codigo", u"[ide]\ncNF=12\nCodigo=99\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Ide.cNF, 12); }},
        {"Codigo sozinho", u"[ide]\nCodigo=99\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Ide.cNF, 99); }},
        {"cNF vazio cai no Codigo", u"[ide]\ncNF=\nCodigo=99\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Ide.cNF, 99); }},
        {"natOp vazio vence", u"[ide]\nnatOp=\nNaturezaOperacao=VENDA\n"_s,
         [](const TNFe &n) { EXPECT_TRUE(n.Ide.natOp.isEmpty()); }},
        {"Identificacao esconde ide", u"[Identificacao]\nnNF=5\n[ide]\nnNF=7\nSerie=3\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Ide.nNF, 5);
             EXPECT_EQ(n.Ide.serie, 1);
         }},
        {"FIM encerra as listas",
         u"[det001]\ncProd=FIM\n[pag001]\ntpag=FIM\n[Reboque001]\nplaca=FIM\n[ide]\nnNF=0x1F\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Count() + n.pag.Count() + n.Transp.Reboque.Count(), 0);
             EXPECT_EQ(n.Ide.nNF, 31);
         }},
        {"NumeroDI vence nDi", u"[det001]\ncProd=A\n[DI001001]\nnDi=1\nNumeroDI=2\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Det.Items(0).Prod.DI.Items(0).nDi, u"2"_s); }},
        {"nomes sem caixa", u"[IDENTIFICACAO]\nNNF=5\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Ide.nNF, 5); }},
        {"indPag vazio e fora da lista", u"[ide]\nindPag=\n[pag001]\ntpag=01\nindPag=7\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Ide.indPag, TpcnIndicadorPagamento::ipNenhum);
             EXPECT_EQ(n.pag.Items(0).indPag, TpcnIndicadorPagamento::ipVista);
         }},
        {"NFref com lacuna", u"[NFref001]\nrefNFe=1\n[NFref003]\nrefNFe=3\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.Ide.NFref.Count(), 1);
             EXPECT_EQ(n.Ide.NFref.Items(0).refNFe, u"1"_s);
         }},
        {"NFref do tipo sat", u"[NFref001]\nTipo=sat\nrefNFe=K\n[NFref002]\nIE=1\nCNPJCPF=9\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.Ide.NFref.Count(), 2);
             EXPECT_EQ(n.Ide.NFref.Items(0).refNFe, u"K"_s);
             EXPECT_EQ(n.Ide.NFref.Items(1).RefNFP.CNPJCPF, u"9"_s);
         }},
        {"autXML01 sem autXML001", u"[autXML01]\nCNPJ=07.933.914/0001-54\n[autXML002]\nCPF=123\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.autXML.Count(), 2);
             EXPECT_EQ(n.autXML.Items(0).CNPJCPF, u"07933914000154"_s);
             EXPECT_EQ(n.autXML.Items(1).CNPJCPF, u"123"_s);
         }},
        {"UF do emitente e cMunFG", u"[ide]\ncMunFG=1\n[Emitente]\nUF=SP\ncMunFG=2\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Ide.cUF, 35);
             EXPECT_EQ(n.Ide.cMunFG, 1);
         }},
        {"Produto esconde det",
         u"[Produto001]\ncProd=A\n[det001]\ncProd=B\n[det002]\nCodigo=C\nqCom=2\nvUnCom=1,5\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.Det.Count(), 2);
             EXPECT_EQ(n.Det.Items(0).Prod.cProd, u"A"_s);
             EXPECT_EQ(n.Det.Items(1).Prod.cProd, u"C"_s);
             EXPECT_EQ(n.Det.Items(1).Prod.nItem, 2);
             EXPECT_EQ(n.Det.Items(1).Prod.qTrib, Currency(2));
             EXPECT_DOUBLE_EQ(n.Det.Items(1).Prod.vUnTrib, 1.5);
         }},
        {"crédito presumido de um dígito",
         u"[det001]\ncProd=A\n[gCred0011]\ncCredPresumido=X\n[gCred00110]\ncCredPresumido=Y\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.Det.Items(0).Prod.CredPresumido.Count(), 1); }},
        {"DI com adição",
         u"[det001]\ncProd=A\n[DI001001]\nNumeroDI=7\n[adi001001001]\nNumeroAdicao=3\n[adi001001002]\nnSeqAdi=9\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.Det.Items(0).Prod.DI.Count(), 1);
             ASSERT_EQ(n.Det.Items(0).Prod.DI.Items(0).adi.Count(), 1);
             EXPECT_EQ(n.Det.Items(0).Prod.DI.Items(0).adi.Items(0).nAdicao, 3);
             EXPECT_EQ(n.Det.Items(0).Prod.DI.Items(0).adi.Items(0).nSeqAdi, 1);
         }},
        {"combustível sem cProdANP",
         u"[det001]\ncProd=A\n[comb001]\npBio=3\n[CIDE001]\nvCIDE=5\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Prod.comb.pBio, Currency());
             EXPECT_EQ(n.Det.Items(0).Prod.comb.CIDE.vCIDE, Currency());
         }},
        {"ICMS só com CSOSN e ICMS de CST vazio",
         u"[det001]\ncProd=A\n[ICMS001]\nCSOSN=102\n[det002]\ncProd=B\n[ICMS002]\nCST=\nvBC=9\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.CST, TpcnCSTIcms::cst00);
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosn102);
             EXPECT_EQ(n.Det.Items(1).Imposto.ICMS.vBC, Currency());
         }},
        {"IPI de CST fora da lista", u"[det001]\ncProd=A\n[IPI001]\nCST=77\nvIPI=4\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.IPI.CST, TpcnCstIpi::ipi00);
             EXPECT_EQ(n.Det.Items(0).Imposto.IPI.vIPI, Currency());
         }},
        {"PISST pela quantidade",
         u"[det001]\ncProd=A\n[PISST001]\nQuantidade=10\n[det002]\ncProd=B\n[PISST002]\nValorBase=\nQuantidade=\nvBC=5\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.PISST.qBCProd, Currency(10));
             EXPECT_EQ(n.Det.Items(1).Imposto.PISST.vBc, Currency());
         }},
        {"ISSQN: ValorBase vence",
         u"[det001]\ncProd=A\n[ISSQN001]\nValorBase=100\nvBC=50\ncMunFG=3550308\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.ISSQN.vBC, Currency(100));
             EXPECT_EQ(n.Det.Items(0).Imposto.ISSQN.cPais, 1058);
         }},
        {"IBSCBS sem gIBSCBS",
         u"[det001]\ncProd=A\n[IBSCBS001]\nCST=000\ncClassTrib=000001\n[gIBSUF001]\npIBSUF=1\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.IBSCBS.cClassTrib, 1);
             EXPECT_EQ(n.Det.Items(0).Imposto.IBSCBS.gIBSCBS.gIBSUF.pIBSUF, 0);
         }},
        {"volumes e lacres",
         u"[Volume001]\nMarca=M\n[Lacre001001]\nnLacre=L1\n[vol002]\npesoB=2,5\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.Transp.Vol.Count(), 2);
             EXPECT_EQ(n.Transp.Vol.Items(0).Lacres.Items(0).nLacre, u"L1"_s);
             EXPECT_EQ(n.Transp.Vol.Items(1).pesoB, Currency(2.5));
         }},
        {"troco do pagamento positivo",
         u"[pag001]\ntpag=01\nvTroco=5\n[pag002]\ntpag=03\nvTroco=0\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.pag.vTroco, Currency(5));
             EXPECT_EQ(n.pag.Items(0).tBand, TpcnBandeiraCartao::bcNaoInformado);
         }},
        {"observação pelo nome antigo e exportação",
         u"[InfAdic001]\nCampo=C\nTexto=T\n[exporta]\nUFSaidaPais=SP\n[Duplicata001]\nNumero=001\n"_s,
         [](const TNFe &n) {
             ASSERT_EQ(n.InfAdic.obsCont.Count(), 1);
             EXPECT_EQ(n.InfAdic.obsCont.Items(0).xTexto, u"T"_s);
             EXPECT_EQ(n.exporta.UFSaidaPais, u"SP"_s);
             EXPECT_TRUE(n.exporta.UFembarq.isEmpty());
             EXPECT_EQ(n.Cobr.Dup.Items(0).nDup, u"001"_s);
         }},
        {"guia de trânsito", u"[guiaTransito]\nUFGuia=MT\n"_s,
         [](const TNFe &n) {
             EXPECT_EQ(n.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgNenhum);
             EXPECT_EQ(n.agropecuario.guiaTransito.nGuia, u"0"_s);
         }},
        {"texto com escapes", u"[DadosAdicionais]\ninfCpl=a\\x0D\\x0Ab\\x5Cx41\n"_s,
         [](const TNFe &n) { EXPECT_EQ(n.InfAdic.infCpl, u"a\r\nb\\x41"_s); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.confere(leIniReader(caso.ini));
    }
}

TEST(TNFeIniReaderTest, DecimaisEDatas)
{
    const struct
    {
        const char *texto;
        double valor;
    } decimais[] = {{"1.234,56", 1234.56},
                    {"1,234.56", 1234.56},
                    {"1234.56", 1234.56},
                    {" 12,5 ", 12.5},
                    {"1E-6", 0.000001},
                    {"abc", 0},
                    {"", 0}};
    for (const auto &d : decimais) {
        SCOPED_TRACE(d.texto);
        const TNFe nfe = leIniReader(
            u"[pag001]\ntpag=01\nvPag=%1\n[cana]\nqTotMes=%1\n"_s.arg(QString::fromUtf8(d.texto)));
        EXPECT_EQ(nfe.pag.Items(0).vPag, Currency(d.valor));
        EXPECT_DOUBLE_EQ(nfe.cana.qTotMes, d.valor);
    }
    const struct
    {
        const char *texto;
        QDateTime momento;
    } datas[] = {{"0", {}},
                 {"", {}},
                 {"30/12/1899", {}},
                 {"05/03/2024 10:20:30-03:00", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
                 {"05-03-2024 10:20", QDateTime(QDate(2024, 3, 5), QTime(10, 20))},
                 {"05.03.2024Z", QDateTime(QDate(2024, 3, 5), QTime(0, 0))}};
    for (const auto &d : datas) {
        SCOPED_TRACE(d.texto);
        EXPECT_EQ(leIniReader(u"[ide]\ndhEmi=%1\n"_s.arg(QString::fromUtf8(d.texto))).Ide.dEmi,
                  d.momento);
    }
    EXPECT_FALSE(leIniReader(u"[ide]\nnNF=1\n"_s).Ide.dEmi.isValid());
}

// Each refused text gives the reader's message; the list of notes and a note's document stay as
// they were.
TEST(TNFeIniReaderTest, EntradaRuimLevantaEDeixaAsNotasComoEstavam)
{
    const struct
    {
        QString ini;
        QString mensagem;
    } casos[] = {
        {u"[ide]\ndhEmi=31/02/2024\n"_s, u"'31/02/2024' is not a valid date and time"_s},
        {u"[ide]\ndhEmi=2024-03-05T10:20:30\n"_s,
         u"'2024-03-05T10:20:30' is not a valid date and time"_s},
        {u"[ide]\ntpNFDebito=99\n"_s, u"Valor string inválido para TtpNFDebito: 99"_s},
        {u"[ide]\ntpNFCredito=1\n"_s, u"Valor string inválido para TtpNFCredito: 1"_s},
        {u"[ide]\npRedutor=10\n"_s, u"Valor string inválido para TtpEnteGov: "_s},
        {u"[guiaTransito]\ntpGuia=9\n"_s, u"Valor string inválido para TtpGuia: 9"_s},
        {u"[det001]\ncProd=A\n[DI001001]\nnDi=1\n[adi001001001]\nnAdicao=x\n"_s,
         u"'x' is not a valid integer value"_s},
        {u"[det001]\ncProd=A\n[ISSQN001]\nvBC=10\n"_s, u"'' is not a valid integer value"_s},
        {u"[forDia001]\ndia=1a\n"_s, u"'1a' is not a valid integer value"_s},
        {u"<NFe></NFe>"_s, u"String INI informada não é válida."_s},
        {u"/nao/existe.ini"_s, u"Arquivo: /nao/existe.ini não encontrado."_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ini.toStdString());
        EXPECT_EQ(mensagemIniReader(caso.ini), caso.mensagem);
    }
    // pRedutor with its entity is fine
    EXPECT_EQ(leIniReader(u"[ide]\npRedutor=10\ntpEnteGov=4\n"_s).Ide.gCompraGov.tpEnteGov,
              TtpEnteGov::tcgMunicipios);

    TRUDiNFe componente;
    TNotasFiscais &notas = componente.NotasFiscais();
    ASSERT_TRUE(notas.LoadFromIni(u"[ide]\nnNF=7\n[emit]\nUF=SP\n"_s));
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 7);
    EXPECT_EQ(notas.Items(0).NFe().Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_FALSE(notas.Items(0).XMLOriginal().isEmpty());
    for (const auto &caso : casos) {
        EXPECT_ANY_THROW(notas.LoadFromIni(caso.ini)) << caso.ini.toStdString();
        EXPECT_EQ(notas.Count(), 1);
    }
    EXPECT_ANY_THROW(
        notas.Items(0).LerArqIni(u"[ide]\nnNF=9\n[Produto001]\ncProd=A\n[forDia001]\ndia=x\n"_s));
    EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 7);
    EXPECT_EQ(notas.Items(0).NFe().Det.Count(), 0);

    // a file holding the text
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"nota.ini"_s);
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write("[ide]\r\nnNF=11\r\n");
    saida.close();
    ASSERT_TRUE(notas.LoadFromIni(arquivo));
    EXPECT_EQ(notas.Items(1).NFe().Ide.nNF, 11);
}
