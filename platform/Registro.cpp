#include "platform/Registro.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString nomeDaRaiz(HKEY pRaiz)
{
    switch (pRaiz) {
    case HKEY_CLASSES_ROOT:
        return u"HKEY_CLASSES_ROOT"_s;
    case HKEY_CURRENT_USER:
        return u"HKEY_CURRENT_USER"_s;
    case HKEY_LOCAL_MACHINE:
        return u"HKEY_LOCAL_MACHINE"_s;
    case HKEY_USERS:
        return u"HKEY_USERS"_s;
    case HKEY_CURRENT_CONFIG:
        return u"HKEY_CURRENT_CONFIG"_s;
    default:
        return u"HKEY_%1"_s.arg(QString::number(pRaiz, 16).toUpper());
    }
}

bool podeGravar(const QString &pArquivo)
{
    const QFileInfo arquivo(pArquivo);
    if (arquivo.exists())
        return arquivo.isFile() && arquivo.isWritable();
    const QFileInfo pasta(arquivo.absolutePath());
    return pasta.isDir() && pasta.isWritable();
}

QString normaliza(const QString &pChave)
{
    QString chave = pChave;
    while (chave.startsWith(u'\\'))
        chave.remove(0, 1);
    while (chave.endsWith(u'\\'))
        chave.chop(1);
    return chave;
}

// The default value of a key has an empty name, which an INI entry cannot have.
QString nomeDaEntrada(const QString &pNome)
{
    return pNome.isEmpty() ? u"@"_s : pNome;
}

// Backslash escapes keep line breaks and surrounding blanks, which an INI value would lose.
QString escapa(const QString &pTexto)
{
    QString r;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto[i];
        if (c == u'\\')
            r += u"\\\\"_s;
        else if (c == u'\r')
            r += u"\\r"_s;
        else if (c == u'\n')
            r += u"\\n"_s;
        else if (c == u'\t')
            r += u"\\t"_s;
        else if (c == u' ' && (i == 0 || i == pTexto.size() - 1))
            r += u"\\s"_s;
        else
            r += c;
    }
    return r;
}

QString desescapa(const QString &pTexto)
{
    QString r;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        if (pTexto[i] != u'\\' || i + 1 == pTexto.size()) {
            r += pTexto[i];
            continue;
        }
        const QChar c = pTexto[++i];
        if (c == u'r')
            r += u'\r';
        else if (c == u'n')
            r += u'\n';
        else if (c == u't')
            r += u'\t';
        else if (c == u's')
            r += u' ';
        else
            r += c;
    }
    return r;
}

QString codifica(const TValorRegistro &pValor)
{
    switch (pValor.tipo) {
    case TTipoValorRegistro::Texto:
        return u"sz:"_s + escapa(pValor.texto);
    case TTipoValorRegistro::TextoExpansivel:
        return u"expand_sz:"_s + escapa(pValor.texto);
    case TTipoValorRegistro::Inteiro:
        return u"dword:"_s + QString::number(pValor.inteiro, 16).rightJustified(8, u'0');
    case TTipoValorRegistro::Binario:
    case TTipoValorRegistro::Desconhecido:
        break;
    }
    return u"hex:"_s + QString::fromLatin1(pValor.dados.toHex(','));
}

TValorRegistro decodificaRegistro(const QString &pTexto)
{
    TValorRegistro valor;
    if (pTexto.startsWith(u"sz:"_s)) {
        valor.tipo = TTipoValorRegistro::Texto;
        valor.texto = desescapa(pTexto.mid(3));
    } else if (pTexto.startsWith(u"expand_sz:"_s)) {
        valor.tipo = TTipoValorRegistro::TextoExpansivel;
        valor.texto = desescapa(pTexto.mid(10));
    } else if (pTexto.startsWith(u"dword:"_s)) {
        bool ok = false;
        valor.inteiro = pTexto.mid(6).toUInt(&ok, 16);
        if (ok)
            valor.tipo = TTipoValorRegistro::Inteiro;
    } else if (pTexto.startsWith(u"hex:"_s)) {
        const QByteArray hexa = pTexto.mid(4).toLatin1();
        valor.dados = QByteArray::fromHex(hexa);
        valor.tipo = TTipoValorRegistro::Binario;
    }
    return valor;
}

} // namespace

