#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TPassoPassos907a1107 = TAtualizaBaseDados::TPassoHistorico;

// The general steps of releases 9 to 11.07a, the fuel-station steps, and their methods.
const std::vector<TPassoPassos907a1107> &passosDaSerie()
{
    static const std::vector<TPassoPassos907a1107> passos{
        {u"ATUALIZANDO BANCO 9.07d"_s, &TAtualizaBaseDados::pAtualizaScript907d},
        {u"ATUALIZANDO BANCO 9.10a"_s, &TAtualizaBaseDados::pAtualizaScript910a},
        {u"ATUALIZANDO BANCO 9.12a"_s, &TAtualizaBaseDados::pAtualizaScript912a},
        {u"ATUALIZANDO BANCO 10.03d"_s, &TAtualizaBaseDados::pAtualizaScript1003d},
        {u"ATUALIZANDO BANCO 10.04d"_s, &TAtualizaBaseDados::pAtualizaScript1004d},
        {u"ATUALIZANDO BANCO 10.05d"_s, &TAtualizaBaseDados::pAtualizaScript1005d},
        {u"ATUALIZANDO BANCO 10.07a"_s, &TAtualizaBaseDados::pAtualizaScript1007a},
        {u"ATUALIZANDO BANCO 10.09a"_s, &TAtualizaBaseDados::pAtualizaScript1009a},
        {u"ATUALIZANDO BANCO 11.01a"_s, &TAtualizaBaseDados::pAtualizaScript1101a},
        {u"ATUALIZANDO POSTO 3.02df"_s, &TAtualizaBaseDados::pAtualizaScriptPosto302df},
        {u"ATUALIZANDO POSTO 3.02e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto302e},
        {u"ATUALIZANDO POSTO 3.07e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto307e},
        {u"ATUALIZANDO POSTO 11.03d"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1103d},
        {u"ATUALIZANDO POSTO 11.10e"_s, &TAtualizaBaseDados::pAtualizaScriptPosto1110e},
        {u"ATUALIZANDO BANCO 11.07a"_s, &TAtualizaBaseDados::pAtualizaScript1107a},
    };
    return passos;
}

TPassoPassos907a1107 passo(const QString &pChave)
{
    for (const TPassoPassos907a1107 &p : passosDaSerie())
        if (p.Chave == pChave)
            return p;
    return {pChave};
}

class TAtualizaBaseDadosPassos907a1107Test : public ::testing::Test
{
protected:
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// The step of pChave run again, as on a database that had not run it; its failures.
    QStringList executa(const QString &pChave)
    {
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + pChave + u"'"_s);
        return atualiza({passo(pChave)});
    }

    QStringList atualiza(std::vector<TPassoPassos907a1107> pPassos = {})
    {
        QStringList erros;
        TAtualizaBaseDados atualizacao(
            banco.Conexao(), {},
            [&erros](const QString &f, const QString &e) { erros << f + u": "_s + e; }, false);
        if (!pPassos.empty())
            atualizacao.DefinePassos(std::move(pPassos));
        atualizacao.AtualizaScripts();
        return erros;
    }

    QString chave(const QString &pTabela)
    {
        return consulta(u"SELECT TRIM(C.RDB$CONSTRAINT_NAME) || ' (' || (SELECT LIST(TRIM("
                        u"S.RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                        u"RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = C.RDB$INDEX_NAME ORDER BY "
                        u"RDB$FIELD_POSITION) S) || ')' FROM RDB$RELATION_CONSTRAINTS C WHERE "
                        u"C.RDB$RELATION_NAME = '"_s
                        + pTabela + u"' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s)
            .value(0);
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};
} // namespace

TEST_F(TAtualizaBaseDadosPassos907a1107Test, PassosGravadosUmaVezSemErros)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const TPassoPassos907a1107 &p : passosDaSerie()) {
        SCOPED_TRACE(p.Chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + p.Chave + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, SegundaAtualizacaoNaoMudaNada)
{
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_EQ(atualiza(), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
    EXPECT_EQ(mensagens.informacoes(), QStringList());
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ChavesDasTabelasDosPassos)
{
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *chave;
    };
    const Caso casos[] = {
        {u"CONTROLEENTREGACABEC", u"PK_CONTROLEENTREGACABEC (CODEMPRESA,CODCONTENTREGA)"},
        {u"BORDREC",
         u"PK_BORDREC1 (CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO,CODEMPRESABORD,NUMBORD,DATAMOV)"},
        {u"FOTOCLIENTE", u"PK_FOTOCLIENTE (CODCLIENTE,SEQUENCIA)"},
        {u"TABULASERVICO", u"PK_TABULASERVICO (CODIGO)"},
        {u"DESCPRAZOS", u"PK_DESCPRAZOS (CODPRAZO)"},
        {u"PROMOCAO", u"PK_PROMOCAO (CODPROMOCAO)"},
        {u"BONUS", u"PK_BONUS (CODPROMOCAO,CODITEM)"},
        {u"VARTIPO", u"PK_VARTIPO (CODVARTIPO,TIPO)"},
        {u"PRODUCAO", u"PK_PRODUCAO (CODPRODUCAO,CODPROD)"},
        {u"ENTRADAACABADOS", u"PK_ENTRADAACABADOS (DOCUMENTO,DATAMOV,CODPROD,FORMULA,CODGRADE)"},
        // Step 11.12 adds the item's grade.
        {u"CONSUMOENTRADAACABADOS", u"PK_CONSUMOENTRADAACABADOS (DOCUMENTO,CODPROD,CODGRADE,"
                                    u"FORMULA,CODITEM,TIPOITEM,CODGRADEITEM)"},
        {u"ORCCONVENIO", u"PK_ORCCONVENIO (CODEMPRESA,CODORC,CODPRAZO,CODCONVENIO)"},
        {u"CONFIGETIQUETA", u"PK_CONFIGETIQUETA (CODETIQ)"},
        {u"RATEIOCUSTOCH",
         u"PK_RATEIOCUSTOCH (CODEMPRESA,CODBANCO,CODAGEN,CONTA,NUMCHEQUE,CENTROCUSTO)"},
        {u"CONFRETBANCOMTARIFA", u"PK_CONFRETBANCOMTARIFA (CODBANCO,CODRETBAN,CODMOTIVO)"},
        {u"PEDIDOSAGRUPADOS", u"PK_PEDIDOSAGRUPADOS (CODEMPRESA,TIPOPEDIDOGERADO,"
                              u"CODPEDIDOGERADO,TIPOPEDIDO,CODPEDIDO)"},
        {u"MODELOMENSAGEMFOR", u"PK_MODELOMENSAGEMFOR (CODMENSAGEM)"},
        {u"MVLANCTROCPGTO", u"PK_MVLANCTROCPGT1 (CODEMPRESA,CONTROLE,NUMORD)"},
        {u"MVCARTAFRETE", u"PK_CARTAFRETE01 (CODEMPRESA,NUMDOCUMENTO,CODCLIENTE)"},
        {u"MVCUPONSCANCELADOS", u"MVCUPONSCANCELADOS (CODEMPRESA,PDV,CUPOM)"},
        {u"PRECOFILIAL", u"PK_PRECOFILIAL (CODEMPRESA,CODPROD)"},
        {u"TRANSPORTEADIC", u"PK_TRANSPORTEADIC (CODEMPRESA,IDITEM,IDTRANSPORTEC)"},
        {u"ALERTASCE", u"PK_ALERTASCE (CODSTATUSCE,CODEMPRESA)"},
        {u"COMISSAONIVEL", u"PK_COMISSAONIVEL (CODVENDEDOR,NIVEL)"},
        {u"MOTIVONAOENTREGA", u"PK_MOTIVONAOENTREGA (CODMOTIVO)"},
        // Step 11.01a keys the collection expenses by their number afterwards.
        {u"DESPESASDECOBRANCA", u"PK_DESPESASDECOBRANCA (ID)"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.tabela).toStdString());
        EXPECT_EQ(chave(QString::fromUtf16(caso.tabela)), QString::fromUtf16(caso.chave));
    }
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = 'BONUS' AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s),
              QStringList{u"FK_BONUS_PROMOCAO"_s});
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ColunasDosPassos)
{
    struct Caso
    {
        const char16_t *coluna;
        const char16_t *forma; ///< domain, NOT NULL flag
    };
    const Caso casos[] = {
        {u"BORDREC.NUMBORD", u"CHAR12|1"},
        {u"FOTOCLIENTE.FOTO", u"BLOB50|"},
        {u"TABULASERVICO.ROTULO", u"VARCHAR250|"},
        {u"PERIODOSTATUS.SEQUENCIA", u"INTEIRO|1"},
        {u"VARTEMPO.PERIODOFINAL", u"INTEIRO|1"},
        {u"TABEQUIVPONTOS.RENDA", u"NUMERICO|"},
        {u"BONUS.OPERADOR", u"VARCHAR1|"},
        {u"PROMOCAO.VALOR", u"NUMERICO|"},
        {u"ITENSPRODUCAO.TIPOQTDE", u"VARCHAR1|"},
        {u"CONFIGURAORDEMPRODUCAO.PATRIMONIO", u"VARCHAR12|"},
        {u"MOTIVOTRANSF.DESCRICAO", u"VARCHAR30|"},
        {u"CONSUMOENTRADAACABADOS.TIPOITEM", u"VARCHAR1|1"},
        {u"CONFIGETIQUETA.CAMPOUSACODBARRA", u"INTEIRO|"},
        {u"RATEIOCUSTOCH.VALORRATEADO", u"NUMERICO|"},
        {u"CONFRETBANCOMTARIFA.DESCMOTIVO", u"VARCHAR40|"},
        {u"VOLUMES.VALOR", u"NUMERICO|"},
        {u"MODELOMENSAGEMFOR.MENSAGEM", u"BLOB50|"},
        {u"FATURAPEDIDOAGRUP.NUMEROFATURA", u"INTEIRO|1"},
        {u"MVLANCDESP.VLRCHTROCO", u"NUMERICO|"},
        {u"MVLANCVALE.CODDOCTO", u"VARCHAR15|1"},
    };
    for (const Caso &caso : casos) {
        const QStringList partes = QString::fromUtf16(caso.coluna).split(u'.');
        SCOPED_TRACE(partes.join(u'.').toStdString());
        EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_SOURCE), RDB$NULL_FLAG FROM "
                           u"RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '"_s
                           + partes[0] + u"' AND RDB$FIELD_NAME = '"_s + partes[1] + u"'"_s),
                  QStringList{QString::fromUtf16(caso.forma)});
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                       u"('G_NUMCUSTODIA', 'G_NOSSONUMERO', 'G_LIQPAGARCHPRE', 'G_FATURA', "
                       u"'G_NUMDOCBCO')"_s),
              QStringList{u"5"_s});
    EXPECT_EQ(consulta(u"SELECT NUM FROM PGERA_FATURA"_s).size(), 1);
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, PrecoSeguePelaDataDeReajuste)
{
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, PRECO, PRECO_ANTERIOR) VALUES ('000001', 10, "
                   u"7)"_s});
    const QString produto = u"SELECT PRECO, PRECO_ANTERIOR, IIF(DATA_ULT_REAJUSTE = CAST('TODAY' "
                            u"AS TIMESTAMP), 'HOJE', "
                            u"'ANTES') FROM PRODUTO"_s;
    EXPECT_EQ(consulta(produto), QStringList{u"10|0|HOJE"_s});
    banco.Executa(u"UPDATE PRODUTO SET DATA_ULT_REAJUSTE = '2020-01-01'"_s);
    banco.Executa(u"UPDATE PRODUTO SET DESCRICAO = 'CANETA'"_s);
    EXPECT_EQ(consulta(produto), QStringList{u"10|0|ANTES"_s});
    banco.Executa(u"UPDATE PRODUTO SET PRECO = 12"_s);
    EXPECT_EQ(consulta(produto), QStringList{u"12|10|HOJE"_s});
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ItensSemGradeGanhamAGradePadrao)
{
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD) VALUES ('000001')"_s,
                   u"INSERT INTO FICHATECC (CODPROD, CODGRADE, QTDETRACO, NUMUNIDADETRACO) VALUES "
                   u"('000001', '0000', 3, 4)"_s,
                   u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD) VALUES ('01', '00000001', "
                   u"'000001')"_s,
                   u"INSERT INTO ENTRADAACABADOS (DOCUMENTO, DATAMOV, CODPROD, FORMULA) VALUES "
                   u"('00000001', '2020-01-01', '000001', 'F1')"_s,
                   u"INSERT INTO ENTRADAACABADOS (DOCUMENTO, DATAMOV, CODPROD, FORMULA, "
                   u"QTDETRACO) VALUES ('00000002', '2020-01-01', '000001', 'F1', 9)"_s});
    EXPECT_EQ(consulta(u"SELECT CODGRADE FROM ORCITEM"_s), QStringList{u"0000"_s});
    EXPECT_EQ(consulta(u"SELECT DOCUMENTO, CODGRADE, QTDETRACO, NUMUNIDADETRACO FROM "
                       u"ENTRADAACABADOS ORDER BY DOCUMENTO"_s),
              (QStringList{u"00000001|0000|3|4"_s, u"00000002|0000|9|4"_s}));
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ItensDoPedidoRetotalizamOPedido)
{
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   u"('01', '51', '00000001', '00000009')"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                   u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, "
                   u"PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR) VALUES ('01', '51', '00000001', "
                   u"'00000009', '000001', '0000', ' ', ' ', 1, 1, 0, 2, 10, 0, 0)"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                   u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, QUANTIDADE, "
                   u"PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR) VALUES ('01', '51', '00000001', "
                   u"'00000009', '000002', '0000', ' ', ' ', 2, 2, 0, 1, 5, 0, 0)"_s});
    const QString total = u"SELECT TOTALPEDIDO FROM PEDIDOC"_s;
    EXPECT_EQ(consulta(total), QStringList{u"25"_s});
    // A change that leaves quantity, price and discount alone does not re-total.
    banco.Executa({u"UPDATE PEDIDOC SET TOTALPEDIDO = 0"_s,
                   u"UPDATE PEDIDOI SET VOLUME = 1 WHERE SEQUENCIA = 1"_s});
    EXPECT_EQ(consulta(total), QStringList{u"0"_s});
    banco.Executa(u"UPDATE PEDIDOI SET QUANTIDADE = 3 WHERE SEQUENCIA = 1"_s);
    EXPECT_EQ(consulta(total), QStringList{u"35"_s});
    banco.Executa(u"DELETE FROM PEDIDOI WHERE SEQUENCIA = 2"_s);
    EXPECT_EQ(consulta(total), QStringList{u"30"_s});
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, PromocaoEItemDaNotaTomamDadosDoProduto)
{
    banco.Executa({u"INSERT INTO PRODUTO (CODPROD, PRECO, SUBSTRIB, CODTRIBUT00) VALUES "
                   u"('000001', 5, 'S', '060')"_s,
                   u"INSERT INTO PROMOCAO (CODPROMOCAO, CODPROD, QUANTIDADE) VALUES (1, "
                   u"'000001', 3)"_s,
                   u"INSERT INTO BONUS (CODPROMOCAO, CODPROD, CODITEM, QUANTIDADE) VALUES (1, "
                   u"'000001', 1, 2)"_s,
                   u"INSERT INTO NFENTRI (NUMERONF, CODEMPRESA, CODFORNEC, CODPROD, CODGRADE, "
                   u"INTEIRO, ID_ITEM, SUBSTRIB) VALUES ('0000000001', '01', '000009', '000001', "
                   u"'0000', 0, 1, 'N')"_s,
                   u"INSERT INTO NFENTRI (NUMERONF, CODEMPRESA, CODFORNEC, CODPROD, CODGRADE, "
                   u"INTEIRO, ID_ITEM) VALUES ('0000000001', '01', '000009', '000002', '0000', 0, "
                   u"2)"_s});
    EXPECT_EQ(consulta(u"SELECT (SELECT VALOR FROM PROMOCAO), (SELECT VALOR FROM BONUS) FROM "
                       u"RDB$DATABASE"_s),
              QStringList{u"15|10"_s});
    // The product fills only what the item lacks; an unknown product leaves it empty.
    EXPECT_EQ(consulta(u"SELECT CODPROD, SUBSTRIB, CODTRIBUT FROM NFENTRI ORDER BY CODPROD"_s),
              (QStringList{u"000001|N|060"_s, u"000002||"_s}));
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, MovimentoConciliadoEOsSaldosDaConta)
{
    const QString insere =
        u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, "
        u"DC, VALORMOV, VLRSALDO, VLRSALDOCONCILIADO, CONCILIADO, TELACONCILIACAO) VALUES ('01', "
        u"'001', '0001', 'C1', '%1', '%2', '001', '%3', %4, %5, 0, 'N', 'N')"_s;
    banco.Executa({insere.arg(u"2020-01-01", u"1", u"C", u"100", u"100"),
                   insere.arg(u"2020-01-01", u"2", u"D", u"30", u"70"),
                   insere.arg(u"2020-01-02", u"1", u"C", u"10", u"80")});
    const QString saldos = u"SELECT NUMORD, VLRSALDO, VLRSALDOCONCILIADO FROM MOVIBAN ORDER BY "
                           u"DATAMOV, NUMORD"_s;
    // Reconciling the first credit moves the reconciled balance of it and of all after it.
    banco.Executa(u"UPDATE MOVIBAN SET CONCILIADO = 'S' WHERE NUMORD = '1' AND DATAMOV = "
                  u"'2020-01-01'"_s);
    EXPECT_EQ(consulta(saldos), (QStringList{u"1|100|100"_s, u"2|70|100"_s, u"1|80|100"_s}));
    // Outside the reconciliation screen it cannot be undone, nor deleted.
    const QString desfaz = u"UPDATE MOVIBAN SET CONCILIADO = 'N' WHERE NUMORD = '1' AND DATAMOV "
                           u"= '2020-01-01'"_s;
    for (const QString &comando : {desfaz, u"DELETE FROM MOVIBAN WHERE CONCILIADO = 'S'"_s}) {
        SCOPED_TRACE(comando.toStdString());
        try {
            banco.Executa(comando);
            ADD_FAILURE() << "aceito";
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                u"Não é possível alterar/excluir uma movimentação bancária já conciliada!"_s))
                << e.what();
        }
    }
    banco.Executa(u"UPDATE MOVIBAN SET TELACONCILIACAO = 'S'"_s);
    banco.Executa(desfaz);
    EXPECT_EQ(consulta(saldos), (QStringList{u"1|100|0"_s, u"2|70|0"_s, u"1|80|0"_s}));
    // Deleting the debit gives its amount back to the later balances; the last one changes none.
    banco.Executa(u"DELETE FROM MOVIBAN WHERE NUMORD = '2'"_s);
    EXPECT_EQ(consulta(saldos), (QStringList{u"1|100|0"_s, u"1|110|0"_s}));
    banco.Executa(u"DELETE FROM MOVIBAN WHERE DATAMOV = '2020-01-02'"_s);
    EXPECT_EQ(consulta(saldos), QStringList{u"1|100|0"_s});
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ParametrosAntigosMigrados)
{
    // The price-change setting as older releases kept it, and delivery controls without header.
    banco.Executa({u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (ALTPRECOORC) VALUES ('C')"_s,
                   u"INSERT INTO PARACAD (ALTPRECOORC) VALUES ('N')"_s,
                   u"UPDATE PARACAD SET TRAVAABAIXOPRECOCUSTO = NULL"_s,
                   u"DELETE FROM CONTROLEENTREGACABEC"_s,
                   u"INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, "
                   u"CODPEDIDO) VALUES ('01', '00000001', '51', '00000001')"_s,
                   u"INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, "
                   u"CODPEDIDO) VALUES ('01', '00000001', '51', '00000002')"_s});
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(executa(u"ATUALIZANDO BANCO 9.07d"_s), QStringList());
        EXPECT_EQ(consulta(u"SELECT CODEMPRESA, CODCONTENTREGA FROM CONTROLEENTREGACABEC"_s),
                  QStringList{u"01|00000001"_s});
    }
    EXPECT_EQ(consulta(u"SELECT ALTPRECOORC, TRAVAABAIXOPRECOCUSTO FROM PARACAD ORDER BY 1"_s),
              (QStringList{u"N|N"_s, u"S|S"_s}));
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, RelatorioDeEstoqueSoGanhaAsColunasQueFaltam)
{
    banco.Executa(u"DELETE FROM VARCOREL WHERE NOMEFORM = 'FRLESTMA' AND CAMPO <> 'Custo' AND "
                  u"CAMPO <> 'Pr_Ult_Ent1'"_s);
    banco.Executa(u"UPDATE VARCOREL SET DESCRICAO = 'Custo médio' WHERE NOMEFORM = 'FRLESTMA'"_s);
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 10.03d"_s), QStringList());
    EXPECT_EQ(mensagens.informacoes(), QStringList());
    EXPECT_EQ(
        consulta(u"SELECT CAMPO, DESCRICAO, TAMANHO, MASCARA FROM VARCOREL WHERE "
                 u"NOMEFORM = 'FRLESTMA' ORDER BY CAMPO"_s),
        (QStringList{u"CodEmpresa|Filial|2|"_s, u"Estoque|Estoque|10|###,##0.00"_s,
                     u"Excesso|Excesso|10|###,##0.00"_s, u"Pr_Ult_Ent1|Custo médio|10|###,##0.00"_s,
                     u"VlrExcesso|Vlr. Excesso|10|###,##0.00"_s}));
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, GeradorDosChequesPassaDaMaiorLiquidacao)
{
    banco.Executa({u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                   u"TIPOMOV, ORDEMLIQPAGAR) VALUES ('01', 'DP', 'A', '000009', 'O1', '01', 40)"_s,
                   u"DROP SEQUENCE G_LIQPAGARCHPRE"_s});
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 10.09a"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT GEN_ID(G_LIQPAGARCHPRE, 0) FROM RDB$DATABASE"_s),
              QStringList{u"40"_s});
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ReprocessamentoDeMateriaisDoPasso1101aSoOndeFalta)
{
    const QString fonte = u"SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE "
                          u"RDB$PROCEDURE_NAME = 'PREPROCESSA_MVGERALMAT'"_s;
    const QString medioPeloCusto = u"VMEDIOMOV = VPRECOCUSTO;"_s;
    const QString medioMantido = u"VMEDIOMOV = VMEDIO;"_s;
    // The later form, which the materials step wrote, stays.
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 11.01a"_s), QStringList());
    EXPECT_TRUE(consulta(fonte).value(0).contains(medioPeloCusto));
    banco.Executa({u"DROP TRIGGER MVGERALMAT_AI0"_s, u"DROP TRIGGER MVGERALMAT_AU0"_s,
                   u"DROP TRIGGER MVGERALMAT_AD0"_s, u"DROP PROCEDURE PREPROCESSA_MVGERALMAT"_s});
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 11.01a"_s), QStringList());
    const QString escrita = consulta(fonte).value(0);
    EXPECT_TRUE(escrita.contains(medioMantido)) << escrita.toStdString();
    EXPECT_FALSE(escrita.contains(medioPeloCusto));
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, ComissoesNumeradasPeloGerador)
{
    // The commission movements as the release before kept them: no identity yet.
    if (consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'COMVEND'"_s)
        == QStringList{u"1"_s})
        banco.Executa(u"DROP TABLE COMVEND"_s);
    banco.Executa({u"CREATE TABLE COMVEND (CODEMPRESA VARCHAR(2), CODVENDEDOR VARCHAR(4), "
                   u"DT_MOVIMENTO DATE, CODHISTCOM VARCHAR(3), VALOR DOUBLE PRECISION)"_s,
                   u"INSERT INTO COMVEND VALUES ('01', '0001', '2020-01-01', '001', 10)"_s,
                   u"INSERT INTO COMVEND VALUES ('01', '0001', '2020-01-01', '001', 10)"_s});
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 11.07a"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(DISTINCT ID), COUNT(*) FROM COMVEND WHERE ID > 0"_s),
              QStringList{u"2|2"_s});
    banco.Executa(u"INSERT INTO COMVEND (CODEMPRESA, ID) VALUES ('02', 55)"_s);
    EXPECT_EQ(consulta(u"SELECT IIF(ID = GEN_ID(G_COMVEND, 0), 'GERADOR', 'TRAZIDO') FROM COMVEND "
                       u"WHERE CODEMPRESA = '02'"_s),
              QStringList{u"GERADOR"_s});
    EXPECT_EQ(chave(u"COMVEND"_s), u"PK_COMVEND (ID)"_s);
}

