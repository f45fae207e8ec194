#include "security/login/ISenhaAlcada.h"

#include "security/login/SenhaAlcada.h"

namespace {

class TSenhaAlcadaDialogo final : public ISenhaAlcada
{
public:
    bool Libera(QWidget *pPai, QString &pUsuario) override
    {
        TFSenhaAlcada dialogo(pPai);
        dialogo.exec();
        pUsuario = dialogo.MUsuLibera;
        return dialogo.MLiberado;
    }
};

} // namespace

std::shared_ptr<ISenhaAlcada> SenhaAlcadaPadrao()
{
    return std::make_shared<TSenhaAlcadaDialogo>();
}
