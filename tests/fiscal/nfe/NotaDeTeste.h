#pragma once
// The NF-e the fiscal tests start from.
#include "fiscal/nfe/model/RUDiNFe.Classes.h"

/// A small sale of layout 4.00 from São Paulo to a taxpayer of the same state, with valid codes.
TNFe notaDeTeste(int pNumero = 123);
