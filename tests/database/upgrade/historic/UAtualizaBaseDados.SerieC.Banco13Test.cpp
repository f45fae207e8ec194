#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TPassoBanco13 = void (TAtualizaBaseDados::*)(const QString &, bool);

struct TPassoDaSerieBanco13
{
    const char16_t *chave;
    TPassoBanco13 passo;
};
const TPassoDaSerieBanco13 g_passosBanco13[] = {
    {u"ATUALIZANDO BANCO 11.09A", &TAtualizaBaseDados::pAtualizaScript1109A},
    {u"ATUALIZANDO BANCO 11.11", &TAtualizaBaseDados::pAtualizaScript1111},
    {u"ATUALIZANDO BANCO 11.12", &TAtualizaBaseDados::pAtualizaScript1112},
    {u"ATUALIZANDO BANCO 13.05", &TAtualizaBaseDados::pAtualizaScript1305},
    {u"ATUALIZANDO BANCO 13.11", &TAtualizaBaseDados::pAtualizaScript1311},
};

QString contaScriptsBanco13(const QString &pChave)
{
    return u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s;
}

/// The columns of a key or index, in order, joined by ",".
QString camposDeBanco13(const QString &pNome)
{
    return u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
           u"RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = COALESCE((SELECT RDB$INDEX_NAME FROM "
           u"RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '%1'), '%1') ORDER BY "
           u"RDB$FIELD_POSITION)"_s.arg(pNome);
}

