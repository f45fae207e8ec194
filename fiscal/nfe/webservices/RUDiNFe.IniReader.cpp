#include "fiscal/nfe/webservices/RUDiNFe.IniReader.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "platform/EConvertError.h"
#include "platform/MemIniFile.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;
using namespace pcnConversao;
using namespace pcnConversaoNFe;
using UClassFuncoes::TFuncoes::SoNumero;

namespace {

using Nomes = std::initializer_list<QString>;

const QString fim = u"FIM"_s;

QString numeroIniReader(int pNumero, int pLargura)
{
    return QString::number(pNumero).rightJustified(pLargura, u'0');
}

bool inteiroDe(const QString &pTexto, int &pValor)
{
    const QString texto = pTexto.trimmed();
    bool ok = false;
    if (texto.startsWith(u"0x"_s, Qt::CaseInsensitive))
        pValor = texto.mid(2).toInt(&ok, 16);
    else
        pValor = texto.toInt(&ok);
    return ok;
}

int inteiroOu(const QString &pTexto, int pPadrao)
{
    int valor = 0;
    return inteiroDe(pTexto, valor) ? valor : pPadrao;
}

int inteiroEstrito(const QString &pTexto)
{
    int valor = 0;
    if (!inteiroDe(pTexto, valor))
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(pTexto));
    return valor;
}

// "1.234,56", "1,234.56" and "1234.56" are the same number: the last separator is the decimal one
double decimalOu(const QString &pTexto, double pPadrao)
{
    const QStringView texto = QStringView(pTexto).trimmed();
    char digitos[64];
    if (texto.isEmpty() || texto.size() >= qsizetype(sizeof digitos))
        return pPadrao;
    qsizetype ultimo = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c > 127)
            return pPadrao;
        digitos[i] = c == u',' ? '.' : char(c);
        if (digitos[i] == '.')
            ultimo = i;
    }
    qsizetype tamanho = 0;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (digitos[i] != '.' || i == ultimo)
            digitos[tamanho++] = digitos[i];
    const char *inicio = digitos[0] == '+' ? digitos + 1 : digitos;
    double valor = 0;
    const auto [fim, erro] = std::from_chars(inicio, digitos + tamanho, valor);
    return erro == std::errc() && fim == digitos + tamanho && std::isfinite(valor) ? valor
                                                                                   : pPadrao;
}

// Day, month and year with any of "/", "-" and "." between them, optionally a blank and the time;
// a trailing "Z" or zone offset is dropped. 30/12/1899 at midnight is the zero date of the form.
QDateTime dataHoraDe(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    if (texto.isEmpty() || texto == u"0"_s)
        return {};
    const qsizetype n = texto.size();
    if (texto.endsWith(u'Z'))
        texto.chop(1);
    else if (n > 6 && (texto.at(n - 6) == u'-' || texto.at(n - 6) == u'+')
             && texto.at(n - 3) == u':')
        texto.chop(6);
    texto.replace(u'-', u'/').replace(u'.', u'/');
    const QStringList partes = texto.trimmed().split(u' ', Qt::SkipEmptyParts);
    const auto erro = [&pTexto] {
        return EConvertError(u"'%1' is not a valid date and time"_s.arg(pTexto));
    };
    if (partes.isEmpty() || partes.size() > 2)
        throw erro();
    const QStringList data = partes.at(0).split(u'/');
    if (data.size() != 3)
        throw erro();
    bool okDia = false, okMes = false, okAno = false;
    const int dia = data.at(0).toInt(&okDia);
    const int mes = data.at(1).toInt(&okMes);
    int ano = data.at(2).toInt(&okAno);
    if (!okDia || !okMes || !okAno)
        throw erro();
    if (data.at(2).size() <= 2)
        ano += ano < 50 ? 2000 : 1900;
    const QDate dataLida(ano, mes, dia);
    QTime hora(0, 0);
    if (partes.size() == 2) {
        const QStringList campos = partes.at(1).split(u':');
        if (campos.size() < 2 || campos.size() > 3)
            throw erro();
        int valores[3] = {0, 0, 0};
        for (qsizetype i = 0; i < campos.size(); ++i) {
            bool ok = false;
            valores[i] = campos.at(i).toInt(&ok);
            if (!ok)
                throw erro();
        }
        hora = QTime(valores[0], valores[1], valores[2]);
    }
    if (!dataLida.isValid() || !hora.isValid())
        throw erro();
    if (dataLida == QDate(1899, 12, 30) && hora == QTime(0, 0))
        return {};
    return QDateTime(dataLida, hora);
}

template <typename F> auto codigo(F pConversao, const QString &pTexto)
{
    bool ok = false;
    return pConversao(ok, pTexto);
}

// The keys of one text; a key with aliases is read from its last alias up, each name taking the
// value found so far as its default, so that the first name present wins.
class Fonte
{
public:
    explicit Fonte(const TMemIniFile &pIni)
        : m_ini(pIni)
    {}

    bool existe(const QString &pSecao) const { return m_ini.SectionExists(pSecao); }
    QString txt(const QString &pSecao, Nomes pNomes, const QString &pPadrao = {}) const
    {
        QString valor = pPadrao;
        for (auto nome = std::rbegin(pNomes); nome != std::rend(pNomes); ++nome)
            valor = m_ini.ReadString(pSecao, *nome, valor);
        return valor;
    }
    int num(const QString &pSecao, Nomes pNomes, int pPadrao = 0) const
    {
        int valor = pPadrao;
        for (auto nome = std::rbegin(pNomes); nome != std::rend(pNomes); ++nome)
            valor = inteiroOu(m_ini.ReadString(pSecao, *nome, {}), valor);
        return valor;
    }
    double dec(const QString &pSecao, Nomes pNomes, double pPadrao = 0) const
    {
        double valor = pPadrao;
        for (auto nome = std::rbegin(pNomes); nome != std::rend(pNomes); ++nome)
            valor = decimalOu(m_ini.ReadString(pSecao, *nome, {}), valor);
        return valor;
    }
    QDateTime dataHora(const QString &pSecao, Nomes pNomes) const
    {
        return dataHoraDe(txt(pSecao, pNomes, u"0"_s));
    }
    QDate data(const QString &pSecao, Nomes pNomes) const
    {
        return dataHora(pSecao, pNomes).date();
    }
    /// Present and not empty.
    bool cheio(const QString &pSecao, const QString &pChave) const
    {
        return !m_ini.ReadString(pSecao, pChave, {}).isEmpty();
    }
    /// Present, not empty and not "FIM".
    bool tem(const QString &pSecao, const QString &pChave) const
    {
        const QString valor = m_ini.ReadString(pSecao, pChave, {});
        return !valor.isEmpty() && valor != fim;
    }
    /// The first of the names present, not empty and not "FIM".
    bool tem(const QString &pSecao, Nomes pNomes) const
    {
        const QString valor = txt(pSecao, pNomes, fim);
        return !valor.isEmpty() && valor != fim;
    }
    QString primeira(const QString &pPrimeira, const QString &pSegunda) const
    {
        return existe(pPrimeira) ? pPrimeira : pSegunda;
    }

private:
    const TMemIniFile &m_ini;
};

class Leitura
{
public:
    Leitura(const Fonte &pIni, TNFe &pNFe, const TNFeIniReader &pLeitor)
        : f(pIni)
        , nfe(pNFe)
        , leitor(pLeitor)
    {}

    void ler()
    {
        nfe.infNFe.Versao =
            f.dec(u"infNFe"_s, {u"versao"_s}, decimalOu(VersaoDFToStr(leitor.VersaoDF), 0));
        identificacao();
        referencias();
        emitente();
        avulsa();
        destinatario();
        local(u"Retirada"_s, nfe.Retirada);
        local(u"Entrega"_s, nfe.Entrega);
        autorizados();
        // section numbers have three digits: an item past 999 has no name of its own
        int numeroItem = 1;
        while (numeroItem <= 999 && item(numeroItem))
            ++numeroItem;
        totais();
        transporte();
        cobranca();
        pagamentos();
        fechamento();
    }

private:
    void identificacao();
    void referencias();
    void emitente();
    void avulsa();
    void destinatario();
    void local(const QString &pSecao, TLocal &pLocal);
    void autorizados();
    bool item(int pItem);
    void detalhesDoProduto(const QString &pN, TDetCollectionItem &pItem);
    void combustivel(const QString &pN, TComb &pComb);
    void impostos(const QString &pN, TImposto &pImposto);
    void icms(const QString &pSecao, TICMS &pICMS);
    void ibscbs(const QString &pN, TIBSCBS &pIBSCBS);
    void totais();
    void transporte();
    void cobranca();
    void pagamentos();
    void fechamento();

    const Fonte &f;
    TNFe &nfe;
    const TNFeIniReader &leitor;
};

