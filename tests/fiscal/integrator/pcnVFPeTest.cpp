#include "fiscal/integrator/pcnVFPe.h"

#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pcnVFPe;

namespace {

const QString chaveEspecial = u"25CFE38D-3B92-46C0-91CA-CFF751A82D3D"_s;

QString valorDe(const QString &pComando, const QString &pNome)
{
    const QString marca = u"<Nome>"_s + pNome + u"</Nome><Valor>"_s;
    const qsizetype inicio = pComando.indexOf(marca);
    if (inicio < 0)
        return u"(ausente)"_s;
    const qsizetype depois = inicio + marca.size();
    return pComando.mid(depois, pComando.indexOf(u"</Valor>"_s, depois) - depois);
}

TEST(TEnviarPagamentoTest, ValoresDoPagamento)
{
    TVariavelAmbiente chave("TARNOVELISK_CHAVE_VALIDADOR_VFPE", chaveEspecial.toUtf8());
    struct Caso
    {
        QString chave;
        double total;
        QString escrito;
    };
    const Caso casos[] = {
        {u"outra"_s, 12.5, u"12.50"_s},
        {u"outra"_s, 10, u"10.00"_s},
        {chaveEspecial, 12.5, u"12,5"_s},
        {chaveEspecial, 10, u"10"_s},
    };
    for (const Caso &caso : casos) {
        TEnviarPagamento pagamento;
        pagamento.Identificador = 4711;
        pagamento.ChaveAcessoValidador = caso.chave;
        pagamento.IcmsBase = 12.5;
        pagamento.ValorTotalVenda = caso.total;
        pagamento.HabilitarMultiplosPagamentos = true;
        const QString comando = pagamento.AsXMLString();
        EXPECT_EQ(valorDe(comando, u"ValorTotalVenda"_s), caso.escrito);
        EXPECT_EQ(valorDe(comando, u"IcmsBase"_s), u"12.50"_s);
        EXPECT_EQ(valorDe(comando, u"HabilitarMultiplosPagamentos"_s), u"true"_s);
        EXPECT_EQ(valorDe(comando, u"EmitirCupomNFCE"_s), u"false"_s);
        EXPECT_EQ(valorDe(comando, u"chaveAcessoValidador"_s), caso.chave);
        EXPECT_TRUE(comando.startsWith(
            u"<Integrador><Identificador><Valor>4711</Valor></Identificador><Componente "
            "Nome=\"VFP-e\"><Metodo Nome=\"EnviarPagamento\"><Construtor>"_s));
    }

    TEnviarPagamento lido;
    lido.EmitirCupomNFCE = true;
    lido.SetAsXMLString(u"<Integrador><Identificador><Valor>12</Valor></Identificador>"
                        "<chaveAcessoValidador>k</chaveAcessoValidador><IcmsBase>1,50</IcmsBase>"
                        "<ValorTotalVenda>10.50</ValorTotalVenda></Integrador>"_s);
    EXPECT_EQ(lido.Identificador, 12);
    EXPECT_EQ(lido.ChaveAcessoValidador, u"k"_s);
    EXPECT_DOUBLE_EQ(lido.IcmsBase, 1.5);
    EXPECT_DOUBLE_EQ(lido.ValorTotalVenda, 10.5);
    EXPECT_TRUE(lido.EmitirCupomNFCE);
}

TEST(TStatusPagamentoTest, ZeroEVazioEscritos)
{
    TStatusPagamento status;
    status.ValorPagamento = 10.5;
    const QString comando = status.AsXMLString();
    EXPECT_EQ(valorDe(comando, u"Parcelas"_s), u"0"_s);
    EXPECT_TRUE(comando.contains(u"<Nome>Tipo</Nome><Valor/>"_s)) << comando.toStdString();
    EXPECT_EQ(valorDe(comando, u"ValorPagamento"_s), u"10.50"_s);
}

TEST(TRespostasVFPeTest, LeituraDasRespostas)
{
    TRespostaStatusPagamento simples;
    simples.SetXML(u"123456"_s);
    EXPECT_EQ(simples.Retorno, u"123456"_s);

    TRespostaVerificarStatusValidador verificacao;
    for (const QString &valor : {u"10,50"_s, u"10.50"_s}) {
        verificacao.SetXML(u"<Integrador><Identificador><Valor>7</Valor></Identificador>"
                           "<Resposta><ValorPagamento>"_s
                           + valor
                           + u"</ValorPagamento><Parcelas>3</Parcelas><idFila>9</idFila>"
                             "</Resposta></Integrador>"_s);
        EXPECT_DOUBLE_EQ(verificacao.ValorPagamento, 10.5);
        EXPECT_EQ(verificacao.Parcelas, 3);
        EXPECT_EQ(verificacao.IDFila, 9);
        EXPECT_EQ(verificacao.IntegradorResposta.Identificador, 7);
    }

    TRespostaPagamento pagamento;
    pagamento.SetXML(u"<Integrador><IDPagamento>55</IDPagamento><retorno>ok</retorno>"
                     "</Integrador>"_s);
    EXPECT_EQ(pagamento.IDPagamento, 55);
    EXPECT_EQ(pagamento.Retorno, u"ok"_s);
}

// A payment through the integrator: the command file carries the key for the peer, and no log
// line nor backup does.
TEST(TIntegradorVFPeTest, ChaveSoNoArquivoDoComando)
{
    TPastaTemporaria pasta;
    QDir(pasta.Caminho()).mkpath(u"in"_s);
    QDir(pasta.Caminho()).mkpath(u"out"_s);
    TRUDiIntegrador integrador;
    TComandoIntegrador &comando = integrador.ComandoIntegrador();
    comando.SetPastaInput(pasta.Arquivo(u"in"_s));
    comando.SetPastaOutput(pasta.Arquivo(u"out"_s));
    comando.PastaBackup = pasta.Arquivo(u"backup"_s);
    integrador.ArqLOG = pasta.Arquivo(u"integrador.log"_s);
    integrador.OnGetNumeroSessao = [](int &pSessao) { pSessao = 321; };
    QDateTime agora(QDate(2024, 3, 16), QTime(10, 0));
    QString enviado;
    comando.Relogio = {
        [&] { return agora; },
        [&](int pMs) {
            agora = agora.addMSecs(pMs);
            const QStringList arquivos = QDir(pasta.Arquivo(u"in"_s)).entryList(QDir::Files);
            if (arquivos.isEmpty())
                return;
            QFile f(pasta.Arquivo(u"in/"_s + arquivos.first()));
            f.open(QIODevice::ReadOnly);
            enviado = QString::fromLatin1(f.readAll());
            pasta.Escreve(u"out/r.xml"_s, "<Integrador><Identificador><Valor>321</Valor>"
                                          "</Identificador><IDPagamento>8</IDPagamento>"
                                          "<retorno>ok</retorno></Integrador>");
        }};
    TEnviarPagamento pedido;
    pedido.ChaveAcessoValidador = chaveEspecial;
    pedido.ValorTotalVenda = 10;
    const auto resposta = EnviarPagamento(integrador, pedido);
    EXPECT_EQ(pedido.Identificador, 321);
    EXPECT_EQ(resposta->IDPagamento, 8);
    EXPECT_TRUE(enviado.contains(chaveEspecial)) << enviado.toStdString();

    QFile log(integrador.ArqLOG);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString linhas = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(linhas.contains(u"EnviarPagamento( "_s)) << linhas.toStdString();
    EXPECT_FALSE(linhas.contains(chaveEspecial)) << linhas.toStdString();
    int copias = 0;
    QDirIterator copia(comando.PastaBackup, QDir::Files, QDirIterator::Subdirectories);
    while (copia.hasNext()) {
        QFile f(copia.next());
        f.open(QIODevice::ReadOnly);
        EXPECT_FALSE(f.readAll().contains(chaveEspecial.toLatin1())) << f.fileName().toStdString();
        ++copias;
    }
    EXPECT_EQ(copias, 2); // the command and its answer
}

} // namespace
