#include "security/login/TempoOcioso.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

TTempoOcioso::TTempoOcioso(QObject *AOwner)
    : QObject(AOwner)
    , Tempo(new QTimer(this))
{
    Tempo->setSingleShot(true);
    connect(Tempo, &QTimer::timeout, this, [this] { TempoTimer(); });
    vRelogio.start();
    Active(true);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TTempoOcioso::~TTempoOcioso()
{
    Tempo->stop();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TTempoOcioso::Active(bool pValor)
{
    vActive = pValor;
    vUltimaEntrada = vRelogio.elapsed();
    if (Contando())
        arma(vTempoOcioso);
    else
        Tempo->stop();
}

void TTempoOcioso::TempoOcioso(int pValor)
{
    if (pValor == vTempoOcioso)
        return;
    vTempoOcioso = pValor;
    Active(vActive);
}

bool TTempoOcioso::Contando() const
{
    // A timer without interval never fires.
    return vActive && vTempoOcioso > 0;
}

bool TTempoOcioso::EhEntrada(const QEvent &pEvento)
{
    switch (pEvento.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton botao = static_cast<const QMouseEvent &>(pEvento).button();
        return botao == Qt::LeftButton || botao == Qt::RightButton;
    }
    default:
        return false;
    }
}

bool TTempoOcioso::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (vActive && EhEntrada(*pEvento))
        vUltimaEntrada = vRelogio.elapsed();
    return QObject::eventFilter(pObjeto, pEvento);
}

void TTempoOcioso::arma(qint64 pEsperaMs)
{
    Tempo->start(static_cast<int>(qMax<qint64>(pEsperaMs, 1)));
}

void TTempoOcioso::TempoTimer()
{
    if (!Contando())
        return;
    const qint64 agora = vRelogio.elapsed();
    const qint64 ocioso = agora - vUltimaEntrada;
    if (ocioso < vTempoOcioso) {
        arma(vTempoOcioso - ocioso);
        return;
    }
    // The next event comes after a further full period, unless the handler stops the watcher.
    vUltimaEntrada = agora;
    arma(vTempoOcioso);
    if (vOnOcioso)
        vOnOcioso(this);
}