void Leitura::identificacao()
{
    const QString s = f.primeira(u"Identificacao"_s, u"ide"_s);
    TIde &i = nfe.Ide;
    i.cNF = f.num(s, {u"cNF"_s, u"Codigo"_s});
    i.natOp = f.txt(s, {u"natOp"_s, u"NaturezaOperacao"_s});
    i.indPag = codigo(StrToIndicadorPagamento, f.txt(s, {u"indPag"_s, u"FormaPag"_s}, u"0"_s));
    i.modelo = f.num(s, {u"mod"_s, u"Modelo"_s}, 65);
    i.serie = f.num(s, {u"Serie"_s}, 1);
    i.nNF = f.num(s, {u"nNF"_s, u"Numero"_s});
    i.dEmi = f.dataHora(s, {u"dhEmi"_s, u"dEmi"_s, u"Emissao"_s});
    i.dSaiEnt = f.dataHora(s, {u"dhSaiEnt"_s, u"dSaiEnt"_s, u"Saida"_s});
    i.hSaiEnt = f.dataHora(s, {u"hSaiEnt"_s}).time();
    i.tpNF = codigo(StrToTipoNFe, f.txt(s, {u"tpNF"_s, u"Tipo"_s}, u"1"_s));
    i.idDest = codigo(StrToDestinoOperacao, f.txt(s, {u"idDest"_s}, u"1"_s));
    i.tpImp = codigo(StrToTipoImpressao, f.txt(s, {u"tpImp"_s}, u"1"_s));
    i.tpEmis = codigo(StrToTipoEmissao, f.txt(s, {u"tpEmis"_s}, QString::number(leitor.tpEmis)));
    i.tpAmb = codigo(StrToTipoAmbiente, f.txt(s, {u"tpAmb"_s}, QString::number(leitor.Ambiente)));
    i.finNFe = codigo(StrToFinalidadeNFe, f.txt(s, {u"finNFe"_s, u"Finalidade"_s}, u"0"_s));
    i.indFinal = codigo(StrToConsumidorFinal, f.txt(s, {u"indFinal"_s}, u"0"_s));
    i.indPres = codigo(StrToPresencaComprador, f.txt(s, {u"indPres"_s}, u"0"_s));
    i.indIntermed = codigo(StrToindIntermed, f.txt(s, {u"indIntermed"_s}));
    i.procEmi = codigo(StrToProcessoEmissao, f.txt(s, {u"procEmi"_s}, u"0"_s));
    i.verProc = f.txt(s, {u"verProc"_s}, u"RUDiNFe"_s);
    i.dhCont = f.dataHora(s, {u"dhCont"_s});
    i.xJust = f.txt(s, {u"xJust"_s});
    i.cMunFG = f.num(s, {u"cMunFG"_s});
    i.cMunFGIBS = f.num(s, {u"cMunFGIBS"_s});
    i.tpNFDebito = StrTotpNFDebito(f.txt(s, {u"tpNFDebito"_s}));
    i.tpNFCredito = StrTotpNFCredito(f.txt(s, {u"tpNFCredito"_s}));
    i.gCompraGov.pRedutor = f.dec(s, {u"pRedutor"_s});
    if (i.gCompraGov.pRedutor > 0)
        i.gCompraGov.tpEnteGov = StrTotpEnteGov(f.txt(s, {u"tpEnteGov"_s}));
}

void Leitura::referencias()
{
    for (int n = 1; n <= 999; ++n) {
        const QString s = u"NFref"_s + numeroIniReader(n, 3);
        QString tipo = f.txt(s, {u"Tipo"_s}).toUpper();
        if (tipo.isEmpty()) {
            static const std::pair<QString, QString> chaves[] = {
                {u"refNFe"_s, u"NFE"_s}, {u"refNFeSig"_s, u"NFE"_s}, {u"refCTe"_s, u"CTE"_s},
                {u"nECF"_s, u"ECF"_s},   {u"IE"_s, u"NFP"_s},        {u"CNPJ"_s, u"NF"_s}};
            for (const auto &[chave, tipoDaChave] : chaves)
                if (f.cheio(s, chave)) {
                    tipo = tipoDaChave;
                    break;
                }
            if (tipo.isEmpty())
                return;
        }
        TNFrefCollectionItem &r = nfe.Ide.NFref.New();
        if (tipo == u"NFE"_s || tipo == u"SAT"_s) {
            r.refNFe = f.txt(s, {u"refNFe"_s});
            r.refNFeSig = f.txt(s, {u"refNFeSig"_s});
        } else if (tipo == u"NF"_s) {
            r.RefNF.cUF = f.num(s, {u"cUF"_s});
            r.RefNF.AAMM = f.txt(s, {u"AAMM"_s});
            r.RefNF.CNPJ = f.txt(s, {u"CNPJ"_s});
            r.RefNF.modelo = f.num(s, {u"mod"_s, u"Modelo"_s});
            r.RefNF.serie = f.num(s, {u"Serie"_s});
            r.RefNF.nNF = f.num(s, {u"nNF"_s});
        } else if (tipo == u"NFP"_s) {
            r.RefNFP.cUF = f.num(s, {u"cUF"_s});
            r.RefNFP.AAMM = f.txt(s, {u"AAMM"_s});
            r.RefNFP.CNPJCPF = f.txt(s, {u"CNPJ"_s, u"CPF"_s, u"CNPJCPF"_s});
            r.RefNFP.IE = f.txt(s, {u"IE"_s});
            r.RefNFP.modelo = f.txt(s, {u"mod"_s, u"Modelo"_s});
            r.RefNFP.serie = f.num(s, {u"Serie"_s});
            r.RefNFP.nNF = f.num(s, {u"nNF"_s});
        } else if (tipo == u"CTE"_s) {
            r.refCTe = f.txt(s, {u"refCTe"_s});
        } else if (tipo == u"ECF"_s) {
            // "modelo" is the name the writer gives it
            r.RefECF.modelo =
                codigo(StrToECFModRef, f.txt(s, {u"mod"_s, u"ModECF"_s, u"modelo"_s}));
            r.RefECF.nECF = f.txt(s, {u"nECF"_s});
            r.RefECF.nCOO = f.txt(s, {u"nCOO"_s});
        }
    }
}

// The address keys the issuer and the recipient share.
void endereco(const Fonte &f, const QString &s, TEndereco &e)
{
    e.xLgr = f.txt(s, {u"xLgr"_s, u"Logradouro"_s});
    if (const QString nro = f.txt(s, {u"nro"_s, u"Numero"_s}); !nro.isEmpty())
        e.nro = nro;
    if (const QString xCpl = f.txt(s, {u"xCpl"_s, u"Complemento"_s}); !xCpl.isEmpty())
        e.xCpl = xCpl;
    e.xBairro = f.txt(s, {u"xBairro"_s, u"Bairro"_s});
    e.cMun = f.num(s, {u"cMun"_s, u"CidadeCod"_s});
    e.xMun = f.txt(s, {u"xMun"_s, u"Cidade"_s});
    e.UF = f.txt(s, {u"UF"_s});
    e.CEP = f.num(s, {u"CEP"_s});
    e.cPais = f.num(s, {u"cPais"_s, u"PaisCod"_s}, 1058);
    e.xPais = f.txt(s, {u"xPais"_s, u"Pais"_s}, u"BRASIL"_s);
    e.fone = f.txt(s, {u"Fone"_s});
}

void Leitura::emitente()
{
    const QString s = f.primeira(u"Emitente"_s, u"emit"_s);
    TEmit &e = nfe.Emit;
    e.CNPJCPF = f.txt(s, {u"CNPJ"_s, u"CNPJCPF"_s, u"CPF"_s});
    e.xNome = f.txt(s, {u"xNome"_s, u"Razao"_s});
    e.xFant = f.txt(s, {u"xFant"_s, u"Fantasia"_s});
    e.IE = f.txt(s, {u"IE"_s});
    e.IEST = f.txt(s, {u"IEST"_s});
    e.IM = f.txt(s, {u"IM"_s});
    e.CNAE = f.txt(s, {u"CNAE"_s});
    e.CRT = codigo(StrToCRT, f.txt(s, {u"CRT"_s}, u"3"_s));
    endereco(f, s, e.EnderEmit);
    const int uf = RUDiDFeUtil::UFParaCodigoUF(e.EnderEmit.UF);
    nfe.Ide.cUF = f.num(s, {u"cUF"_s}, uf == 99 ? 0 : uf);
    if (nfe.Ide.cMunFG == 0)
        nfe.Ide.cMunFG = f.num(s, {u"cMunFG"_s, u"CidadeCod"_s}, e.EnderEmit.cMun);
}

void Leitura::avulsa()
{
    const QString s = u"Avulsa"_s;
    if (!f.cheio(s, u"CNPJ"_s))
        return;
    TAvulsa &a = nfe.Avulsa;
    a.CNPJ = f.txt(s, {u"CNPJ"_s});
    a.xOrgao = f.txt(s, {u"xOrgao"_s});
    a.matr = f.txt(s, {u"matr"_s});
    a.xAgente = f.txt(s, {u"xAgente"_s});
    a.fone = f.txt(s, {u"fone"_s});
    a.UF = f.txt(s, {u"UF"_s});
    a.nDAR = f.txt(s, {u"nDAR"_s});
    a.dEmi = f.data(s, {u"dEmi"_s});
    a.vDAR = f.dec(s, {u"vDAR"_s});
    a.repEmi = f.txt(s, {u"repEmi"_s});
    a.dPag = f.data(s, {u"dPag"_s});
}

void Leitura::destinatario()
{
    const QString s = f.primeira(u"Destinatario"_s, u"dest"_s);
    TDest &d = nfe.Dest;
    d.idEstrangeiro = f.txt(s, {u"idEstrangeiro"_s});
    d.CNPJCPF = f.txt(s, {u"CNPJ"_s, u"CNPJCPF"_s, u"CPF"_s});
    d.xNome = f.txt(s, {u"xNome"_s, u"NomeRazao"_s});
    d.indIEDest = codigo(StrToindIEDest, f.txt(s, {u"indIEDest"_s}, u"1"_s));
    d.IE = f.txt(s, {u"IE"_s});
    d.IM = f.txt(s, {u"IM"_s});
    d.ISUF = f.txt(s, {u"ISUF"_s});
    d.Email = f.txt(s, {u"Email"_s});
    endereco(f, s, d.EnderDest);
}

