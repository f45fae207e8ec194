#include "parameters/documents/UParamdavDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/UConfigBalancaDAO.h"
#include "parameters/documents/UFormapagtodavDaoImpl.h"
#include "parameters/documents/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/documents/UPrazoscontraentregaDao.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/parameters/documents/IdaEVolta.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList g_tabelasDoDav = {u"PARAMDAV"_s,
                                    u"FORMAPAGTODAV"_s,
                                    u"FORMAPGTOAVISTANODAV"_s,
                                    u"MODELORELATORIODAV"_s,
                                    u"USUARIOALTERAPRECODAV"_s,
                                    u"TIPODOCTOCONTASRECEBERDAV"_s,
                                    u"ORDEMPESQUISAPRODUTO"_s,
                                    u"PARAMBALANCADAV"_s,
                                    u"PARARENTABILIDADE"_s,
                                    u"PRAZOSCONTRAENTREGA"_s,
                                    u"CONFIGBALANCA"_s};

void esvazia(TBancoModelo &pBanco)
{
    for (const QString &tabela : g_tabelasDoDav)
        pBanco.Executa(u"DELETE FROM "_s + tabela);
}

TParamdav amostraDav()
{
    TParamdav p = amostra<TParamdav>();
    p.Codempresa = u"01"_s;
    p.Tpodav = u"VDA"_s; // three-character columns keep three characters
    p.Tpoprevenda = u"PRE"_s;
    return p;
}

TEST(TParamdavDaoTest, LinhaVoltaComAsTabelasLaterais)
{
    TBancoModelo banco;
    esvazia(banco);
    TParamdavDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    TParamdav p = amostraDav();
    EXPECT_TRUE(dao.FInsere(p));
    TParamdav lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(diferentes(p, lido), QStringList());
    EXPECT_EQ(lido.CodTipoOperacaoDAV(), u"VDA"_s);
    EXPECT_FALSE(lido.FormaPagtoDav().has_value()); // no side rows yet
    EXPECT_FALSE(lido.BalancaCheckout.has_value());

    banco.Executa({u"INSERT INTO FORMAPAGTODAV (CODEMPRESA, CARTEIRADIGITAL) VALUES ('01', 1)"_s,
                   u"INSERT INTO FORMAPGTOAVISTANODAV (CODEMPRESA, DINHEIRO) VALUES ('01', 'S')"_s,
                   u"INSERT INTO TIPODOCTOCONTASRECEBERDAV (CODEMPRESA, TIPODOCPGRECEBER) "
                   "VALUES ('01', 'DP')"_s,
                   u"INSERT INTO PARAMBALANCADAV (CODEMPRESA, TAMCODENVIO) VALUES ('01', 6)"_s,
                   u"INSERT INTO PARARENTABILIDADE (TIPOCUSTO) VALUES (3)"_s,
                   u"INSERT INTO MODELORELATORIODAV VALUES ('01', 'PADRAO')"_s,
                   u"INSERT INTO USUARIOALTERAPRECODAV VALUES ('01', 'ANA')"_s,
                   u"INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ) "
                   "VALUES ('01', 1, 2)"_s,
                   u"INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ) "
                   "VALUES ('01', 2, 1)"_s,
                   u"INSERT INTO PRAZOSCONTRAENTREGA VALUES ('01', '030')"_s,
                   u"INSERT INTO CONFIGBALANCA (CODEMPRESA, MARCA) VALUES ('01', 'Urano')"_s});
    lido = dao.FRetorna(u"01"_s).value();
    EXPECT_TRUE(lido.UsaAlgumaFormaDePagamento()); // the digital wallet alone
    EXPECT_EQ(lido.Formapgtoavistanodav->Dinheiro, u"S"_s);
    EXPECT_EQ(lido.TipoDoctoContasReceberDav->TipoDocpgreceber, u"DP"_s);
    EXPECT_EQ(lido.BalancaDAV->Tamcodenvio, 6);
    EXPECT_EQ(lido.Rentabilidade->Tipocusto, 3);
    EXPECT_EQ(lido.Modelorelatoriodav->first().Nomemodelorelatorio, u"PADRAO"_s);
    EXPECT_TRUE(lido.UsuarioAlteraPrecoDav->existe(u"01"_s, u"ANA"_s));
    EXPECT_EQ(lido.Ordempesquisaproduto->first().Codpesq, 2);
    EXPECT_TRUE(lido.VerificaSeEPrazoContraEntrega(u"030"_s));
    EXPECT_FALSE(lido.VerificaSeEPrazoContraEntrega(u"03"_s));
    EXPECT_EQ(lido.BalancaCheckout->Marca, UEnumerations::Urano);
    EXPECT_EQ(dao.FRetornaColecao().value().first(), lido);

    EXPECT_TRUE(dao.FDeleta(u"01"_s)); // the side rows stay
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    EXPECT_TRUE(TFormapagtodavDaoImpl(banco.Conexao()).FRetorna(u"01"_s).has_value());
}

