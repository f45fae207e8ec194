#pragma once
// Unit funcoes: the global routines, one header per topic.
#include "core/funcoes/funcoes.DatasDigitadas.h"
