#include "sales/model/UOrccabeDaoImpl.h"
#include "sales/model/UOrcitemDaoImpl.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class TOrcamentoDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TOrccabeDaoImpl cabecalhos{banco.Conexao()};
    TOrcitemDaoImpl itens{banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    void SetUp() override
    {
        banco.Executa({
            u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
            u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s,
            u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'JOSE')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODTIPOPRODUTO) "
            "VALUES ('000001', 'TIJOLO', 'P', '00')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODTIPOPRODUTO) "
            "VALUES ('000002', 'MONTAGEM', 'S', '00')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODTIPOPRODUTO) "
            "VALUES ('000003', 'CONSUMO', 'P', '07')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000004', 'SEM TIPO')"_s,
        });
    }
    /// A quotation of branch 01 (or pFilial) with items of the given products.
    void orcamento(const QString &pCodorc, const QDate &pData, const QString &pValidade,
                   const QString &pCliente, const QStringList &pProdutos,
                   const QString &pFilial = u"01"_s, const QString &pRota = QString())
    {
        banco.Executa(
            u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, DATAORCAMENTO, VALIDADE, "
            "CODCLIENTE, CODROTA) VALUES ('%1', '%2', '%3', %4, '%5', '%6')"_s.arg(
                pFilial, pCodorc, pData.toString(u"yyyy-MM-dd"_s), pValidade, pCliente, pRota));
        for (const QString &produto : pProdutos)
            banco.Executa(u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, "
                          "QUANTIDADE) VALUES ('%1', '%2', '%3', '0000', 1)"_s.arg(pFilial, pCodorc,
                                                                                   produto));
    }
    static QString data(const QDate &pDia)
    {
        return u"'"_s + pDia.toString(u"yyyy-MM-dd"_s) + u"'"_s;
    }
    static QStringList codigos(const std::optional<TColOrccabe> &pLista)
    {
        QStringList resultado;
        if (pLista)
            for (const TOrccabe &o : *pLista)
                resultado << o.Codorc;
        resultado.sort();
        return resultado;
    }
};

} // namespace

TEST_F(TOrcamentoDaoTest, OrcamentosEmAberto)
{
    const QDate hoje = QDate::currentDate();
    struct Caso
    {
        const char *codorc;
        QDate dia;
        QString validade;
        const char *cliente;
        QStringList produtos;
        const char *filial;
        bool aberto;
        const char *porque;
    };
    const std::vector<Caso> casos = {
        {"00000001",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "00000001",
         {u"000001"_s},
         "01",
         true,
         "sem validade"},
        {"00000002",
         QDate(2024, 3, 1),
         data(hoje.addDays(10)),
         "00000002",
         {u"000002"_s, u"000001"_s},
         "01",
         true,
         "no primeiro dia, válido"},
        {"00000003",
         QDate(2024, 3, 31),
         data(hoje),
         "00000001",
         {u"000001"_s},
         "01",
         true,
         "no último dia, vence hoje"},
        {"00000004",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "00000001",
         {u"000001"_s},
         "01",
         false,
         "já virou documento"},
        {"00000005",
         QDate(2024, 3, 10),
         data(hoje.addDays(-1)),
         "00000001",
         {u"000001"_s},
         "01",
         false,
         "venceu ontem"},
        {"00000006",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "99999999",
         {u"000001"_s},
         "01",
         false,
         "cliente sem cadastro"},
        {"00000007",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "00000001",
         {u"000002"_s, u"000003"_s},
         "01",
         false,
         "só serviço e tipo 07"},
        {"00000008",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "00000001",
         {u"000004"_s},
         "01",
         false,
         "produto sem tipo"},
        {"00000009",
         QDate(2024, 4, 1),
         u"NULL"_s,
         "00000001",
         {u"000001"_s},
         "01",
         false,
         "fora do período"},
        {"00000010",
         QDate(2024, 3, 10),
         u"NULL"_s,
         "00000001",
         {u"000001"_s},
         "02",
         false,
         "outra filial"},
    };
    QStringList esperados;
    for (const Caso &caso : casos) {
        orcamento(QString::fromLatin1(caso.codorc), caso.dia, caso.validade,
                  QString::fromLatin1(caso.cliente), caso.produtos,
                  QString::fromLatin1(caso.filial));
        if (caso.aberto)
            esperados << QString::fromLatin1(caso.codorc);
    }
    banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, "
                  "CODORC) VALUES ('01', '51', '00000050', '01', '00000004')"_s);

    std::vector<std::pair<int, int>> progresso;
    const auto abertos = cabecalhos.RetornaColecaoOrcamento(
        u"01"_s, u"  "_s, u" "_s, u"S"_s, QDate(2024, 3, 1), QDate(2024, 3, 31),
        [&](int pMax, int pFeitos) { progresso.emplace_back(pMax, pFeitos); });
    EXPECT_EQ(codigos(abertos), esperados);
    EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {3, 3}}));
    ASSERT_TRUE(abertos);
    const TOrccabe &primeiro = abertos->first();
    ASSERT_TRUE(primeiro.Itens);
    EXPECT_FALSE(primeiro.Itens->isEmpty());
    ASSERT_TRUE(primeiro.Cliente);
    EXPECT_FALSE(primeiro.Cliente->Nome.isEmpty());

    EXPECT_EQ(
        codigos(cabecalhos.RetornaColecaoOrcamento(u"01"_s, u"00000002"_s, QString(), QString(),
                                                   QDate(2024, 3, 1), QDate(2024, 3, 31), {})),
        QStringList{u"00000002"_s});
    EXPECT_FALSE(cabecalhos.RetornaColecaoOrcamento(u"01"_s, QString(), u"R9"_s, QString(),
                                                    QDate(2024, 3, 1), QDate(2024, 3, 31), {}));
}

