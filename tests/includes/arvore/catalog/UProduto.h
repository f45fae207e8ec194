#pragma once
#include "platform/Base.h"
#include <QString>
