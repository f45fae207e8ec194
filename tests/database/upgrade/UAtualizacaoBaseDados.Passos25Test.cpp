#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using TMetodoPassoPassos25 = TPassoRotuladoTeste::TMetodoPasso;

class TPassos25Test : public TPassoRotuladoTeste
{
protected:
    /// Lots A (older, 4 of 10 consumed) and B (newer, none of 10) of product 000001, lot L1,
    /// branch 01, with IDs 1 and 2.
    void doisLotes()
    {
        banco.Executa(
            {u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
             u"NUMDOCORIG, ID, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', '000001', "
             u"'A', '000001', 'L1', 'A', 1, '01.03.2024', 10, 4)"_s,
             u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
             u"NUMDOCORIG, ID, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', '000001', "
             u"'B', '000001', 'L1', 'B', 2, '05.03.2024', 10, 0)"_s});
    }
    void movimento(const QString &pTipo, double pQuantidade, int pIdLote)
    {
        banco.Executa(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, "
                      u"ID_ITEM, QUANTRESERVADA, CODLOTE, QUANTIDADE, ID_LOTE) VALUES ('01', "
                      u"'%1', 'M', '000001', 1, 0, 'L1', %2, %3)"_s.arg(pTipo)
                          .arg(pQuantidade)
                          .arg(pIdLote));
    }
    QStringList consumidos()
    {
        return consulta(u"SELECT CAST(QTDEBAIXADA AS INTEGER) FROM LOTES ORDER BY ID"_s);
    }
};
} // namespace

TEST_F(TPassos25Test, LotesConsumidosDoMaisAntigoEDevolvidosDoMaisNovo)
{
    // Both forms of the triggers agree on a branch without sales documents.
    for (const auto &[chave, metodo] :
         {std::pair{u"ATUALIZANDO TRIGGER LOTEMOVBAIXA"_s,
                    &TAtualizacaoBaseDados::PAtualizaTriggerLoteMovBaixa},
          std::pair{u"ATUALIZANDO TRIGGERS LOTES"_s,
                    &TAtualizacaoBaseDados::PAtualizaTriggersLotes}}) {
        SCOPED_TRACE(chave.toStdString());
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s});
        ASSERT_EQ(roda(chave, metodo), QStringList());
        doisLotes();
        movimento(u"55"_s, 9, 0);
        EXPECT_EQ(consumidos(), (QStringList{u"10"_s, u"3"_s}));
        banco.Executa(u"DELETE FROM LOTEMOVBAIXA"_s);
        EXPECT_EQ(consumidos(), (QStringList{u"4"_s, u"0"_s}));
    }
}

TEST_F(TPassos25Test, LoteVinculadoNaFormaAtualSoNasVendasDoDav)
{
    struct Caso
    {
        const char *nome;
        TMetodoPassoPassos25 metodo;
        const char16_t *tipo;
        double quantidade;
        int idLote;
        QStringList esperado; // consumed of lots 1 and 2
    };
    const Caso casos[] = {
        // First form: with sales documents every movement is bound; ID 0 names no lot.
        {"primeira forma, id zero",
         &TAtualizacaoBaseDados::PAtualizaTriggerLoteMovBaixa,
         u"52",
         3,
         0,
         {u"4"_s, u"0"_s}},
        {"primeira forma, inventario vinculado leva o livre",
         &TAtualizacaoBaseDados::PAtualizaTriggerLoteMovBaixa,
         u"02",
         0,
         1,
         {u"10"_s, u"0"_s}},
        // Current form: an inventory movement with ID 0 goes first in, first out.
        {"forma atual, inventario sem lote",
         &TAtualizacaoBaseDados::PAtualizaTriggersLotes,
         u"52",
         3,
         0,
         {u"7"_s, u"0"_s}},
        {"forma atual, venda do dav com lote",
         &TAtualizacaoBaseDados::PAtualizaTriggersLotes,
         u"55",
         3,
         2,
         {u"4"_s, u"3"_s}},
    };
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
                   u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   u"VALUES ('01', 'UTILIZADAV', 'I', 1)"_s});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s});
        ASSERT_EQ(roda(u"ATUALIZANDO TRIGGERS LOTES"_s, caso.metodo), QStringList());
        doisLotes();
        movimento(QString::fromUtf16(caso.tipo), caso.quantidade, caso.idLote);
        EXPECT_EQ(consumidos(), caso.esperado);
    }
}

