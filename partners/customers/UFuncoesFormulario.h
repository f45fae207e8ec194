#pragma once
// Keyboard routines the filter and registry screens share: what Escape and the up arrow do.
// A control whose property "Tag" is -1 is left alone by the test for filled fields.
#include <functional>

class QWidget;

namespace UFuncoesFormulario {

/// Escape: when no progress bar runs and some input control is filled, runs pLimpa (or, without
/// one, empties the input controls); otherwise closes the form.
void LimpaOuFechaFormulario(QWidget *pForm, const std::function<void()> &pLimpa);
/// Up arrow: unless a list is dropped down or a grid or list has the focus, moves the focus to
/// the previous control and returns 12 (the key handled); else returns pKey.
int TrataTeclaAcima(QWidget *pForm, int pKey);

} // namespace UFuncoesFormulario
