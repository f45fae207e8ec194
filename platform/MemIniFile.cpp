#include "platform/MemIniFile.h"

#include "platform/CodePage1252.h"

#include <QFile>
#include <QStringConverter>

using namespace Qt::StringLiterals;

namespace {

bool mesmoNomeMemIniFile(QStringView a, QStringView b)
{
    // case folding keeps the length: most names differ there already
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int digitoHex(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const QChar m = c.toUpper();
    if (m >= u'A' && m <= u'F')
        return m.unicode() - u'A' + 10;
    return -1;
}

// "\x" and two hexadecimal digits stand for one character: line breaks inside a value travel so
QString decodificaEscapes(const QString &pTexto)
{
    QString texto;
    texto.reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        if (pTexto.at(i) == u'\\' && i + 3 < pTexto.size() && pTexto.at(i + 1) == u'x') {
            const int alto = digitoHex(pTexto.at(i + 2));
            const int baixo = digitoHex(pTexto.at(i + 3));
            if (alto >= 0 && baixo >= 0) {
                const int codigo = alto * 16 + baixo;
                // a NUL would cut the text where other programs read it
                texto += codigo == 0 ? QChar(u' ') : CodePage1252::Caractere(uchar(codigo));
                i += 3;
                continue;
            }
        }
        texto += pTexto.at(i);
    }
    return texto;
}

QString textoDoArquivo(const QByteArray &pBytes)
{
    if (const auto codificacao = QStringConverter::encodingForData(pBytes)) {
        QStringDecoder decodificador(*codificacao);
        QString texto = decodificador.decode(pBytes);
        if (texto.startsWith(QChar(0xFEFF)))
            texto.remove(0, 1);
        return texto;
    }
    return CodePage1252::Decodifica(pBytes);
}

} // namespace

void TMemIniFile::SetText(const QString &pTexto, bool pEscapes)
{
    Clear();
    const QStringView texto(pTexto);
    Secao *atual = nullptr;
    qsizetype inicio = 0;
    while (inicio <= texto.size()) {
        qsizetype fim = inicio;
        while (fim < texto.size() && texto[fim] != u'\r' && texto[fim] != u'\n')
            ++fim;
        const QStringView bruta = texto.mid(inicio, fim - inicio);
        inicio = fim + (fim + 1 < texto.size() && texto[fim] == u'\r' && texto[fim + 1] == u'\n'
                            ? 2
                            : 1);
        // escapes are decoded after the split: a line break they give stays in its value
        QString decodificada;
        QStringView linha = bruta;
        if (pEscapes && bruta.contains(u"\\x"_s)) {
            decodificada = decodificaEscapes(bruta.toString());
            linha = decodificada;
        }
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            atual = &secaoParaEscrita(linha.mid(1, linha.size() - 2).trimmed().toString());
            continue;
        }
        if (!atual)
            continue;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0)
            escreve(*atual, linha.toString(), {}, false);
        else
            escreve(*atual, linha.left(igual).trimmed().toString(), linha.mid(igual + 1).toString(),
                    false);
    }
}

QString TMemIniFile::Text() const
{
    QString texto;
    qsizetype tamanho = 0;
    for (const Secao &secao : m_secoes) {
        tamanho += secao.nome.size() + 6;
        for (const Chave &chave : secao.chaves)
            tamanho += chave.nome.size() + chave.valor.size() + 3;
    }
    texto.reserve(tamanho);
    for (const Secao &secao : m_secoes) {
        texto += u'[' + secao.nome + u"]\r\n"_s;
        for (const Chave &chave : secao.chaves)
            texto += chave.nome + u'=' + chave.valor + u"\r\n"_s;
        texto += u"\r\n"_s;
    }
    return texto;
}

void TMemIniFile::Clear()
{
    m_secoes.clear();
    m_indice.clear();
    m_ultimaPosicao = semPosicao;
}

std::size_t TMemIniFile::posicao(const QString &pSecao) const
{
    // reads and writes come section by section: the last one found is asked for again
    if (m_ultimaPosicao != semPosicao && m_ultimoNome == pSecao)
        return m_ultimaPosicao;
    const auto achada = m_indice.constFind(pSecao.toLower());
    if (achada == m_indice.cend())
        return semPosicao;
    m_ultimoNome = pSecao;
    m_ultimaPosicao = *achada;
    return *achada;
}

