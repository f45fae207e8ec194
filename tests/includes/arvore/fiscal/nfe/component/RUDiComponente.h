#pragma once
#include "core/Nucleo.h"
