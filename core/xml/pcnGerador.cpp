#include "core/xml/pcnGerador.h"

#include "core/util/DigitosVerificadores.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/TDateTime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSaveFile>
#include <QTime>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString alertaVazio = u"Nenhum valor informado"_s;
const QString alertaMenor = u"Tamanho menor que o mínimo permitido"_s;
const QString alertaMaior = u"Tamanho maior que o máximo permitido"_s;
const QString alertaInvalidoPcnGerador = u"Conteúdo inválido"_s;
const QString alertaCasas = u"Numero máximo de casas decimais permitidas "_s;

// Base letters of U+00C0 to U+00FF; a blank where the character is no accented Latin letter.
constexpr char16_t basesLatin1[] = u"AAAAAA CEEEEIIII NOOOOO OUUUUY  aaaaaa ceeeeiiii nooooo ouuuuy y";

QChar semAcentoPcnGerador(QChar pCaractere)
{
    const char16_t codigo = pCaractere.unicode();
    if (codigo >= 32 && codigo <= 126)
        return pCaractere;
    if (codigo == 8 || codigo == 10 || codigo == 13)
        return pCaractere;
    if (codigo >= 0xC0 && codigo <= 0xFF)
        return QChar(basesLatin1[codigo - 0xC0]);
    if (pCaractere.isLetter()) {
        const QString decomposto = QString(pCaractere).normalized(QString::NormalizationForm_D);
        if (decomposto.size() > 1 && decomposto[0].unicode() < 128 && decomposto[0].isLetter())
            return decomposto[0];
    }
    return u' ';
}

bool vazioAposApara(const QString &pTexto)
{
    for (const QChar c : pTexto)
        if (c.unicode() > 32)
            return false;
    return true;
}

QString preencheZeros(const QString &pTexto, int pTamanho)
{
    if (pTexto.size() >= pTamanho)
        return pTexto;
    return QString(pTamanho - pTexto.size(), u'0') + pTexto;
}

// "The zero date" of the stored formats, or a date the caller left empty.
bool dataZero(const QDate &pData)
{
    return !pData.isValid() || pData == QDate(1899, 12, 30);
}

QDateTime comoDataHora(const QVariant &pValor)
{
    switch (pValor.metaType().id()) {
    case QMetaType::QDateTime:
        return pValor.toDateTime();
    case QMetaType::QDate:
        return QDateTime(pValor.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), pValor.toTime());
    case QMetaType::QString: {
        const QDateTime lido = QDateTime::fromString(pValor.toString(), Qt::ISODate);
        return lido.isValid() ? lido : QDateTime();
    }
    default:
        break;
    }
    bool ok = false;
    const double dias = pValor.toDouble(&ok); // a TDateTime of the stored formats
    if (!ok || dias == 0.0)
        return {};
    return DataHora::ParaDataHora(dias);
}

std::optional<double> comoNumero(const QVariant &pValor)
{
    bool ok = false;
    if (pValor.metaType().id() == QMetaType::QString) {
        QString texto = aparaTexto(pValor.toString());
        double valor = QLocale::c().toDouble(texto, &ok);
        if (!ok)
            valor = QLocale::c().toDouble(texto.replace(u',', u'.'), &ok);
        return ok ? std::optional(valor) : std::nullopt;
    }
    const double valor = pValor.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

template <typename Inteiro> QString inteiroComoTexto(const QVariant &pValor)
{
    if (pValor.metaType().id() == QMetaType::Int)
        return QString::number(pValor.toInt());
    const QString texto = aparaTexto(pValor.toString());
    Inteiro valor = 0;
    const QByteArray bytes = texto.toLatin1();
    const char *inicio = bytes.constData();
    if (!bytes.isEmpty() && *inicio == '+')
        ++inicio;
    const char *fim = bytes.constData() + bytes.size();
    const auto [resto, erro] = std::from_chars(inicio, fim, valor);
    if (erro != std::errc() || resto != fim)
        return u"0"_s;
    return QString::number(valor);
}

// The value as fixed decimal digits, shortest form that reads back to it ("12.345").
struct TDecimalTexto
{
    bool negativo = false;
    QByteArray inteiros;
    QByteArray fracao;
};

TDecimalTexto decimalCurto(double pValor)
{
    char buffer[400];
    const auto resultado =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(pValor), std::chars_format::fixed);
    const QByteArray texto(buffer, resultado.ptr - buffer);
    TDecimalTexto decimal;
    decimal.negativo = std::signbit(pValor);
    const qsizetype ponto = texto.indexOf('.');
    decimal.inteiros = ponto < 0 ? texto : texto.left(ponto);
    decimal.fracao = ponto < 0 ? QByteArray() : texto.mid(ponto + 1);
    return decimal;
}