TEST_F(TAtualizaBaseDadosPassos907a1107Test, SenhaDeCustoInicialVemDaConfiguracao)
{
    // A parameter row of the release before, without the cost password.
    banco.Executa({u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (ALTPRECOORC) VALUES ('N')"_s,
                   u"ALTER TABLE PARACAD DROP SENHACUSTO"_s, u"DELETE FROM PARANF"_s});
    const QByteArray anterior = qgetenv("TARNOVELISK_SENHA_CUSTO");
    const bool definida = qEnvironmentVariableIsSet("TARNOVELISK_SENHA_CUSTO");
    qputenv("TARNOVELISK_SENHA_CUSTO", "CUSTO9");
    const QStringList erros = executa(u"ATUALIZANDO BANCO 11.07a"_s);
    if (definida)
        qputenv("TARNOVELISK_SENHA_CUSTO", anterior);
    else
        qunsetenv("TARNOVELISK_SENHA_CUSTO");
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT SENHACUSTO FROM PARACAD"_s), QStringList{u"CUSTO9"_s});
    // The invoice parameters get their single row; a second run finds it and adds none.
    EXPECT_EQ(executa(u"ATUALIZANDO BANCO 11.07a"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT CALCTRIBUTPISCOFINS FROM PARANF"_s), QStringList{u"N"_s});
    EXPECT_EQ(consulta(u"SELECT SENHACUSTO FROM PARACAD"_s), QStringList{u"CUSTO9"_s});
}
