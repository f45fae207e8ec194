#pragma once
// The idle-time watcher: raises OnOcioso when nobody touched keyboard or mouse in the program for
// TempoOcioso milliseconds, and again after each further period without input.

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

class TTempoOcioso : public QObject
{
    Q_OBJECT
public:
    using TEventoOcioso = std::function<void(QObject *)>;

    /// Active, 1000 ms, its filter installed on the application.
    explicit TTempoOcioso(QObject *AOwner = nullptr);
    ~TTempoOcioso() override;

    bool Active() const { return vActive; }
    void Active(bool pValor);
    int TempoOcioso() const { return vTempoOcioso; }
    /// An equal value changes nothing; a new one takes effect at once, keeping the timer's state.
    void TempoOcioso(int pValor);
    void OnOcioso(TEventoOcioso pEvento) { vOnOcioso = std::move(pEvento); }

    /// The timer runs (enabled): the watcher counts.
    bool Contando() const;

    /// The input that restarts the count: keys, mouse move, left and right button down, wheel.
    static bool EhEntrada(const QEvent &pEvento);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void TempoTimer();
    void arma(qint64 pEsperaMs);

    QTimer *Tempo;
    bool vActive = true;
    int vTempoOcioso = 1000;
    TEventoOcioso vOnOcioso;
    // A restart on each input would re-register the timer for every mouse move: the input only
    // notes its time, and the timer, when it fires early, waits for what is left.
    QElapsedTimer vRelogio;
    qint64 vUltimaEntrada = 0;
};
