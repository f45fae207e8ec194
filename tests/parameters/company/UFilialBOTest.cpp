#include "parameters/company/UFilialBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UFiliaisDao.h"
#include "parameters/company/URegimeEspecialDao.h"
#include "platform/PastaAplicacao.h"
#include "platform/Relogio.h"
#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFilialBOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(
            {u"DELETE FROM FILIAIS"_s,
             u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18)"_s,
             u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ESTADO, REGIMETRIBUTARIO) "
             u"VALUES ('01', 'Matriz Ltda', '12.345.678/0001-95', 'SP', 'S')"_s,
             u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO, "
             u"EXCESSO_SUBLIMITE_REC_BRUTA) VALUES ('02', 'Atacado Sul', 'S', 1)"_s,
             u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO, ESTADO) VALUES "
             u"('03', 'Beira Mar', 'R', 'EX')"_s});
    }
    QStringList codigos(const TColFiliais &pLista)
    {
        QStringList resultado;
        for (const TFiliais &f : pLista)
            resultado << f.Codempresa;
        return resultado;
    }

    TBancoModelo banco;
    TFilialBO bo{banco.Conexao()};
};

QString leTextoFilialBO(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

} // namespace

TEST_F(TFilialBOTest, FilialPorCodigo)
{
    const std::optional<TFiliais> matriz = bo.RetornaFilial(u"01"_s);
    ASSERT_TRUE(matriz);
    EXPECT_EQ(matriz->Nomeempresa, u"Matriz Ltda"_s);
    EXPECT_EQ(matriz->Cgc, u"12.345.678/0001-95"_s);
    EXPECT_EQ(matriz->UF.Estado, u"SP"_s);
    EXPECT_EQ(matriz->Caracteristica_Tributaria, 99);
    EXPECT_EQ(bo.RetornaFilial(u"03"_s)->UF, TEstados()); // no such state
    EXPECT_EQ(bo.RetornaFilial(u"03"_s)->Estado, u"EX"_s);
    EXPECT_FALSE(bo.RetornaFilial(u"99"_s));
    EXPECT_EQ(bo.RetornaCgcFilial(u"99"_s), QString());
    EXPECT_EQ(bo.retornaRegimeTributario(u"03"_s), u"R"_s);
}

TEST_F(TFilialBOTest, ListaComCondicaoEOrdem)
{
    EXPECT_EQ(codigos(bo.RetornaListaFiliais(TCondicao(), u"NOMEEMPRESA"_s)),
              (QStringList{u"02"_s, u"03"_s, u"01"_s}));
    EXPECT_EQ(codigos(bo.RetornaListaFiliais(TCondicao(), QString())),
              (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(codigos(bo.RetornaListaFiliais(
                  TCondicao(u"CODEMPRESA <> :C"_s).Valor(u"C"_s, u"02"_s), u"CODEMPRESA"_s)),
              (QStringList{u"01"_s, u"03"_s}));
    EXPECT_TRUE(bo.RetornaListaFiliais(TCondicao(u"CODEMPRESA = :C"_s).Valor(u"C"_s, u"99"_s), {})
                    .isEmpty());
    const TColFiliais todas = bo.RetornaListaFiliais(TCondicao(), QString());
    EXPECT_TRUE(todas.FRetorna(u"02"_s).has_value());
    EXPECT_FALSE(todas.FRetorna(u"2"_s).has_value());
    EXPECT_FALSE(todas.FRetorna(u"02 "_s).has_value());
}

TEST_F(TFilialBOTest, FalhasComOTextoDaOperacao)
{
    EXPECT_TRUE(mensagemDe([&] {
                    bo.RetornaListaFiliais(TCondicao(), u"NOMEEMPRESA; DELETE FROM FILIAIS"_s);
                }).startsWith(u"Falha ao buscar lista de filiais.\r"_s));
    banco.Executa(u"ALTER TABLE FILIAIS DROP SERIEFILIAIS"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    bo.RetornaFilial(u"01"_s);
                }).startsWith(u"Falha ao buscar dados da Filial \"01\".\r"_s));
}

TEST_F(TFilialBOTest, CodigoDeRegimeDoCTe)
{
    struct Caso
    {
        const char *filial;
        const char *crt;
    };
    const Caso casos[] = {{"01", "1"}, {"02", "2"}, {"03", "3"}, {"99", "3"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.filial);
        EXPECT_EQ(bo.RetornaCRTCTe(QString::fromUtf8(caso.filial)), QString::fromUtf8(caso.crt));
    }
}

TEST_F(TFilialBOTest, CodigosDeUmDigitoAvisamCadaFilial)
{
    TMensagensGravadas mensagens;
    EXPECT_TRUE(bo.ValidaQtdeDigitoFiliais());
    banco.Executa(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('10', 'Norte')"_s);
    EXPECT_FALSE(bo.ValidaQtdeDigitoFiliais());
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Foi selecionada a opção de usar código de empresa de 1 dígito mas, "
                          u"no entanto, a filial \"'10' 'Norte'\" possui um código de  dois "
                          u"dígitos.\r\nNão será viável realizar cadastros de produtos novos até "
                          u"que este problema esteja sanado.\r\nFavor, entrar em contato com o "
                          u"suporte técnico."_s});
}

TEST_F(TFilialBOTest, ValidacoesDoCadastro)
{
    TFiliais filial;
    filial.Cgc = u"11111111111111"_s;
    EXPECT_FALSE(bo.ValidaCPFCNPJ(filial));
    filial.Cgc = u"11.222.333/0001-81"_s;
    EXPECT_TRUE(bo.ValidaCPFCNPJ(filial));
    filial.Estado = u"SP"_s;
    filial.Inscest = u"ISENTO"_s;
    EXPECT_TRUE(bo.ValidaInscESt(filial));
}

