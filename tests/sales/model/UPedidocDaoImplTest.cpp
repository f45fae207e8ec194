#include "sales/model/UPedidocDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/model/USelecaoDoctoOrigem.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <atomic>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class TPedidocDaoImplTest : public TProdutoDeTeste
{
protected:
    void SetUp() override
    {
        TProdutoDeTeste::SetUp();
        produto(u"000001"_s);
        executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
    }

    static std::shared_ptr<TPedidoc> cabecalho(const QString &pTipo, const QString &pCodigo,
                                               const QString &pEmpresa = u"01"_s)
    {
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Filial->Codempresa = pEmpresa;
        pedido->Cliente->Codcliente = u"00000001"_s;
        pedido->Tipopedido = pTipo;
        pedido->Codpedido = pCodigo;
        pedido->Datapedido = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
        pedido->Codoper = u"001"_s;
        pedido->Operacao = nullptr; // keep the code above
        pedido->Vendedor = nullptr;
        pedido->Vendedor2 = nullptr;
        pedido->TipoVenda = nullptr;
        pedido->Faturado = u"N"_s;
        pedido->Totalpedido = 100;
        return pedido;
    }

    void grava(const std::shared_ptr<TPedidoc> &pPedido)
    {
        ASSERT_TRUE(dao().FInsere(*pPedido));
    }

    void item(const TPedidoc &pPedido, const QString &pCodProd, int pId = 1)
    {
        TPedidoi novo;
        novo.CodEmpresa = pPedido.Codempresa;
        novo.Tipopedido = pPedido.Tipopedido;
        novo.Codpedido = pPedido.Codpedido;
        novo.CodCliente = u"00000001"_s;
        novo.Produto->Codprod = pCodProd;
        novo.Codgrade = u"0000"_s;
        novo.Sequencia = pId;
        novo.Id_item = pId;
        novo.Quantidade = 1;
        novo.Precounit = 100;
        ASSERT_TRUE(TPedidoiDaoImpl(conexao()).FInsere(novo));
    }

    TPedidocDaoImpl &dao()
    {
        if (!m_dao)
            m_dao = std::make_unique<TPedidocDaoImpl>(conexao());
        return *m_dao;
    }

    std::unique_ptr<TPedidocDaoImpl> m_dao;
};

/// A value for each column of the header, fitting the column's width.
QVariant valorDe(const QMetaProperty &pPropriedade, int pIndice, int pLargura)
{
    switch (pPropriedade.userType()) {
    case QMetaType::QString: {
        QString texto = u"%1%2"_s.arg(QChar(u'A' + pIndice % 26)).arg(pIndice);
        texto = texto.repeated(8).left(pLargura);
        return texto;
    }
    case QMetaType::Double:
        return pIndice + 0.25;
    case QMetaType::Int:
        return pIndice + 1;
    case QMetaType::Bool:
        return false;
    case QMetaType::QDateTime:
        return QDateTime(QDate(2024, 1, 1).addDays(pIndice), QTime(0, 0));
    default:
        return {};
    }
}

TEST_F(TPedidocDaoImplTest, TodasAsColunasIdaEVolta)
{
    QHash<QString, int> larguras;
    for (const QString &linha :
         consulta(u"SELECT TRIM(RF.RDB$FIELD_NAME), COALESCE(F.RDB$CHARACTER_LENGTH, 0)"
                  " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F"
                  " ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                  " WHERE RF.RDB$RELATION_NAME = 'PEDIDOC'"_s)) {
        const QStringList partes = linha.split(u'|');
        larguras.insert(partes[0], partes[1].toInt());
    }
    ASSERT_EQ(TPedidocDaoImpl::Colunas().size(), 145);

    const QMetaObject &meta = TPedidoc::staticMetaObject;
    TPedidoc novo;
    novo.Filial = nullptr; // the codes as set below
    novo.Cliente = novo.Cliente2 = nullptr;
    novo.Vendedor = novo.Vendedor2 = nullptr;
    novo.TipoVenda = nullptr;
    novo.Filialorc = novo.Filialimportado = nullptr;
    novo.Operacao = nullptr;
    QHash<QString, QMetaProperty> porColuna;
    int indice = 0;
    for (const QString &coluna : TPedidocDaoImpl::Colunas()) {
        QMetaProperty achada;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            if (QString::fromLatin1(meta.property(i).name()).toUpper() == coluna)
                achada = meta.property(i);
        ASSERT_TRUE(achada.isValid()) << coluna.toStdString();
        ASSERT_TRUE(larguras.contains(coluna)) << coluna.toStdString();
        porColuna.insert(coluna, achada);
        const QVariant valor = valorDe(achada, indice++, larguras.value(coluna));
        if (valor.isValid())
            achada.writeOnGadget(&novo, valor);
    }
    novo.Codempresa = u"01"_s;
    novo.Tipopedido = u"55"_s;
    novo.Codpedido = u"00000100"_s;
    novo.Observacao = u"Observação longa, com acentuação"_s.repeated(10);
    novo.TipoDocumentoPedido = tdDAV;
    novo.TipoDesconto = dPercentual;
    novo.Datafatura = QDateTime(); // no invoicing date

    ASSERT_TRUE(dao().FInsere(novo));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOC WHERE DATAFATURA IS NULL"_s),
              QStringList{u"1"_s});

    const auto lido = dao().FRetorna(u"01"_s, u"55"_s, u"00000100"_s, false);
    ASSERT_TRUE(lido);
    for (auto it = porColuna.cbegin(); it != porColuna.cend(); ++it)
        EXPECT_EQ(it->readOnGadget(lido.get()), it->readOnGadget(&novo)) << it.key().toStdString();
    EXPECT_FALSE(lido->Datafatura.isValid());
    EXPECT_FALSE(lido->Filial); // "01" is not in FILIAIS

    // The update writes the row of the object's own key, all columns but the key.
    TPedidoc outro = *lido;
    outro.Codpedido = u"00000101"_s;
    outro.Codorc.clear(); // a quotation is imported once
    outro.Filial = nullptr;
    ASSERT_TRUE(dao().Insere(outro));
    lido->Observacao1 = u"MUDOU"_s;
    lido->Datafatura = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
    EXPECT_TRUE(dao().Atualiza(*lido));
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, OBSERVACAO1, DATAFATURA FROM PEDIDOC ORDER BY 1"_s),
              (QStringList{u"00000100|MUDOU|15/03/2024"_s,
                           u"00000101|%1|"_s.arg(novo.Observacao1)}));

    EXPECT_TRUE(dao().FDeleta(u"01"_s, u"55"_s, u"00000101"_s));
    EXPECT_FALSE(dao().VerificaExistenciaPedido(u"01"_s, u"55"_s, u"00000101"_s));
    EXPECT_FALSE(dao().FRetorna(u"01"_s, u"55"_s, u"00000101"_s, false));
    EXPECT_FALSE(dao().FRetornaColecao(TCondicao(u"CODPEDIDO = :C"_s).Valor(u"C"_s, u"X"_s),
                                       false));
}

