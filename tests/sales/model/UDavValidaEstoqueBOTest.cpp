#include "sales/model/UDavValidaEstoqueBO.h"

#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/UVenda.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A fresh copy of the template on the shared connection, the session in branch 01.
class TDavValidaEstoqueBOTest : public ::testing::Test
{
protected:
    TDavValidaEstoqueBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TParametrosBO::DestroyInstancia();
    }
    ~TDavValidaEstoqueBOTest() override
    {
        TParametrosBO::DestroyInstancia();
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    static TParamdav param(int pValidar, int pReserva, int pPorGrupo = 0)
    {
        TParamdav p;
        p.Codempresa = u"01"_s;
        p.ValidarEstoque = pValidar;
        p.Efetuarreserva = pReserva;
        p.ValidarEstoquePorGrupo = pPorGrupo;
        return p;
    }
    /// The seven answers, in declaration order.
    static std::vector<bool> respostas()
    {
        return {TDavValidaEstoqueBO::ValidaEstoqueInclusaoItem(),
                TDavValidaEstoqueBO::NaoValidaEstoque(),
                TDavValidaEstoqueBO::AvisaEstoque(),
                TDavValidaEstoqueBO::ValidaEstoqueFaturar(),
                TDavValidaEstoqueBO::ReservaEstoqueNoFinal(),
                TDavValidaEstoqueBO::ReservaEstoqueNoItem(),
                TDavValidaEstoqueBO::NaoReservaEstoque()};
    }

    TBancoModelo banco;
};

TEST_F(TDavValidaEstoqueBOTest, PerguntasPelosParametros)
{
    using V = std::vector<bool>;
    // Without DAV documents only the inclusion check answers.
    TDavValidaEstoqueBO::getInstancia(param(2, 1));
    EXPECT_EQ(respostas(), (V{false, false, false, false, false, false, false}));
    TDavValidaEstoqueBO::getInstancia(param(0, 1));
    EXPECT_EQ(respostas(), (V{true, false, false, false, false, false, false}));

    banco.Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
                  " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    TParametrosBO::DestroyInstancia();
    struct Caso
    {
        int validar, reserva;
        V esperado;
    };
    const Caso casos[] = {
        {0, 0, {true, false, false, false, true, false, false}},
        {1, 1, {false, true, false, false, false, true, false}},
        {2, 2, {false, false, true, false, false, false, true}},
        {3, 0, {false, false, false, true, true, false, false}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.validar);
        TDavValidaEstoqueBO::getInstancia(param(c.validar, c.reserva));
        EXPECT_EQ(respostas(), c.esperado);
    }

    // Under the fiscal-printer regime items are always checked and nothing else holds.
    banco.Executa(u"INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'S')"_s);
    TParametrosBO::DestroyInstancia();
    TDavValidaEstoqueBO::getInstancia(param(1, 1));
    EXPECT_EQ(respostas(), (V{true, false, false, false, false, false, false}));
}

TEST_F(TDavValidaEstoqueBOTest, FalhaDeLeituraMantemAValidacao)
{
    // Without parameters to answer from, the item is still checked and nothing is relaxed.
    TDavValidaEstoqueBO::destruirInstancia();
    using V = std::vector<bool>;
    EXPECT_EQ(respostas(), (V{true, false, false, false, false, false, false}));
    EXPECT_THROW(TDavValidaEstoqueBO().GrupoSubGrupoValidaEstoque(u"000001"_s, conexao()), EBase);
}

TEST_F(TDavValidaEstoqueBOTest, GrupoSemValidacao)
{
    banco.Executa(
        {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'A', "
         "'001')"_s,
         u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES "
         "('000002', 'B', '001', '002')"_s,
         u"INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('001', 'ZZZ')"_s});
    TDavValidaEstoqueBO &bo = TDavValidaEstoqueBO::getInstancia(param(0, 0, 1));
    EXPECT_FALSE(bo.GrupoSubGrupoValidaEstoque(u"000001"_s, conexao())); // exempt
    EXPECT_TRUE(bo.GrupoSubGrupoValidaEstoque(u"000002"_s, conexao()));
    TDavValidaEstoqueBO &semGrupo = TDavValidaEstoqueBO::getInstancia(param(0, 0, 0));
    EXPECT_FALSE(semGrupo.GrupoSubGrupoValidaEstoque(u"000002"_s, conexao()));

    TDavValidaEstoqueBO::getInstancia(param(0, 0, 1));
    banco.Executa(u"DROP TABLE GRUPOSNAOVALIDAEST"_s);
    try {
        bo.GrupoSubGrupoValidaEstoque(u"000002"_s, conexao());
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Não foi possível verificar se o grupo/subgrupo valida estoque.\r"_s));
    }
}

TEST_F(TDavValidaEstoqueBOTest, EstoqueSuficienteDoItem)
{
    TItem item;
    item.Produto = std::make_shared<TProduto>();
    item.Produto->Codprod = u"000001"_s;
    item.CodGrade = u"0000"_s;
    item.Quantidade = 5;
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item)); // no grade row

    for (const double disponivel : {5.0, 4.999}) {
        SCOPED_TRACE(disponivel);
        banco.Executa(u"UPDATE OR INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                      "ESTOQUEDISPONIVEL) VALUES ('000001', '01', '0000', 10, %1) "
                      "MATCHING (CODPROD, CODEMPRESA, CODGRADE)"_s.arg(disponivel));
        EXPECT_EQ(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item), disponivel >= 5);
    }

    // A lot of 10 with 3 written off and 2 reserved has 5 for its movement.
    item.Produto->Controlelote = u"S"_s;
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item)); // no lot list
    TLotes lote;
    lote.Quantidade = 10;
    lote.Qtdebaixada = 3;
    lote.QtdeReservada = 2;
    TLotes vazio;
    TLotemovbaixa uso;
    uso.Lote = &lote;
    uso.Quantidade = 5;
    TLotemovbaixa semEstoque = uso;
    semEstoque.Lote = &vazio;
    item.EstoqueVariacao = TColLotemovbaixa{{uso}};
    EXPECT_TRUE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
    item.Lotes()->first().Quantidade = 6;
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
    item.EstoqueVariacao = TColLotemovbaixa{{semEstoque, uso}};
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
    item.EstoqueVariacao = TColLotemovbaixa{};
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));

    // Serials: every one still in stock.
    item.Produto->Controleserie = u"S"_s;
    TContser emEstoque;
    emEstoque.Movatual = u"S"_s;
    TContser saiu;
    saiu.Movatual = u"N"_s;
    item.EstoqueVariacao = TColContser{{emEstoque, emEstoque}};
    EXPECT_TRUE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
    item.EstoqueVariacao = TColContser{{emEstoque, saiu}};
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
    item.EstoqueVariacao = TColContser{};
    EXPECT_FALSE(TDavValidaEstoqueBO::PossuiEstoqueSuficiente(item));
}

} // namespace