namespace {
QString pastaDoUsuario()
{
    const QString pastaTeste = qEnvironmentVariable("TARNOVELISK_REGISTRO");
    if (!pastaTeste.isEmpty())
        return pastaTeste;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + u"/tarnovelisk"_s;
}

/// Where an installer writes HKEY_LOCAL_MACHINE for every user of the machine.
QString arquivoDaMaquina(const QString &pNome)
{
    const QString pastaTeste = qEnvironmentVariable("TARNOVELISK_REGISTRO");
    const QString pasta =
        pastaTeste.isEmpty() ? u"/etc/xdg/tarnovelisk"_s : QDir(pastaTeste).filePath(u"maquina"_s);
    return QDir(pasta).filePath(pNome);
}
} // namespace

TRegistro::TRegistro(HKEY pRaiz)
    : m_arquivo(ArquivoDaRaiz(pRaiz))
{
    if (pRaiz == HKEY_LOCAL_MACHINE) {
        const QString maquina = arquivoDaMaquina(nomeDaRaiz(pRaiz) + u".ini"_s);
        if (maquina != m_arquivo)
            m_arquivoMaquina = maquina;
    }
}

QString TRegistro::ArquivoDaRaiz(HKEY pRaiz)
{
    const QString nome = nomeDaRaiz(pRaiz) + u".ini"_s;
    if (pRaiz == HKEY_LOCAL_MACHINE) {
        const QString maquina = arquivoDaMaquina(nome);
        if (podeGravar(maquina))
            return maquina;
    }
    return QDir(pastaDoUsuario()).filePath(nome);
}

QStringList TRegistro::arquivosDeLeitura() const
{
    QStringList arquivos{m_arquivo};
    // Settings an installer wrote as root: readable to every user, writable to none.
    if (!m_arquivoMaquina.isEmpty() && QFileInfo(m_arquivoMaquina).isReadable())
        arquivos << m_arquivoMaquina;
    return arquivos;
}

namespace {
/// The key or one below it is a section of the file.
bool temChave(const QString &pArquivo, const QString &pChave)
{
    const QString abaixo = pChave + u'\\';
    for (const QString &secao : TIniFile(pArquivo).ReadSections())
        if (secao.compare(pChave, Qt::CaseInsensitive) == 0
            || secao.startsWith(abaixo, Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

bool TRegistro::KeyExists(const QString &pChave) const
{
    const QString chave = normaliza(pChave);
    if (chave.isEmpty())
        return true; // the root itself
    for (const QString &arquivo : arquivosDeLeitura())
        if (temChave(arquivo, chave))
            return true;
    return false;
}

bool TRegistro::CreateKey(const QString &pChave) const
{
    const QString chave = normaliza(pChave);
    if (chave.isEmpty())
        return true;
    try {
        QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
        TIniFile(m_arquivo, TIniFile::Codificacao::Utf8ComBom).CriaSecao(chave);
        return true;
    } catch (const EIniFile &) {
        return false; // reported by the result, as the callers expect
    }
}

bool TRegistro::DeleteKey(const QString &pChave) const
{
    const QString chave = normaliza(pChave);
    if (chave.isEmpty() || !temChave(m_arquivo, chave))
        return false; // a key only the machine-wide file holds cannot be removed from here
    TIniFile ini(m_arquivo, TIniFile::Codificacao::Utf8ComBom);
    const QString abaixo = chave + u'\\';
    try {
        for (const QString &secao : ini.ReadSections())
            if (secao.compare(chave, Qt::CaseInsensitive) == 0
                || secao.startsWith(abaixo, Qt::CaseInsensitive))
                ini.EraseSection(secao);
        return true;
    } catch (const EIniFile &) {
        return false; // reported by the result, as the callers expect
    }
}

std::optional<TValorRegistro> TRegistro::LeValor(const QString &pChave, const QString &pNome) const
{
    const QString chave = normaliza(pChave);
    for (const QString &arquivo : arquivosDeLeitura()) {
        const TIniFile ini(arquivo);
        if (ini.ValueExists(chave, nomeDaEntrada(pNome)))
            return decodificaRegistro(ini.ReadString(chave, nomeDaEntrada(pNome), QString()));
    }
    return std::nullopt;
}

void TRegistro::GravaValor(const QString &pChave, const QString &pNome,
                           const TValorRegistro &pValor) const
{
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    TIniFile(m_arquivo, TIniFile::Codificacao::Utf8ComBom)
        .WriteString(normaliza(pChave), nomeDaEntrada(pNome), codifica(pValor));
}

void TRegistro::ApagaValor(const QString &pChave, const QString &pNome) const
{
    TIniFile(m_arquivo, TIniFile::Codificacao::Utf8ComBom)
        .DeleteKey(normaliza(pChave), nomeDaEntrada(pNome));
}
