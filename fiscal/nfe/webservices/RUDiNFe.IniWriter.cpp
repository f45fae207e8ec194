#include "fiscal/nfe/webservices/RUDiNFe.IniWriter.h"

#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "platform/MemIniFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace pcnConversao;
using namespace pcnConversaoNFe;

namespace {

const QString inconsistente = u"NFe Inconsistente para gerar INI. "_s;

QString numeroIniWriter(int pNumero, int pLargura)
{
    return QString::number(pNumero).rightJustified(pLargura, u'0');
}

bool hexadecimalIniWriter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A line break would end the line of its key: it travels as the escapes the reader decodes, and
// a backslash that would look like an escape is escaped itself.
QString escapado(const QString &pTexto)
{
    if (!pTexto.contains(u'\r') && !pTexto.contains(u'\n') && !pTexto.contains(u'\\'))
        return pTexto;
    QString texto;
    texto.reserve(pTexto.size() + 8);
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto.at(i);
        if (c == u'\r')
            texto += u"\\x0D"_s;
        else if (c == u'\n')
            texto += u"\\x0A"_s;
        else if (c == u'\\' && i + 3 < pTexto.size() && pTexto.at(i + 1) == u'x'
                 && hexadecimalIniWriter(pTexto.at(i + 2))
                 && hexadecimalIniWriter(pTexto.at(i + 3)))
            texto += u"\\x5C"_s;
        else
            texto += c;
    }
    return texto;
}

// Fifteen significant digits, no trailing zeros, a comma before the fraction; scientific
// notation below 0.00001 and from 15 integer digits up ("1E-6").
QString decimal(double pValor)
{
    if (pValor == 0 || !std::isfinite(pValor))
        return u"0"_s;
    const double absoluto = std::fabs(pValor);
    char cientifico[32];
    const auto fimCientifico = std::to_chars(cientifico, cientifico + sizeof cientifico, absoluto,
                                             std::chars_format::scientific, 14)
                                   .ptr;
    // "d.ddddddddddddddde+XX": the digits without the point, then the exponent
    const char *e = std::find(cientifico, fimCientifico, 'e');
    char digitos[16];
    int quantos = 0;
    for (const char *c = cientifico; c < e; ++c)
        if (*c != '.')
            digitos[quantos++] = *c;
    int expoente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fimCientifico, expoente);
    while (quantos > 1 && digitos[quantos - 1] == '0')
        --quantos;
    char texto[64];
    int n = 0;
    if (pValor < 0)
        texto[n++] = '-';
    const auto poe = [&](char c) { texto[n++] = c; };
    if (absoluto < 0.00001 || expoente >= 15) {
        poe(digitos[0]);
        if (quantos > 1) {
            poe(',');
            for (int i = 1; i < quantos; ++i)
                poe(digitos[i]);
        }
        poe('E');
        n = int(std::to_chars(texto + n, texto + sizeof texto, expoente).ptr - texto);
    } else if (expoente < 0) {
        poe('0');
        poe(',');
        for (int i = 0; i < -expoente - 1; ++i)
            poe('0');
        for (int i = 0; i < quantos; ++i)
            poe(digitos[i]);
    } else {
        for (int i = 0; i <= expoente; ++i)
            poe(i < quantos ? digitos[i] : '0');
        if (quantos > expoente + 1) {
            poe(',');
            for (int i = expoente + 1; i < quantos; ++i)
                poe(digitos[i]);
        }
    }
    return QString::fromLatin1(texto, n);
}

const QDate dataZero(1899, 12, 30);

QString data(const QDate &pData)
{
    return (pData.isValid() ? pData : dataZero).toString(u"dd/MM/yyyy"_s);
}

QString dataHoraIniWriter(const QDateTime &pMomento)
{
    if (!pMomento.isValid())
        return data({});
    const QTime hora = pMomento.time();
    if (hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0)
        return data(pMomento.date());
    return data(pMomento.date()) + u' ' + hora.toString(u"HH:mm:ss"_s);
}

QString dataHoraFixa(const QDateTime &pMomento)
{
    if (!pMomento.isValid())
        return data({}) + u" 00:00:00"_s;
    return data(pMomento.date()) + u' ' + pMomento.time().toString(u"HH:mm:ss"_s);
}

void limite(int pQuantidade, int pMaximo, const QString &pLista)
{
    if (pQuantidade > pMaximo)
        throw ERUDiNFeException(inconsistente + u"Mais de %1 %2."_s.arg(pMaximo).arg(pLista));
}

// Every list must fit the digits of its section number: a longer one would write over the
// sections of earlier entries.
void confereListas(const TNFe &n)
{
    limite(n.Ide.NFref.Count(), 999, u"documentos referenciados"_s);
    limite(n.autXML.Count(), 99, u"autorizados a obter o XML"_s);
    limite(n.Det.Count(), 999, u"itens"_s);
    int posicao = 0;
    for (const TDetCollectionItem &item : n.Det) {
        const QString doItem = u" no item %1"_s.arg(++posicao);
        const TProd &p = item.Prod;
        limite(p.CredPresumido.Count(), 9, u"créditos presumidos"_s + doItem);
        limite(p.NVE.Count(), 999, u"códigos NVE"_s + doItem);
        limite(p.rastro.Count(), 999, u"lotes"_s + doItem);
        limite(p.DI.Count(), 999, u"declarações de importação"_s + doItem);
        for (const TDICollectionItem &di : p.DI)
            limite(di.adi.Count(), 999, u"adições de uma declaração"_s + doItem);
        limite(p.detExport.Count(), 999, u"detalhes de exportação"_s + doItem);
        limite(p.med.Count(), 999, u"medicamentos"_s + doItem);
        limite(p.arma.Count(), 999, u"armas"_s + doItem);
        limite(p.comb.origComb.Count(), 99, u"origens de combustível"_s + doItem);
    }
    limite(n.Transp.Reboque.Count(), 999, u"reboques"_s);
    limite(n.Transp.Vol.Count(), 999, u"volumes"_s);
    for (const TVolCollectionItem &vol : n.Transp.Vol)
        limite(vol.Lacres.Count(), 999, u"lacres num volume"_s);
    limite(n.Cobr.Dup.Count(), 999, u"duplicatas"_s);
    limite(n.pag.Count(), 999, u"pagamentos"_s);
    limite(n.InfAdic.obsCont.Count(), 999, u"observações do contribuinte"_s);
    limite(n.InfAdic.obsFisco.Count(), 999, u"observações do fisco"_s);
    limite(n.InfAdic.procRef.Count(), 999, u"processos referenciados"_s);
    limite(n.cana.fordia.Count(), 999, u"fornecimentos diários de cana"_s);
    limite(n.cana.deduc.Count(), 999, u"deduções da cana"_s);
    limite(n.agropecuario.defensivo.Count(), 99, u"defensivos"_s);
}

class Escrita
{
public:
    void txt(const QString &s, const QString &k, const QString &v)
    {
        ini.WriteString(s, k, escapado(v));
    }
    void num(const QString &s, const QString &k, qint64 v)
    {
        ini.WriteString(s, k, QString::number(v));
    }
    void dec(const QString &s, const QString &k, double v) { ini.WriteString(s, k, decimal(v)); }
    void dec(const QString &s, const QString &k, Currency v) { dec(s, k, v.paraDouble()); }
    void dat(const QString &s, const QString &k, const QDate &v) { ini.WriteString(s, k, data(v)); }
    void dh(const QString &s, const QString &k, const QDateTime &v)
    {
        ini.WriteString(s, k, dataHoraIniWriter(v));
    }
    void dh(const QString &s, const QString &k, const QDate &v) { ini.WriteString(s, k, data(v)); }
    void dhFixa(const QString &s, const QString &k, const QDateTime &v)
    {
        ini.WriteString(s, k, dataHoraFixa(v));
    }

    TMemIniFile ini;
};

class Gravacao
{
public:
    explicit Gravacao(const TNFe &pNFe)
        : nfe(pNFe)
    {}

    QString gravar()
    {
        identificacao();
        referencias();
        partes();
        int posicao = 0;
        for (const TDetCollectionItem &item : nfe.Det)
            this->item(numeroIniWriter(++posicao, 3), item);
        totais();
        transporte();
        cobrancaEPagamento();
        fechamento();
        return w.ini.Text().replace(u"\r\n\r\n"_s, u"\r\n"_s);
    }

private:
    void identificacao();
    void referencias();
    void partes();
    void item(const QString &n, const TDetCollectionItem &pItem);
    void impostos(const QString &n, const TImposto &imp);
    void totais();
    void transporte();
    void cobrancaEPagamento();
    void fechamento();

