#include "tax/entry/ImpostoEntradaBO.h"

#include "platform/EBase.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// A goods item of quantity 1 worth pPreco, of product pCodProd.
TItemEntrada itemEntrada(double pPreco, const QString &pCodProd = u"000001"_s)
{
    TItemEntrada item;
    item.Produto = std::make_shared<TProduto>();
    item.Produto->Codprod = pCodProd;
    item.Produto->Descricao = u"PARAFUSO"_s;
    item.Produto->Tipoprod = u"0"_s;
    item.Produto->Codtribut00 = u"000"_s;
    item.Produto->ProdutoDetalhe.Codprod = pCodProd;
    item.Quantidade = 1;
    item.PrecoUnit = pPreco;
    return item;
}

/// Branch 01 of São Paulo receives from a supplier of Bahia under operation 001; ST is
/// computed per item (control mode "1"). Each test changes what it is about.
class TImpostoEntradaBOTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM PARATLM"_s,
                       u"INSERT INTO PARATLM (PERCPIS, PERCCOFINS) VALUES (0, 0)"_s});
        reinicia();
    }
    /// Parameters, engine and invoice as every test (and every case of a table) starts.
    void reinicia()
    {
        TImpostoEntradaBO::destruirInstancia();
        nota = TNotaEntrada();
        banco.Executa({u"DELETE FROM PARAFAT"_s,
                       u"INSERT INTO PARAFAT (TIPOCONTROLESUBST) VALUES ('1')"_s,
                       u"DELETE FROM PARACAD"_s,
                       u"INSERT INTO PARACAD (ICMSPADRAO, ICMSPORREGIAO, SUBSTRIBSAIDA) "
                       "VALUES (17, 'N', 'S')"_s});
        nota.Filial = TFiliais();
        nota.Filial->Codempresa = u"01"_s;
        nota.Filial->Estado = u"SP"_s;
        nota.Filial->Regimetributario = u"N"_s;
        nota.Fornecedor.Estado = u"BA"_s;
        nota.TipoOperacao.Codoper = u"001"_s;
        nota.TipoOperacao.Icms = u"S"_s;
        nota.TipoOperacao.Ipi = u"S"_s;
        nota.TipoOperacao.PisCofinsIncideICMS = 1;
        nota.NotaImportada = true;
    }
    void TearDown() override { TImpostoEntradaBO::destruirInstancia(); }

    TImpostoEntradaBO &motor() { return TImpostoEntradaBO::getInstancia(&compartilhada()); }
    /// Items of the given prices.
    void itens(std::initializer_list<double> pPrecos)
    {
        nota.Itens.clear();
        for (double preco : pPrecos)
            nota.Itens.Adiciona(itemEntrada(preco));
    }
    QList<double> valores(const std::function<double(const TItemEntrada &)> &pCampo) const
    {
        QList<double> lista;
        for (const TItemEntrada &item : nota.Itens)
            lista << pCampo(item);
        return lista;
    }

    TNotaEntrada nota;
};

// ---------------------------------------------------------------------------------------------
// Apportionment

