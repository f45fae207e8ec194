#include "fiscal/nfe/component/RUDiDFeUtil.h"

#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/util/DigitosVerificadores.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace RUDiDFeUtil {

namespace {

const QString codigosUF =
    u".12.27.16.13.29.23.53.32.52.21.51.50.31.15.25.41.26.22.33.24.43.11.14.42.35.28.17.90.91."_s;
const QString siglasUF =
    u".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.EX."_s;
const QString municipiosExcecao =
    u"|2201919|2202251|2201988|2611533|3117836|3152131|4305871|5203939|5203962|"_s;

// The central bank's country codes.
const QString codigosPaises =
    u"|0132|0153|0175|0230|0310|0370|0400|0418|0420|0434|0477|0531|0590|0639|0647|0655|0698|0728"
    "|0736|0779|0809|0817|0833|0850|0876|0884|0906|0930|0973|0981|0990|1015|1023|1058|1082|1112"
    "|1155|1198|1279|1376|1414|1457|1490|1504|1508|1511|1538|1546|1589|1600|1635|1651|1694|1732"
    "|1775|1830|1872|1902|1937|1953|1961|1988|1996|2291|2321|2356|2402|2437|2445|2453|2461|2470"
    "|2496|2534|2550|2593|2674|2712|2755|2810|2852|2895|2917|2933|2976|3018|3050|3093|3131|3174"
    "|3212|3255|3298|3310|3344|3379|3417|3450|3514|3557|3573|3595|3611|3654|3697|3727|3751|3794"
    "|3832|3867|3913|3930|3999|4030|4111|4200|4235|4260|4278|4316|4340|4359|4375|4405|4421|4456"
    "|4472|4499|4502|4553|4588|4618|4642|4677|4723|4740|4766|4774|4855|4880|4901|4936|4944|4952"
    "|4979|4985|5010|5053|5070|5088|5118|5177|5215|5258|5282|5312|5355|5380|5428|5452|5487|5517"
    "|5568|5665|5738|5754|5780|5800|5860|5894|5932|5991|6033|6076|6114|6238|6254|6289|6408|6475"
    "|6602|6653|6700|6750|6858|6874|6904|6912|6955|6971|6980|6998|7005|7056|7102|7153|7200|7285"
    "|7315|7358|7370|7412|7447|7480|7501|7544|7552|7560|7595|7641|7676|7722|7765|7803|7820|7838"
    "|7889|7919|7951|8001|8052|8109|8150|8206|8230|8249|8273|8311|8354|8370|8397|8451|8478|8486"
    "|8508|8575|8583|8630|8664|8702|8737|8885|8907|8958|8990|"_s;

// Items of the list of services of the municipal service tax, without the point.
QString listaServicos()
{
    static const QString lista = [] {
        // subitems per item, 1 to 40
        constexpr int subitens[] = {9, 1, 5, 23, 9, 6, 22, 2, 3, 10, 5,  17, 5, 14,
                                    18, 2, 25, 1, 1, 3, 1, 1, 1, 1, 5, 1, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QString texto = u"|"_s;
        for (int item = 1; item <= 40; ++item)
            for (int sub = 1; sub <= subitens[item - 1]; ++sub)
                texto += QString::number(item) + u"%1|"_s.arg(sub, 2, 10, QChar(u'0'));
        return texto;
    }();
    return lista;
}

QString zeros(qint64 pValor, int pLargura)
{
    const QString texto = QString::number(pValor).rightJustified(pLargura, u'0');
    return texto.left(pLargura);
}

int inteiro(const QString &pTexto, bool *pOk = nullptr)
{
    bool ok = false;
    const int valor = pTexto.toInt(&ok);
    if (pOk)
        *pOk = ok;
    return ok ? valor : 0;
}

int anoCorrente2()
{
    return Relogio::hoje().year() % 100;
}

bool anoProximo(int pAno, int pDistancia)
{
    int diferenca = std::abs(pAno - anoCorrente2());
    diferenca = std::min(diferenca, 100 - diferenca); // across the turn of a century
    return diferenca <= pDistancia;
}

// Modulus 11 with weights 2 to 9 from the right; 0 when 11 less the remainder is 10 or 11.
int digitoModulo11(const QString &pDigitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pDigitos.size() - 1; i >= 0; --i) {
        soma += pDigitos[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

// Modulus 11 with weights 1 to n from the right; 0 when 11 less the remainder is 10 or 11.
int digitoRECOPI(const QString &pDigitos)
{
    int soma = 0;
    int peso = 1;
    for (qsizetype i = pDigitos.size() - 1; i >= 0; --i)
        soma += pDigitos[i].digitValue() * peso++;
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

int digitoMunicipio(const QString &pSeis)
{
    constexpr int pesos[] = {1, 2, 1, 2, 1, 2};
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        const int produto = pSeis[i].digitValue() * pesos[i];
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

// The exception entry whose first six digits those of the code begin, if any.
QString excecaoMunicipio(const QString &pCodigo)
{
    const QString seis = pCodigo.left(6);
    if (seis.size() < 6)
        return {};
    const qsizetype posicao = municipiosExcecao.indexOf(u'|' + seis);
    return posicao < 0 ? QString() : municipiosExcecao.mid(posicao + 1, 7);
}

struct TMunicipio
{
    int codigo;
    QString nome;
};

// "codigo;municipio;..." lines; a first line that is no code (a header) is passed over.
QList<TMunicipio> leMunicipios(const QByteArray &pTexto)
{
    QList<TMunicipio> resultado;
    for (const QString &linha : QString::fromUtf8(pTexto).split(u'\n')) {
        const QStringList campos = linha.trimmed().split(u';');
        bool ok = false;
        const int codigo = campos.value(0).toInt(&ok);
        if (ok && campos.size() >= 2)
            resultado.append({codigo, campos[1]});
    }
    return resultado;
}

// One table per cache file, read once: the file when it holds any municipality (an installation
// may keep a newer list there), else the list built into the program.
const QList<TMunicipio> &municipios(const QString &pArquivoCache)
{
    static QMutex trava;
    static QHash<QString, QList<TMunicipio>> tabelas;
    const QString arquivo = ArquivoTabelaMunicipios(pArquivoCache);
    const QMutexLocker bloqueio(&trava);
    if (const auto tabela = tabelas.constFind(arquivo); tabela != tabelas.cend())
        return *tabela;
    QList<TMunicipio> lista;
    if (QFile cache(arquivo); cache.open(QIODevice::ReadOnly))
        lista = leMunicipios(cache.readAll());
    if (lista.isEmpty()) {
        QFile embutido(u":/nfe/ibge-municipios.csv"_s);
        if (embutido.open(QIODevice::ReadOnly))
            lista = leMunicipios(embutido.readAll());
    }
    return *tabelas.insert(arquivo, lista);
}

QString semAcentoMaiusculo(const QString &pTexto)
{
    QString resultado;
    for (const QChar c : pTexto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            resultado += c.toUpper();
    return resultado.trimmed();
}

} // namespace

bool CodigoNumericoAceito(int Valor, int Numero, int Digitos)
{
    if (Valor == Numero)
        return false;
    const QString texto = zeros(Valor, Digitos);
    if (DigitosVerificadores::vazioOuRepetido(texto))
        return false;
    // the ten ascending runs of that length, wrapping from 9 to 0
    for (int inicio = 0; inicio <= 9; ++inicio) {
        QString corrida;
        for (int i = 0; i < Digitos; ++i)
            corrida += QChar(u'0' + (inicio + i) % 10);
        if (texto == corrida)
            return false;
    }
    return true;
}

int GerarCodigoNumericoDFe(int Numero, int Digitos)
{
    const qint64 limite = qint64(std::pow(10.0, Digitos)) - 1;
    for (;;) {
        const int codigo = int(QRandomGenerator::system()->bounded(limite));
        if (CodigoNumericoAceito(codigo, Numero, Digitos))
            return codigo;
    }
}

QString MontarChaveAcesso(int AUF, const QDate &ADataEmissao, const QString &ACNPJ, int AModelo,
                          int ASerie, int ANumero, int ATipoEmissao, int ACodigo,
                          std::optional<int> ASiteAutoriz)
{
    const int larguraCodigo = ASiteAutoriz ? 7 : 8;
    if (ACodigo == 0 || ACodigo == -1)
        ACodigo = GerarCodigoNumericoDFe(ANumero, larguraCodigo);
    QString chave = zeros(AUF, 2) + ADataEmissao.toString(u"yyMM"_s)
                    + UClassFuncoes::TFuncoes::SoNumero(ACNPJ).rightJustified(14, u'0').left(14) + zeros(AModelo, 2)
                    + zeros(ASerie, 3) + zeros(ANumero, 9) + zeros(ATipoEmissao, 1);
    if (ASiteAutoriz)
        chave += zeros(*ASiteAutoriz, 1);
    chave += zeros(ACodigo, larguraCodigo);
    return chave + QString::number(DigitosVerificadores::modulo11(chave).value_or(0));
}

bool DigitoChaveCalculado(const QString &Texto, int &Digito)
{
    const QString d = UClassFuncoes::TFuncoes::SoNumero(Texto);
    Digito = 0;
    if (d.size() < 43)
        return false;
    if (d.size() > 43)
        return false;
    static const QString pesos = u"4329876543298765432987654329876543298765432"_s;
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += d[i].digitValue() * pesos[i].digitValue();
    const int resto = soma % 11;
    Digito = resto < 2 ? 0 : 11 - resto;
    return true;
}

bool ValidaChaveAcessoDFe(const QString &Chave)
{
    const QString d = UClassFuncoes::TFuncoes::SoNumero(Chave);
    if (d.size() != 44)
        return false;
    int digito = 0;
    if (!DigitoChaveCalculado(d.left(43), digito) || d[43].digitValue() != digito)
        return false;
    if (!ValidaCodigoUF(d.left(2).toInt()) || !ValidaAAMM(d.mid(2, 4)))
        return false;
    const QString documento = DocumentoDaChave(d);
    return documento.size() == 11 ? CPFValido(documento) : CNPJValido(documento);
}

QString ModeloDaChave(const QString &Chave)
{
    return Chave.mid(20, 2);
}

int UFDaChave(const QString &Chave)
{
    return inteiro(UClassFuncoes::TFuncoes::SoNumero(Chave).left(2));
}

int SerieDaChave(const QString &Chave)
{
    const QString d = UClassFuncoes::TFuncoes::SoNumero(Chave);
    return inteiro(ModeloDaChave(Chave) == u"59"_s ? d.mid(22, 9) : d.mid(22, 3));
}

int ExtraiCodigoNumericoChave(const QString &Chave)
{
    const QString d = UClassFuncoes::TFuncoes::SoNumero(Chave);
    const QString modelo = ModeloDaChave(Chave);
    if (modelo == u"59"_s)
        return inteiro(d.mid(37, 6));
    if (modelo == u"62"_s || modelo == u"66"_s || modelo == u"99"_s)
        return inteiro(d.mid(36, 7));
    return inteiro(d.mid(35, 8));
}

int TipoEmissaoDaChave(const QString &Chave)
{
    if (ModeloDaChave(Chave) == u"59"_s)
        return 0;
    return inteiro(UClassFuncoes::TFuncoes::SoNumero(Chave).mid(34, 1));
}

int DigitoDaChave(const QString &Chave)
{
    return inteiro(Chave.right(1));
}

QString DocumentoDaChave(const QString &Chave)
{
    const QString d = UClassFuncoes::TFuncoes::SoNumero(Chave);
    const int modelo = inteiro(ModeloDaChave(d));
    const int serie = inteiro(d.mid(22, 3));
    const int tipo = inteiro(d.mid(34, 1));
    const QString cpf = d.mid(9, 11);
    const QString cnpj = d.mid(6, 14);
    switch (modelo) {
    case 55:
    case 65:
        if (tipo == 3)
            return d.mid(29, 1) == u"2"_s ? cpf : cnpj;
        return serie >= 910 && serie <= 969 ? cpf : cnpj;
    case 57: return tipo == 3 ? cpf : cnpj;
    case 58: return serie >= 920 && serie <= 969 ? cpf : cnpj;
    default: return cnpj;
    }
}

bool ValidaAAMM(const QString &Texto)
{
    if (Texto.size() != 4 || !TextoNumerico(Texto))
        return false;
    const int mes = Texto.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool ValidaCodigoUF(int Codigo)
{
    return Codigo >= 10 && Codigo <= 99 && codigosUF.contains(u'.' + QString::number(Codigo) + u'.');
}

bool ValidaUF(const QString &UF)
{
    return UF.size() == 2 && siglasUF.contains(u'.' + UF + u'.');
}

bool ValidaCodigoMunicipio(int Codigo)
{
    if (Codigo == 9999999)
        return true;
    const QString texto = QString::number(Codigo);
    if (const QString excecao = excecaoMunicipio(texto); !excecao.isEmpty())
        return municipiosExcecao.contains(u'|' + texto + u'|');
    if (texto.size() != 7 || !ValidaCodigoUF(texto.left(2).toInt()) || texto.mid(2, 4) == u"0000"_s)
        return false;
    return digitoMunicipio(texto.left(6)) == texto[6].digitValue();
}

QString CalculaDigitoCodigoMunicipio(const QString &Codigo)
{
    if (Codigo == u"9999999"_s)
        return Codigo;
    if (const QString excecao = excecaoMunicipio(Codigo); !excecao.isEmpty())
        return excecao;
    if (Codigo.size() > 5 && TextoNumerico(Codigo.left(6)) && ValidaCodigoUF(Codigo.left(2).toInt())
        && Codigo.mid(2, 4) != u"0000"_s)
        return Codigo.left(6) + QString::number(digitoMunicipio(Codigo.left(6)));
    return u"Codigo Invalido"_s;
}

qint16 ValidaCodigoPais(int Codigo)
{
    const QString texto = zeros(Codigo, 4);
    if (Codigo < 0 || !codigosPaises.contains(u'|' + texto + u'|'))
        return 1;
    const int soma =
        texto[0].digitValue() * 4 + texto[1].digitValue() * 3 + texto[2].digitValue() * 2;
    const int resto = soma % 11;
    const int quarto = texto[3].digitValue();
    if ((resto <= 1 && quarto == 0) || quarto == 11 - resto)
        return 0;
    return -1;
}

bool ItemListaServicosValido(const QString &Codigo)
{
    return !Codigo.isEmpty() && listaServicos().contains(u'|' + Codigo + u'|');
}

bool NumeroREValido(const QString &Texto)
{
    if (Texto.isEmpty() || Texto == u"000000000000"_s)
        return true;
    if (Texto.size() != 12 || !TextoNumerico(Texto))
        return false;
    const int sequencia = Texto.mid(9, 3).toInt();
    return anoProximo(Texto.left(2).toInt(), 1) && sequencia >= 1 && sequencia <= 999;
}

bool ValidaNumeroDrawback(const QString &Texto)
{
    QString d = UClassFuncoes::TFuncoes::SoNumero(Texto);
    if (d.size() == 11)
        d = d.mid(2, 9);
    if (d.size() != 9)
        return false;
    return anoProximo(d.left(2).toInt(), 2) && d[8].digitValue() == digitoModulo11(d.left(8));
}

bool NumeroRECOPIValido(const QString &Texto)
{
    if (Texto.size() != 20 || !TextoNumerico(Texto))
        return false;
    return Texto[18].digitValue() == digitoRECOPI(Texto.left(18))
           && Texto[19].digitValue() == digitoRECOPI(Texto.left(19));
}

bool CodigoNVEValido(const QString &Texto)
{
    if (Texto.size() != 6)
        return false;
    for (int i = 0; i < 2; ++i) {
        const char16_t c = Texto[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return TextoNumerico(Texto.mid(2));
}

bool ISUFValida(const QString &Texto)
{
    if (UClassFuncoes::TFuncoes::SoNumero(Texto).size() < 9 || !TextoNumerico(Texto.left(9)))
        return false;
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += Texto[i].digitValue() * (9 - i);
    int digito = 11 - soma % 11;
    if (digito > 9)
        digito = 0;
    return Texto[8].digitValue() == digito;
}

bool ModeloReferenciadoValido(int Modelo, double Versao)
{
    if (Versao < 4.0)
        return Modelo == 1;
    return Modelo == 1 || Modelo == 2;
}

bool CNPJValido(const QString &CNPJ)
{
    return DigitosVerificadores::cnpjValido(UClassFuncoes::TFuncoes::SoNumero(CNPJ)) && UClassFuncoes::TFuncoes::SoNumero(CNPJ).size() == 14;
}

bool CPFValido(const QString &CPF)
{
    return DigitosVerificadores::cpfValido(UClassFuncoes::TFuncoes::SoNumero(CPF));
}

bool CNPJouCPFValido(const QString &Documento)
{
    return UClassFuncoes::TFuncoes::SoNumero(Documento).size() > 11 ? CNPJValido(Documento) : CPFValido(Documento);
}

bool ValidaInscricaoEstadual(const QString &IE, const QString &UF)
{
    if (IE.trimmed().compare(u"ISENTO"_s, Qt::CaseInsensitive) == 0)
        return true;
    const funcoes::TValidadorIE validador = funcoes::ValidadorIEDoEstado(UF.trimmed().toUpper());
    return validador && validador(UClassFuncoes::TFuncoes::SoNumero(IE));
}

bool GTINValido(const QString &GTIN)
{
    return UClassFuncoes::TFuncoes::validaCodigoEAN(GTIN);
}

bool PrefixoGTINValido(const QString &GTIN)
{
    return UClassFuncoes::TFuncoes::ValidaPrefixoGS1(GTIN);
}

bool TextoNumerico(const QString &Texto)
{
    if (Texto.isEmpty())
        return false;
    for (const QChar c : Texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool XmlAssinado(const QString &Xml)
{
    return Xml.contains(u"<signature"_s, Qt::CaseInsensitive);
}

QString MontarAssinaturaVazia(const QString &URI, bool IncluirX509,
                              const QString &AtributosAssinatura, const QString &AtributosValor,
                              TDigestAlgorithm Digest)
{
    const QString c14n = u"http://www.w3.org/TR/2001/REC-xml-c14n-20010315"_s;
    QString metodo = u"http://www.w3.org/2000/09/xmldsig#rsa-sha1"_s;
    QString resumo = u"http://www.w3.org/2000/09/xmldsig#sha1"_s;
    if (Digest == TDigestAlgorithm::dgstSHA256) {
        metodo = u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"_s;
        resumo = u"http://www.w3.org/2001/04/xmlenc#sha256"_s;
    } else if (Digest == TDigestAlgorithm::dgstSHA512) {
        metodo = u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512"_s;
        resumo = u"http://www.w3.org/2001/04/xmlenc#sha512"_s;
    }
    const auto comEspaco = [](const QString &pAtributos) {
        return pAtributos.trimmed().isEmpty() ? QString() : u' ' + pAtributos.trimmed();
    };
    return u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""_s
           + comEspaco(AtributosAssinatura) + u"><SignedInfo><CanonicalizationMethod Algorithm=\""_s
           + c14n + u"\"/><SignatureMethod Algorithm=\""_s + metodo + u"\"/><Reference URI=\""_s
           + (URI.isEmpty() ? QString() : u'#' + URI)
           + u"\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#"
             "enveloped-signature\"/><Transform Algorithm=\""_s
           + c14n + u"\"/></Transforms><DigestMethod Algorithm=\""_s + resumo
           + u"\"/><DigestValue></DigestValue></Reference></SignedInfo><SignatureValue"_s
           + comEspaco(AtributosValor) + u"></SignatureValue><KeyInfo>"_s
           + (IncluirX509 ? u"<X509Data><X509Certificate></X509Certificate></X509Data>"_s
                          : QString())
           + u"</KeyInfo></Signature>"_s;
}

QString ExtraiURIDoXML(const QString &Xml, const QString &Elemento, const QString &AtributoId)
{
    const QString atributo = AtributoId.isEmpty() ? u"Id"_s : AtributoId;
    qsizetype inicio = 0;
    if (!Elemento.isEmpty()) {
        inicio = Xml.indexOf(u'<' + Elemento);
        if (inicio < 0)
            return {};
    }
    const qsizetype posicao = Xml.indexOf(atributo + u'=', inicio);
    if (posicao < 0)
        return {};
    const qsizetype abre = Xml.indexOf(u'"', posicao + atributo.size());
    if (abre < 0)
        throw ERUDiDFeException(u"Não encontrei inicio do URI: aspas inicial"_s);
    const qsizetype fecha = Xml.indexOf(u'"', abre + 1);
    if (fecha < 0)
        throw ERUDiDFeException(u"Não encontrei inicio do URI: aspas final"_s);
    return Xml.mid(abre + 1, fecha - abre - 1);
}

QString RetornaGrupoComNameSpace(const QString &Xml, const QString &Elemento,
                                 const QString &Namespace)
{
    QString declaracao;
    if (Xml.startsWith(u"<?xml"_s)) {
        const qsizetype fim = Xml.indexOf(u"?>"_s);
        if (fim >= 0)
            declaracao = Xml.left(fim + 2);
    }
    QString resultado;
    const QString fechamento = u"</"_s + Elemento + u'>';
    const qsizetype comNs = Xml.indexOf(u'<' + Elemento + u" xmlns"_s);
    if (comNs >= 0) {
        const qsizetype fim = Xml.indexOf(fechamento, comNs);
        if (fim >= 0)
            resultado = Xml.mid(comNs, fim + fechamento.size() - comNs);
    } else {
        const qsizetype abre = Xml.indexOf(u'<' + Elemento);
        const qsizetype fimAbertura = abre < 0 ? -1 : Xml.indexOf(u'>', abre);
        const qsizetype fim = fimAbertura < 0 ? -1 : Xml.indexOf(fechamento, fimAbertura);
        if (fim >= 0)
            resultado = u'<' + Elemento + u" xmlns=\""_s + Namespace + u"\">"_s
                        + Xml.mid(fimAbertura + 1, fim - fimAbertura - 1) + fechamento;
    }
    return resultado.isEmpty() ? resultado : declaracao + resultado;
}

QString GerarHashCSRT(const QString &CSRT, const QString &Chave)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((CSRT + Chave).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString ArquivoTabelaMunicipios(const QString &ArquivoCache)
{
    QString pasta = ArquivoCache.isEmpty() ? PastaAplicacao::Caminho() : ArquivoCache;
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta + u"RUDiIBGE.txt"_s;
}

bool BuscarMunicipioPorCodigo(int Codigo, QString &UF, QString &Municipio,
                              const QString &ArquivoCache, bool Levantar)
{
    if (ValidaCodigoUF(Codigo / 100000)) {
        for (const TMunicipio &municipio : municipios(ArquivoCache)) {
            if (municipio.codigo == Codigo) {
                UF = CodigoUFParaUF(Codigo / 100000);
                Municipio = municipio.nome;
                return true;
            }
        }
    }
    if (Levantar)
        throw ERUDiDFeException(u"Município de código %1 não encontrado"_s.arg(Codigo));
    return false;
}

int BuscarCodigoMunicipio(const QString &Cidade, const QString &UF, const QString &ArquivoCache)
{
    const int codigoUF = UFParaCodigoUF(UF.trimmed().toUpper());
    const QString procurado = semAcentoMaiusculo(Cidade);
    for (const TMunicipio &municipio : municipios(ArquivoCache))
        if (municipio.codigo / 100000 == codigoUF && semAcentoMaiusculo(municipio.nome) == procurado)
            return municipio.codigo;
    return 0;
}

QString CodigoUFParaUF(int Codigo)
{
    static const QHash<int, QString> siglas = {
        {12, u"AC"_s}, {27, u"AL"_s}, {16, u"AP"_s}, {13, u"AM"_s}, {29, u"BA"_s}, {23, u"CE"_s},
        {53, u"DF"_s}, {32, u"ES"_s}, {52, u"GO"_s}, {21, u"MA"_s}, {51, u"MT"_s}, {50, u"MS"_s},
        {31, u"MG"_s}, {15, u"PA"_s}, {25, u"PB"_s}, {41, u"PR"_s}, {26, u"PE"_s}, {22, u"PI"_s},
        {33, u"RJ"_s}, {24, u"RN"_s}, {43, u"RS"_s}, {11, u"RO"_s}, {14, u"RR"_s}, {42, u"SC"_s},
        {35, u"SP"_s}, {28, u"SE"_s}, {17, u"TO"_s}, {90, u"DF"_s}, {91, u"DF"_s}, {99, u"EX"_s}};
    return siglas.value(Codigo);
}

int UFParaCodigoUF(const QString &UF)
{
    for (int codigo = 11; codigo <= 99; ++codigo)
        if (codigo < 90 && CodigoUFParaUF(codigo) == UF)
            return codigo;
    return UF == u"EX"_s ? 99 : 0;
}

QString FusoHorarioDaUF(int CodigoUF, const QDateTime &Momento)
{
    static const QHash<QString, QByteArray> zonas = {
        {u"AC"_s, "America/Rio_Branco"},  {u"AM"_s, "America/Manaus"},
        {u"RR"_s, "America/Boa_Vista"},   {u"RO"_s, "America/Porto_Velho"},
        {u"MT"_s, "America/Cuiaba"},      {u"MS"_s, "America/Campo_Grande"},
        {u"PA"_s, "America/Belem"},       {u"AP"_s, "America/Belem"},
        {u"TO"_s, "America/Araguaina"},   {u"MA"_s, "America/Fortaleza"},
        {u"PI"_s, "America/Fortaleza"},   {u"CE"_s, "America/Fortaleza"},
        {u"RN"_s, "America/Fortaleza"},   {u"PB"_s, "America/Fortaleza"},
        {u"PE"_s, "America/Recife"},      {u"AL"_s, "America/Maceio"},
        {u"SE"_s, "America/Maceio"},      {u"BA"_s, "America/Bahia"}};
    const QTimeZone zona(zonas.value(CodigoUFParaUF(CodigoUF), "America/Sao_Paulo"));
    const int segundos = zona.offsetFromUtc(Momento);
    const int minutos = std::abs(segundos) / 60;
    return u"%1%2:%3"_s.arg(QChar(segundos < 0 ? u'-' : u'+'))
        .arg(minutos / 60, 2, 10, QChar(u'0'))
        .arg(minutos % 60, 2, 10, QChar(u'0'));
}

QString CodificarBase64(const QByteArray &pDados)
{
    return QString::fromLatin1(pDados.toBase64());
}

std::optional<QByteArray> DecodificarBase64(const QString &pTexto)
{
    QByteArray texto = pTexto.toLatin1();
    texto.replace(' ', QByteArray()).replace('\r', QByteArray()).replace('\n', QByteArray());
    if (texto.isEmpty() || texto.size() % 4 != 0)
        return std::nullopt;
    auto resultado = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
    if (!resultado)
        return std::nullopt;
    return *resultado;
}

QByteArray CompactarGZip(const QByteArray &pDados)
{
    z_stream fluxo{};
    // 15 + 16: a gzip header and trailer instead of zlib's
    if (deflateInit2(&fluxo, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ERUDiDFeException(u"Erro ao compactar os dados"_s);
    QByteArray saida(qsizetype(deflateBound(&fluxo, uLong(pDados.size()))), Qt::Uninitialized);
    fluxo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pDados.constData()));
    fluxo.avail_in = uInt(pDados.size());
    fluxo.next_out = reinterpret_cast<Bytef *>(saida.data());
    fluxo.avail_out = uInt(saida.size());
    const int resultado = deflate(&fluxo, Z_FINISH);
    deflateEnd(&fluxo);
    if (resultado != Z_STREAM_END)
        throw ERUDiDFeException(u"Erro ao compactar os dados"_s);
    saida.resize(qsizetype(fluxo.total_out));
    return saida;
}

QByteArray DescompactarGZip(const QByteArray &pDados, qsizetype pLimite)
{
    z_stream fluxo{};
    // 15 + 32: gzip or zlib, by the header
    if (inflateInit2(&fluxo, 15 + 32) != Z_OK)
        throw ERUDiDFeException(u"Erro ao descompactar os dados"_s);
    fluxo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pDados.constData()));
    fluxo.avail_in = uInt(pDados.size());
    QByteArray saida;
    char bloco[16384];
    int resultado = Z_OK;
    while (resultado == Z_OK) {
        fluxo.next_out = reinterpret_cast<Bytef *>(bloco);
        fluxo.avail_out = sizeof(bloco);
        resultado = inflate(&fluxo, Z_NO_FLUSH);
        if (resultado == Z_OK || resultado == Z_STREAM_END)
            saida.append(bloco, qsizetype(sizeof(bloco) - fluxo.avail_out));
        if (saida.size() > pLimite)
            resultado = Z_MEM_ERROR;
        else if (resultado == Z_OK && fluxo.avail_in == 0 && fluxo.avail_out != 0)
            resultado = Z_DATA_ERROR; // the data ended before the stream did
    }
    inflateEnd(&fluxo);
    if (resultado == Z_MEM_ERROR && saida.size() > pLimite)
        throw ERUDiDFeException(
            u"Dados descompactados maiores que o limite de %1 bytes"_s.arg(pLimite));
    if (resultado != Z_STREAM_END)
        throw ERUDiDFeException(u"Erro ao descompactar os dados"_s);
    return saida;
}

QString SepararDados(const QString &Texto, const QString &Chave, bool MantemChave)
{
    const QRegularExpression abertura(
        u"<([A-Za-z_][\\w.-]*:)?"_s + QRegularExpression::escape(Chave) + u"(\\s[^>]*?)?(/?)>"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch inicio = abertura.match(Texto);
    if (!inicio.hasMatch())
        return {};
    if (!inicio.captured(3).isEmpty())
        return MantemChave ? inicio.captured(0) : QString();
    const QRegularExpression fechamento(u"</"_s + QRegularExpression::escape(inicio.captured(1))
                                            + QRegularExpression::escape(Chave) + u"\\s*>"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch fim = fechamento.match(Texto, inicio.capturedEnd(0));
    if (!fim.hasMatch())
        return {};
    if (MantemChave)
        return Texto.mid(inicio.capturedStart(0), fim.capturedEnd(0) - inicio.capturedStart(0));
    return Texto.mid(inicio.capturedEnd(0), fim.capturedStart(0) - inicio.capturedEnd(0)).trimmed();
}

} // namespace RUDiDFeUtil
