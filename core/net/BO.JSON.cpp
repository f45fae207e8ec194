#include "core/net/BO.JSON.h"

#include "core/net/AninhamentoJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

struct TJSONParserBase::Valor
{
    Json json;
    std::string escrito; // the document as received: numbers are read back from it
};

namespace {

QString textoJSON(const Json &pValor)
{
    return QString::fromStdString(pValor.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// One step of a path: a member name, or an array index when indice >= 0.
struct TPasso
{
    std::string nome;
    qsizetype indice = -1;
};

// The steps of "name.name[3].name"; none when an index is no number.
std::optional<std::vector<TPasso>> passosDoCaminho(const QString &pCaminho)
{
    std::vector<TPasso> passos;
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
            if (!ok || indice < 0)
                return std::nullopt;
            passos.push_back({{}, indice});
            i = fim + 1;
            continue;
        }
        qsizetype fim = i;
        while (fim < tamanho && pCaminho[fim] != u'.' && pCaminho[fim] != u'[')
            ++fim;
        passos.push_back({pCaminho.mid(i, fim - i).toStdString(), -1});
        i = fim;
    }
    return passos;
}

// Walks the steps; null when any step is missing.
const Json *percorre(const Json &pRaiz, const std::vector<TPasso> &pPassos)
{
    const Json *atual = &pRaiz;
    for (const TPasso &passo : pPassos) {
        if (passo.indice >= 0) {
            if (!atual->is_array() || static_cast<size_t>(passo.indice) >= atual->size())
                return nullptr;
            atual = &(*atual)[static_cast<size_t>(passo.indice)];
            continue;
        }
        if (!atual->is_object())
            return nullptr;
        const auto membro = atual->find(passo.nome);
        if (membro == atual->end())
            return nullptr;
        atual = &*membro;
    }
    return atual;
}

// Reads the text of the real number at a path as the document writes it ("10.50", "1E3"): the
// parsed value would give it back rewritten ("10.5", "1000.0").
class TNumeroComoEscrito : public nlohmann::json_sax<Json>
{
public:
    explicit TNumeroComoEscrito(const std::vector<TPasso> &pAlvo)
        : m_alvo(pAlvo)
    {}

    std::optional<std::string> texto;

    bool null() override { return valor(); }
    bool boolean(bool) override { return valor(); }
    bool number_integer(number_integer_t) override { return valor(); }
    bool number_unsigned(number_unsigned_t) override { return valor(); }
    bool number_float(number_float_t, const string_t &pTexto) override
    {
        avanca();
        if (noAlvo()) {
            texto = pTexto; // the last of repeated names wins, as in the parsed value
            // The reader hands the number over with the C library's decimal separator (a comma
            // under a Brazilian locale); a JSON number has none but the point.
            std::replace(texto->begin(), texto->end(), ',', '.');
        }
        return true;
    }
    bool string(string_t &) override { return valor(); }
    bool binary(binary_t &) override { return valor(); }
    bool start_object(std::size_t) override
    {
        avanca();
        m_pilha.push_back({false, -1, {}});
        return true;
    }
    bool key(string_t &pNome) override
    {
        m_pilha.back().nome = pNome;
        return true;
    }
    bool end_object() override
    {
        m_pilha.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        avanca();
        m_pilha.push_back({true, -1, {}});
        return true;
    }
    bool end_array() override
    {
        m_pilha.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return false;
    }

private:
    struct TNivel
    {
        bool lista;
        qsizetype indice;
        std::string nome;
    };

    void avanca()
    {
        if (!m_pilha.empty() && m_pilha.back().lista)
            ++m_pilha.back().indice;
    }
    bool valor()
    {
        avanca();
        return true;
    }
    bool noAlvo() const
    {
        if (m_pilha.size() != m_alvo.size())
            return false;
        for (size_t i = 0; i < m_pilha.size(); ++i) {
            const TNivel &nivel = m_pilha[i];
            const TPasso &passo = m_alvo[i];
            if (nivel.lista ? passo.indice != nivel.indice
                            : (passo.indice >= 0 || passo.nome != nivel.nome))
                return false;
        }
        return true;
    }

    const std::vector<TPasso> &m_alvo;
    std::vector<TNivel> m_pilha;
};

} // namespace

TJSONParserBase::TJSONParserBase(const QString &pJSON)
{
    std::string escrito = pJSON.toStdString();
    AninhamentoJson::Confere(escrito);
    Json json = Json::parse(escrito, nullptr, false);
    if (!json.is_discarded())
        vObject = std::make_unique<Valor>(Valor{std::move(json), std::move(escrito)});
}

TJSONParserBase::~TJSONParserBase() = default;
TJSONParserBase::TJSONParserBase(TJSONParserBase &&) noexcept = default;
TJSONParserBase &TJSONParserBase::operator=(TJSONParserBase &&) noexcept = default;

QString TJSONParserBase::Get() const
{
    return vObject ? textoJSON(vObject->json) : QString();
}

QString TJSONParserBase::GetField(const QString &pField) const
{
    if (!vObject)
        return {};
    const std::optional<std::vector<TPasso>> passos = passosDoCaminho(pField);
    const Json *valor = passos ? percorre(vObject->json, *passos) : nullptr;
    if (!valor)
        return {};
    if (valor->is_string())
        return QString::fromStdString(valor->get<std::string>());
    if (valor->is_number_float()) {
        TNumeroComoEscrito leitor(*passos);
        Json::sax_parse(vObject->escrito, &leitor);
        if (leitor.texto)
            return QString::fromStdString(*leitor.texto);
    }
    if (valor->is_number() || valor->is_boolean())
        return textoJSON(*valor);
    return {};
}

QString TJSONParserBase::GetObject(const QString &pField) const
{
    if (!vObject || !vObject->json.is_object())
        return {};
    const auto membro = vObject->json.find(pField.toStdString());
    return membro == vObject->json.end() ? QString() : textoJSON(*membro);
}

QString TJSONParserBase::GetElement(qint32 pIndex) const
{
    if (!vObject || !vObject->json.is_array() || pIndex < 0
        || static_cast<size_t>(pIndex) >= vObject->json.size())
        return {};
    return textoJSON(vObject->json[static_cast<size_t>(pIndex)]);
}

qint32 TJSONParserBase::Count() const
{
    if (!vObject || !vObject->json.is_array())
        return 0;
    return static_cast<qint32>(vObject->json.size());
}