TEST_F(TPassos25Test, AlteracaoDeMovimentoVinculadoAcertaOLote)
{
    ASSERT_EQ(roda(u"ATUALIZANDO TRIGGERS LOTES"_s, &TAtualizacaoBaseDados::PAtualizaTriggersLotes),
              QStringList());
    doisLotes();
    movimento(u"55"_s, 3, 2);
    banco.Executa(u"UPDATE LOTEMOVBAIXA SET QUANTIDADE = 5"_s);
    EXPECT_EQ(consumidos(), (QStringList{u"4"_s, u"5"_s}));
    banco.Executa(u"UPDATE LOTEMOVBAIXA SET TIPOMOV = '01', QUANTIDADE = 7"_s);
    // An entry gives back what grows.
    EXPECT_EQ(consumidos(), (QStringList{u"4"_s, u"3"_s}));
}

TEST_F(TPassos25Test, ValidacaoDeEstoqueSoDepoisDoPassoDoDescontoDeManga)
{
    banco.Executa({u"DELETE FROM PARAMDAV"_s,
                   u"INSERT INTO PARAMDAV (CODEMPRESA, VALIDARESTOQUE, ACAOAOVALIDARESTOQUE) "
                   u"VALUES ('01', 2, 9)"_s,
                   u"INSERT INTO PARAMDAV (CODEMPRESA, VALIDARESTOQUE, ACAOAOVALIDARESTOQUE) "
                   u"VALUES ('02', 1, 9)"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO VALOR DO DESCONTO DE "
                   u"MANGA'"_s});
    const QString chave = u"ATUALIZANDO PARAMETRO VALIDA ESTOQUE"_s;
    const QString linhas = u"SELECT CODEMPRESA, VALIDARESTOQUE, ACAOAOVALIDARESTOQUE FROM "
                           u"PARAMDAV ORDER BY 1"_s;
    EXPECT_EQ(roda(chave, &TAtualizacaoBaseDados::PAtualizaValidaEstoque), QStringList());
    EXPECT_TRUE(gravado(chave));
    EXPECT_EQ(consulta(linhas), (QStringList{u"01|2|9"_s, u"02|1|9"_s}));
    banco.Executa(u"INSERT INTO SCRIPTS (SCRIPT) VALUES ('ATUALIZANDO VALOR DO DESCONTO DE "
                  u"MANGA')"_s);
    EXPECT_EQ(roda(chave, &TAtualizacaoBaseDados::PAtualizaValidaEstoque), QStringList());
    EXPECT_EQ(consulta(linhas), (QStringList{u"01|0|0"_s, u"02|1|-1"_s}));
}

TEST_F(TPassos25Test, FatorDeCustoMultiplicadoUmaSoVez)
{
    const QString chave = u"ATUALIZANDO FATOR DE CUSTO AÇOUGUE"_s;
    // The factors as the cuts kept them before: a fraction of the cost.
    banco.Executa({u"DROP TABLE SUBDIV_I"_s,
                   u"CREATE TABLE SUBDIV_I (CODSUBDIV VARCHAR(6), FATORCONVERSAO NUMERIC(15, 4))"_s,
                   u"INSERT INTO SUBDIV_I (CODSUBDIV, FATORCONVERSAO) VALUES ('1', 0.35)"_s});
    EXPECT_EQ(roda(chave, &TAtualizacaoBaseDados::PAtualizaFatorCustoAcougue), QStringList());
    EXPECT_TRUE(gravado(chave));
    EXPECT_EQ(consulta(u"SELECT CAST(FATORCONVERSAO AS INTEGER) FROM SUBDIV_I"_s),
              QStringList{u"35"_s});
    // Recorded: the next upgrade leaves the converted factors alone.
    TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).ExecutaAtualizacao();
    EXPECT_EQ(consulta(u"SELECT CAST(FATORCONVERSAO AS INTEGER) FROM SUBDIV_I"_s),
              QStringList{u"35"_s});
}

