#pragma once
#include "catalog/UProdutoBO.h"
#include "catalog/ui/CadProdu.h"
