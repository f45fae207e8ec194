// What single company tables do beyond the round trip: their own statements, older databases,
// protected passwords and the objects they load.
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UForpgtoDao.h"
#include "parameters/company/UParabanDAO.h"
#include "parameters/company/UParacmpDao.h"
#include "parameters/company/UParacxaDao.h"
#include "parameters/company/UParaecomDAO.h"
#include "parameters/company/UParamentregaDAO.h"
#include "parameters/company/UPararecDao.h"
#include "parameters/company/UParatlmDao.h"

#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString valor(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? u"(nenhuma linha)"_s : qry.Fields(0).AsString();
}

TEST(TParatlmDaoTest, AvisoDoWindowsAntigoDesligaSoAquelaColuna)
{
    TBancoModelo banco;
    // The database refuses to delete the row; an empty table is set up with its guard off.
    banco.Executa({u"ALTER TRIGGER PARATLM_BD0 INACTIVE"_s, u"DELETE FROM PARATLM"_s});
    const TParatlmDao dao(banco.Conexao());
    EXPECT_TRUE(dao.FUpdateCampoDeExibicaoMsgWindows()); // also on an empty table
    TParatlm p = amostra<TParatlm>();
    p.ExibirMsgParaWindowsAntigo = 1;
    ASSERT_TRUE(dao.FInsere(p));
    EXPECT_TRUE(dao.FUpdateCampoDeExibicaoMsgWindows());
    p.ExibirMsgParaWindowsAntigo = 0;
    EXPECT_EQ(dao.FRetorna(), p);
}

TEST(TParatlmDaoTest, BancoSemAsColunasNovasAindaCarrega)
{
    TBancoModelo banco;
    banco.Executa({u"ALTER TRIGGER PARATLM_BD0 INACTIVE"_s, u"DELETE FROM PARATLM"_s,
                   u"ALTER TABLE PARATLM DROP MANTERFILTROSNATELA"_s,
                   u"ALTER TABLE PARATLM DROP EXIBIRMSGPARAWINDOWSANTIGO"_s,
                   u"INSERT INTO PARATLM (MASCPRECO) VALUES ('#0.00')"_s});
    const TParatlmDao dao(banco.Conexao());
    const TParatlm lido = dao.FRetorna().value();
    EXPECT_EQ(lido.Mascpreco, u"#0.00"_s);
    EXPECT_EQ(lido.ManterFiltrosNaTela, 0);
    EXPECT_EQ(lido.ExibirMsgParaWindowsAntigo, 1);
    EXPECT_EQ(mensagemDe([&] { dao.FUpdateCampoDeExibicaoMsgWindows(); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao atualizar a TParatlmDao."_s);
}

TEST(TParatlmDaoTest, GravarAtualizaAsLinhasSemApagarNenhuma)
{
    TBancoModelo banco;
    // Two rows, as two first saves at once leave them.
    banco.Executa({u"INSERT INTO PARATLM (MASCPRECO) VALUES ('#0.0')"_s,
                   u"INSERT INTO PARATLM (MASCPRECO) VALUES ('#0.00')"_s});
    const TParatlmDao dao(banco.Conexao());
    const TParatlm p = amostra<TParatlm>();
    dao.Grava(p);
    const TColParatlm linhas = dao.FRetornaColecao().value();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.first(), p);
    EXPECT_EQ(linhas.last(), p);
    EXPECT_EQ(mensagemDe([&] { dao.FDeleta(); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar apagar os dados da TParatlmDao."_s);
    EXPECT_EQ(dao.FRetornaColecao().value().size(), 2);
}

TEST(TParacxaDaoTest, DuasContasDeAberturaETipoDeImpressao)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARACXA"_s);
    const TParacxaDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaTipoImp(), 0);
    TParacxa p = amostra<TParacxa>();
    p.UsarValorFundoDeCaixa = p.SenhaGerenteAberturaCxa = 0;
    p.PreencheAutomTEF = p.PreencheAutomCarteiraDigital = 0;
    ASSERT_TRUE(dao.Insere(p));
    EXPECT_EQ(dao.RetornaTipoImp(), 7);
    TParacxa mudado;
    mudado.Containcluiabertura = u"0101001"_s;
    mudado.Contaexcluiabertura = u"0101002"_s;
    EXPECT_TRUE(dao.UpdateAtualizaCampos(mudado));
    p.Containcluiabertura = mudado.Containcluiabertura;
    p.Contaexcluiabertura = mudado.Contaexcluiabertura;
    EXPECT_EQ(dao.Retorna(), p);
}

TEST(TParacmpDaoTest, SenhaDoEmailCifradaEDecimaisInteiros)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARACMP"_s,
                   u"INSERT INTO PARACMP (DECIMAISPRECO, WB_SENHA) VALUES (2.0, 'antiga')"_s});
    const TParacmpDao dao(banco.Conexao());
    TParacmp lido = dao.FRetorna().value();
    EXPECT_EQ(lido.Decimaispreco, 2);
    EXPECT_EQ(lido.Wb_senha, u"antiga"_s); // an older plain value is still read
    lido.Wb_senha = u"Nova#Senha"_s;
    ASSERT_TRUE(dao.FUpdate(lido));
    const QString guardada = valor(banco.Conexao(), u"SELECT WB_SENHA FROM PARACMP"_s);
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(guardada));
    EXPECT_FALSE(guardada.contains(u"Nova#Senha"_s));
    EXPECT_EQ(dao.FRetorna()->Wb_senha, u"Nova#Senha"_s);
}

