#include "invoicing/model/classFormaPagamentoPelvoraDAO.h"
#include "invoicing/model/UCoeficienteUtil.h"

#include "core/session/USessao.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_hojeFormaPagamentoPelvoraDAO(QDate(2024, 5, 10), QTime(9, 0));

/// Branch "01" in São Paulo, "02" in Bahia under the Simples Nacional, "03" in Bahia under the
/// normal regime.
TFonteFiliais filiaisFormaPagamentoPelvoraDAO()
{
    TFonteFiliais fonte;
    fonte.RetornaFilial = [](const QString &pCodigo) -> std::optional<TFiliais> {
        TFiliais filial;
        filial.Codempresa = pCodigo;
        filial.UF.Estado = pCodigo == u"01"_s ? u"SP"_s : u"BA"_s;
        filial.Regimetributario = pCodigo == u"02"_s ? u"S"_s : u"N"_s;
        return filial;
    };
    return fonte;
}

TFormaCheque chequeFormaPagamentoPelvoraDAO(double pValor)
{
    TFormaCheque cheque;
    cheque.EmissaoCheque = g_hojeFormaPagamentoPelvoraDAO;
    cheque.EntradaCheque = g_hojeFormaPagamentoPelvoraDAO;
    cheque.ValorCheque = pValor;
    return cheque;
}

TFormaBanco depositoFormaPagamentoPelvoraDAO(double pValor)
{
    TFormaBanco banco;
    banco.ValorMov = pValor;
    return banco;
}

TParcelas parcelaFormaPagamentoPelvoraDAO(double pValor, int pDias)
{
    return TParcelas({}, {}, g_hojeFormaPagamentoPelvoraDAO.addDays(pDias), pValor, 0.0);
}

class TFormaPagamentoPelvoraDAOTest : public TSuiteDoBancoModelo
{
protected:
    void SetUp() override
    {
        TSessao::DefineFonteFiliais(filiaisFormaPagamentoPelvoraDAO());
        sessao.DefineFilialLogada(u"01"_s);
    }
    void TearDown() override { TSessao::DefineFonteFiliais({}); }

    /// A summary that asks for the retentions to be spread.
    static TFormaPagamentoPelvora resumo()
    {
        TFormaPagamentoPelvora fp;
        fp.IncideRetencoes = true;
        return fp;
    }

    TSessao sessao;
};

TEST_F(TFormaPagamentoPelvoraDAOTest, RetencaoRepartidaEntreAsFormasUmaSoVez)
{
    const TFormaPagamentoPelvoraDAO dao(conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo();
    fp.Dinheiro = 33.33;
    fp.ListaCheque.Itens = {chequeFormaPagamentoPelvoraDAO(13.33),
                            chequeFormaPagamentoPelvoraDAO(20.0)};
    fp.Receber.ValorTotal = 33.34;
    fp.Receber.CodPrazo = u"030"_s;

    // Shares 3.33 each; the cent left over goes to the receivable.
    EXPECT_TRUE(dao.FIncideRetencoes(fp, 10.0).isEmpty());
    EXPECT_DOUBLE_EQ(fp.Dinheiro, 30.0);
    EXPECT_DOUBLE_EQ(fp.RCheque(), 30.0);
    EXPECT_DOUBLE_EQ(fp.ListaCheque.Itens[0].ValorCheque, 13.33 - 1.33);
    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 30.0);
    EXPECT_TRUE(fp.IncidiuRetencoes);

    EXPECT_TRUE(dao.FIncideRetencoes(fp, 10.0).isEmpty());
    EXPECT_DOUBLE_EQ(fp.Dinheiro, 30.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 30.0);
}

