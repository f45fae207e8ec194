#pragma once
// Unit funcoes: the global routines, one header per topic.
#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Financeiro.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/funcoes/funcoes.ValorItem.h"
