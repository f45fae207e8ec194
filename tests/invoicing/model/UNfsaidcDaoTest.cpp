#include "invoicing/model/UNfsaidcDao.h"
#include "invoicing/model/UNfsaidiDao.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/invoicing/model/ComparaPropriedades.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Written by other modules of the product line, never by the header's access.
const QStringList g_soLeituraNfsaidc{u"Codpedido_Docurec_Kov"_s, u"Tipopedido_Docurec_Kov"_s,
                                     u"Possui_Item_Financeiro"_s};
// Columns of later versions, read only when the table has them.
const QStringList g_posterioresNfsaidc{
    u"AliqFCPComplemento"_s, u"AliqFCPSTComplemento"_s, u"Notaempenho"_s,
    u"Numeropedido"_s,       u"Numerocontrato"_s,       u"NumeroCTEAnulacao"_s,
    u"SerieCTEAnulacao"_s,   u"ValorCTEAnulacao"_s,     u"AliqIcms"_s,
    u"TotalBCMonoRet"_s,     u"TotalICMSMonoRet"_s,     u"EmitidaContingTef"_s};
const QStringList g_posterioresNfsaidi{u"BCMonoRet"_s, u"adRemICMSRet"_s, u"ICMSMonoRet"_s,
                                       u"VlrPautaFiscal"_s};

class TNfsaidcDaoTest : public ::testing::Test
{
protected:
    TNfsaidcDaoTest()
    {
        banco.Executa(
            {u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
             u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s,
             u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')"_s,
             u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s});
    }

    TFbConexao &conexao() { return banco.Conexao(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }

    TNfsaidc cabecalho(const QString &pNumero, const QString &pSerie = u"1"_s)
    {
        TNfsaidc n;
        n.Filial->Codempresa = u"01"_s;
        n.Numnf = pNumero;
        n.Serie = pSerie;
        n.Tipopedido = u"51"_s;
        n.Cliente->Codcliente = u"00000001"_s;
        return n;
    }
    TNfsaidi item(const QString &pNumero, int pIdItem, const QString &pSerie = u"01"_s)
    {
        TNfsaidi i;
        i.Filial->Codempresa = u"01"_s;
        i.Numnf = pNumero;
        i.Serie = pSerie;
        i.Produto->Codprod = u"000001"_s;
        i.Codgrade = u"0000"_s;
        i.Tipopedido = u"51"_s;
        i.ID_Item = pIdItem;
        return i;
    }

    TBancoModelo banco;
};

TEST_F(TNfsaidcDaoTest, IdaEVoltaDoCabecalhoTambemSemAsColunasPosteriores)
{
    const TNfsaidcDao dao(conexao());
    TNfsaidc n = modeloPreenchido<TNfsaidc>();
    n.Filial->Codempresa = u"01"_s;
    n.Cliente->Codcliente = u"00000001"_s;
    n.Vendedor->Codvendedor = u"0001"_s;
    n.Numnf = u"00000010"_s;
    n.Serie = u"1"_s;
    n.Dt_cancelamento = QDateTime(); // no date: 30/12/1899 in the table, none again when read
    ASSERT_TRUE(dao.FInsere(n));
    EXPECT_EQ(consulta(u"SELECT DT_CANCELAMENTO, CODVENDEDOR FROM NFSAIDC"_s),
              QStringList{u"30/12/1899|0001"_s});

    std::optional<TNfsaidc> lida = dao.FRetorna(u"01"_s, u"00000010"_s, u"1"_s, false);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Serie, u"01"_s); // the shown form of the stored "1"
    lida->Serie = n.Serie;
    for (const QString &p : g_soLeituraNfsaidc)
        EXPECT_EQ(propriedade(*lida, p), propriedade(TNfsaidc(), p)) << p.toStdString();
    EXPECT_EQ(diferencas(*lida, n, g_soLeituraNfsaidc), QStringList());
    ASSERT_TRUE(lida->Filial && lida->Cliente && lida->Vendedor);
    EXPECT_EQ(lida->Cliente->Nome, u"MARIA"_s);
    EXPECT_EQ(lida->Vendedor->Nome, u"JOAO"_s);
    // lists keep the series as stored
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(), false, false)->first().Serie.trimmed(), u"1"_s);

    // an update rewrites every column but the key
    n.Totalnf = 99.5;
    n.setObsCampo(u"   abc"_s);
    ASSERT_TRUE(dao.FUpdate(n));
    lida = dao.FRetorna(TCondicao(u"NUMNF = :N"_s).Valor(u"N"_s, u"00000010"_s), false);
    EXPECT_EQ(lida->Totalnf, 99.5);
    EXPECT_EQ(lida->ObsCampo(), u"abc"_s);

    // a database of an older version: the later columns keep their defaults
    QStringList derruba{u"DROP INDEX NFSAIDC_IDX3"_s};
    for (const char *c :
         {"ALIQFCPCOMPLEMENTO", "ALIQFCPSTCOMPLEMENTO", "NOTAEMPENHO", "NUMEROPEDIDO",
          "CODPEDIDO_DOCUREC_KOV", "TIPOPEDIDO_DOCUREC_KOV", "NUMEROCONTRATO", "NUMEROCTEANULACAO",
          "SERIECTEANULACAO", "VALORCTEANULACAO", "ALIQICMS", "TOTALBCMONORET", "TOTALICMSMONORET",
          "POSSUI_ITEM_FINANCEIRO", "EMITIDACONTINGTEF"})
        derruba << u"ALTER TABLE NFSAIDC DROP "_s + QString::fromLatin1(c);
    banco.Executa(derruba);
    lida = dao.FRetornaColecao(TCondicao(u"WHERE NUMNF = '00000010'"_s), false, false)->first();
    for (const QString &p : g_posterioresNfsaidc)
        EXPECT_EQ(propriedade(*lida, p), propriedade(TNfsaidc(), p)) << p.toStdString();
    EXPECT_EQ(lida->Totalnf, 99.5);
}