    const TNFe &nfe;
    Escrita w;
};

void Gravacao::identificacao()
{
    w.txt(u"infNFe"_s, u"ID"_s, nfe.infNFe.ID);
    w.dec(u"infNFe"_s, u"Versao"_s, nfe.infNFe.Versao);
    const QString s = u"Identificacao"_s;
    const TIde &i = nfe.Ide;
    w.num(s, u"cUF"_s, i.cUF);
    w.num(s, u"cNF"_s, i.cNF);
    w.txt(s, u"natOp"_s, i.natOp);
    w.txt(s, u"indPag"_s, IndicadorPagamentoToStr(i.indPag));
    w.num(s, u"Modelo"_s, i.modelo);
    w.num(s, u"Serie"_s, i.serie);
    w.num(s, u"nNF"_s, i.nNF);
    w.dh(s, u"dhEmi"_s, i.dEmi);
    w.dh(s, u"dhSaiEnt"_s, i.dSaiEnt);
    w.txt(s, u"tpNF"_s, TipoNFeToStr(i.tpNF));
    w.txt(s, u"idDest"_s, DestinoOperacaoToStr(i.idDest));
    w.num(s, u"cMunFG"_s, i.cMunFG);
    w.txt(s, u"tpAmb"_s, TipoAmbienteToStr(i.tpAmb));
    w.txt(s, u"tpImp"_s, TipoImpressaoToStr(i.tpImp));
    w.txt(s, u"tpemis"_s, TipoEmissaoToStr(i.tpEmis));
    w.txt(s, u"finNFe"_s, FinalidadeNFeToStr(i.finNFe));
    w.txt(s, u"indFinal"_s, ConsumidorFinalToStr(i.indFinal));
    w.txt(s, u"indPres"_s, PresencaCompradorToStr(i.indPres));
    w.txt(s, u"indIntermed"_s, indIntermedToStr(i.indIntermed));
    w.txt(s, u"procEmi"_s, ProcessoEmissaoToStr(i.procEmi));
    w.txt(s, u"verProc"_s, i.verProc);
    w.dhFixa(s, u"dhCont"_s, i.dhCont);
    w.txt(s, u"xJust"_s, i.xJust);
    w.num(s, u"cMunFGIBS"_s, i.cMunFGIBS);
    w.txt(s, u"tpNFDebito"_s, tpNFDebitoToStr(i.tpNFDebito));
    w.txt(s, u"tpNFCredito"_s, tpNFCreditoToStr(i.tpNFCredito));
    if (i.gCompraGov.pRedutor > 0) {
        w.txt(s, u"tpEnteGov"_s, tpEnteGovToStr(i.gCompraGov.tpEnteGov));
        w.dec(s, u"pRedutor"_s, i.gCompraGov.pRedutor);
    }
}

void Gravacao::referencias()
{
    int posicao = 0;
    for (const TNFrefCollectionItem &r : nfe.Ide.NFref) {
        const QString s = u"NFRef"_s + numeroIniWriter(++posicao, 3);
        if (!r.refNFe.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"NFe"_s);
            w.txt(s, u"refNFe"_s, r.refNFe);
        } else if (!r.refNFeSig.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"NFe"_s);
            w.txt(s, u"refNFeSig"_s, r.refNFeSig);
        } else if (!r.RefNF.CNPJ.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"NF"_s);
            w.num(s, u"cUF"_s, r.RefNF.cUF);
            w.txt(s, u"AAMM"_s, r.RefNF.AAMM);
            w.txt(s, u"CNPJ"_s, r.RefNF.CNPJ);
            w.num(s, u"Modelo"_s, r.RefNF.modelo);
            w.num(s, u"Serie"_s, r.RefNF.serie);
            w.num(s, u"nNF"_s, r.RefNF.nNF);
        } else if (!r.RefNFP.CNPJCPF.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"NFP"_s);
            w.num(s, u"cUF"_s, r.RefNFP.cUF);
            w.txt(s, u"AAMM"_s, r.RefNFP.AAMM);
            w.txt(s, u"CNPJ"_s, r.RefNFP.CNPJCPF);
            w.txt(s, u"IE"_s, r.RefNFP.IE);
            w.txt(s, u"Modelo"_s, r.RefNFP.modelo);
            w.num(s, u"Serie"_s, r.RefNFP.serie);
            w.num(s, u"nNF"_s, r.RefNFP.nNF);
        } else if (!r.refCTe.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"CTe"_s);
            w.txt(s, u"refCTe"_s, r.refCTe);
        } else if (!r.RefECF.nCOO.trimmed().isEmpty()) {
            w.txt(s, u"Tipo"_s, u"ECF"_s);
            w.txt(s, u"modelo"_s, ECFModRefToStr(r.RefECF.modelo));
            w.txt(s, u"nECF"_s, r.RefECF.nECF);
            w.txt(s, u"nCOO"_s, r.RefECF.nCOO);
        }
    }
}

void Gravacao::partes()
{
    const auto endereco = [this](const QString &s, const TEndereco &e) {
        w.txt(s, u"xLgr"_s, e.xLgr);
        w.txt(s, u"nro"_s, e.nro);
        w.txt(s, u"xCpl"_s, e.xCpl);
        w.txt(s, u"xBairro"_s, e.xBairro);
        w.num(s, u"cMun"_s, e.cMun);
        w.txt(s, u"xMun"_s, e.xMun);
        w.txt(s, u"UF"_s, e.UF);
        w.num(s, u"CEP"_s, e.CEP);
        w.num(s, u"cPais"_s, e.cPais);
        w.txt(s, u"xPais"_s, e.xPais);
        w.txt(s, u"Fone"_s, e.fone);
    };
    const QString se = u"Emitente"_s;
    const TEmit &e = nfe.Emit;
    w.txt(se, u"CNPJCPF"_s, e.CNPJCPF);
    w.txt(se, u"xNome"_s, e.xNome);
    w.txt(se, u"xFant"_s, e.xFant);
    w.txt(se, u"IE"_s, e.IE);
    w.txt(se, u"IEST"_s, e.IEST);
    w.txt(se, u"IM"_s, e.IM);
    w.txt(se, u"CNAE"_s, e.CNAE);
    w.txt(se, u"CRT"_s, CRTToStr(e.CRT));
    endereco(se, e.EnderEmit);

    if (const TAvulsa &a = nfe.Avulsa; !a.CNPJ.isEmpty()) {
        const QString s = u"Avulsa"_s;
        w.txt(s, u"CNPJ"_s, a.CNPJ);
        w.txt(s, u"xOrgao"_s, a.xOrgao);
        w.txt(s, u"matr"_s, a.matr);
        w.txt(s, u"xAgente"_s, a.xAgente);
        w.txt(s, u"fone"_s, a.fone);
        w.txt(s, u"UF"_s, a.UF);
        w.txt(s, u"nDAR"_s, a.nDAR);
        w.dat(s, u"dEmi"_s, a.dEmi);
        w.dec(s, u"vDAR"_s, a.vDAR);
        w.txt(s, u"repEmi"_s, a.repEmi);
        w.dat(s, u"dPag"_s, a.dPag);
    }

    const QString sd = u"Destinatario"_s;
    const TDest &d = nfe.Dest;
    if (!d.idEstrangeiro.isEmpty())
        w.txt(sd, u"idEstrangeiro"_s, d.idEstrangeiro);
    w.txt(sd, u"CNPJCPF"_s, d.CNPJCPF);
    w.txt(sd, u"xNome"_s, d.xNome);
    w.txt(sd, u"indIEDest"_s, indIEDestToStr(d.indIEDest));
    w.txt(sd, u"IE"_s, d.IE);
    w.txt(sd, u"ISUF"_s, d.ISUF);
    w.txt(sd, u"IM"_s, d.IM);
    w.txt(sd, u"Email"_s, d.Email);
    endereco(sd, d.EnderDest);

    const auto local = [this](const QString &s, const TLocal &l) {
        if (l.CNPJCPF.isEmpty())
            return;
        w.txt(s, u"CNPJCPF"_s, l.CNPJCPF);
        w.txt(s, u"xLgr"_s, l.xLgr);
        w.txt(s, u"nro"_s, l.nro);
        w.txt(s, u"xCpl"_s, l.xCpl);
        w.txt(s, u"xBairro"_s, l.xBairro);
        w.num(s, u"cMun"_s, l.cMun);
        w.txt(s, u"xMun"_s, l.xMun);
        w.txt(s, u"UF"_s, l.UF);
    };
    local(u"Retirada"_s, nfe.Retirada);
    local(u"Entrega"_s, nfe.Entrega);
}

