#include "fiscal/nfe/reader/pcnNFeR.h"

#include "core/xml/XmlSeguro.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "platform/EConvertError.h"

#include <QLocale>

#include <libxml/tree.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using No = xmlNode *;

// The next element after pNo in document order without leaving pRaiz (null at the end); with
// pSaltaItens the content of the items (det) is passed over.
No proximo(No pNo, No pRaiz, bool pSaltaItens = false)
{
    const bool salta = pSaltaItens && pNo != pRaiz
                       && xmlStrcmp(pNo->name, reinterpret_cast<const xmlChar *>("det")) == 0;
    if (pNo->children && !salta) {
        for (No filho = pNo->children; filho; filho = filho->next)
            if (filho->type == XML_ELEMENT_NODE)
                return filho;
    }
    while (pNo != pRaiz) {
        for (No irmao = pNo->next; irmao; irmao = irmao->next)
            if (irmao->type == XML_ELEMENT_NODE)
                return irmao;
        pNo = pNo->parent;
    }
    return nullptr;
}

bool mesmoNome(No pNo, const char *pNome)
{
    return xmlStrcmp(pNo->name, reinterpret_cast<const xmlChar *>(pNome)) == 0;
}

// ASCII letters only: the tag names of the layout
bool mesmoNomeSemCaixa(No pNo, const char *pNome)
{
    const auto *a = reinterpret_cast<const unsigned char *>(pNo->name);
    const auto *b = reinterpret_cast<const unsigned char *>(pNome);
    for (; *a && *b; ++a, ++b)
        if ((*a | 0x20) != (*b | 0x20))
            return false;
    return *a == *b;
}

QString conteudo(No pNo)
{
    const No filho = pNo->children;
    if (filho && !filho->next && (filho->type == XML_TEXT_NODE || filho->type == XML_CDATA_SECTION_NODE))
        return QString::fromUtf8(reinterpret_cast<const char *>(filho->content)).trimmed();
    xmlChar *texto = xmlNodeGetContent(pNo);
    const QString resultado = QString::fromUtf8(reinterpret_cast<const char *>(texto)).trimmed();
    xmlFree(texto);
    return resultado;
}

// The content of a leaf element written as a plain decimal number ("12.50"), read straight
// from the parser's text; nothing for any other form.
std::optional<double> numeroSimples(No pNo)
{
    const No filho = pNo->children;
    if (!filho || filho->next || filho->type != XML_TEXT_NODE)
        return std::nullopt;
    const char *inicio = reinterpret_cast<const char *>(filho->content);
    const char *fim = inicio + std::strlen(inicio);
    while (inicio < fim && std::isspace(static_cast<unsigned char>(*inicio)))
        ++inicio;
    while (fim > inicio && std::isspace(static_cast<unsigned char>(fim[-1])))
        --fim;
    if (inicio == fim || !std::isdigit(static_cast<unsigned char>(*inicio)))
        return std::nullopt;
    double valor = 0;
    const auto [onde, erro] = std::from_chars(inicio, fim, valor, std::chars_format::fixed);
    if (erro != std::errc() || onde != fim)
        return std::nullopt;
    return valor;
}

// A group of the document: its first element of a name (exact for groups, without regard to case
// for fields), its fields converted by kind. A group that is absent answers empty values.
class TGrupo
{
public:
    explicit TGrupo(No pNo = nullptr, bool pSaltaItens = false)
        : m_no(pNo), m_saltaItens(pSaltaItens)
    {
    }

    bool presente() const { return m_no != nullptr; }
    No no() const { return m_no; }

    TGrupo grupo(const char *pNome) const
    {
        for (No no = m_no; no; no = proximo(no, m_no, m_saltaItens))
            if (mesmoNome(no, pNome))
                return TGrupo(no);
        return TGrupo();
    }
    std::vector<TGrupo> grupos(const char *pNome) const
    {
        std::vector<TGrupo> lista;
        for (No no = m_no; no; no = proximo(no, m_no, m_saltaItens))
            if (mesmoNome(no, pNome))
                lista.emplace_back(no);
        return lista;
    }

    QString str(const char *pTag) const
    {
        const No no = campo(pTag);
        return no ? conteudo(no) : QString();
    }
    int inteiro(const char *pTag) const
    {
        const QString texto = str(pTag);
        bool ok = false;
        if (const int valor = texto.toInt(&ok); ok && valor >= 0)
            return valor; // the usual form, quickly
        return ConverteCampo(TpcnTipoCampo::tcInt, texto, QString::fromLatin1(pTag)).toInt();
    }
    double dec(const char *pTag) const
    {
        const No no = campo(pTag);
        if (!no)
            return 0;
        if (const std::optional<double> valor = numeroSimples(no))
            return *valor; // the usual form, without a text in between
        const QString texto = conteudo(no);
        if (texto.isEmpty())
            return 0;
        bool ok = false;
        const double valor = QLocale::c().toDouble(texto, &ok); // the usual form, quickly
        return ok ? valor
                  : ConverteCampo(TpcnTipoCampo::tcDe10, texto, QString::fromLatin1(pTag)).toDouble();
    }
    QDate data(const char *pTag) const
    {
        return ConverteCampo(TpcnTipoCampo::tcDat, str(pTag), QString::fromLatin1(pTag)).toDate();
    }
    QDateTime dataHora(const char *pTag) const
    {
        return ConverteCampo(TpcnTipoCampo::tcDatHor, str(pTag), QString::fromLatin1(pTag))
            .toDateTime();
    }
    QTime hora(const char *pTag) const
    {
        return ConverteCampo(TpcnTipoCampo::tcHor, str(pTag), QString::fromLatin1(pTag)).toTime();
    }
    QString cnpjCpf() const
    {
        const QString cnpj = str("CNPJ");
        return cnpj.isEmpty() ? str("CPF") : cnpj;
    }
    QString atributo(const char *pNome) const
    {
        if (!m_no)
            return {};
        xmlChar *valor = xmlGetProp(m_no, reinterpret_cast<const xmlChar *>(pNome));
        const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(valor));
        xmlFree(valor);
        return texto;
    }

private:
    No m_no;
    bool m_saltaItens; // the whole document: its groups never lie inside an item

    No campo(const char *pTag) const
    {
        for (No no = m_no; no; no = proximo(no, m_no, m_saltaItens))
            if (mesmoNomeSemCaixa(no, pTag))
                return no;
        return nullptr;
    }
};

// A code converted by its table; an unknown code gives the table's first value.
template <typename E> E codigo(E (*pConversao)(bool &, const QString &), const QString &pTexto)
{
    bool ok = false;
    return pConversao(ok, pTexto);
}

// A text read as a whole integer, as a variant conversion does: anything else raises.
int inteiroEstrito(const QString &pTexto)
{
    bool ok = false;
    const int valor = pTexto.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(pTexto));
    return valor;
}

void leEndereco(const TGrupo &g, TEndereco &e)
{
    e.xLgr = g.str("xLgr");
    e.nro = g.str("nro");
    e.xCpl = g.str("xCpl");
    e.xBairro = g.str("xBairro");
    e.cMun = g.inteiro("cMun");
    e.xMun = g.str("xMun");
    e.UF = g.str("UF");
    e.CEP = g.inteiro("CEP");
    e.cPais = g.inteiro("cPais");
    e.xPais = g.str("xPais");
    e.fone = g.str("fone");
    if (e.cPais == 0)
        e.cPais = 1058;
    if (e.xPais.isEmpty())
        e.xPais = u"BRASIL"_s;
}

void leObservacao(const TGrupo &g, TObservacao &o)
{
    o.xCampo = g.atributo("xCampo");
    o.xTexto = g.str("xTexto");
}

void leVeiculo(const TGrupo &g, TVeiculo &v)
{
    v.placa = g.str("placa");
    v.UF = g.str("UF");
    v.RNTC = g.str("RNTC");
}

void leLocal(const TGrupo &g, TLocal &l)
{
    l.CNPJCPF = g.cnpjCpf();
    l.xNome = g.str("xNome");
    l.xLgr = g.str("xLgr");
    l.nro = g.str("nro");
    l.xCpl = g.str("xCpl");
    l.xBairro = g.str("xBairro");
    l.cMun = g.inteiro("cMun");
    l.xMun = g.str("xMun");
    l.UF = g.str("UF");
    l.CEP = g.inteiro("CEP");
    l.cPais = g.inteiro("cPais");
    l.xPais = g.str("xPais");
    l.fone = g.str("fone");
    l.Email = g.str("email");
    l.IE = g.str("IE");
}

// The reading of one document into one model, group by group.
class TLeituraNFe
{
public:
    TLeituraNFe(TNFe &pNFe, No pRaiz) : nfe(pNFe), doc(pRaiz, true) {}

    void le()
    {
        identificacao();
        ide();
        partes();
        itens();
        totais();
        transporte();
        cobrancaEPagamento();
        fechamento();
        protocolo();
    }

private:
    TNFe &nfe;
    TGrupo doc;
    double versao = 0;

    void identificacao();
    void ide();
    void referencias(const TGrupo &pIde);
    void partes();
    void itens();
    void produto(const TGrupo &pDet, TProd &p);
    void listasDoProduto(const TGrupo &pProd, TProd &p);
    void combustivel(const TGrupo &pComb, TComb &c);
    void impostos(const TGrupo &pImposto, TImposto &i);
    void icms(const TGrupo &pICMS, TICMS &c);
    void totais();
    void transporte();
    void cobrancaEPagamento();
    void pagamento(const TGrupo &g, TpagCollectionItem &p);
    void fechamento();
    void protocolo();
};