TEST_F(TImpostoEntradaBOTest, RateioDosValoresDoCabecalho)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        std::function<double(const TItemEntrada &)> campo;
        QList<double> esperado;
    };
    const auto frete = [](const TItemEntrada &i) { return i.FreteRateado; };
    const auto desconto = [](const TItemEntrada &i) { return i.DescRateado; };
    const auto st = [](const TItemEntrada &i) { return i.Impostos.ICMS.ValorICMSST; };
    const Caso casos[] = {
        {"frete de 100 em tres itens iguais: o ultimo leva a sobra",
         [&] {
             itens({10, 10, 10});
             nota.Frete = 100;
         },
         frete,
         {33.33, 33.33, 33.34}},
        {"desconto de 10 % sobre 33,33, 33,33 e 33,34",
         [&] {
             itens({33.33, 33.33, 33.34});
             nota.DescontoPer = 10;
         },
         desconto,
         {3.33, 3.33, 3.34}},
        {"nota digitada com total liquido 0 reparte pela soma dos itens",
         [&] {
             itens({30, 70});
             nota.NotaImportada = false;
             nota.TotalNf = 0;
             nota.Frete = 100;
         },
         frete,
         {30, 70}},
        {"nota digitada reparte pelo total liquido do cabecalho",
         [&] {
             itens({30, 70});
             nota.NotaImportada = false;
             nota.TotalNf = 180; // with the discount, the header says 200 of goods
             nota.DescontoVlr = 20;
         },
         desconto,
         {3, 7}},
        {"modo 2: o ST do cabecalho vai aos itens com ST e a sobra ao ultimo",
         [&] {
             banco.Executa(u"UPDATE PARAFAT SET TIPOCONTROLESUBST = '2'"_s);
             itens({10, 10, 10, 10});
             for (qsizetype i = 0; i < 3; ++i)
                 nota.Itens[i].SubsTributaria = true;
             nota.TotalICMSST = 10;
         },
         st,
         {3.33, 3.33, 3.34, 0}},
        {"modo 1: o ST dos itens nao e tocado pelo rateio",
         [&] {
             itens({10, 10});
             nota.Itens[0].SubsTributaria = true;
             nota.Itens[0].Impostos.ICMS.ValorICMSST = 1.23;
             nota.TotalICMSST = 10;
         },
         st,
         {1.23, 0}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        caso.prepara();
        motor().CalculaRateios(&nota);
        // The remainder reaches the last item unrounded: equal to the cent.
        const QList<double> obtido = valores(caso.campo);
        ASSERT_EQ(obtido.size(), caso.esperado.size());
        for (qsizetype i = 0; i < obtido.size(); ++i)
            EXPECT_NEAR(obtido[i], caso.esperado[i], 1e-9) << "item " << i;
    }
}

TEST_F(TImpostoEntradaBOTest, NotaComImpostosDigitadosNaoMudaNada)
{
    itens({100, 50});
    nota.Frete = 30;
    nota.DescontoPer = 10;
    nota.ImpostosCalculado = false;
    nota.Itens[0].FreteRateado = 7;
    nota.Itens[0].Impostos.IPI.Aliquota = 10;
    nota.Itens[0].Impostos.ICMS.Aliquota = 18;
    nota.Itens[0].Impostos.ICMS.BasePerc = 100;
    const TColItemEntrada antes = nota.Itens;
    motor().CalculaImpostos(nota);
    EXPECT_EQ(valores([](const TItemEntrada &i) { return i.FreteRateado; }), QList<double>({7, 0}));
    EXPECT_EQ(nota.Itens[0].Impostos.IPI.Valor, 0.0);
    EXPECT_EQ(nota.Itens[0].Impostos.ICMS.Valor, 0.0);
    EXPECT_EQ(nota.Itens[1].DescRateado, antes[1].DescRateado);
}

// ---------------------------------------------------------------------------------------------
// Taxes of the items