void Gravacao::item(const QString &n, const TDetCollectionItem &item)
{
    const TProd &p = item.Prod;
    const QString s = u"Produto"_s + n;
    w.num(s, u"nItem"_s, p.nItem);
    w.txt(s, u"cProd"_s, p.cProd);
    w.txt(s, u"cEAN"_s, p.cEAN);
    w.txt(s, u"cBarra"_s, p.cBarra);
    w.txt(s, u"xProd"_s, p.xProd);
    w.txt(s, u"NCM"_s, p.NCM);
    w.txt(s, u"CEST"_s, p.CEST);
    w.txt(s, u"indEscala"_s, IndEscalaToStr(p.indEscala));
    w.txt(s, u"CNPJFab"_s, p.CNPJFab);
    w.txt(s, u"cBenef"_s, p.cBenef);
    w.txt(s, u"EXTIPI"_s, p.EXTIPI);
    w.txt(s, u"CFOP"_s, p.CFOP);
    w.txt(s, u"uCom"_s, p.uCom);
    w.dec(s, u"qCom"_s, p.qCom);
    w.dec(s, u"vUnCom"_s, p.vUnCom);
    w.dec(s, u"vProd"_s, p.vProd);
    w.txt(s, u"cEANTrib"_s, p.cEANTrib);
    w.txt(s, u"cBarraTrib"_s, p.cBarraTrib);
    w.txt(s, u"uTrib"_s, p.uTrib);
    w.dec(s, u"qTrib"_s, p.qTrib);
    w.dec(s, u"vUnTrib"_s, p.vUnTrib);
    w.dec(s, u"vFrete"_s, p.vFrete);
    w.dec(s, u"vSeg"_s, p.vSeg);
    w.dec(s, u"vDesc"_s, p.vDesc);
    w.dec(s, u"vOutro"_s, p.vOutro);
    w.txt(s, u"IndTot"_s, IndicadorTotalToStr(p.IndTot));
    w.txt(s, u"xPed"_s, p.xPed);
    w.txt(s, u"nItemPed"_s, p.nItemPed);
    w.txt(s, u"nFCI"_s, p.nFCI);
    w.txt(s, u"nRECOPI"_s, p.nRECOPI);
    w.txt(s, u"infAdProd"_s, item.infAdProd);
    w.dec(s, u"pDevol"_s, item.pDevol);
    w.dec(s, u"vIPIDevol"_s, item.vIPIDevol);
    w.dec(s, u"vTotTrib"_s, item.Imposto.vTotTrib);
    w.dec(s, u"vItem"_s, item.vItem);

    int k = 0;
    for (const TNVECollectionItem &nve : p.NVE) {
        if (nve.NVE.isEmpty())
            break;
        w.txt(u"NVE"_s + n + numeroIniWriter(++k, 3), u"NVE"_s, nve.NVE);
    }
    k = 0;
    for (const TRastroCollectionItem &r : p.rastro) {
        if (r.nLote.isEmpty())
            break;
        const QString sr = u"Rastro"_s + n + numeroIniWriter(++k, 3);
        w.txt(sr, u"nLote"_s, r.nLote);
        w.dec(sr, u"qLote"_s, r.qLote);
        w.dh(sr, u"dFab"_s, r.dFab);
        w.dh(sr, u"dVal"_s, r.dVal);
        w.txt(sr, u"cAgreg"_s, r.cAgreg);
    }
    k = 0;
    for (const TDICollectionItem &di : p.DI) {
        if (di.nDi.isEmpty())
            break;
        const QString d = numeroIniWriter(++k, 3);
        const QString sd = u"DI"_s + n + d;
        w.txt(sd, u"nDi"_s, di.nDi);
        w.dat(sd, u"dDi"_s, di.dDi);
        w.txt(sd, u"xLocDesemb"_s, di.xLocDesemb);
        w.txt(sd, u"UFDesemb"_s, di.UFDesemb);
        w.dat(sd, u"dDesemb"_s, di.dDesemb);
        w.txt(sd, u"cExportador"_s, di.cExportador);
        if (const QString via = TipoViaTranspToStr(di.tpViaTransp); !via.isEmpty()) {
            w.txt(sd, u"tpViaTransp"_s, via);
            if (di.tpViaTransp == TpcnTipoViaTransp::tvMaritima)
                w.dec(sd, u"vAFRMM"_s, di.vAFRMM);
        }
        if (const QString intermedio = TipoIntermedioToStr(di.tpIntermedio);
            !intermedio.isEmpty()) {
            w.txt(sd, u"tpIntermedio"_s, intermedio);
            // on own account the third party is not required, but one given is kept
            if (di.tpIntermedio != TpcnTipoIntermedio::tiContaPropria || !di.CNPJ.isEmpty()
                || !di.UFTerceiro.isEmpty()) {
                w.txt(sd, u"CNPJ"_s, di.CNPJ);
                w.txt(sd, u"UFTerceiro"_s, di.UFTerceiro);
            }
        }
        int a = 0;
        for (const TAdiCollectionItem &adi : di.adi) {
            const QString sa = u"LADI"_s + n + d + numeroIniWriter(++a, 3);
            w.num(sa, u"nAdicao"_s, adi.nAdicao);
            w.num(sa, u"nSeqAdi"_s, adi.nSeqAdi);
            w.txt(sa, u"cFabricante"_s, adi.cFabricante);
            w.dec(sa, u"vDescDI"_s, adi.vDescDI);
            w.txt(sa, u"nDraw"_s, adi.nDraw);
        }
    }
    k = 0;
    for (const TdetExportCollectionItem &e : p.detExport) {
        ++k;
        if (e.nDraw.isEmpty())
            continue;
        const QString se = u"detExport"_s + n + numeroIniWriter(k, 3);
        w.txt(se, u"nDraw"_s, e.nDraw);
        w.txt(se, u"nRe"_s, e.nRE);
        w.txt(se, u"chNFe"_s, e.chNFe);
        w.dec(se, u"qExport"_s, e.qExport);
    }
    if (item.pDevol.escalado() > 0) {
        w.dec(u"impostoDevol"_s + n, u"pDevol"_s, item.pDevol);
        w.dec(u"impostoDevol"_s + n, u"vIPIDevol"_s, item.vIPIDevol);
    }
    if (const TveicProd &v = p.veicProd; !v.chassi.isEmpty()) {
        const QString sv = u"Veiculo"_s + n;
        w.txt(sv, u"tpOP"_s, TipoOperacaoToStr(v.tpOP));
        w.txt(sv, u"Chassi"_s, v.chassi);
        w.txt(sv, u"cCor"_s, v.cCor);
        w.txt(sv, u"xCor"_s, v.xCor);
        w.txt(sv, u"pot"_s, v.pot);
        w.txt(sv, u"Cilin"_s, v.Cilin);
        w.txt(sv, u"pesoL"_s, v.pesoL);
        w.txt(sv, u"pesoB"_s, v.pesoB);
        w.txt(sv, u"nSerie"_s, v.nSerie);
        w.txt(sv, u"tpComb"_s, v.tpComb);
        w.txt(sv, u"nMotor"_s, v.nMotor);
        w.txt(sv, u"CMT"_s, v.CMT);
        w.txt(sv, u"dist"_s, v.dist);
        w.num(sv, u"anoMod"_s, v.anoMod);
        w.num(sv, u"anoFab"_s, v.anoFab);
        w.txt(sv, u"tpPint"_s, v.tpPint);
        w.num(sv, u"tpVeic"_s, v.tpVeic);
        w.num(sv, u"espVeic"_s, v.espVeic);
        w.txt(sv, u"VIN"_s, v.VIN);
        w.txt(sv, u"condVeic"_s, CondicaoVeiculoToStr(v.condVeic));
        w.txt(sv, u"cMod"_s, v.cMod);
        w.txt(sv, u"cCorDENATRAN"_s, v.cCorDENATRAN);
        w.num(sv, u"lota"_s, v.lota);
        w.num(sv, u"tpRest"_s, v.tpRest);
    }
    k = 0;
    for (const TMedCollectionItem &m : p.med) {
        const QString sm = u"Medicamento"_s + n + numeroIniWriter(++k, 3);
        if (nfe.infNFe.Versao >= 4) {
            w.txt(sm, u"cProdANVISA"_s, m.cProdANVISA);
            w.txt(sm, u"xMotivoIsencao"_s, m.xMotivoIsencao);
        } else {
            w.txt(sm, u"nLote"_s, m.nLote);
            w.dec(sm, u"qLote"_s, m.qLote);
            w.dat(sm, u"dFab"_s, m.dFab);
            w.dat(sm, u"dVal"_s, m.dVal);
        }
        w.dec(sm, u"vPMC"_s, m.vPMC);
    }
    k = 0;
    for (const TArmaCollectionItem &a : p.arma) {
        const QString sa = u"Arma"_s + n + numeroIniWriter(++k, 3);
        w.txt(sa, u"tpArma"_s, TipoArmaToStr(a.tpArma));
        w.txt(sa, u"nSerie"_s, a.nSerie);
        w.txt(sa, u"nCano"_s, a.nCano);
        w.txt(sa, u"descr"_s, a.descr);
    }
    const TComb &c = p.comb;
    if (c.cProdANP > 0) {
        const QString sc = u"Combustivel"_s + n;
        w.num(sc, u"cProdANP"_s, c.cProdANP);
        w.dec(sc, u"pMixGN"_s, c.pMixGN);
        w.txt(sc, u"descANP"_s, c.descANP);
        w.dec(sc, u"pGLP"_s, c.pGLP);
        w.dec(sc, u"pGNn"_s, c.pGNn);
        w.dec(sc, u"pGNi"_s, c.pGNi);
        w.dec(sc, u"vPart"_s, c.vPart);
        w.txt(sc, u"CODIF"_s, c.CODIF);
        w.dec(sc, u"qTemp"_s, c.qTemp);
        w.txt(sc, u"UFCons"_s, c.UFcons);
        w.dec(sc, u"pBio"_s, c.pBio);
    }
    k = 0;
    for (const TorigCombCollectionItem &o : c.origComb) {
        const QString so = u"origComb"_s + n + numeroIniWriter(++k, 2);
        w.txt(so, u"indImport"_s, indImportToStr(o.indImport));
        w.num(so, u"cUFOrig"_s, o.cUFOrig);
        w.dec(so, u"pOrig"_s, o.pOrig);
    }
    w.dec(u"CIDE"_s + n, u"qBCprod"_s, c.CIDE.qBCProd);
    w.dec(u"CIDE"_s + n, u"vAliqProd"_s, c.CIDE.vAliqProd);
    w.dec(u"CIDE"_s + n, u"vCIDE"_s, c.CIDE.vCIDE);
    const QString se = u"encerrante"_s + n;
    w.num(se, u"nBico"_s, c.encerrante.nBico);
    w.num(se, u"nBomba"_s, c.encerrante.nBomba);
    w.num(se, u"nTanque"_s, c.encerrante.nTanque);
    w.dec(se, u"vEncIni"_s, c.encerrante.vEncIni);
    w.dec(se, u"vEncFin"_s, c.encerrante.vEncFin);
    const QString si = u"ICMSComb"_s + n;
    w.dec(si, u"vBCICMS"_s, c.ICMS.vBCICMS);
    w.dec(si, u"vICMS"_s, c.ICMS.vICMS);
    w.dec(si, u"vBCICMSST"_s, c.ICMS.vBCICMSST);
    w.dec(si, u"vICMSST"_s, c.ICMS.vICMSST);
    if (c.ICMSInter.vBCICMSSTDest.escalado() > 0) {
        w.dec(u"ICMSInter"_s + n, u"vBCICMSSTDest"_s, c.ICMSInter.vBCICMSSTDest);
        w.dec(u"ICMSInter"_s + n, u"vICMSSTDest"_s, c.ICMSInter.vICMSSTDest);
    }
    if (c.ICMSCons.vBCICMSSTCons.escalado() > 0) {
        w.dec(u"ICMSCons"_s + n, u"vBCICMSSTCons"_s, c.ICMSCons.vBCICMSSTCons);
        w.dec(u"ICMSCons"_s + n, u"vICMSSTCons"_s, c.ICMSCons.vICMSSTCons);
        w.txt(u"ICMSCons"_s + n, u"UFCons"_s, c.ICMSCons.UFcons);
    }
    k = 0;
    for (const TCredPresumidoCollectionItem &cp : p.CredPresumido) {
        const QString sg = u"gCred"_s + n + numeroIniWriter(++k, 1);
        w.txt(sg, u"cCredPresumido"_s, cp.cCredPresumido);
        w.dec(sg, u"pCredPresumido"_s, cp.pCredPresumido);
        w.dec(sg, u"vCredPresumido"_s, cp.vCredPresumido);
    }

    impostos(n, item.Imposto);

    if (!item.obsCont.xTexto.isEmpty()) {
        w.txt(u"obsContItem"_s + n, u"xCampo"_s, item.obsCont.xCampo);
        w.txt(u"obsContItem"_s + n, u"xTexto"_s, item.obsCont.xTexto);
    }
    if (!item.obsFisco.xTexto.isEmpty()) {
        w.txt(u"obsFiscoItem"_s + n, u"xCampo"_s, item.obsFisco.xCampo);
        w.txt(u"obsFiscoItem"_s + n, u"xTexto"_s, item.obsFisco.xTexto);
    }
    w.txt(u"DFeReferenciado"_s + n, u"chaveAcesso"_s, item.DFeReferenciado.chaveAcesso);
    w.num(u"DFeReferenciado"_s + n, u"nItem"_s, item.DFeReferenciado.nItem);
}

