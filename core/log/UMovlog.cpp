#include "core/log/UMovlog.h"
