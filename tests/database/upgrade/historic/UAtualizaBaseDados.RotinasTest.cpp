#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TabelasAusentes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
class TRotinasAtualizacaoTest : public ::testing::Test
{
protected:
    TCallBackErro anotaErro()
    {
        return [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; };
    }

    TBancoModelo banco;
    QStringList erros;
};

QStringList aparados(const QStringList &pComandos)
{
    QStringList texto;
    for (const QString &comando : pComandos)
        texto << comando.trimmed();
    return texto;
}
} // namespace

TEST_F(TRotinasAtualizacaoTest, EscritoresGravamOTextoDoBancoNovo)
{
    struct Caso
    {
        const char16_t *objeto;
        std::function<void(TAtualizaBaseDados &, TAtualizacaoBaseDados &)> escreve;
    };
    const Caso casos[] = {
        {u"PTOTALIZA_PEDIDOCI", [](auto &h, auto &) { h.PCriaProcedureTotalizaPedidoCI(); }},
        {u"PRETORNANUMNF", [](auto &h, auto &) { h.pAtualizaPRETORNANUMNF(); }},
        {u"PKARDEX_PREENCHIMENTO", [](auto &h, auto &) { h.AtualizaPKardex_Preencimento(); }},
        {u"PGRAVA_MVGERAL", [](auto &h, auto &) { h.AtualizaPGrava_MVGeral(); }},
        {u"PREPROCESSA_MVGERAL", [](auto &h, auto &) { h.AtualizaPReprocessa_MVGeral(); }},
        {u"PTIPO_MOV", [](auto &h, auto &) { h.PCriaProcedureTipoMov(); }},
        {u"PKARDEX", [](auto &h, auto &) { h.PCriaProcedureKardex(); }},
        {u"PKARDEX_PREENCHIMENTO", [](auto &, auto &r) { r.AtualizaPKardex_Preencimento(); }},
        {u"PGRAVA_MVINTEGGERAL", [](auto &, auto &r) { r.PAtualizaProcGravaMvIntegGeral(); }},
    };
    criaTabelasDoKardex(banco);
    TAtualizaBaseDados historico(banco.Conexao(), {}, anotaErro(), false);
    TAtualizacaoBaseDados runner(banco.Conexao(), {}, anotaErro(), false);
    TRegistroDdl ddl(banco.Conexao());
    for (const Caso &caso : casos) {
        const QString objeto = QString::fromUtf16(caso.objeto);
        SCOPED_TRACE(objeto.toStdString());
        const qsizetype antes = ddl.Comandos().size();
        caso.escreve(historico, runner);
        EXPECT_EQ(erros, QStringList());
        EXPECT_EQ(aparados(ddl.Comandos().mid(antes)),
                  QStringList{TProceduresBanco::TextoPara(runner, objeto).trimmed()});
    }
}

TEST_F(TRotinasAtualizacaoTest, EscritorQueFalhaRelataComSeuContexto)
{
    // The dictionary has no stock-by-location tables: the procedure cannot be written.
    TAtualizaBaseDados historico(banco.Conexao(), {}, anotaErro(), false);
    EXPECT_ANY_THROW(historico.PCriaProcedureMovimentaEstoqueLocal());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(u"Falha ao atualizar procedure PMovimentaEstoqueLocal | "
                                    u"Exceção: "_s))
        << erros[0].toStdString();
    // A writer that goes on reports a second time under its own name.
    erros.clear();
    // Without the movement-type names it calls, the stock card's row procedure is refused.
    criaTabelasDoKardex(banco);
    banco.Executa({u"DROP PROCEDURE PKARDEX"_s, u"DROP PROCEDURE PKARDEX_PREENCHIMENTO"_s,
                   u"DROP PROCEDURE PTIPO_MOV"_s});
    historico.AtualizaPKardex_Preencimento();
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[1].startsWith(u"AtualizaPKardex_Preencimento | Erro ao atualizar a procedure "
                                    u"PKardex_Preencimento: "_s))
        << erros[1].toStdString();
}

