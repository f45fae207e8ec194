#include "catalog/ui/CadProdu.h"
#include "catalog/UProdutoBO.h"
#include "shell/Principal.h"
