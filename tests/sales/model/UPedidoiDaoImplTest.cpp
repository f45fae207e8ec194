#include "sales/model/UPedidoiDaoImpl.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "sales/model/UPedidoc.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

class TPedidoiDaoImplTest : public TProdutoDeTeste
{
protected:
    void SetUp() override
    {
        TProdutoDeTeste::SetUp();
        produto(u"000001"_s);
    }

    static TPedidoi item(const QString &pCodPedido, int pSequencia, int pIdItem,
                         const QString &pCodProd = u"000001"_s,
                         const QString &pTipo = u"55"_s)
    {
        TPedidoi resultado;
        resultado.CodEmpresa = u"01"_s;
        resultado.Tipopedido = pTipo;
        resultado.Codpedido = pCodPedido;
        resultado.CodCliente = u"00000001"_s;
        resultado.Produto->Codprod = pCodProd;
        resultado.Codgrade = u"0000"_s;
        resultado.Sequencia = pSequencia;
        resultado.Id_item = pIdItem;
        resultado.Quantidade = 2;
        resultado.Precounit = 10.5;
        return resultado;
    }

    TPedidoiDaoImpl dao() { return TPedidoiDaoImpl(conexao()); }
};

TEST_F(TPedidoiDaoImplTest, GravaELeOItem)
{
    TPedidoi novo = item(u"00000100"_s, 1, 1);
    novo.ImportadoComReserva = true;
    novo.IdSeqKit = 3;
    novo.Datainclusao = QDateTime(QDate(2024, 3, 15), QTime());
    novo.Filialpedidoant = std::make_shared<TFiliais>(); // the empty branch
    ASSERT_TRUE(dao().FInsere(novo));
    EXPECT_EQ(consulta(u"SELECT IMPORTADOCOMRESERVA, CODEMPRESAPEDIDOANT, IDSEQKIT FROM PEDIDOI"_s),
              QStringList{u"1||3"_s});

    const std::optional<TPedidoi> lido = dao().FRetorna(novo);
    ASSERT_TRUE(lido);
    ASSERT_TRUE(lido->Produto);
    EXPECT_EQ(lido->Produto->Codprod, u"000001"_s);
    EXPECT_EQ(lido->Produto->Descricao, u"PRODUTO 000001"_s);
    EXPECT_EQ(lido->Quantidade, 2.0);
    EXPECT_EQ(lido->Precounit, 10.5);
    EXPECT_TRUE(lido->ImportadoComReserva);
    EXPECT_EQ(lido->Datainclusao.date(), QDate(2024, 3, 15));
    EXPECT_EQ(lido->Cancelado, u"N"_s);

    novo.IdSeqKit = 7; // the kit number is not rewritten by an update
    novo.Quantidade = 4;
    EXPECT_TRUE(dao().FUpdate(novo));
    EXPECT_EQ(consulta(u"SELECT QUANTIDADE, IDSEQKIT FROM PEDIDOI"_s), QStringList{u"4|3"_s});

    novo.Codgrade = u"0002"_s; // a new grade: found only without the grade
    EXPECT_FALSE(dao().FUpdate(novo));
    EXPECT_TRUE(dao().Update(novo));
    EXPECT_EQ(consulta(u"SELECT CODGRADE FROM PEDIDOI"_s), QStringList{u"0002"_s});
    EXPECT_TRUE(dao().RetornaItem(novo).has_value());

    EXPECT_FALSE(dao().FDeleta(item(u"00000999"_s, 1, 1)));
    EXPECT_TRUE(dao().FDeleta(novo));
    EXPECT_FALSE(dao().FRetorna(novo).has_value());
}

TEST_F(TPedidoiDaoImplTest, ImportadoComReservaSoComUm)
{
    ASSERT_TRUE(dao().FInsere(item(u"00000100"_s, 1, 1)));
    executa(u"UPDATE PEDIDOI SET IMPORTADOCOMRESERVA = 2"_s);
    EXPECT_FALSE(dao().FRetorna(item(u"00000100"_s, 1, 1))->ImportadoComReserva);
}

