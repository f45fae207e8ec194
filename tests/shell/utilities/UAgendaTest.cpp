#include "shell/utilities/UAgenda.h"

#include "shell/printing/UPrintFast.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void criaAgenda(TBancoDeTeste &pBanco)
{
    pBanco.Executa(u"CREATE TABLE AGENDA (USUARIO VARCHAR(10) NOT NULL, DATAAGEN DATE NOT NULL, "
                   "HORA INTEGER NOT NULL, OBRIGACAO VARCHAR(250), "
                   "PRIMARY KEY (USUARIO, DATAAGEN, HORA))"_s);
}

QStringList linhasAgenda(TBancoDeTeste &pBanco)
{
    return linhasDe(pBanco.Conexao(),
                    u"SELECT USUARIO || '|' || EXTRACT(DAY FROM DATAAGEN) || '|' || HORA || '|' "
                    "|| OBRIGACAO FROM AGENDA ORDER BY USUARIO, DATAAGEN, HORA"_s);
}

} // namespace

TEST(AgendaTest, MovimentosDoCalendario)
{
    struct TCaso
    {
        const char *nome;
        QDate de;
        QDate (*move)(const QDate &);
        QDate para;
    };
    const TCaso casos[] = {
        {"31 de janeiro bissexto", QDate(2024, 1, 31), &Agenda::AvancaMes, QDate(2024, 2, 29)},
        {"31 de janeiro comum", QDate(2023, 1, 31), &Agenda::AvancaMes, QDate(2023, 2, 28)},
        {"31 de julho", QDate(2024, 7, 31), &Agenda::AvancaMes, QDate(2024, 8, 31)},
        {"31 de maio", QDate(2024, 5, 31), &Agenda::AvancaMes, QDate(2024, 6, 30)},
        {"dezembro", QDate(2023, 12, 31), &Agenda::AvancaMes, QDate(2024, 1, 31)},
        {"31 de marco bissexto", QDate(2024, 3, 31), &Agenda::RetornaMes, QDate(2024, 2, 29)},
        {"31 de marco comum", QDate(2023, 3, 31), &Agenda::RetornaMes, QDate(2023, 2, 28)},
        {"31 de agosto", QDate(2024, 8, 31), &Agenda::RetornaMes, QDate(2024, 7, 31)},
        {"31 de outubro", QDate(2024, 10, 31), &Agenda::RetornaMes, QDate(2024, 9, 30)},
        {"janeiro", QDate(2024, 1, 31), &Agenda::RetornaMes, QDate(2023, 12, 31)},
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(caso.move(caso.de), caso.para) << caso.nome;
    EXPECT_EQ(Agenda::MudaAno(QDate(2024, 2, 29), 1), QDate(2025, 2, 28));
    EXPECT_EQ(Agenda::MudaAno(QDate(2024, 2, 29), -1), QDate(2023, 2, 28));
    EXPECT_EQ(Agenda::MudaAno(QDate(2024, 3, 15), 1), QDate(2025, 3, 15));
    EXPECT_TRUE(Agenda::ValidaAnoBissexto(2000));
    EXPECT_FALSE(Agenda::ValidaAnoBissexto(1900));
}

TEST(AgendaTest, TituloELinhaDoDia)
{
    EXPECT_EQ(Agenda::TituloDia(QDate(2024, 3, 5), u"ANA"_s),
              u"Agenda do dia 5 de Março de 2024 do Usuário ANA"_s);
    EXPECT_EQ(Agenda::LinhaDia(QDate(2024, 3, 1)), u"SEXTA-FEIRA, 01 DE MARCO DE 2024"_s);
    EXPECT_EQ(Agenda::LinhaDia(QDate(2024, 3, 2)), u"SÁBADO, 02 DE MARCO DE 2024"_s);
}

TEST(AgendaTest, GravarAtualizaApagaEInsereSoDoUsuario)
{
    TBancoDeTeste banco;
    criaAgenda(banco);
    banco.Executa({u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 8, 'antigo')"_s,
                   u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 9, 'apagar')"_s,
                   u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-06', 9, 'outro dia')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-05', 9, 'outro usuario')"_s});
    QMap<int, QString> textos = Agenda::LeDia(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5));
    EXPECT_EQ(textos, (QMap<int, QString>{{8, u"antigo"_s}, {9, u"apagar"_s}}));
    textos[8] = u"novo"_s;
    textos[9].clear();
    textos[20] = u"jantar"_s;
    textos[Agenda::HoraLembrete] = u"levar o guarda-chuva"_s;
    Agenda::GravaDia(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5), textos);
    EXPECT_EQ(linhasAgenda(banco), (QStringList{u"ANA|5|8|novo"_s, u"ANA|5|20|jantar"_s,
                                                u"ANA|5|99|levar o guarda-chuva"_s,
                                                u"ANA|6|9|outro dia"_s,
                                                u"O'NEIL|5|9|outro usuario"_s}));
}

