#pragma once
// Fixes the program's clock for as long as the object lives.
#include "platform/Relogio.h"

class TRelogioFixo
{
public:
    explicit TRelogioFixo(const QDateTime &pMomento)
    {
        Relogio::define([pMomento] { return pMomento; });
    }
    ~TRelogioFixo() { Relogio::define({}); }
    TRelogioFixo(const TRelogioFixo &) = delete;
    TRelogioFixo &operator=(const TRelogioFixo &) = delete;
};