TEST_F(TPedidocDaoImplTest, LeituraCompletaEOperacao)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA) VALUES ('001', 'VENDA',"
            " 'N')"_s);
    auto orcamento = cabecalho(u"55"_s, u"00000100"_s);
    orcamento->Tipodav = u"O"_s;
    grava(orcamento);
    item(*orcamento, u"000001"_s);

    EXPECT_FALSE(dao().FRetorna(u"01"_s, u"55"_s, u"00000100"_s, false, u"F"_s));
    const auto lido = dao().FRetorna(u"01"_s, u"55"_s, u"00000100"_s, true, u"O"_s);
    ASSERT_TRUE(lido);
    ASSERT_TRUE(lido->Cliente);
    EXPECT_EQ(lido->Cliente->Nome, u"MARIA"_s);
    ASSERT_TRUE(lido->Operacao);
    EXPECT_EQ(lido->Operacao->Codoper, u"001"_s);
    ASSERT_TRUE(lido->Itens);
    EXPECT_EQ(lido->Itens->size(), 1);
    EXPECT_FALSE(lido->Vendedor); // no seller code

    const auto operacao = dao().RetornaCdoperc(u"01"_s, u"55"_s, u"00000100"_s);
    ASSERT_TRUE(operacao);
    EXPECT_EQ(operacao->Codoper, u"001"_s);
    EXPECT_FALSE(dao().RetornaCdoperc(u"01"_s, u"55"_s, u"00000999"_s));

    auto consultaItens = dao().FRetornaSQLQueryPedido(false, u"01"_s, u"00000100"_s, u"55"_s);
    ASSERT_TRUE(consultaItens);
    EXPECT_EQ(consultaItens->FieldByName(u"CODPROD"_s).AsString(), u"000001"_s);
    EXPECT_FALSE(dao().FRetornaSQLQueryPedido(true, u"01"_s, u"00000999"_s, u"55"_s));

    // A list of headers stops at the first failing one and keeps those before it.
    TColPedidoc lista;
    for (const QString &codigo : {u"00000201"_s, u"00000100"_s, u"00000202"_s})
        lista.PAdiciona(cabecalho(u"55"_s, codigo));
    EXPECT_THROW(dao().FInsereColecao(lista), EBase);
    EXPECT_TRUE(dao().VerificaExistenciaPedido(u"01"_s, u"55"_s, u"00000201"_s));
    EXPECT_FALSE(dao().VerificaExistenciaPedido(u"01"_s, u"55"_s, u"00000202"_s));
}

TEST_F(TPedidocDaoImplTest, GravarSemCabecalhoNaoLigaNada)
{
    TQueryBdeDbExpress qry(conexao());
    qry.SQL(TPedidocDaoImpl::SqlInsere());
    EXPECT_FALSE(TPedidocDaoImpl::PreencheParametros(qry, nullptr));
    EXPECT_TRUE(qry.ParamByName(u"CODPEDIDO"_s).IsNull());
}

TEST_F(TPedidocDaoImplTest, TipoDoCupomPeloRegistroFiscal)
{
    executa(u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0003', '123456')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
            " VALUES ('01', '000001', '1', '56', '00000002')"_s);
    executa(u"INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '900001', '000001', '56', '00000003')"_s);
    const struct
    {
        QString codigo;
        TTipoDocumentoPedido esperado;
    } casos[] = {
        {u"03123456"_s, tdCupomFiscal},
        {u"00000002"_s, tdNFCe},
        {u"00000003"_s, tdSAT},
        {u"00000004"_s, tdNenhum},
    };
    for (const auto &caso : casos) {
        grava(cabecalho(u"56"_s, caso.codigo));
        const auto lido = dao().FRetorna(u"01"_s, u"56"_s, caso.codigo, false);
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->TipoDocumentoPedido, caso.esperado) << caso.codigo.toStdString();
    }
    // Only in memory: the stored kind stays 0.
    EXPECT_EQ(consulta(u"SELECT DISTINCT TIPODOCUMENTOPEDIDO FROM PEDIDOC"_s),
              QStringList{u"0"_s});
}

TEST_F(TPedidocDaoImplTest, NumeroDeNovoPedido)
{
    executa(u"CREATE GENERATOR G_CODPEDIDO"_s);
    executa(u"CREATE PROCEDURE GETCODPEDIDO RETURNS (CODPEDIDO INTEGER) AS BEGIN"
            " CODPEDIDO = GEN_ID(G_CODPEDIDO, 1); END"_s);
    executa(u"SET GENERATOR G_CODPEDIDO TO 1234"_s);
    EXPECT_EQ(dao().RetornaNovoCodPedidoNFe(u"01"_s, false), u"00001235"_s);

    grava(cabecalho(u"51"_s, u"00005000"_s));
    grava(cabecalho(u"51"_s, u"00009000"_s, u"02"_s)); // another branch does not count
    executa(u"SET GENERATOR G_CODPEDIDO TO 4990"_s);
    EXPECT_EQ(dao().RetornaNovoCodPedidoNFe(u"01"_s, true), u"00005001"_s);
    EXPECT_EQ(consulta(u"SELECT GEN_ID(G_CODPEDIDO, 0) FROM RDB$DATABASE"_s),
              QStringList{u"5001"_s});

    grava(cabecalho(u"51"_s, u"ABC"_s));
    try {
        dao().RetornaNovoCodPedidoNFe(u"01"_s, true);
        ADD_FAILURE() << "a code that is not a number was taken";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().contains(u"\"ABC\""_s)) << e.Message().toStdString();
    }
}

class TPedidocBuscaTest : public TPedidocDaoImplTest
{
protected:
    void SetUp() override
    {
        TPedidocDaoImplTest::SetUp();
        executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, TPOPERACAO, DEVVENDA,"
                " DEVCMP, ATUALEST) VALUES ('001', 'VENDA', 'N', '1', 'N', 'N', 'S')"_s);
        produto(u"000007"_s, {}, {}, u"CODTIPOPRODUTO"_s, u"'07'"_s);
        produto(u"000008"_s, {}, {}, u"CODTIPOPRODUTO"_s, u"'08'"_s);
        produto(u"000009"_s, {}, {}, u"TIPOPROD"_s, u"'S'"_s);
    }

    QStringList codigos(const std::optional<TColPedidoc> &pLista)
    {
        QStringList c;
        if (pLista)
            for (const auto &p : *pLista)
                c << p->Tipopedido + p->Codpedido;
        c.sort();
        return c;
    }
};