bool casasAlemDoPermitido(const TDecimalTexto &pDecimal, int pCasas)
{
    for (qsizetype i = pCasas; i < pDecimal.fracao.size(); ++i)
        if (pDecimal.fracao[i] != '0')
            return true;
    return false;
}

QString formataDecimal(const TDecimalTexto &pDecimal, int pCasas, QChar pSeparador);

// Nothing for the content filter to change: printable ASCII with no XML special character, no
// blank at either end and no run of spaces.
bool textoLimpo(const QString &pTexto)
{
    if (pTexto.isEmpty() || pTexto.front() == u' ' || pTexto.back() == u' ')
        return false;
    char16_t anterior = 0;
    for (const QChar c : pTexto) {
        const char16_t codigo = c.unicode();
        if (codigo < 32 || codigo > 126 || codigo == u'&' || codigo == u'<' || codigo == u'>'
            || codigo == u'"' || codigo == u'\'' || (codigo == u' ' && anterior == u' '))
            return false;
        anterior = codigo;
    }
    return true;
}

void acrescentaIdentado(QString &pDestino, const QString &pTexto, const TGeradorOpcoes &pOpcoes)
{
    if (!pOpcoes.IdentarXML) {
        pDestino += pTexto;
        return;
    }
    const int espacos = pOpcoes.TamanhoIdentacao * pOpcoes.NivelIdentacao;
    if (espacos > 0)
        pDestino += QString(espacos, u' ');
    pDestino += pTexto;
    pDestino += u"\r\n"_s;
}

// "|a|b|": the tag text begins with one of the non-empty items.
bool casaComLista(QStringView pTag, QStringView pLista)
{
    qsizetype inicio = 0;
    while (inicio < pLista.size()) {
        qsizetype fim = pLista.indexOf(u'|', inicio);
        if (fim < 0)
            fim = pLista.size();
        const QStringView item = pLista.mid(inicio, fim - inicio);
        if (!item.isEmpty() && pTag.startsWith(item))
            return true;
        inicio = fim + 1;
    }
    return false;
}

} // namespace

std::optional<int> CasasDecimais(TpcnTipoCampo pTipo)
{
    switch (pTipo) {
    case TpcnTipoCampo::tcDe1: return 1;
    case TpcnTipoCampo::tcDe2: return 2;
    case TpcnTipoCampo::tcDe3: return 3;
    case TpcnTipoCampo::tcDe4: return 4;
    case TpcnTipoCampo::tcDe5: return 5;
    case TpcnTipoCampo::tcDe6: return 6;
    case TpcnTipoCampo::tcDe7: return 7;
    case TpcnTipoCampo::tcDe8: return 8;
    case TpcnTipoCampo::tcDe10: return 10;
    default: return std::nullopt;
    }
}

QString FormataDecimal(double pValor, int pCasas, QChar pSeparador)
{
    return formataDecimal(decimalCurto(pValor), pCasas, pSeparador);
}

