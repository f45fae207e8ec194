#include "core/Nucleo.h"

#include "catalog/UProduto.h"
