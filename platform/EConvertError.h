#pragma once
// A text that cannot be read as the number or date asked for.
#include "platform/EBase.h"

class EConvertError : public EBase
{
public:
    using EBase::EBase;
};
