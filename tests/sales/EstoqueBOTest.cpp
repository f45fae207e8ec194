#include "sales/EstoqueBO.h"

#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UReservas.h"
#include "sales/stock/ReservaLoteBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

/// Branch 01, order "55"/00000001; product 000001 of common grades, 000002 of lots.
class TEstoqueBOTest : public ::testing::Test
{
protected:
    TEstoqueBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, UNIDADESAIDA) "
            "VALUES ('000001', 'CAMISA', 1, 'UN') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, UNIDADESAIDA) "
            "VALUES ('000002', 'VACINA', 'S', 'UN') MATCHING (CODPROD)"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD IN ('000001', '000002')"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000001', '01', '0001', 100, 0)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000001', '01', '0002', 100, 0)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000002', '01', '0000', 10, 0)"_s,
            u"DELETE FROM LOTES WHERE CODPROD = '000002'"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) VALUES ('01', '01', '000001', "
            "'NF1', '000002', 'L1', '2024-01-10', 10, 2, 3)"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) VALUES ('01', '01', '000001', "
            "'NF1', '000002', 'L2', '2024-01-10', 10, 0, 0)"_s,
        });
        TCadusua jose;
        jose.Usuario = u"JOSE"_s;
        TCadusuaDao(conexao()).FInsere(jose);
        TSessao::get().DefineUsuarioLogado(u"JOSE"_s); // the audit of a released reservation
        auto parametros = std::make_shared<TParamdav>();
        parametros->ValidarEstoque = 3;
        venda.Parametros(parametros);
        venda.GravaFatura = TOperacao::toGravar;
        TPedidoc &cabecalho = *venda.Cabecalho();
        cabecalho.Codempresa = u"01"_s;
        cabecalho.Filial->Codempresa = u"01"_s;
        cabecalho.Tipopedido = u"55"_s;
        cabecalho.Codpedido = u"00000001"_s;
        cabecalho.Codcliente = u"00000001"_s;
        cabecalho.Datapedido = QDateTime(QDate(2024, 3, 15), QTime());
    }
    ~TEstoqueBOTest() override
    {
        TSessao::get().DefineUsuarioLogado(QString());
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }

    std::shared_ptr<TItem> itemDeGrade(const QString &pGrade, double pQuantidade, int pSequencial)
    {
        auto item = std::make_shared<TItem>();
        item->Venda = &venda;
        item->Produto = std::make_shared<TProduto>();
        item->Produto->Codprod = u"000001"_s;
        item->Produto->Descricao = u"CAMISA"_s;
        item->Produto->Grade = 1;
        item->Produto->TipoEstoque = tpGradeComum;
        item->Produto->Unidadesaida = u"UN"_s;
        item->Unidade = u"UN"_s;
        item->Quantidade = pQuantidade;
        item->Sequencial = pSequencial;
        item->CodGrade = pGrade;
        TCompprod grade;
        grade.Codgrade = pGrade;
        item->EstoqueVariacao = grade;
        return item;
    }

    std::shared_ptr<TItem> itemDeLote(const QStringList &pLotes, double pQuantidade)
    {
        auto item = std::make_shared<TItem>();
        item->Venda = &venda;
        item->Produto = std::make_shared<TProduto>();
        item->Produto->Codprod = u"000002"_s;
        item->Produto->Controlelote = u"S"_s;
        item->Produto->TipoEstoque = tpLote;
        item->Quantidade = pQuantidade;
        item->IdItem(1);
        TColLotemovbaixa usos;
        for (const QString &codigo : pLotes) {
            TLotemovbaixa uso;
            uso.CodEmpresa = u"01"_s;
            uso.Tipomov = u"55"_s;
            uso.CodProd = u"000002"_s;
            uso.Codlote = codigo;
            uso.Quantreservada = pQuantidade;
            usos.append(uso);
        }
        item->EstoqueVariacao = usos;
        return item;
    }

    TBancoModelo banco;
    TVenda venda;
    // After the shared connection has been pointed at this test's database.
    TEstoqueBO bo{
        (TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s),
         TConexao::get().getConn())};
};

