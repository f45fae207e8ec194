#include "partners/records/UClienteDao.h"

#include "partners/records/UCompclieDao.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCliente cliente(const QString &pCodigo, const QString &pNome, const QString &pCgccpf)
{
    TCliente c;
    c.Codcliente = pCodigo;
    c.Nome = pNome;
    c.Cgccpf = pCgccpf;
    c.Pessoa_fj = pCgccpf.size() == 14 ? u"J"_s : u"F"_s;
    c.Estado = u"SP"_s;
    c.Codcidade = u"00001"_s;
    c.Observacao = u"Cliente desde 1990"_s;
    c.Limitecredito = 1000.25;
    c.Dt_cadastro = QDateTime(QDate(2020, 3, 4), QTime(0, 0));
    c.IdClienteJava = 2000000001;
    c.CompCliente.reset();
    return c;
}

TCompclie complementoCliente(const QString &pCodigo)
{
    TCompclie c;
    c.Codcliente = pCodigo;
    c.Refcomerciais = u"Loja A, Loja B"_s;
    c.Usuario = u"ADMIN"_s;
    c.Data_lib = QDateTime(QDate(2021, 5, 6), QTime(0, 0));
    c.Bairronfe = u"CENTRO"_s;
    c.Codcidadenfe = u"00001"_s;
    return c;
}

/// A database with the state SP and the city 00001 of SP.
class TClienteDaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM COMPCLIE"_s, u"DELETE FROM CLIENTE"_s,
                       u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"_s,
                       u"DELETE FROM ESTADOS WHERE ESTADO = 'XX'"_s,
                       u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES "
                       "('00001', 'SAO PAULO', 'SP')"_s});
    }

    TBancoModelo banco;
};

TEST(TClienteTest, NovoClienteTemRegistrosVaziosEContribuinte)
{
    const TCliente novo;
    EXPECT_EQ(novo.ContribuinteICMS, 1);
    EXPECT_EQ(novo.Caracteristica_Tributaria, 99);
    EXPECT_EQ(novo.RegimeTributario, 99);
    EXPECT_EQ(novo.Detalhe_Regime, 99);
    EXPECT_EQ(novo.CompCliente, TCompclie());
    EXPECT_EQ(novo.CidadeCob, TCidades());
    EXPECT_EQ(novo.UFEntrega, TEstados());

    TColCliente lista;
    EXPECT_FALSE(lista.pertence(novo));
    TCliente c123;
    c123.Codcliente = u"000123"_s;
    lista.PAdiciona(c123);
    TCliente outro;
    outro.Codcliente = u"123"_s;
    EXPECT_FALSE(lista.pertence(outro));
    outro.Codcliente = u"000123"_s;
    EXPECT_TRUE(lista.pertence(outro));
}

TEST_F(TClienteDaoTest, ClientesComComplementoIdaEVolta)
{
    TClienteDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetorna(u"00000001"_s).has_value());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_TRUE(dao.FInsereColecao(TColCliente()));

    TCliente c1 = cliente(u"0000'001"_s, u"ZECA"_s, u"12345678901"_s);
    c1.CompCliente = complementoCliente(c1.Codcliente);
    c1.CreditoDisponivel = 77; // not a column
    EXPECT_TRUE(
        dao.FInsereColecao(TColCliente{{c1, cliente(u"00000002"_s, u"ANA"_s, u"11222333000181"_s),
                                        cliente(u"00000003"_s, u"BIA"_s, QString())}}));

    std::optional<TCliente> lido = dao.FRetorna(u"0000'001"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->CompCliente->Refcomerciais, u"Loja A, Loja B"_s);
    EXPECT_EQ(lido->CompCliente->CidadeNfe->Cidade, u"SAO PAULO"_s);
    EXPECT_EQ(lido->CreditoDisponivel, 0.0);
    TCliente esperado = c1;
    esperado.CreditoDisponivel = 0;
    esperado.CompCliente = lido->CompCliente;
    esperado.Cidade = esperado.CidadeEnt = esperado.CidadeCob = lido->Cidade;
    esperado.UF = esperado.UFEntrega = esperado.UFCobranca = lido->UF;
    EXPECT_EQ(*lido, esperado);
    EXPECT_EQ(dao.FRetorna(qint64(2000000001))->Codcliente, u"0000'001"_s);

    // A NULL column reads 0, whatever a new customer starts with.
    banco.Executa(u"UPDATE CLIENTE SET CONTRIBUINTEICMS = NULL, REGIMETRIBUTARIO = NULL WHERE "
                  "CODCLIENTE = '00000002'"_s);
    const std::optional<TCliente> dois = dao.FRetorna(u"00000002"_s);
    EXPECT_EQ(dois->ContribuinteICMS, 0);
    EXPECT_EQ(dois->RegimeTributario, 0);
    EXPECT_EQ(dois->Caracteristica_Tributaria, 99);
    EXPECT_FALSE(dois->CompCliente.has_value());

    TColCliente todos = dao.FRetornaColecao().value();
    ASSERT_EQ(todos.size(), 3);
    for (TCliente &c : todos) {
        c.Nome += u" 2"_s;
        if (c.CompCliente)
            c.CompCliente->Usuario = u"OUTRO"_s;
    }
    EXPECT_TRUE(dao.FUpdateColecao(todos));
    EXPECT_EQ(dao.FRetorna(u"00000003"_s)->Nome, u"BIA 2"_s);
    EXPECT_EQ(dao.FRetorna(u"0000'001"_s)->CompCliente->Usuario, u"OUTRO"_s);
    EXPECT_EQ(
        dao.FRetornaColecao(TCondicao(u"NOME STARTING WITH :N"_s).Valor(u"N"_s, u"A"_s))->size(),
        1);

    // A quote in the code deletes only that customer, with its complement.
    EXPECT_TRUE(dao.FDeleta(u"0000'001"_s));
    EXPECT_FALSE(dao.FRetorna(u"0000'001"_s).has_value());
    EXPECT_FALSE(TCompclieDao(banco.Conexao()).FRetorna(u"0000'001"_s).has_value());
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
}