namespace {

QString formataDecimal(const TDecimalTexto &decimal, int pCasas, QChar pSeparador)
{
    QByteArray fracao = decimal.fracao;
    QByteArray inteiros = decimal.inteiros;
    const bool sobe = fracao.size() > pCasas && fracao[pCasas] >= '5';
    fracao = fracao.left(pCasas);
    fracao.append(QByteArray(pCasas - fracao.size(), '0'));
    if (sobe) {
        qsizetype i = fracao.size() - 1;
        for (; i >= 0 && fracao[i] == '9'; --i)
            fracao[i] = '0';
        if (i >= 0) {
            fracao[i] = char(fracao[i] + 1);
        } else {
            qsizetype j = inteiros.size() - 1;
            for (; j >= 0 && inteiros[j] == '9'; --j)
                inteiros[j] = '0';
            if (j >= 0)
                inteiros[j] = char(inteiros[j] + 1);
            else
                inteiros.prepend('1');
        }
    }
    const bool zero = inteiros.count('0') == inteiros.size() && fracao.count('0') == fracao.size();
    QString texto;
    texto.reserve(inteiros.size() + fracao.size() + 2);
    if (decimal.negativo && !zero)
        texto += u'-';
    texto += QLatin1StringView(inteiros);
    if (pCasas > 0) {
        texto += pSeparador;
        texto += QLatin1StringView(fracao);
    }
    return texto;
}

} // namespace

QString FiltraTextoXML(const QString &pTexto, const TOpcoesEscritaXML &pOpcoes)
{
    if (textoLimpo(pTexto))
        return pTexto;
    QString texto;
    texto.reserve(pTexto.size() + 16);
    for (QChar c : pTexto) {
        if (pOpcoes.RetirarAcentos)
            c = semAcentoPcnGerador(c);
        else if (c.unicode() >= 128 && !CodePage1252::Byte(c))
            c = u'?';
        switch (c.unicode()) {
        case u'&': texto += u"&amp;"_s; break;
        case u'<': texto += u"&lt;"_s; break;
        case u'>': texto += u"&gt;"_s; break;
        case u'"': texto += u"&quot;"_s; break;
        case u'\'': texto += u"&#39;"_s; break;
        case u' ':
            if (pOpcoes.RetirarEspacos && !texto.isEmpty() && texto.back() == u' ')
                break;
            texto += c;
            break;
        default: texto += c;
        }
    }
    if (!vazioAposApara(texto) && (texto.contains(u'\r') || texto.contains(u'\n'))) {
        texto.replace(u"\r\n"_s, u"\n"_s);
        texto.replace(u'\r', u'\n');
        texto.replace(u"\n"_s, pOpcoes.QuebraLinha);
    }
    return aparaTexto(texto);
}

