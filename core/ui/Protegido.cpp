#include "core/ui/Protegido.h"

#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <exception>

using namespace Qt::StringLiterals;

bool protegido(QWidget *pFoco, const std::function<void()> &pAcao)
{
    try {
        pAcao();
        return true;
    } catch (const EBase &e) {
        TMessageUtil::Erro(e.Message(), pFoco);
    } catch (const std::exception &e) {
        TMessageUtil::Erro(QString::fromUtf8(e.what()), pFoco);
    } catch (...) {
        TMessageUtil::Erro(u"Ocorreu um erro inesperado."_s, pFoco);
    }
    return false;
}