TEST_F(TClienteDaoTest, EstadosECidadesDoCliente)
{
    TClienteDao dao(banco.Conexao());
    TCliente sp = cliente(u"00000001"_s, u"SP"_s, QString());
    TCliente desconhecido = cliente(u"00000002"_s, u"XX"_s, QString());
    desconhecido.Estado = u"XX"_s;
    desconhecido.Codcidade = u"99999"_s;
    dao.FInsere(sp);
    dao.FInsere(desconhecido);

    const std::optional<TCliente> lido = dao.FRetorna(u"00000001"_s);
    for (const std::optional<TEstados> &uf : {lido->UF, lido->UFEntrega, lido->UFCobranca}) {
        ASSERT_TRUE(uf.has_value());
        EXPECT_EQ(uf->Estado, u"SP"_s);
    }
    for (const std::optional<TCidades> &c : {lido->Cidade, lido->CidadeEnt, lido->CidadeCob}) {
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->Cidade, u"SAO PAULO"_s);
    }
    const std::optional<TCliente> semEstado = dao.FRetorna(u"00000002"_s);
    EXPECT_FALSE(semEstado->UF || semEstado->UFEntrega || semEstado->UFCobranca);
    EXPECT_FALSE(semEstado->Cidade || semEstado->CidadeEnt || semEstado->CidadeCob);
}

TEST_F(TClienteDaoTest, CpfCnpjPrefereOCodigoDado)
{
    TClienteDao dao(banco.Conexao());
    for (const QString &codigo : {u"00000007"_s, u"00000010"_s, u"00000020"_s})
        dao.FInsere(cliente(codigo, u"C"_s + codigo,
                            codigo == u"00000020"_s ? u"99999999999"_s : u"12345678901"_s));
    const QString primeiro = dao.FRetornaCPFCNPJ(u"12345678901"_s)->Codcliente;
    EXPECT_TRUE(primeiro == u"00000007"_s || primeiro == u"00000010"_s);
    struct Caso
    {
        QString codigo;
        QString esperado;
    };
    for (const Caso &caso : {Caso{u"00000010"_s, u"00000010"_s}, Caso{u"00000007"_s, u"00000007"_s},
                             Caso{u"00000020"_s, primeiro}, Caso{QString(), primeiro}})
        EXPECT_EQ(dao.FRetornaCPFCNPJ(u"12345678901"_s, caso.codigo)->Codcliente, caso.esperado)
            << caso.codigo.toStdString();
    EXPECT_FALSE(dao.FRetornaCPFCNPJ(u"00000000000"_s, u"00000010"_s).has_value());
    EXPECT_EQ(dao.FRetornaCPFCNPJ(u"12345678901"_s, u"00000010"_s)->UF->Estado, u"SP"_s);
}