TEST_F(TImpostoEntradaBOTest, ImpostosDoItem)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TItemEntrada &)> prepara;
        std::function<void(const TItemEntrada &)> confere;
    };
    // Every item: 100.00, IPI 10 %, ICMS 18 % on the full base, ST at 18 % without margin.
    const Caso casos[] = {
        {"tipo fiscal 1 poe o IPI na base do ICMS (e o ST negativo fica)",
         [](TItemEntrada &i) { i.TipoFiscal = u"1"_s; },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.IPI.Valor, 10.0);
             EXPECT_EQ(i.Impostos.ICMS.Base, 110.0);
             EXPECT_EQ(i.Impostos.ICMS.Valor, 19.8);
             EXPECT_EQ(i.Impostos.ICMS.BaseICMSST, 100.0);
             EXPECT_NEAR(i.Impostos.ICMS.ValorICMSST, -1.8, 1e-9);
         }},
        {"tipo fiscal 3 poe o IPI na base do ST", [](TItemEntrada &i) { i.TipoFiscal = u"3"_s; },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.ICMS.Base, 100.0);
             EXPECT_EQ(i.Impostos.ICMS.Valor, 18.0);
             EXPECT_EQ(i.Impostos.ICMS.BaseICMSST, 110.0);
             EXPECT_NEAR(i.Impostos.ICMS.ValorICMSST, 1.8, 1e-9);
         }},
        {"FCP-ST 10,00 menos o FCP 4,00 da 6,00",
         [](TItemEntrada &i) {
             i.Impostos.ICMS.FCP = {100, 0, 4, 0, 0, 0, 0};
             i.Impostos.ICMS.FCPST = {100, 0, 10, 0, 0, 0, 0};
         },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.ICMS.FCP.Valor, 4.0);
             EXPECT_EQ(i.Impostos.ICMS.FCPST.Valor, 6.0);
         }},
        {"FCP-ST 4,00 com FCP 4,00 fica 4,00",
         [](TItemEntrada &i) {
             i.Impostos.ICMS.FCP = {100, 0, 4, 0, 0, 0, 0};
             i.Impostos.ICMS.FCPST = {100, 0, 4, 0, 0, 0, 0};
         },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.ICMS.FCP.Valor, 4.0);
             EXPECT_EQ(i.Impostos.ICMS.FCPST.Valor, 4.0);
         }},
        {"IPI de 15,00 sem aliquota sobre 100,00 ganha aliquota 15",
         [](TItemEntrada &i) {
             i.Impostos.IPI.Aliquota = 0;
             i.Impostos.IPI.Valor = 15;
         },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.IPI.Aliquota, 15.0);
             EXPECT_EQ(i.Impostos.IPI.Base, 100.0);
             EXPECT_EQ(i.Impostos.IPI.Valor, 15.0);
         }},
        {"IPI sem valor nem aliquota zera base e valor",
         [](TItemEntrada &i) { i.Impostos.IPI.Aliquota = 0; },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.IPI.Base, 0.0);
             EXPECT_EQ(i.Impostos.IPI.Valor, 0.0);
         }},
        {"diferimento de 100 % leva todo o ICMS e guarda a operacao anterior",
         [](TItemEntrada &i) {
             i.Impostos.ICMS.PercDiferimento = 100;
             i.Impostos.ICMS.VlrICMSOPAnterior = 5;
         },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.ICMS.Valor, 0.0);
             EXPECT_EQ(i.Impostos.ICMS.VlrICMSDiferido, 18.0);
             EXPECT_EQ(i.Impostos.ICMS.VlrICMSOPAnterior, 5.0);
         }},
        {"diferimento de 0,00005 % nao conta",
         [](TItemEntrada &i) { i.Impostos.ICMS.PercDiferimento = 0.00005; },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.ICMS.Valor, 18.0);
             EXPECT_EQ(i.Impostos.ICMS.VlrICMSDiferido, 0.0);
         }},
        {"servico so tem PIS e COFINS",
         [](TItemEntrada &i) {
             i.Produto->Tipoprod = u"S"_s;
             i.Impostos.PIS.Aliquota = 1.65;
         },
         [](const TItemEntrada &i) {
             EXPECT_EQ(i.Impostos.PIS.Valor, 1.65);
             EXPECT_EQ(i.Impostos.IPI.Valor, 0.0);
             EXPECT_EQ(i.Impostos.ICMS.Valor, 0.0);
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        itens({100});
        TItemEntrada &item = nota.Itens[0];
        item.SubsTributaria = true;
        item.Impostos.IPI.Aliquota = 10;
        item.Impostos.ICMS.Aliquota = 18;
        item.Impostos.ICMS.BasePerc = 100;
        item.Impostos.ICMS.BasePercICMSST = 100;
        item.Impostos.ICMS.AliquotaICMSST = 18;
        caso.prepara(item);
        motor().CalculaImpostos(nota);
        caso.confere(nota.Itens[0]);
    }
}