TEST_F(TFormaPagamentoPelvoraDAOTest, UltimoItemDeCadaListaAbsorveOArredondamento)
{
    const TFormaPagamentoPelvoraDAO dao(conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo();
    fp.Dinheiro = 60.0;
    fp.Receber.ValorTotal = 40.0;
    fp.Receber.ColecaoParcelas = {parcelaFormaPagamentoPelvoraDAO(20.0, 30),
                                  parcelaFormaPagamentoPelvoraDAO(20.0, 60)};
    dao.FIncideRetencoes(fp, 10.0);
    EXPECT_DOUBLE_EQ(fp.Dinheiro, 54.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ValorTotal, 36.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ColecaoParcelas[0].Valor, 18.0);
    EXPECT_DOUBLE_EQ(fp.Receber.ColecaoParcelas[1].Valor, 18.0);

    // A bank share of 10 over deposits of 30 and 70.
    TFormaPagamentoPelvora deposito = resumo();
    deposito.ListaBanco.Itens = {depositoFormaPagamentoPelvoraDAO(30.0),
                                 depositoFormaPagamentoPelvoraDAO(70.0)};
    dao.FIncideRetencoes(deposito, 10.0);
    EXPECT_DOUBLE_EQ(deposito.ListaBanco.Itens[0].ValorMov, 27.0);
    EXPECT_DOUBLE_EQ(deposito.ListaBanco.Itens[1].ValorMov, 63.0);
}

TEST_F(TFormaPagamentoPelvoraDAOTest, PartesPequenasCreditoConvenioEFinanciamento)
{
    const TFormaPagamentoPelvoraDAO dao(conexao(), sessao);
    TFormaPagamentoPelvora fp = resumo();
    // A deposit of 0.80 takes no share: its part of the retention (0.08) goes to the cash.
    fp.ListaBanco.Itens = {depositoFormaPagamentoPelvoraDAO(0.80)};
    fp.Dinheiro = 49.20;
    fp.AprCredito = 20.0;
    fp.ListaConvenio.Itens = {TFormaConvenio(u"07"_s, {}, {}, u"030"_s, {}, {}, 10.0, true,
                                             tfConvenio, mcNone)};
    fp.Financiamento.ValorFinanciado = 20.0;
    dao.FIncideRetencoes(fp, 10.0);
    EXPECT_DOUBLE_EQ(fp.ListaBanco.Itens[0].ValorMov, 0.80);
    EXPECT_DOUBLE_EQ(fp.AprCredito, 18.0);
    EXPECT_DOUBLE_EQ(fp.ListaConvenio.Itens[0].ValorConv(), 9.0);
    EXPECT_DOUBLE_EQ(fp.Financiamento.ValorFinanciado, 18.0);
    EXPECT_NEAR(fp.Dinheiro, 44.20, 1e-9);
}

TEST_F(TFormaPagamentoPelvoraDAOTest, QuandoNadaMuda)
{
    const TFormaPagamentoPelvoraDAO dao(conexao(), sessao);

    TFormaPagamentoPelvora naoIncide;
    naoIncide.Dinheiro = 100.0;
    dao.FIncideRetencoes(naoIncide, 10.0);
    EXPECT_DOUBLE_EQ(naoIncide.Dinheiro, 100.0);
    EXPECT_FALSE(naoIncide.IncidiuRetencoes);

    TFormaPagamentoPelvora vazio = resumo();
    dao.FIncideRetencoes(vazio, 10.0);
    EXPECT_DOUBLE_EQ(vazio.TotalFormaPagamento(), 0.0);
    EXPECT_TRUE(vazio.IncidiuRetencoes);

    // Bahia under the Simples Nacional: only when the branch puts that profile first.
    sessao.DefineFilialLogada(u"02"_s);
    TFormaPagamentoPelvora simples = resumo();
    simples.Dinheiro = 100.0;
    dao.FIncideRetencoes(simples, 10.0);
    EXPECT_DOUBLE_EQ(simples.Dinheiro, 90.0);
    s_banco->Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
                     " VALUES ('02', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', 1)"_s);
    simples = resumo();
    simples.Dinheiro = 100.0;
    dao.FIncideRetencoes(simples, 10.0);
    EXPECT_DOUBLE_EQ(simples.Dinheiro, 100.0);
    EXPECT_FALSE(simples.IncidiuRetencoes);

    sessao.DefineFilialLogada(u"03"_s);
    TFormaPagamentoPelvora normal = resumo();
    normal.Dinheiro = 100.0;
    dao.FIncideRetencoes(normal, 10.0);
    EXPECT_DOUBLE_EQ(normal.Dinheiro, 90.0);
    s_banco->Executa(u"DELETE FROM PARADIVEMP WHERE ID_CODEMPRESA = '02'"_s);
}

