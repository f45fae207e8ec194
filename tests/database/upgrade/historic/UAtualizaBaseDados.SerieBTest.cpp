#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/UNovoBanco.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QStringList g_chavesSerieB = {
    u"ATUALIZANDO GERACAO MATERIAIS"_s, u"ATUALIZANDO GERACAO COMPRAS"_s,
    u"ATUALIZANDO CONTABILIDADE"_s, u"ATUALIZANDO OS 1.0"_s, u"ATUALIZANDO OS 12.03"_s};
// Steps that write older trigger bodies, which the newer upgrader replaces afterwards: run again,
// they change the database once, then no more.
const QStringList g_chavesVendas2 = {u"CRIANDO TABELAS VENDAS 2"_s,
                                     u"ATUALIZANDO VENDAS II 3.01cd"_s,
                                     u"ATUALIZANDO VENDAS II 3.03ca"_s,
                                     u"ATUALIZANDO VENDAS II 3.05"_s,
                                     u"ATUALIZANDO VENDAS II 3.07"_s,
                                     u"ATUALIZANDO VENDAS II 3.09"_s,
                                     u"ATUALIZANDO BANCO 12.03"_s,
                                     u"ATUALIZANDO BANCO 12.04"_s};

class TAtualizaBaseDadosSerieBTest : public TSuiteDoBancoModelo
{
protected:
    static QStringList consultaEm(TBancoDeTeste &pBanco, const QString &pSql)
    {
        return linhasDe(pBanco.Conexao(), pSql);
    }
    /// Runs the historic upgrade on pBanco; the failures it reported.
    static QStringList atualiza(TBancoDeTeste &pBanco)
    {
        TMensagensGravadas mensagens;
        QStringList erros;
        AtualizaBaseDados(pBanco.Conexao(), false, {},
                          [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; });
        EXPECT_EQ(mensagens.informacoes(), QStringList());
        return erros;
    }

    /// Runs one step of this series on pBanco, key recorded; the failures it reported.
    static QStringList rodaPasso(TBancoDeTeste &pBanco,
                                 void (TAtualizaBaseDados::*pPasso)(const QString &, bool),
                                 const QString &pChave)
    {
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(pBanco.Conexao(), {},
                                    [&](const QString &f, const QString &e) {
                                        erros << f + u" | "_s + e;
                                    },
                                    false);
        (atualiza.*pPasso)(pChave, true);
        EXPECT_EQ(mensagens.informacoes(), QStringList());
        return erros;
    }
};

QString chavePrimariaSerieB(const QString &pTabela)
{
    return u"SELECT TRIM(RC.RDB$CONSTRAINT_NAME) || ' (' || LIST(TRIM(S.RDB$FIELD_NAME), ', ') "
           u"|| ')' FROM RDB$RELATION_CONSTRAINTS RC JOIN (SELECT * FROM RDB$INDEX_SEGMENTS "
           u"ORDER BY RDB$FIELD_POSITION) S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
           u"WHERE RC.RDB$RELATION_NAME = '"_s
           + pTabela
           + u"' AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' GROUP BY RC.RDB$CONSTRAINT_NAME"_s;
}
} // namespace

