#include "core/session/UCadusua.h"
