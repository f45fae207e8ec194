#pragma once
#include "catalog/UProdutoDao.h"
#include "fiscal/UNotaBO.h"