TEST_F(TPedidocBuscaTest, DocumentosAFaturar)
{
    const struct
    {
        QString tipo, codigo, produto;
    } documentos[] = {
        {u"55"_s, u"00000001"_s, u"000001"_s}, // an ordinary pre-sale
        {u"55"_s, u"00000007"_s, u"000007"_s}, // only products of kind 07
        {u"55"_s, u"00000008"_s, u"000008"_s}, // only products of kind 08
        {u"55"_s, u"00000009"_s, u"000009"_s}, // only services
        {u"56"_s, u"03000001"_s, u"000001"_s}, // coupon without its closing
    };
    for (const auto &d : documentos) {
        auto pedido = cabecalho(d.tipo, d.codigo);
        grava(pedido);
        item(*pedido, d.produto);
    }
    int chamadas = 0;
    int ultimoTotal = 0;
    const TEventProgress progresso = [&](int pMax, int) {
        ++chamadas;
        ultimoTotal = pMax;
    };
    const QDate ini(2024, 3, 1), fim(2024, 3, 31);
    const auto pedidos = dao().RetornaColecaoPedido(u"01"_s, u"55"_s, {}, {}, {}, {}, ini, fim,
                                                    progresso, 0);
    EXPECT_EQ(codigos(pedidos), QStringList{u"5500000001"_s});
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(ultimoTotal, 1);
    ASSERT_TRUE(pedidos);
    ASSERT_TRUE(pedidos->first()->Itens); // complete headers, with items

    EXPECT_FALSE(
        dao().RetornaColecaoPedido(u"01"_s, u"56"_s, {}, {}, {}, {}, ini, fim, {}, 0));
    EXPECT_EQ(codigos(dao().RetornaColecaoNFCe(u"01"_s, u"56"_s, {}, {}, {}, {}, ini, fim, {},
                                               0)),
              QStringList{u"5603000001"_s});
    // Outside the period, or another customer: nothing.
    EXPECT_FALSE(dao().RetornaColecaoPedido(u"01"_s, u"55"_s, {}, {}, {}, {}, QDate(2024, 4, 1),
                                            QDate(2024, 4, 30), {}, 0));
    EXPECT_FALSE(dao().RetornaColecaoPedido(u"01"_s, u"55"_s, u"00000002"_s, {}, {}, {}, ini,
                                            fim, {}, 0));
    // Quotation DAV: 1 leaves them out, 2 keeps only them.
    executa(u"UPDATE PEDIDOC SET TIPODAV = 'O' WHERE CODPEDIDO = '00000001'"_s);
    EXPECT_FALSE(dao().RetornaColecaoPedido(u"01"_s, u"55"_s, {}, {}, {}, {}, ini, fim, {}, 1));
    EXPECT_EQ(codigos(dao().RetornaColecaoPedido(u"01"_s, u"55"_s, {}, {}, {}, {}, ini, fim, {},
                                                 2)),
              QStringList{u"5500000001"_s});
    // Once invoiced by an NF-e it is no longer listed.
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO)"
            " VALUES ('01', '000010', '1', '55', '00000001', 'N')"_s);
    EXPECT_FALSE(dao().RetornaColecaoPedido(u"01"_s, u"55"_s, {}, {}, {}, {}, ini, fim, {}, 0));
    EXPECT_TRUE(dao().RetornaColecaoNFCe(u"01"_s, u"55"_s, {}, {}, {}, {}, ini, fim, {}, 0));
}

TEST_F(TPedidocBuscaTest, DocumentosFaturadosParaNFe)
{
    for (const QString &codigo : {u"00000001"_s, u"00000002"_s}) {
        auto pedido = cabecalho(u"55"_s, codigo);
        pedido->Faturado = u"S"_s;
        grava(pedido);
        item(*pedido, u"000001"_s);
    }
    auto outraFilial = cabecalho(u"55"_s, u"00000003"_s, u"02"_s);
    outraFilial->Faturado = u"S"_s;
    grava(outraFilial);
    executa(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '000020', '1', '01', '55', '00000002')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '000020',"
            " '1', 'N')"_s);

    TFiltros filtro;
    filtro.Codempresa = u"01"_s;
    filtro.Codcliente = u"00000001"_s;
    filtro.Dataini = u"01/03/2024"_s;
    filtro.Datafim = u"10/03/2024"_s; // the whole last day
    filtro.Tipopedido = u"'55','51'"_s;
    filtro.SituacaoPedido = 2;
    EXPECT_EQ(codigos(dao().RetornaColecaoPedido(filtro, {})), QStringList{u"5500000001"_s});
    filtro.TodasFiliais = true;
    EXPECT_EQ(codigos(dao().RetornaColecaoPedido(filtro, {})),
              (QStringList{u"5500000001"_s, u"5500000003"_s}));
    // Only those with a liquidated receivable.
    filtro.SituacaoPedido = 0;
    EXPECT_FALSE(dao().RetornaColecaoPedido(filtro, {}));
    executa(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG,"
            " SITUACAO) VALUES ('01', '00000001', 'DP', '1', '5500000001', '2')"_s);
    EXPECT_EQ(codigos(dao().RetornaColecaoPedido(filtro, {})), QStringList{u"5500000001"_s});
    filtro.SituacaoPedido = 1;
    EXPECT_FALSE(dao().RetornaColecaoPedido(filtro, {}));

    filtro.Dataini = u"31/02/2024"_s;
    EXPECT_THROW(dao().RetornaColecaoPedido(filtro, {}), EBase);
}

TEST_F(TPedidocBuscaTest, CuponsParaNFe)
{
    EXPECT_EQ(TPedidocDaoImpl::construirFiltro({}).Fragmento(), u"WHERE (1=1)"_s);
    EXPECT_FALSE(TPedidocDaoImpl::construirFiltro({u"01"_s, {}, u"  /  /    "_s, u"10/03/2024"_s})
                     .Fragmento()
                     .contains(u"DATAPEDIDO"_s));
    EXPECT_TRUE(TPedidocDaoImpl::construirFiltro({{}, {}, u"01/03/2024"_s, u"10/03/2024"_s})
                    .Fragmento()
                    .contains(u"DATAPEDIDO"_s));

    for (const QString &codigo : {u"03000001"_s, u"03000002"_s, u"03000003"_s}) {
        auto cupom = cabecalho(u"56"_s, codigo);
        cupom->Faturado = u"S"_s;
        grava(cupom);
    }
    // 2 is in a live NF-e, 3 in a cancelled one.
    executa(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '000030', '1', '01', '56', '03000002')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '000030',"
            " '1', 'N')"_s);
    executa(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '000031', '1', '01', '56', '03000003')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '000031',"
            " '1', 'S')"_s);
    const auto cupons =
        dao().retornaPedidoCupom({u"01"_s, u"00000001"_s, u"01/03/2024"_s, u"31/03/2024"_s});
    EXPECT_EQ(codigos(cupons), (QStringList{u"5603000001"_s, u"5603000003"_s}));
    ASSERT_TRUE(cupons);
    ASSERT_TRUE(cupons->first()->Cliente);
    EXPECT_EQ(cupons->first()->Cliente->Nome, u"MARIA"_s);
    EXPECT_FALSE(dao().retornaPedidoCupom({u"01"_s, {}, u"01/04/2024"_s, u"30/04/2024"_s}));
}

TEST_F(TPedidocDaoImplTest, MarcaDeUsoEntreDuasEstacoes)
{
    grava(cabecalho(u"55"_s, u"00000100"_s));
    auto toma = [](const QString &pUsuario) {
        TPedidoc marca = *cabecalho(u"55"_s, u"00000100"_s);
        marca.Usadopor = pUsuario;
        marca.Registroemuso = u"S"_s;
        marca.NomeMaquina = u"ESTACAO-"_s + pUsuario;
        return marca;
    };
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TPedidocDaoImpl daoOutra(outra);

    // Both workstations ask at the same moment: the second waits on the first's row.
    conexao().IniciaTransacao();
    outra.IniciaTransacao();
    ASSERT_TRUE(dao().setaUsadoPor(toma(u"ANA"_s)));
    std::atomic<int> resultadoOutra{-1};
    std::thread segunda([&] {
        try {
            resultadoOutra = daoOutra.setaUsadoPor(toma(u"BETO"_s)) ? 1 : 0;
        } catch (const std::exception &) {
            resultadoOutra = 2; // the engine's update conflict: not taken either
        }
    });
    banco.EsperaOutraConexaoBloqueada();
    conexao().ConfirmaTransacao();
    segunda.join();
    if (outra.EmTransacao())
        outra.ConfirmaTransacao();
    EXPECT_NE(resultadoOutra, 1);
    EXPECT_EQ(consulta(u"SELECT USADOPOR, REGISTROEMUSO, NOMEMAQUINA FROM PEDIDOC"_s),
              QStringList{u"ANA|S|ESTACAO-ANA"_s});

    // Later: the holder takes it again, the other does not, until it is released.
    EXPECT_FALSE(daoOutra.setaUsadoPor(toma(u"BETO"_s)));
    EXPECT_TRUE(dao().setaUsadoPor(toma(u"ANA"_s)));
    EXPECT_FALSE(dao().LimpaRegistroEmUso(u"01"_s, u"55"_s, u"00000100"_s, u" "_s));
    EXPECT_TRUE(dao().LimpaRegistroEmUso(u"01"_s, u"55"_s, u"00000100"_s, u"ANA"_s));
    EXPECT_EQ(consulta(u"SELECT USADOPOR, REGISTROEMUSO, USUARIOLIBEROUREGISTROEMUSO FROM PEDIDOC"_s),
              QStringList{u"|N|ANA"_s});
    EXPECT_TRUE(daoOutra.setaUsadoPor(toma(u"BETO"_s)));
    EXPECT_FALSE(dao().setaUsadoPor(*cabecalho(u"55"_s, u"00000999"_s)));
}

