#pragma once
// The listings of the register screens on the text print engine: installed at start-up.
namespace ListagemTexto {
/// Makes the register screens print through the print dialog and TPrintFast.
void Registra();
} // namespace ListagemTexto