TEST_F(TOrcamentoDaoTest, RotasDaListaSeparadaPorVirgulas)
{
    orcamento(u"00000001"_s, QDate(2024, 3, 10), u"NULL"_s, u"00000001"_s, {u"000001"_s}, u"01"_s,
              u"R1"_s);
    orcamento(u"00000002"_s, QDate(2024, 3, 10), u"NULL"_s, u"00000001"_s, {u"000001"_s}, u"01"_s,
              u"R2"_s);
    orcamento(u"00000003"_s, QDate(2024, 3, 10), u"NULL"_s, u"00000001"_s, {u"000001"_s}, u"01"_s,
              u"R3"_s);
    EXPECT_EQ(
        codigos(cabecalhos.RetornaColecaoOrcamento(u"01"_s, QString(), u"R1, R3"_s, QString(),
                                                   QDate(2024, 3, 1), QDate(2024, 3, 31), {})),
        (QStringList{u"00000001"_s, u"00000003"_s}));
    // A route text is a value, never part of the statement.
    EXPECT_FALSE(cabecalhos.RetornaColecaoOrcamento(u"01"_s, QString(), u"R1'--"_s, QString(),
                                                    QDate(2024, 3, 1), QDate(2024, 3, 31), {}));
}

TEST_F(TOrcamentoDaoTest, GravaLeEApagaUmOrcamento)
{
    TOrccabe o;
    o.Filial->Codempresa = u"01"_s;
    o.Codorc = u"00000020"_s;
    o.Cliente->Codcliente = u"00000001"_s;
    o.Dataorcamento = QDateTime(QDate(2024, 3, 15), QTime());
    o.Totalorcamento = 150.5;
    o.Codcontato = 7;
    o.Observacao = u"Entregar à tarde"_s;
    o.Vlrparc07 = 10; // no column
    ASSERT_TRUE(cabecalhos.FInsere(o));
    EXPECT_EQ(consulta(u"SELECT EXTRACT(YEAR FROM VALIDADE) FROM ORCCABE"_s),
              QStringList{u"1899"_s}); // day zero, not null

    auto lido = cabecalhos.RetornaOrcamentoRota(u"01"_s, u"00000020"_s, true);
    ASSERT_TRUE(lido);
    EXPECT_FALSE(lido->Itens); // read with items, it has none
    EXPECT_EQ(lido->Vlrparc07, 0.0);
    EXPECT_EQ(lido->Totalorcamento, 150.5);
    EXPECT_EQ(lido->Codcontato, 7);
    EXPECT_EQ(lido->Observacao, u"Entregar à tarde"_s);
    EXPECT_EQ(lido->Cliente->Nome, u"MARIA"_s);
    EXPECT_TRUE(lido->Filial);

    lido->Totalorcamento = 99;
    EXPECT_TRUE(cabecalhos.FUpdate(*lido));
    EXPECT_EQ(consulta(u"SELECT TOTALORCAMENTO FROM ORCCABE"_s), QStringList{u"99"_s});

    TOrcitem item;
    item.Filial->Codempresa = u"01"_s;
    item.Codorc = u"00000020"_s;
    item.Produto->Codprod = u"000001"_s;
    item.Codgrade = u"0000"_s;
    item.Quantidade = 2;
    item.Ordem = 1;
    ASSERT_TRUE(itens.FInsere(item));
    item.Quantidade = 3;
    EXPECT_TRUE(itens.FUpdate(item));
    const auto itemLido = itens.FRetorna(u"01"_s, u"00000020"_s, u"000001"_s, u"0000"_s);
    ASSERT_TRUE(itemLido);
    EXPECT_EQ(itemLido->Quantidade, 3.0);
    ASSERT_TRUE(itemLido->Produto);
    EXPECT_EQ(itemLido->Produto->Descricao, u"TIJOLO"_s);
    lido = cabecalhos.FRetorna(TCondicao(u"CODORC = :C"_s).Valor(u"C"_s, u"00000020"_s), true);
    ASSERT_TRUE(lido && lido->Itens);
    EXPECT_EQ(lido->Itens->size(), 1);

    const auto leve = cabecalhos.RetornaColecaoOrcamentoSimplesPesquisa(
        TCondicao(u"ORCCABE.CODEMPRESA = :E"_s).Valor(u"E"_s, u"01"_s));
    ASSERT_TRUE(leve);
    EXPECT_EQ(leve->first().Cliente->Nome, u"MARIA"_s);
    EXPECT_EQ(leve->first().Totalorcamento, 99.0);
    EXPECT_TRUE(leve->first().Itens && leve->first().Itens->isEmpty());

    EXPECT_TRUE(itens.FDeleta(u"01"_s, u"00000020"_s, u"000001"_s, u"0000"_s));
    EXPECT_TRUE(cabecalhos.FDeleta(u"01"_s, u"00000020"_s));
    EXPECT_FALSE(cabecalhos.FDeleta(u"01"_s, u"00000020"_s));
}

