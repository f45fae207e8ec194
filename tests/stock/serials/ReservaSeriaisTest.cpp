#include "stock/serials/ReservaSeriais.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

ReservaSeriais::TInformacoesPedido pedidoReservaSeriais(const QString &pEmpresa,
                                                        const QString &pTipo,
                                                        const QString &pCodigo)
{
    return {pEmpresa, pTipo, pCodigo};
}

} // namespace

TEST(TColecaoInformacoesPedidoTest, AgrupaPorFilialETipo)
{
    ReservaSeriais::TColecaoInformacoesPedido pedidos;
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P1"_s));
    pedidos.Add(pedidoReservaSeriais(u"01"_s, u"55"_s, u"P2"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"55"_s, u"P3"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P4"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P1"_s));

    EXPECT_EQ(pedidos.FRetornaCodEmpresas(), QStringList({u"02"_s, u"01"_s}));
    EXPECT_EQ(pedidos.FRetornaTiposDePedido(u"02"_s), QStringList({u"51"_s, u"55"_s}));
    EXPECT_EQ(pedidos.FRetornaCodigosDePedido(u"02"_s, u"51"_s),
              QStringList({u"P1"_s, u"P4"_s}));
    EXPECT_TRUE(pedidos.FRetornaCodigosDePedido(u"01"_s, u"51"_s).isEmpty());

    pedidos.Delete(0);
    pedidos.Delete(9);
    ASSERT_EQ(pedidos.Count(), 4);
    EXPECT_EQ(pedidos.Pedido(0).FCodPedido, u"P2"_s);
    EXPECT_THROW(pedidos.Pedido(4), std::out_of_range);
    pedidos.Clear();
    EXPECT_EQ(pedidos.Count(), 0);
}

TEST(TColecaoInformacoesPedidoTest, ListaParaInComAspasDobradas)
{
    EXPECT_EQ(ReservaSeriais::TColecaoInformacoesPedido::FRetornaStringParaInDaQuery(
                  {u"P1"_s, u"O'BRIEN"_s}),
              u"'P1','O''BRIEN'"_s);
    EXPECT_EQ(ReservaSeriais::TColecaoInformacoesPedido::FRetornaStringParaInDaQuery({}),
              QString());
}

// The serial reservation dialog, over the template database.
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

using ReservaSeriais::TEstadoTela;
using ReservaSeriais::TSeriaisSelecionados;

class TFReservaSeriaisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM CONTSER"_s,
            // serials blocked by hand: a table some databases have
            u"CREATE TABLE SERIALBLOQ (CODPROD VARCHAR(6) NOT NULL, NUMSERIE CHAR(30) NOT NULL, "
            "PRIMARY KEY (CODPROD, NUMSERIE))"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES "
            "('000001', 'CELULAR', 'S') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES "
            "('000002', 'CAPA', 'N') MATCHING (CODPROD)"_s,
            u"DELETE FROM PARAFAT"_s,
            u"INSERT INTO PARAFAT (CONTROLESERIE) VALUES ('S')"_s,
        });
    }
    /// A serial row of product 000001.
    void serie(const QString &pSerie, const QString &pData, const QString &pTipoMov = u"01"_s,
               const QString &pDocumento = u"NF1"_s, const QString &pExtra = {},
               const QString &pEmpresa = u"01"_s)
    {
        banco.Executa(
            u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
            "MOVATUAL, DT_MOVIMENTO, CODIGOAGENTE) VALUES ('%1', '000001', '%2', '%3', "
            "'%4', 'S', '%5', '000001')"_s.arg(pSerie, pEmpresa, pTipoMov, pDocumento, pData));
        if (!pExtra.isEmpty())
            banco.Executa(u"UPDATE CONTSER SET %1 WHERE NUMSERIE = '%2' AND DT_MOVIMENTO = "
                          "'%3'"_s.arg(pExtra, pSerie, pData));
    }
    static ReservaSeriais::TInformacoesProduto produto(int pQuant, const QString &pTipo = u"51"_s)
    {
        ReservaSeriais::TInformacoesProduto info;
        info.CodEmpresa = u"01"_s;
        info.TipoPedido = pTipo;
        info.CodPedido = u"PED1"_s;
        info.CodProduto = u"000001"_s;
        info.Id_Item = 1;
        info.Quantidade = pQuant;
        return info;
    }
    bool busca(const ReservaSeriais::TInformacoesProduto &pInfo,
               std::function<void(TFReservaSeriais &)> pAcao,
               TEstadoTela pModo = TEstadoTela::tpinclusao)
    {
        TFReservaSeriais dialogo(banco.Conexao());
        aoAbrirModal([&](QDialog &) { pAcao(dialogo); });
        return dialogo.fBuscaSeriais(selecao, pInfo, pModo);
    }
    static QStringList grade(const TFReservaSeriais &d)
    {
        QStringList linhas;
        for (int i = 0; i < d.SgSeriais->rowCount(); ++i)
            linhas << (d.Marcado(i) ? u"*"_s : u""_s) + d.SgSeriais->item(i, 1)->text();
        return linhas;
    }
    QStringList escolhidos() const
    {
        QStringList s;
        for (const auto &sel : selecao)
            s << (sel.CodProd.isEmpty() ? sel.serial : sel.CodProd + u":"_s + sel.serial);
        return s;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TSeriaisSelecionados selecao;
};

} // namespace

