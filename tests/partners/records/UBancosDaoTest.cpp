#include "partners/records/UBancosDao.h"

#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TBancos banco(const QString &pCodigo, const QString &pNome)
{
    TBancos b(pCodigo, pNome);
    b.CNPJ = u"00000000000191"_s;
    b.Numero = u"100"_s;
    b.CodCidade = u"00001"_s;
    return b;
}

TEST(TBancosDaoTest, BancosEAgenciasIdaEVolta)
{
    TBancoModelo base;
    base.Executa({u"DELETE FROM AGENCIA"_s, u"DELETE FROM BANCOS"_s});
    const TBancosDao dao(base.Conexao());
    const TAgenciaDao agencias(base.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());

    EXPECT_EQ(TBancos().Integracao_Boleto, TIntegracaoBoleto::tibArquivo);
    TBancos hibrido = banco(u"0'41"_s, u"BANRISUL"_s);
    hibrido.Integracao_Boleto = TIntegracaoBoleto::tibHibrido;
    EXPECT_TRUE(dao.FInsereColecao(TColBancos{{banco(u"001"_s, u"BRASIL"_s), hibrido}}));
    EXPECT_EQ(linhasDe(base.Conexao(),
                       u"SELECT INTEGRACAO_BOLETO, NUMERO FROM BANCOS ORDER BY CODBANCO"_s),
              (QStringList{u"1|100"_s, u"0|100"_s}));
    EXPECT_EQ(dao.FRetorna(u"0'41"_s), hibrido);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"NOMEBANCO = :N"_s).Valor(u"N"_s, u"BRASIL"_s))
                  ->first()
                  .Codbanco,
              u"001"_s);
    // The condition of Retorna carries its own WHERE; blanks run nothing.
    EXPECT_EQ(dao.Retorna(TCondicao(u"WHERE UPPER(NOMEBANCO) = :N"_s).Valor(u"N"_s, u"BANRISUL"_s))
                  ->Integracao_Boleto,
              TIntegracaoBoleto::tibHibrido);
    EXPECT_FALSE(dao.Retorna(TCondicao(u"   "_s)).has_value());

    TColBancos alterados = dao.FRetornaColecao(TCondicao()).value();
    for (TBancos &b : alterados)
        b.Nomebanco += u" SA"_s;
    EXPECT_TRUE(dao.FUpdateColecao(alterados));
    EXPECT_EQ(dao.FRetorna(u"001"_s)->Nomebanco, u"BRASIL SA"_s);
    EXPECT_EQ(dao.FRetorna(u"001"_s)->Numero, u"100"_s);

    const TAgencia agencia(dao.FRetorna(u"001"_s), u"0001"_s, u"00001"_s, u"CENTRO"_s);
    EXPECT_TRUE(agencias.FInsere(agencia));
    EXPECT_EQ(agencias.FRetorna(u"001"_s, u"0001"_s), agencia);
    EXPECT_FALSE(
        agencias.FUpdate(TAgencia(banco(u"001"_s, u"X"_s), u"0009"_s, QString(), QString())));
    // An agency whose bank row is gone is still read, without its bank.
    EXPECT_TRUE(dao.FDeleta(u"001"_s));
    EXPECT_FALSE(dao.FDeleta(u"001"_s));
    const std::optional<TColAgencia> orfas = agencias.FRetornaColecao(TCondicao());
    ASSERT_TRUE(orfas.has_value());
    EXPECT_FALSE(orfas->first().Banco.has_value());
    EXPECT_TRUE(agencias.FDeleta(u"001"_s, u"0001"_s));
    EXPECT_FALSE(agencias.FRetornaColecao(TCondicao()).has_value());

    EXPECT_EQ(mensagemDe([&] { dao.FInsere(hibrido); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TBancosDao."_s);
}

TEST(TBancosDaoTest, CodigoLivreParaOBancoDigital)
{
    TBancoModelo base;
    const TBancosDao dao(base.Conexao());
    struct Caso
    {
        const char *nome;
        QStringList codigos;
        QString esperado;
    };
    QStringList todos;
    for (int n = 900; n <= 999; ++n)
        todos << u'0' + QString::number(n);
    const Caso casos[] = {
        {"sem códigos 09", {u"001"_s, u"0899"_s}, u"0900"_s},
        {"0900 e 0901 ocupados", {u"0900"_s, u"0901"_s}, u"0902"_s},
        {"só 0901", {u"0901"_s}, u"0900"_s},
        {"todos ocupados", todos, QString()},
    };
    for (const Caso &caso : casos) {
        base.Executa(u"DELETE FROM BANCOS"_s);
        for (const QString &codigo : caso.codigos)
            dao.FInsere(banco(codigo, u"B"_s));
        EXPECT_EQ(dao.RetornaCodigoParaOstrabank(), caso.esperado) << caso.nome;
    }
}

TEST(TBancosDaoTest, ListaSoComColunasDoCatalogo)
{
    TBancoModelo base;
    base.Executa(u"DELETE FROM BANCOS"_s);
    const TBancosDao dao(base.Conexao());
    dao.FInsere(banco(u"001"_s, u"BRASIL"_s));
    dao.FInsere(banco(u"237"_s, u"BRADESCO"_s));
    TClientDataSet dados;
    dao.CarregaLista(u"BANCOS.CODBANCO, nomebanco"_s,
                     TCondicao(u"CODBANCO = :C"_s).Valor(u"C"_s, u"237"_s), dados);
    EXPECT_TRUE(dados.Active());
    EXPECT_EQ(dados.FieldCount(), 2);
    EXPECT_EQ(dados.RecordCount(), 1);
    EXPECT_EQ(dados.FieldByName(u"NOMEBANCO"_s).AsString(), u"BRADESCO"_s);
    for (const QString &campos : {u"NAOEXISTE"_s, u"CODBANCO FROM BANCOS; --"_s, u"CLIENTE.NOME"_s,
                                  u"(SELECT 1 FROM RDB$DATABASE)"_s})
        EXPECT_TRUE(mensagemDe([&] { dao.CarregaLista(campos, TCondicao(), dados); })
                        .startsWith(u"Não foi possível retornar os registros da tabela Bancos.\r"
                                    "Motivo: Nome inválido para o banco de dados: "_s))
            << campos.toStdString();
}

} // namespace
