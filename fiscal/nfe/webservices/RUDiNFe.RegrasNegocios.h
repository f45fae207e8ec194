#pragma once
// The tax authority's rejection rules checked on a note before it is sent, so that a note the
// authority would refuse is stopped here with the same code and text.
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

class TNFe;

/// What the rules read besides the note: the component's clock and settings.
struct TContextoRegrasNegocios
{
    QDateTime Agora; // in the configured time zone
    int UFCodigo = 0;
    TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
    TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;
};

/// The lines of the rules the note breaks, each "code-text" followed by CR LF, in the order the
/// rules run; empty when it breaks none. Changes nothing and raises nothing.
QString ErrosRegrasNegocios(const TNFe &pNFe, const TContextoRegrasNegocios &pContexto);

/// True when the two values differ by more than pTolerancia once their difference is rounded to
/// nine decimals (halves away from zero).
bool DiferemAlemDaTolerancia(double pValor1, double pValor2, double pTolerancia);
