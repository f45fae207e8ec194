#pragma once
// Validation of taxpayer numbers, barcodes, e-mail addresses and fiscal codes.
#include <QString>

#include <cstdint>
#include <span>

namespace UClassFuncoes::TFuncoes {

/// One range of the GS1 prefix table.
struct TRangePrefixGTIN
{
    std::int32_t fxPrefixIni;
    std::int32_t fxPrefixFim;
    std::int32_t indEsp; // 1: restricted or special use; 0: a member organisation of a country
    const char16_t *fxPaisNome;
};

/// The GS1 prefix table, shared by both TFuncoes.
std::span<const TRangePrefixGTIN> TabelaPrefixosGTIN();

/// "J" checks a CNPJ (the alphanumeric form included), any other text a CPF; no punctuation.
/// Never raises.
bool ValidaCNPJCPF(const QString &pCNPJCPF, const QString &pTipoPessoa);

bool validaCodigoEAN(const QString &pCodigo);
bool validaPrefixoEANNacional(const QString &pCodigo);
bool ValidaPrefixoGS1(const QString &pCodigo);

bool validaEmail(const QString &pEmail);
bool validaEmailHotmail(const QString &pEmail);
bool validaEmailGmail(const QString &pEmail);
bool validaSMTPHotmail(const QString &pSMTP);

/// The provider-domain lists read by validaEmailHotmail and validaEmailGmail: each domain with
/// its leading "@", separated by blanks.
void DefineDominiosHotmail(const QString &pLista);
void DefineDominiosGmail(const QString &pLista);

bool VerificaUtilizacaoCEST(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional);
bool validaEstadoCidadeSUFRAMA(const QString &pEstado, const QString &pMunicipio, bool pSoEstado);
bool ValidaNumeroNaoPermitido(const QString &pCodGerado, const QString &pCodComparado,
                              int pQtdeCaracter);

/// The state's name for its upper-case code; empty for any other text.
QString RetornaNomeEstado(const QString &pUF, bool pUpperCase);

} // namespace UClassFuncoes::TFuncoes