TEST_F(TEstoqueBOTest, ValidaEstoqueDescontaOQueOutrosReservaram)
{
    // The sale's own line of 5 is part of the blocked 30.
    banco.Executa({u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
                   "VALUES (900, '01', '00000001', '55')"_s,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, CODGRADE, "
                   "SEQUENCIA) VALUES (900, '000001', 5, '0001', 1)"_s});
    auto reserva = std::make_shared<TReservasc>();
    reserva->Codreserva = 900;
    venda.ReservaC(reserva);
    struct Caso
    {
        double estoque, quantidade;
        const char *unidade;
        bool atende;
    };
    const Caso casos[] = {
        {100, 75, "UN", true},
        {100, 75.001, "UN", false},
        {145, 10, "CX", true},
        {145, 10.01, "CX", false}, // 10 boxes of 12 need 120
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.quantidade << c.unidade);
        banco.Executa(u"UPDATE COMPPROD SET ESTOQUE = %1, QUANTBLOQUEADA = 30 WHERE "
                      "CODPROD = '000001' AND CODGRADE = '0001'"_s.arg(c.estoque));
        auto item = itemDeGrade(u"0001"_s, c.quantidade, 1);
        item->Unidade = QString::fromLatin1(c.unidade);
        TProdunid caixa;
        caixa.Codprod = u"000001"_s;
        caixa.Unidade = u"CX"_s;
        caixa.Fatorconversao = 12;
        item->Produto->ColProdutoUnidade = TColProdunid{{caixa}};
        QString mensagem;
        EXPECT_EQ(bo.validaEstoque(*item, u"01"_s, mensagem), c.atende) << mensagem.toStdString();
        if (!c.atende) {
            EXPECT_EQ(mensagem, u"O Produto \"000001 - CAMISA\" não possui estoque disponível."_s);
        }
    }

    QString mensagem;
    TItem semVariacao = *itemDeGrade(u"0001"_s, 1, 1);
    semVariacao.EstoqueVariacao = std::monostate();
    EXPECT_FALSE(bo.validaEstoque(semVariacao, u"01"_s, mensagem));
    EXPECT_EQ(mensagem, u"Não foi possível encontrar o estoque do Produto 000001 - CAMISA."_s);
    EXPECT_FALSE(bo.validaEstoque(*itemDeGrade(u"0009"_s, 1, 1), u"01"_s, mensagem));
    EXPECT_EQ(mensagem, u"Não foi possível carregar os dados do estoque do produto."_s);
    // The write-off product's free stock, a negative one counting as none.
    auto comBaixa = itemDeGrade(u"0001"_s, 1, 1);
    EXPECT_FALSE(bo.ValidaEstoqueProdBaixa(comBaixa.get(), u"01"_s, 1));
    comBaixa->Produto->Codprodbaixa = u"000002"_s; // 10 in stock
    EXPECT_TRUE(bo.ValidaEstoqueProdBaixa(comBaixa.get(), u"01"_s, 10.001));
    EXPECT_FALSE(bo.ValidaEstoqueProdBaixa(comBaixa.get(), u"01"_s, 10.01));
    banco.Executa(u"UPDATE COMPPROD SET QUANTBLOQUEADA = 12 WHERE CODPROD = '000002'"_s);
    EXPECT_TRUE(bo.ValidaEstoqueProdBaixa(comBaixa.get(), u"01"_s, 0.001));
    EXPECT_FALSE(bo.ValidaEstoqueProdBaixa(comBaixa.get(), u"01"_s, 0.002));
}

