#include "database/upgrade/UNovoBanco.h"

#include "core/funcoes/funcoes.Senha.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "platform/EBase.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/database/upgrade/ChavesPassos2603a2810.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
/// The baseline and the key of every historic step built so far (steps of a module run only in
/// it), each once, sorted.
QStringList chavesGravadas()
{
    // The baseline, and the keys steps record for parts of their own work.
    QStringList chaves{u"ATUALIZANDO BANCO 9.03A"_s,
                       u"ATUALIZA_DEFAULT_TIPOVALORIMP"_s,
                       u"PREENCHENDO TABELA AUTO_CAMPOS"_s,
                       u"PREENCHENDO TABELA AUTO_FILTROS"_s,
                       u"PREENCHENDO TABELA AUTO_RELACAO"_s,
                       u"PREENCHENDO TABELA CAMPOS"_s,
                       u"PREENCHENDO TABELA TABELAS"_s,
                       u"UPDATE PARAMECF 22.02"_s,
                       u"ATUALIZANDO BANCO 18.08 TPODEVOLUCAO"_s};
    for (const TAtualizaBaseDados::TPassoHistorico &passo : TAtualizaBaseDados::PassosPadrao())
        if (passo.Metodo && !passo.Chave.isEmpty() && passo.Modulo.isEmpty())
            chaves << passo.Chave;
    // Runner steps 26.03 to 28.10, their sub-steps and the sales-limit routine.
    chaves << chavesPassos2603a2810();
    // Labelled steps of the newer upgrader, NOVA NFCE to TAB. PAGAMENTODIGITAL, and
    // TIPOEMISSAO CTE-MDFE (the C111 processes wait for operation types that agree).
    chaves << u"ATUALIZANDO BANCO NOVA NFCE"_s << u"ATUALIZANDO BANCO 22.06B"_s
           << u"ATUALIZANDO BANCO 22.08"_s << u"ATUALIZANDO BANCO 22.12"_s << u"ATUALIZANDO CTE"_s
           << u"ATUALIZANDO MDFE"_s
           << u"ATUALIZANDO BANCO 23.04"_s << u"ATUALIZANDO BANCO 23.08"_s
           << u"ATUALIZANDO BANCO 23.09"_s << u"TEXTODENAOCOBRANCAFCP"_s
           << u"ATUALIZANDO CONCILIACAO"_s << u"ATUALIZANDO TRIGGER LOTEMOVBAIXA"_s
           << u"ATUALIZANDO SCRIPT SPC E SERASA"_s << u"ATUALIZANDO BANCO 24.01"_s
           << u"ATUALIZANDO PARAMETRO VALIDA ESTOQUE"_s
           << u"ATUALIZANDO VALOR DO DESCONTO DE MANGA"_s
           << u"ATUALIZANDO SCRIPT PRODUTO NEGATIVACAO"_s
           << u"ATUALIZANDO VALOR TOTAL DO IMPOSTO"_s << u"ATUALIZANDO QTD VIAS DA NF LOTE"_s
           << u"ATUALIZANDO ESTADO DO CONTADOR"_s << u"COLUNAS PADRAO PESQUISA ITENS BAIXAR"_s
           << u"ATUALIZANDO TEMPO SINC. PEDIDOS PDA"_s << u"ATUALIZANDO FATOR DE CUSTO AÇOUGUE"_s
           << u"ATUALIZANDO CAMPOS VARCOREL"_s
           << u"ATUALIZANDO MENU GRUPO PRODUTO"_s << u"ATUALIZANDO PROCEDURE PDESCRICAOGRADE"_s
           << u"ATUALIZANDO TRIGGERS LOTES"_s << u"ATUALIZANDO SCRIPT QUANTIDADE PRODUZIDA"_s
           << u"ATUALIZANDO DESC/ACRES NO FRETE DAV"_s << u"ATUALIZANDO CÓDIGOS IPM"_s
           << u"ATUALIZANDO TABELA PARANFSEWS"_s << u"ATUALIZANDO BANCO 25.05"_s
           << u"ATUALIZANDO BANCO CARTEIRA DIGITAL"_s << u"ATUALIZANDO CONSIDERAQTDRESERVADAINV"_s
           << u"ATUALIZANDO VERSAO_LEIAUTE_SPED"_s << u"ATUALIZANDO BANCO 26.01"_s
           << u"ATUALIZANDO TAB. PAGAMENTODIGITAL"_s
           << u"ATUALIZANDO TRIGGERS LOTES LOTEMOVBAIXA"_s << u"ATUALIZA TIPOEMISSAO CTE-MDFE"_s;
    chaves.sort();
    return chaves;
}

