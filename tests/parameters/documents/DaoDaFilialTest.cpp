#include "parameters/documents/DaoDaFilial.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/UFormapagtodavDaoImpl.h"
#include "parameters/documents/UFormapgtoavistanodavDao.h"
#include "parameters/documents/UModelorelatoriodavDaoImpl.h"
#include "parameters/documents/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/documents/UParambalancadavDao.h"
#include "parameters/documents/UPararentabilidadeDao.h"
#include "parameters/documents/UPrazoscontraentregaDao.h"
#include "parameters/documents/UTipodoctocontasreceberdavDao.h"
#include "parameters/documents/UUsuarioalteraprecodavDaoImpl.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int conta(TBancoModelo &pBanco, const QString &pSql)
{
    TQueryBdeDbExpress qry(pBanco.Conexao());
    qry.SQL(pSql);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

/// Writes a sample row of branch 01 and reads it back through the branch's read.
template <class TDao, class T> void linhaDaFilialVolta(TBancoModelo &pBanco)
{
    const TDao dao(pBanco.Conexao());
    // The document types fill their two-character columns.
    T p = amostra<T>(
        [](const QString &pNome) { return pNome.startsWith(u"TipoDoc"_s) ? u"DP"_s : u"S"_s; });
    p.Codempresa = u"01"_s;
    EXPECT_FALSE(dao.FRetorna(u"01"_s).has_value());
    EXPECT_TRUE(dao.FInsere(p));
    EXPECT_EQ(dao.FRetorna(u"01"_s), p);
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(dao.FRetornaColecao().value().size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TDaoDaFilialTest, LinhasDasTabelasDoDavVoltamComoForamGravadas)
{
    TBancoModelo banco;
    {
        SCOPED_TRACE("FORMAPAGTODAV");
        linhaDaFilialVolta<TFormapagtodavDaoImpl, TFormapagtodav>(banco);
    }
    {
        SCOPED_TRACE("FORMAPGTOAVISTANODAV");
        linhaDaFilialVolta<TFormapgtoavistanodavDao, TFormapgtoavistanodav>(banco);
    }
    {
        SCOPED_TRACE("TIPODOCTOCONTASRECEBERDAV");
        linhaDaFilialVolta<TTipodoctocontasreceberdavDao, TTipodoctocontasreceberdav>(banco);
    }
    {
        SCOPED_TRACE("PARAMBALANCADAV");
        linhaDaFilialVolta<TParambalancadavDao, TParambalancadav>(banco);
    }
}

TEST(TDaoDaFilialTest, AtualizacaoSemLinhaResponde)
{
    TBancoModelo banco;
    TFormapagtodav formas;
    formas.Codempresa = u"01"_s;
    TFormapgtoavistanodav avista;
    avista.Codempresa = u"01"_s;
    EXPECT_FALSE(TFormapagtodavDaoImpl(banco.Conexao()).FUpdate(formas));   // rows changed
    EXPECT_TRUE(TFormapgtoavistanodavDao(banco.Conexao()).FUpdate(avista)); // executed
}

TEST(TDaoDaFilialTest, CarteiraDigitalAusenteLeZero)
{
    TBancoModelo banco;
    banco.Executa({u"ALTER TABLE FORMAPAGTODAV DROP CARTEIRADIGITAL"_s,
                   u"INSERT INTO FORMAPAGTODAV (CODEMPRESA, DINHEIRO) VALUES ('01', 'S')"_s});
    const TFormapagtodav lido = TFormapagtodavDaoImpl(banco.Conexao()).FRetorna(u"01"_s).value();
    EXPECT_EQ(lido.CarteiraDigital, 0);
    EXPECT_EQ(lido.Dinheiro, u"S"_s);
}

TEST(TDaoDaFilialTest, ModeloDaBalancaSoEVerdadeiroComUm)
{
    TBancoModelo banco;
    banco.Executa(u"INSERT INTO PARAMBALANCADAV (CODEMPRESA, MODELOBALANCADAV) VALUES ('01', 2)"_s);
    const TParambalancadavDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"01"_s)->Modelobalancadav);
    TParambalancadav p = *dao.FRetorna(u"01"_s);
    p.Modelobalancadav = true;
    dao.FUpdate(p);
    EXPECT_EQ(conta(banco, u"SELECT MODELOBALANCADAV FROM PARAMBALANCADAV"_s), 1);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"WHERE CODEMPRESA = :C"_s).Valor(u"C"_s, u"02"_s)),
              std::nullopt);
}

TEST(TDaoDaFilialTest, ListasDaFilial)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO MODELORELATORIODAV VALUES ('01', 'A')"_s,
                   u"INSERT INTO MODELORELATORIODAV VALUES ('02', 'D')"_s});
    const TModelorelatoriodavDaoImpl modelos(banco.Conexao());
    TModelorelatoriodav m;
    m.Codempresa = u"01"_s;
    m.Nomemodelorelatorio = u"NOVO"_s;
    EXPECT_TRUE(modelos.FUpdate(m)); // every model of the branch
    EXPECT_EQ(modelos.FRetornaColecao(u"01"_s).value().first().Nomemodelorelatorio, u"NOVO"_s);
    EXPECT_EQ(modelos.FRetorna(u"02"_s)->Nomemodelorelatorio, u"D"_s);

    const TOrdempesquisaprodutoDaoImpl ordem(banco.Conexao());
    for (int codigo : {1, 2, 3}) {
        TOrdempesquisaproduto o;
        o.Codempresa = u"01"_s;
        o.Codpesq = codigo;
        o.Ordempesq = 4 - codigo;
        o.Campopesquisa = u"CodProd"_s;
        ordem.FInsere(o);
    }
    const TColOrdempesquisaproduto lista = ordem.FRetornaColecao(u"01"_s).value();
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].Codpesq, 3);
    EXPECT_EQ(lista[2].Codpesq, 1);
    EXPECT_EQ(ordem.FRetorna(u"01"_s, 2)->Ordempesq, 2);
    EXPECT_TRUE(ordem.FDeleta(u"01"_s, 2));
    EXPECT_FALSE(ordem.FRetorna(u"01"_s, 2).has_value());
}