void TLeituraNFe::identificacao()
{
    const TGrupo infNFe = doc.grupo("infNFe");
    const QString id = infNFe.atributo("Id");
    bool temDigito = false;
    for (const QChar c : id)
        temDigito = temDigito || c.isDigit();
    if (!temDigito)
        throw EBase(u"Não encontrei o atributo: Id"_s);
    nfe.infNFe.ID = id;
    bool ok = false;
    versao = QLocale::c().toDouble(infNFe.atributo("versao").trimmed(), &ok);
    if (!ok)
        throw EBase(u"Não encontrei o atributo: versao"_s);
    nfe.infNFe.Versao = versao;
}

void TLeituraNFe::ide()
{
    const TGrupo g = doc.grupo("ide");
    if (!g.presente())
        return;
    TIde &i = nfe.Ide;
    i.cUF = g.inteiro("cUF");
    i.cNF = g.inteiro("cNF");
    if (i.cNF == 0)
        i.cNF = -2;
    i.natOp = g.str("natOp");
    i.indPag = codigo(pcnConversaoNFe::StrToIndicadorPagamento, g.str("indPag"));
    i.modelo = g.inteiro("mod");
    i.serie = g.inteiro("serie");
    i.nNF = g.inteiro("nNF");
    if (versao < 3) {
        i.dEmi = QDateTime(g.data("dEmi"), QTime(0, 0));
        i.dSaiEnt = QDateTime(g.data("dSaiEnt"), QTime(0, 0));
        i.hSaiEnt = g.hora("hSaiEnt");
        if (!i.dEmi.date().isValid())
            i.dEmi = QDateTime();
        if (!i.dSaiEnt.date().isValid())
            i.dSaiEnt = QDateTime();
    } else {
        i.dEmi = g.dataHora("dhEmi");
        i.dSaiEnt = g.dataHora("dhSaiEnt");
    }
    i.tpNF = codigo(pcnConversao::StrToTipoNFe, g.str("tpNF"));
    if (versao >= 3)
        i.idDest = codigo(pcnConversaoNFe::StrToDestinoOperacao, g.str("idDest"));
    i.cMunFG = g.inteiro("cMunFG");
    i.tpImp = codigo(pcnConversao::StrToTipoImpressao, g.str("tpImp"));
    i.tpEmis = codigo(pcnConversao::StrToTipoEmissao, g.str("tpEmis"));
    i.cDV = g.inteiro("cDV");
    i.tpAmb = codigo(pcnConversao::StrToTipoAmbiente, g.str("tpAmb"));
    i.finNFe = codigo(pcnConversaoNFe::StrToFinalidadeNFe, g.str("finNFe"));
    if (versao >= 3) {
        i.indFinal = codigo(pcnConversaoNFe::StrToConsumidorFinal, g.str("indFinal"));
        i.indPres = codigo(pcnConversaoNFe::StrToPresencaComprador, g.str("indPres"));
    }
    if (versao >= 4)
        i.indIntermed = codigo(pcnConversaoNFe::StrToindIntermed, g.str("indIntermed"));
    i.procEmi = codigo(pcnConversao::StrToProcessoEmissao, g.str("procEmi"));
    i.verProc = g.str("verProc");
    i.dhCont = g.dataHora("dhCont");
    i.xJust = g.str("xJust");
    referencias(g);
}

void TLeituraNFe::referencias(const TGrupo &pIde)
{
    nfe.Ide.NFref.Clear();
    for (const TGrupo &g : pIde.grupos("NFref")) {
        TNFrefCollectionItem &r = nfe.Ide.NFref.New();
        r.refNFe = g.str("refNFe");
        r.refNFeSig = g.str("refNFeSig");
        if (const TGrupo nf = g.grupo("refNF"); nf.presente()) {
            r.RefNF.cUF = nf.inteiro("cUF");
            r.RefNF.AAMM = nf.str("AAMM");
            r.RefNF.CNPJ = nf.str("CNPJ");
            r.RefNF.modelo = nf.inteiro("mod");
            r.RefNF.serie = nf.inteiro("serie");
            r.RefNF.nNF = nf.inteiro("nNF");
        }
        if (const TGrupo nfp = g.grupo("refNFP"); nfp.presente()) {
            r.RefNFP.cUF = nfp.inteiro("cUF");
            r.RefNFP.AAMM = nfp.str("AAMM");
            r.RefNFP.CNPJCPF = nfp.cnpjCpf();
            r.RefNFP.IE = nfp.str("IE");
            r.RefNFP.modelo = QString::number(nfp.inteiro("mod"));
            r.RefNFP.serie = nfp.inteiro("serie");
            r.RefNFP.nNF = nfp.inteiro("nNF");
        }
        r.refCTe = g.str("refCTe");
        const TGrupo ecf = g.grupo("refECF");
        r.RefECF.modelo = codigo(pcnConversaoNFe::StrToECFModRef, ecf.str("mod"));
        r.RefECF.nECF = ecf.str("nECF");
        r.RefECF.nCOO = ecf.str("nCOO");
    }
}

void TLeituraNFe::partes()
{
    if (const TGrupo g = doc.grupo("emit"); g.presente()) {
        TEmit &e = nfe.Emit;
        e.CNPJCPF = g.cnpjCpf();
        e.xNome = g.str("xNome");
        e.xFant = g.str("xFant");
        e.IE = g.str("IE");
        e.IEST = g.str("IEST");
        e.IM = g.str("IM");
        e.CNAE = g.str("CNAE");
        e.CRT = codigo(pcnConversaoNFe::StrToCRT, g.str("CRT"));
        if (const TGrupo endereco = g.grupo("enderEmit"); endereco.presente())
            leEndereco(endereco, e.EnderEmit);
    }
    if (const TGrupo g = doc.grupo("avulsa"); g.presente()) {
        TAvulsa &a = nfe.Avulsa;
        a.CNPJ = g.str("CNPJ");
        a.xOrgao = g.str("xOrgao");
        a.matr = g.str("matr");
        a.xAgente = g.str("xAgente");
        a.fone = g.str("fone");
        a.UF = g.str("UF");
        a.nDAR = g.str("nDAR");
        a.dEmi = g.data("dEmi");
        a.vDAR = g.dec("vDAR");
        a.repEmi = g.str("repEmi");
        a.dPag = g.data("dPag");
    }
    if (const TGrupo g = doc.grupo("dest"); g.presente()) {
        TDest &d = nfe.Dest;
        d.CNPJCPF = g.cnpjCpf();
        if (versao >= 3)
            d.idEstrangeiro = g.str("idEstrangeiro");
        d.xNome = g.str("xNome");
        if (versao >= 3)
            d.indIEDest = codigo(pcnConversao::StrToindIEDest, g.str("indIEDest"));
        d.IE = g.str("IE");
        d.ISUF = g.str("ISUF");
        if (versao >= 3)
            d.IM = g.str("IM");
        d.Email = g.str("email");
        if (const TGrupo endereco = g.grupo("enderDest"); endereco.presente())
            leEndereco(endereco, d.EnderDest);
    } else {
        nfe.Dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    }
    if (const TGrupo g = doc.grupo("retirada"); g.presente())
        leLocal(g, nfe.Retirada);
    if (const TGrupo g = doc.grupo("entrega"); g.presente())
        leLocal(g, nfe.Entrega);
    nfe.autXML.Clear();
    for (const TGrupo &g : doc.grupos("autXML"))
        nfe.autXML.New().CNPJCPF = g.cnpjCpf();
}

void TLeituraNFe::itens()
{
    nfe.Det.Clear();
    for (const TGrupo &det : TGrupo(doc.no()).grupos("det")) {
        if (!xmlHasProp(det.no(), reinterpret_cast<const xmlChar *>("nItem")))
            continue; // only the items carry the number
        const QString numero = det.atributo("nItem");
        TDetCollectionItem &item = nfe.Det.New();
        item.Prod.nItem = inteiroEstrito(numero);
        item.infAdProd = det.str("infAdProd");
        produto(det, item.Prod);
        if (const TGrupo imposto = det.grupo("imposto"); imposto.presente())
            impostos(imposto, item.Imposto);
        if (const TGrupo devolvido = det.grupo("impostoDevol"); devolvido.presente()) {
            item.pDevol = devolvido.dec("pDevol");
            if (const TGrupo ipi = devolvido.grupo("IPI"); ipi.presente())
                item.vIPIDevol = ipi.dec("vIPIDevol");
        }
        if (const TGrupo obs = det.grupo("obsItem"); obs.presente()) {
            if (const TGrupo cont = obs.grupo("obsCont"); cont.presente())
                leObservacao(cont, item.obsCont);
            if (const TGrupo fisco = obs.grupo("obsFisco"); fisco.presente())
                leObservacao(fisco, item.obsFisco);
        }
    }
}