TCampoFormatado FormataCampo(TpcnTipoCampo Tipo, int min, int max, int ocorrencias,
                             const QVariant &valor, const TOpcoesEscritaXML &pOpcoes,
                             bool pMenorSoAcimaDeUm)
{
    TCampoFormatado campo;
    QString conteudo;
    bool vazio = false;
    int minimo = min;
    int maximo = max;
    QString alertaCasasDecimais;
    const std::optional<int> casas = CasasDecimais(Tipo);
    switch (Tipo) {
    case TpcnTipoCampo::tcStr:
        conteudo = aparaTexto(valor.toString());
        vazio = conteudo.isEmpty();
        break;
    case TpcnTipoCampo::tcStrOrig:
        conteudo = valor.toString();
        vazio = conteudo.isEmpty();
        break;
    case TpcnTipoCampo::tcNumStr:
        conteudo = aparaTexto(valor.toString());
        vazio = conteudo.isEmpty();
        conteudo = preencheZeros(conteudo, min);
        break;
    case TpcnTipoCampo::tcEsp:
        conteudo = aparaTexto(valor.toString());
        vazio = conteudo.isEmpty();
        if (conteudo.isEmpty() || !UClassFuncoes::TFuncoes::IsNumero2(conteudo))
            campo.Alertas.append(alertaInvalidoPcnGerador);
        break;
    case TpcnTipoCampo::tcInt:
    case TpcnTipoCampo::tcInt64:
        conteudo = Tipo == TpcnTipoCampo::tcInt ? inteiroComoTexto<qint32>(valor)
                                                : inteiroComoTexto<qint64>(valor);
        vazio = conteudo == u"0"_s && ocorrencias == 0;
        conteudo = preencheZeros(conteudo, min);
        break;
    case TpcnTipoCampo::tcDat:
    case TpcnTipoCampo::tcDatCFe:
    case TpcnTipoCampo::tcDatVcto:
    case TpcnTipoCampo::tcDatHor:
    case TpcnTipoCampo::tcDatHorCFe: {
        const QDateTime dataHora = comoDataHora(valor);
        vazio = dataZero(dataHora.date());
        if (vazio)
            break;
        const QDate d = dataHora.date();
        const QTime t = dataHora.time();
        if (Tipo == TpcnTipoCampo::tcDat)
            conteudo = d.toString(u"yyyy-MM-dd"_s);
        else if (Tipo == TpcnTipoCampo::tcDatCFe)
            conteudo = d.toString(u"yyyyMMdd"_s);
        else if (Tipo == TpcnTipoCampo::tcDatVcto)
            conteudo = d.toString(u"dd/MM/yyyy"_s);
        else if (Tipo == TpcnTipoCampo::tcDatHor)
            conteudo = d.toString(u"yyyy-MM-dd"_s) + u'T' + t.toString(u"HH:mm:ss"_s);
        else
            conteudo = d.toString(u"yyyyMMdd"_s) + t.toString(u"HHmmss"_s);
        break;
    }
    case TpcnTipoCampo::tcHor:
    case TpcnTipoCampo::tcHorCFe: {
        const QTime t = comoDataHora(valor).time();
        vazio = !t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0);
        if (!vazio)
            conteudo = t.toString(Tipo == TpcnTipoCampo::tcHor ? u"HH:mm:ss"_s : u"HHmmss"_s);
        break;
    }
    case TpcnTipoCampo::tcBoolStr:
        conteudo = valor.toBool() ? u"true"_s : u"false"_s;
        break;
    case TpcnTipoCampo::tcDatBol:
        break;
    default: { // the decimal types
        if (!pOpcoes.SuprimirDecimais) {
            ++minimo;
            ++maximo;
        }
        const std::optional<double> numero = comoNumero(valor);
        const double v = numero.value_or(0.0);
        if (!numero) {
            conteudo = u"0.00"_s;
        } else {
            const TDecimalTexto decimal = decimalCurto(v);
            const bool inteiro = pOpcoes.SuprimirDecimais && v == std::trunc(v);
            conteudo = formataDecimal(decimal, inteiro ? 0 : *casas, pOpcoes.DecimalChar);
            if (casasAlemDoPermitido(decimal, *casas))
                alertaCasasDecimais = alertaCasas + QString::number(*casas);
        }
        vazio = v == 0.0 && ocorrencias == 0;
        conteudo = preencheZeros(conteudo, minimo);
        break;
    }
    }

    QString alerta;
    if (ocorrencias == 1 && vazio && minimo > 0)
        alerta = alertaVazio;
    if (alerta.isEmpty() && !vazio && conteudo.size() < minimo
        && (!pMenorSoAcimaDeUm || conteudo.size() > 1))
        alerta = alertaMenor;
    if (conteudo.size() > maximo)
        alerta = alertaMaior;
    if (alerta.isEmpty() && !vazio)
        alerta = alertaCasasDecimais;
    if (!alerta.isEmpty() && alerta != alertaVazio && !vazio)
        alerta += u" ["_s + valor.toString() + u']';
    if (!alerta.isEmpty())
        campo.Alertas.append(alerta);
    campo.Conteudo = conteudo;
    campo.Vazio = vazio;
    return campo;
}


std::optional<QString> LinhaDeAlerta(const QString &pFormato, const QString &pTagNivel,
                                     const QString &ID, const QString &TAG,
                                     const QString &Descricao, const QString &Alerta)
{
    if (vazioAposApara(Alerta))
        return std::nullopt;
    QString linha = pFormato;
    linha.replace(u"%TAGNIVEL%"_s, pTagNivel);
    linha.replace(u"%TAG%"_s, TAG);
    linha.replace(u"%ID%"_s, ID);
    linha.replace(u"%MSG%"_s, Alerta);
    linha.replace(u"%DESCRICAO%"_s, aparaTexto(Descricao));
    return linha;
}