TEST_F(TNfsaidcDaoTest, RegistroNovoEObservacoesDoContribuinte)
{
    TNfsaidc n;
    EXPECT_EQ(n.TipoSaldoCredor, -1);
    EXPECT_EQ(n.ResultadoRecalculo, u"N"_s);
    EXPECT_EQ(n.EmitidaContingTef, u"N"_s);
    EXPECT_TRUE(n.Itens.isEmpty());
    ASSERT_TRUE(n.Filial && n.Cliente && n.Vendedor);
    EXPECT_TRUE(n.Filial->Codempresa.isEmpty());

    const struct
    {
        QString dado, campo, texto;
    } casos[] = {
        {u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s, u"ABCDEFGHIJKLMNOPQRST"_s, u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s},
        {u"   abc"_s, u"abc"_s, u"abc"_s},
        {QString(70, u'x'), QString(20, u'x'), QString(60, u'x')},
    };
    for (const auto &c : casos) {
        n.setObsCampo(c.dado);
        n.setObsTexto(c.dado);
        EXPECT_EQ(n.ObsCampo(), c.campo);
        EXPECT_EQ(n.ObsTexto(), c.texto);
    }

    // a customer replaced stays whole for whoever else holds it
    const std::shared_ptr<TCliente> antigo = n.Cliente;
    antigo->Nome = u"MARIA"_s;
    n.Cliente = std::make_shared<TCliente>();
    EXPECT_EQ(antigo->Nome, u"MARIA"_s);
}

