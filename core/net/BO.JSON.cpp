#include "core/net/BO.JSON.h"

#include "core/net/AninhamentoJson.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

struct TJSONParserBase::Valor
{
    Json json;
};

namespace {

QString texto(const Json &pValor)
{
    return QString::fromStdString(pValor.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Walks "name.name[3].name"; null when any step is missing.
const Json *percorre(const Json &pRaiz, const QString &pCaminho)
{
    const Json *atual = &pRaiz;
    qsizetype i = 0;
    const qsizetype tamanho = pCaminho.size();
    while (i < tamanho) {
        if (pCaminho[i] == u'.') {
            ++i;
            continue;
        }
        if (pCaminho[i] == u'[') {
            const qsizetype fim = pCaminho.indexOf(u']', i);
            bool ok = false;
            const qsizetype indice =
                fim < 0 ? -1 : pCaminho.mid(i + 1, fim - i - 1).toLongLong(&ok);
            if (!ok || !atual->is_array() || indice < 0
                || static_cast<size_t>(indice) >= atual->size())
                return nullptr;
            atual = &(*atual)[static_cast<size_t>(indice)];
            i = fim + 1;
            continue;
        }
        qsizetype fim = i;
        while (fim < tamanho && pCaminho[fim] != u'.' && pCaminho[fim] != u'[')
            ++fim;
        const std::string nome = pCaminho.mid(i, fim - i).toStdString();
        if (!atual->is_object())
            return nullptr;
        const auto membro = atual->find(nome);
        if (membro == atual->end())
            return nullptr;
        atual = &*membro;
        i = fim;
    }
    return atual;
}

} // namespace

TJSONParserBase::TJSONParserBase(const QString &pJSON)
{
    const std::string texto = pJSON.toStdString();
    AninhamentoJson::Confere(texto);
    Json json = Json::parse(texto, nullptr, false);
    if (!json.is_discarded())
        vObject = std::make_unique<Valor>(Valor{std::move(json)});
}

TJSONParserBase::~TJSONParserBase() = default;
TJSONParserBase::TJSONParserBase(TJSONParserBase &&) noexcept = default;
TJSONParserBase &TJSONParserBase::operator=(TJSONParserBase &&) noexcept = default;

QString TJSONParserBase::Get() const
{
    return vObject ? texto(vObject->json) : QString();
}

QString TJSONParserBase::GetField(const QString &pField) const
{
    if (!vObject)
        return {};
    const Json *valor = percorre(vObject->json, pField);
    if (!valor)
        return {};
    if (valor->is_string())
        return QString::fromStdString(valor->get<std::string>());
    if (valor->is_number() || valor->is_boolean())
        return texto(*valor);
    return {};
}

QString TJSONParserBase::GetObject(const QString &pField) const
{
    if (!vObject || !vObject->json.is_object())
        return {};
    const auto membro = vObject->json.find(pField.toStdString());
    return membro == vObject->json.end() ? QString() : texto(*membro);
}

QString TJSONParserBase::GetElement(qint32 pIndex) const
{
    if (!vObject || !vObject->json.is_array() || pIndex < 0
        || static_cast<size_t>(pIndex) >= vObject->json.size())
        return {};
    return texto(vObject->json[static_cast<size_t>(pIndex)]);
}

qint32 TJSONParserBase::Count() const
{
    if (!vObject || !vObject->json.is_array())
        return 0;
    return static_cast<qint32>(vObject->json.size());
}