TEST_F(TClienteDaoTest, ValoresEmAbertoPorFilial)
{
    banco.Executa({u"DELETE FROM DOCUREC"_s, u"DELETE FROM PRETERC"_s,
                   // Branch 01: 100 open, 40 of it overdue; branch 02: 30 overdue.
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                   "DT_VENCIMENTO, VALORDOCTO, VALORPAGO, SITUACAO) VALUES "
                   "('01', '00000001', 'DP', '1', '2024-01-10', 50, 10, '1')"_s,
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                   "DT_VENCIMENTO, VALORDOCTO, VALORPAGO, SITUACAO) VALUES "
                   "('01', '00000001', 'DP', '2', '2024-02-10', 60, 0, '3')"_s,
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                   "DT_VENCIMENTO, VALORDOCTO, VALORPAGO, SITUACAO) VALUES "
                   "('01', '00000001', 'DP', '3', '2024-01-01', 500, 0, '2')"_s,
                   u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                   "DT_VENCIMENTO, VALORDOCTO, VALORPAGO, SITUACAO) VALUES "
                   "('02', '00000001', 'DP', '4', '2024-01-05', 30, 0, '5')"_s,
                   // Cheques: 20 of branch 01 entered before the date, 7 of branch 02.
                   u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                   "CODCLIENTE, LANCADO, DT_ENTRADA, VLRCHEQUE) VALUES "
                   "('01', '001', '1', '1', '1', '00000001', 'N', '2024-01-01', 20)"_s,
                   u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                   "CODCLIENTE, LANCADO, DT_ENTRADA, VLRCHEQUE) VALUES "
                   "('02', '001', '1', '1', '2', '00000001', 'N', '2024-01-01', 7)"_s,
                   u"UPDATE PARAPDV SET DIASSEGURANCABLOQCHEQUE = 0"_s});
    TClienteDao dao(banco.Conexao());
    struct Caso
    {
        QString todasFiliais;
        double aberto, atrasado, chequeAberto, chequeAtrasado;
    };
    for (const Caso &caso : {Caso{u"S"_s, 130, 70, 20, 20}, Caso{u"N"_s, 100, 40, 20, 20}}) {
        banco.Executa(u"UPDATE PARAPDV SET VERIFICAATRASOTODASFILIAIS = '"_s + caso.todasFiliais
                      + u"'"_s);
        double aberto = -1, atrasado = -1, chequeAberto = -1, chequeAtrasado = -1;
        dao.RetornaValoresEmAberto(u"01"_s, u"00000001"_s, QDate(2024, 1, 20), aberto, atrasado,
                                   chequeAberto, chequeAtrasado, false);
        EXPECT_DOUBLE_EQ(aberto, caso.aberto) << caso.todasFiliais.toStdString();
        EXPECT_DOUBLE_EQ(atrasado, caso.atrasado) << caso.todasFiliais.toStdString();
        EXPECT_DOUBLE_EQ(chequeAberto, caso.chequeAberto);
        EXPECT_DOUBLE_EQ(chequeAtrasado, caso.chequeAtrasado);
    }
    double aberto = -1, atrasado = -1, chequeAberto = -1, chequeAtrasado = -1;
    dao.RetornaValoresEmAberto(u"01"_s, u"00000009"_s, QDate(2024, 1, 20), aberto, atrasado,
                               chequeAberto, chequeAtrasado, false);
    EXPECT_EQ(aberto + atrasado + chequeAberto + chequeAtrasado, 0.0);
}

