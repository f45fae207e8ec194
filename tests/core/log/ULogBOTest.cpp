#include "core/log/ULogBO.h"
#include "core/data/Util.Conexao.h"
#include "core/log/UMovlogDao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasNucleo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TLogBOTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        CriaTabelasNucleo(banco, {u"CADUSUA"_s, u"MOVLOG"_s});
        TCadusua jose;
        jose.Usuario = u"JOSE"_s;
        TCadusuaDao(banco.Conexao()).FInsere(jose);
        TSessao::get().DefineUsuarioLogado(u"JOSE"_s);
        TSessao::get().DefineSistema(u"TRV"_s);
    }

    /// The only row written.
    TMovlog linha()
    {
        const std::optional<TColMovlog> linhas = TMovlogDao(banco.Conexao()).FRetornaColecao();
        EXPECT_TRUE(linhas && linhas->size() == 1);
        return linhas ? linhas->FRetorna(0) : TMovlog();
    }
    void limpa() { banco.Executa(u"DELETE FROM MOVLOG"_s); }

    TLogBO &log = TLogBO::getInstancia();
};

} // namespace

TEST_F(TLogBOTest, TextosDasAcoes)
{
    struct Caso
    {
        TTipoAcaoLog acao;
        QString texto;
    };
    const Caso casos[] = {
        {TTipoAcaoLog::tpInclusao, u"Inclusão"_s},
        {TTipoAcaoLog::tpExclusao, u"Exclusão"_s},
        {TTipoAcaoLog::tpAlteracao, u"Alteração"_s},
        {TTipoAcaoLog::tpDesativou, u"Desativou"_s},
        {TTipoAcaoLog::tpLiquidacao, u"Liquidação"_s},
        {TTipoAcaoLog::tpProtesto, u"Protesto"_s},
        {TTipoAcaoLog::tpProrrogacao, u"Prorrogação"_s},
        {TTipoAcaoLog::tpTransferencia, u"Transferência"_s},
        {TTipoAcaoLog::tpEstorno, u"Estorno"_s},
        {TTipoAcaoLog::tpLiberacao, u"Liberação"_s},
        {TTipoAcaoLog::tpRecusa, u"Recusa"_s},
        {TTipoAcaoLog::tpReimpressao, u"Reimpressao"_s},
        {TTipoAcaoLog::tpAcessoRemoto, u"Acesso Remoto"_s},
        {TTipoAcaoLog::tpErro, u"Erro"_s},
        {TTipoAcaoLog::tpConferencia, u"Conferência Cega"_s},
        {static_cast<TTipoAcaoLog>(99), QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        limpa();
        ASSERT_TRUE(log.RegistraLog(u"produto"_s, u"01-000123"_s, caso.acao, u"obs"_s));
        EXPECT_EQ(linha().Acao, caso.texto);
    }
}

TEST_F(TLogBOTest, LinhaComSessaoRelogiosECortes)
{
    const QString chave = QString(50, u'k') + u"CORTE"_s;
    const QString obs = QString(250, u'o') + QString(50, u'x');
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
    ASSERT_TRUE(log.RegistraLog(u"pedidoc"_s, chave, TTipoAcaoLog::tpAlteracao, obs));
    const TMovlog gravado = linha();
    EXPECT_EQ(gravado.Nometab, u"PEDIDOC"_s);
    EXPECT_EQ(gravado.Chave, QString(50, u'k'));
    EXPECT_EQ(gravado.Observacao, QString(250, u'o'));
    EXPECT_EQ(gravado.Usuario, u"JOSE"_s);
    EXPECT_EQ(gravado.Sistema, u"TRV"_s);
    EXPECT_TRUE(QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d$"_s).match(gravado.Hora).hasMatch())
        << gravado.Hora.toStdString();
    EXPECT_GE(gravado.Data, antes);
    EXPECT_EQ(gravado.Data.time().msec(), 0) << "written to the second";

    limpa();
    log.RegistraLog(QString(40, u'T'), u"MiXeD"_s, TTipoAcaoLog::tpErro, QString());
    EXPECT_EQ(linha().Nometab, QString(30, u'T'));
    EXPECT_EQ(linha().Chave, u"MiXeD"_s);
}

TEST_F(TLogBOTest, NotaComCaractereForaDaPaginaNaoDerrubaAGravacao)
{
    TFbConexao &conexao = TConexao::get().getConn();
    {
        TEscopoTransacao transacao(conexao); // the save the row records
        TCadusua ana;
        ana.Usuario = u"ANA"_s;
        TCadusuaDao(conexao).FInsere(ana);
        ASSERT_TRUE(log.RegistraLog(u"cadusua"_s, u"ANA ≥ 1"_s, TTipoAcaoLog::tpInclusao,
                                    u"Desconto ≥ 10% 😀 – €"_s));
        transacao.Confirma();
    }
    EXPECT_EQ(linha().Observacao, u"Desconto ? 10% ? – €"_s);
    EXPECT_EQ(linha().Chave, u"ANA ? 1"_s);
    EXPECT_TRUE(TCadusuaDao(banco.Conexao()).FRetorna(u"ANA"_s));
}

TEST_F(TLogBOTest, FalhaNaGravacaoChegaAoChamador)
{
    banco.Executa(u"DROP TABLE MOVLOG"_s);
    const QString erro = mensagemDe(
        [&] { log.RegistraLog(u"PRODUTO"_s, u"1"_s, TTipoAcaoLog::tpInclusao, {}); });
    EXPECT_TRUE(
        erro.startsWith(u"Falha ao registrar Log da movimentação.\r"
                        "Ocorreu um erro ao tentar inserir os dados da TMovlogDao.\rMotivo: "_s))
        << erro.toStdString();
}

TEST_F(TLogBOTest, SemUsuarioNaSessaoNaoGrava)
{
    TSessao::get().DefineUsuarioLogado(u"NINGUEM"_s);
    EXPECT_EQ(mensagemDe(
                  [&] { log.RegistraLog(u"PRODUTO"_s, u"1"_s, TTipoAcaoLog::tpInclusao, {}); }),
              u"Falha ao registrar Log da movimentação.\rUsuário logado não definido."_s);
    EXPECT_FALSE(TMovlogDao(banco.Conexao()).FRetornaColecao());
}

TEST_F(TLogBOTest, ExisteLog)
{
    const TCondicao aviso = TCondicao(u"NOMETAB = :NOMETAB"_s).Valor(u"NOMETAB"_s, u"NT2019001"_s);
    EXPECT_FALSE(log.ExisteLog(aviso));
    log.RegistraLog(u"nt2019001"_s, QString(), TTipoAcaoLog::tpLiberacao, u"aviso mostrado"_s);
    EXPECT_TRUE(log.ExisteLog(aviso));
    banco.Executa(u"DROP TABLE MOVLOG"_s);
    EXPECT_FALSE(log.ExisteLog(TCondicao())) << "no query for an empty condition";
    EXPECT_TRUE(mensagemDe([&] {
                    log.ExisteLog(aviso);
                }).startsWith(u"Falha ao verificar existência de Log.\r"_s));
}