TEST(AgendaTest, GravacaoQueFalhaNaoDeixaNada)
{
    TBancoDeTeste banco;
    criaAgenda(banco);
    banco.Executa(u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 8, 'antigo')"_s);
    QMap<int, QString> textos{{6, u"cedo"_s}, {8, u"novo"_s}, {20, QString(300, u'x')}};
    EXPECT_ANY_THROW(Agenda::GravaDia(banco.Conexao(), u"ANA"_s, QDate(2024, 3, 5), textos));
    EXPECT_EQ(linhasAgenda(banco), QStringList{u"ANA|5|8|antigo"_s});
    EXPECT_FALSE(banco.Conexao().EmTransacao());
}

TEST(AgendaTest, PeriodoTrazAsHorasMarcadasEOLembreteDepois)
{
    TBancoDeTeste banco;
    criaAgenda(banco);
    banco.Executa({u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-05', 99, 'lembrete')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-05', 20, 'noite')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-05', 7, 'desmarcada')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-04', 8, 'antes')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-06', 8, 'fim')"_s,
                   u"INSERT INTO AGENDA VALUES ('O''NEIL', '2024-03-07', 8, 'depois')"_s,
                   u"INSERT INTO AGENDA VALUES ('ANA', '2024-03-05', 8, 'outra')"_s});
    const auto linhas = Agenda::LePeriodo(banco.Conexao(), u"O'NEIL"_s, QDate(2024, 3, 5),
                                          QDate(2024, 3, 6), {8, 20});
    QStringList lidas;
    for (const Agenda::TLinhaAgenda &linha : linhas)
        lidas.append(u"%1|%2|%3"_s.arg(linha.Data.day()).arg(linha.Hora).arg(linha.Obrigacao));
    EXPECT_EQ(lidas, (QStringList{u"5|20|noite"_s, u"5|99|lembrete"_s, u"6|8|fim"_s}));
}

TEST(AgendaTest, ImpressaoDoPeriodo)
{
    TMensagensGravadas mensagens;
    TPastaTemporaria pasta;
    TPrintFast motor;
    motor.PrinterPort = pasta.Arquivo(u"agenda.prn"_s);
    motor.NameFilePage = pasta.Arquivo(u"paginas.txt"_s);
    ASSERT_TRUE(motor.IniciaImpr());
    const QString longo = QString(100, u'a') + QString(100, u'b') + QString(30, u'c');
    Agenda::Imprime(motor, u"ANA"_s,
                    {{QDate(2024, 3, 5), 8, longo},
                     {QDate(2024, 3, 5), 99, u"lembrete"_s},
                     {QDate(2024, 3, 6), 14, u"reunião"_s},
                     {QDate(2024, 3, 7), 9, u"sem lembrete"_s}},
                    true);
    QFile arquivo(motor.PrinterPort);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray saida = arquivo.readAll();
    const QByteArray expandido = TPrintFast::ConvASC(motor.Sequencia(TEstiloImpressao::pExpandido));
    ASSERT_FALSE(expandido.isEmpty());
    EXPECT_TRUE(saida.contains(expandido + "AGENDA\r\nUSUARIO.: ANA\r\n"));
    QList<QByteArray> paginas = saida.split('\x0C');
    ASSERT_GE(paginas.size(), 2);
    // The first page (code page 850): the day, its hour in three lines, its reminder; then the
    // page is ejected.
    EXPECT_TRUE(paginas.at(0).endsWith(
        "TER\x80" "A-FEIRA, 05 DE MARCO DE 2024\r\n\r\n08:00 - " + QByteArray(100, 'a') + "\r\n"
        + QByteArray(8, ' ') + QByteArray(100, 'b') + "\r\n" + QByteArray(8, ' ')
        + QByteArray(30, 'c') + "\r\nLEMBRETES.: lembrete\r\n\r\n"))
        << paginas.at(0).toStdString();
    // A day without a reminder shares its page with the next day.
    EXPECT_TRUE(paginas.at(1).contains("14:00 - reuni\xC6o\r\nQUINTA-FEIRA, 07 DE MARCO DE 2024"))
        << paginas.at(1).toStdString();
}

class AgendaDoModeloTest : public TSuiteDoBancoModelo
{};

TEST_F(AgendaDoModeloTest, BancoNovoTemATabelaAgenda)
{
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                       "RDB$RELATION_NAME = 'AGENDA' ORDER BY RDB$FIELD_POSITION"_s),
              (QStringList{u"USUARIO"_s, u"DATAAGEN"_s, u"HORA"_s, u"OBRIGACAO"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       "RDB$RELATION_NAME = 'AGENDA' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s),
              QStringList{u"1"_s});
}