void Gravacao::impostos(const QString &n, const TImposto &imp)
{
    const QString s = u"ICMS"_s + n;
    const TICMS &i = imp.ICMS;
    w.txt(s, u"orig"_s, OrigemMercadoriaToStr(i.orig));
    w.txt(s, u"CST"_s, CSTICMSToStr(i.CST));
    w.txt(s, u"CSOSN"_s, CSOSNIcmsToStr(i.CSOSN));
    w.txt(s, u"modBC"_s, DeterminacaoBaseIcmsToStr(i.modBC));
    w.dec(s, u"pRedBC"_s, i.pRedBC);
    w.txt(s, u"cBenefRBC"_s, i.cBenefRBC);
    w.dec(s, u"vBC"_s, i.vBC);
    w.dec(s, u"pICMS"_s, i.pICMS);
    w.dec(s, u"vICMS"_s, i.vICMS);
    w.dec(s, u"vBCFCP"_s, i.vBCFCP);
    w.dec(s, u"pFCP"_s, i.pFCP);
    w.dec(s, u"vFCP"_s, i.vFCP);
    w.txt(s, u"modBCST"_s, DeterminacaoBaseIcmsSTToStr(i.modBCST));
    w.dec(s, u"pMVAST"_s, i.pMVAST);
    w.dec(s, u"pRedBCST"_s, i.pRedBCST);
    w.dec(s, u"vBCST"_s, i.vBCST);
    w.dec(s, u"pICMSST"_s, i.pICMSST);
    w.dec(s, u"vICMSST"_s, i.vICMSST);
    w.dec(s, u"vBCFCPST"_s, i.vBCFCPST);
    w.dec(s, u"pFCPST"_s, i.pFCPST);
    w.dec(s, u"vFCPST"_s, i.vFCPST);
    w.txt(s, u"UFST"_s, i.UFST);
    w.dec(s, u"pBCOp"_s, i.pBCOp);
    w.dec(s, u"vBCSTRet"_s, i.vBCSTRet);
    w.dec(s, u"pST"_s, i.pST);
    w.dec(s, u"vICMSSTRet"_s, i.vICMSSTRet);
    w.dec(s, u"vBCFCPSTRet"_s, i.vBCFCPSTRet);
    w.dec(s, u"pFCPSTRet"_s, i.pFCPSTRet);
    w.dec(s, u"vFCPSTRet"_s, i.vFCPSTRet);
    w.txt(s, u"motDesICMS"_s, MotivoDesoneracaoICMSToStr(i.motDesICMS));
    w.dec(s, u"pCredSN"_s, i.pCredSN);
    w.dec(s, u"vCredICMSSN"_s, i.vCredICMSSN);
    w.dec(s, u"vBCSTDest"_s, i.vBCSTDest);
    w.dec(s, u"vICMSSTDest"_s, i.vICMSSTDest);
    w.dec(s, u"vICMSDeson"_s, i.vICMSDeson);
    w.dec(s, u"vICMSOp"_s, i.vICMSOp);
    w.dec(s, u"pDif"_s, i.pDif);
    w.dec(s, u"vICMSDif"_s, i.vICMSDif);
    w.dec(s, u"pRedBCEfet"_s, i.pRedBCEfet);
    w.dec(s, u"vBCEfet"_s, i.vBCEfet);
    w.dec(s, u"pICMSEfet"_s, i.pICMSEfet);
    w.dec(s, u"vICMSEfet"_s, i.vICMSEfet);
    w.dec(s, u"vICMSSubstituto"_s, i.vICMSSubstituto);
    w.dec(s, u"vICMSSTDeson"_s, i.vICMSSTDeson);
    w.txt(s, u"motDesICMSST"_s, MotivoDesoneracaoICMSToStr(i.motDesICMSST));
    w.dec(s, u"pFCPDif"_s, i.pFCPDif);
    w.dec(s, u"vFCPDif"_s, i.vFCPDif);
    w.dec(s, u"vFCPEfet"_s, i.vFCPEfet);
    w.dec(s, u"adRemICMS"_s, i.adRemICMS);
    w.dec(s, u"vICMSMono"_s, i.vICMSMono);
    w.dec(s, u"adRemICMSReten"_s, i.adRemICMSReten);
    w.dec(s, u"vICMSMonoReten"_s, i.vICMSMonoReten);
    w.dec(s, u"vICMSMonoDif"_s, i.vICMSMonoDif);
    w.dec(s, u"adRemICMSRet"_s, i.adRemICMSRet);
    w.dec(s, u"vICMSMonoRet"_s, i.vICMSMonoRet);
    w.dec(s, u"qBCMono"_s, i.qBCMono);
    w.dec(s, u"qBCMonoReten"_s, i.qBCMonoReten);
    w.dec(s, u"pRedAdRem"_s, i.pRedAdRem);
    w.txt(s, u"motRedAdRem"_s, motRedAdRemToStr(i.motRedAdRem));
    w.dec(s, u"qBCMonoRet"_s, i.qBCMonoRet);
    w.dec(s, u"vICMSMonoOp"_s, i.vICMSMonoOp);
    w.txt(s, u"indDeduzDeson"_s, IndicadorExToStr(i.indDeduzDeson));

    const QString su = u"ICMSUFDEST"_s + n;
    const TICMSUFDest &u = imp.ICMSUFDest;
    w.dec(su, u"vBCUFDest"_s, u.vBCUFDest);
    w.dec(su, u"vBCFCPUFDest"_s, u.vBCFCPUFDest);
    w.dec(su, u"pICMSUFDest"_s, u.pICMSUFDest);
    w.dec(su, u"pICMSInter"_s, u.pICMSInter);
    w.dec(su, u"pICMSInterPart"_s, u.pICMSInterPart);
    w.dec(su, u"vICMSUFDest"_s, u.vICMSUFDest);
    w.dec(su, u"vICMSUFRemet"_s, u.vICMSUFRemet);
    w.dec(su, u"pFCPUFDest"_s, u.pFCPUFDest);
    w.dec(su, u"vFCPUFDest"_s, u.vFCPUFDest);

    if (const TIPI &ipi = imp.IPI; !ipi.cEnq.isEmpty()) {
        const QString sp = u"IPI"_s + n;
        w.txt(sp, u"CST"_s, CstIpiToStr(ipi.CST));
        w.txt(sp, u"cEnq"_s, ipi.cEnq);
        w.txt(sp, u"clEnq"_s, ipi.clEnq);
        w.txt(sp, u"CNPJProd"_s, ipi.CNPJProd);
        w.txt(sp, u"cSelo"_s, ipi.cSelo);
        w.num(sp, u"qSelo"_s, ipi.qSelo);
        w.dec(sp, u"vBC"_s, ipi.vBC);
        w.dec(sp, u"qUnid"_s, ipi.qUnid);
        w.dec(sp, u"vUnid"_s, ipi.vUnid);
        w.dec(sp, u"pIPI"_s, ipi.pIPI);
        w.dec(sp, u"vIPI"_s, ipi.vIPI);
    }
    if (const TII &ii = imp.II; ii.vBc.escalado() > 0) {
        const QString sI = u"II"_s + n;
        w.dec(sI, u"vBc"_s, ii.vBc);
        w.dec(sI, u"vDespAdu"_s, ii.vDespAdu);
        w.dec(sI, u"vII"_s, ii.vII);
        w.dec(sI, u"vIOF"_s, ii.vIOF);
    }
    // by the CST: the rate on the base, the value per quantity, or both
    const auto porCST = [this](const QString &sx, const QString &cst, Currency vBC, Currency pAliq,
                               Currency qBCProd, Currency vAliqProd, Currency valor,
                               const QString &nomeAliq, const QString &nomeValor) {
        w.txt(sx, u"CST"_s, cst);
        const bool aliquota = cst == u"01"_s || cst == u"02"_s || cst == u"99"_s;
        const bool quantidade = cst == u"03"_s || cst == u"99"_s;
        if (aliquota) {
            w.dec(sx, u"vBC"_s, vBC);
            w.dec(sx, nomeAliq, pAliq);
        }
        if (quantidade) {
            w.dec(sx, u"qBCProd"_s, qBCProd);
            w.dec(sx, u"vAliqProd"_s, vAliqProd);
        }
        if (aliquota || quantidade)
            w.dec(sx, nomeValor, valor);
    };
    const TPIS &pis = imp.PIS;
    porCST(u"PIS"_s + n, CstPisToStr(pis.CST), pis.vBC, pis.pPIS, pis.qBCProd, pis.vAliqProd,
           pis.vPIS, u"pPIS"_s, u"vPIS"_s);
    if (const TPISST &st = imp.PISST; st.vBc.escalado() > 0) {
        const QString sx = u"PISST"_s + n;
        w.dec(sx, u"vBc"_s, st.vBc);
        w.dec(sx, u"pPis"_s, st.pPis);
        w.dec(sx, u"qBCProd"_s, st.qBCProd);
        w.dec(sx, u"vAliqProd"_s, st.vAliqProd);
        w.dec(sx, u"vPIS"_s, st.vPIS);
        w.txt(sx, u"indSomaPISST"_s, IndSomaPISSTToStr(st.indSomaPISST));
    }
    const TCOFINS &cofins = imp.COFINS;
    porCST(u"COFINS"_s + n, CstCofinsToStr(cofins.CST), cofins.vBC, cofins.pCOFINS, cofins.qBCProd,
           cofins.vAliqProd, cofins.vCOFINS, u"pCOFINS"_s, u"vCOFINS"_s);
    if (const TCOFINSST &st = imp.COFINSST; st.vBC.escalado() > 0) {
        const QString sx = u"COFINSST"_s + n;
        w.dec(sx, u"vBC"_s, st.vBC);
        w.dec(sx, u"pCOFINS"_s, st.pCOFINS);
        w.dec(sx, u"qBCProd"_s, st.qBCProd);
        w.dec(sx, u"vAliqProd"_s, st.vAliqProd);
        w.dec(sx, u"vCOFINS"_s, st.vCOFINS);
        w.txt(sx, u"indSomaCOFINSST"_s, IndSomaCOFINSSTToStr(st.indSomaCOFINSST));
    }
    if (const TISSQN &q = imp.ISSQN; q.vBC.escalado() > 0) {
        const QString sq = u"ISSQN"_s + n;
        w.dec(sq, u"vBC"_s, q.vBC);
        w.dec(sq, u"vAliq"_s, q.vAliq);
        w.dec(sq, u"vISSQN"_s, q.vISSQN);
        w.num(sq, u"cMunFG"_s, q.cMunFG);
        w.txt(sq, u"cListServ"_s, q.cListServ);
        w.txt(sq, u"cSitTrib"_s, ISSQNcSitTribToStr(q.cSitTrib));
        w.dec(sq, u"vDeducao"_s, q.vDeducao);
        w.dec(sq, u"vOutro"_s, q.vOutro);
        w.dec(sq, u"vDescIncond"_s, q.vDescIncond);
        w.dec(sq, u"vDescCond"_s, q.vDescCond);
        w.dec(sq, u"vISSRet"_s, q.vISSRet);
        w.txt(sq, u"indISS"_s, indISSToStr(q.indISS));
        w.txt(sq, u"cServico"_s, q.cServico);
        w.num(sq, u"cMun"_s, q.cMun);
        w.num(sq, u"cPais"_s, q.cPais);
        w.txt(sq, u"nProcesso"_s, q.nProcesso);
        w.txt(sq, u"indIncentivo"_s, indIncentivoToStr(q.indIncentivo));
    }
    if (const TgIS &is = imp.ISel; is.vBCIS > 0) {
        const QString sx = u"IS"_s + n;
        w.num(sx, u"CSTIS"_s, is.CSTIS);
        w.num(sx, u"cClassTribIS"_s, is.cClassTribIS);
        w.dec(sx, u"vBCIS"_s, is.vBCIS);
        w.dec(sx, u"pIS"_s, is.pIS);
        w.dec(sx, u"pISEspec"_s, is.pISEspec);
        w.txt(sx, u"uTrib"_s, is.uTrib);
        w.dec(sx, u"qTrib"_s, is.qTrib);
        w.dec(sx, u"vIS"_s, is.vIS);
    }
    const TIBSCBS &t = imp.IBSCBS;
    if (!(t.gIBSCBS.vBC > 0) && !(t.gIBSCBSMono.adRemIBS > 0))
        return;
    w.num(u"IBSCBS"_s + n, u"CST"_s, t.CST);
    w.num(u"IBSCBS"_s + n, u"cClassTrib"_s, t.cClassTrib);
    if (t.gIBSCBS.vBC > 0) {
        const TgIBSCBS &g = t.gIBSCBS;
        w.dec(u"gIBSCBS"_s + n, u"vBC"_s, g.vBC);
        const QString su2 = u"gIBSUF"_s + n;
        w.dec(su2, u"pIBSUF"_s, g.gIBSUF.pIBSUF);
        w.dec(su2, u"vIBSUF"_s, g.gIBSUF.vIBSUF);
        w.dec(su2, u"pDif"_s, g.gIBSUF.gDif.pDif);
        w.dec(su2, u"vDif"_s, g.gIBSUF.gDif.vDif);
        w.dec(su2, u"vDevTrib"_s, g.gIBSUF.gDevTrib.vDevTrib);
        w.dec(su2, u"pRedAliq"_s, g.gIBSUF.gRed.pRedAliq);
        w.dec(su2, u"pAliqEfet"_s, g.gIBSUF.gRed.pAliqEfet);
        const auto grupo = [this](const QString &sx, const QString &nomeP, double p,
                                  const QString &nomeV, double v, const TgDifCBS &dif,
                                  const TgDevTrib &dev, const TgRed &red) {
            w.dec(sx, nomeP, p);
            w.dec(sx, nomeV, v);
            w.dec(sx, u"pDif"_s, dif.pDif);
            w.dec(sx, u"vCBSOp"_s, dif.vCBSOp);
            w.dec(sx, u"vDif"_s, dif.vDif);
            w.dec(sx, u"vDevTrib"_s, dev.vDevTrib);
            w.dec(sx, u"pRedAliq"_s, red.pRedAliq);
            w.dec(sx, u"pAliqEfet"_s, red.pAliqEfet);
        };
        grupo(u"gIBSMun"_s + n, u"pIBSMun"_s, g.gIBSMun.pIBSMun, u"vIBSMun"_s, g.gIBSMun.vIBSMun,
              g.gIBSMun.gDif, g.gIBSMun.gDevTrib, g.gIBSMun.gRed);
        grupo(u"gCBS"_s + n, u"pCBS"_s, g.gCBS.pCBS, u"vCBS"_s, g.gCBS.vCBS, g.gCBS.gDif,
              g.gCBS.gDevTrib, g.gCBS.gRed);
        if (const TgTribRegular &r = g.gTribRegular; r.pAliqEfetRegIBSUF > 0) {
            const QString sr = u"gTribRegular"_s + n;
            w.num(sr, u"CSTReg"_s, r.CSTReg);
            w.num(sr, u"cClassTribReg"_s, r.cClassTribReg);
            w.dec(sr, u"pAliqEfetRegIBSUF"_s, r.pAliqEfetRegIBSUF);
            w.dec(sr, u"vTribRegIBSUF"_s, r.vTribRegIBSUF);
            w.dec(sr, u"pAliqEfetRegIBSMun"_s, r.pAliqEfetRegIBSMun);
            w.dec(sr, u"vTribRegIBSMun"_s, r.vTribRegIBSMun);
            w.dec(sr, u"pAliqEfetRegCBS"_s, r.pAliqEfetRegCBS);
            w.dec(sr, u"vTribRegCBS"_s, r.vTribRegCBS);
        }
        const auto credito = [this](const QString &sx, const TgIBSCBSCredPres &c) {
            if (!(c.pCredPres > 0))
                return;
            w.num(sx, u"cCredPres"_s, c.cCredPres);
            w.dec(sx, u"pCredPres"_s, c.pCredPres);
            if (c.vCredPres > 0)
                w.dec(sx, u"vCredPres"_s, c.vCredPres);
            else
                w.dec(sx, u"vCredPresCondSus"_s, c.vCredPresCondSus);
        };
        credito(u"gIBSCredPres"_s + n, g.gIBSCredPres);
        credito(u"gCBSCredPres"_s + n, g.gCBSCredPres);
    } else {
        const TgIBSCBSMono &m = t.gIBSCBSMono;
        const QString sm = u"gIBSCBSMono"_s + n;
        const std::pair<const char16_t *, double> campos[] = {
            {u"qBCMono", m.qBCMono},
            {u"adRemIBS", m.adRemIBS},
            {u"adRemCBS", m.adRemCBS},
            {u"vIBSMono", m.vIBSMono},
            {u"vCBSMono", m.vCBSMono},
            {u"qBCMonoReten", m.qBCMonoReten},
            {u"adRemIBSReten", m.adRemIBSReten},
            {u"vIBSMonoReten", m.vIBSMonoReten},
            {u"adRemCBSReten", m.adRemCBSReten},
            {u"vCBSMonoReten", m.vCBSMonoReten},
            {u"qBCMonoRet", m.qBCMonoRet},
            {u"adRemIBSRet", m.adRemIBSRet},
            {u"vIBSMonoRet", m.vIBSMonoRet},
            {u"adRemCBSRet", m.adRemCBSRet},
            {u"vCBSMonoRet", m.vCBSMonoRet},
            {u"pDifIBS", m.pDifIBS},
            {u"vIBSMonoDif", m.vIBSMonoDif},
            {u"pDifCBS", m.pDifCBS},
            {u"vCBSMonoDif", m.vCBSMonoDif},
            {u"vTotIBSMonoItem", m.vTotIBSMonoItem},
            {u"vTotCBSMonoItem", m.vTotCBSMonoItem}};
        for (const auto &[nome, valor] : campos)
            w.dec(sm, QString::fromUtf16(nome), valor);
    }
}