TEST(TDaoDaFilialTest, UsuariosQueAlteramPreco)
{
    TBancoModelo banco;
    const TUsuarioalteraprecodavDaoImpl dao(banco.Conexao());
    EXPECT_TRUE(dao.FDeleta(u"01"_s)); // no user: true without deleting
    for (const QString &usuario : {u"ANA"_s, u"BETO"_s}) {
        TUsuarioalteraprecodav u;
        u.Codempresa = u"01"_s;
        u.Usuario = usuario;
        EXPECT_TRUE(dao.FInsere(u));
    }
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"BETO"_s)->Usuario, u"BETO"_s);
    const TColUsuarioalteraprecodav lista = dao.FRetornaColecao(u"01"_s).value();
    EXPECT_TRUE(lista.existe(u" 01 "_s, u"  ANA "_s));
    EXPECT_FALSE(lista.existe(u"01"_s, u"ana"_s));
    EXPECT_FALSE(lista.existe(u"02"_s, u"ANA"_s));
    EXPECT_TRUE(dao.FDeleta(u"01"_s));
    EXPECT_FALSE(dao.FRetornaColecao(u"01"_s).has_value());
}

TEST(TDaoDaFilialTest, ColecaoParaNaPrimeiraQueFalha)
{
    TBancoModelo banco;
    const TTipodoctocontasreceberdavDao dao(banco.Conexao());
    TTipodoctocontasreceberdav a;
    a.Codempresa = u"01"_s;
    TTipodoctocontasreceberdav b;
    b.Codempresa = u"02"_s;
    dao.FInsereColecao(TColTipodoctocontasreceberdav{{a, b}});
    a.TipoDocpgreceber = u"DP"_s;
    b.TipoDocpgreceber = u"DP"_s;
    EXPECT_TRUE(dao.FUpdateColecao(TColTipodoctocontasreceberdav{{a, b}}));
    TTipodoctocontasreceberdav semLinha;
    semLinha.Codempresa = u"09"_s;
    b.TipoDocpgreceber = u"CH"_s;
    EXPECT_FALSE(dao.FUpdateColecao(TColTipodoctocontasreceberdav{{semLinha, b}}));
    EXPECT_EQ(dao.FRetorna(u"02"_s)->TipoDocpgreceber, u"DP"_s); // not reached
    EXPECT_TRUE(dao.FInsereColecao({}));
}

TEST(TDaoDaFilialTest, RentabilidadeDeUmaLinhaSemAtivacaoGravada)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM PARARENTABILIDADE"_s);
    const TPararentabilidadeDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna().has_value());
    TPararentabilidade p = amostra<TPararentabilidade>();
    EXPECT_TRUE(dao.FInsere(p));
    TPararentabilidade lido = dao.FRetorna().value();
    EXPECT_EQ(lido.Ativarentabilidade, QString()); // read, never written
    lido.Ativarentabilidade = p.Ativarentabilidade;
    EXPECT_EQ(lido, p);
    p.Tipocusto = 4;
    EXPECT_TRUE(dao.FUpdate(p));
    EXPECT_EQ(dao.FRetorna(TCondicao(u"AND TIPOCUSTO = :T"_s).Valor(u"T"_s, 4))->Tipocusto, 4);
    EXPECT_FALSE(dao.FRetorna(TCondicao(u"AND TIPOCUSTO = :T"_s).Valor(u"T"_s, 5)).has_value());
    EXPECT_TRUE(dao.FDeleta());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TDaoDaFilialTest, PrazosContraEntrega)
{
    TBancoModelo banco;
    const TPrazoscontraentregaDao dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaColecaoPorEmpresa(u"  "_s).has_value());
    EXPECT_FALSE(dao.DeletaPorEmpresa(u"01"_s));
    for (const QString &prazo : {u"030"_s, u"001"_s}) {
        TPrazoscontraentrega p;
        p.Codempresa = u"01"_s;
        p.Codprazo = prazo;
        EXPECT_TRUE(dao.Insere(p));
    }
    const TColPrazoscontraentrega lista = dao.RetornaColecaoPorEmpresa(u"01"_s).value();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].Codprazo, u"001"_s);
    EXPECT_TRUE(dao.Update(lista[0])); // changes nothing, answers that the row exists
    TPrazoscontraentrega semLinha;
    semLinha.Codempresa = u"02"_s;
    semLinha.Codprazo = u"001"_s;
    EXPECT_FALSE(dao.Update(semLinha));
    EXPECT_TRUE(dao.Deleta(u"01"_s, u"030"_s));
    EXPECT_TRUE(dao.DeletaPorEmpresa(u"01"_s));
    EXPECT_FALSE(dao.Retorna(u"01"_s, u"001"_s).has_value());
    EXPECT_EQ(mensagemDe([&] { dao.Insere(semLinha), dao.Insere(semLinha); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TPrazoscontraentregaDao."_s);
}

} // namespace
