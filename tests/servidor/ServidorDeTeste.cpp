#include "tests/servidor/ServidorDeTeste.h"

#include "platform/db/FbComando.h"

#include <QFile>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
std::optional<TServidorDeTeste> lido()
{
    const QString endereco = qEnvironmentVariable("TK_FB_SERVIDOR");
    if (endereco.isEmpty())
        return std::nullopt;
    return TServidorDeTeste{endereco, qEnvironmentVariable("TK_FB_SENHA_SYSDBA"),
                            qEnvironmentVariable("TK_FB_USUARIO_POSTO"),
                            qEnvironmentVariable("TK_FB_SENHA_POSTO")};
}

TFbParametros parametros(const QString &pBanco, const QString &pUsuario, const QString &pSenha)
{
    TFbParametros p;
    p.Banco = pBanco;
    p.Usuario = pUsuario;
    p.Senha = pSenha;
    return p;
}
} // namespace

const TServidorDeTeste *TServidorDeTeste::Disponivel()
{
    static const std::optional<TServidorDeTeste> servidor = lido();
    return servidor ? &*servidor : nullptr;
}

QString TServidorDeTeste::MotivoAusencia()
{
    const QString motivo = qEnvironmentVariable("TK_FB_SERVIDOR_AUSENTE");
    return motivo.isEmpty() ? u"sem servidor Firebird nesta execução (os testes do servidor rodam "
                              u"pelo ./test.sh, que o inicia)"_s
                            : u"sem servidor Firebird nesta execução: "_s + motivo;
}

TFbParametros TServidorDeTeste::ComoSysdba(const QString &pCaminho) const
{
    return parametros(Conexao(pCaminho), u"SYSDBA"_s, SenhaSysdba);
}

TFbParametros TServidorDeTeste::ComoPosto(const QString &pCaminho) const
{
    return parametros(Conexao(pCaminho), UsuarioPosto, SenhaPosto);
}

TBancoNoServidor::TBancoNoServidor(const QString &pModelo)
    : m_arquivo(m_pasta.Arquivo(u"SERVIDOR.FDB"_s))
{
    if (!QFile::copy(pModelo, m_arquivo))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(m_arquivo, QFile::ReadOwner | QFile::WriteOwner);
    m_conexao.Abre(Parametros());
}

TBancoNoServidor::~TBancoNoServidor()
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

TFbParametros TBancoNoServidor::Parametros() const
{
    return TServidorDeTeste::Disponivel()->ComoSysdba(m_arquivo);
}

void TBancoNoServidor::Executa(const QString &pSql)
{
    TFbComando comando(m_conexao);
    comando.DefineSql(pSql);
    comando.Executa();
}