class TPassosBanco13Test : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    /// Runs one step again, as a pending step runs; its reported failures go to erros.
    void executaPasso(const QString &pChave, TPassoBanco13 pPasso)
    {
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s);
        TAtualizaBaseDados atualiza(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        (atualiza.*pPasso)(pChave, true);
        EXPECT_EQ(consulta(contaScriptsBanco13(pChave)), QStringList{u"1"_s});
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPassosBanco13Test, BancoNovoGravaCadaPassoUmaVezESegundaExecucaoNaoMuda)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const TPassoDaSerieBanco13 &p : g_passosBanco13) {
        SCOPED_TRACE(QString::fromUtf16(p.chave).toStdString());
        EXPECT_EQ(consulta(contaScriptsBanco13(QString::fromUtf16(p.chave))), QStringList{u"1"_s});
    }
    esperaSegundaAtualizacaoSemMudanca();
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassosBanco13Test, ColunasChavesEGeradoresDosPassos)
{
    struct Coluna
    {
        const char *coluna;   // TABLE.COLUMN
        const char *esperado; // domain|NOT NULL flag|default
    };
    const Coluna colunas[] = {
        {"PROJETOC.CODPROJ", "INTEIRO|1|DEFAULT '0'"},
        {"PROJETOC.OBSERVACAO", "BLOB50|0|"},
        {"PROJETOI.TIPOOPERACAO", "VARCHAR1|0|"},
        {"PROJETOI.CODFORNEC", "VARCHAR6|0|"},
        {"PARAREC.FINANCCLIENTETODASFILIAIS", "VARCHAR1|0|DEFAULT 'N'"},
        {"FECHAMENTOCHECKOUT.USUARIO", "VARCHAR10|0|"},
        {"CUSTOGERENCIAL.CODGRADE", "CHAR4|1|"},
        {"PARARENTABILIDADE.TIPOCUSTO", "INTEIRO|0|DEFAULT '1'"},
        {"PARAMREM.MODELO", "INTEIRO|0|DEFAULT '1'"},
        {"PARAVEN2.ESTOQUENEGATIVONAPRODUCAO", "VARCHAR1|0|DEFAULT 'N'"},
        {"PARAWEB.SERVPORTABILIDADE", "VARCHAR6|0|DEFAULT 'ST0075'"},
        {"MEUMENU.OPCAOMENU", "VARCHAR8|1|"},
        {"PARAFAT.PRAZOSSEMPARCELAS", "VARCHAR500|0|"},
        {"LEIAUTECAMPOS.ATUALIZA", "CHAR1|0|DEFAULT 'N'"},
        {"LEIAUTECAMPOS.POSICAOFIM", "INTEIRO|0|DEFAULT '0'"},
        {"PREVISAOFLUXO.DATAREFERENCIA", "DATA|1|"},
        {"OCORRENCIADECOBRANCA.COMPLEMENTO", "BLOB50|0|"},
        {"COBRADOR.COMISSAO", "NUMERICO|0|"},
        {"GUIAPURAICMS.REFERENCIA", "VARCHAR6|0|"},
        {"COMANDAC.NUMCUPOM", "VARCHAR6|0|"},
        {"COMANDAI.PRECOUNIT", "NUMERICO|1|"},
        {"NFENTRI.SEQUENCIADIGITACAO", "INTEIRO|0|DEFAULT '0'"},
        {"ECOM_PRODUTO.GARANTIA", "VARCHAR24|0|"},
        {"ECOM_DADOSCARACTGRUPO.DESCRICAO", "VARCHAR128|1|"},
        {"COMPCLIEECOM.CEPENT", "VARCHAR8|0|"},
        {"ITENSTROCAPEDIDO.PRECO", "NUMERICO|0|DEFAULT '0'"},
        {"PARANFE.VERSAOPROCDISTXML", "VARCHAR10|0|"},
        {"AJUDANTES.BLOQUEADO", "VARCHAR1|1|"},
        {"TRANSPORTEC.CODAJUDANTE", "INTEIRO|0|"},
        // A database made from the current dictionary keeps the later forms of these columns.
        {"LISTASERVICOSNFSE.DESCRICAOLISTASERVICO", "VARCHAR500|0|"},
        {"PLANOSFINANC.COEFICIENTEMAIS150", "NUMERICO|0|DEFAULT '0'"},
        {"TABPDV2.SOIMPRIMENAPRIMEIRA", "VARCHAR1|0|"},
    };
    for (const Coluna &coluna : colunas) {
        SCOPED_TRACE(coluna.coluna);
        const QStringList partes = QString::fromUtf8(coluna.coluna).split(u'.');
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE, COALESCE(RDB$NULL_FLAG, 0), "
                           u"CAST(RDB$DEFAULT_SOURCE AS VARCHAR(100)) FROM RDB$RELATION_FIELDS "
                           u"WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'"_s.arg(
                               partes[0], partes[1])),
                  QStringList{QString::fromUtf8(coluna.esperado)});
    }
    struct Chave
    {
        const char *nome;
        const char *campos;
    };
    const Chave chaves[] = {
        {"PK_PROJETOC", "CODEMPRESA,CODPROJ"},
        {"PROJETOI_IDX1", "CODPROJ,SEQUENCIAL"},
        {"PK_FECHAMENTOCHECKOUT", "CODEMPRESA,DATAFECHAMENTO"},
        {"PK_CUSTOGERENCIAL", "CODEMPRESA,CODPROD,CODGRADE,DATA"},
        {"ORCCABE_IDX2", "CODEMPRESA,TIPOPEDIDOIMPORTADO,CODPEDIDOIMPORTADO"},
        {"PK_CONVENCEFAT", "CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CONVENIO,MATRICULA"},
        {"PK_MEUMENU", "USUARIO,SISTEMAC,OPCAOMENU"},
        {"COMPLNFE_IDX1", "STATUS"},
        {"PK_LEIAUTECAMPOS", "IDLEIAUTECAMPOS"},
        {"PK_OCORRENCIADECOBRANCA", "CODCLIENTE,DTACIONAMENTO,HORAACIONAMENTO"},
        {"PK_GUIAPURAICMS", "CODEMPRESA,NUMEROGUIA"},
        {"MOVIREC_IDX2", "ORDEMLIQRECEBER"},
        {"PK_COMANDAC", "CODEMPRESA,CODVENDA"},
        {"FK_REFERENCIA_COMANDAC", "CODEMPRESA,REFERENCIA"},
        {"IDX_GRADE_COMANDAI", "CODEMPRESA,CODVENDA,CODGRADE"},
        {"UNQ_ECOM_DADOSCARACTGRUPO_CGPRD", "CODCARACTEGRUPO,CODPROD,DESCRICAO"},
        {"FK_ECOM_PRODUTO_PRODUTO", "CODPROD"},
        {"PK_ITENSTROCAPEDIDO",
         "CODPEDIDO,TIPOPEDIDO,CODEMPRESA,CODCLIENTE,CODPRODTROCA,CODPRODPEDIDO"},
        {"PK_AJUDANTES", "CODAJUDANTE"},
        // A database made from the current dictionary keeps the later forms of these keys.
        {"PK_NFENTRIICMSST", "CODEMPRESA,NUMERONF,CODFORNEC,CODPROD,CODGRADE,ID_ITEM"},
        {"PK_LISTASERVICOSNFSE", "CODIGOATIVIDADE,CODIGOLISTASERVICO,CODMUNICIPIO"},
    };
    for (const Chave &chave : chaves) {
        SCOPED_TRACE(chave.nome);
        EXPECT_EQ(consulta(camposDeBanco13(QString::fromUtf8(chave.nome))),
                  QStringList{QString::fromUtf8(chave.campos)});
    }
    for (const char *gerador :
         {"G_PROJETOC", "G_PROJETOI", "GEN_MOVPRODUCAO_NUMREG", "GEN_ID_ENTREGA_C",
          "GEN_ID_ENTREGA_I", "G_ORDEMINTEG", "GEN_IDLEIAUTE", "GEN_IDLEIAUTECAMPOS", "G_NUMERORPS",
          "G_LOTENFSE"}) {
        SCOPED_TRACE(gerador);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '"_s
                           + QString::fromUtf8(gerador) + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(consulta(u"SELECT CAST(RDB$DESCRIPTION AS VARCHAR(60)) FROM RDB$RELATION_FIELDS "
                       u"WHERE RDB$RELATION_NAME = 'PRODUTO' AND RDB$FIELD_NAME IN ('CODPROD', "
                       u"'CFOPFORAUF') ORDER BY RDB$FIELD_NAME"_s),
              (QStringList{u"CFOP Fora Estado"_s, u"Código Produto"_s}));
}

