#include "platform/IniFile.h"

#include "platform/CodePage1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF");

std::optional<QString> nomeSecao(const QString &pLinha)
{
    const QString linha = pLinha.trimmed();
    if (!linha.startsWith(u'['))
        return std::nullopt;
    const qsizetype fecha = linha.indexOf(u']');
    return linha.mid(1, fecha < 0 ? -1 : fecha - 1).trimmed();
}

// Key and value of a "key=value" line; comments and lines without '=' carry none.
std::optional<std::pair<QString, QString>> chaveValor(const QString &pLinha)
{
    const QString linha = pLinha.trimmed();
    if (linha.startsWith(u';') || linha.startsWith(u'['))
        return std::nullopt;
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0)
        return std::nullopt;
    const QString chave = linha.left(igual).trimmed();
    if (chave.isEmpty())
        return std::nullopt;
    return std::make_pair(chave, linha.mid(igual + 1).trimmed());
}

QString semAspas(const QString &pValor)
{
    if (pValor.size() >= 2 && (pValor.front() == u'"' || pValor.front() == u'\'')
        && pValor.back() == pValor.front())
        return pValor.mid(1, pValor.size() - 2);
    return pValor;
}

bool mesmoNomeIniFile(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Lines [inicio, fim) of a section's body; inicio is the line after its header.
struct Faixa
{
    qsizetype cabecalho;
    qsizetype inicio;
    qsizetype fim;
};

// A line as read and the bytes it was read from: a line the write does not touch goes back
// exactly as it came, whatever its bytes (an invalid UTF-8 sequence included).
struct TLinha
{
    QString texto;
    std::optional<QByteArray> original; // none for a line the write makes or changes
};

} // namespace

struct TIniFile::Conteudo
{
    QList<TLinha> linhas;
    bool utf8 = false;

    std::optional<Faixa> secao(const QString &pSecao) const
    {
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const auto nome = nomeSecao(linhas[i].texto);
            if (!nome || !mesmoNomeIniFile(*nome, pSecao))
                continue;
            qsizetype fim = i + 1;
            while (fim < linhas.size() && !nomeSecao(linhas[fim].texto))
                ++fim;
            return Faixa{i, i + 1, fim};
        }
        return std::nullopt;
    }

    std::optional<qsizetype> linhaDaChave(const Faixa &pFaixa, const QString &pChave) const
    {
        for (qsizetype i = pFaixa.inicio; i < pFaixa.fim; ++i) {
            const auto par = chaveValor(linhas[i].texto);
            if (par && mesmoNomeIniFile(par->first, pChave))
                return i;
        }
        return std::nullopt;
    }

    std::optional<QString> valor(const QString &pSecao, const QString &pChave) const
    {
        const auto faixa = secao(pSecao);
        if (!faixa)
            return std::nullopt;
        const auto linha = linhaDaChave(*faixa, pChave);
        if (!linha)
            return std::nullopt;
        return semAspas(chaveValor(linhas[*linha].texto)->second);
    }

    void insere(qsizetype pPosicao, const QString &pTexto)
    {
        linhas.insert(pPosicao, TLinha{pTexto, std::nullopt});
    }
    void acrescenta(const QString &pTexto) { linhas.append(TLinha{pTexto, std::nullopt}); }
};

TIniFile::TIniFile(const QString &pArquivo, Codificacao pNovoArquivo)
    : m_arquivo(pArquivo)
    , m_novoArquivo(pNovoArquivo)
{}

void TIniFile::validaNomes(const QString &pSecao, const QString &pChave,
                           const QString &pValor) const
{
    // A line break, or a name the reader would take for something else, would corrupt the file.
    const auto quebra = [](const QString &t) { return t.contains(u'\r') || t.contains(u'\n'); };
    if (quebra(pSecao) || quebra(pChave) || quebra(pValor) || pChave.isEmpty()
        || pChave.contains(u'=') || pChave.startsWith(u'[') || pChave.startsWith(u';')
        || pSecao.contains(u']'))
        throw EIniFile(mensagemComMotivo(
            u"Não foi possível gravar o arquivo \"%1\"."_s.arg(m_arquivo),
            u"Seção \"%1\", chave \"%2\": nome ou valor inválido para um arquivo INI."_s.arg(
                pSecao, pChave)));
}

TIniFile::Conteudo TIniFile::le() const
{
    Conteudo conteudo;
    QFile arquivo(m_arquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        conteudo.utf8 = m_novoArquivo == Codificacao::Utf8ComBom;
        return conteudo;
    }
    QByteArray bytes = arquivo.readAll();
    conteudo.utf8 = bytes.startsWith(kBomUtf8);
    if (conteudo.utf8)
        bytes.remove(0, kBomUtf8.size());
    QList<QByteArray> linhas = bytes.split('\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    for (QByteArray &linha : linhas) {
        if (linha.endsWith('\r'))
            linha.chop(1);
        const QString texto =
            conteudo.utf8 ? QString::fromUtf8(linha) : CodePage1252::Decodifica(linha);
        conteudo.linhas.append({texto, linha});
    }
    return conteudo;
}

