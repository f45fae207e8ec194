#include "core/data/UCamposobrigatorios.h"