TEST_F(TEstoqueBOTest, LinhaDeReservaContaOQueJaTinha)
{
    banco.Executa(u"UPDATE COMPPROD SET ESTOQUE = 7 WHERE CODPROD = '000001'"_s);
    auto item = itemDeGrade(u"0001"_s, 5, 1);
    venda.Itens()->Adicionar(item);
    bo.ReservaItem(*item, false, false, true);
    ASSERT_NE(venda.ReservaC(), nullptr);
    const QString linhas =
        u"SELECT CODGRADE, CAST(QUANTIDADE * 1000 AS INTEGER) FROM RESERVASI "
        "WHERE CODRESERVA = %1 ORDER BY CODGRADE"_s.arg(venda.ReservaC()->Codreserva);
    EXPECT_EQ(consulta(linhas), QStringList{u"0001|5000"_s});

    // From 5 to 7 needs the 2 still free, not 7.
    item->Quantidade = 7;
    bo.ReservaItem(*item, false, false, true);
    EXPECT_EQ(consulta(linhas), QStringList{u"0001|7000"_s});
    item->Quantidade = 7.01;
    EXPECT_THROW(bo.ReservaItem(*item, false, false, true), EBase);
    EXPECT_EQ(consulta(linhas), QStringList{u"0001|7000"_s});

    // Released by a supervisor, it is reserved all the same.
    item->LibProdComSenhaAlcada = 1;
    EXPECT_NO_THROW(bo.ReservaItem(*item, false, false, true));
    item->LibProdComSenhaAlcada = 0;

    // The item changes grade: one line is left, of the new grade.
    item->Quantidade = 2;
    item->CodGrade = u"0002"_s;
    TCompprod outra;
    outra.Codgrade = u"0002"_s;
    item->EstoqueVariacao = outra;
    bo.ReservaItem(*item, false, false, true);
    EXPECT_EQ(consulta(linhas), QStringList{u"0002|2000"_s});
    EXPECT_TRUE(bo.ItemReservado(*item, false, false));

    bo.DeletaReservas(venda);
    EXPECT_EQ(venda.ReservaC(), nullptr);
    EXPECT_EQ(consulta(u"SELECT TRIM(NOMETAB) FROM MOVLOG WHERE CHAVE = '01;55;00000001'"_s),
              QStringList{u"RESERVASC"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASI"_s
                       + linhas.mid(linhas.indexOf(u" WHERE"_s),
                                    linhas.indexOf(u" ORDER"_s) - linhas.indexOf(u" WHERE"_s))),
              QStringList{u"0"_s});
}

TEST_F(TEstoqueBOTest, SemValidarAoGravarReservaMesmoSemEstoque)
{
    banco.Executa(u"UPDATE COMPPROD SET ESTOQUE = 1 WHERE CODPROD = '000001'"_s);
    for (const int validar : {0, 1, 2}) {
        SCOPED_TRACE(validar);
        auto parametros = std::make_shared<TParamdav>();
        parametros->ValidarEstoque = validar;
        venda.Parametros(parametros);
        auto item = itemDeGrade(u"0001"_s, 5, validar + 1);
        EXPECT_NO_THROW(bo.ReservaItem(*item, false, false, true));
    }
}

TEST_F(TEstoqueBOTest, RecusaNoMeioDesfeitaPeloChamadorNaoDeixaLinha)
{
    banco.Executa(u"UPDATE COMPPROD SET ESTOQUE = 3 WHERE CODPROD = '000001'"_s);
    auto cabe = itemDeGrade(u"0001"_s, 2, 1);
    auto naoCabe = itemDeGrade(u"0001"_s, 2, 2);
    try {
        TEscopoTransacao transacao(conexao());
        bo.ReservaItem(*cabe, false, false, true);
        bo.ReservaItem(*naoCabe, false, false, true);
        transacao.Confirma();
        FAIL() << "the second item fits no stock";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Não foi possível reservar o item.\rMotivo: Não há "
                                           "estoque suficiente para reservar o produto 000001 "
                                           "-CAMISA / Grade 0001-"_s))
            << e.Message().toStdString();
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASC WHERE CODPEDIDO = '00000001'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASI WHERE CODPROD = '000001'"_s),
              QStringList{u"0"_s});
}

