#include "shell/utilities/UConsultaLog.h"
#include "shell/printing/UPrintFast.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TRelogioFixo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// MOVLOG as the data dictionary makes it, and a configuration log with the columns other
// modules of the line add to it.
void criaTabelas(TBancoDeTeste &pBanco, bool pLogConfiguracaoCompleto)
{
    pBanco.Executa(u"CREATE DOMAIN BLOB50 AS BLOB SUB_TYPE 1 SEGMENT SIZE 50"_s);
    pBanco.Executa(
        u"CREATE TABLE MOVLOG (NOMETAB VARCHAR(30), CHAVE VARCHAR(60), ACAO VARCHAR(20), "
        "USUARIO VARCHAR(10), DATA TIMESTAMP, HORA VARCHAR(8), SISTEMA VARCHAR(3), "
        "OBSERVACAO VARCHAR(250), OBSCOMPLETA BLOB50)"_s);
    pBanco.Executa(pLogConfiguracaoCompleto
                       ? u"CREATE TABLE LOGCONFIGDAV (ID INTEGER NOT NULL, USUARIO VARCHAR(10), "
                         "DATA TIMESTAMP, HORA VARCHAR(8), OBSERVACAO VARCHAR(3000))"_s
                       : u"CREATE TABLE LOGCONFIGDAV (ID INTEGER NOT NULL)"_s);
}

void movLog(TBancoDeTeste &pBanco, const QString &pLinha)
{
    pBanco.Executa(u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, "
                   "OBSERVACAO) VALUES ("_s
                   + pLinha + u')');
}

void registros(TBancoDeTeste &pBanco)
{
    movLog(pBanco,
           u"'CLIENTE', '00000123', 'Inclusão', 'ANA', '2026-03-01', '08:00:00', 'FAT', 'a'"_s);
    // The same row twice: the trail recorded two events.
    movLog(pBanco,
           u"'CLIENTE', '00000123', 'Inclusão', 'ANA', '2026-03-01', '08:00:00', 'FAT', 'a'"_s);
    movLog(pBanco,
           u"'PRODUTO', '000012', 'Alteração', 'BRUNO', '2026-03-02', '09:00:00', 'TRV', 'b'"_s);
    movLog(pBanco, u"'PRODUTO', '112', 'Exclusão', 'ANA', '2026-03-03', '10:00:00', 'TRV', 'c'"_s);
    pBanco.Executa(u"INSERT INTO LOGCONFIGDAV (ID, USUARIO, DATA, HORA, OBSERVACAO) VALUES "
                   "(7, 'ANA', '2026-03-02', '07:00:00', 'troca de série')"_s);
    pBanco.Executa(u"INSERT INTO LOGCONFIGDAV (ID, USUARIO, DATA, HORA, OBSERVACAO) VALUES "
                   "(8, 'BRUNO', '2026-03-04', '07:00:00', 'x')"_s);
}

QStringList chaves(const QList<TLinhaLog> &pLinhas)
{
    QStringList resultado;
    for (const auto &linha : pLinhas)
        resultado.append(linha.NomeTab + u':' + linha.Chave);
    return resultado;
}

} // namespace

