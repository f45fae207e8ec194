#include "core/util/UCasasDecimaisUtil.h"

int TCasasDecimaisUtil::Count(const QString &pMascara)
{
    const qsizetype ponto = pMascara.lastIndexOf(u'.');
    return ponto < 0 ? 0 : int(pMascara.size() - ponto - 1);
}
