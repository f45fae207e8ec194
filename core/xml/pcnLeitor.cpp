#include "core/xml/pcnLeitor.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QStringDecoder>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

constexpr int niveis = 11;

const QHash<QString, char16_t> &entidadesNomeadas()
{
    static const QHash<QString, char16_t> tabela = {
        {u"amp"_s, u'&'},      {u"lt"_s, u'<'},       {u"gt"_s, u'>'},      {u"quot"_s, u'"'},
        {u"apos"_s, u'\''},    {u"nbsp"_s, 0xA0},     {u"Aacute"_s, 0xC1},  {u"aacute"_s, 0xE1},
        {u"Acirc"_s, 0xC2},    {u"acirc"_s, 0xE2},    {u"Agrave"_s, 0xC0},  {u"agrave"_s, 0xE0},
        {u"Atilde"_s, 0xC3},   {u"atilde"_s, 0xE3},   {u"Auml"_s, 0xC4},    {u"auml"_s, 0xE4},
        {u"Aring"_s, 0xC5},    {u"aring"_s, 0xE5},    {u"Eacute"_s, 0xC9},  {u"eacute"_s, 0xE9},
        {u"Ecirc"_s, 0xCA},    {u"ecirc"_s, 0xEA},    {u"Egrave"_s, 0xC8},  {u"egrave"_s, 0xE8},
        {u"Euml"_s, 0xCB},     {u"euml"_s, 0xEB},     {u"Iacute"_s, 0xCD},  {u"iacute"_s, 0xED},
        {u"Icirc"_s, 0xCE},    {u"icirc"_s, 0xEE},    {u"Igrave"_s, 0xCC},  {u"igrave"_s, 0xEC},
        {u"Iuml"_s, 0xCF},     {u"iuml"_s, 0xEF},     {u"Oacute"_s, 0xD3},  {u"oacute"_s, 0xF3},
        {u"Ocirc"_s, 0xD4},    {u"ocirc"_s, 0xF4},    {u"Ograve"_s, 0xD2},  {u"ograve"_s, 0xF2},
        {u"Otilde"_s, 0xD5},   {u"otilde"_s, 0xF5},   {u"Ouml"_s, 0xD6},    {u"ouml"_s, 0xF6},
        {u"Uacute"_s, 0xDA},   {u"uacute"_s, 0xFA},   {u"Ucirc"_s, 0xDB},   {u"ucirc"_s, 0xFB},
        {u"Ugrave"_s, 0xD9},   {u"ugrave"_s, 0xF9},   {u"Uuml"_s, 0xDC},    {u"uuml"_s, 0xFC},
        {u"Ccedil"_s, 0xC7},   {u"ccedil"_s, 0xE7},   {u"Ntilde"_s, 0xD1},  {u"ntilde"_s, 0xF1},
        {u"ordf"_s, 0xAA},     {u"ordm"_s, 0xBA}};
    return tabela;
}

// A numeric reference "#123" or "#x7B"; none when it is no valid character.
std::optional<char32_t> referenciaNumerica(QStringView pNome)
{
    if (pNome.size() < 2 || pNome[0] != u'#')
        return std::nullopt;
    bool ok = false;
    const bool hexadecimal = pNome[1] == u'x' || pNome[1] == u'X';
    const uint codigo = hexadecimal ? pNome.mid(2).toUInt(&ok, 16) : pNome.mid(1).toUInt(&ok, 10);
    if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
        return std::nullopt;
    return char32_t(codigo);
}

QString decodifica(const QString &pTexto, bool pSoBasicas)
{
    if (!pTexto.contains(u'&'))
        return pTexto;
    QString resultado;
    resultado.reserve(pTexto.size());
    qsizetype i = 0;
    while (i < pTexto.size()) {
        const QChar c = pTexto[i];
        const qsizetype fim = c == u'&' ? pTexto.indexOf(u';', i + 1) : -1;
        if (fim < 0) {
            resultado += c;
            ++i;
            continue;
        }
        const QStringView nome = QStringView(pTexto).mid(i + 1, fim - i - 1);
        if (const auto codigo = referenciaNumerica(nome);
            codigo && (!pSoBasicas || nome[1] == u'x' || nome[1] == u'X' || *codigo == u'\'')) {
            resultado += QString::fromUcs4(&*codigo, 1);
            i = fim + 1;
            continue;
        }
        const auto &tabela = entidadesNomeadas();
        const auto achado = tabela.constFind(nome.toString());
        const bool basica = nome == u"amp" || nome == u"lt" || nome == u"gt" || nome == u"quot";
        if (achado != tabela.constEnd() && (!pSoBasicas || basica)) {
            resultado += QChar(achado.value());
            i = fim + 1;
            continue;
        }
        resultado += c;
        ++i;
    }
    return resultado;
}

