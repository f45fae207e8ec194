#include "sales/payments/UCreditos.h"

#include <functional>

namespace {

double somaCreditos(const TColCreditos &pLista, const std::function<bool(const TCreditos &)> &pFiltro,
                    const std::function<double(const TCreditos &)> &pValor)
{
    double total = 0.0;
    for (const TCreditos &credito : pLista)
        if (pFiltro(credito))
            total += pValor(credito);
    return total;
}

bool ehEntradaCreditos(const TCreditos &pCredito)
{
    return pCredito.Tiporegistro == QLatin1String("C");
}

} // namespace

QString TCreditos::getCodEmpresa() const
{
    if (Filial)
        m_codEmpresa = Filial->Codempresa;
    return m_codEmpresa;
}

QString TCreditos::getCodEmpresaOrigemGravada() const
{
    return CodEmpresaOrigem.trimmed().isEmpty() ? getCodEmpresa() : CodEmpresaOrigem;
}

void TColCreditos::LimpaTudo()
{
    clear();
    CodEmpresa.clear();
    CodCliente.clear();
    Documento.clear();
    TipoDocumento.clear();
}

double TColCreditos::TotalMovimento() const
{
    return somaCreditos(*this, ehEntradaCreditos,
                        [](const TCreditos &c) { return c.Valormovimento; });
}

double TColCreditos::TotalMovimentado() const
{
    return somaCreditos(
        *this, [](const TCreditos &c) { return c.Tiporegistro == QLatin1String("M"); },
        [](const TCreditos &c) { return c.Valormovimento; });
}

double TColCreditos::TotalAproveitado() const
{
    return somaCreditos(*this, ehEntradaCreditos,
                        [](const TCreditos &c) { return c.Valoraproveitado; });
}

double TColCreditos::TotalUsado() const
{
    return somaCreditos(*this, ehEntradaCreditos, [](const TCreditos &c) { return c.ValorUsado; });
}

double TColCreditos::TotalUtilizado() const
{
    return somaCreditos(*this, ehEntradaCreditos,
                        [](const TCreditos &c) { return c.ValorUtilizado; });
}

double TColCreditos::TotalReservado() const
{
    return somaCreditos(
        *this, [](const TCreditos &c) { return c.Reserva != nullptr; },
        [](const TCreditos &c) { return c.Reserva->Valorreservado; });
}
