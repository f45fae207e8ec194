#pragma once
// The global routines of unit funcoes.
#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/funcoes/funcoes.Financeiro.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/funcoes/funcoes.ValorItem.h"