void TLeituraNFe::produto(const TGrupo &pDet, TProd &p)
{
    const TGrupo g = pDet.grupo("prod");
    if (!g.presente())
        return;
    p.cProd = g.str("cProd");
    p.cEAN = g.str("cEAN");
    p.cBarra = g.str("cBarra");
    p.xProd = g.str("xProd");
    p.NCM = g.str("NCM");
    p.CEST = g.str("CEST");
    if (versao >= 4) {
        p.indEscala = codigo(pcnConversaoNFe::StrToIndEscala, g.str("indEscala"));
        p.CNPJFab = g.str("CNPJFab");
        p.cBenef = g.str("cBenef");
        p.CredPresumido.Clear();
        // the n-th rate and value of the item go with its n-th presumed credit
        const std::vector<TGrupo> creditos = pDet.grupos("gCred");
        const std::vector<TGrupo> percentuais = pDet.grupos("pCredPresumido");
        const std::vector<TGrupo> valores = pDet.grupos("vCredPresumido");
        for (std::size_t n = 0; n < creditos.size(); ++n) {
            TCredPresumidoCollectionItem &c = p.CredPresumido.New();
            c.cCredPresumido = creditos[n].str("cCredPresumido");
            if (n < percentuais.size())
                c.pCredPresumido = percentuais[n].dec("pCredPresumido");
            if (n < valores.size())
                c.vCredPresumido = valores[n].dec("vCredPresumido");
        }
    }
    p.EXTIPI = g.str("EXTIPI");
    p.CFOP = g.str("CFOP");
    p.uCom = g.str("uCom");
    p.qCom = g.dec("qCom");
    p.vUnCom = g.dec("vUnCom");
    p.vProd = g.dec("vProd");
    p.cEANTrib = g.str("cEANTrib");
    p.cBarraTrib = g.str("cBarraTrib");
    p.uTrib = g.str("uTrib");
    p.qTrib = g.dec("qTrib");
    p.vUnTrib = g.dec("vUnTrib");
    p.vFrete = g.dec("vFrete");
    p.vSeg = g.dec("vSeg");
    p.vDesc = g.dec("vDesc");
    p.vOutro = g.dec("vOutro");
    // an absent indTot reads 0, the code of "not in the total"
    p.IndTot = codigo(pcnConversaoNFe::StrToIndicadorTotal,
                      QString::number(qint64(g.dec("indTot"))));
    p.xPed = g.str("xPed");
    p.nItemPed = g.str("nItemPed");
    p.nRECOPI = g.str("nRECOPI");
    p.nFCI = g.str("nFCI");
    listasDoProduto(g, p);
}

void TLeituraNFe::listasDoProduto(const TGrupo &g, TProd &p)
{
    p.NVE.Clear();
    for (const TGrupo &nve : g.grupos("NVE"))
        p.NVE.New().NVE = nve.str("NVE");
    p.DI.Clear();
    for (const TGrupo &di : g.grupos("DI")) {
        TDICollectionItem &d = p.DI.New();
        d.nDi = di.str("nDI");
        d.dDi = di.data("dDI");
        d.xLocDesemb = di.str("xLocDesemb");
        d.UFDesemb = di.str("UFDesemb");
        d.dDesemb = di.data("dDesemb");
        d.tpViaTransp = codigo(pcnConversaoNFe::StrToTipoViaTransp,
                               QString::number(di.inteiro("tpViaTransp")));
        d.vAFRMM = di.dec("vAFRMM");
        d.tpIntermedio = codigo(pcnConversaoNFe::StrToTipoIntermedio,
                                QString::number(di.inteiro("tpIntermedio")));
        d.CNPJ = di.cnpjCpf();
        d.UFTerceiro = di.str("UFTerceiro");
        d.cExportador = di.str("cExportador");
        for (const TGrupo &adi : di.grupos("adi")) {
            TAdiCollectionItem &a = d.adi.New();
            a.nAdicao = adi.inteiro("nAdicao");
            a.nSeqAdi = adi.inteiro("nSeqAdic");
            a.cFabricante = adi.str("cFabricante");
            a.vDescDI = adi.dec("vDescDI");
            a.nDraw = adi.str("nDraw");
        }
    }
    p.detExport.Clear();
    for (const TGrupo &exportacao : g.grupos("detExport")) {
        TdetExportCollectionItem &e = p.detExport.New();
        e.nDraw = exportacao.str("nDraw");
        const TGrupo indireta = exportacao.grupo("exportInd");
        e.nRE = indireta.str("nRE");
        e.chNFe = indireta.str("chNFe");
        e.qExport = indireta.dec("qExport");
    }
    p.rastro.Clear();
    for (const TGrupo &rastro : g.grupos("rastro")) {
        TRastroCollectionItem &r = p.rastro.New();
        r.nLote = rastro.str("nLote");
        r.qLote = rastro.dec("qLote");
        r.dFab = rastro.data("dFab");
        r.dVal = rastro.data("dVal");
        r.cAgreg = rastro.str("cAgreg");
    }
    if (const TGrupo v = g.grupo("veicProd"); v.presente()) {
        TveicProd &veic = p.veicProd;
        veic.tpOP = codigo(pcnConversaoNFe::StrToTipoOperacao, v.str("tpOp"));
        veic.chassi = v.str("chassi");
        veic.cCor = v.str("cCor");
        veic.xCor = v.str("xCor");
        veic.pot = v.str("pot");
        veic.Cilin = v.str("cilin");
        veic.pesoL = v.str("pesoL");
        veic.pesoB = v.str("pesoB");
        veic.nSerie = v.str("nSerie");
        veic.tpComb = v.str("tpComb");
        veic.nMotor = v.str("nMotor");
        veic.CMT = v.str("CMT");
        veic.dist = v.str("dist");
        veic.anoMod = v.inteiro("anoMod");
        veic.anoFab = v.inteiro("anoFab");
        veic.tpPint = v.str("tpPint");
        veic.tpVeic = v.inteiro("tpVeic");
        veic.espVeic = v.inteiro("espVeic");
        veic.VIN = v.str("VIN");
        veic.condVeic = codigo(pcnConversaoNFe::StrToCondicaoVeiculo, v.str("condVeic"));
        veic.cMod = v.str("cMod");
        veic.cCorDENATRAN = v.str("cCorDENATRAN");
        veic.lota = v.inteiro("lota");
        veic.tpRest = v.inteiro("tpRest");
    }
    p.med.Clear();
    for (const TGrupo &med : g.grupos("med")) {
        TMedCollectionItem &m = p.med.New();
        m.cProdANVISA = med.str("cProdANVISA");
        m.xMotivoIsencao = med.str("xMotivoIsencao");
        m.nLote = med.str("nLote");
        m.qLote = med.dec("qLote");
        m.dFab = med.data("dFab");
        m.dVal = med.data("dVal");
        m.vPMC = med.dec("vPMC");
    }
    p.arma.Clear();
    for (const TGrupo &arma : g.grupos("arma")) {
        TArmaCollectionItem &a = p.arma.New();
        a.tpArma = codigo(pcnConversaoNFe::StrToTipoArma, arma.str("tpArma"));
        a.nSerie = arma.str("nSerie");
        a.nCano = arma.str("nCano");
        a.descr = arma.str("descr");
    }
    if (const TGrupo comb = g.grupo("comb"); comb.presente())
        combustivel(comb, p.comb);
}

void TLeituraNFe::combustivel(const TGrupo &g, TComb &c)
{
    c.cProdANP = g.inteiro("cProdANP");
    c.pMixGN = g.dec("qMixGN");
    c.descANP = g.str("descANP");
    c.pGLP = g.dec("pGLP");
    c.pGNn = g.dec("pGNn");
    c.pGNi = g.dec("pGNi");
    c.vPart = g.dec("vPart");
    c.CODIF = g.str("CODIF");
    c.qTemp = g.dec("qTemp");
    c.UFcons = g.str("UFCons");
    c.ICMSCons.UFcons = c.UFcons;
    c.pBio = g.dec("pBio");
    c.origComb.Clear();
    for (const TGrupo &origem : g.grupos("origComb")) {
        TorigCombCollectionItem &o = c.origComb.New();
        o.indImport = codigo(pcnConversaoNFe::StrToindImport, origem.str("indImport"));
        o.cUFOrig = origem.inteiro("cUFOrig");
        o.pOrig = origem.dec("pOrig");
    }
    if (const TGrupo cide = g.grupo("CIDE"); cide.presente()) {
        c.CIDE.qBCProd = cide.dec("qBCProd");
        c.CIDE.vAliqProd = cide.dec("vAliqProd");
        c.CIDE.vCIDE = cide.dec("vCIDE");
    }
    if (const TGrupo e = g.grupo("encerrante"); e.presente()) {
        c.encerrante.nBico = e.inteiro("nBico");
        c.encerrante.nBomba = e.inteiro("nBomba");
        c.encerrante.nTanque = e.inteiro("nTanque");
        c.encerrante.vEncIni = e.dec("vEncIni");
        c.encerrante.vEncFin = e.dec("vEncFin");
    }
    if (const TGrupo i = g.grupo("ICMSComb"); i.presente()) {
        c.ICMS.vBCICMS = i.dec("vBCICMS");
        c.ICMS.vICMS = i.dec("vICMS");
        c.ICMS.vBCICMSST = i.dec("vBCICMSST");
        c.ICMS.vICMSST = i.dec("vICMSST");
    }
    if (const TGrupo i = g.grupo("ICMSInter"); i.presente()) {
        c.ICMSInter.vBCICMSSTDest = i.dec("vBCICMSSTDest");
        c.ICMSInter.vICMSSTDest = i.dec("vICMSSTDest");
    }
    if (const TGrupo i = g.grupo("ICMSCons"); i.presente()) {
        c.ICMSCons.vBCICMSSTCons = i.dec("vBCICMSSTCons");
        c.ICMSCons.vICMSSTCons = i.dec("vICMSSTCons");
        c.ICMSCons.UFcons = i.str("UFCons");
    }
}