namespace {
/// Order 00000001 of customer 00000001 in branch 01 with the header values given (SQL values)
/// and one item per "quantity|unit price|discount|cancelled" entry.
void pedido(TBancoModelo &pBanco, const QString &pPercentual, const QString &pValor,
            const QString &pAcrescimo, const QStringList &pItens)
{
    pBanco.Executa({u"DELETE FROM PEDIDOI"_s, u"DELETE FROM PEDIDOC"_s,
                    u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                    u"DESCONTOPERC, DESCONTOVLR, VLRACRESCIMO) VALUES ('01', '55', '00000001', "
                    u"'00000001', %1, %2, %3)"_s.arg(pPercentual, pValor, pAcrescimo)});
    int sequencia = 0;
    for (const QString &item : pItens) {
        const QStringList v = item.split(u'|');
        ++sequencia;
        pBanco.Executa(
            u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
            u"CODPROD, CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, "
            u"QUANTIDADE, PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR, CANCELADO) VALUES "
            u"('01', '55', '00000001', '00000001', '%1', '0000', '', '', %2, %2, 0, "
            u"%3, %4, %5, 0, '%6')"_s.arg(QString::number(sequencia).rightJustified(6, u'0'))
                .arg(sequencia)
                .arg(v[0], v[1], v[2], v[3]));
    }
    pBanco.Executa(u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI ('01', '55', '00000001', "
                   u"'00000001')"_s);
}

/// The header's total, then the items' apportioned totals, in cents.
const QString g_totais =
    u"SELECT 'C' || CAST(TOTALPEDIDO * 100 AS INTEGER) FROM PEDIDOC UNION ALL SELECT T FROM "
    u"(SELECT CAST(CAST(TOTALRATEADO * 100 AS INTEGER) AS VARCHAR(20)) AS T, SEQUENCIA FROM "
    u"PEDIDOI ORDER BY SEQUENCIA)"_s;
} // namespace

TEST_F(TPassosBanco13Test, TotalizacaoDoPedidoDoPassoEBancoNovoTerminaComAAtual)
{
    // A new database ends with the current totals: a cancelled item counts for nothing.
    pedido(banco, u"0"_s, u"0"_s, u"0"_s, {u"1|40|0|N"_s, u"1|60|0|S"_s});
    EXPECT_EQ(consulta(g_totais), (QStringList{u"C4000"_s, u"4000"_s, QString()}));

    executaPasso(u"ATUALIZANDO BANCO 13.05"_s, &TAtualizaBaseDados::pAtualizaScript1305);
    EXPECT_EQ(erros, QStringList());
    struct Caso
    {
        const char *nome;
        const char *percentual, *valor, *acrescimo; // SQL values of the header
        QStringList itens;
        QStringList totais; // header first, then the items
    };
    const Caso casos[] = {
        {"descontos e acrescimo rateados",
         "10",
         "5",
         "2",
         {u"1|40|0|N"_s, u"2|35|5|N"_s},
         {u"C8700"_s, u"3480"_s, u"5220"_s}},
        {"sem descontos",
         "NULL",
         "NULL",
         "NULL",
         {u"1|40|0|N"_s, u"1|60|0|N"_s},
         {u"C10000"_s, u"4000"_s, u"6000"_s}},
        // This release counts every item, cancelled or not.
        {"item cancelado conta",
         "0",
         "0",
         "0",
         {u"1|40|0|N"_s, u"1|60|0|S"_s},
         {u"C10000"_s, u"4000"_s, u"6000"_s}},
        {"itens sem valor", "10", "5", "2", {u"1|0|0|N"_s}, {u"C-300"_s, u"0"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        pedido(banco, QString::fromUtf8(caso.percentual), QString::fromUtf8(caso.valor),
               QString::fromUtf8(caso.acrescimo), caso.itens);
        EXPECT_EQ(consulta(g_totais), caso.totais);
        EXPECT_EQ(consulta(u"SELECT DISTINCT FLAGINTEGRACAO FROM PEDIDOI"_s),
                  QStringList{QString()});
    }
}

TEST_F(TPassosBanco13Test, DescontoDaNotaRateadoEGeradoresDeEntregaNoMaiorId)
{
    banco.Executa({u"DELETE FROM NFSAIDI"_s, u"DELETE FROM NFSAIDC"_s, u"DELETE FROM ENTREGAI"_s,
                   u"DELETE FROM ENTREGAC"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DESCONTOVLR) VALUES ('01', "
                   u"'00000001', '1', 10)"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                   u"QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000001', '1', "
                   u"'000001', '0000', 1, 3, 10, 0)"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                   u"QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000001', '1', "
                   u"'000002', '0000', 2, 1, 75, 5)"_s,
                   u"INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA) VALUES (7, '01')"_s,
                   u"SET GENERATOR GEN_ID_ENTREGA_C TO 50"_s,
                   u"SET GENERATOR GEN_ID_ENTREGA_I TO 3"_s});
    executaPasso(u"ATUALIZANDO BANCO 13.05"_s, &TAtualizaBaseDados::pAtualizaScript1305);
    EXPECT_EQ(erros, QStringList());
    banco.Executa(u"EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI ('01', '00000001', '1')"_s);
    EXPECT_EQ(consulta(u"SELECT CAST(DESCRATEADO AS NUMERIC(15, 2)) FROM NFSAIDI ORDER BY "
                       u"ID_ITEM"_s),
              (QStringList{u"3"_s, u"7"_s}));
    // Aligned with the rows, also downwards; no deliveries, zero.
    EXPECT_EQ(consulta(u"SELECT GEN_ID(GEN_ID_ENTREGA_C, 0), GEN_ID(GEN_ID_ENTREGA_I, 0) FROM "
                       u"RDB$DATABASE"_s),
              QStringList{u"0|7"_s});
}

TEST_F(TPassosBanco13Test, DataDoConhecimentoDeFreteVemDaEmissao)
{
    // The incoming invoice before the step: no freight document date, no trigger.
    banco.Executa({u"DROP TRIGGER NFENTRC_BI_DT_CONHECFRETE"_s});
    const QString nota = u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, "
                         u"DT_CONHECFRETE) VALUES ('01', '000001', '%1', '2013-05-02', %2)"_s;
    banco.Executa({u"DELETE FROM NFENTRC"_s, nota.arg(u"1"_s, u"NULL"_s),
                   nota.arg(u"2"_s, u"'2013-05-10'"_s)});
    executaPasso(u"ATUALIZANDO BANCO 13.05"_s, &TAtualizaBaseDados::pAtualizaScript1305);
    EXPECT_EQ(erros, QStringList());
    banco.Executa(nota.arg(u"3"_s, u"NULL"_s));
    EXPECT_EQ(consulta(u"SELECT NUMERONF, EXTRACT(DAY FROM DT_CONHECFRETE) FROM NFENTRC ORDER BY "
                       u"NUMERONF"_s),
              (QStringList{u"1|2"_s, u"2|10"_s, u"3|2"_s}));
}

TEST_F(TPassosBanco13Test, CustoGerencialGuardaOUltimoPrecoDoDia)
{
    const QString custos =
        u"SELECT CODPROD, EXTRACT(DAY FROM DATA), PRECOCUSTO FROM CUSTOGERENCIAL ORDER BY CODPROD, DATA"_s;
    const QString hoje = QString::number(QDate::currentDate().day());
    banco.Executa({u"DELETE FROM CUSTOGERENCIAL"_s, u"DELETE FROM COMPPROD"_s,
                   u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES "
                   u"('000001', '01', '0000', 10)"_s});
    // An empty table starts from the cost prices of the day of the upgrade ...
    executaPasso(u"ATUALIZANDO BANCO 11.11"_s, &TAtualizaBaseDados::pAtualizaScript1111);
    EXPECT_EQ(consulta(custos), QStringList{u"000001|"_s + hoje + u"|10"_s});
    // ... and one that holds rows is not filled again.
    banco.Executa(
        {u"DELETE FROM CUSTOGERENCIAL"_s,
         u"INSERT INTO CUSTOGERENCIAL VALUES ('01', '000009', '0000', '2011-11-01', 1)"_s});
    executaPasso(u"ATUALIZANDO BANCO 11.11"_s, &TAtualizaBaseDados::pAtualizaScript1111);
    EXPECT_EQ(consulta(custos), QStringList{u"000009|1|1"_s});

    executaPasso(u"ATUALIZANDO BANCO 11.12"_s, &TAtualizaBaseDados::pAtualizaScript1112);
    EXPECT_EQ(erros, QStringList());
    banco.Executa(u"DELETE FROM CUSTOGERENCIAL"_s);
    struct Caso
    {
        const char *nome;
        QString comando;
        QStringList custos;
    };
    const QString preco = u"UPDATE COMPPROD SET PRECOCUSTO = %1 WHERE CODPROD = '000001'"_s;
    const Caso casos[] = {
        {"primeira gravacao do dia", preco.arg(u"12"_s), {u"000001|"_s + hoje + u"|12"_s}},
        {"segunda gravacao fica com o ultimo",
         preco.arg(u"13"_s),
         {u"000001|"_s + hoje + u"|13"_s}},
        {"outra coluna grava o mesmo preco",
         u"UPDATE COMPPROD SET ESTOQUEDISPONIVEL = 5 WHERE CODPROD = '000001'"_s,
         {u"000001|"_s + hoje + u"|13"_s}},
        {"sem preco grava zero", preco.arg(u"NULL"_s), {u"000001|"_s + hoje + u"|0"_s}},
        {"outro dia outra linha",
         u"EXECUTE PROCEDURE PGRAVACUSTOGERENCIAL ('01', '000001', '0000', '2030-01-02', 7)"_s,
         {u"000001|"_s + hoje + u"|0"_s, u"000001|2|7"_s}},
        {"produto novo",
         u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
         u"VALUES ('000002', '01', '0000', 4)"_s,
         {u"000001|"_s + hoje + u"|0"_s, u"000001|2|7"_s, u"000002|"_s + hoje + u"|4"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(caso.comando);
        EXPECT_EQ(consulta(custos), caso.custos);
    }
}

TEST_F(TPassosBanco13Test, ItemDeCompraAlteradoMoveAQuantidadeEmAberto)
{
    executaPasso(u"ATUALIZANDO BANCO 11.09A"_s, &TAtualizaBaseDados::pAtualizaScript1109A);
    EXPECT_EQ(erros, QStringList());
    const QString saldo = u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, "
                          u"QUANTIDADECOMPRADA) VALUES ('%1', '01', '0000', %2)"_s;
    // The item before the products' rows, so that the insert trigger of step 19.07 leaves the
    // quantities as given.
    banco.Executa({u"DELETE FROM OCITENS"_s, u"DELETE FROM COMPPROD"_s,
                   u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                   u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000001', '01', '000001', "
                   u"'P', '0000', '2011-09-01', 10, 4)"_s,
                   saldo.arg(u"000001"_s, u"6"_s), saldo.arg(u"000002"_s, u"0"_s)});
    const QString compradas = u"SELECT CODPROD, CAST(QUANTIDADECOMPRADA AS INTEGER) FROM "
                              u"COMPPROD ORDER BY CODPROD"_s;
    banco.Executa(u"UPDATE OCITENS SET QUANTENTREGUE = 7"_s);
    EXPECT_EQ(consulta(compradas), (QStringList{u"000001|3"_s, u"000002|0"_s}));
    banco.Executa(u"UPDATE OCITENS SET CODITEM = '000002'"_s);
    EXPECT_EQ(consulta(compradas), (QStringList{u"000001|0"_s, u"000002|3"_s}));
}

TEST_F(TPassosBanco13Test, CreditoDisponivelDoCliente)
{
    executaPasso(u"ATUALIZANDO BANCO 11.09A"_s, &TAtualizaBaseDados::pAtualizaScript1109A);
    EXPECT_EQ(erros, QStringList());
    const QString titulo = u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                           u"SITUACAO, VALORDOCTO, VALORPAGO, VALORDESC, VALORDEVOL) VALUES "
                           u"('%1', '00000001', 'DP', '%2', '%3', %4, 10, 5, NULL)"_s;
    const QString cheque = u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, "
                           u"NUMCHEQUE, CODCLIENTE, VLRCHEQUE, LANCADO) VALUES ('%1', '001', "
                           u"'1', '1', '%2', '00000001', %3, %4)"_s;
    banco.Executa({u"DELETE FROM DOCUREC"_s, u"DELETE FROM PRETERC"_s, u"DELETE FROM PARAREC"_s,
                   u"INSERT INTO PARAREC (ESTORNOAGRUPDOCGERENTE) VALUES ('N')"_s,
                   u"DELETE FROM CLIENTE WHERE CODCLIENTE IN ('00000001', '00000002')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, LIMITECREDITO) VALUES ('00000001', 1000)"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE) VALUES ('00000002')"_s,
                   titulo.arg(u"01"_s, u"1"_s, u"1"_s, u"115"_s),
                   titulo.arg(u"02"_s, u"2"_s, u"3"_s, u"215"_s),
                   // Paid off: not owed.
                   titulo.arg(u"01"_s, u"3"_s, u"2"_s, u"915"_s),
                   cheque.arg(u"01"_s, u"1"_s, u"50"_s, u"NULL"_s),
                   cheque.arg(u"02"_s, u"2"_s, u"70"_s, u"'N'"_s),
                   cheque.arg(u"01"_s, u"3"_s, u"900"_s, u"'S'"_s)});
    const QString credito = u"SELECT PLIMITE, PDEBITO, PCREDITO FROM PCREDITODISPONIVEL('01', "
                            u"'%1')"_s;
    struct Caso
    {
        const char *nome;
        const char *todasFiliais;
        const char *cliente;
        const char *esperado;
    };
    const Caso casos[] = {
        {"na filial", "N", "00000001", "1000|150|850"},
        {"em todas as filiais", "S", "00000001", "1000|420|580"},
        {"sem limite nem dividas", "N", "00000002", "0|0|0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"UPDATE PARAREC SET FINANCCLIENTETODASFILIAIS = '%1'"_s.arg(
            QString::fromUtf8(caso.todasFiliais)));
        EXPECT_EQ(consulta(credito.arg(QString::fromUtf8(caso.cliente))),
                  QStringList{QString::fromUtf8(caso.esperado)});
    }
}

TEST_F(TPassosBanco13Test, LeiauteNumeradoPeloGeradorEComandasPorFilial)
{
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s});
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(erros, QStringList());
    banco.Executa({u"SET GENERATOR GEN_IDLEIAUTE TO 20"_s,
                   u"INSERT INTO LEIAUTE (IDLEIAUTE, NOMETABELA) VALUES (0, 'A')"_s,
                   u"INSERT INTO LEIAUTE (IDLEIAUTE, NOMETABELA) VALUES (7, 'B')"_s,
                   u"INSERT INTO LEIAUTE (NOMETABELA) VALUES ('C')"_s});
    EXPECT_EQ(consulta(u"SELECT NOMETABELA, IDLEIAUTE FROM LEIAUTE ORDER BY NOMETABELA"_s),
              (QStringList{u"A|21"_s, u"B|7"_s, u"C|22"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE "
                       u"RDB$GENERATOR_NAME STARTING WITH 'GEN_CODVENDACOMANDA' ORDER BY 1"_s),
              (QStringList{u"GEN_CODVENDACOMANDA01"_s, u"GEN_CODVENDACOMANDA02"_s}));
    // A sale names its tab by branch and reference.
    banco.Executa(u"INSERT INTO COMANDA (CODEMPRESA, REFERENCIA) VALUES ('01', 'MESA 1')"_s);
    banco.Executa(u"INSERT INTO COMANDAC (CODEMPRESA, CODVENDA, REFERENCIA, DT_VENDA) VALUES "
                  u"('01', 1, 'MESA 1', '2013-11-01')"_s);
    EXPECT_THROW(banco.Executa(u"INSERT INTO COMANDAC (CODEMPRESA, CODVENDA, REFERENCIA, "
                               u"DT_VENDA) VALUES ('02', 1, 'MESA 1', '2013-11-01')"_s),
                 std::exception);
}

TEST_F(TPassosBanco13Test, ItensDaNotaDeEntradaNumeradosNaOrdemDeDigitacao)
{
    // The items before the step: no typing order and no numbering triggers.
    banco.Executa(
        {u"DROP TRIGGER NFENTRI_SEQUENCIA_BI0"_s, u"DROP TRIGGER NFENTRI_SEQUENCIA_BU0"_s});
    banco.Executa(u"ALTER TABLE NFENTRI DROP SEQUENCIADIGITACAO"_s);
    const QString item = u"INSERT INTO NFENTRI (NUMERONF, CODEMPRESA, CODFORNEC, CODPROD, "
                         u"CODGRADE, ID_ITEM%4) VALUES ('%1', '01', '000001', '00000%2', '0000', "
                         u"%2%3)"_s;
    banco.Executa({u"DELETE FROM NFENTRI"_s, item.arg(u"A"_s, u"1"_s, QString(), QString()),
                   item.arg(u"A"_s, u"2"_s, QString(), QString()),
                   item.arg(u"B"_s, u"3"_s, QString(), QString())});
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(erros, QStringList());
    const QString sequencias = u"SELECT NUMERONF, LIST(SEQUENCIADIGITACAO, ',') FROM (SELECT "
                               u"NUMERONF, SEQUENCIADIGITACAO FROM NFENTRI ORDER BY 1, 2) GROUP "
                               u"BY NUMERONF"_s;
    EXPECT_EQ(consulta(sequencias), (QStringList{u"A|1,2"_s, u"B|1"_s}));
    const QString comSequencia = u", SEQUENCIADIGITACAO"_s;
    banco.Executa({u"UPDATE NFENTRI SET SEQUENCIADIGITACAO = 5 WHERE ID_ITEM = 2"_s,
                   item.arg(u"A"_s, u"4"_s, u", 0"_s, comSequencia),
                   item.arg(u"A"_s, u"5"_s, u", 0"_s, comSequencia),
                   item.arg(u"A"_s, u"6"_s, u", 5"_s, comSequencia),
                   item.arg(u"C"_s, u"7"_s, u", 0"_s, comSequencia)});
    EXPECT_EQ(consulta(sequencias), (QStringList{u"A|1,5,5,6,7"_s, u"B|1"_s, u"C|1"_s}));
}

TEST_F(TPassosBanco13Test, ReservaDeProdutoDeGradeUnicaBloqueiaAGradeZero)
{
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(erros, QStringList());
    const QString saldo = u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                          u"VALUES ('%1', '01', '%2', 0)"_s;
    banco.Executa({u"DELETE FROM RESERVASI"_s, u"DELETE FROM RESERVASC"_s,
                   u"DELETE FROM COMPPROD"_s,
                   u"DELETE FROM PRODUTO WHERE CODPROD IN ('000001', '000002')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000001', '2')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000002', '1')"_s,
                   saldo.arg(u"000001"_s, u"0000"_s), saldo.arg(u"000001"_s, u"0001"_s),
                   saldo.arg(u"000002"_s, u"0000"_s), saldo.arg(u"000002"_s, u"0001"_s),
                   u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (1, '01')"_s});
    const QString reserva = u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, "
                            u"QUANTIDADE, BAIXADO) VALUES (1, '%1', '0001', %2, 5, 'N')"_s;
    banco.Executa({reserva.arg(u"000001"_s, u"1"_s), reserva.arg(u"000002"_s, u"2"_s)});
    const QString bloqueadas = u"SELECT CODPROD, CODGRADE, CAST(QUANTBLOQUEADA AS INTEGER) FROM "
                               u"COMPPROD ORDER BY 1, 2"_s;
    EXPECT_EQ(consulta(bloqueadas), (QStringList{u"000001|0000|5"_s, u"000001|0001|0"_s,
                                                 u"000002|0000|0"_s, u"000002|0001|5"_s}));
    banco.Executa({u"UPDATE RESERVASI SET QUANTIDADE = 2"_s, u"DELETE FROM RESERVASI WHERE "
                                                             u"CODPROD = '000002'"_s});
    EXPECT_EQ(consulta(bloqueadas), (QStringList{u"000001|0000|2"_s, u"000001|0001|0"_s,
                                                 u"000002|0000|0"_s, u"000002|0001|0"_s}));
}

TEST_F(TPassosBanco13Test, DadosOftalmologicosPorConsultaEPaciente)
{
    // The eye-care records before the step: one per customer.
    banco.Executa({u"DROP TABLE CLIENTEOFTALMOLOGICO"_s,
                   u"CREATE TABLE CLIENTEOFTALMOLOGICO (CODCLIENTE VARCHAR(8) NOT NULL, "
                   u"GRAU VARCHAR(10), CONSTRAINT PK_OFTALMO PRIMARY KEY (CODCLIENTE))"_s});
    banco.Executa({u"DELETE FROM CLIENTE WHERE CODCLIENTE IN ('00000001', '00000002')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', NULL)"_s,
                   u"INSERT INTO CLIENTEOFTALMOLOGICO VALUES ('00000001', '+1')"_s,
                   u"INSERT INTO CLIENTEOFTALMOLOGICO VALUES ('00000002', '-2')"_s});
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(erros, QStringList());
    const QString linhas = u"SELECT CODCLIENTE, PACIENTE, GRAU, IIF(DATACONS IS NULL, 'sem data', "
                           u"'com data') FROM CLIENTEOFTALMOLOGICO ORDER BY 1"_s;
    const QStringList depois{u"00000001|ANA|+1|com data"_s, u"00000002|.|-2|com data"_s};
    EXPECT_EQ(consulta(linhas), depois);
    EXPECT_EQ(consulta(camposDeBanco13(u"PK_CLIENTEOFTALMOLOGICO"_s)),
              QStringList{u"CODCLIENTE,DATACONS,PACIENTE"_s});
    // Two consultations of a customer now fit; a table with patients is left as it is.
    banco.Executa(u"INSERT INTO CLIENTEOFTALMOLOGICO (CODCLIENTE, GRAU, PACIENTE, DATACONS) "
                  u"VALUES ('00000001', '+2', 'ANA', '2013-11-01')"_s);
    banco.Executa(u"DELETE FROM CLIENTEOFTALMOLOGICO WHERE GRAU = '+2'"_s);
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(consulta(linhas), depois);
    EXPECT_EQ(erros, QStringList());
}

TEST_F(TPassosBanco13Test, PrecosEspeciaisGanhamAGradeNaChave)
{
    // The special prices before the step: keyed without the grade.
    banco.Executa({u"DROP TABLE PRECOSESPECIAIS"_s,
                   u"CREATE TABLE PRECOSESPECIAIS (CODPROD VARCHAR(6) NOT NULL, "
                   u"CODCLIENTE_STATUS VARCHAR(8) NOT NULL, DATAINICIAL DATE NOT NULL, "
                   u"DATAFINAL DATE NOT NULL, PRECO DOUBLE PRECISION, CONSTRAINT "
                   u"PK_PRECOSESPECIAIS PRIMARY KEY (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, "
                   u"DATAFINAL))"_s});
    banco.Executa(u"INSERT INTO PRECOSESPECIAIS VALUES ('000001', '00000001', '2013-01-01', "
                  u"'2013-12-31', 9)"_s);
    executaPasso(u"ATUALIZANDO BANCO 13.11"_s, &TAtualizaBaseDados::pAtualizaScript1311);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODPROD, CODGRADE, PRECO FROM PRECOSESPECIAIS"_s),
              QStringList{u"000001|0000|9"_s});
    EXPECT_EQ(consulta(camposDeBanco13(u"PK_PRECOSESPECIAIS"_s)),
              QStringList{u"CODPROD,CODCLIENTE_STATUS,DATAINICIAL,DATAFINAL,CODGRADE"_s});
    // The same price for another grade now fits.
    banco.Executa(u"INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, "
                  u"DATAFINAL, CODGRADE, PRECO) VALUES ('000001', '00000001', '2013-01-01', "
                  u"'2013-12-31', '0001', 8)"_s);
}
