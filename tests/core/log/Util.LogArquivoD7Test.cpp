#include "core/log/Util.LogArquivoD7.h"
#include "platform/PastaAplicacao.h"
#include "tests/core/log/LinhasDeLog.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;
using TLogArquivoD7 = Util::LogArquivoD7::TLogArquivo;

using LinhasDeLog::linhas;
using TConexaoDoLog = LinhasDeLog::TConexao;

namespace {

QString escreveGrande(const QString &pArquivo, qint64 pTamanho)
{
    QFile f(pArquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bloco =
        QByteArray("2024-01-05 10:00:00 0000ABCD INFO : [*] linha\r\n").repeated(1000);
    for (qint64 falta = pTamanho; falta > 0; falta -= bloco.size())
        f.write(bloco.constData(), std::min<qint64>(falta, bloco.size()));
    return pArquivo;
}

// Size of an entry as libzip reads it back; -1 when absent.
qint64 tamanhoNoZip(const QString &pZip, const char *pNome)
{
    zip_t *z = zip_open(QFile::encodeName(pZip).constData(), ZIP_RDONLY, nullptr);
    if (!z)
        return -1;
    zip_stat_t st;
    const qint64 tamanho = zip_stat(z, pNome, 0, &st) == 0 ? qint64(st.size) : -1;
    zip_close(z);
    return tamanho;
}

class LogArquivoD7Test : public ::testing::Test
{
protected:
    void SetUp() override { PastaAplicacao::DefineCaminho(pasta.Caminho()); }
    void TearDown() override { PastaAplicacao::DefineCaminho(QString()); }
    QString pastaLog() const { return pasta.Caminho() + u"/log/"_s; }

    TPastaTemporaria pasta;
    std::shared_ptr<QDateTime> agora =
        std::make_shared<QDateTime>(QDate(2024, 1, 6), QTime(7, 0, 0));
    TLogArquivoD7::TRelogio relogio = [a = agora] { return *a; };
};

} // namespace

TEST_F(LogArquivoD7Test, LeiauteAntigoComPalavrasDoNivel)
{
    QString arquivo;
    {
        TLogArquivoD7 log(u"X"_s, true, relogio);
        arquivo = log.NomeLog();
        const TConexaoDoLog conexao;
        log.Debug(&conexao, u"a"_s);
        log.Info(nullptr, u"b"_s);
        log.Alerta(&conexao, u"c"_s);
        log.Erro(nullptr, u"d"_s);
    }
    EXPECT_EQ(arquivo, pastaLog() + u"LogX20240106.txt"_s);
    const QString objetoLog = u"TLogArquivo"_s + QString(21, u' ');
    const QString objetoConexao = u"TConexao"_s + QString(24, u' ');
    const QStringList esperados = {
        u"INFO : ["_s + objetoLog + u"] **** Log iniciado ****"_s,
        u"DEBUG : ["_s + objetoConexao + u"] a"_s,
        u"INFO : [*] b"_s,
        u"ALERTA : ["_s + objetoConexao + u"] c"_s,
        u"ERRO : [*] d"_s,
        u"INFO : ["_s + objetoLog + u"] **** Log finalizado ****"_s,
    };
    const QRegularExpression inicio(u"^2024-01-06 07:00:00 [0-9A-F]{8} "_s);
    const QStringList lidas = linhas(arquivo);
    ASSERT_EQ(lidas.size(), esperados.size());
    for (qsizetype i = 0; i < lidas.size(); ++i) {
        SCOPED_TRACE(lidas[i].toStdString());
        const auto m = inicio.match(lidas[i]);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(lidas[i].mid(m.capturedLength()), esperados[i]);
    }
}

TEST_F(LogArquivoD7Test, SemDataUmArquivoSoMesmoDepoisDaMeiaNoite)
{
    TLogArquivoD7 log(u"ParceiroTributario"_s, false, relogio);
    EXPECT_EQ(log.NomeLog(), pastaLog() + u"LogParceiroTributario.txt"_s);
    *agora = QDateTime(QDate(2024, 1, 7), QTime(0, 0, 1));
    log.Info(nullptr, u"depois da meia-noite"_s);
    EXPECT_EQ(log.NomeLog(), pastaLog() + u"LogParceiroTributario.txt"_s);
    TLogArquivoD7::AguardaEscrita();
    ASSERT_EQ(linhas(log.NomeLog()).size(), 1); // no "Log iniciado" without date
}

TEST_F(LogArquivoD7Test, CompactaSoOsMaioresQueDezMiB)
{
    QDir().mkpath(pastaLog());
    const QString grande = escreveGrande(pastaLog() + u"LogX20240105.txt"_s, 10485761);
    const QString limite = escreveGrande(pastaLog() + u"LogY20240105.txt"_s, 10485760);
    const QString outro = escreveGrande(pastaLog() + u"notas.dat"_s, 10485761);
    Util::LogArquivoD7::CompactaLogsGrandes(pastaLog(), QDate(2024, 1, 6));
    const QString zip = pastaLog() + u"LogX20240105-2024-01-06.zip"_s;
    EXPECT_EQ(tamanhoNoZip(zip, "LogX20240105.txt"), 10485761);
    EXPECT_LT(QFileInfo(zip).size(), 1000000);
    EXPECT_FALSE(QFileInfo::exists(grande));
    EXPECT_TRUE(QFileInfo::exists(limite));
    EXPECT_TRUE(QFileInfo::exists(outro));
    EXPECT_FALSE(QFileInfo::exists(pastaLog() + u"LogY20240105-2024-01-06.zip"_s));
}

TEST_F(LogArquivoD7Test, ValidaLogsCompactaEmSegundoPlano)
{
    QDir().mkpath(pastaLog());
    const QString grande = escreveGrande(pastaLog() + u"LogAPP20240105.txt"_s, 10485761);
    {
        TLogArquivoD7 log(u"X"_s, true, relogio);
        log.ValidaLogs(); // returns at once; the end of the log waits for the check
    }
    EXPECT_FALSE(QFileInfo::exists(grande));
    EXPECT_EQ(tamanhoNoZip(pastaLog() + u"LogAPP20240105-2024-01-06.zip"_s, "LogAPP20240105.txt"),
              10485761);
}