void TLeituraNFe::impostos(const TGrupo &g, TImposto &i)
{
    i.vTotTrib = g.dec("vTotTrib");
    if (const TGrupo icmsG = g.grupo("ICMS"); icmsG.presente())
        icms(icmsG, i.ICMS);
    if (const TGrupo u = g.grupo("ICMSUFDest"); u.presente()) {
        TICMSUFDest &d = i.ICMSUFDest;
        d.vBCUFDest = u.dec("vBCUFDest");
        d.vBCFCPUFDest = u.dec("vBCFCPUFDest");
        d.pFCPUFDest = u.dec("pFCPUFDest");
        d.pICMSUFDest = u.dec("pICMSUFDest");
        d.pICMSInter = u.dec("pICMSInter");
        d.pICMSInterPart = u.dec("pICMSInterPart");
        d.vFCPUFDest = u.dec("vFCPUFDest");
        d.vICMSUFDest = u.dec("vICMSUFDest");
        d.vICMSUFRemet = u.dec("vICMSUFRemet");
    }
    if (const TGrupo ipi = g.grupo("IPI"); ipi.presente()) {
        TIPI &p = i.IPI;
        p.clEnq = ipi.str("clEnq");
        p.CNPJProd = ipi.str("CNPJProd");
        p.cSelo = ipi.str("cSelo");
        p.qSelo = ipi.inteiro("qSelo");
        p.cEnq = ipi.str("cEnq");
        // the note's direction gives the CST until a sub-group says otherwise
        p.CST = nfe.Ide.tpNF == TpcnTipoNFe::tnEntrada ? TpcnCstIpi::ipi53 : TpcnCstIpi::ipi03;
        if (const TGrupo trib = g.grupo("IPITrib"); trib.presente()) {
            p.CST = codigo(pcnConversaoNFe::StrToCstIpi, trib.str("CST"));
            p.vBC = trib.dec("vBC");
            p.qUnid = trib.dec("qUnid");
            p.vUnid = trib.dec("vUnid");
            p.pIPI = trib.dec("pIPI");
            p.vIPI = trib.dec("vIPI");
        }
        if (const TGrupo nt = g.grupo("IPINT"); nt.presente())
            p.CST = codigo(pcnConversaoNFe::StrToCstIpi, nt.str("CST"));
    }
    if (const TGrupo ii = g.grupo("II"); ii.presente()) {
        i.II.vBc = ii.dec("vBC");
        i.II.vDespAdu = ii.dec("vDespAdu");
        i.II.vII = ii.dec("vII");
        i.II.vIOF = ii.dec("vIOF");
    }
    if (const TGrupo pis = g.grupo("PIS"); pis.presente()) {
        i.PIS.CST = codigo(pcnConversao::StrToCstPis, pis.str("CST"));
        i.PIS.vBC = pis.dec("vBC");
        i.PIS.pPIS = pis.dec("pPIS");
        i.PIS.vPIS = pis.dec("vPIS");
        i.PIS.qBCProd = pis.dec("qBCProd");
        i.PIS.vAliqProd = pis.dec("vAliqProd");
    }
    if (const TGrupo st = g.grupo("PISST"); st.presente()) {
        i.PISST.vBc = st.dec("vBC");
        i.PISST.pPis = st.dec("pPIS");
        i.PISST.qBCProd = st.dec("qBCProd");
        i.PISST.vAliqProd = st.dec("vAliqProd");
        i.PISST.vPIS = st.dec("vPIS");
        i.PISST.indSomaPISST = codigo(pcnConversaoNFe::StrToIndSomaPISST, st.str("indSomaPISST"));
    }
    if (const TGrupo cofins = g.grupo("COFINS"); cofins.presente()) {
        i.COFINS.CST = codigo(pcnConversao::StrToCstCofins, cofins.str("CST"));
        i.COFINS.vBC = cofins.dec("vBC");
        i.COFINS.pCOFINS = cofins.dec("pCOFINS");
        i.COFINS.qBCProd = cofins.dec("qBCProd");
        i.COFINS.vAliqProd = cofins.dec("vAliqProd");
        i.COFINS.vCOFINS = cofins.dec("vCOFINS");
    }
    if (const TGrupo st = g.grupo("COFINSST"); st.presente()) {
        i.COFINSST.vBC = st.dec("vBC");
        i.COFINSST.pCOFINS = st.dec("pCOFINS");
        i.COFINSST.qBCProd = st.dec("qBCProd");
        i.COFINSST.vAliqProd = st.dec("vAliqProd");
        i.COFINSST.vCOFINS = st.dec("vCOFINS");
        i.COFINSST.indSomaCOFINSST =
            codigo(pcnConversaoNFe::StrToIndSomaCOFINSST, st.str("indSomaCOFINSST"));
    }
    if (const TGrupo iss = g.grupo("ISSQN"); iss.presente()) {
        TISSQN &s = i.ISSQN;
        s.vBC = iss.dec("vBC");
        s.vAliq = iss.dec("vAliq");
        s.vISSQN = iss.dec("vISSQN");
        s.cMunFG = iss.inteiro("cMunFG");
        s.cListServ = iss.str("cListServ");
        s.cSitTrib = codigo(pcnConversaoNFe::StrToISSQNcSitTrib, iss.str("cSitTrib"));
        s.vDeducao = iss.dec("vDeducao");
        s.vOutro = iss.dec("vOutro");
        s.vDescIncond = iss.dec("vDescIncond");
        s.vDescCond = iss.dec("vDescCond");
        s.vISSRet = iss.dec("vISSRet");
        s.indISS = codigo(pcnConversaoNFe::StrToindISS, iss.str("indISS"));
        s.cServico = iss.str("cServico");
        s.cMun = iss.inteiro("cMun");
        s.cPais = iss.inteiro("cPais");
        s.nProcesso = iss.str("nProcesso");
        s.indIncentivo = codigo(pcnConversao::StrToindIncentivo, iss.str("indIncentivo"));
    }
}

void TLeituraNFe::icms(const TGrupo &g, TICMS &c)
{
    c.orig = codigo(pcnConversao::StrToOrigemMercadoria, g.str("orig"));
    c.CST = codigo(pcnConversao::StrToCSTICMS, g.str("CST"));
    c.CSOSN = codigo(pcnConversao::StrToCSOSNIcms, QString::number(g.inteiro("CSOSN")));
    c.modBC = codigo(pcnConversaoNFe::StrToDeterminacaoBaseIcms, g.str("modBC"));
    c.pRedBC = g.dec("pRedBC");
    c.vBC = g.dec("vBC");
    c.pICMS = g.dec("pICMS");
    c.vICMSOp = g.dec("vICMSOp");
    c.pDif = g.dec("pDif");
    c.vICMSDif = g.dec("vICMSDif");
    c.vICMS = g.dec("vICMS");
    c.vBCFCP = g.dec("vBCFCP");
    c.pFCP = g.dec("pFCP");
    c.vFCP = g.dec("vFCP");
    c.modBCST = codigo(pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, g.str("modBCST"));
    c.pMVAST = g.dec("pMVAST");
    c.pRedBCST = g.dec("pRedBCST");
    c.vBCST = g.dec("vBCST");
    c.pICMSST = g.dec("pICMSST");
    c.vICMSST = g.dec("vICMSST");
    c.vBCFCPST = g.dec("vBCFCPST");
    c.pFCPST = g.dec("pFCPST");
    c.vFCPST = g.dec("vFCPST");
    c.UFST = g.str("UFST");
    c.pBCOp = g.dec("pBCOp");
    c.vBCSTRet = g.dec("vBCSTRet");
    c.vICMSSTRet = g.dec("vICMSSTRet");
    c.vICMSDeson = g.dec("vICMSDeson");
    c.vBCFCPSTRet = g.dec("vBCFCPSTRet");
    c.pFCPSTRet = g.dec("pFCPSTRet");
    c.vFCPSTRet = g.dec("vFCPSTRet");
    c.pST = g.dec("pST");
    c.motDesICMS = codigo(pcnConversaoNFe::StrToMotivoDesoneracaoICMS, g.str("motDesICMS"));
    c.pCredSN = g.dec("pCredSN");
    c.vCredICMSSN = g.dec("vCredICMSSN");
    c.vBCSTDest = g.dec("vBCSTDest");
    c.vICMSSTDest = g.dec("vICMSSTDest");
    c.pRedBCEfet = g.dec("pRedBCEfet");
    c.vBCEfet = g.dec("vBCEfet");
    c.pICMSEfet = g.dec("pICMSEfet");
    c.vICMSEfet = g.dec("vICMSEfet");
    c.vICMSSTDeson = g.dec("vICMSSTDeson");
    c.motDesICMSST = codigo(pcnConversaoNFe::StrToMotivoDesoneracaoICMS, g.str("motDesICMSST"));
    c.pFCPDif = g.dec("pFCPDif");
    c.vFCPDif = g.dec("vFCPDif");
    c.vFCPEfet = g.dec("vFCPEfet");
    c.adRemICMS = g.dec("adRemICMS");
    c.vICMSMono = g.dec("vICMSMono");
    c.adRemICMSReten = g.dec("adRemICMSReten");
    c.vICMSMonoReten = g.dec("vICMSMonoReten");
    c.vICMSMonoDif = g.dec("vICMSMonoDif");
    c.adRemICMSRet = g.dec("adRemICMSRet");
    c.vICMSMonoRet = g.dec("vICMSMonoRet");
    c.qBCMono = g.dec("qBCMono");
    c.qBCMonoReten = g.dec("qBCMonoReten");
    c.pRedAdRem = g.dec("pRedAdRem");
    if (c.pRedAdRem != Currency())
        c.motRedAdRem = codigo(pcnConversaoNFe::StrTomotRedAdRem, g.str("motRedAdRem"));
    c.qBCMonoRet = g.dec("qBCMonoRet");
    c.vICMSMonoOp = g.dec("vICMSMonoOp");
    c.vICMSSubstituto = g.dec("vICMSSubstituto");
    const QString deduz = g.str("indDeduzDeson");
    c.indDeduzDeson = deduz == u"1"_s   ? TIndicadorEx::tieSim
                      : deduz == u"0"_s ? TIndicadorEx::tieNao
                                        : TIndicadorEx::tieNenhum;
    c.cBenefRBC = g.str("cBenefRBC");

    // the sharing and transfer variants carry the CST of the plain groups
    if (g.grupo("ICMSPart").presente()) {
        if (c.CST == TpcnCSTIcms::cst10)
            c.CST = TpcnCSTIcms::cstPart10;
        else if (c.CST == TpcnCSTIcms::cst90)
            c.CST = TpcnCSTIcms::cstPart90;
    } else if (g.grupo("ICMSST").presente()) {
        if (c.CST == TpcnCSTIcms::cst41)
            c.CST = TpcnCSTIcms::cstRep41;
        else if (c.CST == TpcnCSTIcms::cst60)
            c.CST = TpcnCSTIcms::cstRep60;
    }
}

