// The parameter access object's entries of the remaining company tables: how often each reads.
#include "parameters/company/UParametrosBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// Counts the reads of the tables it is asked about and passes them on to the database.
class TParametrosContadosParametrosBOTabelasDaEmpresa : public TParametrosBO
{
public:
    using TParametrosBO::TParametrosBO;
    int paratlm = 0;
    int paraban = 0;
    int paramsped = 0;
    int paraecom = 0;

protected:
    std::optional<TParatlm> leParatlm() override
    {
        ++paratlm;
        return TParametrosBO::leParatlm();
    }
    std::optional<TParabanco> leParaban() override
    {
        ++paraban;
        return TParametrosBO::leParaban();
    }
    std::optional<TParamsped> leParamsped(const QString &pCodempresa) override
    {
        ++paramsped;
        return TParametrosBO::leParamsped(pCodempresa);
    }
    std::optional<TParaecom> leParaecom(const QString &pCodEmpresa) override
    {
        ++paraecom;
        return TParametrosBO::leParaecom(pCodEmpresa);
    }
};

int linhas(TFbConexao &pConexao, const QString &pTabela)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM "_s + pTabela);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

TEST(TParametrosBOTabelasDaEmpresaTest, TabelaDaEmpresaLidaUmaVezEVaziaLidaDeNovo)
{
    TBancoModelo banco;
    banco.Executa(
        {u"ALTER TRIGGER PARATLM_BD0 INACTIVE"_s, u"DELETE FROM PARATLM"_s,
         u"INSERT INTO PARATLM (MASCPRECO) VALUES ('#0.00')"_s});
    TParametrosContadosParametrosBOTabelasDaEmpresa parametros(banco.Conexao());
    EXPECT_EQ(parametros.ParaTlm().Mascpreco, u"#0.00"_s);
    banco.Executa(u"UPDATE PARATLM SET MASCPRECO = '#0.000'"_s);
    EXPECT_EQ(parametros.ParaTlm().Mascpreco, u"#0.00"_s); // kept
    EXPECT_EQ(parametros.paratlm, 1);

    banco.Executa(u"DELETE FROM PARABAN"_s);
    EXPECT_EQ(parametros.Paraban(), TParabanco());
    EXPECT_EQ(parametros.Paraban(), TParabanco());
    EXPECT_EQ(parametros.paraban, 2);
}

TEST(TParametrosBOTabelasDaEmpresaTest, GravarDeixaUmaLinhaEGuardaOQueFoiLido)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARABAN"_s);
    TParametrosContadosParametrosBOTabelasDaEmpresa parametros(banco.Conexao());
    TParabanco p;
    p.BaixaChequeFactoring = 1;
    p.Recriaregconciliacao = u"N"_s;
    parametros.AlteraOuInsereParaBan(p); // inserted
    EXPECT_EQ(parametros.Paraban(), p);
    p.ExcluirLancAddConcBancaria = 1;
    parametros.AlteraOuInsereParaBan(p); // updated
    EXPECT_EQ(parametros.Paraban(), p);
    EXPECT_EQ(linhas(banco.Conexao(), u"PARABAN"_s), 1);
    EXPECT_EQ(parametros.paraban, 2); // only the reads back after each write

    banco.Executa({u"DELETE FROM PARACXA"_s, u"INSERT INTO PARACXA DEFAULT VALUES"_s,
                   u"INSERT INTO PARACXA DEFAULT VALUES"_s});
    TParacxa caixa;
    caixa.Contaestcp = u"0101001"_s;
    parametros.AlteraOuInsereParaCxa(caixa);
    EXPECT_EQ(linhas(banco.Conexao(), u"PARACXA"_s), 1);
    EXPECT_EQ(parametros.Paracxa().Contaestcp, u"0101001"_s);

    banco.Executa(u"DELETE FROM PARAREC"_s);
    TPararec rec;
    rec.Opentdocrec = u"101"_s;
    parametros.AlteraOuInserePararec(rec);
    EXPECT_EQ(parametros.Pararec().Opentdocrec, u"101"_s);

    // The database refuses to delete the row; an empty table is set up with its guard off.
    banco.Executa({u"ALTER TRIGGER PARATLM_BD0 INACTIVE"_s, u"DELETE FROM PARATLM"_s});
    TParatlm tlm;
    tlm.Aliqirrf = 1.5;
    parametros.AlteraOuInsereParatlm(tlm);
    EXPECT_EQ(parametros.ParaTlm().Aliqirrf, 1.5);
}