TEST_F(TImpostoEntradaBOTest, PisSemGerarOuComICMSForaDaBase)
{
    itens({100});
    TItemEntrada &item = nota.Itens[0];
    item.Impostos.PIS.Aliquota = 1.65;
    item.Impostos.ICMS.Valor = 18;
    nota.TipoOperacao.PisCofinsIncideICMS = 0;
    motor().CalculaPisCofins(nota, item);
    EXPECT_EQ(item.Impostos.PIS.Base, 82.0);
    EXPECT_EQ(item.Impostos.PIS.Valor, 1.35);
    EXPECT_TRUE(item.Impostos.PIS.ExcluiuICMSBase);
    nota.TipoOperacao.Naogerapiscofins = 1;
    motor().CalculaPIS(item);
    EXPECT_EQ(item.Impostos.PIS.Base, 0.0);
    EXPECT_EQ(item.Impostos.PIS.Valor, 0.0);
}

TEST_F(TImpostoEntradaBOTest, TotalDaNotaDeixaForaOSTDeVeiculos)
{
    itens({100, 100});
    nota.Itens[0].Impostos.IPI.Valor = 10;
    nota.Itens[0].Impostos.ICMS.ValorICMSST = 10;
    nota.Itens[0].Impostos.ICMS.FaturamentoDiretoVeiculos = true;
    nota.Itens[1].Impostos.ICMS.ValorICMSST = 5;
    nota.Itens[1].Impostos.ICMS.FCPST.Valor = 1;
    nota.Itens[1].FreteRateado = 3;
    nota.Itens[1].DescRateado = 2;
    nota.Itens[1].Impostos.ICMS.ValorICMSDesonerado = 4;
    nota.EncargoIPI = 0.5;
    EXPECT_EQ(motor().CalculaTotalNF(nota), 217.5);
    nota.AbateICMSDesonerado = true;
    EXPECT_EQ(motor().CalculaTotalNF(nota), 213.5);
    // The document reaches the same total through the computation registered at start-up.
    const auto anterior = TNotaEntrada::DefineCalculoTotalNF({});
    TImpostoEntradaBO::RegistraCalculoTotalNF();
    EXPECT_EQ(nota.TotalNFCalculado(), 213.5);
    TNotaEntrada::DefineCalculoTotalNF(anterior);
}

TEST_F(TImpostoEntradaBOTest, STForaDaNotaEstimaOICMSProprio)
{
    itens({100});
    TItemEntrada &item = nota.Itens[0];
    item.SubsTribFora = true;
    item.Impostos.ICMS.BasePercICMSSTFora = 100;
    item.Impostos.ICMS.AliquotaICMSSTFora = 18;
    item.Impostos.ICMS.PercMVAICMSSTFora = 50;
    item.Impostos.ICMS.VlrICMSSTAnterior = 9;
    item.Produto->Aliqicmsreg00 = 12; // the estimate of the supplier's ICMS
    motor().CalculaICMSSTFora(&nota);
    EXPECT_EQ(item.Impostos.ICMS.BaseICMSSTFora, 150.0);
    EXPECT_EQ(item.Impostos.ICMS.ValorICMSSTFora, 15.0);
    // Without FCP percentages the previous retention is kept.
    EXPECT_EQ(item.Impostos.ICMS.VlrICMSSTAnterior, 9.0);
}

