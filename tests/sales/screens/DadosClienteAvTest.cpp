#include "sales/screens/DadosClienteAv.h"

#include "core/data/Util.Conexao.h"
#include "invoicing/model/UComplnf.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// State SP with city 00001; operation 001 with a nature of another state.
class TFDadosClienteAvTest : public ::testing::Test
{
protected:
    TFDadosClienteAvTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        banco.Executa({
            u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) "
            "MATCHING (ESTADO)"_s,
            u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
            "'CAMPINAS', 'SP') MATCHING (CODCIDADE)"_s,
            u"UPDATE OR INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, TPOPERACAO, NOP, NOP2) "
            "VALUES ('001', 'N', '2', '6102', '') MATCHING (CODOPER)"_s,
        });
    }
    ~TFDadosClienteAvTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    /// A natural person of SP, all fields valid.
    void preenche(TFDadosClienteAv &f)
    {
        f.Nome->setText(u"MARIA DA SILVA"_s);
        f.Endereco->setText(u"RUA UM"_s);
        f.NumeroNfe->setText(u"SN"_s);
        f.Estado->setText(u"SP"_s);
        f.CodCidade->setText(u"1"_s);
        f.CodTipoPes->setText(u"F"_s);
        f.CGCCPF->setText(u"52998224725"_s);
        f.EMail->setText(u"maria@example.com"_s);
        f.MEstadoEmpresa = u"SP"_s;
    }

    TBancoModelo banco;
};

TEST_F(TFDadosClienteAvTest, GravaODestinatario)
{
    TMensagensGravadas mensagens;
    TComplnf complnf;
    complnf.Nome = u"ANTIGO"_s;
    TFDadosClienteAv f(TConexao::get().getConn(), complnf);
    EXPECT_EQ(f.Nome->text(), u"ANTIGO"_s);
    preenche(f);
    f.docEstrangeiro->setText(u"AB123"_s); // 5 characters: refused
    f.BtOkClick();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Número do documento estrangeiro deve possuir mais de 5 caracteres."_s});
    EXPECT_EQ(complnf.Nome, u"ANTIGO"_s);

    f.docEstrangeiro->setText(u"AB1234"_s);
    f.BtOkClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(complnf.Nome, u"MARIA DA SILVA"_s);
    EXPECT_EQ(complnf.Codcidade, u"00001"_s);
    EXPECT_EQ(complnf.Cgccpf, u"52998224725"_s);
    EXPECT_EQ(complnf.Numeronfe, u"SN"_s);
    EXPECT_EQ(complnf.DocEstrangeiro, u"AB1234"_s);
    EXPECT_EQ(complnf.Clienteavulso, u"S"_s);
}

TEST_F(TFDadosClienteAvTest, VerificacoesEmOrdem)
{
    TMensagensGravadas mensagens;
    TComplnf complnf;
    TFDadosClienteAv f(TConexao::get().getConn(), complnf);

    struct Caso
    {
        const char *nome;
        std::function<void(TFDadosClienteAv &)> altera;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"sem nome", [](auto &t) { t.Nome->clear(); }, u"O nome do cliente não pode ficar em branco!"_s},
        {"sem logradouro", [](auto &t) { t.Endereco->setText(u"  "_s); }, u"Logradouro não pode ficar em branco."_s},
        {"estado desconhecido", [](auto &t) { t.Estado->setText(u"XX"_s); }, u"O estado não está cadastrado!"_s},
        {"cidade desconhecida", [](auto &t) { t.CodCidade->setText(u"9"_s); }, u"Código da cidade não cadastrada!"_s},
        {"CPF inválido", [](auto &t) { t.CGCCPF->setText(u"52998224726"_s); }, u"O CPF digitado não é válido."_s},
        {"IE inválida", [](auto &t) {
             t.CodTipoPes->setText(u"J"_s);
             t.CGCCPF->setText(u"11222333000181"_s);
             t.InscEst->setText(u"123"_s);
         }, u"Inscrição estadual inválida para o estado SP."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        preenche(f);
        caso.altera(f);
        f.BtOkClick();
        ASSERT_FALSE(mensagens.alertas().isEmpty());
        EXPECT_EQ(mensagens.alertas().first(), caso.mensagem);
        EXPECT_TRUE(complnf.Clienteavulso.isEmpty());
    }

    // Registration "ISENTO" passes for a company; abroad ("EX") no registration is checked.
    mensagens.limpa();
    preenche(f);
    f.CodTipoPes->setText(u"J"_s);
    f.CGCCPF->setText(u"11222333000181"_s);
    f.InscEst->setText(u"ISENTO"_s);
    EXPECT_TRUE(f.InscEstExit());
    f.InscEst->setText(u"123"_s);
    f.Estado->setText(u"EX"_s);
    EXPECT_TRUE(f.InscEstExit());

    // A nature of another state for a customer of the branch's state only warns, unless the
    // invoicing parameters say to refuse it.
    preenche(f);
    f.MCodOper = u"001"_s;
    EXPECT_TRUE(f.ValidaNatureza());
    EXPECT_EQ(mensagens.informacoes().size(), 1);
    banco.Executa({u"UPDATE PARAFAT SET AVISARNOPERRO = 'S'"_s,
                   u"INSERT INTO PARAFAT (AVISARNOPERRO) SELECT 'S' FROM RDB$DATABASE WHERE "
                   "NOT EXISTS (SELECT 1 FROM PARAFAT)"_s});
    EXPECT_FALSE(f.ValidaNatureza());
    f.Estado->setText(u"RJ"_s); // another state: 6 is right
    EXPECT_TRUE(f.ValidaNatureza());
}

TEST_F(TFDadosClienteAvTest, NumeroAceitaDigitosESN)
{
    TComplnf complnf;
    TFDadosClienteAv f(TConexao::get().getConn(), complnf);
    int pos = 0;
    QString sn = u"SN"_s;
    QString letra = u"A1"_s;
    EXPECT_EQ(f.NumeroNfe->validator()->validate(sn, pos), QValidator::Acceptable);
    EXPECT_EQ(f.NumeroNfe->validator()->validate(letra, pos), QValidator::Invalid);
}

} // namespace