TEST(TParamdavDaoTest, LeituraSemOConstrutorEComValoresForaDoTipo)
{
    TBancoModelo banco;
    esvazia(banco);
    banco.Executa(u"INSERT INTO PARAMDAV (CODEMPRESA, UTILIZAPROPOSTA, VENDARAPIDA, CLIENTEPADRAO, "
                  "ORDEMIMPRESSAO, IMPORTAORCPRECOATUAL) VALUES ('01', NULL, 2, 1, 9, 2)"_s);
    TParamdavDao dao(banco.Conexao());
    const TParamdav lido = dao.FRetorna(u"01"_s).value();
    EXPECT_EQ(TParamdav().UtilizaProposta, 1);
    EXPECT_EQ(lido.UtilizaProposta, 0);
    EXPECT_FALSE(lido.Vendarapida);
    EXPECT_TRUE(lido.Clientepadrao);
    EXPECT_EQ(lido.OrdemImpressao, UEnumerations::toiInclusao);
    EXPECT_EQ(lido.ImportaOrcPrecoAtual, UEnumerations::pdiPergunta);

    TParamdav semData = lido;
    semData.DataUltimaLibReservaAutom = QDateTime();
    EXPECT_TRUE(dao.FUpdate(semData));
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT DATAULTIMALIBRESERVAAUTOM FROM PARAMDAV"_s);
    qry.Open();
    EXPECT_TRUE(qry.Fields(0).IsNull());
    semData.Codempresa = u"02"_s;
    EXPECT_TRUE(dao.FUpdate(semData)); // no row: true, nothing changed
    EXPECT_FALSE(dao.FRetorna(u"02"_s).has_value());
}

TEST(TParamdavDaoTest, SemAsTabelasOpcionais)
{
    TBancoModelo banco;
    esvazia(banco);
    banco.Executa({u"DROP TABLE CONFIGBALANCA"_s, u"DROP TABLE PRAZOSCONTRAENTREGA"_s});
    TParamdavDao dao(banco.Conexao());
    TParamdav p = amostraDav();
    dao.FInsere(p);
    const TParamdav lido = dao.FRetorna(u"01"_s).value();
    EXPECT_FALSE(lido.BalancaCheckout.has_value());
    EXPECT_FALSE(lido.PrazosContraEntrega.has_value());
    EXPECT_FALSE(lido.VerificaSeEPrazoContraEntrega(u"030"_s));
}

TEST(TParamdavDaoTest, OperacoesDeUmaColuna)
{
    TBancoModelo banco;
    esvazia(banco);
    banco.Executa(u"INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA, LAYOUT) "
                  "VALUES ('01', 's', 'L1')"_s);
    TParamdavDao dao(banco.Conexao());
    EXPECT_FALSE(dao.VerificaSeUsaConferenciaCegaDAV(u"01"_s)); // lower case is not "S"
    EXPECT_FALSE(dao.VerificaSeUsaConferenciaCegaDAV(u"02"_s));
    banco.Executa(u"UPDATE PARAMDAV SET UTILIZACONFERENCIACEGA = 'S'"_s);
    EXPECT_TRUE(dao.VerificaSeUsaConferenciaCegaDAV(u"01"_s));
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(u"LAYOUT"_s, u"01"_s).toString(), u"L1"_s);
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(u"LAYOUTORCAMENTO"_s, u"01"_s).toString(),
              QString());
    EXPECT_ANY_THROW(
        dao.ConsultaParametroEspecificoNoDAV(u"LAYOUT FROM RDB$DATABASE --"_s, u"01"_s));

    EXPECT_FALSE(dao.LiberandoDoctosExpirados(u"01"_s, -1));
    EXPECT_FALSE(dao.LiberandoDoctosExpirados(u"  "_s, 1));
    EXPECT_TRUE(dao.LiberandoDoctosExpirados(u"01"_s, 3));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->LiberandoDoctosExpirados, 3);
    EXPECT_TRUE(dao.LiberandoDoctosExpirados(u"01"_s, 0));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->LiberandoDoctosExpirados, 0);
    EXPECT_FALSE(dao.AtualizaUltimaLiberacaoDoctosExpirados(u"   "_s));
    EXPECT_FALSE(dao.AtualizaUltimaLiberacaoDoctosExpirados(u"02"_s));
    EXPECT_TRUE(dao.AtualizaUltimaLiberacaoDoctosExpirados(u"01"_s));
    EXPECT_EQ(dao.FRetorna(u"01"_s)->DataUltimaLibDoctosExpirados.date(), QDate::currentDate());
}

TEST(TParamdavDaoTest, ImpressaoDigitalSoMudaComOQueEntraNela)
{
    TParamdav p = amostraDav();
    TOrdempesquisaproduto a;
    a.Ordempesq = 1;
    TOrdempesquisaproduto b;
    b.Ordempesq = 2;
    p.Ordempesquisaproduto = TColOrdempesquisaproduto{{a, b}};
    const QString original = p.HashCode();
    EXPECT_EQ(original.size(), 32);
    TParamdav fora = p;
    fora.UsaProfissional = 9;
    EXPECT_EQ(fora.HashCode(), original);
    TParamdav ordem = p;
    ordem.Ordempesquisaproduto = TColOrdempesquisaproduto{{b, a}};
    EXPECT_NE(ordem.HashCode(), original);
    TParamdav formas = p;
    formas.setFormaPagtoDav(TFormapagtodav());
    EXPECT_NE(formas.HashCode(), original);
}

TEST(TParamdavDaoTest, AlgumaFormaDePagamento)
{
    TParamdav p;
    EXPECT_FALSE(p.UsaAlgumaFormaDePagamento());
    TFormapagtodav formas;
    formas.Dinheiro = u"N"_s;
    p.setFormaPagtoDav(formas);
    EXPECT_FALSE(p.UsaAlgumaFormaDePagamento());
    formas.Depositos = u"S"_s;
    p.setFormaPagtoDav(formas);
    EXPECT_TRUE(p.UsaAlgumaFormaDePagamento());
    p.setFormaPagtoDav(std::nullopt); // keeps the answer
    EXPECT_TRUE(p.UsaAlgumaFormaDePagamento());
}

} // namespace
