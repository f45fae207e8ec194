#include "sales/screens/InfSenha.h"

#include "core/session/USessao.h"
#include "invoicing/screens/ILiberacaoRemotaFatura.h"
#include "platform/SegredoGuardado.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFaturaDeTeste : public ILiberacaoRemotaFatura
{
public:
    QString FMontaDadosRequis() const override { return u"Cliente 000123 - limite"_s; }
};

class TFInfSenhaTest : public ::testing::Test
{
protected:
    TFInfSenhaTest()
    {
        banco.Executa({u"CREATE TABLE LIBERAPEDIDO (CODLIBERACAO VARCHAR(8) NOT NULL PRIMARY KEY, "
                       "CODSENHA VARCHAR(2), CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), "
                       "DATAREQ DATE, STATUS VARCHAR(1), DADOS BLOB SUB_TYPE TEXT, "
                       "USUARIOREQUERENTE VARCHAR(10))"_s});
        defineSenha(SegredoGuardado::Resumo(u"LIBERA"_s));
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais f;
                                         f.Codempresa = pCodigo;
                                         return f;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"02"_s);
        TSessao::DefineFonteFiliais({});
        programa.Abre(banco.Parametros());
        // The invoicing screen works inside a transaction of its own: it must stay open.
        programa.IniciaTransacao();
        numeroTransacao = programa.NumeroTransacao();
    }
    ~TFInfSenhaTest() override
    {
        EXPECT_TRUE(programa.EmTransacao());
        EXPECT_EQ(programa.NumeroTransacao(), numeroTransacao);
        programa.CancelaTransacao();
    }
    void defineSenha(const QString &pGuardada)
    {
        banco.Executa({u"DELETE FROM PARACAD"_s,
                       u"INSERT INTO PARACAD (SENHALIB) VALUES ('%1')"_s.arg(pGuardada)});
    }
    std::unique_ptr<TFInfSenha> dialogo(const QString &pMotivo, bool pComFatura = true)
    {
        auto d = std::make_unique<TFInfSenha>(programa, pComFatura ? &fatura : nullptr);
        d->VInfSenha = pMotivo;
        return d;
    }

    TBancoModelo banco;
    TFbConexao programa;
    quint64 numeroTransacao = 0;
    TFaturaDeTeste fatura;
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(TFInfSenhaTest, SenhaDosParametrosLiberaEAErradaNao)
{
    struct Caso
    {
        const char *nome;
        QString guardada;
        QString digitada;
        bool libera;
    };
    const Caso casos[] = {
        {"resumo certo", SegredoGuardado::Resumo(u"LIBERA"_s), u"LIBERA"_s, true},
        {"valor antigo em claro", u"VELHA"_s, u"VELHA"_s, true},
        {"errada", SegredoGuardado::Resumo(u"LIBERA"_s), u"OUTRA"_s, false},
        {"em branco nos parametros", QString(), QString(), false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        defineSenha(caso.guardada);
        mensagens.limpa();
        fatura.MChecaLibRemota = false;
        auto d = dialogo(u"08"_s);
        d->Senha->setText(caso.digitada);
        d->BtOkClick();
        EXPECT_EQ(fatura.MChecaLibRemota, caso.libera);
        EXPECT_EQ(d->result(), caso.libera ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(mensagens.informacoes(),
                  caso.libera ? QStringList() : QStringList{u"Senha inválida."_s});
        if (!caso.libera) {
            EXPECT_TRUE(d->Senha->text().isEmpty());
        }
    }
    // The password is never shown in a message.
    for (const TMensagemGravada &m : mensagens.todas())
        EXPECT_FALSE(m.texto.contains(u"LIBERA"_s));
}

TEST_F(TFInfSenhaTest, RequisicaoGravadaComOProximoCodigoDeTodasAsFiliais)
{
    auto d = dialogo(u"01"_s);
    d->BtLiberacaoClick();
    EXPECT_EQ(fatura.Cod, 1);
    EXPECT_EQ(d->LbSenha->text(), u"Código de liberação : 00000001\nInforme ao gerente"_s);
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CODLIBERACAO || '|' || CODSENHA || '|' || CODEMPRESA || '|' || "
                       "TIPOPEDIDO || '|' || STATUS || '|' || CAST(DADOS AS VARCHAR(100)) "
                       "FROM LIBERAPEDIDO WHERE DATAREQ = 'TODAY'"_s),
              QStringList{u"00000001|01|02|51|R|Cliente 000123 - limite"_s});
    EXPECT_FALSE(fatura.MChecaLibRemota);

    // A second request while the dialog is open is refused.
    d->BtLiberacaoClick();
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Já foi solicitado uma senha de liberação"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s),
              QStringList{u"1"_s});

    // Another branch's and another type's requests count: codes are never shared.
    banco.Executa(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, CODEMPRESA, TIPOPEDIDO, STATUS) "
                  "VALUES ('00000041', '07', '99', 'R')"_s);
    d->BtSairClick();
    auto novo = dialogo(u"08"_s);
    novo->BtLiberacaoClick();
    EXPECT_EQ(fatura.Cod, 42);
    EXPECT_TRUE(novo->LbSenha->text().contains(u"00000042"_s));
}

TEST_F(TFInfSenhaTest, RequisicaoAprovadaLiberaComSenhaErrada)
{
    struct Caso
    {
        QString motivo;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {u"01"_s, {u"Desconto liberado."_s}},
        {u"11"_s, {u"Operação liberada."_s}},
        {u"08"_s, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.motivo.toStdString());
        mensagens.limpa();
        fatura.MChecaLibRemota = false;
        auto d = dialogo(caso.motivo);
        d->BtLiberacaoClick();
        const QString codigo = u"%1"_s.arg(fatura.Cod, 8, 10, QChar(u'0'));

        // Not approved yet: the wrong password is refused.
        d->Senha->setText(u"ERRADA"_s);
        d->BtOkClick();
        EXPECT_FALSE(fatura.MChecaLibRemota);

        // The manager approves from another station.
        banco.Executa(
            u"UPDATE LIBERAPEDIDO SET STATUS = 'A' WHERE CODLIBERACAO = '%1'"_s.arg(codigo));
        mensagens.limpa();
        d->Senha->setText(u"ERRADA"_s);
        d->BtOkClick();
        EXPECT_TRUE(fatura.MChecaLibRemota);
        EXPECT_EQ(mensagens.informacoes(), caso.mensagens);
    }
}

TEST_F(TFInfSenhaTest, SemTelaDeFaturamentoSoASenhaLibera)
{
    auto d = dialogo(u"05"_s, false);
    d->BtLiberacaoClick();
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s),
              QStringList{u"0"_s});
    d->Senha->setText(u"LIBERA"_s);
    d->BtOkClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
}