TGerador::TGerador() = default;

void TGerador::acrescenta(const QString &pTexto)
{
    acrescentaIdentado(ArquivoFormatoXML, pTexto, Opcoes);
}

void TGerador::wGrupo(const QString &TAG, const QString &ID, bool Identar)
{
    const bool fechamento = TAG.startsWith(u'/');
    const QString tag = fechamento ? u'/' + Prefixo + TAG.mid(1) : Prefixo + TAG;

    gtNivel(ID);
    if (!LayoutArquivoTXT.isEmpty() && (tag.contains(u"=\""_s) || tag.contains(u"= \""_s))) {
        const qsizetype espaco = tag.indexOf(u' ');
        const qsizetype igual = tag.indexOf(u'=', espaco + 1);
        const qsizetype aspas1 = tag.indexOf(u'"');
        const qsizetype aspas2 = tag.indexOf(u'"', aspas1 + 1);
        if (espaco >= 0 && igual > espaco && aspas2 > aspas1)
            gtCampo(tag.mid(espaco + 1, igual - espaco - 1),
                    tag.mid(aspas1 + 1, aspas2 - aspas1 - 1));
    }

    if (!casaComLista(tag, FIgnorarTagNivel)) {
        if (!fechamento)
            m_tagNivel += u'<' + tag + u'>';
        if (fechamento && QStringView(tag).mid(1).startsWith(u"det")) {
            const qsizetype det = m_tagNivel.indexOf(u"<det"_s);
            if (det >= 0)
                m_tagNivel.truncate(det);
        } else {
            const QString peca = u'<' + tag.mid(1) + u'>';
            const qsizetype posicao = m_tagNivel.indexOf(peca);
            if (posicao >= 0)
                m_tagNivel.remove(posicao, peca.size());
        }
    }

    if (Identar && fechamento)
        --Opcoes.NivelIdentacao;
    if (casaComLista(tag, FIgnorarTagIdentacao))
        --Opcoes.NivelIdentacao;
    acrescenta(u'<' + tag + u'>');
    if (Identar && !fechamento)
        ++Opcoes.NivelIdentacao;
}

void TGerador::wCampo(TpcnTipoCampo Tipo, const QString &ID, const QString &TAG, int min, int max,
                      int ocorrencias, const QVariant &valor, const QString &Descricao,
                      bool ParseTextoXML, const QString &Atributo)
{
    if (ocorrencias < 0)
        return;
    const QString id = aparaTexto(ID);
    const QString nome = Prefixo.isEmpty() ? aparaTexto(TAG) : Prefixo + aparaTexto(TAG);
    const TCampoFormatado campo = FormataCampo(Tipo, min, max, ocorrencias, valor, Opcoes);
    for (const QString &alerta : campo.Alertas)
        wAlerta(id, nome, Descricao, alerta);
    const QString &conteudo = campo.Conteudo;
    const bool vazio = campo.Vazio;

    if (Opcoes.SomenteValidar)
        return;
    if (!LayoutArquivoTXT.isEmpty())
        gtCampo(nome, vazio ? QString() : conteudo);

    const QString atributo = Atributo.isEmpty() ? QString() : u' ' + aparaTexto(Atributo);
    if (!(ocorrencias == 1 || !vazio))
        return; // optional and empty
    QString &xml = ArquivoFormatoXML;
    if (Opcoes.IdentarXML && Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao > 0)
        xml += QString(Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao, u' ');
    xml += u'<';
    xml += nome;
    xml += atributo;
    if (vazio && Opcoes.TagVaziaNoFormatoResumido) {
        xml += u"/>"_s;
    } else {
        xml += u'>';
        if (!vazio)
            xml += ParseTextoXML ? FiltraTextoXML(conteudo, Opcoes) : conteudo;
        xml += u"</"_s;
        xml += nome;
        xml += u'>';
    }
    if (Opcoes.IdentarXML)
        xml += u"\r\n"_s;
}

