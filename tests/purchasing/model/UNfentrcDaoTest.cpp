#include "purchasing/model/UNfentrcDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TNfentrc nota(const QString &pNumero, const QString &pOriginal = QString())
{
    TNfentrc n;
    n.Codempresa = u"01"_s;
    n.Codfornec = u"F00001"_s;
    n.Numeronf = pNumero.leftJustified(10); // CHAR(10) comes back padded
    n.Numeronforiginal = pOriginal;
    return n;
}

TEST(TNfentrcDaoTest, IdaEVoltaDeTodasAsColunas)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    TNfentrc n = modeloPreenchido<TNfentrc>();
    n.Codempresa = u"01"_s;
    n.Codfornec = u"F00001"_s;
    n.Numeronf = u"0000012345"_s;
    ASSERT_TRUE(dao.FInsere(n));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"F00001"_s, u"0000012345"_s), n);

    // no date is written as 30/12/1899 and reads as none again
    n.Dt_emissao = QDateTime();
    n.Vencparc12 = QDateTime();
    ASSERT_TRUE(dao.FUpdate(n));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT DT_EMISSAO FROM NFENTRC"_s).value(0),
              u"30/12/1899"_s);
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"F00001"_s, u"0000012345"_s), n);

    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"F00001"_s, u"9"_s).has_value());
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"F00001"_s, u"0000012345"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"F00001"_s, u"0000012345"_s));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

TEST(TNfentrcDaoTest, ParcelasNasDozePosicoes)
{
    TNfentrc n;
    const TParcelas p(QString(), u"DUP-3"_s, QDateTime(QDate(2024, 5, 1), QTime(0, 0)), 150.5, 0);
    n.AtribuiParcela(3, p);
    EXPECT_EQ(n.Doctofornec03, u"DUP-3"_s);
    EXPECT_EQ(n.RetornaParcela(3).Valor, 150.5);
    EXPECT_EQ(n.RetornaParcela(3).DataVencimento, p.DataVencimento);

    const TNfentrc antes = n;
    n.AtribuiParcela(0, p);
    n.LimpaParcela(13);
    EXPECT_EQ(n, antes);
    const TParcelas fora = n.RetornaParcela(13);
    EXPECT_TRUE(fora.CodDocto.isEmpty());
    EXPECT_EQ(fora.Valor, 0.0);
    EXPECT_FALSE(fora.DataVencimento.isValid());

    n.LimpaParcela(3);
    EXPECT_EQ(n.RetornaParcela(3).Valor, 0.0);
    EXPECT_TRUE(n.Doctofornec03.isEmpty());
}

TEST(TNfentrcDaoTest, LeiturasPorCondicaoEPosicao)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    ASSERT_TRUE(dao.FInsereColecao({nota(u"123"_s, u"123"_s), nota(u"123A"_s, u"123"_s),
                                    nota(u"99"_s, u"99"_s)}));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 3);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"NUMERONFORIGINAL = :N"_s).Valor(u"N"_s, u"123"_s))
                  ->size(),
              2);
    const TCondicao ordem(u"WHERE CODEMPRESA = :E ORDER BY NUMERONF"_s);
    EXPECT_EQ(dao.retornaPorPosicao(TCondicao(ordem).Valor(u"E"_s, u"01"_s), 2)->Numeronf.trimmed(),
              u"123A"_s);
    EXPECT_FALSE(dao.retornaPorPosicao(TCondicao(ordem).Valor(u"E"_s, u"01"_s), 4).has_value());
    EXPECT_EQ(dao.FRetorna(TCondicao(u"ORDER BY NUMERONF DESC"_s))->Numeronf.trimmed(), u"99"_s);

    EXPECT_EQ(dao.UltimaNfMesmoNum(u"01"_s, u"123"_s, u"F00001"_s), u"123A"_s);
    EXPECT_EQ(dao.UltimaNfMesmoNum(u"01"_s, u"0123"_s, u"F00001"_s), u"123A"_s);
    EXPECT_EQ(dao.UltimaNfMesmoNum(u"01"_s, u"124"_s, u"F00001"_s), QString());

    // the second key does not exist: false, and the third is not tried
    TNfentrc a = nota(u"123"_s), b = nota(u"777"_s), c = nota(u"99"_s);
    a.Obslivrofiscal = b.Obslivrofiscal = c.Obslivrofiscal = u"alterada"_s;
    EXPECT_FALSE(dao.FUpdateColecao({a, b, c}));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"F00001"_s, u"123"_s)->Obslivrofiscal, u"alterada"_s);
    EXPECT_TRUE(dao.FRetorna(u"01"_s, u"F00001"_s, u"99"_s)->Obslivrofiscal.isEmpty());

    EXPECT_THROW(dao.FInsere(a), EBase);
    try {
        dao.FInsere(a);
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Ocorreu um erro ao tentar inserir os dados da TNfentrcDao.\rMotivo: "_s));
    }
}