const TMemIniFile::Secao *TMemIniFile::secao(const QString &pSecao) const
{
    const std::size_t achada = posicao(pSecao);
    return achada == semPosicao ? nullptr : &m_secoes[achada];
}

TMemIniFile::Secao &TMemIniFile::secaoParaEscrita(const QString &pSecao)
{
    if (const std::size_t achada = posicao(pSecao); achada != semPosicao)
        return m_secoes[achada];
    m_indice.insert(pSecao.toLower(), m_secoes.size());
    m_secoes.push_back({pSecao, {}});
    return m_secoes.back();
}

void TMemIniFile::escreve(Secao &pSecao, const QString &pChave, const QString &pValor, bool pTroca)
{
    for (Chave &chave : pSecao.chaves)
        if (mesmoNomeMemIniFile(chave.nome, pChave)) {
            if (pTroca)
                chave.valor = pValor;
            return;
        }
    pSecao.chaves.push_back({pChave, pValor});
}

QString TMemIniFile::ReadString(const QString &pSecao, const QString &pChave,
                                const QString &pPadrao) const
{
    if (const Secao *s = secao(pSecao))
        for (const Chave &chave : s->chaves)
            if (mesmoNomeMemIniFile(chave.nome, pChave))
                return chave.valor;
    return pPadrao;
}

int TMemIniFile::ReadInteger(const QString &pSecao, const QString &pChave, int pPadrao) const
{
    bool ok = false;
    const int valor = ReadString(pSecao, pChave, {}).trimmed().toInt(&ok);
    return ok ? valor : pPadrao;
}

bool TMemIniFile::SectionExists(const QString &pSecao) const
{
    return secao(pSecao) != nullptr;
}

bool TMemIniFile::ValueExists(const QString &pSecao, const QString &pChave) const
{
    if (const Secao *s = secao(pSecao))
        for (const Chave &chave : s->chaves)
            if (mesmoNomeMemIniFile(chave.nome, pChave))
                return true;
    return false;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList nomes;
    for (const Secao &secao : m_secoes)
        nomes.append(secao.nome);
    return nomes;
}

QStringList TMemIniFile::ReadSection(const QString &pSecao) const
{
    QStringList nomes;
    if (const Secao *s = secao(pSecao))
        for (const Chave &chave : s->chaves)
            nomes.append(chave.nome);
    return nomes;
}

void TMemIniFile::WriteString(const QString &pSecao, const QString &pChave, const QString &pValor)
{
    escreve(secaoParaEscrita(pSecao), pChave, pValor, true);
}

void TMemIniFile::WriteInteger(const QString &pSecao, const QString &pChave, int pValor)
{
    WriteString(pSecao, pChave, QString::number(pValor));
}

void TMemIniFile::EraseSection(const QString &pSecao)
{
    std::erase_if(m_secoes, [&](const Secao &s) { return mesmoNomeMemIniFile(s.nome, pSecao); });
    m_indice.clear();
    m_ultimaPosicao = semPosicao;
    for (std::size_t i = 0; i < m_secoes.size(); ++i)
        m_indice.insert(m_secoes[i].nome.toLower(), i);
}

TMemIniFile CarregaIni(const QString &pTextoOuArquivo)
{
    TMemIniFile ini;
    if (pTextoOuArquivo.contains(u'[') && pTextoOuArquivo.contains(u']')
        && pTextoOuArquivo.contains(u'=')) {
        ini.SetText(pTextoOuArquivo, true);
        return ini;
    }
    const bool podeSerArquivo =
        !pTextoOuArquivo.isEmpty() && pTextoOuArquivo.size() <= 254
        && !(pTextoOuArquivo.contains(u'<') && pTextoOuArquivo.contains(u'>'));
    if (!podeSerArquivo)
        throw EBase(u"String INI informada não é válida."_s);
    QFile arquivo(pTextoOuArquivo);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Arquivo: %1 não encontrado."_s.arg(pTextoOuArquivo));
    ini.SetText(textoDoArquivo(arquivo.readAll()));
    return ini;
}