void TLeituraNFe::totais()
{
    const TGrupo total = doc.grupo("total");
    if (!total.presente())
        return;
    if (const TGrupo g = total.grupo("ICMSTot"); g.presente()) {
        TICMSTot &t = nfe.Total.ICMSTot;
        t.vBC = g.dec("vBC");
        t.vICMS = g.dec("vICMS");
        t.vICMSDeson = g.dec("vICMSDeson");
        t.vFCPUFDest = g.dec("vFCPUFDest");
        t.vICMSUFDest = g.dec("vICMSUFDest");
        t.vICMSUFRemet = g.dec("vICMSUFRemet");
        t.vFCP = g.dec("vFCP");
        t.vBCST = g.dec("vBCST");
        t.vST = g.dec("vST");
        t.vFCPST = g.dec("vFCPST");
        t.vFCPSTRet = g.dec("vFCPSTRet");
        t.qBCMono = g.dec("qBCMono");
        t.vICMSMono = g.dec("vICMSMono");
        t.qBCMonoReten = g.dec("qBCMonoReten");
        t.vICMSMonoReten = g.dec("vICMSMonoReten");
        t.qBCMonoRet = g.dec("qBCMonoRet");
        t.vICMSMonoRet = g.dec("vICMSMonoRet");
        t.vProd = g.dec("vProd");
        t.vFrete = g.dec("vFrete");
        t.vSeg = g.dec("vSeg");
        t.vDesc = g.dec("vDesc");
        t.vII = g.dec("vII");
        t.vIPI = g.dec("vIPI");
        t.vIPIDevol = g.dec("vIPIDevol");
        t.vPIS = g.dec("vPIS");
        t.vCOFINS = g.dec("vCOFINS");
        t.vOutro = g.dec("vOutro");
        t.vNF = g.dec("vNF");
        t.vTotTrib = g.dec("vTotTrib");
    }
    if (const TGrupo g = total.grupo("ISSQNtot"); g.presente()) {
        TISSQNtot &t = nfe.Total.ISSQNtot;
        t.vServ = g.dec("vServ");
        t.vBC = g.dec("vBC");
        t.vISS = g.dec("vISS");
        t.vPIS = g.dec("vPIS");
        t.vCOFINS = g.dec("vCOFINS");
        if (versao >= 3) {
            t.dCompet = g.data("dCompet");
            t.vDeducao = g.dec("vDeducao");
            t.vOutro = g.dec("vOutro");
            t.vDescIncond = g.dec("vDescIncond");
            t.vDescCond = g.dec("vDescCond");
            t.vISSRet = g.dec("vISSRet");
            t.cRegTrib = TpcnRegTribISSQN::RTISSNenhum;
            if (const QString regime = g.str("cRegTrib"); !regime.isEmpty())
                t.cRegTrib = codigo(pcnConversao::StrToRegTribISSQN, regime);
        }
    }
    if (const TGrupo g = total.grupo("retTrib"); g.presente()) {
        TretTrib &t = nfe.Total.retTrib;
        t.vRetPIS = g.dec("vRetPIS");
        t.vRetCOFINS = g.dec("vRetCOFINS");
        t.vRetCSLL = g.dec("vRetCSLL");
        t.vBCIRRF = g.dec("vBCIRRF");
        t.vIRRF = g.dec("vIRRF");
        t.vBCRetPrev = g.dec("vBCRetPrev");
        t.vRetPrev = g.dec("vRetPrev");
    }
}

void TLeituraNFe::transporte()
{
    const TGrupo g = doc.grupo("transp");
    if (!g.presente())
        return;
    TTransp &t = nfe.Transp;
    t.modFrete = codigo(pcnConversaoNFe::StrToModalidadeFrete, g.str("modFrete"));
    t.vagao = g.str("vagao");
    t.balsa = g.str("balsa");
    if (const TGrupo tr = g.grupo("transporta"); tr.presente()) {
        t.Transporta.CNPJCPF = tr.cnpjCpf();
        t.Transporta.xNome = tr.str("xNome");
        t.Transporta.IE = tr.str("IE");
        t.Transporta.xEnder = tr.str("xEnder");
        t.Transporta.xMun = tr.str("xMun");
        t.Transporta.UF = tr.str("UF");
    }
    if (const TGrupo r = g.grupo("retTransp"); r.presente()) {
        t.retTransp.vServ = r.dec("vServ");
        t.retTransp.vBCRet = r.dec("vBCRet");
        t.retTransp.pICMSRet = r.dec("pICMSRet");
        t.retTransp.vICMSRet = r.dec("vICMSRet");
        t.retTransp.CFOP = r.str("CFOP");
        t.retTransp.cMunFG = inteiroEstrito(r.str("cMunFG"));
    }
    if (const TGrupo v = g.grupo("veicTransp"); v.presente())
        leVeiculo(v, t.veicTransp);
    t.Reboque.Clear();
    for (const TGrupo &r : g.grupos("reboque"))
        leVeiculo(r, t.Reboque.New());
    t.Vol.Clear();
    for (const TGrupo &v : g.grupos("vol")) {
        TVolCollectionItem &volume = t.Vol.New();
        volume.qVol = v.inteiro("qVol");
        volume.esp = v.str("esp");
        volume.marca = v.str("marca");
        volume.nVol = v.str("nVol");
        volume.pesoL = v.dec("pesoL");
        volume.pesoB = v.dec("pesoB");
        for (const TGrupo &lacre : v.grupos("lacres"))
            volume.Lacres.New().nLacre = lacre.str("nLacre");
    }
}

void TLeituraNFe::pagamento(const TGrupo &g, TpagCollectionItem &p)
{
    p.indPag = codigo(pcnConversaoNFe::StrToIndicadorPagamento, g.str("indPag"));
    p.tPag = codigo(pcnConversaoNFe::StrToFormaPagamento, g.str("tPag"));
    p.xPag = g.str("xPag");
    p.vPag = g.dec("vPag");
    p.dPag = g.data("dPag");
    p.CNPJPag = g.str("CNPJPag");
    p.UFPag = g.str("UFPag");
    if (const TGrupo cartao = g.grupo("card"); cartao.presente()) {
        p.tpIntegra = codigo(pcnConversao::StrTotpIntegra, cartao.str("tpIntegra"));
        p.CNPJ = cartao.str("CNPJ");
        p.tBand = codigo(pcnConversaoNFe::StrToBandeiraCartao, cartao.str("tBand"));
        p.cAut = cartao.str("cAut");
        p.CNPJReceb = cartao.str("CNPJReceb");
        p.idTermPag = cartao.str("idTermPag");
    }
}

void TLeituraNFe::cobrancaEPagamento()
{
    if (doc.grupo("cobr").presente()) {
        // the invoice and the instalments are looked for in the whole document
        if (const TGrupo fat = doc.grupo("fat"); fat.presente()) {
            nfe.Cobr.Fat.nFat = fat.str("nFat");
            nfe.Cobr.Fat.vOrig = fat.dec("vOrig");
            nfe.Cobr.Fat.vDesc = fat.dec("vDesc");
            nfe.Cobr.Fat.vLiq = fat.dec("vLiq");
        }
        nfe.Cobr.Dup.Clear();
        for (const TGrupo &dup : doc.grupos("dup")) {
            TDupCollectionItem &d = nfe.Cobr.Dup.New();
            d.nDup = dup.str("nDup");
            d.dVenc = dup.data("dVenc");
            d.vDup = dup.dec("vDup");
        }
    }
    if (versao < 3)
        return;
    nfe.pag.Clear();
    if (versao < 4) {
        for (const TGrupo &g : doc.grupos("pag"))
            pagamento(g, nfe.pag.New());
        return;
    }
    if (const TGrupo pag = doc.grupo("pag"); pag.presente())
        nfe.pag.vTroco = pag.dec("vTroco");
    for (const TGrupo &g : doc.grupos("detPag"))
        pagamento(g, nfe.pag.New());
}

