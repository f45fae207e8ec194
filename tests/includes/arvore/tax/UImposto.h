#pragma once
#include "catalog/UProdutoBO.h"
