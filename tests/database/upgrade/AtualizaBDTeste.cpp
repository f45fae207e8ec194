#include "tests/database/upgrade/AtualizaBDTeste.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "platform/db/FbComando.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/ModeloDaExecucao.h"

#include <QFile>

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

TAtualizaBDTeste::TAtualizaBDTeste()
{
    recriaUtils(false);
}

void TAtualizaBDTeste::recriaUtils(bool pSysIntegracao)
{
    m_utils = std::make_unique<TUtilsAtualizaBD>(
        conexao(),
        [this](const QString &pMensagem, int pPainel) {
            m_progresso.emplace_back(pPainel, pMensagem);
        },
        [this](const QString &pFuncao, const QString &pErro) {
            m_erros.emplace_back(pFuncao, pErro);
        },
        pSysIntegracao);
}

QString TAtualizaBDTeste::valor(const QString &pSql)
{
    TFbComando comando(conexao());
    comando.DefineSql(pSql);
    comando.Executa();
    if (comando.Eof())
        return u"<nenhuma>"_s;
    return comando.Campo(0).IsNull() ? u"<null>"_s : comando.Campo(0).AsString();
}

void TAtualizaBDTeste::criaDominios()
{
    executa({u"CREATE DOMAIN CHAR2 AS CHAR(2)"_s, u"CREATE DOMAIN VARCHAR10 AS VARCHAR(10)"_s,
             u"CREATE DOMAIN VARCHAR20 AS VARCHAR(20)"_s,
             u"CREATE DOMAIN VARCHAR50 AS VARCHAR(50)"_s, u"CREATE DOMAIN INTEIRO AS INTEGER"_s,
             u"CREATE DOMAIN NUMERICO AS DOUBLE PRECISION"_s, u"CREATE DOMAIN DATA AS DATE"_s});
}

void TAtualizaBDTeste::esperaSemMudanca(const std::function<void()> &pChamada)
{
    const TRetratoCatalogo antes = retrato();
    const QStringList ddlAntes = comandosDdl();
    pChamada();
    const TRetratoCatalogo depois = retrato();
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(comandosDdl().mid(ddlAntes.size()), QStringList());
}

QStringList atualizaBancoCompleto(TFbConexao &pConexao)
{
    QStringList erros;
    const TCallBackErro erro = [&erros](const QString &pFuncao, const QString &pErro) {
        erros << pFuncao + u": "_s + pErro;
    };
    AtualizaBaseDados(pConexao, false, {}, erro);
    TAtualizacaoBaseDados::ProcessaAtualizacao(pConexao, {}, erro, false, QString());
    return erros;
}

namespace {
/// pPasso run with its key made pending first; the failures it reports.
QStringList rodaPendente(TFbConexao &pConexao, TAtualizaBaseDados::TPassoHistorico pPasso)
{
    TFbComando apaga(pConexao);
    apaga.DefineSql(u"DELETE FROM SCRIPTS WHERE SCRIPT = :CHAVE"_s);
    apaga.Parametro(u"CHAVE"_s).AsString(pPasso.Chave);
    apaga.Executa();
    QStringList erros;
    TAtualizaBaseDados atualizacao(
        pConexao, {}, [&erros](const QString &f, const QString &e) { erros << f + u" | "_s + e; },
        false);
    atualizacao.DefinePassos({std::move(pPasso)});
    atualizacao.AtualizaScripts();
    return erros;
}
} // namespace

QStringList rodaPassoHistorico(TFbConexao &pConexao, const QString &pChave,
                               const QString &pContexto, void (TAtualizaBaseDados::*pMetodo)())
{
    return rodaPendente(pConexao, {pChave, TAtualizaBaseDados::PassoRelatado(pContexto, pMetodo)});
}

QStringList rodaPassoHistorico(TFbConexao &pConexao, const QString &pChave)
{
    for (TAtualizaBaseDados::TPassoHistorico &passo : TAtualizaBaseDados::PassosPadrao()) {
        if (passo.Chave == pChave)
            return rodaPendente(pConexao, std::move(passo));
    }
    return {u"sem passo | "_s + pChave};
}

namespace {
QStringList scriptsDe(TFbConexao &pConexao)
{
    return linhasDe(pConexao, u"SELECT SCRIPT FROM SCRIPTS ORDER BY SCRIPT"_s);
}

const TModeloDaExecucao &modeloSegundaAtualizacao()
{
    static TModeloDaExecucao m;
    static std::once_flag feito;
    std::call_once(feito, [] {
        // Marked by the upgraded template: made again whenever the template is.
        const QString modelo = TBancoModelo::CaminhoModelo();
        m = modeloDaExecucao(
            u"MODELO-SEGUNDA-ATUALIZACAO"_s, {modelo}, [&modelo](const QString &pCaminho) {
                if (!QFile::copy(modelo, pCaminho))
                    throw std::runtime_error("não foi possível copiar o banco modelo");
                QFile::setPermissions(pCaminho, QFile::ReadOwner | QFile::WriteOwner);
                TFbConexao conexao;
                conexao.Abre(TBancoDeTeste::ParametrosDe(pCaminho));
                const TRetratoCatalogo antes = TRetratoCatalogo::Tira(conexao);
                const QStringList scriptsAntes = scriptsDe(conexao);
                QStringList erros = atualizaBancoCompleto(conexao);
                const TRetratoCatalogo depois = TRetratoCatalogo::Tira(conexao);
                if (!(antes == depois))
                    erros << u"catálogo mudou:\n"_s + depois.Diferencas(antes);
                const QStringList scriptsDepois = scriptsDe(conexao);
                if (scriptsDepois != scriptsAntes)
                    erros << u"SCRIPTS mudou: antes "_s + scriptsAntes.join(u", "_s)
                                 + u"; depois "_s + scriptsDepois.join(u", "_s);
                conexao.Fecha();
                return erros;
            });
    });
    return m;
}
} // namespace

TBancoSegundaAtualizacao::TBancoSegundaAtualizacao()
    : TBancoDeTeste(modeloSegundaAtualizacao().Caminho)
{}

const QStringList &TBancoSegundaAtualizacao::Erros()
{
    return modeloSegundaAtualizacao().Erros;
}

void esperaSegundaAtualizacaoSemMudanca()
{
    EXPECT_EQ(TBancoSegundaAtualizacao::Erros(), QStringList());
}
