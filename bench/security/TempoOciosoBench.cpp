// The idle watcher sees every event of the program: 100,000 input events (mouse moves and key
// presses) delivered to a widget with the watcher's filter installed, against the same delivery
// with no filter, in the same run.
#include "bench/support/Razao.h"
#include "security/login/TempoOcioso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace {

constexpr int Eventos = 100000;

void entrega(QWidget &pAlvo)
{
    const QPointF ponto(10, 10);
    for (int i = 0; i < Eventos; ++i) {
        if (i % 2 == 0) {
            QMouseEvent movimento(QEvent::MouseMove, ponto, ponto, Qt::NoButton, Qt::NoButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&pAlvo, &movimento);
        } else {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&pAlvo, &tecla);
        }
    }
}

void BM_ComFiltro(benchmark::State &estado)
{
    QWidget alvo;
    TTempoOcioso vigia;
    vigia.TempoOcioso(300000);
    vigia.Active(true);
    for (auto _ : estado)
        entrega(alvo);
}

void BM_SemFiltro(benchmark::State &estado)
{
    QWidget alvo;
    for (auto _ : estado)
        entrega(alvo);
}

} // namespace

BENCHMARK(BM_ComFiltro)->Name("com_filtro")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SemFiltro)->Name("sem_filtro")->Repetitions(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return executaComparacoes(argc, argv, {{"idle_filter", "com_filtro", "sem_filtro"}});
}