TEST_F(TNfsaidcDaoTest, EscritasSemLinhaLeiturasSemResultadoEFalhas)
{
    const TNfsaidcDao dao(conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"00000001"_s, u"01"_s, true));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"WHERE NUMNF = '9'"_s), true, false));
    EXPECT_FALSE(dao.FUpdate(cabecalho(u"00000001"_s)));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"00000001"_s, u"01"_s));
    EXPECT_FALSE(dao.updateNumOrdCTB(u"01"_s, u"00000001"_s, u"01"_s, u"000000000001"_s));
    EXPECT_FALSE(dao.AtualizaFlagExclusaoPISCOFINS(u"01"_s, u"00000001"_s, u"01"_s, 1));

    ASSERT_TRUE(dao.FInsere(cabecalho(u"00000001"_s, u"01"_s)));
    EXPECT_TRUE(dao.updateNumOrdCTB(u"01"_s, u"00000001"_s, u"1"_s, u"000000000001"_s));
    EXPECT_FALSE(dao.AtualizaFlagExclusaoPISCOFINS(u"01"_s, u"00000001"_s, u" "_s, 1));
    EXPECT_TRUE(dao.AtualizaFlagExclusaoPISCOFINS(u"01"_s, u"00000001"_s, u"01"_s, 2));
    EXPECT_EQ(consulta(u"SELECT NUMORDCTB, FLAGEXCLUIUICMSPISCOFINS FROM NFSAIDC"_s),
              QStringList{u"000000000001|2"_s});

    try {
        dao.FInsere(cabecalho(u"00000001"_s, u"01"_s));
        ADD_FAILURE() << "the key was written twice";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Ocorreu um erro ao tentar inserir os dados da TNfsaidcDao.\rMotivo: "_s));
    }
    TNfsaidc semFilial = cabecalho(u"00000002"_s);
    semFilial.Filial.reset();
    EXPECT_THROW(dao.FInsere(semFilial), EBase);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM NFSAIDC"_s), QStringList{u"1"_s});
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"00000001"_s, u"1"_s));
}

TEST_F(TNfsaidcDaoTest, CabecalhoComItensEUltimaNotaDaSerie)
{
    const TNfsaidcDao dao(conexao());
    const TNfsaidiDao itens(conexao());
    for (const char *numero : {"00000007", "00000009", "00000008"})
        ASSERT_TRUE(dao.FInsere(cabecalho(QString::fromLatin1(numero), u"01"_s)));
    ASSERT_TRUE(dao.FInsere(cabecalho(u"00000050"_s, u"02"_s)));
    TColNfsaidi novos{item(u"00000009"_s, 1), item(u"00000009"_s, 2), item(u"00000050"_s, 1)};
    novos[2].Serie = u"02"_s;
    ASSERT_TRUE(itens.FInsereColecao(novos));

    const std::optional<TNfsaidc> ultima = dao.RetornaUltimaNFCe(u"01"_s, u"01"_s);
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->Numnf, u"00000009"_s);
    ASSERT_EQ(ultima->Itens.size(), 2);
    EXPECT_EQ(ultima->Itens.FRetorna(1).ID_Item, 2);
    ASSERT_TRUE(ultima->Itens.FRetorna(0).Produto);
    EXPECT_EQ(ultima->Itens.FRetorna(0).Produto->Descricao, u"PARAFUSO"_s);
    EXPECT_EQ(dao.RetornaUltimoNumNFEmitido(u"01"_s, u"01"_s), 9);
    EXPECT_EQ(dao.RetornaUltimoNumNFEmitido(u"01"_s, u"03"_s), 0);

    // a blank series reads the items of every series of that number
    TNfsaidc semSerie = cabecalho(u"00000050"_s, u" "_s);
    EXPECT_EQ(itens.FRetornaColecao(semSerie)->size(), 1);
    EXPECT_FALSE(itens.FRetornaColecao(cabecalho(u"00000050"_s, u"01"_s)));
}

TEST_F(TNfsaidcDaoTest, NumeracaoPelaTabelaEPeloGerador)
{
    const TNfsaidcDao dao(conexao());
    EXPECT_EQ(dao.RetornaNovoNumNFe(u"01"_s, false), u"00000001"_s);
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, NUMNF FROM NUMERNF"_s), QStringList{u"01|1"_s});
    EXPECT_EQ(dao.RetornaNovoNumNFe(u"01"_s, false), u"00000002"_s);
    EXPECT_EQ(dao.RetornaNovoNumNFe(u"02"_s, false), u"00000001"_s);

    banco.Executa(u"ALTER SEQUENCE G_NUMNF RESTART WITH 41"_s);
    EXPECT_EQ(dao.RetornaNovoNumNFe(u"01"_s, true), u"00000042"_s);
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, NUMNF FROM NUMERNF ORDER BY 1"_s),
              (QStringList{u"01|2"_s, u"02|1"_s}));
}