TEST_F(TPedidocDaoImplTest, VerificacaoDaMarcaDeUso)
{
    auto pedido = cabecalho(u"55"_s, u"00000100"_s);
    pedido->Usuario = u"ANA"_s;
    pedido->Usadopor = u"BETO"_s;
    pedido->Registroemuso = u"S"_s;
    grava(pedido);
    // Compared with the user recorded on the document, not with the holder.
    EXPECT_FALSE(dao().VerificaPedidoEmUso(u"01"_s, u"55"_s, u"00000100"_s, u"ANA"_s));
    EXPECT_TRUE(dao().VerificaPedidoEmUso(u"01"_s, u"55"_s, u"00000100"_s, u"CARLA"_s));
    EXPECT_EQ(dao().RetornaUsuarioPedidoEmUso(u"01"_s, u"55"_s, u"00000100"_s, u"CARLA"_s),
              u"BETO"_s);
    executa(u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N'"_s);
    EXPECT_EQ(dao().RetornaUsuarioPedidoEmUso(u"01"_s, u"55"_s, u"00000100"_s, u"CARLA"_s),
              QString());
}

TEST_F(TPedidocDaoImplTest, MarcasDeFaturamentoEImpressao)
{
    auto pedido = cabecalho(u"55"_s, u"00000100"_s);
    grava(pedido);
    grava(cabecalho(u"55"_s, u"00000100"_s, u"02"_s));
    const TVenda venda(pedido);

    ASSERT_TRUE(dao().SetaFaturado(venda));
    const QStringList faturado =
        consulta(u"SELECT FATURADO, DATAFATURA, CHAR_LENGTH(HORAFATURA) FROM PEDIDOC"
                 " WHERE CODEMPRESA = '01'"_s);
    EXPECT_EQ(faturado, QStringList{u"S|15/03/2024|5"_s});

    EXPECT_TRUE(dao().IncrementaVezesImpresso(venda));
    EXPECT_TRUE(dao().IncrementaVezesImpresso(venda));
    EXPECT_EQ(dao().ConsultaImpressoes(u"01"_s, u"00000100"_s, u"55"_s), 2);
    EXPECT_EQ(consulta(u"SELECT QTDEIMPRESSAO FROM PEDIDOC WHERE CODEMPRESA = '01'"_s),
              QStringList{u"2"_s});
    EXPECT_TRUE(dao().AtualizaVezesImpresso(u"01"_s, u"55"_s, u"00000100"_s, 7));
    EXPECT_EQ(dao().ConsultaImpressoes(u"01"_s, u"00000100"_s, u"55"_s), 7);
    EXPECT_EQ(dao().ConsultaImpressoes(u"01"_s, u"00000999"_s, u"55"_s), 0);

    // Only a quotation DAV goes back to not invoiced.
    dao().SetaNaoFaturadoOrcamento(pedido.get());
    EXPECT_EQ(consulta(u"SELECT FATURADO FROM PEDIDOC WHERE CODEMPRESA = '01'"_s),
              QStringList{u"S"_s});
    executa(u"UPDATE PEDIDOC SET TIPODAV = 'O'"_s);
    dao().SetaNaoFaturadoOrcamento(pedido.get());
    EXPECT_EQ(consulta(u"SELECT FATURADO FROM PEDIDOC WHERE CODEMPRESA = '01'"_s),
              QStringList{u"N"_s});

    // The blocked status ignores the branch; the pre-sale status ignores the kind.
    EXPECT_TRUE(dao().FAtualizaPedidoBloqueado(u"00000100"_s, u"00000001"_s, u"55"_s, u"03"_s));
    EXPECT_EQ(consulta(u"SELECT DISTINCT STATUSPEDIDO FROM PEDIDOC"_s), QStringList{u"03"_s});
    EXPECT_FALSE(dao().AtualizaStatusPedido(u""_s, u"00000100"_s, 1, 2));
    EXPECT_TRUE(dao().AtualizaStatusPedido(u"01"_s, u"00000100"_s, 1, 2));

    EXPECT_TRUE(dao().AtualizaTotalPedido(u"01"_s, u"55"_s, u"00000100"_s, 250.5));
    EXPECT_EQ(dao().RetornaTotalPedido(u"01"_s, u"55"_s, u"00000100"_s), 250.5);
    EXPECT_EQ(dao().RetornaTotalPedido(u"01"_s, u" "_s, u"00000100"_s), 0.0);

    EXPECT_FALSE(dao().IsPedidoExcluidoOuCancelado(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_TRUE(dao().IsPedidoExcluidoOuCancelado(u"01"_s, u"55"_s, u"00000999"_s));
    EXPECT_FALSE(dao().IsPedidoExcluidoOuCancelado(u"01"_s, u"55"_s, u""_s));
    executa(u"UPDATE PEDIDOC SET FATURADO = 'X'"_s);
    EXPECT_TRUE(dao().IsPedidoExcluidoOuCancelado(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_TRUE(dao().IsPedidoExcluido(u"01"_s, u"55"_s, u"00000999"_s));
}

TEST_F(TPedidocDaoImplTest, RetratoDoPedidoEItensAvulsos)
{
    auto pedido = cabecalho(u"55"_s, u"00000100"_s);
    grava(pedido);
    produto(u"P00001"_s);
    item(*pedido, u"000001"_s, 1);
    EXPECT_FALSE(dao().PedidoPossuiItemAvulso(u"01"_s, u"55"_s, u"00000100"_s));
    item(*pedido, u"P00001"_s, 2);
    EXPECT_TRUE(dao().PedidoPossuiItemAvulso(u"01"_s, u"55"_s, u"00000100"_s));

    TInformacaoPedido info =
        dao().VerificaSePedidoFoiAlterado(u"01"_s, u"55"_s, u"00000100"_s, false);
    EXPECT_TRUE(info.PedidoExiste);
    EXPECT_EQ(info.QtdeItens, 2);
    EXPECT_EQ(QString::number(info.TotalPedido),
              consulta(u"SELECT TOTALPEDIDO FROM PEDIDOC"_s).value(0)); // as the items left it
    EXPECT_EQ(info.Faturado, u"N"_s);
    // A pre-sale without its DAV link does not count as existing.
    EXPECT_FALSE(
        dao().VerificaSePedidoFoiAlterado(u"01"_s, u"55"_s, u"00000100"_s, true).PedidoExiste);
    executa(u"UPDATE PEDIDOI SET CANCELADO = 'S'"_s);
    EXPECT_FALSE(
        dao().VerificaSePedidoFoiAlterado(u"01"_s, u"55"_s, u"00000100"_s, false).PedidoExiste);
}

} // namespace

namespace {

TEST_F(TPedidocDaoImplTest, DocumentosImportadosEDestino)
{
    auto orcamento = cabecalho(u"55"_s, u"00000100"_s);
    orcamento->Tipodav = u"O"_s;
    grava(orcamento);
    EXPECT_EQ(dao().RetornaDocumentoDestino(u"00000100"_s, u"55"_s, u"01"_s), QString());
    EXPECT_FALSE(dao().VerificaPedidoImportado(u"01"_s, u"55"_s, u"00000100"_s, false));

    auto preVenda = cabecalho(u"55"_s, u"00000101"_s);
    preVenda->Tipodav = u"F"_s;
    preVenda->Tipopedidoimportado = u"55"_s;
    preVenda->Codpedidoimportado = u"00000100"_s;
    preVenda->Filialimportado->Codempresa = u"01"_s;
    preVenda->Datafatura = QDateTime(QDate(2024, 3, 11), QTime(0, 0));
    grava(preVenda);
    EXPECT_TRUE(dao().VerificaPedidoImportado(u"01"_s, u"55"_s, u"00000100"_s, false));
    EXPECT_FALSE(dao().VerificaPedidoImportado(u"01"_s, u"55"_s, u"00000100"_s, true));
    EXPECT_EQ(dao().VerificaPedidoImportado(u"01"_s, u"55"_s, u"00000100"_s, u"rotina"_s),
              u"00000101"_s);
    EXPECT_EQ(dao().RetornaPedidoImportado(u"01"_s, u"00000101"_s, u"55"_s), u"015500000100"_s);
    EXPECT_EQ(dao().RetornaDocumentoDestino(u"00000100"_s, u"55"_s, u"01"_s),
              u"Pré-Venda: 00000101"_s);
    const auto orcamentoDaPreVenda =
        dao().RetornaPedidoImportadoOrc(u"01"_s, u"00000101"_s, u"55"_s);
    ASSERT_TRUE(orcamentoDaPreVenda);
    EXPECT_EQ(orcamentoDaPreVenda->Codpedido, u"00000100"_s);
    const TPedidoImportador importador = dao().RetornaPedidoImportador(*orcamento);
    EXPECT_EQ(importador.codPedido, u"00000101"_s);
    EXPECT_EQ(importador.codCliente, u"00000001"_s);

    // A coupon made from the pre-sale, found through its NFC-e: the latest destination.
    auto cupom = cabecalho(u"56"_s, u"00000102"_s);
    cupom->Tipopedidoimportado = u"55"_s;
    cupom->Codpedidoimportado = u"00000100"_s;
    cupom->Filialimportado->Codempresa = u"01"_s;
    grava(cupom);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, DT_EMISSAO)"
            " VALUES ('01', '000321', '2', '56', '00000102', '2024-03-12')"_s);
    EXPECT_EQ(dao().RetornaDocumentoDestino(u"00000100"_s, u"55"_s, u"01"_s),
              u"NFC-e: 000321/2"_s);
    EXPECT_EQ(dao().BuscaDocumento(u"01"_s, u"55"_s, u"00000101"_s), tdNenhum);
    // Two documents from one quotation: none is "the" one made from it.
    EXPECT_FALSE(dao().RetornaPedidoImportadoOrc(u"01"_s, u"00000101"_s, u"55"_s));
}

TEST_F(TPedidocDaoImplTest, TipoFiscalDoDocumentoImportado)
{
    grava(cabecalho(u"55"_s, u"00000100"_s));
    EXPECT_EQ(dao().BuscaDocumento(u"01"_s, u"55"_s, u"00000100"_s), tdNenhum);
    auto cupom = cabecalho(u"56"_s, u"00000102"_s);
    cupom->Tipopedidoimportado = u"55"_s;
    cupom->Codpedidoimportado = u"00000100"_s;
    cupom->Filialimportado->Codempresa = u"01"_s;
    grava(cupom);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
            " VALUES ('01', '000321', '2', '56', '00000102')"_s);
    EXPECT_EQ(dao().BuscaDocumento(u"01"_s, u"55"_s, u"00000100"_s), tdNFCe);
    executa(u"UPDATE PEDIDOC SET TIPODOCUMENTOPEDIDO = 3 WHERE TIPOPEDIDO = '56'"_s);
    EXPECT_EQ(dao().BuscaDocumento(u"01"_s, u"55"_s, u"00000100"_s), tdSAT);

    EXPECT_FALSE(dao().VerificaNfePedi(u"01"_s, u"55"_s, u"00000100"_s));
    executa(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '000321', '2', '01', '55', '00000100')"_s);
    EXPECT_TRUE(dao().VerificaNfePedi(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_EQ(dao().VerificaNfePedi(u"01"_s, u"55"_s, u"00000100"_s, u"rotina"_s),
              u"00000102"_s);
    executa(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s);
    EXPECT_FALSE(dao().VerificaNfePedi(u"01"_s, u"55"_s, u"00000100"_s));
}

TEST_F(TPedidocDaoImplTest, DAVDaSeguradoraDuplicado)
{
    for (const QString &codigo : {u"00000100"_s, u"00000101"_s}) {
        auto preVenda = cabecalho(u"55"_s, codigo);
        preVenda->Observacao = u"Sinistro 12 DAV:778899 vistoria"_s;
        grava(preVenda);
    }
    executa(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO,"
            " CODPEDIDO) VALUES ('01', '000400', '1', '01', '55', '00000100')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000400', '1')"_s);
    EXPECT_EQ(dao().VerificaPedidoDuplicadoPortoSeguro(u"778899"_s), u"00000101"_s);
    EXPECT_EQ(dao().VerificaPedidoDuplicadoPortoSeguro(u"7788%"_s), QString());
    EXPECT_EQ(dao().VerificaPedidoDuplicadoPortoSeguro(u"111111"_s), QString());
}

} // namespace

namespace {

TEST_F(TPedidocDaoImplTest, PedidoParaARota)
{
    auto preVenda = cabecalho(u"55"_s, u"00000100"_s);
    preVenda->ControleEntrega = true;
    preVenda->Faturado = u"S"_s;
    grava(preVenda);
    auto pedido = cabecalho(u"51"_s, u"00000200"_s);
    pedido->Tipopedidoimportado = u"55"_s;
    pedido->Codpedidoimportado = u"00000100"_s;
    pedido->Filialimportado->Codempresa = u"01"_s;
    grava(pedido);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
            " VALUES ('01', '000555', '1', '51', '00000200')"_s);
    auto rota = [&](bool pUsaDAV, bool pCega) {
        return dao().RetornaPedidoRota(pUsaDAV, pCega, false, u"01"_s, u"55"_s, u"00000100"_s);
    };
    const auto lido = rota(false, false);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Numnf, u"000555"_s);
    // Blind checking asks for status 09 (or 02 and 07 when invoiced).
    EXPECT_FALSE(rota(false, true));
    executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '09' WHERE TIPOPEDIDO = '55'"_s);
    EXPECT_TRUE(rota(false, true));
    // Already in a delivery control: only when its status is 07.
    executa(u"INSERT INTO CONTROLEENTREGA (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCONTENTREGA)"
            " VALUES ('01', '55', '00000100', '00000001')"_s);
    EXPECT_FALSE(rota(false, false));
    executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '07' WHERE TIPOPEDIDO = '55'"_s);
    EXPECT_TRUE(rota(false, false));
    executa(u"UPDATE PEDIDOC SET CONTROLEENTREGA = 0 WHERE TIPOPEDIDO = '55'"_s);
    EXPECT_FALSE(rota(false, false));
}

TEST_F(TPedidocDaoImplTest, PesquisaSimplesEComprasDoCliente)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA, MAPAVENDA)"
            " VALUES ('001', 'VENDA', 'N', 'N', 'S')"_s);
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA, MAPAVENDA)"
            " VALUES ('002', 'DEVOLUCAO', 'N', 'S', 'S')"_s);
    auto venda = cabecalho(u"51"_s, u"00000100"_s);
    venda->Faturado = u"S"_s;
    venda->Datafatura = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    venda->Observacao1 = u"ENTREGAR CEDO"_s;
    grava(venda);
    item(*venda, u"000001"_s);
    auto devolucao = cabecalho(u"51"_s, u"00000101"_s);
    devolucao->Codoper = u"002"_s;
    devolucao->Faturado = u"S"_s;
    devolucao->Datafatura = QDateTime(QDate(2024, 3, 12), QTime(0, 0));
    grava(devolucao);
    item(*devolucao, u"000001"_s);
    executa(u"UPDATE PEDIDOI SET TOTALITEM = 100 WHERE CODPEDIDO = '00000100'"_s);
    executa(u"UPDATE PEDIDOI SET TOTALITEM = 30 WHERE CODPEDIDO = '00000101'"_s);
    EXPECT_EQ(dao().retornaComprasCliente(u"00000001"_s, QDate(2024, 3, 1)), 70.0);
    EXPECT_EQ(dao().retornaComprasCliente(u"00000001"_s, QDate(2024, 3, 11)), -30.0);
    EXPECT_EQ(dao().retornaComprasCliente(u"00000002"_s, QDate(2024, 3, 1)), 0.0);

    const auto lista = dao().FRetornaColecaoSimplesPesquisa(
        TCondicao(u"LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"
                  " LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR"
                  " WHERE PEDIDOC.CODPEDIDO = :CODIGO ORDER BY PEDIDOC.CODPEDIDO"_s)
            .Valor(u"CODIGO"_s, u"00000100"_s));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 1);
    const auto &achado = lista->first();
    EXPECT_EQ(achado->Filial->Codempresa, u"01"_s);
    EXPECT_EQ(achado->Cliente->Nome, u"MARIA"_s);
    EXPECT_EQ(achado->Observacao1, u"ENTREGAR CEDO"_s);
    EXPECT_EQ(achado->Faturado, u"S"_s);
    EXPECT_EQ(achado->Vendedor->Codvendedor, QString()); // no seller on the document
}

} // namespace