void Gravacao::totais()
{
    const QString s = u"Total"_s;
    const TICMSTot &t = nfe.Total.ICMSTot;
    const std::pair<const char16_t *, Currency> campos[] = {{u"vBC", t.vBC},
                                                            {u"vICMS", t.vICMS},
                                                            {u"vICMSDeson", t.vICMSDeson},
                                                            {u"vFCP", t.vFCP},
                                                            {u"vICMSUFDest", t.vICMSUFDest},
                                                            {u"vICMSUFRemet", t.vICMSUFRemet},
                                                            {u"vFCPUFDest", t.vFCPUFDest},
                                                            {u"vBCST", t.vBCST},
                                                            {u"vST", t.vST},
                                                            {u"vFCPST", t.vFCPST},
                                                            {u"vFCPSTRet", t.vFCPSTRet},
                                                            {u"qBCMono", t.qBCMono},
                                                            {u"vICMSMono", t.vICMSMono},
                                                            {u"qBCMonoReten", t.qBCMonoReten},
                                                            {u"vICMSMonoReten", t.vICMSMonoReten},
                                                            {u"qBCMonoRet", t.qBCMonoRet},
                                                            {u"vICMSMonoRet", t.vICMSMonoRet},
                                                            {u"vProd", t.vProd},
                                                            {u"vFrete", t.vFrete},
                                                            {u"vSeg", t.vSeg},
                                                            {u"vDesc", t.vDesc},
                                                            {u"vII", t.vII},
                                                            {u"vIPI", t.vIPI},
                                                            {u"vIPIDevol", t.vIPIDevol},
                                                            {u"vPIS", t.vPIS},
                                                            {u"vCOFINS", t.vCOFINS},
                                                            {u"vOutro", t.vOutro},
                                                            {u"vNF", t.vNF},
                                                            {u"vTotTrib", t.vTotTrib}};
    for (const auto &[nome, valor] : campos)
        w.dec(s, QString::fromUtf16(nome), valor);
    w.dec(s, u"vNFTot"_s, nfe.Total.vNFTot);

    if (nfe.Total.ISTot.vIS > 0)
        w.dec(u"ISTot"_s, u"vIS"_s, nfe.Total.ISTot.vIS);
    if (const TIBSCBSTot &r = nfe.Total.IBSCBSTot; r.vBCIBSCBS > 0) {
        w.dec(u"IBSCBSTot"_s, u"vBCIBSCBS"_s, r.vBCIBSCBS);
        if (r.gIBS.vIBS > 0) {
            w.dec(u"gIBS"_s, u"vIBS"_s, r.gIBS.vIBS);
            w.dec(u"gIBS"_s, u"vCredPres"_s, r.gIBS.vCredPres);
            w.dec(u"gIBS"_s, u"vCredPresCondSus"_s, r.gIBS.vCredPresCondSus);
            w.dec(u"gIBSUFTot"_s, u"vDif"_s, r.gIBS.gIBSUFTot.vDif);
            w.dec(u"gIBSUFTot"_s, u"vDevTrib"_s, r.gIBS.gIBSUFTot.vDevTrib);
            w.dec(u"gIBSUFTot"_s, u"vIBSUF"_s, r.gIBS.gIBSUFTot.vIBSUF);
            w.dec(u"gIBSMunTot"_s, u"vDif"_s, r.gIBS.gIBSMunTot.vDif);
            w.dec(u"gIBSMunTot"_s, u"vDevTrib"_s, r.gIBS.gIBSMunTot.vDevTrib);
            w.dec(u"gIBSMunTot"_s, u"vIBSMun"_s, r.gIBS.gIBSMunTot.vIBSMun);
        }
        // the CBS total goes also without a deferral: its value would be lost otherwise
        if (r.gCBS.vDif > 0 || r.gCBS.vCBS > 0) {
            w.dec(u"gCBSTot"_s, u"vDif"_s, r.gCBS.vDif);
            w.dec(u"gCBSTot"_s, u"vDevTrib"_s, r.gCBS.vDevTrib);
            w.dec(u"gCBSTot"_s, u"vCBS"_s, r.gCBS.vCBS);
            w.dec(u"gCBSTot"_s, u"vCredPres"_s, r.gCBS.vCredPres);
            w.dec(u"gCBSTot"_s, u"vCredPresCondSus"_s, r.gCBS.vCredPresCondSus);
        }
        if (r.gMono.vIBSMono > 0) {
            w.dec(u"gMono"_s, u"vIBSMono"_s, r.gMono.vIBSMono);
            w.dec(u"gMono"_s, u"vCBSMono"_s, r.gMono.vCBSMono);
            w.dec(u"gMono"_s, u"vIBSMonoReten"_s, r.gMono.vIBSMonoReten);
            w.dec(u"gMono"_s, u"vCBSMonoReten"_s, r.gMono.vCBSMonoReten);
            w.dec(u"gMono"_s, u"vIBSMonoRet"_s, r.gMono.vIBSMonoRet);
            w.dec(u"gMono"_s, u"vCBSMonoRet"_s, r.gMono.vCBSMonoRet);
        }
    }

    const QString sq = u"ISSQNtot"_s;
    const TISSQNtot &q = nfe.Total.ISSQNtot;
    w.dec(sq, u"vServ"_s, q.vServ);
    w.dec(sq, u"vBC"_s, q.vBC);
    w.dec(sq, u"vISS"_s, q.vISS);
    w.dec(sq, u"vPIS"_s, q.vPIS);
    w.dec(sq, u"vCOFINS"_s, q.vCOFINS);
    w.dh(sq, u"dCompet"_s, q.dCompet);
    w.dec(sq, u"vDeducao"_s, q.vDeducao);
    w.dec(sq, u"vOutro"_s, q.vOutro);
    w.dec(sq, u"vDescIncond"_s, q.vDescIncond);
    w.dec(sq, u"vDescCond"_s, q.vDescCond);
    w.dec(sq, u"vISSRet"_s, q.vISSRet);
    w.txt(sq, u"cRegTrib"_s, RegTribISSQNToStr(q.cRegTrib));

    const QString sr = u"retTrib"_s;
    const TretTrib &r = nfe.Total.retTrib;
    w.dec(sr, u"vRetPIS"_s, r.vRetPIS);
    w.dec(sr, u"vRetCOFINS"_s, r.vRetCOFINS);
    w.dec(sr, u"vRetCSLL"_s, r.vRetCSLL);
    w.dec(sr, u"vBCIRRF"_s, r.vBCIRRF);
    w.dec(sr, u"vIRRF"_s, r.vIRRF);
    w.dec(sr, u"vBCRetPrev"_s, r.vBCRetPrev);
    w.dec(sr, u"vRetPrev"_s, r.vRetPrev);

    int k = 0;
    for (const TautXMLCollectionItem &a : nfe.autXML)
        w.txt(u"autXML"_s + numeroIniWriter(++k, 2), u"CNPJCPF"_s, a.CNPJCPF);
}