QString aparaDireita(const QString &pTexto)
{
    qsizetype fim = pTexto.size();
    while (fim > 0 && pTexto[fim - 1].unicode() <= 32)
        --fim;
    return pTexto.left(fim);
}

// A 1-based slice of the content read as a number of a date or time; raises as the platform's
// integer conversion does.
int parte(const QString &pTexto, int pInicio, int pTamanho)
{
    const QString trecho = pTexto.mid(pInicio - 1, pTamanho);
    bool ok = false;
    const int valor = trecho.toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(trecho));
    return valor;
}

QDate dataPcnLeitor(int pAno, int pMes, int pDia)
{
    const QDate d(pAno, pMes, pDia);
    if (!d.isValid())
        throw EConvertError(u"Data inválida: %1/%2/%3"_s.arg(pDia).arg(pMes).arg(pAno));
    return d;
}

QTime hora(int pHora, int pMinuto, int pSegundo)
{
    const QTime t(pHora, pMinuto, pSegundo);
    if (!t.isValid())
        throw EConvertError(u"Hora inválida: %1:%2:%3"_s.arg(pHora).arg(pMinuto).arg(pSegundo));
    return t;
}

QDateTime dataHoraPcnLeitor(const QString &c)
{
    if (c.contains(u'/')) {
        const QDate d = dataPcnLeitor(parte(c, 7, 4), parte(c, 4, 2), parte(c, 1, 2));
        const bool separado = c.size() >= 11 && (c[10] == u'T' || c[10] == u' ');
        const int h = separado ? 12 : 11;
        bool ok = false;
        const int segundo = c.mid(h + 5, 2).toInt(&ok);
        return QDateTime(d, hora(parte(c, h, 2), parte(c, h + 3, 2), ok ? segundo : 0));
    }
    bool ok = false;
    const int segundo = c.mid(17, 2).toInt(&ok);
    return QDateTime(dataPcnLeitor(parte(c, 1, 4), parte(c, 6, 2), parte(c, 9, 2)),
                     hora(parte(c, 12, 2), parte(c, 15, 2), ok ? segundo : 0));
}

double decimal(const QString &pConteudo, int pCasas, bool pInteiro)
{
    QString texto = pConteudo;
    if (pInteiro) {
        if (texto.size() <= pCasas) // "5" of two decimals is "0.05"
            texto = QString(pCasas + 1 - texto.size(), u'0') + texto;
        texto.insert(texto.size() - pCasas, u'.');
    } else {
        // only the last separator counts: "1.234,56" is 1234.56
        qsizetype ultimo = -1;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i] == u'.' || texto[i] == u',')
                ultimo = i;
        QString limpo;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (i == ultimo)
                limpo += u'.';
            else if (texto[i] != u'.' && texto[i] != u',')
                limpo += texto[i];
        }
        texto = limpo;
    }
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto, &ok);
    return ok ? valor : 0.0;
}

template <typename Inteiro> Inteiro inteiroPcnLeitor(const QString &pConteudo)
{
    QString digitos;
    for (const QChar c : pConteudo)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    bool ok = false;
    const Inteiro valor = sizeof(Inteiro) == 4 ? Inteiro(digitos.toInt(&ok))
                                               : Inteiro(digitos.toLongLong(&ok));
    return ok ? valor : 0;
}

} // namespace