namespace {

TEST_F(TPedidocDaoImplTest, OrigensDeDevolucao)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA) VALUES"
            " ('001', 'VENDA', 'N', 'N')"_s);
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA) VALUES"
            " ('002', 'DEVOLUCAO', 'N', 'S')"_s);
    auto venda = cabecalho(u"51"_s, u"00000100"_s);
    grava(venda);
    item(*venda, u"000001"_s, 1);
    item(*venda, u"000001"_s, 2);
    auto preVenda = cabecalho(u"55"_s, u"00000200"_s);
    grava(preVenda);
    item(*preVenda, u"000001"_s);

    auto existe = [&](const QString &pTipo, const QString &pDoc, const QString &pCliente,
                      int pTipoPesq, TDocumentoOrigem *pSelecionado = nullptr) {
        return dao().ExisteDocumentoOrigem(pTipo, pDoc, u"01"_s, u"000001"_s, u"0000"_s,
                                           pCliente, pSelecionado, pTipoPesq);
    };
    EXPECT_TRUE(existe(u"51"_s, u"00000100"_s, u"00000001"_s, 1));
    EXPECT_FALSE(existe(u"51"_s, u"00000100"_s, u"00000001"_s, 0));
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
            " VALUES ('01', '000777', '1', '51', '00000100')"_s);
    EXPECT_FALSE(existe(u"51"_s, u"00000100"_s, u"00000001"_s, 1));
    TDocumentoOrigem selecionado;
    EXPECT_TRUE(existe(u"51"_s, u"00000100"_s, u"00000001"_s, 0, &selecionado));
    EXPECT_EQ(selecionado.NumeroNf.trimmed(), u"000777"_s);
    EXPECT_TRUE(existe(u"55"_s, u"00000200"_s, u"00000001"_s, 0));
    EXPECT_FALSE(existe(u"55"_s, u"00000200"_s, u"00000002"_s, 0));

    EXPECT_EQ(dao().QuantidadePedidoOrigem(u"51"_s, u"00000100"_s, u"01"_s, u"000001"_s,
                                           u"0000"_s, 0),
              2.0);
    EXPECT_EQ(dao().QuantidadePedidoOrigem(u"51"_s, u"00000100"_s, u"01"_s, u"000001"_s,
                                           u"0000"_s, 2),
              1.0);
    EXPECT_TRUE(dao().ExisteProdutoDocumentoOrigem(u"000001"_s, u"0000"_s, u"00000001"_s,
                                                   u"01"_s, u"00000100"_s, u"51"_s));
    EXPECT_FALSE(dao().DocumentoOrigemDevolucao(u"00000001"_s, u"01"_s, u"00000100"_s, u"51"_s));
    executa(u"UPDATE PEDIDOC SET CODOPER = '002'"_s);
    EXPECT_EQ(dao().QuantidadePedidoOrigem(u"51"_s, u"00000100"_s, u"01"_s, u"000001"_s,
                                           u"0000"_s, 0),
              0.0);
    EXPECT_TRUE(dao().DocumentoOrigemDevolucao(u"00000001"_s, u"01"_s, u"00000100"_s, u"51"_s));
    EXPECT_FALSE(dao().DocumentoOrigemDevolucao(u"00000001"_s, u"01"_s, u"00000200"_s, u"55"_s));

    EXPECT_FALSE(dao().PdvImportadoOutroPedido(u"00000001"_s, u"01"_s, u"00000200"_s));
    auto daPreVenda = cabecalho(u"56"_s, u"00000300"_s);
    daPreVenda->Tipopedidoimportado = u"55"_s;
    daPreVenda->Codpedidoimportado = u"00000200"_s;
    daPreVenda->Filialimportado->Codempresa = u"01"_s;
    grava(daPreVenda);
    EXPECT_TRUE(dao().PdvImportadoOutroPedido(u"00000001"_s, u"01"_s, u"00000200"_s));

    EXPECT_FALSE(dao().FRetornaPedidoDevolucao(u"01"_s, u"000777"_s));
    auto devolucao = cabecalho(u"51"_s, u"00000400"_s);
    devolucao->Codpedidodevolucao = u"000777"_s;
    devolucao->Tipopedidodevolucao = u"VP"_s;
    grava(devolucao);
    const auto devolucoes = dao().FRetornaPedidoDevolucao(u"01"_s, u"000777"_s);
    ASSERT_TRUE(devolucoes);
    EXPECT_EQ(devolucoes->first()->Codpedido, u"00000400"_s);
}

} // namespace