TEST_F(TPedidoiDaoImplTest, CondicoesDeLeitura)
{
    ASSERT_TRUE(dao().FInsereColecao(TColPedidoi{{item(u"00000100"_s, 1, 1),
                                                  item(u"00000100"_s, 2, 2),
                                                  item(u"00000200"_s, 1, 1)}}));
    EXPECT_EQ(dao().FRetornaColecao(TCondicao())->size(), 3);
    EXPECT_EQ(dao().FRetornaColecao(TCondicao(u"CODPEDIDO = :P"_s).Valor(u"P"_s, u"00000100"_s))
                  ->size(),
              2);
    EXPECT_EQ(dao().FRetornaColecao(TCondicao(u"wHeRe CODPEDIDO = :P ORDER BY SEQUENCIA DESC"_s)
                                        .Valor(u"P"_s, u"00000100"_s))
                  ->first()
                  .Sequencia,
              2);
    EXPECT_FALSE(dao().FRetornaColecao(TCondicao(u"CODPEDIDO = '1'"_s)).has_value());
    EXPECT_EQ(dao().FRetorna(TCondicao(u"SEQUENCIA = 2"_s))->Id_item, 2);
}

TEST_F(TPedidoiDaoImplTest, LinhasDoProdutoGenerico)
{
    executa(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('P00001', '', 'S')"_s);
    executa(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('A00001', '', 'S')"_s);
    for (const char *codigo : {"P00001", "A00001"}) {
        ASSERT_TRUE(dao().FInsere(item(u"00000100"_s, 1, 1, QString::fromLatin1(codigo))));
        executa(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM,"
                " LINHA1, LINHA2, LINHA3, DESCLIVRE) VALUES ('01', '55', '00000100', '%1', 1,"
                " 'PRIMEIRA', 'SEGUNDA', 'TERCEIRA', 'LIVRE')"_s.arg(QString::fromLatin1(codigo)));
    }
    const auto generico = dao().FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"P00001"_s,
                                         u"0000"_s, 1, 1);
    ASSERT_TRUE(generico && generico->Produto);
    EXPECT_EQ(generico->Produto->Descricao, u"PRIMEIRA"_s);
    EXPECT_EQ(generico->Produto->Descricao2, u"SEGUNDA"_s);
    EXPECT_EQ(generico->Produto->Descricao3, u"TERCEIRA"_s);
    EXPECT_EQ(generico->DescricaoLivre, u"LIVRE"_s);

    const auto outro = dao().FRetorna(u"01"_s, u"55"_s, u"00000100"_s, u"A00001"_s,
                                      u"0000"_s, 1, 1);
    ASSERT_TRUE(outro && outro->Produto);
    EXPECT_TRUE(outro->Produto->Descricao.isEmpty());
    EXPECT_TRUE(outro->Produto->Descricao2.isEmpty());

    EXPECT_TRUE(TPedidoiDaoImpl::RetornaDescricaoLivre(u"01"_s, u"55"_s, u"00000100"_s,
                                                       u"P00001"_s, 1, nullptr)
                    .isEmpty());
}

TEST_F(TPedidoiDaoImplTest, ColunaTardiaAusenteLeZero)
{
    TPedidoi novo = item(u"00000100"_s, 1, 1);
    novo.ValorIPI = 12.5;
    ASSERT_TRUE(dao().FInsere(novo));
    QStringList colunas;
    for (const QString &linha : consulta(
             u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"
             " WHERE RDB$RELATION_NAME = 'PEDIDOI' AND RDB$FIELD_NAME <> 'VALORIPI'"_s))
        colunas.append(linha);
    const auto lista = dao().FRetornaColecaoComDevolucao(
        TCondicao(u"SELECT %1 FROM PEDIDOI"_s.arg(colunas.join(u", "_s))));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->first().ValorIPI, 0.0);
    EXPECT_EQ(dao().FRetorna(novo)->ValorIPI, 12.5);
}

TEST_F(TPedidoiDaoImplTest, ItensDoCupomComDevolucoes)
{
    produto(u"000002"_s);
    produto(u"000003"_s);
    TPedidoi vendido = item(u"01000123"_s, 1, 1, u"000001"_s, u"56"_s);
    vendido.Quantidade = 5;
    TPedidoi devolvido = item(u"01000123"_s, 2, 2, u"000002"_s, u"56"_s);
    devolvido.Quantidade = 3;
    TPedidoi intacto = item(u"01000123"_s, 3, 3, u"000003"_s, u"56"_s);
    intacto.Quantidade = 1;
    ASSERT_TRUE(dao().FInsereColecao(TColPedidoi{{vendido, devolvido, intacto}}));
    const QString devolucao =
        u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE,"
        " SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM,"
        " TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51', '00000900', '%1',"
        " '0000', %2, %2, '', 'N', '000123', '0001', 'CF', %2, %3)"_s;
    executa(devolucao.arg(u"000001"_s, u"1"_s, u"2"_s));
    executa(devolucao.arg(u"000002"_s, u"2"_s, u"3"_s));

    const auto lista = dao().FRetornaColecaoComDevolucao(
        TPedidoiDaoImpl::MontaSqlItensComDevolucao(u"01"_s, u"56"_s, u"01000123"_s, 1));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 2);
    const TPedidoi *restante = lista->FRetorna(u"000001"_s, u"0000"_s, 0);
    ASSERT_NE(restante, nullptr);
    EXPECT_EQ(restante->Quantidade, 3.0);
    EXPECT_EQ(lista->FRetorna(u"000002"_s, u"0000"_s, 0), nullptr);
    EXPECT_EQ(lista->FRetorna(u"000003"_s, u"0000"_s, 0)->Quantidade, 1.0);
}

