#include "finance/accounting/ULancctbDao.h"

#include "platform/EBase.h"
#include "tests/finance/Diferencas.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLancctb linha(double pNumero, int pSequencia, const QString &pNatureza, int pConta)
{
    TLancctb l;
    l.Codempresa = u"01"_s;
    l.Numerolanc = pNumero;
    l.Sequencia = pSequencia;
    l.Contaredu = pConta;
    l.Contaanal = u"1.1.01."_s + QString::number(pConta);
    l.Tipolanc = u"D"_s;
    l.Coddocto = u"000123"_s;
    l.Dt_lanc = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    l.Natureza = pNatureza;
    l.Valorlanc = 250.75;
    l.Usuario = u"MARIA"_s;
    l.Datahora = u"100320241530"_s;
    l.Numord = u"000000000077"_s;
    l.Historico = u"VENDA NF 123"_s;
    return l;
}

TContabilizacaofutura futura(const QString &pChave, int pPosicao)
{
    TContabilizacaofutura f;
    f.Posicao = pPosicao;
    f.Codempresa = u"01"_s;
    f.Origemlancamento = u"01"_s;
    f.Chave = pChave;
    f.Contaredudeb = 10;
    f.Contareducred = 20;
    f.Historico = u"ENTRADA"_s;
    f.Datalancamento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    f.Valorlancamento = 12.5;
    f.Usuario = u"MARIA"_s;
    f.Numord = u"000000000077"_s;
    return f;
}

class TLancctbDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every line's account must be in the accounting chart, and its branch among the
        // branches (the balances the entries keep up to date).
        banco.Executa({u"DELETE FROM LANCCTB"_s, u"DELETE FROM CONTABILIZACAOFUTURA"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                       u"INSERT INTO CONTACT (CONTAREDU, CODEMPRESA) VALUES (10, '01')"_s,
                       u"INSERT INTO CONTACT (CONTAREDU, CODEMPRESA) VALUES (20, '01')"_s});
    }

    TBancoModelo banco;
};

TEST_F(TLancctbDaoTest, LinhasDoLancamentoIdaEVoltaEExclusaoPorDocumento)
{
    const TLancctbDao dao(banco.Conexao());
    TColLancctb linhas;
    linhas.PAdiciona(linha(5, 0, u"C"_s, 20));
    linhas.PAdiciona(linha(5, 1, u"D"_s, 10));
    linhas.PAdiciona(linha(6, 0, u"C"_s, 20));
    ASSERT_TRUE(dao.FInsereColecao(linhas));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, 5, 1), linhas.FRetorna(1))
        << diferencas(*dao.FRetorna(u"01"_s, 5, 1), linhas.FRetorna(1));

    TLancctb alterada = linhas.FRetorna(0);
    alterada.Valorlanc = 10;
    alterada.Historico = u"ESTORNO"_s;
    EXPECT_TRUE(dao.FUpdate(alterada));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, 5, 0), alterada);
    EXPECT_FALSE(dao.FUpdate(linha(9, 0, u"C"_s, 20)));
    EXPECT_THROW(dao.FInsere(linhas.FRetorna(0)), EBase);

    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"NATUREZA = :N"_s).Valor(u"N"_s, u"C"_s))->size(), 2);
    // The document's lines go with every entry number; another operation's stay.
    TLancctb outra = linha(7, 0, u"D"_s, 10);
    outra.Numord = u"000000000078"_s;
    ASSERT_TRUE(dao.FInsere(outra));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"000123"_s, u"000000000077"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, 7, 0));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, 7, 0));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST_F(TLancctbDaoTest, ListasParaProgramasDeContabilidade)
{
    const TLancctbDao dao(banco.Conexao());
    TColLancctb linhas;
    linhas.PAdiciona(linha(5, 0, u"C"_s, 20));
    linhas.PAdiciona(linha(5, 1, u"D"_s, 10));
    linhas.PAdiciona(linha(5, 2, u"C"_s, 10)); // a second credit of the same value and history
    TLancctb sozinha = linha(6, 0, u"D"_s, 10);
    sozinha.Codempresa = u"02"_s;
    linhas.PAdiciona(sozinha);
    banco.Executa(u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s);
    ASSERT_TRUE(dao.FInsereColecao(linhas));
    const auto contas = [](const std::optional<TColLancctb> &pLista) {
        QStringList texto;
        for (const TLancctb &l : *pLista)
            texto << l.Codempresa + u' ' + QString::number(l.Numerolanc) + u' ' + l.ContaCredito
                         + u'/' + l.ContaDebito + u' ' + QString::number(l.Valorlanc);
        return texto;
    };

    const auto alterdata = dao.FRetornaColecaoLancamentoAlterdata(u"2024-03-01"_s, u"2024-03-31"_s);
    ASSERT_TRUE(alterdata.has_value());
    // Two lines make one record; the third line of the entry starts another.
    EXPECT_EQ(contas(alterdata).size(), 3);
    EXPECT_EQ(contas(alterdata).last(), u"02 6 /10 250.75"_s);
    const auto mastermaq = dao.FRetornaColecaoLancamentoMastermaq(u"2024-03-01"_s, u"2024-03-31"_s);
    ASSERT_TRUE(mastermaq.has_value());
    EXPECT_EQ(contas(mastermaq),
              (QStringList{u"01 5 1.1.01.10/1.1.01.10 250.75"_s, u"02 6 /1.1.01.10 250.75"_s}));
    EXPECT_EQ(mastermaq->first().Coddocto, u"000123"_s);
    EXPECT_EQ(mastermaq->first().Dt_lanc.date(), QDate(2024, 3, 10));
    EXPECT_FALSE(dao.FRetornaColecaoLancamentoMastermaq(u"2024-04-01"_s, u"2024-04-30"_s));
    EXPECT_FALSE(dao.FRetornaColecaoLancamentoAlterdata(u"2024-04-01"_s, u"2024-04-30"_s));
}

TEST_F(TLancctbDaoTest, ContabilizacaoFuturaTomaAProximaPosicao)
{
    const TContabilizacaofuturaDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    ASSERT_TRUE(dao.FInsere(futura(u"01$%$000001$%$NF10$%$"_s, 50)));
    TContabilizacaofutura outra = futura(u"01$%$000001$%$NF11$%$"_s, 0);
    outra.Codempresa = u"02"_s;
    ASSERT_TRUE(dao.FInsere(outra));
    const auto lidas = dao.FRetornaColecao();
    ASSERT_TRUE(lidas.has_value());
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT POSICAO, CODEMPRESA FROM CONTABILIZACAOFUTURA ORDER BY 1"_s),
              (QStringList{u"1|01"_s, u"2|02"_s}));

    TContabilizacaofutura alterada = *dao.FRetorna(1, u"01"_s, u"01"_s, u"01$%$000001$%$NF10$%$"_s);
    alterada.Valorlancamento = 99.5;
    alterada.Situacao = u"S"_s;
    EXPECT_TRUE(dao.FUpdate(alterada));
    EXPECT_EQ(*dao.FRetorna(1, u"01"_s, u"01"_s, u"01$%$000001$%$NF10$%$"_s), alterada);

    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"01"_s, u"01$%$000001$%$NF10$%$"_s, u"X"_s));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"01"_s, u"01$%$000001$%$NF10$%$"_s, u"000000000077"_s));
    EXPECT_TRUE(dao.FDeleta(2, u"02"_s, u"01"_s, u"01$%$000001$%$NF11$%$"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

} // namespace