namespace {

TEST_F(TPedidocDaoImplTest, ListaLivreEInsercaoDaLista)
{
    TColPedidoc lista;
    for (const QString &codigo : {u"00000102"_s, u"00000101"_s}) {
        auto pedido = cabecalho(u"55"_s, codigo);
        pedido->Codempresa = u"01"_s; // as it stands: the held branch is not copied
        lista.PAdiciona(pedido);
    }
    ASSERT_TRUE(dao().InsereLista(lista));
    TClientDataSet dados;
    dao().CarregaLista(u"PEDIDOC.CODPEDIDO, totalpedido"_s,
                       TCondicao(u"CODEMPRESA = :C"_s).Valor(u"C"_s, u"01"_s), dados);
    EXPECT_EQ(dados.FieldCount(), 2);
    QStringList codigos;
    for (dados.First(); !dados.Eof(); dados.Next())
        codigos << dados.FieldByName(u"CODPEDIDO"_s).AsString();
    EXPECT_EQ(codigos, (QStringList{u"00000101"_s, u"00000102"_s}));

    const struct
    {
        QString campos;
        QString texto;
    } falhas[] = {
        {u"CLIENTE.NOME"_s, u"Nome inválido para o banco de dados: CLIENTE.NOME"_s},
        {u"CODMOTIVONAOVENDA2"_s, u"Coluna CodMotivoNaoVenda não existe"_s},
        {u"NAOEXISTE"_s, u"Não foi possível retornar os registros.\rMotivo: "_s},
    };
    for (const auto &falha : falhas) {
        try {
            dao().CarregaLista(falha.campos, TCondicao(), dados);
            ADD_FAILURE() << falha.campos.toStdString();
        } catch (const EBase &e) {
            EXPECT_TRUE(e.Message().contains(falha.texto)) << e.Message().toStdString();
        }
    }
}

} // namespace

