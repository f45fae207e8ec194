// The acceptance of the whole upgrade: a new database, once fully upgraded, holds in SCRIPTS the
// key of every step of both upgraders, each once, but for the keys that stay pending by design.
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "tests/database/upgrade/ChavesPassos2603a2810.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
/// Keys of the step lists a new database leaves pending for good or until its data calls them.
const QSet<QString> &pendentes()
{
    static const QSet<QString> chaves{
        // Its two chat addresses and its list of customers' tax numbers are given nowhere: no
        // step writes them, so the key waits until they are known.
        u"ATUALIZALINKSKOV"_s,
        // Waits for an active branch: the switch is set per branch.
        u"ATUALIZANDO ENVIARGTIN"_s,
        // Waits for operation types that agree on one process of register C111.
        u"ATUALIZANDO REG.C111 TABELA FILIAIS"_s,
        // Steps not part of the program yet (the stock reprocessing procedures, the lot,
        // purchase-order and reservation triggers and the receivable's invoice numbers): each
        // key comes off this list when its step is built.
        u"ATUALIZAPROCREPROCESSAMVGERAL"_s,
        u"ATUALIZA PROC REPROCESSAMVGERAL"_s,
        u"ATUALIZA REPROCESSAMVGERAL2809"_s,
        u"ATUALIZA PGrava_Est_Pc_Pm_COMPPROD"_s,
        u"ATUALIZANDO TRIGGER ATUALOCITENS_A"_s,
        u"ATUALIZANDO TRIGGER ATUALOCITENS_E"_s,
        u"ATUALIZA TRIGGERS REESTRUTURA LOTES"_s,
        u"ATUALIZA TRIGGER RESERVASC"_s,
        u"ATUALIZA PRETORNANUMNF"_s,
        u"ATUALIZA TRIGGER RESERVASC2"_s,
    };
    return chaves;
}

/// Historic steps not part of the program yet: each comes off this list when its step is built.
const QSet<QString> &historicosPorFazer()
{
    static const QSet<QString> chaves;
    return chaves;
}

/// The keys recorded beside those of the step lists: the new database's own, and those steps
/// record for parts of their work.
QStringList chavesForaDasListas()
{
    QStringList chaves{u"ATUALIZANDO BANCO 9.03A"_s,         u"ATUALIZA_DEFAULT_TIPOVALORIMP"_s,
                       u"PREENCHENDO TABELA AUTO_CAMPOS"_s,  u"PREENCHENDO TABELA AUTO_FILTROS"_s,
                       u"PREENCHENDO TABELA AUTO_RELACAO"_s, u"PREENCHENDO TABELA CAMPOS"_s,
                       u"PREENCHENDO TABELA TABELAS"_s,      u"UPDATE PARAMECF 22.02"_s,
                       u"ATUALIZANDO BANCO 18.08 TPODEVOLUCAO"_s};
    QSet<QString> daLista;
    for (const TAtualizacaoBaseDados::TPassoRotulado &passo : TAtualizacaoBaseDados::PassosPadrao())
        daLista << passo.Chave;
    // The sub-steps of the runner's steps and the key its sales-limit routine builds.
    for (const QString &chave : chavesPassos2603a2810())
        if (!daLista.contains(chave))
            chaves << chave;
    return chaves;
}

/// Every key of the historic list outside the modules (those run only in their module) and of
/// the runner's list, but 28.10, which runs at every upgrade, and those pending above; then the
/// keys outside the lists. Sorted.
QStringList chavesEsperadas()
{
    QStringList chaves;
    // The six IBPT keys, whose historic routines are empty, are not in the list: nothing
    // records them, and a key outside the lists would show below as one too many.
    for (const TAtualizaBaseDados::TPassoHistorico &passo : TAtualizaBaseDados::PassosPadrao())
        if (!passo.Chave.isEmpty() && passo.Modulo.isEmpty() && !pendentes().contains(passo.Chave)
            && !historicosPorFazer().contains(passo.Chave))
            chaves << passo.Chave;
    for (const TAtualizacaoBaseDados::TPassoRotulado &passo : TAtualizacaoBaseDados::PassosPadrao())
        if (!passo.Chave.isEmpty() && passo.Gravar && !pendentes().contains(passo.Chave)
            && !chaves.contains(passo.Chave))
            chaves << passo.Chave;
    chaves << chavesForaDasListas();
    chaves.sort();
    return chaves;
}

class TAceitacaoAtualizacaoTest : public TSuiteDoBancoModelo
{
};
} // namespace

TEST_F(TAceitacaoAtualizacaoTest, ScriptsTemExatamenteAsChavesEsperadas)
{
    // The historic steps not built yet are exactly those listed: a slot left empty elsewhere, or
    // a listed step that got its routine, shows here.
    QStringList semMetodo;
    for (const TAtualizaBaseDados::TPassoHistorico &passo : TAtualizaBaseDados::PassosPadrao())
        if (!passo.Metodo && !passo.Chave.isEmpty() && passo.Modulo.isEmpty())
            semMetodo << passo.Chave;
    semMetodo.sort();
    QStringList listados(historicosPorFazer().begin(), historicosPorFazer().end());
    listados.sort();
    EXPECT_EQ(semMetodo, listados);
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    const QStringList gravadas = consulta(u"SELECT SCRIPT FROM SCRIPTS ORDER BY SCRIPT"_s);
    const QStringList esperadas = chavesEsperadas();
    QStringList faltam, sobram;
    for (const QString &chave : esperadas)
        if (!gravadas.contains(chave))
            faltam << chave;
    for (const QString &chave : gravadas)
        if (gravadas.count(chave) > 1 || !esperadas.contains(chave))
            sobram << chave;
    EXPECT_EQ(faltam, QStringList());
    EXPECT_EQ(sobram, QStringList());
}