TEST_F(TNfsaidcDaoTest, DuasEstacoesNuncaTomamOMesmoNumero)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    const TNfsaidcDao dao(conexao());
    const TNfsaidcDao daoOutra(outra);
    EXPECT_EQ(dao.RetornaNovoNumNFe(u"01"_s, false), u"00000001"_s);

    // both ask at once: the second waits on the branch's row and takes the next number
    conexao().IniciaTransacao();
    outra.IniciaTransacao();
    const QString primeiro = dao.RetornaNovoNumNFe(u"01"_s, false);
    QString segundo;
    std::thread estacao([&] {
        try {
            segundo = daoOutra.RetornaNovoNumNFe(u"01"_s, false);
        } catch (const std::exception &) {
            segundo = u"falhou"_s;
        }
    });
    banco.EsperaOutraConexaoBloqueada();
    conexao().ConfirmaTransacao();
    estacao.join();
    if (outra.EmTransacao())
        outra.ConfirmaTransacao();
    EXPECT_EQ(primeiro, u"00000002"_s);
    EXPECT_EQ(segundo, u"00000003"_s);
    EXPECT_EQ(consulta(u"SELECT NUMNF FROM NUMERNF"_s), QStringList{u"3"_s});
}

TEST_F(TNfsaidcDaoTest, IdaEVoltaDoItemTambemSemAsColunasPosteriores)
{
    const TNfsaidiDao dao(conexao());
    TNfsaidi i = modeloPreenchido<TNfsaidi>();
    i.Filial->Codempresa = u"01"_s;
    i.Numnf = u"00000010"_s;
    i.Serie = u"01"_s;
    i.Produto->Codprod = u"000001"_s;
    i.Codgrade = u"0000"_s;
    i.ID_Item = 3;
    i.CodFCI = QString(36, u'F');
    i.TotProduto = i.TotDesconto = i.TotAcrescimo = 0.0; // read, never written
    ASSERT_TRUE(dao.FInsere(i));
    EXPECT_EQ(consulta(u"SELECT CHAR_LENGTH(CODIGOFCI) FROM NFSAIDI"_s), QStringList{u"36"_s});

    std::optional<TNfsaidi> lido =
        dao.FRetorna(u"01"_s, u"00000010"_s, u"01"_s, u"000001"_s, u"0000"_s, 3);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->CodFCI.isEmpty()); // never read back
    EXPECT_EQ(diferencas(*lido, i, {u"CodFCI"_s}), QStringList());
    ASSERT_TRUE(lido->Produto && lido->Filial);
    EXPECT_EQ(lido->Produto->Descricao, u"PARAFUSO"_s);

    i.Quantidade = 7;
    i.Icmsdesonerado = 1;
    ASSERT_TRUE(dao.FUpdate(i));
    EXPECT_EQ(dao.FRetorna(TCondicao(u"ID_ITEM = 3"_s))->Quantidade, 7.0);

    banco.Executa(
        {u"ALTER TABLE NFSAIDI DROP BCMONORET"_s, u"ALTER TABLE NFSAIDI DROP ADREMICMSRET"_s,
         u"ALTER TABLE NFSAIDI DROP ICMSMONORET"_s, u"ALTER TABLE NFSAIDI DROP VLRPAUTAFISCAL"_s});
    lido = dao.FRetornaColecao(TCondicao(u"WHERE ID_ITEM = 3"_s), false)->first();
    for (const QString &p : g_posterioresNfsaidi)
        EXPECT_EQ(propriedade(*lido, p), propriedade(TNfsaidi(), p)) << p.toStdString();
    EXPECT_EQ(lido->Quantidade, 7.0);
}

