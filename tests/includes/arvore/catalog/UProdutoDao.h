#pragma once
#include "catalog/UProduto.h"
#include "tax/UImposto.h"