TEST(TParamentregaDAOTest, SenhaAntigaConfereEBancoSemAsColunasNovas)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAMENTREGA"_s,
                   u"ALTER TABLE PARAMENTREGA DROP ENTREGASAPENASCOMDOCFISCAL"_s,
                   u"ALTER TABLE PARAMENTREGA DROP OCULTARITENSENTREGUESEXPEDICAO"_s,
                   u"INSERT INTO PARAMENTREGA (SENHATROCAVEICULO, INCLUIITEMDETROCA) "
                   "VALUES ('troca1', 'S')"_s});
    const TParamentregaDAO dao(banco.Conexao());
    const TParamentrega lido = dao.Retorna().value();
    EXPECT_TRUE(SegredoGuardado::Confere(lido.Senhatrocaveiculo, u"troca1"_s));
    EXPECT_FALSE(SegredoGuardado::Confere(lido.Senhatrocaveiculo, u"TROCA1"_s));
    EXPECT_EQ(lido.Incluiitemdetroca, u"S"_s);
    EXPECT_EQ(lido.EntregaApenasComDocFiscal, 0);
    EXPECT_EQ(lido.OcultarItensEntreguesExpedicao, 0);
}

TEST(TParabanDAOTest, ColecaoComCondicaoEFracoes)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARABAN"_s);
    const TParabanDAO dao(banco.Conexao());
    TParabanco p;
    p.Taxajuros = 1.5;
    p.Carenciajuros = 0.25;
    p.Tipojuros = u"M"_s;
    p.Recriaregconciliacao = u"N"_s;
    ASSERT_TRUE(dao.Insere(p));
    EXPECT_EQ(dao.Retorna(), p);
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u"TIPOJUROS = :T"_s).Valor(u"T"_s, u"M"_s))->size(), 1);
    EXPECT_FALSE(
        dao.RetornaColecao(TCondicao(u"where TIPOJUROS = :T"_s).Valor(u"T"_s, u"D"_s)).has_value());
    EXPECT_EQ(dao.RetornaColecao()->size(), 1);
    EXPECT_TRUE(dao.InsereColecao({}));
    EXPECT_TRUE(dao.UpdateColecao({}));
}