TEST(TNfentrcDaoTest, ChaveFlagEXmlImportado)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    TNfentrc n = nota(u"500"_s);
    ASSERT_TRUE(dao.FInsere(n));
    n.Chavenfe = u"35240100000000000191550010000005001000005008"_s;
    EXPECT_TRUE(dao.UpdateChaveAcesso(n));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"F00001"_s, u"500"_s)->Chavenfe, n.Chavenfe);

    EXPECT_FALSE(dao.AtualizaFlagExclusaoPISCOFINS(u"01"_s, u" "_s, u"500"_s, 1));
    EXPECT_TRUE(dao.AtualizaFlagExclusaoPISCOFINS(u"01"_s, u"F00001"_s, u"500"_s, 1));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"F00001"_s, u"500"_s)->FlagExcluiICMSPisCofins, 1);

    EXPECT_FALSE(dao.ExcluiNfeXmlImportada(u"01"_s, u"500"_s, u"F00001"_s));
    banco.Executa(u"INSERT INTO NFEIMPORTADAS (CODEMPRESA, CODFORNEC, NUMERONF, CODPEDIDO, NUMNF, "
                  "SERIENF) VALUES ('01', 'F00001', '500', '1', '500', '1')"_s);
    EXPECT_TRUE(dao.ExcluiNfeXmlImportada(u"01"_s, u"500"_s, u"F00001"_s));
}

TEST(TNfentrcDaoTest, DocumentoAgrupadoEmFatura)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    TNfentrc n = nota(u"600"_s);
    n.Numord = u"000000000600"_s;
    ASSERT_TRUE(dao.FInsere(n));
    EXPECT_FALSE(dao.ExisteDocumentoAgrupado(u"01"_s, u"F00001"_s, u"600"_s));
    banco.Executa(u"INSERT INTO DOCUPAGFATURA (CODEMPRESA, CODFORNEC, NUMORD, TIPODOCTO, "
                  "CODDOCTO, FATURA) VALUES ('01', 'F00001', '000000000600', 'NF', '600-1', "
                  "'F0000001')"_s);
    EXPECT_TRUE(dao.ExisteDocumentoAgrupado(u"01"_s, u"F00001"_s, u"600"_s));
}

TEST(TNfentrcDaoTest, MarcasDePreEntrada)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    const QString chave = u"35240100000000000191550010000007001000007001"_s;
    TNfentrc n = nota(u"700"_s);
    n.Chavenfe = chave;
    n.Pre_Entrada = 1;
    n.Origem_Nota_Pre_Entrada = 1;
    ASSERT_TRUE(dao.FInsere(n));

    EXPECT_EQ(dao.VerificaNotaComPreEntrada(u"01"_s, chave), 1);
    EXPECT_EQ(dao.VerificaNotaComPreEntrada(u" "_s, chave), 0);
    EXPECT_TRUE(dao.VerificaNotaJaImportada(u"01"_s, chave));
    EXPECT_FALSE(dao.VerificaNotaJaImportada(u"02"_s, chave));
    EXPECT_FALSE(dao.VerificaSeJaBaixouPreEntrada(u"01"_s, chave));

    EXPECT_TRUE(dao.AtualizaNotaPreEntrada(u"01"_s, u"F00001"_s, u"700"_s, 0));
    EXPECT_FALSE(dao.AtualizaNotaPreEntrada(u"01"_s, u"F00001"_s, u"701"_s, 0));
    EXPECT_TRUE(dao.VerificaSeJaBaixouPreEntrada(u"01"_s, chave));
    const QDateTime entrada(QDate(2024, 6, 3), QTime(0, 0));
    EXPECT_TRUE(dao.AtualizaDataEntradaNotaPre(u"01"_s, u"F00001"_s, u"700"_s, entrada));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"F00001"_s, u"700"_s)->Dt_entrada, entrada);

    banco.Executa(u"UPDATE NFENTRC SET PRE_ENTRADA = NULL, ORIGEM_NOTA_PRE_ENTRADA = 0"_s);
    EXPECT_EQ(dao.VerificaNotaComPreEntrada(u"01"_s, chave), 0);
    EXPECT_FALSE(dao.VerificaSeJaBaixouPreEntrada(u"01"_s, chave));
}

