#include "core/net/AninhamentoJson.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace AninhamentoJson {

void Confere(std::string_view pTexto)
{
    int profundidade = 0;
    bool emTexto = false;
    for (size_t i = 0; i < pTexto.size(); ++i) {
        const char c = pTexto[i];
        if (emTexto) {
            if (c == '\\')
                ++i; // the escaped character never ends the string
            else if (c == '"')
                emTexto = false;
        } else if (c == '"') {
            emTexto = true;
        } else if (c == '[' || c == '{') {
            if (++profundidade > ProfundidadeMaxima)
                throw EBase(
                    u"O JSON tem mais de %1 níveis de aninhamento e não pode ser lido."_s.arg(
                        ProfundidadeMaxima));
        } else if (c == ']' || c == '}') {
            --profundidade;
        }
    }
}

} // namespace AninhamentoJson
