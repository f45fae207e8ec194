#pragma once
// The key handling the seller screens share: a screen's own handler sees a key press first,
// inside the slot guard, before the focused control does.
#include <functional>

class QEvent;
class QWidget;

/// True when pEvento is a key press and pTrata (given the key) took it; a failure inside it is
/// shown over pTela and counts as taken.
bool teclaDaTela(QWidget *pTela, QEvent *pEvento, const std::function<bool(int)> &pTrata);