void Leitura::local(const QString &s, TLocal &l)
{
    if (!f.cheio(s, u"xLgr"_s))
        return;
    l.CNPJCPF = f.txt(s, {u"CNPJ"_s, u"CPF"_s, u"CNPJCPF"_s});
    l.xNome = f.txt(s, {u"xNome"_s});
    l.xLgr = f.txt(s, {u"xLgr"_s});
    l.nro = f.txt(s, {u"nro"_s});
    l.xCpl = f.txt(s, {u"xCpl"_s});
    l.xBairro = f.txt(s, {u"xBairro"_s});
    l.cMun = f.num(s, {u"cMun"_s});
    l.xMun = f.txt(s, {u"xMun"_s});
    l.UF = f.txt(s, {u"UF"_s});
    l.CEP = f.num(s, {u"CEP"_s});
    l.cPais = f.num(s, {u"cPais"_s, u"PaisCod"_s}, 1058);
    l.xPais = f.txt(s, {u"xPais"_s, u"Pais"_s}, u"BRASIL"_s);
    l.fone = f.txt(s, {u"Fone"_s});
    l.Email = f.txt(s, {u"Email"_s});
    l.IE = f.txt(s, {u"IE"_s});
}

void Leitura::autorizados()
{
    for (int n = 1; n <= 99; ++n) {
        const Nomes chaves = {u"CNPJ"_s, u"CPF"_s, u"CNPJCPF"_s};
        QString documento = SoNumero(f.txt(u"autXML"_s + numeroIniReader(n, 3), chaves, fim));
        if (documento.isEmpty())
            documento = SoNumero(f.txt(u"autXML"_s + numeroIniReader(n, 2), chaves, fim));
        if (documento.isEmpty())
            return;
        nfe.autXML.New().CNPJCPF = documento;
    }
}

bool Leitura::item(int pItem)
{
    const QString n = numeroIniReader(pItem, 3);
    const QString s = f.primeira(u"Produto"_s + n, u"det"_s + n);
    const QString codigoDoProduto = f.txt(s, {u"cProd"_s, u"Codigo"_s}, fim);
    if (codigoDoProduto == fim)
        return false;
    TDetCollectionItem &item = nfe.Det.New();
    TProd &p = item.Prod;
    p.nItem = pItem;
    item.infAdProd = f.txt(s, {u"infAdProd"_s});
    p.cProd = f.txt(s, {u"cProd"_s, u"Codigo"_s});
    if (const QString cEAN = f.txt(s, {u"cEAN"_s, u"EAN"_s}); !cEAN.isEmpty())
        p.cEAN = cEAN;
    p.cBarra = f.txt(s, {u"cBarra"_s});
    p.xProd = f.txt(s, {u"xProd"_s, u"Descricao"_s});
    p.NCM = f.txt(s, {u"NCM"_s});
    p.CEST = f.txt(s, {u"CEST"_s});
    p.indEscala = codigo(StrToIndEscala, f.txt(s, {u"indEscala"_s}));
    p.CNPJFab = f.txt(s, {u"CNPJFab"_s});
    p.cBenef = f.txt(s, {u"cBenef"_s});
    p.EXTIPI = f.txt(s, {u"EXTIPI"_s});
    p.CFOP = f.txt(s, {u"CFOP"_s});
    p.uCom = f.txt(s, {u"uCom"_s, u"Unidade"_s});
    p.qCom = f.dec(s, {u"qCom"_s, u"Quantidade"_s});
    p.vUnCom = f.dec(s, {u"vUnCom"_s, u"ValorUnitario"_s});
    p.vProd = f.dec(s, {u"vProd"_s, u"ValorTotal"_s});
    if (const QString cEANTrib = f.txt(s, {u"cEANTrib"_s}); !cEANTrib.isEmpty())
        p.cEANTrib = cEANTrib;
    p.cBarraTrib = f.txt(s, {u"cBarraTrib"_s});
    p.uTrib = f.txt(s, {u"uTrib"_s}, p.uCom);
    p.qTrib = f.dec(s, {u"qTrib"_s}, p.qCom.paraDouble());
    p.vUnTrib = f.dec(s, {u"vUnTrib"_s}, p.vUnCom);
    p.vFrete = f.dec(s, {u"vFrete"_s});
    p.vSeg = f.dec(s, {u"vSeg"_s});
    p.vOutro = f.dec(s, {u"vOutro"_s});
    p.vDesc = f.dec(s, {u"vDesc"_s, u"ValorDesconto"_s});
    p.IndTot = codigo(StrToIndicadorTotal, f.txt(s, {u"indTot"_s}, u"1"_s));
    p.xPed = f.txt(s, {u"xPed"_s});
    p.nItemPed = f.txt(s, {u"nItemPed"_s});
    p.nFCI = f.txt(s, {u"nFCI"_s});
    p.nRECOPI = f.txt(s, {u"nRECOPI"_s});
    item.pDevol = f.dec(s, {u"pDevol"_s});
    item.vIPIDevol = f.dec(s, {u"vIPIDevol"_s});
    item.Imposto.vTotTrib = f.dec(s, {u"vTotTrib"_s});
    item.vItem = f.dec(s, {u"vItem"_s});

    detalhesDoProduto(n, item);
    impostos(n, item.Imposto);

    const QString obsCont = u"obsContItem"_s + n;
    item.obsCont.xCampo = f.txt(obsCont, {u"xCampo"_s});
    item.obsCont.xTexto = f.txt(obsCont, {u"xTexto"_s});
    const QString obsFisco = u"obsFiscoItem"_s + n;
    item.obsFisco.xCampo = f.txt(obsFisco, {u"xCampo"_s});
    item.obsFisco.xTexto = f.txt(obsFisco, {u"xTexto"_s});
    if (const QString s2 = u"DFeReferenciado"_s + n; f.existe(s2)) {
        item.DFeReferenciado.chaveAcesso = f.txt(s2, {u"chaveAcesso"_s});
        item.DFeReferenciado.nItem = f.num(s2, {u"nItem"_s});
    }
    return true;
}

void Leitura::detalhesDoProduto(const QString &n, TDetCollectionItem &pItem)
{
    TProd &p = pItem.Prod;
    for (int k = 1; k <= 9; ++k) {
        const QString s = u"gCred"_s + n + numeroIniReader(k, 1);
        if (!f.cheio(s, u"cCredPresumido"_s))
            break;
        TCredPresumidoCollectionItem &c = p.CredPresumido.New();
        c.cCredPresumido = f.txt(s, {u"cCredPresumido"_s});
        c.pCredPresumido = f.dec(s, {u"pCredPresumido"_s});
        c.vCredPresumido = f.dec(s, {u"vCredPresumido"_s});
    }
    for (int k = 1; k <= 999; ++k) {
        const QString s = u"NVE"_s + n + numeroIniReader(k, 3);
        if (!f.cheio(s, u"NVE"_s))
            break;
        p.NVE.New().NVE = f.txt(s, {u"NVE"_s});
    }
    for (int k = 1; k <= 999; ++k) {
        const QString s = u"rastro"_s + n + numeroIniReader(k, 3);
        if (!f.cheio(s, u"nLote"_s))
            break;
        TRastroCollectionItem &r = p.rastro.New();
        r.nLote = f.txt(s, {u"nLote"_s});
        r.qLote = f.dec(s, {u"qLote"_s});
        r.dFab = f.data(s, {u"dFab"_s});
        r.dVal = f.data(s, {u"dVal"_s});
        r.cAgreg = f.txt(s, {u"cAgreg"_s});
    }
    for (int k = 1; k <= 999; ++k) {
        const QString d = numeroIniReader(k, 3);
        const QString s = u"DI"_s + n + d;
        // here the older name wins
        if (f.txt(s, {u"NumeroDI"_s, u"nDi"_s}).isEmpty())
            break;
        TDICollectionItem &di = p.DI.New();
        di.nDi = f.txt(s, {u"NumeroDI"_s, u"nDi"_s});
        di.dDi = f.data(s, {u"dDi"_s, u"DataRegistroDI"_s});
        di.xLocDesemb = f.txt(s, {u"xLocDesemb"_s, u"LocalDesembaraco"_s});
        di.UFDesemb = f.txt(s, {u"UFDesemb"_s, u"UFDesembaraco"_s});
        di.dDesemb = f.data(s, {u"dDesemb"_s, u"DataDesembaraco"_s});
        di.tpViaTransp = codigo(StrToTipoViaTransp, f.txt(s, {u"tpViaTransp"_s}));
        di.vAFRMM = f.dec(s, {u"vAFRMM"_s});
        di.tpIntermedio = codigo(StrToTipoIntermedio, f.txt(s, {u"tpIntermedio"_s}));
        di.CNPJ = f.txt(s, {u"CNPJ"_s});
        di.UFTerceiro = f.txt(s, {u"UFTerceiro"_s});
        di.cExportador = f.txt(s, {u"cExportador"_s, u"CodigoExportador"_s});
        for (int a = 1; a <= 999; ++a) {
            const QString sa = f.primeira(u"LADI"_s + n + d + numeroIniReader(a, 3),
                                          u"adi"_s + n + d + numeroIniReader(a, 3));
            const QString nAdicao = f.txt(sa, {u"nAdicao"_s, u"NumeroAdicao"_s}, fim);
            if (nAdicao == fim || nAdicao.isEmpty())
                break;
            TAdiCollectionItem &adi = di.adi.New();
            adi.nAdicao = inteiroEstrito(nAdicao);
            adi.nSeqAdi = f.num(sa, {u"nSeqAdi"_s}, a);
            adi.cFabricante = f.txt(sa, {u"cFabricante"_s, u"CodigoFabricante"_s});
            adi.vDescDI = f.dec(sa, {u"vDescDI"_s, u"DescontoADI"_s});
            adi.nDraw = f.txt(sa, {u"nDraw"_s});
        }
    }
    for (int k = 1; k <= 999; ++k) {
        const QString s = u"detExport"_s + n + numeroIniReader(k, 3);
        if (!f.tem(s, u"nRE"_s) && !f.tem(s, u"chNFe"_s) && !f.tem(s, u"nDraw"_s))
            break;
        TdetExportCollectionItem &e = p.detExport.New();
        e.nDraw = f.txt(s, {u"nDraw"_s});
        e.nRE = f.txt(s, {u"nRE"_s});
        e.chNFe = f.txt(s, {u"chNFe"_s});
        e.qExport = f.dec(s, {u"qExport"_s});
    }
    if (const QString s = u"impostoDevol"_s + n; f.tem(s, u"pDevol"_s)) {
        pItem.pDevol = f.dec(s, {u"pDevol"_s});
        pItem.vIPIDevol = f.dec(s, {u"vIPIDevol"_s});
    }
    if (const QString s = f.primeira(u"Veiculo"_s + n, u"veicProd"_s + n); f.tem(s, u"Chassi"_s)) {
        TveicProd &v = p.veicProd;
        v.tpOP = codigo(StrToTipoOperacao, f.txt(s, {u"tpOP"_s}, u"0"_s));
        v.chassi = f.txt(s, {u"Chassi"_s});
        v.cCor = f.txt(s, {u"cCor"_s});
        v.xCor = f.txt(s, {u"xCor"_s});
        v.pot = f.txt(s, {u"pot"_s});
        v.Cilin = f.txt(s, {u"Cilin"_s, u"CM3"_s});
        v.pesoL = f.txt(s, {u"pesoL"_s});
        v.pesoB = f.txt(s, {u"pesoB"_s});
        v.nSerie = f.txt(s, {u"nSerie"_s});
        v.tpComb = f.txt(s, {u"tpComb"_s});
        v.nMotor = f.txt(s, {u"nMotor"_s});
        v.CMT = f.txt(s, {u"CMT"_s, u"CMKG"_s});
        v.dist = f.txt(s, {u"dist"_s});
        v.anoMod = f.num(s, {u"anoMod"_s});
        v.anoFab = f.num(s, {u"anoFab"_s});
        v.tpPint = f.txt(s, {u"tpPint"_s});
        v.tpVeic = f.num(s, {u"tpVeic"_s});
        v.espVeic = f.num(s, {u"espVeic"_s});
        v.VIN = f.txt(s, {u"VIN"_s});
        v.condVeic = codigo(StrToCondicaoVeiculo, f.txt(s, {u"condVeic"_s}, u"1"_s));
        v.cMod = f.txt(s, {u"cMod"_s});
        v.cCorDENATRAN = f.txt(s, {u"cCorDENATRAN"_s});
        v.lota = f.num(s, {u"lota"_s});
        v.tpRest = f.num(s, {u"tpRest"_s});
    }
    for (int k = 1; k <= 999; ++k) {
        const QString s = f.primeira(u"Medicamento"_s + n + numeroIniReader(k, 3),
                                     u"med"_s + n + numeroIniReader(k, 3));
        if (!f.tem(s, u"cProdANVISA"_s))
            break;
        TMedCollectionItem &m = p.med.New();
        m.nLote = f.txt(s, {u"nLote"_s});
        m.cProdANVISA = f.txt(s, {u"cProdANVISA"_s});
        m.xMotivoIsencao = f.txt(s, {u"xMotivoIsencao"_s});
        m.qLote = f.dec(s, {u"qLote"_s});
        m.dFab = f.data(s, {u"dFab"_s});
        m.dVal = f.data(s, {u"dVal"_s});
        m.vPMC = f.dec(s, {u"vPMC"_s});
    }
    for (int k = 1; k <= 999; ++k) {
        const QString s = u"Arma"_s + n + numeroIniReader(k, 3);
        if (!f.tem(s, u"nSerie"_s))
            break;
        TArmaCollectionItem &a = p.arma.New();
        a.tpArma = codigo(StrToTipoArma, f.txt(s, {u"tpArma"_s}, u"0"_s));
        a.nSerie = f.txt(s, {u"nSerie"_s});
        a.nCano = f.txt(s, {u"nCano"_s});
        a.descr = f.txt(s, {u"descr"_s});
    }
    combustivel(n, p.comb);
}

