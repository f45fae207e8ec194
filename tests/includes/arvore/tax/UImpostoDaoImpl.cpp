#include "tax/UImpostoDaoImpl.h"
#include "catalog/ui/CadProdu.h"