TEST_F(TFReservaSeriaisTest, AutomaticoEscolheOsMaisAntigosEDesempataPeloNumero)
{
    serie(u"S3"_s, u"2026-01-05"_s);
    serie(u"S2"_s, u"2026-01-01"_s);
    serie(u"S1"_s, u"2026-01-01"_s);
    serie(u"S0"_s, u"2026-01-01"_s, u"01"_s, u"NF1"_s, {}, u"02"_s); // another branch
    serie(u"S9"_s, u"2025-12-01"_s, u"01"_s, u"NF1"_s,
          u"DOCTORESERVA = 'PED9', TIPODOCRESERVA = '51'"_s); // reserved for another order
    serie(u"S8"_s, u"2025-12-01"_s, u"01"_s, u"NF1"_s, u"MOTIVOBLOQUEIO = 'ROUBO'"_s);
    serie(u"S7"_s, u"2025-12-01"_s, u"54"_s); // sold
    serie(u"S6"_s, u"2025-12-02"_s);
    banco.Executa(u"INSERT INTO SERIALBLOQ (CODPROD, NUMSERIE) VALUES ('000001', 'S6')"_s);

    QStringList vista;
    EXPECT_TRUE(busca(produto(2), [&](TFReservaSeriais &d) {
        EXPECT_EQ(d.EProduto->text(), u"000001 - CELULAR"_s);
        d.RbAutomatico->click();
        EXPECT_TRUE(d.BtProcessar->isEnabled());
        d.BtProcessar->click();
        vista = grade(d);
        d.BtOk->click();
    }));
    EXPECT_EQ(vista, QStringList({u"*S1"_s, u"*S2"_s, u"S3"_s}));
    EXPECT_EQ(escolhidos(), QStringList({u"S1"_s, u"S2"_s}));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}

TEST_F(TFReservaSeriaisTest, NadaOferecidoSemQuantidadeOuSemSeriaisBastantes)
{
    serie(u"S1"_s, u"2026-01-01"_s);
    serie(u"S2"_s, u"2026-01-02"_s);
    auto semProduto = produto(1);
    semProduto.CodProduto = u"000002"_s;
    struct Caso
    {
        ReservaSeriais::TInformacoesProduto info;
        QString alerta;
    } casos[] = {
        {produto(0), u"Informe a quantidade de itens do produto!"_s},
        {produto(3), u"Existe(m) apenas 2 serial(is) disponível(is)!"_s},
        {semProduto, u"O produto CAPA não possui controle de serie!"_s},
    };
    for (const Caso &caso : casos) {
        mensagens.limpa();
        TFReservaSeriais dialogo(banco.Conexao());
        EXPECT_FALSE(dialogo.fBuscaSeriais(selecao, caso.info, TEstadoTela::tpinclusao));
        EXPECT_EQ(mensagens.alertas(), QStringList{caso.alerta});
    }
    banco.Executa(u"DELETE FROM CONTSER"_s);
    mensagens.limpa();
    TFReservaSeriais dialogo(banco.Conexao());
    EXPECT_FALSE(dialogo.fBuscaSeriais(selecao, produto(1), TEstadoTela::tpinclusao));
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não existe nenhum serial disponível para esse produto!"_s});
}

TEST_F(TFReservaSeriaisTest, ManualMarcaAteAQuantidadeESelecaoAnteriorAparece)
{
    for (const QString &s : {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})
        serie(s, u"2026-01-01"_s);
    selecao = {{u"S4"_s, {}, {}}, {u"S3"_s, {}, {}}, {u"S2"_s, {}, {}}};
    QStringList aberta, depois;
    EXPECT_TRUE(busca(produto(2), [&](TFReservaSeriais &d) {
        aberta = grade(d);
        d.AlternaMarca(1); // S2 off
        d.AlternaMarca(0); // S1 on
        d.AlternaMarca(3); // S4 on: two are marked already, refused
        depois = grade(d);
        d.BtOk->click();
    }));
    // Three chosen before, two asked: the last ones lose their mark.
    EXPECT_EQ(aberta, QStringList({u"S1"_s, u"*S2"_s, u"*S3"_s, u"S4"_s}));
    EXPECT_EQ(depois, QStringList({u"*S1"_s, u"S2"_s, u"*S3"_s, u"S4"_s}));
    EXPECT_EQ(escolhidos(), QStringList({u"S1"_s, u"S3"_s}));
}