void Leitura::combustivel(const QString &n, TComb &c)
{
    const QString s = f.primeira(u"Combustivel"_s + n, u"comb"_s + n);
    if (!f.tem(s, u"cProdANP"_s))
        return;
    c.cProdANP = f.num(s, {u"cProdANP"_s});
    c.pMixGN = f.dec(s, {u"pMixGN"_s});
    c.descANP = f.txt(s, {u"descANP"_s});
    c.pGLP = f.dec(s, {u"pGLP"_s});
    c.pGNn = f.dec(s, {u"pGNn"_s});
    c.pGNi = f.dec(s, {u"pGNi"_s});
    c.vPart = f.dec(s, {u"vPart"_s});
    c.CODIF = f.txt(s, {u"CODIF"_s});
    c.qTemp = f.dec(s, {u"qTemp"_s});
    c.UFcons = f.txt(s, {u"UFCons"_s});
    c.pBio = f.dec(s, {u"pBio"_s});
    for (int k = 1; k <= 99; ++k) {
        const QString so = u"origComb"_s + n + numeroIniReader(k, 2);
        if (!f.tem(so, u"cUFOrig"_s))
            break;
        TorigCombCollectionItem &o = c.origComb.New();
        o.indImport = codigo(StrToindImport, f.txt(so, {u"indImport"_s}, u"0"_s));
        o.cUFOrig = f.num(so, {u"cUFOrig"_s});
        o.pOrig = f.dec(so, {u"pOrig"_s});
    }
    const QString cide = u"CIDE"_s + n;
    c.CIDE.qBCProd = f.dec(cide, {u"qBCprod"_s});
    c.CIDE.vAliqProd = f.dec(cide, {u"vAliqProd"_s});
    c.CIDE.vCIDE = f.dec(cide, {u"vCIDE"_s});
    const QString enc = u"encerrante"_s + n;
    c.encerrante.nBico = f.num(enc, {u"nBico"_s});
    c.encerrante.nBomba = f.num(enc, {u"nBomba"_s});
    c.encerrante.nTanque = f.num(enc, {u"nTanque"_s});
    c.encerrante.vEncIni = f.dec(enc, {u"vEncIni"_s});
    c.encerrante.vEncFin = f.dec(enc, {u"vEncFin"_s});
    const QString icms = u"ICMSComb"_s + n;
    c.ICMS.vBCICMS = f.dec(icms, {u"vBCICMS"_s});
    c.ICMS.vICMS = f.dec(icms, {u"vICMS"_s});
    c.ICMS.vBCICMSST = f.dec(icms, {u"vBCICMSST"_s});
    c.ICMS.vICMSST = f.dec(icms, {u"vICMSST"_s});
    if (const QString si = u"ICMSInter"_s + n; f.tem(si, u"vBCICMSSTDest"_s)) {
        c.ICMSInter.vBCICMSSTDest = f.dec(si, {u"vBCICMSSTDest"_s});
        c.ICMSInter.vICMSSTDest = f.dec(si, {u"vICMSSTDest"_s});
    }
    if (const QString sc = u"ICMSCons"_s + n; f.tem(sc, u"vBCICMSSTCons"_s)) {
        c.ICMSCons.vBCICMSSTCons = f.dec(sc, {u"vBCICMSSTCons"_s});
        c.ICMSCons.vICMSSTCons = f.dec(sc, {u"vICMSSTCons"_s});
        c.ICMSCons.UFcons = f.txt(sc, {u"UFCons"_s});
    }
}