TEST_F(TNfsaidcDaoTest, CodigoFCISoComTrintaESeisCaracteres)
{
    const TNfsaidiDao dao(conexao());
    const struct
    {
        QString fci;
        int tamanho;
    } casos[] = {
        {QString(36, u'A'), 36}, {QString(35, u'A'), 0}, {QString(37, u'A'), 0}, {u"   "_s, 0}};
    int id = 0;
    for (const auto &c : casos) {
        TNfsaidi i = item(u"00000001"_s, ++id);
        i.CodFCI = c.fci;
        ASSERT_TRUE(dao.FInsere(i));
        EXPECT_EQ(consulta(u"SELECT COALESCE(CHAR_LENGTH(TRIM(CODIGOFCI)), 0) FROM NFSAIDI "
                           "WHERE ID_ITEM = "_s
                           + QString::number(id)),
                  QStringList{QString::number(c.tamanho)});
    }
}

TEST_F(TNfsaidcDaoTest, NumeracaoDosItens)
{
    const TNfsaidiDao dao(conexao());
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"00000001"_s, u"01"_s), 1);
    for (int id : {1, 2, 5}) {
        TNfsaidi i = item(u"00000001"_s, id);
        ASSERT_TRUE(dao.FInsere(i));
    }
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"00000001"_s, u"01"_s), 6);
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"00000001"_s, u"02"_s), 1);

    // an item without a number takes the next one
    TNfsaidi semNumero = item(u"00000001"_s, 0);
    ASSERT_TRUE(dao.FInsere(semNumero));
    EXPECT_EQ(semNumero.ID_Item, 6);

    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"00000001"_s, u"01"_s, u"000001"_s, u"0000"_s, 9));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"00000001"_s, u"01"_s, u"000001"_s, u"0000"_s, 5));
    EXPECT_TRUE(dao.DeletaColecao(u"01"_s, u"00000001"_s, u"01"_s));
    EXPECT_TRUE(dao.DeletaColecao(u"01"_s, u"00000001"_s, u"01"_s));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM NFSAIDI"_s), QStringList{u"0"_s});
}

TEST_F(TNfsaidcDaoTest, TotaisDosItensECorrecaoDePisCofins)
{
    const TNfsaidcDao notas(conexao());
    const TNfsaidiDao dao(conexao());
    TNfsaidc cancelada = cabecalho(u"00000002"_s, u"01"_s);
    cancelada.Cancelado = u"S"_s;
    TNfsaidc valida = cabecalho(u"00000001"_s, u"01"_s);
    valida.Cancelado = u"N"_s;
    ASSERT_TRUE(notas.FInsereColecao({valida, cancelada}));
    EXPECT_EQ(dao.RetornaTotalICMSDesonerado(u"01"_s, u"00000001"_s, u"01"_s, {}, {}, false), 0.0);

    TColNfsaidi lista;
    for (const auto &[numero, id, desconto] :
         {std::tuple{u"00000001"_s, 1, 1.5}, {u"00000001"_s, 2, 2.25}, {u"00000002"_s, 1, 4.0}}) {
        TNfsaidi i = item(numero, id);
        i.Codpedido = u"00000077"_s;
        i.Descontovlr = desconto;
        i.Icmsdesonerado = 1;
        i.Vlricmsdesonerado = 10;
        lista.append(i);
    }
    ASSERT_TRUE(dao.FInsereColecao(lista));
    EXPECT_EQ(TColNfsaidi().TotalDescontoItens(), 0.0);
    EXPECT_EQ(TColNfsaidi(lista.begin(), lista.begin() + 2).TotalDescontoItens(), 3.75);

    EXPECT_EQ(dao.RetornaTotalICMSDesonerado(u"01"_s, u"00000001"_s, u"01"_s, {}, {}, false), 20.0);
    // all invoices of the sales document for the customer, the cancelled one left out
    EXPECT_EQ(dao.RetornaTotalICMSDesonerado(u"01"_s, {}, {}, u"00000001"_s, u"00000077"_s, true),
              20.0);
    EXPECT_EQ(dao.RetornaTotalDescontoItem(u"01"_s, u"00000001"_s, u"01"_s, u"000001"_s, {}), 3.75);
    EXPECT_EQ(dao.RetornaTotalDescontoItem(u"01"_s, u"00000001"_s, u"01"_s, u"000001"_s, u"2"_s),
              2.25);

    TNfsaidiExclusaoPISCOFINS correcao{u"01"_s, u"00000001"_s, u"01"_s, u"000001"_s, u"0000"_s, 2,
                                       90,      1.49,          90,      6.84,        1};
    EXPECT_FALSE(dao.RealizaExclusaoDeValoresDePISCOFINS(nullptr));
    EXPECT_TRUE(dao.RealizaExclusaoDeValoresDePISCOFINS(&correcao));
    EXPECT_EQ(consulta(u"SELECT BASEPIS, VLRPIS, VLRCOFINS, FLAGEXCLUIUICMSPISCOFINS FROM NFSAIDI "
                       "WHERE NUMNF = '00000001' AND ID_ITEM = 2"_s),
              QStringList{u"90|1,49|6,84|1"_s});
    correcao.Id_Item = 9;
    EXPECT_FALSE(dao.RealizaExclusaoDeValoresDePISCOFINS(&correcao));
}

} // namespace