QVariant ConverteCampo(TpcnTipoCampo Tipo, const QString &conteudo, const QString &tag,
                       bool FloatIsIntString)
{
    switch (Tipo) {
    case TpcnTipoCampo::tcStr:
        return DecodificaEntidades(conteudo);
    case TpcnTipoCampo::tcEsp:
        return conteudo;
    case TpcnTipoCampo::tcInt:
        return conteudo.isEmpty() ? 0 : inteiroPcnLeitor<qint32>(conteudo);
    case TpcnTipoCampo::tcInt64:
        return conteudo.isEmpty() ? qint64(0) : inteiroPcnLeitor<qint64>(conteudo);
    case TpcnTipoCampo::tcDat:
        return conteudo.isEmpty() ? QDate()
                                  : dataPcnLeitor(parte(conteudo, 1, 4), parte(conteudo, 6, 2),
                                                  parte(conteudo, 9, 2));
    case TpcnTipoCampo::tcDatCFe:
        return conteudo.isEmpty() ? QDate()
                                  : dataPcnLeitor(parte(conteudo, 1, 4), parte(conteudo, 5, 2),
                                                  parte(conteudo, 7, 2));
    case TpcnTipoCampo::tcDatVcto:
        return conteudo.isEmpty() ? QDate()
                                  : dataPcnLeitor(parte(conteudo, 7, 4), parte(conteudo, 4, 2),
                                                  parte(conteudo, 1, 2));
    case TpcnTipoCampo::tcDatBol:
        return conteudo.isEmpty() ? QDate()
                                  : dataPcnLeitor(parte(conteudo, 5, 4), parte(conteudo, 3, 2),
                                                  parte(conteudo, 1, 2));
    case TpcnTipoCampo::tcDatHor:
        return conteudo.isEmpty() ? QDateTime() : dataHoraPcnLeitor(conteudo);
    case TpcnTipoCampo::tcHor:
        return conteudo.isEmpty() ? QTime()
                                  : hora(parte(conteudo, 1, 2), parte(conteudo, 4, 2),
                                         parte(conteudo, 7, 2));
    case TpcnTipoCampo::tcHorCFe:
        return conteudo.isEmpty() ? QTime()
                                  : hora(parte(conteudo, 1, 2), parte(conteudo, 3, 2),
                                         parte(conteudo, 5, 2));
    case TpcnTipoCampo::tcDatHorCFe:
        if (conteudo.isEmpty())
            return QDateTime();
        return QDateTime(
            dataPcnLeitor(parte(conteudo, 1, 4), parte(conteudo, 5, 2), parte(conteudo, 7, 2)),
            hora(parte(conteudo, 9, 2), parte(conteudo, 11, 2), parte(conteudo, 13, 2)));
    case TpcnTipoCampo::tcDe2:
    case TpcnTipoCampo::tcDe3:
    case TpcnTipoCampo::tcDe4:
    case TpcnTipoCampo::tcDe5:
    case TpcnTipoCampo::tcDe6:
    case TpcnTipoCampo::tcDe7:
    case TpcnTipoCampo::tcDe8:
    case TpcnTipoCampo::tcDe10:
        return conteudo.isEmpty() && !FloatIsIntString
                   ? 0.0
                   : decimal(conteudo, *CasasDecimais(Tipo), FloatIsIntString);
    default:
        throw EBase(u"Tag <"_s + tag + u"> com conteúdo inválido. "_s + conteudo);
    }
}

QString DecodificaEntidades(const QString &pTexto)
{
    return decodifica(pTexto, false);
}

TLeitor::TLeitor()
{
    for (int i = 0; i < niveis; ++i)
        m_nivel.append(QString());
}

