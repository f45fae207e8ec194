// Round trips of the single-row company tables, and the columns their DAOs leave alone.
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParabanDAO.h"
#include "parameters/company/UParacmpDao.h"
#include "parameters/company/UParactbDao.h"
#include "parameters/company/UParacxaDao.h"
#include "parameters/company/UParaintDao.h"
#include "parameters/company/UParamentregaDAO.h"
#include "parameters/company/UParapagDao.h"
#include "parameters/company/UParapesqDao.h"
#include "parameters/company/UPararecDao.h"
#include "parameters/company/UParatlmDao.h"

#include "platform/SegredoGuardado.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// The texts of the first row's columns, as the database holds them.
QStringList colunasDaLinha(TFbConexao &pConexao, const QString &pTabela,
                           const QStringList &pColunas)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT %1 FROM %2"_s.arg(pColunas.join(u", "_s), pTabela));
    qry.Open();
    QStringList valores;
    for (int i = 0; i < pColunas.size(); ++i)
        valores << qry.Fields(i).AsString();
    return valores;
}

/// The operations of a DAO under one set of names, whichever style it has.
template <class T, class TCol> struct TOperacoes
{
    std::function<std::optional<T>()> retorna;
    std::function<std::optional<TCol>()> retornaColecao;
    std::function<bool(const T &)> insere;
    std::function<bool(const T &)> update;
    std::function<bool()> deleta;
};

template <class TDao, class T, class TCol> TOperacoes<T, TCol> comF(const TDao &pDao)
{
    return {[&] { return pDao.FRetorna(); }, [&] { return pDao.FRetornaColecao(); },
            [&](const T &m) { return pDao.FInsere(m); },
            [&](const T &m) { return pDao.FUpdate(m); }, [&] { return pDao.FDeleta(); }};
}

template <class TDao, class T, class TCol> TOperacoes<T, TCol> semF(const TDao &pDao)
{
    return {[&] { return pDao.Retorna(); }, [&] { return pDao.RetornaColecao(); },
            [&](const T &m) { return pDao.Insere(m); }, [&](const T &m) { return pDao.Update(m); },
            [&] { return pDao.Deleta(); }};
}

/// Starts from one row holding pIntocadas (column = SQL literal), writes a sample over it, reads it
/// back and checks that the columns the DAO does not handle kept their values; then empties the
/// table and inserts the sample again. pConfere checks and evens out, in what was read and what
/// was written, the properties that do not come back as written.
template <class T, class TCol>
void idaEVolta(TBancoModelo &pBanco, const QString &pTabela, const TOperacoes<T, TCol> &pDao,
               const QList<std::pair<QString, QString>> &pIntocadas,
               const std::function<void(T &, T &)> &pConfere = {})
{
    const auto confere = [&](std::optional<T> pLido) {
        T escrito = amostra<T>();
        if (!pLido)
            return testing::AssertionFailure() << "no row";
        if (pConfere)
            pConfere(*pLido, escrito);
        if (!(*pLido == escrito))
            return testing::AssertionFailure() << "differs from what was written";
        return testing::AssertionSuccess();
    };
    SCOPED_TRACE(pTabela.toStdString());
    QStringList colunas, literais, esperados;
    for (const auto &[coluna, literal] : pIntocadas) {
        colunas << coluna;
        literais << literal;
        esperados << QString(literal).remove(u'\'');
    }
    pBanco.Executa(u"DELETE FROM "_s + pTabela);
    EXPECT_FALSE(pDao.retorna().has_value());
    EXPECT_FALSE(pDao.retornaColecao().has_value());
    pBanco.Executa(colunas.isEmpty() ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(pTabela)
                                     : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                         pTabela, colunas.join(u", "_s), literais.join(u", "_s)));

    const T escrito = amostra<T>();
    EXPECT_TRUE(pDao.update(escrito));
    EXPECT_TRUE(confere(pDao.retorna()));
    if (!colunas.isEmpty()) {
        EXPECT_EQ(colunasDaLinha(pBanco.Conexao(), pTabela, colunas), esperados);
    }

    EXPECT_TRUE(pDao.deleta());
    EXPECT_FALSE(pDao.deleta());
    EXPECT_TRUE(pDao.insere(escrito));
    EXPECT_TRUE(pDao.insere(T()));
    EXPECT_EQ(pDao.retornaColecao().value().size(), 2);
    EXPECT_TRUE(pDao.update(escrito)); // every row
    EXPECT_TRUE(confere(pDao.retornaColecao().value().last()));
}

