#include "tests/support/BancoDeTeste.h"

#include "platform/db/FbComando.h"
#include "tests/support/ModeloDaExecucao.h"

#include <QFile>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
QString modeloBancoDeTeste()
{
    static QString caminho;
    static std::once_flag feito;
    std::call_once(feito, [] {
        caminho = modeloDaExecucao(u"MODELO-VAZIO"_s, {QString::fromUtf8(TK_BIBLIOTECA_PLATFORM)},
                                   [](const QString &pCaminho) {
                                       TFbConexao conexao;
                                       conexao.CriaBanco(TBancoDeTeste::ParametrosDe(pCaminho),
                                                         8192, false);
                                       conexao.Fecha();
                                       return QStringList();
                                   })
                      .Caminho;
    });
    return caminho;
}
} // namespace

TBancoDeTeste::TBancoDeTeste()
    : TBancoDeTeste(modeloBancoDeTeste())
{}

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

void TBancoDeTeste::EsperaOutraConexaoBloqueada()
{
    TFbConexao monitor;
    monitor.Abre(Parametros());
    for (int tentativa = 0; tentativa < 1500; ++tentativa) {
        TFbComando qry(monitor);
        qry.DefineSql(QStringLiteral("SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                     "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        qry.Executa();
        if (qry.Campo(QStringLiteral("N")).AsInteger() > 0) {
            // running; the little work before its lock takes far less than this
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the other connection never started its statement");
}