namespace {

TEST_F(TPedidocDaoImplTest, DocumentosComSaldoADevolver)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA) VALUES"
            " ('001', 'VENDA', 'N', 'N')"_s);
    for (const QString &codigo : {u"00000100"_s, u"00000101"_s}) {
        auto preVenda = cabecalho(u"55"_s, codigo);
        grava(preVenda);
        item(*preVenda, u"000001"_s);
    }
    const TCondicao condicao(u"WHERE PEDIDOC.CODCLIENTE = :CLIENTE GROUP BY 1, 2, 3, 4, 5, 6,"
                             " 7, 8"_s);
    auto busca = [&](const QString &pCliente) {
        return dao().FRetornaColecaoDevolucao(TCondicao(condicao).Valor(u"CLIENTE"_s, pCliente));
    };
    EXPECT_FALSE(busca(u"00000002"_s));
    auto documentos = busca(u"00000001"_s);
    ASSERT_TRUE(documentos);
    EXPECT_EQ(documentos->size(), 2);
    EXPECT_EQ(documentos->Retorna(0)->TipoDocto, u"PDV"_s);
    EXPECT_EQ(documentos->Retorna(0)->NomeCliente, u"MARIA"_s);
    // One pre-sale returned in full: left out.
    executa(u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE,"
            " SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM,"
            " TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51', '00000900',"
            " '000001', '0000', 1, 1, '', 'N', '00000100', '55', 'PD', 1, 1)"_s);
    documentos = busca(u"00000001"_s);
    ASSERT_TRUE(documentos);
    ASSERT_EQ(documentos->size(), 1);
    EXPECT_EQ(documentos->Retorna(0)->Documento, u"00000101"_s);
}

