#pragma once
// Unit funcoes: the global routines, one header per topic.
#include "core/funcoes/funcoes.Criptografia.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.Grid.h"
#include "core/funcoes/funcoes.ImagemFundo.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/funcoes/funcoes.Texto.h"
