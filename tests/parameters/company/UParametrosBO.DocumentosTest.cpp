#include "parameters/company/UParametrosBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Counts the reads of the document tables; the session's branch is the test's.
class TParametrosContadosDocumentos : public TParametrosBO
{
public:
    using TParametrosBO::TParametrosBO;
    int paranfe = 0;
    int paramdav = 0;
    int paranfse = 0;
    int paranf = 0;
    QString filial = u"01"_s;

protected:
    TParanfe leParanfe(const QString &pCodEmpresa) override
    {
        ++paranfe;
        return TParametrosBO::leParanfe(pCodEmpresa);
    }
    std::optional<TParamdav> leParamdav(const QString &pCodEmpresa) override
    {
        ++paramdav;
        return TParametrosBO::leParamdav(pCodEmpresa);
    }
    std::optional<TParanfse> leParanfse(const QString &pCodEmpresa) override
    {
        ++paranfse;
        return TParametrosBO::leParanfse(pCodEmpresa);
    }
    std::optional<TParanf> leParanf() override
    {
        ++paranf;
        return TParametrosBO::leParanf();
    }
    QString filialDaSessao() const override { return filial; }
};

TEST(TParametrosBODocumentosTest, ParanfeGuardaAUltimaFilialPedida)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFE"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '4.00')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('02', '3.10')"_s});
    TParametrosContadosDocumentos parametros(banco.Conexao());
    struct Caso
    {
        const char *nome;
        QString filial;
        QString layout;
        int leituras;
    };
    const Caso casos[] = {
        {"primeira", u"01"_s, u"4.00"_s, 1},
        {"mesma filial", u"01"_s, u"4.00"_s, 1},
        {"outra filial", u"02"_s, u"3.10"_s, 2},
        {"codigo diferente", u"1"_s, QString(), 3},
        {"filial sem linha le de novo", u"1"_s, QString(), 4},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(parametros.getParanfe(caso.filial).Versaolayout, caso.layout);
        EXPECT_EQ(parametros.paranfe, caso.leituras);
    }
}

TEST(TParametrosBODocumentosTest, LinhasDaFilialDaSessaoFicamAposATroca)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANFSE"_s,
                   u"INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 9)"_s,
                   u"INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('02', 3)"_s,
                   u"DELETE FROM PARANF"_s});
    TParametrosContadosDocumentos parametros(banco.Conexao());
    EXPECT_EQ(parametros.ParaNfse()->Prefeitura, 9);
    parametros.filial = u"02"_s;
    EXPECT_EQ(parametros.ParaNfse()->Prefeitura, 9);
    EXPECT_EQ(parametros.paranfse, 1);
    // An empty table keeps nothing: the next call reads again.
    EXPECT_FALSE(parametros.ParaNF().has_value());
    EXPECT_FALSE(parametros.ParaNF().has_value());
    EXPECT_EQ(parametros.paranf, 2);
    banco.Executa(u"INSERT INTO PARANF (CALCTRIBUTPISCOFINS) VALUES ('S')"_s);
    EXPECT_EQ(parametros.ParaNF()->Calctributpiscofins, u"S"_s);
    banco.Executa(u"UPDATE PARANF SET CALCTRIBUTPISCOFINS = 'N'"_s);
    EXPECT_EQ(parametros.ParaNF()->Calctributpiscofins, u"S"_s); // kept
    EXPECT_EQ(parametros.paranf, 3);
}

TEST(TParametrosBODocumentosTest, GravacaoDoDavLeDeNovo)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAMDAV"_s);
    TParametrosContadosDocumentos parametros(banco.Conexao());
    EXPECT_FALSE(parametros.getParamdav(u"01"_s).has_value());
    TParamdav p;
    p.Codempresa = u"01"_s;
    p.Mascaravalor = u"#0.000"_s;
    parametros.AlteraOuInsereParamdav(p);
    p.Layout = u"A4"_s;
    parametros.AlteraOuInsereParamdav(p);
    const int leituras = parametros.paramdav;
    EXPECT_EQ(parametros.getParamdav(u"01"_s)->Layout, u"A4"_s);
    EXPECT_EQ(parametros.getParamdav(u"01"_s)->Mascaravalor, u"#0.000"_s);
    EXPECT_EQ(parametros.paramdav, leituras); // the row read back is kept

    TParamDavOrcamento orcamento;
    orcamento.CodEmpresa = u"01"_s;
    orcamento.Limitedecredito = 1;
    banco.Executa(u"DELETE FROM PARAMDAV_ORCAMENTO"_s);
    parametros.AlteraOuInsereParamDavOrcamento(orcamento);
    orcamento.Limitedecredito = 2;
    parametros.AlteraOuInsereParamDavOrcamento(orcamento);
    EXPECT_EQ(parametros.getParamDavOrcamento(u"01"_s)->Limitedecredito, 2);
}