QStringList chavesDe(TFbConexao &pConexao)
{
    return linhasDe(pConexao, u"SELECT SCRIPT FROM SCRIPTS ORDER BY SCRIPT"_s);
}

/// The keys missing from SCRIPTS and those there without a built step, for a failure message.
std::string diferencaDasChaves(const QStringList &pGravadas, const QStringList &pEsperadas)
{
    QStringList linhas;
    for (const QString &chave : pEsperadas)
        if (!pGravadas.contains(chave))
            linhas << u"- "_s + chave;
    for (const QString &chave : pGravadas)
        if (pGravadas.count(chave) > 1 || !pEsperadas.contains(chave))
            linhas << u"+ "_s + chave;
    return linhas.join(u'\n').toStdString();
}
} // namespace

TEST(TNovoBancoTest, NovoBancoAtualizadoSemErrosEComOsDominios)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    TBancoModelo banco;
    // Steps not built yet record nothing, and no key is recorded twice.
    EXPECT_EQ(chavesDe(banco.Conexao()), chavesGravadas())
        << diferencaDasChaves(chavesDe(banco.Conexao()), chavesGravadas());
    const QStringList dominios =
        linhasDe(banco.Conexao(), u"SELECT RDB$FIELD_NAME FROM RDB$FIELDS"_s);
    // A sample of the domains every column is declared by, and those the runner adds.
    for (const QString &dominio :
         {u"INTEIRO"_s, u"NUMERICO"_s, u"DATA"_s, u"BLOB50"_s, u"BLOBBINARIO"_s, u"GRADE"_s,
          u"CHAR1"_s, u"VARCHAR1600"_s, u"VARCHAR300"_s, u"WIN1252"_s}) {
        SCOPED_TRACE(dominio.toStdString());
        EXPECT_TRUE(dominios.contains(dominio));
    }
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST(TNovoBancoTest, SenhaDoAdminVemDaConfiguracao)
{
    TBancoModelo banco;
    const QString esperada = funcoes::CodificaSenha(TNovoBanco::SenhaAdminPadrao(), 8);
    const QString sql = u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ADMIN'"_s;
    EXPECT_EQ(linhasDe(banco.Conexao(), sql), QStringList{esperada});
    EXPECT_EQ(esperada.size(), 24); // the stored form: three digits per character
    ASSERT_EQ(atualizaBancoCompleto(banco.Conexao()), QStringList());
    EXPECT_EQ(linhasDe(banco.Conexao(), sql), QStringList{esperada});
}

TEST(TNovoBancoTest, SenhaDoAdminDaCompilacao)
{
    // The build setting TK_SENHA_ADMIN_PADRAO, used when the environment names none.
    const QByteArray anterior = qgetenv("TARNOVELISK_SENHA_ADMIN");
    const bool definida = qEnvironmentVariableIsSet("TARNOVELISK_SENHA_ADMIN");
    qunsetenv("TARNOVELISK_SENHA_ADMIN");
    const QString padrao = TNovoBanco::SenhaAdminPadrao();
    if (definida)
        qputenv("TARNOVELISK_SENHA_ADMIN", anterior);
    EXPECT_EQ(padrao, u"ADMIN"_s);
}

TEST(TNovoBancoTest, SegundaAtualizacaoNaoMudaNada)
{
    esperaSegundaAtualizacaoSemMudanca();
    TBancoSegundaAtualizacao depois;
    EXPECT_EQ(chavesDe(depois.Conexao()), chavesGravadas())
        << diferencaDasChaves(chavesDe(depois.Conexao()), chavesGravadas());
    EXPECT_EQ(linhasDe(depois.Conexao(),
                       u"SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'"_s),
              QStringList{u"0"_s});
}