void Gravacao::transporte()
{
    const QString s = u"Transportador"_s;
    const TTransp &t = nfe.Transp;
    w.txt(s, u"modFrete"_s, ModalidadeFreteToStr(t.modFrete));
    w.txt(s, u"CNPJCPF"_s, t.Transporta.CNPJCPF);
    w.txt(s, u"xNome"_s, t.Transporta.xNome);
    w.txt(s, u"IE"_s, t.Transporta.IE);
    w.txt(s, u"xEnder"_s, t.Transporta.xEnder);
    w.txt(s, u"xMun"_s, t.Transporta.xMun);
    w.txt(s, u"UF"_s, t.Transporta.UF);
    w.dec(s, u"vServ"_s, t.retTransp.vServ);
    w.dec(s, u"vBCRet"_s, t.retTransp.vBCRet);
    w.dec(s, u"pICMSRet"_s, t.retTransp.pICMSRet);
    w.dec(s, u"vICMSRet"_s, t.retTransp.vICMSRet);
    w.txt(s, u"CFOP"_s, t.retTransp.CFOP);
    w.num(s, u"cMunFG"_s, t.retTransp.cMunFG);
    w.txt(s, u"Placa"_s, t.veicTransp.placa);
    w.txt(s, u"UFPlaca"_s, t.veicTransp.UF);
    w.txt(s, u"RNTC"_s, t.veicTransp.RNTC);
    w.txt(s, u"vagao"_s, t.vagao);
    w.txt(s, u"balsa"_s, t.balsa);
    int k = 0;
    for (const TReboqueCollectionItem &r : t.Reboque) {
        const QString sr = u"Reboque"_s + numeroIniWriter(++k, 3);
        w.txt(sr, u"placa"_s, r.placa);
        w.txt(sr, u"UF"_s, r.UF);
        w.txt(sr, u"RNTC"_s, r.RNTC);
    }
    k = 0;
    for (const TVolCollectionItem &v : t.Vol) {
        const QString nv = numeroIniWriter(++k, 3);
        const QString sv = u"Volume"_s + nv;
        w.num(sv, u"qVol"_s, v.qVol);
        w.txt(sv, u"esp"_s, v.esp);
        w.txt(sv, u"marca"_s, v.marca);
        w.txt(sv, u"nVol"_s, v.nVol);
        w.dec(sv, u"pesoL"_s, v.pesoL);
        w.dec(sv, u"pesoB"_s, v.pesoB);
        int l = 0;
        for (const TLacresCollectionItem &lacre : v.Lacres)
            w.txt(u"Lacre"_s + nv + numeroIniWriter(++l, 3), u"nLacre"_s, lacre.nLacre);
    }
}

