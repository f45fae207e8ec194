#include "core/util/Util.WindowsRegistry.h"

#include "platform/TDateTime.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesDoDouble(double pValor)
{
    QByteArray dados(8, '\0');
    qToLittleEndian(pValor, dados.data());
    return dados;
}

TValorRegistro binario(const QByteArray &pDados)
{
    TValorRegistro valor;
    valor.tipo = TTipoValorRegistro::Binario;
    valor.dados = pDados;
    return valor;
}

TValorRegistro inteiroWindowsRegistry(std::uint32_t pValor)
{
    TValorRegistro valor;
    valor.tipo = TTipoValorRegistro::Inteiro;
    valor.inteiro = pValor;
    return valor;
}

TValorRegistro textoWindowsRegistry(TTipoValorRegistro pTipo, const QString &pTexto)
{
    TValorRegistro valor;
    valor.tipo = pTipo;
    valor.texto = pTexto;
    return valor;
}

} // namespace

TWindowsRegistryUtil &TWindowsRegistryUtil::get()
{
    static TWindowsRegistryUtil instancia;
    return instancia;
}

QString TWindowsRegistryUtil::ChaveProduto()
{
    return u"SOFTWARE\\KOV Dozudirudor"_s;
}

QString TWindowsRegistryUtil::JuntaChave(const QString &pSubKey, const QString &pKeyName)
{
    return pSubKey.endsWith(u'\\') ? pSubKey + pKeyName : pSubKey + u'\\' + pKeyName;
}

TValorRegistro TWindowsRegistryUtil::le(HKEY pRootKey, const QString &pSubKey,
                                        const QString &pValueName, TTipoValorRegistro pTipo,
                                        qsizetype pTamanho) const
{
    const TRegistro registro(pRootKey);
    if (!registro.KeyExists(pSubKey))
        throw EBase(u"A chave \"%1\" não pôde ser aberta."_s.arg(pSubKey));
    const auto valor = registro.LeValor(pSubKey, pValueName);
    if (!valor)
        throw EBase(u"O valor \"%1\" não existe na chave \"%2\"."_s.arg(pValueName, pSubKey));
    // A string read accepts both kinds of string value.
    const bool tipoAceito = valor->tipo == pTipo
                            || (pTipo == TTipoValorRegistro::Texto
                                && valor->tipo == TTipoValorRegistro::TextoExpansivel);
    if (!tipoAceito || (pTamanho >= 0 && valor->dados.size() != pTamanho))
        throw ERegistryException(u"Tipo de dado inválido para '%1'"_s.arg(pValueName));
    return *valor;
}

void TWindowsRegistryUtil::grava(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                 const TValorRegistro &pValor) const
{
    const TRegistro registro(pRootKey);
    if (!registro.CreateKey(pSubKey))
        throw EBase(u"A chave \"%1\" não pôde ser criada/aberta."_s.arg(pSubKey));
    registro.GravaValor(pSubKey, pValueName, pValor);
}

bool TWindowsRegistryUtil::ValueExists(HKEY pRootKey, const QString &pSubKey,
                                       const QString &pValueName) const
{
    return TRegistro(pRootKey).LeValor(pSubKey, pValueName).has_value();
}

QByteArray TWindowsRegistryUtil::ReadBinaryData(HKEY pRootKey, const QString &pSubKey,
                                                const QString &pValueName) const
{
    return le(pRootKey, pSubKey, pValueName, TTipoValorRegistro::Binario).dados;
}

bool TWindowsRegistryUtil::ReadBool(HKEY pRootKey, const QString &pSubKey,
                                    const QString &pValueName) const
{
    return ReadInteger(pRootKey, pSubKey, pValueName) != 0;
}

double TWindowsRegistryUtil::ReadCurrency(HKEY pRootKey, const QString &pSubKey,
                                          const QString &pValueName) const
{
    const QByteArray dados =
        le(pRootKey, pSubKey, pValueName, TTipoValorRegistro::Binario, 8).dados;
    return double(qFromLittleEndian<qint64>(dados.constData())) / 10000.0;
}

QDateTime TWindowsRegistryUtil::ReadDate(HKEY pRootKey, const QString &pSubKey,
                                         const QString &pValueName) const
{
    return DataHora::ParaDataHora(ReadFloat(pRootKey, pSubKey, pValueName));
}

QDateTime TWindowsRegistryUtil::ReadDateTime(HKEY pRootKey, const QString &pSubKey,
                                             const QString &pValueName) const
{
    return ReadDate(pRootKey, pSubKey, pValueName);
}

QDateTime TWindowsRegistryUtil::ReadTime(HKEY pRootKey, const QString &pSubKey,
                                         const QString &pValueName) const
{
    return ReadDate(pRootKey, pSubKey, pValueName);
}

double TWindowsRegistryUtil::ReadFloat(HKEY pRootKey, const QString &pSubKey,
                                       const QString &pValueName) const
{
    const QByteArray dados =
        le(pRootKey, pSubKey, pValueName, TTipoValorRegistro::Binario, 8).dados;
    return qFromLittleEndian<double>(dados.constData());
}

int TWindowsRegistryUtil::ReadInteger(HKEY pRootKey, const QString &pSubKey,
                                      const QString &pValueName) const
{
    return static_cast<int>(le(pRootKey, pSubKey, pValueName, TTipoValorRegistro::Inteiro).inteiro);
}