TEST(TNfentrcDaoTest, BancoSemColunaDePreEntradaLeZero)
{
    TBancoModelo banco;
    const TNfentrcDao dao(banco.Conexao());
    TNfentrc n = nota(u"800"_s);
    n.Pre_Entrada = 3;
    ASSERT_TRUE(dao.FInsere(n));
    banco.Executa(u"ALTER TABLE NFENTRC DROP PRE_ENTRADA"_s);
    const std::optional<TNfentrc> lida = dao.FRetorna(u"01"_s, u"F00001"_s, u"800"_s);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Pre_Entrada, 0);
}

/// Two receipts of supplier F00001 (customer C0000001): 100/series 1 with 10 units, all
/// returned, and 200/series 01 with 5 units, 2 returned.
void origens(TBancoModelo &pBanco)
{
    const TNfentrcDao dao(pBanco.Conexao());
    TNfentrc a = nota(u"100"_s, u"100"_s), b = nota(u"200"_s, u"200"_s);
    a.Serie = u"1"_s;
    b.Serie = u"01"_s;
    a.Codoper = b.Codoper = u"001"_s;
    a.Modelo = b.Modelo = u"55"_s;
    a.Dt_emissao = b.Dt_emissao = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    a.Dt_entrada = b.Dt_entrada = QDateTime(QDate(2024, 3, 12), QTime(0, 0));
    ASSERT_TRUE(dao.FInsereColecao({a, b}));
    pBanco.Executa(
        {u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('C0000001', 'CLIENTE DO FORNECEDOR')"_s,
         u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F00001', 'FORN', "
         "'C0000001')"_s,
         u"INSERT INTO CDOPERC (CODOPER, DEVCMP, STNFNAODESTACA) VALUES ('001', 'N', 'N')"_s,
         u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
         "INTEIRO, QUANTIDADE, QTDUNIDSAIDA) VALUES ('01', '100', 'F00001', 'P00001', '0000', 1, "
         "0, 10, 10)"_s,
         u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
         "INTEIRO, QUANTIDADE, QTDUNIDSAIDA) VALUES ('01', '200', 'F00001', 'P00001', '0000', 1, "
         "0, 5, 5)"_s,
         u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
         "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', 'D', '1', 'P00001', '0000', "
         "1, 1, '0000', 'G', '100', '1', '51', 1, 10)"_s,
         u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
         "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', 'D', '2', 'P00001', '0000', "
         "1, 1, '0000', 'G', '200', '01', '51', 1, 2)"_s});
}

