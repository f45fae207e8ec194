#include "core/session/UEstados.h"

#include "core/util/Util.Funcoes.h"

int TEstados::Codigo() const
{
    return Util::Funcoes::TFuncoes::get().RetornaSiglaOuCodigoUF(Estado.toUpper(), {}).toInt();
}
