#include "tests/support/BancoDeTeste.h"

#include "platform/db/FbComando.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// Made once per test program; removed with its folder at exit.
QString modelo()
{
    static QTemporaryDir pasta(QDir::tempPath() + u"/tk-modelo-XXXXXX"_s);
    static std::once_flag feito;
    std::call_once(feito, [] {
        TFbConexao conexao;
        conexao.CriaBanco(TBancoDeTeste::ParametrosDe(pasta.filePath(u"MODELO.FDB"_s)), 8192,
                          false);
        conexao.Fecha();
    });
    return pasta.filePath(u"MODELO.FDB"_s);
}
} // namespace

TBancoDeTeste::TBancoDeTeste()
    : TBancoDeTeste(modelo())
{
}

TBancoDeTeste::TBancoDeTeste(const QString &pModelo)
    : m_caminho(m_pasta.Arquivo(u"TESTE.FDB"_s))
{
    if (!QFile::copy(pModelo, m_caminho))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(m_caminho, QFile::ReadOwner | QFile::WriteOwner);
    m_conexao.Abre(Parametros());
}

TBancoDeTeste::~TBancoDeTeste()
{
    try {
        if (!m_conexao.Aberta())
            m_conexao.Abre(Parametros());
        m_conexao.ApagaBanco();
    } catch (const std::exception &) {
        // Another attachment may still hold it; the folder goes anyway when the test ends.
        m_conexao.Fecha();
    }
}

TFbParametros TBancoDeTeste::ParametrosDe(const QString &pCaminho)
{
    TFbParametros p;
    p.Banco = pCaminho;
    p.Usuario = u"SYSDBA"_s;
    p.Senha = u"masterkey"_s;
    return p;
}

TFbParametros TBancoDeTeste::Parametros() const
{
    return ParametrosDe(m_caminho);
}

void TBancoDeTeste::Executa(const QStringList &pComandos)
{
    for (const QString &sql : pComandos) {
        TFbComando comando(m_conexao);
        comando.DefineSql(sql);
        comando.Executa();
    }
}
