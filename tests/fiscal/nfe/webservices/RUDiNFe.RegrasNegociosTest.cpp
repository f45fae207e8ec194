#include "fiscal/nfe/webservices/RUDiNFe.RegrasNegocios.h"

#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "platform/Relogio.h"
#include "tests/fiscal/nfe/NotaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Ajuste = std::function<void(TNFe &, TContextoRegrasNegocios &)>;

const QDateTime agora(QDate(2024, 3, 15), QTime(10, 35), Qt::OffsetFromUTC, -3 * 3600);
// GTIN-13 check digits worked by hand with the GS1 mod-10 rule
const QString gtinValido = u"7891000100103"_s;
const QString gtinDigitoErrado = u"7891000100104"_s;
const QString gtinPrefixoLivre = u"1400000000007"_s; // prefix 140 is assigned to no one

QString chaveRegrasNegocios(const TNFe &pNFe, int pNumero)
{
    const TIde &ide = pNFe.Ide;
    return u"NFe"_s
           + RUDiDFeUtil::MontarChaveAcesso(ide.cUF, ide.dEmi.date(), pNFe.Emit.CNPJCPF, ide.modelo,
                                            ide.serie, pNumero, int(ide.tpEmis) + 1, ide.cNF);
}

/// The issuer's sale of the fiscal tests with the fields the rules ask for: a key, the dates of
/// the clock below, goods without GTIN.
TNFe notaNFe()
{
    TNFe nfe = notaDeTeste();
    nfe.Ide.dEmi = QDateTime(QDate(2024, 3, 15), QTime(10, 30), Qt::OffsetFromUTC, -3 * 3600);
    nfe.Ide.cNF = 10293847;
    nfe.Emit.IE = u"111.222.330.446"_s; // check digits worked by hand with the state's rule
    TProd &prod = nfe.Det.Items(0).Prod;
    prod.cEAN = u"SEM GTIN"_s;
    prod.cEANTrib = u"SEM GTIN"_s;
    return nfe;
}

/// A counter sale to a consumer of the same state.
TNFe notaNFCe()
{
    TNFe nfe = notaNFe();
    nfe.Ide.modelo = 65;
    nfe.Ide.tpImp = TpcnTipoImpressao::tiNFCe;
    nfe.Ide.indFinal = TpcnConsumidorFinal::cfConsumidorFinal;
    return nfe;
}

TContextoRegrasNegocios contextoPadrao()
{
    TContextoRegrasNegocios contexto;
    contexto.Agora = agora;
    contexto.UFCodigo = 35;
    contexto.Ambiente = TpcnTipoAmbiente::taHomologacao;
    contexto.FormaEmissao = TpcnTipoEmissao::teNormal;
    return contexto;
}

struct CasoRegra
{
    const char *nome;
    bool nfce;
    Ajuste ajuste;
    std::vector<QString> esperado; // the lines, in order
};

QString linhasRegrasNegocios(const std::vector<QString> &pLinhas)
{
    QString texto;
    for (const QString &linha : pLinhas)
        texto += linha + u"\r\n"_s;
    return texto;
}

/// Runs each case on a fresh note; the key is worked out after the change unless the case set
/// one of its own.
void confere(const std::vector<CasoRegra> &pCasos)
{
    for (const CasoRegra &caso : pCasos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = caso.nfce ? notaNFCe() : notaNFe();
        TContextoRegrasNegocios contexto = contextoPadrao();
        caso.ajuste(nfe, contexto);
        if (nfe.infNFe.ID.isEmpty())
            nfe.infNFe.ID = chaveRegrasNegocios(nfe, nfe.Ide.nNF);
        EXPECT_EQ(ErrosRegrasNegocios(nfe, contexto), linhasRegrasNegocios(caso.esperado));
    }
}

TDupCollectionItem &duplicata(TNFe &pNFe, const QString &pNumero, QDate pVencimento, double pValor)
{
    TDupCollectionItem &dup = pNFe.Cobr.Dup.New();
    dup.nDup = pNumero;
    dup.dVenc = pVencimento;
    dup.vDup = pValor;
    return dup;
}

void fatura(TNFe &pNFe, double pOriginal, double pDesconto, double pLiquido)
{
    pNFe.Cobr.Fat.nFat = u"1"_s;
    pNFe.Cobr.Fat.vOrig = pOriginal;
    pNFe.Cobr.Fat.vDesc = pDesconto;
    pNFe.Cobr.Fat.vLiq = pLiquido;
}

TProd &produto(TNFe &pNFe)
{
    return pNFe.Det.Items(0).Prod;
}

TImposto &imposto(TNFe &pNFe)
{
    return pNFe.Det.Items(0).Imposto;
}

TICMSTot &total(TNFe &pNFe)
{
    return pNFe.Total.ICMSTot;
}

const QString rio = u"3304557"_s;

} // namespace

TEST(RegrasNegociosTest, NotasLimpasPassam)
{
    for (const bool nfce : {false, true}) {
        SCOPED_TRACE(nfce ? "NFC-e" : "NF-e");
        TNFe nfe = nfce ? notaNFCe() : notaNFe();
        nfe.infNFe.ID = chaveRegrasNegocios(nfe, nfe.Ide.nNF);
        EXPECT_EQ(ErrosRegrasNegocios(nfe, contextoPadrao()), QString());
    }
}

