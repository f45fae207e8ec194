#include "platform/db/FbConexao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A database on a server is made under its own name (its file cannot be renamed from here); a
// local file goes through a provisional name: the two must never be taken for each other.
TEST(FbConexaoTest, BancoNoServidorPeloTextoDeConexao)
{
    const struct
    {
        QString texto;
        bool servidor;
    } casos[] = {
        {u"/dados/TARNOVELISK.FDB"_s, false},
        {u"/dados/com:dois-pontos.fdb"_s, false},
        {u"dados/relativo.fdb"_s, false},
        {u"C:\\Pelvora\\DADOS.FDB"_s, false},
        {u"servidor:/dados/TARNOVELISK.FDB"_s, true},
        {u"192.168.0.10/3051:/dados/TARNOVELISK.FDB"_s, true},
        {u"servidor:C:\\Pelvora\\DADOS.FDB"_s, true},
        {u"inet://servidor:3050//dados/TARNOVELISK.FDB"_s, true},
        {u"\\\\servidor\\dados\\TARNOVELISK.FDB"_s, true},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(BancoNoServidor(caso.texto), caso.servidor) << caso.texto.toStdString();
}