TEST_F(TOrcamentoDaoTest, ColecaoParaNoPrimeiroQueFalha)
{
    TOrccabe a;
    a.Filial->Codempresa = u"01"_s;
    a.Codorc = u"00000030"_s;
    TOrccabe c = a;
    c.Codorc = u"00000032"_s;
    ASSERT_TRUE(cabecalhos.FInsere(a));
    TOrccabe b = a;
    b.Codorc = u"00000031"_s;
    TColOrccabe lista;
    lista.PAdiciona(b);
    lista.PAdiciona(a); // already there
    lista.PAdiciona(c);
    try {
        cabecalhos.FInsereColecao(lista);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                           "TOrccabeDaoImpl.\rMotivo: "_s))
            << e.Message().toStdString();
    }
    EXPECT_EQ(consulta(u"SELECT CODORC FROM ORCCABE ORDER BY CODORC"_s),
              (QStringList{u"00000030"_s, u"00000031"_s}));
}

TEST_F(TOrcamentoDaoTest, LinhasDePromocaoSoDoProdutoDoOrcamento)
{
    orcamento(u"00000001"_s, QDate(2024, 3, 10), u"NULL"_s, u"00000001"_s, {});
    orcamento(u"00000002"_s, QDate(2024, 3, 10), u"NULL"_s, u"00000001"_s, {});
    banco.Executa({u"INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO) "
                   "VALUES ('01', '00000001', '000001', 1)"_s,
                   u"INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO) "
                   "VALUES ('01', '00000001', '000002', 1)"_s,
                   u"INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO) "
                   "VALUES ('01', '00000002', '000001', 1)"_s});
    EXPECT_TRUE(itens.DeletaOrcItemPromocao(u"01"_s, u"00000001"_s, u"000001"_s));
    EXPECT_EQ(consulta(u"SELECT CODORC, CODPROD FROM ORCITEMPROMOCAO ORDER BY CODORC, CODPROD"_s),
              (QStringList{u"00000001|000002"_s, u"00000002|000001"_s}));
    EXPECT_FALSE(itens.DeletaOrcItemPromocao(u"01"_s, u"00000001"_s, u"000001"_s));
    EXPECT_FALSE(itens.DeletaOrcItensKit(u"01"_s, u"00000001"_s, u"000001"_s));
    EXPECT_FALSE(cabecalhos.DeletaOrcConvenio(u"01"_s, u"00000001"_s));
    EXPECT_FALSE(cabecalhos.DeletaOrcErro(u"01"_s, u"00000001"_s));
}