TCampoCNPJCPF EscolheCNPJCPF(const QString &CNPJCPF, bool obrigatorio, bool PreencheZeros)
{
    TCampoCNPJCPF campo;
    QString numero = UClassFuncoes::TFuncoes::SoNumero(aparaTexto(CNPJCPF));
    qsizetype tamanho = numero.size();
    campo.CNPJ = tamanho == 0 || tamanho > 11;
    if (campo.CNPJ) {
        if (PreencheZeros && tamanho != 14 && (obrigatorio || tamanho > 0)) {
            numero = tamanho > 14 ? numero.left(14) : preencheZeros(numero, 14);
            tamanho = 14;
        }
        campo.DigitoInvalido = tamanho > 0 && !DigitosVerificadores::cnpjValido(numero);
    } else {
        if (PreencheZeros && tamanho != 11) {
            numero = preencheZeros(numero, 11);
            tamanho = 11;
        }
        campo.DigitoInvalido = !DigitosVerificadores::cpfValido(numero);
    }
    campo.TamanhoInvalido = tamanho != 0 && tamanho != 11 && tamanho != 14;
    campo.Numero = numero;
    return campo;
}

void TGerador::wCampoCNPJCPF(const QString &ID1, const QString &ID2, const QString &CNPJCPF,
                             bool obrigatorio, bool PreencheZeros)
{
    const TCampoCNPJCPF campo = EscolheCNPJCPF(CNPJCPF, obrigatorio, PreencheZeros);
    const QString &id = campo.CNPJ ? ID1 : ID2;
    wCampo(TpcnTipoCampo::tcStr, id, campo.Tag(), 0, campo.Tamanho(), obrigatorio ? 1 : 0,
           campo.Numero);
    if (campo.DigitoInvalido)
        wAlerta(id, campo.Tag(), campo.Tag(), alertaInvalidoPcnGerador);
    if (campo.TamanhoInvalido)
        wAlerta(ID1 + u'-' + ID2, u"CNPJ-CPF"_s, u"CNPJ/CPF"_s, alertaInvalidoPcnGerador);
}

void TGerador::campoDocumento(const QString &pID, const QString &pTag, int pTamanho,
                              const QString &pDescricao, const QString &pNumero, int cPais,
                              bool pObrigatorio)
{
    if (cPais != 1058) {
        wCampo(TpcnTipoCampo::tcStr, pID, pTag, 0, 0, 1, QString());
        return;
    }
    const QString numero = UClassFuncoes::TFuncoes::SoNumero(aparaTexto(pNumero));
    wCampo(TpcnTipoCampo::tcEsp, pID, pTag, pTamanho, pTamanho, pObrigatorio ? 1 : 0, numero,
           pDescricao);
    const bool confere = pTamanho == 14 ? DigitosVerificadores::cnpjValido(numero)
                                        : DigitosVerificadores::cpfValido(numero);
    if (!confere)
        wAlerta(pID, pTag, pDescricao, alertaInvalidoPcnGerador);
}

void TGerador::wCampoCNPJ(const QString &ID, const QString &CNPJ, int cPais, bool obrigatorio)
{
    campoDocumento(ID, u"CNPJ"_s, 14, u"CNPJ(MF)"_s, CNPJ, cPais, obrigatorio);
}

void TGerador::wCampoCPF(const QString &ID, const QString &CPF, int cPais, bool obrigatorio)
{
    campoDocumento(ID, u"CPF"_s, 11, u"CPF"_s, CPF, cPais, obrigatorio);
}

void TGerador::wAlerta(const QString &ID, const QString &TAG, const QString &Descricao,
                       const QString &Alerta)
{
    if (const auto linha = LinhaDeAlerta(Opcoes.FormatoAlerta, m_tagNivel, ID, TAG, Descricao, Alerta))
        ListaDeAlertas.append(*linha);
}