TEST_F(TEstoqueBOTest, LoteReservadoDeNovoContaSoOQueOUsoTem)
{
    // L1: 10, 2 written off, 3 reserved elsewhere: 5 free.
    auto item = itemDeLote({u"L1"_s}, 4);
    bo.ReservaItem(*item, false, false, false);
    EXPECT_EQ(consulta(u"SELECT CAST(QTDERESERVADA * 1000 AS INTEGER) FROM LOTES WHERE "
                       "CODLOTE = 'L1'"_s),
              QStringList{u"7000"_s});
    item->Lotes()->first().Quantreservada = 5.01;
    EXPECT_THROW(bo.ReservaItem(*item, false, false, false), EBase);
    item->Lotes()->first().Quantreservada = 5;
    EXPECT_NO_THROW(bo.ReservaItem(*item, false, false, false));
    EXPECT_EQ(consulta(u"SELECT CAST(QUANTRESERVADA * 1000 AS INTEGER) FROM LOTEMOVBAIXA WHERE "
                       "CODPROD = '000002'"_s),
              QStringList{u"5000"_s});
}

TEST_F(TEstoqueBOTest, ItemDeLotesReservadoSoComTodosOsLotes)
{
    auto item = itemDeLote({u"L1"_s, u"L2"_s}, 1);
    venda.Cabecalho()->Tipopedido = u"55"_s;
    EXPECT_FALSE(bo.ItemReservado(*item, false, false));
    const TReservaLoteBO lotes(conexao());
    TLotemovbaixa uso = item->Lotes()->at(1);
    uso.Documento = u"00000001"_s;
    uso.Id_item = 1;
    lotes.Reservar(uso);
    EXPECT_FALSE(bo.ItemReservado(*item, false, false)); // the last lot alone is not enough
    bo.ReservaItem(*item, false, false, false);
    EXPECT_TRUE(bo.ItemReservado(*item, false, false));
}

TEST_F(TEstoqueBOTest, BaixaSoPelaOperacaoQueMoveEstoque)
{
    banco.Executa({u"INSERT INTO PARAFAT (ATUALIZARPC) SELECT 'S' FROM RDB$DATABASE WHERE NOT "
                   "EXISTS (SELECT 1 FROM PARAFAT)"_s,
                   u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) SELECT 'N' FROM "
                   "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARACAD)"_s});
    auto vendido = itemDeGrade(u"0001"_s, 2, 1);
    vendido->PrecoVenda = 10;
    auto cancelado = itemDeGrade(u"0002"_s, 3, 2);
    cancelado->Status = TStatusItem::tsCancelado;
    venda.Itens()->Adicionar(vendido);
    venda.Itens()->Adicionar(cancelado);
    const QString movimentos =
        u"SELECT CODGRADE, CAST(QUANTIDADE * 1000 AS INTEGER) FROM MVGERAL WHERE "
        "DOCUMENTO = '00000001' ORDER BY CODGRADE"_s;

    venda.Cabecalho()->Operacao->Atualest = u"N"_s;
    EXPECT_FALSE(bo.BaixaEstoqueVenda(venda));
    EXPECT_TRUE(consulta(movimentos).isEmpty());

    venda.Cabecalho()->Operacao->Atualest = u"S"_s;
    EXPECT_TRUE(bo.BaixaEstoqueVenda(venda));
    EXPECT_EQ(consulta(movimentos), QStringList{u"0001|2000"_s});

    // Lots are lowered only by a billed DAV.
    auto lote = itemDeLote({u"L1"_s}, 1);
    try {
        bo.BaixaEstoqueItem(*lote);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Esta rotina não suporta baixa de estoque de produtos com lote."_s);
    }
}