TEST_F(TPedidoiDaoImplTest, SoDavFaturado)
{
    ASSERT_TRUE(dao().FInsere(item(u"00000100"_s, 1, 1)));
    executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV)"
            " VALUES ('01', '55', '00000100', 'D')"_s);
    const auto busca = [this] {
        return dao().FRetornaPedidosDAV(u"01"_s, u"55"_s, u"00000100"_s, u"000001"_s, u"0000"_s,
                                        1, 1);
    };
    EXPECT_FALSE(busca().has_value());
    executa(u"UPDATE PEDIDOC SET TIPODAV = 'F'"_s);
    EXPECT_TRUE(busca().has_value());
}

TEST_F(TPedidoiDaoImplTest, AjustesDeSequenciaKitEValidade)
{
    TColPedidoi itens;
    const int sequencias[] = {9, 2, 5};
    for (int i = 0; i < 3; ++i) {
        TPedidoi novo = item(u"00000100"_s, sequencias[i], i + 1);
        novo.IdSeqKit = i + 1;
        itens.PAdiciona(novo);
    }
    itens[2].Cancelado = u"S"_s;
    ASSERT_TRUE(dao().FInsereColecao(itens));

    EXPECT_TRUE(dao().AjustaSequencialPedidoi(u"00000100"_s, u"01"_s, u"55"_s));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, SEQUENCIA FROM PEDIDOI ORDER BY ID_ITEM"_s),
              (QStringList{u"1|3"_s, u"2|1"_s, u"3|2"_s}));
    EXPECT_FALSE(dao().AjustaSequencialPedidoi(u"00000999"_s, u"01"_s, u"55"_s));

    executa(u"DELETE FROM PEDIDOI WHERE IDSEQKIT = 2"_s);
    EXPECT_TRUE(dao().AjustaIdDosKits(u"01"_s, u"55"_s, u"00000100"_s, 2));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, IDSEQKIT FROM PEDIDOI ORDER BY ID_ITEM"_s),
              (QStringList{u"1|1"_s, u"3|2"_s}));
    EXPECT_FALSE(dao().AjustaIdDosKits(u"01"_s, u"55"_s, u"00000100"_s, 2));

    // sequence 2 is now item 3, cancelled; sequence 3 is item 1
    EXPECT_FALSE(dao().AjustaDiasValidadeTroca(u"01"_s, u"55"_s, u"00000100"_s, u"000001"_s,
                                               u"0000"_s, 2, 30));
    EXPECT_TRUE(dao().AjustaDiasValidadeTroca(u"01"_s, u"55"_s, u"00000100"_s, u"000001"_s,
                                              u"0000"_s, 3, 30));
    EXPECT_EQ(consulta(u"SELECT ID_ITEM, VALIDADETROCADIAS FROM PEDIDOI ORDER BY ID_ITEM"_s),
              (QStringList{u"1|30"_s, u"3|"_s}));
}

TEST_F(TPedidoiDaoImplTest, ColecaoParaNaFalhaEDeixaATransacaoAoChamador)
{
    conexao().IniciaTransacao();
    const TColPedidoi itens{{item(u"00000100"_s, 1, 1), item(u"00000100"_s, 1, 1),
                             item(u"00000100"_s, 3, 3)}};
    try {
        dao().FInsereColecao(itens);
        ADD_FAILURE() << "a chave repetida devia falhar";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Ocorreu um erro ao tentar inserir os dados da TPedidoiDaoImpl.\rMotivo: "_s))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(conexao().EmTransacao());
    EXPECT_EQ(consulta(u"SELECT ID_ITEM FROM PEDIDOI"_s), QStringList{u"1"_s});
    conexao().CancelaTransacao();
    EXPECT_TRUE(consulta(u"SELECT ID_ITEM FROM PEDIDOI"_s).isEmpty());
}

} // namespace

