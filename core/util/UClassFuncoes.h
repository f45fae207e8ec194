#pragma once
// The class methods of unit UClassFuncoes, one header per topic.
#include "core/util/UClassFuncoes.Caracteres.h"
#include "core/util/UClassFuncoes.Validacao.h"
