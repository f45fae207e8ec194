#include "core/session/UFiliais.h"
