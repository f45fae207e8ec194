#pragma once
// Unit UClassFuncoes: the class methods of TFuncoes, one header per topic.
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Caracteres.h"
#include "core/util/UClassFuncoes.Datas.h"
#include "core/util/UClassFuncoes.Fiscal.h"
#include "core/util/UClassFuncoes.Grid.h"
#include "core/util/UClassFuncoes.Maquina.h"
#include "core/util/UClassFuncoes.Processos.h"
#include "core/util/UClassFuncoes.Propriedades.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/UClassFuncoes.Validacao.h"
