#include "partners/sellers/UPracaTrabalho.h"

#include "core/funcoes/funcoes.Texto.h"

bool TPracaTrabalho::AdicionaCidade(const QString &pCodCidade)
{
    const QString codigo = funcoes::StrZero(pCodCidade, 5);
    if (Cidades.contains(codigo))
        return false;
    Cidades << codigo;
    return true;
}

bool TPracaTrabalho::RemoveCidade(const QString &pCodCidade)
{
    return Cidades.removeOne(funcoes::StrZero(pCodCidade, 5));
}