TEST_F(TEstoqueBOTest, SerieReservadaPeloItemEDepoisLiberada)
{
    banco.Executa({u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) "
                   "VALUES ('000003', 'CELULAR', 'S') MATCHING (CODPROD)"_s,
                   u"DELETE FROM CONTSER WHERE CODPROD = '000003'"_s,
                   u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                   "CODIGOAGENTE, MOVATUAL) VALUES ('S1', '000003', '01', '01', 'NF1', '000001', "
                   "'S')"_s});
    const auto estoque = bo.getSerie(TCondicao(u"CODPROD = '000003'"_s));
    ASSERT_TRUE(estoque);
    auto item = std::make_shared<TItem>();
    item->Venda = &venda;
    item->Produto = std::make_shared<TProduto>();
    item->Produto->Codprod = u"000003"_s;
    item->Produto->Controleserie = u"S"_s;
    item->Produto->TipoEstoque = tpSerie;
    item->Quantidade = 1;
    item->IdItem(4);
    item->EstoqueVariacao = *estoque;
    EXPECT_FALSE(bo.ItemReservado(*item, false, false));

    bo.ReservaItem(*item, false, false, false);
    EXPECT_TRUE(bo.ItemReservado(*item, false, false));
    EXPECT_EQ(consulta(u"SELECT DOCTORESERVA, TIPODOCRESERVA, ID_ITEM_RESERVA FROM CONTSER "
                       "WHERE NUMSERIE = 'S1'"_s),
              QStringList{u"00000001|55|4"_s});
    EXPECT_EQ(consulta(u"SELECT NUMSERIE, ID_ITEM FROM MVUSOSERIAL WHERE CODDOCTO = "
                       "'00000001'"_s),
              QStringList{u"S1|4"_s});

    // Another document cannot take the serial the first one holds.
    TVenda outra;
    outra.Cabecalho()->Codempresa = u"01"_s;
    outra.Cabecalho()->Tipopedido = u"55"_s;
    outra.Cabecalho()->Codpedido = u"00000002"_s;
    TItem daOutra = *item;
    daOutra.Venda = &outra;
    EXPECT_THROW(bo.ReservaItem(daOutra, false, false, false), EBase);

    bo.DeletaReserva(*item, true, false, false);
    EXPECT_FALSE(bo.ItemReservado(*item, false, false));
}

namespace {

/// Branch 01 logged for the routines that read the session branch.
struct TFilialLogadaEstoqueBOTest
{
    TFilialLogadaEstoqueBOTest()
    {
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
    }
    ~TFilialLogadaEstoqueBOTest()
    {
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
    }
};

} // namespace

TEST_F(TEstoqueBOTest, ProdutoDeBaixaReservadoNoLugarDoItem)
{
    // The box 000004 is lowered from 000005.
    banco.Executa({u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) "
                   "VALUES ('000005', 'UNIDADE', 'UN') MATCHING (CODPROD)"_s,
                   u"DELETE FROM COMPPROD WHERE CODPROD = '000005'"_s,
                   u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                   "QUANTBLOQUEADA) VALUES ('000005', '01', '0000', 10, 0)"_s});
    // The write-off product's stock row is the session branch's.
    const TFilialLogadaEstoqueBOTest filialLogada;
    auto caixa = itemDeGrade(u"0001"_s, 3, 1);
    caixa->Produto->Codprodbaixa = u"000005"_s;
    venda.Itens()->Adicionar(caixa);
    const QString linhas = u"SELECT CODPROD, CODGRADE, CAST(QUANTIDADE * 1000 AS INTEGER) "
                           "FROM RESERVASI ORDER BY CODPROD"_s;

    // Without a write-off product nothing is done.
    for (const QString &codigo : {QString(), u"  "_s}) {
        EXPECT_FALSE(bo.ReservaItemProdBaixa(*caixa, false, false, true, codigo));
        EXPECT_FALSE(bo.ItemReservadoProdBaixa(*caixa, false, codigo));
        EXPECT_FALSE(bo.DeletaReservaProdBaixa(*caixa, codigo));
    }
    EXPECT_TRUE(consulta(linhas).isEmpty());

    EXPECT_TRUE(bo.ReservaItemProdBaixa(*caixa, false, false, true, u"000005"_s));
    EXPECT_EQ(consulta(linhas), QStringList{u"000005|0000|3000"_s});
    EXPECT_TRUE(bo.ItemReservadoProdBaixa(*caixa, false, u"000005"_s));
    EXPECT_FALSE(bo.ItemReservado(*caixa, false, false));
    // The item keeps its own product and grade.
    EXPECT_EQ(caixa->Produto->Codprod, u"000001"_s);
    EXPECT_EQ(caixa->CodGrade, u"0001"_s);

    caixa->Quantidade = 4;
    EXPECT_TRUE(bo.AtualizaReservaProdBaixa(*caixa, true, true, u"000005"_s));
    EXPECT_EQ(consulta(linhas), QStringList{u"000005|0000|4000"_s});

    EXPECT_TRUE(bo.DeletaReservaProdBaixa(*caixa, u"000005"_s));
    EXPECT_TRUE(consulta(linhas).isEmpty());
    EXPECT_FALSE(bo.ItemReservadoProdBaixa(*caixa, false, u"000005"_s));

    EXPECT_THROW(bo.ReservaItemProdBaixa(*caixa, false, false, true, u"999999"_s), EBase);
}