TEST_F(TAtualizaBaseDadosSerieBTest, PassosGravadosUmaVezSemErros)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : g_chavesSerieB + g_chavesVendas2) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, ChavesPrimariasDasTabelas)
{
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *chave; // name (columns in order); empty: none
    };
    const Caso casos[] = {
        {u"GRUPOMATERIAIS", u"PK_GRUPOMATERIAIS (CODGRUPOMAT)"},
        {u"SUBGRUPOMATERIAIS", u"PK_SUBGRUPOMATERIAIS (CODGRUPOMAT, CODSUBGRUPOMAT)"},
        {u"REQUISI", u"PK_REQUISI (CODEMPRESA, REQUISICAO, CODMAT)"},
        {u"RATNFEMAT", u"PK_RATNFEMAT (CODEMPRESA, CODFORNEC, NUMERONF, CONTACXA)"},
        {u"INVENTAMAT", u"PK_INVENTAMAT (CODEMPRESA, DATAINV, CODMAT, DOCUMENTO)"},
        {u"CAUSINVMAT", u"PK_CAUSAINVMAT (CODCAUSA)"},
        {u"NMVGERALMAT", u"PK_NMVGERALMAT (SEQUENCIA)"},
        {u"PATRIMONIO", u"PK_PATRIMONIO (CODPATRIMONIO, IDENTIFICACAO, CODGRUPOPATRI)"},
        {u"LOTESMAT", u"PK_LOTESMAT (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODMAT, CODLOTE)"},
        // Step 13.05 adds the document type.
        {u"DOCAGRUPADOS",
         u"PK_DOCAGRUPADOS (CODEMPRESA, CODCLIENTE, CODDOCTO, DOC_GERADO, TIPODOCTO)"},
        {u"TABPROMI", u""},
        {u"RELMATERIAISFORNEC", u"PK_RELMATERIAISFORNEC (CODMAT, CODFORNEC, PRINCIPAL)"},
        // Step 11.11 adds the item's grade.
        {u"FICHATECI", u"PK_FICHATECI (CODPROD, CODGRADE, CODITEM, TIPOITEM, CODGRADEITEM)"},
        {u"MATERIAIS", u"PK_MATERIAIS (CODMAT)"},
        {u"COMPMATERIAL", u"PK_COMPMATERIAL (CODMAT, CODEMPRESA)"},
        {u"CST_CFOP", u"PK_CST_CFOP (CODTRIBUT, CFOP)"},
        {u"IGFMAQUINA", u"PK_IGFMAQUINA (MAQUINA)"},
        {u"INTEGMAQUINA", u"PK_INTEGMAQUINA (ORDEM, MAQUINA)"},
        {u"MUNICIPIOS", u"PK_MUNICIPIOS (CODMUNICIPIO)"},
        {u"SALDOSCB", u"PK_SALDOSCB (CODEMPRESA, ANOMES, CONTAANAL)"},
        {u"CADLINHA", u"PK_CADLINHA (CODLINHA)"},
        {u"LINHASFORNEC", u"PK_LINHASFORNEC (CODFORNEC, CODLINHA)"},
        {u"PROPOSTACOMPL", u"PK_PROPOSTACOMPL (CODEMPRESA, CODCOTACAO, CODFORNEC)"},
        {u"TIPOSMIDIA", u"PK_TIPOSMIDIA (CODIGOMIDIA)"},
        {u"OCITENSMAT", u"PK_OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                        u"DT_ENTREGA)"},
        {u"CONSULTAAV", u"PK_CONSULTAAV (TABELA, CAMPO)"},
        {u"FORMULAC", u"PK_FORMULAC (CODIGO)"},
        {u"FORMULAI", u"PK_FORMULAI (CODIGO, CODITEM)"},
        {u"TIPOSERVICO", u"PK_TIPOSERVICO (CODTIPOSERV)"},
        {u"TIPOSERVICOI", u"PK_TIPOSERVICOI (CODTIPOSERV, CODITEM)"},
        {u"TECNICO", u"PK_TECNICO (CODTECNICO)"},
        {u"LAUDO", u"PK_LAUDO (CODEMPRESA, CODLAUDO, TIPOPEDIDO, CODPEDIDO, CODPROD, SEQUENCIA)"},
        {u"LAUDOI", u"PK_LAUDOI (CODEMPRESA, CODLAUDO, CODPROD, CODTIPOSERV, CODITEM, SEQUENCIA)"},
        {u"REPROVP", u"PK_REPROVP (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                     u"CODGRADE, SEQUENCIA)"},
        {u"RESERVAPROD", u"PK_RESERVAPROD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                         u"CODGRADE, SEQUENCIA, PRODRESERVADO)"},
        {u"PEDSUSC", u"PK_PEDSUSC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"},
        {u"PEDSUSI", u"PK_PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                     u"CODGRADE, SEQUENCIA)"},
        {u"LIQRECEBERCHEQUEPREESTORNO", u"PK_LIQRECEBERCHEQUEPREESTORNO (ORDEMLIQRECEBER, "
                                        u"CODBANCO, AGENCIA, CONTA, NUMCHEQUE)"},
        {u"LIQPAGARCHPREESTORNO",
         u"PK_LIQPAGARCHPREESTORNO (ORDEMLIQPAGAR, CODBANCO, CODAGEN, CONTA, NUMCHEQUE)"},
        {u"PDVPORMAQUINA", u"PK_PDVPORMAQUINA (CODEMPRESA, NOMEMAQUINA)"},
        {u"ENTMATPRIMAI", u"PK_ENTMATPRIMAI (IDCABMATPRIMA, IDITEMMATPRIMA)"},
        {u"REQUISPRODUCAOC", u"PK_REQUISPRODUCAOC (CODREQUISICAO, CODPRODUCAO)"},
        {u"MOVPRODUCAO", u"PK_MOVPRODUCAO (NUMREG)"},
        {u"TROCADEVOID", u"PK_TROCADEVOID (IDTROCAVOID)"},
        {u"SINTEGRA60I", u"PK_SINTEGRA60I (CODEMPRESA, NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM, "
                         u"CUPOM, ITEM)"},
        {u"RASTREASERIE", u""},
    };
    for (const Caso &caso : casos) {
        const QString tabela = QString::fromUtf16(caso.tabela);
        SCOPED_TRACE(tabela.toStdString());
        const QString chave = QString::fromUtf16(caso.chave);
        EXPECT_EQ(consulta(chavePrimariaSerieB(tabela)),
                  chave.isEmpty() ? QStringList() : QStringList{chave});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, ColunasDosPassos)
{
    struct Caso
    {
        const char16_t *coluna;   // TABELA.COLUNA
        const char16_t *esperado; // domain, nullability, default
    };
    const Caso casos[] = {
        {u"NMVGERALMAT.SEQUENCIA", u"INTEIRO|NOT NULL|"},
        {u"LOTESMAT.QTDEBAIXADA", u"NUMERICO|NULL|DEFAULT '0'"},
        {u"CONTCOMPRA.VLRPARC12", u"NUMERICO|NULL|"},
        {u"CONTCOMPRA.VENCPARC01", u"DATA|NULL|"},
        {u"NFENTRC.OBSLIVROFISCAL", u"VARCHAR100|NULL|"},
        {u"NFSAIDC.OBSLIVROFISCAL", u"VARCHAR100|NULL|"},
        {u"FICHATECC.CODGRADE", u"GRADE|NOT NULL|DEFAULT '0000'"},
        {u"MATERIAIS.FATORCONVERSAO", u"NUMERICO|NULL|DEFAULT '0'"},
        {u"MATERIAIS.FORNEC_ULT_ENT3", u"VARCHAR6|NULL|"},
        {u"MVGERALMAT.ESTOQANT", u"NUMERICO|NULL|DEFAULT '0'"},
        {u"ENTRADAACABADOS.DOCUMENTO", u"CHAR8|NOT NULL|"},
        {u"PARAVEN2.ATUALIZAAUTO", u"VARCHAR8|NULL|"},
        {u"PARAVEN2.ALTERAVENDPEDIDO", u"VARCHAR1|NULL|DEFAULT 'S'"},
        {u"PARAVEN2.RASTREASERIE", u"CHAR1|NULL|DEFAULT 'N'"},
        {u"PARAVEN2.PREENCHEDADOSADICFATURA", u"VARCHAR1|NULL|DEFAULT 'N'"},
        {u"PARAVEN2.VENDACLIENTEEMATRASO", u"INTEIRO|NULL|"},
        {u"PARAVEN2.ALTERAPRECONAENTRADANF", u"VARCHAR1|NULL|DEFAULT 'N'"},
        {u"PEDSUSC.DESCONTOPERC", u"NUMERICO|NULL|DEFAULT '0'"},
        {u"PEDSUSI.SEQUENCIA", u"INTEIRO|NOT NULL|"},
        {u"LAUDO.CONCLUSAO", u"BLOB50|NULL|"},
        {u"FORMULAC.ORDEM", u"INTEIRO|NULL|"},
        {u"RASTREASERIE.DATAHORA", u"DATA|NOT NULL|"},
        {u"PARAREC.CONTACXADIFLIQUIDACAO", u"VARCHAR7|NULL|"},
        {u"CADUSUA.ATIVO", u"VARCHAR1|NULL|DEFAULT 'S'"},
        {u"PCONTAS.FIXOVARIAVEL", u"VARCHAR1|NULL|DEFAULT 'V'"},
        {u"PDVPORMAQUINA.LETRA", u"VARCHAR2|NOT NULL|"},
        {u"PEDIDOI.QTAUXRECPORCFOP", u"NUMERICO|NULL|DEFAULT '0'"},
    };
    for (const Caso &caso : casos) {
        const QStringList partes = QString::fromUtf16(caso.coluna).split(u'.');
        SCOPED_TRACE(partes.join(u'.').toStdString());
        EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_SOURCE), IIF(RDB$NULL_FLAG = 1, 'NOT NULL', "
                           u"'NULL'), CAST(RDB$DEFAULT_SOURCE AS VARCHAR(50)) "
                           u"FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '"_s
                           + partes[0] + u"' AND RDB$FIELD_NAME = '"_s + partes[1] + u"'"_s),
                  QStringList{QString::fromUtf16(caso.esperado)});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, IndicesChavesEstrangeirasEGatilhos)
{
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
                       u"('CODGRUPOMAT', 'TABPROMI0', 'TABPROMI2', 'MATERIAIS2', "
                       u"'MVGERALMAT_IDX1', 'MVGERALMAT_IDX2') ORDER BY 1"_s),
              (QStringList{u"CODGRUPOMAT"_s, u"MATERIAIS2"_s, u"MVGERALMAT_IDX1"_s,
                           u"MVGERALMAT_IDX2"_s, u"TABPROMI0"_s, u"TABPROMI2"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                       u"WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RDB$CONSTRAINT_NAME IN "
                       u"('FK_RATNFEMAT', 'FK_FORMULAI', 'FK_RELMATERIAISFORNEC', "
                       u"'FK_RELMATERIAISFORNEC2') ORDER BY 1"_s),
              (QStringList{u"FK_FORMULAI"_s, u"FK_RATNFEMAT"_s, u"FK_RELMATERIAISFORNEC"_s,
                           u"FK_RELMATERIAISFORNEC2"_s}));
    // type (1 before insert ... 6 after delete), position, inactive
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                       u"RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME IN "
                       u"('MVGERALMAT', 'LOTEMOVBAIXAMAT', 'FICHATECC', 'FICHATECI') ORDER BY 1"_s),
              (QStringList{u"FICHATECC_BI0|1|0|0"_s, u"FICHATECI_BI0|1|0|0"_s,
                           u"LOTEMOVBAIXAMAT_AD0|6|0|0"_s, u"LOTEMOVBAIXAMAT_AI0|2|0|0"_s,
                           u"LOTEMOVBAIXAMAT_AU0|4|0|0"_s, u"MVGERALMAT_AD0|6|0|0"_s,
                           u"MVGERALMAT_AI0|2|0|0"_s, u"MVGERALMAT_AU0|4|0|0"_s,
                           u"MVGERALMAT_BI0|1|0|0"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE "
                       u"TRIM(RDB$PROCEDURE_NAME) LIKE '%MVGERALMAT' OR RDB$PROCEDURE_NAME IN "
                       u"('PGRAVA_EST_PC_PM_COMPMAT', 'PCONV_QUANT_UNID') ORDER BY 1"_s),
              (QStringList{u"PCALC_ESTA_PC_PMA_MVGERALMAT"_s, u"PCONV_QUANT_UNID"_s,
                           u"PFILTRO_REPROCESSA_MVGERALMAT"_s, u"PGRAVA_EST_PC_PM_COMPMAT"_s,
                           u"PGRAVA_MVGERALMAT"_s, u"PREPROCESSA_MVGERALMAT"_s}));
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS WHERE "
                       u"RDB$EXCEPTION_NAME IN ('NAO_ENCONTROU_MVGERALMAT', 'NAO_ACHOU_CODMAT') "
                       u"ORDER BY 1"_s),
              (QStringList{u"NAO_ACHOU_CODMAT"_s, u"NAO_ENCONTROU_MVGERALMAT"_s}));
}

