#include "invoicing/model/UNfsaidc.h"

TNfsaidc::TNfsaidc()
    : Filial(std::make_shared<TFiliais>())
    , Cliente(std::make_shared<TCliente>())
    , Vendedor(std::make_shared<TVendedor>())
{}