TEST_F(TPassos25Test, DescricaoDaGradePorTipoDeProduto)
{
    banco.Executa(
        {u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000001', 0)"_s,
         u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000002', 1)"_s,
         u"INSERT INTO PRODUTO (CODPROD, GRADE) VALUES ('000003', 3)"_s,
         u"INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', 1, "
         u"'AZUL')"_s,
         u"INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', 2, "
         u"'PEQUENO')"_s,
         u"INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('05', 2, "
         u"'GRANDE')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO PROCEDURE PDESCRICAOGRADE"_s,
                   &TAtualizacaoBaseDados::PAtualizaProcDescricaoGrade),
              QStringList());
    const std::pair<const char16_t *, const char16_t *> casos[] = {
        {u"'000001', '0105'", u""},
        {u"'000002', '9999'", u"GRADE NAO LOCALIZADA"},
        {u"'000003', '0105'", u"AZUL - GRANDE"},
        {u"'000003', '0101'", u"AZUL - PEQUENO"},
        {u"'999999', '0105'", u"GRADE NAO LOCALIZADA"},
    };
    for (const auto &[argumentos, esperado] : casos) {
        SCOPED_TRACE(QString::fromUtf16(argumentos).toStdString());
        EXPECT_EQ(consulta(u"SELECT DESCRICAOGRADE FROM PDESCRICAOGRADE("_s
                           + QString::fromUtf16(argumentos) + u")"_s),
                  QStringList{QString::fromUtf16(esperado)});
    }
}

TEST_F(TPassos25Test, GeradorDosCodigosIpmSegueOMaior)
{
    banco.Executa(u"INSERT INTO CODIGOS_IPM (ID, UF, CODIGOIPM) VALUES (250, 'SP', 'X')"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO CÓDIGOS IPM"_s, &TAtualizacaoBaseDados::PAtualizaCodigosIPM),
              QStringList());
    banco.Executa(u"INSERT INTO CODIGOS_IPM (UF, CODIGOIPM) VALUES ('SP', 'Y')"_s);
    EXPECT_EQ(consulta(u"SELECT ID FROM CODIGOS_IPM WHERE CODIGOIPM = 'Y'"_s),
              QStringList{u"251"_s});
}

TEST_F(TPassos25Test, CarteirasMantemAColunaQueALinhaNaoTraz)
{
    banco.Executa(u"UPDATE CARTEIRADIGITAL SET DESKTOP = 1, DESCRICAO = 'X' WHERE ID = 2"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO CARTEIRA DIGITAL"_s,
                   &TAtualizacaoBaseDados::PAtualizaCarteiraDigital),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT DESCRICAO, WEB, DESKTOP, VRD, COALESCE(IDCARTEIRADIGITAL, '-') "
                       u"FROM CARTEIRADIGITAL WHERE ID = 2"_s),
              QStringList{u"PayPal|1|1|0|-"_s});
    EXPECT_EQ(consulta(u"SELECT DESCRICAO, DESKTOP, VRD, IDCARTEIRADIGITAL FROM CARTEIRADIGITAL "
                       u"WHERE ID = 8"_s),
              QStringList{u"Mercado Pago|1|1|00290006"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CARTEIRADIGITAL WHERE ID BETWEEN 1 AND 18"_s),
              QStringList{u"18"_s});
}

