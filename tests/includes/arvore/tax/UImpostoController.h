#pragma once
#include "catalog/UProdutoDao.h"
#include "catalog/UProdutoView.h"