void TIniFile::grava(const Conteudo &pConteudo) const
{
    const QString acao = u"Não foi possível gravar o arquivo \"%1\"."_s.arg(m_arquivo);
    QByteArray bytes = pConteudo.utf8 ? kBomUtf8 : QByteArray();
    for (const TLinha &linha : pConteudo.linhas) {
        if (linha.original) {
            bytes += *linha.original;
        } else if (pConteudo.utf8) {
            bytes += linha.texto.toUtf8();
        } else {
            try {
                bytes += CodePage1252::Codifica(linha.texto);
            } catch (const ECodePage1252 &e) {
                throw EIniFile(mensagemComMotivo(acao, e.Message()));
            }
        }
        bytes += "\r\n";
    }
    // Written beside the file and renamed over it, so a failure never leaves half a file.
    QSaveFile arquivo(m_arquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()
        || !arquivo.commit())
        throw EIniFile(mensagemComMotivo(acao, arquivo.errorString()));
}

QString TIniFile::ReadString(const QString &pSecao, const QString &pChave,
                             const QString &pPadrao) const
{
    return le().valor(pSecao, pChave).value_or(pPadrao);
}

int TIniFile::ReadInteger(const QString &pSecao, const QString &pChave, int pPadrao) const
{
    const auto valor = le().valor(pSecao, pChave);
    if (!valor)
        return pPadrao;
    bool ok = false;
    int numero = 0;
    if (valor->startsWith(u'$'))
        numero = valor->mid(1).toInt(&ok, 16);
    else if (valor->startsWith(u"0x"_s, Qt::CaseInsensitive))
        numero = valor->mid(2).toInt(&ok, 16);
    else
        numero = valor->toInt(&ok, 10);
    return ok ? numero : pPadrao;
}

bool TIniFile::ReadBool(const QString &pSecao, const QString &pChave, bool pPadrao) const
{
    return ReadInteger(pSecao, pChave, pPadrao ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString &pSecao) const
{
    return le().secao(pSecao).has_value();
}

bool TIniFile::ValueExists(const QString &pSecao, const QString &pChave) const
{
    return le().valor(pSecao, pChave).has_value();
}

QStringList TIniFile::ReadSections() const
{
    QStringList secoes;
    for (const TLinha &linha : le().linhas)
        if (const auto nome = nomeSecao(linha.texto);
            nome && std::none_of(secoes.cbegin(), secoes.cend(), [&](const QString &s) {
                return mesmoNomeIniFile(s, *nome);
            }))
            secoes.append(*nome);
    return secoes;
}

QStringList TIniFile::ReadSection(const QString &pSecao) const
{
    const Conteudo conteudo = le();
    QStringList chaves;
    const auto faixa = conteudo.secao(pSecao);
    if (!faixa)
        return chaves;
    for (qsizetype i = faixa->inicio; i < faixa->fim; ++i)
        if (const auto par = chaveValor(conteudo.linhas[i].texto);
            par && std::none_of(chaves.cbegin(), chaves.cend(), [&](const QString &c) {
                return mesmoNomeIniFile(c, par->first);
            }))
            chaves.append(par->first);
    return chaves;
}

void TIniFile::WriteString(const QString &pSecao, const QString &pChave, const QString &pValor)
{
    const QString chave = pChave.trimmed();
    validaNomes(pSecao, chave, pValor);
    Conteudo conteudo = le();
    const QString linhaNova = u"%1=%2"_s;
    const auto faixa = conteudo.secao(pSecao);
    if (!faixa) {
        conteudo.acrescenta(u"[%1]"_s.arg(pSecao));
        conteudo.acrescenta(linhaNova.arg(chave, pValor));
    } else if (const auto linha = conteudo.linhaDaChave(*faixa, chave)) {
        TLinha &escrita = conteudo.linhas[*linha];
        escrita = {linhaNova.arg(chaveValor(escrita.texto)->first, pValor), std::nullopt};
    } else {
        qsizetype depois = faixa->fim; // after the section's last non-blank line
        while (depois > faixa->inicio && conteudo.linhas[depois - 1].texto.trimmed().isEmpty())
            --depois;
        conteudo.insere(depois, linhaNova.arg(chave, pValor));
    }
    grava(conteudo);
}

void TIniFile::WriteInteger(const QString &pSecao, const QString &pChave, int pValor)
{
    WriteString(pSecao, pChave, QString::number(pValor));
}

void TIniFile::WriteBool(const QString &pSecao, const QString &pChave, bool pValor)
{
    WriteString(pSecao, pChave, pValor ? u"1"_s : u"0"_s);
}

void TIniFile::DeleteKey(const QString &pSecao, const QString &pChave)
{
    Conteudo conteudo = le();
    const auto faixa = conteudo.secao(pSecao);
    if (!faixa)
        return;
    const auto linha = conteudo.linhaDaChave(*faixa, pChave);
    if (!linha)
        return;
    conteudo.linhas.removeAt(*linha);
    grava(conteudo);
}

void TIniFile::EraseSection(const QString &pSecao)
{
    Conteudo conteudo = le();
    const auto faixa = conteudo.secao(pSecao);
    if (!faixa)
        return;
    conteudo.linhas.remove(faixa->cabecalho, faixa->fim - faixa->cabecalho);
    grava(conteudo);
}

void TIniFile::CriaSecao(const QString &pSecao)
{
    validaNomes(pSecao, u"x"_s, QString());
    Conteudo conteudo = le();
    if (conteudo.secao(pSecao))
        return;
    conteudo.acrescenta(u"[%1]"_s.arg(pSecao));
    grava(conteudo);
}