TEST_F(TClienteDaoTest, ComplementoSemAsColunasNovas)
{
    TCompclieDao complementos(banco.Conexao());
    EXPECT_FALSE(complementos.FRetornaColecao().has_value());
    const TCompclie c = complementoCliente(u"00000001"_s);
    EXPECT_TRUE(complementos.FInsere(c));
    EXPECT_TRUE(complementos.FUpdate(complementoCliente(u"99999999"_s))); // no row: no failure
    EXPECT_TRUE(complementos.FDeleta(u"99999999"_s));
    TCompclie esperado = c;
    esperado.CidadeNfe = complementos.FRetorna(u"00000001"_s)->CidadeNfe;
    EXPECT_EQ(complementos.FRetorna(u"00000001"_s), esperado);
    EXPECT_EQ(complementos.FRetornaColecao()->first().CidadeNfe, std::nullopt);
    TCompclie semCidade = complementoCliente(u"00000002"_s);
    semCidade.Codcidadenfe = u"99999"_s;
    complementos.FInsere(semCidade);
    EXPECT_FALSE(complementos.FRetorna(u"00000002"_s)->CidadeNfe.has_value());
    EXPECT_EQ(mensagemDe([&] { complementos.FInsere(c); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCompclieDao."_s);

    banco.Executa(
        {u"ALTER TABLE COMPCLIE DROP BAIRRONFE"_s, u"ALTER TABLE COMPCLIE DROP ESTADONFE"_s,
         u"ALTER TABLE COMPCLIE DROP CODCIDADENFE"_s, u"ALTER TABLE COMPCLIE DROP CEPNFE"_s});
    const std::optional<TCompclie> antigo = complementos.FRetorna(u"00000001"_s);
    ASSERT_TRUE(antigo.has_value());
    EXPECT_EQ(antigo->Refcomerciais, c.Refcomerciais);
    EXPECT_EQ(antigo->Data_lib, c.Data_lib);
    EXPECT_TRUE(antigo->Bairronfe.isEmpty());
    EXPECT_FALSE(antigo->CidadeNfe.has_value());
    EXPECT_EQ(complementos.FRetornaColecao()->size(), 2);
}

TEST_F(TClienteDaoTest, ListaComCpfCnpjFormatadoPorNome)
{
    TClienteDao dao(banco.Conexao());
    dao.FInsere(cliente(u"00000001"_s, u"ZULU"_s, u"11222333000181"_s));
    dao.FInsere(cliente(u"00000002"_s, u"ALFA"_s, u"12345678901"_s));
    dao.FInsere(cliente(u"00000003"_s, u"MEIO"_s, QString()));
    TClientDataSet dados;
    dao.carregaLista(u"CLIENTE.CODCLIENTE, CLIENTE.NOME, CLIENTE.CGCCPF, CIDADES.CIDADE"_s,
                     TCondicao(), dados);
    QStringList linhas;
    for (dados.First(); !dados.Eof(); dados.Next())
        linhas << dados.FieldByName(u"NOME"_s).AsString() + u'|'
                      + dados.FieldByName(u"CGCCPF"_s).AsString() + u'|'
                      + dados.FieldByName(u"CIDADE"_s).AsString();
    EXPECT_EQ(linhas, (QStringList{u"ALFA|123.456.789-01|SAO PAULO"_s, u"MEIO||SAO PAULO"_s,
                                   u"ZULU|11.222.333/0001-81|SAO PAULO"_s}));
    dao.carregaLista(u"CLIENTE.NOME"_s,
                     TCondicao(u"CLIENTE.CODCLIENTE = :C"_s).Valor(u"C"_s, u"00000003"_s), dados);
    EXPECT_EQ(dados.RecordCount(), 1);
    EXPECT_TRUE(mensagemDe([&] { dao.carregaLista(u"CLIENTE.NOME || 'x'"_s, TCondicao(), dados); })
                    .startsWith(u"Não foi possível retornar os registros da tabela de clientes.\r"
                                "Motivo: "_s));
}

TEST_F(TClienteDaoTest, ConfiguracaoDoBancoDigitalECamposDeBoleto)
{
    TClienteDao dao(banco.Conexao());
    dao.FInsere(cliente(u"00000001"_s, u"A"_s, QString()));
    EXPECT_FALSE(dao.GravaConfiguracaoOstrabank(u"00000001"_s, u"   "_s));
    EXPECT_FALSE(dao.GravaConfiguracaoOstrabank(u" "_s, u"TOKEN"_s));
    EXPECT_EQ(dao.RetornaConfiguracaoOstrabank(u"00000001"_s), QString());
    EXPECT_TRUE(dao.GravaConfiguracaoOstrabank(u"00000001"_s, u" c1fr4d0 "_s));
    EXPECT_EQ(dao.RetornaConfiguracaoOstrabank(u"00000001"_s), u" c1fr4d0 "_s);
    EXPECT_EQ(dao.RetornaConfiguracaoOstrabank(u"00000009"_s), QString());
    EXPECT_EQ(dao.RetornaConfiguracaoOstrabank(u"  "_s), QString());

    EXPECT_TRUE(dao.AlteraCamposKOV(u"00000001"_s, u"237"_s, u"09"_s));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODBANCOPADRAO, CODCARTPADRAO FROM CLIENTE"_s),
              QStringList{u"237|09"_s});

    EXPECT_FALSE(dao.possuiCredito(u"00000001"_s));
    banco.Executa(u"DELETE FROM PARAFAT"_s);
    EXPECT_FALSE(dao.RetornarBloqueiaCPFCGC()); // no settings row
    banco.Executa(u"INSERT INTO PARAFAT (BLOQUEIACPFCGC) VALUES (0)"_s);
    EXPECT_TRUE(dao.RetornarBloqueiaCPFCGC());
    banco.Executa(u"UPDATE PARAFAT SET BLOQUEIACPFCGC = 1"_s);
    EXPECT_FALSE(dao.RetornarBloqueiaCPFCGC());
    const QStringList dicionario = TClienteDao::RetornaDicionario();
    EXPECT_EQ(dicionario.size(), 121);
    EXPECT_EQ(dicionario.first(), u"CODCLIENTE=Código"_s);
    EXPECT_TRUE(dicionario.contains(u"CEP=CEP"_s));
    EXPECT_TRUE(dicionario.contains(u"CAMPOLIVRE10=Campo Livre 10"_s));
    EXPECT_EQ(dicionario.last(), u"INSCRICAOSUFRAMA=Inscrição Suframa"_s);
}

} // namespace