TEST_F(TFormaPagamentoPelvoraDAOTest, LimpezaGuardaTrocoCreditosEPlano)
{
    const TFormaPagamentoPelvoraDAO dao(conexao(), sessao);
    TFormaPagamentoPelvora fp;
    fp.Dinheiro = 10.0;
    fp.AprCredito = 5.0;
    fp.Troco = 2.0;
    fp.HouveAprovCredito = true;
    fp.ListaBanco.Itens = {depositoFormaPagamentoPelvoraDAO(1.0)};
    fp.ListaCheque.Itens = {chequeFormaPagamentoPelvoraDAO(1.0)};
    fp.ListaConvenio.Itens = {TFormaConvenio()};
    fp.Receber.CodPrazo = u"030"_s;
    fp.Receber.ValorTotal = 9.0;
    fp.Receber.TipoDoc = u"DM"_s;
    fp.Receber.ColecaoParcelas = {parcelaFormaPagamentoPelvoraDAO(9.0, 30)};
    fp.Financiamento.CodFinanceira = u"01"_s;
    fp.Financiamento.Coeficiente = u"MAIS05"_s;
    fp.Financiamento.ValorFinanciado = 50.0;
    fp.Financiamento.Tac = 1.0;
    fp.Financiamento.TacLoja = 1.0;
    fp.Financiamento.CodPlano = u"P1"_s;
    dao.PLimpaObjetoFormaPagamento(fp);
    EXPECT_EQ(fp.TotalFormaPagamento(), -2.0);
    EXPECT_TRUE(fp.ListaBanco.Itens.empty() && fp.ListaCheque.Itens.empty()
                && fp.ListaConvenio.Itens.empty());
    EXPECT_TRUE(fp.Receber.CodPrazo.isEmpty() && fp.Receber.ColecaoParcelas.isEmpty());
    EXPECT_EQ(fp.Receber.TipoDoc, u"DM"_s);
    EXPECT_TRUE(fp.Financiamento.CodFinanceira.isEmpty() && fp.Financiamento.Coeficiente.isEmpty());
    EXPECT_EQ(fp.Financiamento.Tac + fp.Financiamento.TacLoja, 0.0);
    EXPECT_EQ(fp.Financiamento.CodPlano, u"P1"_s);
    EXPECT_FALSE(fp.HouveAprovCredito);
}

} // namespace

namespace {

TEST(TCoeficienteUtilTest, NomesEPosicoes)
{
    const QStringList nomes = TCoeficienteUtil::getCoeficientes();
    ASSERT_EQ(nomes.size(), 34);
    EXPECT_EQ(nomes.mid(0, 5), (QStringList{u"MENOS15"_s, u"MENOS10"_s, u"MENOS05"_s, u"00"_s,
                                            u"MAIS05"_s}));
    EXPECT_EQ(TCoeficienteUtil::getCoeficienteNome(33), u"MAIS150"_s);
    EXPECT_EQ(TCoeficienteUtil::getCoeficienteIndice(u"00"_s), 3);
    EXPECT_EQ(TCoeficienteUtil::getCoeficienteIndice(u"MAIS100"_s), 23);
    EXPECT_EQ(TCoeficienteUtil::getCoeficienteIndice(u"MAIS5"_s), -1);
    for (int fora : {-1, 34}) {
        try {
            TCoeficienteUtil::getCoeficienteNome(fora);
            ADD_FAILURE() << fora;
        } catch (const EBase &e) {
            EXPECT_EQ(e.Message(), u"Índice da lista fora dos limites (%1)."_s.arg(fora));
        }
    }
}

} // namespace
