#pragma once
#include "fiscal/nfe/component/RUDiComponente.h"
#include "tax/UImpostoDaoImpl.h"
