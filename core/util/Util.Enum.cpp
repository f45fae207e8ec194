#include "core/util/Util.Enum.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace Util::Enum {

namespace {

struct Modulo
{
    TModuloSistema modulo;
    const char16_t *sigla;
    const char16_t *descricao;
};

// Display names beyond this module's are ours; NFC and JKW (the checkout) share one.
constexpr std::array kModulos = {
    Modulo{TModuloSistema::FAT, u"FAT", u"Faturamento"},
    Modulo{TModuloSistema::BAN, u"BAN", u"Bancos"},
    Modulo{TModuloSistema::CXA, u"CXA", u"Caixa"},
    Modulo{TModuloSistema::REC, u"REC", u"Contas a Receber"},
    Modulo{TModuloSistema::PAG, u"PAG", u"Contas a Pagar"},
    Modulo{TModuloSistema::LIV, u"LIV", u"Livros Fiscais"},
    Modulo{TModuloSistema::LIT, u"LIT", u"Módulo LIT"},
    Modulo{TModuloSistema::MLT, u"MLT", u"Módulo MLT"},
    Modulo{TModuloSistema::TRV, u"TRV", u"Materiais"},
    Modulo{TModuloSistema::COM, u"COM", u"Compras"},
    Modulo{TModuloSistema::CTB, u"CTB", u"Contabilidade"},
    Modulo{TModuloSistema::VD2, u"VD2", u"Vendas"},
    Modulo{TModuloSistema::PST, u"PST", u"Módulo PST"},
    Modulo{TModuloSistema::ORS, u"ORS", u"Ordens de Serviço"},
    Modulo{TModuloSistema::ECF, u"ECF", u"Cupom Fiscal"},
    Modulo{TModuloSistema::NFC, u"NFC", u"Frente de Caixa"},
    Modulo{TModuloSistema::SPD, u"SPD", u"SPED"},
    Modulo{TModuloSistema::STG, u"STG", u"Módulo STG"},
    Modulo{TModuloSistema::PED, u"PED", u"Pedidos"},
    Modulo{TModuloSistema::SCC, u"SCC", u"Módulo SCC"},
    Modulo{TModuloSistema::ETG, u"ETG", u"Etiquetas"},
    Modulo{TModuloSistema::IDF, u"IDF", u"Indefinido"},
    Modulo{TModuloSistema::DLQ, u"DLQ", u"Módulo DLQ"},
    Modulo{TModuloSistema::ZOQ, u"ZOQ", u"Módulo ZOQ"},
    Modulo{TModuloSistema::BKP, u"BKP", u"Backup"},
    Modulo{TModuloSistema::JKW, u"JKW", u"Frente de Caixa"},
    Modulo{TModuloSistema::WYB, u"WYB", u"Módulo WYB"},
    Modulo{TModuloSistema::GRL, u"GRL", u"Geral"},
};

const Modulo *procura(TModuloSistema pSistema)
{
    for (const Modulo &m : kModulos)
        if (m.modulo == pSistema)
            return &m;
    return nullptr;
}

} // namespace

QString DescricaoNivelLog(TTipoLog nivel)
{
    switch (nivel) {
    case TTipoLog::Debug:
        return u"DEBUG "_s;
    case TTipoLog::Info:
        return u"INFO  "_s;
    case TTipoLog::Alerta:
        return u"ALERTA"_s;
    case TTipoLog::Erro:
        return u"ERRO  "_s;
    }
    return u"ERRO"_s;
}

QString SiglaSistema(TModuloSistema sistema)
{
    const Modulo *m = procura(sistema);
    return m ? QString::fromUtf16(m->sigla) : QString();
}

TModuloSistema SistemaDaSigla(const QString &sigla)
{
    for (const Modulo &m : kModulos)
        if (m.modulo != TModuloSistema::BKP && sigla == QStringView(m.sigla))
            return m.modulo;
    return TModuloSistema::IDF;
}

QString DescricaoSistema(TModuloSistema sistema)
{
    const Modulo *m = procura(sistema);
    return m ? QString::fromUtf16(m->descricao) : QString();
}

TStatusServico StatusServicoDoEstado(std::uint32_t estado)
{
    switch (estado) {
    case 1:
        return TStatusServico::ssParado;
    case 2: // start, stop, continue and pause pending
    case 3:
    case 5:
    case 6:
        return TStatusServico::ssIndefinido;
    case 4:
        return TStatusServico::ssEmExecucao;
    case 7:
        return TStatusServico::ssPausado;
    default:
        return TStatusServico::ssNaoInstalado;
    }
}

} // namespace Util::Enum