TEST_F(TEstoqueBOTest, SeriesDoDocumentoSemReservaSimuladas)
{
    banco.Executa({u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) "
                   "VALUES ('000003', 'CELULAR', 'S') MATCHING (CODPROD)"_s,
                   u"DELETE FROM CONTSER WHERE CODPROD = '000003'"_s,
                   u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'UTILIZADAV', 'I', 1)"_s});
    TParametrosBO::DestroyInstancia(); // reads the branch setting just written
    const TFilialLogadaEstoqueBOTest filialLogada;
    // S1 free, S2 held by another document, S3 already gone out, S4 never recorded.
    for (const auto &[serie, tipo, reserva] :
         {std::tuple{"S1", "01", ""}, std::tuple{"S2", "01", "00000009"},
          std::tuple{"S3", "55", ""}, std::tuple{"S4", "01", ""}})
        banco.Executa(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                      "CODIGOAGENTE, MOVATUAL, DOCTORESERVA) VALUES ('%1', '000003', '01', '%2', "
                      "'NF1', '000001', 'S', NULLIF('%3', ''))"_s.arg(
                          QString::fromLatin1(serie), QString::fromLatin1(tipo),
                          QString::fromLatin1(reserva)));
    auto parametros = std::make_shared<TParamdav>();
    parametros->Codempresa = u"01"_s;
    parametros->Efetuarreserva = 2;
    venda.Parametros(parametros);
    TItem item;
    item.Venda = &venda;
    item.Produto = std::make_shared<TProduto>();
    item.Produto->Codprod = u"000003"_s;
    item.Produto->Controleserie = u"S"_s;
    item.Produto->TipoEstoque = tpSerie;
    item.IdItem(4);
    EXPECT_FALSE(bo.SimulaEstoqueVariacaoDeSeries(item)); // nothing recorded yet
    for (const QString &serie : {u"S1"_s, u"S2"_s, u"S3"_s})
        bo.InsereMvUsoSerial(venda, item, serie);
    TItem deOutroItem = item;
    deOutroItem.IdItem(5);
    bo.InsereMvUsoSerial(venda, deOutroItem, u"S4"_s);

    const std::optional<TColContser> series = bo.SimulaEstoqueVariacaoDeSeries(item);
    ASSERT_TRUE(series);
    ASSERT_EQ(series->size(), 1);
    EXPECT_EQ(series->first().Numserie.trimmed(), u"S1"_s);

    // An item with serials of its own, or a document that reserves, gets none.
    TItem comSeries = item;
    comSeries.EstoqueVariacao = *series;
    EXPECT_FALSE(bo.SimulaEstoqueVariacaoDeSeries(comSeries));
    auto reserva = std::make_shared<TParamdav>(*parametros);
    reserva->Efetuarreserva = 0;
    venda.Parametros(reserva);
    EXPECT_FALSE(bo.SimulaEstoqueVariacaoDeSeries(item));
    TDavValidaEstoqueBO::destruirInstancia();
}

} // namespace