TEST(TNfentrcDaoTest, NotasDeOrigemDasDevolucoes)
{
    TBancoModelo banco;
    origens(banco);
    const TNfentrcDao dao(banco.Conexao());
    const QString e = u"01"_s, cli = u"C0000001"_s;
    EXPECT_TRUE(dao.ExisteDocumento(u"200"_s, u"01"_s, u"P00001"_s, u"0000"_s, e, cli, false));
    EXPECT_FALSE(dao.ExisteDocumento(u"200"_s, u"1"_s, QString(), QString(), e, cli, false));
    EXPECT_FALSE(dao.ExisteDocumento(u"200"_s, QString(), QString(), QString(), e, u"X"_s, false));
    EXPECT_TRUE(dao.ExisteDocumento(u"200"_s, QString(), QString(), QString(), e, u"X"_s, true));
    EXPECT_DOUBLE_EQ(
        dao.QuantidadeNotaOrigem(u"200"_s, u"9"_s, u"P00001"_s, u"0000"_s, e, cli, false, 0), 5.0);
    EXPECT_DOUBLE_EQ(
        dao.QuantidadeNotaOrigem(u"200"_s, QString(), u"P00001"_s, u"0000"_s, e, cli, false, 2),
        0.0);
    EXPECT_TRUE(dao.ExisteProdutoNotaOrigem(u"P00001"_s, u"0000"_s, cli, e, u"100"_s, u"9"_s));
    EXPECT_FALSE(dao.ExisteProdutoNotaOrigem(u"P00002"_s, u"0000"_s, cli, e, u"100"_s, QString()));
}

TEST(TNfentrcDaoTest, NotasComSaldoADevolver)
{
    TBancoModelo banco;
    origens(banco);
    const TNfentrcDao dao(banco.Conexao());
    TSelecaoDoctoOrigemFiltro filtro;
    filtro.CodEmpresa = u"01"_s;
    filtro.CodCliente = u"C0000001"_s;

    // the fully returned receipt 100 is left out; no period without DataIni
    TColDocumentoOrigem docs = dao.RetornaDevolucoesItem(filtro, 0, true);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs.first()->NUMNF.trimmed(), u"200"_s);
    EXPECT_EQ(docs.first()->Tipo, u"51"_s);
    EXPECT_EQ(docs.first()->NomeCliente, u"CLIENTE DO FORNECEDOR"_s);
    EXPECT_TRUE(!docs.first()->Itens || docs.first()->Itens->isEmpty());

    // series "1" also finds series "01"
    filtro.Documento = u"200"_s;
    filtro.ComplDocumento = u"1"_s;
    EXPECT_EQ(dao.RetornaDevolucoesItem(filtro, 0, true).size(), 1);
    filtro.ComplDocumento = u"2"_s;
    EXPECT_TRUE(dao.RetornaDevolucoesItem(filtro, 0, true).isEmpty());

    // a period applies only with a start date
    filtro.Documento.clear();
    filtro.DataIni = QDateTime(QDate(2024, 3, 11), QTime(0, 0));
    filtro.DataFim = QDateTime(QDate(2024, 3, 31), QTime(0, 0));
    EXPECT_TRUE(dao.RetornaDevolucoesItem(filtro, 0, true).isEmpty()); // issued on the 10th
    filtro.TipoData = 1;                                                 // by entry: the 12th
    EXPECT_EQ(dao.RetornaDevolucoesItem(filtro, 0, true).size(), 1);

    filtro.CodCliente = u"OUTRO"_s;
    EXPECT_TRUE(dao.RetornaDevolucoesItem(filtro, 0, true).isEmpty());
    filtro.ClienteFilial = true;
    EXPECT_EQ(dao.RetornaDevolucoesItem(filtro, 0, true).size(), 1);
}