TEST(TParametrosBODocumentosTest, GravacaoDaNfe)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARANFE"_s);
    TParametrosContadosDocumentos parametros(banco.Conexao());
    EXPECT_FALSE(parametros.AlteraOuInsereParaNfe(std::nullopt));
    TParanfe p;
    p.Codempresa = u"01"_s;
    p.Codregtribut = u"1"_s;
    EXPECT_TRUE(parametros.AlteraOuInsereParaNfe(p)); // inserted
    p.Codregtribut = u"3"_s;
    EXPECT_TRUE(parametros.AlteraOuInsereParaNfe(p)); // updated
    const int leituras = parametros.paranfe;
    EXPECT_EQ(parametros.getParanfe(u"01"_s).Codregtribut, u"3"_s);
    EXPECT_EQ(parametros.paranfe, leituras);
    banco.Executa(u"ALTER TABLE PARANFE DROP PNL_NF_OCULTA_NFS_DESCONHOPER"_s);
    const QString erro = mensagemDe([&] { parametros.AlteraOuInsereParaNfe(p); });
    EXPECT_TRUE(erro.startsWith(u"Ocorreu um erro ao tentar atualizar os dados da TParanfeDao."_s))
        << erro.toStdString();
    EXPECT_EQ(erro.section(u'\r', -1), u"EBase"_s); // the class of the error caught
}

TEST(TParametrosBODocumentosTest, FalhaDeLeituraDizATabela)
{
    TBancoDeTeste vazio;
    TParametrosContadosDocumentos parametros(vazio.Conexao());
    struct Caso
    {
        const char *nome;
        std::function<void()> leitura;
        QString mensagem;
    };
    const Caso casos[] = {
        {"paranf", [&] { parametros.ParaNF(); }, u"Falha ao buscar paranf."_s},
        {"parapdv", [&] { parametros.Parapdv(); }, u"Falha ao buscar parapdv."_s},
        {"paranfse", [&] { parametros.ParaNfse(); }, u"Falha ao buscar paraNfse."_s},
        {"paramecf", [&] { parametros.ParamEcf(); }, u"Falha ao buscar ParamECF."_s},
        {"paramdav", [&] { parametros.getParamdav(u"01"_s); }, u"Falha ao buscar Paramdav."_s},
        {"paranfce", [&] { parametros.getParaNfce(u"01"_s); }, u"Falha ao buscar ParaNFCE."_s},
        {"paranfe", [&] { parametros.getParanfe(u"01"_s); }, u"Falha ao buscar paranfe."_s},
        {"paramfe", [&] { parametros.getParamfe(u"01"_s); }, u"Falha ao buscar paramfe."_s},
        {"orcamento", [&] { parametros.getParamDavOrcamento(u"01"_s); },
         u"Falha ao buscar paramDavOrcamento."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(mensagemDe(caso.leitura).section(u'\r', 0, 0), caso.mensagem);
    }
}

TEST(TParametrosBODocumentosTest, PdvGravaUmaLinha)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAPDV"_s);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_FALSE(parametros.Parapdv().has_value());
    TParapdv p;
    p.Mensagem = u"um"_s;
    parametros.AlteraOuInsereParaPDV(p);
    p.Mensagem = u"dois"_s;
    parametros.AlteraOuInsereParaPDV(p);
    EXPECT_EQ(parametros.Parapdv()->Mensagem, u"dois"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT COUNT(*) FROM PARAPDV"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsInteger(), 1);
}

} // namespace
