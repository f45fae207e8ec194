#pragma once
// The collection writes of the older DAOs: one operation per element, in list order.

/// Runs pOperacao on each element in order; false at the first that answers false (the rest
/// are not run), otherwise true. An empty list gives true.
template <class TLista, class TOperacao>
bool ParaCadaElemento(const TLista &pLista, TOperacao pOperacao)
{
    for (const auto &elemento : pLista)
        if (!pOperacao(elemento))
            return false;
    return true;
}
