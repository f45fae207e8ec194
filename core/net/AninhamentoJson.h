#pragma once
// The nesting limit of the JSON texts the program parses: writing a value back out (dump) goes
// one call deeper per level, so a hostile answer of nested "[" would exhaust the stack.
#include <string_view>

namespace AninhamentoJson {

/// Deeper than any answer of the services the program talks to.
constexpr int ProfundidadeMaxima = 512;

/// Raises EBase when arrays and objects of the text nest deeper than ProfundidadeMaxima;
/// brackets inside strings do not count. Says nothing about whether the text is JSON.
void Confere(std::string_view pTexto);

} // namespace AninhamentoJson