TEST_F(TPedidocDaoImplTest, QuantidadesADevolverPorFiltro)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA, DEVCMP) VALUES"
            " ('001', 'VENDA', 'N', 'N', 'N')"_s);
    // 100: invoiced by 000500, 10 sold, 3 returned; 101: invoiced by 000501, returned in full;
    // 102: invoiced without a fiscal document; 103: an invoice made from a coupon; 01000123: a
    // coupon of a later day.
    const struct
    {
        QString tipo, codigo, data;
        double quantidade;
    } documentos[] = {{u"51"_s, u"00000100"_s, u"2024-03-10"_s, 10},
                      {u"51"_s, u"00000101"_s, u"2024-03-10"_s, 2},
                      {u"51"_s, u"00000102"_s, u"2024-03-10"_s, 1},
                      {u"51"_s, u"00000103"_s, u"2024-03-10"_s, 1},
                      {u"56"_s, u"01000123"_s, u"2024-03-20"_s, 4}};
    for (const auto &d : documentos) {
        auto pedido = cabecalho(d.tipo, d.codigo);
        grava(pedido);
        item(*pedido, u"000001"_s);
        executa(u"UPDATE PEDIDOI SET QUANTIDADE = %1 WHERE CODPEDIDO = '%2'"_s.arg(d.quantidade)
                    .arg(d.codigo));
        executa(u"UPDATE PEDIDOC SET FATURADO = 'S', DATAPEDIDO = '%1' WHERE CODPEDIDO = '%2'"_s
                    .arg(d.data, d.codigo));
    }
    executa(u"UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '56' WHERE CODPEDIDO = '00000103'"_s);
    for (const auto &[numero, codigo] : {std::pair{u"000500"_s, u"00000100"_s},
                                         std::pair{u"000501"_s, u"00000101"_s},
                                         std::pair{u"000503"_s, u"00000103"_s}})
        executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
                " VALUES ('01', '%1', '1', '51', '%2')"_s.arg(numero, codigo));
    executa(u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0001', '000123')"_s);
    for (const auto &[numero, quantidade] : {std::pair{u"000500"_s, 3}, std::pair{u"000501"_s, 2}})
        executa(u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD,"
                " CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM,"
                " COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51',"
                " '9%1', '000001', '0000', 1, 1, '', 'N', '%1', '1', 'NF', 1, %2)"_s.arg(numero)
                    .arg(quantidade));

    const struct
    {
        const char *caso;
        std::function<void(TSelecaoDoctoOrigemFiltro &)> ajusta;
        int tipoPesq;
        QStringList esperados;
    } casos[] = {
        {"fechados por nota ou cupom", {}, 0, {u"00000100"_s, u"01000123"_s}},
        {"nota fiscal", [](auto &f) { f.TipoDocto = u"NF"_s; }, 0, {u"00000100"_s}},
        {"cupom fiscal", [](auto &f) { f.TipoDocto = u"CF"_s; }, 0, {u"01000123"_s}},
        {"pelo numero da nota", [](auto &f) { f.Documento = u"000500"_s; }, 0, {u"00000100"_s}},
        {"pelo numero do cupom", [](auto &f) { f.Documento = u"000123"_s; }, 0,
         {u"01000123"_s}},
        {"periodo",
         [](auto &f) {
             f.DataIni = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
             f.DataFim = QDateTime(QDate(2024, 3, 20), QTime(0, 0));
         },
         0,
         {u"01000123"_s}},
        {"outro cliente", [](auto &f) { f.CodCliente = u"00000002"_s; }, 0, {}},
        {"todos os clientes",
         [](auto &f) {
             f.CodCliente = u"00000002"_s;
             f.ClienteFilial = true;
         },
         0,
         {u"00000100"_s, u"01000123"_s}},
        {"outro produto",
         [](auto &f) {
             f.ConsultaPorDoctoOuItem = 1;
             f.CodProd = u"000002"_s;
         },
         0,
         {}},
        {"sem documento fiscal", {}, 1, {u"00000102"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TSelecaoDoctoOrigemFiltro filtro;
        filtro.CodEmpresa = u"01"_s;
        filtro.CodCliente = u"00000001"_s;
        filtro.ConsultaCompraOuVenda = 1;
        if (caso.ajusta)
            caso.ajusta(filtro);
        QStringList achados;
        for (const auto &doc : dao().RetornaDevolucoesItem(filtro, caso.tipoPesq))
            achados << doc->Documento;
        EXPECT_EQ(achados, caso.esperados);
    }

    TSelecaoDoctoOrigemFiltro filtro;
    filtro.CodEmpresa = u"01"_s;
    filtro.CodCliente = u"00000001"_s;
    filtro.ConsultaCompraOuVenda = 1;
    const TColDocumentoOrigem achados = dao().RetornaDevolucoesItem(filtro, 0);
    ASSERT_EQ(achados.size(), 2);
    const auto &nota = *achados.at(0);
    EXPECT_EQ(nota.Tipo, u"51"_s);
    EXPECT_EQ(nota.TipoDocto, u"Nota Fiscal"_s);
    EXPECT_EQ(nota.NumeroNf.trimmed(), u"000500"_s);
    EXPECT_EQ(nota.Serie.trimmed(), u"1"_s);
    EXPECT_EQ(nota.NomeCliente, u"MARIA"_s);
    EXPECT_EQ(nota.Data.date(), QDate(2024, 3, 10));
    const auto &cupom = *achados.at(1);
    EXPECT_EQ(cupom.TipoDocto, u"Cupom Fiscal"_s);
    EXPECT_EQ(cupom.TipoDocumentoECF, tdCupomFiscal);
    EXPECT_EQ(cupom.Cupom, u"000123"_s);
    EXPECT_EQ(cupom.Pdv, u"0001"_s);
    // Sale 100 keeps 7 of 10: returning them all leaves only the coupon.
    executa(u"UPDATE PEDIDOIDEVOLUCAO SET QUANTIDADE = 10 WHERE DOCTOORIGEM = '000500'"_s);
    ASSERT_EQ(dao().RetornaDevolucoesItem(filtro, 0).size(), 1);
    executa(u"UPDATE PEDIDOIDEVOLUCAO SET QUANTIDADE = 9.5 WHERE DOCTOORIGEM = '000500'"_s);
    ASSERT_EQ(dao().RetornaDevolucoesItem(filtro, 0).size(), 2);

    // Purchase invoices come from the receipts.
    executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('C0000001', 'FORNECEDOR')"_s);
    executa(u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F00001', 'FORN',"
            " 'C0000001')"_s);
    executa(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, SERIE,"
            " CODOPER, DT_EMISSAO, DT_ENTRADA) VALUES ('01', '300', 'F00001', '300', '1', '001',"
            " '2024-03-10', '2024-03-12')"_s);
    executa(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM,"
            " INTEIRO, QUANTIDADE, QTDUNIDSAIDA) VALUES ('01', '300', 'F00001', '000001', '0000',"
            " 1, 0, 4, 4)"_s);
    filtro.ConsultaCompraOuVenda = 0;
    filtro.CodCliente = u"C0000001"_s;
    const TColDocumentoOrigem compras = dao().RetornaDevolucoesItem(filtro, 0);
    ASSERT_EQ(compras.size(), 1);
    EXPECT_EQ(compras.at(0)->TipoDocto, u"Nota Fiscal"_s);
    EXPECT_EQ(compras.at(0)->NumeroNf.trimmed(), u"300"_s);
}

TEST_F(TPedidocDaoImplTest, OrigensPorSerieOuLote)
{
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, STNFNAODESTACA, DEVVENDA) VALUES"
            " ('001', 'VENDA', 'N', 'N')"_s);
    auto venda = cabecalho(u"51"_s, u"00000100"_s);
    grava(venda);
    item(*venda, u"000001"_s, 1);
    item(*venda, u"000001"_s, 2);
    executa(u"UPDATE PEDIDOI SET QUANTIDADE = 2, CODTRIBUT = '00', CODCSOSN = '102',"
            " ALIQICM = 18, CSTIPI = '50', ALIQIPI = 5, CSTPIS = '01', ALIQPIS = 1.65,"
            " CSTCOFINS = '01', ALIQCOFINS = 7.6, VLRICMSST = 3 WHERE ID_ITEM = 2"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO)"
            " VALUES ('01', '000500', '1', '51', '00000100')"_s);
    auto cupom = cabecalho(u"56"_s, u"01000123"_s);
    grava(cupom);
    item(*cupom, u"000001"_s);
    executa(u"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0001', '000123')"_s);

    const auto busca = [&](const QString &pCodProd, const QString &pDocumentos) {
        return dao().RetornaDoctoOrigemPorSerieLote(u"00000001"_s, u"01"_s, pCodProd,
                                                    pDocumentos);
    };
    const TColDocumentoOrigem documentos =
        busca(QString(), u"5100000100, 5601000123, 5199999999"_s);
    ASSERT_EQ(documentos.size(), 2);
    const TDocumentoOrigem &nota = *documentos.at(0);
    EXPECT_EQ(nota.TipoDocto, u"Nota Fiscal"_s);
    EXPECT_EQ(nota.NumeroNf.trimmed(), u"000500"_s);
    ASSERT_EQ(nota.Itens->size(), 2);
    const TDocumentoOrigemItem &segundo = *nota.Itens->at(1);
    EXPECT_EQ(segundo.IdItem, 2);
    EXPECT_EQ(segundo.CodProd, u"000001"_s);
    EXPECT_FALSE(segundo.Produto.isEmpty());
    EXPECT_DOUBLE_EQ(segundo.Quantidade, 2);
    EXPECT_EQ(segundo.Imposto.ICMS.CST, u"00"_s);
    EXPECT_EQ(segundo.Imposto.ICMS.CSOSN, u"102"_s);
    EXPECT_DOUBLE_EQ(segundo.Imposto.ICMS.Aliquota, 18);
    EXPECT_DOUBLE_EQ(segundo.Imposto.ICMS.ValorICMSST, 3);
    EXPECT_EQ(segundo.Imposto.IPI.CST, u"50"_s);
    EXPECT_DOUBLE_EQ(segundo.Imposto.IPI.Aliquota, 5);
    EXPECT_DOUBLE_EQ(segundo.Imposto.PIS.Aliquota, 1.65);
    EXPECT_EQ(segundo.Imposto.COFINS.CST, u"01"_s);
    const TDocumentoOrigem &ecf = *documentos.at(1);
    EXPECT_EQ(ecf.TipoDocto, u"Cupom Fiscal"_s);
    EXPECT_EQ(ecf.TipoDocumentoECF, tdCupomFiscal);
    EXPECT_EQ(ecf.Cupom, u"000123"_s);
    EXPECT_EQ(ecf.Itens->size(), 1);

    EXPECT_TRUE(busca(u"000002"_s, u"5100000100"_s).isEmpty());
    executa(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s);
    EXPECT_TRUE(busca(QString(), u"5100000100"_s).isEmpty());
    EXPECT_TRUE(busca(QString(), QString()).isEmpty());
    // A quote in a document identity is a value like any other.
    EXPECT_TRUE(busca(QString(), u"5'OR'1'='1"_s).isEmpty());
}

} // namespace