TEST(RegrasNegociosTest, RegrasDoCabecalho)
{
    const auto contingencia = [](TNFe &n, TpcnTipoEmissao pTipo) {
        n.Ide.tpEmis = pTipo;
        n.Ide.xJust = u"SEM CONEXAO COM A SEFAZ DO ESTADO"_s;
    };
    const std::vector<CasoRegra> casos = {
        {"701",
         false,
         [](TNFe &n, auto &) { n.infNFe.Versao = 3.00; },
         {u"701-Rejeição: Versão inválida"_s,
          u"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"_s}},
        {"502",
         false,
         [](TNFe &n, auto &) { n.infNFe.ID = chaveRegrasNegocios(n, 999); },
         {u"502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos "
          "campos correspondentes"_s}},
        {"897",
         false,
         [](TNFe &n, auto &) { n.Ide.cNF = 23456789; },
         {u"897-Rejeição: Código numérico em formato inválido "_s}},
        {"897 igual ao número",
         false,
         [](TNFe &n, auto &) { n.Ide.cNF = n.Ide.nNF; },
         {u"897-Rejeição: Código numérico em formato inválido "_s}},
        {"226",
         false,
         [](TNFe &, TContextoRegrasNegocios &c) { c.UFCodigo = 33; },
         {u"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"_s}},
        {"703",
         false,
         [](TNFe &n, auto &) { n.Ide.dEmi = agora.addSecs(3600); },
         {u"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"_s}},
        {"228",
         false,
         [](TNFe &n, auto &) { n.Ide.dEmi = agora.addDays(-31); },
         {u"228-Rejeição: Data de Emissão muito atrasada"_s}},
        {"253",
         false,
         [](TNFe &n, auto &) {
             const QString certa = chaveRegrasNegocios(n, n.Ide.nNF);
             n.infNFe.ID = certa.left(46) + QString::number((certa.right(1).toInt() + 1) % 10);
         },
         {u"253-Rejeição: Digito Verificador da chave de acesso composta inválida"_s}},
        {"270",
         false,
         [](TNFe &n, auto &) { n.Ide.cMunFG = 3550309; },
         {u"270-Rejeição: Código Município do Fato Gerador: dígito inválido"_s}},
        {"271",
         false,
         [](TNFe &n, auto &) { n.Ide.cMunFG = rio.toInt(); },
         {u"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"_s}},
        {"570",
         false,
         [](TNFe &n, auto &) { n.Ide.tpEmis = TpcnTipoEmissao::teSCAN; },
         {u"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"_s}},
        {"571",
         false,
         [](TNFe &, TContextoRegrasNegocios &c) { c.FormaEmissao = TpcnTipoEmissao::teSCAN; },
         {u"571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"_s}},
        {"713",
         false,
         [](TNFe &, TContextoRegrasNegocios &c) { c.FormaEmissao = TpcnTipoEmissao::teSVCAN; },
         {u"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC "
          "acessada"_s}},
        {"252",
         false,
         [](TNFe &, TContextoRegrasNegocios &c) { c.Ambiente = TpcnTipoAmbiente::taProducao; },
         {u"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do "
          "ambiente da NF-e difere do ambiente do Web Service)"_s}},
        {"370",
         false,
         [&](TNFe &n, auto &) {
             n.Ide.procEmi = TpcnProcessoEmissao::peAvulsaFisco;
             contingencia(n, TpcnTipoEmissao::teContingencia);
         },
         {u"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"_s}},
        {"556",
         false,
         [](TNFe &n, auto &) { n.Ide.xJust = u"MOTIVO"_s; },
         {u"556-Justificativa de entrada em contingência não deve ser informada para tipo de "
          "emissão normal"_s}},
        {"557",
         false,
         [](TNFe &n, auto &) { n.Ide.tpEmis = TpcnTipoEmissao::teFSDA; },
         {u"557-A Justificativa de entrada em contingência deve ser informada"_s}},
        {"558",
         false,
         [&](TNFe &n, auto &) {
             contingencia(n, TpcnTipoEmissao::teContingencia);
             n.Ide.dhCont = agora.addDays(1);
         },
         {u"558-Rejeição: Data de entrada em contingência posterior a data de recebimento"_s}},
        {"569",
         false,
         [&](TNFe &n, auto &) {
             contingencia(n, TpcnTipoEmissao::teContingencia);
             n.Ide.dhCont = agora.addDays(-40);
         },
         {u"569-Rejeição: Data de entrada em contingência muito atrasada"_s}},
        // the key holds the issuer's CNPJ, so the key check fails with it
        {"207",
         false,
         [](TNFe &n, auto &) { n.Emit.CNPJCPF = u"07933914000155"_s; },
         {u"253-Rejeição: Digito Verificador da chave de acesso composta inválida"_s,
          u"207-Rejeição: CNPJ do emitente inválido"_s}},
        {"272",
         false,
         [](TNFe &n, auto &) { n.Emit.EnderEmit.cMun = 3550309; },
         {u"272-Rejeição: Código Município do Emitente: dígito inválido"_s}},
        {"273",
         false,
         [](TNFe &n, TContextoRegrasNegocios &c) {
             n.Emit.EnderEmit.cMun = rio.toInt();
             c.UFCodigo = 33;
         },
         {u"273-Rejeição: Código Município do Emitente: difere da UF do emitente"_s}},
        {"229",
         false,
         [](TNFe &n, auto &) { n.Emit.IE.clear(); },
         {u"229-Rejeição: IE do emitente não informada"_s,
          u"209-Rejeição: IE do emitente inválida "_s}},
        {"209",
         false,
         [](TNFe &n, auto &) { n.Emit.IE = u"111.222.330.447"_s; },
         {u"209-Rejeição: IE do emitente inválida "_s}},
        {"208",
         false,
         [](TNFe &n, auto &) { n.Dest.CNPJCPF = u"11222333000182"_s; },
         {u"208-Rejeição: CNPJ do destinatário inválido"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, LocaisETransportador)
{
    const auto local = [](TLocal TNFe::*pLocal, const QString &pUF, int pMun, const QString &pXMun) {
        return [=](TNFe &n, auto &) {
            (n.*pLocal).UF = pUF;
            (n.*pLocal).cMun = pMun;
            (n.*pLocal).xMun = pXMun;
        };
    };
    const std::vector<CasoRegra> casos = {
        {"513", false, local(&TNFe::Retirada, u"EX"_s, 0, {}),
         {u"513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF "
          "retirada = \"EX\""_s}},
        {"513 exterior certo", false, local(&TNFe::Retirada, u"EX"_s, 9999999, u"NY"_s), {}},
        {"276", false, local(&TNFe::Retirada, u"SP"_s, 3550309, u"SAO PAULO"_s),
         {u"276-Rejeição: Código Município do Local de Retirada: dígito inválido"_s}},
        {"277", false, local(&TNFe::Retirada, u"SP"_s, rio.toInt(), {}),
         {u"277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de "
          "Retirada"_s}},
        {"515", false, local(&TNFe::Entrega, u"EX"_s, 0, {}),
         {u"515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega "
          "= \"EX\""_s}},
        {"278", false, local(&TNFe::Entrega, u"SP"_s, 3550309, u"SAO PAULO"_s),
         {u"278-Rejeição: Código Município do Local de Entrega: dígito inválido"_s}},
        {"279", false, local(&TNFe::Entrega, u"SP"_s, rio.toInt(), {}),
         {u"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de "
          "Entrega"_s}},
        {"542", false,
         [](TNFe &n, auto &) { n.Transp.Transporta.CNPJCPF = u"11222333000182"_s; },
         {u"542-Rejeição: CNPJ do Transportador inválido"_s}},
        {"543", false, [](TNFe &n, auto &) { n.Transp.Transporta.CNPJCPF = u"12345678900"_s; },
         {u"543-Rejeição: CPF do Transportador inválido"_s}},
        {"559", false, [](TNFe &n, auto &) { n.Transp.Transporta.IE = u"111222330446"_s; },
         {u"559-Rejeição: UF do Transportador não informada"_s,
          u"544-Rejeição: IE do Transportador inválida"_s}},
        {"544", false,
         [](TNFe &n, auto &) {
             n.Transp.Transporta.IE = u"111222330447"_s;
             n.Transp.Transporta.UF = u"SP"_s;
         },
         {u"544-Rejeição: IE do Transportador inválida"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, RegrasDaNFe)
{
    const auto referencia = [](TNFe &n) -> TNFrefCollectionItem & {
        return n.Ide.NFref.New();
    };
    const auto complementar = [](TNFe &n) { n.Ide.finNFe = TpcnFinalidadeNFe::fnComplementar; };
    const std::vector<CasoRegra> casos = {
        {"504", false, [](TNFe &n, auto &) { n.Ide.dSaiEnt = agora.addDays(40); },
         {u"504-Rejeição: Data de Entrada/Saída posterior ao permitido"_s}},
        {"505", false, [](TNFe &n, auto &) { n.Ide.dSaiEnt = agora.addDays(-40); },
         {u"505-Rejeição: Data de Entrada/Saída anterior ao permitido"_s,
          u"506-Rejeição: Data de Saída menor que a Data de Emissão"_s}},
        {"506", false, [](TNFe &n, auto &) { n.Ide.dSaiEnt = n.Ide.dEmi.addSecs(-3600); },
         {u"506-Rejeição: Data de Saída menor que a Data de Emissão"_s}},
        {"710", false, [](TNFe &n, auto &) { n.Ide.tpImp = TpcnTipoImpressao::tiMsgEletronica; },
         {u"710-Rejeição: NF-e com formato de DANFE inválido"_s}},
        {"711", false,
         [](TNFe &n, auto &) {
             n.Ide.tpEmis = TpcnTipoEmissao::teOffLine;
             n.Ide.xJust = u"SEM CONEXAO COM A SEFAZ DO ESTADO"_s;
         },
         {u"711-Rejeição: NF-e com contingência off-line"_s}},
        {"254", false, [&](TNFe &n, auto &) { complementar(n); },
         {u"254-Rejeição: NF-e complementar não possui NF referenciada"_s}},
        {"255", false,
         [&](TNFe &n, auto &) {
             complementar(n);
             referencia(n).refNFe = chaveRegrasNegocios(n, 1);
             referencia(n).refNFe = chaveRegrasNegocios(n, 2);
         },
         {u"255-Rejeição: NF-e complementar possui mais de uma NF referenciada"_s}},
        {"269", false,
         [&](TNFe &n, auto &) {
             complementar(n);
             referencia(n).RefNF.CNPJ = u"11222333000181"_s;
         },
         {u"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"_s}},
        {"269 pela nota de produtor", false,
         [&](TNFe &n, auto &) {
             complementar(n);
             TNFrefCollectionItem &ref = referencia(n);
             ref.RefNF.CNPJ = n.Emit.CNPJCPF;
             ref.RefNFP.CNPJCPF = u"11222333000181"_s;
         },
         {u"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"_s}},
        {"678", false,
         [&](TNFe &n, auto &) {
             complementar(n);
             TRefNF &nf = referencia(n).RefNF;
             nf.CNPJ = n.Emit.CNPJCPF;
             nf.nNF = 10;
             nf.cUF = 33;
         },
         {u"678-Rejeição: NF referenciada com UF diferente da NF-e complementar"_s}},
        {"321", false,
         [](TNFe &n, auto &) {
             n.Ide.finNFe = TpcnFinalidadeNFe::fnDevolucao;
             n.pag.Items(0).tPag = TpcnFormaPagamento::fpSemPagamento;
         },
         {u"321-Rejeição: NF-e devolução não possui NF referenciada"_s}},
        {"794", false,
         [](TNFe &n, auto &) { n.Ide.indPres = TpcnPresencaComprador::pcEntregaDomicilio; },
         {u"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"_s}},
        {"237", false, [](TNFe &n, auto &) { n.Dest.CNPJCPF = u"12345678900"_s; },
         {u"237-Rejeição: CPF do destinatário inválido"_s}},
        {"721", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doInterestadual;
             n.Dest.CNPJCPF = u" "_s;
         },
         {u"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"_s}},
        {"723", false, [](TNFe &n, auto &) { n.Dest.idEstrangeiro = u"AB123"_s; },
         {u"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor "
          "final"_s}},
        {"724", false, [](TNFe &n, auto &) { n.Dest.xNome = u"  "_s; },
         {u"724-Rejeição: NF-e sem o nome do destinatário"_s}},
        {"726", false, [](TNFe &n, auto &) { n.Dest.EnderDest.xLgr.clear(); },
         {u"726-Rejeição: NF-e sem a informação de endereço do destinatário"_s}},
        {"509", false, [](TNFe &n, auto &) { n.Dest.EnderDest.UF = u"EX"_s; },
         {u"509-Rejeição: Informado código de município diferente de \"9999999\" para operação "
          "com o exterior"_s}},
        {"727", false, [](TNFe &n, auto &) { n.Ide.idDest = TpcnDestinoOperacao::doExterior; },
         {u"727-Rejeição: Operação com Exterior e UF diferente de EX"_s}},
        {"771", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doInterestadual;
             n.Dest.EnderDest.UF = u"EX"_s;
             n.Dest.EnderDest.cMun = 9999999;
         },
         {u"771-Rejeição: Operação Interestadual e UF de destino com EX"_s}},
        {"773", false,
         [](TNFe &n, auto &) {
             n.Dest.EnderDest.UF = u"RJ"_s;
             n.Ide.indPres = TpcnPresencaComprador::pcInternet;
         },
         {u"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não "
          "presencial"_s}},
        {"790", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doExterior;
             n.Dest.EnderDest.UF = u"EX"_s;
             n.Dest.EnderDest.cMun = 9999999;
             n.Dest.indIEDest = TpcnindIEDest::inContribuinte;
         },
         {u"790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"_s}},
        {"768", false, [](TNFe &n, auto &) { n.infNFe.Versao = 3.10; },
         {u"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"_s}},
        {"769", false, [](TNFe &n, auto &) { n.pag.Clear(); },
         {u"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"_s}},
        {"864", false,
         [](TNFe &n, auto &) {
             n.Ide.indPres = TpcnPresencaComprador::pcPresencialForaEstabelecimento;
         },
         {u"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e "
          "não informada NF referenciada"_s}},
        {"868", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doInterestadual;
             n.Dest.EnderDest.UF = u"RJ"_s;
             n.Transp.veicTransp.placa = u"ABC1234"_s;
         },
         {u"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, CobrancaEAutorizados)
{
    const QDate vencimento(2024, 4, 15);
    const std::vector<CasoRegra> casos = {
        {"895", false, [](TNFe &n, auto &) { fatura(n, 10, 20, -10); },
         {u"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"_s}},
        {"902", false, [](TNFe &n, auto &) { fatura(n, 100, 0, 90); },
         {u"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do "
          "Desconto"_s}},
        {"857", false,
         [&](TNFe &n, auto &) {
             fatura(n, 100, 0, 100);
             duplicata(n, {}, vencimento, 100);
         },
         {u"857-Rejeição: Número da parcela inválido ou não informado"_s}},
        {"894 e 867", false,
         [](TNFe &n, auto &) {
             fatura(n, 100, 0, 100);
             duplicata(n, u"001"_s, QDate(2024, 3, 14), 100);
         },
         {u"894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de "
          "Emissão"_s,
          u"867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de "
          "vencimento da parcela anterior"_s}},
        {"867 uma vez", false,
         [&](TNFe &n, auto &) {
             fatura(n, 100, 0, 100);
             duplicata(n, u"001"_s, vencimento, 50);
             duplicata(n, u"002"_s, vencimento.addDays(-5), 50);
         },
         {u"867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de "
          "vencimento da parcela anterior"_s}},
        {"parcelas em ordem", false,
         [&](TNFe &n, auto &) {
             fatura(n, 100, 0, 100);
             duplicata(n, u"001"_s, QDate(2024, 3, 15), 50);
             duplicata(n, u"002"_s, vencimento, 50);
         },
         {}},
        {"851", false,
         [&](TNFe &n, auto &) {
             fatura(n, 100, 0, 100);
             duplicata(n, u"001"_s, vencimento, 90);
         },
         {u"851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"_s}},
        {"325", false, [](TNFe &n, auto &) { n.autXML.New().CNPJCPF = u"12345678900"_s; },
         {u"325-Rejeição: CPF autorizado para download inválido"_s}},
        {"323", false, [](TNFe &n, auto &) { n.autXML.New().CNPJCPF = u"11222333000182"_s; },
         {u"323-Rejeição: CNPJ autorizado para download inválido"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, RegrasDaNFCe)
{
    const auto domicilio = [](TNFe &n) {
        n.Ide.indPres = TpcnPresencaComprador::pcEntregaDomicilio;
    };
    const auto transportador = [](TNFe &n) {
        n.Transp.Transporta.CNPJCPF = u"11222333000181"_s;
        n.Transp.Transporta.xNome = u"TRANSPORTES LTDA"_s;
    };
    const std::vector<CasoRegra> casos = {
        {"704",
         true,
         [](TNFe &n, auto &) { n.Ide.dEmi = agora.addSecs(-20 * 60); },
         {u"704-Rejeição: NFC-e com Data-Hora de emissão atrasada"_s}},
        {"705",
         true,
         [](TNFe &n, auto &) { n.Ide.dSaiEnt = n.Ide.dEmi; },
         {u"705-Rejeição: NFC-e com data de entrada/saída"_s}},
        {"706",
         true,
         [](TNFe &n, auto &) { n.Ide.tpNF = TpcnTipoNFe::tnEntrada; },
         {u"706-Rejeição: NFC-e para operação de entrada"_s}},
        {"707",
         true,
         [](TNFe &n, auto &) { n.Ide.idDest = TpcnDestinoOperacao::doInterestadual; },
         {u"707-NFC-e para operação interestadual ou com o exterior"_s}},
        {"709",
         true,
         [](TNFe &n, auto &) { n.Ide.tpImp = TpcnTipoImpressao::tiRetrato; },
         {u"709-Rejeição: NFC-e com formato de DANFE inválido"_s}},
        {"782",
         true,
         [](TNFe &n, TContextoRegrasNegocios &c) {
             n.Ide.tpEmis = TpcnTipoEmissao::teSCAN;
             c.FormaEmissao = TpcnTipoEmissao::teSCAN;
         },
         {u"782-Rejeição: NFC-e não é autorizada pelo SCAN"_s}},
        {"783",
         true,
         [](TNFe &n, TContextoRegrasNegocios &c) {
             n.Ide.tpEmis = TpcnTipoEmissao::teSVCRS;
             c.FormaEmissao = TpcnTipoEmissao::teSVCRS;
         },
         {u"783-Rejeição: NFC-e não é autorizada pela SVC"_s}},
        {"715",
         true,
         [](TNFe &n, auto &) { n.Ide.finNFe = TpcnFinalidadeNFe::fnAjuste; },
         {u"715-Rejeição: Rejeição: NFC-e com finalidade inválida"_s}},
        {"716",
         true,
         [](TNFe &n, auto &) { n.Ide.indFinal = TpcnConsumidorFinal::cfNao; },
         {u"716-Rejeição: NFC-e em operação não destinada a consumidor final"_s}},
        {"717",
         true,
         [](TNFe &n, auto &) { n.Ide.indPres = TpcnPresencaComprador::pcInternet; },
         {u"717-Rejeição: NFC-e em operação não presencial"_s}},
        {"785 nunca",
         true,
         [&](TNFe &n, auto &) {
             domicilio(n);
             transportador(n);
         },
         {}},
        {"708",
         true,
         [](TNFe &n, auto &) { n.Ide.NFref.New().refNFe = chaveRegrasNegocios(n, 1); },
         {u"708-Rejeição: NFC-e não pode referenciar documento fiscal"_s}},
        {"718",
         true,
         [](TNFe &n, auto &) { n.Emit.IEST = u"123456"_s; },
         {u"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"_s}},
        {"787",
         true,
         [&](TNFe &n, auto &) {
             domicilio(n);
             transportador(n);
             n.Dest.EnderDest.xLgr = u" "_s;
         },
         {u"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"_s}},
        {"789",
         true,
         [](TNFe &n, auto &) { n.Dest.indIEDest = TpcnindIEDest::inIsento; },
         {u"789-Rejeição: NFC-e para destinatário contribuinte de ICMS"_s}},
        {"729",
         true,
         [](TNFe &n, auto &) { n.Dest.IE = u"111222333444"_s; },
         {u"729-Rejeição: NFC-e com informação da IE do destinatário"_s}},
        {"730",
         true,
         [](TNFe &n, auto &) { n.Dest.ISUF = u"123456789"_s; },
         {u"730-Rejeição: NFC-e com Inscrição Suframa"_s}},
        {"753",
         true,
         [](TNFe &n, auto &) { n.Transp.modFrete = TpcnModalidadeFrete::mfContaEmitente; },
         {u"753-Rejeição: NFC-e com Frete"_s}},
        {"754",
         true,
         [](TNFe &n, auto &) { n.Transp.Transporta.xMun = u"SAO PAULO"_s; },
         {u"754-Rejeição: NFC-e com dados do Transportador"_s}},
        {"786",
         true,
         [&](TNFe &n, auto &) { domicilio(n); },
         {u"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"_s}},
        {"755",
         true,
         [](TNFe &n, auto &) { n.Transp.retTransp.CFOP = u"5353"_s; },
         {u"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"_s}},
        {"756",
         true,
         [](TNFe &n, auto &) { n.Transp.veicTransp.RNTC = u"123"_s; },
         {u"756-Rejeição: NFC-e com dados do veículo de Transporte"_s}},
        {"757",
         true,
         [](TNFe &n, auto &) { n.Transp.Reboque.New(); },
         {u"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"_s}},
        {"758",
         true,
         [](TNFe &n, auto &) { n.Transp.vagao = u"V1"_s; },
         {u"758-Rejeição: NFC-e com dados do Vagão de Transporte"_s}},
        {"759",
         true,
         [](TNFe &n, auto &) { n.Transp.balsa = u"B1"_s; },
         {u"759-Rejeição: NFC-e com dados da Balsa de Transporte"_s}},
        {"760",
         true,
         [](TNFe &n, auto &) { n.Cobr.Dup.New(); },
         {u"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"_s}},
        {"769",
         true,
         [](TNFe &n, auto &) { n.pag.Clear(); },
         {u"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"_s,
          u"865-Rejeição: Total dos pagamentos menor que o total da nota"_s}},
        {"762",
         true,
         [](TNFe &n, auto &) { n.compra.xCont = u"C1"_s; },
         {u"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"_s}},
        {"763",
         true,
         [](TNFe &n, auto &) { n.cana.deduc.New(); },
         {u"763-Rejeição: NFC-e com dados de aquisição de Cana"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, RegrasDosItens)
{
    const std::vector<CasoRegra> casos = {
        {"777", false, [](TNFe &n, auto &) { produto(n).NCM = u"8471 "_s; },
         {u"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]"_s}},
        {"629", false, [](TNFe &n, auto &) { produto(n).vUnCom = 50.01; },
         {u"629-Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização "
          "e Quantidade Comercial [nItem: 1]"_s}},
        {"630", false, [](TNFe &n, auto &) { produto(n).vUnTrib = 50.01; },
         {u"630-Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e "
          "Quantidade Tributável [nItem: 1]"_s}},
        {"528", false,
         [](TNFe &n, auto &) {
             imposto(n).ICMS.vICMS = 18.02;
             total(n).vICMS = 18.02;
         },
         {u"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: 1]"_s}},
        {"625", false,
         [](TNFe &n, auto &) { imposto(n).ICMS.motDesICMS = TpcnMotivoDesoneracaoICMS::mdiSuframa; },
         {u"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM "
          "[nItem: 1]"_s}},
        {"530", false, [](TNFe &n, auto &) { imposto(n).ISSQN.cMunFG = 3550308; },
         {u"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal "
          "[nItem: 1]"_s}},
        {"287", false,
         [](TNFe &n, auto &) {
             n.Emit.IM = u"12345"_s;
             imposto(n).ISSQN.cMunFG = 3550309;
         },
         {u"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: 1]"_s}},
        {"GTINs certos", false,
         [](TNFe &n, auto &) {
             produto(n).cEAN = gtinValido;
             produto(n).cEANTrib = gtinValido;
         },
         {}},
        {"611", false,
         [](TNFe &n, auto &) {
             produto(n).cEAN = gtinDigitoErrado;
             produto(n).cEANTrib = gtinValido;
         },
         {u"611-Rejeição: GTIN (cEAN) inválido [nItem: 1]"_s}},
        {"882", false,
         [](TNFe &n, auto &) {
             produto(n).cEAN = gtinPrefixoLivre;
             produto(n).cEANTrib = gtinValido;
         },
         {u"882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: 1]"_s}},
        {"885", false, [](TNFe &n, auto &) { produto(n).cEAN = gtinValido; },
         {u"885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável "
          "[nItem: 1]"_s}},
        {"612", false,
         [](TNFe &n, auto &) {
             produto(n).cEAN = gtinValido;
             produto(n).cEANTrib = gtinDigitoErrado;
         },
         {u"612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: 1]"_s}},
        {"884", false,
         [](TNFe &n, auto &) {
             produto(n).cEAN = gtinValido;
             produto(n).cEANTrib = gtinPrefixoLivre;
         },
         {u"884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido "
          "[nItem: 1]"_s}},
        {"886", false, [](TNFe &n, auto &) { produto(n).cEANTrib = gtinValido; },
         {u"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN "
          "[nItem: 1]"_s}},
        {"889", false, [](TNFe &n, auto &) { produto(n).cEAN.clear(); },
         {u"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: 1]"_s}},
        {"879", false, [](TNFe &n, auto &) { produto(n).indEscala = TpcnIndEscala::ieNaoRelevante; },
         {u"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ "
          "do Fabricante [nItem: 1]"_s}},
        {"489", false, [](TNFe &n, auto &) { produto(n).CNPJFab = u"11222333000182"_s; },
         {u"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: 1]"_s}},
        {"854", false,
         [](TNFe &n, auto &) {
             produto(n).comb.cProdANP = 210203001;
             produto(n).comb.pGLP = 100;
         },
         {u"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado "
          "[nItem: 1]"_s}},
        {"877", false,
         [](TNFe &n, auto &) {
             TRastroCollectionItem &rastro = produto(n).rastro.New();
             rastro.nLote = u"L1"_s;
             rastro.dFab = QDate(2024, 3, 16);
             rastro.dVal = QDate(2025, 3, 16);
         },
         {u"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: 1]"_s}},
        {"870", false,
         [](TNFe &n, auto &) {
             TRastroCollectionItem &rastro = produto(n).rastro.New();
             rastro.nLote = u"L1"_s;
             rastro.dFab = QDate(2024, 3, 1);
             rastro.dVal = QDate(2024, 2, 1);
         },
         {u"870-Rejeição: Data de validade incompatível com data de fabricação [nItem: 1]"_s}},
        {"873", false, [](TNFe &n, auto &) { produto(n).med.New().cProdANVISA = u"1234567890123"_s; },
         {u"873-Rejeição: Operação com medicamentos e não informado os campos de "
          "rastreabilidade [nItem: 1]"_s}},
        {"873 pela internet", false,
         [](TNFe &n, auto &) {
             produto(n).med.New().cProdANVISA = u"1234567890123"_s;
             n.Ide.indPres = TpcnPresencaComprador::pcInternet;
         },
         {}},
        {"461", false, [](TNFe &n, auto &) { produto(n).comb.pGNi = 10; },
         {u"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para "
          "produto diferente de GLP [nItem: 1]"_s}},
        {"855", false,
         [](TNFe &n, auto &) {
             produto(n).comb.cProdANP = 210203001;
             produto(n).comb.pGLP = 90;
             produto(n).uTrib = u"kg"_s;
         },
         {u"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi "
          "diferente de 100 [nItem: 1]"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, RegrasDosItensDaNFCe)
{
    const std::vector<CasoRegra> casos = {
        {"383", true, [](TNFe &n, auto &) { imposto(n).ICMS.CSOSN = TpcnCSOSNIcms::csosn101; },
         {u"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: 1]"_s}},
        {"766", true, [](TNFe &n, auto &) { imposto(n).ICMS.CST = TpcnCSTIcms::cst30; },
         {u"766-Rejeição: NFC-e Item com CST indevido [nItem: 1]"_s}},
        {"725", true, [](TNFe &n, auto &) { produto(n).CFOP = u"6102"_s; },
         {u"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"_s}},
        {"725 parte de um código", true, [](TNFe &n, auto &) { produto(n).CFOP = u"510"_s; },
         {u"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"_s}},
        {"5101 passa", true, [](TNFe &n, auto &) { produto(n).CFOP = u"5101"_s; }, {}},
        {"774", true,
         [](TNFe &n, auto &) { produto(n).IndTot = TpcnIndicadorTotal::itNaoSomaTotalNFe; },
         {u"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: 1]"_s,
          u"531-Rejeição: Total da BC ICMS difere do somatório dos itens"_s,
          u"532-Rejeição: Total do ICMS difere do somatório dos itens"_s,
          u"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"_s,
          u"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da "
          "NF."_s}},
        {"736", true, [](TNFe &n, auto &) { produto(n).veicProd.chassi = u"9BWZZZ377VT004251"_s; },
         {u"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: 1]"_s}},
        {"738", true, [](TNFe &n, auto &) { produto(n).arma.New(); },
         {u"738-Rejeição: NFC-e com grupo de Armamentos [nItem: 1]"_s}},
        {"348", true, [](TNFe &n, auto &) { produto(n).nRECOPI = u"20240315103000123456"_s; },
         {u"348-Rejeição: NFC-e com grupo RECOPI [nItem: 1]"_s}},
        {"740", true, [](TNFe &n, auto &) { imposto(n).ICMS.CST = TpcnCSTIcms::cst51; },
         {u"766-Rejeição: NFC-e Item com CST indevido [nItem: 1]"_s,
          u"740-Rejeição: NFC-e com CST 51-Diferimento [nItem: 1]"_s}},
        {"741", true, [](TNFe &n, auto &) { imposto(n).ICMS.CST = TpcnCSTIcms::cstPart90; },
         {u"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: 1]"_s}},
        {"742", true, [](TNFe &n, auto &) { imposto(n).IPI.cEnq = u"999"_s; },
         {u"742-Rejeição: NFC-e com grupo do IPI [nItem: 1]"_s}},
        {"743", true, [](TNFe &n, auto &) { imposto(n).II.vIOF = 1; },
         {u"743-Rejeição: NFC-e com grupo do II [nItem: 1]"_s}},
        {"746", true, [](TNFe &n, auto &) { imposto(n).PISST.vPIS = 1; },
         {u"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: 1]"_s}},
        {"749", true, [](TNFe &n, auto &) { imposto(n).COFINSST.qBCProd = 1; },
         {u"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: 1]"_s}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, TotaisEPagamentos)
{
    const auto totalDe = [](Currency TICMSTot::*pCampo, double pValor) {
        return [=](TNFe &n, auto &) { total(n).*pCampo = pValor; };
    };
    const auto texto = [](const char *pCodigo, const char *pResto) {
        return QString::fromUtf8(pCodigo) + u"-Rejeição: "_s + QString::fromUtf8(pResto);
    };
    const char *const dosItens = " difere do somatório dos itens";
    const std::vector<CasoRegra> casos = {
        {"772", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doInterestadual;
             n.Entrega.UF = u"SP"_s;
         },
         {u"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"_s}},
        {"772 com combustível de outra UF", false,
         [](TNFe &n, auto &) {
             n.Ide.idDest = TpcnDestinoOperacao::doInterestadual;
             n.Entrega.UF = u"SP"_s;
             produto(n).comb.UFcons = u"RJ"_s;
         },
         {}},
        {"531", false, totalDe(&TICMSTot::vBC, 99),
         {texto("531", "Total da BC ICMS") + QString::fromUtf8(dosItens)}},
        {"532", false, totalDe(&TICMSTot::vICMS, 17),
         {texto("532", "Total do ICMS") + QString::fromUtf8(dosItens)}},
        {"795", false, [](TNFe &n, auto &) { imposto(n).ICMS.vICMSDeson = 1; },
         {texto("795", "Total do ICMS desonerado") + QString::fromUtf8(dosItens)}},
        {"533", false, [](TNFe &n, auto &) { imposto(n).ICMS.vBCST = 10; },
         {texto("533", "Total da BC ICMS-ST") + QString::fromUtf8(dosItens)}},
        {"534", false, totalDe(&TICMSTot::vST, 1),
         {texto("534", "Total do ICMS-ST") + QString::fromUtf8(dosItens)}},
        {"564", false, totalDe(&TICMSTot::vProd, 100.0091),
         {texto("564", "Total do Produto / Serviço") + QString::fromUtf8(dosItens)}},
        {"564 na tolerância", false, totalDe(&TICMSTot::vProd, 100.009), {}},
        {"535", false, totalDe(&TICMSTot::vFrete, 1),
         {texto("535", "Total do Frete") + QString::fromUtf8(dosItens)}},
        {"536", false, totalDe(&TICMSTot::vSeg, 1),
         {texto("536", "Total do Seguro") + QString::fromUtf8(dosItens)}},
        {"537", false, totalDe(&TICMSTot::vDesc, 1),
         {texto("537", "Total do Desconto") + QString::fromUtf8(dosItens)}},
        {"601", false, totalDe(&TICMSTot::vII, 1),
         {texto("601", "Total do II") + QString::fromUtf8(dosItens)}},
        {"538", false, totalDe(&TICMSTot::vIPI, 1),
         {texto("538", "Total do IPI") + QString::fromUtf8(dosItens)}},
        {"602", false, totalDe(&TICMSTot::vPIS, 1),
         {texto("602", "Total do PIS difere do somatório dos itens sujeitos ao ICMS")}},
        {"603", false, totalDe(&TICMSTot::vCOFINS, 1),
         {texto("603", "Total da COFINS difere do somatório dos itens sujeitos ao ICMS")}},
        {"604", false, totalDe(&TICMSTot::vOutro, 1),
         {texto("604", "Total do vOutro") + QString::fromUtf8(dosItens)}},
        {"608", false, [](TNFe &n, auto &) { n.Total.ISSQNtot.vPIS = 1; },
         {texto("608", "Total do PIS difere do somatório dos itens sujeitos ao ISSQN")}},
        {"609", false, [](TNFe &n, auto &) { n.Total.ISSQNtot.vCOFINS = 1; },
         {texto("609", "Total da COFINS difere do somatório dos itens sujeitos ao ISSQN")}},
        {"861", false, totalDe(&TICMSTot::vFCP, 1),
         {texto("861", "Total do FCP") + QString::fromUtf8(dosItens)}},
        {"862", false, totalDe(&TICMSTot::vFCPST, 1),
         {texto("862", "Total do FCP ST") + QString::fromUtf8(dosItens)}},
        {"862 só na NF-e", true, totalDe(&TICMSTot::vFCPST, 1), {}},
        {"859", false, totalDe(&TICMSTot::vFCPSTRet, 1),
         {texto("859", "Total do FCP retido anteriormente por Substituição Tributária")
          + QString::fromUtf8(dosItens)}},
        {"863", false, totalDe(&TICMSTot::vIPIDevol, 1),
         {texto("863", "Total do IPI devolvido") + QString::fromUtf8(dosItens)}},
        {"610", false, totalDe(&TICMSTot::vNF, 100.0091),
         {texto("610", "Total da NF difere do somatório dos Valores compõe o valor Total da "
                       "NF.")}},
        {"610 na tolerância", false, totalDe(&TICMSTot::vNF, 100.009), {}},
        {"610 com o desonerado", false,
         [](TNFe &n, auto &) {
             imposto(n).ICMS.vICMSDeson = 5;
             total(n).vICMSDeson = 5;
         },
         {}},
        {"610 sem importação", false,
         [](TNFe &n, auto &) {
             total(n).vNF = 50;
             n.pag.Items(0).vPag = 50;
             produto(n).CFOP = u"3102"_s;
         },
         {}},
        {"685", false, totalDe(&TICMSTot::vTotTrib, 1),
         {texto("685", "Total do Valor Aproximado dos Tributos") + QString::fromUtf8(dosItens)}},
        {"767", true,
         [](TNFe &n, auto &) {
             n.infNFe.Versao = 3.10;
             n.pag.Items(0).vPag = 90;
         },
         {texto("767", "NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal")}},
        {"899", true,
         [](TNFe &n, auto &) { n.pag.Items(0).tPag = TpcnFormaPagamento::fpSemPagamento; },
         {texto("899", "Informado incorretamente o campo meio de pagamento")}},
        {"865", true, [](TNFe &n, auto &) { n.pag.Items(0).vPag = 90; },
         {texto("865", "Total dos pagamentos menor que o total da nota")}},
        {"866", false, [](TNFe &n, auto &) { n.pag.Items(0).vPag = 150; },
         {texto("866", "Ausência de troco quando o valor dos pagamentos informados for maior "
                       "que o total da nota")}},
        {"869", false,
         [](TNFe &n, auto &) {
             n.pag.Items(0).vPag = 150;
             n.pag.vTroco = 40;
         },
         {texto("869", "Valor do troco incorreto")}},
        {"troco certo", false,
         [](TNFe &n, auto &) {
             n.pag.Items(0).vPag = 150;
             n.pag.vTroco = 50;
         },
         {}},
        {"871 por pagamento", false,
         [](TNFe &n, auto &) {
             n.Ide.finNFe = TpcnFinalidadeNFe::fnDevolucao;
             n.Ide.NFref.New().refNFe = chaveRegrasNegocios(n, 1);
             n.pag.Items(0).tPag = TpcnFormaPagamento::fpCartaoCredito;
             n.pag.Items(0).vPag = 50;
             TpagCollectionItem &segundo = n.pag.New();
             segundo.tPag = TpcnFormaPagamento::fpCartaoDebito;
             segundo.vPag = 50;
         },
         {texto("871", "O campo Meio de Pagamento deve ser preenchido com a opção Sem "
                       "Pagamento"),
          texto("871", "O campo Meio de Pagamento deve ser preenchido com a opção Sem "
                       "Pagamento")}},
    };
    confere(casos);
}

TEST(RegrasNegociosTest, ToleranciasNasBordas)
{
    struct Caso { const char *nome; double a; double b; double tolerancia; bool difere; };
    const Caso casos[] = {
        {"0,01 exato", 100.01, 100.0, 0.01, false},
        {"acima de 0,01", 100.0101, 100.0, 0.01, true},
        {"0,009 exato", 100.009, 100.0, 0.009, false},
        {"acima de 0,009", 100.0091, 100.0, 0.009, true},
        {"ordem trocada", 100.0, 100.0091, 0.009, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(DiferemAlemDaTolerancia(caso.a, caso.b, caso.tolerancia), caso.difere);
    }
    // 629 at its edge: 50.005 x 2 is 0.01 from 100
    confere({{"629 na tolerância", false, [](TNFe &n, auto &) { produto(n).vUnCom = 50.005; }, {}},
             {"528 na tolerância", false,
              [](TNFe &n, auto &) {
                  imposto(n).ICMS.vICMS = 18.01;
                  total(n).vICMS = 18.01;
              },
              {}}});
}

TEST(RegrasNegociosTest, MesmaRegraEmTresItens)
{
    TNFe nfe = notaNFe();
    nfe.Det.Items(0).Prod.NCM = u"8471"_s;
    for (int n = 2; n <= 3; ++n) {
        TDetCollectionItem &item = nfe.Det.New();
        item = nfe.Det.Items(0);
        item.Prod.nItem = n;
        item.Prod.vProd = 0;
        item.Prod.qCom = 0;
        item.Prod.qTrib = 0;
        item.Imposto.ICMS = {};
        item.Imposto.ICMS.CST = TpcnCSTIcms::cst41;
    }
    nfe.infNFe.ID = chaveRegrasNegocios(nfe, nfe.Ide.nNF);
    const QString cabeca = u"777-Rejeição: Obrigatória a informação do NCM completo [nItem: "_s;
    EXPECT_EQ(ErrosRegrasNegocios(nfe, contextoPadrao()),
              cabeca + u"1]\r\n"_s + cabeca + u"2]\r\n"_s + cabeca + u"3]\r\n"_s);
}

TEST(RegrasNegociosTest, NotaSemItensComTotaisZeradosPassaNosTotais)
{
    TNFe nfe = notaNFe();
    nfe.Det.Clear();
    nfe.Total.ICMSTot = {};
    nfe.pag.Items(0).vPag = 0;
    nfe.infNFe.ID = chaveRegrasNegocios(nfe, nfe.Ide.nNF);
    EXPECT_EQ(ErrosRegrasNegocios(nfe, contextoPadrao()), QString());
}

TEST(RegrasNegociosTest, NotasDoComponenteGuardamOErro)
{
    struct RelogioFixo
    {
        RelogioFixo() { Relogio::define([] { return agora; }); }
        ~RelogioFixo() { Relogio::define({}); }
    } relogio;
    TRUDiNFe componente;
    componente.Configuracoes().WebServices.UFCodigo = 35;
    componente.Configuracoes().WebServices.Ambiente = TpcnTipoAmbiente::taHomologacao;
    TNotasFiscais &notas = componente.NotasFiscais();
    for (int numero : {7, 7, 8}) {
        TNFe &nfe = notas.Add().NFe();
        nfe = notaNFe();
        nfe.Ide.nNF = numero;
        nfe.infNFe.ID = chaveRegrasNegocios(nfe, numero);
    }
    notas.Items(1).NFe().Dest.xNome.clear(); // the same failure as the third note's below
    notas.Items(2).NFe().Dest.xNome.clear();
    notas.Items(2).NFe().Ide.nNF = 7;
    notas.Items(2).NFe().infNFe.ID = chaveRegrasNegocios(notas.Items(2).NFe(), 7);

    QString erros = u"anterior"_s;
    EXPECT_FALSE(notas.ValidarRegrasdeNegocios(erros));
    const QString esperado = u"Erro(s) nas Regras de negócios da nota: 7\r\n"
                             "724-Rejeição: NF-e sem o nome do destinatário\r\n"_s;
    EXPECT_TRUE(notas.Items(0).ErroRegrasdeNegocios().isEmpty());
    EXPECT_EQ(notas.Items(1).ErroRegrasdeNegocios(), esperado);
    EXPECT_EQ(erros, esperado + u"\r\n"_s); // the two equal texts once
    EXPECT_TRUE(notas.Items(0).ValidarRegrasdeNegocios());

    // the rules read the component's settings and clock at each call
    componente.Configuracoes().WebServices.Ambiente = TpcnTipoAmbiente::taProducao;
    EXPECT_FALSE(notas.Items(0).ValidarRegrasdeNegocios());
    EXPECT_TRUE(notas.Items(0).ErroRegrasdeNegocios().contains(u"252-Rejeição"_s));
    componente.Configuracoes().WebServices.Ambiente = TpcnTipoAmbiente::taHomologacao;
    Relogio::define([] { return agora.addDays(31); });
    EXPECT_FALSE(notas.Items(0).ValidarRegrasdeNegocios());
    EXPECT_EQ(notas.Items(0).ErroRegrasdeNegocios(),
              u"Erro(s) nas Regras de negócios da nota: 7\r\n"
              "228-Rejeição: Data de Emissão muito atrasada\r\n"_s);
}