void TLeituraNFe::fechamento()
{
    if (const TGrupo g = doc.grupo("infIntermed"); g.presente()) {
        nfe.infIntermed.CNPJ = g.str("CNPJ");
        nfe.infIntermed.idCadIntTran = g.str("idCadIntTran");
    }
    if (const TGrupo g = doc.grupo("infAdic"); g.presente()) {
        TInfAdic &a = nfe.InfAdic;
        a.infAdFisco = g.str("infAdFisco");
        a.infCpl = g.str("infCpl");
        a.obsCont.Clear();
        for (const TGrupo &o : g.grupos("obsCont"))
            leObservacao(o, a.obsCont.New());
        a.obsFisco.Clear();
        for (const TGrupo &o : g.grupos("obsFisco"))
            leObservacao(o, a.obsFisco.New());
        a.procRef.Clear();
        for (const TGrupo &p : g.grupos("procRef")) {
            TprocRefCollectionItem &proc = a.procRef.New();
            proc.nProc = p.str("nProc");
            proc.indProc = codigo(pcnConversaoNFe::StrToIndicadorProcesso, p.str("indProc"));
            proc.tpAto = codigo(pcnConversaoNFe::StrTotpAto, p.str("tpAto"));
        }
    }
    if (const TGrupo g = doc.grupo("exporta"); g.presente()) {
        nfe.exporta.UFembarq = g.str("UFEmbarq");
        nfe.exporta.xLocEmbarq = g.str("xLocEmbarq");
        nfe.exporta.UFSaidaPais = g.str("UFSaidaPais");
        nfe.exporta.xLocExporta = g.str("xLocExporta");
        nfe.exporta.xLocDespacho = g.str("xLocDespacho");
    }
    if (const TGrupo g = doc.grupo("compra"); g.presente()) {
        nfe.compra.xNEmp = g.str("xNEmp");
        nfe.compra.xPed = g.str("xPed");
        nfe.compra.xCont = g.str("xCont");
    }
    if (const TGrupo g = doc.grupo("cana"); g.presente()) {
        Tcana &c = nfe.cana;
        c.safra = g.str("safra");
        c.ref = g.str("ref");
        c.qTotMes = g.dec("qTotMes");
        c.qTotAnt = g.dec("qTotAnt");
        c.qTotGer = g.dec("qTotGer");
        c.vFor = g.dec("vFor");
        c.vTotDed = g.dec("vTotDed");
        c.vLiqFor = g.dec("vLiqFor");
        c.fordia.Clear();
        for (const TGrupo &d : g.grupos("forDia")) {
            TForDiaCollectionItem &dia = c.fordia.New();
            dia.dia = inteiroEstrito(d.atributo("dia"));
            dia.qtde = d.dec("qtde");
        }
        c.deduc.Clear();
        for (const TGrupo &d : g.grupos("deduc")) {
            TDeducCollectionItem &deducao = c.deduc.New();
            deducao.xDed = d.str("xDed");
            deducao.vDed = d.dec("vDed");
        }
    }
    if (const TGrupo g = doc.grupo("infRespTec"); g.presente()) {
        nfe.infRespTec.CNPJ = g.str("CNPJ");
        nfe.infRespTec.xContato = g.str("xContato");
        nfe.infRespTec.email = g.str("email");
        nfe.infRespTec.fone = g.str("fone");
        nfe.infRespTec.idCSRT = g.inteiro("idCSRT");
        nfe.infRespTec.hashCSRT = g.str("hashCSRT");
    }
    nfe.signature.URI = doc.grupo("Reference").atributo("URI");
    nfe.signature.DigestValue = doc.str("DigestValue");
    nfe.signature.SignatureValue = doc.str("SignatureValue");
    nfe.signature.X509Certificate = doc.str("X509Certificate");
    if (const TGrupo g = doc.grupo("infNFeSupl"); g.presente()) {
        nfe.infNFeSupl.qrCode = g.str("qrCode"); // a CDATA section gives its content alone
        nfe.infNFeSupl.urlChave = g.str("urlChave");
    }
    if (const TGrupo g = doc.grupo("agropecuario"); g.presente()) {
        if (const TGrupo guia = g.grupo("guiaTransito"); guia.presente()) {
            TguiaTransito &t = nfe.agropecuario.guiaTransito;
            t.UFGuia = guia.str("UFGuia");
            t.tpGuia = pcnConversaoNFe::StrTotpGuia(guia.str("tpGuia"));
            t.serieGuia = guia.str("serieGuia");
            t.nGuia = QString::number(guia.inteiro("nGuia"));
        } else {
            nfe.agropecuario.defensivo.Clear();
            for (const TGrupo &d : g.grupos("defensivo")) {
                TdefensivoCollectionItem &item = nfe.agropecuario.defensivo.New();
                item.nReceituario = d.str("nReceituario");
                item.CPFRespTec = d.str("CPFRespTec");
            }
        }
    }
}

void TLeituraNFe::protocolo()
{
    const TGrupo g = doc.grupo("protNFe");
    if (!g.presente())
        return;
    TProcNFe &p = nfe.procNFe;
    p.tpAmb = codigo(pcnConversao::StrToTipoAmbiente, g.str("tpAmb"));
    p.verAplic = g.str("verAplic");
    p.chNFe = g.str("chNFe");
    p.dhRecbto = g.dataHora("dhRecbto");
    p.nProt = g.str("nProt");
    p.digVal = g.str("digVal");
    p.cStat = g.inteiro("cStat");
    p.xMotivo = g.str("xMotivo");
    p.cMsg = g.inteiro("cMsg");
    p.xMsg = g.str("xMsg");
}

struct TLinhaLayout
{
    const char16_t *linha;
    int leiautes; // 1: 1.10, 2: 2.00, 4: 3.10, 8: 4.00
};