void Leitura::icms(const QString &s, TICMS &i)
{
    i.orig = codigo(StrToOrigemMercadoria, f.txt(s, {u"orig"_s, u"Origem"_s}, u"0"_s));
    i.CST = codigo(StrToCSTICMS, f.txt(s, {u"CST"_s}, u"00"_s));
    i.CSOSN = codigo(StrToCSOSNIcms, f.txt(s, {u"CSOSN"_s}));
    i.modBC = codigo(StrToDeterminacaoBaseIcms, f.txt(s, {u"modBC"_s, u"Modalidade"_s}, u"0"_s));
    i.pRedBC = f.dec(s, {u"pRedBC"_s, u"PercentualReducao"_s});
    i.cBenefRBC = f.txt(s, {u"cBenefRBC"_s});
    i.vBC = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
    i.pICMS = f.dec(s, {u"pICMS"_s, u"Aliquota"_s});
    i.vICMS = f.dec(s, {u"vICMS"_s, u"Valor"_s});
    i.vBCFCP = f.dec(s, {u"vBCFCP"_s, u"ValorBaseFCP"_s});
    i.pFCP = f.dec(s, {u"pFCP"_s, u"PercentualFCP"_s});
    i.vFCP = f.dec(s, {u"vFCP"_s, u"ValorFCP"_s});
    i.modBCST =
        codigo(StrToDeterminacaoBaseIcmsST, f.txt(s, {u"modBCST"_s, u"ModalidadeST"_s}, u"0"_s));
    i.pMVAST = f.dec(s, {u"pMVAST"_s, u"PercentualMargemST"_s});
    i.pRedBCST = f.dec(s, {u"pRedBCST"_s, u"PercentualReducaoST"_s});
    i.vBCST = f.dec(s, {u"vBCST"_s, u"ValorBaseST"_s});
    i.pICMSST = f.dec(s, {u"pICMSST"_s, u"AliquotaST"_s});
    i.vICMSST = f.dec(s, {u"vICMSST"_s, u"ValorST"_s});
    i.vBCFCPST = f.dec(s, {u"vBCFCPST"_s, u"ValorBaseFCPST"_s});
    i.pFCPST = f.dec(s, {u"pFCPST"_s, u"PercentualFCPST"_s});
    i.vFCPST = f.dec(s, {u"vFCPST"_s, u"ValorFCPST"_s});
    i.UFST = f.txt(s, {u"UFST"_s});
    i.pBCOp = f.dec(s, {u"pBCOp"_s});
    i.vBCSTRet = f.dec(s, {u"vBCSTRet"_s});
    i.pST = f.dec(s, {u"pST"_s});
    i.vICMSSTRet = f.dec(s, {u"vICMSSTRet"_s});
    i.vBCFCPSTRet = f.dec(s, {u"vBCFCPSTRet"_s, u"ValorBaseFCPSTRes"_s});
    i.pFCPSTRet = f.dec(s, {u"pFCPSTRet"_s, u"PercentualFCPSTRet"_s});
    i.vFCPSTRet = f.dec(s, {u"vFCPSTRet"_s, u"ValorFCPSTRet"_s});
    i.motDesICMS = codigo(StrToMotivoDesoneracaoICMS, f.txt(s, {u"motDesICMS"_s}, u"0"_s));
    i.pCredSN = f.dec(s, {u"pCredSN"_s});
    i.vCredICMSSN = f.dec(s, {u"vCredICMSSN"_s});
    i.vBCSTDest = f.dec(s, {u"vBCSTDest"_s});
    i.vICMSSTDest = f.dec(s, {u"vICMSSTDest"_s});
    i.vICMSDeson = f.dec(s, {u"vICMSDeson"_s});
    i.vICMSOp = f.dec(s, {u"vICMSOp"_s});
    i.pDif = f.dec(s, {u"pDif"_s});
    i.vICMSDif = f.dec(s, {u"vICMSDif"_s});
    i.pRedBCEfet = f.dec(s, {u"pRedBCEfet"_s});
    i.vBCEfet = f.dec(s, {u"vBCEfet"_s});
    i.pICMSEfet = f.dec(s, {u"pICMSEfet"_s});
    i.vICMSEfet = f.dec(s, {u"vICMSEfet"_s});
    i.vICMSSubstituto = f.dec(s, {u"vICMSSubstituto"_s});
    i.vICMSSTDeson = f.dec(s, {u"vICMSSTDeson"_s});
    i.motDesICMSST = codigo(StrToMotivoDesoneracaoICMS, f.txt(s, {u"motDesICMSST"_s}, u"0"_s));
    i.pFCPDif = f.dec(s, {u"pFCPDif"_s});
    i.vFCPDif = f.dec(s, {u"vFCPDif"_s});
    i.vFCPEfet = f.dec(s, {u"vFCPEfet"_s});
    i.adRemICMS = f.dec(s, {u"adRemICMS"_s});
    i.vICMSMono = f.dec(s, {u"vICMSMono"_s});
    i.adRemICMSReten = f.dec(s, {u"adRemICMSReten"_s});
    i.vICMSMonoReten = f.dec(s, {u"vICMSMonoReten"_s});
    i.vICMSMonoDif = f.dec(s, {u"vICMSMonoDif"_s});
    i.adRemICMSRet = f.dec(s, {u"adRemICMSRet"_s});
    i.vICMSMonoRet = f.dec(s, {u"vICMSMonoRet"_s});
    i.qBCMono = f.dec(s, {u"qBCMono"_s});
    i.qBCMonoReten = f.dec(s, {u"qBCMonoReten"_s});
    i.pRedAdRem = f.dec(s, {u"pRedAdRem"_s});
    i.motRedAdRem = codigo(StrTomotRedAdRem, f.txt(s, {u"motRedAdRem"_s}, u"0"_s));
    i.qBCMonoRet = f.dec(s, {u"qBCMonoRet"_s});
    i.vICMSMonoOp = f.dec(s, {u"vICMSMonoOp"_s});
    i.indDeduzDeson = codigo(StrToIndicadorEx, f.txt(s, {u"indDeduzDeson"_s}));
}

void Leitura::impostos(const QString &n, TImposto &imp)
{
    const QString sIcms = u"ICMS"_s + n;
    QString cst = f.txt(sIcms, {u"CST"_s}, fim);
    if (cst == fim || cst.isEmpty())
        cst = f.txt(sIcms, {u"CSOSN"_s}, fim);
    if (cst != fim && !cst.isEmpty())
        icms(sIcms, imp.ICMS);

    if (const QString s = u"ICMSUFDest"_s + n; f.tem(s, u"vBCUFDest"_s)) {
        TICMSUFDest &u = imp.ICMSUFDest;
        u.vBCUFDest = f.dec(s, {u"vBCUFDest"_s});
        u.vBCFCPUFDest = f.dec(s, {u"vBCFCPUFDest"_s});
        u.pFCPUFDest = f.dec(s, {u"pFCPUFDest"_s});
        u.pICMSUFDest = f.dec(s, {u"pICMSUFDest"_s});
        u.pICMSInter = f.dec(s, {u"pICMSInter"_s});
        u.pICMSInterPart = f.dec(s, {u"pICMSInterPart"_s});
        u.vFCPUFDest = f.dec(s, {u"vFCPUFDest"_s});
        u.vICMSUFDest = f.dec(s, {u"vICMSUFDest"_s});
        u.vICMSUFRemet = f.dec(s, {u"vICMSUFRemet"_s});
    }
    if (const QString s = u"IPI"_s + n; f.tem(s, u"CST"_s)) {
        TIPI &i = imp.IPI;
        bool conhecido = false;
        i.CST = StrToCstIpi(conhecido, f.txt(s, {u"CST"_s}));
        if (conhecido) {
            i.clEnq = f.txt(s, {u"clEnq"_s, u"ClasseEnquadramento"_s});
            i.CNPJProd = f.txt(s, {u"CNPJProd"_s, u"CNPJProdutor"_s});
            i.cSelo = f.txt(s, {u"cSelo"_s, u"CodigoSeloIPI"_s});
            i.qSelo = f.num(s, {u"qSelo"_s, u"QuantidadeSelos"_s});
            i.cEnq = f.txt(s, {u"cEnq"_s, u"CodigoEnquadramento"_s});
            i.vBC = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
            i.qUnid = f.dec(s, {u"qUnid"_s, u"Quantidade"_s});
            i.vUnid = f.dec(s, {u"vUnid"_s, u"ValorUnidade"_s});
            i.pIPI = f.dec(s, {u"pIPI"_s, u"Aliquota"_s});
            i.vIPI = f.dec(s, {u"vIPI"_s, u"Valor"_s});
        }
    }
    if (const QString s = u"II"_s + n; f.tem(s, {u"vBC"_s, u"ValorBase"_s})) {
        imp.II.vBc = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
        imp.II.vDespAdu = f.dec(s, {u"vDespAdu"_s, u"ValorDespAduaneiras"_s});
        imp.II.vII = f.dec(s, {u"vII"_s, u"ValorII"_s});
        imp.II.vIOF = f.dec(s, {u"vIOF"_s, u"ValorIOF"_s});
    }
    if (const QString s = u"PIS"_s + n; f.tem(s, u"CST"_s)) {
        TPIS &p = imp.PIS;
        bool conhecido = false;
        p.CST = StrToCstPis(conhecido, f.txt(s, {u"CST"_s}));
        if (conhecido) {
            p.vBC = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
            p.pPIS = f.dec(s, {u"pPIS"_s, u"Aliquota"_s});
            p.qBCProd = f.dec(s, {u"qBCProd"_s, u"Quantidade"_s});
            p.vAliqProd = f.dec(s, {u"vAliqProd"_s, u"ValorAliquota"_s});
            p.vPIS = f.dec(s, {u"vPIS"_s, u"Valor"_s});
        }
    }
    // the base or the quantity, under the old names or else the new ones
    const auto baseOuQuantidade = [this](const QString &s) {
        QString teste = f.txt(s, {u"ValorBase"_s}, u"F"_s) + f.txt(s, {u"Quantidade"_s}, u"IM"_s);
        if (teste == fim)
            teste = f.txt(s, {u"vBC"_s}, u"F"_s) + f.txt(s, {u"qBCProd"_s}, u"IM"_s);
        return teste != fim && !teste.isEmpty();
    };
    if (const QString s = u"PISST"_s + n; baseOuQuantidade(s)) {
        TPISST &p = imp.PISST;
        p.vBc = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
        p.pPis = f.dec(s, {u"pPis"_s, u"AliquotaPerc"_s});
        p.qBCProd = f.dec(s, {u"qBCProd"_s, u"Quantidade"_s});
        p.vAliqProd = f.dec(s, {u"vAliqProd"_s, u"AliquotaValor"_s});
        p.vPIS = f.dec(s, {u"vPIS"_s, u"ValorPISST"_s});
        p.indSomaPISST = codigo(StrToIndSomaPISST, f.txt(s, {u"indSomaPISST"_s}));
    }
    if (const QString s = u"COFINS"_s + n; f.tem(s, u"CST"_s)) {
        TCOFINS &c = imp.COFINS;
        bool conhecido = false;
        c.CST = StrToCstCofins(conhecido, f.txt(s, {u"CST"_s}));
        if (conhecido) {
            c.vBC = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
            c.pCOFINS = f.dec(s, {u"pCOFINS"_s, u"Aliquota"_s});
            c.qBCProd = f.dec(s, {u"qBCProd"_s, u"Quantidade"_s});
            c.vAliqProd = f.dec(s, {u"vAliqProd"_s, u"ValorAliquota"_s});
            c.vCOFINS = f.dec(s, {u"vCOFINS"_s, u"Valor"_s});
        }
    }
    if (const QString s = u"COFINSST"_s + n; baseOuQuantidade(s)) {
        TCOFINSST &c = imp.COFINSST;
        c.vBC = f.dec(s, {u"vBC"_s, u"ValorBase"_s});
        c.pCOFINS = f.dec(s, {u"pCOFINS"_s, u"AliquotaPerc"_s});
        c.qBCProd = f.dec(s, {u"qBCProd"_s, u"Quantidade"_s});
        c.vAliqProd = f.dec(s, {u"vAliqProd"_s, u"AliquotaValor"_s});
        c.vCOFINS = f.dec(s, {u"vCOFINS"_s, u"ValorCOFINSST"_s});
        c.indSomaCOFINSST = codigo(StrToIndSomaCOFINSST, f.txt(s, {u"indSomaCOFINSST"_s}));
    }
    {
        const QString s = u"ISSQN"_s + n;
        // here the older name wins
        QString base = f.txt(s, {u"ValorBase"_s, u"vBC"_s}, fim);
        if (base == fim)
            base = f.txt(s, {u"vBC"_s}, fim);
        if (base != fim && !base.isEmpty() && decimalOu(base, 0) > 0) {
            TISSQN &i = imp.ISSQN;
            i.vBC = decimalOu(base, 0);
            i.vAliq = f.dec(s, {u"vAliq"_s, u"Aliquota"_s});
            i.vISSQN = f.dec(s, {u"vISSQN"_s, u"ValorISSQN"_s});
            i.cMunFG = inteiroEstrito(f.txt(s, {u"cMunFG"_s, u"MunicipioFatoGerador"_s}));
            i.cListServ = f.txt(s, {u"cListServ"_s, u"CodigoServico"_s});
            i.cSitTrib = codigo(StrToISSQNcSitTrib, f.txt(s, {u"cSitTrib"_s}));
            i.vDeducao = f.dec(s, {u"vDeducao"_s, u"ValorDeducao"_s});
            i.vOutro = f.dec(s, {u"vOutro"_s, u"ValorOutro"_s});
            i.vDescIncond = f.dec(s, {u"vDescIncond"_s, u"ValorDescontoIncondicional"_s});
            i.vDescCond = f.dec(s, {u"vDescCond"_s, u"vDescontoCondicional"_s});
            i.vISSRet = f.dec(s, {u"vISSRet"_s, u"ValorISSRetido"_s});
            i.indISS = codigo(StrToindISS, f.txt(s, {u"indISS"_s}));
            i.cServico = f.txt(s, {u"cServico"_s});
            i.cMun = f.num(s, {u"cMun"_s});
            i.cPais = f.num(s, {u"cPais"_s}, 1058);
            i.nProcesso = f.txt(s, {u"nProcesso"_s});
            i.indIncentivo = codigo(StrToindIncentivo, f.txt(s, {u"indIncentivo"_s}));
        }
    }
    if (const QString s = u"IS"_s + n; f.existe(s)) {
        TgIS &i = imp.ISel;
        i.CSTIS = f.num(s, {u"CSTIS"_s});
        i.cClassTribIS = f.num(s, {u"cClassTribIS"_s});
        i.vBCIS = f.dec(s, {u"vBCIS"_s});
        i.pIS = f.dec(s, {u"pIS"_s});
        i.pISEspec = f.dec(s, {u"pISEspec"_s});
        i.uTrib = f.txt(s, {u"uTrib"_s});
        i.qTrib = f.dec(s, {u"qTrib"_s});
        i.vIS = f.dec(s, {u"vIS"_s});
    }
    ibscbs(n, imp.IBSCBS);
}