TEST_F(TFilialBOTest, RegimeEspecialEmVigorHoje)
{
    Relogio::define([] { return QDateTime(QDate(2024, 3, 15), QTime(18, 0)); });
    TRegimeEspecial regime;
    regime.Id = 1;
    regime.CodEmpresa = u"01"_s;
    regime.CodRegimeEspecial = u"16.1"_s;
    regime.Tipo = 1;
    regime.PeriodoInicial = QDate(2024, 3, 1);
    regime.PeriodoFinal = QDate(2024, 3, 15);
    TRegimeEspecialDao(banco.Conexao()).FInsere(regime);
    EXPECT_TRUE(bo.EmpresaEstaComRegimeEspecialValido(u"01"_s));
    Relogio::define([] { return QDateTime(QDate(2024, 3, 16), QTime(8, 0)); });
    EXPECT_FALSE(bo.EmpresaEstaComRegimeEspecialValido(u"01"_s));
    EXPECT_FALSE(bo.EmpresaEstaComRegimeEspecialValido(u"02"_s));
    Relogio::define({});
}

TEST_F(TFilialBOTest, SessaoLeAsFiliaisPeloObjetoDeNegocio)
{
    PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
    TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    TFilialBO::RegistraNaSessao();
    TSessao sessao;
    sessao.DefineFilialLogada(u"03"_s);
    sessao.DefineColecaoFilial();
    sessao.DefineNomeEmpresa(u"Grupo"_s);
    EXPECT_EQ(sessao.TextoMenu(), u"Grupo/03-Beira Mar"_s);
    EXPECT_EQ(sessao.ColFilial()->size(), 3);
    sessao.DefineFilialLogada(u"99"_s);
    EXPECT_FALSE(sessao.VerificaFilialLogada());
    TSessao::DefineFonteFiliais({});
    TConexao::get().getConn().Fecha();
    PastaAplicacao::DefineCaminho(QString());
}

TEST(TFiliaisDaoTest, FilialVoltaComoFoiGravadaESegredosFicamCifrados)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM FILIAIS"_s, u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, "
                                             u"ALIQICMSST) VALUES ('SP', 18, 18)"_s});
    const TFiliaisDao dao(banco.Conexao());
    TFiliais filial = amostra<TFiliais>([](const QString &pNome) {
        return pNome == u"Token_AutoCenter"_s ? u"tOkEn-123"_s : u"S"_s;
    });
    filial.Codempresa = u"07"_s;
    filial.Estado = u"SP"_s;
    filial.Codcidade = u"NAOHA"_s;
    filial.Logofilial = QByteArray("\x89PNG\x81\x8D\x00\xFF", 8); // bytes no code page carries
    filial.Cidade = TCidades();
    filial.UF = TEstados();
    EXPECT_TRUE(dao.FInsere(filial));
    TFiliais lida = dao.FRetorna(u"07"_s).value();
    EXPECT_EQ(lida.UF.Estado, u"SP"_s);
    EXPECT_EQ(lida.Cidade, TCidades()); // no city has the code
    // Read only: not written.
    EXPECT_EQ(lida.INDEXIGIBILIDADEISS, 0);
    EXPECT_EQ(lida.INDINCENTIVOFISCAL, 0);
    lida.UF = TEstados();
    lida.INDEXIGIBILIDADEISS = filial.INDEXIGIBILIDADEISS;
    lida.INDINCENTIVOFISCAL = filial.INDINCENTIVOFISCAL;
    EXPECT_EQ(lida, filial);
    EXPECT_FALSE(leTextoFilialBO(banco.Conexao(),
                                 u"SELECT TOKEN_AUTOCENTER FROM FILIAIS WHERE CODEMPRESA = '07'"_s)
                     .contains(u"tOkEn"_s));
    EXPECT_EQ(
        leTextoFilialBO(banco.Conexao(), u"SELECT CIDADE FROM FILIAIS WHERE CODEMPRESA = '07'"_s),
        QString());

    TFiliais alterada = filial;
    alterada.SenhaSmartTEF = u"outra"_s;
    alterada.Nomeempresa = u"Nova"_s;
    EXPECT_TRUE(dao.FUpdate(alterada));
    lida = dao.FRetorna(u"07"_s).value();
    EXPECT_EQ(lida.Nomeempresa, u"Nova"_s);
    EXPECT_EQ(lida.SenhaSmartTEF, filial.SenhaSmartTEF); // the update leaves it
    EXPECT_FALSE(dao.UpdateTokenAutoCenter(nullptr));
    alterada.Token_AutoCenter = u"Novo-Token"_s;
    EXPECT_TRUE(dao.UpdateTokenAutoCenter(&alterada));
    EXPECT_EQ(dao.FRetorna(u"07"_s)->Token_AutoCenter, u"Novo-Token"_s);
}

TEST(TFiliaisDaoTest, ColunasNovasAusentesETextosQueNaoSaoNumero)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM FILIAIS"_s,
                   u"ALTER TABLE FILIAIS DROP CARACTERISTICA_TRIBUTARIA"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, INDEXIGIBILIDADEISS, INDINCENTIVOFISCAL, "
                   u"TOKEN_AUTOCENTER) VALUES ('01', '2', 'x', 'antigo')"_s});
    const TFiliais lida = TFiliaisDao(banco.Conexao()).FRetorna(u"01"_s).value();
    EXPECT_EQ(lida.Caracteristica_Tributaria, 99);
    EXPECT_EQ(lida.INDEXIGIBILIDADEISS, 2);
    EXPECT_EQ(lida.INDINCENTIVOFISCAL, 0);
    EXPECT_EQ(lida.Token_AutoCenter, u"antigo"_s); // stored before protection
}