void TGerador::wTexto(const QString &Texto)
{
    ArquivoFormatoXML += Texto;
}

bool TGerador::SalvarArquivo(const QString &CaminhoArquivo,
                             TpcnFormatoGravacao FormatoGravacao) const
{
    const QString &texto =
        FormatoGravacao == TpcnFormatoGravacao::fgXML ? ArquivoFormatoXML : ArquivoFormatoTXT;
    QByteArray bytes;
    bytes.reserve(texto.size() + 2);
    for (const QChar c : texto)
        bytes += char(CodePage1252::Byte(c).value_or('?'));
    bytes += "\r\n";
    QSaveFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()
        || !arquivo.commit())
        throw EBase(u"Não foi possível gravar o arquivo \"%1\": %2"_s.arg(CaminhoArquivo,
                                                                         arquivo.errorString()));
    return true;
}

void TGerador::gtNivel(const QString &ID)
{
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty())
        return;
    const QString marca = u'<' + IDNivel + u'>';
    for (const QString &linha : LayoutArquivoTXT)
        if (linha.toUpper().contains(marca))
            ArquivoFormatoTXT += linha + u'\r';
}

void TGerador::gtCampo(const QString &Tag, const QString &ConteudoProcessado)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QString marca = u'<' + IDNivel + u'>';
    const QString lugar = u'|' + aparaTexto(Tag).toUpper() + u'\u00A8';
    const QString lugarBusca = u'|' + Tag.toUpper() + u'\u00A8';
    QStringList linhas = ArquivoFormatoTXT.split(u'\r');
    for (QString &linha : linhas) {
        if (!linha.contains(marca) || !linha.toUpper().contains(lugarBusca))
            continue;
        const qsizetype posicao = linha.toUpper().indexOf(lugar);
        if (posicao >= 0)
            linha.replace(posicao, lugar.size(), u'|' + ConteudoProcessado);
    }
    ArquivoFormatoTXT = linhas.join(u'\r');
}

void TGerador::gtAjustarRegistros(const QString &ID)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    QStringList linhas = ArquivoFormatoTXT.split(u'\r', Qt::SkipEmptyParts);
    QStringList restantes;
    for (const QString &linha : linhas)
        if (!(LayoutArquivoTXT.contains(linha) && linha.contains(u'\u00A8')))
            restantes.append(linha);

    QStringList lugares; // every field place holder of the layout
    for (const QString &modelo : LayoutArquivoTXT) {
        qsizetype barra = modelo.indexOf(u'|');
        while (barra >= 0) {
            const qsizetype trema = modelo.indexOf(u'\u00A8', barra);
            if (trema < 0)
                break;
            lugares.append(modelo.mid(barra, trema - barra + 1));
            barra = modelo.indexOf(u'|', trema);
        }
    }

    QString resultado;
    for (QString linha : restantes) {
        const qsizetype marcaId = linha.indexOf(u"^ID^"_s);
        if (marcaId >= 1)
            linha.replace(marcaId, 4, ID);
        for (const QString &lugar : lugares) {
            const qsizetype posicao = linha.indexOf(lugar);
            if (posicao >= 0)
                linha.replace(posicao, lugar.size(), u"|"_s);
        }
        const qsizetype maior = linha.indexOf(u'>');
        if (maior >= 0)
            linha = aparaTexto(linha.mid(maior + 1));
        const QString registro = linha.left(linha.indexOf(u'|') < 0 ? linha.size()
                                                                   : linha.indexOf(u'|'));
        if (registro.size() > 2 && registro.compare(u"NOTA FISCAL"_s, Qt::CaseInsensitive) != 0
            && !registro.back().isDigit()) {
            const QString ultimo = registro.right(1);
            const qsizetype posicao = linha.indexOf(ultimo, 0, Qt::CaseInsensitive);
            if (posicao >= 0)
                linha.replace(posicao, 1, ultimo.toLower());
        }
        resultado += linha + u"\r\n"_s;
    }
    ArquivoFormatoTXT = resultado;
}
