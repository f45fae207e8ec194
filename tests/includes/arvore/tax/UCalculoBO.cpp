#include "tax/UCalculoBO.h"
#include <QMessageBox>
