#pragma once
// The global routines of unit funcoes, one header per topic.
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Grid.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/funcoes/funcoes.ImagemFundo.h"
