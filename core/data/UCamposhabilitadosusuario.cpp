#include "core/data/UCamposhabilitadosusuario.h"
