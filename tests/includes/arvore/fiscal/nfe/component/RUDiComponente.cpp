#include "fiscal/nfe/component/RUDiComponente.h"
#include "fiscal/UNotaBO.h"
