#include "parameters/documents/UUsuarioalteraprecodav.h"

bool TColUsuarioalteraprecodav::existe(const QString &pCodEmpresa, const QString &pUsuario) const
{
    const QString empresa = pCodEmpresa.trimmed();
    const QString usuario = pUsuario.trimmed();
    for (const TUsuarioalteraprecodav &entrada : *this)
        if (entrada.Codempresa.trimmed() == empresa && entrada.Usuario.trimmed() == usuario)
            return true;
    return false;
}