QString TWindowsRegistryUtil::ReadString(HKEY pRootKey, const QString &pSubKey,
                                         const QString &pValueName) const
{
    return le(pRootKey, pSubKey, pValueName, TTipoValorRegistro::Texto).texto;
}

void TWindowsRegistryUtil::WriteBinaryData(HKEY pRootKey, const QString &pSubKey,
                                           const QString &pValueName,
                                           const QByteArray &pValue) const
{
    grava(pRootKey, pSubKey, pValueName, binario(pValue));
}

void TWindowsRegistryUtil::WriteBool(HKEY pRootKey, const QString &pSubKey,
                                     const QString &pValueName, bool pValue) const
{
    grava(pRootKey, pSubKey, pValueName, inteiroWindowsRegistry(pValue ? 1 : 0));
}

void TWindowsRegistryUtil::WriteCurrency(HKEY pRootKey, const QString &pSubKey,
                                         const QString &pValueName, double pValue) const
{
    QByteArray dados(8, '\0');
    qToLittleEndian<qint64>(std::llround(pValue * 10000.0), dados.data());
    grava(pRootKey, pSubKey, pValueName, binario(dados));
}

void TWindowsRegistryUtil::WriteDate(HKEY pRootKey, const QString &pSubKey,
                                     const QString &pValueName, const QDateTime &pValue) const
{
    WriteFloat(pRootKey, pSubKey, pValueName, DataHora::DeDataHora(pValue));
}

void TWindowsRegistryUtil::WriteDateTime(HKEY pRootKey, const QString &pSubKey,
                                         const QString &pValueName, const QDateTime &pValue) const
{
    WriteDate(pRootKey, pSubKey, pValueName, pValue);
}

void TWindowsRegistryUtil::WriteTime(HKEY pRootKey, const QString &pSubKey,
                                     const QString &pValueName, const QDateTime &pValue) const
{
    WriteDate(pRootKey, pSubKey, pValueName, pValue);
}

void TWindowsRegistryUtil::WriteExpandString(HKEY pRootKey, const QString &pSubKey,
                                             const QString &pValueName, const QString &pValue) const
{
    grava(pRootKey, pSubKey, pValueName,
          textoWindowsRegistry(TTipoValorRegistro::TextoExpansivel, pValue));
}

void TWindowsRegistryUtil::WriteFloat(HKEY pRootKey, const QString &pSubKey,
                                      const QString &pValueName, double pValue) const
{
    grava(pRootKey, pSubKey, pValueName, binario(bytesDoDouble(pValue)));
}

void TWindowsRegistryUtil::WriteInteger(HKEY pRootKey, const QString &pSubKey,
                                        const QString &pValueName, int pValue) const
{
    grava(pRootKey, pSubKey, pValueName,
          inteiroWindowsRegistry(static_cast<std::uint32_t>(pValue)));
}

void TWindowsRegistryUtil::WriteString(HKEY pRootKey, const QString &pSubKey,
                                       const QString &pValueName, const QString &pValue) const
{
    grava(pRootKey, pSubKey, pValueName, textoWindowsRegistry(TTipoValorRegistro::Texto, pValue));
}

bool TWindowsRegistryUtil::DeleteValue(HKEY pRootKey, const QString &pSubKey,
                                       const QString &pValueName) const
{
    const TRegistro registro(pRootKey);
    if (!registro.CreateKey(pSubKey))
        return false;
    registro.ApagaValor(pSubKey, pValueName);
    return true;
}

bool TWindowsRegistryUtil::KeyExists(HKEY pRootKey, const QString &pSubKey) const
{
    return TRegistro(pRootKey).KeyExists(pSubKey);
}

bool TWindowsRegistryUtil::KeyExists(const QString &pSubKey, const QString &pKeyName) const
{
    return KeyExists(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName));
}

bool TWindowsRegistryUtil::KeyExists(const QString &pKeyName) const
{
    return KeyExists(ChaveProduto(), pKeyName);
}

bool TWindowsRegistryUtil::DeleteKey(HKEY pRootKey, const QString &pSubKey,
                                     const QString &pKeyName) const
{
    return DeleteKey(pRootKey, JuntaChave(pSubKey, pKeyName));
}

bool TWindowsRegistryUtil::DeleteKey(HKEY pRootKey, const QString &pSubKey) const
{
    return TRegistro(pRootKey).DeleteKey(pSubKey);
}

bool TWindowsRegistryUtil::DeleteKey(const QString &pSubKey, const QString &pKeyName) const
{
    return DeleteKey(HKEY_LOCAL_MACHINE, pSubKey, pKeyName);
}

bool TWindowsRegistryUtil::DeleteKey(const QString &pKeyName) const
{
    return DeleteKey(ChaveProduto(), pKeyName);
}

bool TWindowsRegistryUtil::CreateKey(HKEY pRootKey, const QString &pSubKey,
                                     const QString &pKeyName) const
{
    return CreateKey(pRootKey, JuntaChave(pSubKey, pKeyName));
}

bool TWindowsRegistryUtil::CreateKey(HKEY pRootKey, const QString &pSubKey) const
{
    return TRegistro(pRootKey).CreateKey(pSubKey);
}

bool TWindowsRegistryUtil::CreateKey(const QString &pSubKey, const QString &pKeyName) const
{
    return CreateKey(HKEY_LOCAL_MACHINE, pSubKey, pKeyName);
}

bool TWindowsRegistryUtil::CreateKey(const QString &pKeyName) const
{
    return CreateKey(ChaveProduto(), pKeyName);
}