TEST_F(TRotinasAtualizacaoTest, SequenciaDoItemDoPedidoENumeracao)
{
    TAtualizaBaseDados historico(banco.Conexao(), {}, anotaErro(), false);
    historico.PAtualizaChavePrimariaPedidoCPedidoI();
    EXPECT_EQ(erros, QStringList());
    EXPECT_TRUE(TAtualizaBaseDados::ExisteChavePrimaria(banco.Conexao(), u"pedidoc"_s));
    EXPECT_EQ(historico.RetornaNomePK(u"pedidoc"_s), QString());
    const QString insere =
        u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
        u"NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, SEQUENCIA) VALUES ('01', '51', '%1', "
        u"'00000001', '%2', '0000', '', '', 1, 0, %3)"_s;
    banco.Executa({insere.arg(u"00000001"_s, u"000001"_s, u"0"_s),
                   insere.arg(u"00000001"_s, u"000002"_s, u"NULL"_s),
                   insere.arg(u"00000001"_s, u"000003"_s, u"NULL"_s),
                   insere.arg(u"00000002"_s, u"000001"_s, u"NULL"_s)});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODPEDIDO, CODPROD, SEQUENCIA FROM PEDIDOI "
                                        u"ORDER BY CODPEDIDO, CODPROD"_s),
              (QStringList{u"00000001|000001|0"_s, u"00000001|000002|1"_s, u"00000001|000003|2"_s,
                           u"00000002|000001|1"_s}));
}

TEST_F(TRotinasAtualizacaoTest, ConfiguracaoDeBeneficioSoParaEstadosDeFiliaisAtivas)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('01', 'SP', "
                   u"'S')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('02', 'SP', "
                   u"'S')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('03', 'RJ', "
                   u"'N')"_s,
                   u"INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                   u"HABILITADO) VALUES ('SP', '10', 0, 1)"_s});
    TAtualizacaoBaseDados runner(banco.Conexao(), {}, anotaErro(), false);
    runner.PCompletaConfigCodigoBeneficio();
    runner.PCompletaConfigCodigoBeneficio();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT UF, CODIGOTRIBUTARIO, HABILITADO FROM CODIGOBENEFICIO_CONFIG "
                       u"ORDER BY UF, CODIGOTRIBUTARIO"_s),
              (QStringList{u"SP|10|1"_s, u"SP|20|0"_s, u"SP|30|0"_s, u"SP|40|0"_s, u"SP|41|0"_s,
                           u"SP|50|0"_s, u"SP|51|0"_s, u"SP|60|0"_s, u"SP|70|0"_s, u"SP|90|0"_s}));
}

TEST_F(TRotinasAtualizacaoTest, ManutencaoDoCreditoEDaReservaUmaVezSo)
{
    // CREDITOS as an older program left it: no origin branch, the older key.
    banco.Executa(
        {u"DROP TABLE CREDITOS"_s,
         u"CREATE TABLE CREDITOS (CODEMPRESA CHAR(2) NOT NULL, TIPODOCUMENTO VARCHAR(2) NOT NULL, "
         u"DOCUMENTO CHAR(10) NOT NULL, CODCLIENTE VARCHAR(8) NOT NULL, TIPOREGISTRO VARCHAR(1) "
         u"NOT "
         u"NULL, TIPODOCUMENTOBAIXA VARCHAR(2) NOT NULL, DOCUMENTOBAIXA VARCHAR(15) NOT NULL, "
         u"CONSTRAINT PK_CREDITOS PRIMARY KEY (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
         u"TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA))"_s,
         u"INSERT INTO CREDITOS VALUES ('03', 'CR', '1', '1', 'C', 'CR', '1')"_s,
         u"INSERT INTO RESERVASC (CODRESERVA) VALUES (120)"_s,
         u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA) VALUES (135, "
         u"'000001', '0000', 1)"_s,
         u"DROP TRIGGER RESERVASC_BI"_s, u"DROP SEQUENCE GEN_RESERVASC_ID"_s});
    TAtualizacaoBaseDados runner(banco.Conexao(), {}, anotaErro(), false);
    runner.PAtualizaTabCREDITOS();
    runner.PCriaGeneratorRESERVASC();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODEMPRESAORIGEM FROM CREDITOS"_s),
              QStringList{u"03"_s});
    EXPECT_TRUE(runner.RetornaListaCamposIndice(u"PK_CREDITOS"_s).contains(u"CODEMPRESAORIGEM"_s));
    banco.Executa({u"INSERT INTO CREDITOS VALUES ('04', 'CR', '2', '1', 'C', 'CR', '1', '')"_s,
                   u"INSERT INTO RESERVASC (CODRESERVA) VALUES (NULL)"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CODEMPRESAORIGEM FROM CREDITOS WHERE CODEMPRESA = '04'"_s),
              QStringList{u"04"_s});
    // The first code past every reservation code, in either table.
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT MAX(CODRESERVA) FROM RESERVASC"_s),
              QStringList{u"136"_s});

    TRegistroDdl ddl(banco.Conexao());
    runner.PAtualizaTabCREDITOS();
    runner.PCriaGeneratorRESERVASC();
    EXPECT_EQ(ddl.Comandos(), QStringList());
    EXPECT_EQ(erros, QStringList());
}