void Gravacao::cobrancaEPagamento()
{
    const QString sf = u"Fatura"_s;
    w.txt(sf, u"nFat"_s, nfe.Cobr.Fat.nFat);
    w.dec(sf, u"vOrig"_s, nfe.Cobr.Fat.vOrig);
    w.dec(sf, u"vDesc"_s, nfe.Cobr.Fat.vDesc);
    w.dec(sf, u"vLiq"_s, nfe.Cobr.Fat.vLiq);
    int k = 0;
    for (const TDupCollectionItem &d : nfe.Cobr.Dup) {
        const QString sd = u"Duplicata"_s + numeroIniWriter(++k, 3);
        w.txt(sd, u"nDup"_s, d.nDup);
        w.dat(sd, u"dVenc"_s, d.dVenc);
        w.dec(sd, u"vDup"_s, d.vDup);
    }
    k = 0;
    QString ultima;
    for (const TpagCollectionItem &p : nfe.pag) {
        ultima = u"pag"_s + numeroIniWriter(++k, 3);
        w.txt(ultima, u"tPag"_s, FormaPagamentoToStr(p.tPag));
        w.txt(ultima, u"xPag"_s, p.xPag);
        w.dec(ultima, u"vPag"_s, p.vPag);
        w.dat(ultima, u"dPag"_s, p.dPag);
        w.txt(ultima, u"CNPJPag"_s, p.CNPJPag);
        w.txt(ultima, u"UFPag"_s, p.UFPag);
        w.txt(ultima, u"indPag"_s, IndicadorPagamentoToStr(p.indPag));
        w.txt(ultima, u"tpIntegra"_s, tpIntegraToStr(p.tpIntegra));
        w.txt(ultima, u"CNPJ"_s, p.CNPJ);
        w.txt(ultima, u"tBand"_s, BandeiraCartaoToStr(p.tBand));
        w.txt(ultima, u"cAut"_s, p.cAut);
        w.txt(ultima, u"CNPJReceb"_s, p.CNPJReceb);
        w.txt(ultima, u"idTermPag"_s, p.idTermPag);
    }
    // the change belongs to the payments: without one there is no section to carry it
    if (!ultima.isEmpty())
        w.dec(ultima, u"vTroco"_s, nfe.pag.vTroco);
}

