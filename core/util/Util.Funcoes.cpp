#include "core/util/Util.Funcoes.h"

namespace Util::Funcoes {

TFuncoes &TFuncoes::get()
{
    static TFuncoes instancia;
    return instancia;
}

} // namespace Util::Funcoes
