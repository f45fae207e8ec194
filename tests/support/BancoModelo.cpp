#include "tests/support/BancoModelo.h"

#include "database/upgrade/UNovoBanco.h"
#include "tests/support/ModeloDaExecucao.h"

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
const TModeloDaExecucao &modeloBancoModelo()
{
    static TModeloDaExecucao m;
    static std::once_flag feito;
    std::call_once(feito, [] {
        m = modeloDaExecucao(u"MODELO-ATUALIZADO"_s,
                             {QString::fromUtf8(TK_BIBLIOTECA_DATABASE), QString::fromUtf8(TK_BIBLIOTECA_CORE),
                              QString::fromUtf8(TK_BIBLIOTECA_PLATFORM)},
                             [](const QString &pCaminho) {
                                 TOpcoesNovoBanco opcoes;
                                 opcoes.EscritaForcada = false;
                                 const QStringList erros = TNovoBanco::Cria(
                                     TBancoDeTeste::ParametrosDe(pCaminho), opcoes);
                                 // A creation that reported failures leaves no database: every
                                 // test would fail alike.
                                 if (!erros.isEmpty())
                                     throw std::runtime_error("o banco modelo não foi criado:\n"
                                                              + erros.join(u'\n').toStdString());
                                 return erros;
                             });
    });
    return m;
}
} // namespace

TBancoModelo::TBancoModelo()
    : TBancoDeTeste(CaminhoModelo())
{}

QString TBancoModelo::CaminhoModelo()
{
    return modeloBancoModelo().Caminho;
}

const QStringList &TBancoModelo::ErrosDoModelo()
{
    return modeloBancoModelo().Erros;
}