bool TLeitor::CarregarArquivo(const QString &CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Não foi possível abrir o arquivo \"%1\": %2"_s.arg(CaminhoArquivo,
                                                                        arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    QString texto;
    if (const auto codificacao = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decodificador(*codificacao);
        texto = decodificador.decode(bytes);
        if (texto.startsWith(QChar(0xFEFF)))
            texto.remove(0, 1);
    } else {
        texto = CodePage1252::Decodifica(bytes);
    }
    texto.replace(u"\r\n"_s, u"\n"_s);
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    Arquivo.clear();
    for (const QString &linha : linhas)
        Arquivo += linha + u"\r\n"_s;
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice &Stream)
{
    Arquivo = QString::fromUtf8(Stream.readAll());
    return true;
}

QString TLeitor::rExtrai(int nivel, const QString &TagInicio, const QString &TagFim, int item)
{
    if (nivel < 1 || nivel >= niveis)
        throw EBase(u"Nível de leitura fora dos limites (%1)"_s.arg(nivel));
    m_nivel[0] = Arquivo;
    const QString inicio = aparaTexto(TagInicio);
    const QString fim = aparaTexto(TagFim).isEmpty() ? inicio : aparaTexto(TagFim);
    const QString fechamento = u"</"_s + fim + u'>';
    const QString fechamentoPrefixo = u"</"_s + fim + u':';
    QString texto = m_nivel[nivel - 1];
    Grupo.clear();

    for (int k = 1; k < item; ++k) {
        const qsizetype posicao = texto.indexOf(fechamento);
        texto = posicao < 0 ? QString() : texto.mid(posicao + fechamento.size());
    }

    qsizetype fimTexto = texto.indexOf(fechamento);
    if (fimTexto < 0)
        fimTexto = texto.indexOf(fechamentoPrefixo);
    texto.truncate(fimTexto < 0 ? fim.size() + 3 : fimTexto + fim.size() + 4);

    qsizetype comeco = texto.indexOf(u'<' + inicio + u'>');
    if (comeco < 0)
        comeco = texto.indexOf(u'<' + inicio + u' ');
    if (comeco < 0)
        comeco = texto.indexOf(u'<' + inicio + u':');
    if (comeco < 0)
        return {};

    const QString resto = texto.mid(comeco);
    qsizetype q = resto.indexOf(fechamento);
    if (q < 0)
        q = resto.indexOf(fechamentoPrefixo);
    const QString resultado =
        aparaDireita(q < 0 ? resto.left(fim.size() + 2) : resto.left(q + fim.size() + 3));
    m_nivel[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::rCampo(TpcnTipoCampo Tipo, const QString &TAG, const QString &TAGparada)
{
    const QString tag = aparaTexto(TAG).toUpper();
    const QString parada = aparaTexto(TAGparada).toUpper();
    const QString grupo = Grupo.toUpper();
    const QString abertura = u'<' + tag + u'>';
    const QString fechamento = u"</"_s + tag + u'>';

    // 1-based positions, 0 for "absent", so that the comparisons read as the rule does
    const qsizetype s = grupo.indexOf(abertura) + 1;
    qsizetype e;
    if (!parada.isEmpty()) {
        e = grupo.indexOf(u'<' + parada + u'>') + 1;
        if (e == 0)
            e = s;
    } else {
        e = grupo.indexOf(fechamento) + 1;
    }

    QString conteudo;
    const qsizetype final = grupo.indexOf(fechamento);
    if (e >= s && final >= 0) {
        qsizetype comeco;
        if (s > 0)
            comeco = s - 1 + abertura.size();
        else
            comeco = grupo.left(e).lastIndexOf(u'>') + 1;
        if (final > comeco)
            conteudo = aparaTexto(Grupo.mid(comeco, final - comeco));
    }

    return ConverteCampo(Tipo, conteudo, tag, FloatIsIntString);
}

QString TLeitor::rCampoCNPJCPF(const QString &TAGparada)
{
    const QString cnpj = rCampo(TpcnTipoCampo::tcStr, u"CNPJ"_s, TAGparada).toString();
    if (!aparaTexto(cnpj).isEmpty())
        return cnpj;
    return rCampo(TpcnTipoCampo::tcStr, u"CPF"_s, TAGparada).toString();
}

QString TLeitor::rAtributo(const QString &Atributo, const QString &Tag)
{
    const QString atributo = aparaTexto(Atributo);
    const QString tag = aparaTexto(Tag);
    if (atributo.isEmpty())
        return {};
    const qsizetype t = tag.isEmpty() ? -1 : Grupo.indexOf(tag);
    const auto procura = [&](qsizetype pDe) {
        if (atributo.endsWith(u'='))
            return Grupo.indexOf(atributo, pDe);
        const qsizetype comIgual = Grupo.indexOf(atributo + u'=', pDe);
        return comIgual >= 0 ? comIgual : Grupo.indexOf(atributo + u' ', pDe);
    };
    qsizetype a = procura(0);
    if (t >= 0 && a < t)
        a = procura(t);
    if (a < 0)
        return {};

    const QString depois = aparaTexto(Grupo.mid(a + atributo.size()));
    const qsizetype dupla = depois.indexOf(u'"');
    const qsizetype simples = depois.indexOf(u'\'');
    QChar aspas = u'"';
    if (simples >= 0 && (dupla < 0 || simples < dupla))
        aspas = u'\'';
    const qsizetype abre = depois.indexOf(aspas);
    if (abre < 0)
        return {};
    const QString valorEResto = aparaTexto(depois.mid(abre + 1));
    const qsizetype fecha = valorEResto.indexOf(aspas);
    if (fecha < 0)
        return {};
    QString valor = valorEResto.left(fecha);
    if (valor.isEmpty())
        return {};
    if (valor.contains(u"<![CDATA["_s)) {
        valor.remove(u"<![CDATA["_s);
        valor.remove(u"]]>"_s);
    } else {
        valor = decodifica(valor, true);
    }
    return aparaTexto(valor);
}

int TLeitor::PosLast(const QString &SubStr, const QString &S)
{
    if (SubStr.isEmpty())
        return 0;
    return int(S.lastIndexOf(SubStr) + 1);
}

void TLeitor::GroupStore()
{
    m_grupos.append(Grupo);
}

void TLeitor::GroupRestore(bool ARemoveLast)
{
    if (m_grupos.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = m_grupos.back();
    if (ARemoveLast)
        m_grupos.removeLast();
}