namespace {

TEST_F(TNfsaidcDaoTest, NotaDeUmDocumentoDeVenda)
{
    const TNfsaidcDao dao(conexao());
    QString notaSerie = u"antes"_s;
    QString numero = u"n"_s;
    QString serie = u"s"_s;
    EXPECT_FALSE(dao.existeNota(u"01"_s, u"00000077"_s, u"51"_s, notaSerie));
    EXPECT_FALSE(dao.RetornaNumeroSerieDaNota(u"01"_s, u"51"_s, u"00000077"_s, numero, serie));
    EXPECT_EQ(notaSerie + numero + serie, u"antesns"_s);

    TNfsaidc cancelada = cabecalho(u"00000005"_s, u"01"_s);
    cancelada.Codpedido = u"00000077"_s;
    cancelada.Cancelado = u"S"_s;
    ASSERT_TRUE(dao.FInsere(cancelada));
    // A cancelled invoice is no invoice of the document, but its number is still found.
    EXPECT_FALSE(dao.existeNota(u"01"_s, u"00000077"_s, u"51"_s, notaSerie));
    EXPECT_TRUE(dao.RetornaNumeroSerieDaNota(u" 01"_s, u"51 "_s, u"00000077"_s, numero, serie));
    EXPECT_EQ(numero, u"00000005"_s);
    EXPECT_FALSE(serie.isEmpty());
    EXPECT_FALSE(dao.RetornaNumeroSerieDaNota(u"01"_s, u" "_s, u"00000077"_s, numero, serie));

    TNfsaidc valida = cabecalho(u"00000006"_s, u"01"_s);
    valida.Codpedido = u"00000077"_s;
    ASSERT_TRUE(dao.FInsere(valida));
    EXPECT_TRUE(dao.existeNota(u"01"_s, u"00000077"_s, u"51"_s, notaSerie));
    EXPECT_EQ(notaSerie, u"00000006, Série: "_s + serie);
    EXPECT_FALSE(dao.existeNota(u"02"_s, u"00000077"_s, u"51"_s, notaSerie));
}

} // namespace