TEST_F(TPassos25Test, ProcessoC111SoQuandoAsOperacoesConcordam)
{
    const QString chave = u"ATUALIZANDO REG.C111 TABELA FILIAIS"_s;
    banco.Executa(
        {u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ORIGEMPROCESSOC111) VALUES ('01', 'SP', 0)"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ORIGEMPROCESSOC111) VALUES ('02', 'SP', 9)"_s,
         u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, TRANSITOJULGADO, ORIGEMPROCESSOC111, "
         u"IDENTIFICACAOPROCESSOC111) VALUES ('001', 'N', 1, 1, '7')"_s,
         u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, TRANSITOJULGADO, ORIGEMPROCESSOC111, "
         u"IDENTIFICACAOPROCESSOC111) VALUES ('002', 'N', 1, 3, '8')"_s});
    const QString filiais = u"SELECT CODEMPRESA, TRANSITOJULGADO, ORIGEMPROCESSOC111, "
                            u"COALESCE(IDENTIFICACAOPROCESSOC111, '-') FROM FILIAIS ORDER BY 1"_s;
    const QStringList antes = consulta(filiais);
    EXPECT_EQ(roda(chave, &TAtualizacaoBaseDados::PAtualizaRegC111Filiais), QStringList());
    EXPECT_FALSE(gravado(chave));
    EXPECT_EQ(consulta(filiais), antes);
    banco.Executa(u"UPDATE CDOPERC SET ORIGEMPROCESSOC111 = 1, IDENTIFICACAOPROCESSOC111 = '7'"_s);
    EXPECT_EQ(roda(chave, &TAtualizacaoBaseDados::PAtualizaRegC111Filiais), QStringList());
    EXPECT_TRUE(gravado(chave));
    EXPECT_EQ(consulta(filiais).first(), u"01|1|1|7"_s);
    EXPECT_EQ(consulta(filiais).last(), antes.last());
}

TEST_F(TPassos25Test, LeiautesDoSpedSemDuplicarNaRepeticao)
{
    EXPECT_EQ(roda(u"ATUALIZANDO VERSAO_LEIAUTE_SPED"_s,
                   &TAtualizacaoBaseDados::PAtualizaVersaoLeiauteSped),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT TIPO_ARQUIVO, COUNT(*) FROM VERSAO_LEIAUTE_SPED WHERE "
                       u"CAST(LEIAUTE_SPED AS INTEGER) < 17 GROUP BY 1 ORDER BY 1"_s),
              (QStringList{u"0|14"_s, u"1|5"_s}));
}

TEST_F(TPassos25Test, PagamentosDigitaisNaCarteiraOitoComOPedido)
{
    banco.Executa(
        {u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', '55', "
         u"'00000123', 'DAV1')"_s,
         u"INSERT INTO PAGAMENTODIGITAL (ID, ID_DAVPV, TIPOPEDIDO, CODPEDIDO, CODEMPRESA, "
         u"IDCARTEIRADIGITAL) VALUES (1, 'DAV1', '', '', '01', 3)"_s,
         u"INSERT INTO PAGAMENTODIGITAL (ID, ID_DAVPV, TIPOPEDIDO, CODPEDIDO, CODEMPRESA, "
         u"IDCARTEIRADIGITAL) VALUES (2, 'DAV1', NULL, '', '01', 8)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO TAB. PAGAMENTODIGITAL"_s,
                   &TAtualizacaoBaseDados::PAtualizaTabPagamentoDigital),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT ID, IDCARTEIRADIGITAL, COALESCE(TIPOPEDIDO, 'nulo'), CODPEDIDO "
                       u"FROM PAGAMENTODIGITAL ORDER BY ID"_s),
              (QStringList{u"1|8|55|00000123"_s, u"2|8|nulo|"_s}));
}

TEST_F(TPassos25Test, LinhaDosParametrosDaEmpresaNaoSeApaga)
{
    banco.Executa(u"DROP TRIGGER PARATLM_BD0"_s); // a database before the step
    ASSERT_EQ(roda(u"ATUALIZANDO BANCO 25.05"_s, &TAtualizacaoBaseDados::PAtualizaScript2505),
              QStringList());
    banco.Executa(u"INSERT INTO PARATLM (MASCPRECO) VALUES ('#0.0')"_s);
    const QStringList linhas = consulta(u"SELECT COUNT(*) FROM PARATLM"_s);
    EXPECT_THAT(mensagemDe([&] { banco.Executa(u"DELETE FROM PARATLM"_s); }).toStdString(),
                testing::HasSubstr("AÇÃO BLOQUEADA: Não é permitida a exclusão do registro de "
                                   "parâmetros."));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARATLM"_s), linhas);
    banco.Executa(u"UPDATE PARATLM SET MASCPRECO = '#0.00'"_s); // changing it stays allowed
    EXPECT_EQ(consulta(u"SELECT MASCPRECO FROM PARATLM"_s), QStringList{u"#0.00"_s});
}
