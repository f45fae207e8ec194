#pragma once
// Unit funcoes: the global routines, one header per topic.
#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/funcoes/funcoes.Criptografia.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Financeiro.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/funcoes/funcoes.ValorItem.h"