TEST(ConsultaLogTest, CadaFiltroAlcancaAsLinhasDasDuasTabelas)
{
    TBancoDeTeste banco;
    criaTabelas(banco, true);
    registros(banco);
    struct Caso
    {
        const char *nome;
        TFiltroLog filtro;
        QStringList esperado;
    };
    const auto filtro = [](auto pAjuste) {
        TFiltroLog f;
        pAjuste(f);
        return f;
    };
    const QList<Caso> casos = {
        {"tudo",
         {},
         {u"CLIENTE:00000123"_s, u"CLIENTE:00000123"_s, u"PARAMDAV:7"_s, u"PRODUTO:000012"_s,
          u"PRODUTO:112"_s, u"PARAMDAV:8"_s}},
        {"usuário nas duas",
         filtro([](TFiltroLog &f) { f.Usuario = u"BRUNO"_s; }),
         {u"PRODUTO:000012"_s, u"PARAMDAV:8"_s}},
        {"período",
         filtro([](TFiltroLog &f) {
             f.DataIni = QDate(2026, 3, 2);
             f.DataFim = QDate(2026, 3, 2);
         }),
         {u"PARAMDAV:7"_s, u"PRODUTO:000012"_s}},
        {"tabela",
         filtro([](TFiltroLog &f) { f.NomeTab = u"PARAMDAV"_s; }),
         {u"PARAMDAV:7"_s, u"PARAMDAV:8"_s}},
        {"ação",
         filtro([](TFiltroLog &f) { f.Acao = u"Configuração"_s; }),
         {u"PARAMDAV:7"_s, u"PARAMDAV:8"_s}},
        {"chave exata de produto",
         filtro([](TFiltroLog &f) {
             f.NomeTab = u"PRODUTO"_s;
             f.Chave = u"12"_s;
         }),
         {u"PRODUTO:000012"_s}},
        {"chave exata de cliente",
         filtro([](TFiltroLog &f) {
             f.NomeTab = u"CLIENTE"_s;
             f.Chave = u"123"_s;
         }),
         {u"CLIENTE:00000123"_s, u"CLIENTE:00000123"_s}},
        {"chave parcial",
         filtro([](TFiltroLog &f) {
             f.Chave = u"12"_s;
             f.BuscaParcial = true;
         }),
         {u"CLIENTE:00000123"_s, u"CLIENTE:00000123"_s, u"PRODUTO:000012"_s, u"PRODUTO:112"_s}},
        {"módulo",
         filtro([](TFiltroLog &f) { f.Modulos = u"TRV"_s; }),
         {u"PRODUTO:000012"_s, u"PRODUTO:112"_s}},
        {"módulo DAV",
         filtro([](TFiltroLog &f) {
             f.Modulos = u"DAV"_s;
             f.Usuario = u"ANA"_s;
         }),
         {u"PARAMDAV:7"_s}},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(chaves(ConsultaLog::Pesquisa(banco.Conexao(), caso.filtro)), caso.esperado)
            << caso.nome;
}

TEST(ConsultaLogTest, ChaveExataDeClienteTemOitoDigitos)
{
    struct Caso
    {
        const char16_t *chave;
        const char16_t *tabela;
        const char16_t *esperado;
    };
    constexpr Caso casos[] = {{u"123", u"CLIENTE", u"00000123"},
                              {u"123", u" produto ", u"000123"},
                              {u"123", u"FORNECE", u"000123"},
                              {u"123", u"NFISCAL", u"123"},
                              {u"123", u"", u"123"}};
    for (const auto &caso : casos)
        EXPECT_EQ(ConsultaLog::FormataChave(QString::fromUtf16(caso.chave),
                                            QString::fromUtf16(caso.tabela)),
                  QString::fromUtf16(caso.esperado));
}

TEST(ConsultaLogTest, LogDeConfiguracaoSemColunasFicaDeFora)
{
    TBancoDeTeste banco;
    criaTabelas(banco, false);
    movLog(banco, u"'CLIENTE', '1', 'Inclusão', 'ANA', '2026-03-01', '08:00:00', 'FAT', 'a'"_s);
    EXPECT_EQ(chaves(ConsultaLog::Pesquisa(banco.Conexao(), {})), QStringList{u"CLIENTE:1"_s});
    TFiltroLog dav;
    dav.Modulos = u"DAV"_s;
    EXPECT_TRUE(ConsultaLog::Pesquisa(banco.Conexao(), dav).isEmpty());
    EXPECT_EQ(ConsultaLog::NomesDeTabela(banco.Conexao()), QStringList{u"CLIENTE"_s});
}

TEST(ConsultaLogTest, ObservacaoLongaSaiEmPedacosDe78E79)
{
    const QString longa = QString(160, u'x');
    const QStringList partes = ConsultaLog::PartesObservacao(longa);
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes.at(0).size(), 78);
    EXPECT_EQ(partes.at(1).size(), 79);
    EXPECT_EQ(partes.at(2).size(), 3);
    EXPECT_EQ(ConsultaLog::PartesObservacao(u"curta"_s), QStringList{u"curta"_s});
    EXPECT_TRUE(ConsultaLog::PartesObservacao(u"   "_s).isEmpty());
}

TEST(ConsultaLogTest, RelatorioImprimeCadaLinhaComObservacao)
{
    TRelogioFixo relogio(QDateTime(QDate(2026, 3, 5), QTime(12, 0, 0)));
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TLinhaLog linha;
    linha.NomeTab = u"CLIENTE"_s;
    linha.Usuario = u"ANA"_s;
    linha.Acao = u"Inclusão"_s;
    linha.Data = QDateTime(QDate(2026, 3, 1), QTime());
    linha.Hora = u"08:00:00"_s;
    linha.Sistema = u"FAT"_s;
    linha.Chave = u"00000123"_s;
    linha.Observacao = QString(100, u'o');
    TPrintFast motor;
    motor.PrinterPort = pasta.Arquivo(u"log.prn"_s);
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    ASSERT_TRUE(motor.IniciaImpr());
    ConsultaLog::Imprime(motor, {linha});
    QFile arquivo(motor.PrinterPort);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // Header: date and title, blank second line, column titles, rule; then the row. The hour
    // overlaps the date's two blanks: the next column counts from where the hour was asked.
    const auto b = [](int pQuantidade) { return QByteArray(pQuantidade, ' '); };
    EXPECT_EQ(linhas.at(4), "CLIENTE" + b(7) + "ANA" + b(10) + "Inclus\xC6o" + b(6) + "01/03/2026"
                                + b(2) + "08:00:00" + b(5) + "FAT" + b(6) + "00000123" + b(2)
                                + "\r");
    EXPECT_EQ(linhas.at(5), "Observa\x87\xC6o:\r");
    EXPECT_EQ(linhas.at(6), QByteArray(78, 'o') + "\r");
    EXPECT_EQ(linhas.at(7), QByteArray(22, 'o') + "\r");
    EXPECT_EQ(linhas.at(8), "\r");
    EXPECT_TRUE(linhas.at(9).startsWith('\x0C'));
}