constexpr TLinhaLayout linhasLayoutTXT[] = {
    {u"<B01>       NOTA FISCAL|1", 3},
    {u"<B01>     A|1.10|^id^", 1},
    {u"<B01>     B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨", 1},
    {u"<B01>     A|2.00|^id^", 2},
    {u"<B01>     B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dEmi¨|dSaiEnt¨|hSaiEnt¨|tpNF¨|cMunFG¨|TpImp¨|TpEmis¨|CDV¨|TpAmb¨|FinNFe¨|ProcEmi¨|VerProc¨|dhCont¨|xJust¨", 2},
    {u"<B12a>  B13|refNFe¨", 3},
    {u"<B14>   B14|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨", 3},
    {u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨", 1},
    {u"<B20a> B20a|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨", 2},
    {u"<B20d> B20d|CNPJ¨", 2},
    {u"<B20e> B20e|CPF¨", 2},
    {u"<B20i> B20i|refCTe¨", 2},
    {u"<B20j> B20j|mod¨|nECF¨|nCOO¨", 2},
    {u"<B>       NOTA FISCAL|1", 12},
    {u"<B01>     A|3.10|^id^", 4},
    {u"<B01>     B|cUF¨|cNF¨|NatOp¨|indPag¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|tpAmb¨|finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨", 4},
    {u"<B01>     A|4.00|^id^", 8},
    {u"<B01>     B|cUF¨|cNF¨|NatOp¨|mod¨|serie¨|nNF¨|dhEmi¨|dhSaiEnt¨|tpNF¨|idDest¨|cMunFG¨|tpImp¨|tpEmis¨|CDV¨|tpAmb¨|finNFe¨|indFinal¨|indPres¨|procEmi¨|verProc¨|dhCont¨|xJust¨", 8},
    {u"<BA>   BA02|refNFe¨", 12},
    {u"<BA03> BA03|cUF¨|AAMM¨|CNPJ¨|Mod¨|serie¨|nNF¨", 12},
    {u"<BA10> BA10|cUF¨|AAMM¨|IE¨|Mod¨|serie¨|nNF¨|refCTe¨", 12},
    {u"<BA13> BA13|CNPJ¨", 12},
    {u"<BA14> BA14|CPF¨", 12},
    {u"<BA20> BA20|mod¨|nECF¨|nCOO¨", 12},
    {u"<C01>     C|XNome¨|XFant¨|IE¨|IEST¨|IM¨|CNAE¨|CRT¨", 14},
    {u"<C01>   C02|CNPJ¨", 15},
    {u"<C01>  C02a|CPF¨", 15},
    {u"<C05>   C05|XLgr¨|Nro¨|xCpl¨|xBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨", 15},
    {u"<D01>     D|CNPJ¨|XOrgao¨|Matr¨|XAgente¨|Fone¨|UF¨|NDAR¨|DEmi¨|VDAR¨|RepEmi¨|DPag¨", 15},
    {u"<E01>     E|XNome¨|IE¨|ISUF¨", 1},
    {u"<E01>     E|XNome¨|IE¨|ISUF¨|EMAIL¨", 2},
    {u"<E01>     E|XNome¨|indIEDest¨|IE¨|ISUF¨|IM¨|EMAIL¨", 12},
    {u"<E01>   E02|CNPJ¨", 15},
    {u"<E01>   E03|CPF¨", 15},
    {u"<E01> E03a|idEstrangeiro¨", 12},
    {u"<E05>   E05|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨", 15},
    {u"<F01>     F|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", 1},
    {u"<G01>     G|CNPJ¨|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", 1},
    {u"<F01>     F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", 6},
    {u"<F01>     F|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨", 8},
    {u"<F01>   F02|CNPJ¨", 14},
    {u"<F01>  F02a|CPF¨", 14},
    {u"<G01>     G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨", 6},
    {u"<F01>  F02b|XNome¨", 8},
    {u"<G01>     G|XLgr¨|Nro¨|XCpl¨|XBairro¨|CMun¨|XMun¨|UF¨|CEP¨|CPais¨|XPais¨|Fone¨|Email¨|IE¨", 8},
    {u"<G01>   G02|CNPJ¨", 14},
    {u"<G01>  G02a|CPF¨", 14},
    {u"<G01>  G02b|XNome¨", 8},
    {u"<G01>  GA02|CNPJ¨", 12},
    {u"<G01>  GA03|CPF¨", 12},
    {u"<H01>     H|NItem¨|InfAdProd¨", 15},
    {u"<I01>     I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|Genero¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|VFrete¨|VSeg¨|VDesc¨", 1},
    {u"<I01>     I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨", 6},
    {u"<I18>   I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|CExportador¨", 3},
    {u"<I25>   I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨", 3},
    {u"<J01>     J|TpOp¨|Chassi¨|CCor¨|XCor¨|Pot¨|CM3¨|PesoL¨|PesoB¨|NSerie¨|TpComb¨|NMotor¨|CMKG¨|Dist¨|RENAVAM¨|AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨", 1},
    {u"<J01>     J|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨", 2},
    {u"<I01>     I|CProd¨|CEAN¨|XProd¨|NCM¨|EXTIPI¨|CFOP¨|UCom¨|QCom¨|VUnCom¨|VProd¨|CEANTrib¨|UTrib¨|QTrib¨|VUnTrib¨|VFrete¨|VSeg¨|VDesc¨|VOutro¨|indTot¨|xPed¨|nItemPed¨|nFCI¨|indEscala¨|CNPJFab¨|cBenef¨", 8},
    {u"<I05A> I05a|NVE¨", 12},
    {u"<I05c> I05c|CEST¨", 12},
    {u"<I18>   I18|NDI¨|DDI¨|XLocDesemb¨|UFDesemb¨|DDesemb¨|tpViaTransp¨|vAFRMM¨|tpIntermedio¨|CNPJ¨|UFTerceiro¨|CExportador¨", 12},
    {u"<I25>   I25|NAdicao¨|NSeqAdic¨|CFabricante¨|VDescDI¨|nDraw¨", 12},
    {u"<I50>   I50|nDraw¨", 12},
    {u"<I52>   I52|nRE¨|chNFe¨|qExport¨", 12},
    {u"<I80>   I80|nLote¨|qLote¨|dFab¨|dVal¨|cAgreg¨", 8},
    {u"<J01>    JA|tpOp¨|chassi¨|cCor¨|xCor¨|pot¨|Cilin¨|pesoL¨|pesoB¨|NSerie¨|TpComb¨|NMotor¨|CMT¨|Dist¨|AnoMod¨|AnoFab¨|TpPint¨|TpVeic¨|EspVeic¨|VIN¨|CondVeic¨|CMod¨|cCorDENATRAN¨|lota¨|tpRest¨", 12},
    {u"<K01>     K|NLote¨|QLote¨|DFab¨|DVal¨|VPMC¨", 7},
    {u"<L00>     L|TpArma¨|NSerie¨|NCano¨|Descr¨", 3},
    {u"<L01>   L01|CProdANP¨|CODIF¨|QTemp¨", 1},
    {u"<L01>   L01|CProdANP¨|CODIF¨|QTemp¨|UFCons¨", 2},
    {u"<L105> L105|QBCProd¨|VAliqProd¨|VCIDE¨", 3},
    {u"<L109> L109|VBCICMS¨|VICMS¨|VBCICMSST¨|VICMSST¨", 3},
    {u"<L114> L114|VBCICMSSTDest¨|VICMSSTDest¨", 3},
    {u"<L117> L117|VBCICMSSTCons¨|VICMSSTCons¨|UFCons¨", 3},
    {u"<K01>     K|cProdANVISA¨|xMotivoIsencao¨|vPMC¨", 8},
    {u"<L01>     L|TpArma¨|NSerie¨|NCano¨|Descr¨", 12},
    {u"<LA>     LA|CProdANP¨|PpMixGN¨|CODIF¨|QTemp¨|UFCons¨", 4},
    {u"<LA>     LA|cProdANP¨|descANP¨|pGLP¨|pGNn¨|pGNi¨|vPart¨|CODIF¨|qTemp¨|UFCons¨", 8},
    {u"<LA07> LA07|QBCProd¨|VAliqProd¨|VCIDE¨", 12},
    {u"<LA11> LA11|nBico¨|nBomba¨|nTanque¨|vEncIni¨|vEncFin¨", 8},
    {u"<LB>     LB|nRECOPI¨", 12},
    {u"<M01>     M|VTotTrib¨", 15},
    {u"<N01>     N", 7},
    {u"<N02>   N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨", 7},
    {u"<N03>   N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", 7},
    {u"<N04>   N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨", 3},
    {u"<N05>   N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", 3},
    {u"<N06>   N06|Orig¨|CST¨", 3},
    {u"<N07>   N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨", 3},
    {u"<N08>   N08|Orig¨|CST¨|VBCST¨|VICMSST¨", 1},
    {u"<N04>   N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|VICMSDeson¨|MotDesICMS¨", 4},
    {u"<N05>   N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|VICMSDeson¨|MotDesICMS¨", 4},
    {u"<N01>     N|", 8},
    {u"<N02>   N02|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|pFCP¨|vFCP¨", 8},
    {u"<N03>   N03|Orig¨|CST¨|ModBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨", 8},
    {u"<N04>   N04|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|VICMSDeson¨|MotDesICMS¨", 8},
    {u"<N05>   N05|Orig¨|CST¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨", 8},
    {u"<N06>   N06|Orig¨|CST¨|vICMSDeson¨|MotDesICMS¨", 12},
    {u"<N07>   N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨", 4},
    {u"<N08>   N08|Orig¨|CST¨|VBCSTRet¨|VICMSSTRet¨", 6},
    {u"<N09>   N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", 3},
    {u"<N10>   N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", 1},
    {u"<N10>   N10|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨", 2},
    {u"<N10a> N10a|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|pBCOp¨|UFST¨", 2},
    {u"<N09>   N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|VICMSDeson¨|MotDesICMS¨", 4},
    {u"<N10>   N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|VICMSDeson¨|MotDesICMS¨", 4},
    {u"<N07>   N07|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMSOp¨|PDif¨|VICMSDif¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨", 8},
    {u"<N08>   N08|Orig¨|CST¨|VBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨", 8},
    {u"<N09>   N09|Orig¨|CST¨|ModBC¨|PRedBC¨|VBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨", 8},
    {u"<N10>   N10|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|vBCFCP¨|pFCP¨|vFCP¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|VICMSDeson¨|MotDesICMS¨", 8},
    {u"<N10a> N10a|Orig¨|CST¨|ModBC¨|VBC¨|PRedBC¨|PICMS¨|VICMS¨|ModBCST¨|PMVAST¨|PRedBCST¨|VBCST¨|PICMSST¨|VICMSST¨|pBCOp¨|UFST¨", 12},
    {u"<N10b> N10b|Orig¨|CST¨|vBCSTRet¨|vICMSSTRet¨|vBCSTDest¨|vICMSSTDest¨", 6},
    {u"<N10b> N10b|Orig¨|CST¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|vBCSTDest¨|vICMSSTDest¨|pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨", 8},
    {u"<N10c> N10c|Orig¨|CSOSN¨|pCredSN¨|vCredICMSSN¨", 14},
    {u"<N10d> N10d|Orig¨|CSOSN¨", 14},
    {u"<N10e> N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨", 6},
    {u"<N10f> N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨", 6},
    {u"<N10g> N10g|Orig¨|CSOSN¨|modBCST¨|vBCSTRet¨|vICMSSTRet¨", 2},
    {u"<N10g> N10g|Orig¨|CSOSN¨|vBCSTRet¨|vICMSSTRet¨", 4},
    {u"<N10h> N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|pCredSN¨|vCredICMSSN¨", 6},
    {u"<NA>     NA|vBCUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|vICMSUFDest¨|vICMSUFRemet¨", 4},
    {u"<O01>     O|ClEnq¨|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", 7},
    {u"<N10e> N10e|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|pCredSN¨|vCredICMSSN¨", 8},
    {u"<N10f> N10f|Orig¨|CSOSN¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨", 8},
    {u"<N10g> N10g|Orig¨|CSOSN¨|vBCSTRet¨|pST¨|vICMSSubstituto¨|vICMSSTRet¨|vBCFCPSTRet¨|pFCPSTRet¨|vFCPSTRet¨|pRedBCEfet¨|vBCEfet¨|pICMSEfet¨|vICMSEfet¨", 8},
    {u"<N10h> N10h|Orig¨|CSOSN¨|modBC¨|vBC¨|pRedBC¨|pICMS¨|vICMS¨|modBCST¨|pMVAST¨|pRedBCST¨|vBCST¨|pICMSST¨|vICMSST¨|vBCFCPST¨|pFCPST¨|vFCPST¨|pCredSN¨|vCredICMSSN¨", 8},
    {u"<NA>     NA|vBCUFDest¨|vBCFCPUFDest¨|pFCPUFDest¨|pICMSUFDest¨|pICMSInter¨|pICMSInterPart¨|vFCPUFDest¨|vICMSUFDest¨|vICMSUFRemet¨", 8},
    {u"<O01>     O|CNPJProd¨|CSelo¨|QSelo¨|CEnq¨", 8},
    {u"<O07>   O07|CST¨|VIPI¨", 15},
    {u"<O07>   O10|VBC¨|PIPI¨", 3},
    {u"<O07>   O11|QUnid¨|VUnid¨", 3},
    {u"<O07>   O10|VBC¨|PIPI¨|VIPI¨", 12},
    {u"<O07>   O11|QUnid¨|VUnid¨|VIPI¨", 12},
    {u"<O08>   O08|CST¨", 15},
    {u"<P01>     P|VBC¨|VDespAdu¨|VII¨|VIOF¨", 15},
    {u"<Q01>     Q", 15},
    {u"<Q02>   Q02|CST¨|VBC¨|PPIS¨|VPIS¨", 15},
    {u"<Q03>   Q03|CST¨|QBCProd¨|VAliqProd¨|VPIS¨", 15},
    {u"<Q04>   Q04|CST¨", 15},
    {u"<Q05>   Q05|CST¨|VPIS¨", 15},
    {u"<Q05>   Q07|VBC¨|PPIS¨", 3},
    {u"<Q05>   Q07|VBC¨|PPIS¨|VPIS¨", 12},
    {u"<Q05>   Q10|QBCProd¨|VAliqProd¨", 15},
    {u"<R01>     R|VPIS¨", 15},
    {u"<R01>   R02|VBC¨|PPIS¨", 7},
    {u"<R01>   R04|QBCProd¨|VAliqProd¨", 7},
    {u"<R01>   R02|VBC¨|PPIS¨|VPIS¨", 8},
    {u"<R01>   R04|QBCProd¨|VAliqProd¨|VPIS¨", 8},
    {u"<S01>     S", 15},
    {u"<S02>   S02|CST¨|VBC¨|PCOFINS¨|VCOFINS¨", 15},
    {u"<S03>   S03|CST¨|QBCProd¨|VAliqProd¨|VCOFINS¨", 15},
    {u"<S04>   S04|CST¨", 15},
    {u"<S05>   S05|CST¨|VCOFINS¨", 15},
    {u"<S05>   S07|VBC¨|PCOFINS¨", 15},
    {u"<S05>   S09|QBCProd¨|VAliqProd¨", 15},
    {u"<T01>     T|VCOFINS¨", 15},
    {u"<T01>   T02|VBC¨|PCOFINS¨", 15},
    {u"<T01>   T04|QBCProd¨|VAliqProd¨", 15},
    {u"<U01>     U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨", 1},
    {u"<U01>     U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|CSitTrib¨", 2},
    {u"<U01>     U|VBC¨|VAliq¨|VISSQN¨|CMunFG¨|CListServ¨|VDeducao¨|VOutro¨|VDescIncond¨|VDescCond¨|VISSRet¨|IndISS¨|CServico¨|CMun¨|CPais¨|NProcesso¨|IndIncentivo¨", 12},
    {u"<UA>     UA|ImpostoDevol¨|PDevol¨|IPI¨|VIPIDevol¨", 4},
    {u"<U50>     UA|PDevol¨", 8},
    {u"<U60>    UA3|vIPIDevol¨", 8},
    {u"<W01>     W", 15},
    {u"<W02>   W02|VBC¨|VICMS¨|VBCST¨|VST¨|VProd¨|VFrete¨|VSeg¨|VDesc¨|VII¨|VIPI¨|VPIS¨|VCOFINS¨|VOutro¨|VNF¨|VTotTrib¨", 3},
    {u"<W17>   W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨", 3},
    {u"<W02>   W02|vBC¨|vICMS¨|vICMSDeson¨|vBCST¨|vST¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|vIPI¨|vPIS¨|vCOFINS¨|vOutro¨|vNF¨|vTotTrib¨", 4},
    {u"<W02>   W02|vBC¨|vICMS¨|vICMSDeson¨|vFCP¨|vBCST¨|vST¨|vFCPST¨|vFCPSTRet¨|vProd¨|vFrete¨|vSeg¨|vDesc¨|vII¨|vIPI¨|vIPIDevol¨|vPIS¨|vCOFINS¨|vOutro¨|vNF¨|vTotTrib¨", 8},
    {u"<W04c> W04c|vFCPUFDest¨", 12},
    {u"<W04e> W04e|vICMSUFDest¨", 12},
    {u"<W04g> W04g|vICMSUFRemet¨", 12},
    {u"<W17>   W17|VServ¨|VBC¨|VISS¨|VPIS¨|VCOFINS¨|dCompet¨|vDeducao¨|vOutro¨|vDescIncond¨|vDescCond¨|vISSRet¨|cRegTrib¨", 12},
    {u"<W23>   W23|VRetPIS¨|VRetCOFINS¨|VRetCSLL¨|VBCIRRF¨|VIRRF¨|VBCRetPrev¨|VRetPrev¨", 15},
    {u"<X01>     X|ModFrete¨", 15},
    {u"<X03>   X03|XNome¨|IE¨|XEnder¨|UF¨|XMun¨", 3},
    {u"<X03>   X03|XNome¨|IE¨|XEnder¨|XMun¨|UF¨", 12},
    {u"<X03>   X04|CNPJ¨", 15},
    {u"<X03>   X05|CPF¨", 15},
    {u"<X11>   X11|VServ¨|VBCRet¨|PICMSRet¨|VICMSRet¨|CFOP¨|CMunFG¨", 15},
    {u"<X18>   X18|Placa¨|UF¨|RNTC¨", 15},
    {u"<X22>   X22|Placa¨|UF¨|RNTC¨", 11},
    {u"<X22>   X22|Placa¨|UF¨|RNTC¨|Vagao¨|Balsa¨", 4},
    {u"<X25a>   X25a|Vagao¨", 8},
    {u"<X25b>   X25b|Balsa¨", 8},
    {u"<X26>   X26|QVol¨|Esp¨|Marca¨|NVol¨|PesoL¨|PesoB¨", 15},
    {u"<X33>   X33|NLacre¨", 3},
    {u"<X26>   X33|NLacre¨", 12},
    {u"<Y01>     Y", 15},
    {u"<Y02>   Y02|NFat¨|VOrig¨|VDesc¨|VLiq¨", 15},
    {u"<Y07>   Y07|NDup¨|DVenc¨|VDup¨", 15},
    {u"<YA>     YA|TPag¨|VPag¨|Card¨|CNPJ¨|TBand¨|CAut¨", 4},
    {u"<YA01>   YA", 8},
    {u"<YA01a> YA01|indPag¨|tPag¨|vPag¨", 8},
    {u"<YA04> YA04|CNPJ¨|tBand¨|cAut¨", 8},
    {u"<YA09> YA09|vTroco¨", 8},
    {u"<Z01>     Z|InfAdFisco¨|InfCpl¨", 15},
    {u"<Z04>   Z04|XCampo¨|XTexto¨", 15},
    {u"<Z07>   Z07|XCampo¨|XTexto¨", 14},
    {u"<Z10>   Z10|NProc¨|IndProc¨", 15},
    {u"<ZA01>   ZA|UFEmbarq¨|XLocEmbarq¨", 3},
    {u"<ZB01>   ZB|XNEmp¨|XPed¨|XCont¨", 3},
    {u"<ZA>     ZA|UFSaidaPais¨|XLocExporta¨|XLocDespacho¨", 12},
    {u"<ZB>     ZB|XNEmp¨|XPed¨|XCont¨", 12},
    {u"<ZC>     ZB|Safra¨|Ref¨|QTotMes¨|QTotAnt¨|QTotGer¨|VFor¨|VTotDed¨|VLiqFor¨", 12},
    {u"<ZC04> ZC04|Dia¨|Qtde¨", 12},
    {u"<ZC10> ZC10|XDed¨|VDed¨", 12},
    {u"<ZD01> ZD01|CNPJ¨|xContato¨|email¨|fone¨", 8},
    {u"<ZD07> ZD07|idCSRT¨|hashCSRT¨", 8},
};

} // namespace

bool TNFeR::LerXml()
{
    QString erro;
    const XmlSeguro::Documento documento = XmlSeguro::le(Leitor.Arquivo.toUtf8(), erro);
    if (!documento)
        throw EBase(erro);
    // read into a copy: a failure half-way leaves the caller's document as it was
    TNFe lida;
    lida.Assign(*NFe);
    TLeituraNFe(lida, xmlDocGetRootElement(documento.get())).le();
    *NFe = std::move(lida);
    return true;
}

QString MontarLayoutTXT(const QString &versao)
{
    int leiaute = 0;
    if (versao == u"1.10"_s)
        leiaute = 1;
    else if (versao == u"2.00"_s)
        leiaute = 2;
    else if (versao == u"3.10"_s)
        leiaute = 4;
    else if (versao == u"4.00"_s)
        leiaute = 8;
    QString texto;
    for (const TLinhaLayout &l : linhasLayoutTXT)
        if (l.leiautes & leiaute)
            texto += QString::fromUtf16(l.linha).toUpper() + u"\n\r"_s;
    return texto;
}