namespace {

class TPedidoiDaoConsultasTest : public TPedidoiDaoImplTest
{
protected:
    /// A document header; pExtra adds "COLUNA = valor" pairs as columns and values.
    void cabecalho(const QString &pTipo, const QString &pCodPedido, const QString &pColunas,
                   const QString &pValores)
    {
        executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, %3)"
                " VALUES ('01', '%1', '%2', '00000001', %4)"_s.arg(pTipo, pCodPedido, pColunas,
                                                                   pValores));
    }
};

TEST_F(TPedidoiDaoConsultasTest, QuantidadeDevolvidaDaNota)
{
    // Returns of invoice 000555: two live ones, one of another branch, one cancelled item,
    // one cancelled document, and the return being typed.
    struct Devolucao
    {
        const char *empresa;
        const char *pedido;
        const char *faturado;
        const char *cancelado;
        double quantidade;
    };
    const Devolucao devolucoes[] = {{"01", "00000901", "S", "N", 1},
                                    {"02", "00000902", "S", "N", 2},
                                    {"01", "00000903", "S", "S", 4},
                                    {"01", "00000904", "X", "N", 8},
                                    {"01", "00000905", "S", "N", 16}};
    for (const Devolucao &d : devolucoes) {
        executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDODEVOLUCAO,"
                " FATURADO) VALUES ('%1', '51', '%2', '000555', '%3')"_s.arg(
                    QString::fromLatin1(d.empresa), QString::fromLatin1(d.pedido),
                    QString::fromLatin1(d.faturado)));
        TPedidoi devolvido = item(QString::fromLatin1(d.pedido), 1, 1, u"000001"_s, u"51"_s);
        devolvido.CodEmpresa = QString::fromLatin1(d.empresa);
        devolvido.Cancelado = QString::fromLatin1(d.cancelado);
        devolvido.Quantidade = d.quantidade;
        ASSERT_TRUE(dao().FInsere(devolvido));
    }
    EXPECT_EQ(dao().FRetornaQuantidadeDevolvida(u"000555"_s, u"000001"_s, u"0000"_s,
                                                u"00000905"_s),
              3.0);
    EXPECT_EQ(dao().FRetornaQuantidadeDevolvida(u"000556"_s, u"000001"_s, u"0000"_s,
                                                u"00000905"_s),
              0.0);
}

TEST_F(TPedidoiDaoConsultasTest, NumerosDeItem)
{
    EXPECT_EQ(dao().RetornaUltimoIDItemPedidoI(u"01"_s, u"00000100"_s, u"55"_s), 0);
    ASSERT_TRUE(dao().FInsereColecao(TColPedidoi{{item(u"00000100"_s, 1, 1),
                                                  item(u"00000100"_s, 2, 2),
                                                  item(u"00000100"_s, 3, 7),
                                                  item(u"00000200"_s, 1, 4, u"000001"_s,
                                                       u"56"_s)}}));
    EXPECT_EQ(dao().RetornaUltimoIDItemPedidoI(u"01"_s, u"00000100"_s, u"55"_s), 7);
    EXPECT_EQ(dao().RetornaIdItemDoDAV(u"01"_s, u"00000100"_s, u"000001"_s, u"0000"_s, 3), 7);
    EXPECT_EQ(dao().RetornaIdItemDoDAV(u"01"_s, u"00000200"_s, u"000001"_s, u"0000"_s, 1), 0);
    EXPECT_TRUE(dao().MovimentouProduto(u"000001"_s));
    executa(u"UPDATE PEDIDOI SET CANCELADO = 'S'"_s);
    EXPECT_TRUE(dao().MovimentouProduto(u"000001"_s));
    EXPECT_FALSE(dao().MovimentouProduto(u"000009"_s));
}