void Leitura::ibscbs(const QString &n, TIBSCBS &t)
{
    const QString s = u"IBSCBS"_s + n;
    if (!f.existe(s))
        return;
    t.CST = f.num(s, {u"CST"_s});
    t.cClassTrib = f.num(s, {u"cClassTrib"_s});
    if (const QString sg = u"gIBSCBS"_s + n; f.existe(sg)) {
        TgIBSCBS &g = t.gIBSCBS;
        g.vBC = f.dec(sg, {u"vBC"_s});
        if (const QString su = u"gIBSUF"_s + n; f.existe(su)) {
            g.gIBSUF.pIBSUF = f.dec(su, {u"pIBSUF"_s});
            g.gIBSUF.vIBSUF = f.dec(su, {u"vIBSUF"_s});
            g.gIBSUF.gDif.pDif = f.dec(su, {u"pDif"_s});
            g.gIBSUF.gDif.vDif = f.dec(su, {u"vDif"_s});
            g.gIBSUF.gDevTrib.vDevTrib = f.dec(su, {u"vDevTrib"_s});
            g.gIBSUF.gRed.pRedAliq = f.dec(su, {u"pRedAliq"_s});
            g.gIBSUF.gRed.pAliqEfet = f.dec(su, {u"pAliqEfet"_s});
        }
        const auto grupo = [this](const QString &sx, TgDifCBS &dif, TgDevTrib &dev, TgRed &red) {
            dif.pDif = f.dec(sx, {u"pDif"_s});
            dif.vCBSOp = f.dec(sx, {u"vCBSOp"_s});
            dif.vDif = f.dec(sx, {u"vDif"_s});
            dev.vDevTrib = f.dec(sx, {u"vDevTrib"_s});
            red.pRedAliq = f.dec(sx, {u"pRedAliq"_s});
            red.pAliqEfet = f.dec(sx, {u"pAliqEfet"_s});
        };
        if (const QString sm = u"gIBSMun"_s + n; f.existe(sm)) {
            g.gIBSMun.pIBSMun = f.dec(sm, {u"pIBSMun"_s});
            g.gIBSMun.vIBSMun = f.dec(sm, {u"vIBSMun"_s});
            grupo(sm, g.gIBSMun.gDif, g.gIBSMun.gDevTrib, g.gIBSMun.gRed);
        }
        if (const QString sc = u"gCBS"_s + n; f.existe(sc)) {
            g.gCBS.pCBS = f.dec(sc, {u"pCBS"_s});
            g.gCBS.vCBS = f.dec(sc, {u"vCBS"_s});
            grupo(sc, g.gCBS.gDif, g.gCBS.gDevTrib, g.gCBS.gRed);
        }
        if (const QString sr = u"gTribRegular"_s + n; f.existe(sr)) {
            TgTribRegular &r = g.gTribRegular;
            r.CSTReg = f.num(sr, {u"CSTReg"_s});
            r.cClassTribReg = f.num(sr, {u"cClassTribReg"_s});
            r.pAliqEfetRegIBSUF = f.dec(sr, {u"pAliqEfetRegIBSUF"_s});
            r.vTribRegIBSUF = f.dec(sr, {u"vTribRegIBSUF"_s});
            r.pAliqEfetRegIBSMun = f.dec(sr, {u"pAliqEfetRegIBSMun"_s});
            r.vTribRegIBSMun = f.dec(sr, {u"vTribRegIBSMun"_s});
            r.pAliqEfetRegCBS = f.dec(sr, {u"pAliqEfetRegCBS"_s});
            r.vTribRegCBS = f.dec(sr, {u"vTribRegCBS"_s});
        }
        const auto credito = [this](const QString &sx, TgIBSCBSCredPres &c) {
            if (!f.existe(sx))
                return;
            c.cCredPres = f.num(sx, {u"cCredPres"_s});
            c.pCredPres = f.dec(sx, {u"pCredPres"_s});
            c.vCredPres = f.dec(sx, {u"vCredPres"_s});
            c.vCredPresCondSus = f.dec(sx, {u"vCredPresCondSus"_s});
        };
        credito(u"gIBSCredPres"_s + n, g.gIBSCredPres);
        credito(u"gCBSCredPres"_s + n, g.gCBSCredPres);
    }
    if (const QString sm = u"gIBSCBSMono"_s + n; f.existe(sm)) {
        TgIBSCBSMono &m = t.gIBSCBSMono;
        double *const campos[] = {&m.qBCMono,       &m.adRemIBS,        &m.adRemCBS,
                                  &m.vIBSMono,      &m.vCBSMono,        &m.qBCMonoReten,
                                  &m.adRemIBSReten, &m.vIBSMonoReten,   &m.adRemCBSReten,
                                  &m.vCBSMonoReten, &m.qBCMonoRet,      &m.adRemIBSRet,
                                  &m.vIBSMonoRet,   &m.adRemCBSRet,     &m.vCBSMonoRet,
                                  &m.pDifIBS,       &m.vIBSMonoDif,     &m.pDifCBS,
                                  &m.vCBSMonoDif,   &m.vTotIBSMonoItem, &m.vTotCBSMonoItem};
        static const QString nomes[] = {
            u"qBCMono"_s,        u"adRemIBS"_s,      u"adRemCBS"_s,      u"vIBSMono"_s,
            u"vCBSMono"_s,       u"qBCMonoReten"_s,  u"adRemIBSReten"_s, u"vIBSMonoReten"_s,
            u"adRemCBSReten"_s,  u"vCBSMonoReten"_s, u"qBCMonoRet"_s,    u"adRemIBSRet"_s,
            u"vIBSMonoRet"_s,    u"adRemCBSRet"_s,   u"vCBSMonoRet"_s,   u"pDifIBS"_s,
            u"vIBSMonoDif"_s,    u"pDifCBS"_s,       u"vCBSMonoDif"_s,   u"vTotIBSMonoItem"_s,
            u"vTotCBSMonoItem"_s};
        for (std::size_t i = 0; i < std::size(nomes); ++i)
            *campos[i] = f.dec(sm, {nomes[i]});
    }
}