void Gravacao::fechamento()
{
    w.txt(u"infIntermed"_s, u"CNPJ"_s, nfe.infIntermed.CNPJ);
    w.txt(u"infIntermed"_s, u"idCadIntTran"_s, nfe.infIntermed.idCadIntTran);
    w.txt(u"DadosAdicionais"_s, u"infAdFisco"_s, nfe.InfAdic.infAdFisco);
    w.txt(u"DadosAdicionais"_s, u"infCpl"_s, nfe.InfAdic.infCpl);
    int k = 0;
    for (const TObservacao &o : nfe.InfAdic.obsCont) {
        const QString so = u"InfAdic"_s + numeroIniWriter(++k, 3);
        w.txt(so, u"xCampo"_s, o.xCampo);
        w.txt(so, u"xTexto"_s, o.xTexto);
    }
    k = 0;
    for (const TObservacao &o : nfe.InfAdic.obsFisco) {
        const QString so = u"ObsFisco"_s + numeroIniWriter(++k, 3);
        w.txt(so, u"xCampo"_s, o.xCampo);
        w.txt(so, u"xTexto"_s, o.xTexto);
    }
    k = 0;
    for (const TprocRefCollectionItem &p : nfe.InfAdic.procRef) {
        const QString sp = u"procRef"_s + numeroIniWriter(++k, 3);
        w.txt(sp, u"nProc"_s, p.nProc);
        w.txt(sp, u"indProc"_s, IndicadorProcessoToStr(p.indProc));
        w.txt(sp, u"tpAto"_s, tpAtoToStr(p.tpAto));
    }
    if (const TExporta &e = nfe.exporta; !e.UFembarq.isEmpty() || !e.UFSaidaPais.isEmpty()) {
        w.txt(u"Exporta"_s, u"UFembarq"_s, e.UFembarq);
        w.txt(u"Exporta"_s, u"xLocEmbarq"_s, e.xLocEmbarq);
        w.txt(u"Exporta"_s, u"UFSaidaPais"_s, e.UFSaidaPais);
        w.txt(u"Exporta"_s, u"xLocExporta"_s, e.xLocExporta);
        w.txt(u"Exporta"_s, u"xLocDespacho"_s, e.xLocDespacho);
    }
    // an order number alone is the usual purchase group: it goes without a commitment note too
    if (const TCompra &c = nfe.compra;
        !c.xNEmp.isEmpty() || !c.xPed.isEmpty() || !c.xCont.isEmpty()) {
        w.txt(u"Compra"_s, u"xNEmp"_s, c.xNEmp);
        w.txt(u"Compra"_s, u"xPed"_s, c.xPed);
        w.txt(u"Compra"_s, u"xCont"_s, c.xCont);
    }
    const Tcana &cana = nfe.cana;
    w.txt(u"cana"_s, u"safra"_s, cana.safra);
    w.txt(u"cana"_s, u"ref"_s, cana.ref);
    w.dec(u"cana"_s, u"qTotMes"_s, cana.qTotMes);
    w.dec(u"cana"_s, u"qTotAnt"_s, cana.qTotAnt);
    w.dec(u"cana"_s, u"qTotGer"_s, cana.qTotGer);
    w.dec(u"cana"_s, u"vFor"_s, cana.vFor);
    w.dec(u"cana"_s, u"vTotDed"_s, cana.vTotDed);
    w.dec(u"cana"_s, u"vLiqFor"_s, cana.vLiqFor);
    k = 0;
    for (const TForDiaCollectionItem &d : cana.fordia) {
        const QString sd = u"forDia"_s + numeroIniWriter(++k, 3);
        w.num(sd, u"dia"_s, d.dia);
        w.dec(sd, u"qtde"_s, d.qtde);
    }
    k = 0;
    for (const TDeducCollectionItem &d : cana.deduc) {
        const QString sd = u"deduc"_s + numeroIniWriter(++k, 3);
        w.txt(sd, u"xDed"_s, d.xDed);
        w.dec(sd, u"vDed"_s, d.vDed);
    }
    w.txt(u"infNFeSupl"_s, u"qrCode"_s, nfe.infNFeSupl.qrCode);
    w.txt(u"infNFeSupl"_s, u"urlChave"_s, nfe.infNFeSupl.urlChave);
    w.txt(u"infRespTec"_s, u"CNPJ"_s, nfe.infRespTec.CNPJ);
    w.txt(u"infRespTec"_s, u"xContato"_s, nfe.infRespTec.xContato);
    w.txt(u"infRespTec"_s, u"email"_s, nfe.infRespTec.email);
    w.txt(u"infRespTec"_s, u"fone"_s, nfe.infRespTec.fone);
    k = 0;
    for (const TdefensivoCollectionItem &d : nfe.agropecuario.defensivo) {
        const QString sd = u"defensivo"_s + numeroIniWriter(++k, 2);
        w.txt(sd, u"nReceituario"_s, d.nReceituario);
        w.txt(sd, u"CPFRespTec"_s, d.CPFRespTec);
    }
    if (const TguiaTransito &g = nfe.agropecuario.guiaTransito; g.tpGuia != TtpGuia::tpgNenhum) {
        w.txt(u"guiaTransito"_s, u"UFGuia"_s, g.UFGuia);
        w.txt(u"guiaTransito"_s, u"tpGuia"_s, tpGuiaToStr(g.tpGuia));
        w.txt(u"guiaTransito"_s, u"serieGuia"_s, g.serieGuia);
        w.txt(u"guiaTransito"_s, u"nGuia"_s, g.nGuia);
    }
    if (const TProcNFe &p = nfe.procNFe; !p.nProt.isEmpty()) {
        const QString sp = u"procNFe"_s;
        w.txt(sp, u"tpAmb"_s, TipoAmbienteToStr(p.tpAmb));
        w.txt(sp, u"verAplic"_s, p.verAplic);
        w.txt(sp, u"chNFe"_s, p.chNFe);
        w.dh(sp, u"dhRecbto"_s, p.dhRecbto);
        w.txt(sp, u"nProt"_s, p.nProt);
        w.txt(sp, u"digVal"_s, p.digVal);
        w.num(sp, u"cStat"_s, p.cStat);
        w.txt(sp, u"xMotivo"_s, p.xMotivo);
    }
}

} // namespace

QString TNFeIniWriter::GravarIni() const
{
    if (!RUDiDFeUtil::ValidaChaveAcessoDFe(FNFe.infNFe.ID))
        throw ERUDiNFeException(inconsistente + u"Chave Inválida."_s);
    confereListas(FNFe);
    return Gravacao(FNFe).gravar();
}
