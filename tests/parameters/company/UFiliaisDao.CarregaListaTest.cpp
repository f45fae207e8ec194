#include "parameters/company/UFiliaisDao.h"

#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList codigos(TClientDataSet &pDados)
{
    QStringList lista;
    for (pDados.First(); !pDados.Eof(); pDados.Next())
        lista << pDados.FieldByName(u"CODEMPRESA"_s).AsString();
    return lista;
}

TEST(TFiliaisDaoTest, ListaParaGradesPorCodigoOuNome)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM FILIAIS"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'ZETA')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'ALFA')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'MEIO')"_s});
    const TFiliaisDao dao(banco.Conexao());
    TClientDataSet dados;
    dao.CarregaLista(u"FILIAIS.CODEMPRESA, nomeempresa"_s, TCondicao(), true, dados);
    EXPECT_TRUE(dados.Active());
    EXPECT_EQ(dados.FieldCount(), 2);
    EXPECT_EQ(codigos(dados), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    dao.CarregaLista(u"*"_s, TCondicao(u"CODEMPRESA <> :C"_s).Valor(u"C"_s, u"03"_s), false, dados);
    EXPECT_EQ(codigos(dados), (QStringList{u"02"_s, u"01"_s})); // by name
    EXPECT_GT(dados.FieldCount(), 2);

    struct Caso
    {
        const char *nome;
        QString colunas;
    };
    const Caso casos[] = {
        {"outra tabela", u"CADUSUA.SENHA"_s},
        {"expressao", u"CODEMPRESA FROM RDB$DATABASE --"_s},
        {"subconsulta", u"(SELECT FIRST 1 SENHA FROM CADUSUA)"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(mensagemDe([&] {
                      dao.CarregaLista(caso.colunas, TCondicao(), true, dados);
                  }).section(u'\r', 0, 0),
                  u"Não foi possível retornar os registros da tabela de filiais."_s);
    }
}

} // namespace