void Leitura::totais()
{
    const QString s = u"Total"_s;
    TICMSTot &t = nfe.Total.ICMSTot;
    t.vBC = f.dec(s, {u"vBC"_s, u"BaseICMS"_s});
    t.vICMS = f.dec(s, {u"vICMS"_s, u"ValorICMS"_s});
    t.vICMSDeson = f.dec(s, {u"vICMSDeson"_s});
    t.vFCP = f.dec(s, {u"vFCP"_s, u"ValorFCP"_s});
    t.vBCST = f.dec(s, {u"vBCST"_s, u"BaseICMSSubstituicao"_s});
    t.vST = f.dec(s, {u"vST"_s, u"ValorICMSSubstituicao"_s});
    t.vFCPST = f.dec(s, {u"vFCPST"_s, u"ValorFCPST"_s});
    t.vFCPSTRet = f.dec(s, {u"vFCPSTRet"_s, u"ValorFCPSTRet"_s});
    t.qBCMono = f.dec(s, {u"qBCMono"_s});
    t.vICMSMono = f.dec(s, {u"vICMSMono"_s});
    t.qBCMonoReten = f.dec(s, {u"qBCMonoReten"_s});
    t.vICMSMonoReten = f.dec(s, {u"vICMSMonoReten"_s});
    t.qBCMonoRet = f.dec(s, {u"qBCMonoRet"_s});
    t.vICMSMonoRet = f.dec(s, {u"vICMSMonoRet"_s});
    t.vProd = f.dec(s, {u"vProd"_s, u"ValorProduto"_s});
    t.vFrete = f.dec(s, {u"vFrete"_s, u"ValorFrete"_s});
    t.vSeg = f.dec(s, {u"vSeg"_s, u"ValorSeguro"_s});
    t.vDesc = f.dec(s, {u"vDesc"_s, u"ValorDesconto"_s});
    t.vII = f.dec(s, {u"vII"_s, u"ValorII"_s});
    t.vIPI = f.dec(s, {u"vIPI"_s, u"ValorIPI"_s});
    t.vIPIDevol = f.dec(s, {u"vIPIDevol"_s, u"ValorIPIDevol"_s});
    t.vPIS = f.dec(s, {u"vPIS"_s, u"ValorPIS"_s});
    t.vCOFINS = f.dec(s, {u"vCOFINS"_s, u"ValorCOFINS"_s});
    t.vOutro = f.dec(s, {u"vOutro"_s, u"ValorOutrasDespesas"_s});
    t.vNF = f.dec(s, {u"vNF"_s, u"ValorNota"_s});
    t.vTotTrib = f.dec(s, {u"vTotTrib"_s});
    t.vFCPUFDest = f.dec(s, {u"vFCPUFDest"_s});
    t.vICMSUFDest = f.dec(s, {u"vICMSUFDest"_s});
    t.vICMSUFRemet = f.dec(s, {u"vICMSUFRemet"_s});
    nfe.Total.vNFTot = f.dec(s, {u"vNFTot"_s}); // written with the totals: read back, not lost

    if (f.existe(u"ISTot"_s))
        nfe.Total.ISTot.vIS = f.dec(u"ISTot"_s, {u"vIS"_s});
    if (f.existe(u"IBSCBSTot"_s)) {
        TIBSCBSTot &r = nfe.Total.IBSCBSTot;
        r.vBCIBSCBS = f.dec(u"IBSCBSTot"_s, {u"vBCIBSCBS"_s});
        if (const QString g = u"gIBS"_s; f.existe(g)) {
            r.gIBS.vIBS = f.dec(g, {u"vIBS"_s});
            r.gIBS.vCredPres = f.dec(g, {u"vCredPres"_s});
            r.gIBS.vCredPresCondSus = f.dec(g, {u"vCredPresCondSus"_s});
            if (const QString u = u"gIBSUFTot"_s; f.existe(u)) {
                r.gIBS.gIBSUFTot.vDif = f.dec(u, {u"vDif"_s});
                r.gIBS.gIBSUFTot.vDevTrib = f.dec(u, {u"vDevTrib"_s});
                r.gIBS.gIBSUFTot.vIBSUF = f.dec(u, {u"vIBSUF"_s});
            }
            if (const QString m = u"gIBSMunTot"_s; f.existe(m)) {
                r.gIBS.gIBSMunTot.vDif = f.dec(m, {u"vDif"_s});
                r.gIBS.gIBSMunTot.vDevTrib = f.dec(m, {u"vDevTrib"_s});
                r.gIBS.gIBSMunTot.vIBSMun = f.dec(m, {u"vIBSMun"_s});
            }
        }
        if (const QString c = u"gCBSTot"_s; f.existe(c)) {
            r.gCBS.vDif = f.dec(c, {u"vDif"_s});
            r.gCBS.vDevTrib = f.dec(c, {u"vDevTrib"_s});
            r.gCBS.vCBS = f.dec(c, {u"vCBS"_s});
            r.gCBS.vCredPres = f.dec(c, {u"vCredPres"_s});
            r.gCBS.vCredPresCondSus = f.dec(c, {u"vCredPresCondSus"_s});
        }
        if (const QString m = u"gMono"_s; f.existe(m)) {
            r.gMono.vIBSMono = f.dec(m, {u"vIBSMono"_s});
            r.gMono.vCBSMono = f.dec(m, {u"vCBSMono"_s});
            r.gMono.vIBSMonoReten = f.dec(m, {u"vIBSMonoReten"_s});
            r.gMono.vCBSMonoReten = f.dec(m, {u"vCBSMonoReten"_s});
            r.gMono.vIBSMonoRet = f.dec(m, {u"vIBSMonoRet"_s});
            r.gMono.vCBSMonoRet = f.dec(m, {u"vCBSMonoRet"_s});
        }
    }

    const QString i = u"ISSQNtot"_s;
    TISSQNtot &q = nfe.Total.ISSQNtot;
    q.vServ = f.dec(i, {u"vServ"_s, u"ValorServicos"_s});
    q.vBC = f.dec(i, {u"vBC"_s, u"ValorBaseISS"_s});
    q.vISS = f.dec(i, {u"vISS"_s, u"ValorISSQN"_s});
    q.vPIS = f.dec(i, {u"vPIS"_s, u"ValorPISISS"_s});
    q.vCOFINS = f.dec(i, {u"vCOFINS"_s, u"ValorCONFINSISS"_s});
    q.dCompet = f.data(i, {u"dCompet"_s});
    q.vDeducao = f.dec(i, {u"vDeducao"_s});
    q.vOutro = f.dec(i, {u"vOutro"_s});
    q.vDescIncond = f.dec(i, {u"vDescIncond"_s});
    q.vDescCond = f.dec(i, {u"vDescCond"_s});
    q.vISSRet = f.dec(i, {u"vISSRet"_s});
    q.cRegTrib = codigo(StrToRegTribISSQN, f.txt(i, {u"cRegTrib"_s}, u"0"_s));

    const QString r = u"retTrib"_s;
    TretTrib &rt = nfe.Total.retTrib;
    rt.vRetPIS = f.dec(r, {u"vRetPIS"_s});
    rt.vRetCOFINS = f.dec(r, {u"vRetCOFINS"_s});
    rt.vRetCSLL = f.dec(r, {u"vRetCSLL"_s});
    rt.vBCIRRF = f.dec(r, {u"vBCIRRF"_s});
    rt.vIRRF = f.dec(r, {u"vIRRF"_s});
    rt.vBCRetPrev = f.dec(r, {u"vBCRetPrev"_s});
    rt.vRetPrev = f.dec(r, {u"vRetPrev"_s});
}

void Leitura::transporte()
{
    const QString s = f.primeira(u"Transportador"_s, u"transp"_s);
    TTransp &t = nfe.Transp;
    t.modFrete =
        codigo(StrToModalidadeFrete, f.txt(s, {u"modFrete"_s, u"FretePorConta"_s}, u"0"_s));
    t.Transporta.CNPJCPF = f.txt(s, {u"CNPJCPF"_s});
    t.Transporta.xNome = f.txt(s, {u"xNome"_s, u"NomeRazao"_s});
    t.Transporta.IE = f.txt(s, {u"IE"_s});
    t.Transporta.xEnder = f.txt(s, {u"xEnder"_s, u"Endereco"_s});
    t.Transporta.xMun = f.txt(s, {u"xMun"_s, u"Cidade"_s});
    t.Transporta.UF = f.txt(s, {u"UF"_s});
    t.retTransp.vServ = f.dec(s, {u"vServ"_s, u"ValorServico"_s});
    t.retTransp.vBCRet = f.dec(s, {u"vBCRet"_s, u"ValorBase"_s});
    t.retTransp.pICMSRet = f.dec(s, {u"pICMSRet"_s, u"Aliquota"_s});
    t.retTransp.vICMSRet = f.dec(s, {u"vICMSRet"_s, u"Valor"_s});
    t.retTransp.CFOP = f.txt(s, {u"CFOP"_s});
    t.retTransp.cMunFG = f.num(s, {u"cMunFG"_s, u"CidadeCod"_s});
    t.veicTransp.placa = f.txt(s, {u"Placa"_s});
    t.veicTransp.UF = f.txt(s, {u"UFPlaca"_s});
    t.veicTransp.RNTC = f.txt(s, {u"RNTC"_s});
    t.vagao = f.txt(s, {u"vagao"_s});
    t.balsa = f.txt(s, {u"balsa"_s});

    for (int n = 1; n <= 999; ++n) {
        const QString r = u"Reboque"_s + numeroIniReader(n, 3);
        if (!f.tem(r, u"placa"_s))
            break;
        TReboqueCollectionItem &reboque = t.Reboque.New();
        reboque.placa = f.txt(r, {u"placa"_s});
        reboque.UF = f.txt(r, {u"UF"_s});
        reboque.RNTC = f.txt(r, {u"RNTC"_s});
    }
    for (int v = 1; v <= 999; ++v) {
        const QString nv = numeroIniReader(v, 3);
        const QString sv = f.primeira(u"Volume"_s + nv, u"vol"_s + nv);
        const Nomes qVol = {u"qVol"_s, u"Quantidade"_s}, esp = {u"esp"_s, u"Especie"_s},
                    nVol = {u"nVol"_s, u"Numeracao"_s}, pesoL = {u"pesoL"_s, u"PesoLiquido"_s},
                    pesoB = {u"pesoB"_s, u"PesoBruto"_s}, marca = {u"Marca"_s};
        bool existe = false;
        for (const Nomes &nomes : {qVol, esp, marca, nVol, pesoL, pesoB})
            existe = existe || !f.txt(sv, nomes).isEmpty();
        if (!existe)
            break;
        TVolCollectionItem &vol = t.Vol.New();
        vol.qVol = inteiroOu(f.txt(sv, qVol, u"0"_s), 0);
        vol.esp = f.txt(sv, esp);
        vol.marca = f.txt(sv, marca);
        vol.nVol = f.txt(sv, nVol);
        vol.pesoL = f.dec(sv, pesoL);
        vol.pesoB = f.dec(sv, pesoB);
        for (int l = 1; l <= 999; ++l) {
            const QString sl = f.primeira(u"lacres"_s + nv + numeroIniReader(l, 3),
                                          u"Lacre"_s + nv + numeroIniReader(l, 3));
            if (!f.tem(sl, u"nLacre"_s))
                break;
            vol.Lacres.New().nLacre = f.txt(sl, {u"nLacre"_s});
        }
    }
}

