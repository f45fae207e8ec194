#pragma once
#include "catalog/ui/CadProdu.h"
#include "tax/UImpostoController.h"
