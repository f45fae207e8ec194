// The upgrade over a server: a new database made and fully upgraded through the network layer,
// and the refusal to upgrade while another workstation is attached, whoever runs it.
#include "tests/servidor/ServidorDeTeste.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/UNovoBanco.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_outrasConexoes =
    u"Outros usuários estão conectados ao banco de dados. A atualização da base de dados só "
    u"pode ser executada quando nenhuma outra conexão estiver aberta."_s;

/// Another workstation's process, attached as pUsuario until it is let go.
class TOutroPosto
{
public:
    TOutroPosto(const QString &pConexao, const QString &pUsuario)
    {
        m_processo.setProgram(QString::fromUtf8(TK_POSTO_DE_TESTE));
        m_processo.setArguments({u"segura"_s, pConexao, pUsuario});
        m_processo.start();
        while (!m_processo.readAllStandardOutput().contains("conectado")) {
            if (!m_processo.waitForReadyRead(30000))
                throw std::runtime_error("o outro posto não se conectou: "
                                         + m_processo.readAllStandardError().toStdString());
        }
    }
    ~TOutroPosto() { Solta(); }
    void Solta()
    {
        if (m_processo.state() == QProcess::NotRunning)
            return;
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(30000))
            m_processo.kill();
    }

private:
    QProcess m_processo;
};
} // namespace

// Created and upgraded through the server, the database has the same structure as one made on
// the embedded engine, with no error reported.
TEST(ServidorAtualizacaoTest, NovoBancoCriadoEAtualizadoPeloServidor)
{
    TK_PULA_SEM_SERVIDOR();
    const TServidorDeTeste &servidor = *TServidorDeTeste::Disponivel();
    TPastaTemporaria pasta;
    const TFbParametros parametros = servidor.ComoSysdba(pasta.Arquivo(u"NOVO.FDB"_s));
    TOpcoesNovoBanco opcoes;
    opcoes.EscritaForcada = false;
    EXPECT_EQ(TNovoBanco::Cria(parametros, opcoes), QStringList());

    TFbConexao pelaRede;
    pelaRede.Abre(parametros);
    TBancoModelo local;
    const TRetratoCatalogo daRede = TRetratoCatalogo::Tira(pelaRede);
    const TRetratoCatalogo doModelo = TRetratoCatalogo::Tira(local.Conexao());
    EXPECT_EQ(daRede, doModelo) << daRede.Diferencas(doModelo).toStdString();
    pelaRede.ApagaBanco();
}

// Monitoring shows a user only its own attachments unless it is SYSDBA or the owner: the check
// holds for the users workstations log in as, and it lets the upgrade go once the other leaves.
TEST(ServidorAtualizacaoTest, RecusaAtualizarComOutroPostoConectado)
{
    TK_PULA_SEM_SERVIDOR();
    const TServidorDeTeste &servidor = *TServidorDeTeste::Disponivel();
    const struct
    {
        const char *caso;
        bool donoEhPosto; // the database made by the workstation user, who then upgrades it
        QString outro;
    } casos[] = {
        {"SYSDBA atualiza, outro posto como SYSDBA", false, u"SYSDBA"_s},
        {"o dono atualiza, outro posto como SYSDBA", true, u"SYSDBA"_s},
        {"o dono atualiza, outro posto como o dono", true, servidor.UsuarioPosto},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(u"POSTOS.FDB"_s);
        const TFbParametros parametros =
            caso.donoEhPosto ? servidor.ComoPosto(arquivo) : servidor.ComoSysdba(arquivo);
        TFbConexao conexao;
        conexao.CriaBanco(parametros, 8192, false);
        {
            TOutroPosto outro(servidor.Conexao(arquivo), caso.outro);
            EXPECT_EQ(mensagemDe([&] {
                          TAtualizacaoBaseDados::ProcessaAtualizacao(conexao, {}, {}, false, {});
                      }),
                      g_outrasConexoes);
            outro.Solta();
            EXPECT_EQ(mensagemDe([&] { TAtualizacaoBaseDados::VerificaAtualizacaoExclusiva(conexao); }),
                      u"(nada levantado)"_s);
        }
        conexao.ApagaBanco();
    }
}