void Leitura::cobranca()
{
    const QString s = f.primeira(u"Fatura"_s, u"fat"_s);
    TFat &fat = nfe.Cobr.Fat;
    fat.nFat = f.txt(s, {u"nFat"_s, u"Numero"_s});
    fat.vOrig = f.dec(s, {u"vOrig"_s, u"ValorOriginal"_s});
    fat.vDesc = f.dec(s, {u"vDesc"_s, u"ValorDesconto"_s});
    fat.vLiq = f.dec(s, {u"vLiq"_s, u"ValorLiquido"_s});
    for (int n = 1; n <= 999; ++n) {
        const QString sd =
            f.primeira(u"Duplicata"_s + numeroIniReader(n, 3), u"dup"_s + numeroIniReader(n, 3));
        const QString nDup = f.txt(sd, {u"nDup"_s, u"Numero"_s}, fim);
        if (nDup == fim || nDup.isEmpty())
            break;
        TDupCollectionItem &d = nfe.Cobr.Dup.New();
        d.nDup = nDup;
        d.dVenc = f.data(sd, {u"dVenc"_s, u"DataVencimento"_s});
        d.vDup = f.dec(sd, {u"vDup"_s, u"Valor"_s});
    }
}

void Leitura::pagamentos()
{
    for (int n = 1; n <= 999; ++n) {
        const QString s = u"pag"_s + numeroIniReader(n, 3);
        if (!f.tem(s, u"tpag"_s))
            break;
        TpagCollectionItem &p = nfe.pag.New();
        p.tPag = codigo(StrToFormaPagamento, f.txt(s, {u"tpag"_s}));
        p.xPag = f.txt(s, {u"xPag"_s});
        p.vPag = f.dec(s, {u"vPag"_s});
        p.dPag = f.data(s, {u"dPag"_s});
        p.CNPJPag = f.txt(s, {u"CNPJPag"_s});
        p.UFPag = f.txt(s, {u"UFPag"_s});
        p.indPag = codigo(StrToIndicadorPagamento, f.txt(s, {u"indPag"_s}));
        p.tpIntegra = codigo(StrTotpIntegra, f.txt(s, {u"tpIntegra"_s}));
        p.CNPJ = f.txt(s, {u"CNPJ"_s});
        p.tBand = codigo(StrToBandeiraCartao, f.txt(s, {u"tBand"_s}));
        p.cAut = f.txt(s, {u"cAut"_s});
        p.CNPJReceb = f.txt(s, {u"CNPJReceb"_s});
        p.idTermPag = f.txt(s, {u"idTermPag"_s});
        if (const double troco = f.dec(s, {u"vTroco"_s}); troco > 0)
            nfe.pag.vTroco = troco;
    }
}

void Leitura::fechamento()
{
    nfe.infIntermed.CNPJ = f.txt(u"infIntermed"_s, {u"CNPJ"_s});
    nfe.infIntermed.idCadIntTran = f.txt(u"infIntermed"_s, {u"idCadIntTran"_s});

    TInfAdic &adic = nfe.InfAdic;
    const QString s = f.primeira(u"DadosAdicionais"_s, u"infAdic"_s);
    adic.infAdFisco = f.txt(s, {u"infAdFisco"_s, u"Fisco"_s});
    adic.infCpl = f.txt(s, {u"infCpl"_s, u"Complemento"_s});
    const auto observacoes = [this](const QString &pSecao, TColecao<TObservacao> &pLista) {
        const QString campo = f.txt(pSecao, {u"xCampo"_s, u"Campo"_s}, fim);
        if (campo == fim || campo.isEmpty())
            return false;
        TObservacao &o = pLista.New();
        o.xCampo = campo;
        o.xTexto = f.txt(pSecao, {u"xTexto"_s, u"Texto"_s});
        return true;
    };
    for (int n = 1; n <= 999; ++n)
        if (!observacoes(f.primeira(u"obsCont"_s + numeroIniReader(n, 3),
                                    u"InfAdic"_s + numeroIniReader(n, 3)),
                         adic.obsCont))
            break;
    for (int n = 1; n <= 999; ++n)
        if (!observacoes(u"obsFisco"_s + numeroIniReader(n, 3), adic.obsFisco))
            break;
    for (int n = 1; n <= 999; ++n) {
        const QString sp = u"procRef"_s + numeroIniReader(n, 3);
        if (!f.tem(sp, u"nProc"_s))
            break;
        TprocRefCollectionItem &p = adic.procRef.New();
        p.nProc = f.txt(sp, {u"nProc"_s});
        p.indProc = codigo(StrToIndicadorProcesso, f.txt(sp, {u"indProc"_s}, u"0"_s));
        p.tpAto = codigo(StrTotpAto, f.txt(sp, {u"tpAto"_s}));
    }

    // the writer puts both keys: an empty UFembarq beside the exit state must not hide the group
    if (f.tem(u"exporta"_s, u"UFembarq"_s) || f.tem(u"exporta"_s, u"UFSaidaPais"_s)) {
        const QString x = u"exporta"_s;
        nfe.exporta.UFembarq = f.txt(x, {u"UFembarq"_s});
        nfe.exporta.xLocEmbarq = f.txt(x, {u"xLocEmbarq"_s});
        nfe.exporta.UFSaidaPais = f.txt(x, {u"UFSaidaPais"_s});
        nfe.exporta.xLocExporta = f.txt(x, {u"xLocExporta"_s});
        nfe.exporta.xLocDespacho = f.txt(x, {u"xLocDespacho"_s});
    }
    const QString c = u"compra"_s;
    if (f.cheio(c, u"xNEmp"_s) || f.cheio(c, u"xPed"_s) || f.cheio(c, u"xCont"_s)) {
        nfe.compra.xNEmp = f.txt(c, {u"xNEmp"_s});
        nfe.compra.xPed = f.txt(c, {u"xPed"_s});
        nfe.compra.xCont = f.txt(c, {u"xCont"_s});
    }

    Tcana &cana = nfe.cana;
    const QString sc = u"cana"_s;
    cana.safra = f.txt(sc, {u"safra"_s});
    cana.ref = f.txt(sc, {u"ref"_s});
    cana.qTotMes = f.dec(sc, {u"qTotMes"_s});
    cana.qTotAnt = f.dec(sc, {u"qTotAnt"_s});
    cana.qTotGer = f.dec(sc, {u"qTotGer"_s});
    cana.vFor = f.dec(sc, {u"vFor"_s});
    cana.vTotDed = f.dec(sc, {u"vTotDed"_s});
    cana.vLiqFor = f.dec(sc, {u"vLiqFor"_s});
    for (int n = 1; n <= 999; ++n) {
        const QString sd = u"forDia"_s + numeroIniReader(n, 3);
        if (!f.tem(sd, u"dia"_s))
            break;
        TForDiaCollectionItem &d = cana.fordia.New();
        d.dia = inteiroEstrito(f.txt(sd, {u"dia"_s}));
        d.qtde = f.dec(sd, {u"qtde"_s});
    }
    for (int n = 1; n <= 999; ++n) {
        const QString sd = u"deduc"_s + numeroIniReader(n, 3);
        if (!f.tem(sd, u"xDed"_s))
            break;
        TDeducCollectionItem &d = cana.deduc.New();
        d.xDed = f.txt(sd, {u"xDed"_s});
        d.vDed = f.dec(sd, {u"vDed"_s});
    }

    if (f.existe(u"infNFeSupl"_s)) {
        nfe.infNFeSupl.qrCode = f.txt(u"infNFeSupl"_s, {u"qrCode"_s});
        nfe.infNFeSupl.urlChave = f.txt(u"infNFeSupl"_s, {u"urlChave"_s});
    }
    if (const QString r = u"infRespTec"_s; f.existe(r)) {
        nfe.infRespTec.CNPJ = f.txt(r, {u"CNPJ"_s});
        nfe.infRespTec.xContato = f.txt(r, {u"xContato"_s});
        nfe.infRespTec.email = f.txt(r, {u"email"_s});
        nfe.infRespTec.fone = f.txt(r, {u"fone"_s});
    }
    for (int n = 1; n <= 99; ++n) {
        const QString sd = u"defensivo"_s + numeroIniReader(n, 2);
        if (!f.tem(sd, u"nReceituario"_s))
            break;
        TdefensivoCollectionItem &d = nfe.agropecuario.defensivo.New();
        d.nReceituario = f.txt(sd, {u"nReceituario"_s});
        d.CPFRespTec = f.txt(sd, {u"CPFRespTec"_s});
    }
    if (const QString g = u"guiaTransito"_s; f.existe(g)) {
        TguiaTransito &guia = nfe.agropecuario.guiaTransito;
        guia.UFGuia = f.txt(g, {u"UFGuia"_s});
        guia.tpGuia = StrTotpGuia(f.txt(g, {u"tpGuia"_s}));
        guia.serieGuia = f.txt(g, {u"serieGuia"_s});
        guia.nGuia = f.txt(g, {u"nGuia"_s}, u"0"_s);
    }
}

} // namespace

bool TNFeIniReader::LerIni(const QString &AIniString)
{
    const TMemIniFile ini = CarregaIni(AIniString);
    const Fonte fonte(ini);
    Leitura(fonte, m_nfe, *this).ler();
    return true;
}
