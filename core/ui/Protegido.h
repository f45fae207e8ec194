#pragma once
// The guard of every slot that can fail: no exception may cross Qt's event loop.
#include <functional>

class QWidget;

/// Runs pAcao. An exception is shown with TMessageUtil::Erro (its own text for EBase and
/// std::exception) and pFoco, when given, takes the focus back. True when pAcao ended normally.
bool protegido(QWidget *pFoco, const std::function<void()> &pAcao);