TEST_F(TFReservaSeriaisTest, CancelarDeixaASelecaoETipo91ExigeTodas)
{
    serie(u"S1"_s, u"2026-01-01"_s);
    serie(u"S2"_s, u"2026-01-02"_s);
    selecao = {{u"X"_s, {}, {}}};
    EXPECT_TRUE(busca(produto(2), [](TFReservaSeriais &d) {
        d.AlternaMarca(0);
        d.BtCancel->click();
    }));
    EXPECT_EQ(escolhidos(), QStringList{u"X"_s});

    // One of two marked: the count check stops OK.
    EXPECT_FALSE(busca(produto(2, u"91"_s), [&](TFReservaSeriais &d) {
        d.AlternaMarca(0);
        d.BtOk->click();
        EXPECT_EQ(mensagens.alertas(),
                  QStringList{u"O número de seriais selecionados está diferente da quantidade "
                              "informada para o produto!"_s});
        EXPECT_EQ(d.SgSeriais->item(0, 1)->text(), u"S1"_s); // kept after the count check
        d.AlternaMarca(0);
        d.BtOk->click(); // none marked passes the check: the order type then refuses
    }));
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"É necessário reservar todas as seriais do produto 000001 - "
                          "CELULAR."_s});
    EXPECT_EQ(escolhidos(), QStringList{u"X"_s});
}

TEST_F(TFReservaSeriaisTest, Tipo55TrocaSoOsSeriaisDoProduto)
{
    serie(u"S1"_s, u"2026-01-01"_s);
    serie(u"S2"_s, u"2026-01-02"_s);
    selecao = {{u"C1"_s, u"000009"_s, {}}, {u"S2"_s, u"000001"_s, {}}};
    EXPECT_TRUE(busca(produto(1, u"55"_s), [&](TFReservaSeriais &d) {
        EXPECT_EQ(grade(d), QStringList({u"S1"_s, u"*S2"_s}));
        d.AlternaMarca(1);
        d.AlternaMarca(0);
        d.BtOk->click();
    }));
    EXPECT_EQ(escolhidos(), QStringList({u"000009:C1"_s, u"000001:S1"_s}));
}

TEST_F(TFReservaSeriaisTest, PedidosDeDuasFiliaisEDeOrigem)
{
    serie(u"A1"_s, u"2026-01-01"_s);
    serie(u"B1"_s, u"2026-01-02"_s, u"01"_s, u"NF1"_s,
          u"DOCTORESERVA = 'ORI', TIPODOCRESERVA = '55'"_s);
    serie(u"C1"_s, u"2026-01-03"_s, u"01"_s, u"NF1"_s,
          u"DOCTORESERVA = 'PED2', TIPODOCRESERVA = '51'"_s, u"02"_s);
    serie(u"D1"_s, u"2026-01-04"_s, u"01"_s, u"NF1"_s,
          u"DOCTORESERVA = 'PED2', TIPODOCRESERVA = '55'"_s, u"02"_s); // other type
    ReservaSeriais::TColecaoInformacoesPedido pedidos;
    pedidos.Add({u"01"_s, u"51"_s, u"PED1"_s});
    pedidos.Add({u"01"_s, u"55"_s, u"ORI"_s});
    pedidos.Add({u"02"_s, u"51"_s, u"PED2"_s});
    QStringList vista;
    {
        TFReservaSeriais dialogo(banco.Conexao());
        aoAbrirModal([&](QDialog &) {
            vista = grade(dialogo);
            dialogo.BtCancel->click();
        });
        EXPECT_TRUE(dialogo.fBuscaSeriais(selecao, produto(2), TEstadoTela::tpinclusao, &pedidos));
    }
    EXPECT_EQ(vista, QStringList({u"A1"_s, u"B1"_s, u"C1"_s}));

    // Without a collection: the order and the one it came from. B1 is reserved for the latter
    // and goes with the order.
    auto info = produto(2);
    info.TipoPedidoOri = u"55"_s;
    info.CodPedidoOri = u"ORI"_s;
    EXPECT_TRUE(busca(info, [&](TFReservaSeriais &d) {
        vista = grade(d);
        d.BtProcessarClick();
        d.BtOk->click();
    }));
    EXPECT_EQ(vista, QStringList({u"A1"_s, u"B1"_s}));
    EXPECT_EQ(escolhidos(), QStringList({u"A1"_s, u"B1"_s}));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}

