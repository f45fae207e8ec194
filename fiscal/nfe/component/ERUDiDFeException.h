#pragma once
// The exception of the fiscal-document components: its text is what the host logs and shows.
#include "platform/EBase.h"

class ERUDiDFeException : public EBase
{
public:
    using EBase::EBase;
};

/// A web service did not answer in time ("Connection Time Out").
class ERUDiDFeTimeOutException : public ERUDiDFeException
{
public:
    using ERUDiDFeException::ERUDiDFeException;
};
