#include "tests/support/BancoModelo.h"

#include "database/upgrade/UNovoBanco.h"

#include <QDir>
#include <QTemporaryDir>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {
struct TModelo
{
    QTemporaryDir pasta{QDir::tempPath() + u"/tk-modelo-atualizado-XXXXXX"_s};
    QString caminho;
    QStringList erros;
};

// Made on first use; removed with its folder when the test program ends.
const TModelo &modelo()
{
    static TModelo m;
    static std::once_flag feito;
    std::call_once(feito, [] {
        m.caminho = m.pasta.filePath(u"MODELO.FDB"_s);
        TOpcoesNovoBanco opcoes;
        opcoes.EscritaForcada = false;
        m.erros = TNovoBanco::Cria(TBancoDeTeste::ParametrosDe(m.caminho), opcoes);
    });
    return m;
}
} // namespace

TBancoModelo::TBancoModelo()
    : TBancoDeTeste(CaminhoModelo())
{
}

QString TBancoModelo::CaminhoModelo()
{
    return modelo().caminho;
}

const QStringList &TBancoModelo::ErrosDoModelo()
{
    return modelo().erros;
}