TEST(TPararecDaoTest, FormaDePagamentoDosCartoesECamposDoCliente)
{
    TBancoModelo banco;
    TForpgto forma;
    forma.Codforma = u"77"_s;
    forma.Descforma = u"CARTAO"_s;
    banco.Executa({u"DELETE FROM PARAREC"_s, u"DELETE FROM FORPGTO WHERE CODFORMA = '77'"_s});
    ASSERT_TRUE(TForpgtoDao(banco.Conexao()).FInsere(forma));
    const TPararecDao dao(banco.Conexao());
    QString banco_ = u"antes"_s, carteira = u"antes"_s;
    EXPECT_FALSE(dao.RetornaCamposKOV(banco_, carteira));
    EXPECT_EQ(banco_ + carteira, u"antesantes"_s);

    TPararec p = amostra<TPararec>();
    p.Forpgtoopercartao = forma;
    ASSERT_TRUE(dao.FInsere(p));
    EXPECT_EQ(valor(banco.Conexao(), u"SELECT FORPGTOOPERCARTAO FROM PARAREC"_s), u"77"_s);
    EXPECT_EQ(dao.FRetorna()->Forpgtoopercartao, forma);

    p.Forpgtoopercartao.reset();
    ASSERT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(valor(banco.Conexao(), u"SELECT FORPGTOOPERCARTAO FROM PARAREC"_s), QString());
    EXPECT_FALSE(dao.FRetorna()->Forpgtoopercartao.has_value());
    banco.Executa(u"UPDATE PARAREC SET FORPGTOOPERCARTAO = '98'"_s); // a form nobody has
    EXPECT_FALSE(dao.FRetorna()->Forpgtoopercartao.has_value());

    banco.Executa(u"DELETE FROM CDOPERC WHERE CODOPER = '51'"_s);
    TCdopercDaoImpl tipos(banco.Conexao());
    TCdoperc novo;
    novo.Codoper = u"51"_s;
    ASSERT_TRUE(tipos.FInsere(novo));
    const TCdoperc liquidacao = *tipos.FRetorna(u"51"_s);
    p.Opliqopercartao = p.Opantopercartao = liquidacao;
    ASSERT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(valor(banco.Conexao(), u"SELECT OPLIQOPERCARTAO || OPANTOPERCARTAO FROM PARAREC"_s),
              u"5151"_s);
    EXPECT_TRUE(dao.FRetorna()->Opliqopercartao == liquidacao);
    // The advance code is looked up trimmed; a blank or unknown code leaves no type.
    banco.Executa(u"UPDATE PARAREC SET OPANTOPERCARTAO = ' 51', OPLIQOPERCARTAO = '099'"_s);
    EXPECT_TRUE(dao.FRetorna()->Opantopercartao == liquidacao);
    EXPECT_FALSE(dao.FRetorna()->Opliqopercartao.has_value());
    banco.Executa(u"UPDATE PARAREC SET OPANTOPERCARTAO = '   '"_s);
    EXPECT_FALSE(dao.FRetorna()->Opantopercartao.has_value());

    banco.Executa(u"UPDATE PARAREC SET CODBANCOPADRAOCLI = '341', CODCARTPADRAOCLI = 'C01'"_s);
    EXPECT_TRUE(dao.RetornaCamposKOV(banco_, carteira));
    EXPECT_EQ(banco_ + u'/' + carteira, u"341/C01"_s);
}

TEST(TPararecDaoTest, BancoSemOEnderecoDoCredisisAindaCarrega)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAREC"_s, u"ALTER TABLE PARAREC DROP URLWSBOLETOCREDISIS"_s,
                   u"INSERT INTO PARAREC (OPENTDOCREC) VALUES ('101')"_s});
    const TPararec lido = TPararecDao(banco.Conexao()).FRetorna().value();
    EXPECT_EQ(lido.Opentdocrec, u"101"_s);
    EXPECT_EQ(lido.UrlWsBoletoCrediSIS, QString());
    EXPECT_EQ(lido.LiqBancoLancAvulso, 1); // the column's default
}

TEST(TParaecomDAOTest, EscritaDeUmaFilialNaoTocaAsOutras)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARAECOM"_s);
    const TParaecomDAO dao(banco.Conexao());
    TParaecom um = amostra<TParaecom>();
    um.Codempresaecom = u"01"_s;
    TParaecom dois;
    dois.Codempresaecom = u"02"_s; // no integration code: several such branches have rows
    TParaecom tres;
    tres.Codempresaecom = u"03"_s;
    TColParaecom filiais;
    filiais << um << dois << tres;
    EXPECT_TRUE(dao.InsereColecao(filiais));
    EXPECT_EQ(dao.Retorna(u"01"_s), um);
    dois.Tipointegracao = 2;
    EXPECT_TRUE(dao.Update(dois));
    EXPECT_EQ(dao.Retorna(u"01"_s), um);
    EXPECT_EQ(dao.Retorna(u"02"_s), dois);
    EXPECT_FALSE(dao.Retorna(u"09"_s).has_value());
    EXPECT_TRUE(dao.Deleta(u"03"_s));
    EXPECT_EQ(dao.RetornaColecao()->size(), 2);
    EXPECT_EQ(dao.RetornaColecao(TCondicao(u"TIPOINTEGRACAO = 2"_s))->first(), dois);
}

TEST(TParaecomDAOTest, BancoSemAsColunasNovasAindaCarrega)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARAECOM"_s, u"ALTER TABLE PARAECOM DROP CONTACAIXA"_s,
                   u"ALTER TABLE PARAECOM DROP TIPOINTEGRACAO"_s,
                   u"INSERT INTO PARAECOM (CODEMPRESAECOM, UTILIZAECOM) VALUES ('01', 'S')"_s});
    const TParaecom lido = TParaecomDAO(banco.Conexao()).Retorna(u"01"_s).value();
    EXPECT_EQ(lido.Utilizaecom, u"S"_s);
    EXPECT_EQ(lido.Tipointegracao, 0);
    EXPECT_EQ(lido.ContaCaixa, QString());
}

} // namespace
