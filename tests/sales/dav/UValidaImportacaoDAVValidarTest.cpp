#include "sales/dav/UValidaImportacaoDAV.h"

#include "catalog/products/ULotemovbaixa.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamdavDao.h"
#include "platform/EBase.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TValidarImportacaoDAVTest : public TVendaDeTeste
{
protected:
    void SetUp() override
    {
        TVendaDeTeste::SetUp();
        TSessao::get().DefineDataMovimento(QDate::currentDate());
    }
    void TearDown() override
    {
        TValidaImportacaoDAV::DefineSenhaAlcada({});
        TVendaDeTeste::TearDown();
    }
    /// The stored DAV 00000100 (DAV number 2024000000009) as a sale.
    std::shared_ptr<TVenda> vendaGravada()
    {
        gravaCabecalho(u"00000100"_s);
        executa(u"UPDATE PEDIDOC SET ID_DAVPV = '2024000000009'"_s);
        auto venda = novaVenda();
        venda->Cabecalho()->Codpedido = u"00000100"_s;
        return venda;
    }
    void parametros(int pValidade, int pAcao)
    {
        TParamdav p;
        p.Codempresa = u"01"_s;
        p.Validadedavprevenda = pValidade;
        p.Acaodoctoexpirado = pAcao;
        TParamdavDao(conexao()).FInsere(p);
        TParametrosBO::DestroyInstancia();
    }
    static QString falhaDe(TFbConexao &pConexao, TVenda *pVenda)
    {
        try {
            TValidaImportacaoDAV::Validar(pConexao, pVenda, u"01"_s, u"JOSE"_s);
        } catch (const EBase &e) {
            return e.Message();
        }
        return QString();
    }
};

} // namespace

TEST_F(TValidarImportacaoDAVTest, VerificacaoQueLevantaParaNoPrimeiroProblema)
{
    auto semCabecalho = novaVenda();
    semCabecalho->Cabecalho()->Codpedido = u"00000999"_s;
    EXPECT_EQ(falhaDe(conexao(), semCabecalho.get()),
              u"Não foi possível carregar DAV selecionado."_s);

    auto venda = vendaGravada();
    EXPECT_EQ(falhaDe(conexao(), venda.get()), u"Não há itens para importar."_s);

    executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '88'"_s);
    EXPECT_EQ(falhaDe(conexao(), venda.get()),
              u"O pedido \"2024000000009\" possui inconsistências e está bloqueado aguardando "
              "liberação. \rNão poderá ser importado."_s);

    executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = NULL, DTVALIDADEDOCTO = '2020-01-01'"_s);
    parametros(1, 1);
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({true});
    // Without the screens' password dialog an expired DAV is not released.
    EXPECT_EQ(falhaDe(conexao(), venda.get()), u"Importação de DAV cancelada."_s);
    TValidaImportacaoDAV::DefineSenhaAlcada([] { return true; });
    mensagens.respondePerguntas({true});
    EXPECT_EQ(falhaDe(conexao(), venda.get()), u"Não há itens para importar."_s);
}

TEST_F(TValidarImportacaoDAVTest, VerificacaoQueColetaTodasAsInconsistencias)
{
    auto venda = vendaGravada();
    executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '88', DTVALIDADEDOCTO = '2020-01-01'"_s);
    struct Caso
    {
        int validade, acao;
        QStringList codigos;
    };
    const Caso casos[] = {
        {0, 0, {u"5"_s, u"8"_s}},        // no validity enforced
        {1, 0, {u"5"_s, u"8"_s, u"7"_s}}, // expired
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.validade);
        executa(u"DELETE FROM PARAMDAV"_s);
        parametros(c.validade, c.acao);
        bool abortar = false;
        const TListaInconsistencias lista =
            TValidaImportacaoDAV::Validar(venda.get(), nullptr, abortar, 0, u"JOSE"_s);
        EXPECT_EQ(lista.listaCodigos, c.codigos);
        EXPECT_EQ(lista.listaInconsistencias.size(), lista.listaDescricao.size());
        EXPECT_FALSE(abortar);
    }

    executa(u"DELETE FROM PARAMDAV"_s);
    parametros(1, 1);
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({false});
    bool abortar = false;
    TValidaImportacaoDAV::Validar(venda.get(), nullptr, abortar, 0, u"JOSE"_s);
    EXPECT_TRUE(abortar);
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Importação cancelada."_s});
}

TEST_F(TValidarImportacaoDAVTest, ItensSemLoteOuSerieListados)
{
    auto venda = novaVenda();
    auto lote = novoItem(*venda, u"000001"_s, 1, 10);
    lote->Produto->Controlelote = u"S"_s;
    lote->EstoqueVariacao = std::monostate();
    auto servico = novoItem(*venda, u"000002"_s, 1, 10);
    auto cancelado = novoItem(*venda, u"000003"_s, 1, 10);
    cancelado->Produto->Controleserie = u"S"_s;
    cancelado->EstoqueVariacao = std::monostate();
    cancelado->Status = TStatusItem::tsCancelado;
    const auto lista = TValidaImportacaoDAV::RetornaInconsistenciasItens(venda->Itens()->Lista(),
                                                                          nullptr, nullptr);
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->size(), 1);
    EXPECT_EQ(lista->first(), lote);
    EXPECT_EQ(lote->DescricaoLivre, u"0"_s);
    EXPECT_FALSE(TValidaImportacaoDAV::RetornaInconsistenciasItens({servico}, nullptr, nullptr));
}