TEST_F(TFReservaSeriaisTest, LeitorOpticoRecusaComAsMensagens)
{
    serie(u"S1"_s, u"2026-01-02"_s);
    serie(u"S2"_s, u"2026-01-02"_s);
    serie(u"S3"_s, u"2026-01-02"_s);
    serie(u"S4"_s, u"2026-01-02"_s);
    banco.Executa(u"INSERT INTO SERIALBLOQ (CODPROD, NUMSERIE) VALUES ('000001', 'S2')"_s);
    // Older current rows of the same serials, left by other documents.
    serie(u"S3"_s, u"2026-01-01"_s, u"54"_s, u"NF7"_s, {}, u"01"_s);
    serie(u"S4"_s, u"2026-01-01"_s, u"01"_s, u"NF0"_s,
          u"DOCTORESERVA = 'PED9', TIPODOCRESERVA = '51'"_s);
    struct Caso
    {
        QString serial;
        QString alerta;
    } casos[] = {
        {u""_s, u"Número serial não pode ficar em branco."_s},
        {u"XX"_s, u"Serial informado não cadastrado!"_s},
        {u"S2"_s, u"O serial S2 está bloqueado. "_s},
        {u"S3"_s, u"O serial S3 foi vendido pelo documento NF7.\rPara entrar com ele novamente "
                  "use NF de devolução!"_s},
        {u"S4"_s, u"O serial S4 está reservado para o documento PED9."_s},
    };
    QStringList lidos;
    EXPECT_TRUE(busca(produto(2), [&](TFReservaSeriais &d) {
        d.RbLeitor->click();
        for (const Caso &caso : casos) {
            mensagens.limpa();
            d.SgSeriais->item(0, 1)->setText(caso.serial);
            d.PLeituraSerial(0);
            EXPECT_EQ(mensagens.alertas(), QStringList{caso.alerta}) << caso.serial.toStdString();
            EXPECT_EQ(d.SgSeriais->item(0, 1)->text(), u""_s) << caso.serial.toStdString();
        }
        mensagens.limpa();
        d.SgSeriais->item(0, 1)->setText(u"S1"_s);
        d.PLeituraSerial(0);
        ASSERT_EQ(d.SgSeriais->rowCount(), 2);
        d.SgSeriais->item(1, 1)->setText(u"S1"_s);
        d.PLeituraSerial(1);
        EXPECT_EQ(mensagens.alertas(), QStringList{u"Número serial S1 já foi informado!"_s});
        lidos = grade(d);
        d.BtCancel->click();
    }));
    EXPECT_EQ(lidos, QStringList({u"*S1"_s, u""_s}));
}

TEST_F(TFReservaSeriaisTest, ConsultaQuePermiteIncluirFaltante)
{
    serie(u"S1"_s, u"2026-01-01"_s);
    serie(u"S2"_s, u"2026-01-02"_s, u"51"_s, u"PED1"_s);
    banco.Executa(u"UPDATE CONTSER SET ID_ITEM = 1 WHERE NUMSERIE = 'S2'"_s);
    {
        TFReservaSeriais dialogo(banco.Conexao());
        QStringList vista;
        aoAbrirModal([&](QDialog &) {
            vista = grade(dialogo);
            EXPECT_FALSE(dialogo.BtOk->isEnabled());
            dialogo.BtCancel->click();
        });
        EXPECT_TRUE(dialogo.fBuscaSeriais(selecao, produto(1),
                                          TEstadoTela::tpConsultaQuePermiteIncluirFaltante));
        EXPECT_TRUE(dialogo.ExisteContSer());
        EXPECT_EQ(dialogo.Modo(), TEstadoTela::tpinclusaoParcial);
        EXPECT_EQ(vista, QStringList{u"S2"_s});
    }
    banco.Executa(u"DELETE FROM CONTSER WHERE NUMSERIE = 'S2'"_s);
    TFReservaSeriais dialogo(banco.Conexao());
    aoAbrirModal([&](QDialog &) {
        EXPECT_TRUE(dialogo.BtOk->isEnabled());
        dialogo.AlternaMarca(0);
        dialogo.BtOk->click();
    });
    EXPECT_TRUE(dialogo.fBuscaSeriais(selecao, produto(1),
                                      TEstadoTela::tpConsultaQuePermiteIncluirFaltante));
    EXPECT_FALSE(dialogo.ExisteContSer());
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Não existe nenhum serial do produto 000001 vinculado a esse pedido!\r"
                          "O sistema permitirá vincular seriais para este produto, porem não "
                          "permitirá alterar após feito o vinculo."_s});
    EXPECT_EQ(escolhidos(), QStringList{u"S1"_s});
}
