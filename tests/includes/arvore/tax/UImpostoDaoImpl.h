#pragma once
#include "tax/UImposto.h"
