#pragma once
// Enumerations shared across the program and their fixed texts.
#include <QString>

#include <cstdint>

namespace Util::Enum {

enum class TTipoLog { Debug, Info, Alerta, Erro };

enum class TStatusServico { ssIndefinido, ssNaoInstalado, ssEmExecucao, ssParado, ssPausado };

enum class TTipoFuncCartDigital { tcdPreVenda, tcdCheckout };

// The product line's modules, named by their codes. The ordinals are fixed (stored and compared
// by other modules); 26 to 28 carry no module.
enum class TModuloSistema : int {
    FAT = 0,
    BAN = 1,
    CXA = 2,
    REC = 3,
    PAG = 4,
    LIV = 5,
    LIT = 6,
    MLT = 7,
    TRV = 8,
    COM = 9,
    CTB = 10,
    VD2 = 11,
    PST = 12,
    ORS = 13,
    ECF = 14,
    NFC = 15,
    SPD = 16,
    STG = 17,
    PED = 18,
    SCC = 19,
    ETG = 20,
    IDF = 21,
    DLQ = 22,
    ZOQ = 23,
    BKP = 24,
    JKW = 25,
    WYB = 29,
    GRL = 30,
};

/// Six characters ("INFO  "); "ERRO" for a value outside the enumeration.
QString DescricaoNivelLog(TTipoLog nivel);
/// The module's code; empty for ordinals without a module.
QString SiglaSistema(TModuloSistema sistema);
/// The module of an exact code; IDF for anything else, "BKP" and "IDF" included.
TModuloSistema SistemaDaSigla(const QString &sigla);
QString DescricaoSistema(TModuloSistema sistema);
/// The program's status for a service state as the service manager reports it.
TStatusServico StatusServicoDoEstado(std::uint32_t estado);

} // namespace Util::Enum