TEST_F(TPedidoiDaoConsultasTest, ItensPorNcm)
{
    executa(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '22030000')"_s);
    executa(u"UPDATE PRODUTO SET CODCLASFIS = '0001', UNIDADESAIDA = 'UN'"_s);
    executa(u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('000001')"_s);
    executa(u"INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('101', 'N', 'S')"_s);
    cabecalho(u"51"_s, u"00000300"_s, u"DATAPEDIDO, FATURADO, CODOPER"_s,
              u"'2024-03-10', 'S', '101'"_s);
    TPedidoi devolvido = item(u"00000300"_s, 1, 1, u"000001"_s, u"51"_s);
    devolvido.Quantidade = 2;
    devolvido.Precounit = 10.005; // the table's trigger makes the total 20.01
    devolvido.Totalitem = 20.01;
    devolvido.Totalrateado = 20.01;
    ASSERT_TRUE(dao().FInsere(devolvido));
    executa(u"INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, BAIXOUESTNATROCA)"
            " VALUES ('T1', '01', '2024-03-11', 1)"_s);
    executa(u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, VALOR,"
            " CODDOCTOORIGEM) VALUES ('T1', 1, '000001', '0000', 3, 10, '')"_s);

    struct Caso
    {
        const char *nome;
        QString tipos;
        bool trocaSemOrigem;
        QString ncmIni;
        QString ncmFim;
        QStringList esperado; // CODPEDIDO|quantity|total|unit price
    };
    const Caso casos[] = {
        {"devolução e troca", u"'51', '55'"_s, true, u"22030000"_s, u"22030000"_s,
         {u"00000300|-2|-20.01|-10"_s, u"T1|-3|-10|-3.333333"_s}},
        {"só trocas sem origem", QString(), true, QString(), QString(),
         {u"T1|-3|-10|-3.333333"_s}},
        {"um limite só ignora a faixa", u"'51'"_s, false, u"99999999"_s, QString(),
         {u"00000300|-2|-20.01|-10"_s}},
        {"fora da faixa", u"'51'"_s, false, u"99000000"_s, u"99999999"_s, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto lista = dao().RetornaColecaoNCM(u"'01'"_s, caso.tipos, u"01/03/2024"_s,
                                                   u"31/03/2024"_s, caso.ncmIni, caso.ncmFim,
                                                   false, caso.trocaSemOrigem);
        QStringList lido;
        if (lista) {
            for (const TPedidoi &i : *lista)
                lido.append(u"%1|%2|%3|%4"_s.arg(i.Codpedido.trimmed())
                                .arg(i.Quantidade)
                                .arg(i.Totalitem)
                                .arg(QString::number(i.Precounit, 'f', 6).remove(
                                    QRegularExpression(u"\\.?0+$"_s))));
        }
        EXPECT_EQ(lido, caso.esperado);
        if (!caso.esperado.isEmpty() && lista) {
            EXPECT_EQ(lista->first().Produto->Codclasfis, u"0001"_s);
        }
    }
    EXPECT_THROW(dao().RetornaColecaoNCM(u"'01'"_s, u"'51'"_s, u"31/02/2024"_s, u"31/03/2024"_s,
                                         QString(), QString(), false, false),
                 EBase);
}

TEST_F(TPedidoiDaoConsultasTest, TotalizaODocumento)
{
    cabecalho(u"55"_s, u"00000100"_s, u"TOTALPEDIDO"_s, u"0"_s);
    TPedidoi novo = item(u"00000100"_s, 1, 1);
    novo.Quantidade = 3;
    novo.Precounit = 10;
    novo.Descontovlr = 1;
    ASSERT_TRUE(dao().FInsere(novo));
    dao().TotalizaPedidoCI(u"01"_s, u"55"_s, u"00000100"_s, u"00000001"_s);
    EXPECT_EQ(consulta(u"SELECT TOTALITEM FROM PEDIDOI"_s), QStringList{u"27"_s});
}

} // namespace

namespace {

TEST_F(TPedidoiDaoImplTest, ItensDoCabecalho)
{
    TPedidoi cancelado = item(u"00000100"_s, 2, 2);
    cancelado.Cancelado = u"S"_s;
    TPedidoi semPreco = item(u"00000100"_s, 3, 3);
    semPreco.Precounit = 0;
    ASSERT_TRUE(dao().FInsereColecao(TColPedidoi{{item(u"00000100"_s, 1, 1), cancelado,
                                                  semPreco}}));
    TPedidoc pedido;
    pedido.Filial->Codempresa = u"01"_s;
    pedido.Tipopedido = u"55"_s;
    pedido.Codpedido = u"00000100"_s;
    const auto quantos = [&](bool pMSysOS) {
        const auto itens = dao().FRetornaColecao(pedido, pMSysOS, u"ORDER BY SEQUENCIA"_s, 0);
        return itens ? itens->size() : 0;
    };
    // The empty customer of a new header matches no stored item.
    EXPECT_EQ(quantos(false), 0);
    pedido.Cliente.reset(); // no customer: by branch, kind and number alone
    EXPECT_EQ(quantos(false), 3);
    EXPECT_EQ(quantos(true), 1);
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    EXPECT_EQ(quantos(false), 2);
    pedido.Cliente = std::make_shared<TCliente>();
    pedido.Cliente->Codcliente = u"00000001"_s;
    const auto itens = dao().FRetornaColecao(pedido, false, u"ORDER BY SEQUENCIA DESC"_s, 0);
    ASSERT_TRUE(itens);
    EXPECT_EQ(itens->first().Sequencia, 3);
}

} // namespace