namespace {
/// Drops every procedure, trigger and generator, and the exceptions the upgrade writes, and
/// forgets the steps: what a database made by an older program holds before our upgrade first
/// runs on it.
void retiraObjetos(TBancoDeTeste &pBanco)
{
    for (const QString &trigger :
         linhasDe(pBanco.Conexao(), u"SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS "
                                    u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s))
        pBanco.Executa(u"DROP TRIGGER "_s + trigger);
    // Procedures call each other: drop those nothing depends on, until none is left.
    for (int volta = 0; volta < 20; ++volta) {
        const QStringList procedures = linhasDe(
            pBanco.Conexao(), u"SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES P WHERE "
                              u"COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND NOT EXISTS (SELECT 1 FROM "
                              u"RDB$DEPENDENCIES D WHERE D.RDB$DEPENDED_ON_NAME = "
                              u"P.RDB$PROCEDURE_NAME AND D.RDB$DEPENDENT_NAME <> "
                              u"P.RDB$PROCEDURE_NAME)"_s);
        for (const QString &procedure : procedures)
            pBanco.Executa(u"DROP PROCEDURE "_s + procedure);
        if (procedures.isEmpty())
            break;
    }
    for (const QString &gerador :
         linhasDe(pBanco.Conexao(), u"SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                    u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s))
        pBanco.Executa(u"DROP SEQUENCE "_s + gerador);
    pBanco.Executa({u"DROP EXCEPTION ENAO_ACHOU_MVGERAL"_s,
                    u"DROP EXCEPTION NAO_ENCONTROU_MVGERALMAT"_s, u"DROP EXCEPTION NAO_ACHOU_CODMAT"_s,
                    u"DROP EXCEPTION ECTB_NAO_ACHOU_SINAL_NATUREZA"_s});
    // Nor had the older program run the steps that write those objects.
    pBanco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT <> 'ATUALIZANDO BANCO 9.03A'"_s);
}

QStringList procedimentosGatilhosEGeradores(TFbConexao &pConexao)
{
    QStringList linhas;
    const TRetratoCatalogo retrato = TRetratoCatalogo::Tira(pConexao);
    for (const QString &linha : retrato.Linhas()) {
        if (linha.startsWith(u"PROCEDURE "_s) || linha.startsWith(u"TRIGGER "_s)
            || linha.startsWith(u"EXCECAO "_s))
            linhas << linha;
        // A generator's value follows the rows the steps wrote, which this copy already held.
        if (linha.startsWith(u"GENERATOR "_s))
            linhas << linha.section(u" | "_s, 0, 0);
    }
    return linhas;
}
} // namespace

TEST(TNovoBancoTest, BancoSoComTabelasAtualizadoFicaComOsObjetosDoBancoNovo)
{
    TBancoModelo novo;
    TBancoModelo antigo;
    retiraObjetos(antigo);
    ASSERT_EQ(linhasDe(antigo.Conexao(), u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE "
                                         u"COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s),
              QStringList{u"0"_s});
    ASSERT_EQ(atualizaBancoCompleto(antigo.Conexao()), QStringList());
    EXPECT_EQ(procedimentosGatilhosEGeradores(antigo.Conexao()),
              procedimentosGatilhosEGeradores(novo.Conexao()));
}

TEST(TNovoBancoTest, CriacaoInterrompidaNaoDeixaBancoEAProximaOCriaInteiro)
{
    TPastaTemporaria pasta;
    const QString caminho = pasta.Arquivo(u"NOVO.FDB"_s);
    const TFbParametros parametros = TBancoDeTeste::ParametrosDe(caminho);
    // A start stopped between two stages, as a kill at that moment would stop it.
    QStringList etapas;
    bool existiaDuranteACriacao = false;
    const TCallBack interrompe = [&](const QString &pTexto, int pPainel) {
        if (pPainel != 0 || pTexto.isEmpty())
            return;
        etapas << pTexto;
        existiaDuranteACriacao = existiaDuranteACriacao || QFile::exists(caminho);
        if (pTexto == u"Gravando os dados iniciais"_s)
            throw EBase(u"processo encerrado"_s);
    };
    EXPECT_THROW(TNovoBanco::Cria(parametros, TOpcoesNovoBanco(), interrompe), EBase);
    EXPECT_TRUE(etapas.contains(u"Criando as tabelas"_s));
    EXPECT_FALSE(existiaDuranteACriacao);
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList());

    // What a kill leaves: a provisional file, never under the configured name.
    pasta.Escreve(u"NOVO.FDB.criando"_s, "pela metade");
    ASSERT_EQ(TNovoBanco::Cria(parametros, TOpcoesNovoBanco()), QStringList());
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{u"NOVO.FDB"_s});
    TFbConexao conexao;
    conexao.Abre(parametros);
    EXPECT_EQ(chavesDe(conexao), chavesGravadas())
        << diferencaDasChaves(chavesDe(conexao), chavesGravadas());
    // Made with forced writes off, switched on before it took its name.
    EXPECT_EQ(linhasDe(conexao, u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(conexao, {}, {}, false).DiferencasEstrutura(), QStringList());
}