/// Receipt 300 of supplier F00001 brought product P00001 by lots (L1: 6 units, 1 written off,
/// 2 returned; L2: 4 units, all written off) and product P00002 by serial (SN1).
void origensPorSerieLote(TBancoModelo &pBanco)
{
    TNfentrc n = nota(u"300"_s, u"300"_s);
    n.Serie = u"1"_s;
    n.Codoper = u"001"_s;
    n.Modelo = u"55"_s;
    n.Dt_emissao = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    ASSERT_TRUE(TNfentrcDao(pBanco.Conexao()).FInsere(n));
    const QString item = u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, "
                         "CODGRADE, ID_ITEM, INTEIRO, QUANTIDADE, QTDUNIDSAIDA, PRECONF, "
                         "UNIDADEENT, CODTRIBUT, ALIQICM, CFOP) VALUES ('01', '300', 'F00001', "
                         "'%1', '0000', %2, 0, %3, %3, 12.5, 'UN', '000', 18, '1102')"_s;
    const QString lote = u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                         "CODLOTE, NUMDOCORIG, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', "
                         "'F00001', '300', 'P00001', '%1', '', %2, %3)"_s;
    const QString loteNota = u"INSERT INTO NFENTRILOTES (CODEMPRESA, NUMERONF, CODFORNEC, "
                             "CODPROD, CODGRADE, ID_ITEM, CODLOTE, NUMDOCORIG, QUANTIDADE) VALUES "
                             "('01', '300', 'F00001', 'P00001', '0000', 1, '%1', '', %2)"_s;
    pBanco.Executa(
        {u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('C0000001', 'CLIENTE DO FORNECEDOR')"_s,
         u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F00001', 'FORN', "
         "'C0000001')"_s,
         u"INSERT INTO CDOPERC (CODOPER, DEVCMP, STNFNAODESTACA) VALUES ('001', 'N', 'N')"_s,
         u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, CONTROLESERIE) VALUES "
         "('P00001', 'POR LOTE', 'S', 'N')"_s,
         u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, CONTROLESERIE) VALUES "
         "('P00002', 'POR SERIE', 'N', 'S')"_s,
         item.arg(u"P00001"_s).arg(1).arg(10), item.arg(u"P00002"_s).arg(2).arg(1),
         lote.arg(u"L1"_s).arg(6).arg(1), lote.arg(u"L2"_s).arg(4).arg(4),
         loteNota.arg(u"L1"_s).arg(6), loteNota.arg(u"L2"_s).arg(4),
         u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
         "SEQUENCIA) VALUES ('SN1', 'P00002', '01', '01', '300', 'F00001', 1)"_s,
         u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
         "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', 'D', '9', 'P00001', '0000', "
         "1, 1, 'L1', 'L', '300', '1', '51', 1, 2)"_s});
}

TEST(TNfentrcDaoTest, NotasDeOrigemPorLoteOuSerie)
{
    TBancoModelo banco;
    origensPorSerieLote(banco);
    const TNfentrcDao dao(banco.Conexao());
    const QString cli = u"C0000001"_s, e = u"01"_s;

    // lot L1: 6 on the invoice, 1 written off, 2 already returned
    TColDocumentoOrigem docs =
        dao.RetornaDoctoOrigemPorSerieLote(cli, e, QString(), u"L"_s, {u"L1"_s}, {u"300"_s}, true);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs.first()->Tipo, u"51"_s);
    ASSERT_EQ(docs.first()->Itens->size(), 1);
    const auto item = docs.first()->Itens->first();
    EXPECT_EQ(item->SerieLote, u"L1"_s);
    EXPECT_EQ(item->TipoEstoque, u"L"_s);
    EXPECT_DOUBLE_EQ(item->Quantidade, 3.0);
    EXPECT_DOUBLE_EQ(item->PrecoUnit, 12.5);
    EXPECT_EQ(item->Produto, u"POR LOTE"_s);
    EXPECT_EQ(item->Imposto.CFOP, u"1102"_s);
    EXPECT_DOUBLE_EQ(item->Imposto.ICMS.Aliquota, 18.0);

    // lot L2 is all written off: the document stays, without items
    docs = dao.RetornaDoctoOrigemPorSerieLote(cli, e, QString(), u"L"_s, {u"L2"_s}, {u"300"_s},
                                              true);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(docs.first()->Itens->isEmpty());

    // a serial brings one unit
    docs = dao.RetornaDoctoOrigemPorSerieLote(cli, e, QString(), u"S"_s, {u"SN1"_s}, {u"300"_s},
                                              true);
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs.first()->Itens->size(), 1);
    EXPECT_EQ(docs.first()->Itens->first()->SerieLote, u"SN1"_s);
    EXPECT_DOUBLE_EQ(docs.first()->Itens->first()->Quantidade, 1.0);

    EXPECT_TRUE(dao.RetornaDoctoOrigemPorSerieLote(u"OUTRO"_s, e, QString(), u"S"_s, {u"SN1"_s},
                                                   {u"300"_s}, true)
                    .isEmpty());
    EXPECT_TRUE(dao.RetornaDoctoOrigemPorSerieLote(cli, e, QString(), u"S"_s, {u"SN1"_s}, {},
                                                   true)
                    .isEmpty());
}

} // namespace