TEST(TabelasDaEmpresaDaoTest, TodasAsColunasVoltamEAsOutrasFicamIntocadas)
{
    TBancoModelo banco;
    TFbConexao &c = banco.Conexao();

    const TParacmpDao paracmp(c);
    idaEVolta(banco, u"PARACMP"_s, comF<TParacmpDao, TParacmp, TColParacmp>(paracmp),
              {{u"WB_USASSL"_s, u"'S'"_s},
               {u"EXIBIRCOTACOESABERTAS"_s, u"1"_s},
               {u"WB_USASTARTTLS"_s, u"'S'"_s}});

    const TParapagDao parapag(c);
    idaEVolta(banco, u"PARAPAG"_s, comF<TParapagDao, TParapag, TColParapag>(parapag),
              {{u"EMITRECIBOLIQIND"_s, u"'X'"_s},
               {u"CODEMPRESAPROFISSIONAL"_s, u"'09'"_s},
               {u"CODOPERPROFISSIONAL"_s, u"'12345'"_s},
               {u"TIPODOCTOFOLPGTO"_s, u"'FP'"_s},
               {u"LINHADADOSFOLPGTO"_s, u"4"_s},
               {u"HabilitaImportacaoFolhaPgto"_s, u"'S'"_s}});

    // The round trip empties the table, which the database refuses for PARATLM.
    banco.Executa(u"ALTER TRIGGER PARATLM_BD0 INACTIVE"_s);
    const TParatlmDao paratlm(c);
    idaEVolta(banco, u"PARATLM"_s, comF<TParatlmDao, TParatlm, TColParatlm>(paratlm),
              {{u"CODOPERIMPORC1"_s, u"'A01'"_s},
               {u"CODOPERIMPORC12"_s, u"'A12'"_s},
               {u"CODOPERTRANSF"_s, u"'T01'"_s},
               {u"REPETIRITENSORCAMENTO"_s, u"0"_s}});

    const TParapesqDao parapesq(c);
    idaEVolta(banco, u"PARAPESQ"_s, comF<TParapesqDao, TParapesq, TColParapesq>(parapesq),
              {{u"MARCA"_s, u"'S'"_s}});

    const TParaintDao paraint(c);
    idaEVolta(banco, u"PARAINT"_s, comF<TParaintDao, TParaint, TColParaint>(paraint), {});

    // The four columns the cash DAO leaves alone read as 0 in the model.
    const TParacxaDao paracxa(c);
    idaEVolta<TParacxa, TColParacxa>(
        banco, u"PARACXA"_s, semF<TParacxaDao, TParacxa, TColParacxa>(paracxa),
        {{u"USARVALORFUNDODECAIXA"_s, u"1"_s},
         {u"SENHAGERENTEABERTURACXA"_s, u"1"_s},
         {u"PREENCHEAUTOMTEF"_s, u"1"_s},
         {u"PREENCHEAUTOMCARTEIRADIGITAL"_s, u"1"_s}},
        [](TParacxa &pLido, TParacxa &pEscrito) {
            for (int *v : {&pLido.UsarValorFundoDeCaixa, &pLido.SenhaGerenteAberturaCxa,
                           &pLido.PreencheAutomTEF, &pLido.PreencheAutomCarteiraDigital})
                EXPECT_EQ(*v, 0);
            pEscrito.UsarValorFundoDeCaixa = pEscrito.SenhaGerenteAberturaCxa = 0;
            pEscrito.PreencheAutomTEF = pEscrito.PreencheAutomCarteiraDigital = 0;
        });

    const TParactbDao paractb(c);
    idaEVolta(banco, u"PARACTB"_s, semF<TParactbDao, TParactb, TColParactb>(paractb), {});

    const TParabanDAO paraban(c);
    idaEVolta(banco, u"PARABAN"_s, semF<TParabanDAO, TParabanco, TColParaban>(paraban), {});

    // The approval passwords come back as digests of what was written.
    const TParamentregaDAO paramentrega(c);
    idaEVolta<TParamentrega, TColParamentrega>(
        banco, u"PARAMENTREGA"_s,
        semF<TParamentregaDAO, TParamentrega, TColParamentrega>(paramentrega), {},
        [](TParamentrega &pLido, TParamentrega &pEscrito) {
            for (QString *senha :
                 {&pLido.Senhaalteraitemaposentrega, &pLido.Senhadesbloqueiomotorista,
                  &pLido.Senhacontrolepesoveiculo, &pLido.Senhavalorfretesuperior,
                  &pLido.Senhareemissaovalefrete, &pLido.Senhaliberaentregaloja,
                  &pLido.Senhacancelasaidaveiculo, &pLido.Senhatrocaveiculo,
                  &pLido.Senhacancelafechamento}) {
                EXPECT_TRUE(SegredoGuardado::EhResumo(*senha));
                EXPECT_TRUE(SegredoGuardado::Confere(*senha, pEscrito.Senhatrocaveiculo));
                *senha = pEscrito.Senhatrocaveiculo;
            }
        });

    // Two columns are read but never written: the table keeps what it held.
    const TPararecDao pararec(c);
    idaEVolta<TPararec, TColPararec>(
        banco, u"PARAREC"_s, comF<TPararecDao, TPararec, TColPararec>(pararec),
        {{u"LIQLOTEGERAFINANCORIGEM"_s, u"'N'"_s},
         {u"VALIDARDOCANTERIORLIQUIDACAO"_s, u"1"_s},
         {u"DIASVALIDADESENHA"_s, u"4"_s},
         {u"DATAENTRADAIGUALDATALIQ"_s, u"1"_s},
         {u"GERAUMMOVIBAN"_s, u"1"_s}},
        [](TPararec &pLido, TPararec &pEscrito) {
            pEscrito.LiqLoteGeraFinancOrigem = pLido.LiqLoteGeraFinancOrigem;
            pEscrito.ValidarDocanteriorLiquidacao = pLido.ValidarDocanteriorLiquidacao;
        });
}

} // namespace