TEST_F(TAtualizaBaseDadosSerieBTest, SegundaExecucaoNaoMudaNada)
{
    TBancoModelo banco;
    const auto apagaChaves = [&] {
        for (const QString &chave : g_chavesSerieB)
            banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    };
    // A first run puts back what later steps of the runner undo (the ledger's foreign keys).
    apagaChaves();
    EXPECT_EQ(atualiza(banco), QStringList());
    apagaChaves();
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_EQ(atualiza(banco), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    for (const QString &chave : g_chavesSerieB)
        EXPECT_EQ(
            consultaEm(banco, u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
            QStringList{u"1"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TAtualizaBaseDadosSerieBTest, PassosDeVendas2DeNovoMudamUmaVezSo)
{
    TBancoModelo banco;
    for (const QString &chave : g_chavesVendas2)
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    EXPECT_EQ(atualiza(banco), QStringList());
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_EQ(atualiza(banco), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT IN ('"_s
                                    + g_chavesVendas2.join(u"', '"_s) + u"')"_s),
              QStringList{QString::number(g_chavesVendas2.size())});
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

// A database from before the materials module: its tables, procedures and triggers are made
// as a new database has them.
TEST_F(TAtualizaBaseDadosSerieBTest, BancoSemOsMateriaisFicaComoONovo)
{
    TBancoModelo banco;
    const TRetratoCatalogo novo = TRetratoCatalogo::Tira(banco.Conexao());
    banco.Executa({u"DROP TRIGGER MVGERALMAT_AI0"_s, u"DROP TRIGGER MVGERALMAT_AU0"_s,
                   u"DROP TRIGGER MVGERALMAT_AD0"_s, u"DROP PROCEDURE PGRAVA_MVGERALMAT"_s,
                   u"DROP PROCEDURE PREPROCESSA_MVGERALMAT"_s,
                   u"DROP PROCEDURE PGRAVA_EST_PC_PM_COMPMAT"_s,
                   u"DROP PROCEDURE PCONV_QUANT_UNID"_s, u"DROP EXCEPTION NAO_ACHOU_CODMAT"_s,
                   u"DROP TABLE RELMATERIAISFORNEC"_s, u"DROP TABLE GRUPOMATERIAIS"_s,
                   u"DROP TABLE FICHATECI"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO GERACAO MATERIAIS'"_s,
                   // Such a database is also from before step 11.11, which completes FICHATECI.
                   u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 11.11'"_s});
    EXPECT_EQ(atualiza(banco), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(novo == depois) << depois.Diferencas(novo).toStdString();
}

TEST_F(TAtualizaBaseDadosSerieBTest, BaixaDeLotesDeMateriais)
{
    struct Caso
    {
        const char *nome;
        QStringList comandos; // after two batches: "A" holding 3 free, "B" 20 free
        QStringList baixadas; // QTDEBAIXADA of A and B
    };
    const QString insere =
        u"INSERT INTO LOTEMOVBAIXAMAT (CODEMPRESA, TIPOMOV, DOCUMENTO, CODMAT, CODLOTE, "
        u"QUANTIDADE) VALUES ('01', '%1', 'S1', '000001', 'L1', %2)"_s;
    const Caso casos[] = {
        {"saida tira do primeiro lote e o resto do seguinte",
         {insere.arg(u"51"_s).arg(10)},
         {u"A|7"_s, u"B|7"_s}},
        {"exclusao devolve primeiro ao ultimo lote na ordem da chave",
         {insere.arg(u"51"_s).arg(10), u"DELETE FROM LOTEMOVBAIXAMAT"_s},
         {u"A|4"_s, u"B|0"_s}},
        {"alteracao de saida de 5 para 8 tira mais 3 uma vez",
         {insere.arg(u"51"_s).arg(5), u"UPDATE LOTEMOVBAIXAMAT SET QUANTIDADE = 8"_s},
         {u"A|7"_s, u"B|5"_s}},
        {"alteracao de tipo de entrada devolve",
         {insere.arg(u"50"_s).arg(5), u"UPDATE LOTEMOVBAIXAMAT SET QUANTIDADE = 8"_s},
         {u"A|6"_s, u"B|0"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        // taken-out 4 and 0 of 7 and 20
        banco.Executa({u"INSERT INTO LOTESMAT (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODMAT, "
                       u"CODLOTE, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', "
                       u"'000001', 'A', '000001', 'L1', '2024-01-01', 7, 4)"_s,
                       u"INSERT INTO LOTESMAT (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODMAT, "
                       u"CODLOTE, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', "
                       u"'000001', 'B', '000001', 'L1', '2024-01-02', 20, 0)"_s});
        banco.Executa(caso.comandos);
        EXPECT_EQ(consultaEm(banco, u"SELECT DOCUMENTO, CAST(QTDEBAIXADA AS INTEGER) FROM LOTESMAT "
                                    u"ORDER BY DOCUMENTO"_s),
                  caso.baixadas);
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, FichaTecnicaSemGradeFicaComGradePadrao)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO FICHATECC (CODPROD, CODGRADE) VALUES ('000001', NULL)"_s,
                   u"INSERT INTO FICHATECI (CODPROD, CODGRADE, CODITEM, TIPOITEM) "
                   u"VALUES ('000001', NULL, '000002', 'M')"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT CODGRADE FROM FICHATECC UNION ALL "
                                u"SELECT CODGRADE FROM FICHATECI"_s),
              (QStringList{u"0000"_s, u"0000"_s}));
}

TEST_F(TAtualizaBaseDadosSerieBTest, OrdemDeServicoCopiaAsOpcoesDeCaixaDoFaturamento)
{
    struct Caso
    {
        const char *nome;
        const char16_t *contaVista; // PARAFAT.CTACXAVDVISTA
        const char16_t *paraos;     // GERACAIXA, CTACXAVDVISTA, GERARCXAPRE, CTACXAVDPRE
    };
    const Caso casos[] = {
        {"conta a vista", u"'1.01'", u"N|S|1.01|S|1.02"},
        {"conta a vista vazia", u"''", u"N|N||S|1.02"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa({u"DELETE FROM PARAOS"_s, u"DELETE FROM PARAFAT"_s,
                       u"INSERT INTO PARAFAT (CTACXAVDVISTA, GERARCXAPRE, CTACXAVDPRE) VALUES ("_s
                           + QString::fromUtf16(caso.contaVista) + u", 'S', '1.02')"_s,
                       u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO OS 1.0'"_s});
        EXPECT_EQ(atualiza(banco), QStringList());
        EXPECT_EQ(consultaEm(banco, u"SELECT USAREQUISICAO, GERACAIXA, CTACXAVDVISTA, "
                                    u"GERARCXAPRE, CTACXAVDPRE FROM PARAOS"_s),
                  QStringList{QString::fromUtf16(caso.paraos)});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, NumeracaoDasRequisicoesDePecas)
{
    TBancoModelo banco;
    QStringList numeros;
    for (int i = 0; i < 3; ++i)
        numeros += consultaEm(banco, u"EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN "
                                     u"EXECUTE PROCEDURE GETNUMREQ RETURNING_VALUES :N; "
                                     u"SUSPEND; END"_s);
    EXPECT_EQ(numeros, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(consultaEm(banco, chavePrimariaSerieB(u"REQPECASI"_s)),
              QStringList{u"PK_REQPECASI (CODEMPRESA, NUMREQUISICAO, NUMOS, CODPROD)"_s});
}

namespace {
/// Two branches and two accounts: "1.1.01" of debit nature, "2.1.01" of credit nature, with
/// March 2024 and May 2024 balances of the first in branch "01".
class TContabilDeTeste : public TBancoModelo
{
public:
    TContabilDeTeste()
    {
        Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                 u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                 u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) "
                 u"VALUES (1, '1.1.01', '00', 'D')"_s,
                 u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) "
                 u"VALUES (2, '2.1.01', '00', 'C')"_s,
                 u"INSERT INTO SALDOSCB (CODEMPRESA, ANOMES, CONTAANAL, CONTAREDU, SALDO) "
                 u"VALUES ('01', '202402', '1.1.01', 1, 50)"_s,
                 u"INSERT INTO SALDOSCB (CODEMPRESA, ANOMES, CONTAANAL, CONTAREDU, SALDO) "
                 u"VALUES ('01', '202405', '1.1.01', 1, 50)"_s});
    }
    void lanca(const QString &pValores)
    {
        Executa(u"INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, CONTAANAL, "
                u"DT_LANC, NATUREZA, VALORLANC) VALUES ("_s
                + pValores + u")"_s);
    }
    QStringList saldos()
    {
        return linhasDe(Conexao(), u"SELECT CODEMPRESA, ANOMES, CONTAANAL, CAST(SALDO AS "
                                   u"INTEGER) FROM SALDOSCB ORDER BY 1, 3, 2"_s);
    }
};
} // namespace

TEST_F(TAtualizaBaseDadosSerieBTest, SaldosMensaisDaContabilidade)
{
    struct Caso
    {
        const char *nome;
        QStringList lancamentos; // values of LANCCTB rows
        QStringList alteracoes;  // statements after them
        QStringList saldos;
    };
    const QString marco = u"'01', 1, 1, 1, '1.1.01', '2024-03-15', 'D', 100"_s;
    const QStringList semMovimento = {u"01|202402|1.1.01|50"_s, u"01|202405|1.1.01|50"_s};
    const Caso casos[] = {
        {"debito em conta devedora soma do mes em diante, criando o mes",
         {marco},
         {},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|150"_s, u"01|202405|1.1.01|150"_s}},
        {"credito em conta devedora subtrai, qualquer que seja o sinal do valor",
         {u"'01', 1, 1, 1, '1.1.01', '2024-03-15', 'C', -100"_s},
         {},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|-50"_s, u"01|202405|1.1.01|-50"_s}},
        {"mudar so o historico nao mexe nos saldos",
         {marco},
         {u"UPDATE LANCCTB SET HISTORICO = 'outro'"_s},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|150"_s, u"01|202405|1.1.01|150"_s}},
        {"de marco para maio sai de marco em diante e entra em maio em diante",
         {marco},
         {u"UPDATE LANCCTB SET DT_LANC = '2024-05-02'"_s},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|50"_s, u"01|202405|1.1.01|150"_s}},
        {"so a natureza muda",
         {marco},
         {u"UPDATE LANCCTB SET NATUREZA = 'C'"_s},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|-50"_s, u"01|202405|1.1.01|-50"_s}},
        {"exclusao devolve",
         {marco},
         {u"DELETE FROM LANCCTB"_s},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|50"_s, u"01|202405|1.1.01|50"_s}},
        {"outra filial sai dos saldos da antiga e entra nos da nova",
         {marco},
         {u"UPDATE LANCCTB SET CODEMPRESA = '02'"_s},
         {u"01|202402|1.1.01|50"_s, u"01|202403|1.1.01|50"_s, u"01|202405|1.1.01|50"_s,
          u"02|202403|1.1.01|100"_s}},
        {"lancamento de valor zero excluido nao muda nada",
         {u"'01', 1, 1, 1, '1.1.01', '2024-06-01', 'D', 0"_s},
         {u"DELETE FROM LANCCTB"_s},
         semMovimento + QStringList{u"01|202406|1.1.01|50"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TContabilDeTeste banco;
        for (const QString &lancamento : caso.lancamentos)
            banco.lanca(lancamento);
        banco.Executa(caso.alteracoes);
        EXPECT_EQ(banco.saldos(), caso.saldos);
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, SaldoAtualDebitosECreditosDaContabilidade)
{
    TContabilDeTeste banco;
    banco.lanca(u"'01', 1, 1, 1, '1.1.01', '2024-03-05', 'D', 100"_s);
    banco.lanca(u"'01', 1, 2, 1, '1.1.01', '2024-03-06', 'C', 30"_s);
    banco.lanca(u"'02', 1, 1, 1, '1.1.01', '2024-03-07', 'D', 10"_s);
    // Before March: the February balance of branch 01; debits 100 + 10, credits -30 (against
    // the account's nature).
    EXPECT_EQ(consultaEm(banco, u"EXECUTE BLOCK RETURNS (S INTEGER, D INTEGER, C INTEGER) AS "
                                u"BEGIN EXECUTE PROCEDURE CALC_SALDO_MES_ANT_CONTABIL('01', '02', "
                                u"'1.%', '202403') RETURNING_VALUES :S; EXECUTE PROCEDURE "
                                u"CALC_DEB_CRE_CONTABIL('01', '02', '1.%', '2024-03-01', "
                                u"'2024-03-31') RETURNING_VALUES :D, :C; SUSPEND; END"_s),
              QStringList{u"50|110|-30"_s});
    EXPECT_EQ(consultaEm(banco, u"EXECUTE BLOCK RETURNS (S INTEGER) AS BEGIN EXECUTE PROCEDURE "
                                u"CALC_SALDO_ATUAL_CONTABIL('01', '02', '1.%', '2024-03-01', "
                                u"'2024-03-31', '202403') RETURNING_VALUES :S; SUSPEND; END"_s),
              QStringList{u"130"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, ContabilizacaoFuturaNumeradaEmOrdem)
{
    TBancoModelo banco;
    for (const QString &filial : {u"01"_s, u"02"_s, u"01"_s})
        banco.Executa(u"INSERT INTO CONTABILIZACAOFUTURA (POSICAO, CODEMPRESA, "
                      u"ORIGEMLANCAMENTO, CHAVE) VALUES (0, '"_s
                      + filial + u"', 'NF', 'X')"_s);
    EXPECT_EQ(consultaEm(banco, u"SELECT POSICAO, CODEMPRESA FROM CONTABILIZACAOFUTURA "
                                u"ORDER BY POSICAO"_s),
              (QStringList{u"1|01"_s, u"2|02"_s, u"3|01"_s}));
    EXPECT_EQ(consultaEm(banco, u"SELECT GRUPO, CREDITO, DEBITO FROM SINALGRUPOCTB ORDER BY 1"_s),
              (QStringList{u"1|-|+"_s, u"2|+|-"_s, u"3|+|-"_s, u"4|-|+"_s}));
}

// The archive step belongs to a module this program is not, so the driver never runs it; run
// by itself it lays down the catalogue of archived tables.
TEST_F(TAtualizaBaseDadosSerieBTest, CatalogoDoArquivoMorto)
{
    TBancoModelo banco;
    QStringList erros;
    const auto executa = [&] {
        TAtualizaBaseDados atualizacao(
            banco.Conexao(), {},
            [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        atualizacao.qryAtualizacao = std::make_unique<TQueryBdeDbExpress>(banco.Conexao());
        atualizacao.pAtualizaScriptGeracaoArquivoMorto10(u"ATUALIZANDO GERACAO ARQUIVO MORTO 1.0"_s,
                                                         true);
    };
    executa();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT TIPO, COUNT(*) FROM TABELASARQMORTO GROUP BY TIPO"_s),
              (QStringList{u"C|191"_s, u"L|46"_s, u"M|55"_s, u"P|26"_s}));
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM TABELASARQMORTO WHERE ID IN "
                                u"(2069, 3015, 3016, 3076, 3101)"_s),
              QStringList{u"0"_s});
    struct Caso
    {
        int id;
        const char16_t *linha; // TIPO, TABELA, CAMPODATA, CHAVEEST, TABELACHAVE,
                               // CHAVEESTTABELACHAVE, CONDICAO
    };
    const Caso casos[] = {
        {1001, u"P|PARABAN|||||"},
        {1026, u"P|PARAWEB|||||"},
        {2046, u"C|CONDESPC|||||"},
        {2047, u"C|CONDESPC|||||"},
        {2070, u"C|DEFEITO|||||"},
        {2192, u"C|FORMULAI|||||"},
        {3039, u"M|DOCUPAG|DT_EMISSAO||||SITUACAO = '2'"},
        {3053, u"L|PRDNCAD||CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD|ORCITEM|"
               u"CODEMPRESA,99,CODORC,CODPROD|"},
        {3077, u"L|ORCITEMPROMOCAO||CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC|"},
        {3105, u"M|MVGERAL|DT_MOVIMENTO||||"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.id);
        EXPECT_EQ(consultaEm(banco, u"SELECT TIPO, TABELA, CAMPODATA, CHAVEEST, TABELACHAVE, "
                                    u"CHAVEESTTABELACHAVE, CONDICAO FROM TABELASARQMORTO "
                                    u"WHERE ID = "_s
                                        + QString::number(caso.id)),
                  QStringList{QString::fromUtf16(caso.linha)});
    }
    // Again, as after a lost record: nothing new, nothing reported.
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO GERACAO ARQUIVO MORTO 1.0'"_s);
    executa();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM TABELASARQMORTO"_s), QStringList{u"318"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, OrdemDeCompraFechadaPorFilial)
{
    struct Caso
    {
        const char *nome;
        const char16_t *entregues; // QUANTENTREGUE of the two items of branch 01
        const char16_t *filial;
        const char16_t *resultado;
    };
    const Caso casos[] = {
        {"aberta: o total da filial com IPI", u"10, 4", u"01", u"N|37"},
        {"entregue", u"10, 5", u"01", u"S|"},
        {"filial sem itens", u"10, 5", u"02", u"Z|"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        const QStringList entregues = QString::fromUtf16(caso.entregues).split(u", "_s);
        banco.Executa(
            {u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
             u"QUANTIDADE, PRECOUNIT, ALIQIPI, QUANTENTREGUE) VALUES ('000123', '01', '000001', "
             u"'P', '0000', '2024-01-10', 10, 2, 10, "_s
                 + entregues[0] + u")"_s,
             u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
             u"QUANTIDADE, PRECOUNIT, ALIQIPI, QUANTENTREGUE) VALUES ('000123', '01', '000002', "
             u"'P', '0000', '2024-01-10', 5, 3, 0, "_s
                 + entregues[1] + u")"_s});
        EXPECT_EQ(consultaEm(banco, u"EXECUTE BLOCK RETURNS (F CHAR(1), T INTEGER) AS BEGIN "
                                    u"EXECUTE PROCEDURE CONFEREOCFECHADAPOREMPRESA('"_s
                                        + QString::fromUtf16(caso.filial)
                                        + u"', '000123') RETURNING_VALUES :F, :T; SUSPEND; END"_s),
                  QStringList{QString::fromUtf16(caso.resultado)});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, OrdemDeCompraDeMateriaisFechaQuandoTudoChega)
{
    struct Caso
    {
        const char *nome;
        const char16_t *alteracao;
        const char16_t *fechado;
    };
    const Caso casos[] = {
        {"uma grade entregue, a outra nao", u"QUANTENTREGUE = 10", u"N"},
        {"entregue a quantidade antiga de uma quantidade aumentada",
         u"QUANTENTREGUE = 10, QUANTIDADE = 12", u"N"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa(
            {u"INSERT INTO OCCABECMAT (NUMEROOC, CODEMPRESA, CODCOMPRADOR, CODFORNEC, "
             u"DT_EMISSAO) VALUES ('000123', '01', '001', '000001', '2024-01-05')"_s,
             u"INSERT INTO OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
             u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000123', '01', '000001', 'M', "
             u"'0001', '2024-01-10', 10, 0)"_s,
             u"INSERT INTO OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
             u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000123', '01', '000001', 'M', "
             u"'0002', '2024-01-10', 10, 0)"_s,
             u"UPDATE OCITENSMAT SET "_s + QString::fromUtf16(caso.alteracao)
                 + u" WHERE CODGRADE = '0001'"_s});
        EXPECT_EQ(consultaEm(banco, u"SELECT FECHADO FROM OCCABECMAT"_s),
                  QStringList{QString::fromUtf16(caso.fechado)});
    }
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO OCCABECMAT (NUMEROOC, CODEMPRESA, CODCOMPRADOR, CODFORNEC, "
                   u"DT_EMISSAO) VALUES ('000123', '01', '001', '000001', '2024-01-05')"_s,
                   u"INSERT INTO OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, "
                   u"DT_ENTREGA, QUANTIDADE, QUANTENTREGUE) VALUES ('000123', '01', '000001', "
                   u"'M', '0001', '2024-01-10', 10, 0)"_s,
                   u"UPDATE OCITENSMAT SET QUANTENTREGUE = 10"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT FECHADO FROM OCCABECMAT"_s), QStringList{u"S"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, NotaDeMateriaisAtualizaOPedidoDeCompra)
{
    TBancoModelo banco;
    banco.Executa(
        {u"INSERT INTO OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
         u"QUANTIDADE, QUANTENTREGUE) VALUES ('000123', '01', '000001', 'M', '0000', "
         u"'2024-01-10', 30, 0)"_s,
         u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO) VALUES "
         u"('01', 'OM', '000123/1', '000001', '2024-02-01')"_s,
         u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO) VALUES "
         u"('01', 'OM', '000124/1', '000001', '2024-02-01')"_s,
         u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV) "
         u"VALUES ('01', 'OM', '000123/1', '000001', '1', '01')"_s,
         u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES ('01', "
         u"'000001', '1', '000123')"_s,
         u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', '000001', "
         u"'2')"_s});
    const QString entregue = u"SELECT CAST(QUANTENTREGUE AS INTEGER) FROM OCITENSMAT"_s;
    struct Passo
    {
        const char16_t *comando;
        const char16_t *entregue;
    };
    const Passo passos[] = {
        {u"INSERT INTO NFENTRIMAT (CODEMPRESA, CODFORNEC, NUMERONF, CODMAT, QUANTIDADE) VALUES "
         u"('01', '000001', '1', '000001', 10)",
         u"10"},
        {u"UPDATE NFENTRIMAT SET QUANTIDADE = 12", u"12"},
        // a note without an order leaves it alone
        {u"INSERT INTO NFENTRIMAT (CODEMPRESA, CODFORNEC, NUMERONF, CODMAT, QUANTIDADE) VALUES "
         u"('01', '000001', '2', '000001', 5)",
         u"12"},
        {u"DELETE FROM NFENTRIMAT WHERE NUMERONF = '1'", u"0"},
    };
    for (const Passo &passo : passos) {
        SCOPED_TRACE(QString::fromUtf16(passo.comando).toStdString());
        banco.Executa(QString::fromUtf16(passo.comando));
        EXPECT_EQ(consultaEm(banco, entregue), QStringList{QString::fromUtf16(passo.entregue)});
    }
    // The forecasts of that order went when its goods arrived; another order's stay.
    EXPECT_EQ(consultaEm(banco, u"SELECT CODDOCTO FROM DOCUPAG UNION ALL SELECT CODDOCTO FROM "
                                u"MOVIPAG"_s),
              QStringList{u"000124/1"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, MateriaisAvulsosENumeracaoDasOrdens)
{
    EXPECT_EQ(consulta(u"SELECT COUNT(*), MIN(CODMAT), MAX(CODMAT) FROM MATERIAIS "
                       u"WHERE DESCRICAO STARTING WITH '~MATERIAL AVULSO'"_s),
              QStringList{u"30|M00001|M00030"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO FROM MATERIAIS "
                       u"WHERE CODMAT = 'M00007'"_s),
              QStringList{u"~MATERIAL AVULSO 07|UN|UN|S"_s});
    TBancoModelo banco;
    for (const QString &procedimento : {u"GETNUMEROOC"_s, u"GETNUMEROOCMAT"_s})
        EXPECT_EQ(consultaEm(banco, u"EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN EXECUTE "
                                    u"PROCEDURE "_s
                                        + procedimento + u" RETURNING_VALUES :N; SUSPEND; END"_s),
                  QStringList{u"2"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, RecebivelLiquidadoUmaVez)
{
    struct Caso
    {
        const char *nome;
        const char16_t *anterior; // TIPOMOV, ESTORNADO of the movement already there
        const char16_t *novo;     // TIPOMOV of the one inserted
        bool recusado;
    };
    const Caso casos[] = {
        {"segunda liquidacao", u"'04', NULL", u"'04'", true},
        {"liquidacao depois de outra estornada", u"'04', 'S'", u"'04'", false},
        {"outro tipo num recebivel liquidado", u"'04', 'N'", u"'02'", false},
        {"liquidacao de um recebivel so com outros movimentos", u"'02', NULL", u"'04'", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        // A paid receivable: one not fully paid takes further partial settlements.
        banco.Executa(u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, "
                      u"VALORDOCTO, VALORPAGO) VALUES ('01', 'DP', 'D1', 'C1', 100, 100)"_s);
        const QString insere = u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, "
                               u"CODCLIENTE, NUMORD, TIPOMOV, ESTORNADO) VALUES ('01', 'DP', "
                               u"'D1', 'C1', '%1', %2)"_s;
        banco.Executa(insere.arg(u"1"_s, QString::fromUtf16(caso.anterior)));
        QString erro;
        try {
            banco.Executa(insere.arg(u"2"_s, QString::fromUtf16(caso.novo) + u", NULL"_s));
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro.contains(u"Documento já liquidado. Favor verificar!"_s), caso.recusado)
            << erro.toStdString();
        EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM MOVIREC"_s),
                  QStringList{caso.recusado ? u"1"_s : u"2"_s});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, AdminViraGerente)
{
    EXPECT_EQ(consulta(u"SELECT GERENTE FROM CADUSUA WHERE USUARIO = 'ADMIN'"_s),
              QStringList{u"S"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, ChavesEstrangeirasEReservasDeVendas2)
{
    // Orders of a new database are not keyed by customer: nothing points to them by customer.
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RDB$CONSTRAINT_NAME IN "
                       u"('FK_FORMULAI', 'FK_TIPOSERVICOI', 'FK_PEDSUSI', 'FK_COMPPEDIDOC', "
                       u"'FK_PEDIDOI') ORDER BY 1"_s),
              (QStringList{u"FK_FORMULAI"_s, u"FK_PEDSUSI"_s, u"FK_TIPOSERVICOI"_s}));
    // Older reservation triggers insert without a column list.
    EXPECT_EQ(consulta(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                       u"RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESERVAPROD' ORDER BY "
                       u"RDB$FIELD_POSITION)"_s),
              QStringList{u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE,CODPROD,CODGRADE,"
                          u"PRODRESERVADO,QUANTIDADE,SEQUENCIA"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARAVEN2"_s), QStringList{u"1"_s});
}

namespace {
/// An order "P1" of customer "C1" in branch "01", products 000001 (type "P"), 000002 and 000003
/// (components of formula "F1", consumption 2 and 0.5) and 000004 (no type), each with a
/// balance in branch "01"; the sales II triggers as the tables step writes them.
class TPedidoVendas2 : public TBancoModelo
{
public:
    TPedidoVendas2()
    {
        Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'CRIANDO TABELAS VENDAS 2'"_s);
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(
            Conexao(), {}, [&](const QString &f, const QString &e) { erros << f + e; }, false);
        atualiza.pAtualizaScriptTabelasVendas2(u"CRIANDO TABELAS VENDAS 2"_s, true);
        EXPECT_EQ(erros, QStringList());
        Executa({u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000001', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000002', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000003', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000004', NULL)"_s,
                 u"INSERT INTO FORMULAC (CODIGO) VALUES ('F1')"_s,
                 u"INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', '000002', 2)"_s,
                 u"INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', '000003', 0.5)"_s,
                 u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                 u"VALUES ('01', '51', 'P1', 'C1')"_s});
        for (const char *produto : {"000001", "000002", "000003", "000004"})
            Executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                    u"VALUES ('%1', '01', '0000', 0)"_s.arg(QString::fromUtf8(produto)));
    }
    void Item(int pSequencia, const QString &pProduto, const QVariant &pStatus, double pQuantidade,
              const QVariant &pFormula = {})
    {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, STATUS, QUANTIDADE, FORMULA) VALUES "
                u"('01', '51', 'P1', 'C1', :P, '0000', 'SN', '', :S, :STATUS, :Q, :F)"_s);
        qry.ParamByName(u"P"_s).AsString(pProduto);
        qry.ParamByName(u"S"_s).AsInteger(pSequencia);
        qry.ParamByName(u"STATUS"_s).Value(pStatus);
        qry.ParamByName(u"Q"_s).AsFloat(pQuantidade);
        qry.ParamByName(u"F"_s).Value(pFormula);
        qry.ExecSql();
    }
    /// "product|blocked|reserved" (whole units) of each balance with something blocked or reserved.
    QStringList Reservas()
    {
        return linhasDe(Conexao(),
                        u"SELECT C.CODPROD, CAST(C.QUANTBLOQUEADA AS INTEGER), "
                        u"(SELECT CAST(SUM(R.QUANTIDADE) AS INTEGER) FROM RESERVAPROD R "
                        u"WHERE R.PRODRESERVADO = C.CODPROD) FROM COMPPROD C WHERE "
                        u"C.QUANTBLOQUEADA <> 0 OR EXISTS (SELECT 1 FROM RESERVAPROD R WHERE "
                        u"R.PRODRESERVADO = C.CODPROD) ORDER BY 1"_s);
    }
};
} // namespace

TEST_F(TAtualizaBaseDadosSerieBTest, BancoAnteriorGanhaAsTabelasEAChaveDosItens)
{
    TBancoDeTeste banco;
    QStringList comandos;
    for (const auto &[nome, tipo] : TNovoBanco::Dominios())
        comandos << u"CREATE DOMAIN "_s + nome + u" AS "_s + tipo;
    comandos << u"CREATE TABLE REPROVPI (CODPROD VARCHAR(6))"_s
             << u"CREATE TABLE PRODUTO (CODPROD CHAR6 NOT NULL PRIMARY KEY, TIPOPROD VARCHAR1)"_s
             << u"CREATE TABLE COMPPROD (CODPROD CHAR6 NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
                u"QUANTBLOQUEADA NUMERICO, PRIMARY KEY (CODPROD, CODEMPRESA))"_s
             << u"CREATE TABLE PEDIDOC (CODEMPRESA CHAR2 NOT NULL, TIPOPEDIDO CHAR2 NOT NULL, "
                u"CODPEDIDO CHAR8 NOT NULL, CODCLIENTE CHAR8 NOT NULL, STATUSPEDIDO VARCHAR2, "
                u"CONSTRAINT PK_PEDIDOC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                u"CODCLIENTE))"_s
             << u"CREATE TABLE PEDIDOI (CODEMPRESA CHAR2 NOT NULL, TIPOPEDIDO CHAR2 NOT NULL, "
                u"CODPEDIDO CHAR8 NOT NULL, CODCLIENTE CHAR8 NOT NULL, CODPROD CHAR6 NOT NULL, "
                u"CODGRADE GRADE NOT NULL, NUMSERIE VARCHAR20, QUANTIDADE NUMERICO, "
                u"CONSTRAINT PK_PEDIDOI PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                u"CODCLIENTE, CODPROD, CODGRADE))"_s
             << u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                u"('01', '51', 'P1', 'C1')"_s
             << u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', 2)"_s
             << u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', '000002', '0000', 3)"_s;
    banco.Executa(comandos);
    banco.Executa(u"CREATE TABLE SCRIPTS (SCRIPT VARCHAR(100))"_s);

    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                u"'REPROVPI'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT '[' || ATUALIZAAUTO || ']' FROM PARAVEN2"_s),
              QStringList{u"[  ]"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT CODPROD, SEQUENCIA FROM PEDIDOI ORDER BY 1"_s),
              (QStringList{u"000001|1"_s, u"000002|1"_s}));
    EXPECT_EQ(consultaEm(banco, chavePrimariaSerieB(u"PEDIDOI"_s)),
              QStringList{u"PK_PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                          u"CODGRADE, SEQUENCIA)"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                u"WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' ORDER BY 1"_s),
              (QStringList{u"FK_COMPPEDIDOC"_s, u"FK_FORMULAI"_s, u"FK_PEDIDOI"_s,
                           u"FK_PEDSUSI"_s, u"FK_TIPOSERVICOI"_s}));
    // Without the order-totals procedure the two triggers that call it wait for it.
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0"_s),
              QStringList{u"11"_s});
    // Run again, the step adds no second parameter row.
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM PARAVEN2"_s), QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, CopiaDosRelatoriosSoDosQueFaltam)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'CRIANDO TABELAS VENDAS 2'"_s);
    if (consultaEm(banco, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                          u"'RELATORP'"_s)
        == QStringList{u"0"_s})
        banco.Executa(u"CREATE TABLE RELATORP (SISTEMA VARCHAR(3) NOT NULL, OPCAOMENU "
                      u"VARCHAR(30) NOT NULL, NUMERORELATORIO INTEGER, TAMANHOFORM INTEGER, "
                      u"LINHASRODAPE INTEGER, LINHASCABECALHO INTEGER, PORTA VARCHAR(20), "
                      u"COMPRESSAO VARCHAR(1), NEGRITO VARCHAR(1), EXPANDIDO VARCHAR(1), XL_P "
                      u"VARCHAR(1), IMPRESSORA VARCHAR(100), ESTILOWINDOWS VARCHAR(1), "
                      u"CONFIGLOCAL VARCHAR(50) NOT NULL, TAMFONTEWIN INTEGER, ZOOM INTEGER, "
                      u"PAISAGEM VARCHAR(1), PRIMARY KEY (SISTEMA, OPCAOMENU, CONFIGLOCAL))"_s);
    banco.Executa({u"DELETE FROM RELATORP"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('FAT', 'R1', ' ', 80)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('FAT', 'R2', ' ', 90)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('VD2', 'R2', ' ', 120)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('CXA', 'R3', ' ', 70)"_s});
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT SISTEMA, OPCAOMENU, ZOOM FROM RELATORP ORDER BY 1, 2"_s),
              (QStringList{u"CXA|R3|70"_s, u"FAT|R1|80"_s, u"FAT|R2|90"_s, u"VD2|R1|80"_s,
                           u"VD2|R2|120"_s}));
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = "
                                u"'CRIANDO TABELAS VENDAS 2'"_s),
              QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, ReservaDoItemPorProdutoOuFormula)
{
    struct Caso
    {
        const char *nome;
        const char16_t *produto;
        const char16_t *status; // nullptr: NULL
        const char16_t *formula;
        QStringList reservas; // product|blocked|reserved
    };
    const Caso casos[] = {
        {"produto vendido como esta", u"000001", u"01", nullptr, {u"000001|4|4"_s}},
        {"sem status nada reserva", u"000001", nullptr, nullptr, {}},
        {"produto sem tipo nada reserva", u"000004", u"01", nullptr, {}},
        {"formula reserva os componentes", u"000004", u"01", u"F1",
         {u"000002|8|8"_s, u"000003|2|2"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoVendas2 pedido;
        pedido.Item(1, QString::fromUtf16(caso.produto),
                    caso.status ? QVariant(QString::fromUtf16(caso.status)) : QVariant(), 4,
                    caso.formula ? QVariant(QString::fromUtf16(caso.formula)) : QVariant());
        EXPECT_EQ(pedido.Reservas(), caso.reservas);
        pedido.Executa(u"DELETE FROM PEDIDOI"_s);
        // The deletion gives back what the insertion reserved, and no more.
        for (const QString &linha : pedido.Reservas())
            EXPECT_TRUE(linha.endsWith(u"|0|"_s)) << linha.toStdString();
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, ItemTiradoDaSuspensaoVoltaAReservar)
{
    TPedidoVendas2 pedido;
    // Only the trigger of this step: a later one releases the reservation on suspension.
    pedido.Executa({u"DROP TRIGGER APAGA_RESERVA_PRODUTO"_s,
                    u"INSERT INTO PEDSUSC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                    u"VALUES ('01', '51', 'P1', 'C1')"_s,
                    u"INSERT INTO PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                    u"CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', "
                    u"'000001', '0000', 1, 3)"_s});
    EXPECT_EQ(pedido.Reservas(), QStringList());
    pedido.Executa(u"DELETE FROM PEDSUSI"_s);
    EXPECT_EQ(pedido.Reservas(), QStringList{u"000001|3|3"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, StatusDoPedidoSegueOsItens)
{
    struct Caso
    {
        const char *nome;
        QStringList status; // the items' status after the update
        const char16_t *cabecalho;
    };
    const Caso casos[] = {
        {"tres laudos emitidos e um buscando", {u"04"_s, u"04"_s, u"04"_s, u"02"_s}, u"05"},
        {"todos com laudo emitido", {u"04"_s, u"04"_s, u"04"_s, u"04"_s}, u"04"},
        {"todos buscando", {u"02"_s, u"02"_s, u"02"_s, u"02"_s}, u"02"},
        {"nenhuma regra deixa como estava", {u"01"_s, u"07"_s, u"07"_s, u"07"_s}, u"XX"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoVendas2 pedido;
        // Services: nothing reserved and never forced to "07" by the header.
        pedido.Executa(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
        for (int i = 1; i <= 4; ++i)
            pedido.Item(i, u"000001"_s, u"01"_s, 1);
        pedido.Executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = 'XX'"_s);
        for (int i = 1; i <= 4; ++i)
            pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '%1' WHERE SEQUENCIA = %2"_s
                               .arg(caso.status[i - 1])
                               .arg(i));
        EXPECT_EQ(consultaEm(pedido, u"SELECT STATUSPEDIDO FROM PEDIDOC"_s),
                  QStringList{QString::fromUtf16(caso.cabecalho)});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, CabecalhoProntoPoeOsItensEmServicoPronto)
{
    TPedidoVendas2 pedido;
    pedido.Executa({u"UPDATE PRODUTO SET PASSAPELOLAUDO = 'N'"_s,
                    u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s,
                    u"UPDATE PRODUTO SET PASSAPELOLAUDO = 'S' WHERE CODPROD = '000003'"_s});
    pedido.Item(1, u"000001"_s, u"06"_s, 1);
    pedido.Item(2, u"000002"_s, u"06"_s, 1);
    pedido.Item(3, u"000003"_s, u"06"_s, 1);
    pedido.Item(4, u"000001"_s, QVariant(), 1);
    EXPECT_EQ(rodaPasso(pedido, &TAtualizaBaseDados::pAtualizaScriptVendasII0301cd,
                        u"ATUALIZANDO VENDAS II 3.01cd"_s),
              QStringList());
    pedido.Executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '06'"_s);
    EXPECT_EQ(consultaEm(pedido, u"SELECT SEQUENCIA, STATUS FROM PEDIDOI ORDER BY 1"_s),
              (QStringList{u"1|07"_s, u"2|06"_s, u"3|06"_s, u"4|"_s}));
    // Each change of a status that had one leaves its trace.
    EXPECT_EQ(consultaEm(pedido, u"SELECT CODPRODUTO, STATUS FROM RASTREASERIE"_s),
              QStringList{u"000001|07"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, PrecoDeRevendaSegueOCusto)
{
    struct Caso
    {
        const char *nome;
        const char16_t *tipo;
        const char16_t *lucro; // SQL value
        const char16_t *altera;
        const char16_t *preco; // after a cost of 10.00 with expenses of 0.40
    };
    const Caso casos[] = {
        {"margem 25", u"R", u"25", u"S", u"13"},
        {"margem 24 arredonda para cima", u"R", u"24", u"S", u"13"},
        {"margem 20 arredonda para baixo", u"R", u"20", u"S", u"12"},
        {"produto que nao e de revenda", u"P", u"25", u"S", u"1"},
        {"parametro desligado", u"R", u"25", u"N", u"1"},
        {"parametro vazio", u"R", u"25", nullptr, u"1"},
        {"margem vazia", u"R", u"NULL", u"S", u"1"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa(
            {u"DELETE FROM PARAVEN2"_s,
             u"INSERT INTO PARAVEN2 (ALTERAPRECONAENTRADANF) VALUES (%1)"_s.arg(
                 caso.altera ? u"'"_s + QString::fromUtf16(caso.altera) + u"'"_s : u"NULL"_s),
             u"INSERT INTO PRODUTO (CODPROD, TIPOPROD, DVV, LUCRO, LUCRO2, LUCRO3, PRECO, PRECO2, "
             u"PRECO3) VALUES ('000001', '%1', 0.4, %2, 30, 0, 1, 1, 1)"_s.arg(
                 QString::fromUtf16(caso.tipo), QString::fromUtf16(caso.lucro)),
             u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('000001', '01', "
             u"'0000')"_s,
             u"UPDATE COMPPROD SET PRECOCUSTO = 10"_s});
        const QString preco = QString::fromUtf16(caso.preco);
        const bool mudou = preco != u"1"_s;
        EXPECT_EQ(consultaEm(banco, u"SELECT CAST(PRECO AS INTEGER), CAST(PRECO2 AS INTEGER), "
                                    u"CAST(PRECO3 AS INTEGER) FROM PRODUTO"_s),
                  QStringList{mudou ? preco + u"|14|10"_s : u"1|1|1"_s});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, RastreioDeSerieImpedeAlterarPedidoComLaudo)
{
    TBancoModelo banco;
    banco.Executa(u"UPDATE PARAVEN2 SET RASTREASERIE = 'S', ALTERAPEDIDOCOMLAUDO = 'S'"_s);
    EXPECT_EQ(consultaEm(banco, u"SELECT ALTERAPEDIDOCOMLAUDO FROM PARAVEN2"_s),
              QStringList{u"N"_s});
    banco.Executa(u"UPDATE PARAVEN2 SET RASTREASERIE = 'N', ALTERAPEDIDOCOMLAUDO = 'S'"_s);
    EXPECT_EQ(consultaEm(banco, u"SELECT ALTERAPEDIDOCOMLAUDO FROM PARAVEN2"_s),
              QStringList{u"S"_s});
}

namespace {
/// A database of the release before step 12.03: reservations keyed by reservation and product
/// under a key of another name, lots without their originating document, the TEF number kept in
/// the company parameters.
class TBancoAnterior1203 : public TBancoDeTeste
{
public:
    explicit TBancoAnterior1203(const QString &pNumeroTef)
    {
        QStringList comandos;
        for (const auto &[nome, tipo] : TNovoBanco::Dominios())
            comandos << u"CREATE DOMAIN "_s + nome + u" AS "_s + tipo;
        comandos
            << u"CREATE TABLE RESERVASC (CODRESERVA INTEGER NOT NULL PRIMARY KEY, CODEMPRESA "
               u"CHAR2)"_s
            << u"CREATE TABLE RESERVASI (CODRESERVA INTEGER NOT NULL, CODPROD CHAR6 NOT NULL, "
               u"QUANTIDADE NUMERICO, BAIXADO VARCHAR1, CONSTRAINT CHAVE_RESERVA PRIMARY KEY "
               u"(CODRESERVA, CODPROD))"_s
            << u"CREATE TABLE COMPPROD (CODPROD CHAR6 NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
               u"CODGRADE GRADE NOT NULL, QUANTBLOQUEADA NUMERICO)"_s
            << u"CREATE TABLE LOTES (CODEMPRESA CHAR2 NOT NULL, TIPOMOV CHAR2 NOT NULL, "
               u"CODFORNEC CHAR6 NOT NULL, DOCUMENTO CHAR10 NOT NULL, CODPROD CHAR6 NOT NULL, "
               u"CODLOTE CHAR20 NOT NULL, QUANTIDADE NUMERICO, CONSTRAINT PK_LOTES PRIMARY KEY "
               u"(CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE))"_s
            << u"CREATE TABLE PARACAD (NUMIDENTTEF VARCHAR10)"_s
            << u"CREATE TABLE ENTREGAC (CODEMPRESA CHAR2, DOCUMENTO VARCHAR10, CODCLIENTE "
               u"VARCHAR8)"_s
            << u"CREATE TABLE SCRIPTS (SCRIPT VARCHAR(100))"_s;
        Executa(comandos);
        Executa({u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                 u"CODLOTE, QUANTIDADE) VALUES ('01', '01', '000001', 'NF1', '000001', 'L1', 5)"_s,
                 u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                 u"CODLOTE, QUANTIDADE) VALUES ('01', '01', '000001', 'NF2', '000001', 'L1', 7)"_s,
                 u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, BAIXADO) VALUES "
                 u"(9, '000009', 1, 'N')"_s,
                 u"INSERT INTO PARACAD (NUMIDENTTEF) VALUES ('%1')"_s.arg(pNumeroTef)});
    }
    QStringList Passo()
    {
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(
            Conexao(), {}, [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; },
            false);
        atualiza.pAtualizaScript1203(u"ATUALIZANDO BANCO 12.03"_s, true);
        return erros;
    }
    QStringList Consulta(const QString &pSql) { return linhasDe(Conexao(), pSql); }
};
} // namespace

TEST_F(TAtualizaBaseDadosSerieBTest, LotesEReservasGanhamSuasChaves)
{
    TBancoAnterior1203 banco(u"000125"_s);
    EXPECT_EQ(banco.Passo(), QStringList());
    EXPECT_EQ(banco.Consulta(chavePrimariaSerieB(u"LOTES"_s)),
              QStringList{u"PK_LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                          u"NUMDOCORIG)"_s});
    // The lots the database held keep their quantities under a single blank document.
    EXPECT_EQ(banco.Consulta(u"SELECT DOCUMENTO, QUANTIDADE, '[' || TRIM(NUMDOCORIG) || ']', "
                             u"CHAR_LENGTH(NUMDOCORIG) FROM LOTES ORDER BY 1"_s),
              (QStringList{u"NF1|5|[]|12"_s, u"NF2|7|[]|12"_s}));
    banco.Executa(u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                  u"CODLOTE, NUMDOCORIG) VALUES ('01', '01', '000001', 'NF3', '000001', 'L1', "
                  u"NULL)"_s);
    EXPECT_EQ(banco.Consulta(u"SELECT COUNT(*) FROM LOTES WHERE NUMDOCORIG = ' '"_s),
              QStringList{u"3"_s});
    EXPECT_EQ(banco.Consulta(chavePrimariaSerieB(u"RESERVASI"_s)),
              QStringList{u"PK_RESERVASI (CODRESERVA, CODPROD, CODGRADE)"_s});
    EXPECT_EQ(banco.Consulta(u"SELECT CODPROD, CODGRADE FROM RESERVASI"_s),
              QStringList{u"000009|0000"_s});
    EXPECT_EQ(banco.Consulta(u"SELECT COUNT(*) FROM SCRIPTS"_s), QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, GeradorTefNuncaRecua)
{
    struct Caso
    {
        const char *nome;
        const char16_t *numero; // PARACAD.NUMIDENTTEF
        int antes;              // G_NUMIDENTTEF before the step; -1: missing
        const char16_t *depois;
    };
    const Caso casos[] = {
        {"numero guardado acima do gerador", u"000125", 0, u"125"},
        {"gerador adiante fica", u"000125", 300, u"300"},
        {"numero vazio", u"", 40, u"40"},
        {"gerador que falta nasce no numero", u"7", -1, u"7"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoAnterior1203 banco(QString::fromUtf16(caso.numero));
        if (caso.antes >= 0)
            banco.Executa({u"CREATE GENERATOR G_NUMIDENTTEF"_s,
                           u"SET GENERATOR G_NUMIDENTTEF TO %1"_s.arg(caso.antes)});
        EXPECT_EQ(banco.Passo(), QStringList());
        EXPECT_EQ(banco.Consulta(u"SELECT GEN_ID(G_NUMIDENTTEF, 0) FROM RDB$DATABASE"_s),
                  QStringList{QString::fromUtf16(caso.depois)});
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, ItemDeReservaBloqueiaOEstoqueDaFilialDaReserva)
{
    struct Caso
    {
        const char *nome;
        QStringList comandos; // after an item of 5 reserved in branch "01"
        const char16_t *bloqueada;
    };
    const QString item = u"UPDATE RESERVASI SET %1 WHERE CODRESERVA = 1"_s;
    const Caso casos[] = {
        {"inclusao", {}, u"5"},
        {"quantidade de 5 para 3", {item.arg(u"QUANTIDADE = 3"_s)}, u"3"},
        {"baixa depois da alteracao",
         {item.arg(u"QUANTIDADE = 3"_s), item.arg(u"BAIXADO = 'S'"_s)},
         u"0"},
        {"baixado nao muda mais",
         {item.arg(u"BAIXADO = 'S'"_s), item.arg(u"QUANTIDADE = 10"_s),
          u"DELETE FROM RESERVASI WHERE CODRESERVA = 1"_s},
         u"0"},
        {"quantidade e baixa juntas so aplicam a diferenca",
         {item.arg(u"QUANTIDADE = 8, BAIXADO = 'S'"_s)},
         u"8"},
        {"exclusao devolve", {u"DELETE FROM RESERVASI WHERE CODRESERVA = 1"_s}, u"0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoAnterior1203 banco(QString{});
        ASSERT_EQ(banco.Passo(), QStringList());
        banco.Executa({u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (1, '01')"_s,
                       u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                       u"VALUES ('000001', '01', '0000', 0)"_s,
                       u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                       u"VALUES ('000001', '02', '0000', 0)"_s,
                       u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, "
                       u"BAIXADO) VALUES (1, '000001', '0000', 5, 'N')"_s});
        banco.Executa(caso.comandos);
        EXPECT_EQ(banco.Consulta(u"SELECT CODEMPRESA, CAST(QUANTBLOQUEADA AS INTEGER) FROM "
                                 u"COMPPROD ORDER BY 1"_s),
                  (QStringList{u"01|"_s + QString::fromUtf16(caso.bloqueada), u"02|0"_s}));
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, CabecalhoDeixaDeForcarOStatusERetotalizaNoDesconto)
{
    // The header's status no longer reaches the items once the step ran.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'PDC_ATUA_STATUS_PDI'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                       u"('GEN_ENTMATPRIMAC_IDCABMATPRIMA', 'GEN_REQUISPRODUCI_IDITEMREQUIS', "
                       u"'GEN_TROCADEVOID_IDTROCAVOID', 'G_NUMIDENTTEF', 'G_SEQ_ENTREGAI')"_s),
              QStringList{u"5"_s});
    TBancoModelo banco;
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptVendasII0309,
                        u"ATUALIZANDO VENDAS II 3.09"_s),
              QStringList());
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"DESCONTOPERC, DESCONTOVLR, VLRACRESCIMO, TOTALPEDIDO) VALUES ('01', '51', "
                   u"'P1', 'C1', 0, 0, 0, 0)"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                   u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
                   u"ACRESCIMOVLR) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', '', '', 1, 2, "
                   u"10, 0, 0)"_s,
                   u"UPDATE PEDIDOC SET DESCONTOVLR = 5"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT CAST(TOTALPEDIDO AS INTEGER) FROM PEDIDOC"_s),
              QStringList{u"15"_s});
}

TEST_F(TAtualizaBaseDadosSerieBTest, ItemDeFormulaSoDevolveAntesDoLaudo)
{
    struct Caso
    {
        const char *nome;
        const char16_t *status;
        QStringList depois; // product|blocked|reserved after the item's deletion
    };
    const Caso casos[] = {
        {"aguardando busca devolve", u"01", {}},
        {"laudo emitido mantem", u"04", {u"000002|8|8"_s, u"000003|2|2"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoVendas2 pedido;
        EXPECT_EQ(rodaPasso(pedido, &TAtualizaBaseDados::pAtualizaScriptVendasII0307,
                            u"ATUALIZANDO VENDAS II 3.07"_s),
                  QStringList());
        pedido.Item(1, u"000001"_s, QString::fromUtf16(caso.status), 4, u"F1"_s);
        EXPECT_EQ(pedido.Reservas(), (QStringList{u"000002|8|8"_s, u"000003|2|2"_s}));
        pedido.Executa(u"DELETE FROM PEDIDOI"_s);
        EXPECT_EQ(pedido.Reservas(), caso.depois);
    }
}

TEST_F(TAtualizaBaseDadosSerieBTest, DiaDoPedidoSeparadoDoMomento)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"DATAPEDIDO) VALUES ('01', '51', 'P1', 'C1', '2024-03-05 14:30:00')"_s,
                   // Already moved by an earlier run: the moment stays.
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"DATAPEDIDO, DATAHORAPEDIDO) VALUES ('01', '51', 'P2', 'C1', "
                   u"'2024-03-06 00:00:00', '2024-03-06 08:15:00')"_s});
    // order, then day, hour and minute of DATAPEDIDO and of DATAHORAPEDIDO
    const QString sql =
        u"SELECT CODPEDIDO, EXTRACT(DAY FROM DATAPEDIDO), EXTRACT(HOUR FROM DATAPEDIDO), "
        u"EXTRACT(MINUTE FROM DATAPEDIDO), EXTRACT(DAY FROM DATAHORAPEDIDO), EXTRACT(HOUR FROM "
        u"DATAHORAPEDIDO), EXTRACT(MINUTE FROM DATAHORAPEDIDO) FROM PEDIDOC ORDER BY 1"_s;
    const QStringList esperado = {u"P1|5|0|0|5|14|30"_s, u"P2|6|0|0|6|8|15"_s};
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO VENDAS II 3.07'"_s);
        EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptVendasII0307,
                            u"ATUALIZANDO VENDAS II 3.07"_s),
                  QStringList());
        EXPECT_EQ(consultaEm(banco, sql), esperado);
    }
}