namespace {

TEST_F(TNfsaidcDaoTest, RemessaLivreENotaDeSaldoCredor)
{
    const TNfsaidcDao dao(conexao());
    EXPECT_TRUE(dao.NotaRemessaDisponivel(u"01"_s, u"00000001"_s, u"00000010"_s, u"1"_s));
    EXPECT_FALSE(dao.RetornaNumNotaSaldoCredor(u"01"_s, u"00000020"_s, u"00000001"_s, u"01"_s));

    // Even cancelled, an invoice that refers to the remittance keeps it taken.
    TNfsaidc entrega = cabecalho(u"00000011"_s, u"01"_s);
    entrega.NumNotaRemessaProduto = u"00000010"_s;
    entrega.Cancelado = u"S"_s;
    ASSERT_TRUE(dao.FInsere(entrega));
    // The remittance's series is kept in the stored form of the invoice series.
    banco.Executa(u"UPDATE NFSAIDC SET SERIENFREMESSAPRODUTO = SERIE"_s);
    const QString serieGravada = consulta(u"SELECT SERIENFREMESSAPRODUTO FROM NFSAIDC"_s).value(0);
    EXPECT_FALSE(dao.NotaRemessaDisponivel(u"01"_s, u"00000001"_s, u"00000010"_s, u"1"_s));
    EXPECT_TRUE(dao.NotaRemessaDisponivel(u"01"_s, u"00000002"_s, u"00000010"_s, u"1"_s));

    TNfsaidc saldo = cabecalho(u"00000020"_s, u"01"_s);
    saldo.TipoSaldoCredor = 1;
    ASSERT_TRUE(dao.FInsere(saldo));
    const QString serie = consulta(u"SELECT SERIE FROM NFSAIDC WHERE NUMNF = '00000020'"_s).value(0);
    EXPECT_TRUE(dao.RetornaNumNotaSaldoCredor(u"01"_s, u"00000020"_s, u"00000001"_s, serie));
    EXPECT_FALSE(dao.RetornaNumNotaSaldoCredor(u"01"_s, u"00000011"_s, u"00000001"_s, serie));
    EXPECT_FALSE(dao.RetornaNumNotaSaldoCredor(u"01"_s, u"00000020"_s, u"00000009"_s, serie));
    EXPECT_FALSE(serieGravada.isEmpty());
}

} // namespace

namespace {

TEST_F(TNfsaidcDaoTest, OrigemQueJaEDevolucao)
{
    banco.Executa({u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA, DEVCMP)"
                   " VALUES ('100', 'DEVOLUCAO DE VENDA', 'S', 'N')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA, DEVCMP)"
                   " VALUES ('200', 'DEVOLUCAO DE COMPRA', 'N', 'S')"_s});
    const TNfsaidcDao dao(conexao());
    TNfsaidc venda = cabecalho(u"00000030"_s, u"01"_s);
    venda.Codoper = u"100"_s;
    venda.Cancelado = u"N"_s;
    ASSERT_TRUE(dao.FInsere(venda));
    TNfsaidc compra = cabecalho(u"00000031"_s, u"01"_s);
    compra.Codoper = u"200"_s;
    ASSERT_TRUE(dao.FInsere(compra));

    // Ten characters: only the last eight are the number.
    EXPECT_TRUE(dao.DocumentoOrigemDevolucao(u"00000001"_s, u"01"_s, u"NF00000030"_s, u"01"_s));
    EXPECT_FALSE(dao.DocumentoOrigemDevolucaoCompra(u"00000001"_s, u"01"_s, u"00000030"_s, u"01"_s));
    EXPECT_FALSE(dao.DocumentoOrigemDevolucao(u"00000002"_s, u"01"_s, u"00000030"_s, u"01"_s));
    // No cancellation flag at all is not "not cancelled".
    banco.Executa(u"UPDATE NFSAIDC SET CANCELADO = NULL WHERE NUMNF = '00000031'"_s);
    EXPECT_FALSE(dao.DocumentoOrigemDevolucaoCompra(u"00000001"_s, u"01"_s, u"00000031"_s, u"01"_s));
    banco.Executa(u"UPDATE NFSAIDC SET CANCELADO = 'N' WHERE NUMNF = '00000031'"_s);
    EXPECT_TRUE(dao.DocumentoOrigemDevolucaoCompra(u"00000001"_s, u"01"_s, u"00000031"_s, u"01"_s));
    EXPECT_FALSE(dao.DocumentoOrigemDevolucao(u"00000001"_s, u"01"_s, u"00000031"_s, u"01"_s));
}

} // namespace
