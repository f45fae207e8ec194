#include "tax/config/UEquipReducaoBaseDifalDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEquipReducaoBaseDifal equip(int pId, const QString &pDescricao, double pPercentual)
{
    TEquipReducaoBaseDifal e;
    e.ID = pId;
    e.descricao = pDescricao;
    e.percentual = pPercentual;
    return e;
}

class TEquipReducaoBaseDifalDaoTest : public ::testing::Test
{
protected:
    QStringList linhas()
    {
        return linhasDe(banco.Conexao(), u"SELECT ID, DESCRICAO, PERCENTUAL * 10 FROM "
                                         "EQUIPREDUCAOBASEDIFAL ORDER BY ID"_s);
    }

    TBancoModelo banco; // holds the two equivalences the upgrade stores
    const TEquipReducaoBaseDifalDao dao{banco.Conexao()};
};

TEST_F(TEquipReducaoBaseDifalDaoTest, ValidaAntesDeGravar)
{
    const QString percentual = u"Registro não pode ser gravado.\nMotivo: O Campo PERCENTUAL deve "
                               "ser maior do que 0 (zero)e menor ou igual a 100 (cem)."_s;
    struct Caso
    {
        const char *nome;
        const char *descricao;
        double percentual;
        QString esperado; // empty: saved
    };
    const Caso casos[] = {
        {"zero", "A", 0, percentual},
        {"negativo", "A", -1, percentual},
        {"acima de cem", "A", 100.01, percentual},
        {"cem", "A", 100, QString()},
        {"descricao em branco vem antes", "   ", 0,
         u"Registro não pode ser gravado.\nMotivo: O Campo DESCRIÇÃO deve ser digitado."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString mensagem = mensagemDe(
            [&] { dao.salvar(equip(7, QString::fromUtf8(caso.descricao), caso.percentual)); });
        EXPECT_EQ(mensagem, caso.esperado.isEmpty() ? u"(nada levantado)"_s : caso.esperado);
    }
    EXPECT_EQ(dao.obter(7), equip(7, u"A"_s, 100));
}

TEST_F(TEquipReducaoBaseDifalDaoTest, NovoRegistroTomaOProximoNumero)
{
    EXPECT_EQ(dao.obter(99), TEquipReducaoBaseDifal());
    const TEquipReducaoBaseDifal novo = equip(0, u"MAQUINA"_s, 7.5);
    dao.salvar(novo);
    EXPECT_EQ(novo.ID, 0);
    EXPECT_EQ(dao.obter(3), equip(3, u"MAQUINA"_s, 7.5));
    EXPECT_EQ(dao.obter()->size(), 3);
    dao.salvar(equip(3, u"MAQUINA AGRICOLA"_s, 7.5)); // an ID replaces its row
    EXPECT_EQ(dao.obter(3).descricao, u"MAQUINA AGRICOLA"_s);
}

TEST_F(TEquipReducaoBaseDifalDaoTest, NumeroTomadoPorOutraEstacaoPassaAoSeguinte)
{
    // Another workstation numbers its row 3 between the read of the highest number and our
    // insert: a trigger plays it, inside the very statement, once.
    banco.Executa(
        u"CREATE TRIGGER OUTRA_ESTACAO FOR EQUIPREDUCAOBASEDIFAL BEFORE INSERT AS BEGIN "
        "IF (NEW.ID = 3 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'OUTRA') IS NULL) THEN BEGIN "
        "RDB$SET_CONTEXT('USER_TRANSACTION', 'OUTRA', '1'); "
        "INSERT INTO EQUIPREDUCAOBASEDIFAL (ID, DESCRICAO, PERCENTUAL) VALUES (3, 'OUTRA', 1); "
        "END END"_s);
    dao.salvar(equip(0, u"NOSSA"_s, 2));
    EXPECT_EQ(linhas(), (QStringList{u"1|EQUIPAMENTO INDUSTRIAL|88"_s,
                                     u"2|IMPLEMENTO AGRÍCOLA|56"_s, u"4|NOSSA|20"_s}));
}

TEST_F(TEquipReducaoBaseDifalDaoTest, UsadaPorProdutosNaoEApagada)
{
    banco.Executa(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 12) DO BEGIN "
                  "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOEQPREDUCAOBASEDIFAL) VALUES "
                  "(LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 1); I = I + 1; END END"_s);
    const QString mensagem = mensagemDe([&] {
        dao.excluir(TColEquipReducaoBaseDifal{{dao.obter(2), dao.obter(1)}});
    });
    const QString prefixo = u"Exclusão do registro NÃO foi realizada!\nMotivo: O registro está "
                            "vinculado aos produtos abaixo\n\n"_s;
    ASSERT_TRUE(mensagem.startsWith(prefixo)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(u"\r\n\n\nOBS: Listagem limitada a 10 registros por vez."_s));
    const QString produtos = mensagem.mid(prefixo.size()).section(u'\r', 0, 0);
    EXPECT_EQ(produtos.split(u',').size(), 10);
    static const QRegularExpression item(u"^0000\\d\\d-PRODUTO \\d+$"_s);
    for (const QString &produto : produtos.split(u','))
        EXPECT_TRUE(item.match(produto).hasMatch()) << produto.toStdString();
    // The unused one before it in the list is gone; the used one stays.
    EXPECT_EQ(linhas(), (QStringList{u"1|EQUIPAMENTO INDUSTRIAL|88"_s}));
}

} // namespace