TEST_F(TImpostoEntradaBOTest, FalhaDaEtapaLevaSeuPrefixo)
{
    itens({100});
    const QString texto = mensagemDe([&] {
        TImpostoEntradaBO::destruirInstancia();
        motor().vNota = nullptr;
        motor().CalculaICMS(nota.Itens[0]);
    });
    EXPECT_TRUE(texto.startsWith(u"Ocorreu um erro ao realizar o cálculo de ICMS:\rMotivo: "_s))
        << texto.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Checks

TEST_F(TImpostoEntradaBOTest, ValidacoesComMensagensExatas)
{
    banco.Executa({u"DELETE FROM CST_IPI"_s,
                   u"INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES "
                   "('50', 'SAIDA TRIBUTADA')"_s,
                   u"INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('00', 'ENTRADA')"_s});
    struct Caso
    {
        const char *nome;
        std::function<bool(const TImpostoEntradaBO::TCallBack &)> valida;
        bool aceito;
        QString mensagem;
    };
    TItemEntrada item = itemEntrada(100);
    const Caso casos[] = {
        {"PIS CST 1 vira 01, que nao e de entrada",
         [&](const auto &cb) {
             item.Impostos.PIS.CST = u"1"_s;
             const bool ok = motor().ValidaPis(item, true, cb, false);
             EXPECT_EQ(item.Impostos.PIS.CST, u"01"_s);
             return ok;
         },
         false, u"Favor preencher com um CST PIS de entrada de 50 à 98/99."_s},
        {"PIS CST 50 com aliquota 0",
         [&](const auto &cb) {
             item.Impostos.PIS.CST = u"50"_s;
             item.Impostos.PIS.Aliquota = 0;
             return motor().ValidaPis(item, true, cb, false);
         },
         false,
         u"O código CST PIS \"50\" informado para o produto \"000001\", exige uma alíquota maior "
         "que zero."_s},
        {"PIS CST 70 com aliquota 0 passa mesmo sem gerar PIS/COFINS",
         [&](const auto &cb) {
             item.Impostos.PIS.CST = u"70"_s;
             item.Impostos.PIS.Aliquota = 0;
             return motor().ValidaPis(item, true, cb, true);
         },
         true, QString()},
        {"COFINS CST 50 sem gerar PIS/COFINS",
         [&](const auto &cb) {
             item.Impostos.COFINS.CST = u"50"_s;
             return motor().ValidaCofins(item, true, cb, true);
         },
         false,
         u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
         "\"NÃO GERAR VALOR PARA PIS/COFINS NA EMISSÃO DE NF\", portanto o CST do COFINS deverá "
         "ser \"98 - Outras Operações de Entrada\" ou \"99 - Outras Operações\"."_s},
        {"PIS com CST vazio zera a aliquota e passa",
         [&](const auto &cb) {
             item.Impostos.PIS.CST = u" "_s;
             item.Impostos.PIS.Aliquota = 3;
             const bool ok = motor().ValidaPis(item, true, cb, false);
             EXPECT_EQ(item.Impostos.PIS.Aliquota, 0.0);
             return ok;
         },
         true, QString()},
        {"aliquota ST 35 passa na nota importada",
         [&](const auto &cb) {
             nota.NotaImportada = true;
             motor().vNota = &nota;
             return motor().ValidaAliqICMSST(cb, 35);
         },
         true, QString()},
        {"aliquota ST 35 falha na nota digitada",
         [&](const auto &cb) {
             nota.NotaImportada = false;
             motor().vNota = &nota;
             return motor().ValidaAliqICMSST(cb, 35);
         },
         false,
         u"O percentual de alíquota da substituição tributária deve ser maior que zero e menor "
         "que trinta."_s},
        {"lucro ST 999,99 passa",
         [&](const auto &cb) { return motor().ValidaLucroICMSST(cb, 999.99); }, true, QString()},
        {"lucro ST 1000 falha", [&](const auto &cb) { return motor().ValidaLucroICMSST(cb, 1000); },
         false, u"O percentual de lucro da substituição tributária deve ser menor que 1000."_s},
        {"aliquota ICMS negativa", [&](const auto &cb) { return motor().ValidaAliqICMS(cb, -1); },
         false, u"Aliq. ICMS não pode ser negativa."_s},
        {"valor negativo",
         [&](const auto &cb) { return motor().validaValorNegativo(cb, u"Frete"_s, -0.01); }, false,
         u"O valor de Frete não pode ser negativo."_s},
        {"CST IPI 50 com CFOP 1102",
         [&](const auto &cb) { return motor().ValidaCSTIPI(u"50"_s, u"1102"_s, cb); }, false,
         u"Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve ser menor que "
         "50."_s},
        {"CST IPI 50 com CFOP 4102",
         [&](const auto &cb) { return motor().ValidaCSTIPI(u"50"_s, u"4102"_s, cb); }, true,
         QString()},
        {"CST IPI nao cadastrado",
         [&](const auto &cb) { return motor().ValidaCSTIPI(u"77"_s, u"1102"_s, cb); }, false,
         u"Código de CST IPI não cadastrado."_s},
        {"CFOPs dos itens fora do cabecalho",
         [&](const auto &cb) {
             nota.CFOP1 = u"1102"_s;
             nota.Itens.clear();
             for (const QString &codigo : {u"000123"_s, u"000789"_s, u"000456"_s}) {
                 TItemEntrada i = itemEntrada(1, codigo);
                 i.Impostos.CFOP = codigo == u"000789"_s ? u"1102"_s : u"1403"_s;
                 nota.Itens.Adiciona(i);
             }
             return motor().ValidaCFOPItens(nota, cb);
         },
         false,
         u"Os seguintes produtos possuem CFOPs divergentes dos informados no cabeçalho da nota. "
         "      \rPor favor, realiza a correção dos CFOPs dos produtos listados abaixo para "
         "finalizar a nota.\rProdutos: 000123, 000456."_s},
        {"ICMS e IPI por valor sem base ou aliquota, numa so mensagem",
         [&](const auto &cb) {
             TItemEntrada i = itemEntrada(100);
             i.Impostos.ICMS.Valor = 18;
             i.Impostos.ICMS.Aliquota = 18;
             i.Impostos.IPI.Valor = 5;
             return motor().validaImpostoPorValor(i, cb);
         },
         false,
         u"Informado valor de ICMS, porém não foi lançado o valor de base de ICMS.\rInformado "
         "valor de IPI, porém não foi lançado o valor de base e alíquota de IPI.\r"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList mensagens;
        const bool aceito = caso.valida([&](const QString &pMensagem) { mensagens << pMensagem; });
        EXPECT_EQ(aceito, caso.aceito);
        EXPECT_EQ(mensagens, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
    }
    // Without a receiver the answer is the same.
    EXPECT_FALSE(motor().ValidaLucroICMSST({}, 1000));
}

TEST_F(TImpostoEntradaBOTest, CSTDoICMSContraBaseEAliquota)
{
    banco.Executa({u"DELETE FROM CST"_s, u"INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s,
                   u"INSERT INTO CST (CODTRIBUT) VALUES ('010')"_s,
                   u"INSERT INTO CST (CODTRIBUT) VALUES ('040')"_s});
    TMensagensGravadas caixas;
    struct Caso
    {
        const char *nome;
        const char16_t *cst;
        double base;
        double aliquota;
        const char16_t *uf;
        bool aceito;
        QString mensagem;
    };
    const Caso casos[] = {
        {"0 vira 000 e base 80 passa vindo de MT", u"0", 80, 18, u"MT", true, QString()},
        {"base 80 com final 00 de outro estado", u"000", 80, 18, u"BA", false,
         u"Para o código de CST com final \"00\" a base de ICMS deve ser igual a 100% ou 200%."_s},
        {"final 40 com base", u"040", 10, 0, u"BA", false,
         u"Para o código de CST com final \"40\" a base de ICMS deve ser igual a zero."_s},
        {"nao cadastrado", u"099", 0, 0, u"BA", false, u"Código tributário não cadastrado."_s},
        {"final 10 com base de 80 e a resposta nao", u"010", 80, 18, u"BA", false, QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        nota.Fornecedor.Estado = QString::fromUtf16(caso.uf);
        motor().vNota = &nota;
        TItemEntrada item = itemEntrada(10);
        item.Impostos.ICMS.CST = QString::fromUtf16(caso.cst);
        item.Impostos.ICMS.BasePerc = caso.base;
        item.Impostos.ICMS.Aliquota = caso.aliquota;
        const QString cst = QString::fromUtf16(caso.cst);
        if (cst == u"010"_s)
            caixas.respondePerguntas({false});
        QStringList mensagens;
        EXPECT_EQ(motor().ValidaCST(item, [&](const QString &m) { mensagens << m; }), caso.aceito);
        EXPECT_EQ(mensagens, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
        if (cst == u"0"_s) {
            EXPECT_EQ(item.Impostos.ICMS.CST, u"000"_s);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

TEST_F(TImpostoEntradaBOTest, CFOPDoCabecalhoLigadoAoCST)
{
    banco.Executa({u"DELETE FROM CST_CFOP"_s,
                   u"UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA')"_s,
                   u"UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1403', 'COMPRA ST')"_s,
                   u"INSERT INTO CST_CFOP VALUES ('000', '1102')"_s,
                   u"INSERT INTO CST_CFOP VALUES ('000', '1403')"_s});
    const TItemEntrada item = itemEntrada(10);
    nota.CFOP1 = u"1102"_s;
    nota.CFOP2 = u"1403"_s;
    EXPECT_EQ(motor().RetornaCFOPItem(nota, item, false), QString());
    EXPECT_EQ(motor().RetornaCFOPItem(nota, item, true), u"1102"_s);
    nota.CFOP2 = u"5102"_s;
    EXPECT_EQ(motor().RetornaCFOPItem(nota, item, false), u"1102"_s);
    TItemEntrada semProduto;
    semProduto.Produto.reset();
    EXPECT_EQ(motor().RetornaCFOPItem(nota, semProduto, false), u"1102"_s);
}

TEST_F(TImpostoEntradaBOTest, AliquotaInterestadualVaiDoFornecedorParaAFilial)
{
    TItemEntrada item = itemEntrada(10);
    motor().vNota = &nota;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 12.0); // SP buying from BA
    nota.Filial->Estado = u"BA"_s;
    nota.Fornecedor.Estado = u"SP"_s;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 7.0);
    nota.Filial->Estado = u"ES"_s;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 7.0);
    nota.Fornecedor.Estado = u"ES"_s;
    nota.Filial->Estado = u"BA"_s;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 12.0);
    item.Produto->Tipoprod = u"I"_s;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 4.0);
    EXPECT_EQ(motor().RetornaAliqIcmsInter(nullptr), 0.0);
    nota.Filial.reset();
    EXPECT_EQ(motor().RetornaAliqIcmsInter(&item), 0.0);

    struct Caso
    {
        QDate data;
        double partilha;
    };
    for (const Caso &caso :
         {Caso{{2016, 12, 31}, 40}, Caso{{2017, 1, 1}, 60}, Caso{{2018, 12, 31}, 80},
          Caso{{2019, 1, 1}, 100}, Caso{{2025, 6, 1}, 100}}) {
        SCOPED_TRACE(caso.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TImpostoEntradaBO::RetornaAliqIcmsOpInterestadual(QDateTime(caso.data, {23, 59})),
                  caso.partilha);
    }
}

TEST_F(TImpostoEntradaBOTest, CargaDoItemPeloPerfil)
{
    // Profile 1 of products 000001 and P01 in branch 01 under operation 001, with a row for BA.
    banco.Executa(
        {u"DELETE FROM PERFILIMPOSTO"_s, u"DELETE FROM PERFILIMPOSTO_FILIAL"_s,
         u"DELETE FROM PERFILIMPOSTO_OPERACAO"_s, u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO"_s,
         u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"_s, u"DELETE FROM PERFILIMPOSTO_ITENS"_s,
         u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'P')"_s,
         u"INSERT INTO PERFILIMPOSTO_FILIAL VALUES (0, 1, '01')"_s,
         u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER) "
         "VALUES (0, 1, '001')"_s,
         u"INSERT INTO PERFILIMPOSTO_ITENS VALUES (0, 1, '000001')"_s,
         u"INSERT INTO PERFILIMPOSTO_ITENS VALUES (0, 1, 'P01')"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, "
         "ALIQIPI, CSTIPI, CSTPISENTRADA, ALIQPISENTRADA, BLOQUEARALTERACAOEMISSAONF) "
         "VALUES (10, 1, 1, 5, '00', '50', 1.65, 1)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
         "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, ALIQICMS, BASEICMS, CFOP) VALUES "
         "(0, 1, 10, 'BA', '020', 12, 80, '1102')"_s});
    TItemEntrada item = itemEntrada(10);
    motor().CarregaImpostosItem(nota, item);
    EXPECT_EQ(item.Id_PerfilImposto_Tributacao, 1);
    EXPECT_EQ(item.Impostos.IPI.Aliquota, 5.0);
    EXPECT_EQ(item.Impostos.IPI.CST, u"00"_s);
    EXPECT_EQ(item.Impostos.ICMS.CST, u"020"_s);
    EXPECT_EQ(item.Impostos.ICMS.Aliquota, 12.0);
    EXPECT_EQ(item.Impostos.ICMS.BasePerc, 80.0);
    EXPECT_EQ(item.Impostos.PIS.CST, u"50"_s);
    EXPECT_EQ(item.Impostos.PIS.Aliquota, 1.65);
    EXPECT_EQ(item.Impostos.COFINS.CST, u"99"_s); // the profile has no COFINS rate
    EXPECT_EQ(item.Impostos.CFOP, u"1102"_s);

    TItemEntrada p01 = itemEntrada(10, u"P01"_s);
    motor().CarregaImpostosItem(nota, p01);
    EXPECT_EQ(p01.Impostos.ICMS.Aliquota, 17.0); // the default rate, whatever the profile says
    EXPECT_EQ(p01.Impostos.ICMS.BasePerc, 100.0);
    EXPECT_EQ(p01.Impostos.ICMS.CST, u"000"_s);

    // A supplier of a state without a row leaves the ICMS as it was.
    nota.Fornecedor.Estado = u"RJ"_s;
    TItemEntrada rj = itemEntrada(10);
    rj.Impostos.ICMS.CST = u"041"_s;
    motor().CarregaImpostosItem(nota, rj);
    EXPECT_EQ(rj.Impostos.ICMS.CST, u"041"_s);
    EXPECT_TRUE(rj.Impostos.CFOP.isEmpty());

    // A Simples Nacional branch gives CST 99 to items without one; a filled CST stays.
    nota.Filial->Regimetributario = u"S"_s;
    TItemEntrada simples = itemEntrada(10);
    simples.Impostos.COFINS.CST = u"73"_s;
    motor().CarregaDadosPisCofins(nota, simples);
    EXPECT_EQ(simples.Impostos.PIS.CST, u"99"_s);
    EXPECT_EQ(simples.Impostos.COFINS.CST, u"73"_s);
}

TEST_F(TImpostoEntradaBOTest, AliquotaSTDoEstadoDaFilialECreditoDoCST)
{
    banco.Executa({u"DELETE FROM ESTADOS WHERE ESTADO IN ('SP', 'AC')"_s,
                   u"INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 0)"_s,
                   u"DELETE FROM CST"_s,
                   u"INSERT INTO CST (CODTRIBUT, NAOGERACREDITOICMS) VALUES ('060', 'S')"_s,
                   u"INSERT INTO CST (CODTRIBUT, NAOGERACREDITOICMS) VALUES ('000', 'N')"_s});
    logaFilial(u"N"_s, u"SP"_s, u"3"_s);
    TItemEntrada item = itemEntrada(10);
    item.Impostos.ICMS.AliquotaICMSSTFora = 12; // a rate already filled stays
    motor().AliquotaIcmsST(item, false);
    motor().AliquotaIcmsST(item, true);
    EXPECT_EQ(item.Impostos.ICMS.AliquotaICMSST, 18.0);
    EXPECT_EQ(item.Impostos.ICMS.AliquotaICMSSTFora, 12.0);
    logaFilial(u"N"_s, u"AC"_s, u"3"_s);
    EXPECT_EQ(mensagemDe([&] { motor().AliquotaIcmsST(item, false); }),
              u"Ocorreu um erro ao retornar a alíquota de ICMS ST:\rMotivo: Estado da filial não "
              "cadastrado. Acesse a rotina \"Cadastros - Cidades/Estados/CEP - Estados\" e "
              "cadastre o Estado da filial."_s);

    item.Impostos.ICMS.CST = u"60"_s;
    EXPECT_TRUE(motor().CSTNaoGeraCreditoICMS(item));
    EXPECT_EQ(item.Impostos.ICMS.CST, u"060"_s);
    item.Impostos.ICMS.CST = u"0"_s;
    EXPECT_FALSE(motor().CSTNaoGeraCreditoICMS(item));
    item.Impostos.ICMS.CST = u"090"_s; // not registered
    EXPECT_FALSE(motor().CSTNaoGeraCreditoICMS(item));
}

} // namespace