TEST(TParametrosBOTabelasDaEmpresaTest, SpedLidoACadaChamadaEEcommercePorFilial)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMSPED"_s, u"DELETE FROM PARAECOM"_s,
                   u"INSERT INTO PARAMSPED (CODEMPRESA, REGIMECONTABIL) VALUES ('01', 'P')"_s,
                   u"INSERT INTO PARAECOM (CODEMPRESAECOM, TIPOINTEGRACAO) VALUES ('01', 2)"_s,
                   u"INSERT INTO PARAECOM (CODEMPRESAECOM, TIPOINTEGRACAO) VALUES ('02', 1)"_s});
    TParametrosContadosParametrosBOTabelasDaEmpresa parametros(banco.Conexao());
    EXPECT_EQ(parametros.getParamsped(u"01"_s)->Regimecontabil, u"P"_s);
    EXPECT_EQ(parametros.getParamsped(u"01"_s)->Regimecontabil, u"P"_s);
    EXPECT_FALSE(parametros.getParamsped(u"09"_s).has_value());
    EXPECT_EQ(parametros.paramsped, 3);

    struct Caso
    {
        QString filial;
        int tipo;
        int leituras; // reads of PARAECOM so far
    };
    const Caso casos[] = {
        {u"01"_s, 2, 1}, // first read
        {u"01"_s, 2, 1}, // kept
        {u"02"_s, 1, 2}, // another branch
        {u"1"_s, 0, 3},  // differs from "01": read, no row, an empty model
        {u"1"_s, 0, 4},  // an empty model is read again
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.filial.toStdString());
        EXPECT_EQ(parametros.getParaecom(caso.filial).Tipointegracao, caso.tipo);
        EXPECT_EQ(parametros.paraecom, caso.leituras);
    }
}

TEST(TParametrosBOTabelasDaEmpresaTest, FalhaDeLeituraDizATabela)
{
    TBancoDeTeste banco; // a database without the tables
    TParametrosBO parametros(banco.Conexao());
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"Falha ao buscar paratlm.", [&] { parametros.ParaTlm(); }},
        {"Falha ao buscar pararec.", [&] { parametros.Pararec(); }},
        {"Falha ao buscar paracmp.", [&] { parametros.ParaCmp(); }},
        {"Falha ao buscar parapag.", [&] { parametros.ParaPag(); }},
        {"Falha ao buscar paraPesq.", [&] { parametros.ParaPesq(); }},
        {"Falha ao buscar ParaCxa.", [&] { parametros.Paracxa(); }},
        {"Falha ao buscar ParaCtb.", [&] { parametros.ParaCtb(); }},
        {"Falha ao buscar paramentrega.", [&] { parametros.ParamEntrega(); }},
        {"Falha ao buscar ParaBan.", [&] { parametros.Paraban(); }},
        {"Falha ao buscar paraint.", [&] { parametros.Paraint(); }},
        {"Falha ao buscar Paramsped.", [&] { parametros.getParamsped(u"01"_s); }},
        {"Falha ao buscar paraecom.", [&] { parametros.getParaecom(u"01"_s); }},
    };
    for (const auto &[texto, leitura] : casos)
        EXPECT_EQ(mensagemDe(leitura).section(u'\r', 0, 0), QString::fromUtf8(texto));
}

} // namespace
